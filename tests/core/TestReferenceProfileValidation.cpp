/*
 * Runs data-driven checks on two separate judgements of a ReferenceProfile:
 * validateReferenceProfile, which returns error and warning strings with an ok flag, and
 * reviewReferenceProfileIssues, which returns records with code, severity, subject and message.
 * Rows start from validProfile(), alter chosen fields and list the expected findings in order.
 * describe() flattens the review's records to strings, so one comparison covers code, subject,
 * severity and order. The two functions can judge the same input differently: an unsupported
 * property is a warning in the first and an error in the second. The closing tests cover message
 * texts and firstReferenceProfileError, which works on the review's list.
 */
#include "core/ReferenceProfileValidation.h"

#include <QtTest>

#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN compares false against any limit, so a range check built on < or > passes over it without a
// finding.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Baseline for the rows: both "clean profile" rows expect no findings from it, so a finding
// elsewhere comes from the fields that row changes. Fields not set here, such as version and
// schemaVersion, rely on their defaults being acceptable.
ReferenceProfile validProfile()
{
    ReferenceProfile p;
    p.profileId = QStringLiteral("my_profile");
    p.displayName = QStringLiteral("My profile");
    p.origin = ReferenceProfileOrigin::UserCreated;
    return p;
}

// An omitted bound stays nullopt, which differs from a bound of 0.0. Tolerance is not a parameter;
// rows that need one set it afterwards by index.
ReferenceTargetProperty target(const QString &id, const QString &unit = QString(),
                               std::optional<double> min = std::nullopt, std::optional<double> max = std::nullopt,
                               std::optional<double> preferred = std::nullopt)
{
    ReferenceTargetProperty t;
    t.propertyId = id;
    t.unitId = unit;
    t.min = min;
    t.max = max;
    t.preferred = preferred;
    return t;
}

// "code" or "code@subject" per issue, with "!" marking errors; a compact readable list for comparisons.
QStringList describe(const QList<ReferenceProfileIssue> &issues)
{
    QStringList out;
    for (const ReferenceProfileIssue &issue : issues) {
        QString text = issue.code;
        // An unset subject adds no "@", so "invalid_property!" can be told from
        // "invalid_property@!", which a set but empty subject would give.
        if (issue.subject)
            text += QLatin1Char('@') + *issue.subject;
        if (issue.severity == ReferenceProfileIssueSeverity::Error)
            text += QLatin1Char('!');
        out << text;
    }
    return out;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot with the _data suffix first to fill
// the table for its namesake, so such a pair must be renamed together.
class TestReferenceProfileValidation : public QObject
{
    Q_OBJECT
private slots:
    void validation_data();
    void validation();
    void review_data();
    void review();
    void reviewMessages();
    void firstErrorSkipsLeadingWarnings();
};

void TestReferenceProfileValidation::validation_data()
{
    QTest::addColumn<ReferenceProfile>("profile");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QStringList>("warnings");

    QTest::addRow("clean profile") << validProfile() << QStringList{} << QStringList{};

    // Streaming p into a row stores a copy, so one variable can serve all rows. It is reset to
    // validProfile() before each new case here, or faults would carry over.
    ReferenceProfile p = validProfile();
    p.profileId = QStringLiteral("My Profile");
    p.displayName = QStringLiteral("   ");
    p.version = 0;
    QTest::addRow("profile fields in order")
        << p << QStringList{"invalid_profile_id", "empty_display_name", "invalid_version"} << QStringList{};

    p = validProfile();
    // An ill-formed id is reported for each target and gets no further id checks: two equal
    // "Protein" entries give two format errors, no duplicate and no unsupported warning.
    p.targetProperties = {target("Protein"), target("Protein")};
    QTest::addRow("upper-case property never duplicate or unsupported")
        << p << QStringList{"invalid_property_id:Protein", "invalid_property_id:Protein"} << QStringList{};

    p = validProfile();
    p.targetProperties = {target("")};
    QTest::addRow("empty property id leaves the bare prefix") << p << QStringList{"invalid_property_id:"} << QStringList{};

    p = validProfile();
    p.targetProperties = {target("moisture")};
    QTest::addRow("unsupported only warns") << p << QStringList{} << QStringList{"unsupported_property:moisture"};

    p = validProfile();
    p.targetProperties = {target("fat"), target("fat")};
    QTest::addRow("second of a pair is the duplicate") << p << QStringList{"duplicate_property:fat"} << QStringList{};

    p = validProfile();
    // The maximum lies 5e-13 below the minimum and is still accepted, which leaves room for
    // rounding; the next row's gap of 0.1 is an error.
    p.targetProperties = {target("fat", "percent", 5.0, 4.9999999999995)};
    QTest::addRow("range inverted within slack") << p << QStringList{} << QStringList{};

    p = validProfile();
    p.targetProperties = {target("fat", "percent", 5.0, 4.9)};
    QTest::addRow("range inverted") << p << QStringList{"inverted_range:fat"} << QStringList{};

    p = validProfile();
    // With one bound missing there is nothing to compare. The negative maximum passes too, since
    // this function does not report signs.
    p.targetProperties = {target("fat", "percent", 5.0), target("oil", "score01", std::nullopt, -3.0)};
    QTest::addRow("lone bound is never inverted") << p << QStringList{} << QStringList{};

    p = validProfile();
    p.targetProperties = {target("fat"), target("oil"), target("cost")};
    // Zero is the lowest tolerance accepted; a negative or infinite one is an error.
    p.targetProperties[0].tolerance = 0.0;
    p.targetProperties[1].tolerance = -0.1;
    p.targetProperties[2].tolerance = kInf;
    QTest::addRow("tolerances") << p << QStringList{"invalid_tolerance:oil", "invalid_tolerance:cost"}
                                << QStringList{};

    p = validProfile();
    p.schemaVersion = 2;
    p.origin = ReferenceProfileOrigin::BuiltIn;
    p.archived = true;
    p.tags = {QString(), QStringLiteral("a"), QStringLiteral("a")};
    // A blank unit and a NaN minimum pass here, while the review has rows that report each of
    // them.
    p.targetProperties = {target("fat", "  ", kNaN)};
    QTest::addRow("schema, origin, tags and units are not validated") << p << QStringList{} << QStringList{};
}

void TestReferenceProfileValidation::validation()
{
    QFETCH(ReferenceProfile, profile);
    QFETCH(QStringList, errors);
    QFETCH(QStringList, warnings);
    const ReferenceProfileValidation v = validateReferenceProfile(profile);
    QCOMPARE(v.errors, errors);
    QCOMPARE(v.warnings, warnings);
    // Warnings must not clear ok: the "unsupported only warns" row expects one warning and ok
    // still true.
    QCOMPARE(v.ok, errors.isEmpty());
}

void TestReferenceProfileValidation::review_data()
{
    QTest::addColumn<ReferenceProfile>("profile");
    QTest::addColumn<QStringList>("issues");

    QTest::addRow("clean profile") << validProfile() << QStringList{};

    ReferenceProfile p = validProfile();
    // Four fields change but three issues follow. Version 0 is an error only for
    // validateReferenceProfile, and schemaVersion 2 only for the review.
    p.profileId = QStringLiteral("9x");
    p.displayName = QStringLiteral(" ");
    p.schemaVersion = 2;
    p.version = 0;
    QTest::addRow("rows 1 to 3; version not reviewed")
        << p << QStringList{"missing_or_invalid_id!", "missing_display_name!", "invalid_schema!"};

    p = validProfile();
    p.origin = ReferenceProfileOrigin::BuiltIn;
    p.archived = true;
    QTest::addRow("row 4 archived built-in") << p << QStringList{"archived_builtin!"};

    p = validProfile();
    // The id is well formed, so the issue comes from its pairing with the UserCreated origin set
    // by validProfile().
    p.profileId = QStringLiteral("balanced");
    QTest::addRow("row 5 user profile with a reserved id") << p << QStringList{"builtin_id_collision!"};

    // p is deliberately not reset: it keeps the id "balanced", and changing the origin alone makes
    // the issue go away.
    p.origin = ReferenceProfileOrigin::BuiltIn;
    QTest::addRow("built-in with reserved id") << p << QStringList{};

    p = validProfile();
    // Tags are compared without outer blanks and without case. " Bait" is the first of its kind,
    // "bait" repeats it, the blank tag is empty, and "BAIT" repeats it again. None of these is an
    // error.
    p.tags = {QStringLiteral(" Bait"), QStringLiteral("bait"), QStringLiteral("  "), QStringLiteral("BAIT")};
    QTest::addRow("rows 6 and 7 tags")
        << p << QStringList{"duplicate_tag", "empty_tag", "duplicate_tag"};

    p = validProfile();
    // With a well-formed id, percent -5.0 would add domain and sign issues, as a later row shows.
    // An ill-formed id ends the review of that target.
    p.targetProperties = {target("Protein", "percent", -5.0), target("Protein")};
    QTest::addRow("row 8 only for an ill-formed id")
        << p << QStringList{"invalid_property@Protein!", "invalid_property@Protein!"};

    p = validProfile();
    p.targetProperties = {target("")};
    QTest::addRow("row 8 without subject for an empty id") << p << QStringList{"invalid_property!"};

    p = validProfile();
    p.targetProperties = {target("fat"), target("fat")};
    QTest::addRow("row 9 on the second") << p << QStringList{"duplicate_property@fat!"};

    p = validProfile();
    p.targetProperties = {target("moisture")};
    QTest::addRow("row 10 unsupported is an error") << p << QStringList{"unknown_property@moisture!"};

    p = validProfile();
    // Blanks count as no unit. The oil target lacks a unit too, but has no min, max or preferred
    // that would need one.
    p.targetProperties = {target("fat", "  ", 1.0), target("oil", QString())};
    QTest::addRow("row 11 only with a value") << p << QStringList{"missing_unit@fat"};

    p = validProfile();
    // All three values fail the finiteness check and are still compared with the limits. The
    // infinities account for the two domain issues and -kInf for the negative one; NaN adds
    // nothing further.
    p.targetProperties = {target("fat", "percent", kNaN, kInf, -kInf)};
    QTest::addRow("rows 12 to 16 for non-finite values")
        << p
        << QStringList{"non_finite_min@fat!", "non_finite_max@fat!", "non_finite_preferred@fat!",
                       "domain_unusual@fat", "domain_unusual@fat", "negative_invalid@fat!"};

    p = validProfile();
    p.targetProperties = {target("protein", "percent", 120.0)};
    QTest::addRow("percent min 120 row 15 only") << p << QStringList{"domain_unusual@protein"};

    p = validProfile();
    p.targetProperties = {target("protein", "percent", -5.0)};
    QTest::addRow("percent min -5 rows 15 and 16")
        << p << QStringList{"domain_unusual@protein", "negative_invalid@protein!"};

    p = validProfile();
    // An excess of 5e-10 over 1 is tolerated, while the 0.01 in the next row is reported.
    p.targetProperties = {target("amino_coverage", "ratio01", std::nullopt, 1.0000000005)};
    QTest::addRow("ratio01 max just above 1") << p << QStringList{};

    p = validProfile();
    p.targetProperties = {target("amino_coverage", "ratio01", std::nullopt, 1.01)};
    QTest::addRow("ratio01 max 1.01") << p << QStringList{"domain_unusual@amino_coverage"};

    p = validProfile();
    p.targetProperties = {target("buoyancy", "score100", std::nullopt, 150.0)};
    QTest::addRow("score100 max 150") << p << QStringList{};

    p = validProfile();
    // Unlike percent, score100 gives no domain issue, neither for 150 above nor for -1 here; only
    // the sign is an error.
    p.targetProperties = {target("buoyancy", "score100", -1.0)};
    QTest::addRow("score100 min -1") << p << QStringList{"negative_invalid@buoyancy!"};

    p = validProfile();
    // "Days" with a capital letter matches no unit that has a sign rule, so -1 passes.
    p.targetProperties = {target("shelf_life_days", "Days", -1.0), target("cost", "currency_per_kg", -1.0)};
    QTest::addRow("unit compared exactly; currency may be negative") << p << QStringList{};

    p = validProfile();
    p.targetProperties = {target("fat", "percent", 1.0)};
    p.targetProperties[0].tolerance = -1.0;
    QTest::addRow("tolerance not reviewed") << p << QStringList{};
}

void TestReferenceProfileValidation::review()
{
    QFETCH(ReferenceProfile, profile);
    QFETCH(QStringList, issues);
    // The whole list is compared at once, so a missing, extra or reordered issue fails the row.
    QCOMPARE(describe(reviewReferenceProfileIssues(profile)), issues);
}

// describe() leaves out the message, so the texts are pinned here. The order also shows that the
// display name is reviewed before tags, and tags before targets.
void TestReferenceProfileValidation::reviewMessages()
{
    ReferenceProfile p = validProfile();
    p.displayName.clear();
    p.tags = {QString()};
    p.targetProperties = {target("fat", "", 1.0), target("oil", "score01", 2.0)};
    const QList<ReferenceProfileIssue> issues = reviewReferenceProfileIssues(p);
    QStringList messages;
    for (const ReferenceProfileIssue &issue : issues)
        messages << issue.message;
    // The extra parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    QCOMPARE(messages, (QStringList{"Missing display name", "Empty tags", "Available target without valid unit",
                                    "Unusual but valid target"}));
}

void TestReferenceProfileValidation::firstErrorSkipsLeadingWarnings()
{
    ReferenceProfile p = validProfile();
    p.tags = {QString()};
    p.targetProperties = {target("moisture")};
    const QList<ReferenceProfileIssue> issues = reviewReferenceProfileIssues(p);
    // Confirms the premise: a warning leads the list, so taking the first issue regardless of
    // severity would give the wrong answer.
    QCOMPARE(issues.constFirst().code, QStringLiteral("empty_tag"));
    const std::optional<ReferenceProfileIssue> first = firstReferenceProfileError(issues);
    // QVERIFY leaves the test on failure, so the lines below do not dereference an empty optional.
    QVERIFY(first.has_value());
    QCOMPARE(first->code, QStringLiteral("unknown_property"));
    QCOMPARE(first->subject.value_or(QString()), QStringLiteral("moisture"));

    // Only the empty tag remains, and a list of warnings alone has no first error.
    p.targetProperties.clear();
    QVERIFY(!firstReferenceProfileError(reviewReferenceProfileIssues(p)).has_value());
}

QTEST_GUILESS_MAIN(TestReferenceProfileValidation)
#include "TestReferenceProfileValidation.moc"
