/*
 * Checks the data side of the recipe comparison: enum keys, choice of the reference profile,
 * matching of limiting factors, sort orders, the canonical text behind the fingerprint, and the
 * JSON form. Small builders make rows and findings, and each test fills its own report or list, so
 * tests share no state and can run in any order. Expected strings are written out literally, which
 * makes separators, field order and number format part of what is held fixed. The fingerprint
 * tests work from both ends: some pin the full text, others change one field and look at whether
 * the hash moves.
 */
#include "compare/IntelligentCompare.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Builds a row with just its ids, the two values and a tolerance source. Classification,
// availability and delta keep their defaults, so a test that needs them must set them itself.
// Passing std::nullopt stands for a recipe without a value.
IntelligentComparePropertyComparison rowWith(const QString &id, std::optional<double> a, std::optional<double> b)
{
    IntelligentComparePropertyComparison row;
    row.propertyId = id;
    // The canonical text prints this id, not propertyId, so the "row:" prefix shows up in the
    // expected strings further down.
    row.stableRowId = QStringLiteral("row:") + id;
    row.recipeA.value = a;
    row.recipeB.value = b;
    row.difference.tolerance.source = QStringLiteral("analytical");
    return row;
}

// Builds a finding that can be matched in two ways: through its domain number or through a
// "propertyId" parameter.
LimitingFactorFinding finding(const QString &id, int domain, int severity, const QString &propertyId = QString())
{
    LimitingFactorFinding f;
    f.factorId = id;
    f.domain = domain;
    f.severity = severity;
    // Without an id the parameter is left out altogether rather than stored empty, so such a
    // finding can match by domain alone.
    if (!propertyId.isEmpty())
        f.parameters.insert(QStringLiteral("propertyId"), propertyId);
    return f;
}

} // namespace

class TestIntelligentCompareModel : public QObject
{
    Q_OBJECT

private slots:
    void defaultReport();
    // Qt Test pairs a table with its test by the _data suffix and runs the test once per table
    // row. Renaming one of the two without the other breaks the link.
    void keysFallBack_data();
    void keysFallBack();
    void profileSource_data();
    void profileSource();
    void limitingFactorMatching();
    void tradeoffCandidateOrder();
    void contributionRowOrder();
    void numberParts_data();
    void numberParts();
    void fingerprintCoversOnlyItsParts_data();
    void fingerprintCoversOnlyItsParts();
    void rowsContributeTheirParts();
    void defaultJson();
    void jsonOfRowsAndCoverage();
};

void TestIntelligentCompareModel::defaultReport()
{
    const IntelligentCompareReport report;
    QCOMPARE(report.schemaVersion, QStringLiteral("3.8.0"));
    QVERIFY(report.properties.isEmpty() && report.tradeoffs.isEmpty() && report.warnings.isEmpty());
    // These three are optionals, so "no profile" is a state of its own and not an empty string.
    // The canonical text below still prints their labels with nothing after them.
    QVERIFY(!report.referenceProfileId && !report.referenceProfileVersion && !report.referenceProfileFingerprint);
    QCOMPARE(report.conclusionEvidence.state, CoverageState::Unavailable);
    QVERIFY(report.reportFingerprint.isEmpty());
    // Empty fields keep their label and separator. The head of the text therefore has the same
    // number of parts for an empty report as for a filled one.
    QCOMPARE(IntelligentCompare::fingerprintCanonicalText(report),
             QStringLiteral("schema=3.8.0|a=|afp=|b=|bfp=|pid=|pver=|pfp="));
    // The digest of the text above is pinned in full. Any change to the labels, their order or the
    // schema version alters it, and stored fingerprints would then no longer match new ones.
    QCOMPARE(IntelligentCompare::reportFingerprint(report),
             QStringLiteral("f84ad122a60f3d1d92284b31b5d58912b0189b1c2f7f7fb4f98914feb218de64"));
}

void TestIntelligentCompareModel::keysFallBack_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    // The rows built from bare numbers expect a fallback key. Here 12 must give
    // "insufficient_data", so an unknown classification reads as missing data and not as a result.
    QTest::addRow("classification 12") << IntelligentCompare::classificationKey(IntelligentCompareClassification(12))
                                       << QStringLiteral("insufficient_data");
    QTest::addRow("classification 7")
        << IntelligentCompare::classificationKey(IntelligentCompareClassification::BothOutsideTargetOppositeDirections)
        << QStringLiteral("both_outside_target_opposite_directions");
    QTest::addRow("availability 7") << IntelligentCompare::availabilityKey(IntelligentCompareAvailability(7))
                                    << QStringLiteral("missing");
    QTest::addRow("relation 9")
        << IntelligentCompare::limitingFactorRelationKey(IntelligentCompareLimitingFactorRelation(9))
        << QStringLiteral("none_present");
    QTest::addRow("source mode 5") << IntelligentCompare::profileSourceModeKey(IntelligentCompareProfileSourceMode(5))
                                   << QStringLiteral("none");
    // A negative number has to reach the fallback as well, so a range check on the upper end alone
    // is not enough.
    QTest::addRow("preference -1") << IntelligentCompare::preferenceKey(IntelligentComparePreference(-1))
                                   << QStringLiteral("none");
    // The fallback for reasons is a real reason key, not "none". The row after it checks that a
    // named enumerator still gets its own key.
    QTest::addRow("reason 3") << IntelligentCompare::tradeoffReasonKey(IntelligentCompareTradeoffReason(3))
                              << QStringLiteral("opposite_property_preference");
    QTest::addRow("reason 2")
        << IntelligentCompare::tradeoffReasonKey(IntelligentCompareTradeoffReason::MeaningfulMagnitudeConflict)
        << QStringLiteral("meaningful_magnitude_conflict");
}

void TestIntelligentCompareModel::keysFallBack()
{
    // The keys were already computed while the table was built, so this body compares two strings
    // and needs no enum type in its columns.
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(key, expected);
}

void TestIntelligentCompareModel::profileSource_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // A separate flag is needed because a QString column cannot tell "no explicit choice"
    // (std::nullopt) from "an explicit choice that is blank". The two lead to different results.
    QTest::addColumn<bool>("hasExplicit");
    QTest::addColumn<QString>("explicitId");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("differ");
    // Ids are compared after trimming: " p1" and "p1 " both become "p1", which counts as a shared
    // profile with no difference.
    QTest::addRow("shared, spaces") << QStringLiteral(" p1") << QStringLiteral("p1 ") << false << QString()
                                    << QStringLiteral("shared_recipe") << QStringLiteral("p1") << false;
    // With two different ids neither recipe wins. Nothing is selected, and the mode says that the
    // mismatch is unresolved.
    QTest::addRow("different") << QStringLiteral("p1") << QStringLiteral("p2") << false << QString()
                               << QStringLiteral("mismatch_unresolved") << QString() << true;
    // One blank side gives mode "none" and not a mismatch, yet the selections still count as
    // different.
    QTest::addRow("one side only") << QStringLiteral("p1") << QString() << false << QString() << QStringLiteral("none")
                                   << QString() << true;
    QTest::addRow("none") << QString() << QString() << false << QString() << QStringLiteral("none") << QString()
                          << false;
    // A blank explicit choice switches the profile off. It does not fall back to the p1 that both
    // recipes share.
    QTest::addRow("explicit blank") << QStringLiteral("p1") << QStringLiteral("p1") << true << QStringLiteral("   ")
                                    << QStringLiteral("none") << QString() << false;
    // An explicit id wins over both recipes and is trimmed to "p3". The differ flag still
    // describes the recipes' own selections, p1 against p2, so it stays true.
    QTest::addRow("explicit choice") << QStringLiteral("p1") << QStringLiteral("p2") << true << QStringLiteral(" p3 ")
                                     << QStringLiteral("explicit_compare") << QStringLiteral("p3") << true;
}

void TestIntelligentCompareModel::profileSource()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, hasExplicit);
    QFETCH(QString, explicitId);
    QFETCH(QString, mode);
    QFETCH(QString, selected);
    QFETCH(bool, differ);
    const IntelligentCompareProfileSource source = IntelligentCompare::resolveProfileSource(
        a, b, hasExplicit ? std::optional<QString>(explicitId) : std::nullopt);
    QCOMPARE(IntelligentCompare::profileSourceModeKey(source.mode), mode);
    QCOMPARE(source.selectedProfileId.value_or(QString()), selected);
    // The comparison above cannot tell an empty string from an absent id. This one demands that
    // "nothing selected" is stored as an absent optional.
    QCOMPARE(source.selectedProfileId.has_value(), !selected.isEmpty());
    QCOMPARE(source.selectionsDiffer, differ);
    QCOMPARE(source.recipeAProfileId, a.trimmed());
}

void TestIntelligentCompareModel::limitingFactorMatching()
{
    std::optional<LimitingFactorFinding> dominant;
    // An empty list of findings yields no matches and leaves the out parameter without a value.
    QVERIFY(IntelligentCompare::matchLimitingFactors(10, QStringLiteral("protein"), {}, &dominant).isEmpty());
    QVERIFY(!dominant);
    // For domain 10 and "protein", f1 and f3 match by domain and f2 by its parameter although its
    // domain is 3. f4 has the highest severity, 4, but matches neither way, so it must not become
    // dominant.
    const QList<LimitingFactorFinding> findings = {
        finding(QStringLiteral("f1"), 10, 2), finding(QStringLiteral("f2"), 3, 3, QStringLiteral("protein")),
        finding(QStringLiteral("f3"), 10, 3), finding(QStringLiteral("f4"), 5, 4)};
    const QList<LimitingFactorFinding> matches =
        IntelligentCompare::matchLimitingFactors(10, QStringLiteral("protein"), findings, &dominant);
    QCOMPARE(matches.size(), 3);
    // f2 sits between the two domain matches, as it does in the input. Results are thus not
    // grouped by the way they matched.
    QCOMPARE(matches.at(1).factorId, QStringLiteral("f2"));
    QVERIFY(dominant);
    // Of two at the top severity the first stays.
    QCOMPARE(dominant->factorId, QStringLiteral("f2"));
}

void TestIntelligentCompareModel::tradeoffCandidateOrder()
{
    // The last member of each candidate ranks first, larger before smaller, so cost with 3 leads.
    // The three candidates with 1 fall back to their ids.
    QList<IntelligentCompareTradeoffCandidate> candidates = {{QStringLiteral("hardness"), {}, 1},
                                                             {QStringLiteral("binding"), {}, 1},
                                                             {QStringLiteral("Zeta"), {}, 1},
                                                             {QStringLiteral("cost"), {}, 3}};
    IntelligentCompare::sortTradeoffCandidates(candidates);
    QStringList ids;
    for (const auto &c : candidates)
        ids << c.propertyId;
    // Ties are ordered by character code: "Z" comes before every lower case letter, so Zeta
    // precedes binding. A case-insensitive or locale-aware comparison would put it last.
    QCOMPARE(ids, (QStringList{QStringLiteral("cost"), QStringLiteral("Zeta"), QStringLiteral("binding"),
                               QStringLiteral("hardness")}));
}

void TestIntelligentCompareModel::contributionRowOrder()
{
    // The keys work against the sizes on purpose: the row that must come first is "z" and the next
    // is "a", so sorting by key alone fails.
    ContributionRow shared;
    shared.key = QStringLiteral("z");
    shared.magnitudeShare = 0.4;
    ContributionRow plain;
    plain.key = QStringLiteral("a");
    plain.value = -0.3;
    ContributionRow tieA;
    tieA.key = QStringLiteral("m");
    tieA.value = 0.1;
    ContributionRow tieB;
    tieB.key = QStringLiteral("b");
    tieB.value = -0.1;
    // Sizes are compared without sign: 0.4, then 0.3 from -0.3, then the tie of 0.1 and -0.1. In
    // the input "m" stands before "b", so the expected b, m order needs the key as tie-breaker and
    // not just a stable sort.
    QList<ContributionRow> rows = {tieA, plain, tieB, shared};
    IntelligentCompare::sortContributionRows(rows);
    QStringList keys;
    for (const ContributionRow &row : rows)
        keys << row.key;
    QCOMPARE(keys, (QStringList{QStringLiteral("z"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("m")}));
}

void TestIntelligentCompareModel::numberParts_data()
{
    // The rows fit a format with twelve significant digits: 1/3 ends after twelve threes, 250.0
    // loses its decimals, and 0.00001 switches to exponent form. More digits would let binary
    // rounding noise of values such as 0.1 into the text.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addRow("0.1") << 0.1 << QStringLiteral("0.1");
    QTest::addRow("250.0") << 250.0 << QStringLiteral("250");
    QTest::addRow("1/3") << 1.0 / 3.0 << QStringLiteral("0.333333333333");
    QTest::addRow("1e-05") << 0.00001 << QStringLiteral("1e-05");
    QTest::addRow("negative") << -12.5 << QStringLiteral("-12.5");
}

void TestIntelligentCompareModel::numberParts()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(IntelligentCompare::numberText(value), text);
}

void TestIntelligentCompareModel::fingerprintCoversOnlyItsParts_data()
{
    // The number picks a case of the switch in the test body, so the table and the switch have to
    // be changed together.
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("differs");
    // The first four rows are fields left out of the fingerprint: display name, counts, the
    // tolerance amount and a warning's message key. Changing them must keep the hash the same.
    QTest::addRow("recipe name") << 0 << false;
    QTest::addRow("count") << 1 << false;
    QTest::addRow("tolerance value") << 2 << false;
    QTest::addRow("warning message key") << 3 << false;
    QTest::addRow("classification") << 4 << true;
    QTest::addRow("value") << 5 << true;
    QTest::addRow("tolerance source") << 6 << true;
    QTest::addRow("profile version") << 7 << true;
}

void TestIntelligentCompareModel::fingerprintCoversOnlyItsParts()
{
    QFETCH(int, change);
    QFETCH(bool, differs);
    IntelligentCompareReport report;
    report.properties << rowWith(QStringLiteral("protein"), 21.0, 20.0);
    report.warnings << IntelligentCompareWarning{QStringLiteral("missing_in_a"), QStringLiteral("fat"),
                                                 QStringLiteral("intelligent_compare.warning.property_missing"), {}};
    // The hash is taken before the edit, from the same report object, so the single change below
    // is the sole difference between the two hashes.
    const QString before = IntelligentCompare::reportFingerprint(report);
    // This refers to the element inside the report, so edits reach it directly. Adding to or
    // removing from report.properties after this point could leave the reference dangling.
    IntelligentComparePropertyComparison &row = report.properties.first();
    switch (change) {
    case 0:
        report.recipeAName = QStringLiteral("Other");
        break;
    case 1:
        report.comparablePropertyCount = 9;
        break;
    case 2:
        // The amount of the tolerance does not count, whereas its source, changed in case 6, does.
        row.difference.tolerance.absoluteTolerance = 3.0;
        break;
    case 3:
        report.warnings.first().messageKey = QStringLiteral("x");
        break;
    case 4:
        row.classification = IntelligentCompareClassification::RecipeAHigher;
        break;
    case 5:
        row.recipeB.value = 20.5;
        break;
    case 6:
        row.difference.tolerance.source = QStringLiteral("profile");
        break;
    case 7:
        report.referenceProfileVersion = QStringLiteral("2");
        break;
    }
    QCOMPARE(IntelligentCompare::reportFingerprint(report) != before, differs);
}

// Pins how the list parts follow the fixed head: rows first, then trade-offs, then warnings, each
// group in insertion order.
void TestIntelligentCompareModel::rowsContributeTheirParts()
{
    IntelligentCompareReport report;
    IntelligentComparePropertyComparison missing = rowWith(QStringLiteral("fat"), std::nullopt, std::nullopt);
    IntelligentComparePropertyComparison full = rowWith(QStringLiteral("protein"), 20.0, 21.0);
    // rowWith() computes no delta, so 20 - 21 = -1 is set by hand. The fat row has none, and its
    // part of the text ends at the tolerance source without a placeholder, while its missing
    // values print as "na" and "nb".
    full.difference.signedDelta = -1.0;
    // Of each link, the kind and the fourth member enter the text, as in
    // "contribution:FinalBaitNutrition". The side and the property id do not appear.
    full.evidenceLinks << IntelligentCompareEvidenceLink{QStringLiteral("contribution"), QStringLiteral("a"),
                                                         QStringLiteral("protein"), QStringLiteral("FinalBaitNutrition"), {}}
                       << IntelligentCompareEvidenceLink{QStringLiteral("difference"), QStringLiteral("shared"),
                                                         QStringLiteral("protein"), QStringLiteral("analytical"), {}};
    report.properties << missing << full;
    report.tradeoffs << IntelligentCompareTradeoff{QStringLiteral("protein"), QStringLiteral("cost"), {}, {}, {},
                                                   QStringLiteral("to:protein|cost")};
    // The property id is blank here, but the colon after the warning id stays, which gives the
    // trailing "profile_id_mismatch:".
    report.warnings << IntelligentCompareWarning{QStringLiteral("profile_id_mismatch"), QString(), QString(), {}};
    QCOMPARE(IntelligentCompare::fingerprintCanonicalText(report),
             QStringLiteral("schema=3.8.0|a=|afp=|b=|bfp=|pid=|pver=|pfp=|row:fat|insufficient_data|na|nb|analytical|"
                            "row:protein|insufficient_data|20|21|analytical|-1|contribution:FinalBaitNutrition|"
                            "difference:analytical|to:protein|cost|profile_id_mismatch:"));
}

void TestIntelligentCompareModel::defaultJson()
{
    // The whole string is compared, so key order and compact form count too. Empty strings and
    // lists are written out, while the unset reference profile fields do not appear at all.
    QCOMPARE(IntelligentCompare::reportToJson(IntelligentCompareReport()),
             QStringLiteral("{\"conclusionEvidence\":{\"state\":\"Unavailable\"},\"coverage\":{"
                            "\"comparablePropertyCount\":0,\"contributionCoverage01\":0,\"limitingFactorCoverage01\":0,"
                            "\"lowConfidencePropertyCount\":0,\"profileTargetCoverage01\":0,"
                            "\"propertiesMissingInBoth\":0,\"propertiesMissingInRecipeA\":0,"
                            "\"propertiesMissingInRecipeB\":0,\"totalAlignedPropertyCount\":0},"
                            "\"fallbackDisclosures\":[],\"properties\":[],\"recipeAFingerprint\":\"\","
                            "\"recipeAId\":\"\",\"recipeAName\":\"\",\"recipeBFingerprint\":\"\",\"recipeBId\":\"\","
                            "\"recipeBName\":\"\",\"reportFingerprint\":\"\",\"schemaVersion\":\"3.8.0\","
                            "\"tradeoffs\":[],\"unevaluatedPropertyIds\":[],\"warnings\":[]}"));
}

// Parses the JSON back and checks single members, so key order plays no part here. The main rule
// under test is that absent optionals are left out and not written as null.
void TestIntelligentCompareModel::jsonOfRowsAndCoverage()
{
    IntelligentCompareReport report;
    report.referenceProfileId = QStringLiteral("balanced");
    report.conclusionEvidence.state = CoverageState::LegacyUnknown;
    // The number is set, but with the LegacyUnknown state the output must not contain coverage01.
    report.conclusionEvidence.coverage01 = 0.5;
    IntelligentComparePropertyComparison row = rowWith(QStringLiteral("fat"), std::nullopt, 4.0);
    // The builder leaves availability at its default even when a value is given, so side B needs
    // it set here. Side A keeps the default, which is written as "missing".
    row.recipeB.availability = IntelligentCompareAvailability::Available;
    row.recipeB.referenceStatus = ReferenceTargetStatus::FarHigh;
    row.difference.notComparableReasonId = QStringLiteral("missing_in_a");
    report.properties << row;
    const QJsonObject root = QJsonDocument::fromJson(IntelligentCompare::reportToJson(report).toUtf8()).object();
    QCOMPARE(root.value(QStringLiteral("referenceProfileId")).toString(), QStringLiteral("balanced"));
    QVERIFY(!root.contains(QStringLiteral("referenceProfileVersion")));
    QVERIFY(!root.value(QStringLiteral("conclusionEvidence")).toObject().contains(QStringLiteral("coverage01")));
    const QJsonObject property = root.value(QStringLiteral("properties")).toArray().first().toObject();
    const QJsonObject a = property.value(QStringLiteral("recipeA")).toObject();
    QCOMPARE(a.value(QStringLiteral("availability")).toString(), QStringLiteral("missing"));
    QVERIFY(!a.contains(QStringLiteral("value")));
    // Confidence is written even when nobody set it, as an object with both of its members at
    // their defaults.
    QCOMPARE(a.value(QStringLiteral("confidence")).toObject(),
             (QJsonObject{{QStringLiteral("kind"), 0}, {QStringLiteral("levelId"), QString()}}));
    QCOMPARE(a.value(QStringLiteral("dataCoverage01")).toDouble(), 0.0);
    QCOMPARE(property.value(QStringLiteral("recipeB")).toObject().value(QStringLiteral("referenceStatus")).toString(),
             QStringLiteral("far_high"));
    const QJsonObject difference = property.value(QStringLiteral("difference")).toObject();
    QCOMPARE(difference.value(QStringLiteral("comparable")).toBool(), false);
    // One missing value is enough to drop the delta. The reason id explains its absence to whoever
    // reads the JSON.
    QVERIFY(!difference.contains(QStringLiteral("signedDelta")));
    QCOMPARE(difference.value(QStringLiteral("notComparableReasonId")).toString(), QStringLiteral("missing_in_a"));
    QVERIFY(!property.contains(QStringLiteral("target")));
    QCOMPARE(property.value(QStringLiteral("limitingFactorRelation")).toString(), QStringLiteral("none_present"));
}

// The Q_OBJECT class is declared in a .cpp file, so the moc output must be included after it.
// Without that include the meta-object code that lets Qt Test find the slots is not linked.
QTEST_GUILESS_MAIN(TestIntelligentCompareModel)
#include "TestIntelligentCompareModel.moc"
