/*
 * Ties a stage key to two parameters and the application's version and identifier. The constructor
 * joins the four into one comma-separated text, Encrypt turns it into Base64 of AES-CBC output,
 * and CheckKey decrypts a given key and compares the parts. Both directions use one key and IV,
 * derived once per process, so a key made in another process can be read only with the same
 * passphrase and salt. SetApplication has to run before keys are created or checked, otherwise the
 * default version and identifier go into them.
 */
#include "data/protection/SecurityStageData.h"

#include <cstdlib>
#include <random>

#include "data/Debug.h"
#include "engine/base/Random.h"
#include "engine/crypto/Crypto.h"

namespace ZunikLoader {
namespace {

constexpr int kIterations = 1000;

struct Application {
    std::string version = "1.0.0";
    std::string identifier = "org.pelorin.game";
};

Application& application() {
    static Application a;
    return a;
}

std::string PassPhrase() {
    if (const char* value = std::getenv("PELORIN_STAGE_PASSPHRASE"); value && *value) {
        return value;
    }
    // Kept in pieces so the phrase does not stand in the binary as one text.
    return std::string("Pelor") + "in:s" + "tage" + "/guard7";
}

// An empty text is refused too, so a set but empty PELORIN_STAGE_SALT is reported and replaced by
// the built-in salt.
std::optional<std::vector<std::uint8_t>> ParseHex(std::string_view text) {
    if (text.empty() || text.size() % 2 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        // Each digit moves the earlier one up four bits: for "a3" the value is 10, then 160 + 3 =
        // 163.
        for (char c : text.substr(i, 2)) {
            value <<= 4;
            if (c >= '0' && c <= '9') {
                value |= static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                value |= static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                value |= static_cast<unsigned>(c - 'A' + 10);
            } else {
                return std::nullopt;
            }
        }
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

std::vector<std::uint8_t> Salt() {
    if (const char* value = std::getenv("PELORIN_STAGE_SALT")) {
        if (auto bytes = ParseHex(value)) return *bytes;
        Debug::LogError(
            "PELORIN_STAGE_SALT is not a hexadecimal byte string; the built-in salt is used");
    }
    return {0x51, 0xc3, 0x0e, 0x9a, 0x27, 0xf4, 0x6b, 0x88};
}

engine::RandomGenerator& Generator() {
    static engine::RandomGenerator generator(static_cast<int>(std::random_device{}()));
    return generator;
}

// Returns views into text, which has to outlive them. Empty parts are kept: "a,,b" gives three,
// and an empty text gives one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        // At the last part end is npos; the count is then larger than what remains, and substr
        // stops at the end of the text.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

SecurityStageData::SecurityStageData(std::string param_1, std::string param_2)
    : _Param_1(std::move(param_1)), _Param_2(std::move(param_2)) {
    identity_ = CreateSEKey(_Param_1, _Param_2);
    if (identity_.empty()) Debug::LogWarning("Encrypt Key is empty! using Default");
    // Asking for the keys here derives them at the first construction, so a failure is logged
    // early; the object is still constructed.
    if (DerivedKeys().key.empty()) Debug::LogError("SecurityStageData Initialized Fail!");
    Debug::Log("Zunik");
}

// param_2 goes in front of param_1, and CheckKey compares in that order. The parts must not
// contain a comma: param_1 "a,b" would come back with "a" as the second part, and the comparison
// would fail.
std::string SecurityStageData::CreateSEKey(std::string_view param_1, std::string_view param_2) {
    std::string text(param_2);
    text += ',';
    text += param_1;
    text += ',';
    text += ApplicationVersion();
    text += ',';
    text += ApplicationIdentifier();
    return text;
}

std::string SecurityStageData::Encrypt() const {
    const Keys& keys = DerivedKeys();
    auto cipher =
        engine::crypto::AesCbcEncrypt(keys.key, keys.iv, engine::crypto::AsBytes(identity_));
    if (!cipher) return {};
    return engine::crypto::Base64Encode(*cipher);
}

std::optional<std::string> SecurityStageData::Decrypt(std::string_view decryptKey) {
    auto cipher = engine::crypto::Base64Decode(decryptKey);
    if (!cipher) return std::nullopt;
    const Keys& keys = DerivedKeys();
    auto plain = engine::crypto::AesCbcDecrypt(keys.key, keys.iv, *cipher);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

int SecurityStageData::CreateSRKey() {
    return Generator().Range(4, 16);
}

bool SecurityStageData::CheckKey(std::string_view param_1, std::string_view param_2,
                                 std::string_view param_3) {
    Debug::Log("Zunik");
    if (param_3.empty()) return false;
    auto identity = Decrypt(param_3);
    if (!identity) return false;
    auto parts = Split(*identity, ',');
    return parts.size() >= 4 && parts[0] == param_2 && parts[1] == param_1 &&
           parts[2] == ApplicationVersion() && parts[3] == ApplicationIdentifier();
}

void SecurityStageData::SetApplication(std::string version, std::string identifier) {
    application().version = std::move(version);
    application().identifier = std::move(identifier);
}

const std::string& SecurityStageData::ApplicationVersion() {
    return application().version;
}

const std::string& SecurityStageData::ApplicationIdentifier() {
    return application().identifier;
}

const SecurityStageData::Keys& SecurityStageData::DerivedKeys() {
    // The static is filled on the first call, so later changes to the environment variables have
    // no effect. One derivation yields both values, key bytes first and IV bytes after them. A
    // result of the wrong size leaves both empty, which the constructor looks for.
    static const Keys keys = [] {
        constexpr std::size_t keyBytes = keySize / 8;
        constexpr std::size_t ivBytes = blockSize / 8;
        std::string phrase = PassPhrase();
        auto derived = engine::crypto::Pbkdf2HmacSha1(engine::crypto::AsBytes(phrase), Salt(),
                                                      kIterations, keyBytes + ivBytes);
        Keys k;
        if (derived.size() != keyBytes + ivBytes) return k;
        k.key.assign(derived.begin(), derived.begin() + keyBytes);
        k.iv.assign(derived.begin() + keyBytes, derived.end());
        return k;
    }();
    return keys;
}

}  // namespace ZunikLoader
