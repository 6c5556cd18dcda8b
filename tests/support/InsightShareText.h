#pragma once

// Shares of an insight as one text, every digit of each value kept, so that two
// analyses compare as bit-identical or not.

#include "analysis/results/RecipeCompositionInsight.h"

#include <QString>
#include <QStringList>

namespace TestSupport {

/** "name=value,…" of `shares` in their order, each value with 17 significant digits. */
inline QString insightShareText(const QList<InsightShare> &shares)
{
    QStringList parts;
    for (const InsightShare &share : shares)
        parts << share.first + QLatin1Char('=') + QString::number(share.second, 'g', 17);
    return parts.join(QLatin1Char(','));
}

} // namespace TestSupport
