/*
 * Runs SdlMixerBackend under SDL's dummy audio driver, mostly through an AudioSystem that owns it.
 * The tests go from opening and channel growth to files that cannot be decoded, the listed clips
 * and the fallback to the null device. They share process-wide state: the SDL_AUDIODRIVER
 * variable, the resource root and the one mixer that may be open. Each test therefore has to let
 * its mixer go and restore what it changed before the next one starts.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AudioTestFiles.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

using audiotest::LogCapture;

// The clip names the sound generator makes: the first field of each line of its list.
std::vector<std::string> listedClips() {
    // A list that cannot be opened yields no names, which the caller has to check, or its loop
    // would pass without testing anything.
    std::ifstream in(std::string(PELORIN_SOURCE_DIR) + "/tools/soundgen/clips.txt");
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#') continue;
        // In a line without a comma, find gives npos and substr takes the whole line.
        names.push_back(line.substr(0, line.find(',')));
    }
    return names;
}

std::unique_ptr<SdlMixerBackend> openMixer() {
    std::string error;
    auto mixer = SdlMixerBackend::Open(AudioSystem::kSharedChannels, error);
    // EXPECT, because ASSERT cannot be used in a function that returns a value. A failed open is
    // recorded with its reason and the caller gets null.
    EXPECT_NE(mixer, nullptr) << error;
    return mixer;
}

// The tests need the dummy driver; running the binary by hand gets it too.
class SdlMixerBackendTest : public testing::Test {
protected:
    // The final 0 keeps a value that is already set, so a driver chosen in the environment wins.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
};

TEST_F(SdlMixerBackendTest, OpensWithThirtyChannelsAndPlaysAGeneratedClip) {
    auto mixer = openMixer();
    ASSERT_NE(mixer, nullptr);
    // Taken before the move. The reference is good for as long as `audio` keeps this backend.
    SdlMixerBackend& device = *mixer;
    AudioSystem audio(std::move(mixer));
    EXPECT_EQ(device.ChannelCount(), AudioSystem::kSharedChannels);

    LogCapture log;
    // Both clips loop, so they cannot run out in real time before the checks below.
    ASSERT_TRUE(audio.Play(0, "button_click", 1, true));
    ASSERT_TRUE(audio.Play(1, "intro_bgm", 0.5f, true, AudioKind::Music));
    EXPECT_TRUE(audio.IsPlaying(0));
    EXPECT_TRUE(audio.IsPlaying(1));
    audio.SetVolume(1, 0.1f);
    audio.Stop(0);
    EXPECT_FALSE(audio.IsPlaying(0));
    EXPECT_TRUE(audio.IsPlaying(1));
    EXPECT_EQ(audio.AddChannel(), AudioSystem::kSharedChannels);
    EXPECT_EQ(device.ChannelCount(), AudioSystem::kSharedChannels + 1);
    EXPECT_TRUE(audio.IsPlaying(1)) << "growing the channel set must not stop a play";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SdlMixerBackendTest, OnlyOneMixerIsOpenAtATime) {
    auto first = openMixer();
    std::string error;
    // While `first` is alive, a second Open gives null and fills in the error.
    EXPECT_EQ(SdlMixerBackend::Open(AudioSystem::kSharedChannels, error), nullptr);
    EXPECT_FALSE(error.empty());
    // Closing the first must release the mixer fully, or the next Open would fail as well.
    first.reset();
    EXPECT_NE(SdlMixerBackend::Open(AudioSystem::kSharedChannels, error), nullptr) << error;
}

TEST_F(SdlMixerBackendTest, UndecodableClipIsLoggedOnceAndSkipped) {
    const std::filesystem::path previousRoot = Resources::Root();
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("pelorin-mixer-" + std::to_string(getpid()));
    // A header the length reader accepts over a format the decoder does not know.
    audiotest::Bytes format = audiotest::fmtChunk(22050, 1, 16);
    // Bytes 0 to 7 are the chunk's tag and size, so byte 8 is the low byte of the format code. It
    // was 1 for PCM. Rate and sizes stay valid, so a length can still be worked out.
    format[8] = 0x55;
    audiotest::writeFile(
        root / "Sound" / "odd.wav",
        audiotest::riffWave({format, audiotest::chunk("data", audiotest::Bytes(64, 0))}));
    Resources::SetRoot(root);
    {
        // The inner block ends the system and its mixer before the root is put back and the files
        // are deleted.
        AudioSystem audio(openMixer());
        LogCapture log;
        EXPECT_FALSE(audio.Play(0, "odd", 1, false));
        EXPECT_FALSE(audio.Play(0, "odd", 1, false));
        // Two failed plays leave one error, so a failed decode is remembered just as a missing
        // clip is.
        EXPECT_EQ(log.Count(LogLevel::Error, "odd"), 1);
        EXPECT_FALSE(audio.IsPlaying(0));
    }
    Resources::SetRoot(previousRoot);
    std::filesystem::remove_all(root);
}

TEST_F(SdlMixerBackendTest, EveryListedClipIsInTheResourcesAndDecodes) {
    const std::vector<std::string> names = listedClips();
    ASSERT_FALSE(names.empty());
    AudioSystem audio(openMixer());
    LogCapture log;
    for (const std::string& name : names) {
        const AudioClip* clip = audio.FindClip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->path.extension(), ".wav") << name;
        // A lower bound in seconds, so a clip that is present but nearly empty fails too.
        EXPECT_GT(clip->length, 0.05) << name;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SdlMixerBackendTest, NoDeviceFallsBackToTheNullDeviceWithOneWarning) {
    // SetUpTestSuite has made sure the variable is set, so getenv does not return null. The value
    // is copied because the next setenv may invalidate the pointer.
    const std::string driver = std::getenv("SDL_AUDIODRIVER");
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        LogCapture log;
        // Built without a backend, the system chooses one itself, and the unknown driver makes the
        // mixer fail to open. The log capture has to exist before this to see the warning.
        AudioSystem audio;
        EXPECT_NE(dynamic_cast<NullAudioDevice*>(&audio.Backend()), nullptr);
        EXPECT_TRUE(audio.Play(0, "button_click", 1, false));
        EXPECT_TRUE(audio.IsPlaying(0));
        EXPECT_EQ(audio.Backend().ChannelCount(), AudioSystem::kSharedChannels);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
    // Later tests in this process need the working driver again. The checks above are all EXPECTs,
    // so a failed one does not skip this line.
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
}

}  // namespace
}  // namespace engine
