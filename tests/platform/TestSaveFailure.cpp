/*
 * Checks how a failed save of the settings file becomes a cause and a message for the user. One
 * test fills the facts by hand and passes them to describeFailedSave, so each cause can be picked
 * without arranging it on disk. Two others let inspectFailedSave gather the facts from a real
 * temporary folder, and the last asks probeFolderWrite, which returns a report only when it finds
 * a problem. Qt Test calls a slot ending in _data first and then runs the slot of the same name
 * once for each row.
 */
#include "platform/SaveFailure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

class TestSaveFailure : public QObject
{
    Q_OBJECT
private slots:
    void describesTheCause_data();
    void describesTheCause();
    void inspectsAFolderBlockedByAFile();
    void inspectsAWritableFolder();
    void probesAFolder_data();
    void probesAFolder();
};

void TestSaveFailure::describesTheCause_data()
{
    // QFETCH finds these columns by name while the test runs, so a renamed or retyped column must
    // be changed in describesTheCause too; the compiler does not notice a mismatch.
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<bool>("folderWritable");
    // Set only in the rows where the data folder does not exist. It may lie more than one level
    // up: in the first row the folder is two levels below the file that blocks it.
    QTest::addColumn<QString>("blockingPath");
    QTest::addColumn<bool>("blockingIsFolder");
    QTest::addColumn<bool>("blockingWritable");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<bool>("fileWritable");
    QTest::addColumn<QString>("causeCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("systemMessage");
    // The text already ends in a full stop, and the expected messages show just one.
    // inspectsAWritableFolder passes words without a stop and expects one to be added.
    const QString missing = QStringLiteral("No such file or directory.");

    // The blocking path is marked writable here, so it is its not being a folder that selects the
    // wording.
    QTest::addRow("folder blocked by a file")
        << false << false << "/home/u/.local" << false << true << false << true << "data_folder_not_created"
        << "The data folder /home/u/.local/share/Quorvane could not be created: /home/u/.local is a file, not a "
           "folder.\nMake the place above it a folder you can write to, then restart the application. Until then "
           "nothing is saved." << missing;
    // The read-only place named in the message is the existing parent, not the data folder that
    // could not be made below it.
    QTest::addRow("folder under a read-only parent")
        << false << false << "/home/u/.local/share" << true << false << false << true << "data_folder_not_created"
        << "The data folder /home/u/.local/share/Quorvane could not be created: /home/u/.local/share is "
           "read-only.\nMake the place above it a folder you can write to, then restart the application. Until "
           "then nothing is saved." << missing;
    // Neither fact about the blocking folder explains the failure, so the system's own message is
    // quoted as the reason. The cause code stays the same as in the two rows above.
    QTest::addRow("folder not created for another reason")
        << false << false << "/home/u/.local/share" << true << true << false << true << "data_folder_not_created"
        << "The data folder /home/u/.local/share/Quorvane could not be created: No such file or directory.\nMake "
           "the place above it a folder you can write to, then restart the application. Until then nothing is "
           "saved." << missing;
    // The system message passed in does not appear in the expected text: a cause found in the
    // facts takes precedence over it.
    QTest::addRow("read-only folder")
        << true << false << QString() << true << true << true << true << "data_folder_read_only"
        << "The data folder /home/u/.local/share/Quorvane is read-only, so settings.json could not be saved.\n"
           "Allow writing to the folder; your next change is then saved again." << missing;
    QTest::addRow("read-only file")
        << true << true << QString() << true << true << true << false << "file_read_only"
        << "/home/u/.local/share/Quorvane/settings.json is read-only and could not be saved.\n"
           "Allow writing to the file; your next change is then saved again." << missing;
    // Folder and file both exist and are writable, so no fact gives a reason and the system text
    // is all there is to report.
    QTest::addRow("anything else keeps the system's reason")
        << true << true << QString() << true << true << true << true << "write_failed"
        << "/home/u/.local/share/Quorvane/settings.json could not be saved: No such file or directory.\n"
           "Check that the disk is not full and the data folder can be written to; your next change is then "
           "saved again." << missing;
    // What a write on a full disk is told, in the system's words: the disk is named, not the file's fault.
    QTest::addRow("full disk")
        << true << true << QString() << true << true << true << true << "disk_full"
        << "There is not enough space in /home/u/.local/share/Quorvane to save settings.json.\n"
           "Free some space on that disk; your next change is then saved again."
        << qt_error_string(ENOSPC);
}

void TestSaveFailure::describesTheCause()
{
    QFETCH(bool, folderExists);
    QFETCH(bool, folderWritable);
    QFETCH(QString, blockingPath);
    QFETCH(bool, blockingIsFolder);
    QFETCH(bool, blockingWritable);
    QFETCH(bool, fileExists);
    QFETCH(bool, fileWritable);
    QFETCH(QString, causeCode);
    QFETCH(QString, message);
    QFETCH(QString, systemMessage);

    SaveFailureFacts facts;
    // The rows spell out this folder and file name in their messages, so the path and those texts
    // must change together.
    facts.filePath = QStringLiteral("/home/u/.local/share/Quorvane/settings.json");
    facts.systemMessage = systemMessage;
    // Derived from the message and not given a column of its own. The "full disk" row differs from
    // the "write_failed" row only in its system text, so this call is what separates the two
    // causes.
    facts.outOfSpace = isOutOfSpace(systemMessage);
    facts.folderExists = folderExists;
    facts.folderWritable = folderWritable;
    facts.blockingPath = blockingPath;
    facts.blockingPathIsFolder = blockingIsFolder;
    facts.blockingPathWritable = blockingWritable;
    facts.fileExists = fileExists;
    facts.fileWritable = fileWritable;
    const SaveFailureReport report = describeFailedSave(facts);
    QCOMPARE(report.causeCode, causeCode);
    QCOMPARE(report.message, message);
}

void TestSaveFailure::inspectsAFolderBlockedByAFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString blocker = dir.filePath(QStringLiteral("share"));
    QFile file(blocker);
    // Opening for writing is enough to create an empty file, which then occupies the name that the
    // data folder's parent would need.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const SaveFailureFacts facts =
        inspectFailedSave(blocker + QStringLiteral("/Quorvane/settings.json"), QStringLiteral("Not a directory"));
    QVERIFY(!facts.folderExists);
    QCOMPARE(facts.blockingPath, blocker);
    QVERIFY(!facts.blockingPathIsFolder);
    QCOMPARE(describeFailedSave(facts).cause, SaveFailureCause::FolderNotCreated);
}

void TestSaveFailure::inspectsAWritableFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file a.json is never created, so the facts show a usable folder with no file in it. A
    // missing file must not be taken for a read-only one.
    const SaveFailureFacts facts = inspectFailedSave(dir.filePath(QStringLiteral("a.json")), QStringLiteral("Disk full"));
    QVERIFY(facts.folderExists);
    QVERIFY(facts.folderWritable);
    QVERIFY(!facts.fileExists);
    const SaveFailureReport report = describeFailedSave(facts);
    // The made-up words "Disk full" are expected to leave the cause at Other and to be quoted in
    // the message.
    QCOMPARE(report.cause, SaveFailureCause::Other);
    QVERIFY2(report.message.contains(QStringLiteral("could not be saved: Disk full.")), qPrintable(report.message));
}

void TestSaveFailure::probesAFolder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("causeCode");
    // An empty cause code stands for "no report expected"; probesAFolder turns it into the
    // expected has_value().
    QTest::addRow("writable folder") << "writable" << QString();
    QTest::addRow("a file where the folder's parent should be") << "blocked" << "data_folder_not_created";
    QTest::addRow("missing folder") << "missing" << "data_folder_not_created";
}

void TestSaveFailure::probesAFolder()
{
    QFETCH(QString, kind);
    QFETCH(QString, causeCode);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString folder = dir.path();
    if (kind == QLatin1String("blocked")) {
        QFile blocker(dir.filePath(QStringLiteral("share")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        folder = blocker.fileName() + QStringLiteral("/Quorvane");
    } else if (kind == QLatin1String("missing")) {
        // Two levels are missing here, and the probe must report that without creating either of
        // them.
        folder = dir.filePath(QStringLiteral("gone/Quorvane"));
    }
    const std::optional<SaveFailureReport> report = probeFolderWrite(folder, QStringLiteral("settings.json"));
    // Checked before the report is read. In the writable row the optional is empty, so the
    // dereference below has to stay behind its condition.
    QCOMPARE(report.has_value(), !causeCode.isEmpty());
    if (report)
        QCOMPARE(report->causeCode, causeCode);
    // The probe leaves nothing behind, and creates no folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             kind == QLatin1String("blocked") ? QStringList{QStringLiteral("share")} : QStringList());
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include must follow
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestSaveFailure)
#include "TestSaveFailure.moc"
