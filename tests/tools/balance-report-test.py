#!/usr/bin/env python3
"""Runs tools/balance-report on the built game and checks the picture it writes.

Usage: balance-report-test.py GAME_BINARY
"""
import json
import os
import pathlib
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

TOOL = pathlib.Path(__file__).resolve().parent.parent.parent / "tools" / "balance-report"
GAME = None  # from the command line


def read_png(data):
    """(width, height, rows of RGB bytes) of an 8-bit RGB PNG with unfiltered rows; every
    chunk's checksum is checked."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, idat, size = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        (crc,) = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        assert crc == zlib.crc32(kind + body), f"bad checksum on {kind}"
        if kind == b"IHDR":
            size = struct.unpack(">IIBBBBB", body)
            assert size[2:5] == (8, 2, 0), size
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height = size[0], size[1]
    raw = zlib.decompress(idat)
    stride = width * 3 + 1
    assert len(raw) == stride * height
    return width, height, [raw[y * stride + 1:(y + 1) * stride] for y in range(height)]


def near(rows, colour, within=24):
    """How many pixels lie within `within` of `colour` (as RGB distance)."""
    count = 0
    for row in rows:
        for i in range(0, len(row), 3):
            if sum((row[i + k] - colour[k]) ** 2 for k in range(3)) <= within * within:
                count += 1
    return count


def run(*args):
    return subprocess.run([sys.executable, str(TOOL), *args], stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, text=True, timeout=600)


class BalanceReport(unittest.TestCase):
    def test_two_seeds_give_one_picture_with_a_line_each_and_their_stats(self):
        with tempfile.TemporaryDirectory() as folder:
            out = pathlib.Path(folder) / "deep" / "report.png"
            kept = pathlib.Path(folder) / "stats"
            done = run("--binary", GAME, "--out", str(out), "--seeds", "2",
                       "--game-minutes", "0.5", "--keep-stats", str(kept))
            self.assertEqual(done.returncode, 0, done.stderr)
            width, height, rows = read_png(out.read_bytes())
            self.assertEqual((width, height), (1600, 1100))
            # Seed 1 draws in blue and seed 2 in orange, a line in each panel; no third seed's
            # green.
            self.assertGreater(near(rows, (31, 119, 180)), 400)
            self.assertGreater(near(rows, (230, 110, 20)), 400)
            self.assertEqual(near(rows, (44, 160, 44)), 0)
            self.assertEqual(sorted(p.name for p in kept.iterdir()),
                             ["seed-1.json", "seed-2.json"])
            stats = json.loads((kept / "seed-1.json").read_text())
            self.assertEqual(len(stats["timeline"]["seconds"]), 30)
            self.assertEqual([line.split(":")[0] for line in done.stdout.splitlines()],
                             ["seed 1", "seed 2"])

    def test_failures_say_why_and_write_nothing(self):
        with tempfile.TemporaryDirectory() as folder:
            out = pathlib.Path(folder) / "report.png"
            cases = [
                ("a game that fails", ["--binary", "/bin/false"], "exited with 1"),
                ("no game there", ["--binary", str(pathlib.Path(folder) / "none")], "no game at"),
                ("no seeds", ["--binary", GAME, "--seeds", "0"], "must be above 0"),
            ]
            for what, args, reason in cases:
                with self.subTest(what):
                    done = run("--out", str(out), *args)
                    self.assertNotEqual(done.returncode, 0)
                    self.assertIn(reason, done.stderr)
                    self.assertFalse(out.exists())


if __name__ == "__main__":
    if len(sys.argv) < 2 or not os.path.exists(sys.argv[1]):
        sys.exit("usage: balance-report-test.py GAME_BINARY")
    GAME = sys.argv.pop(1)
    unittest.main()
