"""Translations of the built-in functional knowledge, one module per interface language.

Each module holds TECHNICAL (ingredient id -> text path -> text) and PLAIN (ingredient id ->
plain unit key or "comparedWith[i].text" -> text). A record is translated whole: every
English text of it, in the words of the interface (tools/i18n/glossary_<lang>.md and
i18n/glossary.json). Ingredients are named by {{ingredient:<id>}} tokens or catalog ids as
in the English. gen_functional_knowledge.py stamps the digests; check_functional_knowledge_i18n.py
checks what is here.
"""

import importlib

LANGUAGES = ["de", "sl", "it", "hr", "fr", "es", "pl", "nl"]


def translations():
    """({lang: technical translations}, {lang: plain translations})."""
    technical, plain = {}, {}
    for lang in LANGUAGES:
        module = importlib.import_module(f"{__name__}.{lang}")
        technical[lang] = dict(module.TECHNICAL)
        plain[lang] = dict(module.PLAIN)
    return technical, plain
