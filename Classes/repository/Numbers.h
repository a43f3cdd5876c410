#pragma once

/// Arithmetic on numbers that came from a server, and so may be anything.

#include <algorithm>
#include <cmath>
#include <limits>

namespace orbit {

/// Truncates towards zero, stopping at the ends of int. Not-a-number gives 0.
inline int truncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// Cuts off what follows the last of `decimals`. It scales in single precision, as the counting numbers do: 98.7f
/// lies just below 98.7, and must not read 98.6.
inline float truncateToDecimals(float value, int decimals) {
    const double unit = std::pow(10, decimals);
    return static_cast<float>(std::trunc(value * static_cast<float>(unit)) / unit);
}

inline int addClamped(int a, int b) { return truncateToInt(static_cast<double>(a) + b); }

}  // namespace orbit
