"""Functional knowledge: additive (free amino acids, betaine and taste stimulants, nucleotides,
minerals and vitamins)."""

from functional_knowledge_content.book import Book

book = Book()
add = book.add

# ---- free amino acids


def _amino(rid, short, sol, taste, role, dose_note, other, cmp_tech, cmp_plain, limit, watch, leak=True):
    """One free amino acid; sol is the catalog's cold-water solubility in plain words."""
    sparing = sol.startswith("sparingly")
    if sparing:
        release = ("It is only sparingly soluble, so it leaks slowly: what dissolves reaches the water around the "
                   "bait, where carp taste it with their lips and barbels, and the rest stays in the bait.")
    else:
        release = ("It dissolves readily, so it leaks out of the bait into the water around it, where carp taste "
                   "it with their lips and barbels." if leak else
                   "It dissolves poorly, so little of it leaks from the bait; it acts mainly as nutrition.")
    add(rid,
        define=f"{short}: a single free amino acid as a pure crystalline powder; {sol}; {taste}.",
        functions=[role, "Completes the amino acid profile of the bait."],
        mechanisms=[("taste", "TASTE_STIMULATION" if leak else "COMPOSITION", release)],
        use=f"0.1 to 1 percent of the dry mix; {dose_note}",
        dough=("Stays mostly undissolved as a fine powder in the dough; no effect on binding at these doses."
               if sparing else
               "Dissolves in the egg or is carried as a fine powder; no effect on binding at these doses."),
        cook="Stable through a normal boil; a little may brown with sugars (Maillard reaction).",
        finished=("Leaks slowly over the first day of soaking; part of it stays until the bait breaks down."
                  if sparing else
                  "Leaks out with the soluble fraction in the first hours of soaking." if leak else
                  "Stays mostly inside the bait and is released only as the bait breaks down."),
        compare=[(other, cmp_tech)],
        limits=[limit, "Not counted as protein in the catalog: free amino acids are entered apart from bulk "
                       "protein."],
        plain={
            "what": f"{short.split(' (')[0]}: one pure amino acid as a powder.",
            "why": f"• {role.rstrip('.')}\n• Rounds off the amino acids of the mix\n• Use 0.1–1 % of the dry mix",
            "dough": "No change to the dough.",
            "cook": "Survives the boil.",
            "fin": ("Leaks out slowly over the first day." if sparing else
                    "Leaks out of the bait in the first hours." if leak else
                    "Stays in the bait; hardly any leaks out."),
            "watch": f"• {watch}\n• Not counted as protein",
            "cmp": [cmp_plain],
        },
        refs=["kasumyan", "nrc_fish"], flags=["NO_ATTRACTION_RANKING"])


_amino("alanine", "L-alanine", "very soluble, about 165 g/l", "sweet-tasting",
       "Acts as one of the strongest amino acid feeding stimulants for carp.",
       "often combined with glycine and {{ingredient:l_proline}} in sweet and fishy baits.",
       "glycine", "Glycine is cheaper and also sweet; {{ingredient:alanine}} is usually rated the stronger "
       "stimulant.", "Glycine is cheaper; alanine is usually the stronger stimulant.",
       "Overdosing adds no benefit and can make the bait taste flat.", "More is not better")
_amino("aspartic_acid", "L-aspartic acid", "poorly soluble, about 5 g/l", "sour",
       "Adds a sour note and a weak taste stimulus.",
       "mainly for profile balance rather than attraction.",
       "glutamic_acid", "Glutamic acid is its savoury twin; both dissolve poorly in their acid form.",
       "Glutamic acid is savoury; both dissolve poorly.",
       "Weak stimulant and sour: not a main attractor.", "A weak attractor", leak=False)
_amino("beta_alanine", "Beta-alanine (3-aminopropanoic acid)", "very soluble, about 500 g/l",
       "sweet", "Adds a moderate sweet taste stimulus.",
       "combined with other sweet amino acids.",
       "alanine", "L-alanine is the stronger stimulant; {{ingredient:beta_alanine}} is a related but different "
       "molecule.", "L-alanine is usually stronger.",
       "A moderate stimulant; it does not replace L-alanine.", "Not the same as L-alanine")
_amino("glutamic_acid", "L-glutamic acid", "poorly soluble in its acid form, about 9 g/l",
       "the umami amino acid",
       "Adds savoury (umami) taste where it dissolves.",
       "use {{ingredient:msg}} instead when the umami should leak quickly.",
       "msg", "MSG is the sodium salt and dissolves almost completely; {{ingredient:glutamic_acid}} stays "
       "largely undissolved.", "MSG dissolves easily; the acid form hardly leaks.",
       "The acid form leaks little; it slightly acidifies the bait.", "Leaks little: MSG is the leaky form",
       leak=False)
_amino("glycine", "Glycine", "very soluble, about 250 g/l", "sweet",
       "Acts as a strong, cheap sweet feeding stimulant.",
       "a common base of amino acid blends.",
       "alanine", "L-alanine is often rated stronger; {{ingredient:glycine}} is cheaper and equally easy to "
       "dissolve.", "Alanine is often stronger; glycine is cheaper.",
       "Overdosing brings no extra effect.", "More is not better")
_amino("l_arginine", "L-arginine", "well soluble, about 150 g/l", "slightly bitter and alkaline",
       "Acts as one of the better taste stimulants for carp.",
       "often paired with sweet amino acids.",
       "l_lysine", "L-lysine is used mainly to fill a nutritional gap; {{ingredient:l_arginine}} is chosen more "
       "for taste.", "Lysine is mainly for nutrition; arginine more for taste.",
       "Its basic reaction slightly raises the pH, which weakens acid preservatives.",
       "Can weaken acid preservatives")
_amino("l_asparagine", "L-asparagine", "sparingly soluble, about 25 g/l", "mild-tasting",
       "Adds a mild nutrient with a weak taste effect.",
       "mainly for nutrition.",
       "aspartic_acid", "Aspartic acid is its sour relative; {{ingredient:l_asparagine}} is milder and a "
       "little more soluble.", "Aspartic acid is sour; asparagine is milder.",
       "Weak taste effect: not an attractor.", "Weak attractor", leak=False)
_amino("l_cysteine", "L-cysteine (as hydrochloride)", "readily soluble", "it smells sulphurous",
       "Adds a sulphurous, meaty taste that carp respond to.",
       "dose low because of the smell.",
       "l_cystine", "L-cystine is the insoluble, oxidised form that leaks nothing; "
       "{{ingredient:l_cysteine}} dissolves and smells.", "Cystine is the insoluble form; cysteine leaks.",
       "Its hydrochloride is acidic and it oxidises to cystine in air.", "Strong sulphur smell if overdosed")
_amino("l_cystine", "L-cystine", "practically insoluble, about 0.1 g/l", "almost tasteless",
       "Adds sulphur amino acid for nutrition without taste.",
       "it leaks nothing.",
       "l_cysteine", "L-cysteine dissolves and gives the sulphur note; {{ingredient:l_cystine}} stays in the "
       "bait.", "Cysteine dissolves and smells; cystine does neither.",
       "No leakage and no attraction.", "No attraction effect", leak=False)
_amino("l_glutamine", "L-glutamine", "moderately soluble, about 40 g/l", "faintly savoury",
       "Adds a faint savoury taste and nutrition.",
       "note that it turns slowly into glutamate in a boiled, stored bait.",
       "glutamic_acid", "Glutamic acid is the acid form; {{ingredient:l_glutamine}} is more soluble and partly "
       "turns into glutamate with heat and time.", "Glutamine partly turns into glutamate over time.",
       "Not stable in stored, moist baits.", "Changes in stored baits")
_amino("l_histidine", "L-histidine", "moderately soluble, about 45 g/l",
       "giving the savoury note of tuna and other dark-fleshed fish",
       "Adds the savoury, fishy note of dark-fleshed fish.",
       "suits fish and tuna baits.",
       "taurine", "Taurine is a sulphonic acid many fish detect strongly; {{ingredient:l_histidine}} gives the "
       "dark-fish note.", "Taurine is a different stimulant; histidine tastes of dark fish.",
       "A moderate stimulant on its own.", "A moderate attractor alone")
_amino("l_isoleucine", "L-isoleucine", "sparingly soluble, about 40 g/l", "bitter",
       "Fills a branched-chain amino acid gap; a weak stimulant.",
       "dose low because of its bitterness.",
       "l_valine", "L-valine is more soluble and bitter-sweet; {{ingredient:l_isoleucine}} is more bitter.",
       "Valine is less bitter.", "Bitter: a weak stimulant.", "Bitter: dose low")
_amino("l_leucine", "L-leucine", "sparingly soluble, about 24 g/l", "bitter",
       "Fills a branched-chain amino acid gap; a weak stimulant for carp.",
       "mainly for nutrition.",
       "l_isoleucine", "Both are bitter branched-chain amino acids; {{ingredient:l_leucine}} is the less "
       "soluble.", "Both are bitter; leucine dissolves less.", "Bitter and weak as an attractor.",
       "Bitter: mainly for nutrition")
_amino("l_lysine", "L-lysine (as hydrochloride)", "very soluble", "mildly bitter",
       "Corrects the lysine gap of wheat and maize mixes.",
       "used where cereal meals dominate.",
       "l_methionine", "L-methionine corrects the sulphur amino acid gap of plant meals; "
       "{{ingredient:l_lysine}} corrects the lysine gap of cereals.", "Methionine fills a different gap.",
       "Adds little attraction.", "Mainly for nutrition")
_amino("l_methionine", "L-methionine", "moderately soluble, about 55 g/l", "it has a sulphur note",
       "Corrects the methionine gap of mixes built on plant meals.",
       "useful with soya and pea proteins.",
       "l_lysine", "L-lysine fills the cereal gap; {{ingredient:l_methionine}} fills the gap of legume meals.",
       "Lysine fills a different gap.", "A sulphur smell at higher doses.", "Sulphur smell if overdosed")
_amino("l_ornithine", "L-ornithine (as hydrochloride)", "very soluble", "mild-tasting",
       "Adds a soluble amino acid with little known effect on carp.",
       "experimental rather than proven.",
       "l_arginine", "L-arginine is the better-known stimulant; {{ingredient:l_ornithine}} is related to it "
       "but little studied in carp.", "Arginine is the better-known choice.",
       "Little evidence for an attraction effect.", "Little proof it attracts")
_amino("l_phenylalanine", "L-phenylalanine", "sparingly soluble, about 28 g/l", "bitter",
       "Fills an aromatic amino acid gap; a weak stimulant.",
       "mainly for nutrition.",
       "l_tyrosine", "L-tyrosine is practically insoluble; {{ingredient:l_phenylalanine}} dissolves a little "
       "and is its precursor.", "Tyrosine hardly dissolves.", "Bitter; weak as an attractor.",
       "Bitter: mainly for nutrition")
_amino("l_proline", "L-proline", "extremely soluble", "sweet",
       "Acts as one of the strongest amino acid stimulants for carp.",
       "a favourite in sweet and fishy amino blends.",
       "alanine", "Both are sweet strong stimulants; {{ingredient:l_proline}} dissolves even more readily.",
       "Both are strong and sweet.", "Expensive: use it where leakage matters most.", "Costly per kg")
_amino("l_serine", "L-serine", "very soluble, about 250 g/l", "sweet",
       "Adds a moderate sweet taste stimulus.",
       "combined with glycine and alanine.",
       "glycine", "Glycine is cheaper and similar in effect; {{ingredient:l_serine}} adds variety to a blend.",
       "Glycine is cheaper and similar.", "A moderate stimulant only.", "A moderate attractor")
_amino("l_threonine", "L-threonine", "soluble, about 90 g/l", "slightly sweet",
       "Adds a moderate taste stimulus and fills a nutritional gap.",
       "useful in cereal-heavy mixes.",
       "l_serine", "L-serine is sweeter; {{ingredient:l_threonine}} is chosen for nutrition as much as taste.",
       "Serine is sweeter.", "A moderate stimulant.", "A moderate attractor")
_amino("l_tryptophan", "L-tryptophan", "poorly soluble, about 11 g/l", "bitter",
       "Fills a tryptophan gap for nutrition.",
       "use it for nutrition, not attraction.",
       "l_lysine", "L-lysine is the usual first gap of cereal mixes; {{ingredient:l_tryptophan}} matters in "
       "maize-based mixes.", "Lysine is usually the first gap.", "Bitter and weak as an attractor.",
       "Bitter: for nutrition only", leak=False)
_amino("l_tyrosine", "L-tyrosine", "practically insoluble, about 0.5 g/l", "almost tasteless",
       "Adds aromatic amino acid for nutrition only.",
       "it leaks nothing.",
       "l_phenylalanine", "L-phenylalanine dissolves a little; {{ingredient:l_tyrosine}} practically not at "
       "all.", "Phenylalanine dissolves a little; tyrosine not at all.", "No leakage and no attraction.",
       "No attraction effect", leak=False)
_amino("l_valine", "L-valine", "soluble, about 88 g/l", "bitter-sweet",
       "Adds a moderate bitter-sweet stimulus.",
       "the most soluble of the branched-chain amino acids.",
       "l_leucine", "L-leucine dissolves much less and tastes more bitter; {{ingredient:l_valine}} leaks "
       "better.", "Leucine dissolves less and is more bitter.", "Bitter note at higher doses.",
       "Bitter if overdosed")

# ---- betaine and taste stimulants

_BETAINE_MECH = ("betaine_taste", "TASTE_STIMULATION",
                 "Betaine (trimethylglycine) is highly soluble and a well-documented feeding stimulant for many "
                 "fish; it leaks quickly from the bait and keeps working in cold water.")

add("betaine",
    define="Anhydrous betaine (trimethylglycine) from sugar beet: a very soluble, sweet-savoury feeding "
           "stimulant.",
    functions=[
        "Stimulates feeding as one of the best-known bait additives.",
        "Adds a sweet-savoury taste that leaks quickly, also in cold water.",
    ],
    mechanisms=[_BETAINE_MECH],
    use="0.5 to 2 percent of the dry mix, mixed with the powders or dissolved in the eggs.",
    dough="Dissolves and draws moisture; the dough may soften slightly.",
    cook="Stable through the boil; part of it leaches into the water.",
    finished="Fast leakage of taste into the swim; the effect is strongest in the first hours.",
    compare=[
        ("betaine_hcl",
         "Betaine HCl is the acidic salt and lowers pH; {{ingredient:betaine}} is neutral."),
        ("liquid_betaine", "Liquid betaine is the same active in water, for soaks and pastes."),
    ],
    limits=[
        "Hygroscopic: keep sealed.",
        "Quickly washed out; it does not stay in the bait for long.",
    ],
    plain={
        "what": "A natural feeding trigger from sugar beet.",
        "why": "• A proven feeding trigger\n• Works well in cold water\n• Use 0.5–2 % of the dry mix",
        "dough": "Dissolves and may soften the dough a little.",
        "cook": "Survives the boil; some washes out.",
        "fin": "Taste leaks out fast, strongest in the first hours.",
        "watch": "• Keep it sealed: it pulls in moisture\n• Washes out quickly",
        "cmp": ["Betaine HCl is the sour form.", "Liquid betaine is the same in water."],
    },
    refs=["kasumyan"], flags=["NO_ATTRACTION_RANKING"])

add("betaine_hcl",
    define="Betaine hydrochloride: the acidic salt form of betaine.",
    functions=[
        "Stimulates feeding like betaine.",
        "Lowers the pH of the bait slightly.",
    ],
    mechanisms=[_BETAINE_MECH,
                ("acid", "PH_ADJUSTMENT",
                 "It releases hydrochloric acid when dissolved, so it acidifies the bait, which can help weak-acid "
                 "preservatives.")],
    use="0.5 to 2 percent of the dry mix.",
    dough="Dissolves readily; a strongly acid dough sets a little less firmly.",
    cook="Stable through the boil.",
    finished="Fast taste leakage with a sharper note than plain betaine.",
    compare=[
        ("betaine",
         "Plain betaine is neutral; {{ingredient:betaine_hcl}} carries acid as well, and gives slightly less "
         "betaine per gram."),
    ],
    limits=[
        "Acidic: it can weaken egg binding at high doses.",
        "Hygroscopic; keep sealed.",
    ],
    plain={
        "what": "The sour, acid form of betaine.",
        "why": "• A feeding trigger\n• Makes the bait slightly sour\n• Use 0.5–2 % of the dry mix",
        "dough": "Dissolves; a very sour dough sets a bit softer.",
        "cook": "Survives the boil.",
        "fin": "Fast-leaking taste with a sharper edge.",
        "watch": "• Too much softens egg-bound baits\n• Keep it sealed",
        "cmp": ["Plain betaine is not sour and a bit stronger per gram."],
    },
    refs=["kasumyan", "fennema"], flags=["NO_ATTRACTION_RANKING"])

add("liquid_betaine",
    define="Liquid betaine: betaine dissolved in water, for soaks, glugs and pastes.",
    functions=[
        "Adds betaine to soaks and pastes without dry powder.",
        "Boosts hook baits and particles as a glug.",
    ],
    mechanisms=[_BETAINE_MECH],
    use="Counted with the wet ingredients at 0.5 to 3 percent of the dry mix (5 to 30 ml per kg), or used as a "
        "soak.",
    dough="Adds water; reduce other liquids accordingly.",
    cook="Stable; as a soak after boiling it stays near the bait surface.",
    finished="A strong, fast taste release, especially from soaked hook baits.",
    compare=[
        ("betaine",
         "The powder is more concentrated; {{ingredient:liquid_betaine}} is handier for soaks."),
    ],
    limits=[
        "Its water counts towards the dough liquid.",
        "Strength depends on the concentration of the product.",
    ],
    plain={
        "what": "Betaine dissolved in water.",
        "why": "• Easy betaine for soaks and pastes\n• Boosts hook baits\n• Use 5–30 ml per kg of dry mix",
        "dough": "Adds water: use a little less other liquid.",
        "cook": "Survives the boil; as a soak it stays at the surface.",
        "fin": "Fast, strong taste release.",
        "watch": "• Adds water to the dough\n• Products differ in strength",
        "cmp": ["The powder is stronger per gram."],
    },
    refs=["kasumyan"], flags=["NO_ATTRACTION_RANKING"])

add("beta_stim",
    define="Beta stim: a branded taste-stimulant blend built on betaine; the exact make-up depends on the "
           "product.",
    functions=[
        "Stimulates feeding with betaine and partner stimulants.",
        "Adds fast-leaking taste, also in cold water.",
    ],
    mechanisms=[_BETAINE_MECH],
    use="0.5 to 2 percent of the dry mix, dosed by weight.",
    dough="Dissolves; may soften the dough slightly.",
    cook="Stable through the boil.",
    finished="Fast taste leakage.",
    compare=[
        ("betaine",
         "Plain betaine is one known active; {{ingredient:beta_stim}} is a blend whose partners the maker "
         "sets."),
    ],
    limits=[
        "Composition is set by the maker and can change.",
        "Hygroscopic; keep sealed.",
    ],
    plain={
        "what": "A branded feeding-trigger blend based on betaine.",
        "why": "• A betaine-based feeding trigger\n• Leaks fast, also in winter\n• Use 0.5–2 % of the dry mix",
        "dough": "Dissolves; the dough may soften a little.",
        "cook": "Survives the boil.",
        "fin": "Taste leaks out quickly.",
        "watch": "• The recipe is the maker's\n• Keep it sealed",
        "cmp": ["Plain betaine is the known single ingredient."],
    },
    status="P", refs=["kasumyan"], flags=["NO_ATTRACTION_RANKING"])

add("taurine",
    define="Taurine: a sulphur-containing amino sulphonic acid that many fish detect strongly; a free, "
           "soluble powder.",
    functions=[
        "Adds a taste stimulus that fish detect at low levels.",
        "Suits fish and shellfish baits.",
    ],
    mechanisms=[
        ("taste", "TASTE_STIMULATION",
         "Taurine is abundant in fish and shellfish flesh; it dissolves and leaks out, giving a marine-like "
         "taste signal."),
    ],
    use="0.1 to 1 percent of the dry mix.",
    dough="No effect on handling.",
    cook="Very heat-stable.",
    finished="Steady leakage of a marine taste signal.",
    compare=[
        ("betaine", "Betaine is the broader, sweeter stimulant; {{ingredient:taurine}} gives a marine note."),
    ],
    limits=[
        "Responses vary between species; evidence for carp is mixed.",
        "Adds no protein value.",
    ],
    plain={
        "what": "A sulphur amino compound found in fish and shellfish.",
        "why": "• A marine-style taste signal\n• Suits fish and shellfish baits\n• Use 0.1–1 % of the dry mix",
        "dough": "No change to the dough.",
        "cook": "Very stable in the boil.",
        "fin": "Steady marine taste leakage.",
        "watch": "• Evidence for carp is mixed\n• Not counted as protein",
        "cmp": ["Betaine is sweeter and broader in effect."],
    },
    refs=["kasumyan"], flags=["NO_ATTRACTION_RANKING"])

add("dmpt",
    define="DMPT (dimethylpropiothetin): a sulphur compound from marine algae, sold as a very soluble "
           "feeding stimulant powder.",
    functions=[
        "Acts as a strong feeding stimulant at low doses.",
        "Adds a marine, sulphurous note.",
    ],
    mechanisms=[
        ("taste", "TASTE_STIMULATION",
         "Like betaine it is a methylated, highly soluble compound; aquaculture trials report stronger feeding "
         "responses in several fish, though evidence for carp in baits is mostly practical."),
    ],
    use="0.05 to 0.5 percent of the dry mix.",
    dough="No effect on handling.",
    cook="Stable through the boil.",
    finished="Fast-leaking, marine-smelling taste signal.",
    compare=[
        ("betaine",
         "Betaine is the well-studied classic; {{ingredient:dmpt}} is used at lower doses and smells more "
         "strongly."),
    ],
    limits=[
        "Evidence for carp comes mostly from practice; treat claims with care.",
        "A strong smell when overdosed.",
    ],
    plain={
        "what": "A sulphur feeding trigger from sea algae.",
        "why": "• A strong feeding trigger at small doses\n• Adds a marine note\n"
               "• Use 0.05–0.5 % of the dry mix",
        "dough": "No change to the dough.",
        "cook": "Survives the boil.",
        "fin": "Fast-leaking marine taste.",
        "watch": "• Proof for carp is mostly anglers' experience\n• Smells strongly if overdosed",
        "cmp": ["Betaine is the better-studied choice."],
    },
    status="L", confidence=("High", "Low"), refs=["kasumyan"], flags=["NO_ATTRACTION_RANKING"])


def _stim(rid, define, function, note, dose, dose_plain, other, cmp_tech, cmp_plain, what, status="P"):
    """A branded or proprietary taste-stimulant powder."""
    add(rid,
        define=define,
        functions=[function, "Adds fast-leaking soluble taste."],
        mechanisms=[("soluble_taste", "TASTE_STIMULATION",
                     "Its soluble taste compounds dissolve and leak out of the bait quickly; " + note)],
        use=dose,
        dough="Dissolves in the liquids; no effect on binding.",
        cook="Largely stable through the boil; part leaches into the water.",
        finished="A quick taste release in the first hours.",
        compare=[(other, cmp_tech)],
        limits=["The recipe is set by the maker; effect and strength cannot be checked from the label.",
                "Hygroscopic; keep sealed and dry."],
        plain={
            "what": what,
            "why": f"• {function}\n• Leaks taste quickly\n• {dose_plain}",
            "dough": "Dissolves; no change to the dough.",
            "cook": "Mostly survives the boil.",
            "fin": "Quick taste release.",
            "watch": "• The maker's recipe: strength varies\n• Keep it sealed",
            "cmp": [cmp_plain],
        },
        status=status, confidence=("Medium", "Low"), refs=["kasumyan"], flags=["NO_ATTRACTION_RANKING"])


_stim("aminol_powder", "Aminol powder: a proprietary powdered taste enhancer of free amino acids and "
      "vitamins.", "Adds a blend of free amino acids and vitamins.", "free amino acids are the main actives.",
      "0.5 to 2 percent of the dry mix, dosed by the label.", "Use 0.5–2 % of the dry mix",
      "glycine", "Single amino acids such as {{ingredient:glycine}} are known quantities; "
      "{{ingredient:aminol_powder}} is a ready blend.", "A single amino acid is a known quantity.",
      "A branded amino acid and vitamin powder.")
_stim("keramine_hd", "Keramine HD: a proprietary high-density amino acid and peptide attractor powder with "
      "about 20 percent protein.", "Adds concentrated amino acids and peptides.",
      "peptides and free amino acids give a savoury signal.", "0.5 to 2 percent of the dry mix, dosed by the "
      "label.", "Use 0.5–2 % of the dry mix", "aminol_powder",
      "Both are proprietary amino powders; {{ingredient:keramine_hd}} is the more peptide-rich, savoury one.",
      "Aminol is another branded amino powder.", "A branded, savoury amino and peptide powder.")
_stim("fish_stim", "Fish stim: a powdered, fish-derived taste stimulant.", "Adds a fishy, savoury taste signal.",
      "fish-derived peptides and amino acids carry a marine signal.", "0.5 to 2 percent of the dry mix, dosed "
      "by the label.", "Use 0.5–2 % of the dry mix", "squid_stim",
      "Squid stim gives a sweeter squid note; {{ingredient:fish_stim}} a general fishy one.",
      "Squid stim is sweeter.", "A fishy taste booster powder.")
_stim("squid_stim", "Squid stim: a powdered, squid-derived taste stimulant.", "Adds a sweet-savoury squid "
      "taste.", "squid-derived amino acids and peptides carry a sweet marine signal.", "0.5 to 2 percent of the "
      "dry mix, dosed by the label.", "Use 0.5–2 % of the dry mix", "fish_stim",
      "Fish stim is more generally fishy; {{ingredient:squid_stim}} is sweeter.", "Fish stim is more fishy.",
      "A squid taste booster powder.")
_stim("smoked_baconstim", "Smoked baconstim: a branded smoked-bacon taste stimulant powder.",
      "Adds a smoky, meaty taste.", "smoke and meat flavour compounds leak with the soluble carrier.",
      "0.5 to 2 percent of the dry mix, dosed by the label.", "Use 0.5–2 % of the dry mix",
      "meat_flavour", "Meat flavour is a liquid concentrate; {{ingredient:smoked_baconstim}} is a powder with "
      "a smoky edge.", "Meat flavour is liquid; this is a smoky powder.", "A smoky bacon taste powder.")
_stim("swiss_cheesestim", "Swiss cheesestim: a branded Swiss-cheese taste stimulant powder.",
      "Adds a rich cheese taste.", "dairy flavour compounds leak with the soluble carrier.",
      "0.5 to 2 percent of the dry mix, dosed by the label.", "Use 0.5–2 % of the dry mix",
      "butyric_acid", "Butyric acid is the sharp cheesy top note; {{ingredient:swiss_cheesestim}} gives a "
      "rounder cheese taste.", "Butyric acid is sharper.", "A cheese taste powder.")
_stim("lactose_stim", "Lactose stim: a sweet taste stimulant built on lactose.",
      "Adds a sweet, milky taste.", "lactose and added sweet compounds carry a dairy signal.",
      "0.5 to 2 percent of the dry mix, dosed by the label.", "Use 0.5–2 % of the dry mix",
      "lactose", "Plain lactose is only mildly sweet; {{ingredient:lactose_stim}} is flavoured and "
      "sweetened.", "Plain lactose is milder.", "A sweet, milky taste powder.")
_stim("savoury_palatant_powder", "Savoury palatant powder: a palatability enhancer of hydrolysed proteins and "
      "yeast, about 30 percent protein.", "Adds a savoury, meaty taste.",
      "peptides, free amino acids and yeast nucleotides add savoury depth.", "0.5 to 3 percent of the dry mix, "
      "dosed by the label.", "Use 0.5–3 % of the dry mix", "yeast_extract_powder",
      "Yeast extract is the single savoury base; {{ingredient:savoury_palatant_powder}} combines it with "
      "protein hydrolysates.", "Yeast extract is the plain savoury base.", "A savoury taste powder.",
      status="L")

# ---- nucleotides and umami

_NUC_MECH = ("umami_synergy", "TASTE_STIMULATION",
             "Nucleotides such as IMP and GMP give umami taste and strongly amplify the taste of glutamate and "
             "other free amino acids; several fish respond to IMP as a feeding stimulant.")


def _nucleotide(rid, define, what, other, cmp_tech, cmp_plain, note="", status="C"):
    add(rid,
        define=define,
        functions=["Boosts savoury (umami) taste together with free amino acids.",
                   "Adds a fast-leaking savoury signal."],
        mechanisms=[_NUC_MECH],
        use="0.05 to 0.5 percent of the dry mix, together with amino acids or a savoury base." + note,
        dough="No effect on handling.",
        cook="Stable at boiling temperature for the time of a boil.",
        finished="A savoury taste that leaks quickly.",
        compare=[(other, cmp_tech)],
        limits=["Works best with glutamate or amino acids; little effect alone.",
                "Costly; small doses are enough."],
        plain={
            "what": what,
            "why": "• Boosts savoury taste\n• Works with amino acids\n• Use 0.05–0.5 % of the dry mix",
            "dough": "No change to the dough.",
            "cook": "Survives the boil.",
            "fin": "Savoury taste that leaks quickly.",
            "watch": "• Needs amino acids or MSG to shine\n• A little is enough",
            "cmp": [cmp_plain],
        },
        status=status, refs=["belitz", "kasumyan"], flags=["NO_ATTRACTION_RANKING"])


_nucleotide("disodium_inosinate_e631", "Disodium inosinate (E631): the sodium salt of inosine monophosphate, "
            "an umami flavour enhancer.", "An umami booster (E631).", "disodium_guanylate_e627",
            "Guanylate is stronger per gram; the two are usually sold together as "
            "{{ingredient:nucleotides}}.", "Guanylate is stronger; they are often used together.")
_nucleotide("disodium_guanylate_e627", "Disodium guanylate (E627): the sodium salt of guanosine monophosphate, "
            "a strong umami flavour enhancer.", "A strong umami booster (E627).", "disodium_inosinate_e631",
            "Inosinate is the milder, fish-typical nucleotide; {{ingredient:disodium_guanylate_e627}} is "
            "stronger.", "Inosinate is milder and typical of fish.")
_nucleotide("inosine_monophosphate_imp", "Inosine monophosphate (IMP): the umami nucleotide formed in fish "
            "flesh after death.", "The savoury nucleotide of fish flesh.", "guanosine_monophosphate_gmp",
            "GMP is stronger per gram; {{ingredient:inosine_monophosphate_imp}} is the one found naturally in "
            "fish.", "GMP is stronger; IMP is the fish one.")
_nucleotide("guanosine_monophosphate_gmp", "Guanosine monophosphate (GMP): a strong umami nucleotide, typical "
            "of mushrooms and yeast.", "A strong savoury nucleotide.", "inosine_monophosphate_imp",
            "IMP is the fish-typical nucleotide; {{ingredient:guanosine_monophosphate_gmp}} is stronger.",
            "IMP is milder and typical of fish.")
_nucleotide("nucleotides", "Nucleotides: a mix of the 5'-ribonucleotides IMP and GMP, an umami enhancer.",
            "A mix of the two savoury nucleotides.", "msg",
            "MSG supplies glutamate; {{ingredient:nucleotides}} multiply its effect.",
            "MSG gives the savoury taste; nucleotides amplify it.")
_nucleotide("yeast_nucleotides", "Yeast nucleotides: a nucleotide concentrate made from yeast RNA.",
            "Savoury nucleotides made from yeast.", "rna_yeast_extract",
            "RNA yeast extract also brings peptides and amino acids; {{ingredient:yeast_nucleotides}} is the "
            "concentrated nucleotide part.", "RNA yeast extract is less concentrated but fuller.")

add("msg",
    define="MSG (monosodium glutamate): the sodium salt of glutamic acid, a very soluble umami taste enhancer.",
    functions=[
        "Adds savoury (umami) taste that leaks quickly.",
        "Enhances other amino acids and nucleotides.",
    ],
    mechanisms=[
        ("umami", "TASTE_STIMULATION",
         "Free glutamate gives umami taste; its effect is multiplied by nucleotides such as IMP and GMP."),
    ],
    use="0.2 to 1 percent of the dry mix.",
    dough="Dissolves at once; no effect on binding.",
    cook="Stable through the boil.",
    finished="Fast savoury leakage.",
    compare=[
        ("glutamic_acid",
         "Glutamic acid is the poorly soluble acid form; {{ingredient:msg}} dissolves and leaks fully."),
        ("nucleotides", "Nucleotides amplify MSG; the two are best used together."),
    ],
    limits=[
        "Adds sodium; keep total salt in check.",
        "Alone it is a moderate stimulant for carp.",
    ],
    plain={
        "what": "The classic savoury taste enhancer.",
        "why": "• Savoury taste that leaks fast\n• Boosts amino acids\n• Use 0.2–1 % of the dry mix",
        "dough": "Dissolves at once.",
        "cook": "Survives the boil.",
        "fin": "Fast savoury leakage.",
        "watch": "• Adds salt\n• Best with nucleotides or amino acids",
        "cmp": ["Glutamic acid hardly dissolves; MSG leaks fully.", "Nucleotides multiply MSG's effect."],
    },
    refs=["belitz", "kasumyan"], flags=["NO_ATTRACTION_RANKING"])

# ---- minerals and vitamins


def _micro(rid, define, function, mech_class, mech, dose, dose_plain, other, cmp_tech, cmp_plain, what,
           limit, watch, refs=("nrc_fish",), status="C", dough="No effect on handling at these doses.",
           dough_plain="No change to the dough.", vitamins=False):
    if vitamins:
        cook = "Heat-sensitive vitamins lose part of their activity in the boil; the rest is unaffected."
        cook_plain = "Some vitamins are lost in the boil."
    else:
        cook, cook_plain = "Minerals are unaffected by boiling.", "Not changed by the boil."
    add(rid,
        define=define,
        functions=[function, "Rounds off the nutrition of long-term baiting mixes."],
        mechanisms=[("micro", mech_class, mech)],
        use=dose,
        dough=dough,
        cook=cook,
        finished="No noticeable change in texture or taste at these doses.",
        compare=[(other, cmp_tech)],
        limits=[limit, "Brings no attraction of its own."],
        plain={
            "what": what,
            "why": f"• {function}\n• Rounds off nutrition in long-term baits\n• {dose_plain}",
            "dough": dough_plain,
            "cook": cook_plain,
            "fin": "No change in taste or texture.",
            "watch": f"• {watch}\n• No attraction of its own",
            "cmp": [cmp_plain],
        },
        status=status, refs=list(refs))


_micro("calcium_carbonate", "Calcium carbonate: ground limestone; a calcium source and inert, dense filler.",
       "Adds calcium and dense filler.", "COMPOSITION",
       "It is insoluble at bait pH and acts as a fine, dense filler; in an acid bait it neutralises part of the "
       "acid and releases carbon dioxide.", "0.5 to 5 percent of the dry mix.", "Use 0.5–5 % of the dry mix",
       "dicalcium_phosphate", "Dicalcium phosphate adds phosphorus as well; {{ingredient:calcium_carbonate}} "
       "adds calcium only and neutralises acid.", "Dicalcium phosphate also adds phosphorus.",
       "Ground limestone: a calcium source and dense filler.",
       "It neutralises acids, which weakens acid preservatives.", "It cancels out sour preservatives",
       dough="Dries the dough slightly and adds weight.", dough_plain="Makes the dough a bit drier and heavier.")
_micro("dicalcium_phosphate", "Dicalcium phosphate: a feed phosphate supplying calcium and phosphorus.",
       "Adds calcium and phosphorus.", "COMPOSITION",
       "A poorly soluble calcium phosphate that supplies both minerals.", "0.5 to 2 percent of the dry mix.",
       "Use 0.5–2 % of the dry mix", "calcium_carbonate",
       "Calcium carbonate adds calcium only; {{ingredient:dicalcium_phosphate}} also adds phosphorus.",
       "Calcium carbonate gives calcium only.", "A feed mineral with calcium and phosphorus.",
       "Fishmeal-rich mixes already carry plenty of both minerals.", "Fishmeal mixes rarely need it")
_micro("phosphorus_calcium_blend", "Phosphorus calcium blend: a calcium phosphate blend for mineral balance.",
       "Balances calcium and phosphorus.", "COMPOSITION",
       "Calcium phosphates supply both minerals in a poorly soluble form.", "0.2 to 2 percent of the dry mix.",
       "Use 0.2–2 % of the dry mix", "dicalcium_phosphate",
       "Dicalcium phosphate is the single, defined salt; {{ingredient:phosphorus_calcium_blend}} is a blend "
       "whose ratio depends on the product.", "Dicalcium phosphate is the single defined salt.",
       "A calcium and phosphorus mineral blend.", "Composition varies by product.", "Products differ",
       status="P")
_micro("trace_mineral_blends", "Trace mineral blend: trace elements such as zinc, iron, manganese, copper, "
       "iodine and selenium.", "Supplies trace elements.", "COMPOSITION",
       "Supplies trace elements that plant-based mixes can lack.", "0.2 to 2 percent of the dry mix, dosed by "
       "the label.", "Use 0.2–2 % of the dry mix", "trace_mineral_premix",
       "Both supply trace elements; a premix is diluted on a carrier for even mixing.",
       "A premix is diluted on a carrier.", "A mix of trace minerals.",
       "Overdosing trace elements such as copper and selenium is harmful; keep to the label.",
       "Stick to the label dose", status="P")
_micro("trace_mineral_premix", "Trace mineral premix: trace elements on a carrier for even dosing.",
       "Supplies trace elements evenly.", "COMPOSITION",
       "The carrier dilutes the trace elements so a small dose spreads evenly through the mix.",
       "0.2 to 2 percent of the dry mix, dosed by the label.", "Use 0.2–2 % of the dry mix",
       "trace_mineral_blends", "The blend is more concentrated; {{ingredient:trace_mineral_premix}} is "
       "easier to mix evenly.", "The blend is stronger per gram.", "Trace minerals on a carrier.",
       "Keep to the label dose.", "Stick to the label dose", status="P")
_micro("mineral_premix_aquaculture", "Mineral premix (aquaculture): a trace mineral premix formulated for fish "
       "feeds.", "Supplies the minerals fish feeds are balanced for.", "COMPOSITION",
       "Formulated to the mineral needs of farmed fish.", "0.2 to 2 percent of the dry mix, dosed by the "
       "label.", "Use 0.2–2 % of the dry mix", "vitamin_mineral_premix",
       "The combined premix also brings vitamins; {{ingredient:mineral_premix_aquaculture}} brings minerals "
       "only.", "The combined premix also has vitamins.", "A mineral premix made for fish feeds.",
       "Keep to the label dose.", "Stick to the label dose", status="P")
_micro("vitamin_premix_aquaculture", "Vitamin premix (aquaculture): a vitamin premix formulated for fish feeds.",
       "Supplies vitamins for long-term baiting.", "COMPOSITION",
       "Supplies vitamins in stabilised forms; heat-sensitive vitamins still lose part of their activity in "
       "the boil.", "0.1 to 1 percent of the dry mix, dosed by the label.", "Use 0.1–1 % of the dry mix",
       "multi_vitamin_compound", "The liquid compound mixes into the eggs; "
       "{{ingredient:vitamin_premix_aquaculture}} is a dry premix.", "The liquid form goes in with the eggs.",
       "A vitamin premix made for fish feeds.", "Part of the vitamins is lost in boiling and storage.",
       "Some vitamins are lost in the boil", status="P", vitamins=True)
_micro("vitamin_mineral_premix", "Vitamin and mineral premix: vitamins and trace minerals combined.",
       "Supplies vitamins and trace minerals in one.", "COMPOSITION",
       "Combines vitamins and trace elements on a carrier.", "0.1 to 1 percent of the dry mix, dosed by the "
       "label.", "Use 0.1–1 % of the dry mix", "vitamin_premix_aquaculture",
       "The vitamin premix has no minerals; {{ingredient:vitamin_mineral_premix}} has both.",
       "The vitamin premix has no minerals.", "Vitamins and minerals in one powder.",
       "Part of the vitamins is lost in boiling.", "Some vitamins are lost in the boil", status="P", vitamins=True)
_micro("multi_vitamin_compound", "Multi vitamin compound: a liquid multivitamin concentrate for baits.",
       "Supplies vitamins in liquid form.", "COMPOSITION",
       "Dissolved vitamins spread evenly through the wet ingredients.", "Counted with the wet ingredients at "
       "0.2 to 1 percent of the dry mix (2 to 10 ml per kg).", "Use 2–10 ml per kg of dry mix",
       "vitamin_premix_aquaculture", "The dry premix keeps longer; {{ingredient:multi_vitamin_compound}} mixes "
       "into the eggs.", "The dry premix keeps longer.", "A liquid vitamin concentrate.",
       "Vitamins in liquid degrade faster once opened.", "Use it up once opened", status="P", vitamins=True,
       dough="Mixes into the eggs; no effect on handling.", dough_plain="Mixes in with the eggs.")
_micro("vitamin_c_phosphate_35", "Vitamin C phosphate 35 percent: stabilised vitamin C (ascorbyl phosphate) "
       "with about 35 percent active.", "Supplies vitamin C that survives processing.", "COMPOSITION",
       "The phosphate ester protects vitamin C from heat and oxidation until it is split in the fish's gut.",
       "0.1 to 1 percent of the dry mix.", "Use 0.1–1 % of the dry mix", "ascorbic_acid",
       "Ascorbic acid also acts as an antioxidant and acid but is lost in the boil; "
       "{{ingredient:vitamin_c_phosphate_35}} survives it.", "Plain vitamin C is lost in the boil.",
       "Heat-stable vitamin C powder.", "Not an antioxidant in the bait: the ester is protected.",
       "It does not protect the bait's fats", vitamins=True)
_micro("electrolyte_mineral_blend", "Electrolyte mineral blend: soluble sodium, potassium and magnesium "
       "chlorides.", "Adds soluble minerals and a salty leakage.", "WATER_ACTIVITY",
       "The salts dissolve, leak quickly and lower water activity a little.", "0.2 to 2 percent of the dry "
       "mix, dosed by the label.", "Use 0.2–2 % of the dry mix", "sea_salt",
       "Sea salt is mainly sodium chloride; {{ingredient:electrolyte_mineral_blend}} adds more potassium and "
       "magnesium.", "Sea salt is mostly plain salt.", "Soluble mineral salts.",
       "Counts toward the total salt of the bait.", "It adds salt", status="P")

TECHNICAL, PLAIN = book.technical, book.plain
