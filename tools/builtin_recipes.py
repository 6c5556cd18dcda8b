#!/usr/bin/env python3
"""The recipes the program ships, read from their C++ tables (standard library only).

Two kinds: the showcase recipes (src/storage/ShowcaseRecipes.cpp), whose lines name catalog
ids, and the guided builder's reference styles (src/guided/GuidedReferenceStyles.cpp), whose
lines name ingredients by aliases.  An alias line is resolved to a catalog row the way the
guided builder resolves it: an exact name or id first, then a name or text that contains the
alias, then one that holds every word of it; the catalog is the outer loop of each pass, a dry
line takes only dry rows and a liquid line only liquid or flavour rows.  The pop-up base lines
of the two base styles look for the longest exact alias first. Records may carry "intel_tags"
(the intelligence file's tags), which the builder's search text holds too.  Amounts become a share of the
dry mix: a style's dry lines are scaled to 1000 g as the builder does; grams or millilitres
per kilogram are divided by ten.
"""

import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SHOWCASE_PATH = os.path.join(ROOT, "src", "storage", "ShowcaseRecipes.cpp")
GUIDED_STYLES_PATH = os.path.join(ROOT, "src", "guided", "GuidedReferenceStyles.cpp")
INTEL_PATH = os.path.join(ROOT, "data", "ingredient_intelligence.json")
BASE_STYLES = ("popup_base_default", "wafter_base_default")


def _read(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except OSError:
        return ""


def showcase_recipes(path=None):
    """[(recipe name, [(catalog id, percent of the dry mix)])] of the showcase recipes.

    Their lines are written as {"id", "name", "kind", grams per kg of dry mix}; each recipe
    starts at a makeRecipe call whose first argument is its name."""
    recipes = []
    for part in _read(path or SHOWCASE_PATH).split("makeRecipe(")[2:]:
        name = re.search(r'(?:QStringLiteral\(|QT_TRANSLATE_NOOP\("ShowcaseRecipes",\s*)"([^"]*)"\)', part)
        lines = [(m.group(1), float(m.group(2)) / 10.0)
                 for m in re.finditer(r'\{"([a-z0-9_]+)", "[^"]*", "[a-z]+", ([0-9.]+)\}', part)]
        recipes.append((name.group(1) if name else f"showcase {len(recipes) + 1}", lines))
    return recipes


def _braced_groups(text, start, count):
    """The next `count` brace-balanced groups after `start`, as texts without their braces."""
    groups, i = [], start
    while len(groups) < count:
        i = text.find("{", i)
        if i < 0:
            break
        depth, j = 0, i
        while j < len(text):
            if text[j] == "{":
                depth += 1
            elif text[j] == "}":
                depth -= 1
                if depth == 0:
                    break
            j += 1
        groups.append(text[i + 1:j])
        i = j + 1
    return groups


def _rows(group):
    rows = []
    for m in re.finditer(r'\{((?:\s*"[^"]*")+)\s*,\s*([0-9.]+)\s*\}', group):
        aliases = "".join(re.findall(r'"([^"]*)"', m.group(1)))
        rows.append(([a for a in aliases.split("|")], float(m.group(2))))
    return rows


def guided_styles(path=None):
    """[(style id, dry rows, liquid rows)], each row ([aliases], amount as written)."""
    text = _read(path or GUIDED_STYLES_PATH)
    styles = []
    for m in re.finditer(r'makeStyle\("([a-z_]+)",', text):
        dry, liquid = (_braced_groups(text, m.end(), 2) + ["", ""])[:2]
        styles.append((m.group(1), _rows(dry), _rows(liquid)))
    return styles


def _fits(record, liquid):
    flavour = record["category"] == "Flavour"
    if liquid:
        return record["state"] == "liquid" or flavour
    return record["state"] == "dry" and not flavour


def _airball(text):
    return "airball" in text or ("foam" in text and ("buoyancy" in text or "cork" in text)) or \
        ("cork" in text and "dust" in text)


def _normalise(text):
    t = text.strip().lower()
    for c in "-/,_":
        t = t.replace(c, " ")
    return re.sub(" +", " ", t)


def _tokens(alias):
    return [t for t in _normalise(alias).split(" ") if len(t) >= 3 and t not in ("and", "the", "with")]


def _tab(record):
    if "flavour" in record["category"].lower():
        return "flavour"
    return "liquid" if record["state"] == "liquid" else "dry"


def search_text(record):
    """The text the builder searches: name, id, category, tab, tags (as written, '|' kept),
    description and note, lower case, one field per line."""
    fields = (record["name"], record["id"], record["category"], _tab(record), record["functional_tags"],
              ", ".join(record.get("intel_tags", [])), record["description"], record["note"])
    return " \n ".join(fields).lower()


def resolve(records, aliases, liquid, base_line=False):
    """The catalog row a line of aliases lands on, or None."""
    aliases = [a.strip() for a in aliases if a.strip()]
    wants_airball = any("airball" in a.lower() for a in aliases)
    texts = [search_text(r) for r in records]

    def ok(i):
        return _fits(records[i], liquid) and (wants_airball or not _airball(texts[i]))

    if base_line:
        for alias in sorted(aliases, key=len, reverse=True):
            for i, r in enumerate(records):
                if alias.lower() in (r["name"].strip().lower(), r["id"]) and ok(i):
                    return r
    for i, r in enumerate(records):
        if any(a.lower() in (r["name"].strip().lower(), r["id"]) for a in aliases) and ok(i):
            return r
    for i, r in enumerate(records):
        name = r["name"].strip().lower()
        for a in (a.lower() for a in aliases if len(a) >= 3):
            if (a in texts[i] or a in name or name in a) and ok(i):
                return r
    for i, r in enumerate(records):
        for a in aliases:
            tokens = _tokens(a)
            if tokens and all(t in texts[i] for t in tokens) and ok(i):
                return r
    return None


def intelligence_tags(path=None):
    """{id: [tags]} of the intelligence file (its tags are part of the builder's search text)."""
    try:
        with open(path or INTEL_PATH, encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, ValueError):
        return {}
    tags = {}
    for rid, entry in data.items():
        value = entry.get("tags") if isinstance(entry, dict) else None
        tags[rid] = value if isinstance(value, list) else [t.strip() for t in str(value or "").split(",") if t.strip()]
    return tags


def recipe_lines(records, showcase_path=None, styles_path=None, intel_path=None):
    """[(recipe, catalog id or None, first alias or id, percent of the dry mix)] of every
    built-in recipe line."""
    tags = intelligence_tags(intel_path)
    records = [dict(r, intel_tags=r.get("intel_tags", tags.get(r["id"], []))) for r in records]
    lines = []
    for name, rows in showcase_recipes(showcase_path):
        lines += [(name, rid, rid, pct) for rid, pct in rows]
    for style_id, dry, liquid in guided_styles(styles_path):
        total = sum(amount for _, amount in dry) or 1000.0
        for aliases, amount in dry:
            base = style_id in BASE_STYLES and any(
                all(w in _normalise(a) for w in ("popup", "plain", "base")) for a in aliases)
            r = resolve(records, aliases, False, base)
            lines.append((style_id, r["id"] if r else None, aliases[0], amount * 100.0 / total))
        for aliases, amount in liquid:
            r = resolve(records, aliases, True)
            lines.append((style_id, r["id"] if r else None, aliases[0], amount / 10.0))
    return lines
