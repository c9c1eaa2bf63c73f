#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Pass phrases and salts behind the enciphered preference store. They only keep the saved
// values away from casual editing: anyone with the program can recover them. Every read and
// write of one installation's data must use the same values.
struct PrefsSecrets {
    std::string keyNamePassPhrase;   // derives the salt of the stored key names
    std::string mainPassPhrase;      // derives the main key set (stored values, stage scrambling)
    std::string lowPassPhrase;       // derives the "Low" key set (whole stage texts)
    std::vector<std::uint8_t> salt;  // with the key-name and main pass phrases
    std::vector<std::uint8_t> lowSalt;  // with the "Low" pass phrase

    // The values the game ships with.
    static PrefsSecrets BuiltIn();

    // The built-in values with any of PELORIN_PREFS_KEYNAME_PASSPHRASE,
    // PELORIN_PREFS_PASSPHRASE, PELORIN_PREFS_LOW_PASSPHRASE, PELORIN_PREFS_SALT and
    // PELORIN_PREFS_LOW_SALT (salts in hexadecimal) put in their place. A variable that is
    // empty or not valid hexadecimal is logged and ignored.
    static PrefsSecrets FromEnvironment();

    bool operator==(const PrefsSecrets&) const = default;
};
