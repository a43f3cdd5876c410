/*
 * Tests whether a text consists only of permitted kinds of characters. UTF8Check() cuts the text
 * up by the lengths from UTF8Size(), has UTF8Language() look the bytes up in the range table, and
 * stops at the first kind that is not allowed.
 */
#include "foundation/UTF8Check.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace orbit::UTF8Check {
namespace {

constexpr int kLongestCharacter = 4;

/// Of a character's bytes, read as one big-endian number.
struct Range {
    uint32_t first, last;
    CharacterClass kind;
};

// The first match holds.
constexpr Range kRanges[] = {
    {' ', ' ', kSpace},
    {0x00, 0x1F, kControl},
    {0x7F, 0x9F, kControl},
    {'0', '9', kDigit},
    {'A', 'Z', kLetter},
    {'a', 'z', kLetter},
    {'!', '~', kPunctuation},
    {0xEAB080, 0xED9EAF, kHangul},     // U+AC00 to U+D7AF
    {0xE38181, 0xE383BF, kKana},       // U+3041 to U+30FF
    {0xE4B880, 0xEA807F, kIdeograph},  // U+4E00 to U+9FFF
};

}  // namespace

int UTF8Size(unsigned char lead) {
    if (lead == 0) return 0;
    // A stray continuation byte, 0x80 to 0xBF, counts as one character.
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    return lead < 0xF0 ? 3 : 4;
}

int UTF8Language(const char* character, int length) {
    uint32_t value = 0;
    if (length <= kLongestCharacter) {
        // The bytes EA B0 80 become 0xEAB080, the first value of kHangul.
        for (int i = 0; i < length; ++i) value = value << 8 | static_cast<unsigned char>(character[i]);
    }
    for (const Range& range : kRanges) {
        if (value >= range.first && value <= range.last) return range.kind;
    }
    return kOther;
}

bool UTF8Check(const std::string& text, const std::vector<int>& allowed) {
    // c_str() ends the view at the first zero byte, so UTF8Size() never gives 0 here and each turn
    // moves on. An empty text passes.
    for (std::string_view rest = text.c_str(); !rest.empty();) {
        const int length = UTF8Size(rest.front());
        const std::string_view character = rest.substr(0, length);
        const int kind = std::ssize(character) == length ? UTF8Language(character.data(), length) : kOther;
        if (std::ranges::find(allowed, kind) == allowed.end()) return false;
        rest.remove_prefix(character.size());
    }
    return true;
}

}  // namespace orbit::UTF8Check
