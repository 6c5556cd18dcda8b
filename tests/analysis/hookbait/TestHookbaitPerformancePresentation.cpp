/*
 * Runs Qt Test cases over the wording and target data derived from a hookbait setup, over the
 * conversion of a reference profile into a target, and over the side-by-side comparison of two
 * setups. A snapshot and an optional MetricTarget go into
 * HookbaitPerformancePresentationBuilder::build, and compareInput then pairs that result with its
 * snapshot for the comparison builder. The helpers in the unnamed namespace return complete inputs
 * by value, so a case changes just the field it examines and no state passes between cases. Qt
 * Test calls a slot ending in _data first and then runs the slot of the same base name once per
 * row.
 */
#include "analysis/hookbait/HookbaitComparePresentation.h"
#include "analysis/hookbait/HookbaitPerformancePresentation.h"
#include "core/ReferenceProfile.h"
#include "support/NearCompare.h"

#include <QtTest>

#include <cmath>
#include <limits>

// Lets the struct travel inside a QVariant, which addColumn and QFETCH in the targetFromProfile
// pair depend on. The macro has to stand at global scope and ahead of that first use.
Q_DECLARE_METATYPE(ReferenceTargetProperty)

namespace {

// Builds a snapshot whose fields agree with each other, with type flags and effectiveType derived
// from the one kind argument. Any kind other than Popup gets the text "wafter", so pass only Popup
// or Wafter. The default buoyancy of 0.55 lies inside the 0.4 to 0.7 range that the target cases
// use.
HookbaitSetupSnapshot hookbait(BaitType kind, HookbaitLiftClass lift, double buoyancy = 0.55)
{
    HookbaitSetupSnapshot s;
    s.baitKind = int(kind);
    s.isPopup = kind == BaitType::Popup;
    s.isWafter = kind == BaitType::Wafter;
    s.effectiveType = s.isPopup ? QStringLiteral("popup") : QStringLiteral("wafter");
    s.isHookbait = true;
    s.physicsApplicable = true;
    s.liftClass = int(lift);
    s.buoyancy01 = buoyancy;
    s.buoyancyKnown = true;
    s.density01 = 0.4;
    s.densityKnown = true;
    s.physicsConfidence = int(HookbaitPhysicsConfidence::Medium);
    // The counts and shares have to tell the same story: 2 explicit and 1 missing make 3 relevant,
    // hence 2/3 for both shares below.
    s.explicitCount = 2;
    s.missingCount = 1;
    s.relevantCount = 3;
    s.explicitShare = 2.0 / 3.0;
    s.coveredShare = 2.0 / 3.0;
    // Sets the four low bits, 15 in total. limitations_data lists the four codes they stand for,
    // and compareNotes counts on getting exactly four.
    s.limitationFlags = 1 + 2 + 4 + 8;
    // A target is shown only while this is set; targetNeedsOverlay clears it to prove that.
    s.overlayAvailable = true;
    s.targetOverlayEnabled = true;
    s.targetProfileId = s.effectiveType;
    s.sourceRevision = QStringLiteral("r5");
    s.versionLabel = QStringLiteral("2");
    return s;
}

// Bounds are fractions of one, so 0.4 and 0.7 are read out as 40 and 70 percent. The label comes
// back as targetSource in the presentation.
MetricTarget rangeTarget(double lower, double upper)
{
    MetricTarget t;
    t.kind = MetricScaleKind::Range;
    t.lower = lower;
    t.upper = upper;
    t.sourceLabel = QStringLiteral("Club pop-up");
    return t;
}

// Builds the presentation from the very snapshot it is paired with, so the two halves of a
// comparison side cannot disagree. Leaving out the target gives an empty optional, meaning a side
// without a target.
HookbaitCompareInput compareInput(const HookbaitSetupSnapshot &s, const std::optional<MetricTarget> &target = {})
{
    return {s, HookbaitPerformancePresentationBuilder::build({s, target})};
}

// Stores the numbers exactly as given in the named unit. Scaling is the job of
// hookbaitTargetFromReferenceProfile, so a score100 row passes 40.0 here and expects 0.40 from the
// conversion.
ReferenceTargetProperty buoyancyProperty(const QString &unit, std::optional<double> min, std::optional<double> max,
                                         std::optional<double> preferred = {},
                                         ReferenceComparisonMode mode = ReferenceComparisonMode::Range)
{
    ReferenceTargetProperty p;
    p.propertyId = QStringLiteral("buoyancy");
    p.unitId = unit;
    p.min = min;
    p.max = max;
    p.preferred = preferred;
    p.comparisonMode = mode;
    return p;
}

} // namespace

// The private slots are found through the meta-object, so a new case needs only a declaration here
// and a body. A table slot must keep the exact name of its test plus _data, or its rows are not
// used.
class TestHookbaitPerformancePresentation : public QObject
{
    Q_OBJECT
private slots:
    void behaviourLine_data();
    void behaviourLine();
    void notHookbaitKeepsIdentity();
    void accessibleTextWithTarget();
    void targetNeedsOverlay();
    void targetCompatibility_data();
    void targetCompatibility();
    void limitations_data();
    void limitations();
    void targetFromProfile_data();
    void targetFromProfile();
    void compareNotes_data();
    void compareNotes();
    void compareBoilieSide();
};

// The two weak rows share the class label "Weak" but differ in title and value, because a wafter
// is described by buoyancy tendency and a pop-up by lift support. That is why the rows cover both
// types and not just the classes.
void TestHookbaitPerformancePresentation::behaviourLine_data()
{
    // Enum values pass through the table as int, which spares them a metatype declaration; the
    // test casts them back.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("lift");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("label");

    QTest::addRow("wafter weak") << int(BaitType::Wafter) << int(HookbaitLiftClass::Weak)
                                 << "Relative buoyancy tendency" << "Low buoyancy tendency" << "Weak";
    QTest::addRow("pop-up weak") << int(BaitType::Popup) << int(HookbaitLiftClass::Weak) << "Predicted lift support"
                                 << "Weak lift support" << "Weak";
    // With no known class the wafter value falls back to a neutral phrase, while the label still
    // says "Unknown".
    QTest::addRow("wafter unknown") << int(BaitType::Wafter) << int(HookbaitLiftClass::Unknown)
                                    << "Relative buoyancy tendency" << "Relative Wafter buoyancy" << "Unknown";
    QTest::addRow("pop-up strong") << int(BaitType::Popup) << int(HookbaitLiftClass::Strong)
                                   << "Predicted lift support" << "Strong lift support" << "Strong";
    // Only the lift class is not applicable here. The snapshot is still a hookbait, so the test
    // expects the presentation as a whole to stay applicable.
    QTest::addRow("pop-up not applicable class") << int(BaitType::Popup) << int(HookbaitLiftClass::NotApplicable)
                                                 << "Predicted lift support" << "Not applicable" << "Not applicable";
}

void TestHookbaitPerformancePresentation::behaviourLine()
{
    QFETCH(int, kind);
    QFETCH(int, lift);
    QFETCH(QString, title);
    QFETCH(QString, value);
    QFETCH(QString, label);
    const HookbaitPerformancePresentation p = HookbaitPerformancePresentationBuilder::build(
        {hookbait(BaitType(kind), HookbaitLiftClass(lift)), std::nullopt});
    QCOMPARE(p.applicable, 1);
    QCOMPARE(p.behaviourTitle, title);
    QCOMPARE(p.behaviourValue, value);
    QCOMPARE(p.liftClassLabel, label);
    // The detail line repeats the lift support text for both bait types, whichever title is in
    // use.
    QCOMPARE(p.behaviourDetail, p.liftSupportText);
    // Title and value must appear joined, for example "Predicted lift support: Strong lift
    // support". On failure the whole text is printed, since a bare false would not show what was
    // built.
    QVERIFY2(p.accessibleText.contains(title + QStringLiteral(": ") + value), qPrintable(p.accessibleText));
}

// A default snapshot counts as a boilie. Revision, version and type must still come through, so a
// caller can tell which recipe the empty result belongs to. The target passed in is a usable one,
// which shows that it is ignored once the setup is not a hookbait.
void TestHookbaitPerformancePresentation::notHookbaitKeepsIdentity()
{
    HookbaitSetupSnapshot boilie;
    boilie.sourceRevision = QStringLiteral("r9");
    boilie.versionLabel = QStringLiteral("4");
    const HookbaitPerformancePresentation p =
        HookbaitPerformancePresentationBuilder::build({boilie, rangeTarget(0.4, 0.7)});
    QCOMPARE(p.applicable, 0);
    QCOMPARE(p.sourceRevision, QStringLiteral("r9"));
    QCOMPARE(p.effectiveType, QStringLiteral("boilie"));
    QCOMPARE(p.versionLabel, QStringLiteral("4"));
    QVERIFY(p.typeLabel.isEmpty());
    QVERIFY(!p.targetShown);
    QVERIFY(p.accessibleText.isEmpty());
}

// Follows one setup with a target from input to spoken text. 0.555 lies between 0.4 and 0.7, so
// the status is "Within target", and the percentage is rounded to a whole number, giving 56.
void TestHookbaitPerformancePresentation::accessibleTextWithTarget()
{
    const HookbaitPerformancePresentation p = HookbaitPerformancePresentationBuilder::build(
        {hookbait(BaitType::Popup, HookbaitLiftClass::Moderate, 0.555), rangeTarget(0.4, 0.7)});
    QVERIFY(p.targetShown);
    QCOMPARE(p.targetSource, QStringLiteral("Club pop-up"));
    QVN_COMPARE_NEAR(p.targetLower01, 0.4, 1e-12);
    QVN_COMPARE_NEAR(p.targetUpper01, 0.7, 1e-12);
    QCOMPARE(p.buoyancyStatus.title, QStringLiteral("Buoyancy tendency"));
    QCOMPARE(p.targetCompatibility, QStringLiteral("Within target"));
    // Compared as one string, so a change in the order, wording or punctuation of any part fails
    // here. Update it together with the builder's texts.
    QCOMPARE(p.accessibleText,
             QStringLiteral("Hookbait Performance. Type: Popup. Predicted lift support: Moderate lift support. Current "
                            "buoyancy 56 percent. Lift class: Moderate. Physics confidence: Medium. Medium confidence "
                            "· mixed explicit and estimated evidence. Target compatibility: Within target. Target "
                            "source: Club pop-up. Target range 40 to 70 percent. Qualitative prediction only. Exact "
                            "floating force is not calculated.. Hook weight is not modelled.. Bait diameter is not "
                            "included.. Prediction is qualitative. Hook weight and bait diameter are not modelled."));
}

// Gives a buoyancy of 0.55 and a range that contains it, then switches the overlay off. If the
// builder ignored that switch the result would be "Within target"; instead the bounds stay unknown
// and the status drops to informational.
void TestHookbaitPerformancePresentation::targetNeedsOverlay()
{
    HookbaitSetupSnapshot s = hookbait(BaitType::Popup, HookbaitLiftClass::Moderate);
    s.overlayAvailable = false;
    const HookbaitPerformancePresentation p = HookbaitPerformancePresentationBuilder::build({s, rangeTarget(0.4, 0.7)});
    QVERIFY(!p.targetShown);
    QVERIFY(!p.targetLowerKnown && !p.targetUpperKnown);
    QCOMPARE(p.targetCompatibility, QStringLiteral("Informational prediction"));
    QCOMPARE(p.buoyancyStatus.band, MetricStatusBand::Informational);
    QCOMPARE(p.buoyancyStatus.explanation,
             QStringLiteral("Buoyancy tendency is shown as informational magnitude only. No active authoritative "
                            "target is available."));
    QVERIFY2(p.accessibleText.contains(QStringLiteral("Informational prediction. No calibrated target overlay is shown.")),
             qPrintable(p.accessibleText));
    // A target that is not displayed must not be named to a listener either.
    QVERIFY(!p.accessibleText.contains(QStringLiteral("Target source")));
}

void TestHookbaitPerformancePresentation::targetCompatibility_data()
{
    QTest::addColumn<double>("buoyancy");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QString>("compatibility");

    QTest::addRow("far below") << 0.05 << true << "Below target";
    // 0.39 misses the lower bound by only 0.01 and still gets the same word as 0.05: the text does
    // not grade the distance.
    QTest::addRow("just below") << 0.39 << true << "Below target";
    QTest::addRow("within") << 0.5 << true << "Within target";
    QTest::addRow("far above") << 0.95 << true << "Above target";
    // The value 0.5 would be within the range, so "Unknown" can only come from the known flag
    // taking precedence over the number.
    QTest::addRow("unknown buoyancy") << 0.5 << false << "Unknown";
}

void TestHookbaitPerformancePresentation::targetCompatibility()
{
    QFETCH(double, buoyancy);
    QFETCH(bool, known);
    QFETCH(QString, compatibility);
    HookbaitSetupSnapshot s = hookbait(BaitType::Wafter, HookbaitLiftClass::Moderate, buoyancy);
    s.buoyancyKnown = known;
    const HookbaitPerformancePresentation p = HookbaitPerformancePresentationBuilder::build({s, rangeTarget(0.4, 0.7)});
    // The target stays visible even when the buoyancy is unknown; just the current percentage
    // disappears from the text, as the last check confirms.
    QVERIFY(p.targetShown);
    QCOMPARE(p.targetCompatibility, compatibility);
    QCOMPARE(p.accessibleText.contains(QStringLiteral("Current buoyancy")), known);
}

// One bit mask feeds three separate outputs, which need not have the same length. The value 15
// gives three texts, one summary and four codes, because the first two codes share a sentence.
void TestHookbaitPerformancePresentation::limitations_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("codes");

    // Zero flags still give the basic qualitative statement as text and summary, but no code. An
    // empty code list therefore does not mean an empty text list.
    QTest::addRow("none") << 0 << QStringList{"Qualitative prediction only."} << "Qualitative prediction"
                          << QStringList{};
    QTest::addRow("always-on four")
        << 15
        << QStringList{"Qualitative prediction only. Exact floating force is not calculated.",
                       "Hook weight is not modelled.", "Bait diameter is not included."}
        << "Qualitative prediction · hook and diameter are not modelled"
        << QStringList{"qualitative_prediction", "no_physical_force", "no_hook_weight_model", "no_diameter_physics"};
    // The summary has a single phrase for hook and diameter, so bit 8 alone brings in both words,
    // while the text list names only the diameter.
    QTest::addRow("only the diameter") << 8 << QStringList{"Bait diameter is not included."}
                                       << "hook and diameter are not modelled" << QStringList{"no_diameter_physics"};
    // These three bits, 112 together, add texts and codes but leave the summary as it is for zero
    // flags.
    QTest::addRow("data limits")
        << 16 + 32 + 64
        << QStringList{"Limited ingredient physics data.", "Most ingredient physics are estimated.",
                       "No calibrated target is available."}
        << "Qualitative prediction"
        << QStringList{"sparse_physics_metadata", "heuristic_dominant", "no_calibrated_target"};
}

void TestHookbaitPerformancePresentation::limitations()
{
    QFETCH(int, flags);
    QFETCH(QStringList, texts);
    QFETCH(QString, summary);
    QFETCH(QStringList, codes);
    // Lists are compared element by element, so the order of texts and codes is part of what is
    // checked.
    QCOMPARE(HookbaitPerformancePresentationBuilder::limitationTexts(flags), texts);
    QCOMPARE(HookbaitPerformancePresentationBuilder::limitationsSummary(flags), summary);
    QCOMPARE(hookbaitLimitationCodes(flags), codes);
}

void TestHookbaitPerformancePresentation::targetFromProfile_data()
{
    QTest::addColumn<ReferenceTargetProperty>("property");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("point");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<QString>("sourceLabel");

    // Marks a column whose optional must be empty. The test recognises it with std::isnan, because
    // NaN never compares equal, not even to itself.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The unit is matched after trimming and without regard to case, then the bounds are divided
    // by 100: 40 becomes 0.40 and 70 becomes 0.70.
    QTest::addRow("Score100 with spaces, 40 to 70")
        << buoyancyProperty(QStringLiteral(" Score100 "), 40.0, 70.0) << "Club pop-up" << true
        << int(MetricScaleKind::Range) << 0.40 << 0.70 << nan << nan << "Club pop-up";
    // Only score100 is scaled. With another unit 40.0 stays 40.0, even where the unit's name
    // suggests a percentage.
    QTest::addRow("other unit taken as stored") << buoyancyProperty(QStringLiteral("percent"), 40.0, 70.0) << "Club"
                                                << true << int(MetricScaleKind::Range) << 40.0 << 70.0 << nan << nan
                                                << "Club";
    // One bound plus a preferred value gives a point target at 0.60. Its tolerance works out as
    // (0.15 + 0.000001) * 0.1 = 0.0150001. The empty display name makes the source label fall back
    // to the profile id.
    QTest::addRow("prefer near, minimum only")
        << buoyancyProperty(QStringLiteral("score100"), 50.0, std::nullopt, 60.0, ReferenceComparisonMode::PreferNear)
        << "" << true << int(MetricScaleKind::Point) << 0.50 << nan << 0.60 << (0.60 * 0.25 + 0.000001) * 0.1
        << "club_popup";
    // Range mode needs both bounds. The columns after the false are fillers, since the test
    // returns before it reads them.
    QTest::addRow("range with one bound is no target")
        << buoyancyProperty(QStringLiteral("score100"), 40.0, std::nullopt) << "Club" << false << 0 << nan << nan
        << nan << nan << "";
    // Two bounds win over the PreferNear mode: the kind is Range, the preferred value is kept as
    // the point, and no tolerance is set.
    QTest::addRow("prefer near with both bounds stays a range")
        << buoyancyProperty(QStringLiteral("score100"), 40.0, 70.0, 60.0, ReferenceComparisonMode::PreferNear)
        << "Club" << true << int(MetricScaleKind::Range) << 0.40 << 0.70 << 0.60 << nan << "Club";
}

void TestHookbaitPerformancePresentation::targetFromProfile()
{
    QFETCH(ReferenceTargetProperty, property);
    QFETCH(QString, displayName);
    QFETCH(bool, expected);
    QFETCH(int, kind);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(double, point);
    QFETCH(double, tolerance);
    QFETCH(QString, sourceLabel);

    ReferenceProfile profile;
    profile.profileId = QStringLiteral("club_popup");
    profile.displayName = displayName;
    // Placed ahead of the buoyancy property so that the lookup has to go by id; taking the first
    // entry would yield 0.1 to 0.2.
    ReferenceTargetProperty other;
    other.propertyId = QStringLiteral("hardness");
    other.min = 0.1;
    other.max = 0.2;
    profile.targetProperties = {other, property};

    const std::optional<MetricTarget> target = hookbaitTargetFromReferenceProfile(profile);
    QCOMPARE(target.has_value(), expected);
    // Rows that expect no target are finished here, as dereferencing the empty optional below
    // would be undefined behaviour.
    if (!target)
        return;
    QCOMPARE(int(target->kind), kind);
    QCOMPARE(target->id, QStringLiteral("club_popup"));
    QCOMPARE(target->sourceLabel, sourceLabel);
    // For each optional, presence is checked before the value, so a bound that appears
    // unexpectedly fails just as a wrong one does.
    QCOMPARE(target->lower.has_value(), !std::isnan(lower));
    if (target->lower)
        QVN_COMPARE_NEAR(*target->lower, lower, 1e-12);
    QCOMPARE(target->upper.has_value(), !std::isnan(upper));
    if (target->upper)
        QVN_COMPARE_NEAR(*target->upper, upper, 1e-12);
    QCOMPARE(target->point.has_value(), !std::isnan(point));
    if (target->point)
        QVN_COMPARE_NEAR(*target->point, point, 1e-12);
    QCOMPARE(target->tolerance.has_value(), !std::isnan(tolerance));
    if (target->tolerance)
        QVN_COMPARE_NEAR(*target->tolerance, tolerance, 1e-15);
    // The fallback of -1.0 turns an absent margin into an ordinary failed comparison. Each row
    // that yields a target expects 0.1.
    QVN_COMPARE_NEAR(target->farMarginFraction.value_or(-1.0), 0.1, 1e-12);
}

void TestHookbaitPerformancePresentation::compareNotes_data()
{
    QTest::addColumn<int>("kindA");
    QTest::addColumn<int>("kindB");
    QTest::addColumn<bool>("targetA");
    QTest::addColumn<bool>("targetB");
    QTest::addColumn<bool>("sameType");
    QTest::addColumn<bool>("bothTargets");
    QTest::addColumn<QString>("note");

    const QString differentKinds = QStringLiteral(
        "Popup and Wafter targets describe different intended behavior, so their target statuses are shown separately "
        "rather than ranked against each other. Current values, confidence and evidence remain available.");
    const QString perRecipe = QStringLiteral("Target compatibility is shown per recipe where an accepted target exists.");
    // Both sides are given a target, yet bothTargets is expected false: targets of different bait
    // types do not count as a comparable pair.
    QTest::addRow("pop-up against wafter") << int(BaitType::Popup) << int(BaitType::Wafter) << true << true << false
                                           << false << differentKinds;
    QTest::addRow("two pop-ups, one target") << int(BaitType::Popup) << int(BaitType::Popup) << true << false << true
                                             << false << perRecipe;
    // With equal types and two targets there is nothing to explain, so the note is empty.
    QTest::addRow("two wafters, both targets") << int(BaitType::Wafter) << int(BaitType::Wafter) << true << true
                                               << true << true << "";
}

void TestHookbaitPerformancePresentation::compareNotes()
{
    QFETCH(int, kindA);
    QFETCH(int, kindB);
    QFETCH(bool, targetA);
    QFETCH(bool, targetB);
    QFETCH(bool, sameType);
    QFETCH(bool, bothTargets);
    QFETCH(QString, note);
    // Held as an optional so that the conditional expressions below have a common type with
    // std::nullopt.
    const std::optional<MetricTarget> target = rangeTarget(0.4, 0.7);
    const HookbaitComparePresentation c = HookbaitComparePresentationBuilder::build(
        compareInput(hookbait(BaitType(kindA), HookbaitLiftClass::Moderate), targetA ? target : std::nullopt),
        compareInput(hookbait(BaitType(kindB), HookbaitLiftClass::Weak), targetB ? target : std::nullopt));
    QCOMPARE(c.applicable, 1);
    QCOMPARE(c.sameType, sameType);
    QCOMPARE(c.bothTargets, bothTargets);
    QCOMPARE(c.note, note);
    // The note closes the spoken text. Any string ends with an empty one, so for the row without a
    // note the comparison above is the one that decides.
    QVERIFY2(c.accessibleText.endsWith(note), qPrintable(c.accessibleText));
    QCOMPARE(c.sideA.limitationCodes.size(), 4);
}

// One hookbait is enough to make the comparison applicable. The boilie side then receives the type
// label "Boilie", although its own presentation leaves that label empty, so the comparison builder
// has to fill it in.
void TestHookbaitPerformancePresentation::compareBoilieSide()
{
    HookbaitSetupSnapshot boilie;
    const HookbaitComparePresentation c = HookbaitComparePresentationBuilder::build(
        compareInput(hookbait(BaitType::Popup, HookbaitLiftClass::Moderate, 0.5), rangeTarget(0.4, 0.7)),
        compareInput(boilie));
    QCOMPARE(c.applicable, 1);
    QVERIFY(!c.sameType);
    QVERIFY(c.note.isEmpty());
    QCOMPARE(c.sideB.applicable, 0);
    QCOMPARE(c.sideB.typeLabel, QStringLiteral("Boilie"));
    QCOMPARE(c.sideB.notApplicableLabel, QStringLiteral("Not applicable"));
    // Side A is spelled out field by field, while side B shrinks to "Not applicable" and
    // contributes no values.
    QCOMPARE(c.accessibleText, QStringLiteral("Hookbait comparison. A type Popup. A lift Moderate. A buoyancy 50 "
                                              "percent. A physics confidence Medium. A target Within target. B: Not "
                                              "applicable"));

    // With a boilie on both sides nothing is compared, and even the type labels filled in above
    // stay empty.
    const HookbaitComparePresentation none =
        HookbaitComparePresentationBuilder::build(compareInput(boilie), compareInput(boilie));
    QCOMPARE(none.applicable, 0);
    QVERIFY(none.sideA.typeLabel.isEmpty());
    QVERIFY(none.accessibleText.isEmpty());
}

// Supplies main() with a QCoreApplication, so the tests run without a display. The include after
// it is required because a Q_OBJECT class defined in a .cpp file needs its generated code in the
// same translation unit.
QTEST_GUILESS_MAIN(TestHookbaitPerformancePresentation)
#include "TestHookbaitPerformancePresentation.moc"
