/*
 * Pins the words, codes and ranks that the production enums are turned into, and how codes are
 * read back. Most checks are table-driven: a _data slot lists codes with the expected number, text
 * or rank, and its partner compares them row by row. Input that is not recognised must give a
 * defined fallback instead of failing, and the last test does the same for enum values beyond the
 * known ones.
 */
#include "production/ProductionIntelligenceVocabulary.h"

#include <QtTest>

class TestProductionIntelligenceVocabulary : public QObject
{
    Q_OBJECT
private slots:
    void availabilityParsing_data();
    void availabilityParsing();
    void sourceTypes_data();
    void sourceTypes();
    void groupingModes_data();
    void groupingModes();
    void confidenceBands_data();
    void confidenceBands();
    void codesOutsideTheTables();
};

void TestProductionIntelligenceVocabulary::availabilityParsing_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("value");
    // Codes are matched with their exact case, so "available" is unknown and drops to Unavailable,
    // the same result as an empty code. Surrounding spaces, as in the next row, are removed first.
    QTest::addRow("lower-case available") << "available" << int(ObservationAvailability::Unavailable);
    QTest::addRow("spaced Partial") << "  Partial " << int(ObservationAvailability::Partial);
    QTest::addRow("NotApplicable") << "NotApplicable" << int(ObservationAvailability::NotApplicable);
    QTest::addRow("empty") << "" << int(ObservationAvailability::Unavailable);
}

void TestProductionIntelligenceVocabulary::availabilityParsing()
{
    QFETCH(QString, code);
    QFETCH(int, value);
    QCOMPARE(int(parseObservationAvailability(code)), value);
    QCOMPARE(observationAvailabilityText(ObservationAvailability::NotApplicable), QStringLiteral("Not applicable"));
}

void TestProductionIntelligenceVocabulary::sourceTypes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rank");
    // The numbers are written out, so reordering the enumerators breaks these rows. Rank is
    // separate from the enum value: Imported has value 4 and rank 4, yet it stands above the
    // frozen-snapshot source, which has value 2 and rank 3. Measured is highest with 6.
    QTest::addRow("Measured") << "Measured" << 0 << "Measured" << 6;
    QTest::addRow("UserEntered") << "UserEntered" << 1 << "User-entered" << 5;
    QTest::addRow("Derived") << "DerivedFromFrozenSnapshot" << 2 << "Derived from frozen snapshot" << 3;
    QTest::addRow("Reconstructed") << "DeterministicallyReconstructed" << 3 << "Deterministically reconstructed" << 2;
    QTest::addRow("Imported") << " Imported " << 4 << "Imported" << 4;
    QTest::addRow("Legacy word") << "Legacy" << 5 << "Legacy unknown" << 1;
}

void TestProductionIntelligenceVocabulary::sourceTypes()
{
    QFETCH(QString, code);
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(int, rank);
    const ObservationSourceType source = parseObservationSourceType(code);
    QCOMPARE(int(source), value);
    QCOMPARE(observationSourceTypeText(source), text);
    QCOMPARE(observationSourceRank(source), rank);
}

void TestProductionIntelligenceVocabulary::groupingModes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addRow("spaced ExactSnapshot") << " ExactSnapshot " << 0 << "Exact snapshot";
    // Value 1, the same recipe version, is the fallback for an empty code and also for the wrongly
    // cased one below.
    QTest::addRow("empty") << "" << 1 << "Same recipe version";
    QTest::addRow("across versions") << "SameRecipeAcrossVersions" << 2 << "Same recipe across versions";
    QTest::addRow("wrong case") << "manualComparisonGroup" << 1 << "Same recipe version";
}

void TestProductionIntelligenceVocabulary::groupingModes()
{
    QFETCH(QString, code);
    QFETCH(int, value);
    QFETCH(QString, text);
    const ProductionGroupingMode mode = parseGroupingMode(code);
    QCOMPARE(int(mode), value);
    QCOMPARE(groupingModeText(mode), text);
    // Code and parser must agree. If the parser did not know the code written for mode 0 or 2, it
    // would fall back to 1 and the comparison would fail.
    QCOMPARE(parseGroupingMode(groupingModeCode(mode)), mode);
}

void TestProductionIntelligenceVocabulary::confidenceBands_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    // A size below zero is treated as no sample. The later rows sit on the band edges: 4 is still
    // limited, 5 to 9 are moderate, and 10 starts the strongest band listed here.
    QTest::addRow("-3") << -3 << "none" << "None";
    QTest::addRow("1") << 1 << "observation" << "Observation";
    QTest::addRow("2") << 2 << "very_limited" << "Very limited";
    QTest::addRow("4") << 4 << "limited" << "Limited";
    QTest::addRow("5") << 5 << "moderate" << "Moderate";
    QTest::addRow("9") << 9 << "moderate" << "Moderate";
    QTest::addRow("10") << 10 << "stronger" << "Stronger";
}

void TestProductionIntelligenceVocabulary::confidenceBands()
{
    QFETCH(int, size);
    QFETCH(QString, code);
    QFETCH(QString, text);
    QCOMPARE(confidenceBandForSampleSize(size), code);
    QCOMPARE(confidenceBandText(code), text);
}

void TestProductionIntelligenceVocabulary::codesOutsideTheTables()
{
    QCOMPARE(confidenceBandText(QStringLiteral("Moderate")), QStringLiteral("Moderate"));
    // Unlike the parsers above, this lookup does not trim: the code with its leading space matches
    // nothing and is handed back as given, where a trimmed lookup would return "Moderate".
    QCOMPARE(confidenceBandText(QStringLiteral(" moderate")), QStringLiteral(" moderate"));
    // For a value outside the enum the code says "Unknown", while text and rank take those of the
    // legacy source, so such an observation ranks at 1, below the other sources.
    QCOMPARE(observationSourceTypeCode(ObservationSourceType(9)), QStringLiteral("Unknown"));
    QCOMPARE(observationSourceTypeText(ObservationSourceType(9)), QStringLiteral("Legacy unknown"));
    QCOMPARE(observationSourceRank(ObservationSourceType(9)), 1);
    // Code and text differ here as well: the code admits the value is unknown, the text shows the
    // mildest-sounding "Info".
    QCOMPARE(anomalySeverityCode(ProductionIntelligenceSeverity(5)), QStringLiteral("Unknown"));
    QCOMPARE(anomalySeverityText(ProductionIntelligenceSeverity(5)), QStringLiteral("Info"));
    QCOMPARE(anomalyTypeCode(ProductionAnomalyType::NotableDifference), QStringLiteral("NotableDifference"));
    QCOMPARE(anomalyTypeCode(ProductionAnomalyType(18)), QStringLiteral("Unknown"));
    // An unknown status must not read as if anything had been produced, so it shows as planned
    // only.
    QCOMPARE(planStatusText(ProductionPlanStatus(9)), QStringLiteral("Planned only"));
    QCOMPARE(groupingModeCode(ProductionGroupingMode(9)), QStringLiteral("Unknown"));
}

QTEST_GUILESS_MAIN(TestProductionIntelligenceVocabulary)
#include "TestProductionIntelligenceVocabulary.moc"
