/*
 * Turns one note into stereo sound by rendering each layer separately and adding the results at
 * the layer's delay and gain. In a layer, the detuned oscillators are summed for each frame, then
 * driven, filtered and shaped by the envelope. The oscillators carry their phases from frame to
 * frame, so frames must be made in order.
 */
#include "Voice.h"

#include <random>

namespace synth {
namespace {

constexpr std::size_t kControlFrames = 8;  // pitch, filter and modulation move once in so many frames
constexpr double kVibratoHertz = 5.5;
constexpr double kVibratoOnset = 0.4;
constexpr double kGoldenRatio = 0.618034;  // spreads the phases of stacked voices evenly

double toHertz(double pitch) { return 440 * std::exp2((pitch - 69) / 12); }
double wrap(double phase) { return phase - std::floor(phase); }

/// A sawtooth whose jump is rounded over two frames, which keeps most of its aliasing out of hearing.
/// It falls, so that its fundamental is in phase with a sine layered under it.
double saw(double phase, double step) {
    // Each correction is nonzero only within one step of the jump. Phase 0 gives 1 - 0 - 1 = 0 and
    // phases near 1 approach 1 - 2 + 1 = 0, so both sides meet at zero. The step divides, so it
    // must be above zero.
    const double after = std::max(1 - phase / step, 0.0);
    const double before = std::max(1 - (1 - phase) / step, 0.0);
    return 1 - 2 * phase - after * after + before * before;
}

class Oscillator {
public:
    // The seed depends only on the layer and index, so noise repeats exactly between renders yet
    // differs between stacked voices.
    Oscillator(const Layer& layer, int index)
        : m_wave(layer.wave),
          m_fmRatio(layer.fmRatio),
          m_phase(wrap((index - layer.voices / 2) * kGoldenRatio)),
          m_fmPhase(m_phase * m_fmRatio),
          m_random(static_cast<unsigned>(index + layer.cutoff + toFrames(layer.delay))) {
        // Three voices get -1, 0 and 1; a lone voice takes 0, which avoids dividing by zero.
        const double place = layer.voices > 1 ? 2.0 * index / (layer.voices - 1) - 1 : 0;
        const double pan = std::clamp(layer.pan + 0.7 * place, -1.0, 1.0);
        m_detune = std::exp2(place * layer.detune / 1200);
        // The squares of both sides add up to 2 before scaling, so panning keeps the power
        // constant.
        m_sides = Frame{static_cast<float>(std::sqrt(1 - pan)), static_cast<float>(std::sqrt(1 + pan))} *
                  (1 / std::sqrt(layer.voices));
    }

    Frame next(double step, double fmDepth) {
        step *= m_detune;
        const double sample = shape(step, fmDepth);
        m_phase = wrap(m_phase + step);
        m_fmPhase = wrap(m_fmPhase + step * m_fmRatio);
        return m_sides * sample;
    }

private:
    double shape(double step, double fmDepth) {
        switch (m_wave) {
            case Wave::Sine: return std::sin(kTurn * m_phase + fmDepth * std::sin(kTurn * m_fmPhase));
            case Wave::Triangle: return 1 - 4 * std::abs(wrap(m_phase + 0.25) - 0.5);
            case Wave::Saw: return saw(m_phase, step);
            // Two saws half a turn apart cancel their slopes: away from the jumps, phase 0.25
            // gives 0.5 + 0.5 = 1 and phase 0.75 gives -1.
            case Wave::Square: return saw(m_phase, step) - saw(wrap(m_phase + 0.5), step);
            case Wave::Noise: return 2.0 * static_cast<double>(m_random()) / std::mt19937::max() - 1;
        }
        return 0;
    }

    Wave m_wave;
    double m_fmRatio;
    double m_phase;
    // Must stay declared after m_fmRatio and m_phase, which its initialiser reads.
    double m_fmPhase;
    double m_detune = 1;
    Frame m_sides;
    std::mt19937 m_random;
};

// Release stays at 1 until the note's length has passed, then reaches 0 at length + release.
// Squaring bends the ramps: halfway through, release contributes 0.25.
double envelope(const Layer& layer, double time, double length) {
    const double attack = std::min(time / (layer.attack + layer.swell * length), 1.0);
    const double body = std::lerp(layer.sustain, 1.0, std::exp(-time / layer.decay));
    const double release = std::clamp(1 - (time - length) / layer.release, 0.0, 1.0);
    return attack * attack * body * release * release;
}

// Works in semitones. The drop starts in full and dies away, while the glide arrives at the note's
// end and holds through the release.
double pitchAt(const Layer& layer, const Note& note, double time) {
    const double vibrato = std::min(time / kVibratoOnset, 1.0) * std::sin(kTurn * kVibratoHertz * time);
    return note.pitch + layer.transpose + layer.vibrato * vibrato + layer.drop * std::exp(-time / layer.dropTime) +
           layer.glide * std::min(time / note.length, 1.0);
}

// Offsets are in octaves, so an open of 1 starts at twice the cutoff.
double cutoffAt(const Layer& layer, const Note& note, double time) {
    const double brightness = layer.pass == Filter::Pass::Low ? note.brightness : 0;
    return layer.cutoff * std::exp2(brightness + layer.open * std::exp(-time / layer.openTime) +
                                    layer.sweep * std::min(time / note.length, 1.0));
}

float distort(float sample, double drive) { return drive > 0 ? static_cast<float>(std::tanh(sample * drive)) : sample; }

Signal renderLayer(const Layer& layer, const Note& note) {
    std::vector<Oscillator> oscillators;
    for (int index = 0; index < layer.voices; ++index) oscillators.emplace_back(layer, index);
    Filter left(layer.pass), right(layer.pass);
    double step = 0, fmDepth = 0;

    Signal signal(toFrames(note.length + layer.release));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double time = static_cast<double>(i) / kRate;
        // Frame 0 passes this test, so the step and both filters are set before the first sample.
        if (i % kControlFrames == 0) {
            step = toHertz(pitchAt(layer, note, time)) / kRate;
            fmDepth = layer.fmDepth * std::exp(-time / layer.fmTime);
            for (Filter* filter : {&left, &right}) filter->tune(cutoffAt(layer, note, time), layer.resonance);
        }
        Frame sum;
        for (Oscillator& oscillator : oscillators) sum += oscillator.next(step, fmDepth);
        // Driving before the envelope keeps the amount of distortion independent of the note's
        // fade.
        signal[i] = Frame{left(distort(sum.left, layer.drive)), right(distort(sum.right, layer.drive))} *
                    envelope(layer, time, note.length);
    }
    return signal;
}

}  // namespace

Signal renderNote(const std::vector<Layer>& layers, const Note& note) {
    Signal sum;
    for (const Layer& layer : layers) {
        const Signal signal = renderLayer(layer, note);
        const std::size_t start = toFrames(layer.delay);
        // Taking the larger size keeps a short layer from cutting off a longer one already added.
        sum.resize(std::max(sum.size(), start + signal.size()));
        addInto(sum, signal, layer.gain, start);
    }
    return sum;
}

}  // namespace synth
