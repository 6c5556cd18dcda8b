/*
 * Holds the list of data files against three other sources: the DataFile enum, the table in
 * docs/ARCHITECTURE.md, and the files a session really writes. The enum test walks the roles by
 * number and looks each row up by role and by name. The document test compares the text between
 * two markers with the rows the table prints. The session test changes the stores in temporary
 * folders, waits for the writes, then looks up the files it finds there. A new data file therefore
 * needs an enum value, a row and a line in the document together.
 */
#include "storage/DataFileTable.h"

#include "core/production/BatchRecord.h"
#include "core/production/ProductionRecord.h"
#include "catalog/IngredientRecognizer.h"
#include "session/AppSession.h"
#include "storage/PersistenceManager.h"
#include "storage/WindowStateFile.h"
#include "support/FixtureFiles.h"
#include "support/FixturePaths.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QSet>
#include <QtTest>

/* The one list of data files: complete, consistent, and what docs/ARCHITECTURE.md shows. */
class TestDataFileTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyRoleHasOneCompleteRow();
    void documentationShowsTheTable();
    void everyFileTheSessionWritesIsListed();
};

namespace {

// This counts roles from the last enumerator, so DataFolderLock has to stay last and the values
// have to run from 0 without gaps. A role added after it together with its row makes the size
// comparison below fail.
constexpr int kRoleCount = int(DataFile::DataFolderLock) + 1;

/** Every file below `folder` relative to it, rolling copies under "backup/" aside. */
QStringList writtenFiles(const QString &folder)
{
    // Hidden files are asked for by name because QDir::Files alone passes over them, and a hidden
    // file the session leaves behind must be listed too. Paths are made relative to the folder so
    // that they can be looked up in the table as they are.
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir root(folder);
    while (it.hasNext()) {
        const QString relative = root.relativeFilePath(it.next());
        if (!relative.startsWith(QLatin1String("backup/")))
            files.append(relative);
    }
    files.sort();
    return files;
}

RecipeFamily oneFamily()
{
    // The line carries index -1, so only its id "fishmeal" ties it to an ingredient. The two
    // closing calls come after the version is appended, since they work on the family as it stands
    // then.
    RecipeFamily family;
    family.familyName = QStringLiteral("Krill");
    RecipeVersion version;
    version.name = QStringLiteral("Krill");
    version.items.append(RecipeLine{-1, QStringLiteral("Fishmeal"), RecipeLineType::Dry, 400.0,
                                    QStringLiteral("fishmeal")});
    family.versions.append(version);
    family.ensureValidIds();
    family.normalizeActiveVersion();
    return family;
}

} // namespace

void TestDataFileTable::initTestCase()
{
    // Test mode sends the standard locations to separate test folders, so whatever is stored there
    // does not mix with the user's own files. It is set before a test asks for a path.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("QvnTestDataFileTable"));
    QCoreApplication::setApplicationName(QStringLiteral("TestDataFileTable"));
}

void TestDataFileTable::everyRoleHasOneCompleteRow()
{
    const QList<DataFileEntry> &rows = DataFileTable::entries();
    // The size is compared before the loop. With it, the row check for each role, and the unique
    // names, there is no room for a second row for a role or for a row without one.
    QCOMPARE(rows.size(), kRoleCount);
    QSet<QString> names;
    for (int role = 0; role < kRoleCount; ++role) {
        const DataFileEntry &row = DataFileTable::entry(DataFile(role));
        QCOMPARE(int(row.file), role);
        const QString name = QString::fromLatin1(row.name);
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
        QVERIFY2(!name.isEmpty() && !QString::fromLatin1(row.owner).isEmpty()
                     && !QString::fromLatin1(row.reader).isEmpty() && !QString::fromLatin1(row.writer).isEmpty(),
                 qPrintable(name));
        // The addresses are compared, not the contents: the lookup by name and folder must hand
        // back the same row object as the lookup by role. That is why row is held as a reference;
        // a copy would have another address.
        QCOMPARE(DataFileTable::find(name, row.folder), &row);
        QVERIFY(row.rollingCopies >= 0);
    }
    QCOMPARE(DataFileTable::find(QStringLiteral("unknown.json"), DataFileFolder::Data), nullptr);
    // Interface state and derived files are not the user's data: backups leave them out.
    QVERIFY(!DataFileTable::entry(DataFile::WindowState).backedUp);
    QVERIFY(!DataFileTable::entry(DataFile::IngredientLearning).backedUp);
    QVERIFY(DataFileTable::entry(DataFile::MyRecipes).backedUp);
    for (const DataFileEntry &row : DataFileTable::backedUpEntries())
        QVERIFY(row.backedUp);
    QCOMPARE(DataFileTable::pathIn(QStringLiteral("/d"), DataFile::Settings), QStringLiteral("/d/settings.json"));
}

void TestDataFileTable::documentationShowsTheTable()
{
    QFile document(TestPaths::sourceFile(QStringLiteral("docs/ARCHITECTURE.md")));
    QVERIFY2(document.open(QIODevice::ReadOnly), qPrintable(document.fileName()));
    const QString text = QString::fromUtf8(document.readAll());
    const QString begin = QStringLiteral("<!-- data-file-table:begin -->\n");
    const QString end = QStringLiteral("<!-- data-file-table:end -->");
    const qsizetype from = text.indexOf(begin);
    const qsizetype to = text.indexOf(end);
    QVERIFY2(from >= 0 && to > from, "docs/ARCHITECTURE.md has no data-file table between its markers");
    // The text before the end marker closes with a line break, so the split leaves an empty last
    // piece. For "H\n|-|\nA\nB\n" the pieces from the third on are A, B and "", which join again
    // to "A\nB\n". The printed rows must therefore end with a line break as well.
    const QStringList shown = text.mid(from + begin.size(), to - from - begin.size()).split(QLatin1Char('\n'));
    // A header and a separator line, then exactly the table's rows in its order.
    QVERIFY(shown.size() > 2);
    const QString rows = shown.mid(2).join(QLatin1Char('\n'));
    QCOMPARE(rows, DataFileTable::markdownRows());
}

void TestDataFileTable::everyFileTheSessionWritesIsListed()
{
    TestSupport::TemporaryDataFolder data;
    TestSupport::TemporaryDataFolder install(TestSupport::TemporaryDataFolder::UseAsInstallData);
    QVERIFY(data.isValid() && install.isValid());
    // The install folder is listed before the session starts, because only files that appear
    // afterwards are the session's doing. The data folder needs no such list: whatever is found
    // there must be in the table.
    const QStringList installBefore = writtenFiles(install.path());
    IngredientRecognizer::resetForTests(QStringLiteral(":/data/translations_%1.json"));
    {
        // The inner block destroys the session before the folders are walked, while both temporary
        // folders outlive it.
        AppSession session;
        session.setDataDirectory(data.path());
        session.loadAll();
        QVERIFY(!session.catalog().isEmpty());
        // Every store changed once, so every writer runs.
        AppSettings settings = session.settings();
        settings.currency = QStringLiteral("GBP");
        session.setSettings(settings);
        session.setRecipeFamilies({oneFamily()});
        session.setLabRecipeFamilies({oneFamily()});
        InventoryItem item;
        item.ingredientIndex = 0;
        item.quantity = 1000.0;
        session.setInventoryItems({item});
        session.setLotStore(InventoryLotStore());
        session.setSupplierPriceStore(QByteArrayLiteral("{}"));
        session.setBatchHistory({BatchRecord()});
        session.setProductionRecords({ProductionRecord()});
        Ingredient own = session.catalog().first();
        own.id = QStringLiteral("my_own_mix");
        own.name = QStringLiteral("My own mix");
        QVERIFY(session.addIngredient(own).ok);
        IngredientRecognizer::recordLearnedCategory(QStringLiteral("my_own_mix"), QStringLiteral("Additive"));
        session.setCatalog(session.catalog());
        session.submitWindowState(SavedWindowState());
        session.submitAdvisorLiveDump(QByteArrayLiteral("{}"));
        // The order matters: pending changes are flushed, the closing saves are handed over, and
        // only then does the test wait for the writes. Walking the folder earlier could miss a
        // file still being written. The failure list is read last, when the results are in.
        session.flushPending();
        session.submitClosingSaves();
        session.persistenceManager()->waitForPendingWrites();
        QCOMPARE(session.takeClosingSaveFailures(), QStringList());
    }

    const QStringList written = writtenFiles(data.path());
    for (const QString &file : written)
        QVERIFY2(DataFileTable::find(file, DataFileFolder::Data), qPrintable(file + " is missing from the table"));
    for (const QString &file : writtenFiles(install.path())) {
        if (!installBefore.contains(file))
            QVERIFY2(DataFileTable::find(file, DataFileFolder::InstallData),
                     qPrintable(file + " is missing from the table"));
    }
    // The walk saw the stores' files, not an empty folder.
    for (DataFile role : {DataFile::Settings, DataFile::Ingredients, DataFile::IngredientUserMeta, DataFile::MyRecipes,
                          DataFile::RecipeLab, DataFile::FlatRecipes, DataFile::InventoryItems, DataFile::InventoryLots,
                          DataFile::SupplierPrices, DataFile::ProductionLog, DataFile::BatchHistory,
                          DataFile::WindowState, DataFile::AdvisorLiveDump})
        QVERIFY2(written.contains(DataFileTable::fileName(role)), qPrintable(DataFileTable::fileName(role)));
    // The learned categories land in the install folder, not the data folder, so this role is
    // checked apart from the loop above.
    QVERIFY(QFileInfo::exists(install.filePath(DataFileTable::fileName(DataFile::IngredientLearning))));
    IngredientRecognizer::resetForTests(QStringLiteral(":/data/translations_%1.json"));
}

// The class has Q_OBJECT inside a .cpp file, so the moc output is included below. The main
// function made here starts a QCoreApplication without a GUI.
QTEST_GUILESS_MAIN(TestDataFileTable)
#include "TestDataFileTable.moc"
