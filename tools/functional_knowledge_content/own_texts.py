"""Texts written for one ingredient in place of its category template's.

The category templates give every member of a family the same sentences ("counts as liquid",
"no change to the dough", "used at ... in sweet bases"). For the ingredients of the showcase
recipes, and of the gums, lift materials and flours of the hook-bait pastes, that says too
little, so what each does in the dough and how it is used are written here, for the ingredient at the dose it is used at, and replace the template's texts. Doses
are read from the catalog row, like every other text that quotes one.

DOUGH: id -> (technical doughEffects summary, plain inTheDough text).
USE: id -> technical practicalUses summary; {dose} is the row's usage range.
"""

from functional_knowledge_content.compact_record import facts

DOUGH = {
    # ---- marine
    "lt94_fishmeal": (
        "The fine low-temperature meal takes up egg steadily and gives a firm, slightly oily dough that rolls "
        "cleanly; at a quarter of the mix or more it needs the semolina and egg beside it to hold together.",
        "Takes up egg steadily and rolls cleanly; it needs flour and egg to hold together."),
    "predigested_marine_meal": (
        "Part of the powder dissolves in the eggs, so the dough turns soft and tacky soon after mixing and keeps "
        "softening as it rests; roll it promptly and keep its share modest in a soft mix.",
        "Softens and gets sticky as it dissolves: roll soon after mixing."),
    "hydrolyzed_fish_protein": (
        "The powder dissolves as soon as it meets the eggs and leaves the dough tacky and soft; it adds no "
        "binding, so a few percent of it needs a firm base of semolina and meal beside it.",
        "Dissolves in the eggs and makes the dough tacky; it does not bind."),
    "krill_meal": (
        "The coarse pink meal takes up liquid slowly: the dough feels dry at first and firms as it rests, and its "
        "shell fines give a slightly gritty, open texture.",
        "Feels dry at first and firms as it rests; slightly gritty."),
    "glm_powder": (
        "The freeze-dried powder is weighed by the gram and disappears into the dough without changing how it "
        "rolls.",
        "A pinch-sized dose; the dough rolls as before."),
    "green_lipped_mussel_meal": (
        "The meal and its shell fines take up a little liquid and add some grit; at a percent or two of the mix "
        "the dough rolls as before.",
        "Adds a little grit; at a small share the dough rolls as before."),
    "fish_protein_hydrolysate": (
        "A thin, salty liquid that goes in with the eggs; at the usual dose it loosens the dough noticeably, so "
        "hold back a little egg, and its peptides leave the paste slightly tacky.",
        "Thin and salty: add it to the eggs and hold back a little egg."),
    "krill_hydrolysate": (
        "A pink, salty liquid that counts as part of the rolling water; it softens the paste a little, so add the "
        "last of the water slowly once it is in.",
        "Counts as part of the water: add the last water slowly."),
    # ---- liver, steep liquor, amino compounds, syrups
    "liquid_liver": (
        "Thin and blood-red: it stains the dough a deep brown and counts in full as liquid, so it takes the place "
        "of some egg or water rather than adding to it.",
        "Thin and red: it colours the dough and replaces some egg."),
    "csl": (
        "Thick, sour and brown: corn steep liquor makes the dough tacky and darker, and as it is about half water "
        "it replaces part of the egg or water.",
        "Thick and sour: the dough turns tacky and dark; use a little less egg."),
    "amino_liquid_compounds": (
        "Dosed by the millilitre, it disappears into the eggs; its sugars make the dough a touch tackier but the "
        "rolling water needs no change.",
        "A few ml in the eggs; the dough stays the same."),
    "summer_amino_compound": (
        "At a full dose it is a real part of the liquid: take the same amount off the eggs or water, and expect "
        "its sugars to make the dough a little tacky.",
        "At a full dose it counts as liquid; the dough gets a little tacky."),
    "molasses": (
        "Thick and dark: molasses colours the dough brown, makes it sticky and counts as liquid, so hold back some "
        "egg; too much leaves a paste that will not roll clean.",
        "Thick and dark: a sticky, brown dough; hold back some egg."),
    "invert_sugar": (
        "Thin and very sweet, it loosens the dough and makes it tacky; count it with the liquids and expect a "
        "slightly softer set.",
        "Thin and sweet: it loosens the dough; count it as liquid."),
    # ---- oils
    "fish_oil": (
        "At about a percent of the mix it coats the particles, makes the dough smoother and slightly slippery and "
        "lets it take a little less egg; much more and the paste smears and cracks as it is rolled.",
        "Smooth and a bit slippery; much more and the dough smears."),
    "krill_oil": (
        "Used by the few millilitres, it tints the dough orange-red and hardly changes how it rolls; it is too "
        "costly to serve as the bulk oil.",
        "A few ml tint the dough red; it rolls as before."),
    "hemp_oil": (
        "A light green oil that mixes easily into the eggs; at a few millilitres per kilo it smooths the dough "
        "without greasiness and gives it a faint green tint.",
        "Smooths the dough and tints it faintly green."),
    # ---- flavours
    "scopex_flavour": (
        "Its butterscotch aroma rides in a glycol or alcohol base; the few millilitres a kilo takes vanish into "
        "the eggs and leave the dough unchanged, though the smell fills the bench at once.",
        "A few ml in the eggs; the dough is unchanged, the smell is strong."),
    "cream_flavour": (
        "The few millilitres go into the eggs and leave the dough as it was; the creamy note sits with milk "
        "proteins and whey in the same mix.",
        "A few ml in the eggs; the dough rolls as before."),
    # ---- birdfoods, cereals, plant and milk proteins
    "clo_birdfood": (
        "The fine rusk of a cod-liver-oil softfood soaks up egg quickly and gives a soft, smooth dough that rolls "
        "easily but binds weakly, so it needs semolina or a binder beside it.",
        "Soaks up egg fast and rolls smoothly, but binds little."),
    "red_factor_birdfood": (
        "The red-factor softfood soaks up egg fast and stains the dough deep orange-red; it rolls smoothly but "
        "crumbles once dry, so the semolina and egg carry the structure.",
        "Soaks up egg and turns the dough orange-red; it binds little."),
    "robin_red": (
        "A small share of the fine red powder colours the whole dough; it soaks up a little egg and rolls easily.",
        "A little colours the whole dough red; it rolls easily."),
    "maize_meal": (
        "The coarse meal takes up egg slowly and keeps the dough open and a little gritty, so the bait boils "
        "through evenly; it has no gluten and adds body, not stretch.",
        "Keeps the dough open and a little gritty; it adds body, not stretch."),
    "maize_flour": (
        "The fine flour takes up egg readily and smooths the dough; without gluten it adds body but no stretch, "
        "so it leans on semolina or egg to hold.",
        "Smooths the dough; it needs semolina or egg to hold."),
    "wheat_flour": (
        "Soft white flour smooths the dough and adds a little stretch from its gluten; a small share tidies a "
        "crumbly mix without making it rubbery.",
        "Smooths the dough and adds a little stretch."),
    "soya_flour_full_fat": (
        "Its fat keeps the dough smooth and supple; it takes up egg readily and rolls well, though much of it "
        "makes the paste short and soft.",
        "Keeps the dough smooth and supple; too much makes it soft."),
    "whey_protein": (
        "Whey protein dissolves in the eggs and makes the dough sticky at first; it firms as the flours take up "
        "the liquid, so let the dough rest before adding more dry mix.",
        "Sticky at first, firmer after a rest."),
    "milk_powder": (
        "Whole milk powder dissolves in the eggs and leaves the dough slightly sticky and sweet; its milk fat "
        "keeps it smooth.",
        "Makes the dough slightly sticky, smooth and sweet."),
    "milk_protein_concentrate": (
        "The concentrate takes up egg slowly and firms the dough as it rests; judge the liquid after a few "
        "minutes.",
        "Firms as it rests; judge the liquid after a few minutes."),
    "dextrose": (
        "Dextrose dissolves in the eggs and makes the dough slightly tacky; at a percent of the mix it changes "
        "little else.",
        "Dissolves in the eggs; the dough gets slightly tacky."),
    # ---- yeasts
    "yeast_extract_powder": (
        "The powder dissolves in the eggs and turns the dough brown and slightly sticky; it adds savour, not "
        "structure.",
        "Turns the dough brown and a little sticky; no binding."),
    "yeast_extract_brocacel": (
        "A light, free-flowing yeast powder that disperses without lumps; it darkens the dough slightly and takes "
        "up a little liquid.",
        "Mixes in without lumps and darkens the dough a little."),
    "autolysed_yeast": (
        "The soluble part dissolves in the eggs while the cell walls take up liquid, so the dough firms a little "
        "as it rests.",
        "Firms a little as it rests."),
    # ---- gums: each thickens or gels under its own condition
    "guar_gum": (
        "Guar thickens cold liquid within minutes and makes the dough slippery and elastic; stir it into the dry "
        "powders first or it forms lumps.",
        "Thickens cold liquid fast and makes the dough slippery; mix it in dry."),
    "xanthan_gum": (
        "Xanthan thickens at the smallest dose of the gums, hot or cold, and makes the dough cohesive and a little "
        "stringy; disperse it in the dry mix.",
        "A pinch thickens the dough; mix it in dry."),
    "cmc_binder": (
        "CMC swells in cold water at once and turns the dough smooth and pasty; it lumps if it meets the eggs "
        "before the dry mix.",
        "Swells at once into a smooth paste; add it with the dry mix."),
    "agar_agar": (
        "Agar does little in the cold dough; it dissolves only near boiling and sets as the bait cools, so its "
        "firmness shows after the boil.",
        "Does little in the raw dough; it sets as the bait cools."),
    "carrageenan": (
        "Carrageenan thickens the dough a little when cold and gels as the boiled bait cools, more firmly where "
        "milk proteins are present.",
        "Thickens a little raw and gels as the bait cools."),
    "pectin": (
        "In a plain dough pectin only thickens; it gels where sugar and acid or calcium are present, as in sweet "
        "fruit pastes.",
        "Only thickens a plain dough; it gels with sugar and acid."),
    "sodium_alginate": (
        "Alginate thickens the dough when cold and sets into a firm gel wherever it meets calcium, for instance "
        "from shell powder or a calcium salt, but not with heat.",
        "Thickens the dough; it sets only where it meets calcium."),
    # ---- lift materials
    "cork_dust": (
        "Fine cork dust takes up almost no liquid and lightens the paste; the dough turns drier and crumblier, so "
        "add liquid slowly and lean on egg albumin or caseinate to hold it.",
        "Makes the paste light and a bit crumbly; add liquid slowly."),
    "cork_granules": (
        "The coarse granules sit in the paste as visible crumbs; they lift well but open the surface, so roll "
        "them into a paste that binds firmly.",
        "Coarse crumbs that lift well but open the surface."),
    "cork_microgranules": (
        "Between dust and granules: the microgranules mix evenly, lift well and leave a smoother skin than coarse "
        "granules.",
        "Mix evenly and leave a smooth skin."),
    "airball_powder": (
        "The hollow particles take up no liquid and make the paste light and dry; knead gently, as hard working "
        "crushes some of them.",
        "Light and dry; knead gently so the particles do not crush."),
    # ---- flours of hook-bait pastes
    "rice_flour": (
        "Fine rice flour takes up liquid readily and rolls cleanly; it has no gluten, so it gives a smooth, short "
        "paste that egg white holds together.",
        "Smooth and short; egg holds it together."),
    "oat_flour": (
        "Oat flour drinks liquid and turns the dough soft and slightly sticky; its gums give a little cohesion "
        "but no stretch.",
        "Soft and slightly sticky; a little cohesion, no stretch."),
    "rye_flour": (
        "Rye flour takes up much liquid and makes a dense, slightly sticky dough; it forms little gluten.",
        "Dense and slightly sticky; takes up much liquid."),
    "buckwheat_flour": (
        "Buckwheat flour takes up liquid readily and makes a short, dark dough that rolls cleanly but binds "
        "little on its own.",
        "Dark and short; it binds little on its own."),
    "lactalbumin": (
        "Insoluble lactalbumin takes up liquid without dissolving and gives a dry-feeling, open dough that rolls "
        "cleanly; being heat-set already, it adds firm bulk rather than binding.",
        "Open and dry-feeling; it rolls cleanly."),
}


USE = {
    "lt94_fishmeal": "Used at {dose} as the marine core of a premium food bait; being low-temperature dried it "
                     "keeps more of its free amino acids than a standard meal, so it suits long campaigns where the "
                     "fish must keep finding food value.",
    "predigested_marine_meal": "Used at {dose}, in place of part of the fishmeal where the bait should leak "
                               "protein quickly; above about a tenth of the mix the dough softens and the bait "
                               "breaks down fast.",
    "hydrolyzed_fish_protein": "Used at {dose} as a dry soluble booster beside whole fishmeal, which it does not "
                               "replace: it brings leak and taste, the meal brings body.",
    "krill_meal": "Used at {dose}; a few percent already give a krill signal, and larger shares add astaxanthin "
                  "colour and food value at a krill meal's price.",
    "fish_protein_hydrolysate": "Added at {dose} with the eggs in marine baits, counted as wet ingredient, or "
                                "used neat as a soak that gives a hook bait a fast fishy leak.",
    "krill_hydrolysate": "Added at {dose} as part of the rolling liquid of krill and marine baits, where it "
                         "adds the soluble krill taste the meal releases only slowly; also a soak for hook baits.",
    "liquid_liver": "Added at {dose} to fishmeal and meat baits as part of the wet ingredients, or neat as a "
                    "glug; a small share already gives a savoury, blood-red leak.",
    "csl": "Added at {dose} to sweet, birdfood and particle baits as a sour, fermented attractor, counted with the "
           "wet ingredients; also used to soak particles.",
    "amino_liquid_compounds": "Added at {dose}, whisked into the eggs or used as a glug; at the low end it "
                              "rounds off a bait's taste, at the high end it becomes a main attractor.",
    "summer_amino_compound": "Added at {dose} to warm-water baits, counted with the wet ingredients; its sugars "
                             "and amino acids leak fastest when the water is warm.",
    "molasses": "Added at {dose} to sweet, birdfood and particle baits, counted as liquid; it also makes a "
                "sticky coating for groundbait and pellets.",
    "invert_sugar": "Added at {dose} to sweet baits for a clean, strong sweetness that stays liquid; count it as "
                    "wet ingredient.",
    "fish_oil": "Added at {dose}, whisked into the eggs, as the energy and carry oil of marine baits; keep to "
                "the low end in cold water, when fish feed less and an oily bait leaks more slowly.",
    "krill_oil": "Added at {dose}, usually at the low end and beside a cheaper fish oil, for the krill and "
                 "astaxanthin note it brings.",
    "hemp_oil": "Added at {dose} to seed, particle and birdfood baits, where its nutty note fits; keep it sealed "
                "and cool, as its omega-3 oils turn rancid quickly.",
    "clo_birdfood": "Used at {dose} in birdfood and mixed baits as a soft, oily rusk that carries a cod-liver-oil "
                    "note, beside semolina or flour for structure and milk or marine proteins for food value.",
    "red_factor_birdfood": "Used at {dose} in birdfood and fishmeal baits for colour and a spicy, sweet note, "
                           "beside semolina or flour that carry the structure.",
    "maize_meal": "Used at {dose}: a small share brightens and sweetens a fishmeal or birdfood mix, a large one "
                  "makes the open, crumbly base of a particle-style bait.",
    "milk_powder": "Used at {dose} in sweet, creamy and fruity baits, where its lactose and milk fat give a "
                   "creamy taste; it dissolves and leaks rather than building structure.",
    "milk_protein_concentrate": "Used at {dose} as a milk-protein base: it adds protein and a creamy note and "
                                "firms the bait more than whey does.",
    "soya_flour_full_fat": "Used at {dose}, most often beside an equal share of semolina in the classic "
                           "half-and-half base: the soya brings protein and fat, the semolina structure.",
    "whey_protein": "Used at {dose} for a soluble, creamy milk protein that binds a little and leaks well; it "
                    "balances the hardness of casein or a large meal share.",
    "wheat_flour": "Used at {dose}; a small share tidies a crumbly mix, a large one makes a soft, cheap base.",
    "dextrose": "Used at {dose} as a clean, fast-dissolving sweetener that also feeds the yeast note of a bait.",
    "tiger_nut_flour": "Used at {dose} in nut, birdfood and particle baits for its sweet, nutty taste; its fibre "
                       "and fat keep the bait open and soft.",
    "liver_powder": "Used at {dose} in fishmeal and meat baits for a savoury, iron-rich taste that leaks "
                    "steadily.",
}


def dose(rid):
    f = facts(rid)
    if row_unit(rid) == "ml":
        return f"{f['ml_min']} to {f['ml_max']} ml per kg of dry mix"
    return f"{f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix"


def row_unit(rid):
    from functional_knowledge_content.compact_record import row
    return row(rid)["unit"]


def apply(technical, plain):
    """Puts the texts above in place of the templates' texts."""
    for rid, (dough, plain_dough) in DOUGH.items():
        if rid not in technical or rid not in plain:
            raise KeyError(f"dough text for {rid}, which has no record")
        technical[rid]["doughEffects"]["summary"] = dough
        text, paths = plain[rid]["units"]["inTheDough"]
        plain[rid]["units"]["inTheDough"] = (plain_dough, paths)
    for rid, use in USE.items():
        if rid not in technical:
            raise KeyError(f"use text for {rid}, which has no record")
        technical[rid]["practicalUses"]["summary"] = use.format(dose=dose(rid))
