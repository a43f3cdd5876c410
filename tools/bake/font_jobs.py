"""Copies the system's free fonts under the names that the game loads."""

import functools
import os
from pathlib import Path

from job import BakeError, Job, write

FONT_FOLDERS = [Path("/usr/share/fonts"), Path("/usr/local/share/fonts"), Path.home() / ".local/share/fonts"]
NAMES = {
    "Play-Bold.ttf": ["fonts/display.ttf"],
    "Play-Regular.ttf": ["fonts/text.ttf", "font/arial.ttf", "universal_orbitune_font_regular2.ttf",
                         "hb-username-glyph-24pt.fnt"],
    "ipaexg.ttf": ["fonts/japanese.ttf"],
    "NanumGothic.ttf": ["fonts/korean.ttf"],
    "wqy-microhei.ttc": ["fonts/fallback.ttf"],
}


def find(file_name):
    return [path for folder in FONT_FOLDERS for path in sorted(folder.rglob(file_name))][:1]


def copy(file_name, folders):
    found = find(file_name)
    if not found:
        raise BakeError("this font is not installed (see packages.txt)")
    first, *repeats = (folders.stage / name for name in NAMES[file_name])
    write(first, found[0].read_bytes())
    for repeat in repeats:
        repeat.parent.mkdir(parents=True, exist_ok=True)
        os.link(first, repeat)


def jobs(_assets):
    for file_name in NAMES:
        yield Job(file_name, [Path(__file__), *find(file_name)], functools.partial(copy, file_name))
