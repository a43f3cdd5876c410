"""Songs with their previews and charts, menu tunes and sound effects, from assets/music and assets/sounds."""

import functools
import json
import math

import music_audio as audio
import music_notation as notation
from job import TOOLS, Job, write
from music_chart import STYLES, chart
from music_notation import BAR
from music_score import Note, Score, load

# Every tune is heard at one loudness. The game plays songs and most menu tunes at 0.8, and previews and a tune whose
# score says `volume = 1` at full volume, so those are baked that much quieter. The peak leaves room for the encoder's
# overshoot and for a hit sound that lands on a drum.
SONG = {"loudness": -14.5, "peak": -3.0, "tail": 2.5}
MENU_TUNE = {"loudness": -14.5, "peak": -3.0, "tail": 6.0, "loop": True}
PLAYED_AT = 0.8
PREVIEW = {"length": 16.0, "fade_in": 0.02, "fade_out": 2.0, "gain": PLAYED_AT}
NO_CONDITIONS = {"if_rank": 0, "if_avatar": 0, "if_playcount": 0, "if_rp": 0, "if_rankcount": 0, "if_start": "",
                 "if_end": ""}


def write_json(path, content):
    write(path, json.dumps(content, ensure_ascii=False, separators=(",", ":")).encode())


def read_score(source, music):
    return Score(load(source), load(music / "grooves.toml"))


def perform(score, music, mastering):
    return audio.render(score.notes, score.instrument, load(music / "instruments.toml"), beat=score.beat_seconds,
                        length=score.seconds(score.beats), **mastering)


def chart_index(song, difficulty):
    """Results are stored under it, so a song's `number` never changes."""
    return song["number"] * 100 + list(STYLES).index(difficulty) + 1


def describe_chart(song, difficulty, note_count):
    terms = song["charts"][difficulty]
    return NO_CONDITIONS | {
        "chartidx": chart_index(song, difficulty), "creater": song["charter"], "chaeboname": terms["name"],
        "level": terms["level"], "levelname": difficulty, "bpm": song["bpm"], "beat": BAR, "beatvalue": BAR,
        "offset": 0, "point": terms.get("zd", terms.get("form", 0)), "iszd": "zd" in terms,
        "if_per": chart_index(song, terms["after"]) if "after" in terms else 0,
        "first_exc": "", "first_exc_exp": 0, "totalnote": note_count,
    }


def bake_charts(source, music, folders):
    score = read_score(source, music)
    song, charts = score.source, []
    for difficulty in STYLES:
        entries, note_count = chart(score, difficulty)
        write_json(folders.stage / f"server/charts/{chart_index(song, difficulty)}.json", entries)
        charts.append(describe_chart(song, difficulty, note_count))
    write_json(folders.stage / f"server/songs/{source.stem}.json", {
        "name": song["name"], "artist": song["artist"], "genre": song["genre"], "tag": song["tag"],
        "total": round(score.seconds(score.beats) + SONG["tail"], 3), "file": f"{source.stem}.ogg",
        "order": song["number"], "charts": charts,
    })


def bake_song(source, music, folders):
    score = read_score(source, music)
    pcm = perform(score, music, SONG)
    chorus = max(score.sections, key=lambda section: section.energy)
    preview = audio.excerpt(pcm, score.seconds(chorus.beat), **PREVIEW)
    write(folders.stage / f"server/music/{source.stem}.ogg", audio.encode(pcm))
    write(folders.stage / f"server/music/{source.stem}p.ogg", audio.encode(preview))


def bake_menu_tune(source, music, folders):
    score = read_score(source, music)
    played_at = score.source.get("volume", PLAYED_AT)
    mastering = MENU_TUNE | {"loudness": MENU_TUNE["loudness"] + 20 * math.log10(PLAYED_AT / played_at)}
    write(folders.stage / f"{source.stem}.ogg", audio.encode(perform(score, music, mastering)))


def bake_effects(source, music, folders):
    """An effect is one bar of `seconds`, with a line for each instrument that it plays."""
    instruments, effects = load(music / "instruments.toml"), load(source)
    defaults = effects.pop("default")
    for name, own in effects.items():
        effect = defaults | own
        notes = [Note(instrument, step.beat, step.length, notation.pitch(word))
                 for instrument, line in effect["play"].items()
                 for step in notation.steps(line, 1) for word in step.word.split("+")]
        pcm = audio.render(notes, str, instruments, beat=effect["seconds"] / BAR, length=effect["seconds"],
                           tail=effect["tail"], peak=effect["peak"], loop=effect.get("loop", False))
        write(folders.stage / f"{name}.ogg", audio.encode(pcm))


def jobs(assets):
    music = assets / "music"
    reading = [TOOLS / f"music_{name}.py" for name in ("jobs", "notation", "score")] + [music / "grooves.toml"]
    sounding = [TOOLS / "music_audio.py", music / "instruments.toml", *sorted((TOOLS.parent / "synth").iterdir())]
    for folder, bake, tools in (
        (music / "songs", bake_song, sounding),
        (music / "songs", bake_charts, [TOOLS / "music_chart.py"]),
        (music / "menu", bake_menu_tune, sounding),
        (assets / "sounds", bake_effects, sounding),
    ):
        for source in sorted(folder.glob("*.toml")):
            yield Job(f"{source.relative_to(assets)} ({bake.__name__})", [source, *reading, *tools],
                      functools.partial(bake, source, music))
