/*
 * Pins down how RecipeCharacter::compare turns two character profiles into one comparison, and
 * tests groupDistance and laneRoleIn directly. The compare tests start from comparableProfile()
 * and change only the fields under study. The result has layers: a state that says how far the two
 * can be compared, a distance and dominant lanes for each group, an overall magnitude, and ordered
 * lists of lane and ingredient changes. An insufficient state blanks the magnitude and the lists
 * but not the group figures. Many data rows sit on or near a limit, so they also record where the
 * rules switch.
 */
#include "CharacterFixture.h"

#include "analysis/character/RecipeCharacterComparison.h"

#include <QtTest>

#include <limits>

namespace {

namespace Lane = CharacterLane;
namespace Kind = CharacterChangeKind;
namespace Magnitude = CharacterChangeMagnitude;
namespace State = CharacterComparisonState;
namespace Role = CharacterRole;
using CharacterFixture::comparableProfile;
using CharacterFixture::contribution;
using CharacterFixture::share;
using ShareList = QList<CharacterLaneShare>;
constexpr int kBase = CharacterLaneGroup::BaseIdentity;
constexpr int kSensory = CharacterLaneGroup::SensoryDirection;

/** "lane:kind" per lane change, in list order. */
QStringList laneChanges(const RecipeCharacterComparison &c)
{
    // The kind is printed as its number, so the expected strings depend on the numbering:
    // "spicy:1" is the spicy lane with Kind::Added.
    QStringList out;
    for (const CharacterLaneChange &change : c.laneChanges)
        out << QStringLiteral("%1:%2").arg(RecipeCharacter::laneId(change.lane)).arg(change.kind);
    return out;
}

/** A group at distance `distance` from an empty one: one lane holding twice the distance. */
void spreadAway(CharacterGroupSummary &summary, int lane, double distance)
{
    // The distance is half the sum of the share differences, so a single share of 0.6 against an
    // empty group is 0.3 away. A distance of zero leaves the list untouched instead of adding an
    // entry without a share.
    if (distance > 0.0)
        summary.laneShares = {share(lane, 2.0 * distance)};
}

void setDominant(CharacterGroupSummary &summary, int lane)
{
    // Only the dominance fields are set; laneShares and the roles in it stay as they are. A test
    // can therefore change the dominant lane without moving the distance.
    summary.hasDominant = true;
    summary.dominantLane = lane;
}

} // namespace

// Data columns carry their values as meta types, so the list type has to be declared before
// addColumn and QFETCH use it. The macro has to stand outside any namespace, which is why it
// follows the anonymous one.
Q_DECLARE_METATYPE(ShareList)

class TestRecipeCharacterComparison : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the slots in this order and does not treat a slot ending in _data as a test. It
    // calls that slot before the test of the same name, to fill the rows.
    void identicalProfilesArePreserved();
    void state_data();
    void state();
    void notComparableStillFillsGroups();
    void baitTypes_data();
    void baitTypes();
    void magnitude_data();
    void magnitude();
    void disjointBaseWithBothDominantsChanged_data();
    void disjointBaseWithBothDominantsChanged();
    void laneChangeKind_data();
    void laneChangeKind();
    void uncomparableLanesNeverChange();
    void laneChangeOrder();
    void ingredientChanges();
    void groupDistance_data();
    void groupDistance();
    void laneRoleIn_data();
    void laneRoleIn();
};

// Both arguments are the same object, so any reported difference would come from the comparison
// itself. QCOMPARE checks doubles relative to their size, which leaves no tolerance against 0.0:
// the three distances have to be exactly zero.
void TestRecipeCharacterComparison::identicalProfilesArePreserved()
{
    RecipeCharacterProfile p = comparableProfile();
    p.base.laneShares = {share(Lane::Fishmeal, 0.7, Role::Dominant), share(Lane::Birdfood, 0.3, Role::Supporting)};
    setDominant(p.base, Lane::Fishmeal);
    p.sensory.laneShares = {share(Lane::Sweet, 1.0, Role::Dominant)};
    p.contributions = {contribution(QStringLiteral("fishmeal"), kBase, Lane::Fishmeal, 0.7)};
    p.issues = QStringList{QStringLiteral("dominance_tie"), QStringLiteral("low_lane_coverage")};
    p.recipeKey = QStringLiteral("r");

    const RecipeCharacterComparison c = RecipeCharacter::compare(p, p);
    QCOMPARE(c.state, int(State::Comparable));
    QCOMPARE(c.magnitude, int(Magnitude::Preserved));
    QCOMPARE(c.base.distance01, 0.0);
    QCOMPARE(c.sensory.distance01, 0.0);
    QCOMPARE(c.functional.distance01, 0.0);
    QVERIFY2(c.laneChanges.isEmpty(), qPrintable(laneChanges(c).join(',')));
    QVERIFY(c.ingredientChanges.isEmpty());
    // The same two issues arrive from both sides and are listed once each, in the order the
    // profile has them.
    QCOMPARE(c.issues, p.issues);
    QCOMPARE(c.leftRecipeKey, QStringLiteral("r"));
    QCOMPARE(c.rightRecipeKey, QStringLiteral("r"));
    QCOMPARE(c.base.group, int(kBase));
    QCOMPARE(c.functional.group, int(CharacterLaneGroup::FunctionalTechnical));
}

// The two coverage limits differ at the edge. For an unknown profile 0.05 is still too little and
// 0.06 of sensory coverage is enough, while a base coverage of exactly 0.15 already counts as
// Comparable.
void TestRecipeCharacterComparison::state_data()
{
    QTest::addColumn<int>("availability");
    QTest::addColumn<int>("confidence");
    QTest::addColumn<double>("baseCoverage");
    QTest::addColumn<double>("sensoryCoverage");
    QTest::addColumn<int>("state");

    // Availability and confidence are given as plain numbers, so renumbering the constants changes
    // what these rows test. The int() casts on the states matter as well: a row value must have
    // exactly the type of its column, or QtTest aborts.
    QTest::addRow("unknown at 0.05 coverage is not usable") << 3 << 0 << 0.05 << 0.05 << int(State::NotComparable);
    QTest::addRow("unknown with sensory evidence is usable") << 3 << 0 << 0.0 << 0.06 << int(State::PartiallyComparable);
    QTest::addRow("unavailable whatever its coverage") << 4 << 0 << 0.9 << 0.9 << int(State::NotComparable);
    QTest::addRow("technical base without coverage") << 1 << 0 << 0.0 << 0.0 << int(State::PartiallyComparable);
    QTest::addRow("base coverage exactly 0.15") << 0 << 1 << 0.15 << 0.0 << int(State::Comparable);
    // Coverage of 0.5 in both groups does not make up for insufficient confidence. One such side
    // is enough to lower the result to partial.
    QTest::addRow("insufficient confidence") << 0 << 3 << 0.5 << 0.5 << int(State::PartiallyComparable);
    QTest::addRow("mixed, covered") << 2 << 2 << 0.5 << 0.5 << int(State::Comparable);
}

void TestRecipeCharacterComparison::state()
{
    QFETCH(int, availability);
    QFETCH(int, confidence);
    QFETCH(double, baseCoverage);
    QFETCH(double, sensoryCoverage);
    QFETCH(int, state);

    RecipeCharacterProfile side = comparableProfile();
    side.availability = availability;
    side.confidence = confidence;
    side.baseCoverage01 = baseCoverage;
    side.sensoryCoverage01 = sensoryCoverage;
    RecipeCharacterProfile other = comparableProfile();
    // The other side sits on the 0.15 limit and is good enough for Comparable, so a lower state
    // comes from the side under test. Comparing in both directions shows that it does not matter
    // which argument is the weaker one.
    other.baseCoverage01 = 0.15;
    QCOMPARE(RecipeCharacter::compare(side, other).state, state);
    QCOMPARE(RecipeCharacter::compare(other, side).state, state);
}

// An unusable left side withholds the verdict but not the measurements: the group distances, the
// dominant lanes and the bait type flag are still filled in.
void TestRecipeCharacterComparison::notComparableStillFillsGroups()
{
    RecipeCharacterProfile left = comparableProfile();
    left.availability = CharacterAvailability::Unknown;
    left.baseCoverage01 = 0.05;
    left.sensoryCoverage01 = 0.05;
    left.baitType = BaitType::Boilie;
    left.base.laneShares = {share(Lane::Fishmeal, 1.0)};
    setDominant(left.base, Lane::Fishmeal);
    left.issues = QStringList{QStringLiteral("low_lane_coverage")};
    left.contributions = {contribution(QStringLiteral("fishmeal"), kBase, Lane::Fishmeal, 1.0)};
    RecipeCharacterProfile right = comparableProfile();
    right.baitType = BaitType::Popup;
    right.base.laneShares = {share(Lane::Birdfood, 1.0)};
    setDominant(right.base, Lane::Birdfood);

    const RecipeCharacterComparison c = RecipeCharacter::compare(left, right);
    QCOMPARE(c.state, int(State::NotComparable));
    QCOMPARE(c.magnitude, int(Magnitude::Unknown));
    // The low_lane_coverage issue of the left profile is not passed on. The result carries a
    // single issue that gives the reason for the missing verdict.
    QCOMPARE(c.issues, QStringList{QStringLiteral("insufficient_character_coverage")});
    // The lists stay empty although the base moves from fishmeal to birdfood, so an empty list
    // means "no change" only when the state is not NotComparable.
    QVERIFY(c.laneChanges.isEmpty());
    QVERIFY(c.ingredientChanges.isEmpty());
    QCOMPARE(c.base.distance01, 1.0);
    QVERIFY(c.base.dominantChanged);
    QCOMPARE(c.base.leftDominantLane, int(Lane::Fishmeal));
    QCOMPARE(c.base.rightDominantLane, int(Lane::Birdfood));
    QVERIFY(c.functional.crossBaitType);
}

void TestRecipeCharacterComparison::baitTypes_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("differ");

    // The text becomes a bait type before the profiles are compared, so "Boilie" and " boilie "
    // end up as the same type.
    QTest::addRow("case and blanks") << QStringLiteral("Boilie") << QStringLiteral(" boilie ") << false;
    QTest::addRow("boilie and popup") << QStringLiteral("boilie") << QStringLiteral("popup") << true;
}

void TestRecipeCharacterComparison::baitTypes()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(bool, differ);

    RecipeCharacterProfile l = comparableProfile();
    l.baitType = baitTypeFromText(left);
    l.issues = QStringList{QStringLiteral("dominance_tie")};
    RecipeCharacterProfile r = comparableProfile();
    r.baitType = baitTypeFromText(right);
    r.issues = QStringList{QStringLiteral("dominance_tie"), QStringLiteral("low_lane_coverage")};

    const RecipeCharacterComparison c = RecipeCharacter::compare(l, r);
    QCOMPARE(c.functional.crossBaitType, differ);
    // The flag is raised on the functional group alone. Base and sensory stay unmarked even for a
    // boilie against a popup.
    QVERIFY(!c.base.crossBaitType);
    QVERIFY(!c.sensory.crossBaitType);
    // Issues are merged with the left side first and without repeats: dominance_tie is on both
    // sides but appears once, and low_lane_coverage follows from the right. The bait type issue
    // comes after them, and only when the types differ.
    QStringList issues{QStringLiteral("dominance_tie"), QStringLiteral("low_lane_coverage")};
    if (differ)
        issues << QStringLiteral("cross_bait_type_functional_context");
    QCOMPARE(c.issues, issues);
    QCOMPARE(c.leftBaitType, baitTypeFromText(left));
    QCOMPARE(c.rightBaitType, baitTypeFromText(right));
}

// Column "plain" is the magnitude expected from confident profiles, "limited" the one for the same
// figures when one side has insufficient confidence. Limited evidence gives a more careful answer:
// a small shift becomes SlightlyShifted instead of Preserved, and a meaningful or fundamental
// change becomes Unknown. Only the row in which nothing moved stays Preserved.
void TestRecipeCharacterComparison::magnitude_data()
{
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("sensory");
    QTest::addColumn<double>("functional");
    QTest::addColumn<bool>("baseDominantChanged");
    QTest::addColumn<bool>("sensoryDominantChanged");
    QTest::addColumn<int>("plain");
    QTest::addColumn<int>("limited");

    QTest::addRow("nothing moved") << 0.0 << 0.0 << 0.0 << false << false << int(Magnitude::Preserved)
                                   << int(Magnitude::Preserved);
    // Base 0.05 and sensory 0.08 alone would still be Preserved, as the next row shows. Raising
    // the functional distance from 0.2 to 0.3 is what tips the result.
    QTest::addRow("functional 0.3 blocks preserved") << 0.05 << 0.08 << 0.3 << false << false
                                                     << int(Magnitude::SlightlyShifted) << int(Magnitude::SlightlyShifted);
    QTest::addRow("small shifts, functional 0.2") << 0.05 << 0.08 << 0.2 << false << false << int(Magnitude::Preserved)
                                                  << int(Magnitude::SlightlyShifted);
    QTest::addRow("base 0.3") << 0.3 << 0.1 << 0.0 << false << false << int(Magnitude::MeaningfullyChanged)
                              << int(Magnitude::Unknown);
    QTest::addRow("base 0.5 and sensory 0.45") << 0.5 << 0.45 << 0.0 << false << false
                                               << int(Magnitude::FundamentallyChanged) << int(Magnitude::Unknown);
    // The distances of 0.05 are small in this row and the next, so the dominant lanes decide: one
    // change gives MeaningfullyChanged, two give FundamentallyChanged.
    QTest::addRow("only the base dominant changed") << 0.05 << 0.05 << 0.0 << true << false
                                                    << int(Magnitude::MeaningfullyChanged) << int(Magnitude::Unknown);
    QTest::addRow("both dominants changed") << 0.05 << 0.05 << 0.0 << true << true
                                            << int(Magnitude::FundamentallyChanged) << int(Magnitude::Unknown);
    // Too far for Preserved, yet short of the base distance of 0.3 that an earlier row rates as
    // MeaningfullyChanged.
    QTest::addRow("between the bands") << 0.2 << 0.15 << 0.0 << false << false << int(Magnitude::SlightlyShifted)
                                       << int(Magnitude::SlightlyShifted);
}

void TestRecipeCharacterComparison::magnitude()
{
    QFETCH(double, base);
    QFETCH(double, sensory);
    QFETCH(double, functional);
    QFETCH(bool, baseDominantChanged);
    QFETCH(bool, sensoryDominantChanged);
    QFETCH(int, plain);
    QFETCH(int, limited);

    RecipeCharacterProfile left = comparableProfile();
    RecipeCharacterProfile right = comparableProfile();
    spreadAway(right.base, Lane::Birdfood, base);
    spreadAway(right.sensory, Lane::Sweet, sensory);
    spreadAway(right.functional, Lane::StructuralBase, functional);
    // The dominant lane need not match the shares. In the row "base 0.3" the right base holds only
    // birdfood, with a share of 0.6, while fishmeal stays dominant on both sides; this keeps
    // distance and dominance independent inputs.
    setDominant(left.base, Lane::Fishmeal);
    setDominant(right.base, baseDominantChanged ? Lane::Birdfood : Lane::Fishmeal);
    setDominant(left.sensory, Lane::Fruity);
    setDominant(right.sensory, sensoryDominantChanged ? Lane::Sweet : Lane::Fruity);

    RecipeCharacterComparison c = RecipeCharacter::compare(left, right);
    QCOMPARE(c.state, int(State::Comparable));
    // An absolute tolerance is needed because some rows expect 0.0, where QCOMPARE would accept
    // nothing but an exact match.
    QVERIFY2(std::abs(c.base.distance01 - base) <= 1e-12, qPrintable(QString::number(c.base.distance01)));
    QVERIFY2(std::abs(c.functional.distance01 - functional) <= 1e-12,
             qPrintable(QString::number(c.functional.distance01)));
    QCOMPARE(c.base.dominantChanged, baseDominantChanged);
    QCOMPARE(c.sensory.dominantChanged, sensoryDominantChanged);
    QCOMPARE(c.magnitude, plain);

    // Limited through an insufficient confidence (which also makes the comparison partial).
    right.confidence = CharacterConfidence::Insufficient;
    // Only the confidence has changed since the first call, so a different magnitude is due to
    // that alone.
    c = RecipeCharacter::compare(left, right);
    QCOMPARE(c.state, int(State::PartiallyComparable));
    QCOMPARE(c.magnitude, limited);
}

void TestRecipeCharacterComparison::disjointBaseWithBothDominantsChanged_data()
{
    QTest::addColumn<int>("rightConfidence");
    QTest::addColumn<int>("magnitude");

    QTest::addRow("confident") << int(CharacterConfidence::Medium) << int(Magnitude::FundamentallyChanged);
    QTest::addRow("insufficient confidence") << int(CharacterConfidence::Insufficient) << int(Magnitude::Unknown);
}

// With no lane in common, the shares of 1.0 on each side differ by 2.0 in total, and half of that
// is the distance of 1.0. Insufficient confidence leaves this distance alone and withholds only
// the magnitude.
void TestRecipeCharacterComparison::disjointBaseWithBothDominantsChanged()
{
    QFETCH(int, rightConfidence);
    QFETCH(int, magnitude);

    RecipeCharacterProfile left = comparableProfile();
    left.base.laneShares = {share(Lane::Fishmeal, 1.0, Role::Dominant)};
    setDominant(left.base, Lane::Fishmeal);
    left.sensory.laneShares = {share(Lane::MarineSignal, 1.0, Role::Dominant)};
    setDominant(left.sensory, Lane::MarineSignal);
    RecipeCharacterProfile right = comparableProfile();
    right.confidence = rightConfidence;
    right.base.laneShares = {share(Lane::Birdfood, 1.0, Role::Dominant)};
    setDominant(right.base, Lane::Birdfood);
    right.sensory.laneShares = {share(Lane::Sweet, 1.0, Role::Dominant)};
    setDominant(right.sensory, Lane::Sweet);

    const RecipeCharacterComparison c = RecipeCharacter::compare(left, right);
    QCOMPARE(c.base.distance01, 1.0);
    QCOMPARE(c.magnitude, magnitude);
    // A replaced lane counts twice: fishmeal is removed and birdfood added, marine_signal is
    // removed and sweet added. All four are listed even when the magnitude is Unknown, because the
    // pair is still partially comparable.
    QCOMPARE(laneChanges(c).size(), 4);
}

// Several kinds can fit one change, and the rows fix which one wins. A lane with a share on one
// side only is Added or Removed, even if its role there is Dominant. Becoming dominant beats a
// growing share, as in 0.3 to 0.5. A moving share beats any other role change, so 0.2 to 0.3 is
// Increased although accent turns into supporting. With equal shares the role decides.
void TestRecipeCharacterComparison::laneChangeKind_data()
{
    QTest::addColumn<double>("leftShare");
    QTest::addColumn<int>("leftRole");
    QTest::addColumn<double>("rightShare");
    QTest::addColumn<int>("rightRole");
    QTest::addColumn<int>("kind"); // 0: not listed

    QTest::addRow("none to accent") << 0.3 << int(Role::None) << 0.3 << int(Role::Accent) << int(Kind::RoleStrengthened);
    QTest::addRow("accent to supporting") << 0.3 << int(Role::Accent) << 0.3 << int(Role::Supporting)
                                          << int(Kind::RoleStrengthened);
    QTest::addRow("supporting to accent") << 0.3 << int(Role::Supporting) << 0.3 << int(Role::Accent)
                                          << int(Kind::RoleReduced);
    QTest::addRow("supporting to none") << 0.3 << int(Role::Supporting) << 0.3 << int(Role::None)
                                        << int(Kind::RoleReduced);
    QTest::addRow("accent to dominant while growing") << 0.3 << int(Role::Accent) << 0.5 << int(Role::Dominant)
                                                      << int(Kind::BecameDominant);
    QTest::addRow("dominant to supporting") << 0.5 << int(Role::Dominant) << 0.5 << int(Role::Supporting)
                                            << int(Kind::NoLongerDominant);
    QTest::addRow("share grows, role changes") << 0.2 << int(Role::Accent) << 0.3 << int(Role::Supporting)
                                               << int(Kind::Increased);
    QTest::addRow("share shrinks") << 0.4 << int(Role::Supporting) << 0.3 << int(Role::Supporting)
                                   << int(Kind::Decreased);
    QTest::addRow("added") << 0.0 << int(Role::None) << 0.2 << int(Role::Dominant) << int(Kind::Added);
    QTest::addRow("removed") << 0.2 << int(Role::Dominant) << 0.0 << int(Role::None) << int(Kind::Removed);
    // A gap of 1e-13 counts as rounding, so with an unchanged role the lane is left out of the
    // list.
    QTest::addRow("1e-13 apart, same role") << 0.30 << int(Role::Supporting) << 0.30 + 1e-13 << int(Role::Supporting)
                                            << 0;
}

void TestRecipeCharacterComparison::laneChangeKind()
{
    QFETCH(double, leftShare);
    QFETCH(int, leftRole);
    QFETCH(double, rightShare);
    QFETCH(int, rightRole);
    QFETCH(int, kind);

    RecipeCharacterProfile left = comparableProfile();
    RecipeCharacterProfile right = comparableProfile();
    // A share of zero means that the lane has no entry at all on that side. This is how the rows
    // produce Added and Removed, and a side without an entry is expected to report Role::None.
    if (leftShare > 0.0)
        left.sensory.laneShares = {share(Lane::Nutty, leftShare, leftRole)};
    if (rightShare > 0.0)
        right.sensory.laneShares = {share(Lane::Nutty, rightShare, rightRole)};

    const RecipeCharacterComparison c = RecipeCharacter::compare(left, right);
    if (kind == 0) {
        QVERIFY2(c.laneChanges.isEmpty(), qPrintable(laneChanges(c).join(',')));
        return;
    }
    QCOMPARE(c.laneChanges.size(), 1);
    const CharacterLaneChange &change = c.laneChanges.first();
    QCOMPARE(change.kind, kind);
    QCOMPARE(change.group, int(kSensory));
    QCOMPARE(change.leftRole, leftShare > 0.0 ? leftRole : int(Role::None));
    QCOMPARE(change.rightRole, rightShare > 0.0 ? rightRole : int(Role::None));
    // The delta runs from left to right, so a share going from 0.4 to 0.3 gives -0.1.
    QVERIFY2(std::abs(change.delta - (rightShare - leftShare)) <= 1e-12, qPrintable(QString::number(change.delta)));
}

// Unknown lanes, the neutral sensory lane and the marine family lane take no part in distances or
// lane changes. In the base group only fishmeal is left to compare, at 0.5 on both sides, which
// gives 0.0. The last argument of share() is passed for marine on the left only, yet the 1.0 on
// the right is ignored too.
void TestRecipeCharacterComparison::uncomparableLanesNeverChange()
{
    RecipeCharacterProfile left = comparableProfile();
    left.base.laneShares = {share(Lane::Fishmeal, 0.5), share(Lane::BaseUnknown, 0.5),
                            share(Lane::Marine, 0.5, Role::None, true)};
    left.sensory.laneShares = {share(Lane::NeutralSensory, 0.6), share(Lane::SensoryUnknown, 0.4)};
    RecipeCharacterProfile right = comparableProfile();
    right.base.laneShares = {share(Lane::Fishmeal, 0.5), share(Lane::Marine, 1.0)};
    right.contributions = {contribution(QStringLiteral("mystery"), kBase, Lane::BaseUnknown, 0.3),
                           contribution(QStringLiteral("fishmeal"), kBase, Lane::Marine, 0.5)};

    const RecipeCharacterComparison c = RecipeCharacter::compare(left, right);
    QCOMPARE(c.base.distance01, 0.0);
    QCOMPARE(c.sensory.distance01, 0.0);
    QVERIFY2(c.laneChanges.isEmpty(), qPrintable(laneChanges(c).join(',')));
    // An ingredient on an unknown lane is still a change; the marine family lane is not.
    QCOMPARE(c.ingredientChanges.size(), 1);
    QCOMPARE(c.ingredientChanges[0].ingredientId, QStringLiteral("mystery"));
    QCOMPARE(c.ingredientChanges[0].kind, int(Kind::Added));
}

// The larger change comes first, so spicy with 0.3 leads. The three lanes tied at 0.2 follow as
// birdfood, fruity and sweet; the input has sweet before fruity, so the order is not simply taken
// over from the profile.
void TestRecipeCharacterComparison::laneChangeOrder()
{
    RecipeCharacterProfile left = comparableProfile();
    RecipeCharacterProfile right = comparableProfile();
    right.sensory.laneShares = {share(Lane::Sweet, 0.2), share(Lane::Fruity, 0.2), share(Lane::Spicy, 0.3)};
    right.base.laneShares = {share(Lane::Birdfood, 0.2)};
    const RecipeCharacterComparison c = RecipeCharacter::compare(left, right);
    QCOMPARE(laneChanges(c), (QStringList{QStringLiteral("spicy:1"), QStringLiteral("birdfood:1"),
                                          QStringLiteral("fruity:1"), QStringLiteral("sweet:1")}));
}

// Contributions are matched by ingredient and lane together. Fishmeal therefore yields two
// separate changes, one for its base lane and one for its sensory lane.
void TestRecipeCharacterComparison::ingredientChanges()
{
    RecipeCharacterProfile left = comparableProfile();
    left.contributions = {contribution(QStringLiteral("fishmeal"), kBase, Lane::Fishmeal, 0.2),
                          contribution(QStringLiteral("fishmeal"), kSensory, Lane::MarineSignal, 0.1),
                          contribution(QStringLiteral("old"), kBase, Lane::Birdfood, 0.05),
                          contribution(QStringLiteral("same"), kBase, Lane::CerealSeed, 0.3)};
    RecipeCharacterProfile right = comparableProfile();
    CharacterContribution detailed = contribution(QStringLiteral("fishmeal"), kBase, Lane::Fishmeal, 0.1);
    detailed.evidenceLevel = CharacterEvidenceLevel::DetailedProfile;
    // The two entries for "same" add up to slightly more than 0.3 in floating point. The
    // ingredient is missing from the expected list, so that remainder must not count as a change.
    right.contributions = {detailed,
                           contribution(QStringLiteral("fishmeal"), kSensory, Lane::MarineSignal, 0.15),
                           contribution(QStringLiteral("same"), kBase, Lane::CerealSeed, 0.1),
                           contribution(QStringLiteral("same"), kBase, Lane::CerealSeed, 0.2),
                           contribution(QStringLiteral("new"), kSensory, Lane::Sweet, 0.05)};

    // Both fishmeal changes are expected with kind 3 although one falls and the other rises, so
    // the direction shows only in the sign of delta. The tie needs a tolerance as well: 0.15 - 0.1
    // comes out slightly below 0.05, and an exact sort by size would put marine_signal last
    // instead of second.
    const RecipeCharacterComparison c = RecipeCharacter::compare(left, right);
    QStringList got;
    for (const CharacterIngredientChange &change : c.ingredientChanges)
        got << QStringLiteral("%1/%2:%3").arg(change.ingredientId, RecipeCharacter::laneId(change.lane)).arg(change.kind);
    // 0.1 first; then the three changes of 0.05 by ingredient id. "same" sums 0.1 + 0.2 to its left 0.3.
    QCOMPARE(got, (QStringList{QStringLiteral("fishmeal/fishmeal:3"), QStringLiteral("fishmeal/marine_signal:3"),
                               QStringLiteral("new/sweet:1"), QStringLiteral("old/birdfood:2")}));
    const CharacterIngredientChange &first = c.ingredientChanges[0];
    QVERIFY2(std::abs(first.delta + 0.1) <= 1e-12, qPrintable(QString::number(first.delta)));
    QCOMPARE(first.leftContribution01, 0.2);
    QCOMPARE(first.rightContribution01, 0.1);
    QCOMPARE(first.group, int(kBase));
    // The expected evidence level is the one set on the right-hand contribution above.
    QCOMPARE(first.evidenceLevel, int(CharacterEvidenceLevel::DetailedProfile));
}

void TestRecipeCharacterComparison::groupDistance_data()
{
    QTest::addColumn<ShareList>("left");
    QTest::addColumn<ShareList>("right");
    QTest::addColumn<double>("distance");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addRow("identical") << ShareList{share(Lane::Sweet, 0.6), share(Lane::Fruity, 0.4)}
                               << ShareList{share(Lane::Fruity, 0.4), share(Lane::Sweet, 0.6)} << 0.0;
    QTest::addRow("disjoint") << ShareList{share(Lane::Sweet, 1.0)} << ShareList{share(Lane::Fruity, 1.0)} << 1.0;
    // Entries of one lane are added before the sides are compared: 0.3 + 0.3 against 0.6 leaves no
    // difference.
    QTest::addRow("entries of one lane are summed")
        << ShareList{share(Lane::Sweet, 0.3), share(Lane::Sweet, 0.3)} << ShareList{share(Lane::Sweet, 0.6)} << 0.0;
    QTest::addRow("half moved") << ShareList{share(Lane::Sweet, 1.0)}
                                << ShareList{share(Lane::Sweet, 0.5), share(Lane::Fruity, 0.5)} << 0.5;
    // A share that is not a number takes its lane out on both sides. Sweet is dropped together
    // with the 0.5 on the right, which leaves fruity: 0.2 / 2 = 0.1. Counting the missing share as
    // zero would give 0.35 instead.
    QTest::addRow("not a number is skipped") << ShareList{share(Lane::Sweet, nan), share(Lane::Fruity, 0.2)}
                                             << ShareList{share(Lane::Sweet, 0.5)} << 0.1;
    // Half of 1.5 + 1.5 would be 1.5, so shares that add up to more than 1 still cannot push the
    // distance past 1.
    QTest::addRow("clamped to 1") << ShareList{share(Lane::Sweet, 1.5)} << ShareList{share(Lane::Fruity, 1.5)} << 1.0;
}

void TestRecipeCharacterComparison::groupDistance()
{
    QFETCH(ShareList, left);
    QFETCH(ShareList, right);
    QFETCH(double, distance);

    CharacterGroupSummary l;
    l.laneShares = left;
    CharacterGroupSummary r;
    r.laneShares = right;
    const double got = RecipeCharacter::groupDistance(l, r);
    QVERIFY2(std::abs(got - distance) <= 1e-12, qPrintable(QStringLiteral("%1 vs %2").arg(got).arg(distance)));
    // The distance must be the same in both directions.
    const double back = RecipeCharacter::groupDistance(r, l);
    QVERIFY2(std::abs(back - distance) <= 1e-12, qPrintable(QStringLiteral("%1 vs %2").arg(back).arg(distance)));
}

void TestRecipeCharacterComparison::laneRoleIn_data()
{
    QTest::addColumn<int>("lane");
    QTest::addColumn<int>("role");

    QTest::addRow("share entry wins over the lists") << int(Lane::Sweet) << int(Role::Accent);
    QTest::addRow("first share entry of the lane") << int(Lane::Nutty) << int(Role::None);
    QTest::addRow("dominant lane") << int(Lane::Fruity) << int(Role::Dominant);
    QTest::addRow("supporting list") << int(Lane::Spicy) << int(Role::Supporting);
    QTest::addRow("accent list") << int(Lane::Oily) << int(Role::Accent);
    QTest::addRow("nowhere") << int(Lane::Creamy) << int(Role::None);
}

void TestRecipeCharacterComparison::laneRoleIn()
{
    QFETCH(int, lane);
    QFETCH(int, role);

    CharacterGroupSummary summary;
    // The lookup is ranked: share entries first, then the dominant lane, then the supporting and
    // accent lists. Sweet is also in the supporting list but keeps the Accent of its share entry.
    // Nutty has two entries and the first one counts, even though its role is None.
    summary.laneShares = {share(Lane::Sweet, 0.5, Role::Accent), share(Lane::Nutty, 0.2, Role::None),
                          share(Lane::Nutty, 0.1, Role::Supporting)};
    setDominant(summary, Lane::Fruity);
    // Fruity is both dominant and listed as supporting, and the expected role is Dominant.
    summary.supportingLanes = {Lane::Spicy, Lane::Sweet, Lane::Fruity};
    summary.accentLanes = {Lane::Oily};
    QCOMPARE(RecipeCharacter::laneRoleIn(summary, lane), role);
}

// The test class is declared in a .cpp file, so the code that moc generates for it has to be
// included here, after the class.
QTEST_GUILESS_MAIN(TestRecipeCharacterComparison)
#include "TestRecipeCharacterComparison.moc"
