#pragma once

#include "analysis/functional/FunctionalKnowledgeOverlay.h"
#include "analysis/functional/IngredientKnowledgePresentation.h"
#include "core/DisplayLanguage.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class IngredientFunctionalKnowledgeStore;

/** What `IngredientFunctionalKnowledgePresenter::present` works with. */
struct TechnicalPresentationContext
{
    /** A technical overlay of `locale`, or null for English texts. Not owned. */
    const FunctionalKnowledgeOverlay *overlay = nullptr;
    QString ingredientId;
    /** The language of the texts ("en", "de" …). */
    QString locale;
    /** The language the ingredient names in the texts are given in. */
    DisplayLanguage names;
};

/**
 * Lays an ingredient's technical knowledge out as titled sections in the interface
 * language: translations where the overlay holds current ones, link tokens and
 * ingredient ids turned into display names, comparisons titled with the ingredients
 * they name. Stateless; for the GUI thread.
 */
class IngredientFunctionalKnowledgePresenter
{
    Q_DECLARE_TR_FUNCTIONS(IngredientFunctionalKnowledgePresenter)

public:
    /**
     * The presentation in `language`, with that language's technical
     * overlay (parsed once per language and kept). Without a technical record:
     * `hasContent` false and an empty `ingredientId`.
     */
    static IngredientKnowledgePresentation presentForCatalog(const QString &ingredientId,
                                                             const DisplayLanguage &language);

    /** The sections of the context's ingredient from `store`; the id is kept even without a record. */
    static IngredientKnowledgePresentation present(const IngredientFunctionalKnowledgeStore &store,
                                                   const TechnicalPresentationContext &context);

    /** The current translation of the path's English text (or the English text), with tokens and ids rendered. */
    static QString localizedRenderedText(const TechnicalPresentationContext &context, const QString &path,
                                         const QString &englishText);

    /** "{{ingredient:id}}" becomes the id's display name; other and malformed tokens vanish; trimmed. */
    static QString renderLinkTokens(const QString &text, const DisplayLanguage &language);

    /** Snake-case words with a display name are replaced by it; other words stay. */
    static QString renderIngredientIds(const QString &text, const DisplayLanguage &language);

    /**
     * Display names of the other ingredients of a comparison: its other id, its related
     * ids, and only when none is accepted, up to four snake-case ids mentioned in `text`.
     */
    static QStringList relatedIngredientNames(const QJsonObject &comparison, const QString &ingredientId,
                                              const QString &text, const DisplayLanguage &language);

    /** A technical record exists for the id, or it is one of the deferred ingredients. */
    static bool isKnownIngredientId(const QString &ingredientId);
};
