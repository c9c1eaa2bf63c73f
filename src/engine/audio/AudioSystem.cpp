/*
 * Plays named clips on numbered channels, keeping each channel's clip, kind, volume and pitch here
 * and sending the backend volumes already scaled by the master settings. A play checks the
 * channel, finds the clip in the cache or loads it on the device, records the new state and then
 * starts the device. Play and the first lookup of a clip open a default device if there is none;
 * stops, volume changes and queries leave it closed. What is set meanwhile is stored and handed
 * over when a device opens.
 */
#include "engine/audio/AudioSystem.h"

#include <cmath>
#include <system_error>

#include "engine/audio/ClipLength.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/base/Log.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

// NaN needs its own test because it compares false with everything and would pass both range
// checks. Otherwise -0.2 becomes 0 and 1.5 becomes 1.
float clampVolume(float volume) {
    if (std::isnan(volume) || volume < 0) return 0;
    return volume > 1 ? 1 : volume;
}

// Clips live flat in the Sound folder; anything that could leave it is refused.
bool acceptableClipName(std::string_view name) {
    // The explicit length of 3 keeps the NUL character in the set; without it the view would end
    // before the NUL.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// Falls back to the null device, so the caller gets a backend either way.
std::unique_ptr<AudioBackend> openDeviceBackend(int channels) {
    std::string error;
    if (auto mixer = SdlMixerBackend::Open(channels, error)) return mixer;
    Log::Warning("no audio device (" + error + "); sound is off");
    auto silent = std::make_unique<NullAudioDevice>();
    silent->SetChannelCount(channels);
    return silent;
}

}  // namespace

// channels_ is sized before the body runs, because SetBackend passes its size to the device.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : channels_(kSharedChannels) {
    SetBackend(std::move(backend));
}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Instance() {
    static AudioSystem instance;
    return instance;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // The new device has decoded none of the cached clips.
    clips_.clear();
    // Only the clip names go. Kind, volume and pitch stay, as do channels made by AddChannel, so
    // channel numbers held by callers remain valid on the new device.
    for (Channel& channel : channels_) channel.clip.clear();
    backend_ = std::move(backend);
    if (backend_ == nullptr) return;
    backend_->SetChannelCount(ChannelCount());
    backend_->Update(frame_, time_);
    applyVolumes();
}

AudioBackend& AudioSystem::Backend() {
    if (backend_ == nullptr) {
        backend_ = openDeviceBackend(ChannelCount());
        backend_->Update(frame_, time_);
        applyVolumes();
    }
    return *backend_;
}

// A failed load is cached as an empty optional, so asking again neither searches the disk nor logs
// until SetBackend clears the cache. Map entries do not move when others are added, so the
// returned pointer holds until that clearing.
const AudioClip* AudioSystem::FindClip(std::string_view name) {
    auto found = clips_.find(name);
    if (found == clips_.end()) found = clips_.emplace(std::string(name), loadClip(name)).first;
    return found->second ? &*found->second : nullptr;
}

std::optional<AudioClip> AudioSystem::loadClip(std::string_view name) {
    if (!acceptableClipName(name)) {
        Log::Error("refused audio clip name \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    const std::string resource = "Sound/" + std::string(name);
    for (std::string_view extension : {".ogg", ".wav"}) {
        std::filesystem::path path = Resources::PathOf(resource, extension);
        std::error_code error;
        // With the error_code overload, a file system error counts as "not here" instead of
        // throwing. Once a file is found the search ends: an unreadable .ogg does not fall through
        // to the .wav.
        if (!std::filesystem::is_regular_file(path, error)) continue;
        const std::optional<double> length = ReadClipLengthFile(path);
        if (!length) {
            Log::Error("unreadable audio clip " + path.string());
            return std::nullopt;
        }
        AudioClip clip{.name = std::string(name), .path = std::move(path), .length = *length};
        if (!Backend().Load(clip)) return std::nullopt;
        return clip;
    }
    Log::Error("no audio clip \"" + std::string(name) + "\" in " +
               (Resources::Root() / "Sound").string());
    return std::nullopt;
}

// With no device open nothing counts as playing, so this gives channel 0.
std::optional<int> AudioSystem::FindFreeChannel() const {
    for (int channel = 0; channel < kSharedChannels; ++channel) {
        if (!IsPlaying(channel)) return channel;
    }
    return std::nullopt;
}

// Shared channels are 0 to 29, so the first added one is 30. If no device is open yet, it gets the
// full count when it opens.
int AudioSystem::AddChannel() {
    channels_.emplace_back();
    if (backend_ != nullptr) backend_->SetChannelCount(ChannelCount());
    return ChannelCount() - 1;
}

bool AudioSystem::Play(int channel, std::string_view clip, float volume, bool loop,
                       AudioKind kind) {
    if (!validChannel(channel)) {
        Log::Error("audio channel " + std::to_string(channel) + " does not exist (" +
                   std::to_string(ChannelCount()) + " channels)");
        return false;
    }
    // Looked up before the channel is touched, so a missing clip leaves the current sound playing.
    const AudioClip* found = FindClip(clip);
    if (found == nullptr) return false;
    Channel& target = channels_[static_cast<std::size_t>(channel)];
    // The pitch belongs to the source, not to one play of it.
    target = Channel{
        .clip = found->name, .kind = kind, .volume = clampVolume(volume), .pitch = target.pitch};
    // The channel's state is written first because deviceVolume reads the new kind and volume from
    // it. On failure only the clip name is taken back.
    if (!Backend().Play(channel, *found, deviceVolume(target), loop)) {
        target.clip.clear();
        return false;
    }
    return true;
}

std::optional<int> AudioSystem::PlayOnFreeChannel(std::string_view clip, float volume, bool loop,
                                                  AudioKind kind) {
    const std::optional<int> channel = FindFreeChannel();
    if (!channel || !Play(*channel, clip, volume, loop, kind)) return std::nullopt;
    return channel;
}

void AudioSystem::Stop(int channel) {
    if (!validChannel(channel)) return;
    channels_[static_cast<std::size_t>(channel)].clip.clear();
    if (backend_ != nullptr) backend_->Stop(channel);
}

void AudioSystem::StopAll() {
    for (int channel = 0; channel < ChannelCount(); ++channel) Stop(channel);
}

void AudioSystem::SetVolume(int channel, float volume) {
    if (!validChannel(channel)) return;
    Channel& target = channels_[static_cast<std::size_t>(channel)];
    target.volume = clampVolume(volume);
    if (backend_ != nullptr) backend_->SetVolume(channel, deviceVolume(target));
}

float AudioSystem::Volume(int channel) const {
    return validChannel(channel) ? channels_[static_cast<std::size_t>(channel)].volume : 0;
}

void AudioSystem::SetPitch(int channel, float pitch) {
    if (!validChannel(channel)) return;
    // Negative values and NaN both fail the comparison and become 0.
    channels_[static_cast<std::size_t>(channel)].pitch = pitch > 0 ? pitch : 0;
}

float AudioSystem::Pitch(int channel) const {
    return validChannel(channel) ? channels_[static_cast<std::size_t>(channel)].pitch : 1;
}

bool AudioSystem::IsPlaying(int channel) const {
    return validChannel(channel) && backend_ != nullptr && backend_->IsPlaying(channel);
}

// The view points into the channel's own string, so copy it if it must outlast the next Play,
// Stop, AddChannel or SetBackend.
std::string_view AudioSystem::ClipName(int channel) const {
    if (!validChannel(channel)) return {};
    return channels_[static_cast<std::size_t>(channel)].clip;
}

void AudioSystem::Update(std::int64_t frame, double time) {
    // Kept even without a device, so that one opened later starts from the current frame and time.
    frame_ = frame;
    time_ = time;
    if (backend_ != nullptr) backend_->Update(frame, time);
}

void AudioSystem::SetMuted(bool muted) {
    muted_ = muted;
    applyVolumes();
}

void AudioSystem::SetEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    applyVolumes();
}

void AudioSystem::SetMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    applyVolumes();
}

bool AudioSystem::validChannel(int channel) const {
    return channel >= 0 && channel < ChannelCount();
}

// A channel at 0.5 with music volume 0.4 plays at 0.2. Muting changes only this result, not the
// stored volumes, so unmuting brings them back.
float AudioSystem::deviceVolume(const Channel& channel) const {
    if (muted_) return 0;
    return channel.volume * (channel.kind == AudioKind::Music ? musicVolume_ : effectsVolume_);
}

void AudioSystem::applyVolumes() {
    if (backend_ == nullptr) return;
    // Idle channels are included, so every device channel matches its record here.
    for (int channel = 0; channel < ChannelCount(); ++channel) {
        backend_->SetVolume(channel, deviceVolume(channels_[static_cast<std::size_t>(channel)]));
    }
}

}  // namespace engine
