#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace KivUtil {

// The digest and message-authentication routines of the platform-server text cipher.
class KivCrypt {
public:
    static constexpr std::size_t HMAC_SIZE = 32;

    // SHA-256 of the UTF-8 bytes of pw.
    static std::vector<std::uint8_t> getSha256Hash(std::string_view pw);
    static void setRandIV(std::span<std::uint8_t> arrIV);
    // HMAC-SHA256 of challenge keyed with getSha256Hash(pw).
    static std::vector<std::uint8_t> GenerateNewHMAC(std::string_view pw,
                                                     std::span<const std::uint8_t> challenge);
    // Every byte of hmac equals the byte at its place in checkHmac; a shorter checkHmac
    // is unequal. Takes the same time wherever the first difference is.
    static bool checkHmac(std::span<const std::uint8_t> hmac,
                          std::span<const std::uint8_t> checkHmac);
};

}  // namespace KivUtil
