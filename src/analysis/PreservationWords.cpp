/*
 * Recognises preservatives by words in an ingredient's text, with emulsifier names ruled out first
 * for glycol and sorbate.
 */
#include "analysis/PreservationWords.h"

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
    // The two words are tested separately, so they needn't stand side by side; the one-word German
    // spellings need their own test below.
    if ((containsWord(text, u"propylene") || containsWord(text, u"monopropylene"))
        && containsWord(text, u"glycol"))
        return true;
    return containsWord(text, u"propylenglykol") || containsWord(text, u"monopropylenglykol");
}

bool isPropyleneGlycolIngredient(const QString &text)
{
    return !isEmulsifierText(text) && mentionsPropyleneGlycol(text);
}

bool isPotassiumSorbateIngredient(const QString &text)
{
    // A text that names an emulsifier is refused even if "sorbate" also appears in it as a word of
    // its own.
    return !isEmulsifierText(text) && containsWordStart(text, u"sorbate");
}

bool isSaltIngredient(const QString &text)
{
    return containsWordStart(text, u"salt");
}
