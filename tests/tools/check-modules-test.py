#!/usr/bin/env python3
"""Runs tools/check-modules.py over small scratch trees and checks what it lets through."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "check-modules.py")

GRAPH = """
engine_module(core LIBS fmt::fmt)  # the base
engine_module(render DEPS core
  LIBS SDL2::SDL2)
engine_module(ui DEPS render)
"""

# (what, extra files, expected rc, text the report must hold)
CASES = [
    ("an include through the graph is allowed",
     {"engine/ui/Button.cpp": '#include "engine/core/Log.h"\n#include "engine/ui/Button.h"\n'}, 0, ""),
    ("a lower module may not use a higher one",
     {"engine/core/Log.cpp": '#include <vector>\n#include "engine/ui/Button.h"\n'}, 1,
     'engine/core/Log.cpp:2: forbidden include "engine/ui/Button.h"'),
    ("the engine may not use the game by its own path",
     {"engine/render/Sprite.cpp": '#include "Game/Thing.h"\n'}, 1,
     'engine/render/Sprite.cpp:1: forbidden include "Game/Thing.h": the engine may not use the game'),
    ("the engine may not reach the game by a relative path",
     {"engine/render/Sprite.h": '#pragma once\n#include "../../src/Game/Thing.h"\n'}, 1,
     'engine/render/Sprite.h:2: forbidden include "../../src/Game/Thing.h"'),
    ("the engine may not use the program",
     {"engine/core/Log.h": '#include "app/Main.h"\n'}, 1, "the engine may not use the program"),
    ("the game may not use the program",
     {"src/Game/Thing.cpp": '#include "app/Main.h"\n'}, 1, "src/Game/Thing.cpp:1"),
    ("an include inside a block comment is ignored",
     {"engine/core/Log.cpp": '/* an old note:\n#include "engine/ui/Button.h"\n*/\n'}, 0, ""),
    ("a folder that is not a declared module is reported",
     {"engine/stray/Thing.cpp": "\n"}, 1, "engine/stray: folder is not declared"),
    ("a cycle in the declared graph fails",
     {"engine/CMakeLists.txt": GRAPH + "engine_module(loop DEPS ui)\nengine_module(back DEPS loop)\n"
                                       "engine_module(x DEPS back x)\n"}, 1, "cycle"),
    ("a dependency on an undeclared module fails",
     {"engine/CMakeLists.txt": GRAPH + "engine_module(host DEPS ui audio)\n"}, 1, "undeclared module audio"),
]


def build_tree(root, files):
    tree = {"engine/CMakeLists.txt": GRAPH, "engine/core/Log.h": "", "engine/render/Sprite.h": "",
            "engine/ui/Button.h": "", "src/Game/Thing.h": "", "app/Main.h": ""}
    tree.update(files)
    for path, text in tree.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


class ModuleCheck(unittest.TestCase):
    def test_cases(self):
        for what, files, rc, expected in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as root:
                build_tree(root, files)
                run = subprocess.run([sys.executable, CHECKER, "--root", root], capture_output=True, text=True)
                self.assertEqual(run.returncode, rc, run.stderr)
                self.assertIn(expected, run.stderr)


if __name__ == "__main__":
    unittest.main()
