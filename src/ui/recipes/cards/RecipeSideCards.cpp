/*
 * Reads the selection, figures and analysis from the workbench and pushes them into widgets that
 * belong to the three panes. No recipe data is kept here: a refresh asks the workbench and the
 * `Shown` callbacks anew. The refreshes tolerate a missing widget, and apart from the character
 * card they clear, hide or reset it when there is nothing to describe. `refreshHookbaitSetup` also
 * drives the performance card from the same snapshot. Requests from the character card run the
 * other way and leave as `characterDetailsRequested`.
 */
#include "ui/recipes/cards/RecipeSideCards.h"

#include "analysis/eggs/EggSourceEditorState.h"
#include "analysis/metrics/GoalProfile.h"
#include "core/HookbaitSetupSnapshot.h"
#include "ui/character/RecipeCharacterSummaryCard.h"
#include "ui/common/HelpTopic.h"
#include "ui/knowledge/RecipeIngredientKnowledgePanel.h"
#include "ui/recipes/cards/RecipesAnalysisPane.h"
#include "ui/recipes/editor/RecipesEditorPanel.h"
#include "ui/recipes/hookbait/HookbaitPerformanceSummaryWidget.h"
#include "ui/recipes/hookbait/HookbaitSetupWidget.h"
#include "ui/recipes/navigation/RecipesNavigationPanel.h"
#include "ui/recipes/water/RecipeEggSourceWidget.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/display/RecipeCharacterSource.h"
#include "workbench/recipes/display/RecipeKnowledgeContext.h"
#include "workbench/recipes/figures/RecipeFigures.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTableView>

namespace {

// This part's own texts, under its own context: they move with the code that shows them.
struct SideCardText
{
    // Gives a static `tr` to a struct that is not a QObject. The name in the macro is the
    // translation context, so a changed name would no longer find the existing translations.
    Q_DECLARE_TR_FUNCTIONS(RecipeSideCards)
};

} // namespace

// Workbench and panes are used without a null check and must exist. Both callbacks in `shown` must
// be set, as calling an empty `std::function` throws. The character card is connected here and
// nowhere else, so it has to exist by now for its requests to be passed on.
RecipeSideCards::RecipeSideCards(RecipeWorkbench *workbench, Shown shown, RecipesNavigationPanel *navigation,
                                 RecipesEditorPanel *editor, RecipesAnalysisPane *analysis, QObject *parent)
    : QObject(parent)
    , m_workbench(workbench)
    , m_shown(std::move(shown))
    , m_navigation(navigation)
    , m_editor(editor)
    , m_analysis(analysis)
{
    setObjectName(QStringLiteral("recipeSideCards"));
    if (RecipeCharacterSummaryCard *card = m_analysis->recipeCharacterCard()) {
        connect(card, &RecipeCharacterSummaryCard::viewCharacterDetailsRequested, this,
                [this] { requestCharacterDetails(false); });
        connect(card, &RecipeCharacterSummaryCard::viewCharacterChangeRequested, this,
                [this] { requestCharacterDetails(true); });
        connect(card, &RecipeCharacterSummaryCard::helpRelatedActionRequested, this, [this](HelpRelatedAction action) {
            if (action == HelpRelatedAction::OpenCharacterDetails)
                requestCharacterDetails(false);
        });
    }
}

// ---------------------------------------------------------------------------
// Egg source

void RecipeSideCards::refreshEggSource()
{
    if (!m_navigation->eggSourceWidget())
        return;
    const Recipe *recipe = m_shown.recipe();
    if (!m_workbench->selection().version() || !recipe) {
        // A default state replaces the evaluation of the version shown before.
        m_navigation->eggSourceWidget()->setEvaluation(EggSourceEditorState());
        return;
    }
    const bool readOnly = m_workbench->selection().editingBlocked();
    m_navigation->eggSourceWidget()->setEvaluation(m_workbench->figures().followShownEggSource(*recipe, readOnly));
}

// ---------------------------------------------------------------------------
// Hook-bait cards

void RecipeSideCards::refreshHookbaitSetup()
{
    if (!m_navigation->hookbaitSetupWidget())
        return;
    const Recipe *recipe = m_shown.recipe();
    const RecipeVersion *version = m_workbench->selection().version();
    // Cards show only an analysis of the current revision; anything older would describe another recipe.
    const RecipeDisplayState state = m_workbench->displayState();
    const RecipeCompositionInsight *analysis = m_workbench->currentAnalysis();
    // The analysis must exist and match the revision: with one of revision 6 and the workbench at
    // 7, both cards are cleared although an analysis is there.
    if (!recipe || !version || !analysis || state->revision != m_workbench->revision()) {
        m_navigation->hookbaitSetupWidget()->clear();
        if (m_analysis->hookbaitPerformanceSummary())
            m_analysis->hookbaitPerformanceSummary()->clear();
        return;
    }
    HookbaitSetupContext context;
    context.recipeLabel = recipe->name;
    context.versionLabel = QString::number(version->versionNumber);
    context.sourceRevision = QString::number(m_workbench->revision());
    // The profile id is filled in even without a selection, so this flag tells whether it counts.
    context.targetSelected = version->referenceProfileSelection.hasSelection();
    context.selectedProfileId = version->referenceProfileSelection.profileId;
    context.targetOverlayEnabled = true;
    context.wafterDiagnosisEnabled = true;
    context.insight = analysis;
    const HookbaitSetupSnapshot snapshot = m_workbench->figures().hookbaitPhysics(*recipe, context);
    m_navigation->hookbaitSetupWidget()->setSnapshot(snapshot);
    refreshHookbaitPerformance(snapshot);
}

// Needs the hook-bait flag plus at least one of the two kinds, so a hook bait that is neither
// pop-up nor wafter clears the card.
void RecipeSideCards::refreshHookbaitPerformance(const HookbaitSetupSnapshot &snapshot)
{
    if (!m_analysis->hookbaitPerformanceSummary())
        return;
    if (!snapshot.isHookbait || !(snapshot.isPopup || snapshot.isWafter)) {
        m_analysis->hookbaitPerformanceSummary()->clear();
        return;
    }
    m_analysis->hookbaitPerformanceSummary()->setPresentation(
        m_workbench->figures().hookbaitPerformance(snapshot, hookbaitTargetProfileKey(snapshot)));
}

// ---------------------------------------------------------------------------
// Goal profile line

void RecipeSideCards::refreshGoalProfile()
{
    QLabel *label = m_navigation->goalProfileLabel();
    if (!label)
        return;
    const RecipeVersion *version = m_workbench->selection().version();
    if (!version) {
        label->clear();
        label->hide();
        return;
    }
    // Trimmed once, so an id of blanks counts as empty for the label and for the tip below.
    const QString goalId = version->goalProfileId.trimmed();
    QString text = GoalProfile::title() + QStringLiteral(": ") + GoalProfile::displayLabel(goalId);
    if (m_workbench->selection().inspectingHistoricalVersion())
        text += QStringLiteral(" — ") + GoalProfile::historicalNote();
    label->setText(text);
    label->show();

    QString tip = GoalProfile::selectorHelpText();
    // An id that cannot be selected gets one more line: the legacy title if it is known, the
    // unsupported title if not. An empty id gets neither.
    if (!goalId.isEmpty() && !GoalProfile::isSelectableGoalId(goalId))
        tip += QLatin1Char('\n')
               + (GoalProfile::isKnownGoalId(goalId) ? GoalProfile::legacyTitle() : GoalProfile::unsupportedTitle());
    tip += QLatin1Char('\n') + SideCardText::tr("Edit Goal Profile in Insights. Preservation is a separate control.");
    label->setToolTip(tip);
}

// ---------------------------------------------------------------------------
// Character card

void RecipeSideCards::refreshCharacter()
{
    if (!m_analysis->recipeCharacterCard())
        return;
    // An empty result leaves the former description on the card until a later refresh has a new
    // one.
    if (const std::optional<RecipeCharacterDescription> description = describeCharacter(false))
        m_analysis->recipeCharacterCard()->setDescription(*description);
}

// While deferred, the change is neither applied nor remembered here, so a refresh has to come from
// elsewhere afterwards. Otherwise the cache is emptied before the refresh, which would else reuse
// the old profiles.
void RecipeSideCards::characterDataChanged()
{
    if (m_shown.deferred())
        return;
    // Cached profiles keep their key when an ingredient changes under the same id.
    m_workbench->characterSource().invalidate();
    refreshCharacter();
}

// The second argument is the version number as text, "3" for version 3. Without a version it is
// empty and the signal still goes out.
void RecipeSideCards::requestCharacterDetails(bool focusCharacterChange)
{
    const RecipeVersion *version = m_workbench->selection().version();
    emit characterDetailsRequested(m_workbench->selection().pickedFamilyKey(), version ? QString::number(version->versionNumber) : QString(),
                                   focusCharacterChange);
}

std::optional<RecipeCharacterDescription> RecipeSideCards::describeCharacter(bool includeDetails)
{
    return m_workbench->describeShownCharacter(includeDetails);
}

// ---------------------------------------------------------------------------
// Knowledge of the current line

void RecipeSideCards::refreshIngredientKnowledge()
{
    RecipeIngredientKnowledgePanel *panel = m_editor->ingredientKnowledgePanel();
    if (!panel)
        return;
    const RecipeVersion *version = m_workbench->selection().version();
    QTableView *table = m_editor->recipeTable();
    // Minus one covers a missing table as well as a table without a current line. The row indexes
    // `items` directly, so the table must list the lines in that order; with 5 items, row 5 is
    // past the end and clears the panel.
    const int row = table ? table->currentIndex().row() : -1;
    if (!version || !table || row < 0 || row >= version->items.size()) {
        panel->clear();
        return;
    }
    const QString lineId = version->items.at(row).ingredientId.trimmed();
    RecipeKnowledgeContext &knowledge = m_workbench->knowledgeContext();
    if (knowledge.staleFor(int(version->items.size())))
        knowledge.rebuild(m_shown.recipe());

    // Returns false when no entry is found, and true once the panel is written, even if just to
    // say that nothing is known. The entry is looked up again on each call because a rebuild may
    // replace the one found before.
    const auto show = [&]() {
        const RecipeIngredientKnowledgeEntry *entry = knowledge.entryFor(row, lineId);
        if (!entry)
            return false;
        if (entry->hasPlainKnowledge || entry->hasTechnicalKnowledge) {
            panel->setIngredient(*entry, m_editor->percentMode());
        } else {
            const QString name = entry->displayName.trimmed();
            panel->showUnavailable(name.isEmpty() ? lineId : name);
        }
        return true;
    };
    if (show())
        return;
    // The context may predate an edit of the same line count; one rebuild settles it.
    knowledge.rebuild(m_shown.recipe());
    // A second miss ends the search, so one refresh rebuilds at most twice: for a stale context
    // and for a miss.
    if (!show())
        panel->clear();
}
