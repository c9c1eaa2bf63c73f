#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;

inline std::span<const std::uint8_t> AsBytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Standard alphabet with '=' padding. Decoding skips ASCII whitespace and gives
// std::nullopt on any other character outside the alphabet or on wrong padding.
std::string Base64Encode(std::span<const std::uint8_t> data);
std::optional<Bytes> Base64Decode(std::string_view text);

Bytes Md5(std::span<const std::uint8_t> data);
// Lower-case hex digest of the text's bytes.
std::string Md5Hex(std::string_view text);
Bytes Sha256(std::span<const std::uint8_t> data);
Bytes HmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data);
// Empty when iterations < 1 or length is 0.
Bytes Pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                     int iterations, std::size_t length);

// AES in CBC mode with PKCS#7 padding; the key is 16, 24 or 32 bytes, the iv 16.
// std::nullopt on a bad key or iv size, bad padding or any other failure.
std::optional<Bytes> AesCbcEncrypt(std::span<const std::uint8_t> key,
                                   std::span<const std::uint8_t> iv,
                                   std::span<const std::uint8_t> plaintext);
std::optional<Bytes> AesCbcDecrypt(std::span<const std::uint8_t> key,
                                   std::span<const std::uint8_t> iv,
                                   std::span<const std::uint8_t> ciphertext);

// Bytes from the system's secure generator; empty if it fails.
Bytes RandomBytes(std::size_t n);
// False when the sizes differ; otherwise compares in time independent of the contents.
bool ConstantTimeEqual(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);

}  // namespace engine::crypto
