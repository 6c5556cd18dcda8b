// The Recipe Coach card and the controlled ingredient analysis launched from the view.
// The coach's opportunities, statuses and texts come from the workbench (InsightsCoach);
// this file draws them and runs their actions.
#include "ui/insightstab/InsightsTab.h"

#include "ui/advisor/ControlledIngredientImpactDialog.h"
#include "ui/common/OptimizationProgressButton.h"
#include "ui/PlainToolTip.h"
#include "ui/common/WrappedLabel.h"
#include "ui/explain/RecipePerformanceBreakdownDialog.h"
#include "workbench/insights/InsightsWorkbench.h"
#include "ui/PlainMessageBox.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>

namespace {

// Empties a box layout before it is refilled. Items are taken from the front until takeAt(0)
// returns null, and a nested layout is emptied one level down. A null layout is accepted, which
// lets renderCoachPanel pass coachMoreLayout before it has tested that pointer.
void clearLayoutItems(QBoxLayout *layout)
{
    if (!layout)
        return;
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // deleteLater waits for the event loop, so without hide() the old widget would stay
            // visible beside its replacement until then. The delay matters too: if a redraw starts
            // from a click on a card's own button, that button is among the widgets cleared here
            // and must outlive its signal.
            widget->hide();
            widget->deleteLater();
        } else if (QLayout *child = item->layout()) {
            while (QLayoutItem *inner = child->takeAt(0)) {
                if (QWidget *widget = inner->widget()) {
                    widget->hide();
                    widget->deleteLater();
                }
                delete inner;
            }
        }
        // takeAt hands the item to the caller, and a widget item does not own its widget, so the
        // two are released separately. For a nested layout the item is the layout itself, so this
        // line deletes it once its contents are gone.
        delete item;
    }
}

// Makes a wrapping label whose font is smaller by the given points but not under 8: a 9 pt font
// less 1.0 gives 8, and 8.25 less 0.5 gives 7.75, which is raised to 8.
QLabel *smallLabel(const QString &text, QWidget *parent, double smaller)
{
    auto *label = new WrappedLabel(text, parent);
    label->setAccessibleName(text);
    QFont font = label->font();
    // pointSizeF() is -1 for a font sized in pixels. Such a font keeps its size, since subtracting
    // from -1 would end in a forced 8 points.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(qMax(8.0, font.pointSizeF() - smaller));
    label->setFont(font);
    return label;
}

// Supplies tr() in the translation context RecipeCoach, so the texts looked up through it are not
// searched for under InsightsTab. Renaming the context would detach them from their existing
// translations.
struct CoachText
{
    Q_DECLARE_TR_FUNCTIONS(RecipeCoach)
};

// The built-in way to run the analysis, used when no runner has been set. launch.rows is
// dereferenced at once, so the launch must have passed its valid test, as it has in
// openControlledIngredientImpact.
bool runImpactDialog(QWidget *parent, const InsightsControlledLaunch &launch, const QString &ingredientId,
                     ControlledImpactMode mode, const std::function<void(int, const Recipe &)> &apply)
{
    return ControlledIngredientImpactDialog::execForRecipe(parent, launch.recipe, launch.insight, *launch.rows,
                                                           launch.config,
                                                           launch.config.catalog, launch.recipeIndex, ingredientId,
                                                           mode, apply);
}

} // namespace

// Puts another function in place of the built-in dialog. It receives the same launch, ingredient,
// mode and apply callback, and its result is read in the same way. Setting an empty runner brings
// the dialog back, because the choice is made at each launch.
void InsightsTab::setControlledImpactRunner(ControlledImpactRunner runner)
{
    m_controlledImpactRunner = std::move(runner);
}

// Must run after the grid's widgets exist, because a control that is null at this moment stays
// unconnected. It is meant for one call per tab: a second would add the connections again, and one
// click would then run its handler twice.
void InsightsTab::connectCoach()
{
    connect(m_workbench, &InsightsWorkbench::coachChanged, this, &InsightsTab::renderCoachPanel);
    if (m_grid.coachFocusCombo) {
        // The goal comes from the item's data and not from its position, so entries can be
        // reordered or inserted as long as each carries the integer of its RecipeCoachGoal.
        connect(m_grid.coachFocusCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
            m_workbench->setCoachGoal(static_cast<RecipeCoachGoal>(m_grid.coachFocusCombo->itemData(index).toInt()));
        });
    }
    if (m_grid.coachViewAllButton)
        connect(m_grid.coachViewAllButton, &QPushButton::clicked, this, &InsightsTab::showAllCoachRecommendations);
    if (m_grid.analyzeImpactButton) {
        connect(m_grid.analyzeImpactButton, &QPushButton::clicked, this,
                [this] { openControlledIngredientImpact(QString(), ControlledImpactMode::Remove); });
    }
}

// Redraws the whole panel from the workbench's current view and keeps nothing of the previous
// drawing. Handlers on the cards therefore report to the workbench and leave the widgets alone;
// the redraw follows from coachChanged.
void InsightsTab::renderCoachPanel()
{
    const InsightsGridWidgets &g = m_grid;
    if (!g.coachCard || !g.coachItemsLayout || !g.coachHintLabel)
        return;
    // Both lists are emptied ahead of the early returns below, so cards of an earlier recipe
    // cannot remain when the new view has no opportunities.
    clearLayoutItems(g.coachItemsLayout);
    clearLayoutItems(g.coachMoreLayout);
    const bool shown = m_workbench->displayState()->hasRecipe;
    g.coachCard->setVisible(shown);
    const InsightsCoachView view = m_workbench->coach().view();
    g.coachHintLabel->setText(view.hint);
    g.coachHintLabel->setAccessibleName(view.hint);
    // With no opportunities the hint is the panel's whole content, so the button and the list of
    // finished rows are hidden along with it.
    if (!view.hasOpportunities) {
        g.coachViewAllButton->hide();
        g.coachMoreHost->hide();
        return;
    }
    for (const InsightsCoachCard &card : view.cards) {
        auto *frame = new QFrame(g.coachItemsHost);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Sunken);
        frame->setAccessibleName(card.title);
        frame->setProperty("coachOpportunityId", card.id);
        auto *layout = new QVBoxLayout(frame);
        layout->setContentsMargins(8, 6, 8, 6);
        layout->setSpacing(3);
        // The title is shown as rich text, so it is escaped first; otherwise an ampersand or angle
        // bracket in it would be read as markup. The accessible name takes the plain title,
        // without the bold tags.
        auto *title = new WrappedLabel(QStringLiteral("<b>%1</b>").arg(card.title.toHtmlEscaped()), frame);
        title->setTextFormat(Qt::RichText);
        title->setAccessibleName(card.title);
        layout->addWidget(title);
        layout->addWidget(smallLabel(card.statusLine, frame, 0.5));
        // The reason, conflict and evidence lines are skipped when empty, so they leave no blank
        // row. The status and effect lines are added whatever they hold.
        if (!card.whyNowLine.isEmpty())
            layout->addWidget(smallLabel(card.whyNowLine, frame, 0.0));
        if (!card.conflictLine.isEmpty())
            layout->addWidget(smallLabel(card.conflictLine, frame, 0.0));
        if (!card.evidenceLine.isEmpty())
            layout->addWidget(smallLabel(card.evidenceLine, frame, 1.0));
        layout->addWidget(smallLabel(card.effectLine, frame, 1.0));
        // Dismiss shares the row with the actions, so a card that offers no action gets neither
        // the row nor a Dismiss button.
        if (!card.actions.isEmpty()) {
            auto *row = new QWidget(frame);
            auto *rowLayout = new QHBoxLayout(row);
            rowLayout->setContentsMargins(0, 2, 0, 0);
            rowLayout->setSpacing(6);
            for (const RecipeCoachAction &action : card.actions) {
                auto *button = new QPushButton(RecipeCoach::actionLabel(action.kind), row);
                // Cards share their actions ("View functional systems" on two): a reader says of which card.
                button->setAccessibleName(QStringLiteral("%1: %2").arg(button->text(), card.title));
                button->setProperty("role", QStringLiteral("secondary"));
                button->setEnabled(action.enabled);
                if (!action.enabled && !action.disabledReason.isEmpty())
                    button->setToolTip(plainToolTip(action.disabledReason));
                // The handler runs long after this loop, when the local view and its cards are
                // gone. It therefore captures copies of the id and the action; a captured
                // reference would dangle.
                const QString id = card.id;
                connect(button, &QPushButton::clicked, this, [this, action, id] { executeCoachAction(action, id); });
                rowLayout->addWidget(button);
            }
            auto *dismiss = new QPushButton(CoachText::tr("Dismiss"), row);
            // Every card has one: a screen reader says of which card.
            dismiss->setAccessibleName(QStringLiteral("%1: %2").arg(dismiss->text(), card.title));
            dismiss->setProperty("role", QStringLiteral("secondary"));
            const QString id = card.id;
            connect(dismiss, &QPushButton::clicked, this,
                    [this, id] { setCoachStatus(id, int(RecipeCoachStatus::Dismissed)); });
            rowLayout->addWidget(dismiss);
            rowLayout->addStretch(1);
            layout->addWidget(row);
        }
        g.coachItemsLayout->addWidget(frame);
    }
    g.coachViewAllButton->setVisible(view.viewAllVisible);
    if (!g.coachMoreHost || !g.coachMoreLayout)
        return;
    // Finished rows sit in a host of their own, which disappears as a whole when there are none.
    // This part is reached when the view still has opportunities.
    g.coachMoreHost->setVisible(!view.doneRows.isEmpty());
    if (view.doneRows.isEmpty())
        return;
    g.coachMoreLayout->addWidget(new QLabel(view.doneHeader, g.coachMoreHost));
    for (const InsightsCoachDoneRow &done : view.doneRows) {
        auto *row = new QWidget(g.coachMoreHost);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        auto *label = new WrappedLabel(done.text, row);
        rowLayout->addWidget(label, 1);
        if (done.restorable) {
            auto *restore = new QPushButton(CoachText::tr("Restore recommendation"), row);
            restore->setProperty("role", QStringLiteral("secondary"));
            const QString id = done.id;
            connect(restore, &QPushButton::clicked, this, [this, id] { restoreCoachRecommendation(id); });
            rowLayout->addWidget(restore);
        }
        g.coachMoreLayout->addWidget(row);
    }
}

// Takes the status as a plain int and casts it back, without a range check. Callers must pass the
// value of a RecipeCoachStatus, as those here do with int(...).
void InsightsTab::setCoachStatus(const QString &opportunityId, int status)
{
    m_workbench->setCoachStatus(opportunityId, static_cast<RecipeCoachStatus>(status));
}

void InsightsTab::restoreCoachRecommendation(const QString &opportunityId)
{
    m_workbench->restoreCoachRecommendation(opportunityId);
}

// Runs an action from a card or from the full list. Actions that merely lead somewhere mark the
// opportunity as Previewed before moving there, while the controlled analysis sets its status
// afterwards, from the result.
void InsightsTab::executeCoachAction(const RecipeCoachAction &action, const QString &opportunityId)
{
    if (!action.enabled)
        return;
    RecipeCoach::logDiag(QStringLiteral("action_execution"),
                         QStringLiteral("id=%1 action=%2").arg(opportunityId, RecipeCoach::actionKindId(action.kind)));
    // Scrolls a card into view with a 50 pixel margin on both axes. If the card or the scroll area
    // is null it does nothing, though the status has already been recorded by then.
    const auto reveal = [this](QWidget *card) {
        if (card && m_scrollArea)
            m_scrollArea->ensureWidgetVisible(card, 50, 50);
    };
    switch (action.kind) {
    case RecipeCoachActionKind::OpenPerformanceBreakdown: {
        const InsightsDisplayState state = m_workbench->displayState();
        // Tested ahead of the status change, so an opportunity does not become Previewed when
        // there is no breakdown to show.
        if (!state->insight.breakdownValid())
            return;
        setCoachStatus(opportunityId, int(RecipeCoachStatus::Previewed));
        // Breakdown, drift and scores come from one local state, so they describe the same recipe.
        // Drift that is not valid is passed as nullopt. An analysis started from inside this
        // dialog leaves the coach status as it is, because the callback drops the result.
        RecipePerformanceBreakdownDialog::showBreakdown(
            this, state->insight.performanceBreakdown,
            state->breakdownDrift.valid ? std::optional(state->breakdownDrift) : std::nullopt,
            [this] { openControlledIngredientImpact(QString(), ControlledImpactMode::Remove); },
            makeDisplayScores(&state->insight, &state->workingCopy));
        return;
    }
    case RecipeCoachActionKind::OpenControlledIngredientAnalysis:
        // Recorded only when an analysis really ran in the dialog.
        if (openControlledIngredientImpact(action.ingredientId, coachActionMode(action)))
            setCoachStatus(opportunityId, int(RecipeCoachStatus::ControlledAnalysisCompleted));
        return;
    case RecipeCoachActionKind::OpenFunctionalSystems:
        // The status comes first because click() runs the button's handlers before it returns, and
        // one of them may open a window that blocks. A disabled button ignores click().
        setCoachStatus(opportunityId, int(RecipeCoachStatus::Previewed));
        reveal(m_grid.functionalSystemsCard);
        if (m_grid.functionalSystemsDetailsButton)
            m_grid.functionalSystemsDetailsButton->click();
        return;
    case RecipeCoachActionKind::OpenAminoIntelligence:
        setCoachStatus(opportunityId, int(RecipeCoachStatus::Previewed));
        reveal(m_grid.limitingAminoCard);
        return;
    case RecipeCoachActionKind::OpenRecipeImprovementAdvice:
        setCoachStatus(opportunityId, int(RecipeCoachStatus::Previewed));
        reveal(m_grid.improvementSuggestionsCard);
        return;
    // Moves the keyboard focus to the optimize button and stops there; the user still has to press
    // it for an optimization to start.
    case RecipeCoachActionKind::OpenOptimizerPreview:
        setCoachStatus(opportunityId, int(RecipeCoachStatus::Previewed));
        if (m_grid.optimizeButton)
            m_grid.optimizeButton->setFocus(Qt::OtherFocusReason);
        return;
    case RecipeCoachActionKind::ReviewRecipe:
        setCoachStatus(opportunityId, int(RecipeCoachStatus::Previewed));
        if (m_scrollArea)
            m_scrollArea->setFocus(Qt::OtherFocusReason);
        return;
    // Any other kind has been logged above but has no effect and changes no status.
    default:
        return;
    }
}

// Returns false when no launch could be prepared, otherwise whatever the runner or dialog returns.
// executeCoachAction depends on this: true marks the recommendation as analysed.
bool InsightsTab::openControlledIngredientImpact(const QString &ingredientId, ControlledImpactMode mode)
{
    const InsightsControlledLaunch launch = m_workbench->prepareControlledImpact();
    if (!launch.valid)
        return false;
    // Captures the launch by value, so the callback still knows which recipe it was opened for.
    // The index handed in by the dialog is ignored, since the list may have changed meanwhile; the
    // workbench looks the target up at the moment of applying, and a negative answer means nothing
    // is applied.
    const auto apply = [this, launch](int, const Recipe &proposed) {
        if (launch.labRecipe) {
            PlainMessageBox::information(
                this, QCoreApplication::translate("ControlledIngredientImpact", "Apply to recipe"),
                QCoreApplication::translate("ControlledIngredientImpact",
                                            "Lab recipe apply is not routed to production. Copy the change into My "
                                            "Recipes first, or apply from the Recipes tab."));
            return;
        }
        // The change belongs to the recipe the dialog was opened for, at its current place in the list.
        const int target = m_workbench->controlledApplyTarget(launch);
        if (target < 0) {
            PlainMessageBox::information(
                this, QCoreApplication::translate("ControlledIngredientImpact", "Apply to recipe"),
                QCoreApplication::translate("ControlledIngredientImpact",
                                            "The recipe changed while the analysis was open. Nothing was applied."));
            return;
        }
        // The tab does not alter the recipe itself. It announces the target index and the proposed
        // recipe, and the change is up to whoever receives the signal.
        emit recipeOptimized(target, proposed);
    };
    if (m_controlledImpactRunner)
        return m_controlledImpactRunner(this, launch, ingredientId, mode, apply);
    return runImpactDialog(this, launch, ingredientId, mode, apply);
}

// Lists the opportunities of the coach's state in a modal window, rather than the cards prepared
// for the panel. Its buttons go through executeCoachAction as the cards' buttons do.
void InsightsTab::showAllCoachRecommendations()
{
    // This is a reference into the workbench, so it is read to the end before exec() starts the
    // event loop, during which the state may change. The click handlers hold their own copies.
    const RecipeCoachState &state = m_workbench->coach().state();
    if (!state.valid)
        return;
    QDialog dialog(this);
    dialog.setWindowTitle(CoachText::tr("All Recipe Coach recommendations"));
    dialog.resize(640, 520);
    auto *layout = new QVBoxLayout(&dialog);
    auto *scroll = new QScrollArea(&dialog);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget(scroll);
    auto *contentLayout = new QVBoxLayout(content);
    int number = 1;
    for (const RecipeCoachOpportunity &opportunity : state.opportunities) {
        // The number goes in first and the title last, so a title that contains a percent sign and
        // a digit is not taken for a placeholder. The first box reads #1 and its title.
        auto *box = new QGroupBox(CoachText::tr("#%1  %2").arg(number++).arg(opportunity.title), content);
        auto *boxLayout = new QVBoxLayout(box);
        boxLayout->addWidget(new QLabel(CoachText::tr("Status: %1").arg(RecipeCoach::statusText(opportunity.status)), box));
        boxLayout->addWidget(
            new QLabel(CoachText::tr("Confidence: %1").arg(RecipeCoach::confidenceText(opportunity.confidence)), box));
        boxLayout->addWidget(new QLabel(RecipeCoach::gainText(opportunity), box));
        if (!opportunity.whyNow.isEmpty())
            boxLayout->addWidget(new QLabel(CoachText::tr("Why now? %1").arg(opportunity.whyNow), box));
        if (opportunity.hasConflict) {
            // Without a written note the conflicting sources stand in for it, so two sources A and
            // B are shown as "A, B".
            const QString note = opportunity.conflictNote.isEmpty() ? opportunity.conflictSources.join(QStringLiteral(", "))
                                                                    : opportunity.conflictNote;
            boxLayout->addWidget(new QLabel(CoachText::tr("Evidence conflict: %1").arg(note), box));
        }
        QStringList sources;
        for (const QString &name : opportunity.sourceNames)
            sources.append(RecipeCoach::sourceDisplayName(name));
        boxLayout->addWidget(new QLabel(CoachText::tr("Evidence: %1").arg(sources.join(QStringLiteral(", "))), box));
        if (!opportunity.blockers.isEmpty())
            boxLayout->addWidget(
                new QLabel(CoachText::tr("Blocking: %1").arg(opportunity.blockers.join(QStringLiteral("; "))), box));
        for (const RecipeCoachAction &action : opportunity.actions) {
            auto *button = new QPushButton(RecipeCoach::actionLabel(action.kind), box);
            button->setAccessibleName(QStringLiteral("%1: %2").arg(button->text(), opportunity.title));
            button->setEnabled(action.enabled);
            if (!action.enabled && !action.disabledReason.isEmpty())
                button->setToolTip(plainToolTip(action.disabledReason));
            const QString id = opportunity.id;
            // The list is closed before the action runs, so it does not cover the card scrolled to
            // or the next window. The handler still runs inside exec(), so the dialog on the stack
            // exists throughout, and the connection ends with it.
            connect(button, &QPushButton::clicked, &dialog, [this, &dialog, action, id] {
                dialog.accept();
                executeCoachAction(action, id);
            });
            boxLayout->addWidget(button, 0, Qt::AlignLeft);
        }
        contentLayout->addWidget(box);
    }
    // Takes up the spare height, so a short list stays at the top and its boxes are not stretched.
    contentLayout->addStretch(1);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);
    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *close = buttons->addButton(CoachText::tr("Close"), QDialogButtonBox::AcceptRole);
    connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    dialog.exec();
}
