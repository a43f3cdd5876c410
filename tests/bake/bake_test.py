"""The bake, run on small source folders."""

import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "tools/bake/bake.py"
SQUARE = '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" %s/>'


class BakeTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.assets, self.out = folder / "assets", folder / "out"
        self.assets.mkdir()

    def bake(self, sources):
        for name, text in sources.items():
            (self.assets / name).write_text(text)
        command = [sys.executable, BAKE, "--assets", self.assets, "--out", self.out]
        return subprocess.run(command, capture_output=True, text=True, check=False)

    def test_redoes_only_what_a_change_reaches_and_removes_what_is_no_longer_made(self):
        self.bake({
            "deep.libsonnet": "'old'",
            "near.libsonnet": "import 'deep.libsonnet'",
            "a.jsonnet": "{ [(import 'near.libsonnet') + '.txt']: 'a' }",
            "b.jsonnet": "{ 'b.txt': 'b' }",
        })
        untouched = (self.out / "b.txt").stat().st_ino
        self.assertEqual(self.bake({}).stdout, "")

        self.bake({"deep.libsonnet": "'new'"})
        self.assertEqual(sorted(path.name for path in self.out.glob("*.txt")), ["b.txt", "new.txt"])
        self.assertEqual((self.out / "b.txt").stat().st_ino, untouched)

        (self.assets / "a.jsonnet").unlink()
        (self.out / "b.txt").unlink()
        self.bake({})
        self.assertEqual([path.name for path in self.out.glob("*.txt")], ["b.txt"])

    def test_a_faulty_source_fails_every_time_and_is_named(self):
        self.bake({"a.jsonnet": "{ 'a.txt': 'a' }"})
        for fault in ["{ 'a.txt': 'rival' }", "{ '../a.txt': '' }", "{ 'b.png': 'no picture' }", "{ oops"]:
            with self.subTest(fault):
                for sources in [{"b.jsonnet": fault}, {}]:
                    result = self.bake(sources)
                    self.assertEqual(result.returncode, 1)
                    self.assertIn("error: b.jsonnet", result.stderr)
                self.assertEqual((self.out / "a.txt").read_text(), "a")

    def test_a_picture_records_its_density(self):
        for attribute, density in [("", 2), ('data-density="0.5"', 0.5)]:
            self.bake({"a.jsonnet": "{ 'a.png': '%s' }" % (SQUARE % attribute)})
            png = (self.out / "a.png").read_bytes()
            (pixels,) = struct.unpack_from(">I", png, png.index(b"IHDR") + 4)
            (per_metre,) = struct.unpack_from(">I", png, png.index(b"pHYs") + 4)
            self.assertEqual(pixels, 10 * density)
            self.assertAlmostEqual(per_metre * 0.0254 / 72, density, places=3)


if __name__ == "__main__":
    unittest.main()
