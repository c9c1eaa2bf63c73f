#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

// The device side of AudioSystem. The caller checks channel numbers and hands over
// volumes already scaled by the master settings, in 0..1.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual int ChannelCount() const = 0;
    // Channels kept by a change of count keep playing.
    virtual void SetChannelCount(int count) = 0;
    // Called once per clip before its first play; false, with the reason logged, when the
    // device cannot use the file.
    virtual bool Load(const AudioClip& clip) = 0;
    // Replaces whatever the channel was playing; false, with the reason logged, on failure.
    virtual bool Play(int channel, const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    virtual bool IsPlaying(int channel) const = 0;
    // The caller's frame number and time in seconds. A device that plays in real time
    // has no use for them.
    virtual void Update(std::int64_t /*frame*/, double /*time*/) {}
};

}  // namespace engine
