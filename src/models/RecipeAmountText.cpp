#include "models/RecipeAmountText.h"

#include <QRegularExpression>

NumberReading readRecipeAmountText(const QString &text, const QLocale &interfaceLocale)
{
    QString number = text.trimmed();
    while (!number.isEmpty() && (number.endsWith(QLatin1Char('%')) || number.endsWith(QChar(0xFF05)))) {
        number.chop(1);
        number = number.trimmed();
    }
    // The unit the cell shows may be typed back with the number; it changes nothing.
    static const QRegularExpression unit(QStringLiteral("\\s*(?:g/kg|ml/kg|ml|g)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch found = unit.match(number);
    // A unit alone is no amount: "g" stays "g" and reads as no number.
    if (found.hasMatch() && found.capturedStart() > 0)
        number.truncate(found.capturedStart());
    return readNumber(number, typedNumberConvention(interfaceLocale));
}
