#!/usr/bin/env python3
"""Shows that check_reference_profiles.py catches faults in the built-in reference profiles.

Each case copies the profile folder and the translation list to a temporary folder, puts one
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
CHECKER = os.path.join(ROOT, "tools", "check_reference_profiles.py")
DATA = os.path.join(ROOT, "data", "reference_profiles")
CPP = os.path.join(ROOT, "src", "reference", "BuiltInReferenceProfileTexts.cpp")


def target(doc, property_id):
    return next(t for t in doc["targetProperties"] if t["propertyId"] == property_id)


def edit(folder, name, change):
    path = os.path.join(folder, name)
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    change(doc)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=2, ensure_ascii=False)


def remove(folder, name):
    os.remove(os.path.join(folder, name))


CASES = [
    ("unit of another property", lambda d: edit(d, "balanced.json",
                                                lambda p: target(p, "buoyancy").update(unitId="score01")),
     "expected 'score100'"),
    ("preferred below the minimum", lambda d: edit(d, "popup.json",
                                                   lambda p: target(p, "buoyancy")["targetRange"].update(preferred=40)),
     "min <= preferred <= max"),
    ("cost target", lambda d: edit(d, "river.json", lambda p: p["targetProperties"].append(
        {"propertyId": "cost", "importance": "low", "comparisonMode": "range", "tolerance": 0.1,
         "unitId": "currency_per_kg", "targetRange": {"max": 5}, "notes": "Cheap."})),
     "not shipped"),
    ("missing profile", lambda d: remove(d, "instant.json"), "expected ['balanced'"),
    ("duplicate property", lambda d: edit(d, "wafter.json", lambda p: p["targetProperties"].append(
        dict(target(p, "fat")))), "duplicate property 'fat'"),
    ("negative tolerance", lambda d: edit(d, "campaign.json", lambda p: target(p, "protein").update(tolerance=-0.1)),
     "tolerance -0.1"),
    ("unknown importance", lambda d: edit(d, "cold_water.json", lambda p: target(p, "fat").update(importance="urgent")),
     "importance 'urgent'"),
    ("score outside its scale", lambda d: edit(d, "hybrid_gen31.json",
                                               lambda p: target(p, "amino_balance")["targetRange"].update(min=85)),
     "outside 0..1.0"),
    ("empty notes", lambda d: edit(d, "balanced.json", lambda p: target(p, "fat").update(notes=" ")),
     "empty notes"),
    ("renamed profile without a new translation list", lambda d: edit(d, "river.json",
                                                                      lambda p: p.update(displayName="Flowing water")),
     "is out of date"),
    ("bottom-bait band reaching into the wafters", lambda d: edit(d, "balanced.json",
                                                                 lambda p: target(p, "buoyancy")["targetRange"].update(max=50)),
     "buoyancy bands overlap: balanced reaches 50, wafter starts at 45"),
    ("wafter band reaching into the pop-ups", lambda d: edit(d, "wafter.json",
                                                             lambda p: target(p, "buoyancy")["targetRange"].update(max=60)),
     "buoyancy bands overlap: wafter reaches 60, popup starts at 53"),
    ("food boilie band wider than the program's range", lambda d: edit(d, "balanced.json",
                                                                        lambda p: target(p, "hardness")["targetRange"].update(min=0.45)),
     "hardness min 0.45 outside the program's preferred range 0.55-0.8"),
    ("pop-up paste wetter than the pop-up band", lambda d: edit(d, "popup.json",
                                                                lambda p: target(p, "rolling_hydration")["targetRange"].update(max=54)),
     "rolling_hydration max 54 outside the program's preferred range 40-50"),
    ("a shelf-life minimum of one day", lambda d: edit(d, "campaign.json",
        lambda p: target(p, "shelf_life_days")["targetRange"].update(min=1)), "min 1 means nothing"),
    ("instant accepting a slow-leak bait", lambda d: edit(d, "instant.json",
                                                          lambda p: target(p, "leakage")["targetRange"].update(min=0.7)),
     "instant and balanced overlap on leakage"),
]


def run(folder):
    cpp = os.path.join(folder, "texts.cpp")
    result = subprocess.run([sys.executable, CHECKER, "--data", os.path.join(folder, "profiles"), "--texts", cpp],
                            capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def prepared(root):
    folder = tempfile.mkdtemp(dir=root)
    shutil.copytree(DATA, os.path.join(folder, "profiles"))
    shutil.copy(CPP, os.path.join(folder, "texts.cpp"))
    return folder


def main():
    failures = []
    with tempfile.TemporaryDirectory() as root:
        status, output = run(prepared(root))
        if status != 0:
            failures.append(f"untouched copy fails:\n{output}")
        for name, fault, expected in CASES:
            folder = prepared(root)
            fault(os.path.join(folder, "profiles"))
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
