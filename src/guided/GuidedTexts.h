#pragma once

#include <QCoreApplication>
#include <QString>

/**
 * The translation context of the guided builder's user texts, "GuidedText".
 * The builder's rules, its workbench and its dialog share it, since a text one
 * of them marks is often translated or compared by another. Rules call
 * `GuidedText::tr`.
 */
class GuidedText
{
    Q_DECLARE_TR_FUNCTIONS(GuidedText)
};

/** The translation of `text` in the context "GuidedText". */
inline QString guidedTranslate(const char *text)
{
    return GuidedText::tr(text);
}
