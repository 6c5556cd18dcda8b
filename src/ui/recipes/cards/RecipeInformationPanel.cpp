/*
 * Lays out a two-column grid of recipe figures once, in the constructor, then rewrites the texts
 * in place as new figures arrive. The constructor leaves the fixed keys without text, so
 * `retranslate` has to run before they show anything, and again after a language change. The show
 * methods write their own groups of labels from the figures passed in. `showEmpty` restores the
 * state without a recipe but leaves the nutrition labels to `showNutrition`. The moisture and cost
 * keys are written by `retranslate` as well as by show methods, so the last call decides their
 * wording.
 */
#include "ui/recipes/cards/RecipeInformationPanel.h"

#include "analysis/nutrition/DryNutrition.h"
#include "analysis/nutrition/NutritionCoverage.h"
#include "analysis/ResidualMoistureName.h"
#include "analysis/water/MoistureModel.h"
#include "core/CurrencyFormat.h"
#include "core/DisplayNumber.h"
#include "ui/common/AnimatedNumberLabel.h"
#include "ui/PlainToolTip.h"
#include "ui/common/theme/UiScale.h"
#include "workbench/recipes/figures/RecipeBatchTotals.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QSpacerItem>

// The panel's texts stay in the tab's translation context, where their translations are.

namespace {

constexpr int kInfoKeyMinWidth_px = 140;
constexpr int kInfoKeyMaxWidth_px = 280;

// Without wrapping, a figure stays on one line with its unit while its digits change.
void prepareInfoValue(QLabel *value)
{
    value->setWordWrap(false);
    value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    value->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    value->setMinimumWidth(0);
    value->setMinimumHeight(0);
}

// The returned function keeps the `unit` pointer, not the characters, and can run after this call,
// so pass a string literal. With 2 decimals and "kg", 1.234 becomes "1.23 kg" in a locale with a
// decimal point; a null unit gives the bare number.
AnimatedNumberLabel::Formatter fixedWithUnit(int decimals, const char *unit)
{
    return [decimals, unit](double v) {
        const QString number = QLocale().toString(v, 'f', decimals);
        return unit ? QStringLiteral("%1 %2").arg(number, QLatin1String(unit)) : number;
    };
}

// Ignores the number, so an animated label can show a dash through the same `resetTo` path as the
// masses.
AnimatedNumberLabel::Formatter dashFormatter()
{
    return [](double) { return QStringLiteral("—"); };
}

// A zero-length count from a value to the same value reports no step, so the text is set as well.
void resetTo(AnimatedNumberLabel *label, double value, const AnimatedNumberLabel::Formatter &formatter)
{
    label->animateTo(value, 0, formatter);
    label->setText(formatter(value));
}

// `format` needs %1, %2 and %3 for protein, fat and fibre. The labels go in with one `arg` call,
// so a percent sign and digit inside a label are not taken for another place marker.
QString nutrientLine(const QString &format, const DryNutritionResult &result)
{
    return format.arg(analyticalCoverageLabel(result.proteinCoverage()),
                      analyticalCoverageLabel(result.fatCoverage()),
                      analyticalCoverageLabel(result.fiberCoverage()));
}

// Expects a value already in percent: 12.34 becomes "12.3%" in a locale with a decimal point. The
// final percent sign is literal because no digit follows it.
QString percentText(double value)
{
    return QStringLiteral("%1%").arg(QLocale().toString(value, 'f', 1));
}

/** The moisture row's key: the one name of the figure, with the drying it is estimated for. */
QString moistureKeyText()
{
    return RecipeInformationPanel::tr("%1 (Air Dried est.)").arg(residualMoistureName());
}

} // namespace

// Labels built under `valueParent` or without a parent pass to the panel when they are added to
// the grid, because a layout installed on a widget reparents what it is given. The value labels
// therefore do not depend on `valueParent` once the constructor has ended.
RecipeInformationPanel::RecipeInformationPanel(QWidget *valueParent)
    : QWidget(nullptr)
{
    const int spacing = UiScale::spacing();
    setObjectName(QStringLiteral("recipeInformationPanel"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    setMinimumHeight(0);
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(UiScale::contentMargin());
    m_grid->setVerticalSpacing(spacing / 2);
    m_grid->setColumnStretch(0, 0);
    m_grid->setColumnStretch(1, 1);
    m_grid->setColumnMinimumWidth(0, kInfoKeyMinWidth_px);
    m_grid->setColumnMinimumWidth(1, 96);

    m_keyLabels.clear();
    // Makes a key without text and remembers it with its source text, from which `retranslate`
    // fills it. Just the pointer is stored, so the text has to be a string literal or live as long
    // as the panel.
    const auto keyLabel = [this](const char *text) {
        auto *label = new QLabel(this);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        label->setMinimumWidth(kInfoKeyMinWidth_px);
        label->setMaximumWidth(kInfoKeyMaxWidth_px);
        label->setProperty("qvnInfoKeyLabel", true);
        m_keyLabels.append({label, text});
        return label;
    };
    // Both helpers advance this counter by reference, so the order of the calls further down is
    // the order on screen, and a new row moves the later ones without renumbering.
    int row = 0;
    const auto addRow = [this, &row](QWidget *key, QWidget *value) {
        if (value)
            value->setProperty("qvnInfoValueWidget", true);
        m_grid->addWidget(key, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        if (value)
            m_grid->addWidget(value, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
        ++row;
    };
    const auto addSpanning = [this, &row](QWidget *widget) {
        m_grid->addWidget(widget, row, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
        ++row;
    };
    const auto animatedValue = [valueParent] {
        auto *value = new AnimatedNumberLabel(valueParent);
        prepareInfoValue(value);
        return value;
    };

    m_dryMass = animatedValue();
    m_dryMass->setObjectName(QStringLiteral("recipeDryMassValue"));
    m_liquidMass = animatedValue();
    m_eggMass = animatedValue();
    m_extraWater = animatedValue();
    m_wetDough = animatedValue();
    m_finishedBait = animatedValue();
    m_yield = new QLabel(valueParent);
    prepareInfoValue(m_yield);
    m_yield->setObjectName(QStringLiteral("recipeYieldValueLabel"));
    m_rollingHydration = animatedValue();
    m_rollingHydration->setObjectName(QStringLiteral("recipeRollingHydrationValue"));
    m_totalCost = animatedValue();
    m_totalCost->setObjectName(QStringLiteral("recipeTotalCostValue"));

    // Built apart from `keyLabel` and kept out of `m_keyLabels`, because its text is not fixed: it
    // takes the moisture name as an argument and changes when there is no estimate.
    m_residualMoistureKey = new QLabel;
    m_residualMoistureKey->setObjectName(QStringLiteral("recipeResidualMoistureKeyLabel"));
    m_residualMoistureKey->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_residualMoistureKey->setWordWrap(true);
    m_residualMoistureKey->setProperty("qvnInfoKeyLabel", true);
    m_residualMoistureKey->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_residualMoistureKey->setMinimumWidth(kInfoKeyMinWidth_px);
    m_residualMoistureKey->setMaximumWidth(kInfoKeyMaxWidth_px);
    m_residualMoisture = new QLabel;
    m_residualMoisture->setObjectName(QStringLiteral("recipeResidualMoistureValueLabel"));
    m_residualMoisture->setWordWrap(false);
    m_residualMoisture->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_residualMoisture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    m_interpreted = new QLabel;
    m_interpreted->setObjectName(QStringLiteral("recipeInterpretedValueLabel"));
    m_interpreted->setWordWrap(true);
    m_interpreted->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_interpreted->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // An explicit hide outlasts the showing of the panel, so the value stays hidden until
    // `showRolling` shows it.
    m_interpreted->hide();

    m_nutritionTitle = new QLabel;
    m_nutritionTitle->setObjectName(QStringLiteral("recipeNutritionTitleLabel"));
    m_nutritionTitle->setStyleSheet(QStringLiteral("font-weight: 600;"));
    m_nutrition = new QLabel;
    m_nutrition->setObjectName(QStringLiteral("recipeNutritionLabel"));
    m_nutritionCoverage = new QLabel;
    m_nutritionCoverage->setObjectName(QStringLiteral("nutritionCoverageLabel"));
    m_nutritionCoverage->setMinimumHeight(0);
    // Plain text keeps the line breaks of the nutrition lists and stops their contents from being
    // read as markup.
    for (QLabel *label : {m_nutrition, m_nutritionCoverage}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextFormat(Qt::PlainText);
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    }
    m_nutritionBasis = new QLabel;
    m_nutritionBasis->setObjectName(QStringLiteral("recipeNutritionBasisLabel"));
    m_nutritionBasis->setProperty("role", QStringLiteral("muted"));
    m_nutritionBasis->setWordWrap(true);
    m_nutritionBasis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_nutritionBasis->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    m_totalCostKey = new QLabel;
    m_totalCostKey->setObjectName(QStringLiteral("recipeTotalCostKeyLabel"));
    m_totalCostKey->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_totalCostKey->setWordWrap(false);
    m_totalCostKey->setProperty("qvnInfoKeyLabel", true);
    m_totalCostKey->setMinimumWidth(kInfoKeyMinWidth_px);
    m_totalCostKey->setMaximumWidth(kInfoKeyMaxWidth_px);

    // `QT_TRANSLATE_NOOP` marks the text for extraction and returns it untranslated. Its context
    // must be the class name, because `retranslate` looks the text up with this class's `tr`.
    addRow(keyLabel(QT_TRANSLATE_NOOP("RecipeInformationPanel", "Dry")), m_dryMass);
    addRow(keyLabel(QT_TRANSLATE_NOOP("RecipeInformationPanel", "Liquid ingredients")), m_liquidMass);
    addRow(keyLabel(QT_TRANSLATE_NOOP("RecipeInformationPanel", "Eggs")), m_eggMass);
    addRow(keyLabel(QT_TRANSLATE_NOOP("RecipeInformationPanel", "Extra water")), m_extraWater);
    addRow(keyLabel(QT_TRANSLATE_NOOP("RecipeInformationPanel", "Wet dough")), m_wetDough);
    addRow(keyLabel(QT_TRANSLATE_NOOP("RecipeInformationPanel", "Finished bait")), m_finishedBait);
    addRow(keyLabel(QT_TRANSLATE_NOOP("RecipeInformationPanel", "Yield")), m_yield);
    addRow(m_residualMoistureKey, m_residualMoisture);
    addRow(keyLabel(QT_TRANSLATE_NOOP("RecipeInformationPanel", "Rolling hydration")), m_rollingHydration);
    addRow(keyLabel(QT_TRANSLATE_NOOP("RecipeInformationPanel", "Rolling dough")), m_interpreted);
    addSpanning(m_nutritionTitle);
    addSpanning(m_nutrition);
    QLabel *coverageKey = keyLabel(QT_TRANSLATE_NOOP("RecipeInformationPanel", "Coverage"));
    coverageKey->setStyleSheet(QStringLiteral("font-weight: 600;"));
    addSpanning(coverageKey);
    addSpanning(m_nutritionCoverage);
    addSpanning(m_nutritionBasis);
    // The spacer goes straight to the grid, so the row is advanced by hand. Counting from 0, the
    // spacer takes row 15 and the cost row 16; without the step both would share a row.
    m_grid->addItem(new QSpacerItem(0, spacing, QSizePolicy::Minimum, QSizePolicy::Fixed), row, 0, 1, 2);
    ++row;
    addRow(m_totalCostKey, m_totalCost);
}


// A formatter goes with each animated figure because the label also turns the numbers in between
// into text. Keep decimals and units equal to those in `showEmpty`, or a figure changes its form
// when the recipe is cleared.
void RecipeInformationPanel::showTotals(const RecipeBatchTotals &totals, const QString &currency, int precision)
{
    m_dryMass->animateTo(totals.dryMass_g, 300, fixedWithUnit(1, "g"));
    m_liquidMass->animateTo(totals.liquidMass_ml, 300, fixedWithUnit(1, "ml"));
    m_eggMass->animateTo(totals.eggs, 300, fixedWithUnit(1, nullptr));
    m_extraWater->animateTo(totals.extraWater_ml, 300, fixedWithUnit(0, "ml"));
    m_wetDough->animateTo(totals.wetDough_g, 350, fixedWithUnit(0, "g"));
    // Converted before the count starts, so the label counts in kilograms: 2350 g runs to 2.35.
    m_finishedBait->animateTo(totals.finishedBait_g / 1000.0, 350, fixedWithUnit(2, "kg"));
    // An empty text removes the tip, so the warning does not stay once an estimate exists.
    m_finishedBait->setToolTip(totals.dryingEstimated
                                   ? QString()
                                   : RecipeInformationPanel::tr(
                                         "Finished bait shows wet dough mass; drying estimate unavailable."));
    m_yield->setText(totals.dryingEstimated ? percentText(totals.yield_pct) : QStringLiteral("—"));

    // An incomplete cost shows a word whatever number `totals.cost` holds, so a partial sum cannot
    // be read as the price.
    if (totals.costComplete) {
        const bool perKg = totals.costPerKilogram;
        m_totalCostKey->setText(perKg ? RecipeInformationPanel::tr("Total cost")
                                      : RecipeInformationPanel::tr("Batch cost"));
        // The same money text as the production sheet and the comparison, with the prices it is at.
        const VersionCost cost = totals.versionCost;
        // Captures copies because the label can call the formatter after this method has returned,
        // when the objects behind `totals` and `currency` may be gone. `v` is the running number;
        // the other arguments stay the same through the count.
        m_totalCost->animateTo(totals.cost, 320, [cost, perKg, currency, precision](double v) {
            return versionCostText(cost, v, perKg, currency, precision, QLocale());
        });
    } else {
        m_totalCostKey->setText(RecipeInformationPanel::tr("Cost"));
        m_totalCost->setText(RecipeInformationPanel::tr("incomplete"));
    }
}

void RecipeInformationPanel::showMoisture(const MoistureResult &batch)
{
    if (batch.valid) {
        m_residualMoistureKey->setText(moistureKeyText());
        m_residualMoisture->setText(percentText(batch.residualMoisturePct));
        m_residualMoisture->setToolTip(RecipeInformationPanel::tr(
            "MoistureModel (Air Dried drying profile). Finished mass and yield use the same model as "
                          "the lines above."));
    } else {
        m_residualMoistureKey->setText(RecipeInformationPanel::tr("Moisture model"));
        m_residualMoisture->setText(QStringLiteral("—"));
        m_residualMoisture->setToolTip(RecipeInformationPanel::tr(
            "Moisture estimate unavailable (e.g. no dry mix). Finished bait line shows wet dough mass "
                          "until a drying estimate is available."));
    }
}

void RecipeInformationPanel::showRolling(double hydrationPct, const QString &interpretation)
{
    m_rollingHydration->animateTo(hydrationPct, 280, [](double v) { return percentText(v); });
    m_interpreted->setText(interpretation);
    m_interpreted->show();
}

// Null is tested before `valid`, so a caller without a result can pass null. Coverage and basis
// are emptied too; otherwise they would describe figures no longer shown.
void RecipeInformationPanel::showNutrition(const DryNutritionResult *result)
{
    if (!result || !result->valid) {
        m_nutrition->setText(QStringLiteral("-"));
        m_nutritionCoverage->clear();
        m_nutritionBasis->clear();
        return;
    }
    // A translation may reorder the place markers but has to keep the three of them, since the
    // values are matched by number.
    m_nutrition->setText(RecipeInformationPanel::tr("Protein: %1 %\nFat: %2 %\nFiber: %3 %")
                             .arg(displayNumber(result->proteinPct, 1), displayNumber(result->fatPct, 1),
                                  displayNumber(result->fiberPct, 1)));
    m_nutritionCoverage->setText(
        nutrientLine(RecipeInformationPanel::tr("Protein: %1\nFat: %2\nFiber: %3"), *result));
    m_nutritionBasis->setText(RecipeInformationPanel::tr("(Dry mix basis — not finished bait)"));
}

// Uses `resetTo` instead of a timed count, so the old figures go at once. Hydration and cost are
// set to 0 as well, behind their dash.
void RecipeInformationPanel::showEmpty()
{
    resetTo(m_dryMass, 0.0, fixedWithUnit(1, "g"));
    resetTo(m_liquidMass, 0.0, fixedWithUnit(1, "ml"));
    resetTo(m_eggMass, 0.0, fixedWithUnit(1, nullptr));
    resetTo(m_extraWater, 0.0, fixedWithUnit(0, "ml"));
    resetTo(m_wetDough, 0.0, fixedWithUnit(0, "g"));
    resetTo(m_finishedBait, 0.0, fixedWithUnit(2, "kg"));
    m_yield->setText(QStringLiteral("—"));
    m_totalCostKey->setText(RecipeInformationPanel::tr("Cost"));
    resetTo(m_totalCost, 0.0, dashFormatter());
    resetTo(m_rollingHydration, 0.0, dashFormatter());
    m_interpreted->clear();
    m_interpreted->hide();
    // `showMoisture` may have left its "Moisture model" wording here, so the usual key is put
    // back.
    m_residualMoistureKey->setText(moistureKeyText());
    m_residualMoisture->clear();
    m_residualMoisture->setToolTip(QString());
}

void RecipeInformationPanel::retranslate()
{
    // The tip is built from the text just set, so the order matters: swapped, the tip would keep
    // the former language.
    for (const auto &[label, text] : std::as_const(m_keyLabels)) {
        label->setText(RecipeInformationPanel::tr(text));
        label->setToolTip(plainToolTip(label->text()));
    }
    m_residualMoistureKey->setText(moistureKeyText());
    m_residualMoistureKey->setToolTip(plainToolTip(m_residualMoistureKey->text()));
    m_nutritionTitle->setText(RecipeInformationPanel::tr("Nutrition (dry mix):"));
    m_totalCostKey->setText(RecipeInformationPanel::tr("Total cost"));
}

// The texts are translated at the time of the call and `retranslate` does not touch these two
// tips, so a language change needs this call as well.
void RecipeInformationPanel::applyToolTips(bool enabled)
{
    const auto tip = [enabled](QWidget *widget, const QString &text) {
        widget->setToolTip(enabled ? plainToolTip(text) : QString());
    };
    tip(m_nutritionTitle, RecipeInformationPanel::tr(
                                                      "Protein, fat and fibre for dry ingredients only, divided by "
                                                      "dry-mix mass. This is not finished-bait nutrition and not Fat & "
                                                      "Oil Load."));
    tip(m_nutritionBasis, RecipeInformationPanel::tr(
                                                      "Dry Mix basis: protein, fat and fibre of the dry ingredients "
                                                      "over dry mix mass. Separate from Finished Bait nutrition and "
                                                      "Fat & Oil Load."));
}
