/*
 * Converts volumes between linear gain, decibels and whole millibels, and supplies small helpers
 * for interpolation, easing and number text. No function keeps state. A gain becomes millibels by
 * way of GainToAttenuation and comes back by way of AttenuationToGain.
 */
#include "audio/AudioMath.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>

namespace orbit {
namespace {

constexpr float kQuietestGain = 0.01f;
constexpr float kSilenceDecibels = -96;
constexpr double kDecibelsPerDecade = 20;
constexpr float kMillibelsPerDecibel = 100;

}  // namespace

float GainToAttenuation(float gain) {
    // NaN fails the comparison and so gives -96 too. A gain of exactly 0.01 gives -40, so the
    // scale jumps there.
    return gain >= kQuietestGain ? static_cast<float>(kDecibelsPerDecade * std::log10(double{gain})) : kSilenceDecibels;
}

float AttenuationToGain(float decibels) { return static_cast<float>(std::pow(10.0, decibels / kDecibelsPerDecade)); }

std::int16_t gainToMillibels(float gain) {
    constexpr float kLoudest = std::numeric_limits<std::int16_t>::max();
    // A gain of 0.5 is about -6.02 dB and becomes -602, as the cast drops the fraction. Only the
    // top needs a limit, since the lowest value, -9600, fits.
    return static_cast<std::int16_t>(std::min(GainToAttenuation(gain) * kMillibelsPerDecibel, kLoudest));
}

float millibelsToGain(std::int16_t millibels) { return AttenuationToGain(millibels / kMillibelsPerDecibel); }

float LinearInterpolation(float from, float to, float share) { return (to - from) * share + from; }

float Ratio(float from, float to, float value) { return (value - from) / (to - from); }

float EaseCapacitor(float x) {
    constexpr float kEmptyAt = 0.8f;
    // 1.5625 is 1 / (0.8 * 0.8), which makes the curve start at 1; 0.4 gives 0.25.
    if (x >= 0 && x < kEmptyAt) return 1.5625f * (x - kEmptyAt) * (x - kEmptyAt);
    if (x >= kEmptyAt && x < 1) return 5 * x - 4;
    return 1;
}

MinutesAndSeconds ConvertTimeStruct(unsigned long seconds) {
    constexpr unsigned long kMinute = 60;
    return {static_cast<std::uint8_t>(seconds % kMinute), static_cast<std::uint8_t>(seconds / kMinute)};
}

std::string toString(int value) { return std::to_string(value); }

std::string ToString(int value, bool grouped) {
    constexpr std::ptrdiff_t kGroup = 3;
    std::string text = toString(value);
    if (!grouped || value < 0) return text;
    // Working from the back keeps the positions still to come valid: 1234567 gets its commas at 4,
    // then at 1.
    for (auto at = std::ssize(text) - kGroup; at > 0; at -= kGroup) text.insert(text.begin() + at, ',');
    return text;
}

std::string ToString(float value, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

}  // namespace orbit
