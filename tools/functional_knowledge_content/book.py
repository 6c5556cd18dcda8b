"""A compact way to author one ingredient's technical record and its plain units together.

Every category module of this folder that uses it fills one Book and exports its two dicts.
The plain units take their source paths from the sections they retell, so a later edit of a
technical text marks exactly the plain units written from it as stale.
"""

from functional_knowledge_authoring import (
    catalog_reference, distinguish, evidence, group, identity, mechanism, reference, section)

STATUS = {"C": "CURATED_KNOWLEDGE", "L": "LIMITED_KNOWLEDGE", "P": "PRODUCT_SPECIFIC_LIMITATION"}

# Published references reused across records: (type, title, publisher, year, supports).
_TEXTBOOK = "TECHNICAL_REFERENCE"
_REVIEW = "PEER_REVIEWED_LITERATURE"
_AGENCY = "REGULATORY_EVALUATION"
REFERENCES = {
    "fennema": (_TEXTBOOK, "Fennema's Food Chemistry, 5th edition",
                "Damodaran S., Parkin K. L. (eds.), CRC Press", 2017),
    "belitz": (_TEXTBOOK, "Food Chemistry, 4th edition", "Belitz H.-D., Grosch W., Schieberle P., Springer", 2009),
    "gsfa": (_AGENCY, "General Standard for Food Additives (CXS 192-1995)",
             "Codex Alimentarius Commission, FAO/WHO", 1995),
    "jecfa_specs": (_AGENCY, "Combined Compendium of Food Additive Specifications",
                    "Joint FAO/WHO Expert Committee on Food Additives, FAO", 2006),
    "kasumyan": (_REVIEW, "Taste preferences in fishes", "Kasumyan A. O., Døving K. B., Fish and Fisheries", 2003),
    "nrc_fish": (_TEXTBOOK, "Nutrient Requirements of Fish and Shrimp",
                 "National Research Council, The National Academies Press", 2011),
    "hydrocolloids": (_TEXTBOOK, "Handbook of Hydrocolloids, 2nd edition",
                      "Phillips G. O., Williams P. A. (eds.), Woodhead Publishing", 2009),
    "emulsifiers": (_TEXTBOOK, "Food Emulsifiers and Their Applications, 2nd edition",
                    "Hasenhuettl G. L., Hartel R. W. (eds.), Springer", 2008),
    "frankel": (_TEXTBOOK, "Lipid Oxidation, 2nd edition", "Frankel E. N., The Oily Press", 2005),
    "bailey": (_TEXTBOOK, "Bailey's Industrial Oil and Fat Products, 6th edition",
               "Shahidi F. (ed.), Wiley-Interscience", 2005),
    "reineccius": (_TEXTBOOK, "Flavor Chemistry and Technology, 2nd edition",
                   "Reineccius G., CRC Press", 2006),
    "fenaroli": (_TEXTBOOK, "Fenaroli's Handbook of Flavor Ingredients, 6th edition",
                 "Burdock G. A., CRC Press", 2010),
    "insects_feed": (_REVIEW, "State-of-the-art on use of insects as animal feed",
                     "Makkar H. P. S., Tran G., Heuzé V., Ankers P., Animal Feed Science and Technology", 2014),
    "feedipedia": (_TEXTBOOK, "Feedipedia: animal feed resources information system",
                   "INRAE, CIRAD, AFZ and FAO", None),
    "efsa_glycerol": (_AGENCY, "Re-evaluation of glycerol (E 422) as a food additive", "EFSA Panel on Food "
                      "Additives and Nutrient Sources added to Food, EFSA Journal", 2017),
    "efsa_propanediol": (_AGENCY, "Re-evaluation of propane-1,2-diol (E 1520) as a food additive",
                         "EFSA Panel on Food Additives and Flavourings, EFSA Journal", 2018),
    "efsa_sorbates": (_AGENCY, "Scientific Opinion on the re-evaluation of sorbic acid (E 200), potassium sorbate "
                      "(E 202) and calcium sorbate (E 203) as food additives",
                      "EFSA Panel on Food Additives and Nutrient Sources added to Food, EFSA Journal", 2015),
    "efsa_benzoates": (_AGENCY, "Scientific Opinion on the re-evaluation of benzoic acid (E 210), sodium benzoate "
                       "(E 211), potassium benzoate (E 212) and calcium benzoate (E 213) as food additives",
                       "EFSA Panel on Food Additives and Nutrient Sources added to Food, EFSA Journal", 2016),
    "efsa_propionates": (_AGENCY, "Scientific Opinion on the re-evaluation of propionic acid (E 280), sodium "
                         "propionate (E 281), calcium propionate (E 282) and potassium propionate (E 283) as food "
                         "additives", "EFSA Panel on Food Additives and Nutrient Sources added to Food, EFSA Journal",
                         2014),
    "efsa_tio2": (_AGENCY, "Safety assessment of titanium dioxide (E171) as a food additive",
                  "EFSA Panel on Food Additives and Flavourings, EFSA Journal", 2021),
    "efsa_lecithins": (_AGENCY, "Re-evaluation of lecithins (E 322) as a food additive",
                       "EFSA Panel on Food Additives and Nutrient Sources added to Food, EFSA Journal", 2017),
    "efsa_polysorbates": (_AGENCY, "Scientific Opinion on the re-evaluation of polysorbates (E 432-436) as food "
                          "additives", "EFSA Panel on Food Additives and Nutrient Sources added to Food, "
                          "EFSA Journal", 2015),
    "efsa_e471": (_AGENCY, "Re-evaluation of mono- and di-glycerides of fatty acids (E 471) as food additives",
                  "EFSA Panel on Food Additives and Nutrient Sources added to Food, EFSA Journal", 2017),
    "efsa_steviol": (_AGENCY, "Scientific Opinion on the safety of steviol glycosides for the proposed uses as a "
                     "food additive", "EFSA Panel on Food Additives and Nutrient Sources added to Food, "
                     "EFSA Journal", 2010),
    "transglutaminase": (_REVIEW, "Transglutaminase and its use for food processing",
                         "Motoki M., Seguro K., Trends in Food Science and Technology", 1998),
}

# Works the compact records cite too: one spelling of each across all records.
from functional_knowledge_content.compact_record import REFS as _CITED  # noqa: E402

for _key, _cited in {"belitz": "belitz2009", "kasumyan": "kasumyan2003", "nrc_fish": "nrc2011",
                     "frankel": "frankel2005", "hydrocolloids": "phillips2009"}.items():
    REFERENCES[_key] = _CITED[_cited]

_DEFAULT_SUPPORTS = ["identity", "mechanisms", "limitations"]


def _sources(refs, catalog_note):
    out = [catalog_reference(catalog_note)]
    for key in refs:
        rtype, title, publisher, year = REFERENCES[key]
        out.append(reference(key, rtype, title, publisher, year, list(_DEFAULT_SUPPORTS)))
    return out


class Book:
    """Collects the technical and plain records of one category module."""

    def __init__(self):
        self.technical = {}
        self.plain = {}

    def add(self, rid, *, define, functions, mechanisms, use, dough, cook, finished, compare, limits, plain,
            status="C", refs=(), flags=(), confidence=("High", "Medium"),
            catalog_note="Identity, composition and dose range as listed in the built-in catalog."):
        """mechanisms: [(suffix, CLASS, summary)]; compare: [(other id, summary, note)] or
        [("group", group id, summary, related ids)]; plain: what, why, dough, cook, fin, watch, cmp."""
        if rid in self.technical:
            raise ValueError(f"{rid} is authored twice")
        refs = list(refs)
        literature = refs or None
        practice = dict(source_class="BaitIndustryPractice", confidence="Medium", source_ids=["catalog_identity"])
        comparisons = []
        for c in compare:
            if c[0] == "group":
                comparisons.append(group(c[1], c[2], c[3]))
            else:
                comparisons.append(distinguish(c[0], c[1], c[2] if len(c) > 2 else ""))
        technical = {
            "knowledgeStatus": STATUS[status],
            "identity": identity(define),
            "primaryFunctions": list(functions),
            "mechanisms": [mechanism(f"{rid}_{suffix}", mclass, summary,
                                     "LiteratureEstimate" if literature else "BaitIndustryPractice",
                                     "Medium" if literature else "Low", literature or ["catalog_identity"])
                           for suffix, mclass, summary in mechanisms],
            "practicalUses": section(use, **practice),
            "doughEffects": section(dough, **practice),
            "cookingEffects": section(cook, **practice),
            "finishedBaitEffects": section(finished, **practice),
            "comparisons": comparisons,
            "limitations": list(limits),
            "flags": list(flags),
            "confidence": {"identity": confidence[0], "mechanismOverall": confidence[1]},
            "sources": _sources(refs, catalog_note),
        }
        self.technical[rid] = technical
        self.plain[rid] = self._plain(technical, plain)

    @staticmethod
    def _plain(technical, p):
        n_functions = min(len(technical["primaryFunctions"]), 3)
        why_paths = [f"primaryFunctions[{i}]" for i in range(n_functions)] + ["practicalUses.summary"]
        watch_paths = [f"limitations[{i}]" for i in range(min(len(technical["limitations"]), 4))]
        units = {
            "whatIsIt": (p["what"], ["identity.shortDefinition"]),
            "whyUseIt": (p["why"], why_paths),
            "inTheDough": (p["dough"], ["doughEffects.summary"]),
            "duringCooking": (p["cook"], ["cookingEffects.summary"]),
            "finishedBait": (p["fin"], ["finishedBaitEffects.summary"]),
            "watchOut": (p["watch"], watch_paths),
        }
        compared = []
        texts = p.get("cmp", [])
        if len(texts) != len(technical["comparisons"]):
            raise ValueError("one plain comparison text per technical comparison")
        for i, (c, text) in enumerate(zip(technical["comparisons"], texts)):
            paths = [f"comparisons[{i}].summary"]
            if c.get("note"):
                paths.append(f"comparisons[{i}].note")
            compared.append((c.get("otherIngredientId"), text, paths))
        return {"units": units, "comparedWith": compared}


__all__ = ["Book", "evidence"]
