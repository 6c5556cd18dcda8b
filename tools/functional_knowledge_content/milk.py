"""Functional knowledge: milk proteins and milk powders.

The milk proteins split by solubility: insoluble caseins and lactalbumin build firm bait,
caseinates and whey dissolve, bind and leak, hydrolysates only leak, and the milk powders bring
lactose and milk fat. The texts follow that split and the catalog's binding figures.
"""

from functional_knowledge_content.compact_record import adder, facts

TECHNICAL = {}
PLAIN = {}
add = adder(TECHNICAL, PLAIN)


# ---- insoluble caseins ------------------------------------------------------------------------

def casein(rid, what, definition, process, cmp, extra=None):
    f = facts(rid)
    add(rid, "C",
        f"{definition} About {f['protein']} percent protein and {f['fat']} percent fat as supplied.",
        ["Builds firm, durable baits as a dense milk-protein base.",
         f"Raises the protein content ({f['protein']} percent) with almost no fat or lactose.",
         "Binds once hydrated, holding a dough that is low in flour or meal."],
        [("WATER_ABSORPTION", process),
         ("WATER_ABSORPTION",
          "Hydrated casein particles swell and pack together into a dense, rubbery mass; casein is heat-stable and "
          "does not set in the boil, but the egg setting around it gives one of the firmest structures in bait "
          "making.")]
        + ([extra] if extra else []),
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix in milk-protein and hard "
        "hook-bait mixes, usually balanced with a soluble caseinate, whey or a hydrolysate that brings attraction.",
        "Takes up liquid slowly: the dough feels dry at first and stiffens as it stands, so let it rest a few "
        "minutes before adjusting the liquid.",
        "The boil sets the egg around the swollen casein and gives a tough, rubbery skin; long boils harden the bait "
        "markedly.",
        "Hard, long-lasting baits that resist nuisance fish and break down slowly, with little leak of their own.",
        [cmp[:2]],
        ["High levels make baits very hard, rubbery and slow to break down.",
         "Bland on its own: it brings little attraction and leaks little.",
         "Grades differ in mesh and protein; fine grades mix and roll more easily."],
        ["fox1998"],
        {"what": f"{what}. About {f['protein']} percent protein, almost no fat.",
         "why": ["Makes baits firm and long-lasting", "Lots of protein, almost no fat", "Binds once wet"],
         "dough": "Soaks up liquid slowly. Let the dough rest before adding more liquid.",
         "cook": "The egg around it sets tough and rubbery in the boil. The longer you boil, the harder it gets.",
         "bait": "Hard, durable baits that small fish struggle with; little taste of their own.",
         "watch": ["Too much gives rock-hard baits", "Add attractors: it tastes of little",
                   "Fine grades roll more easily"],
         "cmp": [cmp[2]]})


casein("casein", "Lactic casein, the classic firming milk protein",
       "Lactic casein: milk protein precipitated from skimmed milk by souring, washed and dried; the classic "
       "firming milk protein of bait mixes.",
       "Casein in its acid-precipitated form does not dissolve at the pH of a bait dough; its particles take up "
       "water from the eggs and swell slowly.",
       ("sodium_caseinate", "{{ingredient:sodium_caseinate}} is the neutralised, water-soluble form: it dissolves, "
        "leaks and emulsifies, where casein stays insoluble and builds hardness.",
        "Sodium caseinate dissolves and leaks; casein stays grainy and makes baits hard."))
casein("rennet_casein", "Casein curdled with rennet; the toughest casein",
       "Rennet casein: milk protein coagulated with rennet, washed and dried; calcium-rich and the toughest "
       "casein.",
       "Rennet curdling keeps the calcium in the casein, so the particles stay insoluble and take up water slowly.",
       ("casein", "Acid or lactic {{ingredient:casein}} firms baits too; rennet casein holds more calcium and gives the "
        "toughest, most rubbery baits of the two.", "Ordinary casein is a little less tough."))
casein("micellar_casein", "Native micellar casein filtered from milk; mild and slowly soluble",
       "Micellar casein: native casein micelles separated from skimmed milk by filtration, not by acid or rennet.",
       "The native micelles disperse slowly in water rather than staying as hard grains, so the protein hydrates "
       "gradually and thickens the dough.",
       ("casein", "Acid-precipitated {{ingredient:casein}} stays grainy and firms harder; micellar casein disperses "
        "more and gives a smoother, slightly softer set.", "Ordinary casein is grainier and sets harder."))


# ---- caseinates -------------------------------------------------------------------------------

def caseinate(rid, what, definition, cation, cmp, status="C"):
    f = facts(rid)
    add(rid, status,
        f"{definition} About {f['protein']} percent protein and {f['fat']} percent fat as supplied.",
        ["Binds the dough strongly and firms the skin of boiled baits.",
         "Emulsifies oils and liquid attractors into the dough.",
         "Adds soluble milk protein that leaks a creamy note."],
        [("PROTEIN_NETWORK",
          f"Neutralising casein with {cation} makes it water-soluble; dissolved in the eggs it forms a sticky, "
          "viscous phase that glues the particles together and sets firm when heated with the egg."),
         ("EMULSIFICATION",
          "Caseinate proteins settle at oil-water interfaces and hold oil droplets apart, so oils mix in evenly "
          "instead of sweating out.")],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix as a binder and emulsifier in "
        "milk-protein and fishmeal mixes.",
        "Dissolves quickly and makes the dough sticky and elastic; a little goes a long way, and too much gives a "
        "gluey dough that is hard to roll.",
        "Sets firm with the egg and gives a smooth, tough skin.",
        "Firm baits with a smooth skin that release a creamy milk note steadily.",
        [cmp[:2]],
        ["Too much makes the dough gluey and the baits rubbery.",
         "Lumps form if it is added to the liquid in one go; mix it through the dry powders first."],
        ["fox1998", "mcclements2015"],
        {"what": f"{what}. About {f['protein']} percent protein.",
         "why": ["Binds the dough strongly", "Mixes oils into the dough", "Adds a creamy milk leak"],
         "dough": "Dissolves fast and makes the dough sticky and stretchy. A little goes a long way.",
         "cook": "Sets firm with the egg and gives a smooth, tough skin.",
         "bait": "Firm baits with a smooth skin and a steady creamy leak.",
         "watch": ["Too much makes the dough gluey", "Mix it with the dry powders first to avoid lumps"],
         "cmp": [cmp[2]]})


caseinate("sodium_caseinate", "Casein made soluble with sodium; binds and emulsifies",
          "Sodium caseinate: casein neutralised with sodium hydroxide and dried; dissolves in water and emulsifies "
          "fats.", "sodium",
          ("calcium_caseinate", "{{ingredient:calcium_caseinate}} disperses rather than dissolves and sets firmer; "
           "sodium caseinate is the more soluble, stickier and better emulsifying of the two.",
           "Calcium caseinate sets firmer; sodium caseinate is stickier and mixes oil better."))
caseinate("calcium_caseinate", "Casein made dispersible with calcium; sets firmer than sodium caseinate",
          "Calcium caseinate: casein neutralised with calcium hydroxide and dried; disperses in water and sets "
          "firmer than sodium caseinate.", "calcium",
          ("sodium_caseinate", "{{ingredient:sodium_caseinate}} dissolves more fully and is stickier; calcium "
           "caseinate gives a firmer, less gluey dough.", "Sodium caseinate is stickier; calcium is firmer."))
caseinate("caseinate_blend", "A blend of sodium and calcium caseinates",
          "Blend of sodium and calcium caseinates, balancing solubility against setting.", "sodium and calcium",
          ("sodium_caseinate", "{{ingredient:sodium_caseinate}} alone is stickier and more soluble; the blend sets a "
           "little firmer.", "Sodium caseinate alone is stickier."))


# ---- lactalbumin ------------------------------------------------------------------------------

def lactalbumin_like(rid, status, what, definition, cmp, blend=False):
    f = facts(rid)
    add(rid, status,
        f"{definition} About {f['protein']} percent protein and {f['fat']} percent fat as supplied.",
        ["Adds very nutritious milk protein with a firm, open texture.",
         "Builds body without making the bait as rubbery as casein.",
         "Binds well in the boiled bait." if blend else "Takes up liquid and firms the boiled bait."],
        [("COMPOSITION",
          "Whey protein that has been heat-coagulated is no longer soluble: it sits in the dough as soft, absorbent "
          "particles with an excellent amino acid balance."),
         ("WATER_ABSORPTION",
          "The particles take up liquid and are held by the egg and any caseinate present, giving a firm but open "
          "structure." if not blend else
          "The caseinate share dissolves and binds the insoluble lactalbumin particles, which then set with the "
          "egg.")],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix in milk-protein bases, often "
        "with caseinates or whey for binding and leak.",
        "Absorbs liquid readily and gives a soft, workable dough that rolls cleanly.",
        "Firms with the egg in the boil without becoming as tough as casein.",
        "Firm baits with an open texture that releases little of its own but lets other attractors out.",
        [cmp[:2]],
        ["Releases little attraction of its own.", "More expensive than casein."],
        ["fox1998"],
        {"what": f"{what}. About {f['protein']} percent protein.",
         "why": ["Very nutritious milk protein", "Body without rubberiness", "Firms the boiled bait"],
         "dough": "Soaks up liquid readily and rolls cleanly.",
         "cook": "Firms with the egg but stays less tough than casein.",
         "bait": "Firm, open baits that let other flavours out.",
         "watch": ["Little taste of its own", "Costs more than casein"],
         "cmp": [cmp[2]]})


lactalbumin_like("lactalbumin", "C", "Heat-set whey protein: insoluble, firm-setting and very nutritious",
                 "Lactalbumin: whey protein precipitated by heat, insoluble and firm-setting.",
                 ("whey_protein", "{{ingredient:whey_protein}} is the same protein left soluble: it leaks and sets "
                  "on heating; lactalbumin was set already, so it stays insoluble and leaks little.",
                  "Whey protein dissolves and leaks; lactalbumin was already set and stays put."))
lactalbumin_like("lactolam_85_15", "P", "A milk protein blend of lactalbumin and caseinate, 85 to 15",
                 "Lactolam 85/15: a branded milk-protein blend of 85 parts lactalbumin to 15 parts caseinate.",
                 ("lactalbumin", "Plain {{ingredient:lactalbumin}} lacks the caseinate share, so it binds less; the "
                  "blend holds together better on its own.", "Plain lactalbumin binds less."), blend=True)


# ---- whey proteins ----------------------------------------------------------------------------

def whey(rid, what, definition, cmp):
    f = facts(rid)
    add(rid, "C",
        f"{definition} About {f['protein']} percent protein and {f['fat']} percent fat as supplied.",
        ["Adds soluble, very digestible milk protein with a sweet dairy note.",
         "Sets on heating and helps bind and firm the bait.",
         "Leaks a mild milky signal."],
        [("PROTEIN_NETWORK",
          "Whey proteins, mainly beta-lactoglobulin, dissolve in the dough and unfold above about 70 degrees "
          "Celsius, joining into a heat-set gel that helps firm the bait."),
         ("COMPOSITION", "The soluble proteins and remaining lactose dissolve and diffuse out of the bait.")],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix in milk-protein and cream "
        "baits.",
        "Dissolves and makes the dough softer and slightly sticky before cooking.",
        "Sets with the egg in the boil; the bait firms but stays less rubbery than with casein.",
        "Digestible baits with a mild, steady milky leak.",
        [cmp[:2]],
        ["Attraction is mild; it is a quality protein rather than a strong attractor.",
         "Draws moisture: keep it sealed."],
        ["foegeding2002", "fox1998"],
        {"what": f"{what}. About {f['protein']} percent protein.",
         "why": ["Soluble, easily digested milk protein", "Helps bind and firm the bait", "Mild milky leak"],
         "dough": "Dissolves and makes the dough a bit softer and stickier.",
         "cook": "Sets with the egg; firm but not rubbery.",
         "bait": "Digestible baits with a mild milky leak.",
         "watch": ["Mild taste: add other attractors", "Keep it sealed"],
         "cmp": [cmp[2]]})


whey("whey_protein", "Whey protein concentrate; soluble, sweet and very digestible",
     "Whey protein concentrate of about 80 percent protein; soluble, sweet and very digestible.",
     ("acid_casein", "{{ingredient:acid_casein}} stays insoluble and builds hardness; whey protein dissolves, leaks "
      "and gives a softer set.", "Acid casein makes baits harder; whey dissolves and leaks."))
whey("whey_protein_concentrate", "Ultrafiltered whey protein concentrate (WPC80)",
     "Ultrafiltered whey protein concentrate of 78 to 80 percent protein.",
     ("whey_protein_isolate", "{{ingredient:whey_protein_isolate}} is purer, with less fat and lactose; the "
      "concentrate is cheaper and a little sweeter.", "The isolate is purer; the concentrate is cheaper."))
whey("whey_protein_isolate", "Whey protein isolate with little lactose or fat",
     "Whey protein isolate of about 90 percent protein with little lactose or fat.",
     ("whey_protein_concentrate", "{{ingredient:whey_protein_concentrate}} carries more lactose and fat and is "
      "cheaper; the isolate dissolves most cleanly.", "The concentrate is cheaper and sweeter."))


# ---- milk protein concentrates ------------------------------------------------------------------

def mpc(rid, what, definition, cmp):
    f = facts(rid)
    add(rid, "C",
        f"{definition} About {f['protein']} percent protein and {f['fat']} percent fat as supplied.",
        ["Binds firmly and builds body as casein and whey together.",
         f"Adds high-quality milk protein ({f['protein']} percent) with a creamy note."],
        [("PROTEIN_NETWORK",
          "The casein micelles take up water and thicken the dough, and the whey proteins set on heating; together "
          "they bind firmly."),
         ("COMPOSITION", "Casein and whey stand in their natural milk ratio of about four to one.")],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix as an all-round milk protein.",
        "Hydrates steadily and gives a smooth, cohesive dough.",
        "Sets firm with the egg without the extreme toughness of rennet casein.",
        "Firm baits with a mild creamy leak.",
        [cmp[:2]],
        ["Mild in attraction.", "Takes up a lot of liquid; let the dough rest before adjusting it."],
        ["fox1998"],
        {"what": f"{what}. About {f['protein']} percent protein.",
         "why": ["Binds firmly", "Quality milk protein with a creamy note"],
         "dough": "Soaks up liquid steadily and gives a smooth dough.",
         "cook": "Sets firm with the egg, not rock-hard.",
         "bait": "Firm baits with a mild creamy leak.",
         "watch": ["Mild taste", "Thirsty: rest the dough before adding liquid"],
         "cmp": [cmp[2]]})


mpc("milk_protein_concentrate", "Milk protein filtered from skimmed milk (MPC85)",
    "Milk protein concentrate (MPC85): ultrafiltered skimmed-milk protein, casein and whey in milk proportions.",
    ("casein", "{{ingredient:casein}} alone sets harder and leaks less; the concentrate adds the soluble whey part.",
     "Casein alone is harder; the concentrate also has whey."))
mpc("milk_protein_isolate", "Milk protein isolate: casein and whey together",
    "Milk protein isolate of about 89 percent protein, casein and whey together.",
    ("milk_protein_concentrate", "{{ingredient:milk_protein_concentrate}} is slightly less pure and cheaper; they "
     "behave the same in a dough.", "The concentrate behaves the same and costs less."))


# ---- milk protein hydrolysates ----------------------------------------------------------------

def milk_hydro(rid, what, definition, cmp):
    f = facts(rid)
    add(rid, "C",
        f"{definition} About {f['protein']} percent protein as supplied.",
        ["Releases soluble milk peptides and amino acids quickly, for attraction in cold water.",
         "Softens firm milk-protein mixes and speeds their breakdown."],
        [("HYDROLYSIS", "Enzymes cut the milk protein into peptides and free amino acids that dissolve at once and "
          "leave the bait by diffusion; they no longer bind or set."),
         ("TASTE_STIMULATION", "Free amino acids and small peptides are taste stimulants for carp.")],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix, often to balance casein-rich "
        "mixes.",
        "Dissolves and softens the dough; it adds no binding.",
        "Does not set; part of it leaches into the water during the boil.",
        "Baits that leak a quick milky-savoury signal and break down sooner.",
        [cmp[:2]],
        ["Bitter at high inclusion.", "Too much leaves baits soft and short-lived.", "Draws moisture: keep it sealed."],
        ["fox1998", "marui1983"],
        {"what": f"{what}. About {f['protein']} percent protein, already broken down.",
         "why": ["Fast milky leak, also in cold water", "Softens hard milk-protein mixes"],
         "dough": "Dissolves and softens the dough; it doesn't bind.",
         "cook": "Doesn't set; some washes out.",
         "bait": "A quick leak and faster breakdown.",
         "watch": ["Bitter if you use a lot", "Too much gives soft baits", "Keep it sealed"],
         "cmp": [cmp[2]]})


milk_hydro("whey_hydrolysate", "Whey protein broken down by enzymes",
           "Enzymatically hydrolysed whey protein; soluble peptides with a mild bitterness.",
           ("whey_protein", "{{ingredient:whey_protein}} still sets and binds; the hydrolysate only leaks.",
            "Whey protein still binds; the hydrolysate only leaks."))
milk_hydro("hydrolysed_milk_protein", "Milk protein broken down by enzymes",
           "Enzymatically hydrolysed milk protein; fast-dissolving peptides.",
           ("casein_hydrolysate", "{{ingredient:casein_hydrolysate}} comes from casein alone and is slightly more "
            "savoury; the two are used the same way.", "Casein hydrolysate is very similar."))
milk_hydro("casein_hydrolysate", "Casein broken down by enzymes",
           "Enzymatically hydrolysed casein; soluble peptides and free amino acids.",
           ("casein", "{{ingredient:casein}} builds hardness and leaks little; the hydrolysate does the opposite.",
            "Casein makes baits hard; the hydrolysate makes them leak."))


# ---- milk powders -----------------------------------------------------------------------------

def milk_powder(rid, what, definition, cmp, status="C", fat_note=True):
    f = facts(rid)
    fatty = f["f"] >= 10
    add(rid, status,
        f"{definition} About {f['protein']} percent protein and {f['fat']} percent fat as supplied.",
        ["Adds a creamy, lactose-sweet taste that leaks well.",
         "Brings milk fat that softens the bait and carries cream flavours." if fatty else
         "Adds soluble milk solids with little fat.",
         "Browns and caramelises slightly in the boil, adding a cooked-milk note."],
        [("COMPOSITION",
          f"Mostly lactose with {f['protein']} percent milk protein and {f['fat']} percent milk fat; the lactose and "
          "whey proteins dissolve and leak."),
         ("MAILLARD_BROWNING", "Lactose reacts with milk protein on heating and gives the brown colour and "
          "caramel-like notes.")],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix in sweet, creamy and fruity "
        "baits.",
        "Dissolves partly and makes the dough softer and smoother; it binds moderately at best.",
        "Browns slightly and softens the set; long boils darken the bait.",
        "Softer baits with a sweet, creamy leak." + (" The fat gives a smooth, rich texture." if fatty else ""),
        [cmp[:2]],
        ["Lactose draws moisture, and the fat turns stale with time: keep it sealed and use it fresh." if fatty else
         "Lactose draws moisture: keep it sealed.",
         "High levels soften the bait and reduce how long it lasts in the water."],
        ["fox1998", "belitz2009"],
        {"what": f"{what}. About {f['protein']} percent protein and {f['fat']} percent fat.",
         "why": ["Creamy, sweet taste that leaks well",
                 "Milk fat for a rich texture" if fatty else "Milk solids with little fat", "A cooked-milk note"],
         "dough": "Makes the dough softer and smoother.",
         "cook": "Browns a little and softens the set.",
         "bait": "Softer baits with a sweet, creamy leak.",
         "watch": ["Keep it sealed and fresh" if fatty else "Keep it sealed: it draws moisture",
                   "Too much gives soft baits"],
         "cmp": [cmp[2]]})


milk_powder("milk_powder", "Spray-dried whole milk; creamy and sweet",
            "Spray-dried whole milk powder; creamy, sweet and rich in milk fat.",
            ("skimmed_milk_powder", "{{ingredient:skimmed_milk_powder}} has almost no fat and more protein; whole "
             "milk powder is creamier and softer in the bait.", "Skimmed milk powder is leaner; whole milk is creamier."))
milk_powder("goat_milk_powder", "Spray-dried whole goat milk with a tangy note",
            "Spray-dried whole goat milk with a distinctive tangy dairy note.",
            ("milk_powder", "{{ingredient:milk_powder}} from cow's milk is milder; goat milk adds a tangier note with "
             "the same fat level.", "Cow's milk powder is milder."))
milk_powder("skimmed_milk_powder", "Spray-dried skimmed milk; sweet with almost no fat",
            "Spray-dried skimmed milk; lactose-sweet with 35 percent protein and almost no fat.",
            ("milk_powder", "{{ingredient:milk_powder}} carries milk fat and is creamier; skimmed milk powder keeps "
             "longer and binds a little better.", "Whole milk powder is creamier; skimmed keeps longer."))
milk_powder("sweet_whey_powder", "Dried sweet whey from cheese making; mostly lactose",
            "Dried sweet whey from cheese making: mostly lactose, with 12 percent protein.",
            ("whey_protein", "{{ingredient:whey_protein}} is the protein concentrated from whey; sweet whey powder is "
             "mostly sugar and sweetens rather than binds.", "Whey protein is mostly protein; this is mostly sugar."))
milk_powder("dairy_creamer", "Spray-dried cream and glucose; fat-rich and creamy",
            "Spray-dried blend of cream and glucose syrup; fat-rich and creamy.",
            ("milk_powder", "{{ingredient:milk_powder}} has far more protein; the creamer is mostly fat and sugar "
             "and mainly carries cream flavours.", "Milk powder has more protein; creamer is mostly fat and sugar."))
milk_powder("milk_b", "A branded sweet milk attractor powder",
            "Milk B: a branded sweet milk attractor powder for creamy and fruity baits.",
            ("milk_powder", "{{ingredient:milk_powder}} is plain dried milk; this is a sweetened, flavoured "
             "attractor blend whose recipe the maker sets.", "Milk powder is plain; this is a sweetened blend."),
            status="P")

_v = facts("vitamenalo_protein")
add("vitamenalo_protein", "P",
    f"Vitamealo: a branded milk-protein bait blend with added vitamins and a creamy taste; about {_v['protein']} "
    f"percent protein and {_v['fat']} percent fat as supplied.",
    ["Binds and adds milk protein to a base.", "Gives a creamy, sweet taste.", "Adds vitamins to the mix."],
    [("PROTEIN_NETWORK", "Its milk proteins take up liquid and bind moderately, setting with the egg in the boil."),
     ("COMPOSITION", "A blend of milk proteins and milk solids with a vitamin premix; the exact recipe is the "
      "maker's.")],
    f"Used at {_v['usage_min_pct']} to {_v['usage_max_pct']} percent of the dry mix in milk-protein and birdfood "
    "bases.",
    "Mixes smoothly and binds moderately.",
    "Sets with the egg; the creamy note survives.",
    "Moderately firm baits with a creamy leak.",
    [("milk_protein_concentrate", "{{ingredient:milk_protein_concentrate}} is a pure milk protein; this blend is "
      "less concentrated but sweeter, with vitamins added.")],
    ["Composition is set by the maker and may change; follow the label.",
     "Its vitamin content degrades with heat and storage."],
    ["fox1998"],
    {"what": f"A branded milk-protein blend with vitamins; about {_v['protein']} percent protein.",
     "why": ["Binds and adds milk protein", "Creamy, sweet taste", "Added vitamins"],
     "dough": "Mixes smoothly and holds the dough together moderately.",
     "cook": "Sets with the egg; keeps its creamy note.",
     "bait": "Moderately firm baits with a creamy leak.",
     "watch": ["The maker sets the recipe: follow the label", "Vitamins fade with heat and age"],
     "cmp": ["Milk protein concentrate is purer protein; this is sweeter and has vitamins."]})
