#pragma once

namespace orbit {

/// One line on standard error, printf style. Any thread but the mixer's may call it.
[[gnu::format(printf, 1, 2)]] void logLine(const char* pattern, ...);

}  // namespace orbit
