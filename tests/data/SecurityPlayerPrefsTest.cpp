/*
 * Checks the encrypted layer over PlayerPrefs from both sides: what it stores under which hashed
 * key, and what it gives back for values that are good, missing, altered or written with other
 * secrets. A value is stored as its text followed by the MD5 digest of that text, encrypted and
 * written in base64, so a read has to pass decryption and then the digest check before the text is
 * parsed. A read that fails at any of these steps returns the caller's default. Tests reach below
 * the layer by calling PlayerPrefs directly with the golden keys.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "StoreTestSupport.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/io/PlayerPrefs.h"

namespace {

using engine::LogLevel;
using engine::PlayerPrefs;
using store_test::LoggedLines;

// Golden values computed outside the program with the openssl command line from the built-in
// secrets: `openssl kdf -keylen N -kdfopt digest:SHA1 -kdfopt pass:P -kdfopt hexsalt:S
// -kdfopt iter:1000 PBKDF2`, md5sum and `openssl enc -aes-256-cbc -K .. -iv .. -base64`.
constexpr const char* kMyGoldKey = "009ce3f7e9c49810f26290b3279b612c";  // md5("MyGold" + salt)
// The 3 characters of "100" and 32 of digest make 35 bytes, which padding brings to 48, or three
// AES blocks, and base64 to 64 characters.
constexpr const char* kMyGold100 =
    "KfIh6b+R9X5PT+f1bVQAnBjROzPD2P8wQIovf75FSl+eBB3pBb2n+klBmLB2VT8v";  // "100" + md5("100")
constexpr const char* kSsd1Key = "449fb86972fac2464f9e1a88101c559b";     // md5("SSD_1" + salt)
constexpr const char* kSsd1Korean =
    "EMxkyZImbfLOiapTP4ePLgxHl9dNveblbYPahop/umCmru2GIYfej0Ry7mSGr6XE";  // "스테이지" + digest

// Adds nothing to StoreTest; it gives these tests their own suite name while keeping the set-up
// and tear-down of the base.
class SecurityPlayerPrefsTest : public store_test::StoreTest {};

TEST_F(SecurityPlayerPrefsTest, KeysAndValuesMatchAnIndependentDerivation) {
    EXPECT_EQ(SecurityPlayerPrefs::StoredKey("MyGold"), kMyGoldKey);
    EXPECT_EQ(SecurityPlayerPrefs::MakeHash("100"), "f899139df5e1059396431415e770c6dd");

    SecurityPlayerPrefs::SetInt("MyGold", 100);
    EXPECT_EQ(PlayerPrefs::GetString(kMyGoldKey), kMyGold100);
    SecurityPlayerPrefs::SetString("SSD_1", "스테이지");
    EXPECT_EQ(PlayerPrefs::GetString(kSsd1Key), kSsd1Korean);

    // Encrypt alone adds no digest: each result here is 24 base64 characters, a single 16-byte
    // block, which has no room for 32 digest characters. SetInt and SetString add the digest
    // before they encrypt.
    EXPECT_EQ(SecurityPlayerPrefs::Encrypt("3 0 2 1 ", false), "ozbSUaQyREN6Dv8RquFGvQ==");
    EXPECT_EQ(SecurityPlayerPrefs::Encrypt("Data/Stage/12", true), "LEvZKteF7Gkzf8CEEiwQeg==");
}

TEST_F(SecurityPlayerPrefsTest, ReadsValuesWrittenByTheIndependentPath) {
    // Writes the golden texts straight into PlayerPrefs, so the reading side is tested without the
    // writing side. A mistake made the same way in both would pass a plain round trip but not
    // this.
    PlayerPrefs::SetString(kMyGoldKey, kMyGold100);
    PlayerPrefs::SetString(kSsd1Key, kSsd1Korean);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", -1), 100);
    EXPECT_EQ(SecurityPlayerPrefs::GetString("SSD_1", ""), "스테이지");
    EXPECT_EQ(SecurityPlayerPrefs::Decrypt("ozbSUaQyREN6Dv8RquFGvQ==", false), "3 0 2 1 ");
    EXPECT_EQ(SecurityPlayerPrefs::Decrypt("LEvZKteF7Gkzf8CEEiwQeg==", true), "Data/Stage/12");
}

TEST_F(SecurityPlayerPrefsTest, EveryTypeReadsBackWhatWasWritten) {
    for (int value : {std::numeric_limits<int>::min(), -5, 0, 7, std::numeric_limits<int>::max()}) {
        // In each loop the default differs from every value written (1 here, 9.0f for floats,
        // !value for bools), so a read that falls back to the default cannot pass by chance.
        SecurityPlayerPrefs::SetInt("i", value);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("i", 1), value);
    }
    for (std::int64_t value : {std::numeric_limits<std::int64_t>::min(), std::int64_t{1} << 40,
                               std::numeric_limits<std::int64_t>::max()}) {
        SecurityPlayerPrefs::SetLong("l", value);
        EXPECT_EQ(SecurityPlayerPrefs::GetLong("l", 1), value);
    }
    for (float value : {0.1f, -2.5e-7f, 3.4e38f, 0.0f, 1234.5f}) {
        SecurityPlayerPrefs::SetFloat("f", value);
        EXPECT_EQ(SecurityPlayerPrefs::GetFloat("f", 9.0f), value);
    }
    for (bool value : {true, false}) {
        SecurityPlayerPrefs::SetBool("b", value);
        EXPECT_EQ(SecurityPlayerPrefs::GetBool("b", !value), value);
    }
    for (const char* value : {"plain", "a|b|c", "줄\n바꿈", "{\"BestScore\": 0}"}) {
        SecurityPlayerPrefs::SetString("s", value);
        EXPECT_EQ(SecurityPlayerPrefs::GetString("s", "default"), value);
    }
}

TEST_F(SecurityPlayerPrefsTest, StoredTextsAreSharedBetweenReaders) {
    // Values are kept as plain text under the digest, with no mark of their type, so a getter of
    // another type can read them if the text parses. Changing how one setter writes its text
    // changes what the other getters see.
    SecurityPlayerPrefs::SetBool("flag", true);
    EXPECT_EQ(SecurityPlayerPrefs::GetString("flag", ""), "True");
    SecurityPlayerPrefs::SetBool("flag", false);
    EXPECT_EQ(SecurityPlayerPrefs::GetString("flag", ""), "False");

    SecurityPlayerPrefs::SetInt("n", -5);
    EXPECT_EQ(SecurityPlayerPrefs::GetLong("n", 0), -5);
    EXPECT_EQ(SecurityPlayerPrefs::GetFloat("n", 0), -5.0f);
    EXPECT_EQ(SecurityPlayerPrefs::GetString("n", ""), "-5");

    SecurityPlayerPrefs::SetString("t", " tRuE ");
    EXPECT_TRUE(SecurityPlayerPrefs::GetBool("t", false));
    SecurityPlayerPrefs::SetString("t", " 12 ");
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("t", 0), 12);
}

TEST_F(SecurityPlayerPrefsTest, UnreadableTextsGiveTheDefault) {
    // One stored text with the result expected from each getter. Each getter judges the text for
    // itself: "4294967296" is too large for int and gives 7, but fits a long and a float. Only
    // "False" expects a bool other than the default.
    struct Case {
        const char* stored;
        int asInt;
        std::int64_t asLong;
        float asFloat;
        bool asBool;
    };
    // Defaults: int 7, long 8, float 9.5, bool true.
    const Case cases[] = {
        {"12abc", 7, 8, 9.5f, true},
        {"1.5", 7, 8, 1.5f, true},
        {"4294967296", 7, 4294967296, 4294967296.0f, true},
        {"99999999999999999999", 7, 8, 1e20f, true},
        {"0x10", 7, 8, 9.5f, true},
        {"inf", 7, 8, 9.5f, true},
        {"+-3", 7, 8, 9.5f, true},
        {"False", 7, 8, 9.5f, false},
        {"yes", 7, 8, 9.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SecurityPlayerPrefs::SetString("k", c.stored);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("k", 7), c.asInt);
        EXPECT_EQ(SecurityPlayerPrefs::GetLong("k", 8), c.asLong);
        EXPECT_EQ(SecurityPlayerPrefs::GetFloat("k", 9.5f), c.asFloat);
        EXPECT_EQ(SecurityPlayerPrefs::GetBool("k", true), c.asBool);
    }
}

TEST_F(SecurityPlayerPrefsTest, MissingAndEmptyValuesGiveTheDefaultWithoutALog) {
    LoggedLines log;
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("never written", 42), 42);
    EXPECT_EQ(SecurityPlayerPrefs::GetString("never written", "d"), "d");
    // A stored empty string reads the same as a key never written, so a caller cannot tell the two
    // apart.
    SecurityPlayerPrefs::SetString("empty", "");
    EXPECT_EQ(SecurityPlayerPrefs::GetString("empty", "fallback"), "fallback");
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("empty", 3), 3);
    EXPECT_TRUE(log.All().empty());
}

TEST_F(SecurityPlayerPrefsTest, ASecondWriteReplacesTheFirst) {
    SecurityPlayerPrefs::SetInt("MyGold", 1);
    SecurityPlayerPrefs::SetInt("MyGold", 2);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 2);
    SecurityPlayerPrefs::DeleteKey("MyGold");
    // Asks PlayerPrefs for the hashed name, since that is the name the entry is stored under and
    // DeleteKey has to remove.
    EXPECT_FALSE(PlayerPrefs::HasKey(kMyGoldKey));
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", -1), -1);
}

TEST_F(SecurityPlayerPrefsTest, EveryAlteredCharacterReadsAsTheDefaultAndStaysStored) {
    static constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::string original = kMyGold100;
    // Altering a byte in CBC mode garbles its own block and flips the same bits in the next one.
    // The 35 bytes of text leave padding in the third block only, so a change in the first block
    // leaves the padding whole and is caught by the digest, while a change in the third normally
    // spoils the padding.
    int decryptErrors = 0;
    int digestFailures = 0;
    for (std::size_t i = 0; i < original.size(); ++i) {
        // '=' is not in kAlphabet, so find would return npos and the index worked out from it
        // would mean nothing.
        if (original[i] == '=') continue;
        // Flip the top bit of the six the character carries, so the decoded bytes change.
        std::string altered = original;
        // Moving 32 places round the 64 letters flips the top bit: 'K' at 10 becomes 'q' at 42,
        // and 'q' would go back to 'K'.
        altered[i] = kAlphabet[(kAlphabet.find(original[i]) + 32) % 64];
        PlayerPrefs::SetString(kMyGoldKey, altered);

        LoggedLines log;
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", -1), -1) << "position " << i;
        // No logged error means that decryption went through and the digest turned the value away,
        // which happens silently.
        auto errors = log.At(LogLevel::Error);
        for (const auto& e : errors) EXPECT_EQ(e.rfind("Decrypt Error: ", 0), 0u) << e;
        (errors.empty() ? digestFailures : decryptErrors)++;
        // A failed read must not delete or overwrite the entry.
        EXPECT_EQ(PlayerPrefs::GetString(kMyGoldKey), altered);
    }
    // Both checks were reached: the padding check and the digest behind it.
    EXPECT_GT(decryptErrors, 0);
    EXPECT_GT(digestFailures, 0);
}

TEST_F(SecurityPlayerPrefsTest, TextsThatAreNotCipherTextsDecryptToEmptyWithAnError) {
    // The four-character text decodes to 3 bytes, less than a block. The long one decodes to
    // exactly 16 bytes, so it gets as far as the padding check.
    for (const char* input : {"not base64!", "QUJD", "", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        SCOPED_TRACE(input);
        LoggedLines log;
        EXPECT_EQ(SecurityPlayerPrefs::Decrypt(input, false), "");
        auto errors = log.At(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("Decrypt Error: ", 0), 0u);
    }
    // Through GetString the same failure becomes the caller's default, not the empty string
    // Decrypt returns.
    PlayerPrefs::SetString(kMyGoldKey, "QUJD");
    EXPECT_EQ(SecurityPlayerPrefs::GetString("MyGold", "d"), "d");
}

TEST_F(SecurityPlayerPrefsTest, OtherSecretsMakeOtherKeysAndCannotReadTheValues) {
    SecurityPlayerPrefs::SetInt("MyGold", 100);
    PrefsSecrets other = PrefsSecrets::BuiltIn();
    other.mainPassPhrase = "another main pass phrase of this build";
    SecurityPlayerPrefs::Configure(other);
    // The key name depends on the salt and not on the main pass phrase, so the entry is still
    // found but its value no longer decrypts.
    EXPECT_EQ(SecurityPlayerPrefs::StoredKey("MyGold"), kMyGoldKey);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", -1), -1);

    other.salt = {1, 2, 3, 4, 5, 6, 7, 8};
    SecurityPlayerPrefs::Configure(other);
    EXPECT_NE(SecurityPlayerPrefs::StoredKey("MyGold"), kMyGoldKey);

    // Configure changes the secrets for all later calls, so the built-in ones are put back. The
    // value reads as 100 again because the failed reads left it stored.
    SecurityPlayerPrefs::Configure(PrefsSecrets::BuiltIn());
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", -1), 100);
}

TEST_F(SecurityPlayerPrefsTest, EnvironmentOverridesTheBuiltInSecrets) {
    ::setenv("PELORIN_PREFS_PASSPHRASE", "from the environment", 1);
    ::setenv("PELORIN_PREFS_LOW_SALT", "00FF10ab", 1);
    ::setenv("PELORIN_PREFS_SALT", "not hex", 1);
    // Must exist before FromEnvironment runs, or the error for the malformed salt would not be
    // collected. The variables are unset ahead of the checks, so a failing ASSERT cannot leave
    // them set for other tests.
    LoggedLines log;
    PrefsSecrets secrets = PrefsSecrets::FromEnvironment();
    ::unsetenv("PELORIN_PREFS_PASSPHRASE");
    ::unsetenv("PELORIN_PREFS_LOW_SALT");
    ::unsetenv("PELORIN_PREFS_SALT");

    PrefsSecrets builtIn = PrefsSecrets::BuiltIn();
    EXPECT_EQ(secrets.mainPassPhrase, "from the environment");
    EXPECT_EQ(secrets.lowSalt, (std::vector<std::uint8_t>{0x00, 0xff, 0x10, 0xab}));
    // A salt that is not hex keeps the built-in one and logs one error naming the variable; the
    // other overrides still apply.
    EXPECT_EQ(secrets.salt, builtIn.salt);
    EXPECT_EQ(secrets.keyNamePassPhrase, builtIn.keyNamePassPhrase);
    ASSERT_EQ(log.At(LogLevel::Error).size(), 1u);
    EXPECT_NE(log.At(LogLevel::Error)[0].find("PELORIN_PREFS_SALT"), std::string::npos);
    EXPECT_EQ(PrefsSecrets::FromEnvironment(), builtIn);
}

TEST_F(SecurityPlayerPrefsTest, SaveWritesTheStoreToDisk) {
    auto file = test_support::MakeTempFolder() / "prefs.sqlite";
    ASSERT_TRUE(PlayerPrefs::Open(file));
    SecurityPlayerPrefs::SetInt("MyGold", 100);
    SecurityPlayerPrefs::Save();
    // Opens the same file a second time, so the read that follows depends on what Save put there.
    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", -1), 100);
    SecurityPlayerPrefs::DeleteAll();
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", -1), -1);
}

}  // namespace
