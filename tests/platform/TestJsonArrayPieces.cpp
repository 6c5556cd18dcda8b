/*
 * Compares two ways of cutting a JSON text into separately parsed objects with Qt's own parse of
 * the whole text. One splits the array under a top-level key, the other the members of an object
 * under a key. Two helpers turn a split into a plain Qt container, or into nothing if the split or
 * one piece fails. The table tests first check whether a text is read at all, and only for those
 * that are do they compare the values and the frame around them.
 */
#include "platform/JsonArrayPieces.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

/**
 * The pieces are only a lighter road to the whole document's values: a text
 * they accept must be one the parser accepts, with the same objects in the
 * same order; a text the parser refuses must never be read from pieces.
 */
class TestJsonArrayPieces : public QObject
{
    Q_OBJECT

private slots:
    void arrayUnderKey_data();
    void arrayUnderKey();
    void nestingDeeperThanTheLimitIsDeclined();
    void objectUnderKey_data();
    void objectUnderKey();
};

namespace {

/** The objects of a split whose every piece parsed; nothing when it was declined or a piece failed. */
std::optional<QJsonArray> piecesRead(const QByteArray &text, int maxDepth = 16)
{
    const std::optional<JsonArrayPieces> pieces = JsonArrayPieces::split(text, "batches", maxDepth);
    if (!pieces)
        return std::nullopt;
    QJsonArray objects;
    for (qsizetype i = 0; i < pieces->size(); ++i) {
        QJsonObject object;
        // A piece is parsed only here, so damage inside an element may show up now even though the
        // split succeeded. Both kinds of failure give nothing, and the tables do not tell them
        // apart.
        if (!pieces->object(i, &object))
            return std::nullopt;
        objects.append(object);
    }
    return objects;
}

/** The members of a split at an object's members whose every piece parsed, by their names. */
std::optional<QJsonObject> membersRead(const QByteArray &text)
{
    const std::optional<JsonArrayPieces> pieces = JsonArrayPieces::splitMembers(text, "records", 16);
    if (!pieces)
        return std::nullopt;
    QJsonObject members;
    for (qsizetype i = 0; i < pieces->size(); ++i) {
        QJsonObject object;
        if (!pieces->object(i, &object))
            return std::nullopt;
        // Inserting under a name that is already there would replace the earlier record, so this
        // relies on the split declining repeated names.
        members.insert(pieces->name(i), object);
    }
    return members;
}

} // namespace

void TestJsonArrayPieces::arrayUnderKey_data()
{
    QTest::addColumn<QByteArray>("text");
    // False means that the pieces are not used, not that the text is bad JSON: a text without the
    // key, or with a number in the array, is valid and still declined.
    QTest::addColumn<bool>("read");
    QTest::addRow("key last") << QByteArray(R"({"schemaVersion":2,"batches":[{"a":1},{"b":2}]})") << true;
    QTest::addRow("key first, space around")
        << QByteArray(" {\n \"batches\" : [ {\"a\":1} ] ,\n \"schemaVersion\" : 2 }\n") << true;
    // Only the key of the outermost object counts: the "batches" inside "o" holds a number and
    // would be declined if it were taken. The real one is empty, which must give an empty array
    // and not nothing.
    QTest::addRow("values of every kind beside it")
        << QByteArray(R"({"t":"x,}]","n":-1.5e3,"b":true,"z":null,"o":{"batches":[1]},"l":[[]],"batches":[]})")
        << true;
    // A plain search for the key's name would stop inside the note and deliver x instead of real.
    QTest::addRow("the key inside another member's text")
        << QByteArray(R"({"note":"\"batches\":[{\"x\":1}]","batches":[{"real":1}]})") << true;
    QTest::addRow("no such key") << QByteArray(R"({"schemaVersion":2})") << false;
    // Which of the two arrays counts would be a matter of choice, so the split declines and leaves
    // the text to the whole parser.
    QTest::addRow("the key twice") << QByteArray(R"({"batches":[{"a":1}],"batches":[{"b":2}]})") << false;
    QTest::addRow("the key holding an object") << QByteArray(R"({"batches":{"a":1}})") << false;
    QTest::addRow("the key spelt with an escape") << QByteArray(R"({"batch\u0065s":[{"a":1}]})") << false;
    QTest::addRow("damaged member before the array") << QByteArray(R"({"schemaVersion":,"batches":[{"a":1}]})")
                                                    << false;
    QTest::addRow("damaged member after the array") << QByteArray(R"({"batches":[{"a":1}],"x":})") << false;
    QTest::addRow("missing comma after the array") << QByteArray(R"({"batches":[{"a":1}] "x":1})") << false;
    QTest::addRow("object not closed") << QByteArray(R"({"batches":[{"a":1}])") << false;
    QTest::addRow("text after the object") << QByteArray(R"({"batches":[{"a":1}]}x)") << false;
    QTest::addRow("an array at the top") << QByteArray(R"([{"batches":[]}])") << false;
    QTest::addRow("a number among the objects") << QByteArray(R"({"batches":[{"a":1},2]})") << false;
    QTest::addRow("trailing comma in the array") << QByteArray(R"({"batches":[{"a":1},]})") << false;
    QTest::addRow("missing comma in the array") << QByteArray(R"({"batches":[{"a":1} {"b":2}]})") << false;
    QTest::addRow("damaged element") << QByteArray(R"({"batches":[{"a":1},{"b":}]})") << false;
    // The first text holds "]},{" and an escaped quote, and the second ends in an escaped
    // backslash before its closing quote. Counting brackets without following texts and escapes
    // would cut the element in the wrong place.
    QTest::addRow("brackets and quotes inside the elements' texts")
        << QByteArray(R"({"batches":[{"n":"]},{\"x\":[","m":"\\"},{"k":"}"}]})") << true;
}

void TestJsonArrayPieces::arrayUnderKey()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, read);
    const std::optional<QJsonArray> objects = piecesRead(text);
    QCOMPARE(objects.has_value(), read);
    // Declined rows end here, since the parser accepts some of them and there is no common result
    // to compare.
    if (!read)
        return;
    QJsonParseError error{};
    const QJsonObject whole = QJsonDocument::fromJson(text, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(*objects, whole.value(QLatin1String("batches")).toArray());
    // The frame is the whole document with the array under the key emptied:
    // {"schemaVersion":2,"batches":[{"a":1}]} leaves {"schemaVersion":2,"batches":[]}. The key
    // itself must stay.
    QJsonObject frame = whole;
    frame.insert(QLatin1String("batches"), QJsonArray());
    QCOMPARE(JsonArrayPieces::split(text, "batches", 16)->frame(), frame);
}

void TestJsonArrayPieces::nestingDeeperThanTheLimitIsDeclined()
{
    // Five levels: the object, the array, the element, and two inside it.
    const QByteArray text(R"({"batches":[{"a":[{"b":1}]}]})");
    // The limit is inclusive and counts from the outermost object, not from the element: the same
    // text passes at 5 and is declined at 4.
    QVERIFY(piecesRead(text, 5).has_value());
    QVERIFY(!piecesRead(text, 4).has_value());
}

void TestJsonArrayPieces::objectUnderKey_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("read");
    QTest::addRow("records by id") << QByteArray(R"({"schemaVersion":1,"records":{"fish_meal":{"a":1},"hemp":{"b":[2]}}})")
                                   << true;
    QTest::addRow("no records, space around") << QByteArray(" {\n \"records\" : { } ,\n \"schemaId\" : \"x\" }\n")
                                              << true;
    QTest::addRow("braces and quotes inside the records' texts")
        << QByteArray(R"({"records":{"a":{"n":"}},\"b\":{","m":"\\"},"b":{"k":"{"}}})") << true;
    // The note contains what looks like a whole "records" object with a record x. Only the member
    // outside the text may be found.
    QTest::addRow("the key inside another member's text")
        << QByteArray(R"({"note":"\"records\":{\"x\":{}}","records":{"real":{}}})") << true;
    QTest::addRow("the key holding an array") << QByteArray(R"({"records":[{"a":1}]})") << false;
    QTest::addRow("a record that is no object") << QByteArray(R"({"records":{"a":{},"b":2}})") << false;
    // A parsed object can hold just one member named a, while two pieces would deliver both, so a
    // repeated id is declined.
    QTest::addRow("a record's id given twice") << QByteArray(R"({"records":{"a":{"x":1},"a":{"x":2}}})") << false;
    QTest::addRow("a record's id spelt with an escape") << QByteArray(R"({"records":{"\u0061":{}}})") << false;
    QTest::addRow("missing colon") << QByteArray(R"({"records":{"a" {}}})") << false;
    QTest::addRow("missing comma between records") << QByteArray(R"({"records":{"a":{} "b":{}}})") << false;
    QTest::addRow("trailing comma after the records") << QByteArray(R"({"records":{"a":{},}})") << false;
    QTest::addRow("damaged record") << QByteArray(R"({"records":{"a":{"b":}}})") << false;
    QTest::addRow("damaged member beside the records") << QByteArray(R"({"records":{"a":{}},"x":})") << false;
    QTest::addRow("records not closed") << QByteArray(R"({"records":{"a":{}})") << false;
}

void TestJsonArrayPieces::objectUnderKey()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, read);
    const std::optional<QJsonObject> members = membersRead(text);
    QCOMPARE(members.has_value(), read);
    if (!read)
        return;
    QJsonParseError error{};
    const QJsonObject whole = QJsonDocument::fromJson(text, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(*members, whole.value(QLatin1String("records")).toObject());
    // As with arrays, the frame keeps the key, here with an empty object as its value.
    QJsonObject frame = whole;
    frame.insert(QLatin1String("records"), QJsonObject());
    const std::optional<JsonArrayPieces> pieces = JsonArrayPieces::splitMembers(text, "records", 16);
    QCOMPARE(pieces->frame(), frame);
    // Each piece is its record's own text, which parses to the record.
    for (qsizetype i = 0; i < pieces->size(); ++i)
        QCOMPARE(QJsonDocument::fromJson(pieces->text(i).toByteArray()).object(), members->value(pieces->name(i)).toObject());
}

QTEST_GUILESS_MAIN(TestJsonArrayPieces)
#include "TestJsonArrayPieces.moc"
