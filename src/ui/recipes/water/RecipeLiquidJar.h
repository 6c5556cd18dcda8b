#pragma once

#include "core/BaitType.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>

class CleanRigWidget;
class LiquidContributionDialog;
class LiquidJarDialog;
class QLabel;
class QTimer;
class QWidget;
class RecipeBatchPanel;
class RecipeWorkbench;
struct Recipe;

/**
 * The liquid jar of the Recipes tab and its pop-up soak simulation: the
 * dialog (made on first use, kept when closed), the 33 ms clock and the
 * simulation's seeds and elapsed time. The tab tells it what the shown recipe
 * is; the jar draws it while it is open. Object name "recipesLiquidJar".
 */
class RecipeLiquidJar : public QObject
{
    Q_OBJECT

public:
    /** The pop-up's lift at 0 h and after the soak, and its decay per hour (the lift model's seeds). */
    struct Seeds
    {
        double startBuoyancy = 0.0;
        double soakedBuoyancy = 0.0;
        double decayRate = 0.0;
    };
    /** The lift model of a recipe; asked only when the recipe's `visualKey` changed. */
    using LiftSource = std::function<Seeds(const Recipe &)>;

    /**
     * A jar whose dialog opens over `owner`, for the recipe `shownRecipe` gives
     * (read at each use, null without one; at every tick: a recipe that is no
     * longer a pop-up stops the simulation), over `workbench` (not owned,
     * outlives the jar), which computes the lift and the liquids.
     */
    RecipeLiquidJar(QWidget *owner, const RecipeWorkbench *workbench, std::function<const Recipe *()> shownRecipe);

    /**
     * The batch panel whose "View Liquid Jar" button the jar shows or hides (not
     * owned), and what lays the column out again once the button's row changed.
     */
    void setButtonHost(RecipeBatchPanel *panel, std::function<void()> relayout);
    /** Shows "View Liquid Jar" for pop-ups and wafters only; any other recipe closes the jar. */
    void updateAvailability();

    /** The shown recipe is a pop-up or a wafter, which the jar shows (false without one). */
    bool supportsShown() const;
    /** Stops the simulation and closes the jar unless the shown recipe is a pop-up or wafter. */
    void closeIfUnsupported();
    /**
     * Puts the open jar in the state of the shown recipe (`show`, with the
     * workbench's lift); a jar the recipe does not support closes.
     */
    void follow(BaitType baitType, double hydrationPercent, bool hasDenseIngredient);
    /** Shows the liquid contribution of the shown recipe (made on first use, kept); nothing without liquid lines. */
    void openContribution();

    /** The dialog, null until the first `open`. */
    LiquidJarDialog *dialog() const;
    /** Shows the jar (made on first use) and brings it to the front. */
    void open();
    /** The dialog exists and is shown. */
    bool isOpen() const;
    /** Stops the simulation and closes a shown jar. */
    void close();

    /**
     * Puts the open jar in the state of the recipe shown: a wafter hovers by
     * its liquid load in percent of the dry mass (`hasDenseIngredient` sinks
     * it); a pop-up floats, and for a new `visualKey` of `popup` the seeds
     * come from `lift` and the simulation starts from 0 h. `popup` null shows
     * a pop-up without a recipe. Any other bait stops the simulation (the
     * owner decides whether the jar closes); nothing is drawn while it is closed.
     */
    void show(BaitType baitType, const Recipe *popup, double hydrationPercent, bool hasDenseIngredient,
              const LiftSource &lift);
    /** Starts the soak of `key` from 0 h with `seeds` and draws its first frame. */
    void startSimulation(const QString &key, const Seeds &seeds);
    /** Resets the simulation: clock stopped, not running, no key, time and log time 0. */
    void stopSimulation();
    /** One tick of the clock: advances the soak and draws the frame. */
    void tick();

    bool simulationRunning() const { return m_running; }
    /** Whether the 33 ms clock runs. */
    bool clockActive() const;
    int clockIntervalMs() const;
    /** The simulation's own clock in seconds (48 h of soak pass in 4 s). */
    double elapsedSeconds() const { return m_elapsedSeconds; }
    void setElapsedSeconds(double seconds) { m_elapsedSeconds = seconds; }
    /** The recipe signature the running soak belongs to; empty when none runs. */
    QString simulationKey() const { return m_key; }
    const Seeds &seeds() const { return m_seeds; }
    /** The jar's status line; null without a dialog. */
    QLabel *statusLabel() const { return m_statusLabel; }

    /**
     * Text that changes whenever the pop-up jar of `recipe` would float
     * differently: name, bait type, eggs, extra water, every line, fingerprint,
     * joined with "|". A new signature restarts the simulation.
     */
    static QString visualKey(const Recipe &recipe);
    /** The wafter jar's status word (untranslated source text) and buoyancy for a liquid load and a dense line. */
    static std::pair<const char *, double> wafterState(double hydrationPercent, bool hasDenseIngredient);

private:
    void ensureDialog();
    /** Draws the pop-up jar at `hoursInWater`: the view's fill and the status text. */
    void applyFrame(double hoursInWater);

    QWidget *m_owner = nullptr;
    const RecipeWorkbench *m_workbench = nullptr;
    std::function<const Recipe *()> m_shownRecipe;
    LiquidContributionDialog *m_contributionDialog = nullptr;
    RecipeBatchPanel *m_buttonHost = nullptr;
    std::function<void()> m_relayout;
    QPointer<LiquidJarDialog> m_dialog;
    /** The jar's water view, title and status label; cleared when the jar is destroyed. */
    CleanRigWidget *m_view = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_statusLabel = nullptr;
    QTimer *m_timer = nullptr;
    bool m_running = false;
    QString m_key;
    double m_elapsedSeconds = 0.0;
    Seeds m_seeds;
    qint64 m_lastDebugLogMs = 0;
};
