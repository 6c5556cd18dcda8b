/*
 * Checks a reader that takes the objects of a JSON array from a device one at a time, against Qt's
 * parse of the same text. A helper drives the stream from an in-memory buffer until it ends or
 * declines, and throws away what was already delivered if it declines. Tables cover well-formed
 * and damaged texts and elements longer than one read, and further tests cover the depth and size
 * limits. The last test checks that a caller's list changes only after a complete read.
 */
#include "platform/JsonArrayStream.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

/**
 * The stream is only a lighter road to the whole document's values: a text it
 * reads to the end must be one the parser accepts, with the same objects in
 * the same order; a text the parser refuses must never be read to the end.
 */
class TestJsonArrayStream : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatTheParserReads_data();
    void readsWhatTheParserReads();
    void elementsAcrossReadPieces_data();
    void elementsAcrossReadPieces();
    void nestingDeeperThanTheLimitIsDeclined();
    void textLongerThanTheLimitIsDeclined();
    void listReplacedOnlyWhenReadToTheEnd();
};

namespace {

/** The objects of a stream read to its end; nothing when it declined. */
std::optional<QJsonArray> streamed(const QByteArray &text, int maxDepth = 16, qint64 maxBytes = 1 << 30)
{
    // Declared before the stream, which works on its address, so that the buffer is destroyed
    // after it.
    QBuffer buffer;
    buffer.setData(text);
    if (!buffer.open(QIODevice::ReadOnly))
        return std::nullopt;
    JsonArrayStream stream(&buffer, maxDepth, maxBytes);
    QJsonArray objects;
    QJsonObject object;
    // The break below leaves only the switch; the loop itself ends through the returns for the end
    // and for a decline.
    for (;;) {
        switch (stream.next(&object)) {
        case JsonArrayStream::Next::Object:
            objects.append(object);
            break;
        case JsonArrayStream::Next::End:
            // Said again once finished, and nothing more delivered.
            if (stream.next(&object) != JsonArrayStream::Next::End)
                return std::nullopt;
            return objects;
        case JsonArrayStream::Next::Declined:
            // Returning nothing here would look like the decline that the row expects, so a stream
            // that goes on afterwards stops the whole run instead.
            if (stream.next(&object) != JsonArrayStream::Next::Declined)
                qFatal("a declined stream went on");
            return std::nullopt;
        }
    }
}

} // namespace

void TestJsonArrayStream::readsWhatTheParserReads_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("read");
    QTest::addRow("objects") << QByteArray(R"([{"a":1},{"b":[1,2,{"c":null}]}])") << true;
    QTest::addRow("white space of every kind") << QByteArray(" \r\n\t[ {\"a\":1} ,\n\t{ } ]\n ") << true;
    QTest::addRow("empty") << QByteArray("[]") << true;
    QTest::addRow("empty with space") << QByteArray(" [ \n ] ") << true;
    QTest::addRow("brackets and quotes inside texts")
        << QByteArray(R"([{"n":"]},{\"x\":[","m":"\\"},{"k":"}"}])") << true;
    // The text ends in two backslashes and a quote: the first backslash escapes the second, so the
    // quote does close the text. Taking it for an escaped quote would swallow the next element.
    QTest::addRow("escaped backslash before a closing quote") << QByteArray(R"([{"p":"C:\\"},{"q":2}])") << true;
    // Valid JSON, yet declined, because the stream delivers nothing but objects. The good object
    // before the number does not save the text.
    QTest::addRow("a number among objects") << QByteArray(R"([{"a":1},2])") << false;
    QTest::addRow("an array among objects") << QByteArray(R"([{"a":1},[]])") << false;
    QTest::addRow("trailing comma") << QByteArray(R"([{"a":1},])") << false;
    QTest::addRow("leading comma") << QByteArray(R"([,{"a":1}])") << false;
    QTest::addRow("missing comma") << QByteArray(R"([{"a":1} {"b":2}])") << false;
    QTest::addRow("two commas") << QByteArray(R"([{"a":1},,{"b":2}])") << false;
    QTest::addRow("text after the array") << QByteArray(R"([{"a":1}] x)") << false;
    // The first array is complete, but its closing bracket is not yet the end: only white space
    // may follow it.
    QTest::addRow("a second array") << QByteArray(R"([{"a":1}][])") << false;
    QTest::addRow("cut off inside an element") << QByteArray(R"([{"a":1},{"b":)") << false;
    // The bracket and brace belong to the text, which is never closed, so the element has no end
    // although the brackets seem to match.
    QTest::addRow("cut off inside a text") << QByteArray(R"([{"a":"]}])") << false;
    QTest::addRow("closing bracket missing") << QByteArray(R"([{"a":1})") << false;
    QTest::addRow("opening bracket only") << QByteArray("[") << false;
    QTest::addRow("damaged element") << QByteArray(R"([{"a":1},{"b":}])") << false;
    QTest::addRow("mismatched brackets in an element") << QByteArray(R"([{"a":[1}])") << false;
    QTest::addRow("an object at the top") << QByteArray(R"({"a":[{"b":1}]})") << false;
    QTest::addRow("empty text") << QByteArray() << false;
    // JSON knows four kinds of white space: space, tab, line feed and carriage return. A general
    // test for space characters would let the form feed through.
    QTest::addRow("form feed is no JSON space") << QByteArray("[{\"a\":1},\f{\"b\":2}]") << false;
    QTest::addRow("byte order mark") << QByteArray("\xef\xbb\xbf[{\"a\":1}]") << false;
}

void TestJsonArrayStream::readsWhatTheParserReads()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, read);
    const std::optional<QJsonArray> objects = streamed(text);
    QCOMPARE(objects.has_value(), read);
    if (!read)
        return;
    QJsonParseError error{};
    const QJsonDocument whole = QJsonDocument::fromJson(text, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(*objects, whole.array());
}

void TestJsonArrayStream::elementsAcrossReadPieces_data()
{
    // The device is read 256 kB at a time: elements, separators and texts fall across
    // the cut, and one element is longer than several pieces.
    QTest::addColumn<int>("elements");
    QTest::addColumn<int>("textLength");
    // Each element takes about 50 bytes in compact form, some 2 MB together, so the cuts fall at
    // many different places within an element.
    QTest::addRow("many small") << 40000 << 7;
    QTest::addRow("a few of a piece's size") << 5 << 200 * 1024;
    // 900 kB need four reads of 256 kB before the element's closing brace is seen.
    QTest::addRow("one of several pieces") << 1 << 900 * 1024;
}

void TestJsonArrayStream::elementsAcrossReadPieces()
{
    QFETCH(int, elements);
    QFETCH(int, textLength);
    QJsonArray array;
    for (int i = 0; i < elements; ++i) {
        // Quotes and brackets in the texts: a cut inside one must not end it.
        const QString text = QString(textLength, QLatin1Char('x')).replace(3, 4, QStringLiteral("\"]},"));
        array.append(QJsonObject{{QStringLiteral("i"), i}, {QStringLiteral("t"), text},
                                 {QStringLiteral("l"), QJsonArray{i, QJsonObject{{QStringLiteral("n"), i}}}}});
    }
    // Compact text has nothing between the tokens, indented text has line feeds and runs of spaces
    // there, so the cuts meet different states of the reader.
    for (const QJsonDocument::JsonFormat format : {QJsonDocument::Compact, QJsonDocument::Indented}) {
        const std::optional<QJsonArray> objects = streamed(QJsonDocument(array).toJson(format));
        QVERIFY(objects.has_value());
        QCOMPARE(objects->size(), array.size());
        QCOMPARE(*objects, array);
    }
}

void TestJsonArrayStream::nestingDeeperThanTheLimitIsDeclined()
{
    // Four levels: the array, the element, and two inside it.
    const QByteArray text(R"([{"a":1},{"a":[{"b":1}]}])");
    // The first element needs only two levels and passes under both limits, so it is the second
    // that is declined at 3.
    QVERIFY(streamed(text, 4).has_value());
    QVERIFY(!streamed(text, 3).has_value());
}

void TestJsonArrayStream::textLongerThanTheLimitIsDeclined()
{
    const QByteArray text(R"([{"a":1},{"b":2}])");
    // The limit is inclusive: the text has 17 bytes and is read with a limit of 17, but not with
    // 16.
    QVERIFY(streamed(text, 16, text.size()).has_value());
    QVERIFY(!streamed(text, 16, text.size() - 1).has_value());
}

void TestJsonArrayStream::listReplacedOnlyWhenReadToTheEnd()
{
    // Not empty and unlike the values read, so that a list left alone differs from one that was
    // cleared or partly filled.
    const QList<int> before{7, 8, 9};
    const auto read = [](const QJsonObject &object) { return object.value(QLatin1String("a")).toInt(); };
    // In the second text both objects are complete before the stray x. Their values 1 and 2 must
    // still not reach the list.
    for (const auto &[text, replaced] : {std::pair{QByteArray(R"([{"a":1},{"a":2}])"), true},
                                         std::pair{QByteArray(R"([{"a":1},{"a":2},x])"), false}}) {
        QBuffer buffer;
        buffer.setData(text);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QList<int> records = before;
        QCOMPARE(readEachJsonObject(&buffer, 16, 1 << 20, records, read), replaced);
        QCOMPARE(records, replaced ? QList<int>({1, 2}) : before);
    }
}

QTEST_GUILESS_MAIN(TestJsonArrayStream)
#include "TestJsonArrayStream.moc"
