#pragma once

/// The sync offset on a slider: 0 to 100 percent are -250 to +250 milliseconds.

#include <string>

#include "platform/core/Format.h"
#include "repository/Numbers.h"

namespace orbit {

inline constexpr float kSyncPercentAtZero = 50, kSyncMillisecondsPerPercent = 5;

inline float syncPercent(int milliseconds) {
    return static_cast<float>(milliseconds) / kSyncMillisecondsPerPercent + kSyncPercentAtZero;
}

inline int syncOfPercent(float percent) {
    return truncateToInt((percent - kSyncPercentAtZero) * kSyncMillisecondsPerPercent);
}

inline std::string syncText(int milliseconds) { return format("%+dms", milliseconds); }

}  // namespace orbit
