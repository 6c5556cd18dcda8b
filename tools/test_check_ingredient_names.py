#!/usr/bin/env python3
"""Shows that check_ingredient_names.py catches faults in the ingredient-name files.

Each case copies the shipped name files to a temporary folder, puts one fault into
the copy and runs the checker on it: the checker must fail and name the fault. The
untouched copy must pass, so a failure comes from the fault and not from the copying.
Exit status 0 when every case behaves so, 1 otherwise. Standard library only.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import check_ingredient_names  # noqa: E402

CHECKER = os.path.join(ROOT, "tools", "check_ingredient_names.py")
LANGUAGES = check_ingredient_names.LANGUAGES
# The faults go into the second file, so a check that only looks at English misses them.
OTHER = LANGUAGES[1]


def edit(folder, lang, change):
    path = os.path.join(folder, f"translations_{lang}.json")
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    change(doc)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=2, ensure_ascii=False)


def write_raw(folder, lang, text):
    with open(os.path.join(folder, f"translations_{lang}.json"), "w", encoding="utf-8") as f:
        f.write(text)


def name_of(folder, lang, key):
    with open(os.path.join(folder, f"translations_{lang}.json"), encoding="utf-8") as f:
        return json.load(f)[key]["name"]


def edit_table(folder, lang, old, new):
    path = os.path.join(folder, f"ingredient_names_{lang}.txt")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    assert old in text
    with open(path, "w", encoding="utf-8") as f:
        f.write(text.replace(old, new, 1))


def duplicate_key(folder):
    path = os.path.join(folder, f"translations_{OTHER}.json")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    entry = '"honey": {"name": "Twice", "description": "Again.", "aliases": []},\n  '
    write_raw(folder, OTHER, text.replace('"honey":', entry + '"honey":', 1))


CASES = [
    ("id left out", lambda d: edit(d, OTHER, lambda t: t.pop("krill_meal")),
     f"{OTHER}: catalog id 'krill_meal' missing"),
    ("id the catalog lacks", lambda d: edit(d, OTHER, lambda t: t.update(
        krill_paste={"name": "Paste", "description": "Paste.", "aliases": []})),
     f"{OTHER}: 'krill_paste' is not a catalog id"),
    ("empty name", lambda d: edit(d, OTHER, lambda t: t["honey"].update(name="  ")),
     f"{OTHER} 'honey': empty name"),
    ("lower-case first letter", lambda d: edit(d, OTHER, lambda t: t["honey"].update(
        name=t["honey"]["name"].lower())), "does not start with an upper-case letter"),
    ("empty description", lambda d: edit(d, OTHER, lambda t: t["honey"].update(description="")),
     f"{OTHER} 'honey': empty description"),
    ("member missing", lambda d: edit(d, OTHER, lambda t: t["honey"].pop("aliases")),
     f"{OTHER} 'honey': expected an object with exactly"),
    ("aliases not a list", lambda d: edit(d, OTHER, lambda t: t["honey"].update(aliases="honig")),
     f"{OTHER} 'honey': aliases are not a list of texts"),
    ("two ids with one name (paired ids)", lambda d: edit(d, OTHER, lambda t: t["cream_flavours"].update(
        name=t["cream_flavour"]["name"])), "is also the name of 'cream_flavour'"),
    ("names differing only in case", lambda d: edit(d, OTHER, lambda t: t["turmeric"].update(
        name=t["turmeric_powder"]["name"].upper())), "is also the name of 'turmeric'"),
    ("upper-case alias", lambda d: edit(d, OTHER, lambda t: t["honey"].update(aliases=["Wild Honey"])),
     "alias 'Wild Honey' is not trimmed lower-case text"),
    ("alias with white space around it", lambda d: edit(d, OTHER, lambda t: t["honey"].update(aliases=[" wild honey"])),
     "alias ' wild honey' is not trimmed lower-case text"),
    ("empty alias", lambda d: edit(d, OTHER, lambda t: t["honey"].update(aliases=[""])),
     f"{OTHER} 'honey': empty alias"),
    ("alias twice in one entry", lambda d: edit(d, OTHER, lambda t: t["honey"].update(
        aliases=["wild honey", "wild  honey"])), "alias 'wild  honey' appears twice"),
    ("alias repeating the name", lambda d: edit(d, OTHER, lambda t: t["honey"].update(
        aliases=[t["honey"]["name"].lower()])), "repeats the name"),
    ("alias shared by two ids across files", lambda d: edit(d, OTHER, lambda t: t["honey"].update(
        aliases=["fish meal"])), "'fish meal' points to more than one id: 'fishmeal' (en alias); 'honey'"),
    ("alias that is another id's name in another file", lambda d: edit(d, OTHER, lambda t: t["honey"].update(
        aliases=[name_of(d, "en", "molasses").lower()])), "points to more than one id: 'honey'"),
    ("name that is another id's name in another file", lambda d: edit(d, OTHER, lambda t: t["honey"].update(
        name=name_of(d, "en", "molasses"))), "points to more than one id: 'honey'"),
    ("name that reads as another catalog id", lambda d: edit(d, OTHER, lambda t: t["rennet_casein"].update(
        name="Casein")), "name 'Casein' of 'rennet_casein' reads as the catalog id 'casein'"),
    ("alias that reads as another catalog id", lambda d: edit(d, OTHER, lambda t: t["honey"].update(
        aliases=["maple syrup"])), "alias 'maple syrup' of 'honey' reads as the catalog id 'maple_syrup'"),
    ("Cyrillic look-alike in a name", lambda d: edit(d, OTHER, lambda t: t["honey"].update(
        name=t["honey"]["name"] + " \u043e")), f"{OTHER} 'honey': name has a Cyrillic or Greek letter"),
    ("Cyrillic look-alike in a description", lambda d: edit(d, OTHER, lambda t: t["honey"].update(
        description="\u0421weet.")), f"{OTHER} 'honey': description has a Cyrillic or Greek letter"),
    ("Greek look-alike in an alias", lambda d: edit(d, OTHER, lambda t: t["honey"].update(
        aliases=["h\u03bfney"])), "has a Cyrillic or Greek letter"),
    ("id twice in one file", duplicate_key, f"id 'honey' appears twice"),
    ("not an object", lambda d: write_raw(d, OTHER, "[]"), "not a JSON object"),
    ("broken JSON", lambda d: write_raw(d, OTHER, "{\"honey\": "), "not readable JSON"),
    ("table edited without rebuilding", lambda d: edit_table(d, OTHER, "\nhoney|", "\nhoney|Wild "),
     f"{OTHER}: translations_{OTHER}.json is out of date with ingredient_names_{OTHER}.txt (honey)"),
    ("table line without four fields", lambda d: edit_table(d, OTHER, "\nhoney|", "\nhoney|x|"),
     "a line without four fields"),
    ("file missing", lambda d: os.remove(os.path.join(d, f"translations_{OTHER}.json")),
     f"translations_{OTHER}.json: missing"),
]


def run(folder):
    result = subprocess.run([sys.executable, CHECKER, "--data", folder, "--tables", folder,
                             "--languages", ",".join(LANGUAGES)],
                            capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def prepared(root):
    folder = tempfile.mkdtemp(dir=root)
    for lang in LANGUAGES:
        shutil.copy(os.path.join(check_ingredient_names.DATA, f"translations_{lang}.json"), folder)
        table = os.path.join(check_ingredient_names.TABLES, f"ingredient_names_{lang}.txt")
        if os.path.exists(table):
            shutil.copy(table, folder)
    return folder


def main():
    failures = []
    with tempfile.TemporaryDirectory() as root:
        status, output = run(prepared(root))
        if status != 0:
            failures.append(f"untouched copy fails:\n{output}")
        for name, fault, expected in CASES:
            folder = prepared(root)
            fault(folder)
            status, output = run(folder)
            if status == 0 or expected not in output:
                failures.append(f"{name}: status {status}, expected {expected!r} in:\n{output}")
    for failure in failures:
        print(f"FAIL {failure}")
    if not failures:
        print(f"{len(CASES)} faults caught")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
