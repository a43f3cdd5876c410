/*
 * Turns UTF-8 bytes into code points and back, one letter at a time.
 */
#include "platform/core/Utf8.h"

#include <array>
#include <bit>
#include <cstdint>

namespace orbit::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// By the length of a sequence, the smallest letter that needs it.
constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};

// Drops the lead byte at once but the tail only after the whole sequence has proved valid, so
// after an error decoding resumes at the very next byte.
char32_t take(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    const size_t length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;

    // For the bytes C3 A9 the length is 2: the lead keeps 0xC3 & 0x1F = 3, and 3 << 6 | 0x29 gives
    // 0xE9.
    char32_t letter = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        letter = letter << 6 | (byte & 0x3F);
    }
    // Overlong forms end here: C0 80 yields 0, which is below 0x80.
    if (letter < kSmallest[length] || letter > 0x10FFFF) return kReplacement;
    text.remove_prefix(length - 1);
    return letter;
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) letters += take(text);
    return letters;
}

std::string encode(std::u32string_view letters) {
    std::string text;
    for (const char32_t letter : letters) {
        int tail = (letter >= kSmallest[2]) + (letter >= kSmallest[3]) + (letter >= kSmallest[4]);
        text += static_cast<char>(tail == 0 ? letter : (0xFF80 >> tail) | letter >> (6 * tail));
        while (tail-- > 0) text += static_cast<char>(0x80 | (letter >> (6 * tail) & 0x3F));
    }
    return text;
}

}  // namespace orbit::utf8
