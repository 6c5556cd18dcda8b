#!/usr/bin/env python3
"""Checks that the message boxes of src/ show a text built from other texts as plain text.

A box reads a text that looks like markup as rich text, so a name put in with `.arg(`
(a recipe named `<a href="file:///…">`) becomes a link or a picture. Faults:
- a text built with `.arg(` handed to Qt's static `QMessageBox::information`, `warning`,
  `critical` or `question`: use the `PlainMessageBox::` function of the same name;
- a `QMessageBox` object given such a text (in its constructor, `setText` or
  `setInformativeText`) without `usePlainText(box)`, unless every `.arg(` argument
  there is escaped with `toHtmlEscaped()` and the box says `useOwnMarkup(box)`.

Usage: check_message_box_text.py [SRC_DIR]   (default: src beside this script's parent)
Exit status 0 when clean, 1 with one line per fault otherwise.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_log_lines import blank_comments_and_strings, check_sources, source_check_main  # noqa: E402

STATIC = re.compile(r"\bQMessageBox\s*::\s*(information|warning|critical|question)\s*\(")
OBJECT = re.compile(r"\b(?:QMessageBox|auto)\s*(\*?)\s*(\w+)\s*(\(|=\s*new\s+QMessageBox\s*\(|;)")
ARG = re.compile(r"\.arg\s*\(")


def closing(code, open_paren):
    """Offset just past the ')' matching the '(' at `open_paren`."""
    depth = 0
    for k in range(open_paren, len(code)):
        if code[k] == "(":
            depth += 1
        elif code[k] == ")":
            depth -= 1
            if depth == 0:
                return k + 1
    return len(code)


def arg_calls(code, start, end):
    """The argument texts of each `.arg(…)` in code[start:end]."""
    for match in ARG.finditer(code, start, end):
        open_paren = match.end() - 1
        yield code[open_paren + 1:closing(code, open_paren) - 1]


def escaped(code, start, end):
    return all("toHtmlEscaped()" in arguments for arguments in arg_calls(code, start, end))


def check_file(rel, text):
    faults = []
    code = blank_comments_and_strings(text, keep_strings=False)

    def line_of(offset):
        return text.count("\n", 0, offset) + 1

    for match in STATIC.finditer(code):
        end = closing(code, match.end() - 1)
        if ARG.search(code, match.end(), end):
            faults.append(f"{rel}:{line_of(match.start())}: QMessageBox::{match.group(1)} with a text built by "
                          f".arg(: use PlainMessageBox::{match.group(1)}, which shows it as plain text")

    for match in OBJECT.finditer(code):
        name = match.group(2)
        if name in ("StandardButton", "Icon") or (code[match.start()] == "a" and "new" not in match.group(3)):
            continue
        texts = []
        if match.group(3) != ";":
            texts.append((match.end() - 1, closing(code, match.end() - 1)))
        access = r"(?:\.|->)" if match.group(1) or "new" in match.group(3) else r"\."
        setter = re.compile(r"\b" + name + access + r"\s*(?:setText|setInformativeText)\s*\(")
        for call in setter.finditer(code, match.end()):
            texts.append((call.end() - 1, closing(code, call.end() - 1)))
        built = [(s, e) for s, e in texts if ARG.search(code, s, e)]
        if not built:
            continue
        rest = code[match.end():]
        if re.search(r"\busePlainText\s*\(\s*\*?\s*" + name + r"\s*\)", rest):
            continue
        if re.search(r"\buseOwnMarkup\s*\(\s*\*?\s*" + name + r"\s*\)", rest) and all(
                escaped(code, s, e) for s, e in built):
            continue
        faults.append(f"{rel}:{line_of(built[0][0])}: QMessageBox {name} shows a text built by .arg( as it reads: "
                      f"call usePlainText({name}), or escape each argument with toHtmlEscaped() and "
                      f"call useOwnMarkup({name})")
    return faults


def check(src_dir):
    return check_sources(src_dir, check_file)


def main(argv):
    return source_check_main(argv, check, "message box text")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
