#include "prices/extraction/PackSizes.h"

#include <QJsonValue>
#include <QRegularExpression>

#include <cmath>

namespace {

struct UnitWords
{
    const char *canonical;
    /** The base unit it counts in, and how many of those one of it holds. */
    const char *base;
    double perUnit;
    std::initializer_list<const char *> words;
};

// The pound and the ounce as defined since 1959: 0.45359237 kg, and a sixteenth of it.
const UnitWords kUnitTable[] = {
    {"g", "g", 1.0, {"g", "gr", "gms", "gram", "grams"}},
    {"kg", "g", 1000.0, {"kg", "kilo", "kilogram", "kilograms"}},
    {"lb", "g", 453.59237, {"lb", "lbs", "pound", "pounds"}},
    {"oz", "g", 28.349523125, {"oz", "ounce", "ounces"}},
    {"ml", "ml", 1.0, {"ml", "milliliter", "millilitre", "milliliters", "millilitres"}},
    {"l", "ml", 1000.0, {"l", "liter", "litre", "liters", "litres"}},
    {"unit", "unit", 1.0, {"unit", "units", "pcs", "pc", "piece", "pieces", "count"}},
};

/** The table's row of a unit word; null for a word that is no unit. */
const UnitWords *unitRow(const QString &unitWord)
{
    const QString word = unitWord.trimmed().toLower();
    for (const UnitWords &row : kUnitTable) {
        for (const char *candidate : row.words) {
            if (word == QLatin1String(candidate))
                return &row;
        }
    }
    return nullptr;
}

bool countsIn(const QString &unitWord, const char *base)
{
    const UnitWords *row = unitRow(unitWord);
    return row && qstrcmp(row->base, base) == 0;
}

struct PackPatterns
{
    QRegularExpression size{QStringLiteral(
        "(?i)\\b(\\d+(?:[.,]\\d+)?)\\s*(kg|kilogram|kilograms|gms|grams|gram|gr|g|ml|milliliter|millilitre|"
        "milliliters|millilitres|l|liter|litre|liters|litres|pcs|pc|piece|pieces|unit|units)\\b")};
    QRegularExpression thousands{QStringLiteral("^\\d{1,3}(?:\\.\\d{3})+$")};
};

const PackPatterns &packPatterns()
{
    static const PackPatterns patterns; // thread-safe one-time initialisation
    return patterns;
}

} // namespace

QString normalizePackUnit(const QString &unitWord)
{
    const UnitWords *row = unitRow(unitWord);
    return row ? QString::fromLatin1(row->canonical) : unitWord.trimmed().toLower();
}

bool isMassPackUnit(const QString &unitWord)
{
    return countsIn(unitWord, "g");
}

bool isVolumePackUnit(const QString &unitWord)
{
    return countsIn(unitWord, "ml");
}

bool isCountPackUnit(const QString &unitWord)
{
    return countsIn(unitWord, "unit");
}

bool packUnitsComparable(const QString &a, const QString &b)
{
    return (isMassPackUnit(a) && isMassPackUnit(b)) || (isVolumePackUnit(a) && isVolumePackUnit(b))
           || (isCountPackUnit(a) && isCountPackUnit(b));
}

bool packAmountToBaseUnit(double amount, const QString &unitWord, double *baseAmount, QString *baseUnit)
{
    if (!baseAmount || !baseUnit || !std::isfinite(amount) || amount <= 0.0)
        return false;
    const UnitWords *row = unitRow(unitWord);
    if (!row)
        return false;
    *baseAmount = amount * row->perUnit;
    *baseUnit = QString::fromLatin1(row->base);
    return true;
}

bool normalizePackagePrice(double packagePrice, double packAmount, const QString &packUnitWord,
                           double *pricePerBaseUnit, QString *baseUnit, QString *errorCode)
{
    if (!pricePerBaseUnit || !baseUnit)
        return false;
    const auto fail = [errorCode](const char *code) {
        if (errorCode)
            *errorCode = QString::fromLatin1(code);
        return false;
    };
    if (!std::isfinite(packagePrice) || packagePrice < 0.0)
        return fail("INVALID_PACKAGE_PRICE");
    double baseAmount = 0.0;
    QString unit;
    if (!packAmountToBaseUnit(packAmount, packUnitWord, &baseAmount, &unit)) {
        if (!normalizePackUnit(packUnitWord).isEmpty() && packAmount > 0.0)
            return fail("UNSUPPORTED_PACK_UNIT");
        return fail("MISSING_PACK_SIZE");
    }
    if (!(baseAmount > 1e-12))
        return fail("MISSING_PACK_SIZE");
    *pricePerBaseUnit = packagePrice / baseAmount;
    *baseUnit = unit;
    if (errorCode)
        errorCode->clear();
    return true;
}

void computePriceChange(double oldPrice, double newPrice, double *difference, double *percent, bool *valid)
{
    if (difference)
        *difference = newPrice - oldPrice;
    if (percent)
        *percent = 0.0;
    if (valid)
        *valid = false;
    if (!std::isfinite(oldPrice) || !std::isfinite(newPrice) || std::abs(oldPrice) < 1e-15)
        return;
    if (percent)
        *percent = (newPrice - oldPrice) / oldPrice * 100.0;
    if (valid)
        *valid = true;
}

namespace SupplierPriceExtraction {

bool parsePackSize(const QString &text, double *amount, QString *unit)
{
    if (!amount || !unit)
        return false;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    const QRegularExpressionMatch match = packPatterns().size.match(trimmed);
    if (!match.hasMatch())
        return false;
    const qsizetype end = match.capturedEnd(0);
    if (end < trimmed.size() && trimmed.at(end) == QLatin1Char('/'))
        return false;
    QString number = match.captured(1);
    if (number.contains(QLatin1Char(',')))
        number.replace(QLatin1Char(','), QLatin1Char('.'));
    else if (packPatterns().thousands.match(number).hasMatch())
        number.remove(QLatin1Char('.'));
    bool ok = false;
    const double value = number.toDouble(&ok); // QString::toDouble uses the C locale
    if (!ok || !(value > 0.0))
        return false;
    const QString canonical = normalizePackUnit(match.captured(2));
    if (canonical.isEmpty())
        return false;
    *amount = value;
    *unit = canonical;
    return true;
}

double parsePriceNumber(const QJsonValue &value, bool *ok)
{
    if (ok)
        *ok = false;
    if (value.isDouble()) {
        if (ok)
            *ok = true;
        return value.toDouble();
    }
    if (!value.isString())
        return 0.0;
    const QString text = value.toString().trimmed();
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char(','))
            kept.append(QLatin1Char('.'));
        else if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('-'))
            kept.append(c);
    }
    bool converted = false;
    const double number = kept.toDouble(&converted);
    if (ok)
        *ok = converted;
    return converted ? number : 0.0;
}

QString currencyCodeFromJson(const QJsonValue &value)
{
    return value.isString() ? value.toString().trimmed().toUpper() : QString();
}

} // namespace SupplierPriceExtraction
