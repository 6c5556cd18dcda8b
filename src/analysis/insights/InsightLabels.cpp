/*
 * Turns numeric analysis results into translated words and rows of text for a recipe insight. The
 * free functions hold no state between calls: each picks a band from its number, or a set of rows
 * from the bait type, and gets the text through `RecipeInsightsText::tr`. Property and hardness
 * bands come from `PropertyMetricSemantics::bandIndex`, while the confidence and hookbait cut-offs
 * are written out here. The two functions in `RecipeInsightsService` put such results into a
 * `RecipeCompositionInsight`, one replacing a field and the other appending to a list.
 */
#include "analysis/insights/InsightLabels.h"

#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsText.h"
#include "analysis/metrics/PropertyMetricSemantics.h"

#include <algorithm>

namespace {

/** A band word and the metric it names, which picks the form agreeing with the metric's label. */
struct BandWord
{
    // `QT_TRANSLATE_NOOP3` expands to a braced pair of source text and comment, so these two
    // fields must stay in this order.
    const char *source;
    const char *comment;
};

// The tables keep untranslated literals and the lookup happens here on each call, so a static
// table does not freeze the language it was first used in.
QString bandText(const BandWord &word)
{
    return RecipeInsightsText::tr(word.source, word.comment);
}

} // namespace

// Takes `value` as a fraction and scales it to percent for the band lookup, so 0.5 is looked up as
// 50. Metrics without a table here give an empty string.
QString fiveLevelLabel(PropertyMetric metric, double value)
{
    // The bands are the diagnosis rows' (binding's and leakage's the same), so a word here and there
    // names the same stretch of the scale. A language whose adjectives agree with their noun needs the
    // word per metric ("Solubilità: Alta" beside "Indice di digeribilità: Alto"), so each metric has
    // its own table.
    static const BandWord binding[] = {
        QT_TRANSLATE_NOOP3("RecipeInsights", "None", "binding band"),
        QT_TRANSLATE_NOOP3("RecipeInsights", "Low", "binding band"),
        QT_TRANSLATE_NOOP3("RecipeInsights", "Medium", "binding band"),
        QT_TRANSLATE_NOOP3("RecipeInsights", "High", "binding band"),
        QT_TRANSLATE_NOOP3("RecipeInsights", "Very High", "binding band")};
    static const BandWord solubility[] = {
        QT_TRANSLATE_NOOP3("RecipeInsights", "None", "solubility band"),
        QT_TRANSLATE_NOOP3("RecipeInsights", "Low", "solubility band"),
        QT_TRANSLATE_NOOP3("RecipeInsights", "Medium", "solubility band"),
        QT_TRANSLATE_NOOP3("RecipeInsights", "High", "solubility band"),
        QT_TRANSLATE_NOOP3("RecipeInsights", "Very High", "solubility band")};
    static const BandWord digestibility[] = {
        QT_TRANSLATE_NOOP3("RecipeInsights", "None", "digestibility band"),
        QT_TRANSLATE_NOOP3("RecipeInsights", "Low", "digestibility band"),
        QT_TRANSLATE_NOOP3("RecipeInsights", "Medium", "digestibility band"),
        QT_TRANSLATE_NOOP3("RecipeInsights", "High", "digestibility band"),
        QT_TRANSLATE_NOOP3("RecipeInsights", "Very High", "digestibility band")};
    static const BandWord leakage[] = {
        QT_TRANSLATE_NOOP3("RecipeInsights", "None", "leakage band"),
        QT_TRANSLATE_NOOP3("RecipeInsights", "Low", "leakage band"),
        QT_TRANSLATE_NOOP3("RecipeInsights", "Medium", "leakage band"),
        QT_TRANSLATE_NOOP3("RecipeInsights", "High", "leakage band"),
        QT_TRANSLATE_NOOP3("RecipeInsights", "Very High", "leakage band")};
    // One index serves all four tables, so each must list its words from the lowest band up and
    // have an entry for every band of the leakage scale.
    const int band = PropertyMetricSemantics::bandIndex(PropertyMetric::Leakage, value * 100.0);
    switch (metric) {
    case PropertyMetric::Binding:
        return bandText(binding[band]);
    case PropertyMetric::Solubility:
        return bandText(solubility[band]);
    case PropertyMetric::Digestibility:
        return bandText(digestibility[band]);
    case PropertyMetric::Leakage:
        return bandText(leakage[band]);
    default:
        return QString();
    }
}

QString hardnessLabel(double value)
{
    // Hardness has its own scale with six words, so its index must not be used on the five-word
    // tables above.
    static const BandWord words[] = {
        QT_TRANSLATE_NOOP3("RecipeInsights", "Very Soft", "hardness band"),
        QT_TRANSLATE_NOOP3("RecipeInsights", "Soft", "hardness band"),
        QT_TRANSLATE_NOOP3("RecipeInsights", "Medium", "hardness band"),
        QT_TRANSLATE_NOOP3("RecipeInsights", "Firm", "hardness band"),
        QT_TRANSLATE_NOOP3("RecipeInsights", "Hard", "hardness band"),
        QT_TRANSLATE_NOOP3("RecipeInsights", "Very Hard", "hardness band")};
    return bandText(words[PropertyMetricSemantics::bandIndex(PropertyMetric::Hardness, value * 100.0)]);
}

QString confidenceLevelLabel(double confidence)
{
    // Both bounds are inclusive and tested from the top down: 0.7 gives "High", 0.69 falls through
    // to "Medium", and 0.39 ends at "Low".
    if (confidence >= 0.7)
        return RecipeInsightsText::tr("High");
    if (confidence >= 0.4)
        return RecipeInsightsText::tr("Medium");
    return RecipeInsightsText::tr("Low");
}

QString hookbaitQualityLabel(double score)
{
    const double q = std::clamp(score, 0.0, 100.0);
    // These bounds are exclusive, unlike the confidence ones: 70.0 is still "Very Good" and 48.0
    // is "Problematic".
    if (q > 70.0)
        return RecipeInsightsText::tr("Elite");
    if (q > 65.0)
        return RecipeInsightsText::tr("Very Good");
    if (q > 58.0)
        return RecipeInsightsText::tr("Good");
    if (q > 48.0)
        return RecipeInsightsText::tr("Average");
    return RecipeInsightsText::tr("Problematic");
}

QStringList profileRows(BaitType baitType, const QString &seasonText, const QString &styleText,
                        const QString &watersText)
{
    const QString season = RecipeInsightsText::tr("Seasonal performance: %1").arg(seasonText);
    const QString waters = RecipeInsightsText::tr("Water type suitability: %1").arg(watersText);
    switch (baitType) {
    case BaitType::Boilie:
    case BaitType::Wafter:
        return {season, RecipeInsightsText::tr("Feeding strategy: %1").arg(styleText), waters};
    case BaitType::Popup:
        // Pop-ups get no feeding strategy row, so `styleText` has no effect for them.
        return {season, waters};
    }
    // Any other bait type gets an empty list, which leaves the insight's rows unchanged when
    // appended.
    return {};
}

namespace RecipeInsightsService {

void assignHookbaitQualityLabel(RecipeCompositionInsight &insight, double score)
{
    insight.qualityLabel = hookbaitQualityLabel(score);
}

// Appends after the rows already present, so a second call on the same insight repeats them.
void addProfileRows(RecipeCompositionInsight &insight, BaitType baitType, const QString &seasonText,
                    const QString &styleText, const QString &watersText)
{
    insight.behaviourInsights.append(profileRows(baitType, seasonText, styleText, watersText));
}

} // namespace RecipeInsightsService
