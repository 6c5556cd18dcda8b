/*
 * Pins down the record of what was observed during a production run: what an untouched record
 * holds, when a value counts as recorded, how codes and enum names are normalized and parsed, and
 * that the record survives a trip through QVariant. The tables pass enum values as plain ints and
 * cast them, which fixes their numbering and lets out-of-range values be tried. Several slots keep
 * "entered as zero or false" apart from "never entered", which the bare value cannot show.
 */
#include "core/ProductionProcessObservations.h"

#include <QtTest>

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
};

void TestProductionProcessObservations::defaultRecordHasNothingObserved()
{
    const ProductionProcessObservations obs;
    // The version a new record starts with. Raising the default means changing this line too.
    QCOMPARE(obs.schemaVersion, 2);
    // Pointers let one loop check the fields in place without copying them. The list is kept by
    // hand, so a new ObservationValue field is checked only once it is added here.
    for (const ObservationValue *v :
         {&obs.eggsUsedActual, &obs.doughTemperatureC, &obs.roomTemperatureC, &obs.restingDurationMin,
          &obs.mixingDurationMin, &obs.extraWaterMl, &obs.hydrationAdjustmentMl, &obs.liquidPhaseTotalMl,
          &obs.targetDiameterMm, &obs.actualDiameterMm, &obs.cookingTemperatureC, &obs.cookingDurationMin,
          &obs.loadSizeKg, &obs.coolingDurationMin, &obs.dryingDurationMin, &obs.dryingTemperatureC,
          &obs.dryingHumidityPct, &obs.startingWetMassKg, &obs.finishedMassKg, &obs.wasteMassKg,
          &obs.rejectedMassKg, &obs.finalMoisturePct}) {
        QVERIFY(!v->hasValue);
        // The two defaults differ on purpose in kind: availability starts as Unavailable, not as
        // its own LegacyUnknown, while the source starts as LegacyUnknown.
        QCOMPARE(v->availability, ObservationAvailability::Unavailable);
        QCOMPARE(v->sourceType, ObservationSourceType::LegacyUnknown);
        QVERIFY(v->recordedAtUtc.isNull());
        QVERIFY(!v->isRecorded());
    }
    for (const QString *text : {&obs.doughConditionNote, &obs.rollingOutcomeId, &obs.cookingMethod,
                                &obs.cookingBreakageId, &obs.hardnessVsExpectedId, &obs.releaseVsExpectedId,
                                &obs.observedBuoyancyId, &obs.shelfOutcomeId, &obs.notes, &obs.packageType})
        QVERIFY(text->isEmpty());
    // A null date means the moment was never entered; there is no separate flag in these checks.
    for (const QDateTime *date : {&obs.dryingStartUtc, &obs.dryingEndUtc, &obs.packagingDateUtc,
                                  &obs.shelfFailureObservedAt, &obs.updatedAtUtc})
        QVERIFY(date->isNull());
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

    // Both hold 0.0, so the number cannot tell them apart and isRecorded has to look at hasValue.
    QCOMPARE(entered.value, never.value);
    QVERIFY(entered.isRecorded());
    QVERIFY(!never.isRecorded());
}

void TestProductionProcessObservations::recordedRule_data()
{
    QTest::addColumn<bool>("hasValue");
    // Numbered as in availabilityNames_data: 0 Available, 1 Partial, 2 Unavailable, 3
    // NotApplicable, 4 LegacyUnknown.
    QTest::addColumn<int>("availability");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("recorded");

    // Availability 2 is the default, so this row shows that a value alone is enough.
    QTest::addRow("value only") << true << 2 << QString() << true;
    // Available or Partial counts as recorded even when no number was given.
    QTest::addRow("available without value") << false << 0 << QString() << true;
    QTest::addRow("partial without value") << false << 1 << QString() << true;
    // A note is an observation too: with no value and Unavailable, the text alone makes it
    // recorded.
    QTest::addRow("note only") << false << 2 << QStringLiteral("scale broke") << true;
    // NotApplicable and LegacyUnknown say nothing was observed, so on their own they do not count,
    // in contrast to 0 and 1 above.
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

    // A recorded false equals the untouched default. Code that reads fanCooling has to ask
    // hasFanCooling first.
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
    // Outer blanks are trimmed and letters lowered, so "  Too_Hard " and "too_hard" are one code;
    // the underscore stays.
    QTest::addRow("padded upper") << QStringLiteral("  Too_Hard ") << QStringLiteral("too_hard") << true;
    QTest::addRow("empty") << QString() << QString() << false;
    // "not_recorded" is a reserved code that normalizes to the empty string, so it ends up the
    // same as no code at all.
    QTest::addRow("not recorded") << QStringLiteral("not_recorded") << QString() << false;
    // The reserved code is recognised after trimming and lowering, not only in its exact spelling.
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

    QTest::addRow("available") << 0 << QStringLiteral("Available");
    QTest::addRow("partial") << 1 << QStringLiteral("Partial");
    QTest::addRow("unavailable") << 2 << QStringLiteral("Unavailable");
    QTest::addRow("not applicable") << 3 << QStringLiteral("NotApplicable");
    QTest::addRow("legacy unknown") << 4 << QStringLiteral("LegacyUnknown");
    // Any value without a name gets "Unknown", which is distinct from "LegacyUnknown" and is not
    // accepted when parsed back.
    QTest::addRow("out of range") << 9 << QStringLiteral("Unknown");
}

void TestProductionProcessObservations::availabilityNames()
{
    QFETCH(int, value);
    QFETCH(QString, name);

    const auto availability = static_cast<ObservationAvailability>(value);
    QCOMPARE(observationAvailabilityCode(availability), name);
    bool ok = false;
    const ObservationAvailability parsed = parseObservationAvailability(name, &ok);
    // 4 is the highest named value in the table. A new enum value needs a row there and a higher
    // bound here, or it falls into the refusal branch.
    if (value <= 4) {
        QVERIFY(ok);
        QCOMPARE(parsed, availability);
    } else {
        QVERIFY(!ok);
        // The fallback is also a legitimate result, so only ok tells a failed parse from the name
        // "Unavailable".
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
    // This table leaves the range at the lower end, hence the test for value >= 0 in
    // sourceTypeNames.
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
        // The fallback differs from the availability parser's: an unreadable source becomes
        // LegacyUnknown, matching the default of a new ObservationValue.
        QCOMPARE(parsed, ObservationSourceType::LegacyUnknown);
    }
}

void TestProductionProcessObservations::travelsAsMetatype()
{
    // Compares the registered name itself, so renaming the type or moving it into a namespace
    // fails here.
    QCOMPARE(QByteArray(QMetaType::fromType<ProductionProcessObservations>().name()),
             QByteArray("ProductionProcessObservations"));

    ProductionProcessObservations obs;
    obs.finalMoisturePct.hasValue = true;
    obs.finalMoisturePct.value = 14.5;
    InventoryLotUsage usage;
    usage.inventoryLotId = QStringLiteral("lot.1");
    obs.lotUsages.append(usage);

    // Wrapping and unwrapping has to carry the nested list along with the plain fields.
    const auto back = QVariant::fromValue(obs).value<ProductionProcessObservations>();
    QCOMPARE(back.finalMoisturePct.value, 14.5);
    QCOMPARE(back.lotUsages.size(), 1);
    QCOMPARE(back.lotUsages.first().inventoryLotId, QStringLiteral("lot.1"));
    // Not set above, so this is the default coming through: -1, which cannot be mistaken for the
    // first index, 0.
    QCOMPARE(back.lotUsages.first().canonicalIngredientIndex, -1);
    // A lot usage has a version of its own, 1, independent of the record's 2.
    QCOMPARE(back.lotUsages.first().schemaVersion, 1);
}

QTEST_GUILESS_MAIN(TestProductionProcessObservations)
#include "TestProductionProcessObservations.moc"
