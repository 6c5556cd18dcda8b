"""Functional knowledge: marine meals (fish meals, krill, crustacean, mollusc and cephalopod meals).

Members of one family share how they work in a bait; what sets each apart (species, oil,
drying, shell) is written per ingredient, and the figures come from the catalog.
"""

from functional_knowledge_content.compact_record import adder, facts

TECHNICAL = {}
PLAIN = {}
add = adder(TECHNICAL, PLAIN)


# ---- fish meals -------------------------------------------------------------------------------

def fishmeal(rid, what, definition, cmp, low_temp=False, status="C"):
    """cmp: (other id, technical summary, plain text)."""
    f = facts(rid)
    oily, lean = f["f"] >= 11, f["f"] <= 6
    third = (f"Brings fish oil ({f['fat']} percent) that adds energy and an oily, slowly spreading trail." if oily
             else "Adds marine protein with little oil, for baits that keep well and release cleanly in cold water."
             if lean else "Adds body to the dough as a fine, mostly insoluble meal.")
    mechs = [
        ("COMPOSITION",
         f"About {f['protein']} percent protein and {f['fat']} percent fish oil, most of the rest bone minerals. The "
         "protein was cooked and dried in processing, so it is largely insoluble and builds bulk and nutrition "
         "rather than dissolving."),
        ("TASTE_STIMULATION",
         "Free amino acids, nucleotides, betaine and small peptides left from the raw fish dissolve out of the bait "
         "slowly; mixtures of such compounds are what stimulates feeding in fish."),
    ]
    if low_temp:
        mechs.append(("PROTEIN_QUALITY",
                      "Drying at low temperature limits heat damage and oxidation of the protein, so more of it is "
                      "digestible than in steam-dried standard grades."))
    dough = ("A fine meal that takes up a moderate amount of liquid and binds only moderately, so eggs and binders "
             "hold the dough together; high levels give a short, slightly grainy dough.")
    if oily:
        dough += " The fish oil makes the paste feel soft and a little greasy."
    finished = "Dense, firm baits with a lasting savoury marine leak that builds as the bait soaks."
    finished += (" The oil gives a slick in warm water but slows release in cold water." if oily else
                 " With little oil they keep well and release evenly in cold water." if lean else "")
    limitations = [
        "Lean meals carry more bone ash, which makes baits denser without adding attraction." if lean else
        "The fish oil oxidises once exposed to air: store it cool and sealed and reject stock that smells rancid.",
        "Batches differ in freshness, protein and oil: the supplier's analysis and the smell decide, not the name.",
        "It binds only moderately; mixes high in fish meal need egg, milk protein or a binder to roll and hold.",
    ]
    if oily:
        limitations.append("Oily meals release more slowly in cold water; use less of them in winter.")
    add(rid, status,
        f"{definition} About {f['protein']} percent protein and {f['fat']} percent fat as supplied.",
        [f"Supplies concentrated animal protein ({f['protein']} percent) of high nutritional value to a base mix.",
         "Gives the bait a savoury fish taste and smell that fish readily learn to associate with food.", third],
        mechs,
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix as the marine core of a "
        "fishmeal base, usually beside milk proteins, birdfood or semolina that give the dough structure and an "
        "easier roll.",
        dough,
        "It adds little heat setting of its own: the egg sets around the particles. A strong fish smell comes off "
        "in the boil and part of the soluble fraction goes into the water.",
        finished,
        [cmp[:2]],
        limitations,
        ["nrc2011", "fao142", "carr1996"],
        {"what": f"{what}. About {f['protein']} percent protein and {f['fat']} percent fat.",
         "why": ["Lots of good-quality protein", "Savoury fish smell and taste",
                 "Fish oil for energy and an oily trail" if oily else
                 "Protein with little oil, good in cold water" if lean else "Body for the dough"],
         "dough": "Soaks up a fair amount of liquid and binds only moderately; eggs and binders hold it together."
                  + (" It feels soft and a little greasy." if oily else ""),
         "cook": "It doesn't set much by itself; the egg sets around it. Expect a strong fish smell in the pan.",
         "bait": "Firm baits that leak a fishy taste for a long time."
                 + (" Leaves an oily slick in warm water." if oily else
                    " Stays fresh and releases well in cold water." if lean else ""),
         "watch": ["Heavy in bone, so add attraction elsewhere" if lean else "Keep it cool and sealed: rancid meal "
                   "spoils baits", "Quality varies: check the smell and the supplier's figures",
                   "Needs egg or binders to hold together"] + (["Use less in cold water"] if oily else []),
         "cmp": [cmp[2]]})


fishmeal("fishmeal", "General fish meal of mixed species, the everyday marine base",
         "General-grade fish meal: whole fish and fish trimmings of mixed species, cooked, pressed, dried and "
         "ground.",
         ("lt94_fishmeal",
          "{{ingredient:lt94_fishmeal}} is dried at low temperature and sold on a digestibility grade; general "
          "fishmeal is the cheaper everyday grade and varies more from batch to batch.",
          "LT94 is a gently dried, more digestible premium grade; this is the cheaper everyday meal."))
fishmeal("anchovy_meal", "Fish meal made from whole anchovy",
         "Steam-dried fish meal of whole anchovy, the species behind most South American feed-grade meal.",
         ("peruvian_fishmeal",
          "{{ingredient:peruvian_fishmeal}} is mostly anchovy meal sold by its origin; the two behave alike and the "
          "supplier's grade matters more than the name.",
          "Peruvian fishmeal is usually anchovy meal too; pick by grade and freshness."))
fishmeal("herring_meal", "Fish meal made from North Atlantic herring",
         "Fish meal of North Atlantic herring, an oily pelagic fish, giving a high-protein meal with a rich smell.",
         ("white_fishmeal",
          "{{ingredient:white_fishmeal}} comes from lean white fish: milder, lower in oil and higher in bone ash, "
          "where herring meal is richer and stronger-smelling.",
          "White fishmeal is milder and leaner; herring meal smells stronger and carries more oil."))
fishmeal("lt94_fishmeal", "Premium Norwegian fish meal dried at low temperature",
         "Norwegian low-temperature fish meal, graded to a protein digestibility of 94 percent; the premium grade "
         "of bait fish meals.",
         ("fishmeal",
          "Standard {{ingredient:fishmeal}} is steam-dried at higher temperature and is less digestible and more "
          "variable; LT94 costs more but gives a cleaner, more digestible marine base.",
          "Ordinary fishmeal is cheaper and more variable; LT94 is gentler dried and easier to digest."),
         low_temp=True)
fishmeal("salmon_meal", "Fish meal made from salmon trimmings",
         "Fish meal from salmon processing trimmings; fatty, pink-tinted and strongly aromatic.",
         ("herring_meal",
          "{{ingredient:herring_meal}} is made from whole fish and carries more protein and a little less oil; "
          "salmon meal from trimmings is fattier, pinker and varies more with the raw material.",
          "Herring meal has more protein and less oil; salmon meal is fattier and pinker."))
fishmeal("sardine_meal", "Fish meal made from sardine (pilchard)",
         "Fish meal of Atlantic or Pacific sardine (pilchard); pungent and fairly oily.",
         ("anchovy_meal",
          "{{ingredient:anchovy_meal}} is very similar: both are oily pelagic fish meals; sardine meal is usually a "
          "touch oilier and more pungent.",
          "Anchovy meal is very similar; sardine meal is a touch oilier and smells stronger."))
fishmeal("tuna_meal", "Fish meal made from tuna cannery trimmings",
         "Fish meal from tuna cannery by-products such as heads, bones and dark meat; dark, savoury and rich in "
         "histidine.",
         ("fishmeal",
          "General {{ingredient:fishmeal}} from whole fish usually has more protein; tuna meal from cannery "
          "by-products is darker, bonier and more savoury.",
          "Ordinary fishmeal has more protein; tuna meal is darker, bonier and more savoury."))
fishmeal("white_fishmeal", "Fish meal made from lean white fish such as cod and hake",
         "Fish meal of lean white fish such as cod and hake, mostly filleting frames; mild smell, little oil and "
         "more bone ash than oily-fish meals.",
         ("herring_meal",
          "{{ingredient:herring_meal}} is oilier and stronger-smelling; white fishmeal is the mild, low-oil choice "
          "for baits that must keep long or work in cold water.",
          "Herring meal is oilier and smellier; white fishmeal is mild and keeps well."))
fishmeal("low_temperature_fishmeal", "Fish meal dried at low temperature to keep its protein digestible",
         "Fish meal dried at low temperature so that the protein stays highly digestible.",
         ("lt94_fishmeal",
          "{{ingredient:lt94_fishmeal}} is one named low-temperature grade with a stated digestibility; this is the "
          "same kind of meal without that specific grading.",
          "LT94 is one named grade of the same kind of gently dried meal."),
         low_temp=True)
fishmeal("peruvian_fishmeal", "Standard steam-dried fish meal from Peruvian anchovy",
         "Steam-dried fish meal from Peruvian anchovy, the standard 65 percent feed grade traded worldwide.",
         ("chilean_fishmeal",
          "{{ingredient:chilean_fishmeal}} is made from anchovy and jack mackerel and is usually sold as a prime "
          "grade; both are standard steam-dried meals of similar strength.",
          "Chilean fishmeal is very close; both are standard steam-dried meals."))
fishmeal("chilean_fishmeal", "Fish meal from Chilean anchovy and jack mackerel",
         "Chilean fish meal of anchovy and jack mackerel, usually a prime steam-dried grade.",
         ("peruvian_fishmeal",
          "{{ingredient:peruvian_fishmeal}} is made mostly from anchovy alone; the two behave alike, and freshness "
          "and grade matter more than the origin.",
          "Peruvian fishmeal behaves the same; choose on freshness and grade."))
fishmeal("danish_fishmeal", "Danish low-temperature fish meal of sandeel and sprat",
         "Danish low-temperature fish meal of sandeel and sprat; a premium, highly digestible grade.",
         ("scandinavian_fishmeal",
          "{{ingredient:scandinavian_fishmeal}} is the same kind of low-temperature North Sea meal, made from "
          "herring and blue whiting rather than sandeel and sprat.",
          "Scandinavian fishmeal is the same kind of gently dried meal from other species."),
         low_temp=True)
fishmeal("scandinavian_fishmeal", "Low-temperature fish meal of North Sea herring and blue whiting",
         "Fish meal of North Sea herring and blue whiting dried at low temperature.",
         ("lt94_fishmeal",
          "{{ingredient:lt94_fishmeal}} is a named Norwegian grade with a stated digestibility; Scandinavian "
          "fishmeal is the same family of low-temperature meals without that grade.",
          "LT94 is a named grade of the same gently dried kind."),
         low_temp=True)
fishmeal("blue_whiting_meal", "Fish meal made from blue whiting, a lean white fish",
         "Fish meal of blue whiting, a lean whitefish of the North Atlantic; mild smell and little oil.",
         ("white_fishmeal",
          "{{ingredient:white_fishmeal}} is also lean and mild but usually lower in protein and higher in bone ash; "
          "blue whiting meal is made from whole fish rather than filleting waste.",
          "White fishmeal is similar but bonier; blue whiting meal has more protein."))
fishmeal("capelin_meal", "Icelandic and Norwegian fish meal made from capelin",
         "Fish meal of capelin from Icelandic and Norwegian fisheries, usually dried at low temperature; high in "
         "protein with moderate oil.",
         ("herring_meal",
          "{{ingredient:herring_meal}} is a close relative with a similar oil level; capelin meal is mostly sold as "
          "a low-temperature grade and is a little milder.",
          "Herring meal is close; capelin meal is usually the gentler-dried grade."),
         low_temp=True)
fishmeal("menhaden_meal", "American fish meal made from menhaden",
         "American fish meal of menhaden, an oily herring-like fish; fat-rich with a strong smell.",
         ("herring_meal",
          "{{ingredient:herring_meal}} has more protein and a cleaner smell; menhaden meal is cheaper, oilier in "
          "taste and more pungent.",
          "Herring meal has more protein; menhaden meal is cheaper and smells stronger."))
fishmeal("sprat_meal", "Baltic and North Sea fish meal made from sprat",
         "Fish meal of Baltic and North Sea sprat, usually dried at low temperature; rich and aromatic.",
         ("herring_meal",
          "{{ingredient:herring_meal}} comes from the sprat's larger relative and behaves much the same; sprat meal "
          "is usually sold as a low-temperature grade and is slightly oilier.",
          "Herring meal behaves much the same; sprat meal is usually a gentler-dried grade."),
         low_temp=True)
fishmeal("mackerel_meal", "Fish meal made from mackerel",
         "Fish meal of mackerel, an oily pelagic fish; fat-rich and pungent.",
         ("salmon_meal",
          "{{ingredient:salmon_meal}} has a similar oil level but a milder, sweeter smell; mackerel meal is the "
          "more pungent of the two.",
          "Salmon meal is as oily but milder; mackerel meal is more pungent."))
fishmeal("sardine_anchovy_meal", "A blended meal of sardine and anchovy",
         "Blended fish meal of sardine and anchovy; a pungent standard grade.",
         ("sardine_meal",
          "{{ingredient:sardine_meal}} and {{ingredient:anchovy_meal}} are its two parts; the blend sits between "
          "them and evens out batch differences.",
          "It sits between sardine meal and anchovy meal."))


# ---- krill meals ------------------------------------------------------------------------------

def krill(rid, what, definition, cmp):
    f = facts(rid)
    add(rid, "C",
        f"{definition} About {f['protein']} percent protein and {f['fat']} percent fat as supplied.",
        ["Adds a strong, natural crustacean attraction rich in free amino acids.",
         f"Supplies marine protein ({f['protein']} percent) and oil rich in omega-3 fatty acids.",
         "Colours baits pink to orange through its natural astaxanthin."],
        [("TASTE_STIMULATION",
          "Krill holds unusually high levels of free amino acids such as glycine, alanine and proline, together "
          "with betaine and nucleotides, which dissolve out of the bait and stimulate feeding."),
         ("COMPOSITION",
          f"About {f['protein']} percent protein and {f['fat']} percent oil, much of it as phospholipids, plus "
          "exoskeleton chitin and the red carotenoid astaxanthin."),
         ("OXIDATION",
          "Its polyunsaturated oil oxidises readily once the pack is open; astaxanthin slows this only partly.")],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix to strengthen fishmeal and "
        "shellfish bases; often combined with other marine meals rather than used as the only protein.",
        "A fine, slightly fibrous meal that takes up moderate liquid and binds only moderately; it tints the paste "
        "pink and smells strongly.",
        "The colour and most of the smell survive the boil; some soluble amino acids leach into the water.",
        "Pink to orange baits that give off a strong crustacean signal in both warm and cold water.",
        [cmp[:2]],
        ["The oil turns rancid quickly once opened: buy small amounts and keep them sealed and cool.",
         "The fluoride-rich shell and chitin limit how much is sensible; it is an attractor-rich protein, not a "
         "bulk base.",
         "Expensive compared with fish meal."],
        ["everson2000", "carr1996", "frankel2005"],
        {"what": f"{what}. About {f['protein']} percent protein and {f['fat']} percent fat.",
         "why": ["Strong natural shellfish attraction", "Marine protein and omega-3 oil", "Natural pink colour"],
         "dough": "Soaks up a moderate amount of liquid and binds only a little. It tints the dough pink.",
         "cook": "Colour and smell survive the boil; some taste leaks into the water.",
         "bait": "Pink baits with a strong shellfish pull, in warm and cold water.",
         "watch": ["Goes rancid quickly once opened", "An attractor protein, not a bulk base", "Costs more than fishmeal"],
         "cmp": [cmp[2]]})


krill("antarctic_krill_meal", "Meal of whole Antarctic krill, rich in free amino acids and pink astaxanthin",
      "Meal of whole Antarctic krill (Euphausia superba), the premium krill grade.",
      ("krill_meal",
       "{{ingredient:krill_meal}} is the general whole-krill meal with slightly less protein and oil; the Antarctic "
       "grade is the better-specified premium product.",
       "Krill meal is the general grade; this is the richer, better-specified one."))
krill("krill_meal", "Meal of whole krill, with free amino acids and a natural pink colour",
      "Meal of whole krill, a marine protein with free amino acids and natural pink colour.",
      ("fishmeal",
       "{{ingredient:fishmeal}} gives more bulk protein for the money; krill meal gives far more free amino acids "
       "and colour at a lower inclusion.",
       "Fishmeal is the cheaper bulk protein; krill adds more pull and colour at lower levels."))


# ---- crustacean shell meals ------------------------------------------------------------------

def shell_meal(rid, what, definition, cmp, natural_food=False):
    f = facts(rid)
    add(rid, "C",
        f"{definition} About {f['protein']} percent protein, {f['fat']} percent fat and {f['fiber']} percent fibre, "
        "mostly chitin, as supplied.",
        ["Adds a natural crustacean taste and smell that carp recognise from their food.",
         "Gives baits a coarser, crunchier texture and a natural red-brown colour.",
         f"Supplies a moderate amount of protein ({f['protein']} percent)."],
        [("COMPOSITION",
          "The shell is chitin bound with calcium carbonate, so much of the meal is ash and fibre rather than "
          "protein; the meat part carries the protein and the carotenoid colour."),
         ("TASTE_STIMULATION",
          "Free amino acids such as glycine, alanine and taurine, with betaine and nucleotides, dissolve slowly out "
          "of the meat and shell particles.")]
        + ([("NATURAL_FOOD_SIGNAL",
             "Freshwater shrimp are a natural food of carp and bream, so their taste is a familiar food signal.")]
           if natural_food else []),
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix in shellfish and fishmeal "
        "bases, or in pastes and stick mixes where its texture is welcome.",
        "The shell particles take up little liquid and do not bind, so the dough feels coarse and short; fine grades "
        "roll more easily than coarse ones.",
        "The shell does not change in the boil; the colour darkens slightly and the crustacean smell strengthens.",
        "Crunchy, speckled baits with a natural crustacean leak; the shell makes them harder for small fish to "
        "break and slower to digest.",
        [cmp[:2]],
        ["High ash and chitin lower the digestible protein; keep it a minor share of the mix.",
         "Coarse particles can make rolling difficult and split the skin.",
         "Quality varies with the share of shell and the freshness of the catch."],
        ["nrc2011", "carr1996"],
        {"what": f"{what}. About {f['protein']} percent protein, "
                 + ("with a lot of shell." if float(f["fiber"]) >= 7 else "with some shell."),
         "why": ["Natural shellfish taste and smell", "Crunchy texture and natural colour", "Some protein"],
         "dough": "Soaks up little liquid and doesn't bind, so the dough feels coarse. Fine grades roll better.",
         "cook": "Shell stays as it is; the colour darkens and the smell gets stronger.",
         "bait": "Crunchy, speckled baits that leak a shellfish taste.",
         "watch": ["Lots of shell: keep it a small share", "Coarse bits can split the bait",
                   "Quality depends on how much shell is in it"],
         "cmp": [cmp[2]]})


shell_meal("crayfish_meal", "Dried, ground crayfish including the shell",
           "Dried, ground crayfish including the shell; a crustacean attractor with natural carotenoids.",
           ("shrimp_meal", "{{ingredient:shrimp_meal}} is a little higher in protein and lower in shell; crayfish "
            "meal is coarser and more ash-rich.",
            "Shrimp meal has a bit more protein and less shell."))
shell_meal("prawn_meal", "Dried, ground prawns including the shell",
           "Dried, ground prawns including the shell; sweet crustacean taste.",
           ("shrimp_powder", "{{ingredient:shrimp_powder}} is milled finer with less shell and more protein; prawn "
            "meal is coarser and cheaper.",
            "Shrimp powder is finer with more protein; prawn meal is coarser."))
shell_meal("shrimp_meal", "Dried, ground shrimp heads and shells",
           "Dried, ground shrimp heads and shells; a crustacean attractor with natural colour.",
           ("shrimp_powder", "{{ingredient:shrimp_powder}} is made from whole shrimp milled fine, with more protein "
            "and less shell than the head-and-shell meal.",
            "Shrimp powder has more meat and less shell, and mixes more smoothly."))
shell_meal("shrimp_powder", "Finely milled dried shrimp with less shell than shrimp meal",
           "Finely milled dried whole shrimp, with less shell than shrimp meal.",
           ("shrimp_meal", "{{ingredient:shrimp_meal}} from heads and shells is coarser, bonier and cheaper; the "
            "powder mixes more smoothly into pastes and hook-bait doughs.",
            "Shrimp meal is coarser and cheaper; the powder mixes more smoothly."))
shell_meal("gammarus_powder", "Dried, ground freshwater shrimp (gammarus), a natural carp food",
           "Dried, ground gammarus (freshwater shrimp), a natural food item of carp.",
           ("shrimp_meal", "{{ingredient:shrimp_meal}} comes from marine shrimp; gammarus is a freshwater food item "
            "the fish meet in their own water.",
            "Shrimp meal is marine; gammarus is a food the fish find in their own water."),
           natural_food=True)
shell_meal("river_crab_meal", "Meal of freshwater crab, with shell",
           "Meal of freshwater crab with its shell; crustacean protein and shell minerals.",
           ("crab_meal", "{{ingredient:crab_meal}} from marine crab is very similar and slightly more shell-rich; "
            "both are minor-share texture and flavour meals.",
            "Marine crab meal is very similar and a bit more shelly."))
shell_meal("crab_meal", "Dried, ground crab with shell: coarse and high in chitin and calcium",
           "Dried, ground crab with shell; high in chitin and calcium and coarse in texture.",
           ("shrimp_meal", "{{ingredient:shrimp_meal}} carries more protein and less shell; crab meal is the "
            "coarsest, most ash-rich of the crustacean meals.",
            "Shrimp meal has more protein; crab meal is the shelliest."))


# ---- mollusc meals ----------------------------------------------------------------------------

def mollusc(rid, what, definition, cmp, status="C", glm=False):
    f = facts(rid)
    add(rid, status,
        f"{definition} About {f['protein']} percent protein and {f['fat']} percent fat as supplied.",
        ["Adds a strong shellfish attraction at low inclusion.",
         f"Supplies digestible marine protein ({f['protein']} percent).",
         "Complements fish meals and krill in shellfish-style bases."],
        [("TASTE_STIMULATION",
          "Mollusc meat is rich in free amino acids, especially glycine, alanine, taurine and glutamic acid, and in "
          "betaine; these dissolve from the bait and stimulate feeding."),
         ("COMPOSITION",
          f"About {f['protein']} percent protein and {f['fat']} percent lipid"
          + (", the lipid including the omega-3 fatty acids the mussel is known for." if glm else
             ", with a little shell fine adding minerals."))],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix; a few percent is enough to "
        "give a base a clear shellfish note.",
        "At these levels it changes the dough little: it takes up some liquid and binds weakly.",
        "The smell and taste survive boiling well; part of the soluble fraction leaches into the water.",
        "Baits with a distinct shellfish leak that complements fishmeal and milk-protein bases.",
        [cmp[:2]],
        ["Expensive: its value is as an attractor at low inclusion, not as bulk protein.",
         "The fat oxidises once opened; keep it sealed and cool.",
         "Strength varies with the raw material and drying; judge by smell and supplier data."],
        ["carr1996", "kasumyan2003"],
        {"what": f"{what}. About {f['protein']} percent protein.",
         "why": ["Strong shellfish pull in small doses", "Digestible marine protein", "Goes well with fish and krill meals"],
         "dough": "At the usual small share it hardly changes the dough.",
         "cook": "Smell and taste survive the boil; some leaks into the water.",
         "bait": "Baits with a clear shellfish taste in the water.",
         "watch": ["Pricey: use it as an attractor, not bulk", "Keep it sealed and cool",
                   "Strength varies between batches"],
         "cmp": [cmp[2]]})


mollusc("glm_powder", "Freeze-dried New Zealand green-lipped mussel",
        "Freeze-dried New Zealand green-lipped mussel (Perna canaliculus) powder; a potent shellfish attractor.",
        ("green_lipped_mussel_meal",
         "{{ingredient:green_lipped_mussel_meal}} is the dried meat with shell fines, a little lower in protein; the "
         "freeze-dried powder keeps more of the delicate taste compounds.",
         "Green-lipped mussel meal is the cheaper dried version; the powder keeps more taste."), glm=True)
mollusc("green_lipped_mussel_meal", "Dried, ground green-lipped mussel meat with shell fines",
        "Dried, ground green-lipped mussel meat with shell fines.",
        ("glm_powder",
         "{{ingredient:glm_powder}} is freeze-dried and purer, with more protein and a stronger taste; the meal is "
         "cheaper and allows a slightly higher inclusion.",
         "GLM powder is purer and stronger; the meal is cheaper."), glm=True)
mollusc("mussel_meal", "Dried, ground blue mussel meat",
        "Dried, ground blue mussel meat; a natural shellfish protein.",
        ("glm_powder",
         "{{ingredient:glm_powder}} from green-lipped mussel is stronger and dearer; blue mussel meal is the "
         "everyday shellfish meal with a milder taste.",
         "GLM powder is stronger and dearer; mussel meal is the everyday option."))
mollusc("oyster_meal", "Dried, ground oyster meat",
        "Dried, ground oyster meat; a zinc-rich shellfish protein with a sweet note.",
        ("mussel_meal",
         "{{ingredient:mussel_meal}} has more protein and a sharper shellfish taste; oyster meal is sweeter and "
         "milder.",
         "Mussel meal has more protein and a sharper taste; oyster is sweeter."))
mollusc("mussel_powder_vilsund", "Dried Danish blue mussel meat powder from one producer",
        "Dried Danish blue mussel meat powder of one producer (Vilsund); a natural shellfish protein.",
        ("mussel_meal",
         "{{ingredient:mussel_meal}} is the generic product; this powder is one producer's specified grade, fine and "
         "consistent, and the producer's data sheet applies.",
         "Mussel meal is the generic product; this is one producer's consistent grade."),
        status="P")


# ---- cephalopod meals -------------------------------------------------------------------------

def cephalopod(rid, what, definition, cmp, fine=False):
    f = facts(rid)
    add(rid, "C",
        f"{definition} About {f['protein']} percent protein and {f['fat']} percent fat as supplied.",
        [f"Supplies very high, highly digestible marine protein ({f['protein']} percent) with little oil.",
         "Gives a sweet, savoury marine taste that pairs well with shellfish and fish meals.",
         "Adds binding and smoothness to pastes better than bony fish meals do." if fine else
         "Serves as a clean, low-ash marine base beside or instead of fish meal."],
        [("COMPOSITION",
          f"Squid and octopus muscle has almost no bone, so the meal is about {f['protein']} percent protein with "
          f"only {f['fat']} percent fat and little ash."),
         ("TASTE_STIMULATION",
          "The muscle is rich in free glycine, taurine, proline and betaine, which give the sweet note and "
          "stimulate feeding as they dissolve.")],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix in fishmeal and shellfish "
        "bases and in hook-bait doughs.",
        "Takes up liquid well and binds moderately, giving a smoother, more cohesive dough than fish meal"
        + (", especially in the fine milled form." if fine else "."),
        "Sets with the egg and firms well; the sweet marine smell carries through the boil.",
        "Firm baits with a clean sweet-savoury marine leak and low oil, so they keep well and work in cold water.",
        [cmp[:2]],
        ["Costs more than fish meal.",
         "Low in oil, so it brings little of the energy or oily trail of fatty fish meals.",
         "Quality varies with the raw material; some grades include viscera and smell much stronger."],
        ["nrc2011", "carr1996"],
        {"what": f"{what}. About {f['protein']} percent protein, little fat.",
         "why": ["Very high, easily digested protein", "Sweet-savoury marine taste",
                 "Smoother dough than fishmeal" if fine else "Clean marine base with little bone"],
         "dough": "Soaks up liquid well and holds together better than fishmeal.",
         "cook": "Sets firmly with the egg; the marine smell comes through.",
         "bait": "Firm, clean-smelling marine baits that keep well and suit cold water.",
         "watch": ["Dearer than fishmeal", "Little oil, so little oily trail", "Grades vary in strength"],
         "cmp": [cmp[2]]})


cephalopod("squid_meal", "Dried, ground squid",
           "Dried, ground squid; a sweet, savoury cephalopod protein.",
           ("squid_powder", "{{ingredient:squid_powder}} is milled finer from the mantle and mixes more smoothly; the "
            "meal is coarser and may include more of the whole animal.",
            "Squid powder is finer and smoother; the meal is coarser."))
cephalopod("squid_powder", "Finely milled squid mantle",
           "Finely milled squid mantle; mixes smoothly into fine pastes.",
           ("squid_meal", "{{ingredient:squid_meal}} is coarser; the powder gives smoother pastes and hook-bait "
            "doughs.", "Squid meal is coarser; the powder is smoother."), fine=True)
cephalopod("octopus_meal", "Dried, ground octopus",
           "Dried, ground octopus; a cephalopod protein much like squid.",
           ("squid_meal", "{{ingredient:squid_meal}} is the closest relative; octopus meal is similar in protein "
            "and taste, a little less sweet.",
            "Squid meal is very similar and a little sweeter."))
cephalopod("octopus_powder", "Finely milled octopus meat",
           "Finely milled octopus meat for smooth pastes and hook baits.",
           ("octopus_meal", "{{ingredient:octopus_meal}} is the coarser meal; the powder mixes more smoothly into "
            "pastes.", "Octopus meal is coarser; the powder is smoother."), fine=True)

_sl = facts("squid_liver_powder")
add("squid_liver_powder", "C",
    f"Dried squid viscera meal, mainly liver; an intense, fat-rich marine attractor of about {_sl['protein']} percent "
    f"protein and {_sl['fat']} percent fat.",
    ["Adds an intense, oily marine attraction at low inclusion.",
     "Brings marine oil, phospholipids and cholesterol that fish and crustaceans value as food.",
     "Strengthens the smell of fish and squid bases."],
    [("TASTE_STIMULATION",
      "Viscera carry high levels of free amino acids, nucleotides and betaine that dissolve and stimulate feeding."),
     ("COMPOSITION",
      f"About {_sl['fat']} percent fat, largely polyunsaturated marine oil and phospholipid, with "
      f"{_sl['protein']} percent protein.")],
    f"Used at {_sl['usage_min_pct']} to {_sl['usage_max_pct']} percent of the dry mix as an attractor in fishmeal "
    "and squid baits.",
    "Makes the paste softer and slightly greasy; binds weakly.",
    "The oil and smell survive the boil; some oil rises from the bait into the water.",
    "Baits with a heavy, oily marine smell and a strong leak, best in warmer water.",
    [("squid_meal", "{{ingredient:squid_meal}} is lean muscle protein; the liver powder is far oilier and more "
      "pungent and is used in much smaller amounts.")],
    ["The oil oxidises fast: buy small, keep cool and sealed.",
     "Too much makes baits greasy, soft and slow to release in cold water.",
     "Viscera can carry heavy metals such as cadmium; keep it a minor share."],
    ["nrc2011", "frankel2005"],
    {"what": f"Dried squid liver and guts: strong-smelling and oily ({_sl['fat']} percent fat).",
     "why": ["Intense marine pull in small doses", "Rich marine oil", "Boosts fish and squid baits"],
     "dough": "Makes the dough softer and a bit greasy.",
     "cook": "Smell and oil survive the boil; some oil rises off the bait.",
     "bait": "Strong, oily marine smell; best in warmer water.",
     "watch": ["Goes rancid fast", "Too much makes baits greasy", "Keep it a small share"],
     "cmp": ["Squid meal is lean protein; the liver powder is oilier and much stronger."]})
