/*
 * Pins down how nutrient coverage records are written to JSON and read back, mainly at the edges:
 * defaults, missing keys, out-of-range values and older records. Writing leaves out what was not
 * recorded, so reading must tell an absent coverage from a recorded zero; hasCoverage01 carries
 * that difference. The legacy argument of NutrientCoverage::fromJson changes how a nutrient
 * without recorded coverage is read, and the tests on AnalyticalCoverage show percentages in a
 * record having the same effect. The tests share no state, so their order does not matter.
 */
#include "storage/AnalyticalCoverageJson.h"

#include <QJsonDocument>
#include <QtTest>

// Makes the enum known to Qt's meta-type system, so that it can be a column type in the data
// tables.
Q_DECLARE_METATYPE(CoverageState)

namespace {

// Malformed text gives a null document and so an empty object; a typo in a literal shows up as
// missing keys, not as a parse error.
QJsonObject parseObject(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

} // namespace

class TestAnalyticalCoverageJson : public QObject
{
    Q_OBJECT
private slots:
    void stateKeys();
    void defaultRecordWritesEmptyObject();
    void presentRecordWithDefaultNutrients();
    void nutrientWriting_data();
    void nutrientWriting();
    void nutrientReading_data();
    void nutrientReading();
    void percentagesWithoutNutrientsAreLegacy();
    void legacyFlagDowngradesRecordedStates();
    void conversionDefaults();
    void roundTrip();
};

// These words are stored in records. The reader is case-sensitive and does not recognise other
// spellings, so renaming one would change how existing records are read.
void TestAnalyticalCoverageJson::stateKeys()
{
    QCOMPARE(coverageStateKey(CoverageState::Complete), QStringLiteral("Complete"));
    QCOMPARE(coverageStateKey(CoverageState::Partial), QStringLiteral("Partial"));
    QCOMPARE(coverageStateKey(CoverageState::Unavailable), QStringLiteral("Unavailable"));
    QCOMPARE(coverageStateKey(CoverageState::LegacyUnknown), QStringLiteral("LegacyUnknown"));
    // A value outside the four states above still gets a readable key instead of an empty one.
    QCOMPARE(coverageStateKey(static_cast<CoverageState>(9)), QStringLiteral("Unavailable"));
}

void TestAnalyticalCoverageJson::defaultRecordWritesEmptyObject()
{
    // Without coverage no key is written, not even schemaVersion, and the empty object reads back
    // as a record without coverage.
    QVERIFY(AnalyticalCoverage().toJson().isEmpty());
    const AnalyticalCoverage read = AnalyticalCoverage::fromJson(QJsonObject());
    QVERIFY(!read.hasCoverage);
    QCOMPARE(read.protein.state, CoverageState::Unavailable);
}

void TestAnalyticalCoverageJson::presentRecordWithDefaultNutrients()
{
    AnalyticalCoverage coverage;
    // This flag alone makes the record appear in the output; the nutrients keep their defaults.
    coverage.hasCoverage = true;
    const QJsonObject object = coverage.toJson();
    QCOMPARE(object.value("schemaVersion").toString(), QStringLiteral("3.8.4"));
    QVERIFY(object.value("schemaVersion").isString());
    // A default nutrient writes its state and nothing else: no coverage, no counts and no fallback
    // flag.
    const QJsonObject unavailable{{"state", "Unavailable"}};
    QCOMPARE(object.value("protein").toObject(), unavailable);
    QCOMPARE(object.value("fat").toObject(), unavailable);
    QCOMPARE(object.value("fiber").toObject(), unavailable);
    // The full key list shows that unset percentages and conversion data are left out. keys()
    // returns sorted names, hence the alphabetical order.
    QCOMPARE(object.keys(), QStringList({"fat", "fiber", "protein", "schemaVersion"}));
}

void TestAnalyticalCoverageJson::nutrientWriting_data()
{
    QTest::addColumn<CoverageState>("state");
    QTest::addColumn<bool>("hasCoverage01");
    QTest::addColumn<int>("available");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("fallback");
    QTest::addColumn<QByteArray>("expected");

    QTest::addRow("recorded coverage") << CoverageState::Partial << true << 0 << 0 << false
                                       << QByteArray(R"({"state":"Partial","coverage01":0.5})");
    // The flag says that coverage is recorded, yet the state wins and the 0.5 is dropped.
    QTest::addRow("legacy never writes coverage")
        << CoverageState::LegacyUnknown << true << 0 << 0 << false
        << QByteArray(R"({"state":"LegacyUnknown"})");
    // The test sets coverage01 to 0.5 in each row, so its absence here comes from the flag, not
    // from the value.
    QTest::addRow("unrecorded coverage omitted") << CoverageState::Complete << false << 0 << 0
                                                 << false << QByteArray(R"({"state":"Complete"})");
    // One non-zero count is enough for both to be written, so the 0 stays visible as "0 of 3". The
    // rows with 0 and 0 write neither.
    QTest::addRow("counts 0 and 3 both written")
        << CoverageState::Partial << false << 0 << 3 << false
        << QByteArray(R"({"state":"Partial","availableSourceCount":0,"totalSourceCount":3})");
    QTest::addRow("fallback written only when true")
        << CoverageState::Complete << false << 0 << 0 << true
        << QByteArray(R"({"state":"Complete","usedComputationalFallback":true})");
}

void TestAnalyticalCoverageJson::nutrientWriting()
{
    QFETCH(CoverageState, state);
    QFETCH(bool, hasCoverage01);
    QFETCH(int, available);
    QFETCH(int, total);
    QFETCH(bool, fallback);
    QFETCH(QByteArray, expected);

    NutrientCoverage nutrient;
    nutrient.state = state;
    nutrient.coverage01 = 0.5;
    nutrient.hasCoverage01 = hasCoverage01;
    nutrient.availableSourceCount = available;
    nutrient.totalSourceCount = total;
    nutrient.usedComputationalFallback = fallback;
    // Objects are compared, not text, so the order of keys in the expected literals is irrelevant.
    QCOMPARE(nutrient.toJson(), QJsonDocument::fromJson(expected).object());
}

void TestAnalyticalCoverageJson::nutrientReading_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("legacy");
    QTest::addColumn<CoverageState>("state");
    QTest::addColumn<double>("coverage01");
    QTest::addColumn<bool>("hasCoverage01");

    QTest::addRow("above one clamps") << QByteArray(R"({"state":"Partial","coverage01":1.7})")
                                      << false << CoverageState::Partial << 1.0 << true;
    QTest::addRow("negative clamps") << QByteArray(R"({"state":"Partial","coverage01":-0.2})")
                                     << false << CoverageState::Partial << 0.0 << true;
    // The key is present, so coverage counts as recorded, although the text converts to 0.0.
    QTest::addRow("non-number counts as recorded zero")
        << QByteArray(R"({"state":"Complete","coverage01":"high"})") << false
        << CoverageState::Complete << 0.0 << true;
    // The unknown word becomes Unavailable, and with it the 0.9 is discarded in favour of a
    // recorded 0.
    QTest::addRow("lower-case state not recognised")
        << QByteArray(R"({"state":"complete","coverage01":0.9})") << false
        << CoverageState::Unavailable << 0.0 << true;
    QTest::addRow("unknown state in legacy record")
        << QByteArray(R"({"state":"Weird"})") << true << CoverageState::LegacyUnknown << 0.0
        << false;
    // A missing state reads as Unavailable, which outside a legacy record means a known coverage
    // of 0, so the flag is true.
    QTest::addRow("empty object") << QByteArray("{}") << false << CoverageState::Unavailable
                                  << 0.0 << true;
    // Unlike Unavailable, Complete says nothing about a missing number: the value is 0.0 but the
    // flag stays false.
    QTest::addRow("recorded state without coverage")
        << QByteArray(R"({"state":"Complete"})") << false << CoverageState::Complete << 0.0
        << false;
    // Unavailable is not turned into LegacyUnknown, but here it does not gain a recorded zero
    // either.
    QTest::addRow("legacy keeps Unavailable") << QByteArray(R"({"state":"Unavailable"})") << true
                                              << CoverageState::Unavailable << 0.0 << false;
    // A recorded number is enough to trust the state, even in a legacy record.
    QTest::addRow("legacy with recorded coverage keeps state")
        << QByteArray(R"({"state":"Partial","coverage01":0.4})") << true
        << CoverageState::Partial << 0.4 << true;
}

void TestAnalyticalCoverageJson::nutrientReading()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, legacy);
    QFETCH(CoverageState, state);
    QFETCH(double, coverage01);
    QFETCH(bool, hasCoverage01);

    const NutrientCoverage read =
        NutrientCoverage::fromJson(QJsonDocument::fromJson(json).object(), legacy);
    QCOMPARE(read.state, state);
    QCOMPARE(read.coverage01, coverage01);
    QCOMPARE(read.hasCoverage01, hasCoverage01);
}

void TestAnalyticalCoverageJson::percentagesWithoutNutrientsAreLegacy()
{
    // One percentage is enough to set both flags; the two that are missing read as 0.0.
    const AnalyticalCoverage read = AnalyticalCoverage::fromJson(parseObject(R"({"proteinPct":18})"));
    QVERIFY(read.hasCoverage);
    QVERIFY(read.hasPercentages);
    QCOMPARE(read.proteinPct, 18.0);
    QCOMPARE(read.fatPct, 0.0);
    QCOMPARE(read.fiberPct, 0.0);
    // The record has no nutrient objects at all, and each nutrient must read as unknown instead of
    // as a known zero.
    for (const NutrientCoverage &nutrient : {read.protein, read.fat, read.fiber}) {
        QCOMPARE(nutrient.state, CoverageState::LegacyUnknown);
        QVERIFY(!nutrient.hasCoverage01);
    }
}

void TestAnalyticalCoverageJson::legacyFlagDowngradesRecordedStates()
{
    // Complete without a coverage value is not kept when the record also holds a percentage.
    const AnalyticalCoverage withPercent = AnalyticalCoverage::fromJson(
        parseObject(R"({"proteinPct":20,"protein":{"state":"Complete"}})"));
    QCOMPARE(withPercent.protein.state, CoverageState::LegacyUnknown);

    // The same nutrient object without the percentage keeps Complete, so the percentage makes the
    // difference.
    const AnalyticalCoverage withoutPercent =
        AnalyticalCoverage::fromJson(parseObject(R"({"protein":{"state":"Complete"}})"));
    QCOMPARE(withoutPercent.protein.state, CoverageState::Complete);
    QVERIFY(!withoutPercent.protein.hasCoverage01);
    // Nutrients absent from this record read like an empty object: Unavailable, with a recorded
    // coverage of 0.
    QCOMPARE(withoutPercent.fat.state, CoverageState::Unavailable);
    QVERIFY(withoutPercent.fat.hasCoverage01);
    QCOMPARE(withoutPercent.fiber.coverage01, 0.0);
}

void TestAnalyticalCoverageJson::conversionDefaults()
{
    const AnalyticalCoverage read = AnalyticalCoverage::fromJson(
        parseObject(R"({"protein":{"state":"Complete"},"conversion":{"usedDensityFallback":true}})"));
    QVERIFY(read.usedDensityFallback);
    // The conversion object sets the flag but gives no density, so the default of 0.6 applies.
    QCOMPARE(read.fallbackDensity, 0.6);
}

void TestAnalyticalCoverageJson::roundTrip()
{
    AnalyticalCoverage coverage;
    coverage.hasCoverage = true;
    // These braces fill the fields by position. Reordering the members of NutrientCoverage could
    // swap the two counts or the two flags without an error from the compiler.
    coverage.protein = {CoverageState::Complete, 1.0, 4, 4, false, true};
    coverage.fat = {CoverageState::Partial, 0.67, 2, 3, true, true};
    // The record also holds percentages, but the states can survive legacy reading too: protein
    // and fat have recorded coverage, and Unavailable is kept as it is.
    coverage.fiber = {CoverageState::Unavailable, 0.0, 0, 3, false, false};
    coverage.proteinPct = 33.33;
    coverage.fatPct = 8.5;
    coverage.fiberPct = 2.25;
    coverage.hasPercentages = true;
    coverage.basis = QStringLiteral("DryMix");
    coverage.usedDensityFallback = true;
    // Differs from the default of 0.6, so a density lost on the way would show.
    coverage.fallbackDensity = 0.8;

    // Goes through real JSON text, so the numbers are formatted and parsed as well.
    const QByteArray bytes = QJsonDocument(coverage.toJson()).toJson();
    const AnalyticalCoverage read = AnalyticalCoverage::fromJson(QJsonDocument::fromJson(bytes).object());
    QCOMPARE(read.toJson(), coverage.toJson());
    // Comparing the two JSON objects cannot reveal a field that toJson leaves out on both sides,
    // so some fields are also checked directly.
    QCOMPARE(read.fat.coverage01, 0.67);
    QCOMPARE(read.fat.totalSourceCount, 3);
    QVERIFY(read.fat.usedComputationalFallback);
    QCOMPARE(read.basis, QStringLiteral("DryMix"));
    QCOMPARE(read.fallbackDensity, 0.8);
}

QTEST_GUILESS_MAIN(TestAnalyticalCoverageJson)
#include "TestAnalyticalCoverageJson.moc"
