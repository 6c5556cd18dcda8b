/*
 * Checks the reading of a JSON file whose root must be an object, with real files in a temporary
 * directory. Each test writes its content, reads it back and compares the status code, which is
 * empty on success, together with the reported path and the root. The last test covers a list of
 * candidate paths, where the first file that exists decides the result even if it is damaged.
 */
#include "platform/JsonObjectFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The directory is shared by all tests and removed with this object. No test may write
// "absent.json", since two of them need it to be missing.
class TestJsonObjectFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString write(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        // Opening for writing empties an existing file, so the table rows can reuse one name. The
        // file is closed on return, before the test reads it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(content);
        return path;
    }

private slots:
    void readsOneFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("code");
        QTest::addRow("object") << QByteArray(R"({"a": 1})") << QString();
        QTest::addRow("empty object") << QByteArray("{}") << QString();
        QTest::addRow("empty file") << QByteArray() << QStringLiteral("file_empty");
        QTest::addRow("broken") << QByteArray("{\"a\":") << QStringLiteral("not_json");
        QTest::addRow("array root") << QByteArray("[1]") << QStringLiteral("not_json_object");
        const int depth = kKnowledgeFileLimits.maxJsonDepth;
        // The object is one level and the arrays are depth - 1, which makes exactly depth. The
        // next row has one array more.
        QTest::addRow("at the nesting limit")
            << "{\"a\":" + QByteArray(depth - 1, '[') + QByteArray(depth - 1, ']') + "}" << QString();
        QTest::addRow("one level too deep")
            << "{\"a\":" + QByteArray(depth, '[') + QByteArray(depth, ']') + "}" << QStringLiteral("json_too_deep");
        // The text begins with an escaped quote. If that were taken as its end, the 500 brackets
        // after it would count as nesting.
        QTest::addRow("brackets in a string are no nesting")
            << "{\"a\":\"\\\"" + QByteArray(500, '[') + "\"}" << QString();
        // The expected code is still json_too_deep and not not_json, so the depth must be reported
        // as such even where the parser itself would give up.
        QTest::addRow("deeper than the parser's own limit")
            << "{\"a\":" + QByteArray(5000, '[') + QByteArray(5000, ']') + "}" << QStringLiteral("json_too_deep");
    }

    void readsOneFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, code);
        const QString path = write(QStringLiteral("one.json"), content);
        const JsonObjectFile file = readJsonObjectFile(path);
        QCOMPARE(file.status.ok, code.isEmpty());
        QCOMPARE(file.status.code, code);
        // The path names the file that was read, also when it was unusable.
        QCOMPARE(file.path, path);
        if (code == QLatin1String("not_json"))
            QVERIFY(!file.status.message.isEmpty());
        // "{}" has 2 bytes and no members; the longer readable rows have the single member a. A
        // new readable row must keep to this.
        if (code.isEmpty())
            QCOMPARE(file.root.size(), content.size() > 2 ? 1 : 0);
    }

    void fileOverTheSizeLimitIsNotRead()
    {
        const QString path = write(QStringLiteral("big.json"), QByteArray(R"({"a": "0123456789"})"));
        // The file has 19 bytes: over the limit of 10 here, within the 20 below. The depth limit
        // of 8 is the same both times, so only the size makes the difference.
        const JsonObjectFile file = readJsonObjectFile(path, InputLimits{10, 8});
        QCOMPARE(file.status.code, QStringLiteral("file_too_large"));
        QVERIFY2(file.status.message.contains(QLatin1String("big.json")), qPrintable(file.status.message));
        QVERIFY(file.root.isEmpty());
        QCOMPARE(readJsonObjectFile(path, InputLimits{20, 8}).status.code, QString());
    }

    void missingFile()
    {
        const JsonObjectFile file = readJsonObjectFile(m_dir.filePath(QStringLiteral("absent.json")));
        QCOMPARE(file.status.code, QStringLiteral("file_missing"));
        // Unlike a file that exists but is unusable, a missing one leaves the path empty.
        QVERIFY(file.path.isEmpty());
        QVERIFY(file.root.isEmpty());
    }

    void firstExistingCandidateDecides()
    {
        const QString good = write(QStringLiteral("good.json"), R"({"from": "good"})");
        const QString empty = write(QStringLiteral("empty.json"), QByteArray());
        const QString absent = m_dir.filePath(QStringLiteral("absent.json"));

        // Empty entries and missing files are passed over.
        JsonObjectFile file = readFirstJsonObjectFile({QString(), absent, good});
        QVERIFY(file.status.ok);
        QCOMPARE(file.path, good);
        QCOMPARE(file.root.value(QLatin1String("from")).toString(), QStringLiteral("good"));

        // A damaged first file is reported, not replaced by the next candidate.
        file = readFirstJsonObjectFile({empty, good});
        QCOMPARE(file.status.code, QStringLiteral("file_empty"));
        QCOMPARE(file.path, empty);

        // With no candidates at all the result is the same code as for a single file that does not
        // exist.
        file = readFirstJsonObjectFile({});
        QCOMPARE(file.status.code, QStringLiteral("file_missing"));
    }
};

QTEST_GUILESS_MAIN(TestJsonObjectFile)
#include "TestJsonObjectFile.moc"
