#!/usr/bin/env python3
"""The interface glossary (i18n/glossary.json): one term per concept and language.

Each entry names a concept, a pattern on the English source and, per language, the
patterns every translation of a matching source must contain ("use", one pattern or a
list) and those it must not ("avoid"). An empty source pattern matches every message.
Standard library only.
"""

import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GLOSSARY_PATH = os.path.join(ROOT, "i18n", "glossary.json")


def _patterns(value):
    if value is None:
        return []
    return [re.compile(p) for p in (value if isinstance(value, list) else [value])]


def load_glossary(path=None):
    """[(term, source pattern, {lang: [use patterns]}, {lang: [avoid patterns]})].

    Raises ValueError when the file is not a glossary."""
    with open(path or GLOSSARY_PATH, encoding="utf-8") as f:
        data = json.load(f)
    if data.get("schema") != "qvn_glossary_v1" or not isinstance(data.get("terms"), list):
        raise ValueError(f"{path or GLOSSARY_PATH}: not a qvn_glossary_v1 file")
    terms = []
    for entry in data["terms"]:
        use = {lang: _patterns(p) for lang, p in entry.get("use", {}).items()}
        avoid = {lang: _patterns(p) for lang, p in entry.get("avoid", {}).items()}
        terms.append((entry["term"], re.compile(entry.get("source", "")), use, avoid))
    return terms


def term_problems(terms, lang, source, text):
    """What the translation `text` of `source` in `lang` gets wrong against the glossary."""
    problems = []
    for term, source_pattern, use, avoid in terms:
        if not source_pattern.search(source):
            continue
        for pattern in use.get(lang, []):
            if not pattern.search(text):
                problems.append(f"glossary term '{term}' wants /{pattern.pattern}/")
        for pattern in avoid.get(lang, []):
            found = pattern.search(text)
            if found:
                problems.append(f"glossary term '{term}' avoids '{found.group(0).strip()}'")
    return problems
