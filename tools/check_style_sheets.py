#!/usr/bin/env python3
"""Checks the theme style sheets for selectors that every widget of a kind pays for.

Qt matches a selector from its last part up. For a descendant step (`A B`) it climbs the
ancestors of each B until one matches A, and on each ancestor it tests A's attributes
(`[name="..."]`) before A's type and name: every test asks the widget's class properties
and then its dynamic ones. A selector whose last part has neither a name (`#id`) nor an
attribute is tried on every widget of its type, so an attribute in a part above it that
is reached by a descendant step is looked up on every ancestor of every such widget, at
every polish: on the Insights page (500 widgets, a dozen levels deep) two such rules cost
a tenth of its first opening. Name the ancestor by type and `#id` only, or reach it by
the child step (`A[x] > B`) where B is its child.

Usage: check_style_sheets.py [style sheet ...]  (default: the three shipped themes)
Exit status 1 and one line per fault.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
# The same sheets, read the same way as the contrast check reads them.
from check_contrast import STYLES, THEMES, _COMMENT, _RULE  # noqa: E402
# A compound is a run of type, #id, .class, :state and [attribute] pieces; an attribute's
# value may hold spaces or '>' inside its quotes.
_TOKEN = re.compile(r'>|(?:\[[^\]]*\]|[^\s>\[]+)+')


def selectors(text):
    """(line, selector) of every selector of every rule, comments left out."""
    text = _COMMENT.sub(lambda m: "\n" * m.group(0).count("\n"), text)
    for rule in _RULE.finditer(text):
        start = rule.start(1)
        for part in _split_group(rule.group(1)):
            stripped = part.strip()
            if stripped:
                offset = rule.group(1).find(stripped)
                yield text.count("\n", 0, start + max(offset, 0)) + 1, " ".join(stripped.split())


def _split_group(group):
    """The selectors of a group, split at commas outside brackets."""
    parts, depth, current = [], 0, []
    for ch in group:
        if ch == "[":
            depth += 1
        elif ch == "]":
            depth -= 1
        if ch == "," and depth == 0:
            parts.append("".join(current))
            current = []
        else:
            current.append(ch)
    parts.append("".join(current))
    return parts


def fault(selector):
    """Why `selector` makes Qt ask ancestors of every widget of a kind for an attribute, or None."""
    tokens = _TOKEN.findall(selector)
    compounds, steps = [], []
    for token in tokens:
        if token == ">":
            if steps:
                steps[-1] = ">"
        else:
            compounds.append(token)
            steps.append(" ")
    if len(compounds) < 2:
        return None
    subject = compounds[-1]
    if "#" in subject or "[" in subject:
        return None
    for compound, step in zip(compounds[:-1], steps[:-1]):
        if "[" in compound and step == " ":
            return (f"'{compound}' is looked for above every {subject.split(':')[0]} by its attribute: "
                    "name it by type and #id only, or reach it with '>'")
    return None


def check_sheet(name, text):
    return [f"{name}:{line}: {selector}: {why}"
            for line, selector in selectors(text)
            for why in [fault(selector)] if why]


def check(paths):
    faults = []
    for path in paths:
        with open(path, encoding="utf-8") as handle:
            faults += check_sheet(os.path.basename(path), handle.read())
    return faults


def main(argv):
    paths = argv[1:] or [os.path.join(STYLES, theme) for theme in THEMES]
    faults = check(paths)
    for line in faults:
        print(line)
    if faults:
        return 1
    print(f"check_style_sheets: {len(paths)} style sheet(s), no attribute looked up on every ancestor")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
