/*
 * Words a range of days in days, weeks or months, choosing the unit from the upper end.
 */
#include "analysis/ShelfLifeEstimator.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

class ShelfLifeText
{
    Q_DECLARE_TR_FUNCTIONS(ShelfLifeEstimator)
};

int roundedUnits(int days, double unitDays)
{
    // 10 days in weeks is 1.43 and gives 1; 3 days in months rounds to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(days / unitDays)));
}

} // namespace

QString ShelfLifeEstimator::formatDayRange(int minDays, int maxDays, int roundedDays)
{
    if (std::max(0, roundedDays) >= 365)
        return QStringLiteral("12+ months");
    const int low = std::max(1, minDays);
    // A reversed range collapses onto its lower end: 20 to 5 becomes 20 to 20.
    const int high = std::max(low, maxDays);
    if (high <= 13)
        return ShelfLifeText::tr("%1–%2 days").arg(low).arg(high);
    if (high <= 83)
        return ShelfLifeText::tr("%1–%2 weeks").arg(roundedUnits(low, 7.0)).arg(roundedUnits(high, 7.0));
    if (low >= 300)
        return ShelfLifeText::tr("12+ months");
    return ShelfLifeText::tr("%1–%2 months").arg(roundedUnits(low, 30.0)).arg(roundedUnits(high, 30.0));
}
