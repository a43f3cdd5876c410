#pragma once

/// The steps of the note speed: tenths up to 2, halves up to 5, whole ones up to 10. A speed beyond that, which only
/// an edited settings file holds, is left alone.

#include <algorithm>

namespace orbit::noteSpeed {

inline constexpr float kSlowest = 0.5f, kLastTenth = 2, kLastHalf = 5, kFastest = 10;

constexpr float faster(float speed) {
    if (speed >= kFastest) return speed;
    return speed + (speed < kLastTenth ? 0.1f : speed < kLastHalf ? 0.5f : 1.f);
}

constexpr float slower(float speed) {
    if (speed > kFastest) return speed;
    return std::max(speed - (speed <= kLastTenth ? 0.1f : speed <= kLastHalf ? 0.5f : 1.f), kSlowest);
}

}  // namespace orbit::noteSpeed
