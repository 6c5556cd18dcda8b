#!/usr/bin/env python3
"""Checks the interface translations in i18n/qvn_<lang>.ts.

For every message of each checked language: it is finished (no "unfinished",
"vanished" or "obsolete" mark, no empty text); it keeps the source's placeholder
set (%1..%9, %L1.., %n); a source with an & accelerator keeps one; the rich-text
tags are the source's and are balanced; a plural message has as many forms as
the language's plural rules need; it uses the terms of the glossary
(i18n/glossary.json) and none that the glossary avoids; two messages of one context
(one screen) that name two distinct glossary terms (release and leakage) do not share a
translation; neither the source nor
the translation holds a word of unfinished work ("pending", "TODO", "TBD", ...)
or a developer's word for data ("metadata", "macros"), which a user would read on
screen; a name (a showcase recipe's, a filter entry, a drying choice) keeps no English word
of its source, and every display key of the category registry has a translation. A band word
translated for one metric ("High" with the disambiguation "solubility band") agrees in gender
with that metric's label as the glossary's "band_agreement" records it, and every band
disambiguation has its label recorded there. Exit status 0 when all holds, 1 otherwise.
Standard library only.
"""

import argparse
import collections
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from glossary_terms import GLOSSARY_PATH, load_glossary, shared_translations, term_problems  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
I18N = os.path.join(ROOT, "i18n")
REGISTRY = os.path.join(ROOT, "data", "category_registry_v1.json")
# The context the category registry's display keys are translated under.
REGISTRY_CONTEXT = "QvnCategoryRegistry"
# Plural forms as Qt's own rules for each language count them.
NUMERUS_FORMS = {"de": 2, "es": 2, "fr": 2, "it": 2, "nl": 2, "hr": 3, "pl": 3, "sl": 4}
LANGUAGES = sorted(NUMERUS_FORMS)

PLACEHOLDER = re.compile(r"%(?:L?[1-9]|n)")
# An accelerator is a single & before a letter or digit; "&&" is a literal ampersand.
ACCELERATOR = re.compile(r"(?<!&)&(?!&)(?=\w)")
TAG = re.compile(r"<\s*(/?)\s*([A-Za-z][A-Za-z0-9]*)[^<>]*?(/?)\s*>")
VOID_TAGS = {"br", "hr", "img", "meta", "col", "input"}
# Words a developer leaves for later ("Fruit / sweet fruit (blueprint pending)"); every message
# is shown to someone, so none of them may carry one. The markers count in capitals only
# ("todo" is the Spanish for "all"); the English phrases are those of unfinished work, not a
# queue's "3 writes pending".
DRAFT_WORDS = re.compile(r"\b(?:TODO|TBD|FIXME|XXX)\b|(?i:\blorem ipsum\b|\bcoming soon\b|\bnot yet implemented\b|"
                         r"\bplaceholder text\b|\bto be (?:done|written|decided)\b|\([\w ]*\bpending\)|"
                         r"\bpending (?:a |the )?(?:later|future|data|blueprint|review|phase)\b)"
                         # a work phase of the project ("Phase 2B")
                         r"|\bPhase \d+[A-Z]\b"
                         # code names: a constant ("MANUAL_ADVISORY") or a function to call
                         # ("Use evaluateWarningSeverity"), which no user can act on
                         r"|\b[A-Z][A-Z0-9]*_[A-Z0-9_]*[A-Z0-9]\b"
                         r"|\b(?:evaluate|compute|calculate|get|set|build|make|apply|load|save|run|check|update|"
                         r"create|parse|read|write|handle|on)[A-Z][A-Za-z]*\b")

# Words of the program's data files and code that name no thing a user sees: "metadata" (the
# user sees catalog data, a source, a figure), "macros" (protein, fat and fibre), the
# nutrition block's "bulk nutrition weight" (the share of a value the recipe counts).
DEVELOPER_WORDS = re.compile(r"(?i)\bmeta(?:data|daten|datos|dati|dane|danych|danymi|podat\w*|podac\w*)\b"
                             r"|\bmétadonnées?\b|\bma[ck]ro(?:s|'s)?\b|\bma[ck]ro-?(?:data|daten|gegevens|dekking|velden|"
                             r"abdeckung|werte|felder\w*|polj\w*|pokritost)\b|\bbulk nutrition weight\b")

# Names the user picks from or reads as a title: a showcase recipe's name, the category and
# tag filter entries, the batch's drying choices. An English word of the source left in the
# translation is a name left half translated ("Boilie cremoso birdfood"). The words are those
# no checked language writes the same; where a language shares one (German and Dutch "Elite",
# the Romance and German "krill") it is only counted for the others.
NAME_CONTEXTS = {"QvnCategoryRegistry", "BatchPlanning", "CategoryFilterCombos"}
NAME_SOURCE = re.compile(r"^QVN Showcase - ")
ENGLISH_NAME_WORDS = {"birdfood", "birdfoods", "flavour", "flavours", "flavor", "flavors", "creamy", "balanced",
                      "fishmeal", "shelf", "stable", "powder", "powdered", "egg", "nut", "nuts", "seed", "seeds",
                      "liquid", "liquids", "dry", "oil", "oils", "whey", "binders", "sweetener", "yeast",
                      "hardeners", "weights", "freezer", "dehydrator"}
ENGLISH_NAME_WORDS_BY_LANGUAGE = {"es": {"elite"}, "fr": {"elite"}, "it": {"elite"}, "pl": {"elite", "krill"},
                                  "hr": {"elite", "krill"}, "sl": {"elite", "krill"}}
WORD = re.compile(r"[^\W\d_]+")
# The disambiguation a band word is translated with: the metric whose label it stands after.
BAND_COMMENT = re.compile(r"\bband$")


def load_band_agreement(path):
    """({disambiguation: (label, {lang: gender})}, {lang: {gender: ending pattern}}) of the glossary."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f).get("band_agreement", {})
    forms = {lang: {gender: re.compile(p) for gender, p in by_gender.items()}
             for lang, by_gender in data.get("forms", {}).items()}
    labels = {comment: (entry["label"], entry.get("gender", {})) for comment, entry in data.get("labels", {}).items()}
    for comment, (label, genders) in labels.items():
        for lang, gender in genders.items():
            if gender not in forms.get(lang, {}):
                raise ValueError(f"band label '{comment}' has gender '{gender}' in {lang}, which has no form")
    return labels, forms


def band_problems(lang, comment, text, bands):
    """Why a band word's translation does not agree with its metric's label; empty when it does."""
    if not bands or not BAND_COMMENT.search(comment):
        return []
    labels, forms = bands
    if comment not in labels:
        return [f"the band disambiguation '{comment}' has no label gender in the glossary's band_agreement"]
    label, genders = labels[comment]
    gender = genders.get(lang)
    if gender is None:
        return []
    pattern = forms[lang][gender]
    if pattern.search(text.strip()):
        return []
    return [f"the band word '{text}' does not agree with the label \"{label}\" ({gender}) of '{comment}' "
            f"(wants /{pattern.pattern}/)"]


def english_in_name(lang, source, text):
    """The source's English words left in the translation of a name, lower case."""
    english = ENGLISH_NAME_WORDS | ENGLISH_NAME_WORDS_BY_LANGUAGE.get(lang, set())
    source_words = {word.lower() for word in WORD.findall(source)}
    left = []
    for word in WORD.findall(text):
        lower = word.lower()
        if lower in english and lower in source_words and lower not in left:
            left.append(lower)
    return left


def placeholders(text):
    return collections.Counter(PLACEHOLDER.findall(text))


def has_accelerator(text):
    return ACCELERATOR.search(text.replace("&&", "")) is not None


def tags(text):
    """Returns (tag multiset, balance problem or None)."""
    names = collections.Counter()
    stack = []
    for closing, name, self_closing in TAG.findall(text):
        name = name.lower()
        names[(closing, name)] += 1
        if name in VOID_TAGS or self_closing:
            continue
        if not closing:
            stack.append(name)
        elif not stack or stack[-1] != name:
            return names, f"</{name}> closes nothing open"
        else:
            stack.pop()
    if stack:
        return names, f"<{stack[-1]}> is never closed"
    return names, None


def check_text(where, source, text, problems, lang=None, terms=(), name=False):
    for side, shown in (("source", source), ("translation", text)):
        draft = DRAFT_WORDS.search(shown)
        if draft:
            problems.append(f"{where}: the {side} holds the draft word '{draft.group(0)}'")
        developer = DEVELOPER_WORDS.search(shown)
        if developer:
            problems.append(f"{where}: the {side} holds the developer word '{developer.group(0)}'")
    if not text.strip():
        problems.append(f"{where}: empty translation")
        return
    if placeholders(source) != placeholders(text):
        problems.append(f"{where}: placeholders {sorted(placeholders(text).elements())} "
                        f"differ from the source's {sorted(placeholders(source).elements())}")
    if has_accelerator(source) and not has_accelerator(text):
        problems.append(f"{where}: the & accelerator is lost")
    source_tags, _ = tags(source)
    text_tags, balance = tags(text)
    if balance:
        problems.append(f"{where}: {balance}")
    elif source_tags != text_tags:
        problems.append(f"{where}: rich-text tags differ from the source's")
    for problem in term_problems(terms, lang, source, text):
        problems.append(f"{where}: {problem}")
    if name and lang:
        for word in english_in_name(lang, source, text):
            problems.append(f"{where}: the name keeps the English word '{word}'")


def registry_keys(path):
    """The display keys of the category registry file at `path`, in file order, each once."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    keys = []
    for section in ("physicalStates", "primaryCategories", "secondaryCategories", "tags"):
        for entry in data.get(section, []):
            key = entry.get("displayKey", "").strip() if isinstance(entry, dict) else ""
            if key and key not in keys:
                keys.append(key)
    return keys


def check_file(path, lang, terms=(), filter_keys=(), bands=None):
    problems = []
    try:
        tree = ET.parse(path)
    except (OSError, ET.ParseError) as error:
        return [f"{path}: cannot be read: {error}"], 0
    root = tree.getroot()
    if root.get("language") != lang:
        problems.append(f"{path}: language is \"{root.get('language')}\", expected \"{lang}\"")
    count = 0
    registry_sources = set()
    for context in root.iter("context"):
        context_name = context.findtext("name") or ""
        if context_name == REGISTRY_CONTEXT:
            registry_sources.update(message.findtext("source") or "" for message in context.iter("message"))
        shown = []
        for message in context.iter("message"):
            count += 1
            source = message.findtext("source") or ""
            where = f"{os.path.basename(path)} [{context_name}] \"{source[:60]}\""
            translation = message.find("translation")
            if translation is None:
                problems.append(f"{where}: no translation element")
                continue
            mark = translation.get("type")
            if mark:
                problems.append(f"{where}: marked {mark}")
                continue
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.findall("numerusform")]
                if len(forms) != NUMERUS_FORMS[lang]:
                    problems.append(f"{where}: {len(forms)} plural forms, {lang} needs {NUMERUS_FORMS[lang]}")
                for number, form in enumerate(forms, 1):
                    check_text(f"{where} form {number}", source, form, problems, lang, terms)
            else:
                check_text(where, source, translation.text or "", problems, lang, terms,
                           name=context_name in NAME_CONTEXTS or bool(NAME_SOURCE.search(source)))
                for problem in band_problems(lang, message.findtext("comment") or "", translation.text or "", bands):
                    problems.append(f"{where}: {problem}")
                shown.append((source, translation.text or ""))
        for problem in shared_translations(terms, shown):
            problems.append(f"{os.path.basename(path)} [{context_name}]: {problem}")
    # A key the program looks up but no message holds is shown in English in the filters.
    for key in filter_keys:
        if key not in registry_sources:
            problems.append(f"{os.path.basename(path)} [{REGISTRY_CONTEXT}]: the category registry's filter entry "
                            f"\"{key}\" has no translation")
    return problems, count


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dir", default=I18N, help="folder holding qvn_<lang>.ts")
    parser.add_argument("--languages", default=",".join(LANGUAGES),
                        help="comma-separated languages to check (default: all)")
    parser.add_argument("--glossary", default=GLOSSARY_PATH, help="glossary of terms (default: i18n/glossary.json)")
    parser.add_argument("--registry", default=REGISTRY,
                        help="category registry whose display keys need a translation (default: data/category_registry_v1.json)")
    args = parser.parse_args(argv)
    try:
        terms = load_glossary(args.glossary)
        bands = load_band_agreement(args.glossary)
    except (OSError, ValueError, KeyError) as error:
        print(f"glossary cannot be read: {error}", file=sys.stderr)
        return 1
    try:
        filter_keys = registry_keys(args.registry)
    except (OSError, ValueError, AttributeError) as error:
        print(f"category registry cannot be read: {error}", file=sys.stderr)
        return 1
    languages = [lang for lang in args.languages.split(",") if lang]
    unknown = [lang for lang in languages if lang not in NUMERUS_FORMS]
    if unknown or not languages:
        print(f"unknown or no languages: {','.join(unknown)}", file=sys.stderr)
        return 1
    failed = False
    for lang in languages:
        problems, count = check_file(os.path.join(args.dir, f"qvn_{lang}.ts"), lang, terms, filter_keys, bands)
        if count == 0 and not problems:
            problems.append(f"qvn_{lang}.ts: no messages")
        for problem in problems[:50]:
            print(problem)
        if len(problems) > 50:
            print(f"... and {len(problems) - 50} more problems in qvn_{lang}.ts")
        print(f"{lang}: {count} messages, {len(problems)} problems")
        failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
