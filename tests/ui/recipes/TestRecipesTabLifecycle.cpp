/*
 * Drives a real RecipesTab through the life of a recipe (create, rename, lock, delete, restore,
 * save from the Lab) and checks the workspace lists, widgets, signals and snapshots that result. A
 * test builds its families from short letter codes, puts them into a workspace and then calls the
 * tab, its familyLifecycle() or the workbench. Before each test function and data row, init()
 * opens a new session and tab and swaps the prompts for callbacks that answer from member fields
 * and record what was said. Dialogs the tab opens itself are handled by callbacks registered with
 * whenShown before the call that opens them. Signal spies are created after the set-up, so their
 * counts cover just the action under test.
 */
#include "ui/recipes/navigation/RecipeFamilyLifecycle.h"
#include "workbench/recipes/families/RecipeFamilyRows.h"
#include "core/AppSettings.h"
#include "core/RecipeFamily.h"
#include "core/RecipeUsagePurpose.h"
#include "inventory/InventoryFingerprint.h"
#include "session/AppSession.h"
#include "support/ui/RecipesTabFixture.h"
#include "support/ui/WhenShown.h"
#include "ui/common/MarkingTranslator.h"
#include "ui/common/StandardMessages.h"
#include "ui/recipes/navigation/RecipeVersionHistoryDialog.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/inventory/RecipeVersionInventory.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

/**
 * A family whose versions are described by letters: "a" active, "i" inactive,
 * "l" locked and inactive, "L" locked and active, "s" active showcase. Version
 * numbers count from 1 unless `numbers` gives them.
 */
RecipeFamily family(const QString &name, const QString &kinds, const QList<int> &numbers = {},
                    RecipeType type = RecipeType::Boilie)
{
    // The order of the letters is the order of the stored versions, so a letter's position is the
    // version index the tests pass around. "lia" gives index 0 locked, index 1 inactive and index
    // 2 active, numbered 1, 2 and 3.
    RecipeFamily f;
    f.familyName = name;
    f.type = type;
    for (int i = 0; i < kinds.size(); ++i) {
        RecipeVersion v;
        // A version beyond the end of `numbers` falls back to its position plus one. {1, 2, 5, 3}
        // therefore gives numbers that neither rise steadily nor match the index.
        v.versionNumber = i < numbers.size() ? numbers.at(i) : i + 1;
        v.name = name;
        const QChar kind = kinds.at(i);
        // An unknown letter sets no flag and so behaves like "i". Nothing here stops a string with
        // two active letters, so callers give at most one.
        v.isActive = kind == QLatin1Char('a') || kind == QLatin1Char('L') || kind == QLatin1Char('s');
        v.isLocked = kind == QLatin1Char('l') || kind == QLatin1Char('L');
        if (kind == QLatin1Char('s'))
            v.versionNote = QStringLiteral("Built-in showcase preset");
        // Each version gets the same single dry line and the same eggs, so two versions of one
        // family are equal in content until a test changes one. At 500 g the mix is half a
        // kilogram, which matters to the tests that lock through the tab.
        RecipeLine line;
        line.name = QStringLiteral("Fishmeal");
        line.type = RecipeLineType::Dry;
        line.gramsPerKg = 500.0;
        v.items.append(line);
        v.eggsPerKg = 8.0;
        f.versions.append(v);
    }
    // Called once the versions are in place. Tests that compare or copy ids, such as
    // saveLabRecipeAsMyRecipe, rely on the family already having one.
    f.ensureValidIds();
    return f;
}

// Returns the numbers in storage order, unsorted, so a comparison with it checks both which
// versions are left and how they are arranged.
QList<int> versionNumbers(const RecipeFamily &f)
{
    QList<int> numbers;
    for (const RecipeVersion &v : f.versions)
        numbers.append(v.versionNumber);
    return numbers;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with the suffix _data fills the table of
// rows for the slot of the same name. The fixture base supplies the session, workbench, settings
// and tab. One object serves all tests, so state in its members outlives a test unless init()
// resets it.
class TestRecipesTabLifecycle : public QObject, protected RecipesTabFixture
{
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around every test function and every data row, so no row
    // sees the families or recorded messages of the row before.
    void init();
    void cleanup();

    void lockNeedsNoConfirmation();
    void lockAsksWhenTheMixIsOffAKilogram_data();
    void lockAsksWhenTheMixIsOffAKilogram();
    void unlockNeedsTheExactWord_data();
    void unlockNeedsTheExactWord();
    void deleteVersion_data();
    void deleteVersion();
    void deleteRecipe_data();
    void deleteRecipe();
    void lastFamilyDeletedClearsTheEditor();
    void draftDiffers_data();
    void draftDiffers();
    void shownRecipeFollowsOnlyItsOwnLock_data();
    void shownRecipeFollowsOnlyItsOwnLock();
    void pricesHoldTheCommitNotTheLock_data();
    void pricesHoldTheCommitNotTheLock();
    void restoreAppendsTheNextNumber();
    void newVersionCopiesTheShownVersion();
    void historyIsRefusedInTheLab();
    void historyOffersRestoreOnlyForOwnRecipes_data();
    void historyOffersRestoreOnlyForOwnRecipes();
    void historyRestoreAndCompareAreCarriedOut();

    void newRecipeName_data();
    void newRecipeName();
    void newRecipesStartAsTheWorkspaceWants_data();
    void newRecipesStartAsTheWorkspaceWants();
    void newRecipePurposesReadTranslatedAndStoreTheWord();
    void renameKeepsTheTextAsTyped();
    void renameRefusedForLockedFamilies();
    void saveLabRecipeAsMyRecipe_data();
    void saveLabRecipeAsMyRecipe();
    void usagePurposeHelpers_data();
    void usagePurposeHelpers();

    void snapshotCounts();
    void labEntriesOnlyForInsights();
    void snapshotsUseTheSettingsEggLiquid();
    void showcasesHiddenButReachableByIndex();
    void unresolvedLinesResolvedForBatchesOnly();
    void emptySnapshotOutOfRange_data();
    void emptySnapshotOutOfRange();

private:
    /** Puts `families` into `workspace`, shows it and selects list row `row`. */
    void show(RecipeWorkspace workspace, const QList<RecipeFamily> &families, int row);
    /** Rows as the list has them: listed families with an active version. */
    int listedRows() const;


    // What the replaced confirm prompt answers. It starts as true, so a test that is not about
    // declining goes straight through.
    bool m_confirmAnswer = true;
    int m_confirmCount = 0;
    // Title of the last text prompt. Empty after an action means that no text was asked for, which
    // is how the tests prove that a path went through without that question.
    QString m_askedTitle;
    // Whether the text prompt is accepted. It is separate from the answer text, so a cancel can be
    // tested with a valid text typed.
    bool m_askAccept = true;
    QString m_askAnswer;
    // Messages in order, each stored as title and text joined by a bar. Comparisons such as
    // "Version Locked|..." therefore cover both parts.
    QStringList m_messages;
    QStringList m_toasts;
};

void TestRecipesTabLifecycle::init()
{
    // The session comes first: the directory check and the tab opened below belong to this run's
    // session. The prompts can be replaced only once openTab() has made the tab.
    openSession();
    QVERIFY(m_dir->isValid());
    // Back to default settings before the tab opens, because showcasesHiddenButReachableByIndex
    // and snapshotsUseTheSettingsEggLiquid change them.
    m_settings = AppSettings();
    openTab();

    // The members are reset before the callbacks that read them are installed, and after
    // openTab(), so anything recorded up to here is dropped.
    m_confirmAnswer = true;
    m_confirmCount = 0;
    m_askedTitle.clear();
    m_askAccept = true;
    m_askAnswer.clear();
    m_messages.clear();
    m_toasts.clear();

    // The callbacks stand in for modal boxes, which would stop the test until someone answered.
    // They capture this and read the fields when called, so a test can set its answer after init()
    // has run.
    m_tab->prompts.confirm = [this](const UiDestructiveConfirmation &) {
        ++m_confirmCount;
        return m_confirmAnswer;
    };
    // The text is written even when the prompt is then declined, so code that used the text
    // without looking at the return value would be caught.
    m_tab->prompts.askText = [this](const QString &title, const QString &, const QString &, QString *text) {
        m_askedTitle = title;
        *text = m_askAnswer;
        return m_askAccept;
    };
    m_tab->prompts.message = [this](int, const QString &title, const QString &text) {
        m_messages.append(title + QLatin1Char('|') + text);
    };
    m_tab->prompts.toast = [this](const QString &text, int) { m_toasts.append(text); };
}

void TestRecipesTabLifecycle::cleanup()
{
    // Qt Test runs this after a failed test as well, so a test that returns early at a failed
    // check needs no clean-up of its own.
    closeTab();
}

int TestRecipesTabLifecycle::listedRows() const
{
    // Counts by asking for the family behind row 0, 1, 2 and so on until the answer is negative.
    // With two listed families, rows 0 and 1 give an index, row 2 does not, and the result is 2.
    int rows = 0;
    while (RecipeFamilyRows(*m_workbench).familyIndexAt(m_workbench->selection().workspace(), rows) >= 0)
        ++rows;
    return rows;
}

// Brings the tab to a known state for the tests. The order matters: the families must be stored
// before the list is refreshed, and the workspace must be chosen first because the refresh and the
// row lookup work on the selected one.
void TestRecipesTabLifecycle::show(RecipeWorkspace workspace, const QList<RecipeFamily> &list, int row)
{
    setFamilies(workspace, list);
    m_tab->workbench()->selection().setWorkspace(workspace);
    m_tab->refreshRecipeList(row);
    QCOMPARE(part<QTableWidget>("recipeList")->rowCount(), listedRows());
    QCOMPARE(part<QTableWidget>("recipeList")->currentRow(), row);
    // A list row is not a family index, since families can be left out of the list. The row is
    // therefore translated before it is used on the stored families.
    const int index = RecipeFamilyRows(*m_workbench).familyIndexAt(m_workbench->selection().workspace(), row);
    // Tests start on the family's active version. With no family behind the row the selection gets
    // -1, which stands for no version.
    m_tab->workbench()->selection().selectVersion(index >= 0 ? families(workspace).at(index).activeFlagIndex() : -1);
    // Loading comes last, because the editor is filled from the family and version selected just
    // above.
    m_tab->loadRecipeToEditor(false);
    if (index >= 0 && workspace == RecipeWorkspace::MyRecipes)
        QCOMPARE(part<QComboBox>("versionCombo")->count(), families(workspace).at(index).versions.size());
}

// ---------------------------------------------------------------------------
// Locking

void TestRecipesTabLifecycle::lockNeedsNoConfirmation()
{
    // The helper's 500 g line would count as a mix under a kilogram and bring up a question. With
    // 1000 g the lock must go through directly.
    RecipeFamily kilogram = family(QStringLiteral("Carp"), QStringLiteral("a"));
    kilogram.versions[0].items[0].gramsPerKg = 1000.0;
    show(RecipeWorkspace::MyRecipes, {kilogram}, 0);
    QSignalSpy changed(m_session.get(), &AppSession::recipesChanged);
    m_tab->familyLifecycle()->toggleActiveVersionLock();
    const RecipeVersion &v = families(RecipeWorkspace::MyRecipes).at(0).versions.at(0);
    QVERIFY(v.isLocked);
    // Locking sets the flag and the time together; unlockNeedsTheExactWord checks that both are
    // taken back together.
    QVERIFY(v.lockedAt.isValid());
    QVERIFY(m_askedTitle.isEmpty());
    QCOMPARE(changed.count(), 1);
}

void TestRecipesTabLifecycle::lockAsksWhenTheMixIsOffAKilogram_data()
{
    QTest::addColumn<double>("grams");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("locked");

    // The answer is false in the rows without a question, so a question asked by mistake would
    // also leave the version open and fail the row a second time.
    QTest::addRow("a kilogram: no question") << 1000.0 << false << QString() << true;
    QTest::addRow("980 g, kept open") << 980.0 << false << "980.0 g, 20.0 g under a kilogram" << false;
    // The same 980 g as the row before with the other answer: the question is a warning that can
    // be overridden, not a refusal.
    QTest::addRow("980 g, locked on purpose") << 980.0 << true << "980.0 g, 20.0 g under a kilogram" << true;
    QTest::addRow("1,030 g over") << 1030.0 << false << "1030.0 g, 30.0 g over a kilogram" << false;
    // The messages give weights to one decimal, where a difference of 0.04 g would read as 0.0 g.
    // Such a mix has to pass as a full kilogram.
    QTest::addRow("a rounding of 0.04 g is a kilogram") << 1000.04 << false << QString() << true;
}

void TestRecipesTabLifecycle::lockAsksWhenTheMixIsOffAKilogram()
{
    QFETCH(double, grams);
    QFETCH(bool, answer);
    QFETCH(QString, said);
    QFETCH(bool, locked);

    RecipeFamily carp = family(QStringLiteral("Carp"), QStringLiteral("a"));
    carp.versions[0].items[0].gramsPerKg = grams;
    show(RecipeWorkspace::MyRecipes, {carp}, 0);
    // init() does not replace the choose prompt, so this test sets its own. The lambda holds
    // references to locals of this function and must not be called after it returns.
    QStringList asked;
    m_tab->prompts.choose = [&](const QString &title, const QString &text, const QString &action) {
        asked << title + QLatin1Char('|') + text + QLatin1Char('|') + action;
        return answer;
    };
    m_tab->familyLifecycle()->toggleActiveVersionLock();

    QCOMPARE(families(RecipeWorkspace::MyRecipes).at(0).versions.at(0).isLocked, locked);
    if (said.isEmpty()) {
        QVERIFY2(asked.isEmpty(), qPrintable(asked.join(QLatin1Char('\n'))));
    } else {
        // One question, not merely at least one: a second prompt for the same lock would fail
        // here.
        QCOMPARE(asked.size(), 1);
        // The text is searched for the weight and its distance from a kilogram, while the action
        // name must stand at the very end, after the last bar.
        QVERIFY2(asked.first().contains(said) && asked.first().endsWith(QStringLiteral("|Lock Anyway")),
                 qPrintable(asked.first()));
    }
}

void TestRecipesTabLifecycle::unlockNeedsTheExactWord_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("unlocked");
    QTest::addColumn<bool>("told");

    // Only the exact word unlocks. The rows after it differ in case or by one blank, so neither a
    // case-insensitive comparison nor trimming the input would pass.
    QTest::addRow("the word") << true << "UNLOCK" << true << false;
    QTest::addRow("lower case") << true << "unlock" << false << true;
    QTest::addRow("trailing blank") << true << "UNLOCK " << false << true;
    QTest::addRow("leading blank") << true << " UNLOCK" << false << true;
    QTest::addRow("empty") << true << "" << false << true;
    // The right word with a declined prompt: the return value of the prompt decides before the
    // text does.
    QTest::addRow("cancelled with the word") << false << "UNLOCK" << false << false;
}

void TestRecipesTabLifecycle::unlockNeedsTheExactWord()
{
    QFETCH(bool, accept);
    QFETCH(QString, typed);
    QFETCH(bool, unlocked);
    QFETCH(bool, told);

    RecipeFamily f = family(QStringLiteral("Carp"), QStringLiteral("L"));
    // The lock needs a valid time to start with, because the check below expects lockedAt to be
    // null exactly when the version was unlocked. Without it the refused rows would fail.
    f.versions[0].lockedAt = QDateTime(QDate(2026, 1, 2), QTime(3, 4), QTimeZone::utc());
    show(RecipeWorkspace::MyRecipes, {f}, 0);
    m_askAccept = accept;
    m_askAnswer = typed;
    QSignalSpy changed(m_session.get(), &AppSession::recipesChanged);

    // The same call locks an open version and unlocks a locked one. Here the version starts
    // locked, so it takes the path that asks for the word.
    m_tab->familyLifecycle()->toggleActiveVersionLock();

    const RecipeVersion &v = families(RecipeWorkspace::MyRecipes).at(0).versions.at(0);
    QCOMPARE(m_askedTitle, QStringLiteral("Unlock Recipe"));
    QCOMPARE(!v.isLocked, unlocked);
    QCOMPARE(v.lockedAt.isNull(), unlocked);
    // A refused or cancelled unlock must not announce a change, as nothing in the stored recipes
    // moved.
    QCOMPARE(changed.count(), unlocked ? 1 : 0);
    // A wrong word is refused with the word to type; a cancel says nothing.
    if (told) {
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.first().startsWith(QStringLiteral("Still Locked|")) && m_messages.first().contains(QStringLiteral("UNLOCK")),
                 qPrintable(m_messages.first()));
    } else {
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char(';'))));
    }
    // Where the greyed table is, a line says why it cannot be edited.
    QCOMPARE(part<QLabel>("editorLockNoteLabel")->isVisibleTo(m_tab.get()), v.isLocked);
    // v refers to the stored version after the call, so the note and the tool tip are checked
    // against the real lock state and not against the expected one.
    if (v.isLocked)
        QVERIFY2(part<QLabel>("editorLockNoteLabel")->text().contains(QStringLiteral("locked")),
                 qPrintable(part<QLabel>("editorLockNoteLabel")->text()));
    // The button's tool tip says what it does now.
    const QString tip = part<QPushButton>("versionLockButton")->toolTip();
    // The tip starts with "Unlocks" exactly when a click would unlock. The unlocked side checks
    // just that the word is gone and leaves the rest of the wording free.
    QVERIFY2(v.isLocked ? tip.startsWith(QStringLiteral("Unlocks")) : !tip.startsWith(QStringLiteral("Unlocks")),
             qPrintable(tip));
}

// ---------------------------------------------------------------------------
// Deletion

void TestRecipesTabLifecycle::deleteVersion_data()
{
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QList<int>>("numbersAfter");
    QTest::addColumn<int>("activeNumberAfter");
    QTest::addColumn<QString>("feedback");

    // Versions 1, 2 and 3 with 2 active. Deleting index 1 moves version 3 into that index, and it
    // becomes the active one, leaving {1, 3} with 3 active. Numbers are not closed up after a
    // deletion.
    QTest::addRow("active index 1 of 3: the one moving in takes over")
        << "iai" << 1 << true << QList<int>{1, 3} << 3 << "Version deleted";
    // Deleting index 2 of three leaves no version at that index, so the choice falls back to the
    // new last one, index 1, which is version 2.
    QTest::addRow("active last: the new last takes over") << "iia" << 2 << true << QList<int>{1, 2} << 2
                                                          << "Version deleted";
    QTest::addRow("inactive one: the active stays") << "aii" << 2 << true << QList<int>{1, 2} << 1
                                                    << "Version deleted";
    // A locked version protects itself, not its neighbours: the open version 2 may go, and the
    // locked version 1 becomes active. Compare deleteRecipe_data, where one locked version
    // protects the whole recipe.
    QTest::addRow("unlocked beside a locked one") << "la" << 1 << true << QList<int>{1} << 1 << "Version deleted";
    QTest::addRow("locked version refused") << "al" << 1 << true << QList<int>{1, 2} << 1
                                            << "Version Locked|Production-approved versions cannot be deleted.";
    // An empty feedback means neither a message nor a toast: declining is silent.
    QTest::addRow("declined") << "ia" << 1 << false << QList<int>{1, 2} << 2 << "";
    // A family without versions is not kept, so the whole recipe goes. The -1 is never compared,
    // because the test returns once the list is seen to be empty.
    QTest::addRow("only version deletes the recipe") << "a" << 0 << true << QList<int>{} << -1 << "Recipe deleted";
}

void TestRecipesTabLifecycle::deleteVersion()
{
    QFETCH(QString, kinds);
    QFETCH(int, index);
    QFETCH(bool, confirm);
    QFETCH(QList<int>, numbersAfter);
    QFETCH(int, activeNumberAfter);
    QFETCH(QString, feedback);

    show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("Carp"), kinds)}, 0);
    // The version to delete is picked through the box, as a user would do it. show() has selected
    // the active version, which differs from the row's index in the "aii" and "al" rows.
    part<QComboBox>("versionCombo")->setCurrentIndex(index);
    m_confirmAnswer = confirm;
    QSignalSpy changed(m_session.get(), &AppSession::recipesChanged);

    m_tab->familyLifecycle()->deleteSelectedVersion();

    // Messages and toasts are joined into one text, so anything said beyond the expected feedback
    // makes the comparison fail.
    const QStringList feedbackSeen = m_messages + m_toasts;
    QCOMPARE(feedbackSeen.join(QLatin1Char(';')), feedback);
    const QList<RecipeFamily> &list = families(RecipeWorkspace::MyRecipes);
    if (numbersAfter.isEmpty()) {
        QVERIFY(list.isEmpty());
        QCOMPARE(changed.count(), 1);
        return;
    }
    QCOMPARE(list.size(), 1);
    QCOMPARE(versionNumbers(list.at(0)), numbersAfter);
    // The active version is looked up again in the stored family, since the deletion can shift the
    // indexes. In the "iai" row version 3 moves from index 2 to index 1.
    const int active = list.at(0).activeFlagIndex();
    QVERIFY(active >= 0);
    QCOMPARE(list.at(0).versions.at(active).versionNumber, activeNumberAfter);
    // activeFlagIndex() gives one index and would not reveal a second flagged version. Counting
    // the flags checks that exactly one version is active after the deletion.
    const int flagged = int(std::count_if(list.at(0).versions.cbegin(), list.at(0).versions.cend(),
                                          [](const RecipeVersion &v) { return v.isActive; }));
    QCOMPARE(flagged, 1);
    // Worked out from the sizes: "iai" has three letters and {1, 3} two numbers, so a version was
    // deleted. For the refused and declined rows the sizes are equal and no change may be
    // announced.
    const bool deleted = numbersAfter.size() < kinds.size();
    QCOMPARE(changed.count(), deleted ? 1 : 0);
    if (deleted)
        QCOMPARE(m_tab->workbench()->selection().versionIndex(), active);
}

void TestRecipesTabLifecycle::deleteRecipe_data()
{
    // The workspace is held as an int and cast back in the test, so these rows depend on the
    // enum's values: 0 for My Recipes and 1 for the Lab.
    QTest::addColumn<int>("workspace");
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("feedback");

    QTest::addRow("unlocked family") << 0 << "ia" << true << "Recipe deleted";
    QTest::addRow("lab family") << 1 << "a" << true << "Recipe deleted";
    // The active version 2 is open, yet the recipe may not be deleted, because its version 1 is
    // locked.
    QTest::addRow("one locked version among unlocked ones")
        << 0 << "la" << false
        << "Recipe Locked|This recipe is production-approved and cannot be deleted.\n\nUnlock it first to allow "
           "deletion.";
}

void TestRecipesTabLifecycle::deleteRecipe()
{
    QFETCH(int, workspace);
    QFETCH(QString, kinds);
    QFETCH(bool, deleted);
    QFETCH(QString, feedback);

    const auto ws = RecipeWorkspace(workspace);
    // "Keep" has three versions with the last one active, while "Carp" has at most two. After Carp
    // is gone, a version index left over from it would show version 1 or 2 of Keep, so the check
    // for version 3 below tells the two cases apart.
    show(ws, {family(QStringLiteral("Keep"), QStringLiteral("iia")), family(QStringLiteral("Carp"), kinds)}, 1);
    QSignalSpy myChanged(m_session.get(), &AppSession::recipesChanged);
    QSignalSpy labChanged(m_session.get(), &AppSession::labRecipesChanged);

    m_tab->familyLifecycle()->deleteRecipe();

    QCOMPARE((m_messages + m_toasts).join(QLatin1Char(';')), feedback);
    QCOMPARE(families(ws).size(), deleted ? 1 : 2);
    QCOMPARE(families(ws).at(0).familyName, QStringLiteral("Keep"));
    // The condition groups as (deleted and this workspace) ? 1 : 0. Each workspace has its own
    // signal, and the other one must stay quiet.
    QCOMPARE(myChanged.count(), deleted && ws == RecipeWorkspace::MyRecipes ? 1 : 0);
    QCOMPARE(labChanged.count(), deleted && ws == RecipeWorkspace::RecipeLab ? 1 : 0);
    if (deleted) {
        // The row that is left is selected and shown.
        QCOMPARE(part<QTableWidget>("recipeList")->currentRow(), 0);
        // The row and the family index are checked separately, because a selected row 0 alone
        // would not prove that it stands for the family that is left.
        QCOMPARE(RecipeFamilyRows(*m_workbench).familyIndexAt(m_workbench->selection().workspace(), part<QTableWidget>("recipeList")->currentRow()), 0);
        QCOMPARE(m_tab->workbench()->selection().version()->versionNumber, 3);
        if (ws == RecipeWorkspace::MyRecipes)
            QCOMPARE(part<QComboBox>("versionCombo")->count(), 3);
    }
}

void TestRecipesTabLifecycle::lastFamilyDeletedClearsTheEditor()
{
    show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("Carp"), QStringLiteral("a"))}, 0);
    // Fills the table and checks that it has rows before the deletion. Otherwise a table that was
    // empty all along would pass the check for zero rows.
    m_tab->refreshRecipeTable(false);
    QVERIFY(part<QTableView>("recipeTable")->model()->rowCount() > 0);
    m_tab->familyLifecycle()->deleteRecipe();
    QVERIFY(families(RecipeWorkspace::MyRecipes).isEmpty());
    QCOMPARE(part<QTableView>("recipeTable")->model()->rowCount(), 0);
    QCOMPARE(part<QTableWidget>("recipeList")->rowCount(), 0);
    // With no family left the selection gives a null version, so code that reads it has to check
    // the pointer first.
    QVERIFY(m_tab->workbench()->selection().version() == nullptr);
}

// ---------------------------------------------------------------------------
// Draft against the last locked version

void TestRecipesTabLifecycle::draftDiffers_data()
{
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("differs");

    // The draft is the last version ("a"); the change is made to it.
    QTest::addRow("unchanged") << "la" << "" << false;
    // Egg liquid and, in the next row, the ingredient's name may change without making the draft
    // count as different. What counts is shown by the true rows: amounts, eggs, extra water and
    // the number of lines.
    QTest::addRow("egg liquid only") << "la" << "mlPerEgg" << false;
    QTest::addRow("other ingredient at the same amount") << "la" << "ingredient" << false;
    // The change is about 5e-12 g on 500 g. The two doubles are not equal, so an exact comparison
    // would report a difference; the check needs a tolerance.
    QTest::addRow("amount noise") << "la" << "noise" << false;
    QTest::addRow("amount") << "la" << "amount" << true;
    QTest::addRow("eggs") << "la" << "eggs" << true;
    QTest::addRow("extra water") << "la" << "water" << true;
    QTest::addRow("one more line") << "la" << "line" << true;
    // With nothing locked there is no reference to be equal to, and the answer is that the draft
    // differs.
    QTest::addRow("no locked version") << "ia" << "" << true;
    QTest::addRow("no draft: the active one is locked") << "iL" << "" << true;
    // Version 1 gets 100 g while versions 2 and 3 keep 500 g. Measured against version 2 the draft
    // is unchanged; measured against version 1 it would differ.
    QTest::addRow("newest locked by number is the reference") << "lla" << "older" << false;
}

void TestRecipesTabLifecycle::draftDiffers()
{
    QFETCH(QString, kinds);
    QFETCH(QString, change);
    QFETCH(bool, differs);

    RecipeFamily f = family(QStringLiteral("Carp"), kinds);
    // A reference into f, so the edits below change the family itself. They have to be made before
    // show() stores it.
    RecipeVersion &draft = f.versions.last();
    if (change == QLatin1String("mlPerEgg"))
        draft.mlPerEgg = 60.0;
    else if (change == QLatin1String("ingredient"))
        draft.items[0].name = QStringLiteral("Birdfood");
    else if (change == QLatin1String("noise"))
        draft.items[0].gramsPerKg = 500.0 * (1.0 + 1e-14);
    else if (change == QLatin1String("amount"))
        draft.items[0].gramsPerKg = 499.0;
    else if (change == QLatin1String("eggs"))
        draft.eggsPerKg = 9.0;
    else if (change == QLatin1String("water"))
        draft.extraWaterMlPerKg = 20.0;
    else if (change == QLatin1String("line"))
        draft.items.append(draft.items.first());
    else if (change == QLatin1String("older"))
        f.versions[0].items[0].gramsPerKg = 100.0; // v1 differs; v2 (newer, equal) is the reference
    show(RecipeWorkspace::MyRecipes, {f}, 0);

    // Asks about the family as the workbench holds it, reached through the selection, and not
    // about the local f.
    QCOMPARE(draftDiffersFromLastLocked(*m_workbench->selection().family()), differs);
}

// ---------------------------------------------------------------------------
// Finalising after production

void TestRecipesTabLifecycle::shownRecipeFollowsOnlyItsOwnLock_data()
{
    QTest::addColumn<int>("workspace");
    QTest::addColumn<int>("shownRow");
    QTest::addColumn<int>("shownNumberAfter");

    // Carp (v1 locked, v2 and v3 drafts, v3 current) is produced from v3; Tench has three versions, v3 current.
    QTest::addRow("the produced recipe: its older draft is current") << int(RecipeWorkspace::MyRecipes) << 0 << 2;
    // Tench also has an open version 2 at the same place as Carp's. If the tab applied Carp's
    // switch to whatever is shown, Tench would drop from 3 to 2.
    QTest::addRow("another recipe stays on its current version") << int(RecipeWorkspace::MyRecipes) << 1 << 3;
    QTest::addRow("the Lab recipe stays as shown") << int(RecipeWorkspace::RecipeLab) << 0 << 3;
}

void TestRecipesTabLifecycle::shownRecipeFollowsOnlyItsOwnLock()
{
    QFETCH(int, workspace);
    QFETCH(int, shownRow);
    QFETCH(int, shownNumberAfter);

    // My Recipes is filled in every row, even when the Lab is on show, because the commit below
    // addresses Carp by its index in that list.
    setFamilies(RecipeWorkspace::MyRecipes, {family(QStringLiteral("Carp"), QStringLiteral("lia")),
                                             family(QStringLiteral("Tench"), QStringLiteral("iia"))});
    show(RecipeWorkspace(workspace),
         workspace == int(RecipeWorkspace::RecipeLab)
             ? QList<RecipeFamily>{family(QStringLiteral("Lab"), QStringLiteral("iia"))}
             : families(RecipeWorkspace::MyRecipes),
         shownRow);
    // A batch of Carp v3 is committed: its change locks v3 in "My Recipes", and the tab follows the session.
    ProducedVersionLock lock;
    // The lock names the version by position: family 0 is Carp and index 2 is its version 3.
    // Putting another family before Carp would lock the wrong recipe.
    lock.familyIndex = 0;
    lock.versionIndex = 2;
    lock.lockedAtUtc = QDateTime::currentDateTimeUtc();
    BatchRecord batch;
    batch.batchId = QStringLiteral("B1");
    batch.recipeName = QStringLiteral("Carp");
    // The session is changed directly and no method of the tab is called, so everything checked
    // below must have come from the tab following the session.
    m_session->storeBatchCommit(batch.batchId, {batch}, {}, lock);
    QVERIFY(families(RecipeWorkspace::MyRecipes).at(0).versions.at(2).isLocked);

    // The table shows a current version that takes edits, never an older one of another family's place.
    QVERIFY(m_tab->workbench()->selection().version());
    QCOMPARE(m_tab->workbench()->selection().version()->versionNumber, shownNumberAfter);
    QVERIFY(!m_tab->workbench()->selection().inspectingHistoricalVersion());
    // The version now open must take edits. Staying on version 3 would fail here, because that
    // version has just been locked.
    QVERIFY(!m_tab->workbench()->selection().editingBlocked());
    // And the version box says so: the version open, and the produced one now a production version.
    if (workspace == int(RecipeWorkspace::MyRecipes)) {
        const auto *versions = part<QComboBox>("versionCombo");
        QVERIFY2(versions->currentText().startsWith(QStringLiteral("v%1 — ").arg(shownNumberAfter)),
                 qPrintable(versions->currentText()));
        // When Carp is on show, item 2 of the box is version 3. It is no longer the one open and
        // it is locked, so its text carries both marks.
        if (shownRow == 0)
            QCOMPARE(versions->itemText(2), QStringLiteral("v3 — Historical • Production"));
    }
}

void TestRecipesTabLifecycle::pricesHoldTheCommitNotTheLock_data()
{
    QTest::addColumn<QString>("versionFingerprint");
    QTest::addColumn<double>("pricedAt"); // below 0: never priced
    QTest::addColumn<double>("rowCostNow");
    QTest::addColumn<bool>("refused");

    // "new" is the stock's fingerprint as it is now: only the price of the line's own row decides.
    QTest::addRow("the line's price moved since pricing") << "old" << 0.02 << 0.03 << true;
    QTest::addRow("another row moved the fingerprint") << "old" << 0.02 << 0.02 << false;
    // No recorded price means there is nothing to compare with, so the batch is not held back
    // although the row now has a cost.
    QTest::addRow("never priced, as a showcase") << "" << -1.0 << 0.03 << false;
    // The fingerprint matches the stock as it is, yet the line was priced at 0.02 and now costs 0.
    // A zero is compared like any other price and not skipped as missing.
    QTest::addRow("a price that drops to 0 counts") << "new" << 0.02 << 0.0 << true;
}

void TestRecipesTabLifecycle::pricesHoldTheCommitNotTheLock()
{
    QFETCH(QString, versionFingerprint);
    QFETCH(double, pricedAt);
    QFETCH(double, rowCostNow);
    QFETCH(bool, refused);

    InventoryIngredientRow stock;
    // The index ties three things together: this stock row, the recipe line and the recorded cost
    // line. The test gives all three the same value so that the price comparison finds its
    // partner.
    stock.ingredientIndex = 4;
    stock.id = QStringLiteral("fishmeal");
    stock.name = QStringLiteral("Fishmeal");
    stock.form = RecipeLineType::Dry;
    stock.costPerUnit = rowCostNow;
    // The stock has to be in the session first, because the "new" fingerprint below is computed
    // from the session's inventory.
    putStock({stock});

    RecipeFamily f = family(QStringLiteral("Carp"), QStringLiteral("a"));
    RecipeVersion &produced = f.versions[0];
    produced.items[0].ingredientId = stock.id;
    produced.items[0].ingredientIndex = stock.ingredientIndex;
    produced.inventoryFingerprint = versionFingerprint == QLatin1String("new")
        ? inventoryFingerprint(m_session->inventoryItems())
        : versionFingerprint;
    // A negative price in the row leaves costLines empty, which is how a version that was never
    // priced looks.
    if (pricedAt >= 0.0)
        produced.costLines = {{stock.ingredientIndex, pricedAt, stock.name}};
    show(RecipeWorkspace::MyRecipes, {f}, 0);

    // The batches tab asks this before any stock moves.
    const RecipeVersionAddress producedAt{RecipeWorkspace::MyRecipes, 0, 0};
    // The yes-or-no check and the list of changes must agree: the check is true exactly when the
    // list has entries.
    QCOMPARE(inventoryChangesPendingAt(*m_workbench, m_workbench->inventoryLink(), producedAt), refused);
    QCOMPARE(inventoryChangesAt(*m_workbench, m_workbench->inventoryLink(), producedAt).isEmpty(), !refused);

    // Once the batch is made, its own consumption may have repriced the row from the lots left: the
    // commit locks the produced version in its own change, and the tab says nothing about prices.
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QStringLiteral(" | "))));
}

// ---------------------------------------------------------------------------
// History and restore

void TestRecipesTabLifecycle::restoreAppendsTheNextNumber()
{
    // The highest number, 5, is neither last nor equal to the count. The copy must become 6; the
    // last number plus one would give 4 and the count plus one would give 5, a duplicate.
    RecipeFamily f = family(QStringLiteral("Carp"), QStringLiteral("llla"), {1, 2, 5, 3});
    // 222 g marks version 2, so the copy can be recognised among versions that otherwise hold 500
    // g.
    f.versions[1].items[0].gramsPerKg = 222.0;
    show(RecipeWorkspace::MyRecipes, {f}, 0);
    QSignalSpy told(m_tab->workbench(), &RecipeWorkbench::versionChanged);
    QSignalSpy changed(m_session.get(), &AppSession::recipesChanged);

    // restoreVersion() takes an index, not a version number. Four versions have the indexes 0 to
    // 3, so 4 is refused, and 1 means version 2.
    QVERIFY(!m_tab->familyLifecycle()->restoreVersion(4));
    QVERIFY(m_tab->familyLifecycle()->restoreVersion(1));

    const RecipeFamily &after = families(RecipeWorkspace::MyRecipes).at(0);
    QCOMPARE(after.versions.size(), 5);
    const RecipeVersion &restored = after.versions.last();
    QCOMPARE(restored.versionNumber, 6);
    QCOMPARE(restored.versionNote, QStringLiteral("Restored from version 2"));
    QCOMPARE(restored.items.at(0).gramsPerKg, 222.0);
    QVERIFY(restored.isActive);
    QVERIFY(!restored.isLocked);
    // The copy is appended as the fifth version and takes over the active flag; the old draft at
    // index 3 no longer holds it.
    QCOMPARE(after.activeFlagIndex(), 4);
    QCOMPARE(m_tab->workbench()->selection().versionIndex(), 4);
    // The chosen version is left as it was.
    QVERIFY(after.versions.at(1).isLocked);
    QCOMPARE(m_toasts, QStringList{QStringLiteral("Restored as v6")});
    // The copy is told once, as a version added and shown; the refused restore told nothing.
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.first().at(0).value<RecipeVersionAddress>().version, 4);
    // The fields are compared as whole numbers, so the set must hold exactly these two flags and
    // one more would fail.
    QCOMPARE(uint(told.first().at(1).value<RecipeVersionFields>()),
             uint(RecipeVersionFields(RecipeVersionField::Added) | RecipeVersionField::Shown));
    // One announcement for the whole restore, although a version is added, made active and
    // selected.
    QCOMPARE(changed.count(), 1);
}

void TestRecipesTabLifecycle::newVersionCopiesTheShownVersion()
{
    // v1 and v2 locked, v3 the newest draft; the user looks at v2.
    RecipeFamily f = family(QStringLiteral("Carp"), QStringLiteral("lla"));
    // Both values differ from the helper's 500 g and 8 eggs, so a copy taken from version 1 or
    // version 3 would be noticed.
    f.versions[1].items[0].gramsPerKg = 222.0;
    f.versions[1].eggsPerKg = 5.0;
    show(RecipeWorkspace::MyRecipes, {f}, 0);
    // The argument is an index, so 1 opens version 2. The check that follows makes sure of the
    // starting point before the copy is made.
    m_tab->inspectVersion(1, true);
    QCOMPARE(m_tab->workbench()->selection().version()->versionNumber, 2);

    // The result is at least zero when a version was created.
    QVERIFY(m_tab->familyLifecycle()->createNewVersion() >= 0);
    const RecipeFamily &after = families(RecipeWorkspace::MyRecipes).at(0);
    QCOMPARE(after.versions.size(), 4);
    const RecipeVersion &copy = after.versions.last();
    QCOMPARE(copy.versionNumber, 4);
    // The copy is of the version shown, not of the newest or the active one.
    QCOMPARE(copy.versionNote, QStringLiteral("Created from version 2"));
    QCOMPARE(copy.items.at(0).gramsPerKg, 222.0);
    QCOMPARE(copy.eggsPerKg, 5.0);
    // The lock is not copied along: the source stays locked while the copy can be edited.
    QVERIFY(!copy.isLocked);
    QVERIFY(after.versions.at(1).isLocked);
}

void TestRecipesTabLifecycle::historyIsRefusedInTheLab()
{
    show(RecipeWorkspace::RecipeLab, {family(QStringLiteral("Lab"), QStringLiteral("a"))}, 0);
    // No handler for a dialog is registered here, since the Lab must answer with a message and
    // open none.
    m_tab->familyLifecycle()->openVersionHistory();
    QCOMPARE(m_messages,
             QStringList{QStringLiteral("Version History|Version History is available in My Recipes.")});
}

void TestRecipesTabLifecycle::historyOffersRestoreOnlyForOwnRecipes_data()
{
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<bool>("restoreEnabled");

    QTest::addRow("own recipe") << "ia" << true;
    // The selected version 1 is an ordinary one and only version 2 carries the showcase note.
    // Restore is still not offered, so the whole family is treated as built-in.
    QTest::addRow("built-in showcase") << "is" << false;
}

void TestRecipesTabLifecycle::historyOffersRestoreOnlyForOwnRecipes()
{
    QFETCH(QString, kinds);
    QFETCH(bool, restoreEnabled);

    show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("Carp"), kinds)}, 0);
    bool seen = false;
    // Starts as the opposite of what is expected, so a dialog that never appeared could not pass
    // the comparison by chance.
    bool enabled = !restoreEnabled;
    // Registered before the history opens, because openVersionHistory() returns only after the
    // dialog has been dealt with. The reject() at the end of the handler is what closes it.
    TestSupport::whenShown<RecipeVersionHistoryDialog>([&](RecipeVersionHistoryDialog *dialog) {
        seen = true;
        // The selected version is the older one, which could be restored.
        auto *restore = dialog->findChild<QPushButton *>(QStringLiteral("versionHistoryRestoreButton"));
        // A missing, hidden or disabled button all count as not offered.
        enabled = restore && restore->isEnabled() && restore->isVisible();
        dialog->reject();
    });
    m_tab->workbench()->selection().selectVersion(0);
    m_tab->familyLifecycle()->openVersionHistory();
    QVERIFY(seen);
    QCOMPARE(enabled, restoreEnabled);
}

void TestRecipesTabLifecycle::historyRestoreAndCompareAreCarriedOut()
{
    show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("Carp"), QStringLiteral("lia"), {1, 2, 3})}, 0);
    // The comparison is not carried out by the tab itself: it sends a request with the recipe name
    // and two version numbers, and the spy reads these.
    QSignalSpy compare(m_tab.get(), &RecipesTab::compareRecipeVersionsRequested);
    // The editor follows Inspect while the dialog is open; the old version is read-only there.
    m_tab->workbench()->selection().selectVersion(0);
    bool historicalWhileOpen = false;
    // The state has to be read inside the handler, while the dialog is still open. The result is
    // kept in a local flag, and checked once the call has returned.
    TestSupport::whenShown<RecipeVersionHistoryDialog>([this, &historicalWhileOpen](RecipeVersionHistoryDialog *dialog) {
        dialog->findChild<QPushButton *>(QStringLiteral("versionHistoryInspectButton"))->click();
        historicalWhileOpen = m_tab->workbench()->selection().inspectingHistoricalVersion() && m_tab->workbench()->selection().versionIndex() == 0
            && part<QComboBox>("versionCombo")->currentIndex() == 0;
        // Compare to current: the dialog's selection against the active version.
        dialog->findChild<QPushButton *>(QStringLiteral("versionHistoryCompareCurrentButton"))->click();
    });
    m_tab->familyLifecycle()->openVersionHistory();
    QVERIFY(historicalWhileOpen);
    QCOMPARE(compare.count(), 1);
    QCOMPARE(compare.at(0).at(0).toString(), QStringLiteral("Carp"));
    // The arguments are version numbers, not indexes: the selected version 1 sits at index 0 and
    // the active version 3 at index 2.
    QCOMPARE(compare.at(0).at(1).toInt(), 1);
    QCOMPARE(compare.at(0).at(2).toInt(), 3);

    // Restore: confirmed in the dialog, carried out by the tab.
    m_tab->workbench()->selection().selectVersion(0);
    TestSupport::whenShown<RecipeVersionHistoryDialog>([](RecipeVersionHistoryDialog *dialog) {
        // The inner handler must be in place before the click, because the click brings up the
        // confirmation and does not return until it has been answered.
        TestSupport::whenShown<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
        dialog->findChild<QPushButton *>(QStringLiteral("versionHistoryRestoreButton"))->click();
    });
    m_tab->familyLifecycle()->openVersionHistory();
    const RecipeFamily &after = families(RecipeWorkspace::MyRecipes).at(0);
    // The copy is numbered 4 and put at index 3 as the active version. The three older versions
    // keep their numbers and order.
    QCOMPARE(versionNumbers(after), (QList<int>{1, 2, 3, 4}));
    QCOMPARE(after.versions.last().versionNote, QStringLiteral("Restored from version 1"));
    QCOMPARE(after.activeFlagIndex(), 3);
    QCOMPARE(m_toasts, QStringList{QStringLiteral("Restored as v4")});
}

// ---------------------------------------------------------------------------
// Creation and names

void TestRecipesTabLifecycle::newRecipeName_data()
{
    QTest::addColumn<bool>("lab");
    QTest::addColumn<QString>("existingLab");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("refusal");

    // The blanks around the name go first, then the type is added: "  Carp Mix " becomes "Carp
    // Mix" and then "Carp Mix (wafter)".
    QTest::addRow("trimmed, wafter suffix") << false << "" << "  Carp Mix " << 1 << "Carp Mix (wafter)" << "";
    QTest::addRow("boilie suffix") << false << "" << "Fish" << 0 << "Fish (boilie)" << "";
    QTest::addRow("popup suffix in the Lab") << true << "" << "Pink" << 2 << "Pink (popup)" << "";
    // One opening bracket anywhere is enough to leave the name alone, even though "(old)" is not a
    // type and does not stand at the end.
    QTest::addRow("bracket anywhere: no suffix") << false << "" << "Mix (old) two" << 2 << "Mix (old) two" << "";
    // The duplicate check looks at the finished name: "carp mix" becomes "carp mix (wafter)",
    // which equals the existing name apart from case.
    QTest::addRow("lab duplicate by case refused") << true << "CARP MIX (WAFTER)" << "carp mix" << 1 << ""
                                                   << "Duplicate name";
    // The existing recipe is in the Lab, but the new one is meant for My Recipes, so the name is
    // free to use.
    QTest::addRow("same name accepted in My Recipes") << false << "Carp Mix (wafter)" << "Carp Mix" << 1
                                                      << "Carp Mix (wafter)" << "";
    QTest::addRow("blank name refused") << false << "" << "   " << 0 << "" << "New Recipe";
}

void TestRecipesTabLifecycle::newRecipeName()
{
    QFETCH(bool, lab);
    QFETCH(QString, existingLab);
    QFETCH(QString, typed);
    QFETCH(int, type);
    QFETCH(QString, expected);
    QFETCH(QString, refusal);

    if (!existingLab.isEmpty())
        setFamilies(RecipeWorkspace::RecipeLab, {family(existingLab, QStringLiteral("a"))});
    bool stillOpenAfterOk = false;
    QString title;
    // The handler plays the user: it fills in the fields, presses OK and notes whether the dialog
    // stayed open. It must be registered before askNewRecipeDetails() opens the dialog.
    TestSupport::whenShown<QDialog>([&](QDialog *dialog) {
        title = dialog->windowTitle();
        dialog->findChild<QLineEdit *>(QStringLiteral("newRecipeNameEdit"))->setText(typed);
        dialog->findChild<QComboBox *>(QStringLiteral("newRecipeTypeCombo"))->setCurrentIndex(type);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        stillOpenAfterOk = dialog->isVisible();
        // After a refusal the dialog stays open for another try. Without this reject() the call
        // below would not return.
        if (stillOpenAfterOk)
            dialog->reject();
    });
    QString name;
    int chosenType = -1;
    QString purpose;
    const bool accepted = m_tab->familyLifecycle()->askNewRecipeDetails(lab, &name, &chosenType, &purpose);

    QCOMPARE(title, lab ? QStringLiteral("New Lab Recipe") : QStringLiteral("New Recipe"));
    QCOMPARE(accepted, refusal.isEmpty());
    QCOMPARE(stillOpenAfterOk, !refusal.isEmpty());
    if (accepted) {
        QCOMPARE(name, expected);
        QCOMPARE(chosenType, type);
        // A purpose is handed back for boilies only, and an untouched box gives the first one. For
        // the other types the text is empty.
        QCOMPARE(purpose, type == 0 ? QStringLiteral("Feeding boilie") : QString());
    } else {
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.first().startsWith(refusal + QLatin1Char('|')), qPrintable(m_messages.first()));
    }
}

void TestRecipesTabLifecycle::newRecipesStartAsTheWorkspaceWants_data()
{
    QTest::addColumn<bool>("lab");
    QTest::addColumn<QString>("note");
    QTest::addColumn<double>("mlPerEgg");
    QTest::addColumn<QString>("toast");

    QTest::addRow("my recipes") << false << "Initial version" << 0.0 << "Recipe created";
    // A Lab recipe starts with 55 ml per egg, while one in My Recipes starts with 0.
    QTest::addRow("lab") << true << "Initial lab version" << 55.0 << "Lab recipe created";
}

void TestRecipesTabLifecycle::newRecipesStartAsTheWorkspaceWants()
{
    QFETCH(bool, lab);
    QFETCH(QString, note);
    QFETCH(double, mlPerEgg);
    QFETCH(QString, toast);

    const auto ws = lab ? RecipeWorkspace::RecipeLab : RecipeWorkspace::MyRecipes;
    // One recipe is already there, so the new one gets index 1. The last check of the test can
    // then tell the new recipe from the old one.
    show(ws, {family(QStringLiteral("Old"), QStringLiteral("a"))}, 0);
    QSignalSpy myChanged(m_session.get(), &AppSession::recipesChanged);
    QSignalSpy labChanged(m_session.get(), &AppSession::labRecipesChanged);
    // The type box is left alone, which gives a boilie and the name "Hard (boilie)". Purpose index
    // 2 is the hard hookbait.
    TestSupport::whenShown<QDialog>([](QDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("newRecipeNameEdit"))->setText(QStringLiteral("Hard"));
        dialog->findChild<QComboBox *>(QStringLiteral("newRecipeUsagePurposeCombo"))->setCurrentIndex(2);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });

    m_tab->newRecipe();

    QCOMPARE(families(ws).size(), 2);
    const RecipeFamily &created = families(ws).last();
    QCOMPARE(created.familyName, QStringLiteral("Hard (boilie)"));
    QCOMPARE(created.versions.size(), 1);
    const RecipeVersion &v = created.versions.first();
    QVERIFY(v.isActive);
    QVERIFY(!v.isLocked);
    QCOMPARE(v.versionNote, note);
    QCOMPARE(v.eggsPerKg, 0.0);
    QCOMPARE(v.mlPerEgg, mlPerEgg);
    QVERIFY(isValidUuidString(created.familyId));
    if (!lab)
        QCOMPARE(v.usagePurpose, QStringLiteral("Hard hookbait"));
    QCOMPARE(m_toasts, QStringList{toast});
    QCOMPARE(myChanged.count(), lab ? 0 : 1);
    QCOMPARE(labChanged.count(), lab ? 1 : 0);
    // The new recipe is selected in the list.
    QCOMPARE(RecipeFamilyRows(*m_workbench).familyIndexAt(m_workbench->selection().workspace(), part<QTableWidget>("recipeList")->currentRow()), 1);
}

void TestRecipesTabLifecycle::newRecipePurposesReadTranslatedAndStoreTheWord()
{
    show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("Old"), QStringLiteral("a"))}, 0);
    // The translator is installed before the dialog is built, so that the box takes its texts
    // through it.
    MarkingTranslator purposes("RecipeUsagePurpose");
    purposes.install();
    QStringList offered;
    TestSupport::whenShown<QDialog>([&offered](QDialog *dialog) {
        auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("newRecipeUsagePurposeCombo"));
        for (int i = 0; i < combo->count(); ++i)
            offered << combo->itemText(i);
        combo->setCurrentIndex(1);
        dialog->findChild<QLineEdit *>(QStringLiteral("newRecipeNameEdit"))->setText(QStringLiteral("Hook"));
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });

    // The texts are gathered while the dialog is open and compared after it has closed, when the
    // new recipe is stored and its purpose can be read.
    m_tab->newRecipe();

    // Each purpose reads as its own translation words it, as in every other view; the file keeps the English word.
    QCOMPARE(offered, (QStringList{MarkingTranslator::marked(QStringLiteral("Feeding boilie")),
                                   MarkingTranslator::marked(QStringLiteral("Hookbait")),
                                   MarkingTranslator::marked(QStringLiteral("Hard hookbait"))}));
    QCOMPARE(families(RecipeWorkspace::MyRecipes).last().versions.first().usagePurpose, QStringLiteral("Hookbait"));
}

void TestRecipesTabLifecycle::renameKeepsTheTextAsTyped()
{
    show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("Carp"), QStringLiteral("ia"))}, 0);
    // The blanks are deliberate. Unlike the dialog for new recipes, renaming does not trim the
    // text.
    m_askAnswer = QStringLiteral("  New Name ");
    m_tab->renameRecipe();
    const RecipeFamily &after = families(RecipeWorkspace::MyRecipes).at(0);
    QCOMPARE(after.familyName, QStringLiteral("  New Name "));
    // The new name goes to the family and its active version at index 1. The inactive version
    // keeps the name it had.
    QCOMPARE(after.versions.at(1).name, QStringLiteral("  New Name "));
    QCOMPARE(after.versions.at(0).name, QStringLiteral("Carp"));
    QCOMPARE(m_toasts, QStringList{QStringLiteral("Recipe renamed")});

    // Blanks around a name are kept, but a name of nothing but blanks is refused and the earlier
    // one stays.
    m_askAnswer = QStringLiteral("   ");
    m_tab->renameRecipe();
    QCOMPARE(families(RecipeWorkspace::MyRecipes).at(0).familyName, QStringLiteral("  New Name "));
}

void TestRecipesTabLifecycle::renameRefusedForLockedFamilies()
{
    show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("Carp"), QStringLiteral("la"))}, 0);
    m_askAnswer = QStringLiteral("Other");
    m_tab->renameRecipe();
    // The refusal comes before the question: the text prompt was never called, and the locked
    // recipe brings no message either.
    QVERIFY(m_askedTitle.isEmpty());
    QCOMPARE(families(RecipeWorkspace::MyRecipes).at(0).familyName, QStringLiteral("Carp"));
    QVERIFY(m_messages.isEmpty());
}

void TestRecipesTabLifecycle::saveLabRecipeAsMyRecipe_data()
{
    QTest::addColumn<QStringList>("myNames");
    QTest::addColumn<int>("missingCount");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<QString>("messageTail");

    QTest::addRow("free name, all available") << QStringList{} << 0 << "Carp Mix"
                                              << "All ingredients are available in Inventory.";
    // "carp mix" takes the plain name, because case is ignored, and "Carp Mix 2" takes the first
    // number. The count goes on to 3.
    QTest::addRow("taken by case and with 2: number 3")
        << QStringList{QStringLiteral("carp mix"), QStringLiteral("Carp Mix 2")} << 1 << "Carp Mix 3"
        << "Some ingredients are not in your inventory yet:\n- Missing 1\n";
    // The list stops after ten names and the rest is given as a number: 12 missing, 10 listed, "2
    // more".
    QTest::addRow("twelve missing: ten listed")
        << QStringList{} << 12 << "Carp Mix"
        << "- Missing 9\n- Missing 10\n…and 2 more.";
}

void TestRecipesTabLifecycle::saveLabRecipeAsMyRecipe()
{
    QFETCH(QStringList, myNames);
    QFETCH(int, missingCount);
    QFETCH(QString, expectedName);
    QFETCH(QString, messageTail);

    QList<RecipeFamily> mine;
    for (const QString &name : myNames)
        mine.append(family(name, QStringLiteral("a")));
    setFamilies(RecipeWorkspace::MyRecipes, mine);

    InventoryIngredientRow row;
    row.ingredientIndex = 7;
    row.id = QStringLiteral("fishmeal");
    row.name = QStringLiteral("Fishmeal");
    row.form = RecipeLineType::Dry;
    // Stocks the one ingredient that every row has available, at index 7, so the copy's line can
    // be checked for having been linked to it.
    putStock({row});

    RecipeFamily lab = family(QStringLiteral("Carp Mix"), QStringLiteral("ia"));
    // A known runtime id on the Lab recipe lets the test see that the copy does not take it over.
    lab.recipeId = QStringLiteral("lab-runtime-id");
    // The ingredients are set on the active version at index 1, the one the missing list is drawn
    // from. Version 1 keeps its line without an id and is not reported.
    lab.versions[1].items[0].ingredientId = QStringLiteral("fishmeal");
    for (int i = 1; i <= missingCount; ++i) {
        RecipeLine line;
        line.name = QStringLiteral("Missing %1").arg(i);
        line.ingredientId = QStringLiteral("missing_%1").arg(i);
        line.type = RecipeLineType::Dry;
        lab.versions[1].items.append(line);
        // The same ingredient twice is reported once.
        if (i == 1)
            lab.versions[1].items.append(line);
    }
    show(RecipeWorkspace::RecipeLab, {lab}, 0);
    QSignalSpy changed(m_session.get(), &AppSession::recipesChanged);

    m_tab->saveCurrentLabRecipeAsMyRecipe();

    const QList<RecipeFamily> &after = families(RecipeWorkspace::MyRecipes);
    QCOMPARE(after.size(), myNames.size() + 1);
    const RecipeFamily &copy = after.last();
    QCOMPARE(copy.familyName, expectedName);
    for (const RecipeVersion &v : copy.versions)
        QCOMPARE(v.name, expectedName);
    // The copy keeps the family id, so it can still be recognised as the same recipe, but it gets
    // its own runtime id.
    QCOMPARE(copy.familyId, lab.familyId);
    QVERIFY(copy.recipeId != lab.recipeId);
    // The Lab line had just an ingredient id; saving looks it up in the stock and fills in the
    // index, 7.
    QCOMPARE(copy.versions.at(1).items.at(0).ingredientIndex, 7);
    // The Lab keeps its own recipe.
    QCOMPARE(families(RecipeWorkspace::RecipeLab).size(), 1);
    QCOMPARE(families(RecipeWorkspace::RecipeLab).at(0).familyName, QStringLiteral("Carp Mix"));
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.first().startsWith(QStringLiteral("Save as My Recipe|Saved as My Recipe.\n\n")),
             qPrintable(m_messages.first()));
    QVERIFY2(m_messages.first().endsWith(messageTail), qPrintable(m_messages.first()));
    // Counts the listed names, which also shows that the doubled "Missing 1" appears once: twelve
    // missing ingredients give ten lines, and one missing gives one.
    QCOMPARE(m_messages.first().count(QStringLiteral("- Missing")), qMin(missingCount, 10));
    // The copy is appended, so its index equals the number of recipes that were there before.
    QCOMPARE(m_tab->workbench()->selection().familyIndexIn(RecipeWorkspace::MyRecipes), myNames.size());
    // The tab shows My Recipes with the copy selected.
    QCOMPARE(m_tab->workbench()->selection().workspace(), RecipeWorkspace::MyRecipes);
    QCOMPARE(part<QTableWidget>("recipeList")->currentRow(), myNames.size());
    QCOMPARE(m_tab->workbench()->selection().version()->name, expectedName);
    QCOMPARE(changed.count(), 1);
}

void TestRecipesTabLifecycle::usagePurposeHelpers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("canonical");
    QTest::addColumn<QString>("normalized");

    QTest::addRow("exact") << "Hookbait" << true << "Hookbait";
    QTest::addRow("blanks around") << " Hard hookbait " << true << "Hard hookbait";
    // Blanks around the text are forgiven but its case is not: the lower-case word is treated as
    // unknown and becomes empty.
    QTest::addRow("lower case") << "hookbait" << false << "";
    QTest::addRow("unknown") << "Spod mix" << false << "";
}

void TestRecipesTabLifecycle::usagePurposeHelpers()
{
    QFETCH(QString, text);
    QFETCH(bool, canonical);
    QFETCH(QString, normalized);

    QCOMPARE(isCanonicalUsagePurpose(text), canonical);
    QCOMPARE(normalizedUsagePurposeText(text), normalized);
    QCOMPARE(canonicalUsagePurposeText(text), normalized);

    // One Recipe is used for both calls below. The second call must therefore clear the purpose
    // left by the first, and not just leave the field alone.
    Recipe recipe;
    RecipeVersion version;
    version.usagePurpose = text;
    // The goal id is trimmed like the purpose, but it is not checked against a list of known
    // words.
    version.goalProfileId = QStringLiteral(" goal ");
    applyVersionUsageFields(recipe, version, RecipeType::Boilie, QStringLiteral("test"));
    QCOMPARE(recipe.usagePurpose, normalized);
    QCOMPARE(recipe.goalProfileId, QStringLiteral("goal"));
    applyVersionUsageFields(recipe, version, RecipeType::Wafter, QStringLiteral("test"));
    QCOMPARE(recipe.usagePurpose, QString());
}

// ---------------------------------------------------------------------------
// Snapshots

void TestRecipesTabLifecycle::snapshotCounts()
{
    // Three versions in one family make the difference visible: batches() gives one entry for the
    // active version, compares() gives one for each version.
    RecipeFamily f = family(QStringLiteral("Carp"), QStringLiteral("lia"), {}, RecipeType::Wafter);
    // The stored id has blanks around it and the snapshot must carry it without them, so ids can
    // be compared directly.
    f.familyId = QStringLiteral(" 6f1d7f0a-0000-4000-8000-000000000001 ");
    show(RecipeWorkspace::MyRecipes, {f}, 0);

    const QList<RecipeVersionSnapshot> batch = m_tab->workbench()->snapshots().batches();
    QCOMPARE(batch.size(), 1);
    QCOMPARE(batch.at(0).versionNumber, 3);
    QCOMPARE(batch.at(0).versionLabel, QStringLiteral("3"));
    QCOMPARE(batch.at(0).baitType, BaitType::Wafter);
    QCOMPARE(batch.at(0).familyId, QStringLiteral("6f1d7f0a-0000-4000-8000-000000000001"));

    const QList<RecipeVersionSnapshot> compare = m_tab->workbench()->snapshots().compares();
    QCOMPARE(compare.size(), 3);
    QCOMPARE(compare.at(0).versionNumber, 1);
    QVERIFY(compare.at(0).isLocked);
    QCOMPARE(compare.at(2).versionNumber, 3);

    const QList<Recipe> recipes = m_tab->workbench()->snapshots().recipes();
    QCOMPARE(recipes.size(), 1);
    QCOMPARE(recipes.at(0).baitType, BaitType::Wafter);
    // The runtime id is given once and then kept across pushes.
    const QString id = recipes.at(0).runtimeSessionId;
    QVERIFY(!id.isEmpty());
    QCOMPARE(m_tab->workbench()->snapshots().recipes().at(0).runtimeSessionId, id);
}

void TestRecipesTabLifecycle::labEntriesOnlyForInsights()
{
    setFamilies(RecipeWorkspace::MyRecipes, {family(QStringLiteral("Mine"), QStringLiteral("a"))});
    setFamilies(RecipeWorkspace::RecipeLab, {family(QStringLiteral("  Spicy Test  "), QStringLiteral("ia"))});

    const QList<Recipe> insights = m_tab->workbench()->snapshots().insightsRecipes();
    QCOMPARE(insights.size(), 2);
    QCOMPARE(insights.at(0).name, QStringLiteral("Mine"));
    // The prefix marks the entry as coming from the Lab, and the name is trimmed before it is
    // added.
    QCOMPARE(insights.at(1).name, QStringLiteral("[Lab] Spicy Test"));
    QCOMPARE(m_tab->workbench()->snapshots().recipes().size(), 1);
    QCOMPARE(m_tab->workbench()->snapshots().batches().size(), 1);
    QCOMPARE(m_tab->workbench()->snapshots().compares().size(), 1);
}

void TestRecipesTabLifecycle::snapshotsUseTheSettingsEggLiquid()
{
    RecipeFamily f = family(QStringLiteral("Carp"), QStringLiteral("a"));
    // 60 differs from the 55 of the settings, so each check shows which of the two values a
    // snapshot took.
    f.versions[0].mlPerEgg = 60.0;
    f.versions[0].eggSourceMode = EggSourceMode::Mixed;
    f.versions[0].eggSourceExplicitlySelected = true;
    setFamilies(RecipeWorkspace::MyRecipes, {f});

    QCOMPARE(m_tab->workbench()->snapshots().batches().at(0).mlPerEgg, 55.0);
    QCOMPARE(m_tab->workbench()->snapshots().batchForVersion(0, 0).mlPerEgg, 55.0);
    QCOMPARE(m_tab->workbench()->snapshots().compares().at(0).mlPerEgg, 55.0);
    // Every snapshot carries the chosen egg source: the batches, the comparison and the insights
    // analyse the version with the source the recipes tab analyses it with.
    QCOMPARE(m_tab->workbench()->snapshots().batches().at(0).eggSourceMode, EggSourceMode::Mixed);
    QCOMPARE(m_tab->workbench()->snapshots().compares().at(0).eggSourceMode, EggSourceMode::Mixed);
    QVERIFY(m_tab->workbench()->snapshots().compares().at(0).eggSourceExplicitlySelected);
    const Recipe recipe = m_tab->workbench()->snapshots().recipes().at(0);
    // The full recipe keeps the version's own 60 ml, whereas the batch and comparison snapshots
    // above take the value from the settings.
    QCOMPARE(recipe.mlPerEgg, 60.0);
    QCOMPARE(recipe.eggSourceMode, EggSourceMode::Mixed);
    QVERIFY(recipe.eggSourceExplicitlySelected);

    m_settings.eggLiquidMl = 48.0;
    applySettings();
    // Read again after the change: the snapshot is built from the settings in force now, not from
    // the 55 it gave before.
    QCOMPARE(m_tab->workbench()->snapshots().batches().at(0).mlPerEgg, 48.0);
}

void TestRecipesTabLifecycle::showcasesHiddenButReachableByIndex()
{
    m_settings.showPrebuiltRecipes = false;
    applySettings();
    // The showcase is put first on purpose of index: hiding it from the lists leaves "Mine" as the
    // one entry, yet it keeps its stored index 1.
    setFamilies(RecipeWorkspace::MyRecipes, {family(QStringLiteral("Show"), QStringLiteral("s")),
                                             family(QStringLiteral("Mine"), QStringLiteral("a"))});
    setFamilies(RecipeWorkspace::RecipeLab, {family(QStringLiteral("LabShow"), QStringLiteral("s"))});

    QCOMPARE(m_tab->workbench()->snapshots().batches().size(), 1);
    QCOMPARE(m_tab->workbench()->snapshots().batches().at(0).name, QStringLiteral("Mine"));
    QCOMPARE(m_tab->workbench()->snapshots().compares().size(), 1);
    QCOMPARE(m_tab->workbench()->snapshots().recipes().size(), 1);
    // The insights list takes Lab recipes as well, so a size of 1 shows that the Lab's showcase is
    // left out too.
    QCOMPARE(m_tab->workbench()->snapshots().insightsRecipes().size(), 1);
    // The index counts the stored families, not the listed ones, so 0 still reaches the hidden
    // showcase. Code that holds an index stays right when the setting changes.
    QCOMPARE(m_tab->workbench()->snapshots().batchForVersion(0, 0).name, QStringLiteral("Show"));
}

void TestRecipesTabLifecycle::unresolvedLinesResolvedForBatchesOnly()
{
    InventoryIngredientRow row;
    row.ingredientIndex = 12;
    row.id = QStringLiteral("birdfood");
    row.name = QStringLiteral("Birdfood");
    row.form = RecipeLineType::Dry;
    putStock({row});
    RecipeFamily f = family(QStringLiteral("Carp"), QStringLiteral("a"));
    // The line is still named "Fishmeal" while its id is that of the Birdfood row, so it can be
    // resolved through the id and not through the name.
    f.versions[0].items[0].ingredientId = QStringLiteral("birdfood");
    f.versions[0].items[0].ingredientIndex = -1;
    setFamilies(RecipeWorkspace::MyRecipes, {f});

    QCOMPARE(m_tab->workbench()->snapshots().batches().at(0).items.at(0).ingredientIndex, 12);
    // The comparison snapshot passes the unresolved -1 on, so its users have to cope with lines
    // that have no stock index.
    QCOMPARE(m_tab->workbench()->snapshots().compares().at(0).items.at(0).ingredientIndex, -1);
    // The stored line is not changed by a snapshot.
    QCOMPARE(families(RecipeWorkspace::MyRecipes).at(0).versions.at(0).items.at(0).ingredientIndex, -1);
}

void TestRecipesTabLifecycle::emptySnapshotOutOfRange_data()
{
    QTest::addColumn<int>("familyIndex");
    QTest::addColumn<int>("versionIndex");

    QTest::addRow("family past the end") << 1 << 0;
    QTest::addRow("negative family") << -1 << 0;
    // With one family of one version, index 0 is the only valid value in both places. The rows
    // step outside it by one, on each side for the family and above for the version.
    QTest::addRow("version past the end") << 0 << 1;
}

void TestRecipesTabLifecycle::emptySnapshotOutOfRange()
{
    QFETCH(int, familyIndex);
    QFETCH(int, versionIndex);

    setFamilies(RecipeWorkspace::MyRecipes, {family(QStringLiteral("Carp"), QStringLiteral("a"))});
    // The weight is set to 3 kg so that the neutral 1.0 below is seen to come from the empty
    // snapshot and not from the spin box.
    part<QDoubleSpinBox>("recipeBatchWeightSpin")->setValue(3.0);
    const RecipeVersionSnapshot snapshot = m_tab->workbench()->snapshots().batchForVersion(familyIndex, versionIndex);
    QVERIFY(snapshot.name.isEmpty());
    QVERIFY(snapshot.items.isEmpty());
    QCOMPARE(snapshot.versionNumber, 0);
    // Scale and weight are 1 and not 0 even without a recipe, so arithmetic with them leaves
    // amounts unchanged and does not divide by zero.
    QCOMPARE(snapshot.batchScaleFactor, 1.0);
    QCOMPARE(snapshot.batchWeightKg, 1.0);
    QCOMPARE(m_tab->workbench()->snapshots().batchForVersion(0, 0).batchWeightKg, 3.0);
}

// Supplies main() with the application object that widgets need and runs the slots. The generated
// moc code has to be included below, because the class with Q_OBJECT is declared in a source file
// and not in a header.
QTEST_MAIN(TestRecipesTabLifecycle)
#include "TestRecipesTabLifecycle.moc"
