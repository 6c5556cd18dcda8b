/*
 * Checks how an AppSession keeps its ingredient catalog in step with ingredients.json on a first
 * start, an add, a remove and a restore of the defaults. Each data row gets a new temporary root,
 * and a session is loaded over the data folder beneath it. The same rows are then looked at from
 * three sides: the session's catalog, the file read back, and what listeners of its signals see.
 * Stock items and recipe lines hold an ingredient by position as well as by id, so the tests that
 * shift rows follow both. Refused writes come from sealWrites or from a plain file put where the
 * folder belongs.
 */
#include "catalog/CatalogAssembly.h"
#include "catalog/IngredientCatalogFile.h"
#include "catalog/IngredientUserMetaStore.h"
#include "core/RecipeFamily.h"
#include "platform/Clock.h"
#include "platform/InstallDataPath.h"
#include "session/AppSession.h"
#include "storage/PersistenceManager.h"
#include "storage/SerialFileWriter.h"
#include "support/CatalogSessionFixture.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace CatalogSessionFixture;

namespace {

// A row as a user would enter it: userAdded is what makes it removable and lets a restore keep it.
// Ownership, usage and creation time are left alone here, so the add test sees what addIngredient
// makes of them.
Ingredient customRow(const QString &id, const QString &name)
{
    Ingredient ingredient;
    ingredient.id = id;
    ingredient.name = name;
    ingredient.form = RecipeLineType::Dry;
    ingredient.unit = QStringLiteral("g");
    ingredient.category = QStringLiteral("Marine Protein");
    ingredient.userAdded = true;
    ingredient.userModified = true;
    return ingredient;
}

// The version goes in before the ids and the active version are put in order, so both calls work
// on the finished family.
RecipeFamily familyWith(const QList<RecipeLine> &lines)
{
    RecipeFamily family;
    family.familyName = QStringLiteral("Test family");
    RecipeVersion version;
    version.name = family.familyName;
    version.items = lines;
    family.versions.append(version);
    family.ensureValidIds();
    family.normalizeActiveVersion();
    return family;
}

IngredientCatalog savedCatalog(const QString &dataDir)
{
    // The load status is dropped on purpose. Each caller compares the row count first, so a file
    // that gave no rows fails there, before last() is called on an empty list.
    IngredientCatalog rows;
    (void)loadIngredientCatalogJson(dataDir + QStringLiteral("/ingredients.json"), &rows);
    return rows;
}

} // namespace

class TestAppSessionCatalog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstStartWriteIsQueued_data();
    void firstStartWriteIsQueued();
    void addWritesTheRowAndItsMarks();
    void addThatCannotBeWrittenKeepsTheRowInMemory();
    void removeKeepsStockAndLinesOnTheirIngredients();
    void removeRefusesBuiltInRows_data();
    void removeRefusesBuiltInRows();
    void restoreKeepsTheUsersRows_data();
    void restoreKeepsTheUsersRows();
    void restoreWithoutReadableDefaultsChangesNothing();
    void restoreThatCannotBeWrittenShowsTheNewCatalog();

private:
    // Shared by the whole class because the install folder override set in initTestCase points
    // into it; m_root is replaced for each data row instead.
    QTemporaryDir m_install;
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_data;
};

void TestAppSessionCatalog::initTestCase()
{
    // Test mode moves the standard paths away from the user's real folders, so it has to be on
    // before a session is made.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_install.isValid());
    setInstallDataDirOverride(m_install.path());
}

void TestAppSessionCatalog::init()
{
    // Runs before each data row. The assignment deletes the previous row's folder with all its
    // files, so no catalog carries over from one row to the next.
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    // Only the path is set here; the folder itself is not created.
    m_data = m_root->filePath(QStringLiteral("data"));
}

void TestAppSessionCatalog::cleanup()
{
    // The first-start test installs a clock that lives on its own stack. A failed check returns
    // early, but cleanup still runs, so the global pointer is reset before another test can use a
    // clock that is gone.
    Clock::setInstance(nullptr);
}

void TestAppSessionCatalog::firstStartWriteIsQueued_data()
{
    QTest::addColumn<bool>("folderRefuses");
    QTest::addRow("lands") << false;
    QTest::addRow("folder refuses the write") << true;
}

void TestAppSessionCatalog::firstStartWriteIsQueued()
{
    QFETCH(bool, folderRefuses);
    // Both assemblies below run under this one manual clock, so a time stamp cannot make their
    // files differ. It is declared before the session and therefore outlives it.
    ManualClock clock;
    Clock::setInstance(&clock);
    const QString csv = m_root->filePath(QStringLiteral("builtin.csv"));
    QVERIFY(CatalogFixtures::writeCsv(csv, builtInRows()));
    const QString file = m_data + QStringLiteral("/ingredients.json");

    // What the assembly writes in place, in a folder of its own.
    const QString reference = m_root->filePath(QStringLiteral("reference"));
    // Same CSV and same intelligence path as the session will use; only the target folder differs,
    // so the two results can be compared byte for byte.
    CatalogAssemblyInputs inputs{reference, csv, installDataFilePath(QStringLiteral("ingredient_intelligence.json")),
                                 QString(), {}};
    IngredientCatalog rows;
    IngredientIntelligenceMap intelligence;
    IngredientUserMetaStore marks;
    QVERIFY(assembleIngredientCatalog(inputs, rows, intelligence, marks).saved);
    const QByteArray inPlace = CatalogFixtures::readBytes(reference + QStringLiteral("/ingredients.json"));
    // Without this check, a missing reference and a missing result would compare as equal later
    // on.
    QVERIFY(!inPlace.isEmpty());

    AppSession session;
    session.setDataDirectory(m_data);
    session.setClassifiedCatalogPath(csv);
    using Stage = AppSession::LoadStage;
    // The stages before Catalog run first, so that the writer can be blocked before the catalog
    // stage queues its write.
    for (Stage stage : {Stage::Registry, Stage::ConnectStores, Stage::Settings})
        session.runLoadStep(stage);
    // Hold the writer thread: a write on this thread would have made the file already.
    QSemaphore gate;
    PersistenceManager &persistence = *session.persistenceManager();
    // The semaphore starts at zero, so this job waits until a release and the catalog write queues
    // up behind it. The guard below releases once more on leaving; after the release in the normal
    // course that extra permit does nothing.
    persistence.writer().submit([&gate] { gate.acquire(); return OperationStatus::success(); }, {});
    // A failed check must not leave the session's end waiting on the gate.
    const auto opened = qScopeGuard([&gate] { gate.release(); });
    session.runLoadStep(Stage::Catalog);
    QVERIFY(!QFileInfo::exists(file));
    // A write that is still queued counts as unwritten, yet it is not listed as unsaved: that list
    // is for writes that have failed.
    QVERIFY(session.hasUnwrittenChanges(AppSession::ClosingStore::Catalog));
    QVERIFY(session.unsavedFiles().isEmpty());

    // A file in the folder's place refuses every write, even root's.
    if (folderRefuses) {
        // The swap has to happen while the writer is still held, otherwise the catalog could land
        // in the real folder first.
        QVERIFY(QDir().rename(m_data, m_data + QStringLiteral(".away")));
        QVERIFY(CatalogFixtures::writeBytes(m_data, "not a folder"));
    }
    // The spy is in place before the gate opens, so the outcome of the write cannot slip past it.
    QSignalSpy unsavedChanges(&session, &AppSession::unsavedFilesChanged);
    gate.release();
    persistence.waitForPendingWrites();

    if (folderRefuses) {
        // Listed with the unsaved files, as any other file's failed write, and written again at close.
        QCOMPARE(unsavedChanges.count(), 1);
        const QList<UnsavedDataFile> unsaved = session.unsavedFiles();
        QCOMPARE(unsaved.size(), 1);
        QCOMPARE(unsaved.first().path, file);
        QVERIFY(unsaved.first().canCopy);
        QVERIFY(session.hasUnwrittenChanges(AppSession::ClosingStore::Catalog));
        QVERIFY(QFile::remove(m_data));
        QVERIFY(QDir().rename(m_data + QStringLiteral(".away"), m_data));
    } else {
        QCOMPARE(unsavedChanges.count(), 0);
        QCOMPARE(CatalogFixtures::readBytes(file), inPlace);
        QVERIFY(!session.hasUnwrittenChanges(AppSession::ClosingStore::Catalog));
    }
}

void TestAppSessionCatalog::addWritesTheRowAndItsMarks()
{
    auto session = loadedSession(m_data);
    // The count before the add gives the expected size and shows that the new row is appended,
    // which is why last() finds it.
    const int before = int(session->catalog().size());
    const OperationStatus written = session->addIngredient(customRow("tiger_nut_mix", "Tiger Nut Mix"));
    QVERIFY2(written.ok, qPrintable(written.message));
    QCOMPARE(session->catalog().size(), before + 1);
    const Ingredient &added = session->catalog().last();
    QVERIFY(added.isInMyIngredients());
    QVERIFY(added.owned);
    // Adding a row makes it owned but does not count as using it: the count stays 0 and the last
    // use stays invalid, so it is not recently used either.
    QCOMPARE(added.usageCount, 0);
    QVERIFY(!added.lastUsedAt.isValid());
    QVERIFY(!added.usedRecently());
    QVERIFY(!added.isFavourite());
    QVERIFY(!added.isHidden());
    QVERIFY(added.createdAt.isValid());

    // The write has landed by the time the call returns.
    const IngredientCatalog onDisk = savedCatalog(m_data);
    QCOMPARE(onDisk.size(), before + 1);
    QCOMPARE(onDisk.last().id, QStringLiteral("tiger_nut_mix"));
    QVERIFY(onDisk.last().userAdded);
    QVERIFY(!session->hasUnwrittenChanges(AppSession::ClosingStore::Catalog));
}

void TestAppSessionCatalog::addThatCannotBeWrittenKeepsTheRowInMemory()
{
    auto session = loadedSession(m_data);
    const QByteArray fileBefore = CatalogFixtures::readBytes(m_data + QStringLiteral("/ingredients.json"));
    const int before = int(session->catalog().size());
    // Sealed only after the load and the readings above, so the write that gets refused is the one
    // of the add.
    session->sealWrites();
    const OperationStatus written = session->addIngredient(customRow("tiger_nut_mix", "Tiger Nut Mix"));
    QVERIFY(!written.ok);
    QCOMPARE(written.code, QStringLiteral("writes_sealed"));
    QCOMPARE(session->catalog().size(), before + 1);
    QCOMPARE(CatalogFixtures::readBytes(m_data + QStringLiteral("/ingredients.json")), fileBefore);
    // The row exists only in memory now, so the store must still report it as unwritten.
    QVERIFY(session->hasUnwrittenChanges(AppSession::ClosingStore::Catalog));
}

void TestAppSessionCatalog::removeKeepsStockAndLinesOnTheirIngredients()
{
    auto session = loadedSession(m_data);
    QVERIFY(session->addIngredient(customRow("first_mix", "First Mix")).ok);
    QVERIFY(session->addIngredient(customRow("second_mix", "Second Mix")).ok);
    const int first = indexOf(*session, "first_mix");
    const int second = indexOf(*session, "second_mix");
    // The two rows must be neighbours for the shift to matter. With ten rows loaded, first is at
    // 10 and second at 11; removing 10 moves second to 10, and an index left at 11 would point
    // past the end.
    QCOMPARE(second, first + 1);
    // A built-in row lies before both added ones, so its index must come through the removal
    // unchanged.
    const int fishmeal = indexOf(*session, "fishmeal");

    InventoryItem byId;
    byId.ingredientIndex = second;
    byId.ingredientId = QStringLiteral("second_mix");
    byId.quantity = 750.0;
    // This item has no id, so only its old position tells which ingredient it means. It has to be
    // resolved before the rows shift, and it is expected to carry the id afterwards.
    InventoryItem byPositionOnly;
    byPositionOnly.ingredientIndex = second;
    byPositionOnly.quantity = 120.0;
    InventoryItem before;
    before.ingredientIndex = fishmeal;
    before.ingredientId = QStringLiteral("fishmeal");
    before.quantity = 5000.0;
    session->setInventoryItems({byId, byPositionOnly, before});
    // One line with id and position, one with the position only, and one on the ingredient about
    // to be removed.
    session->setRecipeFamilies({familyWith({RecipeLine{second, "Second Mix", RecipeLineType::Dry, 100.0, "second_mix"},
                                            RecipeLine{second, "Second Mix", RecipeLineType::Dry, 50.0, QString()},
                                            RecipeLine{first, "First Mix", RecipeLineType::Dry, 30.0, "first_mix"}})});

    // Whoever hears of the new catalog already finds every holder on its ingredient.
    QList<int> seenByListeners;
    // The handler runs inside removeIngredient, so it records the indexes as they stand at the
    // moment of the signal and not after the call has returned.
    connect(session.get(), &AppSession::catalogChanged, this, [&] {
        for (const InventoryItem &item : session->inventoryItems())
            seenByListeners << item.ingredientIndex;
    });
    const OperationStatus removed = session->removeIngredient(first);
    QVERIFY2(removed.ok, qPrintable(removed.message));

    const int secondNow = indexOf(*session, "second_mix");
    QCOMPARE(secondNow, first);
    QCOMPARE(indexOf(*session, "first_mix"), -1);
    const QList<InventoryItem> &items = session->inventoryItems();
    QCOMPARE(items.at(0).ingredientIndex, secondNow);
    QCOMPARE(items.at(1).ingredientIndex, secondNow);
    QCOMPARE(items.at(1).ingredientId, QStringLiteral("second_mix"));
    QCOMPARE(items.at(2).ingredientIndex, fishmeal);
    // Three entries, one for each stock item, also prove that the signal came once; a second one
    // would have doubled the list.
    QCOMPARE(seenByListeners, (QList<int>{secondNow, secondNow, fishmeal}));

    const QList<RecipeLine> &lines = session->myRecipeFamilies().first().versions.first().items;
    QCOMPARE(lines.at(0).ingredientIndex, secondNow);
    QCOMPARE(lines.at(1).ingredientIndex, secondNow);
    QCOMPARE(lines.at(1).ingredientId, QStringLiteral("second_mix"));
    // The removed ingredient's line keeps its id and points nowhere, never at a neighbour.
    QCOMPARE(lines.at(2).ingredientIndex, -1);
    QCOMPARE(lines.at(2).ingredientId, QStringLiteral("first_mix"));

    // Saved at once, not only at the next close.
    const IngredientCatalog onDisk = savedCatalog(m_data);
    QCOMPARE(onDisk.size(), session->catalog().size());
    for (const Ingredient &row : onDisk)
        QVERIFY(row.id != QLatin1String("first_mix"));
}

void TestAppSessionCatalog::removeRefusesBuiltInRows_data()
{
    QTest::addColumn<QString>("id");
    // The index counts only when the id is empty. The -1 of the built-in row is therefore never
    // passed on; its position is looked up by id at run time.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    QTest::addRow("built-in row") << "fishmeal" << -1 << "not_user_added";
    QTest::addRow("outside the catalog") << "" << 999 << "out_of_range";
}

void TestAppSessionCatalog::removeRefusesBuiltInRows()
{
    QFETCH(QString, id);
    QFETCH(int, index);
    QFETCH(QString, code);
    auto session = loadedSession(m_data);
    const int size = int(session->catalog().size());
    QSignalSpy changed(session.get(), &AppSession::catalogChanged);
    const OperationStatus removed = session->removeIngredient(id.isEmpty() ? index : indexOf(*session, id));
    QVERIFY(!removed.ok);
    QCOMPARE(removed.code, code);
    QCOMPARE(session->catalog().size(), size);
    // A refused removal must stay silent, since listeners would otherwise rebuild for a catalog
    // that did not change.
    QCOMPARE(changed.count(), 0);
}

void TestAppSessionCatalog::restoreKeepsTheUsersRows_data()
{
    // Ids and names are parallel lists. In the first row the two ids differ only in case and a
    // trailing space: addIngredient accepts both, and the restore treats them as one.
    QTest::addColumn<QStringList>("customIds");
    QTest::addColumn<QStringList>("customNames");
    QTest::addColumn<bool>("keepCustom");
    QTest::addColumn<QStringList>("keptNames");
    // An empty name means that the stocked ingredient does not survive, so the stock must end at
    // index -1.
    QTest::addColumn<QString>("stockedName");

    // The stock is held by the last custom id; it lands on the row that id names afterwards.
    QTest::addRow("two spellings of one id: the first stays")
        << QStringList{"my_mix", "My_Mix "} << QStringList{"First", "Second"} << true << QStringList{"First"}
        << "First";
    // FishMeal matches the built-in fishmeal despite its capitals, so the user's row gives way and
    // one of the two custom rows remains.
    QTest::addRow("an id the built-in catalog has: dropped")
        << QStringList{"FishMeal", "own_mix"} << QStringList{"My Fishmeal", "Own Mix"} << true
        << QStringList{"Own Mix"} << "Own Mix";
    QTest::addRow("without keeping: built-in rows only")
        << QStringList{"own_mix"} << QStringList{"Own Mix"} << false << QStringList() << "";
}

void TestAppSessionCatalog::restoreKeepsTheUsersRows()
{
    QFETCH(QStringList, customIds);
    QFETCH(QStringList, customNames);
    QFETCH(bool, keepCustom);
    QFETCH(QStringList, keptNames);
    QFETCH(QString, stockedName);
    auto session = loadedSession(m_data);
    const int builtIn = int(builtInRows().size());
    for (int i = 0; i < customIds.size(); ++i)
        QVERIFY(session->addIngredient(customRow(customIds.at(i), customNames.at(i))).ok);
    // The user's own stock follows its ingredient through the restore.
    InventoryItem stock;
    // The last row is the custom one added last, the same one that customIds.last() names.
    stock.ingredientIndex = int(session->catalog().size()) - 1;
    stock.ingredientId = customIds.last();
    session->setInventoryItems({stock});

    const CatalogRestoreResult result = session->restoreDefaultCatalog(keepCustom);
    QVERIFY2(result.ok, qPrintable(result.reason));
    QCOMPARE(result.defaultCount, builtIn);
    QCOMPARE(result.keptCustomCount, int(keptNames.size()));
    // For the row with FishMeal and own_mix, two were added and one is kept, so the final count is
    // the built-in count plus 1.
    QCOMPARE(result.finalCount, builtIn + int(keptNames.size()));
    QVERIFY(!result.backupPath.isEmpty());
    QVERIFY(QFileInfo::exists(result.backupPath));

    QStringList names;
    for (const Ingredient &row : session->catalog()) {
        // Names are gathered in catalog order, so the comparison below checks the order as well.
        // The rows that are not the user's must come back without any user change.
        if (row.userAdded)
            names << row.name;
        else
            QVERIFY2(!row.userModified, qPrintable(row.id));
    }
    QCOMPARE(names, keptNames);
    const int fishmeal = indexOf(*session, "fishmeal");
    QVERIFY(fishmeal >= 0);
    QVERIFY(!session->catalog().at(fishmeal).userAdded);

    // In the first case the stock was held under the second spelling, whose row is dropped; it
    // must move to the row named First.
    const int stockIndex = session->inventoryItems().first().ingredientIndex;
    if (stockedName.isEmpty())
        QCOMPARE(stockIndex, -1);
    else
        QCOMPARE(session->catalog().at(stockIndex).name, stockedName);
    QCOMPARE(savedCatalog(m_data).size(), session->catalog().size());
}

void TestAppSessionCatalog::restoreWithoutReadableDefaultsChangesNothing()
{
    auto session = loadedSession(m_data);
    QVERIFY(session->addIngredient(customRow("own_mix", "Own Mix")).ok);
    const IngredientCatalog before = session->catalog();
    // The root is new for this test and nothing creates this file, so the defaults cannot be read.
    session->setClassifiedCatalogPath(m_root->filePath(QStringLiteral("missing.csv")));
    QSignalSpy changed(session.get(), &AppSession::catalogChanged);
    const CatalogRestoreResult result = session->restoreDefaultCatalog(true);
    QVERIFY(!result.ok);
    QCOMPARE(result.reason, QStringLiteral("csv_load_failed"));
    QCOMPARE(session->catalog().size(), before.size());
    QCOMPARE(changed.count(), 0);
}

void TestAppSessionCatalog::restoreThatCannotBeWrittenShowsTheNewCatalog()
{
    auto session = loadedSession(m_data);
    QVERIFY(session->addIngredient(customRow("own_mix", "Own Mix")).ok);
    // The trailing space does not set this id apart from the built-in fishmeal, so the restore
    // drops it and own_mix is the single row kept.
    QVERIFY(session->addIngredient(customRow("fishmeal ", "Shadow Fishmeal")).ok);
    // Both adds need their writes to succeed, so sealing comes after them and affects the restore
    // alone.
    session->sealWrites();
    QSignalSpy changed(session.get(), &AppSession::catalogChanged);
    const CatalogRestoreResult result = session->restoreDefaultCatalog(true);
    QVERIFY(!result.ok);
    QCOMPARE(result.reason, QStringLiteral("save_failed"));
    // The views hear of the catalog that is in memory.
    QCOMPARE(changed.count(), 1);
    // Although the result is a failure, memory holds the restored catalog: the built-in rows, then
    // own_mix at the end.
    QCOMPARE(session->catalog().size(), builtInRows().size() + 1);
    QCOMPARE(session->catalog().last().id, QStringLiteral("own_mix"));
}

QTEST_GUILESS_MAIN(TestAppSessionCatalog)
#include "TestAppSessionCatalog.moc"
