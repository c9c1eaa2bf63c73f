/*
 * Builds WAV and Ogg Vorbis files byte by byte in memory, so tests need no stored audio and can
 * bend single fields. The put helpers append little-endian values to a buffer, the chunk and page
 * builders wrap such buffers in their headers, and wavFile and oggVorbisFile join the parts into
 * whole files of a chosen length. The results can be read straight from memory or put on disk with
 * writeFile.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "LogCapture.h"
#include "engine/base/Log.h"

namespace engine::audiotest {

using Bytes = std::vector<std::uint8_t>;

// Low byte first: 0x1234 becomes 34 12. Bits above the lowest sixteen are dropped, which putU32
// relies on when it splits a value.
inline void putU16(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void putU32(Bytes& out, std::uint32_t v) {
    putU16(out, v & 0xFFFF);
    putU16(out, v >> 16);
}

inline void putU64(Bytes& out, std::uint64_t v) {
    putU32(out, static_cast<std::uint32_t>(v));
    putU32(out, static_cast<std::uint32_t>(v >> 32));
}

inline void putTag(Bytes& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

// One RIFF chunk, padded to an even size as the format requires.
inline Bytes chunk(std::string_view tag, const Bytes& body) {
    Bytes out;
    putTag(out, tag);
    // The size field leaves out the padding: a body of 3 bytes is stored as size 3 but takes 8 + 3
    // + 1 = 12 bytes in the file.
    putU32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2 != 0) out.push_back(0);
    return out;
}

inline Bytes fmtChunk(std::uint32_t rate, std::uint32_t channels, std::uint32_t bits) {
    Bytes body;
    putU16(body, 1);  // PCM
    putU16(body, channels);
    putU32(body, rate);
    // Bytes per second, then bytes per sample frame below. Mono 16-bit at 22050 gives 44100 and 2.
    // The division comes last so that nothing is rounded away.
    putU32(body, rate * channels * bits / 8);
    putU16(body, channels * bits / 8);
    putU16(body, bits);
    return chunk("fmt ", body);
}

inline Bytes riffWave(const std::vector<Bytes>& chunks) {
    Bytes inner;
    putTag(inner, "WAVE");
    for (const Bytes& c : chunks) inner.insert(inner.end(), c.begin(), c.end());
    Bytes out;
    putTag(out, "RIFF");
    // Counts the "WAVE" tag and the chunks, but not the 8 bytes of this outer header.
    putU32(out, static_cast<std::uint32_t>(inner.size()));
    out.insert(out.end(), inner.begin(), inner.end());
    return out;
}

// Mono 16-bit silence of the given number of samples.
inline Bytes wavFile(std::uint32_t rate, std::uint32_t samples) {
    return riffWave({fmtChunk(rate, 1, 16), chunk("data", Bytes(samples * 2, 0))});
}

// One Ogg page (checksum left zero: only the length reader sees these files).
inline Bytes oggPage(std::uint32_t serial, std::uint32_t sequence, std::uint64_t granule,
                     const Bytes& body) {
    Bytes out;
    putTag(out, "OggS");
    out.push_back(0);
    // The flag 2 marks the first page of a stream.
    out.push_back(sequence == 0 ? 2 : 0);
    putU64(out, granule);
    putU32(out, serial);
    putU32(out, sequence);
    putU32(out, 0);
    std::size_t left = body.size();
    Bytes lacing;
    // The body is one packet, cut into lengths of 255 and a final smaller one: 600 gives 255, 255,
    // 90. An exact multiple needs a closing 0, hence >= here. The count must fit in one byte, so a
    // body may have at most 65024 bytes.
    while (left >= 255) {
        lacing.push_back(255);
        left -= 255;
    }
    lacing.push_back(static_cast<std::uint8_t>(left));
    out.push_back(static_cast<std::uint8_t>(lacing.size()));
    out.insert(out.end(), lacing.begin(), lacing.end());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// The packet that opens a Vorbis stream, here for one channel. Its rate is what turns granule
// positions into seconds.
inline Bytes vorbisIdHeader(std::uint32_t rate) {
    Bytes body{1};
    putTag(body, "vorbis");
    putU32(body, 0);
    body.push_back(1);
    putU32(body, rate);
    putU32(body, 0);
    putU32(body, 96000);
    putU32(body, 0);
    body.push_back(0xB8);
    body.push_back(1);
    return body;
}

// An Ogg Vorbis stream of the given length: headers, then audio pages whose granule
// positions end at `samples`; a "no packet ends here" page sits in the middle.
inline Bytes oggVorbisFile(std::uint32_t rate, std::uint64_t samples) {
    Bytes out = oggPage(7, 0, 0, vorbisIdHeader(rate));
    auto append = [&out](const Bytes& page) { out.insert(out.end(), page.begin(), page.end()); };
    append(oggPage(7, 1, 0, Bytes(300, 3)));
    append(oggPage(7, 2, samples / 2, Bytes(600, 5)));
    // All bits set means that no packet ends on this page. Taken as a position, it would give an
    // enormous length.
    append(oggPage(7, 3, ~std::uint64_t{0}, Bytes(100, 5)));
    append(oggPage(7, 4, samples, Bytes(200, 5)));
    return out;
}

inline void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
    // Makes missing parent directories, so callers can write straight into a fresh root.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

using test_support::LogCapture;

}  // namespace engine::audiotest
