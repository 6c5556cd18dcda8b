"""Catalog notes: the practical handling tip of a row plus how much to use.

A note is built from the row's tip (its own tip below, else its family's tip)
and its usage range, and - for protein sources - its protein and fat.  Rows
whose family tip does not hold for them carry their own tip here; every tip is
written for what the row really is (the checker tests the words that can
contradict a row's values: soluble, fat-rich, weighting, defatted, expeller,
strongest setter).
"""

# Solubility of the free amino acids in water at 20-25 degrees C (CRC Handbook,
# Merck Index; g per litre) and their taste for carp (Kasumyan & Doving 2003;
# Saglio et al.): alanine, glycine, proline, cysteine strong; branched-chain and
# aromatic acids weak.
ROW_TIPS = {
    # ---- free amino acids
    "l_arginine": "Dissolves well (about 150 g/l); one of the better taste stimulants for carp.",
    "l_asparagine": "Dissolves only about 25 g/l; weak taste effect, mainly a nutrient.",
    "l_cysteine": "Hydrochloride dissolves readily; sulphurous smell, a known carp stimulant.",
    "l_cystine": "Practically insoluble (0.1 g/l); leaks nothing, adds only sulphur amino acid.",
    "l_glutamine": "Dissolves about 40 g/l; breaks down to glutamate in a boiled, stored bait.",
    "l_histidine": "Dissolves about 45 g/l; the savoury note of tuna and other dark fish.",
    "l_isoleucine": "Dissolves about 40 g/l; bitter and a weak stimulant, dose low.",
    "l_leucine": "Dissolves only about 24 g/l; bitter and a weak stimulant for carp.",
    "l_lysine": "Hydrochloride is very soluble; mainly corrects the lysine gap of wheat and maize mixes.",
    "l_methionine": "Dissolves about 55 g/l; sulphur note, corrects mixes built on plant meals.",
    "l_ornithine": "Hydrochloride is very soluble; mild taste, little known effect on carp.",
    "l_phenylalanine": "Dissolves about 28 g/l; bitter, weak stimulant.",
    "l_proline": "Extremely soluble and sweet; one of the strongest amino stimulants for carp.",
    "l_serine": "Dissolves about 250 g/l; sweet and a moderate stimulant.",
    "l_threonine": "Dissolves about 90 g/l; slightly sweet, moderate stimulant.",
    "l_tryptophan": "Dissolves only about 11 g/l; bitter and weak, use for nutrition not attraction.",
    "l_tyrosine": "Practically insoluble (0.5 g/l); no leakage, nutrition only.",
    "l_valine": "Dissolves about 88 g/l; bitter-sweet, moderate stimulant.",
    "alanine": "Dissolves about 165 g/l; sweet and among the strongest stimulants for carp.",
    "glycine": "Dissolves about 250 g/l; sweet, strong stimulant and cheap.",
    "glutamic_acid": "Acid form dissolves only about 9 g/l; use MSG when the umami should leak.",
    "aspartic_acid": "Dissolves only about 5 g/l; sour and a weak stimulant.",
    "beta_alanine": "Very soluble (about 500 g/l); sweet, moderate stimulant.",
    # ---- marine
    "marine_protein_concentrate": "Refined concentrate, not hydrolysed; binds better than the hydrolysates and leaks moderately.",
    "fermented_fishmeal": "Lactic fermentation leaves it tangy and partly predigested; releases faster than plain fishmeal.",
    "fermented_fish_powder": "Very strong aroma; a little goes a long way, keep the tin sealed.",
    "fish_solubles_powder": "Soluble fish extractives; draws moisture, keep sealed and dry.",
    "shellfish_extract_powder": "Cooking extract, not a hydrolysate; dissolves at once and leaks shellfish taste.",
    "mussel_extract_sd": "Cooking extract, not a hydrolysate; dissolves at once and leaks mussel taste.",
    "squid_liver_powder": "Fat-rich viscera meal; oxidises fast, buy small and keep cool.",
    "crab_meal": "Coarse shell-rich meal; high ash and chitin, keep it to a minor share.",
    "gammarus_powder": "Natural food item with a shell; adds colour and a crunchy texture.",
    "phytoplankton_powder": "Intense green colour; dose below 2 % or the bait turns bitter.",
    # ---- milk and binders
    "lactalbumin": "Heat-precipitated whey protein: insoluble, releases little but gives a firm, open texture.",
    "lactolam_85_15": "85 % insoluble lactalbumin with 15 % caseinate: firm and nutritious, releases little.",
    "vitamenalo_protein": "Milk-protein blend with added vitamins; binds and adds a creamy note.",
    "milk_b": "Sweet milk attractor; works with cream and fruit flavours.",
    "sweet_whey_powder": "Mostly lactose; sweetens and softens, draws moisture.",
    "dairy_creamer": "Fat-rich cream powder; softens the paste and carries creamy flavours.",
    "egg_albumin": "Albumen: the strongest protein setter; too much makes baits rubbery.",
    "egg_white_powder": "Albumen: the strongest protein setter; dissolves readily before boiling.",
    "whole_egg_powder": "Coagulates on boiling and sets the bait; hydrate it first, in the eggs or, in a mix "
                        "made without eggs, in the water of the recipe.",
    "egg_yolk_powder": "Fat-rich yolk solids: emulsify oils and colour the bait, but set only weakly.",
    "gelatin": "Sets on cooling, not on boiling; soak it in cold water first.",
    "wheat_gluten": "Develops stretchy gluten as the paste is worked; too much makes baits rubbery.",
    "arrowroot": "Gelatinises at lower heat than other starches; glossy, softer set.",
    "psyllium_husk_powder": "Swells to a slimy gel; add extra water and let it stand before rolling. "
                            "About 80 % dietary fibre, mostly soluble mucilage.",
    # Gums: the fibre column is crude fibre, which the acid and alkali digestion
    # dissolves almost entirely; their dietary-fibre figure is kept here.
    "agar_agar": "Sets a firm gel on cooling that holds in warm water; pre-disperse in the dry mix. "
                 "About 80 % dietary fibre.",
    "carrageenan": "Gels on cooling and tightens a soft paste; pre-disperse in the dry mix. About 70 % dietary fibre.",
    "cmc_binder": "Thickens cold water at once; sprinkle it into the dry mix so it does not lump. "
                  "About 90 % dietary fibre.",
    "guar_gum": "Thickens cold water and makes the paste slippery; a little goes a long way. "
                "About 78 % dietary fibre.",
    "xanthan_gum": "Thickens at the lowest dose of the gums and holds through the boil. About 80 % dietary fibre.",
    "pectin": "Gels only with sugar and acid or calcium; in a plain dough it mostly thickens. "
              "About 75 % dietary fibre.",
    "sodium_alginate": "Gels with calcium, not with heat; pre-disperse in the dry mix. About 80 % dietary fibre.",
    # ---- cereals and birdfoods
    "corn_flour": "Pure maize starch: gelatinises on boiling and sets firm as it cools.",
    "wheat_bran": "Coarse bran flakes open the texture and speed break-down; keep it low or the paste crumbles.",
    "wheat_germ_meal": "Rich in vitamin E and fat; turns rancid within weeks, store it cool.",
    "insect_birdfood": "Savoury softbill food built on insects, not on rusk.",
    "robin_red": "Capsicum colour food; spicy red leakage that suits warm water.",
    "nectarblend": "Honey and sugar soft food; very sweet and dissolves fast.",
    "ptx": "Spiced tonic food; aromatic, use as a flavouring share of the mix.",
    "haiths_super_red": "Capsicum colour food; deep red and spicy.",
    "red_factor_birdfood": "Capsicum-rich colour food; deep red and spicy.",
    # ---- nuts and seeds
    "coconut_flour": "Defatted coconut: high in fibre, soaks up water and adds a mild coconut note.",
    "peanut_flour": "Partly defatted: protein-rich with a sweet-savoury roast note.",
    "tiger_nut_flour": "Sweet and fibrous; a thirsty flour that carp take readily; the paste needs a little more wetting.",
    "ground_tiger_nuts": "Sweet, crunchy particles; goes into the mix dry and softens in the dough and on boiling.",
    "tiger_nut_meal": "Sweet, open texture; use it dry, the particles soften in the dough and on boiling.",
    "grated_dry_coconut_flakes": "Fat-rich flakes; adds chew and a sweet coconut note, turns rancid with time.",
    "sunflower_kernel_meal": "Ground full-fat kernels, not a press cake: fat-rich, sweet and nutty.",
    "poppy_seed_meal": "Ground full-fat seed, not a press cake: fat-rich with a mild nutty taste.",
    "pumpkin_seed_flour": "Finely milled press-cake protein; smooth, green and nutty.",
    "fenugreek": "Whole seed; soak or boil it first, the maple-curry aroma leaks well.",
    "fenugreek_powder": "Ground seed; strong maple-curry aroma, a little goes a long way.",
    "sunflower_meal": "Hull-rich solvent meal; fibrous and cheap, keep it to a minor share.",
    "rapeseed_meal": "Slightly bitter; keep it to a minor share of the mix.",
    # ---- plant proteins
    "spirulina": "Intense green colour; a little goes a long way.",
    "spirulina_powder": "Intense green colour; dose low or the bait turns bitter.",
    "chlorella_powder": "Intense green colour; dose low or the bait turns bitter.",
    "corn_gluten": "Low in lysine; colours the bait yellow.",
    "fermented_soybean_powder": "Tangy and partly predigested; releases faster than plain soya meal.",
    # ---- oils
    "hemp_oil": "Green, nutty and rich in omega-3; oxidises quickly, keep it sealed and cool.",
    "olive_oil": "Fruity carrier fat; stays liquid in cool water.",
    "coconut_oil": "Sets solid below about 24 degrees Celsius; melt it before adding, summer use only.",
    "insect_oil": "Lauric-acid rich animal fat; firm when cold, warm water only.",
    "maltodextrin": "Barely sweet starch sugar; a carrier that dissolves quickly.",
    "sunflower_oil": "Neutral carrier fat; more in summer, less in winter.",
    # ---- animal proteins and others
    "egg_protein_hydrolysate": "Soluble egg peptides; leaks quickly, sets nothing.",
    "blood_meal": "Very high protein, dark colour; poorly soluble, keep it dry.",
    "cellulose_powder": "Inert bulk fibre; opens the texture without adding food value.",
    "transglutaminase": "Cross-links the paste while it rests; add it last and roll within an hour.",
    "pure_piperine": "Isolated pungent alkaloid, not a ground spice: weigh milligrams, never spoonfuls.",
    "titanium_dioxide": "White pigment for hook baits only; dose until the shade is reached.",
    # ---- hook-bait materials
    "hookbait_resin_system": "Two-part hardener: mix just before rolling and let it cure; hook baits only, no food value.",
    "pva_fibers": "Insoluble reinforcing fibre: disperse a pinch through the paste to toughen the skin; no food value.",
    "dense_hookbait_weighting_agent": "Inert dense mineral that weights bottom and balanced hook baits; no food value.",
    "fine_calcium_carbonate": "Dense mineral filler; weights hook baits and adds calcium.",
    "shell_powder": "Gritty dense ballast; weights hook baits and adds calcium.",
    "popup_plain_base_mix_whole_egg_powder": "Complete hook-bait base with the egg powder in it; add water and flavour only.",
    "popup_plain_base_mix": "Complete hook-bait base without egg; add eggs and flavour only.",
    # Synthetic lift materials do not break down: a bait may be swallowed and what is lost
    # stays in the water, so the note points to the natural and food-grade ones.
    "airball_powder": "Expanded plastic: a fish may swallow the bait and the plastic stays in the water; prefer "
                      "natural or food-grade puffed lift materials and keep it to hook baits.",
    "eva_foam_dust": "Plastic foam: a fish may swallow the bait and the plastic stays in the water; prefer natural "
                     "or food-grade puffed lift materials and keep it to hook baits.",
    "hollow_plastic_microspheres": "Plastic spheres: a fish may swallow the bait and the plastic stays in the "
                                   "water; prefer natural or food-grade puffed lift materials and keep "
                                   "them to hook baits.",
    "glass_bubbles_microspheres": "Glass, not food: a fish may swallow the bait and the glass stays in the water; "
                                  "prefer natural or food-grade puffed lift materials and keep them to "
                                  "hook baits.",
    "phenolic_microballoons": "Resin, not food: a fish may swallow the bait and the resin stays in the water; prefer "
                              "natural or food-grade puffed lift materials and keep them to hook baits.",
    # The row names no material, clearance or source for its "food grade", so the note claims no
    # safety: spheres that are not digested stay in the water, as the plastic rows say.
    "food_grade_microballoons": "Not digested: a fish may swallow the bait and the spheres stay in the water; prefer "
                                "natural puffed lift materials and keep them to hook baits.",
    "high_buoyancy_pop_up_base": "Complete light base; add eggs and flavour, boil briefly to keep the lift.",
    "neutral_buoyancy_base": "Complete base for slow-sinking baits; add eggs and flavour only.",
}

# Where each lift material's density comes from. The figure itself is the row's density
# (knowledge_source.py); it is the density of the particles with the air in them, since the
# paste fills the gaps between particles and only the air inside them lifts the bait.
_CORK_TISSUE = "cork tissue is 0.12-0.24 g/ml (Silva et al. 2005; Pereira, Cork, 2007)"
LIFT_DENSITY_SOURCES = {
    "cork_dust": f"Density of the particles, air cells included: {_CORK_TISSUE}; fine dust has more cells cut "
                 "open than granules, so it reads a little heavier.",
    "cork_granules": f"Density of the granules, air cells included: {_CORK_TISSUE}; granules keep their closed "
                     "cells, so they sit in the middle of that range.",
    "cork_microgranules": f"Density of the granules, air cells included: {_CORK_TISSUE}; at 0.2-0.5 mm a "
                          "granule is still many cells across, so it sits in the middle of that range.",
    "cork_balls_paste_wrap": "Density of the ball: agglomerated cork, granules bound together, which makers give "
                             "as 0.2-0.3 g/ml.",
    "balsa_wood_powder": "Density of the particles: the wood's own; commercial balsa is 0.10-0.25 g/ml, "
                         "typically about 0.15 (USDA Wood Handbook).",
    "airball_powder": "Density of the particles, an estimate: the expanded beads are about 0.02-0.03 g/ml "
                      "before milling, and milling opens some of their cells; makers publish none.",
    "eva_foam_dust": "Density of the particles, an estimate: closed-cell EVA foam is made at 0.03-0.2 g/ml, "
                     "and grinding opens some of its cells.",
    "hollow_plastic_microspheres": "Density of a sphere with its air (the makers' true density): 0.025-0.07 g/ml "
                                   "for dry expanded thermoplastic grades.",
    "glass_bubbles_microspheres": "Density of a sphere with its air (the makers' true density): 0.125-0.6 g/ml "
                                  "by grade, 0.15 for the light grades used in baits.",
    "phenolic_microballoons": "Density of a sphere with its air, from makers' sheets: about 0.2-0.25 g/ml; "
                              "poured into a measure, the powder weighs about half that.",
    "food_grade_microballoons": "Density of a sphere with its air: a typical figure of makers' sheets for "
                                "food-grade hollow microspheres, 0.1-0.2 g/ml.",
}


def _num(x):
    # Three decimals: micro doses such as 0.005 % must not round to another figure.
    text = f"{x:.3f}".rstrip("0").rstrip(".")
    return text


def usage_clause(unit, umin, umax):
    if umin is None or umax is None:
        return ""
    if unit == "ml":
        return f"Add {_num(umin * 10)}-{_num(umax * 10)} ml per kg of dry mix."
    return f"Use {_num(umin)}-{_num(umax)} % of the dry mix."


def compose_note(rid, name, unit, tip, protein, fat, umin, umax):
    """The note of one row: its tip, then its own figures and usage range."""
    parts = [tip.strip()] if tip else []
    if rid in LIFT_DENSITY_SOURCES:
        parts.append(LIFT_DENSITY_SOURCES[rid])
    if protein is not None and protein >= 12:
        parts.append(f"{_num(protein)} % protein and {_num(fat or 0)} % fat as supplied.")
    use = usage_clause(unit, umin, umax)
    if use:
        parts.append(use)
    return " ".join(p for p in parts if p)
