/*
 * Stateless helpers that normalise a fraction, grow a capped list without repeats and test
 * composition shares by keyword.
 */
#include "presentation/insighttexts/InsightTextHelpers.h"

#include "analysis/results/RecipeCompositionInsight.h"

#include <algorithm>

double toUnitFraction(double x)
{
    // 45 becomes 0.45, while 1.2 still counts as a fraction and is clamped to 1.
    const double v = x > 1.5 ? x / 100.0 : x;
    return std::clamp(v, 0.0, 1.0);
}

void appendUniqueCapped(QStringList &list, const QString &text, int cap)
{
    if (text.isEmpty() || list.size() >= cap || list.contains(text))
        return;
    list.append(text);
}

bool hasCompositionGroup(const RecipeCompositionInsight &insight, const QStringList &keywords, double threshold)
{
    for (const InsightShare &group : insight.roleGroupPercentages) {
        // A share equal to the threshold still counts.
        if (group.second < threshold)
            continue;
        const QString key = group.first.toLower();
        for (const QString &keyword : keywords) {
            if (!keyword.isEmpty() && key.contains(keyword.toLower()))
                return true;
        }
    }
    return false;
}
