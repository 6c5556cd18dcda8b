#include "analysis/catalogprep/PreservationWords.h"

#include "core/KeywordMatch.h"

namespace {

bool isEmulsifierText(const QString &text)
{
    return text.contains(QLatin1String("polysorbate"), Qt::CaseInsensitive)
           || text.contains(QLatin1String("tween"), Qt::CaseInsensitive);
}

} // namespace

bool mentionsPropyleneGlycol(const QString &text)
{
    // Every form below holds "propylen"; most texts have none, and one
    // search then answers for all four whole-word searches.
    if (!text.contains(QLatin1String("propylen"), Qt::CaseInsensitive))
        return false;
    if ((containsWord(text, u"propylene") || containsWord(text, u"monopropylene"))
        && containsWord(text, u"glycol"))
        return true;
    return containsWord(text, u"propylenglykol") || containsWord(text, u"monopropylenglykol");
}

// The rare word is looked for first: most texts have neither, and the
// emulsifier test then costs nothing.
bool isPropyleneGlycolIngredient(const QString &text)
{
    return mentionsPropyleneGlycol(text) && !isEmulsifierText(text);
}

bool isPotassiumSorbateIngredient(const QString &text)
{
    return containsWordStart(text, u"sorbate") && !isEmulsifierText(text);
}

bool isSaltIngredient(const QString &text)
{
    return containsWordStart(text, u"salt");
}
