#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/PrefsSecrets.h"

// The enciphered key-value store every saved value goes through. A stored key is the MD5
// digest of the key name and a salt; a stored value is the value text followed by its own
// digest, enciphered with AES-256-CBC and written as Base64. A value that is missing, does
// not decipher or fails its digest reads as the caller's default and stays stored as it was.
class SecurityPlayerPrefs {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr int keySize = 256;
    static constexpr int blockSize = 128;
    static constexpr std::size_t _hashLen = 32;
    static constexpr int LowkeySize = 128;
    static constexpr int LowblockSize = 128;

    // Replaces the pass phrases and salts; the keys are derived again on the next use.
    // Without a call the first use takes PrefsSecrets::FromEnvironment().
    static void Configure(PrefsSecrets secrets);

    static void SetInt(std::string_view key, int value);
    static void SetLong(std::string_view key, std::int64_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetBool(std::string_view key, bool value);
    static void SetString(std::string_view key, std::string_view value);

    static int GetInt(std::string_view key, int defaultValue);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static bool GetBool(std::string_view key, bool defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);

    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // The setters only change memory; this writes the store to disk.
    static void Save();

    static void SetSecurityValue(std::string_view key, std::string_view value);
    // The stored text, or the empty text when it is missing or unreadable.
    static std::string GetSecurityValue(std::string_view key);

    // Text ciphers: Base64 of the enciphered UTF-8 bytes, with the main key set or, when
    // _isLow is true, the "Low" key set. Decrypt logs its failure and returns the empty text.
    static std::string Encrypt(std::string_view input, bool _isLow);
    static std::string Decrypt(std::string_view input, bool _isLow);

    // 32 lower-case hexadecimal digits of the MD5 of the text.
    static std::string MakeHash(std::string_view original);

    // Byte ciphers: AES-256-CBC with the main set, AES-128-CBC with the "Low" set, PKCS#7.
    static Bytes Encrypt(std::span<const std::uint8_t> input);
    static std::optional<Bytes> Decrypt(std::span<const std::uint8_t> input);
    static Bytes LowEncrypt(std::span<const std::uint8_t> input);
    static std::optional<Bytes> LowDecrypt(std::span<const std::uint8_t> input);

    // The store key of a key name: MakeHash(key + salt for key names).
    static std::string StoredKey(std::string_view key);
};
