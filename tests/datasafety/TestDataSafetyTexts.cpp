/*
 * Checks the functions that turn internal error texts, file states and health results into words
 * for the user. Two tables hold much the same error texts: one fixes the sentence shown, the other
 * the code in the returned OperationStatus, and archiveFailure() joins them by building its
 * expected message with backupErrorUserMessage(). The remaining tests fix the labels of backup
 * files, the heading of a health check and the plain report line by line. All input is literal
 * text or results added by hand, so nothing has to be prepared on disk.
 */
#include "support/DataHealthChecker.h"
#include "support/DataSafetyTexts.h"

#include <QtTest>

/* What the user reads when a backup, restore or health check goes wrong. */
class TestDataSafetyTexts : public QObject
{
    Q_OBJECT
private slots:
    void backupErrorUserMessage_data();
    void backupErrorUserMessage();
    void archiveFailure_data();
    void archiveFailure();
    void statusLabels();
    void healthHeading_data();
    void healthHeading();
    void reportText();
};

// The format text has to match as a whole, while the other rules also fit texts with a changing
// tail, such as a name or a count. A text that fits no rule is shown raw after "Operation failed:
// ".
void TestDataSafetyTexts::backupErrorUserMessage_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("message");
    // Without a rule of its own, an empty error would end in "Operation failed: " with nothing
    // after it.
    QTest::newRow("empty") << "" << "Could not complete the operation.";
    QTest::newRow("exact format text") << "Unsupported backup format." << "This file is not a valid QVN backup.";
    // Only the exact text maps; a versioned one is shown raw.
    QTest::newRow("format version") << "Unsupported backup format version: 3"
                                    << "Operation failed: Unsupported backup format version: 3";
    QTest::newRow("checksum") << "Checksum mismatch for x." << "The backup file appears to be corrupt or modified.";
    // This row and the next share one sentence, and the count of 90000 is not passed on to the
    // user.
    QTest::newRow("too many entries") << "Archive has too many entries (90000)."
                                      << "The selected ZIP file is too large or not a valid QVN backup.";
    QTest::newRow("archive too large") << "Archive file is too large."
                                       << "The selected ZIP file is too large or not a valid QVN backup.";
    QTest::newRow("entry too large") << "Archive entry is too large: a.json"
                                     << "One file inside the backup is too large.";
    QTest::newRow("total size") << "Archive total uncompressed size is too large."
                                << "The backup is too large to restore safely.";
    QTest::newRow("ratio") << "Archive compression ratio is suspicious."
                           << "The selected ZIP file looks unsafe and was rejected.";
    // A refused name is named, as the restore found it.
    QTest::newRow("entries outside the data folder")
        << "Backup archive contains blocked or unsafe entries: ../x, data/../../x"
        << "The backup holds a file whose name points outside the data folder or names a blocked file: ../x, "
           "data/../../x. Nothing was restored.";
    // The name is taken out of the middle: the words before it and the reason in brackets after it
    // are dropped, which leaves ../../.bashrc.
    QTest::newRow("one entry read by name")
        << "Archive entry name is refused: ../../.bashrc (Archive path contains parent traversal.)"
        << "The backup holds a file whose name points outside the data folder or names a blocked file: "
           "../../.bashrc. Nothing was restored.";
    QTest::newRow("folder") << "Could not create destination folder /x" << "Quorvane could not create the selected folder.";
    QTest::newRow("path") << "Archive path cannot be opened." << "The archive path could not be opened.";
    QTest::newRow("cut off") << "Archive is damaged or incomplete."
                             << "The backup file is damaged or incomplete; it may have been cut off while it was "
                                "copied. Nothing was restored.";
    // Another raw text with the same sentence as the row above; the name of the entry is not
    // repeated to the user.
    QTest::newRow("entry cut off") << "Could not read archive entry: data/settings.json"
                                   << "The backup file is damaged or incomplete; it may have been cut off while it "
                                      "was copied. Nothing was restored.";
    QTest::newRow("link") << "Archive entry is not a regular file: data/recipes_autosave.json"
                          << "The backup holds a link or another entry that is not a plain file. Nothing was restored.";
    QTest::newRow("duplicate path") << "Duplicate file path in backup manifest: a"
                                    << "The backup manifest contains duplicate file paths.";
    QTest::newRow("duplicate name") << "Duplicate source name in backup manifest: a"
                                    << "The backup manifest contains duplicate file names.";
    QTest::newRow("mapping") << "Manifest path/sourceName mismatch" << "The backup manifest contains invalid file mappings.";
    // The first rule in order wins when a text names two faults.
    QTest::newRow("checksum before size") << "Checksum mismatch; Archive entry is too large"
                                          << "The backup file appears to be corrupt or modified.";
    QTest::newRow("case matters") << "checksum mismatch" << "Operation failed: checksum mismatch";
}

void TestDataSafetyTexts::backupErrorUserMessage()
{
    QFETCH(QString, error);
    QFETCH(QString, message);
    // The :: is needed. Inside this slot the bare name would find the slot itself, which takes no
    // arguments, and the call would not compile.
    QCOMPARE(::backupErrorUserMessage(error), message);
}

// Several texts may share a code, as the two size limits of the archive do. An empty or unknown
// error still gets one, operation_failed, so a failure never comes without a code.
void TestDataSafetyTexts::archiveFailure_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("code");
    QTest::newRow("no reason") << "" << "operation_failed";
    QTest::newRow("exact format text") << "Unsupported backup format." << "unsupported_format";
    QTest::newRow("format version") << "Unsupported backup format version: 3" << "operation_failed";
    QTest::newRow("checksum") << "Checksum mismatch for x." << "checksum_mismatch";
    QTest::newRow("too many entries") << "Archive has too many entries (90000)." << "archive_too_large";
    QTest::newRow("archive too large") << "Archive file is too large." << "archive_too_large";
    QTest::newRow("entry too large") << "Archive entry is too large: a.json" << "archive_entry_too_large";
    QTest::newRow("total size") << "Archive total uncompressed size is too large." << "archive_content_too_large";
    QTest::newRow("ratio") << "Archive compression ratio is suspicious." << "archive_suspicious";
    QTest::newRow("refused entries") << "Backup archive contains blocked or unsafe entries: ../x" << "archive_entry_refused";
    QTest::newRow("folder") << "Could not create destination folder /x" << "folder_not_created";
    QTest::newRow("path") << "Archive path cannot be opened." << "archive_not_opened";
    QTest::newRow("cut off") << "Archive is damaged or incomplete." << "archive_damaged";
    QTest::newRow("link") << "Archive entry is not a regular file: data/a.json" << "archive_entry_not_file";
    // The table above has no row for this text, so only its code is fixed here; for the message
    // the test merely asks that both functions agree.
    QTest::newRow("wrong kind") << "Archive entry does not read as its kind: settings.json (not a JSON object)"
                                << "archive_entry_unreadable";
    QTest::newRow("duplicate path") << "Duplicate file path in backup manifest: a" << "manifest_duplicate_path";
    QTest::newRow("duplicate name") << "Duplicate source name in backup manifest: a" << "manifest_duplicate_name";
    QTest::newRow("mapping") << "Manifest path/sourceName mismatch" << "manifest_mismatch";
    QTest::newRow("checksum before size") << "Checksum mismatch; Archive entry is too large" << "checksum_mismatch";
}

// The expected message runs the path through toNativeSeparators(), so the comparison also holds on
// Windows, where the slashes become backslashes.
void TestDataSafetyTexts::archiveFailure()
{
    QFETCH(QString, error);
    QFETCH(QString, code);
    const QString path = QStringLiteral("/backups/QVN_backup_2026.zip");
    const OperationStatus status = ::archiveFailure(path, error);
    QVERIFY(!status.ok);
    QCOMPARE(status.code, code);
    // The cause as the user reads it, then the archive it concerns.
    QCOMPARE(status.message,
             ::backupErrorUserMessage(error) + QStringLiteral("\nFile: ") + QDir::toNativeSeparators(path));
}

// Only "missing" reads differently from its key; the other three labels are spelled like theirs.
void TestDataSafetyTexts::statusLabels()
{
    QCOMPARE(backupFileStatusLabel(QStringLiteral("included")), QStringLiteral("included"));
    QCOMPARE(backupFileStatusLabel(QStringLiteral("missing")), QStringLiteral("not in this backup (none yet)"));
    QCOMPARE(backupFileStatusLabel(QStringLiteral("empty")), QStringLiteral("empty"));
    QCOMPARE(backupFileStatusLabel(QStringLiteral("blocked")), QStringLiteral("blocked"));
}

// The severities are given as plain numbers: 3 is an error, 2 a warning, 1 an info and 0 a pass.
// Changing the order of the enum would change what these rows mean.
void TestDataSafetyTexts::healthHeading_data()
{
    QTest::addColumn<QList<int>>("severities");
    QTest::addColumn<QString>("heading");
    // The worst result decides the first line, and the second line counts only errors and
    // warnings: 3, 2, 2, 0 gives 1 and 2, and the pass is not counted.
    QTest::newRow("one error, two warnings")
        << QList<int>{3, 2, 2, 0} << "Check completed with errors.\n1 error(s), 2 warning(s). Details are listed below.";
    QTest::newRow("warnings only")
        << QList<int>{2, 1} << "Check completed with warnings.\n0 error(s), 1 warning(s). Details are listed below.";
    QTest::newRow("pass and info")
        << QList<int>{0, 1}
        << "Check completed with no detected problems.\n0 error(s), 0 warning(s). Details are listed below.";
}

// All results of a row have the same id and message, so the "2 warning(s)" of the first row also
// shows that equal findings are counted one by one and not merged.
void TestDataSafetyTexts::healthHeading()
{
    QFETCH(QList<int>, severities);
    QFETCH(QString, heading);
    DataHealthChecker checker;
    for (int severity : severities)
        checker.addResult(DataHealthSeverity(severity), QStringLiteral("id"), QStringLiteral("m"));
    QCOMPARE(dataHealthReportHeading(checker), heading);
}

void TestDataSafetyTexts::reportText()
{
    DataHealthChecker empty;
    QStringList lines = empty.reportText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 9); // seven header lines, the empty line, and the end after the last line feed
    QCOMPARE(lines.at(0), QStringLiteral("Quorvane \u2014 Data Health Report"));
    // Only the start is compared, because the time after it changes with each run.
    QVERIFY(lines.at(1).startsWith(QStringLiteral("Generated: ")));
    // mid(2, 6) takes the lines at index 2 to 7, from the summary to the empty line that closes
    // the header.
    QCOMPARE(lines.mid(2, 6), (QStringList{"Summary: OK", "Errors: 0", "Warnings: 0", "Info: 0", "Pass: 0", ""}));

    DataHealthChecker checker;
    checker.addResult(DataHealthSeverity::Warn, QStringLiteral("lots_orphan"), QStringLiteral("A lot has no item."),
                      QStringLiteral("/d/lots.json"), QStringLiteral("lot=7"));
    // A severity outside 0 to 3 must still be listed, marked [INFO], and must leave the summary at
    // "Warnings".
    checker.addResult(DataHealthSeverity(9), QStringLiteral("odd"), QStringLiteral("Odd."));
    lines = checker.reportText().split(QLatin1Char('\n'));
    QCOMPARE(lines.at(2), QStringLiteral("Summary: Warnings"));
    // The header takes index 0 to 7, so the first finding starts at 8. A finding is a head line, a
    // file and a detail line where it has them, and an empty line; the second finding has neither.
    // The last empty string is what split() leaves after the final line feed.
    QCOMPARE(lines.mid(8), (QStringList{"[WARN] lots_orphan \u2014 A lot has no item.", "  file: /d/lots.json",
                                        "  detail: lot=7", "", "[INFO] odd \u2014 Odd.", "", ""}));
}

// This gives the file a main() of its own, so it has to be built as a separate program from the
// other test.
QTEST_GUILESS_MAIN(TestDataSafetyTexts)
#include "TestDataSafetyTexts.moc"
