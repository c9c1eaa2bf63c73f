#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZunikLoader {

// The identity text of a protected stage file: random key, stage number, application
// version and identifier joined by commas, enciphered with AES-256-CBC and written as
// Base64. Key and initialisation vector come from PBKDF2-HMAC-SHA1 over a pass phrase and
// a salt, which are settings with built-in defaults (PELORIN_STAGE_PASSPHRASE, and
// PELORIN_STAGE_SALT in hexadecimal, replace them); writer and reader must agree on them.
class SecurityStageData {
public:
    static constexpr int keySize = 256;
    static constexpr int blockSize = 128;

    SecurityStageData(std::string param_1, std::string param_2);

    static std::string CreateSEKey(std::string_view param_1, std::string_view param_2);
    // The Base64 cipher text of this object's identity text.
    std::string Encrypt() const;
    // The deciphered text, or none when the text is not Base64 or does not decipher.
    static std::optional<std::string> Decrypt(std::string_view decryptKey);
    // A random key from 4 to 15.
    static int CreateSRKey();
    // Whether param_3 deciphers to the identity text of stage param_1 with random key
    // param_2 under the running application's version and identifier.
    static bool CheckKey(std::string_view param_1, std::string_view param_2,
                         std::string_view param_3);

    // The running application's version and identifier, bound into every identity text.
    static void SetApplication(std::string version, std::string identifier);
    static const std::string& ApplicationVersion();
    static const std::string& ApplicationIdentifier();

    std::string _Param_1;  // stage number
    std::string _Param_2;  // random key

private:
    struct Keys {
        std::vector<std::uint8_t> key;
        std::vector<std::uint8_t> iv;
    };
    // Derived once per process; empty when the derivation failed.
    static const Keys& DerivedKeys();

    std::string identity_;
};

}  // namespace ZunikLoader
