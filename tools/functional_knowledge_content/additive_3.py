"""Functional knowledge: additive (animal, liver and insect proteins, yeasts, seaweeds, colours
and spices)."""

from functional_knowledge_content.book import Book

book = Book()
add = book.add


def _protein(rid, define, functions, mechanisms, use, dough, cook, finished, compare, limits, plain,
             refs=("feedipedia", "nrc_fish"), status="C", confidence=("High", "Medium")):
    add(rid, define=define, functions=functions, mechanisms=mechanisms, use=use, dough=dough, cook=cook,
        finished=finished, compare=compare, limits=limits, plain=plain, refs=list(refs), status=status,
        confidence=confidence)


# ---- animal proteins

_protein("blood_meal",
         "Spray-dried blood meal: a dark, iron-rich animal protein of about 88 percent protein and 1 percent fat.",
         ["Raises protein steeply at small inclusions.", "Darkens the bait and adds a savoury, bloody note."],
         [("dense_protein", "COMPOSITION",
           "Its protein is mostly haemoglobin and serum proteins that were heat-set in drying, so it dissolves "
           "poorly and acts as a dense protein filler.")],
         "2 to 15 percent of the dry mix; usually at the low end as a colour and protein booster.",
         "Poorly soluble; it takes up liquid slowly and darkens the dough.",
         "Little change: its proteins are already denatured, so it adds little to the set.",
         "Dark, firm baits with a savoury smell; leaks little on its own.",
         [("haemoglobin_powder",
           "Haemoglobin powder is the red-cell fraction, redder and more soluble; {{ingredient:blood_meal}} is "
           "darker and dissolves poorly.")],
         ["Low in isoleucine: it should not be the main protein.", "Keep dry: it takes up moisture and spoils."],
         {"what": "Dried blood: very high in protein and dark in colour.",
          "why": "• Lots of protein in a small amount\n• Darkens the bait\n• Use 2–15 % of the dry mix",
          "dough": "Soaks up liquid slowly and colours the dough dark.",
          "cook": "Changes little in the boil.",
          "fin": "Dark, firm baits with a savoury smell.",
          "watch": "• Don't make it the main protein\n• Keep it dry",
          "cmp": ["Haemoglobin powder is redder and dissolves better."]})

_protein("haemoglobin_powder",
         "Haemoglobin powder: spray-dried red blood cells, a deep red, iron-rich protein of about 90 percent "
         "protein.",
         ["Raises protein and colours the bait red.", "Adds a blood-red, savoury leakage."],
         [("soluble_protein", "COMPOSITION",
           "Gently spray-dried haemoglobin keeps part of its solubility, so it colours the water around the "
           "bait and leaks a savoury signal.")],
         "2 to 15 percent of the dry mix.",
         "Dissolves partly and turns the dough deep red.",
         "The soluble part sets in the boil and firms the bait slightly.",
         "Red baits with a savoury leakage.",
         [("blood_meal",
           "Blood meal is darker and less soluble; {{ingredient:haemoglobin_powder}} is redder and leaks "
           "more.")],
         ["Unbalanced amino acids: combine with other proteins.", "Takes up moisture; keep sealed."],
         {"what": "Dried red blood cells: very high in protein and bright red.",
          "why": "• Lots of protein\n• Colours baits red\n• Use 2–15 % of the dry mix",
          "dough": "Turns the dough deep red.",
          "cook": "Firms the bait a little.",
          "fin": "Red baits with a savoury leakage.",
          "watch": "• Mix it with other proteins\n• Keep it sealed",
          "cmp": ["Blood meal is darker and dissolves less."]})

_protein("poultry_meal",
         "Poultry meal: rendered poultry by-product meal of about 65 percent protein and 12 percent fat.",
         ["Adds savoury animal protein at modest cost.", "Replaces part of a fishmeal in non-marine baits."],
         [("rendered_protein", "COMPOSITION",
           "Rendering cooks and dries the protein, so it is insoluble and acts as a savoury bulk protein.")],
         "2 to 15 percent of the dry mix.",
         "Takes up liquid moderately; its fat makes the dough slightly greasy.",
         "Little change; its protein is already cooked.",
         "Savoury baits of medium hardness.",
         [("meat_and_bone_meal",
           "Meat and bone meal is lower in protein and much higher in ash; {{ingredient:poultry_meal}} is the "
           "richer protein.")],
         ["Quality varies with the raw material and rendering.",
          "Its fat can go rancid; keep it cool and sealed."],
         {"what": "Dried, rendered poultry meal.",
          "why": "• Savoury animal protein\n• A non-fish protein option\n• Use 2–15 % of the dry mix",
          "dough": "The dough gets a little greasy.",
          "cook": "Changes little in the boil.",
          "fin": "Savoury, medium-firm baits.",
          "watch": "• Quality varies\n• Keep it cool and sealed",
          "cmp": ["Meat and bone meal has less protein and more bone."]})

_protein("meat_and_bone_meal",
         "Meat and bone meal: rendered meat and bone of about 50 percent protein and 10 percent fat, high in "
         "ash and calcium.",
         ["Adds savoury protein and minerals.", "Adds density."],
         [("ash_rich", "COMPOSITION",
           "A large share is bone mineral, which adds weight and calcium but no binding.")],
         "2 to 15 percent of the dry mix.",
         "Gritty; takes up liquid slowly.",
         "Little change in the boil.",
         "Dense, savoury baits.",
         [("poultry_meal",
           "Poultry meal is richer in protein and lower in ash; {{ingredient:meat_and_bone_meal}} brings more "
           "mineral.")],
         ["High ash lowers the digestible protein.", "Use and trade are restricted in some countries; check "
          "the local rules."],
         {"what": "Rendered meat and bone meal.",
          "why": "• Savoury protein with minerals\n• Adds weight\n• Use 2–15 % of the dry mix",
          "dough": "Feels gritty.",
          "cook": "Changes little in the boil.",
          "fin": "Dense, savoury baits.",
          "watch": "• Lots of bone, less real protein\n• Restricted in some countries",
          "cmp": ["Poultry meal has more protein and less bone."]})

_protein("egg_protein_hydrolysate",
         "Egg protein hydrolysate: enzymatically hydrolysed egg white of about 80 percent protein, sold as "
         "soluble peptides.",
         ["Adds soluble egg peptides that leak quickly.", "Raises protein without firming the bait."],
         [("peptides", "HYDROLYSIS",
           "The enzymes cut the egg proteins into short peptides that dissolve and no longer set with heat, "
           "so it leaks but does not bind.")],
         "2 to 15 percent of the dry mix.",
         "Dissolves and makes the dough slightly sticky.",
         "Sets nothing: unlike egg white it does not firm the bait.",
         "Fast peptide leakage; the bait is softer than with egg white.",
         [("egg_albumin",
           "Egg albumin sets hard in the boil; {{ingredient:egg_protein_hydrolysate}} leaks instead.")],
         ["Does not bind: keep enough setting protein in the mix.", "Hygroscopic; keep sealed."],
         {"what": "Egg white broken down into soluble pieces.",
          "why": "• Quick-leaking egg peptides\n• Protein without extra hardness\n• Use 2–15 % of the dry mix",
          "dough": "Dissolves and makes the dough a bit sticky.",
          "cook": "Does not set in the boil.",
          "fin": "Leaky, softer baits.",
          "watch": "• It does not bind\n• Keep it sealed",
          "cmp": ["Egg albumin sets hard; this leaks."]},
         refs=("fennema",))

# ---- liver

_LIVER_NOTE = "Liver is rich in free amino acids, nucleotides and iron, which give its savoury, blood-red leakage."

_protein("liver_powder",
         "Liver powder: dried ground beef and pork liver of about 65 percent protein and 12 percent fat.",
         ["Adds a rich, savoury, blood-red attraction.", "Raises protein."],
         [("liver_leak", "COMPOSITION", _LIVER_NOTE)],
         "2 to 10 percent of the dry mix.",
         "Darkens the dough; its fat makes it slightly greasy.",
         "Firms slightly as its soluble proteins set.",
         "Dark, savoury baits with a meaty smell.",
         [("hydrolysed_liver_powder",
           "The hydrolysed form dissolves and leaks far faster; {{ingredient:liver_powder}} releases "
           "slowly.")],
         ["Its fat oxidises: keep it cool and sealed.", "Strong: too much dominates the bait."],
         {"what": "Dried, ground liver.",
          "why": "• Rich, savoury attraction\n• Adds protein\n• Use 2–10 % of the dry mix",
          "dough": "The dough turns dark and a bit greasy.",
          "cook": "Firms a little in the boil.",
          "fin": "Dark, meaty-smelling baits.",
          "watch": "• Keep it cool and sealed\n• Strong: don't overdo it",
          "cmp": ["Hydrolysed liver leaks much faster."]})

_protein("hydrolysed_liver_powder",
         "Hydrolysed liver powder: liver broken down with enzymes into soluble peptides; about 68 percent "
         "protein and 8 percent fat.",
         ["Adds a fast-leaking, savoury liver signal.", "Works well in cold water."],
         [("peptides", "HYDROLYSIS",
           "Enzymatic hydrolysis turns the liver proteins into soluble peptides and free amino acids, which "
           "leak quickly.")],
         "2 to 10 percent of the dry mix.",
         "Dissolves and makes the dough tacky.",
         "Adds little setting; part leaches into the boiling water.",
         "Strong savoury leakage, soonest after casting.",
         [("liver_powder",
           "Plain liver powder releases slowly; {{ingredient:hydrolysed_liver_powder}} leaks fast.")],
         ["Hygroscopic: keep sealed.", "Does not bind; it can soften the bait."],
         {"what": "Liver broken down into soluble pieces.",
          "why": "• Fast-leaking liver taste\n• Good in cold water\n• Use 2–10 % of the dry mix",
          "dough": "Dissolves and makes the dough tacky.",
          "cook": "Some washes out in the boil.",
          "fin": "Strong savoury leakage.",
          "watch": "• Keep it sealed\n• Can soften the bait",
          "cmp": ["Plain liver powder leaks slowly."]})

_protein("liver_hydrolysate_powder",
         "Liver hydrolysate powder: a spray-dried, highly soluble liver hydrolysate of about 70 percent protein "
         "and 6 percent fat.",
         ["Adds an intense, fast savoury leakage.", "Boosts cold-water baits."],
         [("peptides", "HYDROLYSIS", "The hydrolysed liver proteins dissolve almost completely and leak quickly.")],
         "2 to 10 percent of the dry mix.",
         "Dissolves and makes the dough tacky.",
         "Partly leaches during the boil.",
         "Intense savoury leakage.",
         [("hydrolysed_liver_powder",
           "A very similar product; {{ingredient:liver_hydrolysate_powder}} is listed a little higher in "
           "protein and lower in fat.")],
         ["Hygroscopic: keep sealed.", "Adds no binding."],
         {"what": "Spray-dried, soluble liver hydrolysate.",
          "why": "• Intense savoury leakage\n• Good in cold water\n• Use 2–10 % of the dry mix",
          "dough": "Makes the dough tacky.",
          "cook": "Some washes out in the boil.",
          "fin": "Intense savoury leakage.",
          "watch": "• Keep it sealed\n• It does not bind",
          "cmp": ["Hydrolysed liver powder is very similar."]})

_protein("enzyme_treated_liver",
         "Enzyme-treated liver: liver powder treated with proteases; about 65 percent protein and 10 percent "
         "fat, more soluble than plain liver.",
         ["Adds savoury liver attraction with faster release than plain liver.",
          "Raises protein."],
         [("partial_hydrolysis", "HYDROLYSIS",
           "Partial protease treatment frees peptides and amino acids, so more of it dissolves than from plain "
           "liver while part still sets.")],
         "2 to 10 percent of the dry mix.",
         "Partly dissolves; the dough gets a little tacky.",
         "Part of it sets; some leaches out.",
         "Savoury baits that leak faster than with plain liver.",
         [("liver_powder",
           "Plain liver powder releases slowly; {{ingredient:enzyme_treated_liver}} sits between it and a "
           "full hydrolysate.")],
         ["Fat oxidises: keep cool and sealed.", "Treatment strength differs between products."],
         {"what": "Liver powder partly broken down by enzymes.",
          "why": "• Savoury liver attraction\n• Leaks faster than plain liver\n• Use 2–10 % of the dry mix",
          "dough": "A little tacky.",
          "cook": "Partly sets, partly washes out.",
          "fin": "Savoury baits with quicker leakage.",
          "watch": "• Keep it cool and sealed\n• Products differ",
          "cmp": ["Plain liver powder leaks more slowly."]})

# ---- insects

_INSECT_REFS = ("insects_feed", "feedipedia")


def _insect(rid, define, what, p, f, form, dough, fin, other, cmp_tech, cmp_plain, extra_limit, extra_watch,
            hydro=False):
    mech = (("peptides", "HYDROLYSIS",
             "Hydrolysis cuts the insect protein into soluble peptides and free amino acids that dissolve and "
             "leak quickly.") if hydro else
            ("insect_meal", "COMPOSITION",
             "Insect meal is protein, fat and some chitin from the cuticle; it is insoluble and acts as a "
             "savoury bulk protein."))
    add(rid,
        define=define,
        functions=[f"Adds {form} insect protein with a savoury, earthy note.",
                   "Offers a natural invertebrate food signal."],
        mechanisms=[mech],
        use=f"3 to 15 percent of the dry mix; about {p} percent protein and {f} percent fat as supplied.",
        dough=dough,
        cook="Little change in the boil." if not hydro else "Sets nothing; part leaches into the water.",
        finished=fin,
        compare=[(other, cmp_tech)],
        limits=[extra_limit, "Store cool and sealed: the fat and the earthy smell change with time."],
        plain={
            "what": what,
            "why": f"• {form.capitalize()} insect protein\n• A natural food signal\n• Use 3–15 % of the dry mix",
            "dough": "Dissolves and makes the dough tacky." if hydro else "Soaks up liquid; little else changes.",
            "cook": "Changes little in the boil." if not hydro else "Some washes out in the boil.",
            "fin": "Savoury baits with an earthy note.",
            "watch": f"• {extra_watch}\n• Keep it cool and sealed",
            "cmp": [cmp_plain],
        },
        refs=list(_INSECT_REFS))


_insect("black_soldier_fly_meal", "Black soldier fly meal: partly defatted larvae meal of Hermetia illucens, "
        "about 50 percent protein and 15 percent fat.", "Ground, partly defatted black soldier fly larvae.",
        50, 15, "savoury", "Takes up liquid moderately; the fat makes it slightly greasy.",
        "Savoury baits of medium firmness.", "fishmeal",
        "Fishmeal is richer in marine amino acids and oils; {{ingredient:black_soldier_fly_meal}} gives an "
        "earthy, non-marine protein.", "Fishmeal is marine; this is earthy.",
        "Chitin lowers digestibility at high doses.", "Chitin: don't overdo it")
_insect("black_soldier_fly_hydrolysate", "Black soldier fly hydrolysate: hydrolysed larvae protein powder of "
        "about 60 percent protein and 6 percent fat; soluble and savoury.",
        "Soluble protein from black soldier fly larvae.", 60, 6, "soluble",
        "Dissolves and makes the dough tacky.", "Fast-leaking savoury baits.", "black_soldier_fly_meal",
        "The meal releases slowly; {{ingredient:black_soldier_fly_hydrolysate}} leaks fast.",
        "The meal leaks slowly.", "Adds no binding.", "It does not bind", hydro=True)
_insect("insect_meal", "Insect meal: defatted insect larvae meal of about 55 percent protein and 12 percent "
        "fat.", "Ground, defatted insect larvae.", 55, 12, "savoury",
        "Takes up liquid moderately.", "Savoury, medium-firm baits.", "mealworm_meal",
        "Mealworm meal is much fattier; {{ingredient:insect_meal}} is leaner.", "Mealworm meal is fattier.",
        "Species and processing vary between products.", "Products differ")
_insect("insect_meals", "Mixed insect meals: a blend of dried fly larvae, mealworm and cricket meals, about 52 "
        "percent protein and 18 percent fat.", "A blend of several insect meals.", 52, 18, "mixed",
        "Takes up liquid moderately; slightly greasy.", "Savoury, medium-firm baits.", "insect_meal",
        "Single-source insect meal is more consistent; {{ingredient:insect_meals}} varies with the blend.",
        "A single insect meal is more consistent.", "The blend ratio varies.", "Blends vary")
_insect("insect_protein_concentrate", "Insect protein concentrate: defatted insect protein of about 65 percent "
        "protein and 8 percent fat.", "Concentrated, defatted insect protein.", 65, 8, "concentrated",
        "Takes up liquid well; the dough firms as it rests.", "Firm, savoury baits.", "insect_meal",
        "Insect meal carries more fat and chitin; {{ingredient:insect_protein_concentrate}} more protein.",
        "Insect meal has more fat.", "Costlier than plain insect meal.", "Costs more")
_insect("insect_protein_hydrolysate", "Insect protein hydrolysate: enzymatically hydrolysed insect protein "
        "powder of about 65 percent protein and 5 percent fat.", "Soluble insect protein.", 65, 5, "soluble",
        "Dissolves and makes the dough tacky.", "Fast-leaking savoury baits.", "insect_protein_concentrate",
        "The concentrate stays in the bait; {{ingredient:insect_protein_hydrolysate}} leaks out.",
        "The concentrate stays in the bait.", "Adds no binding.", "It does not bind", hydro=True)
_insect("mealworm_meal", "Mealworm meal: dried ground yellow mealworm larvae of about 52 percent protein and 28 "
        "percent fat.", "Ground dried mealworms.", 52, 28, "fat-rich",
        "Greasy; it takes up less liquid than leaner meals.", "Rich, soft-textured savoury baits.",
        "insect_meal", "Defatted insect meal is leaner; {{ingredient:mealworm_meal}} brings much more fat.",
        "Insect meal is leaner.", "High fat: watch the total oil of the bait.", "It is very fatty")
_insect("silkworm_pupae_meal", "Silkworm pupae meal: defatted silkworm pupae of about 70 percent protein and 4 "
        "percent fat; pungent and savoury.", "Ground, defatted silkworm pupae.", 70, 4, "pungent",
        "Takes up liquid well.", "Savoury baits with a strong, pungent smell.", "black_soldier_fly_meal",
        "Black soldier fly meal is milder and fattier; {{ingredient:silkworm_pupae_meal}} is leaner and more "
        "pungent.", "Black soldier fly meal is milder.", "A very strong smell.", "Strong smell")

# ---- yeasts and fermentation products

_YEAST_REFS = ("belitz", "feedipedia")


def _yeast(rid, define, what, p, f, kind, other, cmp_tech, cmp_plain, status="C", sol_hi=False):
    if sol_hi:
        mech = ("soluble_fraction", "SOLUBILISATION",
                "Yeast extract is the soluble inside of yeast cells: peptides, free amino acids (notably "
                "glutamate) and nucleotides, which dissolve almost completely and give a strong savoury leak.")
        dough, cook, fin = ("Dissolves and makes the dough tacky.", "Part leaches into the boiling water.",
                            "Strong savoury leakage, soonest after casting.")
        pd, pc = "Dissolves; the dough gets tacky.", "Some washes out in the boil."
        lim = "Hygroscopic: keep sealed or it turns into a hard lump."
        watch = "Keep it sealed: it cakes"
    else:
        mech = ("yeast_cells", "COMPOSITION",
                "Dried yeast cells bring protein, B vitamins and cell walls; the savoury soluble part leaks "
                "gradually while the cell walls stay in the bait.")
        dough, cook, fin = ("Takes up liquid moderately; no real binding.", "Little change in the boil.",
                            "Savoury, B-vitamin rich baits with a steady leakage.")
        pd, pc = "Soaks up some liquid.", "Changes little in the boil."
        lim = "Strong in flavour: above about 10 percent it dominates the bait."
        watch = "Don't overdo it"
    add(rid,
        define=define,
        functions=[f"Adds a {kind}, savoury yeast attraction that works all year.", "Raises protein and B "
                   "vitamins."],
        mechanisms=[mech],
        use=("1 to 5 percent of the dry mix" if sol_hi else "1 to 10 percent of the dry mix")
            + f"; about {p} percent protein and {f} percent fat as supplied.",
        dough=dough, cook=cook, finished=fin,
        compare=[(other, cmp_tech)],
        limits=[lim, "Part of its nitrogen is nucleic acid, not protein."],
        plain={
            "what": what,
            "why": f"• Savoury yeast attraction\n• Adds protein and B vitamins\n• "
                   + ("Use 1–5 % of the dry mix" if sol_hi else "Use 1–10 % of the dry mix"),
            "dough": pd, "cook": pc,
            "fin": "Strong savoury leakage." if sol_hi else "Savoury baits with a steady leakage.",
            "watch": f"• {watch}\n• Not all of its nitrogen is protein",
            "cmp": [cmp_plain],
        },
        refs=list(_YEAST_REFS), status=status)


_yeast("brewers_yeast", "Brewers yeast: dried, inactive yeast from brewing; about 45 percent protein and rich "
       "in B vitamins.", "Dried yeast from brewing.", 45, 2, "slightly bitter", "yeast_extract_powder",
       "Yeast extract is the soluble fraction and leaks much faster; {{ingredient:brewers_yeast}} releases "
       "slowly.", "Yeast extract leaks much faster.")
_yeast("brewers_yeast_excell", "Brewers yeast Excell: a premium, debittered brewers yeast of a light, fine "
       "grade, about 48 percent protein.", "A fine, debittered brewers yeast.", 48, 2, "mild",
       "brewers_yeast", "Plain brewers yeast is more bitter; {{ingredient:brewers_yeast_excell}} is milder and "
       "finer.", "Plain brewers yeast is more bitter.", status="P")
_yeast("autolysed_yeast", "Autolysed yeast: whole yeast broken down by its own enzymes; the soluble savoury "
       "fraction plus the cell walls, about 50 percent protein.", "Yeast broken down by its own enzymes.", 50,
       1, "rich", "yeast_extract_powder",
       "Yeast extract has the cell walls removed and is fully soluble; {{ingredient:autolysed_yeast}} keeps "
       "them and releases more slowly.", "Yeast extract is fully soluble.")
_yeast("yeast_culture_brocacel", "Yeast culture (Brocacel): a live-yeast culture dried on its fermentation "
       "medium, with the metabolites it formed; about 30 percent protein.",
       "A branded dried yeast culture with its growing medium.", 30, 3, "fermented", "brewers_yeast",
       "Brewers yeast is the yeast alone; {{ingredient:yeast_culture_brocacel}} also carries its fermentation "
       "medium and metabolites.", "Brewers yeast is yeast alone.", status="P")
_yeast("yeast_extract_powder", "Yeast extract powder: the spray-dried soluble fraction of yeast, about 60 "
       "percent protein.", "The soluble, savoury part of yeast as a powder.", 60, 0.5, "strong",
       "brewers_yeast", "Brewers yeast releases slowly; {{ingredient:yeast_extract_powder}} dissolves "
       "almost fully.", "Brewers yeast releases slowly.", sol_hi=True)
_yeast("soluble_yeast_extract", "Soluble yeast extract: a fully soluble yeast extract powder of about 62 "
       "percent protein.", "A fully soluble yeast extract.", 62, 0.3, "strong", "yeast_extract_powder",
       "Practically the same product; {{ingredient:soluble_yeast_extract}} is listed as fully soluble.",
       "Yeast extract powder is nearly the same.", sol_hi=True)
_yeast("yeast_extract_brocacel", "Yeast extract (Brocacel): a yeast extract made for baits, about 58 percent "
       "protein.", "A branded yeast extract for baits.", 58, 1, "strong", "yeast_extract_powder",
       "The generic extract is the same kind of product; {{ingredient:yeast_extract_brocacel}} is a branded "
       "grade.", "Generic yeast extract is the same kind.", status="P", sol_hi=True)
_yeast("rna_yeast_extract", "RNA yeast extract: yeast extract enriched in ribonucleic acid and nucleotides, "
       "about 55 percent protein.", "Yeast extract with extra nucleotides.", 55, 0.5, "umami-rich",
       "yeast_nucleotides", "Yeast nucleotides are the concentrated nucleotide part; "
       "{{ingredient:rna_yeast_extract}} also brings peptides and amino acids.",
       "Yeast nucleotides are more concentrated.", sol_hi=True)
_yeast("yeast_hydrolysate", "Yeast hydrolysate: enzymatically hydrolysed whole yeast; soluble peptides and "
       "nucleotides, about 55 percent protein.", "Yeast broken down by added enzymes.", 55, 1, "strong",
       "autolysed_yeast", "Autolysed yeast is broken down by its own enzymes and keeps more cell wall; "
       "{{ingredient:yeast_hydrolysate}} is more soluble.", "Autolysed yeast is less soluble.", sol_hi=True)

add("corn_steep_liquor_powder",
    define="Corn steep liquor powder: dried corn steep liquor, the fermented soaking water of maize milling; "
           "tangy and rich in soluble nitrogen, about 45 percent protein.",
    functions=["Adds a tangy, fermented, soluble leakage.", "Works well in cold water."],
    mechanisms=[("fermented_solubles", "SOLUBILISATION",
                 "Lactic fermentation during steeping frees peptides, amino acids and organic acids that dissolve "
                 "and leak quickly.")],
    use="1 to 5 percent of the dry mix.",
    dough="Dissolves and makes the dough slightly tacky and acidic.",
    cook="Part leaches into the boiling water.",
    finished="Tangy, fast leakage.",
    compare=[("csl", "Liquid CSL brings the same solubles with water; {{ingredient:corn_steep_liquor_powder}} "
                     "keeps the mix dry.")],
    limits=["Hygroscopic: keep sealed.", "Its acidity slightly weakens egg setting at high doses."],
    plain={"what": "Dried corn steep liquor: tangy, fermented maize solubles.",
           "why": "• Tangy, fast leakage\n• Good in cold water\n• Use 1–5 % of the dry mix",
           "dough": "Makes the dough a bit tacky and sour.",
           "cook": "Some washes out in the boil.",
           "fin": "Tangy, fast leakage.",
           "watch": "• Keep it sealed\n• Too much softens the set",
           "cmp": ["Liquid CSL is the same with water."]},
    refs=["feedipedia"])

# ---- seaweeds

_SEAWEED_MECH = ("alginate_minerals", "COMPOSITION",
                 "Kelp carries alginates and trace minerals such as iodine; the alginate swells with water and "
                 "gives some body, while the minerals and salty marine notes leak slowly.")


def _seaweed(rid, define, what, grain, dose, dose_plain, other, cmp_tech, cmp_plain):
    add(rid,
        define=define,
        functions=["Adds trace minerals and a green marine note.", f"Gives {grain} texture and some body."],
        mechanisms=[_SEAWEED_MECH],
        use=dose,
        dough="Takes up liquid and swells; the dough firms a little.",
        cook="The alginate holds water; little else changes.",
        finished="A marine, mineral note that leaks slowly.",
        compare=[(other, cmp_tech)],
        limits=["Very high in iodine: keep to the dose.", "Salty; count it with the other salts."],
        plain={"what": what,
               "why": f"• Trace minerals and a marine note\n• {grain.capitalize()} texture\n• {dose_plain}",
               "dough": "Soaks up liquid; the dough firms a little.",
               "cook": "Changes little in the boil.",
               "fin": "A slow marine, mineral leakage.",
               "watch": "• Very high in iodine\n• Salty",
               "cmp": [cmp_plain]},
        refs=["feedipedia"])


_seaweed("kelp_meal", "Kelp meal: dried ground kelp (Ascophyllum), rich in iodine and trace minerals.",
         "Dried, ground kelp seaweed.", "a medium", "0.5 to 5 percent of the dry mix.", "Use 0.5–5 % of the dry mix",
         "kelp_powder", "Kelp powder is finer and spreads more evenly; {{ingredient:kelp_meal}} is coarser.",
         "Kelp powder is finer.")
_seaweed("kelp_powder", "Kelp powder: finely milled kelp; a mineral-rich marine green powder.",
         "Finely milled kelp.", "a fine", "0.5 to 3 percent of the dry mix.", "Use 0.5–3 % of the dry mix",
         "kelp_meal", "Kelp meal is coarser; {{ingredient:kelp_powder}} mixes evenly and leaks faster.",
         "Kelp meal is coarser.")
_seaweed("kelp_seaweed_meal", "Kelp seaweed meal (coarse): coarse-ground dried kelp seaweed.",
         "Coarse-ground dried kelp.", "a coarse", "0.5 to 3 percent of the dry mix.", "Use 0.5–3 % of the dry mix",
         "kelp_powder", "Kelp powder is fine; {{ingredient:kelp_seaweed_meal}} gives visible coarse flecks.",
         "Kelp powder is fine.")
_seaweed("kelp_granules", "Kelp granules: granulated dried kelp that releases its minerals slowly.",
         "Granulated dried kelp.", "a granular", "0.5 to 3 percent of the dry mix.", "Use 0.5–3 % of the dry mix",
         "kelp_powder", "Kelp powder releases quickly; {{ingredient:kelp_granules}} release slowly.",
         "Kelp powder releases faster.")
_seaweed("seaweed_meal", "Seaweed meal: dried mixed seaweed meal.", "Dried, mixed seaweeds.", "a medium",
         "0.5 to 3 percent of the dry mix.", "Use 0.5–3 % of the dry mix", "kelp_meal",
         "Kelp meal is a single, defined species; {{ingredient:seaweed_meal}} varies with the mix of seaweeds.",
         "Kelp meal is one defined seaweed.")

# ---- colours

_PIGMENT_REFS = ("belitz", "nrc_fish")


def _colour(rid, define, what, function, mech, dose, dose_plain, other, cmp_tech, cmp_plain, limit, watch,
            refs=_PIGMENT_REFS, status="C", fate="Carotenoids are fairly heat-stable in a short boil."):
    add(rid,
        define=define,
        functions=[function, "Makes baits easier to tell apart and to see."],
        mechanisms=[("colour", "COLOURING", mech)],
        use=dose,
        dough="Colours the dough; mix it with the liquids first for an even shade.",
        cook=fate,
        finished="Coloured baits; no food value and no taste at these doses.",
        compare=[(other, cmp_tech)],
        limits=[limit, "Colour only: it adds no attraction by taste."],
        plain={"what": what,
               "why": f"• {function}\n• Tells baits apart\n• {dose_plain}",
               "dough": "Colours the dough; mix it into the eggs first for an even shade.",
               "cook": "Keeps most of its colour in the boil.",
               "fin": "Coloured baits.",
               "watch": f"• {watch}\n• Colour only, no taste",
               "cmp": [cmp_plain]},
        refs=list(refs), status=status, flags=["NO_ATTRACTION_RANKING"])


_colour("astaxanthin", "Astaxanthin (10 percent feed grade): the red carotenoid pigment of salmon, krill and "
        "shrimp.", "A red pigment, the colour of salmon and krill.", "Colours baits red-pink.",
        "A fat-soluble carotenoid that dissolves in the oil phase and colours it red; it is also an antioxidant.",
        "0.01 to 0.1 percent of the dry mix; dose until the shade is reached.", "Use 0.01–0.1 % of the dry mix",
        "canthaxanthin", "Canthaxanthin is more orange; {{ingredient:astaxanthin}} is redder and also an "
        "antioxidant.", "Canthaxanthin is more orange.", "Costly; the shade fades with light and air.",
        "Fades in light and air")
_colour("canthaxanthin", "Canthaxanthin (10 percent feed grade): an orange-red carotenoid pigment.",
        "An orange-red pigment.", "Colours baits orange-red.",
        "A fat-soluble carotenoid that colours the oil phase.", "0.01 to 0.1 percent of the dry mix; dose until "
        "the shade is reached.", "Use 0.01–0.1 % of the dry mix", "astaxanthin",
        "Astaxanthin is redder; {{ingredient:canthaxanthin}} is more orange.", "Astaxanthin is redder.",
        "Fades with light and air.", "Fades in light and air")
_colour("beta_carotene_colour", "Beta-carotene colour (10 percent dispersible): an orange carotenoid pigment.",
        "An orange pigment.", "Colours baits orange to yellow.",
        "A dispersible carotenoid formulation that spreads through the water phase and colours it orange.",
        "0.02 to 0.2 percent of the dry mix; dose until the shade is reached.", "Use 0.02–0.2 % of the dry mix",
        "canthaxanthin", "Canthaxanthin gives a redder orange; {{ingredient:beta_carotene_colour}} a yellower "
        "one.", "Canthaxanthin is redder.", "Fades with light and air.", "Fades in light and air")
_colour("natural_dyes", "Natural dyes: food colours from plants such as beetroot red, curcumin yellow and "
        "spirulina blue.", "Plant-based food colours.", "Colours baits with natural food colours.",
        "Water- or fat-soluble plant pigments colour the matching phase of the dough.",
        "0.05 to 0.5 percent of the dry mix; dose until the shade is reached.", "Use 0.05–0.5 % of the dry mix",
        "fluoro_dye_blend", "Fluoro dyes are much brighter; {{ingredient:natural_dyes}} give softer, natural "
        "shades.", "Fluoro dyes are far brighter.", "Some natural colours, such as beetroot red, fade in the "
        "boil.", "Some shades fade in the boil", fate="Some plant colours, such as beetroot red, lose part of "
        "their colour with heat.")
_colour("natural_dye_blend", "Natural dye blend: a blend of natural food colours for custom shades.",
        "A blend of natural food colours.", "Gives a ready custom shade.",
        "Plant pigments colour the dough; the blend sets the shade.", "0.05 to 0.5 percent of the dry mix; "
        "dose until the shade is reached.", "Use 0.05–0.5 % of the dry mix", "natural_dyes",
        "Single natural dyes let you mix a shade; the {{ingredient:natural_dye_blend}} comes ready-mixed.",
        "Single dyes let you mix your own shade.", "Shade and heat stability depend on the blend.",
        "Blends differ", status="P", fate="Heat stability depends on the pigments in the blend.")
_colour("fluoro_dye_blend", "Fluoro dye blend: a blend of bright fluorescent food-grade dyes.",
        "Bright fluorescent dyes.", "Gives vivid, high-visibility colours.",
        "Fluorescent dyes absorb light and re-emit it brighter, so baits stand out in water.",
        "0.05 to 0.5 percent of the dry mix; dose until the shade is reached.", "Use 0.05–0.5 % of the dry mix",
        "fluoro_dyes", "Fluoro dyes for hook baits are the single-shade version; "
        "{{ingredient:fluoro_dye_blend}} is a ready blend.", "Fluoro dyes are single shades.",
        "Shades fade with long boiling and sunlight.", "Fades in sun and long boils", status="P",
        fate="Most fluorescent dyes survive a short boil; long boils dull them.")

add("titanium_dioxide",
    define="Titanium dioxide: a white mineral pigment for bright, opaque hook baits; no longer permitted in "
           "food in the EU since 2022 (formerly E171).",
    functions=["Makes hook baits bright white and opaque.", "Lightens other colours to pastel shades."],
    mechanisms=[("opacity", "COLOURING",
                 "Its fine particles scatter light very strongly, hiding the natural colour of the mix.")],
    use="0.05 to 0.5 percent of the dry mix, hook baits only; dose until the shade is reached.",
    dough="Whitens the dough; mix it with the powders for an even colour.",
    cook="Unaffected by boiling.",
    finished="Bright white, opaque hook baits.",
    compare=[("pearl_mica_powder", "Pearl mica adds shimmer; {{ingredient:titanium_dioxide}} gives flat, "
                                   "opaque white.")],
    limits=["No longer authorised as a food additive in the EU since 2022 because a genotoxicity concern could "
            "not be ruled out; check the rules before use.",
            "Inert and insoluble: no food value."],
    plain={"what": "A white mineral pigment.",
           "why": "• Bright white hook baits\n• Lightens other colours\n• Use 0.05–0.5 % of the dry mix",
           "dough": "Whitens the dough.",
           "cook": "Not changed by the boil.",
           "fin": "Bright white, opaque hook baits.",
           "watch": "• Banned in food in the EU since 2022: check the rules\n• No food value",
           "cmp": ["Pearl mica shimmers; titanium dioxide is flat white."]},
    refs=["efsa_tio2"], flags=["NO_ATTRACTION_RANKING"])

# ---- spices


def _spice(rid, define, what, note, dose, dose_plain, other, cmp_tech, cmp_plain, limit, watch, status="C",
           liquid=False, active="Its aromatic and pungent compounds"):
    add(rid,
        define=define,
        functions=[f"Adds {note}.", "Gives the bait a distinct, strong character in small amounts."],
        mechanisms=[("aroma", "FLAVOUR_RELEASE",
                     f"{active} are mostly oil-soluble; they spread through the fat of the bait and leak "
                     "slowly into the water.")],
        use=dose,
        dough=("Mix it into the eggs or oil; no effect on handling." if liquid else
               "Mixes into the powders; no effect on handling at these doses."),
        cook="Part of the volatile aroma is lost with the steam; the pungency stays.",
        finished=f"Baits with {note} that lasts.",
        compare=[(other, cmp_tech)],
        limits=[limit, "Strong: overdosing can put fish off."],
        plain={"what": what,
               "why": f"• Adds {note}\n• Strong in small amounts\n• {dose_plain}",
               "dough": "Mix it into the eggs or oil." if liquid else "No change to the dough.",
               "cook": "Some aroma is lost in the boil.",
               "fin": f"Baits with {note}.",
               "watch": f"• {watch}\n• Too much can put fish off",
               "cmp": [cmp_plain]},
        refs=["belitz", "fenaroli"], status=status)


_POWDER_DOSE = "0.2 to 2 percent of the dry mix."
_POWDER_PLAIN = "Use 0.2–2 % of the dry mix"

_spice("chili_powder", "Chilli powder: ground hot chilli, about 13 percent protein and 14 percent fat; heat "
       "and red colour.", "Ground hot chilli.", "heat and a red colour", _POWDER_DOSE, _POWDER_PLAIN,
       "capsicum_oleoresin", "Capsicum oleoresin is the concentrated extract; {{ingredient:chili_powder}} adds "
       "colour and bulk as well.", "The oleoresin is far stronger.", "Heat varies between batches.",
       "Heat varies", active="Capsaicin and the aroma compounds")
_spice("paprika", "Paprika flakes: dried sweet pepper flakes, about 14 percent protein and 13 percent fat; mild "
       "and red.", "Dried sweet pepper flakes.", "a mild, sweet pepper taste and red flecks", _POWDER_DOSE,
       _POWDER_PLAIN, "paprika_powder", "Paprika powder colours the whole bait; {{ingredient:paprika}} flakes "
       "give visible red flecks.", "The powder colours the whole bait.", "Flakes can weaken a thin skin.",
       "Big flakes weaken thin skins")
_spice("paprika_powder", "Paprika powder: ground sweet paprika, about 14 percent protein and 13 percent fat; red "
       "colour and warm taste.", "Ground sweet paprika.", "a warm taste and a red colour", _POWDER_DOSE,
       _POWDER_PLAIN, "chili_powder", "Chilli powder is hot; {{ingredient:paprika_powder}} is mild and sweet.",
       "Chilli is hot; paprika is mild.", "The colour fades in light.", "Colour fades in light")
_spice("spanish_pepper_rrr", "Spanish pepper RRR (Haiths): ground Spanish red pepper of the deepest-red colour "
       "grade, about 14 percent protein and 12 percent fat.", "A deep red ground pepper for baits.",
       "a sweet taste and a deep red colour", _POWDER_DOSE, _POWDER_PLAIN, "paprika_powder",
       "Ordinary paprika powder is paler; {{ingredient:spanish_pepper_rrr}} is a selected deep-red grade.",
       "Normal paprika is paler.", "A branded grade; batches vary.", "A branded product", status="P")
_spice("haiths_gtp_spice", "Haiths GTP spice: a warm, peppery ground spice blend made for baits.",
       "A peppery spice blend for baits.", "a warm, peppery taste", _POWDER_DOSE, _POWDER_PLAIN,
       "black_pepper_oleoresin", "Black pepper oleoresin is a single concentrated extract; "
       "{{ingredient:haiths_gtp_spice}} is a ground blend.", "The oleoresin is one concentrated spice.",
       "The recipe is the maker's.", "A branded blend", status="P")
_spice("cinnamon_powder", "Cinnamon powder: ground cinnamon bark; a sweet, warm spice.", "Ground cinnamon.",
       "a sweet, warm spice note", _POWDER_DOSE, _POWDER_PLAIN, "nutmeg_powder",
       "Nutmeg is warmer and fattier; {{ingredient:cinnamon_powder}} is sweeter.", "Nutmeg is warmer.",
       "Its fibre soaks up a little liquid.", "Soaks up a little liquid", active="Cinnamaldehyde and the other "
       "aroma compounds")
_spice("clove_powder", "Clove powder: ground cloves, rich in eugenol; a strong, warm spice.", "Ground cloves.",
       "a strong, warm clove note", _POWDER_DOSE, _POWDER_PLAIN, "cinnamon_powder",
       "Cinnamon is sweeter and milder; {{ingredient:clove_powder}} is much stronger and slightly numbing.",
       "Cinnamon is milder.", "Eugenol is a local anaesthetic (clove oil is used to sedate fish): keep to "
       "small doses.", "Very strong: use little",
       active="Eugenol and the other aroma compounds")
_spice("nutmeg_powder", "Nutmeg powder: ground nutmeg; a warm, sweet spice with about 36 percent fat.",
       "Ground nutmeg.", "a warm, sweet spice note", _POWDER_DOSE, _POWDER_PLAIN, "cinnamon_powder",
       "Cinnamon is sweeter and leaner; {{ingredient:nutmeg_powder}} is richer and more aromatic.",
       "Cinnamon is sweeter.", "Contains myristicin: keep to spice doses.", "Keep to small doses")
_spice("cardamom_powder", "Cardamom powder: ground cardamom; a sweet aromatic spice.", "Ground cardamom.",
       "a sweet, aromatic spice note", _POWDER_DOSE, _POWDER_PLAIN, "star_anise_powder",
       "Star anise tastes of liquorice; {{ingredient:cardamom_powder}} is more floral.",
       "Star anise tastes of liquorice.", "Its aroma fades quickly once ground.", "Aroma fades once opened")
_spice("star_anise_powder", "Star anise powder: ground star anise; a liquorice-sweet spice rich in anethole.",
       "Ground star anise.", "a sweet liquorice note", _POWDER_DOSE, _POWDER_PLAIN, "aniseed_flavour",
       "Aniseed flavour is a liquid concentrate; {{ingredient:star_anise_powder}} is the whole ground spice.",
       "Aniseed flavour is a liquid concentrate.", "A strong, lasting note.", "Strong and lasting",
       active="Anethole and the other aroma compounds")
_spice("turmeric_powder", "Turmeric powder: ground turmeric root; bright yellow with an earthy taste.",
       "Ground turmeric.", "an earthy taste and a yellow colour", _POWDER_DOSE, _POWDER_PLAIN, "turmeric",
       "Turmeric granules are coarser; {{ingredient:turmeric_powder}} colours evenly.",
       "The granules are coarser.", "Stains hands and tools yellow.", "Stains yellow",
       active="Curcumin and the aroma compounds")
_spice("turmeric", "Turmeric root granules: dried turmeric root granules; earthy and yellow.",
       "Dried turmeric granules.", "an earthy taste and yellow specks", _POWDER_DOSE, _POWDER_PLAIN,
       "turmeric_powder", "The powder colours the whole bait; {{ingredient:turmeric}} granules give specks.",
       "The powder colours evenly.", "Stains hands and tools yellow.", "Stains yellow",
       active="Curcumin and the aroma compounds")
_spice("garlic_powder", "Garlic powder: dried garlic, about 17 percent protein; pungent and savoury.",
       "Dried, powdered garlic.", "a pungent, savoury garlic note", _POWDER_DOSE, _POWDER_PLAIN,
       "garlic_flavour", "Garlic flavour is a liquid concentrate; {{ingredient:garlic_powder}} also adds "
       "body.", "Garlic flavour is a liquid.", "The smell lingers on hands and kit.", "The smell lingers",
       active="Sulphur compounds formed from alliin")
_spice("kola_nut_powder", "Kola nut powder: ground kola nut; bitter and rich in caffeine.",
       "Ground kola nut.", "a bitter note", "0.2 to 1 percent of the dry mix.", "Use 0.2–1 % of the dry mix",
       "cinnamon_powder", "Cinnamon is sweet and aromatic; {{ingredient:kola_nut_powder}} is bitter.",
       "Cinnamon is sweet.", "Claims of a stimulant effect on fish are unproven.", "Effect on fish unproven",
       status="L", active="Caffeine, theobromine and the aroma compounds")
_spice("pure_piperine", "Pure piperine (95 percent): the isolated pungent compound of black pepper.",
       "The hot part of black pepper, purified.", "pepper heat", "0.005 to 0.05 percent of the dry mix.",
       "Use 0.005–0.05 % of the dry mix", "black_pepper_oleoresin",
       "Black pepper oleoresin also carries the pepper aroma; {{ingredient:pure_piperine}} is heat only.",
       "The oleoresin also smells of pepper.", "Extremely strong: weigh tiny amounts.",
       "Weigh tiny amounts", active="Piperine and any trace pepper aroma compounds")
_spice("black_pepper_oleoresin", "Black pepper oleoresin: a concentrated black pepper extract rich in "
       "piperine, about 60 percent oil-like matter.", "Concentrated black pepper extract.",
       "pepper heat and aroma", "Counted with the wet ingredients at 0.02 to 0.2 percent of the dry mix (0.2 to "
       "2 ml per kg).", "Use 0.2–2 ml per kg of dry mix", "black_pepper_flavour",
       "Black pepper flavour is a lighter flavour concentrate; {{ingredient:black_pepper_oleoresin}} is the "
       "real extract with strong heat.", "Pepper flavour is milder.", "Counts as fat (about 60 percent).",
       "Very strong", liquid=True, active="Piperine and the pepper oils")
_spice("capsicum_oleoresin", "Capsicum oleoresin: a concentrated hot pepper extract, pungent and red, about 90 "
       "percent oil-like matter.", "Concentrated hot pepper extract.", "strong heat and red colour",
       "Counted with the wet ingredients at 0.02 to 0.2 percent of the dry mix (0.2 to 2 ml per kg).",
       "Use 0.2–2 ml per kg of dry mix", "chili_powder",
       "Chilli powder is milder and adds bulk; {{ingredient:capsicum_oleoresin}} is very concentrated.",
       "Chilli powder is milder.", "Irritates skin and eyes: wear gloves.", "Wear gloves", liquid=True,
       active="Capsaicin and the red pigments")
_spice("paprika_oleoresin", "Paprika oleoresin: a concentrated paprika extract with intense red colour, about 90 "
       "percent oil-like matter.", "Concentrated paprika extract.", "a deep red colour and mild pepper taste",
       "Counted with the wet ingredients at 0.05 to 0.3 percent of the dry mix (0.5 to 3 ml per kg).",
       "Use 0.5–3 ml per kg of dry mix", "paprika_powder",
       "Paprika powder adds bulk; {{ingredient:paprika_oleoresin}} colours strongly at tiny doses.",
       "The powder is weaker.", "Counts as fat (about 90 percent).", "Stains strongly", liquid=True,
       active="The red carotenoids and aroma compounds")
_spice("super_garlic_concentrate", "Super garlic concentrate: a concentrated liquid garlic extract.",
       "Concentrated liquid garlic.", "a strong garlic note", "Counted with the wet ingredients at 0.1 to 0.5 "
       "percent of the dry mix (1 to 5 ml per kg).", "Use 1–5 ml per kg of dry mix", "garlic_powder",
       "Garlic powder is milder and adds body; {{ingredient:super_garlic_concentrate}} is far stronger.",
       "Garlic powder is milder.", "Strength depends on the product.", "The smell lingers", status="P",
       liquid=True, active="Garlic sulphur compounds")

TECHNICAL, PLAIN = book.technical, book.plain
