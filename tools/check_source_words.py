#!/usr/bin/env python3
"""Checks that the interface texts of src/ speak of what a user sees, not of the code's names.

A sentence a user reads names a field by its meaning ("eggs per kilogram"), never by the
identifier the code or a file stores it under ("eggsPerKg is zero.", "Source: class_estimate").
Faults, in the English source texts lupdate finds (so in every language):
- a camelCase identifier (a lower-case word with an upper-case word joined to it:
  "eggsPerKg", "targetSnapshot") inside a text of more than one word;
- a snake_case code ("free_amino", "class_estimate") inside a text of more than one word.
Left alone: file names ("recipes_autosave.json"), paths and placeholders; a text that is the
identifier alone (an export's column key, which the file format fixes); "pH".

Usage: check_source_words.py [--lupdate PATH] [SRC_DIR]   (default: src beside this script's parent)
Exit status 0 when clean, 1 with one line per fault otherwise, 2 when lupdate is missing.
"""
import os
import re
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_tr_contexts import find_lupdate, lupdate_main, relative, run_lupdate  # noqa: E402

# Not after a path, a file name's dot, a placeholder or a hyphenated word; not before a file suffix.
CAMEL = re.compile(r"(?<![\w./%\\-])[a-z][a-z0-9]*(?:[A-Z][a-z0-9]+)+(?![\w.]*\.[a-z]{2,4}\b)(?!\w)")
SNAKE = re.compile(r"(?<![\w./%\\-])[a-z][a-z0-9]*(?:_[a-z0-9]+)+(?!\.[a-z]{2,4}\b)(?!\w)")


def words_faults(source):
    """The identifiers a user would read in `source`, each with its kind."""
    if len(source.split()) < 2:
        return []
    found = [(match.group(0), "camelCase identifier") for match in CAMEL.finditer(source)]
    found += [(match.group(0), "snake_case code") for match in SNAKE.finditer(source)]
    return found


def check_ts(ts, base, src_dir):
    faults = []
    for context in ET.parse(ts).getroot().iter("context"):
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            location = message.find("location")
            where = (f"{relative(location.get('filename'), base, src_dir)}:{location.get('line')}"
                     if location is not None else context.findtext("name") or "?")
            shown = " ".join(source.split())
            if len(shown) > 70:
                shown = shown[:67] + "..."
            for word, kind in words_faults(source):
                faults.append(f"{where}: {kind} \"{word}\" in \"{shown}\": say what the user sees")
    return faults


def check(src_dir, lupdate):
    with tempfile.TemporaryDirectory() as tmp:
        ts, returncode, output = run_lupdate(src_dir, lupdate, tmp)
        if returncode != 0 or not os.path.isfile(ts):
            return [f"lupdate failed (exit {returncode}): {output.strip()[-400:]}"]
        return check_ts(ts, tmp, src_dir)


def main(argv=None):
    return lupdate_main(argv, __doc__.splitlines()[0], check)


if __name__ == "__main__":
    sys.exit(main())
