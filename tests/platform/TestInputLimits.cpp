/*
 * Checks the guards on input files: the size limit of readFileWithinLimit() and the one-pass scan
 * of jsonTextFaults(), which reports nesting depth, a repeated key and a raw control byte. The
 * tests for the last two also hand the text to parseJsonWithinLimit(), to show that a fault found
 * by the scan makes the parse fail with a code of its own. Positions are zero-based byte offsets
 * into the text, with -1 for none.
 */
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
    void controlBytesInStrings_data();
    void controlBytesInStrings();

private:
    // One directory for all rows, removed with the test object; the rows write the same input.bin
    // in turn.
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

    // The old content shows that a success replaces the buffer and a refusal empties it, instead
    // of appending to it or leaving it as it was.
    QByteArray bytes("stale");
    const OperationStatus status = readFileWithinLimit(path, limit, &bytes);
    QCOMPARE(status.code, code);
    if (code.isEmpty()) {
        QCOMPARE(bytes, content);
    } else {
        QVERIFY(bytes.isEmpty());
        QVERIFY2(status.message.contains(QLatin1String("input.bin")), qPrintable(status.message));
    }
    // Asked in every row, so a missing file has its own code whatever the limit.
    QCOMPARE(readFileWithinLimit(m_dir.filePath(QStringLiteral("absent.bin")), limit, &bytes).code,
             QStringLiteral("file_unreadable"));
}

void TestInputLimits::nestingDepth_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("depth");
    QTest::addRow("scalar") << QByteArray("12") << 0;
    QTest::addRow("flat object") << QByteArray(R"({"a":1,"b":[1,2]})") << 2;
    // Depth is the deepest point, not a count of openings: five brackets open here, at most three
    // at once.
    QTest::addRow("siblings do not add up") << QByteArray(R"([[1],[2],[[3]]])") << 3;
    QTest::addRow("brackets in strings") << QByteArray(R"({"a":"[[[{{{"})") << 1;
    QTest::addRow("escaped quote keeps the string open") << QByteArray(R"({"a":"\"[[["})") << 1;
    // Closers without an opener must not take the depth below zero: from -5 the last bracket would
    // only reach -4, and the result would be 0 instead of 1.
    QTest::addRow("stray closing brackets") << QByteArray("]]]}}[") << 1;
    // With a limit of 8 the scan stops at the ninth bracket, so 9 means "too deep" and not the
    // true depth of 100.
    QTest::addRow("stops past the limit") << QByteArray(100, '[') << 9;
}

void TestInputLimits::nestingDepth()
{
    QFETCH(QByteArray, text);
    QFETCH(int, depth);
    QCOMPARE(jsonTextFaults(text, 8).depth, depth);
}

void TestInputLimits::repeatedKeys_data()
{
    // The parser keeps the last of two values of one key without a word: the
    // settings' "precision" 7 then 2 would read as 2 and be saved back so.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<qsizetype>("at");
    QTest::addRow("none") << QByteArray(R"({"a":1,"b":{"a":2},"c":[{"a":3},{"a":4}]})") << QString() << qsizetype(-1);
    // The offset is that of the second key's opening quote: the first member and its comma take
    // bytes 1 to 14, the theme member and its comma 15 to 29, so it is 30.
    QTest::addRow("at the top") << QByteArray(R"({"precision":7,"theme":"dark","precision":2})")
                                << QStringLiteral("precision") << qsizetype(30);
    QTest::addRow("in a record of a list") << QByteArray(R"({"batches":[{"batchId":"B1"},{"batchId":"B2","batchId":"B3"}]})")
                                           << QStringLiteral("batchId") << qsizetype(45);
    // The keys of the outer object must be kept while the inner one is open and taken up again
    // once it closes.
    QTest::addRow("after a nested object closed") << QByteArray(R"({"a":{"b":1},"a":2})") << QStringLiteral("a")
                                                  << qsizetype(13);
    QTest::addRow("a value that reads as the key") << QByteArray(R"({"a":"a","b":["a","a"]})") << QString()
                                                   << qsizetype(-1);
    // The key is reported as spelled in the text, so the backslash stays in the expected value.
    QTest::addRow("an escaped quote inside a key") << QByteArray(R"({"a\"b":1,"a\"b":2})") << QStringLiteral("a\\\"b")
                                                   << qsizetype(10);
    QTest::addRow("past a long text of brackets, commas and escaped quotes")
        << QByteArray(R"({"note":"a, {b}: [c], \"note\"","x":{"note":1},"note":2})") << QStringLiteral("note")
        << qsizetype(47);
    QTest::addRow("one key in each of two objects") << QByteArray(R"([{"id":"x"},{"id":"x"}])") << QString()
                                                    << qsizetype(-1);
}

void TestInputLimits::repeatedKeys()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, key);
    QFETCH(qsizetype, at);
    const JsonRepeatedKey repeated = jsonTextFaults(text, 8).repeatedKey;
    QCOMPARE(repeated.at, at);
    QCOMPARE(repeated.key, key);
    // The one parser of the data files refuses it as damage, naming the key.
    QJsonDocument document;
    const OperationStatus parsed = parseJsonWithinLimit(text, 8, &document);
    // Ties the two functions together: the parse succeeds exactly when no key repeats, so the
    // texts in the rows have to be valid JSON otherwise.
    QCOMPARE(parsed.ok, at < 0);
    if (at >= 0) {
        QCOMPARE(parsed.code, QStringLiteral("record_damaged"));
        QVERIFY2(parsed.message.contains(QLatin1Char('"') + key + QLatin1Char('"')), qPrintable(parsed.message));
        QVERIFY(document.isNull());
    }
}

void TestInputLimits::controlBytesInStrings_data()
{
    // Qt's parser takes a raw tab or NUL inside a text: a file holding one would be read and
    // saved back with it. The texts run past eight bytes so the byte is found inside a step.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qsizetype>("at");
    QTest::addRow("none") << QByteArray(R"({"name":"fishmeal, low temperature","fat":12.5})") << qsizetype(-1);
    QTest::addRow("a tab in a long value")
        << QByteArray("{\"name\":\"fishmeal, low\ttemperature\"}") << qsizetype(22);
    // The length is given because the text holds a NUL, at which a constructor taking only the
    // pointer would stop.
    QTest::addRow("a NUL in a key") << QByteArray("{\"ab\0cdefghijkl\":1}", 19) << qsizetype(4);
    // Offsets count bytes, not letters: the value starts at 6, takes ten bytes up to and including
    // the space, and three letters of two bytes each fill 16 to 21.
    QTest::addRow("after letters beyond ASCII")
        << QByteArray("{\"n\":\"Fischmehl \xc3\xa4\xc3\xb6\xc3\xbc\x01 x\"}") << qsizetype(22);
    // Tabs and line breaks between tokens are ordinary JSON whitespace; only those inside a text
    // are faults.
    QTest::addRow("line breaks between the tokens") << QByteArray("{\n\t\"a\":\r\n1\n}") << qsizetype(-1);
    QTest::addRow("the first of two") << QByteArray("[\"abcdefghij\x1f\",\"k\x02\"]") << qsizetype(12);
    QTest::addRow("escaped quotes keep the text open")
        << QByteArray("{\"a\":\"say \\\"hi\\\" \x0b\"}") << qsizetype(17);
    QTest::addRow("one a backslash escapes is passed, as the parser refuses it")
        << QByteArray("[\"abcdefgh\\\n\"]") << qsizetype(-1);
}

void TestInputLimits::controlBytesInStrings()
{
    QFETCH(QByteArray, text);
    QFETCH(qsizetype, at);
    const JsonTextFaults faults = jsonTextFaults(text, 8);
    QCOMPARE(faults.controlByteAt, at);
    // Found in the one pass that also counts the depth and compares the keys.
    QCOMPARE(faults.repeatedKey.at, qsizetype(-1));
    QVERIFY(faults.depth >= 1);
    QJsonDocument document;
    const OperationStatus parsed = parseJsonWithinLimit(text, 8, &document);
    if (at >= 0) {
        QCOMPARE(parsed.code, QStringLiteral("not_json"));
        // The message counts positions from one: offset 22 is shown as 23.
        QVERIFY2(parsed.message.contains(QString::number(at + 1)), qPrintable(parsed.message));
    } else if (!text.contains('\\')) {
        // The row with a backslash is left out: the scan reports nothing for it, yet the parser
        // refuses its escape.
        QVERIFY2(parsed.ok, qPrintable(parsed.message));
    }
}

QTEST_GUILESS_MAIN(TestInputLimits)
#include "TestInputLimits.moc"
