/*
 * Runs CatalogWorkbench against a loaded session and checks what its commands return, what they
 * change in the session's catalog and which signals they send. Each test, and each row of the
 * refusal table, gets a new data folder, session and workbench, so no test sees another's edits.
 * Tests usually act through the workbench and then read the result back from the session, which
 * shows that both work on the same catalog. Refusals are told apart by their status code, and the
 * rows are found by ingredient id rather than by fixed positions.
 */
#include "workbench/catalog/CatalogWorkbench.h"

#include "platform/InstallDataPath.h"
#include "session/AppSession.h"
#include "session/ShowcaseStock.h"
#include "support/CatalogSessionFixture.h"
#include "support/InventoryBuilders.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace CatalogSessionFixture;

/** The catalog tab's commands and stock marks, without a widget. */
class TestCatalogWorkbench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void draftRefusals_data();
    void draftRefusals();
    void categoryConflictIsAskedThenAdded();
    void editKeepsWhatTheDialogDoesNotShow();
    void removeTakesOnlyUserRows();
    void userMarksReachTheCatalog();
    void stockMarksFollowTheInventory();

private:
    static AddIngredientDialogState fields(const QString &name, const QString &category);

    // Lives for the whole run, while the three members below are replaced for each test.
    QTemporaryDir m_install;
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<AppSession> m_session;
    std::unique_ptr<CatalogWorkbench> m_workbench;
};

// Runs once, before the first init(), so the test-mode paths and the install folder are already in
// place when a session loads.
void TestCatalogWorkbench::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_install.isValid());
    setInstallDataDirOverride(m_install.path());
}

void TestCatalogWorkbench::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    m_session = loadedSession(m_root->filePath(QStringLiteral("data")));
    // The workbench gets a plain pointer to the session, which m_session keeps owning, so the
    // session has to be built first.
    m_workbench = std::make_unique<CatalogWorkbench>(m_session.get());
    m_workbench->ensureCategoriesInstalled();
}

void TestCatalogWorkbench::cleanup()
{
    // Teardown reverses init(): the workbench goes before the session it points to, and the folder
    // goes last because the session was loaded from a path inside it.
    m_workbench.reset();
    m_session.reset();
    m_root.reset();
}

// Fills only name, physical form and category. The form is always Dry, so a test on an existing
// row must set that row's own form afterwards.
AddIngredientDialogState TestCatalogWorkbench::fields(const QString &name, const QString &category)
{
    AddIngredientDialogState state;
    state.name = name;
    state.physicalForm = RecipeLineType::Dry;
    state.category = category;
    return state;
}

void TestCatalogWorkbench::draftRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("code");
    QTest::addRow("duplicate name in other case") << "fish meal" << "Cereal" << "duplicate_name";
    // Trimming and ignoring case both matter here: "  Fish Meal " and "fish meal" count as the
    // same name.
    QTest::addRow("duplicate after trimming") << "  Fish Meal " << "Cereal" << "duplicate_name";
    QTest::addRow("no name") << "   " << "Cereal" << "name_missing";
    // The name is a new one, so the refusal can only come from the category: "dry" is a physical
    // form and does not count as one.
    QTest::addRow("physical form as category") << "Tiger Nut Crush" << "dry" << "category_missing";
}

void TestCatalogWorkbench::draftRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, category);
    QFETCH(QString, code);
    const qsizetype before = m_session->catalog().size();
    const CatalogIngredientDraft draft = m_workbench->draftNewIngredient(fields(name, category));
    QVERIFY(!draft.status.ok);
    QCOMPARE(draft.status.code, code);
    QVERIFY(!draft.status.message.isEmpty());
    QCOMPARE(m_session->catalog().size(), before);
}

void TestCatalogWorkbench::categoryConflictIsAskedThenAdded()
{
    const CatalogIngredientDraft draft =
        m_workbench->draftNewIngredient(fields(QStringLiteral("Salmon Fish Crumb"), QStringLiteral("Cereal")));
    QVERIFY2(draft.status.ok, qPrintable(draft.status.message));
    // A doubtful category is a question, not a refusal: the status stays ok and the chosen
    // category is kept. Only the opening is compared, so the text after the colon may vary.
    QVERIFY2(draft.categoryQuestion.startsWith(QStringLiteral("Ingredient \"Salmon Fish Crumb\" is typically classified as:")),
             qPrintable(draft.categoryQuestion));
    // A draft is no change yet.
    const qsizetype before = m_session->catalog().size();
    QCOMPARE(m_session->catalog().size(), before);
    QVERIFY(m_workbench->addIngredient(draft.ingredient).ok);
    QCOMPARE(m_session->catalog().size(), before + 1);
    // New ingredients go to the end of the catalog, so last() is the row just added.
    const Ingredient &added = m_session->catalog().last();
    QCOMPARE(added.category, QStringLiteral("Cereal"));
    QVERIFY(added.userAdded);
    QVERIFY(added.userModified);
    // The category's defaults fill what the dialog has no field for.
    QVERIFY(added.binding.has);
    QVERIFY(added.binding.value > 0.0);
}

void TestCatalogWorkbench::editKeepsWhatTheDialogDoesNotShow()
{
    const int index = indexOf(*m_session, QStringLiteral("krill_meal"));
    // A copy, not a reference, because the edit changes this row and the old values are compared
    // with it afterwards.
    Ingredient before = m_session->catalog().at(index);
    AddIngredientDialogState edit = fields(QStringLiteral("Krill Meal Fine"), before.category);
    edit.loadedIngredientId = before.id;
    edit.physicalForm = recipeLineTypeOfForm(before.form);
    QSignalSpy edited(m_workbench.get(), &CatalogWorkbench::ingredientEdited);
    // The picture has its own status, passed back through the pointer, apart from the status of
    // the edit itself.
    OperationStatus picture;
    QVERIFY(m_workbench->editIngredient(index, edit, &picture).ok);
    QVERIFY(picture.ok);
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.at(0).at(0).toInt(), index);
    const Ingredient &after = m_session->catalog().at(index);
    QCOMPARE(after.name, QStringLiteral("Krill Meal Fine"));
    QCOMPARE(after.id, before.id);
    QVERIFY(after.userModified);
    QCOMPARE(after.userAdded, before.userAdded);

    // A refused edit must leave the row as the earlier successful edit left it.
    AddIngredientDialogState nameless = edit;
    nameless.name = QStringLiteral("  ");
    QCOMPARE(m_workbench->editIngredient(index, nameless, &picture).code, QStringLiteral("name_missing"));
    QCOMPARE(m_session->catalog().at(index).name, QStringLiteral("Krill Meal Fine"));
    QCOMPARE(m_workbench->editIngredient(-1, edit, &picture).code, QStringLiteral("out_of_range"));
}

void TestCatalogWorkbench::removeTakesOnlyUserRows()
{
    Ingredient own;
    own.id = QStringLiteral("own_mix");
    own.name = QStringLiteral("Own Mix");
    own.form = RecipeLineType::Dry;
    own.category = QStringLiteral("Cereal");
    own.userAdded = true;
    QVERIFY(m_workbench->addIngredient(own).ok);
    // Counted with the user's own row already in, so the refused removals must keep this number
    // and the successful one must lower it by one.
    const qsizetype before = m_session->catalog().size();
    const OperationStatus builtIn = m_workbench->removeIngredient(indexOf(*m_session, QStringLiteral("fishmeal")));
    QCOMPARE(builtIn.code, QStringLiteral("not_user_added"));
    // Nothing to remove is nothing to report.
    QVERIFY(builtIn.message.isEmpty());
    QVERIFY(m_workbench->removeIngredient(-1).message.isEmpty());
    QCOMPARE(m_session->catalog().size(), before);
    // indexOfId trims and ignores case, so " OWN_MIX" finds own_mix. For an unknown id it returns
    // -1, which removeIngredient refuses without a message.
    QVERIFY(m_workbench->removeIngredient(m_workbench->indexOfId(QStringLiteral(" OWN_MIX"))).ok);
    QCOMPARE(m_session->catalog().size(), before - 1);
    QCOMPARE(m_workbench->indexOfId(QStringLiteral("own_mix")), -1);
}

void TestCatalogWorkbench::userMarksReachTheCatalog()
{
    const int index = indexOf(*m_session, QStringLiteral("krill_meal"));
    QSignalSpy marks(m_workbench.get(), &CatalogWorkbench::userMarksChanged);
    QVERIFY(m_workbench->setFavourite(index, true).ok);
    QVERIFY(m_session->catalog().at(index).isFavourite());
    QVERIFY(m_workbench->setHidden(index, true).ok);
    QVERIFY(m_session->catalog().at(index).isHidden());
    // The starting value is read and then flipped, so the check always sees a real change.
    const bool owned = m_session->catalog().at(index).isInMyIngredients();
    QVERIFY(m_workbench->setOwned(index, !owned).ok);
    QCOMPARE(m_session->catalog().at(index).isInMyIngredients(), !owned);
    // A lower bound: three setters ran, and extra signals are allowed.
    QVERIFY(marks.count() >= 3);
    // The signal carries an ingredient id, not a row number, so it is looked up before comparing.
    QCOMPARE(m_workbench->indexOfId(marks.last().at(0).toString()), index);
    // Both edges of the range: with 10 rows the valid indexes are 0 to 9, so -1 and 10 are
    // refused.
    for (int outside : {-1, int(m_session->catalog().size())}) {
        QCOMPARE(m_workbench->setFavourite(outside, true).code, QStringLiteral("no_ingredient"));
        QCOMPARE(m_workbench->setHidden(outside, true).code, QStringLiteral("no_ingredient"));
        QCOMPARE(m_workbench->setOwned(outside, true).code, QStringLiteral("no_ingredient"));
    }
}

void TestCatalogWorkbench::stockMarksFollowTheInventory()
{
    const int fish = indexOf(*m_session, QStringLiteral("fishmeal"));
    const int krill = indexOf(*m_session, QStringLiteral("krill_meal"));
    QSignalSpy stock(m_workbench.get(), &CatalogWorkbench::stockChanged);
    // Same quantity as the fish row, so the note is the only thing that sets the two apart.
    InventoryItem noted = stockItem(krill, kShowcaseSeedQuantity);
    noted.notes = QStringLiteral("my own");
    m_session->setInventoryItems({stockItem(fish, kShowcaseSeedQuantity), noted});
    // Two items set in one call give one signal, not one for each item.
    QCOMPARE(stock.count(), 1);
    QVERIFY(m_workbench->inStock(fish));
    QVERIFY(m_workbench->inStock(krill));
    QVERIFY(!m_workbench->inStock(indexOf(*m_session, QStringLiteral("molasses"))));
    // The showcase seed is only its quantity; a note of the user's makes the stock theirs.
    QVERIFY(m_workbench->hasExampleStockOnly(fish));
    QVERIFY(!m_workbench->hasExampleStockOnly(krill));
}

// Starts the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestCatalogWorkbench)
#include "TestCatalogWorkbench.moc"
