"""Seed content of the built-in ingredient functional knowledge.

Three seed records here; the rest is authored category by category in
functional_knowledge_content/ and merged in. An ingredient without a record shows no
functional knowledge. gen_functional_knowledge.py turns this
into the compiled-in resources and stamps every digest; nothing here carries a digest.

TECHNICAL: id -> technical record without "id" and "schemaVersion" (added when written).
PLAIN: id -> {"units": {key: (text, [source paths])}, "comparedWith": [(other id, text, [paths])]}.
TECHNICAL_TRANSLATIONS / PLAIN_TRANSLATIONS: locale -> id -> text path or unit key -> text.
"""


from functional_knowledge_authoring import (  # noqa: E402
    catalog_source as _catalog_source, distinguish as _distinguish, evidence as _evidence, identity as _identity,
    mechanism as _mechanism, section as _section)
from functional_knowledge_content import merged_records  # noqa: E402
from functional_knowledge_i18n import translations as _translations  # noqa: E402


TECHNICAL = {
    "acid_casein": {
        "knowledgeStatus": "CURATED_KNOWLEDGE",
        "identity": _identity(
            "Milk protein precipitated from skimmed milk with acid, then washed and dried; about 85 to 90 "
            "percent protein with almost no fat or lactose."),
        "primaryFunctions": [
            "Raises the protein content of a base mix while adding very little fat.",
            "Adds body and firmness to the boiled bait.",
            "Serves as a neutral, slow-breaking bulk protein in milk-protein mixes.",
        ],
        "mechanisms": [
            _mechanism("acid_casein_insoluble_protein", "COMPOSITION",
                       "In its acid form casein does not dissolve at the pH of a bait dough; it binds only as "
                       "its swollen particles pack together into a dense mass, not as a glue."),
            _mechanism("acid_casein_water_uptake", "WATER_ABSORPTION",
                       "The particles take up water from the eggs and swell; packed tightly and held by the "
                       "set egg, they give a dense, firm bait. Casein itself does not set with heat the way "
                       "egg white does."),
        ],
        "practicalUses": _section(
            "Used at about 5 to 30 percent of the dry mix in milk-protein bases, usually beside a soluble "
            "caseinate or whey that brings the attraction it lacks. Fine grades mix and roll more easily "
            "than coarse ones."),
        "doughEffects": _section(
            "Takes up liquid slowly: a dough rich in acid casein feels dry at first and firms as it stands, "
            "so judge the liquid after a few minutes of rest."),
        "cookingEffects": _section(
            "The boil sets the egg around the casein particles and gives a firm, rubbery skin; long boils "
            "make the bait markedly harder."),
        "finishedBaitEffects": _section(
            "Hard, durable baits that resist nuisance fish and break down slowly; on its own it releases "
            "little taste into the water."),
        "comparisons": [
            _distinguish("sodium_caseinate",
                         "Sodium caseinate is the neutralised, water-soluble form of casein: it is sticky, binds "
                         "and leaks, where {{ingredient:acid_casein}} stays insoluble and firm.",
                         "Swapping one for the other changes binding and hardness, not only the protein."),
            {"groupId": "milk_protein_bases",
             "summary": "Milk-protein bases differ mainly in how much of the protein dissolves: the caseinates "
                        "dissolve and bind, while acid_casein and rennet_casein stay insoluble and give firmness.",
             "relatedIds": ["rennet_casein", "sodium_caseinate", "calcium_caseinate"],
             "evidence": _evidence()},
        ],
        "limitations": [
            "High levels make baits very hard and slow to break down.",
            "Bland by itself: it brings no attraction of its own.",
            "Grades differ in mesh and protein content; the supplier's data sheet decides.",
        ],
        "confidence": {"identity": "High", "mechanismOverall": "Medium"},
        "sources": _catalog_source("Identity as listed in the built-in catalog."),
    },
    "semolina": {
        "knowledgeStatus": "CURATED_KNOWLEDGE",
        "identity": _identity(
            "Coarse meal milled from durum wheat: mostly starch with about 12 percent protein, including "
            "gluten-forming proteins."),
        "primaryFunctions": [
            "Gives a base mix body and a coarse, open texture.",
            "Adds starch that sets during boiling and helps hold the bait together.",
        ],
        "mechanisms": [
            _mechanism("semolina_starch_set", "STARCH_GELATINIZATION",
                       "Its starch swells and gelatinises when the bait is boiled, which sets the skin and "
                       "firms the inside."),
            _mechanism("semolina_gluten", "PROTEIN_NETWORK",
                       "The wheat proteins form some gluten when the dough is worked, adding stretch and "
                       "cohesion."),
        ],
        "practicalUses": _section(
            "Common at 10 to 30 percent of birdfood and bread-style base mixes; the coarse grain keeps the "
            "dough from becoming too dense."),
        "doughEffects": _section(
            "The coarse particles absorb liquid slowly, so a fresh dough can feel wet and then stiffen after "
            "resting."),
        "cookingEffects": _section(
            "Starch gelatinisation during the boil firms the bait; too short a boil leaves the centre soft."),
        "finishedBaitEffects": _section(
            "Boiled baits are firm with an open crumb that lets water in and attractors out steadily."),
        "comparisons": [
            _distinguish("pre_cooked_semolina",
                         "Pre-cooked semolina has its starch gelatinised already, so it binds sooner in the dough "
                         "and sets less during the boil."),
        ],
        "limitations": {"summary": "Contains gluten and its protein quality is modest: a structural filler, "
                                   "not an attractor.",
                        "applicability": "APPLICABLE", "evidence": _evidence()},
        "confidence": {"identity": "High", "mechanismOverall": "Medium"},
        "sources": _catalog_source("Identity as listed in the built-in catalog."),
    },
    "egg_albumin": {
        "knowledgeStatus": "CURATED_KNOWLEDGE",
        "identity": _identity("Dried egg white: almost pure egg protein, mainly ovalbumin, sold as a fine powder."),
        "primaryFunctions": [
            "Binds the dough and sets it firm when heated.",
            "Hardens baits and their skin.",
            "Helps hold air in light pop-up doughs.",
        ],
        "mechanisms": [
            _mechanism("egg_albumin_heat_set", "PROTEIN_NETWORK",
                       "Egg-white proteins unfold and bond together when heated to roughly 60 to 80 degrees "
                       "Celsius, forming a firm gel that locks the mix together."),
        ],
        "practicalUses": _section(
            "Used at about 3 to 15 percent of the dry mix to harden hook baits or to firm a crumbly base; a "
            "little goes a long way."),
        "doughEffects": _section("Dissolves in the liquid and makes the dough slightly tacky and more cohesive."),
        "cookingEffects": _section(
            "Sets quickly in the boil and gives a hard, rubbery skin; longer boils harden the bait further."),
        "finishedBaitEffects": _section(
            "Hard, long-lasting baits that resist crayfish and small fish, at the cost of slower breakdown."),
        "comparisons": [
            _distinguish("acid_casein",
                         "Albumin sets by heat and binds strongly at small doses, while {{ingredient:acid_casein}} "
                         "adds firmness as an insoluble bulk protein."),
        ],
        "limitations": ["Too much makes baits rubbery and slow to release attraction."],
        "confidence": {"identity": "High", "mechanismOverall": "Medium"},
        "sources": _catalog_source("Identity as listed in the built-in catalog."),
    },
}

PLAIN = {
    "acid_casein": {
        "units": {
            "whatIsIt": ("A milk protein powder made by curdling skimmed milk with acid. Almost all protein, "
                         "almost no fat.", ["identity.shortDefinition"]),
            "whyUseIt": ("• Lifts the protein of a base mix\n• Makes baits firmer and longer-lasting\n"
                         "• Neutral bulk for milk-protein mixes",
                         ["primaryFunctions[0]", "primaryFunctions[1]", "primaryFunctions[2]"]),
            "inTheDough": ("Soaks up liquid slowly. Let the dough rest a few minutes before adding more liquid.",
                           ["doughEffects.summary"]),
            "duringCooking": ("The egg around it sets firm and rubbery in the boil. The longer you boil, the harder "
                              "the bait.",
                              ["cookingEffects.summary"]),
            "finishedBait": ("Hard, durable baits that small fish struggle to break. They give off little taste "
                             "on their own.", ["finishedBaitEffects.summary", "mechanisms[1].summary"]),
            "watchOut": ("• Too much gives rock-hard baits\n• Add attractors: it has little taste of its own",
                         ["limitations[0]", "limitations[1]"]),
        },
        "comparedWith": [
            ("sodium_caseinate", "Sodium caseinate dissolves and glues the dough; acid casein stays grainy and "
                                 "makes it firm.", ["comparisons[0].summary"]),
        ],
    },
    "semolina": {
        "units": {
            "whatIsIt": ("Coarse flour from durum wheat, mostly starch.", ["identity.shortDefinition"]),
            "whyUseIt": ("• Gives the mix body\n• Helps the bait set in the boil",
                         ["primaryFunctions[0]", "primaryFunctions[1]"]),
            "inTheDough": ("Drinks liquid slowly, so the dough stiffens as it rests.", ["doughEffects.summary"]),
            "duringCooking": ("Its starch sets in the boil and firms the bait. Boil long enough or the middle "
                              "stays soft.", ["cookingEffects.summary", "mechanisms[0].summary"]),
            "finishedBait": ("Firm baits with an open inside that let flavour out steadily.",
                             ["finishedBaitEffects.summary"]),
            "watchOut": ("• Contains gluten\n• A filler, not an attractor", ["limitations.summary"]),
        },
        "comparedWith": [
            ("pre_cooked_semolina", "Pre-cooked semolina binds sooner in the dough and firms less in the boil.",
             ["comparisons[0].summary"]),
        ],
    },
    "egg_albumin": {
        "units": {
            "whatIsIt": ("Dried egg white: nearly pure egg protein.", ["identity.shortDefinition"]),
            "whyUseIt": ("• Binds the dough\n• Hardens the bait and its skin\n• Helps pop-up doughs hold air",
                         ["primaryFunctions[0]", "primaryFunctions[1]", "primaryFunctions[2]"]),
            "inTheDough": ("Dissolves in the liquid and makes the dough a little tacky.", ["doughEffects.summary"]),
            "duringCooking": ("Sets fast in the boil into a hard, rubbery skin.",
                              ["cookingEffects.summary", "mechanisms[0].summary"]),
            "finishedBait": ("Hard, long-lasting baits that crayfish and small fish leave alone.",
                             ["finishedBaitEffects.summary"]),
            "watchOut": ("• Too much makes baits rubbery and slow to give off attraction", ["limitations[0]"]),
        },
        "comparedWith": [
            ("acid_casein", "Albumin glues and sets with heat at small doses; acid casein adds firm bulk.",
             ["comparisons[0].summary"]),
        ],
    },
}

TECHNICAL, PLAIN = merged_records(TECHNICAL, PLAIN)

TECHNICAL_TRANSLATIONS, PLAIN_TRANSLATIONS = _translations()
