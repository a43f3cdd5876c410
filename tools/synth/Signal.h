/*
 * Defines a stereo signal as a vector of float frames at one fixed rate, silent until written to,
 * with the arithmetic and unit conversions for working on it.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace synth {

constexpr double kRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;

struct Frame {
    float left = 0;
    float right = 0;

    Frame operator*(double gain) const { return {static_cast<float>(left * gain), static_cast<float>(right * gain)}; }
    Frame operator+(Frame other) const { return {left + other.left, right + other.right}; }
    Frame& operator+=(Frame other) { return *this = *this + other; }
    float middle() const { return (left + right) / 2; }
    float peak() const { return std::fmax(std::abs(left), std::abs(right)); }
};

using Signal = std::vector<Frame>;

// Rounds to the nearest frame: 0.4 s is 17640. The seconds must not be negative, as the cast to an
// unsigned type would make the count huge.
inline std::size_t toFrames(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kRate)); }
// The 20 makes this a gain for amplitudes, not powers: -20 dB is 0.1 and -6 dB about 0.5.
inline double toGain(double decibels) { return std::pow(10, decibels / 20); }

/// Adds `source` from frame `start` on, as far as `target` reaches.
inline void addInto(Signal& target, const Signal& source, double gain, std::size_t start = 0) {
    for (std::size_t i = 0; i < source.size() && start + i < target.size(); ++i) target[start + i] += source[i] * gain;
}

}  // namespace synth
