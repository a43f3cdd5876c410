#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// 128 bits that nobody can guess, in hexadecimal: an account id, a session or a battle ticket.
std::string makeToken();

/// Lower-case hexadecimal.
std::string sha256(std::string_view bytes);

/// The HMAC-SHA1 of a message that comes in pieces, so that a long one need never be held whole.
class HmacSha1 {
public:
    explicit HmacSha1(std::string_view key);
    ~HmacSha1();
    HmacSha1(const HmacSha1&) = delete;
    HmacSha1& operator=(const HmacSha1&) = delete;

    void add(std::string_view piece);
    /// Whether `signature` is the Base64 form of the HMAC of all that was added; nothing more may be added.
    bool isSignature(std::string_view signature);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

/// Keys travel and rest as PEM text.
std::string makePrivateKey();
std::string publicKeyOf(const std::string& privateKey);

/// The text inside a sealed body's "data", provided that its "verify" proves knowledge of the shared word.
std::optional<std::string> unseal(const std::string& privateKey, const std::string& word, const std::string& data,
                                  const std::string& verify);

}  // namespace server
