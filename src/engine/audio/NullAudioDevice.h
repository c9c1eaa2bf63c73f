#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// A silent device for tests and machines without sound: it records every play and
// models playing time from the clip's length against the time the caller reports
// through Update, so a clip stops playing once that time passes its end.
class NullAudioDevice : public AudioBackend {
public:
    struct PlayRecord {
        std::string clip;
        int channel = 0;
        float volume = 0;
        bool loop = false;
        std::int64_t frame = 0;
        double time = 0;
    };

    int ChannelCount() const override { return static_cast<int>(channels_.size()); }
    void SetChannelCount(int count) override;
    bool Load(const AudioClip& clip) override;
    bool Play(int channel, const AudioClip& clip, float volume, bool loop) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    bool IsPlaying(int channel) const override;
    void Update(std::int64_t frame, double time) override;

    const std::vector<PlayRecord>& Plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }
    // The volume the channel was last given, master settings applied.
    float ChannelVolume(int channel) const;
    double Time() const { return time_; }

private:
    struct Channel {
        bool playing = false;
        bool loop = false;
        double end = 0;
        float volume = 0;
    };

    std::vector<Channel> channels_;
    std::vector<PlayRecord> plays_;
    std::int64_t frame_ = 0;
    double time_ = 0;
};

}  // namespace engine
