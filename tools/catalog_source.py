#!/usr/bin/env python3
"""Source of the built-in ingredient catalog and its English names.

Every catalog row is built from a family (a table of class defaults: category,
state, typical proximate values, physical ratings, usage range, tags and data
source) plus the per-ingredient overrides written next to the row.  Keeping
the defaults per family keeps similar ingredients consistent; the overrides
carry what is specific to one ingredient.

Run this script to regenerate
  resources/data/ingredient_catalog_CLASSIFIED.csv
  resources/data/translations_en.json
then run tools/check_catalog.py.

Scales (all as the catalog table expects them):
  protein, fat, fiber   percent of mass as supplied (liquids: of the liquid)
  cost_per_unit         EUR per kg for "g" rows, EUR per litre for "ml" rows:
                        bait-trade prices of 1-5 kg (or 1-5 l) packs, 2026,
                        one price class per kind (tools/catalog_prices.py)
  density               g/ml; bulk density for powders, kept within 0.3-1.4; a lift
                        material, the density of its particles with their air
  usage_min/max_pct     percent of the dry mix
  digestibility ... oil_content   0-1 ratings
  seasonal_performance  "warm" for a row that brings 20 % fat or more at a bulk
                        share (usage up to 5 % or more), for oils and for rows
                        whose family says so; else "cold|warm". Fat decides
                        cold-water use; no row is cold-only, as what suits cold
                        water does not fail in warm.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from catalog_amino import AMINO_ORDER, PROFILES, SOURCES  # noqa: E402
from catalog_families import FAMILIES, DOCS  # noqa: E402
from catalog_rows import ROWS  # noqa: E402
from catalog_ids import CATALOG_IDS  # noqa: E402
from catalog_prices import price_of  # noqa: E402
from catalog_notes import ROW_TIPS, compose_note  # noqa: E402
from knowledge_source import resolved_values as knowledge_values  # noqa: E402

HEADER = [
    "id", "name", "category", "state", "unit", "protein", "fat", "fiber",
    "cost_per_unit", "density", "note", "functional_tags", "usage_min_pct",
    "usage_max_pct", "digestibility", "solubility", "binding", "attraction",
    "gluten", "oil_content", "seasonal_performance", "description",
    "dryEggPowderPercent",
] + AMINO_ORDER + [
    "amino_profile_source", "amino_profile_confidence", "amino_profile_kind",
    "amino_source_reference", "amino_source_note", "amino_source_basis",
    "profile_completeness", "product_specific", "source_document",
    "source_document_revision", "nutrition_source",
]

AMINO_KIND_BY_SOURCE_FAMILY = {
    "hydro": "hydrolysate_estimate",
    "free": "free_amino_compound",
}


def fmt_num(value):
    """Shortest plain decimal text of a number; empty for None."""
    if value is None:
        return ""
    if isinstance(value, str):
        return value
    text = f"{value:.4f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def csv_cell(text):
    text = "" if text is None else str(text)
    if any(c in text for c in ',"\n\r\t'):
        return '"' + text.replace('"', '""') + '"'
    return text


def merge_tags(*parts):
    seen = []
    for part in parts:
        if not part:
            continue
        for tag in part.split("|"):
            tag = tag.strip().lower()
            if tag and tag not in seen:
                seen.append(tag)
    return "|".join(seen)


def normalise_seasons(text):
    """Season words in one order: "cold", "warm" or "cold|warm"."""
    words = {w.strip() for w in text.split("|") if w.strip()}
    return "|".join(w for w in ("cold", "warm") if w in words)


# Fat decides cold-water use: a row that brings 20 % fat or more at a bulk share
# (usage up to 5 % of the mix or more) sets hard and digests slowly in cold water.
WARM_ONLY_FAT_PCT = 20.0
BULK_USAGE_PCT = 5.0


def season_of(season, fat, umax):
    if fat is not None and fat >= WARM_ONLY_FAT_PCT and umax is not None and umax >= BULK_USAGE_PCT:
        return "warm"
    return normalise_seasons(season)


def build_record(row):
    """Resolves one row against its family; returns a dict of column values."""
    rid, name, fam_key, desc, over = row
    if fam_key not in FAMILIES:
        raise KeyError(f"{rid}: unknown family {fam_key}")
    fam = dict(FAMILIES[fam_key])
    val = dict(fam)
    val.update(over)
    tags = over.get("tags")
    if tags is None:
        tags = merge_tags(fam.get("tags", ""), over.get("addtags", ""))
    else:
        tags = merge_tags(tags, over.get("addtags", ""))
    # The physical ratings come from the knowledge source, the one place they are authored.
    ratings = knowledge_values(rid)
    state = val["state"]
    unit = "g" if state == "dry" else "ml"
    fat = val.get("f")
    oilc = val.get("oilc")
    if oilc is None and fat is not None:
        oilc = round(min(fat, 100.0) / 100.0, 2)
    rec = {
        "id": rid,
        "name": name,
        "category": val["cat"],
        "state": state,
        "unit": unit,
        "protein": fmt_num(val.get("p")),
        "fat": fmt_num(fat),
        "fiber": fmt_num(val.get("fi")),
        "cost_per_unit": fmt_num(price_of(rid)[0]),
        "density": fmt_num(ratings["den"]),
        "note": compose_note(rid, name, unit, ROW_TIPS.get(rid, val.get("note")), val.get("p"), fat,
                             val.get("umin"), val.get("umax")),
        "functional_tags": tags,
        "usage_min_pct": fmt_num(val.get("umin")),
        "usage_max_pct": fmt_num(val.get("umax")),
        "digestibility": "" if val.get("nodig") else fmt_num(ratings["d"]),
        "solubility": fmt_num(ratings["s"]),
        "binding": fmt_num(ratings["b"]),
        "attraction": fmt_num(ratings["a"]),
        "gluten": fmt_num(ratings["g"]),
        "oil_content": fmt_num(oilc),
        "seasonal_performance": season_of(val.get("season", ""), fat, val.get("umax")),
        "description": desc,
        "dryEggPowderPercent": fmt_num(val.get("egg", -1)),
    }
    for aa in AMINO_ORDER:
        rec[aa] = ""
    aa_key = val.get("aa")
    if aa_key:
        src_key, aa_class, values = PROFILES[aa_key]
        for aa, v in zip(AMINO_ORDER, values):
            rec[aa] = fmt_num(v)
        kind = val.get("aakind", "intact_protein")
        rec["amino_profile_source"] = val.get("aasrc", "literature_estimate")
        rec["amino_profile_confidence"] = fmt_num(val.get("aaconf", 0.65))
        rec["amino_profile_kind"] = kind
        rec["amino_source_reference"] = val.get("aaref", SOURCES[src_key])
        rec["amino_source_note"] = val.get(
            "aanote", f"Typical profile of {aa_class}; g per 100 g crude protein, rounded")
        rec["amino_source_basis"] = "g_per_100g_protein"
        rec["profile_completeness"] = "complete" if all(v is not None for v in values) else "partial"
    else:
        for col in ("amino_profile_source", "amino_profile_confidence", "amino_profile_kind",
                    "amino_source_reference", "amino_source_note", "amino_source_basis"):
            rec[col] = ""
        rec["profile_completeness"] = "none"
        # Protein sources outside the protein-bearing categories state the kind of
        # their protein even without a profile, so it counts as nutritional protein.
        if val.get("kind_only") and (val.get("p") or 0) > 0:
            rec["amino_profile_kind"] = val.get("aakind", "intact_protein")
    nsrc = val.get("nsrc", "literature_estimate")
    doc_key = val.get("doc", "feed")
    doc, rev = DOCS[doc_key]
    rec["product_specific"] = "true" if val.get("product_specific", nsrc == "manufacturer_spec") else "false"
    rec["source_document"] = val.get("docname", doc)
    rec["source_document_revision"] = val.get("docrev", rev)
    rec["nutrition_source"] = nsrc
    return rec


def build_all():
    by_id = {}
    for row in ROWS:
        if row[0] in by_id:
            raise ValueError(f"duplicate row {row[0]}")
        by_id[row[0]] = row
    missing = [i for i in CATALOG_IDS if i not in by_id]
    extra = [i for i in by_id if i not in CATALOG_IDS]
    if missing or extra:
        raise ValueError(f"rows missing: {missing}; rows not in the id list: {extra}")
    records = [build_record(by_id[i]) for i in CATALOG_IDS]
    # A note shared word for word with another row says nothing about either:
    # such rows name themselves first.
    counts = {}
    for rec in records:
        counts[rec["note"]] = counts.get(rec["note"], 0) + 1
    for rec in records:
        if counts[rec["note"]] > 1:
            rec["note"] = f"{rec['name']}: {rec['note']}"
    return records, by_id


def write_csv(records, path):
    lines = [",".join(HEADER)]
    for rec in records:
        lines.append(",".join(csv_cell(rec[col]) for col in HEADER))
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def write_translations(records, by_id, path):
    import json
    out = {}
    for rec in records:
        row = by_id[rec["id"]]
        over = row[4]
        aliases = list(over.get("aliases", []))
        out[rec["id"]] = {
            "name": rec["name"],
            "description": rec["description"],
            "aliases": [a.lower().strip() for a in aliases],
        }
    ordered = {k: out[k] for k in sorted(out)}
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(ordered, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    records, by_id = build_all()
    data_dir = os.path.join(root, "resources", "data")
    os.makedirs(data_dir, exist_ok=True)
    write_csv(records, os.path.join(data_dir, "ingredient_catalog_CLASSIFIED.csv"))
    write_translations(records, by_id, os.path.join(data_dir, "translations_en.json"))
    print(f"wrote {len(records)} rows")


if __name__ == "__main__":
    main()
