/*
 * Drives a real RecipesTab and its workbench through changes that come from elsewhere, such as
 * optimizer results, goals, improvements, egg sources and notes, then reads back the stored
 * families, the change signals and the widgets. A test usually puts families into the session with
 * show(), which also selects a version and loads it into the editor, then sets up signal spies,
 * acts, and compares. The order matters: spies made earlier would count the setup's own signals,
 * and improvements need markAnalysed() first, because advice is taken only for analysed content.
 * The tab's prompts are replaced in init(), so messages land in a list instead of in a box.
 */
#include "ui/recipes/improvements/RecipeImprovementBar.h"
#include "workbench/recipes/families/RecipeFamilyRows.h"
#include "analysis/metrics/GoalProfile.h"
#include "core/AppSettings.h"
#include "core/HookbaitSetupSnapshot.h"
#include "core/RecipeFamily.h"
#include "session/AppSession.h"
#include "support/Builders.h"
#include "support/ui/RecipesTabFixture.h"
#include "support/ui/WhenShown.h"
#include "ui/recipes/hookbait/HookbaitPerformanceSummaryWidget.h"
#include "ui/recipes/hookbait/HookbaitSetupWidget.h"
#include "ui/recipes/navigation/NotesEditorDialog.h"
#include "ui/recipes/cards/RecipeSideCards.h"
#include "ui/recipes/navigation/RecipeVersionDialogs.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using TestSupport::catalogLine;

namespace {

/** Versions by letter: "a" active, "i" inactive, "L" locked and active; numbers from `numbers` or 1, 2, … */
RecipeFamily family(const QString &name, const QString &kinds, const QList<int> &numbers = {})
{
    RecipeFamily f;
    f.familyName = name;
    f.type = RecipeType::Boilie;
    for (int i = 0; i < kinds.size(); ++i) {
        RecipeVersion v;
        // Numbers that run out fall back to the position: "ia" with {5} gives versions 5 and 2.
        v.versionNumber = i < numbers.size() ? numbers.at(i) : i + 1;
        v.name = name;
        const QChar kind = kinds.at(i);
        // A letter other than "a" and "L" makes a version that is neither active nor locked.
        v.isActive = kind == QLatin1Char('a') || kind == QLatin1Char('L');
        v.isLocked = kind == QLatin1Char('L');
        // The lines add up to 1000 g per kg. Tests below rely on these amounts, on the 4 eggs and
        // on the absence of birdfood, wheat gluten and krill.
        v.items = {catalogLine(QStringLiteral("fishmeal"), QStringLiteral("Fishmeal"), 600.0),
                   catalogLine(QStringLiteral("semolina"), QStringLiteral("Semolina"), 400.0)};
        v.eggsPerKg = 4.0;
        v.mlPerEgg = 55.0;
        v.extraWaterMlPerKg = 50.0;
        f.versions.append(v);
    }
    f.ensureValidIds();
    return f;
}

// Differs from what family() makes in the values the tests look at: birdfood in place of semolina,
// 7 eggs instead of 4, 20 ml of extra water instead of 50. Finding them in a version shows that
// the result arrived there.
Recipe optimizedRecipe()
{
    Recipe r;
    r.items = {catalogLine(QStringLiteral("fishmeal"), QStringLiteral("Fishmeal"), 500.0),
               catalogLine(QStringLiteral("birdfood"), QStringLiteral("Birdfood"), 500.0)};
    r.eggsPerKg = 7.0;
    r.extraWaterMlPerKg = 20.0;
    return r;
}

/** A proven exchange: 20 g wheat gluten in, 20 g fishmeal out. */
RecipeImprovementItem exchangeSuggestion()
{
    return TestSupport::glutenExchange(QStringLiteral("fishmeal"), QStringLiteral("Fishmeal"));
}

// Returns -1 when the ingredient has no line, which keeps a missing line apart from one of 0 g.
// The first line with the id counts.
double gramsOf(const RecipeVersion &v, const QString &id)
{
    for (const RecipeLine &l : v.items) {
        if (l.ingredientId == id)
            return l.gramsPerKg;
    }
    return -1.0;
}

} // namespace

// The fixture supplies the session, workbench and tab, and part(), which finds a widget or helper
// of the tab by its object name. init() and cleanup() open and close them around each row, so no
// row sees what another one stored.
class TestRecipesTabApply : public QObject, protected RecipesTabFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Applied results
    void optimizedRecipeAtIndex_data();
    void optimizedRecipeAtIndex();
    void optimizedRecipeForALockedVersionGoesIntoANewOne_data();
    void optimizedRecipeForALockedVersionGoesIntoANewOne();
    void optimizedRecipeIsShownWhereItWent();
    void goalAndReferenceProfileByIndex_data();
    void goalAndReferenceProfileByIndex();
    void referenceProfileLeavesTheInspectedVersion();
    void improvementRefusals_data();
    void improvementRefusals();
    void improvementBannerAndUndo_data();
    void improvementBannerAndUndo();
    void undoOnLockedVersionClearsSilently();

    // Side widgets
    void eggSourceWriteBack_data();
    void eggSourceWriteBack();
    void hookbaitCardsClearedWithoutCurrentAnalysis();
    void hookbaitTargetProfileKey_data();
    void hookbaitTargetProfileKey();
    void goalProfileTooltip_data();
    void goalProfileTooltip();
    void notesOfReadOnlyVersionOpenReadOnly_data();
    void notesOfReadOnlyVersionOpenReadOnly();

private:
    void show(RecipeWorkspace workspace, const QList<RecipeFamily> &list, int row);
    /** Marks the current content as analysed, as a finished analysis run would. */
    void markAnalysed();
    /**
     * The optimizer's result for the `recipeIndex`-th recipe of the insights list, handed to
     * the workbench as the window hands it; the version number that took it, 0 for none.
     */
    int applyOptimizedAt(int recipeIndex, bool asNewVersion);
    /** The tab's part that takes results and suggestions into the shown recipe. */
    RecipeImprovementBar *improvements() const { return part<RecipeImprovementBar>("recipeImprovementBar"); }

    // Message boxes the tab asked for, in order, as "title|text". init() empties it, so a size of
    // 1 means one message in the current row.
    QStringList m_messages;
    QStringList m_toasts;
};

// Runs before each row. Session and settings come first, then the tab, and last the prompts, which
// belong to the tab and so can only be replaced once it is open.
void TestRecipesTabApply::init()
{
    openSession();
    // A failed check in init() makes Qt Test skip the row, so nothing runs without a data
    // directory.
    QVERIFY(m_dir->isValid());
    m_settings = AppSettings();
    openTab();
    m_messages.clear();
    m_toasts.clear();
    // The replacements capture `this`; the tab that holds them is closed in cleanup(), while the
    // test object is still alive.
    m_tab->prompts.message = [this](int, const QString &title, const QString &text) {
        m_messages.append(title + QLatin1Char('|') + text);
    };
    m_tab->prompts.toast = [this](const QString &text, int) { m_toasts.append(text); };
    // A question no test answers is declined, so no box waits for a click.
    m_tab->prompts.choose = [](const QString &, const QString &, const QString &) { return false; };
}

void TestRecipesTabApply::cleanup()
{
    closeTab();
}

// Replaces a workspace's families and brings one of them into the editor, on its active version.
// The steps build on each other: the list is drawn from the stored families, the version is picked
// from the family in the row, and the editor loads what is selected.
void TestRecipesTabApply::show(RecipeWorkspace workspace, const QList<RecipeFamily> &list, int row)
{
    setFamilies(workspace, list);
    m_tab->workbench()->selection().setWorkspace(workspace);
    m_tab->refreshRecipeList(row);
    // A failed check in a helper returns from the helper only; the calling test goes on, with the
    // failure already recorded.
    QCOMPARE(part<QTableWidget>("recipeList")->currentRow(), row);
    // A row of the list is not taken for a position in the stored families, so it is translated
    // first.
    const int index = RecipeFamilyRows(*m_workbench).familyIndexAt(m_workbench->selection().workspace(), row);
    // For "ia" this selects index 1, the active version, not the first one. A row without a family
    // selects no version.
    m_tab->workbench()->selection().selectVersion(index >= 0 ? families(workspace).at(index).activeFlagIndex() : -1);
    m_tab->loadRecipeToEditor(false);
}

void TestRecipesTabApply::markAnalysed()
{
    const Recipe *recipe = m_tab->workbench()->selection().recipe();
    QVERIFY(recipe);
    m_tab->runRecipeDisplayRefresh(RefreshFull, QStringLiteral("analysed"));
    // The key is worked out afresh from the content and has to match the one the analysis was
    // stored under. A later edit of the content makes the two differ, which is how outdated advice
    // is recognised.
    QCOMPARE(m_tab->workbench()->currentAnalysisKey(), m_tab->workbench()->analysisCacheKey(*m_tab->workbench()->selection().recipe()));
}

// Goes the way of the insights list: the index is turned into a target, and the target's address
// says where the result is written.
int TestRecipesTabApply::applyOptimizedAt(int recipeIndex, bool asNewVersion)
{
    const InsightsApplyTarget target = m_tab->workbench()->insightsApplyTarget(recipeIndex);
    // An index that names no own recipe ends here, before the workbench is asked to write
    // anything.
    if (!target.valid)
        return 0;
    const InsightsApplyOutcome outcome = m_tab->workbench()->applyOptimizedRecipeAt(
        target.address, optimizedRecipe(), asNewVersion, QStringLiteral("Apply Optimization"));
    // Both the operation and the write have to succeed before a version number is reported.
    // Versions here are numbered from 1, so 0 is free to mean none.
    return outcome.status.ok && outcome.written.ok ? outcome.versionNumber : 0;
}

// ---------------------------------------------------------------------------
// Applied results

void TestRecipesTabApply::optimizedRecipeAtIndex_data()
{
    QTest::addColumn<int>("index");
    // The position of the family that must take the result, or -1 when nothing may change.
    QTest::addColumn<int>("changedFamily");

    // Two My Recipes families; index 2 names the first Lab recipe, which an optimizer result never reaches.
    QTest::addRow("first own recipe") << 0 << 0;
    QTest::addRow("second own recipe") << 1 << 1;
    QTest::addRow("index equal to the own count") << 2 << -1;
    QTest::addRow("negative index") << -1 << -1;
}

// Applies a result by index and then looks at every own family: the named one must hold the
// result, the others must be as they were.
void TestRecipesTabApply::optimizedRecipeAtIndex()
{
    QFETCH(int, index);
    QFETCH(int, changedFamily);
    // The Lab gets its recipe first, so that it has something an index past the own recipes could
    // hit.
    setFamilies(RecipeWorkspace::RecipeLab, {family(QStringLiteral("Lab One"), QStringLiteral("a"))});
    show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("Alpha"), QStringLiteral("a")),
                                      family(QStringLiteral("Beta"), QStringLiteral("ia"))},
         0);
    // Copies, not references, so they keep the state from before while the stored lists change.
    const QList<RecipeFamily> ownBefore = families(RecipeWorkspace::MyRecipes);
    const QList<RecipeFamily> labBefore = families(RecipeWorkspace::RecipeLab);
    // Set up after the families are in place, so only signals caused by applying the result are
    // counted.
    QSignalSpy own(m_session.get(), &AppSession::recipesChanged);
    QSignalSpy lab(m_session.get(), &AppSession::labRecipesChanged);

    applyOptimizedAt(index, false);

    QCOMPARE(lab.count(), 0);
    QCOMPARE(families(RecipeWorkspace::RecipeLab).first().versions.first().items.size(),
             labBefore.first().versions.first().items.size());
    for (int f = 0; f < ownBefore.size(); ++f) {
        const RecipeFamily &now = families(RecipeWorkspace::MyRecipes).at(f);
        // Beta has an older inactive version, so its result is looked for at index 1. Reading the
        // first version would miss it.
        const RecipeVersion &active = now.versions.at(now.activeFlagIndex());
        if (f == changedFamily) {
            QCOMPARE(gramsOf(active, QStringLiteral("birdfood")), 500.0);
            QCOMPARE(active.eggsPerKg, 7.0);
            QCOMPARE(active.extraWaterMlPerKg, 20.0);
        } else {
            QCOMPARE(gramsOf(active, QStringLiteral("birdfood")), -1.0);
            QCOMPARE(active.eggsPerKg, 4.0);
        }
    }
    // In the rows where nothing may change, no signal may be sent either.
    QCOMPARE(own.count() > 0, changedFamily >= 0);
}

void TestRecipesTabApply::optimizedRecipeForALockedVersionGoesIntoANewOne_data()
{
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<int>("inspectIndex");
    QTest::addColumn<bool>("asked");
    // `applied` is the number of the version that holds the result in the end, `carried` whether
    // that version is a new one. For "L" number 2 has just been made; for "ia" in place number 2
    // was there already.
    QTest::addColumn<int>("applied");
    QTest::addColumn<bool>("carried");
    // A locked version is never changed, asked or not; a draft takes the change unless a new version is asked for.
    QTest::addRow("locked") << QStringLiteral("L") << -1 << false << 2 << true;
    QTest::addRow("draft, new version asked") << QStringLiteral("a") << -1 << true << 2 << true;
    QTest::addRow("draft, in place") << QStringLiteral("a") << -1 << false << 1 << false;
    // The result goes to the current version the box names, never into the older one the tab inspects.
    QTest::addRow("older version inspected, in place") << QStringLiteral("ia") << 0 << false << 2 << false;
    QTest::addRow("older version inspected, new version asked") << QStringLiteral("ia") << 0 << true << 3 << true;
}

// Applies a result to a family in one of several states and checks three things: which version
// took it, that the older ones are unchanged, and that the tab has moved to the one that took it.
void TestRecipesTabApply::optimizedRecipeForALockedVersionGoesIntoANewOne()
{
    QFETCH(QString, kinds);
    QFETCH(int, inspectIndex);
    QFETCH(bool, asked);
    QFETCH(int, applied);
    QFETCH(bool, carried);
    show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("Alpha"), kinds)}, 0);
    // Moves the tab to an older version while the family's active one stays the same, so the shown
    // version and the result's destination differ.
    if (inspectIndex >= 0) {
        m_tab->workbench()->selection().selectVersion(inspectIndex);
        QVERIFY(m_tab->workbench()->selection().inspectingHistoricalVersion());
    }
    const InsightsApplyTarget target = m_tab->workbench()->insightsApplyTarget(0);
    QVERIFY(target.valid);
    QCOMPARE(target.locked, kinds == QLatin1String("L"));
    // The versions are numbered 1, 2, … here, so the next number is one more than their count: 2
    // for "L", 3 for "ia".
    QCOMPARE(target.nextVersionNumber, kinds.size() + 1);

    QCOMPARE(applyOptimizedAt(0, asked), applied);

    const QList<RecipeVersion> &versions = families(RecipeWorkspace::MyRecipes).first().versions;
    // The cast gives both sides of QCOMPARE the same type, the one QList uses for its size.
    QCOMPARE(versions.size(), qsizetype(kinds.size() + (carried ? 1 : 0)));
    // The versions before the one that took the result stay as they were made.
    for (int v = 0; v < versions.size() - 1; ++v) {
        const RecipeVersion &kept = versions.at(v);
        QCOMPARE(kept.isLocked, kinds.at(v) == QLatin1Char('L'));
        // Just one version may be active: when a new one takes the result, the one before it loses
        // the flag, even if it stays locked.
        QVERIFY(!kept.isActive);
        if (v + 1 < kinds.size() || carried) {
            QCOMPARE(gramsOf(kept, QStringLiteral("birdfood")), -1.0);
            QCOMPARE(kept.eggsPerKg, 4.0);
        }
    }
    // Bound by reference because the selection is compared with it by address: it has to point at
    // the stored version itself, not at a copy.
    const RecipeVersion &took = versions.last();
    // The tab shows the version that took the result without being asked to: its lines are drawn.
    QCOMPARE(m_tab->workbench()->selection().version(), &took);
    QVERIFY(!m_tab->workbench()->selection().inspectingHistoricalVersion());
    const auto *table = part<QTableView>("recipeTable");
    // The recipe had two lines before as well, so the count alone proves little; the name in the
    // second row, semolina until now, shows that the new lines were drawn.
    QCOMPARE(table->model()->rowCount(), 2);
    QVERIFY2(table->model()->index(1, 0).data().toString().contains(QStringLiteral("bird"), Qt::CaseInsensitive), qPrintable(table->model()->index(1, 0).data().toString()));
    QVERIFY(took.isActive);
    QVERIFY(!took.isLocked);
    QCOMPARE(took.versionNumber, applied);
    QCOMPARE(gramsOf(took, QStringLiteral("birdfood")), 500.0);
    QCOMPARE(took.eggsPerKg, 7.0);
    // The note names the version the new one was made from. With "ia" and version 1 inspected,
    // version 3 has to say 2, the active version, not the inspected one.
    if (carried)
        QCOMPARE(took.versionNote, QStringLiteral("Created from version %1").arg(applied - 1));
}

// Starts in the other workspace, so the tab has to change workspace, family and version to follow
// the result.
void TestRecipesTabApply::optimizedRecipeIsShownWhereItWent()
{
    setFamilies(RecipeWorkspace::MyRecipes, {family(QStringLiteral("Alpha"), QStringLiteral("a")),
                                             family(QStringLiteral("Beta"), QStringLiteral("L"))});
    show(RecipeWorkspace::RecipeLab, {family(QStringLiteral("Lab One"), QStringLiteral("a"))}, 0);

    // From the Lab, a result for the locked Beta: its new version is what the tab shows.
    QCOMPARE(applyOptimizedAt(1, false), 2);

    QCOMPARE(m_tab->workbench()->selection().workspace(), RecipeWorkspace::MyRecipes);
    // The picked row is translated back into a position among the stored families, where Beta is
    // at 1.
    QCOMPARE(RecipeFamilyRows(*m_tab->workbench()).familyIndexAt(m_tab->workbench()->selection().workspace(), RecipeFamilyRows(*m_tab->workbench()).pickedRow()), 1);
    QVERIFY(m_tab->workbench()->selection().version());
    QCOMPARE(m_tab->workbench()->selection().version()->versionNumber, 2);
    // Beta's first version is locked, yet the one now shown can be edited: the lock did not carry
    // over to the new version.
    QVERIFY(!m_tab->workbench()->selection().editingBlocked());
    const auto *table = part<QTableView>("recipeTable");
    QCOMPARE(table->model()->rowCount(), 2);
    QVERIFY2(table->model()->index(1, 0).data().toString().contains(QStringLiteral("bird"), Qt::CaseInsensitive),
             qPrintable(table->model()->index(1, 0).data().toString()));
}

void TestRecipesTabApply::goalAndReferenceProfileByIndex_data()
{
    // The index runs through the own recipes and then through the Lab's. With one of each, 0 is
    // Alpha, 1 is Lab One and 2 names nothing.
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("lockOwn");
    QTest::addColumn<bool>("ownChanged");
    QTest::addColumn<bool>("labChanged");

    QTest::addRow("own recipe") << 0 << false << true << false;
    QTest::addRow("index equal to the own count reaches the Lab") << 1 << false << false << true;
    QTest::addRow("locked own recipe refused") << 0 << true << false << false;
    QTest::addRow("beyond both lists") << 2 << false << false << false;
}

// Sends a goal and then a reference profile to the recipe at an index, and checks which list took
// it, what was announced and what a refusal says.
void TestRecipesTabApply::goalAndReferenceProfileByIndex()
{
    QFETCH(int, index);
    QFETCH(bool, lockOwn);
    QFETCH(bool, ownChanged);
    QFETCH(bool, labChanged);
    // A goal the label names, unlike "none".
    const QString goal = QStringLiteral("attraction");
    QVERIFY(GoalProfile::isSelectableGoalId(goal));
    ReferenceProfileSelection selection;
    selection.profileId = QStringLiteral("popup");

    // The first pass sets the goal, the second the reference profile. The families are put in anew
    // for each, so the second does not build on the first.
    for (int pass = 0; pass < 2; ++pass) {
        m_toasts.clear();
        setFamilies(RecipeWorkspace::RecipeLab, {family(QStringLiteral("Lab One"), QStringLiteral("a"))});
        show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("Alpha"), lockOwn ? QStringLiteral("L") : QStringLiteral("a"))}, 0);
        QSignalSpy own(m_session.get(), &AppSession::recipesChanged);
        QSignalSpy lab(m_session.get(), &AppSession::labRecipesChanged);
        // The insights list names the recipe by its index; the change goes to the workbench by address.
        RecipeWorkbench &workbench = *m_tab->workbench();
        const RecipeVersionAddress address = workbench.snapshots().insightsAddress(index);
        // The goal is sent with spaces around it and compared below with the bare id, so it has to
        // be stored trimmed.
        const OperationStatus status =
            pass == 0 ? workbench.setGoalProfileAt(address, QStringLiteral("  ") + goal + QStringLiteral(" "))
                      : workbench.setReferenceProfileSelectionAt(address, selection);

        // Fetched after the change and not before, because a change may replace the stored family
        // and leave an older reference dangling.
        const RecipeVersion &ownVersion = families(RecipeWorkspace::MyRecipes).first().versions.first();
        const RecipeVersion &labVersion = families(RecipeWorkspace::RecipeLab).first().versions.first();
        QCOMPARE(status.ok, ownChanged || labChanged);
        if (pass == 0) {
            // Comparing two truth values lets one line cover both outcomes: the goal has to be
            // there when a change is expected and must not be there otherwise.
            QCOMPARE(ownVersion.goalProfileId == goal, ownChanged);
            QCOMPARE(labVersion.goalProfileId == goal, labChanged);
            // The shown recipe's goal is shown as it is stored now.
            QCOMPARE(part<QLabel>("recipeGoalProfileLabel")->text(),
                     GoalProfile::title() + QStringLiteral(": ") + GoalProfile::displayLabel(ownVersion.goalProfileId));
        } else {
            QCOMPARE(ownVersion.referenceProfileSelection.profileId == selection.profileId, ownChanged);
            QCOMPARE(labVersion.referenceProfileSelection.profileId == selection.profileId, labChanged);
        }
        // Each stored change is announced once, by the list it changed: an unchanged list is not saved again.
        QCOMPARE(lab.count(), labChanged ? 1 : 0);
        QCOMPARE(own.count(), ownChanged ? 1 : 0);
        // A refused reference selection says why; a goal is refused silently.
        QCOMPARE(!status.message.isEmpty(), pass == 1 && lockOwn);
        // An index beyond both lists is refused without any text in either pass; the locked recipe
        // is the one case that gives a reason, and the reason has to name the lock.
        if (!status.message.isEmpty())
            QVERIFY2(status.message.contains(QStringLiteral("locked")), qPrintable(status.message));
    }
}

// The insights address a recipe's active version. With version 1 open in the tab and version 2
// active, the profile has to go to version 2.
void TestRecipesTabApply::referenceProfileLeavesTheInspectedVersion()
{
    show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("Alpha"), QStringLiteral("ia"))}, 0);
    m_tab->workbench()->selection().selectVersion(0);
    QVERIFY(m_tab->workbench()->selection().inspectingHistoricalVersion());
    ReferenceProfileSelection selection;
    selection.profileId = QStringLiteral("popup");

    RecipeWorkbench &workbench = *m_tab->workbench();
    QVERIFY(workbench.setReferenceProfileSelectionAt(workbench.snapshots().insightsAddress(0), selection).ok);

    const QList<RecipeVersion> &versions = families(RecipeWorkspace::MyRecipes).first().versions;
    // The version on screen must stay without a profile, though it is the one the selection points
    // to.
    QVERIFY(versions.at(0).referenceProfileSelection.profileId.isEmpty());
    QCOMPARE(versions.at(1).referenceProfileSelection.profileId, selection.profileId);
}

void TestRecipesTabApply::improvementRefusals_data()
{
    // Each row breaks one condition for taking advice: either the analysis no longer matches the
    // content, or the ingredient to be reduced has no line.
    QTest::addColumn<bool>("analysed");
    QTest::addColumn<QString>("donor");
    QTest::addColumn<QString>("expected");

    QTest::addRow("recipe changed since the analysis")
        << false << QStringLiteral("fishmeal") << QStringLiteral("no longer current");
    QTest::addRow("donor not in the recipe") << true << QStringLiteral("krill") << QStringLiteral("cannot be applied");
}

// A refused suggestion has to explain itself once and leave no trace: no new line, no signal and
// nothing to undo.
void TestRecipesTabApply::improvementRefusals()
{
    QFETCH(bool, analysed);
    QFETCH(QString, donor);
    QFETCH(QString, expected);
    show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("Alpha"), QStringLiteral("a"))}, 0);
    markAnalysed();
    if (!analysed) // changed behind the analysis's back: the advice was built for the content before
        editFamilies(RecipeWorkspace::MyRecipes,
                     [](QList<RecipeFamily> &list) { list[0].versions[0].items[0].gramsPerKg -= 10.0; });
    // The suggestion is valid as built; only the donor is exchanged, which in the first row leaves
    // it as it was.
    RecipeImprovementItem item = exchangeSuggestion();
    item.donorId = donor;
    // Created after the edit above, whose own signal would otherwise spoil the count of 0.
    QSignalSpy own(m_session.get(), &AppSession::recipesChanged);

    improvements()->applyImprovementSuggestion(item);

    QCOMPARE(m_messages.size(), 1);
    // The text before the bar is the message's title, as init() records it.
    QVERIFY2(m_messages.first().startsWith(QStringLiteral("Apply Improvement|")), qPrintable(m_messages.first()));
    QVERIFY2(m_messages.first().contains(expected), qPrintable(m_messages.first()));
    QCOMPARE(gramsOf(families(RecipeWorkspace::MyRecipes).first().versions.first(), QStringLiteral("wheat_gluten")),
             -1.0);
    QCOMPARE(own.count(), 0);
    QVERIFY(!m_tab->workbench()->editor().improvementUndo().active);
}

void TestRecipesTabApply::improvementBannerAndUndo_data()
{
    QTest::addColumn<int>("workspace");
    QTest::addColumn<bool>("editAmount");

    QTest::addRow("own recipe, undo") << int(RecipeWorkspace::MyRecipes) << false;
    QTest::addRow("lab recipe, undo") << int(RecipeWorkspace::RecipeLab) << false;
    QTest::addRow("own recipe, amount edited") << int(RecipeWorkspace::MyRecipes) << true;
}

// Applies an improvement and checks line, bar and table. Then either an edit makes the undo lapse,
// or the undo is carried out and the recipe of before has to return.
void TestRecipesTabApply::improvementBannerAndUndo()
{
    QFETCH(int, workspace);
    QFETCH(bool, editAmount);
    const auto mode = RecipeWorkspace(workspace);
    show(mode, {family(QStringLiteral("Alpha"), QStringLiteral("a"))}, 0);
    markAnalysed();

    improvements()->applyImprovementSuggestion(exchangeSuggestion());
    // Read again after each step: a change replaces the stored family.
    const auto version = [this, mode]() -> const RecipeVersion & { return families(mode).first().versions.first(); };
    // Writes straight to the stored family, past the editor, so the tab learns of the change only
    // when it is refreshed.
    const auto changeVersion = [this, mode](const std::function<void(RecipeVersion &)> &change) {
        editFamilies(mode, [&](QList<RecipeFamily> &list) { change(list[0].versions[0]); });
    };
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
    QVERIFY(m_tab->workbench()->editor().improvementUndo().active);
    // isHidden() is true only for a widget that was itself hidden, so the check does not depend on
    // the tab being on screen.
    QVERIFY(!part<QWidget>("guidedImprovementBar")->isHidden());
    // The amount is a calculated one and is compared with a small tolerance.
    QVERIFY2(qAbs(gramsOf(version(), QStringLiteral("wheat_gluten")) - 20.0) < 1e-6,
             qPrintable(QString::number(gramsOf(version(), QStringLiteral("wheat_gluten")))));
    QVERIFY2(part<QLabel>("guidedImprovementStatusLabel")->text().contains(QStringLiteral("Wheat Gluten")),
             qPrintable(part<QLabel>("guidedImprovementStatusLabel")->text()));
    // The editor's table draws the improved lines, as after any edit.
    const auto tableNames = [this] {
        QStringList names;
        const auto *table = part<QTableView>("recipeTable");
        for (int row = 0; row < table->model()->rowCount(); ++row)
            names << table->model()->index(row, 0).data().toString();
        return names;
    };
    QCOMPARE(tableNames().size(), version().items.size());
    QVERIFY2(tableNames().contains(QStringLiteral("Wheat Gluten")), qPrintable(tableNames().join(QLatin1Char('|'))));

    if (editAmount) {
        // One gram more is enough: the refresh that follows finds content other than the
        // improvement left behind, hides the bar and drops the record.
        changeVersion([](RecipeVersion &v) { v.items[0].gramsPerKg += 1.0; });
        m_tab->updateRecipeDisplay();
        QVERIFY(part<QWidget>("guidedImprovementBar")->isHidden());
        QVERIFY(!m_tab->workbench()->editor().improvementUndo().active);
        // Remembered so that the undo() after it can be shown to do nothing: the gluten has to
        // keep its amount.
        const double gluten = gramsOf(version(), QStringLiteral("wheat_gluten"));
        improvements()->undo();
        QCOMPARE(gramsOf(version(), QStringLiteral("wheat_gluten")), gluten);
        return;
    }

    // The improvement changed lines only; the undo still has to bring back the eggs of before.
    changeVersion([](RecipeVersion &v) {
        v.eggsPerKg = 4.0;
        v.mlPerEgg = 55.0;
    });
    // Works on a copy of the record and gives it 6 eggs and 30 ml, while the stored version has 4
    // and 50. Only an undo that writes back the recorded values, not just the lines, can produce
    // them.
    GuidedImprovementUndo record = m_tab->workbench()->editor().improvementUndo();
    record.recipeBefore.eggsPerKg = 6.0;
    record.recipeBefore.extraWaterMlPerKg = 30.0;
    // Puts the altered copy in place of the record the editor holds, so undo() finds it.
    m_tab->workbench()->editor().recordImprovement(record);
    QSignalSpy own(m_session.get(), &AppSession::recipesChanged);
    QSignalSpy lab(m_session.get(), &AppSession::labRecipesChanged);

    improvements()->undo();

    const RecipeVersion &after = families(mode).first().versions.first();
    // The line has to be gone, not set to 0 g, and the fishmeal has to be back at its full 600 g.
    QCOMPARE(gramsOf(after, QStringLiteral("wheat_gluten")), -1.0);
    QCOMPARE(gramsOf(after, QStringLiteral("fishmeal")), 600.0);
    QCOMPARE(after.eggsPerKg, 6.0);
    QCOMPARE(after.extraWaterMlPerKg, 30.0);
    QVERIFY(!m_tab->workbench()->editor().improvementUndo().active);
    QVERIFY(part<QWidget>("guidedImprovementBar")->isHidden());
    QCOMPARE(tableNames().size(), after.items.size());
    QVERIFY2(!tableNames().contains(QStringLiteral("Wheat Gluten")), qPrintable(tableNames().join(QLatin1Char('|'))));
    // The undo writes to the list the recipe came from, and just that list may announce a change.
    const bool inLab = mode == RecipeWorkspace::RecipeLab;
    QCOMPARE(lab.count() > 0, inLab);
    QCOMPARE(own.count() > 0, !inLab);
}

// The lock comes after the improvement, so there is something to undo but no permission to do it.
// The record is dropped, no message appears, and the improvement stays in the recipe.
void TestRecipesTabApply::undoOnLockedVersionClearsSilently()
{
    show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("Alpha"), QStringLiteral("a"))}, 0);
    markAnalysed();
    improvements()->applyImprovementSuggestion(exchangeSuggestion());
    QVERIFY(m_tab->workbench()->editor().improvementUndo().active);
    // Set directly in the stored family, so the undo record is still active when undo() meets the
    // lock.
    editFamilies(RecipeWorkspace::MyRecipes, [](QList<RecipeFamily> &list) { list[0].versions[0].isLocked = true; });

    improvements()->undo();

    QVERIFY(m_messages.isEmpty());
    QVERIFY(!m_tab->workbench()->editor().improvementUndo().active);
    const RecipeVersion &version = families(RecipeWorkspace::MyRecipes).first().versions.first();
    // Were the undo carried out, gramsOf() would give -1 here; the 20 g show that the version was
    // left alone.
    QVERIFY2(qAbs(gramsOf(version, QStringLiteral("wheat_gluten")) - 20.0) < 1e-6, "the locked version was changed");
}

// ---------------------------------------------------------------------------
// Side widgets

void TestRecipesTabApply::eggSourceWriteBack_data()
{
    QTest::addColumn<bool>("explicitChoice");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("inspected");
    // The modes travel through the test table as int and are compared as int below.
    QTest::addColumn<int>("expectedMode");

    // Fresh eggs in the recipe evaluate to fresh eggs; an explicit whole-egg-powder choice must survive that.
    QTest::addRow("explicit choice kept") << true << false << false << int(EggSourceMode::WholeEggPowder);
    QTest::addRow("implicit mode follows the evaluation") << false << false << false << int(EggSourceMode::FreshEggs);
    QTest::addRow("locked version untouched") << false << true << false << int(EggSourceMode::WholeEggPowder);
    QTest::addRow("inspected older version untouched") << false << false << true << int(EggSourceMode::WholeEggPowder);
}

// Refreshing the egg card evaluates the recipe and may store the mode it finds. The test checks
// when that write happens and when the version has to be left as it is.
void TestRecipesTabApply::eggSourceWriteBack()
{
    QFETCH(bool, explicitChoice);
    QFETCH(bool, locked);
    QFETCH(bool, inspected);
    QFETCH(int, expectedMode);
    // The version under test is always the first; an inspected one has a newer active version beside it.
    RecipeFamily f = family(QStringLiteral("Alpha"),
                            locked ? QStringLiteral("L") : inspected ? QStringLiteral("ia") : QStringLiteral("a"));
    RecipeVersion &v = f.versions.first();
    // At odds with the recipe on purpose: it has 4 fresh eggs per kg, so an evaluated mode can be
    // told apart from the stored one.
    v.eggSourceMode = EggSourceMode::WholeEggPowder;
    // Without a stored block the evaluation infers the mode from the eggs.
    v.eggSourceModeSet = explicitChoice;
    v.eggSourceExplicitlySelected = explicitChoice;
    // Starts as true so that a write shows: the flag is cleared when the card stores its result
    // and remains when it does not.
    v.eggSourceReviewRequired = true;
    show(RecipeWorkspace::MyRecipes, {f}, 0);
    if (inspected) {
        m_tab->workbench()->selection().selectVersion(0);
        QVERIFY(m_tab->workbench()->selection().inspectingHistoricalVersion());
    }

    part<RecipeSideCards>("recipeSideCards")->refreshEggSource();

    const RecipeVersion &stored = families(RecipeWorkspace::MyRecipes).first().versions.first();
    QCOMPARE(int(stored.eggSourceMode), expectedMode);
    // The mode stays whole-egg powder both when a choice is kept and when the version is
    // untouched. The review flag tells the two apart: cleared for the kept choice, still set for a
    // locked or inspected version.
    if (explicitChoice)
        QVERIFY(!stored.eggSourceReviewRequired);
    if (locked || inspected)
        QVERIFY(stored.eggSourceReviewRequired);
}

// Fills both hook-bait cards, makes the analysis outdated and expects a refresh of the setup card
// to empty the two of them.
void TestRecipesTabApply::hookbaitCardsClearedWithoutCurrentAnalysis()
{
    RecipeFamily f = family(QStringLiteral("Float"), QStringLiteral("a"));
    f.type = RecipeType::Popup;
    show(RecipeWorkspace::MyRecipes, {f}, 0);
    m_tab->runRecipeDisplayRefresh(RefreshFull, QStringLiteral("test"));
    // There has to be a current analysis first, or the cards could be empty for a reason other
    // than the edit.
    QVERIFY(m_tab->workbench()->currentAnalysis());
    HookbaitSetupSnapshot stale;
    stale.isHookbait = stale.isPopup = stale.physicsApplicable = true;
    stale.effectiveType = QStringLiteral("popup");
    stale.overlayAvailable = true;
    // Both cards are filled by hand, so what they show does not depend on what the analysis found
    // for this recipe.
    part<HookbaitSetupWidget>("recipesHookbaitSetup")->setSnapshot(stale);
    part<RecipeSideCards>("recipeSideCards")->refreshHookbaitPerformance(stale);
    // Confirms that there is something to clear before its absence is checked below.
    QVERIFY(part<HookbaitPerformanceSummaryWidget>("recipesHookbaitPerformanceSummary")->hasPresentation());

    // An edit bumps the revision: the analysis no longer describes the recipe.
    m_tab->workbench()->editor().bumpRevision();
    part<RecipeSideCards>("recipeSideCards")->refreshHookbaitSetup();

    // Only the setup was refreshed, yet the performance card has to lose its content as well,
    // since it rests on the same analysis.
    QVERIFY(!part<HookbaitPerformanceSummaryWidget>("recipesHookbaitPerformanceSummary")->hasPresentation());
    QVERIFY(!part<HookbaitSetupWidget>("recipesHookbaitSetup")->snapshot().isHookbait);
}

// A key made of spaces counts as no key, and the bait's own type stands in for it. A given key is
// used trimmed: " tiger " becomes "tiger". Without an overlay the result is empty, even if a key
// is set.
void TestRecipesTabApply::hookbaitTargetProfileKey_data()
{
    QTest::addColumn<bool>("popup");
    QTest::addColumn<bool>("overlay");
    QTest::addColumn<QString>("targetKey");
    QTest::addColumn<QString>("expected");

    QTest::addRow("pop-up without a key") << true << true << QString() << QStringLiteral("popup");
    QTest::addRow("wafter without a key") << false << true << QStringLiteral("  ") << QStringLiteral("wafter");
    QTest::addRow("explicit key wins") << true << true << QStringLiteral(" tiger ") << QStringLiteral("tiger");
    QTest::addRow("no target requested") << true << false << QStringLiteral("popup") << QString();
}

void TestRecipesTabApply::hookbaitTargetProfileKey()
{
    QFETCH(bool, popup);
    QFETCH(bool, overlay);
    QFETCH(QString, targetKey);
    QFETCH(QString, expected);
    HookbaitSetupSnapshot snapshot;
    snapshot.isHookbait = true;
    snapshot.isPopup = popup;
    // Exactly one of the two types is set, so the fallback is never ambiguous.
    snapshot.isWafter = !popup;
    snapshot.overlayAvailable = overlay;
    snapshot.targetProfileId = targetKey;
    // The leading :: picks the free function; without it the name would mean this test slot, which
    // hides it inside the class.
    QCOMPARE(::hookbaitTargetProfileKey(snapshot), expected);
}

void TestRecipesTabApply::goalProfileTooltip_data()
{
    QTest::addColumn<QString>("goalId");
    QTest::addColumn<QString>("expectedLine");

    // Looked up in the goal table instead of being written down, so the test follows the table
    // when its goals change. The first goal that cannot be selected is taken.
    QString legacy;
    for (const GoalDefinition &goal : GoalProfile::goalTable()) {
        if (!GoalProfile::isSelectableGoalId(goal.id)) {
            legacy = goal.id;
            break;
        }
    }
    // Without such a goal the legacy row would test an empty id, so the data function fails
    // instead.
    QVERIFY2(!legacy.isEmpty(), "the goal table has no legacy goal");
    QTest::addRow("legacy goal") << legacy << GoalProfile::legacyTitle();
    QTest::addRow("unknown goal") << QStringLiteral("no_such_goal") << GoalProfile::unsupportedTitle();
    // An empty expected line means that neither of the two warning titles may appear.
    QTest::addRow("selectable goal") << GoalProfile::selectableGoals().first().id << QString();
}

// The goal is stored in the family before it is shown, then the card is refreshed and its tooltip
// is read line by line.
void TestRecipesTabApply::goalProfileTooltip()
{
    QFETCH(QString, goalId);
    QFETCH(QString, expectedLine);
    RecipeFamily f = family(QStringLiteral("Alpha"), QStringLiteral("a"));
    f.versions.first().goalProfileId = goalId;
    show(RecipeWorkspace::MyRecipes, {f}, 0);

    part<RecipeSideCards>("recipeSideCards")->refreshGoalProfile();

    const QStringList lines = part<QLabel>("recipeGoalProfileLabel")->toolTip().split(QLatin1Char('\n'));
    QCOMPARE(lines.last(), QStringLiteral("Edit Goal Profile in Insights. Preservation is a separate control."));
    // Both titles are checked in every row, so a legacy goal must not also be called unsupported,
    // nor the other way round.
    QCOMPARE(lines.contains(GoalProfile::legacyTitle()), expectedLine == GoalProfile::legacyTitle());
    QCOMPARE(lines.contains(GoalProfile::unsupportedTitle()), expectedLine == GoalProfile::unsupportedTitle());
    QVERIFY2(part<QLabel>("recipeGoalProfileLabel")->text().startsWith(GoalProfile::title() + QStringLiteral(": ")),
             qPrintable(part<QLabel>("recipeGoalProfileLabel")->text()));
}

void TestRecipesTabApply::notesOfReadOnlyVersionOpenReadOnly_data()
{
    // `inspectIndex` is the version to open instead of the active one, -1 for none. In "ia" index
    // 0 is the older version, which is read-only without being locked.
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<int>("inspectIndex");
    QTest::addColumn<int>("expectedReason");

    QTest::addRow("editable") << QStringLiteral("a") << -1 << int(NotesEditorDialog::ReadOnlyReason::None);
    QTest::addRow("locked") << QStringLiteral("L") << -1 << int(NotesEditorDialog::ReadOnlyReason::LockedVersion);
    QTest::addRow("inspected") << QStringLiteral("ia") << 0 << int(NotesEditorDialog::ReadOnlyReason::HistoricalVersion);
}

// Opens the notes dialog, types into it and accepts it. Only for an editable version may the text
// reach the store.
void TestRecipesTabApply::notesOfReadOnlyVersionOpenReadOnly()
{
    QFETCH(QString, kinds);
    QFETCH(int, inspectIndex);
    QFETCH(int, expectedReason);
    show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("Alpha"), kinds)}, 0);
    if (inspectIndex >= 0)
        m_tab->workbench()->selection().selectVersion(inspectIndex);
    QSignalSpy own(m_session.get(), &AppSession::recipesChanged);

    // No reason has this value as long as the enum's values are not negative, so a dialog that
    // never appeared fails the comparison instead of passing as editable.
    int seenReason = -1;
    bool saveEnabled = false;
    // Has to be set up before editNotes() opens the dialog. The callback writes to the locals
    // above by reference, so it must run while this function is still active.
    TestSupport::whenShown<NotesEditorDialog>([&](NotesEditorDialog *dialog) {
        seenReason = int(dialog->readOnlyReason());
        // Setting the text from code works on a read-only editor too, so the read-only rows really
        // do offer changed notes to be saved.
        if (auto *editor = dialog->findChild<QPlainTextEdit *>())
            editor->setPlainText(QStringLiteral("new notes"));
        auto *save = dialog->findChild<QPushButton *>(QStringLiteral("notesEditorSaveButton"));
        saveEnabled = save && save->isEnabled();
        // Accepts the dialog directly instead of clicking the save button, so a disabled button
        // alone is not enough: the caller has to discard the text itself.
        dialog->accept();
    });
    part<RecipeVersionDialogs>("recipeVersionDialogs")->editNotes();

    QCOMPARE(seenReason, expectedReason);
    const bool editable = expectedReason == int(NotesEditorDialog::ReadOnlyReason::None);
    QCOMPARE(saveEnabled, editable);
    // The rows without an inspected version have a single one, at index 0.
    const int versionIndex = inspectIndex >= 0 ? inspectIndex : 0;
    QCOMPARE(families(RecipeWorkspace::MyRecipes).first().versions.at(versionIndex).notes == QStringLiteral("new notes"),
             editable);
    // A read-only version must not be announced as changed either, even though the dialog was
    // accepted.
    QCOMPARE(own.count() > 0, editable);
}

// Creates the QApplication the widgets need and runs the slots. The .moc include below supplies
// the meta-object code for the class defined in this .cpp file.
QTEST_MAIN(TestRecipesTabApply)
#include "TestRecipesTabApply.moc"
