"""One call builds an ingredient's technical record and its plain twin.

The plain texts answer fixed questions, so each unit's source paths follow from the unit:
what it is from the definition, why to use it from the primary functions, the dough from the
dough section and the first mechanism, and so on. Writing them once here keeps every plain text
tied to exactly the technical texts it restates, which is what makes staleness meaningful.

Facts that the catalog states (protein, fat, usage) are read from the catalog CSV, so a text
never disagrees with the figure the analysis uses.
"""

import csv
import os

from functional_knowledge_authoring import (
    catalog_reference, distinguish, evidence, group, identity, mechanism, reference, section)

_CSV = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                    "resources", "data", "ingredient_catalog_CLASSIFIED.csv")
_ROWS = None

# Well-known references, cited by key. Only works whose publisher, title and year are certain.
REFS = {
    "nrc2011": ("TECHNICAL_REFERENCE", "Nutrient Requirements of Fish and Shrimp",
                "National Research Council (National Academies Press)", 2011),
    "fao142": ("TECHNICAL_REFERENCE", "The production of fish meal and oil (Fisheries Technical Paper 142, Rev. 1)",
               "Food and Agriculture Organization of the United Nations (FAO)", 1986),
    "kristinsson2000": ("PEER_REVIEWED_LITERATURE",
                        "Fish protein hydrolysates: production, biochemical, and functional properties",
                        "Kristinsson, H.G.; Rasco, B.A. (Critical Reviews in Food Science and Nutrition 40)", 2000),
    "carr1996": ("PEER_REVIEWED_LITERATURE",
                 "Stimulants of feeding behavior in fish: analyses of tissues of diverse marine organisms",
                 "Carr, W.E.S.; Netherton, J.C.; Gleeson, R.A.; Derby, C.D. (Biological Bulletin 190)", 1996),
    "kasumyan2003": ("PEER_REVIEWED_LITERATURE", "Taste preferences in fishes",
                     "Kasumyan, A.O.; Doving, K.B. (Fish and Fisheries 4)", 2003),
    "marui1983": ("PEER_REVIEWED_LITERATURE",
                  "Gustatory specificity for amino acids in the facial taste system of the carp, Cyprinus carpio L.",
                  "Marui, T.; Harada, S.; Kasahara, Y. (Journal of Comparative Physiology 153)", 1983),
    "everson2000": ("TECHNICAL_REFERENCE", "Krill: Biology, Ecology and Fisheries",
                    "Everson, I. (ed.) (Blackwell Science)", 2000),
    "fox1998": ("TECHNICAL_REFERENCE", "Dairy Chemistry and Biochemistry",
                "Fox, P.F.; McSweeney, P.L.H. (Blackie Academic and Professional)", 1998),
    "foegeding2002": ("PEER_REVIEWED_LITERATURE",
                      "Advances in modifying and understanding whey protein functionality",
                      "Foegeding, E.A.; Davis, J.P.; Doucet, D.; McGuffey, M.K. (Trends in Food Science and "
                      "Technology 13)", 2002),
    "mine1995": ("PEER_REVIEWED_LITERATURE", "Recent advances in the understanding of egg white protein functionality",
                 "Mine, Y. (Trends in Food Science and Technology 6)", 1995),
    "mine2008": ("TECHNICAL_REFERENCE", "Egg Bioscience and Biotechnology", "Mine, Y. (ed.) (Wiley-Interscience)",
                 2008),
    "wieser2007": ("PEER_REVIEWED_LITERATURE", "Chemistry of gluten proteins", "Wieser, H. (Food Microbiology 24)",
                   2007),
    "lund1984": ("PEER_REVIEWED_LITERATURE",
                 "Influence of time, temperature, moisture, ingredients, and processing conditions on starch "
                 "gelatinization", "Lund, D. (CRC Critical Reviews in Food Science and Nutrition 20)", 1984),
    "spies1982": ("PEER_REVIEWED_LITERATURE", "Effect of sugars on starch gelatinization",
                  "Spies, R.D.; Hoseney, R.C. (Cereal Chemistry 59)", 1982),
    "phillips2009": ("TECHNICAL_REFERENCE", "Handbook of Hydrocolloids (2nd edition)",
                     "Phillips, G.O.; Williams, P.A. (eds.) (Woodhead Publishing)", 2009),
    "frankel2005": ("TECHNICAL_REFERENCE", "Lipid Oxidation (2nd edition)", "Frankel, E.N. (The Oily Press)", 2005),
    "belitz2009": ("TECHNICAL_REFERENCE", "Food Chemistry (4th edition)",
                   "Belitz, H.-D.; Grosch, W.; Schieberle, P. (Springer)", 2009),
    "delcour2010": ("TECHNICAL_REFERENCE", "Principles of Cereal Science and Technology (3rd edition)",
                    "Delcour, J.A.; Hoseney, R.C. (AACC International)", 2010),
    "bemiller2009": ("TECHNICAL_REFERENCE", "Starch: Chemistry and Technology (3rd edition)",
                     "BeMiller, J.; Whistler, R. (eds.) (Academic Press)", 2009),
    "soy2008": ("TECHNICAL_REFERENCE", "Soybeans: Chemistry, Production, Processing, and Utilization",
                "Johnson, L.A.; White, P.J.; Galloway, R. (eds.) (AOCS Press)", 2008),
    "corn2003": ("TECHNICAL_REFERENCE", "Corn: Chemistry and Technology (2nd edition)",
                 "White, P.J.; Johnson, L.A. (eds.) (American Association of Cereal Chemists)", 2003),
    "mcclements2015": ("TECHNICAL_REFERENCE", "Food Emulsions: Principles, Practices, and Techniques (3rd edition)",
                       "McClements, D.J. (CRC Press)", 2015),
}

STATUS = {"C": "CURATED_KNOWLEDGE", "L": "LIMITED_KNOWLEDGE", "P": "PRODUCT_SPECIFIC_LIMITATION"}


def row(rid):
    """The catalog row of an id; a missing id is an authoring error."""
    global _ROWS
    if _ROWS is None:
        with open(_CSV, encoding="utf-8", newline="") as f:
            _ROWS = {r["id"]: r for r in csv.DictReader(f)}
    return _ROWS[rid]


def num(value):
    """A catalog figure as written in prose: 9, 1.5."""
    x = float(value)
    return str(int(x)) if x == int(x) else f"{x:g}"


def facts(rid):
    r = row(rid)
    out = {k: num(r[k] or 0) for k in ("protein", "fat", "fiber", "usage_min_pct", "usage_max_pct")}
    out["ml_min"] = num(float(r["usage_min_pct"]) * 10)
    out["ml_max"] = num(float(r["usage_max_pct"]) * 10)
    out["name"] = r["name"]
    out["f"] = float(r["fat"] or 0)
    out["p"] = float(r["protein"] or 0)
    out["binding"] = float(r["binding"] or 0)
    out["solubility"] = float(r["solubility"] or 0)
    return out


def _comparison(c):
    if c[0] == "group":
        _, gid, summary, related = c
        return group(gid, summary, related)
    other, summary = c[0], c[1]
    return distinguish(other, summary, c[2] if len(c) > 2 else "")


def build(rid, status, definition, functions, mechs, uses, dough, cooking, finished, comparisons, limitations,
          refs, plain, confidence="Medium", flags=None):
    """(technical record, plain record).

    mechs: [(mechanismClass, summary)]; comparisons: [(other id, summary[, note])] or
    [("group", group id, summary, [related ids])]; plain: what, why [bullets], dough, cook, bait,
    watch [bullets], cmp [one text per comparison].
    """
    refs = list(refs)
    lit = "LiteratureEstimate" if refs else "BaitIndustryPractice"
    level = {"C": "Medium", "L": "Low", "P": "Low"}[status] if confidence == "Medium" else confidence
    mechanisms, seen = [], set()
    for cls, text in mechs:
        mid = f"{rid}_{cls.lower()}"
        while mid in seen:
            mid += "_2"
        seen.add(mid)
        mechanisms.append(mechanism(mid, cls, text, lit, level, refs[:2]))
    sources = [catalog_reference()]
    for key in refs:
        rtype, title, publisher, year = REFS[key]
        sources.append(reference(key, rtype, title, publisher, year, ["identity", "mechanisms", "limitations"]))
    technical = {
        "knowledgeStatus": STATUS[status],
        "identity": identity(definition, ["catalog_identity"] + refs[:1]),
        "primaryFunctions": list(functions),
        "mechanisms": mechanisms,
        "practicalUses": section(uses, "BaitIndustryPractice", level),
        "doughEffects": section(dough, "BaitIndustryPractice", level),
        "cookingEffects": section(cooking, "BaitIndustryPractice", level),
        "finishedBaitEffects": section(finished, "BaitIndustryPractice", level),
        "comparisons": [_comparison(c) for c in comparisons],
        "limitations": list(limitations),
        "confidence": {"identity": "High" if status != "P" else "Medium", "mechanismOverall": level},
        "sources": sources,
    }
    if flags:
        technical["flags"] = list(flags)
    why = plain["why"]
    watch = plain["watch"]
    units = {
        "whatIsIt": (plain["what"], ["identity.shortDefinition"]),
        "whyUseIt": ("\n".join("• " + b for b in why),
                     [f"primaryFunctions[{i}]" for i in range(min(len(functions), 4))]),
        "inTheDough": (plain["dough"], ["doughEffects.summary", "mechanisms[0].summary"]),
        "duringCooking": (plain["cook"], ["cookingEffects.summary"]),
        "finishedBait": (plain["bait"], ["finishedBaitEffects.summary"]),
        "watchOut": ("\n".join("• " + b for b in watch),
                     [f"limitations[{i}]" for i in range(min(len(limitations), 4))]),
    }
    compared = []
    for i, text in enumerate(plain["cmp"]):
        c = comparisons[i]
        other = c[3][0] if c[0] == "group" else c[0]
        compared.append((other, text, [f"comparisons[{i}].summary"]))
    return technical, {"units": units, "comparedWith": compared}


def adder(technical, plain):
    """add(rid, **fields) for a module's TECHNICAL and PLAIN; an id may be added once."""
    def add(rid, *args, **kwargs):
        if rid in technical:
            raise ValueError(f"{rid} is authored twice")
        technical[rid], plain[rid] = build(rid, *args, **kwargs)
    return add


__all__ = ["REFS", "STATUS", "adder", "build", "evidence", "facts", "num", "row"]
