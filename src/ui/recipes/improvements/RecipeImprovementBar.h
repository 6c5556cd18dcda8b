#pragma once

#include <QObject>
#include <QString>

#include <functional>

class GuidedImprovementBar;
class QWidget;
class RecipeWorkbench;
struct RecipeImprovementItem;
struct RecipesTabPrompts;

/**
 * What the Recipes tab does with the suggestions that change the shown recipe: an
 * improvement suggestion previewed and applied to the active version, and the banner that offers to
 * keep or undo the one applied improvement. The workbench decides what may be
 * changed and keeps the undo record; this part asks, tells and draws the banner.
 * Object name "recipeImprovementBar".
 */
class RecipeImprovementBar : public QObject
{
    Q_OBJECT

public:
    /**
     * Over `workbench` (not owned, outlives the part), drawing `bar` (not owned,
     * may be null: then there is no banner); questions go through `prompts` (the
     * tab's, which outlive the part), dialogs open over `view`, which owns the part.
     * An applied or undone improvement is an edit the workbench announces
     * (`RecipeWorkbench::versionChanged`); the tab draws it as every other edit.
     */
    RecipeImprovementBar(RecipeWorkbench *workbench, GuidedImprovementBar *bar, const RecipesTabPrompts *prompts,
                         QWidget *view);

    /** Applies the suggestion to the active version and keeps one undo record. */
    void applyImprovementSuggestion(const RecipeImprovementItem &suggestion);
    /** Previews a suggestion's exchange and applies it on yes; editable versions only, a stale one is explained. */
    void previewImprovementSuggestion(const RecipeImprovementItem &suggestion);

public slots:
    /** Drops the undo record and hides the banner; `reason` is for the log only. */
    void clear(const QString &reason);
    /** Keeps the banner while the recipe is exactly the improved one; otherwise drops the record. */
    void refresh();
    /** The change is kept: the record goes, the recipe stays. */
    void keep();
    /** Puts the recipe from before the improvement back when that is still possible. */
    void undo();

private:
    RecipeWorkbench *m_workbench = nullptr;
    GuidedImprovementBar *m_bar = nullptr;
    const RecipesTabPrompts *m_prompts = nullptr;
    QWidget *m_view = nullptr;
};
