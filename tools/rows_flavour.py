"""Flavour rows.

Liquid bait flavours are concentrates in a food-grade carrier (mostly
propylene glycol or ethanol); dose 2-6 ml per kg of dry mix.  They carry no
food value: protein, fat and fibre are 0.  Dry flavour powders are sprayed on
a maltodextrin or starch carrier and dosed 5-20 g per kg.  Flavour direction
tags (sweet, fruity, spicy, savoury) feed the recipe character.
"""

R = lambda rid, name, fam, desc, **kw: (rid, name, fam, desc, kw)  # noqa: E731


def F(rid, name, desc, tags, **kw):
    """Liquid flavour row."""
    return R(rid, name, "flavour", desc, addtags=tags, **kw)


ROWS = [
    # ---- fruity
    F("apple_flavour", "Apple Flavour", "Fresh green apple flavour concentrate.", "fruity|sweet"),
    F("banana_flavour", "Banana Flavour", "Ripe banana flavour concentrate; creamy and sweet.", "fruity|sweet"),
    F("blackcurrant_flavour", "Blackcurrant Flavour", "Tart blackcurrant flavour concentrate.", "fruity|sweet"),
    F("blueberry_flavour", "Blueberry Flavour", "Sweet blueberry flavour concentrate.", "fruity|sweet"),
    F("cherry_flavour", "Cherry Flavour", "Sweet cherry flavour concentrate with an almond edge.", "fruity|sweet"),
    F("grape_flavour", "Grape Flavour", "Sweet black grape flavour concentrate.", "fruity|sweet"),
    F("lemon_flavour", "Lemon Flavour", "Sharp lemon flavour concentrate.", "fruity|citrus"),
    F("lime_flavour", "Lime Flavour", "Zesty lime flavour concentrate.", "fruity|citrus"),
    F("mango_flavour", "Mango Flavour", "Tropical mango flavour concentrate.", "fruity|sweet"),
    F("melon_flavour", "Melon Flavour", "Fresh honeydew melon flavour concentrate.", "fruity|sweet"),
    F("orange_flavour", "Orange Flavour", "Sweet orange flavour concentrate.", "fruity|citrus|sweet"),
    F("peach_flavour", "Peach Flavour", "Juicy peach flavour concentrate.", "fruity|sweet"),
    F("pear_flavour", "Pear Flavour", "Pear drop flavour concentrate; sweet and estery.", "fruity|sweet"),
    F("pineapple_flavour", "Pineapple Flavour", "Tangy pineapple flavour concentrate.", "fruity|sweet"),
    F("plum_flavour", "Plum Flavour", "Dark plum flavour concentrate.", "fruity|sweet"),
    F("raspberry_flavour", "Raspberry Flavour", "Sweet raspberry flavour concentrate.", "fruity|sweet"),
    F("strawberry_flavour", "Strawberry Flavour", "Sweet strawberry flavour concentrate; a classic bait flavour.", "fruity|sweet"),
    F("tutti_frutti_flavour", "Tutti Frutti Flavour", "Mixed-fruit flavour concentrate; bright and sweet.", "fruity|sweet"),
    F("watermelon_flavour", "Watermelon Flavour", "Fresh watermelon flavour concentrate.", "fruity|sweet"),
    # ---- sweet, creamy and nutty
    F("almond_flavour", "Almond Flavour", "Marzipan-style almond flavour concentrate.", "sweet|nutty"),
    F("caramel_flavour", "Caramel Flavour", "Rich caramel flavour concentrate.", "sweet|creamy"),
    F("chocolate_flavour", "Chocolate Flavour", "Chocolate flavour concentrate.", "sweet|creamy"),
    F("coconut_flavour", "Coconut Flavour", "Creamy coconut flavour concentrate.", "sweet|creamy"),
    F("condensed_milk_flavour", "Condensed Milk Flavour", "Sweet condensed milk flavour concentrate.", "sweet|creamy"),
    F("cream_flavour", "Cream Flavour", "Fresh dairy cream flavour concentrate; smooth and mildly sweet.", "sweet|creamy"),
    F("custard_flavour", "Custard Flavour", "Vanilla custard flavour concentrate.", "sweet|creamy"),
    F("hazelnut_flavour", "Hazelnut Flavour", "Toasted hazelnut flavour concentrate.", "sweet|nutty"),
    F("hemp_flavour", "Hemp Flavour", "Nutty hemp seed flavour concentrate.", "nutty"),
    F("milk_flavour", "Milk Flavour", "Fresh milk flavour concentrate.", "sweet|creamy"),
    F("peanut_flavour", "Peanut Flavour", "Roasted peanut flavour concentrate.", "nutty|savoury"),
    F("sweet_cream_flavour", "Sweet Cream Flavour", "Extra-sweet cream flavour concentrate.", "sweet|creamy"),
    F("tiger_nut_flavour", "Tiger Nut Flavour", "Sweet tiger nut flavour concentrate.", "sweet|nutty"),
    F("toffee_flavour", "Toffee Flavour", "Buttery toffee flavour concentrate.", "sweet|creamy"),
    F("vanilla_flavour", "Vanilla Flavour", "Vanilla flavour concentrate; sweet and creamy.", "sweet|creamy"),
    F("scopex_flavour", "Scopex Flavour", "Butterscotch-cream bait flavour concentrate; one of the most used carp flavours.",
      "sweet|creamy", aliases=["scopex"]),
    F("scopex_squid_flavour", "Scopex Squid Flavour", "Scopex blended with squid; sweet-savoury concentrate.",
      "sweet|savoury|seafood", aliases=["scopex squid"]),
    # ---- spicy
    F("aniseed_flavour", "Aniseed Flavour", "Aniseed flavour concentrate; strong liquorice note.", "spicy|sweet"),
    F("black_pepper_flavour", "Black Pepper Flavour", "Black pepper flavour concentrate.", "spicy"),
    F("chilli_flavour", "Chilli Flavour", "Hot chilli flavour concentrate.", "spicy"),
    F("garlic_flavour", "Garlic Flavour", "Garlic flavour concentrate.", "spicy|savoury"),
    F("spice_flavour", "Spice Flavour", "Blended warm spice flavour concentrate.", "spicy"),
    # ---- savoury and seafood
    F("crab_flavour", "Crab Flavour", "Crab flavour concentrate.", "savoury|seafood"),
    F("krill_flavour", "Krill Flavour", "Krill flavour concentrate.", "savoury|seafood"),
    F("liver_flavour", "Liver Flavour", "Liver flavour concentrate; meaty and savoury.", "savoury"),
    F("meat_flavour", "Meat Flavour", "Meaty flavour concentrate.", "savoury"),
    F("salmon_flavour", "Salmon Flavour", "Salmon flavour concentrate.", "savoury|seafood"),
    F("shrimp_flavour", "Shrimp Flavour", "Shrimp flavour concentrate.", "savoury|seafood"),
    F("squid_flavour", "Squid Flavour", "Squid flavour concentrate; sweet-savoury.", "savoury|seafood"),
    F("tuna_flavour", "Tuna Flavour", "Tuna flavour concentrate.", "savoury|seafood"),
    F("yeast_extract_flavour", "Yeast Extract Flavour", "Yeast extract flavour concentrate; deep savoury note.",
      "savoury", aliases=["marmite flavour"]),
    # ---- dry flavour powders
    R("cream_flavours", "Cream Flavours (Powder Blend)", "flavour_powder",
      "Powdered cream flavour blend on a starch carrier.",
      addtags="sweet|creamy|powder", aliases=["cream flavour powder"]),
    R("scopex_powder", "Scopex Powder", "flavour_powder",
      "Powdered Scopex butterscotch-cream flavour.",
      addtags="sweet|creamy|powder", aliases=["scopex flavour powder"]),
    R("vanilla_powder", "Vanilla Powder", "flavour_powder",
      "Powdered vanilla flavour (vanillin on a carrier).",
      addtags="sweet|creamy|powder", aliases=["vanillin powder"]),
]
