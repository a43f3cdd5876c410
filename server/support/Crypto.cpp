/*
 * Wraps OpenSSL for the server: random tokens, SHA-256 digests, checking of HMAC-SHA1 signatures,
 * and an RSA key with which sealed texts are opened. Binary results leave as hexadecimal or PEM
 * text, and OpenSSL objects sit in owning pointers, so an exception leaks none. Faults of the
 * library throw, whereas bad input from a sender gives false or null. An HmacSha1 is used in one
 * order: construct, add pieces, then ask isSignature once.
 */
#include "server/support/Crypto.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/sha.h>

#include <array>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace server {
namespace {

// In bytes this is 256, of which PKCS#1 padding takes at least 11, so a sealed text can have at
// most 245.
constexpr int kKeyBits = 2048;
/// Three primes are as strong as two at this size and found several times sooner; the first player waits for them.
constexpr int kKeyPrimes = 3;
constexpr std::size_t kTokenBytes = 16;

// Makes a C release function part of the deleter's type, so the pointer need not be handed one
// when it is constructed. unique_ptr does not call it for null.
template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};
using Key = std::unique_ptr<EVP_PKEY, Releaser<EVP_PKEY_free>>;
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, Releaser<EVP_PKEY_CTX_free>>;
using Stream = std::unique_ptr<BIO, Releaser<BIO_free>>;

void check(bool succeeded, const char* action) {
    if (!succeeded) throw std::runtime_error(std::string("cannot ") + action);
}

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string hexadecimal(std::span<const unsigned char> bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // Two digits for every byte, leading zero included: 175 gives 10 and 15, thus "af", and 5
    // gives "05".
    for (const unsigned char byte : bytes) text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

std::vector<unsigned char> decodeBase64(std::string_view text) {
    std::vector<unsigned char> bytes(text.size());
    // EVP_DecodeBlock counts padding as decoded bytes: "QQ==" yields 3, and the loop takes off one
    // for each "=", leaving 1. Malformed text yields -1, which ends as an empty result.
    int size = EVP_DecodeBlock(bytes.data(), bytesOf(text), static_cast<int>(text.size()));
    for (; text.ends_with('='); text.remove_suffix(1)) --size;
    bytes.resize(static_cast<std::size_t>(std::max(size, 0)));
    return bytes;
}

std::string contents(const Stream& stream) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(stream.get(), &data);
    return {data, static_cast<std::size_t>(size)};
}

Key readKey(const std::string& pem) {
    const Stream stream(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    Key key(PEM_read_bio_PrivateKey(stream.get(), nullptr, nullptr, nullptr));
    check(key != nullptr, "read the sealing key");
    return key;
}

std::optional<std::string> decrypt(const Key& key, std::span<const unsigned char> cipher) {
    const KeyContext context(EVP_PKEY_CTX_new(key.get(), nullptr));
    std::vector<unsigned char> plain(static_cast<std::size_t>(EVP_PKEY_get_size(key.get())));
    // Goes in as the room in the buffer and comes back as the length of the text.
    std::size_t size = plain.size();
    const bool opened = EVP_PKEY_decrypt_init(context.get()) > 0 &&
                        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0 &&
                        EVP_PKEY_decrypt(context.get(), plain.data(), &size, cipher.data(), cipher.size()) > 0;
    if (!opened) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(plain.data()), size);
}

}  // namespace

std::string makeToken() {
    std::array<unsigned char, kTokenBytes> bytes{};
    check(RAND_bytes(bytes.data(), bytes.size()) == 1, "draw random bytes");
    return hexadecimal(bytes);
}

std::string sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(bytesOf(bytes), bytes.size(), digest.data());
    return hexadecimal(digest);
}

// The context is made from mac, so mac has to be declared first. If the fetch fails both are null,
// which the constructor checks.
struct HmacSha1::State {
    std::unique_ptr<EVP_MAC, Releaser<EVP_MAC_free>> mac{EVP_MAC_fetch(nullptr, "HMAC", nullptr)};
    std::unique_ptr<EVP_MAC_CTX, Releaser<EVP_MAC_CTX_free>> context{mac ? EVP_MAC_CTX_new(mac.get()) : nullptr};
};

HmacSha1::HmacSha1(std::string_view key) : m_state(std::make_unique<State>()) {
    // A writable array, because OpenSSL's parameter takes a char pointer that is not const.
    std::array<char, sizeof "SHA1"> digest{"SHA1"};
    const std::array parameters{
        OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest.data(), 0),
        OSSL_PARAM_construct_end(),
    };
    check(m_state->context && EVP_MAC_init(m_state->context.get(), bytesOf(key), key.size(), parameters.data()) == 1,
          "start an HMAC");
}

// Defined here because unique_ptr can only destroy State where that type is complete.
HmacSha1::~HmacSha1() = default;

void HmacSha1::add(std::string_view piece) {
    check(EVP_MAC_update(m_state->context.get(), bytesOf(piece), piece.size()) == 1, "compute an HMAC");
}

bool HmacSha1::isSignature(std::string_view signature) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    std::size_t size = 0;
    check(EVP_MAC_final(m_state->context.get(), digest.data(), &size, digest.size()) == 1 && size == digest.size(),
          "compute an HMAC");
    const std::vector<unsigned char> claimed = decodeBase64(signature);
    // The sizes are compared first, since CRYPTO_memcmp reads 20 bytes from both sides. Its
    // running time does not depend on where they differ.
    return claimed.size() == digest.size() && CRYPTO_memcmp(claimed.data(), digest.data(), digest.size()) == 0;
}

std::string makePrivateKey() {
    const KeyContext context(EVP_PKEY_CTX_new_id(EVP_PKEY_RSA, nullptr));
    EVP_PKEY* made = nullptr;
    check(EVP_PKEY_keygen_init(context.get()) > 0 && EVP_PKEY_CTX_set_rsa_keygen_bits(context.get(), kKeyBits) > 0 &&
              EVP_PKEY_CTX_set_rsa_keygen_primes(context.get(), kKeyPrimes) > 0 &&
              EVP_PKEY_keygen(context.get(), &made) > 0,
          "make a sealing key");
    // Owned before anything further can throw.
    const Key key(made);
    const Stream stream(BIO_new(BIO_s_mem()));
    // No cipher and no passphrase are given, so the PEM text is the bare private key and must be
    // kept secret.
    check(PEM_write_bio_PrivateKey(stream.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1,
          "write the sealing key");
    return contents(stream);
}

std::string publicKeyOf(const std::string& privateKey) {
    const Stream stream(BIO_new(BIO_s_mem()));
    check(PEM_write_bio_PUBKEY(stream.get(), readKey(privateKey).get()) == 1, "write the public key");
    return contents(stream);
}

std::optional<std::string> unseal(const std::string& privateKey, const std::string& word, const std::string& data,
                                  const std::string& verify) {
    // Bad padding takes the same road as a bad digest, so that a sender cannot tell them apart.
    const std::optional<std::string> text = decrypt(readKey(privateKey), decodeBase64(data));
    // The digest covers the shared word, the opened text and the data still in Base64, in that
    // order, and verify must spell it in lower case. Should it match although decryption failed,
    // text is itself without a value and the result is still null.
    const std::string digest = sha256(word + text.value_or("") + data);
    const bool proven =
        verify.size() == digest.size() && CRYPTO_memcmp(verify.data(), digest.data(), digest.size()) == 0;
    return proven ? text : std::nullopt;
}

}  // namespace server
