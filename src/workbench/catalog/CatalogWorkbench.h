#pragma once

#include "catalog/AddIngredientDialogState.h"
#include "catalog/IngredientIntelligence.h"
#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"
#include "platform/OperationStatus.h"

#include <QObject>
#include <QString>

#include <functional>

class AppSession;
class IngredientUserMetaController;

/** A new ingredient made from the add dialog's fields, before it is added. */
struct CatalogIngredientDraft
{
    /**
     * Refused ("name_missing", "duplicate_name", "category_missing", the
     * message says why) or accepted; only an accepted draft may be added.
     */
    OperationStatus status;
    Ingredient ingredient;
    /** Copying the chosen picture; a failure is reported, the ingredient stands without it. */
    OperationStatus picture;
    /**
     * The question to put before adding when the chosen category differs
     * from the one the ingredient typically has; empty when there is none.
     */
    QString categoryQuestion;
};

/**
 * The catalog tab's workbench: the session's catalog, its stock marks and its
 * user marks as the catalog tables show them, and every change the tab makes
 * to them.
 *
 * The tables read `catalog()` (the session's live catalog, which the item
 * model points into) and follow `catalogChanged`, `ingredientEdited`,
 * `stockChanged` and `userMarksChanged`. The edits are calls that check their
 * input and change the session, which writes the catalog file and announces
 * the change; a refused one returns the reason the tab shows and changes
 * nothing. No widget; GUI thread only.
 */
class CatalogWorkbench : public QObject
{
    Q_OBJECT
public:
    /** Works on `session`; not owned, it outlives the workbench. */
    explicit CatalogWorkbench(AppSession *session, QObject *parent = nullptr);

    // ---------------------------------------------------------------------
    // What the tables show

    /** The live catalog; stays valid until the next `catalogChanged`. */
    const IngredientCatalog &catalog() const;
    const IngredientIntelligenceMap &ingredientIntelligence() const;
    DisplayLanguage displayLanguage() const;
    /** Installs the category registry the filters list, once. */
    void ensureCategoriesInstalled();
    /** True when an inventory item stands for catalog row `index`. */
    bool inStock(int index) const;
    /** True when the stock of catalog row `index` is still the untouched showcase stock of a first start. */
    bool hasExampleStockOnly(int index) const;
    /** The catalog row whose id is `id` (trimmed, any case), or −1. */
    int indexOfId(const QString &id) const;

    // ---------------------------------------------------------------------
    // User marks (saved by the session's user-meta controller)

    /**
     * Sets the favourite mark of catalog row `index`. Refused without a
     * message for a row outside the catalog or while the marks cannot be
     * saved ("no_ingredient", "no_marks"); the controller's refusal as it is.
     */
    OperationStatus setFavourite(int index, bool favourite);
    /** Hides catalog row `index` from the normal views or restores it; refused as `setFavourite`. */
    OperationStatus setHidden(int index, bool hidden);
    /** Puts catalog row `index` into My Ingredients or takes it out; refused as `setFavourite`. */
    OperationStatus setOwned(int index, bool owned);

    // ---------------------------------------------------------------------
    // Adding, editing, removing

    /**
     * Makes a new user ingredient from the add dialog's fields: its category
     * fields filled from the registry, its defaults from a usable reference
     * or the recognizer. Copies the chosen picture.
     */
    CatalogIngredientDraft draftNewIngredient(const AddIngredientDialogState &fields) const;
    /** Adds an accepted draft's ingredient; "save_failed" (the message names the file) when it could not be written. */
    OperationStatus addIngredient(const Ingredient &ingredient);
    /**
     * Takes the dialog's fields into catalog row `index` (its other values
     * kept) and writes the catalog. Refused as a draft ("name_missing") and
     * with "save_failed" when it could not be written; `picture` gets the
     * outcome of copying the chosen picture.
     */
    OperationStatus editIngredient(int index, const AddIngredientDialogState &fields, OperationStatus *picture);
    /**
     * Removes the user-made catalog row `index`. The session's refusals for a
     * built-in row ("not_user_added") or a missing one ("out_of_range") are
     * returned without a message; "save_failed" when it could not be written.
     */
    OperationStatus removeIngredient(int index);

signals:
    void catalogChanged();
    void ingredientEdited(int index, quint32 changeFlags);
    /** The inventory changed: the stock marks may have moved. */
    void stockChanged();
    /** The user marks of the ingredient `ingredientId` changed; an empty id for a batch of them. */
    void userMarksChanged(const QString &ingredientId);

private:
    using MarkChange = std::function<OperationStatus(IngredientUserMetaController &marks, const QString &id)>;
    /** Runs `change` on the id of catalog row `index`; refused as `setFavourite`. */
    OperationStatus changeMark(int index, const MarkChange &change);
    /** "save_failed" with what could not be written, `what` being the tab's sentence for it. */
    OperationStatus saveFailed(const QString &what) const;

    AppSession *m_session = nullptr;
};
