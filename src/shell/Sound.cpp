/*
 * Starts a clip on an idle channel and remembers that channel in PlayAudio, so that BGMStop can
 * end it. SoundManager switches on the channel's scene object and supplies an extra channel when a
 * looping clip finds its list busy.
 */
#include "shell/Sound.h"

#include "data/Debug.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "shell/SoundManager.h"

void Sound::Play(bool loop, float volume) {
    // Frame numbers, not game time: time stands still at 0 and while paused, and a clip
    // must still play once in each such frame.
    if (NowFrame == engine::Time::frameCount()) return;
    NowFrame = engine::Time::frameCount();
    Nowtime = engine::Time::time();
    // Cleared first, so a start that fails leaves no channel from an earlier play behind.
    PlayAudio = -1;

    engine::AudioSystem& audio = engine::AudioSystem::Instance();
    SoundManager& manager = SoundManager::Instance();
    const auto kind = loop ? engine::AudioKind::Music : engine::AudioKind::Effect;
    for (int channel : List_Source) {
        if (audio.IsPlaying(channel)) continue;
        manager.ActivateSource(channel);
        if (audio.Play(channel, Clip, volume, loop, kind)) PlayAudio = channel;
        return;
    }

    Debug::LogError("MaxSound 적습니다. 일부 Effect사운드가 출력되지 않았습니다.");
    // A one-shot effect is dropped here; only a looping clip gets another channel.
    if (!loop) return;
    const int channel = manager.AddOverflowSource();
    if (audio.Play(channel, Clip, volume, loop, kind)) PlayAudio = channel;
    // Joins this clip's own list, so its later plays can reuse the channel.
    List_Source.push_back(channel);
}

void Sound::BGMStop() {
    if (PlayAudio < 0) return;
    engine::AudioSystem::Instance().Stop(PlayAudio);
    PlayAudio = -1;
}

void Sound::SetSpeed(float speed) {
    engine::AudioSystem& audio = engine::AudioSystem::Instance();
    for (int channel : List_Source) audio.SetPitch(channel, speed);
}
