"""Authored ingredient knowledge: families of ingredients with shared defaults,
per-id overrides, knowledge blocks and taxonomy placement.

Value scales (all 0..1 unless said):
  b   binding (dough cohesion before and after boiling)
  s   solubility in cold water (what leaks out of a boilie)
  d   digestibility for carp
  o   fat fraction of the ingredient (oil and oilContent)
  a   attraction (feeding stimulation as used in bait practice)
  g   gluten (viscoelastic gluten functionality)
  l   leakage of attractors out of the boiled bait
  h   hardness contribution of a dry structural line (None = not a structural line)
  den density g/ml (powders: loose bulk density; lift materials: their particles with
      their air; liquids: true density)
  bf  buoyancy factor -1..1 (positive lifts, negative sinks); never exactly 0
  wa  water absorption, oa oil affinity, rr rolling resistance
  pq  protein quality, am amino score
  tb  binding retained after heat, ts solubility retained after heat (factors 0..1)

Sources of the value families (literature estimates, rounded):
  - feed composition: NRC Nutrient Requirements of Fish and Shrimp (2011), Feedipedia
    (INRA/CIRAD/AFZ/FAO) tables, IFFO fishmeal specifications (LT94/low temperature),
    USDA FoodData Central for foods, sugars, syrups, milk products and flours;
  - functional behaviour of proteins, starches and gums: food-hydrocolloid handbooks
    (Phillips & Williams, Handbook of Hydrocolloids), whey/casein supplier data sheets
    (MPC85, rennet/acid casein, caseinates), egg product technical data;
  - carp chemoreception: free amino acid and betaine attraction studies on Cyprinus
    carpio (Saglio et al.; Kasumyan & Døving review "Taste preferences in fishes");
  - preservatives: EU feed-additive authorisations and food-technology references for
    sorbic/benzoic/propionic acid (pKa and effective pH), water-activity data for
    propylene glycol, glycerol and sodium chloride;
  - liquid foods: typical supplier specifications of cane molasses, corn steep liquor,
    stabilised fish/liver hydrolysates and yeast extracts (dry matter, ash, pH).
  Bait-practice values (attraction, leakage, hardness, rolling) are expert estimates.
"""


def lc(moisture, ash=-1, salt=-1, ph=-1, kcal=-1, quality="class_estimate", ref=None, basis="as_is"):
    """Liquid composition block; dry matter is the complement of moisture."""
    block = {
        "moisture_pct": moisture,
        "dry_matter_pct": round(100.0 - moisture, 2),
    }
    if ash >= 0:
        block["ash_pct"] = ash
    if salt >= 0:
        block["salt_pct"] = salt
    if ph >= 0:
        block["ph"] = ph
    if kcal >= 0:
        block["kcal_per_100g"] = kcal
    block["protein_basis"] = basis
    block["source_quality"] = quality
    if ref:
        block["source_reference"] = ref
    return block


def nh(mode, weight, amino="none", macros=True):
    return {
        "mode": mode,
        "bulk_nutrition_weight": weight,
        "amino_scoring_mode": amino,
        "display_macros": macros,
        "source_quality": "class_estimate",
    }


NH_FREE_AMINO = nh("free_amino", 0.0, "free_amino", False)
NH_AMINO_BLEND = nh("free_amino", 0.5, "free_amino", True)
NH_NPN = nh("exclude_bulk_nutrition", 0.0, "none", False)
NH_STRUCTURE = nh("structure_only", 0.0, "none", False)
NH_VISUAL = nh("visual_only", 0.0, "none", False)
NH_TRACE = nh("trace_additive", 0.0, "none", False)
NH_EXCLUDE = nh("exclude_bulk_nutrition", 0.0, "none", False)

REF_LIQ = "typical supplier specifications of the product class"

BASE = dict(b=0.3, s=0.3, d=0.7, o=0.05, a=0.3, g=0.0, l=0.35, h=None, den=0.62, bf=-0.05,
            wa=0.3, oa=0.3, rr=0.5, pq=0.5, am=0.5, tb=1.0, ts=1.0)

# Each family: cat (catalog category as authored in the classified catalog),
# state ("dry"/"liquid"), kind (solid, liquid, oil, flavour, humectant),
# tags, values, optional lc (liquid composition), nh (nutrition handling),
# sec (secondary category id), members.
FAMILIES = {}


def family(name, cat, state, members, tags, kind=None, lc_block=None, nh_block=None, sec=None, **values):
    v = dict(BASE)
    v.update(values)
    FAMILIES[name] = dict(cat=cat, state=state, kind=kind or ("liquid" if state == "liquid" else "solid"),
                          members=members.split(), tags=tags.split(), v=v, lc=lc_block, nh=nh_block, sec=sec)


# ---------------------------------------------------------------- marine, dry
family("fishmeal", "Marine Protein", "dry",
       """anchovy_meal fishmeal herring_meal salmon_meal sardine_meal tuna_meal white_fishmeal
          peruvian_fishmeal chilean_fishmeal danish_fishmeal scandinavian_fishmeal blue_whiting_meal
          capelin_meal menhaden_meal sprat_meal mackerel_meal sardine_anchovy_meal""",
       "marine fish protein fishmeal high_protein",
       sec="FISHMEAL", b=0.4, s=0.2, d=0.85, o=0.1, a=0.75, l=0.3, h=0.5, den=0.62, bf=-0.12,
       wa=0.45, oa=0.45, rr=0.55, pq=0.85, am=0.88, tb=0.85, ts=0.9)
family("fishmeal_lt", "Marine Protein", "dry", "lt94_fishmeal low_temperature_fishmeal",
       "marine fish protein fishmeal high_protein premium",
       sec="FISHMEAL", b=0.42, s=0.25, d=0.92, o=0.1, a=0.8, l=0.32, h=0.5, den=0.58, bf=-0.12,
       wa=0.45, oa=0.45, rr=0.55, pq=0.92, am=0.92, tb=0.85, ts=0.9)
family("fishmeal_processed", "Marine Protein", "dry",
       "enzyme_treated_fishmeal soluble_fishmeal fermented_fishmeal hydrolysed_fishmeal",
       "marine fish protein fishmeal high_protein soluble",
       sec="FISHMEAL", b=0.3, s=0.5, d=0.92, o=0.09, a=0.82, l=0.5, h=0.42, den=0.58, bf=-0.1,
       wa=0.4, oa=0.4, rr=0.55, pq=0.88, am=0.88, tb=0.85, ts=0.95)
# CPSP-type predigested concentrates; the two ids form one identity and carry the same values.
family("predigested_fish", "Marine Protein", "dry",
       "pre_digested_fishmeal predigested_marine_meal pdfm_100_fish_protein enzyme_protein_ppd",
       "marine fish protein hydrolysate predigested soluble attractor high_protein premium winter",
       sec="MARINE_HYDROLYSATE", b=0.22, s=0.7, d=0.96, o=0.09, a=0.9, l=0.65, h=0.3, den=0.55, bf=-0.08,
       wa=0.35, oa=0.4, rr=0.5, pq=0.92, am=0.92, tb=0.9, ts=1.0)
family("marine_concentrate", "Marine Protein", "dry", "marine_protein_concentrate",
       "marine fish protein high_protein",
       sec="FISHMEAL", b=0.4, s=0.35, d=0.92, o=0.06, a=0.75, l=0.35, h=0.5, den=0.55, bf=-0.1,
       wa=0.45, oa=0.4, rr=0.55, pq=0.9, am=0.9, tb=0.85, ts=0.95)
family("fish_solubles_dry", "Marine Protein", "dry", "fish_solubles_powder fermented_fish_powder fish_sauce_powder",
       "marine fish protein soluble attractor",
       sec="MARINE_HYDROLYSATE", b=0.18, s=0.8, d=0.92, o=0.06, a=0.85, l=0.72, h=None, den=0.58, bf=-0.05,
       wa=0.25, oa=0.3, rr=0.5, pq=0.75, am=0.75, tb=0.9, ts=1.0)
family("krill_meal", "Marine Protein", "dry", "antarctic_krill_meal krill_meal",
       "marine krill protein shellfish high_protein",
       sec="KRILL", b=0.35, s=0.25, d=0.86, o=0.16, a=0.9, l=0.35, h=0.4, den=0.55, bf=-0.08,
       wa=0.4, oa=0.5, rr=0.55, pq=0.88, am=0.88, tb=0.85, ts=0.9)
family("squid_meal", "Marine Protein", "dry", "squid_meal squid_powder octopus_meal octopus_powder",
       "marine squid protein high_protein",
       sec="SQUID", b=0.38, s=0.3, d=0.88, o=0.06, a=0.85, l=0.35, h=0.45, den=0.55, bf=-0.1,
       wa=0.45, oa=0.4, rr=0.55, pq=0.86, am=0.86, tb=0.85, ts=0.9)
family("squid_liver", "Marine Protein", "dry", "squid_liver_powder",
       "marine squid liver protein attractor",
       sec="SQUID", b=0.3, s=0.35, d=0.86, o=0.15, a=0.92, l=0.4, h=0.35, den=0.55, bf=-0.06,
       wa=0.4, oa=0.5, rr=0.5, pq=0.8, am=0.8, tb=0.85, ts=0.9)
family("shellfish_meal", "Marine Protein", "dry",
       """crayfish_meal prawn_meal shrimp_meal shrimp_powder oyster_meal river_crab_meal crab_meal
          gammarus_powder""",
       "marine shellfish protein",
       sec="SHELLFISH", b=0.3, s=0.25, d=0.76, o=0.06, a=0.82, l=0.32, h=0.42, den=0.62, bf=-0.12,
       wa=0.4, oa=0.4, rr=0.55, pq=0.75, am=0.78, tb=0.85, ts=0.9)
family("mussel_meal", "Marine Protein", "dry",
       "mussel_meal green_lipped_mussel_meal glm_powder mussel_powder_vilsund",
       "marine shellfish mussel protein attractor",
       sec="MUSSEL", b=0.3, s=0.35, d=0.82, o=0.07, a=0.9, l=0.42, h=0.38, den=0.58, bf=-0.1,
       wa=0.4, oa=0.4, rr=0.55, pq=0.78, am=0.8, tb=0.85, ts=0.95)
family("marine_hydro_powder", "Marine Protein", "dry",
       """fish_hydrolysate_powder hydrolyzed_fish_protein krill_hydrolysate_powder squid_hydrolysate_powder
          shrimp_hydrolysate_powder mussel_hydrolysate_powder oyster_hydrolysate_powder marine_peptide_powder
          soluble_marine_protein""",
       "marine protein hydrolysate soluble attractor winter",
       sec="MARINE_HYDROLYSATE", b=0.1, s=0.88, d=0.95, o=0.04, a=0.92, l=0.8, h=None, den=0.52, bf=-0.04,
       wa=0.2, oa=0.25, rr=0.5, pq=0.85, am=0.85, tb=0.9, ts=1.0)
family("marine_extract_powder", "Marine Protein", "dry",
       "shellfish_extract_powder mussel_extract_sd",
       "marine shellfish extract soluble attractor",
       sec="SHELLFISH", b=0.1, s=0.85, d=0.9, o=0.04, a=0.9, l=0.72, h=None, den=0.5, bf=-0.04,
       wa=0.2, oa=0.25, rr=0.5, pq=0.75, am=0.78, tb=0.9, ts=1.0)
family("marine_paste", "Marine Protein", "dry", "belachan_shrimp_paste fermented_shrimp_paste",
       "marine shellfish fermented savoury attractor",
       sec="SHELLFISH", b=0.2, s=0.6, d=0.85, o=0.03, a=0.88, l=0.6, h=None, den=1.1, bf=-0.04,
       wa=0.15, oa=0.2, rr=0.5, pq=0.7, am=0.7, tb=0.9, ts=1.0)

# ------------------------------------------------------------- marine, liquid
# Stabilised liquid hydrolysates and extracts: 40-50 % dry matter, acid-stabilised (pH ~4).
LC_FISH_HYDRO = lc(55, ash=7, salt=1.5, ph=4.0, kcal=170, ref=REF_LIQ)
family("marine_hydro_liquid", "Marine Protein", "liquid",
       """fish_protein_hydrolysate fish_hydrolysate krill_hydrolysate squid_hydrolysate shrimp_hydrolysate
          mussel_hydrolysate oyster_hydrolysate liquid_fish_protein_concentrate predigested_fish_liquid
          liquid_predigested_fish crayfish_hydrolysate_liquid salmon_hydro_extract""",
       "marine protein hydrolysate soluble attractor winter",
       sec={"MARINE": "MARINE_HYDROLYSATE", "LIQUID_FOOD": "HYDROLYSATE_LIQUID"}, lc_block=LC_FISH_HYDRO,
       b=0.05, s=0.95, d=0.93, o=0.03, a=0.93, l=0.9, den=1.12, bf=-0.04, wa=0.05, oa=0.1,
       rr=0.5, pq=0.82, am=0.82, tb=1.0, ts=1.0)
family("marine_extract_liquid", "Marine Protein", "liquid",
       """green_lipped_mussel_extract_liquid liquid_oyster_extract crustacean_extract_concentrate
          mollusc_extract_concentrate liquid_crustacean_extract liquid_mussel_extract liquid_squid_extract
          squid_stim_extract shore_crab_extract_7419 crab_egg_extract""",
       "marine shellfish extract soluble attractor winter",
       sec={"MARINE": "SHELLFISH", "LIQUID_FOOD": "HYDROLYSATE_LIQUID"},
       lc_block=lc(60, ash=6, salt=2.0, ph=4.5, kcal=140, ref=REF_LIQ),
       b=0.04, s=0.95, d=0.9, o=0.02, a=0.92, l=0.9, den=1.1, bf=-0.04, wa=0.05, oa=0.1,
       rr=0.5, pq=0.75, am=0.78, tb=1.0, ts=1.0)
family("marine_fermented_liquid", "Marine Protein", "liquid",
       "fermented_fish_extract fish_solubles_liquid",
       "marine fish fermented soluble attractor savoury",
       sec={"MARINE": "MARINE_HYDROLYSATE", "LIQUID_FOOD": "HYDROLYSATE_LIQUID"},
       lc_block=lc(52, ash=9, salt=3.0, ph=4.5, kcal=160, ref=REF_LIQ),
       b=0.05, s=0.92, d=0.9, o=0.04, a=0.9, l=0.88, den=1.15, bf=-0.04, wa=0.05, oa=0.1,
       rr=0.5, pq=0.72, am=0.74, tb=1.0, ts=1.0)
family("plankton_liquid", "Marine Protein", "liquid", "plankton_hydro_calanus_liquid marine_phytoplankton_extract",
       "marine plankton hydrolysate soluble attractor winter",
       sec={"MARINE": "MARINE_HYDROLYSATE", "LIQUID_FOOD": "HYDROLYSATE_LIQUID"},
       lc_block=lc(72, ash=5, salt=1.5, ph=5.0, kcal=90, ref=REF_LIQ),
       b=0.04, s=0.93, d=0.9, o=0.05, a=0.88, l=0.88, den=1.06, bf=-0.03, wa=0.05, oa=0.1,
       rr=0.5, pq=0.8, am=0.8, tb=1.0, ts=1.0)
# Liquid amino compounds: free amino acids, peptides and betaine in water (about 40-45 % solids).
family("marine_amino_liquid", "Liquid Food", "liquid",
       "marine_amino_compound fish_amino_compound shellfish_amino_compound marine_amino_blend",
       "marine amino free_amino soluble attractor winter",
       sec={"MARINE": "MARINE_HYDROLYSATE", "LIQUID_FOOD": "HYDROLYSATE_LIQUID"},
       lc_block=lc(58, ash=4, salt=1.0, ph=4.5, kcal=120, ref=REF_LIQ),
       nh_block=NH_AMINO_BLEND,
       b=0.0, s=0.98, d=0.92, o=0.01, a=0.92, l=0.92, den=1.14, bf=-0.04, wa=0.05, oa=0.05,
       rr=0.5, pq=0.7, am=0.75, tb=1.0, ts=1.0)

# ------------------------------------------------------------------ oils
family("fish_oil", "Oil", "liquid",
       """fish_oil salmon_oil scottish_salmon_oil anchovy_oil sardine_oil herring_oil marine_blend_oil
          cod_liver_oil refined_cod_oil halibut_oil""",
       "oil marine fish high_oil high_energy", kind="oil", sec="FISH_OIL",
       b=0.0, s=0.02, d=0.9, o=0.99, a=0.55, l=0.4, den=0.925, bf=0.15, wa=0.02, oa=0.95,
       rr=0.3, pq=0.5, am=0.5, tb=1.0, ts=1.0)
family("crustacean_oil", "Oil", "liquid", "krill_oil refined_krill_oil shellfish_oil_blend squid_oil",
       "oil marine shellfish high_oil high_energy", kind="oil", sec="MARINE_OIL",
       b=0.0, s=0.02, d=0.9, o=0.99, a=0.62, l=0.42, den=0.93, bf=0.14, wa=0.02, oa=0.95,
       rr=0.3, pq=0.5, am=0.5, tb=1.0, ts=1.0)
family("seed_oil", "Oil", "liquid", "hemp_oil sunflower_oil olive_oil",
       "oil plant high_oil high_energy", kind="oil", sec="SEED_PLANT_OIL",
       b=0.0, s=0.01, d=0.9, o=0.99, a=0.25, l=0.3, den=0.92, bf=0.15, wa=0.02, oa=0.95,
       rr=0.3, pq=0.5, am=0.5, tb=1.0, ts=1.0)
family("nut_oil", "Oil", "liquid", "coconut_oil",
       "oil plant high_oil high_energy", kind="oil", sec="NUT_OIL",
       b=0.0, s=0.01, d=0.92, o=0.99, a=0.3, l=0.2, den=0.92, bf=0.15, wa=0.02, oa=0.95,
       rr=0.35, pq=0.5, am=0.5, tb=1.0, ts=1.0)
family("insect_oil", "Oil", "liquid", "insect_oil",
       "oil insect high_oil high_energy", kind="oil",
       b=0.0, s=0.01, d=0.9, o=0.99, a=0.4, l=0.3, den=0.915, bf=0.15, wa=0.02, oa=0.95,
       rr=0.3, pq=0.5, am=0.5, tb=1.0, ts=1.0)

# ------------------------------------------------------------------ milk
family("casein", "Milk Protein", "dry", "casein acid_casein rennet_casein micellar_casein",
       "milk casein protein binder high_protein",
       # Heat-stable: casein binds by hydrating and packing into a dense mass, not by setting
       # in the boil, so it binds less than the sticky caseinates and the egg it sits in.
       sec="CASEIN", b=0.6, s=0.08, d=0.9, o=0.01, a=0.3, l=0.15, h=0.8, den=0.5, bf=-0.03,
       wa=0.6, oa=0.3, rr=0.45, pq=0.9, am=0.9, tb=1.0, ts=0.6)
family("caseinate", "Milk Protein", "dry", "sodium_caseinate calcium_caseinate caseinate_blend",
       "milk casein caseinate protein binder high_protein",
       sec="CASEINATE", b=0.75, s=0.6, d=0.92, o=0.01, a=0.35, l=0.3, h=0.65, den=0.45, bf=-0.02,
       wa=0.65, oa=0.45, rr=0.45, pq=0.9, am=0.9, tb=1.0, ts=0.7)
family("lactalbumin", "Milk Protein", "dry", "lactalbumin lactolam_85_15",
       "milk albumin protein binder high_protein",
       sec="MILK_PROTEIN_OTHER", b=0.65, s=0.12, d=0.92, o=0.02, a=0.4, l=0.18, h=0.72, den=0.5, bf=-0.03,
       wa=0.5, oa=0.3, rr=0.45, pq=0.93, am=0.93, tb=1.0, ts=0.6)
family("whey", "Milk Protein", "dry", "whey_protein whey_protein_concentrate whey_protein_isolate",
       "milk whey protein soluble high_protein",
       sec="WHEY", b=0.55, s=0.8, d=0.95, o=0.04, a=0.45, l=0.45, h=0.4, den=0.42, bf=-0.02,
       wa=0.4, oa=0.3, rr=0.5, pq=0.95, am=0.95, tb=1.0, ts=0.45)
family("whey_powder", "Milk Protein", "dry", "sweet_whey_powder",
       "milk whey soluble sweet",
       sec="WHEY", b=0.3, s=0.92, d=0.9, o=0.01, a=0.45, l=0.55, h=0.3, den=0.62, bf=-0.05,
       wa=0.2, oa=0.2, rr=0.5, pq=0.85, am=0.85, tb=1.0, ts=0.8)
family("milk_powder", "Milk Protein", "dry", "milk_powder skimmed_milk_powder goat_milk_powder",
       "milk protein soluble sweet",
       sec="MILK_POWDER", b=0.45, s=0.78, d=0.92, o=0.26, a=0.5, l=0.45, h=0.4, den=0.5, bf=-0.03,
       wa=0.35, oa=0.4, rr=0.5, pq=0.9, am=0.9, tb=1.0, ts=0.7)
family("creamer", "Milk Protein", "dry", "dairy_creamer",
       "milk soluble sweet",
       sec="MILK_POWDER", b=0.2, s=0.85, d=0.92, o=0.35, a=0.45, l=0.5, h=0.2, den=0.45, bf=-0.02,
       wa=0.2, oa=0.5, rr=0.45, pq=0.6, am=0.6, tb=1.0, ts=0.8)
family("mpc", "Milk Protein", "dry", "milk_protein_concentrate milk_protein_isolate vitamenalo_protein",
       "milk casein protein binder high_protein",
       sec="MILK_PROTEIN_OTHER", b=0.7, s=0.45, d=0.93, o=0.015, a=0.4, l=0.3, h=0.65, den=0.45, bf=-0.03,
       wa=0.6, oa=0.35, rr=0.45, pq=0.92, am=0.92, tb=1.0, ts=0.6)
family("milk_hydrolysate", "Milk Protein", "dry", "whey_hydrolysate hydrolysed_milk_protein casein_hydrolysate",
       "milk protein hydrolysate soluble attractor",
       sec="MILK_PROTEIN_OTHER", b=0.08, s=0.92, d=0.96, o=0.02, a=0.6, l=0.8, h=None, den=0.45, bf=-0.03,
       wa=0.2, oa=0.2, rr=0.5, pq=0.9, am=0.88, tb=1.0, ts=1.0)
family("milk_attractor", "Milk Protein", "dry", "milk_b",
       "milk protein soluble sweet attractor",
       sec="MILK_PROTEIN_OTHER", b=0.4, s=0.7, d=0.92, o=0.05, a=0.65, l=0.5, h=0.35, den=0.5, bf=-0.03,
       wa=0.35, oa=0.3, rr=0.5, pq=0.85, am=0.85, tb=1.0, ts=0.7)

# ---------------------------------------------------------------- binders
family("egg_albumin", "Binder", "dry", "egg_albumin egg_white_powder",
       "binder albumin egg_albumin egg protein high_protein",
       sec="EGG_BINDER", b=0.92, s=0.75, d=0.9, o=0.005, a=0.25, l=0.15, h=0.85, den=0.55, bf=-0.02,
       wa=0.5, oa=0.25, rr=0.4, pq=0.95, am=0.95, tb=1.0, ts=0.25)
family("whole_egg", "Binder", "dry", "whole_egg_powder egg_compound",
       "binder egg protein",
       sec="EGG_BINDER", b=0.75, s=0.35, d=0.9, o=0.4, a=0.35, l=0.2, h=0.6, den=0.45, bf=0.02,
       wa=0.45, oa=0.5, rr=0.4, pq=0.95, am=0.95, tb=1.0, ts=0.3)
family("egg_yolk", "Binder", "dry", "egg_yolk_powder",
       "egg protein emulsifier",
       sec="EGG_PROTEIN_BINDER", b=0.5, s=0.25, d=0.9, o=0.58, a=0.4, l=0.2, h=0.4, den=0.45, bf=0.04,
       wa=0.35, oa=0.6, rr=0.4, pq=0.92, am=0.92, tb=1.0, ts=0.3)
family("egg_hydrolysate", "Additive", "dry", "egg_protein_hydrolysate",
       "egg protein hydrolysate soluble attractor",
       b=0.1, s=0.9, d=0.95, o=0.01, a=0.55, l=0.78, h=None, den=0.45, bf=-0.03,
       wa=0.2, oa=0.2, rr=0.5, pq=0.9, am=0.9, tb=1.0, ts=1.0)
family("plasma", "Binder", "dry", "blood_plasma_powder",
       "binder plasma protein high_protein",
       sec="PROTEIN_BINDER", b=0.88, s=0.8, d=0.9, o=0.01, a=0.45, l=0.2, h=0.7, den=0.5, bf=-0.03,
       wa=0.6, oa=0.3, rr=0.4, pq=0.85, am=0.82, tb=1.0, ts=0.3)
family("haemoglobin", "Additive", "dry", "haemoglobin_powder",
       "protein blood high_protein",
       b=0.4, s=0.5, d=0.82, o=0.01, a=0.55, l=0.3, h=0.45, den=0.55, bf=-0.05,
       wa=0.4, oa=0.3, rr=0.5, pq=0.65, am=0.6, tb=1.0, ts=0.5)
family("wheat_gluten", "Binder", "dry", "wheat_gluten",
       "binder gluten protein high_protein",
       sec="WHEAT_GLUTEN", b=0.95, s=0.05, d=0.9, o=0.015, g=1.0, a=0.15, l=0.1, h=0.75, den=0.55, bf=-0.05,
       wa=0.7, oa=0.35, rr=0.6, pq=0.55, am=0.45, tb=1.0, ts=0.8)
family("gum", "Binder", "dry", "guar_gum xanthan_gum cmc_binder",
       "binder gum",
       sec="GUM_BINDER", b=0.85, s=0.75, d=0.2, o=0.005, a=0.05, l=0.12, h=0.5, den=0.7, bf=-0.05,
       wa=0.95, oa=0.1, rr=0.55, pq=0.1, am=0.1, tb=0.9, ts=0.9)
family("gel_binder", "Binder", "dry", "sodium_alginate carrageenan agar_agar pectin",
       "binder gel",
       sec="GUM_BINDER", b=0.75, s=0.55, d=0.2, o=0.005, a=0.05, l=0.12, h=0.55, den=0.7, bf=-0.05,
       wa=0.9, oa=0.1, rr=0.5, pq=0.1, am=0.1, tb=0.85, ts=0.8)
family("gelatin", "Binder", "dry", "gelatin",
       "binder gelatin protein",
       # Dissolves in the boil and gels only as the bait cools: it binds soft pastes, not a boiled dough.
       sec="GUM_BINDER", b=0.5, s=0.6, d=0.85, o=0.005, a=0.15, l=0.2, h=0.55, den=0.68, bf=-0.04,
       wa=0.85, oa=0.1, rr=0.5, pq=0.3, am=0.2, tb=0.6, ts=1.0)
family("starch", "Binder", "dry", "potato_starch tapioca_starch arrowroot",
       "binder starch",
       sec="STARCH_BINDER", b=0.65, s=0.12, d=0.85, o=0.001, a=0.1, l=0.15, h=0.5, den=0.68, bf=-0.06,
       wa=0.6, oa=0.2, rr=0.45, pq=0.1, am=0.1, tb=1.0, ts=0.9)
family("psyllium", "Binder", "dry", "psyllium_husk_powder",
       "binder fibre gel",
       sec="GUM_BINDER", b=0.72, s=0.4, d=0.25, o=0.01, a=0.05, l=0.12, h=0.35, den=0.5, bf=-0.03,
       wa=0.95, oa=0.15, rr=0.55, pq=0.1, am=0.1, tb=0.9, ts=0.9)
family("enzyme_binder", "Additive", "dry", "transglutaminase",
       "binder enzyme",
       nh_block=NH_TRACE, b=0.6, s=0.5, d=0.5, o=0.005, a=0.05, l=0.2, h=0.4, den=0.55, bf=-0.04,
       wa=0.3, oa=0.2, rr=0.5, pq=0.3, am=0.3, tb=0.8, ts=0.9)
family("cellulose", "Additive", "dry", "cellulose_powder",
       "fibre filler",
       b=0.2, s=0.02, d=0.05, o=0.005, a=0.0, l=0.1, h=0.3, den=0.35, bf=0.03,
       wa=0.75, oa=0.35, rr=0.45, pq=0.05, am=0.05, tb=1.0, ts=1.0)

# ----------------------------------------------------------------- cereals
family("semolina", "Cereal", "dry", "semolina",
       "cereal semolina carrier",
       sec="SEMOLINA", b=0.55, s=0.12, d=0.75, o=0.01, a=0.1, l=0.15, h=0.65, den=0.72, bf=-0.1,
       wa=0.45, oa=0.25, rr=0.35, pq=0.4, am=0.35, tb=1.0, ts=0.9)
family("semolina_cooked", "Cereal", "dry", "pre_cooked_semolina",
       "cereal semolina carrier",
       sec="SEMOLINA", b=0.6, s=0.3, d=0.85, o=0.01, a=0.1, l=0.2, h=0.55, den=0.65, bf=-0.08,
       wa=0.6, oa=0.25, rr=0.35, pq=0.4, am=0.35, tb=1.0, ts=0.9)
family("flour", "Cereal", "dry",
       "wheat_flour wholemeal_flour rye_flour buckwheat_flour oat_flour rice_flour corn_flour maize_flour",
       "cereal flour carrier",
       b=0.5, s=0.1, d=0.78, o=0.02, a=0.1, l=0.15, h=0.55, den=0.58, bf=-0.08,
       wa=0.45, oa=0.3, rr=0.4, pq=0.4, am=0.35, tb=1.0, ts=0.9)
family("root_flour", "Cereal", "dry", "potato_flour tapioca_flour",
       "flour starch carrier",
       b=0.55, s=0.2, d=0.85, o=0.005, a=0.1, l=0.15, h=0.5, den=0.62, bf=-0.07,
       wa=0.65, oa=0.2, rr=0.4, pq=0.15, am=0.15, tb=1.0, ts=0.9)
family("cereal_meal", "Cereal", "dry",
       "maize_meal cornmeal_coarse toasted_maize_meal micronized_maize maize_grits oatmeal",
       "cereal carrier",
       b=0.35, s=0.08, d=0.75, o=0.04, a=0.2, l=0.15, h=0.55, den=0.68, bf=-0.1,
       wa=0.35, oa=0.3, rr=0.35, pq=0.35, am=0.3, tb=1.0, ts=0.9)
family("baked_cereal", "Cereal", "dry",
       "biscuit_meal dried_bread_powder fine_bread_meal coarse_bread_crumb",
       "cereal carrier",
       b=0.35, s=0.2, d=0.85, o=0.04, a=0.2, l=0.2, h=0.4, den=0.45, bf=-0.04,
       wa=0.55, oa=0.4, rr=0.4, pq=0.35, am=0.3, tb=1.0, ts=0.9)
family("bran", "Cereal", "dry", "wheat_bran",
       "cereal fibre carrier",
       b=0.15, s=0.05, d=0.35, o=0.04, a=0.1, l=0.2, h=0.3, den=0.3, bf=0.03,
       wa=0.7, oa=0.4, rr=0.45, pq=0.35, am=0.3, tb=1.0, ts=1.0)
family("wheat_germ", "Cereal", "dry", "wheat_germ_meal",
       "cereal protein",
       b=0.3, s=0.15, d=0.8, o=0.1, a=0.45, l=0.2, h=0.4, den=0.45, bf=-0.04,
       wa=0.4, oa=0.45, rr=0.45, pq=0.65, am=0.65, tb=1.0, ts=0.9)
family("maltodextrin", "Additive", "dry", "maltodextrin",
       "carrier soluble",
       b=0.2, s=0.95, d=0.95, o=0.0005, a=0.1, l=0.6, h=None, den=0.55, bf=-0.04,
       wa=0.15, oa=0.1, rr=0.5, pq=0.05, am=0.05, tb=1.0, ts=1.0)

# ----------------------------------------------------------------- birdfoods
family("birdfood", "Birdfood", "dry",
       """birdfood_mixes coarse_birdfood haiths_ready_mix""",
       "birdfood carrier",
       b=0.25, s=0.25, d=0.75, o=0.08, a=0.6, l=0.3, h=0.35, den=0.5, bf=-0.04,
       wa=0.45, oa=0.45, rr=0.45, pq=0.55, am=0.5, tb=1.0, ts=0.9)
family("red_birdfood", "Birdfood", "dry", "red_factor_birdfood birdfood_red haiths_super_red",
       "birdfood spicy sweet",
       sec="SPICED_BIRDFOOD", b=0.25, s=0.3, d=0.72, o=0.08, a=0.72, l=0.35, h=0.3, den=0.5, bf=-0.04,
       wa=0.45, oa=0.45, rr=0.45, pq=0.5, am=0.45, tb=1.0, ts=0.9)
family("robin_red", "Birdfood", "dry", "robin_red",
       "birdfood spicy spice",
       sec="SPICED_BIRDFOOD", b=0.15, s=0.25, d=0.6, o=0.08, a=0.78, l=0.4, h=0.25, den=0.5, bf=-0.04,
       wa=0.45, oa=0.45, rr=0.45, pq=0.4, am=0.4, tb=1.0, ts=0.9)
family("clo_birdfood", "Birdfood", "dry", "clo_birdfood",
       "birdfood",
       b=0.22, s=0.25, d=0.75, o=0.15, a=0.7, l=0.35, h=0.3, den=0.5, bf=-0.02,
       wa=0.4, oa=0.5, rr=0.45, pq=0.55, am=0.5, tb=1.0, ts=0.9)
family("egg_birdfood", "Birdfood", "dry",
       "birdfood_egg_biscuit egg_biscuit eggfood_birdfood_fine eggfood_birdfood_coarse yellow_biscuit_meal red_biscuit_meal",
       "birdfood eggfood carrier",
       sec="EGG_BIRDFOOD", b=0.3, s=0.25, d=0.82, o=0.1, a=0.55, l=0.3, h=0.35, den=0.45, bf=-0.03,
       wa=0.5, oa=0.45, rr=0.45, pq=0.6, am=0.55, tb=1.0, ts=0.9)
family("nectar_birdfood", "Birdfood", "dry", "nectarblend",
       "birdfood sweet soluble",
       b=0.25, s=0.55, d=0.88, o=0.03, a=0.65, l=0.45, h=0.25, den=0.55, bf=-0.04,
       wa=0.3, oa=0.3, rr=0.45, pq=0.45, am=0.45, tb=1.0, ts=0.9)
family("palatant_birdfood", "Birdfood", "dry", "ptx",
       "birdfood attractor",
       b=0.2, s=0.45, d=0.8, o=0.05, a=0.75, l=0.45, h=0.25, den=0.5, bf=-0.04,
       wa=0.35, oa=0.35, rr=0.45, pq=0.5, am=0.5, tb=1.0, ts=0.9)
family("insect_birdfood", "Birdfood", "dry", "insect_birdfood",
       "birdfood insect protein",
       sec="SEED_BIRDFOOD", b=0.25, s=0.2, d=0.75, o=0.15, a=0.68, l=0.3, h=0.3, den=0.45, bf=-0.02,
       wa=0.4, oa=0.5, rr=0.45, pq=0.6, am=0.6, tb=1.0, ts=0.9)
family("liquid_birdfood", "Liquid Food", "liquid", "robin_red_liquid",
       "birdfood spicy soluble attractor",
       lc_block=lc(60, ash=3, salt=0.5, ph=5.0, kcal=80, ref=REF_LIQ),
       b=0.02, s=0.9, d=0.6, o=0.05, a=0.75, l=0.85, den=1.05, bf=-0.03, wa=0.05, oa=0.2,
       rr=0.5, pq=0.3, am=0.3, tb=1.0, ts=1.0)

# ------------------------------------------------------------ nuts and seeds
# Full-fat nuts and seeds carry "nut"/"seed" (fat floor and oxidation); defatted cakes carry "plant".
family("nut_fullfat", "Nut", "dry",
       "almond_flour almond_meal hazelnut_meal walnut_meal brazil_nut_meal grated_dry_coconut_flakes",
       "nut plant high_energy",
       sec="NUT_MEAL", b=0.2, s=0.1, d=0.75, o=0.55, a=0.5, l=0.25, h=0.25, den=0.45, bf=0.05,
       wa=0.3, oa=0.65, rr=0.5, pq=0.55, am=0.5, tb=1.0, ts=0.9)
family("tiger_nut", "Nut", "dry", "tiger_nut_flour tiger_nut_meal ground_tiger_nuts",
       "plant sweet high_energy",
       sec="NUT_MEAL", b=0.25, s=0.25, d=0.7, o=0.25, a=0.78, l=0.35, h=0.3, den=0.5, bf=0.02,
       wa=0.45, oa=0.55, rr=0.45, pq=0.35, am=0.35, tb=1.0, ts=0.9)
family("peanut_flour", "Nut", "dry", "peanut_flour",
       "plant protein high_protein",
       sec="NUT_SEED_PROTEIN", b=0.35, s=0.25, d=0.82, o=0.12, a=0.65, l=0.3, h=0.4, den=0.5, bf=-0.03,
       wa=0.4, oa=0.5, rr=0.45, pq=0.6, am=0.55, tb=1.0, ts=0.9)
family("coconut_flour", "Nut", "dry", "coconut_flour",
       "plant fibre",
       sec="NUT_MEAL", b=0.25, s=0.1, d=0.55, o=0.12, a=0.45, l=0.25, h=0.3, den=0.45, bf=0.02,
       wa=0.8, oa=0.55, rr=0.45, pq=0.35, am=0.35, tb=1.0, ts=0.9)
family("kola_nut", "Additive", "dry", "kola_nut_powder",
       "spice",
       b=0.1, s=0.2, d=0.5, o=0.02, a=0.45, l=0.3, h=None, den=0.55, bf=-0.04,
       wa=0.35, oa=0.3, rr=0.5, pq=0.3, am=0.3, tb=1.0, ts=1.0)
family("seed_fullfat", "Seed", "dry",
       "linseed_meal poppy_seed_meal sesame_seed_meal sunflower_kernel_meal",
       "seed plant high_energy",
       sec="NUT_SEED_PROTEIN", b=0.3, s=0.12, d=0.72, o=0.4, a=0.5, l=0.25, h=0.3, den=0.5, bf=0.02,
       wa=0.45, oa=0.6, rr=0.5, pq=0.6, am=0.55, tb=1.0, ts=0.9)
family("seed_cake", "Seed", "dry",
       """hemp_seed_meal sunflower_meal rapeseed_meal pumpkin_seed_meal pumpkin_seed_flour
          hemp_meal_partially_defatted""",
       "plant protein",
       sec="NUT_SEED_PROTEIN", b=0.3, s=0.15, d=0.72, o=0.09, a=0.55, l=0.25, h=0.4, den=0.5, bf=-0.04,
       wa=0.5, oa=0.45, rr=0.5, pq=0.65, am=0.6, tb=1.0, ts=0.9)
family("fenugreek", "Seed", "dry", "fenugreek fenugreek_powder",
       "seed spice sweet",
       b=0.35, s=0.3, d=0.65, o=0.06, a=0.7, l=0.35, h=0.35, den=0.65, bf=-0.05,
       wa=0.7, oa=0.4, rr=0.5, pq=0.45, am=0.4, tb=1.0, ts=0.9)

# ----------------------------------------------------------- plant proteins
family("soy_fullfat", "Plant Protein", "dry",
       "soya_flour soya_flour_full_fat toasted_soya_flour extruded_full_fat_soy_meal",
       "soy plant protein high_energy",
       sec="SOY", b=0.45, s=0.3, d=0.78, o=0.2, a=0.45, l=0.25, h=0.45, den=0.5, bf=-0.02,
       wa=0.55, oa=0.5, rr=0.45, pq=0.7, am=0.7, tb=1.0, ts=0.8)
family("soy_defatted", "Plant Protein", "dry", "defatted_soya_flour soy_protein_concentrate",
       "soy plant protein high_protein",
       sec="SOY", b=0.5, s=0.3, d=0.82, o=0.015, a=0.4, l=0.25, h=0.5, den=0.55, bf=-0.04,
       wa=0.65, oa=0.4, rr=0.45, pq=0.72, am=0.72, tb=1.0, ts=0.8)
family("soy_isolate", "Plant Protein", "dry", "soya_isolate",
       "soy plant protein binder high_protein",
       sec="SOY", b=0.62, s=0.6, d=0.92, o=0.01, a=0.35, l=0.3, h=0.55, den=0.4, bf=-0.02,
       wa=0.75, oa=0.45, rr=0.45, pq=0.78, am=0.76, tb=1.0, ts=0.6)
family("pea_protein", "Plant Protein", "dry", "pea_protein pea_protein_isolate yellow_pea_protein_isolate",
       "plant protein high_protein",
       b=0.5, s=0.45, d=0.88, o=0.03, a=0.3, l=0.3, h=0.5, den=0.45, bf=-0.03,
       wa=0.65, oa=0.4, rr=0.45, pq=0.7, am=0.68, tb=1.0, ts=0.6)
family("potato_protein", "Plant Protein", "dry", "potato_protein",
       "plant protein binder high_protein",
       b=0.6, s=0.2, d=0.9, o=0.02, a=0.3, l=0.2, h=0.55, den=0.45, bf=-0.03,
       wa=0.55, oa=0.4, rr=0.45, pq=0.8, am=0.78, tb=1.0, ts=0.6)
family("pulse_flour", "Plant Protein", "dry", "chickpea_flour pea_flour lupin_flour",
       "plant protein flour",
       b=0.45, s=0.2, d=0.78, o=0.05, a=0.3, l=0.2, h=0.45, den=0.55, bf=-0.05,
       wa=0.55, oa=0.4, rr=0.45, pq=0.6, am=0.55, tb=1.0, ts=0.8)
family("hemp_protein", "Plant Protein", "dry", "hemp_protein",
       "plant protein",
       b=0.3, s=0.15, d=0.85, o=0.1, a=0.45, l=0.2, h=0.4, den=0.5, bf=-0.03,
       wa=0.55, oa=0.5, rr=0.45, pq=0.68, am=0.62, tb=1.0, ts=0.8)
family("corn_gluten", "Plant Protein", "dry", "corn_gluten",
       "plant protein high_protein",
       b=0.3, s=0.05, d=0.75, o=0.03, g=0.1, a=0.35, l=0.15, h=0.5, den=0.62, bf=-0.06,
       wa=0.35, oa=0.4, rr=0.45, pq=0.45, am=0.35, tb=1.0, ts=0.9)
family("algae", "Plant Protein", "dry", "spirulina spirulina_powder chlorella_powder",
       "plant algae protein high_protein",
       b=0.3, s=0.35, d=0.75, o=0.06, a=0.6, l=0.35, h=0.35, den=0.5, bf=-0.03,
       wa=0.5, oa=0.4, rr=0.45, pq=0.75, am=0.72, tb=1.0, ts=0.9)
family("plant_hydrolysate", "Plant Protein", "dry",
       """peanut_hydrolysate soy_protein_hydrolysate pea_protein_hydrolysate potato_protein_hydrolysate
          rice_protein_hydrolysate wheat_protein_hydrolysate""",
       "plant protein hydrolysate soluble attractor",
       b=0.08, s=0.88, d=0.93, o=0.02, a=0.6, l=0.8, h=None, den=0.45, bf=-0.03,
       wa=0.2, oa=0.2, rr=0.5, pq=0.7, am=0.65, tb=1.0, ts=1.0)
family("insect_meal", "Additive", "dry",
       """insect_meal insect_meals black_soldier_fly_meal mealworm_meal silkworm_pupae_meal
          insect_protein_concentrate""",
       "insect protein high_protein",
       sec="INSECT_PROTEIN", b=0.3, s=0.2, d=0.8, o=0.2, a=0.75, l=0.3, h=0.35, den=0.5, bf=-0.02,
       wa=0.4, oa=0.5, rr=0.5, pq=0.78, am=0.75, tb=1.0, ts=0.9)
family("insect_hydrolysate", "Additive", "dry",
       "black_soldier_fly_hydrolysate insect_protein_hydrolysate",
       "insect protein hydrolysate soluble attractor",
       sec="INSECT_PROTEIN", b=0.08, s=0.85, d=0.93, o=0.06, a=0.8, l=0.78, h=None, den=0.45, bf=-0.03,
       wa=0.2, oa=0.25, rr=0.5, pq=0.78, am=0.75, tb=1.0, ts=1.0)
family("animal_meal", "Additive", "dry", "blood_meal meat_and_bone_meal poultry_meal",
       "protein meat savoury",
       b=0.3, s=0.1, d=0.72, o=0.1, a=0.6, l=0.25, h=0.5, den=0.62, bf=-0.1,
       wa=0.4, oa=0.4, rr=0.5, pq=0.65, am=0.6, tb=1.0, ts=0.9)

# ---------------------------------------------------- liver and animal extracts
family("liver_powder", "Additive", "dry", "liver_powder enzyme_treated_liver",
       "liver protein attractor savoury",
       b=0.3, s=0.5, d=0.9, o=0.08, a=0.85, l=0.45, h=0.35, den=0.55, bf=-0.04,
       wa=0.4, oa=0.4, rr=0.5, pq=0.8, am=0.78, tb=1.0, ts=0.9)
family("liver_hydro_powder", "Additive", "dry", "hydrolysed_liver_powder liver_hydrolysate_powder",
       "liver protein hydrolysate soluble attractor savoury",
       b=0.08, s=0.88, d=0.94, o=0.06, a=0.9, l=0.8, h=None, den=0.5, bf=-0.03,
       wa=0.2, oa=0.25, rr=0.5, pq=0.8, am=0.78, tb=1.0, ts=1.0)
family("liver_liquid", "Liquid Food", "liquid",
       """liquid_liver liquid_liver_extract liver_extract_liquid hydrolysed_liver_liquid
          tuna_liver_extract_liquid beef_liver_extract""",
       "liver extract soluble attractor savoury winter",
       sec="LIVER_LIQUID", lc_block=lc(65, ash=4, salt=1.5, ph=5.0, kcal=110, ref=REF_LIQ),
       b=0.04, s=0.95, d=0.92, o=0.04, a=0.9, l=0.9, den=1.1, bf=-0.04, wa=0.05, oa=0.1,
       rr=0.5, pq=0.78, am=0.78, tb=1.0, ts=1.0)
family("worm_liquid", "Liquid Food", "liquid",
       "worm_hydrolysate liquid_bloodworm_extract bloodworm_hydrolysate_liquid mealworm_hydrolysate",
       "insect hydrolysate extract soluble attractor winter",
       sec="HYDROLYSATE_LIQUID", lc_block=lc(65, ash=4, salt=1.0, ph=4.5, kcal=100, ref=REF_LIQ),
       b=0.04, s=0.95, d=0.92, o=0.03, a=0.9, l=0.9, den=1.08, bf=-0.04, wa=0.05, oa=0.1,
       rr=0.5, pq=0.75, am=0.75, tb=1.0, ts=1.0)
family("savoury_palatant", "Additive", "dry", "savoury_palatant_powder",
       "savoury umami soluble attractor",
       b=0.05, s=0.9, d=0.85, o=0.03, a=0.75, l=0.75, h=None, den=0.55, bf=-0.04,
       wa=0.15, oa=0.2, rr=0.5, pq=0.5, am=0.5, tb=1.0, ts=1.0)

# ----------------------------------------------------------------- yeasts
family("yeast_whole", "Additive", "dry", "brewers_yeast brewers_yeast_excell",
       "yeast protein",
       sec="YEAST_ADDITIVE", b=0.25, s=0.35, d=0.8, o=0.02, a=0.7, l=0.25, h=0.3, den=0.55, bf=-0.04,
       wa=0.45, oa=0.35, rr=0.5, pq=0.7, am=0.68, tb=1.0, ts=0.9)
family("yeast_autolysed", "Additive", "dry", "autolysed_yeast yeast_culture_brocacel",
       "yeast fermented soluble protein",
       sec="YEAST_ADDITIVE", b=0.18, s=0.6, d=0.88, o=0.02, a=0.8, l=0.45, h=None, den=0.55, bf=-0.04,
       wa=0.35, oa=0.3, rr=0.5, pq=0.7, am=0.68, tb=1.0, ts=1.0)
family("yeast_extract", "Additive", "dry",
       "yeast_extract_powder yeast_extract_brocacel soluble_yeast_extract rna_yeast_extract yeast_hydrolysate",
       "yeast extract soluble attractor savoury winter",
       sec="YEAST_ADDITIVE", b=0.05, s=0.97, d=0.93, o=0.01, a=0.88, l=0.85, h=None, den=0.55, bf=-0.04,
       wa=0.15, oa=0.15, rr=0.5, pq=0.6, am=0.6, tb=1.0, ts=1.0)
family("yeast_liquid", "Liquid Food", "liquid", "liquid_yeast liquid_yeast_extract",
       "yeast extract soluble attractor winter",
       sec="YEAST_LIQUID", lc_block=lc(55, ash=8, salt=4.0, ph=5.5, kcal=120, ref=REF_LIQ),
       b=0.04, s=0.95, d=0.92, o=0.01, a=0.88, l=0.88, den=1.15, bf=-0.04, wa=0.05, oa=0.1,
       rr=0.5, pq=0.6, am=0.6, tb=1.0, ts=1.0)
family("nucleotides", "Additive", "dry",
       """nucleotides yeast_nucleotides disodium_guanylate_e627 disodium_inosinate_e631
          guanosine_monophosphate_gmp inosine_monophosphate_imp""",
       "nucleotide soluble attractor savoury umami",
       nh_block=NH_NPN, b=0.0, s=0.95, d=0.9, o=0.001, a=0.78, l=0.85, h=None, den=0.68, bf=-0.05,
       wa=0.1, oa=0.05, rr=0.5, pq=0.2, am=0.2, tb=1.0, ts=1.0)

# ------------------------------------------------- fermented and steep liquors
family("csl_liquid", "Liquid Food", "liquid", "csl corn_steep_liquor_liquid",
       "csl soluble fermented attractor amino",
       sec="CSL", lc_block=lc(50, ash=9, salt=0.5, ph=4.0, kcal=150,
                              ref="corn steep liquor, typical wet-milling data sheet (about 50 % solids)"),
       b=0.08, s=0.93, d=0.85, o=0.01, a=0.85, l=0.88, den=1.22, bf=-0.04, wa=0.05, oa=0.1,
       rr=0.5, pq=0.5, am=0.5, tb=1.0, ts=1.0)
family("csl_powder", "Additive", "dry", "corn_steep_liquor_powder",
       "csl soluble fermented attractor amino",
       b=0.15, s=0.85, d=0.85, o=0.01, a=0.82, l=0.8, h=None, den=0.65, bf=-0.05,
       wa=0.2, oa=0.15, rr=0.5, pq=0.5, am=0.5, tb=1.0, ts=1.0)
family("fermented_liquid", "Liquid Food", "liquid",
       "fermented_grain_liquid koji_fermented_grain_extract fermented_soy_extract",
       "fermented extract soluble attractor",
       lc_block=lc(70, ash=3, salt=2.0, ph=4.2, kcal=70, ref=REF_LIQ),
       b=0.04, s=0.92, d=0.85, o=0.01, a=0.72, l=0.85, den=1.06, bf=-0.03, wa=0.05, oa=0.1,
       rr=0.5, pq=0.5, am=0.5, tb=1.0, ts=1.0)
family("fermented_soy_powder", "Plant Protein", "dry", "fermented_soybean_powder",
       "soy fermented protein savoury", sec="SOY",
       b=0.3, s=0.45, d=0.86, o=0.15, a=0.6, l=0.35, h=0.35, den=0.5, bf=-0.03,
       wa=0.45, oa=0.45, rr=0.5, pq=0.72, am=0.7, tb=1.0, ts=0.9)

# ---------------------------------------------------- sugars and syrups
family("sugar_dry", "Additive", "dry", "dextrose fructose sucrose lactose molasses_powder",
       "sugar sweet soluble",
       b=0.15, s=0.98, d=0.95, o=0.001, a=0.45, l=0.75, h=None, den=0.78, bf=-0.12,
       wa=0.05, oa=0.05, rr=0.5, pq=0.02, am=0.02, tb=1.0, ts=1.0)
family("syrup", "Liquid Food", "liquid",
       "glucose_syrup invert_sugar maple_syrup barley_malt_syrup malt_extract honey",
       "sugar sweet soluble",
       lc_block=lc(22, ash=0.5, salt=0.05, ph=5.0, kcal=300,
                   ref="food composition tables for sugar syrups, malt extract and honey"),
       b=0.2, s=0.98, d=0.95, o=0.001, a=0.5, l=0.8, den=1.38, bf=-0.04, wa=0.02, oa=0.05,
       rr=0.55, pq=0.05, am=0.05, tb=1.0, ts=1.0)
family("molasses", "Liquid Food", "liquid", "molasses",
       "sugar sweet soluble attractor",
       lc_block=lc(25, ash=10, salt=0.3, ph=5.5, kcal=290,
                   ref="cane molasses, feed composition tables (about 75 % dry matter)"),
       b=0.2, s=0.98, d=0.9, o=0.001, a=0.65, l=0.85, den=1.4, bf=-0.04, wa=0.02, oa=0.05,
       rr=0.55, pq=0.05, am=0.05, tb=1.0, ts=1.0)
family("condensed_milk", "Liquid Food", "liquid", "condensed_milk",
       "milk sweet soluble",
       sec="MILK_LIQUID_FOOD", lc_block=lc(27, ash=1.8, salt=0.3, ph=6.3, kcal=321,
                                  ref="sweetened condensed milk, food composition tables"),
       b=0.25, s=0.92, d=0.92, o=0.09, a=0.55, l=0.7, den=1.3, bf=-0.04, wa=0.05, oa=0.2,
       rr=0.5, pq=0.85, am=0.85, tb=1.0, ts=0.9)

# ------------------------------------------------- liquid amino attractors
family("amino_liquid", "Liquid Food", "liquid",
       """amino_liquid_compounds summer_amino_compound liquid_sweet_fruit_amino minamino_syrup
          fosforppc_amino_syrup amino_peptide_liquid liquid_superstim algal_amino_extract""",
       "amino free_amino soluble attractor winter",
       sec="HYDROLYSATE_LIQUID", lc_block=lc(55, ash=3, salt=0.5, ph=4.5, kcal=150, ref=REF_LIQ),
       nh_block=NH_AMINO_BLEND,
       b=0.02, s=0.98, d=0.9, o=0.005, a=0.9, l=0.92, den=1.18, bf=-0.04, wa=0.03, oa=0.05,
       rr=0.5, pq=0.6, am=0.65, tb=1.0, ts=1.0)
family("seaweed_liquid", "Liquid Food", "liquid", "liquid_kelp kelp_extract_liquid seaweed_hydrolysate",
       "seaweed extract soluble mineral",
       lc_block=lc(80, ash=8, salt=1.5, ph=6.5, kcal=30, ref=REF_LIQ),
       b=0.05, s=0.95, d=0.6, o=0.005, a=0.5, l=0.85, den=1.05, bf=-0.03, wa=0.05, oa=0.05,
       rr=0.5, pq=0.2, am=0.2, tb=1.0, ts=1.0)
# Stimulator powders: soluble palatant/attractor blends dosed at a few grams per kilogram.
family("stim_powder", "Additive", "dry",
       "fish_stim squid_stim keramine_hd lactose_stim smoked_baconstim swiss_cheesestim",
       "soluble attractor",
       b=0.03, s=0.85, d=0.8, o=0.02, a=0.85, l=0.75, h=None, den=0.58, bf=-0.04, wa=0.15, oa=0.2,
       rr=0.5, pq=0.4, am=0.4, tb=1.0, ts=1.0)

# ------------------------------------------------------------- free amino acids
FREE_AMINO = """alanine aspartic_acid beta_alanine glutamic_acid glycine l_arginine l_asparagine l_cysteine
                l_cystine l_glutamine l_histidine l_isoleucine l_leucine l_lysine l_methionine l_ornithine
                l_phenylalanine l_proline l_serine l_threonine l_tryptophan l_tyrosine l_valine"""
family("free_amino", "Additive", "dry", FREE_AMINO,
       "amino free_amino soluble",
       nh_block=NH_FREE_AMINO, b=0.0, s=0.8, d=1.0, o=0.0005, a=0.45, l=0.7, h=None, den=0.65, bf=-0.05,
       wa=0.05, oa=0.05, rr=0.5, pq=0.3, am=0.3, tb=1.0, ts=1.0)
family("betaine", "Additive", "dry", "betaine betaine_hcl beta_stim",
       "betaine attractor soluble amino winter",
       nh_block=NH_NPN, b=0.0, s=0.98, d=1.0, o=0.0005, a=0.9, l=0.9, h=None, den=0.7, bf=-0.06,
       wa=0.1, oa=0.05, rr=0.5, pq=0.1, am=0.1, tb=1.0, ts=1.0)
family("betaine_liquid", "Additive", "liquid", "liquid_betaine",
       "betaine attractor soluble amino winter",
       lc_block=lc(55, ash=1, salt=0.2, ph=6.0, kcal=100, ref=REF_LIQ), nh_block=NH_NPN,
       b=0.0, s=0.99, d=1.0, o=0.0005, a=0.9, l=0.95, den=1.12, bf=-0.04, wa=0.02, oa=0.02,
       rr=0.5, pq=0.1, am=0.1, tb=1.0, ts=1.0)
family("npn_attractor", "Additive", "dry", "taurine dmpt",
       "attractor soluble amino",
       nh_block=NH_NPN, b=0.0, s=0.7, d=1.0, o=0.0005, a=0.8, l=0.7, h=None, den=0.7, bf=-0.06,
       wa=0.05, oa=0.05, rr=0.5, pq=0.1, am=0.1, tb=1.0, ts=1.0)
family("msg", "Additive", "dry", "msg",
       "savoury umami soluble attractor amino",
       nh_block=NH_NPN, b=0.0, s=0.98, d=1.0, o=0.0005, a=0.65, l=0.9, h=None, den=0.8, bf=-0.04,
       wa=0.05, oa=0.05, rr=0.5, pq=0.1, am=0.1, tb=1.0, ts=1.0)
family("amino_powder", "Additive", "dry", "aminol_powder",
       "amino free_amino soluble attractor winter",
       nh_block=NH_AMINO_BLEND, b=0.03, s=0.95, d=0.95, o=0.005, a=0.88, l=0.85, h=None, den=0.62,
       bf=-0.05, wa=0.1, oa=0.05, rr=0.5, pq=0.6, am=0.62, tb=1.0, ts=1.0)

# -------------------------------------------------------------- sweeteners
family("sweetener", "Additive", "dry",
       """acesulfame_k saccharin_sodium saccharin_blend sucralose_feed_grade nhdc_sweetener stevia_powder
          talin thaumatin""",
       "sweetener sweet",
       sec="SWEETENER", nh_block=NH_TRACE, b=0.0, s=0.95, d=0.5, o=0.0005, a=0.55, l=0.8, h=None, den=0.62,
       bf=-0.05, wa=0.05, oa=0.05, rr=0.5, pq=0.05, am=0.05, tb=1.0, ts=1.0)
family("sweetener_liquid", "Additive", "liquid", "talin_sweetener thaumatin_liquid stevia_butterscotch_sweetener",
       "sweetener sweet", kind="flavour",
       sec="SWEETENER", nh_block=NH_TRACE, lc_block=lc(75, ash=0.5, ph=5.5, kcal=20, ref=REF_LIQ),
       b=0.0, s=0.98, d=0.5, o=0.0005, a=0.55, l=0.85, den=1.05, bf=-0.03, wa=0.02, oa=0.02,
       rr=0.5, pq=0.05, am=0.05, tb=1.0, ts=1.0)
family("flavour_enhancer", "Additive", "dry", "ethyl_maltol",
       "sweet flavour enhancer",
       nh_block=NH_TRACE, b=0.0, s=0.55, d=0.5, o=0.0005, a=0.55, l=0.7, h=None, den=0.65, bf=-0.05,
       wa=0.05, oa=0.1, rr=0.5, pq=0.05, am=0.05, tb=1.0, ts=0.9)

# ------------------------------------------------------------------ flavours
family("flavour_liquid", "Flavour", "liquid",
       """almond_flavour aniseed_flavour apple_flavour banana_flavour black_pepper_flavour blackcurrant_flavour
          blueberry_flavour caramel_flavour cherry_flavour chilli_flavour chocolate_flavour coconut_flavour
          condensed_milk_flavour crab_flavour cream_flavour custard_flavour garlic_flavour
          grape_flavour hazelnut_flavour hemp_flavour krill_flavour lemon_flavour lime_flavour liver_flavour
          mango_flavour meat_flavour melon_flavour milk_flavour orange_flavour peach_flavour peanut_flavour
          pear_flavour pineapple_flavour plum_flavour raspberry_flavour salmon_flavour shrimp_flavour
          squid_flavour strawberry_flavour sweet_cream_flavour tiger_nut_flavour toffee_flavour tuna_flavour
          tutti_frutti_flavour vanilla_flavour watermelon_flavour yeast_extract_flavour scopex_flavour
          scopex_squid_flavour spice_flavour""",
       "flavour", kind="flavour", sec="LIQUID_FLAVOUR", nh_block=NH_TRACE,
       b=0.0, s=0.8, d=0.5, o=0.01, a=0.7, l=0.9, den=1.03, bf=-0.02, wa=0.02, oa=0.3,
       rr=0.5, pq=0.05, am=0.05, tb=1.0, ts=0.9)
family("flavour_powder", "Flavour", "dry", "scopex_powder vanilla_powder cream_flavours",
       "flavour sweet", kind="flavour", sec="POWDER_FLAVOUR", nh_block=NH_TRACE,
       b=0.0, s=0.85, d=0.6, o=0.01, a=0.7, l=0.75, h=None, den=0.55, bf=-0.03, wa=0.05, oa=0.2,
       rr=0.5, pq=0.05, am=0.05, tb=1.0, ts=0.9)
family("garlic_concentrate", "Additive", "liquid", "super_garlic_concentrate",
       "flavour savoury spicy", kind="flavour", nh_block=NH_TRACE,
       lc_block=lc(20, ash=1, ph=5.5, kcal=300, ref="garlic flavour concentrates in glycol or oil carriers"),
       b=0.0, s=0.8, d=0.5, o=0.02, a=0.75, l=0.9, den=1.02, bf=-0.02, wa=0.02, oa=0.35,
       rr=0.5, pq=0.05, am=0.05, tb=1.0, ts=0.9)

# ------------------------------------------------------------------ spices
family("spice", "Additive", "dry",
       """cardamom_powder chili_powder cinnamon_powder clove_powder nutmeg_powder star_anise_powder
          pure_piperine spanish_pepper_rrr haiths_gtp_spice paprika paprika_powder""",
       "spice spicy",
       b=0.1, s=0.15, d=0.4, o=0.08, a=0.6, l=0.35, h=None, den=0.5, bf=-0.03,
       wa=0.45, oa=0.45, rr=0.5, pq=0.2, am=0.2, tb=1.0, ts=0.9)
family("garlic_powder", "Additive", "dry", "garlic_powder",
       "spice savoury",
       # about two thirds of garlic solids are fructans, which carp do not digest
       b=0.12, s=0.55, d=0.5, o=0.01, a=0.7, l=0.5, h=None, den=0.55, bf=-0.04,
       wa=0.35, oa=0.3, rr=0.5, pq=0.3, am=0.3, tb=1.0, ts=0.9)
family("colour_spice", "Additive", "dry", "turmeric turmeric_powder",
       "spice spicy color colour",
       sec="COLOUR_ADDITIVE", b=0.1, s=0.15, d=0.5, o=0.1, a=0.55, l=0.35, h=None, den=0.5, bf=-0.03,
       wa=0.45, oa=0.5, rr=0.5, pq=0.25, am=0.2, tb=1.0, ts=0.9)
family("oleoresin", "Additive", "liquid", "black_pepper_oleoresin capsicum_oleoresin",
       "spice spicy extract",
       lc_block=lc(1, ash=1, ph=5.0, kcal=800, ref="solvent-extracted oleoresins contain almost no water"),
       nh_block=NH_TRACE, b=0.0, s=0.05, d=0.4, o=0.5, a=0.6, l=0.4, den=0.98, bf=-0.01, wa=0.02, oa=0.9,
       rr=0.5, pq=0.05, am=0.05, tb=1.0, ts=1.0)
family("colour_oleoresin", "Additive", "liquid", "paprika_oleoresin",
       "spice spicy color colour extract",
       sec="COLOUR_ADDITIVE",
       lc_block=lc(1, ash=1, ph=5.0, kcal=800, ref="solvent-extracted oleoresins contain almost no water"),
       nh_block=NH_VISUAL, b=0.0, s=0.05, d=0.4, o=0.5, a=0.5, l=0.4, den=0.97, bf=-0.01, wa=0.02, oa=0.9,
       rr=0.5, pq=0.05, am=0.05, tb=1.0, ts=1.0)

# --------------------------------------------------------- seaweeds and algae
family("seaweed", "Additive", "dry", "kelp_meal kelp_powder kelp_seaweed_meal seaweed_meal kelp_granules",
       "seaweed mineral",
       b=0.3, s=0.3, d=0.45, o=0.02, a=0.5, l=0.35, h=0.3, den=0.62, bf=-0.06,
       wa=0.7, oa=0.2, rr=0.5, pq=0.2, am=0.2, tb=0.9, ts=0.9)
family("phytoplankton", "Marine Protein", "dry", "phytoplankton_powder",
       "marine algae protein",
       b=0.25, s=0.35, d=0.75, o=0.08, a=0.65, l=0.35, h=None, den=0.5, bf=-0.03,
       wa=0.45, oa=0.4, rr=0.5, pq=0.7, am=0.7, tb=1.0, ts=0.9)

# ------------------------------------------------------ colours and visuals
family("dye", "Additive", "dry",
       "natural_dyes natural_dye_blend fluoro_dye_blend astaxanthin canthaxanthin beta_carotene_colour",
       "color colour dye",
       sec="COLOUR_ADDITIVE", nh_block=NH_VISUAL, b=0.0, s=0.4, d=0.5, o=0.01, a=0.2, l=0.4, h=None,
       den=0.55, bf=-0.03, wa=0.1, oa=0.3, rr=0.5, pq=0.05, am=0.05, tb=1.0, ts=1.0)
family("white_pigment", "Additive", "dry", "titanium_dioxide",
       "color colour pigment",
       sec="COLOUR_ADDITIVE", nh_block=NH_VISUAL, b=0.0, s=0.0, d=0.0, o=0.0005, a=0.0, l=0.0, h=None,
       den=0.9, bf=-0.3, wa=0.1, oa=0.2, rr=0.5, pq=0.0, am=0.0, tb=1.0, ts=1.0)

# ------------------------------------------------- minerals and supplements
family("mineral", "Additive", "dry", "calcium_carbonate dicalcium_phosphate phosphorus_calcium_blend",
       "mineral ballast",
       nh_block=NH_TRACE, b=0.02, s=0.02, d=0.3, o=0.0005, a=0.0, l=0.05, h=0.3, den=1.0, bf=-0.3,
       wa=0.1, oa=0.1, rr=0.55, pq=0.0, am=0.0, tb=1.0, ts=1.0)
family("premix", "Additive", "dry",
       """mineral_premix_aquaculture vitamin_premix_aquaculture vitamin_mineral_premix trace_mineral_blends
          trace_mineral_premix electrolyte_mineral_blend vitamin_c_phosphate_35""",
       "vitamin mineral",
       nh_block=NH_TRACE, b=0.02, s=0.5, d=0.5, o=0.01, a=0.05, l=0.3, h=None, den=0.8, bf=-0.04,
       wa=0.1, oa=0.1, rr=0.5, pq=0.05, am=0.05, tb=1.0, ts=1.0)
family("premix_liquid", "Additive", "liquid", "multi_vitamin_compound",
       "vitamin mineral",
       nh_block=NH_TRACE, lc_block=lc(60, ash=5, ph=5.0, kcal=40, ref=REF_LIQ),
       b=0.0, s=0.95, d=0.5, o=0.01, a=0.1, l=0.8, den=1.1, bf=-0.04, wa=0.02, oa=0.05,
       rr=0.5, pq=0.05, am=0.05, tb=1.0, ts=1.0)

# --------------------------------------------------------------- emulsifiers
family("lecithin_powder", "Additive", "dry", "lecithin_powder soy_lecithin_powder",
       "emulsifier lecithin",
       b=0.1, s=0.2, d=0.85, o=0.9, a=0.2, l=0.3, h=None, den=0.5, bf=0.05,
       wa=0.2, oa=0.9, rr=0.4, pq=0.1, am=0.1, tb=1.0, ts=1.0)
family("lecithin_liquid", "Additive", "liquid", "liquid_lecithin",
       "emulsifier lecithin",
       lc_block=lc(1, ash=0.5, kcal=760, ref="fluid soy lecithin, typical data sheet (below 1 % moisture)"),
       b=0.05, s=0.1, d=0.85, o=0.95, a=0.2, l=0.35, den=1.03, bf=-0.01, wa=0.05, oa=0.95,
       rr=0.4, pq=0.1, am=0.1, tb=1.0, ts=1.0)
family("emulsifier_dry", "Additive", "dry", "glycerol_monostearate_gms mono_diglycerides_emulsifier",
       "emulsifier",
       b=0.1, s=0.05, d=0.8, o=0.9, a=0.05, l=0.2, h=None, den=0.55, bf=0.04,
       wa=0.1, oa=0.9, rr=0.4, pq=0.05, am=0.05, tb=1.0, ts=1.0)
family("emulsifier_liquid", "Additive", "liquid", "polysorbate_20_emulsifier polysorbate_80_emulsifier",
       "emulsifier",
       lc_block=lc(3, ash=0.2, kcal=500, ref="polysorbate, typical data sheet (up to 3 % water)"),
       nh_block=NH_TRACE, b=0.0, s=0.9, d=0.5, o=0.3, a=0.05, l=0.5, den=1.07, bf=-0.03, wa=0.05, oa=0.8,
       rr=0.45, pq=0.05, am=0.05, tb=1.0, ts=1.0)

# ------------------------------------------------------- acids and solvents
family("acid_flavour", "Additive", "liquid", "butyric_acid",
       "acid attractor",
       lc_block=lc(1, ph=2.0, kcal=600, ref="neat butyric acid, reagent data sheet"),
       nh_block=NH_TRACE, b=0.0, s=0.95, d=0.9, o=0.01, a=0.6, l=0.9, den=0.96, bf=-0.01, wa=0.02, oa=0.3,
       rr=0.5, pq=0.0, am=0.0, tb=1.0, ts=1.0)
family("solvent", "Additive", "liquid", "ethanol_feed_grade",
       "solvent",
       # Ethanol leaves the bait in boiling and drying like water does, so it is booked as moisture.
       lc_block=lc(96, ph=7.0, kcal=0, ref="feed-grade ethanol (about 96 %), evaporates like water"),
       nh_block=NH_EXCLUDE, b=0.0, s=1.0, d=0.5, o=0.0005, a=0.1, l=0.9, den=0.79, bf=0.05, wa=0.0, oa=0.3,
       rr=0.5, pq=0.0, am=0.0, tb=1.0, ts=1.0)

# ----------------------------------------------------------- preservation
family("humectant", "Additive", "liquid", "propylene_glycol glycerin",
       "humectant shelf_support", kind="humectant", sec="PRESERVATIVE_ADDITIVE", nh_block=NH_EXCLUDE,
       b=0.05, s=1.0, d=0.5, o=0.0005, a=0.1, l=0.7, den=1.04, bf=-0.03, wa=0.0, oa=0.2,
       rr=0.6, pq=0.0, am=0.0, tb=1.0, ts=1.0)
family("sorbitol", "Additive", "liquid", "sorbitol",
       "humectant sweet shelf_support", kind="humectant", sec="SWEETENER_ADDITIVE",
       lc_block=lc(30, ash=0.1, ph=6.0, kcal=182, ref="sorbitol solution 70 %, food-additive data sheet"),
       b=0.15, s=1.0, d=0.7, o=0.0005, a=0.3, l=0.75, den=1.29, bf=-0.04, wa=0.0, oa=0.1,
       rr=0.55, pq=0.0, am=0.0, tb=1.0, ts=1.0)
family("preservative", "Additive", "dry", "potassium_sorbate sodium_benzoate",
       "preservative mould_inhibitor shelf_support",
       sec="PRESERVATIVE_ADDITIVE", nh_block=NH_EXCLUDE, b=0.0, s=0.9, d=0.5, o=0.0005, a=0.0, l=0.7,
       h=None, den=0.75, bf=-0.08, wa=0.05, oa=0.05, rr=0.5, pq=0.0, am=0.0, tb=1.0, ts=1.0)
family("propionate", "Additive", "dry", "calcium_propionate",
       "preservative mould_inhibitor shelf_support",
       sec="PRESERVATIVE_ADDITIVE", nh_block=NH_EXCLUDE, b=0.0, s=0.5, d=0.5, o=0.0005, a=0.0, l=0.5,
       h=None, den=0.65, bf=-0.06, wa=0.05, oa=0.05, rr=0.5, pq=0.0, am=0.0, tb=1.0, ts=1.0)
family("acidifier", "Additive", "dry", "citric_acid",
       "acid preservative shelf_support",
       sec="ACIDIFIER_ADDITIVE", nh_block=NH_EXCLUDE, b=0.0, s=0.98, d=0.9, o=0.0005, a=0.2, l=0.85, h=None,
       den=0.85, bf=-0.04, wa=0.05, oa=0.05, rr=0.5, pq=0.0, am=0.0, tb=1.0, ts=1.0)
family("antioxidant_dry", "Additive", "dry", "ascorbic_acid",
       "antioxidant shelf_support",
       sec="PRESERVATIVE_ANTIOXIDANT", nh_block=NH_EXCLUDE, b=0.0, s=0.95, d=0.9, o=0.0005, a=0.05, l=0.8,
       h=None, den=0.8, bf=-0.04, wa=0.05, oa=0.05, rr=0.5, pq=0.0, am=0.0, tb=1.0, ts=0.7)
family("antioxidant_liquid", "Additive", "liquid", "mixed_tocopherols rosemary_extract",
       "antioxidant shelf_support",
       sec="PRESERVATIVE_ANTIOXIDANT", nh_block=NH_EXCLUDE,
       lc_block=lc(1, ash=0.1, kcal=850, ref="oil-based antioxidant concentrates contain almost no water"),
       b=0.0, s=0.05, d=0.6, o=0.6, a=0.05, l=0.3, den=0.95, bf=-0.01, wa=0.02, oa=0.9,
       rr=0.5, pq=0.0, am=0.0, tb=1.0, ts=1.0)
family("preservative_blend", "Additive", "liquid", "liquid_bait_preservative hookbait_preservative_liquids",
       "preservative mould_inhibitor shelf_support humectant", kind="humectant",
       sec="PRESERVATIVE_ADDITIVE", nh_block=NH_EXCLUDE,
       lc_block=lc(20, ash=1, ph=4.5, kcal=250,
                   ref="glycol-based bait preservatives with sorbate, typical label composition"),
       b=0.02, s=1.0, d=0.5, o=0.0005, a=0.05, l=0.7, den=1.06, bf=-0.03, wa=0.0, oa=0.2,
       rr=0.55, pq=0.0, am=0.0, tb=1.0, ts=1.0)
family("salt", "Additive", "dry", "sea_salt rock_salt rock_salt_powder",
       "salt mineral",
       sec="SALT", nh_block=NH_EXCLUDE, b=0.02, s=0.98, d=0.5, o=0.0005, a=0.35, l=0.9, h=None,
       den=1.2, bf=-0.25, wa=0.05, oa=0.05, rr=0.5, pq=0.0, am=0.0, tb=1.0, ts=1.0)

# ---------------------------------------------------------- hook-bait tech
family("cork", "Hookbait Tech", "dry", "cork_dust cork_granules cork_microgranules cork_balls_paste_wrap",
       "cork buoyant buoyancy float",
       sec="CORK", nh_block=NH_STRUCTURE, b=0.02, s=0.0, d=0.0, o=0.01, a=0.0, l=0.05, h=0.15,
       den=0.3, bf=0.85, wa=0.3, oa=0.3, rr=0.6, pq=0.0, am=0.0, tb=1.0, ts=1.0)
family("airball", "Hookbait Tech", "dry", "airball_powder",
       "airball airball_powder air buoyant buoyancy high_buoyancy",
       sec="AIRBALL", nh_block=NH_STRUCTURE, b=0.05, s=0.0, d=0.0, o=0.01, a=0.0, l=0.05, h=0.2,
       den=0.3, bf=0.9, wa=0.4, oa=0.3, rr=0.55, pq=0.0, am=0.0, tb=1.0, ts=1.0)
family("microballoon", "Hookbait Tech", "dry", "phenolic_microballoons food_grade_microballoons",
       "microballoons microballoon high_buoyancy buoyant buoyancy",
       sec="MICROBALLOON", nh_block=NH_STRUCTURE, b=0.0, s=0.0, d=0.0, o=0.0005, a=0.0, l=0.0, h=0.2,
       den=0.3, bf=0.95, wa=0.05, oa=0.2, rr=0.55, pq=0.0, am=0.0, tb=1.0, ts=1.0)
family("microsphere", "Hookbait Tech", "dry", "glass_bubbles_microspheres hollow_plastic_microspheres",
       "microsphere glass_bubbles hollow_spheres high_buoyancy buoyant buoyancy",
       sec="MICROBALLOON", nh_block=NH_STRUCTURE, b=0.0, s=0.0, d=0.0, o=0.0005, a=0.0, l=0.0, h=0.2,
       den=0.3, bf=0.92, wa=0.05, oa=0.2, rr=0.55, pq=0.0, am=0.0, tb=1.0, ts=1.0)
family("foam", "Hookbait Tech", "dry", "eva_foam_dust",
       "eva_foam foam buoyant buoyancy high_buoyancy",
       sec="FLOATATION_MATERIAL", nh_block=NH_STRUCTURE, b=0.0, s=0.0, d=0.0, o=0.0005, a=0.0, l=0.0, h=0.1,
       den=0.3, bf=0.95, wa=0.05, oa=0.3, rr=0.65, pq=0.0, am=0.0, tb=1.0, ts=1.0)
family("balsa", "Hookbait Tech", "dry", "balsa_wood_powder",
       "balsa buoyant buoyancy float",
       sec="FLOATATION_MATERIAL", nh_block=NH_STRUCTURE, b=0.02, s=0.0, d=0.0, o=0.005, a=0.0, l=0.05, h=0.15,
       den=0.3, bf=0.7, wa=0.5, oa=0.35, rr=0.6, pq=0.0, am=0.0, tb=1.0, ts=1.0)
family("high_buoyancy_base", "Hookbait Tech", "dry", "high_buoyancy_pop_up_base",
       "high_buoyancy_base high_buoyancy popup pop_up pop_up_base popup_base base buoyant buoyancy binder",
       sec="POPUP_BASE", b=0.55, s=0.15, d=0.7, o=0.02, a=0.2, l=0.15, h=0.55, den=0.3, bf=0.8,
       wa=0.45, oa=0.3, rr=0.45, pq=0.6, am=0.6, tb=1.0, ts=0.8)
family("neutral_base", "Hookbait Tech", "dry", "neutral_buoyancy_base",
       "neutral_buoyancy_base wafter_base hookbait_base base binder",
       sec="POPUP_BASE", b=0.6, s=0.15, d=0.75, o=0.03, a=0.2, l=0.15, h=0.55, den=0.55, bf=0.08,
       wa=0.45, oa=0.3, rr=0.45, pq=0.65, am=0.65, tb=1.0, ts=0.8)
family("popup_mix", "Hookbait Tech", "dry", "popup_plain_base_mix",
       "popup popup_base pop_up_base base buoyant binder",
       sec="POPUP_BASE", b=0.62, s=0.15, d=0.78, o=0.02, a=0.2, l=0.15, h=0.6, den=0.35, bf=0.45,
       wa=0.5, oa=0.3, rr=0.45, pq=0.75, am=0.75, tb=1.0, ts=0.8)
family("popup_mix_egg", "Hookbait Tech", "dry", "popup_plain_base_mix_whole_egg_powder",
       "popup popup_base pop_up_base base buoyant binder egg",
       sec="POPUP_BASE", b=0.68, s=0.18, d=0.82, o=0.08, a=0.25, l=0.15, h=0.62, den=0.38, bf=0.35,
       wa=0.5, oa=0.35, rr=0.45, pq=0.82, am=0.82, tb=1.0, ts=0.6)
family("weighting", "Hookbait Tech", "dry", "dense_hookbait_weighting_agent",
       "ballast weighting",
       sec="HOOKBAIT_HARDENER", nh_block=NH_STRUCTURE, b=0.02, s=0.0, d=0.0, o=0.0005, a=0.0, l=0.0, h=0.5,
       den=1.4, bf=-0.8, wa=0.05, oa=0.05, rr=0.6, pq=0.0, am=0.0, tb=1.0, ts=1.0)
family("shell_mineral", "Hookbait Tech", "dry", "shell_powder fine_calcium_carbonate",
       "ballast mineral",
       sec="HOOKBAIT_HARDENER", nh_block=NH_STRUCTURE, b=0.02, s=0.01, d=0.0, o=0.0005, a=0.05, l=0.05, h=0.5,
       den=1.05, bf=-0.35, wa=0.1, oa=0.1, rr=0.55, pq=0.0, am=0.0, tb=1.0, ts=1.0)
family("resin", "Hookbait Tech", "dry", "hookbait_resin_system",
       "resin reinforcement hardener",
       sec="HOOKBAIT_HARDENER", nh_block=NH_STRUCTURE, b=0.7, s=0.0, d=0.0, o=0.0005, a=0.0, l=0.05, h=0.9,
       den=1.1, bf=-0.03, wa=0.05, oa=0.2, rr=0.45, pq=0.0, am=0.0, tb=1.0, ts=1.0)
family("fibres", "Hookbait Tech", "dry", "pva_fibers",
       "fiber reinforcement",
       sec="HOOKBAIT_HARDENER", nh_block=NH_STRUCTURE, b=0.15, s=0.1, d=0.0, o=0.0005, a=0.0, l=0.05, h=0.4,
       den=0.3, bf=-0.05, wa=0.3, oa=0.1, rr=0.55, pq=0.0, am=0.0, tb=1.0, ts=0.5)
family("visual_tech", "Hookbait Tech", "dry",
       "glow_pigment micro_glitter pearl_mica_powder uv_reflective_powders fluoro_dyes",
       "color colour visual",
       nh_block=NH_VISUAL, b=0.0, s=0.0, d=0.0, o=0.0005, a=0.1, l=0.0, h=None, den=0.9, bf=-0.15,
       wa=0.05, oa=0.1, rr=0.5, pq=0.0, am=0.0, tb=1.0, ts=1.0)


# Per-id corrections on top of the family defaults. "tags_add"/"tags_del" change tags;
# any value key replaces the family value; "pres" gives the preservation block.
# Catalog category of ids whose family usually sits elsewhere (used only while the
# classified catalog is not in the tree; the catalog itself decides otherwise).
CATEGORY_GUESS = {
    "fermented_fish_extract": "Liquid Food",
    "liquid_oyster_extract": "Liquid Food",
    "liquid_predigested_fish": "Liquid Food",
    "liquid_crustacean_extract": "Liquid Food",
    "liquid_mussel_extract": "Liquid Food",
    "liquid_squid_extract": "Liquid Food",
    "squid_stim_extract": "Liquid Food",
    "marine_phytoplankton_extract": "Liquid Food",
}

OVERRIDES = {
    # --- marine
    "white_fishmeal": dict(o=0.06, a=0.65, d=0.88),
    "salmon_meal": dict(o=0.12, a=0.8),
    "herring_meal": dict(o=0.1, a=0.8),
    "mackerel_meal": dict(o=0.12, a=0.78),
    "tuna_meal": dict(o=0.1, d=0.8, a=0.72),
    "menhaden_meal": dict(o=0.1, d=0.82),
    "enzyme_treated_fishmeal": dict(s=0.38, tags_add="enzyme"),
    "enzyme_protein_ppd": dict(tags_add="enzyme"),
    "soluble_fishmeal": dict(s=0.6),
    "fermented_fishmeal": dict(s=0.42, tags_add="fermented"),
    "hydrolysed_fishmeal": dict(s=0.55, b=0.22, tags_add="hydrolysate"),
    "fermented_fish_powder": dict(s=0.55, tags_add="fermented"),
    "fish_sauce_powder": dict(s=0.95, b=0.05, a=0.75, tags_add="savoury umami fermented"),
    "antarctic_krill_meal": dict(o=0.17, tags_add="premium"),
    "glm_powder": dict(tags_add="glm premium"),
    "green_lipped_mussel_meal": dict(tags_add="glm premium"),
    "shrimp_meal": dict(tags_add="shrimp crustacean"),
    "shrimp_powder": dict(tags_add="shrimp crustacean"),
    "prawn_meal": dict(tags_add="shrimp crustacean"),
    "crayfish_meal": dict(tags_add="crustacean", d=0.72, h=0.45, den=0.65),
    "crab_meal": dict(tags_add="crustacean", d=0.7, h=0.45, den=0.68),
    "river_crab_meal": dict(tags_add="crustacean", d=0.7, h=0.45, den=0.68),
    # dried oyster meat without shell: handled like the mussel meals, not the shell-rich crustacean meals
    "oyster_meal": dict(d=0.82, h=0.38, den=0.55),
    "gammarus_powder": dict(tags_add="gammarus crustacean", d=0.72),
    "fish_hydrolysate_powder": dict(tags_add="fish"),
    "hydrolyzed_fish_protein": dict(tags_add="fish high_protein"),
    "krill_hydrolysate_powder": dict(tags_add="krill premium", o=0.06),
    "squid_hydrolysate_powder": dict(tags_add="squid"),
    "shrimp_hydrolysate_powder": dict(tags_add="shrimp shellfish"),
    "mussel_hydrolysate_powder": dict(tags_add="mussel shellfish"),
    "oyster_hydrolysate_powder": dict(tags_add="shellfish"),
    "marine_peptide_powder": dict(tags_add="fish premium"),
    "soluble_marine_protein": dict(tags_add="fish"),
    "mussel_extract_sd": dict(tags_add="mussel protein"),
    "shellfish_extract_powder": dict(tags_add="protein"),
    "crab_egg_extract": dict(tags_add="crustacean"),
    "fish_protein_hydrolysate": dict(tags_add="fish"),
    "fish_hydrolysate": dict(tags_add="fish"),
    "krill_hydrolysate": dict(tags_add="krill premium"),
    "squid_hydrolysate": dict(tags_add="squid"),
    "shrimp_hydrolysate": dict(tags_add="shrimp shellfish"),
    "mussel_hydrolysate": dict(tags_add="mussel shellfish"),
    "oyster_hydrolysate": dict(tags_add="shellfish"),
    "liquid_fish_protein_concentrate": dict(tags_add="fish", tags_del="hydrolysate"),
    "predigested_fish_liquid": dict(tags_add="fish predigested"),
    "liquid_predigested_fish": dict(tags_add="fish predigested"),
    "crayfish_hydrolysate_liquid": dict(tags_add="crustacean shellfish"),
    "salmon_hydro_extract": dict(tags_add="fish extract"),
    "green_lipped_mussel_extract_liquid": dict(tags_add="mussel glm premium"),
    "liquid_mussel_extract": dict(tags_add="mussel"),
    "liquid_squid_extract": dict(tags_add="squid", tags_del="shellfish"),
    "squid_stim_extract": dict(tags_add="squid", tags_del="shellfish"),
    "liquid_crustacean_extract": dict(tags_add="crustacean"),
    "crustacean_extract_concentrate": dict(tags_add="crustacean"),
    "shore_crab_extract_7419": dict(tags_add="crustacean"),
    "fermented_shrimp_paste": dict(tags_add="shrimp", b=0.15, s=0.65),
    "belachan_shrimp_paste": dict(tags_add="shrimp"),
    "fish_solubles_liquid": dict(tags_del="fermented savoury"),
    "marine_phytoplankton_extract": dict(tags_add="algae extract", tags_del="hydrolysate", a=0.75),
    "plankton_hydro_calanus_liquid": dict(tags_add="premium"),
    # --- oils
    "cod_liver_oil": dict(a=0.6),
    "salmon_oil": dict(a=0.6),
    "scottish_salmon_oil": dict(a=0.62, tags_add="premium"),
    "krill_oil": dict(tags_add="krill premium"),
    "refined_krill_oil": dict(tags_add="krill"),
    "squid_oil": dict(tags_add="squid", tags_del="shellfish"),
    "hemp_oil": dict(tags_add="seed", a=0.45),
    "sunflower_oil": dict(tags_add="seed"),
    "olive_oil": dict(a=0.2),
    # --- milk
    "rennet_casein": dict(b=0.62, h=0.85),
    "acid_casein": dict(b=0.55, h=0.78),
    "micellar_casein": dict(s=0.3, b=0.65, d=0.93),
    "whey_protein_isolate": dict(s=0.9, b=0.5, tags_add="premium"),
    "whey_protein_concentrate": dict(b=0.5, s=0.78, a=0.55),
    "skimmed_milk_powder": dict(o=0.01, b=0.5, s=0.82),
    "goat_milk_powder": dict(o=0.25),
    "milk_protein_isolate": dict(b=0.72, s=0.5),
    "vitamenalo_protein": dict(tags_add="vitamin", b=0.6, s=0.55, a=0.6, o=0.06),
    # 85 % insoluble lactalbumin (0.12) and 15 % caseinate (0.85): about 0.23
    "lactolam_85_15": dict(tags_add="casein", b=0.7, h=0.75, s=0.25),
    "casein_hydrolysate": dict(tags_add="casein"),
    "whey_hydrolysate": dict(tags_add="whey"),
    "lactose": dict(s=0.65, a=0.3, d=0.85, l=0.6),
    # --- binders
    "egg_white_powder": dict(tags_del="egg_albumin"),
    "egg_compound": dict(b=0.7, o=0.3, h=0.55),
    "xanthan_gum": dict(s=0.85),
    "cmc_binder": dict(s=0.85, tags_add="cmc"),
    "sodium_alginate": dict(tags_add="alginate", s=0.75),
    "carrageenan": dict(s=0.5),
    "agar_agar": dict(s=0.25),
    "pectin": dict(b=0.7, s=0.8),
    "tapioca_starch": dict(b=0.6),
    "arrowroot": dict(b=0.55),
    # --- cereals
    # gluten: share of functional wheat gluten (about 10-13 % gluten protein in wheat flours)
    "wheat_flour": dict(g=0.35),
    "wholemeal_flour": dict(b=0.45, d=0.72, g=0.3, tags_add="fibre"),
    "rye_flour": dict(b=0.45, d=0.72, g=0.1),
    "buckwheat_flour": dict(b=0.4, d=0.75),
    "oat_flour": dict(b=0.4, o=0.07, d=0.8),
    "rice_flour": dict(b=0.5, d=0.82),
    "corn_flour": dict(b=0.7, s=0.12, d=0.82, tags_add="starch"),
    "maize_flour": dict(b=0.45, o=0.03),
    "oatmeal": dict(o=0.07, b=0.3, d=0.78),
    "toasted_maize_meal": dict(a=0.3, d=0.8),
    "micronized_maize": dict(b=0.4, s=0.15, d=0.85),
    "maize_grits": dict(b=0.25, h=0.6),
    "cornmeal_coarse": dict(b=0.28),
    "coarse_bread_crumb": dict(b=0.25, g=0.2),
    "biscuit_meal": dict(g=0.2, o=0.12),
    "dried_bread_powder": dict(g=0.25),
    "fine_bread_meal": dict(g=0.25),
    "semolina": dict(g=0.35),
    "pre_cooked_semolina": dict(g=0.25),
    # --- birdfoods
    "haiths_ready_mix": dict(a=0.65),
    "haiths_super_red": dict(a=0.75),
    "birdfood_egg_biscuit": dict(b=0.32),
    # --- nuts and seeds
    "almond_flour": dict(o=0.5),
    "hazelnut_meal": dict(o=0.6, a=0.6),
    "walnut_meal": dict(o=0.62),
    "brazil_nut_meal": dict(o=0.64),
    "grated_dry_coconut_flakes": dict(o=0.62, a=0.45, tags_add="sweet"),
    "linseed_meal": dict(o=0.09, b=0.4, wa=0.7, tags_add="protein"),
    "poppy_seed_meal": dict(o=0.42),
    "sesame_seed_meal": dict(o=0.1, tags_add="protein"),
    "sunflower_kernel_meal": dict(o=0.5),
    "hemp_seed_meal": dict(o=0.1, a=0.65, tags_add="hemp"),
    "hemp_meal_partially_defatted": dict(o=0.12, a=0.62, tags_add="hemp"),
    "sunflower_meal": dict(o=0.02, d=0.65),
    "rapeseed_meal": dict(o=0.03, d=0.65, a=0.4),
    "pumpkin_seed_meal": dict(o=0.1, d=0.8, tags_add="high_protein"),
    "pumpkin_seed_flour": dict(o=0.1, d=0.8, tags_add="high_protein"),
    "tiger_nut_flour": dict(a=0.8),
    "fenugreek": dict(b=0.3),
    # --- plant proteins
    "soya_flour_full_fat": dict(o=0.21),
    "soya_flour": dict(o=0.06, tags_del="high_energy"),
    "extruded_full_fat_soy_meal": dict(o=0.19, d=0.85),
    "toasted_soya_flour": dict(o=0.19, d=0.82),
    "soy_protein_concentrate": dict(s=0.2, d=0.88),
    "pea_protein": dict(b=0.45, s=0.35, d=0.85),
    "lupin_flour": dict(o=0.07),
    "chickpea_flour": dict(tags_del="protein", o=0.06),
    "pea_flour": dict(tags_del="protein", o=0.02),
    "soy_protein_hydrolysate": dict(tags_add="soy", sec="SOY"),
    "peanut_hydrolysate": dict(tags_add="high_protein"),
    "silkworm_pupae_meal": dict(o=0.25, a=0.82),
    "mealworm_meal": dict(o=0.28, a=0.8),
    "black_soldier_fly_meal": dict(o=0.22),
    "insect_protein_concentrate": dict(o=0.1, d=0.85),
    "blood_meal": dict(o=0.01, d=0.7, s=0.08, tags_add="blood high_protein", tags_del="meat"),
    "meat_and_bone_meal": dict(d=0.65, h=0.55, den=0.7),
    "poultry_meal": dict(o=0.12, d=0.75),
    # --- yeasts, liver, liquids
    "brewers_yeast_excell": dict(a=0.72),
    "yeast_culture_brocacel": dict(s=0.45, l=0.35, a=0.75, tags_add="premium"),
    "yeast_extract_brocacel": dict(tags_add="premium"),
    "rna_yeast_extract": dict(tags_add="nucleotide"),
    "yeast_nucleotides": dict(tags_add="yeast", sec="YEAST_ADDITIVE"),
    "yeast_hydrolysate": dict(tags_add="hydrolysate"),
    "liquid_yeast": dict(lc=lc(80, ash=1.5, salt=0.2, ph=5.0, kcal=60,
                                ref="cream yeast, typical data sheet (about 20 % solids)"),
                         tags_del="extract", s=0.6, d=0.85),
    "hydrolysed_liver_liquid": dict(tags_add="hydrolysate"),
    "liquid_liver": dict(lc=lc(68, ash=3.5, salt=1.5, ph=5.0, kcal=100, ref=REF_LIQ), tags_del="extract"),
    "beef_liver_extract": dict(tags_add="meat"),
    "enzyme_treated_liver": dict(s=0.65, d=0.93, tags_add="enzyme"),
    "csl": dict(),
    "fermented_soy_extract": dict(tags_add="soy savoury"),
    "koji_fermented_grain_extract": dict(tags_add="savoury umami",
                                         lc=lc(55, ash=6, salt=8.0, ph=4.8, kcal=120, ref=REF_LIQ)),
    "fermented_grain_liquid": dict(lc=lc(85, ash=1, salt=0.2, ph=4.0, kcal=40, ref=REF_LIQ)),
    "honey": dict(lc=lc(17, ash=0.2, salt=0.01, ph=3.9, kcal=304, ref="honey, food composition tables")),
    "maple_syrup": dict(lc=lc(32, ash=0.6, salt=0.02, ph=6.7, kcal=260, ref="maple syrup, food composition tables")),
    "invert_sugar": dict(lc=lc(28, ash=0.1, salt=0.01, ph=4.5, kcal=290, ref="invert sugar syrup (about 72 Brix)")),
    "barley_malt_syrup": dict(lc=lc(22, ash=1.2, salt=0.05, ph=5.5, kcal=310, ref="malt syrup, food composition tables")),
    "malt_extract": dict(lc=lc(20, ash=1.5, salt=0.05, ph=5.5, kcal=315, ref="liquid malt extract, food composition tables")),
    "glucose_syrup": dict(lc=lc(20, ash=0.3, salt=0.05, ph=5.0, kcal=310, ref="glucose syrup DE 42, typical data sheet")),
    "liquid_superstim": dict(tags_add="savoury"),
    "liquid_sweet_fruit_amino": dict(tags_add="sweet fruity"),
    "summer_amino_compound": dict(tags_del="winter"),
    "minamino_syrup": dict(tags_add="sweet"),
    "seaweed_hydrolysate": dict(tags_add="hydrolysate", tags_del="extract"),
    # --- amino acids: cold-water solubility and carp attraction differ strongly
    "alanine": dict(s=0.95, a=0.8, tags_add="attractor"),
    "glycine": dict(s=0.95, a=0.75, tags_add="attractor sweet"),
    "beta_alanine": dict(s=0.95, a=0.65),
    "l_proline": dict(s=1.0, a=0.7, tags_add="attractor"),
    "l_serine": dict(s=0.9, a=0.65),
    "l_cysteine": dict(s=0.9, a=0.65, tags_add="attractor"),
    "l_cystine": dict(s=0.02, a=0.3),
    "l_tyrosine": dict(s=0.03, a=0.3),
    "l_leucine": dict(s=0.25, a=0.4),
    "l_isoleucine": dict(s=0.35, a=0.4),
    "l_phenylalanine": dict(s=0.3, a=0.45),
    "l_tryptophan": dict(s=0.12, a=0.4),
    "l_methionine": dict(s=0.5, a=0.55),
    "l_valine": dict(s=0.6, a=0.5),
    "l_histidine": dict(s=0.45, a=0.55),
    "l_threonine": dict(s=0.8, a=0.5),
    "l_lysine": dict(s=0.95, a=0.45),
    "l_arginine": dict(s=0.9, a=0.55),
    "l_glutamine": dict(s=0.45, a=0.55),
    "l_asparagine": dict(s=0.3, a=0.45),
    "l_ornithine": dict(s=0.95, a=0.45),
    "aspartic_acid": dict(s=0.08, a=0.4),
    "glutamic_acid": dict(s=0.1, a=0.55, tags_add="savoury"),
    "taurine": dict(s=0.7, a=0.7),
    "dmpt": dict(s=0.95, a=0.9, tags_add="premium"),
    "beta_stim": dict(a=0.88),
    # --- sweeteners and sugars
    "thaumatin": dict(tags_add="protein"),
    "stevia_butterscotch_sweetener": dict(tags_add="flavour"),
    "dextrose": dict(a=0.4),
    "sucrose": dict(a=0.5),
    "fructose": dict(a=0.5),
    "molasses_powder": dict(a=0.55, tags_add="attractor"),
    # --- flavours: direction words used by the character classifier
    "almond_flavour": dict(tags_add="sweet"),
    "aniseed_flavour": dict(tags_add="spicy sweet"),
    "apple_flavour": dict(tags_add="fruity sweet"),
    "banana_flavour": dict(tags_add="fruity sweet"),
    "black_pepper_flavour": dict(tags_add="spicy"),
    "blackcurrant_flavour": dict(tags_add="fruity sweet"),
    "blueberry_flavour": dict(tags_add="fruity sweet"),
    "caramel_flavour": dict(tags_add="sweet"),
    "cherry_flavour": dict(tags_add="fruity sweet"),
    "chilli_flavour": dict(tags_add="spicy"),
    "chocolate_flavour": dict(tags_add="sweet"),
    "coconut_flavour": dict(tags_add="sweet"),
    "condensed_milk_flavour": dict(tags_add="sweet"),
    "crab_flavour": dict(tags_add="savoury"),
    "cream_flavour": dict(tags_add="sweet"),
    "cream_flavours": dict(tags_add="sweet"),
    "custard_flavour": dict(tags_add="sweet"),
    "garlic_flavour": dict(tags_add="savoury"),
    "grape_flavour": dict(tags_add="fruity sweet"),
    "hazelnut_flavour": dict(tags_add="sweet"),
    "hemp_flavour": dict(tags_add="savoury"),
    "krill_flavour": dict(tags_add="savoury"),
    "lemon_flavour": dict(tags_add="fruity"),
    "lime_flavour": dict(tags_add="fruity"),
    "liver_flavour": dict(tags_add="savoury"),
    "mango_flavour": dict(tags_add="fruity sweet"),
    "meat_flavour": dict(tags_add="savoury"),
    "melon_flavour": dict(tags_add="fruity sweet"),
    "milk_flavour": dict(tags_add="sweet"),
    "orange_flavour": dict(tags_add="fruity sweet"),
    "peach_flavour": dict(tags_add="fruity sweet"),
    "peanut_flavour": dict(tags_add="sweet savoury"),
    "pear_flavour": dict(tags_add="fruity sweet"),
    "pineapple_flavour": dict(tags_add="fruity sweet"),
    "plum_flavour": dict(tags_add="fruity sweet"),
    "raspberry_flavour": dict(tags_add="fruity sweet"),
    "salmon_flavour": dict(tags_add="savoury"),
    "shrimp_flavour": dict(tags_add="savoury"),
    "squid_flavour": dict(tags_add="savoury"),
    "strawberry_flavour": dict(tags_add="fruity sweet"),
    "sweet_cream_flavour": dict(tags_add="sweet"),
    "tiger_nut_flavour": dict(tags_add="sweet"),
    "toffee_flavour": dict(tags_add="sweet"),
    "tuna_flavour": dict(tags_add="savoury"),
    "tutti_frutti_flavour": dict(tags_add="fruity sweet"),
    "vanilla_flavour": dict(tags_add="sweet"),
    "watermelon_flavour": dict(tags_add="fruity sweet"),
    "yeast_extract_flavour": dict(tags_add="savoury umami"),
    "scopex_flavour": dict(tags_add="sweet"),
    "scopex_squid_flavour": dict(tags_add="sweet savoury"),
    "spice_flavour": dict(tags_add="spicy"),
    "fish_stim": dict(tags_add="fish savoury"),
    "squid_stim": dict(tags_add="squid savoury"),
    "keramine_hd": dict(tags_add="amino savoury"),
    "smoked_baconstim": dict(tags_add="flavour savoury", a=0.78),
    "swiss_cheesestim": dict(tags_add="flavour savoury milk", a=0.75),
    "lactose_stim": dict(tags_add="sweet milk", a=0.72),
    # --- spices
    "cinnamon_powder": dict(tags_add="sweet"),
    "star_anise_powder": dict(tags_add="sweet"),
    "nutmeg_powder": dict(o=0.3),
    "clove_powder": dict(o=0.12),
    "pure_piperine": dict(nh=NH_TRACE, a=0.7),
    "paprika": dict(o=0.12, s=0.2),
    "paprika_powder": dict(o=0.12, s=0.2),
    # --- visuals
    "astaxanthin": dict(tags_add="carotenoid", a=0.35),
    "canthaxanthin": dict(tags_add="carotenoid"),
    "natural_dyes": dict(s=0.5),
    "natural_dye_blend": dict(s=0.5),
    "beta_carotene_colour": dict(tags_add="carotenoid"),
    "fluoro_dyes": dict(tags_add="dye fluoro", den=0.65, bf=-0.03, s=0.8, l=0.6),
    "fluoro_dye_blend": dict(tags_add="fluoro", s=0.8),
    "glow_pigment": dict(tags_add="glow pigment", den=1.3, bf=-0.25),
    "micro_glitter": dict(tags_add="glitter sparkle", den=0.9, bf=-0.1),
    "pearl_mica_powder": dict(tags_add="mica sparkle", den=0.8, bf=-0.2),
    "uv_reflective_powders": dict(tags_add="uv", den=0.9, bf=-0.15),
    # --- minerals
    "calcium_carbonate": dict(den=1.0, bf=-0.3),
    "glycerin": dict(den=1.26, bf=-0.06),
    "titanium_dioxide": dict(a=0.05),
    "ascorbic_acid": dict(a=0.1),
    "calcium_propionate": dict(s=0.9),
    "sodium_caseinate": dict(s=0.85),
    "caseinate_blend": dict(s=0.7),
    "calcium_caseinate": dict(s=0.55),
    "liver_powder": dict(s=0.4),
    "potato_protein": dict(s=0.25),
    "psyllium_husk_powder": dict(s=0.45),
    "fenugreek_powder": dict(s=0.25),
    "ptx": dict(s=0.35),
    "coconut_flour": dict(d=0.6),
    "robin_red_liquid": dict(d=0.7),
    "whey_protein": dict(a=0.55),
    # high-tenacity reinforcing PVA is the insoluble grade, unlike PVA string and bags
    "pva_fibers": dict(s=0.05),
    "electrolyte_mineral_blend": dict(s=0.9, a=0.2),
    "trace_mineral_blends": dict(s=0.4),
    "trace_mineral_premix": dict(s=0.4),
    "mineral_premix_aquaculture": dict(s=0.4),
    "vitamin_c_phosphate_35": dict(tags_del="mineral"),

    "vitamin_premix_aquaculture": dict(tags_del="mineral"),
    # --- hook-bait tech
    # Lift materials carry the density of their particles, air cells included (the envelope
    # density), not a loose powder's: the paste fills the gaps between the particles, so what
    # lifts a bait is the air inside them. A lighter material must read lighter, and the
    # buoyancy factor ranks them the same way. The source of each figure is beside it and in
    # the row's note (catalog_notes.LIFT_DENSITY_SOURCES).
    "cork_dust": dict(tags_add="cork_dust", bf=0.86, den=0.18),
    "cork_granules": dict(tags_add="cork_granules", bf=0.87, den=0.16),
    "cork_microgranules": dict(tags_add="cork_microgranules", bf=0.87, den=0.16),
    "cork_balls_paste_wrap": dict(bf=0.8, den=0.25),
    "balsa_wood_powder": dict(den=0.15),
    "airball_powder": dict(den=0.05),  # milled expanded polymer beads
    "eva_foam_dust": dict(den=0.08),  # ground closed-cell EVA foam
    "hollow_plastic_microspheres": dict(bf=0.96, den=0.05),  # expanded thermoplastic, 0.03-0.08
    "glass_bubbles_microspheres": dict(bf=0.92, den=0.15),
    "phenolic_microballoons": dict(bf=0.88, den=0.22),
    "food_grade_microballoons": dict(bf=0.94, den=0.14),
}

# Preservation knowledge (roles, active share, dose in percent of the dry mix, strengths).
PRESERVATION = {
    "propylene_glycol": dict(role="humectant", active_pct=99.5, target_use_pct_min=5, target_use_pct_max=10,
                             aw_reduction_strength=0.7, mold_inhibition_strength=0.35,
                             yeast_inhibition_strength=0.3, bacteria_inhibition_strength=0.35,
                             ph_effect="neutral", requires_low_ph=False),
    "glycerin": dict(role="humectant", active_pct=99.5, target_use_pct_min=5, target_use_pct_max=10,
                     aw_reduction_strength=0.75, mold_inhibition_strength=0.25,
                     yeast_inhibition_strength=0.2, bacteria_inhibition_strength=0.25,
                     ph_effect="neutral", requires_low_ph=False),
    "sorbitol": dict(role="humectant", active_pct=70, target_use_pct_min=3, target_use_pct_max=8,
                     aw_reduction_strength=0.55, mold_inhibition_strength=0.1,
                     yeast_inhibition_strength=0.05, bacteria_inhibition_strength=0.1,
                     ph_effect="neutral", requires_low_ph=False),
    "potassium_sorbate": dict(role="preservative", active_pct=99, target_use_pct_min=0.1, target_use_pct_max=0.3,
                              aw_reduction_strength=0.0, mold_inhibition_strength=0.85,
                              yeast_inhibition_strength=0.8, bacteria_inhibition_strength=0.35,
                              ph_effect="slightly_raises", effective_ph_max=6.5, requires_low_ph=True),
    "sodium_benzoate": dict(role="preservative", active_pct=99, target_use_pct_min=0.1, target_use_pct_max=0.2,
                            aw_reduction_strength=0.0, mold_inhibition_strength=0.5,
                            yeast_inhibition_strength=0.7, bacteria_inhibition_strength=0.55,
                            ph_effect="slightly_raises", effective_ph_max=4.5, requires_low_ph=True),
    "calcium_propionate": dict(role="preservative", active_pct=98, target_use_pct_min=0.2, target_use_pct_max=0.5,
                               aw_reduction_strength=0.0, mold_inhibition_strength=0.8,
                               yeast_inhibition_strength=0.2, bacteria_inhibition_strength=0.3,
                               ph_effect="slightly_raises", effective_ph_max=5.5, requires_low_ph=True),
    "sea_salt": dict(role="salt", active_pct=97, target_use_pct_min=0.5, target_use_pct_max=2,
                     aw_reduction_strength=0.45, mold_inhibition_strength=0.15,
                     yeast_inhibition_strength=0.15, bacteria_inhibition_strength=0.35,
                     ph_effect="neutral", requires_low_ph=False),
    "rock_salt": dict(role="salt", active_pct=98, target_use_pct_min=0.5, target_use_pct_max=2,
                      aw_reduction_strength=0.45, mold_inhibition_strength=0.15,
                      yeast_inhibition_strength=0.15, bacteria_inhibition_strength=0.35,
                      ph_effect="neutral", requires_low_ph=False),
    "rock_salt_powder": dict(role="salt", active_pct=98, target_use_pct_min=0.5, target_use_pct_max=2,
                             aw_reduction_strength=0.45, mold_inhibition_strength=0.15,
                             yeast_inhibition_strength=0.15, bacteria_inhibition_strength=0.35,
                             ph_effect="neutral", requires_low_ph=False),
    "citric_acid": dict(role="acidifier", active_pct=99.5, target_use_pct_min=0.2, target_use_pct_max=0.5,
                        aw_reduction_strength=0.0, mold_inhibition_strength=0.1,
                        yeast_inhibition_strength=0.1, bacteria_inhibition_strength=0.3,
                        ph_effect="lowers", requires_low_ph=False),
    "ascorbic_acid": dict(role="antioxidant", active_pct=99, target_use_pct_min=0.05, target_use_pct_max=0.2,
                          aw_reduction_strength=0.0, mold_inhibition_strength=0.0,
                          yeast_inhibition_strength=0.0, bacteria_inhibition_strength=0.05,
                          ph_effect="lowers", requires_low_ph=False),
    "mixed_tocopherols": dict(role="antioxidant", active_pct=70, target_use_pct_min=0.02, target_use_pct_max=0.1,
                              aw_reduction_strength=0.0, mold_inhibition_strength=0.0,
                              yeast_inhibition_strength=0.0, bacteria_inhibition_strength=0.0,
                              ph_effect="neutral", requires_low_ph=False),
    "rosemary_extract": dict(role="antioxidant", active_pct=10, target_use_pct_min=0.05, target_use_pct_max=0.2,
                             aw_reduction_strength=0.0, mold_inhibition_strength=0.05,
                             yeast_inhibition_strength=0.0, bacteria_inhibition_strength=0.1,
                             ph_effect="neutral", requires_low_ph=False),
    "liquid_bait_preservative": dict(role="preservative_blend", active_pct=100, target_use_pct_min=1,
                                     target_use_pct_max=3, aw_reduction_strength=0.35,
                                     mold_inhibition_strength=0.6, yeast_inhibition_strength=0.55,
                                     bacteria_inhibition_strength=0.4, ph_effect="lowers",
                                     requires_low_ph=False),
    "hookbait_preservative_liquids": dict(role="preservative_blend", active_pct=100, target_use_pct_min=1,
                                          target_use_pct_max=5, aw_reduction_strength=0.4,
                                          mold_inhibition_strength=0.6, yeast_inhibition_strength=0.55,
                                          bacteria_inhibition_strength=0.4, ph_effect="lowers",
                                          requires_low_ph=False),
}
PRESERVATION_REFERENCE = {
    "humectant": "water-activity data for glycols and polyols (food technology references)",
    "preservative": "weak-acid preservatives: EU feed-additive authorisations, undissociated-acid pKa data",
    "salt": "sodium chloride water-activity depression, food technology references",
    "acidifier": "acidulant references (food technology)",
    "antioxidant": "antioxidant supplier data for feed and food fats",
    "preservative_blend": "typical label composition of glycol/sorbate bait preservatives",
}

# Secondary categories and their parents (built-in ones first, then those the rules need).
SECONDARIES = [
    # id, parent, displayKey, aliases
    ("FISHMEAL", "MARINE", "Fishmeal", ["fish meal", "fishmeal"]),
    ("KRILL", "MARINE", "Krill", ["krill"]),
    ("SHELLFISH", "MARINE", "Shellfish", ["shellfish", "crustacean"]),
    ("MUSSEL", "MARINE", "Mussel", ["mussel", "glm", "green lipped mussel"]),
    ("GAMMARUS", "MARINE", "Gammarus", ["gammarus"]),
    ("SQUID", "MARINE", "Squid", ["squid", "octopus"]),
    ("MARINE_HYDROLYSATE", "MARINE", "Marine Hydrolysates", ["marine hydrolysate", "fish hydrolysate"]),
    ("CASEIN", "MILK", "Casein", ["casein"]),
    ("WPC", "MILK", "Whey Protein Concentrate", ["wpc", "whey protein concentrate"]),
    ("CASEINATE", "MILK", "Caseinate", ["caseinate"]),
    ("WHEY", "MILK", "Whey Proteins", ["whey"]),
    ("MILK_POWDER", "MILK", "Milk Powder", ["milk powder"]),
    ("MILK_PROTEIN_OTHER", "MILK", "Other Milk Proteins", ["milk protein", "mpc"]),
    ("SOY", "PLANT_PROTEIN", "Soy", ["soy", "soya"]),
    ("NUT_SEED_PROTEIN", "PLANT_PROTEIN", "Nut and Seed Protein", ["seed protein", "seed meal"]),
    ("NUT_MEAL", "PLANT_PROTEIN", "Nut Meal", ["nut meal", "nut flour"]),
    ("INSECT_PROTEIN", "PLANT_PROTEIN", "Insect Protein", ["insect protein", "insect meal"]),
    ("ANIMAL_PROTEIN", "ANIMAL", "Animal Protein", ["animal protein"]),
    ("LIQUID_LIVER", "ANIMAL", "Liquid Liver (Animal)", ["animal liver"]),
    ("CSL", "LIQUID_FOOD", "CSL", ["csl", "corn steep liquor"]),
    ("LIVER_LIQUID", "LIQUID_FOOD", "Liver Liquids", ["liver liquid", "liquid liver"]),
    ("HYDROLYSATE_LIQUID", "LIQUID_FOOD", "Soluble Liquids", ["liquid hydrolysate", "amino liquid"]),
    ("YEAST_LIQUID", "LIQUID_FOOD", "Liquid Yeast Attractors", ["liquid yeast"]),
    ("MILK_LIQUID_FOOD", "LIQUID_FOOD", "Milk Liquids", ["condensed milk"]),
    ("SEMOLINA", "CEREAL", "Semolina", ["semolina"]),
    ("SPICED_BIRDFOOD", "BIRDFOOD", "Spiced Birdfood", ["spiced birdfood", "red birdfood"]),
    ("EGG_BIRDFOOD", "BIRDFOOD", "Egg Birdfood", ["eggfood", "egg birdfood"]),
    ("SEED_BIRDFOOD", "BIRDFOOD", "Seed and Insect Birdfood", ["seed birdfood", "insect birdfood"]),
    ("STARCH_BINDER", "BINDER", "Starch Binders", ["starch"]),
    ("GUM_BINDER", "BINDER", "Gum and Gel Binders", ["gum", "gel"]),
    ("EGG_PROTEIN_BINDER", "BINDER", "Egg Protein Binders", ["egg protein binder", "egg yolk"]),
    ("PROTEIN_BINDER", "BINDER", "Protein Binders", ["protein binder", "plasma"]),
    ("EGG_BINDER", "BINDER", "Egg Binders", ["egg binder", "albumin"]),
    ("WHEAT_GLUTEN", "BINDER", "Gluten Binders", ["wheat gluten", "gluten"]),
    ("FISH_OIL", "OIL", "Fish Oil", ["fish oil"]),
    ("MARINE_OIL", "OIL", "Marine Oil", ["marine oil", "krill oil"]),
    ("SEED_PLANT_OIL", "OIL", "Seed and Plant Oil", ["seed oil", "plant oil"]),
    ("NUT_OIL", "OIL", "Nut Oil", ["nut oil"]),
    ("SEED_OIL", "OIL", "Seed Oil (Legacy)", ["legacy seed oil"]),
    ("ESSENTIAL_OIL", "FLAVOUR", "Essential Oil", ["essential oil"]),
    ("LIQUID_FLAVOUR", "FLAVOUR", "Liquid Flavours", ["liquid flavour", "liquid flavor"]),
    ("POWDER_FLAVOUR", "FLAVOUR", "Powdered Flavours", ["flavour powder", "flavor powder"]),
    ("DRY_FLAVOUR", "FLAVOUR", "Dry Flavours", ["dry flavour", "dry flavor"]),
    ("SWEETENER", "ADDITIVE", "Sweetener", ["sweetener"]),
    ("YEAST_ADDITIVE", "ADDITIVE", "Yeast", ["yeast additive"]),
    ("SWEETENER_ADDITIVE", "ADDITIVE", "Sweetening Additive", ["sweetening additive", "polyol"]),
    ("PRESERVATIVE_ADDITIVE", "ADDITIVE", "Preservation Additives", ["preservative", "shelf support"]),
    ("PRESERVATIVE_ANTIOXIDANT", "ADDITIVE", "Antioxidants", ["antioxidant"]),
    ("ACIDIFIER_ADDITIVE", "ADDITIVE", "Acidifiers", ["acidifier"]),
    ("SALT", "ADDITIVE", "Salt", ["salt"]),
    ("COLOUR_ADDITIVE", "ADDITIVE", "Colours", ["colour", "color"]),
    ("AIRBALL", "HOOKBAIT_TECH", "Airball", ["airball"]),
    ("POPUP_BASE", "HOOKBAIT_TECH", "Pop-up Base", ["popup base", "pop-up base", "wafter base"]),
    ("MICROBALLOON", "HOOKBAIT_TECH", "Microballoons", ["microballoon", "microballoons", "microsphere"]),
    ("CORK", "HOOKBAIT_TECH", "Cork", ["cork"]),
    ("FLOATATION_MATERIAL", "HOOKBAIT_TECH", "Floatation Material", ["foam", "balsa"]),
    ("HOOKBAIT_HARDENER", "HOOKBAIT_TECH", "Hookbait Hardeners and Weights", ["hardener", "ballast", "resin"]),
    ("BUOYANCY_AID", "HOOKBAIT_TECH", "Buoyancy Aid", ["buoyancy aid"]),
]

# Tags: built-in ten plus those the rules test. (id, facet, displayKey, aliases)
TAGS = [
    ("NATURAL_ATTRACTOR", "ATTRACTION", "Natural Attractor", ["attractor", "natural_attractor"]),
    ("SOLUBLE", "FUNCTION", "Soluble", ["soluble"]),
    ("HYDROLYSED", "SOURCE", "Hydrolysed", ["hydrolysate", "hydrolysed", "predigested", "hydrolyzed"]),
    ("YEAST", "SOURCE", "Yeast", ["yeast"]),
    ("FERMENTED", "SOURCE", "Fermented", ["fermented"]),
    ("COLD_WATER", "CONDITION", "Cold Water", ["cold_water", "winter"]),
    ("BUOYANT", "FUNCTION", "Buoyant", ["buoyant", "buoyancy", "popup"]),
    ("PREMIUM", "QUALITY", "Premium", ["hnv", "premium"]),
    ("SWEET", "ATTRACTION", "Sweet", ["sweet", "sweetener", "sugar"]),
    ("PRESERVATIVE", "PROCESS", "Preservative", ["preservative", "mould_inhibitor", "shelf_support", "antioxidant"]),
    ("AMINO_RICH", "ATTRACTION", "Amino Rich", ["amino_rich", "amino"]),
    ("HIGH_ENERGY", "FUNCTION", "High Energy", ["high_energy", "energy"]),
    ("MARINE_SOURCE", "SOURCE", "Marine Source", ["marine_source", "marine"]),
    ("BINDER", "FUNCTION", "Binder", ["binder"]),
    ("HIGH_PROTEIN", "FUNCTION", "High Protein", ["high_protein"]),
    ("HIGH_OIL", "FUNCTION", "High Oil", ["high_oil"]),
    ("SPICY", "ATTRACTION", "Spicy", ["spicy", "spice"]),
    ("FRUITY", "ATTRACTION", "Fruity", ["fruity", "fruit"]),
    ("SAVOURY", "ATTRACTION", "Savoury", ["savoury", "savory", "umami"]),
    ("INSECT", "SOURCE", "Insect", ["insect"]),
]

# Tags that only name a tag word where an ingredient's tags are listed, so that every word
# the catalog and the intelligence file use reads in the interface language; the tag filter
# does not offer them. (id, facet, displayKey, aliases)
SHOWN_TAGS = [
    # what it is made of
    ("FISH", "SOURCE", "Fish", ["fish"]),
    ("FISHMEAL", "SOURCE", "Fishmeal", ["fishmeal"]),
    ("SALMON", "SOURCE", "Salmon", ["salmon"]),
    ("SHELLFISH", "SOURCE", "Shellfish", ["shellfish"]),
    ("SEAFOOD", "SOURCE", "Seafood", ["seafood"]),
    ("CRUSTACEAN", "SOURCE", "Crustacean", ["crustacean"]),
    ("SHRIMP", "SOURCE", "Shrimp", ["shrimp"]),
    ("KRILL", "SOURCE", "Krill", ["krill"]),
    ("CALANUS", "SOURCE", "Calanus", ["calanus"]),
    ("PLANKTON", "SOURCE", "Plankton", ["plankton"]),
    ("GAMMARUS", "SOURCE", "Gammarus", ["gammarus"]),
    ("MUSSEL", "SOURCE", "Mussel", ["mussel"]),
    ("GREEN_LIPPED_MUSSEL", "SOURCE", "Green-lipped Mussel", ["glm"]),
    ("OYSTER", "SOURCE", "Oyster", ["oyster"]),
    ("SQUID", "SOURCE", "Squid", ["squid"]),
    ("OCTOPUS", "SOURCE", "Octopus", ["octopus"]),
    ("SHELL", "SOURCE", "Shell", ["shell"]),
    ("SEAWEED", "SOURCE", "Seaweed", ["seaweed", "kelp"]),
    ("ALGAE", "SOURCE", "Algae", ["algae"]),
    ("CHLORELLA", "SOURCE", "Chlorella", ["chlorella"]),
    ("SPIRULINA", "SOURCE", "Spirulina", ["spirulina"]),
    ("WORM", "SOURCE", "Worm", ["worm"]),
    ("BLOODWORM", "SOURCE", "Bloodworm", ["bloodworm"]),
    ("MILK", "SOURCE", "Milk", ["milk"]),
    ("CASEIN", "SOURCE", "Casein", ["casein"]),
    ("CASEINATE", "SOURCE", "Caseinate", ["caseinate"]),
    ("WHEY", "SOURCE", "Whey", ["whey"]),
    ("LACTALBUMIN", "SOURCE", "Lactalbumin", ["lactalbumin"]),
    ("EGG", "SOURCE", "Egg", ["egg"]),
    ("EGG_FOOD", "SOURCE", "Egg Food", ["eggfood"]),
    ("ALBUMIN", "SOURCE", "Albumin", ["albumin", "egg_albumin"]),
    ("MEAT", "SOURCE", "Meat", ["meat"]),
    ("LIVER", "SOURCE", "Liver", ["liver"]),
    ("BLOOD", "SOURCE", "Blood", ["blood"]),
    ("PLASMA", "SOURCE", "Plasma", ["plasma"]),
    ("POULTRY", "SOURCE", "Poultry", ["poultry"]),
    ("GELATIN", "SOURCE", "Gelatin", ["gelatin"]),
    ("PLANT", "SOURCE", "Plant", ["plant"]),
    ("CEREAL", "SOURCE", "Cereal", ["cereal"]),
    ("FLOUR", "SOURCE", "Flour", ["flour"]),
    ("WHEAT", "SOURCE", "Wheat", ["wheat"]),
    ("MAIZE", "SOURCE", "Maize", ["maize"]),
    ("RICE", "SOURCE", "Rice", ["rice"]),
    ("SEMOLINA", "SOURCE", "Semolina", ["semolina"]),
    ("BRAN", "SOURCE", "Bran", ["bran"]),
    ("GLUTEN", "SOURCE", "Gluten", ["gluten"]),
    ("MALT", "SOURCE", "Malt", ["malt"]),
    ("STARCH", "SOURCE", "Starch", ["starch"]),
    ("POTATO", "SOURCE", "Potato", ["potato"]),
    ("SOY", "SOURCE", "Soy", ["soy"]),
    ("PEA", "SOURCE", "Pea", ["pea"]),
    ("CHICKPEA", "SOURCE", "Chickpea", ["chickpea"]),
    ("LUPIN", "SOURCE", "Lupin", ["lupin"]),
    ("HEMP", "SOURCE", "Hemp", ["hemp"]),
    ("LINSEED", "SOURCE", "Linseed", ["linseed"]),
    ("RAPESEED", "SOURCE", "Rapeseed", ["rapeseed"]),
    ("SESAME", "SOURCE", "Sesame", ["sesame"]),
    ("SUNFLOWER", "SOURCE", "Sunflower", ["sunflower"]),
    ("PUMPKIN", "SOURCE", "Pumpkin", ["pumpkin"]),
    ("POPPY", "SOURCE", "Poppy Seed", ["poppy"]),
    ("SEED", "SOURCE", "Seed", ["seed"]),
    ("NUT", "SOURCE", "Nut", ["nut"]),
    ("PEANUT", "SOURCE", "Peanut", ["peanut"]),
    ("COCONUT", "SOURCE", "Coconut", ["coconut"]),
    ("TIGER_NUT", "SOURCE", "Tiger Nut", ["tigernut"]),
    ("BIRDFOOD", "SOURCE", "Birdfood", ["birdfood"]),
    ("BISCUIT", "SOURCE", "Biscuit", ["biscuit"]),
    ("HONEY", "SOURCE", "Honey", ["honey"]),
    ("MAPLE", "SOURCE", "Maple", ["maple"]),
    ("MOLASSES", "SOURCE", "Molasses", ["molasses"]),
    ("GARLIC", "SOURCE", "Garlic", ["garlic"]),
    ("PAPRIKA", "SOURCE", "Paprika", ["paprika"]),
    ("FENUGREEK", "SOURCE", "Fenugreek", ["fenugreek"]),
    ("CITRUS", "SOURCE", "Citrus", ["citrus"]),
    ("CSL", "SOURCE", "CSL", ["csl"]),
    # what it is or does in a mix
    ("PROTEIN", "FUNCTION", "Protein", ["protein"]),
    ("FAT", "FUNCTION", "Fat", ["fat"]),
    ("OIL", "FUNCTION", "Oil", ["oil"]),
    ("LIQUID", "FUNCTION", "Liquid", ["liquid"]),
    ("POWDER", "FUNCTION", "Powder", ["powder"]),
    ("EXTRACT", "FUNCTION", "Extract", ["extract"]),
    ("FLAVOUR", "FUNCTION", "Flavour", ["flavour"]),
    ("ADDITIVE", "FUNCTION", "Additive", ["additive"]),
    ("CARRIER", "FUNCTION", "Carrier", ["carrier"]),
    ("BASE", "FUNCTION", "Base", ["base"]),
    ("FILLER", "FUNCTION", "Filler", ["filler", "bulk"]),
    ("FIBRE", "FUNCTION", "Fibre", ["fibre", "fiber"]),
    ("LEAKAGE", "FUNCTION", "Leakage", ["leakage"]),
    ("EMULSIFIER", "FUNCTION", "Emulsifier", ["emulsifier"]),
    ("LECITHIN", "FUNCTION", "Lecithin", ["lecithin"]),
    ("HUMECTANT", "FUNCTION", "Humectant", ["humectant"]),
    ("SOLVENT", "FUNCTION", "Solvent", ["solvent"]),
    ("GEL", "FUNCTION", "Gel", ["gel"]),
    ("GUM", "FUNCTION", "Gum", ["gum"]),
    ("ALGINATE", "FUNCTION", "Alginate", ["alginate"]),
    ("CMC", "FUNCTION", "CMC", ["cmc"]),
    ("REINFORCEMENT", "FUNCTION", "Reinforcement", ["reinforcement"]),
    ("PVA", "FUNCTION", "PVA", ["pva"]),
    ("ACID", "FUNCTION", "Acid", ["acid"]),
    ("SALT", "FUNCTION", "Salt", ["salt"]),
    ("MINERAL", "FUNCTION", "Mineral", ["mineral"]),
    ("CALCIUM", "FUNCTION", "Calcium", ["calcium"]),
    ("VITAMIN", "FUNCTION", "Vitamin", ["vitamin"]),
    ("ENZYME", "FUNCTION", "Enzyme", ["enzyme"]),
    ("FREE_AMINO", "ATTRACTION", "Free Amino Acids", ["free_amino"]),
    ("BETAINE", "ATTRACTION", "Betaine", ["betaine"]),
    ("TAURINE", "ATTRACTION", "Taurine", ["taurine"]),
    ("NUCLEOTIDE", "ATTRACTION", "Nucleotide", ["nucleotide"]),
    ("STIMULANT", "ATTRACTION", "Stimulant", ["stimulant"]),
    ("ENHANCER", "ATTRACTION", "Enhancer", ["enhancer"]),
    ("CREAMY", "ATTRACTION", "Creamy", ["creamy"]),
    ("NUTTY", "ATTRACTION", "Nutty", ["nutty"]),
    # how it looks
    ("VISUAL", "VISUAL", "Visual", ["visual"]),
    ("COLOUR", "VISUAL", "Colour", ["colour", "color"]),
    ("DYE", "VISUAL", "Dye", ["dye"]),
    ("PIGMENT", "VISUAL", "Pigment", ["pigment"]),
    ("CAROTENOID", "VISUAL", "Carotenoid", ["carotenoid"]),
    ("FLUORO", "VISUAL", "Fluoro", ["fluoro"]),
    ("GLOW", "VISUAL", "Glow", ["glow"]),
    ("UV", "VISUAL", "UV", ["uv"]),
    ("SPARKLE", "VISUAL", "Sparkle", ["sparkle", "glitter"]),
    ("MICA", "VISUAL", "Mica", ["mica"]),
    ("WHITE", "VISUAL", "White", ["white"]),
    # hook bait making
    ("POP_UP", "HOOKBAIT", "Pop-up", ["pop-up", "pop_up"]),
    ("POP_UP_BASE", "HOOKBAIT", "Pop-up Base", ["pop_up_base", "popup_base"]),
    ("HIGH_BUOYANCY_BASE", "HOOKBAIT", "High-buoyancy Base", ["high_buoyancy_base"]),
    ("NEUTRAL_BUOYANCY_BASE", "HOOKBAIT", "Neutral-buoyancy Base", ["neutral_buoyancy_base"]),
    ("WAFTER_BASE", "HOOKBAIT", "Wafter Base", ["wafter_base"]),
    ("HOOKBAIT_BASE", "HOOKBAIT", "Hook Bait Base", ["hookbait_base"]),
    ("HIGH_BUOYANCY", "HOOKBAIT", "High Buoyancy", ["high_buoyancy"]),
    ("FLOATING", "HOOKBAIT", "Floating", ["floating", "float"]),
    ("AIRBALL", "HOOKBAIT", "Airball", ["airball", "airball_powder", "air"]),
    ("MICROSPHERES", "HOOKBAIT", "Microspheres", ["microsphere", "microspheres"]),
    ("MICROBALLOONS", "HOOKBAIT", "Microballoons", ["microballoon", "microballoons"]),
    ("GLASS_BUBBLES", "HOOKBAIT", "Glass Bubbles", ["glass_bubbles"]),
    ("HOLLOW_SPHERES", "HOOKBAIT", "Hollow Spheres", ["hollow_spheres"]),
    ("CORK", "HOOKBAIT", "Cork", ["cork", "cork_dust", "cork_granules", "cork_microgranules"]),
    ("BALSA", "HOOKBAIT", "Balsa", ["balsa"]),
    ("FOAM", "HOOKBAIT", "Foam", ["foam", "eva_foam"]),
    ("BALLAST", "HOOKBAIT", "Ballast", ["ballast"]),
    ("WEIGHTING", "HOOKBAIT", "Weighting", ["weighting", "weighting_agent"]),
    ("RESIN", "HOOKBAIT", "Resin", ["resin"]),
    ("HARDENER", "HOOKBAIT", "Hardener", ["hardener"]),
]


_OWNER = {}


def family_name_of(iid):
    """Name of the family an id belongs to (KeyError for an id no family lists)."""
    if not _OWNER:
        for name, fam in FAMILIES.items():
            for member in fam["members"]:
                _OWNER[member] = name
    return _OWNER[iid]


def resolved_values(iid):
    """The value set of an id: its family's values with the id's overrides on top.

    Binding, solubility, digestibility, density, attraction and gluten are written
    from here into both the intelligence file and the catalog table, so the figure a
    user reads in the catalog is the one the analysis uses."""
    fam = FAMILIES[family_name_of(iid)]
    ovr = OVERRIDES.get(iid, {})
    v = dict(fam["v"])
    for key in list(v):
        if key in ovr:
            v[key] = ovr[key]
    return v
