"""Reads a score and lays its sections out as notes."""

import tomllib
from dataclasses import dataclass
from fractions import Fraction

import music_notation as notation
from job import BakeError
from music_notation import BAR, Chord

LOWEST = {"bass": notation.pitch("g1"), "arp": notation.pitch("g3")}
LOWEST_CHORD_TONE = notation.pitch("g3")
VELOCITIES = {"x": 1.0, "o": 0.55}
DRUM_PITCH = notation.pitch("a3")
TOM_PITCHES = {"h": DRUM_PITCH - 2, "m": DRUM_PITCH - 7, "l": DRUM_PITCH - 12}
DRUM_BEATS = {"crash": Fraction(4), "open_hat": Fraction(1, 2)}
SHORT_DRUM_BEATS = Fraction(1, 4)
DYNAMICS = {1: 0.7, 2: 0.85, 3: 1.0}  # by a section's energy
RISER_BARS = 4
SECTION_KEYS = {"bars", "energy", "harmony", "drums", "fill", "crash", "riser", "brightness", "transpose", "like"}


@dataclass(frozen=True)
class Note:
    track: str
    beat: Fraction
    length: Fraction
    pitch: int
    velocity: float = 1.0
    brightness: float = 0.0


@dataclass(frozen=True)
class Section:
    beat: int
    energy: int  # 1 calm, 2 moving, 3 the peak


def load(path):
    try:
        return tomllib.loads(path.read_text(encoding="utf-8"))
    except tomllib.TOMLDecodeError as error:
        raise BakeError(f"{path.name}: {error}") from None


def look_up(table, name, kind):
    if name not in table:
        raise BakeError(f"there is no {kind} named {name}")
    return table[name]


class Score:
    def __init__(self, source, grooves):
        self.source = source
        self.grooves = grooves
        self.beat_seconds = 60 / source["bpm"]
        self.notes, self.sections, self.beats = [], [], 0
        for name in source["form"]:
            self.append(self.section(name))

    def seconds(self, beats):
        return float(beats) * self.beat_seconds

    def instrument(self, track):
        """A drum is its own instrument unless the score names another."""
        return self.source["tracks"].get(track, track)

    def section_at(self, beat):
        return next(section for section in reversed(self.sections) if section.beat <= beat)

    def section(self, name):
        section = look_up(self.source["sections"], name, "section")
        return self.section(section["like"]) | section if "like" in section else section

    def line(self, text):
        return self.source.get("lines", {}).get(text, text)

    def append(self, section):
        self.sections.append(Section(self.beats, section["energy"]))
        for track in sorted(section.keys() - SECTION_KEYS):
            look_up(self.source["tracks"], track, "track")
            self.notes += self.pitched_notes(section, track)
        self.notes += self.drum_notes(section)
        self.beats += section["bars"] * BAR

    def pitched_notes(self, section, track):
        transpose = self.source.get("transpose", 0) + section.get("transpose", 0)
        harmony = notation.steps(section["harmony"], section["bars"])
        dark, bright = section.get("brightness", (0, 0))
        for step in notation.steps(self.line(section[track]), section["bars"]):
            if written := notation.pitch(step.word):
                pitches, brightness = [written + transpose], 0
            else:
                symbol = next(chord.word for chord in reversed(harmony) if chord.beat <= step.beat)
                pitches = Chord(symbol, transpose).pitches(step.word, LOWEST.get(track, LOWEST_CHORD_TONE))
                brightness = round(dark + (bright - dark) * float(step.beat) / (section["bars"] * BAR), 1)
            for pitch in pitches:
                yield Note(track, self.beats + step.beat, step.length, pitch, DYNAMICS[section["energy"]], brightness)

    def drum_notes(self, section):
        """The groove, and in its place at the section's end the fill."""
        groove, fill = (look_up(self.grooves, section.get(key, "none"), "groove") for key in ("drums", "fill"))
        fill_bars = max((line.count("|") + 1 for line in fill.values()), default=0)
        groove_bars = section["bars"] - fill_bars
        for pattern, bars, start in (groove, groove_bars, 0), (fill, fill_bars, groove_bars * BAR):
            for drum, line in pattern.items():
                for step in notation.drum_steps(line, bars):
                    velocity = VELOCITIES.get(step.word, 1.0) * DYNAMICS[section["energy"]]
                    yield Note(drum, self.beats + start + step.beat, DRUM_BEATS.get(drum, SHORT_DRUM_BEATS),
                               TOM_PITCHES.get(step.word, DRUM_PITCH), velocity)
        if section.get("crash"):
            yield Note("crash", Fraction(self.beats), DRUM_BEATS["crash"], DRUM_PITCH)
        if section.get("riser"):
            length = min(RISER_BARS, section["bars"]) * BAR
            yield Note("riser", Fraction(self.beats + section["bars"] * BAR - length), Fraction(length), DRUM_PITCH)
