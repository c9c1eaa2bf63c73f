/*
 * Wraps OpenSSL for digests, HMAC, key derivation, AES-CBC and random bytes, and implements Base64
 * by hand. OpenSSL failures are reported through the return value: std::nullopt from the AES
 * functions, an empty Bytes from the others that return bytes. Lengths that OpenSSL takes as int
 * are checked before they are cast, and inputs that may be empty go through dataOf.
 */
#include "engine/crypto/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <climits>
#include <memory>

namespace engine::crypto {
namespace {

constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::size_t kAesBlock = 16;

// OpenSSL wants a valid pointer even for empty input.
const std::uint8_t* dataOf(std::span<const std::uint8_t> bytes) {
    // Static, so the address stays valid after the function returns.
    static constexpr std::uint8_t kEmpty = 0;
    return bytes.empty() ? &kEmpty : bytes.data();
}

// Guards the casts to int below; a larger size would not survive them.
bool fitsInt(std::size_t n) {
    return n <= static_cast<std::size_t>(INT_MAX);
}

Bytes digest(const EVP_MD* md, std::span<const std::uint8_t> data) {
    // Starts at the largest digest size and is cut to the real one afterwards: 16 bytes for MD5,
    // 32 for SHA-256.
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_Digest(dataOf(data), data.size(), out.data(), &length, md, nullptr) != 1) return {};
    out.resize(length);
    return out;
}

// The key size alone picks the AES variant. Any other size gives null, which the overload below
// turns into std::nullopt.
const EVP_CIPHER* aesCbc(std::size_t keySize) {
    switch (keySize) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            return nullptr;
    }
}

// Lets the unique_ptr free the context on every early return.
struct CipherCtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// Serves both directions, with OpenSSL's default padding left on. Encryption therefore always adds
// 1 to 16 bytes: 5 bytes become 16, and 16 become 32.
std::optional<Bytes> aesCbc(bool encrypt, std::span<const std::uint8_t> key,
                            std::span<const std::uint8_t> iv, std::span<const std::uint8_t> input) {
    const EVP_CIPHER* cipher = aesCbc(key.size());
    // OpenSSL gets the key and iv as bare pointers without sizes, so a short one would be read
    // past its end. The extra block is counted because the output may be that much longer than the
    // input.
    if (cipher == nullptr || iv.size() != kAesBlock || !fitsInt(input.size() + kAesBlock)) {
        return std::nullopt;
    }
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(),
                                  encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // One block more than the input leaves room for the padding. For 5 bytes to encrypt, 21 are
    // reserved, the update writes 0, the final step writes 16, and the buffer is cut to 16.
    Bytes out(input.size() + kAesBlock);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, dataOf(input),
                         static_cast<int>(input.size())) != 1) {
        return std::nullopt;
    }
    int last = 0;
    // When decrypting, this step checks and strips the padding, and it also fails if the input was
    // not a whole number of blocks.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) return std::nullopt;
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

// Gives -1 for a character outside the alphabet. That includes '=', so the decoder must handle
// padding before calling this.
int base64Value(char c) {
    const std::size_t index = kBase64Alphabet.find(c);
    return index == std::string_view::npos ? -1 : static_cast<int>(index);
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> data) {
    std::string out;
    // Each started group of 3 bytes takes 4 symbols: for 4 bytes, (4 + 2) / 3 * 4 is 8.
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        // Packs three bytes into 24 bits and reads them back as four 6-bit indices, highest first:
        // "Man" is 0x4D616E, giving 19, 22, 5, 46, or "TWFu".
        const std::uint32_t n = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        out += kBase64Alphabet[(n >> 18) & 63];
        out += kBase64Alphabet[(n >> 12) & 63];
        out += kBase64Alphabet[(n >> 6) & 63];
        out += kBase64Alphabet[n & 63];
    }
    const std::size_t rest = data.size() - i;
    if (rest > 0) {
        // Missing bytes count as zero bits, and '=' marks them: "M" gives "TQ==" and "Ma" gives
        // "TWE=".
        const std::uint32_t n = (data[i] << 16) | (rest == 2 ? data[i + 1] << 8 : 0);
        out += kBase64Alphabet[(n >> 18) & 63];
        out += kBase64Alphabet[(n >> 12) & 63];
        out += rest == 2 ? kBase64Alphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    std::string symbols;
    symbols.reserve(text.size());
    for (char c : text) {
        if (!isSpace(c)) symbols += c;
    }
    // Counted after whitespace is dropped. Empty text passes and decodes to an empty result, not
    // to std::nullopt.
    if (symbols.size() % 4 != 0) return std::nullopt;
    Bytes out;
    out.reserve(symbols.size() / 4 * 3);
    for (std::size_t i = 0; i < symbols.size(); i += 4) {
        const bool lastQuad = i + 4 == symbols.size();
        int padding = 0;
        std::uint32_t n = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = symbols[i + j];
            if (c == '=') {
                // Padding only at the end of the last group, at most two.
                if (!lastQuad || j < 2) return std::nullopt;
                ++padding;
                // Shifts as if a zero symbol had been read, so the earlier symbols end up at their
                // usual bit positions.
                n <<= 6;
                continue;
            }
            const int v = base64Value(c);
            // Once padding has begun no symbol may follow, so "TQ=x" is rejected.
            if (v < 0 || padding > 0) return std::nullopt;
            n = (n << 6) | static_cast<std::uint32_t>(v);
        }
        // The padding count decides how many of the three bytes are real: "TQ==" leaves n at
        // 0x4D0000 and yields just 0x4D.
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        if (padding < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (padding < 1) out.push_back(static_cast<std::uint8_t>(n));
    }
    return out;
}

Bytes Md5(std::span<const std::uint8_t> data) {
    return digest(EVP_md5(), data);
}

std::string Md5Hex(std::string_view text) {
    static constexpr std::string_view kHex = "0123456789abcdef";
    std::string out;
    // The high half of each byte comes first, so 0x0A becomes "0a". A failed digest gives an empty
    // string.
    for (std::uint8_t b : Md5(AsBytes(text))) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

Bytes Sha256(std::span<const std::uint8_t> data) {
    return digest(EVP_sha256(), data);
}

Bytes HmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data) {
    Bytes out(EVP_MAX_MD_SIZE);
    std::size_t length = 0;
    if (EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, dataOf(key), key.size(),
                  dataOf(data), data.size(), out.data(), out.size(), &length) == nullptr) {
        return {};
    }
    out.resize(length);
    return out;
}

Bytes Pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                     int iterations, std::size_t length) {
    // An empty password or salt is accepted; just their upper size is limited, since all three
    // lengths are passed as int.
    if (iterations < 1 || length == 0 || !fitsInt(length) || !fitsInt(password.size()) ||
        !fitsInt(salt.size())) {
        return {};
    }
    Bytes out(length);
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(dataOf(password)),
                          static_cast<int>(password.size()), dataOf(salt),
                          static_cast<int>(salt.size()), iterations, EVP_sha1(),
                          static_cast<int>(length), out.data()) != 1) {
        return {};
    }
    return out;
}

std::optional<Bytes> AesCbcEncrypt(std::span<const std::uint8_t> key,
                                   std::span<const std::uint8_t> iv,
                                   std::span<const std::uint8_t> plaintext) {
    return aesCbc(true, key, iv, plaintext);
}

std::optional<Bytes> AesCbcDecrypt(std::span<const std::uint8_t> key,
                                   std::span<const std::uint8_t> iv,
                                   std::span<const std::uint8_t> ciphertext) {
    return aesCbc(false, key, iv, ciphertext);
}

Bytes RandomBytes(std::size_t n) {
    Bytes out(n);
    // Asking for 0 bytes succeeds with an empty result, so emptiness means failure only when n was
    // above 0.
    if (n == 0) return out;
    if (!fitsInt(n) || RAND_bytes(out.data(), static_cast<int>(n)) != 1) return {};
    return out;
}

bool ConstantTimeEqual(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    // CRYPTO_memcmp takes a single length, so unequal sizes must be settled first or it would read
    // past the shorter span.
    if (a.size() != b.size()) return false;
    return CRYPTO_memcmp(dataOf(a), dataOf(b), a.size()) == 0;
}

}  // namespace engine::crypto
