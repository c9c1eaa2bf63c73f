/*
 * Stores typed values as enciphered text under hashed key names. A setter turns its value into
 * text, appends a hash, enciphers, encodes as Base64 and hands the result to the engine's store; a
 * getter runs the same path backwards and falls back to the default if a step fails. The keys are
 * derived on first use and shared by all calls, so Configure belongs before the first access.
 */
#include "data/SecurityPlayerPrefs.h"

#include <string>

#include "data/Debug.h"
#include "data/NumberText.h"
#include "engine/crypto/Crypto.h"
#include "engine/io/PlayerPrefs.h"

namespace {

// Part of the key derivation: another count gives other keys, and existing data no longer
// deciphers.
constexpr int kIterations = 1000;

struct DerivedKeys {
    std::string saltForKey;
    SecurityPlayerPrefs::Bytes keys;
    SecurityPlayerPrefs::Bytes iv;
    SecurityPlayerPrefs::Bytes lowKeys;
    SecurityPlayerPrefs::Bytes lowIv;
};

// Either member may be empty: secrets until configured or first needed, derived until the first
// use after that.
struct State {
    std::optional<PrefsSecrets> secrets;
    std::optional<DerivedKeys> derived;
};

State& state() {
    static State s;
    return s;
}

DerivedKeys Derive(const PrefsSecrets& secrets) {
    using engine::crypto::AsBytes;
    using engine::crypto::Pbkdf2HmacSha1;
    constexpr std::size_t keyBytes = SecurityPlayerPrefs::keySize / 8;
    constexpr std::size_t blockBytes = SecurityPlayerPrefs::blockSize / 8;
    constexpr std::size_t lowKeyBytes = SecurityPlayerPrefs::LowkeySize / 8;
    constexpr std::size_t lowBlockBytes = SecurityPlayerPrefs::LowblockSize / 8;

    DerivedKeys d;
    d.saltForKey = engine::crypto::Base64Encode(
        Pbkdf2HmacSha1(AsBytes(secrets.keyNamePassPhrase), secrets.salt, kIterations, blockBytes));
    // One derivation yields key and initialisation vector together; the first keyBytes bytes are
    // the key, the rest the vector. The order and the total length must stay fixed for stored data
    // to remain readable.
    auto main = Pbkdf2HmacSha1(AsBytes(secrets.mainPassPhrase), secrets.salt, kIterations,
                               keyBytes + blockBytes);
    d.keys.assign(main.begin(), main.begin() + keyBytes);
    d.iv.assign(main.begin() + keyBytes, main.end());
    auto low = Pbkdf2HmacSha1(AsBytes(secrets.lowPassPhrase), secrets.lowSalt, kIterations,
                              lowKeyBytes + lowBlockBytes);
    d.lowKeys.assign(low.begin(), low.begin() + lowKeyBytes);
    d.lowIv.assign(low.begin() + lowKeyBytes, low.end());
    return d;
}

// Derivation is slow by design, so its result is cached. The environment is consulted only if
// Configure has not supplied secrets. The returned reference is valid until the next Configure.
const DerivedKeys& Keys() {
    State& s = state();
    if (!s.derived) {
        if (!s.secrets) s.secrets = PrefsSecrets::FromEnvironment();
        s.derived = Derive(*s.secrets);
    }
    return *s.derived;
}

SecurityPlayerPrefs::Bytes EncryptWith(const SecurityPlayerPrefs::Bytes& key,
                                       const SecurityPlayerPrefs::Bytes& iv,
                                       std::span<const std::uint8_t> input) {
    auto result = engine::crypto::AesCbcEncrypt(key, iv, input);
    if (!result) {
        Debug::LogError("Encrypt Error: the cipher could not be applied");
        return {};
    }
    return std::move(*result);
}

std::string ToText(const SecurityPlayerPrefs::Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

void SecurityPlayerPrefs::Configure(PrefsSecrets secrets) {
    State& s = state();
    s.secrets = std::move(secrets);
    // Drops the cached keys so that the next use derives them from the new secrets. Entries
    // already stored are not enciphered again.
    s.derived.reset();
}

void SecurityPlayerPrefs::SetInt(std::string_view key, int value) {
    SetSecurityValue(key, std::to_string(value));
}

void SecurityPlayerPrefs::SetLong(std::string_view key, std::int64_t value) {
    SetSecurityValue(key, std::to_string(value));
}

void SecurityPlayerPrefs::SetFloat(std::string_view key, float value) {
    SetSecurityValue(key, NumberText::FormatFloat(value));
}

void SecurityPlayerPrefs::SetBool(std::string_view key, bool value) {
    SetSecurityValue(key, NumberText::FormatBool(value));
}

void SecurityPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    SetSecurityValue(key, value);
}

// A missing entry, a failed hash check and text that is not an int all give the default.
int SecurityPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return NumberText::ParseInt(GetSecurityValue(key)).value_or(defaultValue);
}

std::int64_t SecurityPlayerPrefs::GetLong(std::string_view key, std::int64_t defaultValue) {
    return NumberText::ParseLong(GetSecurityValue(key)).value_or(defaultValue);
}

float SecurityPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return NumberText::ParseFloat(GetSecurityValue(key)).value_or(defaultValue);
}

bool SecurityPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    return NumberText::ParseBool(GetSecurityValue(key)).value_or(defaultValue);
}

// A stored empty string cannot be told from a missing entry, so it also gives the default.
std::string SecurityPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::string value = GetSecurityValue(key);
    return value.empty() ? std::string(defaultValue) : value;
}

void SecurityPlayerPrefs::DeleteKey(std::string_view key) {
    engine::PlayerPrefs::DeleteKey(StoredKey(key));
}

void SecurityPlayerPrefs::DeleteAll() {
    engine::PlayerPrefs::DeleteAll();
}

void SecurityPlayerPrefs::Save() {
    engine::PlayerPrefs::Save();
}

// The hash goes behind the value and is enciphered with it: "5" becomes 1 + 32 = 33 characters
// before encryption. GetSecurityValue relies on this order.
void SecurityPlayerPrefs::SetSecurityValue(std::string_view key, std::string_view value) {
    std::string plain(value);
    plain += MakeHash(value);
    engine::PlayerPrefs::SetString(StoredKey(key), Encrypt(plain, false));
}

std::string SecurityPlayerPrefs::GetSecurityValue(std::string_view key) {
    std::string stored = engine::PlayerPrefs::GetString(StoredKey(key), "");
    if (stored.empty()) return {};
    std::string deciphered = Decrypt(stored, false);
    // An empty value leaves just the hash, which passes this test; anything shorter cannot have
    // come from SetSecurityValue and would make the subtraction below wrap around.
    if (deciphered.size() < _hashLen) return {};
    std::string_view text(deciphered);
    std::string_view value = text.substr(0, text.size() - _hashLen);
    std::string_view hash = text.substr(text.size() - _hashLen);
    // Rejects text that deciphers but was altered or damaged, so the getters see it as missing.
    if (MakeHash(value) != hash) return {};
    return std::string(value);
}

// Base64 is needed because the store holds text and cipher bytes may take any value. The
// one-argument calls pick the byte overloads below, which do the actual enciphering.
std::string SecurityPlayerPrefs::Encrypt(std::string_view input, bool _isLow) {
    auto bytes = engine::crypto::AsBytes(input);
    return engine::crypto::Base64Encode(_isLow ? LowEncrypt(bytes) : Encrypt(bytes));
}

// Both failures are logged and give an empty text, which GetSecurityValue then treats as no value.
std::string SecurityPlayerPrefs::Decrypt(std::string_view input, bool _isLow) {
    auto cipher = engine::crypto::Base64Decode(input);
    if (!cipher) {
        Debug::LogError("Decrypt Error: the text is not Base64");
        return {};
    }
    auto plain = _isLow ? LowDecrypt(*cipher) : Decrypt(*cipher);
    if (!plain) {
        Debug::LogError(
            "Decrypt Error: the cipher text does not decipher (wrong length or padding)");
        return {};
    }
    return ToText(*plain);
}

std::string SecurityPlayerPrefs::MakeHash(std::string_view original) {
    return engine::crypto::Md5Hex(original);
}

SecurityPlayerPrefs::Bytes SecurityPlayerPrefs::Encrypt(std::span<const std::uint8_t> input) {
    const DerivedKeys& k = Keys();
    return EncryptWith(k.keys, k.iv, input);
}

std::optional<SecurityPlayerPrefs::Bytes> SecurityPlayerPrefs::Decrypt(
    std::span<const std::uint8_t> input) {
    const DerivedKeys& k = Keys();
    return engine::crypto::AesCbcDecrypt(k.keys, k.iv, input);
}

SecurityPlayerPrefs::Bytes SecurityPlayerPrefs::LowEncrypt(std::span<const std::uint8_t> input) {
    const DerivedKeys& k = Keys();
    return EncryptWith(k.lowKeys, k.lowIv, input);
}

std::optional<SecurityPlayerPrefs::Bytes> SecurityPlayerPrefs::LowDecrypt(
    std::span<const std::uint8_t> input) {
    const DerivedKeys& k = Keys();
    return engine::crypto::AesCbcDecrypt(k.lowKeys, k.lowIv, input);
}

// The same key and secrets give the same name each time, which is how an entry is found again. The
// hash cannot be turned back, so the original key names cannot be listed from the store.
std::string SecurityPlayerPrefs::StoredKey(std::string_view key) {
    std::string text(key);
    text += Keys().saltForKey;
    return MakeHash(text);
}
