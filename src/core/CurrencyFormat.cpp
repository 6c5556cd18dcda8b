/*
 * Builds money text by putting a symbol or code before a localized number.
 */
#include "core/CurrencyFormat.h"

#include "core/DisplayNumber.h"

#include <algorithm>

QString formatCurrencyAmount(double amount, const QString &currencyCode, int decimals)
{
    // A negative decimal count is treated as 0.
    const QString number = displayNumber(amount, std::max(0, decimals));
    const QString code = currencyCode.trimmed().toUpper();
    if (code.isEmpty())
        return number;
    QString symbol = code;
    if (code == QLatin1String("USD"))
        symbol = QStringLiteral("$");
    else if (code == QLatin1String("EUR"))
        symbol = QStringLiteral("\u20ac");
    else if (code == QLatin1String("GBP"))
        symbol = QStringLiteral("\u00a3");
    // Both values are substituted in one pass, so a "%2" within the code stays literal.
    return QStringLiteral("%1 %2").arg(symbol, number);
}
