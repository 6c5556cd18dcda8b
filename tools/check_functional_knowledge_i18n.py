#!/usr/bin/env python3
"""Check the translations of the functional knowledge (python3 stdlib only).

Reads the English technical and plain stores and their sixteen overlays under
resources/data/ (ifk_i18n/ifk_<lang>.json, ifk_plain_i18n/ifk_plain_<lang>.json). Every
record an overlay holds is checked whole:
  - it translates every English text of its record (a record with some paths missing shows
    half its text in English), and each unit was made from the current English text;
  - no text is left in English (words that only English has; names and units do not count);
  - the numbers, the link tokens and the ingredient ids of each text are those of the English;
  - the terms are those of the interface glossary (i18n/glossary.json), so the knowledge
    view says "boilie", "binder" or "leakage" as the rest of the program does.
Then it reports, per language, how many of the English records each overlay holds. With
--complete a record missing from any overlay is an error too.

Exit status 1 when any error is found.

Usage: python3 tools/check_functional_knowledge_i18n.py [--complete] [--quiet] [--resources DIR]
       [--glossary PATH]
"""

import argparse
import collections
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check_functional_knowledge as cfk  # noqa: E402
import functional_knowledge_common as fk  # noqa: E402
import gen_functional_knowledge as gen  # noqa: E402
from glossary_terms import GLOSSARY_PATH, load_glossary, term_problems  # noqa: E402

NUMBER = re.compile(r"(?<![\w.])\d+(?:[.,]\d+)?")
LINK_TOKEN = re.compile(r"\{\{[A-Za-z0-9_]+:[A-Za-z0-9_]+\}\}")
SNAKE_WORD = re.compile(r"\b[a-z][a-z0-9]*(?:_[a-z0-9]+)+\b")
WORD = re.compile(r"[^\W\d_]+(?:'[^\W\d_]+)?")
# Words only English writes (none of them is a word of the eight languages): two of them, or
# a quarter of a text's words, mean the text was left in English.
ENGLISH_ONLY = {
    "the", "and", "with", "of", "are", "that", "this", "which", "while", "when", "from", "into", "than",
    "their", "its", "for", "by", "not", "but", "less", "only", "about", "after", "before", "dough",
    "baits", "bait", "yeast", "leaks", "leakage", "gives", "adds", "keeps", "takes", "makes",
    "stays", "boil", "boiled", "boiling", "flavour", "strong", "little", "slowly", "should", "can", "does",
    "used", "use", "adding", "above", "below", "through", "without", "between", "each", "other", "both",
    "some", "most", "very", "well", "much", "sets", "helps", "raises", "rich", "savoury", "sweet", "fish",
    "meal", "flour", "powder", "liquid", "eggs", "egg", "egg's", "it's", "don't",
}


def load(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError) as error:
        return error


def english_technical_texts(record):
    """{text path: English text the overlay must translate} of one technical record."""
    if not isinstance(record, dict):
        return {}
    texts = {path: gen.english_for_overlay(record, path) for path, _ in cfk.english_texts(record)}
    return {path: text for path, text in texts.items() if text.strip()}


def english_plain_texts(record):
    texts = {}
    if not isinstance(record, dict):
        return texts
    for key, unit in (record.get("units") or {}).items():
        if isinstance(unit, dict) and str(unit.get("text", "")).strip():
            texts[key] = unit["text"]
    for i, entry in enumerate(record.get("comparedWith") or []):
        if isinstance(entry, dict) and str(entry.get("text", "")).strip():
            texts[f"comparedWith[{i}].text"] = entry["text"]
    return texts


def numbers(text):
    return collections.Counter(n.replace(",", ".") for n in NUMBER.findall(text))


def left_in_english(text, english, names):
    """True when the translation reads as the English text, names and units aside."""
    if text.strip() == english.strip() and len(WORD.findall(english)) >= 2:
        return True
    # Link tokens and ingredient ids are English by design; the views show them as names.
    stripped = SNAKE_WORD.sub(" ", LINK_TOKEN.sub(" ", text))
    for name in names:
        stripped = stripped.replace(name, " ")
    words = [w.lower() for w in WORD.findall(stripped) if len(w) > 1]
    marked = {w for w in words if w in ENGLISH_ONLY}
    return len(marked) >= 2 or (words and len([w for w in words if w in ENGLISH_ONLY]) * 4 >= len(words)
                                and len(words) >= 3)


def check_text(errors, where, lang, english, text, terms, names):
    if not str(text).strip():
        errors.append(f"{where}: empty translation")
        return
    if left_in_english(text, english, names):
        errors.append(f"{where}: left in English: '{text[:70]}'")
    if numbers(text) != numbers(english):
        errors.append(f"{where}: numbers {sorted(numbers(text).elements())} differ from the English "
                      f"{sorted(numbers(english).elements())}")
    if collections.Counter(LINK_TOKEN.findall(text)) != collections.Counter(LINK_TOKEN.findall(english)):
        errors.append(f"{where}: link tokens differ from the English")
    if collections.Counter(SNAKE_WORD.findall(LINK_TOKEN.sub(" ", text))) != \
            collections.Counter(SNAKE_WORD.findall(LINK_TOKEN.sub(" ", english))):
        errors.append(f"{where}: ingredient ids differ from the English")
    for problem in term_problems(terms, lang, english, text):
        errors.append(f"{where}: {problem}")


def check_overlay(errors, rel, doc, lang, schema, source_schema, english_of, terms, names):
    """Checks one overlay; returns the ids of the records it holds completely."""
    if isinstance(doc, Exception):
        errors.append(f"{rel}: cannot be read ({doc})")
        return set()
    wanted = {"schemaVersion": 1, "schema": schema, "sourceSchema": source_schema, "locale": lang}
    for key, value in wanted.items():
        if doc.get(key) != value:
            errors.append(f"{rel}: {key} must be {value!r}, is {doc.get(key)!r}")
            return set()
    complete = set()
    for rid, record in (doc.get("records") or {}).items():
        english = english_of(rid)
        if english is None:
            errors.append(f"{rel} {rid}: no English record to translate")
            continue
        units = record.get("units") if isinstance(record, dict) else None
        if not isinstance(units, dict):
            errors.append(f"{rel} {rid}: no units")
            continue
        missing = [path for path in english if path not in units]
        for path in missing:
            errors.append(f"{rel} {rid} {path}: not translated")
        for path, unit in units.items():
            where = f"{rel} {rid} {path}"
            if path not in english:
                errors.append(f"{where}: translates no English text")
                continue
            if not isinstance(unit, dict):
                errors.append(f"{where}: not a unit")
                continue
            if unit.get("sourceSha256") != fk.sha256(english[path]):
                errors.append(f"{where}: made from another English text (stale)")
            check_text(errors, where, lang, english[path], unit.get("text", ""), terms, names)
        if not missing:
            complete.add(rid)
    return complete


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--complete", action="store_true", help="every English record must be in every overlay")
    ap.add_argument("--quiet", action="store_true", help="print errors only")
    ap.add_argument("--resources", default=fk.RESOURCE_DIR, help="folder of the stores and overlays")
    ap.add_argument("--glossary", default=GLOSSARY_PATH, help="interface glossary (default: i18n/glossary.json)")
    args = ap.parse_args(argv)
    errors = []
    try:
        terms = load_glossary(args.glossary)
    except (OSError, ValueError, KeyError) as error:
        print(f"error: glossary cannot be read: {error}")
        return 1
    technical = load(os.path.join(args.resources, fk.BASE_FILE))
    plain = load(os.path.join(args.resources, fk.PLAIN_FILE))
    for rel, doc in ((fk.BASE_FILE, technical), (fk.PLAIN_FILE, plain)):
        if isinstance(doc, Exception) or not isinstance(doc.get("records"), dict):
            print(f"error: {rel}: cannot be read")
            return 1
    technical, plain = technical["records"], plain["records"]
    # Ingredient names stay names in every language (a product's name is not translated).
    names = sorted({str(r.get("name", "")) for r in load_names(args.resources)} - {""}, key=len, reverse=True)
    report = []
    for lang in fk.LOCALES:
        tech_done = check_overlay(
            errors, fk.overlay_file(lang), load(os.path.join(args.resources, fk.overlay_file(lang))), lang,
            "qvn_ifk_i18n_v1", "qvn_ifk_v1",
            lambda rid: english_technical_texts(technical[rid]) if rid in technical else None, terms, names)
        plain_done = check_overlay(
            errors, fk.plain_overlay_file(lang), load(os.path.join(args.resources, fk.plain_overlay_file(lang))),
            lang, "qvn_ifk_plain_i18n_v1", "qvn_ifk_plain_v1",
            lambda rid: english_plain_texts(plain[rid]) if rid in plain else None, terms, names)
        report.append(f"{lang}: technical {len(tech_done)}/{len(technical)}, plain {len(plain_done)}/{len(plain)}")
        if args.complete:
            for rid in sorted(set(technical) - tech_done):
                errors.append(f"{fk.overlay_file(lang)} {rid}: record missing or incomplete")
            for rid in sorted(set(plain) - plain_done):
                errors.append(f"{fk.plain_overlay_file(lang)} {rid}: record missing or incomplete")
    for e in errors:
        print("error:", e)
    if not args.quiet:
        for line in report:
            print(line)
        print(f"{len(errors)} errors")
    return 1 if errors else 0


def load_names(resources):
    """The English catalog names, whose words may stand untranslated in a product's name."""
    data = load(os.path.join(resources, "translations_en.json"))
    if isinstance(data, Exception) or not isinstance(data, dict):
        return []
    return [v for v in data.values() if isinstance(v, dict)]


if __name__ == "__main__":
    sys.exit(main())
