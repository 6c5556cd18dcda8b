"""Functional knowledge: hook-bait technology (lift materials, ballast, reinforcement, visual
materials and complete hook-bait bases). The deferred EVA foam dust has no record."""

from functional_knowledge_content.book import Book

book = Book()
add = book.add

_LIFT = ("lift", "BUOYANCY",
         "A hook bait floats when its overall density falls below that of water (1 g/ml); each gram of a very "
         "light material replaces heavier paste with trapped air and lowers the density of the whole bait.")


# A synthetic lift material does not break down: a swallowed bait or a lost one leaves it in
# the water, so its texts say so and name the natural and food-grade ones first.
_SYNTHETIC_LIMIT = ("Not food: a fish may swallow the bait, and the material does not break down, so it stays in "
                    "the water. Use cork, balsa or food-grade puffed materials first; keep this one to hook baits.")
_SYNTHETIC_WATCH = "Stays in the water: cork, balsa or food-grade puffed first"


def _lift(rid, define, what, material, structure, dose, dose_plain, dough, cook, other, cmp_tech, cmp_plain,
          limits, watch, status="C", refs=(), synthetic=False):
    add(rid,
        define=define,
        functions=["Makes hook baits float or sink slowly.", f"Gives lift with {material}."],
        mechanisms=[_LIFT, ("structure", "COMPOSITION", structure)],
        use=dose + " The catalog gives the density of its particles, air cells included; how well the finished "
                   "bait floats also depends on the paste around it, so check it with a test bait in a glass of "
                   "water.",
        dough=dough,
        cook=cook,
        finished="Buoyant or slow-sinking hook baits; the material adds no food value or attraction.",
        compare=[(other, cmp_tech)],
        limits=list(limits) + [_SYNTHETIC_LIMIT if synthetic else
                               "Inert: no food value and no attraction; keep it to hook baits."],
        plain={"what": what,
               "why": f"• Makes hook baits float\n• Lift from {material}\n• {dose_plain}",
               "dough": "The paste gets lighter and a bit drier; add liquid slowly.",
               "cook": "Boil briefly to keep the most lift.",
               "fin": "Floating or slow-sinking hook baits. Test one in a glass of water.",
               "watch": "• " + "\n• ".join(watch) + "\n• "
                        + (_SYNTHETIC_WATCH if synthetic else "No food value: hook baits only"),
               "cmp": [cmp_plain]},
        status=status, refs=list(refs), confidence=("High", "Medium"))


_lift("cork_dust", "Cork dust: fine cork powder (about 0.18 g/ml), a natural lift material that rolls "
      "into hook-bait paste.", "Fine cork powder.", "natural cork",
      "Cork is bark made of closed, air-filled cells with waxy walls, so it stays light and takes up water only "
      "slowly.", "2 to 15 percent of the dry mix.", "Use 2–15 % of the dry mix",
      "Blends smoothly into paste; it dries the dough slightly.", "Survives boiling; a short boil keeps the most "
      "lift because the paste around it takes up less water.", "cork_granules",
      "Cork granules are coarser and give a rougher surface; {{ingredient:cork_dust}} rolls smooth.",
      "Granules are coarser.", ["Slowly takes up water: pop-ups lose lift over days in the water."],
      ["Loses lift slowly in water"])
_lift("cork_microgranules", "Cork microgranules: very fine cork granules of 0.2 to 0.5 mm (about 0.16 g/ml) "
      "for a smooth buoyant paste.", "Very fine cork granules.", "fine cork",
      "Closed, air-filled cork cells keep the granules light.", "2 to 15 percent of the dry mix.",
      "Use 2–15 % of the dry mix", "Blends in evenly and leaves a smooth surface.",
      "Survives boiling; a short boil keeps the most lift.", "cork_dust",
      "Cork dust is finer still; {{ingredient:cork_microgranules}} give a little more texture.",
      "Cork dust is finer.", ["Slowly takes up water over days."], ["Loses lift slowly in water"])
_lift("cork_granules", "Cork granules: small cork granules (about 0.16 g/ml); natural lift with a coarse "
      "texture.", "Small cork granules.", "coarse cork",
      "Closed, air-filled cork cells keep the granules light.", "3 to 20 percent of the dry mix.",
      "Use 3–20 % of the dry mix", "Gives a coarse paste; large granules can weaken a thin skin.",
      "Survives boiling.", "cork_dust",
      "Cork dust rolls smoother; {{ingredient:cork_granules}} leave a coarse, pitted surface.",
      "Cork dust rolls smoother.", ["Coarse granules can poke through the skin and let water in."],
      ["Coarse: can weaken the skin"])
_lift("cork_balls_paste_wrap", "Cork balls for paste wrap: pre-formed cork balls (about 0.25 g/ml) that are "
      "wrapped in paste for critically balanced baits.", "Small cork balls to wrap in paste.", "a cork core",
      "A solid cork core gives a fixed, predictable lift that the paste layer around it balances.",
      "5 to 30 percent of the dry mix.", "Use 5–30 % of the dry mix",
      "Not mixed in: wrap paste around the ball.", "Survives boiling; the paste layer sets around it.",
      "cork_dust", "Cork dust spreads lift through the paste; {{ingredient:cork_balls_paste_wrap}} concentrate "
                   "it in the middle, which makes balancing easier.", "Cork dust spreads lift through the paste.",
      ["The paste layer must be even or the bait sits crooked."], ["Wrap the paste evenly"])
_lift("balsa_wood_powder", "Balsa wood powder: milled balsa, a very light natural lift material.",
      "Milled balsa wood.", "balsa wood",
      "Balsa has thin-walled, air-filled cells; it is very light but more open than cork, so water enters "
      "faster.", "2 to 15 percent of the dry mix.", "Use 2–15 % of the dry mix",
      "Soaks up some liquid; the dough gets drier.", "Takes up some water in the boil; keep boils short.",
      "cork_dust", "Cork resists water better; {{ingredient:balsa_wood_powder}} loses lift sooner once wet.",
      "Cork keeps its lift longer.", ["Takes up water faster than cork: lift fades sooner."],
      ["Loses lift faster than cork"])
_lift("airball_powder", "Airball powder: ultra-light expanded polymer beads milled to a powder for strong lift.",
      "Very light expanded plastic powder.", "expanded polymer beads",
      "The expanded beads are mostly air in thin polymer walls and take up almost no water.",
      "2 to 10 percent of the dry mix.", "Use 2–10 % of the dry mix",
      "Very light and fluffy; mix it in gently to avoid dust.", "Unaffected by a normal boil.", "cork_dust",
      "Cork is natural and slowly absorbs water; {{ingredient:airball_powder}} gives stronger lift and stays "
      "dry.", "Cork is natural but weaker.", ["The polymer and its heat limits depend on the product."],
      ["Products differ"], status="L", synthetic=True)
_lift("hollow_plastic_microspheres", "Hollow plastic microspheres: expanded hollow thermoplastic microspheres "
      "(about 0.03 to 0.08 g/ml); extreme lift at low dose.", "Tiny hollow plastic spheres.",
      "hollow thermoplastic spheres",
      "Each sphere is a thin plastic shell around gas; a few percent lower the density of the bait sharply.",
      "1 to 6 percent of the dry mix.", "Use 1–6 % of the dry mix",
      "Very light and dusty; mix gently. The paste becomes light and spongy.",
      "Heat can soften thermoplastic shells: keep boils short and check the maker's temperature limit.",
      "glass_bubbles_microspheres", "Glass bubbles are heavier but resist pressure; "
                                    "{{ingredient:hollow_plastic_microspheres}} lift more per gram.",
      "Glass bubbles are heavier but tougher.", ["Too much makes the paste spongy and weak."],
      ["Too much makes the paste weak"], synthetic=True)
_lift("glass_bubbles_microspheres", "Glass bubbles microspheres: hollow glass microspheres (about 0.15 g/ml); "
      "very light and pressure-resistant.", "Tiny hollow glass spheres.", "hollow glass spheres",
      "Thin glass shells trap gas and resist crushing during kneading and rolling.", "2 to 10 percent of the dry "
      "mix.", "Use 2–10 % of the dry mix", "Free-flowing; the paste gets lighter without getting spongy.",
      "Unaffected by boiling.", "hollow_plastic_microspheres",
      "Plastic microspheres lift more per gram; {{ingredient:glass_bubbles_microspheres}} survive pressure and "
      "heat better.", "Plastic spheres lift more per gram.",
      ["Inhaled dust is an irritant: avoid breathing it.", "Not a food material."],
      ["Don't breathe the dust"], synthetic=True)
_lift("phenolic_microballoons", "Phenolic microballoons: hollow phenolic resin microballoons (about 0.22 g/ml); "
      "light, dark-coloured lift filler.", "Tiny hollow resin balloons.", "hollow phenolic spheres",
      "Thin resin shells trap gas; the dark colour tints light pastes.", "2 to 8 percent of the dry mix.",
      "Use 2–8 % of the dry mix", "Light and dusty; tints the paste brown.", "Unaffected by boiling.",
      "food_grade_microballoons", "Food-grade microballoons are made for food contact; "
                                  "{{ingredient:phenolic_microballoons}} are an industrial filler.",
      "Food-grade microballoons are made for food.", ["An industrial filler, not a food material."],
      ["Industrial material, not food-grade"], synthetic=True)
_lift("food_grade_microballoons", "Food-grade microballoons: food-grade hollow microballoons (about 0.14 g/ml) "
      "for buoyant hook baits.", "Tiny hollow food-grade balloons.", "food-grade hollow spheres",
      "Thin shells trap gas and lower the density of the bait.", "2 to 8 percent of the dry mix.",
      "Use 2–8 % of the dry mix", "Light and dusty; the paste gets lighter.", "Unaffected by a normal boil.",
      "phenolic_microballoons", "Phenolic microballoons are darker and not food-grade; "
                                "{{ingredient:food_grade_microballoons}} are made for food contact.",
      "Phenolic balloons are not food-grade.", ["Too much makes the paste weak."], ["Too much weakens the paste"])

# ---- ballast


def _ballast(rid, define, what, mech, dose, dose_plain, other, cmp_tech, cmp_plain, limit, watch):
    add(rid,
        define=define,
        functions=["Makes hook baits sink and hold bottom.", "Balances the lift of pop-up ingredients."],
        mechanisms=[("ballast", "DENSITY", mech)],
        use=dose,
        dough="Adds weight and dries the dough slightly; it does not bind.",
        cook="Unaffected by boiling.",
        finished="Heavier hook baits that sink faster and sit firmly on the bottom.",
        compare=[(other, cmp_tech)],
        limits=[limit, "No food value; keep it to hook baits and small doses."],
        plain={"what": what,
               "why": f"• Makes hook baits sink\n• Balances pop-up baits\n• {dose_plain}",
               "dough": "Makes the dough heavier and a bit drier.",
               "cook": "Not changed by the boil.",
               "fin": "Heavier baits that sink and stay put.",
               "watch": f"• {watch}\n• No food value",
               "cmp": [cmp_plain]},
        refs=["fennema"] if "carbonate" in mech else [])


_ballast("dense_hookbait_weighting_agent", "Dense hookbait weighting agent: an inert mineral powder (about 1.4 "
         "g/ml loose) that makes hook baits sink and hold bottom.", "A heavy mineral powder for hook baits.",
         "A dense, insoluble mineral raises the density of the bait above that of water.",
         "1 to 10 percent of the dry mix.", "Use 1–10 % of the dry mix", "shell_powder",
         "Shell powder also adds calcium and grit; {{ingredient:dense_hookbait_weighting_agent}} is denser.",
         "Shell powder is lighter and gritty.", "Composition depends on the product.", "Products differ")
_ballast("shell_powder", "Shell powder: ground sea shell, mostly calcium carbonate; dense and gritty.",
         "Ground sea shells.", "Ground shell is dense calcium carbonate that adds weight and a gritty texture.",
         "1 to 10 percent of the dry mix.", "Use 1–10 % of the dry mix", "fine_calcium_carbonate",
         "Fine calcium carbonate is smooth; {{ingredient:shell_powder}} is gritty.",
         "Fine calcium carbonate is smoother.", "It neutralises acids, which weakens acid preservatives.",
         "Gritty texture")
_ballast("fine_calcium_carbonate", "Fine calcium carbonate: micronised calcium carbonate; a dense white mineral "
         "filler.", "A fine, white mineral powder.",
         "Micronised calcium carbonate is dense and insoluble at bait pH; in an acid bait it neutralises acid.",
         "1 to 10 percent of the dry mix.", "Use 1–10 % of the dry mix", "shell_powder",
         "Shell powder is coarser; {{ingredient:fine_calcium_carbonate}} is smooth and whitens the paste.",
         "Shell powder is gritty.", "It neutralises acids, which weakens acid preservatives.",
         "Cancels out sour preservatives")

# ---- reinforcement

add("pva_fibers",
    define="PVA fibres: short, high-tenacity polyvinyl alcohol fibres that reinforce hook-bait paste.",
    functions=["Toughens the skin and body of hook baits.", "Helps paste hold together around the hook."],
    mechanisms=[("reinforce", "FIBRE_REINFORCEMENT",
                 "Fibres spread through the paste bridge cracks and carry load across them, so the bait resists "
                 "pecking and casting; high-tenacity grades hardly dissolve in cold water.")],
    use="0.2 to 1 percent of the dry mix; disperse a pinch evenly through the paste.",
    dough="Makes the paste more cohesive and slightly stringy; clumps if added all at once.",
    cook="The fibres stay intact; the bait holds its shape better in the boil.",
    finished="Tougher hook baits that survive nuisance fish longer.",
    compare=[("hookbait_resin_system",
              "The resin hardens the whole bait; {{ingredient:pva_fibers}} reinforce it without making it hard.")],
    limits=["No food value.", "Clumps if not dispersed well."],
    plain={"what": "Short plastic-like fibres that reinforce hook baits.",
           "why": "• Tougher hook-bait skin\n• Holds paste on the hook\n• Use 0.2–1 % of the dry mix",
           "dough": "The paste holds together better. Add a pinch at a time.",
           "cook": "The fibres stay intact.",
           "fin": "Tougher hook baits that last against small fish.",
           "watch": "• No food value\n• Spread it well or it clumps",
           "cmp": ["The resin makes baits hard; fibres make them tough."]},
    refs=[])

add("hookbait_resin_system",
    define="Hookbait resin system: a two-part food-safe hardener that reinforces hook baits against nuisance "
           "fish.",
    functions=["Hardens hook baits strongly.", "Keeps hook baits intact for long periods in the water."],
    mechanisms=[("cure", "CHEMICAL_CURING",
                 "The two parts react after mixing and cure into a hard network through the paste, independent "
                 "of the egg set.")],
    use="1 to 5 percent of the dry mix; mix the two parts just before rolling and let the baits cure as the "
        "label says.",
    dough="Workable only for a limited time after mixing; the paste stiffens as it cures.",
    cook="Follow the maker's instructions; the cure may not need boiling.",
    finished="Very hard, long-lasting hook baits.",
    compare=[("pva_fibers",
              "PVA fibres toughen without hardening; {{ingredient:hookbait_resin_system}} makes the bait hard.")],
    limits=["No food value; hook baits only.", "Working time is short; follow the label exactly."],
    plain={"what": "A two-part hardener for hook baits.",
           "why": "• Very hard hook baits\n• Last long in the water\n• Use 1–5 % of the dry mix",
           "dough": "Mix the two parts just before rolling: the paste soon stiffens.",
           "cook": "Follow the maker's instructions.",
           "fin": "Very hard, long-lasting hook baits.",
           "watch": "• No food value\n• Short working time",
           "cmp": ["Fibres make baits tough, not hard."]},
    status="P", confidence=("Medium", "Low"), refs=[])

# ---- visual materials


def _visual(rid, define, what, effect, mech, dose, dose_plain, other, cmp_tech, cmp_plain, limit, watch,
            status="C"):
    add(rid,
        define=define,
        functions=[f"Gives hook baits {effect}.", "Makes hook baits stand out from the free offerings."],
        mechanisms=[("visual", "OPTICAL", mech)],
        use=dose,
        dough="Mix it with the powders for an even spread; no effect on binding.",
        cook="Unaffected by a normal boil." if rid != "fluoro_dyes" else "Long boils dull some dyes.",
        finished=f"Hook baits with {effect}.",
        compare=[(other, cmp_tech)],
        limits=[limit, "Visual only: no food value and no taste."],
        plain={"what": what,
               "why": f"• {effect.capitalize()}\n• Hook baits stand out\n• {dose_plain}",
               "dough": "Mix it with the powders.",
               "cook": "Survives the boil." if rid != "fluoro_dyes" else "Long boils dull the colour.",
               "fin": f"Hook baits with {effect}.",
               "watch": f"• {watch}\n• Looks only: no food value",
               "cmp": [cmp_plain]},
        status=status, refs=[], flags=["NO_ATTRACTION_RANKING"])


_visual("fluoro_dyes", "Fluoro dyes: bright fluorescent dyes for high-visibility hook baits.",
        "Bright fluorescent dyes.", "vivid fluorescent colour",
        "Fluorescent dyes absorb light and re-emit it at a longer wavelength, so they glow brightly in daylight.",
        "0.05 to 1 percent of the dry mix.", "Use 0.05–1 % of the dry mix", "fluoro_dye_blend",
        "The blend comes in a ready shade; {{ingredient:fluoro_dyes}} are single shades to mix yourself.",
        "The blend is ready-mixed.", "Fades in sunlight.", "Fades in sunlight")
_visual("glow_pigment", "Glow pigment: a photoluminescent pigment that glows after exposure to light.",
        "A glow-in-the-dark pigment.", "an afterglow in low light",
        "It stores energy from light and releases it slowly as a glow; it is dense (about 1.3 g/ml).",
        "0.5 to 3 percent of the dry mix.", "Use 0.5–3 % of the dry mix", "uv_reflective_powders",
        "UV powder reflects light that falls on it; {{ingredient:glow_pigment}} glows on after the light is "
        "gone.", "UV powder only reflects light.", "Dense: it reduces the lift of pop-ups.",
        "Heavy: weakens pop-up lift")
_visual("uv_reflective_powders", "UV reflective powder: a pigment powder that reflects ultraviolet light.",
        "A powder that shines under UV light.", "a UV-bright look",
        "It reflects ultraviolet light, which many fish can see but people cannot.",
        "0.05 to 1 percent of the dry mix.", "Use 0.05–1 % of the dry mix", "glow_pigment",
        "Glow pigment glows after light exposure; {{ingredient:uv_reflective_powders}} reflect UV while light "
        "is present.", "Glow pigment glows in the dark.", "The benefit depends on water clarity and light.",
        "Benefit depends on conditions", status="L")
_visual("pearl_mica_powder", "Pearl mica powder: a pearlescent mica pigment for a shimmering finish.",
        "A shimmering mica powder.", "a pearly shimmer",
        "Thin mica platelets coated with metal oxides reflect light in layers and give a pearly sheen.",
        "0.05 to 1 percent of the dry mix.", "Use 0.05–1 % of the dry mix", "micro_glitter",
        "Glitter gives separate sparkles; {{ingredient:pearl_mica_powder}} an even sheen.",
        "Glitter sparkles in spots.", "Slightly dense: a little less lift in pop-ups.", "A little heavy")
_visual("micro_glitter", "Micro glitter: fine edible glitter flakes for sparkle.", "Fine edible glitter.",
        "sparkle", "Flat flakes reflect light like small mirrors as the bait turns.",
        "0.05 to 1 percent of the dry mix.", "Use 0.05–1 % of the dry mix", "pearl_mica_powder",
        "Pearl mica gives an even sheen; {{ingredient:micro_glitter}} separate sparkles.",
        "Mica gives an even sheen.", "Use only edible glitter.", "Edible glitter only")

# ---- complete hook-bait bases


def _base(rid, define, what, p, f, kind, mech, use, dough, cook, fin, other, cmp_tech, cmp_plain, limit, watch):
    add(rid,
        define=define,
        functions=[f"Provides a complete base for {kind} hook baits.", "Sets firm with egg in a short boil."],
        mechanisms=[("base", "PROTEIN_NETWORK", mech), _LIFT] if "buoyan" in kind or "pop-up" in kind else
                   [("base", "PROTEIN_NETWORK", mech)],
        use=use,
        dough=dough,
        cook=cook,
        finished=fin,
        compare=[(other, cmp_tech)],
        limits=[limit, f"About {p} percent protein and {f} percent fat as supplied; the make-up is the maker's."],
        plain={"what": what,
               "why": f"• A ready base for {kind} hook baits\n• Sets firm in a short boil\n• Use 30–100 % of the "
                      "dry mix",
               "dough": "Add liquid slowly; the paste firms as it rests.",
               "cook": "Boil briefly to keep the lift.",
               "fin": fin.split(";")[0] + ".",
               "watch": f"• {watch}\n• The maker's recipe: check the label",
               "cmp": [cmp_plain]},
        status="P", refs=["fennema"], confidence=("Medium", "Medium"))


_base("popup_plain_base_mix", "Popup plain base mix: a complete hook-bait base of caseins, egg albumen and fine "
      "flours, without egg.", "A ready pop-up base mix; you add the eggs.", 40, 5, "pop-up",
      "Egg albumen and the added eggs set with heat around the fine caseins and flours, trapping air in a "
      "light, firm crumb.", "30 to 100 percent of the dry mix: all of a pop-up, about a third of a wafter "
      "cut with bottom-bait mix; add eggs and flavour only.",
      "Rolls into a smooth, light paste with eggs; let it rest a few minutes before judging the liquid.",
      "A short boil or steaming sets the skin while keeping the inside light.",
      "Light, firm hook baits that pop up; lift depends on the boil.", "popup_plain_base_mix_whole_egg_powder",
      "The egg version already contains 20 percent egg powder and needs only water; "
      "{{ingredient:popup_plain_base_mix}} needs fresh eggs.", "The egg version needs only water.",
      "Long boils reduce the lift.", "Long boils reduce the lift")
_base("popup_plain_base_mix_whole_egg_powder", "Popup plain base mix with whole egg powder: a complete pop-up "
      "base with 20 percent whole egg powder already included.", "A ready pop-up base with egg already in it.",
      42, 12, "pop-up", "The included whole egg powder and albumen set with heat and trap air in a light, "
      "firm crumb.", "30 to 100 percent of the dry mix: all of a pop-up, about a third of a wafter cut "
      "with bottom-bait mix; add water and flavour only.",
      "Mix with water; the egg powder hydrates and the paste firms as it rests.",
      "A short boil sets the skin; the egg fat keeps the inside softer.",
      "Light, firm hook baits; slightly richer than the plain mix.", "popup_plain_base_mix",
      "The plain mix needs fresh eggs; {{ingredient:popup_plain_base_mix_whole_egg_powder}} only water.",
      "The plain mix needs fresh eggs.", "Its egg fat makes it a little less buoyant.",
      "A little less lift than the plain mix")
_base("high_buoyancy_pop_up_base", "High buoyancy pop-up base: a complete light base for strongly buoyant hook "
      "baits.", "A ready base for strongly floating hook baits.", 35, 6, "strongly buoyant pop-up",
      "Light fillers and the egg set hold air in a low-density crumb that floats after boiling.",
      "30 to 100 percent of the dry mix; add eggs and flavour, boil briefly to keep the lift.",
      "Very light paste; add the eggs slowly.",
      "Boil only briefly: longer boils let water in and cost lift.",
      "Strongly buoyant hook baits; they hold up small weights.", "popup_plain_base_mix",
      "The plain pop-up mix floats less strongly; {{ingredient:high_buoyancy_pop_up_base}} is lighter.",
      "The plain mix floats less.", "Long boils cost lift.", "Boil briefly")
_base("neutral_buoyancy_base", "Neutral buoyancy base: a complete base for slow-sinking, balanced hook baits "
      "(wafters).", "A ready base for slow-sinking balanced hook baits.", 45, 6, "balanced, slow-sinking",
      "The egg-set protein crumb is tuned to a density close to that of water, so baits sink slowly.",
      "30 to 100 percent of the dry mix; add eggs and flavour only.",
      "Rolls into a smooth paste; rest it before adjusting the liquid.",
      "A normal boil sets it; the balance is checked after boiling.",
      "Slow-sinking hook baits that settle gently over the rig.", "high_buoyancy_pop_up_base",
      "The high buoyancy base floats; {{ingredient:neutral_buoyancy_base}} sinks slowly.",
      "The high buoyancy base floats.", "The balance changes with the hook and the boil; test each batch.",
      "Test the balance on your hook")

TECHNICAL, PLAIN = book.technical, book.plain
