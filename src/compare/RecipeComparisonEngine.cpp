/*
 * Turns two recipe versions into the figures a comparison shows: paired ingredient rows, totals
 * for one kilogram, severity and drift verdicts, shifts, advice differences, metric rows and
 * content fingerprints. Lines first get their catalog indexes, are then paired across the versions
 * by key, named for the display language and finally summarized; the order matters because the key
 * depends on the index and the summary records shown names. Deltas are B minus A throughout. The
 * functions work on what they are passed and share no changing state, though building rows also
 * logs each line.
 */
#include "compare/RecipeComparisonEngine.h"

#include "analysis/metrics/RecipeFigures.h"
#include "analysis/metrics/ScorePresentation.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/water/HydrationModel.h"
#include "catalog/IngredientNameLocalizer.h"
#include "compare/CompareLog.h"
#include "core/AppSettings.h"
#include "core/BaitType.h"
#include "core/Recipe.h"
#include "core/RecipeVersionSnapshot.h"
#include "core/production/BatchRecipeSnapshot.h"
#include "presentation/insighttexts/RecipeInsightDelta.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Exists only to give the free functions below a `tr()`. The macro's argument is the context under
// which translations are looked up, so renaming it would leave existing translations of the metric
// labels unmatched.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipeComparisonEngine)
};

/** Lower-case ASCII letters, digits and "_" survive; blanks and "-" become "_" first. */
QString nameKeyOf(const QString &name)
{
    // Trimming comes first so that outer blanks do not turn into underscores: " Corn-Meal 50% "
    // gives "corn_meal_50". Letters outside ASCII drop out, so "Käse" gives "kse".
    const QString lowered = name.trimmed().toLower();
    QString key;
    key.reserve(lowered.size());
    for (const QChar c : lowered) {
        const QChar mapped = (c == QLatin1Char(' ') || c == QLatin1Char('-')) ? QLatin1Char('_') : c;
        const char16_t u = mapped.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_')
            key.append(mapped);
    }
    return key;
}

void logRow(const RecipeVersionSnapshot &recipe, const RecipeLine &line, bool skipped)
{
    // Written on every refresh without a switch, so it stays at debug level.
    qCDebug(lcCompare) << "[COMPARE_INGREDIENT_ROW]"
                       << "recipe=" + recipe.name << "lineName=" + line.name << "ingredientId=" + line.ingredientId
                       << "amount=" + QString::number(line.gramsPerKg) << "unit=g/kg" << "displayName=" + line.name
                       << "skipped=" + QString::fromLatin1(skipped ? "true" : "false")
                       << "skipReason=" + QString::fromLatin1(skipped ? "empty_name" : "");
}

// Twelve significant digits without trailing zeros: 12.50 becomes "12.5", and values that differ
// only beyond the twelfth digit read the same. Fingerprints are built from this text, so another
// precision can change them.
QString shortNumber(double value)
{
    return QString::number(value, 'g', 12);
}

} // namespace

// Pairs lines by the strongest identity they have: catalog index, then id, then name. The prefixes
// keep the three kinds apart, so an ingredient whose id is "7" ("id:7") cannot meet the one at
// index 7 ("idx:7").
QString compareRowKey(const RecipeLine &line)
{
    if (line.ingredientIndex >= 0)
        return QStringLiteral("idx:") + QString::number(line.ingredientIndex);
    const QString id = line.ingredientId.trimmed().toLower();
    if (!id.isEmpty())
        return QStringLiteral("id:") + id;
    return QStringLiteral("name:") + nameKeyOf(line.name);
}

// Collects both versions into one row per key, A's lines first and then B's. With 100 g in A and
// two lines of 80 g and 40 g in B, the row ends with amountA 100, amountB 120, delta 20 and
// deltaPercent 20.
QList<CompareIngredientRow> buildCompareIngredientRows(const RecipeVersionSnapshot &a,
                                                       const RecipeVersionSnapshot &b)
{
    QMap<QString, CompareIngredientRow> byKey;
    for (const RecipeLine &line : a.items) {
        // A line with a blank name is logged but gets no row, even when it has an ingredient id.
        const bool skipped = line.name.trimmed().isEmpty();
        logRow(a, line, skipped);
        if (skipped)
            continue;
        // The map creates the row when a key is first seen, so `presentInA` is what tells a first
        // line from a repeated one. It must be read for the amount before it is set below.
        CompareIngredientRow &row = byKey[compareRowKey(line)];
        row.ingredientIndex = line.ingredientIndex;
        row.ingredientId = line.ingredientId;
        row.name = line.name;
        // Repeated lines of one recipe add up, so the row agrees with the totals.
        row.amountA = row.presentInA ? row.amountA + line.gramsPerKg : line.gramsPerKg;
        row.presentInA = true;
        row.weighed = line.type == RecipeLineType::Dry;
    }
    for (const RecipeLine &line : b.items) {
        const bool skipped = line.name.trimmed().isEmpty();
        logRow(b, line, skipped);
        if (skipped)
            continue;
        CompareIngredientRow &row = byKey[compareRowKey(line)];
        // For a shared key, B's index, name and weighed state replace A's, while A's id stays
        // unless it was empty. An ingredient renamed between the versions is therefore listed
        // under B's name.
        row.ingredientIndex = line.ingredientIndex;
        if (row.ingredientId.isEmpty())
            row.ingredientId = line.ingredientId;
        row.name = line.name;
        row.amountB = row.presentInB ? row.amountB + line.gramsPerKg : line.gramsPerKg;
        row.presentInB = true;
        row.weighed = line.type == RecipeLineType::Dry;
    }

    QList<CompareIngredientRow> rows;
    rows.reserve(byKey.size());
    for (auto it = byKey.begin(); it != byKey.end(); ++it) {
        CompareIngredientRow row = it.value();
        const bool both = row.presentInA && row.presentInB;
        row.delta = row.amountB - row.amountA;
        // A row found in one version only, or with an A amount of practically zero, has no base
        // for a percentage and gets 0.0. That value alone therefore does not mean "no change";
        // `unchanged` and the presence flags tell.
        row.deltaPercent = both && std::abs(row.amountA) > 1e-12 ? row.delta / row.amountA * 100.0 : 0.0;
        // qFuzzyCompare scales its tolerance with the values and leaves none at zero. Adding 1.0
        // to both sides lets 0.0 and 1e-15 count as equal, where the bare values would read as a
        // change.
        row.unchanged = both && qFuzzyCompare(1.0 + row.amountA, 1.0 + row.amountB);
        rows.append(row);
    }
    // The map delivers rows in key order and a stable sort keeps that order among equal names, so
    // the same input gives the same list. `displayName` plays no part: it is filled in later.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CompareIngredientRow &l, const CompareIngredientRow &r) { return l.name < r.name; });
    return rows;
}

// Returns a copy whose lines carry the catalog position of their id, ignoring case and outer
// blanks; the input stays untouched. A line whose id the catalog lacks keeps the index it came
// with. The number is a position in this very list, so it means nothing against another catalog.
RecipeVersionSnapshot snapshotWithCatalogIndexes(const RecipeVersionSnapshot &snapshot,
                                                 const QList<Ingredient> *catalog)
{
    if (!catalog || catalog->isEmpty())
        return snapshot;
    const auto idOf = [](const QString &id) { return id.trimmed().toLower(); };
    QHash<QString, int> indexOfId;
    indexOfId.reserve(catalog->size());
    for (int i = 0; i < catalog->size(); ++i) {
        const QString id = idOf(catalog->at(i).id);
        // The first entry wins when an id occurs twice. Entries without an id are left out, which
        // also keeps lines with a blank id from matching one of them.
        if (!id.isEmpty() && !indexOfId.contains(id))
            indexOfId.insert(id, i);
    }
    RecipeVersionSnapshot resolved = snapshot;
    for (RecipeLine &line : resolved.items) {
        const auto found = indexOfId.constFind(idOf(line.ingredientId));
        if (found != indexOfId.cend())
            line.ingredientIndex = found.value();
    }
    return resolved;
}

// Writes only `displayName`; `name` stays as the recipe has it, so the rows remain in the order
// they were sorted in.
void nameCompareRows(QList<CompareIngredientRow> &rows, const DisplayLanguage &language)
{
    for (CompareIngredientRow &row : rows)
        row.displayName = IngredientNameLocalizer::displayNameForMode(row.ingredientId, row.name,
                                                                      IngredientNameMode::Automatic, language);
}

// Both versions are scaled to the same 1.0 kg, so the deltas compare the recipes and not the size
// of a batch.
CompareTotals totalsAtOneKg(const RecipeVersionSnapshot &a, const RecipeVersionSnapshot &b,
                            const AppSettings &settings)
{
    const ScaledHydrationTotals ta = RecipeMath::scaledHydrationTotals(physicalSnapshotOf(a), 1.0, settings);
    const ScaledHydrationTotals tb = RecipeMath::scaledHydrationTotals(physicalSnapshotOf(b), 1.0, settings);
    CompareTotals totals;
    totals.dryGramsA = ta.dryGrams;
    // Grams are taken over as millilitres one to one, without a density.
    totals.liquidMlA = ta.liquidGrams;
    totals.eggsA = ta.eggs;
    totals.hydrationPercentA = ta.hydrationPct;
    totals.dryGramsB = tb.dryGrams;
    totals.liquidMlB = tb.liquidGrams;
    totals.eggsB = tb.eggs;
    totals.hydrationPercentB = tb.hydrationPct;
    totals.dryGramsDelta = tb.dryGrams - ta.dryGrams;
    totals.liquidMlDelta = tb.liquidGrams - ta.liquidGrams;
    totals.eggsDelta = tb.eggs - ta.eggs;
    totals.hydrationPercentDelta = tb.hydrationPct - ta.hydrationPct;
    return totals;
}

CompareSummary summarizeCompareRows(const QList<CompareIngredientRow> &rows)
{
    CompareSummary summary;
    for (const CompareIngredientRow &row : rows) {
        if (row.isAdded())
            ++summary.addedCount;
        else if (row.isRemoved())
            ++summary.removedCount;
        // Only ingredients present in both versions compete for the biggest change. An added or
        // removed one is counted above, but its full amount does not enter here.
        if (!(row.presentInA && row.presentInB))
            continue;
        // The comparison is strict, so of two rows that both rose by 12 g the earlier one keeps
        // its name in the summary.
        if (row.delta > summary.biggestIncreaseDelta) {
            summary.biggestIncreaseDelta = row.delta;
            summary.biggestIncreaseName = row.shownName();
        }
        if (row.delta < summary.biggestDecreaseDelta) {
            summary.biggestDecreaseDelta = row.delta;
            summary.biggestDecreaseName = row.shownName();
        }
    }
    return summary;
}

// All three limits of a level must hold, so the worst figure decides. A dry change of 8, a line
// change of 25 and a cost change of 0.3 give Major, because 25 misses both 5.0 and 20.0. The
// limits are exclusive: a dry change of exactly 10 is already Moderate at least.
CompareChangeSeverity compareChangeSeverity(const CompareTotals &totals, const CompareSummary &summary,
                                            double costTotalA, double costTotalB)
{
    const double dryChange = std::abs(totals.dryGramsDelta);
    // The biggest decrease is a negative number, so its absolute value is taken before it competes
    // with the increase. Added and removed ingredients are not in this figure and can count only
    // through the dry total or the cost.
    const double lineChange = std::max(summary.biggestIncreaseDelta, std::abs(summary.biggestDecreaseDelta));
    const double costChange = std::abs(costTotalB - costTotalA);
    if (dryChange < 10.0 && lineChange < 5.0 && costChange < 0.5)
        return CompareChangeSeverity::Minor;
    if (dryChange < 40.0 && lineChange < 20.0 && costChange < 2.0)
        return CompareChangeSeverity::Moderate;
    return CompareChangeSeverity::Major;
}

// Drift needs at least two of four signs, so one large change alone is not enough. One egg more
// with hydration up 3.5 points is drift even if liquid moves by 20 and dry mass by 10; with
// hydration up exactly 3.0 it is not.
bool compareFunctionalDrift(const CompareTotals &totals)
{
    int held = 0;
    // Eggs have no tolerance, unlike the other three: the smallest difference counts as a sign.
    held += std::abs(totals.eggsDelta) > 0.0 ? 1 : 0;
    held += std::abs(totals.liquidMlDelta) > 30.0 ? 1 : 0;
    held += std::abs(totals.hydrationPercentDelta) > 3.0 ? 1 : 0;
    held += std::abs(totals.dryGramsDelta) > 50.0 ? 1 : 0;
    return held >= 2;
}

CompareShifts compareShifts(const RecipeVersionSnapshot &a, const RecipeVersionSnapshot &b,
                            const RecipeFigureSources &sources, const AppSettings &settings)
{
    const BatchRecipeSnapshot pa = physicalSnapshotOf(a);
    const BatchRecipeSnapshot pb = physicalSnapshotOf(b);
    CompareShifts shifts;
    // The dough's one verdict, as the recipes tab and the plan give it: a texture grade of its own
    // ("Very soft / Medium") beside the rolling hydration read as a second verdict on the dough.
    const QList<InventoryIngredientRow> noRows;
    // Without stock in the sources the verdicts are worked out over an empty list. It is a named
    // constant so that the reference binds to either list without a copy and stays valid to the
    // end of the function.
    const QList<InventoryIngredientRow> &rows = sources.inventoryRows ? *sources.inventoryRows : noRows;
    shifts.doughA = RecipeMath::doughWorkability(recipeFromSnapshotEntry(a), settings, rows, sources.catalog,
                                                 a.baitType).label;
    shifts.doughB = RecipeMath::doughWorkability(recipeFromSnapshotEntry(b), settings, rows, sources.catalog,
                                                 b.baitType).label;
    // Compares the verdict's label, so a dough that moves within one verdict does not count as
    // changed.
    shifts.doughChanged = shifts.doughA != shifts.doughB;
    shifts.shelfDaysA = RecipeMath::shelfLifeFactors(pa, sources).estimatedDays;
    shifts.shelfDaysB = RecipeMath::shelfLifeFactors(pb, sources).estimatedDays;
    shifts.shelfLifeChanged = shifts.shelfDaysA != shifts.shelfDaysB;
    const SeasonalPerformance seasonA = RecipeMath::seasonalPerformance(pa, sources);
    const SeasonalPerformance seasonB = RecipeMath::seasonalPerformance(pb, sources);
    shifts.winterA = seasonA.coldWater;
    shifts.summerA = seasonA.summer;
    shifts.winterB = seasonB.coldWater;
    shifts.summerB = seasonB.summer;
    // A change in either season is enough to raise the flag.
    shifts.seasonalChanged = seasonA.coldWater != seasonB.coldWater || seasonA.summer != seasonB.summer;
    return shifts;
}

// Makes advice comparable despite spacing and case: "  Dry   longer " and "dry longer" share the
// key "dry longer". Any other difference in wording, such as a changed number, makes it separate
// advice.
QString normalizedAdviceKey(const QString &text)
{
    // Static, so the pattern is built once on the first call and reused for each later line.
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    QString key = text.trimmed();
    key.replace(whiteSpace, QStringLiteral(" "));
    return key.toLower();
}

// A set difference on normalized keys that returns the original wording. Lines of one recipe with
// the same key collapse into the last of them, and the results come out in key order, not in the
// order the advice was given.
CompareAdviceDifference compareAdviceDifference(const QStringList &adviceA, const QStringList &adviceB)
{
    QMap<QString, QString> keysA;
    QMap<QString, QString> keysB;
    for (const QString &line : adviceA)
        keysA.insert(normalizedAdviceKey(line), line);
    for (const QString &line : adviceB)
        keysB.insert(normalizedAdviceKey(line), line);
    CompareAdviceDifference difference;
    for (auto it = keysB.cbegin(); it != keysB.cend(); ++it) {
        if (!keysA.contains(it.key()))
            difference.newAdvice.append(it.value());
    }
    for (auto it = keysA.cbegin(); it != keysA.cend(); ++it) {
        if (!keysB.contains(it.key()))
            difference.resolvedAdvice.append(it.value());
    }
    // Only the counts decide: two new lines against one resolved give IncreasedRisk. With equal
    // counts the impact keeps its default, even if the texts differ completely.
    if (difference.resolvedAdvice.size() < difference.newAdvice.size())
        difference.impact = CompareOptimizationImpact::IncreasedRisk;
    else if (difference.newAdvice.size() < difference.resolvedAdvice.size())
        difference.impact = CompareOptimizationImpact::ImprovedStability;
    return difference;
}

// Joins the content into readable text, not a hash. "Red" version 3 with stock fingerprint "f",
// one line "corn" at 500 g, 8 eggs and no extra water gives "Red|3|f|corn|500|8|0". Line order
// counts, so the same ingredients in another order give another fingerprint; line names are not
// part of it.
QString compareRecipeFingerprint(const RecipeVersionSnapshot &snapshot)
{
    QStringList parts;
    // Three leading parts and two closing ones make the 5; each line adds its id and its amount.
    parts.reserve(5 + 2 * snapshot.items.size());
    parts << snapshot.name << QString::number(snapshot.versionNumber) << snapshot.inventoryFingerprint;
    for (const RecipeLine &line : snapshot.items)
        parts << line.ingredientId << shortNumber(line.gramsPerKg);
    parts << shortNumber(snapshot.eggsPerKg) << shortNumber(snapshot.extraWaterMlPerKg);
    return parts.join(QLatin1Char('|'));
}

void appendCompareMetricRow(QList<CompareMetricRow> &rows, const QString &key, const QString &label, double valueA,
                            double valueB, bool informational)
{
    CompareMetricRow row;
    row.key = key;
    row.label = label;
    row.available = true;
    row.valueA = valueA;
    row.valueB = valueB;
    row.delta = valueB - valueA;
    row.informational = informational;
    rows.append(row);
}

QList<CompareMetricRow> compareMetricRows(const RecipeCompositionInsight &insightA,
                                          const RecipeCompositionInsight &insightB, BaitType baitTypeA)
{
    QList<CompareMetricRow> rows;
    // Recipe A's kind decides for both sides, so the two values stay on one scale.
    const bool boilie = baitTypeA == BaitType::Boilie;
    const double qualityA = boilie ? ScorePresentation::calibratedQualityScore(insightA.recipeQualityScore)
                                   : insightA.recipeQualityScore;
    const double qualityB = boilie ? ScorePresentation::calibratedQualityScore(insightB.recipeQualityScore)
                                   : insightB.recipeQualityScore;
    appendCompareMetricRow(rows, QStringLiteral("recipe_quality"), Text::tr("Recipe Quality Score"), qualityA,
                           qualityB, false);
    appendCompareMetricRow(rows, QStringLiteral("hookbait_performance"), Text::tr("Hookbait Performance"),
                           insightA.performanceScore, insightB.performanceScore, false);
    appendCompareMetricRow(rows, QStringLiteral("structure"), Text::tr("Structure"), insightA.structureScore,
                           insightB.structureScore, false);
    // Brought to a percent scale, so 0.42 is listed as 42; performance and structure above go in
    // as they are.
    appendCompareMetricRow(rows, QStringLiteral("solubility"), Text::tr("Solubility"),
                           insightA.solubilityScore * 100.0, insightB.solubilityScore * 100.0, false);
    appendCompareMetricRow(rows, QStringLiteral("leakage"), Text::tr("Leakage"), insightA.leakageScore * 100.0,
                           insightB.leakageScore * 100.0, false);
    // Release figures need evidence on both sides, since a delta against a missing value would
    // mean nothing. The list therefore has five or eight rows, and readers should find a metric by
    // its key, not by its position.
    if (insightA.hookbaitReleaseEvidence && insightB.hookbaitReleaseEvidence) {
        const HookbaitReleaseEvidence &ra = *insightA.hookbaitReleaseEvidence;
        const HookbaitReleaseEvidence &rb = *insightB.hookbaitReleaseEvidence;
        appendCompareMetricRow(rows, QStringLiteral("soluble_release"), Text::tr("Soluble release potential"),
                               ra.solubleReleasePotential01 * 100.0, rb.solubleReleasePotential01 * 100.0, false);
        appendCompareMetricRow(rows, QStringLiteral("retention"), Text::tr("Structural retention"),
                               ra.structuralRetentionEvidence01 * 100.0, rb.structuralRetentionEvidence01 * 100.0,
                               false);
        appendCompareMetricRow(rows, QStringLiteral("release_quality"), Text::tr("Release quality"),
                               ra.releaseQuality01 * 100.0, rb.releaseQuality01 * 100.0, false);
    }
    return rows;
}

InsightConfig compareInsightConfig(const AppSettings &settings, const IngredientCatalog *catalog,
                                   const DisplayLanguage &language, quint64 catalogRevision)
{
    InsightConfig config;
    // Zero or a negative setting counts as not set and falls back to 55.0.
    config.eggLiquidMl = settings.eggLiquidMl > 0.0 ? settings.eggLiquidMl : 55.0;
    // Only the pointer is stored, so the catalog has to outlive the config and the analyses run
    // with it.
    config.catalog = catalog;
    config.catalogRevision = catalogRevision;
    // The comparison takes its advice lines from `RecipeMath::durabilityAdvice`, so the analyses
    // are not asked for any.
    config.omitAdvice = true;
    config.auditCallerTag = QStringLiteral("RecipeCompare.WhatChanged");
    config.language = language;
    return config;
}

// Fields are carried over one by one, so a snapshot field not named here does not reach the
// analyses. One that affects a score has to be added here as well, or both versions are judged
// without it.
Recipe recipeFromSnapshotEntry(const RecipeVersionSnapshot &snapshot)
{
    RecipeVersion version;
    version.name = snapshot.name;
    version.versionNumber = snapshot.versionNumber;
    version.eggsPerKg = snapshot.eggsPerKg;
    version.mlPerEgg = snapshot.mlPerEgg;
    version.extraWaterMlPerKg = snapshot.extraWaterMlPerKg;
    version.items = snapshot.items;
    version.usagePurpose = snapshot.usagePurpose;
    version.referenceProfileSelection = snapshot.referenceProfileSelection;
    version.goalProfileId = snapshot.goalProfileId;
    Recipe recipe = RecipeInsightDelta::recipeFromVersion(version, snapshot.baitType);
    // The conversion receives only the version and the bait type, so the egg source and the mass
    // accounting are set on the finished recipe and have to follow it.
    recipe.eggSourceMode = snapshot.eggSourceMode;
    recipe.eggSourceExplicitlySelected = snapshot.eggSourceExplicitlySelected;
    recipe.eggSourceReviewRequired = snapshot.eggSourceReviewRequired;
    recipe.eggSourceModeSet = snapshot.eggSourceModeStored;
    // Without it a version with a split egg system was analysed as one unified mix, and scored apart
    // from the recipes tab's score of the same version.
    recipe.massAccountingMode = snapshot.massAccountingMode;
    return recipe;
}

// Both versions are resolved against the same catalog before they are paired. Otherwise one
// ingredient could be keyed by index in A and by id in B, and would show up as one removal and one
// addition. With a null or empty catalog the lines pair by the indexes, ids and names they already
// have.
QList<CompareIngredientRow> comparisonRowsOf(const RecipeVersionSnapshot &a, const RecipeVersionSnapshot &b,
                                             const QList<Ingredient> *catalog, const DisplayLanguage &language)
{
    QList<CompareIngredientRow> rows =
        buildCompareIngredientRows(snapshotWithCatalogIndexes(a, catalog), snapshotWithCatalogIndexes(b, catalog));
    nameCompareRows(rows, language);
    return rows;
}
