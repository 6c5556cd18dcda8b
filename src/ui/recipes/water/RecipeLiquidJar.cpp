/*
 * Draws the shown recipe's liquid jar: a pop-up's soak is animated by a timer, a wafter gets one
 * still state from its hydration. `follow` takes in a recipe change and passes `show` a way to ask
 * for the lift; `show` draws only into an open dialog and starts the soak afresh when the recipe's
 * signature differs from the running one. From there `tick` advances the elapsed time and
 * `applyFrame` turns the hours into fill and status text. `stopSimulation` empties the signature,
 * so the next `show` of a pop-up begins at 0 h again.
 */
#include "ui/recipes/water/RecipeLiquidJar.h"

#include "core/Recipe.h"
#include "core/Vocabulary.h"
#include "ui/UiLog.h"
#include "analysis/water/LiquidComposition.h"
#include "ui/recipes/water/CleanRigWidget.h"
#include "ui/recipes/water/LiquidContributionDialog.h"
#include "ui/recipes/water/LiquidJarDialog.h"
#include "ui/recipes/water/PopupJarSimulation.h"
#include "ui/recipes/water/RecipeBatchPanel.h"
#include "workbench/recipes/figures/RecipeFigures.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QTimer>
#include <QWidget>

// The jar's texts keep the translation context of the tab they were written in.

RecipeLiquidJar::RecipeLiquidJar(QWidget *owner, const RecipeWorkbench *workbench,
                                 std::function<const Recipe *()> shownRecipe)
    : QObject(owner)
    , m_owner(owner)
    , m_workbench(workbench)
    , m_shownRecipe(std::move(shownRecipe))
{
    setObjectName(QStringLiteral("recipesLiquidJar"));
}

bool RecipeLiquidJar::supportsShown() const
{
    const Recipe *recipe = m_shownRecipe ? m_shownRecipe() : nullptr;
    return recipe && (recipe->baitType == BaitType::Popup || recipe->baitType == BaitType::Wafter);
}

void RecipeLiquidJar::setButtonHost(RecipeBatchPanel *panel, std::function<void()> relayout)
{
    m_buttonHost = panel;
    // Run from `updateAvailability` through a zero timer with the owner as its context, so a
    // pending call is dropped if the owner is deleted first. An empty function means no relayout.
    m_relayout = std::move(relayout);
}

void RecipeLiquidJar::updateAvailability()
{
    // One answer drives both the button and the closing, so the jar does not stay open once its
    // button is hidden.
    const bool hookbait = supportsShown();
    if (m_buttonHost)
        m_buttonHost->setLiquidJarVisible(hookbait);
    if (!hookbait)
        close();
    // The button's row changes height; the column is laid out again once that took effect.
    if (m_relayout)
        QTimer::singleShot(0, m_owner, m_relayout);
}

void RecipeLiquidJar::closeIfUnsupported()
{
    if (!supportsShown())
        close();
}

void RecipeLiquidJar::follow(BaitType baitType, double hydrationPercent, bool hasDenseIngredient)
{
    // The passed bait type decides here, while `closeIfUnsupported` asks the shown recipe.
    if (baitType != BaitType::Popup && baitType != BaitType::Wafter)
        stopSimulation();
    closeIfUnsupported();
    // Only wraps the calculation: `show` calls it for a new signature, so repeated updates of an
    // unchanged pop-up do not compute the lift again.
    const LiftSource lift = [this](const Recipe &recipe) {
        const PopupLiftPreview preview = m_workbench->figures().popupLift(recipe);
        // Filled by position, so the order must match the fields of `Seeds`: lift at 0 h, lift
        // after the soak, decay rate.
        return Seeds{preview.finalInitialBuoyancy, preview.soakedBuoyancyFinal, preview.decayRate};
    };
    // Only a pop-up hands its recipe on; a wafter is drawn from the hydration and the dense flag
    // alone.
    show(baitType, baitType == BaitType::Popup ? m_shownRecipe() : nullptr, hydrationPercent, hasDenseIngredient,
         lift);
}

void RecipeLiquidJar::openContribution()
{
    const Recipe *recipe = m_shownRecipe();
    if (!recipe)
        return;
    const QList<LiquidCompositionRow> rows = m_workbench->figures().liquidCompositionRows(*recipe);
    if (rows.isEmpty())
        return;
    if (!m_contributionDialog)
        m_contributionDialog = new LiquidContributionDialog(m_owner);
    // The dialog is filled anew at each opening with the rows and batch weight of that moment;
    // `follow` does not refresh it.
    m_contributionDialog->setRows(rows, m_workbench->batchWeightKg());
    m_contributionDialog->show();
    m_contributionDialog->raise();
    m_contributionDialog->activateWindow();
}

LiquidJarDialog *RecipeLiquidJar::dialog() const
{
    return m_dialog.data();
}

// Brings up the window but draws no recipe. The state comes from a `follow` or `show` made
// afterwards, because both leave a closed jar undrawn.
void RecipeLiquidJar::open()
{
    ensureDialog();
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

bool RecipeLiquidJar::isOpen() const
{
    return m_dialog && m_dialog->isVisible();
}

void RecipeLiquidJar::close()
{
    // Stops even when the dialog is already hidden. Closing a shown one reaches `stopSimulation`
    // again through `finished`, which does no harm since it only resets fields.
    stopSimulation();
    if (isOpen())
        m_dialog->close();
}

bool RecipeLiquidJar::clockActive() const
{
    return m_timer && m_timer->isActive();
}

int RecipeLiquidJar::clockIntervalMs() const
{
    // Before the first `open` there is no timer yet, so this gives the interval it will be made
    // with.
    return m_timer ? m_timer->interval() : PopupJarSimulation::kTickIntervalMs;
}

void RecipeLiquidJar::ensureDialog()
{
    // The clock belongs to the jar, not to the dialog: when a deleted dialog is made again, the
    // same timer goes on being used and its `timeout` stays connected just once.
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setInterval(PopupJarSimulation::kTickIntervalMs);
        connect(m_timer, &QTimer::timeout, this, &RecipeLiquidJar::tick);
    }
    if (m_dialog)
        return;
    auto *dialog = new LiquidJarDialog(m_owner);
    m_dialog = dialog;
    m_view = dialog->waterView();
    m_titleLabel = dialog->titleLabel();
    m_statusLabel = dialog->statusLabel();
    // The jar object, made before any dialog, is deleted before it when the owner goes, and
    // takes this connection with it. A dialog deleted on its own still reports.
    connect(dialog, &QObject::destroyed, this, [this] {
        // Plain pointers into the dialog do not clear themselves as the `QPointer` does. `show`,
        // `tick` and `applyFrame` test `m_view` for null before they draw.
        m_view = nullptr;
        m_titleLabel = nullptr;
        m_statusLabel = nullptr;
        stopSimulation();
    });
    // A closed jar is kept for the next open; only its simulation stops.
    connect(dialog, &QDialog::finished, this, [this] { stopSimulation(); });
}

void RecipeLiquidJar::stopSimulation()
{
    if (m_timer)
        m_timer->stop();
    m_running = false;
    // A signature from `visualKey` contains at least its separators, so it cannot equal the empty
    // key: even the same recipe starts over after a stop. The seeds and the last drawn frame stay
    // as they are.
    m_key.clear();
    m_elapsedSeconds = 0.0;
    m_lastDebugLogMs = 0;
}

void RecipeLiquidJar::startSimulation(const QString &key, const Seeds &seeds)
{
    m_seeds = seeds;
    // Seeds and running flag must be set before `applyFrame`, which draws from the seeds and
    // returns at once while nothing runs.
    m_running = true;
    m_key = key;
    m_elapsedSeconds = 0.0;
    m_lastDebugLogMs = 0;
    applyFrame(0.0);
    if (m_timer && !m_timer->isActive())
        m_timer->start();
}

void RecipeLiquidJar::tick()
{
    if (!m_view || !m_running || !m_timer) {
        stopSimulation();
        return;
    }
    // Asked anew at each tick, so the recipe pointer is not kept between ticks and a change of
    // bait type ends the soak by itself.
    const Recipe *shown = m_shownRecipe ? m_shownRecipe() : nullptr;
    if (!isOpen() || !shown || shown->baitType != BaitType::Popup) {
        stopSimulation();
        return;
    }
    PopupJarSimulation::Clock clock;
    clock.elapsedSeconds = m_elapsedSeconds;
    // The step is the timer's set interval, not the measured time, so a late tick does not pass on
    // its delay as a longer step.
    const double hours = PopupJarSimulation::advance(clock, m_timer->interval());
    m_elapsedSeconds = clock.elapsedSeconds;
    applyFrame(hours);
}

void RecipeLiquidJar::applyFrame(double hoursInWater)
{
    if (!m_view || !m_running)
        return;
    // The frame depends on the two lifts and the hours; the decay rate from the seeds goes only
    // into the debug output below.
    const PopupJarSimulation::Frame frame =
        PopupJarSimulation::frameAt(m_seeds.startBuoyancy, m_seeds.soakedBuoyancy, hoursInWater);
    // The view takes `jarFill`, while the status text is made from `buoyancy`: two separate values
    // of the frame.
    m_view->setBuoyancy(frame.jarFill);
    if (m_statusLabel)
        m_statusLabel->setText(PopupJarSimulation::statusText(frame.buoyancy, hoursInWater));

    if (!PopupJarSimulation::debugEnabled())
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Log lines are spaced by wall-clock time, not by ticks; the stamp returns to 0 whenever a
    // soak starts or stops.
    if (!PopupJarSimulation::debugDue(m_lastDebugLogMs, now))
        return;
    m_lastDebugLogMs = now;
    PopupJarSimulation::DebugContext context;
    context.hours = hoursInWater;
    context.startBuoyancy = m_seeds.startBuoyancy;
    context.soakedBuoyancy = m_seeds.soakedBuoyancy;
    context.decayRate = m_seeds.decayRate;
    context.viewHeight_px = m_view->height();
    for (const QString &line : PopupJarSimulation::debugLines(frame, context))
        qCDebug(lcUiPopupJar).noquote() << line;
}

std::pair<const char *, double> RecipeLiquidJar::wafterState(double hydrationPercent, bool hasDenseIngredient)
{
    // A wafter balances only in a narrow band of liquid; a dense line pulls it down whatever the liquid.
    if (hydrationPercent >= 47.0 && hydrationPercent <= 58.0 && !hasDenseIngredient)
        return {QT_TRANSLATE_NOOP("RecipeLiquidJar", "Critically Balanced"), 0.25};
    if (hydrationPercent < 47.0)
        return {QT_TRANSLATE_NOOP("RecipeLiquidJar", "Slow Rise"), 0.55};
    // Reached above 58, and inside the band with a dense line: 50 with one gives 0.05.
    return {QT_TRANSLATE_NOOP("RecipeLiquidJar", "Slow Sink"), 0.05};
}

void RecipeLiquidJar::show(BaitType baitType, const Recipe *popup, double hydrationPercent, bool hasDenseIngredient,
                           const LiftSource &lift)
{
    const bool isPopup = baitType == BaitType::Popup;
    const bool isWafter = baitType == BaitType::Wafter;
    const bool debug = lcUiJar().isDebugEnabled();
    if (!isPopup && !isWafter) {
        stopSimulation();
        return;
    }
    if (!m_view)
        return;
    // Stopping here drops the key, so a jar opened later shows the soak from its beginning.
    if (!isOpen()) {
        stopSimulation();
        return;
    }

    m_view->setSurfaceY(float(PopupJarSimulation::kJarSurfaceY));
    if (m_titleLabel)
        m_titleLabel->show();
    if (m_statusLabel)
        m_statusLabel->show();
    m_view->show();

    if (isPopup) {
        m_view->setBaitVisualMode(CleanRigWidget::PopupSurfaceFloat);
        if (!popup) {
            stopSimulation();
            // Without a recipe there are no seeds, so the bait rests at half buoyancy and the
            // status shows a dash.
            m_view->setBuoyancy(0.5);
            if (m_statusLabel)
                m_statusLabel->setText(RecipeLiquidJar::tr("Status") + QStringLiteral(": —"));
        } else {
            // An unchanged signature lets the soak run on, so calling this again for the same
            // recipe does not rewind it. The hydration argument is not part of the signature.
            const QString signature = visualKey(*popup);
            if (signature != m_key)
                startSimulation(signature, lift(*popup));
            // For a new signature `startSimulation` has already started the clock; this covers an
            // idle clock under an unchanged one.
            if (m_timer && !m_timer->isActive())
                m_timer->start();
        }
        if (debug)
            qCDebug(lcUiJar).noquote() << "[LIQUID_JAR_VISUAL] baitType=popup visualMode=PopupSurfaceFloat";
        return;
    }

    // A wafter has no course over time. Clearing the pop-up's key also means that switching back
    // to it starts at 0 h.
    stopSimulation();
    m_view->setBaitVisualMode(CleanRigWidget::WafterLowHover);
    const auto [status, buoyancy] = wafterState(hydrationPercent, hasDenseIngredient);
    m_view->setBuoyancy(buoyancy);
    if (m_statusLabel)
        m_statusLabel->setText(RecipeLiquidJar::tr("Status") + QStringLiteral(": ")
                               + RecipeLiquidJar::tr(status));
    if (debug) {
        // The log carries the untranslated status word, so its text does not depend on the
        // interface language.
        qCDebug(lcUiJar).noquote() << "[LIQUID_JAR_VISUAL] baitType=wafter visualMode=WafterLowHover"
                                   << "status=" + QString::fromLatin1(status)
                                   << "inputLevel=" + QString::number(buoyancy, 'f', 3)
                                   << "surfaceY=0.82 expectedFloatYMax=0.34";
    }
}

QString RecipeLiquidJar::visualKey(const Recipe &recipe)
{
    QString key;
    key += recipe.name + QLatin1Char('|');
    key += baitTypeWord(recipe.baitType) + QLatin1Char('|');
    key += QString::number(recipe.eggsPerKg, 'g', 12) + QLatin1Char('|');
    key += QString::number(recipe.extraWaterMlPerKg, 'g', 12) + QLatin1Char('|');
    // Lines enter in list order, so swapping two of them also gives a new signature. Amounts count
    // to 12 significant digits: 50 g/kg is written as "50", and a difference beyond the twelfth
    // digit restarts nothing.
    for (const RecipeLine &line : recipe.items) {
        key += line.ingredientId + QLatin1Char(':') + line.name + QLatin1Char(':') + recipeLineTypeWord(line.type) + QLatin1Char(':')
               + QString::number(line.gramsPerKg, 'g', 12) + QLatin1Char('|');
    }
    key += recipe.inventoryFingerprint;
    return key;
}
