#!/usr/bin/env python3
"""Generate the built-in knowledge files from tools/knowledge_source.py.

Writes data/ingredient_intelligence.json, data/category_registry_v1.json and
data/ingredient_taxonomy_rules.json. The classified catalog CSV, when present,
decides each ingredient's state and category; otherwise the authored guess is used.

Usage: python3 tools/gen_knowledge.py [--csv PATH]   (then run tools/check_knowledge.py)
"""

import collections
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import knowledge_common as kc  # noqa: E402
import knowledge_source as ks  # noqa: E402

VALUE_KEYS = [
    ("b", "binding"), ("b", "binding_strength"), ("s", "solubility"), ("d", "digestibility"),
    ("o", "oil"), ("o", "oilContent"), ("a", "attraction"), ("g", "gluten"), ("l", "leakage"),
    ("h", "hardness"), ("den", "density"), ("bf", "buoyancy_factor"), ("wa", "water_absorption"),
    ("oa", "oil_affinity"), ("rr", "rollingResistance"), ("pq", "proteinQuality"), ("am", "aminoScore"),
    ("tb", "thermalBinding"), ("ts", "thermalSolubility"),
]

# Kinds that never carry the "liquid" tag: oils are oil lines, flavours and humectants have their own class.
NO_LIQUID_TAG_KINDS = ("oil", "flavour", "humectant")

PRIMARIES = [
    # id, displayKey, storageKey, sortOrder, allowedStates, aliases, weights
    ("MARINE", "Marine Ingredients", "Marine Protein", 10, ["DRY", "LIQUID"],
     ["Marine Protein", "marine protein", "Marine Ingredients"], {"protein": 1.0}),
    ("MILK", "Milk Proteins", "Milk Protein", 20, ["DRY", "LIQUID"],
     ["Milk Protein", "milk protein", "Milk Proteins"], {"protein": 1.0}),
    ("ANIMAL", "Animal Proteins", "Animal Protein", 30, ["DRY", "LIQUID"],
     ["Animal Protein", "animal protein", "Animal Proteins"], {"protein": 1.0}),
    ("PLANT_PROTEIN", "Plant Proteins", "Plant Protein", 40, ["DRY"],
     ["Plant Protein", "plant protein", "Plant Proteins", "Nut", "Nuts", "Seed", "Seeds"],
     {"protein": 0.7, "binder": 0.3}),
    ("CEREAL", "Cereals", "Cereal", 50, ["DRY"], ["Cereal", "Cereals"], {"cereal": 0.65, "binder": 0.35}),
    ("BIRDFOOD", "Birdfoods", "Birdfood", 60, ["DRY", "LIQUID"], ["Birdfood", "Birdfoods"], {"birdfood": 1.0}),
    ("FIBRE", "Fibres", "Fiber", 70, ["DRY"], ["Fiber", "Fibers", "Fibre", "Fibres"], {"fiber": 1.0}),
    ("BINDER", "Binders & Structure", "Binder", 80, ["DRY"], ["Binder", "Binders", "Binders & Structure"],
     {"binder": 1.0}),
    ("LIQUID_FOOD", "Liquid Foods", "Liquid Food", 90, ["LIQUID"], ["Liquid Food", "Liquid Foods"],
     {"soluble": 1.0}),
    ("OIL", "Oils", "Oil", 100, ["LIQUID"], ["Oil", "Oils"], {"oil": 1.0}),
    ("FLAVOUR", "Flavours", "Flavour", 110, ["DRY", "LIQUID"],
     ["Flavour", "Flavours", "Flavor", "Flavors", "Aroma"], {"soluble": 0.8, "additive": 0.2}),
    ("ADDITIVE", "Additives", "Additive", 120, ["DRY", "LIQUID"], ["Additive", "Additives"],
     {"soluble": 0.5, "additive": 0.5}),
    ("HOOKBAIT_TECH", "Hookbait Technology", "Hookbait Tech", 130, ["DRY"],
     ["Hookbait Tech", "Hookbait Technology"], {"additive": 0.05}),
]

REGISTRY_VERSION = "1.1.0"


def assert_no_duplicate_keys():
    """A repeated key in a dict literal of the source silently drops the earlier entry."""
    import ast
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "knowledge_source.py")
    with open(path, encoding="utf-8") as f:
        tree = ast.parse(f.read())
    for node in ast.walk(tree):
        if isinstance(node, ast.Dict):
            seen = set()
            for k in node.keys:
                if isinstance(k, ast.Constant):
                    if k.value in seen:
                        raise SystemExit(f"knowledge_source.py line {k.lineno}: key {k.value!r} repeated")
                    seen.add(k.value)


def family_of_ids():
    owner = {}
    for name, fam in ks.FAMILIES.items():
        for iid in fam["members"]:
            if iid in owner:
                raise SystemExit(f"id {iid} is in families {owner[iid]} and {name}")
            owner[iid] = name
    return owner


def resolve_tags(fam, ovr, state, oil, solubility):
    tags = list(fam["tags"])
    for t in ovr.get("tags_add", "").split():
        if t not in tags:
            tags.append(t)
    for t in ovr.get("tags_del", "").split():
        if t in tags:
            tags.remove(t)
    if state == "liquid" and fam["kind"] not in NO_LIQUID_TAG_KINDS and "liquid" not in tags:
        tags.append("liquid")
    # "nut"/"seed" set a 48 % fat floor in the analysis: only full-fat kernels keep them.
    if oil < 0.3:
        tags = [t for t in tags if t not in ("nut", "seed")]
    # "soluble" marks what dissolves and leaks; poorly soluble members of a soluble family lose it.
    if solubility < 0.35:
        tags = [t for t in tags if t != "soluble"]
    if oil < 0.15 and fam["kind"] != "oil":
        tags = [t for t in tags if t != "high_energy"]
    return tags


def number(x):
    x = round(float(x), 4)
    return int(x) if x == int(x) and abs(x) >= 1 else x


def build_record(iid, fam, state, category, csv_oil, warnings):
    ovr = ks.OVERRIDES.get(iid, {})
    v = ks.resolved_values(iid)
    # The catalog's fat figure is the composition authority; the oil values follow it.
    if csv_oil is not None:
        v["o"] = min(csv_oil, 0.99) if fam["kind"] == "oil" else csv_oil
    rec = collections.OrderedDict()
    for short, key in VALUE_KEYS:
        val = v[short]
        if val is None:
            continue
        rec[key] = number(val)
    rec["tags"] = resolve_tags(fam, ovr, state, v["o"], v["s"])
    lc = ovr.get("lc", fam["lc"])
    if state == "liquid":
        if lc is not None:
            rec["liquid_composition"] = lc
        elif fam["kind"] not in ("oil", "humectant") and category != "Flavour":
            warnings.append(f"{iid}: liquid without liquid_composition")
    pres = ks.PRESERVATION.get(iid)
    if pres is not None:
        block = dict(pres)
        block["source_quality"] = "class_estimate"
        block["source_reference"] = ks.PRESERVATION_REFERENCE[pres["role"]]
        rec["preservation"] = block
    nh = ovr.get("nh", fam["nh"])
    if nh is not None:
        rec["nutrition_handling"] = nh
    return rec


def insect_parent(csv_rows):
    """INSECT_PROTEIN sits under whatever primary the catalog gives the insect meals."""
    counts = collections.Counter()
    for iid in ks.FAMILIES["insect_meal"]["members"]:
        row = csv_rows.get(iid) if csv_rows else None
        category = row["category"] if row else ks.FAMILIES["insect_meal"]["cat"]
        counts[kc.CATEGORY_TO_PRIMARY.get(category, "")] += 1
    best = [p for p, _ in counts.most_common() if p]
    return best[0] if best else "PLANT_PROTEIN"


def build_registry(secondary_parents):
    reg = collections.OrderedDict()
    reg["schemaVersion"] = 1
    reg["registryVersion"] = REGISTRY_VERSION
    reg["physicalStates"] = [
        {"id": "DRY", "displayKey": "Dry", "sortOrder": 10, "aliases": ["dry"]},
        {"id": "LIQUID", "displayKey": "Liquid", "sortOrder": 20, "aliases": ["liquid"]},
    ]
    reg["primaryCategories"] = [
        {"id": pid, "displayKey": dk, "storageKey": sk, "sortOrder": so, "allowedStates": states,
         "aliases": aliases, "functionalGroupWeights": weights}
        for pid, dk, sk, so, states, aliases, weights in PRIMARIES
    ]
    secs = []
    order = collections.Counter()
    for sid, parent, dk, aliases in ks.SECONDARIES:
        parent = secondary_parents.get(sid, parent)
        order[parent] += 10
        secs.append({"id": sid, "parentId": parent, "displayKey": dk, "sortOrder": order[parent],
                     "aliases": aliases, "deprecated": False, "filterSafe": True})
    reg["secondaryCategories"] = secs
    reg["tags"] = [
        {"id": tid, "facet": facet, "displayKey": dk, "aliases": aliases, "filterSafe": filterable,
         "deprecated": False, "sortOrder": 0}
        for filterable, tags in ((True, ks.TAGS), (False, ks.SHOWN_TAGS))
        for tid, facet, dk, aliases in tags
    ]
    return reg


def main():
    assert_no_duplicate_keys()
    kc.use_csv_argument(sys.argv)
    ids = kc.load_ids()
    csv_rows = kc.load_catalog_csv()
    owner = family_of_ids()
    warnings = []
    missing = [i for i in ids if i not in owner]
    extra = [i for i in owner if i not in set(ids)]
    if missing or extra:
        raise SystemExit(f"ids without family: {missing}; family ids not in catalog: {extra}")
    unknown_ovr = [i for i in ks.OVERRIDES if i not in owner]
    if unknown_ovr:
        raise SystemExit(f"overrides for unknown ids: {unknown_ovr}")

    secondary_parents = {"INSECT_PROTEIN": insect_parent(csv_rows)}
    sec_parent = {sid: secondary_parents.get(sid, parent) for sid, parent, _, _ in ks.SECONDARIES}

    intel = collections.OrderedDict()
    rules = collections.OrderedDict()
    for iid in ids:
        fam = ks.FAMILIES[owner[iid]]
        state, category = fam["state"], ks.CATEGORY_GUESS.get(iid, fam["cat"])
        csv_oil = None
        if csv_rows is not None:
            row = csv_rows.get(iid)
            if row is None:
                warnings.append(f"{iid}: not in the catalog CSV")
            else:
                if row["state"] != state:
                    warnings.append(f"{iid}: CSV state {row['state']} but family {owner[iid]} is {state}")
                state, category = row["state"], row["category"]
                csv_oil = row["oil_content"]
        intel[iid] = build_record(iid, fam, state, category, csv_oil, warnings)
        sec = ks.OVERRIDES.get(iid, {}).get("sec", fam["sec"])
        primary = kc.CATEGORY_TO_PRIMARY.get(category)
        if isinstance(sec, dict):
            sec = sec.get(primary)
        if sec:
            if sec not in sec_parent:
                raise SystemExit(f"{iid}: unknown secondary {sec}")
            if sec_parent[sec] == primary:
                rules.setdefault(sec, []).append(iid)
            else:
                warnings.append(f"{iid}: secondary {sec} (parent {sec_parent[sec]}) does not fit primary {primary}")

    taxonomy = {"secondaryRules": [
        {"id": "reviewed_" + sec.lower(), "secondaryCategoryId": sec,
         "requiredPrimaryCategoryId": sec_parent[sec], "ingredientIds": members}
        for sec, members in rules.items()
    ]}
    registry = build_registry(secondary_parents)

    os.makedirs(kc.DATA_DIR, exist_ok=True)
    for path, doc in ((kc.INTEL_FILE, intel), (kc.REGISTRY_FILE, registry), (kc.TAXONOMY_FILE, taxonomy)):
        with open(path, "w", encoding="utf-8") as f:
            json.dump(doc, f, indent=1, ensure_ascii=False)
            f.write("\n")
    for w in warnings:
        print("warning:", w)
    print(f"wrote {len(intel)} intelligence records, {len(registry['secondaryCategories'])} secondary "
          f"categories, {len(registry['tags'])} tags, {len(taxonomy['secondaryRules'])} taxonomy rules"
          + ("" if csv_rows is not None else " (catalog CSV not present: authored states/categories used)"))


if __name__ == "__main__":
    main()
