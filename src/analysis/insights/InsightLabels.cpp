#include "analysis/insights/InsightLabels.h"

#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsText.h"
#include "analysis/metrics/PropertyMetricSemantics.h"

#include <algorithm>

QString fiveLevelLabel(double value)
{
    // The bands are the diagnosis rows' (binding's and leakage's the same), so a word here and there
    // names the same stretch of the scale.
    static const char *const words[] = {
        QT_TRANSLATE_NOOP("RecipeInsights", "None"), QT_TRANSLATE_NOOP("RecipeInsights", "Low"),
        QT_TRANSLATE_NOOP("RecipeInsights", "Medium"), QT_TRANSLATE_NOOP("RecipeInsights", "High"),
        QT_TRANSLATE_NOOP("RecipeInsights", "Very High")};
    return RecipeInsightsText::tr(words[PropertyMetricSemantics::bandIndex(PropertyMetric::Leakage, value * 100.0)]);
}

QString hardnessLabel(double value)
{
    static const char *const words[] = {
        QT_TRANSLATE_NOOP("RecipeInsights", "Very Soft"), QT_TRANSLATE_NOOP("RecipeInsights", "Soft"),
        QT_TRANSLATE_NOOP("RecipeInsights", "Medium"),    QT_TRANSLATE_NOOP("RecipeInsights", "Firm"),
        QT_TRANSLATE_NOOP("RecipeInsights", "Hard"),      QT_TRANSLATE_NOOP("RecipeInsights", "Very Hard")};
    return RecipeInsightsText::tr(words[PropertyMetricSemantics::bandIndex(PropertyMetric::Hardness, value * 100.0)]);
}

QString confidenceLevelLabel(double confidence)
{
    if (confidence >= 0.7)
        return RecipeInsightsText::tr("High");
    if (confidence >= 0.4)
        return RecipeInsightsText::tr("Medium");
    return RecipeInsightsText::tr("Low");
}

QString hookbaitQualityLabel(double score)
{
    const double q = std::clamp(score, 0.0, 100.0);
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
        return {season, waters};
    }
    return {};
}

namespace RecipeInsightsService {

void assignHookbaitQualityLabel(RecipeCompositionInsight &insight, double score)
{
    insight.qualityLabel = hookbaitQualityLabel(score);
}

void addProfileRows(RecipeCompositionInsight &insight, BaitType baitType, const QString &seasonText,
                    const QString &styleText, const QString &watersText)
{
    insight.behaviourInsights.append(profileRows(baitType, seasonText, styleText, watersText));
}

} // namespace RecipeInsightsService
