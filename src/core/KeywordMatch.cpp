#include "KeywordMatch.h"

#include <QStringList>

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber();
}

} // namespace

// Walks the case-insensitive occurrences of the keyword from left to right until one meets the
// boundaries its mode asks for.
bool matchesKeyword(QStringView text, QStringView keyword, KeywordMatchMode mode)
{
    // An empty keyword matches nothing, which also keeps front() and back() below valid.
    if (keyword.isEmpty() || text.size() < keyword.size())
        return false;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(keyword, from, Qt::CaseInsensitive);
        if (at < 0)
            return false;
        if (mode == KeywordMatchMode::Substring)
            return true;
        const qsizetype end = at + keyword.size();
        // A keyword that starts or ends with a separator carries its own boundary.
        const bool startOk = at == 0 || !isWordChar(text[at - 1]) || !isWordChar(keyword.front());
        // The end test comes before text[end], which would be out of range there.
        const bool endOk = mode == KeywordMatchMode::WordStart || end == text.size()
                           || !isWordChar(text[end]) || !isWordChar(keyword.back());
        if (startOk && endOk)
            return true;
        // A rejected occurrence moves the search one character on, so overlapping ones are tried
        // too: "oil" in "boilie oil" fails at 1 and matches at 7.
        from = at + 1;
    }
}

bool matchesAnyKeyword(QStringView text, const QList<Keyword> &keywords)
{
    for (const Keyword &k : keywords) {
        if (matchesKeyword(text, k.text, k.mode))
            return true;
    }
    return false;
}

bool containsAnyWord(QStringView text, const QStringList &words)
{
    for (const QString &w : words) {
        if (containsWord(text, w))
            return true;
    }
    return false;
}
