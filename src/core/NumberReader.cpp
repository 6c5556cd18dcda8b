#include "core/NumberReader.h"

#include <QString>
#include <QVarLengthArray>

#include <charconv>
#include <cmath>

namespace {

enum class MarkKind { Point, Comma, Blank };

bool isBlankGroupMark(QChar c)
{
    // A blank, a no-break space and the narrow no-break space French writes, and the Swiss apostrophe.
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F) || c == QLatin1Char('\'');
}

/** What the form of a text says, before any convention is applied. */
struct Shape
{
    enum class Kind {
        Empty,
        Invalid,
        /** No "." or ",": digits, maybe blank-grouped. */
        Plain,
        /** The form settles the decimal sign (`decimalSign`), or that there is none but groups of one sign. */
        Settled,
        /** One "." or "," once, after one to three digits not starting with "0", before exactly three. */
        TwoWay,
    };
    Kind kind = Kind::Empty;
    bool negative = false;
    /** Settled: the decimal sign the form shows. */
    QChar decimalSign;
    /** The digits before and after the decimal sign (group marks dropped). TwoWay: before and after the sign. */
    QString whole;
    QString fraction;
    /** Exponent digits with their sign, empty when none. */
    QString exponent;
    /** TwoWay: the sign. */
    QChar mark;
};

QChar markChar(MarkKind kind)
{
    return kind == MarkKind::Point ? QLatin1Char('.') : QLatin1Char(',');
}

Shape shapeOf(QStringView text, bool exponentAllowed)
{
    Shape shape;
    QStringView s = text.trimmed();
    if (s.isEmpty())
        return shape;
    shape.kind = Shape::Kind::Invalid;
    if (s.front() == QLatin1Char('-') || s.front() == QChar(0x2212)) {
        shape.negative = true;
        s = s.mid(1);
    }
    if (exponentAllowed) {
        const qsizetype e = std::max(s.lastIndexOf(QLatin1Char('e')), s.lastIndexOf(QLatin1Char('E')));
        if (e >= 0) {
            QStringView exponent = s.mid(e + 1);
            s = s.left(e);
            QString digits;
            if (!exponent.isEmpty() && (exponent.front() == QLatin1Char('+') || exponent.front() == QLatin1Char('-'))) {
                digits.append(exponent.front());
                exponent = exponent.mid(1);
            }
            // More than four exponent digits is no amount anyone writes; it only overflows.
            if (exponent.isEmpty() || exponent.size() > 4)
                return shape;
            for (const QChar c : exponent) {
                if (!c.isDigit() || c.unicode() > 0x7f)
                    return shape;
            }
            shape.exponent = digits + exponent.toString();
        }
    }

    // Runs of digits with one mark between each two.
    QVarLengthArray<QString, 8> runs(1);
    QVarLengthArray<MarkKind, 8> marks;
    for (const QChar c : s) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            runs.back().append(c);
            continue;
        }
        MarkKind kind;
        if (c == QLatin1Char('.'))
            kind = MarkKind::Point;
        else if (c == QLatin1Char(','))
            kind = MarkKind::Comma;
        else if (isBlankGroupMark(c))
            kind = MarkKind::Blank;
        else
            return shape;
        // Two marks in a row ("1..5", "1 ,5") are a slip, not a number.
        if (runs.back().isEmpty() && !(marks.isEmpty() && kind != MarkKind::Blank))
            return shape;
        marks.append(kind);
        runs.append(QString());
    }
    int points = 0, commas = 0, blanks = 0;
    for (const MarkKind kind : marks)
        (kind == MarkKind::Point ? points : kind == MarkKind::Comma ? commas : blanks)++;

    // The index of the decimal mark among `marks`; -1 when every mark groups digits.
    qsizetype decimal = -1;
    if (points > 0 && commas > 0) {
        for (qsizetype i = marks.size() - 1; i >= 0 && decimal < 0; --i) {
            if (marks.at(i) != MarkKind::Blank)
                decimal = i;
        }
        if ((marks.at(decimal) == MarkKind::Point ? points : commas) != 1)
            return shape;
        shape.decimalSign = markChar(marks.at(decimal));
        shape.kind = Shape::Kind::Settled;
    } else if (points + commas > 1) {
        // One sign repeated groups digits; the other one would be the decimal sign.
        shape.decimalSign = points > 0 ? QLatin1Char(',') : QLatin1Char('.');
        shape.kind = Shape::Kind::Settled;
    } else if (points + commas == 1) {
        for (qsizetype i = 0; i < marks.size(); ++i) {
            if (marks.at(i) != MarkKind::Blank)
                decimal = i;
        }
        const QString &before = runs.at(decimal);
        const QString &after = runs.at(decimal + 1);
        const bool canGroup = blanks == 0 && after.size() == 3 && before.size() >= 1 && before.size() <= 3
                              && before.front() != QLatin1Char('0') && marks.size() == 1;
        if (canGroup) {
            shape.kind = Shape::Kind::TwoWay;
            shape.mark = markChar(marks.at(decimal));
            shape.whole = before;
            shape.fraction = after;
            return shape;
        }
        shape.decimalSign = markChar(marks.at(decimal));
        shape.kind = Shape::Kind::Settled;
    } else {
        shape.kind = Shape::Kind::Plain;
    }

    // The marks before the decimal one group digits: all of one kind, the first group one
    // to three digits not starting with "0", every later group exactly three.
    const qsizetype groupMarks = decimal < 0 ? marks.size() : decimal;
    if (decimal >= 0 && decimal != marks.size() - 1) {
        shape.kind = Shape::Kind::Invalid;
        return shape;
    }
    for (qsizetype i = 0; i < groupMarks; ++i) {
        const QString &group = runs.at(i + 1);
        if (marks.at(i) != marks.at(0) || group.size() != 3) {
            shape.kind = Shape::Kind::Invalid;
            return shape;
        }
    }
    if (groupMarks > 0 && (runs.at(0).isEmpty() || runs.at(0).size() > 3 || runs.at(0).front() == QLatin1Char('0'))) {
        shape.kind = Shape::Kind::Invalid;
        return shape;
    }
    for (qsizetype i = 0; i <= groupMarks; ++i)
        shape.whole.append(runs.at(i));
    if (decimal >= 0)
        shape.fraction = runs.back();
    if (shape.whole.isEmpty() && shape.fraction.isEmpty())
        shape.kind = Shape::Kind::Invalid;
    return shape;
}

double valueOf(const Shape &shape, const QString &whole, const QString &fraction)
{
    QString digits = whole.isEmpty() ? QStringLiteral("0") : whole;
    if (!fraction.isEmpty())
        digits += QLatin1Char('.') + fraction;
    if (!shape.exponent.isEmpty())
        digits += QLatin1Char('e') + shape.exponent;
    bool ok = false;
    const double magnitude = QLocale::c().toDouble(digits, &ok);
    if (!ok || !std::isfinite(magnitude))
        return std::nan("");
    return shape.negative ? -magnitude : magnitude;
}

} // namespace

NumberConvention typedNumberConvention(const QLocale &interfaceLocale)
{
    NumberConvention convention;
    // A language whose decimal sign is neither (Arabic's "٫") types with the point, as the C locale does.
    const QString sign = interfaceLocale.decimalPoint();
    convention.decimalSign = sign == QStringLiteral(",") ? QLatin1Char(',') : QLatin1Char('.');
    return convention;
}

NumberConvention fileNumberConvention(QChar decimalSign)
{
    NumberConvention convention;
    convention.decimalSign = decimalSign == QLatin1Char(',') ? QLatin1Char(',') : QLatin1Char('.');
    convention.settled = true;
    convention.exponent = true;
    return convention;
}

NumberReading readNumber(QStringView text, const NumberConvention &convention)
{
    NumberReading reading;
    const Shape shape = shapeOf(text, convention.exponent);
    if (shape.kind == Shape::Kind::Empty)
        return reading;
    reading.status = NumberReading::Status::NotANumber;
    if (shape.kind == Shape::Kind::Invalid)
        return reading;
    if (shape.kind == Shape::Kind::TwoWay) {
        const double decimal = valueOf(shape, shape.whole, shape.fraction);
        const double grouped = valueOf(shape, shape.whole + shape.fraction, QString());
        if (!std::isfinite(decimal) || !std::isfinite(grouped))
            return reading;
        if (shape.mark == convention.decimalSign || convention.settled) {
            reading.status = NumberReading::Status::Ok;
            reading.value = shape.mark == convention.decimalSign ? decimal : grouped;
            return reading;
        }
        reading.status = NumberReading::Status::Ambiguous;
        reading.decimalReading = decimal;
        reading.groupedReading = grouped;
        return reading;
    }
    const double value = valueOf(shape, shape.whole, shape.fraction);
    if (!std::isfinite(value))
        return reading;
    reading.status = NumberReading::Status::Ok;
    reading.value = value;
    return reading;
}

void NumberColumnEvidence::add(QStringView cell)
{
    const Shape shape = shapeOf(cell, true);
    if (shape.kind != Shape::Kind::Settled)
        return;
    (shape.decimalSign == QLatin1Char(',') ? m_comma : m_point)++;
}

void NumberColumnEvidence::add(const NumberColumnEvidence &other)
{
    m_point += other.m_point;
    m_comma += other.m_comma;
}

bool NumberColumnEvidence::settled() const
{
    return (m_point > 0) != (m_comma > 0);
}

bool NumberColumnEvidence::conflicting() const
{
    return m_point > 0 && m_comma > 0;
}

NumberConvention NumberColumnEvidence::convention(QChar fallbackDecimalSign) const
{
    NumberConvention convention = fileNumberConvention(
        settled() ? (m_comma > 0 ? QLatin1Char(',') : QLatin1Char('.')) : fallbackDecimalSign);
    convention.settled = !conflicting();
    return convention;
}

namespace {

/**
 * The value of a plain decimal ("12", "0.35": digits, at most one point between digits)
 * through std::from_chars, which rounds as correctly as QStringView::toDouble does, so both
 * give the same double; false for any other text, which takes Qt's reader. A start reads
 * every number cell of the built-in catalog, some of them three times.
 */
bool readPlainDecimal(QStringView text, double *value)
{
    constexpr qsizetype maxChars = 32;
    const qsizetype n = text.size();
    if (n == 0 || n > maxChars)
        return false;
    char buffer[maxChars];
    bool point = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'.') {
            if (point || i == 0 || i == n - 1)
                return false;
            point = true;
        } else if (c < u'0' || c > u'9') {
            return false;
        }
        buffer[i] = char(c);
    }
    const std::from_chars_result r = std::from_chars(buffer, buffer + n, *value, std::chars_format::fixed);
    return r.ec == std::errc() && r.ptr == buffer + n;
}

} // namespace

bool readCFormNumber(QStringView text, double *value)
{
    const QStringView trimmed = text.trimmed();
    double v = 0.0;
    if (!readPlainDecimal(trimmed, &v)) {
        // Qt's own reader of the C form, which refuses digit groups ("1,000").
        bool ok = false;
        v = trimmed.toDouble(&ok);
        if (!ok)
            return false;
    }
    if (!std::isfinite(v))
        return false;
    if (value)
        *value = v;
    return true;
}
