#pragma once

#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "optimizer/OptimizationResult.h"

#include <QDialog>
#include <QString>

#include <memory>

class ContextHelpButton;
class OptimizationCharacterPreview;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

/** What the optimization preview shows besides the result. */
struct OptimizationPreviewInputs
{
    /** Legacy optimizer goal (-1 none) and preservation profile (0 none). */
    int goal = -1;
    int preservation = 0;
    /** The selectors' texts, shown under the column titles. */
    QString goalText;
    QString preservationText;
    /** The run's unchanged recipe. */
    Recipe baseRecipe;
    double eggLiquidMl = 55.0;
    /** A Recipe Lab recipe: never applied from here. */
    bool isLab = false;
    /** The run's shelf-life texts before and after (empty without a shelf sync). */
    QString shelfLifeBefore;
    QString shelfLifeAfter;
    QString limitationText;
    /** The effective catalog (not owned, may be null: the character impact is then not assessed). */
    const IngredientCatalog *catalog = nullptr;
    /** Ingredients the user has just stocked from this preview, at 0 g. */
    QStringList stockedAtZero;
    /** The language the suggestions name their ingredients in. */
    DisplayLanguage language;
};

/**
 * The optimization preview: why the result cannot be applied yet, the goal
 * profile column and the preservation profile column side by side, how far
 * the candidate moves the recipe's character, and Add Missing Ingredients,
 * Apply and Cancel. Nothing reaches a recipe without it.
 */
class OptimizationPreviewDialog : public QDialog
{
    Q_OBJECT
public:
    /** What the user chose. */
    enum Choice { Closed = 0, Apply = 1, AddMissing = 2 };

    OptimizationPreviewDialog(const OptimizationResult &result, const OptimizationPreviewInputs &inputs,
                              QWidget *parent);
    ~OptimizationPreviewDialog() override;

    /** Runs the dialog modally and returns the choice. */
    int choose();

    /** Null when Apply is not offered. */
    QPushButton *applyButton() const { return m_apply; }
    QPushButton *addMissingButton() const { return m_addMissing; }
    QPushButton *cancelButton() const { return m_cancel; }
    /**
     * Shortens the two text areas (not below 140 px) so that the dialog fits
     * `available` pixels of height, and no taller. The constructor calls it
     * with the screen's available height.
     */
    void fitToHeight(int available);
    QLabel *disabledApplyLabel() const { return m_disabledApplyLabel; }
    QString goalColumnText() const { return m_goalText; }
    /** The unchanged recipe the preview compares with: the run's, whatever is selected now. */
    QString baseRecipeName() const { return m_baseRecipeName; }
    QString preservationColumnText() const { return m_preservationText; }
    /** "ready", "missing_ingredients", "recipe_lab", "disabled" or "can_apply_false". */
    QString applyReason() const { return m_applyReason; }
    QCheckBox *preserveCharacterCheck() const { return m_preserveCharacter; }
    QLabel *characterBodyLabel() const { return m_characterBody; }
    QLabel *characterDisclosureLabel() const { return m_characterDisclosure; }
    QFrame *characterSection() const { return m_characterSection; }

private:
    QFrame *buildCharacterSection();

    /** Redraws the Recipe Character section from the character preview. */
    void refreshCharacterImpactSection();

    std::unique_ptr<OptimizationCharacterPreview> m_character;
    QFrame *m_characterSection = nullptr;
    QCheckBox *m_preserveCharacter = nullptr;
    QLabel *m_characterBody = nullptr;
    QLabel *m_characterDisclosure = nullptr;
    QPushButton *m_apply = nullptr;
    QPushButton *m_addMissing = nullptr;
    QPushButton *m_cancel = nullptr;
    QLabel *m_disabledApplyLabel = nullptr;
    QString m_goalText;
    QString m_preservationText;
    QString m_baseRecipeName;
    QString m_applyReason;
};
