/*
 * Wraps the engine's crypto calls in stateless helpers: a password is hashed into a key, and that
 * key authenticates a challenge.
 */
#include "shell/util/KivCrypt.h"

#include <algorithm>

#include "engine/crypto/Crypto.h"

namespace KivUtil {

std::vector<std::uint8_t> KivCrypt::getSha256Hash(std::string_view pw) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(pw.data());
    return engine::crypto::Sha256({bytes, pw.size()});
}

void KivCrypt::setRandIV(std::span<std::uint8_t> arrIV) {
    // Draws as many bytes as the caller's span holds and overwrites it in place.
    const std::vector<std::uint8_t> random = engine::crypto::RandomBytes(arrIV.size());
    std::copy(random.begin(), random.end(), arrIV.begin());
}

std::vector<std::uint8_t> KivCrypt::GenerateNewHMAC(std::string_view pw,
                                                    std::span<const std::uint8_t> challenge) {
    return engine::crypto::HmacSha256(getSha256Hash(pw), challenge);
}

bool KivCrypt::checkHmac(std::span<const std::uint8_t> hmac,
                         std::span<const std::uint8_t> checkHmac) {
    // The span's first() requires at least that many elements, so a shorter input must be turned
    // away before it.
    if (checkHmac.size() < hmac.size()) return false;
    return engine::crypto::ConstantTimeEqual(hmac, checkHmac.first(hmac.size()));
}

}  // namespace KivUtil
