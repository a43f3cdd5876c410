"""The notation of scores (see docs/music.md): lines of steps, pitches and chord symbols."""

import re
from dataclasses import dataclass
from fractions import Fraction

from job import BakeError

BAR = 4  # beats
OCTAVE = 12
REST, HOLD, WHOLE_CHORD = ".", "-", "x"
LETTERS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "sus": (0, 5, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
}
DEGREES = {1: 0, 3: 1, 5: 2, 7: 3}  # to the chord's tones; a degree above 7 lies an octave higher


@dataclass
class Step:
    beat: Fraction
    length: Fraction
    word: str


def group(words):
    """Turns the bracketed runs of an iterator of words into nested lists."""
    items = []
    for word in words:
        if word == "]":
            break
        items.append(group(words) if word == "[" else word)
    return items


def divide(items, start, span):
    for index, item in enumerate(items):
        length = Fraction(span, len(items))
        if isinstance(item, list):
            yield from divide(item, start + index * length, length)
        else:
            yield Step(start + index * length, length, item)


def steps(line, bars):
    """The sounding steps of a line, repeated or cut to fill `bars`."""
    written = [group(iter(re.findall(r"[][]|[^][\s]+", bar))) for bar in line.split("|")]
    result, sounding = [], False
    for bar in range(bars):
        for step in divide(written[bar % len(written)], Fraction(bar * BAR), BAR):
            if step.word != HOLD:
                sounding = step.word != REST
                if sounding:
                    result.append(step)
            elif sounding:
                result[-1].length += step.length
    return result


def drum_steps(line, bars):
    """A drum line has one character to a step, and its spaces are only for the eye."""
    return steps(" ".join(line), bars)


def pitch(word):
    """`a4` is 69. None for a word that is no pitch."""
    found = re.fullmatch(r"([a-g])([#b]?)(\d)", word)
    return found and LETTERS[found[1]] + ACCIDENTALS[found[2]] + OCTAVE * (int(found[3]) + 1)


def lift(tone, lowest):
    """The first pitch from `lowest` on that is some octave of `tone`."""
    return lowest + (tone - lowest) % OCTAVE


class Chord:
    def __init__(self, symbol, transpose):
        found = re.fullmatch(r"([A-G])([#b]?)(.*)", symbol)
        if not found or found[3] not in QUALITIES:
            raise BakeError(f"{symbol} is no chord")
        self.root = LETTERS[found[1].lower()] + ACCIDENTALS[found[2]] + transpose
        self.intervals = QUALITIES[found[3]]

    def pitches(self, word, lowest):
        """A whole chord stays within one octave, so its voices move little from one chord to the next."""
        if word == WHOLE_CHORD:
            return sorted(lift(self.root + interval, lowest) for interval in self.intervals)
        octaves, degree = divmod(int(word) - 1, 7) if word.isdigit() else (0, -1)
        if degree + 1 not in DEGREES:
            raise BakeError(f"{word} is neither a pitch nor a degree of a chord")
        interval = (*self.intervals, OCTAVE)[DEGREES[degree + 1]]
        return [lift(self.root, lowest) + interval + OCTAVE * octaves]
