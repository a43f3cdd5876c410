"""Every assets/**/*.jsonnet evaluates to an object that maps output paths to their contents.

A picture's content is SVG text, other text is written as it stands, and anything else is written as JSON.
Imports are looked up beside the importing file, then in assets/.
"""

import functools
import json
import re
from pathlib import Path, PurePosixPath

import picture
from job import BakeError, Job, call, write

IMPORT = re.compile(r"""\bimport(?:str)?\s+['"]([^'"]+)['"]""")
PICTURE_SUFFIXES = {".png", ".jpg"}  # both get PNG data: the texture loader goes by content
MAX_STACK = 2000


@functools.cache
def direct_imports(source, assets):
    places = ([source.parent / name, assets / name] for name in IMPORT.findall(source.read_text(encoding="utf-8")))
    found = (next(filter(Path.is_file, candidates), None) for candidates in places)
    return [path.resolve() for path in found if path]


def with_imports(source, assets):
    files = [source]
    for file in files:
        files.extend(path for path in dict.fromkeys(direct_imports(file, assets)) if path not in files)
    return files


def encode(name, content, previous):
    if PurePosixPath(name).suffix in PICTURE_SUFFIXES:
        if not isinstance(content, str):
            raise BakeError("a picture must be SVG text")
        return picture.rasterise(content, previous / name)
    if isinstance(content, str):
        return content.encode()
    return json.dumps(content, ensure_ascii=False, separators=(",", ":")).encode()


def evaluate(source, assets, folders):
    outputs = json.loads(call("jsonnet", "--max-stack", MAX_STACK, "--jpath", assets, source))
    if not isinstance(outputs, dict):
        raise BakeError("must evaluate to an object of output paths")
    for name, content in outputs.items():
        if name.startswith("/") or ".." in PurePosixPath(name).parts:
            raise BakeError(f"{name} lies outside the output folder")
        try:
            write(folders.stage / name, encode(name, content, folders.previous))
        except BakeError as error:
            raise BakeError(f"{name}: {error}") from None


def jobs(assets):
    own_code = [Path(__file__), Path(picture.__file__)]
    for source in sorted(assets.rglob("*.jsonnet")):
        inputs = own_code + with_imports(source, assets)
        yield Job(str(source.relative_to(assets)), inputs, functools.partial(evaluate, source, assets))
