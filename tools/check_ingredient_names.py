#!/usr/bin/env python3
"""Checks the ingredient-name files resources/data/translations_<lang>.json.

Every file must hold exactly the catalog's ids, each with a non-empty name and
description and a list of aliases. Within a file no two ids share a name. Aliases
are trimmed lower-case text. Over all the files together, every name and alias
points to one id only: the recognizer folds the names and aliases of every language
into one index where the last entry wins, so a text shared by two ids would send
one of them to the other. For the same reason a name or alias that reads as
another catalog id is refused.

Exit status 0 when everything holds, 1 with one line per fault otherwise.
Standard library only.
"""

import argparse
import csv
import json
import os
import re
import sys
import unicodedata

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CATALOG = os.path.join(ROOT, "resources", "data", "ingredient_catalog_CLASSIFIED.csv")
DATA = os.path.join(ROOT, "resources", "data")
TABLES = os.path.join(ROOT, "tools", "i18n")
LANGUAGES = ["en", "de", "es", "fr", "hr", "it", "nl", "pl", "sl"]
MEMBERS = {"name", "description", "aliases"}
# All nine languages write in Latin letters; a Cyrillic or Greek letter that looks
# like a Latin one makes a name that search and the alias index never match.
FOREIGN_LETTERS = re.compile("[\u0370-\u03ff\u0400-\u052f]")


def normalize_alias(text):
    """As the localizer compares names and aliases: NFC, trimmed, lower case, one space."""
    return re.sub(r"\s+", " ", unicodedata.normalize("NFC", text).strip().lower()).strip()


def normalize_key(text):
    """As the localizer turns an id or a name into a table key."""
    return text.strip().lower().replace(" ", "_").replace("-", "_")


class Pairs(list):
    """The members of one JSON object in file order, so repeated ids stay visible."""


def catalog_ids(path):
    with open(path, encoding="utf-8", newline="") as f:
        return [row["id"] for row in csv.DictReader(f)]


def load(path, faults):
    try:
        with open(path, encoding="utf-8") as f:
            pairs = json.load(f, object_pairs_hook=Pairs)
    except FileNotFoundError:
        faults.append(f"{path}: missing")
        return None
    except (OSError, ValueError) as error:
        faults.append(f"{path}: not readable JSON ({error})")
        return None
    if not isinstance(pairs, Pairs):
        faults.append(f"{path}: not a JSON object")
        return None
    seen = set()
    for key, _ in pairs:
        if key in seen:
            faults.append(f"{path}: id '{key}' appears twice")
        seen.add(key)
    return dict(pairs)


def check_entry(lang, key, value, faults):
    where = f"{lang} '{key}'"
    if not isinstance(value, Pairs) or set(k for k, _ in value) != MEMBERS:
        faults.append(f"{where}: expected an object with exactly {sorted(MEMBERS)}")
        return None
    entry = dict(value)
    name, description, aliases = entry["name"], entry["description"], entry["aliases"]
    if not isinstance(name, str) or not name.strip():
        faults.append(f"{where}: empty name")
        return None
    if name != name.strip():
        faults.append(f"{where}: name '{name}' has white space around it")
    first = name.strip()[0]
    if first.isalpha() and not first.isupper():
        faults.append(f"{where}: name '{name}' does not start with an upper-case letter")
    if not isinstance(description, str) or not description.strip():
        faults.append(f"{where}: empty description")
    for label, text in (("name", name), ("description", description)):
        if isinstance(text, str) and FOREIGN_LETTERS.search(text):
            faults.append(f"{where}: {label} has a Cyrillic or Greek letter: '{text}'")
    if not isinstance(aliases, list) or isinstance(aliases, Pairs) or not all(isinstance(a, str) for a in aliases):
        faults.append(f"{where}: aliases are not a list of texts")
        return name, []
    own = set()
    for alias in aliases:
        if not alias.strip():
            faults.append(f"{where}: empty alias")
            continue
        if alias != alias.strip() or alias != alias.lower():
            faults.append(f"{where}: alias '{alias}' is not trimmed lower-case text")
        if FOREIGN_LETTERS.search(alias):
            faults.append(f"{where}: alias '{alias}' has a Cyrillic or Greek letter")
        folded = normalize_alias(alias)
        if folded in own:
            faults.append(f"{where}: alias '{alias}' appears twice")
        if folded == normalize_alias(name):
            faults.append(f"{where}: alias '{alias}' repeats the name")
        own.add(folded)
    return name, [a for a in aliases if a.strip()]


def read_table(path):
    """The entries of one authoring table "id|name|description|alias;alias", by id."""
    entries = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            parts = [p.strip() for p in line.split("|")]
            if len(parts) != 4:
                return None
            entries[parts[0]] = {"name": parts[1], "description": parts[2],
                                 "aliases": [a.strip() for a in parts[3].split(";") if a.strip()]}
    return entries


def check_table(lang, table_dir, data_dir, faults):
    """A language built from a table must hold exactly what its table says."""
    path = os.path.join(table_dir, f"ingredient_names_{lang}.txt")
    if not os.path.exists(path):
        return
    entries = read_table(path)
    if entries is None:
        faults.append(f"{path}: a line without four fields")
        return
    try:
        with open(os.path.join(data_dir, f"translations_{lang}.json"), encoding="utf-8") as f:
            built = json.load(f)
    except (OSError, ValueError):
        return  # reported by the file check
    if built != entries:
        changed = sorted(k for k in set(built) | set(entries) if built.get(k) != entries.get(k))
        faults.append(f"{lang}: translations_{lang}.json is out of date with {os.path.basename(path)} "
                      f"({', '.join(changed[:5])}); run tools/i18n/build_ingredient_names.py {lang}")


def check(catalog_path, data_dir, languages, table_dir=None):
    faults = []
    ids = catalog_ids(catalog_path)
    id_set = set(ids)
    # normalised text -> {id: [where it is used]}
    owners = {}

    def claim(text, key, where):
        owners.setdefault(normalize_alias(text), {}).setdefault(key, []).append(where)
        as_id = normalize_key(text)
        if as_id in id_set and as_id != key:
            faults.append(f"{where} '{text}' of '{key}' reads as the catalog id '{as_id}'")

    for lang in languages:
        path = os.path.join(data_dir, f"translations_{lang}.json")
        table = load(path, faults)
        if table is None:
            continue
        if table_dir:
            check_table(lang, table_dir, data_dir, faults)
        keys = set(table)
        for missing in sorted(id_set - keys):
            faults.append(f"{lang}: catalog id '{missing}' missing")
        for extra in sorted(keys - id_set):
            faults.append(f"{lang}: '{extra}' is not a catalog id")
        names = {}
        for key in sorted(keys & id_set):
            checked = check_entry(lang, key, table[key], faults)
            if checked is None:
                continue
            name, aliases = checked
            folded = normalize_alias(name)
            if folded in names:
                faults.append(f"{lang}: name '{name}' of '{key}' is also the name of '{names[folded]}'")
            names[folded] = key
            claim(name, key, f"{lang} name")
            for alias in aliases:
                claim(alias, key, f"{lang} alias")

    for text, users in sorted(owners.items()):
        if len(users) > 1:
            detail = "; ".join(f"'{key}' ({', '.join(sorted(set(w)))})" for key, w in sorted(users.items()))
            faults.append(f"'{text}' points to more than one id: {detail}")
    return faults


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--catalog", default=CATALOG)
    parser.add_argument("--data", default=DATA, help="folder holding translations_<lang>.json")
    parser.add_argument("--languages", default=",".join(LANGUAGES))
    parser.add_argument("--tables", default=TABLES, help="folder holding ingredient_names_<lang>.txt")
    args = parser.parse_args(argv)
    languages = [code for code in args.languages.split(",") if code]
    faults = check(args.catalog, args.data, languages, args.tables)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s)")
        return 1
    print(f"{len(languages)} ingredient-name files consistent with {len(catalog_ids(args.catalog))} catalog ids")
    return 0


if __name__ == "__main__":
    sys.exit(main())
