#!/usr/bin/env python3
"""The interface glossary (i18n/glossary.json): one term per concept and language.

Each entry names a concept, a pattern on the English source and, per language, the
patterns every translation of a matching source must contain ("use", one pattern or a
list) and those it must not ("avoid"). An empty source pattern matches every message.
An entry may name the terms it is "distinct_from": two English words for two different
figures (release and leakage) keep two words in every language, so a text that names one
and not the other carries none of the other's words, and two texts of one screen that name
one each never read the same.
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
    """[(term, source pattern, {lang: [use patterns]}, {lang: [avoid patterns]}, ([distinct term names], related source pattern or None, {lang: [word patterns]}))].

    Raises ValueError when the file is not a glossary."""
    with open(path or GLOSSARY_PATH, encoding="utf-8") as f:
        data = json.load(f)
    if data.get("schema") != "qvn_glossary_v1" or not isinstance(data.get("terms"), list):
        raise ValueError(f"{path or GLOSSARY_PATH}: not a qvn_glossary_v1 file")
    terms = []
    for entry in data["terms"]:
        use = {lang: _patterns(p) for lang, p in entry.get("use", {}).items()}
        avoid = {lang: _patterns(p) for lang, p in entry.get("avoid", {}).items()}
        # "related": English words of the same family that are not the term ("leak", "leaking"):
        # a text holding one may use the term's word even where it names the other term.
        related = re.compile(entry["related"]) if "related" in entry else None
        # "word": the term's word per language that a text naming only the other term must not
        # hold; by default the "use" patterns.
        words = {lang: _patterns(p) for lang, p in entry["word"].items()} if "word" in entry else use
        distinct = (entry.get("distinct_from", []), related, words)
        terms.append((entry["term"], re.compile(entry.get("source", "")), use, avoid, distinct))
    names = {term[0] for term in terms}
    for term in terms:
        unknown = [name for name in term[4][0] if name not in names]
        if unknown:
            raise ValueError(f"glossary term '{term[0]}' is distinct from unknown terms {unknown}")
    return terms


def _distinct_pairs(terms):
    """(term, other term) for every "distinct_from" entry, each pair once."""
    by_name = {term[0]: term for term in terms}
    pairs, seen = [], set()
    for term in terms:
        for name in term[4][0]:
            key = frozenset((term[0], name))
            if key not in seen:
                seen.add(key)
                pairs.append((term, by_name[name]))
    return pairs


def _names_only(term, other, source):
    """Whether `source` names `term` and nothing of the family of `other`."""
    related = other[4][1]
    return (bool(term[1].search(source)) and not other[1].search(source)
            and not (related and related.search(source)))


def term_problems(terms, lang, source, text):
    """What the translation `text` of `source` in `lang` gets wrong against the glossary."""
    problems = []
    for first, second in _distinct_pairs(terms):
        for term, other in ((first, second), (second, first)):
            if not _names_only(term, other, source):
                continue
            for pattern in other[4][2].get(lang, []):
                found = pattern.search(text)
                if found:
                    problems.append(f"glossary term '{term[0]}' is distinct from '{other[0]}' "
                                    f"and avoids its word '{found.group(0).strip()}'")
    for term, source_pattern, use, avoid, _ in terms:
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


def _label(text):
    return " ".join(text.replace("&", "").split()).rstrip(":").casefold()


def shared_translations(terms, messages):
    """What one screen's messages [(source, translation)] get wrong: two sources that name two
    distinct terms (one each) shown with one translation, so the reader sees one word for two
    figures ("Release Speed" and "Leakage Speed" both "Velocità di rilascio")."""
    problems = []
    for first, second in _distinct_pairs(terms):
        seen = {}
        for source, text in messages:
            if _names_only(first, second, source) and text.strip():
                seen.setdefault(_label(text), source)
        reported = set()
        for source, text in messages:
            if not (_names_only(second, first, source) and text.strip()):
                continue
            other = seen.get(_label(text))
            if other is not None and (other, source) not in reported:
                reported.add((other, source))
                problems.append(f"\"{other}\" ({first[0]}) and \"{source}\" ({second[0]}) share the translation "
                                f"\"{text.strip()}\"")
    return problems
