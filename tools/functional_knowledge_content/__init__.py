"""Authored functional knowledge, one module per catalog category group.

Each module holds TECHNICAL (id -> technical record without "id"/"schemaVersion") and
PLAIN (id -> {"units": {key: (text, [paths])}, "comparedWith": [(other id, text, [paths])]}),
in the layout functional_knowledge_source.py documents. An id may be authored only once.
"""

import importlib

MODULES = [
    "marine", "marine_2", "milk", "plant", "cereal_binder", "seed_nut_birdfood", "liquid_food",
    "additive", "additive_2", "additive_3", "flavour", "oil", "hookbait_tech",
]


def merged_records(technical, plain):
    technical, plain = dict(technical), dict(plain)
    for name in MODULES:
        module = importlib.import_module(f"{__name__}.{name}")
        for rid, record in module.TECHNICAL.items():
            if rid in technical:
                raise ValueError(f"{name}: {rid} is authored twice")
            technical[rid] = record
        for rid, record in module.PLAIN.items():
            if rid in plain:
                raise ValueError(f"{name}: plain {rid} is authored twice")
            plain[rid] = record
    own_texts = importlib.import_module(f"{__name__}.own_texts")
    own_texts.apply(technical, plain)
    return technical, plain
