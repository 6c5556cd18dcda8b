#!/usr/bin/env python3
"""Check the built-in reference profiles (python3 stdlib only).

Checks data/reference_profiles/*.json: exactly the eight reserved ids, one per file named
after its id, the keys the reader needs, each target's property id and its unit, known
importance and comparison words, a non-negative tolerance, min <= preferred <= max, a
minimum that constrains something (a shelf life of a week at least), no
cost target (its value is in the user's own currency) and a note on every target; the
content rules: every bound inside the program's own preferred range for the profile's bait
type unless the note names that range and says why, disjoint buoyancy bands of the bait
types (bottom baits, wafters, pop-ups) and an instant profile whose release and hardness
bands do not overlap the food and campaign profiles. (Whether the built-in recipes meet
their profiles takes the analysis: tests/reference/TestBuiltInReferenceProfiles.) Then
checks that src/reference/BuiltInReferenceProfileTexts.cpp lists exactly the display
names and descriptions as translation sources, or rewrites it with --write.
Exit status 1 when any error is found.

Usage: python3 tools/check_reference_profiles.py [--write] [--data DIR] [--texts CPP]
"""

import json
import math
import os
import sys

RESERVED_IDS = ["balanced", "campaign", "cold_water", "hybrid_gen31", "instant", "popup", "river", "wafter"]
UNITS = {
    "protein": "percent", "fat": "percent", "rolling_hydration": "percent",
    "oil": "score01", "solubility": "score01", "leakage": "score01", "binding": "score01",
    "hardness": "score01", "digestibility": "score01",
    "buoyancy": "score100", "attraction": "score100",
    "amino_coverage": "ratio01", "amino_balance": "ratio01",
    "shelf_life_days": "days",
    "cost": "currency_per_kg",
}
UPPER = {"percent": 100.0, "score01": 1.0, "ratio01": 1.0, "score100": 100.0, "days": 3650.0}
IMPORTANCES = ["low", "medium", "high", "critical"]
MODES = ["range", "prefer_higher", "prefer_lower", "prefer_near"]
PROFILE_KEYS = ["profileId", "displayName", "description", "profileCategory", "version", "author", "source",
                "targetProperties"]
TARGET_KEYS = ["propertyId", "importance", "comparisonMode", "tolerance", "unitId", "targetRange", "notes"]

# The program's preferred ranges per bait type (PropertyMetricSemantics::preferredRange for a
# normal food boilie; the normal hydration band of each bait type in the hydration model).
PREFERRED_RANGES = {
    "boilie": {"hardness": (0.55, 0.8), "binding": (0.45, 0.65), "oil": (0.45, 0.75),
               "rolling_hydration": (50.0, 60.0)},
    "popup": {"rolling_hydration": (40.0, 50.0)},
    "wafter": {"rolling_hydration": (47.0, 57.0)},
}
OUTSIDE_PREFERRED_MARK = "preferred range"   # a note that says why its band leaves the program's range
# Bounds below these constrain nothing a real bait could miss: every stored bait keeps a day or
# two, so a shelf-life minimum under a week is no target.
MEANINGFUL_MIN = {"shelf_life_days": 7.0}
# Profiles whose purpose differs: their bands on these properties must not overlap.
CONTRASTING = [("instant", "balanced", ("solubility", "leakage", "hardness")),
               ("instant", "campaign", ("solubility", "leakage", "hardness"))]

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def check_target(where, target, errors):
    for key in TARGET_KEYS:
        if key not in target:
            errors.append(f"{where}: missing key {key!r}")
    pid = target.get("propertyId")
    if pid not in UNITS:
        errors.append(f"{where}: unsupported property {pid!r}")
        return
    if pid == "cost":
        errors.append(f"{where}: cost targets depend on the user's currency and are not shipped")
    if target.get("unitId") != UNITS[pid]:
        errors.append(f"{where}: unit {target.get('unitId')!r}, expected {UNITS[pid]!r}")
    if target.get("importance") not in IMPORTANCES:
        errors.append(f"{where}: importance {target.get('importance')!r}")
    if target.get("comparisonMode") not in MODES:
        errors.append(f"{where}: comparison mode {target.get('comparisonMode')!r}")
    tolerance = target.get("tolerance")
    if not isinstance(tolerance, (int, float)) or isinstance(tolerance, bool) or not math.isfinite(tolerance) \
            or tolerance < 0:
        errors.append(f"{where}: tolerance {tolerance!r}")
    if not str(target.get("notes", "")).strip():
        errors.append(f"{where}: empty notes")
    bounds = target.get("targetRange", {})
    if not isinstance(bounds, dict) or not bounds:
        errors.append(f"{where}: no bound")
        return
    values = {}
    for key, value in bounds.items():
        if key not in ("min", "max", "preferred"):
            errors.append(f"{where}: unknown bound {key!r}")
        elif not isinstance(value, (int, float)) or isinstance(value, bool) or not math.isfinite(value):
            errors.append(f"{where}: bound {key} is not a number")
        else:
            values[key] = float(value)
    upper = UPPER.get(UNITS[pid])
    for key, value in values.items():
        if value < 0 or (upper is not None and value > upper):
            errors.append(f"{where}: {key} {value} outside 0..{upper}")
    if pid in MEANINGFUL_MIN and "min" in values and values["min"] < MEANINGFUL_MIN[pid]:
        errors.append(f"{where}: min {values['min']:g} means nothing; a {pid} minimum starts at "
                      f"{MEANINGFUL_MIN[pid]:g}")
    order = [values[k] for k in ("min", "preferred", "max") if k in values]
    if order != sorted(order):
        errors.append(f"{where}: expected min <= preferred <= max, got {bounds}")


def band(target, floor=0.0, ceiling=math.inf):
    bounds = target.get("targetRange", {})
    return (float(bounds.get("min", floor)), float(bounds.get("max", ceiling)))


def target_of(profile, pid):
    return next((t for t in profile.get("targetProperties", []) if t.get("propertyId") == pid), None)


def check_content(profiles, errors):
    by_id = {p.get("profileId"): p for p in profiles}
    for profile in profiles:
        name = f"{profile.get('profileId')}.json"
        for pid, (low, high) in PREFERRED_RANGES.get(profile.get("profileCategory"), {}).items():
            target = target_of(profile, pid)
            if target is None or OUTSIDE_PREFERRED_MARK in str(target.get("notes", "")):
                continue
            for key, value in target.get("targetRange", {}).items():
                if not low - 1e-9 <= value <= high + 1e-9:
                    errors.append(f"{name}: {pid} {key} {value:g} outside the program's preferred range "
                                  f"{low:g}-{high:g}; move it inside or say why in the note")
    # buoyancy: every bottom-bait band below every wafter band, every wafter band below every pop-up band
    bands = {"boilie": [], "wafter": [], "popup": []}
    for profile in profiles:
        target = target_of(profile, "buoyancy")
        if target is not None and profile.get("profileCategory") in bands:
            bands[profile.get("profileCategory")].append((profile.get("profileId"), band(target, 0.0, 100.0)))
    for lower, upper in (("boilie", "wafter"), ("wafter", "popup"), ("boilie", "popup")):
        for low_id, (_, low_max) in bands[lower]:
            for up_id, (up_min, _) in bands[upper]:
                if low_max >= up_min:
                    errors.append(f"buoyancy bands overlap: {low_id} reaches {low_max:g}, {up_id} starts at "
                                  f"{up_min:g}")
    for first, second, pids in CONTRASTING:
        if first not in by_id or second not in by_id:
            continue
        for pid in pids:
            a, b = target_of(by_id[first], pid), target_of(by_id[second], pid)
            if a is None or b is None:
                continue
            (a_min, a_max), (b_min, b_max) = band(a), band(b)
            if a_min <= b_max and b_min <= a_max:
                errors.append(f"{first} and {second} overlap on {pid} ({a_min:g}-{a_max:g} and "
                              f"{b_min:g}-{b_max:g}); their purposes differ")


def load_profiles(data_dir, errors):
    profiles = []
    names = sorted(n for n in os.listdir(data_dir) if n.lower().endswith(".json"))
    for name in names:
        path = os.path.join(data_dir, name)
        try:
            with open(path, encoding="utf-8") as handle:
                profile = json.load(handle)
        except (OSError, ValueError) as exc:
            errors.append(f"{name}: {exc}")
            continue
        if not isinstance(profile, dict):
            errors.append(f"{name}: root is not an object")
            continue
        for key in PROFILE_KEYS:
            if key not in profile:
                errors.append(f"{name}: missing key {key!r}")
        pid = profile.get("profileId")
        if name != f"{pid}.json":
            errors.append(f"{name}: file name does not match the id {pid!r}")
        if profile.get("version") != 1 or profile.get("source") != "starter":
            errors.append(f"{name}: expected version 1 and source 'starter'")
        for key in ("displayName", "description"):
            text = profile.get(key)
            if not isinstance(text, str) or not text.strip() or text != text.strip():
                errors.append(f"{name}: {key} must be a trimmed, non-empty text")
        seen = set()
        targets = profile.get("targetProperties", [])
        if not targets:
            errors.append(f"{name}: no targets")
        for index, target in enumerate(targets):
            where = f"{name}: target {index}"
            if not isinstance(target, dict):
                errors.append(f"{where}: not an object")
                continue
            if target.get("propertyId") in seen:
                errors.append(f"{where}: duplicate property {target.get('propertyId')!r}")
            seen.add(target.get("propertyId"))
            check_target(where, target, errors)
        profiles.append(profile)
    ids = sorted(p.get("profileId") for p in profiles)
    if ids != RESERVED_IDS:
        errors.append(f"profile ids {ids}, expected {RESERVED_IDS}")
    return profiles


def c_literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def texts_source(profiles):
    lines = [
        "// Generated by tools/check_reference_profiles.py --write from data/reference_profiles; do not edit.",
        "// The display names and descriptions of the built-in profiles, so that lupdate extracts them",
        "// in the context the reference panel translates them in.",
        '#include "reference/BuiltInReferenceProfileTexts.h"',
        "",
        "#include <QtGlobal>",
        "",
        "namespace {",
        "",
        "const char *const kSources[] = {",
    ]
    for profile in sorted(profiles, key=lambda p: p.get("profileId", "")):
        for key in ("displayName", "description"):
            lines.append(f'    QT_TRANSLATE_NOOP("ReferenceProfile", {c_literal(profile.get(key, ""))}),')
    lines += [
        "};",
        "",
        "} // namespace",
        "",
        "QStringList builtInReferenceProfileTextSources()",
        "{",
        "    QStringList sources;",
        "    for (const char *source : kSources)",
        "        sources.append(QString::fromUtf8(source));",
        "    return sources;",
        "}",
        "",
    ]
    return "\n".join(lines)


def main(argv):
    write = "--write" in argv
    data_dir = os.path.join(ROOT, "data", "reference_profiles")
    texts_path = os.path.join(ROOT, "src", "reference", "BuiltInReferenceProfileTexts.cpp")
    if "--data" in argv:
        data_dir = argv[argv.index("--data") + 1]
    if "--texts" in argv:
        texts_path = argv[argv.index("--texts") + 1]
    errors = []
    profiles = load_profiles(data_dir, errors)
    check_content(profiles, errors)
    expected = texts_source(profiles)
    if write and not errors:
        with open(texts_path, "w", encoding="utf-8") as handle:
            handle.write(expected)
    else:
        try:
            with open(texts_path, encoding="utf-8") as handle:
                current = handle.read()
        except OSError:
            current = None
        if current != expected:
            errors.append(f"{os.path.relpath(texts_path, ROOT)} is out of date; run with --write")
    for error in errors:
        print(f"error: {error}")
    if not errors:
        print(f"{len(profiles)} reference profiles ok")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
