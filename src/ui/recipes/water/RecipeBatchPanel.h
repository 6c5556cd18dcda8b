#pragma once

#include <QWidget>

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class RecipeHydrationControls;

/**
 * The analysis pane's "Batch Scaling" block: the target batch size, the scale
 * factor it gives, the target hydration slider and presets, and the liquid
 * contribution and liquid jar buttons (both hidden until the tab shows them).
 * The batch size is a preview: the tab scales the shown amounts, the recipe
 * stays as it is.
 */
class RecipeBatchPanel : public QWidget
{
    Q_OBJECT

public:
    /** Built without a parent, as the pane adopts it; `scaleFactor` is the one shown first. */
    explicit RecipeBatchPanel(double scaleFactor);

    /** The hydration slider and presets (a child of the panel). */
    RecipeHydrationControls *hydration() const { return m_hydration; }
    /** The batch size the user sees, a value still being typed included. */
    double targetBatchKg() const;
    /** Shows `factor` as "Scale factor: …x". */
    void showScaleFactor(double factor);
    void setLiquidContributionVisible(bool visible);
    void setLiquidJarVisible(bool visible);
    /** The liquid contribution and liquid jar buttons, which the tab gives the water picture. */
    QList<QPushButton *> liquidButtons() const { return {m_liquidContribution, m_liquidJar}; }
    /** The scale factor's tip, or none while tooltips are off. */
    void applyToolTips(bool enabled);
    /** The texts and tips in the interface language. */
    void retranslate();

signals:
    /** The user changed the batch size. */
    void batchWeightChanged(double kilograms);
    void liquidContributionRequested();
    void liquidJarRequested();

private:
    QLabel *m_title = nullptr;
    QDoubleSpinBox *m_batchWeight = nullptr;
    QLabel *m_scaleFactor = nullptr;
    QLabel *m_hydrationTitle = nullptr;
    RecipeHydrationControls *m_hydration = nullptr;
    QPushButton *m_liquidContribution = nullptr;
    QPushButton *m_liquidJar = nullptr;
};
