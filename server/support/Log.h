#pragma once

#include <cstdio>
#include <exception>

namespace server {

/// For faults of the server's own, such as a full disk. What clients send is never logged: it holds their secrets.
inline void logFault(const std::exception& fault) { std::fprintf(stderr, "server: %s\n", fault.what()); }

}  // namespace server
