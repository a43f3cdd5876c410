#pragma once

/// Base64 in the standard alphabet of RFC 4648, padded, without line breaks.

#include <string>
#include <string_view>

namespace orbit {

/// Writes (length + 2) / 3 * 4 characters and a zero byte.
void _base64Encode(const unsigned char* in, unsigned length, char* out);

/// Skips what is not in the alphabet and stops at the first "=". Without one, an incomplete last group is dropped.
/// Needs room for length / 4 * 3 + 1 bytes. Returns 0, or 1 when a lone character stands before the "=".
int _base64Decode(const unsigned char* in, unsigned length, unsigned char* out, unsigned* outLength);

/// These two allocate `*out`, which the caller frees with delete[], and return its length. A text that cannot be
/// decoded gives null and 0.
unsigned base64Encode(const unsigned char* in, unsigned length, char** out);
unsigned base64Decode(const unsigned char* in, unsigned length, unsigned char** out);

std::string toBase64(std::string_view bytes);

}  // namespace orbit
