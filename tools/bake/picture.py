"""SVG text to PNG.

The SVG's width and height are points. Its root may ask for pixels per point with `data-density`; the density is
recorded in the PNG as dots per inch, from which the texture loader gets the size in points back.
"""

import hashlib
import re
import struct
import zlib
from pathlib import Path

from job import call

DEFAULT_DENSITY = 2.0
POINTS_PER_METRE = 72 / 0.0254
HEADER_END = 33  # the signature and the IHDR chunk
OWN_CODE = Path(__file__).read_bytes()


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def density_of(svg):
    asked = re.match(r'[^>]*\bdata-density="([0-9.]+)"', svg)
    return float(asked[1]) if asked else DEFAULT_DENSITY


def rasterise(svg, previous):
    """Returns the PNG's bytes. Each PNG carries its source's digest, so an unchanged `previous` file is reused."""
    source = svg.encode()
    stamp = chunk(b"tEXt", b"Source\0" + hashlib.sha256(OWN_CODE + source).hexdigest().encode())
    if previous.is_file() and (old := previous.read_bytes()).startswith(stamp, HEADER_END):
        return old

    density = density_of(svg)
    png = call("rsvg-convert", "--zoom", density, stdin=source)
    per_metre = round(density * POINTS_PER_METRE)
    resolution = chunk(b"pHYs", struct.pack(">IIB", per_metre, per_metre, 1))
    return png[:HEADER_END] + stamp + resolution + png[HEADER_END:]
