// Reads a piece as JSON from standard input and writes it to standard output as 44.1 kHz 16-bit stereo PCM.

#include "Effects.h"
#include "Voice.h"

#include <iostream>
#include <map>

namespace synth {
namespace {

constexpr double kEchoBeats = 0.75;
constexpr double kDuckBeats = 0.7;

// Notes equal in pitch, length and brightness share one rendering. Those are the only note fields
// renderNote reads, so any further field it comes to use must join the key. Velocity and start are
// applied when the sound is added.
Signal renderTrack(const Track& track, std::size_t frames) {
    Signal signal(frames);
    std::map<std::tuple<double, double, double>, Signal> sounds;
    for (const Note& note : track.notes) {
        Signal& sound = sounds[{note.pitch, note.length, note.brightness}];
        if (sound.empty()) sound = renderNote(track.layers, note);
        addInto(signal, sound, note.velocity, toFrames(note.start));
    }
    return signal;
}

Signal mix(const Piece& piece) {
    // Rounding the two parts separately leaves exactly toFrames(piece.tail) frames after the point
    // where main folds or fades.
    const std::size_t frames = toFrames(piece.length) + toFrames(piece.tail);
    Signal sum(frames), toReverb(frames), toEcho(frames);
    for (const Track& track : piece.tracks) {
        Signal signal = renderTrack(track, frames);
        if (track.duck > 0) duck(signal, piece.kicks, track.duck, kDuckBeats * piece.beat);
        // Measured after ducking, so the level holds for the ducked track: a level of -20 against
        // a loudness of -26 gives toGain(6).
        const double gain = toGain(track.level - loudness(signal));
        addInto(sum, signal, gain);
        addInto(toReverb, signal, gain * track.reverb);
        addInto(toEcho, signal, gain * track.echo);
    }
    addInto(sum, reverb(toReverb), 1);
    addInto(sum, pingPongEcho(toEcho, kEchoBeats * piece.beat), 1);
    return sum;
}

// Adds what rings past the end onto the start, so a repeat sounds continuous. The modulo lets a
// tail outlast the loop: with length 100, frame 250 lands on 50.
void foldTail(Signal& signal, std::size_t length) {
    for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

// A tail of four frames is scaled by 1, 0.75, 0.5 and 0.25. With no tail the loop never runs, so
// nothing is divided by zero.
void fadeTail(Signal& signal, std::size_t length) {
    const auto tail = static_cast<double>(signal.size() - length);
    for (std::size_t i = length; i < signal.size(); ++i)
        signal[i] = signal[i] * (static_cast<double>(signal.size() - i) / tail);
}

void master(Signal& signal, const Piece& piece) {
    const double gain = piece.loudness ? toGain(*piece.loudness - loudness(signal))
                                       : toGain(piece.peak) / std::ranges::max(signal, {}, &Frame::peak).peak();
    for (Frame& frame : signal) frame = frame * gain;
    // Matching a loudness can push peaks past piece.peak, so the limiter comes after the gain.
    limit(signal, toGain(piece.peak));
}

void write(const Signal& signal, std::ostream& out) {
    constexpr float kFullScale = 32767;
    std::string bytes;
    for (const Frame& frame : signal) {
        for (const float side : {frame.left, frame.right}) {
            const long sample = std::lround(side * kFullScale);
            // Low byte first, left before right: sample 258 becomes bytes 2 and 1. Only 16 bits
            // are kept, so sides must lie within -1 to 1.
            bytes += {static_cast<char>(sample), static_cast<char>(sample >> 8)};
        }
    }
    out << bytes;
}

}  // namespace
}  // namespace synth

int main() try {
    using namespace synth;
    const Piece piece = readPiece(std::cin);
    Signal signal = mix(piece);
    (piece.loop ? foldTail : fadeTail)(signal, toFrames(piece.length));
    // Follows the fold or fade, since both change the loudness and peak measured here.
    master(signal, piece);
    write(signal, std::cout);
    // Flushing first lets a failed write show in the exit code.
    return std::cout.flush() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "cannot render the piece: " << error.what() << '\n';
    return 1;
}
