#pragma once

#include <QCoreApplication>
#include <QString>

/**
 * The translation context of the guided builder's user texts, "RecipesTab"
 * (the recipes tab hosts the builder). Rules call `GuidedText::tr`.
 */
class GuidedText
{
    Q_DECLARE_TR_FUNCTIONS(RecipesTab)
};

/** The translation of `text` in the context "RecipesTab". */
inline QString guidedTranslate(const char *text)
{
    return GuidedText::tr(text);
}
