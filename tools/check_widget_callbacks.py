#!/usr/bin/env python3
"""Checks that the main window wires workbenches to the session, never a bundle of
callbacks over a widget.

A tab never calls another tab: what one tab needs of another's data it reads from the
session or asks of that tab's workbench. A struct of callbacks filled by the window with
lambdas over a tab is a second door beside the workbench (the batches read their recipes
through nine such callbacks over the recipes tab, one of which changed a recipe).

Faults in app/:
- a lambda assigned to a member of an object (`source.versionCount = [recipes](int f) {…}`)
  that captures a pointer the file declares to a widget type (a type named …Tab, …Widget,
  …Panel, …Dialog or …View), or that names a widget member of the window
  (`m_recipesTab`, `m_inventoryWidget`, …) in its captures or its body.

Callbacks that ask the user something (a prompt answered by a dialog of the window) capture
the window itself or its prompts, not a tab, and pass.

Usage: check_widget_callbacks.py [SRC_DIR]   (default: src beside this script's parent)
Exit status 0 when clean, 1 with one line per fault otherwise.
"""
import os
import re
import sys

WIDGET_TYPE = r"(?:::)?\w*(?:Tab|Widget|Panel|Dialog|View)"
# `::RecipesTab *recipes = m_recipesTab;`, `RecipesTab *const recipes(...)`.
WIDGET_POINTER = re.compile(r"\b" + WIDGET_TYPE + r"\s*\*\s*(?:const\s+)?(\w+)\s*[=({;]")
WIDGET_MEMBER = re.compile(r"\bm_\w*(?:Tab|Widget|Panel|Dialog|View)\b")
# `object.member = [captures](` and `object->member = [captures](`.
CALLBACK = re.compile(r"\b(\w+)\s*(?:\.|->)\s*(\w+)\s*=\s*\[([^\]]*)\]\s*(?:\(|\{|mutable)")


def code_text(path):
    """The file with // and /* */ comments and string literals blanked, lines kept."""
    with open(path, encoding="utf-8", errors="replace") as handle:
        text = handle.read()
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', re.S)
    return pattern.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def lambda_body(text, start):
    """The text of the first {…} block at or after `start`, braces matched; empty when none."""
    opening = text.find("{", start)
    if opening < 0:
        return ""
    depth = 0
    for index in range(opening, len(text)):
        if text[index] == "{":
            depth += 1
        elif text[index] == "}":
            depth -= 1
            if depth == 0:
                return text[opening:index + 1]
    return text[opening:]


def source_files(src_dir):
    app_dir = os.path.join(src_dir, "app")
    for dirpath, _, filenames in os.walk(app_dir):
        for name in sorted(filenames):
            if name.endswith((".h", ".hpp", ".cpp")):
                path = os.path.join(dirpath, name)
                yield os.path.relpath(path, src_dir).replace(os.sep, "/"), path


def check(src_dir):
    faults = []
    for rel, path in source_files(src_dir):
        text = code_text(path)
        pointers = set(WIDGET_POINTER.findall(text))
        for match in CALLBACK.finditer(text):
            owner, member, captures = match.group(1), match.group(2), match.group(3)
            captured = {name.strip().lstrip("&=").split("=")[0].strip() for name in captures.split(",")}
            over = sorted(captured & pointers)
            body = lambda_body(text, match.end())
            over += sorted(set(WIDGET_MEMBER.findall(captures + body)))
            if not over:
                continue
            line = text.count("\n", 0, match.start()) + 1
            faults.append(f"{rel}:{line}: `{owner}.{member}` is a callback over the widget {over[0]}; "
                          f"read the session or call the widget's workbench instead")
    return faults


def main(argv):
    src_dir = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    faults = check(src_dir)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} callback(s) over a widget in {src_dir}")
        return 1
    print(f"no callbacks over a widget in {os.path.normpath(os.path.join(src_dir, 'app'))}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
