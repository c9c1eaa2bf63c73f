/*
 * Models playback without sound: Play gives a channel an end time, the device's clock plus the
 * clip's length, and Update moves that clock. IsPlaying compares the two, so a clip ends without a
 * call to Stop.
 */
#include "engine/audio/NullAudioDevice.h"

#include <algorithm>

namespace engine {

void NullAudioDevice::SetChannelCount(int count) {
    // Shrinking drops the state of the removed channels; growing adds idle ones.
    channels_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

bool NullAudioDevice::Load(const AudioClip&) {
    return true;
}

bool NullAudioDevice::Play(int channel, const AudioClip& clip, float volume, bool loop) {
    // at() throws on a bad index, negative ones included, before the play is recorded.
    channels_.at(static_cast<std::size_t>(channel)) =
        Channel{.playing = true, .loop = loop, .end = time_ + clip.length, .volume = volume};
    plays_.push_back(PlayRecord{.clip = clip.name,
                                .channel = channel,
                                .volume = volume,
                                .loop = loop,
                                .frame = frame_,
                                .time = time_});
    return true;
}

void NullAudioDevice::Stop(int channel) {
    channels_.at(static_cast<std::size_t>(channel)).playing = false;
}

void NullAudioDevice::SetVolume(int channel, float volume) {
    channels_.at(static_cast<std::size_t>(channel)).volume = volume;
}

bool NullAudioDevice::IsPlaying(int channel) const {
    const Channel& c = channels_.at(static_cast<std::size_t>(channel));
    // A 2 s clip started at time 3 sounds at 4.9 and has ended at 5.
    return c.playing && (c.loop || time_ < c.end);
}

void NullAudioDevice::Update(std::int64_t frame, double time) {
    frame_ = frame;
    // Time only moves on, so a clip that has ended never starts sounding again.
    time_ = std::max(time_, time);
}

float NullAudioDevice::ChannelVolume(int channel) const {
    return channels_.at(static_cast<std::size_t>(channel)).volume;
}

}  // namespace engine
