#pragma once

#include "core/DisplayLanguage.h"
#include "core/RecipeImprovementAdvice.h"

#include <QList>
#include <QMetaType>
#include <QString>

/** One suggestion of the suggested improvements panel; travels as a signal argument. */
struct RecipeSuggestedImprovementPresentation
{
    QString id;
    /** What to do, with the suggested range appended when the item has one. */
    QString title;
    QString reason;
    /** An exact ingredient exchange: the line of the ingredient to reduce. */
    QString secondaryText;
    QString metricLabel;
    QString ingredientId;
    double amount = 0.0;
    QString unit;
    bool hasAmount = false;
    bool canApply = false;
    bool previewSupported = false;
    double confidence = 0.0;
    QString source;
    QString tooltip;
    bool whyAvailable = true;
    RecipeImprovementItem item;
    QString donorIngredientId;
    double donorAmount = -1.0;
    MutationKind mutationKind = MutationKind::None;
    bool previewAvailable = false;
    /** The analysis the suggestion was built for, trimmed; empty never previews. */
    QString analysisKey;
    /** Name of the failed mutation status when the check ran and failed. */
    QString previewBlockedReason;
};
Q_DECLARE_METATYPE(RecipeSuggestedImprovementPresentation)

/** What the suggested improvements panel shows: at most three suggestions. */
struct RecipeSuggestedImprovementsPresentation
{
    QList<RecipeSuggestedImprovementPresentation> items;
    bool empty = false;
    QString emptyTitle;
    QString emptyText;
};

/**
 * At most three suggestions from `advice`, ordered by priority, goal priority,
 * confidence, having a target, rule order and rule key, repeats dropped. A
 * suggestion can be previewed only when the recipe is `editable`, the
 * `analysisKey` is not blank and its exact exchange checks out. Texts in
 * context "RecipeDiagnosis"; ingredients are named in `language`.
 */
RecipeSuggestedImprovementsPresentation buildSuggestedImprovementsPresentation(const RecipeImprovementAdvice &advice,
                                                                               bool editable,
                                                                               const QString &analysisKey,
                                                                               const DisplayLanguage &language);

/** The readable action of an item: its humanized suggestion, else title, else reason. */
QString suggestionActionText(const RecipeImprovementItem &item);

/** "Binding", "Hardness" … from the item's metric, category or words; empty when nothing matches. */
QString suggestionMetricLabel(const RecipeImprovementItem &item);
