#include "platform/core/Log.h"

#include <cstdarg>
#include <cstdio>

namespace orbit {

void logLine(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    flockfile(stderr);
    std::vfprintf(stderr, pattern, arguments);
    std::fputc('\n', stderr);
    funlockfile(stderr);
    va_end(arguments);
}

}  // namespace orbit
