/*
 * Picks single values out of cookie and form text and turns percent escapes into bytes and back.
 * Both lookups share one search that returns all the rest of the text, which each caller then cuts
 * at its own separator. Character tests use the classic locale, so the process's locale changes no
 * result.
 */
#include "server/web/Http.h"

#include <algorithm>
#include <locale>

namespace server {
namespace {

bool sameLetters(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other, [](char a, char b) {
        return std::tolower(a, std::locale::classic()) == std::tolower(b, std::locale::classic());
    });
}

// Takes only hex digits, so callers test first: "B" is lowered to "b", and 'b' - 'a' + 10 gives
// 11.
int hexValue(char digit) {
    return std::isdigit(digit, std::locale::classic()) ? digit - '0'
                                                       : std::tolower(digit, std::locale::classic()) - 'a' + 10;
}

/// All that follows "name=" where the name stands at the start or after `separator`, in any case; empty when no
/// such name is there.
std::string_view valueOf(std::string_view list, std::string_view name, char separator) {
    // The strict bound keeps the index of the "=" inside the list. In "ab=1; a=2" the name "a"
    // fails at 0, where "b" follows it, and matches at 6.
    for (std::size_t at = 0; at + name.size() < list.size(); ++at) {
        if ((at == 0 || list[at - 1] == separator) && list[at + name.size()] == '=' &&
            sameLetters(list.substr(at, name.size()), name)) {
            return list.substr(at + name.size() + 1);
        }
    }
    return {};
}

}  // namespace

std::string Request::cookie(const char* cookieName) const {
    std::string_view value = valueOf(cookies, cookieName, ' ');
    value = value.substr(0, value.find(' '));
    // The semicolon goes before the quotes are looked at, or `"x";` would not end in one.
    if (value.ends_with(';')) value.remove_suffix(1);
    if (value.size() > 1 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return std::string(value);
}

std::string formField(std::string_view form, const char* name) {
    const std::string_view value = valueOf(form, name, '&');
    // Cut before decoding, so that an escaped "&" stays in the value: "a=x%26y&b=2" gives "x&y".
    return percentDecoded(value.substr(0, value.find('&')), true);
}

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF", kMarks = "-._~";
    std::string encoded;
    for (const char letter : text) {
        // A plain char may be negative, and would then index outside the digits.
        const auto byte = static_cast<unsigned char>(letter);
        if (std::isalnum(letter, std::locale::classic()) || kMarks.find(letter) != kMarks.npos) {
            encoded += letter;
        } else {
            encoded += {'%', kDigits[byte / 16], kDigits[byte % 16]};
        }
    }
    return encoded;
}

std::string percentDecoded(std::string_view text, bool form) {
    const auto isHex = [](char letter) { return std::isxdigit(letter, std::locale::classic()); };
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 2 < text.size() && isHex(text[at + 1]) && isHex(text[at + 2])) {
            decoded += static_cast<char>(hexValue(text[at + 1]) * 16 + hexValue(text[at + 2]));
            // The loop's own step passes the third character. Decoded text is not looked at again,
            // so "%2B" in a form stays a plus.
            at += 2;
        } else {
            decoded += form && text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

}  // namespace server
