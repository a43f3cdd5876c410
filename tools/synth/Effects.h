#pragma once

#include "Signal.h"

namespace synth {

/// Both return the wet signal only.
Signal reverb(const Signal& dry);
Signal pingPongEcho(const Signal& dry, double seconds);

/// Dips the signal by `depth` at each of the `moments`, and lets it back within `recovery` seconds.
void duck(Signal& signal, const std::vector<double>& moments, double depth, double recovery);

/// How loud the signal's loud passages sound, in dB of full scale; bass counts for less and treble for more.
double loudness(const Signal& signal);

/// Keeps every sample within `ceiling`. It looks ahead, so nothing is delayed or clipped.
void limit(Signal& signal, double ceiling);

}  // namespace synth
