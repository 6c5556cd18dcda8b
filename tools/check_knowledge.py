#!/usr/bin/env python3
"""Check the built-in knowledge files (python3 stdlib only).

Checks data/ingredient_intelligence.json, data/category_registry_v1.json and
data/ingredient_taxonomy_rules.json: JSON validity, one intelligence record per
catalog id under its canonical key, value ranges and knowledge blocks, registry
and taxonomy self-consistency (the same rules the program applies when it loads
them) and coverage of the words and ids the analysis rules test.

The catalog ids come from the classified catalog CSV when it exists, else from
tools/catalog_ids.txt. Exit status 1 when any error is found.

Usage: python3 tools/check_knowledge.py [--quiet] [--csv PATH]
"""

import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import knowledge_common as kc  # noqa: E402

ERRORS = []
WARNINGS = []


def error(msg):
    ERRORS.append(msg)


def warn(msg):
    WARNINGS.append(msg)


def load_json(path):
    def no_duplicates(pairs):
        seen = {}
        for k, v in pairs:
            if k in seen:
                error(f"{os.path.basename(path)}: duplicate member '{k}'")
            seen[k] = v
        return seen

    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f, object_pairs_hook=no_duplicates)
    except FileNotFoundError:
        error(f"{path}: missing")
    except json.JSONDecodeError as e:
        error(f"{path}: JSON parse error: {e}")
    return None


def is_number(x):
    return isinstance(x, (int, float)) and not isinstance(x, bool) and math.isfinite(x)


# ------------------------------------------------------------------ intelligence

UNIT_KEYS = ["binding", "binding_strength", "solubility", "digestibility", "oil", "oilContent", "attraction",
             "gluten", "leakage", "hardness", "water_absorption", "oil_affinity", "rollingResistance",
             "proteinQuality", "aminoScore"]
FACTOR_KEYS = ["thermalBinding", "thermalSolubility"]
TEXT_KEYS = ["category", "description", "notes", "name"]
BLOCK_KEYS = ["liquid_composition", "preservation", "nutrition_handling"]
KNOWN_KEYS = set(UNIT_KEYS + FACTOR_KEYS + TEXT_KEYS + BLOCK_KEYS +
                 ["density", "buoyancy_factor", "tags"])

LC_NUMBERS = {"moisture_pct": (0, 100), "dry_matter_pct": (0, 100), "ash_pct": (0, 100), "salt_pct": (0, 100),
              "ph": (0, 14), "kcal_per_100g": (0, 2000)}
LC_TEXTS = {"protein_basis", "source_quality", "source_reference"}
LC_QUALITIES = {"supplier_spec", "manufacturer_spec", "class_estimate"}

PRES_PERCENT = {"active_pct", "target_use_pct_min", "target_use_pct_max"}
PRES_FRACTION = {"aw_reduction_strength", "mold_inhibition_strength", "yeast_inhibition_strength",
                 "bacteria_inhibition_strength"}
PRES_TEXTS = {"role", "ph_effect", "source_quality", "source_reference"}
PRES_ROLES = {"humectant", "preservative", "salt", "acidifier", "antioxidant", "preservative_blend", "none"}

NH_MODES = {"normal", "free_amino", "exclude_bulk_nutrition", "structure_only", "visual_only", "trace_additive"}
NH_AMINO = {"none", "free_amino", "intact_protein"}

# Words that must never appear inside an intelligence tag (substring tests elsewhere misfire on them).
BANNED_TAG_PARTS = ["water", "non_", "not_", "_free", "no_", "albumen", "hydrolysed", "hydrolyzed",
                    "nutri", "oily", "boilie", "based"]

FREE_AMINO_IDS = ("l_lysine l_methionine l_threonine l_tryptophan l_valine l_leucine l_isoleucine l_histidine "
                  "l_phenylalanine l_cysteine l_tyrosine glycine glutamic_acid beta_alanine alanine aspartic_acid "
                  "l_arginine l_asparagine l_cystine l_glutamine l_ornithine l_proline l_serine").split()
HOOKBAIT_MATERIALS = ("airball_powder balsa_wood_powder cork_dust cork_granules cork_microgranules "
                      "glass_bubbles_microspheres hollow_plastic_microspheres phenolic_microballoons "
                      "food_grade_microballoons high_buoyancy_pop_up_base neutral_buoyancy_base "
                      "dense_hookbait_weighting_agent fine_calcium_carbonate shell_powder hookbait_resin_system "
                      "pva_fibers fluoro_dyes glow_pigment micro_glitter pearl_mica_powder uv_reflective_powders").split()

REQUIRED_ROLES = {
    "propylene_glycol": "humectant", "glycerin": "humectant", "potassium_sorbate": "preservative",
    "sodium_benzoate": "preservative", "calcium_propionate": "preservative", "sea_salt": "salt",
    "rock_salt": "salt", "rock_salt_powder": "salt", "citric_acid": "acidifier", "ascorbic_acid": "antioxidant",
    "mixed_tocopherols": "antioxidant", "rosemary_extract": "antioxidant",
    "liquid_bait_preservative": "preservative_blend", "hookbait_preservative_liquids": "preservative_blend",
}

# Tag words that the rules read from tags only: id -> words each record must carry.
REQUIRED_TAGS = {
    "egg_albumin": "binder albumin egg_albumin protein",
    "egg_white_powder": "binder albumin protein",
    "lactalbumin": "albumin milk protein",
    "wheat_gluten": "binder gluten protein",
    "blood_plasma_powder": "binder plasma protein",
    "casein": "casein milk protein binder",
    "acid_casein": "casein milk protein binder",
    "rennet_casein": "casein milk protein binder",
    "sodium_caseinate": "casein milk protein",
    "calcium_caseinate": "casein milk protein",
    "whey_protein": "milk protein",
    "milk_protein_concentrate": "milk protein",
    "milk_powder": "milk",
    "whole_egg_powder": "egg binder",
    "semolina": "cereal semolina",
    "pre_cooked_semolina": "cereal semolina",
    "wheat_flour": "cereal flour",
    "maize_flour": "cereal flour",
    "maize_meal": "cereal",
    "rice_flour": "cereal flour",
    "lt94_fishmeal": "marine fish protein",
    "krill_meal": "marine krill protein",
    "antarctic_krill_meal": "marine krill protein",
    "predigested_marine_meal": "hydrolysate predigested soluble marine protein",
    "pre_digested_fishmeal": "hydrolysate predigested soluble marine protein",
    "brewers_yeast": "yeast",
    "autolysed_yeast": "yeast",
    "yeast_extract_powder": "yeast extract soluble",
    "yeast_extract_brocacel": "yeast extract soluble",
    "liver_powder": "liver",
    "liquid_liver": "liver liquid",
    "betaine": "betaine", "betaine_hcl": "betaine", "liquid_betaine": "betaine",
    "sea_salt": "salt", "rock_salt": "salt", "rock_salt_powder": "salt",
    "propylene_glycol": "humectant", "glycerin": "humectant",
    "potassium_sorbate": "preservative", "sodium_benzoate": "preservative", "calcium_propionate": "preservative",
    "csl": "csl soluble liquid", "corn_steep_liquor_liquid": "csl soluble liquid",
    "molasses": "sugar sweet liquid",
    "cork_dust": "cork cork_dust", "cork_granules": "cork cork_granules",
    "cork_microgranules": "cork cork_microgranules", "cork_balls_paste_wrap": "cork",
    "airball_powder": "airball airball_powder",
    "phenolic_microballoons": "microballoons", "food_grade_microballoons": "microballoons",
    "glass_bubbles_microspheres": "glass_bubbles microsphere",
    "hollow_plastic_microspheres": "hollow_spheres microsphere",
    "eva_foam_dust": "eva_foam foam",
    "high_buoyancy_pop_up_base": "high_buoyancy_base popup base",
    "neutral_buoyancy_base": "neutral_buoyancy_base wafter_base base",
    "popup_plain_base_mix": "popup base",
    "popup_plain_base_mix_whole_egg_powder": "popup base egg",
    "dense_hookbait_weighting_agent": "ballast", "shell_powder": "ballast", "fine_calcium_carbonate": "ballast",
    "hookbait_resin_system": "resin reinforcement", "pva_fibers": "fiber reinforcement",
    "fluoro_dyes": "color", "glow_pigment": "color", "micro_glitter": "color", "pearl_mica_powder": "color",
    "uv_reflective_powders": "color", "titanium_dioxide": "color",
    "red_factor_birdfood": "birdfood", "clo_birdfood": "birdfood", "robin_red": "birdfood",
    "insect_meal": "insect protein", "black_soldier_fly_meal": "insect protein",
}

# Liquid lines the rules name that must split water and solids from their own data.
REQUIRED_LIQUID_COMPOSITION = ("molasses csl corn_steep_liquor_liquid liquid_liver fish_protein_hydrolysate "
                               "krill_hydrolysate amino_liquid_compounds summer_amino_compound invert_sugar").split()

# Ids that may carry a tag containing "egg" although the id does not say so.
EGG_TAG_EXTRA = {"yellow_biscuit_meal", "red_biscuit_meal"}


def tag_elements(tags):
    """Tags as the analysis normalises them: split, trimmed, lower-case, "-" and " " -> "_"."""
    if isinstance(tags, list):
        parts = tags
    elif isinstance(tags, str):
        parts = tags.lower().split(",")
    else:
        return []
    return [p.strip().lower().replace("-", "_").replace(" ", "_") for p in parts if isinstance(p, str) and p.strip()]


def check_block_numbers(iid, name, block, ranges):
    for key, (lo, hi) in ranges.items():
        if key in block:
            val = block[key]
            if not is_number(val) or val < lo or val > hi:
                error(f"{iid}: {name}.{key} = {val!r} outside {lo}..{hi}")


def check_liquid_composition(iid, block):
    unknown = set(block) - set(LC_NUMBERS) - LC_TEXTS
    if unknown:
        error(f"{iid}: liquid_composition has unknown keys {sorted(unknown)}")
    check_block_numbers(iid, "liquid_composition", block, LC_NUMBERS)
    m, d = block.get("moisture_pct"), block.get("dry_matter_pct")
    if not (is_number(m) and is_number(d)):
        error(f"{iid}: liquid_composition needs moisture_pct and dry_matter_pct")
    elif abs(m + d - 100) > 2:
        error(f"{iid}: liquid_composition moisture {m} + dry matter {d} is not 100 +- 2")
    if block.get("source_quality") not in LC_QUALITIES:
        error(f"{iid}: liquid_composition.source_quality {block.get('source_quality')!r} not in {sorted(LC_QUALITIES)}")
    for key in LC_TEXTS:
        if key in block and (not isinstance(block[key], str) or not block[key].strip()):
            error(f"{iid}: liquid_composition.{key} must be a non-empty text")


def check_preservation(iid, block):
    known = PRES_PERCENT | PRES_FRACTION | PRES_TEXTS | {"effective_ph_max", "requires_low_ph"}
    unknown = set(block) - known
    if unknown:
        error(f"{iid}: preservation has unknown keys {sorted(unknown)}")
    check_block_numbers(iid, "preservation", block, {k: (0, 100) for k in PRES_PERCENT})
    check_block_numbers(iid, "preservation", block, {k: (0, 1) for k in PRES_FRACTION})
    if "effective_ph_max" in block:
        v = block["effective_ph_max"]
        if not is_number(v) or not (0 <= v <= 14 or -1.000000001 <= v < 0):
            error(f"{iid}: preservation.effective_ph_max {v!r} invalid")
    if "requires_low_ph" in block and not isinstance(block["requires_low_ph"], bool):
        error(f"{iid}: preservation.requires_low_ph must be a bool")
    if block.get("role") not in PRES_ROLES:
        error(f"{iid}: preservation.role {block.get('role')!r} not in {sorted(PRES_ROLES)}")
    lo, hi = block.get("target_use_pct_min"), block.get("target_use_pct_max")
    if is_number(lo) and is_number(hi) and lo > hi:
        error(f"{iid}: preservation target use min {lo} > max {hi}")


def check_nutrition(iid, block):
    unknown = set(block) - {"mode", "bulk_nutrition_weight", "amino_scoring_mode", "display_macros", "source_quality"}
    if unknown:
        error(f"{iid}: nutrition_handling has unknown keys {sorted(unknown)}")
    if block.get("mode") not in NH_MODES:
        error(f"{iid}: nutrition_handling.mode {block.get('mode')!r} not in {sorted(NH_MODES)}")
    w = block.get("bulk_nutrition_weight", 1.0)
    if not is_number(w) or not 0 <= w <= 1:
        error(f"{iid}: nutrition_handling.bulk_nutrition_weight {w!r} outside 0..1")
    am = block.get("amino_scoring_mode")
    if am is not None and am not in NH_AMINO:
        error(f"{iid}: nutrition_handling.amino_scoring_mode {am!r} not in {sorted(NH_AMINO)}")
    if "display_macros" in block and not isinstance(block["display_macros"], bool):
        error(f"{iid}: nutrition_handling.display_macros must be a bool")


def record_is_liquid_exempt(iid, rec, csv_row, authored_category):
    """Oils, humectants and flavour-section lines have their own water split; they need no composition."""
    tags = set(tag_elements(rec.get("tags", [])))
    if tags & {"oil", "humectant"}:
        return True
    category = csv_row["category"] if csv_row else authored_category
    return category in ("Oil", "Flavour")


def check_intelligence(intel, ids, csv_rows, authored_states, authored_categories):
    if not isinstance(intel, dict):
        error("ingredient_intelligence.json: root is not an object")
        return
    by_key = {}
    for name in intel:
        key = kc.canonical_key(name)
        if not key:
            error(f"intelligence member '{name}' has an empty canonical key")
            continue
        if key != name:
            error(f"intelligence member '{name}' is not written as its canonical key '{key}'")
        if key in by_key:
            error(f"intelligence members '{by_key[key]}' and '{name}' share the key '{key}'")
        by_key[key] = name
    idset = set(ids)
    for iid in ids:
        if kc.canonical_key(iid) not in by_key:
            error(f"{iid}: no intelligence record")
    for key in by_key:
        if key not in idset:
            error(f"intelligence record '{key}' is not a catalog id")

    for name, rec in intel.items():
        iid = kc.canonical_key(name)
        if not isinstance(rec, dict):
            error(f"{iid}: record is not an object")
            continue
        csv_row = csv_rows.get(iid) if csv_rows else None
        state = csv_row["state"] if csv_row else authored_states.get(iid)
        unknown = set(rec) - KNOWN_KEYS
        if unknown:
            error(f"{iid}: unknown keys {sorted(unknown)}")
        for key in UNIT_KEYS:
            if key in rec and (not is_number(rec[key]) or not 0 <= rec[key] <= 1):
                error(f"{iid}: {key} = {rec[key]!r} outside 0..1")
        for key in FACTOR_KEYS:
            if key in rec and (not is_number(rec[key]) or not 0 <= rec[key] <= 1.5):
                error(f"{iid}: {key} = {rec[key]!r} outside 0..1.5")
        for key in ("binding", "solubility", "digestibility", "oil", "density", "buoyancy_factor", "tags"):
            if key not in rec:
                error(f"{iid}: missing '{key}'")
        den = rec.get("density")
        if den is not None:
            if not is_number(den) or not 0.05 <= den <= 1.6:
                error(f"{iid}: density {den!r} outside 0.05..1.6")
            elif abs(den - 0.6) * 1e12 <= min(abs(den), 0.6):
                error(f"{iid}: density 0.6 reads as 'not given'")
        bf = rec.get("buoyancy_factor")
        if bf is not None and (not is_number(bf) or not -1 <= bf <= 1 or abs(bf) < 1e-12):
            error(f"{iid}: buoyancy_factor {bf!r} must be non-zero within -1..1")
        for key in TEXT_KEYS:
            if key in rec and not isinstance(rec[key], str):
                error(f"{iid}: {key} must be a text")
        if "category" in rec and csv_row and rec["category"] != csv_row["category"]:
            error(f"{iid}: category {rec['category']!r} differs from the catalog's {csv_row['category']!r}")

        tags = rec.get("tags", [])
        if not isinstance(tags, list) or not all(isinstance(t, str) for t in tags):
            error(f"{iid}: tags must be an array of texts")
            tags = []
        elems = tag_elements(tags)
        if tags != elems:
            error(f"{iid}: tags must be lower case with '_' for blanks and dashes: {tags}")
        if len(set(elems)) != len(elems):
            error(f"{iid}: repeated tags {elems}")
        for t in elems:
            for bad in BANNED_TAG_PARTS:
                if bad in t:
                    error(f"{iid}: tag '{t}' contains '{bad}'")
            if "oil" in t and t not in ("oil", "high_oil"):
                error(f"{iid}: tag '{t}' contains 'oil' but is not an oil tag")
            if t in ("oil", "high_oil") and rec.get("oil", 0) < 0.8:
                error(f"{iid}: oil tag on an ingredient that is not an oil")
            if "base" in t and "base" not in iid:
                error(f"{iid}: tag '{t}' contains 'base' but the ingredient is no base mix")
            if "nut" in t and t != "nut":
                error(f"{iid}: tag '{t}' contains 'nut'")
            if "salt" in t and REQUIRED_ROLES.get(iid) != "salt":
                error(f"{iid}: tag '{t}' contains 'salt' but the ingredient is no salt")
            if "egg" in t and "egg" not in iid and iid not in EGG_TAG_EXTRA:
                error(f"{iid}: tag '{t}' contains 'egg' but the ingredient is no egg product")
            if t == "fiber" and "reinforcement" not in elems:
                error(f"{iid}: 'fiber' marks reinforcement fibres; use 'fibre' for dietary fibre")
            if t in ("nut", "seed") and rec.get("oil", 0) < 0.3:
                error(f"{iid}: '{t}' sets a 48 % fat floor but the ingredient has {rec.get('oil')} oil")
            if t == "soluble" and rec.get("solubility", 0) < 0.35:
                error(f"{iid}: 'soluble' on an ingredient with solubility {rec.get('solubility')}")
            if t == "high_energy" and rec.get("oil", 0) < 0.15:
                error(f"{iid}: 'high_energy' on an ingredient with {rec.get('oil')} oil")
            if t == "liquid" and state != "liquid":
                error(f"{iid}: 'liquid' tag on a {state} ingredient")
        if (set(elems) & {"flavour", "yeast", "extract"} and not set(elems) & {"hydrolysate", "liquid", "oil"}
                and is_number(rec.get("leakage")) and is_number(rec.get("solubility"))
                and abs(rec["leakage"] - rec["solubility"]) < 0.08):
            warn(f"{iid}: leakage within 0.08 of solubility is read as a copy and ignored")
        if "colour" in elems and "color" not in elems:
            error(f"{iid}: 'colour' without 'color' (the optimizer reads 'color')")

        lc = rec.get("liquid_composition")
        if lc is not None:
            if not isinstance(lc, dict):
                error(f"{iid}: liquid_composition must be an object")
            else:
                check_liquid_composition(iid, lc)
                if state != "liquid":
                    error(f"{iid}: liquid_composition on a {state} ingredient")
        elif state == "liquid" and not record_is_liquid_exempt(iid, rec, csv_row, authored_categories.get(iid)):
            error(f"{iid}: liquid ingredient without liquid_composition (would fall back to 70/30)")
        pres = rec.get("preservation")
        if pres is not None:
            if isinstance(pres, dict):
                check_preservation(iid, pres)
            else:
                error(f"{iid}: preservation must be an object")
        nh = rec.get("nutrition_handling")
        if nh is not None:
            if isinstance(nh, dict):
                check_nutrition(iid, nh)
            else:
                error(f"{iid}: nutrition_handling must be an object")

    check_coverage(intel, ids, csv_rows)


def check_coverage(intel, ids, csv_rows):
    def rec(iid):
        return intel.get(iid, {}) if isinstance(intel.get(iid), dict) else {}

    for iid, role in REQUIRED_ROLES.items():
        got = rec(iid).get("preservation", {}).get("role")
        if got != role:
            error(f"{iid}: preservation role {got!r}, the rules need {role!r}")
    for iid in FREE_AMINO_IDS:
        nh = rec(iid).get("nutrition_handling", {})
        if nh.get("mode") != "free_amino" or nh.get("bulk_nutrition_weight") != 0:
            error(f"{iid}: free amino acid needs nutrition_handling free_amino with weight 0")
        if not {"amino", "free_amino"} <= set(tag_elements(rec(iid).get("tags", []))):
            error(f"{iid}: free amino acid needs the tags amino and free_amino")
    for iid in HOOKBAIT_MATERIALS:
        if "buoyancy_factor" not in rec(iid):
            error(f"{iid}: hook-bait material needs an explicit buoyancy_factor")
    for iid, words in REQUIRED_TAGS.items():
        have = set(tag_elements(rec(iid).get("tags", [])))
        for w in words.split():
            if w not in have:
                error(f"{iid}: needs the tag '{w}'")
    for iid in REQUIRED_LIQUID_COMPOSITION:
        if "liquid_composition" not in rec(iid):
            error(f"{iid}: needs a liquid_composition block")
    for iid in ids:
        tags = set(tag_elements(rec(iid).get("tags", [])))
        flavourish = "flavour" in iid or "flavour" in tags
        if ("hydrolys" in iid or "hydrolyz" in iid) and "hydrolysate" not in tags:
            error(f"{iid}: hydrolysate id without the tag 'hydrolysate'")
        if "yeast" in iid and not flavourish and "yeast" not in tags:
            error(f"{iid}: yeast id without the tag 'yeast'")
        if "liver" in iid and not flavourish and "_oil" not in iid and "liver" not in tags:
            error(f"{iid}: liver id without the tag 'liver'")
        if "krill" in iid and not flavourish and "krill" not in tags:
            error(f"{iid}: krill id without the tag 'krill'")
    # The preferred-id table merges these two: they must behave as one ingredient.
    a, b = rec("predigested_marine_meal"), rec("pre_digested_fishmeal")
    if a != b:
        error("predigested_marine_meal and pre_digested_fishmeal must carry identical records")

    if csv_rows:
        for iid, row in csv_rows.items():
            tags = set(tag_elements(rec(iid).get("tags", [])))
            cat = row["category"]
            if cat == "Flavour" and "flavour" not in tags:
                error(f"{iid}: Flavour ingredient without the tag 'flavour'")
            if cat == "Oil" and "oil" not in tags:
                error(f"{iid}: Oil ingredient without the tag 'oil'")
            if cat != "Oil" and "oil" in tags:
                error(f"{iid}: tag 'oil' on a {cat} ingredient")
            if cat == "Birdfood" and "birdfood" not in tags:
                error(f"{iid}: Birdfood ingredient without the tag 'birdfood'")
            if cat == "Milk Protein" and "milk" not in tags:
                warn(f"{iid}: Milk Protein ingredient without the tag 'milk'")
            protein = row.get("protein")
            if (protein is not None and protein >= 40 and "protein" not in tags and iid not in FREE_AMINO_IDS
                    and cat in ("Marine Protein", "Milk Protein", "Plant Protein", "Nut", "Seed", "Binder",
                                "Birdfood", "Cereal")):
                warn(f"{iid}: {protein} % protein but no 'protein' tag")
            csv_oil = row.get("oil_content")
            if csv_oil is not None and is_number(rec(iid).get("oilContent")) and abs(csv_oil - rec(iid)["oilContent"]) > 0.05:
                warn(f"{iid}: oilContent {rec(iid)['oilContent']} differs from the catalog's oil_content {csv_oil}")
            if "category" in rec(iid) and rec(iid)["category"] != cat:
                error(f"{iid}: intelligence category differs from the catalog")


# ---------------------------------------------------------------------- registry

MANDATORY_PRIMARIES = ["MARINE", "MILK", "ANIMAL", "PLANT_PROTEIN", "CEREAL", "BIRDFOOD", "FIBRE", "BINDER",
                       "LIQUID_FOOD", "OIL", "FLAVOUR", "ADDITIVE", "HOOKBAIT_TECH"]
FUNCTIONAL_GROUPS = {"protein", "binder", "cereal", "birdfood", "soluble", "additive", "oil", "fiber"}
BUILTIN_SECONDARIES = {"FISHMEAL": "MARINE", "KRILL": "MARINE", "CASEIN": "MILK", "WPC": "MILK",
                       "SOY": "PLANT_PROTEIN", "CSL": "LIQUID_FOOD", "SWEETENER": "ADDITIVE",
                       "YEAST_ADDITIVE": "ADDITIVE", "AIRBALL": "HOOKBAIT_TECH"}
BUILTIN_TAGS = {"NATURAL_ATTRACTOR": ["attractor"], "SOLUBLE": ["soluble"],
                "HYDROLYSED": ["hydrolysate", "hydrolysed", "predigested"], "YEAST": ["yeast"],
                "FERMENTED": ["fermented"], "COLD_WATER": ["cold_water", "winter"],
                "BUOYANT": ["buoyant", "buoyancy", "popup"], "PREMIUM": ["hnv", "premium"],
                "SWEET": ["sweet", "sweetener", "sugar"],
                "PRESERVATIVE": ["preservative", "mould_inhibitor", "shelf_support"]}
# Secondary ids the character classifier and the guided engines test, with the parent they need.
REQUIRED_SECONDARIES = {
    "SHELLFISH": "MARINE", "MUSSEL": "MARINE", "GAMMARUS": "MARINE", "SQUID": "MARINE",
    "MARINE_HYDROLYSATE": "MARINE", "CASEINATE": "MILK", "WHEY": "MILK", "MILK_POWDER": "MILK",
    "MILK_PROTEIN_OTHER": "MILK", "NUT_SEED_PROTEIN": "PLANT_PROTEIN", "NUT_MEAL": "PLANT_PROTEIN",
    "INSECT_PROTEIN": None, "ANIMAL_PROTEIN": "ANIMAL", "LIVER_LIQUID": "LIQUID_FOOD",
    "LIQUID_LIVER": None, "HYDROLYSATE_LIQUID": "LIQUID_FOOD", "YEAST_LIQUID": "LIQUID_FOOD",
    "SEMOLINA": "CEREAL", "SPICED_BIRDFOOD": "BIRDFOOD", "EGG_BIRDFOOD": "BIRDFOOD", "SEED_BIRDFOOD": "BIRDFOOD",
    "STARCH_BINDER": "BINDER", "GUM_BINDER": "BINDER", "EGG_PROTEIN_BINDER": "BINDER", "EGG_BINDER": "BINDER",
    "WHEAT_GLUTEN": "BINDER", "FISH_OIL": "OIL", "MARINE_OIL": "OIL", "SEED_PLANT_OIL": "OIL", "NUT_OIL": "OIL",
    "SEED_OIL": "OIL", "ESSENTIAL_OIL": None, "LIQUID_FLAVOUR": "FLAVOUR", "POWDER_FLAVOUR": "FLAVOUR",
    "DRY_FLAVOUR": "FLAVOUR", "SWEETENER_ADDITIVE": "ADDITIVE", "PRESERVATIVE_ADDITIVE": "ADDITIVE",
    "PRESERVATIVE_ANTIOXIDANT": "ADDITIVE", "SALT": "ADDITIVE", "POPUP_BASE": "HOOKBAIT_TECH",
    "MICROBALLOON": "HOOKBAIT_TECH", "CORK": "HOOKBAIT_TECH", "FLOATATION_MATERIAL": "HOOKBAIT_TECH",
    "HOOKBAIT_HARDENER": "HOOKBAIT_TECH", "BUOYANCY_AID": "HOOKBAIT_TECH",
}
# Tag ids the rules test, with aliases that the data relies on.
REQUIRED_TAG_ALIASES = {
    "AMINO_RICH": ["amino"], "HIGH_ENERGY": ["high_energy"], "MARINE_SOURCE": ["marine"], "BINDER": ["binder"],
    "HIGH_PROTEIN": ["high_protein"], "HIGH_OIL": ["high_oil"], "SPICY": ["spicy", "spice"],
    "FRUITY": ["fruity"], "SAVOURY": ["savoury", "umami"], "INSECT": ["insect"], "HYDROLYSED": ["hydrolyzed"],
    "COLD_WATER": ["winter"], "NATURAL_ATTRACTOR": ["attractor"],
}


def norm_alias(text):
    return re.sub(r"\s+", " ", text.strip().lower())


def check_registry(reg):
    """Returns (secondary id -> parent, tag alias index, secondary alias index) for later checks."""
    if not isinstance(reg, dict):
        error("category_registry_v1.json: root is not an object")
        return {}, {}, {}
    for key in reg:
        if key not in ("schemaVersion", "registryVersion", "physicalStates", "primaryCategories",
                       "secondaryCategories", "tags"):
            warn(f"registry: unknown top-level key '{key}' is ignored by the program")
    if reg.get("schemaVersion") != 1 or isinstance(reg.get("schemaVersion"), bool):
        error(f"registry: schemaVersion {reg.get('schemaVersion')!r} (only 1 is accepted)")
    if not isinstance(reg.get("registryVersion"), str) or not reg["registryVersion"].strip():
        error("registry: registryVersion is empty")

    def entries(name):
        val = reg.get(name)
        if not isinstance(val, list):
            error(f"registry: '{name}' must be an array")
            return []
        out = []
        for e in val:
            if isinstance(e, dict):
                out.append(e)
            else:
                error(f"registry: {name} entry is not an object")
        return out

    def text(e, key):
        v = e.get(key, "")
        return v.strip() if isinstance(v, str) else ""

    def strings(e, key):
        v = e.get(key, [])
        if not isinstance(v, list):
            error(f"registry: {key} of {e.get('id')} must be an array of texts")
            return []
        return [s.strip() for s in v if isinstance(s, str) and s.strip()]

    states = entries("physicalStates")
    primaries = entries("primaryCategories")
    secondaries = entries("secondaryCategories")
    tags = entries("tags")

    indexes = {"primary": {}, "secondary": {}, "tag": {}}

    def register(kind, alias, target):
        key = norm_alias(alias)
        if not key:
            return
        idx = indexes[kind]
        if key in idx and idx[key] != target:
            error(f"registry: Ambiguous {kind} alias '{alias}' -> '{idx[key]}' and '{target}'")
        else:
            idx.setdefault(key, target)

    state_ids = set()
    for e in states:
        sid = text(e, "id")
        if not sid:
            error("registry: Physical state missing id")
        if sid in state_ids:
            error(f"registry: Duplicate physical state id '{sid}'")
        state_ids.add(sid)
    if not {"DRY", "LIQUID"} <= state_ids:
        error("registry: Physical states DRY and LIQUID are mandatory")

    primary_ids = []
    for e in primaries:
        pid = text(e, "id")
        if pid in primary_ids:
            error(f"registry: Duplicate primary category id '{pid}'")
        primary_ids.append(pid)
        storage = text(e, "storageKey") or text(e, "displayKey")
        for alias in [pid, text(e, "displayKey"), storage] + strings(e, "aliases"):
            register("primary", alias, pid)
        if not pid or not text(e, "displayKey") or not storage:
            error("registry: Primary category missing id/displayKey/storageKey")
        for st in strings(e, "allowedStates"):
            if st not in state_ids:
                error(f"registry: Primary '{pid}' references unknown state '{st}'")
        weights = e.get("functionalGroupWeights", {})
        if weights is not None and not isinstance(weights, dict):
            error(f"registry: functionalGroupWeights of {pid} must be an object")
        elif weights:
            for k, w in weights.items():
                if k.strip().lower() not in FUNCTIONAL_GROUPS:
                    error(f"registry: Primary '{pid}' has unknown functional group '{k}'")
                if not is_number(w) or w < 0:
                    error(f"registry: Primary '{pid}' has invalid weight for '{k}'")
    for pid in MANDATORY_PRIMARIES:
        if pid not in primary_ids:
            error(f"registry: Missing mandatory primary category '{pid}'")
    storage_keys = {text(e, "storageKey") or text(e, "displayKey") for e in primaries}
    for cat in kc.CATEGORY_TO_PRIMARY:
        if norm_alias(cat) not in indexes["primary"] or indexes["primary"][norm_alias(cat)] != kc.CATEGORY_TO_PRIMARY[cat]:
            error(f"registry: catalog category '{cat}' does not resolve to {kc.CATEGORY_TO_PRIMARY[cat]}")
    if not {"Animal Protein", "Fiber"} <= storage_keys:
        error("registry: storage keys 'Animal Protein' and 'Fiber' are expected")

    sec_parent = {}
    deprecated = {}
    for e in secondaries:
        sid = text(e, "id")
        if sid in sec_parent:
            error(f"registry: Duplicate secondary category id '{sid}'")
        parent = text(e, "parentId")
        sec_parent[sid] = parent
        is_dep = e.get("deprecated") is True
        deprecated[sid] = (is_dep, text(e, "replacementId"))
        if not is_dep:
            for alias in [sid, text(e, "displayKey")] + strings(e, "aliases"):
                register("secondary", alias, sid)
        if not sid or not text(e, "displayKey"):
            error("registry: Secondary category missing id/displayKey")
        if parent not in primary_ids:
            error(f"registry: Secondary '{sid}' has missing parent '{parent}'")
    for sid, (is_dep, repl) in deprecated.items():
        if is_dep and repl:
            if repl not in sec_parent:
                error(f"registry: Secondary '{sid}' replacement '{repl}' not found")
            seen, cur = set(), sid
            while cur in deprecated and deprecated[cur][0] and deprecated[cur][1]:
                if cur in seen:
                    error(f"registry: Secondary replacement cycle at '{sid}'")
                    break
                seen.add(cur)
                cur = deprecated[cur][1]

    tag_ids = set()
    for e in tags:
        tid = text(e, "id")
        if tid in tag_ids:
            error(f"registry: Duplicate tag id '{tid}'")
        tag_ids.add(tid)
        for alias in [tid, text(e, "displayKey")] + strings(e, "aliases"):
            register("tag", alias, tid)
        if not tid or not text(e, "displayKey"):
            error("registry: Tag missing id/displayKey")
        # A tag that is not filter-safe only names a tag word where tags are listed.
        if e.get("deprecated") is True:
            warn(f"registry: tag {tid} is not offered as a filter")

    # The file replaces the built-in registry: keep everything the built-in one has.
    for sid, parent in BUILTIN_SECONDARIES.items():
        if sec_parent.get(sid) != parent:
            error(f"registry: built-in secondary {sid} (parent {parent}) missing or moved")
    for tid, aliases in BUILTIN_TAGS.items():
        for alias in aliases:
            if indexes["tag"].get(norm_alias(alias)) != tid:
                error(f"registry: built-in tag alias '{alias}' no longer resolves to {tid}")
    for sid, parent in REQUIRED_SECONDARIES.items():
        if sid not in sec_parent:
            error(f"registry: secondary category {sid} is tested by the rules but missing")
        elif parent and sec_parent[sid] != parent:
            error(f"registry: secondary {sid} needs the parent {parent}, has {sec_parent[sid]}")
    for tid, aliases in REQUIRED_TAG_ALIASES.items():
        for alias in aliases:
            if indexes["tag"].get(norm_alias(alias)) != tid:
                error(f"registry: tag alias '{alias}' must resolve to {tid}")
    return sec_parent, indexes["tag"], indexes["secondary"]


# ---------------------------------------------------------------------- taxonomy

def check_taxonomy(tax, sec_parent, ids, csv_rows):
    if not isinstance(tax, dict):
        error("ingredient_taxonomy_rules.json: root is not an object")
        return {}
    rules = tax.get("secondaryRules")
    if not isinstance(rules, list):
        error("taxonomy: 'secondaryRules' must be an array")
        return {}
    idset = set(ids)
    assigned = {}
    rule_ids = set()
    for r in rules:
        if not isinstance(r, dict):
            error("taxonomy: rule is not an object")
            continue
        rid = r.get("id", "")
        if not isinstance(rid, str) or not rid.strip():
            error("taxonomy: rule without id")
        elif rid in rule_ids:
            error(f"taxonomy: duplicate rule id '{rid}'")
        rule_ids.add(rid)
        sec = r.get("secondaryCategoryId", "")
        req = r.get("requiredPrimaryCategoryId", "")
        if sec not in sec_parent:
            error(f"taxonomy: rule {rid} names unknown secondary '{sec}'")
        elif req != sec_parent[sec]:
            error(f"taxonomy: rule {rid} requires primary '{req}' but {sec} sits under '{sec_parent[sec]}'")
        members = r.get("ingredientIds", [])
        if not isinstance(members, list):
            error(f"taxonomy: rule {rid} ingredientIds must be an array")
            continue
        for iid in members:
            if not isinstance(iid, str) or iid != iid.strip() or iid not in idset:
                error(f"taxonomy: rule {rid} lists '{iid}', which is not a catalog id")
                continue
            if iid in assigned:
                error(f"taxonomy: '{iid}' is listed by two rules")
            assigned[iid] = sec
            if csv_rows and iid in csv_rows:
                primary = kc.CATEGORY_TO_PRIMARY.get(csv_rows[iid]["category"])
                if primary != req:
                    error(f"taxonomy: rule {rid} needs primary {req} but {iid} is {primary}")
    return assigned


def check_tag_resolution(intel, tag_index, sec_index, sec_parent, assigned, csv_rows):
    """Report tag words no registry tag names (they would be listed in English) and
    secondary categories assigned through tag aliases that no rule decided."""
    if not csv_rows:
        return
    for iid, row in csv_rows.items():
        texts = row["functional_tags"] + tag_elements(intel.get(iid, {}).get("tags", []))
        for t in dict.fromkeys(texts):
            if norm_alias(t) not in tag_index:
                error(f"{iid}: tag '{t}' is no alias of a registry tag, so it has no name to be shown under")
        if iid in assigned:
            continue
        primary = kc.CATEGORY_TO_PRIMARY.get(row["category"])
        for t in texts:
            sid = sec_index.get(norm_alias(t))
            if sid and sec_parent.get(sid) == primary:
                warn(f"{iid}: secondary {sid} comes from the tag text '{t}' (no reviewed rule)")
                break


# Catalog column -> intelligence key.  At start-up the intelligence value
# replaces the catalog one, and the analysis reads a catalog 0 as "not stated",
# so both files must carry the same figure (a true zero is 0 in both).
AGREEING_VALUES = [("binding", "binding"), ("solubility", "solubility"), ("digestibility", "digestibility"),
                   ("density", "density"), ("attraction", "attraction"), ("gluten", "gluten")]
AGREEMENT_TOLERANCE = 0.01
# Powders are no lighter than 0.3 g/ml loose; the lift materials of hook baits go down to
# expanded microspheres at about 0.03.
DENSITY_FLOOR = 0.3
LIFT_DENSITY_FLOOR = 0.02


def check_catalog_agreement(intel, csv_rows):
    for iid, row in csv_rows.items():
        rec = intel.get(kc.canonical_key(iid))
        if not isinstance(rec, dict):
            continue
        for column, key in AGREEING_VALUES:
            cv, iv = row.get(column), rec.get(key)
            if cv is None or not is_number(iv):
                continue
            if cv == 0 and iv != 0:
                error(f"{iid}: {column} 0 in the catalog reads as not stated; the intelligence file says {iv:g}")
            elif abs(cv - iv) > AGREEMENT_TOLERANCE:
                error(f"{iid}: {column} {cv:g} in the catalog but {iv:g} in the intelligence file")
        den = rec.get("density")
        tags = set(tag_elements(rec.get("tags", [])))
        lift = row.get("category") == "Hookbait Tech" and "buoyant" in tags
        floor = LIFT_DENSITY_FLOOR if lift else DENSITY_FLOOR
        if is_number(den) and not floor <= den <= 1.4:
            error(f"{iid}: intelligence density {den:g} outside the catalog range {floor:g}-1.4")
        # A material lighter than any paste must also rank as lift in its buoyancy factor.
        bf = rec.get("buoyancy_factor")
        if is_number(den) and is_number(bf):
            if den <= DENSITY_FLOOR and tags & {"buoyant", "float"} and bf < 0.6:
                error(f"{iid}: lift material of density {den:g} with buoyancy factor {bf:g} (needs 0.6 or more)")
            if "ballast" in tags and bf > -0.3:
                error(f"{iid}: ballast with buoyancy factor {bf:g} (needs -0.3 or less)")


def main():
    quiet = "--quiet" in sys.argv
    kc.use_csv_argument(sys.argv)
    kc.use_intel_argument(sys.argv)
    ids = kc.load_ids()
    csv_rows = kc.load_catalog_csv()
    if csv_rows is not None:
        csv_ids = list(csv_rows)
        if set(csv_ids) != set(ids):
            error(f"catalog CSV ids differ from tools/catalog_ids.txt: "
                  f"only CSV {sorted(set(csv_ids) - set(ids))[:10]}, only list {sorted(set(ids) - set(csv_ids))[:10]}")
    authored_states = {}
    authored_categories = {}
    try:
        import knowledge_source as ks
        for fam in ks.FAMILIES.values():
            for iid in fam["members"]:
                authored_states[iid] = fam["state"]
                authored_categories[iid] = ks.CATEGORY_GUESS.get(iid, fam["cat"])
    except ImportError:
        pass

    intel = load_json(kc.INTEL_FILE)
    reg = load_json(kc.REGISTRY_FILE)
    tax = load_json(kc.TAXONOMY_FILE)
    if intel is not None:
        check_intelligence(intel, ids, csv_rows, authored_states, authored_categories)
        if csv_rows is not None and isinstance(intel, dict):
            check_catalog_agreement(intel, csv_rows)
    sec_parent, tag_index, sec_index = check_registry(reg) if reg is not None else ({}, {}, {})
    assigned = check_taxonomy(tax, sec_parent, ids, csv_rows) if tax is not None else {}
    if intel is not None and reg is not None:
        check_tag_resolution(intel, tag_index, sec_index, sec_parent, assigned, csv_rows)

    if not quiet:
        for w in WARNINGS:
            print("warning:", w)
    for e in ERRORS:
        print("error:", e)
    source = "catalog CSV" if csv_rows is not None else "tools/catalog_ids.txt"
    print(f"checked {len(ids)} ids ({source}): {len(ERRORS)} errors, {len(WARNINGS)} warnings")
    return 1 if ERRORS else 0


if __name__ == "__main__":
    sys.exit(main())
