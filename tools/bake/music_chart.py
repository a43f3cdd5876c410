"""Derives a chart from a score: first the moments worth playing, then what kind of note each is, then the hands."""

import bisect
import math
import statistics
from dataclasses import dataclass, field
from fractions import Fraction

from music_notation import BAR

MELODY_TRACKS = ("lead", "theme")
LEFT, RIGHT = 0, 2  # a hand's top lane; its bottom lane is the next
TOP, BOTTOM = 0, 1
CENTRE = 4
LONG_HEAD, LONG_END = 1, 2
COLOURED_DIVISIONS = (1, 2, 3, 4, 6, 8)
RELEASE_BEATS = Fraction(1, 2)  # a long note ends this much before its sound, to free the thumb
SHORTEST_LONG_BEATS = Fraction(3, 2)
CENTRE_ROOM = 0.21  # seconds that a thumb needs to reach the centre or come back
FLOWING = 0.4  # seconds; notes closer than this alternate hands


@dataclass(frozen=True)
class Style:
    """Times are seconds, so that a style asks the same of the fingers at any tempo."""

    gaps: tuple  # the least time between two moments, by the section's energy
    hand_gap: float  # the least time between two touches of one hand
    drum_grid: Fraction  # drums count only on multiples of so many beats
    long_from: float  # a melody note this long is held
    chord_every: tuple  # in beats, by energy: where melody and drum together make a chord; 0 for never
    centre_every: int  # bars from one centre note to the next
    plays_while_holding: bool
    plays_arpeggios: bool


STYLES = {
    "easy": Style((0.9, 0.62, 0.42), 0.4, Fraction(2), 0.9, (0, 0, 16), 8, False, False),
    "core": Style((0.3, 0.2, 0.155), 0.22, Fraction(1), 0.68, (0, 8, 4), 4, False, False),
    "extra": Style((0.15, 0.078, 0.078), 0.155, Fraction(1, 24), 0.6, (4, 2, 1), 4, True, True),
}


@dataclass(eq=False)
class Moment:
    beat: Fraction
    sounds: dict = field(default_factory=dict)  # track to note
    hold: Fraction = Fraction(0)
    is_chord: bool = False
    is_centre: bool = False

    @property
    def melody(self):
        return next((self.sounds[track] for track in MELODY_TRACKS if track in self.sounds), None)

    @property
    def has_drum(self):
        return not self.sounds.keys().isdisjoint({"kick", "snare", "tom"})

    @property
    def stress(self):
        return sum(self.beat % grid == 0 for grid in (Fraction(1, 4), Fraction(1, 2), 1, 2, BAR))


@dataclass(frozen=True)
class Touch:
    beat: Fraction
    lane: int
    hold: Fraction


class Charter:
    def __init__(self, score, style):
        self.score, self.style = score, style
        self.moments = self.choose(self.candidates())
        self.mark_centres()
        self.mark_holds()
        self.mark_chords()

    def energy(self, moment):
        return self.score.section_at(moment.beat).energy

    def candidates(self):
        """Everything that starts to sound after the first bar, which is for listening."""
        moments = {}
        for note in self.score.notes:
            if note.beat >= BAR:
                moments.setdefault(note.beat, Moment(note.beat)).sounds[note.track] = note
        self.sung_bars = {moment.beat // BAR for moment in moments.values() if moment.melody}
        return [moment for moment in moments.values() if self.weight(moment) > 0]

    def weight(self, moment):
        """What a listener would tap along to first: a crash, the melody, the drums, and failing those the rest."""
        if "crash" in moment.sounds:
            return 30
        if moment.melody:
            return 10 + moment.stress + 2 * min(moment.melody.length, 3)
        if moment.has_drum and moment.beat % self.style.drum_grid == 0:
            return 3 + moment.stress
        if "arp" in moment.sounds and moment.beat % self.style.drum_grid == 0:
            drives = self.style.plays_arpeggios and self.energy(moment) == 3 and moment.beat % Fraction(1, 2) == 0
            return 1 + moment.stress / 10 if drives or moment.beat // BAR not in self.sung_bars else 0
        return 0

    def choose(self, candidates):
        """The weightiest first, each only if it keeps its distance from those already chosen."""
        chosen = []
        for moment in sorted(candidates, key=lambda moment: (-self.weight(moment), moment.beat)):
            at = bisect.bisect(chosen, moment.beat, key=lambda other: other.beat)
            gap = self.style.gaps[self.energy(moment) - 1]
            if all(self.apart(moment, other) >= gap for other in chosen[max(at - 1, 0):at + 1]):
                chosen.insert(at, moment)
        return chosen

    def apart(self, one, other):
        return self.score.seconds(abs(one.beat - other.beat))

    def mark_centres(self):
        """A phrase opens with a centre note where the melody leaves a thumb the time; drums make way for it."""
        for moment in list(self.moments):
            if (moment.beat - self.score.section_at(moment.beat).beat) % (self.style.centre_every * BAR) == 0:
                near = [other for other in self.moments if 0 < self.apart(moment, other) < CENTRE_ROOM]
                if not any(other.melody for other in near):
                    moment.is_centre = True
                    self.moments = [other for other in self.moments if other not in near]

    def is_long(self, moment):
        return (moment.melody and not moment.is_centre and moment.melody.length >= SHORTEST_LONG_BEATS
                and self.score.seconds(moment.melody.length) >= self.style.long_from)

    def mark_holds(self):
        """Under a long note the other hand plays only drums, and no faster than one hand can."""
        kept, held = [], None
        for moment in self.moments:
            room = CENTRE_ROOM if moment.is_centre else self.style.hand_gap
            if held and self.score.seconds(moment.beat - held.beat - held.hold) < room:
                if not moment.melody and not moment.is_centre:
                    if self.style.plays_while_holding and moment.has_drum and self.apart(moment, kept[-1]) >= room:
                        kept.append(moment)
                    continue
                held.hold -= RELEASE_BEATS
            held = moment if self.is_long(moment) else None
            if held:
                held.hold = moment.melody.length - RELEASE_BEATS
            kept.append(moment)
        self.moments = kept

    def mark_chords(self):
        """Chords go where both hands are free, before and after."""
        free_from = -math.inf
        for moment, following in zip(self.moments, [*self.moments[1:], None]):
            room = min(self.score.seconds(moment.beat - free_from),
                       self.apart(moment, following) if following else math.inf)
            section = self.score.section_at(moment.beat)
            into_section = moment.beat - section.beat
            chord_every = self.style.chord_every[section.energy - 1]
            if room >= self.style.hand_gap and not moment.is_centre:
                stressed = chord_every and into_section % chord_every == 0 and moment.melody and moment.has_drum
                moment.is_chord = bool(stressed or "crash" in moment.sounds)
            free_from = max(free_from, moment.beat + moment.hold)

    def row(self, moment):
        """High sounds come from above: the melody's upper half within its two bars, and the snare."""
        for track in (*MELODY_TRACKS, "tom"):
            if track in moment.sounds:
                return self.row_by_pitch(moment, track)
        if moment.has_drum or "arp" not in moment.sounds:
            return TOP if "snare" in moment.sounds and moment.beat % 2 >= 1 else BOTTOM
        return self.row_by_pitch(moment, "arp")

    def row_by_pitch(self, moment, track):
        phrase = [other.sounds[track].pitch for other in self.moments
                  if track in other.sounds and other.beat // (2 * BAR) == moment.beat // (2 * BAR)]
        return TOP if moment.sounds[track].pitch > statistics.mean(phrase) else BOTTOM

    def hand(self, moment, previous, last_hand, free_from):
        """Hands take turns; a slow repeat of a pitch stays under its thumb; a bar after a pause starts afresh."""
        rested, tired = sorted((LEFT + RIGHT - last_hand, last_hand), key=free_from.get)
        if self.score.seconds(moment.beat - free_from[tired]) < max(FLOWING, self.style.hand_gap):
            return rested
        if moment.beat % (2 * BAR) == 0:
            return LEFT if moment.beat % (4 * BAR) == 0 else RIGHT
        repeats = previous and moment.melody and previous.melody and moment.melody.pitch == previous.melody.pitch
        return tired if repeats else rested

    def touches(self):
        hand, free_from = RIGHT, {LEFT: Fraction(-BAR), RIGHT: Fraction(-BAR)}
        for previous, moment in zip([None, *self.moments], self.moments):
            hand, row = self.hand(moment, previous, hand, free_from), self.row(moment)
            free_from[hand] = moment.beat + moment.hold
            yield Touch(moment.beat, CENTRE if moment.is_centre else hand + row, moment.hold)
            if moment.is_chord:
                other = LEFT + RIGHT - hand
                crosses = self.style.plays_while_holding and "snare" in moment.sounds
                free_from[other] = moment.beat
                yield Touch(moment.beat, other + (TOP + BOTTOM - row if crosses else row), Fraction(0))


def divisions(touches):
    """One division for all notes of a beat: the game tells a beat's notes apart by their sub-beat position alone."""
    by_beat = {}
    for touch in touches:
        by_beat[int(touch.beat)] = math.lcm(by_beat.get(int(touch.beat), 1), touch.beat.denominator)
    return by_beat


def entry(score, beat, lane, long_mark, division):
    if division not in COLOURED_DIVISIONS or division % beat.denominator:
        division = beat.denominator
    return {
        "time": round(score.seconds(beat), 4), "line": lane, "linelong": long_mark, "beatposition": int(beat),
        "subbeatnum": division, "subbeatposition": int(beat % 1 * division), "beatvalue": BAR,
        "mybpm": score.source["bpm"], "changebpm": 0, "linecheck": 0, "offset": 0, "speed": 1, "stop": 0,
    }


def chart(score, difficulty):
    """Returns the entries as the server sends them, each long note followed by its end, and the number of notes."""
    touches = list(Charter(score, STYLES[difficulty]).touches())
    division = divisions(touches)
    entries = []
    for touch in touches:
        entries.append(entry(score, touch.beat, touch.lane, LONG_HEAD if touch.hold else 0, division[int(touch.beat)]))
        if touch.hold:
            entries.append(entry(score, touch.beat + touch.hold, touch.lane, LONG_END, 1))
    return entries, len(touches)
