/*
 * Tests the file operations around the managed folders: deciding whether a path lies inside a
 * folder, resolving an export name, writing and committing files, copying imports in and opening a
 * folder. Each test that touches the disk builds its own temporary tree, so no test depends on
 * what another left behind. Failures are checked as closely as successes: the status code or
 * message has to match, and files that were there before must keep their content.
 */
#include "platform/ManagedFileService.h"
#include "support/FixtureFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

} // namespace

class TestManagedFileService : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests and points QStandardPaths at test locations, so that nothing here
    // reaches the user's real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void isInsideFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("inside");
        QTest::addRow("file in folder") << "/docs/QVN/a.csv" << "/docs/QVN" << true;
        // The folder counts as inside itself, with or without a trailing slash. Code that needs a
        // file below the folder has to rule this case out separately.
        QTest::addRow("folder itself") << "/docs/QVN/" << "/docs/QVN" << true;
        QTest::addRow("nested") << "/docs/QVN/Exports/Labels/x.png" << "/docs/QVN/" << true;
        // Dot parts are resolved before comparing: the path becomes /docs/QVN/a.csv.
        QTest::addRow("dot parts inside") << "/docs/QVN/./Exports/../a.csv" << "/docs/QVN" << true;
        // The text starts with "/docs/QVN/", yet the path resolves to /docs/a.csv. Comparing
        // without cleaning first would accept it.
        QTest::addRow("dot-dot escapes") << "/docs/QVN/../a.csv" << "/docs/QVN" << false;
        // A bare prefix test would accept "/docs/QVN2"; the match has to end at a separator.
        QTest::addRow("look-alike sibling") << "/docs/QVN2/a.csv" << "/docs/QVN" << false;
        QTest::addRow("look-alike prefix file") << "/docs/QVN.csv" << "/docs/QVN" << false;
        QTest::addRow("parent folder") << "/docs" << "/docs/QVN" << false;
        // The root already ends in a slash. Adding another to build the prefix would give "//",
        // which matches nothing.
        QTest::addRow("root folder") << "/etc/passwd" << "/" << true;
        // An empty path must not be read as the current folder, which is what making it absolute
        // would turn it into.
        QTest::addRow("empty path") << "" << "/docs/QVN" << false;
        QTest::addRow("empty folder") << "/docs/QVN/a.csv" << "" << false;
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
        QTest::addRow("letter case ignored") << "/DOCS/qvn/a.csv" << "/docs/QVN" << true;
#else
        QTest::addRow("letter case counts") << "/docs/qvn/a.csv" << "/docs/QVN" << false;
#endif
    }
    void isInsideFolder()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(bool, inside);
        QCOMPARE(ManagedFileService::isInsideFolder(path, folder), inside);
    }

    void normalizedPath()
    {
        QCOMPARE(ManagedFileService::normalizedPath(QStringLiteral("/a/b/../c/./")), QStringLiteral("/a/c"));
        // Trailing slashes are dropped, but the root keeps its only one and does not become an
        // empty path.
        QCOMPARE(ManagedFileService::normalizedPath(QStringLiteral("/")), QStringLiteral("/"));
        // A relative path is taken from the current folder of the process, so the result depends
        // on where the test is started.
        QCOMPARE(ManagedFileService::normalizedPath(QStringLiteral("rel/x")),
                 QDir::cleanPath(QDir::currentPath() + QStringLiteral("/rel/x")));
    }

    void resolveExportPath_data()
    {
        QTest::addColumn<QString>("folder");     // relative to the temporary root; "<none>" = empty
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("expected");   // relative to the temporary root
        QTest::addColumn<QString>("error");

        const QString separators = QStringLiteral("The file name must not contain path separators.");
        // Outer blanks are trimmed from the name before it is joined to the folder.
        QTest::addRow("plain name") << "QVN/Exports" << " plan.csv " << "QVN/Exports/plan.csv" << QString();
        QTest::addRow("folder with dot parts") << "QVN/./Exports/../Exports/" << "plan.csv"
                                               << "QVN/Exports/plan.csv" << QString();
        QTest::addRow("empty folder") << "<none>" << "plan.csv" << QString()
                                      << QStringLiteral("Export folder is not available.");
        QTest::addRow("dot-dot slash") << "QVN/Exports" << "../plan.csv" << QString() << separators;
        QTest::addRow("backslash") << "QVN/Exports" << "..\\plan.csv" << QString() << separators;
        QTest::addRow("sub folder") << "QVN/Exports" << "sub/plan.csv" << QString() << separators;
        // ".." contains no separator but is refused with the same message, as it would lead to the
        // parent folder.
        QTest::addRow("bare dot-dot") << "QVN/Exports" << ".." << QString() << separators;
        // Two dots are refused anywhere in the name, even where they do not form a path part of
        // their own.
        QTest::addRow("dot-dot inside name") << "QVN/Exports" << "a..csv" << QString() << separators;
        QTest::addRow("absolute path") << "QVN/Exports" << "/etc/passwd" << QString() << separators;
        QTest::addRow("empty name") << "QVN/Exports" << "  " << QString()
                                    << QStringLiteral("The file name is empty.");
        // The parent QVN exists and could take a new folder, but the call still refuses: the
        // export folder has to be there beforehand.
        QTest::addRow("missing folder") << "QVN/Nowhere" << "plan.csv" << QString()
                                        << QStringLiteral("The export folder could not be created.");
        // "." passes the name checks and resolves to the folder itself. isInsideFolder alone would
        // accept that, so the destination has to be a path below the folder.
        QTest::addRow("folder itself") << "QVN/Exports" << "." << QString()
                                       << QStringLiteral("The destination path is outside the managed folder.");
    }
    void resolveExportPath()
    {
        QFETCH(QString, folder);
        QFETCH(QString, fileName);
        QFETCH(QString, expected);
        QFETCH(QString, error);
        QTemporaryDir root;
        // Only this folder exists; QVN/Nowhere in the data is missing on purpose.
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("QVN/Exports"))));
        const QString folderPath = folder == QLatin1String("<none>") ? QString() : root.filePath(folder);

        const ExportPathCheck target = ManagedFileService::resolveExportPath(folderPath, fileName);
        const QString path = target.path;
        QCOMPARE(target.status.message, error);
        QCOMPARE(target.status.ok, error.isEmpty());
        // A refused name leaves the path empty, so a caller that overlooks the status has no
        // half-checked path to write to.
        QCOMPARE(path, expected.isEmpty() ? QString() : root.filePath(expected));
        if (!path.isEmpty())
            QVERIFY(ManagedFileService::isInsideFolder(path, root.filePath(QStringLiteral("QVN/Exports"))));
    }

    void writeFileAtomically_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Empty content is a valid export: the file must exist afterwards with zero bytes and not
        // keep its old text.
        QTest::addRow("empty content") << QByteArray();
        QTest::addRow("text") << QByteArray("a;b\n1;2\n");
    }
    void writeFileAtomically()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.csv"));
        // The old text has 15 bytes and the new one 8 or none, so a write that did not replace the
        // whole file would leave a visible tail.
        QVERIFY(writeFile(path, "previous export"));
        QVERIFY(ManagedFileService::writeFileAtomically(path, content).ok);
        QVERIFY(QFileInfo(path).isFile());
        QCOMPARE(readFile(path), content);

        // The parent of this path is a regular file, so the write fails on every platform,
        // whatever the permissions. The file in the parent's place must stay as it is.
        const OperationStatus failed =
            ManagedFileService::writeFileAtomically(path + QStringLiteral("/below-a-file.csv"), content);
        QVERIFY(!failed.ok);
        QCOMPARE(readFile(path), content);
    }

    void commitTempFile_data()
    {
        QTest::addColumn<QString>("tempKind");          // "none", "file", "folder"
        QTest::addColumn<QString>("destinationKind");   // "none", "file", "folder"
        QTest::addColumn<QString>("code");
        QTest::addRow("new destination") << "file" << "none" << QString();
        QTest::addRow("replaces old destination") << "file" << "file" << QString();
        // The check for the temporary file comes before anything is done to the destination;
        // otherwise the old file could be gone with nothing to take its place.
        QTest::addRow("missing temporary file") << "none" << "file" << QStringLiteral("temp_file_missing");
        // The folder holds a file, so it can be neither overwritten nor removed as an empty
        // folder.
        QTest::addRow("destination cannot be replaced") << "file" << "folder" << QStringLiteral("commit_failed");
        // Neither move nor copy can work: the old file must survive the attempt.
        QTest::addRow("failed move keeps old file") << "folder" << "file" << QStringLiteral("commit_failed");
    }
    void commitTempFile()
    {
        QFETCH(QString, tempKind);
        QFETCH(QString, destinationKind);
        QFETCH(QString, code);
        QTemporaryDir dir;
        const QString destination = dir.filePath(QStringLiteral("book.xlsx"));
        // The temporary file sits beside its destination, hence on the same volume, where a rename
        // is enough to move it.
        const QString temp = destination + QStringLiteral(".tmp");
        if (tempKind == QLatin1String("file"))
            QVERIFY(writeFile(temp, "new workbook"));
        if (tempKind == QLatin1String("folder"))
            QVERIFY(writeFile(temp + QStringLiteral("/part.bin"), "partial"));
        if (destinationKind == QLatin1String("file"))
            QVERIFY(writeFile(destination, "old workbook"));
        if (destinationKind == QLatin1String("folder"))
            QVERIFY(writeFile(destination + QStringLiteral("/inside.txt"), "kept"));

        const OperationStatus status = ManagedFileService::commitTempFile(destination, temp);
        QCOMPARE(status.code, code);
        QCOMPARE(status.ok, code.isEmpty());
        // Holds for failures too: on success the temporary file has become the destination, after
        // a failed commit it is removed.
        if (tempKind == QLatin1String("file"))
            QVERIFY(!QFileInfo::exists(temp));
        if (status.ok) {
            QCOMPARE(readFile(destination), QByteArray("new workbook"));
        } else {
            if (code == QLatin1String("temp_file_missing"))
                QCOMPARE(status.message, QStringLiteral("Temporary export file is missing."));
            else
                QCOMPARE(status.message, QStringLiteral("Could not save the export file."));
            // The rule that matters most to users: a failed commit leaves the earlier workbook
            // readable under its own name.
            if (destinationKind == QLatin1String("file"))
                QCOMPARE(readFile(destination), QByteArray("old workbook"));
            if (destinationKind == QLatin1String("folder"))
                QCOMPARE(readFile(destination + QStringLiteral("/inside.txt")), QByteArray("kept"));
        }
    }

    void importIntoManagedFolder_data()
    {
        QTest::addColumn<QString>("source");          // relative to the temporary root
        QTest::addColumn<QStringList>("allowed");
        QTest::addColumn<QStringList>("alreadyInImports");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<QString>("managedName");     // file name in Imports
        QTest::addColumn<QString>("error");

        // Allowed suffixes may be given with or without a dot and in any letter case; "stock.csv"
        // has to match ".CSV".
        const QStringList xlsxCsv = {QStringLiteral("xlsx"), QStringLiteral(".CSV")};
        QTest::addRow("outside file copied")
            << "outside/stock.csv" << xlsxCsv << QStringList() << true << true << "stock.csv" << QString();
        QTest::addRow("upper-case suffix accepted")
            << "outside/stock.XLSX" << xlsxCsv << QStringList() << true << true << "stock.xlsx" << QString();
        // An import never overwrites an earlier one of the same name; the copy gets the next free
        // number, as uniquePath gives it.
        QTest::addRow("second import numbered")
            << "outside/stock.csv" << xlsxCsv << QStringList{QStringLiteral("stock.csv")}
            << true << true << "stock (2).csv" << QString();
        // An empty list of allowed types accepts every type. A name without a suffix gets ".dat".
        QTest::addRow("no suffix gets dat")
            << "outside/README" << QStringList() << QStringList() << true << true << "README.dat" << QString();
        // "con" is a reserved device name, so the copy is stored as con_.json while the source
        // keeps its name.
        QTest::addRow("unsafe name made safe")
            << "outside/con.json" << QStringList() << QStringList() << true << true << "con_.json" << QString();
        // A file that already lies in the import folder is used where it is: ok is true, copied is
        // false and no "stock (2).csv" appears.
        QTest::addRow("already in Imports")
            << "QVN/Imports/stock.csv" << xlsxCsv << QStringList{QStringLiteral("stock.csv")}
            << true << false << "stock.csv" << QString();
        QTest::addRow("unsupported type")
            << "outside/stock.ods" << xlsxCsv << QStringList() << false << false << QString()
            << QStringLiteral("The selected file type is not supported.");
        QTest::addRow("missing source")
            << "outside/missing.csv" << xlsxCsv << QStringList() << false << false << QString()
            << QStringLiteral("The selected file does not exist or is not a regular file.");
        QTest::addRow("folder as source")
            << "outside" << QStringList() << QStringList() << false << false << QString()
            << QStringLiteral("The selected file does not exist or is not a regular file.");
    }
    void importIntoManagedFolder()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, allowed);
        QFETCH(QStringList, alreadyInImports);
        QFETCH(bool, ok);
        QFETCH(bool, copied);
        QFETCH(QString, managedName);
        QFETCH(QString, error);

        QTemporaryDir root;
        const QString imports = root.filePath(QStringLiteral("QVN/Imports"));
        QVERIFY(QDir().mkpath(imports));
        // This text differs from the payload below, so a result that points to the old file fails
        // the content check.
        for (const QString &name : alreadyInImports)
            QVERIFY(writeFile(imports + QLatin1Char('/') + name, "earlier import"));
        const QByteArray payload("id;qty\nfishmeal;5\n");
        // Creates the source only for rows that need a new outside file. "missing" has to stay
        // absent, "outside" is itself a folder, and the QVN row uses the file made in the loop
        // above.
        if (!source.contains(QLatin1String("missing")) && source != QLatin1String("outside")
            && !source.startsWith(QLatin1String("QVN/")))
            QVERIFY(writeFile(root.filePath(source), payload));
        // Rows that write no outside file still need this folder, above all the one that passes it
        // as the source.
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("outside"))));
        // Taken after the setup, so that only the import itself can change the listing.
        const QStringList before = QDir(imports).entryList(QDir::Files);

        // The folder is passed with a trailing slash, while the managed path expected below has
        // just one slash before the name.
        const ManagedImportResult result =
            ManagedFileService::importIntoManagedFolder(root.filePath(source), imports + QLatin1Char('/'), allowed);

        // The source path is reported in every outcome, so a message about a failure can name the
        // file.
        QCOMPARE(result.sourcePath, root.filePath(source));
        QVERIFY(!result.cancelled);
        QCOMPARE(result.ok, ok);
        QCOMPARE(result.copied, copied);
        QCOMPARE(result.error, error);
        if (ok) {
            QCOMPARE(result.managedPath, imports + QLatin1Char('/') + managedName);
            QVERIFY(ManagedFileService::isInsideFolder(result.managedPath, imports));
            if (copied) {
                QCOMPARE(readFile(result.managedPath), payload);
                // The source must still be there with its content: an import copies and does not
                // move.
                QCOMPARE(readFile(root.filePath(source)), payload);
            }
        } else {
            QVERIFY(result.managedPath.isEmpty());
            QCOMPARE(QDir(imports).entryList(QDir::Files), before);
        }
        // Nothing but the expected copy appears in Imports (no leftover temporary file).
        QCOMPARE(QDir(imports).entryList(QDir::Files).size(), before.size() + (copied ? 1 : 0));
    }

    void importWithoutSourceIsCancelled()
    {
        QTemporaryDir root;
        const ManagedImportResult result =
            ManagedFileService::importIntoManagedFolder(QStringLiteral("  "), root.path(), {});
        // A blank source means that nothing was chosen. ok is false but error stays empty, so
        // callers have to look at cancelled before they show an error.
        QVERIFY(result.cancelled);
        QVERIFY(!result.ok);
        QVERIFY(result.error.isEmpty());
    }

    void importIntoMissingFolderFails()
    {
        QTemporaryDir root;
        QVERIFY(writeFile(root.filePath(QStringLiteral("a.csv")), "x"));
        // Neither "no" nor "no/Imports" exists. The source is valid and every type is allowed, so
        // the folder is the only possible reason for the failure.
        const ManagedImportResult result = ManagedFileService::importIntoManagedFolder(
            root.filePath(QStringLiteral("a.csv")), root.filePath(QStringLiteral("no/Imports")), {});
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("The Quorvane import folder could not be created."));
    }

    void openFolderRefusesMissingFolders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addRow("empty") << QString();
        QTest::addRow("missing") << QStringLiteral("/nonexistent/quorvane/folder");
    }
    void openFolderRefusesMissingFolders()
    {
        QFETCH(QString, folder);
        // Both rows must fail on the check for the folder, with a code that differs from the one
        // for a refused open.
        const OperationStatus status = ManagedFileService::openFolder(folder);
        QVERIFY(!status.ok);
        QCOMPARE(status.code, QStringLiteral("folder_missing"));
        QCOMPARE(status.message, QStringLiteral("The folder does not exist."));
    }

    void openFolderWithoutDesktopShellFails()
    {
        // The folder exists, so the check for a missing folder passes and the refusal has to come
        // from the attempt to open it.
        QTemporaryDir dir;
        const OperationStatus status = ManagedFileService::openFolder(dir.path());
        QVERIFY(!status.ok);
        QCOMPARE(status.code, QStringLiteral("open_refused"));
    }
};

// Starts a QCoreApplication without any GUI platform. openFolderWithoutDesktopShellFails depends
// on this: under a GUI main the folder could really open.
QTEST_GUILESS_MAIN(TestManagedFileService)
#include "TestManagedFileService.moc"
