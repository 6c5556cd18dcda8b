#include "models/RecipeNumberFormat.h"

#include "core/DisplayNumber.h"

#include <QtGlobal>

#include <cmath>

namespace RecipeNumberFormat {

QString formatCompactNumber(double x)
{
    if (std::abs(x) <= 1e-12)
        return QStringLiteral("0");
    const double whole = std::round(x);
    if (qFuzzyCompare(x + 1.0, whole + 1.0))
        return displayNumber(whole, 0);
    // The digits that count are found on the plain form, then written in the interface language.
    QString text = QString::number(x, 'f', 4);
    int decimals = 4;
    while (decimals > 0 && text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
        --decimals;
    }
    return displayNumber(x, decimals);
}

QString formatNumberRange(double a, double b)
{
    const double lo = qMin(a, b);
    const double hi = qMax(a, b);
    if (std::abs(lo) <= 1e-12 && std::abs(hi) <= 1e-12)
        return QStringLiteral("—");
    return QStringLiteral("%1 – %2").arg(formatCompactNumber(lo), formatCompactNumber(hi));
}

QString formatOptionalRange(std::optional<double> min, std::optional<double> max)
{
    if (!min && !max)
        return QStringLiteral("—");
    const double lo = min ? *min : *max;
    const double hi = max ? *max : *min;
    return formatNumberRange(lo, hi);
}

} // namespace RecipeNumberFormat
