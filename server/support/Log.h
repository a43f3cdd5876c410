#pragma once

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace server {

/// For faults of the server's own, such as a full disk. What clients send is never logged: it holds their secrets.
inline void logFault(const std::exception& fault) { std::fprintf(stderr, "server: %s\n", fault.what()); }

/// The running commentary of a server in which all is well, such as how long each command held the game; written only
/// when ORBITUNE_TRACE is set. It holds nothing that clients send either.
[[gnu::format(printf, 1, 2)]] inline void logTrace(const char* pattern, ...) {
    static const bool wanted = std::getenv("ORBITUNE_TRACE") != nullptr;
    if (!wanted) return;
    va_list arguments;
    va_start(arguments, pattern);
    flockfile(stderr);
    std::fputs("server: ", stderr);
    std::vfprintf(stderr, pattern, arguments);
    std::fputc('\n', stderr);
    funlockfile(stderr);
    va_end(arguments);
}

}  // namespace server
