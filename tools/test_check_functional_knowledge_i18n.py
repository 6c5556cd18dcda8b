#!/usr/bin/env python3
"""Shows that check_functional_knowledge_i18n.py catches faults in translated knowledge.

Each case writes a small English technical and plain store with the sixteen overlays, every
record translated in every language, puts one fault into a copy and runs the checker on it:
the checker must fail and name the fault. The untouched set must pass, also with --complete,
so a failure comes from the fault and not from the fixture. Exit status 0 when every case
behaves so, 1 otherwise. Standard library only.
"""

import copy
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import functional_knowledge_common as fk  # noqa: E402

CHECKER = os.path.join(HERE, "check_functional_knowledge_i18n.py")

# The link names an ingredient whose id is made of English words: ids are not English text.
DEFINITION = "A firm binder at 10 percent, with {{ingredient:yeast_extract_powder}}."
FUNCTION = "Steady leakage."
PLAIN_TEXT = "A binder."
# What each language calls it: the glossary's binder and leakage words.
WORDS = {
    "de": ("Ein festes Bindemittel mit 10 Prozent, mit {{ingredient:yeast_extract_powder}}.", "Gleichmäßige Auslaugung.",
           "Ein Bindemittel."),
    "es": ("Un aglutinante firme al 10 por ciento, con {{ingredient:yeast_extract_powder}}.", "Exudación constante.",
           "Un aglutinante."),
    "fr": ("Un liant ferme à 10 pour cent, avec {{ingredient:yeast_extract_powder}}.", "Diffusion régulière.", "Un liant."),
    "hr": ("Čvrsto vezivo od 10 posto, uz {{ingredient:yeast_extract_powder}}.", "Ujednačeno istjecanje.", "Vezivo."),
    "it": ("Un legante compatto al 10 per cento, con {{ingredient:yeast_extract_powder}}.", "Dilavamento costante.",
           "Un legante."),
    "nl": ("Een stevig bindmiddel op 10 procent, met {{ingredient:yeast_extract_powder}}.", "Gelijkmatige uitloging.",
           "Een bindmiddel."),
    "pl": ("Mocne spoiwo przy 10 procentach, z {{ingredient:yeast_extract_powder}}.", "Równomierne wyciekanie.",
           "Spoiwo."),
    "sl": ("Čvrsto vezivo pri 10 odstotkih, z {{ingredient:yeast_extract_powder}}.", "Enakomerno izločanje.", "Vezivo."),
}


def stores():
    technical = {"schemaVersion": 1, "schemaId": "qvn_ifk_v1", "records": {
        "acid_casein": {"identity": {"shortDefinition": DEFINITION}, "primaryFunctions": [FUNCTION]}}}
    plain = {"schemaVersion": 1, "schemaId": "qvn_ifk_plain_v1", "records": {
        "acid_casein": {"units": {"whatIsIt": {"text": PLAIN_TEXT}}}}}
    return technical, plain


def unit(text, english):
    return {"text": text, "sourceSha256": fk.sha256(english)}


def overlays():
    docs = {}
    for lang, (definition, function, plain) in WORDS.items():
        docs[fk.overlay_file(lang)] = {
            "schemaVersion": 1, "schema": "qvn_ifk_i18n_v1", "locale": lang, "sourceSchema": "qvn_ifk_v1",
            "records": {"acid_casein": {"units": {
                "identity.shortDefinition": unit(definition, DEFINITION),
                "primaryFunctions[0]": unit(function, FUNCTION)}}}}
        docs[fk.plain_overlay_file(lang)] = {
            "schemaVersion": 1, "schema": "qvn_ifk_plain_i18n_v1", "locale": lang, "sourceSchema": "qvn_ifk_plain_v1",
            "records": {"acid_casein": {"units": {"whatIsIt": unit(plain, PLAIN_TEXT)}}}}
    return docs


def tech_units(docs, lang):
    return docs[fk.overlay_file(lang)]["records"]["acid_casein"]["units"]


def set_text(lang, path, text):
    def change(docs):
        tech_units(docs, lang)[path]["text"] = text
    return change


def drop_path(lang, path):
    def change(docs):
        del tech_units(docs, lang)[path]
    return change


def drop_record(lang):
    def change(docs):
        docs[fk.plain_overlay_file(lang)]["records"].clear()
    return change


def stale(lang, path):
    def change(docs):
        tech_units(docs, lang)[path]["sourceSha256"] = fk.sha256("an earlier English text")
    return change


# (name, change of the overlays, checker arguments, text the report must hold)
CASES = [
    ("a record missing from one overlay", drop_record("nl"), ["--complete"],
     "ifk_plain_i18n/ifk_plain_nl.json acid_casein: record missing or incomplete"),
    ("a record with one text left out", drop_path("fr", "primaryFunctions[0]"), [],
     "ifk_i18n/ifk_fr.json acid_casein primaryFunctions[0]: not translated"),
    ("a text left in English", set_text("it", "primaryFunctions[0]", "Steady leakage of the bait."), [],
     "ifk_i18n/ifk_it.json acid_casein primaryFunctions[0]: left in English"),
    ("a number changed", set_text("hr", "identity.shortDefinition",
                                  "Čvrsto vezivo od 15 posto, uz {{ingredient:yeast_extract_powder}}."), [],
     "ifk_i18n/ifk_hr.json acid_casein identity.shortDefinition: numbers"),
    ("a link token dropped", set_text("sl", "identity.shortDefinition", "Čvrsto vezivo pri 10 odstotkih."), [],
     "ifk_i18n/ifk_sl.json acid_casein identity.shortDefinition: link tokens differ"),
    ("leakage said as release in Polish", set_text("pl", "primaryFunctions[0]", "Równomierne uwalnianie."), [],
     "ifk_i18n/ifk_pl.json acid_casein primaryFunctions[0]: glossary term 'leakage'"),
    ("leakage said by the release word in Italian", set_text("it", "primaryFunctions[0]", "Rilascio costante."), [],
     "glossary term 'leakage' is distinct from 'release' and avoids its word 'Rilasc'"),
    ("another word for binder", set_text("de", "identity.shortDefinition",
                                         "Ein fester Kleber mit 10 Prozent, mit {{ingredient:yeast_extract_powder}}."), [],
     "ifk_i18n/ifk_de.json acid_casein identity.shortDefinition: glossary term 'binder'"),
    ("a translation of an older English text", stale("es", "primaryFunctions[0]"), [],
     "ifk_i18n/ifk_es.json acid_casein primaryFunctions[0]: made from another English text"),
]


def write_set(folder, docs):
    technical, plain = stores()
    files = {fk.BASE_FILE: technical, fk.PLAIN_FILE: plain,
             "translations_en.json": {"acid_casein": {"name": "Acid Casein"}}}
    files.update(docs)
    for rel, doc in files.items():
        path = os.path.join(folder, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(doc, f, ensure_ascii=False)


def run(folder, extra):
    done = subprocess.run([sys.executable, CHECKER, "--quiet", "--resources", folder] + extra,
                          capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


def main():
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        write_set(folder, overlays())
        for extra in ([], ["--complete"]):
            code, out = run(folder, extra)
            if code != 0:
                failures.append(f"the clean set fails {extra}:\n{out}")
        for name, change, extra, expected in CASES:
            docs = copy.deepcopy(overlays())
            change(docs)
            write_set(folder, docs)
            code, out = run(folder, extra)
            if code == 0 or expected not in out:
                failures.append(f"{name}: exit {code}, expected '{expected}' in:\n{out}")
            else:
                print(f"caught: {name}")
        # Without --complete a missing record is only counted.
        docs = overlays()
        drop_record("nl")(docs)
        write_set(folder, docs)
        code, out = run(folder, [])
        if code != 0:
            failures.append(f"a missing record failed the check without --complete:\n{out}")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(CASES) + 3 - len(failures)} of {len(CASES) + 3} cases behave")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
