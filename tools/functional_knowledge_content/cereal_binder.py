"""Functional knowledge: cereals, flours and starches, and the binders (starches, gums, egg
products, gelatine, gluten, plasma, psyllium).

How strongly each one is said to bind follows the catalog's binding figure: the gums, egg white,
gluten and plasma are strong binders, flours moderate, crumbs and bran weak.
"""

from functional_knowledge_content.compact_record import adder, facts

TECHNICAL = {}
PLAIN = {}
add = adder(TECHNICAL, PLAIN)


def _bind_word(f):
    b = f["binding"]
    return "strongly" if b >= 0.7 else "moderately" if b >= 0.4 else "weakly"


# ---- flours -----------------------------------------------------------------------------------

def flour(rid, what, definition, cmp, gluten=False, note=None, refs=("delcour2010", "lund1984")):
    f = facts(rid)
    bind = _bind_word(f)
    mechs = [("STARCH_GELATINIZATION",
              "The starch granules swell and gelatinise during the boil, setting the skin and firming the inside as "
              "the bait cools.")]
    if gluten:
        mechs.append(("PROTEIN_NETWORK", "Worked with liquid, the wheat proteins form some gluten, which adds "
                      "stretch and cohesion to the dough."))
    add(rid, "C",
        f"{definition} About {f['protein']} percent protein and {f['fat']} percent fat as supplied.",
        ["Carries the other ingredients as an inexpensive bulk base.",
         "Makes the dough roll easily and cleanly.",
         note or f"Binds {bind} once the starch sets in the boil."],
        mechs,
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix as a carrier; kept below about "
        "half of the mix, since it adds little nutrition or attraction.",
        "Takes up liquid readily and gives a smooth dough that rolls cleanly"
        + ("; the gluten makes it slightly elastic." if gluten else "."),
        "The starch sets in the boil and firms the bait; short boils leave the centre soft.",
        "Firm baits with a fine texture that break down steadily and carry attractors added to them.",
        [cmp[:2]],
        ["Low in protein and attraction: a carrier, not a food signal.",
         "Large shares give stodgy, dense baits that break down slowly."]
        + (["Contains gluten, which toughens baits if the dough is overworked."] if gluten else []),
        list(refs),
        {"what": f"{what}.",
         "why": ["Cheap bulk that carries everything else", "Easy rolling", (note or f"Binds {bind} once boiled")
                 .rstrip(".")],
         "dough": "Soaks up liquid readily and rolls cleanly" + ("; slightly stretchy." if gluten else "."),
         "cook": "Sets in the boil and firms the bait; boil long enough or the middle stays soft.",
         "bait": "Firm, fine-textured baits that carry your flavours.",
         "watch": ["A carrier, not an attractor", "Too much gives stodgy baits"]
                  + (["Don't overwork the dough"] if gluten else []),
         "cmp": [cmp[2]]})


flour("wheat_flour", "Plain white wheat flour", "Plain white wheat flour; a soft, easy-rolling carrier with "
      "moderate gluten.",
      ("wholemeal_flour", "{{ingredient:wholemeal_flour}} keeps the bran and germ: coarser, more open and a little "
       "richer in protein.", "Wholemeal is coarser and more open."), gluten=True,
      refs=("delcour2010", "wieser2007"))
flour("wholemeal_flour", "Stone-ground whole wheat flour", "Stone-ground whole wheat flour; coarser and more open "
      "than white flour.",
      ("wheat_flour", "{{ingredient:wheat_flour}} is finer and smoother; wholemeal gives a more open bait that "
       "breaks down faster.", "White flour is smoother; wholemeal breaks down faster."), gluten=True,
      refs=("delcour2010", "wieser2007"))
flour("rye_flour", "Medium rye flour: sticky, dense and slightly sour", "Medium rye flour; sticky, dense and "
      "slightly sour.",
      ("wheat_flour", "{{ingredient:wheat_flour}} forms more gluten and rolls more cleanly; rye flour is stickier, "
       "owing to its pentosans, and gives a denser bait.", "Wheat flour rolls more cleanly; rye is stickier."),
      note="Makes a sticky dough: its pentosan gums hold water.")
flour("rice_flour", "Fine white rice flour; gluten-free", "Fine white rice flour; a smooth, gluten-free carrier "
      "that rolls cleanly.",
      ("wheat_flour", "{{ingredient:wheat_flour}} adds gluten stretch; rice flour is gluten-free, smoother and "
       "gives a slightly harder set.", "Wheat flour is stretchier; rice flour is gluten-free."))
flour("oat_flour", "Finely milled oats; soft and slightly sweet", "Finely milled oats; a soft, slightly sweet "
      "carrier with some fat.",
      ("oatmeal", "{{ingredient:oatmeal}} is coarser and opens the texture; oat flour is smooth.",
       "Oatmeal is coarser; oat flour is smooth."), note="Adds oat fat and a soft, sweet note.")
flour("buckwheat_flour", "Gluten-free buckwheat flour with an earthy, nutty note", "Gluten-free buckwheat flour "
      "with an earthy, nutty note.",
      ("rice_flour", "{{ingredient:rice_flour}} is milder and finer; buckwheat adds an earthy, nutty taste and more "
       "protein.", "Rice flour is milder; buckwheat is nuttier."))
flour("maize_flour", "Finely milled whole maize; smooth and sweet", "Finely milled whole maize; a smooth, sweet "
      "carrier.",
      ("corn_flour", "{{ingredient:corn_flour}} is pure maize starch and binds far more; maize flour is the whole "
       "grain, milder in binding and sweeter.", "Cornflour is pure starch and binds more."),
      refs=("corn2003", "lund1984"))


# ---- maize meals ------------------------------------------------------------------------------

def maize(rid, what, definition, cmp, coarse=True, extra=None):
    f = facts(rid)
    add(rid, "C",
        f"{definition} About {f['protein']} percent protein and {f['fat']} percent fat as supplied.",
        ["Adds a sweet maize taste and bright yellow colour.",
         "Opens the texture so the bait takes in water and breaks down." if coarse else
         "Carries the mix as a bulk base.",
         extra or "Serves as a cheap, familiar carrier for particle-style baits."],
        [("STARCH_GELATINIZATION", "The maize starch gelatinises only at the surface of coarse particles in a normal "
          "boil, so the particles stay distinct and the binding is weak to moderate."),
         ("COMPOSITION", "Maize carries yellow carotenoids and its protein is low in lysine and tryptophan.")],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix in sweet and particle-style "
        "bases.",
        "Coarse particles take up liquid slowly and give a crumbly dough; let it stand before rolling."
        if coarse else "Takes up liquid readily and rolls fairly smoothly.",
        "The particles soften at the surface and stay distinct; the bait firms moderately.",
        "Open, crumbly baits that break down and release attractors quickly." if coarse else
        "Moderately firm, sweet yellow baits.",
        [cmp[:2]],
        ["Weak binding: coarse grades need egg and binders to hold.",
         "Low in lysine: a carrier, not a protein source."],
        ["corn2003", "lund1984"],
        {"what": f"{what}.",
         "why": ["Sweet maize taste and yellow colour",
                 "Opens the texture" if coarse else "Bulk carrier", (extra or "Cheap familiar carrier").rstrip(".")],
         "dough": "Soaks up liquid slowly and feels crumbly; let it stand." if coarse else "Rolls fairly smoothly.",
         "cook": "Particles soften on the outside and stay distinct.",
         "bait": "Open baits that break down fast." if coarse else "Moderately firm, sweet baits.",
         "watch": ["Needs egg and binders to hold", "Poor protein"],
         "cmp": [cmp[2]]})


maize("maize_meal", "Ground whole maize: yellow and sweet", "Ground whole maize; bright yellow, sweet carrier with a "
      "slightly open texture.",
      ("maize_flour", "{{ingredient:maize_flour}} is milled finer and rolls more smoothly.",
       "Maize flour is finer and smoother."))
maize("cornmeal_coarse", "Coarse-ground yellow maize", "Coarse-ground yellow maize; gives an open, crumbly texture "
      "that breaks down.",
      ("maize_meal", "{{ingredient:maize_meal}} is finer and holds together better.", "Maize meal is finer."))
maize("toasted_maize_meal", "Roasted maize meal with a biscuity aroma", "Roasted maize meal with a biscuity, "
      "caramelised aroma.",
      ("maize_meal", "{{ingredient:maize_meal}} is unroasted and milder; roasting adds a caramel aroma and a little "
       "attraction.", "Plain maize meal is milder."), extra="Adds a roasted, caramelised aroma.")
maize("micronized_maize", "Maize flaked and cooked by infrared heat", "Micronised maize: infrared-cooked flaked "
      "maize whose starch is already gelatinised, for quicker digestion.",
      ("maize_meal", "{{ingredient:maize_meal}} is raw; micronised maize is pre-cooked, binds a little more and is "
       "easier to digest.", "Raw maize meal binds less and digests more slowly."),
      extra="Pre-cooked starch digests faster and binds a little more.")
maize("maize_grits", "Coarse degermed maize particles; crunchy", "Coarse degermed maize grits; crunchy and slow to "
      "soften.",
      ("cornmeal_coarse", "{{ingredient:cornmeal_coarse}} is whole-grain and slightly finer; grits are degermed, "
       "harder and crunchier.", "Coarse cornmeal is softer."), extra="Gives a crunchy texture.")


# ---- baked crumbs -----------------------------------------------------------------------------

def crumb(rid, what, definition, cmp, sweet=False):
    f = facts(rid)
    add(rid, "C",
        f"{definition} About {f['protein']} percent protein and {f['fat']} percent fat as supplied.",
        ["Lightens the mix and helps the bait break down quickly.",
         "Adds a sweet, baked note." if sweet else "Serves as a cheap, light carrier.",
         "Soaks up liquid attractors."],
        [("STARCH_GELATINIZATION", "The starch was gelatinised in baking, so the crumb takes up water at once and "
          "swells without needing the boil; the baked structure is open and breaks apart easily.")],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix in quick-breaking baits, "
        "pastes and groundbait-style mixes.",
        "Drinks liquid fast and makes the dough soft and light; it binds weakly.",
        "Adds little set in the boil; the bait stays soft to medium.",
        "Light baits that soak up water and break down quickly.",
        [cmp[:2]],
        ["Breaks down fast: not for long sessions or nuisance fish.",
         "Weak binding; large shares make baits crumble."] + (["Sugary and fatty: it goes stale."] if sweet else []),
        ["delcour2010"],
        {"what": f"{what}.",
         "why": ["Helps baits break down quickly", "A sweet, baked note" if sweet else "Cheap, light carrier",
                 "Soaks up liquids"],
         "dough": "Drinks liquid fast; the dough is soft and light.",
         "cook": "Sets little in the boil.",
         "bait": "Light baits that break down quickly.",
         "watch": ["Breaks down fast", "Too much makes baits crumble"] + (["Goes stale"] if sweet else []),
         "cmp": [cmp[2]]})


crumb("biscuit_meal", "Ground sweet biscuit", "Ground sweet biscuit; a sugary, buttery carrier.",
      ("fine_bread_meal", "{{ingredient:fine_bread_meal}} is less sweet and fatty; biscuit meal adds sugar and "
       "butter notes.", "Bread meal is plainer."), sweet=True)
crumb("dried_bread_powder", "Finely ground dried bread", "Finely ground dried bread; a light carrier that breaks "
      "down quickly.", ("fine_bread_meal", "{{ingredient:fine_bread_meal}} is toasted; the dried bread powder is "
                        "paler and milder.", "Fine bread meal is toasted."))
crumb("fine_bread_meal", "Fine toasted bread crumb", "Fine toasted bread crumb; a quick-breaking carrier for "
      "groundbait-style mixes.", ("coarse_bread_crumb", "{{ingredient:coarse_bread_crumb}} opens the texture more "
                                  "and binds less.", "Coarse crumb is more open."))
crumb("coarse_bread_crumb", "Coarse toasted bread crumb", "Coarse toasted bread crumb; opens the texture.",
      ("fine_bread_meal", "{{ingredient:fine_bread_meal}} is finer and holds together better.",
       "Fine bread meal holds better."))


# ---- single cereals ---------------------------------------------------------------------------

_cf = facts("corn_flour")
add("corn_flour", "C",
    "Cornflour: refined maize starch, nearly free of protein and fat.",
    ["Binds strongly once gelatinised in the boil.", "Tightens the skin and firms the bait as it cools.",
     "Thickens glugs and paste at small doses."],
    [("STARCH_GELATINIZATION", "Maize starch granules swell and gelatinise at roughly 62 to 72 degrees Celsius, and "
      "on cooling the amylose sets into a firm gel that holds the bait together.")],
    f"Used at {_cf['usage_min_pct']} to {_cf['usage_max_pct']} percent of the dry mix as a binder.",
    "In the raw dough it behaves as a fine, dry powder and binds little until cooked.",
    "Gelatinises in the boil and sets firm as the bait cools.",
    "Firm baits with a tight skin.",
    [("potato_starch", "{{ingredient:potato_starch}} swells more and gives a smoother, more elastic set; cornflour "
      "sets more firmly and opaque.")],
    ["Does nothing until heated: it cannot rescue a crumbly raw dough.",
     "Too much gives a hard, glassy skin that releases slowly."],
    ["bemiller2009", "lund1984"],
    {"what": "Pure maize starch.",
     "why": ["Binds strongly once boiled", "Tightens the skin", "Thickens glugs"],
     "dough": "Feels like a dry powder in the raw dough; it only binds once cooked.",
     "cook": "Swells in the boil and sets firm as it cools.",
     "bait": "Firm baits with a tight skin.",
     "watch": ["Won't fix a crumbly raw dough", "Too much gives a hard skin"],
     "cmp": ["Potato starch gives a smoother, more elastic set; cornflour sets firmer."]})

_om = facts("oatmeal")
add("oatmeal", "C",
    f"Coarse rolled and ground oats; about {_om['protein']} percent protein and {_om['fat']} percent fat as supplied.",
    ["Opens the texture and soaks up moisture.", "Adds oat fat, soluble fibre and a sweet cereal note.",
     "Carries liquid attractors."],
    [("WATER_ABSORPTION", "Oat beta-glucan takes up water and becomes slimy, while the coarse flakes keep the "
      "structure open.")],
    f"Used at {_om['usage_min_pct']} to {_om['usage_max_pct']} percent of the dry mix as an open-textured carrier.",
    "Soaks up liquid and gives a coarse, slightly sticky dough.",
    "Softens in the boil; the bait stays open.",
    "Open baits that break down steadily and release attractors.",
    [("oat_flour", "{{ingredient:oat_flour}} is fine and smooth; oatmeal is coarse and opens the bait.")],
    ["Weak binding.", "Oat fat goes stale: keep it fresh."],
    ["delcour2010"],
    {"what": "Coarse ground oats.",
     "why": ["Opens the texture", "Oat fat and a sweet cereal note", "Carries liquid attractors"],
     "dough": "Soaks up liquid; the dough is coarse and a little sticky.",
     "cook": "Softens in the boil; the bait stays open.",
     "bait": "Open baits that release flavour steadily.",
     "watch": ["Binds weakly", "Goes stale: keep it fresh"],
     "cmp": ["Oat flour is fine and smooth; oatmeal is coarse."]})

_pf = facts("potato_flour")
add("potato_flour", "C",
    "Potato flour: dried, cooked and milled potato; almost all starch, already gelatinised.",
    ["Binds water strongly and gives a soft, smooth paste.", "Carries the mix as a bulk base."],
    [("WATER_ABSORPTION", "The starch was gelatinised when the potato was cooked, so the flour takes up water cold "
      "and thickens at once.")],
    f"Used at {_pf['usage_min_pct']} to {_pf['usage_max_pct']} percent of the dry mix as a smooth carrier and "
    "binder.",
    "Takes up a lot of liquid quickly and gives a soft, smooth dough.",
    "Sets further in the boil and gives a smooth skin.",
    "Smooth, moderately firm baits.",
    [("potato_starch", "{{ingredient:potato_starch}} is raw, refined starch that binds only once boiled; potato flour "
      "is pre-cooked and binds in the raw dough.")],
    ["Very thirsty: adjust the liquid.", "Low in protein: a carrier and binder, not a food."],
    ["bemiller2009"],
    {"what": "Dried cooked potato, milled: nearly all starch.",
     "why": ["Binds water and gives a smooth paste", "Bulk carrier"],
     "dough": "Soaks up a lot of liquid fast; the dough is soft and smooth.",
     "cook": "Firms further and gives a smooth skin.",
     "bait": "Smooth, fairly firm baits.",
     "watch": ["Very thirsty: adjust the liquid", "Little protein"],
     "cmp": ["Potato starch binds only once boiled; potato flour binds straight away."]})

_tf = facts("tapioca_flour")
add("tapioca_flour", "C",
    "Tapioca flour: cassava flour that is almost pure starch, with a light, elastic set.",
    ["Binds with a light, elastic set once boiled.", "Carries the mix as a neutral, gluten-free base."],
    [("STARCH_GELATINIZATION", "Cassava starch gelatinises at a fairly low temperature and forms a clear, stretchy "
      "gel.")],
    f"Used at {_tf['usage_min_pct']} to {_tf['usage_max_pct']} percent of the dry mix as a carrier.",
    "Rolls smoothly; the raw dough is slightly slippery.",
    "Sets elastic and slightly translucent in the boil.",
    "Springy, moderately firm baits.",
    [("tapioca_starch", "{{ingredient:tapioca_starch}} is the refined starch, used at a smaller dose as a binder; "
      "the flour is used as bulk.")],
    ["No protein: a carrier only.", "Large shares give chewy, rubbery baits."],
    ["bemiller2009"],
    {"what": "Cassava flour, almost pure starch.",
     "why": ["Light, springy set once boiled", "Neutral gluten-free bulk"],
     "dough": "Rolls smoothly; feels a bit slippery.",
     "cook": "Sets springy in the boil.",
     "bait": "Springy, fairly firm baits.",
     "watch": ["No protein", "Too much makes baits chewy"],
     "cmp": ["Tapioca starch is the refined binder; the flour is bulk."]})

_ps = facts("pre_cooked_semolina")
add("pre_cooked_semolina", "C",
    f"Steamed and dried durum semolina; about {_ps['protein']} percent protein. Its starch is partly gelatinised "
    "already.",
    ["Binds the raw dough sooner than plain semolina.", "Gives body and a firm skin."],
    [("STARCH_GELATINIZATION", "Steaming has gelatinised part of the starch, so the particles take up water and "
      "bind in the raw dough; the boil completes the set.")],
    f"Used at {_ps['usage_min_pct']} to {_ps['usage_max_pct']} percent of the dry mix as a structural carrier.",
    "Takes up liquid faster than raw semolina and holds the dough together earlier.",
    "Sets quickly; shorter boils suffice.",
    "Firm baits with a smooth skin.",
    [("semolina", "{{ingredient:semolina}} is raw and coarse, binds later and sets more in the boil; the pre-cooked "
      "grade binds sooner and more.")],
    ["Contains gluten.", "A structural carrier, not an attractor."],
    ["delcour2010", "lund1984"],
    {"what": "Semolina that has been steamed and dried.",
     "why": ["Binds the raw dough sooner", "Body and a firm skin"],
     "dough": "Soaks up liquid faster than raw semolina and holds together sooner.",
     "cook": "Sets quickly; a shorter boil is enough.",
     "bait": "Firm baits with a smooth skin.",
     "watch": ["Contains gluten", "Not an attractor"],
     "cmp": ["Raw semolina binds later and sets more in the boil."]})

_wb = facts("wheat_bran")
add("wheat_bran", "C",
    f"Wheat bran: the outer layers of the wheat grain; about {_wb['fiber']} percent fibre, {_wb['protein']} percent "
    "protein.",
    ["Opens the texture and speeds breakdown.", "Adds fibre and a wholesome cereal note."],
    [("COMPOSITION", "Bran flakes are mostly insoluble cell-wall fibre; they take up water but do not bind, so they "
      "break the dough structure into a looser one.")],
    f"Used at {_wb['usage_min_pct']} to {_wb['usage_max_pct']} percent of the dry mix.",
    "Makes the dough coarse and short; it can crumble at higher shares.",
    "Unchanged in the boil; the bait stays open.",
    "Open baits that break down faster.",
    [("oatmeal", "{{ingredient:oatmeal}} also opens the texture but binds better and adds more energy.")],
    ["Keep it low or the paste crumbles.", "Adds little food value for fish."],
    ["delcour2010"],
    {"what": "The flaky outer skin of wheat grain.",
     "why": ["Opens the texture", "Adds fibre"],
     "dough": "Makes the dough coarse; too much and it crumbles.",
     "cook": "Stays as it is in the boil.",
     "bait": "Open baits that break down faster.",
     "watch": ["Keep it low", "Little food value"],
     "cmp": ["Oatmeal also opens the bait but holds together better."]})

_wg = facts("wheat_germ_meal")
add("wheat_germ_meal", "C",
    f"Ground wheat germ; about {_wg['protein']} percent protein and {_wg['fat']} percent fat, rich in vitamin E.",
    ["Adds protein, vitamin E and a sweet, nutty taste.", "Enriches cereal and birdfood bases."],
    [("COMPOSITION", "The germ carries well-balanced protein, polyunsaturated oil and vitamin E; its oil and enzymes "
      "make it go rancid quickly.")],
    f"Used at {_wg['usage_min_pct']} to {_wg['usage_max_pct']} percent of the dry mix.",
    "Takes up moderate liquid; the dough is slightly oily.",
    "Firms moderately with the egg.",
    "Moderately firm baits with a sweet, nutty leak.",
    [("wheat_bran", "{{ingredient:wheat_bran}} is mostly fibre; the germ is the nutritious, oily part of the grain.")],
    ["Turns rancid within weeks: store it cool and use it fresh.", "Binds weakly."],
    ["delcour2010", "frankel2005"],
    {"what": "Ground wheat germ: protein, oil and vitamin E.",
     "why": ["Protein, vitamin E and a nutty taste", "Enriches cereal and birdfood baits"],
     "dough": "Soaks up some liquid; the dough feels a bit oily.",
     "cook": "Firms moderately with the egg.",
     "bait": "Fairly firm baits with a sweet, nutty leak.",
     "watch": ["Goes rancid in weeks: keep it cool", "Binds weakly"],
     "cmp": ["Bran is mostly fibre; germ is the nutritious part."]})


# ---- starches ---------------------------------------------------------------------------------

def starch(rid, what, definition, how, cmp, dough_note):
    f = facts(rid)
    add(rid, "C",
        f"{definition}",
        ["Binds the bait once gelatinised in the boil.", "Gives a smooth, tight skin."],
        [("STARCH_GELATINIZATION", how)],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix as a binder.",
        dough_note,
        "Swells and gelatinises in the boil, then sets as the bait cools.",
        "Smooth-skinned baits that hold together well.",
        [cmp[:2]],
        ["Binds only once cooked: it does not help a crumbly raw dough.",
         "Too much gives a glassy, slow-releasing skin."],
        ["bemiller2009", "lund1984"],
        {"what": f"{what}.",
         "why": ["Binds once boiled", "Smooth, tight skin"],
         "dough": dough_note,
         "cook": "Swells in the boil and sets as it cools.",
         "bait": "Smooth-skinned baits that hold together.",
         "watch": ["Only binds once cooked", "Too much gives a hard skin"],
         "cmp": [cmp[2]]})


starch("potato_starch", "Native potato starch", "Native potato starch; swells strongly on boiling for a smooth, "
       "tight skin.",
       "Potato starch has large granules that swell strongly and gelatinise at about 60 to 65 degrees Celsius, "
       "giving a viscous, elastic paste.",
       ("tapioca_starch", "{{ingredient:tapioca_starch}} gives a similar clear, elastic set; potato starch swells "
        "more and binds more.", "Tapioca starch is similar, slightly weaker."),
       "Feels silky and dry in the raw dough; it binds only once cooked.")
starch("tapioca_starch", "Refined cassava starch", "Cassava starch; a clear, elastic gel on boiling.",
       "Cassava starch gelatinises at a fairly low temperature and forms a clear, stretchy gel.",
       ("potato_starch", "{{ingredient:potato_starch}} swells more and binds a little more strongly.",
        "Potato starch binds a little more."),
       "Feels smooth and slightly slippery in the raw dough.")
starch("arrowroot", "Fine arrowroot starch", "Fine arrowroot starch; glossy, elastic binding at low heat.",
       "Arrowroot starch gelatinises at a lower temperature than cereal starches and gives a glossy, softer gel.",
       ("corn_flour", "{{ingredient:corn_flour}} needs more heat and sets firmer and more opaque; arrowroot sets "
        "earlier and softer.", "Cornflour sets firmer; arrowroot earlier and softer."),
       "Feels silky; it starts to bind early in the cooking.")


# ---- gums -------------------------------------------------------------------------------------

def gum(rid, what, definition, how, set_note, cmp, plain_how):
    f = facts(rid)
    add(rid, "C",
        definition,
        ["Binds and thickens strongly at a very small dose.", "Holds soft pastes and wet doughs together.",
         set_note],
        [("HYDROCOLLOID", how)],
        f"Used at {f['usage_min_pct']} to {f['usage_max_pct']} percent of the dry mix, dispersed through the dry "
        "powders before any liquid is added.",
        "Takes up water and makes the dough thicker and more cohesive within minutes; too much gives a slimy, "
        "rubbery dough.",
        set_note,
        "Baits that hold their shape well, with a slightly slower release.",
        [cmp[:2]],
        ["A little goes a long way: overdosing makes the dough slimy and the bait rubbery.",
         "Lumps form if it meets the liquid before being dispersed in the dry mix."],
        ["phillips2009"],
        {"what": f"{what}.",
         "why": ["Binds strongly in tiny amounts", "Holds soft pastes together", plain_how],
         "dough": "Thickens the dough within minutes. Mix it into the dry powders first.",
         "cook": plain_how + ".",
         "bait": "Baits that keep their shape; release is a little slower.",
         "watch": ["A pinch is enough: too much goes slimy", "Lumps if it meets liquid first"],
         "cmp": [cmp[2]]})


gum("agar_agar", "A gelling agent from red seaweed", "Agar: a seaweed gelling agent that sets firm gels which hold "
    "their shape in warm water.",
    "Agar dissolves only near boiling, sets into a firm gel on cooling to about 35 to 40 degrees Celsius, and melts "
    "again only above about 85 degrees, so the set survives warm water.",
    "Sets firm as the bait cools after the boil.",
    ("gelatin", "{{ingredient:gelatin}} also gels on cooling but melts near body temperature; the agar gel stays "
     "firm in warm water.", "Gelatine melts in warm water; agar stays firm."),
    "Sets firm as the bait cools")
gum("carrageenan", "A red-seaweed gum that thickens and gels on cooling", "Carrageenan: a red-seaweed hydrocolloid "
    "that thickens and gels on cooling.",
    "Carrageenan dissolves when hot and, on cooling, its kappa and iota forms gel with potassium and calcium ions; "
    "the lambda form only thickens.",
    "Gels as the bait cools after the boil.",
    ("agar_agar", "{{ingredient:agar_agar}} gives a firmer, more brittle gel; carrageenan gels softer and more "
     "elastic.", "Agar sets firmer; carrageenan softer and more elastic."),
    "Gels as the bait cools")
gum("cmc_binder", "Cellulose gum (CMC) that thickens water", "Carboxymethyl cellulose (CMC): a cellulose gum that "
    "thickens water and holds soft pastes together.",
    "The charged cellulose chains dissolve in cold water and give a viscous, sticky solution that coats and glues the "
    "particles; it does not gel.",
    "Stays viscous through the boil without gelling.",
    ("guar_gum", "{{ingredient:guar_gum}} thickens similarly; CMC gives a clearer, more slippery film.",
     "Guar gum thickens much the same."),
    "Stays sticky through the boil")
gum("guar_gum", "A seed gum that thickens at very low doses", "Guar gum: a galactomannan from guar seed that "
    "thickens and binds at very low inclusion.",
    "The long galactomannan chains dissolve in cold water and raise its viscosity sharply; guar does not gel on its "
    "own but thickens more with xanthan.",
    "Stays viscous through the boil without gelling.",
    ("xanthan_gum", "{{ingredient:xanthan_gum}} is more stable to heat and acid; the two together thicken more than "
     "either alone.", "Xanthan is more stable; together they thicken more."),
    "Stays thick through the boil")
gum("pectin", "Fruit pectin that gels with sugar and acid", "Pectin: fruit pectin that gels with sugar and acid.",
    "High-methoxyl pectin gels only with much sugar at low pH; low-methoxyl pectin gels with calcium. In a neutral "
    "bait dough it mainly thickens.",
    "Thickens; it gels only in sugary, acidic mixes.",
    ("sodium_alginate", "{{ingredient:sodium_alginate}} gels reliably with calcium at any pH; pectin needs sugar "
     "and acid or calcium.", "Alginate gels more reliably."),
    "Thickens; it only gels in sweet, acidic mixes")
gum("sodium_alginate", "A brown-seaweed gum that gels with calcium", "Sodium alginate: a brown-seaweed gum that "
    "thickens and forms firm gels with calcium.",
    "Alginate dissolves in cold water and gels at once where it meets calcium ions; the gel does not melt on heating.",
    "A calcium-set gel does not melt in the boil.",
    ("carrageenan", "{{ingredient:carrageenan}} needs heating and cooling to gel; alginate gels cold with calcium "
     "and stays set when hot.", "Carrageenan needs heat to gel; alginate sets cold with calcium."),
    "Its calcium gel holds through the boil")
gum("xanthan_gum", "A microbial gum with stable thickening", "Xanthan gum: a microbial gum that thickens stably "
    "across temperature and pH.",
    "Xanthan dissolves in cold water and gives a viscosity that thins under stirring and recovers at rest, and it "
    "changes little with heat, salt or acid.",
    "Keeps thickening through the boil.",
    ("guar_gum", "{{ingredient:guar_gum}} thickens more cheaply but less stably; the two together work better than "
     "either.", "Guar is cheaper but less stable."),
    "Keeps the dough thick through the boil")

_py = facts("psyllium_husk_powder")
add("psyllium_husk_powder", "C",
    "Ground psyllium husk: a mucilage fibre that swells and binds water.",
    ["Binds water into a slimy gel that holds the dough together.", "Adds soluble fibre."],
    [("HYDROCOLLOID", "The husk mucilage, an arabinoxylan, takes up many times its weight of water and swells into a "
      "sticky gel.")],
    f"Used at {_py['usage_min_pct']} to {_py['usage_max_pct']} percent of the dry mix, with extra water and a rest "
    "before rolling.",
    "Swells over several minutes and makes the dough sticky and cohesive.",
    "The gel holds through the boil.",
    "Cohesive baits that hold water.",
    [("guar_gum", "{{ingredient:guar_gum}} works at smaller doses and faster; psyllium swells slowly and needs more "
      "water.")],
    ["Needs extra water and time to swell.", "Too much makes the dough slimy."],
    ["phillips2009"],
    {"what": "Ground psyllium seed husk, a swelling fibre.",
     "why": ["Binds water into a sticky gel", "Soluble fibre"],
     "dough": "Swells over a few minutes and makes the dough sticky. Add extra water and let it rest.",
     "cook": "The gel holds through the boil.",
     "bait": "Baits that hold together and keep moisture.",
     "watch": ["Needs extra water and a rest", "Too much goes slimy"],
     "cmp": ["Guar gum works faster at smaller doses."]})


# ---- protein binders --------------------------------------------------------------------------

_gl = facts("wheat_gluten")
add("wheat_gluten", "C",
    f"Vital wheat gluten: the washed-out protein of wheat flour, about {_gl['protein']} percent protein.",
    ["Binds very strongly and tightens the dough.", "Makes baits tough and durable.",
     "Adds protein to cereal and particle mixes."],
    [("PROTEIN_NETWORK", "Gliadins and glutenins hydrate and link into an elastic gluten network as the dough is "
      "worked; heat sets the network firmly.")],
    f"Used at {_gl['usage_min_pct']} to {_gl['usage_max_pct']} percent of the dry mix to bind crumbly mixes and "
    "toughen hook baits.",
    "Turns the dough stretchy and elastic the more it is worked; small doses already tighten it noticeably.",
    "The network sets in the boil and gives a tough, chewy bait.",
    "Tough, rubbery baits that resist nuisance fish and break down slowly.",
    [("egg_albumin", "{{ingredient:egg_albumin}} binds by heat-setting; gluten binds already in the raw dough "
      "through kneading and gives a chewier, stretchier bait.")],
    ["Too much makes baits rubbery and slow to release.", "Low in lysine; not a quality protein.",
     "Over-working the dough toughens it further."],
    ["wieser2007", "delcour2010"],
    {"what": f"Wheat protein (gluten) powder, about {_gl['protein']} percent protein.",
     "why": ["Binds very strongly", "Tough, durable baits", "Adds protein"],
     "dough": "Makes the dough stretchy; the more you knead, the tougher it gets.",
     "cook": "Sets tough and chewy.",
     "bait": "Tough baits that last and break down slowly.",
     "watch": ["Too much makes rubbery baits", "Poor protein quality", "Don't over-knead"],
     "cmp": ["Egg albumin binds by heat; gluten binds in the raw dough and is chewier."]})

_ge = facts("gelatin")
add("gelatin", "C",
    f"Gelatine: dried protein from collagen, about {_ge['protein']} percent protein; gels on cooling.",
    ["Binds soft pastes by gelling as they cool.", "Holds liquid attractors in the bait."],
    [("GELATION", "Gelatine dissolves in warm water and gels as it cools towards room temperature; the gel melts "
      "again at about 30 to 35 degrees Celsius, so it does not set in the boil.")],
    f"Used at {_ge['usage_min_pct']} to {_ge['usage_max_pct']} percent of the dry mix, soaked in cold water first.",
    "Soaked and dissolved, it thickens the paste as it cools.",
    "It does not set in the boil; it gels only as the bait cools.",
    "Soft-set baits and pastes; the gel weakens in warm water.",
    [("agar_agar", "{{ingredient:agar_agar}} also gels on cooling but stays set in warm water.")],
    ["Sets on cooling, not on boiling.", "The gel softens in warm water.", "Lumps unless soaked first."],
    ["phillips2009"],
    {"what": f"Gelatine powder, about {_ge['protein']} percent protein.",
     "why": ["Binds soft pastes as they cool", "Holds liquid attractors"],
     "dough": "Soak it in cold water first; it thickens the paste as it cools.",
     "cook": "It doesn't set in the boil, only as the bait cools.",
     "bait": "Soft-set baits; softer in warm water.",
     "watch": ["Sets on cooling, not boiling", "Softens in warm water", "Soak first or it lumps"],
     "cmp": ["Agar stays set in warm water."]})

_bp = facts("blood_plasma_powder")
add("blood_plasma_powder", "C",
    f"Spray-dried porcine or bovine blood plasma; about {_bp['protein']} percent protein, soluble and heat-setting.",
    ["Binds strongly and sets firm in the boil.", "Adds soluble, highly digestible animal protein.",
     "Carries a mild savoury note."],
    [("PROTEIN_NETWORK", "Plasma albumin and globulins dissolve in the dough and set into a firm gel on heating, much "
      "like egg white.")],
    f"Used at {_bp['usage_min_pct']} to {_bp['usage_max_pct']} percent of the dry mix, fully hydrated before "
    "rolling.",
    "Dissolves and makes the dough smooth and cohesive.",
    "Sets firm in the boil.",
    "Firm baits with a mild savoury leak.",
    [("egg_albumin", "{{ingredient:egg_albumin}} sets slightly harder and is more widely used; plasma adds a savoury "
      "note and costs less.")],
    ["Hydrate it fully before rolling or it leaves dry spots.", "Too much makes baits rubbery."],
    ["belitz2009"],
    {"what": f"Dried blood plasma, about {_bp['protein']} percent protein.",
     "why": ["Binds strongly and sets in the boil", "Digestible animal protein", "Mild savoury note"],
     "dough": "Dissolves and makes the dough smooth.",
     "cook": "Sets firm in the boil.",
     "bait": "Firm baits with a mild savoury leak.",
     "watch": ["Let it soak in fully first", "Too much makes rubbery baits"],
     "cmp": ["Egg albumin sets a bit harder; plasma is more savoury."]})


# ---- egg products -----------------------------------------------------------------------------

_we = facts("whole_egg_powder")
add("whole_egg_powder", "C",
    f"Spray-dried whole hen egg; about {_we['protein']} percent protein and {_we['fat']} percent fat. About 12.5 g "
    "of powder with water replaces one fresh egg.",
    ["Binds the dough and sets the bait in the boil.",
     "Emulsifies oils into the dough through its yolk lecithin.",
     "Adds highly digestible protein and egg fat."],
    [("PROTEIN_NETWORK", "Egg-white and yolk proteins unfold and bond together when heated to about 62 to 80 degrees "
      "Celsius, forming a firm gel that locks the mix together."),
     ("EMULSIFICATION", "Yolk phospholipids and lipoproteins hold oil droplets in the dough, so added oils do not "
      "sweat out.")],
    f"Used at {_we['usage_min_pct']} to {_we['usage_max_pct']} percent of the dry mix to strengthen or partly "
    "replace fresh eggs; hydrate it in the eggs or water before mixing in the dry powders.",
    "Dissolves in the liquid and makes the dough smooth and cohesive; the egg fat keeps it supple.",
    "Sets firmly in the boil, binding the bait and forming its skin.",
    "Firm baits with a smooth skin; less hard than with egg white alone because of the yolk fat.",
    [("egg_albumin", "{{ingredient:egg_albumin}} is the egg white alone: it sets harder and adds no fat; whole egg "
      "powder binds less hard but emulsifies and enriches."),
     ("egg_yolk_powder", "{{ingredient:egg_yolk_powder}} is mostly fat and sets weakly; whole egg balances setting "
      "with emulsifying.")],
    ["Not fully hydrated, it leaves dry spots and weak binding.",
     "The egg fat goes stale once opened: keep it sealed and cool.",
     "Large amounts make baits dense and rubbery."],
    ["mine2008", "mine1995"],
    {"what": f"Dried whole hen egg, about {_we['protein']} percent protein and {_we['fat']} percent fat.",
     "why": ["Binds the dough and sets the bait", "Mixes oils into the dough", "Digestible protein and egg fat"],
     "dough": "Stir it into the eggs or water first; it makes the dough smooth and supple.",
     "cook": "Sets firmly in the boil and forms the skin.",
     "bait": "Firm baits with a smooth skin, less hard than with egg white.",
     "watch": ["Soak it in fully or it leaves dry spots", "Keep it sealed and cool", "Too much makes rubbery baits"],
     "cmp": ["Egg albumin sets harder with no fat; whole egg binds and mixes oils.",
             "Egg yolk powder is mostly fat and sets weakly."]})

_ew = facts("egg_white_powder")
add("egg_white_powder", "C",
    f"Spray-dried hen egg white; about {_ew['protein']} percent protein, dissolves readily.",
    ["Binds very strongly and sets the bait hard in the boil.", "Hardens hook baits and their skin.",
     "Holds air in light pop-up doughs."],
    [("PROTEIN_NETWORK", "Ovalbumin and the other egg-white proteins unfold and bond into a firm gel when heated to "
      "about 62 to 80 degrees Celsius.")],
    f"Used at {_ew['usage_min_pct']} to {_ew['usage_max_pct']} percent of the dry mix to harden baits or firm a "
    "crumbly base.",
    "Dissolves quickly and makes the dough tacky and cohesive.",
    "Sets quickly and hard in the boil.",
    "Hard, durable baits that resist nuisance fish.",
    [("egg_albumin", "{{ingredient:egg_albumin}} is the same egg-white protein; spray-dried powder dissolves more "
      "readily than some granular albumin grades.")],
    ["Too much makes baits rubbery and slow to release.", "Strong binder: small steps when adjusting."],
    ["mine1995"],
    {"what": f"Dried egg white, about {_ew['protein']} percent protein.",
     "why": ["Binds very strongly", "Hardens baits and skin", "Helps pop-up doughs hold air"],
     "dough": "Dissolves fast; the dough gets tacky and holds together.",
     "cook": "Sets quickly and hard.",
     "bait": "Hard, durable baits.",
     "watch": ["Too much makes rubbery baits", "Adjust in small steps"],
     "cmp": ["Egg albumin is the same protein; the powder dissolves more easily."]})

_ec = facts("egg_compound")
add("egg_compound", "C",
    f"Dried whole egg fortified with egg white for extra setting power; about {_ec['protein']} percent protein and "
    f"{_ec['fat']} percent fat.",
    ["Binds and sets the bait more firmly than whole egg alone.", "Emulsifies oils and adds egg fat and protein."],
    [("PROTEIN_NETWORK", "The added egg white raises the share of heat-setting protein, so the gel formed in the boil "
      "is firmer than with whole egg alone."),
     ("EMULSIFICATION", "The yolk part holds oils in the dough.")],
    f"Used at {_ec['usage_min_pct']} to {_ec['usage_max_pct']} percent of the dry mix, hydrated in the eggs before "
    "rolling.",
    "Makes the dough smooth and cohesive.",
    "Sets firmly in the boil.",
    "Firm baits with a smooth skin.",
    [("whole_egg_powder", "{{ingredient:whole_egg_powder}} has more fat and sets less firmly; the compound sets "
      "harder.")],
    ["Hydrate it fully before rolling.", "The fat goes stale: keep it sealed."],
    ["mine2008"],
    {"what": "Dried whole egg with extra egg white.",
     "why": ["Sets firmer than whole egg", "Mixes oils, adds protein"],
     "dough": "Stir it into the eggs first; the dough gets smooth.",
     "cook": "Sets firmly.",
     "bait": "Firm baits with a smooth skin.",
     "watch": ["Soak it in fully", "Keep it sealed"],
     "cmp": ["Whole egg powder is fattier and sets less firmly."]})

_ey = facts("egg_yolk_powder")
add("egg_yolk_powder", "C",
    f"Spray-dried egg yolk; about {_ey['protein']} percent protein and {_ey['fat']} percent fat, naturally "
    "emulsifying.",
    ["Emulsifies oils into the dough.", "Colours the bait yellow and enriches it with fat.",
     "Sets only weakly."],
    [("EMULSIFICATION", "Yolk phospholipids (lecithin) and lipoproteins hold oil droplets dispersed in the water of "
      "the dough."),
     ("PROTEIN_NETWORK", "Yolk proteins set on heating, but the high fat share keeps the gel soft.")],
    f"Used at {_ey['usage_min_pct']} to {_ey['usage_max_pct']} percent of the dry mix in oily and creamy baits.",
    "Makes the dough rich, supple and slightly greasy.",
    "Sets softly in the boil.",
    "Soft, rich yellow baits.",
    [("whole_egg_powder", "{{ingredient:whole_egg_powder}} binds far better; yolk powder is used for emulsifying and "
      "richness.")],
    ["Weak setting: pair it with a binder.", "Fat-rich: it goes stale, keep it sealed and cool."],
    ["mine2008", "mcclements2015"],
    {"what": f"Dried egg yolk: about {_ey['fat']} percent fat.",
     "why": ["Mixes oils into the dough", "Yellow colour and richness", "Only a light set"],
     "dough": "Makes the dough rich, supple and a little greasy.",
     "cook": "Sets softly.",
     "bait": "Soft, rich yellow baits.",
     "watch": ["Pair it with a binder", "Goes stale: keep it sealed"],
     "cmp": ["Whole egg powder binds far better."]})
