/*
 * Feeds hand-built observation cells to validateProductionObservations and countObservationHealth
 * and compares the outcome with expected tables. Each row carries a Setter, a function that
 * changes a fresh ProductionProcessObservations, so a case states just the cells it needs. The
 * issues found are flattened to text by describe and matched as a whole list, order included;
 * hasValidationErrors then separates errors, which block, from warnings, which do not. The health
 * counters are checked in the same table-driven way.
 */
#include "core/production/ProductionProcessObservations.h"
#include "production/ObservationValidation.h"

#include <QtTest>

#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Both value and hasValue are written over after makeObservationValue, so a NaN or a negative
// number reaches the code under test unchanged.
ObservationValue cell(double value, const QString &unit = QStringLiteral("kg"),
                      ObservationSourceType source = ObservationSourceType::Measured, const QString &note = QString())
{
    ObservationValue c = makeObservationValue(value, source, unit, 1.0);
    // makeObservationValue drops a non-finite value; a stored file can still hold one.
    c.hasValue = true;
    c.value = value;
    c.note = note;
    return c;
}

ProductionIngredientUsage row(const QString &id, const QString &lot)
{
    ProductionIngredientUsage r;
    r.canonicalIngredientId = id;
    r.lotNumber = lot;
    return r;
}

QStringList describe(const QList<FieldValidationIssue> &issues)
{
    QStringList out;
    for (const FieldValidationIssue &i : issues)
        out << QStringLiteral("%1|%2|%3").arg(i.field, i.message, i.isError ? QStringLiteral("E") : QStringLiteral("W"));
    return out;
}

} // namespace

using Setter = std::function<void(ProductionProcessObservations &)>;
// QTest columns pass through QVariant, which needs the function type known as a metatype.
Q_DECLARE_METATYPE(Setter)

class TestObservationValidation : public QObject
{
    Q_OBJECT
private slots:
    void validation_data();
    void validation();
    void healthCounts_data();
    void healthCounts();
};

void TestObservationValidation::validation_data()
{
    QTest::addColumn<Setter>("set");
    QTest::addColumn<double>("inputMass");
    QTest::addColumn<QStringList>("issues");
    QTest::addColumn<bool>("blocking");

    const QString waste = QStringLiteral("wasteMassKg|Waste mass exceeds supported input mass.|E");
    const QString percent = QStringLiteral("finalMoisturePct|Percentage must be between 0 and 100.|E");
    const QString duplicate = QStringLiteral("ingredientUsages|Duplicate lot assignment for the same ingredient.|E");

    QTest::addRow("negative number without a value") << Setter([](auto &o) {
        // hasValue stays false, so the -3 is not looked at.
        ObservationValue waste;
        waste.value = -3;
        o.setWasteMassKg(waste);
    }) << 10.0 << QStringList{} << false;
    // An excess of 0.0000000005 kg over the 10 kg input is taken as rounding, while 0.00001 kg in
    // the next row is an error.
    QTest::addRow("waste within rounding") << Setter([](auto &o) { o.setWasteMassKg(cell(10.0000000005)); }) << 10.0
                                           << QStringList{} << false;
    QTest::addRow("waste above input") << Setter([](auto &o) { o.setWasteMassKg(cell(10.00001)); }) << 10.0
                                       << QStringList{waste} << true;
    QTest::addRow("rejected above input")
        << Setter([](auto &o) { o.setRejectedMassKg(cell(11)); }) << 10.0
        << QStringList{QStringLiteral("rejectedMassKg|Rejected mass exceeds supported input mass.|E")} << true;
    QTest::addRow("finished 15 passes") << Setter([](auto &o) { o.setFinishedMassKg(cell(15)); }) << 10.0
                                        << QStringList{} << false;
    // 15 kg from 10 kg of input, a ratio of 1.5, still passes and 15.01 is over. The result is a
    // warning, so blocking stays false.
    QTest::addRow("finished 15.01 warns")
        << Setter([](auto &o) { o.setFinishedMassKg(cell(15.01)); }) << 10.0
        << QStringList{QStringLiteral("finishedMassKg|Finished mass is unusually high relative to input (warning).|W")}
        << false;
    // An input mass of 0 leaves nothing to compare with, so even 99 kg finished raises no warning.
    QTest::addRow("no input mass switches mass rules off") << Setter([](auto &o) {
        o.setWasteMassKg(cell(50));
        o.setFinishedMassKg(cell(99));
    }) << 0.0 << QStringList{} << false;
    QTest::addRow("moisture 100 passes") << Setter([](auto &o) { o.setFinalMoisturePct(cell(100, "%")); }) << 10.0
                                         << QStringList{} << false;
    QTest::addRow("moisture 100.5") << Setter([](auto &o) { o.setFinalMoisturePct(cell(100.5, "%")); }) << 10.0
                                    << QStringList{percent} << true;
    // NaN in a percentage cell is reported with the range message, not the finite-number one.
    // Ordered comparisons with NaN are false, so a check written as value < 0 || value > 100 would
    // let it pass.
    QTest::addRow("moisture NaN") << Setter([](auto &o) { o.setFinalMoisturePct(cell(kNaN, "%")); }) << 10.0
                                  << QStringList{percent} << true;
    // Exactly one issue: a non-finite mass gets its own message and is not also held against the
    // input mass.
    QTest::addRow("NaN waste once, no mass issue")
        << Setter([](auto &o) { o.setWasteMassKg(cell(kNaN)); }) << 10.0
        << QStringList{QStringLiteral("wasteMassKg|Value must be a finite number.|E")} << true;
    QTest::addRow("negative eggs") << Setter([](auto &o) { o.setEggsUsedActual(cell(-1, "count")); }) << 10.0
                                   << QStringList{QStringLiteral("eggsUsedActual|Value must not be negative.|E")}
                                   << true;
    QTest::addRow("temperatures are not checked") << Setter([](auto &o) { o.setDoughTemperatureC(cell(-40, "C")); })
                                                  << 10.0 << QStringList{} << false;
    QTest::addRow("drying end equal to start") << Setter([](auto &o) {
        o.dryingStartUtc = QDateTime(QDate(2025, 1, 1), QTime(8, 0), Qt::UTC);
        o.dryingEndUtc = o.dryingStartUtc;
    }) << 10.0 << QStringList{} << false;
    QTest::addRow("drying end a second early") << Setter([](auto &o) {
        o.dryingStartUtc = QDateTime(QDate(2025, 1, 1), QTime(8, 0), Qt::UTC);
        o.dryingEndUtc = o.dryingStartUtc.addSecs(-1);
    }) << 10.0 << QStringList{QStringLiteral("dryingEndUtc|Drying end must not be before drying start.|E")} << true;
    // Lots are trimmed before comparing, so rows 1, 3 and 4 are the same pair A|L1, but the clash
    // is reported once. B|L1 is another ingredient and may share the lot.
    QTest::addRow("rows A|L1, B|L1, A|L1, A|L1") << Setter([](auto &o) {
        o.ingredientUsages = {row("A", "L1"), row("B", "L1"), row("A", " L1 "), row("A", "L1")};
    }) << 10.0 << QStringList{duplicate} << true;
    QTest::addRow("rows without lot never collide") << Setter([](auto &o) {
        o.ingredientUsages = {row("A", ""), row("A", " ")};
    }) << 10.0 << QStringList{} << false;
    // The row says measured while its amount is derived, which warns. The finished mass of 16 kg
    // adds a second warning that must come first, so the mass rules report before the ingredient
    // rows.
    QTest::addRow("derived amount labelled measured") << Setter([](auto &o) {
        ProductionIngredientUsage r = row("A", "");
        r.evidenceSource = ObservationSourceType::Measured;
        r.amount = cell(120, "g", ObservationSourceType::DerivedFromFrozenSnapshot);
        o.ingredientUsages = {r};
        o.setFinishedMassKg(cell(16));
    }) << 10.0
                                                     << QStringList{QStringLiteral("finishedMassKg|Finished mass is unusually high relative to input (warning).|W"),
                                                                    QStringLiteral("ingredientUsages|Derived amount labelled as measured (repairable).|W")}
                                                     << false;
}

void TestObservationValidation::validation()
{
    QFETCH(Setter, set);
    QFETCH(double, inputMass);
    QFETCH(QStringList, issues);
    QFETCH(bool, blocking);

    ProductionProcessObservations o;
    set(o);
    const QList<FieldValidationIssue> found = validateProductionObservations(o, inputMass);
    QCOMPARE(describe(found), issues);
    QCOMPARE(hasValidationErrors(found), blocking);
}

// The five counts stand in the order nonFinite, negative, percentOutOfRange, measuredButDerived,
// missingUnit, as healthCounts() lists them.
void TestObservationValidation::healthCounts_data()
{
    QTest::addColumn<Setter>("set");
    QTest::addColumn<QList<int>>("counts");

    // The cell claims to be measured, but its note names a committed batch; the capitals show that
    // the search ignores case.
    QTest::addRow("measured but committed_batch in capitals")
        << Setter([](auto &o) {
               o.setFinishedMassKg(cell(3, "kg", ObservationSourceType::Measured, "from COMMITTED_BATCH"));
           })
        << QList<int>{0, 0, 0, 1, 0};
    // One cell raises two counts: 120 is above 100, and a unit of blanks is treated as missing.
    QTest::addRow("humidity 120 without unit") << Setter([](auto &o) { o.setDryingHumidityPct(cell(120, " ")); })
                                               << QList<int>{0, 0, 1, 0, 1};
    // Two cells are below zero but the expected negative count is 1, so not every cell is covered
    // by that count. The NaN adds to the non-finite count alone.
    QTest::addRow("negative waste, non-finite eggs") << Setter([](auto &o) {
        o.setWasteMassKg(cell(-1));
        o.setEggsUsedActual(cell(kNaN, "count"));
        o.setExtraWaterMl(cell(-5, "ml"));
    }) << QList<int>{1, 1, 0, 0, 0};
}

void TestObservationValidation::healthCounts()
{
    QFETCH(Setter, set);
    QFETCH(QList<int>, counts);

    ProductionProcessObservations o;
    set(o);
    const ObservationHealthCounts c = countObservationHealth(o);
    QCOMPARE((QList<int>{c.nonFiniteCount, c.negativeCount, c.percentOutOfRangeCount, c.measuredButDerivedCount,
                         c.missingUnitCount}),
             counts);
}

QTEST_GUILESS_MAIN(TestObservationValidation)
#include "TestObservationValidation.moc"
