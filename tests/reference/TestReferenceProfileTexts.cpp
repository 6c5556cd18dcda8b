/*
 * Checks the texts shown for reference targets (property labels, importance, confidence, values,
 * ranges), the grouping of properties, and the geometry of the target bar. Most tests are
 * table-driven: a _data function lists inputs with expected results and its partner feeds each row
 * to one function. The bar tests fill an input struct, then compare a scale in real units and
 * positions that run from 0 to 1 along it. Labels and bars are tested independently, with no
 * shared state.
 */
#include "reference/ReferenceProfileActuals.h"
#include "reference/ReferenceProfileTexts.h"
#include "reference/ReferenceTargetBar.h"
#include "support/NearCompare.h"

#include <QtTest>

#include <limits>

using Opt = std::optional<double>;
// Lets Qt's meta-type system carry optional doubles, which addColumn and QFETCH rely on. It has to
// stand at global scope, before the first use of the type in a test.
Q_DECLARE_METATYPE(std::optional<double>)

class TestReferenceProfileTexts : public QObject
{
    Q_OBJECT

private slots:
    void propertyLabels_data();
    void propertyLabels();
    void importanceAndConfidenceLabels();
    void values_data();
    void values();
    void ranges_data();
    void ranges();
    void groups_data();
    void groups();

    void barGeometry_data();
    void barGeometry();
    void barWithoutComparison_data();
    void barWithoutComparison();
};

// Ids with a label of their own are looked up; others are made readable by turning underscores
// into blanks and raising the first letter, so moisture_gain_rate becomes "Moisture gain rate".
void TestReferenceProfileTexts::propertyLabels_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("label");
    QTest::addRow("oil") << "oil" << "Oil level";
    QTest::addRow("rolling hydration") << "rolling_hydration" << "Hydration";
    QTest::addRow("shelf life") << "shelf_life_days" << "Shelf life";
    QTest::addRow("extra id") << "water_absorption" << "Water absorption";
    // The capital P shows that this label is its own entry, since the general rule would give
    // "Hookbait performance".
    QTest::addRow("hookbait performance") << "hookbait_performance" << "Hookbait Performance";
    QTest::addRow("letter case matters") << "Protein" << "Protein";
    QTest::addRow("unknown id") << "moisture_gain_rate" << "Moisture gain rate";
    // The id is not trimmed, so " fat" is not recognised as fat, and as its first character is a
    // blank no letter is raised.
    QTest::addRow("blank kept") << " fat" << " fat";
    QTest::addRow("empty") << "" << "";
}

void TestReferenceProfileTexts::propertyLabels()
{
    QFETCH(QString, id);
    QFETCH(QString, label);
    QCOMPARE(referencePropertyLabel(id), label);
}

void TestReferenceProfileTexts::importanceAndConfidenceLabels()
{
    QCOMPARE(referenceImportanceLabel(ReferenceTargetImportance::Low), QStringLiteral("Low"));
    QCOMPARE(referenceImportanceLabel(ReferenceTargetImportance::Medium), QStringLiteral("Medium"));
    QCOMPARE(referenceImportanceLabel(ReferenceTargetImportance::High), QStringLiteral("High"));
    QCOMPARE(referenceImportanceLabel(ReferenceTargetImportance::Critical), QStringLiteral("Critical"));
    // A number outside the enum, as could come from a cast, falls back to Medium and not to an
    // empty text.
    QCOMPARE(referenceImportanceLabel(static_cast<ReferenceTargetImportance>(9)), QStringLiteral("Medium"));

    // The level text is trimmed and compared without regard to case. Words outside the three known
    // levels, such as "moderate", count as unknown, just like an empty text.
    const std::pair<const char *, const char *> cases[] = {
        {" High ", "High confidence"}, {"medium", "Medium confidence"}, {"LOW", "Low confidence"},
        {"", "Confidence unknown"},    {"moderate", "Confidence unknown"}};
    for (const auto &[level, text] : cases) {
        ReferenceValueEvidence evidence;
        evidence.confidenceLevel = QLatin1String(level);
        evidence.level = 0; // not read
        QCOMPARE(referenceConfidenceLabel(evidence), QLatin1String(text));
    }
}

// The unit decides decimals and suffix: percent has one decimal, ratio01 and score01 two, score100
// and days none. Unit ids are matched exactly, and an unrecognised one is written with two
// decimals and no suffix.
void TestReferenceProfileTexts::values_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");
    QTest::addRow("percent rounds to one decimal") << 18.26 << "percent" << "18.3%";
    QTest::addRow("ratio") << 0.5 << "ratio01" << "0.50";
    QTest::addRow("score01") << 0.666 << "score01" << "0.67";
    QTest::addRow("score100") << 73.6 << "score100" << "74";
    QTest::addRow("days") << 182.4 << "days" << "182 d";
    // Only the number is written; no currency sign or "per kg" is added.
    QTest::addRow("currency") << 4.5 << "currency_per_kg" << "4.50";
    QTest::addRow("unit letter case matters") << 4.5 << "Percent" << "4.50";
    // Large values are written out in full, without an exponent or thousands separators.
    QTest::addRow("empty unit") << 1234567.891 << "" << "1234567.89";
    QTest::addRow("negative percent") << -2.5 << "percent" << "-2.5%";
    // Values that are not finite give "n/a" before the unit matters, so no "%" or "d" follows.
    QTest::addRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "percent" << "n/a";
    QTest::addRow("infinity") << -std::numeric_limits<double>::infinity() << "days" << "n/a";
}

void TestReferenceProfileTexts::values()
{
    QFETCH(double, value);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QCOMPARE(formatReferenceValue(value, unit), text);
}

// Both bounds give a dash, a single bound gives a "less or equal" or "greater or equal" sign, and
// the preferred value is appended after a dot or stands alone. The unit is applied to every number
// in the text.
void TestReferenceProfileTexts::ranges_data()
{
    QTest::addColumn<Opt>("min");
    QTest::addColumn<Opt>("max");
    QTest::addColumn<Opt>("preferred");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");
    const Opt none;
    QTest::addRow("range with preferred") << Opt(20) << Opt(30) << Opt(25) << "percent"
                                          << QString::fromUtf8("20.0% \u2013 30.0% \u00B7 Preferred: 25.0%");
    QTest::addRow("only maximum") << none << Opt(0.35) << none << "score01" << QString::fromUtf8("\u2264 0.35");
    QTest::addRow("only minimum") << Opt(40) << none << none << "score100" << QString::fromUtf8("\u2265 40");
    QTest::addRow("only preferred") << none << none << Opt(120) << "days" << "Preferred: 120 d";
    // Bounds are printed as given, without swapping, so an inverted target stays visible to the
    // reader.
    QTest::addRow("inverted kept") << Opt(30) << Opt(20) << none << "percent"
                                   << QString::fromUtf8("30.0% \u2013 20.0%");
    QTest::addRow("nothing") << none << none << none << "percent" << "n/a";
}

void TestReferenceProfileTexts::ranges()
{
    QFETCH(Opt, min);
    QFETCH(Opt, max);
    QFETCH(Opt, preferred);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QCOMPARE(formatReferenceTargetRange(min, max, preferred, unit), text);
}

// Group numbers run from 0 to 7. Unlike the label lookup, this one trims the id and ignores case,
// so " cost " and "COST" both land in 7.
void TestReferenceProfileTexts::groups_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("group");
    QTest::addRow("attraction") << "attraction" << 0;
    QTest::addRow("buoyancy") << "buoyancy" << 0;
    QTest::addRow("digestibility") << "digestibility" << 1;
    QTest::addRow("amino balance") << "amino_balance" << 2;
    QTest::addRow("hardness") << "hardness" << 3;
    QTest::addRow("structure is another id") << "structure" << 4;
    QTest::addRow("leakage") << "leakage" << 5;
    QTest::addRow("shelf life") << "shelf_life_days" << 6;
    QTest::addRow("cost with blanks") << " cost " << 7;
    QTest::addRow("upper-case cost") << "COST" << 7;
}

void TestReferenceProfileTexts::groups()
{
    QFETCH(QString, id);
    QFETCH(int, group);
    QCOMPARE(referencePropertyGroup(id), group);
}

// The scale covers all target values, padded by a quarter of their span on each side. For 20 to 30
// that is 2.5, giving 17.5 to 32.5, a width of 15, so the band runs from 2.5/15 to 12.5/15.
// Positions are fractions of that width.
void TestReferenceProfileTexts::barGeometry_data()
{
    QTest::addColumn<Opt>("min");
    QTest::addColumn<Opt>("max");
    QTest::addColumn<Opt>("preferred");
    QTest::addColumn<double>("actual");
    QTest::addColumn<double>("scaleMin");
    QTest::addColumn<double>("scaleMax");
    QTest::addColumn<double>("bandStart");
    QTest::addColumn<double>("bandEnd");
    QTest::addColumn<double>("position");
    QTest::addColumn<int>("outside"); // -1 below, 0 on the scale, 1 above
    QTest::addColumn<Opt>("preferredPosition");

    const Opt none;
    QTest::addRow("range, actual in the middle") << Opt(20) << Opt(30) << none << 25.0 << 17.5 << 32.5 << 1.0 / 6.0
                                                 << 5.0 / 6.0 << 0.5 << 0 << none;
    // 36 lies a little beyond 32.5, so the scale grows to end at it. The width becomes 18.5, the
    // band fractions shrink to match, and the value counts as on the scale.
    QTest::addRow("range, actual widens the scale") << Opt(20) << Opt(30) << none << 36.0 << 17.5 << 36.0
                                                    << 2.5 / 18.5 << 12.5 / 18.5 << 1.0 << 0 << none;
    // 50 is too far away to stretch for: the scale stays as it was, the marker is held at 1.0 and
    // the outside flag tells that the true value lies beyond.
    QTest::addRow("range, actual too far above") << Opt(20) << Opt(30) << none << 50.0 << 17.5 << 32.5 << 1.0 / 6.0
                                                 << 5.0 / 6.0 << 1.0 << 1 << none;
    QTest::addRow("range, actual too far below") << Opt(20) << Opt(30) << none << 5.0 << 17.5 << 32.5 << 1.0 / 6.0
                                                 << 5.0 / 6.0 << 0.0 << -1 << none;
    // One bound alone has no span, so 1.5 is added on each side: 3.5 to 6.5, here widened to 7 by
    // the actual value. With no maximum, the band stays open to the end of the scale.
    QTest::addRow("only min, degenerate span") << Opt(5) << none << none << 7.0 << 3.5 << 7.0 << 1.5 / 3.5 << 1.0
                                               << 1.0 << 0 << none;
    QTest::addRow("only max") << none << Opt(5) << none << 5.0 << 3.5 << 6.5 << 0.0 << 0.5 << 0.5 << 0 << none;
    // A lone preferred value gets a narrow band around itself, 0.05 to either side of its position
    // at 0.5.
    QTest::addRow("only preferred") << none << none << Opt(10) << 10.0 << 8.5 << 11.5 << 0.45 << 0.55 << 0.5 << 0
                                    << Opt(0.5);
    // For inverted bounds the scale is 1.5 either side of their midpoint, 25, and the band fills
    // all of it.
    QTest::addRow("inverted range") << Opt(30) << Opt(20) << none << 25.0 << 23.5 << 26.5 << 0.0 << 1.0 << 0.5 << 0
                                    << none;
    // The preferred value counts towards the span: 20 to 40 is 20, padding is 5, and the scale
    // runs from 15 to 45. The band still ends at 30, that is 15/30.
    QTest::addRow("preferred outside the bounds stretches the span") << Opt(20) << Opt(30) << Opt(40) << 30.0 << 15.0
                                                                     << 45.0 << 5.0 / 30.0 << 15.0 / 30.0 << 0.5 << 0
                                                                     << Opt(25.0 / 30.0);
}

void TestReferenceProfileTexts::barGeometry()
{
    QFETCH(Opt, min);
    QFETCH(Opt, max);
    QFETCH(Opt, preferred);
    QFETCH(double, actual);
    QFETCH(double, scaleMin);
    QFETCH(double, scaleMax);
    QFETCH(double, bandStart);
    QFETCH(double, bandEnd);
    QFETCH(double, position);
    QFETCH(int, outside);
    QFETCH(Opt, preferredPosition);

    ReferenceTargetBarInput input;
    input.hasActual = true;
    input.actualValue = actual;
    input.targetMin = min;
    input.targetMax = max;
    input.targetPreferred = preferred;
    // The status is the same for every row, even with an actual of 50, so the expected geometry
    // comes from the numbers alone.
    input.status = ReferenceTargetStatus::WithinTarget;
    const ReferenceTargetBarGeometry g = referenceTargetBarGeometry(input);
    QVERIFY(!g.missingData);
    QVERIFY(!g.notComparable);
    QVN_COMPARE_NEAR(g.scaleMin, scaleMin, 1e-9);
    QVN_COMPARE_NEAR(g.scaleMax, scaleMax, 1e-9);
    // This must come before the dereferences below, because reading an empty optional is
    // undefined; a failed QVERIFY leaves the function.
    QVERIFY(g.bandStart && g.bandEnd && g.actualPosition);
    QVN_COMPARE_NEAR(*g.bandStart, bandStart, 1e-9);
    QVN_COMPARE_NEAR(*g.bandEnd, bandEnd, 1e-9);
    QVN_COMPARE_NEAR(*g.actualPosition, position, 1e-9);
    QCOMPARE(g.actualBelowScale, outside < 0);
    QCOMPARE(g.actualAboveScale, outside > 0);
    // Presence is compared first, so the value is only read when both sides have one.
    QCOMPARE(g.preferredPosition.has_value(), preferredPosition.has_value());
    if (preferredPosition)
        QVN_COMPARE_NEAR(*g.preferredPosition, *preferredPosition, 1e-9);
}

// Each row raises exactly one of the two flags. Status is stored as int, so the enum needs no
// meta-type of its own.
void TestReferenceProfileTexts::barWithoutComparison_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("hasActual");
    QTest::addColumn<bool>("hasBound");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<bool>("notComparable");
    QTest::addRow("missing data with a value") << int(ReferenceTargetStatus::MissingData) << true << true << true
                                                << false;
    // A missing actual value counts as missing data even if the status claims WithinTarget.
    QTest::addRow("no actual value") << int(ReferenceTargetStatus::WithinTarget) << false << true << true << false;
    QTest::addRow("not comparable status") << int(ReferenceTargetStatus::NotComparable) << true << true << false
                                           << true;
    // Without any target value there is nothing to compare with, and this overrides a status such
    // as FarHigh.
    QTest::addRow("no bound whatever the status") << int(ReferenceTargetStatus::FarHigh) << true << false << false
                                                  << true;
}

void TestReferenceProfileTexts::barWithoutComparison()
{
    QFETCH(int, status);
    QFETCH(bool, hasActual);
    QFETCH(bool, hasBound);
    QFETCH(bool, missing);
    QFETCH(bool, notComparable);
    ReferenceTargetBarInput input;
    input.hasActual = hasActual;
    // Set in every row, so the row without an actual also shows that hasActual decides, not the
    // number.
    input.actualValue = 25.0;
    if (hasBound) {
        input.targetMin = 20.0;
        input.targetMax = 30.0;
    }
    input.status = static_cast<ReferenceTargetStatus>(status);
    const ReferenceTargetBarGeometry g = referenceTargetBarGeometry(input);
    QCOMPARE(g.missingData, missing);
    QCOMPARE(g.notComparable, notComparable);
    // No marker or band may be set in these cases, and the scale is the neutral 0 to 1, so a
    // caller must check the optionals before drawing.
    QVERIFY(!g.actualPosition && !g.bandStart && !g.bandEnd && !g.preferredPosition);
    QCOMPARE(g.scaleMin, 0.0);
    QCOMPARE(g.scaleMax, 1.0);
}

QTEST_GUILESS_MAIN(TestReferenceProfileTexts)
#include "TestReferenceProfileTexts.moc"
