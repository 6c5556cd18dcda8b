#!/usr/bin/env python3
"""Checks that the language and other inputs reach a computation in its request,
not through process-wide state.

Faults below src/:
- an application property (`qApp->setProperty`/`property`, the same through
  `QCoreApplication::instance()` or `QApplication::instance()`), or the text
  "app_language": a value kept on the application object is read by whoever
  finds it, in no request;
- a `setInterfaceLanguage` or `interfaceLanguage()` of the name localizer: no
  language is kept for the process, every look-up is given its own;
- a `QSettings` in the layers that compute from their inputs (core/, catalog/,
  analysis/, presentation/): the settings reach them in the request.

Usage: check_process_state.py [SRC_DIR]   (default: src beside this script's parent)
Exit status 0 when clean, 1 with one line per fault otherwise.
"""
import os
import re
import sys

APP_OBJECT = r"(?:qApp|QCoreApplication::instance\(\)|QApplication::instance\(\)|QGuiApplication::instance\(\))"
APP_PROPERTY = re.compile(APP_OBJECT + r"\s*->\s*(setProperty|property)\s*\(")
APP_LANGUAGE = re.compile(r"\bapp_language\b")
SET_LANGUAGE = re.compile(r"\bsetInterfaceLanguage\s*\(|\bIngredientNameLocalizer::interfaceLanguage\s*\(")
SETTINGS = re.compile(r"\bQSettings\b")

# Layers that compute from their inputs only.
INPUT_ONLY_LAYERS = ("core", "catalog", "analysis", "presentation")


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


def check(src_dir):
    faults = []
    for rel, path in source_files(src_dir):
        top = rel.split("/")[0]
        for number, line in code_lines(path):
            for match in APP_PROPERTY.finditer(line):
                faults.append(f"{rel}:{number}: application property ({match.group(1)}); "
                              f"pass the value in the request instead")
            if APP_LANGUAGE.search(line):
                faults.append(f"{rel}:{number}: \"app_language\": the language travels in the request")
            if SET_LANGUAGE.search(line):
                faults.append(f"{rel}:{number}: a process-wide language (setInterfaceLanguage); "
                              f"the request carries its own")
            if top in INPUT_ONLY_LAYERS and SETTINGS.search(line):
                faults.append(f"{rel}:{number}: reads the settings store (QSettings) in {top}/; "
                              f"the setting reaches it in the request")
    return faults


def main(argv):
    src_dir = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    faults = check(src_dir)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} process-state fault(s) in {src_dir}")
        return 1
    print(f"no process-wide inputs in {os.path.normpath(src_dir)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
