#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QTableWidget;
class RecipeWorkbench;
class RecipesTab;

/** One listed My Recipes family in the selection cycle. */
struct RecipesSelectionCycleEntry
{
    int row = -1;
    QString familyName;
    bool isBuiltInShowcase = false;
    QString recipeId;
};

/**
 * The GUI-freeze audit's selection scenarios of the Recipes tab: clicks
 * through the My Recipes list as a user would (with or without letting the
 * queued work run between them) and records each step. They run only while
 * the audit is on, the list exists and My Recipes is shown. Object name
 * "recipesSelectionDiagnostics".
 */
class RecipesSelectionDiagnostics : public QObject
{
    Q_OBJECT

public:
    /** Scenarios over `tab`'s `recipeList` (both not owned; the tab is the parent). */
    RecipesSelectionDiagnostics(RecipesTab *tab, const RecipeWorkbench *workbench, QTableWidget *recipeList);

    /** Whether a scenario may run now: audit on, list present, My Recipes shown. */
    bool allowed() const;
    /** The listed My Recipes families in list order. */
    QList<RecipesSelectionCycleEntry> entries() const;
    /** Posts the scenarios their switches ask for (after the post-start refresh). */
    void post();
    /** Row A, then (2 s later) an "elite" or the second row, then (20 s) row A again; no draining. */
    void runPfsrProbe();
    /** User and built-in rows in turn, each selection drained; three built-ins add a rapid switch. */
    void runBsfdCycle();
    void selectRowNoDrain(int row, const QString &label);
    void selectRowAndDrain(const RecipesSelectionCycleEntry &entry, const QString &label);

private:
    RecipesTab *m_tab = nullptr;
    const RecipeWorkbench *m_workbench = nullptr;
    QTableWidget *m_list = nullptr;
};
