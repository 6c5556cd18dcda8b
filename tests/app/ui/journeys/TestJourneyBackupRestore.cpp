#include "app/ui/MainWindow.h"
#include "app/ui/MainWindowPrompts.h"
#include "core/BatchRecord.h"
#include "core/InventoryItem.h"
#include "prices/SupplierPriceIntelligenceStore.h"
#include "session/AppSession.h"
#include "session/SessionPriceDashboardInventory.h"
#include "storage/BatchHistoryFile.h"
#include "storage/DataFileTable.h"
#include "support/FixturePaths.h"
#include "support/SafeZipArchive.h"
#include "support/ui/JourneyWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMessageBox>
#include <QAbstractButton>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

/** The file choosers answered with fixed paths; every other box is the real one. */
class ChosenFiles : public MainWindowPrompts
{
public:
    ChosenFiles(QString *backupTarget, QString *restoreSource)
        : m_backupTarget(backupTarget)
        , m_restoreSource(restoreSource)
    {
    }

    ManagedExportTarget exportTarget(QWidget *, const QString &, const QString &folder, const QString &suggestedName,
                                     const QString &suffix) override
    {
        ManagedExportTarget target;
        target.accepted = true;
        target.folder = QDir::cleanPath(folder);
        target.fileName = suggestedName + QLatin1Char('.') + suffix;
        target.path = target.folder + QLatin1Char('/') + target.fileName;
        *m_backupTarget = target.path;
        return target;
    }
    QString importPath(QWidget *, const QString &, const QString &, const QString &) override { return *m_restoreSource; }

private:
    QString *m_backupTarget;
    QString *m_restoreSource;
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

InventoryItem stockOf(const AppSession &session, int index, double quantity_g)
{
    InventoryItem item;
    item.ingredientIndex = index;
    item.ingredientId = session.catalog().at(index).id;
    item.quantity = quantity_g;
    item.unit = QStringLiteral("g");
    item.costPerUnit = 0.012;
    item.supplier = QStringLiteral("Carp Co");
    return item;
}

QList<int> stockableIngredients(const AppSession &session, int count)
{
    QList<int> found;
    for (int i = 0; i < session.catalog().size() && found.size() < count; ++i) {
        if (!session.catalog().at(i).id.trimmed().isEmpty())
            found << i;
    }
    return found;
}

/** A window over a fresh data folder whose file choosers answer with the two paths. */
struct BackupJourney
{
    QString backupPath;
    QString restorePath;
    JourneyWindow journey;

    bool start()
    {
        if (!journey.isValid())
            return false;
        journey.usePrompts([this] { return std::make_unique<ChosenFiles>(&backupPath, &restorePath); });
        return journey.start() != nullptr;
    }
};

} // namespace

class TestJourneyBackupRestore : public QObject
{
    Q_OBJECT

private slots:
    void restoredFilesEqualTheArchiveAndAreReadBack();
    void theWindowGoesOnWhileABigBackupIsWritten();
    void freshBackupNamesTheFilesItHasNoneOf();
    void backupPackedByAnotherToolSaysWhy_data();
    void backupPackedByAnotherToolSaysWhy();
};

void TestJourneyBackupRestore::restoredFilesEqualTheArchiveAndAreReadBack()
{
    QString backupPath;
    QString restorePath;
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    journey.usePrompts([&] { return std::make_unique<ChosenFiles>(&backupPath, &restorePath); });
    QVERIFY(journey.start());

    // Data in the files a user changes: stock, a supplier link, the recipes and settings the first start wrote.
    AppSession &first = *journey.session();
    const QList<int> ingredients = stockableIngredients(first, 3);
    QCOMPARE(ingredients.size(), 3);
    first.setInventoryItems({stockOf(first, ingredients.at(0), 2500.0), stockOf(first, ingredients.at(1), 800.0)});
    const QString linkedId = first.catalog().at(ingredients.at(0)).id;
    sessionSupplierPriceStoreAccess(&first).change([&](SupplierPriceIntelligenceStore &store) {
        SupplierProductLink link;
        link.ingredientId = linkedId;
        link.supplierName = QStringLiteral("Carp Co");
        link.productUrl = QStringLiteral("https://shop.example/fish-meal");
        store.upsertPreferredLink(link);
    });
    journey.restart();

    // A setting changed in the settings tab, then Create Backup there.
    QWidget *settings = journey.openTab(MainWindow::SettingsTabIndex);
    QAbstractButton *tooltips = JourneyWindow::button(settings, QStringLiteral("Enable tooltips"));
    QVERIFY(tooltips);
    QTest::mouseClick(tooltips, Qt::LeftButton);
    journey.session()->flushPending();
    QVERIFY(QFileInfo::exists(journey.dataFile(QStringLiteral("settings.json"))));
    journey.answer(QStringLiteral("OK"));
    QTest::mouseClick(JourneyWindow::button(settings, QStringLiteral("Create Backup")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0; }));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral("\n---\n"))));
    QVERIFY2(QFileInfo::exists(backupPath), qPrintable(backupPath));

    QList<ArchiveEntryInfo> entries;
    QVERIFY(listArchiveEntries(backupPath, entries).ok);
    QHash<QString, QByteArray> archived;
    for (const ArchiveEntryInfo &entry : std::as_const(entries)) {
        if (!entry.name.startsWith(QLatin1String("data/")))
            continue;
        QByteArray bytes;
        QVERIFY(readArchiveEntryAt(backupPath, entry, bytes).ok);
        archived.insert(entry.name.mid(5), bytes);
    }
    for (const char *name : {"settings.json", "inventory_autosave.csv", "supplier_price_intelligence.json"}) {
        QVERIFY2(archived.contains(QLatin1String(name)),
                 qPrintable(QLatin1String(name) + QStringLiteral(" not in ") + QStringList(archived.keys()).join(QLatin1Char(' '))));
        QVERIFY2(!archived.value(QLatin1String(name)).isEmpty(), name);
    }
    for (const DataFileEntry &entry : DataFileTable::backedUpEntries()) {
        const QString name = QString::fromLatin1(entry.name);
        const QString path = journey.dataFile(name);
        if (QFileInfo::exists(path))
            QVERIFY2(archived.value(name) == fileBytes(path), qPrintable(name + QStringLiteral(" differs in the archive")));
    }

    // A change to two files after the backup.
    journey.session()->setInventoryItems({stockOf(*journey.session(), ingredients.at(2), 100.0)});
    sessionSupplierPriceStoreAccess(journey.session()).change([&](SupplierPriceIntelligenceStore &store) {
        store.removeLink(linkedId, store.preferredLink(linkedId).linkId);
    });
    journey.session()->flushPending();
    QVERIFY(fileBytes(journey.dataFile(QStringLiteral("inventory_autosave.csv")))
            != archived.value(QStringLiteral("inventory_autosave.csv")));

    // Restore Backup: the confirmation says one true thing about undoing it.
    restorePath = backupPath;
    journey.answer(QStringLiteral("Restore Backup"));
    journey.answer(QStringLiteral("Close App"));
    QTest::mouseClick(JourneyWindow::button(settings, QStringLiteral("Restore Backup")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0; }, 20000));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral("\n---\n"))));
    QCOMPARE(journey.boxTexts().size(), 3);
    const QString confirmation = journey.boxTexts().at(1);
    QVERIFY2(confirmation.contains(QStringLiteral("except by restoring that safety backup")), qPrintable(confirmation));
    QVERIFY2(!confirmation.contains(QStringLiteral("This action cannot be undone.")), qPrintable(confirmation));
    QVERIFY2(journey.boxTexts().at(2).startsWith(QStringLiteral("Backup Restored")), qPrintable(journey.boxTexts().at(2)));

    // Every archived file is back byte for byte before anything starts again.
    QVERIFY(JourneyWindow::waitFor([&] { return !journey.window() || !journey.window()->isVisible(); }));
    for (auto it = archived.cbegin(); it != archived.cend(); ++it)
        QVERIFY2(fileBytes(journey.dataFile(it.key())) == it.value(), qPrintable(it.key() + QStringLiteral(" differs")));

    // A second window over the folder reads the restored data.
    journey.restart();
    const QList<InventoryItem> &stock = journey.session()->inventoryItems();
    QCOMPARE(stock.size(), 2);
    QCOMPARE(stock.at(0).ingredientId, linkedId);
    QCOMPARE(stock.at(0).quantity, 2500.0);
    QCOMPARE(journey.session()->supplierPriceStore().preferredLink(linkedId).productUrl,
             QStringLiteral("https://shop.example/fish-meal"));
}

void TestJourneyBackupRestore::theWindowGoesOnWhileABigBackupIsWritten()
{
    QString backupPath;
    QString restorePath;
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    journey.usePrompts([&] { return std::make_unique<ChosenFiles>(&backupPath, &restorePath); });
    // Years of batches: a history of some 20 MB, notes that do not compress to nothing.
    QVERIFY(QDir().mkpath(journey.dataPath()));
    QRandomGenerator letters(7);
    QList<BatchRecord> history;
    for (int b = 0; b < 2000; ++b) {
        BatchRecord batch;
        batch.batchId = QStringLiteral("b-%1").arg(b);
        batch.recipeName = QStringLiteral("Squid and octopus");
        batch.batchKg = 10.0;
        QString notes(10000, Qt::Uninitialized);
        for (QChar &c : notes)
            c = QChar(u'a' + int(letters.bounded(26)));
        batch.productionNotes = notes;
        history << batch;
    }
    QVERIFY(saveBatchHistoryJson(journey.dataFile(QStringLiteral("batches.json")), history).ok);
    QVERIFY(journey.start());
    QWidget *settings = journey.openTab(MainWindow::SettingsTabIndex);

    // The window's own timer, counted while the archive is still being written.
    int ticksWhileWriting = 0;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (!backupPath.isEmpty() && !QFileInfo::exists(backupPath))
            ++ticksWhileWriting;
    });
    tick.start();
    journey.answer(QStringLiteral("OK"));
    QTest::mouseClick(JourneyWindow::button(settings, QStringLiteral("Create Backup")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0; }, 60000));
    tick.stop();
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral("\n---\n"))));
    QVERIFY2(journey.boxTexts().value(0).startsWith(QStringLiteral("Backup Created")),
             qPrintable(journey.boxTexts().value(0)));
    // Events were handled before the backup was complete, not only once it was.
    QVERIFY2(ticksWhileWriting > 0, "the window was blocked until the backup was written");

    QList<ArchiveEntryInfo> entries;
    QVERIFY(listArchiveEntries(backupPath, entries).ok);
    const ArchiveEntryInfo *archived = findArchiveEntry(entries, QStringLiteral("data/batches.json"));
    QVERIFY(archived);
    QByteArray bytes;
    QVERIFY(readArchiveEntryAt(backupPath, *archived, bytes).ok);
    QCOMPARE(bytes, fileBytes(journey.dataFile(QStringLiteral("batches.json"))));
}

void TestJourneyBackupRestore::freshBackupNamesTheFilesItHasNoneOf()
{
    BackupJourney started;
    QVERIFY(started.start());
    JourneyWindow &journey = started.journey;
    // A first start has made no batch yet: the backup has no batch file to hold.
    QVERIFY(!QFileInfo::exists(journey.dataFile(QStringLiteral("batches.json"))));
    QWidget *settings = journey.openTab(MainWindow::SettingsTabIndex);
    journey.answer(QStringLiteral("OK"));
    QTest::mouseClick(JourneyWindow::button(settings, QStringLiteral("Create Backup")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0; }));
    QVERIFY2(QFileInfo::exists(started.backupPath), qPrintable(started.backupPath));

    // The restore's preview, read and cancelled.
    started.restorePath = started.backupPath;
    journey.answer(QStringLiteral("Cancel"));
    QTest::mouseClick(JourneyWindow::button(settings, QStringLiteral("Restore Backup")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0; }, 20000));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral("\n---\n"))));
    const QString preview = journey.boxTexts().value(1);
    QVERIFY2(preview.contains(QStringLiteral("data/batches.json [not in this backup (none yet)]")), qPrintable(preview));
    QVERIFY2(!preview.contains(QStringLiteral("[missing]")), qPrintable(preview));
}

void TestJourneyBackupRestore::backupPackedByAnotherToolSaysWhy_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("reason");
    QTest::addRow("LZMA entries") << "lzma.zip"
                                  << "compressed with a method QVN does not read: LZMA. Pack it again as a standard "
                                     "ZIP file (Deflate)";
    QTest::addRow("password") << "encrypted.zip" << "Pack the backup again without a password";
    QTest::addRow("last part of a split archive") << "split.zip" << "join the parts or make the backup again";
}

void TestJourneyBackupRestore::backupPackedByAnotherToolSaysWhy()
{
    QFETCH(QString, fixture);
    QFETCH(QString, reason);
    BackupJourney started;
    started.restorePath = TestPaths::testDataFile(QStringLiteral("backup_archives/") + fixture);
    QVERIFY(started.start());
    JourneyWindow &journey = started.journey;
    const QByteArray settingsBefore = fileBytes(journey.dataFile(QStringLiteral("settings.json")));
    QWidget *settings = journey.openTab(MainWindow::SettingsTabIndex);
    QString mainText;
    QString detailedText;
    bool failed = false;
    journey.handleNextDialog([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        failed = box && box->windowTitle() == QLatin1String("Restore Failed");
        if (box) {
            mainText = box->text();
            detailedText = box->detailedText();
        }
        dialog->close();
    });
    QTest::mouseClick(JourneyWindow::button(settings, QStringLiteral("Restore Backup")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0; }, 20000));
    if (fixture == QLatin1String("lzma.zip") && !failed)
        QSKIP("this libzip reads LZMA entries: the backup is simply restorable here");
    QVERIFY2(failed, qPrintable(journey.boxTexts().value(0)));
    // The reason is what the box says, not a detail behind "Show Details…".
    QVERIFY2(mainText.contains(reason), qPrintable(mainText));
    QVERIFY2(detailedText.isEmpty(), qPrintable(detailedText));
    QCOMPARE(fileBytes(journey.dataFile(QStringLiteral("settings.json"))), settingsBefore);
}

QTEST_MAIN(TestJourneyBackupRestore)
#include "TestJourneyBackupRestore.moc"
