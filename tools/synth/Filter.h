/*
 * Filters one channel sample by sample: a call returns the chosen output and moves the two states
 * on, while tune changes only the coefficients and can be called in mid-sound. As the states carry
 * the past, each channel needs a filter of its own.
 */
#pragma once

#include "Signal.h"

#include <algorithm>

namespace synth {

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    enum class Pass { Low, Band, High };

    explicit Filter(Pass pass, double hertz = kHighest) : m_pass(pass) { tune(hertz, 0); }

    /// `resonance` runs from 0 (flat) to 1 (ringing).
    void tune(double hertz, double resonance) {
        // tan grows without bound towards half the sample rate, 22050 Hz, so the cutoff stops at
        // kHighest.
        m_slope = std::tan(kTurn / 2 * std::min(hertz, kHighest) / kRate);
        m_damping = std::numbers::sqrt2 * (1 - resonance);
        m_scale = 1 / (1 + m_slope * (m_slope + m_damping));
    }

    float operator()(double input) {
        const double band = (m_band + m_slope * (input - m_low)) * m_scale;
        const double low = m_low + m_slope * band;
        m_band = 2 * band - m_band;
        // The tiny constant keeps a fading state out of the denormal numbers, which many
        // processors handle slowly.
        m_low = 2 * low - m_low + kAgainstDenormals;
        if (m_pass == Pass::High) return static_cast<float>(input - m_damping * band - low);
        return static_cast<float>(m_pass == Pass::Low ? low : band);
    }

private:
    static constexpr double kHighest = 18000;
    static constexpr double kAgainstDenormals = 1e-18;

    Pass m_pass;
    double m_slope = 0, m_damping = 0, m_scale = 0;
    double m_band = 0, m_low = 0;
};

}  // namespace synth
