#pragma once

#include <cstdint>
#include <string>

namespace orbit {

/// In decibels; every gain below 0.01 is -96.
float GainToAttenuation(float gain);
float AttenuationToGain(float decibels);

/// Players take their volume in whole millibels.
std::int16_t gainToMillibels(float gain);
float millibelsToGain(std::int16_t millibels);

float LinearInterpolation(float from, float to, float share);
/// The inverse of LinearInterpolation.
float Ratio(float from, float to, float value);
/// Falls from 1 to 0 on a parabola until 0.8, then climbs back on a line; 1 outside [0, 1).
float EaseCapacitor(float x);

struct MinutesAndSeconds {
    std::uint8_t seconds;
    std::uint8_t minutes;
};
MinutesAndSeconds ConvertTimeStruct(unsigned long seconds);

std::string toString(int value);
/// Grouped, a positive value has a comma before every third digit from its end.
std::string ToString(int value, bool grouped);
std::string ToString(float value, int decimals);

}  // namespace orbit
