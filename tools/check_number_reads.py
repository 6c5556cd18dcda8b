#!/usr/bin/env python3
"""Checks that text becomes a number in one place: core/NumberReader.

What a person types and what another program's file holds is read by `readNumber`,
which knows the convention it reads (STYLE §12). A second reader of such text reads
"1,250" or "12,5" its own way, so these calls below src/ are faults:
- a QLocale reading: `QLocale().toDouble(text, &ok)`, `QLocale::c().toInt(text)`,
  `locale.toFloat(...)`, and any `to<Number>(text, &ok)` with the text as its first
  argument, which only QLocale has;
- a QString or QStringView reading of a decimal: `text.toDouble(&ok)`, `toFloat(&ok)`,
  and `toDouble()` on what is plainly text (`edit->text()`, `.trimmed()`,
  `.captured(1)`, `.toString()`, `QString::fromUtf8(...)` and the like).
Left alone: `QJsonValue::toDouble()` and `toDouble(fallback)` (a number the JSON parser
already read), a QVariant's `toDouble` (a receiver named `value` or `v`, or got through
`value()`, `data()`, `itemData()`, `property()` or `[...]`), and QString's `toInt(&ok)`
family, which reads plain digits only and refuses any sign or group a convention could
read another way; and reading back what `QString::number` just wrote (its C form, to
round a figure to the digits it shows).

Allowed: core/NumberReader.cpp; the readers of files this program writes itself, which
src/core/NumberReader.h lists (checked to exist); and the few readers of text nobody
typed, each listed below with its reason.

Usage: check_number_reads.py [SRC_DIR]   (default: src beside this script's parent)
Exit status 0 when clean, 1 with one line per fault otherwise.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_environment_reads import source_files  # noqa: E402

READER_FILE = "core/NumberReader.cpp"
READER_HEADER = "core/NumberReader.h"

# Text that is neither typed nor another program's file, so the one reader's
# conventions are not the question. Keep each entry's reason.
ALLOWED = {
    # A shop page's price or pack size, in the shop's own notation, read by the
    # price adapters' own readers; a page is neither typed nor a file the user gives.
    "prices/": "shop page",
    # A workbook keeps a numeric cell in the invariant form the file format fixes;
    # cells stored as text go through the number reader.
    "core/xlsx/XlsxReader.cpp": "workbook cell",
    # The import's own "abs:<quantity>" line key, written with QString::number.
    "inventory/InventoryTransactionService.cpp": "own line key",
    # An amount inside an advice or action text the advisor and the optimizer built
    # with C numbers, shown again in the interface language.
    "advisor/DecisionExplanationBuilders.cpp": "own advice text",
    "analysis/decisions/OptimizerDecisionExplanation.cpp": "own action text",
    # The card's own whole-percent coverage text (no decimal sign) placed as a marker.
    "ui/diagnosis/RecipeDiagnosticMetricCard.cpp": "own percent text",
}

METHOD = re.compile(r"\.\s*(toDouble|toFloat|toInt|toUInt|toLong|toULong|toLongLong|toULongLong|toShort|toUShort)\s*\(")
DECIMAL_METHODS = ("toDouble", "toFloat")
LOCALE_RECEIVER = re.compile(r"(\bQLocale\b[\w:]*\s*(\([^()]*\))?|\b\w*[Ll]ocale\w*(\(\))?)\s*$")
VARIANT_RECEIVER = re.compile(
    r"(\.\s*(value|data|itemData|property)\s*\([^()]*(\([^()]*\))?[^()]*\)|\]|(?<![\w.>])(value|v|variant))\s*$")
TEXT_RECEIVER = re.compile(
    r"(\.\s*(trimmed|simplified|captured|toString|text|currentText|toPlainText|cleanText|mid|left|right|sliced"
    r"|section|replace|remove|chopped|toLower|toUpper)\s*\([^()]*(\([^()]*\))?[^()]*\)"
    r"|\bQString(::from\w+)?\s*\([^()]*(\([^()]*\))?[^()]*\)|\bQStringLiteral\s*\([^()]*\))\s*$")
OK_POINTER = re.compile(r"^(&\s*[\w.>-]+|ok|\w+Ok|nullptr)$")
LISTED_FILE = re.compile(r"`([\w/]+\.cpp)`")
# The line of NumberReader.h's comment after which its list of own-file readers runs.
LIST_START = "check_number_reads.py admits"


def code_lines(path):
    """(number, line) pairs with // comments and comment-block lines cut off."""
    with open(path, encoding="utf-8", errors="replace") as handle:
        for number, line in enumerate(handle, 1):
            stripped = line.lstrip()
            if stripped.startswith(("*", "/*")):
                continue
            cut = line.find("//")
            yield number, (line if cut < 0 else line[:cut])


def listed_readers(src_dir):
    """The files NumberReader.h names as readers of the program's own files."""
    path = os.path.join(src_dir, READER_HEADER)
    if not os.path.exists(path):
        return []
    found, inside = [], False
    with open(path, encoding="utf-8") as handle:
        for line in handle:
            if LIST_START in line:
                inside = True
            elif inside and "*/" in line:
                break
            elif inside:
                found += LISTED_FILE.findall(line)
    return found


def arguments(line, start):
    """The top-level arguments of the call whose "(" is at `start`, or None when the line ends first."""
    depth, current, found = 0, "", []
    for char in line[start:]:
        if char == "(":
            depth += 1
            if depth == 1:
                continue
        elif char == ")":
            depth -= 1
            if depth == 0:
                found.append(current.strip())
                return [a for a in found if a]
        elif char == "," and depth == 1:
            found.append(current.strip())
            current = ""
            continue
        current += char
    return None


def reading(line, match):
    """Why the call at `match` reads text as a number, or None."""
    method = match.group(1)
    receiver = line[:match.start()]
    args = arguments(line, match.end() - 1)
    if args is None:
        args = []
    if LOCALE_RECEIVER.search(receiver):
        return f"QLocale::{method}"
    if len(args) >= 2 and not OK_POINTER.match(args[0]):
        return f"QLocale::{method}"
    if method not in DECIMAL_METHODS:
        return None
    if len(args) == 1 and OK_POINTER.match(args[0]) and not VARIANT_RECEIVER.search(receiver):
        return f"QString::{method}"
    if not args and TEXT_RECEIVER.search(receiver):
        return f"QString::{method}"
    return None


def allowed(rel, listed):
    return rel == READER_FILE or rel in listed or any(
        rel == entry or (entry.endswith("/") and rel.startswith(entry)) for entry in ALLOWED)


def check(src_dir):
    faults = []
    listed = listed_readers(src_dir)
    for rel in listed:
        if not os.path.exists(os.path.join(src_dir, rel)):
            faults.append(f"{READER_HEADER}: lists {rel}, which does not exist")
    for rel, path in source_files(src_dir):
        if allowed(rel, listed):
            continue
        for number, line in code_lines(path):
            for match in METHOD.finditer(line):
                why = reading(line, match)
                if why:
                    faults.append(f"{rel}:{number}: reads text as a number ({why}); "
                                  f"read it with readNumber (core/NumberReader.h)")
    return faults


def main(argv):
    src_dir = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    faults = check(src_dir)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} number read fault(s) in {src_dir}")
        return 1
    print(f"number reads clean in {os.path.normpath(src_dir)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
