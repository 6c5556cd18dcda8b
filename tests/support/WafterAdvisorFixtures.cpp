/*
 * Builds fixed inputs for tests of the wafter candidate and advisor, so that a test varies only
 * what it passes in. The catalog and the boilie share ingredient ids, which is how recipe lines
 * find their rows. The candidate builder combines hand-set release evidence, two target profiles
 * and a dual performance, then derives its fingerprints from the recipe and from the filled
 * candidate. Nothing is kept between calls, so a test may change its copy freely.
 */
#include "WafterAdvisorFixtures.h"

#include "analysis/hookbait/RecipeIdentity.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "catalog/IngredientIntelligence.h"
#include "support/Builders.h"

namespace TestSupport {

// The id doubles as the shown name, and each row starts as a dry ingredient in grams with 12
// protein and 2 fat. A row that needs other values is changed after it is built, as the catalog
// does for two of its rows.
Ingredient wafterRow(const QString &id, const QString &tags, const QString &primaryCategory)
{
    Ingredient row;
    row.id = id;
    row.name = id;
    row.form = RecipeLineType::Dry;
    row.unit = QStringLiteral("g");
    row.functionalTags = tags;
    row.primaryCategoryId = primaryCategory;
    row.protein.set(12.0);
    row.fat.set(2.0);
    return row;
}

IngredientCatalog wafterFixtureCatalog()
{
    IngredientCatalog catalog;
    // Positions matter here: the lines after this list address rows by index, so a new row belongs
    // at the end. The hydrolysate row has a LIQUID_FOOD category but still the Dry form that
    // wafterRow gives.
    catalog << wafterRow(QStringLiteral("semolina"), QStringLiteral("cereal"))
            << wafterRow(QStringLiteral("maize_flour"), QStringLiteral("cereal flour"))
            << wafterRow(QStringLiteral("rice_flour"), QStringLiteral("flour"))
            << wafterRow(QStringLiteral("fishmeal"), QStringLiteral("protein marine"))
            << wafterRow(QStringLiteral("cork_dust"), QStringLiteral("cork"))
            << wafterRow(QStringLiteral("cork_granules"), QStringLiteral("cork_granules"))
            << wafterRow(QStringLiteral("popup_base"), QStringLiteral("pop_up_base"))
            << wafterRow(QStringLiteral("egg_albumin"), QStringLiteral("albumin"), QStringLiteral("BINDER"))
            << wafterRow(QStringLiteral("fish_hydrolysate"), QStringLiteral("hydrolysate"),
                         QStringLiteral("LIQUID_FOOD"))
            << wafterRow(QStringLiteral("brewers_yeast"), QStringLiteral("yeast"))
            << wafterRow(QStringLiteral("strawberry_flavour"), QString(), QStringLiteral("FLAVOUR"));
    // Index 3 is fishmeal, raised from the shared 12 to 65 so that it stands out from the cereals
    // as the protein source.
    catalog[3].protein.set(65.0);
    // Index 4 is cork_dust, the one row given an explicit buoyancy factor; cork_granules and
    // popup_base keep the defaults and differ by their tags alone.
    catalog[4].buoyancyFactor = 0.4;
    catalog[4].buoyancyFactorExplicit = true;
    return catalog;
}

Recipe wafterFixtureBoilie()
{
    // The amounts add up to 1000, so 100 is a tenth of the dry mix: semolina is 40 %, fishmeal 30
    // %, maize flour 20 % and rice flour 10 %. The ids must match those in wafterFixtureCatalog.
    Recipe recipe = makeRecipe({{"semolina", "Semolina", "dry", 400},
                                {"maize_flour", "Maize flour", "dry", 200},
                                {"rice_flour", "Rice flour", "dry", 100},
                                {"fishmeal", "Fishmeal", "dry", 300}},
                               4.0);
    recipe.name = QStringLiteral("Test boilie");
    return recipe;
}

InsightConfig wafterFixtureConfig(const IngredientCatalog *catalog)
{
    IngredientIntelligenceMap map;
    // One entry under an id that the catalog lacks keeps the map from being empty, while a lookup
    // of a fixture row still finds nothing.
    map.insert(QStringLiteral("unrelated_row"), IngredientIntelligence{});
    InsightConfig config = configFor(SharedAnalysisDataSnapshot::create(map));
    // Only the caller's pointer is handed over, so the catalog has to stay alive while the config
    // is in use.
    config.catalog = catalog;
    return config;
}

// Nothing ties `passed` to `failedGates`: a caller that wants a failed profile gives both, false
// and the gate names.
HookbaitTargetProfileResult wafterProfile(HookbaitTargetProfileKind kind, int readiness, bool passed,
                                          double physicsBalance, const QStringList &failedGates)
{
    HookbaitTargetProfileResult profile;
    profile.kind = kind;
    profile.readiness = HookbaitReadiness(readiness);
    profile.mandatoryPassed = passed;
    profile.failedGates = failedGates;
    // Only the physics balance follows the caller; the other four values are the same for both
    // profile kinds.
    const QList<QPair<QString, double>> metrics{{QStringLiteral("physics_balance"), physicsBalance},
                                                {QStringLiteral("soluble_release_potential"), 0.45},
                                                {QStringLiteral("structural_breakdown_risk"), 0.25},
                                                {QStringLiteral("structural_retention_evidence"), 0.55},
                                                {QStringLiteral("release_quality"), 0.5}};
    for (const auto &[id, value] : metrics) {
        HookbaitTargetResult target;
        target.id = id;
        target.value = value;
        target.available = true;
        profile.targets << target;
    }
    // The fingerprint depends on the kind alone, so two balanced profiles with different readiness
    // or physics balance carry the same one.
    profile.fingerprint = kind == HookbaitTargetProfileKind::Balanced ? QStringLiteral("balancedfp")
                                                                       : QStringLiteral("hnvfp");
    return profile;
}

BoilieWafterCandidateAnalysis wafterCandidateOf(const Recipe &recipe, HookbaitAvailability availability,
                                                double physicsBalance)
{
    BoilieWafterCandidateAnalysis candidate;
    candidate.applicable = true;
    candidate.availability = availability;
    candidate.confidence = 0.7;
    // These figures differ a little from the metrics in wafterProfile, for example soluble release
    // 0.5 here against 0.45 there, so a value in a result shows which of the two it came from.
    HookbaitReleaseEvidence release;
    release.evaluated = true;
    release.confidenceSufficient = true;
    release.confidence01 = 0.7;
    release.solubleReleasePotential01 = 0.5;
    release.structuralBreakdownRisk01 = 0.2;
    release.structuralRetentionEvidence01 = 0.6;
    release.releaseQuality01 = 0.55;
    release.fingerprint = QStringLiteral("releasefp");
    candidate.releaseEvidence = release;
    candidate.balancedProfile = wafterProfile(HookbaitTargetProfileKind::Balanced, 2, true, physicsBalance);
    candidate.hnvProfile = wafterProfile(HookbaitTargetProfileKind::Hnv, 2, true, physicsBalance);
    HookbaitDualPerformance dual;
    // The pairs hold pointers into `dual`, so the loop writes to its members and not to copies. A
    // single contribution equal to the score keeps the sum of the groups reconciled with it, as in
    // 60 points for a mechanical score of 60.
    for (auto [dimension, score] : {std::pair{&dual.mechanical, 60.0}, std::pair{&dual.biological, 50.0}}) {
        dimension->score100 = score;
        dimension->availability = HookbaitAvailability::Available;
        HookbaitGroupContribution group;
        group.contributionPoints = score;
        dimension->contributions << group;
    }
    dual.fingerprint = QStringLiteral("dualfp");
    candidate.dualPerformance = dual;
    boilieWafterCandidateNonClaims(candidate.nonClaims);
    candidate.contentFingerprint = recipeContentFingerprint(recipe);
    // This comes last because it is computed from the candidate itself. A test that changes a
    // field afterwards keeps the old fingerprint unless it calls this again.
    candidate.fingerprint = boilieWafterCandidateFingerprint(candidate);
    return candidate;
}

} // namespace TestSupport
