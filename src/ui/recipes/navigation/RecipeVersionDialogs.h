#pragma once

#include "advisor/ControlledImpact.h"
#include "platform/OperationStatus.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;
class RecipeWorkbench;
class RecipesEditorPanel;
struct Recipe;
struct RecipesTabPrompts;

/**
 * The dialogs that change the shown version from outside the editor table:
 * the controlled ingredient impact, whose result replaces the lines, eggs and
 * extra water, and the notes. A read-only version is shown but not changed.
 * Object name "recipeVersionDialogs".
 */
class RecipeVersionDialogs : public QObject
{
    Q_OBJECT

public:
    /** What the tab lends for an edit. */
    struct Shown
    {
        /** The shown version as a recipe; null without one. */
        std::function<const Recipe *()> recipe;
        /** A family with a row in the list is picked. */
        std::function<bool()> familyPicked;
        /** Shows why the workbench refused an edit; returns `status.ok`. */
        std::function<bool(const OperationStatus &status)> accepted;
    };

    /**
     * Over `workbench` (not owned, outlives the dialogs), reading the editor's
     * current line (not owned); messages through `prompts` (the tab's, which
     * outlive it); the dialogs open over `view`, which owns it.
     */
    RecipeVersionDialogs(RecipeWorkbench *workbench, Shown shown, RecipesEditorPanel *editor,
                         const RecipesTabPrompts *prompts, QWidget *view);

    /** The impact dialog for `preselectIngredientId` (else the current line's); applies to an editable version. */
    void openImpact(ControlledImpactMode mode = ControlledImpactMode::Remove,
                    const QString &preselectIngredientId = QString());
    /** An impact result's lines, eggs and water into the shown version; false (with the message) when read-only. */
    bool applyImpactResult(const Recipe &applied);
    /** The notes of the shown version; a read-only version opens them read-only. */
    void editNotes();

private:
    RecipeWorkbench *m_workbench = nullptr;
    Shown m_shown;
    RecipesEditorPanel *m_editor = nullptr;
    const RecipesTabPrompts *m_prompts = nullptr;
    QWidget *m_view = nullptr;
};
