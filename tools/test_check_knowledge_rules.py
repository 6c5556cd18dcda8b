#!/usr/bin/env python3
"""Shows that check_knowledge_rules.py catches faults in the knowledge-rule files.

Each case copies the five files and the translation source to a temporary folder, puts one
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
CHECKER = os.path.join(ROOT, "tools", "check_knowledge_rules.py")
CPP = os.path.join(ROOT, "src", "analysis", "knowledge", "KnowledgeFileTexts.cpp")
FILES = ["ingredient_relationships.json", "interaction_families.json", "functional_systems.json",
         "functional_system_rules.json", "ingredient_synergies.json"]


def edit(tmp, name, change):
    path = os.path.join(tmp, name)
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    change(doc)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=2, ensure_ascii=False)


def rel(doc, rid):
    return next(r for r in doc["relationships"] if r["relationshipId"] == rid)


def rule(doc, rid):
    return next(r for r in doc["rules"] if r["ruleId"] == rid)


def system(doc, sid):
    return next(s for s in doc["systems"] if s["systemId"] == sid)


CASES = [
    ("participant outside the catalog", "ingredient_relationships.json",
     lambda d: rel(d, "binding.gluten_starch_network")["participants"][0].update(ingredientId="gluten_flour"),
     "is not a catalog id"),
    ("negative binding pair with two required participants", "ingredient_relationships.json",
     lambda d: rel(d, "binding.gluten_egg_white_redundant")["participants"][1].pop("required"),
     "exactly one required participant"),
    ("status written in lower case", "ingredient_relationships.json",
     lambda d: rel(d, "attraction.betaine_free_amino_acids").update(status="active"),
     "written exactly"),
    ("published evidence without a year", "ingredient_relationships.json",
     lambda d: rel(d, "preservation.sorbate_needs_acid")["evidence"][0].pop("publicationYear"),
     "needs its year"),
    ("bound on a participant", "ingredient_relationships.json",
     lambda d: rel(d, "binding.gluten_starch_network")["participants"][0].update(maximumPercent=8.0),
     "bounds go into conditions"),
    ("wrong evidence list of a system", "functional_systems.json",
     lambda d: system(d, "Attraction").update(relevantAnalyticalProperties=["attractionScore"]),
     "relevantAnalyticalProperties must be exactly"),
    ("system supporting itself", "functional_systems.json",
     lambda d: system(d, "Binding")["supportingSystems"].append("Binding"),
     "names the system itself"),
    ("rule restricting its own system", "functional_system_rules.json",
     lambda d: rule(d, "fs.binding.restricts_leakage").update(crossTargetSystemIds=["Binding"]),
     "does not target its own system"),
    ("condition used by no rule", "functional_system_rules.json",
     lambda d: d["rules"].remove(rule(d, "fs.nutrition.partial_coverage")),
     "is used by no rule"),
    ("preservation rule judging the recipe", "functional_system_rules.json",
     lambda d: rule(d, "fs.preservation.metadata_missing").update(resultingState="Limited"),
     "data limitation"),
    ("binder redundancy before the leakage rules", "functional_system_rules.json",
     lambda d: rule(d, "fs.binding.redundant_binders").update(specificity=40),
     "sets Binding Conflicted before"),
    ("synergy pair covered twice", "ingredient_synergies.json",
     lambda d: d["records"].append({"recordId": "syn.extra", "type": "positive",
                                    "participants": ["betaine", "lt94_fishmeal"],
                                    "explanationKey": "Betaine suits fishmeal.", "enabled": True}),
     "already covered by"),
    ("synergy participant naming no group", "ingredient_synergies.json",
     lambda d: d["records"][0].update(participants=["group.marine", "semolina"]),
     "names no group"),
    ("PVA said to dissolve against its catalog row", "ingredient_synergies.json",
     lambda d: d["records"].append({"recordId": "syn.conflict.pva_liquid_food", "type": "conflict",
                                    "participants": ["pva_fibers", "group.liquid_food"],
                                    "explanationKey": "PVA dissolves in water-based liquids; only oils are safe "
                                                      "with PVA.", "enabled": True}),
     "says PVA Fibres dissolves; the catalog row pva_fibers has solubility 0.05"),
    ("a rigid shell promised from egg yolk", "ingredient_synergies.json",
     lambda d: next(r for r in d["records"] if r["recordId"] == "syn.buoyancy_egg_binders").update(
         explanationKey="Egg holds cork or microspheres in a rigid shell so pop-ups keep their lift."),
     "promises a rigid shell from a group with egg_yolk_powder"),
    ("over-binding worded as antagonism", "functional_system_rules.json",
     lambda d: rule(d, "fs.binding.redundant_binders").update(
         explanationKey="Binders documented as working against each other are combined, so the binding system "
                        "is in conflict."),
     "word it as over-binding"),
    ("explanation changed without new texts", "ingredient_synergies.json",
     lambda d: d["records"][0].update(explanationKey="A changed sentence."),
     "does not list the files' texts"),
]


def run(tmp):
    return subprocess.run([sys.executable, CHECKER, "--quiet", "--data", tmp,
                           "--texts", os.path.join(tmp, "texts.cpp")],
                          capture_output=True, text=True)


def fresh_copy():
    tmp = tempfile.mkdtemp(prefix="qvn_rules_")
    for name in FILES:
        shutil.copy(os.path.join(ROOT, "data", name), os.path.join(tmp, name))
    shutil.copy(CPP, os.path.join(tmp, "texts.cpp"))
    return tmp


def main():
    failures = 0
    tmp = fresh_copy()
    result = run(tmp)
    shutil.rmtree(tmp)
    if result.returncode != 0:
        print("untouched copy fails:\n" + result.stdout)
        return 1
    for name, file_name, change, expected in CASES:
        tmp = fresh_copy()
        try:
            edit(tmp, file_name, change)
            result = run(tmp)
        finally:
            shutil.rmtree(tmp)
        if result.returncode == 0 or expected not in result.stdout:
            failures += 1
            print(f"FAIL {name}: expected a failure naming {expected!r}\n{result.stdout}")
        else:
            print(f"ok   {name}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
