/*
 * Exercises the pick of family and version that the recipe workbench holds for My Recipes and the
 * Recipe Lab, from selecting and switching to loading, removing, copying and repairing. Tests
 * typically install family lists in the session, act through the workbench's selection, then
 * compare what the selection reports with what the session now stores. Picks are list positions:
 * -1 stands for no family or, for a version, for following the active one, whereas version numbers
 * start at 1. The session, its directory and the workbench are rebuilt for every data row, so
 * lists must be installed again before a pick can name a family.
 */
#include "workbench/recipes/families/RecipeWorkspaceSelection.h"
#include "workbench/recipes/figures/RecipeFigures.h"

#include "analysis/nutrition/DryNutrition.h"
#include "session/AppSession.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "support/RecipeWorkbenchOverSession.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

/**
 * A family named `name` whose versions are written as letters: "a" active,
 * "i" inactive, "l" locked and active. Numbered from 1; `id` is its runtime id.
 */
RecipeFamily family(const QString &name, const QString &versions = QStringLiteral("a"), const QString &id = {})
{
    // Fields not set here keep their defaults. The repair test relies on that: familyId and
    // versionId start out empty, so it can tell whether ids were added.
    RecipeFamily f;
    f.familyName = name;
    f.recipeId = id;
    for (int i = 0; i < versions.size(); ++i) {
        RecipeVersion v;
        v.versionNumber = i + 1;
        v.name = name;
        const QChar kind = versions.at(i);
        // Any letter but "i" makes the version active, so "iai" gives numbers 1, 2 and 3 with
        // number 2 active, and "aa" gives two active versions at once. A locked but inactive
        // version has no letter; tests that need one set the flags afterwards.
        v.isActive = kind != QLatin1Char('i');
        v.isLocked = kind == QLatin1Char('l');
        f.versions.append(v);
    }
    return f;
}

// Keeps the list order, so comparing two results checks the order of the families as well as their
// names.
QStringList names(const QList<RecipeFamily> &families)
{
    QStringList out;
    for (const RecipeFamily &f : families)
        out.append(f.familyName);
    return out;
}

} // namespace

/** The pick of family and version in both workspaces, on a session and without widgets. */
class TestRecipeWorkspaceSelection : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this pair around every data row, not once per test function, so no pick or list
    // leaks from one row into the next.
    void init();
    void cleanup();

    void versionPickDecidesShownAndHistorical_data();
    void versionPickDecidesShownAndHistorical();
    void editGate_data();
    void editGate();
    void nutritionCoverageIsRecordedWhereEditable_data();
    void nutritionCoverageIsRecordedWhereEditable();
    void eachWorkspaceComesBackToItsFamily();
    void pickOutsideTheListGivesNoFamily();
    void loadKeepsTheShownFamily_data();
    void loadKeepsTheShownFamily();
    void removingAFamilyMovesThePick_data();
    void removingAFamilyMovesThePick();
    void removingAVersionFollowsTheActiveOne_data();
    void removingAVersionFollowsTheActiveOne();
    void appendedVersionIsActiveAndPicked();
    void repairKeepsOneActiveVersionQuietly_data();
    void repairKeepsOneActiveVersionQuietly();
    void aCopyGoesToItsAddressAndMovesOnlyItsOwnPick_data();
    void aCopyGoesToItsAddressAndMovesOnlyItsOwnPick();
    void withoutSessionNothingIsKept();
    void batchWeightScalesTheSnapshots_data();
    void batchWeightScalesTheSnapshots();

private:
    // Reads the session's list directly, which lets a test check what was stored independently of
    // what the selection says about it.
    const QList<RecipeFamily> &my() const { return m_session->myRecipeFamilies(); }
    const QList<RecipeFamily> &lab() const { return m_session->recipeLabFamilies(); }
    // Installs the list without going through the selection's replaceFamilies, so no family is
    // matched against the earlier pick. That is how a list can shrink behind a pick.
    void setMy(const QList<RecipeFamily> &list) { m_session->installMyRecipeFamilies(list); }
    void setLab(const QList<RecipeFamily> &list) { m_session->installRecipeLabFamilies(list); }

    // Declared in the order they depend on each other. Members are destroyed in reverse, so even
    // without cleanup the workbench would go before the session and the session before its
    // directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppSession> m_session;
    std::unique_ptr<RecipeWorkbench> m_workbench;
};

void TestRecipeWorkspaceSelection::init()
{
    // A failed QVERIFY here makes Qt Test skip the test function, so the tests may use m_session
    // and m_workbench without null checks.
    QVERIFY(TestSupport::startRecipeWorkbenchOverSession(m_dir, m_session, m_workbench));
}

void TestRecipeWorkspaceSelection::cleanup()
{
    // The workbench works on the session, so it goes first; the directory is deleted last, once
    // the session started over it is gone.
    m_workbench.reset();
    m_session.reset();
    m_dir.reset();
}

void TestRecipeWorkspaceSelection::versionPickDecidesShownAndHistorical_data()
{
    QTest::addColumn<int>("picked");
    QTest::addColumn<int>("shownNumber");
    QTest::addColumn<bool>("historical");

    // Three versions, the second active.
    QTest::addRow("none picked follows the active") << -1 << 2 << false;
    // Picks are positions and numbers are position plus one, so position 0 shows version number 1.
    QTest::addRow("older version") << 0 << 1 << true;
    // Picking the active version by its position is no different from picking none: historical
    // means that the pick differs from the active version, not that a pick was made.
    QTest::addRow("the active one") << 1 << 2 << false;
    QTest::addRow("newer inactive version") << 2 << 3 << true;
    // A position past the end falls back to the active version for display, but the pick still
    // isn't the active position, so the state stays historical and editing stays blocked.
    QTest::addRow("7 of three shows the active, as historical") << 7 << 2 << true;
}

void TestRecipeWorkspaceSelection::versionPickDecidesShownAndHistorical()
{
    QFETCH(int, picked);
    QFETCH(int, shownNumber);
    QFETCH(bool, historical);

    setMy({family(QStringLiteral("Base"), QStringLiteral("iai"))});
    RecipeWorkspaceSelection &selection = m_workbench->selection();
    selection.selectFamily(0);
    selection.selectVersion(picked);

    // Returns from the test when there is no version, before the next lines dereference the
    // pointer.
    QVERIFY(selection.version());
    QCOMPARE(selection.version()->versionNumber, shownNumber);
    QCOMPARE(selection.activeVersion()->versionNumber, 2);
    QCOMPARE(selection.inspectingHistoricalVersion(), historical);
    // No version here is locked, so the block can come only from looking at a historical version.
    // The lock's own effect is covered by editGate.
    QCOMPARE(selection.editingBlocked(), historical);
}

void TestRecipeWorkspaceSelection::editGate_data()
{
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<int>("picked");
    QTest::addColumn<bool>("blocked");

    QTest::addRow("unlocked active") << "a" << -1 << false;
    QTest::addRow("locked active blocks even when shown as current") << "l" << -1 << true;
    QTest::addRow("locked active picked explicitly") << "l" << 0 << true;
    // With no active version there is nothing for the pick to differ from, so the family counts
    // neither as historical nor as blocked.
    QTest::addRow("family without active version") << "ii" << -1 << false;
}

void TestRecipeWorkspaceSelection::editGate()
{
    QFETCH(QString, kinds);
    QFETCH(int, picked);
    QFETCH(bool, blocked);

    setMy({family(QStringLiteral("Gate"), kinds)});
    RecipeWorkspaceSelection &selection = m_workbench->selection();
    selection.selectFamily(0);
    selection.selectVersion(picked);

    QCOMPARE(selection.editingBlocked(), blocked);
    // The rows pick either nothing or the active version, so a block seen above is owed to the
    // lock alone.
    QVERIFY(!selection.inspectingHistoricalVersion());
}

void TestRecipeWorkspaceSelection::nutritionCoverageIsRecordedWhereEditable_data()
{
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<int>("picked"); // -2: no family picked
    QTest::addColumn<int>("recordedIndex"); // -1: nothing recorded

    QTest::addRow("editable active version") << "ia" << -1 << 1;
    QTest::addRow("locked active version keeps its record") << "il" << -1 << -1;
    QTest::addRow("historical version keeps its record") << "ia" << 0 << -1;
    // The -2 skips both select calls below, leaving the selection as init made it, with no family
    // picked.
    QTest::addRow("no family picked") << "a" << -2 << -1;
}

void TestRecipeWorkspaceSelection::nutritionCoverageIsRecordedWhereEditable()
{
    QFETCH(QString, kinds);
    QFETCH(int, picked);
    QFETCH(int, recordedIndex);

    RecipeFamily f = family(QStringLiteral("Cover"), kinds);
    // Every version starts with a record of 11 %, so one that was overwritten with the computed 30
    // % can be told from one that kept its own.
    AnalyticalCoverage stored;
    stored.hasCoverage = true;
    stored.proteinPct = 11.0;
    for (RecipeVersion &v : f.versions)
        v.analyticalCoverage = stored;
    setMy({f});
    RecipeWorkspaceSelection &selection = m_workbench->selection();
    if (picked > -2) {
        selection.selectFamily(0);
        selection.selectVersion(picked);
    }

    DryNutritionResult computed;
    computed.valid = true;
    computed.hasCoverage = true;
    computed.proteinPct = 30.0;
    computed.proteinCoverage01 = 0.5;
    // The return value says whether anything was recorded, which must agree with the row's
    // expected position.
    QCOMPARE(m_workbench->figures().recordShownNutritionCoverage(computed), recordedIndex >= 0);

    // Goes through all versions in the session, not just the shown one, so a record written to the
    // wrong version is caught. For "ia" with no version picked, position 0 must still read 11 and
    // position 1 must read 30.
    const QList<RecipeVersion> &versions = my().first().versions;
    for (int i = 0; i < versions.size(); ++i) {
        const AnalyticalCoverage &coverage = versions.at(i).analyticalCoverage;
        QVERIFY(coverage.hasCoverage);
        const double protein = i == recordedIndex ? 30.0 : 11.0;
        QVERIFY2(qAbs(coverage.proteinPct - protein) < 1e-9,
                 qPrintable(QStringLiteral("version %1: %2 %, expected %3 %").arg(i).arg(coverage.proteinPct).arg(protein)));
        if (i == recordedIndex) {
            // A covered share of 0.5 lies between none and all, so the stored state is Partial and
            // the share itself is kept beside it.
            QCOMPARE(coverage.protein.state, CoverageState::Partial);
            QVERIFY(qAbs(coverage.protein.coverage01 - 0.5) < 1e-9);
        }
    }
}

void TestRecipeWorkspaceSelection::eachWorkspaceComesBackToItsFamily()
{
    setMy({family(QStringLiteral("M0")), family(QStringLiteral("M1"), QStringLiteral("ia"))});
    setLab({family(QStringLiteral("L0")), family(QStringLiteral("L1")), family(QStringLiteral("L2"))});
    RecipeWorkspaceSelection &selection = m_workbench->selection();
    QCOMPARE(selection.workspace(), RecipeWorkspace::MyRecipes);
    // The return value reports a change, so asking for the workspace already open gives false.
    QVERIFY(!selection.setWorkspace(RecipeWorkspace::MyRecipes));

    selection.selectFamily(1);
    // Position 0 of "ia" is the inactive version. Inspecting it before leaving is what makes the
    // return to the active version visible later.
    selection.selectVersion(0);
    QVERIFY(selection.inspectingHistoricalVersion());

    // The Lab's first visit picks nothing; the list decides which row it shows.
    QVERIFY(selection.setWorkspace(RecipeWorkspace::RecipeLab));
    QCOMPARE(selection.familyIndex(), -1);
    QVERIFY(!selection.family());
    selection.selectFamily(2);
    QCOMPARE(selection.family()->familyName, QStringLiteral("L2"));

    // Back in My Recipes: the family it was left on, at its active version, not the inspected one.
    QVERIFY(selection.setWorkspace(RecipeWorkspace::MyRecipes));
    QCOMPARE(selection.family()->familyName, QStringLiteral("M1"));
    // The family pick survives the change of workspace but the version pick does not: it is back
    // at -1, which shows version number 2, the active one.
    QCOMPARE(selection.versionIndex(), -1);
    QVERIFY(!selection.inspectingHistoricalVersion());
    QCOMPARE(selection.version()->versionNumber, 2);
    // The hidden workspace's pick can be read without opening it, and it was not disturbed by the
    // switch back.
    QCOMPARE(selection.familyIndexIn(RecipeWorkspace::RecipeLab), 2);

    // A pick made for the hidden workspace is where it opens.
    selection.selectFamilyIn(RecipeWorkspace::RecipeLab, 0);
    // Picking for the hidden workspace must leave the open one alone; the new pick shows once the
    // Lab is opened, replacing L2 with L0.
    QCOMPARE(selection.family()->familyName, QStringLiteral("M1"));
    QVERIFY(selection.setWorkspace(RecipeWorkspace::RecipeLab));
    QCOMPARE(selection.family()->familyName, QStringLiteral("L0"));
}

void TestRecipeWorkspaceSelection::pickOutsideTheListGivesNoFamily()
{
    setMy({family(QStringLiteral("A")), family(QStringLiteral("B")), family(QStringLiteral("C"))});
    RecipeWorkspaceSelection &selection = m_workbench->selection();
    selection.selectFamily(2);
    QCOMPARE(selection.family()->familyName, QStringLiteral("C"));

    // The list shrank behind the pick: no family, never another one.
    setMy(my().mid(0, 2));
    // Position 2 was valid among three families and is past the end of two. It reads as -1 instead
    // of being moved to the nearest family, so nothing else can be edited by mistake.
    QCOMPARE(selection.familyIndex(), -1);
    QVERIFY(!selection.family());
    QVERIFY(!selection.version());
    QVERIFY(!selection.activeVersion());
    // Without a family nothing is blocked, so a false here doesn't mean there is something to
    // edit; family() has to be checked as well.
    QVERIFY(!selection.editingBlocked());

    // Any position below the list is reported as plain -1, not as the number that was passed in.
    selection.selectFamily(-5);
    QCOMPARE(selection.familyIndex(), -1);
}

void TestRecipeWorkspaceSelection::loadKeepsTheShownFamily_data()
{
    QTest::addColumn<QList<RecipeFamily>>("before");
    QTest::addColumn<int>("picked");
    QTest::addColumn<QList<RecipeFamily>>("loaded");
    QTest::addColumn<QString>("expected");

    const QList<RecipeFamily> before{family(QStringLiteral("Carp"), QStringLiteral("a"), QStringLiteral("id-1")),
                                     family(QStringLiteral("Tiger"), QStringLiteral("a"), QStringLiteral("id-2"))};
    QTest::addRow("same id at another place")
        << before << 1
        << QList<RecipeFamily>{family(QStringLiteral("New")), family(QStringLiteral("Tiger renamed"),
                                                                     QStringLiteral("a"), QStringLiteral("id-2"))}
        << "Tiger renamed";
    // The shown Carp has id-1 and the loaded one id-9. Both have ids, so the equal name is not
    // enough and the pick is dropped.
    QTest::addRow("an id decides even when the name is there")
        << before << 0
        << QList<RecipeFamily>{family(QStringLiteral("Carp"), QStringLiteral("a"), QStringLiteral("id-9"))} << "";
    // Spicy moves from position 1 to 0, so the pick must follow the family and not its position.
    // Matching ignores case and outer blanks, yet the loaded name keeps its own spelling.
    QTest::addRow("without ids the name decides, any case and blanks")
        << QList<RecipeFamily>{family(QStringLiteral("A")), family(QStringLiteral("Spicy"))} << 1
        << QList<RecipeFamily>{family(QStringLiteral(" spicy ")), family(QStringLiteral("A"))} << " spicy ";
    QTest::addRow("the shown family is gone") << before << 0
                                              << QList<RecipeFamily>{family(QStringLiteral("Other"))} << "";
    QTest::addRow("nothing was picked") << before << -1 << before << "";
    // A load that fails installs an empty list: nothing may stay picked.
    QTest::addRow("failed load leaves an empty list") << before << 1 << QList<RecipeFamily>{} << "";
}

void TestRecipeWorkspaceSelection::loadKeepsTheShownFamily()
{
    QFETCH(QList<RecipeFamily>, before);
    QFETCH(int, picked);
    QFETCH(QList<RecipeFamily>, loaded);
    QFETCH(QString, expected);

    // Leaves a pick in the Lab before anything happens in My Recipes, so the end of the test can
    // show that loading one workspace doesn't disturb the other.
    setLab({family(QStringLiteral("Lab"), QStringLiteral("ia"))});
    RecipeWorkspaceSelection &selection = m_workbench->selection();
    selection.setWorkspace(RecipeWorkspace::RecipeLab);
    selection.selectFamily(0);
    selection.selectVersion(0);
    selection.setWorkspace(RecipeWorkspace::MyRecipes);
    setMy(before);
    selection.selectFamily(picked);
    // An explicit version pick, even of the active version, has to be cleared by the load: the
    // same position may hold another version in the new list.
    selection.selectVersion(0);

    selection.replaceFamilies(RecipeWorkspace::MyRecipes, loaded);

    QCOMPARE(names(m_session->myRecipeFamilies()), names(loaded));
    // The family is null when no match was found. A null QString compares equal to the empty text
    // used in the rows.
    QCOMPARE(selection.family() ? selection.family()->familyName : QString(), expected);
    QCOMPARE(selection.versionIndex(), -1);
    QVERIFY(!selection.inspectingHistoricalVersion());
    if (expected.isEmpty()) {
        QCOMPARE(selection.familyIndex(), -1);
        QVERIFY(!selection.version());
    }
    // The other workspace keeps its pick.
    QCOMPARE(selection.familyIndexIn(RecipeWorkspace::RecipeLab), 0);
    QCOMPARE(names(m_session->recipeLabFamilies()), QStringList{QStringLiteral("Lab")});
}

void TestRecipeWorkspaceSelection::removingAFamilyMovesThePick_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<QString>("expected");

    // The pick stays at the removed position, limited to the new last one. Removing position 2 of
    // three leaves two families, so the pick becomes 1 and shows F1; removing the only one leaves
    // -1.
    QTest::addRow("first of three: the next takes its place") << 3 << 0 << 0 << "F1";
    QTest::addRow("middle of three") << 3 << 1 << 1 << "F2";
    QTest::addRow("last of three: the new last") << 3 << 2 << 1 << "F1";
    QTest::addRow("the only one: none") << 1 << 0 << -1 << "";
}

void TestRecipeWorkspaceSelection::removingAFamilyMovesThePick()
{
    QFETCH(int, count);
    QFETCH(int, removed);
    QFETCH(int, expectedIndex);
    QFETCH(QString, expected);

    RecipeWorkspaceSelection &selection = m_workbench->selection();
    // Removal acts on the open workspace, so the test runs in the Lab and later checks that My
    // Recipes was not touched.
    selection.setWorkspace(RecipeWorkspace::RecipeLab);
    QList<RecipeFamily> families;
    for (int i = 0; i < count; ++i)
        families.append(family(QStringLiteral("F%1").arg(i), QStringLiteral("ai")));
    setLab(families);
    selection.selectFamily(removed);
    // Position 1 of "ai" is inactive, so the pick is historical at the moment its family is
    // removed.
    selection.selectVersion(1);

    QVERIFY(selection.removeFamily(removed));
    QCOMPARE(m_session->recipeLabFamilies().size(), count - 1);
    QCOMPARE(selection.familyIndex(), expectedIndex);
    QCOMPARE(selection.family() ? selection.family()->familyName : QString(), expected);
    // The inspection of the removed family does not carry over to its neighbour.
    QCOMPARE(selection.versionIndex(), -1);
    QVERIFY(!selection.inspectingHistoricalVersion());
    QVERIFY(m_session->myRecipeFamilies().isEmpty());

    // After the removal, count - 1 is one past the new end: with three families at first,
    // positions 0 and 1 remain and 2 is refused. Refusing must leave the list as it is.
    QVERIFY(!selection.removeFamily(count - 1));
    QVERIFY(!selection.removeFamily(-1));
    QCOMPARE(m_session->recipeLabFamilies().size(), count - 1);
}

void TestRecipeWorkspaceSelection::removingAVersionFollowsTheActiveOne_data()
{
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<int>("picked");
    QTest::addColumn<int>("removed");
    QTest::addColumn<bool>("removes");
    QTest::addColumn<QList<int>>("numbersAfter");
    QTest::addColumn<int>("activeNumber");

    // The version that moves into the freed position becomes active. Numbers are not reassigned,
    // so 1 and 3 remain and 3 is active.
    QTest::addRow("active in the middle: the next takes over") << "iai" << 1 << 1 << true << QList<int>{1, 3} << 3;
    QTest::addRow("active last: the new last") << "iia" << 2 << 2 << true << QList<int>{1, 2} << 2;
    // The active version slides from position 2 to 1 when position 0 goes, so the pick has to be
    // moved with it to keep naming number 3.
    QTest::addRow("an inspected older one: the active stays") << "iia" << 0 << 0 << true << QList<int>{2, 3} << 3;
    // A family keeps at least one version, so removing the last remaining one is refused.
    QTest::addRow("the only version stays") << "a" << -1 << 0 << false << QList<int>{1} << 1;
    QTest::addRow("out of range") << "ai" << -1 << 2 << false << QList<int>{1, 2} << 1;
}

void TestRecipeWorkspaceSelection::removingAVersionFollowsTheActiveOne()
{
    QFETCH(QString, kinds);
    QFETCH(int, picked);
    QFETCH(int, removed);
    QFETCH(bool, removes);
    QFETCH(QList<int>, numbersAfter);
    QFETCH(int, activeNumber);

    // The family under test sits at position 1, so a removal that wrongly worked on the first
    // family would show in its version count at the end.
    setMy({family(QStringLiteral("Other")), family(QStringLiteral("Picked"), kinds)});
    RecipeWorkspaceSelection &selection = m_workbench->selection();
    selection.selectFamily(1);
    selection.selectVersion(picked);

    QCOMPARE(selection.removeVersion(removed), removes);
    QList<int> numbers;
    for (const RecipeVersion &v : m_session->myRecipeFamilies().at(1).versions)
        numbers.append(v.versionNumber);
    QCOMPARE(numbers, numbersAfter);
    QCOMPARE(selection.activeVersion()->versionNumber, activeNumber);
    QCOMPARE(selection.version()->versionNumber, activeNumber);
    if (removes) {
        // Exactly one active version, and the pick names it.
        QCOMPARE(selection.versionIndex(), selection.family()->activeFlagIndex());
        QCOMPARE(selection.family()->activeVersionIndex, selection.versionIndex());
        int active = 0;
        for (const RecipeVersion &v : selection.family()->versions)
            active += v.isActive;
        QCOMPARE(active, 1);
    } else {
        // A refused removal leaves the pick exactly as it was, here -1, instead of turning it into
        // a position.
        QCOMPARE(selection.versionIndex(), picked);
    }
    QCOMPARE(m_session->myRecipeFamilies().at(0).versions.size(), 1);
}

void TestRecipeWorkspaceSelection::aCopyGoesToItsAddressAndMovesOnlyItsOwnPick_data()
{
    QTest::addColumn<int>("workspace");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("copyIndex");
    QTest::addColumn<int>("shownNumberAfter");

    // My Recipes: Carp (v1 locked, v2 draft) shown at v2, Tench (v1 locked, v2 draft); the Lab shown elsewhere.
    QTest::addRow("the shown family's produced version") << int(RecipeWorkspace::MyRecipes) << 0 << 0 << 2 << 3;
    // A batch of another recipe: its copy is made there, the recipe open stays as it was.
    QTest::addRow("another family's version") << int(RecipeWorkspace::MyRecipes) << 1 << 0 << 2 << 2;
    QTest::addRow("a Lab version: the recipe open stays") << int(RecipeWorkspace::RecipeLab) << 0 << 0 << 1 << 2;
    QTest::addRow("a version past the family") << int(RecipeWorkspace::MyRecipes) << 0 << 2 << -1 << 2;
    QTest::addRow("a family past the list") << int(RecipeWorkspace::MyRecipes) << 2 << 0 << -1 << 2;
}

void TestRecipeWorkspaceSelection::aCopyGoesToItsAddressAndMovesOnlyItsOwnPick()
{
    QFETCH(int, workspace);
    QFETCH(int, family);
    QFETCH(int, version);
    QFETCH(int, copyIndex);
    QFETCH(int, shownNumberAfter);

    // The fetched column named family hides the helper function inside this test, so the helper is
    // called with a leading ::.
    RecipeFamily carp = ::family(QStringLiteral("Carp"), QStringLiteral("li"));
    // The letters give a locked active version and an inactive one. Swapping the flags makes the
    // first a locked older version and the second the active draft.
    carp.versions[0].isActive = false;
    carp.versions[1].isActive = true;
    RecipeFamily tench = carp;
    tench.familyName = QStringLiteral("Tench");
    setMy({carp, tench});
    setLab({::family(QStringLiteral("Trial"))});
    RecipeWorkspaceSelection &selection = m_workbench->selection();
    selection.setWorkspace(RecipeWorkspace::MyRecipes);
    selection.selectFamily(0);
    selection.selectActiveVersion();
    // Listens to the signal of the workspace the copy goes to, and is created after the lists are
    // installed so that only the copy itself can be counted.
    QSignalSpy announced(m_session.get(), workspace == int(RecipeWorkspace::RecipeLab) ? &AppSession::labRecipesChanged
                                                                                      : &AppSession::recipesChanged);

    const RecipeVersionAddress source{RecipeWorkspace(workspace), family, version};
    // The address holds positions while the note names a version number, hence version + 1. The
    // result is the position of the copy, or -1 when the address names no family or version.
    QCOMPARE(m_workbench->carryVersionOn(source, RecipeWorkbench::createdFromNote(version + 1)), copyIndex);

    // The shown family never changes. The shown number becomes 3 only when the copy was made in
    // that family; a copy made elsewhere leaves it at 2.
    QCOMPARE(selection.familyIndex(), 0);
    QCOMPARE(selection.version()->versionNumber, shownNumberAfter);
    QVERIFY(!selection.inspectingHistoricalVersion());
    // An address that leads nowhere must add no version and announce nothing.
    if (copyIndex < 0) {
        QCOMPARE(my().at(0).versions.size(), 2);
        QCOMPARE(my().at(1).versions.size(), 2);
        QVERIFY(announced.isEmpty());
        return;
    }
    // The copy is the family's only current version, editable, numbered next, and an edit the session saves.
    const RecipeFamily &copied = (workspace == int(RecipeWorkspace::RecipeLab) ? lab() : my()).at(family);
    // The copy is appended at the end: two versions in My Recipes give position 2 and number 3,
    // the Lab's single version gives position 1 and number 2.
    QCOMPARE(copied.versions.size(), copyIndex + 1);
    QCOMPARE(copied.activeFlagIndex(), copyIndex);
    QVERIFY(!copied.versions.at(copyIndex).isLocked);
    QCOMPARE(copied.versions.at(copyIndex).versionNumber, copyIndex + 1);
    QCOMPARE(copied.versions.at(copyIndex).versionNote, QStringLiteral("Created from version 1"));
    QVERIFY(!announced.isEmpty());
}

void TestRecipeWorkspaceSelection::appendedVersionIsActiveAndPicked()
{
    // A locked older version, inspected, and the active draft.
    RecipeFamily carp = family(QStringLiteral("Carp"), QStringLiteral("ia"));
    carp.versions[0].isLocked = true;
    setMy({carp});
    RecipeWorkspaceSelection &selection = m_workbench->selection();
    selection.selectFamily(0);
    selection.selectVersion(0);
    QVERIFY(selection.inspectingHistoricalVersion());

    // Taken by value, because appending changes the very list this version is read from.
    RecipeVersion restored = selection.family()->versions.at(0);
    restored.versionNumber = 3;
    restored.isLocked = false;
    // Passed in as inactive on purpose: appendActiveVersion has to set the flag itself and clear
    // it on the previous active version.
    restored.isActive = false;
    QCOMPARE(selection.appendActiveVersion(restored), 2);

    QCOMPARE(selection.versionIndex(), 2);
    QCOMPARE(selection.version()->versionNumber, 3);
    QCOMPARE(selection.activeVersion()->versionNumber, 3);
    QVERIFY(!selection.inspectingHistoricalVersion());
    QVERIFY(!selection.editingBlocked());
    QVERIFY(!m_session->myRecipeFamilies().at(0).versions.at(1).isActive);

    // Without a picked family there is nowhere to append, so the result is -1 and the version
    // count stays at three.
    selection.selectFamily(-1);
    QCOMPARE(selection.appendActiveVersion(restored), -1);
    QCOMPARE(m_session->myRecipeFamilies().at(0).versions.size(), 3);
}

void TestRecipeWorkspaceSelection::withoutSessionNothingIsKept()
{
    // A workbench whose session went: nothing it is handed is kept anywhere.
    m_workbench->setSession(nullptr);
    RecipeWorkspaceSelection &selection = m_workbench->selection();
    // Storing reports the failure through its return value; replaceFamilies below is checked by
    // reading the list back.
    QVERIFY(!selection.storeFamilies(RecipeWorkspace::MyRecipes, {family(QStringLiteral("Lost"))},
                                     RecipeStoreMode::Edit));
    QVERIFY(selection.familiesOf(RecipeWorkspace::MyRecipes).isEmpty());
    selection.replaceFamilies(RecipeWorkspace::RecipeLab, {family(QStringLiteral("Lost too"))});
    QVERIFY(selection.familiesOf(RecipeWorkspace::RecipeLab).isEmpty());
    selection.selectFamily(0);
    QVERIFY(!selection.family());
    QVERIFY(!selection.removeFamily(0));
}

void TestRecipeWorkspaceSelection::batchWeightScalesTheSnapshots_data()
{
    QTest::addColumn<double>("weightKg");
    QTest::addColumn<double>("factor");

    // The base weight is 1 kg, so the factor equals the weight in kilograms: 2.5 kg over 1 kg
    // gives 2.5.
    QTest::addRow("base weight") << 1.0 << 1.0;
    QTest::addRow("two and a half kilograms") << 2.5 << 2.5;
    QTest::addRow("half a kilogram") << 0.5 << 0.5;
}

void TestRecipeWorkspaceSelection::batchWeightScalesTheSnapshots()
{
    QFETCH(double, weightKg);
    QFETCH(double, factor);

    QCOMPARE(m_workbench->baseBatchWeightKg(), 1.0);
    m_workbench->setBatchWeight(weightKg);
    QCOMPARE(m_workbench->batchWeightKg(), weightKg);
    QVERIFY2(qAbs(m_workbench->batchScaleFactor() - factor) < 1e-12,
             qPrintable(QStringLiteral("%1 vs %2").arg(m_workbench->batchScaleFactor()).arg(factor)));
    // The snapshots other tabs take carry the same figures.
    setMy({family(QStringLiteral("Batch"))});
    const QList<RecipeVersionSnapshot> batch = m_workbench->snapshots().batches();
    // One family with one active version yields a single snapshot, which must hold the weight set
    // earlier.
    QCOMPARE(batch.size(), 1);
    QCOMPARE(batch.at(0).batchWeightKg, weightKg);
    QCOMPARE(batch.at(0).batchScaleFactor, m_workbench->batchScaleFactor());
}

void TestRecipeWorkspaceSelection::repairKeepsOneActiveVersionQuietly_data()
{
    QTest::addColumn<bool>("ensureIds");
    QTest::addRow("flags only") << false;
    QTest::addRow("flags and ids") << true;
}

void TestRecipeWorkspaceSelection::repairKeepsOneActiveVersionQuietly()
{
    QFETCH(bool, ensureIds);

    // Read with two active versions and without ids, as an old or hand-edited file can be.
    setMy({family(QStringLiteral("Other")), family(QStringLiteral("Twice"), QStringLiteral("aa"))});
    RecipeWorkspaceSelection &selection = m_workbench->selection();
    // The repair works on the picked family, so the one with two active versions has to be picked
    // first.
    selection.selectFamily(1);
    QSignalSpy changed(m_session.get(), &AppSession::recipesChanged);

    selection.repairPickedFamily(ensureIds);

    const RecipeFamily &repaired = my().at(1);
    // Checks that a single active flag is left, without fixing which of the two versions keeps it.
    QCOMPARE(int(std::count_if(repaired.versions.cbegin(), repaired.versions.cend(),
                               [](const RecipeVersion &v) { return v.isActive; })),
             1);
    // Ids must appear exactly when they were asked for, on the family and its first version alike.
    QCOMPARE(!repaired.familyId.isEmpty(), ensureIds);
    QCOMPARE(!repaired.versions.first().versionId.isEmpty(), ensureIds);
    // The family beside it is left alone, and a repair of what was read is no edit to announce.
    QCOMPARE(my().at(0).familyId, QString());
    QCOMPARE(changed.count(), 0);
}

QTEST_GUILESS_MAIN(TestRecipeWorkspaceSelection)
#include "TestRecipeWorkspaceSelection.moc"
