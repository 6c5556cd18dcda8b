/*
 * Scales influence values to percentages of their sum in two passes, counting negative and
 * non-finite values as 0: 3, 1 and -2 become 75, 25 and 0.
 */
#include "analysis/results/FunctionalInfluenceShares.h"

#include <cmath>

QList<InsightShare> functionalInfluenceShares(const QList<InsightShare> &influence)
{
    double sum = 0.0;
    for (const InsightShare &share : influence) {
        if (std::isfinite(share.second) && share.second > 0.0)
            sum += share.second;
    }
    // Returning here keeps the division below from dividing by zero.
    if (!(sum > 0.0))
        return {};
    QList<InsightShare> shares;
    shares.reserve(influence.size());
    for (const InsightShare &share : influence) {
        const double value = std::isfinite(share.second) && share.second > 0.0 ? share.second : 0.0;
        shares.append({share.first, 100.0 * value / sum});
    }
    return shares;
}
