#include "server/rules/Nickname.h"

#include <algorithm>
#include <array>

namespace server {
namespace {

constexpr int kShortest = 2;
constexpr int kLongest = 8;

/// UTF-8 sorts as its code points do, so characters are compared without being decoded.
struct Range {
    std::string_view first;
    std::string_view last;
};
constexpr std::array<Range, 6> kAllowed{{
    {"0", "9"},
    {"A", "Z"},
    {"a", "z"},
    {"\u3041", "\u30FF"},
    {"\u4E00", "\u9FFF"},
    {"\uAC00", "\uD7AF"},
}};

bool continuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

bool isAllowed(std::string_view character) {
    return std::ranges::any_of(kAllowed, [&](const Range& range) {
        return character.size() == range.first.size() && character >= range.first && character <= range.last;
    });
}

}  // namespace

bool isValidNickname(std::string_view name) {
    int length = 0;
    for (; !name.empty(); ++length) {
        const auto next = std::find_if_not(name.begin() + 1, name.end(), continuesCharacter);
        if (!isAllowed({name.begin(), next})) return false;
        name = {next, name.end()};
    }
    return length >= kShortest && length <= kLongest;
}

}  // namespace server
