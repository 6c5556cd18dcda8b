#include "platform/InputLimits.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

class TestInputLimits : public QObject
{
    Q_OBJECT

private slots:
    void readsWithinTheLimit_data();
    void readsWithinTheLimit();
    void nestingDepth_data();
    void nestingDepth();
    void repeatedKeys_data();
    void repeatedKeys();

private:
    QTemporaryDir m_dir;
};

void TestInputLimits::readsWithinTheLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QString>("code");
    QTest::addRow("empty file") << qint64(0) << qint64(10) << QString();
    QTest::addRow("at the limit") << qint64(10) << qint64(10) << QString();
    QTest::addRow("one byte over") << qint64(11) << qint64(10) << QStringLiteral("file_too_large");
    QTest::addRow("larger than one read piece") << qint64(200000) << qint64(200000) << QString();
    QTest::addRow("over after several pieces") << qint64(200001) << qint64(200000) << QStringLiteral("file_too_large");
    // Reading asked for the whole limit at once, so a small file under a
    // large limit allocated all of it (here a terabyte).
    QTest::addRow("small file, huge limit") << qint64(100) << (qint64(1) << 40) << QString();
}

void TestInputLimits::readsWithinTheLimit()
{
    QFETCH(qint64, size);
    QFETCH(qint64, limit);
    QFETCH(QString, code);
    const QString path = m_dir.filePath(QStringLiteral("input.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray content(size, 'x');
    QCOMPARE(file.write(content), size);
    file.close();

    QByteArray bytes("stale");
    const OperationStatus status = readFileWithinLimit(path, limit, &bytes);
    QCOMPARE(status.code, code);
    if (code.isEmpty()) {
        QCOMPARE(bytes, content);
    } else {
        QVERIFY(bytes.isEmpty());
        QVERIFY2(status.message.contains(QLatin1String("input.bin")), qPrintable(status.message));
    }
    QCOMPARE(readFileWithinLimit(m_dir.filePath(QStringLiteral("absent.bin")), limit, &bytes).code,
             QStringLiteral("file_unreadable"));
}

void TestInputLimits::nestingDepth_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("depth");
    QTest::addRow("scalar") << QByteArray("12") << 0;
    QTest::addRow("flat object") << QByteArray(R"({"a":1,"b":[1,2]})") << 2;
    QTest::addRow("siblings do not add up") << QByteArray(R"([[1],[2],[[3]]])") << 3;
    QTest::addRow("brackets in strings") << QByteArray(R"({"a":"[[[{{{"})") << 1;
    QTest::addRow("escaped quote keeps the string open") << QByteArray(R"({"a":"\"[[["})") << 1;
    QTest::addRow("stray closing brackets") << QByteArray("]]]}}[") << 1;
    QTest::addRow("stops past the limit") << QByteArray(100, '[') << 9;
}

void TestInputLimits::nestingDepth()
{
    QFETCH(QByteArray, text);
    QFETCH(int, depth);
    QCOMPARE(jsonNestingDepth(text, 8), depth);
}

void TestInputLimits::repeatedKeys_data()
{
    // The parser keeps the last of two values of one key without a word: the
    // settings' "precision" 7 then 2 would read as 2 and be saved back so.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<qsizetype>("at");
    QTest::addRow("none") << QByteArray(R"({"a":1,"b":{"a":2},"c":[{"a":3},{"a":4}]})") << QString() << qsizetype(-1);
    QTest::addRow("at the top") << QByteArray(R"({"precision":7,"theme":"dark","precision":2})")
                                << QStringLiteral("precision") << qsizetype(30);
    QTest::addRow("in a record of a list") << QByteArray(R"({"batches":[{"batchId":"B1"},{"batchId":"B2","batchId":"B3"}]})")
                                           << QStringLiteral("batchId") << qsizetype(45);
    QTest::addRow("after a nested object closed") << QByteArray(R"({"a":{"b":1},"a":2})") << QStringLiteral("a")
                                                  << qsizetype(13);
    QTest::addRow("a value that reads as the key") << QByteArray(R"({"a":"a","b":["a","a"]})") << QString()
                                                   << qsizetype(-1);
    QTest::addRow("an escaped quote inside a key") << QByteArray(R"({"a\"b":1,"a\"b":2})") << QStringLiteral("a\\\"b")
                                                   << qsizetype(10);
    QTest::addRow("one key in each of two objects") << QByteArray(R"([{"id":"x"},{"id":"x"}])") << QString()
                                                    << qsizetype(-1);
}

void TestInputLimits::repeatedKeys()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, key);
    QFETCH(qsizetype, at);
    const JsonRepeatedKey repeated = firstRepeatedKey(text);
    QCOMPARE(repeated.at, at);
    QCOMPARE(repeated.key, key);
    // The one parser of the data files refuses it as damage, naming the key.
    QJsonDocument document;
    const OperationStatus parsed = parseJsonWithinLimit(text, 8, &document);
    QCOMPARE(parsed.ok, at < 0);
    if (at >= 0) {
        QCOMPARE(parsed.code, QStringLiteral("record_damaged"));
        QVERIFY2(parsed.message.contains(QLatin1Char('"') + key + QLatin1Char('"')), qPrintable(parsed.message));
        QVERIFY(document.isNull());
    }
}

QTEST_GUILESS_MAIN(TestInputLimits)
#include "TestInputLimits.moc"
