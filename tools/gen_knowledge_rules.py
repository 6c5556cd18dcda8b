#!/usr/bin/env python3
"""Write the relationship, family, functional-system and synergy files from
tools/knowledge_rules_source.py, and the translation source that lists their English texts.

Writes data/ingredient_relationships.json, data/interaction_families.json,
data/functional_systems.json, data/functional_system_rules.json,
data/ingredient_synergies.json and src/analysis/knowledge/KnowledgeFileTexts.cpp.

Usage: python3 tools/gen_knowledge_rules.py   (then run tools/check_knowledge_rules.py)
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import knowledge_common as kc  # noqa: E402
import knowledge_rules_source as src  # noqa: E402
import knowledge_rules_texts as texts  # noqa: E402

RULE_KEY_ORDER = [
    "ruleId", "systemId", "conditionSet", "resultingState", "expressionEffect", "priority", "specificity",
    "evidenceRequirement", "explanationKey", "limitationKey", "crossTargetSystemIds", "crossEffectType",
    "magnitude", "status", "schemaVersion",
]
SYSTEM_KEY_ORDER = [
    "systemId", "displayNameKey", "descriptionKey", "evidenceDomains", "relevantAnalyticalProperties",
    "relevantIngredientFunctions", "relevantRelationshipDomains", "supportingSystems",
    "potentiallyRestrictingSystems", "applicableBaitTypes", "status", "schemaVersion",
]


def relationships_doc():
    rels = sorted(src.RELATIONSHIPS, key=lambda r: r["relationshipId"])
    return {"schemaVersion": 1, "relationships": rels}


def families_doc():
    # Only the families that participants name; the other sets serve as synergy groups.
    named = {p["interactionFamilyId"] for r in src.RELATIONSHIPS for p in r["participants"]
             if "interactionFamilyId" in p}
    return {"families": {fid: {"memberIds": sorted(set(members))}
                         for fid, members in sorted(src.FAMILIES.items()) if fid in named}}


def systems_doc():
    systems = []
    for s in src.SYSTEMS:
        entry = dict(s)
        entry.setdefault("applicableBaitTypes", [])
        entry.setdefault("status", "Active")
        entry.setdefault("schemaVersion", 1)
        systems.append({k: entry[k] for k in SYSTEM_KEY_ORDER if k in entry})
    return {"schemaVersion": 1, "systems": systems}


def rules_doc():
    rules = []
    for r in src.RULES:
        entry = dict(r)
        entry.setdefault("crossTargetSystemIds", [])
        entry.setdefault("status", "Active")
        entry.setdefault("schemaVersion", 1)
        rules.append({k: entry[k] for k in RULE_KEY_ORDER if k in entry})
    return {"schemaVersion": 1, "rules": rules}


def synergies_doc():
    groups = {}
    for gid, primary in sorted(src.PRIMARY_GROUPS.items()):
        groups[gid] = {"matchPrimaryCategoryId": primary}
    for name in src.ID_GROUPS:
        groups["group." + name] = {"matchIngredientIds": sorted(set(src.FAMILIES[name]))}
    records = []
    for rid, kind, a, b, text in sorted(src.SYNERGIES, key=lambda t: t[0]):
        records.append({"recordId": rid, "type": kind, "participants": [a, b], "explanationKey": text,
                        "enabled": True, "advisoryOnly": True})
    return {"schemaVersion": 1, "groups": dict(sorted(groups.items())), "aliases": {}, "records": records}


DOCS = {
    "ingredient_relationships.json": relationships_doc,
    "interaction_families.json": families_doc,
    "functional_systems.json": systems_doc,
    "functional_system_rules.json": rules_doc,
    "ingredient_synergies.json": synergies_doc,
}


def dump(doc):
    return json.dumps(doc, indent=2, ensure_ascii=False) + "\n"


def main():
    for name, build in DOCS.items():
        with open(os.path.join(kc.DATA_DIR, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(dump(build()))
    docs = {name: json.loads(dump(build())) for name, build in DOCS.items()}
    with open(texts.CPP_FILE, "w", encoding="utf-8", newline="\n") as f:
        f.write(texts.render_cpp(texts.collect_texts(docs)))
    print("wrote", ", ".join(DOCS), "and", os.path.relpath(texts.CPP_FILE, kc.ROOT))


if __name__ == "__main__":
    main()
