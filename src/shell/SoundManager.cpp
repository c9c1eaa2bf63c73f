/*
 * Finds clips by name and plays effects and one current music track on shared audio channels.
 * Awake has to run before any lookup, as it reads the saved switches, makes the source objects and
 * fills the clip table. The music methods share curBGM, isBGMPlaying and a serial number, which
 * lets a delayed fade callback see whether a newer track has taken over. Fades carry the manager
 * as their target, so that OnDestroy can end them together.
 */
#include "shell/SoundManager.h"

#include <memory>

#include "data/Debug.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/StopWatch.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kFadeTime = 0.5f;

}  // namespace

SoundManager* SoundManager::Find() {
    return engine::GameObject::FindObjectOfType<SoundManager>();
}

SoundManager& SoundManager::Instance() {
    if (SoundManager* found = Find()) return *found;
    // A manager made here starts with an empty List_Sound, so it has no clips to find when it
    // wakes.
    return *engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
}

void SoundManager::Awake() {
    StopWatch::Start();
    isBGM = SecurityPlayerPrefs::GetBool("isBGM", true);
    isEffect = SecurityPlayerPrefs::GetBool("isEffect", true);
    curBGM = nullptr;
    isBGMPlaying = false;

    engine::AudioSystem& audio = engine::AudioSystem::Instance();
    AudioObjs.clear();
    // The smaller limit wins: with MaxSound at 30 and 24 channels, sources 0 to 23 are made.
    for (int i = 0; i < MaxSound && i < audio.ChannelCount(); ++i) {
        engine::GameObject* source =
            engine::GameObject::Create("AuidoSource" + std::to_string(i), &gameObject());
        source->SetActive(false);
        sourceObjects_[i] = source;
        AudioObjs.push_back(i);
    }
    Dic_Sound.clear();
    for (Sound& sound : List_Sound) {
        if (sound.Clip.empty()) continue;
        sound.List_Source.insert(sound.List_Source.end(), AudioObjs.begin(), AudioObjs.end());
        // The table points into List_Sound, so growing or reordering that vector later would leave
        // dangling pointers. Of two entries with the same name, the later one wins.
        Dic_Sound[sound.Clip] = &sound;
    }
    StopWatch::Stop("SoundManager ::::::::::::::: ");
}

void SoundManager::OnDestroy() {
    // Pending callbacks capture this manager and its sounds, so they must not run after it is
    // gone.
    engine::Tweens::Kill(*this);
    engine::AudioSystem::Instance().StopAll();
}

engine::GameObject* SoundManager::SourceObject(int channel) const {
    auto it = sourceObjects_.find(channel);
    return it == sourceObjects_.end() ? nullptr : it->second;
}

void SoundManager::ActivateSource(int channel) {
    if (engine::GameObject* source = SourceObject(channel)) source->SetActive(true);
}

int SoundManager::AddOverflowSource() {
    const int channel = engine::AudioSystem::Instance().AddChannel();
    // Not added to AudioObjs, so SoundMgrUpdate leaves this object active and other clips don't
    // use the channel.
    sourceObjects_[channel] = engine::GameObject::Create("MaxSoundOver", &gameObject());
    return channel;
}

void SoundManager::PlayEffect(std::string_view clip, bool loop, float volume) {
    if (!isEffect) return;
    auto it = Dic_Sound.find(clip);
    if (it == Dic_Sound.end()) {
        Debug::LogError("[SoundError]이펙트<" + std::string(clip) +
                        "> 를 찾지 못했습니다. 매니저를 확인해주세요");
        return;
    }
    it->second->Play(loop, volume);
}

void SoundManager::MakeCurrent(Sound* music) {
    curBGM = music;
    isBGMPlaying = true;
    ++musicSerial_;
}

void SoundManager::FadeVolume(int channel, float to, float duration) {
    engine::AudioSystem& audio = engine::AudioSystem::Instance();
    // Starts from the channel's present volume, so a fade begun halfway through another makes no
    // jump.
    engine::Tween::Value(
        audio.Volume(channel), to, duration,
        [channel](float v) { engine::AudioSystem::Instance().SetVolume(channel, v); })
        .SetEase(engine::Ease::Linear)
        .SetTarget(*this);
}

void SoundManager::PlayBGM(std::string_view clip, bool loop, bool useFade, float volume) {
    if (!isBGM) return;
    // A repeated request leaves the running track alone. A track that StopBGM is fading out does
    // not count, because isBGMPlaying is already false, so it can be started again.
    if (isBGMPlaying && curBGM != nullptr && curBGM->Clip == clip) return;

    Sound* next = nullptr;
    if (auto it = Dic_Sound.find(clip); it != Dic_Sound.end()) {
        next = it->second;
    } else {
        Debug::LogError("clip이 없습니다. clip 이름을 확인하세요!");
    }

    if (!useFade) {
        // Runs even when the clip was not found, so an unknown name still ends the old music.
        StopBGM(false, kFadeTime);
        if (next != nullptr) {
            next->Play(loop, volume);
            MakeCurrent(next);
        }
        return;
    }

    isFading = true;
    engine::AudioSystem& audio = engine::AudioSystem::Instance();
    engine::Sequence fade = engine::Sequence::Create();
    fade.SetTarget(*this);
    float offset = 0;
    if (Sound* old = curBGM;
        old != nullptr && old->PlayAudio >= 0 && audio.IsPlaying(old->PlayAudio)) {
        // Copied because PlayAudio may change before the fade ends.
        const int channel = old->PlayAudio;
        fade.Insert(
            0, engine::Tween::Value(audio.Volume(channel), 0.0f, kFadeTime, [channel](float v) {
                   engine::AudioSystem::Instance().SetVolume(channel, v);
               }).SetEase(engine::Ease::Linear));
        fade.InsertCallback(kFadeTime, [old] { old->BGMStop(); });
        offset = kFadeTime;
    }
    if (next != nullptr) {
        // With an old track, the next one starts silent at 0.51 s and rises from 0.52 to 1.02 s;
        // without one, these times are 0.01, 0.02 and 0.52 s. The start must come before the
        // volume tween, which needs the channel it sets.
        fade.InsertCallback(offset + 0.01f, [this, next, loop] {
            next->Play(loop, 0);
            MakeCurrent(next);
        });
        fade.Insert(offset + 0.02f, engine::Tween::Value(0.0f, volume, kFadeTime, [next](float v) {
                                        // PlayAudio is -1 when the clip could not start, and then
                                        // there is no volume to set.
                                        if (next->PlayAudio >= 0) {
                                            engine::AudioSystem::Instance().SetVolume(
                                                next->PlayAudio, v);
                                        }
                                    }).SetEase(engine::Ease::Linear));
    }
    fade.OnComplete([this] { isFading = false; });
}

void SoundManager::StopBGM(bool useFade, float fadetime) {
    isBGMPlaying = false;
    if (curBGM == nullptr) return;
    if (!useFade) {
        curBGM->BGMStop();
        curBGM = nullptr;
        return;
    }
    Sound* faded = curBGM;
    const int channel = faded->PlayAudio;
    // If the serial is 3 now and another track becomes current during the fade, the callback finds
    // 4 and must not touch that track.
    const std::uint64_t serial = musicSerial_;
    if (channel >= 0) FadeVolume(channel, 0, fadetime);
    engine::Sequence::Create().SetTarget(*this).InsertCallback(
        fadetime, [this, faded, channel, serial] {
            if (musicSerial_ == serial) {
                // Nothing replaced the faded track.
                faded->BGMStop();
                if (curBGM == faded) curBGM = nullptr;
                return;
            }
            // A newer track is current: end only the one this fade was for.
            if (channel < 0 || (curBGM != nullptr && curBGM->PlayAudio == channel)) return;
            engine::AudioSystem::Instance().Stop(channel);
            if (faded->PlayAudio == channel) faded->PlayAudio = -1;
        });
}

void SoundManager::PreLoadAudioData() {
    for (const Sound& sound : List_Sound) engine::AudioSystem::Instance().FindClip(sound.Clip);
}

void SoundManager::SoundMgrUpdate() {
    engine::AudioSystem& audio = engine::AudioSystem::Instance();
    for (int channel : AudioObjs) {
        if (!audio.IsPlaying(channel)) {
            // Only the scene object is switched off; Sound::Play activates it again when it picks
            // the channel.
            if (engine::GameObject* source = SourceObject(channel)) source->SetActive(false);
        }
    }
}
