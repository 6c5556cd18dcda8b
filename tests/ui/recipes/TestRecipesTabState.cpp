/*
 * Drives a recipes tab over a session and checks what the list row, the picked version and the
 * showcase setting make of the families held there. Qt Test calls init() before and cleanup()
 * after each data row, so session, settings and tab are set up anew each time. Tests about the
 * current recipe put their families in with show() and read the outcome through the workbench's
 * selection or figures. Tests about settings edit m_settings and then call applySettings(),
 * counting the session's change signals where it matters who gets told.
 */
#include "workbench/recipes/improvements/RecipeLabGuidedHost.h"
#include "workbench/recipes/figures/RecipeFigures.h"
#include "workbench/recipes/families/RecipeFamilyRows.h"
#include "core/AppSettings.h"
#include "core/RecipeFamily.h"
#include "session/AppSession.h"
#include "storage/ShowcaseRecipes.h"
#include "support/Builders.h"
#include "support/ui/RecipesTabFixture.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

/** Versions of a family, each "a" (active), "l" (active and locked), "i" (inactive) or "s" (active showcase). */
RecipeFamily family(const QString &name, const QString &versions = QStringLiteral("a"),
                    RecipeType type = RecipeType::Boilie)
{
    return TestSupport::lettersFamily(name, versions, 1, type);
}

// `index` must lie within the showcase list. The name comes back trimmed, so the only blanks
// around it in a data row are those the row adds itself.
QString showcaseName(int index)
{
    return ShowcaseRecipes().at(index).name.trimmed();
}

} // namespace

// Session, tab, settings and the helpers used below come from the fixture base. QObject has to
// stay the first base, because moc requires it. Qt Test finds the private slots by name and pairs
// each `x_data` with `x`.
class TestRecipesTabState : public QObject, protected RecipesTabFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void currentRecipeCarriesTypeAndPurpose_data();
    void currentRecipeCarriesTypeAndPurpose();
    void currentRecipeKeepsItsSessionId();
    void noCurrentRecipe();
    void showcasesAreAddedOnce_data();
    void showcasesAreAddedOnce();
    void currentRecipeIdIsTheRuntimeId();
    void newFamilyHasOneActiveVersion();
    void installingFamiliesAddsIdsAndShowcases_data();
    void installingFamiliesAddsIdsAndShowcases();
    void showcaseSwitchAddsButNeverRemoves();
    void massTotalsFollowTheCurrentVersion_data();
    void massTotalsFollowTheCurrentVersion();

private:
    /** Puts `list` into workspace `workspace` of the session and selects list row `row`. */
    void show(RecipeWorkspace workspace, const QList<RecipeFamily> &list, int row);
};

void TestRecipesTabState::init()
{
    // A failed check in init() makes Qt Test skip the test function, so no test runs on a session
    // without its directory. The settings are reset before the tab opens, which keeps values
    // changed by an earlier row out of it.
    openSession();
    QVERIFY(m_dir->isValid());
    m_settings = AppSettings();
    openTab();
}

void TestRecipesTabState::cleanup()
{
    closeTab();
}

// The families go in before the row is chosen, and the table gets enough rows first, because
// setCurrentCell() on a row that does not exist leaves no current cell. With two families and row
// 0 the table has two rows, so a test can move on to row 1 itself.
void TestRecipesTabState::show(RecipeWorkspace workspace, const QList<RecipeFamily> &list, int row)
{
    setFamilies(workspace, list);
    m_tab->workbench()->selection().setWorkspace(workspace);
    // The list's rows are filled by the loading code; the mapping only needs the current row.
    part<QTableWidget>("recipeList")->setRowCount(qMax(list.size(), row + 1));
    part<QTableWidget>("recipeList")->setCurrentCell(row, 0);
}

void TestRecipesTabState::currentRecipeCarriesTypeAndPurpose_data()
{
    // The type travels as int, so the enum needs no metatype of its own. Plain literals streamed
    // into a row are stored as QString, which matches the other three columns.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("baitType");
    QTest::addColumn<QString>("purpose");

    // `stored` is what the version holds, `purpose` what the current recipe may show. The wafter
    // and pop-up rows end up empty whatever was stored, while a boilie keeps a known label after
    // trimming: " Hookbait " gives "Hookbait", but "hookbait" differs in case and gives "".
    QTest::addRow("wafter drops Hookbait") << int(RecipeType::Wafter) << "Hookbait" << "wafter" << "";
    QTest::addRow("pop-up drops a boilie purpose") << int(RecipeType::Popup) << "Feeding boilie" << "popup" << "";
    QTest::addRow("boilie trims blanks") << int(RecipeType::Boilie) << " Hookbait " << "boilie" << "Hookbait";
    QTest::addRow("boilie lower case is not a label") << int(RecipeType::Boilie) << "hookbait" << "boilie" << "";
    QTest::addRow("boilie hard hookbait") << int(RecipeType::Boilie) << "Hard hookbait" << "boilie"
                                          << "Hard hookbait";
}

void TestRecipesTabState::currentRecipeCarriesTypeAndPurpose()
{
    QFETCH(int, type);
    QFETCH(QString, stored);
    QFETCH(QString, baitType);
    QFETCH(QString, purpose);

    RecipeFamily f = family(QStringLiteral("Typed"), QStringLiteral("a"), RecipeType(type));
    f.versions[0].usagePurpose = stored;
    // The blanks must be gone in the current recipe, which is expected to carry "balanced". The
    // egg count and the single default line must come through unchanged.
    f.versions[0].goalProfileId = QStringLiteral("  balanced ");
    f.versions[0].eggsPerKg = 6.0;
    f.versions[0].items.append(RecipeLine{});
    show(RecipeWorkspace::MyRecipes, {f}, 0);

    // Runs the same checks on the non-const and the const overload of recipe(). The cast gives
    // both list entries one type, without which the braces would not deduce.
    for (const Recipe *recipe : {static_cast<const Recipe *>(m_tab->workbench()->selection().recipe()),
                                 std::as_const(m_tab->workbench()->selection()).recipe()}) {
        QVERIFY(recipe);
        QCOMPARE(recipe->baitType, baitTypeFromText(baitType));
        QCOMPARE(recipe->usagePurpose, purpose);
        QCOMPARE(recipe->goalProfileId, QStringLiteral("balanced"));
        QCOMPARE(recipe->eggsPerKg, 6.0);
        QCOMPARE(recipe->items.size(), 1);
    }
}

void TestRecipesTabState::currentRecipeKeepsItsSessionId()
{
    show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("One")), family(QStringLiteral("Two"))}, 0);
    Recipe *first = m_tab->workbench()->selection().recipe();
    // Kept as a copy, because `first` points to an object whose content is about to be replaced by
    // the second family's.
    const QString id = ensureRecipeSessionId(first);
    QVERIFY(!id.isEmpty());

    // Each call rebuilds the same object: the pointer stays, the content follows the selection.
    part<QTableWidget>("recipeList")->setCurrentCell(1, 0);
    Recipe *second = m_tab->workbench()->selection().recipe();
    QCOMPARE(second, first);
    QCOMPARE(second->name, QStringLiteral("Two"));
    // The session id belongs to the reused object, not to the family shown in it, so rebuilding
    // the content must not clear it.
    QCOMPARE(second->runtimeSessionId, id);
    // The const overload keeps an object of its own.
    QVERIFY(std::as_const(m_tab->workbench()->selection()).recipe() != first);
}

void TestRecipesTabState::noCurrentRecipe()
{
    // Row 0 is current, yet both versions are inactive. With no active version to fall back on
    // there is no recipe, and the family key reads as empty too.
    show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("Closed"), QStringLiteral("ii"))}, 0);
    QVERIFY(!m_tab->workbench()->selection().version());
    QVERIFY(!m_tab->workbench()->selection().activeVersion());
    QVERIFY(!m_tab->workbench()->selection().recipe());
    QVERIFY(m_tab->workbench()->selection().pickedFamilyKey().isEmpty());

    // Without a session both lists read as empty.
    const auto detachedWorkbench = std::make_unique<RecipeWorkbench>(m_session.get());
    detachedWorkbench->setSession(nullptr);
    // Declared after the workbench it points to, so it is destroyed first.
    RecipesTab detached(detachedWorkbench.get(), nullptr);
    QVERIFY(detached.workbench()->selection().familiesOf(RecipeWorkspace::MyRecipes).isEmpty());
    QVERIFY(detached.workbench()->selection().familiesOf(RecipeWorkspace::RecipeLab).isEmpty());
    // -1 stands for a row that maps to no family.
    QCOMPARE(RecipeFamilyRows(*detachedWorkbench).familyIndexAt(RecipeWorkspace::MyRecipes, 0), -1);
}

void TestRecipesTabState::showcasesAreAddedOnce_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<int>("added");

    // Expected counts are derived from the showcase list, so adding or dropping a showcase needs
    // no change here.
    const int all = int(ShowcaseRecipes().size());
    QTest::addRow("empty list gets all") << QStringList{} << all;
    QTest::addRow("user family in another case and with blanks blocks one")
        << QStringList{QStringLiteral("  ") + showcaseName(0).toUpper() + QStringLiteral(" ")} << all - 1;
    QTest::addRow("unrelated names block nothing") << QStringList{QStringLiteral("My boilie")} << all;
}

void TestRecipesTabState::showcasesAreAddedOnce()
{
    QFETCH(QStringList, existing);
    QFETCH(int, added);

    QList<RecipeFamily> families;
    for (const QString &name : existing)
        families.append(family(name));
    appendShowcaseFamilies(families);
    QCOMPARE(families.size(), existing.size() + added);
    // Showcases are appended behind the families already there, so the new ones start at
    // existing.size(). Appending alone hands out no runtime id, hence the empty recipeId.
    for (int i = existing.size(); i < families.size(); ++i) {
        const RecipeFamily &f = families.at(i);
        QVERIFY2(RecipeWorkbench::familyIsBuiltInShowcase(f), qPrintable(f.familyName));
        QCOMPARE(f.versions.size(), 1);
        QVERIFY(f.versions.first().isActive);
        QVERIFY(!f.versions.first().isLocked);
        QVERIFY(f.recipeId.isEmpty());
        QVERIFY(!f.versions.first().items.isEmpty());
    }

    // A second pass finds every showcase by name.
    appendShowcaseFamilies(families);
    QCOMPARE(families.size(), existing.size() + added);
}

void TestRecipesTabState::currentRecipeIdIsTheRuntimeId()
{
    RecipeFamily named = family(QStringLiteral("Named"));
    RecipeFamily withId = family(QStringLiteral("WithId"));
    // An id set beforehand must survive being stored; the first family covers the case where one
    // has to be given.
    withId.recipeId = QStringLiteral("6f1c2d1e-0000-4000-8000-000000000001");
    show(RecipeWorkspace::MyRecipes, {named, withId}, 0);
    // A family that came without one has the id the session gave it, not its name.
    const QString given = families(RecipeWorkspace::MyRecipes).at(0).recipeId;
    QVERIFY(isValidUuidString(given));
    QCOMPARE(m_tab->workbench()->selection().pickedFamilyKey(), given);
    part<QTableWidget>("recipeList")->setCurrentCell(1, 0);
    QCOMPARE(m_tab->workbench()->selection().pickedFamilyKey(), withId.recipeId);
}

void TestRecipesTabState::newFamilyHasOneActiveVersion()
{
    // The new version takes its mlPerEgg from this setting, so it has to be applied before the
    // family is made.
    m_settings.eggLiquidMl = 48.0;
    applySettings();
    const RecipeFamily created = m_tab->workbench()->guidedHost().newLabFamily(QStringLiteral("Fresh"), RecipeType::Popup);
    QCOMPARE(created.familyName, QStringLiteral("Fresh"));
    QCOMPARE(created.type, RecipeType::Popup);
    QCOMPARE(created.versions.size(), 1);
    const RecipeVersion &version = created.versions.first();
    QVERIFY(version.isActive);
    QCOMPARE(version.versionNumber, 1);
    QCOMPARE(version.versionNote, QStringLiteral("Initial lab version"));
    QCOMPARE(version.name, QStringLiteral("Fresh"));
    QCOMPARE(version.mlPerEgg, 48.0);
    QVERIFY(version.items.isEmpty());
    // A version without lines counts as complete in cost.
    QVERIFY(version.costComplete);
    QVERIFY(version.createdAt.isValid());
    QVERIFY(isValidUuidString(created.familyId));
    QVERIFY(isValidUuidString(version.versionId));
    // The runtime id comes with storing it, as for every family the session holds.
    const int added = m_workbench->editor().addFamily(RecipeWorkspace::RecipeLab, created);
    // Must hold before `added` is used as an index; QVERIFY leaves the test when it fails.
    QVERIFY(added >= 0);
    const QString id = families(RecipeWorkspace::RecipeLab).at(added).recipeId;
    QVERIFY(isValidUuidString(id));
    // QUuid::toString() puts braces around an id by default; the stored form has none.
    QVERIFY(!id.contains(QLatin1Char('{')));
}

void TestRecipesTabState::installingFamiliesAddsIdsAndShowcases_data()
{
    QTest::addColumn<bool>("showShowcases");
    QTest::addRow("showcases on") << true;
    QTest::addRow("showcases off") << false;
}

void TestRecipesTabState::installingFamiliesAddsIdsAndShowcases()
{
    QFETCH(bool, showShowcases);
    m_settings.showPrebuiltRecipes = showShowcases;
    applySettings();
    // The spies are attached after the setting is applied and before the families go in, so they
    // count only what installing emits.
    QSignalSpy sessionSpy(m_session.get(), &AppSession::recipesChanged);
    QSignalSpy labSpy(m_session.get(), &AppSession::labRecipesChanged);

    // The session as its recipe files' reader leaves it, and a tab built over it.
    showFamilies({family(QStringLiteral("Mine"))}, {family(QStringLiteral("Trial"))});

    // A reference, so the later size check reads the session's list as it is then.
    const QList<RecipeFamily> &mine = m_session->myRecipeFamilies();
    const int showcases = showShowcases ? int(ShowcaseRecipes().size()) : 0;
    QCOMPARE(mine.size(), 1 + showcases);
    // Compares addresses: the selection hands out the session's own list, not a copy.
    QCOMPARE(&m_tab->workbench()->selection().familiesOf(RecipeWorkspace::MyRecipes), &m_session->myRecipeFamilies());
    QVERIFY(isValidUuidString(mine.first().recipeId));
    // Showcases join the user's recipes only; the lab list keeps its single family in both rows.
    QCOMPARE(m_tab->workbench()->selection().familiesOf(RecipeWorkspace::RecipeLab).size(), 1);
    QVERIFY(isValidUuidString(m_tab->workbench()->selection().familiesOf(RecipeWorkspace::RecipeLab).first().recipeId));
    // Installing is loading: nobody is told, nothing is saved.
    QCOMPARE(sessionSpy.count(), 0);
    QCOMPARE(labSpy.count(), 0);
    // The installed lists count as following the setting: the same setting again changes nothing.
    applySettings();
    QCOMPARE(mine.size(), 1 + showcases);
    QCOMPARE(sessionSpy.count(), 0);
}

void TestRecipesTabState::showcaseSwitchAddsButNeverRemoves()
{
    m_settings.showPrebuiltRecipes = false;
    applySettings();
    showFamilies({family(QStringLiteral("Mine"))});
    // Attached after the families are in, so the counts below come from the settings alone. They
    // are running totals.
    QSignalSpy sessionSpy(m_session.get(), &AppSession::recipesChanged);
    const int all = int(ShowcaseRecipes().size());

    // Unchanged setting: nothing happens.
    applySettings();
    QCOMPARE(sessionSpy.count(), 0);

    m_settings.showPrebuiltRecipes = true;
    applySettings();
    QCOMPARE(m_session->myRecipeFamilies().size(), 1 + all);
    QCOMPARE(sessionSpy.count(), 1);

    m_settings.showPrebuiltRecipes = false;
    applySettings();
    // Switching off removes no family but still tells listeners once, which takes the count from 1
    // to 2.
    QCOMPARE(m_session->myRecipeFamilies().size(), 1 + all);
    QCOMPARE(sessionSpy.count(), 2);
    // Hidden by the row mapping instead: only the user's family has a row.
    part<QTableWidget>("recipeList")->setRowCount(1 + all);
    // The table has a row for every family, so the -1 for row 1 comes from the mapping and not
    // from a missing row.
    QCOMPARE(RecipeFamilyRows(*m_workbench).familyIndexAt(m_workbench->selection().workspace(), 0), 0);
    QCOMPARE(RecipeFamilyRows(*m_workbench).familyIndexAt(m_workbench->selection().workspace(), 1), -1);

    // On again: the showcases are there already, none is added twice.
    m_settings.showPrebuiltRecipes = true;
    applySettings();
    QCOMPARE(m_session->myRecipeFamilies().size(), 1 + all);
}

void TestRecipesTabState::massTotalsFollowTheCurrentVersion_data()
{
    // Index into the family's versions, not a version number: 0 is version 1. -1 picks none and
    // leaves the active version current.
    QTest::addColumn<int>("selected");
    QTest::addColumn<double>("dry");
    QTest::addColumn<double>("nonDry");

    // Version 1 (inactive): 300 g dry, 20 ml liquid; version 2 (active): 900 g dry, 50 ml liquid.
    QTest::addRow("active version") << -1 << 900.0 << 50.0;
    QTest::addRow("inspected older version") << 0 << 300.0 << 20.0;
}

void TestRecipesTabState::massTotalsFollowTheCurrentVersion()
{
    QFETCH(int, selected);
    QFETCH(double, dry);
    QFETCH(double, nonDry);

    // "ia" puts the inactive version at index 0 and the active one at index 1.
    RecipeFamily f = family(QStringLiteral("Totals"), QStringLiteral("ia"));
    f.versions[0].items = {RecipeLine{-1, QStringLiteral("Semolina"), RecipeLineType::Dry, 300.0, {}},
                           RecipeLine{-1, QStringLiteral("Oil"), RecipeLineType::Liquid, 20.0, {}}};
    f.versions[1].items = {RecipeLine{-1, QStringLiteral("Semolina"), RecipeLineType::Dry, 900.0, {}},
                           RecipeLine{-1, QStringLiteral("Oil"), RecipeLineType::Liquid, 50.0, {}}};
    show(RecipeWorkspace::MyRecipes, {f}, 0);
    // Picks within the family that show() has made current, so it comes after it.
    m_tab->workbench()->selection().selectVersion(selected);

    const RecipeWorkbench &workbench = *m_tab->workbench();
    const RecipeMassTotals totals = workbench.figures().shownMassTotals();
    // Amounts are summed as entered and not scaled to a kilogram: 300 g of semolina is expected
    // back as 300.
    QVERIFY2(qAbs(totals.dry_gPerKg - dry) < 1e-9, qPrintable(QString::number(totals.dry_gPerKg)));
    QVERIFY2(qAbs(totals.nonDry_gPerKg - nonDry) < 1e-9, qPrintable(QString::number(totals.nonDry_gPerKg)));
    // The base mix counts dry lines only, so the active version gives 900 and not 950.
    QVERIFY2(qAbs(workbench.figures().shownBaseMixMass() - dry) < 1e-9, qPrintable(QString::number(workbench.figures().shownBaseMixMass())));

    // Nothing selected: every total is 0.
    part<QTableWidget>("recipeList")->setCurrentCell(-1, -1);
    // The figures are asked again, since `totals` is a copy taken while a family was still
    // selected.
    QCOMPARE(workbench.figures().shownMassTotals().dry_gPerKg, 0.0);
    QCOMPARE(workbench.figures().shownMassTotals().nonDry_gPerKg, 0.0);
    QCOMPARE(workbench.figures().shownBaseMixMass(), 0.0);
}

// The class is declared in this .cpp, so the moc output has to be included here for its
// meta-object code to be built.
QTEST_MAIN(TestRecipesTabState)
#include "TestRecipesTabState.moc"
