#pragma once

#include "core/Ingredient.h"

#include <QDialog>

class IngredientPickerFilterBar;
class QLabel;
class QListWidget;

/**
 * Modal chooser of one built-in catalog ingredient as the analytical reference
 * of a custom ingredient. Custom and hidden ingredients are never listed, so
 * a custom ingredient never becomes another's reference here. Changes nothing
 * itself: the caller reads `selectedReferenceId` after an accepted `exec()`.
 * The catalog is only read and must outlive the dialog.
 */
class ReferenceIngredientPickerDialog : public QDialog
{
    Q_OBJECT
public:
    /** `catalog` (may be null: the list stays empty). */
    explicit ReferenceIngredientPickerDialog(const IngredientCatalog *catalog, QWidget *parent = nullptr);

    /** Id of the current row; empty when none. The dialog accepts only with one. */
    QString selectedReferenceId() const { return m_selectedId; }
    /** Stored name of the current row; empty when none. */
    QString selectedReferenceName() const { return m_selectedName; }
    /** The list (tests pick rows through it). */
    QListWidget *list() const { return m_list; }
    IngredientPickerFilterBar *filterBar() const { return m_filterBar; }

    /** Rebuilds the list from the catalog and the filters; nothing is current afterwards. */
    void rebuildList();
    /** Accepts when a row is current; otherwise the dialog stays open. */
    void acceptIfSelected();

private:
    void updateDetails();

    const IngredientCatalog *m_catalog = nullptr;
    IngredientPickerFilterBar *m_filterBar = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_details = nullptr;
    QString m_selectedId;
    QString m_selectedName;
};
