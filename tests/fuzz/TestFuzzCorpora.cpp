// Replays every seed and every input that once broke a reader through the same
// entry points the libFuzzer programs use, so a plain build keeps them as
// regression tests.

#include "FuzzTargets.h"
#include "platform/InstallDataPath.h"
#include "support/FixturePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestFuzzCorpora : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listAgreesWithEntryPointsAndCorpora();
    void disagreementIsFound_data();
    void disagreementIsFound();
    void readsNoInstalledData();
    void replay_data();
    void replay();

private:
    static QDir corpusDir() { return QDir(TestPaths::sourceFile(QStringLiteral("fuzz/corpus"))); }
};

void TestFuzzCorpora::initTestCase()
{
    prepareFuzzProcess();
    QVERIFY2(corpusDir().exists(), qPrintable(corpusDir().absolutePath()));
}

void TestFuzzCorpora::listAgreesWithEntryPointsAndCorpora()
{
    // The build makes and `make fuzz` runs the listed programs, this test replays
    // the folders: a name in one place only is a reader nobody fuzzes.
    const QStringList listed = listedFuzzTargetNames();
    QVERIFY(listed.contains(QStringLiteral("inventory_index_csv")));
    QVERIFY(listed.contains(QStringLiteral("xlsx_reader")));
    const QStringList mismatches = fuzzTargetMismatches(listed, corpusDir());
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QLatin1Char('\n'))));
}

void TestFuzzCorpora::disagreementIsFound_data()
{
    QTest::addColumn<QString>("plant");
    QTest::addColumn<QString>("expected");
    QTest::addRow("a folder without a target") << "folder" << "the folder";
    QTest::addRow("a target without seeds") << "empty" << "has no seeds";
    QTest::addRow("a listed name without an entry point") << "listed" << "has no entry point";
    QTest::addRow("an entry point left out of the list") << "unlisted" << "is not listed";
    QTest::addRow("a name listed twice") << "twice" << "is listed twice";
}

void TestFuzzCorpora::disagreementIsFound()
{
    QFETCH(QString, plant);
    QFETCH(QString, expected);
    // A corpus that agrees with the list, one seed per target, then one planted fault.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir corpus(dir.path());
    const auto addSeed = [&corpus](const QString &name) {
        QFile seed(corpus.filePath(name + QStringLiteral("/seed")));
        return corpus.mkpath(name) && seed.open(QIODevice::WriteOnly) && seed.write("x") == 1;
    };
    QStringList listed = listedFuzzTargetNames();
    for (const QString &name : std::as_const(listed))
        QVERIFY(addSeed(name));
    QVERIFY2(fuzzTargetMismatches(listed, corpus).isEmpty(),
             qPrintable(fuzzTargetMismatches(listed, corpus).join(QLatin1Char('\n'))));

    const QString planted = QStringLiteral("planted_reader");
    if (plant == QLatin1String("folder")) {
        QVERIFY(addSeed(planted));
    } else if (plant == QLatin1String("empty")) {
        QVERIFY(QFile::remove(corpus.filePath(QStringLiteral("lot_store/seed"))));
    } else if (plant == QLatin1String("listed")) {
        QVERIFY(addSeed(planted));
        listed << planted;
    } else if (plant == QLatin1String("unlisted")) {
        QVERIFY(listed.removeOne(QStringLiteral("lot_store")));
        // Without its folder too, so the left-out entry point is the only fault.
        QVERIFY(QDir(corpus.filePath(QStringLiteral("lot_store"))).removeRecursively());
    } else {
        listed << listed.first();
    }
    const QStringList mismatches = fuzzTargetMismatches(listed, corpus);
    QVERIFY2(mismatches.size() == 1, qPrintable(mismatches.join(QLatin1Char('\n'))));
    QVERIFY2(mismatches.first().contains(expected), qPrintable(mismatches.first()));
}

void TestFuzzCorpora::readsNoInstalledData()
{
    // A fuzz program has no application object: a reader that asks Qt for the
    // program's folder would warn at every input. The readers see the fuzzer's
    // input only, from an empty data folder of their own.
    QVERIFY(installDataDir() != QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/data")));
    QVERIFY2(QDir(installDataDir()).isEmpty(), qPrintable(installDataDir()));
}

void TestFuzzCorpora::replay_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("path");
    for (const FuzzTarget &target : fuzzTargets()) {
        const QDir dir(corpusDir().filePath(QLatin1String(target.name)));
        for (const QString &file : dir.entryList(QDir::Files, QDir::Name)) {
            QTest::addRow("%s/%s", target.name, qPrintable(file))
                << QString::fromLatin1(target.name) << dir.filePath(file);
        }
    }
}

void TestFuzzCorpora::replay()
{
    QFETCH(QString, target);
    QFETCH(QString, path);
    const FuzzTarget *fuzzTarget = findFuzzTarget(target);
    QVERIFY(fuzzTarget);
    // Millions of inputs: a warning per input buries a fuzzing run's findings.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QString broken = fuzzTarget->run(file.readAll());
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

QTEST_GUILESS_MAIN(TestFuzzCorpora)
#include "TestFuzzCorpora.moc"
