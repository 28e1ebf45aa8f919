#pragma once
// AES in CBC mode (OpenSSL's EVP interface underneath), with PKCS #7 padding by default. The
// key decides the variant: 16, 24 or 32 bytes; the initialisation vector is 16 bytes.
// Decryption checks the padding strictly (every padding byte must equal the pad length), so a
// wrong key or damaged data is almost always an error rather than garbage; whatever comes
// back is still outside input to the caller. Messages name lengths, never the key or the IV.
#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Storage/Result.h"

namespace Engine::Storage {

using Bytes = std::vector<uint8_t>;

class Aes {
public:
    static constexpr size_t BlockSize = 16;
    enum class Padding { Pkcs7, None };

    Aes(std::span<const uint8_t> key, std::span<const uint8_t> iv, Padding padding = Padding::Pkcs7);
    // The key and IV are wiped when the cipher goes.
    ~Aes();
    Aes(const Aes&) = default;
    Aes& operator=(const Aes&) = default;

    // False for a key of another length than 16, 24 or 32 bytes or an IV that is not 16 bytes;
    // every operation of such a cipher fails.
    bool Valid() const;

    // With Padding::None the input must be a whole number of blocks.
    Result<Bytes> Encrypt(std::span<const uint8_t> plain) const;
    // The same into `out`, which keeps its room from one call to the next.
    Result<void> Encrypt(std::span<const uint8_t> plain, Bytes& out) const;
    // Empty, unaligned or truncated input, a bad padding or a wrong key is an error.
    Result<Bytes> Decrypt(std::span<const uint8_t> cipher) const;

private:
    // Runs the cipher over `input` followed by `more`, without padding, into `out`.
    Result<void> Run(std::span<const uint8_t> input, std::span<const uint8_t> more, bool encrypt, Bytes& out) const;
    Bytes key;
    Bytes iv;
    Padding padding;
};

}  // namespace Engine::Storage
