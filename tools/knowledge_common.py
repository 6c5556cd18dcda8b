"""Shared helpers for the built-in knowledge tools (python3 stdlib only).

Used by gen_knowledge.py and check_knowledge.py: the catalog id list, the
classified catalog CSV (when it exists) and the canonical ingredient key.
"""

import csv
import os
import unicodedata

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
IDS_FILE = os.path.join(ROOT, "tools", "catalog_ids.txt")
CSV_FILE = os.path.join(ROOT, "resources", "data", "ingredient_catalog_CLASSIFIED.csv")
DATA_DIR = os.path.join(ROOT, "data")
INTEL_FILE = os.path.join(DATA_DIR, "ingredient_intelligence.json")
REGISTRY_FILE = os.path.join(DATA_DIR, "category_registry_v1.json")
TAXONOMY_FILE = os.path.join(DATA_DIR, "ingredient_taxonomy_rules.json")

# Hyphen-like characters that the key treats as an ordinary "-".
_DASHES = "\u2010\u2011\u2012\u2013\u2014\u2015\u2212"
_EXTRA_SPACE = "\t\n\u000b\u000c\r\u0085\u00a0"


def _is_space(ch):
    return ch in _EXTRA_SPACE or unicodedata.category(ch) in ("Zs", "Zl", "Zp")


def _strip_space(text):
    start, end = 0, len(text)
    while start < end and _is_space(text[start]):
        start += 1
    while end > start and _is_space(text[end - 1]):
        end -= 1
    return text[start:end]


def canonical_key(text):
    """Canonical ingredient key: lower-case letter/digit runs joined by single "_",
    dashes unified, parenthesised remarks removed. Mirrors the product's key."""
    for d in _DASHES:
        text = text.replace(d, "-")
    text = _strip_space(text)
    while "(" in text:
        open_pos = text.index("(")
        close_pos = text.find(")", open_pos + 1)
        if close_pos < 0:
            text = text[:open_pos] + text[open_pos + 1:]
        else:
            text = text[:open_pos] + text[close_pos + 1:]
    text = _strip_space(text).lower()
    out = []
    for ch in text:
        if ord(ch) > 0xFFFF:
            continue  # outside one UTF-16 code unit: dropped
        if _is_space(ch) or ch in "-_":
            if out and out[-1] != "_":
                out.append("_")
            continue
        cat = unicodedata.category(ch)
        if cat[0] == "L" and cat in ("Lu", "Ll", "Lt", "Lm", "Lo") or cat in ("Nd", "Nl", "No"):
            out.append(ch)
    return "".join(out).strip("_")


def load_ids():
    with open(IDS_FILE, encoding="utf-8") as f:
        ids = [line.strip() for line in f if line.strip()]
    return ids


def use_intel_argument(argv):
    """--intel PATH checks another copy of the intelligence file."""
    global INTEL_FILE
    if "--intel" in argv:
        i = argv.index("--intel")
        if i + 1 < len(argv):
            INTEL_FILE = argv[i + 1]


def use_csv_argument(argv):
    """Honours "--csv PATH" (check against a catalog table outside the tree)."""
    global CSV_FILE
    if "--csv" in argv:
        i = argv.index("--csv")
        if i + 1 < len(argv):
            CSV_FILE = argv[i + 1]


def load_catalog_csv():
    """Rows of the classified catalog keyed by lower-cased id, or None when the
    table is not in the tree yet. Each row: dict with id, name, category, state, unit,
    protein, fat, functional_tags (list)."""
    if not os.path.exists(CSV_FILE):
        return None
    rows = {}
    with open(CSV_FILE, encoding="utf-8", newline="") as f:
        reader = csv.reader(f)
        header = None
        for fields in reader:
            if not fields or not "".join(fields).strip():
                continue
            if header is None:
                header = [h.strip().lower().replace(" ", "") for h in fields]
                continue
            if len(fields) < 22:
                continue
            rid = fields[0].strip().lower()

            def num(i):
                try:
                    return float(fields[i].strip())
                except (ValueError, IndexError):
                    return None

            rows[rid] = {
                "id": rid,
                "name": fields[1].strip(),
                "category": fields[2].strip(),
                "state": fields[3].strip().lower(),
                "unit": fields[4].strip(),
                "protein": num(5),
                "fat": num(6),
                "fiber": num(7),
                "density": num(9),
                "digestibility": num(14),
                "solubility": num(15),
                "binding": num(16),
                "attraction": num(17),
                "gluten": num(18),
                "oil_content": num(19),
                "functional_tags": [t.strip().lower() for t in fields[11].split("|") if t.strip()],
            }
    return rows


# Catalog category text -> registry primary id (legacy Nut/Seed live under PLANT_PROTEIN).
CATEGORY_TO_PRIMARY = {
    "Additive": "ADDITIVE",
    "Binder": "BINDER",
    "Birdfood": "BIRDFOOD",
    "Cereal": "CEREAL",
    "Flavour": "FLAVOUR",
    "Hookbait Tech": "HOOKBAIT_TECH",
    "Liquid Food": "LIQUID_FOOD",
    "Marine Protein": "MARINE",
    "Milk Protein": "MILK",
    "Nut": "PLANT_PROTEIN",
    "Oil": "OIL",
    "Plant Protein": "PLANT_PROTEIN",
    "Seed": "PLANT_PROTEIN",
}
