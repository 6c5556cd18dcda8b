#include "production/ProductionTextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

QString productionFixedText(double value, int decimals)
{
    if (!(value > 0.0) || !(value < 1e15) || decimals < 0 || decimals > 6)
        return QString::number(value, 'f', decimals);
    // A tie at `decimals` places is an odd multiple of 2^-(decimals + 1): scaling by a power of two is exact.
    const double scaled = std::ldexp(value, decimals + 1);
    const bool tie = scaled == std::floor(scaled) && std::fmod(scaled, 2.0) == 1.0;
    char digits[40];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed,
                                            tie ? decimals + 1 : decimals);
    if (error != std::errc())
        return QString::number(value, 'f', decimals);
    if (!tie)
        return QString::fromLatin1(digits, end - digits);
    // The tie's digits end in the 5 given up (and the point before it without decimals).
    qsizetype length = (end - digits) - (decimals == 0 ? 2 : 1);
    qsizetype at = length - 1;
    for (; at >= 0; --at) {
        if (digits[at] == '.')
            continue;
        if (digits[at] != '9') {
            ++digits[at];
            break;
        }
        digits[at] = '0';
    }
    QString text = QString::fromLatin1(digits, length);
    if (at < 0)
        text.prepend(QLatin1Char('1'));
    return text;
}

ProductionThreePlaceText::ProductionThreePlaceText(const QString &text)
    : m_text(text)
{
    bool seen[3] = {false, false, false};
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'%' || i + 1 == text.size())
            continue;
        const QChar next = text.at(i + 1);
        if (next == u'L')
            return;
        const int place = next.digitValue();
        if (place == -1)
            continue;
        // Qt reads up to two digits after the sign; only %1 to %3 are split here.
        const bool twoDigits = i + 2 < text.size() && text.at(i + 2).digitValue() != -1;
        if (place < 1 || place > 3 || twoDigits)
            return;
        m_pieces.append(text.mid(from, i - from));
        m_places.append(place - 1);
        seen[place - 1] = true;
        from = i + 2;
        ++i;
    }
    m_tail = text.mid(from);
    m_split = seen[0] && seen[1] && seen[2];
}

QString ProductionThreePlaceText::fill(const QString &first, const QString &second, const QString &third) const
{
    if (!m_split)
        return m_text.arg(first, second, third);
    const QString *arguments[3] = {&first, &second, &third};
    qsizetype size = m_tail.size();
    for (qsizetype i = 0; i < m_pieces.size(); ++i)
        size += m_pieces.at(i).size() + arguments[m_places.at(i)]->size();
    // Filled in place: one allocation, each piece copied once.
    QString text(size, Qt::Uninitialized);
    QChar *out = text.data();
    const auto put = [&out](const QString &piece) {
        std::copy(piece.cbegin(), piece.cend(), out);
        out += piece.size();
    };
    for (qsizetype i = 0; i < m_pieces.size(); ++i) {
        put(m_pieces.at(i));
        put(*arguments[m_places.at(i)]);
    }
    put(m_tail);
    return text;
}
