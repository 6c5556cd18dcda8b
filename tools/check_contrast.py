#!/usr/bin/env python3
"""Checks that every text colour of the theme style sheets reads against its background.

Each rule that sets `color` (or `selection-color`) is paired with the background the
text is drawn on: the rule's own background, else the one of the same selector without
its state (`:hover`, `:checked`, ...), else the one of an ancestor in the selector
(`QFrame#card` for `QFrame#card QLabel`, in each of its `[attribute]` variants), else
the application palette's Window and Base colours of that theme. A colour with alpha is blended over what lies below it. The pair
must reach WCAG's 4.5:1 for normal text. Disabled states are left out: WCAG exempts
inactive controls, and they are meant to recede.

Usage: check_contrast.py [style sheet ...]  (default: the three shipped themes)
Exit status 1 and one line per fault when a pair falls short.
"""
import os
import re
import sys

MIN_RATIO = 4.5
STYLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "styles")
THEMES = ("light.qss", "dark.qss", "qvn_gold.qss")

_COMMENT = re.compile(r"/\*.*?\*/", re.S)
_RULE = re.compile(r"([^{}]+)\{([^{}]*)\}")
_STATE = re.compile(r"(::?[A-Za-z-]+(\([^)]*\))?)+$")


def parse_colour(value):
    """(r, g, b, alpha 0..1) of a literal colour, or None for what is not one (palette(), transparent)."""
    value = value.strip().lower()
    m = re.fullmatch(r"#([0-9a-f]{3}|[0-9a-f]{6}|[0-9a-f]{8})", value)
    if m:
        digits = m.group(1)
        if len(digits) == 3:
            return tuple(int(c * 2, 16) for c in digits) + (1.0,)
        if len(digits) == 8:  # Qt reads #AARRGGBB
            return (int(digits[2:4], 16), int(digits[4:6], 16), int(digits[6:8], 16), int(digits[0:2], 16) / 255.0)
        return (int(digits[0:2], 16), int(digits[2:4], 16), int(digits[4:6], 16), 1.0)
    m = re.fullmatch(r"rgba?\(([^)]*)\)", value)
    if m:
        parts = [p.strip() for p in m.group(1).split(",")]
        if len(parts) not in (3, 4):
            return None
        r, g, b = (int(float(p)) for p in parts[:3])
        alpha = 1.0
        if len(parts) == 4:
            a = parts[3]
            alpha = float(a[:-1]) / 100.0 if a.endswith("%") else (float(a) if "." in a else float(a) / 255.0)
        return (r, g, b, max(0.0, min(1.0, alpha)))
    return None


def blend(top, below):
    """`top` drawn over the opaque `below`."""
    a = top[3]
    return tuple(round(top[i] * a + below[i] * (1.0 - a)) for i in range(3)) + (1.0,)


def luminance(colour):
    def channel(c):
        c /= 255.0
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in colour[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(text, background):
    """WCAG contrast ratio of two opaque colours."""
    hi, lo = sorted((luminance(text), luminance(background)), reverse=True)
    return (hi + 0.05) / (lo + 0.05)


def parse_rules(text):
    """[(selector, {property: value}, line)] in sheet order, one entry per selector of a group."""
    stripped = _COMMENT.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)
    rules = []
    for m in _RULE.finditer(stripped):
        line = stripped.count("\n", 0, m.start(1) + len(m.group(1)) - len(m.group(1).lstrip())) + 1
        declarations = {}
        for declaration in m.group(2).split(";"):
            if ":" in declaration:
                name, value = declaration.split(":", 1)
                declarations[name.strip().lower()] = value.strip()
        for selector in m.group(1).split(","):
            selector = " ".join(selector.split())
            if selector:
                rules.append((selector, declarations, line))
    return rules


def _background(declarations):
    for name in ("background-color", "background"):
        if name in declarations:
            return declarations[name]
    return None


# The application palette's Window and Base (StyleManager): what text without a
# background of its own in the sheet is drawn on.
PALETTES = {
    "light.qss": ("#f6f7f8", "#ffffff"),
    "dark.qss": ("#2b2e33", "#1f2328"),
    "qvn_gold.qss": ("#050505", "#080808"),
}


def check_sheet(name, text, palette=None):
    """Fault lines of one sheet's text/background pairs; `palette` overrides the window colours."""
    rules = parse_rules(text)
    merged = {}
    for selector, declarations, _ in rules:
        merged.setdefault(selector, {}).update(declarations)

    window = [parse_colour(c) for c in (palette or PALETTES.get(name, ()))]
    if not window:
        return [f"{name}: no palette colours known to read text against"]

    def own(selector):
        value = _background(merged.get(selector, {}))
        return parse_colour(value) if value else None

    def variants(ancestor):
        """`ancestor` and the rules that narrow it by an attribute, e.g. a toast's kinds."""
        found = [ancestor]
        for selector in merged:
            if selector.startswith(ancestor + "[") and " " not in selector[len(ancestor):]:
                found.append(selector)
        return found

    def backgrounds_of(selector):
        """The opaque colours that may lie below `selector`'s text."""
        parts = selector.split(" ")
        last, ancestors = parts[-1], parts[:-1]
        below = window
        # The nearest ancestor with a background of its own, in each of its variants.
        for depth in range(len(ancestors), 0, -1):
            ancestor = " ".join(ancestors[:depth])
            found = []
            for variant in variants(ancestor):
                # A variant that sets the text's colour itself is checked as its own rule.
                narrowed = variant + " " + " ".join(parts[depth:])
                if variant != ancestor and "color" in merged.get(narrowed, {}):
                    continue
                colour = own(variant)
                if colour is not None:
                    found.append(colour)
            if found:
                below = found
                break
        for candidate in (selector, " ".join(ancestors + [_STATE.sub("", last)])):
            colour = own(candidate)
            if colour is not None:
                return [blend(colour, b) for b in below]
        return [blend(b, window[0]) for b in below]

    faults = []
    for selector, declarations, line in rules:
        if ":disabled" in selector:
            continue
        pairs = []
        text = declarations.get("color")
        if text is None and _background(declarations) is not None:
            # A state that changes only the background keeps the text colour of its plain form.
            parts = selector.split(" ")
            plain = " ".join(parts[:-1] + [_STATE.sub("", parts[-1])])
            text = merged.get(plain, {}).get("color") if plain != selector else None
        if text is not None:
            pairs += [("color", text, b) for b in backgrounds_of(selector)]
        if "selection-color" in declarations:
            selection = parse_colour(merged[selector].get("selection-background-color", ""))
            for b in backgrounds_of(selector):
                pairs.append(("selection-color", declarations["selection-color"],
                              blend(selection, b) if selection else b))
        for prop, value, below in pairs:
            colour = parse_colour(value)
            if colour is None:
                continue
            r = ratio(blend(colour, below), below)
            if r < MIN_RATIO:
                faults.append(f"{name}:{line}: {selector}: {prop} {value} on "
                              f"#{below[0]:02x}{below[1]:02x}{below[2]:02x} is {r:.2f}:1, below {MIN_RATIO}:1")
    return sorted(set(faults), key=faults.index)


def check(paths):
    faults = []
    for path in paths:
        with open(path, encoding="utf-8") as handle:
            faults += check_sheet(os.path.basename(path), handle.read())
    return faults


def main(argv):
    paths = argv[1:] or [os.path.join(STYLES, theme) for theme in THEMES]
    faults = check(paths)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} text colour(s) below {MIN_RATIO}:1")
        return 1
    print(f"check_contrast: {len(paths)} style sheet(s), every text pair at least {MIN_RATIO}:1")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
