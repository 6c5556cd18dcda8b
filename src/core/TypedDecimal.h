#pragma once

#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <cmath>

/*
 * A number a person typed into a field for a decimal amount (a batch size,
 * an amount in kg). Under a comma-decimal system locale, "1.5" is what an
 * English interface teaches people to type, and a plain locale read takes
 * its point for a digit group: 15 kg. Here a single kind of separator is the
 * decimal mark unless it can only be a digit group, and a text that reads
 * two ways ("1.500": one and a half, or fifteen hundred) is refused.
 */
struct TypedDecimal
{
    enum class Status { Ok, Empty, NotANumber, Ambiguous };
    Status status = Status::Empty;
    double value = 0.0;
    /** With `Ambiguous`: the two readings, the decimal one first. */
    double decimalReading = 0.0;
    double groupedReading = 0.0;
};

namespace TypedDecimalDetail {

inline double plainNumber(QString digits, QChar decimalMark)
{
    digits.replace(decimalMark, QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(digits, &ok);
    return ok ? value : std::nan("");
}

} // namespace TypedDecimalDetail

/**
 * Reads `text` (trimmed) in `locale`, which gives the decimal mark and the
 * digit group mark it prefers: both marks in one text are read by the
 * locale; one mark followed by other than exactly three digits, or one mark
 * appearing once where the locale takes it as decimal, is the decimal mark;
 * one "." or "," followed by exactly three digits that the locale groups is
 * `Ambiguous`. Signs and exponents are not amounts and read as NotANumber.
 */
inline TypedDecimal readTypedDecimal(const QString &text, const QLocale &locale)
{
    TypedDecimal out;
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return out;
    out.status = TypedDecimal::Status::NotANumber;
    static const QRegularExpression shape(QStringLiteral("^[0-9.,\\x{00a0}\\x{202f} ']+$"));
    if (!shape.match(typed).hasMatch())
        return out;
    const QString decimalMark = locale.decimalPoint();
    const QString groupMark = locale.groupSeparator();
    const bool hasPoint = typed.contains(QLatin1Char('.'));
    const bool hasComma = typed.contains(QLatin1Char(','));
    if (hasPoint && hasComma) {
        // Both marks: the locale's own reading, "1.234,5" or "1,234.5".
        bool ok = false;
        const double value = locale.toDouble(typed, &ok);
        if (!ok || !std::isfinite(value))
            return out;
        out.status = TypedDecimal::Status::Ok;
        out.value = value;
        return out;
    }
    if (!hasPoint && !hasComma) {
        const double value = TypedDecimalDetail::plainNumber(typed, QLatin1Char('.'));
        if (!std::isfinite(value))
            return out;
        out.status = TypedDecimal::Status::Ok;
        out.value = value;
        return out;
    }
    const QChar mark = hasPoint ? QLatin1Char('.') : QLatin1Char(',');
    if (typed.count(mark) > 1) {
        // "1.234.567" can only be digit groups.
        QString digits = typed;
        digits.remove(mark);
        const double value = TypedDecimalDetail::plainNumber(digits, QLatin1Char('.'));
        if (!std::isfinite(value))
            return out;
        out.status = TypedDecimal::Status::Ok;
        out.value = value;
        return out;
    }
    const qsizetype at = typed.indexOf(mark);
    const qsizetype after = typed.size() - at - 1;
    const double decimal = TypedDecimalDetail::plainNumber(typed, mark);
    if (!std::isfinite(decimal))
        return out;
    // Three digits after the locale's group mark ("1.500" under German) read both ways.
    if (after == 3 && at > 0 && groupMark == QString(mark) && decimalMark != QString(mark)) {
        QString digits = typed;
        digits.remove(mark);
        out.status = TypedDecimal::Status::Ambiguous;
        out.decimalReading = decimal;
        out.groupedReading = TypedDecimalDetail::plainNumber(digits, QLatin1Char('.'));
        return out;
    }
    out.status = TypedDecimal::Status::Ok;
    out.value = decimal;
    return out;
}
