#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays through SDL2_mixer: one mixer channel per AudioSystem channel, each clip decoded
// once into a chunk. Only one may be open at a time.
class SdlMixerBackend : public AudioBackend {
public:
    // nullptr and the reason in `error` when no audio device can be opened.
    static std::unique_ptr<SdlMixerBackend> Open(int channels, std::string& error);
    ~SdlMixerBackend() override;

    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    int ChannelCount() const override;
    void SetChannelCount(int count) override;
    bool Load(const AudioClip& clip) override;
    bool Play(int channel, const AudioClip& clip, float volume, bool loop) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    bool IsPlaying(int channel) const override;

private:
    SdlMixerBackend() = default;

    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>, std::less<>> chunks_;
};

}  // namespace engine
