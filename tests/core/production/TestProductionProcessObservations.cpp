/*
 * Checks the record of what was observed while a batch was made, along with the codes and enum
 * names that go with it. The record holds a fixed number of numeric cells, reached either by cell
 * number or through named getters and setters, and the tests hold both ways against each other. A
 * recurring rule is that a value of 0 or false differs from one never entered, which a separate
 * flag tells. Names of enum values must survive the trip to text and back, with a defined fallback
 * for unknown ones.
 */
#include "core/production/ProductionProcessObservations.h"

#include <QtTest>

#include <array>

class TestProductionProcessObservations : public QObject
{
    Q_OBJECT
private slots:
    void defaultRecordHasNothingObserved();
    void enteredZeroDiffersFromNeverEntered();
    void recordedRule_data();
    void recordedRule();
    void recordedBooleansNeedTheirFlag();
    void observationCodes_data();
    void observationCodes();
    void availabilityNames_data();
    void availabilityNames();
    void sourceTypeNames_data();
    void sourceTypeNames();
    void travelsAsMetatype();
    void cellsReadBackWhatWasSet_data();
    void cellsReadBackWhatWasSet();
    void copiesKeepTheirOwnCells();
    void namedAccessorsReachTheirOwnCell();
};

void TestProductionProcessObservations::defaultRecordHasNothingObserved()
{
    const ProductionProcessObservations obs;
    QCOMPARE(obs.schemaVersion, 2);
    // The loop runs over the cell count, so a cell added later is covered without a change here.
    for (int i = 0; i < kProcessObservationCellCount; ++i) {
        const ObservationValue v = obs.cell(ProcessObservationCell(i));
        QVERIFY(!v.hasValue);
        // An untouched cell is Unavailable but its source is LegacyUnknown: the two enums have
        // different defaults, and the parse fallbacks further down match them.
        QCOMPARE(v.availability, ObservationAvailability::Unavailable);
        QCOMPARE(v.sourceType, ObservationSourceType::LegacyUnknown);
        QVERIFY(v.recordedAtUtc.isNull());
        QVERIFY(!v.isRecorded());
    }
    // Pointers let one loop check the fields without copying them. A text field added to the
    // record has to be added to this list by hand.
    for (const QString *text : {&obs.doughConditionNote, &obs.rollingOutcomeId, &obs.cookingMethod,
                                &obs.cookingBreakageId, &obs.hardnessVsExpectedId, &obs.releaseVsExpectedId,
                                &obs.observedBuoyancyId, &obs.shelfOutcomeId, &obs.notes, &obs.packageType})
        QVERIFY(text->isEmpty());
    for (const QDateTime *date : {&obs.dryingStartUtc, &obs.dryingEndUtc, &obs.packagingDateUtc,
                                  &obs.shelfFailureObservedAt, &obs.updatedAtUtc})
        QVERIFY(date->isNull());
    // These two figures have flags of their own and are not reached by the cell loop above.
    QVERIFY(!obs.hasObservedWaterStabilityHours);
    QVERIFY(!obs.hasObservedBuoyancyDurationHours);
    QVERIFY(obs.ingredientUsages.isEmpty());
    QVERIFY(obs.lotUsages.isEmpty());
}

void TestProductionProcessObservations::enteredZeroDiffersFromNeverEntered()
{
    ObservationValue entered;
    entered.hasValue = true;
    entered.value = 0.0;
    entered.unit = QStringLiteral("°C");
    const ObservationValue never;

    // The numbers are equal on purpose: hasValue alone must decide whether an entered 0 °C counts
    // as recorded.
    QCOMPARE(entered.value, never.value);
    QVERIFY(entered.isRecorded());
    QVERIFY(!never.isRecorded());
}

void TestProductionProcessObservations::recordedRule_data()
{
    // The availability column holds the enum's number: 0 Available, 1 Partial, 2 Unavailable, 3
    // NotApplicable, 4 LegacyUnknown. Rows that vary the value or the note use 2, the default, so
    // that availability cannot be what makes them recorded.
    QTest::addColumn<bool>("hasValue");
    QTest::addColumn<int>("availability");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("recorded");

    QTest::addRow("value only") << true << 2 << QString() << true;
    QTest::addRow("available without value") << false << 0 << QString() << true;
    QTest::addRow("partial without value") << false << 1 << QString() << true;
    // A note is enough by itself, so a reason for a missing measurement is not lost as if nothing
    // had been entered.
    QTest::addRow("note only") << false << 2 << QStringLiteral("scale broke") << true;
    // NotApplicable is a statement about the step, yet it does not count as a recorded
    // observation.
    QTest::addRow("not applicable") << false << 3 << QString() << false;
    QTest::addRow("legacy unknown") << false << 4 << QString() << false;
}

void TestProductionProcessObservations::recordedRule()
{
    QFETCH(bool, hasValue);
    QFETCH(int, availability);
    QFETCH(QString, note);
    QFETCH(bool, recorded);

    ObservationValue v;
    v.hasValue = hasValue;
    v.availability = static_cast<ObservationAvailability>(availability);
    v.note = note;
    QCOMPARE(v.isRecorded(), recorded);
}

void TestProductionProcessObservations::recordedBooleansNeedTheirFlag()
{
    ProductionProcessObservations recordedFalse;
    recordedFalse.fanCooling = false;
    recordedFalse.hasFanCooling = true;
    const ProductionProcessObservations never;

    // Comparing the boolean alone cannot tell "no fan" from "never asked", so readers have to look
    // at hasFanCooling first.
    QCOMPARE(recordedFalse.fanCooling, never.fanCooling);
    QVERIFY(recordedFalse.hasFanCooling != never.hasFanCooling);
    QVERIFY(!never.hasRoomTemperatureReached);
}

void TestProductionProcessObservations::observationCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("normalized");
    QTest::addColumn<bool>("recorded");

    QTest::addRow("plain") << QStringLiteral("cracked") << QStringLiteral("cracked") << true;
    // Padding and case are removed but the underscore stays, so "  Too_Hard " becomes "too_hard".
    QTest::addRow("padded upper") << QStringLiteral("  Too_Hard ") << QStringLiteral("too_hard") << true;
    QTest::addRow("empty") << QString() << QString() << false;
    // The word not_recorded normalizes to an empty code. The row after it shows that trimming and
    // lowercasing come before that comparison.
    QTest::addRow("not recorded") << QStringLiteral("not_recorded") << QString() << false;
    QTest::addRow("not recorded upper padded") << QStringLiteral(" NOT_RECORDED ") << QString() << false;
}

void TestProductionProcessObservations::observationCodes()
{
    QFETCH(QString, code);
    QFETCH(QString, normalized);
    QFETCH(bool, recorded);

    QCOMPARE(normalizeObservationCode(code), normalized);
    QCOMPARE(isObservationCodeRecorded(code), recorded);
}

void TestProductionProcessObservations::availabilityNames_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");

    // The numbers are written out so that reordering the enumerators fails here instead of
    // silently changing what a stored number means.
    QTest::addRow("available") << 0 << QStringLiteral("Available");
    QTest::addRow("partial") << 1 << QStringLiteral("Partial");
    QTest::addRow("unavailable") << 2 << QStringLiteral("Unavailable");
    QTest::addRow("not applicable") << 3 << QStringLiteral("NotApplicable");
    QTest::addRow("legacy unknown") << 4 << QStringLiteral("LegacyUnknown");
    // 9 lies past the last enumerator and checks the name given to a value the enum does not know.
    QTest::addRow("out of range") << 9 << QStringLiteral("Unknown");
}

void TestProductionProcessObservations::availabilityNames()
{
    QFETCH(int, value);
    QFETCH(QString, name);

    const auto availability = static_cast<ObservationAvailability>(value);
    QCOMPARE(observationAvailabilityCode(availability), name);
    // Starting from false means that a parser which never touches the flag fails the known names.
    bool ok = false;
    const ObservationAvailability parsed = parseObservationAvailability(name, &ok);
    // Values 0 to 4 are real enumerators and must come back unchanged. The name "Unknown" must not
    // parse, and the caller then gets Unavailable together with a false flag.
    if (value <= 4) {
        QVERIFY(ok);
        QCOMPARE(parsed, availability);
    } else {
        QVERIFY(!ok);
        QCOMPARE(parsed, ObservationAvailability::Unavailable);
    }
}

void TestProductionProcessObservations::sourceTypeNames_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");

    QTest::addRow("measured") << 0 << QStringLiteral("Measured");
    QTest::addRow("user entered") << 1 << QStringLiteral("UserEntered");
    QTest::addRow("frozen snapshot") << 2 << QStringLiteral("DerivedFromFrozenSnapshot");
    QTest::addRow("reconstructed") << 3 << QStringLiteral("DeterministicallyReconstructed");
    QTest::addRow("imported") << 4 << QStringLiteral("Imported");
    QTest::addRow("legacy unknown") << 5 << QStringLiteral("LegacyUnknown");
    // -1 is used here as the value below the first enumerator, which is why the test below tells
    // known from unknown by the sign.
    QTest::addRow("out of range") << -1 << QStringLiteral("Unknown");
}

void TestProductionProcessObservations::sourceTypeNames()
{
    QFETCH(int, value);
    QFETCH(QString, name);

    const auto sourceType = static_cast<ObservationSourceType>(value);
    QCOMPARE(observationSourceTypeCode(sourceType), name);
    bool ok = false;
    const ObservationSourceType parsed = parseObservationSourceType(name, &ok);
    if (value >= 0) {
        QVERIFY(ok);
        QCOMPARE(parsed, sourceType);
    } else {
        QVERIFY(!ok);
        // The fallback differs from that of availability: an unreadable source becomes
        // LegacyUnknown.
        QCOMPARE(parsed, ObservationSourceType::LegacyUnknown);
    }
}

void TestProductionProcessObservations::travelsAsMetatype()
{
    // The registered name is compared as text, so renaming the type or moving it into a namespace
    // shows up here.
    QCOMPARE(QByteArray(QMetaType::fromType<ProductionProcessObservations>().name()),
             QByteArray("ProductionProcessObservations"));

    ProductionProcessObservations obs;
    ObservationValue moisture;
    moisture.hasValue = true;
    moisture.value = 14.5;
    obs.setFinalMoisturePct(moisture);
    InventoryLotUsage usage;
    usage.inventoryLotId = QStringLiteral("lot.1");
    obs.lotUsages.append(usage);

    // The trip through QVariant must carry both kinds of content: a numeric cell and a list of
    // nested records.
    const auto back = QVariant::fromValue(obs).value<ProductionProcessObservations>();
    QCOMPARE(back.finalMoisturePct().value, 14.5);
    QCOMPARE(back.lotUsages.size(), 1);
    QCOMPARE(back.lotUsages.first().inventoryLotId, QStringLiteral("lot.1"));
    // The usage was given nothing but a lot id, so these are its defaults: -1 for no ingredient
    // index, since 0 would be a valid one, and schema version 1.
    QCOMPARE(back.lotUsages.first().canonicalIngredientIndex, -1);
    QCOMPARE(back.lotUsages.first().schemaVersion, 1);
}

// The slots defined below this line still belong to the test, since the macro needs the class
// declaration and not the bodies.
QTEST_GUILESS_MAIN(TestProductionProcessObservations)
void TestProductionProcessObservations::cellsReadBackWhatWasSet_data()
{
    // Each entry writes one cell: `i` stores a value in cell i, `-(i + 1)` puts cell i back to the default.
    QTest::addColumn<QList<int>>("writes");

    // With 22 cells the last one is 21. Deriving it from the count keeps the rows at the edge when
    // cells are added.
    const int last = kProcessObservationCellCount - 1;
    QList<int> everyCell;
    for (int i = last; i >= 0; --i)
        everyCell << i;
    // The write orders differ because the result must not depend on the order in which cells are
    // first stored.
    QTest::addRow("in record order") << QList<int>{0, 1, 2, last};
    QTest::addRow("backwards") << QList<int>{last, 10, 5, 0};
    QTest::addRow("interleaved") << QList<int>{18, 0, 9, last, 4};
    // The value includes the step, so cell 7 takes 700, then 702, then 703, and the last write has
    // to win. Cell 3 keeps 301.
    QTest::addRow("overwritten") << QList<int>{7, 3, 7, 7};
    // Traced: set 2, set 5, clear 2, set 9, clear 9, set 2. Cells 2 and 5 hold values at the end,
    // and cell 2 holds the one from its second write, 205.
    QTest::addRow("cleared and set again") << QList<int>{2, 5, -3, 9, -10, 2};
    // Sets 4 and 0, then clears both, after which the record must report itself as empty again.
    QTest::addRow("cleared to nothing") << QList<int>{4, 0, -5, -1};
    QTest::addRow("every cell, last first") << everyCell;
}

void TestProductionProcessObservations::cellsReadBackWhatWasSet()
{
    QFETCH(QList<int>, writes);

    // A plain array of every cell is what the record has to behave like.
    std::array<ObservationValue, kProcessObservationCellCount> expected{};
    ProductionProcessObservations obs;
    for (qsizetype step = 0; step < writes.size(); ++step) {
        const int write = writes.at(step);
        // The offset of one exists because 0 has no negative: -1 clears cell 0, and -3 gives 3 - 1
        // = 2.
        const int index = write < 0 ? -write - 1 : write;
        // 100 times the index plus the step makes values unique while there are fewer than 100
        // steps, so a value landing in the wrong cell cannot pass by chance. The unit carries the
        // index as well.
        const ObservationValue value =
            write < 0 ? ObservationValue()
                      : makeObservationValue(100.0 * index + double(step), ObservationSourceType::Measured,
                                             QStringLiteral("u%1").arg(index), 0.5);
        expected[size_t(index)] = value;
        // A clear stores a default ObservationValue through the same setter, as there is no
        // separate call for it here.
        obs.setCell(ProcessObservationCell(index), value);
    }

    bool anyValue = false;
    // Cells never written are compared too, which catches a write that spills into a neighbour.
    for (int i = 0; i < kProcessObservationCellCount; ++i) {
        const ObservationValue read = obs.cell(ProcessObservationCell(i));
        const ObservationValue &want = expected[size_t(i)];
        QVERIFY2(read.hasValue == want.hasValue, qPrintable(QStringLiteral("cell %1").arg(i)));
        QCOMPARE(read.value, want.value);
        QCOMPARE(read.unit, want.unit);
        QCOMPARE(read.availability, want.availability);
        anyValue = anyValue || want.hasValue;
    }
    // Emptiness follows from the cells' hasValue here, since these writes touch nothing else in
    // the record.
    QCOMPARE(obs.isEmpty(), !anyValue);
}

void TestProductionProcessObservations::copiesKeepTheirOwnCells()
{
    ProductionProcessObservations original;
    original.setFinishedMassKg(makeObservationValue(2.0, ObservationSourceType::Measured, QStringLiteral("kg"), 1.0));

    // Changes one cell the original has and adds one it lacks, so both overwriting and inserting
    // in a copy must leave the original alone.
    ProductionProcessObservations copy = original;
    copy.setFinishedMassKg(makeObservationValue(3.0, ObservationSourceType::UserEntered, QStringLiteral("kg"), 1.0));
    copy.setWasteMassKg(makeObservationValue(0.1, ObservationSourceType::UserEntered, QStringLiteral("kg"), 1.0));

    QCOMPARE(original.finishedMassKg().value, 2.0);
    QCOMPARE(original.finishedMassKg().sourceType, ObservationSourceType::Measured);
    QVERIFY(!original.wasteMassKg().hasValue);
    QCOMPARE(copy.finishedMassKg().value, 3.0);
    QCOMPARE(copy.wasteMassKg().value, 0.1);
}

void TestProductionProcessObservations::namedAccessorsReachTheirOwnCell()
{
    using Obs = ProductionProcessObservations;
    // In record order, as the cells are numbered.
    const QList<const ObservationValue (Obs::*)() const> getters = {
        &Obs::eggsUsedActual,    &Obs::doughTemperatureC,  &Obs::roomTemperatureC,      &Obs::restingDurationMin,
        &Obs::mixingDurationMin, &Obs::extraWaterMl,       &Obs::hydrationAdjustmentMl, &Obs::liquidPhaseTotalMl,
        &Obs::targetDiameterMm,  &Obs::actualDiameterMm,   &Obs::cookingTemperatureC,   &Obs::cookingDurationMin,
        &Obs::loadSizeKg,        &Obs::coolingDurationMin, &Obs::dryingDurationMin,     &Obs::dryingTemperatureC,
        &Obs::dryingHumidityPct, &Obs::startingWetMassKg,  &Obs::finishedMassKg,        &Obs::wasteMassKg,
        &Obs::rejectedMassKg,    &Obs::finalMoisturePct,
    };
    // Position is the cell number, so this list and the one above must keep the same order as the
    // cells. Swapping two entries in one list makes the comparison at the end fail.
    const QList<void (Obs::*)(const ObservationValue &)> setters = {
        &Obs::setEggsUsedActual,
        &Obs::setDoughTemperatureC,
        &Obs::setRoomTemperatureC,
        &Obs::setRestingDurationMin,
        &Obs::setMixingDurationMin,
        &Obs::setExtraWaterMl,
        &Obs::setHydrationAdjustmentMl,
        &Obs::setLiquidPhaseTotalMl,
        &Obs::setTargetDiameterMm,
        &Obs::setActualDiameterMm,
        &Obs::setCookingTemperatureC,
        &Obs::setCookingDurationMin,
        &Obs::setLoadSizeKg,
        &Obs::setCoolingDurationMin,
        &Obs::setDryingDurationMin,
        &Obs::setDryingTemperatureC,
        &Obs::setDryingHumidityPct,
        &Obs::setStartingWetMassKg,
        &Obs::setFinishedMassKg,
        &Obs::setWasteMassKg,
        &Obs::setRejectedMassKg,
        &Obs::setFinalMoisturePct,
    };
    // Checked before the loops, because at(i) would run past the end of a list shorter than the
    // cell count.
    QCOMPARE(getters.size(), kProcessObservationCellCount);
    QCOMPARE(setters.size(), kProcessObservationCellCount);

    Obs bySetter;
    // Cell i gets i + 1, so no cell is given 0, which an untouched cell would also return.
    for (int i = 0; i < kProcessObservationCellCount; ++i)
        (bySetter.*setters.at(i))(makeObservationValue(double(i + 1), ObservationSourceType::Measured, QString(), 1.0));
    // Reading by number as well as by getter matters: a setter and getter that shared the same
    // wrong cell would agree with each other.
    for (int i = 0; i < kProcessObservationCellCount; ++i) {
        QCOMPARE(bySetter.cell(ProcessObservationCell(i)).value, double(i + 1));
        QCOMPARE((bySetter.*getters.at(i))().value, double(i + 1));
    }
}

#include "TestProductionProcessObservations.moc"
