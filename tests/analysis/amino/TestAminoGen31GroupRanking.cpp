/*
 * Checks how amino group figures become ranking states, limiting groups, ratio bands and evidence
 * indications. Instead of running a recipe, the tests start from coreAtReference(), where each
 * group sits at ratio 1 with full coverage, and then disturb a few figures so that a changed
 * outcome can be traced to them. evaluatedAndRanked() runs evaluateGroups() first, which fills
 * result.groups, and then rankLimitingGroups(), which reads them and picks the limiting ones.
 * Eligibility has to be set beforehand, as it decides whether ranking states are given at all.
 * Sorting, banding and line order are also tested directly, without that chain.
 */
#include "analysis/amino/gen31/AminoGen31GroupEvaluation.h"
#include "analysis/amino/gen31/AminoGen31RunOrder.h"

#include "support/NearCompare.h"

#include <QtTest>

using namespace AminoGen31;

namespace {

// At 100 a group's amino mass equals its amount per 100 g of protein, and a coverage of 0.45 is
// simply 45, so expected figures can be read off the inputs.
constexpr double kProtein = 100.0;

// These two groups are each a sum of two amino acids and so need a pair state and a class per
// member; the other groups leave those fields at their defaults.
bool isPaired(int g)
{
    return g == kMethionineCystineGroup || g == kPhenylalanineTyrosineGroup;
}

/** A counted line record whose ten groups are all complete and of class `evidenceClass`. */
LineEvidence lineRecord(const QString &id, double proteinMass, EvidenceClass evidenceClass, double confidence = 0.9,
                        double basisFactor = 1.0)
{
    LineEvidence record;
    record.ingredientId = id;
    // Half of the line is protein: a protein mass of 100 gives 200 g per kg.
    record.gramsPerKg = proteinMass * 2.0;
    record.proteinMassGPerKg = proteinMass;
    record.evidenceClass = evidenceClass;
    record.profile.ingredientId = id;
    // The class is written to the record, the profile and each group, so the levels agree until a
    // test changes one of them on purpose.
    record.profile.evidenceClass = evidenceClass;
    record.profile.meanAcidConfidence01 = confidence;
    record.profile.meanBasisFactor = basisFactor;
    for (int g = 0; g < kGroupCount; ++g) {
        GroupEvidence &entry = record.profile.groups[std::size_t(g)];
        entry.groupId = essentialGroupIds(g);
        entry.known = true;
        entry.complete = true;
        entry.evidenceClass = evidenceClass;
        if (isPaired(g)) {
            // Without BothKnown a paired group would come out as Unavailable, as
            // pairedGroupNeedsBothMembersInSomeLine() shows for PrimaryOnly, and the baseline
            // would no longer be complete.
            entry.pairState = PairState::BothKnown;
            entry.primaryEvidenceClass = evidenceClass;
            entry.secondaryEvidenceClass = evidenceClass;
        }
    }
    return record;
}

/** First-phase figures of one measured line carrying all the protein: every group at ratio 1, full coverage. */
ShadowCoreResult coreAtReference()
{
    // Ratio 1 lies above the 0.9 limit, so an untouched group is eligible but not limiting. A test
    // that lowers one group can therefore expect exactly that group in the limiting list.
    ShadowCoreResult core;
    core.lines = {lineRecord(QStringLiteral("meal"), kProtein, EvidenceClass::Measured)};
    for (int g = 0; g < kGroupCount; ++g) {
        // The reference value is an amount per 100 g of protein; multiplying by kProtein / 100
        // turns it into the mass that gives ratio 1.
        core.groupAminoMass[std::size_t(g)] = referencePatternValue(g) * kProtein / 100.0;
        core.groupProteinMass[std::size_t(g)] = kProtein;
        core.groupValued[std::size_t(g)] = true;
    }
    return core;
}

// Inverts the ratio: with kProtein at 100, ratio 0.5 stores half the reference value as mass. It
// leaves groupProteinMass alone, so coverage and ratio can be set independently and in either
// order.
void setRatio(ShadowCoreResult &core, int group, double ratio)
{
    core.groupAminoMass[std::size_t(group)] = ratio * referencePatternValue(group) * kProtein / 100.0;
}

// The fields set here are the input that evaluateGroups() works from. The protein mass has to
// match kProtein, or the ratios written by setRatio() would not come back unchanged.
HybridResult eligibleResult(bool primaryOnly = true)
{
    HybridResult result;
    result.nutritionalProteinMass = kProtein;
    result.eligibility = Eligibility::Eligible;
    result.primaryOnly = primaryOnly;
    return result;
}

// The result is taken by value, so a caller's object stays as it was and the same core can be
// evaluated again after a change.
HybridResult evaluatedAndRanked(const ShadowCoreResult &core, HybridResult result = eligibleResult())
{
    // The order is fixed: ranking works on the groups that evaluation appends, and would find none
    // if it ran first.
    evaluateGroups(result, core, defaultThresholds());
    rankLimitingGroups(result, defaultThresholds());
    return result;
}

// Sets just the id, through the index, and the ratio, which is what the sorting cases vary. The id
// must be one of the essential groups, since the lookup's success is not checked and the index
// starts at -1.
GroupResult groupWithRatio(const char *id, double ratio)
{
    int index = -1;
    essentialGroupIndex(QString::fromLatin1(id), &index);
    GroupResult group(index);
    group.ratioToReference = ratio;
    return group;
}

} // namespace

/** The group layer of the hybrid run: evaluation, ranking rules, limiting order and bands. */
class TestAminoGen31GroupRanking : public QObject
{
    Q_OBJECT

private slots:
    // Rows start from coverage 1.0, ratio 0.5, confidence 0.9 and basis factor 1.0 and move one
    // figure or flag at a time. Ratio 0.5 is low enough to rank, so any other state comes from the
    // rule under test.
    void rankingRules_data()
    {
        QTest::addColumn<double>("coverage");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("confidence");
        QTest::addColumn<double>("basisFactor");
        QTest::addColumn<bool>("viaReference");
        QTest::addColumn<bool>("fromFallback");
        QTest::addColumn<bool>("primaryOnly");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("completeness");

        const int full = int(Completeness::FullPrimary);
        // This row and the next bracket the coverage floor: 0.45 itself still passes.
        QTest::addRow("coverage 0.44") << 0.44 << 0.5 << 0.9 << 1.0 << false << false << true
                                       << int(RankingState::IneligibleCoverage) << full;
        QTest::addRow("coverage 0.45") << 0.45 << 0.5 << 0.9 << 1.0 << false << false << true
                                       << int(RankingState::Ranked) << full;
        // The ratio limit is exclusive: 0.9 is not materially limiting, whereas 0.8999999 ranks.
        // Any tolerance at this limit must therefore be smaller than 1e-7.
        QTest::addRow("ratio exactly 0.9") << 1.0 << 0.9 << 0.9 << 1.0 << false << false << true
                                           << int(RankingState::EligibleNotMateriallyLimiting) << full;
        QTest::addRow("ratio 0.8999999") << 1.0 << 0.8999999 << 0.9 << 1.0 << false << false << true
                                         << int(RankingState::Ranked) << full;
        // IneligibleCoverage is also the state for low confidence and for a low basis factor, so
        // it does not prove that coverage itself was short; here coverage is 1.0.
        QTest::addRow("confidence 0.34") << 1.0 << 0.5 << 0.34 << 1.0 << false << false << true
                                         << int(RankingState::IneligibleCoverage) << full;
        QTest::addRow("basis factor 0.34") << 1.0 << 0.5 << 0.9 << 0.34 << false << false << true
                                           << int(RankingState::IneligibleCoverage) << full;
        // A line used through a reference assignment is barred from ranking whether or not the run
        // is primary only, unlike a fallback, which is barred only in a primary-only run.
        QTest::addRow("comparable, primary only") << 1.0 << 0.5 << 0.9 << 1.0 << true << false << true
                                                  << int(RankingState::IneligibleComparablePolicy)
                                                  << int(Completeness::FullComparableCompleted);
        QTest::addRow("comparable, with fallbacks") << 1.0 << 0.5 << 0.9 << 1.0 << true << false << false
                                                    << int(RankingState::IneligibleComparablePolicy)
                                                    << int(Completeness::FullComparableCompleted);
        QTest::addRow("fallback, primary only") << 1.0 << 0.5 << 0.9 << 1.0 << false << true << true
                                                << int(RankingState::IneligibleFallbackPolicy)
                                                << int(Completeness::FullFallbackCompleted);
        // Outside a primary-only run a fallback only halves the direct coverage.
        QTest::addRow("fallback, with fallbacks") << 1.0 << 0.5 << 0.9 << 1.0 << false << true << false
                                                  << int(RankingState::Ranked)
                                                  << int(Completeness::FullFallbackCompleted);
        QTest::addRow("mixed primary run") << 1.0 << 0.5 << 0.9 << 1.0 << false << false << false
                                           << int(RankingState::Ranked) << int(Completeness::FullMixedPrimary);
    }
    void rankingRules()
    {
        QFETCH(double, coverage);
        QFETCH(double, ratio);
        QFETCH(double, confidence);
        QFETCH(double, basisFactor);
        QFETCH(bool, viaReference);
        QFETCH(bool, fromFallback);
        QFETCH(bool, primaryOnly);
        QFETCH(int, state);
        QFETCH(int, completeness);

        ShadowCoreResult core = coreAtReference();
        // A reference, so the changes below reach the core that is evaluated.
        LineEvidence &line = core.lines[0];
        // Confidence and basis factor belong to the whole line and so touch the other groups too.
        // Those stay out of the limiting list because their ratio is 1.
        line.profile.meanAcidConfidence01 = confidence;
        line.profile.meanBasisFactor = basisFactor;
        line.viaReferenceAssignment = viaReference;
        line.profile.groups[0].primaryFromFallback = fromFallback;
        core.groupProteinMass[0] = coverage * kProtein;
        // The ratio is set against the whole protein mass, not the covered part. At coverage 0.45
        // and ratio 0.5 the expected result is still 0.5; dividing by the 45 covered units would
        // give about 1.11.
        setRatio(core, 0, ratio);

        const HybridResult result = evaluatedAndRanked(core, eligibleResult(primaryOnly));
        QCOMPARE(result.groups.size(), kGroupCount);
        const GroupResult &lysine = result.groups.at(0);
        QCOMPARE(rankingStateId(int(lysine.rankingState)), rankingStateId(state));
        QCOMPARE(completenessId(int(lysine.completeness)), completenessId(completeness));
        // QVERIFY leaves the function on failure, so the dereference below never meets an empty
        // optional.
        QVERIFY(lysine.ratioToReference.has_value());
        QVN_COMPARE_NEAR(*lysine.ratioToReference, ratio, 1e-12);
        QVN_COMPARE_NEAR(lysine.fullCoverage01, coverage, 1e-15);
        // A fallback counts half: coverage 1.0 from a fallback gives a direct coverage of 0.5.
        QVN_COMPARE_NEAR(lysine.directCoverage01, fromFallback ? coverage / 2 : coverage, 1e-15);
        const bool ranked = state == int(RankingState::Ranked);
        // Eligible is wider than limiting: a group at or above the ratio limit passes the evidence
        // rules but is not listed.
        QCOMPARE(lysine.eligible, ranked || state == int(RankingState::EligibleNotMateriallyLimiting));
        QCOMPARE(lysine.limiting, ranked);
        QCOMPARE(result.limitingGroupIds, ranked ? QStringList{QStringLiteral("lysine")} : QStringList());
        QCOMPARE(result.rankingAvailable, ranked);
        // A group turned away by a ranking rule still has a value, so it must not be reported as
        // unavailable.
        QVERIFY(result.unavailableGroupIds.isEmpty());
    }

    void directCoverageOfAPrimaryOnlyRun()
    {
        // Full coverage passes at 0.5, but a fallback halves the direct coverage to 0.25, under 0.3.
        ShadowCoreResult core = coreAtReference();
        core.groupProteinMass[0] = 0.5 * kProtein;
        // In a primary-only run a fallback would normally end in IneligibleFallbackPolicy. Getting
        // IneligibleCoverage instead shows that the coverage floors are tested before the policy.
        core.lines[0].profile.groups[0].primaryFromFallback = true;
        setRatio(core, 0, 0.5);
        const HybridResult result = evaluatedAndRanked(core);
        QCOMPARE(result.groups.at(0).rankingState, RankingState::IneligibleCoverage);
    }

    // The two rows separate a partial pair with some mass, which gives a lower bound, from one
    // with none, where there is nothing to bound.
    void partialPairIsNeverRanked_data()
    {
        QTest::addColumn<double>("aminoMass");
        QTest::addColumn<bool>("lowerBound");
        QTest::addRow("with amino mass") << 2.0 << true;
        QTest::addRow("without amino mass") << 0.0 << false;
    }
    void partialPairIsNeverRanked()
    {
        QFETCH(double, aminoMass);
        QFETCH(bool, lowerBound);
        ShadowCoreResult core = coreAtReference();
        const int pair = kMethionineCystineGroup;
        // The flag marks the group as partial in the totals, while the line's own pair state stays
        // BothKnown; the flag has to win.
        core.groupPartial[pair] = true;
        core.groupAminoMass[pair] = aminoMass; // a ratio of 0.48 would be the lowest of all
        const HybridResult result = evaluatedAndRanked(core);
        const GroupResult &group = result.groups.at(pair);
        QCOMPARE(group.completeness, Completeness::PartialPair);
        QCOMPARE(group.rankingState, RankingState::IneligiblePartialPair);
        // The line is Measured, but a partial pair overrides the indication its class would give.
        QCOMPARE(group.evidenceIndication, EvidenceIndication::InsufficientDirectEvidence);
        QCOMPARE(group.partialLowerBound, lowerBound);
        QCOMPARE(group.aminoMass.has_value(), lowerBound);
        QCOMPARE(group.aminoPer100gProtein.has_value(), lowerBound);
        // 2.0 of amino mass over 100 of protein, times 100, is 2.0 again.
        if (lowerBound)
            QVN_COMPARE_NEAR(*group.aminoPer100gProtein, 2.0, 1e-12);
        // The amount per 100 g may be shown as a lower bound, but a ratio built on it would look
        // like a shortage, so none is given.
        QVERIFY(!group.ratioToReference);
        QVERIFY(!group.limiting);
        QVERIFY(result.limitingGroupIds.isEmpty());
        QCOMPARE(result.eligibility, Eligibility::Eligible); // the other nine are near the reference
    }

    void pairedGroupNeedsBothMembersInSomeLine()
    {
        ShadowCoreResult core = coreAtReference();
        // The totals still claim a valued, non-partial group. With no line that knows both
        // members, the group becomes Unavailable, with no mass at all, rather than a PartialPair.
        core.lines[0].profile.groups[kPhenylalanineTyrosineGroup].pairState = PairState::PrimaryOnly;
        const HybridResult result = evaluatedAndRanked(core);
        const GroupResult &group = result.groups.at(kPhenylalanineTyrosineGroup);
        QCOMPARE(group.completeness, Completeness::Unavailable);
        QCOMPARE(group.rankingState, RankingState::Unknown);
        QVERIFY(!group.aminoMass);
        QCOMPARE(result.unavailableGroupIds, QStringList{QStringLiteral("phenylalanine_tyrosine")});
    }

    // Four groups fall below 0.9 and three places exist. The ratios are set neither in index order
    // nor in ratio order, so the expected list can only come from sorting.
    void atMostThreeLimitingGroups()
    {
        ShadowCoreResult core = coreAtReference();
        setRatio(core, 5, 0.8); // leucine
        setRatio(core, 2, 0.5); // threonine
        setRatio(core, 9, 0.6); // histidine
        setRatio(core, 0, 0.7); // lysine
        const HybridResult result = evaluatedAndRanked(core);
        QCOMPARE(result.limitingGroupIds,
                 (QStringList{QStringLiteral("threonine"), QStringLiteral("histidine"), QStringLiteral("lysine")}));
        QVERIFY(result.rankingAvailable);
        // Groups stay at their own index after ranking; the order is expressed only by
        // limitingRank and limitingGroupIds.
        QCOMPARE(result.groups.at(2).limitingRank, 1);
        QCOMPARE(result.groups.at(9).limitingRank, 2);
        QCOMPARE(result.groups.at(0).limitingRank, 3);
        const GroupResult &fourth = result.groups.at(5);
        // The fourth group, at 0.8, keeps the state Ranked although it is not limiting, so code
        // that wants the limiting groups has to read the flag or the rank, not the state. Ranks
        // start at 1, and 0 means not placed.
        QCOMPARE(fourth.rankingState, RankingState::Ranked);
        QVERIFY(!fourth.limiting);
        QCOMPARE(fourth.limitingRank, 0);
    }

    // An empty limiting list has two meanings, told apart by eligibility: the recipe stays
    // Eligible when its groups are near the reference, and becomes UnknownNoEligibleGroups when no
    // group passes the rules. The last column separates groups without a value from groups that
    // have one but may not rank.
    void noLimitingGroup_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("eligibility");
        QTest::addColumn<int>("unavailable");
        QTest::addRow("all near the reference") << 0 << int(Eligibility::Eligible) << 0;
        QTest::addRow("no group valued") << 1 << int(Eligibility::UnknownNoEligibleGroups) << kGroupCount;
        QTest::addRow("all under the coverage floor") << 2 << int(Eligibility::UnknownNoEligibleGroups) << 0;
    }
    void noLimitingGroup()
    {
        QFETCH(int, variant);
        QFETCH(int, eligibility);
        QFETCH(int, unavailable);
        ShadowCoreResult core = coreAtReference();
        for (int g = 0; g < kGroupCount; ++g) {
            if (variant == 1)
                core.groupValued[std::size_t(g)] = false;
            if (variant == 2) {
                // A coverage of 0.1 is under the floor of 0.45. Ratio 0.5 makes sure that
                // coverage, not a good ratio, keeps these groups from ranking.
                core.groupProteinMass[std::size_t(g)] = 0.1 * kProtein;
                setRatio(core, g, 0.5);
            }
        }
        const HybridResult result = evaluatedAndRanked(core);
        QCOMPARE(eligibilityId(int(result.eligibility)), eligibilityId(eligibility));
        QVERIFY(!result.rankingAvailable);
        QVERIFY(result.limitingGroupIds.isEmpty());
        QCOMPARE(result.unavailableGroupIds.size(), unavailable);
        for (const GroupResult &group : result.groups)
            QVERIFY(group.rankingState != RankingState::Ranked);
    }

    void rankingStatesOnlyForAnEligibleRecipe()
    {
        ShadowCoreResult core = coreAtReference();
        setRatio(core, 0, 0.5);
        HybridResult result = eligibleResult();
        // Overwrites the Eligible set by the helper. Ranking must leave this earlier verdict alone
        // and not replace it with UnknownNoEligibleGroups.
        result.eligibility = Eligibility::NotApplicableLowProtein;
        result = evaluatedAndRanked(core, result);
        QCOMPARE(result.eligibility, Eligibility::NotApplicableLowProtein);
        for (const GroupResult &group : result.groups) {
            QCOMPARE(group.rankingState, RankingState::Unknown);
            // Ratios are still worked out for display or comparison; only the ranking states are
            // withheld.
            QVERIFY(group.ratioToReference.has_value());
        }
        QVERIFY(result.limitingGroupIds.isEmpty());
    }

    // Calls the ranking step alone on hand-made groups already marked Ranked, a state that
    // evaluation withholds in the low-protein case above. It shows that rankLimitingGroups()
    // guards itself and resets such groups instead of relying on the step before it.
    void aRecipeThatIsNotEligibleKeepsNoLimitingGroup()
    {
        HybridResult result;
        result.eligibility = Eligibility::InsufficientEvidence;
        for (int g = 0; g < kGroupCount; ++g) {
            GroupResult group(g);
            // Gives 0.50 for the first group and 0.59 for the tenth, all low enough to be limiting
            // if the recipe were eligible.
            group.ratioToReference = 0.5 + 0.01 * g;
            group.rankingState = RankingState::Ranked;
            result.groups.append(group);
        }
        rankLimitingGroups(result, defaultThresholds());
        QVERIFY(result.limitingGroupIds.isEmpty());
        QVERIFY(!result.rankingAvailable);
        for (const GroupResult &group : result.groups) {
            QVERIFY(!group.limiting);
            QCOMPARE(group.limitingRank, 0);
            QCOMPARE(group.rankingState, RankingState::IneligibleCoverage);
        }
    }

    // A bad mass marks the result as rejected and empties its own group, while the loop goes on,
    // so the list keeps its full length and indexing by group number stays valid.
    void invalidAminoMassRejectsWithoutStopping()
    {
        ShadowCoreResult core = coreAtReference();
        core.groupAminoMass[0] = std::numeric_limits<double>::quiet_NaN();
        core.groupAminoMass[3] = -0.5;
        const HybridResult result = evaluatedAndRanked(core);
        QVERIFY(result.rejected);
        QCOMPARE(result.rejectionCode, QStringLiteral("negative_amino_mass")); // the last one met
        QCOMPARE(result.groups.size(), kGroupCount);
        for (int g : {0, 3}) {
            const GroupResult &group = result.groups.at(g);
            QVERIFY(!group.aminoMass);
            QVERIFY(!group.ratioToReference);
            QVERIFY(!group.eligible);
            QCOMPARE(group.rankingState, RankingState::Unknown);
        }
        // A group between the two bad ones is evaluated as usual.
        QCOMPARE(result.groups.at(1).rankingState, RankingState::EligibleNotMateriallyLimiting);

        // With group 3 repaired, the NaN in group 0 is the only fault left, so its code is no
        // longer overwritten by the later one.
        core.groupAminoMass[3] = 0.1;
        QCOMPARE(evaluatedAndRanked(core).rejectionCode, QStringLiteral("non_finite_amino_mass"));
    }

    // The indication comes from one dominant line among those counted, then from how that line's
    // group is made up. A fallback or a comparable member takes precedence over the plain evidence
    // class.
    void evidenceIndication_data()
    {
        QTest::addColumn<QList<LineEvidence>>("lines");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("indication");

        // The lines get the same protein mass of 50, so two of them can differ only in id, class
        // and confidence, and mass cannot settle which one dominates.
        const auto rec = [](const char *id, EvidenceClass c, double confidence) {
            return lineRecord(QString::fromLatin1(id), 50.0, c, confidence);
        };
        QTest::addRow("measured") << QList<LineEvidence>{rec("a", EvidenceClass::Measured, 0.9)} << 0
                                  << int(EvidenceIndication::MeasuredSupported);
        QTest::addRow("manufacturer") << QList<LineEvidence>{rec("a", EvidenceClass::ManufacturerSpecification, 0.9)}
                                      << 0 << int(EvidenceIndication::ManufacturerSupported);
        QTest::addRow("user entered") << QList<LineEvidence>{rec("a", EvidenceClass::UserEntered, 0.9)} << 0
                                      << int(EvidenceIndication::UserEnteredSupported);
        QTest::addRow("higher confidence wins")
            << QList<LineEvidence>{rec("a", EvidenceClass::Measured, 0.8), rec("b", EvidenceClass::LiteratureEstimate, 0.9)}
            << 0 << int(EvidenceIndication::LiteratureSupported);
        // The weaker class is listed first, so taking the first line found would give the wrong
        // answer.
        QTest::addRow("tie goes to the stronger class")
            << QList<LineEvidence>{rec("a", EvidenceClass::LiteratureEstimate, 0.9), rec("b", EvidenceClass::Measured, 0.9)}
            << 0 << int(EvidenceIndication::MeasuredSupported);

        LineEvidence mixed = rec("a", EvidenceClass::Measured, 0.9);
        // The primary member stays Measured, so the pair has two classes and neither may speak for
        // the group alone.
        mixed.profile.groups[kMethionineCystineGroup].secondaryEvidenceClass = EvidenceClass::LiteratureEstimate;
        QTest::addRow("paired members of two classes") << QList<LineEvidence>{mixed} << kMethionineCystineGroup
                                                       << int(EvidenceIndication::MixedSourceIndication);
        LineEvidence fallback = rec("a", EvidenceClass::Measured, 0.9);
        fallback.profile.groups[0].primaryFromFallback = true;
        QTest::addRow("fallback") << QList<LineEvidence>{fallback} << 0
                                  << int(EvidenceIndication::FallbackDependentIndication);
        LineEvidence comparable = rec("a", EvidenceClass::Measured, 0.9);
        // This pair also has two classes, but a comparable member is reported as such and not as a
        // mixed source.
        comparable.profile.groups[kPhenylalanineTyrosineGroup].secondaryEvidenceClass =
            EvidenceClass::ComparableReference;
        QTest::addRow("comparable member") << QList<LineEvidence>{comparable} << kPhenylalanineTyrosineGroup
                                           << int(EvidenceIndication::ComparableReferenceEstimate);
        LineEvidence qualitative = rec("q", EvidenceClass::Measured, 0.99);
        qualitative.qualitativeOnly = true; // not counted, so it cannot be dominant
        QTest::addRow("qualitative line not counted")
            << QList<LineEvidence>{qualitative, rec("a", EvidenceClass::UserEntered, 0.5)} << 0
            << int(EvidenceIndication::UserEnteredSupported);
    }
    void evidenceIndication()
    {
        QFETCH(QList<LineEvidence>, lines);
        QFETCH(int, group);
        QFETCH(int, indication);
        ShadowCoreResult core = coreAtReference();
        // Only the lines are replaced; the group totals remain those of the baseline, so the
        // masses of the lines need not add up to kProtein.
        core.lines = lines;
        const HybridResult result = evaluatedAndRanked(core);
        QCOMPARE(evidenceIndicationId(int(result.groups.at(group).evidenceIndication)),
                 evidenceIndicationId(indication));
    }

    // A line without a value for a group is left out of that group's mean instead of pulling it
    // down. Group 0 averages 0.6 and 0.8 to 0.7; group 2, known in all three lines, averages 0.6,
    // 0.8 and 0.1 to 0.5. The masses are equal, so a mass-weighted mean would give the same
    // figures.
    void meanConfidenceOfValuedLines()
    {
        ShadowCoreResult core = coreAtReference();
        LineEvidence unvalued = lineRecord(QStringLiteral("b"), 50.0, EvidenceClass::Measured, 0.1);
        unvalued.profile.groups[0].known = false;
        core.lines = {lineRecord(QStringLiteral("a"), 50.0, EvidenceClass::Measured, 0.6),
                      lineRecord(QStringLiteral("c"), 50.0, EvidenceClass::Measured, 0.8), unvalued};
        const HybridResult result = evaluatedAndRanked(core);
        QVN_COMPARE_NEAR(result.groups.at(0).meanConfidence01, 0.7, 1e-12);
        QVN_COMPARE_NEAR(result.groups.at(2).meanConfidence01, 0.5, 1e-12);
    }

    // Edges do not all fall the same way: 0.7 and 0.9 open the higher band, while 1.1 and 1.25
    // still close the lower one. Infinity is Unknown and not Above, because only a finite ratio
    // has a band.
    void ratioBands_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("band");
        QTest::addRow("0.6999") << 0.6999 << int(RatioBand::WellBelow);
        QTest::addRow("0.7") << 0.7 << int(RatioBand::Below);
        QTest::addRow("0.9") << 0.9 << int(RatioBand::NearReference);
        QTest::addRow("1.1") << 1.1 << int(RatioBand::NearReference);
        QTest::addRow("1.25") << 1.25 << int(RatioBand::NearBalance);
        QTest::addRow("1.2500001") << 1.2500001 << int(RatioBand::Above);
        QTest::addRow("infinite") << std::numeric_limits<double>::infinity() << int(RatioBand::Unknown);
    }
    void ratioBands()
    {
        QFETCH(double, ratio);
        QFETCH(int, band);
        QCOMPARE(int(ratioBandOf(ratio, defaultThresholds())), band);
    }

    void ratioBandOfAnEvaluatedGroup()
    {
        ShadowCoreResult core = coreAtReference();
        setRatio(core, 4, 1.5);
        const HybridResult result = evaluatedAndRanked(core);
        QCOMPARE(result.groups.at(4).ratioBand, RatioBand::Above);
        // A group without a ratio has no band either, so callers may pass the empty optional
        // straight on.
        QCOMPARE(ratioBandOf(std::nullopt, defaultThresholds()), RatioBand::Unknown);
    }

    // Lower ratios come first, and ratios that nearly agree are ordered by id. The cases place the
    // tolerance between 6e-10, which still ties, and 1.2e-9, which does not.
    void limitingOrder_data()
    {
        QTest::addColumn<QList<GroupResult>>("groups");
        QTest::addColumn<QStringList>("order");
        QTest::addRow("plain ratios")
            << QList<GroupResult>{groupWithRatio("lysine", 0.62), groupWithRatio("threonine", 0.40),
                                  groupWithRatio("valine", 0.91)}
            << QStringList{QStringLiteral("threonine"), QStringLiteral("lysine"), QStringLiteral("valine")};
        QTest::addRow("tie within 1e-10 by id")
            << QList<GroupResult>{groupWithRatio("threonine", 0.5), groupWithRatio("lysine", 0.5 + 1e-10)}
            << QStringList{QStringLiteral("lysine"), QStringLiteral("threonine")};
        // The id alone would put lysine first; a gap of 1e-8 is wide enough for the ratio to
        // decide.
        QTest::addRow("1e-8 apart by ratio")
            << QList<GroupResult>{groupWithRatio("threonine", 0.5), groupWithRatio("lysine", 0.5 + 1e-8)}
            << QStringList{QStringLiteral("threonine"), QStringLiteral("lysine")};
        // arginine ties leucine but not valine; compared with the front first, it goes there.
        QTest::addRow("ties that are not transitive")
            << QList<GroupResult>{groupWithRatio("valine", 0.5), groupWithRatio("leucine", 0.5 + 6e-10),
                                  groupWithRatio("arginine", 0.5 + 1.2e-9)}
            << QStringList{QStringLiteral("arginine"), QStringLiteral("leucine"), QStringLiteral("valine")};
        QTest::addRow("one group") << QList<GroupResult>{groupWithRatio("histidine", 0.3)}
                                   << QStringList{QStringLiteral("histidine")};
        QTest::addRow("none") << QList<GroupResult>{} << QStringList{};
    }
    void limitingOrder()
    {
        QFETCH(QList<GroupResult>, groups);
        QFETCH(QStringList, order);
        // Sorting moves positions, not groups, so groups.at(p) below still finds the record that
        // each position named before the call.
        QList<int> positions;
        for (int i = 0; i < groups.size(); ++i)
            positions.append(i);
        // A comparison with a tolerance is not transitive, so it does not meet what std::sort
        // requires, and the result depends on how elements are inserted. For the three-way tie,
        // leucine goes before valine by id, then arginine meets leucine at the front, ties within
        // 6e-10 and goes before it, although its ratio is 1.2e-9 above valine's.
        sortGroupsForRanking(positions, groups, defaultThresholds());
        QStringList ids;
        for (int p : std::as_const(positions))
            ids.append(groups.at(p).groupId);
        QCOMPARE(ids, order);
    }

    // The returned positions have to be stable for identical records, so that the same recipe is
    // always visited in the same order.
    void lineOrderKeepsEqualRecordsInPlace()
    {
        // Both records share mass and class, so only the id tells them apart.
        const LineEvidence a = lineRecord(QStringLiteral("same"), 40.0, EvidenceClass::Measured);
        const LineEvidence b = lineRecord(QStringLiteral("other"), 40.0, EvidenceClass::Measured);
        const QList<int> order = lineVisitOrder({a, b, a, b});
        QCOMPARE(order.size(), 4);
        // Equal keys keep their positions relative to each other, whatever the key order of a and b.
        QVERIFY(order.indexOf(0) < order.indexOf(2));
        QVERIFY(order.indexOf(1) < order.indexOf(3));
        // The two copies of a must be neighbours, which leaves 0, 2, 1, 3 or 1, 3, 0, 2 as valid
        // orders; an interleaved order would mean that the ids were ignored.
        QCOMPARE(qAbs(order.indexOf(0) - order.indexOf(2)), 1);
    }
};


// No GUI is needed, as the tests work on plain values built in memory.
QTEST_GUILESS_MAIN(TestAminoGen31GroupRanking)
#include "TestAminoGen31GroupRanking.moc"
