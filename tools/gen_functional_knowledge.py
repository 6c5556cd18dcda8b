#!/usr/bin/env python3
"""Write the functional-knowledge resources and test fixtures, stamping every digest.

From tools/functional_knowledge_source.py: resources/data/ingredient_functional_knowledge.json,
resources/data/ingredient_functional_knowledge_plain.json and one technical and one plain
overlay per supported language under resources/data/ifk_i18n/ and ifk_plain_i18n/.
From tools/functional_knowledge_fixtures.py: the same layout under
tests/data/functional_knowledge/, plus the broken files of its "bad/" folder.

Digests (all SHA-256, 64 lower-case hex digits):
  technical overlay unit  - of the English text at the unit's path (trimmed for the
                            section summaries, which the program trims before the lookup);
  plain unit/comparison   - the source digest over the technical texts of its source paths;
  plain overlay unit      - of the English plain text it translates.

Usage: python3 tools/gen_functional_knowledge.py   (then run tools/check_functional_knowledge.py)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import functional_knowledge_common as fk  # noqa: E402

# Paths whose English text the program trims before it looks a translation up.
TRIMMED_PATHS = {"practicalUses.summary", "doughEffects.summary", "cookingEffects.summary",
                 "finishedBaitEffects.summary", "limitations.summary"}


def english_for_overlay(record, path):
    text = fk.text_at_path(record, path)
    return text.strip() if path in TRIMMED_PATHS else text


def _spec(value):
    """A unit or comparison given as a tuple (seed) or as a dict (fixture)."""
    if isinstance(value, tuple):
        if len(value) == 2:
            return {"text": value[0], "paths": value[1]}
        return {"other": value[0], "text": value[1], "paths": value[2]}
    return value


def _stamped(digest, how):
    if how == "upper":
        return digest.upper()
    if how == "stale":
        return fk.sha256("earlier wording: " + digest)
    return digest


def _stale_source_digest(record, paths):
    # The digest the text would carry had its technical sources read differently when it was written.
    fake = {p: "earlier wording: " + fk.text_at_path(record, p) for p in paths}
    ordered = sorted(paths, key=lambda p: p.encode("utf-16-be"))
    items = ['{"path":%s,"text":%s}' % (fk.json_quoted(p), fk.json_quoted(fake[p])) for p in ordered]
    return fk.sha256("[" + ",".join(items) + "]")


def technical_doc(records):
    out = {}
    for rid, record in records.items():
        if isinstance(record, dict):
            full = {"id": rid, "schemaVersion": 1}
            full.update(record)
            out[rid] = full
        else:
            out[rid] = record
    return {"schemaVersion": 1, "schemaId": "qvn_ifk_v1", "batch": "seed", "records": out}


def plain_unit(technical, spec):
    record = technical if isinstance(technical, dict) else {}
    paths = list(spec["paths"])
    if spec.get("digest") == "stale":
        digest = _stale_source_digest(record, paths)
    else:
        digest = _stamped(fk.source_digest(record, paths), spec.get("digest"))
    unit = {"text": spec["text"], "sourcePaths": paths, "sourceSha256": digest}
    return unit


def plain_doc(plain, technical):
    records = {}
    for rid, source in plain.items():
        tech = technical.get(rid, {})
        units = {key: plain_unit(tech, _spec(u)) for key, u in source.get("units", {}).items()}
        record = {"units": units}
        if "comparedWith" in source:
            compared = []
            for c in source["comparedWith"]:
                spec = _spec(c)
                if not isinstance(spec, dict):
                    compared.append(spec)
                    continue
                entry = {}
                if spec.get("other") is not None:
                    entry["otherIngredientId"] = spec["other"]
                entry.update(plain_unit(tech, spec))
                compared.append(entry)
            record["comparedWith"] = compared
        records[rid] = record
    return {"schemaVersion": 1, "schemaId": "qvn_ifk_plain_v1", "authoredIds": sorted(plain), "records": records}


def _translation(value):
    return value if isinstance(value, dict) else {"text": value}


def technical_overlay_doc(locale, translations, technical, declared=None):
    records = {}
    for rid, units in translations.items():
        if not isinstance(units, dict):
            records[rid] = units
            continue
        out = {}
        for path, value in units.items():
            t = _translation(value)
            out[path] = {"text": t["text"],
                         "sourceSha256": _stamped(fk.sha256(english_for_overlay(technical.get(rid, {}), path)),
                                                  t.get("digest"))}
        records[rid] = {"units": out}
    return {"schemaVersion": 1, "schema": "qvn_ifk_i18n_v1", "locale": declared or locale,
            "sourceSchema": "qvn_ifk_v1", "records": records}


def plain_english(plain, rid, key):
    source = plain.get(rid, {})
    if key.startswith("comparedWith["):
        index = int(key[len("comparedWith["):key.index("]")])
        return _spec(source.get("comparedWith", [])[index])["text"]
    return _spec(source.get("units", {})[key])["text"]


def plain_overlay_doc(locale, translations, plain):
    records = {}
    for rid, units in translations.items():
        out = {}
        for key, value in units.items():
            t = _translation(value)
            out[key] = {"text": t["text"],
                        "sourceSha256": _stamped(fk.sha256(plain_english(plain, rid, key)), t.get("digest"))}
        records[rid] = {"units": out}
    return {"schemaVersion": 1, "schema": "qvn_ifk_plain_i18n_v1", "locale": locale,
            "sourceSchema": "qvn_ifk_plain_v1", "records": records}


def resource_documents():
    """Relative path -> document of the compiled-in resources."""
    import functional_knowledge_source as src
    docs = {fk.BASE_FILE: technical_doc(src.TECHNICAL), fk.PLAIN_FILE: plain_doc(src.PLAIN, src.TECHNICAL)}
    for locale in fk.LOCALES:
        docs[fk.overlay_file(locale)] = technical_overlay_doc(
            locale, src.TECHNICAL_TRANSLATIONS.get(locale, {}), src.TECHNICAL)
        docs[fk.plain_overlay_file(locale)] = plain_overlay_doc(locale, src.PLAIN_TRANSLATIONS.get(locale, {}),
                                                                src.PLAIN)
    return docs


def fixture_texts():
    """Relative path -> file text of the test fixtures."""
    import functional_knowledge_fixtures as fx
    texts = {fk.BASE_FILE: fk.dump(technical_doc(fx.TECHNICAL)),
             fk.PLAIN_FILE: fk.dump(plain_doc(fx.PLAIN, fx.TECHNICAL))}
    for locale, translations in fx.TECHNICAL_TRANSLATIONS.items():
        texts[fk.overlay_file(locale)] = fk.dump(technical_overlay_doc(
            locale, translations, fx.TECHNICAL, fx.TECHNICAL_DECLARED_LOCALE.get(locale)))
    for locale, translations in fx.PLAIN_TRANSLATIONS.items():
        texts[fk.plain_overlay_file(locale)] = fk.dump(plain_overlay_doc(locale, translations, fx.PLAIN))
    for path, doc in fx.BAD_FILES.items():
        texts[path] = fk.dump(doc)
    texts.update(fx.BAD_TEXT_FILES)
    return texts


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    for rel, doc in resource_documents().items():
        write(os.path.join(fk.RESOURCE_DIR, rel), fk.dump(doc))
    for rel, text in fixture_texts().items():
        write(os.path.join(fk.FIXTURE_DIR, rel), text)
    print("functional knowledge: resources and fixtures written")


if __name__ == "__main__":
    main()
