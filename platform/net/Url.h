#pragma once

#include <optional>
#include <string>

namespace orbit::net {

struct Url {
    std::string scheme;
    std::string host;
    std::optional<int> port;
    std::string path;

    /// Nothing unless the text is an absolute address with a host, free of blanks and control characters.
    static std::optional<Url> parse(const std::string& text);
};

/// Where a link on the page at `base` leads; empty when that is no address.
std::string resolveUrl(const std::string& base, const std::string& link);

/// Escapes every byte but the unreserved ones of RFC 3986.
std::string percentEncode(const std::string& text);
std::string percentDecode(const std::string& text);

/// The decoded value of a field in "a=1&b=2"; empty when there is none.
std::string formField(const std::string& form, const std::string& name);

}  // namespace orbit::net
