#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

// What a play is, for the master volume that applies to it.
enum class AudioKind { Effect, Music };

// Engine-wide sound output: a fixed set of shared channels, clips by name from the
// resource root's Sound folder ("Sound/<name>.ogg", else "Sound/<name>.wav"), and the
// master settings. A clip is looked up once; a missing one is logged once and every play
// of it is skipped. Main thread only.
//
// When all shared channels are busy, FindFreeChannel and PlayOnFreeChannel give nothing
// and no play is stolen; a caller that must play anyway adds a channel of its own.
class AudioSystem {
public:
    static constexpr int kSharedChannels = 30;

    // Without a backend the device one is opened on first use: SDL_mixer, or the null
    // device (with one logged warning) when no audio device can be opened.
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& Instance();

    // Stops everything and forgets the loaded clips. nullptr closes the device; the next
    // use opens the default one again.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& Backend();

    // nullptr when the clip is missing or unusable.
    const AudioClip* FindClip(std::string_view name);

    int ChannelCount() const { return static_cast<int>(channels_.size()); }
    // The lowest shared channel that is not playing.
    std::optional<int> FindFreeChannel() const;
    // A further channel beyond the shared ones, for the caller alone: FindFreeChannel
    // never hands it out.
    int AddChannel();

    // Replaces what the channel plays. False (logged) for a channel out of range, a
    // missing clip or a device failure.
    bool Play(int channel, std::string_view clip, float volume, bool loop,
              AudioKind kind = AudioKind::Effect);
    // Plays on FindFreeChannel(); std::nullopt when every shared channel is busy or the
    // play failed.
    std::optional<int> PlayOnFreeChannel(std::string_view clip, float volume, bool loop,
                                         AudioKind kind = AudioKind::Effect);
    // Stops the channel and clears its clip.
    void Stop(int channel);
    void StopAll();
    // The play's own volume, 0..1; the master settings scale it on the device.
    void SetVolume(int channel, float volume);
    float Volume(int channel) const;
    // Playback speed of the channel, 1 normally; kept across plays. The SDL_mixer device
    // has no resampling per channel, so there it is a setting only and clips play at
    // their own speed.
    void SetPitch(int channel, float pitch);
    float Pitch(int channel) const;
    bool IsPlaying(int channel) const;
    // The clip last played on the channel; it stays after the clip ends, until Stop.
    std::string_view ClipName(int channel) const;

    // The frame loop's frame number and time in seconds: what the null device records
    // and measures clip ends against.
    void Update(std::int64_t frame, double time);

    void SetMuted(bool muted);
    bool Muted() const { return muted_; }
    void SetEffectsVolume(float volume);
    float EffectsVolume() const { return effectsVolume_; }
    void SetMusicVolume(float volume);
    float MusicVolume() const { return musicVolume_; }

private:
    struct Channel {
        std::string clip;
        AudioKind kind = AudioKind::Effect;
        float volume = 1;
        float pitch = 1;
    };

    bool validChannel(int channel) const;
    std::optional<AudioClip> loadClip(std::string_view name);
    float deviceVolume(const Channel& channel) const;
    void applyVolumes();

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Channel> channels_;
    std::map<std::string, std::optional<AudioClip>, std::less<>> clips_;
    bool muted_ = false;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
    std::int64_t frame_ = 0;
    double time_ = 0;
};

}  // namespace engine
