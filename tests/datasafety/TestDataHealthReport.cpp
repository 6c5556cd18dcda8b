/*
 * Runs the data health checker on small prepared data folders and on findings added by hand, then
 * compares its texts with fixed English phrases. A table function ending in _data fills rows, and
 * QtTest calls the slot of the same name once for each row. A test first collects results through
 * the check functions or addResult(), then calls addRemedies() where remedies matter, and reads
 * the report texts last. Each test builds its own checker, and its own temporary folders where it
 * needs files, so the slots can run in any order.
 */
#include "support/DataHealthChecker.h"
#include "support/FixtureFiles.h"
#include "ui/common/MarkingTranslator.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using TestSupport::TemporaryDataFolder;

/*
 * What the user reads of a data health run: each warning's remedy, the plain
 * lines in the interface language, the developer words kept for the technical
 * section, and no account name in any path.
 */
class TestDataHealthReport : public QObject
{
    Q_OBJECT
private slots:
    void remedies_data();
    void remedies();
    void userLinesKeepDeveloperWordsInTheTechnicalSection();
    void shownCountsAreOfWhatIsListed();
    void damagedFileSaysWhatIsWrong_data();
    void damagedFileSaysWhatIsWrong();
    void everyUserLineIsTranslated();
    void homeFolderShortenedInEveryField();
};

// Each row says which kinds of copy lie around a damaged settings file, then which phrases its
// remedy must hold and which it must not. The second list matters as much as the first: a remedy
// that also offered a copy that does not exist would still hold every expected phrase.
void TestDataHealthReport::remedies_data()
{
    // The rows stream their values in this column order, and QFETCH finds them by these names and
    // types. A column added here needs a value in every row.
    QTest::addColumn<bool>("rollingCopies");
    QTest::addColumn<bool>("archive");
    QTest::addColumn<bool>("setAside");
    QTest::addColumn<QString>("archiveName");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");

    // The saved time comes from the file name, since the file itself is written while the test
    // runs: 2026-03-04_101500 reads as 2026-03-04 10:15, with the seconds left out.
    const QString copy = QStringLiteral("backup/settings_2026-03-04_101500.json (saved 2026-03-04 10:15)");
    const QString older = QStringLiteral("Older copies are in the same folder.");
    const QString archive = QStringLiteral("QVN_backup_2026-03-01_090000.zip");
    const QString kept = QStringLiteral("kept as settings.json.corrupted");
    const QString nothing = QStringLiteral("No copy of this file exists yet.");
    // The archive step begins with "Or restore" here because the rolling copy is offered first. In
    // the rows without a rolling copy the same step opens the remedy and reads "Restore";
    // contains() minds the case, so the two wordings are told apart.
    QTest::addRow("rolling copies, archive and the damaged version")
        << true << true << true << archive
        << QStringList{copy, older, QStringLiteral("Or restore the newest backup archive ") + archive, kept}
        << QStringList{nothing};
    // The words "safety copy" must stay away from an ordinary backup archive; the next row is the
    // one where they belong.
    QTest::addRow("only an archive") << false << true << false << archive
                                     << QStringList{QStringLiteral("Restore the newest backup archive ") + archive}
                                     << QStringList{QStringLiteral("rolling copy"), nothing, kept, QStringLiteral("safety copy")};
    // The newest archive is the one a restore made of what it replaced: it says so.
    const QString safety = QStringLiteral("QVN_prerestore_2026-03-01_090000.zip");
    // The phrase about the safety copy stops before the date, so this row does not fix how the
    // date is written.
    QTest::addRow("only a restore's safety archive")
        << false << true << false << safety
        << QStringList{QStringLiteral("Restore the newest backup archive ") + safety,
                       QStringLiteral("It is the safety copy a restore made on "),
                       QStringLiteral("of the data as it was before that restore.")}
        << QStringList{QStringLiteral("rolling copy"), nothing};
    // With nothing to restore from, the word "archive" may not turn up in the remedy at all, and
    // the user is sent to the support package instead.
    QTest::addRow("no copy anywhere") << false << false << false << QString()
                                      << QStringList{nothing, QStringLiteral("Export Support Package")}
                                      << QStringList{QStringLiteral("rolling copy"), QStringLiteral("archive")};
}

// Lays out the row's files, lets checkSettings() record the damage, and reads the remedy that
// addRemedies() put on that result. Archives get a temporary folder of their own because
// addRemedies() takes the data folder and the archive folder as two arguments.
void TestDataHealthReport::remedies()
{
    QFETCH(bool, rollingCopies);
    QFETCH(bool, archive);
    QFETCH(bool, setAside);
    QFETCH(QString, archiveName);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);

    TemporaryDataFolder data;
    QTemporaryDir archives;
    QVERIFY(data.isValid() && archives.isValid());
    // The damage is the same in every row, so a difference between two remedies can only come from
    // the copies around the file.
    QVERIFY(data.write(QStringLiteral("settings.json"), "{ not json"));
    if (rollingCopies) {
        QVERIFY(QDir(data.path()).mkpath(QStringLiteral("backup")));
        QVERIFY(data.write(QStringLiteral("backup/settings_2026-03-04_101500.json"), "{}"));
        // A second, older copy, so that the remedy has something to mean by "Older copies" while
        // it names the one from 2026-03-04.
        QVERIFY(data.write(QStringLiteral("backup/settings_2026-03-02_080000.json"), "{}"));
    }
    // Two bytes are enough, as the rows expect the archive to be offered by its name and not by
    // what it holds. The QFile ends with this block, which closes it and writes its buffer out
    // before the checker looks at the folder.
    if (archive) {
        QFile zip(archives.filePath(archiveName));
        QVERIFY(zip.open(QIODevice::WriteOnly));
        zip.write("PK");
    }
    if (setAside)
        QVERIFY(data.write(QStringLiteral("settings.json.corrupted"), "{ older damage"));

    DataHealthChecker checker;
    checker.checkSettings(data.filePath(QStringLiteral("settings.json")));
    // This result goes in after the damaged one and so sits at index 1, where the last check of
    // this test looks for it.
    checker.addResult(DataHealthSeverity::Pass, QStringLiteral("other_ok"), QStringLiteral("Fine."),
                      data.filePath(QStringLiteral("other.json")));
    checker.addRemedies(data.path(), archives.path());
    // QCOMPARE leaves the test when it fails, so the size check also guards first() and at(1)
    // below, which need those elements to exist.
    QCOMPARE(checker.results().size(), 2);
    const DataHealthResult &damaged = checker.results().first();
    QCOMPARE(damaged.severity, DataHealthSeverity::Error);
    for (const QString &text : expected)
        QVERIFY2(damaged.remedy.contains(text), qPrintable(damaged.remedy + QStringLiteral("\nlacks: ") + text));
    for (const QString &text : absent)
        QVERIFY2(!damaged.remedy.contains(text), qPrintable(damaged.remedy + QStringLiteral("\nhas: ") + text));
    // A passed check needs nothing done.
    QVERIFY(checker.results().at(1).remedy.isEmpty());
}

// Puts developer words into the id, the message and the detail of three results. None of them may
// reach userReportText(), yet savedReportText() must keep them below its technical heading.
void TestDataHealthReport::userLinesKeepDeveloperWordsInTheTechnicalSection()
{
    TemporaryDataFolder data;
    QVERIFY(data.isValid());
    QVERIFY(data.write(QStringLiteral("batches.json"), "[]"));
    DataHealthChecker checker;
    checker.addResult(DataHealthSeverity::Warn, QStringLiteral("batches_missing_array"),
                      QStringLiteral("Batch history file is missing a batches array."),
                      data.filePath(QStringLiteral("batches.json")), QStringLiteral("owner=AppSession reader=loadBatches"));
    checker.addResult(DataHealthSeverity::Info, QStringLiteral("ingredients_numeric_availability"),
                      QStringLiteral("Protein fields: available=3, explicitZero=0, unavailable=1."), QString(),
                      QStringLiteral("an empty value is unknown, not 0"));
    checker.addResult(DataHealthSeverity::Pass, QStringLiteral("settings_ok"), QStringLiteral("Settings file is valid."));
    checker.addRemedies(data.path(), QString());

    const QString user = checker.userReportText();
    // The finding is added by hand and checkBatchHistory() never runs, so the line has the general
    // wording. The wordings for a known cause are covered by damagedFileSaysWhatIsWrong().
    QVERIFY2(user.contains(QStringLiteral("Warning: batches.json is damaged: Quorvane cannot read what it holds.")),
             qPrintable(user));
    QVERIFY2(user.contains(QStringLiteral("What you can do: ")), qPrintable(user));
    QVERIFY2(user.contains(QStringLiteral("Checks passed: 1")), qPrintable(user));
    // "[WARN]" is the severity mark of the plain report; the user's text says "Warning: " in its
    // place.
    for (const char *developerWord : {"batches_missing_array", "owner=", "reader=", "unknown, not 0", "explicitZero", "[WARN]"})
        QVERIFY2(!user.contains(QLatin1String(developerWord)), developerWord);

    const QString saved = checker.savedReportText();
    QVERIFY(saved.startsWith(user));
    const qsizetype technical = saved.indexOf(QStringLiteral("Technical details"));
    // A missing heading gives -1 and fails here. Without this check the comparisons below would
    // pass for a word found anywhere.
    QVERIFY(technical > 0);
    // indexOf() gives the first place a word occurs, so a position past the heading proves that it
    // does not occur earlier. A word that is missing gives -1 and fails as well.
    for (const char *developerWord : {"batches_missing_array", "owner=AppSession", "unknown, not 0"})
        QVERIFY2(saved.indexOf(QLatin1String(developerWord)) > technical, developerWord);
}

// Six results go in: one error, one warning, three infos and one pass. addRemedies() is not
// called, so the text rests on these results alone.
void TestDataHealthReport::shownCountsAreOfWhatIsListed()
{
    // A fresh data folder's run: two findings for the user and three notes for a developer
    // (files not made yet, counts of the catalog). The shown text read "Notes: 3" and listed
    // none; each count it gives is of the lines it lists, the notes stay in the saved
    // report's technical section.
    DataHealthChecker checker;
    checker.addResult(DataHealthSeverity::Error, QStringLiteral("inventory_unreadable"),
                      QStringLiteral("Inventory cannot be read."), QStringLiteral("/data/inventory.json"));
    checker.addResult(DataHealthSeverity::Warn, QStringLiteral("disk_space_low"), QStringLiteral("Low disk space."));
    checker.addResult(DataHealthSeverity::Info, QStringLiteral("batches_missing"),
                      QStringLiteral("Batch history file is not present."));
    checker.addResult(DataHealthSeverity::Info, QStringLiteral("recipe_lab_missing"),
                      QStringLiteral("Recipe Lab autosave file is not present."));
    checker.addResult(DataHealthSeverity::Info, QStringLiteral("ingredients_count"),
                      QStringLiteral("Ingredient catalog entries: 412."));
    checker.addResult(DataHealthSeverity::Pass, QStringLiteral("settings_ok"), QStringLiteral("Settings file is valid."));

    const QString user = checker.userReportText();
    const QStringList lines = user.split(QLatin1Char('\n'));
    // The text is already split into lines, so ^ stands for the start of a line, and the size of
    // the filtered list is the number of findings shown with that prefix.
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^Error: "))).size(), 1);
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^Warning: "))).size(), 1);
    // Looking for ": 3" catches a count of the three notes under any other label too. The sample
    // texts must therefore not contain it themselves; the catalog note ends in ": 412".
    QVERIFY2(!user.contains(QStringLiteral("Notes")) && !user.contains(QStringLiteral(": 3")), qPrintable(user));
    const QString saved = checker.savedReportText();
    const qsizetype technical = saved.indexOf(QStringLiteral("Technical details"));
    QVERIFY(technical > 0);
    for (const char *note : {"Batch history file is not present.", "Recipe Lab autosave file is not present.",
                             "Ingredient catalog entries: 412."})
        QVERIFY2(saved.indexOf(QLatin1String(note)) > technical, note);
}

// Each row gives a file's bytes and the cause the user must read for them. The expected text
// begins with the file name, so a right cause given for the wrong file fails too.
void TestDataHealthReport::damagedFileSaysWhatIsWrong_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("cause");
    const QString otherLayout = QStringLiteral("it holds JSON text, but not laid out as Quorvane keeps this file");
    // The length has to be given: the bytes contain zeros, and without it QByteArray would stop at
    // the first one and keep 5 of the 10 bytes.
    QTest::addRow("a zip archive in its place")
        << QStringLiteral("settings.json") << QByteArray("PK\x03\x04\x14\x00\x00\x00\x08\x00", 10)
        << QStringLiteral("settings.json is damaged: it does not hold the text Quorvane writes (JSON) but other data");
    // The text stops inside a key, with the quote and the brace still open. That sets it apart
    // from the "broken inside" row, whose object is closed but has a doubled comma.
    QTest::addRow("cut off while saved") << QStringLiteral("settings.json")
                                         << QByteArray(R"({"currency": "EUR", "precision": 2, "lang)")
                                         << QStringLiteral("settings.json is damaged: it ends in the middle of its data");
    // Two spaces and a line feed: a file of three bytes still counts as empty when it holds only
    // white space.
    QTest::addRow("empty") << QStringLiteral("settings.json") << QByteArray("  \n")
                           << QStringLiteral("settings.json is damaged: it is empty");
    QTest::addRow("broken inside") << QStringLiteral("settings.json")
                                   << QByteArray(R"({"currency": "EUR",, "precision": 2})")
                                   << QStringLiteral("settings.json is damaged: its text is broken inside");
    // This parses without error, so the cause must come from the kind of the outermost value, not
    // from the parser.
    QTest::addRow("an array where an object is kept") << QStringLiteral("settings.json") << QByteArray("[1, 2, 3]")
                                                      << QStringLiteral("settings.json is damaged: ") + otherLayout;
    // Here the outermost value is an object, as it should be, and only the batches array is
    // lacking. The file name makes the test call checkBatchHistory().
    QTest::addRow("a batch history without its batches") << QStringLiteral("batches.json")
                                                         << QByteArray(R"({"exportedBy": "spreadsheet"})")
                                                         << QStringLiteral("batches.json is damaged: ") + otherLayout;
    // 1 MiB is the most a settings file is read at.
    QTest::addRow("one byte over its limit")
        << QStringLiteral("settings.json") << QByteArray(1024 * 1024 + 1, ' ')
        << QStringLiteral("settings.json cannot be read: it is far larger than any file Quorvane writes there");
}

// The result comes from a real check of the bytes and not from addResult(), since the cause has to
// be worked out from what the file holds.
void TestDataHealthReport::damagedFileSaysWhatIsWrong()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, cause);
    TemporaryDataFolder data;
    QVERIFY(data.isValid());
    QVERIFY(data.write(file, bytes));
    DataHealthChecker checker;
    // Any name other than batches.json goes to checkSettings(), so a row for another kind of file
    // needs its own branch here.
    if (file == QLatin1String("batches.json"))
        checker.checkBatchHistory(data.filePath(file));
    else
        checker.checkSettings(data.filePath(file));
    checker.addRemedies(data.path(), QString());
    // One damaged file must give exactly one result, not one for the parse error and another for
    // the layout.
    QCOMPARE(checker.results().size(), 1);
    const QString user = checker.userReportText();
    QVERIFY2(user.contains(cause), qPrintable(user));
    // And what to do about it.
    QVERIFY2(user.contains(QStringLiteral("What you can do: ")), qPrintable(user));
}

// The test takes "[x] " at the start of a text as the sign that it went through the installed
// translator. A user line without the mark would stay English whatever the interface language is.
void TestDataHealthReport::everyUserLineIsTranslated()
{
    // One finding of each kind the user meets: a damaged file with every remedy, a
    // file's inconsistent entries, a reference profile, a built-in file, the disk.
    TemporaryDataFolder data;
    QTemporaryDir archives;
    QVERIFY(data.isValid() && archives.isValid());
    QVERIFY(data.write(QStringLiteral("settings.json"), "{ not json"));
    QVERIFY(QDir(data.path()).mkpath(QStringLiteral("backup")));
    QVERIFY(data.write(QStringLiteral("backup/settings_2026-03-04_101500.json"), "{}"));
    QVERIFY(data.write(QStringLiteral("backup/settings_2026-03-02_080000.json"), "{}"));
    QVERIFY(data.write(QStringLiteral("settings.json.corrupted"), "{ older damage"));
    QFile zip(archives.filePath(QStringLiteral("QVN_backup_2026-03-01_090000.zip")));
    QVERIFY(zip.open(QIODevice::WriteOnly));
    zip.write("PK");
    // Closed by hand because this QFile lives until the test ends; until it is closed, the bytes
    // may still be in its buffer and not on disk.
    zip.close();

    // Installed first, as the interface language is before a run: the remedies are written during it.
    MarkingTranslator marking("DataHealthChecker");
    marking.install();
    DataHealthChecker checker;
    checker.checkSettings(data.filePath(QStringLiteral("settings.json")));
    checker.addResult(DataHealthSeverity::Warn, QStringLiteral("production_log_fs_malformed"),
                      QStringLiteral("Malformed Functional Systems frozen evidence detected."),
                      data.filePath(QStringLiteral("production_log.json")), QStringLiteral("2 entries."));
    checker.addResult(DataHealthSeverity::Warn, QStringLiteral("rp_missing_source"),
                      QStringLiteral("Missing source profile without target snapshot"), QStringLiteral("profile-7"),
                      QStringLiteral("class=Warning historyPreserved=1 repair=none"));
    checker.addResult(DataHealthSeverity::Warn, QStringLiteral("functional_systems_missing"),
                      QStringLiteral("Functional systems registry or rules file missing"),
                      QStringLiteral("/opt/quorvane/data/functional_systems.json"));
    // The function passed in answers 1024 for any folder, so the outcome does not hang on how full
    // the disk of the test machine is.
    checker.checkDiskSpace(data.path(), [](const QString &) { return std::optional<qint64>(1024); });
    checker.checkCorruptedFiles(data.path());
    checker.addRemedies(data.path(), archives.path());

    const QString user = checker.userReportText();
    const QStringList lines = user.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A lower bound on the number of lines; without it the loop below would pass on a report that
    // is nearly empty.
    QVERIFY2(lines.size() >= 10, qPrintable(user));
    // Trimmed first, because a line may be indented and the mark then stands after the spaces.
    for (const QString &line : lines)
        QVERIFY2(line.trimmed().startsWith(QStringLiteral("[x] ")), qPrintable(line));
    // Infos and passes are left out, as only warnings and errors must carry a remedy. The message
    // of a result is English developer text, so finding it in the user's text would mean that it
    // was shown as it is and not replaced by a translated line.
    for (const DataHealthResult &result : checker.results()) {
        if (result.severity == DataHealthSeverity::Warn || result.severity == DataHealthSeverity::Error) {
            QVERIFY2(result.remedy.startsWith(QStringLiteral("[x] ")), qPrintable(result.remedy));
            QVERIFY2(!user.contains(result.message), qPrintable(result.message));
        }
    }
    // Each step of a remedy is translated, not only its first: the rolling copy, the
    // older copies, the archive and the set-aside file of the damaged settings.
    const DataHealthResult &settings = checker.results().first();
    // checkSettings() ran before anything else was added, so its result is the first. The id
    // confirms that before the marks in its remedy are counted.
    QCOMPARE(settings.id, QStringLiteral("settings_invalid_json"));
    QVERIFY2(settings.remedy.count(QStringLiteral("[x] ")) == 4, qPrintable(settings.remedy));
    QVERIFY2(user.contains(QStringLiteral("backup/settings_2026-03-04_101500.json (saved 2026-03-04 10:15)")),
             qPrintable(user));
    QVERIFY2(user.contains(QStringLiteral("QVN_backup_2026-03-01_090000.zip")), qPrintable(user));
    QVERIFY2(user.contains(QStringLiteral("settings.json.corrupted")), qPrintable(user));
    QVERIFY2(user.contains(QStringLiteral("profile-7")), qPrintable(user));
    // The set-aside files are named where the user reads that there are some.
    QVERIFY2(user.contains(QStringLiteral("set aside in the data folder: settings.json.corrupted.")), qPrintable(user));
    const QString saved = checker.savedReportText();
    QVERIFY2(saved.contains(QStringLiteral("[x] Technical details")), qPrintable(saved));
    // The technical section stays in English, as the support package's copy does.
    QVERIFY2(saved.contains(QStringLiteral("class=Warning historyPreserved=1 repair=none")), qPrintable(saved));
    QVERIFY2(saved.contains(QStringLiteral("Malformed Functional Systems frozen evidence detected.")), qPrintable(saved));
}

// The home folder is passed in as an argument, so no such account has to exist. The last check
// uses a folder whose name goes on with a 2 where the home folder's name ends: plain text
// replacement would turn it into "~2/x", which is another place.
void TestDataHealthReport::homeFolderShortenedInEveryField()
{
    const QString home = QStringLiteral("/home/anna.kowalska");
    DataHealthChecker checker;
    // The home folder stands in the message, the path and the detail of this one result, so a
    // field that is not shortened shows up in the checks below.
    checker.addResult(DataHealthSeverity::Error, QStringLiteral("settings_invalid_json"),
                      QStringLiteral("Settings file in %1/.local/share/Quorvane is not valid.").arg(home),
                      home + QStringLiteral("/.local/share/Quorvane/settings.json"),
                      QStringLiteral("parse error in %1/.local/share/Quorvane/settings.json at 3").arg(home));
    // Here the path is the home folder itself, with nothing after it, which has to come out as a
    // bare "~".
    checker.addResult(DataHealthSeverity::Info, QStringLiteral("appdata"), QStringLiteral("Home folder."), home);
    checker.addRemedies(home + QStringLiteral("/.local/share/Quorvane"), home + QStringLiteral("/Documents/Quorvane/Backups"));
    for (const QString &text : {checker.reportText(home), checker.savedReportText(home)}) {
        QVERIFY2(!text.contains(QStringLiteral("anna.kowalska")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("~/.local/share/Quorvane/settings.json")), qPrintable(text));
    }
    // The line feed in the expected text proves that nothing follows the "~".
    QVERIFY(checker.reportText(home).contains(QStringLiteral("  file: ~\n")));
    // Another account's folder that merely starts with the same letters stays as it is.
    QCOMPARE(DataHealthChecker::withHomeShortened(QStringLiteral("/home/anna.kowalska2/x"), home),
             QStringLiteral("/home/anna.kowalska2/x"));
}

// Builds a main() with a QCoreApplication, so the test needs no display. The include after it
// brings in what moc generates, which is needed here because the Q_OBJECT class is defined in a
// source file and not in a header.
QTEST_GUILESS_MAIN(TestDataHealthReport)
#include "TestDataHealthReport.moc"
