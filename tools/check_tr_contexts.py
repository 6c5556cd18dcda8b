#!/usr/bin/env python3
"""Checks that lupdate files every interface text of src/ under the context the code
translates it with at run time.

A text lupdate cannot place is missing from every .ts file (it shows in English in all
languages), and one it files under the empty context is translated but never found.

Faults:
- a file-local `QString tr(const char *)` wrapper: lupdate sees its calls as tr() without
  context, or files them under whatever namespace they stand in. Declare
  `struct Text { Q_DECLARE_TR_FUNCTIONS(Context) };` and call `Text::tr("…")`;
- lupdate reports "tr() cannot be called without context";
- lupdate reports a class without a name ("Class '' lacks Q_OBJECT macro"): a
  `using Alias = Type;` before `Alias::tr(` hides the context from lupdate; call `Type::tr(`;
- a message lands in the empty context or in a "QCoreApplication::…" context.

Usage: check_tr_contexts.py [--lupdate PATH] [SRC_DIR]   (default: src beside this script's parent)
lupdate is taken from --lupdate, then $QVN_LUPDATE, then PATH and Qt 6's usual places.
Exit status 0 when clean, 1 with one line per fault otherwise, 2 when lupdate is missing.
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

WRAPPER = re.compile(r"^[ \t]*(?:static[ \t]+)?(?:inline[ \t]+)?QString[ \t]+tr[ \t]*\([ \t]*const[ \t]+char\b", re.M)
WARNING = re.compile(r"^(?P<path>.+?):(?P<line>\d+): (?P<text>.*)$")
FAULTY_WARNINGS = ("cannot be called without context", "Class '' lacks Q_OBJECT macro")
SOURCE_SUFFIXES = (".cpp", ".h")


def find_lupdate(explicit=None):
    for candidate in (explicit, os.environ.get("QVN_LUPDATE"), shutil.which("lupdate"),
                      "/usr/lib/qt6/bin/lupdate", "/usr/lib/qt6/libexec/lupdate"):
        if candidate and os.path.isfile(candidate) and os.access(candidate, os.X_OK):
            return candidate
    return None


def wrapper_faults(src_dir):
    faults = []
    for root, _dirs, files in os.walk(src_dir):
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8") as handle:
                text = handle.read()
            for match in WRAPPER.finditer(text):
                line = text.count("\n", 0, match.start()) + 1
                faults.append(f"{os.path.relpath(path, src_dir)}:{line}: file-local tr() wrapper; lupdate cannot "
                              "see its context: declare Q_DECLARE_TR_FUNCTIONS(Context) and call Text::tr")
    return faults


def relative(path, base, src_dir):
    """`path` (absolute, or relative to `base`) relative to the source folder."""
    absolute = os.path.realpath(path if os.path.isabs(path) else os.path.join(base, path))
    return os.path.relpath(absolute, os.path.realpath(src_dir))


def lupdate_faults(src_dir, lupdate):
    faults = []
    with tempfile.TemporaryDirectory() as tmp:
        ts = os.path.join(tmp, "probe.ts")
        # A project file as update_translations writes one: lupdate then reads all sources in
        # one pass and resolves names across files, which a plain folder scan does not.
        root = os.path.realpath(src_dir)
        sources = sorted(os.path.join(folder, name) for folder, _dirs, files in os.walk(root)
                         for name in files if name.endswith(SOURCE_SUFFIXES))
        project = os.path.join(tmp, "project.json")
        with open(project, "w", encoding="utf-8") as handle:
            json.dump({"projectFile": os.path.join(root, "CMakeLists.txt"), "includePaths": [root],
                       "sources": sources, "translations": [ts]}, handle)
        result = subprocess.run([lupdate, "-project", project], capture_output=True, text=True, check=False)
        output = result.stdout + result.stderr
        if result.returncode != 0 or not os.path.isfile(ts):
            return [f"lupdate failed (exit {result.returncode}): {output.strip()[-400:]}"]
        for line in output.splitlines():
            match = WARNING.match(line)
            if match and any(text in match.group("text") for text in FAULTY_WARNINGS):
                faults.append(f"{relative(match.group('path'), src_dir, src_dir)}:{match.group('line')}: lupdate: "
                              f"{match.group('text')}")
        for context in ET.parse(ts).getroot().iter("context"):
            name = context.findtext("name") or ""
            if name and not name.startswith("QCoreApplication::"):
                continue
            for message in context.iter("message"):
                location = message.find("location")
                where = (f"{relative(location.get('filename'), tmp, src_dir)}:{location.get('line')}"
                         if location is not None else "?")
                source = " ".join((message.findtext("source") or "").split())
                if len(source) > 60:
                    source = source[:57] + "..."
                faults.append(f"{where}: \"{source}\" lands in context \"{name}\", which the code never asks for")
    return faults


def check(src_dir, lupdate):
    return wrapper_faults(src_dir) + lupdate_faults(src_dir, lupdate)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate")
    parser.add_argument("src", nargs="?",
                        default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src"))
    args = parser.parse_args(argv)
    lupdate = find_lupdate(args.lupdate)
    if not lupdate:
        print("lupdate not found: pass --lupdate or set QVN_LUPDATE", file=sys.stderr)
        return 2
    faults = check(args.src, lupdate)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
