#include "platform/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace orbit {
namespace {

void writeLine(const char* pattern, va_list arguments) {
    flockfile(stderr);
    std::vfprintf(stderr, pattern, arguments);
    std::fputc('\n', stderr);
    funlockfile(stderr);
}

}  // namespace

void logLine(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    writeLine(pattern, arguments);
    va_end(arguments);
}

void traceLine(const char* pattern, ...) {
    static const bool wanted = std::getenv("ORBITUNE_TRACE") != nullptr;
    if (!wanted) return;
    va_list arguments;
    va_start(arguments, pattern);
    writeLine(pattern, arguments);
    va_end(arguments);
}

}  // namespace orbit
