#!/usr/bin/env python3
"""Checks the text table (assets/text/horvik_texts.xml) against itself and the code.

The table: every entry has an ID as its first attribute, IDs are unique, and each entry has
a non-empty line in each of the ten languages, each language once. Line breaks are written
" #n " (a bare "#n" would show as written).

The code: every text ID the game asks for (GetText/ShowText calls, ID fields set in code,
and string constants that look like text IDs) is in the table; an ID the code builds at run
time from a literal prefix, or a constant that may be one, needs at least one entry starting
with it.

Exit status 0 when everything holds, 1 with the problems listed otherwise.
"""
import argparse
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

LANGUAGES = ["en", "dk", "swe", "ger", "fra", "chi", "jp", "kor", "sp", "bra"]
SOURCE_DIRS = ["framework", "interface", "effects", "puzzles", "levels", "devtools", "scenes"]
# Literals that look like text IDs wherever they stand in the code.
ID_LIKE = re.compile(r'"((?:Level\d_|Before_|End_|Settings_|Title_|Language_|Generator_Hint_)[A-Za-z0-9_]*)"')
CALL = re.compile(r'\b(?:GetText|ShowText)\(\s*"([^"]*)"\s*(\+)?')
FIELD = re.compile(r'\b(?:ID|brennaID|isoldeID|xmlID)\s*=\s*"([^"]*)"')


def check_table(path):
    problems = []
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        return {}, [f"{path}: does not parse: {e}"]
    if root.tag != "allTexts":
        problems.append(f"{path}: the root element is '{root.tag}', not 'allTexts'")
    table = {}
    for n, entry in enumerate(root.findall("text"), 1):
        if not entry.attrib:
            problems.append(f"entry {n}: has no ID attribute")
            continue
        text_id = next(iter(entry.attrib.values()))
        if not text_id:
            problems.append(f"entry {n}: empty ID")
            continue
        if text_id in table:
            problems.append(f"{text_id}: appears twice")
            continue
        lines = {}
        for child in entry:
            if child.tag not in LANGUAGES:
                problems.append(f"{text_id}: unknown language '{child.tag}'")
            elif child.tag in lines:
                problems.append(f"{text_id}: language '{child.tag}' twice")
            else:
                lines[child.tag] = "".join(child.itertext())
        for lang in LANGUAGES:
            line = lines.get(lang, "")
            if not line.strip():
                problems.append(f"{text_id}: no '{lang}' line")
            elif re.search(r"#n", line.replace(" #n ", "")):
                problems.append(f"{text_id}/{lang}: '#n' without a blank on each side")
        table[text_id] = lines
    return table, problems


def used_ids(repo):
    exact, prefixes = {}, {}
    for folder in SOURCE_DIRS:
        for path in sorted((repo / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            where = str(path.relative_to(repo))
            for m in CALL.finditer(text):
                (prefixes if m.group(2) else exact).setdefault(m.group(1), where)
            for m in FIELD.finditer(text):
                exact.setdefault(m.group(1), where)
            # A constant may name one entry or the prefix of a family built at run time.
            for m in ID_LIKE.finditer(text):
                prefixes.setdefault(m.group(1), where)
    exact.pop("", None)
    return exact, prefixes


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--repo", default=pathlib.Path(__file__).resolve().parent.parent, type=pathlib.Path)
    parser.add_argument("--table", type=pathlib.Path)
    args = parser.parse_args()
    table_path = args.table or args.repo / "assets" / "text" / "horvik_texts.xml"
    table, problems = check_table(table_path)
    exact, prefixes = used_ids(args.repo)
    for text_id, where in sorted(exact.items()):
        if text_id not in table:
            problems.append(f"{where}: text ID '{text_id}' is not in the table")
    for prefix, where in sorted(prefixes.items()):
        if not any(k.startswith(prefix) for k in table):
            problems.append(f"{where}: no text ID starts with '{prefix}'")
    for p in problems:
        print(p)
    count = len(exact) + len(prefixes)
    print(f"{table_path.name}: {len(table)} entries, {count} IDs used in code, "
          f"{len(problems)} problem{'' if len(problems) == 1 else 's'}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
