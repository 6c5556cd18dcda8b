#!/usr/bin/env python3
"""Shows that check_functional_knowledge.py catches faults in the functional-knowledge files.

Each case copies the resources, the qrc and the fixtures to a temporary folder, puts one
fault into the copy and runs the checker on it: the checker must fail and name the fault.
The untouched copy must pass, so a failure comes from the fault and not from the copying.
Exit status 0 when every case behaves so, 1 otherwise. Standard library only.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CHECKER = os.path.join(ROOT, "tools", "check_functional_knowledge.py")
BASE = "data/ingredient_functional_knowledge.json"
PLAIN = "data/ingredient_functional_knowledge_plain.json"


def edit_json(tmp, rel, change):
    path = os.path.join(tmp, "resources", rel)
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    change(doc)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=2, ensure_ascii=False)


def edit_text(tmp, rel, old, new):
    path = os.path.join(tmp, rel)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    with open(path, "w", encoding="utf-8") as f:
        f.write(text.replace(old, new, 1))


def edit_catalog(tmp, rid, column, value):
    import csv
    import io
    path = os.path.join(tmp, "resources", "data", "ingredient_catalog_CLASSIFIED.csv")
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f))
    col = rows[0].index(column)
    for row in rows[1:]:
        if row[0] == rid:
            row[col] = value
    out = io.StringIO()
    csv.writer(out, lineterminator="\n").writerows(rows)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(out.getvalue())


def set_path(doc, keys, value):
    for k in keys[:-1]:
        doc = doc[k]
    doc[keys[-1]] = value


CASES = [
    ("technical text edited without rewriting its plain text",
     lambda t: edit_json(t, BASE, lambda d: set_path(
         d, ["records", "semolina", "doughEffects", "summary"], "Absorbs liquid quickly.")),
     "source digest does not match"),
    ("plain digest typed by hand",
     lambda t: edit_json(t, PLAIN, lambda d: set_path(
         d, ["records", "acid_casein", "units", "whatIsIt", "sourceSha256"], "0" * 64)),
     "source digest does not match"),
    ("plain source path to nothing",
     lambda t: edit_json(t, PLAIN, lambda d: set_path(
         d, ["records", "semolina", "units", "whatIsIt", "sourcePaths"], ["identity.definition"])),
     "addresses no technical text"),
    ("English technical text changed under a translation",
     lambda t: edit_json(t, BASE, lambda d: set_path(
         d, ["records", "acid_casein", "primaryFunctions", 0], "Raises protein.")),
     "stale translation"),
    ("translation with a link token of another type",
     lambda t: edit_json(t, "data/ifk_i18n/ifk_de.json", lambda d: set_path(
         d, ["records", "acid_casein", "units", "primaryFunctions[1]", "text"], "Fest {{recipe:x}}.")),
     "unsupported_type:recipe"),
    ("English plain text changed under a translation",
     lambda t: edit_json(t, "data/ifk_plain_i18n/ifk_plain_de.json", lambda d: set_path(
         d, ["records", "acid_casein", "units", "whatIsIt", "sourceSha256"], "A" * 64)),
     "stale translation"),
    ("a dose range that is not the row's",
     lambda t: edit_json(t, BASE, lambda d: set_path(
         d, ["records", "acid_casein", "practicalUses", "summary"],
         "Used at about 5 to 20 percent of the dry mix in milk-protein bases.")),
     "quotes '5 to 20 percent of the dry mix', the catalog row's usage is 5 to 30"),
    ("a micro dose in ml that is not the row's",
     lambda t: edit_json(t, PLAIN, lambda d: set_path(
         d, ["records", "propylene_glycol", "units", "whyUseIt", "text"], "• Keeps baits soft\n• Use 20–80 ml per kg")),
     "quotes '20–80 ml per kg', the catalog row's usage is 20 to 100"),
    ("a sparingly soluble amino acid said to dissolve readily",
     lambda t: edit_json(t, BASE, lambda d: d["records"]["l_leucine"]["mechanisms"][0].update(
         summary="It dissolves readily, so it leaks out of the bait into the water around it.")),
     "l_leucine mechanisms[0].summary: says it dissolves readily; the catalog row's solubility is 0.25"),
    ("a binder that does not set in the boil rated as a strong binder",
     lambda t: edit_catalog(t, "gelatin", "binding", "0.8"),
     "gelatin cookingEffects.summary: says it does not set in the boil; the catalog row's binding is 0.8"),
    ("a microsphere at the powder floor while its text gives its own density",
     lambda t: edit_catalog(t, "hollow_plastic_microspheres", "density", "0.3"),
     "says 'about 0.03 to 0.08 g/ml', the catalog row's density is 0.3 g/ml"),
    ("ground tiger nuts to be soaked first",
     lambda t: edit_json(t, PLAIN, lambda d: set_path(
         d, ["records", "ground_tiger_nuts", "units", "watchOut", "text"], "• Soak it first\n• Keep it fresh")),
     "ground_tiger_nuts units.watchOut: says to soak a ground Ground Tiger Nuts"),
    ("one work spelt two ways",
     lambda t: edit_json(t, BASE, lambda d: next(
         s for s in d["records"]["l_leucine"]["sources"] if s["title"] == "Taste preferences in fishes").update(
         authorOrPublisher="Kasumyan A. O., Doving K. B., Fish and Fisheries")),
     "source 'Taste preferences in fishes' is written"),
    ("overlay declares another locale",
     lambda t: edit_json(t, "data/ifk_plain_i18n/ifk_plain_nl.json", lambda d: d.update(locale="NL")),
     "locale must be 'nl'"),
    ("record for a deferred ingredient",
     lambda t: edit_json(t, BASE, lambda d: d["records"].update(
         eva_foam_dust=dict(d["records"]["semolina"], id="eva_foam_dust"))),
     "deferred ingredient"),
    ("overlay missing",
     lambda t: os.remove(os.path.join(t, "resources", "data/ifk_i18n/ifk_pl.json")),
     "ifk_i18n/ifk_pl.json: missing"),
    ("overlay compiled in without compression",
     lambda t: edit_text(t, "resources/functional_knowledge.qrc",
                         'alias="ifk_i18n/ifk_hr.json" compress-algo="zlib"', 'alias="ifk_i18n/ifk_hr.json" compress-algo="none"'),
     "ifk_i18n/ifk_hr.json is not compressed"),
    ("stray snake_case word in a technical text",
     lambda t: edit_json(t, BASE, lambda d: set_path(
         d, ["records", "semolina", "primaryFunctions", 0], "Gives body like durum_flour does.")),
     "stray snake_case word 'durum_flour'"),
    ("stray snake_case word in a plain text",
     lambda t: edit_json(t, PLAIN, lambda d: set_path(
         d, ["records", "semolina", "units", "whatIsIt", "text"], "Coarse durum_grits_fine.")),
     "stray snake_case word 'durum_grits_fine'"),
    ("plain link token naming no catalog id",
     lambda t: edit_json(t, PLAIN, lambda d: set_path(
         d, ["records", "semolina", "units", "inTheDough", "text"], "Like {{ingredient:durum_grits}}.")),
     "'durum_grits', which is not a catalog id"),
    ("plain link token of another type",
     lambda t: edit_json(t, PLAIN, lambda d: set_path(
         d, ["records", "semolina", "units", "inTheDough", "text"], "See {{recipe:x}}.")),
     "unsupported_type:recipe"),
    ("plain unit with five source paths",
     lambda t: edit_json(t, PLAIN, lambda d: set_path(
         d, ["records", "acid_casein", "units", "whyUseIt", "sourcePaths"],
         ["primaryFunctions[0]", "primaryFunctions[1]", "primaryFunctions[2]", "mechanisms[0].summary",
          "mechanisms[1].summary"])),
     "5 sourcePaths, at most 4"),
    ("plain unit missing",
     lambda t: edit_json(t, PLAIN, lambda d: d["records"]["egg_albumin"]["units"].pop("duringCooking")),
     "unit duringCooking missing"),
    ("watch-out text without bullets",
     lambda t: edit_json(t, PLAIN, lambda d: set_path(
         d, ["records", "semolina", "units", "watchOut", "text"], "Contains gluten.")),
     "every line must be a bullet"),
    ("technical record without its plain record",
     lambda t: edit_json(t, PLAIN, lambda d: d["records"].pop("egg_albumin")),
     "egg_albumin has a technical record but no plain record"),
    ("technical comparison with an unknown ingredient",
     lambda t: edit_json(t, BASE, lambda d: set_path(
         d, ["records", "acid_casein", "comparisons", 1, "relatedIds"], ["rennet_casein", "lactic_casein_x"])),
     "'lactic_casein_x', which is not a catalog id"),
    ("plain comparison with an unknown ingredient",
     lambda t: edit_json(t, PLAIN, lambda d: set_path(
         d, ["records", "acid_casein", "comparedWith", 0, "otherIngredientId"], "casein_salt")),
     "'casein_salt' is not a catalog id"),
    ("comparison of an ingredient with itself",
     lambda t: edit_json(t, BASE, lambda d: set_path(
         d, ["records", "egg_albumin", "comparisons", 0, "otherIngredientId"], "egg_albumin")),
     "compares the ingredient with itself"),
    ("unknown knowledge status",
     lambda t: edit_json(t, BASE, lambda d: set_path(d, ["records", "semolina", "knowledgeStatus"], "DRAFT")),
     "knowledgeStatus 'DRAFT'"),
    ("record with an empty section",
     lambda t: edit_json(t, BASE, lambda d: set_path(d, ["records", "egg_albumin", "cookingEffects", "summary"], " ")),
     "cookingEffects.summary is empty"),
    ("mechanism class in lower case",
     lambda t: edit_json(t, BASE, lambda d: set_path(
         d, ["records", "egg_albumin", "mechanisms", 0, "mechanismClass"], "protein_network")),
     "is not upper-case snake case"),
    ("evidence citing a source the record lacks",
     lambda t: edit_json(t, BASE, lambda d: set_path(
         d, ["records", "semolina", "identity", "evidence", "sourceIds"], ["nrc_2011"])),
     "cites 'nrc_2011'"),
    ("source with a url",
     lambda t: edit_json(t, BASE, lambda d: set_path(
         d, ["records", "semolina", "sources", 0, "url"], "http://example.org")),
     "url must be null"),
    ("catalog id without records when complete content is asked for",
     lambda t: (edit_json(t, BASE, lambda d: d["records"].pop("semolina")),
                edit_json(t, PLAIN, lambda d: d["records"].pop("semolina"))),
     "semolina: no technical record", ["--complete"]),
    ("fixture edited by hand",
     lambda t: edit_text(t, "fixtures/ingredient_functional_knowledge.json", "Adds protein.", "Adds protein!"),
     "differs from what tools/gen_functional_knowledge.py writes"),
]


def run(tmp, extra=()):
    return subprocess.run([sys.executable, CHECKER, "--quiet", *extra,
                           "--resources", os.path.join(tmp, "resources", "data"),
                           "--qrc", os.path.join(tmp, "resources", "functional_knowledge.qrc"),
                           "--fixtures", os.path.join(tmp, "fixtures")],
                          capture_output=True, text=True)


def fresh_copy(tmp):
    shutil.copytree(os.path.join(ROOT, "resources", "data"), os.path.join(tmp, "resources", "data"))
    shutil.copy(os.path.join(ROOT, "resources", "functional_knowledge.qrc"), os.path.join(tmp, "resources"))
    shutil.copytree(os.path.join(ROOT, "tests", "data", "functional_knowledge"), os.path.join(tmp, "fixtures"))


# The digests the program's own tests hold for the same inputs
# (tests/analysis/functional/TestFunctionalKnowledgeStores.cpp): script and program must agree.
GOLDEN_SOURCE_DIGESTS = [
    ({"identity": {"shortDefinition": "abc"}}, ["identity.shortDefinition"],
     "c8fbbaf944588a2d3b251ff856c8fb96af78c5b661e05f3e5585e926900df560"),
    ({"identity": {"shortDefinition": "abc"}}, [],
     "4f53cda18c2baa0c0354bb5f9a3ecbe5ed12ab4d8e11ba873c2f11161202b945"),
]


def check_golden_digests():
    sys.path.insert(0, os.path.join(ROOT, "tools"))
    import functional_knowledge_common as fk
    failures = 0
    for record, paths, digest in GOLDEN_SOURCE_DIGESTS:
        got = fk.source_digest(record, paths)
        if got != digest:
            failures += 1
            print(f"FAIL source digest of {paths}: script {got}, program {digest}")
        else:
            print(f"ok   source digest of {paths} agrees with the program")
    return failures


def main():
    failures = check_golden_digests()
    with tempfile.TemporaryDirectory() as tmp:
        fresh_copy(tmp)
        clean = run(tmp)
        if clean.returncode != 0:
            print("FAIL untouched copy:", clean.stdout)
            return 1
    for name, fault, expected, *extra in CASES:
        with tempfile.TemporaryDirectory() as tmp:
            fresh_copy(tmp)
            fault(tmp)
            result = run(tmp, extra[0] if extra else ())
            if result.returncode == 0 or expected not in result.stdout:
                failures += 1
                print(f"FAIL {name}: exit {result.returncode}, expected {expected!r} in:\n{result.stdout}")
            else:
                print(f"ok   {name}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
