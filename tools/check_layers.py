#!/usr/bin/env python3
"""Checks that the game's includes point down its layers.

Layers, lowest first: engine < framework < interface < effects < puzzles < levels < devtools
< scenes < app (docs/architecture.md). A file may include its own layer and the ones below.

- The engine includes no game code, and no list can allow it.
- A level's code (levels/levelN) includes no other level's.
- A level's scene builders (scenes/levelN) are included only by that level's own builders,
  the scene list and the developer scenes.
- Any other include that points up a layer is named, file by file, in the allow-list
  (tools/layers_allowed.txt, one "FROM -> TO" line each), so a new one cannot slip in
  unnoticed. An entry that no longer matches an include is reported too, so the list
  shrinks as the arrows go.

Exit status 0 when everything holds, 1 with the problems listed otherwise.
"""
import argparse
import pathlib
import re
import sys

RANKS = {
    "engine": 0,
    "framework": 1,
    "interface": 2,
    "effects": 3,
    "puzzles": 4,
    "levels": 5,
    "devtools": 8,
    "scenes": 9,
    "app": 10,
}
# Folders that are game code, whatever their layer: the engine includes none of them.
GAME_FOLDERS = set(RANKS) - {"engine"} | {"game", "tests", "bench", "fuzz"}
KNOWN_FOLDERS = set(RANKS) | GAME_FOLDERS
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
# Scene files that may include any level's builders.
SCENE_HUBS = ("scenes/scene_list.", "scenes/dev/")
LEVEL_FOLDER = re.compile(r"^level\d+$")


def read_allowed(path):
    allowed = {}
    problems = []
    if path is None or not path.exists():
        return allowed, problems
    for n, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        parts = [p.strip() for p in line.split("->")]
        if len(parts) != 2 or not all(parts):
            problems.append(f"{path.name}:{n}: not a 'FROM -> TO' line: {line}")
            continue
        allowed[tuple(parts)] = n
    return allowed, problems


def includes(root):
    for top in RANKS:
        folder = root / top
        if not folder.is_dir():
            continue
        for path in sorted(folder.rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            rel = path.relative_to(root).as_posix()
            text = path.read_text(encoding="utf-8", errors="replace")
            for n, line in enumerate(text.splitlines(), 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = m.group(1)
                if target.split("/", 1)[0] not in KNOWN_FOLDERS:
                    # A path next to the file, if there is one; else a library header.
                    beside = path.parent / target
                    if not beside.is_file():
                        continue
                    target = beside.resolve().relative_to(root.resolve()).as_posix()
                yield rel, n, target


def level_of(parts):
    """The level folder (level1, ...) a levels/ or scenes/ path lies in, or None."""
    return parts[1] if len(parts) > 2 and LEVEL_FOLDER.match(parts[1]) else None


def problem(source, target):
    """Why an include breaks the layers: (reason, may the allow-list excuse it), or None."""
    src, dst = source.split("/"), target.split("/")
    if src[0] == "engine":
        if dst[0] in GAME_FOLDERS:
            return "the engine includes no game code", False
        return None
    if dst[0] not in RANKS:
        return None
    if RANKS[dst[0]] > RANKS[src[0]]:
        return f"{src[0]} is below {dst[0]}", True
    if src[0] == dst[0] == "levels" and level_of(dst) and level_of(src) != level_of(dst):
        return "a level includes no other level's code", True
    if (src[0] == dst[0] == "scenes" and level_of(dst) and level_of(src) != level_of(dst)
            and not source.startswith(SCENE_HUBS)):
        return "a level's scenes are included only by its own, the scene list and dev scenes", True
    return None


def check(root, allowed_path):
    allowed, problems = read_allowed(allowed_path)
    used = set()
    for source, line, target in includes(root):
        found = problem(source, target)
        if found is None:
            continue
        reason, excusable = found
        if excusable and (source, target) in allowed:
            used.add((source, target))
            continue
        where = "" if excusable else " (no list can allow this)"
        problems.append(f"{source}:{line}: includes {target}: {reason}{where}")
    for pair, n in sorted(allowed.items(), key=lambda item: item[1]):
        if pair not in used:
            problems.append(f"{allowed_path.name}:{n}: '{pair[0]} -> {pair[1]}' matches no upward "
                            "include any more: take it off the list")
    return problems


def main():
    here = pathlib.Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path, default=here.parent,
                        help="the source tree (default: this checkout)")
    parser.add_argument("--allowed", type=pathlib.Path, default=None,
                        help="the allow-list (default: ROOT/tools/layers_allowed.txt)")
    args = parser.parse_args()
    allowed = args.allowed if args.allowed else args.root / "tools" / "layers_allowed.txt"
    problems = check(args.root, allowed)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} layering problem(s)")
        return 1
    print("layers hold")
    return 0


if __name__ == "__main__":
    sys.exit(main())
