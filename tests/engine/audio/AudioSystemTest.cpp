/*
 * Drives AudioSystem through its public calls and checks both its answers and what reached the
 * NullAudioDevice beneath it. The fixture writes small silent clips into a temporary resource
 * root, points Resources at it, then hands the device to the AudioSystem while keeping a raw
 * pointer for inspection. Tests move time by calling Update with a frame number and a time in
 * seconds, so the end of a clip can be checked exactly and without waiting. The resource root is
 * process-wide, which is why the fixture saves it first and puts it back at the end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "AudioTestFiles.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

using audiotest::LogCapture;
using audiotest::oggVorbisFile;
using audiotest::wavFile;
using audiotest::writeFile;

// Samples per second of the fixture's clips. It is even, so half a second is a whole number of
// samples: 22050 / 2 = 11025.
constexpr std::uint32_t kRate = 22050;

// An AudioSystem on the null device over a resource root of its own with three clips:
// "short" (0.5 s), "long" (2 s) and "tune" (1 s, as .ogg beside a 3 s .wav).
class AudioSystemTest : public testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = Resources::Root();
        std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        // Parameterized tests have names such as "IsLoggedOnceAndSkipped/0". Left in, the slash
        // would make a nested directory, and TearDown would remove only the inner one.
        std::replace(test.begin(), test.end(), '/', '-');
        // The process id and the test name keep tests that run in parallel out of each other's
        // files.
        root_ = std::filesystem::temp_directory_path() /
                ("pelorin-audio-" + std::to_string(getpid()) + "-" + test);
        writeFile(root_ / "Sound" / "short.wav", wavFile(kRate, kRate / 2));
        writeFile(root_ / "Sound" / "long.wav", wavFile(kRate, kRate * 2));
        writeFile(root_ / "Sound" / "tune.ogg", oggVorbisFile(kRate, kRate));
        writeFile(root_ / "Sound" / "tune.wav", wavFile(kRate, kRate * 3));
        Resources::SetRoot(root_);
        auto device = std::make_unique<NullAudioDevice>();
        // The raw pointer has to be taken before the move, which leaves `device` null. It is a
        // plain observer: audio_ owns the device, so device_ is usable only while audio_ keeps
        // that backend.
        device_ = device.get();
        audio_ = std::make_unique<AudioSystem>(std::move(device));
    }

    void TearDown() override {
        // The system goes first, while its resource root is still set and its files still exist.
        audio_.reset();
        Resources::SetRoot(previousRoot_);
        std::filesystem::remove_all(root_);
    }

    // Fills every shared channel with "long", as the 30 first requests do.
    void fillSharedChannels() {
        // The calls must hand out 0, 1, 2 and so on in order. No time passes in here, so the 2 s
        // clips all stay busy afterwards. ASSERT_EQ leaves only this helper, not the calling test,
        // and needs the helper to return void.
        for (int i = 0; i < AudioSystem::kSharedChannels; ++i) {
            ASSERT_EQ(audio_->PlayOnFreeChannel("long", 1, false), i);
        }
    }

    std::filesystem::path previousRoot_;
    std::filesystem::path root_;
    NullAudioDevice* device_ = nullptr;
    std::unique_ptr<AudioSystem> audio_;
};

TEST_F(AudioSystemTest, NullDeviceRecordsEveryPlayWithTheCallersFrameAndTime) {
    // Update comes before Play because a play is recorded with the frame and time of the latest
    // Update. Were the order reversed, the first record would not hold frame 12 and time 0.2.
    audio_->Update(12, 0.2);
    ASSERT_TRUE(audio_->Play(3, "short", 0.75f, false));
    audio_->Update(13, 0.25);
    ASSERT_TRUE(audio_->Play(4, "tune", 0.5f, true, AudioKind::Music));

    const auto& plays = device_->Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "short");
    EXPECT_EQ(plays[0].channel, 3);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.75f);
    EXPECT_FALSE(plays[0].loop);
    EXPECT_EQ(plays[0].frame, 12);
    EXPECT_DOUBLE_EQ(plays[0].time, 0.2);
    EXPECT_EQ(plays[1].clip, "tune");
    EXPECT_EQ(plays[1].channel, 4);
    EXPECT_TRUE(plays[1].loop);
    EXPECT_EQ(plays[1].frame, 13);
    EXPECT_EQ(audio_->ClipName(3), "short");
    EXPECT_EQ(audio_->ClipName(4), "tune");
}

TEST_F(AudioSystemTest, OggIsPreferredOverWavOfTheSameName) {
    const AudioClip* clip = audio_->FindClip("tune");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->path.extension(), ".ogg");
    // The length tells which file was read: the .ogg lasts 1 s, the .wav of the same name 3 s.
    EXPECT_DOUBLE_EQ(clip->length, 1.0);
}

class MissingClipTest : public AudioSystemTest, public testing::WithParamInterface<std::string> {};

TEST_P(MissingClipTest, IsLoggedOnceAndSkipped) {
    LogCapture log;
    // Three rounds of three different calls make nine failed requests for one name, yet one error
    // is expected. The memory of a reported name must therefore be shared by Play,
    // PlayOnFreeChannel and FindClip.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(audio_->Play(0, GetParam(), 1, false));
        EXPECT_FALSE(audio_->PlayOnFreeChannel(GetParam(), 1, false).has_value());
        EXPECT_EQ(audio_->FindClip(GetParam()), nullptr);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(device_->Plays().empty());
    EXPECT_FALSE(audio_->IsPlaying(0));
    EXPECT_EQ(audio_->ClipName(0), "");
    // Another name is reported on its own.
    EXPECT_FALSE(audio_->Play(0, "other_missing", 1, false));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// The names with path parts show that a clip name is no path: "../Sound/short", joined to the
// Sound directory, would lead to a file that does exist, and must be refused all the same.
INSTANTIATE_TEST_SUITE_P(Names, MissingClipTest,
                         testing::Values("nosuch", "", "../Sound/short", "Sound/short", ".."));

TEST_F(AudioSystemTest, CorruptClipIsLoggedOnceAndSkipped) {
    // Twelve bytes with the right tags but no chunks after them, so the file is found and yet no
    // length can be read from it.
    writeFile(root_ / "Sound" / "broken.wav", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'});
    LogCapture log;
    EXPECT_FALSE(audio_->Play(0, "broken", 1, false));
    EXPECT_FALSE(audio_->Play(0, "broken", 1, false));
    EXPECT_EQ(log.Count(LogLevel::Error, "broken"), 1);
    EXPECT_TRUE(device_->Plays().empty());
}

TEST_F(AudioSystemTest, ThirtyFirstRequestWhileAllAreBusyIsRefusedWithoutStealing) {
    fillSharedChannels();
    EXPECT_FALSE(audio_->FindFreeChannel().has_value());
    EXPECT_FALSE(audio_->PlayOnFreeChannel("short", 1, false).has_value());
    // The refused request leaves no record on the device. The 30 is written out, so a changed
    // kSharedChannels shows up here.
    EXPECT_EQ(device_->Plays().size(), 30u);
    for (int i = 0; i < AudioSystem::kSharedChannels; ++i) {
        EXPECT_TRUE(audio_->IsPlaying(i));
        EXPECT_EQ(audio_->ClipName(i), "long");
    }

    // The channel count is fixed; a play on a channel that does not exist is refused.
    LogCapture log;
    // Shared channels are numbered 0 to 29, so kSharedChannels itself is the first index past the
    // end and -1 the first before the start.
    EXPECT_FALSE(audio_->Play(AudioSystem::kSharedChannels, "short", 1, false));
    EXPECT_FALSE(audio_->Play(-1, "short", 1, false));
    EXPECT_EQ(log.Count(LogLevel::Error, "channel"), 2);

    // Once one ends, the next request gets the lowest free channel.
    audio_->Stop(17);
    audio_->Stop(5);
    EXPECT_EQ(audio_->PlayOnFreeChannel("short", 1, false), 5);
    EXPECT_EQ(audio_->PlayOnFreeChannel("short", 1, false), 17);
    EXPECT_FALSE(audio_->PlayOnFreeChannel("short", 1, false).has_value());
}

TEST_F(AudioSystemTest, AddedChannelPlaysButIsNeverHandedOut) {
    // With all the shared channels busy, the added one is the only channel that could be handed
    // out by mistake.
    fillSharedChannels();
    const int extra = audio_->AddChannel();
    EXPECT_EQ(extra, AudioSystem::kSharedChannels);
    EXPECT_EQ(audio_->ChannelCount(), 31);
    EXPECT_EQ(device_->ChannelCount(), 31);
    ASSERT_TRUE(audio_->Play(extra, "tune", 0.5f, true, AudioKind::Music));
    EXPECT_TRUE(audio_->IsPlaying(extra));

    // The added channel is now idle, but a search for a free channel still finds none: only the
    // shared ones take part. Its owner can count on nobody else playing on it.
    audio_->Stop(extra);
    EXPECT_FALSE(audio_->FindFreeChannel().has_value());
    EXPECT_FALSE(audio_->PlayOnFreeChannel("short", 1, false).has_value());
}

TEST_F(AudioSystemTest, PlayOnABusyChannelReplacesItsClip) {
    ASSERT_TRUE(audio_->Play(0, "long", 1, true));
    ASSERT_TRUE(audio_->Play(0, "short", 1, false));
    EXPECT_EQ(audio_->ClipName(0), "short");
    // 0.6 s is past the end of "short" (0.5 s). Had the looping "long" survived the second Play,
    // the channel would still be busy.
    audio_->Update(40, 0.6);
    EXPECT_FALSE(audio_->IsPlaying(0)) << "the looping clip must not go on under the new one";
}

TEST_F(AudioSystemTest, LoopPlaysOnUntilStopped) {
    ASSERT_TRUE(audio_->Play(2, "short", 1, true));
    // Ten seconds are twenty passes of the half-second clip.
    audio_->Update(600, 10.0);
    EXPECT_TRUE(audio_->IsPlaying(2));
    audio_->Stop(2);
    EXPECT_FALSE(audio_->IsPlaying(2));
    // Stop clears the channel's clip name, unlike a clip that runs out by itself, whose name
    // stays.
    EXPECT_EQ(audio_->ClipName(2), "");
    EXPECT_EQ(audio_->FindFreeChannel(), 0);
}

TEST_F(AudioSystemTest, StopAllStopsEveryChannel) {
    fillSharedChannels();
    audio_->StopAll();
    for (int i = 0; i < AudioSystem::kSharedChannels; ++i) EXPECT_FALSE(audio_->IsPlaying(i));
}

// One play of `clip` begun at `start` and looked at again at `now`, both in seconds as given to
// Update; `playing` is the expected answer at `now`.
struct EndCase {
    const char* clip;
    double start;
    double now;
    bool playing;
};

class ClipEndTest : public AudioSystemTest, public testing::WithParamInterface<EndCase> {};

TEST_P(ClipEndTest, ClipLengthDecidesWhenItStopsPlaying) {
    const EndCase& c = GetParam();
    // The start is set through Update, since Play takes its start time from the clock last given.
    audio_->Update(1, c.start);
    ASSERT_TRUE(audio_->Play(0, c.clip, 1, false));
    audio_->Update(2, c.now);
    EXPECT_EQ(audio_->IsPlaying(0), c.playing);
    // The finished clip stays the channel's clip, and the channel is free again.
    EXPECT_EQ(audio_->ClipName(0), c.clip);
    // While the clip plays, channel 0 is busy and the search gives 1, so the left side is false.
    // Once it has ended, the search gives 0 again. An empty optional would also compare unequal to
    // 0.
    EXPECT_EQ(audio_->FindFreeChannel() == 0, !c.playing);
}

INSTANTIATE_TEST_SUITE_P(
    Times, ClipEndTest,
    testing::Values(EndCase{"short", 0, 0, true}, EndCase{"short", 0, 0.49, true},
                    EndCase{"short", 0, 0.5, false}, EndCase{"short", 1.0, 1.49, true},
                    EndCase{"short", 1.0, 1.5, false}, EndCase{"long", 0, 1.99, true},
                    EndCase{"long", 0, 2.0, false}, EndCase{"tune", 0, 0.99, true},
                    EndCase{"tune", 0, 1.0, false}));

TEST_F(AudioSystemTest, TimeGoingBackDoesNotRestartAnEndedClip) {
    ASSERT_TRUE(audio_->Play(0, "short", 1, false));
    audio_->Update(60, 1.0);
    // Worked out afresh, 0.1 s since the start is less than the clip's 0.5 s and would count as
    // playing. The end seen at 1.0 has to be remembered.
    audio_->Update(61, 0.1);
    EXPECT_FALSE(audio_->IsPlaying(0));
}

TEST_F(AudioSystemTest, MasterSettingsScaleWhatTheDeviceGets) {
    ASSERT_TRUE(audio_->Play(0, "short", 0.8f, true));
    ASSERT_TRUE(audio_->Play(1, "tune", 0.5f, true, AudioKind::Music));

    // Only the channel played as Music follows: 0.5 * 0.5 = 0.25. Channel 0 was played without a
    // kind and counts as an effect, so it keeps 0.8.
    audio_->SetMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(device_->ChannelVolume(0), 0.8f);
    EXPECT_FLOAT_EQ(device_->ChannelVolume(1), 0.25f);

    // Now the effect follows, 0.8 * 0.25 = 0.2, and the music stays where it was.
    audio_->SetEffectsVolume(0.25f);
    EXPECT_FLOAT_EQ(device_->ChannelVolume(0), 0.2f);
    EXPECT_FLOAT_EQ(device_->ChannelVolume(1), 0.25f);

    audio_->SetMuted(true);
    EXPECT_FLOAT_EQ(device_->ChannelVolume(0), 0);
    EXPECT_FLOAT_EQ(device_->ChannelVolume(1), 0);
    // A play while muted is silent but runs, so its timing stays right.
    ASSERT_TRUE(audio_->Play(2, "short", 1, false));
    EXPECT_FLOAT_EQ(device_->Plays().back().volume, 0);
    EXPECT_TRUE(audio_->IsPlaying(2));

    audio_->SetMuted(false);
    EXPECT_FLOAT_EQ(device_->ChannelVolume(0), 0.2f);
    EXPECT_FLOAT_EQ(device_->ChannelVolume(1), 0.25f);
    // Channel 2 began while muted with a requested volume of 1. That request must have been kept,
    // not the 0 sent to the device, for unmuting to give 1 * 0.25.
    EXPECT_FLOAT_EQ(device_->ChannelVolume(2), 0.25f);
}

TEST_F(AudioSystemTest, ChannelVolumeFollowsAFadeAndIsClamped) {
    ASSERT_TRUE(audio_->Play(0, "tune", 0, true, AudioKind::Music));
    audio_->SetMusicVolume(0.5f);
    // Volume returns the caller's own value, while the device gets it times the music setting, so
    // 0.3 reads back as 0.3 but is sent as 0.15.
    for (float v : {0.1f, 0.3f, 0.5f}) {
        audio_->SetVolume(0, v);
        EXPECT_FLOAT_EQ(audio_->Volume(0), v);
        EXPECT_FLOAT_EQ(device_->ChannelVolume(0), v * 0.5f);
    }
    audio_->SetVolume(0, 3);
    EXPECT_FLOAT_EQ(audio_->Volume(0), 1);
    audio_->SetVolume(0, -1);
    EXPECT_FLOAT_EQ(audio_->Volume(0), 0);
    // NaN compares false with both bounds, so a plain clamp would pass it on to the device. The
    // volume has to remain a number, here 0.
    audio_->SetVolume(0, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(audio_->Volume(0), 0);
}

TEST_F(AudioSystemTest, NewBackendGetsTheChannelsAndTheClock) {
    // One channel more than the default, so that the new device's count of 31 shows the added
    // channel was carried over.
    audio_->AddChannel();
    audio_->Update(90, 1.5);
    ASSERT_TRUE(audio_->Play(0, "long", 1, true));
    auto replacement = std::make_unique<NullAudioDevice>();
    // The reference is taken before the move and stays good while audio_ owns the new device.
    NullAudioDevice& next = *replacement;
    audio_->SetBackend(std::move(replacement));
    // device_ pointed at the former backend, which this test must not touch after the swap.
    device_ = nullptr;

    EXPECT_EQ(next.ChannelCount(), 31);
    // Plays are not carried over: even the looping clip is gone and its channel is free for use.
    EXPECT_FALSE(audio_->IsPlaying(0));
    EXPECT_EQ(audio_->ClipName(0), "");
    ASSERT_TRUE(audio_->Play(0, "short", 1, false));
    ASSERT_EQ(next.Plays().size(), 1u);
    // No Update was made since the swap, so frame 90 and time 1.5 can only come from what audio_
    // passed to the new device.
    EXPECT_EQ(next.Plays()[0].frame, 90);
    EXPECT_DOUBLE_EQ(next.Plays()[0].time, 1.5);
}

}  // namespace
}  // namespace engine
