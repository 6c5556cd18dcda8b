"""Functional knowledge: additive (humectants, preservatives, acids, antioxidants, emulsifiers,
salts, bulk sugars and intense sweeteners)."""

from functional_knowledge_content.book import Book

book = Book()
add = book.add

# ---- humectants and carriers

add("glycerin",
    define="Vegetable glycerine (glycerol, E422): a clear, sweet, syrupy liquid of about 1.26 g/ml that holds "
           "water strongly and mixes with it in any proportion.",
    functions=[
        "Keeps shelf-life and hook baits supple by holding water in the bait.",
        "Lowers the water activity of a bait, which slows mould and yeast as part of a preservation system.",
        "Adds a mild sweetness and carries water-soluble flavours.",
    ],
    mechanisms=[
        ("water_binding", "WATER_ACTIVITY",
         "Its three hydroxyl groups bind water by hydrogen bonding, so less of the water in the bait is free "
         "for microbes and less of it evaporates; the bait stays soft instead of drying hard."),
        ("plasticiser", "PLASTICISATION",
         "Sitting between protein and starch chains it acts as a plasticiser, keeping the set egg and starch "
         "network flexible after cooking."),
    ],
    use="Counted with the wet ingredients at 2 to 8 percent of the dry mix (20 to 80 ml per kg); shelf-life "
        "baits sit at the upper end, usually beside a mould inhibitor such as {{ingredient:potassium_sorbate}}. "
        "Mix it into the eggs before the powders go in.",
    dough="Makes the dough softer and slightly slick, so it needs a little more dry mix to reach rolling "
          "consistency; it does not bind by itself.",
    cook="Does not evaporate or break down at boiling temperature, so almost all of it stays in the bait; a "
         "little leaches into the boiling water on long boils.",
    finished="Baits stay pliable and resist drying out and cracking; on its own it does not stop mould in a "
             "moist bait.",
    compare=[
        ("propylene_glycol",
         "Both lower water activity to a similar degree; {{ingredient:glycerin}} is sweeter and heavier and "
         "keeps the bait softer, while propylene_glycol is thinner, a better solvent for oily flavours and "
         "mildly antimicrobial in its own right.",
         "Many shelf-life recipes use the two together."),
        ("sorbitol",
         "Sorbitol solution is a milder humectant at the same dose because it carries about 30 percent water; "
         "glycerin is pure active."),
    ],
    limits=[
        "Not a preservative on its own: a shelf-life bait still needs a mould inhibitor and a sealed, dry "
        "storage.",
        "Too much makes the dough sticky and the finished bait rubbery and sweet-tasting.",
        "Dense (about 1.26 g/ml): large amounts make a pop-up harder to float.",
    ],
    plain={
        "what": "A sweet, thick liquid (glycerine) that holds on to water.",
        "why": "• Keeps baits soft and supple\n• Helps shelf-life baits resist mould by tying up water\n"
               "• Adds a light sweetness\n• Use 20–80 ml per kg of dry mix",
        "dough": "Makes the dough softer and a little slippery. Add a touch more dry mix if it gets too soft.",
        "cook": "Stays in the bait through the boil; almost none is lost.",
        "fin": "Baits stay soft and don't crack or dry out as fast.",
        "watch": "• It does not stop mould on its own: add a preservative for shelf-life baits\n"
                 "• Too much makes baits sticky and rubbery\n• It is heavy, so go easy in pop-ups",
        "cmp": ["Propylene glycol is thinner and dissolves oily flavours better; glycerin is sweeter and keeps "
                "baits softer.",
                "Sorbitol solution works the same way but is weaker, because it is partly water."],
    },
    refs=["efsa_glycerol", "fennema"])

add("propylene_glycol",
    define="Propylene glycol (propane-1,2-diol, E1520): a clear, nearly odourless liquid of about 1.04 g/ml used "
           "as a humectant and as a solvent and carrier for flavours.",
    functions=[
        "Keeps shelf-life baits soft by holding water.",
        "Dissolves and carries flavour concentrates, including oily ones.",
        "Adds a mild antimicrobial effect to a preservation system.",
    ],
    mechanisms=[
        ("water_activity", "WATER_ACTIVITY",
         "As a small diol it binds water and lowers the water activity of the bait, which slows microbes and "
         "drying."),
        ("solvent", "SOLUBILISATION",
         "It mixes with water and dissolves many non-polar flavour molecules, so a flavour carried in it spreads "
         "evenly through the liquid phase of the dough."),
    ],
    use="Counted with the wet ingredients at 2 to 10 percent of the dry mix (20 to 100 ml per kg) in shelf-life "
        "baits, usually combined with {{ingredient:potassium_sorbate}}; most commercial bait flavours already "
        "use it as their carrier.",
    dough="Thins and softens the dough and helps liquid flavours mix in evenly; it brings no binding.",
    cook="Its boiling point is far above that of water, so most of it stays in the bait through a normal boil; "
         "some leaches out into the water.",
    finished="Soft, slightly moist baits that dry out slowly; it has a faint bitter-sweet taste at high doses.",
    compare=[
        ("glycerin",
         "{{ingredient:propylene_glycol}} is thinner, a better flavour solvent and a little antimicrobial; "
         "glycerin is sweeter and keeps the bait softer."),
    ],
    limits=[
        "Not enough to preserve a moist bait on its own; combine it with a mould inhibitor and sealed storage.",
        "High doses give a bitter note and a wet, greasy feel.",
        "Permitted uses and limits for it differ between food and feed rules; follow the product label.",
    ],
    plain={
        "what": "A thin, clear liquid that keeps baits moist and carries flavours.",
        "why": "• Keeps shelf-life baits soft\n• Spreads liquid flavours evenly\n• Helps a little against "
               "mould\n• Use 20–100 ml per kg of dry mix",
        "dough": "Softens the dough and helps flavours mix in. It does not bind.",
        "cook": "Mostly stays in the bait during the boil.",
        "fin": "Soft baits that dry out slowly.",
        "watch": "• Not a preservative on its own\n• Too much tastes bitter and feels greasy\n"
                 "• Follow the label dose",
        "cmp": ["Glycerin is sweeter and softer; propylene glycol is thinner and carries flavours better."],
    },
    refs=["efsa_propanediol", "fennema"])

add("sorbitol",
    define="Sorbitol solution: about 70 percent sorbitol (a sugar alcohol) in water; mildly sweet, thick and "
           "about 1.29 g/ml.",
    functions=[
        "Keeps baits soft and moist as a humectant.",
        "Adds a mild, clean sweetness without browning.",
    ],
    mechanisms=[
        ("water_activity", "WATER_ACTIVITY",
         "The many hydroxyl groups of sorbitol bind water and lower water activity, but the solution already "
         "carries about 30 percent water, so per gram it does less than pure glycerin."),
    ],
    use="Counted with the wet ingredients at 1 to 5 percent of the dry mix (10 to 50 ml per kg); used in soft "
        "hook-bait pastes and as a partner to glycerin or propylene glycol.",
    dough="Softens the dough and makes it slightly sticky; allow a little extra dry mix.",
    cook="Stable at boiling temperature; as a sugar alcohol it does not caramelise or brown the skin.",
    finished="Baits stay supple with a light sweetness.",
    compare=[
        ("glycerin",
         "Glycerin is the stronger humectant per gram; {{ingredient:sorbitol}} brings less water-holding and a "
         "softer sweetness."),
    ],
    limits=[
        "The water it carries adds to the total liquid of the dough.",
        "Weaker at lowering water activity than glycerin: not a preservative on its own.",
    ],
    plain={
        "what": "A sweet syrup of sorbitol, a sugar alcohol, in water.",
        "why": "• Keeps baits soft\n• Adds a mild sweetness\n• Use 10–50 ml per kg of dry mix",
        "dough": "Makes the dough softer and a bit sticky.",
        "cook": "Stable in the boil and does not brown the bait.",
        "fin": "Soft, lightly sweet baits.",
        "watch": "• It adds water to your dough\n• Weaker than glycerin and not a preservative",
        "cmp": ["Glycerin does the same job more strongly per gram."],
    },
    refs=["fennema"])

add("ethanol_feed_grade",
    define="Food- or feed-grade ethanol, a volatile solvent (about 0.79 g/ml) used to dissolve and carry "
           "flavour concentrates.",
    functions=[
        "Dissolves flavour compounds that do not mix with water.",
        "Spreads a flavour evenly through the wet ingredients before the powders go in.",
    ],
    mechanisms=[
        ("solvent", "SOLUBILISATION",
         "Ethanol dissolves both polar and non-polar aroma molecules and mixes with water, so it brings "
         "oil-soluble flavour into the watery part of the dough."),
        ("evaporation", "VOLATILITY",
         "It boils at about 78 degrees Celsius, so most of it leaves the bait during boiling or drying."),
    ],
    use="Counted with the wet ingredients at 0.2 to 1 percent of the dry mix (2 to 10 ml per kg), usually as "
        "the carrier of a flavour rather than on its own.",
    dough="Thins the liquid slightly and disperses flavours; no effect on binding at these doses.",
    cook="Largely evaporates in the boil, taking some of the most volatile aroma with it.",
    finished="Little ethanol remains in a boiled and air-dried bait.",
    compare=[
        ("propylene_glycol",
         "Propylene glycol is a carrier that stays in the bait; {{ingredient:ethanol_feed_grade}} evaporates "
         "and leaves the flavour behind."),
    ],
    limits=[
        "Flammable: keep it away from open flames and hot plates.",
        "A strong alcohol smell if overdosed in unboiled paste.",
    ],
    plain={
        "what": "Pure drinking-quality alcohol, used to dissolve flavours.",
        "why": "• Dissolves flavours that won't mix with water\n• Spreads flavour evenly\n"
               "• Use 2–10 ml per kg of dry mix",
        "dough": "Helps flavour mix evenly; it does not change binding.",
        "cook": "Mostly boils off, leaving the flavour behind.",
        "fin": "Hardly any alcohol is left in a boiled bait.",
        "watch": "• Flammable\n• Too much smells of alcohol in paste baits",
        "cmp": ["Propylene glycol stays in the bait; ethanol boils away."],
    },
    refs=["reineccius"])

# ---- preservatives, acids and antioxidants

add("potassium_sorbate",
    define="Potassium sorbate (E202): the water-soluble potassium salt of sorbic acid, a mould and yeast "
           "inhibitor.",
    functions=[
        "Slows mould and yeast growth in shelf-life baits.",
        "Works alongside humectants and a slightly acid pH in a preservation system.",
    ],
    mechanisms=[
        ("weak_acid", "ANTIMICROBIAL",
         "The undissociated sorbic acid (pKa about 4.8) crosses the membranes of moulds and yeasts and "
         "disturbs their metabolism; the lower the pH, the more of it is in that active form, and it loses "
         "most of its effect above about pH 6.5."),
    ],
    use="0.1 to 0.3 percent of the dry mix, dissolved in the eggs or liquids; paired with glycerin or "
        "propylene_glycol and a little {{ingredient:citric_acid}} to bring the pH down; it works best below "
        "about pH 6.",
    dough="Dissolves readily and has no noticeable effect on the dough at these doses.",
    cook="Stable through a normal boil.",
    finished="Moist baits stored sealed keep much longer before mould appears; the effect is weak in a "
             "neutral bait.",
    compare=[
        ("sodium_benzoate",
         "Sodium benzoate needs a more acid bait (below about pH 4.5) and is stronger against yeasts; "
         "{{ingredient:potassium_sorbate}} still works up to about pH 6 and is stronger against moulds."),
        ("calcium_propionate",
         "Calcium propionate is the bakery mould inhibitor; sorbate also holds back yeasts."),
    ],
    limits=[
        "Needs a slightly acid bait: in a neutral egg-based bait much of the effect is lost.",
        "Cannot rescue a wet bait stored warm and open; water activity and hygiene still decide.",
        "Above the label dose it adds an off-taste without much more protection.",
    ],
    plain={
        "what": "A common food preservative that stops mould and yeast.",
        "why": "• Helps shelf-life baits stay mould-free\n• Works with glycerin and a little acid\n"
               "• Use 0.1–0.3 % of the dry mix",
        "dough": "Dissolves in the eggs and does not change the dough.",
        "cook": "Survives the boil.",
        "fin": "Sealed baits keep longer without mould.",
        "watch": "• Works best when the bait is slightly sour\n• Not a fix for baits stored wet and warm\n"
                 "• More than the label dose only adds an off-taste",
        "cmp": ["Sodium benzoate needs a more sour bait and is better against yeast; sorbate is better against "
                "mould.", "Calcium propionate is mainly a mould stopper; sorbate also stops yeast."],
    },
    refs=["efsa_sorbates", "fennema"])

add("sodium_benzoate",
    define="Sodium benzoate (E211): the sodium salt of benzoic acid, a preservative that works in acidic "
           "products.",
    functions=[
        "Inhibits yeasts, moulds and some bacteria in acidified shelf-life baits.",
        "Protects acidic liquids and soaks.",
    ],
    mechanisms=[
        ("weak_acid", "ANTIMICROBIAL",
         "Only undissociated benzoic acid (pKa about 4.2) enters microbial cells and disturbs them, so the "
         "preservative is effective below about pH 4.5 and nearly inactive in a neutral bait."),
    ],
    use="0.1 to 0.3 percent of the dry mix, used only where the bait or soak is made acid, for example with "
        "{{ingredient:citric_acid}}.",
    dough="Dissolves easily; no effect on handling.",
    cook="Heat-stable through boiling.",
    finished="Acidified baits and soaks resist yeast fermentation and mould for longer.",
    compare=[
        ("potassium_sorbate",
         "Potassium sorbate still works in a mildly acid bait up to about pH 6; "
         "{{ingredient:sodium_benzoate}} needs a clearly sour bait."),
    ],
    limits=[
        "Little effect in a normal egg-based bait, whose pH is near neutral.",
        "Combining it with ascorbic acid in acidic liquids can form traces of benzene; avoid that pairing.",
        "Tastes harsh when overdosed.",
    ],
    plain={
        "what": "A food preservative that works only in sour products.",
        "why": "• Stops yeast and mould in acid baits and soaks\n• Use 0.1–0.3 % of the dry mix",
        "dough": "Dissolves and does not change the dough.",
        "cook": "Survives the boil.",
        "fin": "Sour baits and soaks keep longer.",
        "watch": "• Does little in a normal, non-sour bait\n• Don't combine it with vitamin C in liquids\n"
                 "• Tastes harsh if overdosed",
        "cmp": ["Potassium sorbate also works in less sour baits."],
    },
    refs=["efsa_benzoates", "fennema"])

add("calcium_propionate",
    define="Calcium propionate (E282): the calcium salt of propionic acid, the standard mould inhibitor of "
           "baked goods.",
    functions=[
        "Inhibits moulds in shelf-life baits.",
        "Adds little taste at its working dose.",
    ],
    mechanisms=[
        ("weak_acid", "ANTIMICROBIAL",
         "Undissociated propionic acid (pKa about 4.9) inhibits moulds; it is most effective below about "
         "pH 5.5 and has little effect on yeasts."),
    ],
    use="0.1 to 0.3 percent of the dry mix, mixed with the powders; used in shelf-life baits with a humectant "
        "and a slightly lowered pH.",
    dough="No effect on handling at these doses.",
    cook="Heat-stable; survives boiling.",
    finished="Delays visible mould on stored baits.",
    compare=[
        ("potassium_sorbate",
         "Potassium sorbate also suppresses yeasts and works at a slightly higher pH; "
         "{{ingredient:calcium_propionate}} is mainly a mould inhibitor."),
    ],
    limits=[
        "Weak against yeasts, so fermentation can still occur in sweet, moist baits.",
        "Loses effect in a neutral bait.",
    ],
    plain={
        "what": "The mould stopper used in bread.",
        "why": "• Delays mould on stored baits\n• Hardly any taste\n• Use 0.1–0.3 % of the dry mix",
        "dough": "No change to the dough.",
        "cook": "Survives the boil.",
        "fin": "Stored baits stay mould-free for longer.",
        "watch": "• Does little against yeast\n• Works best in slightly sour baits",
        "cmp": ["Potassium sorbate also stops yeast; propionate is mainly for mould."],
    },
    refs=["efsa_propionates", "fennema"])

add("liquid_bait_preservative",
    define="A ready-made liquid preservative blend for shelf-life baits, typically humectant glycols with "
           "sorbate and an acid; the exact make-up depends on the product.",
    functions=[
        "Provides humectant, mould inhibitor and acidifier in one measured liquid.",
        "Simplifies making shelf-life baits.",
    ],
    mechanisms=[
        ("combined_hurdles", "WATER_ACTIVITY",
         "It combines several hurdles: the glycols lower water activity, the acid lowers pH and so activates "
         "the weak-acid preservative it carries."),
    ],
    use="Counted with the wet ingredients at 0.5 to 2 percent of the dry mix (5 to 20 ml per kg), or as the "
        "label says; do not add another preservative without checking the label.",
    dough="Slightly softens the dough because of its glycol content.",
    cook="Stable through the boil.",
    finished="Sealed baits keep for months when the dose and storage are right.",
    compare=[
        ("potassium_sorbate",
         "Potassium sorbate is one single active; the {{ingredient:liquid_bait_preservative}} brings several "
         "hurdles in one, but its make-up is set by its maker."),
    ],
    limits=[
        "Composition varies by product; the label dose decides.",
        "Does not make up for under-boiled or wet-stored baits.",
    ],
    plain={
        "what": "A ready-mixed liquid preservative for shelf-life baits.",
        "why": "• All-in-one preservation\n• Easy to dose\n• Use 5–20 ml per kg of dry mix",
        "dough": "Makes the dough a little softer.",
        "cook": "Survives the boil.",
        "fin": "Sealed baits keep for months.",
        "watch": "• Follow the label: products differ\n• Store baits dry and sealed anyway",
        "cmp": ["Potassium sorbate is one ingredient; this liquid combines several."],
    },
    status="P", confidence=("Medium", "Low"), refs=["fennema"])

add("hookbait_preservative_liquids",
    define="A preservative liquid sold for hook baits stored in jars, usually glycol-based with a mould "
           "inhibitor; the make-up depends on the product.",
    functions=[
        "Keeps jarred hook baits soft and free of mould.",
        "Can be used as a soak that also carries flavour.",
    ],
    mechanisms=[
        ("jar_soak", "WATER_ACTIVITY",
         "Baits soaked or stored in it take up glycol, which lowers their water activity, while the acid "
         "and preservative it carries hold back moulds and yeasts."),
    ],
    use="Counted with the wet ingredients at 0.5 to 3 percent of the dry mix (5 to 30 ml per kg), or used to "
        "cover finished hook baits in a jar.",
    dough="Softens the paste slightly.",
    cook="Stable through the boil.",
    finished="Jarred hook baits stay soft and mould-free for a long time.",
    compare=[
        ("liquid_bait_preservative",
         "The {{ingredient:liquid_bait_preservative}} is made for whole batches of boilies; "
         "{{ingredient:hookbait_preservative_liquids}} is aimed at a few hook baits kept in a jar."),
    ],
    limits=[
        "Composition varies by product; follow the label.",
        "Baits kept in it for long become softer and sweeter-tasting.",
    ],
    plain={
        "what": "A preserving liquid for hook baits kept in jars.",
        "why": "• Keeps jarred hook baits soft and mould-free\n• Doubles as a soak\n"
               "• Use 5–30 ml per kg of dry mix",
        "dough": "Makes paste a little softer.",
        "cook": "Survives the boil.",
        "fin": "Hook baits keep for a long time in the jar.",
        "watch": "• Products differ: follow the label\n• Long storage makes baits soft",
        "cmp": ["The liquid bait preservative is for whole batches; this is for a few hook baits."],
    },
    status="P", confidence=("Medium", "Low"), refs=["fennema"])

add("citric_acid",
    define="Citric acid (E330): a crystalline fruit acid that dissolves readily and tastes sharply sour.",
    functions=[
        "Lowers the pH of a bait so weak-acid preservatives work better.",
        "Sharpens fruity flavours.",
    ],
    mechanisms=[
        ("acidify", "PH_ADJUSTMENT",
         "As a triprotic acid (pKa values about 3.1, 4.8 and 6.4) it lowers the pH of the liquid phase, which "
         "shifts sorbate and benzoate to their active undissociated form."),
        ("chelate", "CHELATION",
         "It binds metal ions such as iron and copper that speed up fat rancidity."),
    ],
    use="0.1 to 0.5 percent of the dry mix, dissolved in the liquids; common in fruit baits and shelf-life "
        "systems.",
    dough="Dissolves fully; a strongly acid dough can feel slightly softer because egg proteins bind less at "
          "low pH.",
    cook="Heat-stable; survives boiling.",
    finished="A fresher, sharper taste in fruit baits and better-working preservatives.",
    compare=[
        ("ascorbic_acid",
         "Ascorbic acid is a weaker acid and mainly an antioxidant; {{ingredient:citric_acid}} is the "
         "better choice for lowering pH."),
    ],
    limits=[
        "Too much makes the bait harsh and sour.",
        "A low pH weakens the set of egg-bound baits.",
    ],
    plain={
        "what": "The sour acid of lemons, as a powder.",
        "why": "• Makes preservatives work better\n• Sharpens fruit flavours\n"
               "• Use 0.1–0.5 % of the dry mix",
        "dough": "Dissolves fully. A very sour dough can be a bit softer.",
        "cook": "Survives the boil.",
        "fin": "Fruit baits taste fresher.",
        "watch": "• Too much tastes harsh\n• Very sour baits set a little less firm",
        "cmp": ["Vitamin C is weaker as an acid and mainly protects fats; use citric acid to make a bait sour."],
    },
    refs=["fennema", "jecfa_specs"])

add("ascorbic_acid",
    define="Ascorbic acid (vitamin C, E300): a water-soluble vitamin that is also an antioxidant and a mild "
           "acid.",
    functions=[
        "Protects flavours and pigments from oxidation in the watery part of the bait.",
        "Supplies vitamin C and slightly lowers pH.",
    ],
    mechanisms=[
        ("reductant", "ANTIOXIDANT",
         "It is readily oxidised itself, scavenging oxygen and radicals in the water phase and regenerating "
         "tocopherols at the fat surface."),
    ],
    use="0.1 to 0.5 percent of the dry mix, dissolved in the liquids; often paired with "
        "{{ingredient:mixed_tocopherols}} in baits rich in fish oil.",
    dough="Dissolves easily; no effect on handling.",
    cook="Partly destroyed by heat and air during boiling, so its vitamin value falls.",
    finished="Slightly better colour and flavour stability during storage.",
    compare=[
        ("mixed_tocopherols",
         "Tocopherols protect the oil; {{ingredient:ascorbic_acid}} works in the water phase, and the two "
         "support each other."),
        ("vitamin_c_phosphate_35",
         "The phosphate form is heat-stable and better for delivering vitamin C through a boil."),
    ],
    limits=[
        "Much of it is lost during boiling and storage.",
        "Do not combine with sodium benzoate in acidic liquids.",
    ],
    plain={
        "what": "Vitamin C powder: a vitamin, an antioxidant and a mild acid.",
        "why": "• Helps keep flavours fresh\n• Adds vitamin C\n• Use 0.1–0.5 % of the dry mix",
        "dough": "Dissolves and does not change the dough.",
        "cook": "Much of it breaks down in the boil.",
        "fin": "Colours and flavours hold a little longer.",
        "watch": "• Lost in boiling and storage\n• Don't mix it with sodium benzoate in liquids",
        "cmp": ["Tocopherols protect the oil; vitamin C protects the watery part.",
                "Vitamin C phosphate survives boiling better."],
    },
    refs=["fennema", "frankel"])

add("mixed_tocopherols",
    define="Mixed tocopherols (natural vitamin E, E306): an oily antioxidant concentrate of about 70 percent "
           "tocopherols in vegetable oil.",
    functions=[
        "Slows the rancidity of fish oils and oily meals in the bait.",
        "Extends the shelf life of fat-rich baits and oils.",
    ],
    mechanisms=[
        ("chain_breaking", "ANTIOXIDANT",
         "Tocopherols give up a hydrogen atom to fat radicals and stop the oxidation chain reaction that makes "
         "unsaturated oils rancid."),
    ],
    use="Counted with the wet ingredients at 0.02 to 0.2 percent of the dry mix (0.2 to 2 ml per kg), best "
        "stirred into the oil before it meets the other ingredients.",
    dough="No effect on handling at these doses.",
    cook="Reasonably heat-stable at boiling temperature.",
    finished="Oily baits keep their fresh smell longer in storage.",
    compare=[
        ("rosemary_extract",
         "Rosemary extract works by a related radical-scavenging action and the two are often combined; "
         "{{ingredient:mixed_tocopherols}} add no herbal note."),
    ],
    limits=[
        "Slows rancidity but cannot reverse it; start with fresh oil.",
        "High doses can act as pro-oxidants in some oils.",
    ],
    plain={
        "what": "Natural vitamin E in oil; protects fats from going rancid.",
        "why": "• Keeps fish oils fresh longer\n• Extends shelf life of oily baits\n"
               "• Use 0.2–2 ml per kg of dry mix",
        "dough": "No change to the dough.",
        "cook": "Survives the boil.",
        "fin": "Oily baits smell fresh for longer.",
        "watch": "• Cannot save oil that is already rancid\n• More is not always better",
        "cmp": ["Rosemary extract does a similar job and the two work well together."],
    },
    refs=["frankel", "fennema"])

add("rosemary_extract",
    define="Rosemary extract: an antioxidant concentrate of carnosic acid and carnosol in a liquid oil carrier.",
    functions=[
        "Protects oils and fatty meals from rancidity.",
        "Complements tocopherols in oil-rich baits.",
    ],
    mechanisms=[
        ("phenolic", "ANTIOXIDANT",
         "Its phenolic diterpenes scavenge the free radicals that drive fat oxidation and chelate metal ions."),
    ],
    use="Counted with the wet ingredients at 0.05 to 0.3 percent of the dry mix (0.5 to 3 ml per kg), stirred "
        "into the oil.",
    dough="No effect on handling.",
    cook="Heat-stable; useful for baits that are boiled or baked.",
    finished="Oils stay fresh longer; at high doses a faint herbal note.",
    compare=[
        ("mixed_tocopherols",
         "Tocopherols are the neutral-tasting choice; {{ingredient:rosemary_extract}} is very heat-stable but "
         "can add a herbal note."),
    ],
    limits=[
        "Overdosing adds a herbal, bitter taste.",
        "Strength varies with the carnosic acid content of the product.",
    ],
    plain={
        "what": "A rosemary concentrate that protects fats.",
        "why": "• Slows rancid oil\n• Works well with vitamin E\n• Use 0.5–3 ml per kg of dry mix",
        "dough": "No change to the dough.",
        "cook": "Survives heat well.",
        "fin": "Oils stay fresh longer.",
        "watch": "• Too much tastes herbal\n• Products differ in strength",
        "cmp": ["Vitamin E is neutral in taste; rosemary can add a herbal note."],
    },
    refs=["frankel"])

add("butyric_acid",
    define="Butyric acid (butanoic acid): a short-chain fatty acid with a pungent rancid-butter and cheesy "
           "smell, used as a liquid attractor in tiny doses.",
    functions=[
        "Adds a strong cheesy, rancid-butter note that carp anglers use as an attractor.",
        "Lifts dairy and cheese flavours.",
    ],
    mechanisms=[
        ("volatile_acid", "FLAVOUR_RELEASE",
         "It is both water-soluble and volatile, so it spreads from the bait into the water and carries a "
         "strong smell at very low concentrations."),
    ],
    use="Counted with the wet ingredients at 0.02 to 0.2 percent of the dry mix (0.2 to 2 ml per kg), often "
        "with cheese or cream flavours.",
    dough="Dissolves in the wet ingredients; no effect on binding at these doses.",
    cook="Some is lost with the steam during boiling.",
    finished="A pungent cheesy smell that leaks steadily.",
    compare=[
        ("swiss_cheesestim",
         "A cheese stimulant powder gives a rounder dairy taste; {{ingredient:butyric_acid}} gives the sharp, "
         "pungent top note."),
    ],
    limits=[
        "Corrosive when concentrated and very hard to wash off skin and clothes: handle with gloves.",
        "Overdosing repels rather than attracts.",
    ],
    plain={
        "what": "A strong-smelling acid with a cheesy, rancid-butter smell.",
        "why": "• A classic cheesy attractor\n• Boosts dairy flavours\n• Use 0.2–2 ml per kg of dry mix",
        "dough": "Mixes in with the liquids; no change to the dough.",
        "cook": "Some smell boils off.",
        "fin": "Baits give off a strong cheesy smell.",
        "watch": "• Wear gloves: the smell sticks to everything\n• A few drops go a long way",
        "cmp": ["Cheese stimulant powders taste rounder; butyric acid is the sharp smell."],
    },
    flags=["NO_ATTRACTION_RANKING"], refs=["belitz"])

# ---- salts

_SALT_MECH = ("water_activity", "WATER_ACTIVITY",
              "Dissolved sodium chloride lowers water activity and strengthens the salty taste; at 0.5 to 2 percent "
              "of the dry mix its effect on microbes is small compared with humectants and preservatives.")

add("sea_salt",
    define="Evaporated sea salt: mainly sodium chloride with small amounts of magnesium, calcium and potassium "
           "salts.",
    functions=[
        "Seasons the bait and rounds off sweet and savoury flavours.",
        "Adds minerals and lowers water activity slightly.",
    ],
    mechanisms=[_SALT_MECH],
    use="0.5 to 2 percent of the dry mix; keep under 2 percent.",
    dough="Dissolves in the eggs; at these doses it has little effect on handling.",
    cook="Stays in the bait; some leaches into the boiling water.",
    finished="A seasoned taste that leaks out quickly in water.",
    compare=[
        ("rock_salt",
         "Rock salt is almost pure sodium chloride; {{ingredient:sea_salt}} carries a little more of the other "
         "sea minerals."),
    ],
    limits=[
        "Above about 2 percent the bait turns harsh and salt draws water out of the skin.",
        "Not a preservative at bait doses.",
    ],
    plain={
        "what": "Salt from evaporated sea water, with a few natural minerals.",
        "why": "• Seasons the bait\n• Rounds off sweet and savoury flavours\n• Use 0.5–2 % of the dry mix",
        "dough": "Dissolves in the eggs; the dough handles the same.",
        "cook": "Stays mostly in the bait.",
        "fin": "A seasoned taste that leaks out quickly.",
        "watch": "• Keep it under 2 %\n• It does not preserve baits at these doses",
        "cmp": ["Rock salt is nearly pure salt; sea salt has a few more minerals."],
    },
    refs=["fennema"])

add("rock_salt",
    define="Coarse mined rock salt: almost pure sodium chloride in large crystals.",
    functions=[
        "Seasons the bait.",
        "Lowers water activity slightly.",
    ],
    mechanisms=[_SALT_MECH],
    use="0.5 to 2 percent of the dry mix; dissolve the crystals in the eggs first so they do not leave gritty "
        "pockets.",
    dough="Coarse crystals dissolve slowly; undissolved grains can leave salty spots.",
    cook="Stays in the bait; some leaches into the boiling water.",
    finished="A salty taste that leaks out quickly in water.",
    compare=[
        ("rock_salt_powder",
         "The powder dissolves at once; coarse {{ingredient:rock_salt}} should be dissolved in the liquid "
         "first."),
    ],
    limits=[
        "Keep under 2 percent of the mix.",
        "Large crystals mix unevenly in a dry mix.",
    ],
    plain={
        "what": "Coarse salt crystals from salt mines.",
        "why": "• Seasons the bait\n• Use 0.5–2 % of the dry mix",
        "dough": "Dissolve it in the eggs first, or it leaves salty spots.",
        "cook": "Stays mostly in the bait.",
        "fin": "A salty taste that leaks out quickly.",
        "watch": "• Keep it under 2 %\n• Big crystals mix unevenly",
        "cmp": ["The powder form dissolves straight away."],
    },
    refs=["fennema"])

add("rock_salt_powder",
    define="Finely ground rock salt: almost pure sodium chloride that dissolves quickly.",
    functions=[
        "Seasons the bait evenly.",
        "Lowers water activity slightly.",
    ],
    mechanisms=[_SALT_MECH],
    use="0.5 to 2 percent of the dry mix, mixed straight into the powders.",
    dough="Disperses evenly and dissolves at once; little effect on handling at these doses.",
    cook="Stays in the bait; some leaches into the boiling water.",
    finished="An even, salty taste that leaks out quickly.",
    compare=[
        ("sea_salt",
         "Sea salt carries a few more minerals; {{ingredient:rock_salt_powder}} is the plain, quick-dissolving "
         "form."),
    ],
    limits=[
        "Keep under 2 percent of the mix.",
        "Fine salt cakes in damp storage.",
    ],
    plain={
        "what": "Finely ground rock salt.",
        "why": "• Seasons the bait evenly\n• Use 0.5–2 % of the dry mix",
        "dough": "Mixes in evenly and dissolves at once.",
        "cook": "Stays mostly in the bait.",
        "fin": "An even, salty taste.",
        "watch": "• Keep it under 2 %\n• Keep it dry or it cakes",
        "cmp": ["Sea salt has a few extra minerals; this is plain salt."],
    },
    refs=["fennema"])

# ---- emulsifiers and enzymes

_LECITHIN_MECH = ("emulsify", "EMULSIFICATION",
                  "Phospholipids have a water-loving head and fat-loving tails; they sit at the oil-water "
                  "interface and keep oil droplets dispersed instead of pooling.")

add("lecithin_powder",
    define="De-oiled lecithin powder: about 95 percent phospholipids and related fat-like matter, a natural "
           "emulsifier.",
    functions=[
        "Disperses oils and oily flavours evenly through the dough.",
        "Helps oils leak from the bait in fine droplets rather than slicks.",
    ],
    mechanisms=[_LECITHIN_MECH],
    use="0.2 to 1 percent of the dry mix, mixed into the powders or pre-dispersed in the oil.",
    dough="Oils are taken up more evenly and the dough feels less greasy.",
    cook="Stable at boiling temperature.",
    finished="Oil and oily flavours release more evenly in water.",
    compare=[
        ("liquid_lecithin",
         "Liquid lecithin still contains its soy oil; the de-oiled {{ingredient:lecithin_powder}} is easier to "
         "dose into a dry mix."),
    ],
    limits=[
        "Counts as fat in the analysis (about 95 percent).",
        "Above about 1 percent it can soften the bait and taste bitter.",
    ],
    plain={
        "what": "A dry emulsifier made from lecithin, the fatty part of soya.",
        "why": "• Spreads oils evenly through the dough\n• Helps oils leak out in fine droplets\n"
               "• Use 0.2–1 % of the dry mix",
        "dough": "The dough takes oil more evenly and feels less greasy.",
        "cook": "Survives the boil.",
        "fin": "Oils and flavours come out of the bait more evenly.",
        "watch": "• Counts as fat\n• Too much softens the bait and tastes bitter",
        "cmp": ["Liquid lecithin still has its oil; the powder is easier to mix into dry ingredients."],
    },
    refs=["emulsifiers", "efsa_lecithins"])

add("soy_lecithin_powder",
    define="De-oiled soy lecithin granules: about 95 percent phospholipids from soya beans, a natural "
           "emulsifier.",
    functions=[
        "Emulsifies oils and flavours in the dough.",
        "Improves the dispersion of oil in water around the bait.",
    ],
    mechanisms=[_LECITHIN_MECH],
    use="0.2 to 1 percent of the dry mix; granules are easiest to dissolve in the eggs or warm oil first.",
    dough="Distributes oil evenly; the dough feels smoother.",
    cook="Stable at boiling temperature.",
    finished="Oily attractors release in a fine, even stream.",
    compare=[
        ("lecithin_powder",
         "The same kind of product; {{ingredient:soy_lecithin_powder}} names soya as its source and comes as "
         "granules that dissolve more slowly than a fine powder."),
    ],
    limits=[
        "Counts as fat (about 95 percent).",
        "Granules mixed dry can leave specks; dissolve them first.",
    ],
    plain={
        "what": "De-oiled soya lecithin granules, a natural emulsifier.",
        "why": "• Spreads oils and flavours evenly\n• Helps oil leak out of the bait\n"
               "• Use 0.2–1 % of the dry mix",
        "dough": "Oil mixes in evenly and the dough feels smoother.",
        "cook": "Survives the boil.",
        "fin": "Oils come out of the bait in a fine, even stream.",
        "watch": "• Counts as fat\n• Dissolve the granules first",
        "cmp": ["The same kind of product as lecithin powder, but in granules."],
    },
    refs=["emulsifiers", "efsa_lecithins"])

add("liquid_lecithin",
    define="Fluid soy lecithin: phospholipids still dissolved in soybean oil, about 98 percent fat-like matter "
           "and thick like honey.",
    functions=[
        "Emulsifies oils into the dough and the boilie's leakage.",
        "Carries oil-soluble flavours.",
    ],
    mechanisms=[_LECITHIN_MECH],
    use="Counted with the wet ingredients at 0.5 to 2 percent of the dry mix (5 to 20 ml per kg); whisk it "
        "into the eggs or stir it into the bait oil.",
    dough="Makes the dough smoother and more pliable and spreads the oil evenly.",
    cook="Stable at boiling temperature.",
    finished="A steady, fine oil leakage; also used in glugs to keep oils in suspension.",
    compare=[
        ("lecithin_powder",
         "The powder is de-oiled and doses into a dry mix; {{ingredient:liquid_lecithin}} adds its carrier oil "
         "to the fat of the bait."),
    ],
    limits=[
        "Adds fat: count it with the oils.",
        "Very viscous and sticky to measure when cold; warm it gently.",
    ],
    plain={
        "what": "Runny soya lecithin, an emulsifier still in its oil.",
        "why": "• Mixes oils evenly into baits and glugs\n• Carries oily flavours\n"
               "• Use 5–20 ml per kg of dry mix",
        "dough": "Smoother, more pliable dough with evenly spread oil.",
        "cook": "Survives the boil.",
        "fin": "A steady, fine oil leakage.",
        "watch": "• It adds fat\n• Thick when cold: warm it a little",
        "cmp": ["The powder has no oil and mixes into dry ingredients."],
    },
    refs=["emulsifiers", "efsa_lecithins"])

add("glycerol_monostearate_gms",
    define="Glycerol monostearate (GMS, E471 type): a waxy, powdered emulsifier of glycerol and stearic acid, "
           "about 95 percent fat-like matter.",
    functions=[
        "Stabilises fat in the paste so it does not weep out.",
        "Gives a finer, softer crumb in starch-rich baits.",
    ],
    mechanisms=[
        ("emulsify", "EMULSIFICATION",
         "Its monoglyceride molecules sit at fat-water interfaces and hold fat droplets dispersed."),
        ("starch_complex", "STARCH_COMPLEXATION",
         "Monoglycerides form complexes with amylose, which slows starch retrogradation and keeps the crumb "
         "softer for longer."),
    ],
    use="0.2 to 1 percent of the dry mix; works best when melted into the warm oil first.",
    dough="Fat is held in the dough and it rolls with less greasiness.",
    cook="Melts at about 60 degrees Celsius and stays in the bait.",
    finished="Slightly softer baits that stale less quickly.",
    compare=[
        ("mono_diglycerides_emulsifier",
         "Both are E471 emulsifiers; {{ingredient:glycerol_monostearate_gms}} is the purer monoglyceride "
         "form."),
        ("lecithin_powder",
         "Lecithin is a natural phospholipid emulsifier; GMS acts more on starch softness."),
    ],
    limits=[
        "Counts as fat (about 95 percent).",
        "Does not disperse in cold liquids; melt it with the oil.",
    ],
    plain={
        "what": "A waxy emulsifier powder, also used in bread and ice cream.",
        "why": "• Holds fat in the paste\n• Keeps starchy baits softer\n• Use 0.2–1 % of the dry mix",
        "dough": "Holds the fat and the dough feels less greasy.",
        "cook": "Stays in the bait.",
        "fin": "Softer baits that go stale more slowly.",
        "watch": "• Counts as fat\n• Melt it into warm oil first",
        "cmp": ["E471 mono/di-acyl is the mixed form of the same emulsifier.",
                "Lecithin spreads oil; GMS keeps starchy baits soft."],
    },
    refs=["emulsifiers", "efsa_e471"])

add("mono_diglycerides_emulsifier",
    define="Mono- and diglycerides of fatty acids (E471): a fat-based emulsifier powder, about 95 percent "
           "fat-like matter.",
    functions=[
        "Disperses fats and oily flavours through the paste.",
        "Softens the crumb and slows staling in starch-rich baits.",
    ],
    mechanisms=[
        ("emulsify", "EMULSIFICATION",
         "The partial glycerides orient at fat-water interfaces and keep fat finely dispersed."),
    ],
    use="0.2 to 1 percent of the dry mix, melted into the oil phase.",
    dough="Fat is held more evenly; the dough rolls less greasy.",
    cook="Stable at boiling temperature.",
    finished="More even oil release and a slightly softer texture.",
    compare=[
        ("glycerol_monostearate_gms",
         "GMS is the purer monoglyceride; the mixed {{ingredient:mono_diglycerides_emulsifier}} is a little "
         "weaker per gram."),
    ],
    limits=[
        "Counts as fat (about 95 percent).",
        "Little effect in low-fat baits.",
    ],
    plain={
        "what": "A common food emulsifier (E471) made from fats.",
        "why": "• Spreads fat evenly through the paste\n• Keeps starchy baits softer\n"
               "• Use 0.2–1 % of the dry mix",
        "dough": "Holds the fat evenly.",
        "cook": "Survives the boil.",
        "fin": "More even oil release.",
        "watch": "• Counts as fat\n• Little point in low-fat baits",
        "cmp": ["GMS is the purer, slightly stronger form."],
    },
    refs=["emulsifiers", "efsa_e471"])

add("polysorbate_20_emulsifier",
    define="Polysorbate 20 (E432): a water-soluble liquid emulsifier that disperses flavour concentrates in "
           "water.",
    functions=[
        "Disperses oily flavours and essential oils in water-based liquids and soaks.",
        "Helps a flavour cloud into the water from the bait.",
    ],
    mechanisms=[
        ("solubilise", "EMULSIFICATION",
         "Its large water-loving head and a short lauric tail make it a strongly hydrophilic emulsifier that "
         "wraps small oil droplets and holds them in water."),
    ],
    use="Counted with the wet ingredients at 0.05 to 0.5 percent of the dry mix (0.5 to 5 ml per kg); mix it "
        "with the flavour before adding water.",
    dough="No effect on binding; the flavour spreads evenly.",
    cook="Stable at boiling temperature.",
    finished="A cloudier, faster release of flavour into the water.",
    compare=[
        ("polysorbate_80_emulsifier",
         "Polysorbate 80 suits heavier oils; {{ingredient:polysorbate_20_emulsifier}} suits light flavour "
         "oils and essential oils."),
    ],
    limits=[
        "Overdosing gives a soapy taste and foaming.",
        "Makes flavours leak faster, so the bait loses them sooner.",
    ],
    plain={
        "what": "A liquid emulsifier that lets oily flavours mix with water.",
        "why": "• Dissolves flavour oils in water and soaks\n• Makes flavour cloud out of the bait\n"
               "• Use 0.5–5 ml per kg of dry mix",
        "dough": "No effect on the dough; flavour spreads evenly.",
        "cook": "Survives the boil.",
        "fin": "Flavour clouds out of the bait faster.",
        "watch": "• Too much tastes soapy\n• Flavour runs out sooner",
        "cmp": ["Polysorbate 80 suits heavier oils; 20 suits light flavour oils."],
    },
    refs=["emulsifiers", "efsa_polysorbates"])

add("polysorbate_80_emulsifier",
    define="Polysorbate 80 (E433): a water-soluble liquid emulsifier that disperses fats and flavours in water.",
    functions=[
        "Disperses fish oils and flavours in water-based glugs and liquids.",
        "Turns oil slicks into a fine cloud around the bait.",
    ],
    mechanisms=[
        ("emulsify", "EMULSIFICATION",
         "Its oleic-acid tail anchors in oil droplets while its polyoxyethylene head holds them in water, "
         "giving a stable oil-in-water emulsion."),
    ],
    use="Counted with the wet ingredients at 0.05 to 0.5 percent of the dry mix (0.5 to 5 ml per kg); blend "
        "it into the oil before the oil meets water.",
    dough="No effect on binding; oils disperse evenly.",
    cook="Stable at boiling temperature.",
    finished="Oils release as a milky cloud instead of a surface slick.",
    compare=[
        ("liquid_lecithin",
         "Liquid lecithin is a natural, gentler emulsifier; {{ingredient:polysorbate_80_emulsifier}} "
         "disperses oil in water much more strongly."),
    ],
    limits=[
        "Overdosing gives a soapy taste.",
        "Speeds up the loss of oil from the bait.",
    ],
    plain={
        "what": "A liquid emulsifier that mixes oils into water.",
        "why": "• Mixes fish oils into water-based glugs\n• Oil clouds out instead of floating\n"
               "• Use 0.5–5 ml per kg of dry mix",
        "dough": "No effect on the dough.",
        "cook": "Survives the boil.",
        "fin": "Oil leaves the bait as a milky cloud.",
        "watch": "• Too much tastes soapy\n• Oil leaves the bait sooner",
        "cmp": ["Lecithin is gentler; polysorbate 80 mixes oil into water much more strongly."],
    },
    refs=["emulsifiers", "efsa_polysorbates"])

add("transglutaminase",
    define="Transglutaminase: a microbial enzyme preparation that cross-links proteins, used to firm set "
           "pastes.",
    functions=[
        "Cross-links protein in the paste so baits firm up while they rest.",
        "Gives tougher hook baits without extra egg.",
    ],
    mechanisms=[
        ("crosslink", "PROTEIN_CROSSLINKING",
         "The enzyme joins glutamine and lysine side chains of neighbouring proteins with covalent bonds, "
         "building a network that heat does not undo; caseins and other milk proteins respond well."),
        ("inactivation", "ENZYME_INACTIVATION",
         "Boiling denatures the enzyme, so cross-linking stops once the bait is cooked."),
    ],
    use="0.1 to 0.5 percent of the dry mix, added last; roll within an hour and let the baits rest before "
        "boiling so the enzyme has time to work.",
    dough="The paste stiffens progressively as it rests, typically over 30 to 60 minutes at room temperature.",
    cook="The boil stops the enzyme and sets the egg around the network it formed.",
    finished="Firmer, more elastic baits that hold together longer in water.",
    compare=[
        ("egg_albumin",
         "Egg albumin firms the bait by heat-setting; {{ingredient:transglutaminase}} firms it by cross-linking "
         "before the heat."),
    ],
    limits=[
        "Works slowly in cold paste and is destroyed by heat; timing matters.",
        "Needs proteins with lysine and glutamine; starch-rich mixes respond little.",
        "Old or damp enzyme loses activity.",
    ],
    plain={
        "what": "An enzyme that glues proteins together.",
        "why": "• Firms baits while they rest\n• Tougher hook baits without extra egg\n"
               "• Use 0.1–0.5 % of the dry mix",
        "dough": "Add it last. The paste stiffens over 30–60 minutes, so roll soon.",
        "cook": "The boil stops the enzyme and sets the bait.",
        "fin": "Firmer, more elastic baits that last longer in water.",
        "watch": "• Roll within an hour\n• Needs protein to work on\n• Keep it dry and fresh",
        "cmp": ["Egg albumin firms the bait in the boil; this enzyme firms it before."],
    },
    refs=["transglutaminase", "fennema"])

add("cellulose_powder",
    define="Purified cellulose powder: about 95 percent insoluble fibre, an inert bulking agent.",
    functions=[
        "Opens up the texture of dense pastes and baits.",
        "Adds bulk without food value.",
    ],
    mechanisms=[
        ("fibre_bulk", "WATER_ABSORPTION",
         "Insoluble cellulose fibres absorb water into their pores and keep particles apart, giving an open, "
         "less compact structure."),
    ],
    use="1 to 5 percent of the dry mix.",
    dough="Soaks up some liquid and makes the dough drier and shorter.",
    cook="Unchanged by boiling.",
    finished="A more open bait that takes in water and breaks down a little faster.",
    compare=[
        ("wheat_bran",
         "Wheat bran also brings fibre but adds starch and protein; {{ingredient:cellulose_powder}} is pure "
         "inert fibre."),
    ],
    limits=[
        "No food value and no binding.",
        "Too much makes the dough crumbly.",
    ],
    plain={
        "what": "Pure plant fibre powder with no food value.",
        "why": "• Opens up dense baits\n• Adds bulk\n• Use 1–5 % of the dry mix",
        "dough": "Drinks some liquid; the dough gets drier.",
        "cook": "Not changed by the boil.",
        "fin": "A more open bait that breaks down a bit faster.",
        "watch": "• Adds no food value\n• Too much makes the dough crumble",
        "cmp": ["Wheat bran also brings some food; cellulose is only fibre."],
    },
    refs=["fennema"])

# ---- bulk sugars and carriers

add("maltodextrin",
    define="Maltodextrin: a spray-dried, partly broken-down starch; barely sweet and quick to dissolve.",
    functions=[
        "Carries powdered flavours and liquids.",
        "Adds soluble bulk that dissolves out of the bait.",
    ],
    mechanisms=[
        ("soluble_carrier", "SOLUBILISATION",
         "Its short glucose chains dissolve quickly, so it leaves the bait early and opens it up."),
    ],
    use="1 to 8 percent of the dry mix; also the usual carrier of powdered flavours.",
    dough="Dissolves in the liquid and makes the dough slightly sticky.",
    cook="Some dissolves out into the boiling water.",
    finished="Slightly faster breakdown and leakage.",
    compare=[
        ("dextrose",
         "Dextrose is sweet and a single sugar; {{ingredient:maltodextrin}} is barely sweet and mainly a "
         "carrier."),
    ],
    limits=[
        "Little taste and little food value beyond energy.",
        "High doses make the dough sticky.",
    ],
    plain={
        "what": "A barely sweet, quick-dissolving starch powder.",
        "why": "• Carries powdered flavours\n• Helps baits break down\n• Use 1–8 % of the dry mix",
        "dough": "Dissolves and makes the dough a bit sticky.",
        "cook": "Some dissolves into the boiling water.",
        "fin": "Baits break down and leak a little faster.",
        "watch": "• Little taste of its own\n• Too much makes the dough sticky",
        "cmp": ["Dextrose is sweet; maltodextrin is hardly sweet."],
    },
    refs=["fennema"])

_SUGAR_MECH = ("soluble_sugar", "SOLUBILISATION",
               "The sugar dissolves in the dough's liquid, binds water and plasticises the protein-starch "
               "network, which softens the bait, and it leaks out readily in water.")

add("dextrose",
    define="Dextrose (glucose monohydrate): a single sugar, about three quarters as sweet as sucrose, that "
           "dissolves quickly.",
    functions=[
        "Sweetens the bait and adds quick-dissolving leakage.",
        "Softens the texture and helps colour the skin.",
    ],
    mechanisms=[
        _SUGAR_MECH,
        ("browning", "MAILLARD_BROWNING",
         "As a reducing sugar it reacts with protein during cooking (Maillard reaction) and darkens the skin."),
    ],
    use="1 to 8 percent of the dry mix.",
    dough="Dissolves and softens the dough; it draws moisture.",
    cook="Partly leaches into the water; browns the skin slightly.",
    finished="A sweet, soluble leakage; baits are a little softer.",
    compare=[
        ("sucrose",
         "Sucrose is sweeter and does not take part in browning until it breaks down; {{ingredient:dextrose}} "
         "browns more readily."),
    ],
    limits=[
        "Draws moisture: baits with a lot of it can turn sticky in storage.",
        "Feeds yeasts and moulds in moist, unpreserved baits.",
    ],
    plain={
        "what": "Glucose sugar powder.",
        "why": "• Sweetens and leaks quickly\n• Softens the bait\n• Use 1–8 % of the dry mix",
        "dough": "Dissolves and softens the dough.",
        "cook": "Some washes out; the skin browns a little.",
        "fin": "Sweet, softer baits.",
        "watch": "• Can make stored baits sticky\n• Feeds mould in damp baits",
        "cmp": ["Sugar (sucrose) is sweeter and browns less."],
    },
    refs=["fennema", "belitz"])

add("fructose",
    define="Fructose (fruit sugar): a single sugar, sweeter than sucrose and very soluble.",
    functions=[
        "Sweetens strongly per gram.",
        "Adds soluble leakage and softness.",
    ],
    mechanisms=[
        _SUGAR_MECH,
        ("browning", "MAILLARD_BROWNING",
         "It is a reducing sugar and browns readily with protein during heating."),
    ],
    use="1 to 8 percent of the dry mix; less is needed than of sucrose for the same sweetness.",
    dough="Dissolves at once and softens the dough; strongly hygroscopic.",
    cook="Leaches partly into the water and browns the skin.",
    finished="Sweet, soft baits with quick leakage.",
    compare=[
        ("sucrose",
         "Sucrose is less sweet and less hygroscopic; {{ingredient:fructose}} gives more sweetness but draws "
         "more moisture."),
    ],
    limits=[
        "Very hygroscopic: baits can turn tacky.",
        "Feeds microbes in moist baits.",
    ],
    plain={
        "what": "Fruit sugar, sweeter than normal sugar.",
        "why": "• Strong sweetness\n• Soluble leakage\n• Use 1–8 % of the dry mix",
        "dough": "Dissolves at once; the dough gets softer.",
        "cook": "Some washes out; the skin browns.",
        "fin": "Sweet, soft baits.",
        "watch": "• Pulls in moisture: baits can go tacky\n• Feeds mould in damp baits",
        "cmp": ["Normal sugar is less sweet and pulls in less moisture."],
    },
    refs=["fennema", "belitz"])

add("sucrose",
    define="Sucrose: ordinary cane or beet sugar.",
    functions=[
        "Sweetens the bait.",
        "Adds soluble leakage and softens the texture.",
    ],
    mechanisms=[_SUGAR_MECH],
    use="1 to 8 percent of the dry mix.",
    dough="Dissolves in the eggs and softens the dough; fine sugar dissolves faster.",
    cook="Partly leaches into the water; little browning at boiling temperature.",
    finished="Sweet, slightly softer baits.",
    compare=[
        ("dextrose",
         "Dextrose is less sweet and browns more; {{ingredient:sucrose}} is the reference sweetness."),
        ("molasses_powder",
         "Molasses powder adds a dark, mineral taste on top of sugar."),
    ],
    limits=[
        "Feeds microbes in moist, unpreserved baits.",
        "High doses make baits soft and sticky.",
    ],
    plain={
        "what": "Ordinary sugar.",
        "why": "• Sweetens the bait\n• Leaks out in water\n• Use 1–8 % of the dry mix",
        "dough": "Dissolves and softens the dough.",
        "cook": "Some washes out in the boil.",
        "fin": "Sweet, slightly softer baits.",
        "watch": "• Feeds mould in damp baits\n• Too much makes baits soft and sticky",
        "cmp": ["Dextrose is less sweet and browns more.", "Molasses powder adds a dark, rich taste."],
    },
    refs=["fennema"])

add("lactose",
    define="Lactose (milk sugar): a mildly sweet sugar that dissolves slowly.",
    functions=[
        "Adds mild sweetness and a dairy character.",
        "Acts as a fine, slowly dissolving filler.",
    ],
    mechanisms=[
        ("slow_sugar", "SOLUBILISATION",
         "Lactose is far less soluble than sucrose in cold water, so it dissolves slowly and leaks gradually."),
        ("browning", "MAILLARD_BROWNING",
         "As a reducing sugar it browns with protein during heating."),
    ],
    use="1 to 8 percent of the dry mix; common in milk-protein mixes.",
    dough="Feels powdery; it takes up liquid slowly.",
    cook="Browns the skin slightly.",
    finished="A gentle sweet dairy leakage.",
    compare=[
        ("sucrose",
         "Sucrose is much sweeter and more soluble; {{ingredient:lactose}} is a mild, slow sugar."),
        ("lactose_stim",
         "Lactose stim is a flavoured stimulant built on lactose."),
    ],
    limits=[
        "Only mildly sweet.",
        "Feeds microbes in moist baits.",
    ],
    plain={
        "what": "Milk sugar: mildly sweet and slow to dissolve.",
        "why": "• A gentle dairy sweetness\n• A fine filler\n• Use 1–8 % of the dry mix",
        "dough": "Powdery; soaks up liquid slowly.",
        "cook": "Browns the skin a little.",
        "fin": "A gentle, slow sweet leakage.",
        "watch": "• Only mildly sweet\n• Feeds mould in damp baits",
        "cmp": ["Normal sugar is much sweeter.", "Lactose stim is a flavoured version."],
    },
    refs=["fennema"])

add("molasses_powder",
    define="Molasses powder: dried cane molasses on a carrier; sweet, dark, soluble and rich in minerals, "
           "about 4 percent protein.",
    functions=[
        "Adds a dark, sweet-savoury leakage.",
        "Brings minerals and colour.",
    ],
    mechanisms=[
        ("soluble_leakage", "SOLUBILISATION",
         "Its sugars, minerals and colour compounds dissolve quickly and leak out of the bait."),
    ],
    use="1 to 8 percent of the dry mix.",
    dough="Dissolves and darkens the dough; it draws moisture.",
    cook="Partly leaches into the water; darkens the skin.",
    finished="A dark, sweet leakage.",
    compare=[
        ("molasses",
         "Liquid molasses brings the same taste with water; {{ingredient:molasses_powder}} keeps the mix dry."),
    ],
    limits=[
        "Very hygroscopic: keep sealed or it cakes.",
        "Feeds microbes in moist baits.",
    ],
    plain={
        "what": "Dried molasses: dark, sweet and rich in minerals.",
        "why": "• Dark, sweet leakage\n• Adds minerals and colour\n• Use 1–8 % of the dry mix",
        "dough": "Darkens the dough and pulls in moisture.",
        "cook": "Some washes out; the skin darkens.",
        "fin": "A dark, sweet leakage.",
        "watch": "• Keep it sealed or it cakes\n• Feeds mould in damp baits",
        "cmp": ["Liquid molasses tastes the same but adds water."],
    },
    refs=["feedipedia"])

# ---- intense sweeteners

_INTENSE_MECH = ("sweet_receptor", "TASTE_STIMULATION",
                 "Intense sweeteners act on sweet taste receptors at tiny concentrations, so they sweeten without "
                 "adding bulk; how strongly carp respond to human sweeteners is uncertain.")


def _intense(rid, define, times, dose, dose_plain, other, cmp_tech, cmp_plain, extra_limit, extra_watch,
             refs=("belitz", "gsfa"), status="C", liquid=False):
    add(rid,
        define=define,
        functions=[
            f"Sweetens the bait intensely ({times}) without adding bulk.",
            "Rounds off sweet and fruity flavours.",
        ],
        mechanisms=[_INTENSE_MECH],
        use=dose,
        dough="No effect on handling at these doses." if not liquid else
              "Mixed into the liquids; no effect on handling.",
        cook="Survives a normal boil.",
        finished="A sweet taste that leaks from the bait with the soluble fraction.",
        compare=[(other, cmp_tech)],
        limits=["Overdosing gives a bitter or metallic aftertaste.", extra_limit],
        plain={
            "what": define.split(":")[0] + ": a very strong sweetener.",
            "why": f"• Sweetens strongly ({times})\n• Rounds off fruit and sweet flavours\n• {dose_plain}",
            "dough": "No change to the dough.",
            "cook": "Survives the boil.",
            "fin": "Sweet leakage from the bait.",
            "watch": "• Too much tastes bitter\n• " + extra_watch,
            "cmp": [cmp_plain],
        },
        refs=list(refs), status=status, flags=["NO_ATTRACTION_RANKING"])


_intense("acesulfame_k",
         "Acesulfame K: a potassium-salt intense sweetener about 200 times sweeter than sugar, very soluble and "
         "heat-stable.",
         "about 200 times sugar", "0.05 to 0.3 percent of the dry mix.", "Use 0.05–0.3 % of the dry mix",
         "sucralose_feed_grade",
         "Sucralose is about three times stronger with a cleaner taste; {{ingredient:acesulfame_k}} turns bitter "
         "sooner.", "Sucralose is stronger and cleaner-tasting.",
         "Weigh tiny amounts accurately; a little too much is noticeable.", "Weigh it carefully")
_intense("saccharin_sodium",
         "Saccharin sodium: an intense sweetener about 400 times sweeter than sugar, very soluble and stable.",
         "about 400 times sugar", "0.05 to 0.3 percent of the dry mix.", "Use 0.05–0.3 % of the dry mix",
         "saccharin_blend",
         "The blend is saccharin diluted with dextrose for easier dosing; {{ingredient:saccharin_sodium}} is "
         "the pure sweetener.", "The blend is diluted and easier to dose.",
         "A noticeable metallic aftertaste at higher doses.", "Metallic aftertaste if overdosed")
_intense("saccharin_blend",
         "Saccharin blend: saccharin diluted with dextrose so that small amounts of sweetness are easier to "
         "dose.",
         "saccharin in dextrose", "0.2 to 1 percent of the dry mix.", "Use 0.2–1 % of the dry mix",
         "saccharin_sodium",
         "Pure saccharin sodium is several times stronger per gram; the {{ingredient:saccharin_blend}} trades "
         "strength for easier weighing.", "Pure saccharin is much stronger per gram.",
         "Its strength depends on the dilution of the product.", "Products differ in strength",
         status="P")
_intense("sucralose_feed_grade",
         "Sucralose (feed grade): a chlorinated sugar about 600 times sweeter than sugar, heat-stable with a "
         "clean taste.",
         "about 600 times sugar", "0.02 to 0.1 percent of the dry mix.", "Use 0.02–0.1 % of the dry mix",
         "acesulfame_k",
         "Acesulfame K is weaker and turns bitter sooner; {{ingredient:sucralose_feed_grade}} tastes cleaner.",
         "Acesulfame K is weaker and turns bitter sooner.",
         "So strong that a few grams per batch are enough; weigh accurately.", "A few grams per batch is plenty")
_intense("stevia_powder",
         "Stevia powder: steviol glycosides from stevia leaves, a plant-based intense sweetener roughly 200 to "
         "300 times sweeter than sugar.",
         "roughly 200 to 300 times sugar", "0.05 to 0.3 percent of the dry mix.",
         "Use 0.05–0.3 % of the dry mix", "thaumatin",
         "Thaumatin is a sweet protein that also enhances flavour; {{ingredient:stevia_powder}} has a slight "
         "liquorice-like aftertaste.", "Thaumatin also boosts flavour; stevia can taste a bit of liquorice.",
         "A liquorice-like, bitter aftertaste at higher doses.", "Liquorice-like aftertaste",
         refs=("efsa_steviol", "belitz"))
_intense("stevia_butterscotch_sweetener",
         "Butterscotch stevia sweetener: a liquid stevia sweetener flavoured with butterscotch.",
         "stevia with butterscotch flavour", "Counted with the wet ingredients at 0.1 to 0.5 percent of the dry "
         "mix (1 to 5 ml per kg).", "Use 1–5 ml per kg of dry mix", "stevia_powder",
         "Stevia powder is unflavoured; {{ingredient:stevia_butterscotch_sweetener}} adds a butterscotch note "
         "that suits creamy and scopex-style baits.", "Stevia powder has no flavour of its own.",
         "Strength and flavour depend on the product.", "Products differ", status="P", liquid=True)
_intense("nhdc_sweetener",
         "NHDC (neohesperidin dihydrochalcone): an intense sweetener from citrus that also masks bitterness.",
         "roughly 1000 times sugar or more", "0.01 to 0.05 percent of the dry mix.",
         "Use 0.01–0.05 % of the dry mix", "thaumatin",
         "Thaumatin also enhances flavour; {{ingredient:nhdc_sweetener}} is valued for masking bitterness, for "
         "example of spices or amino acids.", "NHDC is best at hiding bitter tastes.",
         "Slow-onset, lingering sweetness with a liquorice-menthol note.", "Lingering aftertaste")
_intense("thaumatin",
         "Thaumatin: a sweet protein from the katemfe fruit, one of the most intense sweeteners known, which "
         "also enhances flavour.",
         "thousands of times sugar", "0.005 to 0.05 percent of the dry mix.", "Use 0.005–0.05 % of the dry mix",
         "talin",
         "Talin powder is a thaumatin-based product on a carrier; pure {{ingredient:thaumatin}} is far stronger "
         "per gram.", "Talin is thaumatin on a carrier, weaker per gram.",
         "As a protein it can lose sweetness with long heating.", "Long boiling can weaken it")
_intense("thaumatin_liquid",
         "Thaumatin liquid: thaumatin dissolved in a liquid carrier for easy dosing.",
         "thaumatin in solution", "Counted with the wet ingredients at 0.05 to 0.3 percent of the dry mix "
         "(0.5 to 3 ml per kg).", "Use 0.5–3 ml per kg of dry mix", "thaumatin",
         "The powder is stronger per gram; {{ingredient:thaumatin_liquid}} is easier to dose evenly.",
         "The powder is stronger but harder to dose.", "Strength depends on the product's concentration.",
         "Products differ in strength", status="P", liquid=True)
_intense("talin",
         "Talin powder: a sweet-taste enhancer built on thaumatin, on a carrier.",
         "thaumatin-based", "0.05 to 0.3 percent of the dry mix.", "Use 0.05–0.3 % of the dry mix",
         "talin_sweetener",
         "The liquid form doses more evenly into the eggs; {{ingredient:talin}} keeps the mix dry.",
         "The liquid is easier to mix evenly.", "Strength depends on the product.", "Products differ",
         status="P")
_intense("talin_sweetener",
         "Talin sweetener (liquid): a liquid sweetener concentrate built on thaumatin.",
         "thaumatin-based", "Counted with the wet ingredients at 0.1 to 0.5 percent of the dry mix (1 to 5 ml "
         "per kg).", "Use 1–5 ml per kg of dry mix", "talin",
         "The powder keeps the mix dry; {{ingredient:talin_sweetener}} spreads evenly through the eggs.",
         "The powder keeps the mix dry.", "Strength depends on the product.", "Products differ",
         status="P", liquid=True)

add("ethyl_maltol",
    define="Ethyl maltol: a crystalline aroma compound with a strong candy-floss, caramel smell, used as a "
           "sweet flavour enhancer.",
    functions=[
        "Adds and rounds off a sweet, caramel-candy aroma.",
        "Boosts fruit and cream flavours at very low doses.",
    ],
    mechanisms=[
        ("aroma", "FLAVOUR_RELEASE",
         "It is a potent aroma compound that people perceive as sweet; it enhances sweet flavours without "
         "adding sugar."),
    ],
    use="0.02 to 0.2 percent of the dry mix, dissolved in the liquids.",
    dough="No effect on handling.",
    cook="Fairly heat-stable; some aroma is lost with the steam.",
    finished="A sweet, candy-like aroma.",
    compare=[
        ("sucralose_feed_grade",
         "Sucralose adds sweet taste; {{ingredient:ethyl_maltol}} adds sweet smell."),
    ],
    limits=[
        "Overdosing gives a cloying, burnt-sugar note.",
        "Dissolves only moderately in cold water; dissolve it in warm liquid or flavour.",
    ],
    plain={
        "what": "A sweet, candy-floss smelling flavour enhancer.",
        "why": "• Adds a sweet caramel smell\n• Boosts fruit and cream flavours\n"
               "• Use 0.02–0.2 % of the dry mix",
        "dough": "No change to the dough.",
        "cook": "Some smell boils off.",
        "fin": "A sweet, candy-like smell.",
        "watch": "• Too much smells burnt and cloying\n• Dissolve it in warm liquid",
        "cmp": ["Sucralose sweetens the taste; ethyl maltol sweetens the smell."],
    },
    refs=["fenaroli", "reineccius"], flags=["NO_ATTRACTION_RANKING"])

TECHNICAL, PLAIN = book.technical, book.plain
