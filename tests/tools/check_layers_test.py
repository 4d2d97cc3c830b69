#!/usr/bin/env python3
"""The layering check catches includes planted in a small tree of its own."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check_layers.py"


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.dir.name)
        # A tree that holds: each layer includes its own and the ones below.
        self.write("engine/core/object.h", '#include <vector>\n#include "engine/math/vec.h"\n')
        self.write("engine/math/vec.h", "")
        self.write("framework/save/save_system.cpp", '#include "engine/core/object.h"\n')
        self.write("puzzles/grid_manager.h", '#include "framework/save/save_system.h"\n')
        self.write("levels/level1/moth.h", '#include "puzzles/grid_manager.h"\n')
        self.write("levels/level2/bell.h", '#include "levels/level2/rope.h"\n')
        self.write("scenes/level1/hub01_room.cpp", '#include "scenes/pieces/door_piece.h"\n')
        self.write("scenes/scene_list.cpp", '#include "scenes/level1/hub01_room.h"\n')
        self.write("scenes/dev/demo.cpp", '#include "scenes/level2/hub02_room.h"\n')
        self.write("app/main.cpp", '#include "scenes/scene_list.h"\n')
        self.write("tools/layers_allowed.txt", "# none yet\n")

    def tearDown(self):
        self.dir.cleanup()

    def write(self, rel, text):
        path = self.root / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")

    def run_check(self):
        done = subprocess.run([sys.executable, str(SCRIPT), "--root", str(self.root)],
                              capture_output=True, text=True, check=False)
        return done.returncode, done.stdout

    def test_a_tree_that_keeps_its_layers_passes(self):
        status, out = self.run_check()
        self.assertEqual(status, 0, out)

    def test_planted_includes_are_caught(self):
        cases = [
            ("engine/core/object.h", "framework/save/save_system.h", "the engine includes no game code"),
            ("engine/core/object.h", "game/game_version.h", "the engine includes no game code"),
            ("framework/save/save_system.cpp", "levels/level1/moth.h", "framework is below levels"),
            ("puzzles/grid_manager.h", "scenes/scene_list.h", "puzzles is below scenes"),
            ("levels/level2/bell.h", "levels/level1/moth.h", "no other level's code"),
            ("scenes/level1/hub01_room.cpp", "scenes/level2/hub02_room.h", "a level's scenes"),
            ("scenes/pieces/door_piece.h", "scenes/level3/end_screen.h", "a level's scenes"),
        ]
        for source, target, reason in cases:
            with self.subTest(source=source, target=target):
                path = self.root / source
                kept = path.read_text(encoding="utf-8") if path.exists() else None
                self.write(source, (kept or "") + f'#include "{target}"\n')
                status, out = self.run_check()
                self.assertEqual(status, 1, out)
                self.assertIn(f"{source}:", out)
                self.assertIn(f"includes {target}: ", out)
                self.assertIn(reason, out)
                if kept is None:
                    path.unlink()
                else:
                    path.write_text(kept, encoding="utf-8")

    def test_a_relative_include_is_judged_by_where_it_points(self):
        self.write("effects/raven.h", "")
        self.write("framework/input/controll.cpp", '#include "../../effects/raven.h"\n')
        status, out = self.run_check()
        self.assertEqual(status, 1, out)
        self.assertIn("includes effects/raven.h: framework is below effects", out)

    def test_the_allow_list_excuses_only_what_it_names(self):
        self.write("framework/save/save_system.cpp",
                   '#include "levels/level1/moth.h"\n#include "levels/level2/bell.h"\n')
        self.write("tools/layers_allowed.txt",
                   "# the save keeps the moth's flag\n"
                   "framework/save/save_system.cpp -> levels/level1/moth.h\n")
        status, out = self.run_check()
        self.assertEqual(status, 1, out)
        self.assertNotIn("moth.h", out)
        self.assertIn("framework/save/save_system.cpp:2: includes levels/level2/bell.h", out)

    def test_the_engine_cannot_be_allowed_game_code(self):
        self.write("engine/core/object.h", '#include "framework/save/save_system.h"\n')
        self.write("tools/layers_allowed.txt",
                   "engine/core/object.h -> framework/save/save_system.h\n")
        status, out = self.run_check()
        self.assertEqual(status, 1, out)
        self.assertIn("no list can allow this", out)

    def test_stale_and_malformed_allow_lines_are_reported(self):
        self.write("tools/layers_allowed.txt",
                   "framework/save/save_system.cpp -> levels/level1/moth.h\n"
                   "framework/save/save_system.cpp levels/level1/moth.h\n")
        status, out = self.run_check()
        self.assertEqual(status, 1, out)
        self.assertIn("layers_allowed.txt:1: 'framework/save/save_system.cpp -> "
                      "levels/level1/moth.h' matches no upward include", out)
        self.assertIn("layers_allowed.txt:2: not a 'FROM -> TO' line", out)

    def test_commented_out_includes_do_not_count(self):
        self.write("framework/save/save_system.cpp", '// #include "levels/level1/moth.h"\n')
        status, out = self.run_check()
        self.assertEqual(status, 0, out)


if __name__ == "__main__":
    unittest.main()
