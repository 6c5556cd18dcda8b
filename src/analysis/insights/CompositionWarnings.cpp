/*
 * Turns the aggregates in `CompositionCoreState` into advice texts, appended to the insight's
 * lists and to the analysis notes. `writeCompositionWarnings` derives release speed, rolling
 * difficulty and the oil grams, then runs the writers in a fixed sequence over the same mutable
 * state. That sequence matters: the soluble-trigger gate sets flags and a trigger weight that the
 * mix-type and weak-point writers read, and the weak-point writer rescales the oil grams. The
 * inventory is indexed by canonical key once, for both the missing-ingredient check and the line
 * costs. The line keyword tests and `writeShelfTexts` stand outside that sequence.
 */
#include "analysis/insights/CompositionWarnings.h"

#include "analysis/AnalysisLog.h"
#include "analysis/catalogprep/KnowledgeEntryTags.h"
#include "catalog/CanonicalIngredientKey.h"
#include "analysis/insights/RecipeInsightsText.h"
#include "analysis/metrics/PropertyMetricSemantics.h"
#include "core/KeywordMatch.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <initializer_list>

using namespace RecipeInsightsService;

namespace {

// About 0.633. The performance warning, the oil and solubility conflict and the weak point share
// it, so they start at the same intensity; the cold water text in the `warnings` list starts
// later, above 0.7.
constexpr double kHighOilIntensity = 19.0 / 30.0;

// Case-sensitive substring test, so callers pass lower-cased text and lower-case words. A word
// also matches inside a longer one; where that would mislead, `containsWordStart` is used instead.
bool containsAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

// Rounds to a number without decimals for the texts: 3.6 becomes "4".
QString whole(double value)
{
    return QString::number(value, 'f', 0);
}

const char *boolText(bool value)
{
    return value ? "true" : "false";
}


// Needs `releaseSpeed` and `rollingDifficulty`, which `writeCompositionWarnings` sets just before
// the call. The comparisons are strict, so a value exactly on a limit writes nothing: a release
// speed of 0.25 or 0.75 counts as neither slow nor fast.
void writeReleaseAndStructure(CompositionCoreState &state)
{
    RecipeCompositionInsight &insight = state.insight;
    if (state.releaseSpeed > 0.75)
        insight.performanceWarnings.append(
            RecipeInsightsText::tr("Attraction release is fast. Signals may leak quickly in water."));
    if (state.releaseSpeed < 0.25)
        insight.performanceWarnings.append(
            RecipeInsightsText::tr("Attraction release is slow. Signal release may take longer."));
    // "Very hard" is the hardness label's top band: from 0.75 the warning said "very hard" beside a
    // hardness row that still read "Hard".
    if (PropertyMetricSemantics::bandIndex(PropertyMetric::Hardness, 100.0 * state.hardnessScore) == 5)
        insight.performanceWarnings.append(
            RecipeInsightsText::tr("Boilie structure may be very hard. Signal release may take longer."));
    // The leakage sum is the ingredients' own leakage before the matrix holds it back, not the bait's
    // leakage score that the Leakage row grades: each warning names its figure, so "very high" here
    // is not read as a second verdict on the score.
    if (state.leakageSum < 0.2)
        insight.performanceWarnings.append(RecipeInsightsText::tr(
            "Leakage potential of the ingredients: low. Attraction release may be slow."));
    else if (state.leakageSum > kVeryHighIngredientLeakage)
        insight.performanceWarnings.append(RecipeInsightsText::tr(
            "Leakage potential of the ingredients: very high — soluble signals may release quickly."));
    if (state.rollingDifficulty > 0.75)
        insight.performanceWarnings.append(RecipeInsightsText::tr("Mix may be difficult to roll"));
    if (state.waterAbsorptionSum > 0.7)
        insight.performanceWarnings.append(RecipeInsightsText::tr("Mix may swell significantly during cooking"));
    // The one favourable text here, so it goes to the nutrition details and not to a warning list.
    if (state.digestibilitySum > 0.5)
        insight.nutritionDetails.append(RecipeInsightsText::tr("Protein base of the mix is strong"));
    if (state.bindingSum < 0.25)
        insight.formulationSuggestions.append(
            RecipeInsightsText::tr("Structural binder base is weak. Consider semolina or wheat gluten"));
}

// Decides once whether the recipe lacks soluble triggers and keeps the result in `state`.
// `writeMixTypeAndScoreWarnings` reads the flags and `showLowSolubleWarning`, and
// `writeWeakPoints` reads `triggerWeight`, so both must run after this.
void writeSolubleTriggerGate(CompositionCoreState &state)
{
    // The limits are shares of the dry mix and are inclusive: a yeast weight of 0.03 sets its
    // flag, 0.029 does not.
    state.hasHydrolysate = state.hydrolysateWeight >= 0.03;
    state.hasYeastExtract = state.yeastWeight >= 0.03;
    state.hasLiverPowder = state.liverWeight >= 0.02;
    state.hasKrill = state.krillWeight >= 0.02;
    // Unlike the four flags above, this one has no minimum dose: a single line whose name holds
    // either word sets it, whatever its grams or type. It is reset first so that an earlier value
    // cannot survive.
    state.hasGLM = false;
    const ResolvedLines &resolved = state.resolved();
    for (qsizetype i = 0; i < state.recipe.items.size(); ++i) {
        // The resolved lines run parallel to `recipe.items`, so the same index addresses both.
        const QString &lower = resolved.at(i).lowerName;
        if (lower.contains(QLatin1String("mussel")) || lower.contains(QLatin1String("glm"))) {
            state.hasGLM = true;
            break;
        }
    }
    // Only yeast and hydrolysates count towards the weight; liver, krill and mussel act through
    // their flags. The density is the same figure in percent: 0.04 yeast plus 0.02 hydrolysate
    // gives a weight of 0.06 and a density of 6.
    state.triggerWeight = state.yeastWeight + state.hydrolysateWeight;
    state.solubleTriggerDensity = 100.0 * state.triggerWeight;

    // One condition is enough: a single trigger at working dose silences the low-soluble texts,
    // even when the solubility score is poor.
    const bool strongTriggers = state.solubilityScore >= 0.65 || state.solubleTriggerDensity >= 55.0
        || state.hasHydrolysate || state.hasYeastExtract || state.hasLiverPowder || state.hasGLM || state.hasKrill;
    // Taking the larger of the two figures means both must lie below 0.15: a blend of 0.05 with a
    // solubility sum of 0.2 raises no warning. Corn steep or two attractor lines also prevent it.
    state.showLowSolubleWarning = std::max(state.signalBlend, state.solubilitySum) < 0.15 && !strongTriggers
        && !state.cornSteep && state.attractorLineCount < 2;
    // The audit switch changes only the log; the flags and texts are the same with or without it.
    if (state.scoreAudit)
        qCDebug(lcAnalysis).noquote().nospace()
            << "[WARNING_GATE_SOLUBLE]" << " showLowSolubleWarning=" << boolText(state.showLowSolubleWarning)
            << " solubility=" << state.solubilityScore << " solubleTriggerDensity=" << state.solubleTriggerDensity
            << " hasHydrolysate=" << boolText(state.hasHydrolysate) << " hasYeastExtract="
            << boolText(state.hasYeastExtract) << " hasLiverPowder=" << boolText(state.hasLiverPowder) << " hasGLM="
            << boolText(state.hasGLM) << " hasKrill=" << boolText(state.hasKrill);
    if (state.showLowSolubleWarning)
        state.insight.formulationSuggestions.append(RecipeInsightsText::tr(
            "Soluble trigger level is low. Yeast extract or hydrolysates may improve attraction"));
}

// Must follow `writeSolubleTriggerGate`. The tests are independent, not a ladder, so one value can
// produce several texts: a binding score of 0.85 is reported as binder-heavy, gets a reduction
// figure and is listed as a conflict. An oil level of 4 likewise yields a suggestion, a
// performance warning and an amount to add.
void writeMixTypeAndScoreWarnings(CompositionCoreState &state)
{
    RecipeCompositionInsight &insight = state.insight;
    if (state.oilSum > 0.25)
        insight.performanceWarnings.append(RecipeInsightsText::tr("Oil content of the mix is relatively high"));
    // These suggest liver powder or yeast extract: never to a recipe that already holds one at the
    // dose the trigger flags count as working (3 % yeast, 2 % liver of the dry mix).
    const bool holdsSuggestedTrigger = state.hasYeastExtract || state.hasLiverPowder;
    if (state.marineWeight > 0.3 && state.hydrolysateWeight < 0.1 && !holdsSuggestedTrigger)
        insight.formulationSuggestions.append(RecipeInsightsText::tr(
            "Fishmeal based mixes often benefit from hydrolysates such as liver powder or yeast extract"));
    // Tests the binding sum of the ingredients, not the binding score that the warnings further
    // down use.
    if (state.milkWeight > 0.3 && state.bindingSum < 0.25)
        insight.formulationSuggestions.append(
            RecipeInsightsText::tr("Milk protein mixes often require structural binders such as semolina"));
    if (state.birdfoodWeight > 0.25 && state.hydrolysateWeight < 0.1 && !holdsSuggestedTrigger)
        insight.formulationSuggestions.append(RecipeInsightsText::tr(
            "Birdfood mixes perform well with soluble triggers like yeast extract or liver powder"));
    if (state.oilLevel < 5.0)
        insight.formulationSuggestions.append(RecipeInsightsText::tr(
            "Energy level is low. Small additions of salmon oil or fish oil may improve caloric value."));
    if (state.digestibilityScore < 0.3)
        insight.formulationSuggestions.append(
            RecipeInsightsText::tr("Digestibility is low. Consider milk proteins, CPSP or enzymatic fishmeal."));

    if (state.bindingScore > 0.65)
        insight.performanceWarnings.append(
            RecipeInsightsText::tr("Mix is binder-heavy. Consider increasing soluble ingredients."));
    if (state.bindingScore < 0.2)
        // 0.2 lies in the binding label's "Low" band, so the warning says low, not very low.
        insight.performanceWarnings.append(RecipeInsightsText::tr("Binding strength is low. Mix may crumble."));
    // The score alone is not enough: the gate must agree, so a recipe with a working trigger is
    // not told that its attraction leakage is limited.
    if (state.solubilityScore < 0.2 && state.showLowSolubleWarning)
        insight.performanceWarnings.append(
            RecipeInsightsText::tr("Solubility is low. Attraction leakage may be limited."));
    if (state.solubilityScore > 0.75)
        insight.performanceWarnings.append(
            RecipeInsightsText::tr("Very high solubility may reduce structural durability."));
    if (state.oilLevel < 5.0)
        insight.performanceWarnings.append(RecipeInsightsText::tr("Oil level is low. Energy density may be limited."));
    if (state.oilIntensity >= kHighOilIntensity)
        insight.performanceWarnings.append(
            RecipeInsightsText::tr("High oil intensity may reduce cold water attraction."));

    // The advised cut is the distance to 0.65 in points, held between 5 and 20: a score of 0.72
    // gives 7 %, while 0.9 would give 25 and is capped at 20 %.
    if (state.bindingScore > 0.7)
        insight.optimizationSuggestions.append(
            RecipeInsightsText::tr("Reduce strong binders by approximately %1% to improve leakage")
                .arg(whole(std::clamp((state.bindingScore - 0.65) * 100.0, 5.0, 20.0))));
    // Measured against 0.4 while the text starts below 0.35, so the smallest advice is about 5 %.
    // A score of 0.32 gives 8 %; 0.1 would give 30 and is capped at 15 %.
    if (state.solubilityScore < 0.35)
        insight.optimizationSuggestions.append(
            RecipeInsightsText::tr(
                "Increase soluble ingredients by approximately %1% (yeast extract, liver powder, hydrolysates)")
                .arg(whole(std::clamp((0.4 - state.solubilityScore) * 100.0, 5.0, 15.0))));
    // Each missing point up to 8 counts as 0.6 % of oil, with at least 3 % advised: a level of 2
    // gives 3.6, shown as 4 %, and a level of 6 gives 1.2, raised to 3 %.
    if (state.oilLevel < 8.0)
        insight.optimizationSuggestions.append(
            RecipeInsightsText::tr("Energy density is low. Consider adding %1% fish oil or salmon oil")
                .arg(whole(std::clamp((8.0 - state.oilLevel) * 0.6, 3.0, 10.0))));

    // From here the texts go to the conflict list. Except for the very strong binding test, each
    // one needs two scores to be unfavourable together.
    if (state.bindingScore > 0.65 && state.solubilityScore < 0.25)
        insight.ingredientConflicts.append(
            RecipeInsightsText::tr("High binding combined with low solubility may reduce bait leakage"));
    if (state.oilIntensity >= kHighOilIntensity && state.solubilityScore < 0.25)
        insight.ingredientConflicts.append(
            RecipeInsightsText::tr("High oil intensity with low solubility may suppress attraction release"));
    if (state.bindingScore > 0.8)
        insight.ingredientConflicts.append(
            RecipeInsightsText::tr("Very strong binding ingredients may harden the bait excessively"));
    if (state.digestibilityScore < 0.3 && state.bindingScore > 0.5)
        insight.ingredientConflicts.append(
            RecipeInsightsText::tr("Low digestibility combined with heavy binders may reduce feeding response"));
}

// Writes the cold water verdict, then the structural texts. The latter go to `warnings`, a
// separate list from `performanceWarnings`, so a binding score below 0.2 is mentioned in both.
void writeColdWaterAndStructural(CompositionCoreState &state)
{
    RecipeCompositionInsight &insight = state.insight;
    // The factor is read only when some weight stands behind it. From 0.85 to 1.1, limits
    // included, the profile counts as ordinary and nothing is written.
    if (state.coldWaterFactor.weight > 0.0) {
        const double factor = state.coldWaterFactor.mean();
        if (factor > 1.1)
            state.analysisNotes.append(RecipeInsightsText::tr("Recipe shows strong cold water attraction profile"));
        else if (factor < 0.85)
            insight.performanceWarnings.append(
                RecipeInsightsText::tr("High oil or dense ingredients may reduce cold water performance"));
    }

    if (state.bindingScore < 0.2)
        insight.warnings.append(RecipeInsightsText::tr("Low binding may cause crumbly boilies"));
    if (state.bindingScore > 0.8)
        insight.warnings.append(RecipeInsightsText::tr("Very strong binding may reduce leakage"));
    if (state.solubilityScore > 0.8)
        insight.warnings.append(RecipeInsightsText::tr("Very soluble mix may break down too quickly"));
    if (state.oilIntensity > 0.7)
        insight.warnings.append(RecipeInsightsText::tr("High oil content may reduce cold water attraction"));
    if (state.digestibilityScore < 0.3)
        insight.warnings.append(RecipeInsightsText::tr("Low digestibility may reduce feeding response"));
    // Overlaps with the crumbling test above: a score of 0.22 gets only this text, a score of 0.15
    // gets both. The binder names go to the notes, apart from the warning itself.
    if (state.bindingScore < 0.25) {
        insight.warnings.append(RecipeInsightsText::tr("Mix lacks strong binder"));
        state.analysisNotes.append(RecipeInsightsText::tr("Suggested binders: egg albumin, wheat gluten, blood plasma"));
    }
    if (state.solubilityScore < 0.2)
        state.analysisNotes.append(RecipeInsightsText::tr(
            "Consider soluble ingredients to improve leakage (e.g. liver powder, yeast, hydrolysates)"));
    if (state.digestibilityScore < 0.25)
        state.analysisNotes.append(
            RecipeInsightsText::tr("Digestibility could improve with milk proteins or enzymatic fishmeal"));
}

// Works on its own copy of the list. Texts count as repeats only when they are identical,
// including case; sorting makes the result independent of the order in which entries were added.
QStringList sortedWithoutRepeats(QStringList list)
{
    list.removeDuplicates();
    std::sort(list.begin(), list.end());
    return list;
}

// Suggests up to three fixed ingredients, each when a score calls for it and no recipe line
// already carries a matching tag. `rows` must be keyed by canonical ingredient key, as
// `writeCompositionWarnings` builds it.
void writeSuggestedIngredients(CompositionCoreState &state, const QHash<QString, const InventoryIngredientRow *> &rows)
{
    bool triggerTag = false;
    bool oilTag = false;
    bool birdfoodTag = false;
    const QList<RecipeLine> &lines = state.recipe.items;
    const ResolvedLines &resolvedLines = state.resolved();
    // Lines of each type count here, liquids included, since one tagged line is enough to drop the
    // matching suggestion.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ResolvedLine &resolved = resolvedLines.at(i);
        // The entry under the name's key is most often the line's own, whose tags are split already.
        const QStringList tags = resolved.knowledge && resolved.knowledgeKey == resolved.nameKey
                                     ? resolved.knowledgeTags.lowerCase
                                     : entryTags(state.intelligence, resolved.nameKey);
        // Tags are compared whole: "oil" sets the oil flag, but a tag such as "fish oil" does not.
        for (const QString &tag : tags) {
            if (tag == QLatin1String("yeast") || tag == QLatin1String("extract") || tag == QLatin1String("hydrolysate"))
                triggerTag = true;
            else if (tag == QLatin1String("oil"))
                oilTag = true;
            else if (tag == QLatin1String("birdfood"))
                birdfoodTag = true;
        }
    }
    QStringList suggested;
    // These names are not translated: their canonical keys are looked up in the inventory below,
    // and a translated name would give another key.
    if (state.solubilityScore < 0.4 && !triggerTag)
        suggested << QStringLiteral("Brewers Yeast");
    if (state.oilIntensity < 0.08 && !oilTag)
        suggested << QStringLiteral("Salmon Oil");
    if (state.bindingScore > 0.55 && !birdfoodTag)
        suggested << QStringLiteral("CLO Birdfood");
    QStringList missing;
    // Missing means that no inventory row has the key. The amount in stock is not looked at.
    for (const QString &name : std::as_const(suggested)) {
        if (!rows.contains(canonicalIngredientKey(name)))
            missing << name;
    }
    // Appends first and then cleans the whole list, so names already stored there are merged with
    // the new ones instead of being replaced.
    state.insight.suggestedIngredients.append(suggested);
    state.insight.suggestedIngredients = sortedWithoutRepeats(state.insight.suggestedIngredients);
    state.insight.missingInventoryIngredients.append(missing);
    state.insight.missingInventoryIngredients = sortedWithoutRepeats(state.insight.missingInventoryIngredients);
}

// Collects the weak points in a local list and adds them to the warnings with a common prefix. It
// needs `triggerWeight` from the soluble-trigger gate.
void writeWeakPoints(CompositionCoreState &state)
{
    const double D = state.dryDivisor;
    // Changes `oilShare` in place from grams to a share of the dry mix, so this writer may run
    // only once after `writeCompositionWarnings` has set the grams. With a divisor of 1000, 50 g
    // becomes 0.05, which is above the 0.04 limit used below.
    state.oilShare = state.oilShare / D;
    QStringList weak;
    // Below 0.06 is very low, from 0.06 to just under 0.1 modest, and from 0.1 nothing is written.
    if (state.triggerWeight < 0.06)
        weak << RecipeInsightsText::tr("Soluble trigger density is very low");
    else if (state.triggerWeight < 0.1)
        weak << RecipeInsightsText::tr("Soluble trigger level is modest");
    // The protein group is still undivided here, unlike `oilShare`, hence the division within the
    // test.
    if (state.proteinGroup / D < 0.16)
        weak << RecipeInsightsText::tr("Protein density may be too low for long-term foodbait");
    if (state.bindingScore > 0.7)
        weak << RecipeInsightsText::tr("Binder density is high and may restrict leakage");
    if (state.bindingScore < 0.18)
        weak << RecipeInsightsText::tr("Structural binder base may be insufficient");

    // Either figure is enough to call the mix energy-rich. This keeps a small oil share from being
    // reported as low energy when the fat level already reaches 8.
    const bool highEnergyProfile = state.insight.oilScore >= 0.7 || state.oilLevel >= 8.0;
    const bool showLowEnergyWarning = state.oilShare < 0.04 && !highEnergyProfile;
    if (state.scoreAudit)
        qCDebug(lcAnalysis).noquote().nospace()
            << "[WARNING_GATE_ENERGY]" << " showLowEnergyWarning=" << boolText(showLowEnergyWarning) << " oilScore="
            << state.insight.oilScore << " fatPercent=" << state.oilLevel << " energyDensityScore=" << -1
            << " highEnergyProfile=" << boolText(highEnergyProfile);
    // The `else` keeps the two texts apart: one recipe is never told both that its energy is low
    // and that its oil intensity is high.
    if (showLowEnergyWarning)
        weak << RecipeInsightsText::tr("Energy density is low which may limit feeding duration");
    else if (state.oilIntensity >= kHighOilIntensity)
        weak << RecipeInsightsText::tr("High oil intensity may reduce cold water attraction");
    if (state.digestibilityScore < 0.3)
        weak << RecipeInsightsText::tr("Digestibility may be too low for optimal feeding response");
    if (state.marineWeight > 0.15 && state.hydrolysateWeight < 0.05 && state.yeastWeight < 0.05)
        weak << RecipeInsightsText::tr("Marine bait lacks soluble amino triggers");
    for (const QString &point : std::as_const(weak))
        state.insight.warnings.append(RecipeInsightsText::tr("Weak point detected: %1").arg(point));
}

// Looks at pairs of scores, mostly one high and one low, so a single extreme value does not
// trigger a text here.
void writeTextureSuggestions(CompositionCoreState &state)
{
    RecipeCompositionInsight &insight = state.insight;
    if (state.digestibilityScore > 0.7 && state.solubilityScore < 0.3)
        insight.formulationSuggestions.append(RecipeInsightsText::tr(
            "Protein sources dominate the mix. Adding birdfood or semolina may improve texture"));
    if (state.bindingScore < 0.25 && state.solubilityScore > 0.6)
        insight.formulationSuggestions.append(
            RecipeInsightsText::tr("Mix may lack structural base. Consider semolina or wheat gluten"));
    if (state.oilIntensity < 0.08 && state.digestibilityScore > 0.5)
        insight.formulationSuggestions.append(
            RecipeInsightsText::tr("Energy density could improve with fish oil or salmon oil"));
}

// The cost of one recipe line that has an inventory row; lines without a row never become one.
struct LineCost
{
    QString name;
    double cost = 0.0;
};

// Writes the cost shares, then the texts on dominant and expensive lines. The shares refer only to
// the lines passed in, so ingredients without an inventory row are neither listed nor part of the
// total.
void writeCosts(CompositionCoreState &state, const QList<LineCost> &costs)
{
    RecipeCompositionInsight &insight = state.insight;
    double total = 0.0;
    for (const LineCost &line : costs)
        total += line.cost;
    // Needs the finished total, hence the second pass. Costs of 2 and 6 give shares of 25 and 75
    // percent; a total of zero gives each line a share of 0 instead of dividing by it.
    for (const LineCost &line : costs)
        insight.costShares.append({line.name, total > 0.0 ? line.cost / total * 100.0 : 0.0});
    if (total > 0.0) {
        for (const LineCost &line : costs) {
            // Strictly above a quarter: a line at exactly 25 percent is not named.
            if (line.cost / total > 0.25)
                insight.optimizationSuggestions.append(
                    RecipeInsightsText::tr("%1 contributes a large share of recipe cost").arg(line.name));
        }
    }

    // Sorts a copy, so the cost shares keep the order of the recipe. The stable sort leaves lines
    // of equal cost in recipe order, which decides who gets into the first five.
    QList<LineCost> sorted = costs;
    std::stable_sort(sorted.begin(), sorted.end(), [](const LineCost &a, const LineCost &b) { return a.cost > b.cost; });
    const qsizetype top = std::min<qsizetype>(5, sorted.size());
    // Rank alone selects the lines: with five priced lines or fewer, all of them are checked
    // against the keywords.
    for (qsizetype i = 0; i < top; ++i) {
        const QString &name = sorted.at(i).name;
        const QString lower = name.toLower();
        // The keyword tests are separate `if`s, so one line can match several: "Krill Hydrolysate"
        // gets both the krill and the hydrolysate text.
        if (containsAny(lower, {"mussel", "glm"}))
            insight.optimizationSuggestions.append(RecipeInsightsText::tr(
                "GLM powder is expensive. Consider squid powder, liver powder or krill hydrolysate."));
        if (lower.contains(QLatin1String("fishmeal")))
            insight.optimizationSuggestions.append(RecipeInsightsText::tr(
                "Cost optimization available: fishmeal is a premium cost driver. Partial replacement with CPSP or "
                "poultry protein may reduce cost, but could change nutrition and attraction performance."));
        // "milk" and "protein" must both occur but need not be adjacent; a plain "Milk Powder"
        // does not match.
        if (containsAny(lower, {"caseinate", "whey", "casein"})
            || (lower.contains(QLatin1String("milk")) && lower.contains(QLatin1String("protein"))))
            insight.optimizationSuggestions.append(
                RecipeInsightsText::tr("%1 is a major cost driver. Review its inclusion rate or compare functionally "
                                       "suitable alternatives.")
                    .arg(name));
        if (lower.contains(QLatin1String("krill")))
            insight.optimizationSuggestions.append(
                RecipeInsightsText::tr("General formulation idea: krill meal is sometimes partially replaced with "
                                       "shrimp meal or squid meal — simulate before adopting."));
        if (lower.contains(QLatin1String("liver")))
            insight.optimizationSuggestions.append(RecipeInsightsText::tr(
                "Cost optimization available: liver powder is a premium cost driver. Partial replacement with yeast "
                "extract or hydrolysates may reduce cost, but could change the attraction profile."));
        if (lower.contains(QLatin1String("squid")))
            insight.optimizationSuggestions.append(
                RecipeInsightsText::tr("Squid powder is premium. Partial replacement with fish hydrolysate may reduce cost"));
        if (lower.contains(QLatin1String("cpsp")))
            insight.optimizationSuggestions.append(
                RecipeInsightsText::tr("CPSP is expensive. Poultry protein or LT fishmeal may provide similar nutrition"));
        if (lower.contains(QLatin1String("hydrolysate")))
            insight.optimizationSuggestions.append(
                RecipeInsightsText::tr("Hydrolysates can sometimes be replaced with yeast extract to reduce cost"));
    }
}

// Names grams for single lines, but only for a binder-heavy mix. Suggestions to cut binders and to
// raise birdfood both aim at a softer, more open bait.
void writeGramAdjustments(CompositionCoreState &state)
{
    // Written as a negation so that a score that is not a number also leaves here.
    if (!(state.bindingScore > 0.7))
        return;
    const ResolvedLines &resolved = state.resolved();
    for (qsizetype i = 0; i < state.recipe.items.size(); ++i) {
        const RecipeLine &line = state.recipe.items.at(i);
        if (line.type != RecipeLineType::Dry)
            continue;
        const QString &lower = resolved.at(i).lowerName;
        // "wheat" as a word start: buckwheat is no wheat binder.
        if (containsAny(lower, {"semolina", "casein"}) || containsWordStart(lower, u"wheat")) {
            // A tenth of the line's dose, held between 20 and 80 g: 300 g gives 30 g, 100 g is
            // raised to 20 g and 1000 g is capped at 80 g.
            const double g = std::clamp(line.gramsPerKg * 0.1, 20.0, 80.0);
            state.insight.optimizationSuggestions.append(
                RecipeInsightsText::tr("Consider reducing %1 by ~%2 g to soften mix").arg(line.name, whole(g)));
        }
        if (lower.contains(QLatin1String("birdfood"))) {
            // Eight percent of the dose, between 20 and 60 g: 500 g gives 40 g. This test is not
            // an `else`, so a name holding both a binder word and "birdfood" gets both texts.
            const double g = std::clamp(line.gramsPerKg * 0.08, 20.0, 60.0);
            state.insight.optimizationSuggestions.append(
                RecipeInsightsText::tr("Increasing %1 by ~%2 g may improve leakage").arg(line.name, whole(g)));
        }
    }
}

} // namespace

namespace RecipeInsightsService {

QStringList entryTags(const IngredientIntelligenceMap *intelligence, const QString &key)
{
    if (!intelligence)
        return {};
    const auto it = intelligence->constFind(key);
    if (it == intelligence->constEnd())
        return {};
    // The tags are split anew on each call, which is why `writeSuggestedIngredients` prefers the
    // tags already held by the resolved line.
    return knowledgeEntryTags(it->tags).lowerCase;
}

// The order decides: krill and squid are ruled out first, in key or name, so a line named "Squid
// Fishmeal" is not fishmeal even if its key says so. Only then do the key words, the named ids and
// finally the line name get their say.
bool isFishmealLine(const QString &key, const QString &lowerName)
{
    const QString nk = normalizeSignalText(key);
    if (containsAny(nk, {"krill", "squid"}) || containsAny(lowerName, {"krill", "squid"}))
        return false;
    if (containsAny(nk, {"fishmeal", "fish meal", "lt94", "cpsp"}))
        return true;
    // Takes the lower-cased key itself, not the normalised text used by the word tests.
    if (isNamedFishmealId(key.toLower()))
        return true;
    return containsAny(lowerName, {"fishmeal", "fish meal", "lt94", "cpsp"});
}

// In the key the two words may stand apart and in either order; the line name must hold them as
// one phrase.
bool isYeastExtractLine(const QString &key, const QString &lowerName)
{
    const QString nk = normalizeSignalText(key);
    return (nk.contains(QLatin1String("yeast")) && nk.contains(QLatin1String("extract")))
        || lowerName.contains(QLatin1String("yeast extract")) || nk.contains(QLatin1String("brocacel"));
}

// The key is tested on word stems, which cover several endings; the name is tested on the full
// words.
bool isHydrolysateLine(const QString &key, const QString &lowerName)
{
    const QString nk = normalizeSignalText(key);
    return containsAny(nk, {"hydrolys", "hydrolyz"}) || containsAny(lowerName, {"hydrolysate", "hydrolysed", "hydrolyzed"});
}

// Key or name alone is enough, so a line whose key says nothing is still recognised by its name.
bool isLiverLine(const QString &key, const QString &lowerName)
{
    return normalizeSignalText(key).contains(QLatin1String("liver")) || lowerName.contains(QLatin1String("liver"));
}

bool isBirdfoodLine(const QString &key, const QString &lowerName)
{
    return normalizeSignalText(key).contains(QLatin1String("birdfood")) || lowerName.contains(QLatin1String("birdfood"));
}

void writeCompositionWarnings(CompositionCoreState &state)
{
    // Leakage and solubility speed the release up, hardness and oil hold it back. With leakage and
    // solubility at 1 and no hardness or oil the result is 0.9, which counts as fast; a hardness
    // of 0.6 takes off 0.18 and leaves 0.72, which does not.
    state.releaseSpeed = std::clamp(0.35 * state.leakageSum + 0.55 * state.solubilityScore - 0.3 * state.hardnessScore
                                        - 0.15 * state.oilIntensity,
                                    0.0, 1.0);
    // The weights sum to 1. Binding 0.9, hardness 0.8 and density 0.6 give 0.36 + 0.24 + 0.18 =
    // 0.78, just above the 0.75 at which the rolling warning starts.
    state.rollingDifficulty =
        std::clamp(0.4 * state.bindingScore + 0.3 * state.hardnessScore + 0.3 * state.densitySum, 0.0, 1.0);
    // Still grams at this point; `writeWeakPoints` divides it by the dry divisor.
    state.oilShare = state.liquidOilGrams + state.oilGroup;

    writeReleaseAndStructure(state);
    writeSolubleTriggerGate(state);
    writeMixTypeAndScoreWarnings(state);
    writeSynergiesAndComplexes(state);
    writeColdWaterAndStructural(state);

    // The map holds pointers into `state.inventoryRows`, so that list must stay unchanged while
    // the map is in use. If two rows share a canonical key, the later one wins.
    QHash<QString, const InventoryIngredientRow *> rows;
    for (const InventoryIngredientRow &row : state.inventoryRows)
        rows.insert(canonicalIngredientKey(row.name), &row);
    writeSuggestedIngredients(state, rows);
    writeWeakPoints(state);

    QList<LineCost> costs;
    const QList<RecipeLine> &lines = state.recipe.items;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const RecipeLine &line = lines.at(i);
        // Matched by the key of the line's name. A line without an inventory row is skipped, not
        // entered at zero cost.
        const auto row = rows.constFind(state.resolved().at(i).nameKey);
        if (row != rows.constEnd())
            costs.append({line.name, line.gramsPerKg / 1000.0 * row.value()->costPerUnit});
    }
    // The cost texts come before the gram adjustments in the optimization suggestions, because
    // each writer appends at the end.
    writeTextureSuggestions(state);
    writeCosts(state, costs);
    writeGramAdjustments(state);
}

// Needs the finished shelf-stability score and is called on its own, not by
// `writeCompositionWarnings`. From 40 to 75, limits included, nothing is written.
void writeShelfTexts(CompositionCoreState &state)
{
    if (state.shelfStabilityScore < 40.0)
        state.insight.performanceWarnings.append(
            RecipeInsightsText::tr("Shelf life may be limited due to high water activity"));
    else if (state.shelfStabilityScore > 75.0)
        state.analysisNotes.append(RecipeInsightsText::tr("Recipe shows good shelf life stability"));
}

} // namespace RecipeInsightsService
