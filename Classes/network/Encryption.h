#pragma once

#include <string>
#include <vector>

struct rsa_st;

namespace orbit {

/// Seals a request: encrypts it with the server's public key, and adds a digest that only a holder of the shared
/// word (the setting "sealWord") can compute.
class CEncryption {
public:
    static CEncryption* getInstance();
    virtual ~CEncryption() = default;

    void setKey(std::string pem) { m_publicKey = std::move(pem); }

    /// The sealed body. Empty when the key is unusable or the text does not fit into one RSA block.
    std::string encoding(const std::string& text) const;

private:
    static inline CEncryption* m_pInstance = nullptr;

    std::string m_publicKey;
};

/// One block with PKCS #1 version 1.5 padding. On failure the result is empty and `*outLength` is -1.
std::vector<unsigned char> rsaEncrypt(rsa_st* key, const unsigned char* data, int length, int* outLength);
/// `*outLength` is the length of the cipher text, as above.
std::string rsaEncryptThenBase64(rsa_st* key, const unsigned char* data, int length, int* outLength);

}  // namespace orbit
