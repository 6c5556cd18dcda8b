"""Functional knowledge: soluble marine proteins, extracts, pastes and marine liquids.

What they share is solubility: they work by leaking, not by building the bait. Figures come
from the catalog; liquids are dosed in ml per kg of dry mix, as the catalog states them.
"""

from functional_knowledge_content.compact_record import adder, facts

TECHNICAL = {}
PLAIN = {}
add = adder(TECHNICAL, PLAIN)

_TASTE = ("TASTE_STIMULATION",
          "Carp taste receptors respond strongly to free amino acids such as alanine, glycine and proline and to "
          "mixtures of them with betaine and nucleotides, which is what these soluble fractions carry.")


# ---- spray-dried hydrolysates -----------------------------------------------------------------

def hydro_powder(rid, what, definition, taste, cmp, status="C", made=None):
    f = facts(rid)
    add(rid, status,
        f"{definition} About {f['protein']} percent protein and {f['fat']} percent fat as supplied.",
        [f"Releases a fast, strong {taste} taste as soluble peptides and free amino acids leak from the bait.",
         "Supplies protein that is already broken down and so very easy to digest.",
         "Lifts attraction in cold water, where intact proteins release little."],
        [("HYDROLYSIS" if made is None else "COMPOSITION",
          made or "Enzymes have cut the protein into small peptides and free amino acids that dissolve at once in "
          "water, so they leave the bait quickly and spread as a taste trail."), _TASTE],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix as the soluble attractor part "
        "of a base, or dissolved in the liquids for glugs and paste wraps.",
        "Dissolves in the eggs and liquid and makes the dough softer and stickier; it binds very little, so reduce "
        "the liquid slightly and keep the structural proteins up.",
        "The soluble peptides do not set in the boil and part of them leaches into the water; short boils or "
        "steaming keep more in the bait.",
        "Softer baits that leak quickly and strongly for the first hours, then fade; they break down sooner than "
        "baits built on whole meals.",
        [cmp[:2]],
        ["High levels make baits soft, sticky and short-lived in the water.",
         "Draws moisture from the air: keep it sealed and dry or it cakes.",
         "Heavily hydrolysed grades taste bitter at high doses; stay within the supplier's range."],
        ["kristinsson2000", "marui1983"],
        {"what": f"{what}. About {f['protein']} percent protein, already broken down.",
         "why": [f"Fast, strong {taste} taste in the water", "Easy to digest", "Works in cold water"],
         "dough": "Dissolves and makes the dough softer and stickier. Use a little less liquid.",
         "cook": "It doesn't set, and some washes out in the boil. Short boils keep more in.",
         "bait": "Baits that leak fast and strong at first and break down sooner.",
         "watch": ["Too much gives soft, short-lived baits", "Keep it sealed: it draws moisture",
                   "Can taste bitter in large amounts"],
         "cmp": [cmp[2]]})


hydro_powder("fish_hydrolysate_powder", "Spray-dried fish protein broken down by enzymes",
             "Spray-dried enzymatic hydrolysate of fish protein; highly soluble peptides.", "fish",
             ("fish_hydrolysate", "{{ingredient:fish_hydrolysate}} is the liquid form and counts as part of the wet "
              "ingredients; the powder is more concentrated and dosed with the dry mix.",
              "The liquid hydrolysate goes in with the wet ingredients; the powder is stronger per gram."))
hydro_powder("hydrolyzed_fish_protein", "Spray-dried soluble fish protein",
             "Spray-dried soluble fish protein hydrolysate of about 85 percent protein.", "fish",
             ("marine_protein_concentrate", "{{ingredient:marine_protein_concentrate}} is refined but not "
              "hydrolysed: it binds better and leaks more slowly; the hydrolysed protein dissolves and leaks at once.",
              "The concentrate binds and leaks slowly; this dissolves and leaks at once."))
hydro_powder("krill_hydrolysate_powder", "Spray-dried krill broken down by enzymes; a soluble pink attractor",
             "Spray-dried enzymatic hydrolysate of Antarctic krill; a soluble pink attractor.", "krill",
             ("krill_meal", "{{ingredient:krill_meal}} is the whole meal: slower, oilier and part of the bait's "
              "body; the hydrolysate leaks the krill taste at once.",
              "Krill meal builds the bait and leaks slowly; the hydrolysate leaks at once."))
hydro_powder("mussel_hydrolysate_powder", "Spray-dried mussel broken down by enzymes",
             "Spray-dried enzymatic mussel hydrolysate; a soluble shellfish attractor.", "mussel",
             ("mussel_meal", "{{ingredient:mussel_meal}} releases its taste slowly from insoluble meat particles; "
              "the hydrolysate dissolves at once.", "Mussel meal leaks slowly; the hydrolysate at once."))
hydro_powder("oyster_hydrolysate_powder", "Spray-dried oyster broken down by enzymes; sweet and soluble",
             "Spray-dried oyster hydrolysate; a soluble, sweet shellfish attractor.", "sweet shellfish",
             ("mussel_hydrolysate_powder", "{{ingredient:mussel_hydrolysate_powder}} is sharper and a little richer "
              "in protein; the oyster hydrolysate is sweeter.",
              "Mussel hydrolysate tastes sharper; oyster is sweeter."))
hydro_powder("shrimp_hydrolysate_powder", "Spray-dried shrimp protein broken down by enzymes",
             "Spray-dried shrimp protein hydrolysate; a soluble crustacean attractor.", "crustacean",
             ("shrimp_meal", "{{ingredient:shrimp_meal}} adds shell, texture and a slow leak; the hydrolysate adds "
              "only the soluble taste, fast.", "Shrimp meal adds texture and a slow leak; this is fast taste only."))
hydro_powder("squid_hydrolysate_powder", "Spray-dried squid protein broken down by enzymes",
             "Spray-dried squid protein hydrolysate; a soluble sweet-savoury attractor.", "sweet-savoury squid",
             ("squid_meal", "{{ingredient:squid_meal}} builds firm bait with a slow leak; the hydrolysate dissolves "
              "and leaks at once.", "Squid meal builds the bait; the hydrolysate leaks at once."))
hydro_powder("soluble_marine_protein", "The water-soluble protein part of fish, dried",
             "Water-soluble fish protein fraction that dissolves and leaks fast, even in cold water.", "fish",
             ("fish_hydrolysate_powder", "{{ingredient:fish_hydrolysate_powder}} works the same way; both are "
              "soluble fish proteins, and the supplier's peptide size and protein figure tell them apart.",
              "Fish hydrolysate powder works the same way."))
hydro_powder("marine_peptide_powder", "Small fish peptides from enzymatic breakdown",
             "Low-molecular-weight fish peptide powder from enzymatic hydrolysis.", "fish",
             ("hydrolyzed_fish_protein", "{{ingredient:hydrolyzed_fish_protein}} is broken down less far; the "
              "peptide powder has smaller peptides, dissolves faster and can taste more bitter.",
              "Hydrolysed fish protein is less broken down; peptides leak faster but can taste bitter."))


# ---- partly soluble fish meals ----------------------------------------------------------------

def soluble_meal(rid, what, definition, process, cmp, status="C", fermented=False):
    f = facts(rid)
    large = f["solubility"] >= 0.6
    mechs = [("HYDROLYSIS" if not fermented else "FERMENTATION", process), _TASTE]
    add(rid, status,
        f"{definition} About {f['protein']} percent protein and {f['fat']} percent fat as supplied.",
        ["Combines fish-meal protein with a soluble fraction that leaks quickly from the bait.",
         "Is easier to digest than standard fish meal, because part of the protein is already broken down.",
         "Strengthens the attraction of fishmeal bases at a small share."],
        mechs,
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix, replacing part of a standard "
        "fish meal where a faster, stronger leak is wanted, especially in cold water.",
        "Takes up liquid and makes the dough " + ("noticeably softer and stickier" if large else "a little softer")
        + " than the same amount of fish meal; it binds " + ("weakly." if f["binding"] < 0.25 else "only moderately."),
        "The insoluble part sets with the egg like fish meal; the soluble part does not set and some of it leaches "
        "into the boiling water.",
        "Baits that leak a strong fish taste early and keep a slower leak from the meal part; they break down "
        "somewhat faster than plain fishmeal baits.",
        [cmp[:2]],
        ["Too much softens the bait and shortens how long it lasts in the water.",
         "Draws moisture and carries fish oil: keep it sealed, cool and dry.",
         "Products under similar names differ in how far the protein is broken down; the supplier's solubility "
         "figure decides."],
        ["kristinsson2000", "nrc2011"],
        {"what": f"{what}. About {f['protein']} percent protein.",
         "why": ["Fishmeal protein plus a fast-leaking part", "Easier to digest than plain fishmeal",
                 "Boosts fishmeal baits in small amounts"],
         "dough": "Makes the dough " + ("softer and stickier" if large else "a little softer")
                  + " than plain fishmeal.",
         "cook": "The meal part sets with the egg; the soluble part partly washes out.",
         "bait": "Early strong fish leak, then a slower one; breaks down a bit faster.",
         "watch": ["Too much gives soft baits", "Keep it sealed, cool and dry", "Products differ: check the label"],
         "cmp": [cmp[2]]})


soluble_meal("hydrolysed_fishmeal", "Fish meal partly broken down by enzymes",
             "Fish meal partly hydrolysed by enzymes for faster release and easier digestion.",
             "Enzymes have broken part of the protein into peptides and free amino acids, which dissolve and leak "
             "while the rest stays as ordinary fish-meal particles.",
             ("fishmeal", "Standard {{ingredient:fishmeal}} leaks slowly and builds more body; the hydrolysed meal "
              "leaks faster and softens the dough.", "Plain fishmeal leaks slowly; this leaks faster."))
soluble_meal("pre_digested_fishmeal", "Fish protein pre-digested by enzymes",
             "Enzymatically pre-digested fish protein concentrate of soluble peptides and free amino acids.",
             "Enzymatic pre-digestion leaves most of the protein as soluble peptides and free amino acids, which "
             "dissolve out of the bait quickly.",
             ("predigested_marine_meal", "{{ingredient:predigested_marine_meal}} is the best-known branded product "
              "of this kind, with a stated solubility; the two are used the same way.",
              "CPSP 90 is a branded product of the same kind, used the same way."))
soluble_meal("predigested_marine_meal", "A branded fish protein concentrate pre-digested by enzymes (CPSP 90)",
             "Branded soluble fish protein concentrate (CPSP 90), pre-digested by enzymes so that most of its "
             "protein is soluble.",
             "Enzymatic pre-digestion leaves most of the protein as soluble peptides and free amino acids; the "
             "producer specifies the soluble share.",
             ("pre_digested_fishmeal", "{{ingredient:pre_digested_fishmeal}} is the generic form of the same idea; "
              "this product has a specified solubility, so it behaves more predictably.",
              "The generic pre-digested fishmeal is the same idea, less tightly specified."), status="P")
soluble_meal("enzyme_treated_fishmeal", "Fish meal treated with enzymes to open the protein",
             "Fish meal treated with proteases to open up the protein; quicker to leak and digest.",
             "Protease treatment breaks part of the protein into peptides; the solubility stays moderate, so most "
             "of the meal still behaves like fish meal.",
             ("hydrolysed_fishmeal", "{{ingredient:hydrolysed_fishmeal}} is broken down further and more soluble; "
              "enzyme-treated meal stays closer to plain fish meal.", "Hydrolysed fishmeal is more soluble."))
soluble_meal("soluble_fishmeal", "Fish meal enriched with dried fish solubles",
             "Fish meal enriched with condensed fish solubles; soluble and quick to leak.",
             "The solubles are the water phase pressed from the cooked fish, rich in peptides, free amino acids and "
             "nucleotides; added back to the meal they make a large share of it soluble.",
             ("fish_solubles_powder", "{{ingredient:fish_solubles_powder}} is the solubles alone, without the meal "
              "part; it is more soluble and gives less body.", "Fish solubles powder is the soluble part alone."))
soluble_meal("fermented_fishmeal", "Fish meal fermented with lactic bacteria",
             "Fish meal fermented with lactic bacteria; tangy, with partly predigested protein.",
             "Lactic bacteria lower the pH and their enzymes partly break down the protein, giving free amino acids "
             "and a tangy, acidic note.",
             ("fishmeal", "Standard {{ingredient:fishmeal}} is neutral in taste and leaks slowly; the fermented meal "
              "is tangy and leaks faster.", "Plain fishmeal is milder and slower; this is tangy and faster."),
             fermented=True)
soluble_meal("enzyme_protein_ppd", "A branded enzyme pre-digested marine protein powder (PPD)",
             "Branded enzyme pre-digested marine protein powder (PPD) for quick amino acid release.",
             "Enzymatic pre-digestion leaves much of the protein as soluble peptides and free amino acids; the "
             "producer's data sheet says how far.",
             ("predigested_marine_meal", "{{ingredient:predigested_marine_meal}} is a comparable branded "
              "pre-digested fish protein with a little more protein; both are used the same way.",
              "CPSP 90 is a comparable product."), status="P")
soluble_meal("pdfm_100_fish_protein", "A branded pre-digested fish meal protein (PDFM 100)",
             "Branded pre-digested fish meal protein (PDFM 100); soluble, fast-leaking marine protein.",
             "Enzymatic pre-digestion leaves much of the protein as soluble peptides and free amino acids; the "
             "producer's data sheet says how far.",
             ("pre_digested_fishmeal", "{{ingredient:pre_digested_fishmeal}} is the generic product of the same "
              "kind.", "The generic pre-digested fishmeal works the same way."), status="P")
hydro_powder("fish_solubles_powder", "Dried condensed fish solubles",
             "Dried condensed fish solubles: soluble peptides, amines and free amino acids.", "fish",
             ("fish_solubles_liquid", "{{ingredient:fish_solubles_liquid}} is the same material before drying and "
              "counts as part of the wet ingredients.", "Liquid fish solubles is the same thing undried."),
             made="The solubles are the water phase pressed from the cooked fish in meal making, condensed and "
                  "dried: peptides, free amino acids, amines and nucleotides that dissolve at once and leave the "
                  "bait quickly.")
soluble_meal("fermented_fish_powder", "Dried fermented fish with a very strong aroma",
             "Dried fermented fish with partly predigested protein and a very strong aroma.",
             "Fermentation breaks part of the protein into free amino acids and gives strong-smelling amines and "
             "acids.",
             ("fermented_fishmeal", "{{ingredient:fermented_fishmeal}} is a milder fermented meal; the powder is "
              "stronger-smelling and more soluble.", "Fermented fishmeal is milder."), fermented=True)

_mpc = facts("marine_protein_concentrate")
add("marine_protein_concentrate", "C",
    f"Refined fish protein concentrate of about {_mpc['protein']} percent protein with little fat or ash; not "
    "hydrolysed.",
    ["Raises the marine protein of a mix with little oil and ash.", "Binds better than fish meal or hydrolysates.",
     "Leaks a moderate fish taste."],
    [("COMPOSITION", "Bones and most of the oil are removed, leaving intact fish protein; some of it is soluble, "
      "most is not."), ("PROTEIN_NETWORK", "The intact protein takes up water and sets with the egg, so it adds "
      "to binding rather than weakening it.")],
    f"Used at {_mpc['usage_min_pct']} to {_mpc['usage_max_pct']} percent of the dry mix to strengthen a marine mix "
    "without making it softer.",
    "Takes up liquid and gives a smooth, cohesive dough.",
    "Sets with the egg and firms the bait.",
    "Firm, clean-smelling baits with a moderate, steady marine leak.",
    [("hydrolyzed_fish_protein", "{{ingredient:hydrolyzed_fish_protein}} dissolves and leaks at once but softens "
      "the bait; the concentrate binds and leaks slowly.")],
    ["Costly for its attraction, which is moderate.", "Not a fast-release attractor; add a soluble one if wanted."],
    ["kristinsson2000"],
    {"what": f"Refined fish protein, about {_mpc['protein']} percent protein, not broken down.",
     "why": ["Marine protein with little oil or bone", "Binds better than fishmeal", "Moderate fish taste"],
     "dough": "Soaks up liquid and gives a smooth dough that holds together.",
     "cook": "Sets with the egg and firms the bait.",
     "bait": "Firm baits with a steady, moderate fish leak.",
     "watch": ["Pricey for its attraction", "Add a fast-leaking attractor if you want one"],
     "cmp": ["Hydrolysed fish protein leaks at once but softens the bait; this binds and leaks slowly."]})


# ---- dry extracts, pastes and algae -----------------------------------------------------------

def dry_extract(rid, what, definition, taste, cmp, salty=False):
    f = facts(rid)
    add(rid, "C",
        f"{definition} About {f['protein']} percent protein as supplied.",
        [f"Adds an immediate {taste} taste that dissolves out of the bait.",
         "Strengthens shellfish and fish bases at a small share."],
        [("EXTRACTION", "Cooking extracts the small soluble compounds of the meat - free amino acids, nucleotides, "
          "betaine and salts - without much intact protein, so nearly all of it dissolves."), _TASTE],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix, or dissolved in the liquids "
        "for soaks and paste.",
        "Dissolves and makes the dough slightly softer and stickier; binds hardly at all.",
        "Does not set; some of it leaches into the boiling water.",
        "Baits with a quick, strong taste leak that fades as the extract washes out.",
        [cmp[:2]],
        ["Draws moisture: keep it sealed and dry."]
        + (["Very salty and strongly seasoned; too much makes baits harsh."] if salty else
           ["Too much softens the bait and shortens its life in the water."]),
        ["carr1996"],
        {"what": f"{what}.",
         "why": [f"Instant {taste} taste", "Boosts shellfish and fish baits"],
         "dough": "Dissolves and makes the dough a little softer.",
         "cook": "Doesn't set; some washes out.",
         "bait": "A quick, strong taste leak that fades.",
         "watch": ["Keep it sealed and dry", "Very salty: use a little" if salty else "Too much softens the bait"],
         "cmp": [cmp[2]]})


dry_extract("shellfish_extract_powder", "A spray-dried cooking extract of mussels and shrimp",
            "Spray-dried cooking extract of mussels and shrimp; a cooking extract, not a hydrolysate.", "shellfish",
            ("shrimp_hydrolysate_powder", "{{ingredient:shrimp_hydrolysate_powder}} is made by enzyme digestion and "
             "carries more peptides; the cooking extract carries mostly the small taste compounds.",
             "The hydrolysate carries more peptides; the extract mostly taste compounds."))
dry_extract("mussel_extract_sd", "A spray-dried mussel cooking extract",
            "Spray-dried mussel cooking extract; a cooking extract, not a hydrolysate.", "mussel",
            ("mussel_hydrolysate_powder", "{{ingredient:mussel_hydrolysate_powder}} is enzyme-digested meat with "
             "more protein; the extract is the cooking liquor, dried.", "The hydrolysate has more protein."))
dry_extract("fish_sauce_powder", "Dried fermented fish sauce: intensely savoury and salty",
            "Dried fermented fish sauce; intensely savoury and strongly seasoned.", "savoury fish",
            ("fermented_fish_extract", "{{ingredient:fermented_fish_extract}} is the liquid counterpart and counts "
             "as part of the wet ingredients.", "The liquid fish extract is the wet counterpart."), salty=True)


def paste(rid, what, definition, cmp):
    f = facts(rid)
    add(rid, "C",
        f"{definition} About {f['protein']} percent protein as supplied; salted.",
        ["Adds a pungent, savoury fermented shrimp note at a very small share.",
         "Strengthens crustacean and spicy flavour profiles."],
        [("FERMENTATION", "Salted shrimp ferment for weeks; their own enzymes and microbes break the protein into "
          "free amino acids, especially glutamate, and produce strong-smelling amines."), _TASTE],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix; crumble and disperse it in the "
        "eggs or liquids before mixing, or it leaves lumps.",
        "Disperses into the liquid and barely changes the dough at such small amounts.",
        "The smell softens a little in the boil but stays strong.",
        "Baits with a pungent savoury leak.",
        [cmp[:2]],
        ["Very salty and pungent: overdosing makes the bait harsh.",
         "Lumps leave hot spots unless it is dispersed first."],
        ["belitz2009"],
        {"what": f"{what}.",
         "why": ["Pungent savoury shrimp note", "Boosts shellfish and spicy baits"],
         "dough": "Mix it into the eggs first; in small amounts it doesn't change the dough.",
         "cook": "The smell softens a little but stays strong.",
         "bait": "A pungent savoury leak.",
         "watch": ["Very salty and strong: use a little", "Break up lumps before mixing"],
         "cmp": [cmp[2]]})


paste("belachan_shrimp_paste", "Fermented Malaysian shrimp paste, pungent and savoury",
      "Belachan: fermented Malaysian shrimp paste, pressed into blocks and dried; pungent and savoury.",
      ("fermented_shrimp_paste", "{{ingredient:fermented_shrimp_paste}} is softer and slightly less concentrated; "
       "belachan is the drier, stronger block form.", "Fermented shrimp paste is softer and a bit milder."))
paste("fermented_shrimp_paste", "Fermented ground shrimp in paste form",
      "Fermented, salted ground shrimp in paste form; very pungent.",
      ("belachan_shrimp_paste", "{{ingredient:belachan_shrimp_paste}} is the dried block form with more protein and "
       "a stronger smell.", "Belachan is the drier, stronger block form."))

_ph = facts("phytoplankton_powder")
add("phytoplankton_powder", "L",
    f"Dried marine microalgae of the Nannochloropsis type; about {_ph['protein']} percent protein and {_ph['fat']} "
    "percent fat as supplied, deep green.",
    ["Colours baits a deep green.", "Adds a fine marine note and omega-3 rich algal oil at very low doses."],
    [("COMPOSITION", "The cells carry protein, chlorophyll, carotenoids and oil rich in the omega-3 fatty acid EPA; "
      "their tough walls release the contents slowly.")],
    f"Used at {_ph['usage_min_pct']} to {_ph['usage_max_pct']} percent of the dry mix; below 2 percent is enough for "
    "colour and a marine note.",
    "At these doses the dough only changes colour.",
    "The green colour darkens slightly in the boil.",
    "Dark green baits with a faint marine note.",
    [("spirulina_powder", "{{ingredient:spirulina_powder}} is a freshwater cyanobacterium with more protein and less "
      "oil and is used for the same colour effect; phytoplankton brings more marine oil.")],
    ["Higher doses make the bait bitter.", "Expensive; its effect on attraction beyond colour is poorly documented.",
     "The algal oil oxidises; keep it sealed and cool."],
    [],
    {"what": "Dried sea algae: a deep green powder with protein and omega-3 oil.",
     "why": ["Deep green colour", "A fine marine note"],
     "dough": "In small doses it only colours the dough.",
     "cook": "The green darkens a little.",
     "bait": "Dark green baits with a faint sea smell.",
     "watch": ["More than 2 percent turns the bait bitter", "Its pull beyond colour is not well proven",
               "Keep it sealed and cool"],
     "cmp": ["Spirulina gives the same colour with more protein; phytoplankton has more marine oil."]})


# ---- marine liquids ---------------------------------------------------------------------------

def marine_liquid(rid, what, definition, taste, made, cmp, status="C", hydrolysate=True):
    f = facts(rid)
    protein = f" About {f['protein']} percent protein as supplied." if f["p"] >= 5 else ""
    add(rid, status,
        definition + protein,
        [f"Carries a soluble {taste} taste into the bait, where it leaks out fast.",
         "Soaks hook baits and boosts pastes, stick mixes and groundbait.",
         "Replaces part of the liquid in the dough while adding attraction."],
        [("HYDROLYSIS" if hydrolysate else "EXTRACTION", made), _TASTE],
        f"Added at {f['ml_min']} to {f['ml_max']} ml per kg of dry mix, counted as part of the wet ingredients, or "
        "used neat or diluted as a soak for hook baits.",
        "Counts as liquid: reduce the eggs or other liquids to match, or the dough turns sticky and soft.",
        "Much of it leaches out during boiling; adding part after cooking, as a soak or glug, keeps more attraction.",
        "Baits with an immediate strong leak that fades over hours; soaked baits carry the most.",
        [cmp[:2]],
        ["Too much softens the dough and can stop baits setting properly.",
         "Once opened it can spoil: keep it cool and closed and shake before use.",
         "Strength varies between products; follow the label."],
        ["kristinsson2000", "carr1996"] if hydrolysate else ["carr1996"],
        {"what": f"{what}.",
         "why": [f"Fast {taste} taste in the water", "For soaks, glugs and paste", "Adds pull as part of the liquid"],
         "dough": "Counts as liquid: use less egg or other liquid, or the dough gets sticky.",
         "cook": "Much of it washes out in the boil. Add some after cooking as a soak.",
         "bait": "A strong leak straight away that fades over hours.",
         "watch": ["Too much stops the bait setting", "Keep it cool and closed; shake before use",
                   "Products differ: follow the label"],
         "cmp": [cmp[2]]})


_ENZ = ("Enzymes break the protein into peptides and free amino acids that are already dissolved, so they move with "
        "the water out of the bait by diffusion.")
_COOK = ("The liquor from cooking or pressing carries the small soluble compounds - free amino acids, nucleotides, "
         "betaine and salts - with little intact protein.")

marine_liquid("fish_protein_hydrolysate", "A liquid fish protein broken down by enzymes",
              "Liquid enzymatic fish protein hydrolysate; soluble peptides that leak fast.", "fish", _ENZ,
              ("fish_hydrolysate", "{{ingredient:fish_hydrolysate}} is made from whole fish and has a little less "
               "protein; the two are used the same way.", "Fish hydrolysate is the whole-fish version, a bit weaker."))
marine_liquid("fish_hydrolysate", "A classic liquid hydrolysate of whole fish, kept with acid",
              "Acid-stabilised liquid hydrolysate of whole fish, a classic soak and paste additive.", "fish", _ENZ,
              ("fish_hydrolysate_powder", "{{ingredient:fish_hydrolysate_powder}} is the dried form, dosed with the "
               "dry mix and much stronger per gram.", "The powder goes in the dry mix and is stronger per gram."))
marine_liquid("krill_hydrolysate", "A liquid krill hydrolysate",
              "Liquid enzymatic hydrolysate of Antarctic krill; a soluble attractor for soaks and paste.", "krill",
              _ENZ, ("krill_hydrolysate_powder", "{{ingredient:krill_hydrolysate_powder}} is the dried form for the "
                     "dry mix.", "The powder version goes in the dry mix."))
marine_liquid("mussel_hydrolysate", "A liquid mussel hydrolysate",
              "Liquid enzymatic mussel hydrolysate; a soluble shellfish attractor.", "mussel", _ENZ,
              ("liquid_mussel_extract", "{{ingredient:liquid_mussel_extract}} is a cooking extract with fewer "
               "peptides; the hydrolysate carries more of the digested protein.",
               "Mussel extract is a cooking liquor with fewer peptides."))
marine_liquid("oyster_hydrolysate", "A liquid oyster hydrolysate with a sweet shellfish note",
              "Liquid oyster hydrolysate; a sweet shellfish attractor.", "sweet shellfish", _ENZ,
              ("liquid_oyster_extract", "{{ingredient:liquid_oyster_extract}} is the cooking liquor, lighter in "
               "peptides.", "Oyster extract is the lighter cooking liquor."))
marine_liquid("shrimp_hydrolysate", "A liquid shrimp hydrolysate",
              "Liquid shrimp protein hydrolysate for soaks, dips and paste.", "shrimp", _ENZ,
              ("shrimp_hydrolysate_powder", "{{ingredient:shrimp_hydrolysate_powder}} is the dried form for the dry "
               "mix.", "The powder version goes in the dry mix."))
marine_liquid("squid_hydrolysate", "A liquid squid hydrolysate, sweet and savoury",
              "Liquid squid protein hydrolysate; a sweet-savoury soluble attractor.", "squid", _ENZ,
              ("liquid_squid_extract", "{{ingredient:liquid_squid_extract}} is a cooking extract with fewer peptides "
               "and less protein.", "Squid extract is a lighter cooking liquor."))
marine_liquid("salmon_hydro_extract", "A liquid salmon protein hydrolysate with a rich salmon smell",
              "Liquid salmon protein hydrolysate with a rich salmon aroma.", "salmon", _ENZ,
              ("fish_hydrolysate", "{{ingredient:fish_hydrolysate}} of mixed fish is the neutral choice; the salmon "
               "version has a richer, oilier smell.", "Fish hydrolysate is more neutral; salmon smells richer."))
marine_liquid("plankton_hydro_calanus_liquid", "A liquid hydrolysate of Calanus, a tiny sea copepod",
              "Liquid hydrolysate of the copepod Calanus finmarchicus, a natural zooplankton attractor.",
              "zooplankton", _ENZ,
              ("krill_hydrolysate", "{{ingredient:krill_hydrolysate}} is the better-documented crustacean "
               "hydrolysate; Calanus gives a similar zooplankton taste with more oil.",
               "Krill hydrolysate is similar and better known."), status="L")
marine_liquid("fish_solubles_liquid", "Condensed fish solubles: thick, pungent and very soluble",
              "Condensed fish solubles of about 50 percent solids; thick, pungent and very soluble.", "fish",
              "The water phase pressed from cooked fish in meal making, condensed; it holds peptides, free amino acids, "
              "amines and nucleotides.",
              ("fish_solubles_powder", "{{ingredient:fish_solubles_powder}} is the same material dried, dosed with "
               "the dry mix.", "Fish solubles powder is the same thing dried."))
marine_liquid("liquid_fish_protein_concentrate", "A concentrated liquid fish protein hydrolysate",
              "Concentrated liquid fish protein hydrolysate of about 20 percent protein.", "fish", _ENZ,
              ("fish_hydrolysate", "{{ingredient:fish_hydrolysate}} is less concentrated, so more of it is needed "
               "for the same effect.", "Fish hydrolysate is weaker, so you need more."))
marine_liquid("predigested_fish_liquid", "Liquid fish protein pre-digested by enzymes",
              "Liquid fish protein pre-digested by enzymes; quick-leaking soluble peptides.", "fish", _ENZ,
              ("liquid_predigested_fish", "{{ingredient:liquid_predigested_fish}} is a very similar product made "
               "from whole fish.", "Liquid predigested fish is almost the same."))
marine_liquid("liquid_predigested_fish", "Whole fish pre-digested into a liquid",
              "Predigested whole fish in liquid form; fast-leaking peptides.", "fish", _ENZ,
              ("predigested_fish_liquid", "{{ingredient:predigested_fish_liquid}} is a very similar product; the "
               "label decides the strength.", "Predigested fish liquid is almost the same."))
marine_liquid("crayfish_hydrolysate_liquid", "A liquid crayfish hydrolysate",
              "Liquid crayfish hydrolysate; a crustacean attractor for soaks and paste.", "crayfish", _ENZ,
              ("shrimp_hydrolysate", "{{ingredient:shrimp_hydrolysate}} is the marine counterpart; crayfish is a "
               "freshwater crustacean.", "Shrimp hydrolysate is the marine counterpart."))
marine_liquid("crustacean_extract_concentrate", "A concentrated soluble extract of shrimp and crab",
              "Concentrated water-soluble extract of shrimp and crab for dips and paste.", "crustacean", _COOK,
              ("liquid_crustacean_extract", "{{ingredient:liquid_crustacean_extract}} is the weaker, ready-to-use "
               "version.", "The liquid crustacean extract is weaker."), hydrolysate=False)
marine_liquid("fermented_fish_extract", "A pungent liquid fermented fish extract",
              "Liquid fermented fish extract; pungent, savoury and very soluble.", "savoury fish",
              "Fermentation breaks the fish protein into free amino acids and forms strong-smelling amines and acids, "
              "all dissolved.",
              ("fish_sauce_powder", "{{ingredient:fish_sauce_powder}} is the dried, salted counterpart for the dry "
               "mix.", "Fish sauce powder is the dry counterpart."), hydrolysate=False)
marine_liquid("green_lipped_mussel_extract_liquid", "A liquid extract of green-lipped mussel",
              "Aqueous extract of green-lipped mussel for soaks, dips and paste.", "green-lipped mussel", _COOK,
              ("glm_powder", "{{ingredient:glm_powder}} is the whole freeze-dried mussel, slower and more "
               "nutritious; the extract gives the taste at once.", "GLM powder is the whole mussel; slower."),
              hydrolysate=False)
marine_liquid("liquid_oyster_extract", "A liquid oyster cooking extract with a sweet shellfish note",
              "Oyster cooking extract; a sweet shellfish note.", "sweet shellfish", _COOK,
              ("oyster_hydrolysate", "{{ingredient:oyster_hydrolysate}} carries more digested protein.",
               "Oyster hydrolysate carries more protein."), hydrolysate=False)
marine_liquid("marine_phytoplankton_extract", "A liquid extract of sea algae with a green marine note",
              "Liquid extract of marine microalgae; a green marine note.", "green marine",
              "Extraction carries the soluble algal compounds - amino acids, sugars and salts - and colour.",
              ("phytoplankton_powder", "{{ingredient:phytoplankton_powder}} is the whole dried algae, mainly for "
               "colour; the extract is used for its soluble taste.", "Phytoplankton powder is the whole dried algae."),
              status="L", hydrolysate=False)
marine_liquid("mollusc_extract_concentrate", "A concentrated cooking extract of mussels and clams",
              "Concentrated cooking extract of mussels and clams.", "mollusc", _COOK,
              ("liquid_mussel_extract", "{{ingredient:liquid_mussel_extract}} is weaker and of mussel alone.",
               "Mussel extract is weaker and mussel only."), hydrolysate=False)
marine_liquid("squid_stim_extract", "A liquid squid extract with added taste stimulants",
              "Liquid squid extract with added taste stimulants; the added compounds follow the product's recipe.",
              "squid", _COOK,
              ("liquid_squid_extract", "{{ingredient:liquid_squid_extract}} is the plain extract without added "
               "stimulants.", "Squid extract is the plain version."), status="P", hydrolysate=False)
marine_liquid("liquid_crustacean_extract", "A liquid shrimp and crab extract",
              "Liquid shrimp and crab extract.", "crustacean", _COOK,
              ("crustacean_extract_concentrate", "{{ingredient:crustacean_extract_concentrate}} is the stronger "
               "concentrate.", "The concentrate is stronger."), hydrolysate=False)
marine_liquid("liquid_mussel_extract", "A liquid mussel cooking extract",
              "Liquid mussel cooking extract; natural shellfish taste.", "mussel", _COOK,
              ("mussel_hydrolysate", "{{ingredient:mussel_hydrolysate}} carries more digested protein; the extract is "
               "lighter.", "Mussel hydrolysate carries more protein."), hydrolysate=False)
marine_liquid("liquid_squid_extract", "A liquid squid extract, sweet and savoury",
              "Liquid squid extract; a sweet-savoury soluble attractor.", "squid", _COOK,
              ("squid_hydrolysate", "{{ingredient:squid_hydrolysate}} carries more digested protein.",
               "Squid hydrolysate carries more protein."), hydrolysate=False)
marine_liquid("crab_egg_extract", "A liquid extract of crab roe",
              "Liquid extract of crab roe, rich in free amino acids and carotenoids.", "crab",
              "Extraction carries the soluble compounds of the roe - free amino acids, nucleotides and carotenoid "
              "colour.",
              ("liquid_crustacean_extract", "{{ingredient:liquid_crustacean_extract}} is the broader shrimp and crab "
               "extract; the roe extract is more specific and less documented.",
               "Crustacean extract is the broader, better-known option."), status="L", hydrolysate=False)
marine_liquid("shore_crab_extract_7419", "A branded liquid extract of shore crab (product 7419)",
              "Liquid extract of shore crab (Carcinus maenas), product code 7419.", "crab", _COOK,
              ("liquid_crustacean_extract", "{{ingredient:liquid_crustacean_extract}} is the generic shrimp and crab "
               "extract; this is one producer's specified product.", "Crustacean extract is the generic option."),
              status="P", hydrolysate=False)
