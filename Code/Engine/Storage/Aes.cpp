/*
 * Encrypts and decrypts whole buffers in memory; both directions end in Run, the one place that
 * drives OpenSSL. OpenSSL's own padding is switched off there, so Encrypt builds the padding block
 * itself and Decrypt checks and strips it. The object holds just the key, the IV and the padding
 * mode. Run makes a new context for each call, so no call continues the chain of an earlier one.
 */
#include "Engine/Storage/Aes.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace Engine::Storage {

namespace {
// Null stands for an unsupported key length; Valid and Run both test for it.
const EVP_CIPHER* CipherFor(size_t keyLength) {
    switch (keyLength) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            return nullptr;
    }
}

// Lets unique_ptr free the context on every early return in Run.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
}  // namespace

Aes::Aes(std::span<const uint8_t> k, std::span<const uint8_t> v, Padding p)
    : key(k.begin(), k.end()), iv(v.begin(), v.end()), padding(p) {}

Aes::~Aes() {
    // A plain memset on memory about to be freed may be optimised away; OPENSSL_cleanse is not. A
    // copied Aes has buffers of its own and wipes those itself.
    if (!key.empty()) OPENSSL_cleanse(key.data(), key.size());
    if (!iv.empty()) OPENSSL_cleanse(iv.data(), iv.size());
}

bool Aes::Valid() const {
    return CipherFor(key.size()) != nullptr && iv.size() == BlockSize;
}

Result<Bytes> Aes::Encrypt(std::span<const uint8_t> plain) const {
    Bytes out;
    if (auto r = Encrypt(plain, out); !r) return Result<Bytes>::Fail(r.Error());
    return Result<Bytes>::Ok(std::move(out));
}

// `plain` must not view the memory of `out`, because Run resizes `out` before it reads the input.
Result<void> Aes::Encrypt(std::span<const uint8_t> plain, Bytes& out) const {
    if (padding == Padding::None) {
        if (plain.size() % BlockSize != 0)
            return Result<void>::Fail(
                fmt::format("AES: {} bytes are not a whole number of {}-byte blocks", plain.size(), BlockSize));
        return Run(plain, {}, true, out);
    }
    // PKCS #7: always one to sixteen bytes, each holding the count. Only the last block is
    // built here; the rest is encrypted where it lies.
    const size_t whole = plain.size() - plain.size() % BlockSize;
    // For 20 bytes, whole is 16 and pad is 12: the last block holds 4 bytes of text and twelve
    // bytes of 12. For 32 bytes the tail is empty and a full block of sixteen 16s is added.
    const size_t pad = BlockSize - (plain.size() - whole);
    uint8_t last[BlockSize];
    std::copy(plain.begin() + static_cast<std::ptrdiff_t>(whole), plain.end(), last);
    std::fill(last + (BlockSize - pad), last + BlockSize, static_cast<uint8_t>(pad));
    auto r = Run(plain.first(whole), last, true, out);
    // The block held the tail of the plain text, so it is wiped whether Run succeeded or not.
    OPENSSL_cleanse(last, sizeof last);
    return r;
}

Result<Bytes> Aes::Decrypt(std::span<const uint8_t> cipher) const {
    if (cipher.empty()) return Result<Bytes>::Fail("AES: the data is empty");
    if (cipher.size() % BlockSize != 0)
        return Result<Bytes>::Fail(fmt::format(
            "AES: {} bytes are not a whole number of {}-byte blocks (truncated or damaged)", cipher.size(), BlockSize));
    Bytes plain;
    if (auto run = Run(cipher, {}, false, plain); !run) return Result<Bytes>::Fail(run.Error());
    if (padding == Padding::None) return Result<Bytes>::Ok(std::move(plain));
    // Checked by hand rather than by OpenSSL so the rule is ours and visible: the last byte is
    // the pad length (1..16) and every padding byte must hold it.
    const uint8_t pad = plain.back();
    // The range is checked first because the loop subtracts pad from the size: a pad of 200 in a
    // 16-byte result would wrap around.
    bool ok = pad >= 1 && pad <= BlockSize;
    if (ok)
        for (size_t i = plain.size() - pad; i < plain.size(); ++i) ok &= plain[i] == pad;
    if (!ok) {
        OPENSSL_cleanse(plain.data(), plain.size());
        return Result<Bytes>::Fail("AES: bad padding (wrong key or damaged data)");
    }
    // A 32-byte result ending in five bytes of 5 shrinks to 27 bytes; sixteen bytes of 16 alone
    // become an empty result.
    plain.resize(plain.size() - pad);
    return Result<Bytes>::Ok(std::move(plain));
}

Result<void> Aes::Run(std::span<const uint8_t> input, std::span<const uint8_t> more, bool encrypt, Bytes& out) const {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (!cipher) return Result<void>::Fail(fmt::format("AES: a key of {} bytes; 16, 24 or 32 are needed", key.size()));
    if (iv.size() != BlockSize)
        return Result<void>::Fail(fmt::format("AES: an initialisation vector of {} bytes; 16 are needed", iv.size()));
    // OpenSSL takes lengths as int, and the counts below are int too. The two blocks held back
    // cover `more`, which is at most one block, and the spare block in `out`.
    if (input.size() > static_cast<size_t>(INT_MAX - 2 * BlockSize))
        return Result<void>::Fail("AES: the data is too large");

    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return Result<void>::Fail("AES: no cipher context");
    // With padding off, the final call adds and checks nothing and fails on a leftover partial
    // block, so `input` and `more` together must be whole blocks.
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
        return Result<void>::Fail("AES: the cipher could not be set up");
    // A buffer kept from the call before keeps its room: no allocation for a steady size.
    out.resize(input.size() + more.size() + BlockSize);
    int written = 0, added = 0, final = 0;
    // Both updates belong to one CBC chain, so `more` is processed as if it lay right behind
    // `input`.
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        (!more.empty() &&
         EVP_CipherUpdate(ctx.get(), out.data() + written, &added, more.data(), static_cast<int>(more.size())) != 1) ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + written + added, &final) != 1)
        return Result<void>::Fail("AES: the cipher failed");
    // Cuts off the spare room. After a failure above, `out` keeps its larger size and its content
    // means nothing.
    out.resize(static_cast<size_t>(written + added + final));
    return Result<void>::Ok();
}

}  // namespace Engine::Storage
