#include "login/services/Encoding.h"

#include <span>
#include <string_view>

namespace orbit {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kByteBits = 8, kLetterBits = 6;
constexpr size_t kGroupLetters = 4;

bool isUnreserved(char letter) {
    return (letter >= '0' && letter <= '9') || (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z') ||
           letter == '-' || letter == '.' || letter == '_' || letter == '~';
}

}  // namespace

std::string base64_encode(const unsigned char* bytes, size_t length) {
    std::string text;
    unsigned bits = 0;
    int pending = 0;
    for (const unsigned char byte : std::span(bytes, length)) {
        bits = bits << kByteBits | byte;
        for (pending += kByteBits; pending >= kLetterBits;) {
            pending -= kLetterBits;
            text += kAlphabet[(bits >> pending) % kAlphabet.size()];
        }
    }
    if (pending > 0) text += kAlphabet[(bits << (kLetterBits - pending)) % kAlphabet.size()];
    while (text.size() % kGroupLetters != 0) text += '=';
    return text;
}

std::string base64_decode(const std::string& text) {
    std::string bytes;
    size_t bits = 0;
    int pending = 0;
    for (const char letter : text) {
        const size_t value = kAlphabet.find(letter);
        if (value == kAlphabet.npos) break;
        bits = bits << kLetterBits | value;
        if ((pending += kLetterBits) < kByteBits) continue;
        pending -= kByteBits;
        bytes += static_cast<char>(bits >> pending);
    }
    return bytes;
}

std::string urlencode(const std::string& text) {
    std::string encoded;
    for (const char letter : text) isUnreserved(letter) ? encoded += letter : encoded += '%' + char2hex(letter);
    return encoded;
}

std::string char2hex(char byte) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    const auto value = static_cast<unsigned char>(byte);
    return {kDigits[value / kDigits.size()], kDigits[value % kDigits.size()]};
}

}  // namespace orbit
