#!/usr/bin/env python3
"""Builds resources/data/translations_<lang>.json from tools/i18n/ingredient_names_<lang>.txt.

Each table line is "id|name|description|alias;alias" (aliases may be empty). The
JSON file holds the ids in the order of the catalog, each with "name",
"description" and "aliases", as the ingredient-name localizer reads them. Run
tools/check_ingredient_names.py afterwards. Standard library only.

Usage: build_ingredient_names.py LANG [LANG ...]
"""

import csv
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
HERE = os.path.join(ROOT, "tools", "i18n")
CATALOG = os.path.join(ROOT, "resources", "data", "ingredient_catalog_CLASSIFIED.csv")
OUT = os.path.join(ROOT, "resources", "data")


def read_table(lang):
    path = os.path.join(HERE, f"ingredient_names_{lang}.txt")
    table = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            parts = line.split("|")
            if len(parts) != 4:
                raise SystemExit(f"{path}:{number}: expected 4 fields, found {len(parts)}")
            key, name, description, aliases = (p.strip() for p in parts)
            if key in table:
                raise SystemExit(f"{path}:{number}: '{key}' appears twice")
            table[key] = {
                "name": name,
                "description": description,
                "aliases": [a.strip() for a in aliases.split(";") if a.strip()],
            }
    return table


def main(argv):
    if not argv:
        print(__doc__)
        return 2
    with open(CATALOG, encoding="utf-8", newline="") as f:
        ids = [row["id"] for row in csv.DictReader(f)]
    for lang in argv:
        table = read_table(lang)
        # Catalog order first; anything the catalog lacks goes last for the checker to name.
        ordered = {key: table[key] for key in ids if key in table}
        ordered.update({key: value for key, value in table.items() if key not in ordered})
        with open(os.path.join(OUT, f"translations_{lang}.json"), "w", encoding="utf-8") as f:
            json.dump(ordered, f, ensure_ascii=False, indent=2)
            f.write("\n")
        print(f"{lang}: {len(ordered)} entries")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
