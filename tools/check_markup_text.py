#!/usr/bin/env python3
"""Checks that the tool tips and rich texts of src/ make user text plain where the text is built.

Qt reads a tool tip, a rich-text label and a document's HTML as markup, so a name, note or
imported text put in as it is (`<font size=7>`, `<span style="background-image:url(file:///…)">`)
paints itself into the tip or makes the tip open a local file. The sinks checked:
- `setToolTip(TEXT)`, `QToolTip::showText(pos, TEXT, …)`, `setItemData(i, TEXT, Qt::ToolTipRole)`,
  `setData(Qt::ToolTipRole, TEXT)` / `setData(index, TEXT, Qt::ToolTipRole)`, and what a
  `data()` returns for `Qt::ToolTipRole`;
- `setHtml(TEXT)`, and `setText(TEXT)` of a label the same file sets to `Qt::RichText`.

The rule: TEXT is fixed (a translated or literal text, `QString()`), built by a function of
the program, or passed whole through `plainToolTip(…)` / `Qt::convertFromPlainText(…)`.
Every value put into it — an `.arg(…)` argument, a `+` operand, or the whole text — that is
a variable, a member or read through a member call (`row.name`, `item->text()`,
`cells.at(i)`) must be escaped with `toHtmlEscaped()` or be a number (`QString::number`).
A local variable counts as what it was assigned in the lines before; a value named for markup
(`previewHtml`, `html`) is the program's own markup, its user text escaped where it was built,
and a tip read back with `toolTip()` or from a model's `data(Qt::ToolTipRole)` was made plain
where it was set.

Usage: check_markup_text.py [SRC_DIR]   (default: src beside this script's parent)
Exit status 0 when clean, 1 with one line per fault otherwise.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_log_lines import blank_comments_and_strings, check_sources, source_check_main  # noqa: E402

TIP = re.compile(r"\bsetToolTip\s*\(")
SHOW = re.compile(r"\bQToolTip\s*::\s*showText\s*\(")
ITEM_DATA = re.compile(r"\bset(?:Item)?Data\s*\(")
HTML = re.compile(r"\bsetHtml\s*\(")
RICH_LABEL = re.compile(r"\b(\w+)\s*(?:->|\.)\s*setTextFormat\s*\(\s*Qt\s*::\s*RichText\s*\)")
LABEL_TEXT = re.compile(r"(?:\bsetText|\bnew\s+(?:QLabel|WrappedLabel)|\b(?:QLabel|WrappedLabel)\s+\w+)\s*\(")
MARKUP_LITERAL = re.compile(r'"[^"\n]*<\s*/?\s*[A-Za-z][^"\n]*"')
ROLE = re.compile(r"\bcase\s+Qt\s*::\s*ToolTipRole\s*:|\brole\s*==\s*Qt\s*::\s*ToolTipRole\b")
RETURN = re.compile(r"\breturn\b")

PLAIN_CALLS = ("plainToolTip", "Qt::convertFromPlainText")
# Calls whose result is a fixed text whatever their (literal or constant) arguments.
FIXED_CALL = re.compile(r"^(?:(?:\w+\s*::\s*)?tr|QCoreApplication\s*::\s*translate|QT_TR_NOOP|QT_TRANSLATE_NOOP|"
                        r"QStringLiteral|QLatin1String|QLatin1StringView|QLatin1Char|QChar|QString|QStringView|"
                        r"QString\s*::\s*number|QString\s*::\s*fromUtf8|QString\s*::\s*fromLatin1)\s*$")
IDENT = re.compile(r"^[A-Za-z_]\w*$")
NUMBER = re.compile(r"^[-+]?\d[\w.']*$")
# A value named for markup (`previewHtml`, `html`) holds the program's own markup.
HTML_NAME = re.compile(r"(?:^|[a-z_])(?:Html|html)$")
CONSTANT = re.compile(r"^(?:\w+\s*::\s*)*(?:k[A-Z]\w*|[A-Z][A-Z0-9_]+)$")


def closing(code, open_paren):
    """Offset just past the bracket matching the one at `open_paren`."""
    pairs = {"(": ")", "[": "]", "{": "}"}
    opening = code[open_paren]
    depth = 0
    for k in range(open_paren, len(code)):
        if code[k] == opening:
            depth += 1
        elif code[k] == pairs[opening]:
            depth -= 1
            if depth == 0:
                return k + 1
    return len(code)


def split_top(code, separators):
    """code split at top-level occurrences of the one-character `separators`."""
    parts, depth, last = [], 0, 0
    for k, ch in enumerate(code):
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
        elif depth == 0 and ch in separators:
            if ch in "+" and (code[k + 1:k + 2] in ("+", "=") or code[k - 1:k] == "+"):
                continue
            parts.append(code[last:k])
            last = k + 1
    parts.append(code[last:])
    return parts


def arguments(code, open_paren):
    return split_top(code[open_paren + 1:closing(code, open_paren) - 1], ",")


def strip_parens(expr):
    expr = expr.strip()
    while expr.startswith("(") and closing(expr, 0) == len(expr):
        expr = expr[1:-1].strip()
    return expr


def ternary(expr):
    """(condition, then, else) when expr is a top-level `?:`, else None."""
    depth, question = 0, -1
    for k, ch in enumerate(expr):
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
        elif depth == 0 and ch == "?" and question < 0:
            question = k
        elif depth == 0 and ch == ":" and question >= 0 and expr[k - 1:k] != ":" and expr[k + 1:k + 2] != ":":
            return expr[:question], expr[question + 1:k], expr[k + 1:]
    return None


def chain(expr):
    """An operand as (head, head's call arguments or None, [(name, argument text or None)…]), or None when it
    is no such chain: `a.b(c).d` gives ('a', None, [('b', 'c'), ('d', None)])."""
    links = []
    match = re.match(r"\s*((?:\w+\s*::\s*)*~?\w+|\"[^\"]*\"|'[^']*'|\{\s*\})", expr)
    if not match:
        return None
    head = match.group(1)
    k = match.end()
    head_call = None
    rest = expr[k:].lstrip()
    k = len(expr) - len(rest)
    if rest.startswith("("):
        end = closing(expr, k)
        head_call = expr[k + 1:end - 1]
        k = end
    while k < len(expr):
        while k < len(expr) and expr[k].isspace():
            k += 1
        if k >= len(expr):
            break
        if expr[k] == "[":
            end = closing(expr, k)
            links.append(("[]", expr[k + 1:end - 1]))
            k = end
            continue
        access = re.match(r"(?:\.|->)\s*(\w+)\s*", expr[k:])
        if not access:
            return None
        name = access.group(1)
        k += access.end()
        if k < len(expr) and expr[k] == "(":
            end = closing(expr, k)
            links.append((name, expr[k + 1:end - 1]))
            k = end
        else:
            links.append((name, None))
    return head, head_call, links


class Checker:
    def __init__(self, code):
        self.code = code

    def definition(self, name, before):
        """The expressions assigned to local `name` before offset `before`, nearest first, or None."""
        start = max(0, before - 4000)
        region = self.code[start:before]
        found = []
        for match in re.finditer(r"(?<![\w.>])" + re.escape(name) + r"\s*(\+?=)(?!=)", region):
            end = region.find(";", match.end())
            found.append(region[match.end():end if end >= 0 else len(region)])
        for match in re.finditer(r"\b(?:QString|auto)\s*&?\s*" + re.escape(name) + r"\s*([({])", region):
            found.append(region[match.end() - 1:closing(region, match.end() - 1)])
        return found or None

    def faults(self, expr, at, depth=0):
        """Why `expr` (blanked) may carry user text unescaped; empty when it cannot."""
        expr = strip_parens(expr)
        if not expr:
            return []
        split = ternary(expr)
        if split:
            return self.faults(split[1], at, depth) + self.faults(split[2], at, depth)
        operands = split_top(expr, "+")
        if len(operands) > 1:
            return [f for operand in operands for f in self.faults(operand, at, depth)]
        parsed = chain(expr)
        if parsed is None:
            return [f"a text built as `{' '.join(expr.split())[:60]}`"]
        head, head_call, links = parsed
        if links and links[-1] == ("toHtmlEscaped", ""):
            return []
        named = [name for name, _ in links if name not in ("arg", "[]", "at", "value", "trimmed")]
        if HTML_NAME.search(named[-1] if named else head):
            return []  # the program's markup, its user text escaped where it was built
        if links and links[-1][0] == "toolTip" and links[-1][1] is not None:
            return []  # a tip read back from where it was set, and made plain there
        tip_reads = [k for k, (name, argument) in enumerate(links)
                     if name == "data" and argument is not None and "ToolTipRole" in argument]
        if tip_reads and all(name == "toString" for name, _ in links[tip_reads[-1] + 1:]):
            return []  # a model's tip, made plain where its data() returns it (a sink checked here)
        if head_call is not None and head in PLAIN_CALLS and not links:
            return []
        if NUMBER.match(head) or head.startswith(("\"", "'", "{")) or head in ("nullptr", "true", "false"):
            base = []
        elif head_call is not None and FIXED_CALL.match(head):
            base = []
        elif head_call is not None and not links:
            return []  # a function of the program builds the text
        elif head_call is not None and all(name in ("arg",) for name, _ in links):
            base = []  # a builder's text with arguments put in below
        elif head_call is None and not links and CONSTANT.match(head):
            base = []
        elif head_call is None and not links and IDENT.match(head) and depth < 3:
            assigned = self.definition(head, at)
            if assigned is None:
                return [f"`{head}` goes in as it is"]
            base = [f for value in assigned for f in self.faults(value, at, depth + 1)]
        else:
            shown = head + "".join(("." + name + ("()" if argument is not None else "")) for name, argument in links
                                   if name != "arg")
            if all(name == "arg" for name, _ in links):
                shown = head
            return [f"`{' '.join(shown.split())[:60]}` goes in as it is"]
        for name, argument in links:
            if name != "arg" or argument is None:
                return [f"`{' '.join(expr.split())[:60]}` goes in as it is"]
            for value in split_top(argument, ","):
                base.extend(self.faults(value, at, depth))
        return base


def sink_texts(code, text):
    """(offset, text expression) of each tool tip and rich text in code (`text` keeps the strings)."""
    for match in TIP.finditer(code):
        args = arguments(code, match.end() - 1)
        if args:
            yield match.start(), args[0]
    for match in SHOW.finditer(code):
        args = arguments(code, match.end() - 1)
        if len(args) > 1:
            yield match.start(), args[1]
    for match in ITEM_DATA.finditer(code):
        args = arguments(code, match.end() - 1)
        if len(args) == 3 and "ToolTipRole" in args[2]:
            yield match.start(), args[1]
        elif len(args) == 2 and "ToolTipRole" in args[0]:
            yield match.start(), args[1]
    for match in HTML.finditer(code):
        args = arguments(code, match.end() - 1)
        if args:
            yield match.start(), args[0]
    for name in set(m.group(1) for m in RICH_LABEL.finditer(code)):
        for match in re.finditer(r"\b" + re.escape(name) + r"\s*(?:->|\.)\s*setText\s*\(", code):
            args = arguments(code, match.end() - 1)
            if args:
                yield match.start(), args[0]
    for match in LABEL_TEXT.finditer(code):
        # A label's text written with markup of the program's own is read as rich text.
        args = arguments(code, match.end() - 1)
        if not args:
            continue
        start = match.end()
        if MARKUP_LITERAL.search(text, start, start + len(args[0])):
            yield match.start(), args[0]
    for match in ROLE.finditer(code):
        # The value returned for the tip role: the next return before the next role.
        following = RETURN.search(code, match.end())
        if not following:
            continue
        other = re.search(r"\bcase\b|\brole\s*==", code[match.end():following.start()])
        if other:
            continue
        end = code.find(";", following.end())
        yield following.start(), code[following.end():end]


def check_file(rel, text):
    code = blank_comments_and_strings(text, keep_strings=False)
    checker = Checker(code)
    faults = []
    for offset, expr in sorted(set(sink_texts(code, text))):
        found = checker.faults(expr, offset)
        if found:
            line = text.count("\n", 0, offset) + 1
            faults.append(f"{rel}:{line}: a tool tip or rich text takes user text as markup ({found[0]}): escape "
                          f"it with toHtmlEscaped() inside the program's markup, or pass the whole text through "
                          f"plainToolTip()")
    return faults


def check(src_dir):
    return check_sources(src_dir, check_file)


def main(argv):
    return source_check_main(argv, check, "markup text")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
