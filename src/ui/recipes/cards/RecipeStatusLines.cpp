#include "ui/recipes/cards/RecipeStatusLines.h"

#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/metrics/MetricStatus.h"
#include "analysis/nutrition/NutritionCoverage.h"
#include "analysis/water/DryMassAccounting.h"
#include "models/RecipeDisplaySupport.h"
#include "ui/UiLog.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/diagnosis/RecipeDiagnosisPanel.h"
#include "ui/diagnosis/RecipeWarningDialog.h"
#include "ui/recipes/cards/RecipeDiagnosticsStrip.h"
#include "ui/recipes/cards/RecipeInformationLayout.h"
#include "ui/recipes/cards/RecipeInformationPanel.h"
#include "ui/recipes/cards/RecipesAnalysisPane.h"
#include "ui/recipes/editor/RecipesEditorPanel.h"
#include "ui/recipes/water/RecipeHydrationControls.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/figures/RecipeFigures.h"
#include "workbench/recipes/inventory/RecipeInventoryLink.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>

#include <cmath>

namespace {

// This part's own texts, under its own context: they move with the code that shows them.
struct StatusText
{
    Q_DECLARE_TR_FUNCTIONS(RecipeStatusLines)
};


/** Rounded to 0.1, without decimals when whole, in `locale`. */
QString tenthText(double value, const QLocale &locale)
{
    const double rounded = std::round(value * 10.0) / 10.0;
    const bool whole = std::abs(rounded - std::round(rounded)) < 1e-9;
    return locale.toString(rounded, 'f', whole ? 0 : 1);
}

/**
 * `figure` followed by how far the dry lines are from a kilogram (`off` grams,
 * below zero under it); `far` marks a distance beyond the tolerance.
 */
QString offKilogramText(const QString &figure, double off, bool far, const QLocale &locale)
{
    const QString grams = tenthText(std::abs(off), locale);
    if (far) {
        return (off > 0.0 ? StatusText::tr("%1 \u2014 \u26a0 %2 g over a kilogram of dry mix")
                          : StatusText::tr("%1 \u2014 \u26a0 %2 g under a kilogram of dry mix"))
            .arg(figure, grams);
    }
    return (off > 0.0 ? StatusText::tr("%1 \u2014 %2 g over a kilogram of dry mix")
                      : StatusText::tr("%1 \u2014 %2 g under a kilogram of dry mix"))
        .arg(figure, grams);
}

/** "Base Mix: 950 g / 1000 g · 95 %" on a positive basis, else "Base Mix: 950 g". */
QString baseMixText(double grams, double basisGrams, double percent, const QLocale &locale)
{
    if (basisGrams > 0.0) {
        return StatusText::tr("Base Mix: %1 g / %2 g · %3")
            .arg(tenthText(grams, locale), tenthText(basisGrams, locale),
                 tenthText(percent, locale) + QStringLiteral(" %"));
    }
    return StatusText::tr("Base Mix: %1 g").arg(tenthText(grams, locale));
}

/** `text` and, when `farLines` is positive, how many lines lie far outside their usage range. */
QString withFarUsageText(const QString &text, int farLines, const QLocale &locale)
{
    if (farLines <= 0)
        return text;
    return StatusText::tr("%1 \u00b7 \u26a0 Far outside usage range: %2").arg(text, locale.toString(farLines));
}

/**
 * The longest forms the line takes, whose room it keeps: a slip of 99,999.9 g typed
 * into the lines, far and flagged; and a total 20 g over, the most that is not far,
 * with dozens of lines far outside their usage range (said instead of the 20 g).
 */
QStringList longestBaseMixTexts(const QLocale &locale)
{
    const double near = RecipeMath::kDryTotalFarTolerance_g;
    return {offKilogramText(baseMixText(99999.9, 1000.0, 9999.9, locale), 98999.9, true, locale),
            withFarUsageText(baseMixText(1000.0 + near, 1000.0, 100.0 + near / 10.0, locale), 99, locale)};
}

} // namespace

RecipeStatusLines::RecipeStatusLines(RecipeWorkbench *workbench, Shown shown, RecipesEditorPanel *editor,
                                     RecipesAnalysisPane *analysis, RecipeInformationLayout *layout, QObject *parent)
    : QObject(parent)
    , m_workbench(workbench)
    , m_shown(std::move(shown))
    , m_editor(editor)
    , m_analysis(analysis)
    , m_layout(layout)
{
    setObjectName(QStringLiteral("recipeStatusLines"));
}

// ---------------------------------------------------------------------------
// Warnings and the diagnostics strip

void RecipeStatusLines::rebuildWarnings(const Recipe &recipe, const RecipeCompositionInsight &insight)
{
    RecipeRefreshContext context = m_shown.context();
    // The facts of the recipe asked about, which need not be the one shown.
    context.inventoryStale =
        m_workbench->inventoryLink().evaluate(recipe, &context.inventoryStaleReason, &context.hasMissingIngredients);
    m_workbench->rebuildWarnings(recipe, insight, context);
    showWarnings();
}

void RecipeStatusLines::showWarnings()
{
    const RecipeDisplayState state = m_workbench->displayState();
    const RecipeWarningList &warnings = state->warnings;
    const bool urgent = warnings.criticalCount > 0 || warnings.warningCount > 0;
    QString status;
    if (urgent)
        status = QStringLiteral("⚠ %1").arg(warnings.summary);
    else if (warnings.noteCount <= 0)
        status = StatusText::tr("✓ No urgent issues");
    else
        status = QStringLiteral("ⓘ %1").arg(warnings.summary);

    int statusClass = 3;
    if (warnings.criticalCount > 0)
        statusClass = 0;
    else if (warnings.warningCount > 0)
        statusClass = 1;
    else if (warnings.noteCount > 0)
        statusClass = 2;
    const MetricStatus severity = MetricStatus::evaluateWarningSeverity(statusClass, warnings.summary);
    const QColor colour = StyleManager::severityColor(severity.band);

    const bool hasDetail = !warnings.findings.isEmpty() || !state->quickReport.trimmed().isEmpty();
    QString reason = StatusText::tr("Select a recipe with diagnostic detail to open the report.");
    if (!m_workbench->selection().version())
        reason = StatusText::tr("Select a recipe to open detailed diagnostics.");
    else if (!hasDetail)
        reason = StatusText::tr("No diagnostic detail is available for the current recipe.");
    // The availability first: it words the label for the no-recipe case, which the status replaces here.
    setReportAvailability(hasDetail, reason);

    m_analysis->diagnosticsStrip()->showStatus(status, colour);
}

void RecipeStatusLines::setReportAvailability(bool available, const QString &reason)
{
    m_analysis->diagnosticsStrip()->setReportAvailability(available, reason);
    m_analysis->diagnosisPanel()->setHelpRelatedActionAvailability(available, reason);
}

void RecipeStatusLines::openReport()
{
    if (m_reportOpen || (m_analysis->diagnosticsStrip() && !m_analysis->diagnosticsStrip()->reportAvailable()))
        return;
    m_reportOpen = true;
    // The report is built only on request; one for the shown revision is reused.
    m_shown.bringReportUpToDate();
    // A handle of its own: the dialog shows this refresh's findings and report whatever happens meanwhile.
    const RecipeDisplayState state = m_workbench->displayState();
    if (state->warnings.findings.isEmpty() && state->quickReport.trimmed().isEmpty()) {
        m_reportOpen = false;
        return;
    }
    RecipeWarningDialog dialog(state->warnings, qobject_cast<QWidget *>(parent()), state->quickReport);
    dialog.exec();
    m_reportOpen = false;
}

// ---------------------------------------------------------------------------
// Nutrition

void RecipeStatusLines::showNutrition()
{
    const Recipe *recipe = m_shown.recipe();
    DryNutritionResult result;
    if (recipe)
        result = m_workbench->figures().nutrition(*recipe, NutritionBasis::DryMix, 0.0);
    m_analysis->infoPanel()->showNutrition(recipe ? &result : nullptr);
    if (!recipe || !result.valid)
        return;

    m_workbench->figures().recordShownNutritionCoverage(result);

    if (!lcUi().isDebugEnabled())
        return;
    const DryNutritionResult wet = m_workbench->figures().nutrition(*recipe, NutritionBasis::AsMixed, 0.0);
    const MoistureResult dried = m_workbench->figures().airDried(*recipe);
    const bool hasFinished = dried.valid && dried.finalMass > 0.0;
    double finishedProtein = -1.0;
    if (hasFinished) {
        const DryNutritionResult finished =
            m_workbench->figures().nutrition(*recipe, NutritionBasis::FinishedBait, dried.finalMass);
        finishedProtein = finished.valid ? finished.proteinPct : -1.0;
    }
    const RecipeMassTotals totals = m_workbench->figures().shownMassTotals();
    const double dryMass = totals.dry_gPerKg;
    const double liquidMass = totals.nonDry_gPerKg;
    const double eggMass = m_workbench->settings().eggLiquidMl * recipe->eggsPerKg;
    const double wetDoughMass = dryMass + liquidMass + eggMass + recipe->extraWaterMlPerKg;
    qCDebug(lcUi).noquote() << "[NUTRITION_DISPLAY_BASIS]"
                            << "recipe=" + recipe->name << "block=recipes_left_summary basis_labels_explain"
                            << "dryProteinPct=" + QString::number(result.proteinPct)
                            << "wetDoughProteinPct=" + QString::number(wet.valid ? wet.proteinPct : -1.0)
                            << "finishedProteinPct=" + QString::number(finishedProtein)
                            << "displayedProteinPct=" + QString::number(result.proteinPct)
                            << "dryMass=" + QString::number(dryMass)
                            << "wetDoughMass=" + QString::number(wetDoughMass)
                            << "finishedMass=" + QString::number(hasFinished ? dried.finalMass : -1.0)
                            << "eggMass=" + QString::number(eggMass) << "liquidMass=" + QString::number(liquidMass)
                            << "extraWater=" + QString::number(recipe->extraWaterMlPerKg);
}

// ---------------------------------------------------------------------------
// Base Mix total

void RecipeStatusLines::showBaseMix()
{
    if (!m_editor->baseMixTotalLabel())
        return;
    const QLocale locale = QLocale();
    const Recipe *recipe = m_shown.recipe();
    if (!recipe) {
        const QString text = baseMixText(0.0, 1000.0, 0.0, locale);
        m_layout->setBaseMixTexts(text, longestBaseMixTexts(locale));
        m_editor->baseMixTotalLabel()->setText(text);
        m_editor->baseMixTotalLabel()->setAccessibleDescription(text);
        m_editor->baseMixTotalLabel()->setStyleSheet(QString());
        m_layout->syncAmountModeHostLayout();
        return;
    }

    const DryMassAccounting accounting = m_workbench->figures().dryMassAccounting(*recipe);
    const double baseMix = qMax(0.0, accounting.baseMixDryMassG);
    const double percent = baseMix / 1000.0 * 100.0;
    const double eggSolids = qMax(0.0, accounting.eggSystemDrySolidsG);
    const double totalSolids = qMax(0.0, accounting.totalDrySolidsG);

    // The analysis rescales the dry lines to 1000 g. Any total the figure shows apart from a kilogram
    // says by how much, so 980 g reads as 20 g short rather than as a plain figure; beyond the
    // tolerance it is most likely a typing slip and takes the warning colour.
    const DryLineTotal dryLines = dryLineTotalOf(*recipe);
    const bool far = dryLines.farFromKilogram;
    const double off = dryLines.offKilogram_g;
    // A line far outside its usage range is marked in its row; the line above the table counts
    // them, so that a slip in a row scrolled out of sight is not missed.
    const QList<int> farLines = RecipeDisplaySupport::linesFarOutsideUsageRange(
        recipe->items, [this](const RecipeLine &line) { return m_workbench->inventoryRowForLine(line); },
        m_workbench->catalog());
    // What is wrong, kept to one sentence: the line sits above the table and must not grow
    // under the user's typing (the tool tip says what to do). A total far from a kilogram
    // is the louder slip (every figure is scaled for it); a line far outside its range comes
    // before a total a few grams off, which the analysis only normalises (the tool tip keeps it).
    QString text = baseMixText(baseMix, 1000.0, percent, locale);
    if (far || (off != 0.0 && farLines.isEmpty()))
        text = offKilogramText(text, off, far, locale);
    else if (!farLines.isEmpty())
        text = withFarUsageText(text, int(farLines.size()), locale);
    m_layout->setBaseMixTexts(baseMixText(baseMix, 1000.0, percent, locale), longestBaseMixTexts(locale));
    m_editor->baseMixTotalLabel()->setText(text);
    m_editor->baseMixTotalLabel()->setAccessibleDescription(text);
    m_editor->baseMixTotalLabel()->setStyleSheet(
        far || !farLines.isEmpty() ? QStringLiteral("color:%1; font-weight:600;").arg(StyleManager::warningColor().name(QColor::HexRgb))
            : QString());

    QString note;
    if (dryLines.deviatesFromKilogram) {
        note = StatusText::tr("Dry mix total: %1 g. Analysis normalized to a 1000 g basis.")
                   .arg(tenthText(dryLines.grams, locale));
    }

    QString tip;
    if (recipe->massAccountingMode == MassAccountingMode::BasePlusEggSystem && eggSolids > 1e-9) {
        tip = StatusText::tr("Base Mix is dry table mass excluding Egg System dry solids (whole egg powder, yolk, egg compound). "
                 "Egg albumin used as a dry binder stays in Base Mix.\nBase Mix: %1 g (%2 of the 1000 g display "
                 "basis)\nEgg System dry solids: +%3 g\nTotal Dry Formulation (all dry table lines): %4 g\nTotal dry "
                 "solids incl. fresh-egg solids: %5 g")
                  .arg(tenthText(baseMix, locale), tenthText(percent, locale) + QStringLiteral(" %"),
                       tenthText(eggSolids, locale),
                       tenthText(qMax(0.0, accounting.eggSystemDryLinesG) + baseMix, locale),
                       tenthText(totalSolids, locale));
    } else {
        tip = StatusText::tr("Base Mix is the dry table mass used for the 1000 g editor display basis.\nWhen no Egg System dry "
                 "solids are present, Base Mix equals Total Dry Formulation (all dry table lines).\nFresh eggs and "
                 "liquids are not included in this Base Mix total.");
    }
    if (far)
        tip += QLatin1Char('\n') + StatusText::tr("The analysis scales the dry lines to 1 kg. Bring them to 1000 g.");
    if (!farLines.isEmpty())
        tip += QLatin1Char('\n')
            + StatusText::tr("Check the amounts whose usage range is shown in the warning colour: each is far outside "
                             "its range.");
    if (!note.isEmpty()) {
        tip += QLatin1Char('\n') + note;
        m_editor->baseMixTotalLabel()->setAccessibleDescription(text + QStringLiteral(" · ") + note);
    }
    m_editor->baseMixTotalLabel()->setToolTip(tip);
    m_layout->syncAmountModeHostLayout();
}

// ---------------------------------------------------------------------------
// Hydration

double RecipeStatusLines::hydrationPercent() const
{
    const Recipe *recipe = m_shown.recipe();
    if (!recipe)
        return 0.0;
    const WorkabilityState state = m_workbench->figures().workability(*recipe, -1.0);
    return state.dryGrams > 0.0 ? state.effectiveHydrationPct : 0.0;
}

void RecipeStatusLines::syncHydrationSlider()
{
    if (m_workbench->selection().version())
        m_analysis->hydrationControls()->showPercent(hydrationPercent());
}

void RecipeStatusLines::updateHydrationControls()
{
    m_analysis->hydrationControls()->setUsable(
        m_workbench->figures().shownMassTotals().dry_gPerKg > 0.0,
        !m_workbench->selection().editingBlocked());
}
