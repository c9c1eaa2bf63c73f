/*
 * Supplies the pass phrases and salts for the preference store, starting from built-in values and
 * replacing single fields from environment variables. A variable that is not set leaves its field
 * alone, and an unusable one is logged by name, without its value.
 */
#include "data/PrefsSecrets.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "data/Debug.h"

namespace {

// Two digits make one byte, high digit first: "1f" gives 1 * 16 + 15 = 31. Empty text, an odd
// number of digits or a foreign character refuses the whole text, so no partial salt comes back.
std::optional<std::vector<std::uint8_t>> ParseHex(std::string_view text) {
    if (text.empty() || text.size() % 2 != 0) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int high = nibble(text[i]);
        int low = nibble(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

void OverridePhrase(const char* variable, std::string& phrase) {
    const char* value = std::getenv(variable);
    if (value == nullptr) return;
    if (*value == '\0') {
        Debug::LogError(std::string(variable) + " is empty; the built-in value is used");
        return;
    }
    phrase = value;
}

void OverrideSalt(const char* variable, std::vector<std::uint8_t>& salt) {
    const char* value = std::getenv(variable);
    if (value == nullptr) return;
    auto bytes = ParseHex(value);
    if (!bytes) {
        Debug::LogError(std::string(variable) +
                        " is not a hexadecimal byte string; the built-in value is used");
        return;
    }
    salt = std::move(*bytes);
}

}  // namespace

// Keys and stored key names are derived from these values, so changing one makes data saved under
// the old value unreadable.
PrefsSecrets PrefsSecrets::BuiltIn() {
    return PrefsSecrets{
        .keyNamePassPhrase = "Pelorin/prefs:key-names#2024v1",
        .mainPassPhrase = "Pelorin/prefs:stored-values#2024v1main",
        .lowPassPhrase = "Pelorin/prefs:stage-text#2024v1-lowcipher",
        .salt = {0x3a, 0x91, 0x5c, 0x07, 0xe4, 0x2b, 0xd8, 0x66},
        .lowSalt = {0x7f, 0x14, 0xa9, 0x50, 0x0c, 0xbe, 0x23, 0x98},
    };
}

// Each field is overridden on its own, so a mix of built-in and environment values is possible;
// the same mix must be present at each start to read earlier data.
PrefsSecrets PrefsSecrets::FromEnvironment() {
    PrefsSecrets secrets = BuiltIn();
    OverridePhrase("PELORIN_PREFS_KEYNAME_PASSPHRASE", secrets.keyNamePassPhrase);
    OverridePhrase("PELORIN_PREFS_PASSPHRASE", secrets.mainPassPhrase);
    OverridePhrase("PELORIN_PREFS_LOW_PASSPHRASE", secrets.lowPassPhrase);
    OverrideSalt("PELORIN_PREFS_SALT", secrets.salt);
    OverrideSalt("PELORIN_PREFS_LOW_SALT", secrets.lowSalt);
    return secrets;
}
