#!/usr/bin/env python3
"""Check the relationship, family, functional-system and synergy files (python3 stdlib only).

Checks data/ingredient_relationships.json, data/interaction_families.json,
data/functional_systems.json, data/functional_system_rules.json and
data/ingredient_synergies.json against the catalog ids, the category registry and the
vocabulary the program reads, and checks that src/analysis/knowledge/KnowledgeFileTexts.cpp
lists exactly their English texts. Texts must agree with the catalog rows they name: no
ingredient said to dissolve whose row is insoluble, no rigid shell promised from a group with a
weak binder, and the binder-redundancy rule worded as the over-binding its relations describe.
Exit status 1 when any error is found.

Usage: python3 tools/check_knowledge_rules.py [--quiet] [--data DIR] [--texts CPP]
"""

import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import knowledge_common as kc  # noqa: E402
import knowledge_rules_texts as texts  # noqa: E402

ERRORS = []
WARNINGS = []

REL_TYPES = [
    "Complementary", "Synergistic", "Supportive", "Dependent", "Redundant", "Competitive", "Antagonistic",
    "Conditional", "StructuralBalance", "AttractionBalance", "DigestiveSupport", "SolubilitySupport",
    "BindingSupport", "LeakageSupport", "PreservationSupport", "RollingSupport", "BuoyancySupport",
    "NutritionalBalance",
]
POLARITIES = ["Positive", "Negative", "Neutral", "Conditional"]
SHIPPED_STATUSES = ["Active", "Experimental"]
EVIDENCE_SOURCES = [
    "PublishedResearch", "ManufacturerTechnicalData", "SupplierSpecification", "ExpertPractice",
    "UserValidatedExperience", "InternalDeterministicRule",
]
DOMAINS = [
    "Structure", "Binding", "MatrixOpenness", "Leakage", "Solubility", "Attraction", "Nutrition", "Digestibility",
    "LiquidPhase", "Preservation", "Rolling", "Buoyancy",
]
MAGNITUDES = ["Minor", "Moderate", "Strong", "Unknown"]
CONDITION_TYPES = ["present", "absent", "bait_type", "min_g", "max_g", "min_pct", "max_pct"]
AMOUNT_CONDITIONS = ["min_g", "max_g", "min_pct", "max_pct"]
BAIT_TYPES = ["boilie", "popup", "wafter"]
# Wording that the evaluation strips or rewrites: a shown text must not depend on it.
INTERNAL_WORDING = ["qvn internal", "documented qvn", "evidence is internal"]

SYSTEM_PROPERTIES = {
    "Structure": ["structureScore", "bindingScore"],
    "Binding": ["bindingScore"],
    "MatrixOpenness": ["porosityScore"],
    "LeakageRelease": ["leakageScore", "solubilityScore", "porosityScore"],
    "Solubility": ["solubilityScore"],
    "Attraction": ["attractionScore", "solubilityScore"],
    "Nutrition": ["finishedProteinCoverage01", "finishedFatCoverage01"],
    "Digestibility": ["digestibilityScore", "oilScore"],
    "LiquidPhase": ["oilScore", "solubilityScore"],
    "RollingWorkability": [],
    "Preservation": ["shelfLifeEstimate", "preservationMetadataLimited"],
    "Buoyancy": ["airContentScore"],
}
SYSTEM_NAMES = {
    "Structure": "Structure", "Binding": "Binding", "MatrixOpenness": "Matrix openness",
    "LeakageRelease": "Leakage & release", "Solubility": "Solubility", "Attraction": "Attraction",
    "Nutrition": "Nutrition", "Digestibility": "Digestibility", "LiquidPhase": "Liquid phase",
    "RollingWorkability": "Rolling and workability", "Preservation": "Preservation", "Buoyancy": "Buoyancy",
}
CONDITION_SETS = [
    "bind_restricts_leakage", "bind_strongly_restricts_leakage", "attraction_release_limited",
    "matrix_supports_attraction", "liquid_supports_solubility", "structure_supports_buoyancy",
    "structure_restricts_attraction", "oil_limits_digestibility", "preservation_missing_metadata",
    "binder_redundancy", "soluble_attraction_interactions", "nutrition_partial_coverage",
]
# Systems whose state or expression a condition reads: a rule that changes them must run first.
CONDITION_READS = {
    "bind_restricts_leakage": ["Binding", "MatrixOpenness", "LeakageRelease"],
    "bind_strongly_restricts_leakage": ["Binding", "MatrixOpenness", "LeakageRelease"],
    "attraction_release_limited": ["Attraction", "LeakageRelease"],
    "matrix_supports_attraction": ["MatrixOpenness", "Attraction"],
    "liquid_supports_solubility": ["LiquidPhase", "Solubility"],
    "structure_supports_buoyancy": ["Structure", "Buoyancy"],
    "structure_restricts_attraction": ["Structure", "Attraction"],
    "oil_limits_digestibility": ["Digestibility"],
    "preservation_missing_metadata": [],
    "binder_redundancy": [],
    "soluble_attraction_interactions": [],
    "nutrition_partial_coverage": [],
}
STATES = ["Strong", "Adequate", "Developing", "Limited", "Imbalanced", "Conflicted", "NotEvaluable", "NotApplicable"]
STATE_CHANGING = ["Limited", "Imbalanced", "Conflicted"]
EXPRESSIONS = ["WellExpressed", "PartiallyRestricted", "StronglyRestricted", "SupportedByOtherSystems", "Unknown"]
EFFECT_TYPES = ["Supports", "Restricts", "Balances", "CompetesWith", "DependsOn", "Unknown"]


def error(msg):
    ERRORS.append(msg)


def warn(msg):
    WARNINGS.append(msg)


def is_int(v):
    return isinstance(v, int) and not isinstance(v, bool)


def is_number(v):
    return isinstance(v, (int, float)) and not isinstance(v, bool) and math.isfinite(v)


def in_unit(v):
    return is_number(v) and 0.0 <= v <= 1.0


def normalize_synergy_key(text):
    return text.lower().strip().replace(" ", "_").replace("-", "_")


def plain_sentence(where, text):
    if not isinstance(text, str) or not text.strip():
        error(f"{where}: text missing")
        return
    if text != text.strip() or "  " in text:
        error(f"{where}: stray white space in {text!r}")
    if not text.endswith("."):
        error(f"{where}: a shown sentence ends with a full stop: {text!r}")
    low = text.lower()
    for w in INTERNAL_WORDING:
        if w in low:
            error(f"{where}: internal wording {w!r} is stripped when shown")


def load_json(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError) as e:
        error(f"{os.path.basename(path)}: cannot read: {e}")
        return None


# ----------------------------------------------------------------------------------------------

def check_families(doc, ids):
    fams = {}
    if not isinstance(doc, dict) or not isinstance(doc.get("families"), dict):
        error("interaction_families.json: root object with a \"families\" object expected")
        return fams
    for fid, fam in doc["families"].items():
        where = f"family {fid!r}"
        if fid != fid.strip() or not fid:
            error(f"{where}: id must be written without surrounding spaces")
        members = fam.get("memberIds") if isinstance(fam, dict) else None
        if not isinstance(members, list) or not members:
            error(f"{where}: memberIds must be a non-empty list")
            continue
        if len(set(members)) != len(members):
            error(f"{where}: duplicate members")
        for m in members:
            if not isinstance(m, str) or m != m.strip() or m not in ids:
                error(f"{where}: member {m!r} is not a catalog id")
        fams[fid] = set(members)
    return fams


def check_relationships(doc, ids, fams):
    if not isinstance(doc, dict) or doc.get("schemaVersion") != 1 or not is_int(doc.get("schemaVersion")):
        error("ingredient_relationships.json: \"schemaVersion\" must be the integer 1")
        return []
    rels = doc.get("relationships")
    if not isinstance(rels, list):
        error("ingredient_relationships.json: \"relationships\" must be an array")
        return []
    seen = set()
    all_ids = {r.get("relationshipId") for r in rels if isinstance(r, dict)}
    used_types, used_pol, used_status, used_fams = set(), set(), set(), set()
    for i, r in enumerate(rels):
        if not isinstance(r, dict):
            error(f"relationship #{i}: not an object")
            continue
        rid = r.get("relationshipId")
        where = f"relationship {rid!r}"
        if not isinstance(rid, str) or not rid.strip() or rid != rid.strip():
            error(f"relationship #{i}: relationshipId missing or padded")
            continue
        if rid in seen:
            error(f"{where}: duplicate relationshipId")
        seen.add(rid)
        if r.get("relationshipType") not in REL_TYPES:
            error(f"{where}: unknown relationshipType {r.get('relationshipType')!r}")
        used_types.add(r.get("relationshipType"))
        if r.get("polarity") not in POLARITIES:
            error(f"{where}: unknown polarity {r.get('polarity')!r}")
        used_pol.add(r.get("polarity"))
        if r.get("status") not in SHIPPED_STATUSES:
            error(f"{where}: status must be written exactly as Active or Experimental")
        used_status.add(r.get("status"))
        if "direction" in r and r["direction"] != "Directional":
            error(f"{where}: direction is either omitted or \"Directional\"")
        if r.get("schemaVersion") != 1 or not is_int(r.get("schemaVersion")):
            error(f"{where}: schemaVersion must be 1")
        if not in_unit(r.get("confidence01")):
            error(f"{where}: confidence01 must be a number in 0..1")
        if not isinstance(r.get("provenance"), str) or not r["provenance"].strip():
            error(f"{where}: provenance required")
        for key in ("priority", "specificity"):
            if key in r and not is_int(r[key]):
                error(f"{where}: {key} must be an integer")
        domains = r.get("functionalDomains")
        if not isinstance(domains, list) or not domains:
            error(f"{where}: functionalDomains required")
            domains = []
        for d in domains:
            if d not in DOMAINS:
                error(f"{where}: unknown functional domain {d!r} (would read as Attraction)")
        parts = r.get("participants")
        if not isinstance(parts, list) or len(parts) < 2:
            error(f"{where}: at least two participants required")
            parts = []
        pids = []
        required = []
        for p in parts:
            pid = p.get("ingredientId") if isinstance(p, dict) else None
            if not isinstance(pid, str) or pid != pid.strip() or pid not in ids:
                error(f"{where}: participant {pid!r} is not a catalog id")
                continue
            if pid in pids:
                error(f"{where}: duplicate participant {pid}")
            pids.append(pid)
            if p.get("required", True) is not False:
                required.append(pid)
            for bound in ("minimumAmountG", "maximumAmountG", "minimumPercent", "maximumPercent"):
                if bound in p:
                    error(f"{where}: participant {pid} carries {bound}; bounds go into conditions")
            for m in p.get("matchIngredientIds", []):
                if m not in ids:
                    error(f"{where}: match id {m!r} is not a catalog id")
            fam = p.get("interactionFamilyId")
            if fam is not None:
                used_fams.add(fam)
                if fam not in fams:
                    error(f"{where}: family {fam!r} is not in interaction_families.json")
                elif pid not in fams[fam]:
                    error(f"{where}: participant {pid} is not a member of its family {fam}")
        if not required:
            error(f"{where}: at least one required participant")
        present_ids = set()
        for c in r.get("conditions", []):
            ctype = c.get("conditionType") if isinstance(c, dict) else None
            if ctype not in CONDITION_TYPES:
                error(f"{where}: condition type {ctype!r} is not evaluated (not evaluable)")
                continue
            req = c.get("requiredIngredientIds", [])
            for cid in req + c.get("excludedIngredientIds", []):
                if cid not in ids:
                    error(f"{where}: condition names {cid!r}, not a catalog id")
            if ctype == "present":
                present_ids.update(req)
            if ctype in AMOUNT_CONDITIONS:
                if not req or not is_number(c.get("threshold")):
                    error(f"{where}: {ctype} needs an ingredient and a finite threshold")
                elif req[0] not in pids:
                    error(f"{where}: {ctype} checks {req[0]}, which is not a participant")
                if c.get("threshold") is not None and is_number(c.get("threshold")) and c["threshold"] < 0:
                    error(f"{where}: negative threshold")
            if ctype == "bait_type":
                baits = c.get("baitTypes", [])
                if not baits or any(b not in BAIT_TYPES for b in baits):
                    error(f"{where}: bait_type needs bait types among {BAIT_TYPES}")
        effects = r.get("effects")
        if not isinstance(effects, list) or not effects:
            error(f"{where}: at least one effect (its explanation is what users see)")
            effects = []
        for k, e in enumerate(effects):
            plain_sentence(f"{where} effect {k} explanation", e.get("explanationKey"))
            if e.get("recommendationKey"):
                plain_sentence(f"{where} effect {k} recommendation", e["recommendationKey"])
            if e.get("affectedDomain") not in DOMAINS:
                error(f"{where}: effect domain {e.get('affectedDomain')!r} unknown")
            elif e["affectedDomain"] not in domains:
                error(f"{where}: effect domain {e['affectedDomain']} is not among the functional domains")
            if e.get("qualitativeMagnitude") not in MAGNITUDES:
                error(f"{where}: effect magnitude {e.get('qualitativeMagnitude')!r} unknown")
            if not isinstance(e.get("effectType"), str) or not e["effectType"].strip():
                error(f"{where}: effectType required")
        evidence = r.get("evidence")
        if not isinstance(evidence, list) or not evidence:
            error(f"{where}: evidence required")
            evidence = []
        best = 0.0
        for ev in evidence:
            st = ev.get("sourceType")
            if st not in EVIDENCE_SOURCES:
                error(f"{where}: evidence source {st!r} is not an honest source type")
            if not in_unit(ev.get("confidence01")):
                error(f"{where}: evidence confidence must be in 0..1")
            else:
                best = max(best, ev["confidence01"])
            if st == "PublishedResearch":
                if not ev.get("sourceTitle") or not ev.get("authorOrOrganization"):
                    error(f"{where}: published evidence needs title and authors")
                year = ev.get("publicationYear")
                if not is_int(year) or not 1900 <= year <= 2026:
                    error(f"{where}: published evidence needs its year")
            elif "publicationYear" in ev:
                error(f"{where}: only published evidence carries a publication year")
            if st == "ExpertPractice" and is_number(ev.get("confidence01")) and ev["confidence01"] > 0.5:
                error(f"{where}: practice evidence is held at modest confidence (at most 0.5)")
        if is_number(r.get("confidence01")) and r["confidence01"] > best + 0.1:
            error(f"{where}: confidence {r['confidence01']} exceeds its best evidence {best}")
        for sid in r.get("supersedesRelationshipIds", []):
            if sid not in all_ids:
                error(f"{where}: supersedes unknown id {sid!r}")
        # A half-present pair counts as partially active, and an active negative relationship on
        # binding or leakage puts the binding system into conflict: such entries name one required
        # ingredient and demand each optional partner through a "present" condition.
        if r.get("polarity") == "Negative" and ({"Binding", "Leakage"} & set(domains)):
            if len(required) != 1:
                error(f"{where}: a negative binding/leakage relationship needs exactly one required participant")
            for p in parts:
                if isinstance(p, dict) and p.get("required", True) is False and p.get("ingredientId") not in present_ids:
                    error(f"{where}: optional partner {p.get('ingredientId')} must be demanded by a present condition")
    if not 40 <= len(rels) <= 80:
        error(f"relationships: {len(rels)} entries, expected about 40 to 80")
    for t in REL_TYPES:
        if t not in used_types:
            error(f"relationships: type {t} unused")
    for p in POLARITIES:
        if p not in used_pol:
            error(f"relationships: polarity {p} unused")
    for s in SHIPPED_STATUSES:
        if s not in used_status:
            error(f"relationships: status {s} unused")
    for f in fams:
        if f not in used_fams:
            error(f"family {f} is named by no relationship")
    good = [r for r in rels if isinstance(r, dict)]
    if not any(r.get("status") == "Active" and {"Attraction", "Solubility"} & set(r.get("functionalDomains", []))
               for r in good):
        error("relationships: no Active relationship on Attraction or Solubility")
    if not any(r.get("polarity") == "Negative" and {"Binding", "Leakage"} & set(r.get("functionalDomains", []))
               for r in good):
        error("relationships: no Negative relationship on Binding or Leakage")
    groups = {
        "attraction": lambda r: r.get("relationshipType") in (REL_TYPES[0], REL_TYPES[1], REL_TYPES[9], REL_TYPES[11])
        or {"Attraction", "Solubility"} & set(r.get("functionalDomains", [])),
        "binder": lambda r: r.get("relationshipType") in (REL_TYPES[8], REL_TYPES[12])
        or {"Binding", "Structure"} & set(r.get("functionalDomains", [])),
        "oil": lambda r: r.get("relationshipType") == REL_TYPES[13] or "LiquidPhase" in r.get("functionalDomains", []),
    }
    for name, test in groups.items():
        if not any(test(r) for r in good):
            error(f"relationships: the advisor's {name} group has no entry")
    return rels


def check_systems(doc):
    if not isinstance(doc, dict) or doc.get("schemaVersion") != 1 or not is_int(doc.get("schemaVersion")):
        error("functional_systems.json: \"schemaVersion\" must be the integer 1")
        return set()
    systems = doc.get("systems")
    if not isinstance(systems, list):
        error("functional_systems.json: \"systems\" must be an array")
        return set()
    seen = []
    for s in systems:
        sid = s.get("systemId") if isinstance(s, dict) else None
        where = f"system {sid!r}"
        if sid not in SYSTEM_PROPERTIES:
            error(f"{where}: not one of the twelve system ids")
            continue
        if sid in seen:
            error(f"{where}: defined twice")
        seen.append(sid)
        if s.get("displayNameKey") != SYSTEM_NAMES[sid]:
            error(f"{where}: displayNameKey must be {SYSTEM_NAMES[sid]!r}")
        plain_sentence(f"{where} description", s.get("descriptionKey"))
        if s.get("relevantAnalyticalProperties") != SYSTEM_PROPERTIES[sid]:
            error(f"{where}: relevantAnalyticalProperties must be exactly {SYSTEM_PROPERTIES[sid]}")
        doms = s.get("relevantRelationshipDomains", [])
        if not doms or any(d not in DOMAINS for d in doms):
            error(f"{where}: relevantRelationshipDomains must be domain ids")
        for key in ("supportingSystems", "potentiallyRestrictingSystems"):
            refs = s.get(key, [])
            if len(set(refs)) != len(refs):
                error(f"{where}: {key} repeats a system")
            for ref in refs:
                if ref == sid:
                    error(f"{where}: {key} names the system itself")
                elif ref not in SYSTEM_PROPERTIES:
                    error(f"{where}: {key} names unknown system {ref!r}")
        for b in s.get("applicableBaitTypes", []):
            if b not in BAIT_TYPES:
                error(f"{where}: bait type {b!r} unknown")
        if s.get("status") not in SHIPPED_STATUSES or s.get("schemaVersion") != 1:
            error(f"{where}: status Active or Experimental and schemaVersion 1 expected")
    for sid in SYSTEM_PROPERTIES:
        if sid not in seen:
            error(f"functional systems: {sid} missing")
    return set(seen)


def rule_order_key(r):
    # specificity descending, priority descending, ruleId ascending (as the analyzer sorts them)
    return (-r.get("specificity", 0), -r.get("priority", 0), r.get("ruleId", ""))


def check_rules(doc, systems):
    if not isinstance(doc, dict) or doc.get("schemaVersion") != 1 or not is_int(doc.get("schemaVersion")):
        error("functional_system_rules.json: \"schemaVersion\" must be the integer 1")
        return
    rules = doc.get("rules")
    if not isinstance(rules, list):
        error("functional_system_rules.json: \"rules\" must be an array")
        return
    seen = set()
    used = set()
    for r in rules:
        rid = r.get("ruleId") if isinstance(r, dict) else None
        where = f"rule {rid!r}"
        if not isinstance(rid, str) or not rid.strip() or rid != rid.strip():
            error("rules: ruleId missing or padded")
            continue
        if rid in seen:
            error(f"{where}: duplicate ruleId")
        seen.add(rid)
        sid = r.get("systemId")
        if sid not in systems:
            error(f"{where}: system {sid!r} is not a loaded system")
        cs = r.get("conditionSet")
        if cs not in CONDITION_SETS:
            error(f"{where}: condition {cs!r} never fires")
        used.add(cs)
        if "resultingState" in r and r["resultingState"] not in STATE_CHANGING:
            error(f"{where}: resultingState {r['resultingState']!r} changes nothing; omit it")
        if r.get("expressionEffect", "Unknown") not in EXPRESSIONS:
            error(f"{where}: expression {r.get('expressionEffect')!r} unknown")
        for key in ("priority", "specificity"):
            if key in r and not is_int(r[key]):
                error(f"{where}: {key} must be an integer")
        targets = r.get("crossTargetSystemIds", [])
        etype = r.get("crossEffectType", "Unknown")
        if etype not in EFFECT_TYPES:
            error(f"{where}: cross effect {etype!r} unknown")
        if targets and etype == "Unknown":
            error(f"{where}: cross targets need an effect type")
        if targets and r.get("magnitude") not in MAGNITUDES[:3]:
            error(f"{where}: cross targets need a magnitude")
        for t in targets:
            if t not in systems:
                error(f"{where}: cross target {t!r} is not a loaded system")
            if t == sid:
                error(f"{where}: a rule does not target its own system")
        if not r.get("explanationKey") and not r.get("limitationKey"):
            error(f"{where}: explanation or limitation text required")
        if r.get("explanationKey"):
            plain_sentence(f"{where} explanation", r["explanationKey"])
        if r.get("limitationKey"):
            plain_sentence(f"{where} limitation", r["limitationKey"])
        if r.get("status") not in SHIPPED_STATUSES or r.get("schemaVersion") != 1:
            error(f"{where}: status Active or Experimental and schemaVersion 1 expected")
        if cs == "binder_redundancy" and sid != "Binding":
            error(f"{where}: binder redundancy belongs to the Binding system")
        if cs == "preservation_missing_metadata":
            # Holds for every recipe today: a data limitation, never a verdict on the recipe.
            if "resultingState" in r or not r.get("limitationKey"):
                error(f"{where}: word the missing preservation metadata as a data limitation only")
    for cs in CONDITION_SETS:
        if cs not in used:
            error(f"rules: condition {cs} is used by no rule")
    # Leakage restrictions are made before the attraction rule reads the leakage expression, and binder
    # redundancy (which takes Binding out of Strong) runs after the rules that test Binding Strong.
    ordered = sorted([r for r in rules if isinstance(r, dict)], key=rule_order_key)
    pos = {r.get("ruleId"): i for i, r in enumerate(ordered)}
    leak_setters = [r for r in ordered if r.get("expressionEffect", "Unknown") != "Unknown"
                    and "LeakageRelease" in (r.get("crossTargetSystemIds") or [r.get("systemId")])]
    bind_testers = [r for r in ordered if r.get("conditionSet") in ("bind_restricts_leakage",
                                                                     "bind_strongly_restricts_leakage")]
    for r in ordered:
        if r.get("conditionSet") == "attraction_release_limited":
            for setter in leak_setters:
                if pos[setter["ruleId"]] > pos[r["ruleId"]]:
                    error(f"rules: {setter['ruleId']} restricts leakage after {r['ruleId']} has read it")
        if r.get("conditionSet") == "binder_redundancy":
            for tester in bind_testers:
                if pos[tester["ruleId"]] > pos[r["ruleId"]]:
                    error(f"rules: {r['ruleId']} sets Binding Conflicted before {tester['ruleId']} tests it")


def expand(participant, groups, catalog_primary, ids):
    """Catalog ids a synergy participant matches."""
    if participant in groups:
        g = groups[participant]
        members = {normalize_synergy_key(m) for m in g.get("matchIngredientIds", [])}
        prim = g.get("matchPrimaryCategoryId", "").strip().upper()
        if prim:
            members |= {i for i in ids if catalog_primary.get(i) == prim}
        return members
    return {participant}


def check_synergies(doc, ids, primaries, catalog_primary):
    if not isinstance(doc, dict) or doc.get("schemaVersion") != 1 or not is_int(doc.get("schemaVersion")):
        error("ingredient_synergies.json: \"schemaVersion\" must be the integer 1")
        return
    groups_raw = doc.get("groups")
    records = doc.get("records")
    if not isinstance(groups_raw, dict) or not isinstance(records, list):
        error("ingredient_synergies.json: \"groups\" object and \"records\" array expected")
        return
    groups = {}
    for gid, g in groups_raw.items():
        where = f"group {gid!r}"
        if not gid.startswith("group.") or normalize_synergy_key(gid) != gid:
            error(f"{where}: named \"group.<name>\" in normalised form")
        if not isinstance(g, dict):
            error(f"{where}: not an object")
            continue
        prim = g.get("matchPrimaryCategoryId", "")
        members = g.get("matchIngredientIds", [])
        if not prim and not members:
            error(f"{where}: matches nothing")
        if prim and prim not in primaries:
            error(f"{where}: {prim!r} is not a registry primary id")
        for m in members:
            if m not in ids:
                error(f"{where}: member {m!r} is not a catalog id")
        groups[gid] = g
    aliases = doc.get("aliases", {})
    for alias, a in aliases.items():
        if a.get("status") not in ("group", "disabled", "ambiguous"):
            error(f"alias {alias!r}: status must be group, disabled or ambiguous")
        if a.get("status") == "group" and normalize_synergy_key(a.get("target", "")) not in groups:
            error(f"alias {alias!r}: target is not a group")
        if alias in ids:
            error(f"alias {alias!r}: a catalog id must not be renamed by an alias")
    seen_ids, claims, covered = set(), {}, {}
    counts = {"positive": 0, "conflict": 0}
    for rec in records:
        rid = rec.get("recordId") if isinstance(rec, dict) else None
        where = f"synergy {rid!r}"
        if not isinstance(rid, str) or not rid.strip() or rid != rid.strip():
            error("synergy record: recordId missing or padded")
            continue
        if rid in seen_ids:
            error(f"{where}: duplicate recordId")
        seen_ids.add(rid)
        kind = rec.get("type")
        if kind not in counts:
            error(f"{where}: type must be \"positive\" or \"conflict\"")
            continue
        counts[kind] += 1
        plain_sentence(f"{where} explanation", rec.get("explanationKey"))
        if rec.get("enabled") is not True:
            error(f"{where}: shipped records are enabled")
        parts = rec.get("participants", [])
        norm = [normalize_synergy_key(p) for p in parts if isinstance(p, str)]
        if len(norm) != 2 or norm[0] == norm[1] or norm != parts:
            error(f"{where}: two different participants, written normalised")
            continue
        for p in norm:
            if p.startswith("group."):
                if p not in groups:
                    error(f"{where}: {p} names no group")
            elif p not in ids:
                error(f"{where}: {p} is neither a catalog id nor a group")
        a, b = sorted(norm)
        claim = (kind, a + "|" + b)
        if claim in claims:
            error(f"{where}: same type and pair as {claims[claim]}")
        claims[claim] = rid
        sa = expand(a, groups, catalog_primary, ids)
        sb = expand(b, groups, catalog_primary, ids)
        for x in sa:
            for y in sb:
                if x == y:
                    continue
                key = (kind,) + tuple(sorted((x, y)))
                if key in covered and covered[key] != rid:
                    error(f"{where}: {x} with {y} is already covered by {covered[key]}")
                covered[key] = rid
    total = counts["positive"] + counts["conflict"]
    if not 60 <= total <= 150:
        error(f"synergies: {total} records, expected about 60 to 150")
    if counts["conflict"] < 5:
        error("synergies: too few conflict records")
    if ("positive", "egg_albumin|semolina") not in claims:
        error("synergies: the semolina and egg_albumin record is missing")


# Claims in the texts that the catalog rows must bear out.
DISSOLVES = r"\bdissolv"
MAX_INSOLUBLE = 0.2          # catalog solubility at or below which a row does not dissolve
RIGID_SHELL = re.compile(r"\brigid\b|\bhard shell\b|\bsets? (?:very )?firm\b", re.IGNORECASE)
MIN_SETTING_BINDING = 0.6    # catalog binding of a row that can carry a "rigid shell" promise


def texts_of(node):
    """Every explanation, recommendation and evidence sentence under a record."""
    if isinstance(node, str):
        return [node]
    if isinstance(node, list):
        return [t for item in node for t in texts_of(item)]
    if isinstance(node, dict):
        return [t for key, value in node.items() if key not in ("relationshipId", "recordId", "ingredientId",
                                                                 "participants", "requiredIngredientIds")
                for t in texts_of(value)]
    return []


def check_claim(where, text, members, csv_rows):
    """members: catalog ids per participant (a list of sets)."""
    for ids in members:
        for rid in sorted(ids):
            row = csv_rows.get(rid)
            if not row or row.get("solubility") is None or row["solubility"] > MAX_INSOLUBLE:
                continue
            word = re.escape(row["name"].split()[0])
            if re.search(rf"\b{word}\b[^.;]*{DISSOLVES}", text, re.IGNORECASE):
                error(f"{where}: says {row['name']} dissolves; the catalog row {rid} has solubility "
                      f"{row['solubility']:g}")
    if RIGID_SHELL.search(text):
        for ids in members:
            bindings = {rid: csv_rows[rid]["binding"] for rid in ids
                        if rid in csv_rows and csv_rows[rid].get("binding") is not None}
            if len(bindings) < 2 or sum(bindings.values()) / len(bindings) < MIN_SETTING_BINDING:
                continue
            for rid, value in sorted(bindings.items()):
                if value < MIN_SETTING_BINDING:
                    error(f"{where}: promises a rigid shell from a group with {rid} (binding {value:g})")


def check_claims(docs, ids, csv_rows, catalog_primary):
    for r in docs["ingredient_relationships.json"].get("relationships", []):
        members = [{p.get("ingredientId")} for p in r.get("participants", []) if isinstance(p, dict)]
        for text in texts_of(r):
            check_claim(f"relationship {r.get('relationshipId')!r}", text, members, csv_rows)
    syn = docs["ingredient_synergies.json"]
    groups = syn.get("groups", {})
    for rec in syn.get("records", []):
        members = [expand(p, groups, catalog_primary, ids) for p in rec.get("participants", [])]
        check_claim(f"synergy {rec.get('recordId')!r}", rec.get("explanationKey", ""), members, csv_rows)
    # binder redundancy fires on every negative binding or leakage relation: where some of them are
    # redundant (over-binding), its text must say so and not call them antagonists
    redundant = [r.get("relationshipId") for r in docs["ingredient_relationships.json"].get("relationships", [])
                 if r.get("relationshipType") == "Redundant" and r.get("polarity") == "Negative"
                 and {"Binding", "Leakage"} & set(r.get("functionalDomains", []))]
    for rule in docs["functional_system_rules.json"].get("rules", []):
        if rule.get("conditionSet") != "binder_redundancy" or not redundant:
            continue
        text = rule.get("explanationKey", "")
        if "over-bind" not in text.lower() or re.search(r"\bagainst each other\b", text, re.IGNORECASE):
            error(f"rule {rule.get('ruleId')!r}: fires on the redundant relation {redundant[0]}; word it as "
                  f"over-binding, not as binders working against each other")


def main():
    argv = sys.argv[1:]
    data_dir = kc.DATA_DIR
    cpp = texts.CPP_FILE
    if "--data" in argv:
        data_dir = argv[argv.index("--data") + 1]
    if "--texts" in argv:
        cpp = argv[argv.index("--texts") + 1]
    ids = set(kc.load_ids())
    csv_rows = kc.load_catalog_csv() or {}
    catalog_primary = {rid: kc.CATEGORY_TO_PRIMARY.get(row["category"], "") for rid, row in csv_rows.items()}
    registry = load_json(kc.REGISTRY_FILE) or {}
    primaries = {p.get("id") for p in registry.get("primaryCategories", [])}

    docs = {name: load_json(os.path.join(data_dir, name)) for name in (
        "interaction_families.json", "ingredient_relationships.json", "functional_systems.json",
        "functional_system_rules.json", "ingredient_synergies.json")}
    if any(d is None for d in docs.values()):
        pass
    else:
        fams = check_families(docs["interaction_families.json"], ids)
        rels = check_relationships(docs["ingredient_relationships.json"], ids, fams)
        systems = check_systems(docs["functional_systems.json"])
        check_rules(docs["functional_system_rules.json"], systems)
        check_synergies(docs["ingredient_synergies.json"], ids, primaries, catalog_primary)
        check_claims(docs, ids, csv_rows, catalog_primary)
        try:
            with open(cpp, encoding="utf-8") as f:
                current = f.read()
        except OSError:
            current = None
        if current != texts.render_cpp(texts.collect_texts(docs)):
            error(f"{os.path.relpath(cpp, kc.ROOT)} does not list the files' texts; run tools/gen_knowledge_rules.py")
        del rels
    quiet = "--quiet" in argv
    for w in WARNINGS:
        if not quiet:
            print("warning:", w)
    for e in ERRORS:
        print("error:", e)
    print(f"knowledge rules: {len(ERRORS)} errors, {len(WARNINGS)} warnings")
    return 1 if ERRORS else 0


if __name__ == "__main__":
    sys.exit(main())
