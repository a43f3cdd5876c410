#pragma once

#include <string>

namespace orbit {

/// printf into a string of any length.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

}  // namespace orbit
