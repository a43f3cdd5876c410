/*
 * Converts between bytes and Base64 text by way of a 24-bit group: encoding splits it into four
 * digits, decoding collects digits until it is full. The raw functions write into the caller's
 * buffer, and the others work out the size, allocate and call them.
 */
#include "network/Base64.h"

#include <algorithm>
#include <cstdint>

namespace orbit {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';

// Three bytes of eight bits make a group of four digits of six.
constexpr unsigned kGroupBytes = 3;
constexpr unsigned kGroupDigits = 4;
constexpr unsigned kByteBits = 8;
constexpr unsigned kDigitBits = 6;

// Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
unsigned encodedLength(size_t bytes) { return (bytes + kGroupBytes - 1) / kGroupBytes * kGroupDigits; }

// Writes the whole bytes that so many digits hold.
unsigned char* unpack(std::uint32_t group, unsigned digits, unsigned char* out) {
    // Takes bytes from the top and drops the bits left over. Two digits hold 12 bits, which give
    // one byte and leave 4 bits; a single digit gives nothing.
    for (unsigned bits = digits * kDigitBits; bits >= kByteBits; bits -= kByteBits)
        *out++ = group >> (bits - kByteBits);
    return out;
}

}  // namespace

void _base64Encode(const unsigned char* in, unsigned length, char* out) {
    for (size_t at = 0; at < length; at += kGroupBytes) {
        const size_t bytes = std::min<size_t>(kGroupBytes, length - at);
        std::uint32_t group = 0;
        // Missing bytes count as zero, so the group is 24 bits wide even at the end of the input.
        for (size_t i = 0; i < kGroupBytes; ++i) group = group << kByteBits | (i < bytes ? in[at + i] : 0);
        // One byte fills two digits, so digits 2 and 3 become padding. The remainder by 64 keeps
        // the lowest six bits.
        for (size_t i = 0; i < kGroupDigits; ++i)
            *out++ =
                i > bytes ? kPadding : kAlphabet[(group >> (kGroupDigits - 1 - i) * kDigitBits) % kAlphabet.size()];
    }
    *out = '\0';
}

int _base64Decode(const unsigned char* in, unsigned length, unsigned char* out, unsigned* outLength) {
    const unsigned char* const end = std::find(in, in + length, kPadding);
    unsigned char* next = out;
    std::uint32_t group = 0;
    unsigned digits = 0;
    for (const unsigned char* letter = in; letter != end; ++letter) {
        const size_t digit = kAlphabet.find(static_cast<char>(*letter));
        if (digit == std::string_view::npos) continue;
        group = group << kDigitBits | digit;
        if (++digits < kGroupDigits) continue;
        next = unpack(group, digits, next);
        group = digits = 0;
    }
    const bool padded = end != in + length;
    // For "QQ=" the group is 16 * 64 + 16 = 1040, and shifting out 4 bits leaves 65, the letter A.
    if (padded) next = unpack(group, digits, next);
    *outLength = next - out;
    return padded && digits == 1;
}

unsigned base64Encode(const unsigned char* in, unsigned length, char** out) {
    *out = new char[encodedLength(length) + 1];
    _base64Encode(in, length, *out);
    return encodedLength(length);
}

// The spare byte in the buffer is needed when padding is short: "QQ=" has length 3, so length / 4
// * 3 is 0, yet it decodes to one byte.
unsigned base64Decode(const unsigned char* in, unsigned length, unsigned char** out) {
    *out = new unsigned char[length / kGroupDigits * kGroupBytes + 1];
    unsigned decoded = 0;
    if (_base64Decode(in, length, *out, &decoded) == 0) return decoded;
    delete[] * out;
    *out = nullptr;
    return 0;
}

std::string toBase64(std::string_view bytes) {
    std::string text(encodedLength(bytes.size()), '\0');
    _base64Encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), text.data());
    return text;
}

}  // namespace orbit
