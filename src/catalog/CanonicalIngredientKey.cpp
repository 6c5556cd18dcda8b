#include "CanonicalIngredientKey.h"

#include "core/SharedMemo.h"

#include <QHash>

namespace {

// Hyphen, non-breaking hyphen, figure dash, en dash, em dash, horizontal bar, minus.
const QString &dashSet()
{
    static const QString dashes = QStringLiteral("\u2010\u2011\u2012\u2013\u2014\u2015\u2212");
    return dashes;
}

// One group per pass; nesting is not tracked, so the first ")" closes the group and
// a later stray ")" falls to the character filter like any other punctuation.
void removeParenthesisedRemarks(QString &text)
{
    qsizetype open = text.indexOf(QLatin1Char('('));
    while (open >= 0) {
        const qsizetype close = text.indexOf(QLatin1Char(')'), open + 1);
        if (close < 0)
            text.remove(open, 1);
        else
            text.remove(open, close - open + 1);
        open = text.indexOf(QLatin1Char('('));
    }
}

bool isAsciiSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\v' || u == u'\f' || u == u'\r';
}

QString computeCanonicalKey(const QString &text)
{
    QString work = text;
    const QString &dashes = dashSet();
    // Every dash lies at U+2010 or above: the rest, nearly every character of an id or a
    // name, is not searched for in the set.
    for (QChar &c : work) {
        if (c.unicode() >= 0x2010 && dashes.contains(c))
            c = QLatin1Char('-');
    }
    work = work.trimmed();
    if (work.contains(QLatin1Char('(')))
        removeParenthesisedRemarks(work);
    work = work.trimmed().toLower();

    QString key;
    key.reserve(work.size());
    for (const QChar c : work) {
        if (c.isSpace() || c == QLatin1Char('-') || c == QLatin1Char('_')) {
            if (!key.isEmpty() && !key.endsWith(QLatin1Char('_')))
                key.append(QLatin1Char('_'));
        } else if (!c.isSurrogate() && c.isLetterOrNumber()) {
            key.append(c);
        }
    }
    while (key.endsWith(QLatin1Char('_')))
        key.chop(1);
    return key;
}

} // namespace

QString canonicalIngredientKey(const QString &text)
{
    // An analysis asks for the keys of the same few hundred ids and names many
    // times per line; a bounded memo shared by every thread answers them with
    // one hash lookup. The function is pure, so the memo never changes a result.
    constexpr qsizetype kLongestMemoised = 160;
    if (text.size() > kLongestMemoised)
        return computeCanonicalKey(text);
    static SharedMemo<QString> memo;
    return memo.get(text, [&text] { return computeCanonicalKey(text); });
}

namespace RecipeMath {

QString stripNonAlphanumeric(const QString &text)
{
    const QString lowered = text.toLower().trimmed();
    QString out;
    out.reserve(lowered.size());
    bool pendingSpace = false;
    for (QChar c : lowered) {
        if (c == QLatin1Char('_') || c == QLatin1Char('-'))
            c = QLatin1Char(' ');
        const char16_t u = c.unicode();
        if (isAsciiSpace(c)) {
            pendingSpace = true;
            continue;
        }
        const bool keep = (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9');
        if (!keep)
            continue; // dropped without leaving a space
        if (pendingSpace && !out.isEmpty())
            out.append(QLatin1Char(' '));
        pendingSpace = false;
        out.append(c);
    }
    return out;
}

} // namespace RecipeMath
