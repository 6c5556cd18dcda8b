#include "analysis/insights/InsightLabels.h"

#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsText.h"

#include <algorithm>

QString fiveLevelLabel(double value)
{
    if (value < 0.15)
        return RecipeInsightsText::tr("None");
    if (value < 0.3)
        return RecipeInsightsText::tr("Low");
    if (value < 0.5)
        return RecipeInsightsText::tr("Medium");
    if (value < 0.75)
        return RecipeInsightsText::tr("High");
    return RecipeInsightsText::tr("Very High");
}

QString hardnessLabel(double value)
{
    if (value < 0.2)
        return RecipeInsightsText::tr("Very Soft");
    if (value < 0.35)
        return RecipeInsightsText::tr("Soft");
    if (value < 0.5)
        return RecipeInsightsText::tr("Medium");
    if (value < 0.65)
        return RecipeInsightsText::tr("Firm");
    if (value < 0.8)
        return RecipeInsightsText::tr("Hard");
    return RecipeInsightsText::tr("Very Hard");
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
