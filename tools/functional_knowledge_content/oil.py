"""Functional knowledge: oils (marine, plant and insect)."""

from functional_knowledge_content.book import Book

book = Book()
add = book.add

_COAT = ("coating", "LIPID_COATING",
         "Oil coats the powder particles and competes with water for their surfaces, so the dough takes up less "
         "liquid, feels softer and smoother, and the set bait is a little less firm.")
_RELEASE_MARINE = ("oil_release", "FLAVOUR_RELEASE",
                   "Marine oils are rich in long-chain omega-3 fatty acids that stay liquid in cold water; they "
                   "leak from the bait as droplets and a fine slick that carry the oil's fishy aroma.")
_OXIDATION = ("oxidation", "LIPID_OXIDATION",
              "The many double bonds of omega-3 fatty acids react readily with oxygen, so the oil turns rancid with "
              "air, light and warmth; antioxidants slow but do not stop this.")


def _marine(rid, define, what, character, other, cmp_tech, cmp_plain, extra_limit, extra_watch, status="C"):
    add(rid,
        define=define,
        functions=[f"Adds {character} and energy as pure fat.", "Carries oil-soluble flavours and leaks as a "
                   "fine slick."],
        mechanisms=[_COAT, _RELEASE_MARINE, _OXIDATION],
        use="5 to 50 ml per kg of dry mix (0.5 to 5 percent), whisked into the eggs; use less in cold water, "
            "when fish feed less and a fat-rich bait leaks more slowly.",
        dough="The dough becomes softer and smoother and needs a little less liquid; too much makes it greasy "
              "and hard to roll.",
        cook="The oil stays in the bait; a little rises to the surface of the boiling water.",
        finished="Baits leak oil and fishy aroma; they are slightly softer and lighter than without it.",
        compare=[(other, cmp_tech)],
        limits=["Oxidises: keep it sealed, cool and dark, and use it within its date.",
                "Counted as 100 percent fat; high doses slow the breakdown and leakage of the bait.",
                extra_limit],
        plain={"what": what,
               "why": f"• Adds {character}\n• Carries oily flavours\n• Use 5–50 ml per kg of dry mix",
               "dough": "Makes the dough softer and smoother. Too much makes it greasy.",
               "cook": "Stays in the bait; a little floats off.",
               "fin": "Baits leak oil and a fishy smell.",
               "watch": f"• Keep it sealed, cool and dark\n• Use less in cold water\n• {extra_watch}",
               "cmp": [cmp_plain]},
        refs=["bailey", "frankel", "nrc_fish"], status=status)


_marine("fish_oil", "Fish oil: refined oil of anchovy and sardine, rich in the omega-3 fatty acids EPA and DHA.",
        "Refined oil from small fish such as anchovy and sardine.", "a general fishy aroma", "salmon_oil",
        "Salmon oil is sweeter-smelling; {{ingredient:fish_oil}} is the general, economical marine oil.",
        "Salmon oil smells sweeter.", "Refining removes part of the smell.", "Refined: milder smell")
_marine("cod_liver_oil", "Cod liver oil: oil from cod livers, rich in vitamins A and D and with a strong "
        "marine note.", "Oil from cod livers.", "a strong marine aroma and vitamins A and D", "refined_cod_oil",
        "Refined cod oil is deodorised and milder; {{ingredient:cod_liver_oil}} keeps the strong smell.",
        "Refined cod oil smells milder.", "Rich in vitamins A and D: keep to normal doses.",
        "Strong vitamins: stay within the dose")
_marine("refined_cod_oil", "Refined cod oil: deodorised cod liver oil with a milder smell than the crude oil.",
        "Cleaned-up cod liver oil.", "a mild marine aroma", "cod_liver_oil",
        "Crude cod liver oil smells much stronger; {{ingredient:refined_cod_oil}} is milder.",
        "Crude cod liver oil is stronger.", "Deodorising removes much of the smell.", "Milder smell")
_marine("salmon_oil", "Salmon oil: oil pressed from salmon; a sweet, rich fishy aroma.", "Oil from salmon.",
        "a sweet, rich fishy aroma", "fish_oil",
        "General fish oil is sharper; {{ingredient:salmon_oil}} is sweeter and rounder.",
        "Fish oil is sharper.", "Farmed and wild sources differ in smell.", "Sources differ")
_marine("scottish_salmon_oil", "Scottish salmon oil: oil from Scottish farmed salmon; a fresh, clean salmon "
        "aroma.", "Oil from Scottish salmon.", "a fresh, clean salmon aroma", "salmon_oil",
        "The same kind of oil; {{ingredient:scottish_salmon_oil}} names a premium source with a cleaner smell.",
        "Plain salmon oil is the same kind.", "A premium source: the price is higher.", "Costs more")
_marine("anchovy_oil", "Anchovy oil: crude anchovy oil; pungent and rich in omega-3.", "Crude oil from anchovies.",
        "a pungent fishy aroma", "fish_oil",
        "Refined fish oil is milder; crude {{ingredient:anchovy_oil}} is more pungent.", "Fish oil is milder.",
        "Crude oil goes off faster.", "Crude: goes off faster")
_marine("sardine_oil", "Sardine oil: oil from sardines with a strong, pungent marine aroma.",
        "Oil from sardines.", "a strong, pungent marine aroma", "herring_oil",
        "Herring oil is milder; {{ingredient:sardine_oil}} is stronger.", "Herring oil is milder.",
        "A very strong smell.", "Very strong smell")
_marine("herring_oil", "Herring oil: oil from herring; a rich marine aroma with moderate omega-3.",
        "Oil from herring.", "a rich marine aroma", "sardine_oil",
        "Sardine oil is stronger and richer in omega-3; {{ingredient:herring_oil}} is milder.",
        "Sardine oil is stronger.", "Moderate omega-3 for a fish oil.", "Milder than sardine")
_marine("halibut_oil", "Halibut oil: halibut liver oil, very rich in vitamins A and D.", "Oil from halibut livers.",
        "a marine aroma and vitamins A and D", "cod_liver_oil",
        "Cod liver oil is the commoner liver oil; {{ingredient:halibut_oil}} is even richer in vitamins.",
        "Cod liver oil is milder in vitamins.", "Very high in vitamins A and D: do not overdose.",
        "Very strong vitamins: stay within the dose")
_marine("marine_blend_oil", "Marine blend oil: a blend of fish and krill oils for an all-round marine profile.",
        "A blend of fish and krill oils.", "an all-round marine aroma", "fish_oil",
        "Fish oil is one source; {{ingredient:marine_blend_oil}} adds krill.", "Fish oil is a single source.",
        "The blend ratio depends on the product.", "Blends differ", status="P")
_marine("shellfish_oil_blend", "Shellfish oil blend: fish oil blended with crustacean and mussel extract "
        "aromas.", "Fish oil with shellfish aromas.", "a shellfish aroma", "krill_oil",
        "Krill oil is a single crustacean oil; {{ingredient:shellfish_oil_blend}} is fish oil with added "
        "shellfish notes.", "Krill oil is a single crustacean oil.", "The blend depends on the product.",
        "Blends differ", status="P")
_marine("krill_oil", "Krill oil: oil extracted from Antarctic krill; omega-3 bound to phospholipids, coloured red "
        "by astaxanthin.", "Oil from Antarctic krill.", "a crustacean aroma and red colour", "fish_oil",
        "Fish oil carries its omega-3 as triglycerides; {{ingredient:krill_oil}} as phospholipids, which "
        "disperse more easily in water, plus astaxanthin.", "Fish oil is cheaper; krill oil spreads more "
        "easily in water.", "Expensive for a bait oil.", "Costs a lot")
_marine("refined_krill_oil", "Refined krill oil: refined krill oil with a milder smell and deep red colour.",
        "Cleaned-up krill oil.", "a mild crustacean aroma and red colour", "krill_oil",
        "Crude krill oil smells stronger; {{ingredient:refined_krill_oil}} is milder.",
        "Crude krill oil is stronger.", "Refining removes part of the smell.", "Milder smell")
_marine("squid_oil", "Squid oil: oil from squid liver; a sweet-savoury marine aroma.", "Oil from squid liver.",
        "a sweet-savoury marine aroma", "krill_oil",
        "Krill oil is crustacean; {{ingredient:squid_oil}} is sweeter and squid-like.", "Krill oil is different.",
        "A strong smell.", "Strong smell")


def _plant(rid, define, what, character, release, other, cmp_tech, cmp_plain, limits, watch, use_note,
           refs=("bailey", "frankel")):
    add(rid,
        define=define,
        functions=[f"Adds {character} and energy as pure fat.", "Carries oil-soluble flavours."],
        mechanisms=[_COAT, ("oil_release", "FLAVOUR_RELEASE", release)],
        use=("5 to 50 ml per kg of dry mix (0.5 to 5 percent), whisked into the eggs. " + use_note).strip(),
        dough="The dough becomes softer and smoother and needs a little less liquid; too much makes it greasy.",
        cook="The oil stays in the bait; a little rises to the surface of the boiling water.",
        finished="Slightly softer baits that leak a light oil slick.",
        compare=[(other, cmp_tech)],
        limits=list(limits) + ["Counted as 100 percent fat; high doses slow the breakdown of the bait."],
        plain={"what": what,
               "why": f"• Adds {character}\n• Carries oily flavours\n• Use 5–50 ml per kg of dry mix",
               "dough": "Makes the dough softer and smoother. Too much makes it greasy.",
               "cook": "Stays in the bait; a little floats off.",
               "fin": "Slightly softer baits with a light oil leakage.",
               "watch": "• " + "\n• ".join(watch),
               "cmp": [cmp_plain]},
        refs=list(refs))


_plant("sunflower_oil", "Sunflower oil: refined sunflower oil, a neutral carrier fat rich in linoleic acid.",
       "Ordinary refined sunflower oil.", "a neutral fat", "It carries added flavours without a strong taste "
       "of its own and stays liquid in cold water.", "olive_oil",
       "Olive oil is fruitier; {{ingredient:sunflower_oil}} is neutral.", "Olive oil tastes fruitier.",
       ["Neutral: it adds no attraction of its own."], ["No taste of its own", "Use less in winter"],
       "Use more in summer and less in winter.")
_plant("olive_oil", "Olive oil: a fruity carrier fat, mainly oleic acid.", "Olive oil.", "a fruity note",
       "Mostly monounsaturated, it resists rancidity better than seed oils and stays liquid in cool water.",
       "sunflower_oil", "Sunflower oil is neutral; {{ingredient:olive_oil}} has a fruity note and keeps "
                        "better.", "Sunflower oil is neutral.",
       ["Clouds and thickens near freezing."], ["Thickens in very cold water", "Little attraction of its own"],
       "")
_plant("hemp_oil", "Hemp oil: cold-pressed hemp seed oil; green, nutty and rich in omega-3 (alpha-linolenic "
       "acid).", "Cold-pressed hemp seed oil.", "a green, nutty note",
       "Its polyunsaturated fats stay liquid in cold water and carry its nutty aroma out of the bait.",
       "hemp_flavour", "Hemp flavour gives a stronger smell without fat; {{ingredient:hemp_oil}} adds real "
                       "oil.", "Hemp flavour smells stronger but adds no fat.",
       ["Oxidises quickly: keep it sealed and cool."], ["Goes rancid fast: keep it cool", "Use less in winter"],
       "", refs=("bailey", "frankel"))
_plant("coconut_oil", "Coconut oil: a sweet-smelling fat rich in lauric acid that sets solid below about 24 "
       "degrees Celsius.", "Coconut fat, solid when cool.", "a sweet coconut note",
       "Its saturated fats melt in warm water but set solid in cold water, locking the oil in the bait.",
       "sunflower_oil", "Sunflower oil stays liquid in cold water; {{ingredient:coconut_oil}} sets and leaks "
                        "only when warm.", "Sunflower oil stays liquid when cold.",
       ["Sets solid in cold water: summer use only.", "Melt it before mixing or it forms lumps."],
       ["Solid below about 24 °C: summer only", "Melt it before mixing"],
       "Melt it first; summer use only.")
_plant("insect_oil", "Insect oil: oil pressed from black soldier fly larvae; a lauric-acid rich animal fat that "
       "is firm when cold.", "Oil from black soldier fly larvae.", "an earthy insect note",
       "Rich in lauric acid, it is firm in cold water and releases only when warm.", "coconut_oil",
       "Both are lauric-rich and firm when cold; {{ingredient:insect_oil}} brings an insect note instead of "
       "coconut.", "Coconut oil is similar but smells of coconut.",
       ["Firm in cold water: warm water only."], ["Firm when cold: warm water only", "Melt it before mixing"],
       "Warm it first; warm water only.", refs=("insects_feed", "bailey"))

TECHNICAL, PLAIN = book.technical, book.plain
