#include "server/web/Http.h"

#include <civetweb.h>

#include <algorithm>
#include <locale>

namespace server {

std::string Request::cookie(const char* cookieName) const {
    std::string value(cookies.size() + 1, '\0');
    value.resize(std::max(mg_get_cookie(cookies.c_str(), cookieName, value.data(), value.size()), 0));
    return value;
}

std::string formField(std::string_view form, const char* name) {
    std::string value(form.size() + 1, '\0');
    value.resize(std::max(mg_get_var(form.data(), form.size(), name, value.data(), value.size()), 0));
    return value;
}

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF", kMarks = "-._~";
    std::string encoded;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        if (std::isalnum(letter, std::locale::classic()) || kMarks.find(letter) != kMarks.npos) {
            encoded += letter;
        } else {
            encoded += {'%', kDigits[byte / 16], kDigits[byte % 16]};
        }
    }
    return encoded;
}

}  // namespace server
