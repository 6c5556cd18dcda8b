#include "models/RecipeAmountText.h"

#include <QLocale>

namespace {

/**
 * Removes a blank that separates a digit from a following group of exactly
 * three digits, as thousands are written in many locales ("1 234,5"). Any
 * other blank stays, so "100 g/kg" keeps its unit apart and "12 5" is not
 * read as 125.
 */
QString joinDigitGroups(const QString &text)
{
    QString joined;
    joined.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(' ') && i > 0 && text.at(i - 1).isDigit()) {
            qsizetype digits = 0;
            while (i + 1 + digits < n && text.at(i + 1 + digits).isDigit())
                ++digits;
            if (digits == 3)
                continue;
        }
        joined.append(c);
    }
    return joined;
}

} // namespace

bool parseRecipeAmountText(const QString &text, double *out)
{
    QString s = text;
    // French and other locales group thousands with a narrow no-break space.
    s.replace(QChar(0x00A0), QLatin1Char(' '));
    s.replace(QChar(0x202F), QLatin1Char(' '));
    // Some keyboards and pasted texts give the typographic minus (U+2212) instead of the hyphen.
    s.replace(QChar(0x2212), QLatin1Char('-'));
    s = s.trimmed();
    while (!s.isEmpty() && (s.endsWith(QLatin1Char('%')) || s.endsWith(QChar(0xFF05)))) {
        s.chop(1);
        s = s.trimmed();
    }
    s = joinDigitGroups(s);

    QString word = s.simplified().section(QLatin1Char(' '), 0, 0).trimmed();
    if (word.isEmpty() && !s.isEmpty())
        word = s;
    if (word.endsWith(QLatin1String("ml"), Qt::CaseInsensitive))
        word.chop(2);
    else if (word.endsWith(QLatin1Char('g'), Qt::CaseInsensitive))
        word.chop(1);
    word = word.trimmed();

    bool ok = false;
    double value = QLocale().toDouble(word, &ok);
    if (!ok)
        value = QLocale::c().toDouble(word, &ok);
    // "12,5" in a locale that writes "12.5": a lone comma before other than a
    // three-digit group can only be a decimal comma, so it is read as one.
    if (!ok && word.count(QLatin1Char(',')) == 1 && !word.contains(QLatin1Char('.'))
        && word.size() - word.indexOf(QLatin1Char(',')) - 1 != 3) {
        QString decimal = word;
        decimal.replace(QLatin1Char(','), QLatin1Char('.'));
        value = QLocale::c().toDouble(decimal, &ok);
    }
    if (ok && out)
        *out = value;
    return ok;
}
