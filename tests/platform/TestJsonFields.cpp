/*
 * Checks helpers that read one typed value from a JSON object and give a fallback when the key is
 * absent, null or of another type. All tests read the same small object, which has a member for
 * each case, and most pass a fallback that differs from the stored value, so the two cannot be
 * confused. Nothing is converted between types: a number written as text does not count as a
 * number.
 */
#include "platform/JsonFields.h"

#include <QJsonDocument>
#include <QtTest>

#include <limits>

namespace {

// The tests depend on these exact values and types. "missing" is used throughout as the absent key
// and must not be added here.
QJsonObject fields()
{
    return QJsonDocument::fromJson(R"({
        "text": "krill", "number": 0.4, "numberText": "0.4", "whole": 12, "fraction": 1.5,
        "huge": 1e12, "yes": true, "one": 1, "nothing": null, "list": [1], "inner": {"a": 2}
    })").object();
}

} // namespace

class TestJsonFields : public QObject
{
    Q_OBJECT

private slots:
    void text()
    {
        const QJsonObject o = fields();
        QCOMPARE(JsonFields::text(o, "text"), QStringLiteral("krill"));
        // The 0.4 is not turned into text, and with no fallback given the result is an empty
        // string.
        QCOMPARE(JsonFields::text(o, "number"), QString());
        QCOMPARE(JsonFields::text(o, "missing", QStringLiteral("kept")), QStringLiteral("kept"));
        QCOMPARE(JsonFields::text(o, "nothing", QStringLiteral("kept")), QStringLiteral("kept"));
        // A key made at run time reads the same way.
        QCOMPARE(JsonFields::text(o, QStringLiteral("te") + QStringLiteral("xt")), QStringLiteral("krill"));
        QCOMPARE(JsonFields::text(o, QStringLiteral("list"), QStringLiteral("kept")), QStringLiteral("kept"));
    }

    void number_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("expected");
        QTest::addRow("number") << "number" << 0.4;
        QTest::addRow("number as text is missing") << "numberText" << -1.0;
        QTest::addRow("bool is missing") << "yes" << -1.0;
        QTest::addRow("null is missing") << "nothing" << -1.0;
        QTest::addRow("absent") << "missing" << -1.0;
    }
    void number()
    {
        QFETCH(QString, key);
        QFETCH(double, expected);
        // The temporary Latin-1 bytes live until the call returns, which is long enough for the
        // pointer passed to it.
        QCOMPARE(JsonFields::number(fields(), key.toLatin1().constData(), -1.0), expected);
    }

    void wholeNumber_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("expected");
        QTest::addRow("whole") << "whole" << 12;
        // 1.5 is neither cut to 1 nor rounded to 2; a value with a fraction is no whole number at
        // all.
        QTest::addRow("fraction falls back") << "fraction" << -7;
        // 1e12 is whole, but an int ends at 2147483647, so it must fall back and not wrap around
        // or stop at the limit.
        QTest::addRow("out of int range falls back") << "huge" << -7;
        QTest::addRow("text falls back") << "numberText" << -7;
        QTest::addRow("absent falls back") << "missing" << -7;
    }
    void wholeNumber()
    {
        QFETCH(QString, key);
        QFETCH(int, expected);
        QCOMPARE(JsonFields::wholeNumber(fields(), key.toLatin1().constData(), -7), expected);
    }

    void containers_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("isArray");
        QTest::addColumn<bool>("isObject");
        QTest::addRow("array") << "list" << true << false;
        QTest::addRow("object") << "inner" << false << true;
        QTest::addRow("text is neither") << "text" << false << false;
        QTest::addRow("null is neither") << "nothing" << false << false;
        QTest::addRow("absent is neither") << "missing" << false << false;
    }
    void containers()
    {
        QFETCH(QString, key);
        QFETCH(bool, isArray);
        QFETCH(bool, isObject);
        // Kept in a variable because two calls below use its pointer; a temporary would be gone
        // after the first.
        const QByteArray name = key.toLatin1();
        // A container of the wrong kind, null or an absent key all give an empty container, so a
        // caller can loop over the result without asking first.
        const QJsonArray expectedArray = isArray ? QJsonArray{1} : QJsonArray();
        const QJsonObject expectedObject = isObject ? QJsonObject{{QStringLiteral("a"), 2}} : QJsonObject();
        QCOMPARE(JsonFields::array(fields(), name.constData()), expectedArray);
        QCOMPARE(JsonFields::object(fields(), name.constData()), expectedObject);
    }

    void boolean()
    {
        const QJsonObject o = fields();
        QCOMPARE(JsonFields::boolean(o, "yes", false), true);
        // 1 is a number, not a bool: the fallback stands.
        QCOMPARE(JsonFields::boolean(o, "one", false), false);
        QCOMPARE(JsonFields::boolean(o, "missing", true), true);
    }

    void presence()
    {
        const QJsonObject o = fields();
        QVERIFY(JsonFields::isPresent(o, "number"));
        QVERIFY(JsonFields::isPresent(o, "list"));
        // The object does contain this key, but a null value counts as not present, just like a
        // key that is absent.
        QVERIFY(!JsonFields::isPresent(o, "nothing"));
        QVERIFY(!JsonFields::isPresent(o, "missing"));
        QVERIFY(JsonFields::isNumber(o, "whole"));
        QVERIFY(!JsonFields::isNumber(o, "numberText"));
    }
};

QTEST_GUILESS_MAIN(TestJsonFields)
#include "TestJsonFields.moc"
