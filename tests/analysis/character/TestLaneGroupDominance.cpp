/*
 * Turns lane masses of one group into shares, a dominant lane, supporting and accent lanes, a
 * state and issue codes, and checks each result against expected values. The table in
 * resolve_data() feeds resolve() one case at a time; each case fills a fresh summary, whose lists
 * are compared first and whose per-share roles must then agree with them. The other tests build
 * their own maps for empty evidence, share order, level counts and the summing of masses per lane.
 * A share is mass over total, so rows may use fractions or figures such as 62, 28 and 10.
 */
#include "analysis/character/CharacterLanes.h"
#include "analysis/character/LaneGroupDominance.h"

#include <QtTest>

namespace {

namespace Lane = CharacterLane;
constexpr int kBase = CharacterLaneGroup::BaseIdentity;
constexpr int kSensory = CharacterLaneGroup::SensoryDirection;
constexpr int kFunctional = CharacterLaneGroup::FunctionalTechnical;

/** Lane masses from lane/mass pairs; shares equal the masses when they add up to 1. */
LaneMassMap masses(std::initializer_list<std::pair<int, double>> lanes, int level = CharacterEvidenceLevel::CatalogMatch)
{
    // Assignment, not addition: a lane listed twice would keep its last mass. All lanes get the
    // same level.
    LaneMassMap map;
    for (const auto &[lane, mass] : lanes)
        map[lane] = LaneMass{mass, level};
    return map;
}

/** "lane:role" per share entry, in list order. */
QStringList roles(const CharacterGroupSummary &summary)
{
    // The role is written as its number: in "cereal_seed:1" the lane is dominant, 2 stands for
    // supporting and 0 for no role.
    QStringList out;
    for (const CharacterLaneShare &s : summary.laneShares)
        out << QStringLiteral("%1:%2").arg(RecipeCharacter::laneId(s.lane)).arg(s.role);
    return out;
}

} // namespace

// Lets Qt Test carry the map through the "laneMasses" column and back out with QFETCH.
Q_DECLARE_METATYPE(LaneMassMap)

class TestLaneGroupDominance : public QObject
{
    Q_OBJECT

private slots:
    void resolve_data();
    void resolve();
    void noMassIsNoEvidence();
    void sharesAndLevelCounts();
    void accumulateLane();
};

void TestLaneGroupDominance::resolve_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<LaneMassMap>("laneMasses");
    QTest::addColumn<double>("coverage");
    // States and lanes travel as plain int, hence the int() casts in the rows: a streamed value
    // must have the type of its column.
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("dominant"); // -1: none
    QTest::addColumn<QList<int>>("supporting");
    QTest::addColumn<QList<int>>("accents");
    QTest::addColumn<QStringList>("issues");

    using I = QList<int>;
    using S = QStringList;
    const int none = -1;
    // Fishmeal leads birdfood by only 0.05, which counts as a tie: no lane is dominant and the
    // issue is reported.
    QTest::addRow("tie 0.5 and 0.45")
        << kBase << masses({{Lane::Fishmeal, 0.5}, {Lane::Birdfood, 0.45}, {Lane::CerealSeed, 0.05}}) << 0.5
        << int(CharacterGroupState::Tie) << none << I{} << I{} << S{"dominance_tie"};
    QTest::addRow("0.6 dominant, 0.3 supporting")
        << kBase << masses({{Lane::Fishmeal, 0.6}, {Lane::Birdfood, 0.3}, {Lane::CerealSeed, 0.1}}) << 0.5
        << int(CharacterGroupState::Resolved) << int(Lane::Fishmeal) << I{Lane::Birdfood} << I{} << S{};
    QTest::addRow("0.6 dominant, 0.15 no role")
        << kBase << masses({{Lane::Fishmeal, 0.6}, {Lane::Birdfood, 0.15}, {Lane::CerealSeed, 0.25}}) << 0.5
        << int(CharacterGroupState::Resolved) << int(Lane::Fishmeal) << I{} << I{} << S{};
    // Birdfood at 0.2 is too weak to win ahead of cereal, so cereal is taken. It gets no
    // supporting role beside 0.7, while the same 0.2 does support a cereal share of 0.4 in
    // sharesAndLevelCounts().
    QTest::addRow("second walk finds cereal")
        << kBase << masses({{Lane::CerealSeed, 0.7}, {Lane::Birdfood, 0.2}, {Lane::Egg, 0.1}}) << 0.5
        << int(CharacterGroupState::Resolved) << int(Lane::CerealSeed) << I{} << I{} << S{};
    // Shares are 0.62, 0.28 and 0.10. Birdfood wins although cereal has more than twice its mass,
    // because cereal is considered only when no distinctive lane qualifies.
    QTest::addRow("distinctive lane at 0.28 keeps the first walk")
        << kBase << masses({{Lane::CerealSeed, 62.0}, {Lane::Birdfood, 28.0}, {Lane::Egg, 10.0}}) << 0.5
        << int(CharacterGroupState::Resolved) << int(Lane::Birdfood) << I{} << I{} << S{};
    // Same masses as in the second walk row; only the coverage drops from 0.5 to 0.15, and that
    // alone removes the dominant lane.
    QTest::addRow("low coverage")
        << kBase << masses({{Lane::CerealSeed, 0.7}, {Lane::Birdfood, 0.2}, {Lane::Egg, 0.1}}) << 0.15
        << int(CharacterGroupState::NoDominant) << none << I{} << I{} << S{"low_lane_coverage"};
    // Fishmeal is 0.055 ahead of birdfood, just beyond the gap of the tie row, so no tie is
    // reported, yet it does not become dominant. Cereal is nearer, 0.025 behind, and still causes
    // no tie.
    QTest::addRow("too close to lead")
        << kBase << masses({{Lane::Fishmeal, 0.36}, {Lane::Birdfood, 0.305}, {Lane::CerealSeed, 0.335}}) << 0.5
        << int(CharacterGroupState::NoDominant) << none << I{} << I{} << S{};
    // The only lane holds the whole group, so its share is 1.0 despite the small mass of 0.1.
    QTest::addRow("single functional lane")
        << kFunctional << masses({{Lane::StructuralBase, 0.1}}) << 0.5 << int(CharacterGroupState::Resolved)
        << int(Lane::StructuralBase) << I{} << I{} << S{};
    QTest::addRow("sensory dominant with supporting and accent")
        << kSensory
        << masses({{Lane::Sweet, 0.5}, {Lane::Fruity, 0.2}, {Lane::NeutralSensory, 0.15}, {Lane::Spicy, 0.1},
                   {Lane::Oily, 0.05}})
        << 0.5 << int(CharacterGroupState::Resolved) << int(Lane::Sweet) << I{Lane::Fruity} << I{Lane::Spicy} << S{};
    // Resolved does not imply a dominant lane: one accent is enough, so hasDominant has to be
    // checked separately.
    QTest::addRow("sensory accent without dominance")
        << kSensory << masses({{Lane::Sweet, 0.1}, {Lane::NeutralSensory, 0.9}}) << 0.5
        << int(CharacterGroupState::Resolved) << none << I{} << I{Lane::Sweet} << S{};
    QTest::addRow("salty and unknown take no sensory role")
        << kSensory << masses({{Lane::Sweet, 0.6}, {Lane::Salty, 0.25}, {Lane::SensoryUnknown, 0.15}}) << 0.5
        << int(CharacterGroupState::Resolved) << int(Lane::Sweet) << I{} << I{} << S{};
    QTest::addRow("only neutral and salty sensory lanes")
        << kSensory << masses({{Lane::NeutralSensory, 0.7}, {Lane::Salty, 0.3}}) << 0.1
        << int(CharacterGroupState::NoDominant) << none << I{} << I{} << S{"low_lane_coverage"};
    // The functional group still names a lane after a tie. It goes into the supporting list, the
    // state becomes Resolved and the tie stays on record as an issue.
    QTest::addRow("functional tie falls back to the first lane")
        << kFunctional << masses({{Lane::StructuralBase, 0.5}, {Lane::NaturalFoodBase, 0.5}}) << 0.5
        << int(CharacterGroupState::Resolved) << none << I{Lane::NaturalFoodBase} << I{} << S{"dominance_tie"};
    QTest::addRow("functional fallback skips the neutral base")
        << kFunctional
        << masses({{Lane::TechnicalNeutralBase, 0.5}, {Lane::StructuralBase, 0.3}, {Lane::HydrolysateRich, 0.2}})
        << 0.1 << int(CharacterGroupState::Resolved) << none << I{Lane::StructuralBase} << I{}
        << S{"low_lane_coverage"};
    // The neutral base has 0.25 but cannot be the fallback, and the others stop at 0.19, below the
    // 0.2 needed.
    QTest::addRow("functional without a lane at 0.2")
        << kFunctional
        << masses({{Lane::TechnicalNeutralBase, 0.25}, {Lane::StructuralBase, 0.19}, {Lane::HydrolysateRich, 0.18},
                   {Lane::NaturalFoodBase, 0.19}, {Lane::HighSignalLowFood, 0.19}})
        << 0.1 << int(CharacterGroupState::NoDominant) << none << I{} << I{} << S{"low_lane_coverage"};
}

void TestLaneGroupDominance::resolve()
{
    QFETCH(int, group);
    QFETCH(LaneMassMap, laneMasses);
    QFETCH(double, coverage);
    QFETCH(int, state);
    QFETCH(int, dominant);
    QFETCH(QList<int>, supporting);
    QFETCH(QList<int>, accents);
    QFETCH(QStringList, issues);

    CharacterGroupSummary summary;
    RecipeCharacter::resolveDominance(summary, group, laneMasses, coverage, 0.0, group == kBase);
    QCOMPARE(summary.state, state);
    QCOMPARE(summary.hasDominant, dominant >= 0);
    // Without a dominant lane the field holds BaseUnknown, for sensory and functional groups too.
    QCOMPARE(summary.dominantLane, dominant >= 0 ? dominant : int(Lane::BaseUnknown));
    QCOMPARE(summary.supportingLanes, supporting);
    QCOMPARE(summary.accentLanes, accents);
    QCOMPARE(summary.issues, issues);

    // The roles in the share list agree with the lists, except for the functional fallback lane.
    for (const CharacterLaneShare &s : std::as_const(summary.laneShares)) {
        // The fallback lane keeps this value: it is in supportingLanes, but hasDominant is false,
        // so the second branch does not apply.
        int expected = CharacterRole::None;
        if (summary.hasDominant && s.lane == summary.dominantLane)
            expected = CharacterRole::Dominant;
        else if (summary.hasDominant && summary.supportingLanes.contains(s.lane))
            expected = CharacterRole::Supporting;
        else if (summary.accentLanes.contains(s.lane))
            expected = CharacterRole::Accent;
        QVERIFY2(s.role == expected, qPrintable(roles(summary).join(QLatin1Char(' '))));
    }
}

void TestLaneGroupDominance::noMassIsNoEvidence()
{
    CharacterGroupSummary summary;
    // A lane with zero mass leaves a total of 0, so there is nothing to divide by. Coverage 1.7
    // and unknown share -0.3 are still clamped to 1.0 and 0.0.
    RecipeCharacter::resolveDominance(summary, kBase, masses({{Lane::Fishmeal, 0.0}}), 1.7, -0.3, true);
    QCOMPARE(summary.state, int(CharacterGroupState::NoEvidence));
    QVERIFY(summary.laneShares.isEmpty());
    QVERIFY(summary.issues.isEmpty());
    QVERIFY(!summary.hasDominant);
    QCOMPARE(summary.coverage01, 1.0);
    QCOMPARE(summary.unknownShare01, 0.0);
    QCOMPARE(summary.totalMass, 0.0);
}

void TestLaneGroupDominance::sharesAndLevelCounts()
{
    LaneMassMap map;
    map[Lane::Fishmeal] = LaneMass{2.0, CharacterEvidenceLevel::DetailedProfile};
    map[Lane::Birdfood] = LaneMass{2.0, CharacterEvidenceLevel::CatalogMatch};
    map[Lane::CerealSeed] = LaneMass{4.0, CharacterEvidenceLevel::Limited};
    // Level 9 is outside the four counters. Lanes are counted, not masses, and 1+1+0+2 gives all
    // four, so this one ends up in the last slot beside a regular level.
    map[Lane::Egg] = LaneMass{2.0, 9};

    CharacterGroupSummary summary;
    RecipeCharacter::resolveDominance(summary, kBase, map, 0.6, 0.25, true);
    QCOMPARE(summary.totalMass, 10.0);
    QCOMPARE(summary.unknownShare01, 0.25);
    // Equal shares are ordered by lane id: birdfood, egg, fishmeal; birdfood supports the cereal.
    QCOMPARE(roles(summary), (QStringList{"cereal_seed:1", "birdfood:2", "egg:0", "fishmeal:0"}));
    QVERIFY2(qAbs(summary.laneShares.first().share01 - 0.4) < 1e-12,
             qPrintable(QString::number(summary.laneShares.first().share01)));
    QCOMPARE(summary.levelCounts, (std::array<int, 4>{1, 1, 0, 2}));
}

void TestLaneGroupDominance::accumulateLane()
{
    LaneMassMap map;
    // A negligible mass must not even create an entry, or the lane would appear without real
    // evidence.
    RecipeCharacter::accumulateLane(map, Lane::Sweet, 1e-10, CharacterEvidenceLevel::DetailedProfile);
    QVERIFY(map.empty());

    RecipeCharacter::accumulateLane(map, Lane::Sweet, 0.2, CharacterEvidenceLevel::Estimated);
    RecipeCharacter::accumulateLane(map, Lane::Sweet, 0.3, CharacterEvidenceLevel::CatalogMatch);
    QCOMPARE(map.at(Lane::Sweet).level, int(CharacterEvidenceLevel::CatalogMatch));
    // The weaker level adds its mass but does not lower the level: the best evidence seen for the
    // lane is kept, whatever the order of calls.
    RecipeCharacter::accumulateLane(map, Lane::Sweet, 0.1, CharacterEvidenceLevel::Limited);
    QCOMPARE(map.at(Lane::Sweet).level, int(CharacterEvidenceLevel::CatalogMatch));
    QVERIFY2(qAbs(map.at(Lane::Sweet).mass - 0.6) < 1e-12, qPrintable(QString::number(map.at(Lane::Sweet).mass)));
    QCOMPARE(map.size(), std::size_t(1));
}

QTEST_GUILESS_MAIN(TestLaneGroupDominance)
#include "TestLaneGroupDominance.moc"
