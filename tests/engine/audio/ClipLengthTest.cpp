/*
 * Feeds ReadClipLength a table of files built in memory and compares the seconds it returns, or
 * checks that it refuses. The rows take the builders' output and reorder, shorten or alter it, and
 * an expected nullopt stands for a refusal. A separate test covers a path that does not exist.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "AudioTestFiles.h"
#include "engine/audio/ClipLength.h"

namespace engine {
namespace {

using audiotest::Bytes;
using audiotest::chunk;
using audiotest::fmtChunk;
using audiotest::oggPage;
using audiotest::oggVorbisFile;
using audiotest::riffWave;
using audiotest::vorbisIdHeader;
using audiotest::wavFile;

struct LengthCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    std::string label;
    Bytes bytes;
    std::optional<double> seconds;
};

// Keeps the first `size` bytes. A larger size would append zeros instead.
Bytes cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

Bytes oggWithOtherStream() {
    // A second stream's later granule must not count for the first one.
    Bytes out = oggVorbisFile(22050, 11025);
    // Serial 9 instead of 7. Counted by mistake, 999999 / 22050 would give about 45 s instead of
    // 0.5.
    const Bytes other = oggPage(9, 1, 999999, Bytes(10, 1));
    out.insert(out.end(), other.begin(), other.end());
    return out;
}

std::vector<LengthCase> lengthCases() {
    // Lengths follow from the bytes present: StereoWav has 44100 * 4 bytes at 4 bytes per frame,
    // so 1 s. DataCutShort announces 44100 data bytes but holds 22050, so 0.5 s.
    // OddChunkBeforeFormat works only if the padding byte after the 3-byte chunk is skipped.
    // OggLastPageCut loses part of its final page, so the last usable position is the middle one,
    // 22050 samples or 1 s.
    return {
        {"MonoWav", wavFile(22050, 11025), 0.5},
        {"StereoWav", riffWave({fmtChunk(44100, 2, 16), chunk("data", Bytes(44100 * 4, 0))}), 1.0},
        {"OddChunkBeforeFormat",
         riffWave(
             {chunk("LIST", Bytes(3, 'x')), fmtChunk(8000, 1, 8), chunk("data", Bytes(2000, 0))}),
         0.25},
        {"DataCutShort", cut(wavFile(22050, 22050), 44 + 22050), 0.5},
        {"DataBeforeFormat", riffWave({chunk("data", Bytes(100, 0)), fmtChunk(8000, 1, 8)}),
         std::nullopt},
        {"ZeroRate", riffWave({fmtChunk(0, 1, 16), chunk("data", Bytes(100, 0))}), std::nullopt},
        {"FormatCutShort", cut(wavFile(22050, 100), 30), std::nullopt},
        {"NoDataChunk", riffWave({fmtChunk(22050, 1, 16)}), std::nullopt},
        {"RiffButNotWave", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}, std::nullopt},
        {"NotAudio", Bytes{'h', 'e', 'l', 'l', 'o'}, std::nullopt},
        {"Empty", Bytes{}, std::nullopt},
        {"OggVorbis", oggVorbisFile(44100, 88200), 2.0},
        {"OggLastPageCut",
         cut(oggVorbisFile(22050, 44100), oggVorbisFile(22050, 44100).size() - 50), 1.0},
        {"OggOtherStreamIgnored", oggWithOtherStream(), 0.5},
        {"OggHeadersOnly", oggPage(7, 0, 0, vorbisIdHeader(22050)), std::nullopt},
        {"OggNotVorbis", oggPage(7, 0, 0, Bytes(30, 1)), std::nullopt},
    };
}

class ClipLengthTest : public testing::TestWithParam<LengthCase> {};

TEST_P(ClipLengthTest, ReadsLengthOrRefuses) {
    const LengthCase& c = GetParam();
    const std::optional<double> seconds = ReadClipLength(c.bytes);
    // Stops here on a mismatch, so the expected value below is read only when it exists.
    ASSERT_EQ(seconds.has_value(), c.seconds.has_value());
    if (seconds) {
        EXPECT_DOUBLE_EQ(*seconds, *c.seconds);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ClipLengthTest, testing::ValuesIn(lengthCases()),
                         [](const testing::TestParamInfo<LengthCase>& info) {
                             return info.param.label;
                         });

TEST(ClipLengthFileTest, MissingFileHasNoLength) {
    EXPECT_FALSE(ReadClipLengthFile("/nonexistent/clip.wav").has_value());
}

}  // namespace
}  // namespace engine
