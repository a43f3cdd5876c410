/*
 * Seals a text for the server: the PEM key is parsed, the text encrypted as one RSA block and
 * turned into Base64, and a digest over the shared word, the text and that Base64 is added. The
 * key has to be set before the first text is sealed. A failure at either RSA step is printed and
 * ends in an empty string.
 */
#include "network/Encryption.h"

// The RSA calls below are those of OpenSSL 1.1, which version 3 keeps.
#define OPENSSL_API_COMPAT 10101

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <array>
#include <cstdio>
#include <memory>

#include "network/Base64.h"
#include "network/Sha256Digest.h"
#include "platform/core/Format.h"
#include "platform/core/Settings.h"

namespace orbit {
namespace {

using Key = std::unique_ptr<RSA, decltype(&RSA_free)>;

// Reports the earliest queued error and clears the rest, so that they are not blamed for a later
// failure.
std::string takeLibraryError() {
    std::array<char, 256> text{};
    ERR_error_string_n(ERR_get_error(), text.data(), text.size());
    ERR_clear_error();
    return text.data();
}

Key readKey(const std::string& pem) {
    // The stream reads straight from the string's memory, so the string must outlive it. The key
    // that is returned no longer needs either.
    const std::unique_ptr<BIO, decltype(&BIO_free)> stream(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())),
                                                           BIO_free);
    Key key(PEM_read_bio_RSA_PUBKEY(stream.get(), nullptr, nullptr, nullptr), RSA_free);
    if (!key)
        std::printf("ERROR: Could not load PUBLIC KEY!  PEM_read_bio_RSA_PUBKEY FAILED: %s\n",
                    takeLibraryError().c_str());
    return key;
}

}  // namespace

CEncryption* CEncryption::getInstance() {
    if (!m_pInstance) m_pInstance = new CEncryption;
    return m_pInstance;
}

std::string CEncryption::encoding(const std::string& text) const {
    // Parsed anew on each call, so a key set meanwhile takes effect with the next text.
    const Key key = readKey(m_publicKey);
    if (!key) return {};
    int cipherLength = 0;
    const std::string data = rsaEncryptThenBase64(key.get(), reinterpret_cast<const unsigned char*>(text.data()),
                                                  static_cast<int>(text.size()), &cipherLength);
    // The length has to tell of the failure, since the Base64 of an empty cipher is just an empty
    // string.
    if (cipherLength < 0) return {};
    // The order of the three parts is fixed: a digest over another order would not match.
    const std::string verify = sha256Hex(settings::get("sealWord") + text + data);
    return format("{\"data\":\"%s\", \"verify\":\"%s\"}", data.c_str(), verify.c_str());
}

std::vector<unsigned char> rsaEncrypt(rsa_st* key, const unsigned char* data, int length, int* outLength) {
    // The cipher text is as long as the modulus, so the buffer needs no trimming. A 2048-bit key
    // gives 256 bytes, of which the padding takes at least 11, leaving 245 for the text.
    std::vector<unsigned char> cipher(RSA_size(key));
    *outLength = RSA_public_encrypt(length, data, cipher.data(), key, RSA_PKCS1_PADDING);
    if (*outLength >= 0) return cipher;
    std::printf("ERROR: RSA_public_encrypt: %s\n", takeLibraryError().c_str());
    return {};
}

std::string rsaEncryptThenBase64(rsa_st* key, const unsigned char* data, int length, int* outLength) {
    const std::vector<unsigned char> cipher = rsaEncrypt(key, data, length, outLength);
    return toBase64({reinterpret_cast<const char*>(cipher.data()), cipher.size()});
}

}  // namespace orbit
