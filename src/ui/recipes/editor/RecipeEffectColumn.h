#pragma once

#include "presentation/metricexplanations/MetricExplanationRecords.h"

#include <QObject>

#include <functional>

class QComboBox;
class QTableView;
class RecipeDisplayState;
class RecipeLinesModel;
class RecipeWorkbench;
struct Recipe;
struct RecipeVersion;

/**
 * The editor table's effect column: which metric it explains and, per
 * ingredient key, the effect of each line on it, read from the analysis the
 * workbench keeps. Writes the column's header, texts, tool tips and colours.
 * Object name "recipesEffectColumn".
 */
class RecipeEffectColumn : public QObject
{
    Q_OBJECT

public:
    /** The recipe table's column the effects are written into. */
    static constexpr int kColumn = 3;

    explicit RecipeEffectColumn(QObject *parent);

    /** The metric the column explains (a `DiagnosisMetric`; 0 = overall). */
    int metric() const { return m_metric; }
    void setMetric(int metric) { m_metric = metric; }
    /**
     * Follows the shown recipe (read at each use, null without one) in `table`
     * over `workbench` (neither owned): a metric chosen in `metricCombo` (may be
     * null) and a theme change redraw the column from the cached analysis. The
     * cells are the effect column of `lines` (the table's model, not owned).
     */
    void attach(const RecipeWorkbench *workbench, std::function<const Recipe *()> shownRecipe,
                QComboBox *metricCombo, QTableView *table, RecipeLinesModel *lines);
    /** `rebuild` for the shown recipe from the workbench's kept state and analysis. */
    void rebuildShown();
    /** `apply` to the attached table for the shown version; nothing without one. */
    void applyShown();

    /** The column's header title for the metric. */
    QString title() const;

    /**
     * Explains every line of `recipe` on the metric from `state`'s analysis.
     * Without `analysisValid` the effects are emptied and their revision is 0;
     * without a recipe only the effects are emptied.
     */
    void rebuild(const RecipeWorkbench &workbench, const RecipeDisplayState &state, const Recipe *recipe,
                 bool analysisValid);
    /** Forgets the effects (another recipe is loading): empty, revision 0. */
    void clear();
    /** Takes `effects` as built for `revision` under the current metric. */
    void setEffects(const IngredientEffectMap &effects, quint64 revision);

    /**
     * Hands the effects to `lines`, which shows them in `table`: the header title,
     * and per line its text, tool tip and colour (green raises, red lowers, amber
     * caution, grey no effect; lightened on `table`'s dark base).
     */
    void apply(QTableView *table, RecipeLinesModel *lines) const;

    const IngredientEffectMap &effects() const { return m_effects; }
    /** The analysis revision the effects were built for; 0 when built without an analysis. */
    quint64 revision() const { return m_revision; }
    /** The metric the effects were built for. */
    int builtMetric() const { return m_builtMetric; }

private:
    /** The metric selector moved to entry `index`: the column follows from the cached analysis. */
    void onMetricChosen(int index);

    const RecipeWorkbench *m_workbench = nullptr;
    std::function<const Recipe *()> m_shownRecipe;
    QComboBox *m_metricCombo = nullptr;
    QTableView *m_table = nullptr;
    RecipeLinesModel *m_lines = nullptr;
    int m_metric = 0;
    IngredientEffectMap m_effects;
    quint64 m_revision = 0;
    int m_builtMetric = 0;
};
