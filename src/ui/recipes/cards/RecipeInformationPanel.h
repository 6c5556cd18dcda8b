#pragma once

#include <QList>
#include <QPair>
#include <QWidget>

class AnimatedNumberLabel;
class QGridLayout;
class QLabel;
struct DryNutritionResult;
struct MoistureResult;
struct RecipeBatchTotals;

/**
 * The content of the "Recipe Info" card: the batch masses, yield, residual
 * moisture, rolling hydration, dry-mix nutrition and cost, as a key/value
 * grid. The tab computes the figures; the panel words and shows them.
 */
class RecipeInformationPanel : public QWidget
{
    Q_OBJECT

public:
    /** Built without a parent: the card adopts it. The value labels start under `valueParent`, as they did. */
    explicit RecipeInformationPanel(QWidget *valueParent);

    /** The grid, which the responsive information layout re-arranges. */
    QGridLayout *grid() const { return m_grid; }

    /** The masses, yield and cost of `totals`; money in `currency` with `precision` decimals. */
    void showTotals(const RecipeBatchTotals &totals, const QString &currency, int precision);
    /** The residual moisture of the dried batch, or the note that no estimate is available. */
    void showMoisture(const MoistureResult &batch);
    /** The rolling hydration in percent and the dough's interpretation. */
    void showRolling(double hydrationPct, const QString &interpretation);
    /** The dry-mix nutrition and its coverage; null or an invalid result shows "-". */
    void showNutrition(const DryNutritionResult *result);
    /** No recipe: zero masses, dashes, no moisture, no interpretation (nutrition is shown apart). */
    void showEmpty();
    /** The key texts in the interface language. */
    void retranslate();
    /** The nutrition tips, or none while tooltips are off. */
    void applyToolTips(bool enabled);

private:
    QGridLayout *m_grid = nullptr;
    AnimatedNumberLabel *m_dryMass = nullptr;
    AnimatedNumberLabel *m_liquidMass = nullptr;
    AnimatedNumberLabel *m_eggMass = nullptr;
    AnimatedNumberLabel *m_extraWater = nullptr;
    AnimatedNumberLabel *m_wetDough = nullptr;
    AnimatedNumberLabel *m_finishedBait = nullptr;
    QLabel *m_yield = nullptr;
    QLabel *m_residualMoistureKey = nullptr;
    QLabel *m_residualMoisture = nullptr;
    AnimatedNumberLabel *m_rollingHydration = nullptr;
    QLabel *m_interpreted = nullptr;
    QLabel *m_nutritionTitle = nullptr;
    QLabel *m_nutrition = nullptr;
    QLabel *m_nutritionCoverage = nullptr;
    QLabel *m_nutritionBasis = nullptr;
    QLabel *m_totalCostKey = nullptr;
    AnimatedNumberLabel *m_totalCost = nullptr;
    /** The grid's key labels in row order, for retranslation (texts are their source texts). */
    QList<QPair<QLabel *, const char *>> m_keyLabels;
};
