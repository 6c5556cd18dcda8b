#!/usr/bin/env python3
"""Checks (and with --write normalises) the built-in catalog data files.

  resources/data/ingredient_catalog_CLASSIFIED.csv
  resources/data/translations_en.json

Checks: header and column count; ids and their order; the per-row checks the
catalog parser applies (numbers, usage order, 0-1 ratings); counts of rows,
states, categories and amino rows; amino metadata; value plausibility; the
tag and name vocabulary the rules key on; traps in descriptions and notes;
translation coverage, names and alias uniqueness; a translation source for every
amino source reference and note; the content rules: prices
within their class's floor and ceiling, one (crude) fibre basis, notes and
descriptions that do not contradict their row, one note per row, spelling,
no maker names in descriptions, seasons in one order and warm-only for fat at a bulk
share, usage ranges that admit the showcase recipes and notes that quote them, gums on
the crude-fibre basis, no description that opens with a sibling row's name.

--csv PATH and --translations PATH check other copies of the two files.

Exit status 0 when every check passes, 1 otherwise.  Standard library only.
"""

import argparse
import json
import math
import os
import re
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from catalog_ids import CATALOG_IDS  # noqa: E402
from catalog_prices import PRICE_CLASSES, class_of_ids  # noqa: E402
import builtin_recipes  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CSV_PATH = os.path.join(ROOT, "resources", "data", "ingredient_catalog_CLASSIFIED.csv")
TR_PATH = os.path.join(ROOT, "resources", "data", "translations_en.json")
AMINO_TEXTS_PATH = os.path.join(ROOT, "src", "catalog", "AminoSourceTexts.cpp")

AMINO = ["lysine", "methionine", "cysteine", "threonine", "tryptophan", "arginine",
         "leucine", "isoleucine", "valine", "phenylalanine", "tyrosine", "histidine"]
HEADER = (["id", "name", "category", "state", "unit", "protein", "fat", "fiber",
           "cost_per_unit", "density", "note", "functional_tags", "usage_min_pct",
           "usage_max_pct", "digestibility", "solubility", "binding", "attraction",
           "gluten", "oil_content", "seasonal_performance", "description",
           "dryEggPowderPercent"] + AMINO +
          ["amino_profile_source", "amino_profile_confidence", "amino_profile_kind",
           "amino_source_reference", "amino_source_note", "amino_source_basis",
           "profile_completeness", "product_specific", "source_document",
           "source_document_revision", "nutrition_source"])

CATEGORIES = ["Additive", "Binder", "Birdfood", "Cereal", "Flavour", "Hookbait Tech",
              "Liquid Food", "Marine Protein", "Milk Protein", "Nut", "Oil",
              "Plant Protein", "Seed"]
EXPECTED_ROWS, EXPECTED_DRY, EXPECTED_LIQUID, EXPECTED_AMINO = 518, 361, 157, 124
KINDS = {"intact_protein", "hydrolysate_estimate", "free_amino_compound"}
NUTRITION_SOURCES = {"literature_estimate", "manufacturer_spec", "class_estimate"}
AMINO_SOURCE_KEYS = {"literature_estimate": "literature_estimate", "literature": "literature_estimate",
                     "manufacturer_spec": "manufacturer_spec", "manufacturer": "manufacturer_spec",
                     "measured": "measured", "lab": "measured", "analytical": "measured",
                     "user_entered": "user_entered", "user": "user_entered",
                     "estimated": "literature_estimate"}
SEASON_WORDS = {"cold", "warm"}

# Names that rules look up exactly (id -> required name).
REQUIRED_NAMES = {
    "predigested_marine_meal": "CPSP 90 Pre-digested Fishmeal",
    "lt94_fishmeal": "LT94 Fishmeal",
    "brewers_yeast": "Brewers Yeast",
    "wheat_gluten": "Wheat Gluten",
    "semolina": "Semolina",
    "pre_cooked_semolina": "Pre-cooked Semolina",
    "whole_egg_powder": "Whole Egg Powder",
    "egg_compound": "Egg Compound",
    "rennet_casein": "Rennet Casein",
    "acid_casein": "Acid Casein",
    "calcium_caseinate": "Calcium Caseinate",
    "casein": "Casein",
    "rice_flour": "Rice Flour", "maize_meal": "Maize Meal", "maize_flour": "Maize Flour",
    "wheat_flour": "Wheat Flour", "wholemeal_flour": "Wholemeal Flour",
    "potato_starch": "Potato Starch", "potato_flour": "Potato Flour",
    "krill_meal": "Krill Meal", "squid_meal": "Squid Meal", "liver_powder": "Liver Powder",
    "blood_plasma_powder": "Blood Plasma Powder", "whey_protein": "Whey Protein",
    "lactalbumin": "Lactalbumin", "yeast_extract_powder": "Yeast Extract Powder",
    "hydrolyzed_fish_protein": "Hydrolyzed Fish Protein",
    "fish_protein_hydrolysate": "Fish Protein Hydrolysate",
    "soluble_yeast_extract": "Soluble Yeast Extract",
    "yeast_extract_brocacel": "Yeast Extract (Brocacel)",
    "popup_plain_base_mix_whole_egg_powder": "Popup Plain Base Mix with Whole Egg Powder",
    "popup_plain_base_mix": "Popup Plain Base Mix",
    "red_factor_birdfood": "Red Factor Birdfood", "clo_birdfood": "CLO Birdfood",
    "soya_flour_full_fat": "Soya Flour Full Fat", "fish_oil": "Fish Oil", "salmon_oil": "Salmon Oil",
    "scottish_salmon_oil": "Scottish Salmon Oil", "liquid_liver": "Liquid Liver", "csl": "CSL",
    "sea_salt": "Sea Salt", "rock_salt": "Rock Salt", "betaine": "Betaine", "betaine_hcl": "Betaine HCl",
    "skimmed_milk_powder": "Skimmed Milk Powder", "milk_powder": "Milk Powder",
    "tiger_nut_flour": "Tiger Nut Flour", "peanut_flour": "Peanut Flour", "hemp_seed_meal": "Hemp Seed Meal",
    "insect_meal": "Insect Meal", "black_soldier_fly_meal": "Black Soldier Fly Meal",
    "silkworm_pupae_meal": "Silkworm Pupae Meal", "kelp_meal": "Kelp Meal", "mealworm_meal": "Mealworm Meal",
    "insect_oil": "Insect Oil", "worm_hydrolysate": "Worm Hydrolysate", "garlic_powder": "Garlic Powder",
    "chili_powder": "Chilli Powder", "robin_red": "Robin Red", "ptx": "PTX", "nectarblend": "Nectarblend",
    "vanilla_powder": "Vanilla Powder", "scopex_powder": "Scopex Powder", "scopex_flavour": "Scopex Flavour",
    "vanilla_flavour": "Vanilla Flavour", "stevia_butterscotch_sweetener": "Butterscotch Stevia Sweetener",
    "liquid_yeast_extract": "Liquid Yeast Extract", "aminol_powder": "Aminol Powder",
    "fish_hydrolysate_powder": "Fish Hydrolysate Powder", "fine_bread_meal": "Fine Bread Meal",
    "egg_white_powder": "Egg White Powder", "vitamenalo_protein": "Vitamealo",
    "propylene_glycol": "Propylene Glycol", "glycerin": "Glycerin", "potassium_sorbate": "Potassium Sorbate",
    "sodium_benzoate": "Sodium Benzoate", "calcium_propionate": "Calcium Propionate",
    "citric_acid": "Citric Acid", "ascorbic_acid": "Ascorbic Acid", "rosemary_extract": "Rosemary Extract",
    "hemp_oil": "Hemp Oil", "cod_liver_oil": "Cod Liver Oil", "krill_oil": "Krill Oil",
    "sardine_oil": "Sardine Oil", "anchovy_oil": "Anchovy Oil",
}
# Words a name must contain (lower-case substring of the name).
REQUIRED_NAME_WORDS = {
    "egg_albumin": "egg albumen",
    "milk_protein_concentrate": "milk protein concentrate",
    "sweet_whey_powder": "whey powder",
    "mixed_tocopherols": "tocopherol",
}
SHOWCASE_DRY = ["lt94_fishmeal", "predigested_marine_meal", "hydrolyzed_fish_protein", "semolina",
                "potassium_sorbate", "soya_flour_full_fat", "red_factor_birdfood", "whey_protein",
                "clo_birdfood", "liver_powder", "yeast_extract_brocacel", "betaine", "sea_salt", "krill_meal",
                "green_lipped_mussel_meal", "maize_meal", "wheat_flour", "maize_flour", "milk_powder",
                "yeast_extract_powder", "glm_powder", "whole_egg_powder", "tiger_nut_flour", "peanut_flour",
                "milk_protein_concentrate", "autolysed_yeast", "robin_red", "dextrose"]
SHOWCASE_LIQUID = ["fish_oil", "liquid_liver", "fish_protein_hydrolysate", "summer_amino_compound",
                   "propylene_glycol", "krill_oil", "krill_hydrolysate", "amino_liquid_compounds", "hemp_oil",
                   "invert_sugar", "molasses", "csl"]
SHOWCASE_FLAVOUR = ["scopex_flavour", "cream_flavour"]
FREE_AMINO_IDS = ["l_lysine", "l_methionine", "l_threonine", "l_tryptophan", "l_valine", "l_leucine",
                  "l_isoleucine", "l_histidine", "l_phenylalanine", "l_cysteine", "l_tyrosine", "glycine",
                  "glutamic_acid", "beta_alanine", "alanine", "aspartic_acid", "l_arginine", "l_asparagine",
                  "l_cystine", "l_glutamine", "l_ornithine", "l_proline", "l_serine"]
NON_PROTEIN_NITROGEN_IDS = ["taurine", "betaine", "betaine_hcl", "liquid_betaine", "nucleotides",
                            "yeast_nucleotides", "disodium_guanylate_e627", "disodium_inosinate_e631",
                            "marine_amino_blend", "marine_amino_compound", "fish_amino_compound",
                            "shellfish_amino_compound", "amino_liquid_compounds", "liquid_sweet_fruit_amino",
                            "summer_amino_compound", "minamino_syrup", "fosforppc_amino_syrup",
                            "algal_amino_extract", "thaumatin", "thaumatin_liquid"]
NON_PROTEIN_DRY_IDS = ["cork_dust", "cork_granules", "cork_balls_paste_wrap", "cork_microgranules",
                       "airball_powder", "phenolic_microballoons", "food_grade_microballoons", "rock_salt",
                       "rock_salt_powder", "sea_salt", "cream_flavours"]
FISHMEAL_IDS = ["anchovy_meal", "sardine_anchovy_meal", "sardine_meal", "blue_whiting_meal", "capelin_meal",
                "chilean_fishmeal", "danish_fishmeal", "herring_meal", "mackerel_meal", "menhaden_meal",
                "peruvian_fishmeal", "salmon_meal", "scandinavian_fishmeal", "sprat_meal", "tuna_meal",
                "white_fishmeal", "low_temperature_fishmeal", "enzyme_treated_fishmeal", "fermented_fishmeal",
                "soluble_fishmeal", "pre_digested_fishmeal"]
HOOKBAIT_MATERIAL_IDS = ["airball_powder", "balsa_wood_powder", "cork_dust", "cork_granules",
                         "cork_microgranules", "glass_bubbles_microspheres", "hollow_plastic_microspheres",
                         "phenolic_microballoons", "food_grade_microballoons", "high_buoyancy_pop_up_base",
                         "neutral_buoyancy_base", "dense_hookbait_weighting_agent", "fine_calcium_carbonate",
                         "shell_powder", "hookbait_resin_system", "pva_fibers", "fluoro_dyes", "glow_pigment",
                         "micro_glitter", "pearl_mica_powder", "uv_reflective_powders"]
BASE_MIX_IDS = ["popup_plain_base_mix", "popup_plain_base_mix_whole_egg_powder"]
BASE_TAG_IDS = set(BASE_MIX_IDS) | {"high_buoyancy_pop_up_base", "neutral_buoyancy_base"}

# Tags that must be carried by the listed rows (tag -> ids).
REQUIRED_TAGS = {
    "binder": ["wheat_gluten", "egg_albumin", "egg_white_powder", "blood_plasma_powder", "casein", "acid_casein",
               "rennet_casein", "sodium_caseinate", "calcium_caseinate", "cmc_binder", "gelatin", "guar_gum",
               "xanthan_gum", "potato_starch", "tapioca_starch", "whole_egg_powder", "egg_compound"],
    "albumin": ["egg_albumin", "egg_white_powder", "lactalbumin"],
    "egg_albumin": ["egg_albumin"],
    "casein": ["casein", "acid_casein", "rennet_casein", "sodium_caseinate", "calcium_caseinate", "micellar_casein"],
    "gluten": ["wheat_gluten"],
    "plasma": ["blood_plasma_powder"],
    "milk": ["casein", "whey_protein", "milk_powder", "skimmed_milk_powder", "milk_protein_concentrate",
             "lactalbumin", "sodium_caseinate"],
    "yeast": ["brewers_yeast", "autolysed_yeast", "yeast_extract_powder", "yeast_extract_brocacel",
              "liquid_yeast", "liquid_yeast_extract", "brewers_yeast_excell", "yeast_culture_brocacel"],
    "hydrolysate": ["fish_protein_hydrolysate", "hydrolyzed_fish_protein", "fish_hydrolysate_powder",
                    "krill_hydrolysate", "squid_hydrolysate", "predigested_marine_meal", "pre_digested_fishmeal",
                    "hydrolysed_liver_liquid", "worm_hydrolysate"],
    "liver": ["liver_powder", "liquid_liver", "hydrolysed_liver_liquid", "liver_hydrolysate_powder"],
    "krill": ["krill_meal", "antarctic_krill_meal", "krill_oil", "krill_hydrolysate"],
    "betaine": ["betaine", "betaine_hcl", "liquid_betaine"],
    "cereal": ["wheat_flour", "semolina", "maize_meal", "rice_flour"],
    "semolina": ["semolina", "pre_cooked_semolina"],
    "birdfood": ["robin_red", "red_factor_birdfood", "clo_birdfood", "nectarblend"],
    "cork": ["cork_dust", "cork_granules", "cork_microgranules", "cork_balls_paste_wrap"],
    "airball": ["airball_powder"],
    "ballast": ["dense_hookbait_weighting_agent", "shell_powder", "fine_calcium_carbonate"],
    "reinforcement": ["hookbait_resin_system", "pva_fibers"],
    "humectant": ["propylene_glycol", "glycerin"],
    "preservative": ["potassium_sorbate", "sodium_benzoate", "calcium_propionate"],
    "antioxidant": ["mixed_tocopherols", "rosemary_extract"],
    "salt": ["sea_salt", "rock_salt", "rock_salt_powder"],
    "sweetener": ["acesulfame_k", "saccharin_sodium", "sucralose_feed_grade", "stevia_powder", "talin"],
    "popup": BASE_MIX_IDS + ["high_buoyancy_pop_up_base"],
    "base": BASE_MIX_IDS,
    "neutral_buoyancy_base": ["neutral_buoyancy_base"],
    "amino": ["amino_liquid_compounds", "summer_amino_compound", "l_lysine"],
    "free_amino": ["l_lysine", "glycine"],
    "nucleotide": ["nucleotides", "yeast_nucleotides"],
    "csl": ["csl", "corn_steep_liquor_liquid", "corn_steep_liquor_powder"],
    "enzyme": ["enzyme_treated_fishmeal", "transglutaminase"],
    "fishmeal": FISHMEAL_IDS + ["lt94_fishmeal", "fishmeal", "predigested_marine_meal"],
}
# Tags allowed only on rows that pass the predicate: (tag, description, predicate(record)).
RESTRICTED_TAGS = [
    ("oil", "category Oil", lambda r: r["category"] == "Oil"),
    ("liquid", "liquid rows", lambda r: r["state"] == "liquid"),
    ("egg", "egg products and the egg base mix", lambda r: "egg" in r["id"] and r["category"] != "Birdfood"),
    ("popup", "pop-up base mixes", lambda r: r["id"] in BASE_TAG_IDS),
    # seed and nut tags set a fat floor of 48% in the analysis
    ("seed", "fat-rich seeds", lambda r: (to_number(r["fat"]) or 0) >= 40 or r["category"] == "Oil"),
    ("nut", "fat-rich nuts", lambda r: (to_number(r["fat"]) or 0) >= 40),
    # the American spelling marks reinforcement fibres; dietary fibre is "fibre"
    ("fiber", "reinforcement fibres", lambda r: "reinforcement" in r["tags"]),
    ("gluten", "wheat gluten", lambda r: r["id"] == "wheat_gluten"),
    ("protein", "rows with at least 12% protein", lambda r: (to_number(r["protein"]) or 0) >= 12),
    ("additive", "micro additives, not protein sources", lambda r: (to_number(r["protein"]) or 0) < 40),
    ("liver", "liver products", lambda r: r["category"] != "Oil"),
    ("humectant", "humectants", lambda r: r["id"] in {"propylene_glycol", "glycerin", "sorbitol"}),
]
FORBIDDEN_TAG_PARTS = ["water", "non_", "_free", "not_", "hydrolysed", "hydrolyzed", "albumen", "flavor"]

# Whole words that must not appear in the description or note of rows outside
# their class, because the guided search reads those texts (word -> predicate).
TEXT_TRAPS = {
    "oil": lambda r: r["category"] == "Oil",
    "oily": lambda r: False,
    "salt": lambda r: "salt" in r["tags"],
    "salty": lambda r: False,
    "syrup": lambda r: r["state"] == "liquid",
    "binder": lambda r: "binder" in r["tags"],
    "casein": lambda r: r["category"] == "Milk Protein" or "casein" in r["tags"],
    "whey": lambda r: r["category"] == "Milk Protein" or "whey" in r["tags"],
    "popup": lambda r: r["category"] == "Hookbait Tech",
    "pop-up": lambda r: r["category"] == "Hookbait Tech",
    "wafter": lambda r: r["category"] == "Hookbait Tech",
    "cork": lambda r: "cork" in r["tags"],
    "foam": lambda r: "foam" in r["tags"],
    "preservative": lambda r: "preservative" in r["tags"],
    "sorbate": lambda r: r["id"] == "potassium_sorbate",
    "egg powder": lambda r: "egg" in r["id"],
    "fishmeal": lambda r: "fishmeal" in r["tags"],
    "fish meal": lambda r: "fishmeal" in r["tags"],
    "birdfood": lambda r: r["category"] == "Birdfood",
    "bird food": lambda r: r["category"] == "Birdfood",
    "boilie": lambda r: False,
    "boilies": lambda r: False,
    "pg": lambda r: False,
    "liquid food": lambda r: False,
    "liquid": lambda r: r["state"] == "liquid",
    "liquids": lambda r: r["state"] == "liquid",
    "base": lambda r: r["id"] in BASE_TAG_IDS,
    "based": lambda r: False,
    "base mix": lambda r: r["id"] in BASE_MIX_IDS,
    "plain mix": lambda r: False,
    "popup mix": lambda r: False,
    "egg": lambda r: "egg" in r["id"] or r["category"] == "Birdfood" or r["id"] in BASE_TAG_IDS,
    "eggs": lambda r: "egg" in r["id"] or r["id"] in BASE_TAG_IDS,
    "yeast": lambda r: "yeast" in r["tags"],
    "protein": lambda r: "protein" in r["tags"] or (to_number(r["protein"]) or 0) >= 5,
    "proteins": lambda r: "protein" in r["tags"] or (to_number(r["protein"]) or 0) >= 5,
    "cereal": lambda r: r["category"] == "Cereal",
    "cereals": lambda r: r["category"] == "Cereal",
    "glycerol": lambda r: r["id"] == "glycerin",
    "krill": lambda r: "krill" in r["tags"] or r["category"] == "Oil",
    "milk": lambda r: "milk" in r["tags"] or r["category"] in ("Milk Protein", "Flavour"),
    "milky": lambda r: False,
    "flour": lambda r: "flour" in r["id"] or r["id"] in BASE_MIX_IDS,
}


class Report:
    def __init__(self):
        self.errors = []
        self.warnings = []

    def error(self, msg):
        self.errors.append(msg)

    def warn(self, msg):
        self.warnings.append(msg)


def split_csv_line(line):
    """Splits one line the way the catalog parser does."""
    fields, cur, in_quotes, i = [], [], False, 0
    while i < len(line):
        c = line[i]
        if in_quotes:
            if c == '"':
                if i + 1 < len(line) and line[i + 1] == '"':
                    cur.append('"')
                    i += 1
                else:
                    in_quotes = False
            else:
                cur.append(c)
        else:
            if c == '"':
                in_quotes = True
            elif c == ",":
                fields.append("".join(cur))
                cur = []
            else:
                cur.append(c)
        i += 1
    fields.append("".join(cur))
    return fields


def to_number(text):
    """Locale-independent number conversion; None when the text is not a number."""
    t = text.strip()
    if not t:
        return None
    if not re.fullmatch(r"[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?", t):
        return None
    v = float(t)
    return v if math.isfinite(v) else None


def canonical_key(text):
    """Canonical ingredient key: dashes unified, parenthesised remarks removed, snake case."""
    t = re.sub("[\u2010-\u2015\u2212]", "-", text).strip()
    t = re.sub(r"\([^)]*\)", " ", t)
    t = re.sub(r"\(.*$", " ", t)
    t = t.strip().lower()
    t = re.sub(r"[\s\-_]+", "_", t)
    t = re.sub(r"[^\w]", "", t, flags=re.UNICODE)
    return t.strip("_")


def normalize_alias(text):
    t = unicodedata.normalize("NFC", text).strip().lower()
    return re.sub(r"\s+", " ", t).strip()


def validate_row(fields, row_no, rep):
    """The per-row check of the catalog parser."""
    pre = f"Row {row_no}"
    if not fields[0].strip():
        rep.error(f"{pre}: Missing ID")
    if not fields[1].strip():
        rep.error(f"{pre}: Missing name")
    for col in (5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19):
        if fields[col].strip() and to_number(fields[col]) is None:
            rep.error(f"{pre}: Invalid number at column {col}")
    umin, umax = to_number(fields[12]), to_number(fields[13])
    if umin is not None and umax is not None and umin > umax:
        rep.error(f"{pre}: usage_min > usage_max")
    for col, name in ((14, "digestibility"), (15, "solubility"), (16, "binding"), (17, "attraction"),
                      (18, "gluten"), (19, "oil_content")):
        v = to_number(fields[col])
        if v is not None and (v < 0 or v > 1):
            rep.error(f"{pre}: {name} outside 0\u20131 range")


def read_csv(rep):
    with open(CSV_PATH, encoding="utf-8", newline="") as f:
        text = f.read()
    if "\r" in text:
        rep.error("CSV: carriage returns found; lines must end with a line feed only")
    if "\t" in text:
        rep.error("CSV: tab characters found")
    if not text.endswith("\n"):
        rep.error("CSV: missing final line feed")
    lines = [ln for ln in text.split("\n") if ln.strip()]
    header = [h.strip() for h in split_csv_line(lines[0])]
    if header != HEADER:
        rep.error(f"CSV: header differs from the 46 expected columns: {header}")
    records = []
    for n, line in enumerate(lines[1:], start=2):
        fields = split_csv_line(line)
        if len(fields) != len(HEADER):
            rep.error(f"Row {n}: {len(fields)} fields instead of {len(HEADER)}")
            continue
        validate_row(fields, n, rep)
        rec = dict(zip(HEADER, fields))
        rec["_row"] = n
        rec["tags"] = [t for t in rec["functional_tags"].split("|") if t]
        records.append(rec)
    return text, records


def check_ids(records, rep):
    ids = [r["id"] for r in records]
    if ids != CATALOG_IDS:
        missing = [i for i in CATALOG_IDS if i not in ids]
        extra = [i for i in ids if i not in CATALOG_IDS]
        rep.error(f"ids differ from the catalog list (missing {missing}, extra {extra})")
        for pos, (a, b) in enumerate(zip(ids, CATALOG_IDS)):
            if a != b:
                rep.error(f"first order difference at row {pos + 2}: {a} instead of {b}")
                break
    for r in records:
        if r["id"] != r["id"].strip().lower() or not re.fullmatch(r"[a-z0-9]+(_[a-z0-9]+)*", r["id"]):
            rep.error(f"{r['id']}: id is not lower-case snake case")
        if r["name"] != r["name"].strip():
            rep.error(f"{r['id']}: name has surrounding white space")


def check_counts(records, rep):
    if len(records) != EXPECTED_ROWS:
        rep.error(f"{len(records)} rows instead of {EXPECTED_ROWS}")
    dry = [r for r in records if r["state"] == "dry"]
    liquid = [r for r in records if r["state"] == "liquid"]
    if len(dry) != EXPECTED_DRY or len(liquid) != EXPECTED_LIQUID:
        rep.error(f"{len(dry)} dry and {len(liquid)} liquid rows instead of {EXPECTED_DRY} and {EXPECTED_LIQUID}")
    used = sorted({r["category"] for r in records})
    if used != sorted(CATEGORIES):
        rep.error(f"categories in use {used} differ from the 13 expected")
    amino_rows = [r for r in records if any(r[a].strip() for a in AMINO)]
    if len(amino_rows) != EXPECTED_AMINO:
        rep.error(f"{len(amino_rows)} rows with amino values instead of {EXPECTED_AMINO}")
    return dry, liquid, amino_rows


# Powders are no lighter than 0.3 g/ml loose; only the lift materials of hook baits (cork,
# balsa, foams, hollow spheres) are, down to expanded microspheres at about 0.03.
DENSITY_FLOOR = 0.3
LIFT_DENSITY_FLOOR = 0.02


def is_lift_material(r):
    tags = r["tags"] if isinstance(r["tags"], list) else r["tags"].split("|")
    return r["category"] == "Hookbait Tech" and "buoyant" in tags


# A lift material's density is that of its particles with their air cells (what sets a bait's
# density; a loose powder's bulk density also counts the gaps the paste fills), and its note
# says so with the source of the figure: a published range in g/ml or a stated estimate.
LIFT_BASIS = re.compile(r"\bDensity of (?:the particles|the granules|the ball|a sphere)\b")
LIFT_SOURCE = re.compile(r"\b\d+(?:\.\d+)?-\d+(?:\.\d+)? g/ml\b")
# Natural lift materials feed nothing but break down; every other one tells what a swallowed
# bait means.
NATURAL_LIFT_TAGS = {"cork", "balsa"}


def check_lift_note(r, rep):
    # The inert materials; a complete base mix is food and its density a paste's.
    if not is_lift_material(r) or to_number(r["protein"]) != 0:
        return
    rid, note = r["id"], r["note"]
    if re.search(r"(?i)\bloose\b|\bbulk density\b", note):
        rep.error(f"{rid}: lift material's note gives a loose bulk density; its density is that of its particles")
    if not LIFT_BASIS.search(note):
        rep.error(f"{rid}: lift material's note does not say its density is that of its particles")
    if not LIFT_SOURCE.search(note):
        rep.error(f"{rid}: lift material's note gives no source range for its density")
    tags = r["tags"] if isinstance(r["tags"], list) else r["tags"].split("|")
    if not NATURAL_LIFT_TAGS & set(tags) and "swallow" not in note:
        rep.error(f"{rid}: lift material's note does not say what a swallowed bait means")


def check_row_values(r, rep):
    rid = r["id"]
    num = {c: to_number(r[c]) for c in ("protein", "fat", "fiber", "cost_per_unit", "density",
                                        "usage_min_pct", "usage_max_pct", "digestibility", "solubility",
                                        "binding", "attraction", "gluten", "oil_content")}
    if r["category"] not in CATEGORIES:
        rep.error(f"{rid}: unknown category '{r['category']}'")
    if (r["state"], r["unit"]) not in (("dry", "g"), ("liquid", "ml")):
        rep.error(f"{rid}: state/unit '{r['state']}'/'{r['unit']}' must be dry/g or liquid/ml")
    for c in ("protein", "fat", "fiber", "cost_per_unit", "density", "usage_min_pct", "usage_max_pct",
              "solubility", "binding", "attraction", "gluten", "oil_content"):
        if num[c] is None:
            rep.error(f"{rid}: {c} is not stated")
    for c in ("protein", "fat", "fiber"):
        if num[c] is not None and not 0 <= num[c] <= 100:
            rep.error(f"{rid}: {c} {num[c]} outside 0-100")
    if all(num[c] is not None for c in ("protein", "fat", "fiber")) and num["protein"] + num["fat"] + num["fiber"] > 100.5:
        rep.error(f"{rid}: protein + fat + fibre exceed 100")
    floor = LIFT_DENSITY_FLOOR if is_lift_material(r) else DENSITY_FLOOR
    if num["density"] is not None and not floor <= num["density"] <= 1.4:
        rep.error(f"{rid}: density {num['density']} outside {floor:g}-1.4")
    if num["cost_per_unit"] is not None and not 0.1 <= num["cost_per_unit"] <= 1000:
        rep.error(f"{rid}: cost {num['cost_per_unit']} EUR outside 0.1-1000")
    if num["usage_max_pct"] is not None and not 0 < num["usage_max_pct"] <= 100:
        rep.error(f"{rid}: usage_max_pct {num['usage_max_pct']} outside (0, 100]")
    if num["usage_min_pct"] is not None and num["usage_min_pct"] <= 0:
        rep.error(f"{rid}: usage_min_pct must be above 0")
    if num["fat"] is not None and num["oil_content"] is not None:
        if abs(num["fat"] / 100.0 - num["oil_content"]) > 0.051:
            rep.error(f"{rid}: oil_content {num['oil_content']} does not match fat {num['fat']}%")
    if r["category"] == "Oil" and (num["fat"] or 0) < 99:
        rep.error(f"{rid}: oil with fat below 99%")
    if r["category"] in ("Flavour", "Hookbait Tech", "Oil") and num["protein"] and r["id"] not in BASE_TAG_IDS:
        rep.error(f"{rid}: {r['category']} row with protein")
    seasons = [w for w in r["seasonal_performance"].split("|") if w]
    if not seasons or any(w not in SEASON_WORDS for w in seasons):
        rep.error(f"{rid}: seasonal_performance '{r['seasonal_performance']}' must be cold/warm words")
    egg = r["dryEggPowderPercent"].strip()
    if not re.fullmatch(r"-1|\d{1,3}", egg) or not -1 <= int(egg) <= 100:
        rep.error(f"{rid}: dryEggPowderPercent '{egg}' must be an integer -1..100")
    if not r["description"].strip():
        rep.error(f"{rid}: empty description")
    if r["nutrition_source"] not in NUTRITION_SOURCES:
        rep.error(f"{rid}: nutrition_source '{r['nutrition_source']}' not one of {sorted(NUTRITION_SOURCES)}")
    if r["product_specific"] not in ("true", "false"):
        rep.error(f"{rid}: product_specific must be true or false")
    if r["nutrition_source"] == "manufacturer_spec" and r["product_specific"] != "true":
        rep.error(f"{rid}: manufacturer_spec nutrition must be product specific")
    if not r["source_document"].strip() or not r["source_document_revision"].strip():
        rep.error(f"{rid}: source document or revision missing")


def check_amino(r, rep):
    rid = r["id"]
    values = [r[a].strip() for a in AMINO]
    meta = ("amino_profile_source", "amino_profile_confidence", "amino_profile_kind",
            "amino_source_reference", "amino_source_note", "amino_source_basis")
    if not any(values):
        if any(r[m].strip() for m in meta if m != "amino_profile_kind"):
            rep.error(f"{rid}: amino metadata without amino values")
        kind = r["amino_profile_kind"].strip()
        if kind and (kind not in KINDS - {"free_amino_compound"} or (to_number(r["protein"]) or 0) <= 0):
            rep.error(f"{rid}: a kind without a profile must be a protein kind on a row with protein")
        if r["profile_completeness"] != "none":
            rep.error(f"{rid}: profile_completeness must be 'none' without a profile")
        return
    present = 0
    for a, v in zip(AMINO, values):
        if not v:
            continue
        x = to_number(v)
        if x is None or x < 0:
            rep.error(f"{rid}: amino {a} '{v}' is not a number of 0 or more")
            continue
        if x > 1e-12:
            present += 1
        if x > 20:
            rep.error(f"{rid}: amino {a} {x} g/100 g protein is implausible")
    if present <= 3:
        rep.error(f"{rid}: amino profile not usable ({present} values)")
    src = r["amino_profile_source"].strip().lower()
    if src not in AMINO_SOURCE_KEYS:
        rep.error(f"{rid}: amino_profile_source '{r['amino_profile_source']}' is not a known source key")
    conf = to_number(r["amino_profile_confidence"])
    if conf is None or not 0 < conf <= 1:
        rep.error(f"{rid}: amino_profile_confidence must be in (0, 1]")
    if r["amino_profile_kind"] not in KINDS:
        rep.error(f"{rid}: amino_profile_kind '{r['amino_profile_kind']}' unknown")
    if r["amino_source_basis"] != "g_per_100g_protein":
        rep.error(f"{rid}: amino_source_basis must be g_per_100g_protein")
    if not r["amino_source_reference"].strip() or not r["amino_source_note"].strip():
        rep.error(f"{rid}: amino source reference and note are both needed")
    expected = "complete" if all(values) else "partial"
    if r["profile_completeness"] != expected:
        rep.error(f"{rid}: profile_completeness should be '{expected}'")
    if r["amino_profile_kind"] == "intact_protein" and (to_number(r["protein"]) or 0) <= 0:
        rep.error(f"{rid}: intact protein profile on a row without protein")
    if rid in FREE_AMINO_IDS and r["amino_profile_kind"] != "free_amino_compound":
        rep.error(f"{rid}: single amino acid must not carry a protein profile")


AMINO_TEXT_SOURCE = re.compile(r'QT_TRANSLATE_NOOP\(\s*"AminoSourceTexts"\s*,\s*"((?:[^"\\]|\\.)*)"\s*\)')


def check_amino_texts(records, rep):
    """Every amino source reference and note has a translation source, or it stays English."""
    try:
        with open(AMINO_TEXTS_PATH, encoding="utf-8") as f:
            code = f.read()
    except OSError as e:
        rep.error(f"amino source texts cannot be read: {e}")
        return
    known = {re.sub(r"\\(.)", r"\1", m.group(1)) for m in AMINO_TEXT_SOURCE.finditer(code)}
    for r in records:
        for column in ("amino_source_reference", "amino_source_note"):
            text = r[column].strip()
            if text and text not in known:
                rep.error(f"{r['id']}: {column} '{text}' has no translation source in AminoSourceTexts.cpp")


def check_vocabulary(records, rep):
    by_id = {r["id"]: r for r in records}
    for r in records:
        rid = r["id"]
        for t in r["tags"]:
            if t != t.lower() or not re.fullmatch(r"[a-z0-9_\-]+", t):
                rep.error(f"{rid}: tag '{t}' must be lower-case letters, digits, '_' or '-'")
            for part in FORBIDDEN_TAG_PARTS:
                if part in t:
                    rep.error(f"{rid}: tag '{t}' contains '{part}'")
            if "base" in t and rid not in BASE_TAG_IDS:
                rep.error(f"{rid}: tag '{t}' holds 'base', which marks pop-up bases only")
            if "oil" in t and t != "oil":
                rep.error(f"{rid}: tag '{t}' holds 'oil'")
        if len(set(r["tags"])) != len(r["tags"]):
            rep.error(f"{rid}: repeated tag")
        if not r["tags"]:
            rep.error(f"{rid}: no functional tags")
        for tag, what, pred in RESTRICTED_TAGS:
            if tag in r["tags"] and not pred(r):
                rep.error(f"{rid}: tag '{tag}' is reserved for {what}")
        # one tag word for one idea: the optimizer and the tag filter read 'color'
        if "colour" in r["tags"]:
            rep.error(f"{rid}: tag 'colour' (the tag word is 'color')")
        # a warm-water row listed under the cold-water tag contradicts its own season
        if r["seasonal_performance"] == "warm" and "winter" in r["tags"]:
            rep.error(f"{rid}: tag 'winter' on a row for warm water only")
        if r["category"] == "Flavour" and "flavour" not in r["tags"]:
            rep.error(f"{rid}: flavour row without the 'flavour' tag")
        if r["category"] == "Oil" and "oil" not in r["tags"]:
            rep.error(f"{rid}: oil row without the 'oil' tag")
        if r["category"] == "Birdfood" and "birdfood" not in r["tags"]:
            rep.error(f"{rid}: birdfood row without the 'birdfood' tag")
        protein = to_number(r["protein"]) or 0
        if protein >= 40 and "protein" not in r["tags"] and r["category"] not in ("Hookbait Tech",):
            rep.error(f"{rid}: {protein}% protein without the 'protein' tag")
        if ("hydrolysate" in rid or "hydrolyzed" in rid or "hydrolysed" in rid) and "hydrolysate" not in r["tags"]:
            rep.error(f"{rid}: hydrolysate without the 'hydrolysate' tag")
        if rid.startswith("lt94_") and rid != "lt94_fishmeal":
            rep.error(f"{rid}: only the fishmeal may start with lt94_")
        low = (r["description"] + " " + r["note"]).lower()
        for word, allowed in TEXT_TRAPS.items():
            # a row may always name what its own id names
            own = word in rid.replace("_", " ")
            if re.search(r"(?<![a-z])" + re.escape(word) + r"(?![a-z])", low) and not allowed(r) and not own:
                rep.error(f"{rid}: description or note uses '{word}', which other rules read as a class word")
    for tag, ids in REQUIRED_TAGS.items():
        for rid in ids:
            if rid in by_id and tag not in by_id[rid]["tags"]:
                rep.error(f"{rid}: missing required tag '{tag}'")
    for rid, name in REQUIRED_NAMES.items():
        if by_id[rid]["name"] != name:
            rep.error(f"{rid}: name must be '{name}', is '{by_id[rid]['name']}'")
    for rid, word in REQUIRED_NAME_WORDS.items():
        if word not in by_id[rid]["name"].lower():
            rep.error(f"{rid}: name must contain '{word}'")
    for rid in SHOWCASE_DRY:
        r = by_id[rid]
        if r["state"] != "dry" or re.search("flavour|flavor|aroma", r["category"].lower()):
            rep.error(f"{rid}: showcase dry line needs a dry, non-flavour row")
    for rid in SHOWCASE_LIQUID:
        if by_id[rid]["state"] != "liquid":
            rep.error(f"{rid}: showcase liquid line needs a liquid row")
    for rid in SHOWCASE_FLAVOUR:
        if by_id[rid]["category"] != "Flavour":
            rep.error(f"{rid}: showcase flavour line needs category Flavour")
    for rid in FREE_AMINO_IDS:
        r = by_id[rid]
        if rid.startswith("l_") and not r["name"].startswith("L-"):
            rep.error(f"{rid}: name of a single amino acid must start with 'L-'")
        if (to_number(r["protein"]) or 0) > 0:
            rep.error(f"{rid}: free amino acid must not carry protein")
        if "amino" not in r["tags"]:
            rep.error(f"{rid}: free amino acid without the 'amino' tag")
    for rid in NON_PROTEIN_NITROGEN_IDS:
        if (to_number(by_id[rid]["protein"]) or 0) > 0:
            rep.error(f"{rid}: non-protein nitrogen row must not carry protein")
    for rid in NON_PROTEIN_DRY_IDS:
        if by_id[rid]["state"] != "dry":
            rep.error(f"{rid}: must be dry")
    for rid in ("propylene_glycol", "glycerin"):
        if by_id[rid]["state"] != "liquid":
            rep.error(f"{rid}: must be liquid")
    for rid in FISHMEAL_IDS:
        if by_id[rid]["category"] != "Marine Protein":
            rep.error(f"{rid}: fishmeal outside Marine Protein")
    for rid in HOOKBAIT_MATERIAL_IDS:
        if by_id[rid]["category"] != "Hookbait Tech":
            rep.error(f"{rid}: hook-bait material outside Hookbait Tech")
    for rid in BASE_MIX_IDS:
        if int(by_id[rid]["dryEggPowderPercent"]) < 0:
            rep.error(f"{rid}: base mix needs a dryEggPowderPercent")
    if int(by_id["popup_plain_base_mix_whole_egg_powder"]["dryEggPowderPercent"]) <= 0:
        rep.error("popup_plain_base_mix_whole_egg_powder: egg powder share must be above 0")
    keys = {}
    for r in records:
        k = canonical_key(r["name"])
        if k in keys:
            rep.error(f"{r['id']}: name '{r['name']}' has the same key '{k}' as {keys[k]}")
        keys[k] = r["id"]
        if k in by_id and k != r["id"]:
            rep.error(f"{r['id']}: name key '{k}' is the id of another ingredient")
    lowered = {}
    for r in records:
        n = normalize_alias(r["name"])
        if n in lowered:
            rep.error(f"{r['id']}: name equals the name of {lowered[n]}")
        lowered[n] = r["id"]


def check_translations(records, rep):
    try:
        with open(TR_PATH, encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, ValueError) as e:
        rep.error(f"translations: cannot read JSON ({e})")
        return None
    if not isinstance(data, dict):
        rep.error("translations: top level must be an object")
        return None
    by_id = {r["id"]: r for r in records}
    if set(data) != set(CATALOG_IDS):
        rep.error(f"translations: ids differ (missing {sorted(set(CATALOG_IDS) - set(data))}, "
                  f"extra {sorted(set(data) - set(CATALOG_IDS))})")
    names = {normalize_alias(r["name"]): r["id"] for r in records}
    seen_alias = {}
    for rid, entry in data.items():
        if not isinstance(entry, dict):
            rep.error(f"translations: {rid} is not an object")
            continue
        name, desc, aliases = entry.get("name"), entry.get("description"), entry.get("aliases")
        if not isinstance(name, str) or not name.strip():
            rep.error(f"translations: {rid} has no name")
        elif rid in by_id and name != by_id[rid]["name"]:
            rep.error(f"translations: {rid} name '{name}' differs from the catalog name")
        if not isinstance(desc, str) or not desc.strip():
            rep.error(f"translations: {rid} has no description")
        if not isinstance(aliases, list) or not all(isinstance(a, str) for a in aliases):
            rep.error(f"translations: {rid} aliases must be a list of texts")
            continue
        for a in aliases:
            if a != a.strip().lower() or not a:
                rep.error(f"translations: {rid} alias '{a}' must be trimmed lower-case text")
            n = normalize_alias(a)
            if n in seen_alias and seen_alias[n] != rid:
                rep.error(f"translations: alias '{a}' of {rid} is also an alias of {seen_alias[n]}")
            seen_alias[n] = rid
            if n in names and names[n] != rid:
                rep.error(f"translations: alias '{a}' of {rid} is the name of {names[n]}")
            if n == normalize_alias(name or ""):
                rep.warn(f"translations: alias '{a}' of {rid} repeats its name")
    return data


# Whole-word phrases in a row's note or description that a row's values must
# bear out: (pattern, description, contradicted(record, numbers)).  Negations
# such as "insoluble", "poorly soluble" or "not a press cake" do not match.
def _n(nums, key):
    v = nums.get(key)
    return 0.0 if v is None else v


CONTRADICTIONS = [
    (r"(?<!in)(?<!poorly )(?<!sparingly )(?<!slowly )(?<!fat-)(?<!oil-)(?<!not )\bsoluble\b",
     "'soluble' below solubility 0.35", lambda r, n: _n(n, "solubility") < 0.35),
    (r"\bfat-rich\b|\bfatty\b|\bhigh in fat\b|\brich in (?:milk )?fat\b",
     "'fat-rich' below 10 % fat", lambda r, n: _n(n, "fat") < 10),
    (r"\bweighting\b|\bweights\b|\bballast\b",
     "'weighting' on a row lighter than 1.0 g/ml", lambda r, n: _n(n, "density") < 1.0),
    (r"(?<!partly )(?<!partially )\bdefatted\b",
     "'defatted' above 12 % fat", lambda r, n: _n(n, "fat") > 12),
    (r"(?<!not an )(?<!not a )\b(?:expeller|press cake|pressed seed cake|seed cake)\b",
     "press cake at 20 % fat or more", lambda r, n: _n(n, "fat") >= 20),
    (r"\bstrongest (?:protein )?setter\b|\bsets (?:baits )?very firm\b",
     "'strongest setter' below binding 0.8", lambda r, n: _n(n, "binding") < 0.8),
    (r"\binert\b",
     "'inert' on a row with food value or attraction",
     lambda r, n: _n(n, "protein") > 1 or _n(n, "attraction") > 0.1),
    (r"\bneutral carrier\b",
     "'neutral' on a row with a marked taste", lambda r, n: _n(n, "attraction") > 0.4),
    # soaking softens whole seeds and nuts; a ground meal or flour goes into the mix dry
    (r"\bsoak(?:ed|ing)?\b(?! up)",
     "to soak a ground meal or flour", lambda r, n: r["state"] == "dry" and re.search(
         r"ground|meal|flour|powder|milled", r["id"] + " " + r["name"].lower()) is not None),
]

# British spelling throughout; the names in REQUIRED_NAMES are looked up by
# rules exactly and keep their historic spelling.
SPELLING = [
    (r"\b(?!(?:[Mm]aize|[Ss]ize|[Ss]eize|[Pp]rize|[Bb]aize)\b)[A-Za-z]+iz(?:e|ed|es|ing|ation)\b", "-ise spelling"),
    (r"\bfibers?\b", "fibre"), (r"\bflavors?\b", "flavour"), (r"\bcolors?\b", "colour"),
    (r"\bsavory\b", "savoury"), (r"\bfavorites?\b", "favourite"), (r"\bodors?\b", "odour"),
    (r"\bHCL\b", "HCl"), (r"\bgray\b", "grey"),
]
# Makers and suppliers; descriptions describe the product instead.
MAKER_NAMES = ["haith", "vilsund", "brocacel", "excell", "cpsp", "pdfm", "nutrabaits", "mainline",
               "sonubaits", "cc moore", "dynamite baits", "rod hutchinson", "sticky baits", "kiana",
               "sopropeche", "bait-tech", "solar tackle", "trigga", "richworth"]
SEASON_VALUES = {"cold", "warm", "cold|warm"}
# Fat decides cold-water use: 20 % fat or more at a bulk share (usage up to 5 % or more) is warm-water only.
WARM_ONLY_FAT_PCT, BULK_USAGE_PCT = 20.0, 5.0


def check_usage(records, rep, showcase_path=None, styles_path=None):
    """Every line of the built-in recipes (showcases and guided reference styles) inside its
    ingredient's usage range and each ingredient once per recipe; the note quotes the row's range."""
    by_id = {r["id"]: r for r in records}
    seen = {}
    for recipe, rid, named, pct in builtin_recipes.recipe_lines(records, showcase_path, styles_path):
        if rid is None:
            continue
        r = by_id.get(rid)
        if r is None:
            rep.error(f"built-in recipe {recipe} uses {rid}, which is not in the catalog")
            continue
        if (recipe, rid) in seen:
            rep.error(f"built-in recipe {recipe} lists {rid} twice ('{seen[(recipe, rid)]}' and '{named}')")
        seen[(recipe, rid)] = named
        lo, hi = to_number(r["usage_min_pct"]), to_number(r["usage_max_pct"])
        if lo is None or hi is None or lo - 1e-9 <= pct <= hi + 1e-9:
            continue
        rep.error(f"{rid}: usage {lo:g}-{hi:g} % refuses the {pct:.3g} % of built-in recipe {recipe}")
    for r in records:
        lo, hi = to_number(r["usage_min_pct"]), to_number(r["usage_max_pct"])
        if lo is None or hi is None:
            continue
        factor = 10.0 if r["unit"] == "ml" else 1.0
        m = re.search(r"\b(?:Use|Add) ([0-9.]+)-([0-9.]+) (?:%|ml per kg)", r["note"])
        if m and (abs(float(m.group(1)) - lo * factor) > 1e-9 or abs(float(m.group(2)) - hi * factor) > 1e-9):
            rep.error(f"{r['id']}: note quotes {m.group(1)}-{m.group(2)}, the row's usage is "
                      f"{lo * factor:g}-{hi * factor:g}")


HYDRATE_IN_EGGS = re.compile(r"\bhydrate it in the eggs\b", re.IGNORECASE)
# As-fed values that rows once carried wrong, with the published range they must stay in.
PUBLISHED_VALUES = {
    "wheat_gluten": {"fat": (0.5, 1.9, "vital wheat gluten: USDA FoodData, FAO feed tables, bakers' references")},
    "tiger_nut_flour": {"protein": (6.8, 9.7, "Cyperus esculentus flour, three compositional studies")},
}


def check_content(records, rep):
    owner = class_of_ids()
    notes = {}
    by_id = {r["id"]: r for r in records}
    for r in records:
        rid = r["id"]
        nums = {c: to_number(r[c]) for c in ("protein", "fat", "fiber", "cost_per_unit", "density",
                                            "solubility", "binding", "attraction")}
        # price within the floor and ceiling of the row's class
        cls = owner.get(rid)
        cost = nums["cost_per_unit"]
        if cls is None:
            rep.error(f"{rid}: no price class")
        elif cost is not None:
            lo, hi, _ = PRICE_CLASSES[cls]
            if not lo <= cost <= hi:
                rep.error(f"{rid}: cost {cost:g} EUR outside {lo:g}-{hi:g} of price class {cls}")
        # one fibre basis: crude fibre; cereal flours and meals sit at 0.3-3.5 %, only bran above
        fibre = nums["fiber"] or 0.0
        if r["category"] == "Cereal" and fibre > 3.5 and "bran" not in rid:
            rep.error(f"{rid}: fibre {fibre:g} % is a dietary-fibre figure; cereals carry crude fibre (at most 3.5 %)")
        if r["category"] in ("Nut", "Seed") and (nums["fat"] or 0) >= 40 and fibre > 6:
            rep.error(f"{rid}: fibre {fibre:g} % on a full-fat kernel is a dietary-fibre figure (crude fibre 2-6 %)")
        if "flour" in rid and r["category"] not in ("Binder",) and fibre > 15:
            rep.error(f"{rid}: fibre {fibre:g} % on a flour is a dietary-fibre figure")
        if r["category"] == "Binder" and fibre > 6:
            rep.error(f"{rid}: fibre {fibre:g} % on a binder is a dietary-fibre figure; gums carry crude fibre "
                      f"(at most 6 %), the dietary figure belongs in the note")
        # notes and descriptions that contradict the row
        text = r["note"] + " \u2016 " + r["description"]
        for pattern, what, contradicted in CONTRADICTIONS:
            if re.search(pattern, text, re.IGNORECASE) and contradicted(r, nums):
                rep.error(f"{rid}: note or description says {what}")
        # a quoted soluble share must agree with the solubility rating
        for m in re.finditer(r"\b([0-9]{1,3}) ?% (?:of it )?soluble\b", text):
            if abs(float(m.group(1)) / 100.0 - _n(nums, "solubility")) > 0.15:
                rep.error(f"{rid}: text says '{m.group(0)}' but solubility is {_n(nums, 'solubility'):g}")
        # an isolate is not a ground spice
        if re.search(r"(?<!not a )\bground spice\b", r["note"], re.IGNORECASE) and \
                re.search(r"\bisolated?\b|\bpure\b|\([0-9]+ ?%\)", r["description"], re.IGNORECASE):
            rep.error(f"{rid}: note calls an isolate a ground spice")
        note_l, desc_l = r["note"].lower(), r["description"].lower()
        for a, b in (("sweet", "savoury"), ("savoury", "sweet")):
            if (re.search(rf"\b{a}", note_l) and re.search(rf"\b{b}", desc_l)
                    and not re.search(rf"\b{a}", desc_l)):
                rep.error(f"{rid}: note calls it {a}, description {b}")
        if not r["note"].strip():
            rep.error(f"{rid}: empty note")
        notes.setdefault(r["note"].strip(), []).append(rid)
        # spelling and maker names
        for field in ("name", "description", "note"):
            value = r[field]
            if field == "name" and REQUIRED_NAMES.get(rid) == value:
                continue
            for pattern, right in SPELLING:
                m = re.search(pattern, value)
                if m:
                    rep.error(f"{rid}: {field} spells '{m.group(0)}' (write {right})")
        for maker in MAKER_NAMES:
            if re.search(rf"\b{re.escape(maker)}", r["description"], re.IGNORECASE):
                rep.error(f"{rid}: description names the maker '{maker}'; describe the product")
        if re.search(r"\bE ?171\b|titanium dioxide", text, re.IGNORECASE) and \
                "not permitted in food" not in r["description"]:
            rep.error(f"{rid}: titanium dioxide (E171) must be described as not permitted in food in the EU")
        # a powder that replaces the eggs is also used where there are none
        if (to_number(r["dryEggPowderPercent"]) or -1) > 0 and HYDRATE_IN_EGGS.search(r["note"]) \
                and not re.search(r"\bwater\b", r["note"]):
            rep.error(f"{rid}: note says to hydrate it in the eggs, but it replaces them; name the water too")
        for column, (lo, hi, source) in PUBLISHED_VALUES.get(rid, {}).items():
            value = nums.get(column)
            if value is not None and not lo <= value <= hi:
                rep.error(f"{rid}: {column} {value:g} % outside the published {lo:g}-{hi:g} % ({source})")
        # seasons in one order
        season = r["seasonal_performance"]
        if season not in SEASON_VALUES:
            rep.error(f"{rid}: seasonal_performance '{season}' must be one of {sorted(SEASON_VALUES)}")
        elif (r["category"] == "Oil" or (r["category"] in ("Nut", "Seed") and (nums["fat"] or 0) >= 40)) \
                and season != "warm":
            rep.error(f"{rid}: fat-rich row ({r['category']}, {nums['fat']} % fat) suits warm water only")
        elif (nums["fat"] or 0) >= WARM_ONLY_FAT_PCT and (to_number(r["usage_max_pct"]) or 0) >= BULK_USAGE_PCT \
                and season != "warm":
            rep.error(f"{rid}: {nums['fat']:g} % fat at a bulk share suits warm water only")
    # a description that opens with a sibling row's name describes that row ("Toasted soya flour"
    # on soya_flour while toasted_soya_flour exists)
    by_name = {r["name"].lower(): r["id"] for r in records}
    for r in records:
        words = r["description"].split(";")[0].split(",")[0].lower().split()
        for n in range(2, min(len(words), 5) + 1):
            sibling = by_name.get(" ".join(words[:n]))
            if sibling and sibling != r["id"] and " ".join(words[1:n]) == r["name"].lower():
                rep.error(f"{r['id']}: description opens with '{' '.join(words[:n])}', the row {sibling}")
    for note, ids in notes.items():
        if len(ids) > 1:
            rep.error(f"note shared by {len(ids)} rows ({', '.join(ids[:4])}): '{note[:60]}'")
    # wheat bran must show clearly more crude fibre than wholemeal flour
    bran, wholemeal = by_id.get("wheat_bran"), by_id.get("wholemeal_flour")
    if bran and wholemeal:
        fb, fw = to_number(bran["fiber"]) or 0, to_number(wholemeal["fiber"]) or 0
        if fb < 3 * fw:
            rep.error(f"wheat_bran fibre {fb:g} % is not clearly above wholemeal flour {fw:g} % (crude fibre basis)")


def normalise_files(text, records, data):
    """Rewrites both files in their canonical form (LF endings, minimal quoting, sorted JSON)."""
    def cell(t):
        return '"' + t.replace('"', '""') + '"' if any(c in t for c in ',"\n\r\t') else t
    lines = [",".join(HEADER)]
    for r in records:
        lines.append(",".join(cell(r[c].strip()) for c in HEADER))
    with open(CSV_PATH, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    if data is not None:
        out = {}
        for k in sorted(data):
            e = data[k]
            out[k] = {"name": e.get("name", "").strip(), "description": e.get("description", "").strip(),
                      "aliases": [a.strip().lower() for a in e.get("aliases", []) if a.strip()]}
        with open(TR_PATH, "w", encoding="utf-8", newline="\n") as f:
            json.dump(out, f, ensure_ascii=False, indent=2)
            f.write("\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--write", action="store_true", help="rewrite both files in canonical form first")
    ap.add_argument("--quiet", action="store_true", help="print errors only")
    ap.add_argument("--csv", help="catalog table to check (default: the one in resources/data)")
    ap.add_argument("--translations", help="English names file to check (default: the one in resources/data)")
    ap.add_argument("--showcases", help="showcase recipes source to check (default: the one in src/storage)")
    ap.add_argument("--guided-styles", help="reference styles source to check (default: the one in src/guided)")
    args = ap.parse_args()
    global CSV_PATH, TR_PATH
    if args.csv:
        CSV_PATH = args.csv
    if args.translations:
        TR_PATH = args.translations
    rep = Report()
    text, records = read_csv(rep)
    if args.write:
        data = check_translations(records, Report())
        normalise_files(text, records, data)
        rep = Report()
        text, records = read_csv(rep)
    check_ids(records, rep)
    dry, liquid, amino_rows = check_counts(records, rep)
    for r in records:
        check_row_values(r, rep)
        check_lift_note(r, rep)
        check_amino(r, rep)
    check_amino_texts(records, rep)
    check_vocabulary(records, rep)
    check_content(records, rep)
    check_usage(records, rep, args.showcases, args.guided_styles)
    check_translations(records, rep)
    for w in rep.warnings:
        if not args.quiet:
            print("warning:", w)
    for e in rep.errors:
        print("error:", e)
    if not args.quiet:
        cats = {}
        for r in records:
            cats[r["category"]] = cats.get(r["category"], 0) + 1
        kinds = {}
        for r in amino_rows:
            kinds[r["amino_profile_kind"]] = kinds.get(r["amino_profile_kind"], 0) + 1
        print(f"rows {len(records)}, dry {len(dry)}, liquid {len(liquid)}, amino rows {len(amino_rows)}")
        print("categories:", ", ".join(f"{k} {v}" for k, v in sorted(cats.items())))
        print("amino kinds:", ", ".join(f"{k} {v}" for k, v in sorted(kinds.items())))
        print(f"{len(rep.errors)} errors, {len(rep.warnings)} warnings")
    return 1 if rep.errors else 0


if __name__ == "__main__":
    sys.exit(main())
