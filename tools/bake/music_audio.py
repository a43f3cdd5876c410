"""Notes to PCM, through tools/synth, and PCM to Ogg Vorbis."""

import array
import json
import os
from collections import defaultdict

from job import TOOLS, BakeError, call
from music_score import look_up

SYNTH = os.environ.get("ORBITUNE_SYNTH", TOOLS.parents[1] / "build/release/bin/orbitune-synth")
RATE = 44100
CHANNELS = 2
QUALITY = 5
LEGATO = 0.9  # the share of its written length that a note is held, so that repeated notes stay apart


def describe_track(name, notes, beat_seconds, instruments):
    instrument = look_up(instruments, name, "instrument")
    for layer in instrument["layers"]:
        if unknown := layer.keys() - instruments["default_layer"].keys():
            raise BakeError(f"{name}: a layer has no {min(unknown)}")
    return instrument | {
        "layers": [instruments["default_layer"] | layer for layer in instrument["layers"]],
        "notes": [{"start": float(note.beat) * beat_seconds, "length": float(note.length) * beat_seconds * LEGATO,
                   "pitch": note.pitch, "velocity": note.velocity, "brightness": note.brightness} for note in notes],
    }


def render(notes, instrument_of, instruments, *, beat, **mastering):
    """`beat` is in seconds; `mastering` holds the other members of the synthesiser's Piece."""
    tracks = defaultdict(list)
    for note in notes:
        tracks[note.track].append(note)
    piece = mastering | {
        "beat": beat,
        "kicks": [float(note.beat) * beat for note in tracks.get("kick", [])],
        "tracks": [describe_track(instrument_of(name), tracks[name], beat, instruments) for name in sorted(tracks)],
    }
    return call(SYNTH, stdin=json.dumps(piece).encode())


def excerpt(pcm, start, length, fade_in, fade_out, gain=1.0):
    """All in seconds."""
    first, count, rising, falling = (round(seconds * RATE) * CHANNELS for seconds in (start, length, fade_in, fade_out))
    samples = array.array("h", (round(sample * gain) for sample in array.array("h", pcm)[first:first + count]))
    for index in range(rising):
        samples[index] = samples[index] * index // rising
    for index in range(falling):
        samples[-1 - index] = samples[-1 - index] * index // falling
    return samples.tobytes()


def encode(pcm):
    """The fixed serial number makes the file repeatable."""
    return call("oggenc", "--quiet", "--raw", "--raw-rate", RATE, "--raw-chan", CHANNELS, "--quality", QUALITY,
                "--serial", 1, "--output", "-", "-", stdin=pcm)
