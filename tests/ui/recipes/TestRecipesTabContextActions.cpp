/*
 * Exercises a recipes tab through its right-click menu, its impact analysis round trip and the
 * ingredient knowledge beside the table. Each test puts a small family into the session with
 * show(), which also selects a version and brings the table rows in line with it. The test then
 * acts on named parts of the tab or on the workbench behind it, and reads the outcome back from
 * the selected version, the session's signals, the knowledge context or the panel. Version, table
 * rows and knowledge view are separate states that must be brought into step in that order, and
 * several tests hold them apart on purpose.
 */
#include "core/AppSettings.h"
#include "core/RecipeFamily.h"
#include "models/RecipeLinesModel.h"
#include "session/AppSession.h"
#include "support/Builders.h"
#include "support/ui/RecipesTabFixture.h"
#include "ui/knowledge/RecipeIngredientKnowledgePanel.h"
#include "ui/recipes/editor/RecipeTableContextMenu.h"
#include "ui/recipes/cards/RecipeSideCards.h"
#include "ui/recipes/navigation/RecipeVersionDialogs.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/figures/RecipeFigures.h"
#include "workbench/recipes/display/RecipeKnowledgeContext.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using TestSupport::catalogLine;

namespace {

/** One family whose versions are "a" (active), "l" (active and locked) or "i" (inactive), each with three lines. */
RecipeFamily family(const QString &versions)
{
    // The letters map to versions by position: "ia" gives an inactive version 1 at index 0 and an
    // active version 2 at index 1. Tests select by the zero-based index, not by versionNumber.
    RecipeFamily f;
    f.familyName = QStringLiteral("Fish Mix");
    f.type = RecipeType::Boilie;
    for (int i = 0; i < versions.size(); ++i) {
        RecipeVersion v;
        v.versionNumber = i + 1;
        v.name = f.familyName;
        // Anything but "i" counts as active, so "l" yields a version that is both active and
        // locked.
        v.isActive = versions.at(i) != QLatin1Char('i');
        v.isLocked = versions.at(i) == QLatin1Char('l');
        v.eggsPerKg = 8.0;
        v.extraWaterMlPerKg = 20.0;
        // A marker that has to survive when an analysis result replaces the lines.
        v.versionNote = QStringLiteral("keep me");
        // The blanks around the first id are deliberate: tests expect the trimmed "fishmeal_lt94"
        // from the menu and from the knowledge view. The second line has no id, which makes it the
        // free-text line that offers no menu.
        v.items = {catalogLine(QStringLiteral("  fishmeal_lt94 "), QStringLiteral("Fishmeal"), 400.0),
                   catalogLine(QString(), QStringLiteral("Secret crumb"), 100.0),
                   catalogLine(QStringLiteral("semolina"), QStringLiteral("Semolina"), 500.0)};
        f.versions.append(v);
    }
    return f;
}

} // namespace

// The fixture supplies the session, the tab, the settings and part(), which looks up a piece of
// the tab by type and object name.
class TestRecipesTabContextActions : public QObject, protected RecipesTabFixture
{
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around each data row, so a row starts with a freshly
    // opened tab and sees nothing of the row before it.
    void init();
    void cleanup();

    void contextTargetOfAPosition_data();
    void contextTargetOfAPosition();
    void menuOffersKnowledgeAndThreeAnalyses();
    void menuOnlyOnALineWithAnIngredient_data();
    void menuOnlyOnALineWithAnIngredient();
    void impactConfigKeepsThePurposeOfABoilieOnly_data();
    void impactConfigKeepsThePurposeOfABoilieOnly();
    void impactResultOnlyChangesAnEditableVersion_data();
    void impactResultOnlyChangesAnEditableVersion();
    void knowledgeViewFollowsAnAddedLine();
    void knowledgePanelClearsOutsideTheLines();
    void tableRebuildReadsKnowledgeOnlyForASelectedLine_data();
    void tableRebuildReadsKnowledgeOnlyForASelectedLine();

private:
    // Points into the workbench of the open tab, so the result must not be kept past closeTab().
    RecipeKnowledgeContext *knowledge() const { return &m_tab->workbench()->knowledgeContext(); }
    /** The lines the editor's table shows. */
    RecipeLinesModel *lines() const { return qobject_cast<RecipeLinesModel *>(part<QTableView>("recipeTable")->model()); }
    // A selectedVersion of -1 names no version and leaves the choice to the selection; the rows
    // here that pass it expect the active one. Values from 0 up are indexes into the family's
    // versions.
    void show(RecipeWorkspace workspace, const RecipeFamily &f, int selectedVersion);
    QPoint pointInRow(int row) const;
};

// The test object outlives the single tests, so settings changed by one of them are put back to
// their defaults before the next tab opens.
void TestRecipesTabContextActions::init()
{
    openSession();
    QVERIFY(m_dir->isValid());
    m_settings = AppSettings();
    openTab();
    m_tab->resize(1400, 900);
}

void TestRecipesTabContextActions::cleanup()
{
    closeTab();
}

// The family has to be stored before anything is selected, because workspace, list row and version
// all refer to it. The table comes last, since its rows are derived from the version chosen just
// before.
void TestRecipesTabContextActions::show(RecipeWorkspace workspace, const RecipeFamily &f, int selectedVersion)
{
    setFamilies(workspace, {f});
    m_tab->workbench()->selection().setWorkspace(workspace);
    // The list gets one bare row by hand, as setCurrentCell(0, 0) has no cell to select in a table
    // without rows.
    part<QTableWidget>("recipeList")->setRowCount(1);
    part<QTableWidget>("recipeList")->setCurrentCell(0, 0);
    m_tab->workbench()->selection().selectVersion(selectedVersion);
    // The editor's rows follow the shown version: one row per line of it.
    lines()->followShownVersion();
}

// Gives a point in viewport coordinates, two pixels below the row's top edge, so it falls inside
// the row and not on the border to the one above.
QPoint TestRecipesTabContextActions::pointInRow(int row) const
{
    return QPoint(10, part<QTableView>("recipeTable")->rowViewportPosition(row) + 2);
}

// With three lines the valid rows are 0 to 2, so row 3 stands for a click below them. The last
// case still expects row 0 but no id: the row is drawn, yet no version is left to name its
// ingredient.
void TestRecipesTabContextActions::contextTargetOfAPosition_data()
{
    QTest::addColumn<bool>("withVersion");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("expectedRow");
    QTest::addColumn<QString>("expectedId");
    QTest::addRow("ingredient line, id trimmed") << true << 0 << 0 << QStringLiteral("fishmeal_lt94");
    QTest::addRow("free-text line") << true << 1 << 1 << QString();
    QTest::addRow("below the rows") << true << 3 << -1 << QString();
    QTest::addRow("no version") << false << 0 << 0 << QString();
}

void TestRecipesTabContextActions::contextTargetOfAPosition()
{
    QFETCH(bool, withVersion);
    QFETCH(int, row);
    QFETCH(int, expectedRow);
    QFETCH(QString, expectedId);
    // The rows are built with a version in both cases; removing the families afterwards leaves the
    // table showing lines that nothing backs any more.
    show(RecipeWorkspace::MyRecipes, family(QStringLiteral("a")), -1);
    if (!withVersion) {
        // Rows left over from a version that has gone.
        setFamilies(RecipeWorkspace::MyRecipes, {});
    }
    QTableView *table = part<QTableView>("recipeTable");
    // For row 3 this is 2, so the point is taken five pixels below the bottom edge of row 2
    // instead of from pointInRow().
    const int lastRow = table->model()->rowCount() - 1;
    const QPoint position = row <= lastRow
        ? pointInRow(row)
        : QPoint(10, table->rowViewportPosition(lastRow) + table->rowHeight(lastRow) + 5);
    // Proves the geometry first: rowAt() gives -1 where there is no row. A later mismatch is then
    // due to the menu's own lookup and not to a misplaced point.
    QVERIFY(table->rowAt(position.y()) == (row <= lastRow ? row : -1));

    const auto [target, id] = part<RecipeTableContextMenu>("recipesTableContextMenu")->target(position);
    QCOMPARE(target, expectedRow);
    QCOMPARE(id, expectedId);
    // Asking for the target also makes the clicked row current, so what follows the menu works on
    // that line. Below the rows there is nothing to make current.
    if (expectedRow >= 0)
        QCOMPARE(table->currentIndex().row(), expectedRow);
}

void TestRecipesTabContextActions::menuOffersKnowledgeAndThreeAnalyses()
{
    // Built without a parent, so the unique_ptr is the sole owner of the menu.
    std::unique_ptr<QMenu> menu(RecipeTableContextMenu::build(nullptr));
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text();
    // Order counts as well as wording. A separator would show up here as one more entry, since
    // actions() lists separators too.
    QCOMPARE(texts, QStringList({QStringLiteral("Functional Knowledge"), QStringLiteral("Analyze removal"),
                                 QStringLiteral("Analyze quantity change"), QStringLiteral("Analyze replacement")}));
}

void TestRecipesTabContextActions::menuOnlyOnALineWithAnIngredient_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("menuShown");
    QTest::addRow("ingredient line") << 0 << true;
    QTest::addRow("free-text line") << 1 << false;
    QTest::addRow("below the rows") << 3 << false;
}

// Sends the table's context menu request and watches for a popup from a timer, because an open
// menu holds up the code that asked for it.
void TestRecipesTabContextActions::menuOnlyOnALineWithAnIngredient()
{
    QFETCH(int, row);
    QFETCH(bool, menuShown);
    show(RecipeWorkspace::MyRecipes, family(QStringLiteral("a")), -1);
    m_tab->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
    // Three row heights below the top of row 2 is two heights below its bottom edge, clear of the
    // last line.
    const QPoint at = row < part<QTableView>("recipeTable")->model()->rowCount()
        ? pointInRow(row)
        : QPoint(10,
                 part<QTableView>("recipeTable")->rowViewportPosition(2)
                     + 3 * part<QTableView>("recipeTable")->rowHeight(2));

    // A shown menu blocks until this closes it, choosing nothing.
    bool seen = false;
    // Must be armed before the request. If a menu opens, the timer fires inside the menu's own
    // event loop and closes it; otherwise it fires in the wait further down.
    QTimer::singleShot(100, this, [&seen] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            // A popup of another kind is closed too but does not count as the menu.
            seen = qobject_cast<QMenu *>(popup) != nullptr;
            popup->close();
        }
    });
    // As a right click asks for it.
    emit part<QTableView>("recipeTable")->customContextMenuRequested(at);
    // Longer than the timer's 100 ms, so the check has run before seen is read and before the
    // captured variable goes out of scope.
    QTest::qWait(200);
    QCOMPARE(seen, menuShown);
    // Nothing was chosen, so nothing changed.
    QCOMPARE(m_tab->workbench()->selection().version()->items.size(), 3);
}

// The name is the same in each row, so the bait type alone decides whether the purpose is kept.
void TestRecipesTabContextActions::impactConfigKeepsThePurposeOfABoilieOnly_data()
{
    QTest::addColumn<QString>("baitType");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("purpose");
    QTest::addRow("boilie") << QStringLiteral("boilie") << QStringLiteral("Fish Mix") << QStringLiteral("Hookbait");
    QTest::addRow("pop-up") << QStringLiteral("popup") << QStringLiteral("Fish Mix") << QString();
    QTest::addRow("wafter") << QStringLiteral("wafter") << QStringLiteral("Fish Mix") << QString();
}

// Builds the request from a recipe that carries a purpose whatever its type, and expects the
// purpose to be dropped for pop-ups and wafters while the egg liquid from the settings reaches the
// request for each type.
void TestRecipesTabContextActions::impactConfigKeepsThePurposeOfABoilieOnly()
{
    QFETCH(QString, baitType);
    QFETCH(QString, name);
    QFETCH(QString, purpose);
    m_settings.eggLiquidMl = 48.0;
    applySettings();
    Recipe recipe;
    recipe.name = name;
    recipe.baitType = baitTypeFromText(baitType);
    recipe.usagePurpose = QStringLiteral("Hookbait");
    const InsightConfig config = m_tab->workbench()->figures().buildControlledImpactRequest(recipe);
    QCOMPARE(config.usagePurpose, purpose);
    QVERIFY2(qAbs(config.eggLiquidMl - 48.0) < 1e-9, qPrintable(QString::number(config.eggLiquidMl)));
}

void TestRecipesTabContextActions::impactResultOnlyChangesAnEditableVersion_data()
{
    QTest::addColumn<RecipeWorkspace>("workspace");
    QTest::addColumn<QString>("versions");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("applied");
    QTest::addRow("editable active version") << RecipeWorkspace::MyRecipes << QStringLiteral("a") << -1 << true;
    QTest::addRow("editable lab version") << RecipeWorkspace::RecipeLab << QStringLiteral("a") << -1 << true;
    QTest::addRow("locked active version") << RecipeWorkspace::MyRecipes << QStringLiteral("l") << -1 << false;
    // Index 0 of "ia" is the inactive version 1. It is refused although the family also has an
    // active, unlocked version.
    QTest::addRow("historical version") << RecipeWorkspace::MyRecipes << QStringLiteral("ia") << 0 << false;
}

// Hands a finished result to the dialogs part and checks both outcomes: an editable version takes
// over lines, eggs and water, a read-only one stays as it was and the user gets one notice.
void TestRecipesTabContextActions::impactResultOnlyChangesAnEditableVersion()
{
    QFETCH(RecipeWorkspace, workspace);
    QFETCH(QString, versions);
    QFETCH(int, selected);
    QFETCH(bool, applied);
    show(workspace, family(versions), selected);
    // A copy, because applying the result changes the stored version in place.
    const RecipeVersion before = *m_tab->workbench()->selection().version();

    QStringList notices;
    // Takes the place of the tab's message prompt, so a refusal is recorded as text that the test
    // can inspect.
    m_tab->prompts.message = [&notices](int, const QString &, const QString &text) { notices << text; };
    const int refreshesBefore = m_tab->displayRefreshCount();
    QSignalSpy myChanged(m_session.get(), &AppSession::recipesChanged);
    QSignalSpy labChanged(m_session.get(), &AppSession::labRecipesChanged);

    // Each value differs from family(): one line against three, 10 eggs against 8, 35 ml of water
    // against 20. A field that was not taken over therefore shows.
    Recipe result;
    result.name = QStringLiteral("Other name");
    result.items = {catalogLine(QStringLiteral("semolina"), QStringLiteral("Semolina"), 1000.0)};
    result.eggsPerKg = 10.0;
    result.extraWaterMlPerKg = 35.0;

    QCOMPARE(part<RecipeVersionDialogs>("recipeVersionDialogs")->applyImpactResult(result), applied);
    const RecipeVersion &after = *m_tab->workbench()->selection().version();
    if (applied) {
        QCOMPARE(after.items.size(), 1);
        QCOMPARE(after.items.at(0).ingredientId, QStringLiteral("semolina"));
        QCOMPARE(after.eggsPerKg, 10.0);
        QCOMPARE(after.extraWaterMlPerKg, 35.0);
        // The result's "Other name" is ignored: name and note belong to the version, not to the
        // analysis.
        QCOMPARE(after.name, before.name);
        QCOMPARE(after.versionNote, before.versionNote);
        // The table and the display follow the applied result.
        QCOMPARE(part<QTableView>("recipeTable")->model()->rowCount(), 1);
        // Asks only for some refresh, without fixing how many an applied result may cause.
        QVERIFY(m_tab->displayRefreshCount() > refreshesBefore);
        QCOMPARE(notices.size(), 0);
        // Only the workspace that holds the version may announce a change, and just once.
        QCOMPARE(myChanged.count(), workspace == RecipeWorkspace::MyRecipes ? 1 : 0);
        QCOMPARE(labChanged.count(), workspace == RecipeWorkspace::RecipeLab ? 1 : 0);
    } else {
        QCOMPARE(after.items.size(), before.items.size());
        QCOMPARE(after.items.at(0).ingredientId, before.items.at(0).ingredientId);
        QCOMPARE(after.eggsPerKg, before.eggsPerKg);
        QCOMPARE(after.extraWaterMlPerKg, before.extraWaterMlPerKg);
        QCOMPARE(m_tab->displayRefreshCount(), refreshesBefore);
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.at(0).contains(QStringLiteral("read-only")), qPrintable(notices.at(0)));
        QCOMPARE(myChanged.count() + labChanged.count(), 0);
    }
    // The other versions of the family never change.
    const RecipeFamily &stored = workspace == RecipeWorkspace::RecipeLab
        ? m_session->recipeLabFamilies().at(0)
        : m_session->myRecipeFamilies().at(0);
    for (int i = 0; i < stored.versions.size(); ++i) {
        // Versions are told apart by address, which works because after is a reference into the
        // stored family. Only "ia" has a second version to compare.
        if (&stored.versions.at(i) != &after)
            QCOMPARE(stored.versions.at(i).items.size(), 3);
    }
}

// The view is built for three lines first, so that the later count of four shows it was rebuilt
// and not merely built late.
void TestRecipesTabContextActions::knowledgeViewFollowsAnAddedLine()
{
    show(RecipeWorkspace::MyRecipes, family(QStringLiteral("a")), -1);
    part<QTableView>("recipeTable")->setCurrentIndex(part<QTableView>("recipeTable")->model()->index(0, 0));
    part<RecipeSideCards>("recipeSideCards")->refreshIngredientKnowledge();
    QVERIFY(knowledge()->valid());
    QCOMPARE(knowledge()->lineCount(), 3);

    QVERIFY(m_tab->workbench()->editor().addLine(catalogLine(QStringLiteral("salt"), QStringLiteral("Salt"), 10.0)).ok);
    // The table does not follow an edit made through the editor by itself. Without this call it
    // would have no row 3 to select.
    lines()->followShownVersion();
    part<QTableView>("recipeTable")->setCurrentIndex(part<QTableView>("recipeTable")->model()->index(3, 0));
    part<RecipeSideCards>("recipeSideCards")->refreshIngredientKnowledge();
    QCOMPARE(knowledge()->lineCount(), 4);
    QCOMPARE(knowledge()->view().entries.size(), 4);
    QCOMPARE(knowledge()->view().entries.at(3).ingredientId, QStringLiteral("salt"));
}

// Holds table and version apart on purpose: four rows are drawn while the version is back to three
// lines, so selected row 3 points past the last line, index 2.
void TestRecipesTabContextActions::knowledgePanelClearsOutsideTheLines()
{
    show(RecipeWorkspace::MyRecipes, family(QStringLiteral("a")), -1);
    // A row the version does not have (the table is one row ahead of the lines): a line the
    // table was told of has gone, and the table has not followed yet.
    QVERIFY(m_tab->workbench()->editor().addLine(catalogLine(QStringLiteral("salt"), QStringLiteral("Salt"), 10.0)).ok);
    lines()->followShownVersion();
    QVERIFY(m_tab->workbench()->editor().removeLine(3).ok);
    part<QTableView>("recipeTable")->setCurrentIndex(part<QTableView>("recipeTable")->model()->index(3, 0));
    // Whatever the panel showed before must go.
    RecipeIngredientKnowledgeEntry shown;
    // The panel is filled by hand with an ingredient that can open the dialog; otherwise the final
    // check could pass without anything having been cleared.
    shown.ingredientId = QStringLiteral("fishmeal_lt94");
    shown.displayName = QStringLiteral("Fishmeal");
    shown.hasPlainKnowledge = true;
    part<RecipeIngredientKnowledgePanel>("recipeIngredientKnowledgePanel")->setIngredient(shown, false);
    QVERIFY(part<RecipeIngredientKnowledgePanel>("recipeIngredientKnowledgePanel")->canOpenDialog());
    part<RecipeSideCards>("recipeSideCards")->refreshIngredientKnowledge();
    QVERIFY(!part<RecipeIngredientKnowledgePanel>("recipeIngredientKnowledgePanel")->canOpenDialog());
}

void TestRecipesTabContextActions::tableRebuildReadsKnowledgeOnlyForASelectedLine_data()
{
    QTest::addColumn<int>("selectedRow");
    QTest::addColumn<QString>("expectedId");
    QTest::newRow("no line selected") << -1 << QString();
    QTest::newRow("first line") << 0 << QStringLiteral("fishmeal_lt94");
    QTest::newRow("last line") << 2 << QStringLiteral("semolina");
}

// Invalidates the knowledge view and rebuilds the table: the view may be valid again afterwards
// only if a line was selected, so a rebuild without a selection does not pay for it.
void TestRecipesTabContextActions::tableRebuildReadsKnowledgeOnlyForASelectedLine()
{
    QFETCH(int, selectedRow);
    QFETCH(QString, expectedId);
    show(RecipeWorkspace::MyRecipes, family(QStringLiteral("a")), -1);
    // The rows as the editor draws them, so that the rebuild keeps the selected line.
    m_tab->refreshRecipeTable(false);
    // For -1 the model returns an invalid index, which leaves the table without a current row.
    part<QTableView>("recipeTable")->setCurrentIndex(part<QTableView>("recipeTable")->model()->index(selectedRow, 0));
    knowledge()->invalidate();
    m_tab->refreshRecipeTable(false);
    QCOMPARE(part<QTableView>("recipeTable")->model()->rowCount(), 3);
    QCOMPARE(part<QTableView>("recipeTable")->currentIndex().row(), selectedRow);
    QCOMPARE(knowledge()->valid(), selectedRow >= 0);
    if (selectedRow < 0) {
        QVERIFY(!part<RecipeIngredientKnowledgePanel>("recipeIngredientKnowledgePanel")->canOpenDialog());
        // The first selection builds the view the rebuild left out.
        selectedRow = 2;
        expectedId = QStringLiteral("semolina");
        // Nothing but the change of row happens here, so the selection itself must have caused the
        // view to be built. The fetched values are set to row 2 so the checks below fit this case
        // as well.
        part<QTableView>("recipeTable")->setCurrentIndex(part<QTableView>("recipeTable")->model()->index(selectedRow, 0));
        QVERIFY(knowledge()->valid());
    }
    QCOMPARE(knowledge()->lineCount(), 3);
    QCOMPARE(knowledge()->view().entries.size(), 3);
    QCOMPARE(knowledge()->view().entries.at(selectedRow).ingredientId, expectedId);
}

// The class with Q_OBJECT is defined in this .cpp, so its generated moc code has to be included at
// the end.
QTEST_MAIN(TestRecipesTabContextActions)
#include "TestRecipesTabContextActions.moc"
