"""Shared helpers of the functional-knowledge tools (python3 stdlib only).

The digests the program compares: the SHA-256 of a text, the source digest of a plain
text over the technical texts it was written from, and the text a technical text path
addresses. They mirror the program's stores exactly; gen_functional_knowledge.py stamps
them, check_functional_knowledge.py recomputes them.
"""

import hashlib
import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCE_DIR = os.path.join(ROOT, "resources", "data")
QRC_FILE = os.path.join(ROOT, "resources", "functional_knowledge.qrc")
FIXTURE_DIR = os.path.join(ROOT, "tests", "data", "functional_knowledge")

LOCALES = ["de", "sl", "it", "hr", "fr", "es", "pl", "nl"]
PLAIN_UNIT_KEYS = ["whatIsIt", "whyUseIt", "inTheDough", "duringCooking", "finishedBait", "watchOut"]
DEFERRED_IDS = ["eva_foam_dust", "seaweed_hydrolysate"]

BASE_FILE = "ingredient_functional_knowledge.json"
PLAIN_FILE = "ingredient_functional_knowledge_plain.json"


def overlay_file(locale):
    return f"ifk_i18n/ifk_{locale}.json"


def plain_overlay_file(locale):
    return f"ifk_plain_i18n/ifk_plain_{locale}.json"


def sha256(text):
    return hashlib.sha256(text.encode("utf-8")).hexdigest()


_ESCAPES = {"\b": "\\b", "\t": "\\t", "\n": "\\n", "\f": "\\f", "\r": "\\r", '"': '\\"', "\\": "\\\\"}


def json_quoted(text):
    out = ['"']
    for ch in text:
        if ch in _ESCAPES:
            out.append(_ESCAPES[ch])
        elif ord(ch) < 0x20:
            out.append(f"\\u{ord(ch):04x}")
        else:
            out.append(ch)
    out.append('"')
    return "".join(out)


def _string(value):
    return value if isinstance(value, str) else ""


def _element(record, member, index):
    array = record.get(member)
    if not isinstance(array, list):
        return None
    i = int(index)
    return array[i] if 0 <= i < len(array) else None


def _obj(value):
    return value if isinstance(value, dict) else {}


def text_at_path(record, path):
    """The technical text a path addresses; "" for a missing member, a wrong type or an unknown path."""
    if path.startswith("identity."):
        return _string(_obj(record.get("identity")).get(path[len("identity."):]))
    for section in ("practicalUses", "doughEffects", "cookingEffects", "finishedBaitEffects"):
        if path == section + ".summary":
            return _string(_obj(record.get(section)).get("summary"))
    if path == "limitations.summary":
        return _string(_obj(record.get("limitations")).get("summary"))
    m = re.match(r"primaryFunctions\[([0-9]+)\]", path)
    if m:
        return _string(_element(record, "primaryFunctions", m.group(1)))
    m = re.fullmatch(r"mechanisms\[([0-9]+)\]\.summary", path)
    if m:
        return _string(_obj(_element(record, "mechanisms", m.group(1))).get("summary"))
    m = re.match(r"limitations\[([0-9]+)\]", path)
    if m:
        return _string(_element(record, "limitations", m.group(1)))
    m = re.fullmatch(r"comparisons\[([0-9]+)\]\.(summary|note)", path)
    if m:
        return _string(_obj(_element(record, "comparisons", m.group(1))).get(m.group(2)))
    return ""


def canonical_source_text(record, paths):
    # Sorted by UTF-16 code units, as the program sorts them; duplicates stay.
    ordered = sorted(paths, key=lambda p: p.encode("utf-16-be"))
    items = ['{"path":%s,"text":%s}' % (json_quoted(p), json_quoted(text_at_path(record, p))) for p in ordered]
    return "[" + ",".join(items) + "]"


def source_digest(record, paths):
    return sha256(canonical_source_text(record, paths))


TOKEN = re.compile(r"\{\{([a-zA-Z0-9_]+):([a-zA-Z0-9_]+)\}\}")


def link_token_problems(text):
    """The program's link-token check: unbalanced_braces, unsupported_type:<t>, malformed_token."""
    problems = []
    if _count(text, "{{") != _count(text, "}}"):
        problems.append("unbalanced_braces")
    rest = text
    for m in TOKEN.finditer(text):
        if m.group(1) != "ingredient":
            problems.append("unsupported_type:" + m.group(1))
        rest = rest.replace(m.group(0), "")
    if "{{" in rest or "}}" in rest:
        problems.append("malformed_token")
    return problems


def _count(text, needle):
    count, pos = 0, text.find(needle)
    while pos >= 0:
        count += 1
        pos = text.find(needle, pos + len(needle))
    return count


def dump(doc):
    return json.dumps(doc, indent=2, ensure_ascii=False) + "\n"
