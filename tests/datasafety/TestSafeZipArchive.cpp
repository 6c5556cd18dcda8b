/*
 * Holds the ZIP functions to exact limits and exact messages, from path checks through listing and
 * reading to writing. Archives with false sizes, odd modes or twin names come from
 * writeZipFixture, which can state what a normal writer would not; the write tests use
 * writeZipArchive and read its result back. Each test works in its own TemporaryDataFolder, so no
 * test depends on another. Output arguments are often filled with stale text first, to show that
 * the function sets them itself.
 */
#include "support/FixtureFiles.h"
#include "support/SafeZipArchive.h"
#include "support/ZipFixture.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using TestSupport::TemporaryDataFolder;

/* The ZIP layer under hostile archives: names, limits, sizes that lie, and writes that fail. */
class TestSafeZipArchive : public QObject
{
    Q_OBJECT
private slots:
    void normalize_data();
    void normalize();
    void unsafePaths_data();
    void unsafePaths();
    void listingLimits_data();
    void listingLimits();
    void archiveFileChecks();
    void readingTakesTheCheckedEntry_data();
    void readingTakesTheCheckedEntry();
    void readingRefusesWhatHeadersHide_data();
    void readingRefusesWhatHeadersHide();
    void writeRoundTrip();
    void failedWriteKeepsThePreviousArchive();
    void writtenArchivesPassOutsideCheckers();
};

void TestSafeZipArchive::normalize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("normalized");
    QTest::newRow("leading backslash") << "\\data\\settings.json" << "data/settings.json";
    // White space stands before the slashes here, so it has to be trimmed first; otherwise the
    // slashes would not be leading and would stay.
    QTest::newRow("leading slashes and spaces") << "  //data/settings.json " << "data/settings.json";
    // Case, doubled slashes inside the path and a slash at the end are kept. Case matters later,
    // because entries are looked up by their exact name.
    QTest::newRow("case and inner doubles stay") << "Data//X.json/" << "Data//X.json/";
    // What is left is empty, and unsafePaths expects the same input to be refused as an empty
    // path.
    QTest::newRow("only slashes") << "///" << "";
}

void TestSafeZipArchive::normalize()
{
    QFETCH(QString, path);
    QFETCH(QString, normalized);
    QCOMPARE(normalizeArchivePath(path), normalized);
}

void TestSafeZipArchive::unsafePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    // Two dots in a row are refused anywhere in the path, even inside a file name where they lead
    // nowhere.
    QTest::newRow("traversal inside a name") << "data/a..b.json" << "Archive path contains parent traversal.";
    QTest::newRow("traversal") << "data/../../x" << "Archive path contains parent traversal.";
    QTest::newRow("exe any case") << "data/Tool.EXE" << "Archive path has a blocked file type.";
    QTest::newRow("powershell") << "notes.PS1" << "Archive path has a blocked file type.";
    // The file name is judged at any depth, unlike the backup folders below, which are blocked
    // only at the top.
    QTest::newRow("window state") << "deep/folder/UI_State.bin" << "Archive path is a blocked system file.";
    QTest::newRow("Backups folder") << "Backups/a.json" << "Archive path is inside a blocked backup folder.";
    QTest::newRow("backup folder") << "backup/b.json" << "Archive path is inside a blocked backup folder.";
    // A drive letter counts even without a slash after it, since c:x.json is a path relative to
    // the current folder of that drive on Windows.
    QTest::newRow("drive without slash") << "c:x.json" << "Archive path contains a drive letter.";
    QTest::newRow("empty") << "///" << "Archive path is empty.";
    // An empty reason marks a path that passes. The backslashes are turned before the checks, so
    // they are no ground for refusal.
    QTest::newRow("backslashed data path") << "\\data\\settings.json" << "";
    QTest::newRow("nested backup folder passes") << "data/backup/c.json" << "";
    // The leading slash is dropped, so this reads as a relative name (not allowlisted elsewhere).
    QTest::newRow("absolute made relative") << "/etc/passwd" << "";
}

void TestSafeZipArchive::unsafePaths()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    // Starts with a stale text so that a path that passes also proves the reason is cleared.
    QString why = QStringLiteral("stale");
    QCOMPARE(isUnsafeArchivePath(path, &why), !reason.isEmpty());
    QCOMPARE(why, reason);
}

void TestSafeZipArchive::listingLimits_data()
{
    QTest::addColumn<QList<ZipFixtureEntry>>("entries");
    QTest::addColumn<QString>("error");

    // 64 entries is the most an archive may hold. The rows on both sides of a limit differ by one,
    // here and in the size rows below.
    QList<ZipFixtureEntry> sixtyFour;
    for (int i = 0; i < 64; ++i)
        sixtyFour.append({QStringLiteral("data/f%1.json").arg(i).toUtf8(), "{}", false, {}});
    QList<ZipFixtureEntry> sixtyFive = sixtyFour;
    // A folder counts as an entry, though its claimed size is left out of the size limits, as a
    // later row shows.
    sixtyFive.append({"data/dir/", "", false, {}});
    QTest::newRow("64 entries") << sixtyFour << "";
    QTest::newRow("65 entries, one a folder") << sixtyFive << "Archive has too many entries.";

    // Sizes come from the headers: an entry claiming its size with no stored bytes never trips the ratio rule.
    // The largest entry is the largest file the program reads, the lot file's 1 GiB; the whole,
    // every backed-up file at its read limit and 1 MiB for the manifest: 4,683,202,560 bytes
    // (4,466.25 MiB).
    constexpr quint32 limit = 1073741824;
    QTest::newRow("1 GiB exactly") << QList<ZipFixtureEntry>{{"data/big.json", "", false, limit}} << "";
    QTest::newRow("one byte more") << QList<ZipFixtureEntry>{{"data/big.json", "", false, limit + 1}}
                                   << "Archive entry is too large: data/big.json";
    // Needs 64 bits, because the whole is larger than a quint32 can hold.
    constexpr qint64 wholeLimit = 4683202560;
    QList<ZipFixtureEntry> atTheWhole;
    for (int i = 0; i < 4; ++i)
        atTheWhole.append({QStringLiteral("data/l%1.json").arg(i).toUtf8(), "", false, limit});
    // The rest is 4,683,202,560 - 4 * 1,073,741,824 = 388,235,264 bytes. The limit is widened
    // before the multiplication because four times 1 GiB is exactly 2^32, which would wrap to 0 in
    // 32 bits. Each entry stays within its own limit, so only the total is tested.
    atTheWhole.append({"data/rest.json", "", false, quint32(wholeLimit - 4 * qint64(limit))});
    QTest::newRow("4,683,202,560 bytes in all") << atTheWhole << "";
    QList<ZipFixtureEntry> oneByteOver = atTheWhole;
    oneByteOver.last().claimedSize = quint32(wholeLimit - 4 * qint64(limit) + 1);
    QTest::newRow("one byte more in all") << oneByteOver << "Archive total uncompressed size is too large.";

    // Compressible content: a run of zeros with a little noise deflates far below a hundredth.
    QByteArray justOver(1048577, '\0');
    // The ratio rule leaves entries of up to 1,048,576 bytes alone. The same zeros one byte longer
    // are refused, although both deflate about equally well.
    QByteArray atLimit(1048576, '\0');
    QTest::newRow("1,048,577 bytes deflated") << QList<ZipFixtureEntry>{{"data/z.json", justOver, true, {}}}
                                              << "Archive compression ratio is suspicious.";
    QTest::newRow("1 MiB deflated, any ratio") << QList<ZipFixtureEntry>{{"data/z.json", atLimit, true, {}}} << "";
    QTest::newRow("folder sizes do not count")
        << QList<ZipFixtureEntry>{{"data/folder/", "", false, limit + 1}, {"data/a.json", "1", false, {}}} << "";

    // Unix file types from the entries' modes: only plain files and folders are data.
    QTest::newRow("plain file and folder modes")
        << QList<ZipFixtureEntry>{{"data/dir/", "", false, {}, 0040755}, {"data/a.json", "{}", false, {}, 0100644}}
        << "";
    // A link entry stores its target as its content. If it were unpacked as a link, a data file
    // name would lead to a file outside the data folder.
    QTest::newRow("symbolic link") << QList<ZipFixtureEntry>{{"data/recipes_autosave.json", "/etc/passwd", false, {},
                                                              0120777}}
                                   << "Archive entry is not a regular file: data/recipes_autosave.json";
    QTest::newRow("named pipe") << QList<ZipFixtureEntry>{{"data/a.json", "{}", false, {}, 0010644}}
                                << "Archive entry is not a regular file: data/a.json";
    QTest::newRow("device") << QList<ZipFixtureEntry>{{"data/a.json", "", false, {}, 0020644}}
                            << "Archive entry is not a regular file: data/a.json";
}

// Runs each row through both entry points: listArchiveEntries for the list and its status, and
// checkArchiveFile, which must come to the same message.
void TestSafeZipArchive::listingLimits()
{
    QFETCH(QList<ZipFixtureEntry>, entries);
    QFETCH(QString, error);
    TemporaryDataFolder folder;
    const QString path = folder.filePath(QStringLiteral("a.zip"));
    QVERIFY(writeZipFixture(path, entries));
    QList<ArchiveEntryInfo> listed;
    const OperationStatus status = listArchiveEntries(path, listed);
    QCOMPARE(status.message, error);
    QCOMPARE(status.ok, error.isEmpty());
    // A refused archive leaves the list empty, so a caller never sees part of it. In an accepted
    // one folders are listed too, so the sizes match exactly.
    QCOMPARE(listed.size(), error.isEmpty() ? entries.size() : 0);
    QCOMPARE(checkArchiveFile(path).message, error);
}

void TestSafeZipArchive::archiveFileChecks()
{
    TemporaryDataFolder folder;
    QCOMPARE(checkArchiveFile(folder.filePath(QStringLiteral("none.zip"))).message,
             QStringLiteral("Backup file does not exist."));
    QVERIFY(folder.write(QStringLiteral("junk.zip"), "not a zip at all"));
    QCOMPARE(checkArchiveFile(folder.filePath(QStringLiteral("junk.zip"))).message,
             QStringLiteral("Archive is damaged or incomplete."));
    // A backup cut off while it was copied: its directory at the end is gone.
    const QByteArray whole = buildZipFixture({{"data/settings.json", QByteArray(4000, 'x'), false, {}}});
    // The 4,000 bytes are stored without packing, so half of the file ends in the middle of the
    // entry's data. A ZIP file is read from the directory at its end, which is lost here.
    QVERIFY(folder.write(QStringLiteral("cut.zip"), whole.left(whole.size() / 2)));
    QCOMPARE(checkArchiveFile(folder.filePath(QStringLiteral("cut.zip"))).message,
             QStringLiteral("Archive is damaged or incomplete."));

    // Sparse files: the size is refused from the file system alone, before the archive is opened.
    QFile huge(folder.filePath(QStringLiteral("huge.zip")));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // The largest archive opened: every backed-up file at its read limit, the manifest's
    // 1 MiB and 16 MiB for what ZIP adds, 4,699,979,776 bytes.
    constexpr qint64 largestArchive = 4699979776;
    // resize() sets the length without writing the data, which keeps a file of over 4 GiB cheap on
    // file systems with sparse files.
    QVERIFY(huge.resize(largestArchive));
    huge.close();
    // The limit itself is allowed: the size check passes, and the full check goes on to open the
    // file and finds only zeros, so it reports damage and not size.
    QVERIFY(checkArchiveFileSize(huge.fileName()).ok);
    QCOMPARE(checkArchiveFile(huge.fileName()).message, QStringLiteral("Archive is damaged or incomplete."));
    // QFile can change the size of a closed file by its name. One more byte turns the message from
    // damage to size, which shows that the size is checked first.
    QVERIFY(huge.resize(largestArchive + 1));
    QCOMPARE(checkArchiveFile(huge.fileName()).message, QStringLiteral("Archive file is too large."));
}

void TestSafeZipArchive::readingTakesTheCheckedEntry_data()
{
    QTest::addColumn<QList<ZipFixtureEntry>>("entries");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    // Two names that differ only in case are two entries. A lookup that ignored case would return
    // the content of the wrong one for one of the two rows.
    const QList<ZipFixtureEntry> caseTwins{{"data/settings.json", "lower", false, {}},
                                           {"data/Settings.json", "upper", false, {}}};
    QTest::newRow("exact case, first") << caseTwins << "data/settings.json" << QByteArray("lower");
    QTest::newRow("exact case, second") << caseTwins << "data/Settings.json" << QByteArray("upper");
    // The first entry is deflated and the second stored, with different content, so taking the
    // second would show at once.
    QTest::newRow("duplicate name reads the first")
        << QList<ZipFixtureEntry>{{"data/a.json", "first", true, {}}, {"data/a.json", "second", false, {}}}
        << "data/a.json" << QByteArray("first");
    // An entry of no bytes is a successful read with an empty result, not a failure.
    QTest::newRow("stored empty entry") << QList<ZipFixtureEntry>{{"data/e.json", "", false, {}}} << "data/e.json"
                                        << QByteArray("");
    // Both the stored name and the name asked for are normalized before they are compared: each
    // becomes data/x.json.
    QTest::newRow("name looked up normalized") << QList<ZipFixtureEntry>{{"/data/x.json", "x", false, {}}}
                                               << "\\data\\x.json" << QByteArray("x");
}

void TestSafeZipArchive::readingTakesTheCheckedEntry()
{
    QFETCH(QList<ZipFixtureEntry>, entries);
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    TemporaryDataFolder folder;
    const QString path = folder.filePath(QStringLiteral("a.zip"));
    QVERIFY(writeZipFixture(path, entries));
    // The stale content has to be replaced, which matters most for the empty entry: an untouched
    // buffer would fail the comparison there.
    QByteArray read = "stale";
    const OperationStatus status = readArchiveEntry(path, name, read);
    QVERIFY2(status.ok, qPrintable(status.message));
    QCOMPARE(read, data);
}

void TestSafeZipArchive::readingRefusesWhatHeadersHide_data()
{
    QTest::addColumn<QList<ZipFixtureEntry>>("entries");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    const QByteArray kilobyte(1000, 'x');
    // The header claims 10 bytes and the data unpacks to 1,000. The listing limits go by the
    // claimed sizes, so reading has to hold the data to the claim, or an entry could pass the
    // limits and still grow without bound.
    QTest::newRow("deflated data longer than claimed")
        << QList<ZipFixtureEntry>{{"data/s.json", kilobyte, true, 10u}} << "data/s.json"
        << "Archive entry is too large: data/s.json";
    QTest::newRow("stored data longer than claimed")
        << QList<ZipFixtureEntry>{{"data/s.json", kilobyte, false, 10u}} << "data/s.json"
        << "Archive entry is too large: data/s.json";
    QTest::newRow("unsafe name asked for") << QList<ZipFixtureEntry>{{"../x", "x", false, {}}} << "../x"
                                           << "Archive entry name is refused: ../x (Archive path contains parent traversal.)";
    // The archive holds data/a.json, so a request that differs only in case finds nothing.
    QTest::newRow("absent name") << QList<ZipFixtureEntry>{{"data/a.json", "x", false, {}}} << "data/A.json"
                                 << "Could not read archive entry: data/A.json";
}

void TestSafeZipArchive::readingRefusesWhatHeadersHide()
{
    QFETCH(QList<ZipFixtureEntry>, entries);
    QFETCH(QString, name);
    QFETCH(QString, error);
    TemporaryDataFolder folder;
    const QString path = folder.filePath(QStringLiteral("a.zip"));
    QVERIFY(writeZipFixture(path, entries));
    QByteArray read;
    const OperationStatus status = readArchiveEntry(path, name, read);
    QVERIFY(!status.ok);
    QCOMPARE(status.message, error);
    // After a refusal no part of the data is handed out, not even the first bytes that fit the
    // claimed size.
    QVERIFY(read.isEmpty());
}

// Writes one archive from inline bytes and from files, then checks order, packing and content
// through the reading functions. The names outside ASCII are compared too, so they must survive
// both directions.
void TestSafeZipArchive::writeRoundTrip()
{
    TemporaryDataFolder folder;
    QVERIFY(folder.write(QStringLiteral("source.json"), "from a file"));
    QVERIFY(folder.write(QStringLiteral("empty.json"), ""));
    // Records pack well, yet only a store of some size gains more from deflate than its
    // tables cost: 100 kB is deflated, 8 kB (a settings file) stored.
    const auto records = [](qsizetype bytes) {
        // Whole records are added until the wanted size is reached, so the text may run a few
        // bytes over it. The growing number makes the records alike but not equal.
        QByteArray text;
        for (int i = 0; text.size() < bytes; ++i)
            text += "{\"lotId\": \"L" + QByteArray::number(i) + "\", \"grams\": 1000},\n";
        return text;
    };
    const QByteArray large = records(100 * 1024);
    const QByteArray small = records(8 * 1024);
    QVERIFY(folder.write(QStringLiteral("large.json"), large));
    QVERIFY(folder.write(QStringLiteral("small.json"), small));
    const QString path = folder.filePath(QStringLiteral("out/nested/a.zip"));
    // A stale temporary file of the same name is replaced.
    QVERIFY(TestSupport::writeFile(path + QStringLiteral(".tmp"), "stale"));
    // An entry has a name, a source path and inline bytes. The second one has no name and is
    // skipped without an error; the ones with a path carry a null QByteArray, so their content
    // comes from the file.
    const QList<ArchiveEntrySource> entries{
        {QStringLiteral("data/inline.json"), QString(), "inline bytes"},
        {QString(), QString(), "left out"},
        {QStringLiteral("data/file.json"), folder.filePath(QStringLiteral("source.json")), QByteArray()},
        {QStringLiteral("data/empty.json"), folder.filePath(QStringLiteral("empty.json")), QByteArray()},
        {QStringLiteral("data/\u00e9t\u00e9.json"), QString(), "utf-8 name"},
        {QStringLiteral("data/large.json"), folder.filePath(QStringLiteral("large.json")), QByteArray()},
        {QStringLiteral("data/small.json"), folder.filePath(QStringLiteral("small.json")), QByteArray()},
        {QStringLiteral("manifest.json"), QString(), "{}"}};
    const OperationStatus written = writeZipArchive(path, entries);
    QVERIFY2(written.ok, qPrintable(written.message));
    // The temporary file lies beside the archive under its name with .tmp added, and must be gone
    // after a successful write.
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".tmp")));

    QList<ArchiveEntryInfo> listed;
    QVERIFY(listArchiveEntries(path, listed).ok);
    QStringList names;
    QStringList deflated;
    for (const ArchiveEntryInfo &entry : listed) {
        names << entry.name;
        // Method 0 means stored in the ZIP format, so any other value here marks a packed entry.
        if (entry.compressionMethod != 0)
            deflated << entry.name;
    }
    // Entries keep the order of the source list, with the unnamed one left out and the manifest
    // last.
    QCOMPARE(names, (QStringList{"data/inline.json", "data/file.json", "data/empty.json",
                                 QStringLiteral("data/\u00e9t\u00e9.json"), "data/large.json", "data/small.json",
                                 "manifest.json"}));
    // Only the 100 kB store is worth packing. The 8 kB one has the same kind of records and stays
    // stored, so size decides and not content.
    QCOMPARE(deflated, QStringList{"data/large.json"});
    const QList<std::pair<QString, QByteArray>> expected{{"data/inline.json", "inline bytes"},
                                                         {"data/file.json", "from a file"},
                                                         {"data/empty.json", ""},
                                                         {QStringLiteral("data/\u00e9t\u00e9.json"), "utf-8 name"},
                                                         {"data/large.json", large},
                                                         {"data/small.json", small}};
    for (const auto &[name, bytes] : expected) {
        QByteArray read;
        QVERIFY2(readArchiveEntry(path, name, read).ok, qPrintable(name));
        QCOMPARE(read, bytes);
    }
}

void TestSafeZipArchive::failedWriteKeepsThePreviousArchive()
{
    TemporaryDataFolder folder;
    const QString path = folder.filePath(QStringLiteral("a.zip"));
    QVERIFY(writeZipArchive(path, {{QStringLiteral("manifest.json"), QString(), "old"}}).ok);
    // The bytes of the good archive, compared only after all three failing writes, so one
    // comparison covers them together.
    const QByteArray before = TestSupport::readFile(path);

    // The first entry is valid and only the second lacks its file. Had the first one already been
    // written over the old archive, the comparison at the end would show it.
    const OperationStatus missingSource = writeZipArchive(
        path, {{QStringLiteral("data/a.json"), QString(), "new"},
               {QStringLiteral("data/b.json"), folder.filePath(QStringLiteral("gone.json")), QByteArray()}});
    QVERIFY(!missingSource.ok);
    QVERIFY2(missingSource.message.startsWith(QStringLiteral("Could not read file for archive: ")),
             qPrintable(missingSource.message));
    // Neither a path nor data is an error, in contrast to a file of no bytes, which is written as
    // an empty entry.
    const OperationStatus noData = writeZipArchive(path, {{QStringLiteral("data/a.json"), QString(), QByteArray()}});
    QCOMPARE(noData.message, QStringLiteral("Archive entry has no data or source path."));
    // A path of spaces counts as empty, and it is refused even though there are no entries to
    // write.
    QCOMPARE(writeZipArchive(QStringLiteral("  "), {}).message, QStringLiteral("Backup destination path is empty."));

    QCOMPARE(TestSupport::readFile(path), before);
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".tmp")));
}

// Checks the written archive with tools that share no code with the program, since a mistake made
// alike in its writer and reader would pass the round trip. One tool is enough; the test is
// skipped only when both are absent.
void TestSafeZipArchive::writtenArchivesPassOutsideCheckers()
{
    TemporaryDataFolder folder;
    const QString path = folder.filePath(QStringLiteral("a.zip"));
    QVERIFY(folder.write(QStringLiteral("e"), ""));
    QVERIFY(writeZipArchive(path, {{QStringLiteral("data/a.json"), QString(), QByteArray(100000, 'a')},
                                   {QStringLiteral("data/empty.json"), folder.filePath(QStringLiteral("e")), QByteArray()},
                                   {QStringLiteral("manifest.json"), QString(), "{}"}})
                .ok);
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (unzip.isEmpty() && python.isEmpty())
        QSKIP("neither unzip nor python3 is installed");
    if (!unzip.isEmpty()) {
        QProcess process;
        // With -t, unzip unpacks each entry in memory, compares its checksum and writes no files.
        // It exits with 0 only when it finds no error.
        process.start(unzip, {QStringLiteral("-t"), path});
        // False when the tool does not start or takes longer than 30 seconds, so a hanging tool
        // cannot hold up the run.
        QVERIFY(process.waitForFinished(30000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardOutput().constData());
    }
    if (!python.isEmpty()) {
        QProcess process;
        // testzip() returns the name of the first damaged entry, or None. The list of names also
        // fixes the order and shows that the empty entry was kept. A failed assert ends Python
        // with a nonzero exit code and its text on standard error.
        process.start(python, {QStringLiteral("-c"),
                               QStringLiteral("import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1])\n"
                                              "assert z.testzip() is None\n"
                                              "assert z.namelist() == ['data/a.json', 'data/empty.json', 'manifest.json']\n"),
                               path});
        QVERIFY(process.waitForFinished(30000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    }
}

QTEST_GUILESS_MAIN(TestSafeZipArchive)
#include "TestSafeZipArchive.moc"
