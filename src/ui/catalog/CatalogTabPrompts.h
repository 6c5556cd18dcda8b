#pragma once

#include "catalog/AddIngredientDialogState.h"
#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"

#include <QString>

class QWidget;

/**
 * The modal dialogs of the catalog tab's actions, in one place so the actions
 * can run against scripted answers. The defaults open the real dialogs.
 */
class CatalogTabPrompts
{
public:
    virtual ~CatalogTabPrompts() = default;

    /**
     * Runs the add and edit ingredient dialog over `catalog`, loaded from
     * `loaded` when editing (null when adding). True when the user saved; the
     * dialog's fields are then in `state`. Ingredients are named in `language`.
     */
    virtual bool ingredientDialog(QWidget *parent, const IngredientCatalog *catalog, const Ingredient *loaded,
                                  const DisplayLanguage &language, AddIngredientDialogState *state);
    virtual void warning(QWidget *parent, const QString &title, const QString &text);
    virtual void critical(QWidget *parent, const QString &title, const QString &text);
    /** The category mismatch question (Yes and Cancel, Yes the default); true for Yes. */
    virtual bool confirmCategoryMismatch(QWidget *parent, const QString &text);
    /** "Remove this ingredient permanently?" (Yes and No, no default); true for Yes. */
    virtual bool confirmRemove(QWidget *parent);
};
