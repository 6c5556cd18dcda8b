// Starts the real application offscreen on a temporary data folder, with one data
// file damaged, and checks what the user would see and what is left on disk.
// The application runs with QVN_STARTUP_PROBE: it writes each notice it would
// show to a file and quits once start-up is complete.

#include "platform/AppDataPaths.h"
#include "support/FixturePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

struct Notice
{
    QString kind;
    QString title;
    QString text;
};

struct DataFile
{
    const char *name;
    /** Content of a sound file and of the last save held by the newest rolling copy. */
    QByteArray sound;
    QByteArray lastSave;
    /** A sound JSON document of the wrong type for this file. */
    QByteArray wrongType;
    const char *restoredTitle;
    const char *notRecoveredTitle;
};

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

class TestRecoveryEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void damagedFile_data();
    void damagedFile();
    void dataFolderThatCannotBeCreated();
    void readOnlyDataFolder();

private:
    /** Runs the application once on `root`; returns the notices it reported. */
    QList<Notice> runApplication(const QString &root, const QString &dataHome);
    QString dataFolder(const QString &root) const { return root + QStringLiteral("/data/Quorvane"); }
    QStringList filesMatching(const QString &folder, const QString &pattern) const;

    QTemporaryDir m_seedDir;
    QList<DataFile> m_files;
    int m_run = 0;
};

QList<Notice> TestRecoveryEndToEnd::runApplication(const QString &root, const QString &dataHome)
{
    const QString probe = root + QStringLiteral("/probe_%1.jsonl").arg(++m_run);
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), root);
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    env.insert(QStringLiteral("QVN_STARTUP_PROBE"), probe);
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(TestPaths::appPath(), {});
    if (!app.waitForStarted(30000) || !app.waitForFinished(120000)) {
        app.kill();
        app.waitForFinished();
        qWarning("the application did not finish its start-up");
        return {{QStringLiteral("failed"), QString(), QString()}};
    }
    if (app.exitStatus() != QProcess::NormalExit || app.exitCode() != 0)
        return {{QStringLiteral("failed"), QStringLiteral("exit code %1").arg(app.exitCode()), QString()}};

    QList<Notice> notices;
    const QList<QByteArray> lines = readBytes(probe).split('\n');
    for (const QByteArray &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        notices.append({o.value(QLatin1String("kind")).toString(), o.value(QLatin1String("title")).toString(),
                        o.value(QLatin1String("text")).toString()});
    }
    return notices;
}

QStringList TestRecoveryEndToEnd::filesMatching(const QString &folder, const QString &pattern) const
{
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden, QDir::Name);
}

void TestRecoveryEndToEnd::initTestCase()
{
    QVERIFY(QFileInfo(TestPaths::appPath()).isExecutable());
    QVERIFY(m_seedDir.isValid());
    // A first start writes the user's catalog from the built-in one; it is the
    // sound "ingredients.json" every case starts from.
    const QList<Notice> first = runApplication(m_seedDir.path(), m_seedDir.path() + QStringLiteral("/data"));
    QVERIFY2(first.isEmpty(), qPrintable(first.value(0).kind + QLatin1Char(' ') + first.value(0).text));
    const QByteArray catalog = readBytes(dataFolder(m_seedDir.path()) + QStringLiteral("/ingredients.json"));
    QVERIFY(QJsonDocument::fromJson(catalog).isObject());

    QJsonObject lastCatalog = QJsonDocument::fromJson(catalog).object();
    lastCatalog.insert(QStringLiteral("lastSaveMarker"), true);

    m_files = {
        {"settings.json", R"({"schemaVersion":1,"settings":{"theme":"light","operatorName":"Ann"}})",
         R"({"schemaVersion":1,"settings":{"theme":"light","operatorName":"Ann, last save"}})", "[]",
         "Settings recovered", "Settings reset"},
        {"ingredients.json", catalog, QJsonDocument(lastCatalog).toJson(QJsonDocument::Compact), "[]",
         "Data recovered", "Ingredients file damaged"},
        {"ingredient_user_meta.json",
         R"({"schemaVersion":1,"ingredients":{"krill_meal":{"favourite":true,"owned":true,"usageCount":2}}})",
         R"({"schemaVersion":1,"ingredients":{"krill_meal":{"favourite":true,"owned":true,"usageCount":3}}})", "[]",
         "Ingredient preferences recovered", "Ingredient preferences damaged"},
        {"production_log.json", R"([{"batchId":"P1","lotId":"L1","recipeName":"Krill","batchKg":2.5}])",
         R"([{"batchId":"P1","lotId":"L1","recipeName":"Krill","batchKg":2.5},{"batchId":"P2","batchKg":1}])",
         "{}", "Production log recovered", "Production log not recovered"},
        {"batches.json", R"({"schemaVersion":2,"batches":[{"batchId":"B1","recipeName":"Krill","batchKg":1.5}]})",
         R"({"schemaVersion":2,"batches":[{"batchId":"B1","batchKg":1.5},{"batchId":"B2","batchKg":2}]})", "[]",
         "Batch history recovered", "Batch history not recovered"},
    };
}

void TestRecoveryEndToEnd::damagedFile_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("withCopy");
    const char *const faults[] = {"truncated", "garbage", "empty", "wrong JSON type"};
    const char *const names[] = {"settings.json", "ingredients.json", "ingredient_user_meta.json",
                                 "production_log.json", "batches.json"};
    for (int file = 0; file < 5; ++file) {
        for (const char *fault : faults) {
            for (const bool withCopy : {false, true}) {
                QTest::addRow("%s, %s, %s", names[file], fault, withCopy ? "rolling copy" : "no copy")
                    << file << QString::fromLatin1(fault) << withCopy;
            }
        }
    }
}

void TestRecoveryEndToEnd::damagedFile()
{
    QFETCH(int, file);
    QFETCH(QString, fault);
    QFETCH(bool, withCopy);
    const DataFile &target = m_files.at(file);
    const QString targetName = QString::fromLatin1(target.name);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = dataFolder(root.path());
    for (const DataFile &each : std::as_const(m_files))
        QVERIFY(writeBytes(folder + QLatin1Char('/') + QLatin1String(each.name), each.sound));

    QByteArray damaged;
    if (fault == QLatin1String("truncated"))
        damaged = target.sound.left(target.sound.size() / 2);
    else if (fault == QLatin1String("garbage"))
        damaged = QByteArray("\x00\x01\xff\xfe garbage \x7f", 14);
    else if (fault == QLatin1String("wrong JSON type"))
        damaged = target.wrongType;
    QVERIFY(writeBytes(folder + QLatin1Char('/') + targetName, damaged));

    const QFileInfo targetInfo(targetName);
    const QString copyPath = folder + QStringLiteral("/backup/") + targetInfo.baseName()
                             + QStringLiteral("_2025-03-01_120000.") + targetInfo.completeSuffix();
    if (withCopy)
        QVERIFY(writeBytes(copyPath, target.lastSave));

    QHash<QString, QByteArray> others;
    for (const DataFile &each : std::as_const(m_files)) {
        if (&each != &target)
            others.insert(QLatin1String(each.name), each.sound);
    }

    for (int start = 1; start <= 2; ++start) {
        const QList<Notice> notices = runApplication(root.path(), root.path() + QStringLiteral("/data"));
        QStringList seen;
        for (const Notice &n : notices)
            seen.append(n.kind + QStringLiteral(": ") + n.title + QStringLiteral(" / ") + n.text);
        const QString seenText = seen.join(QLatin1Char('\n'));
        const QStringList kept = filesMatching(folder, QStringLiteral("*.corrupted"));

        if (start == 1) {
            // The expected notice, once.
            QVERIFY2(notices.size() == 1, qPrintable(seenText));
            QCOMPARE(notices.first().kind, QStringLiteral("box"));
            QCOMPARE(notices.first().title,
                     QString::fromLatin1(withCopy ? target.restoredTitle : target.notRecoveredTitle));
            QVERIFY2(notices.first().text.contains(folder + QLatin1Char('/') + kept.value(0)), qPrintable(seenText));
        } else {
            QVERIFY2(notices.isEmpty(), qPrintable(seenText));
        }

        // The damaged bytes are kept aside unchanged, once; nothing piles up.
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first(), targetName + QStringLiteral(".corrupted"));
        QCOMPARE(readBytes(folder + QLatin1Char('/') + kept.first()), damaged);
        QVERIFY(filesMatching(folder, QStringLiteral("*.notice-pending")).isEmpty());

        // A restore brings back the last save; without a copy the damaged file is
        // gone from its place (the catalog is written afresh from the built-in one).
        const QString live = folder + QLatin1Char('/') + targetName;
        if (withCopy) {
            QCOMPARE(readBytes(live), target.lastSave);
            QCOMPARE(readBytes(copyPath), target.lastSave);
        } else if (targetName == QLatin1String("ingredients.json")) {
            QVERIFY(QJsonDocument::fromJson(readBytes(live)).isObject());
            // Its first write also wrote its first rolling copy.
            QCOMPARE(readBytes(AppDataPaths::rollingCopies(live).value(0)), readBytes(live));
        } else {
            QVERIFY(!QFileInfo::exists(live));
        }

        // Nothing else is lost.
        for (auto it = others.constBegin(); it != others.constEnd(); ++it)
            QVERIFY2(readBytes(folder + QLatin1Char('/') + it.key()) == it.value(), qPrintable(it.key()));
    }
}

void TestRecoveryEndToEnd::dataFolderThatCannotBeCreated()
{
    // A file where the data folder's parent should be: the folder cannot be
    // created, whoever runs the test. The first start's catalog write fails as
    // every other file's does and is said with the folder and the cause; each
    // start says each text once.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString blocker = root.filePath(QStringLiteral("blocker"));
    QVERIFY(writeBytes(blocker, "not a folder"));
    const QString cause =
        QStringLiteral("The data folder %1/Quorvane could not be created: %1 is a file, not a folder.").arg(blocker);
    for (int start = 1; start <= 2; ++start) {
        const QList<Notice> notices = runApplication(root.path(), blocker);
        // The banner of unsaved files says it; a box says it too when the check of
        // the folder at the end of loading runs before any write has failed.
        QStringList told;
        QSet<QString> texts;
        for (const Notice &notice : notices) {
            QVERIFY2(notice.kind != QStringLiteral("failed"), qPrintable(notice.title));
            QVERIFY2(!texts.contains(notice.kind + notice.text), qPrintable(notice.text));
            texts.insert(notice.kind + notice.text);
            if ((notice.kind == QStringLiteral("banner") || notice.kind == QStringLiteral("box"))
                && notice.text.contains(cause))
                told.append(notice.text);
        }
        QVERIFY2(!told.isEmpty(), qPrintable(QStringLiteral("%1 notices").arg(notices.size())));
        for (const QString &text : std::as_const(told))
            QVERIFY2(text.contains(QStringLiteral("restart")), qPrintable(text));
    }
    QCOMPARE(readBytes(blocker), QByteArray("not a folder"));
}

void TestRecoveryEndToEnd::readOnlyDataFolder()
{
#ifdef Q_OS_UNIX
    if (::geteuid() == 0)
        QSKIP("runs as root, for whom permission bits do not bind; the read-only message is covered by "
              "TestSaveFailure");
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = dataFolder(root.path());
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QList<Notice> notices = runApplication(root.path(), root.path() + QStringLiteral("/data"));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices.first().text.contains(QStringLiteral("The data folder %1 is read-only").arg(folder)),
             qPrintable(notices.first().text));
#else
    QSKIP("permission bits are a Unix test here");
#endif
}

QTEST_GUILESS_MAIN(TestRecoveryEndToEnd)
#include "TestRecoveryEndToEnd.moc"
