/*
 * Carries the user's edits of amounts, eggs, water, hydration, lines and batch weight from the
 * controls into the workbench and back to the display. A handler first checks that there is
 * something to edit, then sends one command and stops if its status is not accepted. After that
 * the analysis and the side cards are refreshed, for many edits through one shared sequence that
 * refreshes at once and schedules a second pass. Controls also report values set by code, so
 * handlers tell a load from an edit, and a refused value is replaced by the stored one.
 */
#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/RecipeStatusLines.h"

#include "ui/recipes/RecipeSideCards.h"

#include "ui/PlainToolTip.h"
#include "ui/recipes/RecipesAnalysisPane.h"
#include "ui/recipes/RecipesEditorPanel.h"
#include "ui/recipes/RecipesNavigationPanel.h"

#include "ui/recipes/RecipeBatchPanel.h"

#include "analysis/eggs/EggSourceEditorState.h"
#include "core/AppSettings.h"
#include "models/RecipeAmountText.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/common/StandardMessages.h"
#include "ui/common/ToastWidget.h"
#include "ui/common/TypedNumberSpinBox.h"
#include "ui/recipes/RecipeAmountKeys.h"
#include "ui/recipes/RecipeEggSourceWidget.h"
#include "ui/recipes/RecipeHydrationControls.h"
#include "ui/recipes/RecipeIngredientPicker.h"
#include "workbench/recipes/RecipeCalculationStamps.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "core/DisplayNumber.h"

#include <QDoubleSpinBox>
#include <QEasingCurve>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTableWidget>

#include <algorithm>

// ---------------------------------------------------------------------------
// Wiring and the shared road

void RecipesTab::connectEditControls()
{
    // This signal also fires when code changes an item, so the handler has to pick out real edits
    // itself.
    connect(editor->recipeTable(), &QTableWidget::cellChanged, this, &RecipesTab::recipeCellEdited);
    connect(editor, &RecipesEditorPanel::removeIngredientRequested, this, &RecipesTab::removeSelectedIngredient);

    // The reported value is dropped; the handler reads the number from the widget when it stores
    // it.
    connect(navigation->eggSourceWidget(), &RecipeEggSourceWidget::eggsPerKgEdited, this, [this](double) { eggSettingsChanged(); });
    connect(navigation->eggSourceWidget(), &RecipeEggSourceWidget::extraWaterEdited, this,
            &RecipesTab::onEggSourceExtraWaterEdited);
    connect(navigation->eggSourceWidget(), &RecipeEggSourceWidget::modeSelected, this, &RecipesTab::onEggSourceModeSelected);
    connect(navigation->eggSourceWidget(), &RecipeEggSourceWidget::applyRemainingWaterRequested, this,
            &RecipesTab::onEggSourceApplyRemainingWater);
    connect(navigation->eggSourceWidget(), &RecipeEggSourceWidget::confirmMixedRequested, this,
            &RecipesTab::onEggSourceConfirmMixed);
    connect(navigation->eggSourceWidget(), &RecipeEggSourceWidget::setFreshEggsToZeroRequested, this,
            &RecipesTab::onEggSourceSetEggsToZero);
    connect(navigation->eggSourceWidget(), &RecipeEggSourceWidget::changeModeRequested, this, &RecipesTab::onEggSourceChangeMode);
    connect(navigation->eggSourceWidget(), &RecipeEggSourceWidget::focusEggIngredientsRequested, this,
            &RecipesTab::onEggSourceFocusIngredients);

    connect(analysisPane->batchPanel(), &RecipeBatchPanel::batchWeightChanged, this, [this](double kg) { setBatchWeight(kg); });
    // Each step of the slider is applied as an edit; letting go of it only schedules one more
    // refresh.
    connect(analysisPane->hydrationControls()->slider(), &QSlider::valueChanged, this, &RecipesTab::hydrationSliderChanged);
    connect(analysisPane->hydrationControls()->slider(), &QSlider::sliderReleased, this, [this] {
        scheduleRecipeDisplayRefresh(RefreshScheduledEdit, QStringLiteral("hydration_released"));
    });
    connect(analysisPane->hydrationControls(), &RecipeHydrationControls::presetClicked, this, [this](int i) {
        if (!m_selection.recipe())
            return;
        // The family's type, not the name: a renamed pop-up may have lost its "(popup)".
        hydrationPresetClicked(RecipeHydrationControls::presetTargets(m_workbench->selection().familyType()).at(std::size_t(i)));
    });
}

bool RecipesTab::editAccepted(const OperationStatus &status)
{
    return prompts.accepted(status);
}

// The steps after an accepted edit. The cache is cleared before the first refresh, which could
// otherwise show figures from before the edit. The optional hook runs between the two, for
// controls that must already show the new value. The two reasons name the immediate and the
// scheduled refresh.
void RecipesTab::runEditRefreshRoad(const QString &reason, const QString &immediateReason,
                                    const std::function<void()> &afterCacheClear)
{
    // The edit's command has moved the revision on already.
    syncVersionStateTexts();
    clearAnalysisCache(reason);
    if (afterCacheClear)
        afterCacheClear();
    runRecipeDisplayRefresh(RefreshImmediateEdit, immediateReason);
    scheduleRecipeDisplayRefresh(RefreshScheduledEdit, reason);
}

// ---------------------------------------------------------------------------
// Amount cell

void RecipesTab::recipeCellEdited(int row, int column)
{
    // A version that became read-only while its cell was open (locked from another tab) is not
    // passed over in silence: the editor's command refuses it with the reason, shown below.
    const RecipeVersion *version = m_selection.version();
    // The signal may arrive for a row the version no longer has, so the row is checked against the
    // version's lines and not only against the table.
    if (!version || row < 0 || row >= version->items.size() || !editor->recipeTable())
        return;
    const QTableWidgetItem *item = editor->recipeTable()->item(row, column);
    if (!item)
        return;
    // Only the Amount column is editable; a text put into another cell is none of the user's edits.
    if (column != 1)
        return;
    // Drawing the old value back without a word looks as if the edit were lost: the toast says why,
    // the cell's tool tip keeps it.
    const QString typedText = item->text().trimmed();
    // The typed text was copied beforehand because the redraw puts the stored amount back into the
    // cell. For the same reason the cell is looked up again before it gets its tool tip.
    const auto refuse = [&](const QString &reason, const QString &tip) {
        refreshRecipeTable(true);
        RecipeAmountKeys::holdRefused(editor->recipeTable(), typedText);
        if (prompts.toast)
            prompts.toast(reason, ToastWidget::Warning);
        // A tool tip change is an item change; it must not come back as an edit.
        const QSignalBlocker quiet(editor->recipeTable());
        if (QTableWidgetItem *cell = editor->recipeTable()->item(row, column))
            cell->setToolTip(plainToolTip(tip));
    };
    const auto refuseNotANumber = [&] {
        refuse(tr("\"%1\" is not an amount; the previous value is kept. Type a number such as %2.")
                   .arg(typedText, QLocale().toString(12.5, 'f', 1)),
               tr("\"%1\" was not accepted: it is not a number.").arg(typedText));
    };
    // The language the table writes its amounts in (`displayNumber`), so a shown amount typed back reads as itself.
    const NumberReading read = readRecipeAmountText(item->text(), QLocale());
    // Text that can be read in two ways is refused with both readings named, instead of one being
    // picked: "1,234" can mean 1.234 or 1234.
    if (read.status == NumberReading::Status::Ambiguous) {
        refuse(twoReadingsRefusal(typedText, read.decimalReading, read.groupedReading),
               tr("\"%1\" was not accepted: it reads as %2 or as %3.")
                   .arg(typedText, plainDisplayNumber(read.decimalReading), plainDisplayNumber(read.groupedReading)));
        return;
    }
    if (!read.ok()) {
        refuseNotANumber();
        return;
    }

    // The edit's stamps, table, batch totals and base-mix figure look every line up in the catalog.
    const auto catalogScope = m_workbench->catalogLookupScope();
    // The mode goes along with the number, because the same 12.5 is a percentage in one mode and
    // an amount per kg in the other.
    const TypedAmount amount = m_workbench->stamps().typeAmount(row, read.value, editor->percentMode());
    // There are two gates: this one judges the typed number, and the status further down tells
    // whether the edit itself was taken.
    if (!amount.entry.accepted) {
        switch (amount.entry.refusal) {
        case RecipeAmountEntry::Refusal::Negative:
            refuse(tr("\"%1\" is below zero; the previous value is kept. An amount is 0 or more.").arg(typedText),
                   tr("\"%1\" was not accepted: an amount cannot be below zero.").arg(typedText));
            break;
        case RecipeAmountEntry::Refusal::NotFinite:
            refuseNotANumber();
            break;
        case RecipeAmountEntry::Refusal::AboveLineMaximum: {
            // The line's type chooses the wording, grams for a dry line and millilitres for a
            // liquid or flavour line.
            const bool dry = version->items.at(row).type == RecipeLineType::Dry;
            const QString perKg = plainDisplayNumber(amount.entry.typedPerKg);
            const QString maximum = plainDisplayNumber(amount.entry.maximumPerKg);
            refuse(dry ? tr("\"%1\" comes to %2 g per kg of dry mix; the previous value is kept. A dry line holds at "
                            "most %3 g per kg.")
                             .arg(typedText, perKg, maximum)
                       : tr("\"%1\" comes to %2 ml per kg of dry mix; the previous value is kept. A liquid or "
                            "flavour line holds at most %3 ml per kg.")
                             .arg(typedText, perKg, maximum),
                   dry ? tr("\"%1\" was not accepted: a dry line holds at most %2 g per kg.").arg(typedText, maximum)
                       : tr("\"%1\" was not accepted: a liquid or flavour line holds at most %2 ml per kg.")
                             .arg(typedText, maximum));
            break;
        }
        // Not accepted, yet no reason is named: the stored amount is drawn back without a message.
        case RecipeAmountEntry::Refusal::None:
            refreshRecipeTable(true);
            break;
        }
        return;
    }
    // A capped entry is accepted, only with less than was typed. The user is told the limit, so
    // that the different number in the cell does not surprise.
    if (amount.entry.capped && prompts.toast)
        prompts.toast(tr("Maximum allowed here is %1% to keep total at 100%.")
                          .arg(displayNumber(amount.entry.allowedPercent, 1)),
                      ToastWidget::Warning);
    if (!editAccepted(amount.status)) {
        refreshRecipeTable(true);
        return;
    }

    // Without its own display update, because the refresh sequence on the next line does that
    // after clearing the cache.
    refreshRecipeTable(false);
    runEditRefreshRoad(QStringLiteral("ingredient_amount"), QStringLiteral("ingredient_amount_immediate"));
    // Typing the same amount again is no new use of the ingredient, and a line without an id has
    // nothing to record a use under.
    if (amount.changed() && !amount.ingredientId.isEmpty())
        m_workbench->recordIngredientUses({amount.ingredientId}, m_selection.workspace() == RecipeWorkspace::RecipeLab
                                                           ? IngredientUsageSource::LabAmountSet
                                                           : IngredientUsageSource::MyRecipesAmountSet);
}

// ---------------------------------------------------------------------------
// Egg source

void RecipesTab::eggSettingsChanged()
{
    // The egg widget reports the values a load puts into it too: those are no edits.
    if (!navigation->eggSourceWidget() || m_workbench->editor().loading() || !m_selection.version() || m_selection.editingBlocked())
        return;
    if (!editAccepted(m_workbench->stamps().setEggsPerKg(navigation->eggSourceWidget()->eggsPerKg()))) {
        // Puts the stored value back into the egg controls, which still show the refused one.
        sideCards->refreshEggSource();
        return;
    }
    runEditRefreshRoad(QStringLiteral("egg_settings"), QStringLiteral("egg_settings_immediate"));
    sideCards->refreshEggSource();
}

// Shared by selecting and by changing a mode; both pass the choice as explicit. The mode is stored
// first, and the egg card is refreshed last, from the version as it then is.
void RecipesTab::applyEggSourceMode(EggSourceMode mode, bool explicitSelection)
{
    if (m_workbench->editor().loading() || !m_selection.version() || m_selection.editingBlocked())
        return;
    if (!editAccepted(m_workbench->editor().setEggSource(mode, explicitSelection)))
        return;
    runEditRefreshRoad(QStringLiteral("egg_mode"), QStringLiteral("egg_mode_immediate"));
    sideCards->refreshEggSource();
}

void RecipesTab::onEggSourceModeSelected(EggSourceMode mode)
{
    applyEggSourceMode(mode, true);
}

void RecipesTab::onEggSourceChangeMode(EggSourceMode mode)
{
    applyEggSourceMode(mode, true);
}

void RecipesTab::onEggSourceExtraWaterEdited(double ml)
{
    if (m_workbench->editor().loading() || !m_selection.version() || m_selection.editingBlocked())
        return;
    if (!editAccepted(m_workbench->editor().setExtraWater(ml))) {
        sideCards->refreshEggSource();
        return;
    }
    // The slider follows the new water amount before the refresh starts, so the hydration control
    // and the figures agree.
    runEditRefreshRoad(QStringLiteral("extra_water"), QStringLiteral("extra_water_immediate"),
                       [this] { statusLines->syncHydrationSlider(); });
    sideCards->refreshEggSource();
}

void RecipesTab::onEggSourceApplyRemainingWater()
{
    if (!navigation->eggSourceWidget() || m_workbench->editor().loading() || m_selection.editingBlocked())
        return;
    const Recipe *recipe = m_selection.recipe();
    if (!recipe)
        return;
    // Worked out afresh from the recipe at the click, and the source of both numbers added below:
    // 40 ml planned and 25 ml remaining store 65 ml.
    const EggSourceEditorState state = m_workbench->eggSourceState(*recipe, false);
    if (!state.canApplyRemainingWater)
        return;
    // The remaining water is what is still missing on top of the water already
    // planned ("Add remaining …"), so it is added, not put in its place.
    if (!editAccepted(m_workbench->editor().setExtraWater(state.extraWaterMlPerKg + state.remainingWaterMl)))
        return;
    // This handler does not use the shared refresh sequence, so it moves the slider itself.
    statusLines->syncHydrationSlider();
    updateRecipeDisplay();
    sideCards->refreshEggSource();
}

void RecipesTab::onEggSourceConfirmMixed()
{
    if (m_workbench->editor().loading() || !m_selection.version() || m_selection.editingBlocked())
        return;
    if (!editAccepted(m_workbench->editor().confirmMixedEggSource()))
        return;
    updateRecipeDisplay();
    sideCards->refreshEggSource();
}

void RecipesTab::onEggSourceSetEggsToZero()
{
    if (m_workbench->editor().loading() || !m_selection.version() || m_selection.editingBlocked())
        return;
    // Straight to zero, as the button says: no egg source is inferred again from it.
    const RecipeVersion *version = m_selection.version();
    // The command takes the whole dough, so the present lines and extra water are passed back
    // unchanged and only the eggs become 0.
    if (!editAccepted(m_workbench->editor().setDough(version->items, 0.0, version->extraWaterMlPerKg)))
        return;
    updateRecipeDisplay();
    sideCards->refreshEggSource();
}

void RecipesTab::onEggSourceFocusIngredients()
{
    if (editor->pickerFilterBar()) {
        QString primary;
        QString viewKey;
        // The primary filter and the view key are read first and handed back with the "egg" text,
        // so jumping to the egg ingredients does not reset them.
        editor->pickerFilterBar()->readFilterState(nullptr, &primary, nullptr, &viewKey, nullptr, nullptr);
        editor->pickerFilterBar()->focusIngredients(QStringLiteral("egg"), primary, viewKey);
        // The bar sets its state silently: the picker must be searched for what it now says.
        ingredientPicker->searchAgain();
    }
    if (editor->pickerTable())
        editor->pickerTable()->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// Hydration

void RecipesTab::applyTargetHydration(double targetPercent)
{
    // The target is written into the version like any other edit, so it passes the same gate.
    const Recipe *recipe = m_selection.editingBlocked() ? nullptr : m_selection.recipe();
    if (!recipe)
        return;
    // Hydration is a share of the dry mass, so without any dry mass a target has no meaning and
    // nothing is written.
    const double dry = m_workbench->shownMassTotals().dry_gPerKg;
    if (dry <= 0.0)
        return;
    // Asked with 0 ml extra water, this gives the liquid the recipe brings by itself; only the gap
    // to the target has to be added.
    const WorkabilityState withoutExtra = m_workbench->workability(*recipe, 0.0);
    // With 1000 g dry mass, a target of 35 and 280 g liquid present, 350 - 280 = 70 is stored.
    // With 400 g present the result would be -50 and becomes 0, since added water cannot lower the
    // hydration.
    const double extra = std::max(dry * targetPercent / 100.0 - withoutExtra.effectiveLiquidGrams, 0.0);
    if (!editAccepted(m_workbench->editor().setExtraWater(extra)))
        return;
    // The water was set from the hydration side, so the egg card's own field has to be told the
    // new amount.
    if (navigation->eggSourceWidget())
        navigation->eggSourceWidget()->setExtraWaterValue(extra);
    runEditRefreshRoad(QStringLiteral("hydration_target"), QStringLiteral("hydration_immediate"),
                       [this] { statusLines->syncHydrationSlider(); });
    sideCards->refreshEggSource();
}

void RecipesTab::hydrationSliderChanged(int value)
{
    analysisPane->hydrationControls()->showDragged(value);
    applyTargetHydration(value);
    // Repeated here because the call above can return early, for example on a read-only version or
    // an empty dough; the slider then goes back to what the recipe holds.
    statusLines->syncHydrationSlider();
}

void RecipesTab::hydrationPresetClicked(double targetPercent)
{
    // Writes nothing to the version itself; an edit follows only when the slider reports a changed
    // value to hydrationSliderChanged.
    analysisPane->hydrationControls()->glideTo(targetPercent);
}

// ---------------------------------------------------------------------------
// Line removal and batch scaling

void RecipesTab::removeSelectedIngredient()
{
    // A read-only version is treated like no version, so one check covers both and the user is not
    // asked about a removal that cannot happen.
    const RecipeVersion *version = m_selection.editingBlocked() ? nullptr : m_selection.version();
    if (!version || !editor->recipeTable())
        return;
    const int row = editor->recipeTable()->currentRow();
    // The current row is -1 when no line is selected, and the list of lines would not accept that
    // as an index.
    if (row < 0 || row >= version->items.size())
        return;
    // Asked first, as every other removal is: the Delete key on a line took it with its amount, for good.
    UiDestructiveConfirmation confirmation;
    confirmation.title = tr("Remove Ingredient");
    confirmation.question = tr("Remove %1 from this recipe?").arg(version->items.at(row).name);
    confirmation.impact = tr("Only this line is removed. The ingredient stays in Inventory and in the catalog.");
    confirmation.confirmLabel = tr("Remove");
    confirmation.cancelLabel = tr("Cancel");
    if (prompts.confirm && !prompts.confirm(confirmation))
        return;
    if (!editAccepted(m_workbench->stamps().removeLine(row)))
        return;
    if (prompts.toast)
        prompts.toast(tr("Ingredient removed from recipe"), ToastWidget::Info);
    refreshRecipeTable(true);
    loadRecipeToEditor(true);
}

void RecipesTab::setBatchWeight(double kilograms)
{
    // The weight is set on the workbench and is no edit of the version, so there is no status to
    // accept and the analysis cache is not cleared here.
    m_workbench->setBatchWeight(kilograms);
    // The factor is read back after the weight is set, so the panel shows what the workbench made
    // of it.
    if (analysisPane->batchPanel())
        analysisPane->batchPanel()->showScaleFactor(m_workbench->batchScaleFactor());
    // The table is redrawn without its display update, because the refresh that follows brings the
    // display up to date under its own reason.
    refreshRecipeTable(false);
    runRecipeDisplayRefresh(RefreshImmediateEdit, QStringLiteral("batch_weight"));
    // Comes last, so the change is announced when this tab already shows the new weight.
    m_workbench->announceChanged(m_selection.workspace());
}
