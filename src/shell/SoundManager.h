#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "shell/Sound.h"

namespace engine {
class GameObject;
}

// Plays every sound of the game: effects by clip name on a fixed set of shared audio
// sources, and one background music at a time with a half-second cross-fade.
class SoundManager : public engine::Behaviour {
public:
    // The manager of the scene; one is made on a new object named "SoundManager" when
    // there is none.
    static SoundManager& Instance();
    static SoundManager* Find();

    int MaxSound = 30;
    bool isBGM = true;
    bool isEffect = true;
    bool isBGMPlaying = false;
    Sound* curBGM = nullptr;
    // The clips; set before the manager is created (its Awake registers them).
    std::vector<Sound> List_Sound;
    std::map<std::string, Sound*, std::less<>> Dic_Sound;
    std::vector<int> AudioObjs;
    bool isFading = false;

    void PlayEffect(std::string_view clip, bool loop, float volume);
    void PlayBGM(std::string_view clip, bool loop, bool useFade, float volume);
    void StopBGM(bool useFade, float fadetime);
    void PreLoadAudioData();
    void SoundMgrUpdate();
    void SoundUpdate() { SoundMgrUpdate(); }

    // The scene object standing for a channel ("AuidoSource{i}" or "MaxSoundOver").
    engine::GameObject* SourceObject(int channel) const;
    // A further channel of its own for a looping clip that found every source busy.
    int AddOverflowSource();
    void ActivateSource(int channel);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FadeVolume(int channel, float to, float duration);
    void MakeCurrent(Sound* music);

    std::map<int, engine::GameObject*> sourceObjects_;
    // Counts the music made current, so a fade-out can tell whether its track was replaced.
    std::uint64_t musicSerial_ = 0;
};
