"""Authored content of the relationship, family, functional-system and synergy files.

gen_knowledge_rules.py turns this into data/ingredient_relationships.json,
data/interaction_families.json, data/functional_systems.json,
data/functional_system_rules.json and data/ingredient_synergies.json;
check_knowledge_rules.py checks the written files.

Sources are cited only where the work exists and says what the entry claims; what
comes from bait-making practice is marked ExpertPractice with modest confidence.
Amounts in conditions are grams per kilogram of dry mix ("min_g", "max_g") or percent
of the recipe mass ("min_pct", "max_pct").
"""

ADDED_AT = "2026-12-17"

# ---------------------------------------------------------------------------------------------
# Interaction families (also reused as synergy groups where the same set is meant)
# ---------------------------------------------------------------------------------------------

FAMILIES = {
    "fishmeals": [
        "lt94_fishmeal", "fishmeal", "anchovy_meal", "herring_meal", "white_fishmeal", "salmon_meal",
        "sardine_meal", "tuna_meal", "low_temperature_fishmeal", "peruvian_fishmeal", "chilean_fishmeal",
        "danish_fishmeal", "scandinavian_fishmeal", "blue_whiting_meal", "capelin_meal", "menhaden_meal",
        "sprat_meal", "mackerel_meal", "sardine_anchovy_meal", "fermented_fishmeal",
    ],
    "predigested_marine_meals": [
        "predigested_marine_meal", "pre_digested_fishmeal", "enzyme_treated_fishmeal", "hydrolysed_fishmeal",
        "soluble_fishmeal", "pdfm_100_fish_protein", "enzyme_protein_ppd",
    ],
    "krill_meals": ["krill_meal", "antarctic_krill_meal"],
    "crustacean_meals": [
        "shrimp_meal", "prawn_meal", "crayfish_meal", "crab_meal", "river_crab_meal", "gammarus_powder",
        "shrimp_powder",
    ],
    "marine_hydrolysates": [
        "fish_protein_hydrolysate", "fish_hydrolysate", "fish_hydrolysate_powder", "hydrolyzed_fish_protein",
        "krill_hydrolysate", "krill_hydrolysate_powder", "shrimp_hydrolysate", "shrimp_hydrolysate_powder",
        "squid_hydrolysate", "squid_hydrolysate_powder", "mussel_hydrolysate", "mussel_hydrolysate_powder",
        "oyster_hydrolysate", "oyster_hydrolysate_powder", "salmon_hydro_extract", "marine_peptide_powder",
        "predigested_fish_liquid", "liquid_predigested_fish", "crayfish_hydrolysate_liquid",
    ],
    "mussel_products": [
        "glm_powder", "green_lipped_mussel_meal", "green_lipped_mussel_extract_liquid", "mussel_meal",
        "liquid_mussel_extract", "mussel_extract_sd", "mussel_powder_vilsund",
    ],
    "squid_products": [
        "squid_meal", "squid_powder", "squid_liver_powder", "squid_stim", "squid_stim_extract",
        "liquid_squid_extract",
    ],
    "liver_products": [
        "liver_powder", "liquid_liver", "liquid_liver_extract", "liver_extract_liquid", "hydrolysed_liver_powder",
        "liver_hydrolysate_powder", "enzyme_treated_liver", "hydrolysed_liver_liquid",
        "tuna_liver_extract_liquid", "beef_liver_extract",
    ],
    "yeast_products": [
        "yeast_extract_powder", "yeast_extract_brocacel", "autolysed_yeast", "brewers_yeast",
        "brewers_yeast_excell", "rna_yeast_extract", "soluble_yeast_extract", "yeast_hydrolysate", "liquid_yeast",
        "liquid_yeast_extract", "yeast_culture_brocacel",
    ],
    "free_amino_acids": [
        "alanine", "glycine", "l_proline", "l_cysteine", "l_cystine", "glutamic_acid", "l_arginine", "l_lysine",
        "l_methionine", "l_serine", "l_glutamine", "l_histidine", "l_valine", "l_leucine", "l_isoleucine",
        "l_threonine", "l_phenylalanine", "l_tyrosine", "l_tryptophan", "l_asparagine", "aspartic_acid",
        "l_ornithine", "beta_alanine", "taurine", "amino_liquid_compounds", "summer_amino_compound",
        "marine_amino_compound", "marine_amino_blend", "fish_amino_compound", "shellfish_amino_compound",
        "algal_amino_extract", "fosforppc_amino_syrup", "minamino_syrup", "amino_peptide_liquid",
        "liquid_sweet_fruit_amino",
    ],
    "betaine_sources": ["betaine", "betaine_hcl", "liquid_betaine", "beta_stim"],
    "nucleotides": [
        "inosine_monophosphate_imp", "disodium_inosinate_e631", "disodium_guanylate_e627",
        "guanosine_monophosphate_gmp", "nucleotides", "yeast_nucleotides",
    ],
    "bloodworm_extracts": ["liquid_bloodworm_extract", "bloodworm_hydrolysate_liquid"],
    "caseins": [
        "casein", "acid_casein", "rennet_casein", "sodium_caseinate", "calcium_caseinate", "caseinate_blend",
        "micellar_casein", "milk_protein_concentrate", "milk_protein_isolate",
    ],
    "soluble_caseinates": ["sodium_caseinate", "calcium_caseinate", "caseinate_blend"],
    "milk_powders": [
        "milk_powder", "skimmed_milk_powder", "goat_milk_powder", "dairy_creamer", "milk_b", "vitamenalo_protein",
        "milk_protein_concentrate", "milk_protein_isolate",
    ],
    "whey_proteins": [
        "whey_protein", "whey_protein_concentrate", "whey_protein_isolate", "lactalbumin", "sweet_whey_powder",
    ],
    "egg_binders": ["egg_albumin", "egg_white_powder", "whole_egg_powder", "egg_compound", "egg_yolk_powder"],
    "egg_white_binders": ["egg_albumin", "egg_white_powder"],
    "starch_flours": [
        "semolina", "pre_cooked_semolina", "maize_flour", "maize_meal", "wheat_flour", "rice_flour", "corn_flour",
        "potato_starch", "tapioca_starch", "tapioca_flour", "potato_flour", "oat_flour", "rye_flour",
        "buckwheat_flour", "wholemeal_flour", "arrowroot", "micronized_maize", "toasted_maize_meal",
    ],
    "maize_flours": ["maize_flour", "maize_meal", "corn_flour", "micronized_maize", "toasted_maize_meal"],
    "soya_flours": [
        "soya_flour", "soya_flour_full_fat", "defatted_soya_flour", "toasted_soya_flour",
        "extruded_full_fat_soy_meal",
    ],
    "marine_oils": [
        "fish_oil", "salmon_oil", "scottish_salmon_oil", "krill_oil", "refined_krill_oil", "cod_liver_oil",
        "refined_cod_oil", "squid_oil", "anchovy_oil", "halibut_oil", "marine_blend_oil", "sardine_oil",
        "herring_oil", "shellfish_oil_blend",
    ],
    "plant_oils": ["hemp_oil", "sunflower_oil", "olive_oil", "coconut_oil"],
    "humectants": ["propylene_glycol", "glycerin", "sorbitol"],
    "weak_acid_preservatives": ["potassium_sorbate", "sodium_benzoate", "calcium_propionate"],
    "acidulants": ["citric_acid", "csl", "corn_steep_liquor_liquid", "corn_steep_liquor_powder"],
    "salts": ["sea_salt", "rock_salt", "rock_salt_powder"],
    "alkaline_minerals": ["calcium_carbonate", "fine_calcium_carbonate", "shell_powder"],
    "prooxidant_minerals": [
        "trace_mineral_premix", "trace_mineral_blends", "mineral_premix_aquaculture", "vitamin_mineral_premix",
    ],
    "antioxidants": ["mixed_tocopherols", "rosemary_extract", "ascorbic_acid", "vitamin_c_phosphate_35"],
    "emulsifiers": [
        "lecithin_powder", "liquid_lecithin", "soy_lecithin_powder", "polysorbate_20_emulsifier",
        "polysorbate_80_emulsifier",
    ],
    "sugars": [
        "sucrose", "dextrose", "fructose", "invert_sugar", "glucose_syrup", "honey", "molasses", "molasses_powder",
        "maple_syrup", "barley_malt_syrup", "malt_extract",
    ],
    "intense_sweeteners": [
        "acesulfame_k", "saccharin_sodium", "saccharin_blend", "sucralose_feed_grade", "talin", "talin_sweetener",
        "thaumatin", "thaumatin_liquid", "stevia_powder", "nhdc_sweetener", "stevia_butterscotch_sweetener",
    ],
    "nut_flours": [
        "almond_flour", "coconut_flour", "grated_dry_coconut_flakes", "ground_tiger_nuts", "peanut_flour",
        "tiger_nut_flour", "almond_meal", "hazelnut_meal", "walnut_meal", "brazil_nut_meal", "tiger_nut_meal",
    ],
    "tiger_nut_products": ["tiger_nut_flour", "ground_tiger_nuts", "tiger_nut_meal", "tiger_nut_flavour"],
    "birdfoods": [
        "birdfood_egg_biscuit", "birdfood_red", "birdfood_mixes", "clo_birdfood", "egg_biscuit", "insect_birdfood",
        "red_factor_birdfood", "robin_red", "yellow_biscuit_meal", "red_biscuit_meal", "eggfood_birdfood_fine",
        "eggfood_birdfood_coarse", "nectarblend", "ptx", "haiths_ready_mix", "haiths_super_red", "coarse_birdfood",
    ],
    "liquid_foods": [
        "algal_amino_extract", "amino_liquid_compounds", "barley_malt_syrup", "csl", "condensed_milk",
        "fermented_soy_extract", "fosforppc_amino_syrup", "glucose_syrup", "honey", "invert_sugar",
        "kelp_extract_liquid", "koji_fermented_grain_extract", "liquid_kelp", "liquid_liver_extract",
        "liquid_yeast", "liquid_yeast_extract", "liquid_liver", "malt_extract", "maple_syrup",
        "mealworm_hydrolysate", "molasses", "seaweed_hydrolysate", "worm_hydrolysate", "robin_red_liquid",
        "liquid_superstim", "liquid_sweet_fruit_amino", "minamino_syrup", "summer_amino_compound",
        "marine_amino_compound", "marine_amino_blend", "liver_extract_liquid", "fish_amino_compound",
        "shellfish_amino_compound", "corn_steep_liquor_liquid", "fermented_grain_liquid", "amino_peptide_liquid",
        "hydrolysed_liver_liquid", "tuna_liver_extract_liquid", "liquid_bloodworm_extract",
        "bloodworm_hydrolysate_liquid", "beef_liver_extract",
    ],
    "buoyancy_materials": [
        "cork_dust", "cork_granules", "cork_microgranules", "cork_balls_paste_wrap", "balsa_wood_powder",
        "airball_powder", "glass_bubbles_microspheres", "hollow_plastic_microspheres", "phenolic_microballoons",
        "food_grade_microballoons", "eva_foam_dust", "high_buoyancy_pop_up_base",
    ],
    "ballast_materials": ["dense_hookbait_weighting_agent", "fine_calcium_carbonate", "shell_powder"],
    "pungent_spices": [
        "chili_powder", "capsicum_oleoresin", "black_pepper_oleoresin", "pure_piperine", "paprika_oleoresin",
        "spanish_pepper_rrr", "haiths_gtp_spice",
    ],
    "cream_flavours": [
        "cream_flavour", "cream_flavours", "sweet_cream_flavour", "condensed_milk_flavour", "milk_flavour",
        "custard_flavour",
    ],
    "vanilla_flavours": ["vanilla_flavour", "vanilla_powder"],
    "scopex_flavours": ["scopex_flavour", "scopex_powder", "scopex_squid_flavour"],
    "fruit_flavours": [
        "apple_flavour", "banana_flavour", "blackcurrant_flavour", "blueberry_flavour", "cherry_flavour",
        "grape_flavour", "lemon_flavour", "lime_flavour", "mango_flavour", "melon_flavour", "orange_flavour",
        "peach_flavour", "pear_flavour", "pineapple_flavour", "plum_flavour", "raspberry_flavour",
        "strawberry_flavour", "tutti_frutti_flavour", "watermelon_flavour",
    ],
}

# ---------------------------------------------------------------------------------------------
# Evidence sources. Published works: only titles and years checked against the literature.
# ---------------------------------------------------------------------------------------------

PUBLISHED = {
    "kasumyan2003": ("Taste preferences in fishes", 2003, "Kasumyan, A.O.; Doving, K.B. (Fish and Fisheries 4)",
                     "Taste thresholds and preferences of many fish species, carp included, for free amino "
                     "acids, betaine and classical taste substances"),
    "carr1996": ("Stimulants of feeding behavior in fish: analyses of tissues of diverse marine organisms", 1996,
                 "Carr, W.E.S.; Netherton, J.C.; Gleeson, R.A.; Derby, C.D. (Biological Bulletin 190)",
                 "Feeding stimulants in prey tissues are mixtures of free amino acids, betaine and nucleotides; "
                 "mixtures act more strongly than single compounds"),
    "marui1983": ("Gustatory specificity for amino acids in the facial taste system of the carp, Cyprinus carpio L.",
                  1983, "Marui, T.; Harada, S.; Kasahara, Y. (Journal of Comparative Physiology 153)",
                  "Carp facial taste fibres respond most to L-proline, L-alanine, L-cysteine and glycine"),
    "mackie1978": ("Identification of inosine and inosine 5'-monophosphate as the gustatory feeding stimulants "
                   "for the turbot, Scophthalmus maximus", 1978,
                   "Mackie, A.M.; Adron, J.W. (Comparative Biochemistry and Physiology 60A)",
                   "Nucleotides as feeding stimulants in a marine fish; transfer to carp is not shown"),
    "nakajima1989": ("A new feeding attractant, dimethyl-beta-propiothetin, for freshwater and marine fishes", 1989,
                     "Nakajima, K.; Uchida, A.; Ishida, Y. (Nippon Suisan Gakkaishi 55)",
                     "DMPT raised feeding activity in goldfish and carp among other species"),
    "mine1995": ("Recent advances in the understanding of egg white protein functionality", 1995,
                 "Mine, Y. (Trends in Food Science and Technology 6)",
                 "Heat-induced gelation of egg white proteins and what affects gel strength"),
    "foegeding2002": ("Advances in modifying and understanding whey protein functionality", 2002,
                      "Foegeding, E.A.; Davis, J.P.; Doucet, D.; McGuffey, M.K. "
                      "(Trends in Food Science and Technology 13)",
                      "Heat-set gelation of whey proteins and the conditions that govern it"),
    "wieser2007": ("Chemistry of gluten proteins", 2007, "Wieser, H. (Food Microbiology 24)",
                   "Gliadin and glutenin form the viscoelastic gluten network of wheat doughs"),
    "lund1984": ("Influence of time, temperature, moisture, ingredients, and processing conditions on starch "
                 "gelatinization", 1984, "Lund, D. (CRC Critical Reviews in Food Science and Nutrition 20)",
                 "Starch gelatinisation needs water and heat; sugars and other solutes shift it"),
    "spies1982": ("Effect of sugars on starch gelatinization", 1982,
                  "Spies, R.D.; Hoseney, R.C. (Cereal Chemistry 59)",
                  "Sucrose and other sugars raise the gelatinisation temperature of starch"),
    "motoki1998": ("Transglutaminase and its use for food processing", 1998,
                   "Motoki, M.; Seguro, K. (Trends in Food Science and Technology 9)",
                   "Transglutaminase cross-links glutamine and lysine residues; caseins are good substrates"),
    "fox1998": ("Dairy Chemistry and Biochemistry", 1998, "Fox, P.F.; McSweeney, P.L.H. (Blackie Academic)",
                "Casein micelles and caseinates precipitate near pH 4.6; whey proteins stay soluble"),
    "phillips2009": ("Handbook of Hydrocolloids (2nd edition)", 2009, "Phillips, G.O.; Williams, P.A. (eds.)",
                     "Alginate gels with calcium ions; xanthan and galactomannans raise viscosity together"),
    "kristinsson2000": ("Fish protein hydrolysates: production, biochemical, and functional properties", 2000,
                        "Kristinsson, H.G.; Rasco, B.A. (Critical Reviews in Food Science and Nutrition 40)",
                        "Hydrolysis raises the soluble peptide fraction and solubility of fish proteins"),
    "nrc2011": ("Nutrient Requirements of Fish and Shrimp", 2011, "National Research Council",
                "Essential amino acid requirements of carp; lysine and methionine limit plant and cereal "
                "proteins; cooked starch is digested better than raw"),
    "frankel2005": ("Lipid Oxidation (2nd edition)", 2005, "Frankel, E.N. (The Oily Press)",
                    "Oxidation of polyunsaturated oils, metal catalysis, tocopherols, ascorbate and rosemary "
                    "antioxidants and their synergy"),
    "leistner2000": ("Basic aspects of food preservation by hurdle technology", 2000,
                     "Leistner, L. (International Journal of Food Microbiology 55)",
                     "Water activity, pH and preservatives combined as hurdles against spoilage"),
    "sofos1981": ("Antimicrobial activity of sorbate", 1981, "Sofos, J.N.; Busta, F.F. (Journal of Food Protection 44)",
                  "Sorbate acts as the undissociated acid; its effect falls steeply above pH 6"),
    "gardner1993": ("Benzene production from decarboxylation of benzoic acid in the presence of ascorbic acid "
                    "and a transition-metal catalyst", 1993,
                    "Gardner, L.K.; Lawrence, G.D. (Journal of Agricultural and Food Chemistry 41)",
                    "Benzoate and ascorbic acid form traces of benzene, helped by metal ions, heat and light"),
    "mcclements2015": ("Food Emulsions: Principles, Practices, and Techniques (3rd edition)", 2015,
                       "McClements, D.J. (CRC Press)",
                       "Lecithins and polysorbates disperse oil in water-rich systems"),
}


def published(key, confidence, scope=None, notes=""):
    title, year, author, default_scope = PUBLISHED[key]
    ev = {
        "sourceType": "PublishedResearch",
        "sourceTitle": title,
        "publicationYear": year,
        "authorOrOrganization": author,
        "evidenceScope": scope or default_scope,
        "confidence01": confidence,
        "verified": False,
        "addedAt": ADDED_AT,
    }
    if notes:
        ev["notes"] = notes
    return ev


def practice(scope, confidence=0.4, notes="Bait-making practice, not a controlled trial."):
    return {
        "sourceType": "ExpertPractice",
        "sourceTitle": "Carp bait-making practice",
        "authorOrOrganization": "Bait makers' shared practice",
        "evidenceScope": scope,
        "notes": notes,
        "confidence01": confidence,
        "verified": False,
        "addedAt": ADDED_AT,
    }


def data_sheet(scope, confidence=0.5):
    return {
        "sourceType": "SupplierSpecification",
        "sourceTitle": "Typical supplier data sheets",
        "authorOrOrganization": "Feed and food ingredient suppliers",
        "evidenceScope": scope,
        "notes": "Typical values from product data sheets, not one named product.",
        "confidence01": confidence,
        "verified": False,
        "addedAt": ADDED_AT,
    }


PROV_LIT = "Authored from the published work cited in the evidence, applied to boilie dough by the bait model"
PROV_PRACTICE = "Authored from bait-making practice; modest confidence until trials confirm it"
PROV_MIXED = "Authored from published work and bait-making practice, as cited in the evidence"


def part(ingredient_id, role, family=None, required=True):
    p = {"ingredientId": ingredient_id, "role": role}
    if family:
        p["interactionFamilyId"] = family
    if not required:
        p["required"] = False
    return p


def cond(kind, ids=None, threshold=None, baits=None, unit=None, notes=None, excluded=None):
    c = {"conditionType": kind}
    if ids:
        c["requiredIngredientIds"] = ids
    if excluded:
        c["excludedIngredientIds"] = excluded
    if threshold is not None:
        c["threshold"] = threshold
        c["unit"] = unit or ("g_per_kg" if kind.endswith("_g") else "percent")
    if baits:
        c["baitTypes"] = baits
    if notes:
        c["notes"] = notes
    return c


def effect(effect_type, domain, magnitude, explanation, recommendation=""):
    e = {"effectType": effect_type, "affectedDomain": domain, "qualitativeMagnitude": magnitude,
         "explanationKey": explanation}
    if recommendation:
        e["recommendationKey"] = recommendation
    return e


def rel(rid, rtype, polarity, domains, participants, effects, evidence, confidence, provenance,
        conditions=(), status="Active", group="", priority=0, specificity=1, directional=False):
    r = {
        "relationshipId": rid,
        "relationshipType": rtype,
        "polarity": polarity,
        "status": status,
        "schemaVersion": 1,
        "confidence01": confidence,
        "provenance": provenance,
        "groupId": group,
        "priority": priority,
        "specificity": specificity,
        "participants": participants,
        "functionalDomains": domains,
        "conditions": list(conditions),
        "effects": effects,
        "evidence": evidence,
    }
    if directional:
        r["direction"] = "Directional"
    return r


# ---------------------------------------------------------------------------------------------
# Relationships
# Negative relationships on Binding or Leakage name one required ingredient and make the partner
# optional with a "present" condition: the evaluation counts a half-present pair as partially
# active, and a partial conflict must not put the binding system into conflict. Experimental
# entries stay off Attraction and Solubility unless their ingredients are rare: any detection of
# an experimental entry there, even a partial one, lowers the attraction confidence.
# ---------------------------------------------------------------------------------------------

RELATIONSHIPS = [
    # --- binding and structure -------------------------------------------------------------
    rel("binding.egg_albumen_semolina_heat_set", "BindingSupport", "Positive", ["Binding", "Structure"],
        [part("egg_albumin", "heat_set_binder", "egg_binders"), part("semolina", "starch_base", "starch_flours")],
        [effect("heat_set_gel", "Binding", "Strong",
                "Egg proteins set into a gel when the baits are boiled or steamed and lock the semolina "
                "particles into a firm, even skin.",
                "Keep an egg source in semolina-based mixes that are boiled.")],
        [published("mine1995", 0.7), published("lund1984", 0.6),
         practice("Egg-bound semolina bases are the standard boilie base.", 0.5)],
        0.75, PROV_MIXED, group="binding", priority=20, specificity=2),
    rel("binding.whey_egg_co_gel", "Synergistic", "Positive", ["Binding", "Structure"],
        [part("whey_protein", "heat_set_protein", "whey_proteins"),
         part("whole_egg_powder", "heat_set_binder", "egg_binders")],
        [effect("mixed_heat_set_gel", "Binding", "Moderate",
                "Whey and egg proteins both set on heating and together give a tougher, more elastic skin "
                "than either alone.")],
        [published("foegeding2002", 0.6), published("mine1995", 0.6,
                                                    notes="The mixed-gel effect is inferred from the two "
                                                          "proteins' own gelation, not measured in baits.")],
        0.55, PROV_LIT, group="binding", priority=10),
    rel("binding.gluten_starch_network", "BindingSupport", "Positive", ["Binding", "Rolling"],
        [part("wheat_gluten", "network_former"), part("semolina", "starch_base", "starch_flours")],
        [effect("gluten_network", "Binding", "Strong",
                "Wheat gluten forms a stretchy network through the flour, so the paste rolls without cracking "
                "and the boiled bait is tougher.")],
        [published("wieser2007", 0.7), practice("Gluten added at a few percent to soft or oily bases.", 0.45)],
        0.7, PROV_MIXED, group="binding", priority=10),
    rel("binding.transglutaminase_needs_protein", "Dependent", "Positive", ["Binding", "Structure"],
        [part("transglutaminase", "cross_linking_enzyme"), part("casein", "substrate_protein", "caseins")],
        [effect("enzymatic_cross_linking", "Binding", "Moderate",
                "Transglutaminase only firms the paste when it finds lysine- and glutamine-rich proteins such "
                "as caseins to cross-link; with them it sets the paste before it is boiled.",
                "Give transglutaminase time to work before boiling.")],
        [published("motoki1998", 0.7)], 0.65, PROV_LIT, group="binding", directional=True),
    rel("binding.gluten_egg_white_redundant", "Redundant", "Negative", ["Binding", "Leakage"],
        [part("wheat_gluten", "network_former"),
         part("egg_albumin", "heat_set_binder", required=False)],
        [effect("over_closed_matrix", "Leakage", "Moderate",
                "A large gluten share on top of egg albumen closes the bait: it turns rubbery and its soluble "
                "attractors leak out only slowly.",
                "Use one strong binder and let the flours do the rest.")],
        [practice("Over-bound baits go rubbery and leak poorly.", 0.4), published("wieser2007", 0.4)],
        0.45, PROV_PRACTICE,
        conditions=[cond("present", ["egg_albumin"]), cond("min_g", ["wheat_gluten"], 60.0)],
        group="binding", priority=5),
    rel("binding.guar_xanthan_viscosity", "Synergistic", "Positive", ["Binding", "LiquidPhase"],
        [part("guar_gum", "thickener"), part("xanthan_gum", "thickener")],
        [effect("viscosity_synergy", "LiquidPhase", "Moderate",
                "Guar and xanthan thicken water together more than either alone, which holds liquids in the "
                "paste and slows their run-off.")],
        [published("phillips2009", 0.55)], 0.5, PROV_LIT, group="binding"),
    rel("binding.alginate_soluble_calcium", "Antagonistic", "Negative", ["Rolling", "Structure"],
        [part("sodium_alginate", "gelling_agent"), part("calcium_propionate", "calcium_source")],
        [effect("premature_gelation", "Rolling", "Moderate",
                "Calcium from calcium propionate gels sodium alginate on contact, so the paste forms lumps "
                "and rolls unevenly.",
                "Dissolve alginate first and add calcium salts late, or leave one of them out.")],
        [published("phillips2009", 0.6)], 0.5, PROV_LIT, group="binding"),
    rel("structure.sugar_delays_gelatinisation", "Conditional", "Negative", ["Structure"],
        [part("molasses", "sugar_source"), part("semolina", "starch_base", "starch_flours")],
        [effect("raised_gelatinisation_temperature", "Structure", "Minor",
                "Much molasses raises the temperature at which the starch gelatinises, so a short boil leaves "
                "a softer skin.",
                "Boil a little longer when the mix is rich in sugar.")],
        [published("spies1982", 0.6), published("lund1984", 0.5)], 0.35, PROV_LIT,
        conditions=[cond("min_g", ["molasses"], 60.0, notes="Only large sugar loads shift gelatinisation noticeably.")],
        status="Experimental", group="structure"),
    rel("rolling.pre_cooked_semolina_blend", "RollingSupport", "Positive", ["Rolling"],
        [part("pre_cooked_semolina", "pregelatinised_starch"), part("semolina", "starch_base")],
        [effect("smoother_paste", "Rolling", "Minor",
                "Pre-cooked semolina takes up water without heat and makes a raw semolina paste smoother and "
                "less crumbly to roll.")],
        [published("lund1984", 0.4), practice("Part of the semolina replaced by a pre-cooked grade.", 0.4)],
        0.4, PROV_MIXED, status="Experimental", group="rolling"),
    rel("rolling.birdfood_egg_paste", "RollingSupport", "Positive", ["Rolling", "Binding"],
        [part("red_factor_birdfood", "biscuit_base", "birdfoods"),
         part("whole_egg_powder", "binder", "egg_binders")],
        [effect("smooth_rolling", "Rolling", "Moderate",
                "Biscuit-based birdfoods soak up egg and give a smooth, crack-free paste that rolls easily.")],
        [practice("Birdfood bases roll well with egg.", 0.45)], 0.45, PROV_PRACTICE, group="rolling"),
    rel("structure.nut_flour_softening", "StructuralBalance", "Neutral", ["Structure", "Binding"],
        [part("tiger_nut_flour", "oily_fibre_flour", "nut_flours"), part("semolina", "starch_base", "starch_flours")],
        [effect("softer_texture", "Structure", "Minor",
                "Oily nut flours soften the boiled bait; a starch share such as semolina or maize keeps the "
                "structure firm.")],
        [practice("Nut flours above about a tenth of the mix need a starch or egg share to hold.", 0.4)],
        0.4, PROV_PRACTICE, group="structure"),
    rel("structure.casein_whey_balance", "StructuralBalance", "Positive", ["Structure", "Solubility"],
        [part("casein", "body_protein", "caseins"), part("whey_protein", "soluble_protein", "whey_proteins")],
        [effect("hardness_release_balance", "Structure", "Moderate",
                "Casein gives body and a firm bite while whey stays more soluble and opens the crumb; together "
                "they balance hardness and release.")],
        [published("fox1998", 0.5), practice("Milk protein bases mix casein and whey.", 0.4)],
        0.5, PROV_MIXED, group="structure"),

    # --- attraction and solubility -----------------------------------------------------------
    rel("attraction.betaine_free_amino_acids", "Synergistic", "Positive", ["Attraction", "Solubility"],
        [part("betaine", "feeding_stimulant", "betaine_sources"),
         part("alanine", "feeding_stimulant", "free_amino_acids")],
        [effect("stimulant_mixture", "Attraction", "Strong",
                "Betaine with free amino acids forms the kind of stimulant mixture found in natural food, "
                "which carp react to more strongly than to either alone.")],
        [published("carr1996", 0.65), published("kasumyan2003", 0.65)], 0.7, PROV_LIT,
        group="attraction", priority=20, specificity=2),
    rel("attraction.betaine_marine_meal", "Complementary", "Positive", ["Attraction"],
        [part("betaine", "feeding_stimulant", "betaine_sources"), part("lt94_fishmeal", "protein_base", "fishmeals")],
        [effect("soluble_top_up", "Attraction", "Moderate",
                "Fishmeal carries much of its attraction in bound protein; added betaine gives a quick soluble "
                "signal while the meal works slowly.")],
        [published("carr1996", 0.55), practice("Betaine is added to fishmeal bases at 0.5 to 1.5 percent.", 0.45)],
        0.55, PROV_MIXED, group="attraction", priority=10),
    rel("attraction.proline_alanine_carp_taste", "Synergistic", "Positive", ["Attraction", "Solubility"],
        [part("l_proline", "taste_stimulant"), part("alanine", "taste_stimulant")],
        [effect("broad_taste_stimulus", "Attraction", "Moderate",
                "L-proline and L-alanine are among the amino acids carp taste most keenly; together they cover "
                "more taste receptors.")],
        [published("marui1983", 0.65), published("kasumyan2003", 0.55)], 0.55, PROV_LIT, group="attraction"),
    rel("attraction.krill_fishmeal", "Complementary", "Positive", ["Attraction"],
        [part("krill_meal", "marine_attractor", "krill_meals"), part("lt94_fishmeal", "protein_base", "fishmeals")],
        [effect("crustacean_signal", "Attraction", "Moderate",
                "Krill adds the glycine-, betaine- and nucleotide-rich taste of crustaceans to the broader "
                "signal of a fishmeal base.")],
        [published("carr1996", 0.55), practice("Krill meal used at 5 to 15 percent beside fishmeal.", 0.4)],
        0.55, PROV_MIXED, group="attraction"),
    rel("attraction.nucleotides_glutamate", "Synergistic", "Positive", ["Attraction"],
        [part("inosine_monophosphate_imp", "taste_enhancer", "nucleotides"), part("msg", "umami_source")],
        [effect("umami_synergy", "Attraction", "Minor",
                "Inosinate and glutamate strengthen each other's savoury taste; whether carp respond as marine "
                "fish do is not established.")],
        [published("mackie1978", 0.4), published("kasumyan2003", 0.35)], 0.4, PROV_LIT,
        status="Experimental", group="attraction"),
    rel("attraction.dmpt_betaine", "Complementary", "Positive", ["Attraction", "Solubility"],
        [part("dmpt", "feeding_stimulant"), part("betaine", "feeding_stimulant", "betaine_sources")],
        [effect("sulphur_and_betaine_signal", "Attraction", "Moderate",
                "DMPT and betaine are related feeding stimulants; used together at low doses they give a "
                "quick, soluble signal.")],
        [published("nakajima1989", 0.5), practice("DMPT dosed in grams per kilogram, beside betaine.", 0.35)],
        0.45, PROV_MIXED, group="attraction"),
    rel("attraction.intense_sweetener_sugar_redundant", "Redundant", "Neutral", ["Attraction"],
        [part("sucralose_feed_grade", "intense_sweetener", "intense_sweeteners"),
         part("sucrose", "bulk_sugar", "sugars")],
        [effect("overlapping_sweetness", "Attraction", "Minor",
                "An intense sweetener already gives the sweet note; bulk sugar on top adds little attraction "
                "but softens the bait.")],
        [practice("Sweetener doses are small; sugars are used for bulk sweetness.", 0.35)], 0.35, PROV_PRACTICE,
        group="attraction"),
    rel("attraction.cream_flavour_milk", "AttractionBalance", "Positive", ["Attraction"],
        [part("cream_flavour", "flavour", "cream_flavours"), part("milk_powder", "milk_base", "milk_powders")],
        [effect("matching_profile", "Attraction", "Minor",
                "A cream flavour matches the taste of the milk proteins, so flavour and food signal agree.")],
        [practice("Cream flavours are paired with milk protein bases.", 0.35)], 0.35, PROV_PRACTICE,
        group="attraction"),
    rel("attraction.robin_red_yeast", "Supportive", "Positive", ["Attraction"],
        [part("robin_red", "spiced_birdfood"), part("yeast_extract_powder", "savoury_extract", "yeast_products")],
        [effect("savoury_spice_profile", "Attraction", "Minor",
                "Robin Red's peppers and yeast extract give the savoury, spicy profile that birdfood baits are "
                "known for.")],
        [practice("Robin Red with yeast extract in birdfood baits.", 0.35)], 0.35, PROV_PRACTICE,
        group="attraction"),
    rel("attraction.liver_yeast_savoury", "Supportive", "Positive", ["Attraction"],
        [part("liver_powder", "savoury_attractor", "liver_products"),
         part("yeast_extract_powder", "savoury_extract", "yeast_products")],
        [effect("savoury_depth", "Attraction", "Minor",
                "Liver and yeast extract both carry savoury free amino acids and nucleotides and deepen each "
                "other's taste.")],
        [practice("Liver and yeast extract in savoury and fishmeal baits.", 0.4)], 0.4, PROV_PRACTICE,
        group="attraction"),
    rel("attraction.tiger_nut_sugar", "AttractionBalance", "Positive", ["Attraction"],
        [part("tiger_nut_flour", "sweet_nut", "tiger_nut_products"), part("dextrose", "sweetener", "sugars")],
        [effect("sweet_nut_profile", "Attraction", "Minor",
                "A little sugar lifts the natural sweetness of tiger nut.")],
        [practice("Tiger nut baits are usually sweetened.", 0.35)], 0.35, PROV_PRACTICE, group="attraction"),
    rel("attraction.hemp_oil_birdfood", "Supportive", "Positive", ["Attraction", "LiquidPhase"],
        [part("hemp_oil", "seed_oil", "plant_oils"), part("red_factor_birdfood", "seed_base", "birdfoods")],
        [effect("seed_profile", "Attraction", "Minor",
                "A seed oil matches the seed and biscuit profile of birdfood bases.")],
        [practice("Hemp or sunflower oil in birdfood baits.", 0.35)], 0.35, PROV_PRACTICE, group="attraction"),
    rel("attraction.salt_marine_meal", "Conditional", "Conditional", ["Attraction"],
        [part("sea_salt", "taste_balance", "salts"), part("lt94_fishmeal", "protein_base", "fishmeals")],
        [effect("rounded_savoury_taste", "Attraction", "Minor",
                "A little salt rounds off the savoury taste of marine meals; kept under about 2 percent of the "
                "mix it does not make the bait harsh.")],
        [published("kasumyan2003", 0.35, notes="Carp respond to sodium chloride far less than to amino acids."),
         practice("Salt at 0.5 to 2 percent in fishmeal baits.", 0.4)],
        0.4, PROV_MIXED, conditions=[cond("max_pct", ["sea_salt"], 2.0)], group="attraction"),

    # --- solubility, leakage and liquid phase --------------------------------------------------
    rel("solubility.hydrolysate_fishmeal", "SolubilitySupport", "Positive", ["Solubility", "Attraction"],
        [part("fish_protein_hydrolysate", "soluble_peptides", "marine_hydrolysates"),
         part("lt94_fishmeal", "protein_base", "fishmeals")],
        [effect("soluble_peptide_fraction", "Solubility", "Moderate",
                "A fish hydrolysate adds soluble peptides and free amino acids that leave the bait early, "
                "while the fishmeal releases slowly.")],
        [published("kristinsson2000", 0.65)], 0.6, PROV_LIT, group="solubility", priority=10),
    rel("solubility.csl_molasses", "SolubilitySupport", "Positive", ["Solubility", "Attraction"],
        [part("csl", "soluble_liquid", "acidulants"), part("molasses", "soluble_sugar", "sugars")],
        [effect("sweet_savoury_solubles", "Solubility", "Minor",
                "CSL and molasses dissolve quickly and together leave a sweet and savoury soluble trail.")],
        [data_sheet("CSL about half dry matter at pH near 4; molasses about three quarters sugars.", 0.45),
         practice("CSL and molasses as liquid attractors.", 0.4)],
        0.4, PROV_PRACTICE, group="solubility"),
    rel("leakage.lecithin_disperses_oil", "LeakageSupport", "Positive", ["Leakage", "LiquidPhase"],
        [part("liquid_lecithin", "emulsifier", "emulsifiers"), part("fish_oil", "oil", "marine_oils")],
        [effect("even_oil_release", "Leakage", "Moderate",
                "Lecithin disperses the oil through the wet mix, so it seeps out evenly instead of pooling or "
                "sealing the surface.")],
        [published("mcclements2015", 0.55), practice("Lecithin added to oils before mixing.", 0.4)],
        0.5, PROV_MIXED, group="leakage"),
    rel("leakage.oil_coats_solubles", "Competitive", "Negative", ["Leakage", "LiquidPhase"],
        [part("fish_oil", "oil"),
         part("fish_protein_hydrolysate", "soluble_attractor", "marine_hydrolysates", required=False)],
        [effect("oil_coating", "Leakage", "Moderate",
                "A heavy oil load coats the particles and slows water uptake, so soluble attractors leak out "
                "more slowly.",
                "Keep oils below about 5 percent of the mix in cold water.")],
        [practice("Over-oiled baits seal and release slowly.", 0.4)], 0.4, PROV_PRACTICE,
        conditions=[cond("present", ["fish_protein_hydrolysate"]), cond("min_g", ["fish_oil"], 50.0)],
        status="Experimental", group="leakage"),
    rel("liquid.humectants_overlap", "Redundant", "Neutral", ["Preservation", "LiquidPhase"],
        [part("glycerin", "humectant"), part("propylene_glycol", "humectant")],
        [effect("overlapping_water_binding", "Preservation", "Minor",
                "Glycerol and propylene glycol both bind water; using both adds little beyond the larger of "
                "the two doses.")],
        [published("leistner2000", 0.4), practice("Shelf-life baits use one main humectant.", 0.35)],
        0.4, PROV_MIXED, group="liquid"),

    # --- preservation -------------------------------------------------------------------------
    rel("preservation.sorbate_humectant_hurdles", "PreservationSupport", "Positive", ["Preservation"],
        [part("potassium_sorbate", "preservative", "weak_acid_preservatives"),
         part("propylene_glycol", "humectant", "humectants")],
        [effect("combined_hurdles", "Preservation", "Strong",
                "A humectant lowers the available water while sorbate holds back moulds and yeasts; together "
                "they keep a bait far longer than either alone.")],
        [published("leistner2000", 0.7), published("sofos1981", 0.6)], 0.7, PROV_LIT,
        group="preservation", priority=20, specificity=2),
    rel("preservation.sorbate_needs_acid", "Dependent", "Positive", ["Preservation"],
        [part("potassium_sorbate", "preservative", "weak_acid_preservatives"),
         part("citric_acid", "acidulant", "acidulants")],
        [effect("acid_activation", "Preservation", "Moderate",
                "Sorbate and benzoate work as the free acid, which needs a slightly acid mix; an acidulant such "
                "as citric acid or CSL lets them act.")],
        [published("sofos1981", 0.7)], 0.65, PROV_LIT, group="preservation", directional=True),
    rel("preservation.salt_humectant_water_activity", "PreservationSupport", "Positive", ["Preservation"],
        [part("sea_salt", "water_activity", "salts"), part("propylene_glycol", "humectant", "humectants")],
        [effect("lower_water_activity", "Preservation", "Moderate",
                "Salt and a humectant both lower the water that microbes can use.")],
        [published("leistner2000", 0.6)], 0.6, PROV_LIT, group="preservation"),
    rel("preservation.alkaline_minerals_weaken_preservative", "Antagonistic", "Negative", ["Preservation"],
        [part("potassium_sorbate", "preservative", "weak_acid_preservatives"),
         part("calcium_carbonate", "alkaline_mineral", "alkaline_minerals")],
        [effect("raised_ph", "Preservation", "Moderate",
                "Calcium carbonate and shell powders neutralise acid and raise the pH, which leaves sorbate and "
                "benzoate with little effect.",
                "Leave carbonates out of shelf-life baits or acidify more.")],
        [published("sofos1981", 0.6)], 0.55, PROV_LIT, group="preservation"),
    rel("preservation.benzoate_ascorbic_benzene", "Antagonistic", "Negative", ["Preservation", "Nutrition"],
        [part("sodium_benzoate", "preservative"), part("ascorbic_acid", "antioxidant")],
        [effect("benzene_traces", "Preservation", "Minor",
                "Benzoate together with ascorbic acid can form traces of benzene, helped by heat and metal "
                "ions.",
                "Prefer sorbate when vitamin C is in the mix.")],
        [published("gardner1993", 0.6)], 0.5, PROV_LIT, group="preservation"),
    rel("preservation.marine_oil_antioxidant", "PreservationSupport", "Positive", ["Preservation", "Nutrition"],
        [part("fish_oil", "polyunsaturated_oil", "marine_oils"),
         part("mixed_tocopherols", "antioxidant", "antioxidants")],
        [effect("slower_oxidation", "Preservation", "Moderate",
                "Marine oils go rancid quickly; tocopherols or rosemary extract slow their oxidation.")],
        [published("frankel2005", 0.7)], 0.65, PROV_LIT, group="preservation"),
    rel("preservation.tocopherol_ascorbate", "Synergistic", "Positive", ["Preservation"],
        [part("mixed_tocopherols", "antioxidant"), part("ascorbic_acid", "antioxidant")],
        [effect("antioxidant_regeneration", "Preservation", "Moderate",
                "Ascorbic acid regenerates spent tocopherol, so the pair protects oils longer than tocopherol "
                "alone.")],
        [published("frankel2005", 0.6)], 0.6, PROV_LIT, group="preservation"),
    rel("preservation.rosemary_tocopherol", "Synergistic", "Positive", ["Preservation"],
        [part("rosemary_extract", "antioxidant"), part("mixed_tocopherols", "antioxidant")],
        [effect("antioxidant_synergy", "Preservation", "Minor",
                "Rosemary extract and tocopherols together hold back oil oxidation better than either alone.")],
        [published("frankel2005", 0.55)], 0.55, PROV_LIT, group="preservation"),
    rel("preservation.metals_oxidise_oils", "Antagonistic", "Negative", ["Preservation", "Nutrition"],
        [part("trace_mineral_premix", "prooxidant_minerals", "prooxidant_minerals"),
         part("fish_oil", "polyunsaturated_oil", "marine_oils")],
        [effect("metal_catalysed_oxidation", "Preservation", "Moderate",
                "Iron and copper in mineral premixes speed up the oxidation of marine oils.",
                "Add an antioxidant or keep the premix apart from the oils.")],
        [published("frankel2005", 0.65)], 0.55, PROV_LIT, group="preservation"),
    rel("binding.caseinate_acid_precipitation", "Antagonistic", "Negative", ["Binding", "Rolling"],
        [part("sodium_caseinate", "soluble_protein", "soluble_caseinates"),
         part("citric_acid", "acidulant", required=False)],
        [effect("acid_precipitation", "Binding", "Moderate",
                "Much citric acid brings caseinate close to its isoelectric point, where it curdles; the paste "
                "turns grainy and binds less.")],
        [published("fox1998", 0.6)], 0.45, PROV_LIT,
        conditions=[cond("present", ["citric_acid"]), cond("min_g", ["citric_acid"], 10.0)], group="binding"),

    # --- nutrition and digestion -------------------------------------------------------------
    rel("nutrition.soya_fishmeal_amino_balance", "NutritionalBalance", "Positive", ["Nutrition"],
        [part("soya_flour_full_fat", "plant_protein", "soya_flours"), part("lt94_fishmeal", "marine_protein", "fishmeals")],
        [effect("amino_complement", "Nutrition", "Moderate",
                "Fishmeal covers the methionine that soya lacks, and soya stretches the fishmeal's protein at "
                "lower cost.")],
        [published("nrc2011", 0.6)], 0.6, PROV_LIT, group="nutrition"),
    rel("nutrition.maize_soya_lysine", "NutritionalBalance", "Positive", ["Nutrition"],
        [part("maize_flour", "cereal", "maize_flours"), part("soya_flour_full_fat", "plant_protein", "soya_flours")],
        [effect("lysine_complement", "Nutrition", "Minor",
                "Soya supplies the lysine that maize lacks, so the two proteins complement each other.")],
        [published("nrc2011", 0.55)], 0.55, PROV_LIT, group="nutrition"),
    rel("nutrition.milk_protein_cereal", "NutritionalBalance", "Positive", ["Nutrition", "Digestibility"],
        [part("whey_protein", "milk_protein", "whey_proteins"), part("semolina", "cereal", "starch_flours")],
        [effect("lysine_complement", "Nutrition", "Minor",
                "Milk proteins are rich in lysine, the amino acid that wheat and other cereals lack.")],
        [published("nrc2011", 0.55)], 0.5, PROV_LIT, group="nutrition"),
    rel("digestion.predigested_meal_fishmeal", "DigestiveSupport", "Positive", ["Digestibility", "Nutrition"],
        [part("predigested_marine_meal", "predigested_protein", "predigested_marine_meals"),
         part("lt94_fishmeal", "marine_protein", "fishmeals")],
        [effect("small_peptides", "Digestibility", "Moderate",
                "Enzyme-treated marine meals supply small peptides that are taken up quickly, beside the "
                "slower fishmeal protein.")],
        [published("kristinsson2000", 0.55), data_sheet("Predigested meals declare a high soluble peptide share.", 0.5)],
        0.55, PROV_MIXED, group="digestion"),

    # --- buoyancy --------------------------------------------------------------------------
    rel("buoyancy.cork_egg_white_popup", "BuoyancySupport", "Positive", ["Buoyancy", "Structure"],
        [part("cork_dust", "lift_material", "buoyancy_materials"),
         part("egg_white_powder", "shell_binder", "egg_white_binders")],
        [effect("held_lift", "Buoyancy", "Moderate",
                "Egg white holds cork or microspheres in a thin rigid shell, so a pop-up keeps its lift after "
                "boiling or baking.")],
        [practice("Pop-up mixes bound with egg white.", 0.45), published("mine1995", 0.35)],
        0.45, PROV_PRACTICE, conditions=[cond("bait_type", baits=["popup"])], group="buoyancy"),
    rel("buoyancy.wafter_lift_and_ballast", "BuoyancySupport", "Conditional", ["Buoyancy"],
        [part("cork_dust", "lift_material", "buoyancy_materials"),
         part("dense_hookbait_weighting_agent", "ballast", "ballast_materials")],
        [effect("tuned_balance", "Buoyancy", "Moderate",
                "In a wafter a lift material and a dense ballast are balanced against each other so the bait "
                "sinks slowly and settles lightly.")],
        [practice("Wafters are balanced with cork and a dense powder.", 0.45)], 0.45, PROV_PRACTICE,
        conditions=[cond("bait_type", baits=["wafter"])], group="buoyancy"),
]


# ---------------------------------------------------------------------------------------------
# Functional systems
# ---------------------------------------------------------------------------------------------

SYSTEMS = [
    {
        "systemId": "Structure",
        "displayNameKey": "Structure",
        "descriptionKey": "How firm and coherent the boiled bait is: the starch, protein and fibre skeleton "
                          "that keeps its shape in water.",
        "evidenceDomains": ["analytical", "relationship"],
        "relevantAnalyticalProperties": ["structureScore", "bindingScore"],
        "relevantIngredientFunctions": ["starch", "binder", "fibre", "protein_body"],
        "relevantRelationshipDomains": ["Structure", "Binding"],
        "supportingSystems": ["Binding", "RollingWorkability"],
        "potentiallyRestrictingSystems": ["LiquidPhase"],
    },
    {
        "systemId": "Binding",
        "displayNameKey": "Binding",
        "descriptionKey": "How well heat-set proteins, gluten, starch and gums hold the particles together.",
        "evidenceDomains": ["analytical", "relationship"],
        "relevantAnalyticalProperties": ["bindingScore"],
        "relevantIngredientFunctions": ["egg", "gluten", "starch", "gum", "milk_protein"],
        "relevantRelationshipDomains": ["Binding", "Structure"],
        "supportingSystems": ["Structure"],
        "potentiallyRestrictingSystems": ["LiquidPhase"],
    },
    {
        "systemId": "MatrixOpenness",
        "displayNameKey": "Matrix openness",
        "descriptionKey": "How open and porous the bait is, which lets water in and attractors out.",
        "evidenceDomains": ["analytical"],
        "relevantAnalyticalProperties": ["porosityScore"],
        "relevantIngredientFunctions": ["coarse_particle", "fibre", "birdfood"],
        "relevantRelationshipDomains": ["MatrixOpenness", "Structure"],
        "supportingSystems": ["Solubility"],
        "potentiallyRestrictingSystems": ["Binding", "Structure"],
    },
    {
        "systemId": "LeakageRelease",
        "displayNameKey": "Leakage & release",
        "descriptionKey": "How attractors leave the bait over time once it lies in the water.",
        "evidenceDomains": ["analytical", "relationship"],
        "relevantAnalyticalProperties": ["leakageScore", "solubilityScore", "porosityScore"],
        "relevantIngredientFunctions": ["soluble_attractor", "liquid", "oil"],
        "relevantRelationshipDomains": ["Leakage", "Solubility", "LiquidPhase"],
        "supportingSystems": ["Solubility", "MatrixOpenness"],
        "potentiallyRestrictingSystems": ["Binding", "Structure"],
    },
    {
        "systemId": "Solubility",
        "displayNameKey": "Solubility",
        "descriptionKey": "The share of the mix that dissolves and carries taste into the water.",
        "evidenceDomains": ["analytical", "relationship"],
        "relevantAnalyticalProperties": ["solubilityScore"],
        "relevantIngredientFunctions": ["hydrolysate", "free_amino_acid", "sugar", "soluble_extract"],
        "relevantRelationshipDomains": ["Solubility", "Attraction", "LiquidPhase"],
        "supportingSystems": ["LiquidPhase", "MatrixOpenness"],
        "potentiallyRestrictingSystems": ["Binding"],
    },
    {
        "systemId": "Attraction",
        "displayNameKey": "Attraction",
        "descriptionKey": "The taste and smell signal that draws carp to the bait and makes them feed.",
        "evidenceDomains": ["analytical", "relationship", "ingredient_contribution"],
        "relevantAnalyticalProperties": ["attractionScore", "solubilityScore"],
        "relevantIngredientFunctions": ["feeding_stimulant", "flavour", "sweetener", "marine_protein"],
        "relevantRelationshipDomains": ["Attraction", "Solubility"],
        "supportingSystems": ["Solubility", "LeakageRelease", "MatrixOpenness"],
        "potentiallyRestrictingSystems": ["Structure", "Binding"],
    },
    {
        "systemId": "Nutrition",
        "displayNameKey": "Nutrition",
        "descriptionKey": "The food value of the finished bait: protein, fat and their balance.",
        "evidenceDomains": ["analytical", "ingredient_contribution"],
        "relevantAnalyticalProperties": ["finishedProteinCoverage01", "finishedFatCoverage01"],
        "relevantIngredientFunctions": ["protein_source", "fat_source"],
        "relevantRelationshipDomains": ["Nutrition", "Digestibility"],
        "supportingSystems": ["Digestibility"],
        "potentiallyRestrictingSystems": ["Preservation"],
    },
    {
        "systemId": "Digestibility",
        "displayNameKey": "Digestibility",
        "descriptionKey": "How easily carp can digest the bait, from the protein sources, cooking and fat load.",
        "evidenceDomains": ["analytical", "relationship"],
        "relevantAnalyticalProperties": ["digestibilityScore", "oilScore"],
        "relevantIngredientFunctions": ["hydrolysate", "predigested_protein", "cooked_starch"],
        "relevantRelationshipDomains": ["Digestibility", "Nutrition"],
        "supportingSystems": ["Nutrition"],
        "potentiallyRestrictingSystems": ["LiquidPhase", "Binding"],
    },
    {
        "systemId": "LiquidPhase",
        "displayNameKey": "Liquid phase",
        "descriptionKey": "The oils, syrups and extracts in the mix and how they sit in the dough.",
        "evidenceDomains": ["analytical", "relationship"],
        "relevantAnalyticalProperties": ["oilScore", "solubilityScore"],
        "relevantIngredientFunctions": ["oil", "liquid_food", "humectant", "emulsifier"],
        "relevantRelationshipDomains": ["LiquidPhase", "Leakage", "Solubility"],
        "supportingSystems": ["Solubility"],
        "potentiallyRestrictingSystems": ["Binding", "Structure"],
    },
    {
        "systemId": "RollingWorkability",
        "displayNameKey": "Rolling and workability",
        "descriptionKey": "How the paste handles: whether it rolls smoothly without cracking or sticking.",
        "evidenceDomains": ["relationship"],
        "relevantAnalyticalProperties": [],
        "relevantIngredientFunctions": ["binder", "starch", "humectant", "gluten"],
        "relevantRelationshipDomains": ["Rolling", "Binding"],
        "supportingSystems": ["Binding", "LiquidPhase"],
        "potentiallyRestrictingSystems": ["Structure"],
    },
    {
        "systemId": "Preservation",
        "displayNameKey": "Preservation",
        "descriptionKey": "How long the bait keeps: water activity, acidity, preservatives and antioxidants.",
        "evidenceDomains": ["metadata", "relationship"],
        "relevantAnalyticalProperties": ["shelfLifeEstimate", "preservationMetadataLimited"],
        "relevantIngredientFunctions": ["preservative", "humectant", "salt", "antioxidant", "acidulant"],
        "relevantRelationshipDomains": ["Preservation"],
        "supportingSystems": ["LiquidPhase"],
        "potentiallyRestrictingSystems": ["Nutrition"],
    },
    {
        "systemId": "Buoyancy",
        "displayNameKey": "Buoyancy",
        "descriptionKey": "Whether the bait sinks, hovers or floats, from trapped air and light or dense "
                          "materials.",
        "evidenceDomains": ["analytical", "relationship"],
        "relevantAnalyticalProperties": ["airContentScore"],
        "relevantIngredientFunctions": ["lift_material", "ballast"],
        "relevantRelationshipDomains": ["Buoyancy", "Structure"],
        "supportingSystems": ["Structure"],
        "potentiallyRestrictingSystems": ["LiquidPhase"],
    },
]

# ---------------------------------------------------------------------------------------------
# Functional-system rules. Rules run by specificity, then priority (both higher first); a later rule's
# explanation replaces an earlier one on the same system, so the sharper reading runs later. The
# leakage rules run before the attraction rule that reads the leakage expression, and binder
# redundancy runs after them because it takes Binding out of the Strong state they test.
# ---------------------------------------------------------------------------------------------

RULES = [
    {
        "ruleId": "fs.binding.restricts_leakage",
        "systemId": "Binding", "conditionSet": "bind_restricts_leakage",
        "expressionEffect": "PartiallyRestricted", "specificity": 30, "priority": 20,
        "evidenceRequirement": "Binding state, matrix openness state and leakage state",
        "explanationKey": "Strong binding in a closed matrix holds back part of the release of soluble "
                          "attractors.",
        "limitationKey": "Derived from the binding and porosity scores; release in water was not measured.",
        "crossTargetSystemIds": ["LeakageRelease"], "crossEffectType": "Restricts", "magnitude": "Moderate",
    },
    {
        "ruleId": "fs.binding.strongly_restricts_leakage",
        "systemId": "Binding", "conditionSet": "bind_strongly_restricts_leakage",
        "expressionEffect": "StronglyRestricted", "specificity": 30, "priority": 10,
        "evidenceRequirement": "Binding state, matrix openness state, leakage state and a porosity score",
        "explanationKey": "Strong binding in a very dense matrix keeps most soluble attractors locked in the "
                          "bait.",
        "limitationKey": "Derived from the binding and porosity scores; release in water was not measured.",
        "crossTargetSystemIds": ["LeakageRelease"], "crossEffectType": "Restricts", "magnitude": "Strong",
    },
    {
        "ruleId": "fs.binding.redundant_binders",
        "systemId": "Binding", "conditionSet": "binder_redundancy", "resultingState": "Conflicted",
        "expressionEffect": "PartiallyRestricted", "specificity": 20, "priority": 0,
        "evidenceRequirement": "An active negative relationship on binding or leakage",
        "explanationKey": "Binders are stacked past what the dough needs (over-binding), or a binder is "
                          "undone by another ingredient, so the binding system is in conflict.",
        "limitationKey": "Based on documented ingredient relationships, not on a measured texture.",
        "crossTargetSystemIds": ["LeakageRelease"], "crossEffectType": "Restricts", "magnitude": "Moderate",
    },
    {
        "ruleId": "fs.attraction.release_limited",
        "systemId": "Attraction", "conditionSet": "attraction_release_limited",
        "expressionEffect": "PartiallyRestricted", "specificity": 10, "priority": 30,
        "evidenceRequirement": "Attraction state and leakage state or expression",
        "explanationKey": "The attraction is strong, but restricted release means less of it reaches the "
                          "water early on.",
        "limitationKey": "Release over time is estimated from the recipe, not measured.",
    },
    {
        "ruleId": "fs.matrix.supports_attraction",
        "systemId": "MatrixOpenness", "conditionSet": "matrix_supports_attraction",
        "expressionEffect": "SupportedByOtherSystems", "specificity": 10, "priority": 20,
        "evidenceRequirement": "Matrix openness and attraction states",
        "explanationKey": "An open matrix lets water in and carries the attractors out.",
        "crossTargetSystemIds": ["Attraction"], "crossEffectType": "Supports", "magnitude": "Moderate",
    },
    {
        "ruleId": "fs.solubility.supports_attraction",
        "systemId": "Solubility", "conditionSet": "soluble_attraction_interactions",
        "expressionEffect": "SupportedByOtherSystems", "specificity": 10, "priority": 15,
        "evidenceRequirement": "An active documented relationship on attraction or solubility",
        "explanationKey": "Documented ingredient pairings in the soluble part of the mix reinforce the "
                          "attraction signal.",
        "limitationKey": "Ingredient pairings are documented knowledge, not a measured response of fish.",
        "crossTargetSystemIds": ["Attraction"], "crossEffectType": "Supports", "magnitude": "Minor",
    },
    {
        "ruleId": "fs.structure.restricts_attraction",
        "systemId": "Structure", "conditionSet": "structure_restricts_attraction",
        "expressionEffect": "PartiallyRestricted", "specificity": 10, "priority": 10,
        "evidenceRequirement": "Structure and attraction states",
        "explanationKey": "A very firm structure slows the release of the attractors it holds.",
        "limitationKey": "The effect of firmness on release is an estimate from bait practice.",
        "crossTargetSystemIds": ["Attraction"], "crossEffectType": "Restricts", "magnitude": "Minor",
        "status": "Experimental",
    },
    {
        "ruleId": "fs.liquid.supports_solubility",
        "systemId": "LiquidPhase", "conditionSet": "liquid_supports_solubility",
        "expressionEffect": "SupportedByOtherSystems", "specificity": 10, "priority": 5,
        "evidenceRequirement": "Liquid phase and solubility states",
        "explanationKey": "The liquid part of the mix carries dissolved attractors and supports solubility.",
        "crossTargetSystemIds": ["Solubility"], "crossEffectType": "Supports", "magnitude": "Minor",
    },
    {
        "ruleId": "fs.structure.supports_buoyancy",
        "systemId": "Structure", "conditionSet": "structure_supports_buoyancy",
        "expressionEffect": "SupportedByOtherSystems", "specificity": 10, "priority": 0,
        "evidenceRequirement": "Structure and buoyancy states",
        "explanationKey": "A firm structure keeps trapped air and light materials in place, which holds the "
                          "buoyancy.",
        "crossTargetSystemIds": ["Buoyancy"], "crossEffectType": "Supports", "magnitude": "Minor",
    },
    {
        "ruleId": "fs.liquid.oil_limits_digestibility",
        "systemId": "LiquidPhase", "conditionSet": "oil_limits_digestibility",
        "expressionEffect": "PartiallyRestricted", "specificity": 10, "priority": 0,
        "evidenceRequirement": "An oil score of at least 0.7 and a digestibility state",
        "explanationKey": "A high oil load coats the particles and slows digestion of the bait.",
        "limitationKey": "The oil effect on digestion is estimated from the oil score.",
        "crossTargetSystemIds": ["Digestibility"], "crossEffectType": "Restricts", "magnitude": "Minor",
        "status": "Experimental",
    },
    {
        "ruleId": "fs.nutrition.partial_coverage",
        "systemId": "Nutrition", "conditionSet": "nutrition_partial_coverage",
        "specificity": 0, "priority": 10,
        "evidenceRequirement": "Finished protein or fat coverage",
        "limitationKey": "Protein or fat data cover only part of the finished bait; nutrition is judged on the "
                         "ingredients that have data.",
    },
    {
        "ruleId": "fs.preservation.metadata_missing",
        "systemId": "Preservation", "conditionSet": "preservation_missing_metadata",
        "specificity": 0, "priority": 0,
        "evidenceRequirement": "Preservation metadata: shelf-life estimate, water activity, pH",
        "explanationKey": "Preservation is shown as limited because shelf-life data are not part of this "
                          "analysis yet; this is a gap in the data, not a fault of the recipe.",
        "limitationKey": "Water activity, pH and preservative effect are not measured for this recipe.",
    },
]

# ---------------------------------------------------------------------------------------------
# Synergy records
# Groups: registry primary ids or catalog id lists. Participants are catalog ids (the analysis key)
# or group ids. One record per type and unordered pair; no two records of one type cover the same
# pair of catalog ingredients (the checker expands groups to tell).
# ---------------------------------------------------------------------------------------------

PRIMARY_GROUPS = {
    "group.birdfood": "BIRDFOOD",
    "group.milk": "MILK",
    "group.liquid_food": "LIQUID_FOOD",
}

# Synergy groups built from the families above.
ID_GROUPS = [
    "fishmeals", "predigested_marine_meals", "krill_meals", "crustacean_meals", "marine_hydrolysates",
    "mussel_products", "squid_products", "liver_products", "yeast_products", "free_amino_acids", "betaine_sources",
    "nucleotides", "bloodworm_extracts", "caseins", "soluble_caseinates", "whey_proteins", "egg_binders",
    "maize_flours", "soya_flours", "marine_oils", "humectants", "weak_acid_preservatives", "alkaline_minerals",
    "acidulants", "salts", "prooxidant_minerals", "emulsifiers", "sugars", "intense_sweeteners", "nut_flours",
    "tiger_nut_products", "buoyancy_materials", "pungent_spices", "cream_flavours", "vanilla_flavours",
    "scopex_flavours", "fruit_flavours",
]

P, C = "positive", "conflict"

SYNERGIES = [
    # binding and structure
    ("syn.semolina_egg_albumin", P, "semolina", "egg_albumin",
     "Egg albumen sets around the semolina when the baits are boiled and gives a firm, even skin."),
    ("syn.semolina_whole_egg_powder", P, "semolina", "whole_egg_powder",
     "Whole egg powder binds semolina on boiling and adds fat that keeps the bait from drying out hard."),
    ("syn.semolina_egg_white_powder", P, "semolina", "egg_white_powder",
     "Egg white powder sets semolina into a hard, clean skin."),
    ("syn.semolina_wheat_gluten", P, "semolina", "wheat_gluten",
     "Gluten gives semolina a stretchy network that rolls without cracking."),
    ("syn.semolina_soya_full_fat", P, "semolina", "soya_flour_full_fat",
     "Semolina and full-fat soya are the classic half-and-half base: soya adds protein and fat, semolina "
     "structure."),
    ("syn.semolina_maize_flour", P, "semolina", "maize_flour",
     "Maize flour opens up a semolina base and makes it less dense."),
    ("syn.semolina_pre_cooked_semolina", P, "semolina", "pre_cooked_semolina",
     "Pre-cooked semolina smooths a raw semolina paste and makes it easier to roll."),
    ("syn.maize_egg_binders", P, "group.maize_flours", "group.egg_binders",
     "Egg binds maize flours, which hold little together on their own."),
    ("syn.whey_egg_binders", P, "group.whey_proteins", "group.egg_binders",
     "Whey and egg proteins both set on heating and toughen the skin together."),
    ("syn.caseins_transglutaminase", P, "group.caseins", "transglutaminase",
     "Transglutaminase cross-links casein and firms the paste before boiling."),
    ("syn.caseins_whey", P, "group.caseins", "group.whey_proteins",
     "Casein gives body and whey solubility; together they balance hardness and release."),
    ("syn.guar_xanthan", P, "guar_gum", "xanthan_gum",
     "Guar and xanthan thicken liquids together more than either alone."),
    ("syn.birdfood_egg_binders", P, "group.birdfood", "group.egg_binders",
     "Birdfoods soak up egg and roll into a smooth, crack-free paste."),
    ("syn.nut_flours_maize", P, "group.nut_flours", "group.maize_flours",
     "Maize flour gives oily nut flours the structure they lack."),
    # nutrition and digestion
    ("syn.soya_fishmeals", P, "group.soya_flours", "group.fishmeals",
     "Fishmeal covers the methionine that soya lacks."),
    ("syn.maize_soya", P, "group.maize_flours", "group.soya_flours",
     "Soya supplies the lysine that maize lacks."),
    ("syn.predigested_fishmeals", P, "group.predigested_marine_meals", "group.fishmeals",
     "A predigested marine meal adds quickly absorbed peptides beside the slower fishmeal."),
    ("syn.yeast_fishmeals", P, "group.yeast_products", "group.fishmeals",
     "Yeast adds B vitamins and nucleotides to a fishmeal base."),
    # attraction and solubility
    ("syn.betaine_free_amino_acids", P, "group.betaine_sources", "group.free_amino_acids",
     "Betaine with free amino acids makes the kind of stimulant mixture carp react to most."),
    ("syn.betaine_fishmeals", P, "group.betaine_sources", "group.fishmeals",
     "Betaine gives a fishmeal base a quick soluble signal while the meal works slowly."),
    ("syn.betaine_krill", P, "group.betaine_sources", "group.krill_meals",
     "Betaine adds to the betaine and glycine that krill already carries."),
    ("syn.betaine_crustaceans", P, "group.betaine_sources", "group.crustacean_meals",
     "Betaine strengthens the sweet-savoury taste of shrimp and crab meals."),
    ("syn.betaine_mussel", P, "group.betaine_sources", "group.mussel_products",
     "Betaine and mussel extracts carry the same natural stimulants and reinforce each other."),
    ("syn.betaine_squid", P, "group.betaine_sources", "group.squid_products",
     "Betaine gives squid products a stronger soluble signal."),
    ("syn.betaine_yeast", P, "group.betaine_sources", "group.yeast_products",
     "Betaine and yeast extract give a savoury soluble signal that suits any base."),
    ("syn.betaine_hydrolysates", P, "group.betaine_sources", "group.marine_hydrolysates",
     "Betaine and marine hydrolysates both dissolve quickly and make a strong early signal."),
    ("syn.betaine_liver", P, "group.betaine_sources", "group.liver_products",
     "Betaine rounds off the savoury taste of liver products."),
    ("syn.dmpt_betaine", P, "dmpt", "group.betaine_sources",
     "DMPT and betaine are related feeding stimulants and work well together at low doses."),
    ("syn.proline_alanine", P, "l_proline", "alanine",
     "L-proline and L-alanine are among the amino acids carp taste most keenly."),
    ("syn.glycine_alanine", P, "glycine", "alanine",
     "Glycine and alanine are both strong, sweet-tasting stimulants for carp."),
    ("syn.msg_nucleotides", P, "msg", "group.nucleotides",
     "Glutamate and nucleotides strengthen each other's savoury taste."),
    ("syn.free_amino_nucleotides", P, "group.free_amino_acids", "group.nucleotides",
     "Free amino acids and nucleotides together make the savoury signal of natural prey."),
    ("syn.bloodworm_free_amino", P, "group.bloodworm_extracts", "group.free_amino_acids",
     "Bloodworm extract and free amino acids together mimic natural food."),
    ("syn.krill_fishmeals", P, "group.krill_meals", "group.fishmeals",
     "Krill adds a crustacean taste to the broader signal of fishmeal."),
    ("syn.hydrolysates_fishmeals", P, "group.marine_hydrolysates", "group.fishmeals",
     "A marine hydrolysate adds soluble peptides that leave the bait before the fishmeal does."),
    ("syn.mussel_krill", P, "group.mussel_products", "group.krill_meals",
     "Mussel and krill together give a rich shellfish profile."),
    ("syn.liver_yeast", P, "group.liver_products", "group.yeast_products",
     "Liver and yeast extract deepen each other's savoury taste."),
    ("syn.garlic_liver", P, "garlic_powder", "group.liver_products",
     "Garlic sharpens the savoury taste of liver."),
    ("syn.csl_molasses", P, "csl", "molasses",
     "CSL and molasses dissolve quickly and leave a sweet and savoury trail."),
    ("syn.robin_red_yeast", P, "robin_red", "group.yeast_products",
     "Robin Red and yeast extract give the classic savoury, spicy birdfood profile."),
    ("syn.robin_red_spices", P, "robin_red", "group.pungent_spices",
     "Robin Red's peppers pair with other pungent spices."),
    ("syn.hemp_oil_birdfood", P, "hemp_oil", "group.birdfood",
     "Hemp oil matches the seed profile of birdfood bases."),
    ("syn.hemp_oil_hemp_seed", P, "hemp_oil", "hemp_seed_meal",
     "Hemp oil and hemp seed meal give one consistent seed profile."),
    ("syn.tiger_nut_sugars", P, "group.tiger_nut_products", "group.sugars",
     "A little sugar lifts the natural sweetness of tiger nut."),
    ("syn.nut_flours_milk", P, "group.nut_flours", "group.milk",
     "Nut flours and milk proteins make a creamy, nutty food profile."),
    ("syn.cream_flavours_milk", P, "group.cream_flavours", "group.milk",
     "A cream flavour matches the taste of milk proteins."),
    ("syn.vanilla_milk", P, "group.vanilla_flavours", "group.milk",
     "Vanilla rounds off a milk protein base."),
    ("syn.scopex_milk", P, "group.scopex_flavours", "group.milk",
     "Scopex and milk proteins give the classic creamy butterscotch profile."),
    ("syn.fruit_intense_sweeteners", P, "group.fruit_flavours", "group.intense_sweeteners",
     "Fruit flavours need a sweetener to taste like fruit rather than solvent."),
    ("syn.cream_sugars", P, "group.cream_flavours", "group.sugars",
     "Sugar carries cream flavours and makes them taste fuller."),
    ("syn.salts_fishmeals", P, "group.salts", "group.fishmeals",
     "A little salt rounds off the savoury taste of fishmeal."),
    ("syn.salts_sugars", P, "group.salts", "group.sugars",
     "Salt and sugar balance each other in sweet baits."),
    ("syn.marine_oils_fishmeals", P, "group.marine_oils", "group.fishmeals",
     "A marine oil matches the fishmeal's profile and carries fat-soluble attractors."),
    ("syn.marine_oils_emulsifiers", P, "group.marine_oils", "group.emulsifiers",
     "An emulsifier disperses the oil through the mix so it leaks out evenly."),
    # preservation
    ("syn.preservatives_humectants", P, "group.weak_acid_preservatives", "group.humectants",
     "A humectant lowers the free water while the preservative holds back moulds: together they keep the bait "
     "far longer."),
    ("syn.preservatives_acidulants", P, "group.weak_acid_preservatives", "group.acidulants",
     "An acidulant keeps the mix acid enough for sorbate or benzoate to work."),
    ("syn.salts_humectants", P, "group.salts", "group.humectants",
     "Salt and a humectant both lower the water that microbes can use."),
    ("syn.tocopherols_marine_oils", P, "mixed_tocopherols", "group.marine_oils",
     "Tocopherols slow the oxidation of marine oils."),
    ("syn.rosemary_marine_oils", P, "rosemary_extract", "group.marine_oils",
     "Rosemary extract slows the oxidation of marine oils."),
    ("syn.tocopherols_ascorbic_acid", P, "mixed_tocopherols", "ascorbic_acid",
     "Ascorbic acid regenerates tocopherol, so together they protect oils longer."),
    ("syn.rosemary_tocopherols", P, "rosemary_extract", "mixed_tocopherols",
     "Rosemary extract and tocopherols protect oils better together than alone."),
    # buoyancy
    ("syn.buoyancy_egg_binders", P, "group.buoyancy_materials", "group.egg_binders",
     "Egg binds cork or microspheres into the paste so pop-ups keep their lift."),
    ("syn.popup_base_buoyancy", P, "popup_plain_base_mix", "group.buoyancy_materials",
     "A pop-up base mix with an added lift material floats more reliably."),
    # conflicts
    ("syn.conflict.preservatives_alkaline", C, "group.weak_acid_preservatives", "group.alkaline_minerals",
     "Carbonates and shell powders raise the pH and leave sorbate or benzoate with little effect."),
    ("syn.conflict.acidulants_alkaline", C, "group.acidulants", "group.alkaline_minerals",
     "Acids and carbonates neutralise each other and release gas, so neither does its job."),
    ("syn.conflict.benzoate_ascorbic_acid", C, "sodium_benzoate", "ascorbic_acid",
     "Benzoate with ascorbic acid can form traces of benzene; prefer sorbate when vitamin C is used."),
    ("syn.conflict.caseinates_citric_acid", C, "group.soluble_caseinates", "citric_acid",
     "Much citric acid curdles caseinate and makes the paste grainy."),
    ("syn.conflict.alginate_calcium_propionate", C, "sodium_alginate", "calcium_propionate",
     "Calcium propionate gels sodium alginate on contact and the paste forms lumps."),
    ("syn.conflict.metals_marine_oils", C, "group.prooxidant_minerals", "group.marine_oils",
     "Iron and copper in mineral premixes speed up the rancidity of marine oils."),
]
