/*
 * Decides whether lower-case text holds a keyword, matching a few short words at word boundaries
 * and other keywords as plain substrings. The free functions normalise a keyword on each call,
 * while GuidedKeywordList stores prepared keys with their whole-word flag. Both routes end in
 * hasPreparedKeyword, so they apply one rule. Two formatters, for key texts and for amounts, stand
 * beside them.
 */
#include "guided/GuidedKeywords.h"

#include "core/DisplayNumber.h"

#include <cmath>

const QStringList &guidedWholeWordKeywords()
{
    static const QStringList words{QStringLiteral("oil"), QStringLiteral("imp"), QStringLiteral("clo"),
                                   QStringLiteral("oat"), QStringLiteral("pg"),  QStringLiteral("low"),
                                   QStringLiteral("soluble")};
    return words;
}

namespace {

bool isWholeWordKeyword(QStringView key)
{
    for (const QString &word : guidedWholeWordKeywords()) {
        if (key == word)
            return true;
    }
    return false;
}

/** `key` in `text` as a whole word; case-sensitive, as the guided texts are lower case already. */
bool containsWholeWord(QStringView text, QStringView key)
{
    // In "boilie oil" the hit at 1 fails because "b" precedes it, so the search resumes at 2 and
    // accepts the hit at 7, which ends the text. `key` must not be empty, since its front and back
    // are read.
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(key, from);
        if (at < 0)
            return false;
        const qsizetype end = at + key.size();
        // A key that itself starts or ends with something other than a letter or digit needs no
        // boundary on that side.
        const bool startOk = at == 0 || !text[at - 1].isLetterOrNumber() || !key.front().isLetterOrNumber();
        const bool endOk = end == text.size() || !text[end].isLetterOrNumber() || !key.back().isLetterOrNumber();
        if (startOk && endOk)
            return true;
        from = at + 1;
    }
}

bool hasPreparedKeyword(QStringView text, QStringView key, bool wholeWord)
{
    if (wholeWord)
        return containsWholeWord(text, key);
    return text.contains(key);
}

} // namespace

bool guidedTextHasKeyword(QStringView text, const QString &keyword)
{
    const QString key = keyword.trimmed().toLower();
    if (key.isEmpty())
        return false;
    return hasPreparedKeyword(text, key, isWholeWordKeyword(key));
}

bool guidedTextContainsAnyKeyword(QStringView text, const QStringList &keywords)
{
    if (text.isEmpty())
        return false;
    for (const QString &keyword : keywords) {
        if (guidedTextHasKeyword(text, keyword))
            return true;
    }
    return false;
}

GuidedKeywordList::GuidedKeywordList(const char *words)
    : GuidedKeywordList(QString::fromUtf8(words).split(QLatin1Char('|')))
{
}

GuidedKeywordList::GuidedKeywordList(const QStringList &words)
{
    m_words.reserve(words.size());
    for (const QString &word : words) {
        const QString key = word.trimmed().toLower();
        if (!key.isEmpty())
            m_words.append({key, isWholeWordKeyword(key)});
    }
}

GuidedKeywordList GuidedKeywordList::literal(const char *words)
{
    GuidedKeywordList list;
    const QStringList parts = QString::fromUtf8(words).split(QLatin1Char('|'));
    for (const QString &word : parts) {
        // The flag is looked up for the trimmed word while the stored text keeps its blanks, so "
        // oil" still counts as a whole word.
        if (!word.isEmpty())
            list.m_words.append({word, isWholeWordKeyword(word.trimmed())});
    }
    return list;
}

bool GuidedKeywordList::foundIn(QStringView text) const
{
    return firstIndexIn(text) >= 0;
}

qsizetype GuidedKeywordList::firstIndexIn(QStringView text) const
{
    if (text.isEmpty())
        return -1;
    // The index counts kept entries: "a||b" stores two words, so "b" is 1.
    for (qsizetype i = 0; i < m_words.size(); ++i) {
        if (hasPreparedKeyword(text, m_words[i].text, m_words[i].wholeWord))
            return i;
    }
    return -1;
}

QString guidedNormalizeKeyText(const QString &text)
{
    QString out = text.trimmed().toLower();
    for (QChar &c : out) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('-') || c == QLatin1Char('/') || c == QLatin1Char(',')
            || c == QLatin1Char('_'))
            c = QLatin1Char(' ');
    }
    // One pass halves a long run rather than ending it: four blanks become two, then one.
    while (out.contains(QLatin1String("  ")))
        out.replace(QLatin1String("  "), QLatin1String(" "));
    return out.trimmed();
}

QString guidedFormatAmount(double amount)
{
    const double rounded = std::round(amount);
    // -0.0000001 rounds to -0.0, which is swapped for 0.0 so that no minus sign reaches the text.
    if (std::abs(amount - rounded) < 1e-6)
        return displayNumber(rounded == 0.0 ? 0.0 : rounded, 0);
    return displayNumber(amount, 1);
}
