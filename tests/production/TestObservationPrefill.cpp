/*
 * Checks how a production record and a committed batch become prefilled observations, how batches
 * are looked up and how recipes are fingerprinted. The prefill tests build their input with the
 * helpers, call prefillObservationsFromCommittedBatch, and read the returned observations together
 * with derivedFields, which names what the call filled in. The table tests take their rows from
 * the slot of the same name ending in _data. No state passes from one test to the next.
 */
#include "core/production/BatchRecord.h"
#include "core/production/ProductionRecord.h"
#include "production/ObservationPrefill.h"

#include <QtTest>

namespace {

// An index of -1 marks an item without a known ingredient; fullPrefill expects its row to end up
// with an empty canonicalIngredientId.
ProductionRecordItem item(int index, const QString &name, double perKg, double used)
{
    ProductionRecordItem i;
    i.ingredientIndex = index;
    i.name = name;
    i.gramsPerKg = perKg;
    i.totalGramsUsed = used;
    return i;
}

BatchRecord batch(const QString &id)
{
    BatchRecord b;
    b.batchId = id;
    b.finishedKg = 6.0;
    b.eggsUsed = 20;
    b.hasEggs = true;
    b.liquidMlUsed = 300;
    b.hasLiquidMl = true;
    return b;
}

using Pairs = QList<QPair<QString, double>>;

} // namespace

class TestObservationPrefill : public QObject
{
    Q_OBJECT
private slots:
    void fullPrefill();
    void observedCellsStay_data();
    void observedCellsStay();
    void unrecordedBatchFigures();
    void ingredientRowsAndSuppliers();
    void findBatch_data();
    void findBatch();
    void fingerprint_data();
    void fingerprint();
    void recordFingerprintSortsItsPairs();
};

void TestObservationPrefill::fullPrefill()
{
    ProductionRecord record;
    record.frozen.wetMixKg = 3.2;
    record.frozen.items = {item(4, "Fishmeal", 250, 500), item(-1, "Mystery", 10, 0)};
    const QDateTime before = QDateTime::currentDateTimeUtc();

    const ObservationPrefillResult r = prefillObservationsFromCommittedBatch(record, batch("B1"), {}, 55.0);
    // Compared as a list, so the order of the names matters too. The two ingredient rows share the
    // single entry ingredientUsages, which is why the count below is 5 and not 6.
    QCOMPARE(r.derivedFields, (QStringList{"eggsUsedActual", "liquidPhaseTotalMl", "finishedMassKg",
                                            "startingWetMassKg", "ingredientUsages"}));
    QCOMPARE(r.derivedCount, 5);
    const ObservationValue &eggs = r.observations.eggsUsedActual();
    QVERIFY(eggs.hasValue);
    QCOMPARE(eggs.value, 20.0);
    QCOMPARE(eggs.unit, QStringLiteral("count"));
    QCOMPARE(eggs.note, QStringLiteral("committed_batch.eggsUsed"));
    QCOMPARE(eggs.sourceType, ObservationSourceType::DerivedFromFrozenSnapshot);
    QCOMPARE(eggs.confidence01, 0.55);
    QVERIFY(eggs.recordedAtUtc >= before);
    QCOMPARE(r.observations.finishedMassKg().note, QStringLiteral("committed_batch.finishedKg_estimated"));
    // The plan's liquid phase: 300 ml of liquids and 20 eggs of 55 ml each.
    QCOMPARE(r.observations.liquidPhaseTotalMl().value, 300.0 + 20 * 55.0);
    QCOMPARE(r.observations.startingWetMassKg().value, 3.2);
    QCOMPARE(r.observations.startingWetMassKg().note, QStringLiteral("frozen.wetMixKg"));

    QCOMPARE(r.observations.ingredientUsages.size(), 2);
    const ProductionIngredientUsage &fish = r.observations.ingredientUsages.at(0);
    QCOMPARE(fish.canonicalIngredientId, QStringLiteral("4"));
    QCOMPARE(fish.amount.value, 500.0);
    QCOMPARE(fish.amount.note, QStringLiteral("frozen.totalGramsUsed"));
    // Unlike the eggs cell above, an amount taken from the frozen items carries no recording time.
    QVERIFY(!fish.amount.recordedAtUtc.isValid());
    // Zero grams used gives an amount without a value, but the row itself is kept and still names
    // the frozen snapshot as its evidence.
    const ProductionIngredientUsage &mystery = r.observations.ingredientUsages.at(1);
    QVERIFY(mystery.canonicalIngredientId.isEmpty());
    QVERIFY(!mystery.amount.hasValue);
    QCOMPARE(mystery.evidenceSource, ObservationSourceType::DerivedFromFrozenSnapshot);
}

// The record already holds 5.0 kg and the batch says 6.0, so the expected value shows which one
// won. Measured and imported cells are left alone; derived and legacy ones are overwritten and
// then listed in derivedFields.
void TestObservationPrefill::observedCellsStay_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("listed");
    QTest::addRow("measured stays") << int(ObservationSourceType::Measured) << 5.0 << false;
    QTest::addRow("imported stays") << int(ObservationSourceType::Imported) << 5.0 << false;
    QTest::addRow("derived is refreshed") << int(ObservationSourceType::DerivedFromFrozenSnapshot) << 6.0 << true;
    QTest::addRow("legacy is refreshed") << int(ObservationSourceType::LegacyUnknown) << 6.0 << true;
}

void TestObservationPrefill::observedCellsStay()
{
    QFETCH(int, source);
    QFETCH(double, expected);
    QFETCH(bool, listed);

    ProductionRecord record;
    record.processObservations.setFinishedMassKg(
        makeObservationValue(5.0, ObservationSourceType(source), QStringLiteral("kg"), 1.0));
    const ObservationPrefillResult r = prefillObservationsFromCommittedBatch(record, batch("B1"), {}, 55.0);
    QCOMPARE(r.observations.finishedMassKg().value, expected);
    QCOMPARE(r.derivedFields.contains(QStringLiteral("finishedMassKg")), listed);
}

void TestObservationPrefill::unrecordedBatchFigures()
{
    ProductionRecord record;
    BatchRecord b = batch("B1");
    b.hasEggs = false; // eggsUsed 20 was never recorded
    b.eggsUsed = 20;
    b.liquidMlUsed = 0; // recorded zero is filled
    b.finishedKg = 0;
    const ObservationPrefillResult r = prefillObservationsFromCommittedBatch(record, b, {}, 55.0);
    // hasEggs decides, not the number. It also governs the liquid sum: counting the 20 eggs would
    // give 0 + 20 * 55 = 1100 ml, whereas 0.0 is expected below.
    QVERIFY(!r.observations.eggsUsedActual().hasValue);
    QVERIFY(r.observations.liquidPhaseTotalMl().hasValue);
    QCOMPARE(r.observations.liquidPhaseTotalMl().value, 0.0);
    // A finished mass of 0 kg is not filled in, unlike the recorded zero of liquid, and neither is
    // the wet mass this record leaves at its default.
    QCOMPARE(r.derivedFields, QStringList{"liquidPhaseTotalMl"});

    const ObservationPrefillResult none = prefillObservationsFromCommittedBatch(record, std::nullopt, {}, 55.0);
    QCOMPARE(none.derivedCount, 0);
}

void TestObservationPrefill::ingredientRowsAndSuppliers()
{
    ProductionRecord record;
    record.frozen.items = {item(2, "Milk Protein", 100, 200)};
    // Three rows match ingredient 2. The first has a blank supplier and is passed over, the second
    // wins with its name trimmed to Dairy Co, and the third comes too late.
    const QList<InventorySupplierRow> suppliers{{2, "Milk Protein", "  ", ""},
                                                {2, "Milk Protein", " Dairy Co ", "https://x"},
                                                {2, "Milk Protein", "Other", ""}};
    ObservationPrefillResult r = prefillObservationsFromCommittedBatch(record, std::nullopt, suppliers, 55.0);
    QCOMPARE(r.observations.ingredientUsages.at(0).supplierName, QStringLiteral("Dairy Co"));
    QCOMPARE(r.observations.ingredientUsages.at(0).inventoryItemId, QStringLiteral("2"));

    // Rows that exist are never changed or completed.
    record.processObservations.ingredientUsages = {ProductionIngredientUsage()};
    r = prefillObservationsFromCommittedBatch(record, std::nullopt, suppliers, 55.0);
    QCOMPARE(r.observations.ingredientUsages.size(), 1);
    QVERIFY(r.observations.ingredientUsages.at(0).supplierName.isEmpty());
    QVERIFY(!r.derivedFields.contains(QStringLiteral("ingredientUsages")));
}

void TestObservationPrefill::findBatch_data()
{
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("found");
    QTest::addRow("blanks around") << "  B100 " << "B100";
    QTest::addRow("other case") << "b100" << "";
    QTest::addRow("blank") << "   " << "";
    // The stored id is trimmed for the comparison but returned as it stands, with its leading
    // blank.
    QTest::addRow("stored id with blanks") << "B200" << " B200";
}

void TestObservationPrefill::findBatch()
{
    QFETCH(QString, wanted);
    QFETCH(QString, found);
    const QList<BatchRecord> batches{batch("B100"), batch(" B200"), batch("B100")};
    const std::optional<BatchRecord> b = findBatchById(batches, wanted);
    QCOMPARE(b.has_value(), !found.isEmpty());
    if (b)
        QCOMPARE(b->batchId, found);
}

// Names match regardless of case and surrounding blanks, and amounts count to six decimals:
// 250.0000004 becomes 250.000000 and matches, 250.000001 does not.
void TestObservationPrefill::fingerprint_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("fishmeal");
    QTest::addColumn<bool>("same");
    QTest::addRow("reference") << "Alpha" << 250.0 << true;
    QTest::addRow("case and blanks") << "  ALPHA " << 250.0 << true;
    QTest::addRow("below the sixth decimal") << "Alpha" << 250.0000004 << true;
    QTest::addRow("at the sixth decimal") << "Alpha" << 250.000001 << false;
}

void TestObservationPrefill::fingerprint()
{
    QFETCH(QString, name);
    QFETCH(double, fishmeal);
    QFETCH(bool, same);
    // Written out rather than computed, so a change to the way name, version or amounts enter the
    // fingerprint fails the first row.
    const QString reference = QStringLiteral("ae0a5706b87c65e394ec206df52d287cb02c9407acc5c5736267e2a390f133f1");
    const QString fp =
        productionCompositionFingerprint(name, 3, QStringLiteral("3"), Pairs{{"Fishmeal", fishmeal}, {"Milk Protein", 100}});
    QCOMPARE(fp.size(), 64);
    QCOMPARE(fp == reference, same);
}

void TestObservationPrefill::recordFingerprintSortsItsPairs()
{
    ProductionRecord record;
    record.recipeName = QStringLiteral("Alpha");
    record.recipeVersion = 3;
    // The items stand in the opposite order to the pairs in fingerprint(), yet the same value is
    // expected, so they have to be sorted before they are fingerprinted.
    record.frozen.items = {item(1, "Milk Protein", 100, 0), item(0, "Fishmeal", 250, 0)};
    QCOMPARE(productionRecordFingerprint(record),
             QStringLiteral("ae0a5706b87c65e394ec206df52d287cb02c9407acc5c5736267e2a390f133f1"));
    // Equal names are ordered by amount, so b 1 comes before b 2 whatever the input order.
    QCOMPARE(sortedCompositionPairs(Pairs{{"b", 2}, {"a", 5}, {"b", 1}}), (Pairs{{"a", 5}, {"b", 1}, {"b", 2}}));
}

QTEST_GUILESS_MAIN(TestObservationPrefill)
#include "TestObservationPrefill.moc"
