"""Prices of the built-in catalog, one price class per kind of ingredient.

Basis (2026): what a hobby bait maker pays in the bait trade for small packs,
EUR per kg for "g" rows and EUR per litre for "ml" rows, VAT included, taken
as the mid price of 1-5 kg (or 1-5 l) packs.  Micro additives that are only
sold in 100-500 g packs (pigments, intense sweeteners, nucleotides,
flavours in 50-250 ml bottles) are converted to the same per-kg/per-litre
basis from those packs.  Feed-trade bulk prices (tonne lots) are NOT the basis:
they sit at a half to a third of these figures.

Every class has a floor and a ceiling that the catalog checker holds each row
to, so a price on another basis cannot come back unnoticed.  Within a class a
row is priced from its own kind (grade, species, purity).
"""

# class: (floor, ceiling, {id: price})
PRICE_CLASSES = {
    # ---- marine, dry
    "bulk_fishmeal": (3.0, 6.0, dict(
        fishmeal=3.5, anchovy_meal=3.8, peruvian_fishmeal=3.6, chilean_fishmeal=3.8, menhaden_meal=3.5,
        sardine_meal=3.8, sardine_anchovy_meal=3.8, tuna_meal=4.0, mackerel_meal=4.2, herring_meal=4.5,
        blue_whiting_meal=4.5, white_fishmeal=4.5, salmon_meal=5.5)),
    "lt_fishmeal": (5.0, 9.0, dict(
        lt94_fishmeal=7.5, low_temperature_fishmeal=6.5, danish_fishmeal=6.5, scandinavian_fishmeal=6.0,
        capelin_meal=6.0, sprat_meal=6.0)),
    "processed_fishmeal": (6.0, 14.0, dict(
        hydrolysed_fishmeal=9.0, enzyme_treated_fishmeal=8.0, soluble_fishmeal=7.5, fermented_fishmeal=8.0,
        fish_solubles_powder=7.0, fermented_fish_powder=10.0, fish_sauce_powder=10.0)),
    "fish_protein_concentrate": (12.0, 30.0, dict(
        pre_digested_fishmeal=16.0, predigested_marine_meal=18.0, pdfm_100_fish_protein=18.0,
        enzyme_protein_ppd=16.0, marine_protein_concentrate=14.0, fish_hydrolysate_powder=16.0,
        hydrolyzed_fish_protein=18.0, soluble_marine_protein=18.0, marine_peptide_powder=24.0)),
    "shellfish_hydrolysate_powder": (25.0, 60.0, dict(
        krill_hydrolysate_powder=35.0, squid_hydrolysate_powder=30.0, shrimp_hydrolysate_powder=28.0,
        shellfish_extract_powder=30.0, mussel_extract_sd=45.0, mussel_hydrolysate_powder=40.0,
        oyster_hydrolysate_powder=45.0)),
    "krill_meal": (10.0, 20.0, dict(krill_meal=12.0, antarctic_krill_meal=14.0)),
    "squid_meal": (9.0, 16.0, dict(squid_meal=10.0, squid_powder=13.0, octopus_meal=14.0, octopus_powder=16.0)),
    "squid_liver": (7.0, 14.0, dict(squid_liver_powder=9.0)),
    "shellfish_meal": (4.0, 12.0, dict(
        shrimp_meal=6.0, prawn_meal=7.0, shrimp_powder=10.0, crayfish_meal=9.0, crab_meal=5.5,
        river_crab_meal=6.5)),
    "dried_gammarus": (12.0, 30.0, dict(gammarus_powder=18.0)),
    "mollusc_meal": (12.0, 60.0, dict(
        mussel_meal=16.0, green_lipped_mussel_meal=35.0, glm_powder=45.0, mussel_powder_vilsund=30.0,
        oyster_meal=20.0)),
    "shrimp_paste": (8.0, 20.0, dict(belachan_shrimp_paste=12.0, fermented_shrimp_paste=12.0)),
    "microalgae": (25.0, 150.0, dict(
        phytoplankton_powder=90.0, spirulina=30.0, spirulina_powder=30.0, chlorella_powder=35.0)),
    # ---- marine, liquid (per litre)
    "fish_liquid": (6.0, 25.0, dict(
        fish_protein_hydrolysate=10.0, fish_hydrolysate=9.0, fish_solubles_liquid=7.0,
        liquid_fish_protein_concentrate=12.0, predigested_fish_liquid=12.0, liquid_predigested_fish=12.0,
        fermented_fish_extract=14.0, salmon_hydro_extract=20.0)),
    "shellfish_liquid": (20.0, 70.0, dict(
        krill_hydrolysate=35.0, squid_hydrolysate=28.0, shrimp_hydrolysate=28.0, mussel_hydrolysate=30.0,
        oyster_hydrolysate=32.0, crustacean_extract_concentrate=30.0, mollusc_extract_concentrate=32.0,
        green_lipped_mussel_extract_liquid=60.0, plankton_hydro_calanus_liquid=60.0,
        crayfish_hydrolysate_liquid=30.0, crab_egg_extract=40.0, shore_crab_extract_7419=40.0,
        liquid_oyster_extract=28.0, liquid_crustacean_extract=25.0, liquid_mussel_extract=25.0,
        liquid_squid_extract=22.0, squid_stim_extract=28.0, marine_phytoplankton_extract=45.0)),
    # ---- milk
    "casein": (15.0, 25.0, dict(casein=16.0, acid_casein=16.0, rennet_casein=18.0, micellar_casein=22.0)),
    "caseinate": (15.0, 25.0, dict(sodium_caseinate=18.0, calcium_caseinate=19.0, caseinate_blend=17.0)),
    "whey_protein": (15.0, 28.0, dict(
        whey_protein=16.0, whey_protein_concentrate=15.0, whey_protein_isolate=24.0, lactalbumin=18.0,
        lactolam_85_15=18.0)),
    "milk_protein_concentrate": (12.0, 25.0, dict(
        milk_protein_concentrate=15.0, milk_protein_isolate=20.0, vitamenalo_protein=20.0)),
    "milk_hydrolysate": (25.0, 45.0, dict(whey_hydrolysate=30.0, hydrolysed_milk_protein=28.0,
                                          casein_hydrolysate=32.0)),
    "sweet_whey": (5.0, 8.0, dict(sweet_whey_powder=6.0)),
    "milk_powder": (6.0, 25.0, dict(milk_powder=8.0, skimmed_milk_powder=6.5, goat_milk_powder=18.0,
                                    dairy_creamer=7.0)),
    # ---- binders
    "egg_product": (12.0, 25.0, dict(
        egg_albumin=18.0, egg_white_powder=18.0, whole_egg_powder=15.0, egg_yolk_powder=16.0,
        egg_compound=14.0)),
    "plasma": (10.0, 25.0, dict(blood_plasma_powder=15.0)),
    "wheat_gluten": (3.0, 7.0, dict(wheat_gluten=4.5)),
    "gelatin": (10.0, 20.0, dict(gelatin=14.0)),
    "starch": (2.5, 6.0, dict(potato_starch=3.0, tapioca_starch=3.5)),
    "speciality_starch": (6.0, 15.0, dict(arrowroot=10.0)),
    "gum": (10.0, 60.0, dict(
        agar_agar=40.0, carrageenan=30.0, cmc_binder=15.0, guar_gum=12.0, xanthan_gum=25.0, pectin=25.0,
        sodium_alginate=30.0, psyllium_husk_powder=15.0)),
    # ---- cereals
    "flour": (1.0, 4.0, dict(
        wheat_flour=1.2, wholemeal_flour=1.5, semolina=1.8, pre_cooked_semolina=3.0, rye_flour=1.8,
        buckwheat_flour=3.5, oat_flour=2.5, oatmeal=2.2, rice_flour=2.5, potato_flour=3.5, tapioca_flour=3.0,
        maize_meal=1.4, maize_flour=1.5, corn_flour=2.5, cornmeal_coarse=1.4, toasted_maize_meal=2.5,
        micronized_maize=2.2, maize_grits=1.3)),
    "bran": (0.8, 3.0, dict(wheat_bran=1.0)),
    "wheat_germ": (3.0, 7.0, dict(wheat_germ_meal=4.0)),
    "bread_meal": (2.0, 5.0, dict(dried_bread_powder=3.0, fine_bread_meal=3.0, coarse_bread_crumb=2.8,
                                  biscuit_meal=3.5)),
    # ---- birdfoods
    "birdfood": (5.0, 16.0, dict(
        birdfood_egg_biscuit=7.0, egg_biscuit=6.5, eggfood_birdfood_fine=7.5, eggfood_birdfood_coarse=7.0,
        clo_birdfood=10.0, birdfood_red=8.0, red_factor_birdfood=10.0, birdfood_mixes=6.0, coarse_birdfood=6.0,
        insect_birdfood=12.0, yellow_biscuit_meal=5.5, red_biscuit_meal=5.5, nectarblend=14.0, ptx=16.0,
        haiths_ready_mix=10.0, haiths_super_red=14.0)),
    "robin_red": (15.0, 28.0, dict(robin_red=20.0)),
    # ---- nuts and seeds
    "nut_meal": (5.0, 25.0, dict(
        tiger_nut_flour=9.0, ground_tiger_nuts=8.0, tiger_nut_meal=8.5, peanut_flour=6.0, almond_flour=16.0,
        almond_meal=14.0, hazelnut_meal=18.0, walnut_meal=20.0, brazil_nut_meal=22.0, coconut_flour=6.0,
        grated_dry_coconut_flakes=7.0)),
    "seed_meal": (1.0, 15.0, dict(
        hemp_seed_meal=5.0, hemp_meal_partially_defatted=5.0, linseed_meal=3.5, sunflower_meal=1.5,
        sunflower_kernel_meal=6.0, rapeseed_meal=1.2, sesame_seed_meal=5.0, pumpkin_seed_meal=8.0,
        pumpkin_seed_flour=12.0, poppy_seed_meal=9.0, fenugreek=5.0, fenugreek_powder=6.0)),
    # ---- plant proteins
    "legume_flour": (1.5, 6.0, dict(
        soya_flour=2.5, soya_flour_full_fat=2.8, defatted_soya_flour=2.3, toasted_soya_flour=3.0,
        extruded_full_fat_soy_meal=2.2, fermented_soybean_powder=5.0, pea_flour=2.0, chickpea_flour=3.5,
        lupin_flour=3.5, corn_gluten=2.5)),
    "plant_protein_isolate": (3.0, 15.0, dict(
        hemp_protein=12.0, soya_isolate=9.0, soy_protein_concentrate=4.5, pea_protein=8.0,
        pea_protein_isolate=9.0, yellow_pea_protein_isolate=9.0, potato_protein=10.0)),
    "plant_hydrolysate": (12.0, 30.0, dict(
        wheat_protein_hydrolysate=14.0, peanut_hydrolysate=18.0, soy_protein_hydrolysate=13.0,
        pea_protein_hydrolysate=14.0, potato_protein_hydrolysate=16.0, rice_protein_hydrolysate=16.0)),
    # ---- oils (per litre)
    "fish_oil": (6.0, 35.0, dict(
        fish_oil=8.0, anchovy_oil=7.0, sardine_oil=7.0, herring_oil=8.0, marine_blend_oil=10.0, salmon_oil=12.0,
        scottish_salmon_oil=16.0, cod_liver_oil=14.0, refined_cod_oil=16.0, halibut_oil=30.0, squid_oil=15.0,
        shellfish_oil_blend=18.0)),
    "krill_oil": (50.0, 120.0, dict(krill_oil=80.0, refined_krill_oil=90.0)),
    "plant_oil": (3.0, 20.0, dict(sunflower_oil=3.0, olive_oil=9.0, coconut_oil=8.0, hemp_oil=16.0,
                                  insect_oil=12.0)),
    # ---- flavours (50-250 ml bottles, per litre)
    "flavour": (80.0, 200.0, dict(
        apple_flavour=110.0, banana_flavour=110.0, blackcurrant_flavour=110.0, blueberry_flavour=115.0,
        cherry_flavour=110.0, grape_flavour=110.0, lemon_flavour=100.0, lime_flavour=100.0, mango_flavour=115.0,
        melon_flavour=110.0, orange_flavour=100.0, peach_flavour=115.0, pear_flavour=110.0,
        pineapple_flavour=110.0, plum_flavour=110.0, raspberry_flavour=115.0, strawberry_flavour=110.0,
        tutti_frutti_flavour=110.0, watermelon_flavour=110.0, almond_flavour=120.0, caramel_flavour=120.0,
        chocolate_flavour=125.0, coconut_flavour=120.0, condensed_milk_flavour=125.0, cream_flavour=120.0,
        custard_flavour=120.0, hazelnut_flavour=125.0, hemp_flavour=120.0, milk_flavour=120.0,
        peanut_flavour=120.0, sweet_cream_flavour=125.0, tiger_nut_flavour=125.0, toffee_flavour=120.0,
        vanilla_flavour=130.0, scopex_flavour=140.0, scopex_squid_flavour=140.0, aniseed_flavour=110.0,
        black_pepper_flavour=125.0, chilli_flavour=120.0, garlic_flavour=110.0, spice_flavour=120.0,
        crab_flavour=130.0, krill_flavour=135.0, liver_flavour=125.0, meat_flavour=120.0, salmon_flavour=130.0,
        shrimp_flavour=130.0, squid_flavour=130.0, tuna_flavour=130.0, yeast_extract_flavour=120.0)),
    "flavour_powder": (40.0, 100.0, dict(cream_flavours=60.0, scopex_powder=70.0, vanilla_powder=55.0)),
    # ---- sugars, syrups and liquid foods
    "syrup": (2.0, 30.0, dict(
        molasses=2.5, glucose_syrup=3.5, invert_sugar=4.0, honey=10.0, maple_syrup=25.0, barley_malt_syrup=7.0,
        malt_extract=7.0, condensed_milk=5.0, sorbitol=4.0)),
    "sugar": (1.5, 6.0, dict(dextrose=2.5, fructose=4.0, sucrose=1.8, lactose=3.0, maltodextrin=2.5,
                             molasses_powder=3.5)),
    "fermented_liquid": (3.0, 20.0, dict(
        csl=4.0, corn_steep_liquor_liquid=4.0, fermented_grain_liquid=8.0, koji_fermented_grain_extract=18.0,
        fermented_soy_extract=12.0, liquid_yeast=12.0, liquid_yeast_extract=14.0, liquid_kelp=10.0,
        kelp_extract_liquid=12.0, seaweed_hydrolysate=12.0)),
    "liver_liquid": (12.0, 35.0, dict(
        liquid_liver=16.0, liquid_liver_extract=20.0, liver_extract_liquid=22.0, hydrolysed_liver_liquid=22.0,
        tuna_liver_extract_liquid=28.0, beef_liver_extract=22.0)),
    "bait_liquid": (20.0, 50.0, dict(
        liquid_bloodworm_extract=35.0, bloodworm_hydrolysate_liquid=40.0, worm_hydrolysate=28.0,
        robin_red_liquid=30.0, liquid_superstim=45.0, amino_peptide_liquid=28.0, mealworm_hydrolysate=30.0)),
    "amino_liquid": (25.0, 45.0, dict(
        amino_liquid_compounds=30.0, summer_amino_compound=32.0, marine_amino_compound=34.0,
        marine_amino_blend=30.0, fish_amino_compound=32.0, shellfish_amino_compound=36.0,
        algal_amino_extract=35.0, liquid_sweet_fruit_amino=28.0, minamino_syrup=38.0,
        fosforppc_amino_syrup=40.0)),
    # ---- other animal proteins
    "blood_and_meat_meal": (1.0, 8.0, dict(blood_meal=3.5, haemoglobin_powder=6.0, poultry_meal=2.5,
                                           meat_and_bone_meal=1.5)),
    "egg_hydrolysate": (20.0, 40.0, dict(egg_protein_hydrolysate=30.0)),
    "liver_powder": (10.0, 30.0, dict(liver_powder=14.0, enzyme_treated_liver=18.0, hydrolysed_liver_powder=22.0,
                                      liver_hydrolysate_powder=24.0)),
    "insect_meal": (6.0, 20.0, dict(insect_meal=8.0, insect_meals=8.5, black_soldier_fly_meal=8.0,
                                    mealworm_meal=18.0, silkworm_pupae_meal=10.0, insect_protein_concentrate=14.0)),
    "insect_hydrolysate": (15.0, 35.0, dict(insect_protein_hydrolysate=25.0, black_soldier_fly_hydrolysate=24.0)),
    # ---- yeasts
    "yeast": (4.0, 14.0, dict(brewers_yeast=5.0, brewers_yeast_excell=9.0, autolysed_yeast=8.0,
                              yeast_culture_brocacel=12.0)),
    "yeast_extract": (10.0, 35.0, dict(yeast_extract_powder=14.0, yeast_extract_brocacel=18.0,
                                       soluble_yeast_extract=16.0, rna_yeast_extract=30.0, yeast_hydrolysate=14.0)),
    "csl_powder": (3.0, 8.0, dict(corn_steep_liquor_powder=5.0)),
    # ---- sweeteners (small packs of 100-500 g)
    "intense_sweetener": (10.0, 1000.0, dict(
        acesulfame_k=30.0, saccharin_sodium=18.0, saccharin_blend=15.0, sucralose_feed_grade=150.0,
        stevia_powder=60.0, nhdc_sweetener=350.0, talin=250.0, thaumatin=900.0, ethyl_maltol=45.0,
        talin_sweetener=150.0, thaumatin_liquid=150.0, stevia_butterscotch_sweetener=60.0)),
    # ---- free amino acids: feed-grade bulk acids are cheap, the rest are fine chemicals
    "feed_grade_amino_acid": (6.0, 15.0, dict(
        l_lysine=8.0, l_methionine=12.0, l_threonine=10.0, glycine=8.0, glutamic_acid=10.0)),
    "speciality_amino_acid": (15.0, 80.0, dict(
        l_tryptophan=35.0, l_valine=20.0, l_arginine=25.0, l_leucine=30.0, l_isoleucine=40.0, l_histidine=50.0,
        l_phenylalanine=45.0, l_cysteine=25.0, l_cystine=35.0, l_tyrosine=35.0, l_glutamine=20.0,
        l_ornithine=60.0, l_proline=40.0, l_serine=45.0, l_asparagine=50.0, alanine=20.0, aspartic_acid=18.0,
        beta_alanine=25.0)),
    "betaine": (12.0, 20.0, dict(betaine=14.0, betaine_hcl=12.0, liquid_betaine=15.0)),
    "npn_attractor": (10.0, 120.0, dict(taurine=14.0, dmpt=80.0, beta_stim=25.0)),
    "bait_stimulant": (20.0, 50.0, dict(
        aminol_powder=35.0, fish_stim=30.0, squid_stim=30.0, lactose_stim=28.0, smoked_baconstim=32.0,
        swiss_cheesestim=32.0, savoury_palatant_powder=25.0, keramine_hd=40.0, milk_b=22.0)),
    "nucleotide": (30.0, 80.0, dict(
        nucleotides=50.0, yeast_nucleotides=40.0, disodium_guanylate_e627=60.0, disodium_inosinate_e631=50.0,
        guanosine_monophosphate_gmp=65.0, inosine_monophosphate_imp=55.0)),
    "msg": (2.5, 6.0, dict(msg=4.0)),
    # ---- minerals, vitamins, salts
    "salt": (1.0, 4.0, dict(sea_salt=2.0, rock_salt=1.5, rock_salt_powder=1.8)),
    "mineral": (1.0, 6.0, dict(calcium_carbonate=1.5, dicalcium_phosphate=2.5, phosphorus_calcium_blend=3.0,
                               fine_calcium_carbonate=3.0, shell_powder=4.0)),
    "premix": (8.0, 30.0, dict(
        mineral_premix_aquaculture=12.0, trace_mineral_blends=14.0, trace_mineral_premix=12.0,
        electrolyte_mineral_blend=8.0, vitamin_mineral_premix=20.0, vitamin_premix_aquaculture=25.0,
        vitamin_c_phosphate_35=25.0)),
    "multi_vitamin_liquid": (25.0, 60.0, dict(multi_vitamin_compound=45.0)),
    "seaweed": (4.0, 10.0, dict(kelp_meal=5.0, kelp_powder=7.0, kelp_seaweed_meal=5.0, kelp_granules=6.0,
                                seaweed_meal=5.0)),
    # ---- shelf life and processing
    "preservative": (5.0, 15.0, dict(potassium_sorbate=12.0, sodium_benzoate=8.0, calcium_propionate=7.0)),
    "acid": (3.0, 15.0, dict(citric_acid=4.0, ascorbic_acid=12.0)),
    "humectant": (3.0, 10.0, dict(propylene_glycol=5.0, glycerin=4.5, ethanol_feed_grade=8.0)),
    "bait_preservative_liquid": (20.0, 60.0, dict(liquid_bait_preservative=30.0,
                                                  hookbait_preservative_liquids=45.0)),
    "antioxidant": (40.0, 90.0, dict(mixed_tocopherols=70.0, rosemary_extract=55.0)),
    "organic_acid_liquid": (15.0, 40.0, dict(butyric_acid=30.0)),
    "emulsifier": (6.0, 25.0, dict(lecithin_powder=15.0, soy_lecithin_powder=15.0, glycerol_monostearate_gms=8.0,
                                   mono_diglycerides_emulsifier=8.0, liquid_lecithin=8.0,
                                   polysorbate_20_emulsifier=18.0, polysorbate_80_emulsifier=18.0)),
    "enzyme": (50.0, 120.0, dict(transglutaminase=70.0)),
    "cellulose": (3.0, 8.0, dict(cellulose_powder=5.0)),
    # ---- colours and spices
    "carotenoid_pigment": (60.0, 500.0, dict(astaxanthin=350.0, canthaxanthin=250.0, beta_carotene_colour=90.0)),
    "dye": (10.0, 80.0, dict(natural_dyes=45.0, natural_dye_blend=45.0, fluoro_dye_blend=60.0,
                             titanium_dioxide=15.0)),
    "spice": (6.0, 60.0, dict(
        paprika=10.0, paprika_powder=9.0, chili_powder=10.0, garlic_powder=9.0, cinnamon_powder=12.0,
        clove_powder=18.0, cardamom_powder=50.0, nutmeg_powder=28.0, star_anise_powder=20.0, turmeric=9.0,
        turmeric_powder=9.0, kola_nut_powder=25.0, haiths_gtp_spice=18.0, spanish_pepper_rrr=15.0)),
    "spice_extract": (40.0, 300.0, dict(pure_piperine=180.0, paprika_oleoresin=50.0, capsicum_oleoresin=65.0,
                                        black_pepper_oleoresin=75.0, super_garlic_concentrate=40.0)),
    # ---- hook-bait materials
    "lift_material": (15.0, 120.0, dict(
        airball_powder=45.0, cork_dust=20.0, cork_granules=16.0, cork_microgranules=24.0,
        cork_balls_paste_wrap=45.0, balsa_wood_powder=35.0, eva_foam_dust=30.0, glass_bubbles_microspheres=70.0,
        hollow_plastic_microspheres=90.0, phenolic_microballoons=80.0, food_grade_microballoons=100.0)),
    "hookbait_base": (15.0, 35.0, dict(high_buoyancy_pop_up_base=25.0, neutral_buoyancy_base=22.0,
                                       popup_plain_base_mix=20.0, popup_plain_base_mix_whole_egg_powder=22.0)),
    "weighting_agent": (5.0, 20.0, dict(dense_hookbait_weighting_agent=10.0)),
    "reinforcement": (30.0, 120.0, dict(hookbait_resin_system=80.0, pva_fibers=45.0)),
    "visual_pigment": (40.0, 150.0, dict(fluoro_dyes=60.0, glow_pigment=90.0, micro_glitter=110.0,
                                         pearl_mica_powder=70.0, uv_reflective_powders=100.0)),
}


def price_of(iid):
    """(price, class name) of an id; KeyError when no class lists it."""
    for name, (_, _, prices) in PRICE_CLASSES.items():
        if iid in prices:
            return prices[iid], name
    raise KeyError(iid)


def class_of_ids():
    """id -> class name; raises ValueError when an id is priced twice."""
    owner = {}
    for name, (_, _, prices) in PRICE_CLASSES.items():
        for iid in prices:
            if iid in owner:
                raise ValueError(f"{iid} priced in {owner[iid]} and {name}")
            owner[iid] = name
    return owner
