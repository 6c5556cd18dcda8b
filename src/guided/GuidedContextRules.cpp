/*
 * Supplies the data by which a builder context turns into ingredient preferences and offered
 * shelves. Each entry pairs a predicate on the context with sets of category and tag names and
 * with weights; the entries are only described here, and the caller evaluates the predicates and
 * matches the names. Both tables are returned by value and share no mutable state, so a caller may
 * alter its copy freely. Small helpers build the name sets and hold the context tests that several
 * entries share.
 */
#include "guided/GuidedContextRules.h"

#include <QCoreApplication>

namespace GuidedShelfIds {
// Namespace-scope constants are normally private to their source file; the `extern` declarations
// in the header give these external linkage, so that header must stay included above. They are
// built during static initialisation, so static initialisers in other source files must not depend
// on them.
const QString MarineProteinSources = QStringLiteral("marine_protein_sources");
const QString MilkProteinSources = QStringLiteral("milk_protein_sources");
const QString PlantProteinSources = QStringLiteral("plant_protein_sources");
const QString SolubleLiquidAttractors = QStringLiteral("soluble_liquid_attractors");
const QString NaturalAttractors = QStringLiteral("natural_attractors");
const QString StructuralBinders = QStringLiteral("structural_binders");
const QString EnergySources = QStringLiteral("energy_sources");
const QString ColdWaterSupport = QStringLiteral("cold_water_support");
const QString FlavourSupport = QStringLiteral("flavour_support");
const QString HookbaitStructureSupport = QStringLiteral("hookbait_structure_support");
const QString CerealCarriers = QStringLiteral("cereal_carriers");
const QString BirdfoodSources = QStringLiteral("birdfood_sources");
} // namespace GuidedShelfIds

namespace {

// Takes plain Latin-1 names; a name listed twice is kept once, and the order of the list is not
// preserved.
QSet<QString> ids(std::initializer_list<const char *> list)
{
    QSet<QString> out;
    for (const char *id : list)
        out.insert(QString::fromLatin1(id));
    return out;
}

// A case-sensitive substring test, not a whole-id comparison: "marine" is found in
// "marine_fishmeal" but not in "Marine". An empty text matches none of the words used below, so an
// unset style or strategy simply fails the test.
bool has(const QString &text, const char *word)
{
    return text.contains(QLatin1String(word));
}

// Wafters and pop-ups count as hookbaits here; this one test both opens the hookbait shelf and
// closes the cereal shelf, so changing it moves the two together.
bool hookbait(const GuidedBuilderContext &c)
{
    return c.baitType == GuidedBaitType::Wafter || c.baitType == GuidedBaitType::Popup;
}

bool isCold(const GuidedBuilderContext &c)
{
    return c.season == GuidedSeason::Cold;
}

} // namespace

QList<GuidedContextRule> guidedBuiltinContextRules()
{
    using C = GuidedBuilderContext;
    // Entries are filled by position: id, predicate, boosted categories, boosted tags, penalised
    // categories, penalised tags, bonus, penalty, reason key. The four sets have the same type, so
    // swapping two of them compiles and silently turns a boost into a penalty. The predicates are
    // independent, so a cold context with high attraction satisfies both of those rules. By the
    // threshold of 10, the penalties of the cold-water rule (12) and the leakage rule (10) are
    // strong, while the economy rule's 8 is not.
    return {
        {QStringLiteral("cold_water_boost"), isCold,
         ids({"MARINE_HYDROLYSATE", "HYDROLYSATE_LIQUID", "YEAST_LIQUID"}),
         ids({"SOLUBLE", "HYDROLYSED", "YEAST", "COLD_WATER", "AMINO_RICH"}), ids({"STARCH_BINDER", "SEED_PLANT_OIL"}),
         {}, 18, 12, QStringLiteral("guided.reason.cold_water_match")},
        {QStringLiteral("warm_water_energy"), [](const C &c) { return c.season == GuidedSeason::Warm; },
         ids({"FISHMEAL", "MARINE_OIL"}), ids({"HIGH_ENERGY", "MARINE_SOURCE"}), {}, {}, 12, 0,
         QStringLiteral("guided.reason.warm_profile_match")},
        {QStringLiteral("high_attraction"), [](const C &c) { return c.attractionLevel == GuidedAttractionLevel::High; },
         ids({"MARINE_HYDROLYSATE", "HYDROLYSATE_LIQUID"}), ids({"NATURAL_ATTRACTOR", "HYDROLYSED", "AMINO_RICH", "YEAST"}),
         {}, {}, 16, 0, QStringLiteral("guided.reason.high_attraction")},
        {QStringLiteral("long_shelf_life"), [](const C &c) { return c.preservationProfile == 3; },
         ids({"STARCH_BINDER", "GUM_BINDER", "EGG_PROTEIN_BINDER", "PRESERVATIVE_ANTIOXIDANT"}),
         ids({"PRESERVATIVE", "BINDER"}), {}, {}, 10, 0, QStringLiteral("guided.reason.shelf_life_support")},
        {QStringLiteral("economy_budget"), [](const C &c) { return c.budget == GuidedBudgetLevel::Economy; }, {}, {},
         ids({"MARINE_HYDROLYSATE", "KRILL"}), ids({"PREMIUM"}), 0, 8, QStringLiteral("guided.reason.low_budget_match")},
        {QStringLiteral("leakage_preference"), [](const C &c) { return c.prefersLeakage; }, {},
         ids({"SOLUBLE", "HYDROLYSED"}), ids({"STARCH_BINDER", "GUM_BINDER"}), ids({"BINDER"}), 10, 10,
         QStringLiteral("guided.reason.leakage_profile")},
        {QStringLiteral("marine_style"), [](const C &c) { return has(c.styleId, "marine"); },
         ids({"FISHMEAL", "KRILL", "SHELLFISH", "SQUID", "MARINE_HYDROLYSATE", "MARINE_OIL"}), ids({"MARINE_SOURCE"}),
         {}, {}, 14, 0, QStringLiteral("guided.reason.marine_style")},
    };
}

QList<GuidedShelfDefinition> guidedBuiltinShelfDefinitions()
{
    using C = GuidedBuilderContext;
    namespace S = GuidedShelfIds;
    // Builds one shelf from positional arguments; the four name sets are primary categories,
    // secondary categories, tags and support tags, in that order. `maxItems` and `minItems` are
    // not parameters, so the shelves below keep the defaults of 12 and 1.
    auto shelf = [](const QString &id, const char *title, QStringList keys, QSet<QString> primary,
                    QSet<QString> secondary, QSet<QString> tags, QSet<QString> support, int order,
                    GuidedContextPredicate predicate) {
        GuidedShelfDefinition d;
        d.id = id;
        // The title stays in its source language: `QT_TRANSLATE_NOOP` only marks the literal for
        // translation and returns it unchanged, so the display code has to translate it in the
        // context named there.
        d.title = QString::fromLatin1(title);
        d.descriptionKeys = std::move(keys);
        d.primaryCategories = std::move(primary);
        d.secondaryCategories = std::move(secondary);
        d.tags = std::move(tags);
        d.supportTags = std::move(support);
        d.orderWeight = order;
        // The predicates passed in are plain functions or lambdas without captures, so they remain
        // valid after this function returns and when the definition is copied.
        d.predicate = std::move(predicate);
        return d;
    };
    // Position in this list does not give the display order, the weight does: hookbait structure
    // (220) ranks first, then cold water (210) and marine proteins (200), with flavour support
    // (120) last. The marine shelf is closed to hookbaits unless the style is a marine one.
    // Structural binders are offered unless leakage is preferred, and even then for a hard
    // hookbait or preservation profile 3.
    return {
        shelf(S::MarineProteinSources, QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Marine Protein Sources"),
              {QStringLiteral("guided.shelf.marine_protein"), QStringLiteral("guided.shelf.taxonomy_marine")},
              ids({"MARINE"}), ids({"FISHMEAL", "KRILL", "SHELLFISH", "SQUID", "MARINE_HYDROLYSATE"}), {}, {}, 200,
              [](const C &c) { return !hookbait(c) || has(c.styleId, "marine"); }),
        shelf(S::MilkProteinSources, QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Milk Protein Sources"), {QStringLiteral("guided.shelf.milk_protein")}, ids({"MILK"}),
              ids({"CASEIN", "WHEY", "MILK_PROTEIN_OTHER"}), {}, {}, 180,
              [](const C &c) { return has(c.styleId, "milk") || c.proteinFocus || has(c.primaryStrategy, "milk"); }),
        shelf(S::PlantProteinSources, QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Plant Protein Sources"), {QStringLiteral("guided.shelf.plant_protein")},
              ids({"PLANT_PROTEIN"}), {}, {}, {}, 160,
              [](const C &c) {
                  // These are substring tests, so "nut" also accepts a longer id such as
                  // "nut_seed_mix"; the strategy can open the shelf even when the style does not.
                  return has(c.styleId, "nut") || has(c.styleId, "insect") || has(c.styleId, "plant")
                         || has(c.primaryStrategy, "plant");
              }),
        shelf(S::SolubleLiquidAttractors, QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Highly Soluble Liquids"),
              {QStringLiteral("guided.shelf.soluble_liquids"), QStringLiteral("guided.shelf.attraction_support")},
              ids({"LIQUID_FOOD"}), ids({"HYDROLYSATE_LIQUID", "YEAST_LIQUID", "CSL", "LIVER_LIQUID"}), {},
              ids({"SOLUBLE", "HYDROLYSED", "AMINO_RICH"}), 190,
              [](const C &c) { return c.attractionLevel != GuidedAttractionLevel::Low || isCold(c); }),
        shelf(S::NaturalAttractors, QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Natural Attractors"), {QStringLiteral("guided.shelf.natural_attractors")}, {}, {},
              ids({"NATURAL_ATTRACTOR", "AMINO_RICH", "YEAST", "HYDROLYSED"}), {}, 170,
              [](const C &c) {
                  // Cold water opens this shelf at low attraction as well; in other seasons low
                  // attraction keeps it closed.
                  return c.attractionLevel == GuidedAttractionLevel::Medium
                         || c.attractionLevel == GuidedAttractionLevel::High || isCold(c);
              }),
        shelf(S::StructuralBinders, QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Structural Binders"), {QStringLiteral("guided.shelf.structural_binders")},
              ids({"BINDER"}), {}, {}, ids({"BINDER"}), 150,
              [](const C &c) { return !c.prefersLeakage || c.wantsHardHookbait || c.preservationProfile == 3; }),
        shelf(S::EnergySources, QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Energy Sources"), {QStringLiteral("guided.shelf.energy_sources")}, ids({"OIL"}), {}, {},
              ids({"HIGH_ENERGY"}), 140,
              [](const C &c) {
                  // One condition is enough, so a marine style gets the energy shelf in cold water
                  // too, although the cold-water rule penalises seed and plant oils.
                  return c.season == GuidedSeason::Warm || has(c.styleId, "marine") || has(c.primaryStrategy, "energy");
              }),
        shelf(S::ColdWaterSupport, QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Cold-Water Support"),
              {QStringLiteral("guided.shelf.cold_water"), QStringLiteral("guided.shelf.soluble_hydrolysed")}, {},
              ids({"MARINE_HYDROLYSATE", "HYDROLYSATE_LIQUID", "YEAST_LIQUID"}), {},
              ids({"SOLUBLE", "HYDROLYSED", "COLD_WATER", "YEAST", "AMINO_RICH"}), 210, isCold),
        shelf(S::FlavourSupport, QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Flavour Support"), {QStringLiteral("guided.shelf.flavour_support")}, ids({"FLAVOUR"}), {},
              {}, {}, 120,
              [](const C &c) {
                  // Any non-empty flavour style opens the shelf, whatever its text; the style id
                  // matters only when no flavour style is set.
                  return !c.flavourStyle.isEmpty() || has(c.styleId, "fruit") || has(c.styleId, "spicy")
                         || has(c.styleId, "sweet");
              }),
        shelf(S::HookbaitStructureSupport, QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Hookbait Structure Support"),
              {QStringLiteral("guided.shelf.hookbait_structure")}, ids({"HOOKBAIT_TECH"}), {}, {}, ids({"BUOYANT"}), 220,
              hookbait),
        shelf(S::CerealCarriers, QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Cereal Carriers"), {QStringLiteral("guided.shelf.cereal_carriers")}, ids({"CEREAL"}),
              {}, {}, {}, 130, [](const C &c) { return !hookbait(c); }),
        shelf(S::BirdfoodSources, QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Birdfood Sources"), {QStringLiteral("guided.shelf.birdfood")}, ids({"BIRDFOOD"}), {},
              {}, {}, 135, [](const C &c) { return has(c.styleId, "birdfood") || has(c.primaryStrategy, "bird"); }),
    };
}
