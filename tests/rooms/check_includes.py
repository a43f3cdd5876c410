"""Fails when a room includes a header of a room that its CMakeLists.txt does not say it uses."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ROOM = re.compile(r"orbitune_room\((\w+)(?:\s+USES\s+(.*?))?(?:\s+LINKS.*?)?\)", re.S)
INCLUDE = re.compile(r'^#include ["<](.+)[">]', re.M)
KEPT_FROM_THE_GAME = ("SDL", "GLES", "curl/", "boost/", "server/", "desktop/")


def read_rooms():
    """Returns each room's name by its folder, and what each room uses."""
    names, uses = {}, {}
    for lists in [*ROOT.glob("platform/**/CMakeLists.txt"), *ROOT.glob("Classes/**/CMakeLists.txt")]:
        if found := ROOM.search(lists.read_text()):
            names[lists.parent] = found[1]
            uses[found[1]] = (found[2] or "").split()
    uses["app"] = [name for name in uses if name != "app"]
    return names, uses


def reach(room, uses):
    return {room}.union(*(reach(used, uses) for used in uses.get(room, [])))


def faults():
    names, uses = read_rooms()
    for folder, room in names.items():
        for source in [*folder.glob("*.h"), *folder.glob("*.cpp")]:
            for header in INCLUDE.findall(source.read_text()):
                owner = names.get((ROOT / header).parent) or names.get((ROOT / "Classes" / header).parent)
                foreign = folder.is_relative_to(ROOT / "Classes") and header.startswith(KEPT_FROM_THE_GAME)
                if foreign or (owner and owner not in reach(room, uses)):
                    yield f"{source.relative_to(ROOT)} includes {header}"
    for source in ROOT.glob("server/**/*.[hc]*"):
        for header in INCLUDE.findall(source.read_text()):
            if header.startswith("platform/") or (ROOT / "Classes" / header).exists():
                yield f"{source.relative_to(ROOT)} includes {header}"


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or 0)
