#pragma once

#include "Filter.h"

#include <istream>
#include <optional>

namespace synth {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// One oscillator bank with its filter and envelope. assets/music/instruments.toml explains the members.
struct Layer {
    Wave wave;
    Filter::Pass pass;
    int voices;
    double gain, pan, delay;
    double transpose, detune, vibrato, drop, dropTime, glide;
    double fmRatio, fmDepth, fmTime;
    double cutoff, resonance, open, openTime, sweep, drive;
    double attack, decay, sustain, release, swell;
};

struct Note {
    double start, length;  ///< seconds
    double pitch;          ///< 69 is 440 Hz, 12 to the octave
    double velocity;
    double brightness;  ///< octaves added to the cutoff
};

struct Track {
    std::vector<Layer> layers;
    std::vector<Note> notes;
    double level;  ///< the loudness, in dB, that its loud passages are brought to
    double reverb, echo, duck;
};

struct Piece {
    std::vector<Track> tracks;
    std::vector<double> kicks;       ///< the moments at which tracks duck
    double beat, length, tail;       ///< seconds
    bool loop;                       ///< the tail sounds over the beginning, not after the end
    std::optional<double> loudness;  ///< without it, the piece is scaled to its peak, not limited
    double peak;                     ///< dB of full scale
};

/// Throws for anything but a piece in JSON.
Piece readPiece(std::istream& json);

}  // namespace synth
