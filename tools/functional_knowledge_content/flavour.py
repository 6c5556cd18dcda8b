"""Functional knowledge: flavour concentrates and flavour powders."""

from functional_knowledge_content.book import Book

book = Book()
add = book.add

# Aroma chemistry of each flavour family: what carries the note and how it behaves in a boil.
_FAMILY = {
    "fruity": ("Fruit notes are built mainly on esters, aldehydes and lactones; they are among the most "
               "volatile aroma compounds, so they spread quickly and are partly lost with the steam.",
               "a bright, fast-fading fruit smell"),
    "citrus": ("Citrus notes come mostly from terpenes such as limonene and citral, which are volatile and "
               "oil-loving and oxidise over time.",
               "a sharp, fresh citrus smell"),
    "creamy": ("Sweet and creamy notes rest on vanillin, lactones, diacetyl and caramel compounds, which are less "
               "volatile than fruit esters and hold up better in the boil.",
               "a rounded, lasting sweet smell"),
    "nutty": ("Nut and roast notes come largely from pyrazines and related compounds formed by roasting; they "
              "are fairly heat-stable.",
              "a warm, lasting nutty smell"),
    "savoury": ("Savoury and seafood notes combine sulphur compounds, pyrazines and amine-like notes; several "
                "are very potent at low concentrations.",
                "a meaty or marine smell"),
    "spicy": ("Spice notes come from essential-oil compounds such as anethole, eugenol and capsaicinoid or "
              "piperine-type extracts, which are oil-soluble and persistent.",
              "a warm, persistent spice note"),
}


def _flavour(rid, define, what, family, use_note, other, cmp_tech, cmp_plain, watch, powder=False,
             status="P"):
    chemistry, character = _FAMILY[family]
    if powder:
        use = ("0.5 to 2 percent of the dry mix, mixed with the powders; the aroma is carried on a maltodextrin "
               "carrier. " + use_note).strip()
        dough = "Mixes into the powders and dissolves as the liquid is added; no effect on binding."
        dough_plain = "Mix it with the powders; no change to the dough."
        dose_plain = "Use 0.5–2 % of the dry mix"
        carrier = ("The carrier dissolves in the dough's liquid and releases the aroma, which then leaks with the "
                   "soluble fraction.")
    else:
        use = ("2 to 6 ml per kg of dry mix (0.2 to 0.6 percent), stirred into the eggs before the powders. "
               + use_note).strip()
        dough = "Mixes into the eggs; no effect on binding at these doses."
        dough_plain = "Stir it into the eggs; no change to the dough."
        dose_plain = "Use 2–6 ml per kg of dry mix"
        carrier = ("The aroma sits in a carrier, usually propylene glycol or ethanol, that mixes with the eggs and "
                   "leaks out of the bait with the soluble fraction.")
    add(rid,
        define=define,
        functions=[f"Gives the bait {character}.", "Labels a bait so fish can learn to recognise it."],
        mechanisms=[("carrier", "FLAVOUR_RELEASE", carrier), ("aroma", "AROMA_CHEMISTRY", chemistry)],
        use=use,
        dough=dough,
        cook="Part of the most volatile aroma leaves with the steam; a short boil keeps more of it.",
        finished="The flavour leaks steadily for the first days and fades as the bait ages.",
        compare=[(other, cmp_tech)],
        limits=["Strength and make-up differ between makers; start low and follow the label.",
                "Overdosing gives a harsh, chemical smell that can put fish off.",
                "A flavour adds smell and taste only: no food value."],
        plain={"what": what if powder else what.rstrip(".") + ", as a liquid concentrate.",
               "why": f"• Gives the bait {character}\n• Fish can learn to recognise it\n• {dose_plain}",
               "dough": dough_plain,
               "cook": "Some smell boils off; a short boil keeps more.",
               "fin": "Smells strongest in the first days, then fades.",
               "watch": f"• Makers differ: start low\n• Too much smells harsh\n• {watch}",
               "cmp": [cmp_plain]},
        refs=["reineccius", "fenaroli"], status=status, confidence=("High", "Medium"),
        flags=["NO_ATTRACTION_RANKING"])


# ---- fruit

_flavour("strawberry_flavour", "Strawberry flavour: a sweet strawberry flavour concentrate, one of the classic "
         "bait flavours.", "A sweet strawberry flavour.", "fruity",
         "Pairs well with cream, a sweetener and a little {{ingredient:citric_acid}}.",
         "raspberry_flavour", "Raspberry is tarter and more perfumed; {{ingredient:strawberry_flavour}} is "
         "sweeter and jammier.", "Raspberry is tarter.", "Fruit notes fade fastest")
_flavour("raspberry_flavour", "Raspberry flavour: a sweet raspberry flavour concentrate.",
         "A sweet raspberry flavour.", "fruity", "Works with cream and sweet bases.",
         "strawberry_flavour", "Strawberry is jammier; {{ingredient:raspberry_flavour}} is tarter and more "
         "perfumed.", "Strawberry is jammier.", "Fruit notes fade fastest")
_flavour("blackcurrant_flavour", "Blackcurrant flavour: a tart blackcurrant flavour concentrate.",
         "A tart blackcurrant flavour.", "fruity", "Suits dark, sweet baits and sharp fruit mixes.",
         "blueberry_flavour", "Blueberry is softer and sweeter; {{ingredient:blackcurrant_flavour}} is tart and "
         "deep.", "Blueberry is softer and sweeter.", "Fruit notes fade fastest")
_flavour("blueberry_flavour", "Blueberry flavour: a sweet blueberry flavour concentrate.",
         "A sweet blueberry flavour.", "fruity", "Suits sweet and creamy bases.",
         "blackcurrant_flavour", "Blackcurrant is tarter; {{ingredient:blueberry_flavour}} is softer and "
         "sweeter.", "Blackcurrant is tarter.", "Fruit notes fade fastest")
_flavour("cherry_flavour", "Cherry flavour: a sweet cherry flavour concentrate with an almond edge.",
         "A sweet cherry flavour with a hint of almond.", "fruity", "Pairs with almond and cream flavours.",
         "almond_flavour", "Almond flavour is the marzipan note alone; {{ingredient:cherry_flavour}} adds the "
         "fruit.", "Almond is the marzipan note alone.", "Fruit notes fade fastest")
_flavour("plum_flavour", "Plum flavour: a dark plum flavour concentrate.", "A dark plum flavour.", "fruity",
         "Suits dark, sweet baits.", "grape_flavour", "Grape is brighter and sweeter; {{ingredient:plum_flavour}} "
         "is darker and rounder.", "Grape is brighter.", "Fruit notes fade fastest")
_flavour("grape_flavour", "Grape flavour: a sweet black grape flavour concentrate.", "A sweet grape flavour.",
         "fruity", "Suits sweet baits.", "plum_flavour", "Plum is darker; {{ingredient:grape_flavour}} is "
         "brighter and sweeter.", "Plum is darker.", "Fruit notes fade fastest")
_flavour("apple_flavour", "Apple flavour: a fresh green apple flavour concentrate.", "A fresh green apple "
         "flavour.", "fruity", "Light and fresh; suits summer baits.", "pear_flavour",
         "Pear drop is sweeter and more estery; {{ingredient:apple_flavour}} is fresher and greener.",
         "Pear is sweeter.", "Fruit notes fade fastest")
_flavour("pear_flavour", "Pear flavour: a pear-drop flavour concentrate; sweet and estery.",
         "A sweet pear-drop flavour.", "fruity", "A strong, estery note; dose carefully.", "apple_flavour",
         "Apple is greener; {{ingredient:pear_flavour}} is sweeter with a solvent-like pear-drop edge.",
         "Apple is fresher.", "Strong estery smell if overdosed")
_flavour("peach_flavour", "Peach flavour: a juicy peach flavour concentrate.", "A juicy peach flavour.",
         "fruity", "Pairs with cream flavours.", "mango_flavour", "Mango is more tropical; "
         "{{ingredient:peach_flavour}} is softer and creamier.", "Mango is more tropical.",
         "Fruit notes fade fastest")
_flavour("mango_flavour", "Mango flavour: a tropical mango flavour concentrate.", "A tropical mango flavour.",
         "fruity", "Pairs with pineapple and cream.", "pineapple_flavour", "Pineapple is tangier; "
         "{{ingredient:mango_flavour}} is rounder and sweeter.", "Pineapple is tangier.", "Fruit notes fade fastest")
_flavour("pineapple_flavour", "Pineapple flavour: a tangy pineapple flavour concentrate.",
         "A tangy pineapple flavour.", "fruity", "A classic with a little {{ingredient:citric_acid}} and a "
         "sweetener.", "mango_flavour", "Mango is rounder; {{ingredient:pineapple_flavour}} is tangier.",
         "Mango is rounder.", "Fruit notes fade fastest")
_flavour("banana_flavour", "Banana flavour: a ripe banana flavour concentrate; creamy and sweet.",
         "A ripe banana flavour.", "fruity", "Pairs with cream and toffee.", "tutti_frutti_flavour",
         "Tutti frutti is a mixed-fruit note; {{ingredient:banana_flavour}} is a single, creamy one.",
         "Tutti frutti is a mix of fruits.", "Fruit notes fade fastest")
_flavour("melon_flavour", "Melon flavour: a fresh honeydew melon flavour concentrate.", "A fresh melon flavour.",
         "fruity", "Light and fresh.", "watermelon_flavour", "Watermelon is greener and more watery; "
         "{{ingredient:melon_flavour}} is sweeter.", "Watermelon is fresher.", "Fruit notes fade fastest")
_flavour("watermelon_flavour", "Watermelon flavour: a fresh watermelon flavour concentrate.",
         "A fresh watermelon flavour.", "fruity", "Light and fresh; suits summer baits.", "melon_flavour",
         "Melon is sweeter; {{ingredient:watermelon_flavour}} is greener.", "Melon is sweeter.",
         "Fruit notes fade fastest")
_flavour("tutti_frutti_flavour", "Tutti frutti flavour: a bright, sweet mixed-fruit flavour concentrate.",
         "A sweet mixed-fruit flavour.", "fruity", "A classic all-round fruit note.", "strawberry_flavour",
         "Strawberry is one fruit; {{ingredient:tutti_frutti_flavour}} blends several.",
         "Strawberry is a single fruit.", "Fruit notes fade fastest")
_flavour("orange_flavour", "Orange flavour: a sweet orange flavour concentrate.", "A sweet orange flavour.",
         "citrus", "Pairs with cream and a sweetener.", "lemon_flavour",
         "Lemon is sharper; {{ingredient:orange_flavour}} is sweeter.", "Lemon is sharper.",
         "Citrus oils go stale once opened")
_flavour("lemon_flavour", "Lemon flavour: a sharp lemon flavour concentrate.", "A sharp lemon flavour.",
         "citrus", "Sharpened further by {{ingredient:citric_acid}}.", "lime_flavour",
         "Lime is zestier and greener; {{ingredient:lemon_flavour}} is sharper.", "Lime is zestier.",
         "Citrus oils go stale once opened")
_flavour("lime_flavour", "Lime flavour: a zesty lime flavour concentrate.", "A zesty lime flavour.", "citrus",
         "Fresh and sharp.", "lemon_flavour", "Lemon is sharper; {{ingredient:lime_flavour}} is greener.",
         "Lemon is sharper.", "Citrus oils go stale once opened")

# ---- sweet and creamy

_flavour("vanilla_flavour", "Vanilla flavour: a sweet, creamy vanilla flavour concentrate.",
         "A sweet vanilla flavour.", "creamy", "Rounds off fruit and cream flavours.", "vanilla_powder",
         "Vanilla powder is dry and doses into the mix; {{ingredient:vanilla_flavour}} is liquid.",
         "The powder goes into the dry mix.", "Cheap vanillin tastes harsh if overdosed")
_flavour("vanilla_powder", "Vanilla powder: powdered vanilla flavour, vanillin on a carrier.",
         "Vanilla flavour as a powder.", "creamy", "", "vanilla_flavour",
         "The liquid concentrate mixes into the eggs; {{ingredient:vanilla_powder}} keeps the liquid unchanged.",
         "The liquid goes into the eggs.", "Harsh if overdosed", powder=True)
_flavour("cream_flavour", "Cream flavour: a sweet cream flavour concentrate with a smooth dairy note.",
         "A sweet cream flavour.", "creamy", "Pairs with almost any fruit.", "sweet_cream_flavour",
         "Sweet cream is sweeter; {{ingredient:cream_flavour}} is smoother.", "Sweet cream is sweeter.",
         "Can taste cloying if overdosed")
_flavour("sweet_cream_flavour", "Sweet cream flavour: an extra-sweet cream flavour concentrate.",
         "An extra-sweet cream flavour.", "creamy", "A sweeter take on cream.", "cream_flavour",
         "Cream flavour is smoother and less sweet.", "Cream flavour is less sweet.",
         "Can taste cloying if overdosed")
_flavour("cream_flavours", "Cream flavours (powder blend): powdered cream flavour blend on a maltodextrin "
         "carrier.", "Cream flavour as a powder.", "creamy", "", "cream_flavour",
         "The liquid concentrate goes into the eggs; {{ingredient:cream_flavours}} go into the dry mix.",
         "The liquid goes into the eggs.", "Can taste cloying", powder=True)
_flavour("condensed_milk_flavour", "Condensed milk flavour: a sweet condensed milk flavour concentrate.",
         "A sweet condensed-milk flavour.", "creamy", "Suits milk-protein bases.", "condensed_milk",
         "Real condensed milk brings sugar and milk solids; {{ingredient:condensed_milk_flavour}} only the "
         "smell.", "Real condensed milk is food; this is only flavour.", "Can taste cloying")
_flavour("milk_flavour", "Milk flavour: a fresh milk flavour concentrate.", "A fresh milk flavour.", "creamy",
         "Suits milk-protein bases.", "cream_flavour", "Cream flavour is richer; {{ingredient:milk_flavour}} is "
         "lighter.", "Cream is richer.", "Light note: easily masked")
_flavour("custard_flavour", "Custard flavour: a vanilla custard flavour concentrate.",
         "A vanilla custard flavour.", "creamy", "Suits egg- and milk-rich bases.", "vanilla_flavour",
         "Vanilla is one note; {{ingredient:custard_flavour}} adds an eggy, creamy body.",
         "Vanilla is simpler.", "Can taste cloying")
_flavour("caramel_flavour", "Caramel flavour: a rich caramel flavour concentrate.", "A rich caramel flavour.",
         "creamy", "Pairs with cream and nut flavours.", "toffee_flavour",
         "Toffee is more buttery; {{ingredient:caramel_flavour}} is more burnt-sugar.", "Toffee is more buttery.",
         "Can taste burnt if overdosed")
_flavour("toffee_flavour", "Toffee flavour: a buttery toffee flavour concentrate.", "A buttery toffee flavour.",
         "creamy", "Pairs with cream and nut flavours.", "caramel_flavour",
         "Caramel is more burnt-sugar; {{ingredient:toffee_flavour}} is more buttery.", "Caramel is darker.",
         "Can taste cloying")
_flavour("chocolate_flavour", "Chocolate flavour: a chocolate flavour concentrate.", "A chocolate flavour.",
         "creamy", "Pairs with nut and cream flavours.", "caramel_flavour",
         "Caramel is sweeter; {{ingredient:chocolate_flavour}} is deeper and slightly bitter.",
         "Caramel is sweeter.", "Can taste bitter if overdosed")
_flavour("coconut_flavour", "Coconut flavour: a creamy coconut flavour concentrate.", "A creamy coconut flavour.",
         "creamy", "Pairs with pineapple and cream.", "coconut_oil",
         "Coconut oil adds fat and a mild coconut note; {{ingredient:coconut_flavour}} a strong smell without "
         "fat.", "Coconut oil adds fat; this adds only smell.", "Can taste cloying")
_flavour("scopex_flavour", "Scopex flavour: a butterscotch-cream bait flavour concentrate, one of the most used "
         "carp flavours.", "A butterscotch-cream bait flavour.", "creamy", "A classic with cream and a "
         "sweetener.", "scopex_powder", "Scopex powder goes into the dry mix; {{ingredient:scopex_flavour}} into "
         "the eggs.", "The powder goes into the dry mix.", "Recipes differ between makers")
_flavour("scopex_powder", "Scopex powder: powdered Scopex butterscotch-cream flavour on a carrier.",
         "Scopex flavour as a powder.", "creamy", "", "scopex_flavour",
         "The liquid goes into the eggs; {{ingredient:scopex_powder}} into the dry mix.",
         "The liquid goes into the eggs.", "Recipes differ between makers", powder=True)
_flavour("scopex_squid_flavour", "Scopex squid flavour: Scopex blended with squid; a sweet-savoury concentrate.",
         "Scopex mixed with squid.", "creamy", "Suits fishmeal and milk-protein bases alike.", "scopex_flavour",
         "Scopex alone is purely sweet-creamy; {{ingredient:scopex_squid_flavour}} adds a savoury squid note.",
         "Plain Scopex is only sweet.", "Recipes differ between makers")

# ---- nut

_flavour("almond_flavour", "Almond flavour: a marzipan-style almond flavour concentrate.",
         "A marzipan almond flavour.", "nutty", "Pairs with cherry and cream.", "hazelnut_flavour",
         "Hazelnut is toasted; {{ingredient:almond_flavour}} is sweet marzipan (benzaldehyde).",
         "Hazelnut is toasted.", "Marzipan note is strong")
_flavour("hazelnut_flavour", "Hazelnut flavour: a toasted hazelnut flavour concentrate.",
         "A toasted hazelnut flavour.", "nutty", "Pairs with chocolate and cream.", "peanut_flavour",
         "Peanut is more roasted and savoury; {{ingredient:hazelnut_flavour}} is sweeter.",
         "Peanut is more savoury.", "Can taste burnt if overdosed")
_flavour("peanut_flavour", "Peanut flavour: a roasted peanut flavour concentrate.", "A roasted peanut flavour.",
         "nutty", "Suits nut and seed bases.", "peanut_flour",
         "Peanut flour brings real nut protein and fat; {{ingredient:peanut_flavour}} only the smell.",
         "Peanut flour is food; this is only flavour.", "Can taste burnt")
_flavour("tiger_nut_flavour", "Tiger nut flavour: a sweet tiger nut flavour concentrate.",
         "A sweet tiger nut flavour.", "nutty", "Suits particle and nut baits.", "tiger_nut_meal",
         "Tiger nut meal brings real sugars and fibre; {{ingredient:tiger_nut_flavour}} only the smell.",
         "Tiger nut meal is food; this is only flavour.", "Sweet and strong")
_flavour("hemp_flavour", "Hemp flavour: a nutty hemp seed flavour concentrate.", "A nutty hemp seed flavour.",
         "nutty", "Suits seed-based baits.", "hemp_oil",
         "Hemp oil adds fat and a milder note; {{ingredient:hemp_flavour}} a stronger smell without fat.",
         "Hemp oil adds fat.", "Grassy if overdosed")

# ---- savoury and seafood

_flavour("krill_flavour", "Krill flavour: a krill flavour concentrate.", "A krill flavour.", "savoury",
         "Suits fishmeal and krill bases.", "krill_meal",
         "Krill meal brings real protein and attractors; {{ingredient:krill_flavour}} only the smell.",
         "Krill meal is food; this is only flavour.", "Strong marine smell")
_flavour("squid_flavour", "Squid flavour: a sweet-savoury squid flavour concentrate.",
         "A sweet-savoury squid flavour.", "savoury", "Suits fishmeal bases.", "squid_stim",
         "Squid stim is a powder taste stimulant; {{ingredient:squid_flavour}} gives the smell.",
         "Squid stim works on taste; this on smell.", "Strong marine smell")
_flavour("shrimp_flavour", "Shrimp flavour: a shrimp flavour concentrate.", "A shrimp flavour.", "savoury",
         "Suits fishmeal and shellfish bases.", "crab_flavour",
         "Crab is sweeter; {{ingredient:shrimp_flavour}} is more briny.", "Crab is sweeter.",
         "Strong marine smell")
_flavour("crab_flavour", "Crab flavour: a crab flavour concentrate.", "A crab flavour.", "savoury",
         "Suits shellfish bases.", "shrimp_flavour", "Shrimp is more briny; {{ingredient:crab_flavour}} "
         "sweeter.", "Shrimp is more briny.", "Strong marine smell")
_flavour("tuna_flavour", "Tuna flavour: a tuna flavour concentrate.", "A tuna flavour.", "savoury",
         "Suits fishmeal bases.", "salmon_flavour", "Salmon is richer and oilier; {{ingredient:tuna_flavour}} "
         "is meatier.", "Salmon is oilier.", "Strong fishy smell")
_flavour("salmon_flavour", "Salmon flavour: a salmon flavour concentrate.", "A salmon flavour.", "savoury",
         "Pairs with {{ingredient:salmon_oil}}.", "salmon_oil",
         "Salmon oil adds fat and a real oily note; {{ingredient:salmon_flavour}} a stronger smell without "
         "fat.", "Salmon oil adds fat.", "Strong fishy smell")
_flavour("liver_flavour", "Liver flavour: a meaty, savoury liver flavour concentrate.", "A meaty liver flavour.",
         "savoury", "Pairs with {{ingredient:liver_powder}}.", "liver_powder",
         "Liver powder brings real protein and attractors; {{ingredient:liver_flavour}} only the smell.",
         "Liver powder is food; this is only flavour.", "Strong meaty smell")
_flavour("meat_flavour", "Meat flavour: a meaty flavour concentrate.", "A meaty flavour.", "savoury",
         "Suits meat and yeast bases.", "liver_flavour", "Liver is richer and bloodier; "
         "{{ingredient:meat_flavour}} is a general meaty note.", "Liver is richer.", "Strong meaty smell")
_flavour("yeast_extract_flavour", "Yeast extract flavour: a yeast extract flavour concentrate with a deep "
         "savoury note.", "A savoury yeast flavour.", "savoury", "Suits savoury and fishmeal bases.",
         "yeast_extract_powder", "Yeast extract powder brings real soluble peptides and nucleotides; "
         "{{ingredient:yeast_extract_flavour}} only the smell.", "The powder is food; this is only flavour.",
         "Strong savoury smell")
_flavour("garlic_flavour", "Garlic flavour: a garlic flavour concentrate.", "A garlic flavour.", "savoury",
         "A strong note for winter and river baits.", "garlic_powder",
         "Garlic powder is the real spice with body; {{ingredient:garlic_flavour}} is a stronger, cleaner "
         "smell.", "Garlic powder is the real spice.", "The smell lingers")

# ---- spice

_flavour("aniseed_flavour", "Aniseed flavour: an aniseed flavour concentrate with a strong liquorice note.",
         "A liquorice-like aniseed flavour.", "spicy", "A classic in sweet and spicy baits.",
         "star_anise_powder", "Star anise powder is the whole spice; {{ingredient:aniseed_flavour}} is a "
         "concentrated liquid.", "Star anise is the whole spice.", "Very strong: use little")
_flavour("black_pepper_flavour", "Black pepper flavour: a black pepper flavour concentrate.",
         "A black pepper flavour.", "spicy", "Pairs with spice and birdfood bases.", "black_pepper_oleoresin",
         "The oleoresin brings real pepper heat; {{ingredient:black_pepper_flavour}} mostly the aroma.",
         "The oleoresin is hotter.", "Spicy notes are persistent")
_flavour("chilli_flavour", "Chilli flavour: a hot chilli flavour concentrate.", "A hot chilli flavour.",
         "spicy", "Pairs with spice and birdfood bases.", "capsicum_oleoresin",
         "Capsicum oleoresin is hotter and redder; {{ingredient:chilli_flavour}} is the flavour version.",
         "The oleoresin is hotter.", "Spicy notes are persistent")
_flavour("spice_flavour", "Spice flavour: a blended warm spice flavour concentrate.", "A warm spice flavour.",
         "spicy", "Pairs with red birdfood bases.", "haiths_gtp_spice",
         "A ground spice blend adds body and colour; {{ingredient:spice_flavour}} only the aroma.",
         "Ground spice adds body and colour.", "Spicy notes are persistent")

TECHNICAL, PLAIN = book.technical, book.plain
