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
#include <QSet>
#include <QTest>

class TestFuzzCorpora : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTargetHasSeeds();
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

void TestFuzzCorpora::everyTargetHasSeeds()
{
    QSet<QString> names;
    for (const FuzzTarget &target : fuzzTargets()) {
        const QString name = QLatin1String(target.name);
        names.insert(name);
        const QDir dir(corpusDir().filePath(name));
        QVERIFY2(!dir.entryList(QDir::Files).isEmpty(), qPrintable(name + QLatin1String(" has no seed corpus")));
    }
    // A corpus folder without a target would never be replayed.
    for (const QString &folder : corpusDir().entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QVERIFY2(names.contains(folder), qPrintable(folder + QLatin1String(" names no fuzz target")));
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
