#!/usr/bin/env python3
"""Checks the log lines of src/: every call names a logging category, and a
`key=value` pair is written without a space after the '='.

Faults:
- a bare `qDebug`/`qInfo`/`qWarning`/`qCritical` call: use `qCDebug(lcArea)` and so on
  with the area's category (STYLE.md, logging categories);
- a string holding "key= value" in a log statement, or "key= %1" / "key = %1" anywhere;
- a string ending in '=' streamed before its value into a stream that still puts
  spaces between items (`qCDebug(lc) << "count=" << n` writes "count= 3"): use
  `.nospace()` with explicit spaces, or put the value into the string
  (`"count=" + QString::number(n)`).

Usage: check_log_lines.py [SRC_DIR]   (default: src beside this script's parent)
Exit status 0 when clean, 1 with one line per fault otherwise.
"""
import os
import re
import sys

BARE = re.compile(r"(?<![\w.:>])q(Debug|Info|Warning|Critical)\s*\(")
CATEGORISED = re.compile(r"\bqC(Debug|Info|Warning|Critical)\s*\(")
# A string holding "key= value" itself.
INNER_KEY_SPACE = re.compile(r'"(?:[^"\\\n]|\\.)*?\w= +[^\s"](?:[^"\\\n]|\\.)*"')
# QStringLiteral("…") and friends count as the string they wrap.
WRAPPED = re.compile(r'^(?:QStringLiteral|QLatin1String|QLatin1StringView|QString)\(\s*("(?:[^"\\]|\\.)*")\s*\)$')
# A string with "key= %1" or "key = %1".
PLACEHOLDER_KEY_SPACE = re.compile(r'"(?:[^"\\\n]|\\.)*?\w ?= +%\d(?:[^"\\\n]|\\.)*"')
LITERAL = re.compile(r'^(?:u8|u|U|L)?"(?:[^"\\]|\\.)*"$')


TOKEN = re.compile(r"""//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"|(?<![\w'])'(?:[^'\\\n]|\\.)*'""", re.S)


def blank_comments_and_strings(text, keep_strings=True):
    """The text with comments (and, unless kept, string contents) replaced by spaces,
    so offsets and line numbers stay the same."""

    def blank(match):
        token = match.group(0)
        if token.startswith("/"):
            return "".join(ch if ch == "\n" else " " for ch in token)
        if keep_strings:
            return token
        return token[0] + " " * (len(token) - 2) + token[-1]

    return TOKEN.sub(blank, text)


def statement_end(code, start):
    """Offset of the ';' ending the statement that starts at `start` (strings blanked)."""
    depth = 0
    for k in range(start, len(code)):
        ch = code[k]
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
            if depth < 0:
                return k
        elif ch == ";" and depth == 0:
            return k
    return len(code)


def split_operands(code, text, start, end):
    """The top-level `<<` operands of text[start:end] as (offset, operand text) pairs;
    the first is the stream expression itself."""
    parts = []
    depth = 0
    last = start
    k = start
    while k < end:
        ch = code[k]
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
        elif depth == 0 and code.startswith("<<", k):
            parts.append((last, text[last:k]))
            last = k + 2
            k += 2
            continue
        k += 1
    parts.append((last, text[last:end]))
    return parts


def is_key_literal(operand):
    """True for an operand that is only a string literal ending in '=' (spaces allowed)."""
    stripped = WRAPPED.sub(r"\1", operand.strip())
    if not LITERAL.match(stripped):
        return False
    body = stripped[stripped.index('"') + 1:-1]
    return body.rstrip().endswith("=")


def log_statements(text):
    """(start offset, end offset, spaced) for each categorised log statement; spaced is
    True while the stream still separates items with spaces."""
    code = blank_comments_and_strings(text, keep_strings=False)
    for match in CATEGORISED.finditer(code):
        end = statement_end(code, match.end() - 1)
        spaced = "nospace()" not in code[match.start():end]
        yield match.start(), end, spaced, code


def check_file(rel, text):
    faults = []
    code = blank_comments_and_strings(text, keep_strings=False)
    for match in BARE.finditer(code):
        line = text.count("\n", 0, match.start()) + 1
        faults.append(f"{rel}:{line}: bare q{match.group(1)}: log through the area's category (qC{match.group(1)})")
    for match in PLACEHOLDER_KEY_SPACE.finditer(text):
        # Built texts such as QStringLiteral("count= %1").arg(n) end up in log lines too.
        if code[match.start()] != '"':
            continue
        line = text.count("\n", 0, match.start()) + 1
        faults.append(f"{rel}:{line}: {match.group(0)} has a space around '=' before its value: write key=%1")
    for start, end, spaced, code in log_statements(text):
        for literal in INNER_KEY_SPACE.finditer(text, start, end):
            line = text.count("\n", 0, literal.start()) + 1
            faults.append(f"{rel}:{line}: {literal.group(0)} has a space after '=': write key=value")
        if not spaced:
            continue
        operands = split_operands(code, text, start, end)
        for (offset, operand), _ in zip(operands[1:], operands[2:]):
            if is_key_literal(operand):
                line = text.count("\n", 0, offset) + 1
                faults.append(f"{rel}:{line}: {operand.strip()} is followed by a spaced value: "
                              f"write key=value (nospace, or the value in the string)")
    return faults


def check_sources(src_dir, check_file):
    """`check_file(rel, text)`'s faults over every C++ source of `src_dir`, in path order."""
    faults = []
    for dirpath, _, filenames in os.walk(src_dir):
        for name in sorted(filenames):
            if not name.endswith((".h", ".hpp", ".cpp")):
                continue
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, src_dir).replace(os.sep, "/")
            with open(path, encoding="utf-8", errors="replace") as handle:
                faults.extend(check_file(rel, handle.read()))
    return faults


def source_check_main(argv, check, what):
    """The command line of a source checker: [SRC_DIR]; prints `check(src)`'s faults, then a count
    or "`what` clean". Exit 0 clean, 1 with faults."""
    src_dir = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    faults = check(src_dir)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} {what} fault(s) in {src_dir}")
        return 1
    print(f"{what}s clean in {os.path.normpath(src_dir)}")
    return 0


def check(src_dir):
    return check_sources(src_dir, check_file)


def main(argv):
    return source_check_main(argv, check, "log line")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
