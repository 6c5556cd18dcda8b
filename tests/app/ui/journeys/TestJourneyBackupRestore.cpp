/*
 * Plays a user's backup and restore through the real main window: it clicks the buttons of the
 * settings tab, lets the boxes be answered and then compares the files on disk with the contents
 * of the archive. The file choosers are replaced by fixed answers that share two strings with the
 * test, one telling where the backup went and one saying what to restore. Answers are queued
 * before the click that needs them, and the test then waits until the queue is empty or the
 * expected boxes have been seen. The box texts collect in order over a whole test, so their index
 * tells which step a box belongs to. Some tests load a long history to make the jobs slow enough
 * to watch.
 */
#include "app/ui/MainWindow.h"
#include "app/ui/MainWindowPrompts.h"
#include "core/inventory/InventoryItem.h"
#include "core/production/BatchRecord.h"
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
#include <QApplication>
#include <QCheckBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/** The file choosers answered with fixed paths; every other box is the real one. */
class ChosenFiles : public MainWindowPrompts
{
public:
    // Pointers are kept instead of copies because the test learns the backup path from one string
    // and often sets the other only after the window has started. Both strings must outlive the
    // window that uses these prompts.
    ChosenFiles(QString *backupTarget, QString *restoreSource)
        : m_backupTarget(backupTarget)
        , m_restoreSource(restoreSource)
    {
    }

    // Accepts the suggestion as if the user had pressed Save at once, and reports the path through
    // the shared string. Folder "/a/b/", name "x" and suffix "zip" give "/a/b/x.zip", so the
    // suffix has to come without its dot. A later export overwrites the string.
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
    // The string is read when the chooser is asked for, so a path set just before the click is the
    // one used.
    QString importPath(QWidget *, const QString &, const QString &, const QString &) override { return *m_restoreSource; }

private:
    QString *m_backupTarget;
    QString *m_restoreSource;
};

// Returns an empty array both for an empty file and for one that cannot be opened. Where that
// difference matters the caller has to check existence or content as well.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The index must be valid in the session's catalog. Index and id are both taken from the same
// entry, so the stock row points to one ingredient either way.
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

// Catalog entries with a blank id are passed over, as stock and supplier links here are tied to an
// ingredient by id. The list may be shorter than asked for, so callers check its size before they
// index into it.
QList<int> stockableIngredients(const AppSession &session, int count)
{
    QList<int> found;
    for (int i = 0; i < session.catalog().size() && found.size() < count; ++i) {
        if (!session.catalog().at(i).id.trimmed().isEmpty())
            found << i;
    }
    return found;
}

/** The data files a backup holds, by file name, as the archive stores them. */
bool readArchivedDataFiles(const QString &archive, QHash<QString, QByteArray> &files)
{
    QList<ArchiveEntryInfo> entries;
    // On failure the map may already hold some of the files, so it is of use only when the result
    // is true.
    if (!listArchiveEntries(archive, entries).ok)
        return false;
    for (const ArchiveEntryInfo &entry : std::as_const(entries)) {
        if (!entry.name.startsWith(QLatin1String("data/")))
            continue;
        QByteArray bytes;
        if (!readArchiveEntryAt(archive, entry, bytes).ok)
            return false;
        // The five characters of "data/" are cut off, so "data/settings.json" is stored under
        // "settings.json", the name that JourneyWindow::dataFile takes. Entries outside that
        // folder were skipped above.
        files.insert(entry.name.mid(5), bytes);
    }
    return true;
}

/** Years of batches: a history of some 20 MB, notes that do not compress to nothing, so that
 *  writing or restoring the data takes long enough for a progress window to come up. */
bool writeLongHistory(const QString &path)
{
    // The fixed seed gives the same notes in every run, and so the same size of file and archive.
    QRandomGenerator letters(7);
    QList<BatchRecord> history;
    for (int b = 0; b < 2000; ++b) {
        BatchRecord batch;
        batch.batchId = QStringLiteral("b-%1").arg(b);
        batch.recipeName = QStringLiteral("Squid and octopus");
        batch.batchKg = 10.0;
        // 2000 batches of 10000 letters make 20 million characters. A random choice among 26
        // letters carries about 4.7 bits, so even well packed they need close to 12 MB. The string
        // starts uninitialized because the loop sets every character.
        QString notes(10000, Qt::Uninitialized);
        for (QChar &c : notes)
            c = QChar(u'a' + int(letters.bounded(26)));
        batch.productionNotes = notes;
        history << batch;
    }
    return saveBatchHistoryJson(path, history).ok;
}

/** The progress windows of the application on screen now, each as its title and text. */
QStringList visibleProgressWindows()
{
    QStringList shown;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Qt lists hidden top-level widgets too, and a progress dialog may exist long before it
        // shows or after it has closed, so visibility decides.
        if (auto *progress = qobject_cast<QProgressDialog *>(window); progress && progress->isVisible())
            shown << progress->windowTitle() + QStringLiteral(": ") + progress->labelText();
    }
    return shown;
}

/** A box of a long job's road as the user saw it. */
struct BoxSeen
{
    // Title and text are copied while the box is open, since the box may be gone when the test
    // looks at them. The text stays empty for a dialog that is not a message box.
    QString title;
    QString text;
    /** The box was on screen and the window the user answers. */
    bool inFront = false;
    /** Progress windows on screen beside the box. */
    QStringList progressBeside;
};

/**
 * The next box is answered with `buttonText` only after it has stood open for longer than a
 * progress window waits before it shows and refreshes: a progress window left behind by the
 * job, or shown again by its own timers, is on screen by then.
 */
void answerAfterLooking(JourneyWindow &journey, const QString &buttonText, QList<BoxSeen> *seen)
{
    // The list is filled later from the event loop, so it must live until the box has been
    // answered.
    journey.handleNextDialog([buttonText, seen](QWidget *dialog) {
        // With the dialog as context the timer's call is dropped if the dialog is destroyed first.
        // That box would then be absent from the list, and the caller's wait for the expected
        // count would run out.
        QTimer::singleShot(700, dialog, [dialog, buttonText, seen] {
            BoxSeen box;
            box.title = dialog->windowTitle();
            if (auto *message = qobject_cast<QMessageBox *>(dialog))
                box.text = message->text() + QLatin1Char('\n') + message->informativeText();
            // Being visible is not enough: a progress window that is modal and lies over the box
            // would take the user's input, and then the active modal widget is not this dialog.
            box.inFront = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
            box.progressBeside = visibleProgressWindows();
            // Recorded before the click, because the click closes the box and may start the next
            // step. A box without the wanted button is recorded too and then closed, so that it
            // does not hold up the test.
            seen->append(box);
            if (QAbstractButton *answer = JourneyWindow::button(dialog, buttonText))
                QTest::mouseClick(answer, Qt::LeftButton);
            else
                dialog->close();
        });
    });
}

/** A window over a fresh data folder whose file choosers answer with the two paths. */
struct BackupJourney
{
    // The two strings are declared before the window and are therefore destroyed after it, which
    // keeps the prompts' pointers valid to the end.
    QString backupPath;
    QString restorePath;
    JourneyWindow journey;

    bool start()
    {
        if (!journey.isValid())
            return false;
        // The prompts must be in place before the window starts. The lambda holds this object's
        // address, so the object must not be copied or moved afterwards.
        journey.usePrompts([this] { return std::make_unique<ChosenFiles>(&backupPath, &restorePath); });
        return journey.start() != nullptr;
    }
};

} // namespace

// Each test starts a window of its own, so none relies on files or settings another has left.
class TestJourneyBackupRestore : public QObject
{
    Q_OBJECT

private slots:
    void restoredFilesEqualTheArchiveAndAreReadBack();
    void theWindowGoesOnWhileABigBackupIsWritten();
    void freshBackupNamesTheFilesItHasNoneOf();
    void aLinkAndAPipeInTheDataFolderAreNamedNotPacked();
    void everyBoxOfALongJobStandsWithoutItsProgress_data();
    void everyBoxOfALongJobStandsWithoutItsProgress();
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
    // The first two ingredients go into the backup. The third is kept for the stock that replaces
    // them later, so the restored list cannot be mistaken for the changed one.
    const QList<int> ingredients = stockableIngredients(first, 3);
    QCOMPARE(ingredients.size(), 3);
    first.setInventoryItems({stockOf(first, ingredients.at(0), 2500.0), stockOf(first, ingredients.at(1), 800.0)});
    // A copy of the id, needed after the restart below, when the steps ask the journey for its
    // session again and no longer use `first`.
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
    // The answer has to be waiting before the click, because the box may come up while the click
    // is still being handled.
    journey.answer(QStringLiteral("OK"));
    QTest::mouseClick(JourneyWindow::button(settings, QStringLiteral("Create Backup")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0; }));
    // A box nobody had an answer for is listed here with its text, which explains a failure better
    // than the check that would break next.
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral("\n---\n"))));
    QVERIFY2(QFileInfo::exists(backupPath), qPrintable(backupPath));

    QHash<QString, QByteArray> archived;
    QVERIFY(readArchivedDataFiles(backupPath, archived));
    // These files must be in the archive with content. The loop after this one passes over files
    // that are not on disk, and an empty file would equal an entry that is absent.
    for (const char *name : {"settings.json", "inventory_autosave.csv", "supplier_price_intelligence.json"}) {
        QVERIFY2(archived.contains(QLatin1String(name)),
                 qPrintable(QLatin1String(name) + QStringLiteral(" not in ") + QStringList(archived.keys()).join(QLatin1Char(' '))));
        QVERIFY2(!archived.value(QLatin1String(name)).isEmpty(), name);
    }
    // The table of backed-up files is the measure, so an entry added to it is covered here without
    // a change. Data files the user does not have yet are skipped.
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
    // Proves that the change has reached the disk. Otherwise the comparison after the restore
    // would hold even if nothing had been put back.
    QVERIFY(fileBytes(journey.dataFile(QStringLiteral("inventory_autosave.csv")))
            != archived.value(QStringLiteral("inventory_autosave.csv")));

    // Restore Backup: the confirmation says one true thing about undoing it.
    restorePath = backupPath;
    // Answers are used in the order they are queued: first the confirmation, then the result box
    // whose button closes the application.
    journey.answer(QStringLiteral("Restore Backup"));
    journey.answer(QStringLiteral("Close App"));
    QTest::mouseClick(JourneyWindow::button(settings, QStringLiteral("Restore Backup")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0; }, 20000));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral("\n---\n"))));
    // Index 0 is the box of the backup made earlier, 1 the restore's confirmation and 2 its
    // result.
    QCOMPARE(journey.boxTexts().size(), 3);
    const QString confirmation = journey.boxTexts().at(1);
    QVERIFY2(confirmation.contains(QStringLiteral("except by restoring that safety backup")), qPrintable(confirmation));
    QVERIFY2(!confirmation.contains(QStringLiteral("This action cannot be undone.")), qPrintable(confirmation));
    QVERIFY2(journey.boxTexts().at(2).startsWith(QStringLiteral("Backup Restored")), qPrintable(journey.boxTexts().at(2)));

    // Every archived file is back byte for byte before anything starts again.
    QVERIFY(JourneyWindow::waitFor([&] { return !journey.window() || !journey.window()->isVisible(); }));
    // This comparison has to come before the restart, since a window that starts may write its
    // files again and hide a difference.
    for (auto it = archived.cbegin(); it != archived.cend(); ++it)
        QVERIFY2(fileBytes(journey.dataFile(it.key())) == it.value(), qPrintable(it.key() + QStringLiteral(" differs")));

    // A second window over the folder reads the restored data.
    journey.restart();
    const QList<InventoryItem> &stock = journey.session()->inventoryItems();
    // Two rows show that the backed-up stock replaced the single row set after the backup and was
    // not merged with it.
    QCOMPARE(stock.size(), 2);
    QCOMPARE(stock.at(0).ingredientId, linkedId);
    QCOMPARE(stock.at(0).quantity, 2500.0);
    // The link was removed after the backup, so finding its address again shows that the supplier
    // file was read back too.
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
    // The history must be in the folder before the window starts, so that the window loads it and
    // does not begin with an empty one.
    QVERIFY(QDir().mkpath(journey.dataPath()));
    QVERIFY(writeLongHistory(journey.dataFile(QStringLiteral("batches.json"))));
    QVERIFY(journey.start());
    QWidget *settings = journey.openTab(MainWindow::SettingsTabIndex);

    // The window's own timer, counted while the archive is still being written.
    int ticksWhileWriting = 0;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        // A tick counts only between two events: the chooser has given the target path, and no
        // file stands there yet. Work that blocked the event loop during that time would leave the
        // count at 0.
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
    // Packing beside a running event loop must not cost content, so the large file is compared
    // byte for byte.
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
    // Cancelling ends the restore at its preview, which is the second box of this test and so has
    // index 1.
    journey.answer(QStringLiteral("Cancel"));
    QTest::mouseClick(JourneyWindow::button(settings, QStringLiteral("Restore Backup")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0; }, 20000));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral("\n---\n"))));
    const QString preview = journey.boxTexts().value(1);
    QVERIFY2(preview.contains(QStringLiteral("data/batches.json [not in this backup (none yet)]")), qPrintable(preview));
    // A file that never existed must not read like one that was lost from the backup.
    QVERIFY2(!preview.contains(QStringLiteral("[missing]")), qPrintable(preview));
}

// While the window runs, the Recipe Lab file becomes a link to a file elsewhere and the
// ingredient marks' file (which the save before a backup leaves alone while nothing was
// marked) a FIFO nobody writes to. The backup takes neither, waits on neither, and says so.
void TestJourneyBackupRestore::aLinkAndAPipeInTheDataFolderAreNamedNotPacked()
{
    BackupJourney started;
    QVERIFY(started.start());
    JourneyWindow &journey = started.journey;
    QTemporaryDir outside;
    const QString secret = outside.filePath(QStringLiteral("secret.json"));
    {
        // The block closes the file, so its text is on disk before the link points to it.
        QFile file(secret);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("{\"secret\":\"from outside the data folder\"}") > 0);
    }
    const QString lab = journey.dataFile(QStringLiteral("recipe_lab_autosave.json"));
    const QByteArray fifo = QFile::encodeName(journey.dataFile(QStringLiteral("ingredient_user_meta.json")));
    // Both names must be free, as neither a link nor a FIFO can be created over an existing file.
    // The results are not checked because either file may not exist yet.
    QFile::remove(lab);
    QFile::remove(QFile::decodeName(fifo));
    QVERIFY(QFile::link(secret, lab));
    QVERIFY(::mkfifo(fifo.constData(), 0600) == 0);

    QWidget *settings = journey.openTab(MainWindow::SettingsTabIndex);
    journey.answer(QStringLiteral("OK"));
    QTest::mouseClick(JourneyWindow::button(settings, QStringLiteral("Create Backup")), Qt::LeftButton);
    const bool answered = JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0; }, 30000);
    // A backup that opened the FIFO would wait there for ever: let it go before failing.
    for (int i = 0; !answered && i < 100 && journey.pendingAnswers() > 0; ++i) {
        // A non-blocking open for writing succeeds only while some reader has the FIFO open.
        // Opening it releases a reader stuck in its own open, and closing it gives that reader the
        // end of the file. With 100 rounds of 100 ms this goes on for about 10 seconds.
        if (const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK); writer >= 0)
            ::close(writer);
        QTest::qWait(100);
    }
    // Checked only after the loop, so that a failing test can end instead of leaving a stuck job
    // behind.
    QVERIFY2(answered, "the backup waited on the FIFO in the marks file's place");
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral("\n---\n"))));
    const QString box = journey.boxTexts().value(0);
    QVERIFY2(box.contains(QStringLiteral("Backup Created")), qPrintable(box));
    QVERIFY2(box.contains(QStringLiteral("Left out: ingredient_user_meta.json (not a regular file, such as a pipe), "
                                         "recipe_lab_autosave.json (a symbolic link).")),
             qPrintable(box));
    QHash<QString, QByteArray> archived;
    QVERIFY(readArchivedDataFiles(started.backupPath, archived));
    QVERIFY(!archived.contains(QStringLiteral("recipe_lab_autosave.json")));
    QVERIFY(!archived.contains(QStringLiteral("ingredient_user_meta.json")));
    // An ordinary file must be there, or the two absences above would also hold for an empty
    // archive.
    QVERIFY(archived.contains(QStringLiteral("settings.json")));
    // Searches every entry for the text of the linked file, in case it was packed under another
    // name.
    for (auto it = archived.cbegin(); it != archived.cend(); ++it)
        QVERIFY2(!it.value().contains("from outside the data folder"), qPrintable(it.key()));
}

void TestJourneyBackupRestore::everyBoxOfALongJobStandsWithoutItsProgress_data()
{
    // The button of the settings page, the answer to each box of its road in turn, their titles,
    // and the progress window (title and text) the job shows.
    QTest::addColumn<QString>("job");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("progress");
    // Progress is compared by its beginning, so a value that ends after the colon accepts whatever
    // text the job shows.
    QTest::addRow("Create Backup") << "Create Backup" << QStringList{QStringLiteral("OK")}
                                   << QStringList{QStringLiteral("Backup Created")} << "Create Backup: ";
    // The backup made first is the one restored.
    QTest::addRow("Restore Backup") << "Restore Backup"
                                    << QStringList{QStringLiteral("OK"), QStringLiteral("Restore Backup"),
                                                   QStringLiteral("Close App")}
                                    << QStringList{QStringLiteral("Backup Created"), QStringLiteral("Restore Backup"),
                                                   QStringLiteral("Backup Restored")}
                                    << "Restore Backup: Restoring the data files…";
    // The dialog with the package's options comes up before this box. It is answered separately
    // and does not count among the boxes.
    QTest::addRow("Export Support Package") << "Export Support Package" << QStringList{QStringLiteral("OK")}
                                            << QStringList{QStringLiteral("Export Support Package")}
                                            << "Export Support Package: ";
}

void TestJourneyBackupRestore::everyBoxOfALongJobStandsWithoutItsProgress()
{
    QFETCH(QString, job);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, boxes);
    QFETCH(QString, progress);
    const bool restore = job == QLatin1String("Restore Backup");
    BackupJourney started;
    JourneyWindow &journey = started.journey;
    QVERIFY(journey.isValid());
    QVERIFY(QDir().mkpath(journey.dataPath()));
    // Written before the start, so that the session holds the long history and each of the three
    // jobs has much to write.
    QVERIFY(writeLongHistory(journey.dataFile(QStringLiteral("batches.json"))));
    QVERIFY(started.start());
    AppSession &session = *journey.session();
    const QList<int> ingredients = stockableIngredients(session, 2);
    QCOMPARE(ingredients.size(), 2);
    session.setInventoryItems({stockOf(session, ingredients.at(0), 2500.0)});
    QWidget *settings = journey.openTab(MainWindow::SettingsTabIndex);

    // Every progress window that came up on the road, as the user saw it.
    QStringList progressShown;
    // Progress windows come and go while the test waits in the event loop, so they are polled
    // every 20 ms. A title and text seen before is not listed twice.
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (const QString &shown : visibleProgressWindows()) {
            if (!progressShown.contains(shown))
                progressShown << shown;
        }
    });
    watch.start();

    QList<BoxSeen> seen;
    QHash<QString, QByteArray> archived;
    // A restore needs a backup first. Its box is the first of the three expected, so it is awaited
    // alone and its answer is taken off the list, leaving two for the restore.
    if (restore) {
        answerAfterLooking(journey, answers.first(), &seen);
        QTest::mouseClick(JourneyWindow::button(settings, QStringLiteral("Create Backup")), Qt::LeftButton);
        QVERIFY(JourneyWindow::waitFor([&] { return seen.size() == 1; }, 60000));
        QVERIFY2(QFileInfo::exists(started.backupPath), qPrintable(started.backupPath));
        QVERIFY(readArchivedDataFiles(started.backupPath, archived));
        QVERIFY(archived.contains(QStringLiteral("batches.json")));
        // Stock changed after the backup: the restore has a file to put back.
        journey.session()->setInventoryItems({stockOf(*journey.session(), ingredients.at(1), 100.0)});
        journey.session()->flushPending();
        QVERIFY(fileBytes(journey.dataFile(QStringLiteral("inventory_autosave.csv")))
                != archived.value(QStringLiteral("inventory_autosave.csv")));
        started.restorePath = started.backupPath;
        answers.removeFirst();
    }
    if (job == QLatin1String("Export Support Package")) {
        // The batches go in the package, so it is long to write.
        journey.handleNextDialog([](QWidget *dialog) {
            for (QCheckBox *include : dialog->findChildren<QCheckBox *>()) {
                // Clicked only when unchecked, as a click on a checked box would take the batches
                // out again.
                if (include->text().startsWith(QLatin1String("Include batches")) && !include->isChecked())
                    QTest::mouseClick(include, Qt::LeftButton);
            }
            QTest::mouseClick(JourneyWindow::button(dialog, QStringLiteral("Export")), Qt::LeftButton);
        });
    }
    // Queued after the options dialog's handler, because dialogs are handed to the handlers in the
    // order they were registered.
    for (const QString &answer : std::as_const(answers))
        answerAfterLooking(journey, answer, &seen);
    QTest::mouseClick(JourneyWindow::button(settings, job), Qt::LeftButton);
    // Waits for the number of recorded boxes and not for the queue of answers, since a box is
    // recorded only when its delay has passed.
    QVERIFY(JourneyWindow::waitFor([&] { return seen.size() == boxes.size(); }, 60000));
    if (restore)
        QVERIFY(JourneyWindow::waitFor([&] { return !journey.window() || !journey.window()->isVisible(); }));
    watch.stop();
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral("\n---\n"))));

    // The job was long enough for its progress window to come up at all.
    const bool progressCame = std::any_of(progressShown.cbegin(), progressShown.cend(), [&](const QString &shown) {
        return shown.startsWith(progress);
    });
    // Without this the check for leftover progress windows would mean nothing: a job too short to
    // show one would pass it every time.
    QVERIFY2(progressCame, qPrintable(progressShown.join(QLatin1Char('\n'))));
    QStringList titles;
    for (const BoxSeen &box : std::as_const(seen)) {
        titles << box.title;
        QVERIFY2(box.progressBeside.isEmpty(),
                 qPrintable(box.title + QStringLiteral(" open with ") + box.progressBeside.join(QStringLiteral(", "))));
        QVERIFY2(box.inFront, qPrintable(box.title));
    }
    // Order and number both count, so a box that came twice or too early fails here.
    QCOMPARE(titles, boxes);
    if (!restore)
        return;

    // The result box names the safety backup, which is on disk, and the backed-up files are back.
    const QString safetyBackup =
        seen.last().text.section(QStringLiteral("Safety backup:\n"), 1).section(QLatin1Char('\n'), 0, 0);
    // The path is the line after the marker: from "Safety backup:\n/x/a.zip\nMore" the first
    // section gives "/x/a.zip\nMore" and the second "/x/a.zip". A text without the marker gives an
    // empty string, which is caught here before the path is looked up.
    QVERIFY2(!safetyBackup.isEmpty(), qPrintable(seen.last().text));
    QVERIFY2(QFileInfo::exists(safetyBackup), qPrintable(safetyBackup));
    for (auto it = archived.cbegin(); it != archived.cend(); ++it)
        QVERIFY2(fileBytes(journey.dataFile(it.key())) == it.value(), qPrintable(it.key() + QStringLiteral(" differs")));
}

void TestJourneyBackupRestore::backupPackedByAnotherToolSaysWhy_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("reason");
    // The expected reasons are parts of the message, each with the step the user can take, so the
    // words around them may change.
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
    // The path can be set before the start because it is read only when the restore asks for a
    // file.
    started.restorePath = TestPaths::testDataFile(QStringLiteral("backup_archives/") + fixture);
    QVERIFY(started.start());
    JourneyWindow &journey = started.journey;
    const QByteArray settingsBefore = fileBytes(journey.dataFile(QStringLiteral("settings.json")));
    QWidget *settings = journey.openTab(MainWindow::SettingsTabIndex);
    QString mainText;
    QString detailedText;
    bool failed = false;
    // The handler writes to local variables of this function, so the wait below has to finish
    // before they are used or go out of scope.
    journey.handleNextDialog([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        // Any other box leaves this false, and its text is then shown by the check below.
        failed = box && box->windowTitle() == QLatin1String("Restore Failed");
        if (box) {
            mainText = box->text();
            detailedText = box->detailedText();
        }
        // Closing works whichever box has come up, also for the confirmation that appears when the
        // archive turns out to be readable.
        dialog->close();
    });
    QTest::mouseClick(JourneyWindow::button(settings, QStringLiteral("Restore Backup")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0; }, 20000));
    // Whether LZMA can be read depends on how the installed libzip was built, so only this fixture
    // may be skipped. The other two must fail to restore everywhere.
    if (fixture == QLatin1String("lzma.zip") && !failed)
        QSKIP("this libzip reads LZMA entries: the backup is simply restorable here");
    QVERIFY2(failed, qPrintable(journey.boxTexts().value(0)));
    // The reason is what the box says, not a detail behind "Show Details…".
    QVERIFY2(mainText.contains(reason), qPrintable(mainText));
    QVERIFY2(detailedText.isEmpty(), qPrintable(detailedText));
    // A refused archive must not have touched the data folder; the settings file stands for it
    // here.
    QCOMPARE(fileBytes(journey.dataFile(QStringLiteral("settings.json"))), settingsBefore);
}

// Real widgets need a QApplication, which this macro creates, unlike the guiless one.
QTEST_MAIN(TestJourneyBackupRestore)
#include "TestJourneyBackupRestore.moc"
