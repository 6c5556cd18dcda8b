#include "platform/JsonArrayWriter.h"
#include "support/ShortWriteDevice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <limits>

/**
 * An array written an element at a time must be, byte for byte, what Qt's document
 * writer gives for the whole document: every reader of the stored files, and every
 * file already written, knows that form only.
 */
class TestJsonArrayWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesWhatTheDocumentWrites_data();
    void writesWhatTheDocumentWrites();
    void aShortWriteFails();
};

namespace {

/** Objects with what a layout can trip on: nesting, empty containers, escapes, numbers, unicode. */
QJsonObject awkwardObject(int i)
{
    QJsonObject inner{{QStringLiteral("deep"), QJsonArray{1, QJsonArray{}, QJsonObject{}, QJsonArray{true, QJsonValue()}}},
                      {QStringLiteral("text"), QString::fromUtf16(u"line\nfeed \"quoted\" \\ tab\t Maïs 🎣")}};
    QJsonObject object{{QStringLiteral("id"), QStringLiteral("run-%1").arg(i)},
                       {QStringLiteral("amount_g"), i * 2.0 / 3.0},
                       {QStringLiteral("whole"), qint64(9007199254740993)},
                       {QStringLiteral("inner"), inner},
                       {QStringLiteral("empty"), QJsonObject{}},
                       {QStringLiteral("list"), QJsonArray{QJsonObject{{QStringLiteral("a"), i}}, QStringLiteral("b")}}};
    return object;
}

QList<QJsonObject> elements(int count)
{
    QList<QJsonObject> list;
    for (int i = 0; i < count; ++i)
        list.append(awkwardObject(i));
    return list;
}

/** The document Qt writes: the array alone (level 0) or under the key "items" of a root that has another key after it. */
QByteArray documentText(const QList<QJsonObject> &objects, int level)
{
    QJsonArray array;
    for (const QJsonObject &object : objects)
        array.append(object);
    if (level == 0)
        return QJsonDocument(array).toJson(QJsonDocument::Indented);
    return QJsonDocument(QJsonObject{{QStringLiteral("items"), array}, {QStringLiteral("version"), 2}})
        .toJson(QJsonDocument::Indented);
}

/** The same written element by element. */
bool streamedText(QIODevice &device, const QList<QJsonObject> &objects, int level)
{
    JsonArrayWriter writer(device, level);
    if (level == 1)
        writer.raw("{\n    \"items\": ");
    writer.begin();
    for (const QJsonObject &object : objects)
        writer.append(object);
    writer.end();
    writer.raw(level == 1 ? ",\n    \"version\": 2\n}\n" : "\n");
    return writer.finish();
}

} // namespace

void TestJsonArrayWriter::writesWhatTheDocumentWrites_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("leastWrites");
    QTest::addRow("an empty array alone") << 0 << 0 << 1;
    QTest::addRow("an empty array under a key") << 0 << 1 << 1;
    QTest::addRow("one element alone") << 1 << 0 << 1;
    QTest::addRow("one element under a key") << 1 << 1 << 1;
    QTest::addRow("three elements alone") << 3 << 0 << 1;
    QTest::addRow("three elements under a key") << 3 << 1 << 1;
    // About 560 bytes an element: past the writer's megabyte piece twice.
    QTest::addRow("pieces of a megabyte alone") << 5000 << 0 << 2;
    QTest::addRow("pieces of a megabyte under a key") << 5000 << 1 << 2;
}

void TestJsonArrayWriter::writesWhatTheDocumentWrites()
{
    QFETCH(int, count);
    QFETCH(int, level);
    QFETCH(int, leastWrites);
    const QList<QJsonObject> objects = elements(count);
    TestSupport::ShortWriteDevice device(std::numeric_limits<qint64>::max());
    QVERIFY(streamedText(device, objects, level));
    const QByteArray expected = documentText(objects, level);
    if (device.taken() != expected) {
        qsizetype at = 0;
        while (at < expected.size() && at < device.taken().size() && device.taken().at(at) == expected.at(at))
            ++at;
        QFAIL(qPrintable(QStringLiteral("first difference at byte %1:\nwritten  %2\nexpected %3")
                             .arg(at)
                             .arg(QString::fromUtf8(device.taken().mid(std::max<qsizetype>(0, at - 40), 80)),
                                  QString::fromUtf8(expected.mid(std::max<qsizetype>(0, at - 40), 80)))));
    }
    QVERIFY2(device.writes() >= leastWrites,
             qPrintable(QStringLiteral("%1 writes for %2 bytes").arg(device.writes()).arg(expected.size())));
}

void TestJsonArrayWriter::aShortWriteFails()
{
    const QList<QJsonObject> objects = elements(5000);
    const QByteArray whole = documentText(objects, 0);
    // The disk fills in the middle of the second piece, and at the very last byte.
    for (const qint64 capacity : {qint64(1536 * 1024), whole.size() - 1}) {
        TestSupport::ShortWriteDevice device(capacity);
        QVERIFY2(!streamedText(device, objects, 0),
                 qPrintable(QStringLiteral("room for %1 of %2 bytes").arg(capacity).arg(whole.size())));
        QCOMPARE(device.taken(), whole.left(capacity));
    }
}

QTEST_GUILESS_MAIN(TestJsonArrayWriter)
#include "TestJsonArrayWriter.moc"
