/*
 * Works on whole signals at once. reverb and pingPongEcho feed Delay lines back into each other
 * and return a signal as long as the dry one, so a tail that is to ring on needs silence at the
 * end of the input. duck and limit change the signal in place, while loudness only measures it.
 */
#include "Effects.h"

#include "Filter.h"

#include <array>
#include <numeric>

namespace synth {
namespace {

// A ring whose output() is the sample pushed m_line.size() pushes ago, so it must be read before
// the push of the same step. The length has to be at least 1.
class Delay {
public:
    explicit Delay(std::size_t frames) : m_line(frames) {}
    float output() const { return m_line[m_at]; }
    void push(float sample) {
        m_line[m_at] = sample;
        if (++m_at == m_line.size()) m_at = 0;
    }

private:
    std::vector<float> m_line;
    std::size_t m_at = 0;
};

/// Smears a sound in time without colouring it.
float diffuse(Delay& delay, float sample) {
    // An all-pass: a lone 1 comes out as -0.6, then as 0.64, 0.384 and so on, one delay apart, and
    // the squares add up to 1.
    constexpr float kShare = 0.6f;
    const float delayed = delay.output();
    const float fed = sample + kShare * delayed;
    delay.push(fed);
    return delayed - kShare * fed;
}

}  // namespace

// Eight delay lines of prime lengths that all feed each other.
Signal reverb(const Signal& dry) {
    constexpr float kFeedback = 0.84f;
    constexpr double kWetGain = 0.3;
    std::array diffusers{Delay(211), Delay(367), Delay(587)};
    std::array lines{Delay(1433), Delay(1699), Delay(1987), Delay(2273),
                     Delay(2591), Delay(2887), Delay(3203), Delay(3571)};
    std::vector dampers(lines.size(), Filter(Filter::Pass::Low, 6500));
    Filter lowCut(Filter::Pass::High, 280);

    Signal wet(dry.size());
    for (std::size_t i = 0; i < dry.size(); ++i) {
        float input = lowCut(dry[i].middle());
        for (Delay& diffuser : diffusers) input = diffuse(diffuser, input);
        float sum = 0;
        for (const Delay& line : lines) sum += line.output();
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const float output = lines[n].output();
            (n % 2 == 0 ? wet[i].left : wet[i].right) += output;
            // Taking a quarter of the sum from each line mixes them without adding energy: outputs
            // of 1 and seven zeros become 0.75 and seven times -0.25, whose squares still add up
            // to 1. The decay is left to kFeedback and the dampers.
            lines[n].push(input + kFeedback * dampers[n](output - 2 * sum / lines.size()));
        }
        wet[i] = wet[i] * kWetGain;
    }
    return wet;
}

Signal pingPongEcho(const Signal& dry, double seconds) {
    constexpr float kFeedback = 0.5f;
    Delay left(toFrames(seconds)), right(toFrames(seconds));
    Filter damper(Filter::Pass::Low, 3500);

    Signal wet(dry.size());
    for (std::size_t i = 0; i < dry.size(); ++i) {
        wet[i] = {left.output(), right.output()};
        // Damping aside, a click of 1 sounds left at 1 after one delay, right at 0.5 after two and
        // left at 0.25 after three.
        left.push(damper(dry[i].middle() + kFeedback * wet[i].right));
        right.push(kFeedback * wet[i].left);
    }
    return wet;
}

void duck(Signal& signal, const std::vector<double>& moments, double depth, double recovery) {
    constexpr double kDipSeconds = 0.004;
    for (const double moment : moments) {
        const std::size_t start = toFrames(moment);
        for (std::size_t i = 0; i < toFrames(recovery) && start + i < signal.size(); ++i) {
            const double time = static_cast<double>(i) / kRate;
            // Sets in over 4 ms, as a sudden step would click, then returns along half a cosine.
            // Midway through the recovery dip is 0.5, so a depth of 0.6 gives a gain of 0.7.
            // Overlapping dips multiply.
            const double dip = std::min(time / kDipSeconds, 1.0) * (1 + std::cos(kTurn / 2 * time / recovery)) / 2;
            signal[start + i] = signal[start + i] * (1 - depth * dip);
        }
    }
}

double loudness(const Signal& signal) {
    constexpr double kTrebleLift = 0.6;
    constexpr double kLoudRange = 0.25;  // windows within 6 dB of the loudest make up the loud passages
    const std::size_t window = toFrames(0.4);

    std::vector<double> powers(signal.size() / window + 1);
    for (const auto side : {&Frame::left, &Frame::right}) {
        Filter body(Filter::Pass::High, 60), treble(Filter::Pass::High, 1500);
        for (std::size_t i = 0; i < signal.size(); ++i) {
            const double low = body(signal[i].*side), high = treble(signal[i].*side);
            powers[i / window] += (low * low + kTrebleLift * high * high) / static_cast<double>(window);
        }
    }
    // Powers of 1, 0.5 and 0.1 keep the first two, whose mean of 0.75 is about -1.25 dB. The
    // threshold is computed once, before anything is erased.
    std::erase_if(powers, [least = std::ranges::max(powers) * kLoudRange](double power) { return power < least; });
    return 10 * std::log10(std::accumulate(powers.begin(), powers.end(), 0.0) / static_cast<double>(powers.size()));
}

void limit(Signal& signal, double ceiling) {
    constexpr double kAttackStep = 1 / (0.004 * kRate);
    constexpr double kReleaseStep = 1 / (0.2 * kRate);

    std::vector<double> gains(signal.size());
    double gain = 1;
    // Runs backwards so that the gain falls ahead of a peak: with a ceiling of 0.5, a peak of 1
    // needs a gain of 0.5, and the ramp down to it starts about 88 frames, or 2 ms, earlier.
    for (std::size_t i = signal.size(); i-- > 0;)
        gains[i] = gain = std::min({1.0, gain + kAttackStep, ceiling / signal[i].peak()});
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // The forward pass only slows the rise, so the gain never exceeds what the backward pass
        // allowed. It starts from gains[0], which the loop above left in gain.
        gain = std::min(gains[i], gain + kReleaseStep);
        signal[i] = signal[i] * gain;
    }
}

}  // namespace synth
