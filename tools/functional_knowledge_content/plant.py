"""Functional knowledge: plant proteins - legume and soya flours, refined plant proteins,
plant hydrolysates and the green microalgae.
"""

from functional_knowledge_content.compact_record import adder, facts

TECHNICAL = {}
PLAIN = {}
add = adder(TECHNICAL, PLAIN)


# ---- legume flours ----------------------------------------------------------------------------

def legume_flour(rid, what, definition, note, cmp):
    f = facts(rid)
    add(rid, "C",
        f"{definition} About {f['protein']} percent protein, {f['fat']} percent fat and {f['fiber']} percent fibre "
        "as supplied.",
        [f"Adds inexpensive plant protein ({f['protein']} percent) and body to a base mix.",
         "Helps bind the boiled bait through its starch and protein.",
         note],
        [("STARCH_GELATINIZATION",
          "Legume starch swells and gelatinises in the boil, and the globulin proteins set with the egg; together "
          "they give moderate binding."),
         ("COMPOSITION",
          "Legume protein is rich in lysine but low in methionine, so it complements cereal and animal proteins "
          "rather than replacing them.")],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix as a cheaper protein and "
        "filler, paired with animal protein to balance the amino acids.",
        "Takes up liquid readily and gives a smooth, slightly heavy dough.",
        "The starch sets in the boil and firms the bait; raw beany notes cook off.",
        "Moderately firm baits with a mild, sweet-beany taste.",
        [cmp[:2]],
        ["Low in methionine: not a complete protein on its own.",
         "Large shares give dense, heavy baits.",
         "Raw legume flour carries enzyme inhibitors; cooking the bait reduces them."],
        ["belitz2009", "nrc2011"],
        {"what": f"{what}. About {f['protein']} percent protein.",
         "why": ["Cheap plant protein and body", "Helps the boiled bait hold", note.rstrip(".")],
         "dough": "Soaks up liquid readily; the dough feels smooth and a bit heavy.",
         "cook": "Sets in the boil and firms the bait.",
         "bait": "Moderately firm baits with a mild, sweet-beany taste.",
         "watch": ["Pair it with animal protein", "Too much makes heavy baits", "Needs cooking to be digestible"],
         "cmp": [cmp[2]]})


legume_flour("chickpea_flour", "Gram flour milled from chickpeas",
             "Chickpea (gram) flour milled from dried chickpeas; sweet-beany and binding when cooked.",
             "Gives a sweet, nutty-beany note.",
             ("pea_flour", "{{ingredient:pea_flour}} is similar in protein but leaner and more starchy; chickpea "
              "flour carries more fat and a sweeter taste.", "Pea flour is leaner; chickpea is sweeter."))
legume_flour("pea_flour", "Milled whole yellow peas",
             "Flour of whole yellow peas; a starchy plant protein.",
             "Adds starch for a firmer set.",
             ("pea_protein", "{{ingredient:pea_protein}} is the protein extracted from peas, nearly four times as "
              "concentrated; pea flour is mostly starch.", "Pea protein is far more concentrated."))
legume_flour("lupin_flour", "Flour of sweet lupin seed: protein-rich and low in starch",
             "Sweet lupin flour; protein-rich, fibre-rich and low in starch.",
             "Adds protein and fibre with little starch.",
             ("soya_flour", "{{ingredient:soya_flour}} has more protein; lupin flour has more fibre, almost no "
              "starch and a milder taste.", "Soya flour has more protein; lupin is milder and more fibrous."))


# ---- soya flours ------------------------------------------------------------------------------

def soya(rid, what, definition, cmp, full_fat=False, processed=""):
    f = facts(rid)
    add(rid, "C",
        f"{definition} About {f['protein']} percent protein and {f['fat']} percent fat as supplied.",
        [f"Supplies plant protein ({f['protein']} percent) with the best amino acid balance of the common legumes.",
         "Adds soya oil for energy and a rich, sweet-nutty taste." if full_fat else
         "Adds a sweet, beany background note and body.",
         "Binds moderately and takes up water well."],
        [("COMPOSITION",
          "Soya protein is rich in lysine but limited in methionine; "
          + ("the oil stays in the flour." if full_fat else "most of the oil has been removed.")),
         ("HEAT_TREATMENT",
          "Raw soya carries trypsin inhibitors and a green, beany flavour; "
          + (f"heat treatment {processed} inactivates most of the inhibitors and sweetens the taste." if processed
             else "the boil of the bait reduces the inhibitors and the beany taste."))],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix in fishmeal, birdfood and "
        "nut bases as a cheaper protein.",
        "Absorbs a fair amount of liquid and gives a smooth dough"
        + (" that feels rich and slightly oily." if full_fat else "."),
        "Firms with the egg in the boil.",
        "Moderately firm baits with a sweet, nutty-beany leak" + (" and a little oil." if full_fat else "."),
        [cmp[:2]],
        ["Low in methionine: pair it with animal protein.",
         "The oil goes stale with time: store it cool." if full_fat else
         "Untoasted flour tastes green and beany until cooked.",
         "Large shares make dense, heavy baits."],
        ["soy2008", "nrc2011"],
        {"what": f"{what}. About {f['protein']} percent protein and {f['fat']} percent fat.",
         "why": ["Good-value plant protein", "Soya oil and a rich nutty taste" if full_fat else "A sweet, beany note",
                 "Binds moderately"],
         "dough": "Soaks up a fair amount of liquid; the dough is smooth"
                  + (" and a little oily." if full_fat else "."),
         "cook": "Firms with the egg.",
         "bait": "Moderately firm baits with a sweet, nutty leak.",
         "watch": ["Pair it with animal protein", "Keep it cool: the oil goes stale" if full_fat else
                   "Raw flour tastes beany until cooked", "Big shares make dense baits"],
         "cmp": [cmp[2]]})


soya("defatted_soya_flour", "Soya flour with the oil extracted",
     "Solvent-extracted, defatted soya flour of about 50 percent protein.",
     ("soya_flour_full_fat", "{{ingredient:soya_flour_full_fat}} keeps the oil, so it has less protein and more "
      "energy; defatted flour is leaner and keeps longer.", "Full-fat soya keeps the oil; defatted is leaner."))
soya("soya_flour", "Toasted soya flour; sweet-beany with some fat",
     "Toasted soya flour with some fat left in; a sweet-beany plant protein.",
     ("defatted_soya_flour", "{{ingredient:defatted_soya_flour}} has more protein and almost no fat.",
      "Defatted soya flour has more protein and no fat."), processed="by toasting")
soya("soya_flour_full_fat", "Heat-treated full-fat soya flour",
     "Heat-treated full-fat soya flour; sweet, fat-rich plant protein.",
     ("toasted_soya_flour", "{{ingredient:toasted_soya_flour}} is roasted further for a nuttier taste; otherwise "
      "the two are alike.", "Toasted soya flour is roasted for a nuttier taste."), full_fat=True,
     processed="in manufacture")
soya("toasted_soya_flour", "Roasted full-fat soya flour; nutty and sweet",
     "Roasted full-fat soya flour; nutty and sweet.",
     ("soya_flour_full_fat", "{{ingredient:soya_flour_full_fat}} is heat-treated but less roasted, so milder.",
      "Plain full-fat soya is milder."), full_fat=True, processed="by roasting")
soya("extruded_full_fat_soy_meal", "Extruded full-fat soybean meal: cooked and digestible",
     "Extruded full-fat soybean meal; cooked under pressure, digestible and fat-rich.",
     ("soya_flour_full_fat", "{{ingredient:soya_flour_full_fat}} is a finer flour of the same composition; the "
      "extruded meal is coarser and more thoroughly cooked.", "Full-fat soya flour is finer."), full_fat=True,
     processed="by extrusion cooking")


# ---- refined plant proteins --------------------------------------------------------------------

def plant_protein(rid, what, definition, source, cmp, extra_limit=None):
    f = facts(rid)
    strong = f["binding"] >= 0.6
    add(rid, "C",
        f"{definition} About {f['protein']} percent protein and {f['fat']} percent fat as supplied.",
        [f"Raises protein ({f['protein']} percent) with little starch or fat.",
         "Binds water and " + ("binds the dough well." if strong else "adds moderate binding."),
         "Offers a cheaper, neutral-tasting alternative to milk proteins."],
        [("WATER_ABSORPTION", f"Refined {source} protein takes up several times its weight of water and swells, "
          "thickening the dough."),
         ("PROTEIN_NETWORK", f"On heating, the {source} globulins unfold and set with the egg, firming the bait.")],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix to lift protein in birdfood, "
        "nut and cereal bases.",
        "Thirsty: allow a little more liquid or the dough turns stiff and crumbly.",
        "Sets with the egg and firms the bait.",
        "Firm baits with a bland, slightly earthy taste and little leak of their own.",
        [cmp[:2]],
        ["Bland: it brings little attraction of its own.",
         "Takes up a lot of liquid; adjust the eggs or liquids."] + ([extra_limit] if extra_limit else []),
        ["belitz2009"],
        {"what": f"{what}. About {f['protein']} percent protein.",
         "why": ["Lots of protein, little starch or fat", "Binds water and the dough",
                 "Cheaper than milk proteins"],
         "dough": "Thirsty: add a little more liquid or the dough gets stiff.",
         "cook": "Sets with the egg and firms the bait.",
         "bait": "Firm baits with a bland, earthy taste.",
         "watch": ["Tastes of little", "Adjust the liquid"] + (["Low in methionine"] if extra_limit else []),
         "cmp": [cmp[2]]})


plant_protein("pea_protein", "Pea protein concentrate", "Pea protein concentrate of about 80 "
              "percent protein.", "pea",
              ("pea_protein_isolate", "{{ingredient:pea_protein_isolate}} is purer and a little more soluble; the "
               "concentrate is cheaper.", "The isolate is purer; the concentrate cheaper."),
              "Low in methionine; pair it with animal protein.")
plant_protein("pea_protein_isolate", "Pea protein isolate", "Pea protein isolate of about 85 "
              "percent protein.", "pea",
              ("yellow_pea_protein_isolate", "{{ingredient:yellow_pea_protein_isolate}} is the same kind of "
               "product; the two behave alike.", "Yellow pea protein isolate behaves the same."),
              "Low in methionine; pair it with animal protein.")
plant_protein("yellow_pea_protein_isolate", "Protein isolate from yellow peas",
              "Protein isolate from yellow peas, about 84 percent protein.", "pea",
              ("pea_protein_isolate", "{{ingredient:pea_protein_isolate}} is the same kind of product.",
               "Pea protein isolate behaves the same."), "Low in methionine; pair it with animal protein.")
plant_protein("potato_protein", "Potato protein concentrate with a well-balanced amino acid profile",
              "Potato protein concentrate, well balanced in essential amino acids.", "potato",
              ("pea_protein", "{{ingredient:pea_protein}} is cheaper but limited in methionine; potato protein has "
               "the better amino acid balance and binds more firmly.",
               "Pea protein is cheaper; potato protein is better balanced and binds more."))
plant_protein("soya_isolate", "Soy protein isolate; bland and water-binding",
              "Soy protein isolate of about 90 percent protein; bland and water-binding.", "soya",
              ("soy_protein_concentrate", "{{ingredient:soy_protein_concentrate}} holds less protein and more fibre "
               "and binds less; the isolate is purer and gels better.", "The concentrate is less pure and binds less."))
plant_protein("soy_protein_concentrate", "Alcohol-washed soy protein concentrate",
              "Alcohol-washed soy protein concentrate of 65 percent protein.", "soya",
              ("soya_isolate", "{{ingredient:soya_isolate}} is purer and binds more strongly.",
               "Soya isolate is purer and binds more."))


# ---- plant hydrolysates ------------------------------------------------------------------------

def plant_hydro(rid, what, definition, taste, cmp):
    f = facts(rid)
    add(rid, "C",
        f"{definition} About {f['protein']} percent protein as supplied.",
        [f"Releases soluble {taste} peptides and free amino acids quickly from the bait.",
         "Adds a savoury taste boost without animal protein."],
        [("HYDROLYSIS", "Enzymes cut the protein into peptides and free amino acids that dissolve at once and leave "
          "the bait by diffusion; the hydrolysed protein no longer binds."),
         ("TASTE_STIMULATION", "Free amino acids such as glutamic acid, alanine and glycine are taste stimulants for "
          "carp.")],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix as a soluble attractor.",
        "Dissolves and softens the dough slightly; no binding.",
        "Does not set; part of it leaches during the boil.",
        "Baits with a quick savoury leak that fades over hours.",
        [cmp[:2]],
        ["Too much softens the bait.", "Draws moisture: keep it sealed.",
         "Bitter notes at high inclusion."],
        ["belitz2009", "marui1983"],
        {"what": f"{what}. About {f['protein']} percent protein, already broken down.",
         "why": [f"Quick savoury {taste} leak", "Taste boost without animal protein"],
         "dough": "Dissolves and softens the dough a little.",
         "cook": "Doesn't set; some washes out.",
         "bait": "A quick savoury leak that fades.",
         "watch": ["Too much softens the bait", "Keep it sealed", "Bitter in large amounts"],
         "cmp": [cmp[2]]})


plant_hydro("wheat_protein_hydrolysate", "Wheat gluten broken down by enzymes",
            "Enzymatically hydrolysed wheat gluten; soluble savoury peptides, rich in glutamine.", "wheat",
            ("wheat_gluten", "{{ingredient:wheat_gluten}} is the intact protein and the strongest plant binder; the "
             "hydrolysate has lost all binding and only leaks.", "Wheat gluten binds strongly; this only leaks."))
plant_hydro("peanut_hydrolysate", "Peanut protein broken down by enzymes; sweet-nutty",
            "Hydrolysed peanut protein; soluble, sweet-nutty peptides.", "nutty",
            ("peanut_flour", "{{ingredient:peanut_flour}} builds body and leaks slowly; the hydrolysate leaks the "
             "nutty taste at once.", "Peanut flour leaks slowly; this at once."))
plant_hydro("soy_protein_hydrolysate", "Soy protein broken down by enzymes",
            "Enzymatically hydrolysed soy protein; soluble savoury peptides.", "soya",
            ("soya_isolate", "{{ingredient:soya_isolate}} binds and sets; the hydrolysate only leaks.",
             "Soya isolate binds; this only leaks."))
plant_hydro("pea_protein_hydrolysate", "Pea protein broken down by enzymes",
            "Hydrolysed pea protein; soluble plant peptides.", "pea",
            ("soy_protein_hydrolysate", "{{ingredient:soy_protein_hydrolysate}} is similar and more savoury.",
             "Soy protein hydrolysate is similar and more savoury."))
plant_hydro("potato_protein_hydrolysate", "Potato protein broken down by enzymes",
            "Hydrolysed potato protein; soluble peptides with a balanced amino acid spectrum.", "potato",
            ("pea_protein_hydrolysate", "{{ingredient:pea_protein_hydrolysate}} is similar; potato peptides have the "
             "better amino acid balance.", "Pea hydrolysate is similar, less balanced."))
plant_hydro("rice_protein_hydrolysate", "Rice protein broken down by enzymes; mild",
            "Hydrolysed rice protein; mild soluble peptides.", "mild rice",
            ("soy_protein_hydrolysate", "{{ingredient:soy_protein_hydrolysate}} is more savoury; rice peptides are "
             "milder.", "Soy hydrolysate is more savoury."))


# ---- microalgae ------------------------------------------------------------------------------

def algae(rid, what, definition, cmp, flakes=False):
    f = facts(rid)
    add(rid, "C",
        f"{definition} About {f['protein']} percent protein and {f['fat']} percent fat as supplied.",
        ["Colours baits a deep green.", "Adds digestible protein, pigments and vitamins at a small share.",
         "Gives a fine, marine-green note."],
        [("COMPOSITION", "The cells carry protein, chlorophyll and carotenoids; blue-green spirulina also carries "
          "the blue pigment phycocyanin, which leaches into water."
          if "spirulina" in rid else
          "The cells carry protein, chlorophyll and carotenoids inside a tough cell wall that releases them slowly.")],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix for colour and a green note.",
        "Colours the dough strongly; at these doses it barely changes the texture."
        + (" Flakes soften as they take up liquid." if flakes else ""),
        "The green darkens slightly in the boil.",
        "Dark green baits with a faint marine-green leak.",
        [cmp[:2]],
        ["Higher doses make the bait bitter.", "Strong colour: a little goes a long way."],
        ["belitz2009"],
        {"what": f"{what}. About {f['protein']} percent protein.",
         "why": ["Deep green colour", "Protein, pigments and vitamins", "A fine green-marine note"],
         "dough": "Colours the dough strongly; little else changes.",
         "cook": "The green darkens a little.",
         "bait": "Dark green baits with a faint leak.",
         "watch": ["Too much turns the bait bitter", "A little goes a long way"],
         "cmp": [cmp[2]]})


algae("spirulina", "Dried spirulina algae flakes", "Dried spirulina (Arthrospira) flakes; green and very "
      "digestible.", ("spirulina_powder", "{{ingredient:spirulina_powder}} is the same alga milled fine; it colours "
                      "more evenly.", "The powder colours more evenly."), flakes=True)
algae("spirulina_powder", "Fine spirulina algae powder", "Fine spirulina (Arthrospira) powder; deep green with a "
      "marine note.", ("chlorella_powder", "{{ingredient:chlorella_powder}} is a green alga with a tougher cell wall "
                       "and similar protein; spirulina digests more easily.", "Chlorella is similar but tougher."))
algae("chlorella_powder", "Dried chlorella algae", "Dried chlorella, a green microalga; vitamin-rich protein.",
      ("spirulina_powder", "{{ingredient:spirulina_powder}} has no tough cell wall and is more digestible; chlorella "
       "is greener and less blue.", "Spirulina digests more easily."))


# ---- single plant proteins -------------------------------------------------------------------

_cg = facts("corn_gluten")
add("corn_gluten", "C",
    f"Corn gluten meal: the protein fraction left from wet-milling maize, about {_cg['protein']} percent protein; "
    "yellow and rich in xanthophylls.",
    ["Adds concentrated plant protein cheaply.", "Colours baits yellow.", "Builds firmness without stickiness."],
    [("COMPOSITION", "Mostly zein, an insoluble maize protein very low in lysine and tryptophan, with yellow "
      "xanthophyll pigments."),
     ("WATER_ABSORPTION", "Zein repels water, so the meal takes up little liquid and binds weakly.")],
    f"Used at {_cg['usage_min_pct']} to {_cg['usage_max_pct']} percent of the dry mix as a cheap protein and yellow "
    "colour.",
    "Takes up little liquid; gives a dry, short dough.",
    "Stays as firm particles through the boil.",
    "Firm yellow baits with little leak.",
    [("soya_isolate", "{{ingredient:soya_isolate}} has a far better amino acid balance and binds well; corn gluten "
      "is cheaper, low in lysine and binds weakly.")],
    ["Very low in lysine: never a main protein.", "Binds weakly; needs binders.", "Little attraction of its own."],
    ["corn2003", "nrc2011"],
    {"what": f"Maize protein meal, about {_cg['protein']} percent protein, bright yellow.",
     "why": ["Cheap plant protein", "Yellow colour", "Firmness without stickiness"],
     "dough": "Soaks up little liquid; the dough feels dry and short.",
     "cook": "Stays as firm bits through the boil.",
     "bait": "Firm yellow baits that leak little.",
     "watch": ["Poor protein balance", "Needs binders", "Little attraction"],
     "cmp": ["Soya isolate is better protein and binds; corn gluten is cheaper and yellow."]})

_fs = facts("fermented_soybean_powder")
add("fermented_soybean_powder", "C",
    f"Soybean meal fermented with bacteria; partly predigested and tangy. About {_fs['protein']} percent protein as "
    "supplied.",
    ["Supplies plant protein that is easier to digest than plain soya meal.",
     "Adds a tangy, savoury fermented note that leaks faster."],
    [("FERMENTATION", "Bacterial fermentation breaks part of the protein into peptides and free amino acids and "
      "breaks down much of the trypsin inhibitors and indigestible sugars of raw soya.")],
    f"Used at {_fs['usage_min_pct']} to {_fs['usage_max_pct']} percent of the dry mix in savoury and fishmeal "
    "bases.",
    "Takes up liquid and gives a slightly softer dough than plain soya flour.",
    "Firms with the egg; the tangy note softens in the boil.",
    "Moderately firm baits with a savoury, tangy leak.",
    [("soya_flour", "{{ingredient:soya_flour}} is plain toasted soya; the fermented meal is more digestible, more "
      "soluble and more savoury.")],
    ["Low in methionine like all soya.", "The fermented smell is not to every taste in sweet baits."],
    ["soy2008"],
    {"what": f"Fermented soybean meal: tangy and easier to digest. About {_fs['protein']} percent protein.",
     "why": ["Easier to digest than plain soya", "Tangy, savoury leak"],
     "dough": "Gives a slightly softer dough than soya flour.",
     "cook": "Firms with the egg; the tang softens.",
     "bait": "Firm baits with a savoury, tangy leak.",
     "watch": ["Pair it with animal protein", "Suits savoury more than sweet baits"],
     "cmp": ["Soya flour is plain; this is more digestible and savoury."]})

_hp = facts("hemp_protein")
add("hemp_protein", "C",
    f"Hemp protein powder from pressed hemp seed; green and earthy. About {_hp['protein']} percent protein, "
    f"{_hp['fat']} percent fat and {_hp['fiber']} percent fibre as supplied.",
    ["Adds plant protein rich in arginine.", "Gives a nutty, earthy note and a green-brown colour.",
     "Opens the texture with its fibre."],
    [("COMPOSITION", "Edestin-rich seed protein with a high arginine content, plus husk fibre and residual hemp oil "
      "rich in polyunsaturated fatty acids.")],
    f"Used at {_hp['usage_min_pct']} to {_hp['usage_max_pct']} percent of the dry mix in seed and nut bases.",
    "The fibre takes up liquid; the dough is slightly coarse and short.",
    "Firms with the egg; the fibre keeps the bait open.",
    "Open-textured baits with a nutty leak.",
    [("hemp_seed_meal", "{{ingredient:hemp_seed_meal}} is the press cake with less protein and more fibre; the "
      "protein powder is more concentrated.")],
    ["The residual oil goes stale; keep it cool.", "Binds weakly; needs binders."],
    ["belitz2009"],
    {"what": f"Hemp seed protein powder, about {_hp['protein']} percent protein.",
     "why": ["Plant protein rich in arginine", "Nutty, earthy note", "Opens the texture"],
     "dough": "Soaks up liquid; the dough feels a bit coarse.",
     "cook": "Firms with the egg and stays open.",
     "bait": "Open baits with a nutty leak.",
     "watch": ["Keep it cool", "Needs binders"],
     "cmp": ["Hemp seed meal has less protein and more fibre."]})
