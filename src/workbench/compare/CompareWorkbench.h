#pragma once

#include "compare/RecipeCompareExports.h"
#include "compare/RecipeCompareView.h"
#include "core/RecipeVersionSnapshot.h"
#include "platform/OperationStatus.h"
#include "reference/ReferenceProfileSet.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class AppSession;
class RecipeListsFollower;
struct InventoryRowLookup;

/** One side of the comparison. */
enum class CompareSide { Left, Right };

/** A side's wanted recipe and version (−1: none designated, the newest is compared). */
struct CompareSelection
{
    QString recipeName;
    int versionNumber = -1;
    /** A recipe is named; an invalid selection asks for nothing. */
    bool valid = false;
};

/** One entry of a side's version list. */
struct CompareVersionOption
{
    int number = 0;
    QString label;
};

/** What one side's recipe and version lists show. */
struct CompareSideState
{
    /** Index into `CompareDisplayState::recipeNames`; −1 without a recipe. */
    int recipeIndex = -1;
    /** The versions of the side's recipe by number; empty when it has fewer than two (the list is hidden). */
    QList<CompareVersionOption> versions;
    /** Index into `versions`; −1 when the list is hidden. */
    int versionIndex = -1;
};

/** Everything the compare tab shows; the computed comparison is shared between copies. */
struct CompareDisplayState
{
    /** Each recipe name once, sorted (case-sensitive): the stored names, which choices are kept under. */
    QStringList recipeNames;
    CompareSideState left;
    CompareSideState right;
    bool hideIdentical = true;
    bool showPercent = true;
    /** The goal the comparison is scored for ("none" for none). */
    QString goalId = QStringLiteral("none");
    /** The comparison of both sides; null while a side has no version to compare. */
    std::shared_ptr<const RecipeCompareView> view;
    /** Without a comparison: exactly one side has a recipe (the empty texts ask for the second). */
    bool exactlyOneSide = false;
    /** Without a comparison: the performance-delta pane's text. */
    QString emptyInsightDeltaHtml;
    /** With a comparison: catalog id (else name) to display name, for the intelligent panel. */
    QSharedPointer<QHash<QString, QString>> ingredientNames;
};

/**
 * The compare tab's producer, without widgets. It holds the recipe versions
 * the window pushes (the "My Recipes" and Recipe Lab snapshots; never edited),
 * reads the stock, settings, catalog, ingredient intelligence and language from
 * the session when it compares, takes the tab's choices as calls (each side's
 * recipe and version, the table options, the goal, the reference profile) and
 * builds the `RecipeCompareView` of the two chosen versions into one
 * `CompareDisplayState`. While the tab is hidden pushes only mark it dirty;
 * showing it rebuilds once. The CSV, workbook and intelligent JSON exports of
 * the shown comparison are written from here.
 *
 * Nothing is compared before the first push. GUI thread only.
 */
class CompareWorkbench : public QObject
{
    Q_OBJECT
public:
    /** Works on `session` (not owned; it outlives the workbench) and follows its catalog changes. */
    explicit CompareWorkbench(const AppSession *session, QObject *parent = nullptr);
    ~CompareWorkbench() override;

    // ---------------------------------------------------------------------
    // Inputs

    /**
     * Replaces the versions that can be compared; each side keeps its recipe
     * and version when they are still there. Rebuilds when the view is
     * visible, else marks dirty.
     */
    void setRecipes(const QList<RecipeVersionSnapshot> &snapshots);
    const QList<RecipeVersionSnapshot> &recipes() const { return m_recipes; }
    /** What `followRecipes` reads: the versions that can be compared as the session holds them now. */
    using RecipeSnapshotsReader = std::function<QList<RecipeVersionSnapshot>()>;
    /**
     * From now on the versions follow the session's recipe lists by themselves: once a change
     * of them settles (`RecipeListsFollower`), `read` is taken as `setRecipes`. Called once.
     */
    void followRecipes(RecipeSnapshotsReader read);
    /** The follower of the session's lists; null before `followRecipes`. */
    const RecipeListsFollower *recipesFollower() const { return m_recipesFollower; }
    /** What `useInventoryLookup` reads: the index of the session's stock rows, up to date with them. */
    using InventoryLookupReader = std::function<InventoryRowLookup &()>;
    /**
     * From now on the versions' lines resolve over the index `read` gives (the recipes' own, kept
     * while the session's rows are the same) instead of one made for every comparison.
     */
    void useInventoryLookup(InventoryLookupReader read) { m_inventoryLookup = std::move(read); }
    /**
     * Each recipe name of the pushed versions once, sorted (case-sensitive): the names the
     * lists show once compared (`CompareDisplayState::recipeNames`), made once a push.
     */
    const QStringList &recipeNames() const;
    /** Versions were pushed at least once (before that nothing is compared). */
    bool hasRecipes() const { return m_hasRecipes; }
    /**
     * Asks for these versions (a side with a blank name or a version below 1
     * keeps its own) and rebuilds when visible, else marks dirty.
     */
    void selectRecipes(const QString &leftName, int leftVersion, const QString &rightName, int rightVersion);
    /**
     * Opens on recipe `name` (the one worked on): its version `versionNumber`
     * against its newest, or its previous version against the newest when that
     * is the one asked for. A recipe of one version (or an unknown number) is
     * asked for on the left only, and the right side takes the first other recipe.
     * Nothing for a name the pushed versions do not hold.
     */
    void openOnRecipe(const QString &name, int versionNumber);

    // ---------------------------------------------------------------------
    // The view's visibility

    /** The view was shown (runs the deferred rebuild when dirty) or hidden. */
    void setViewVisible(bool visible);
    bool viewVisible() const { return m_viewVisible; }
    bool dirty() const { return m_dirty; }
    /** When dirty and after the first push: resolves the lists again and compares. */
    void rebuildIfDirty();

    // ---------------------------------------------------------------------
    // The tab's choices (each compares again)

    /**
     * The side shows the recipe at `index` of the names (−1: none, nothing is
     * compared); both sides go back to their newest version.
     */
    void chooseRecipe(CompareSide side, int index);
    /** The side shows the version at `index` of its list. */
    void chooseVersion(CompareSide side, int index);
    void setHideIdentical(bool hide);
    void setShowPercent(bool show);
    /** The user's goal: from now on it outlives the goals of the compared recipes. */
    void chooseGoal(const QString &goalId);
    /** Scores against the profile `profileId`; a blank id compares without one. */
    void chooseProfile(const QString &profileId);
    /** Scores against the profile the side's version has assigned; nothing without a version on that side. */
    void useProfileOfSide(CompareSide side);

    /** Compares the chosen versions again (after the catalog or the language changed); nothing before the first push. */
    void refresh();

    // ---------------------------------------------------------------------
    // What is shown

    const CompareDisplayState &state() const { return m_state; }
    /** The profiles the last comparison was scored against; the panel points into them. */
    const ReferenceProfileSet &profiles() const { return m_profiles; }
    /** The side's version (its chosen one, else its recipe's newest); nothing without a recipe. */
    std::optional<RecipeVersionSnapshot> selectedSnapshot(CompareSide side) const;
    /** How many comparisons were computed (a refresh that reaches the analyses counts once). */
    int comparisonCount() const { return m_comparisonCount; }

    // ---------------------------------------------------------------------
    // Exports of the shown comparison

    /** The export of both chosen versions with the shown options and analyses; nothing without two versions. */
    std::optional<RecipeCompareExportData> exportData() const;
    /** The CSV text of the shown comparison; empty without two versions. */
    QString comparisonCsv() const;
    /** Writes `data` (from `exportData`) as CSV / workbook at `path`. */
    static OperationStatus writeCsv(const QString &path, const RecipeCompareExportData &data);
    static OperationStatus writeWorkbook(const QString &path, const RecipeCompareExportData &data);
    /** Whether the shown comparison has an intelligent report to export. */
    bool hasIntelligentReport() const;
    /** Writes the intelligent report as JSON at `path`; refused without one. */
    OperationStatus writeIntelligentJson(const QString &path) const;

signals:
    /** The display state changed; the tab renders `state()`. */
    void displayStateChanged();
    /**
     * The user chose a recipe or version on a side: the pair both sides show now, each with its
     * version number, what a restart opens on.
     */
    void pairChosen(const CompareSelection &left, const CompareSelection &right);

private:
    /** Resolves both sides against the recipe names (defaults, kept choices) and compares. */
    void rebuild();
    /** Refreshes now when visible, else marks dirty. */
    void refreshOrDefer();
    void fillVersions(CompareSideState &side, int wantedVersion) const;
    CompareSelection &selection(CompareSide side) { return side == CompareSide::Left ? m_left : m_right; }
    CompareSideState &sideState(CompareSide side) { return side == CompareSide::Left ? m_state.left : m_state.right; }
    const CompareSideState &sideState(CompareSide side) const
    {
        return side == CompareSide::Left ? m_state.left : m_state.right;
    }
    /** The selection the side's lists show now. */
    CompareSelection shownSelection(CompareSide side) const;
    /** `chosen` with its recipe's newest version number when it names none (a recipe of one version). */
    CompareSelection withVersion(const CompareSelection &chosen) const;

    const AppSession *m_session = nullptr;
    RecipeListsFollower *m_recipesFollower = nullptr;
    InventoryLookupReader m_inventoryLookup;
    QList<RecipeVersionSnapshot> m_recipes;
    mutable QStringList m_recipeNames;
    mutable bool m_recipeNamesMade = false;
    bool m_hasRecipes = false;
    bool m_viewVisible = false;
    bool m_dirty = false;
    CompareSelection m_left;
    CompareSelection m_right;
    std::optional<QString> m_explicitProfileId;
    bool m_goalChosenByUser = false;
    ReferenceProfileSet m_profiles;
    CompareDisplayState m_state;
    int m_comparisonCount = 0;
};
