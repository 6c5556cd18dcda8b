/*
 * Checks what a reader of a comparison gets to see: sorted and filtered rows, coverage and
 * evidence sentences, notices, bar geometry with its spoken text, and the plain text report. Two
 * builders supply rows and range targets; the tests then override single fields and hand the
 * result to the formatting functions. Classification, meaningfulness and distances are set by hand
 * and not computed, so these tests cover presentation apart from the comparison logic. Tables use
 * plain int columns for modes and filters, which lets them pass numbers that no enumerator is
 * expected to cover.
 */
#include "compare/IntelligentCompare.h"
#include "support/NearCompare.h"

#include <QtTest>

namespace {

using C = IntelligentCompareClassification;

// Builds a row that agrees with itself: availability and delta follow from the two values. With
// the default values of 1.0 both sides are present and the delta is 0. The classification is taken
// as given and not checked against the numbers.
IntelligentComparePropertyComparison row(const QString &id, C classification, bool meaningful = false,
                                         std::optional<double> a = 1.0, std::optional<double> b = 1.0)
{
    IntelligentComparePropertyComparison p;
    p.propertyId = id;
    p.stableRowId = QStringLiteral("row:") + id;
    p.classification = classification;
    p.difference.meaningful = meaningful;
    p.recipeA.value = a;
    p.recipeB.value = b;
    p.recipeA.availability = a ? IntelligentCompareAvailability::Available : IntelligentCompareAvailability::Missing;
    p.recipeB.availability = b ? IntelligentCompareAvailability::Available : IntelligentCompareAvailability::Missing;
    // A delta exists when both sides have a value. It is A minus B, so 10 and 8 give +2 and a
    // positive sign means that A is higher. With one side missing, comparable and both deltas keep
    // their defaults.
    if (a && b) {
        p.difference.comparable = true;
        p.difference.signedDelta = *a - *b;
        p.difference.absoluteDelta = std::abs(*a - *b);
    }
    return p;
}

// Builds a target given by a lower and an upper bound. The distance is passed in and not derived
// from any recipe value.
IntelligentCompareTarget rangeTarget(double min, double max, ReferenceTargetImportance importance,
                                     double distanceSum = 0.0)
{
    IntelligentCompareTarget t;
    t.available = true;
    t.min = min;
    t.max = max;
    t.importance = importance;
    // The whole sum goes into the first of the two distances and the second stays 0. That suffices
    // for sorting by closeness; a test that needs the distance of recipe B sets it afterwards.
    t.distance = IntelligentCompareTargetDistance{distanceSum, 0.0, IntelligentComparePreference::Equal};
    return t;
}

// Reduces rows to their ids, so a failed order shows up as two readable lists.
QStringList idsOf(const QList<IntelligentComparePropertyComparison> &rows)
{
    QStringList ids;
    for (const auto &p : rows)
        ids << p.propertyId;
    return ids;
}

} // namespace

class TestIntelligentCompareTexts : public QObject
{
    Q_OBJECT

private slots:
    void orderings_data();
    void orderings();
    void appendUniqueKeepsFirstSeen();
    void coverageText();
    void deltaTexts_data();
    void deltaTexts();
    void evidenceOfMissingSide();
    void evidenceWithSharedProfile();
    void presentationFilters_data();
    void presentationFilters();
    void presentationRow();
    void notices();
    void warningNotes_data();
    void warningNotes();
    void directBarOfEqualValues();
    void targetBarClampsMarkers();
    void defaultReportText();
    void reportTextOfRows();
    void reportNumbers_data();
    void reportNumbers();
};

// The expected orders refer to the five rows built in orderings(). "Binding" and "binding" differ
// in case alone, which shows how ties are broken: the upper case id comes first because of its
// character code.
void TestIntelligentCompareTexts::orderings_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("order");
    // Rows with insufficient data lead, then the two meaningful ones, then the equivalent pair.
    // Protein stands before cost although its delta is 2 against 20, so size alone does not
    // decide.
    QTest::addRow("recommended") << 0
                                 << QStringList{QStringLiteral("fat"), QStringLiteral("protein"), QStringLiteral("cost"),
                                                QStringLiteral("Binding"), QStringLiteral("binding")};
    QTest::addRow("mode 12 is recommended") << 12
                                            << QStringList{QStringLiteral("fat"), QStringLiteral("protein"),
                                                           QStringLiteral("cost"), QStringLiteral("Binding"),
                                                           QStringLiteral("binding")};
    // Critical comes before Low. The three rows without a target follow in the order of their ids.
    QTest::addRow("profile importance") << 1
                                        << QStringList{QStringLiteral("protein"), QStringLiteral("binding"),
                                                       QStringLiteral("Binding"), QStringLiteral("cost"),
                                                       QStringLiteral("fat")};
    // The absolute deltas are 20, 2, 0 and 0. Fat has no delta because recipe A lacks a value, so
    // it goes last.
    QTest::addRow("difference magnitude") << 2
                                          << QStringList{QStringLiteral("cost"), QStringLiteral("protein"),
                                                         QStringLiteral("Binding"), QStringLiteral("binding"),
                                                         QStringLiteral("fat")};
    QTest::addRow("property name") << 3
                                   << QStringList{QStringLiteral("Binding"), QStringLiteral("binding"),
                                                  QStringLiteral("cost"), QStringLiteral("fat"),
                                                  QStringLiteral("protein")};
    // Larger values come first: 10, 8, 3, 1, 1. Fat takes part here because recipe B does have a
    // value for it.
    QTest::addRow("recipe B value") << 5
                                    << QStringList{QStringLiteral("cost"), QStringLiteral("protein"),
                                                   QStringLiteral("fat"), QStringLiteral("Binding"),
                                                   QStringLiteral("binding")};
    QTest::addRow("recipe A value, missing last") << 4
                                                  << QStringList{QStringLiteral("cost"), QStringLiteral("protein"),
                                                                 QStringLiteral("Binding"), QStringLiteral("binding"),
                                                                 QStringLiteral("fat")};
    // Closer means a smaller distance: binding with 0, then protein with 1. Rows without a target
    // come after those and are ordered by id.
    QTest::addRow("target closeness") << 6
                                      << QStringList{QStringLiteral("binding"), QStringLiteral("protein"),
                                                     QStringLiteral("Binding"), QStringLiteral("cost"),
                                                     QStringLiteral("fat")};
}

void TestIntelligentCompareTexts::orderings()
{
    QFETCH(int, mode);
    QFETCH(QStringList, order);
    // The distance of 1.0 fits the numbers: 10 lies 1 above the upper bound of 9, and 8 lies
    // inside the range.
    IntelligentComparePropertyComparison protein = row(QStringLiteral("protein"), C::RecipeACloserToTarget, true, 10, 8);
    protein.target = rangeTarget(5, 9, ReferenceTargetImportance::Critical, 1.0);
    IntelligentComparePropertyComparison bindingLower = row(QStringLiteral("binding"), C::Equivalent, false, 1, 1);
    bindingLower.target = rangeTarget(0, 2, ReferenceTargetImportance::Low, 0.0);
    // This starting order equals none of the expected ones, so a sort that does nothing fails for
    // every mode. "binding" also stands before "Binding", so a stable sort without the id as
    // tie-breaker would leave the pair the wrong way round.
    QList<IntelligentComparePropertyComparison> rows = {
        row(QStringLiteral("cost"), C::RecipeAHigher, true, 30, 10), bindingLower,
        row(QStringLiteral("fat"), C::InsufficientData, false, std::nullopt, 3),
        row(QStringLiteral("Binding"), C::Equivalent, false, 1, 1), protein};
    IntelligentCompare::sortPropertyComparisons(rows, IntelligentCompareSortMode(mode));
    QCOMPARE(idsOf(rows), order);
}

void TestIntelligentCompareTexts::appendUniqueKeepsFirstSeen()
{
    // The set and the list belong to the caller and live across calls: the set remembers what was
    // added, and the list keeps the order. Empty text is skipped, and the second "protein" is
    // dropped.
    QSet<QString> seen;
    QStringList out;
    for (const QString &text : {QStringLiteral("protein"), QString(), QStringLiteral("cost"), QStringLiteral("protein")})
        IntelligentCompare::appendUniqueText(seen, out, text);
    QCOMPARE(out, (QStringList{QStringLiteral("protein"), QStringLiteral("cost")}));
}

void TestIntelligentCompareTexts::coverageText()
{
    IntelligentCompareReport report;
    report.comparablePropertyCount = 12;
    report.totalAlignedPropertyCount = 15;
    // Both fractions are exact in binary and land on a half: 12.5 becomes 13 and 87.5 becomes 88.
    // Halves thus round up; rounding to the even neighbour would give 12 for the first.
    report.profileTargetCoverage01 = 0.125;
    report.contributionCoverage01 = 0.875;
    const IntelligentCompareCoverageText text = IntelligentCompare::coverageText(report);
    QCOMPARE(text.summary, QStringLiteral("12 of 15 properties can be compared directly."));
    QCOMPARE(text.details.size(), 7);
    QCOMPARE(text.details.at(0), QStringLiteral("Missing in Recipe A: 0"));
    QCOMPARE(text.details.at(4), QStringLiteral("Profile target data coverage: 13%"));
    QCOMPARE(text.details.at(5), QStringLiteral("Contribution evidence coverage: 88%"));
    // The accessible text must hold the same words as the visible text, in the same order, joined
    // by single spaces.
    QCOMPARE(text.accessibleText, text.summary + QLatin1Char(' ') + text.details.join(QLatin1Char(' ')));
}

void TestIntelligentCompareTexts::deltaTexts_data()
{
    QTest::addColumn<double>("delta");
    QTest::addColumn<QString>("text");
    QTest::addRow("-0.5") << -0.5 << QStringLiteral("-0.50");
    QTest::addRow("0") << 0.0 << QStringLiteral("+0.00");
    // Negative zero equals zero in a comparison, but plain number formatting keeps its minus sign.
    // The expected "+0.00" requires that sign to be dropped.
    QTest::addRow("negative zero") << -0.0 << QStringLiteral("+0.00");
    QTest::addRow("1.234") << 1.234 << QStringLiteral("+1.23");
}

void TestIntelligentCompareTexts::deltaTexts()
{
    QFETCH(double, delta);
    QFETCH(QString, text);
    QCOMPARE(IntelligentCompare::signedDeltaText(delta), text);
}

// Pins the complete list of lines and their order for a row where recipe B has no value. There is
// no difference line, since row() sets no delta in that case.
void TestIntelligentCompareTexts::evidenceOfMissingSide()
{
    IntelligentComparePropertyComparison p = row(QStringLiteral("fat"), C::InsufficientData, false, 2.0, std::nullopt);
    p.difference.tolerance.source = QStringLiteral("analytical");
    p.difference.notComparableReasonId = QStringLiteral("missing_in_b");
    // The flag tells whether a shared reference profile exists. With false the direct-only line
    // appears.
    const IntelligentCompareEvidenceText text = IntelligentCompare::evidenceText(p, false);
    QCOMPARE(text.title, QStringLiteral("There is not enough data for a reliable comparison."));
    QCOMPARE(text.lines, (QStringList{QStringLiteral("Tolerance source: analytical"),
                                      QStringLiteral("Meaningful difference: no"),
                                      QStringLiteral("Comparison is direct only (no shared reference profile)."),
                                      QStringLiteral("Recipe B has no usable value."),
                                      QStringLiteral("Not comparable reason: missing_in_b")}));
    // An empty source prints as "none", so the line stays in place and remains the first one.
    p.difference.tolerance.source.clear();
    QCOMPARE(IntelligentCompare::evidenceText(p, true).lines.first(), QStringLiteral("Tolerance source: none"));
}

void TestIntelligentCompareTexts::evidenceWithSharedProfile()
{
    // 15 - 25 gives the expected difference of -10. It is printed without padding decimals, unlike
    // the two decimals of signedDeltaText().
    IntelligentComparePropertyComparison p = row(QStringLiteral("protein"), C::RecipeACloserToTarget, true, 15, 25);
    p.difference.tolerance.source = QStringLiteral("profile");
    p.difference.tolerance.absoluteTolerance = 1.0;
    p.target = rangeTarget(10, 20, ReferenceTargetImportance::High);
    // The upper bound is 20, so 25 lies 5 outside. rangeTarget() leaves this second distance at 0,
    // hence the direct assignment.
    p.target->distance->recipeBDistance = 5;
    const QStringList lines = IntelligentCompare::evidenceText(p, true).lines;
    QVERIFY(lines.contains(QStringLiteral("Difference: -10")));
    QVERIFY(lines.contains(QStringLiteral("Configured absolute tolerance: 1")));
    QVERIFY(lines.contains(QStringLiteral("Recipe B distance to target: 5")));
    QVERIFY(lines.contains(QStringLiteral("Shared target: 10–20")));
    // A shared profile without a target for the property adds no distance or direct-only line.
    p.target.reset();
    const QStringList bare = IntelligentCompare::evidenceText(p, true).lines;
    QVERIFY(bare.filter(QStringLiteral("distance")).isEmpty());
    QVERIFY(bare.filter(QStringLiteral("direct only")).isEmpty());
}

void TestIntelligentCompareTexts::presentationFilters_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("ids");
    QTest::addRow("all") << 0 << QStringList{QStringLiteral("fat"), QStringLiteral("protein"), QStringLiteral("cost")};
    QTest::addRow("meaningful") << 1 << QStringList{QStringLiteral("protein"), QStringLiteral("cost")};
    // None of the rows carries a target, and protein and cost hold the same values. What sets
    // protein apart besides its id is its closer-to-target classification.
    QTest::addRow("outside target") << 2 << QStringList{QStringLiteral("protein")};
    // The report has no trade-offs and no limiting factors, so these two filters must give an
    // empty list and not fall back to all rows.
    QTest::addRow("trade-offs, none") << 3 << QStringList{};
    QTest::addRow("limiting factors") << 4 << QStringList{};
    QTest::addRow("data needed") << 5 << QStringList{QStringLiteral("fat")};
    // A filter number without a section of its own shows every row, so nothing is hidden by
    // mistake.
    QTest::addRow("outside the table") << 9
                                       << QStringList{QStringLiteral("fat"), QStringLiteral("protein"),
                                                      QStringLiteral("cost")};
}

void TestIntelligentCompareTexts::presentationFilters()
{
    QFETCH(int, filter);
    QFETCH(QStringList, ids);
    IntelligentCompareReport report;
    // The input order is cost, fat, protein, while the table expects fat, protein, cost. Filtered
    // rows therefore come out in the recommended sort order.
    report.properties = {row(QStringLiteral("cost"), C::RecipeAHigher, true, 3, 2),
                         row(QStringLiteral("fat"), C::InsufficientData, false, std::nullopt, 2),
                         row(QStringLiteral("protein"), C::RecipeBCloserToTarget, true, 3, 2)};
    report.warnings << IntelligentCompareWarning{QStringLiteral("missing_in_a"), QStringLiteral("fat"),
                                                 QStringLiteral("intelligent_compare.warning.property_missing"), {}};
    const IntelligentComparePresentation model = IntelligentCompare::presentation(
        report, IntelligentCompareSortMode::Recommended, IntelligentCompareSectionFilter(filter));
    QStringList shown;
    for (const auto &r : model.rows)
        shown << r.propertyId;
    QCOMPARE(shown, ids);
    // The filter acts on the rows alone: the warning key, the six section ids and the header are
    // the same for every filter number.
    QCOMPARE(model.warningKeys, QStringList{QStringLiteral("intelligent_compare.warning.property_missing")});
    QCOMPARE(model.sectionIds.size(), 6);
    QCOMPARE(model.profileHeaderKey, QStringLiteral("intelligent_compare.header.no_shared_profile"));
}

void TestIntelligentCompareTexts::presentationRow()
{
    IntelligentCompareReport report;
    report.recipeAName = QStringLiteral("Spring");
    report.recipeBName = QStringLiteral("Autumn");
    report.referenceProfileId = QStringLiteral("balanced");
    IntelligentComparePropertyComparison p = row(QStringLiteral("protein"), C::RecipeBCloserToTarget, true, 25.0, 20.5);
    // Recipe B gets no unit, yet the summary below must contain "percent", so the unit of recipe A
    // is enough.
    p.recipeA.unitId = QStringLiteral("percent");
    p.target = rangeTarget(15, 22.5, ReferenceTargetImportance::High);
    report.properties << p << row(QStringLiteral("fat"), C::InsufficientData, false, std::nullopt, 2);
    const IntelligentComparePresentation model =
        IntelligentCompare::presentation(report, IntelligentCompareSortMode::PropertyName,
                                         IntelligentCompareSectionFilter::AllProperties);
    QCOMPARE(model.profileHeaderKey, QStringLiteral("intelligent_compare.header.shared_profile"));
    // Sorting by name puts fat at index 0 and protein at index 1, although protein was added
    // first.
    const IntelligentComparePresentationRow &fat = model.rows.at(0);
    QCOMPARE(fat.valueAText, QStringLiteral("\u2014"));
    // With one value missing the difference is a dash too and not a number. The side that does
    // have a value plays no part in this.
    QCOMPARE(fat.differenceText, QStringLiteral("\u2014"));
    QCOMPARE(fat.tone, 5);
    const IntelligentComparePresentationRow &protein = model.rows.at(1);
    QCOMPARE(protein.titleKey, QStringLiteral("intelligent_compare.classification.recipe_b_closer_to_target"));
    QCOMPARE(protein.valueAText, QStringLiteral("25.00"));
    // 25.0 - 20.5 = 4.5, shown with a sign and two decimals. Target bounds drop needless zeros
    // instead, so the same row shows "15" next to "25.00".
    QCOMPARE(protein.differenceText, QStringLiteral("+4.50"));
    QCOMPARE(protein.targetText, QStringLiteral("15–22.5"));
    QCOMPARE(protein.tone, 3);
    // Only the tail is compared, which leaves the opening title of the summary open. The tail
    // fixes the order: both recipes by name, unit, target and classification key.
    QVERIFY(protein.summaryText.endsWith(
        QStringLiteral("; Spring 25.00; Autumn 20.50; percent; target 15–22.5; recipe_b_closer_to_target")));
}

void TestIntelligentCompareTexts::notices()
{
    IntelligentCompareReport report;
    report.propertiesMissingInRecipeA = 2;
    report.lowConfidencePropertyCount = 1;
    // Neither row has evidence links, which gives the count of 2 in the contribution notice. One
    // row is classified as having no reference target, which gives the count of 1 in the profile
    // notice.
    report.properties << row(QStringLiteral("cost"), C::Equivalent) << row(QStringLiteral("fat"), C::NoReferenceTarget);
    const QString missing = QStringLiteral("intelligent_compare.warning.property_missing");
    // Two of the three warnings share a message key and differ in their property. Their sentence
    // is expected at the end of a list of six, so repeated notes are merged.
    report.warnings << IntelligentCompareWarning{QStringLiteral("recipe_profile_selections_differ"), QString(),
                                                 QStringLiteral("intelligent_compare.warning.selections_differ"), {}}
                    << IntelligentCompareWarning{QStringLiteral("missing_in_a"), QStringLiteral("x"), missing, {}}
                    << IntelligentCompareWarning{QStringLiteral("missing_in_a"), QStringLiteral("y"), missing, {}};
    IntelligentCompareProfileSource source;
    source.mode = IntelligentCompareProfileSourceMode::MismatchUnresolved;
    const QStringList texts = IntelligentCompare::notices(report, source);
    QCOMPARE(texts.size(), 6);
    QVERIFY(texts.first().startsWith(QStringLiteral("Recipe A and Recipe B currently use different")));
    QCOMPARE(texts.at(1), QStringLiteral("2 properties are missing in Recipe A."));
    // The wording does not adapt to the count, so one property still reads "1 properties".
    QCOMPARE(texts.at(3), QStringLiteral("The selected profile does not define targets for 1 properties."));
    QCOMPARE(texts.at(4), QStringLiteral("Contribution evidence is unavailable for 2 compared properties."));
    QCOMPARE(texts.last(), QStringLiteral("This property is missing on one or both recipes."));
    // The opening sentence depends on the profile source. Without a source it must not come first,
    // even though the report still holds the warning about differing selections.
    QVERIFY(!IntelligentCompare::notices(report, std::nullopt).first().startsWith(QStringLiteral("Recipe A and")));
}

void TestIntelligentCompareTexts::warningNotes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("note");
    QTest::addRow("known") << QStringLiteral("intelligent_compare.warning.both_missing")
                           << QStringLiteral("Both recipes are missing this property.");
    // An unknown key is replaced by a general note, so a raw key does not end up in front of the
    // user. The next row shows that this does not depend on the intelligent_compare prefix.
    QTest::addRow("unknown key") << QStringLiteral("intelligent_compare.warning.other")
                                 << QStringLiteral("Comparison note unavailable for this warning.");
    QTest::addRow("dotted key") << QStringLiteral("some.key") << QStringLiteral("Comparison note unavailable for this warning.");
    // This text contains dots as well but passes unchanged, so a dot alone must not make a text
    // count as a key.
    QTest::addRow("sentence") << QStringLiteral("Check the data. Then retry.")
                              << QStringLiteral("Check the data. Then retry.");
}

void TestIntelligentCompareTexts::warningNotes()
{
    QFETCH(QString, key);
    QFETCH(QString, note);
    QCOMPARE(IntelligentCompare::warningNote(key), note);
}

// Equal values leave no span of their own, and a scale from 20 to 20 would mean a division by
// zero. The scale is widened by 1.5 on each side, and both markers land at (20 - 18.5) / 3 = 0.5.
void TestIntelligentCompareTexts::directBarOfEqualValues()
{
    const IntelligentComparePropertyComparison p = row(QStringLiteral("protein"), C::Equivalent, false, 20.0, 20.0);
    const IntelligentCompareBarGeometry g = IntelligentCompare::directBarGeometry(p);
    QVERIFY(g.available);
    QVN_COMPARE_NEAR(g.scaleMin, 18.5, 1e-12);
    QVN_COMPARE_NEAR(g.scaleMax, 21.5, 1e-12);
    // An absent marker turns into -1, which lies outside the bar's range of 0 to 1, so the check
    // fails cleanly instead of reading an empty optional.
    QVN_COMPARE_NEAR(g.markerA.value_or(-1), 0.5, 1e-12);
    QVN_COMPARE_NEAR(g.markerB.value_or(-1), 0.5, 1e-12);
    const QString text = IntelligentCompare::barAccessibleText(p, g, QStringLiteral("Spring"), QStringLiteral("Autumn"));
    // Values are spoken without decimals here. "Markers overlapping" tells a listener what a
    // viewer sees when both markers share one position.
    QCOMPARE(text, QStringLiteral("Comparison bar; Spring 20; Autumn 20; direct comparison scale; markers overlapping; "
                                  "The difference is within the configured tolerance."));
    const IntelligentCompareBarGeometry none =
        IntelligentCompare::directBarGeometry(row(QStringLiteral("fat"), C::InsufficientData, false, std::nullopt,
                                                  std::nullopt));
    // With no value on either side the bar reports missing data and leaves the marker empty, so a
    // caller has to test before drawing.
    QVERIFY(none.missingData && !none.markerA);
}

void TestIntelligentCompareTexts::targetBarClampsMarkers()
{
    // 15 lies in the middle of the target range, while 1000 is far off its scale. One marker stays
    // inside the bar and the other has to be clamped.
    IntelligentComparePropertyComparison p = row(QStringLiteral("protein"), C::RecipeACloserToTarget, true, 15.0, 1000.0);
    p.target = rangeTarget(10, 20, ReferenceTargetImportance::High);
    const IntelligentCompareBarGeometry g = IntelligentCompare::targetBarGeometry(p);
    QVERIFY(g.available);
    QVERIFY(g.bAboveScale && !g.aAboveScale);
    // The tolerance is 0.0 because a clamped marker sits exactly on the edge. The position alone
    // does not tell that the value is off the scale; bAboveScale carries that, and the spoken text
    // repeats it.
    QVN_COMPARE_NEAR(g.markerB.value_or(-1), 1.0, 0.0);
    QVERIFY(g.markerA && *g.markerA > 0.0 && *g.markerA < 1.0);
    QVERIFY(IntelligentCompare::barAccessibleText(p, g, QStringLiteral("A"), QStringLiteral("B"))
                .contains(QStringLiteral("target 10 to 20; B off-scale high")));
    p.target.reset();
    // Both values are still present, so it is the lack of a target that makes this kind of bar not
    // comparable.
    QVERIFY(IntelligentCompare::targetBarGeometry(p).notComparable);
}

void TestIntelligentCompareTexts::defaultReportText()
{
    // Headings are printed even when nothing follows them. Trade-offs and limitations then say
    // "(none)", whereas the differences section stays blank, and a report without rows counts as
    // mostly complete on both sides.
    QCOMPARE(IntelligentCompare::reportText(IntelligentCompareReport()),
             QStringLiteral("COMPARE\nSchema: 3.8.0\nFingerprint: \nRecipe A:  []\nRecipe B:  []\nShared profile: (none)\n"
                            "\nCOVERAGE\ncomparable=0 total=0 missingA=0 missingB=0 both=0\n\nMEANINGFUL DIFFERENCES\n"
                            "\nTRADE-OFFS\n(none)\n\nDATA QUALITY\nRecipe A: mostly complete\nRecipe B: mostly complete\n"
                            "\nDATA LIMITATIONS\n(none)\n\nDECISION EVIDENCE\neligibility/state=Unavailable\n"));
}

void TestIntelligentCompareTexts::reportTextOfRows()
{
    IntelligentCompareReport report;
    IntelligentComparePropertyComparison protein = row(QStringLiteral("protein"), C::RecipeAHigher, true, 2.0 / 3.0, 0.5);
    protein.recipeA.dataCoverage01 = 1.0;
    protein.recipeB.dataCoverage01 = 0.5;
    protein.difference.tolerance.source = QStringLiteral("analytical");
    // row() had set a delta. Removing it shows that the report prints "n/a" for an absent delta
    // and does not work it out again from the two values.
    protein.difference.signedDelta.reset();
    IntelligentComparePropertyComparison fat = row(QStringLiteral("fat"), C::InsufficientData, false, 1.0, std::nullopt);
    fat.recipeA.dataCoverage01 = 1.0;
    // Fat is added first but is not meaningful. The expected text has protein directly below the
    // heading, so fat must be left out of that section.
    report.properties << fat << protein;
    report.unevaluatedPropertyIds = {QStringLiteral("fat"), QStringLiteral("cost")};
    const QString text = IntelligentCompare::reportText(report);
    // On failure the complete report text is printed, since a failed search alone would not show
    // where the text differs.
    QVERIFY2(text.contains(QStringLiteral("MEANINGFUL DIFFERENCES\nprotein:\n  A: 0.66666667\n  B: 0.5\n  Difference: n/a\n"
                                          "  Classification: recipe_a_higher\n  Tolerance source: analytical\n"
                                          "  Evidence links: 0\n\nTRADE-OFFS")),
             qPrintable(text));
    // Protein has a coverage of 0.5 for recipe B and is listed as partial. Fat has no value at all
    // for recipe B and is not named here, so a missing value is not reported as a partial one.
    QVERIFY(text.contains(QStringLiteral("Recipe A: mostly complete\nRecipe B: partial (protein)\n")));
    QVERIFY(text.endsWith(QStringLiteral("unevaluated=fat,cost\n")));
}

// The report rounds to eight significant digits, so 2/3 ends in 7 after seven sixes. That is
// shorter than the twelve digits used for numbers in the fingerprint.
void TestIntelligentCompareTexts::reportNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addRow("12.5") << 12.5 << QStringLiteral("12.5");
    QTest::addRow("100") << 100.0 << QStringLiteral("100");
    QTest::addRow("1e-05") << 0.00001 << QStringLiteral("1e-05");
    QTest::addRow("2/3") << 2.0 / 3.0 << QStringLiteral("0.66666667");
}

void TestIntelligentCompareTexts::reportNumbers()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(IntelligentCompare::reportNumber(value), text);
    // An absent number gives "n/a" and not 0 or an empty string. The check does not depend on the
    // table and simply repeats for each row.
    QCOMPARE(IntelligentCompare::reportNumber(std::nullopt), QStringLiteral("n/a"));
}

// The macro defines main(), so this test builds into a program of its own and cannot be linked
// together with another test that does the same. It needs no display, as it creates no GUI
// application.
QTEST_GUILESS_MAIN(TestIntelligentCompareTexts)
#include "TestIntelligentCompareTexts.moc"
