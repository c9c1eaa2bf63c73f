/*
 * Works out how many seconds a WAV or Ogg Vorbis file lasts from its headers, without decoding any
 * sound. The whole file is read into memory, and its leading tags choose the parser. The parsers
 * walk chunks or pages by their stored sizes and give no value when no length can be found. The
 * readU helpers do not check bounds, so a parser must compare sizes with the buffer before calling
 * them.
 */
#include "engine/audio/ClipLength.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// Lowest byte first: 0x44 0xAC reads as 0xAC44, which is 44100.
std::uint32_t readU16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8;
}

std::uint32_t readU32(std::span<const std::uint8_t> b, std::size_t at) {
    return readU16(b, at) | readU16(b, at + 2) << 16;
}

std::uint64_t readU64(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint64_t>(readU32(b, at)) |
           static_cast<std::uint64_t>(readU32(b, at + 4)) << 32;
}

bool startsWith(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
    if (b.size() < at + tag.size()) return false;
    for (std::size_t i = 0; i < tag.size(); ++i) {
        if (b[at + i] != static_cast<std::uint8_t>(tag[i])) return false;
    }
    return true;
}

std::optional<double> wavLength(std::span<const std::uint8_t> b) {
    std::uint64_t bytesPerSecond = 0;
    // Skips the RIFF tag, the file size and the WAVE tag, 12 bytes in all, to reach the first
    // chunk.
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = readU32(b, at + 4);
        const std::size_t body = at + 8;
        if (startsWith(b, at, "fmt ")) {
            // Sixteen bytes cover both reads below, the later of which ends at body + 14.
            if (size < 16 || body + 16 > b.size()) return std::nullopt;
            // Sample rate times bytes per sample frame: 44100 * 4 = 176400, so 352800 data bytes
            // last 2 seconds. The product is 64-bit because two large header values could overflow
            // 32 bits.
            bytesPerSecond = std::uint64_t{readU32(b, body + 4)} * readU16(b, body + 12);
        } else if (startsWith(b, at, "data")) {
            // The format chunk has to come before the data; otherwise there is no rate to divide
            // by.
            if (bytesPerSecond == 0) return std::nullopt;
            // A writer that stopped early leaves a size larger than the file.
            const std::size_t present = std::min<std::size_t>(size, b.size() - body);
            return static_cast<double>(present) / static_cast<double>(bytesPerSecond);
        }
        // Chunks are padded to an even size.
        at = body + size + (size & 1u);
    }
    return std::nullopt;
}

// Ogg pages: the first carries the Vorbis identification header with the sample rate;
// the granule position of the stream's last page is its length in samples.
std::optional<double> oggLength(std::span<const std::uint8_t> b) {
    constexpr std::size_t kHeader = 27;
    std::uint32_t rate = 0;
    std::uint32_t serial = 0;
    std::uint64_t samples = 0;
    bool first = true;
    std::size_t at = 0;
    // Stops at the first place that does not hold a whole page, so a file cut off mid-page still
    // gets the length up to its last complete one.
    while (startsWith(b, at, "OggS") && at + kHeader <= b.size()) {
        const std::uint64_t granule = readU64(b, at + 6);
        const std::uint32_t pageSerial = readU32(b, at + 14);
        const std::size_t segments = b[at + 26];
        if (at + kHeader + segments > b.size()) break;
        std::size_t bodySize = 0;
        // The body size is the sum of the segment table: entries 255, 255 and 10 make 520 bytes.
        for (std::size_t i = 0; i < segments; ++i) bodySize += b[at + kHeader + i];
        const std::size_t body = at + kHeader + segments;
        if (body + bodySize > b.size()) break;
        if (first) {
            // Sixteen bytes reach just past the sample rate, which is at bytes 12 to 15 of the
            // header packet.
            if (bodySize < 16 || b[body] != 1 || !startsWith(b, body + 1, "vorbis")) {
                return std::nullopt;
            }
            rate = readU32(b, body + 12);
            serial = pageSerial;
            first = false;
        } else if (pageSerial == serial && granule != ~std::uint64_t{0} && granule > samples) {
            // Other streams are skipped, as is an all-ones position, which marks a page where no
            // packet ends. With 88200 samples at 44100 the result is 2 seconds.
            samples = granule;
        }
        at = body + bodySize;
    }
    if (rate == 0 || samples == 0) return std::nullopt;
    return static_cast<double>(samples) / static_cast<double>(rate);
}

}  // namespace

std::optional<double> ReadClipLength(std::span<const std::uint8_t> bytes) {
    if (startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WAVE")) return wavLength(bytes);
    if (startsWith(bytes, 0, "OggS")) return oggLength(bytes);
    return std::nullopt;
}

std::optional<double> ReadClipLengthFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return std::nullopt;
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    // Reaching the end of the file does not set bad(); a read error does, and the partial bytes
    // are then dropped.
    if (in.bad()) return std::nullopt;
    return ReadClipLength(bytes);
}

}  // namespace engine
