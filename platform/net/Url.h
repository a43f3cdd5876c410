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

}  // namespace orbit::net
