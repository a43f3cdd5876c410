#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

/// 128 bits that nobody can guess, in hexadecimal: an account id, a session or a battle ticket.
std::string makeToken();

/// Lower-case hexadecimal.
std::string sha256(std::string_view bytes);

/// Whether `signature` is the Base64 form of the message's HMAC-SHA1.
bool isHmacSha1(std::string_view signature, std::string_view key, std::string_view message);

/// Keys travel and rest as PEM text.
std::string makePrivateKey();
std::string publicKeyOf(const std::string& privateKey);

/// The text inside a sealed body's "data", provided that its "verify" proves knowledge of the shared word.
std::optional<std::string> unseal(const std::string& privateKey, const std::string& word, const std::string& data,
                                  const std::string& verify);

}  // namespace server
