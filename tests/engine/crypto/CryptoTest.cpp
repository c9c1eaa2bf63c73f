/*
 * Holds the crypto functions to published test vectors and to their rules for refusing bad input.
 * Expected values are written as hex and turned into Bytes by FromHex, so each comparison is on
 * raw bytes. The AES tests share one IV and plaintext with three keys, first against the known
 * ciphertext, then as round trips, then with damaged input. Failed encryption, decryption and
 * Base64 decoding show up as an empty optional, while key derivation with unusable arguments gives
 * empty Bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/Crypto.h"

namespace engine::crypto {
namespace {

// Reads two digits at a time, so "0c60" becomes 0x0c, 0x60. A lone digit at the end is ignored,
// and std::stoi throws when a pair does not start with a hex digit.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(
            static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

Bytes Repeat(std::uint8_t byte, std::size_t n) {
    return Bytes(n, byte);
}

// Copies the characters into Bytes of its own, so the result does not depend on how long the text
// lives.
Bytes FromText(std::string_view text) {
    const auto bytes = AsBytes(text);
    return {bytes.begin(), bytes.end()};
}

TEST(CryptoTest, HmacSha256MatchesRfc4231) {
    struct Case {
        Bytes key;
        Bytes data;
        const char* mac;
    };
    Bytes key25;
    // Builds the key 0x01, 0x02 up to 0x19, which is 25 bytes.
    for (std::uint8_t b = 1; b <= 25; ++b) key25.push_back(b);
    // The keys fall on both sides of SHA-256's 64-byte block. HMAC hashes a longer key first,
    // which the 131-byte ones exercise, and the last case has neither key nor data.
    const Case cases[] = {
        {Repeat(0x0b, 20), FromText("Hi There"),
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {FromText("Jefe"), FromText("what do ya want for nothing?"),
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {Repeat(0xaa, 20), Repeat(0xdd, 50),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {key25, Repeat(0xcd, 50),
         "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {Repeat(0xaa, 131), FromText("Test Using Larger Than Block-Size Key - Hash Key First"),
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {Repeat(0xaa, 131),
         FromText("This is a test using a larger than block-size key and a larger than "
                  "block-size data. The key needs to be hashed before being used by the HMAC "
                  "algorithm."),
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
        {{}, {}, "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HmacSha256(c.key, c.data), FromHex(c.mac)) << c.mac;
    }
}

TEST(CryptoTest, Pbkdf2HmacSha1MatchesRfc6070) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view password;
        std::string_view salt;
        int iterations;
        std::size_t length;
        const char* key;
    };
    // SHA-1 gives 20 bytes, so the 25-byte case needs a second derived block and the 16-byte case
    // cuts the first one short. The sv suffix keeps the embedded zero: without it "pass\0word"
    // would convert from a C string and end after "pass".
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {"pass\0word"sv, "sa\0lt"sv, 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pbkdf2HmacSha1(AsBytes(c.password), AsBytes(c.salt), c.iterations, c.length),
                  FromHex(c.key))
            << c.key;
    }
    // Zero iterations or a zero length gives an empty result instead of a key.
    EXPECT_TRUE(Pbkdf2HmacSha1(AsBytes("password"), AsBytes("salt"), 0, 20).empty());
    EXPECT_TRUE(Pbkdf2HmacSha1(AsBytes("password"), AsBytes("salt"), 1, 0).empty());
}

TEST(CryptoTest, DigestsMatchPublishedValues) {
    struct Case {
        const char* text;
        const char* md5;
    };
    // MD5 works on 64-byte blocks and appends at least 9 bytes. The 62-character text therefore
    // spills into a second block through its padding alone, and the 80-character one through its
    // data.
    const Case rfc1321[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : rfc1321) {
        EXPECT_EQ(Md5Hex(c.text), c.md5) << '"' << c.text << '"';
        EXPECT_EQ(Md5(AsBytes(c.text)), FromHex(c.md5));
    }
    EXPECT_EQ(Sha256(AsBytes("abc")),
              FromHex("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    EXPECT_EQ(Sha256({}),
              FromHex("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
}

// NIST SP 800-38A F.2.1, F.2.3 and F.2.5: four blocks without padding.
class AesCbcTest : public ::testing::Test {
protected:
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plaintext = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    struct Vector {
        const char* key;
        const char* ciphertext;
    };
    // One entry per AES key size: 16, 24 and 32 bytes. Each ciphertext is 64 bytes, as long as the
    // plaintext, since the vectors carry no padding.
    const Vector vectors[3] = {
        {"2b7e151628aed2a6abf7158809cf4f3c",
         "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
         "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
        {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
         "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
         "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
         "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
    };
};

TEST_F(AesCbcTest, MatchesNistVectorsWithAPaddingBlockAppended) {
    for (const Vector& v : vectors) {
        SCOPED_TRACE(v.key);
        const Bytes key = FromHex(v.key);
        const std::optional<Bytes> encrypted = AesCbcEncrypt(key, iv, plaintext);
        ASSERT_TRUE(encrypted);
        // A whole-block plaintext gains one full block of padding.
        ASSERT_EQ(encrypted->size(), plaintext.size() + 16);
        // Only the first 64 of the 80 bytes can be compared, because the vectors have no
        // counterpart for the padding block.
        EXPECT_EQ(Bytes(encrypted->begin(), encrypted->begin() + 64), FromHex(v.ciphertext));
        EXPECT_EQ(AesCbcDecrypt(key, iv, *encrypted), plaintext);
    }
}

TEST_F(AesCbcTest, RoundTripsEveryLengthAroundTheBlockSize) {
    for (const Vector& v : vectors) {
        const Bytes key = FromHex(v.key);
        // 0 to 33 takes in the lengths just below, at and just above one and two blocks, as well
        // as the empty message.
        for (std::size_t n = 0; n <= 33; ++n) {
            const Bytes message(plaintext.begin(), plaintext.begin() + static_cast<long>(n));
            const std::optional<Bytes> encrypted = AesCbcEncrypt(key, iv, message);
            ASSERT_TRUE(encrypted);
            // Padding always adds at least one byte, so 15 bytes encrypt to 16, 16 to 32 and 33 to
            // 48.
            EXPECT_EQ(encrypted->size(), (n / 16 + 1) * 16);
            EXPECT_EQ(AesCbcDecrypt(key, iv, *encrypted), message) << n;
        }
    }
}

TEST_F(AesCbcTest, RefusesBadSizesAndBadPadding) {
    const Bytes key = FromHex(vectors[0].key);
    // None of these is a valid AES key length. The IV is correct and the 32-byte ciphertext is a
    // whole number of blocks, so neither of their sizes is a reason to refuse.
    for (std::size_t size : {0u, 15u, 17u, 33u}) {
        EXPECT_FALSE(AesCbcEncrypt(Bytes(size, 1), iv, plaintext)) << size;
        EXPECT_FALSE(AesCbcDecrypt(Bytes(size, 1), iv, Bytes(32, 0))) << size;
    }
    EXPECT_FALSE(AesCbcEncrypt(key, Bytes(15, 0), plaintext));
    EXPECT_FALSE(AesCbcDecrypt(key, Bytes(17, 0), Bytes(32, 0)));

    const Bytes encrypted = *AesCbcEncrypt(key, iv, plaintext);
    // Even an empty message encrypts to one block, so an empty ciphertext cannot be valid. The
    // next line cuts 80 bytes to 79, which is no longer a whole number of blocks.
    EXPECT_FALSE(AesCbcDecrypt(key, iv, {}));
    EXPECT_FALSE(AesCbcDecrypt(key, iv, Bytes(encrypted.begin(), encrypted.end() - 1)));
    // The NIST ciphertext alone ends in plaintext, not padding.
    EXPECT_FALSE(AesCbcDecrypt(key, iv, FromHex(vectors[0].ciphertext)));
    // Flipping a byte of the second-last block flips the same byte of the padding.
    for (std::size_t offset : {0u, 7u, 15u}) {
        Bytes tampered = encrypted;
        // In CBC a decrypted block is XORed with the ciphertext block before it. Of the 80 bytes,
        // 48 to 63 are that block for the padding, so offsets 0, 7 and 15 damage its first, a
        // middle and its last byte. Refusing all three takes more than a look at the last byte.
        tampered[tampered.size() - 32 + offset] ^= 0x80;
        EXPECT_FALSE(AesCbcDecrypt(key, iv, tampered)) << offset;
    }
}

TEST(CryptoTest, Base64MatchesRfc4648) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    // The lengths run through all three remainders modulo 3, which lead to two, one or no padding
    // signs.
    const Case cases[] = {{"", ""},
                          {"f", "Zg=="},
                          {"fo", "Zm8="},
                          {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="},
                          {"fooba", "Zm9vYmE="},
                          {"foobar", "Zm9vYmFy"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Base64Encode(AsBytes(c.text)), c.encoded);
        EXPECT_EQ(Base64Decode(c.encoded), FromText(c.text)) << c.encoded;
    }
    Bytes everyByte;
    for (int b = 0; b < 256; ++b) everyByte.push_back(static_cast<std::uint8_t>(b));
    EXPECT_EQ(Base64Decode(Base64Encode(everyByte)), everyByte);
    // Spaces and line breaks are skipped wherever they stand, so wrapped text decodes like
    // unbroken text.
    EXPECT_EQ(Base64Decode(" Zm9v\r\nYmFy\n"), FromText("foobar"));
}

TEST(CryptoTest, Base64RefusesMalformedText) {
    // In turn these lack padding, have too much or misplaced padding, carry data after the
    // padding, or use characters outside the standard alphabet, which includes the URL variant's
    // "-" and "_".
    const char* bad[] = {"Zg",       "Zg=",      "Z===", "=Zg=", "Zg=a",
                         "Zm9v=Zm9", "Zg==Zg==", "Zm$v", "Zm9-", "Zm9_"};
    for (const char* text : bad) {
        EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
    }
}

TEST(CryptoTest, ConstantTimeEqualComparesContentAndSize) {
    const Bytes a = FromHex("00112233445566778899");
    Bytes lastDiffers = a;
    // Changes only the final byte, so the comparison has to reach the end to see the difference.
    lastDiffers.back() ^= 1;
    EXPECT_TRUE(ConstantTimeEqual(a, a));
    EXPECT_TRUE(ConstantTimeEqual({}, {}));
    EXPECT_FALSE(ConstantTimeEqual(a, lastDiffers));
    EXPECT_FALSE(ConstantTimeEqual(a, Bytes(a.begin(), a.end() - 1)));
}

TEST(CryptoTest, RandomBytesHaveTheAskedSizeAndVary) {
    EXPECT_TRUE(RandomBytes(0).empty());
    const Bytes first = RandomBytes(32);
    ASSERT_EQ(first.size(), 32u);
    // Two independent 32-byte results would match with a chance of 1 in 2^256, so equality here
    // means the output does not vary.
    EXPECT_NE(RandomBytes(32), first);
}

}  // namespace
}  // namespace engine::crypto
