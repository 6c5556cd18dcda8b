/*
 * Checks how production observations, their measured cells and their lot usages are read from and
 * written to JSON, and how the repair brings a record and its presence flag back into agreement.
 * Table tests come in pairs: the _data slot fills named columns, and Qt Test runs the slot of the
 * same name once per row. JSON literals pass through parse() into the reader under test, while
 * records built in memory take their cells and rows from measured() and row(). The diagnostic test
 * changes process-wide state, so it removes its environment variable and restores the message
 * handler before it compares.
 */
#include "storage/InventoryLotUsageJson.h"
#include "storage/ProductionObservationsJson.h"
#include "platform/DiagnosticSwitches.h"
#include "production/ProductionLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QtTest>

namespace {

// fromJson() gives a null document on a syntax error, and object() of that is empty, as it is for
// an array root. A malformed literal therefore reaches the reader as {}, and a row that expects
// defaults would pass for the wrong reason.
QJsonObject parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// Sets hasValue and the availability along with the number, because the number alone cannot tell
// an entered 0 from no entry. fullRoundTrip() relies on this with measured(0.0, "C"). The unit is
// stored as given.
ObservationValue measured(double value, const QString &unit, const QString &note = QString())
{
    ObservationValue cell;
    cell.hasValue = true;
    cell.value = value;
    cell.availability = ObservationAvailability::Available;
    cell.sourceType = ObservationSourceType::Measured;
    cell.unit = unit;
    cell.note = note;
    return cell;
}

// The id doubles as the frozen name and the supplier is fixed, so two rows differ in nothing but
// id and lot. duplicateLotAssignments() needs that: the same two arguments give identical rows.
ProductionIngredientUsage row(const QString &id, const QString &lot)
{
    ProductionIngredientUsage r;
    r.canonicalIngredientId = id;
    r.lotNumber = lot;
    r.supplierName = QStringLiteral("Mill");
    r.frozenIngredientName = id;
    return r;
}

} // namespace

// Qt Test finds the tests as private slots and runs them in the order they are declared. The class
// holds no data members, so a slot can be run alone or moved without affecting the others.
class TestProductionObservationsJson : public QObject
{
    Q_OBJECT
private slots:
    void emptiness_data();
    void emptiness();
    void unitWords_data();
    void unitWords();
    void cellsWithoutContentAreNotWritten();
    void cellKeys();
    void cellFieldsOfTheWrongTypeReadAsMissing_data();
    void cellFieldsOfTheWrongTypeReadAsMissing();
    void codesAreReadTrimmedAndWrittenNormalised();
    void hourPairs_data();
    void hourPairs();
    void booleansRecordPresence();
    void schemaVersionOfOlderObjects();
    void fullRoundTrip();
    void lotUsagesIgnoreNonArrays();
    void lotUsageUnitsAndCostFlags();
    void repair_data();
    void repair();
    void duplicateLotAssignments();
    void repairWithoutArgumentsDoesNothing();
    void diagnosticLineFollowsSwitch_data();
    void diagnosticLineFollowsSwitch();
};

void TestProductionObservationsJson::emptiness_data()
{
    // The values streamed into a row must follow the order and types of these columns. QByteArray
    // is spelled out in the rows because Qt Test stores a bare char literal as QString, which
    // would not match the json column.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("empty");
    QTest::addRow("new record") << QByteArray("{}") << true;
    // Version and update time are bookkeeping: a record with nothing else still counts as empty.
    QTest::addRow("only time and version") << QByteArray(R"({"schemaVersion":2,"updatedAtUtc":"2024-01-01T00:00:00Z"})")
                                           << true;
    // This row and the next carry the same note, so the availability decides: a note on an
    // Unavailable cell leaves the record empty, a note on a Partial one does not.
    QTest::addRow("cell with note, unavailable")
        << QByteArray(R"({"finishedMassKg":{"availability":"Unavailable","note":"n"}})") << true;
    QTest::addRow("cell with note, partial")
        << QByteArray(R"({"finishedMassKg":{"availability":"Partial","note":"n"}})") << false;
    // Free text is not trimmed for this question, so a single blank is content. The codes below
    // are treated differently: there, surrounding blanks are ignored.
    QTest::addRow("blank note text") << QByteArray(R"({"notes":" "})") << false;
    // The writer leaves such a code out: counting it would flag a record as
    // observed whose observations the next save drops.
    QTest::addRow("code saying nothing was recorded") << QByteArray(R"({"rollingOutcomeId":"NOT_RECORDED"})") << true;
    // Both blanks and letter case are ignored when a code is compared with the word for nothing
    // recorded.
    QTest::addRow("code saying nothing, in blanks") << QByteArray(R"({"shelfOutcomeId":" not_recorded "})") << true;
    QTest::addRow("code recorded") << QByteArray(R"({"cookingBreakageId":" Severe "})") << false;
    // The key being there is what counts, not its value: false is an answer someone recorded.
    QTest::addRow("fan cooling recorded false") << QByteArray(R"({"fanCooling":false})") << false;
    QTest::addRow("lot usage alone") << QByteArray(R"({"lotUsages":[{"usageId":"u"}]})") << false;
    QTest::addRow("drying start") << QByteArray(R"({"dryingStartUtc":"2024-01-01T00:00:00Z"})") << false;
    // The flag is enough without a number; hourPairs() shows the same input being read as 0 hours
    // with the flag set.
    QTest::addRow("water stability flag") << QByteArray(R"({"hasObservedWaterStabilityHours":true})") << false;
}

void TestProductionObservationsJson::emptiness()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, empty);
    QCOMPARE(readProductionObservationsJson(parse(json)).isEmpty(), empty);
}

// Runs one input through two normalisers and pins where they part. Both turn GRAMS into g, but
// mins, pct and millimeter become min, % and mm for observations and stay as they are for the
// inventory. Merging the two functions would break these rows.
void TestProductionObservationsJson::unitWords_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("inventoryExpected");
    QTest::addRow("kilograms capital, blanks") << " Kilograms " << "kg" << "kg";
    QTest::addRow("ml capital") << "Ml" << "ml" << "ml";
    QTest::addRow("mins") << "mins" << "min" << "mins";
    // Letter case is not ignored for every word: Kilograms is recognised with a capital, while
    // Percent comes through both functions unchanged.
    QTest::addRow("percent capital stays") << "Percent" << "Percent" << "Percent";
    QTest::addRow("pct") << "pct" << "%" << "pct";
    // The degree sign stays in place; the text is not shortened to the plain C that other tests
    // use as a unit.
    QTest::addRow("degree C stays") << "\u00B0C" << "\u00B0C" << "\u00B0C";
    QTest::addRow("grams") << "GRAMS" << "g" << "g";
    QTest::addRow("millimeter") << "millimeter" << "mm" << "millimeter";
}

void TestProductionObservationsJson::unitWords()
{
    QFETCH(QString, unit);
    QFETCH(QString, expected);
    QFETCH(QString, inventoryExpected);
    QCOMPARE(normalizeObservationUnit(unit), expected);
    QCOMPARE(normalizeInventoryUnit(unit), inventoryExpected);
}

void TestProductionObservationsJson::cellsWithoutContentAreNotWritten()
{
    ProductionProcessObservations obs;
    obs.setDoughTemperatureC(emptyObservationValue(QStringLiteral("C")));
    // Gives the record some content of its own, so that the absent temperature key can be put down
    // to the empty cell and not to an empty record.
    obs.notes = QStringLiteral("x");
    const QJsonObject o = writeProductionObservationsJson(obs);
    QVERIFY(!o.contains(QLatin1String("doughTemperatureC")));
    // A unit alone is not content. The C set above is dropped with the cell, and the reader hands
    // back a cell with an empty unit.
    QCOMPARE(readProductionObservationsJson(o).doughTemperatureC().unit, QString());

    // Works on a copy, so the changed cell has to be set back before the writer can see it. The
    // note alone then makes the cell worth writing, still without a value.
    ObservationValue noted = obs.doughTemperatureC();
    noted.note = QStringLiteral("too warm to tell");
    obs.setDoughTemperatureC(noted);
    QVERIFY(writeProductionObservationsJson(obs).contains(QLatin1String("doughTemperatureC")));
}

void TestProductionObservationsJson::cellKeys()
{
    // A cell with no value still states its availability and source; the value and the unset time
    // are left out instead of being written as 0 or as an empty text.
    ObservationValue noValue;
    noValue.availability = ObservationAvailability::Partial;
    const QJsonObject a = writeObservationValueJson(noValue);
    QVERIFY(!a.contains(QLatin1String("value")));
    QVERIFY(!a.contains(QLatin1String("recordedAtUtc")));
    QCOMPARE(a.value(QLatin1String("availability")).toString(), QStringLiteral("Partial"));
    // The test set nothing but the availability, so this is the source type that a
    // default-constructed cell starts with.
    QCOMPARE(a.value(QLatin1String("sourceType")).toString(), QStringLiteral("LegacyUnknown"));

    // The fields of one cell are read by different rules: the availability is trimmed, KG is
    // normalised to kg, and the source type must match its word exactly. A value of 0 stays a
    // value because hasValue says so.
    const ObservationValue read = readObservationValueJson(
        parse(R"({"hasValue":true,"value":0,"availability":" Available ","sourceType":"measured","unit":"KG"})"));
    QVERIFY(read.hasValue);
    QCOMPARE(read.value, 0.0);
    QCOMPARE(read.availability, ObservationAvailability::Available);
    QCOMPARE(read.sourceType, ObservationSourceType::LegacyUnknown); // case matters
    QCOMPARE(read.unit, QStringLiteral("kg"));

    // A word the reader does not know falls back to Unavailable, so such a cell makes no claim to
    // data.
    const ObservationValue odd = readObservationValueJson(parse(R"({"availability":"Unknown"})"));
    QCOMPARE(odd.availability, ObservationAvailability::Unavailable);
}

void TestProductionObservationsJson::cellFieldsOfTheWrongTypeReadAsMissing_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("hasValue");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("confidence");
    QTest::addColumn<QString>("note");

    QTest::addRow("typed") << QByteArray(R"({"hasValue":true,"value":2.5,"confidence01":0.7,"note":"wet"})") << true
                           << 2.5 << 0.7 << "wet";
    QTest::addRow("missing") << QByteArray("{}") << false << 0.0 << 0.0 << "";
    // Nothing is converted between JSON types: 1 is not true and "2.5" is not 2.5. A field of the
    // wrong type takes the same default as a missing one, which is false, 0.0 or an empty text.
    QTest::addRow("flag as 1, numbers as text")
        << QByteArray(R"({"hasValue":1,"value":"2.5","confidence01":"0.7","note":3})") << false << 0.0 << 0.0 << "";
    QTest::addRow("flag as text, nulls") << QByteArray(R"({"hasValue":"true","value":null,"confidence01":null,
                                                           "note":null})")
                                         << false << 0.0 << 0.0 << "";
}

void TestProductionObservationsJson::cellFieldsOfTheWrongTypeReadAsMissing()
{
    QFETCH(QByteArray, json);
    const ObservationValue cell = readObservationValueJson(parse(json));
    // QTEST fetches the named column and compares in one step, so no local variable is needed. The
    // third check reads the column called confidence for the field confidence01.
    QTEST(cell.hasValue, "hasValue");
    QTEST(cell.value, "value");
    QTEST(cell.confidence01, "confidence");
    QTEST(cell.note, "note");
}

// Reader and writer treat codes differently. Reading only trims, so "  Cracked " becomes Cracked
// in memory; writing also lower-cases it to cracked.
void TestProductionObservationsJson::codesAreReadTrimmedAndWrittenNormalised()
{
    const ProductionProcessObservations obs =
        readProductionObservationsJson(parse(R"({"cookingBreakageId":"  Cracked ","shelfOutcomeId":"NOT_RECORDED"})"));
    QCOMPARE(obs.cookingBreakageId, QStringLiteral("Cracked"));
    // The word stays in the loaded record and is dropped on writing, so code that looks at the
    // field in memory has to expect it.
    QCOMPARE(obs.shelfOutcomeId, QStringLiteral("NOT_RECORDED"));
    const QJsonObject o = writeProductionObservationsJson(obs);
    QCOMPARE(o.value(QLatin1String("cookingBreakageId")).toString(), QStringLiteral("cracked"));
    QVERIFY(!o.contains(QLatin1String("shelfOutcomeId")));
}

void TestProductionObservationsJson::hourPairs_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<double>("hours");
    // A number without its flag sets the flag: 6 on its own reads as true and 6.0.
    QTest::addRow("value without flag") << QByteArray(R"({"observedWaterStabilityHours":6})") << true << 6.0;
    // A flag without a number is kept too, with 0.0 hours.
    QTest::addRow("flag alone") << QByteArray(R"({"hasObservedWaterStabilityHours":true})") << true << 0.0;
    QTest::addRow("neither") << QByteArray("{}") << false << 0.0;
    QTest::addRow("flag false, no value") << QByteArray(R"({"hasObservedWaterStabilityHours":false})") << false
                                          << 0.0;
}

void TestProductionObservationsJson::hourPairs()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, flag);
    QFETCH(double, hours);
    const ProductionProcessObservations obs = readProductionObservationsJson(parse(json));
    QCOMPARE(obs.hasObservedWaterStabilityHours, flag);
    QCOMPARE(obs.observedWaterStabilityHours, hours);
    // Writing puts out both keys or neither. A record that came in with the number alone therefore
    // leaves with number and flag.
    const QJsonObject o = writeProductionObservationsJson(obs);
    QCOMPARE(o.contains(QLatin1String("observedWaterStabilityHours")), flag);
    QCOMPARE(o.contains(QLatin1String("hasObservedWaterStabilityHours")), flag);
}

// The has-fields follow the presence of the key, not its type. "yes" is no boolean, so fan cooling
// counts as recorded and reads as false.
void TestProductionObservationsJson::booleansRecordPresence()
{
    const ProductionProcessObservations obs =
        readProductionObservationsJson(parse(R"({"fanCooling":"yes","roomTemperatureReached":true})"));
    QVERIFY(obs.hasFanCooling);
    QVERIFY(!obs.fanCooling);
    QVERIFY(obs.hasRoomTemperatureReached);
    QVERIFY(obs.roomTemperatureReached);
    // An untouched record must not write the key: reading it back would turn a question nobody
    // answered into a recorded false.
    QVERIFY(!writeProductionObservationsJson(ProductionProcessObservations()).contains(QLatin1String("fanCooling")));
}

// An object without a version is read as version 1, and writing keeps that 1 instead of raising
// it. A record created in code starts at 2, so the two kinds stay distinguishable after a save.
void TestProductionObservationsJson::schemaVersionOfOlderObjects()
{
    const ProductionProcessObservations obs = readProductionObservationsJson(parse(R"({"notes":"n"})"));
    QCOMPARE(obs.schemaVersion, 1);
    QCOMPARE(writeProductionObservationsJson(obs).value(QLatin1String("schemaVersion")).toInt(), 1);
    QCOMPARE(ProductionProcessObservations().schemaVersion, 2);
}

void TestProductionObservationsJson::fullRoundTrip()
{
    ProductionProcessObservations obs;
    ObservationValue finished = measured(2.75, QStringLiteral("kg"));
    finished.confidence01 = 0.9;
    finished.recordedAtUtc = QDateTime(QDate(2024, 5, 2), QTime(9, 0), Qt::UTC);
    obs.setFinishedMassKg(finished);
    obs.setDoughTemperatureC(measured(0.0, QStringLiteral("C")));
    obs.cookingMethod = QStringLiteral("boil");
    obs.rollingOutcomeId = QStringLiteral("smooth");
    obs.fanCooling = true;
    // Value and presence are two separate fields, as with the buoyancy hours below, so whoever
    // fills the record sets both.
    obs.hasFanCooling = true;
    obs.dryingStartUtc = QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);
    obs.hasObservedBuoyancyDurationHours = true;
    obs.observedBuoyancyDurationHours = 12;
    ProductionIngredientUsage used = row(QStringLiteral("krill_meal"), QStringLiteral("L-1"));
    used.amount = measured(200, QStringLiteral("g"));
    // The row has a source of its own beside that of its amount, which measured() set to Measured.
    // With different words here, a writer that mixed them up would be noticed below.
    used.evidenceSource = ObservationSourceType::UserEntered;
    obs.ingredientUsages = {used};
    InventoryLotUsage lot;
    lot.usageId = QStringLiteral("plusage.1");
    lot.quantityUsed = 200;
    lot.unit = QStringLiteral("g");
    obs.lotUsages = {lot};
    obs.updatedAtUtc = QDateTime(QDate(2024, 5, 3), QTime(8, 30), Qt::UTC);

    // Goes through text and not just through a QJsonObject, so numbers and times take the form
    // they would have in a stored file.
    const QByteArray text = QJsonDocument(writeProductionObservationsJson(obs)).toJson();
    const ProductionProcessObservations back = readProductionObservationsJson(QJsonDocument::fromJson(text).object());
    QCOMPARE(back.schemaVersion, 2);
    QVERIFY(back.finishedMassKg().hasValue);
    QCOMPARE(back.finishedMassKg().value, 2.75);
    QCOMPARE(back.finishedMassKg().confidence01, 0.9);
    QCOMPARE(back.finishedMassKg().recordedAtUtc, obs.finishedMassKg().recordedAtUtc);
    QVERIFY(back.doughTemperatureC().hasValue); // an entered 0 stays a value
    QCOMPARE(back.doughTemperatureC().value, 0.0);
    QCOMPARE(back.cookingMethod, obs.cookingMethod);
    QCOMPARE(back.rollingOutcomeId, obs.rollingOutcomeId);
    QVERIFY(back.hasFanCooling && back.fanCooling);
    QCOMPARE(back.dryingStartUtc, obs.dryingStartUtc);
    // The end of drying was not set above and has to come back invalid, not as some default time.
    QVERIFY(!back.dryingEndUtc.isValid());
    QVERIFY(back.hasObservedBuoyancyDurationHours);
    QCOMPARE(back.observedBuoyancyDurationHours, 12.0);
    QCOMPARE(back.ingredientUsages.size(), 1);
    QCOMPARE(back.ingredientUsages.at(0).amount.value, 200.0);
    QCOMPARE(back.ingredientUsages.at(0).evidenceSource, ObservationSourceType::UserEntered);
    QCOMPARE(back.ingredientUsages.at(0).lotNumber, QStringLiteral("L-1"));
    QVERIFY(!back.ingredientUsages.at(0).costSnapshot.hasValue);
    QCOMPARE(back.lotUsages.size(), 1);
    QCOMPARE(back.lotUsages.at(0).usageId, QStringLiteral("plusage.1"));
    QCOMPARE(back.updatedAtUtc, obs.updatedAtUtc);
}

void TestProductionObservationsJson::lotUsagesIgnoreNonArrays()
{
    // An object where a list belongs is ignored, not taken as a single entry. In the other list
    // the number 5 is skipped and the object after it kept, so one unusable entry does not cost
    // its neighbours.
    const ProductionProcessObservations obs = readProductionObservationsJson(
        parse(R"({"lotUsages":{"usageId":"u"},"ingredientUsages":[5,{"canonicalIngredientId":"a"}]})"));
    QVERIFY(obs.lotUsages.isEmpty());
    QCOMPARE(obs.ingredientUsages.size(), 1);
    QCOMPARE(obs.ingredientUsages.at(0).evidenceSource, ObservationSourceType::LegacyUnknown);
}

void TestProductionObservationsJson::lotUsageUnitsAndCostFlags()
{
    const InventoryLotUsage u = readLotUsageJson(
        parse(R"({"unit":" KiloGrams ","costSnapshot":4,"hasUnitCostSnapshot":true,"unitCostSnapshot":0.02})"));
    QCOMPARE(u.unit, QStringLiteral("kg"));
    // A missing index reads as -1, because 0 would be a valid position.
    QCOMPARE(u.canonicalIngredientIndex, -1);
    QCOMPARE(u.schemaVersion, 1);
    // The cost of 4 came without its flag and so does not count as a cost. The hours in
    // hourPairs() follow the opposite rule, where a number alone sets the flag.
    QVERIFY(!u.hasCostSnapshot);
    QVERIFY(u.hasUnitCostSnapshot);
    const QJsonObject o = writeLotUsageJson(u);
    QVERIFY(!o.contains(QLatin1String("costSnapshot"))); // an unflagged cost is not written again
    QCOMPARE(o.value(QLatin1String("unitCostSnapshot")).toDouble(), 0.02);
    // toString() gives an empty text for a missing key as well as for an empty one, so this check
    // accepts either form of an unset time.
    QCOMPARE(o.value(QLatin1String("consumedAtUtc")).toString(), QString());
}

void TestProductionObservationsJson::repair_data()
{
    QTest::addColumn<bool>("flagBefore");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("flagAfter");
    QTest::addColumn<QStringList>("codes");

    // This row and the next are mirror cases: the flag is corrected to match the record, and the
    // observations themselves are not what changes.
    QTest::addRow("empty with flag")
        << true << QByteArray(R"({"schemaVersion":2})") << false
        << QStringList{"clear_empty_process_observations_flag"};
    QTest::addRow("content without flag")
        << false << QByteArray(R"({"finishedMassKg":{"hasValue":true,"value":3,"availability":"Available","sourceType":"Measured"}})")
        << true << QStringList{"set_process_observations_flag"};
    QTest::addRow("consistent") << true << QByteArray(R"({"notes":"ok"})") << true << QStringList{};
    // Both cells claim to be measured and both carry a note, yet just the first is relabelled. The
    // two raw literals are joined by the compiler into one JSON object, so the comma at the end of
    // the first is part of it.
    QTest::addRow("derived labelled measured")
        << true
        << QByteArray(R"({"finishedMassKg":{"hasValue":true,"value":3,"sourceType":"Measured","note":"From COMMITTED_BATCH"},)"
                      R"("startingWetMassKg":{"hasValue":true,"value":4,"sourceType":"Measured","note":"frozen.wetMixKg"}})")
        << true << QStringList{"downgrade_measured_to_derived"};
}

void TestProductionObservationsJson::repair()
{
    QFETCH(bool, flagBefore);
    QFETCH(QByteArray, json);
    QFETCH(bool, flagAfter);
    QFETCH(QStringList, codes);
    bool flag = flagBefore;
    ProductionProcessObservations obs = readProductionObservationsJson(parse(json));
    // The repair edits flag and record in place through the pointers; the result only reports what
    // was done.
    const ObservationRepairResult result = repairProductionObservations(&flag, &obs);
    QCOMPARE(flag, flagAfter);
    // The codes are compared as a whole list, so an extra repair or a different order fails as
    // well. The changed field must agree with that list: the consistent record reports neither.
    QCOMPARE(result.codes, codes);
    QCOMPARE(result.changed, !codes.isEmpty());
    if (codes.contains(QStringLiteral("downgrade_measured_to_derived"))) {
        QCOMPARE(obs.finishedMassKg().sourceType, ObservationSourceType::DerivedFromFrozenSnapshot);
        QCOMPARE(obs.startingWetMassKg().sourceType, ObservationSourceType::Measured);
    }
}

void TestProductionObservationsJson::duplicateLotAssignments()
{
    ProductionProcessObservations obs;
    // The third row repeats the first and goes. The second has another ingredient and the fourth
    // another case in its lot number, so both stay: four rows become three, and l1 moves up to
    // index 2.
    obs.ingredientUsages = {row("a", "L1"), row("b", "L1"), row("a", "L1"), row("a", "l1")};
    bool flag = true;
    const ObservationRepairResult result = repairProductionObservations(&flag, &obs);
    QCOMPARE(result.codes, QStringList{"remove_duplicate_lot_assignment"});
    QCOMPARE(obs.ingredientUsages.size(), 3);
    QCOMPARE(obs.ingredientUsages.at(2).lotNumber, QStringLiteral("l1"));
    QVERIFY(flag);
}

// Without the flag or without the record there is nothing to reconcile, so the repair reports no
// change. The flag keeps its value even though no record was there to support it.
void TestProductionObservationsJson::repairWithoutArgumentsDoesNothing()
{
    ProductionProcessObservations obs;
    bool flag = true;
    QVERIFY(!repairProductionObservations(nullptr, &obs).changed);
    QVERIFY(!repairProductionObservations(&flag, nullptr).changed);
    QVERIFY(flag);
    QVERIFY(!downgradeMeasuredToDerived(nullptr, nullptr));
}

void TestProductionObservationsJson::diagnosticLineFollowsSwitch_data()
{
    // The load repair lives with the file format, the other events with the
    // production services: one switch shows both.
    QTest::addColumn<int>("road");
    // On the first road the line ends in the detail passed in, which is "on"; on the second it
    // ends in the code of the repair that was triggered.
    QTest::addColumn<QString>("line");
    QTest::addRow("production event") << 0 << QStringLiteral("[QVN_PRODUCTION_INTELLIGENCE_DIAG] repair on");
    QTest::addRow("load repair")
        << 1 << QStringLiteral("[QVN_PRODUCTION_INTELLIGENCE_DIAG] repair clear_empty_process_observations_flag");
}

void TestProductionObservationsJson::diagnosticLineFollowsSwitch()
{
    QFETCH(int, road);
    QFETCH(QString, line);
    // The second road ignores the detail and provokes a repair instead: a set flag with an empty
    // record is cleared, and that is reported.
    const auto emitLine = [road](const QString &detail) {
        if (road == 0) {
            productionIntelligenceDiag(QStringLiteral("repair"), detail);
            return;
        }
        bool flag = true;
        ProductionProcessObservations empty;
        repairProductionObservations(&flag, &empty);
    };
    // A message handler is a plain function pointer, so the lambda below cannot capture anything;
    // a static list is still within its reach. It outlives the call, hence the clear before each
    // row.
    static QStringList captured;
    captured.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &msg) { captured << msg; });
    // First the off case: a line let through here would make the captured list too long. Each
    // change of the environment is followed by applyDiagnosticSwitches() to bring it into effect.
    qputenv("QVN_PRODUCTION_INTELLIGENCE_DIAG", "0");
    applyDiagnosticSwitches();
    emitLine(QStringLiteral("off"));
    qputenv("QVN_PRODUCTION_INTELLIGENCE_DIAG", "1");
    applyDiagnosticSwitches();
    emitLine(QStringLiteral("on"));
    // Everything is put back before the comparison, because a failing QCOMPARE returns at once and
    // would leave the handler swallowing later messages.
    qunsetenv("QVN_PRODUCTION_INTELLIGENCE_DIAG");
    applyDiagnosticSwitches();
    qInstallMessageHandler(previous);
    QCOMPARE(captured, QStringList{line});
}

// Generates a main() with a QCoreApplication, so the test needs no display. The moc file has to be
// included below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestProductionObservationsJson)
#include "TestProductionObservationsJson.moc"
