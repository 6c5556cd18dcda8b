#include "app/ui/MainWindow.h"
#include "core/production/BatchRecord.h"
#include "session/AppSession.h"
#include "storage/BatchHistoryFile.h"
#include "support/ui/JourneyStock.h"
#include "support/ui/JourneyWindow.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QtTest>

namespace journey_moved_data_folder {

/** Every file below `folder` with its bytes. */
QMap<QString, QByteArray> filesBelow(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(QDir(folder).relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return files;
}

} // namespace journey_moved_data_folder

/*
 * The data folder is moved away while the program runs (tidied up, synced away, a
 * drive unplugged). A batch committed then must not land in a new folder made in
 * its place: the commit says that it is kept in memory only and why, nothing is
 * created, and quitting offers the copy that takes the change out.
 */
class TestJourneyMovedDataFolder : public QObject
{
    Q_OBJECT
private slots:
    void aCommitAfterTheFolderMovedIsKeptInMemoryAndSaid();
};

void TestJourneyMovedDataFolder::aCommitAfterTheFolderMovedIsKeptInMemoryAndSaid()
{
    using namespace journey_moved_data_folder;
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    AppSession *session = journey.session();

    // 2 kg of a showcase recipe on the example stock the first start put in.
    QString failure;
    QVERIFY2(JourneyStock::planBatch(journey, QStringLiteral("Elite Balanced Fishmeal"), 2.0, &failure), qPrintable(failure));
    auto *commit = journey.window()->batchesTab()->findChild<QPushButton *>(QStringLiteral("commitBatchButton"));
    QVERIFY(commit);
    QVERIFY2(JourneyWindow::waitFor([commit] { return commit->isEnabled(); }), qPrintable(commit->toolTip()));
    session->flushPending();
    const qsizetype batchesBefore = session->batchHistory().size();

    // The folder goes away, whole.
    const QString folder = journey.dataPath();
    const QString moved = folder + QStringLiteral("-moved");
    QVERIFY(QDir().rename(folder, moved));
    const QMap<QString, QByteArray> movedFiles = filesBelow(moved);
    QVERIFY(movedFiles.contains(QStringLiteral("settings.json")));

    journey.answer(QStringLiteral("Commit Batch"));
    journey.answer(QStringLiteral("Yes"));
    journey.answer(QStringLiteral("OK"));
    QTest::mouseClick(commit, Qt::LeftButton);
    QVERIFY2(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0; }),
             qPrintable(journey.unanswered().join(QStringLiteral("\n---\n"))));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral("\n---\n"))));

    // Said: kept in memory, because the folder is gone, and what to do.
    const QString said = journey.boxTexts().last();
    QVERIFY2(said.startsWith(QStringLiteral("Batch saved in memory only")), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("The data folder %1 was moved, renamed or replaced")
                               .arg(QDir::toNativeSeparators(folder))),
             qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("put the folder back")), qPrintable(said));
    // The batch is in the session, the folder was not made anew, the moved one is as it was.
    QCOMPARE(session->batchHistory().size(), batchesBefore + 1);
    const QString batchId = session->batchHistory().last().batchId;
    QVERIFY2(!QFileInfo::exists(folder), qPrintable(QStringList(filesBelow(folder).keys()).join(QLatin1Char(','))));
    QCOMPARE(filesBelow(moved), movedFiles);

    // Quitting takes the way out: a copy of each unsaved file, the batch in it.
    journey.answer(QStringLiteral("Save Copy in Export Folder"));
    journey.answer(QStringLiteral("OK"));
    journey.quit();
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral("\n---\n"))));
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(filesBelow(moved), movedFiles);
    QDirIterator copies(journey.documentsPath(), {QStringLiteral("batches.json")}, QDir::Files,
                        QDirIterator::Subdirectories);
    QVERIFY2(copies.hasNext(), "no copy of the batch history was saved");
    QList<BatchRecord> copied;
    QVERIFY(loadBatchHistoryJson(copies.next(), copied).ok);
    QVERIFY(!copied.isEmpty());
    QCOMPARE(copied.last().batchId, batchId);
}

QTEST_MAIN(TestJourneyMovedDataFolder)
#include "TestJourneyMovedDataFolder.moc"
