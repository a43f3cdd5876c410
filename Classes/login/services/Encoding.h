#pragma once

#include <string>

namespace orbit {

/// The standard alphabet of RFC 4648, padded, without line breaks.
std::string base64_encode(const unsigned char* bytes, size_t length);
/// Stops at the first character that is not in the alphabet.
std::string base64_decode(const std::string& text);

/// Percent-encoding as OAuth prescribes it (RFC 5849, section 3.6).
std::string urlencode(const std::string& text);
/// Two upper-case hexadecimal digits.
std::string char2hex(char byte);

inline const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace orbit
