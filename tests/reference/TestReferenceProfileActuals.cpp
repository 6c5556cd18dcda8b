/*
 * Checks how collectReferenceProfileActuals turns a recipe's insight, plus three numbers from the
 * caller, into a fixed list of property values. Each entry carries an id, a number, a unit, a
 * source and a hasValue flag. An unknown number does not remove its entry; the flag goes false
 * instead, so code reading the list has to test the flag and not the presence of the entry.
 * Protein, fat and the scores come from the insight, amino values from its limiting-group
 * analysis, and hydration, shelf life and cost from number-and-flag pairs.
 */
#include "analysis/results/RecipeCompositionInsight.h"
#include "reference/ReferenceProfileActuals.h"
#include "support/NearCompare.h"

#include <QtTest>

#include <limits>

namespace {

// The numbers all differ, so a value stored under the wrong property shows up. Buoyancy and
// attraction run to 100, the other scores to 1. The amino analysis is left at its default.
RecipeCompositionInsight scoredInsight()
{
    RecipeCompositionInsight insight;
    insight.finishedProteinPct = 21.4;
    insight.finishedFatPct = 8.2;
    insight.oilScore = 0.55;
    insight.solubilityScore = 0.42;
    insight.leakageScore = 0.38;
    insight.bindingScore = 0.61;
    insight.hardnessScore = 0.66;
    insight.digestibilityScore = 0.72;
    insight.buoyancyScore = 12.0;
    insight.attractionScore = 68.0;
    return insight;
}

// Keeps list order and duplicates, so one comparison checks order, count and uniqueness together.
QStringList idsOf(const ReferenceProfileActuals &actuals)
{
    QStringList ids;
    for (const ReferenceProfileActualValue &value : actuals.values)
        ids.append(value.propertyId);
    return ids;
}

} // namespace

class TestReferenceProfileActuals : public QObject
{
    Q_OBJECT

private slots:
    void alwaysFifteenSorted_data();
    void alwaysFifteenSorted();
    void valuesUnitsAndSources();
    void unknownOrNonFiniteValuesHaveNoValue_data();
    void unknownOrNonFiniteValuesHaveNoValue();
    void aminoBalance_data();
    void aminoBalance();
    void callerValues();
    void findIsExact();
};

void TestReferenceProfileActuals::alwaysFifteenSorted_data()
{
    QTest::addColumn<bool>("scored");
    QTest::addColumn<bool>("callerValues");
    QTest::addRow("default insight, nothing from the caller") << false << false;
    QTest::addRow("scored insight with caller values") << true << true;
}

void TestReferenceProfileActuals::alwaysFifteenSorted()
{
    QFETCH(bool, scored);
    QFETCH(bool, callerValues);
    const RecipeCompositionInsight insight = scored ? scoredInsight() : RecipeCompositionInsight();
    // One flag drives all three caller values, which covers the two extremes: nothing supplied and
    // everything supplied.
    const ReferenceProfileActuals actuals =
        collectReferenceProfileActuals(insight, 52.0, callerValues, 120.0, callerValues, 6.4, callerValues);
    const QStringList expected = {
        "amino_balance", "amino_coverage", "attraction",        "binding",         "buoyancy",
        "cost",          "digestibility",  "fat",               "hardness",        "leakage",
        "oil",           "protein",        "rolling_hydration", "shelf_life_days", "solubility"};
    // The same fifteen ids, in alphabetical order, are expected even from a default insight
    // without caller values.
    QCOMPARE(idsOf(actuals), expected);
    QVERIFY(actuals.details.isEmpty());
    for (const ReferenceProfileActualValue &value : actuals.values) {
        QCOMPARE(value.evidence.level, 5);
        QVERIFY(!value.evidence.score.has_value());
        QVERIFY(value.evidence.confidenceLevel.isEmpty());
        QVERIFY(value.details.isEmpty());
    }
}

void TestReferenceProfileActuals::valuesUnitsAndSources()
{
    const ReferenceProfileActuals actuals =
        collectReferenceProfileActuals(scoredInsight(), 52.0, true, 120.0, true, 6.4, true);

    struct Expected
    {
        const char *id;
        double value;
        const char *unit;
        const char *source;
    };
    // Thirteen of the fifteen properties. amino_coverage is checked after the loop, and
    // amino_balance has its own test because its value depends on a rule rather than on a single
    // field.
    const Expected expected[] = {
        {"protein", 21.4, "percent", "final_bait_nutrition"},
        {"fat", 8.2, "percent", "final_bait_nutrition"},
        {"oil", 0.55, "score01", "recipe_insights"},
        {"solubility", 0.42, "score01", "recipe_insights"},
        {"leakage", 0.38, "score01", "recipe_insights"},
        {"binding", 0.61, "score01", "recipe_insights"},
        {"hardness", 0.66, "score01", "recipe_insights"},
        {"digestibility", 0.72, "score01", "recipe_insights"},
        {"buoyancy", 12.0, "score100", "recipe_insights"},
        {"attraction", 68.0, "score100", "recipe_insights"},
        {"rolling_hydration", 52.0, "percent", "moisture_model"},
        {"shelf_life_days", 120.0, "days", "shelf_life"},
        {"cost", 6.4, "currency_per_kg", "property_contribution"},
    };
    for (const Expected &e : expected) {
        const ReferenceProfileActualValue *value = actuals.find(QLatin1String(e.id));
        // Must come before the next lines: a failed QVERIFY2 leaves the test, so a null pointer is
        // not dereferenced. The id doubles as the failure message.
        QVERIFY2(value, e.id);
        QVERIFY2(value->hasValue, e.id);
        QVN_COMPARE_NEAR(value->value, e.value, 1e-12);
        QCOMPARE(value->unitKind, QLatin1String(e.unit));
        QCOMPARE(value->sourceSystem, QLatin1String(e.source));
    }
    // Unit and source alone are compared, since scoredInsight() supplies no amino analysis to take
    // a value from.
    const ReferenceProfileActualValue *coverage = actuals.find(QStringLiteral("amino_coverage"));
    QCOMPARE(coverage->unitKind, QStringLiteral("ratio01"));
    QCOMPARE(coverage->sourceSystem, QStringLiteral("amino"));
}

void TestReferenceProfileActuals::unknownOrNonFiniteValuesHaveNoValue_data()
{
    QTest::addColumn<QString>("propertyId");
    QTest::addColumn<double>("stored");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // For protein and fat a negative percentage stands for unknown, so a finite number can lack a
    // value too.
    QTest::addRow("negative protein is unknown") << "protein" << -1.0;
    QTest::addRow("negative fat is unknown") << "fat" << -0.5;
    QTest::addRow("NaN binding") << "binding" << nan;
    QTest::addRow("infinite attraction") << "attraction" << inf;
    QTest::addRow("NaN protein") << "protein" << nan;
}

void TestReferenceProfileActuals::unknownOrNonFiniteValuesHaveNoValue()
{
    QFETCH(QString, propertyId);
    QFETCH(double, stored);
    RecipeCompositionInsight insight = scoredInsight();
    // The last branch takes whatever id is left, so a data row for another property needs its own
    // branch or it would change attraction.
    if (propertyId == QLatin1String("protein"))
        insight.finishedProteinPct = stored;
    else if (propertyId == QLatin1String("fat"))
        insight.finishedFatPct = stored;
    else if (propertyId == QLatin1String("binding"))
        insight.bindingScore = stored;
    else
        insight.attractionScore = stored;
    const ReferenceProfileActuals actuals = collectReferenceProfileActuals(insight, 0, false, 0, false, 0, false);
    const ReferenceProfileActualValue *value = actuals.find(propertyId);
    QVERIFY(value);
    QVERIFY(!value->hasValue);
    // The stored number is kept beside the false flag: -1.0 for protein can still be read back.
    if (std::isfinite(stored))
        QCOMPARE(value->value, stored);
    // The other scores are unaffected.
    QVERIFY(actuals.find(QStringLiteral("hardness"))->hasValue);
}

void TestReferenceProfileActuals::aminoBalance_data()
{
    QTest::addColumn<bool>("available");
    QTest::addColumn<double>("coverage");
    QTest::addColumn<QList<double>>("ratios");
    QTest::addColumn<bool>("hasCoverage");
    QTest::addColumn<bool>("hasBalance");
    QTest::addColumn<double>("balance");

    // Without a valid analysis the given ratio 0.7 is ignored: balance holds 1.0 and neither entry
    // has a value.
    QTest::addRow("no amino analysis") << false << 0.8 << QList<double>{0.7} << false << false << 1.0;
    QTest::addRow("nothing limits, coverage 0.39") << true << 0.39 << QList<double>{} << true << false << 1.0;
    // The limit is inclusive. With no limiting group, balance is 1.0, but it counts as known from
    // coverage 0.40 upwards; at 0.39 too little is covered to say that nothing limits.
    QTest::addRow("nothing limits, coverage 0.40") << true << 0.40 << QList<double>{} << true << true << 1.0;
    // A limiting group makes the balance known whatever the coverage: 0.2 is below 0.40, yet the
    // first ratio, 0.62, is used.
    QTest::addRow("most limiting first") << true << 0.2 << QList<double>{0.62, 0.8} << true << true << 0.62;
    QTest::addRow("non-finite ratio")
        << true << 0.9 << QList<double>{std::numeric_limits<double>::quiet_NaN()} << true << false
        << std::numeric_limits<double>::quiet_NaN();
}

void TestReferenceProfileActuals::aminoBalance()
{
    QFETCH(bool, available);
    QFETCH(double, coverage);
    QFETCH(QList<double>, ratios);
    QFETCH(bool, hasCoverage);
    QFETCH(bool, hasBalance);
    QFETCH(double, balance);

    RecipeCompositionInsight insight = scoredInsight();
    insight.aminoLimiting.valid = available;
    insight.aminoLimiting.coverage = coverage;
    // The groups are appended in the order given, because the balance is expected from the first
    // one.
    for (double ratio : ratios) {
        LimitingAminoGroup group;
        group.name = QStringLiteral("Lysine");
        group.ratio = ratio;
        insight.aminoLimiting.limitingGroups.append(group);
    }
    const ReferenceProfileActuals actuals = collectReferenceProfileActuals(insight, 0, false, 0, false, 0, false);
    const ReferenceProfileActualValue *cov = actuals.find(QStringLiteral("amino_coverage"));
    const ReferenceProfileActualValue *bal = actuals.find(QStringLiteral("amino_balance"));
    QCOMPARE(cov->hasValue, hasCoverage);
    QCOMPARE(bal->hasValue, hasBalance);
    // NaN is not near any number, itself included, so it needs its own check.
    if (std::isnan(balance))
        QVERIFY(std::isnan(bal->value));
    else
        QVN_COMPARE_NEAR(bal->value, balance, 1e-12);
}

void TestReferenceProfileActuals::callerValues()
{
    // The compare tab passes neither hydration nor shelf life.
    const ReferenceProfileActuals actuals =
        collectReferenceProfileActuals(scoredInsight(), -1.0, false, -1.0, false, 5.5, true);
    // With the flag off the number is still passed through, here -1.0, so it must not be used
    // without looking at hasValue.
    for (const char *id : {"rolling_hydration", "shelf_life_days"}) {
        const ReferenceProfileActualValue *value = actuals.find(QLatin1String(id));
        QVERIFY(!value->hasValue);
        QCOMPARE(value->value, -1.0);
    }
    QVERIFY(actuals.find(QStringLiteral("cost"))->hasValue);

    // A flag set with a non-finite number still gives no value.
    const ReferenceProfileActuals infinite = collectReferenceProfileActuals(
        scoredInsight(), std::numeric_limits<double>::infinity(), true, 0, false, 0, false);
    // Both conditions are needed: the caller's flag and a finite number.
    QVERIFY(!infinite.find(QStringLiteral("rolling_hydration"))->hasValue);
}

void TestReferenceProfileActuals::findIsExact()
{
    ReferenceProfileActuals actuals;
    // append() accepts the same id twice, and find() returns the first entry. Here that one has no
    // value and hides the second, which has. Case and blanks count, so neither "Protein" nor "
    // protein" is found.
    actuals.append(QStringLiteral("protein"), false, 1.0, QStringLiteral("percent"), QStringLiteral("a"));
    actuals.append(QStringLiteral("protein"), true, 2.0, QStringLiteral("percent"), QStringLiteral("b"));
    QVERIFY(!actuals.find(QStringLiteral("Protein")));
    QVERIFY(!actuals.find(QStringLiteral(" protein")));
    const ReferenceProfileActualValue *first = actuals.find(QStringLiteral("protein"));
    QVERIFY(first);
    QCOMPARE(first->sourceSystem, QStringLiteral("a"));
}

QTEST_GUILESS_MAIN(TestReferenceProfileActuals)
#include "TestReferenceProfileActuals.moc"
