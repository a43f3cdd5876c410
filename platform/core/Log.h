#pragma once

namespace orbit {

/// One line on standard error, printf style, about something that went wrong. Any thread but the mixer's may call it.
[[gnu::format(printf, 1, 2)]] void logLine(const char* pattern, ...);

/// The same for the running commentary of a game in which all is well; written only when ORBITUNE_TRACE is set.
[[gnu::format(printf, 1, 2)]] void traceLine(const char* pattern, ...);

}  // namespace orbit
