/*
 * Answers what-if questions about a recipe. A run function builds a changed copy, has both states
 * analysed with the same rows and settings, and lets `compareRecipes` turn the pair into a result,
 * whose subject, scope and confidence it then sets from what it knows about the change. A step
 * series repeats the quantity run for each increment, and the scores pass through
 * `seriesFromScores` to be judged by `classifySeries`. Recipes are passed by const reference and
 * changed only as copies, and no state is kept between calls.
 */
#include "ControlledImpactRunners.h"
#include "analysis/catalogprep/AnalysisLines.h"

#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/metrics/ScorePresentation.h"

#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace ControlledIngredientImpact {

namespace {

// Grams up to this value count as absent and a dry mass up to it as zero, which also keeps the
// share divisions away from a vanishing divisor.
constexpr double kPresent = 1e-9;

bool sameId(const RecipeLine &line, const QString &trimmedId)
{
    return line.ingredientId.trimmed() == trimmedId;
}

// Works on a copy, so the caller's settings keep their tag. Tags chain from the outer caller
// inwards: "Dialog" becomes "Dialog|ControlledImpact.Removal".
InsightConfig tagged(const InsightConfig &config, const QString &tag)
{
    InsightConfig copy = config;
    copy.auditCallerTag = copy.auditCallerTag.isEmpty() ? tag : copy.auditCallerTag + QLatin1Char('|') + tag;
    return copy;
}

// Empty when no line matches and also when the first match has no name; callers need a fallback
// for both.
QString firstLineName(const Recipe &recipe, const QString &trimmedId)
{
    for (const RecipeLine &line : recipe.items) {
        if (sameId(line, trimmedId))
            return line.name;
    }
    return QString();
}

bool hasLine(const Recipe &recipe, const QString &trimmedId)
{
    return std::any_of(recipe.items.cbegin(), recipe.items.cend(),
                       [&trimmedId](const RecipeLine &line) { return sameId(line, trimmedId); });
}

/** Percent of the dry mass per stored id; empty when the dry mass is 0. */
QMap<QString, double> sharesById(const Recipe &recipe, double dryMass)
{
    QMap<QString, double> shares;
    if (dryMass <= kPresent)
        return shares;
    for (const RecipeLine &line : recipe.items)
        shares[line.ingredientId] += line.gramsPerKg / dryMass * 100.0;
    return shares;
}

// Both sides get the same rows and the same settings, so a difference in the scores stems from the
// change of the recipe and not from its surroundings.
ControlledImpactResult runPair(const Recipe &recipe, const Recipe &changed, const QList<InventoryIngredientRow> &rows,
                               const InsightConfig &config)
{
    const RecipeCompositionInsight before = RecipeInsightsService::analyzeComposition(recipe, rows, config, false);
    const RecipeCompositionInsight after = RecipeInsightsService::analyzeComposition(changed, rows, config, false);
    return compareRecipes(recipe, before, changed, after);
}

} // namespace

// Adds up all lines of the ingredient, since a recipe may list it more than once. An absent
// ingredient and one held at 0 g both give 0.
double ingredientAmount(const Recipe &recipe, const QString &id)
{
    const QString key = id.trimmed();
    double sum = 0.0;
    for (const RecipeLine &line : recipe.items) {
        if (sameId(line, key))
            sum += line.gramsPerKg;
    }
    return sum;
}

// Sets the ingredient's total to `grams`. An absent ingredient gets a new line only for a positive
// amount; otherwise the copy equals the input. A present one keeps its lines even at 0 g, unlike
// `withoutIngredient`.
Recipe withIngredientAmount(const Recipe &recipe, const QString &id, double grams, RecipeLineType lineType)
{
    Recipe copy = recipe;
    const QString key = id.trimmed();
    QList<int> lines;
    double held = 0.0;
    for (int i = 0; i < copy.items.size(); ++i) {
        if (sameId(copy.items.at(i), key)) {
            lines.append(i);
            // Negative amounts count as 0 here and in the share below, so the shares stay between
            // 0 and 1 and add up to 1.
            held += std::max(0.0, copy.items.at(i).gramsPerKg);
        }
    }
    if (lines.isEmpty()) {
        if (grams > 0.0) {
            RecipeLine line;
            line.ingredientIndex = -1;
            // Only the id is known here, so it doubles as the name; `compareRecipes` recognises
            // that case when it looks for a readable name.
            line.name = id;
            line.type = lineType;
            line.gramsPerKg = grams;
            line.ingredientId = id;
            copy.items.append(line);
        }
        return copy;
    }
    // Several lines of one ingredient keep their proportions, so the new amount
    // means the same whichever line the user thinks of.
    for (const int i : std::as_const(lines)) {
        RecipeLine &line = copy.items[i];
        // Lines of 30 g and 10 g set to 60 g become 45 g and 15 g. When the lines hold nothing
        // there is no proportion to keep and the amount is split evenly: two empty lines set to 20
        // g get 10 g each.
        const double share = held > kPresent ? std::max(0.0, line.gramsPerKg) / held : 1.0 / lines.size();
        line.gramsPerKg = grams * share;
    }
    return copy;
}

Recipe withoutIngredient(const Recipe &recipe, const QString &id)
{
    Recipe copy = recipe;
    const QString key = id.trimmed();
    copy.items.removeIf([&key](const RecipeLine &line) { return sameId(line, key); });
    return copy;
}

// Compares sums per stored id, so splitting one line into two of the same total is no change. An
// id found in one recipe only is compared with 0, which makes a replacement count as two.
int countChangedIngredients(const Recipe &recipeA, const Recipe &recipeB)
{
    QHash<QString, double> a;
    QHash<QString, double> b;
    for (const RecipeLine &line : recipeA.items)
        a[line.ingredientId] += line.gramsPerKg;
    for (const RecipeLine &line : recipeB.items)
        b[line.ingredientId] += line.gramsPerKg;
    QSet<QString> ids;
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        ids.insert(it.key());
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        ids.insert(it.key());
    int changed = 0;
    for (const QString &id : std::as_const(ids)) {
        if (std::abs(a.value(id, 0.0) - b.value(id, 0.0)) > 1e-6)
            ++changed;
    }
    return changed;
}

// Leaves out differences below 1e-9, so the list names only the properties that moved. A null list
// is ignored.
void appendStageDelta(QList<ScoreStageDelta> *list, const QString &propertyId, double before, double after)
{
    if (!list || std::abs(after - before) < 1e-9)
        return;
    list->append({propertyId, before, after, after - before});
}

// `b` is the state before and `a` the one after; swapping them would turn the sign of each delta.
void collectStageDeltas(ControlledImpactResult *result, const RecipeCompositionInsight &b,
                        const RecipeCompositionInsight &a)
{
    if (!result)
        return;
    QList<ScoreStageDelta> *list = &result->stageDeltas;
    appendStageDelta(list, QStringLiteral("bindingScore"), b.bindingScore, a.bindingScore);
    appendStageDelta(list, QStringLiteral("solubilityScore"), b.solubilityScore, a.solubilityScore);
    appendStageDelta(list, QStringLiteral("digestibilityScore"), b.digestibilityScore, a.digestibilityScore);
    appendStageDelta(list, QStringLiteral("leakageScore"), b.leakageScore, a.leakageScore);
    appendStageDelta(list, QStringLiteral("oilScore"), b.oilScore, a.oilScore);
    appendStageDelta(list, QStringLiteral("structureScore"), b.structureScore, a.structureScore);
    appendStageDelta(list, QStringLiteral("attractionScore"), b.attractionScore, a.attractionScore);
    appendStageDelta(list, QStringLiteral("synergyScore"), b.synergyScore, a.synergyScore);
}

// Explains why shares move though an ingredient's grams did not. `result->ingredientId` has to be
// set already, because the subject of the comparison is left out of the list of losers.
void normalizationEffects(ControlledImpactResult *result, const Recipe &recipeBefore, const Recipe &recipeAfter)
{
    if (!result)
        return;
    const double d = RecipeMath::dryGramsOfRecipe(recipeBefore);
    const double c = RecipeMath::dryGramsOfRecipe(recipeAfter);
    if (std::abs(c - d) > 1e-6)
        result->normalizationEffects.append(
            QStringLiteral("Formula dry mass changed from %1 g/kg to %2 g/kg; relative shares of other ingredients "
                           "were renormalized.")
                .arg(QString::number(d, 'f', 1), QString::number(c, 'f', 1)));
    else
        result->normalizationEffects.append(
            QStringLiteral("Total dry mix mass was preserved; shares reflect redistribution within a constant total."));

    const QMap<QString, double> before = sharesById(recipeBefore, d);
    const QMap<QString, double> after = sharesById(recipeAfter, c);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const double was = it.value();
        const double now = after.value(it.key(), 0.0);
        // Only losses are reported. With 200 g in 1000 g of dry mix an ingredient holds 20%; if
        // another one grows by 250 g the dry mass is 1250 g and its share falls to 16%, though it
        // still weighs 200 g.
        if (was - now <= 1e-6 || it.key() == result->ingredientId)
            continue;
        QString name;
        for (const RecipeLine &line : recipeBefore.items) {
            if (line.ingredientId == it.key()) {
                name = line.name;
                break;
            }
        }
        if (name.isEmpty())
            name = it.key();
        result->normalizationEffects.append(QStringLiteral("Ingredient %1 lost formula share (%2% → %3%).")
                                                .arg(name, QString::number(was, 'f', 1), QString::number(now, 'f', 1)));
    }
}

// Derives everything from the two recipes and insights, without knowing which change was asked
// for. The run functions therefore overwrite some of the fields; a direct caller gets the derived
// ones.
ControlledImpactResult compareRecipes(const Recipe &recipeBefore, const RecipeCompositionInsight &insightBefore,
                                      const Recipe &recipeAfter, const RecipeCompositionInsight &insightAfter)
{
    ControlledImpactResult r;
    r.valid = true;
    r.qualityBefore = insightBefore.recipeQualityScore;
    r.qualityAfter = insightAfter.recipeQualityScore;
    r.qualityDelta = r.qualityAfter - r.qualityBefore;
    r.displayScoreBefore = ScorePresentation::calibratedQualityScore(r.qualityBefore);
    r.displayScoreAfter = ScorePresentation::calibratedQualityScore(r.qualityAfter);
    r.displayScoreDelta = r.displayScoreAfter - r.displayScoreBefore;

    const int n = countChangedIngredients(recipeBefore, recipeAfter);
    // Two changed ids are read as a replacement, one gone and one come, though two amended amounts
    // look the same here. No change at all falls under the single-ingredient scope, with the
    // change kind left at None.
    r.scope = n <= 1 ? AttributionScope::SingleIngredientControlledChange
                     : n == 2 ? AttributionScope::Replacement : AttributionScope::MultiIngredientChange;
    // Also covers two changed ingredients, so the replacement scope starts with this warning and
    // the lower confidence.
    if (n > 1) {
        r.warnings.append(QStringLiteral("Multiple ingredients changed; score deltas are not isolated to a single ingredient."));
        r.confidence = 0.55;
    }

    QStringList ids;
    for (const Recipe *recipe : {&recipeBefore, &recipeAfter}) {
        for (const RecipeLine &line : recipe->items) {
            const QString id = line.ingredientId.trimmed();
            if (!ids.contains(id))
                ids.append(id);
        }
    }
    // Sorting makes the choice of the subject independent of the line order: of several changed
    // ingredients the one whose id comes first is described.
    std::sort(ids.begin(), ids.end());
    for (const QString &id : std::as_const(ids)) {
        if (id.isEmpty())
            continue;
        const double before = ingredientAmount(recipeBefore, id);
        const double after = ingredientAmount(recipeAfter, id);
        if (std::abs(after - before) < 1e-6)
            continue;
        r.ingredientId = id;
        QString name = firstLineName(recipeAfter, id);
        // A line appended by `withIngredientAmount` is named after its id. The earlier recipe may
        // hold a better name, and the id itself remains as the last resort.
        if (!hasLine(recipeAfter, id) || name.isEmpty() || name == id)
            name = firstLineName(recipeBefore, id);
        if (name.isEmpty())
            name = id;
        r.ingredientName = name;
        r.gramsBefore = before;
        r.gramsAfter = after;
        r.gramsDelta = after - before;
        const double dryBefore = RecipeMath::dryGramsOfRecipe(recipeBefore);
        const double dryAfter = RecipeMath::dryGramsOfRecipe(recipeAfter);
        r.shareBeforePct = dryBefore > kPresent ? before / dryBefore * 100.0 : 0.0;
        r.shareAfterPct = dryAfter > kPresent ? after / dryAfter * 100.0 : 0.0;
        if (before <= kPresent && after > kPresent)
            r.changeKind = ControlledChangeKind::Added;
        else if (after <= kPresent && before > kPresent)
            r.changeKind = ControlledChangeKind::Removed;
        else
            r.changeKind = ControlledChangeKind::AmountChanged;
        // The result has room for one subject, so the first changed ingredient ends the search.
        break;
    }

    // Categories can be compared only when both analyses produced a breakdown; otherwise the
    // attribution stays empty and the rest of the result still holds.
    if (insightBefore.performanceBreakdown.valid && insightAfter.performanceBreakdown.valid) {
        const PerformanceBreakdownDelta delta =
            RecipePerformanceBreakdown::categoryDelta(insightBefore.performanceBreakdown, insightAfter.performanceBreakdown);
        for (PerformanceContribution row : delta.rows) {
            // The rows are differences of two breakdowns, not contributions measured in one
            // recipe, and are marked so for the report.
            row.attributionKind = AttributionKind::DerivedDelta;
            r.attribution.append(row);
        }
    }
    collectStageDeltas(&r, insightBefore, insightAfter);
    // Has to follow the loop above, which sets the ingredient id this call leaves out.
    normalizationEffects(&r, recipeBefore, recipeAfter);
    return r;
}

ControlledImpactResult runQuantityChange(const Recipe &recipe, const QString &id, double newAmountG,
                                         const QList<InventoryIngredientRow> &rows, const InsightConfig &config)
{
    // The looked-up type takes effect only if the ingredient is absent and a line is appended;
    // existing lines keep their own type.
    const Recipe changed = withIngredientAmount(recipe, id, newAmountG, lineTypeFor(id, rows, config.catalog));
    ControlledImpactResult r = runPair(recipe, changed, rows, tagged(config, QStringLiteral("ControlledImpact.Quantity")));
    // The caller changed exactly this ingredient, so the subject, scope and full confidence are
    // known and replace what the comparison inferred. This holds even if the amount did not move
    // and the comparison found no subject.
    r.ingredientId = id;
    r.changeKind = ControlledChangeKind::AmountChanged;
    r.scope = AttributionScope::SingleIngredientControlledChange;
    r.confidence = 1.0;
    r.warnings.clear();
    return r;
}

ControlledImpactResult runAddAmount(const Recipe &recipe, const QString &id, double addedG,
                                    const QList<InventoryIngredientRow> &rows, const InsightConfig &config)
{
    // The quantity run expects a total: 50 g present and 20 g added are tested as 70 g.
    return runQuantityChange(recipe, id, ingredientAmount(recipe, id) + addedG, rows, config);
}

ControlledImpactResult runRemoval(const Recipe &recipe, const QString &id, const QList<InventoryIngredientRow> &rows,
                                  const InsightConfig &config)
{
    const Recipe changed = withoutIngredient(recipe, id);
    ControlledImpactResult r = runPair(recipe, changed, rows, tagged(config, QStringLiteral("ControlledImpact.Removal")));
    r.ingredientId = id;
    r.changeKind = ControlledChangeKind::Removed;
    r.scope = AttributionScope::SingleIngredientControlledChange;
    r.confidence = 1.0;
    r.warnings.clear();
    return r;
}

ControlledImpactResult runReplacement(const Recipe &recipe, const QString &sourceId, const QString &replacementId,
                                      double amountG, const QList<InventoryIngredientRow> &rows,
                                      const InsightConfig &config)
{
    // The source goes out first, then the replacement is set. `amountG` is the replacement's total
    // afterwards, also when the recipe already held some of it.
    const Recipe changed = withIngredientAmount(withoutIngredient(recipe, sourceId), replacementId, amountG,
                                                lineTypeFor(replacementId, rows, config.catalog));
    ControlledImpactResult r =
        runPair(recipe, changed, rows, tagged(config, QStringLiteral("ControlledImpact.Replacement")));
    r.ingredientId = replacementId;
    r.changeKind = ControlledChangeKind::Replaced;
    r.scope = AttributionScope::Replacement;
    r.warnings.append(QStringLiteral("Replacement changes two ingredients; deltas are joint effects."));
    // Replaces the 0.55 the comparison gives for more than one changed ingredient: the change is
    // deliberate, but its effect still cannot be split between the two.
    r.confidence = 0.7;
    return r;
}

DiminishingReturnsSeries runDiminishingReturns(const Recipe &recipe, const QString &id, const QList<double> &incrementsG,
                                               const QList<InventoryIngredientRow> &rows, const InsightConfig &config)
{
    DiminishingReturnsSeries series;
    // The returned series is not valid, which `classifySeries` reads as insufficient evidence.
    if (incrementsG.size() < 2)
        return series;
    const InsightConfig taggedConfig = tagged(config, QStringLiteral("ControlledImpact.DiminishingReturns"));
    const double q0 = RecipeInsightsService::analyzeComposition(recipe, rows, taggedConfig, false).recipeQualityScore;
    const double base = ingredientAmount(recipe, id);
    QList<double> scores;
    scores.reserve(incrementsG.size());
    // Each increment counts from the starting amount, not from the step before: 50 g with
    // increments 10 and 20 tests 60 g and 70 g. Each step also analyses the unchanged recipe
    // again, so three increments cost seven analyses. The untagged settings are passed on because
    // the quantity run adds its own tag.
    for (const double m : incrementsG)
        scores.append(runQuantityChange(recipe, id, base + m, rows, config).qualityAfter);
    return seriesFromScores(incrementsG, q0, scores);
}

// Needs no analysis, only scores. A baseline of 50 with scores 53, 55 and 56 gives gains 3, 5 and
// 6 and marginal gains 3, 2 and 1, which is diminishing. Surplus entries of the longer list are
// ignored, and empty lists give a valid series without steps.
DiminishingReturnsSeries seriesFromScores(const QList<double> &incrementsG, double baselineQuality,
                                          const QList<double> &scoreAfter)
{
    DiminishingReturnsSeries series;
    bool running = true;
    const qsizetype n = std::min(incrementsG.size(), scoreAfter.size());
    for (qsizetype i = 0; i < n; ++i) {
        const double gain = scoreAfter.at(i) - baselineQuality;
        // The first step has no predecessor, so its marginal gain is its full gain over the
        // baseline.
        const double marginal = series.gains.isEmpty() ? gain : gain - series.gains.last();
        if (!series.marginalGains.isEmpty()) {
            // One step that does not fall by more than 1e-9 ends the diminishing run for good. The
            // negated form makes a NaN end it too.
            if (!(marginal < series.marginalGains.last() - 1e-9))
                running = false;
            // Not tested for the first step; `classifySeries` looks at all marginal gains and
            // catches a loss there.
            if (marginal < 0.0)
                series.negativeReturn = true;
        }
        series.incrementsG.append(incrementsG.at(i));
        series.scoreAfter.append(scoreAfter.at(i));
        series.gains.append(gain);
        series.marginalGains.append(marginal);
    }
    series.diminishing = running && series.marginalGains.size() >= 2;
    series.valid = true;
    return series;
}

// The order of the tests decides, since a series can meet several of them. A loss comes first:
// marginal gains of 0.02 and -0.01 are a negative return although both lie within the plateau
// band.
DiminishingReturnsClass classifySeries(const DiminishingReturnsSeries &series)
{
    using C = DiminishingReturnsClass;
    const QList<double> &m = series.marginalGains;
    if (!series.valid || series.gains.size() < 2 || m.size() < 2)
        return C::InsufficientEvidence;
    if (series.negativeReturn || std::any_of(m.cbegin(), m.cend(), [](double v) { return v < -1e-6; }))
        return C::NegativeReturn;
    // Tested before the diminishing flag, so marginal gains of 0.04 and 0.02 are a plateau
    // although they fall.
    if (std::all_of(m.cbegin(), m.cend(), [](double v) { return std::abs(v) <= 0.05; }))
        return C::Plateau;
    if (series.diminishing)
        return C::DiminishingBenefit;
    // Each marginal gain has to exceed the one before. Equal gains such as 2 and 2 are neither
    // increasing nor diminishing and end as insufficient evidence, as does a series that goes up
    // and down.
    bool increasing = true;
    for (int i = 1; i < m.size(); ++i) {
        if (!(m.at(i) > m.at(i - 1) + 1e-6))
            increasing = false;
    }
    return increasing ? C::IncreasingBenefit : C::InsufficientEvidence;
}

// Starts from the previous baseline and renews recipe, name, type and identity together, so they
// describe the same state; a new identity also changes the cache keys built from it.
ControlledImpactBaseline refreshedBaseline(const ControlledImpactBaseline &previous, const Recipe &recipe,
                                           const QList<InventoryIngredientRow> &rows, const InsightConfig &config)
{
    ControlledImpactBaseline baseline = previous;
    baseline.recipe = recipe;
    baseline.recipeName = recipe.name;
    baseline.recipeType = recipe.baitType;
    baseline.recipeIdentity = recipeFingerprint(recipe);
    baseline.valid = true;
    // Cleared first, so that without rows no insight of the earlier recipe remains. The baseline
    // is valid all the same and then carries a default insight.
    baseline.insight = RecipeCompositionInsight();
    if (!rows.isEmpty()) {
        baseline.insight = RecipeInsightsService::analyzeComposition(
            recipe, rows, tagged(config, QStringLiteral("ControlledImpact.RefreshBaseline")), false);
    }
    return baseline;
}

} // namespace ControlledIngredientImpact
