#pragma once

#include "analysis/functional/IngredientKnowledgePresentation.h"
#include "core/DisplayLanguage.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

/**
 * Lays an ingredient's plain knowledge out as titled sections in the request's
 * language: the six units in a fixed order, then the plain comparisons under one
 * "Comparisons" heading. Texts are shown as the stores give them. Stateless.
 */
class IngredientFunctionalKnowledgePlainPresenter
{
    Q_DECLARE_TR_FUNCTIONS(IngredientFunctionalKnowledgePlainPresenter)

public:
    /** The presentation in `language`; `hasContent` false (id kept) without usable plain text. */
    static IngredientKnowledgePresentation present(const QString &ingredientId, const DisplayLanguage &language);

    /** Appends the section of one of the six unit keys; other keys and blank texts add nothing. */
    static void addUnitSection(IngredientKnowledgePresentation &presentation, const QString &unitKey,
                               const QString &text);

    /** The non-empty lines of a text, trimmed, each without one leading bullet "•". */
    static QStringList splitListItems(const QString &text);
};
