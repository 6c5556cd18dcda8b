/*
 * Pins down how a name from outside becomes a file name that can be stored in a managed folder,
 * and how a free path is found for it. Most tests are pairs of a _data method, which fills a
 * table, and a slot of the same name that Qt Test runs once for each row. normalize brings the
 * separate rules together: folder part, forbidden characters, reserved device names, length and
 * suffix. The helpers for single rules are then tested alone, and uniquePath is tested against
 * real files in a temporary folder.
 */
#include "platform/ManagedFileName.h"
#include "platform/Clock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestManagedFileName : public QObject
{
    Q_OBJECT

private slots:
    void normalize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("defaultBase");
        QTest::addColumn<QString>("expected");

        // Fallback base for rows that are mostly about something else; it appears in the result
        // only where nothing usable is left of the name.
        const QString x = QStringLiteral("export");
        QTest::addRow("folder part dropped") << "C:/temp/plan.csv" << "csv" << x << "plan.csv";
        // A backslash separates folders here on every platform, also where the file system would
        // allow it inside a name.
        QTest::addRow("backslash relative path") << "..\\x" << "csv" << x << "x.csv";
        QTest::addRow("slash relative path") << "../../etc/passwd" << "csv" << x << "passwd.csv";
        QTest::addRow("empty name") << "" << ".pdf" << x << "export.pdf";
        // Each forbidden character becomes one underscore, so "***" still leaves a base and the
        // fallback is not used.
        QTest::addRow("only invalid characters") << "***" << "csv" << x << "___.csv";
        // Trimming dots and blanks leaves nothing, unlike the row above, so the fallback base
        // steps in.
        QTest::addRow("only dots and blanks") << " . . " << "csv" << "import" << "import.csv";
        // The underscore goes behind the base and not behind the suffix: CON.csv_ would still have
        // the reserved base CON.
        QTest::addRow("reserved with suffix") << "CON.csv" << "csv" << x << "CON_.csv";
        QTest::addRow("reserved base lower case") << "aux" << "csv" << x << "aux_.csv";
        QTest::addRow("reserved LPT9") << "lpt9.txt" << "txt" << x << "lpt9_.txt";
        QTest::addRow("not reserved COM10") << "COM10" << "csv" << x << "COM10.csv";
        QTest::addRow("bad characters") << "a*b?c.csv" << "csv" << x << "a_b_c.csv";
        QTest::addRow("all bad characters") << "a:b\"c<d>e|f.json" << "json" << x << "a_b_c_d_e_f.json";
        // NUL is dropped and not replaced by an underscore. It is appended as a QChar because a
        // plain literal would end at it.
        QTest::addRow("NUL removed") << QStringLiteral("ab") + QChar(u'\0') + QStringLiteral("c.csv")
                                     << "csv" << x << "abc.csv";
        QTest::addRow("other extension replaced") << "notes.txt" << "csv" << x << "notes.csv";
        QTest::addRow("blank runs and trailing dots")
            << "my  plan. . ." << "json" << x << "my plan.json";
        QTest::addRow("tabs collapse") << "my\t\tplan" << "json" << x << "my plan.json";
        // Repeated suffixes are taken off until none is left, then one is added: x.csv.csv gives x
        // and then x.csv.
        QTest::addRow("doubled suffix") << "x.csv.csv" << "csv" << x << "x.csv";
        QTest::addRow("tripled suffix") << "x.csv.csv.csv" << "csv" << x << "x.csv";
        QTest::addRow("upper-case suffix") << "Report.CSV" << "csv" << x << "Report.csv";
        QTest::addRow("suffix with leading dot") << "report" << ".CSV" << x << "report.csv";
        // Whatever follows the last dot counts as an extension, even a decimal: ".5" is replaced
        // by ".pdf". Callers that put numbers into names lose the fraction.
        QTest::addRow("dot ends the name") << "Mix 1.5" << "pdf" << x << "Mix 1.pdf";
        QTest::addRow("dot ends the name with suffix") << "Mix 1.5.pdf" << "pdf" << x << "Mix 1.pdf";
        // Two dots in a row become one underscore, so no ".." stays in the result.
        QTest::addRow("double dot in base") << "a..b.csv" << "csv" << x << "a_b.csv";
        // With the suffix taken off the base is empty, which is treated like an empty name.
        QTest::addRow("suffix only") << ".csv" << "csv" << x << "export.csv";
    }
    void normalize()
    {
        QFETCH(QString, name);
        QFETCH(QString, suffix);
        QFETCH(QString, defaultBase);
        QFETCH(QString, expected);
        QCOMPARE(ManagedFileName::normalize(name, suffix, defaultBase), expected);
    }

    void longBaseIsCut()
    {
        const QString base(130, QLatin1Char('b'));
        const QString result = ManagedFileName::normalize(base + QStringLiteral(".csv"),
                                                          QStringLiteral("csv"),
                                                          QStringLiteral("export"));
        // The limit of 120 holds for the base alone; with ".csv" the whole name has 124
        // characters.
        QCOMPARE(result, QString(120, QLatin1Char('b')) + QStringLiteral(".csv"));

        // A cut that ends on blanks and dots loses them too.
        const QString padded = QString(118, QLatin1Char('c')) + QStringLiteral(" .xyz");
        // 118 letters, the blank and the dot fill the 120 characters that are kept and "xyz" falls
        // away; trimming then leaves the 118 letters. Trimming before the cut alone would miss
        // this.
        QCOMPARE(ManagedFileName::sanitizeBaseName(padded, QStringLiteral("export")),
                 QString(118, QLatin1Char('c')));
    }

    void withRequiredSuffix_data()
    {
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("expected");
        QTest::addRow("appended lower case") << "plan" << "CSV" << "plan.csv";
        // The suffix is recognised in any letter case but comes out in lower case.
        QTest::addRow("kept as written") << "plan.CSV" << "csv" << "plan.csv";
        QTest::addRow("doubled dropped") << "plan.csv.csv" << "csv" << "plan.csv";
        QTest::addRow("other extension replaced") << "plan.txt" << "csv" << "plan.csv";
        // Taking off ".txt" uncovers the required suffix, which must not be added a second time.
        QTest::addRow("required under other extension") << "plan.csv.txt" << "csv" << "plan.csv";
        // There is no fallback argument here, so a blank candidate gets the fixed base "file".
        QTest::addRow("empty candidate") << "  " << "pdf" << "file.pdf";
        // Without a suffix to require, the candidate comes back untouched, outer blanks included.
        QTest::addRow("empty suffix leaves candidate") << " plan.txt " << " " << " plan.txt ";
    }
    void withRequiredSuffix()
    {
        QFETCH(QString, candidate);
        QFETCH(QString, suffix);
        QFETCH(QString, expected);
        QCOMPARE(ManagedFileName::withRequiredSuffix(candidate, suffix), expected);
    }

    void isReservedDeviceName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("reserved");
        QTest::addRow("con") << "con" << true;
        QTest::addRow("Com1.txt") << "Com1.txt" << true;
        // Only the part before the first dot counts, so a chain of extensions does not hide a
        // device name.
        QTest::addRow("LPT9.tar.gz") << "LPT9.tar.gz" << true;
        // Blanks around that part are ignored as well: " NUL " is compared as NUL.
        QTest::addRow("nul with blanks") << " NUL .csv" << true;
        QTest::addRow("PRN") << "PRN" << true;
        QTest::addRow("CONSOLE") << "CONSOLE" << false;
        QTest::addRow("COM10") << "COM10" << false;
        QTest::addRow("COM0") << "COM0" << false;
        QTest::addRow("empty") << "" << false;
    }
    void isReservedDeviceName()
    {
        QFETCH(QString, name);
        QFETCH(bool, reserved);
        QCOMPARE(ManagedFileName::isReservedDeviceName(name), reserved);
    }

    void trimTrailingDotsAndSpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("dots blanks tabs") << "name . \t." << "name";
        QTest::addRow("leading blanks trimmed") << "  name" << "name";
        QTest::addRow("inner dots kept") << "a.b" << "a.b";
        QTest::addRow("nothing left") << ". . ." << "";
    }
    void trimTrailingDotsAndSpaces()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(ManagedFileName::trimTrailingDotsAndSpaces(text), expected);
    }

    void uniquePath_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::addRow("free name") << QStringList() << "report.csv" << "report.csv";
        QTest::addRow("first number")
            << QStringList{QStringLiteral("report.csv")} << "report.csv" << "report (2).csv";
        QTest::addRow("next free number")
            << QStringList{QStringLiteral("report.csv"), QStringLiteral("report (2).csv")}
            << "report.csv" << "report (3).csv";
        QTest::addRow("no suffix")
            << QStringList{QStringLiteral("notes")} << "notes" << "notes (2)";
        // The base itself holds "%1". Put into a QString::arg pattern, it would be taken for a
        // placeholder and the number would land in the wrong spot.
        QTest::addRow("percent sign stays text")
            << QStringList{QStringLiteral("50%1.csv")} << "50%1.csv" << "50%1 (2).csv";
        // The number goes before the last suffix only; "a.b" stays together as the base.
        QTest::addRow("several dots")
            << QStringList{QStringLiteral("a.b.json")} << "a.b.json" << "a.b (2).json";
    }
    void uniquePath()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        for (const QString &file : existing) {
            QFile f(dir.filePath(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The folder is passed with a trailing "/./" to show that the returned path is cleaned.
        QCOMPARE(ManagedFileName::uniquePath(dir.path() + QStringLiteral("/./"), name),
                 dir.filePath(expected));
    }

    void uniquePathFallsBackToTimeWhenAllNumbersAreTaken()
    {
        QTemporaryDir dir;
        // Opening for writing creates the file, and the temporary QFile closes it at the end of
        // the statement, so the loop below does not pile up open handles.
        QVERIFY(QFile(dir.filePath(QStringLiteral("r.csv"))).open(QIODevice::WriteOnly));
        // Numbering starts at 2, as the unnumbered file counts as the first. With 2 to 9999 taken,
        // no number is left to try.
        for (int n = 2; n <= 9999; ++n)
            QVERIFY(QFile(dir.filePath(QStringLiteral("r (%1).csv").arg(n))).open(QIODevice::WriteOnly));
        // The expected name is worked out after the call, so both must see the same time; the
        // system clock would have moved on.
        ManualClock clock;
        Clock::setInstance(&clock);
        const QString path = ManagedFileName::uniquePath(dir.path(), QStringLiteral("r.csv"));
        // Reset before the comparison: a failing QCOMPARE returns at once and would leave the
        // global pointer on a local clock that no longer exists.
        Clock::setInstance(nullptr);
        QCOMPARE(path, dir.filePath(QStringLiteral("r (%1).csv")
                                        .arg(clock.currentUtc().toMSecsSinceEpoch())));
    }
};

QTEST_GUILESS_MAIN(TestManagedFileName)
#include "TestManagedFileName.moc"
