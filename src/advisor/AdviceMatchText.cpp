/*
 * Reduces names, ids and keywords to one comparable form and tests keywords as substrings of it.
 * ASCII text takes a single-pass route, and the first other character sends the whole text to the
 * slower Unicode route. Both routes must give the same result for ASCII input, or matches would
 * depend on unrelated characters.
 */
#include "advisor/AdviceMatchText.h"

namespace {

QString normalizeUnicodeMatchText(const QString &text)
{
    QString t = text.toLower().trimmed();
    for (QChar &c : t) {
        if (!c.isLetterOrNumber())
            c = QLatin1Char(' ');
    }
    return t.simplified();
}

} // namespace

QString normalizeMatchText(const QString &text)
{
    // Names, ids and keywords are nearly all ASCII; for those the rule comes
    // down to lower-cased letters and digits in words joined by one space,
    // written in one pass (a catalog's index normalises every row's texts).
    QString out(text.size(), Qt::Uninitialized);
    // The buffer is as long as the input and cannot overflow: a space is written only after at
    // least one character was skipped.
    QChar *write = out.data();
    QChar *const begin = write;
    bool gap = false;
    for (const QChar c : text) {
        char16_t u = c.unicode();
        if (u >= 0x80)
            return normalizeUnicodeMatchText(text);
        if (u >= 'A' && u <= 'Z')
            u = char16_t(u + ('a' - 'A'));
        if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')) {
            // A separator is held back until the next word starts, so leading and trailing ones
            // vanish: " Corn-Flour (10%) " becomes "corn flour 10".
            if (gap && write != begin)
                *write++ = QLatin1Char(' ');
            gap = false;
            *write++ = QChar(u);
        } else {
            gap = true;
        }
    }
    out.truncate(write - begin);
    return out;
}

QString normalizeMatchKey(const QString &text)
{
    return normalizeMatchText(text).replace(QLatin1Char(' '), QLatin1Char('_'));
}

QStringList normalizeKeywordList(const QStringList &keywords)
{
    QStringList out;
    out.reserve(keywords.size());
    for (const QString &keyword : keywords) {
        const QString n = normalizeMatchText(keyword);
        // Dropping empty keywords matters because an empty string is contained in every name and
        // would match everything.
        if (!n.isEmpty() && !out.contains(n))
            out.append(n);
    }
    return out;
}

bool matchesNormalizedKeywords(const QString &normalizedName, const QString &normalizedId,
                               const QStringList &normalizedKeywords)
{
    for (const QString &keyword : normalizedKeywords) {
        // This is a plain substring test without word boundaries, so "oil" also matches "boiled
        // pea".
        if ((!normalizedName.isEmpty() && normalizedName.contains(keyword))
            || (!normalizedId.isEmpty() && normalizedId.contains(keyword)))
            return true;
    }
    return false;
}

bool matchesAnyKeyword(const QString &name, const QString &id, const QStringList &keywords)
{
    if (keywords.isEmpty())
        return false;
    return matchesNormalizedKeywords(normalizeMatchText(name), normalizeMatchText(id), normalizeKeywordList(keywords));
}
