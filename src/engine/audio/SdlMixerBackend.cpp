#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>

#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 1024;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// The mixer is one per process; a second backend would share its channels.
bool open = false;

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(int channels, std::string& error) {
    if (open) {
        error = "the audio mixer is already open";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Ogg support is optional: without it only WAV clips load.
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    open = true;
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
    backend->SetChannelCount(channels);
    return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
    // Chunks may only be freed once no channel plays them.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
}

int SdlMixerBackend::ChannelCount() const {
    return Mix_AllocateChannels(-1);
}

void SdlMixerBackend::SetChannelCount(int count) {
    Mix_AllocateChannels(count);
}

bool SdlMixerBackend::Load(const AudioClip& clip) {
    if (chunks_.contains(clip.name)) return true;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.path.string().c_str());
    if (chunk == nullptr) {
        Log::Error("cannot decode audio clip " + clip.path.string() + ": " + Mix_GetError());
        return false;
    }
    chunks_.emplace(clip.name, chunk);
    return true;
}

bool SdlMixerBackend::Play(int channel, const AudioClip& clip, float volume, bool loop) {
    if (!Load(clip)) return false;
    Mix_Chunk* chunk = chunks_.find(clip.name)->second.get();
    // The volume is set first so a quiet start (a fade-in from 0) never clicks.
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Error("cannot play audio clip \"" + clip.name + "\": " + Mix_GetError());
        return false;
    }
    return true;
}

void SdlMixerBackend::Stop(int channel) {
    Mix_HaltChannel(channel);
}

void SdlMixerBackend::SetVolume(int channel, float volume) {
    Mix_Volume(channel, mixerVolume(volume));
}

bool SdlMixerBackend::IsPlaying(int channel) const {
    return Mix_Playing(channel) != 0;
}

}  // namespace engine
