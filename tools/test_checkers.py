#!/usr/bin/env python3
"""Shows that the data checkers catch the faults the shipped files once had.

Each case copies the catalog table, the English names and the intelligence
file to a temporary folder, puts one old fault back into the copy and runs the
checker on it: the checker must fail and name the fault.  The untouched copy
(written back through the same CSV writer) must pass, so a failure comes from
the fault and not from the copying.

Exit status 0 when every case behaves so, 1 otherwise.  Standard library only.
"""

import csv
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CSV_PATH = os.path.join(ROOT, "resources", "data", "ingredient_catalog_CLASSIFIED.csv")
TR_PATH = os.path.join(ROOT, "resources", "data", "translations_en.json")
INTEL_PATH = os.path.join(ROOT, "data", "ingredient_intelligence.json")
CHECK_CATALOG = os.path.join(ROOT, "tools", "check_catalog.py")
CHECK_KNOWLEDGE = os.path.join(ROOT, "tools", "check_knowledge.py")


def read_rows(path):
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.reader(f))


def write_rows(path, rows):
    buf = io.StringIO()
    writer = csv.writer(buf, lineterminator="\n")
    writer.writerows(rows)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(buf.getvalue())


def set_cell(rows, rid, column, value):
    col = rows[0].index(column)
    for row in rows[1:]:
        if row[0] == rid:
            row[col] = value
            return
    raise KeyError(rid)


def set_intel(intel, rid, key, value):
    intel[rid][key] = value


# (name, checker, expected text in the output, csv changes [(id, column, value)], intel changes [(id, key, value)])
CASES = [
    ("krill meal back at the feed-trade price", "catalog", "krill_meal: cost 5.5 EUR outside",
     [("krill_meal", "cost_per_unit", "5.5")], []),
    ("one flat price for the free amino acids", "catalog", "glycine: cost 25 EUR outside",
     [("glycine", "cost_per_unit", "25")], []),
    ("wholemeal flour with its dietary-fibre figure", "catalog", "wholemeal_flour: fibre 10 % is a dietary-fibre",
     [("wholemeal_flour", "fiber", "10")], []),
    ("lactalbumin noted as soluble", "catalog", "lactalbumin: note or description says 'soluble'",
     [("lactalbumin", "note", "Very digestible and soluble; sets on heating.")], []),
    ("pva fibres noted as weighting", "catalog", "pva_fibers: note or description says 'weighting'",
     [("pva_fibers", "note", "Inert weighting material for bottom and balanced hook baits.")], []),
    ("egg yolk as the strongest setter", "catalog", "egg_yolk_powder: note or description says 'strongest setter'",
     [("egg_yolk_powder", "note", "Coagulates on heating; the strongest protein setter.")], []),
    ("a note shared by two rows", "catalog", "note shared by 2 rows",
     [("casein", "note", "Grade by protein and freshness; store cool and sealed."),
      ("acid_casein", "note", "Grade by protein and freshness; store cool and sealed.")], []),
    ("a maker named in a description", "catalog", "robin_red: description names the maker 'haith'",
     [("robin_red", "description", "Haiths spiced red bird conditioning food built on capsicum.")], []),
    ("American spelling in a note", "catalog", "micronized_maize: note spells 'micronized'",
     [("micronized_maize", "note", "Infrared-cooked maize; micronized flakes digest quickly.")], []),
    ("seasons in the other order", "catalog", "maize_meal: seasonal_performance 'warm|cold'",
     [("maize_meal", "seasonal_performance", "warm|cold")], []),
    ("krill meal refusing the showcase's 3 %", "catalog",
     "krill_meal: usage 5-20 % refuses the 3 % of built-in recipe QVN Showcase",
     [("krill_meal", "usage_min_pct", "5")], []),
    ("propylene glycol capped below the shelf-life showcases", "catalog",
     "propylene_glycol: usage 2-8 % refuses the 10 % of built-in recipe QVN Showcase", [("propylene_glycol", "usage_max_pct", "8")], []),
    ("a micro dose rounded in the note", "catalog", "thaumatin: note quotes 0.01-0.05, the row's usage is 0.005-0.05",
     [("thaumatin", "note", "Intense sweetener; overdosing turns bitter. Use 0.01-0.05 % of the dry mix.")], []),
    ("an isolate noted as a ground spice", "catalog", "pure_piperine: note calls an isolate a ground spice",
     [("pure_piperine", "note", "Ground spice; strong in small amounts. Use 0.005-0.05 % of the dry mix.")], []),
    ("a soluble share the rating does not bear out", "catalog",
     "predigested_marine_meal: text says '90% of it soluble' but solubility is 0.7",
     [("predigested_marine_meal", "description",
       "Soluble fish protein concentrate pre-digested by enzymes, about 82% protein and 90% of it soluble.")], []),
    ("soya flour described as the toasted row", "catalog",
     "soya_flour: description opens with 'toasted soya flour', the row toasted_soya_flour",
     [("soya_flour", "description", "Toasted soya flour; sweet-beany plant protein with some fat.")], []),
    ("guar gum with its dietary-fibre figure", "catalog", "guar_gum: fibre 78 % on a binder is a dietary-fibre",
     [("guar_gum", "fiber", "78")], []),
    ("egg yolk powder kept for cold water", "catalog", "egg_yolk_powder: 58 % fat at a bulk share suits warm water",
     [("egg_yolk_powder", "seasonal_performance", "cold|warm")], []),
    ("betaine below the small-pack price", "catalog", "betaine: cost 8 EUR outside",
     [("betaine", "cost_per_unit", "8")], []),
    ("ground tiger nuts to be soaked", "catalog", "ground_tiger_nuts: note or description says to soak a ground meal",
     [("ground_tiger_nuts", "note", "Sweet, crunchy particles; soak before use so they soften.")], []),
    ("a style's fishmeal share refused by a bulk-only range", "catalog",
     "fishmeal: usage 10-40 % refuses the 5.77 % of built-in recipe boilie_nut_seed_feeding",
     [("fishmeal", "usage_min_pct", "10")], []),
    ("fluoro dyes insoluble in the catalog only", "knowledge",
     "fluoro_dyes: solubility 0.05 in the catalog but 0.8 in the intelligence file",
     [("fluoro_dyes", "solubility", "0.05")], []),
    ("cellulose powder at two densities", "knowledge", "cellulose_powder: density 0.6 in the catalog but 0.35",
     [("cellulose_powder", "density", "0.6")], []),
    ("a catalog zero the analysis reads as not stated", "knowledge",
     "fish_oil: solubility 0 in the catalog reads as not stated",
     [("fish_oil", "solubility", "0")], []),
    ("microspheres below the lightest lift material in the intelligence file", "knowledge",
     "hollow_plastic_microspheres: intelligence density 0.01 outside",
     [], [("hollow_plastic_microspheres", "density", 0.01)]),
    ("a powder below the density floor of powders", "knowledge",
     "cellulose_powder: intelligence density 0.2 outside the catalog range 0.3-1.4",
     [], [("cellulose_powder", "density", 0.2)]),
    ("a lift material without its lift", "knowledge",
     "eva_foam_dust: lift material of density 0.08 with buoyancy factor 0.1",
     [], [("eva_foam_dust", "buoyancy_factor", 0.1)]),
    ("cork noted at its loose bulk density", "catalog",
     "cork_dust: lift material's note gives a loose bulk density",
     [("cork_dust", "note", "Cork Dust: Inert lift material; the density shown is its loose bulk density. "
                            "Use 2-15 % of the dry mix.")], []),
    ("a lift material's density without its source", "catalog",
     "balsa_wood_powder: lift material's note gives no source range",
     [("balsa_wood_powder", "note", "Inert lift material with no food value. Density of the particles: the "
                                    "wood's own. Use 2-15 % of the dry mix.")], []),
    ("food-grade microballoons silent on a swallowed bait", "catalog",
     "food_grade_microballoons: lift material's note does not say what a swallowed bait means",
     [("food_grade_microballoons", "note", "Food-grade hollow microballoons for buoyant hook baits. Density of a "
                                           "sphere with its air: 0.1-0.2 g/ml. Use 2-8 % of the dry mix.")], []),
    ("a tag word no registry tag names", "knowledge",
     "semolina: tag 'sprouted' is no alias of a registry tag",
     [], [("semolina", "tags", ["cereal", "semolina", "carrier", "sprouted"])]),
    ("wheat gluten with the fat of an acid-hydrolysis figure", "catalog",
     "wheat_gluten: fat 4 % outside the published 0.5-1.9 %", [("wheat_gluten", "fat", "4")], []),
    ("tiger nut flour below its published protein", "catalog",
     "tiger_nut_flour: protein 6 % outside the published 6.8-9.7 %", [("tiger_nut_flour", "protein", "6")], []),
    ("the summer amino compound listed for cold water", "catalog",
     "summer_amino_compound: tag 'winter' on a row for warm water only",
     [("summer_amino_compound", "functional_tags", "liquid|amino|free_amino|soluble|attractor|winter|leakage")],
     []),
    ("a dye under both spellings of its tag", "catalog", "natural_dyes: tag 'colour'",
     [("natural_dyes", "functional_tags", "additive|color|colour")], []),
    ("an amino note without a translation source", "catalog",
     "krill_meal: amino_source_note 'Typical profile of whole krill; rounded' has no translation source",
     [("krill_meal", "amino_source_note", "Typical profile of whole krill; rounded")], []),
    ("whole egg powder to be hydrated in eggs a mix may not have", "catalog",
     "whole_egg_powder: note says to hydrate it in the eggs, but it replaces them",
     [("whole_egg_powder", "note", "Coagulates on boiling and sets the bait; hydrate it in the eggs before rolling. "
                                   "47 % protein and 42 % fat as supplied. Use 3-15 % of the dry mix.")], []),
]


# (name, expected text in the output, source file, text in it, replacement): faults put back
# into copies of the built-in recipes' sources, for the catalog checker.
SHOWCASES = os.path.join(ROOT, "src", "storage", "ShowcaseRecipes.cpp")
STYLES = os.path.join(ROOT, "src", "guided", "GuidedReferenceStyles.cpp")
SOURCE_CASES = [
    ("the pop-up reference with its base mix twice",
     "built-in recipe popup_base_default lists popup_plain_base_mix_whole_egg_powder twice", STYLES,
     '{"Salt|Rock Salt|Sea Salt|Salt powder", 5}},',
     '{"Salt|Rock Salt|Sea Salt|Salt powder", 5},\n{"Pop-up Base Mix|Popup Plain Base Mix with Whole Egg Powder", 20}},'),
    ("the insect reference over the insect meal maximum",
     "black_soldier_fly_meal: usage 3-15 % refuses the 16.7 % of built-in recipe boilie_insect_feeding", STYLES,
     '{"Insect Meal|Black Soldier Fly Meal|BSF Meal", 150}', '{"Insect Meal|Black Soldier Fly Meal|BSF Meal", 180}'),
    ("the wafter reference with two lines on maize flour",
     "built-in recipe wafter_base_default lists maize_flour twice", STYLES,
     '{"Wholemeal Flour|Whole Meal Flour", 130}', '{"Wholemeal Flour|Maize Flour", 130}'),
    ("a showcase over the liver powder maximum",
     "liver_powder: usage", SHOWCASES,
     '{"liver_powder", "Liver Powder", "dry", 60}', '{"liver_powder", "Liver Powder", "dry", 160}'),
]


def run(checker, folder):
    csv_copy = os.path.join(folder, "catalog.csv")
    if checker == "catalog":
        cmd = [sys.executable, CHECK_CATALOG, "--quiet", "--csv", csv_copy,
               "--translations", os.path.join(folder, "translations_en.json"),
               "--showcases", os.path.join(folder, "showcases.cpp"),
               "--guided-styles", os.path.join(folder, "styles.cpp")]
    else:
        cmd = [sys.executable, CHECK_KNOWLEDGE, "--quiet", "--csv", csv_copy,
               "--intel", os.path.join(folder, "intelligence.json")]
    done = subprocess.run(cmd, capture_output=True, text=True, cwd=ROOT)
    return done.returncode, done.stdout + done.stderr


def prepare(folder, csv_changes, intel_changes, source_change=None):
    for source, copy in ((SHOWCASES, "showcases.cpp"), (STYLES, "styles.cpp")):
        with open(source, encoding="utf-8") as f:
            text = f.read()
        if source_change and source_change[0] == source:
            if source_change[1] not in text:
                raise KeyError(source_change[1])
            text = text.replace(source_change[1], source_change[2])
        with open(os.path.join(folder, copy), "w", encoding="utf-8") as f:
            f.write(text)
    rows = read_rows(CSV_PATH)
    for rid, column, value in csv_changes:
        set_cell(rows, rid, column, value)
    write_rows(os.path.join(folder, "catalog.csv"), rows)
    shutil.copyfile(TR_PATH, os.path.join(folder, "translations_en.json"))
    with open(INTEL_PATH, encoding="utf-8") as f:
        intel = json.load(f)
    for rid, key, value in intel_changes:
        set_intel(intel, rid, key, value)
    with open(os.path.join(folder, "intelligence.json"), "w", encoding="utf-8") as f:
        json.dump(intel, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        prepare(folder, [], [])
        for checker in ("catalog", "knowledge"):
            code, out = run(checker, folder)
            if code != 0:
                failures.append(f"untouched copy fails the {checker} checker:\n{out}")
        cases = CASES + [(name, "catalog", expected, [], [], (source, old, new))
                         for name, expected, source, old, new in SOURCE_CASES]
        for name, checker, expected, csv_changes, intel_changes, *source_change in cases:
            prepare(folder, csv_changes, intel_changes, source_change[0] if source_change else None)
            code, out = run(checker, folder)
            if code == 0:
                failures.append(f"{name}: the {checker} checker passed the faulty copy")
            elif expected not in out:
                failures.append(f"{name}: the {checker} checker failed without naming the fault "
                                f"('{expected}' not in its output):\n{out}")
            else:
                print(f"caught: {name}")
    for f in failures:
        print("FAIL:", f)
    print(f"{len(CASES) + len(SOURCE_CASES)} faults, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
