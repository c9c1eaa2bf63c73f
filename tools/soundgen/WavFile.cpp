/*
 * Builds a complete WAV file in memory, a 44-byte header followed by the samples, and writes it in
 * one go. The small put helpers append to the same byte vector, so the order of the calls is the
 * file layout.
 */
#include "WavFile.h"

#include <fstream>
#include <string_view>
#include <vector>

namespace soundgen {
namespace {

// Low byte first, as WAV requires; bits above the lowest 16 are dropped.
void put16(std::vector<char>& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void put32(std::vector<char>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

void putTag(std::vector<char>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, std::span<const std::int16_t> samples,
              int sampleRate) {
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataSize);
    putTag(out, "RIFF");
    // Counts the bytes after this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // chunk's header, then the samples.
    put32(out, 36 + dataSize);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, rate);
    // Bytes per second, 44100 at a rate of 22050; then come the bytes per sample and the bits per
    // sample.
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataSize);
    // Little-endian whatever the host, so the bytes are the same everywhere.
    for (std::int16_t sample : samples) put16(out, static_cast<std::uint16_t>(sample));
    // If the file can't be opened, the stream is already in a failed state, the write does nothing
    // and the result is false.
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(stream);
}

}  // namespace soundgen
