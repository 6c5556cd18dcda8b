#pragma once

#include "catalog/AddIngredientDialogState.h"
#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"
#include "core/IngredientReference.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

/**
 * The one modal dialog in which the user enters a new ingredient or changes a
 * catalog ingredient: name, physical form, primary category, usage range,
 * nutrition, dry egg powder, picture, and for a custom ingredient its
 * analytical reference (with what it borrows) and its confirmed standard
 * identity. It edits only its own members; the caller reads `state()` after an
 * accepted `exec()` and builds the ingredient from it. Nothing is saved here.
 */
class AddIngredientDialog : public QDialog
{
    Q_OBJECT
public:
    /** `catalog` (not owned, may be null) is where references are looked up. */
    explicit AddIngredientDialog(const IngredientCatalog *catalog, QWidget *parent = nullptr);

    /** The language the mapped and referenced ingredients are named in; call before `loadIngredient`. */
    void setDisplayLanguage(const DisplayLanguage &language) { m_language = language; }

    /** Fills the fields from `ingredient` for editing; call once before `exec()`. */
    void loadIngredient(const Ingredient &ingredient);
    /** The fields as they stand, for `AddIngredientDialogState::buildIngredient`. */
    AddIngredientDialogState state() const;

    /** Whether the dialog holds a reference assignment, and which. */
    bool hasReferenceAssignment() const { return m_hasReferenceAssignment; }
    const ReferenceAssignment &referenceAssignment() const { return m_referenceAssignment; }

    /**
     * Makes `referenceId` the reference as the picker would: a new active user
     * assignment with the current check boxes, its fingerprint, and the
     * category following the reference's where the combo has it.
     */
    void assignReference(const QString &referenceId);
    /** Drops the assignment; the check boxes keep their states. */
    void removeReference();
    /**
     * Runs the reference suggestion dialog on the ingredient as entered so far and
     * takes its identity mapping and reference assignment back when it was accepted
     * or changed something. Without a name it marks the name field instead.
     */
    void openReferenceSuggestions();

    // The widgets, for the owner's tests.
    QLineEdit *nameEdit() const { return m_nameEdit; }
    QLabel *nameErrorLabel() const { return m_nameErrorLabel; }
    QComboBox *typeCombo() const { return m_typeCombo; }
    QComboBox *categoryCombo() const { return m_categoryCombo; }
    QComboBox *eggPowderCombo() const { return m_eggPowderCombo; }
    QSpinBox *eggPowderSpin() const { return m_eggPowderSpin; }
    QDoubleSpinBox *proteinSpin() const { return m_proteinSpin; }
    QLabel *referenceStatusLabel() const { return m_referenceStatusLabel; }
    QLabel *referenceSummaryLabel() const { return m_referenceSummaryLabel; }
    QLabel *mappingLabel() const { return m_mappingLabel; }
    QCheckBox *useAminoCheck() const { return m_useAminoCheck; }
    QCheckBox *useFunctionalCheck() const { return m_useFunctionalCheck; }
    QCheckBox *useBehaviourCheck() const { return m_useBehaviourCheck; }
    QPushButton *assignReferenceButton() const { return m_assignReferenceButton; }
    QPushButton *changeReferenceButton() const { return m_changeReferenceButton; }
    QPushButton *removeReferenceButton() const { return m_removeReferenceButton; }
    QPushButton *findReferenceButton() const { return m_findReferenceButton; }

private:
    /** Accepts only with a name; otherwise keeps the dialog open and marks the name field. */
    void acceptIfValid();
    void showNameError(bool shown);
    static int selectComboEntry(const QComboBox *combo, const QString &value);
    void chooseReferenceIngredient();
    void syncInheritancePolicyFromChecks();
    void showPolicyInChecks(const ReferenceUsePolicy &policy);
    void updateReferenceProfileSummary();
    void updateStandardMappingLabel();
    const Ingredient *findInCatalog(const QString &id) const;

    const IngredientCatalog *m_catalog = nullptr;
    DisplayLanguage m_language;
    QLineEdit *m_nameEdit = nullptr;
    QLabel *m_nameErrorLabel = nullptr;
    QComboBox *m_typeCombo = nullptr;
    QComboBox *m_categoryCombo = nullptr;
    QDoubleSpinBox *m_usageMinSpin = nullptr;
    QDoubleSpinBox *m_usageMaxSpin = nullptr;
    QDoubleSpinBox *m_proteinSpin = nullptr;
    QDoubleSpinBox *m_fatSpin = nullptr;
    QDoubleSpinBox *m_fiberSpin = nullptr;
    QComboBox *m_eggPowderCombo = nullptr;
    QSpinBox *m_eggPowderSpin = nullptr;
    QPushButton *m_imageButton = nullptr;
    QLabel *m_imageLabel = nullptr;
    QString m_imagePath;
    QString m_loadedCategoryText;
    int m_loadedCategoryIndex = -1;
    QLabel *m_referenceStatusLabel = nullptr;
    QLabel *m_referenceSummaryLabel = nullptr;
    QCheckBox *m_useAminoCheck = nullptr;
    QCheckBox *m_useFunctionalCheck = nullptr;
    QCheckBox *m_useBehaviourCheck = nullptr;
    QPushButton *m_assignReferenceButton = nullptr;
    QPushButton *m_changeReferenceButton = nullptr;
    QPushButton *m_removeReferenceButton = nullptr;
    QPushButton *m_findReferenceButton = nullptr;
    QLabel *m_mappingLabel = nullptr;
    bool m_hasReferenceAssignment = false;
    ReferenceAssignment m_referenceAssignment;
    bool m_hasIdentityMapping = false;
    IdentityMapping m_identityMapping;
    QString m_editingIngredientId;
};
