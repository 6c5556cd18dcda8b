/*
 * Checks how a workspace's family list turns into the rows of the recipe list and back, and how
 * names are made unique or labelled there. Each case installs made-up families into a new session,
 * builds RecipeFamilyRows over a workbench on that session and compares its answers with the data
 * row. Family index and row are different numbers: a family without an active version, or a
 * showcase hidden by the settings, keeps its index but takes no row. The workspace travels through
 * the data tables as an int, 0 for My Recipes and 1 for the Lab.
 */
#include "workbench/recipes/families/RecipeFamilyRows.h"

#include "core/AppSettings.h"
#include "session/AppSession.h"
#include "support/Builders.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

/** Which family of a workspace stands at which row of the recipe list, on a session and without widgets. */
class TestRecipeFamilyRows : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every data row as well as every test function, so families,
    // settings and selection from one case never reach the next.
    void init();
    void cleanup();

    void rowMapsToFamily_data();
    void rowMapsToFamily();
    void rowOfFamilyByKeyOrName_data();
    void rowOfFamilyByKeyOrName();
    void uniqueName_data();
    void uniqueName();
    void labSelectorNamesCarryTheTypeOnce_data();
    void labSelectorNamesCarryTheTypeOnce();

private:
    void showShowcases(bool shown);
    /** One family per letter of `kinds` ("a" active, "i" inactive, "l" locked, "s" showcase), named F0, F1, … */
    static QList<RecipeFamily> lettered(const QString &kinds);

    // Declared in order of dependence: members are destroyed in reverse, so the workbench goes
    // before the session it points to, and the session before its directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppSession> m_session;
    std::unique_ptr<RecipeWorkbench> m_workbench;
};

void TestRecipeFamilyRows::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_session = std::make_unique<AppSession>();
    m_session->setDataDirectory(m_dir->path());
    // Over the session from the start, so the workbench reads the session's settings (the showcase switch).
    m_workbench = std::make_unique<RecipeWorkbench>(m_session.get());
}

void TestRecipeFamilyRows::cleanup()
{
    // The workbench was given a raw pointer to the session, so it has to go first; the directory
    // is removed last, once the session using it is gone.
    m_workbench.reset();
    m_session.reset();
    m_dir.reset();
}

// Changes the one switch on a copy of the current settings and hands the whole copy back, so the
// other settings keep their values.
void TestRecipeFamilyRows::showShowcases(bool shown)
{
    AppSettings settings = m_session->settings();
    settings.showPrebuiltRecipes = shown;
    m_session->setSettings(settings);
}

QList<RecipeFamily> TestRecipeFamilyRows::lettered(const QString &kinds)
{
    QList<RecipeFamily> families;
    // Each family gets a single letter, so its index is the letter's position: "lsa" gives F0
    // locked, F1 showcase, F2 active. An empty string gives an empty list.
    for (int i = 0; i < kinds.size(); ++i)
        families.append(TestSupport::lettersFamily(QStringLiteral("F%1").arg(i), kinds.mid(i, 1)));
    return families;
}

void TestRecipeFamilyRows::rowMapsToFamily_data()
{
    QTest::addColumn<int>("workspace");
    QTest::addColumn<bool>("showcasesShown");
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<int>("row");
    // The index in the installed family list, not a row; -1 means that no family stands at that
    // row.
    QTest::addColumn<int>("expected");

    QTest::addRow("first row") << 0 << true << "aia" << 0 << 0;
    // Of "aia" the families 0 and 2 are listed, so row 1 is family 2 and row 2 is already past the
    // end.
    QTest::addRow("inactive family has no row, the next moves up") << 0 << true << "aia" << 1 << 2;
    QTest::addRow("past the last row") << 0 << true << "aia" << 2 << -1;
    QTest::addRow("negative row") << 0 << true << "aia" << -1 << -1;
    QTest::addRow("showcase hidden in My Recipes when off") << 0 << false << "sa" << 0 << 1;
    QTest::addRow("showcase listed in My Recipes when on") << 0 << true << "sa" << 0 << 0;
    QTest::addRow("showcase listed in the Lab even when off") << 1 << false << "sa" << 0 << 0;
    QTest::addRow("inactive family has no row in the Lab either") << 1 << true << "iaa" << 0 << 1;
    // With showcases off, "lsa" lists families 0 and 2: the locked one holds row 0 and row 1 is
    // family 2.
    QTest::addRow("locked family keeps its row") << 0 << false << "lsa" << 1 << 2;
}

void TestRecipeFamilyRows::rowMapsToFamily()
{
    QFETCH(int, workspace);
    QFETCH(bool, showcasesShown);
    QFETCH(QString, kinds);
    QFETCH(int, row);
    QFETCH(int, expected);

    showShowcases(showcasesShown);
    const RecipeWorkspace shown = RecipeWorkspace(workspace);
    // Fills only the workspace under test; the last check relies on the other list staying empty.
    if (shown == RecipeWorkspace::MyRecipes)
        m_session->installMyRecipeFamilies(lettered(kinds));
    else
        m_session->installRecipeLabFamilies(lettered(kinds));
    m_workbench->selection().setWorkspace(shown);
    const RecipeFamilyRows rows(*m_workbench);

    QCOMPARE(rows.familyIndexAt(shown, row), expected);
    // Without a family there is nothing to map back to a row, so the checks below apply to listed
    // families only.
    if (expected < 0)
        return;
    // Both ways agree, and the row of the picked family is the row it was picked at.
    QCOMPARE(rows.rowOf(shown, expected), row);
    // The rows before a listed family are its row: the one a removed family leaves behind.
    QCOMPARE(rows.rowsBefore(shown, expected), row);
    // The rows object was built before this selection, so pickedRow() has to read the workbench's
    // current selection.
    m_workbench->selection().selectFamily(expected);
    QCOMPARE(rows.pickedRow(), row);
    // The other workspace's list holds nothing, so it has no row there.
    const RecipeWorkspace other = shown == RecipeWorkspace::MyRecipes ? RecipeWorkspace::RecipeLab
                                                                      : RecipeWorkspace::MyRecipes;
    QCOMPARE(rows.familyIndexAt(other, row), -1);
}

void TestRecipeFamilyRows::rowOfFamilyByKeyOrName_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    // A row this time, not an index: Beta is family 2 but stands at row 1, because Idle takes
    // none.
    QTest::addColumn<int>("expected");

    // Families: Alpha, Idle (no active version), Beta.
    QTest::addRow("by name, any case, trimmed") << "" << "  BETA " << 1;
    // The stored key is "KEY-alpha", so this case also needs keys to match in any letter case.
    QTest::addRow("by key wins over the name") << "key-alpha" << "Beta" << 0;
    QTest::addRow("family without active version") << "" << "Idle" << -1;
    QTest::addRow("both blank") << " " << "" << -1;
}

void TestRecipeFamilyRows::rowOfFamilyByKeyOrName()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(int, expected);

    RecipeFamily alpha = TestSupport::lettersFamily(QStringLiteral("Alpha"));
    alpha.recipeId = QStringLiteral("KEY-alpha");
    m_session->installMyRecipeFamilies({alpha, TestSupport::lettersFamily(QStringLiteral("Idle"), QStringLiteral("i")),
                                        TestSupport::lettersFamily(QStringLiteral("Beta"))});
    QCOMPARE(RecipeFamilyRows(*m_workbench).rowOfFamily(key, name), expected);
}

void TestRecipeFamilyRows::uniqueName_data()
{
    QTest::addColumn<int>("workspace");
    QTest::addColumn<QStringList>("mine");
    QTest::addColumn<QStringList>("lab");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::addRow("free name") << 0 << QStringList{"Other"} << QStringList{} << "Base" << "Base";
    // "base" takes "Base" despite its case and "Base 2" is taken as well, so counting goes on to
    // 3.
    QTest::addRow("other case taken, 2 taken too") << 0 << QStringList{"base", "Base 2"} << QStringList{} << "Base"
                                                   << "Base 3";
    QTest::addRow("first suffix free") << 0 << QStringList{"Base"} << QStringList{} << "Base" << "Base 2";
    QTest::addRow("a Lab name does not take a My Recipes one") << 0 << QStringList{} << QStringList{"Base"} << "Base"
                                                               << "Base";
    // "Base" is taken in the Lab, but the "Base 2" of My Recipes does not count there, so 2 is
    // free.
    QTest::addRow("the Lab counts its own") << 1 << QStringList{"Base 2"} << QStringList{"Base"} << "Base"
                                            << "Base 2";
}

void TestRecipeFamilyRows::uniqueName()
{
    QFETCH(int, workspace);
    QFETCH(QStringList, mine);
    QFETCH(QStringList, lab);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    QList<RecipeFamily> myFamilies;
    for (const QString &taken : mine)
        myFamilies.append(TestSupport::lettersFamily(taken));
    QList<RecipeFamily> labFamilies;
    for (const QString &taken : lab)
        labFamilies.append(TestSupport::lettersFamily(taken));
    m_session->installMyRecipeFamilies(myFamilies);
    m_session->installRecipeLabFamilies(labFamilies);
    QCOMPARE(RecipeFamilyRows(*m_workbench).uniqueName(RecipeWorkspace(workspace), name), expected);
}

void TestRecipeFamilyRows::labSelectorNamesCarryTheTypeOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("shown");

    QTest::addRow("suffix added") << "Trial" << int(RecipeType::Popup) << "Trial (popup)";
    QTest::addRow("suffix kept, not doubled") << "Trial (wafter)" << int(RecipeType::Wafter) << "Trial (wafter)";
    // The outer blanks go, while the suffix is recognised in any case and keeps its capitals.
    QTest::addRow("suffix in another case, blanks around") << " Trial (BOILIE) " << int(RecipeType::Boilie)
                                                          << "Trial (BOILIE)";
    QTest::addRow("another type's suffix is not this one") << "Trial (popup)" << int(RecipeType::Boilie)
                                                          << "Trial (popup) (boilie)";
}

void TestRecipeFamilyRows::labSelectorNamesCarryTheTypeOnce()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QString, shown);

    // A family without an active version has no row, so no entry either; the entries follow the rows.
    m_session->installRecipeLabFamilies({TestSupport::lettersFamily(QStringLiteral("Idle"), QStringLiteral("i")),
                                         TestSupport::lettersFamily(name, QStringLiteral("a"), 1, RecipeType(type))});
    // Comparing the whole list also proves that Idle adds no entry, not even an empty one.
    QCOMPARE(RecipeFamilyRows(*m_workbench).labSelectorNames(), QStringList{shown});
}

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestRecipeFamilyRows)
#include "TestRecipeFamilyRows.moc"
