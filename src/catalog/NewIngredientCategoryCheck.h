#pragma once

#include <QCoreApplication>
#include <QString>

/** The check of a new ingredient's chosen primary category against the suggested one. */
struct NewIngredientCategoryChoice
{
    /** Both categories are usable and name different categories. */
    bool conflict = false;
    /** The selection is empty or a physical-form word: the add must be refused. */
    bool selectionMissing = false;
    /** The suggestion is empty or a physical-form word. */
    bool suggestionMissing = false;
    /** The trimmed suggestion when usable, else empty. */
    QString suggestedCategory;
    /** The trimmed selection. */
    QString selectedCategory;
    /** Display name of the usable suggestion, else empty. */
    QString suggestedDisplayName;
    /** Display name of the selection, or "No category selected" when it is missing. */
    QString selectedDisplayName;
};

/**
 * Checks the category the user `selected` for a new ingredient against the one
 * `suggested` by its reference ingredient or by recognition. Loads the category
 * registry when needed. Display names are translated in the context "NewIngredientCategoryCheck".
 */
NewIngredientCategoryChoice chooseCategoryForNewIngredient(const QString &suggested, const QString &selected);

/**
 * Whether the trimmed `text` is a physical-form word rather than a category:
 * exactly "dry", "liquid", "flavour", "flavor", "DRY" or "LIQUID".
 */
bool isPhysicalFormText(const QString &text);

/**
 * Whether two category texts name the same category: both empty, or the same
 * registry category, or (when either does not resolve) the same text ignoring
 * case. A physical-form word never names a category.
 */
bool sameCategoryText(const QString &a, const QString &b);
