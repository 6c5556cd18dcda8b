/*
 * Double-clicks rows of the inventory picker in a `RecipesTab` and checks which recipe line
 * results, which toast appears and what the workbench reports through `ingredientsUsed`. For most
 * tests `show` puts recipe families into a workspace and opens one, `setPicker` offers a single
 * row, and `inventoryDoubleClicked` sets off the addition. In the lab the row's index points into
 * the catalog, in My Recipes it is matched to a stock row. Two tests leave the picker out and call
 * the duplicate check and the usage report directly.
 */
#include "core/AppSettings.h"
#include "core/RecipeFamily.h"
#include "session/AppSession.h"
#include "support/Builders.h"
#include "support/ui/RecipesTabFixture.h"
#include "support/ui/WhenShown.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/inventory/RecipeInventoryLink.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using TestSupport::catalogLine;
using TestSupport::identityRow;
using TestSupport::recipeLine;

namespace {

/** One family whose only version is active ("a"), locked and active ("L"), or an inactive one before an active ("ia"). */
RecipeFamily family(const QString &name, const QString &kinds, const QList<RecipeLine> &lines = {})
{
    // Builds one version per letter of `kinds`, numbered from 1. So "ia" gives version 1,
    // inactive, and version 2, active, and in the family's list they have the indexes 0 and 1.
    // Each version starts with the same `lines`.
    RecipeFamily f;
    f.familyName = name;
    for (int i = 0; i < kinds.size(); ++i) {
        RecipeVersion v;
        v.versionNumber = i + 1;
        v.name = name;
        v.isActive = kinds.at(i) != QLatin1Char('i');
        v.isLocked = kinds.at(i) == QLatin1Char('L');
        v.items = lines;
        f.versions.append(v);
    }
    f.ensureValidIds();
    return f;
}

} // namespace

// The session, the tab and the temporary directory come from the fixture. `init` and `cleanup` run
// around each data row, not just around each test, so no recipe or toast carries over from one row
// to the next.
class TestRecipesTabAdding : public QObject, protected RecipesTabFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void labLineTakesTheSectionOfTheTab_data();
    void labLineTakesTheSectionOfTheTab();
    void labDuplicateAddsNothing_data();
    void labDuplicateAddsNothing();
    void emptyLabAsksForANewRecipe_data();
    void emptyLabAsksForANewRecipe();
    void myRecipesLineCopiesTheInventoryRow();
    void refusedWhileLockedOrHistorical_data();
    void refusedWhileLockedOrHistorical();
    void rowAlreadyInVersion_data();
    void rowAlreadyInVersion();
    void committedIdsAreTrimmed_data();
    void committedIdsAreTrimmed();

private:
    // `row` is the line of the recipe list to open. `version` is the index of a version to
    // inspect; the default of -1 is what the tests of the active version use.
    void show(RecipeWorkspace workspace, const QList<RecipeFamily> &families, int row, int version = -1);
    /** A one-row picker whose column 0 carries `index`. */
    void setPicker(int index);

    // The order counts: in the lab tests the picker's index is a position in this list, and the
    // expected name and id are read from the same place.
    QList<Ingredient> m_catalog;
    // Toast texts in the order they were shown, since the last `init`.
    QStringList m_toasts;
};

// The session has to be open before it can take the catalog, and the prompts can only be replaced
// once the tab exists. Toasts are recorded; messages are swallowed, so that no box waits for a
// click during a test.
void TestRecipesTabAdding::init()
{
    openSession();
    QVERIFY(m_dir->isValid());
    m_catalog = {identityRow(QStringLiteral("fishmeal"), QStringLiteral("Fishmeal"), QStringLiteral("dry")),
                 identityRow(QStringLiteral("salmon_oil"), QStringLiteral("Salmon Oil"), QStringLiteral("Oil")),
                 identityRow(QStringLiteral("scopex"), QStringLiteral("Scopex"), QStringLiteral("Flavor"))};
    m_session->setCatalog(m_catalog);
    openTab();
    m_toasts.clear();
    m_tab->prompts.toast = [this](const QString &text, int) { m_toasts.append(text); };
    m_tab->prompts.message = [](int, const QString &, const QString &) {};
}

void TestRecipesTabAdding::cleanup()
{
    closeTab();
}

// The families go in before the list is refreshed, and the editor is loaded last, when workspace,
// row and version are all chosen.
void TestRecipesTabAdding::show(RecipeWorkspace workspace, const QList<RecipeFamily> &list, int row, int version)
{
    setFamilies(workspace, list);
    m_tab->workbench()->selection().setWorkspace(workspace);
    m_tab->refreshRecipeList(row);
    m_tab->workbench()->selection().selectVersion(version);
    m_tab->loadRecipeToEditor(false);
}

void TestRecipesTabAdding::setPicker(int index)
{
    auto *picker = part<QTableWidget>("recipePickerTable");
    picker->clearContents();
    picker->setRowCount(1);
    // The text "picked" is no ingredient's name, so a right name in the recipe line can only have
    // been looked up through the index stored under `Qt::UserRole`.
    auto *item = new QTableWidgetItem(QStringLiteral("picked"));
    item->setData(Qt::UserRole, index);
    picker->setItem(0, 0, item);
}

// The section expected is the line's type word, which differs from the catalog's tab text for two
// of the three: "Oil" becomes "liquid" and "Flavor" becomes "flavour".
void TestRecipesTabAdding::labLineTakesTheSectionOfTheTab_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("section");

    QTest::addRow("dry tab") << 0 << "dry";
    QTest::addRow("Oil tab is a liquid") << 1 << "liquid";
    QTest::addRow("Flavor tab is a flavour") << 2 << "flavour";
}

void TestRecipesTabAdding::labLineTakesTheSectionOfTheTab()
{
    QFETCH(int, index);
    QFETCH(QString, section);

    show(RecipeWorkspace::RecipeLab, {family(QStringLiteral("Lab"), QStringLiteral("a"))}, 0);
    // The spies are created after `show`, so that signals from opening the recipe are not counted
    // with those of the double click.
    QSignalSpy committed(m_tab->workbench(), &RecipeWorkbench::ingredientsUsed);
    QSignalSpy labChanged(m_session.get(), &AppSession::labRecipesChanged);
    setPicker(index);
    // The click is on column 3 while the index is stored in column 0: any cell of the row must
    // lead to the same ingredient.
    m_tab->inventoryDoubleClicked(0, 3);

    const QList<RecipeLine> &items = families(RecipeWorkspace::RecipeLab).at(0).versions.at(0).items;
    QCOMPARE(items.size(), 1);
    QCOMPARE(recipeLineTypeWord(items.at(0).type), section);
    QCOMPARE(items.at(0).name, m_catalog.at(index).name);
    QCOMPARE(items.at(0).ingredientId, m_catalog.at(index).id);
    // A lab line is tied to the catalog by its id alone: the inventory index stays at -1, and the
    // amount starts at 0.
    QCOMPARE(items.at(0).ingredientIndex, -1);
    QCOMPARE(items.at(0).gramsPerKg, 0.0);
    QCOMPARE(m_toasts, QStringList{QStringLiteral("Ingredient added to recipe")});
    QVERIFY(labChanged.count() >= 1);
    // The use is reported exactly once, with the id and the source, whereas the lab's change
    // signal may come more than once.
    QCOMPARE(committed.count(), 1);
    QCOMPARE(committed.at(0).at(0).toStringList(), QStringList{m_catalog.at(index).id});
    QCOMPARE(committed.at(0).at(1).value<IngredientUsageSource>(),
             IngredientUsageSource::LabPickerAdd);
}

void TestRecipesTabAdding::labDuplicateAddsNothing_data()
{
    QTest::addColumn<QList<RecipeLine>>("existing");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("expectedLines");

    // The first row makes its own duplicate with the second click. The other two start with a line
    // that matches "Fishmeal" by id or by name, so their single click is already the duplicate.
    // One line remains in each case.
    QTest::addRow("second double click") << QList<RecipeLine>{} << 2 << 1;
    QTest::addRow("id in other case with spaces")
        << QList<RecipeLine>{catalogLine(QStringLiteral(" FISHMEAL "), QStringLiteral("Other"), 100.0)} << 1 << 1;
    QTest::addRow("name in other case") << QList<RecipeLine>{recipeLine(QStringLiteral("fishMEAL"), 100.0)} << 1 << 1;
}

void TestRecipesTabAdding::labDuplicateAddsNothing()
{
    QFETCH(QList<RecipeLine>, existing);
    QFETCH(int, clicks);
    QFETCH(int, expectedLines);

    show(RecipeWorkspace::RecipeLab, {family(QStringLiteral("Lab"), QStringLiteral("a"), existing)}, 0);
    QSignalSpy committed(m_tab->workbench(), &RecipeWorkbench::ingredientsUsed);
    // The last click is the duplicate in all rows, so `clicks` - 1 of them add a line: one for two
    // clicks on an empty recipe, none for one click on a recipe that has the line. Each click
    // gives one toast, but only additions are reported as uses.
    for (int i = 0; i < clicks; ++i) {
        setPicker(0);
        m_tab->inventoryDoubleClicked(0, 0);
    }
    QCOMPARE(families(RecipeWorkspace::RecipeLab).at(0).versions.at(0).items.size(), expectedLines);
    // Only a real addition is announced as one; the duplicate says that the line is there already.
    QCOMPARE(m_toasts.count(QStringLiteral("Ingredient added to recipe")), clicks - 1);
    QCOMPARE(m_toasts.size(), clicks);
    QVERIFY2(m_toasts.last().contains(QStringLiteral("is already in the recipe")), qPrintable(m_toasts.last()));
    QCOMPARE(committed.count(), clicks - 1);
}

void TestRecipesTabAdding::emptyLabAsksForANewRecipe_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addRow("confirmed") << true;
    QTest::addRow("cancelled") << false;
}

// With no lab recipe to add to, a double click first asks for a new one. Confirming creates the
// recipe and adds the ingredient to it; cancelling leaves the lab empty.
void TestRecipesTabAdding::emptyLabAsksForANewRecipe()
{
    QFETCH(bool, accept);

    show(RecipeWorkspace::RecipeLab, {}, 0);
    QString title;
    // Has to be set up before the double click, since the dialog opens during that call and the
    // handler is what answers and closes it.
    TestSupport::whenShown<QDialog>([&](QDialog *dialog) {
        title = dialog->windowTitle();
        dialog->findChild<QLineEdit *>(QStringLiteral("newRecipeNameEdit"))->setText(QStringLiteral("Zig"));
        // Entry 2 of the combo is the popup type, which the check on the new family's type relies
        // on.
        dialog->findChild<QComboBox *>(QStringLiteral("newRecipeTypeCombo"))->setCurrentIndex(2);
        if (accept)
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        else
            dialog->reject();
    });
    setPicker(1);
    m_tab->inventoryDoubleClicked(0, 0);

    // Checked for both answers: without it the cancelled case would also pass if no dialog had
    // come up at all.
    QCOMPARE(title, QStringLiteral("New Lab Recipe"));
    const QList<RecipeFamily> &lab = families(RecipeWorkspace::RecipeLab);
    if (!accept) {
        QVERIFY(lab.isEmpty());
        QVERIFY(m_toasts.isEmpty());
        return;
    }
    QCOMPARE(lab.size(), 1);
    // Only the beginning is compared, so the name may be given an ending.
    QVERIFY2(lab.at(0).familyName.startsWith(QStringLiteral("Zig")), qPrintable(lab.at(0).familyName));
    QCOMPARE(int(lab.at(0).type), int(RecipeType::Popup));
    const auto *list = part<QTableWidget>("recipeList");
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->currentRow(), 0);
    // The ingredient that was clicked is not forgotten over the dialog: index 1 is Salmon Oil, the
    // second entry of the catalog.
    const QList<RecipeLine> &items = lab.at(0).versions.at(0).items;
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.at(0).name, QStringLiteral("Salmon Oil"));
    QCOMPARE(items.at(0).gramsPerKg, 0.0);
}

void TestRecipesTabAdding::myRecipesLineCopiesTheInventoryRow()
{
    InventoryIngredientRow stock;
    // Index 4 lies beyond the three catalog entries, so the line can only be right if the index is
    // matched to the stock row and not to a catalog position. The row has no id, which brings in
    // the lookup key checked below.
    stock.ingredientIndex = 4;
    stock.name = QStringLiteral("Tiger Nut Flour");
    stock.form = knownRecipeLineType(QStringLiteral("Dry"));
    putStock({stock});
    show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("Carp"), QStringLiteral("a"))}, 0);
    QSignalSpy committed(m_tab->workbench(), &RecipeWorkbench::ingredientsUsed);
    QSignalSpy changed(m_session.get(), &AppSession::recipesChanged);
    setPicker(4);
    m_tab->inventoryDoubleClicked(0, 0);

    const QList<RecipeLine> &items = families(RecipeWorkspace::MyRecipes).at(0).versions.at(0).items;
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.at(0).ingredientIndex, 4);
    // The row's tab text is kept as it stands; without an id the name's lookup key stands in.
    QCOMPARE(items.at(0).type, RecipeLineType::Dry);
    QCOMPARE(items.at(0).ingredientId, QStringLiteral("tiger_nut_flour"));
    QVERIFY(changed.count() >= 1);
    QCOMPARE(committed.count(), 1);
    QCOMPARE(committed.at(0).at(1).value<IngredientUsageSource>(),
             IngredientUsageSource::MyRecipesPickerAdd);
}

// The first case opens the active version of a family whose only version is locked. The second
// opens index 0 of "ia", the inactive version 1, while version 2 is the active one.
void TestRecipesTabAdding::refusedWhileLockedOrHistorical_data()
{
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<int>("version");

    QTest::addRow("locked active version") << "L" << -1;
    QTest::addRow("older version inspected") << "ia" << 0;
}

void TestRecipesTabAdding::refusedWhileLockedOrHistorical()
{
    QFETCH(QString, kinds);
    QFETCH(int, version);

    InventoryIngredientRow stock;
    stock.ingredientIndex = 0;
    stock.id = QStringLiteral("fishmeal");
    stock.name = QStringLiteral("Fishmeal");
    putStock({stock});
    show(RecipeWorkspace::MyRecipes, {family(QStringLiteral("Carp"), kinds)}, 0, version);
    QSignalSpy committed(m_tab->workbench(), &RecipeWorkbench::ingredientsUsed);
    setPicker(0);
    m_tab->inventoryDoubleClicked(0, 0);

    // All versions are checked, so a line that landed in the active version while the older one
    // was on screen would be noticed.
    for (const RecipeVersion &v : families(RecipeWorkspace::MyRecipes).at(0).versions)
        QVERIFY(v.items.isEmpty());
    // A refusal shows no toast, neither that of an addition nor that of a duplicate.
    QVERIFY(m_toasts.isEmpty());
    QCOMPARE(committed.count(), 0);
}

// Each line shares at most one trait with the stock row, which has index 7 and the name "Hemp Seed
// Meal", so each rule is tested by itself. The row id "x" matches nothing. In the lookup key case
// the row id is empty, and the key made from the name, "hemp_seed_meal", meets the line's id.
void TestRecipesTabAdding::rowAlreadyInVersion_data()
{
    QTest::addColumn<RecipeLine>("existing");
    QTest::addColumn<QString>("rowId");
    QTest::addColumn<bool>("present");

    QTest::addRow("same catalog index") << recipeLine(QStringLiteral("Other"), 100.0, QStringLiteral("dry"), QString(),
                                                      7)
                                        << "x" << true;
    QTest::addRow("same id any case") << catalogLine(QStringLiteral(" HEMP "), QStringLiteral("Other"), 100.0) << "hemp"
                                      << true;
    QTest::addRow("lookup key of the name")
        << catalogLine(QStringLiteral("hemp_seed_meal"), QStringLiteral("Other"), 100.0) << "" << true;
    QTest::addRow("name any case") << recipeLine(QStringLiteral("HEMP seed meal"), 100.0) << "x" << true;
    QTest::addRow("nothing in common") << recipeLine(QStringLiteral("Fishmeal"), 100.0, QStringLiteral("dry"),
                                                     QStringLiteral("fishmeal"), 2)
                                       << "x" << false;
}

void TestRecipesTabAdding::rowAlreadyInVersion()
{
    QFETCH(RecipeLine, existing);
    QFETCH(QString, rowId);
    QFETCH(bool, present);

    RecipeVersion version;
    version.items = {existing};
    InventoryIngredientRow row;
    row.ingredientIndex = 7;
    row.id = rowId;
    row.name = QStringLiteral("Hemp Seed Meal");
    QCOMPARE(RecipeInventoryLink::versionHasLineFor(version, row), present);
}

// Blank entries are dropped and the rest trimmed, but order and repeats stay: "b", " ", "a", "b"
// is reported as "b", "a", "b".
void TestRecipesTabAdding::committedIdsAreTrimmed_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("reported");

    QTest::addRow("blank only") << QStringList{QStringLiteral(" "), QString()} << QStringList{};
    QTest::addRow("spaces removed") << QStringList{QStringLiteral("  hemp ")} << QStringList{QStringLiteral("hemp")};
    QTest::addRow("blanks between dropped, repeats kept")
        << QStringList{QStringLiteral("b"), QStringLiteral(" "), QStringLiteral("a"), QStringLiteral("b")}
        << QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b")};
}

void TestRecipesTabAdding::committedIdsAreTrimmed()
{
    QFETCH(QStringList, ids);
    QFETCH(QStringList, reported);

    QSignalSpy committed(m_tab->workbench(), &RecipeWorkbench::ingredientsUsed);
    m_tab->workbench()->recordIngredientUses(ids, IngredientUsageSource::RecipeImport);
    // When nothing is left after trimming, no signal is sent at all, rather than one with an empty
    // list.
    QCOMPARE(committed.count(), reported.isEmpty() ? 0 : 1);
    if (!reported.isEmpty())
        QCOMPARE(committed.at(0).at(0).toStringList(), reported);
}

QTEST_MAIN(TestRecipesTabAdding)
#include "TestRecipesTabAdding.moc"
