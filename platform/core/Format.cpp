#include "platform/core/Format.h"

#include <array>
#include <cstdarg>
#include <cstdio>

namespace orbit {

std::string format(const char* pattern, ...) {
    std::array<char, 512> buffer;
    va_list arguments;
    va_start(arguments, pattern);
    const int length = std::vsnprintf(buffer.data(), buffer.size(), pattern, arguments);
    va_end(arguments);
    if (length < 0) return {};
    if (static_cast<size_t>(length) < buffer.size()) return {buffer.data(), static_cast<size_t>(length)};

    std::string text(length, '\0');
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

}  // namespace orbit
