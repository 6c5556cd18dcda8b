#!/usr/bin/env python3
"""Checks that the bait type travels as its enum and meets its words only at the files.

Inside the program the kind of a bait is a `BaitType`; the words files hold for it
("boilie", "wafter", "popup" and the older spellings the readers accept) are read
and written by the bait-type table (core/BaitType.cpp) and the readers and writers of
the files (storage/, the frozen prediction of a production run, the export figures).
Elsewhere these are faults:

- a comparison of a bait-type value with a text literal (`baitType == "popup"`,
  `baitType != QLatin1String("boilie")`, `baitType.compare(u"wafter") == 0`, …);
- a comparison of anything with a bait-type word (`== QLatin1String("popup")`),
  since a text that is compared with one is a bait type carried as text;
- a `QString` declaration (field, parameter, variable or function) whose name is a
  bait type (`QString baitType`, `const QString &baitTypeA`, `QString resolveBaitType(`).

Usage: check_bait_type.py [SRC_DIR]   (default: src beside this script's parent)
Exit status 0 when clean, 1 with one line per fault otherwise.
"""
import os
import re
import sys

# The file boundary: the folder of the readers and writers, and the files that turn
# the value into its words for a file (and back).
BOUNDARY_FOLDERS = ("storage",)
BOUNDARY_FILES = {
    "core/BaitType.cpp",
    "core/BaitType.h",
    "core/production/PredictionSnapshot.cpp",
    "core/production/PredictionSnapshot.h",
    # The frozen hook-bait performance of a production run: its own stored words.
    "analysis/hookbait/HookbaitPerformanceSnapshot.cpp",
    "analysis/hookbait/HookbaitPerformanceSnapshot.h",
}

WORDS = r"(?:popup|pop-up|pop_up|wafter|boilie|boil)"
LITERAL = r"(?:QLatin1String|QStringLiteral|QString|QStringView|QLatin1StringView)?\s*\(?\s*u?\""
NAME = r"\w*[bB]aitType[AB]?"
ACCESS = r"(?:\(\s*\))?(?:\.(?:trimmed|toLower|toCaseFolded|simplified)\(\))*"

COMPARED_WITH_TEXT = re.compile(r"\b(" + NAME + r")\b" + ACCESS + r"\s*[!=]=\s*" + LITERAL)
TEXT_COMPARED_WITH = re.compile(LITERAL + r"[^\"]*\"\s*\)?\s*[!=]=\s*(?:\w+\.)*(" + NAME + r")\b")
COMPARE_CALL = re.compile(r"\b(" + NAME + r")\b" + ACCESS
                          + r"\.(?:compare|startsWith|endsWith|contains)\(\s*" + LITERAL)
WORD_COMPARED = re.compile(r"[!=]=\s*" + LITERAL + WORDS + r"\"|" + LITERAL + WORDS + r"\"\s*\)?\s*[!=]=")
TEXT_DECLARATION = re.compile(r"\bQString\s*(?:const\s*)?&?\s*(" + NAME + r")\b")
# A text function that says what else it gives for a kind (`profileIdForBaitType`) is no bait type.
OTHER_TEXT = re.compile(r"(?:Id|Label|Name|Word|Text|Key)(?:For|Of)BaitType$")


def code_lines(path):
    """(number, line) pairs with // comments cut off (the rules are about code)."""
    with open(path, encoding="utf-8", errors="replace") as handle:
        in_block = False
        for number, line in enumerate(handle, 1):
            if in_block:
                end = line.find("*/")
                if end < 0:
                    continue
                line = line[end + 2:]
                in_block = False
            start = line.find("/*")
            if start >= 0 and line.find("*/", start) < 0:
                line = line[:start]
                in_block = True
            cut = line.find("//")
            yield number, (line if cut < 0 else line[:cut])


def source_files(src_dir):
    for dirpath, _, filenames in os.walk(src_dir):
        for name in sorted(filenames):
            if name.endswith((".h", ".hpp", ".cpp")):
                path = os.path.join(dirpath, name)
                yield os.path.relpath(path, src_dir).replace(os.sep, "/"), path


def on_boundary(rel):
    return rel.split("/")[0] in BOUNDARY_FOLDERS or rel in BOUNDARY_FILES


def check(src_dir):
    faults = []
    for rel, path in source_files(src_dir):
        if on_boundary(rel):
            continue
        for number, line in code_lines(path):
            named = "aitType" in line
            if not named and "=" not in line:
                continue
            for pattern in (COMPARED_WITH_TEXT, TEXT_COMPARED_WITH, COMPARE_CALL) if named else ():
                match = pattern.search(line)
                if match:
                    faults.append(f"{rel}:{number}: {match.group(1)} compared with a text; "
                                  f"compare the BaitType value")
                    break
            else:
                if ("==" in line or "!=" in line) and WORD_COMPARED.search(line):
                    faults.append(f"{rel}:{number}: a text compared with a bait-type word; "
                                  f"carry the kind as a BaitType")
            for match in TEXT_DECLARATION.finditer(line) if named else ():
                if OTHER_TEXT.search(match.group(1)):
                    continue
                faults.append(f"{rel}:{number}: {match.group(1)} declared as a QString; "
                              f"a bait type is a BaitType outside the file readers and writers")
    return faults


def main(argv):
    src_dir = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    faults = check(src_dir)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} bait-type fault(s) in {src_dir}")
        return 1
    print(f"bait type carried as its enum in {os.path.normpath(src_dir)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
