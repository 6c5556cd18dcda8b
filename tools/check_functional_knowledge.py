#!/usr/bin/env python3
"""Check the functional-knowledge resources, their digests and the test fixtures (stdlib only).

Recomputes every digest of resources/data/ingredient_functional_knowledge*.json and of the
sixteen overlays (technical overlay units: SHA-256 of the English text; plain units and
comparisons: the source digest over their technical source texts; plain overlay units:
SHA-256 of the English plain text), and checks schemas, locales, ingredient ids, source
paths, link tokens and the qrc that compiles the files in. A shipped text whose digest no
longer matches would silently fall back to English (or, for plain texts, vanish), so every
mismatch is an error. Finally the fixtures in tests/data/functional_knowledge/ must be
exactly what gen_functional_knowledge.py writes. Exit status 1 when any error is found.

Every English text is checked for link tokens and for snake_case words that are not catalog ids
(the views would show them raw); every record for the members it must carry, every plain record
for its six units (whyUseIt and watchOut as bullet lines, 1 to 4 sourcePaths each) and at least
one comparison; every comparison target must be a catalog id. Texts must agree with the catalog
row: a quoted dose range is the row's usage range, "dissolves readily" needs a soluble row, a
binder that "does not set in the boil" carries no strong binding and a ground meal, flour or
powder is not soaked; a cited work is spelt one way
in every record. With --complete every catalog id but the deferred ones must have both records.

Usage: python3 tools/check_functional_knowledge.py [--quiet] [--complete] [--resources DIR] [--qrc PATH]
       [--fixtures DIR]
"""

import json
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import functional_knowledge_common as fk  # noqa: E402
import gen_functional_knowledge as gen  # noqa: E402
import knowledge_common as kc  # noqa: E402

ERRORS = []
STATUSES = ["CURATED_KNOWLEDGE", "LIMITED_KNOWLEDGE", "PRODUCT_SPECIFIC_LIMITATION"]
COMPARED_KEY = re.compile(r"comparedWith\[([0-9]+)\]\.text")
# The views render every word of this shape as an ingredient's display name, so any such word
# that is not a catalog id would show as raw text.
SNAKE_WORD = re.compile(r"\b[a-z][a-z0-9]*(?:_[a-z0-9]+)+\b")
UPPER_SNAKE = re.compile(r"[A-Z][A-Z0-9]*(?:_[A-Z0-9]+)*")
SECTIONS = ["practicalUses", "doughEffects", "cookingEffects", "finishedBaitEffects"]
SUPPORTS = ["identity", "mechanisms", "comparisons", "limitations"] + SECTIONS
BULLET_UNITS = ["whyUseIt", "watchOut"]
MAX_SOURCE_PATHS = 4


def error(message):
    ERRORS.append(message)


def arg(argv, name, default):
    if name in argv:
        i = argv.index(name)
        if i + 1 < len(argv):
            return argv[i + 1]
    return default


def load(folder, rel):
    path = os.path.join(folder, rel)
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except OSError:
        error(f"{rel}: missing")
    except json.JSONDecodeError as e:
        error(f"{rel}: not JSON ({e})")
    return None


def check_tokens(where, text, ids):
    for problem in fk.link_token_problems(text):
        error(f"{where}: link token problem {problem}")
    for m in fk.TOKEN.finditer(text):
        if m.group(1) == "ingredient" and m.group(2) not in ids:
            error(f"{where}: link token names {m.group(2)!r}, which is not a catalog id")


def check_words(where, text, ids):
    """Link tokens, and no snake_case word other than a catalog id (English texts only)."""
    check_tokens(where, text, ids)
    for word in sorted({m.group(0) for m in SNAKE_WORD.finditer(text)}):
        if word not in ids:
            error(f"{where}: stray snake_case word {word!r} (name ingredients by catalog id, else write plain words)")


def check_record_shape(where, record, ids):
    """The members every authored record carries, read or not, so the views and the editors find them."""
    functions = record.get("primaryFunctions")
    if not isinstance(functions, list) or not functions or not all(isinstance(f, str) and f.strip() for f in functions):
        error(f"{where}: primaryFunctions must be a non-empty list of sentences")
    mechanisms = record.get("mechanisms")
    if not isinstance(mechanisms, list) or not mechanisms:
        error(f"{where}: no mechanisms")
        mechanisms = []
    seen = set()
    for i, m in enumerate(mechanisms):
        if not isinstance(m, dict) or not str(m.get("summary", "")).strip():
            error(f"{where} mechanisms[{i}]: no summary")
            continue
        if not UPPER_SNAKE.fullmatch(str(m.get("mechanismClass", ""))):
            error(f"{where} mechanisms[{i}]: mechanismClass {m.get('mechanismClass')!r} is not upper-case snake case")
        if not m.get("id") or m.get("id") in seen:
            error(f"{where} mechanisms[{i}]: missing or repeated id")
        seen.add(m.get("id"))
    for section in SECTIONS:
        if not fk.text_at_path(record, section + ".summary").strip():
            error(f"{where}: {section}.summary is empty")
    lim = record.get("limitations")
    if not (isinstance(lim, dict) and str(lim.get("summary", "")).strip()) and \
            not (isinstance(lim, list) and lim and all(isinstance(t, str) and t.strip() for t in lim)):
        error(f"{where}: limitations must be a list of sentences or an object with a summary")
    for i, c in enumerate(record.get("comparisons", [])):
        if not isinstance(c, dict):
            error(f"{where} comparisons[{i}]: not an object")
            continue
        if "relatedIds" in c or "groupId" in c:
            if not c.get("groupId") or not isinstance(c.get("relatedIds"), list) or not c["relatedIds"]:
                error(f"{where} comparisons[{i}]: a group needs a groupId and relatedIds")
        elif c.get("relationship") != "DISTINGUISH":
            error(f"{where} comparisons[{i}]: a pairwise comparison has relationship \"DISTINGUISH\"")
        targets = [c.get("otherIngredientId")] + list(c.get("relatedIds") or [])
        if record.get("id") in targets:
            error(f"{where} comparisons[{i}]: compares the ingredient with itself")
    sources = record.get("sources")
    if not isinstance(sources, list) or not sources:
        error(f"{where}: no sources")
        sources = []
    source_ids = set()
    for i, src in enumerate(sources):
        if not isinstance(src, dict) or not src.get("id") or not src.get("title") or not src.get("type"):
            error(f"{where} sources[{i}]: needs id, type and title")
            continue
        source_ids.add(src["id"])
        if src.get("url") is not None:
            error(f"{where} sources[{i}]: url must be null")
        for s in src.get("supports", []):
            if s not in SUPPORTS:
                error(f"{where} sources[{i}]: supports unknown section {s!r}")
    for name, obj in [("identity", record.get("identity"))] + [(s, record.get(s)) for s in SECTIONS] + \
            [(f"mechanisms[{i}]", m) for i, m in enumerate(mechanisms)]:
        ev = obj.get("evidence") if isinstance(obj, dict) else None
        for sid in (ev or {}).get("sourceIds", []):
            if sid not in source_ids:
                error(f"{where} {name}: evidence cites {sid!r}, which is not among the record's sources")


def english_texts(record):
    """(path, text) of every text a technical record shows."""
    out = [("identity.shortDefinition", fk.text_at_path(record, "identity.shortDefinition"))]
    out += [(f"primaryFunctions[{i}]", t) for i, t in enumerate(record.get("primaryFunctions", []))]
    out += [(f"mechanisms[{i}].summary", m.get("summary", "")) for i, m in enumerate(record.get("mechanisms", []))]
    for section in ("practicalUses", "doughEffects", "cookingEffects", "finishedBaitEffects"):
        out.append((section + ".summary", fk.text_at_path(record, section + ".summary")))
    lim = record.get("limitations")
    if isinstance(lim, dict):
        out.append(("limitations.summary", lim.get("summary", "")))
    elif isinstance(lim, list):
        out += [(f"limitations[{i}]", t) for i, t in enumerate(lim)]
    for i, c in enumerate(record.get("comparisons", [])):
        out += [(f"comparisons[{i}].summary", c.get("summary") or ""), (f"comparisons[{i}].note", c.get("note") or "")]
    return out


def check_technical(doc, ids):
    if doc is None:
        return {}
    if doc.get("schemaVersion") != 1 or doc.get("schemaId") != "qvn_ifk_v1" or not isinstance(doc.get("records"), dict):
        error(f"{fk.BASE_FILE}: schemaVersion 1, schemaId \"qvn_ifk_v1\" and a records object are required")
        return {}
    records = doc["records"]
    for rid, record in records.items():
        where = f"{fk.BASE_FILE} {rid}"
        if not isinstance(record, dict):
            error(f"{where}: not an object")
            continue
        if rid not in ids:
            error(f"{where}: not a catalog id")
        if rid in fk.DEFERRED_IDS:
            error(f"{where}: a deferred ingredient must have no record")
        if record.get("id") != rid:
            error(f"{where}: \"id\" differs from the key")
        if record.get("knowledgeStatus") not in STATUSES:
            error(f"{where}: knowledgeStatus {record.get('knowledgeStatus')!r} is not one of {STATUSES}")
        if not fk.text_at_path(record, "identity.shortDefinition").strip():
            error(f"{where}: no identity.shortDefinition")
        for path, text in english_texts(record):
            if isinstance(text, str):
                check_words(f"{where} {path}", text, ids)
        check_record_shape(where, record, ids)
        for c in record.get("comparisons", []):
            for other in [c.get("otherIngredientId")] + list(c.get("relatedIds", [])):
                if other is not None and other not in ids:
                    error(f"{where}: comparison names {other!r}, which is not a catalog id")
    return records


def check_plain_entry(where, entry, technical_record, ids):
    paths = entry.get("sourcePaths")
    if not isinstance(entry.get("text"), str) or not entry["text"].strip():
        error(f"{where}: empty text")
    else:
        check_words(where, entry["text"], ids)
    if not isinstance(paths, list) or not paths:
        error(f"{where}: no sourcePaths")
        return
    if len(paths) > MAX_SOURCE_PATHS:
        error(f"{where}: {len(paths)} sourcePaths, at most {MAX_SOURCE_PATHS}")
    for p in paths:
        if not fk.text_at_path(technical_record, p).strip():
            error(f"{where}: source path {p!r} addresses no technical text")
    if entry.get("sourceSha256") != fk.source_digest(technical_record, paths):
        error(f"{where}: source digest does not match its technical texts (stale; rewrite the text, then run "
              "tools/gen_functional_knowledge.py)")


def check_plain(doc, technical, ids):
    if doc is None:
        return {}
    if doc.get("schemaVersion") != 1 or doc.get("schemaId") != "qvn_ifk_plain_v1" or not isinstance(doc.get("records"), dict):
        error(f"{fk.PLAIN_FILE}: schemaVersion 1, schemaId \"qvn_ifk_plain_v1\" and a records object are required")
        return {}
    records = doc["records"]
    for rid, record in records.items():
        where = f"{fk.PLAIN_FILE} {rid}"
        if rid not in technical:
            error(f"{where}: no technical record to be written from")
        tech = technical.get(rid, {})
        units = record.get("units", {})
        for key in fk.PLAIN_UNIT_KEYS:
            if key not in units:
                error(f"{where}: unit {key} missing")
        for key, unit in units.items():
            if key not in fk.PLAIN_UNIT_KEYS:
                error(f"{where}: unknown unit {key}")
            check_plain_entry(f"{where} {key}", unit, tech, ids)
            text = unit.get("text") if isinstance(unit.get("text"), str) else ""
            if key in BULLET_UNITS and text.strip() and not all(line.startswith("• ") for line in text.split("\n")):
                error(f"{where} {key}: every line must be a bullet beginning with \"• \"")
        compared = record.get("comparedWith", [])
        if not compared:
            error(f"{where}: no comparedWith entry")
        for i, c in enumerate(compared):
            other = c.get("otherIngredientId")
            if other is not None and other not in ids:
                error(f"{where} comparedWith[{i}]: {other!r} is not a catalog id")
            if other == rid:
                error(f"{where} comparedWith[{i}]: compares the ingredient with itself")
            check_plain_entry(f"{where} comparedWith[{i}]", c, tech, ids)
    for rid in technical:
        if rid not in records:
            error(f"{fk.PLAIN_FILE}: {rid} has a technical record but no plain record")
    return records


def check_coverage(technical, plain, ids):
    """Every catalog id but the deferred ones has both records (the finished content, not a batch)."""
    for rid in sorted(ids - set(fk.DEFERRED_IDS)):
        if rid not in technical:
            error(f"{rid}: no technical record")
        elif rid not in plain:
            error(f"{rid}: no plain record")


def check_overlay_metadata(rel, doc, schema, source_schema, locale):
    if doc is None:
        return False
    wanted = {"schemaVersion": 1, "schema": schema, "sourceSchema": source_schema, "locale": locale}
    for key, value in wanted.items():
        if doc.get(key) != value:
            error(f"{rel}: {key} must be {value!r}, is {doc.get(key)!r}")
            return False
    if not isinstance(doc.get("records"), dict):
        error(f"{rel}: no records object")
        return False
    return True


def check_technical_overlay(rel, doc, locale, technical, ids):
    if not check_overlay_metadata(rel, doc, "qvn_ifk_i18n_v1", "qvn_ifk_v1", locale):
        return
    for rid, record in doc["records"].items():
        for path, unit in record.get("units", {}).items():
            where = f"{rel} {rid} {path}"
            english = gen.english_for_overlay(technical.get(rid, {}), path)
            if not english:
                error(f"{where}: no English text at this path")
                continue
            if not unit.get("text"):
                error(f"{where}: empty translation")
            if unit.get("sourceSha256") != fk.sha256(english):
                error(f"{where}: digest does not match the English text (stale translation)")
            check_tokens(where, unit.get("text", ""), ids)


def check_plain_overlay(rel, doc, locale, plain):
    if not check_overlay_metadata(rel, doc, "qvn_ifk_plain_i18n_v1", "qvn_ifk_plain_v1", locale):
        return
    for rid, record in doc["records"].items():
        source = plain.get(rid, {})
        for key, unit in record.get("units", {}).items():
            where = f"{rel} {rid} {key}"
            m = COMPARED_KEY.fullmatch(key)
            if m:
                compared = source.get("comparedWith", [])
                i = int(m.group(1))
                english = compared[i].get("text", "") if i < len(compared) else None
            else:
                english = source.get("units", {}).get(key, {}).get("text") if key in fk.PLAIN_UNIT_KEYS else None
            if english is None:
                error(f"{where}: translates no English plain text")
                continue
            if not unit.get("text"):
                error(f"{where}: empty translation")
            if unit.get("sourceSha256") != fk.sha256(english):
                error(f"{where}: digest does not match the English plain text (stale translation)")


def check_qrc(qrc, resources):
    expected = [fk.BASE_FILE, fk.PLAIN_FILE] + [fk.overlay_file(l) for l in fk.LOCALES] + \
               [fk.plain_overlay_file(l) for l in fk.LOCALES]
    try:
        tree = ET.parse(qrc)
    except (OSError, ET.ParseError) as e:
        error(f"{qrc}: cannot be read ({e})")
        return
    listed = {}
    for res in tree.getroot().iter("qresource"):
        for f in res.iter("file"):
            listed[f.get("alias")] = (res.get("prefix"), f)
    qrc_dir = os.path.dirname(qrc)
    for rel in expected:
        if rel not in listed:
            error(f"{os.path.basename(qrc)}: {rel} is not compiled in")
            continue
        prefix, f = listed[rel]
        if prefix != "/data":
            error(f"{os.path.basename(qrc)}: {rel} must be under the prefix /data")
        if f.get("compress-algo") in (None, "none") or f.get("compress") is None:
            error(f"{os.path.basename(qrc)}: {rel} is not compressed")
        if os.path.realpath(os.path.join(qrc_dir, f.text.strip())) != os.path.realpath(os.path.join(resources, rel)):
            error(f"{os.path.basename(qrc)}: {rel} points at {f.text.strip()}")


def check_fixtures(folder):
    expected = gen.fixture_texts()
    for rel, text in expected.items():
        try:
            with open(os.path.join(folder, rel), encoding="utf-8") as f:
                if f.read() != text:
                    error(f"fixture {rel} differs from what tools/gen_functional_knowledge.py writes")
        except OSError:
            error(f"fixture {rel} missing; run tools/gen_functional_knowledge.py")
    for dirpath, _, names in os.walk(folder):
        for name in names:
            rel = os.path.relpath(os.path.join(dirpath, name), folder).replace(os.sep, "/")
            if rel not in expected:
                error(f"fixture {rel} is not written by tools/gen_functional_knowledge.py")


# Claims a text makes that the ingredient's catalog row must bear out.
DOSE_PCT = re.compile(r"([0-9]+(?:\.[0-9]+)?) ?(?:to|–|-) ?([0-9]+(?:\.[0-9]+)?) ?(?:percent|%) of the dry mix")
DOSE_ML = re.compile(r"([0-9]+(?:\.[0-9]+)?) ?(?:to|–|-) ?([0-9]+(?:\.[0-9]+)?) ?ml per kg")
READILY = re.compile(r"\bdissolves? (?:readily|easily|quickly|at once)\b", re.IGNORECASE)
NO_HEAT_SET = re.compile(r"\bdoes not set (?:in the boil|with heat|on boiling)\b", re.IGNORECASE)
MIN_READILY_SOLUBLE = 0.4    # catalog solubility below which "dissolves readily" is untrue
# Soaking softens whole seeds and nuts; a ground meal, flour or powder goes into the mix dry.
SOAK_FIRST = re.compile(r"\bsoak (?:it|them)\b(?! in)|\bsoak (?:before|first)\b|\bunsoaked\b|\bunless soaked\b",
                        re.IGNORECASE)
GROUND_FORM = re.compile(r"ground|meal|flour|powder|milled")
MAX_UNSET_BINDING = 0.65     # catalog binding above which a binder that does not set in the boil is overrated
# "about 0.15 g/ml" or "about 0.03 to 0.08 g/ml": the density a text gives the material itself.
STATED_DENSITY = re.compile(r"\babout ([0-9]+(?:\.[0-9]+)?)(?: ?(?:to|–|-) ?([0-9]+(?:\.[0-9]+)?))? g/ml")
DENSITY_SLACK = 0.25         # "about" allows a quarter either way


def catalog_rows(resources):
    import csv
    path = os.path.join(resources, "ingredient_catalog_CLASSIFIED.csv")
    try:
        with open(path, encoding="utf-8", newline="") as f:
            return {r["id"]: r for r in csv.DictReader(f)}
    except OSError:
        return {}


def plain_texts(record, prefix=""):
    if isinstance(record, dict):
        for key, value in record.items():
            if key == "text" and isinstance(value, str):
                yield prefix, value
            else:
                yield from plain_texts(value, f"{prefix}.{key}" if prefix else key)
    elif isinstance(record, list):
        for i, value in enumerate(record):
            yield from plain_texts(value, f"{prefix}[{i}]")


def check_row_claims(technical, plain, rows):
    """Doses quote the row's usage range; solubility and setting words fit its ratings."""
    def number(row, key):
        try:
            return float(row[key])
        except (KeyError, ValueError):
            return None

    for kind, records in (("technical", technical), ("plain", plain)):
        for rid, record in records.items():
            row = rows.get(rid)
            if not row or not isinstance(record, dict):
                continue
            lo, hi = number(row, "usage_min_pct"), number(row, "usage_max_pct")
            sol, binding = number(row, "solubility"), number(row, "binding")
            density = number(row, "density")
            texts = english_texts(record) if kind == "technical" else list(plain_texts(record))
            for path, text in texts:
                if not isinstance(text, str):
                    continue
                where = f"{kind} {rid} {path}"
                if lo is not None and hi is not None:
                    quoted = [(m, 1.0) for m in DOSE_PCT.finditer(text)]
                    if row.get("unit") == "ml":
                        quoted += [(m, 10.0) for m in DOSE_ML.finditer(text)]
                    for m, factor in quoted:
                        if abs(float(m.group(1)) - lo * factor) > 1e-9 or abs(float(m.group(2)) - hi * factor) > 1e-9:
                            error(f"{where}: quotes '{m.group(0)}', the catalog row's usage is "
                                  f"{lo * factor:g} to {hi * factor:g}")
                # comparisons speak of the other ingredient as much as of this one
                comparison = path.startswith(("comparisons", "comparedWith"))
                if sol is not None and sol < MIN_READILY_SOLUBLE and READILY.search(text) and not comparison:
                    error(f"{where}: says it dissolves readily; the catalog row's solubility is {sol:g}")
                if binding is not None and binding > MAX_UNSET_BINDING and NO_HEAT_SET.search(text) \
                        and not comparison:
                    error(f"{where}: says it does not set in the boil; the catalog row's binding is {binding:g}")
                for m in STATED_DENSITY.finditer(text) if density is not None and not comparison else ():
                    low = float(m.group(1))
                    high = float(m.group(2) or m.group(1))
                    if not low * (1 - DENSITY_SLACK) <= density <= high * (1 + DENSITY_SLACK):
                        error(f"{where}: says '{m.group(0)}', the catalog row's density is {density:g} g/ml")
                if row.get("state") == "dry" and GROUND_FORM.search(rid + " " + row.get("name", "").lower()) \
                        and SOAK_FIRST.search(text) and not comparison:
                    error(f"{where}: says to soak a ground {row.get('name', rid)}; it goes into the mix dry")


def check_source_spelling(technical):
    """One spelling per cited work: the same title and year are written one way everywhere."""
    seen = {}
    for rid, record in technical.items():
        for source in (record.get("sources") or []) if isinstance(record, dict) else []:
            title = str(source.get("title", ""))
            key = (re.sub(r"[^a-z0-9]+", " ", title.lower()).replace(" edition", "").strip(), source.get("year"))
            spelling = (title, str(source.get("authorOrPublisher", "")))
            first = seen.setdefault(key, (spelling, rid))
            if first[0] != spelling:
                error(f"{fk.BASE_FILE} {rid}: source {title!r} is written {spelling!r}, "
                      f"in {first[1]} {first[0]!r}")


def main(argv):
    resources = arg(argv, "--resources", fk.RESOURCE_DIR)
    qrc = arg(argv, "--qrc", fk.QRC_FILE)
    fixtures = arg(argv, "--fixtures", fk.FIXTURE_DIR)
    ids = set(kc.load_ids())

    technical = check_technical(load(resources, fk.BASE_FILE), ids)
    plain = check_plain(load(resources, fk.PLAIN_FILE), technical, ids)
    for locale in fk.LOCALES:
        rel = fk.overlay_file(locale)
        check_technical_overlay(rel, load(resources, rel), locale, technical, ids)
        rel = fk.plain_overlay_file(locale)
        check_plain_overlay(rel, load(resources, rel), locale, plain)
    check_row_claims(technical, plain, catalog_rows(resources))
    check_source_spelling(technical)
    if "--complete" in argv:
        check_coverage(technical, plain, ids)
    check_qrc(qrc, resources)
    check_fixtures(fixtures)

    if "--quiet" not in argv or ERRORS:
        for e in ERRORS:
            print("ERROR:", e)
    print(f"functional knowledge: {len(technical)} technical, {len(plain)} plain records, {len(ERRORS)} errors")
    return 1 if ERRORS else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
