"""Functional knowledge: liquid foods - sugar syrups, amino acid compounds, steep liquor and
fermented extracts, kelp, liver, yeast and invertebrate liquids.

All of them count as part of the wet ingredients and are dosed in ml per kg of dry mix, as the
catalog states them. Branded compounds carry PRODUCT_SPECIFIC_LIMITATION; generic compounds whose
make-up no one fixes carry LIMITED_KNOWLEDGE.
"""

from functional_knowledge_content.compact_record import adder, facts

TECHNICAL = {}
PLAIN = {}
add = adder(TECHNICAL, PLAIN)

_LIQ = "Counts as liquid: reduce the eggs or other liquids to match, or the dough turns sticky and soft."
_LIQ_PLAIN = "Counts as liquid: use less egg or other liquid, or the dough gets sticky."


# ---- sugar syrups -----------------------------------------------------------------------------

def syrup(rid, what, definition, sugars, cmp, refs=("belitz2009", "spies1982"), extra_fn=None):
    f = facts(rid)
    add(rid, "C",
        definition,
        ["Sweetens the bait and leaks a sugary signal.", "Adds tack that helps the dough hold together.",
         extra_fn or "Keeps baits supple by holding moisture."],
        [("HUMECTANCY", f"{sugars} dissolve and bind water, so the syrup keeps the bait moist and draws moisture from "
          "the air."),
         ("STARCH_GELATINIZATION", "Dissolved sugars raise the temperature at which starch gelatinises, so sugary "
          "doughs set a little later and softer in the boil.")],
        f"Added at {f['ml_min']} to {f['ml_max']} ml per kg of dry mix as part of the wet ingredients, or used in "
        "soaks and glugs.",
        "Viscous and tacky: it makes the dough stickier and smoother. " + _LIQ,
        "Part of the sugar leaches into the water; the surface browns slightly and the set is a little softer.",
        "Sweet baits that stay supple and leak sugars steadily.",
        [cmp[:2]],
        ["Too much gives sticky, soft baits that set poorly.",
         "Draws moisture: sugary baits can go mouldy if not dried or preserved."],
        list(refs),
        {"what": f"{what}.",
         "why": ["Sweetness and a sugary leak", "Tack that helps the dough hold", (extra_fn or
                                                                                "Keeps baits supple").rstrip(".")],
         "dough": "Makes the dough stickier and smoother. " + _LIQ_PLAIN,
         "cook": "Some sugar washes out; the bait browns a little and sets softer.",
         "bait": "Sweet, supple baits with a steady sugary leak.",
         "watch": ["Too much gives sticky, soft baits", "Sugary baits can go mouldy"],
         "cmp": [cmp[2]]})


syrup("glucose_syrup", "Clear glucose syrup; sweet and tacky", "Glucose syrup: a clear, viscous syrup of glucose, "
      "maltose and longer sugars from starch.", "Glucose and maltose",
      ("invert_sugar", "{{ingredient:invert_sugar}} is sweeter and thinner; glucose syrup is tackier and less sweet.",
       "Invert sugar is sweeter and thinner."))
syrup("invert_sugar", "Inverted sucrose syrup; very sweet and stays liquid", "Invert sugar syrup: sucrose split into "
      "glucose and fructose; very sweet and stays liquid.", "Glucose and fructose",
      ("glucose_syrup", "{{ingredient:glucose_syrup}} is tackier and less sweet.", "Glucose syrup is tackier."))
syrup("honey", "Natural bee honey; sweet and aromatic", "Honey: mostly fructose and glucose with aroma compounds; "
      "sweet, aromatic and very soluble.", "Fructose and glucose",
      ("maple_syrup", "{{ingredient:maple_syrup}} is thinner with a caramel note; honey is thicker and floral.",
       "Maple syrup is thinner and caramel-like."), extra_fn="Adds a floral honey aroma.")
syrup("maple_syrup", "Maple syrup; caramel-sweet and aromatic", "Maple syrup: concentrated maple sap, mostly sucrose; "
      "caramel-sweet and aromatic.", "Sucrose",
      ("honey", "{{ingredient:honey}} is thicker and floral; maple syrup is thinner with a caramel, maple note.",
       "Honey is thicker and floral."), extra_fn="Adds a caramel, maple aroma.")
syrup("malt_extract", "Liquid malt extract; malty and sweet", "Malt extract: concentrated extract of malted barley, "
      "rich in maltose; malty and sweet.", "Maltose and glucose",
      ("barley_malt_syrup", "{{ingredient:barley_malt_syrup}} is essentially the same product; the label decides "
       "strength and colour.", "Barley malt syrup is essentially the same."),
      refs=("belitz2009", "delcour2010"), extra_fn="Adds a malty aroma and a little soluble protein.")
syrup("barley_malt_syrup", "Barley malt extract syrup; malty-sweet", "Barley malt syrup: malted barley extract with "
      "some soluble protein; malty-sweet.", "Maltose and glucose",
      ("malt_extract", "{{ingredient:malt_extract}} is essentially the same product.", "Malt extract is the same."),
      refs=("belitz2009", "delcour2010"), extra_fn="Adds a malty aroma and a little soluble protein.")
syrup("molasses", "Dark cane molasses; sweet and mineral-rich", "Cane molasses: the dark syrup left after sugar "
      "crystallisation; sweet, bitter-edged and rich in minerals, potassium above all.", "Sucrose and invert sugars",
      ("glucose_syrup", "{{ingredient:glucose_syrup}} is clean and neutral; molasses adds colour, minerals and a "
       "stronger, earthier taste.", "Glucose syrup is neutral; molasses is darker and stronger."),
      extra_fn="Adds dark colour and minerals.")

_cm = facts("condensed_milk")
add("condensed_milk", "C",
    f"Sweetened condensed milk: milk concentrated with added sugar; about {_cm['protein']} percent protein and "
    f"{_cm['fat']} percent fat, creamy and very sweet.",
    ["Adds a creamy, sweet milk taste.", "Adds tack and moisture to the dough."],
    [("HUMECTANCY", "Its sugar binds water and keeps the bait supple."),
     ("MAILLARD_BROWNING", "Milk protein and sugars brown on heating, giving a caramel note.")],
    f"Added at {_cm['ml_min']} to {_cm['ml_max']} ml per kg of dry mix as part of the wet ingredients.",
    "Thick and sticky: it makes the dough smooth and tacky. " + _LIQ,
    "Browns slightly; the bait sets a little softer.",
    "Sweet, creamy, supple baits.",
    [("milk_powder", "{{ingredient:milk_powder}} adds the milk dry; condensed milk brings milk, sugar and moisture "
      "together.")],
    ["Too much gives sticky, soft baits.", "Spoils once opened: use it fresh."],
    ["fox1998"],
    {"what": "Sweetened condensed milk: creamy and very sweet.",
     "why": ["Creamy, sweet milk taste", "Tack and moisture"],
     "dough": "Thick and sticky; makes the dough smooth. " + _LIQ_PLAIN,
     "cook": "Browns a little; the bait sets softer.",
     "bait": "Sweet, creamy, supple baits.",
     "watch": ["Too much makes sticky baits", "Use it fresh once opened"],
     "cmp": ["Milk powder is dry; condensed milk brings sugar and moisture too."]})


# ---- free amino acid compounds ----------------------------------------------------------------

def amino(rid, status, what, definition, profile, cmp):
    f = facts(rid)
    add(rid, status,
        definition,
        ["Leaks free amino acids that stimulate feeding, even in cold water.",
         "Boosts hook-bait soaks, glugs and paste.", f"Adds a {profile} taste profile."],
        [("TASTE_STIMULATION", "Free amino acids such as alanine, glycine, proline and glutamic acid are potent taste "
          "stimulants for carp; dissolved, they leave the bait at once."),
         ("DIFFUSION", "Being fully soluble small molecules, they diffuse out of the bait faster than any protein.")],
        f"Added at {f['ml_min']} to {f['ml_max']} ml per kg of dry mix, or used in soaks at the label's rate.",
        "A small amount of thin liquid; it barely changes the dough at these doses.",
        "Much of it leaches out or breaks down in the boil; adding part after cooking keeps more.",
        "Baits with a fast, strong amino leak that fades over hours.",
        [cmp[:2]],
        ["Composition is the maker's and rarely stated; dose by the label.",
         "Overdosing gives a harsh, unnatural taste.",
         "Sweetened compounds can ferment once opened; keep them cool."],
        ["marui1983", "carr1996"],
        {"what": f"{what}.",
         "why": ["Fast amino leak, also in cold water", "For soaks, glugs and paste", f"A {profile} profile"],
         "dough": "At the usual small dose it barely changes the dough.",
         "cook": "Much of it washes out in the boil; add some after cooking.",
         "bait": "A fast, strong leak that fades over hours.",
         "watch": ["Dose by the label", "Too much tastes harsh", "Keep it cool once opened"],
         "cmp": [cmp[2]]})


amino("amino_liquid_compounds", "L", "A liquid compound of free amino acids, vitamins and sugars",
      "Liquid compound of free amino acids, vitamins and sugars; the exact recipe varies by product.", "general amino",
      ("minamino_syrup", "{{ingredient:minamino_syrup}} is a well-known branded compound of this kind.",
       "Minamino is a known branded compound of this kind."))
amino("algal_amino_extract", "L", "Free amino acids and betaines extracted from seaweed",
      "Free amino acids and betaines extracted from seaweed.", "marine-green",
      ("liquid_kelp", "{{ingredient:liquid_kelp}} is the whole kelp extract with minerals; the amino extract is "
       "concentrated on amino acids and betaines.", "Liquid kelp is the broader extract."))
amino("fosforppc_amino_syrup", "P", "A branded phosphorus-enriched sweet amino acid syrup",
      "FosforPPC: a branded phosphorus-enriched sweet amino acid syrup.", "sweet amino",
      ("minamino_syrup", "{{ingredient:minamino_syrup}} is a comparable branded sweet amino syrup without the "
       "phosphorus emphasis.", "Minamino is a comparable branded syrup."))
amino("liquid_sweet_fruit_amino", "L", "A sweet, fruity free amino acid compound",
      "Sweet, fruity free amino acid compound.", "sweet, fruity",
      ("summer_amino_compound", "{{ingredient:summer_amino_compound}} is unflavoured and balanced for warm water.",
       "The summer compound is unflavoured."))
amino("minamino_syrup", "P", "A branded sweet amino acid syrup with vitamins",
      "Minamino: a branded sweet amino acid syrup with vitamins; a classic soak and paste additive.", "sweet amino",
      ("amino_liquid_compounds", "{{ingredient:amino_liquid_compounds}} is the generic kind.",
       "Generic amino compounds are the same kind."))
amino("summer_amino_compound", "L", "A free amino acid compound for warm water",
      "Free amino acid compound sold as balanced for warm water.", "general amino",
      ("marine_amino_compound", "{{ingredient:marine_amino_compound}} is built from marine hydrolysates and is more "
       "savoury.", "The marine compound is more savoury."))
amino("marine_amino_compound", "L", "Free amino acids from marine hydrolysates in liquid form",
      "Free amino acids from marine hydrolysates in liquid form.", "marine",
      ("marine_amino_blend", "{{ingredient:marine_amino_blend}} adds betaine to the same kind of base.",
       "The marine blend adds betaine."))
amino("marine_amino_blend", "L", "Blended marine free amino acids with betaine",
      "Blended marine free amino acids and betaine.", "marine",
      ("marine_amino_compound", "{{ingredient:marine_amino_compound}} lacks the added betaine.",
       "The marine compound has no added betaine."))
amino("fish_amino_compound", "L", "Free amino acids of fish origin in liquid form",
      "Free amino acids of fish origin in liquid form.", "fish",
      ("fish_hydrolysate", "{{ingredient:fish_hydrolysate}} carries peptides as well as amino acids and is dosed "
       "higher; the compound is more concentrated in free amino acids.", "Fish hydrolysate also carries peptides."))
amino("shellfish_amino_compound", "L", "Free amino acids of shellfish origin with glycine and alanine",
      "Free amino acids of shellfish origin, with glycine and alanine.", "sweet shellfish",
      ("fish_amino_compound", "{{ingredient:fish_amino_compound}} is more savoury; the shellfish profile is sweeter "
       "from glycine and alanine.", "The fish compound is more savoury."))

_ap = facts("amino_peptide_liquid")
add("amino_peptide_liquid", "L",
    f"Soluble peptides and free amino acids in liquid form; about {_ap['protein']} percent protein as supplied.",
    ["Leaks peptides and free amino acids quickly.", "Boosts soaks, glugs and paste."],
    [("TASTE_STIMULATION", "Dissolved peptides and free amino acids diffuse out of the bait and act as taste "
      "stimulants.")],
    f"Added at {_ap['ml_min']} to {_ap['ml_max']} ml per kg of dry mix as part of the wet ingredients.",
    _LIQ, "Much of it leaches in the boil; add part after cooking.",
    "Baits with a fast leak that fades over hours.",
    [("fish_protein_hydrolysate", "{{ingredient:fish_protein_hydrolysate}} is of stated fish origin; this liquid's "
      "source is not stated.")],
    ["Source and make-up are not stated; dose by the label.", "Too much softens the dough."],
    ["kristinsson2000"],
    {"what": "Liquid peptides and free amino acids.",
     "why": ["Fast peptide and amino leak", "For soaks, glugs and paste"],
     "dough": _LIQ_PLAIN, "cook": "Much of it washes out; add some after cooking.",
     "bait": "A fast leak that fades over hours.",
     "watch": ["Source not stated: dose by the label", "Too much softens the dough"],
     "cmp": ["Fish protein hydrolysate has a stated fish origin."]})


# ---- steep liquor and fermented extracts ------------------------------------------------------

def steep(rid, what, definition, cmp):
    f = facts(rid)
    add(rid, "C",
        f"{definition} About {f['protein']} percent protein as supplied.",
        ["Adds a tangy, fermented taste rich in soluble amino acids and peptides.",
         "Leaks strongly, also in cold water.", "Acidifies the bait slightly."],
        [("FERMENTATION", "Steeping maize in warm, sulphited water lets lactic bacteria ferment the soluble matter; "
          "the liquor is acidic and rich in free amino acids, peptides, lactic acid and minerals."),
         ("TASTE_STIMULATION", "Its free amino acids and lactic acid dissolve and leak at once.")],
        f"Added at {f['ml_min']} to {f['ml_max']} ml per kg of dry mix as part of the wet ingredients, or in soaks.",
        _LIQ, "Much of it leaches in the boil; the tang softens.",
        "Baits with a strong, tangy leak.",
        [cmp[:2]],
        ["Acidic and strong: too much gives a sour, harsh bait.", "Thick and variable: shake well and check the "
         "solids."],
        ["corn2003"],
        {"what": f"{what}.",
         "why": ["Tangy fermented taste with amino acids", "Strong leak, also in cold water", "Sours the bait slightly"],
         "dough": _LIQ_PLAIN, "cook": "Much of it washes out; the tang softens.",
         "bait": "Baits with a strong, tangy leak.",
         "watch": ["Too much makes baits sour", "Shake well: it settles"],
         "cmp": [cmp[2]]})


steep("csl", "Corn steep liquor: fermented maize steep water", "Corn steep liquor (CSL): acidic, fermented water "
      "from steeping maize in wet milling, rich in soluble proteins and amino acids.",
      ("corn_steep_liquor_liquid", "{{ingredient:corn_steep_liquor_liquid}} is the same product under its full "
       "name, sold at about 50 percent solids.", "Corn steep liquor is the same thing."))
steep("corn_steep_liquor_liquid", "Liquid corn steep liquor of about 50 percent solids", "Liquid corn steep liquor "
      "of about 50 percent solids; tangy, soluble and fermented.",
      ("csl", "{{ingredient:csl}} is the same product under its short name.", "CSL is the same thing."))


def ferment(rid, status, what, definition, made, cmp, taste="savoury, umami"):
    f = facts(rid)
    add(rid, status,
        definition,
        [f"Adds a {taste} fermented taste.", "Leaks quickly from the bait."],
        [("FERMENTATION", made)],
        f"Added at {f['ml_min']} to {f['ml_max']} ml per kg of dry mix as part of the wet ingredients.",
        _LIQ, "Much of it leaches in the boil.",
        f"Baits with a {taste}, fermented leak.",
        [cmp[:2]],
        ["Often salty: too much makes baits harsh.", "Make-up varies between products."],
        ["belitz2009"],
        {"what": f"{what}.",
         "why": [f"{taste.capitalize()} fermented taste", "Leaks quickly"],
         "dough": _LIQ_PLAIN, "cook": "Much of it washes out in the boil.",
         "bait": f"Baits with a {taste}, fermented leak.",
         "watch": ["Often salty: use a little", "Products vary"],
         "cmp": [cmp[2]]})


ferment("fermented_soy_extract", "C", "A liquid extract of fermented soybeans; deep umami",
        "Liquid extract of fermented soybeans; a deep savoury umami note.",
        "Moulds and bacteria break soya protein into free amino acids, glutamate above all, which give the umami "
        "taste.",
        ("koji_fermented_grain_extract", "{{ingredient:koji_fermented_grain_extract}} adds fermented rice for a "
         "sweeter note.", "The koji extract is sweeter."))
ferment("koji_fermented_grain_extract", "L", "A koji-fermented rice and soy extract; savoury",
        "Koji-fermented rice and soy extract; savoury and umami-rich.",
        "The koji mould's enzymes break starch into sugars and protein into free amino acids, giving sweet and umami "
        "notes.",
        ("fermented_soy_extract", "{{ingredient:fermented_soy_extract}} is soya alone and more savoury.",
         "The soy extract is more savoury."))
ferment("fermented_grain_liquid", "L", "Liquid from fermented grains; sour and yeasty",
        "Liquid from fermented grains; sour, yeasty and soluble.",
        "Yeasts and lactic bacteria ferment the grain sugars into acids, alcohols and aroma compounds and release "
        "some amino acids.",
        ("csl", "{{ingredient:csl}} is a maize steep liquor richer in protein; the grain liquid is lighter and more "
         "yeasty.", "CSL is richer in protein."), taste="sour, yeasty")


# ---- kelp -------------------------------------------------------------------------------------

def kelp(rid, what, definition, cmp):
    f = facts(rid)
    add(rid, "C",
        definition,
        ["Adds minerals, betaines and a light marine note.", "Complements marine and savoury baits."],
        [("COMPOSITION", "Kelp extract carries sea minerals and iodine, soluble sugars such as mannitol, and "
          "betaines, which dissolve and leak.")],
        f"Added at {f['ml_min']} to {f['ml_max']} ml per kg of dry mix as part of the wet ingredients.",
        _LIQ, "Much of it leaches in the boil.",
        "Baits with a light marine, mineral leak.",
        [cmp[:2]],
        ["Salty and mineral: too much makes baits harsh.", "Its attraction is mild; use it as a supporting note."],
        ["belitz2009"],
        {"what": f"{what}.",
         "why": ["Minerals, betaines and a light sea note", "Goes with marine and savoury baits"],
         "dough": _LIQ_PLAIN, "cook": "Much of it washes out in the boil.",
         "bait": "A light marine, mineral leak.",
         "watch": ["Salty: use a little", "Mild: a supporting note"],
         "cmp": [cmp[2]]})


kelp("liquid_kelp", "Liquid seaweed (kelp) extract", "Liquid kelp extract: minerals, betaines and a marine note.",
     ("kelp_extract_liquid", "{{ingredient:kelp_extract_liquid}} is more concentrated.", "The kelp extract is "
      "stronger."))
kelp("kelp_extract_liquid", "Concentrated liquid kelp extract", "Concentrated liquid kelp extract.",
     ("liquid_kelp", "{{ingredient:liquid_kelp}} is the thinner, ready-to-use form.", "Liquid kelp is thinner."))


# ---- liver ------------------------------------------------------------------------------------

def liver(rid, what, definition, cmp, hydro=False):
    f = facts(rid)
    protein = f" About {f['protein']} percent protein as supplied." if f["p"] >= 5 else ""
    add(rid, "C",
        definition + protein,
        ["Adds a rich, savoury, blood-like taste that leaks strongly.", "Boosts savoury, meaty and fishmeal baits.",
         "Colours baits dark red-brown."],
        [("HYDROLYSIS" if hydro else "EXTRACTION",
          "Enzymes break the liver protein into soluble peptides and free amino acids." if hydro else
          "Water extraction carries the soluble compounds of liver - free amino acids, nucleotides, peptides and "
          "haem pigments."),
         ("TASTE_STIMULATION", "Nucleotides such as inosine monophosphate and free amino acids are strong taste "
          "stimulants for fish.")],
        f"Added at {f['ml_min']} to {f['ml_max']} ml per kg of dry mix as part of the wet ingredients, or in soaks.",
        _LIQ, "Much of it leaches in the boil; add part after cooking for a stronger leak.",
        "Dark baits with a strong savoury leak.",
        [cmp[:2]],
        ["Spoils quickly once opened: keep it cool and closed.", "Strong: overdosing dominates the bait.",
         "Make-up varies between products."],
        ["carr1996", "kasumyan2003"],
        {"what": f"{what}.",
         "why": ["Rich, savoury, blood-like taste", "Boosts meaty and fishmeal baits", "Dark red-brown colour"],
         "dough": _LIQ_PLAIN, "cook": "Much of it washes out; add some after cooking.",
         "bait": "Dark baits with a strong savoury leak.",
         "watch": ["Keep it cool and closed", "Strong: don't overdo it", "Products vary"],
         "cmp": [cmp[2]]})


liver("liquid_liver", "A liquid liver attractor; savoury and blood-red", "Liquid liver attractor; savoury, "
      "blood-red and very soluble.",
      ("liquid_liver_extract", "{{ingredient:liquid_liver_extract}} is a concentrated water extract with a stated "
       "protein content.", "Liquid liver extract is more concentrated."))
liver("liquid_liver_extract", "A concentrated water extract of liver", "Concentrated water extract of liver.",
      ("liver_extract_liquid", "{{ingredient:liver_extract_liquid}} is thicker and more concentrated.",
       "The liver extract concentrate is thicker."))
liver("liver_extract_liquid", "A thick liver extract concentrate", "Thick liver extract concentrate for paste and "
      "soaks.", ("liquid_liver_extract", "{{ingredient:liquid_liver_extract}} is thinner and a little weaker.",
                 "Liquid liver extract is thinner."))
liver("hydrolysed_liver_liquid", "Liver broken down by enzymes, in liquid form", "Enzymatically hydrolysed liver in "
      "liquid form; fast-leaking savoury peptides.",
      ("liquid_liver_extract", "{{ingredient:liquid_liver_extract}} is a water extract with fewer peptides.",
       "Liver extract has fewer peptides."), hydro=True)
liver("tuna_liver_extract_liquid", "A liquid extract of tuna liver", "Liquid extract of tuna liver; a rich, savoury "
      "marine attractor.", ("beef_liver_extract", "{{ingredient:beef_liver_extract}} is meaty rather than marine.",
                            "Beef liver extract is meaty, not marine."))
liver("beef_liver_extract", "A liquid beef liver extract", "Liquid beef liver extract; savoury, soluble and "
      "blood-red.", ("tuna_liver_extract_liquid", "{{ingredient:tuna_liver_extract_liquid}} carries a marine note "
                     "and a little oil.", "Tuna liver extract is marine."))


# ---- yeast ------------------------------------------------------------------------------------

def yeast(rid, what, definition, cmp, extract):
    f = facts(rid)
    add(rid, "C",
        definition + f" About {f['protein']} percent protein as supplied.",
        ["Adds a savoury, umami yeast taste rich in nucleotides.", "Supplies B vitamins.", "Leaks strongly."],
        [("TASTE_STIMULATION", "Yeast is rich in nucleotides such as inosine and guanosine monophosphate and in "
          "glutamate, which give the savoury taste and stimulate feeding."
          + (" In the extract the cell contents are already released and dissolved." if extract else
             " In the suspension much of it stays inside the cells and is released more slowly."))],
        f"Added at {f['ml_min']} to {f['ml_max']} ml per kg of dry mix as part of the wet ingredients.",
        _LIQ, "Much of the soluble part leaches in the boil.",
        "Baits with a savoury, yeasty leak.",
        [cmp[:2]],
        ["Can ferment once opened: keep it cool and closed.", "Strong savoury taste: overdosing dominates."],
        ["belitz2009", "kasumyan2003"],
        {"what": f"{what}.",
         "why": ["Savoury yeast taste", "B vitamins", "Strong leak"],
         "dough": _LIQ_PLAIN, "cook": "Much of it washes out in the boil.",
         "bait": "Baits with a savoury, yeasty leak.",
         "watch": ["Keep it cool and closed", "Don't overdo it"],
         "cmp": [cmp[2]]})


yeast("liquid_yeast", "A liquid yeast suspension; savoury", "Liquid yeast suspension; a savoury B-vitamin "
      "attractor.", ("liquid_yeast_extract", "{{ingredient:liquid_yeast_extract}} has its cells opened and is more "
                     "soluble; the suspension leaks more slowly.", "Yeast extract is more soluble."), extract=False)
yeast("liquid_yeast_extract", "A liquid yeast extract; savoury and soluble", "Liquid yeast extract: the dissolved "
      "contents of broken yeast cells; savoury, soluble and rich in nucleotides.",
      ("liquid_yeast", "{{ingredient:liquid_yeast}} is the whole-cell suspension, slower to leak.",
       "Liquid yeast leaks more slowly."), extract=True)


# ---- invertebrate liquids ---------------------------------------------------------------------

def invertebrate(rid, what, definition, food, cmp, hydro=True):
    f = facts(rid)
    add(rid, "L",
        definition,
        [f"Adds the taste of {food}, a natural food of carp and other species.", "Leaks quickly in soaks and paste."],
        [("HYDROLYSIS" if hydro else "EXTRACTION",
          "Enzymes break the protein into soluble peptides and free amino acids." if hydro else
          "Extraction carries the soluble taste compounds - free amino acids, nucleotides and salts."),
         ("NATURAL_FOOD_SIGNAL", f"The taste of {food} is one the fish meet in their own water.")],
        f"Added at {f['ml_min']} to {f['ml_max']} ml per kg of dry mix as part of the wet ingredients, or in soaks.",
        _LIQ, "Much of it leaches in the boil.",
        "Baits with a quick natural-food leak.",
        [cmp[:2]],
        ["Few products state their make-up; its strength is uncertain.", "Keep it cool and closed once opened."],
        ["kasumyan2003"],
        {"what": f"{what}.",
         "why": [f"Taste of {food}, a natural food", "Leaks quickly"],
         "dough": _LIQ_PLAIN, "cook": "Much of it washes out.",
         "bait": "A quick natural-food leak.",
         "watch": ["Strength uncertain: follow the label", "Keep it cool once opened"],
         "cmp": [cmp[2]]})


invertebrate("mealworm_hydrolysate", "A liquid hydrolysate of mealworm larvae", "Liquid enzymatic hydrolysate of "
             "mealworm larvae.", "insect larvae",
             ("worm_hydrolysate", "{{ingredient:worm_hydrolysate}} carries the taste of earthworm, a commoner carp "
              "food.", "Worm hydrolysate tastes of earthworm."))
invertebrate("worm_hydrolysate", "A liquid hydrolysate of earthworms", "Liquid hydrolysate of earthworms.",
             "earthworm", ("bloodworm_hydrolysate_liquid", "{{ingredient:bloodworm_hydrolysate_liquid}} carries the "
                           "taste of midge larvae.", "Bloodworm hydrolysate tastes of midge larvae."))
invertebrate("liquid_bloodworm_extract", "A liquid extract of bloodworm (midge larvae)", "Liquid extract of "
             "chironomid larvae (bloodworm).", "bloodworm",
             ("bloodworm_hydrolysate_liquid", "{{ingredient:bloodworm_hydrolysate_liquid}} carries more digested "
              "protein.", "The hydrolysate carries more protein."), hydro=False)
invertebrate("bloodworm_hydrolysate_liquid", "A liquid hydrolysate of bloodworm", "Liquid enzymatic hydrolysate of "
             "bloodworm.", "bloodworm",
             ("liquid_bloodworm_extract", "{{ingredient:liquid_bloodworm_extract}} is a lighter extract.",
              "The extract is lighter."))


# ---- branded liquid attractors ----------------------------------------------------------------

_rr = facts("robin_red_liquid")
add("robin_red_liquid", "P",
    "Liquid spiced red attractor in the style of the red bird food; its recipe is the maker's.",
    ["Colours baits red and leaks a spicy red cloud.", "Adds a warm, spicy taste in soaks and paste."],
    [("COLOUR_RELEASE", "Capsicum colour and spice compounds dispersed in liquid leach from the bait as a red "
      "cloud.")],
    f"Added at {_rr['ml_min']} to {_rr['ml_max']} ml per kg of dry mix as part of the wet ingredients.",
    _LIQ, "Colour and spice survive the boil; some leaches.",
    "Red baits with a spicy leak.",
    [("robin_red", "{{ingredient:robin_red}} is the dry bird food; the liquid gives its colour and spice without the "
      "rusk.")],
    ["The maker sets the recipe.", "Stains hands and kit."],
    [],
    {"what": "A liquid spiced red attractor.",
     "why": ["Red colour and a spicy cloud", "Warm spicy taste"],
     "dough": _LIQ_PLAIN, "cook": "Colour and spice survive the boil.",
     "bait": "Red baits with a spicy leak.",
     "watch": ["The maker sets the recipe", "Stains hands"],
     "cmp": ["Robin Red is the dry version with rusk."]})

_ss = facts("liquid_superstim")
add("liquid_superstim", "P",
    "Liquid Superstim: a branded liquid blend of taste stimulants and sweeteners for soaks and paste.",
    ["Leaks taste stimulants and sweetness quickly.", "Boosts hook-bait soaks and paste."],
    [("TASTE_STIMULATION", "Dissolved taste stimulants and sweeteners diffuse out of the bait at once; the exact "
      "compounds are the maker's.")],
    f"Added at {_ss['ml_min']} to {_ss['ml_max']} ml per kg of dry mix as part of the wet ingredients.",
    _LIQ, "Much of it leaches in the boil; add part after cooking.",
    "Baits with a fast sweet leak.",
    [("minamino_syrup", "{{ingredient:minamino_syrup}} is built on amino acids; Superstim on stimulants and "
      "sweeteners.")],
    ["The recipe is the maker's and not stated.", "Overdosing gives a harsh taste."],
    [],
    {"what": "A branded liquid blend of taste stimulants and sweeteners.",
     "why": ["Fast sweet, stimulating leak", "For soaks and paste"],
     "dough": _LIQ_PLAIN, "cook": "Much of it washes out; add some after cooking.",
     "bait": "A fast sweet leak.",
     "watch": ["Recipe not stated: dose by the label", "Too much tastes harsh"],
     "cmp": ["Minamino is built on amino acids."]})
