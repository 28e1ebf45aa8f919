// AES-CBC: published known answers, round trips through the padding, and damaged input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Storage/Aes.h"

using namespace Engine::Storage;

namespace {
// Hex vectors go through Aes without padding and must match in both directions. An instance with
// the default padding is then round-tripped at each length from 0 to 48 and given damaged
// ciphertext, and keys and IVs of other lengths must be refused. Hex turns the literals into
// Bytes, two digits at a time. The unpadded mode doubles as a tool, since the padding tests use it
// to look at a raw last block or to forge one. Failures are expected as error values that carry a
// message, not as exceptions.
Bytes Hex(std::string_view hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// The padded and unpadded instances share this key and IV; otherwise one could not undo what the
// other wrote.
const Bytes Key128 = Hex("2b7e151628aed2a6abf7158809cf4f3c");
const Bytes Iv = Hex("000102030405060708090a0b0c0d0e0f");
}  // namespace

struct KnownAnswer {
    const char* name;
    const char* key;
    const char* iv;
    const char* plain;
    const char* cipher;
};

TEST(Aes, KnownAnswers) {
    const char* zeroIv = "00000000000000000000000000000000";
    const char* iv = "000102030405060708090a0b0c0d0e0f";
    // Four blocks, so a mistake in chaining shows from the second block on.
    const char* plain =
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
    // A single block under a zero IV is the bare cipher of the block examples.
    const KnownAnswer cases[] = {
        {"block AES-128", "000102030405060708090a0b0c0d0e0f", zeroIv, "00112233445566778899aabbccddeeff",
         "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {"block AES-192", "000102030405060708090a0b0c0d0e0f1011121314151617", zeroIv,
         "00112233445566778899aabbccddeeff", "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {"block AES-256", "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", zeroIv,
         "00112233445566778899aabbccddeeff", "8ea2b7ca516745bfeafc49904b496089"},
        {"CBC-AES128", "2b7e151628aed2a6abf7158809cf4f3c", iv, plain,
         "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
         "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
        {"CBC-AES192", "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b", iv, plain,
         "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
         "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
        {"CBC-AES256", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4", iv, plain,
         "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
         "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
    };
    for (const auto& c : cases) {
        // With padding on, a whole extra block would follow these block-aligned texts and the
        // comparison would fail.
        const Aes aes(Hex(c.key), Hex(c.iv), Aes::Padding::None);
        ASSERT_TRUE(aes.Valid()) << c.name;
        const auto encrypted = aes.Encrypt(Hex(c.plain));
        ASSERT_TRUE(encrypted) << c.name << ": " << encrypted.Error();
        EXPECT_EQ(encrypted.Value(), Hex(c.cipher)) << c.name;
        // Decrypts the listed ciphertext, not the one just made, so decryption is checked by
        // itself.
        const auto decrypted = aes.Decrypt(Hex(c.cipher));
        ASSERT_TRUE(decrypted) << c.name;
        EXPECT_EQ(decrypted.Value(), Hex(c.plain)) << c.name;
    }
}

TEST(Aes, PaddingRoundTripsEveryLength) {
    const Aes aes(Key128, Iv);
    // Covers both sides of each block boundary: n = 15 gives 16 bytes, n = 16 already gives 32.
    for (size_t n = 0; n <= 48; ++n) {
        Bytes plain(n);
        for (size_t i = 0; i < n; ++i) plain[i] = static_cast<uint8_t>(i * 7);
        const auto cipher = aes.Encrypt(plain);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(cipher.Value().size(), (n / 16 + 1) * 16) << "always one to sixteen bytes of padding";
        const auto back = aes.Decrypt(cipher.Value());
        ASSERT_TRUE(back) << n;
        EXPECT_EQ(back.Value(), plain);
    }
    // The padding of an empty text is one whole block of sixteens.
    const Aes raw(Key128, Iv, Aes::Padding::None);
    // The unpadded instance leaves the pad bytes in the result, where the padded one would strip
    // them.
    EXPECT_EQ(raw.Decrypt(aes.Encrypt({}).Value()).Value(), Bytes(16, 16));
}

TEST(Aes, DamagedInputIsAnError) {
    const Aes aes(Key128, Iv);
    const Aes raw(Key128, Iv, Aes::Padding::None);
    const std::string text = "{\"playTime\":\"00:12:40\",\"data\":{}}";
    const Bytes cipher = aes.Encrypt(Bytes(text.begin(), text.end())).Value();
    // 33 characters and 15 bytes of padding make three blocks. The truncated case relies on this:
    // without the last block the text ends in '}', and its value 125 is no pad length.
    ASSERT_EQ(cipher.size(), 48u);

    // Makes a ciphertext whose last plain block is lastBlock, which must be 16 bytes long.
    // Appended as ciphertext, it only holds the place, so that the decryption gives 48 bytes; the
    // garbage it decrypts to is then overwritten.
    const auto badPadding = [&](Bytes lastBlock) {
        Bytes block(cipher.begin(), cipher.end() - 16);
        block.insert(block.end(), lastBlock.begin(), lastBlock.end());
        Bytes plain = raw.Decrypt(block).Value();
        // Re-encrypt the chosen plain text so only the padding is wrong.
        std::copy(lastBlock.begin(), lastBlock.end(), plain.end() - 16);
        return raw.Encrypt(plain).Value();
    };
    Bytes zeroPad(16, 'x');
    zeroPad[15] = 0;
    // All bytes agree with the claimed length, so only a range check can refuse this block.
    Bytes tooLong(16, 17);
    // The first and last of the three claimed bytes agree, so a check has to look at the one
    // between them too.
    Bytes mixed(16, 'x');
    mixed[13] = 3;
    mixed[14] = 2;
    mixed[15] = 3;  // claims three bytes, but one of them is 2

    Bytes wrongKey = Key128;
    wrongKey[0] ^= 1;
    const struct {
        const char* name;
        Bytes input;
        const Aes* cipher;
    } cases[] = {
        {"empty", {}, &aes},
        {"unaligned", Bytes(cipher.begin(), cipher.end() - 1), &aes},
        {"truncated by a block", Bytes(cipher.begin(), cipher.end() - 16), &aes},
        {"pad byte zero", badPadding(zeroPad), &aes},
        {"pad byte above sixteen", badPadding(tooLong), &aes},
        {"pad bytes differ", badPadding(mixed), &aes},
    };
    for (const auto& c : cases) {
        const auto r = c.cipher->Decrypt(c.input);
        EXPECT_FALSE(r) << c.name;
        EXPECT_FALSE(r.Error().empty()) << c.name;
    }
    // About one wrong key in 256 would happen to give valid padding. Key, IV and text are fixed
    // here, so the outcome is the same on each run.
    EXPECT_FALSE(Aes(wrongKey, Iv).Decrypt(cipher));
    // Without padding, only whole blocks can be encrypted.
    EXPECT_FALSE(raw.Encrypt(Bytes(15)));
}

TEST(Aes, KeysAndVectorsOfOtherLengthsAreRefused) {
    for (const size_t keyLength : {0u, 15u, 17u, 31u, 33u, 64u}) {
        const Aes aes(Bytes(keyLength, 1), Iv);
        EXPECT_FALSE(aes.Valid()) << keyLength;
        const auto r = aes.Encrypt(Bytes(4));
        ASSERT_FALSE(r);
        EXPECT_NE(r.Error().find(std::to_string(keyLength) + " bytes"), std::string::npos) << r.Error();
    }
    // CBC needs an IV of one full block, 16 bytes; a good key does not make up for a short one.
    EXPECT_FALSE(Aes(Key128, Bytes(8)).Valid());
    EXPECT_FALSE(Aes(Key128, Bytes(8)).Decrypt(Bytes(16)));
}
