#include "advisor/AdviceMatchText.h"

QString normalizeMatchText(const QString &text)
{
    QString t = text.toLower().trimmed();
    for (QChar &c : t) {
        if (!c.isLetterOrNumber())
            c = QLatin1Char(' ');
    }
    return t.simplified();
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
        if (!n.isEmpty() && !out.contains(n))
            out.append(n);
    }
    return out;
}

bool matchesNormalizedKeywords(const QString &normalizedName, const QString &normalizedId,
                               const QStringList &normalizedKeywords)
{
    for (const QString &keyword : normalizedKeywords) {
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
