"""The unit of work of the bake.

A module `tools/bake/*_jobs.py` adds work by defining `jobs(assets)`, which yields the `Job`s of that source folder.
"""

import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Sequence

TOOLS = Path(__file__).resolve().parent


class BakeError(Exception):
    """A fault in a source, worded for whoever wrote that source."""


@dataclass(frozen=True)
class Folders:
    stage: Path  # empty; whatever the job writes below it is its output, under the same relative path
    previous: Path  # the last bake, for reading only


@dataclass(frozen=True)
class Job:
    """Runs again when the content of an input changes or an output is gone.

    `run` is called in another process, so it is a module-level function or a `functools.partial` of one.
    `inputs` should name the job's own code too.
    """

    name: str
    inputs: Sequence[Path]
    run: Callable[[Folders], None]


def call(*command, stdin=b""):
    """Runs a tool and returns its standard output."""
    try:
        done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed (see packages.txt)") from None
    if done.returncode != 0:
        raise BakeError(done.stderr.decode(errors="replace").strip() or f"{command[0]} failed")
    return done.stdout


def write(path, content):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(content)
