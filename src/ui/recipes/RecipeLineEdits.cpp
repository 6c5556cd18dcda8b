/*
 * Carries edits of a recipe's lines, eggs, water, hydration and batch weight from the controls to
 * the workbench, and tells the user when one is refused. The constructor connects the signals;
 * from then on a handler typically checks that editing is open, calls the workbench and hands the
 * returned status to accepted(). After some edits the control is set again from the stored
 * version, so that it does not keep a value the recipe never took. Amounts typed into the table
 * come in by another way: the lines model has already judged them, and only the refusal or the cap
 * is reported here.
 */
#include "ui/recipes/RecipeLineEdits.h"

#include "core/DisplayNumber.h"
#include "core/TypedNumberRefusal.h"
#include "models/RecipeLinesModel.h"
#include "platform/OperationStatus.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/common/StandardMessages.h"
#include "ui/common/ToastWidget.h"
#include "ui/common/TypedNumberSpinBox.h"
#include "ui/recipes/cards/RecipeSideCards.h"
#include "ui/recipes/cards/RecipeStatusLines.h"
#include "ui/recipes/cards/RecipesAnalysisPane.h"
#include "ui/recipes/editor/RecipeAmountKeys.h"
#include "ui/recipes/editor/RecipesEditorPanel.h"
#include "ui/recipes/navigation/RecipesNavigationPanel.h"
#include "ui/recipes/picker/RecipeIngredientPicker.h"
#include "ui/recipes/shared/RecipesTabPrompts.h"
#include "ui/recipes/water/RecipeBatchPanel.h"
#include "ui/recipes/water/RecipeEggSourceWidget.h"
#include "ui/recipes/water/RecipeHydrationControls.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QLocale>
#include <QSlider>
#include <QTableView>
#include <QTableWidget>

RecipeLineEdits::RecipeLineEdits(RecipeWorkbench *workbench, RecipeLinesModel *lines, RecipesEditorPanel *editor,
                                 RecipesNavigationPanel *navigation, RecipesAnalysisPane *analysis,
                                 RecipeSideCards *sideCards, RecipeStatusLines *statusLines,
                                 RecipeIngredientPicker *picker, const RecipesTabPrompts *prompts, QObject *parent)
    : QObject(parent)
    , m_workbench(workbench)
    , m_lines(lines)
    , m_editor(editor)
    , m_navigation(navigation)
    , m_analysis(analysis)
    , m_sideCards(sideCards)
    , m_statusLines(statusLines)
    , m_picker(picker)
    , m_prompts(prompts)
{
    setObjectName(QStringLiteral("recipeLineEdits"));
    // Connecting reaches into the panels straight away, so the navigation and analysis panes must
    // have built their egg, batch and hydration controls before this object is created.
    connectControls();
}

void RecipeLineEdits::connectControls()
{
    connect(m_lines, &RecipeLinesModel::amountRefused, this, &RecipeLineEdits::onAmountRefused);
    connect(m_lines, &RecipeLinesModel::amountCapped, this, &RecipeLineEdits::onAmountCapped);
    connect(m_editor, &RecipesEditorPanel::removeIngredientRequested, this, &RecipeLineEdits::onRemoveRequested);

    RecipeEggSourceWidget *eggs = m_navigation->eggSourceWidget();
    // The signal's value is dropped, as the handler reads the figure from the egg card itself.
    connect(eggs, &RecipeEggSourceWidget::eggsPerKgEdited, this, [this](double) { onEggsPerKgEdited(); });
    connect(eggs, &RecipeEggSourceWidget::extraWaterEdited, this, &RecipeLineEdits::onExtraWaterEdited);
    connect(eggs, &RecipeEggSourceWidget::modeSelected, this, &RecipeLineEdits::onEggSourceChosen);
    // Choosing a mode and asking to change it end in the same handler, so both pass the same gate.
    connect(eggs, &RecipeEggSourceWidget::changeModeRequested, this, &RecipeLineEdits::onEggSourceChosen);
    connect(eggs, &RecipeEggSourceWidget::applyRemainingWaterRequested, this, &RecipeLineEdits::onAddRemainingWater);
    connect(eggs, &RecipeEggSourceWidget::confirmMixedRequested, this, &RecipeLineEdits::onConfirmMixed);
    connect(eggs, &RecipeEggSourceWidget::setFreshEggsToZeroRequested, this, &RecipeLineEdits::onSetEggsToZero);
    connect(eggs, &RecipeEggSourceWidget::focusEggIngredientsRequested, this, &RecipeLineEdits::onFocusEggIngredients);

    connect(m_analysis->batchPanel(), &RecipeBatchPanel::batchWeightChanged, this,
            &RecipeLineEdits::onBatchWeightChanged);
    QSlider *slider = m_analysis->hydrationControls()->slider();
    connect(slider, &QSlider::valueChanged, this, &RecipeLineEdits::onHydrationSliderMoved);
    // Each step of a drag ran the batch totals; the analysis follows where the slider was let go.
    connect(slider, &QSlider::sliderReleased, this, [this] {
        m_workbench->scheduleRefresh(RefreshScheduledEdit, QStringLiteral("hydration_released"));
    });
    connect(m_analysis->hydrationControls(), &RecipeHydrationControls::presetClicked, this,
            &RecipeLineEdits::onPresetClicked);
}

// The single place where a workbench status meets the prompts. Handlers with nothing to undo call
// it for the report alone and ignore the answer.
bool RecipeLineEdits::accepted(const OperationStatus &status) const
{
    return m_prompts->accepted(status);
}

bool RecipeLineEdits::eggEditsOpen() const
{
    // The egg card reports the values a load puts into it too: those are no edits.
    const RecipeWorkspaceSelection &selection = m_workbench->selection();
    // All three must hold: no load is running, a version is selected and its editing is not
    // blocked. Without the loading test, filling the card from a recipe would write the same
    // values back as edits.
    return !m_workbench->editor().loading() && selection.version() && !selection.editingBlocked();
}

// ---------------------------------------------------------------------------
// Amount cell

void RecipeLineEdits::onAmountRefused(const RecipeAmountRefusal &refusal)
{
    // The cell still shows the stored amount; without a word that looks as if the edit were lost:
    // the toast says why, the cell's tool tip keeps it.
    const QString &typedText = refusal.typed;
    // Shared by the refusals that concern the typed text itself: the text is handed to the amount
    // delegate's class along with the table, the reason goes to the toast and a shorter form to
    // the row's tool tip. The toast callback may be unset.
    const auto refuse = [&](const QString &reason, const QString &tip) {
        RecipeAmountKeys::holdRefused(m_editor->recipeTable(), typedText);
        if (m_prompts->toast)
            m_prompts->toast(reason, ToastWidget::Warning);
        m_lines->showRefusalTip(refusal.row, tip);
    };
    switch (refusal.kind) {
    case RecipeAmountRefusal::Kind::NotANumber:
        // The example number is formatted by the user's locale, so it shows the decimal sign that
        // is expected there, as in 12.5 or 12,5.
        refuse(tr("\"%1\" is not an amount; the previous value is kept. Type a number such as %2.")
                   .arg(typedText, QLocale().toString(12.5, 'f', 1)),
               tr("\"%1\" was not accepted: it is not a number.").arg(typedText));
        break;
    case RecipeAmountRefusal::Kind::Ambiguous:
        // Text such as 1,234 can mean 1.234 or 1234. Neither is picked; both readings are shown so
        // that the user can type the one that was meant.
        refuse(twoReadingsRefusal(typedText, refusal.decimalReading, refusal.groupedReading),
               tr("\"%1\" was not accepted: it reads as %2 or as %3.")
                   .arg(typedText, plainDisplayNumber(refusal.decimalReading),
                        plainDisplayNumber(refusal.groupedReading)));
        break;
    case RecipeAmountRefusal::Kind::Negative:
        refuse(tr("\"%1\" is below zero; the previous value is kept. An amount is 0 or more.").arg(typedText),
               tr("\"%1\" was not accepted: an amount cannot be below zero.").arg(typedText));
        break;
    // The limit applies per kg of dry mix, which need not be the unit typed in, so the message
    // gives the converted figure beside the typed text. Dry lines are worded in grams, liquid and
    // flavour lines in millilitres. The braces keep the two strings local; without them the next
    // case label would jump past their initialisation.
    case RecipeAmountRefusal::Kind::AboveLineMaximum: {
        const QString perKg = plainDisplayNumber(refusal.typedPerKg);
        const QString maximum = plainDisplayNumber(refusal.maximumPerKg);
        refuse(refusal.dryLine ? tr("\"%1\" comes to %2 g per kg of dry mix; the previous value is kept. A dry line holds at "
                                    "most %3 g per kg.")
                                     .arg(typedText, perKg, maximum)
                               : tr("\"%1\" comes to %2 ml per kg of dry mix; the previous value is kept. A liquid or "
                                    "flavour line holds at most %3 ml per kg.")
                                     .arg(typedText, perKg, maximum),
               refusal.dryLine ? tr("\"%1\" was not accepted: a dry line holds at most %2 g per kg.").arg(typedText, maximum)
                               : tr("\"%1\" was not accepted: a liquid or flavour line holds at most %2 ml per kg.")
                                     .arg(typedText, maximum));
        break;
    }
    case RecipeAmountRefusal::Kind::EditRefused:
        // The editor's own reason (a locked version, a line gone) is its toast.
        accepted(refusal.status);
        break;
    }
}

void RecipeLineEdits::onAmountCapped(int row, double allowedPercent)
{
    Q_UNUSED(row);
    // The user gets the highest share that still fits, with one decimal. The row is not needed,
    // since the message concerns the total.
    if (m_prompts->toast)
        m_prompts->toast(tr("Maximum allowed here is %1% to keep total at 100%.").arg(displayNumber(allowedPercent, 1)),
                         ToastWidget::Warning);
}

// ---------------------------------------------------------------------------
// Egg card

void RecipeLineEdits::onEggsPerKgEdited()
{
    // The gate comes before the value is read, so figures that a load puts into the card go no
    // further.
    if (!m_navigation->eggSourceWidget() || !eggEditsOpen())
        return;
    // A refusal draws the card back from the version as it stayed.
    if (!accepted(m_workbench->setEggsPerKg(m_navigation->eggSourceWidget()->eggsPerKg())))
        m_sideCards->refreshEggSource();
}

void RecipeLineEdits::onEggSourceChosen(EggSourceMode mode)
{
    // A blocked or loading version ends here without a message; only a refusal by the workbench
    // itself is reported.
    if (!eggEditsOpen())
        return;
    accepted(m_workbench->setEggSource(mode, true));
}

void RecipeLineEdits::onExtraWaterEdited(double ml)
{
    if (!eggEditsOpen())
        return;
    // The new amount comes with the signal, so the card is not read. After a refusal it still
    // shows the refused figure and is refreshed to the stored one.
    if (!accepted(m_workbench->setExtraWater(ml)))
        m_sideCards->refreshEggSource();
}

void RecipeLineEdits::onAddRemainingWater()
{
    if (!m_navigation->eggSourceWidget() || !eggEditsOpen())
        return;
    // No amount is passed: how much water remains is left to the workbench.
    accepted(m_workbench->addRemainingWater());
}

void RecipeLineEdits::onConfirmMixed()
{
    if (!eggEditsOpen())
        return;
    accepted(m_workbench->confirmMixedEggSource());
}

void RecipeLineEdits::onSetEggsToZero()
{
    if (!eggEditsOpen())
        return;
    // Goes through the workbench like a typed egg amount, so a refusal is reported in the same
    // way.
    accepted(m_workbench->setFreshEggsToZero());
}

void RecipeLineEdits::onFocusEggIngredients()
{
    // This only steers the picker and changes no recipe, so it is not held back by the editing
    // gate.
    if (IngredientPickerFilterBar *bar = m_editor->pickerFilterBar()) {
        QString primary;
        QString viewKey;
        // The present primary filter and view are read first and handed back with the new search
        // word, so the jump to eggs starts from the user's own choices.
        bar->readFilterState(nullptr, &primary, nullptr, &viewKey, nullptr, nullptr);
        bar->focusIngredients(QStringLiteral("egg"), primary, viewKey);
        // The bar sets its state silently: the picker must be searched for what it now says.
        m_picker->searchAgain();
    }
    // Keyboard focus goes to the result table even when there is no filter bar to set.
    if (m_editor->pickerTable())
        m_editor->pickerTable()->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// Hydration

void RecipeLineEdits::applyTargetHydration(double targetPercent)
{
    // The target is written into the version like any other edit, so it passes the same gate.
    if (m_workbench->selection().editingBlocked())
        return;
    if (!accepted(m_workbench->setTargetHydration(targetPercent)))
        return;
    // Setting the target can alter the version's extra water, so the egg card is given the stored
    // figure after the edit is accepted. A refused target leaves the card alone.
    if (m_navigation->eggSourceWidget())
        m_navigation->eggSourceWidget()->setExtraWaterValue(m_workbench->selection().version()->extraWaterMlPerKg);
}

void RecipeLineEdits::onHydrationSliderMoved(int value)
{
    // The order matters: the dragged value is shown at once, then the edit is tried, and the
    // slider is synchronised last so that this works from the state the edit left. That last step
    // also runs when the target was refused.
    m_analysis->hydrationControls()->showDragged(value);
    applyTargetHydration(value);
    m_statusLines->syncHydrationSlider();
}

void RecipeLineEdits::onPresetClicked(int index)
{
    if (!m_workbench->selection().recipe())
        return;
    // The family's type, not the name: a renamed pop-up may have lost its "(popup)".
    const auto targets = RecipeHydrationControls::presetTargets(m_workbench->selection().familyType());
    // Nothing is written to the version here. The controls are given the target, and slider
    // movements reach the version through onHydrationSliderMoved(). The index must be a position
    // in the family's list of targets.
    m_analysis->hydrationControls()->glideTo(targets.at(std::size_t(index)));
}

// ---------------------------------------------------------------------------
// Line removal and batch scaling

void RecipeLineEdits::onRemoveRequested()
{
    const RecipeWorkspaceSelection &selection = m_workbench->selection();
    // A blocked version is treated as no version, so the one test below covers both cases.
    const RecipeVersion *version = selection.editingBlocked() ? nullptr : selection.version();
    if (!version || !m_editor->recipeTable())
        return;
    const int row = m_editor->recipeTable()->currentIndex().row();
    // The row is -1 when no cell is current. The upper bound keeps a table row without a matching
    // recipe line from being used as an index into the items.
    if (row < 0 || row >= version->items.size())
        return;
    // Asked first, as every other removal is: the Delete key on a line took it with its amount, for good.
    UiDestructiveConfirmation confirmation;
    confirmation.title = tr("Remove Ingredient");
    confirmation.question = tr("Remove %1 from this recipe?").arg(version->items.at(row).name);
    confirmation.impact = tr("Only this line is removed. The ingredient stays in Inventory and in the catalog.");
    confirmation.confirmLabel = tr("Remove");
    confirmation.cancelLabel = tr("Cancel");
    // A confirm callback that answers no ends the removal. Where none is set, the removal goes
    // ahead without a question.
    if (m_prompts->confirm && !m_prompts->confirm(confirmation))
        return;
    // On refusal the reason has already been passed to the prompts, so the success toast below is
    // left out.
    if (!accepted(m_workbench->removeLine(row)))
        return;
    if (m_prompts->toast)
        m_prompts->toast(tr("Ingredient removed from recipe"), ToastWidget::Info);
}

void RecipeLineEdits::onBatchWeightChanged(double kilograms)
{
    // The factor is read only after the weight has changed, as it would otherwise be the one for
    // the earlier batch. No status is returned here, so there is nothing to accept.
    m_workbench->changeBatchWeight(kilograms);
    if (m_analysis->batchPanel())
        m_analysis->batchPanel()->showScaleFactor(m_workbench->batchScaleFactor());
}
