/*
 * Pins the tables and helpers that the character analysis shares: numbers turned into ids,
 * evidence levels into ranks, lanes into yes/no answers, and provenance tags into classes. Most
 * checks are table driven. Qt Test runs the `_data` slot first and then the slot of the same name
 * once per row, so the two names must change together, as must the column names and the QFETCH
 * variables. The class keeps no state, so a slot can be run alone.
 */
#include "analysis/character/CharacterLanes.h"

#include <QtTest>

#include <limits>

class TestCharacterLanes : public QObject
{
    Q_OBJECT

private slots:
    void laneIds_data();
    void laneIds();
    void groupAndAvailabilityIds_data();
    void groupAndAvailabilityIds();
    void evidenceRanks_data();
    void evidenceRanks();
    void lanePredicates_data();
    void lanePredicates();
    void makeAssignmentClampsWeight_data();
    void makeAssignmentClampsWeight();
    void provenanceClasses_data();
    void provenanceClasses();
    void laneKeysSeparateRepeatedIds();
};

// One run of lane numbers covers the three groups: 0 to 14 are base lanes, 15 to 29 sensory, 30 to
// 37 functional. The rows sit mostly at the edges of these ranges, where an inserted or moved lane
// would shift the ids.
void TestCharacterLanes::laneIds_data()
{
    QTest::addColumn<int>("lane");
    QTest::addColumn<QString>("id");
    QTest::addRow("0 marine") << 0 << "marine";
    QTest::addRow("8 cereal") << 8 << "cereal_seed";
    QTest::addRow("12 base hook-bait") << 12 << "technical_hookbait";
    // "unknown" belongs to lane 14 and lane 28, and "technical_hookbait" to 12 and 31, so an id
    // without its group does not name one lane.
    QTest::addRow("14 base unknown") << 14 << "unknown";
    QTest::addRow("15 first sensory") << 15 << "savoury_umami";
    QTest::addRow("28 sensory unknown") << 28 << "unknown";
    // The unknown lane is not the last of the sensory group. Code that takes 28 as the end of the
    // range would miss lane 29.
    QTest::addRow("29 salty after sensory unknown") << 29 << "salty";
    QTest::addRow("30 first functional") << 30 << "technical_neutral_base";
    QTest::addRow("31 functional hook-bait") << 31 << "technical_hookbait";
    QTest::addRow("37 last") << 37 << "open_release_oriented";
    // A number past either end yields the same text as a real unknown lane, so a caller cannot
    // detect a bad number from the id.
    QTest::addRow("38 out of range") << 38 << "unknown";
    QTest::addRow("-1 out of range") << -1 << "unknown";
}

void TestCharacterLanes::laneIds()
{
    QFETCH(int, lane);
    QFETCH(QString, id);
    QCOMPARE(RecipeCharacter::laneId(lane), id);
}

// One table serves two functions: the `availability` column picks which of them the code is passed
// to.
void TestCharacterLanes::groupAndAvailabilityIds_data()
{
    QTest::addColumn<bool>("availability");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("id");
    QTest::addRow("group 0") << false << 0 << "base_identity";
    QTest::addRow("group 1") << false << 1 << "sensory_direction";
    QTest::addRow("group 2") << false << 2 << "functional_technical";
    // A group out of range has an id of its own, unlike a lane out of range, which shares
    // "unknown".
    QTest::addRow("group 3") << false << 3 << "unknown_lane";
    QTest::addRow("group -1") << false << -1 << "unknown_lane";
    QTest::addRow("availability 0") << true << 0 << "Available";
    QTest::addRow("availability 1") << true << 1 << "TechnicalNeutralBase";
    QTest::addRow("availability 2") << true << 2 << "Mixed";
    QTest::addRow("availability 3") << true << 3 << "Unknown";
    QTest::addRow("availability 4") << true << 4 << "Unavailable";
    // A code outside the table reads like code 3. "Unavailable" is the separate code 4 and must
    // not be used as the default.
    QTest::addRow("availability 7") << true << 7 << "Unknown";
}

void TestCharacterLanes::groupAndAvailabilityIds()
{
    QFETCH(bool, availability);
    QFETCH(int, code);
    QFETCH(QString, id);
    QCOMPARE(availability ? RecipeCharacter::availabilityId(code) : RecipeCharacter::laneGroupId(code), id);
}

// Ranks run against the level numbers: levels 0 to 3 give 4 - level, so level 0 ranks 4 and level
// 3 ranks 1. Strength has to be compared by rank, since a smaller level means stronger evidence.
void TestCharacterLanes::evidenceRanks_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("rank");
    QTest::addRow("detailed profile") << 0 << 4;
    QTest::addRow("catalog match") << 1 << 3;
    QTest::addRow("estimated") << 2 << 2;
    QTest::addRow("limited") << 3 << 1;
    QTest::addRow("4 weaker than every level") << 4 << 0;
    // The bare formula would give 4 - (-1) = 5 and make an invalid level the strongest, so
    // out-of-range levels are held at 0.
    QTest::addRow("-1 weaker than every level") << -1 << 0;
}

void TestCharacterLanes::evidenceRanks()
{
    QFETCH(int, level);
    QFETCH(int, rank);
    QCOMPARE(RecipeCharacter::evidenceRank(level), rank);
}

void TestCharacterLanes::lanePredicates_data()
{
    QTest::addColumn<int>("lane");
    QTest::addColumn<bool>("specific");
    QTest::addColumn<bool>("distinctive");
    QTest::addColumn<bool>("bearing");
    // The general marine lane carries character but is neither specific nor distinctive; fishmeal
    // in the next row is both.
    QTest::addRow("0 marine") << 0 << false << false << true;
    QTest::addRow("1 fishmeal") << 1 << true << true << true;
    QTest::addRow("7 birdfood") << 7 << true << true << true;
    QTest::addRow("8 cereal") << 8 << true << false << true;
    QTest::addRow("9 plant protein") << 9 << true << true << true;
    QTest::addRow("10 yeast") << 10 << true << true << true;
    QTest::addRow("11 egg") << 11 << true << false << true;
    QTest::addRow("12 hook-bait") << 12 << true << false << true;
    QTest::addRow("13 neutral base") << 13 << true << false << true;
    // The unknown base lane still counts as specific. It is the bearing answer that tells it apart
    // from a known base lane.
    QTest::addRow("14 base unknown") << 14 << true << false << false;
    QTest::addRow("15 savoury") << 15 << false << false << true;
    QTest::addRow("28 sensory unknown") << 28 << false << false << false;
    QTest::addRow("29 salty") << 29 << false << false << false;
    QTest::addRow("31 functional hook-bait") << 31 << false << false << true;
    // A number outside the table is reported as bearing character, so this predicate does not
    // check that a lane exists.
    QTest::addRow("40 outside the table") << 40 << false << false << true;
}

void TestCharacterLanes::lanePredicates()
{
    QFETCH(int, lane);
    QFETCH(bool, specific);
    QFETCH(bool, distinctive);
    QFETCH(bool, bearing);
    QCOMPARE(RecipeCharacter::isSpecificBaseLane(lane), specific);
    QCOMPARE(RecipeCharacter::isDistinctiveBaseLane(lane), distinctive);
    QCOMPARE(RecipeCharacter::isCharacterBearingLane(lane), bearing);
}

void TestCharacterLanes::makeAssignmentClampsWeight_data()
{
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("stored");
    QTest::addRow("above 1") << 1.7 << 1.0;
    QTest::addRow("negative") << -0.2 << 0.0;
    QTest::addRow("inside") << 0.35 << 0.35;
    // NaN compares false with every number, so its result in an ordinary min/max clamp hangs on
    // the order of the arguments. This row fixes it at 0.
    QTest::addRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.0;
    QTest::addRow("infinite") << std::numeric_limits<double>::infinity() << 1.0;
}

void TestCharacterLanes::makeAssignmentClampsWeight()
{
    QFETCH(double, weight);
    QFETCH(double, stored);
    const CharacterLaneAssignment a = RecipeCharacter::makeAssignment(
        CharacterLaneGroup::SensoryDirection, CharacterLane::Sweet, CharacterEvidenceLevel::Estimated, weight,
        QStringLiteral("tag:SWEET"), QStringLiteral("no_potency_metadata"));
    // Compared with == because QCOMPARE on doubles allows a small relative difference, while a
    // clamped weight must be exactly 0 or 1.
    QVERIFY2(a.weight == stored, qPrintable(QStringLiteral("stored %1, expected %2").arg(a.weight).arg(stored)));
    // The remaining fields must come through unchanged. The casts give both sides of QCOMPARE the
    // same type.
    QCOMPARE(a.group, int(CharacterLaneGroup::SensoryDirection));
    QCOMPARE(a.lane, int(CharacterLane::Sweet));
    QCOMPARE(a.evidenceLevel, int(CharacterEvidenceLevel::Estimated));
    QCOMPARE(a.provenanceTag, QStringLiteral("tag:SWEET"));
    QCOMPARE(a.issueCode, QStringLiteral("no_potency_metadata"));
}

// The class follows from how the tag begins. There are two defaults: an empty tag is a controlled
// fallback, while text with no known beginning counts as catalog evidence.
void TestCharacterLanes::provenanceClasses_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("provenance");
    QTest::addRow("id rule") << "id_rule:lt94_fishmeal" << int(CharacterProvenanceClass::ExactIngredient);
    QTest::addRow("secondary") << "secondary:KRILL" << int(CharacterProvenanceClass::IngredientCatalog);
    QTest::addRow("primary") << "primary:CEREAL" << int(CharacterProvenanceClass::IngredientCatalog);
    QTest::addRow("tag") << "tag:SWEET" << int(CharacterProvenanceClass::IngredientIntelligence);
    QTest::addRow("intel") << "intel:marine" << int(CharacterProvenanceClass::IngredientIntelligence);
    QTest::addRow("fg") << "fg:cereal" << int(CharacterProvenanceClass::ControlledFallback);
    QTest::addRow("fallback") << "fallback:base" << int(CharacterProvenanceClass::ControlledFallback);
    QTest::addRow("empty") << "" << int(CharacterProvenanceClass::ControlledFallback);
    QTest::addRow("adapter rule") << "adapter_rule:birdfood_spice" << int(CharacterProvenanceClass::IngredientCatalog);
    QTest::addRow("bare word") << "missing_ingredient_id" << int(CharacterProvenanceClass::IngredientCatalog);
    // Matching is case-sensitive and tied to the start of the tag, so this row and the next one
    // land in the catalog default.
    QTest::addRow("prefix in another case") << "Tag:SWEET" << int(CharacterProvenanceClass::IngredientCatalog);
    QTest::addRow("prefix not at the start") << "x_id_rule:a" << int(CharacterProvenanceClass::IngredientCatalog);
}

void TestCharacterLanes::provenanceClasses()
{
    QFETCH(QString, tag);
    QFETCH(int, provenance);
    QCOMPARE(RecipeCharacter::provenanceClass(tag), provenance);
}

// The key joins group id and lane id with a bar, which keeps apart the two pairs of lanes whose
// ids are the same text.
void TestCharacterLanes::laneKeysSeparateRepeatedIds()
{
    QCOMPARE(RecipeCharacter::laneKey(CharacterLaneGroup::BaseIdentity, CharacterLane::BaseUnknown),
             QStringLiteral("base_identity|unknown"));
    QVERIFY(RecipeCharacter::laneKey(CharacterLaneGroup::BaseIdentity, CharacterLane::BaseUnknown)
            != RecipeCharacter::laneKey(CharacterLaneGroup::SensoryDirection, CharacterLane::SensoryUnknown));
    QVERIFY(RecipeCharacter::laneKey(CharacterLaneGroup::BaseIdentity, CharacterLane::TechnicalHookbaitBase)
            != RecipeCharacter::laneKey(CharacterLaneGroup::FunctionalTechnical,
                                        CharacterLane::TechnicalHookbaitFunctional));
}

// The tests need no window, so a QCoreApplication is enough. The moc include below is required
// because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(TestCharacterLanes)
#include "TestCharacterLanes.moc"
