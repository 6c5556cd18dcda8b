#!/usr/bin/env python3
"""Checks that only platform/ and app/ read the environment, and that every switch
the code asks for is in the switch table.

A QVN_… switch is read once at start-up through the table in
platform/DiagnosticSwitches.cpp; code elsewhere asks the table (or the logging
category the switch turns on). A direct `qgetenv`, `qEnvironmentVariable…` or
`getenv` below src/ outside platform/ and app/ is a fault, and so is a switch name
given to `diagnosticSwitchOn`/`Set`/`Value`, `isDiagnosticSwitchSet` or
`diagnosticSwitchInt` that the table does not list (it would always read as off).

Usage: check_environment_reads.py [SRC_DIR]   (default: src beside this script's parent)
Exit status 0 when clean, 1 with one line per fault otherwise.
"""
import os
import re
import sys

ALLOWED_FOLDERS = ("platform", "app")
TABLE_FILE = "platform/DiagnosticSwitches.cpp"

READ = re.compile(r"\b(qgetenv|qEnvironmentVariable\w*|(?:std::)?getenv|secure_getenv)\s*\(")
ASK = re.compile(r"\b(diagnosticSwitch(?:On|Set|Value|Int)|isDiagnosticSwitchSet)\s*\(\s*\"(QVN_\w+)\"")
TABLE_ROW = re.compile(r"\{\s*\"(QVN_\w+)\"\s*,\s*R::\w+")


def code_lines(path):
    """(number, line) pairs with // comments cut off (the rules are about code)."""
    with open(path, encoding="utf-8", errors="replace") as handle:
        for number, line in enumerate(handle, 1):
            cut = line.find("//")
            yield number, (line if cut < 0 else line[:cut])


def source_files(src_dir):
    for dirpath, _, filenames in os.walk(src_dir):
        for name in sorted(filenames):
            if name.endswith((".h", ".hpp", ".cpp")):
                path = os.path.join(dirpath, name)
                yield os.path.relpath(path, src_dir).replace(os.sep, "/"), path


def table_switches(src_dir):
    path = os.path.join(src_dir, TABLE_FILE)
    if not os.path.exists(path):
        return set()
    with open(path, encoding="utf-8") as handle:
        return set(TABLE_ROW.findall(handle.read()))


def check(src_dir):
    faults = []
    known = table_switches(src_dir)
    if not known:
        faults.append(f"{TABLE_FILE}: no switch table found")
    for rel, path in source_files(src_dir):
        top = rel.split("/")[0]
        for number, line in code_lines(path):
            if top not in ALLOWED_FOLDERS:
                for match in READ.finditer(line):
                    faults.append(f"{rel}:{number}: reads the environment ({match.group(1)}); "
                                  f"ask the switch table (platform/DiagnosticSwitches.h) instead")
            for match in ASK.finditer(line):
                if known and match.group(2) not in known:
                    faults.append(f"{rel}:{number}: switch {match.group(2)} is not in the switch table")
    return faults


def main(argv):
    src_dir = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    faults = check(src_dir)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} environment read fault(s) in {src_dir}")
        return 1
    print(f"environment reads clean in {os.path.normpath(src_dir)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
