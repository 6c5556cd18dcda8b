/*
 * Checks that one table of keys and member pointers drives both reading a record from a JSON
 * object and writing it back. The data rows send JSON text through readPlainFields into a fresh
 * Sample, and the expected columns show which members were set and which kept their defaults. The
 * write test goes the other way and then reads its own output back, so both directions are held to
 * the same kSampleFields.
 */
#include "platform/JsonPlainFields.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

/** A record whose defaults differ from what a missing field of each type would give. */
struct Sample
{
    QString name = QStringLiteral("unnamed");
    double share = 0.5;
    int index = -1;
    bool active = true;
};

// A member of Sample without an entry here would be neither read nor written.
const JsonFields::PlainField<Sample> kSampleFields[] = {
    {"name", &Sample::name},
    {"share", &Sample::share},
    {"index", &Sample::index},
    {"active", &Sample::active},
};

} // namespace

class TestJsonPlainFields : public QObject
{
    Q_OBJECT

private slots:
    void reading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("share");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("active");
        QTest::addRow("every field")
            << QByteArray(R"({"name":"krill","share":0.25,"index":7,"active":false})") << "krill" << 0.25 << 7 << false;
        QTest::addRow("nothing: the defaults") << QByteArray("{}") << "unnamed" << 0.5 << -1 << true;
        // "0.25" and "7" look like numbers and 0 like false, but nothing is converted: the JSON
        // type has to fit the member's type.
        QTest::addRow("other types: the defaults")
            << QByteArray(R"({"name":3,"share":"0.25","index":"7","active":0})") << "unnamed" << 0.5 << -1 << true;
        QTest::addRow("nulls: the defaults")
            << QByteArray(R"({"name":null,"share":null,"index":null,"active":null})") << "unnamed" << 0.5 << -1 << true;
        // 1.5 is neither cut to 1 nor rounded to 2; index stays at -1.
        QTest::addRow("a fraction is no whole number") << QByteArray(R"({"index":1.5})") << "unnamed" << 0.5 << -1 << true;
        // 1e12 is whole but above 2147483647, the largest 32-bit int, so index keeps -1 and not a
        // wrapped value.
        QTest::addRow("beyond int is no whole number")
            << QByteArray(R"({"index":1e12})") << "unnamed" << 0.5 << -1 << true;
        QTest::addRow("keys are spelled exactly")
            << QByteArray(R"({"Name":"krill","SHARE":0.25,"index ":7})") << "unnamed" << 0.5 << -1 << true;
    }

    void reading()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, name);
        QFETCH(double, share);
        QFETCH(int, index);
        QFETCH(bool, active);
        Sample sample;
        JsonFields::readPlainFields(QJsonDocument::fromJson(json).object(), sample, kSampleFields);
        QCOMPARE(sample.name, name);
        QCOMPARE(sample.share, share);
        QCOMPARE(sample.index, index);
        QCOMPARE(sample.active, active);
    }

    void writingPutsEveryFieldUnderItsKeyWithItsType()
    {
        Sample sample;
        sample.name = QStringLiteral("tiger nut");
        sample.share = 0.125;
        sample.index = 12;
        sample.active = false;
        // A key that no field names must survive: writing adds to the object and does not replace
        // its content.
        QJsonObject object{{QStringLiteral("kept"), true}};
        JsonFields::writePlainFields(object, sample, kSampleFields);
        const QJsonObject expected{{QStringLiteral("kept"), true},
                                   {QStringLiteral("name"), QStringLiteral("tiger nut")},
                                   {QStringLiteral("share"), 0.125},
                                   {QStringLiteral("index"), 12},
                                   {QStringLiteral("active"), false}};
        QCOMPARE(object, expected);
        // QJsonObject keeps its keys sorted, so the text starts with "active" although the table
        // starts with "name".
        QCOMPARE(QJsonDocument(JsonFields::plainFieldsObject(sample, kSampleFields)).toJson(QJsonDocument::Compact),
                 QByteArray(R"({"active":false,"index":12,"name":"tiger nut","share":0.125})"));

        // Every default differs from the value written (-1 against 12, true against false), so a
        // field that is not read back shows up.
        Sample back;
        JsonFields::readPlainFields(object, back, kSampleFields);
        QCOMPARE(back.name, sample.name);
        QCOMPARE(back.share, sample.share);
        QCOMPARE(back.index, sample.index);
        QCOMPARE(back.active, sample.active);
    }
};

QTEST_GUILESS_MAIN(TestJsonPlainFields)
#include "TestJsonPlainFields.moc"
