#include "models/RecipeAmountText.h"

#include <QRegularExpression>

NumberReading readRecipeAmountText(const QString &text, const QLocale &interfaceLocale)
{
    QString number = text.trimmed();
    while (!number.isEmpty() && (number.endsWith(QLatin1Char('%')) || number.endsWith(QChar(0xFF05)))) {
        number.chop(1);
        number = number.trimmed();
    }
    // The unit the cell shows may be typed back with the number; it changes nothing. A kilogram or a
    // litre is a thousand of the cell's grams or millilitres: "0.5 kg" is the 500 g the cell reads.
    static const QRegularExpression unit(QStringLiteral("\\s*(?:(g/kg|ml/kg|ml|g)|(kg|l))$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch found = unit.match(number);
    double scale = 1.0;
    // A unit alone is no amount: "g" stays "g" and reads as no number.
    if (found.hasMatch() && found.capturedStart() > 0) {
        number.truncate(found.capturedStart());
        if (found.capturedLength(2) > 0)
            scale = 1000.0;
    }
    NumberReading read = readNumber(number, typedNumberConvention(interfaceLocale));
    read.value *= scale;
    read.decimalReading *= scale;
    read.groupedReading *= scale;
    return read;
}
