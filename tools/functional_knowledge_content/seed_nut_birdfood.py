"""Functional knowledge: oilseed meals and spice seeds, nut meals and tiger nuts, and the bird
conditioning foods used in birdfood baits.

Branded bird foods carry PRODUCT_SPECIFIC_LIMITATION: their recipes belong to their makers.
Generic blends whose make-up is not fixed carry LIMITED_KNOWLEDGE.
"""

from functional_knowledge_content.compact_record import adder, facts

TECHNICAL = {}
PLAIN = {}
add = adder(TECHNICAL, PLAIN)


# ---- oilseed press cakes ----------------------------------------------------------------------

def seed_cake(rid, what, definition, taste, cmp, extra_mech=None, extra_limit=None, status="C"):
    f = facts(rid)
    add(rid, status,
        f"{definition} About {f['protein']} percent protein, {f['fat']} percent fat and {f['fiber']} percent fibre "
        "as supplied.",
        [f"Adds a {taste} background and plant protein ({f['protein']} percent).",
         "Opens the texture with its fibre.", "Brings some residual seed oil."],
        [("COMPOSITION", "Pressing removes most of the oil and leaves protein, husk fibre and some oil in a coarse "
          "cake; the fibre takes up water without binding.")] + ([extra_mech] if extra_mech else []),
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix in seed, nut and birdfood "
        "bases.",
        "Takes up moderate liquid and gives a slightly coarse dough; it binds weakly.",
        "Firms with the egg; the fibre keeps the bait open.",
        f"Open-textured baits with a {taste} leak.",
        [cmp[:2]],
        ["Binds weakly: needs egg or binders.", "The residual oil goes stale: keep it cool and dry."]
        + ([extra_limit[0]] if extra_limit else []),
        ["belitz2009"],
        {"what": f"{what}. About {f['protein']} percent protein.",
         "why": [f"A {taste} background and plant protein", "Opens the texture", "Some seed oil"],
         "dough": "Soaks up some liquid; the dough is a bit coarse and binds weakly.",
         "cook": "Firms with the egg and stays open.",
         "bait": f"Open baits with a {taste} leak.",
         "watch": ["Needs egg or binders", "Keep it cool and dry"] + ([extra_limit[1]] if extra_limit else []),
         "cmp": [cmp[2]]})


seed_cake("hemp_seed_meal", "Pressed hemp seed cake; nutty and green", "Expeller hemp seed cake; nutty and green, "
          "with high arginine.", "nutty, green",
          ("hemp_meal_partially_defatted", "{{ingredient:hemp_meal_partially_defatted}} is much the same cake; "
           "grades differ a little in oil and protein.", "The partly defatted meal is much the same."),
          extra_mech=("COMPOSITION", "Hemp protein is rich in arginine, and the residual oil is high in "
                      "polyunsaturated fatty acids."))
seed_cake("hemp_meal_partially_defatted", "Partly defatted hemp seed meal", "Partly defatted hemp seed meal; more "
          "protein and less fat than the whole seed.", "nutty, green",
          ("hemp_protein", "{{ingredient:hemp_protein}} is sieved to far more protein and less fibre.",
           "Hemp protein is far richer in protein."))
seed_cake("linseed_meal", "Pressed linseed (flax) cake", "Expeller linseed (flax) cake; its mucilage binds water "
          "and gives slip.", "mild nutty",
          ("hemp_seed_meal", "{{ingredient:hemp_seed_meal}} has more fibre and no mucilage; linseed meal makes the "
           "dough slippery and holds water.", "Hemp meal has no slippery mucilage."),
          extra_mech=("HYDROCOLLOID", "The seed-coat mucilage swells in water and gives the dough slip and some "
                      "cohesion."),
          extra_limit=("Raw linseed holds cyanogenic compounds: the boil and heat processing reduce them.",
                       "Raw linseed needs cooking"))
seed_cake("sesame_seed_meal", "Pressed sesame cake; toasted and nutty", "Expeller sesame cake; toasted, nutty and "
          "rich in methionine.", "toasted nutty",
          ("hemp_seed_meal", "{{ingredient:hemp_seed_meal}} is more fibrous; sesame meal carries more methionine, "
           "which complements legume proteins.", "Hemp meal is more fibrous; sesame complements soya."))
seed_cake("rapeseed_meal", "Pressed rapeseed meal; slightly bitter", "Expeller rapeseed meal; protein-rich with a "
          "slightly bitter note.", "slightly bitter, earthy",
          ("sunflower_meal", "{{ingredient:sunflower_meal}} is milder and more fibrous; rapeseed meal has more "
           "protein but a bitter note.", "Sunflower meal is milder."),
          extra_limit=("Slightly bitter from its glucosinolates: keep it a minor share.", "Slightly bitter: use a little"))
seed_cake("pumpkin_seed_meal", "Pressed pumpkin seed cake; green and nutty", "Pressed pumpkin seed cake; green, "
          "nutty and protein-rich.", "green, nutty",
          ("pumpkin_seed_flour", "{{ingredient:pumpkin_seed_flour}} is milled finer with more protein.",
           "Pumpkin seed flour is finer with more protein."))
seed_cake("pumpkin_seed_flour", "Finely milled defatted pumpkin seed protein flour", "Finely milled defatted pumpkin "
          "seed protein flour.", "green, nutty",
          ("pumpkin_seed_meal", "{{ingredient:pumpkin_seed_meal}} is the coarser press cake with more oil.",
           "Pumpkin seed meal is coarser and oilier."))
seed_cake("sunflower_meal", "Solvent sunflower meal with hulls; fibrous and cheap", "Solvent-extracted sunflower "
          "meal with hulls; a fibrous, cheap plant protein.", "mild nutty",
          ("sunflower_kernel_meal", "{{ingredient:sunflower_kernel_meal}} is ground whole kernels, full of oil; "
           "sunflower meal is the defatted, hull-rich by-product.", "Sunflower kernel meal is full of oil."),
          extra_limit=("Hull-rich: keep it a minor share or the bait turns fibrous.", "Lots of husk: keep it a small share"))


def full_fat_seed(rid, what, definition, cmp):
    f = facts(rid)
    add(rid, "C",
        f"{definition} About {f['protein']} percent protein and {f['fat']} percent fat as supplied.",
        ["Adds seed oil, energy and a sweet, nutty taste.", "Softens the bait and carries oil-soluble flavours."],
        [("COMPOSITION", f"Ground whole seed, not a press cake: about {f['fat']} percent oil stays in it and is "
          "released as the seed cells are broken.")],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix in nut and seed bases.",
        "Makes the dough rich, soft and a little oily; binds weakly.",
        "Some oil comes out in the boil; the bait sets softer.",
        "Softer baits with a nutty, oily leak.",
        [cmp[:2]],
        ["The oil turns rancid with time: buy fresh, keep cool.", "Too much makes soft, greasy baits."],
        ["belitz2009", "frankel2005"],
        {"what": f"{what}. About {f['fat']} percent fat.",
         "why": ["Seed oil and a nutty taste", "Softer bait, carries flavours"],
         "dough": "Makes the dough rich and a bit oily.",
         "cook": "Some oil comes out; the bait sets softer.",
         "bait": "Softer baits with a nutty leak.",
         "watch": ["Goes rancid: keep it cool", "Too much makes greasy baits"],
         "cmp": [cmp[2]]})


full_fat_seed("poppy_seed_meal", "Ground poppy seed; fat-rich and mild", "Ground whole poppy seed; fat-rich with a "
              "mild nutty taste.",
              ("sesame_seed_meal", "{{ingredient:sesame_seed_meal}} is a press cake with much less oil and more "
               "protein.", "Sesame meal has less oil and more protein."))
full_fat_seed("sunflower_kernel_meal", "Ground hulled sunflower kernels; fat-rich and sweet", "Ground hulled "
              "sunflower kernels; fat-rich, nutty and sweet.",
              ("sunflower_meal", "{{ingredient:sunflower_meal}} is the defatted, hull-rich meal: lean and fibrous.",
               "Sunflower meal is lean and fibrous."))


def fenugreek(rid, what, definition, cmp, whole):
    f = facts(rid)
    add(rid, "C",
        f"{definition} About {f['protein']} percent protein and {f['fiber']} percent fibre as supplied.",
        ["Adds a strong maple-curry aroma that leaks well.", "Gives a spicy, savoury character to bird and spice "
         "baits."],
        [("AROMA_RELEASE", "Its aroma comes mainly from sotolon, which smells of maple and curry at tiny "
          "concentrations and dissolves into water."),
         ("HYDROCOLLOID", "The seed coat holds galactomannan gum, which swells in water.")],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix"
        + ("; soak or boil whole seed first." if whole else "; a little goes a long way."),
        "Whole seed stays as particles; it swells and softens when soaked." if whole else
        "Takes up some liquid and thickens slightly; little effect at low doses.",
        "The aroma strengthens in the boil.",
        "Baits with a strong, spicy-sweet leak.",
        [cmp[:2]],
        ["Strong aroma: overdosing dominates everything else.", "Slightly bitter at high doses."],
        ["belitz2009"],
        {"what": f"{what}.",
         "why": ["Strong maple-curry smell that leaks well", "Spicy, savoury character"],
         "dough": "Soak the whole seed first; it softens and swells." if whole else
                  "Little effect on the dough at small doses.",
         "cook": "The smell gets stronger in the boil.",
         "bait": "Baits with a strong spicy-sweet leak.",
         "watch": ["A little goes a long way", "Bitter in large amounts"],
         "cmp": [cmp[2]]})


fenugreek("fenugreek", "Whole fenugreek seed with a maple-curry aroma", "Whole fenugreek seed with a maple-curry "
          "aroma.", ("fenugreek_powder", "{{ingredient:fenugreek_powder}} releases its aroma faster and mixes "
                     "evenly; whole seed leaks more slowly and adds particles.",
                     "The powder leaks faster and mixes evenly."), whole=True)
fenugreek("fenugreek_powder", "Ground fenugreek seed with a strong maple-curry aroma", "Ground fenugreek seed; "
          "strong maple-curry aroma.",
          ("fenugreek", "Whole {{ingredient:fenugreek}} seed leaks more slowly and adds particles.",
           "Whole seed leaks more slowly."), whole=False)


# ---- nuts -------------------------------------------------------------------------------------

def nut_meal(rid, what, definition, taste, cmp, coarse=False):
    f = facts(rid)
    add(rid, "C",
        f"{definition} About {f['protein']} percent protein and {f['fat']} percent fat as supplied.",
        [f"Adds a {taste} taste and nut oil that leak slowly.", "Brings energy and a rich, soft texture.",
         "Suits nut and sweet bases."],
        [("COMPOSITION", f"About {f['fat']} percent nut oil held in the ground kernels; warmth and cooking release "
          "part of it, carrying fat-soluble flavour into the water.")],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix.",
        "Makes the dough rich, soft and slightly greasy; it binds weakly"
        + (" and the coarse particles open the texture." if coarse else "."),
        "Some oil comes out in the boil; the bait sets softer.",
        f"Softer baits with a {taste} leak.",
        [cmp[:2]],
        ["Turns rancid with time: buy fresh, keep cool and sealed.", "High levels make greasy, soft baits.",
         "Expensive compared with seed meals."],
        ["belitz2009", "frankel2005"],
        {"what": f"{what}. About {f['fat']} percent fat.",
         "why": [f"{taste.capitalize()} taste and nut oil", "Energy and a rich texture", "Suits nut and sweet baits"],
         "dough": "Makes the dough rich and a bit greasy; binds weakly.",
         "cook": "Some oil comes out; the bait sets softer.",
         "bait": f"Softer baits with a {taste} leak.",
         "watch": ["Goes rancid: keep it cool and sealed", "Too much makes greasy baits", "Pricey"],
         "cmp": [cmp[2]]})


nut_meal("almond_flour", "Finely ground blanched almonds", "Finely ground blanched almonds; sweet, rich and "
         "fat-rich.", "sweet almond",
         ("almond_meal", "{{ingredient:almond_meal}} is ground with the skins and coarser.",
          "Almond meal is coarser, with skins."))
nut_meal("almond_meal", "Ground whole almonds with skins", "Ground whole almonds with skins; coarse and fat-rich.",
         "sweet almond", ("almond_flour", "{{ingredient:almond_flour}} is blanched and finer, giving a smoother "
                          "dough.", "Almond flour is finer and smoother."), coarse=True)
nut_meal("hazelnut_meal", "Ground roasted hazelnuts", "Ground roasted hazelnuts; sweet, toasty nut meal.",
         "toasty hazelnut", ("walnut_meal", "{{ingredient:walnut_meal}} is oilier and slightly bitter; hazelnut is "
                             "sweeter.", "Walnut is oilier and a bit bitter."))
nut_meal("walnut_meal", "Ground walnuts; very fat-rich and slightly bitter", "Ground walnuts; slightly bitter, very "
         "fat-rich nut meal.", "rich walnut",
         ("hazelnut_meal", "{{ingredient:hazelnut_meal}} is sweeter; walnut oil is richer in polyunsaturated fat and "
          "goes rancid faster.", "Hazelnut is sweeter and keeps better."))
nut_meal("brazil_nut_meal", "Ground Brazil nuts; very fat-rich", "Ground Brazil nuts; very fat-rich and high in "
         "methionine and selenium.", "creamy nut",
         ("walnut_meal", "{{ingredient:walnut_meal}} is similar in fat; Brazil nut is creamier and carries more "
          "methionine.", "Walnut is similar; Brazil nut is creamier."))
nut_meal("grated_dry_coconut_flakes", "Dried, grated coconut flesh", "Desiccated coconut: dried grated coconut "
         "flesh; sweet, fat-rich and chewy.", "sweet coconut",
         ("coconut_flour", "{{ingredient:coconut_flour}} is defatted and absorbent; desiccated coconut keeps its fat "
          "and adds chew.", "Coconut flour is defatted; the flakes keep their fat."), coarse=True)


def tiger_nut(rid, what, definition, cmp, fine=False):
    f = facts(rid)
    add(rid, "C",
        f"{definition} About {f['fat']} percent fat and {f['fiber']} percent fibre as supplied; naturally sweet.",
        ["Adds a sweet, nutty taste that carp take readily.", "Soaks up liquids and flavours.",
         "Adds texture and energy."],
        [("COMPOSITION", "Tiger nuts are tubers rich in sugars, starch, fibre and an oil much like olive oil; the "
          "sugars dissolve and leak as the particles take up water.")],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix, straight into the mix: the "
        "particles soften in the dough and the boil.",
        "Smooth and absorbent; takes up liquid and binds weakly." if fine else
        "Coarse and open; the particles take up liquid slowly, so let the dough stand before adding more.",
        "Particles soften in the boil; the sweet taste comes through.",
        "Sweet, slightly crunchy baits with a sugary leak.",
        [cmp[:2]],
        ["The particles go on taking up liquid after mixing: judge the dough once it has stood.",
         "Binds weakly: needs egg or binders.",
         "The oil goes stale over time."],
        ["belitz2009"],
        {"what": f"{what}.",
         "why": ["Sweet nutty taste carp love", "Soaks up liquids and flavours", "Texture and energy"],
         "dough": "Smooth and thirsty; binds weakly." if fine else "Coarse and open; let it stand before adding liquid.",
         "cook": "Softens in the boil; the sweetness comes through.",
         "bait": "Sweet baits with a sugary leak.",
         "watch": ["Let the dough stand before adding liquid", "Needs egg or binders", "Keep it fresh"],
         "cmp": [cmp[2]]})


tiger_nut("tiger_nut_flour", "Finely ground tiger nuts; sweet and fibrous", "Tiger nut flour: finely ground tubers "
          "of Cyperus esculentus; sweet, nutty and fibrous.",
          ("ground_tiger_nuts", "{{ingredient:ground_tiger_nuts}} is coarse and crunchy; the flour mixes smoothly "
           "and leaks faster.", "Ground tiger nuts are coarser."), fine=True)
tiger_nut("ground_tiger_nuts", "Coarse-ground whole tiger nuts", "Coarse-ground whole tiger nuts; sweet, crunchy "
          "and fibrous.", ("tiger_nut_flour", "{{ingredient:tiger_nut_flour}} is fine and mixes smoothly; the ground "
                           "nuts add crunch.", "The flour is fine; ground nuts add crunch."))
tiger_nut("tiger_nut_meal", "Medium-ground tiger nut meal", "Medium-ground tiger nut meal; sweet with an open "
          "texture.", ("tiger_nut_flour", "{{ingredient:tiger_nut_flour}} is finer and smoother.",
                       "The flour is finer."))

_pn = facts("peanut_flour")
add("peanut_flour", "C",
    f"Partly defatted roasted peanut flour; about {_pn['protein']} percent protein and {_pn['fat']} percent fat.",
    ["Adds protein and a sweet-savoury roast-nut taste.", "Brings moderate nut oil."],
    [("COMPOSITION", "Partial defatting concentrates the protein; roasting adds the roast-nut aroma from browning "
      "reactions.")],
    f"Used at {_pn['usage_min_pct']} to {_pn['usage_max_pct']} percent of the dry mix in nut bases.",
    "Takes up liquid and gives a smooth dough; binds moderately.",
    "Firms with the egg; the roast aroma carries.",
    "Moderately firm baits with a roast-nut leak.",
    [("peanut_hydrolysate", "{{ingredient:peanut_hydrolysate}} leaks the nutty taste at once; the flour builds the "
      "bait and leaks slowly.")],
    ["Peanuts can carry aflatoxin moulds: buy from a food-grade source.", "The oil goes stale: keep it cool."],
    ["belitz2009"],
    {"what": f"Partly defatted roasted peanut flour, about {_pn['protein']} percent protein.",
     "why": ["Protein and a roast-nut taste", "Some nut oil"],
     "dough": "Soaks up liquid; the dough is smooth.",
     "cook": "Firms with the egg; the roast smell carries.",
     "bait": "Fairly firm baits with a roast-nut leak.",
     "watch": ["Buy food-grade: mould risk", "Keep it cool"],
     "cmp": ["Peanut hydrolysate leaks at once; the flour builds the bait."]})

_cf = facts("coconut_flour")
add("coconut_flour", "C",
    f"Defatted, finely milled coconut; about {_cf['protein']} percent protein, {_cf['fat']} percent fat and "
    f"{_cf['fiber']} percent fibre.",
    ["Soaks up liquid strongly.", "Adds a mild sweet coconut note and fibre."],
    [("WATER_ABSORPTION", "Coconut fibre takes up several times its weight of liquid, drying and firming the dough.")],
    f"Used at {_cf['usage_min_pct']} to {_cf['usage_max_pct']} percent of the dry mix.",
    "Very thirsty: the dough stiffens quickly; add liquid gradually.",
    "Stays absorbent; the bait firms moderately.",
    "Moderately firm baits with a mild coconut leak.",
    [("grated_dry_coconut_flakes", "{{ingredient:grated_dry_coconut_flakes}} keeps its fat and adds chew; the flour "
      "is lean and absorbent.")],
    ["Soaks up a lot of liquid; adjust the eggs.", "Binds weakly."],
    ["belitz2009"],
    {"what": "Defatted, finely milled coconut.",
     "why": ["Soaks up liquid strongly", "Mild coconut note and fibre"],
     "dough": "Very thirsty: add liquid bit by bit.",
     "cook": "Firms moderately.",
     "bait": "Fairly firm baits with a mild coconut leak.",
     "watch": ["Adjust the liquid", "Binds weakly"],
     "cmp": ["Desiccated coconut keeps its fat and adds chew."]})


# ---- bird foods -------------------------------------------------------------------------------

def rusk_food(rid, status, what, definition, cmp, red=False):
    f = facts(rid)
    add(rid, status,
        f"{definition} About {f['protein']} percent protein and {f['fat']} percent fat as supplied.",
        ["Adds sweetness, colour and a soft, digestible base."
         if not red else "Colours baits red and adds a spicy-sweet note.",
         "Breaks down readily and helps the bait release.",
         "Carries flavours and oils well."],
        [("COMPOSITION", "Baked rusk and biscuit with egg, honey or sugar, seed meals and vitamins: pre-cooked starch "
          "that takes up liquid at once, with soluble sugars that leak."
          + (" Paprika or capsicum gives the red colour and spice." if red else "")),
         ("STARCH_GELATINIZATION", "The starch was gelatinised in baking, so the food swells in the dough without "
          "building much further set in the boil.")],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix in birdfood baits, beside "
        "semolina or flour for structure and milk or marine proteins for food value.",
        "Drinks liquid quickly and gives a soft, easy-rolling dough; it binds weakly.",
        "Adds little set; the bait firms mainly from the egg.",
        "Soft-to-medium baits that break down readily with a sweet, bready"
        + (", spicy" if red else "") + " leak.",
        [cmp[:2]],
        ["The make-up varies between products: the label decides.",
         "Large shares give soft baits that break down fast.",
         "Sugars and fats go stale; keep it sealed."],
        [],
        {"what": f"{what}. About {f['protein']} percent protein.",
         "why": ["Red colour and spicy sweetness" if red else "Sweetness, colour and a soft base",
                 "Helps the bait break down", "Carries flavours and oils"],
         "dough": "Drinks liquid fast; the dough is soft and rolls easily.",
         "cook": "Adds little set; the egg does the work.",
         "bait": "Softer baits that break down readily" + (" with a red, spicy leak." if red else "."),
         "watch": ["Products vary: read the label", "Too much makes soft baits", "Keep it sealed"],
         "cmp": [cmp[2]]})


rusk_food("birdfood_egg_biscuit", "C", "Yellow egg biscuit rusk for canaries and softbills",
          "Egg biscuit rusk for canaries and softbills; yellow, sweet and very digestible.",
          ("egg_biscuit", "{{ingredient:egg_biscuit}} is the same kind of crumbled rusk with a little less protein.",
           "Egg biscuit is the same kind with a bit less protein."))
rusk_food("egg_biscuit", "C", "Crumbled sweet egg rusk", "Crumbled egg rusk; a sweet, yellow bird conditioning "
          "food.", ("birdfood_egg_biscuit", "{{ingredient:birdfood_egg_biscuit}} is the same kind with a little more "
                    "protein.", "Birdfood egg biscuit is the same kind, a bit richer."))
rusk_food("yellow_biscuit_meal", "C", "Sweet yellow biscuit crumb", "Sweet yellow biscuit crumb in the egg-biscuit "
          "style.", ("red_biscuit_meal", "{{ingredient:red_biscuit_meal}} is the red, paprika-coloured version.",
                     "Red biscuit meal is the red version."))
rusk_food("red_biscuit_meal", "C", "Sweet red biscuit crumb with paprika", "Sweet red-coloured biscuit crumb with "
          "paprika.", ("yellow_biscuit_meal", "{{ingredient:yellow_biscuit_meal}} is the plain yellow version.",
                       "Yellow biscuit meal is the plain version."), red=True)
rusk_food("eggfood_birdfood_fine", "C", "Fine moist egg food for cage birds", "Fine moist egg food for cage birds: "
          "honey, egg and rusk.", ("eggfood_birdfood_coarse", "{{ingredient:eggfood_birdfood_coarse}} is the "
                                   "crumbly, coarser grade and gives a more open bait.", "The coarse grade is more "
                                   "open."))
rusk_food("eggfood_birdfood_coarse", "C", "Coarse crumbly egg food for cage birds", "Coarse, crumbly egg food for "
          "cage birds: honey, egg and rusk.", ("eggfood_birdfood_fine", "{{ingredient:eggfood_birdfood_fine}} is "
                                              "finer and rolls more smoothly.", "The fine grade rolls smoother."))
rusk_food("clo_birdfood", "P", "A branded Belgian yellow egg food with honey", "CLO: a branded Belgian yellow egg "
          "conditioning food with honey; sweet and very fine.",
          ("eggfood_birdfood_fine", "{{ingredient:eggfood_birdfood_fine}} is a generic egg food of the same kind; CLO "
           "is one maker's fine, honey-sweet recipe.", "Fine egg food is the generic kind."))
rusk_food("birdfood_mixes", "L", "A general soft bird food blend", "General soft bird food blend of rusk, seeds and "
          "honey; composition varies between products.",
          ("coarse_birdfood", "{{ingredient:coarse_birdfood}} has larger seed and rusk pieces.",
           "Coarse birdfood has bigger pieces."))
rusk_food("coarse_birdfood", "L", "A coarse soft bird food with seed and rusk pieces", "Coarse soft bird food with "
          "seed and rusk pieces; composition varies between products.",
          ("birdfood_mixes", "{{ingredient:birdfood_mixes}} is finer and rolls more easily.", "The general mix is "
           "finer."))
rusk_food("haiths_ready_mix", "P", "A branded ready-made soft bird food blend", "Haiths Ready Mix: a branded soft "
          "bird food blend of rusk, seed meals and spices.",
          ("birdfood_mixes", "{{ingredient:birdfood_mixes}} is the generic kind; this is one maker's fixed recipe.",
           "The generic birdfood mix is the same kind."))
rusk_food("birdfood_red", "C", "Red rusk bird food with paprika", "Red rusk bird food with paprika; spicy-sweet and "
          "colourful.", ("robin_red", "{{ingredient:robin_red}} is the best-known branded red bird food, spicier "
                         "and richer in capsicum.", "Robin Red is spicier."), red=True)
rusk_food("red_factor_birdfood", "C", "Colour food for red-factor canaries", "Colour food for red-factor canaries; "
          "capsicum-rich, spicy and deep red.",
          ("birdfood_red", "{{ingredient:birdfood_red}} is a rusk food lighter in capsicum.",
           "Red birdfood has less capsicum."), red=True)
rusk_food("nectarblend", "P", "A branded honey-sweet soft food for nectar-feeding birds", "Nectarblend: a branded "
          "honey and sugar soft food for nectar-feeding birds; very sweet and very soluble.",
          ("birdfood_egg_biscuit", "{{ingredient:birdfood_egg_biscuit}} is less sweet and more of a rusk; Nectarblend "
           "dissolves fast and leaks sugar.", "Egg biscuit is less sweet."))


def red_food(rid, status, what, definition, cmp):
    f = facts(rid)
    add(rid, status,
        f"{definition} About {f['protein']} percent protein and {f['fat']} percent fat as supplied.",
        ["Colours baits deep red and leaks a spicy red cloud.", "Adds a warm, spicy taste.",
         "Serves as a flavouring share of birdfood and fishmeal baits."],
        [("COMPOSITION", "Capsicum (paprika) and spices on a rusk or biscuit base; the red carotenoids and spicy "
          "compounds give colour and heat."),
         ("COLOUR_RELEASE", "The fine red particles and soluble colour leach into the water and give a visible "
          "cloud, strongest in warm water.")],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix.",
        "Takes up liquid and colours the dough strongly; binds weakly.",
        "Colour and spice survive the boil.",
        "Red baits with a spicy leak that suits warm water.",
        [cmp[:2]],
        ["The recipe is the maker's and may change.", "Binds weakly; large shares soften the bait.",
         "Stains hands and kit."],
        [],
        {"what": f"{what}.",
         "why": ["Deep red colour and a spicy cloud", "Warm, spicy taste", "A flavouring share of the mix"],
         "dough": "Colours the dough strongly; binds weakly.",
         "cook": "Colour and spice survive the boil.",
         "bait": "Red, spicy baits that suit warm water.",
         "watch": ["The maker sets the recipe", "Too much softens the bait", "Stains hands"],
         "cmp": [cmp[2]]})


red_food("robin_red", "P", "A branded spiced red bird food built on capsicum", "Robin Red: a branded spiced red bird "
         "conditioning food built on capsicum; a classic warm-water attractor.",
         ("haiths_super_red", "{{ingredient:haiths_super_red}} is a more intense red colour food of the same maker's "
          "type.", "Super Red is a more intense red."))
red_food("haiths_super_red", "P", "A branded intense red colour food with capsicum", "Haiths Super Red: a branded "
         "intense red colour food with capsicum; spicy and deep red.",
         ("robin_red", "{{ingredient:robin_red}} is the classic, spicier conditioning food; Super Red is mainly about "
          "colour.", "Robin Red is the classic; Super Red is more about colour."))
_ptx = facts("ptx")
add("ptx", "P",
    f"PTX: a branded spiced conditioning tonic food for birds with a warm aromatic note; about {_ptx['protein']} "
    f"percent protein and {_ptx['fat']} percent fat as supplied.",
    ["Adds a warm, spicy-aromatic note.", "Serves as a flavouring share of birdfood and fishmeal baits."],
    [("AROMA_RELEASE", "Spices on a rusk and seed base release aromatic, slightly pungent compounds into the water; "
      "the spice blend is the maker's.")],
    f"Used at {_ptx['usage_min_pct']} to {_ptx['usage_max_pct']} percent of the dry mix, usually at the low end as a "
    "flavouring share.",
    "Takes up liquid and binds weakly; it changes the dough little at low shares.",
    "The aroma survives the boil.",
    "Baits with a warm, spicy leak.",
    [("robin_red", "{{ingredient:robin_red}} is built on capsicum and gives a red colour and heat; PTX is more "
      "aromatic than hot and is used for its spice note.")],
    ["The recipe is the maker's and may change.", "Large shares soften the bait and overpower other flavours."],
    [],
    {"what": "A branded spiced tonic food for birds.",
     "why": ["Warm, spicy-aromatic note", "A flavouring share of the mix"],
     "dough": "Binds weakly; at low shares it changes the dough little.",
     "cook": "The aroma survives the boil.",
     "bait": "Baits with a warm, spicy leak.",
     "watch": ["The maker sets the recipe", "Too much overpowers other flavours"],
     "cmp": ["Robin Red is red and hot; PTX is more aromatic."]})

_ib = facts("insect_birdfood")
add("insect_birdfood", "L",
    f"Softbill food built on dried insects rather than rusk; about {_ib['protein']} percent protein and {_ib['fat']} "
    "percent fat, savoury. Composition varies between products.",
    ["Adds savoury insect protein and fat.", "Gives a natural food signal different from sweet rusk foods."],
    [("COMPOSITION", "Dried insects such as mealworm or fly larvae with a rusk or seed base; insect protein and fat "
      "with chitin from the exoskeleton.")],
    f"Used at {_ib['usage_min_pct']} to {_ib['usage_max_pct']} percent of the dry mix in birdfood and savoury "
    "baits.",
    "Takes up liquid; the dough is slightly coarse and binds weakly.",
    "Firms with the egg; the savoury smell carries.",
    "Medium baits with a savoury leak.",
    [("birdfood_egg_biscuit", "{{ingredient:birdfood_egg_biscuit}} is sweet rusk; the insect food is savoury and "
      "richer in protein.")],
    ["Products differ widely; the label decides.", "The insect fat goes stale: keep it sealed."],
    [],
    {"what": f"Bird food made with dried insects, about {_ib['protein']} percent protein.",
     "why": ["Savoury insect protein and fat", "A natural food signal"],
     "dough": "Soaks up liquid; the dough is a bit coarse.",
     "cook": "Firms with the egg.",
     "bait": "Medium baits with a savoury leak.",
     "watch": ["Products vary: read the label", "Keep it sealed"],
     "cmp": ["Egg biscuit is sweet; this is savoury and richer in protein."]})
