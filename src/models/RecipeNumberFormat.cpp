/*
 * Turns doubles into short cell texts. An optional pair is first completed to two bounds, then
 * ordered, and each bound is formatted on its own.
 */
#include "models/RecipeNumberFormat.h"

#include <QLocale>
#include <QtGlobal>

#include <cmath>

namespace RecipeNumberFormat {

QString formatCompactNumber(double x)
{
    if (std::abs(x) <= 1e-12)
        return QStringLiteral("0");
    const double whole = std::round(x);
    // Adding 1 to both sides keeps the relative comparison usable near zero.
    if (qFuzzyCompare(x + 1.0, whole + 1.0))
        return QString::number(whole, 'f', 0);
    QString text = QString::number(x, 'f', 4);
    // The text has four decimals here, so the point stops the trimming before integer zeros:
    // 9.99996 gives "10.0000", then "10.", then "10".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // Shown beside amounts in the interface language's own form ("0,5 – 2" in Polish):
    // the decimal sign follows it too, the C locale keeping the point.
    const QLocale locale;
    if (locale.language() != QLocale::C)
        text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text;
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
    // A lone minimum of 5 gives "5 – 5"; a lone 0 gives the dash.
    const double lo = min ? *min : *max;
    const double hi = max ? *max : *min;
    return formatNumberRange(lo, hi);
}

} // namespace RecipeNumberFormat
