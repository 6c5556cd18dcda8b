/*
 * Checks the lookups that turn enumeration numbers and group ids into presentation keys, comparing
 * each result with a literal string. The tables hold the function under test in a column beside
 * its argument and expected key, so one short test body serves all lookups of the same signature.
 * The number lookups answer values outside their range with a fixed fallback key, whereas the
 * group lookups hand an unknown id back unchanged. Rows share no state, so a new case needs only a
 * new row.
 */
#include "presentation/hookbait/HookbaitPresentationKeys.h"

#include <QtTest>

#include <functional>

using KeyFunction = std::function<QString(int)>;
using GroupFunction = std::function<QString(const QString &)>;
// QVariant must know both function types before they can be table columns. They have different
// signatures and so are different types, and each needs its own declaration.
Q_DECLARE_METATYPE(KeyFunction)
Q_DECLARE_METATYPE(GroupFunction)

class TestHookbaitPresentationKeys : public QObject
{
    Q_OBJECT

private slots:
    void enumerationKeys_data();
    void enumerationKeys();
    void groupKeys_data();
    void groupKeys();
};

void TestHookbaitPresentationKeys::enumerationKeys_data()
{
    QTest::addColumn<KeyFunction>("function");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("key");

    // The functions are wrapped in named variables because Qt Test checks the type streamed into a
    // row against its column. A bare function name would arrive as a function pointer, not as a
    // KeyFunction.
    const KeyFunction context = hookbaitPresentationContextKey;
    const KeyFunction availability = hookbaitAvailabilityKey;
    const KeyFunction adjustment = hookbaitAdjustmentKindKey;
    const KeyFunction status = hookbaitSignalAdvantageStatusKey;
    const KeyFunction checkpointId = hookbaitCheckpointId;
    const KeyFunction checkpointLabel = hookbaitCheckpointLabelKey;
    const KeyFunction surface = hookbaitSurfaceStateKey;
    const KeyFunction core = hookbaitCoreStateKey;
    const KeyFunction release = hookbaitReleaseStateKey;
    const KeyFunction usability = hookbaitUsabilityStateKey;

    QTest::addRow("context popup") << context << 1 << "native_popup";
    QTest::addRow("context candidate") << context << 2 << "boilie_wafter_candidate";
    // Tested on both sides of the range, since a check of the upper limit alone would let -1
    // through.
    QTest::addRow("context -1 falls back") << context << -1 << "native_wafter";
    QTest::addRow("context 3 falls back") << context << 3 << "native_wafter";
    QTest::addRow("availability limited") << availability << 1 << "availability_confidence_limited";
    QTest::addRow("availability insufficient") << availability << 2 << "availability_insufficient_evidence";
    QTest::addRow("availability 3") << availability << 3 << "availability_not_applicable";
    // 3 and 9 give the same key, so "not applicable" also serves as the fallback.
    QTest::addRow("availability 9") << availability << 9 << "availability_not_applicable";
    QTest::addRow("adjustment global cap") << adjustment << 1 << "adj_global_cap";
    QTest::addRow("adjustment suppression") << adjustment << 3 << "adj_availability_suppression";
    // Here the fallback has a key of its own, so an unknown adjustment is not mistaken for a real
    // one.
    QTest::addRow("adjustment 4 unknown") << adjustment << 4 << "adj_unknown";
    QTest::addRow("status strong disadvantage") << status << 0 << "sa_strong_disadvantage";
    QTest::addRow("status insufficient") << status << 5 << "sa_insufficient_evidence";
    QTest::addRow("status 6") << status << 6 << "sa_not_applicable";
    QTest::addRow("status -2") << status << -2 << "sa_not_applicable";
    QTest::addRow("checkpoint id 24h") << checkpointId << 3 << "hour24";
    // The id and the label lookup both fall back to the initial checkpoint for 7, which keeps the
    // two in step for the same bad number.
    QTest::addRow("checkpoint id 7") << checkpointId << 7 << "initial";
    QTest::addRow("checkpoint label 6h") << checkpointLabel << 1 << "checkpoint_6h";
    QTest::addRow("checkpoint label 7") << checkpointLabel << 7 << "checkpoint_initial";
    QTest::addRow("surface 3") << surface << 3 << "surface_strongly_softened";
    QTest::addRow("surface 4") << surface << 4 << "surface_unavailable";
    QTest::addRow("core 1") << core << 1 << "core_moderately_weakened";
    QTest::addRow("core 5") << core << 5 << "core_unavailable";
    QTest::addRow("release 3") << release << 3 << "release_declining";
    // Release has one state more than surface: 4 is still a real phase and "unavailable" begins at
    // 5. A shared upper limit for the state lookups would lose this row.
    QTest::addRow("release 4 is a phase") << release << 4 << "release_low_remaining";
    QTest::addRow("release 5") << release << 5 << "release_unavailable";
    QTest::addRow("usability 2") << usability << 2 << "usability_reduced";
    QTest::addRow("usability 4") << usability << 4 << "usability_unavailable";
}

void TestHookbaitPresentationKeys::enumerationKeys()
{
    QFETCH(KeyFunction, function);
    QFETCH(int, value);
    QFETCH(QString, key);
    QCOMPARE(function(value), key);
}

// Two ways of matching are covered. Mechanical and biological ids must match as a whole and in the
// exact letter case, while signal ids are searched for a word inside them in any case.
void TestHookbaitPresentationKeys::groupKeys_data()
{
    QTest::addColumn<GroupFunction>("function");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("key");

    const GroupFunction mechanical = hookbaitMechanicalGroupKey;
    const GroupFunction biological = hookbaitBiologicalGroupKey;
    const GroupFunction signal = hookbaitSignalGroupKey;

    QTest::addRow("mechanical physics") << mechanical << "physics_suitability" << "group_physics_suitability";
    QTest::addRow("mechanical long retention id")
        << mechanical << "retention_and_breakdown_control" << "group_retention_breakdown_control";
    QTest::addRow("mechanical capitals unchanged") << mechanical << "PHYSICS_SUITABILITY" << "PHYSICS_SUITABILITY";
    QTest::addRow("mechanical unknown unchanged") << mechanical << "hair_grip" << "hair_grip";
    // The long id loses its "and" in the key, so the key cannot be formed by simply putting
    // "group_" in front of the id.
    QTest::addRow("biological long amino id")
        << biological << "nutritional_and_amino_quality" << "group_nutritional_amino_quality";
    QTest::addRow("biological release") << biological << "release_availability" << "group_release_availability";
    // Contains a known id plus a suffix. It comes back unchanged here, though a search for the
    // word "natural" would have matched.
    QTest::addRow("biological is not a substring test") << biological << "natural_attraction_x"
                                                         << "natural_attraction_x";
    QTest::addRow("signal soluble food") << signal << "soluble_food_signal" << "group_soluble_biological_signal";
    QTest::addRow("signal free amino") << signal << "free_amino_signal" << "group_nutritional_amino_quality";
    QTest::addRow("signal capitals") << signal << "FREE_AMINO_SIGNAL" << "group_nutritional_amino_quality";
    // Both words occur in this id, so the order of the checks decides. Testing for amino first
    // would give group_nutritional_amino_quality instead.
    QTest::addRow("signal soluble wins over amino") << signal << "soluble_amino" << "group_soluble_biological_signal";
    QTest::addRow("signal natural") << signal << "natural_attraction" << "group_natural_attraction";
    QTest::addRow("signal release") << signal << "release_availability" << "group_release_availability";
    // Neither this id nor the yeast one contains a word that the signal lookup searches for, so
    // they pass through as they are.
    QTest::addRow("signal hydrolysate unchanged") << signal << "hydrolysate_peptide_signal"
                                                  << "hydrolysate_peptide_signal";
    QTest::addRow("signal yeast unchanged") << signal << "yeast_nucleotide_signal" << "yeast_nucleotide_signal";
}

void TestHookbaitPresentationKeys::groupKeys()
{
    QFETCH(GroupFunction, function);
    QFETCH(QString, id);
    QFETCH(QString, key);
    QCOMPARE(function(id), key);
}

QTEST_GUILESS_MAIN(TestHookbaitPresentationKeys)
#include "TestHookbaitPresentationKeys.moc"
