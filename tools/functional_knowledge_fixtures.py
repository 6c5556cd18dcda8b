"""Small functional-knowledge fixtures for the program's tests.

gen_functional_knowledge.py writes them to tests/data/functional_knowledge/ in the same
layout as the compiled-in resources, stamping digests the same way as for the shipped
files. A "digest" member asks for a deliberately wrong one:
  "stale"  made from other English (or technical) texts than the current ones,
  "upper"  the right digest in upper-case hex digits (never matches).
Values that are not objects are written as they are, to show that loaders skip them.
"""

TECHNICAL = {
    "acid_casein": {
        "knowledgeStatus": "CURATED_KNOWLEDGE",
        "identity": {"shortDefinition": "Acid-precipitated milk protein."},
        "primaryFunctions": ["Adds protein.", "  ", "Firms the bait with {{ingredient:egg_albumin}}."],
        "mechanisms": [{"id": "m1", "summary": "Packs densely as insoluble_protein_particles."}, "not an object"],
        "practicalUses": {"summary": "  Use 5 to 20 percent.  "},
        "doughEffects": {"summary": "Takes up water slowly."},
        "cookingEffects": {"summary": "Sets firm in the boil."},
        "finishedBaitEffects": {"summary": "Hard bait {{flavour:strawberry}}."},
        "limitations": ["Hard at high levels.", "", "Bland."],
        "comparisons": [
            {"otherIngredientId": "sodium_caseinate", "summary": "Soluble where acid_casein is not.",
             "note": "Binds better."},
            {"otherIngredientId": None, "summary": "", "note": "Only a note."},
            {"otherIngredientId": None, "summary": "", "note": ""},
            {"groupId": "g", "summary": "Group.",
             "relatedIds": ["acid_casein", "rennet_casein", "sodium_caseinate", "rennet_casein"]},
            {"summary": "Unlike wheat_gluten, egg_albumin, sodium_caseinate, calcium_caseinate or rennet_casein."},
            {"otherIngredientId": "zzqx", "summary": "Nothing to name here."},
        ],
    },
    "semolina": {
        "knowledgeStatus": "LIMITED_KNOWLEDGE",
        "primaryFunctions": ["Adds body."],
        "limitations": {"summary": " Contains gluten. "},
        "comparisons": "not an array",
    },
    "egg_albumin": {
        "knowledgeStatus": "CURATED_KNOWLEDGE",
        "identity": {"shortDefinition": "Dried egg white."},
        "limitations": "a string is neither form",
    },
    "whey_protein": {
        "knowledgeStatus": "LIMITED_KNOWLEDGE",
        "identity": {"shortDefinition": "Whey protein."},
    },
    "not_a_record": 5,
}

PLAIN = {
    "acid_casein": {
        "units": {
            "watchOut": {"text": "• Hard at high levels\n•   \n•Bland", "paths": ["limitations[2]", "limitations[0]"]},
            "whatIsIt": {"text": "A milk protein.", "paths": ["identity.shortDefinition"]},
            "whyUseIt": {"text": "• Protein\n• Firmness\n• Bulk",
                         "paths": ["primaryFunctions[2]", "primaryFunctions[0]", "mechanisms[0].summary"]},
            "inTheDough": {"text": "   ", "paths": ["doughEffects.summary"]},
            "duringCooking": {"text": "Gets firm.", "paths": ["cookingEffects.summary"], "digest": "stale"},
            "finishedBait": {"text": "Hard bait.", "paths": ["finishedBaitEffects.summary"]},
            "funFact": {"text": "Not one of the six.", "paths": []},
        },
        "comparedWith": [
            {"other": "sodium_caseinate", "text": "Caseinate dissolves; this stays firm.",
             "paths": ["comparisons[0].summary"]},
            {"other": "SODIUM_CASEINATE", "text": "  Caseinate dissolves; this stays firm. ",
             "paths": ["comparisons[0].summary"]},
            {"other": "semolina", "text": "Caseinate dissolves; this stays firm.",
             "paths": ["comparisons[0].summary"]},
            {"text": "A general comparison.", "paths": ["comparisons[3].summary"]},
            {"other": "rennet_casein", "text": "Outdated comparison.", "paths": ["comparisons[0].note"],
             "digest": "stale"},
            {"other": "zzqx", "text": "   ", "paths": []},
            "not an object",
        ],
    },
    "semolina": {
        "units": {
            "whatIsIt": {"text": "Coarse wheat meal.", "paths": ["primaryFunctions[0]"]},
            "whyUseIt": {"text": "Body for the mix.", "paths": ["primaryFunctions[0]"]},
            "watchOut": {"text": "• Gluten", "paths": ["limitations.summary"]},
        },
    },
    "whey_protein": {
        "units": {"whatIsIt": {"text": "Milk serum protein.", "paths": ["identity.shortDefinition"],
                               "digest": "stale"}},
    },
    "ghost_ingredient": {
        "units": {"whatIsIt": {"text": "No technical record behind this.",
                               "paths": ["identity.shortDefinition", "primaryFunctions[7]"]}},
    },
}

TECHNICAL_TRANSLATIONS = {
    "de": {
        "acid_casein": {
            "identity.shortDefinition": "Mit Säure gefälltes Milchprotein.",
            "primaryFunctions[0]": {"text": "Bringt Protein.", "digest": "stale"},
            "primaryFunctions[2]": "Festigt den Köder {{recipe:x}}.",
            "practicalUses.summary": "5 bis 20 Prozent verwenden.",
            "limitations[0]": {"text": "Hart bei hohen Anteilen.", "digest": "upper"},
            "limitations[1]": "Leere englische Quelle.",
            "limitations[2]": "",
            "comparisons[0].summary": "Löslich, wo {{ingredient:acid_casein}} es nicht ist.",
        },
        "not_a_record": "skipped",
    },
    "fr": {
        "acid_casein": {"identity.shortDefinition": "Protéine de lait précipitée par un acide."},
    },
}

# The locale a fixture overlay declares when it is not the one of its file name.
TECHNICAL_DECLARED_LOCALE = {"fr": "de"}

PLAIN_TRANSLATIONS = {
    "de": {
        "acid_casein": {
            "whatIsIt": "Ein Milchprotein.",
            "whyUseIt": {"text": "• Protein\n• Festigkeit", "digest": "stale"},
            "watchOut": "",
            "comparedWith[0].text": "Kaseinat löst sich; dies bleibt fest.",
            "comparedWith[3].text": {"text": "Ein allgemeiner Vergleich.", "digest": "stale"},
        },
    },
    "fr": {
        "acid_casein": {"whatIsIt": "Une protéine de lait."},
    },
}

# Files whose loading must fail, written as they are.
BAD_FILES = {
    "bad/schema_version_string.json": {"schemaVersion": "1", "schemaId": "qvn_ifk_v1", "records": {}},
    "bad/schema_key_renamed.json": {"schemaVersion": 1, "schema": "qvn_ifk_v1", "records": {}},
    "bad/plain_schema_wrong.json": {"schemaVersion": 1, "schemaId": "qvn_ifk_v1", "records": {}},
    "bad/root_array.json": [],
    "bad/overlay_locale_upper.json": {"schemaVersion": 1, "schema": "qvn_ifk_i18n_v1", "locale": "DE",
                                      "sourceSchema": "qvn_ifk_v1", "records": {}},
    "bad/plain_overlay_source_schema.json": {"schemaVersion": 1, "schema": "qvn_ifk_plain_i18n_v1",
                                             "locale": "de", "sourceSchema": "qvn_ifk_v1", "records": {}},
}
BAD_TEXT_FILES = {
    "bad/not_json.json": "{ this is not json",
}
