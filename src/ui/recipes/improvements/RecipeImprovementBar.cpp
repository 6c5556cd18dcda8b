#include "ui/recipes/improvements/RecipeImprovementBar.h"

#include "advisor/SuggestedImprovementsPresentation.h"
#include "ui/UiLog.h"
#include "ui/diagnosis/GuidedImprovementPreviewDialog.h"
#include "ui/recipes/improvements/GuidedImprovementBar.h"
#include "ui/recipes/shared/RecipesTabPrompts.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/improvements/RecipeImprovements.h"

#include <QCoreApplication>

namespace {

// This part's own texts, under its own context: they move with the code that shows them.
struct ImprovementText
{
    Q_DECLARE_TR_FUNCTIONS(RecipeImprovementBar)
};

/** What a refusal of a suggestion says; empty for one that is not said. */
QString refusalText(ShownImprovementRefusal refusal)
{
    switch (refusal) {
    case ShownImprovementRefusal::Stale:
        return ImprovementText::tr("This suggestion is no longer current because the recipe has changed.\n"
                                   "Re-analyze to generate an updated suggestion.");
    case ShownImprovementRefusal::NotApplicable:
        return ImprovementText::tr("This suggestion cannot be applied to the current recipe.");
    case ShownImprovementRefusal::None:
    case ShownImprovementRefusal::ReadOnly:
        break;
    }
    return QString();
}

} // namespace

RecipeImprovementBar::RecipeImprovementBar(RecipeWorkbench *workbench, GuidedImprovementBar *bar,
                                           const RecipesTabPrompts *prompts, QWidget *view)
    : QObject(view)
    , m_workbench(workbench)
    , m_bar(bar)
    , m_prompts(prompts)
    , m_view(view)
{
    setObjectName(QStringLiteral("recipeImprovementBar"));
    if (m_bar) {
        connect(m_bar, &GuidedImprovementBar::keepRequested, this, &RecipeImprovementBar::keep);
        connect(m_bar, &GuidedImprovementBar::undoRequested, this, &RecipeImprovementBar::undo);
    }
}

// ---------------------------------------------------------------------------
// Improvement suggestions

void RecipeImprovementBar::previewImprovementSuggestion(const RecipeImprovementItem &suggestion)
{
    const ShownImprovementPreview preview = m_workbench->improvements().previewShownImprovement(suggestion);
    if (preview.refusal == ShownImprovementRefusal::ReadOnly)
        return;
    if (preview.refusal != ShownImprovementRefusal::None) {
        m_prompts->message(0, ImprovementText::tr("Preview"), refusalText(preview.refusal));
        return;
    }
    RecipeSuggestedImprovementPresentation presentation;
    presentation.item = suggestion;
    presentation.title = suggestionActionText(suggestion);
    presentation.metricLabel = suggestionMetricLabel(suggestion);
    GuidedImprovementPreviewDialog dialog(m_view);
    dialog.setPreview(presentation, preview.plan);
    if (dialog.exec() == QDialog::Accepted && dialog.applyConfirmed())
        applyImprovementSuggestion(suggestion);
}

void RecipeImprovementBar::applyImprovementSuggestion(const RecipeImprovementItem &suggestion)
{
    const ShownImprovementApply applied = m_workbench->improvements().applyShownImprovement(suggestion);
    if (applied.refusal == ShownImprovementRefusal::ReadOnly)
        return;
    if (applied.refusal != ShownImprovementRefusal::None) {
        m_prompts->message(1, ImprovementText::tr("Apply Improvement"), refusalText(applied.refusal));
        return;
    }
    if (!m_prompts->accepted(applied.stored))
        return;
    refresh();
}

// ---------------------------------------------------------------------------
// The applied-improvement banner

void RecipeImprovementBar::clear(const QString &reason)
{
    if (m_workbench->editor().improvementUndo().active)
        qCDebug(lcUi).noquote() << "[GUIDED_IMPROVEMENT_CLEAR]" << "reason=" + reason;
    m_workbench->editor().clearImprovementUndo();
    refresh();
}

void RecipeImprovementBar::refresh()
{
    if (!m_bar)
        return;
    m_workbench->improvements().followShownImprovement();
    m_bar->showRecord(m_workbench->editor().improvementUndo());
}

void RecipeImprovementBar::keep()
{
    clear(QStringLiteral("keep"));
}

void RecipeImprovementBar::undo()
{
    const ShownImprovementUndo undone = m_workbench->improvements().undoShownImprovement();
    const QString reason = GuidedImprovementUndo::clearReason(undone.check);
    switch (undone.check) {
    case GuidedImprovementUndoCheck::Inactive:
        return;
    case GuidedImprovementUndoCheck::NotEditable:
        clear(reason);
        return;
    case GuidedImprovementUndoCheck::Stale:
        clear(reason);
        m_prompts->message(0, GuidedImprovementUndo::staleTitle(), GuidedImprovementUndo::staleMessage());
        return;
    case GuidedImprovementUndoCheck::Restore:
        break;
    }
    if (!m_prompts->accepted(undone.restored))
        return;
    clear(reason);
}
