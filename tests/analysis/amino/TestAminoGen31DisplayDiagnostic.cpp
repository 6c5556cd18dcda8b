/*
 * The cases check shadowDiagnostic, which compares the limiting amino groups of the authoritative
 * result with those of the experimental hybrid result. From the two it derives shared and
 * one-sided groups, ranks, an availability state, notes and one row per group. The builders
 * authoritative() and experimental() give a complete baseline, and each case changes the few
 * fields it is about before making the call. Expected groups are written as group indices and
 * notes as their enum numbers, so renumbering either breaks the tables here.
 */
#include "analysis/amino/gen31/AminoGen31DisplayDiagnostic.h"

#include "analysis/results/AminoLimitingResult.h"

#include <QtTest>

using namespace AminoGen31;

namespace {

using Notes = QList<int>;

// Names go in unchecked, so cases can pass labels, ids, repeats or nonsense. The default coverage
// of 0 stays below the direct evidence share and so raises no coverage note.
AminoLimitingResult authoritative(const QStringList &names, double coverage = 0.0, bool valid = true)
{
    AminoLimitingResult result;
    result.valid = valid;
    result.coverage = coverage;
    for (const QString &name : names) {
        LimitingAminoGroup group;
        group.name = name;
        result.limitingGroups.append(group);
    }
    return result;
}

/**
 * An experimental result of `eligibility` whose ten groups are evaluated near
 * the reference, `limiting` ranked in that order, full direct evidence.
 */
HybridResult experimental(const QStringList &limiting, Eligibility eligibility = Eligibility::Eligible)
{
    HybridResult result;
    result.eligibility = eligibility;
    // At the full share no coverage used with this baseline exceeds it; notesOfTheGroups lowers it
    // to get the coverage note.
    result.directEvidenceShare01 = 1.0;
    result.fingerprint = QStringLiteral("0123");
    // Records are appended in index order, which the lookup by group index further down depends
    // on.
    for (int g = 0; g < kGroupCount; ++g) {
        GroupResult group(g);
        group.completeness = Completeness::FullPrimary;
        group.rankingState = RankingState::EligibleNotMateriallyLimiting;
        group.eligible = true;
        group.ratioToReference = 1.0;
        group.ratioBand = RatioBand::NearReference;
        group.fullCoverage01 = 1.0;
        result.groups.append(group);
    }
    for (int rank = 0; rank < limiting.size(); ++rank) {
        // The ids passed in must be known groups, as the index found is used directly on the list.
        int index = -1;
        essentialGroupIndex(limiting.at(rank), &index);
        GroupResult &group = result.groups[index];
        group.rankingState = RankingState::Ranked;
        // The first id gets 0.5, the second 0.6, and so on, so the ratios rise with the rank and
        // start well below the 1.0 of the unranked groups.
        group.ratioToReference = 0.5 + 0.1 * rank;
        group.limiting = true;
        // The loop counts from 0, stored ranks from 1.
        group.limitingRank = rank + 1;
        result.limitingGroupIds.append(group.groupId);
    }
    // Other eligibilities make the ranking unavailable but leave the limiting ids in place, which
    // notesByEligibility relies on.
    result.rankingAvailable = eligibility == Eligibility::Eligible && !limiting.isEmpty();
    return result;
}

// The order is kept, so comparing the lists also pins the sequence in which notes are added.
Notes notesOf(const DisplayDiagnostic &d)
{
    Notes codes;
    for (DisplayNote note : d.notes)
        codes.append(int(note));
    return codes;
}

} // namespace

/** The display record that sets the hybrid result beside the authoritative limiting result. */
class TestAminoGen31DisplayDiagnostic : public QObject
{
    Q_OBJECT

private slots:
    // Notes 6 and 8 appear in every row. Beyond them, 11 goes with an empty experimental list, 12
    // with shared groups in a different order, 13 with groups found only on the authoritative side
    // and 14 with groups found only on the experimental side.
    void agreement_data()
    {
        QTest::addColumn<QStringList>("current");
        QTest::addColumn<QStringList>("experimentalIds");
        QTest::addColumn<QList<qint32>>("shared");
        QTest::addColumn<QList<qint32>>("currentOnly");
        QTest::addColumn<QList<qint32>>("experimentalOnly");
        QTest::addColumn<Notes>("notes");

        QTest::addRow("one shared, two only authoritative")
            << QStringList{"lysine", "methionine_cystine", "threonine"} << QStringList{"lysine"} << QList<qint32>{0}
            << QList<qint32>{1, 2} << QList<qint32>{} << Notes{6, 8, 13};
        // The shared list is in index order, {0, 2}, and not in the rank order of either side.
        QTest::addRow("same groups, swapped order")
            << QStringList{"lysine", "threonine"} << QStringList{"threonine", "lysine"} << QList<qint32>{0, 2}
            << QList<qint32>{} << QList<qint32>{} << Notes{6, 8, 12};
        // Histidine ranks first here, yet valine (7) is listed before it (9), since the one-sided
        // lists are in index order too.
        QTest::addRow("only experimental") << QStringList{} << QStringList{"histidine", "valine"} << QList<qint32>{}
                                           << QList<qint32>{} << QList<qint32>{7, 9} << Notes{6, 8, 14};
        // Labels match exactly, ids in any case; anything else is skipped.
        QTest::addRow("names by label and id")
            << QStringList{"Phenylalanine + Tyrosine", " LYSINE ", "phenylalanine + tyrosine", "Nonsense"}
            << QStringList{} << QList<qint32>{} << QList<qint32>{0, 8} << QList<qint32>{} << Notes{6, 8, 11, 13};
        QTest::addRow("nothing limiting anywhere") << QStringList{} << QStringList{} << QList<qint32>{}
                                                   << QList<qint32>{} << QList<qint32>{} << Notes{6, 8, 11};
    }
    void agreement()
    {
        QFETCH(QStringList, current);
        QFETCH(QStringList, experimentalIds);
        QFETCH(QList<qint32>, shared);
        QFETCH(QList<qint32>, currentOnly);
        QFETCH(QList<qint32>, experimentalOnly);
        QFETCH(Notes, notes);

        // Names are resolved inside the call. In the row with labels and ids, the exact label
        // gives 8 and " LYSINE " is trimmed and matched as an id, giving 0; the lower-case label
        // fits neither form and is dropped like "Nonsense".
        const DisplayDiagnostic d = shadowDiagnostic(authoritative(current), experimental(experimentalIds));
        // State 0 means that both sides are available.
        QCOMPARE(d.state, 0);
        QVERIFY(d.currentAvailable && d.experimentalAvailable);
        QVERIFY(!d.experimentalWithheld);
        QCOMPARE(d.sharedLimitingGroups, shared);
        QCOMPARE(d.currentOnlyGroups, currentOnly);
        QCOMPARE(d.experimentalOnlyGroups, experimentalOnly);
        QCOMPARE(notesOf(d), notes);
        QCOMPARE(d.groupRows.size(), kGroupCount);
        // The flags of each row must agree with the three lists, so the two views of the
        // comparison cannot drift apart.
        for (const DisplayGroupRow &row : d.groupRows) {
            QCOMPARE(row.inCurrent, shared.contains(row.groupIndex) || currentOnly.contains(row.groupIndex));
            QCOMPARE(row.inExperimental, shared.contains(row.groupIndex) || experimentalOnly.contains(row.groupIndex));
            QCOMPARE(row.currentOnly, currentOnly.contains(row.groupIndex));
            QCOMPARE(row.experimentalOnly, experimentalOnly.contains(row.groupIndex));
            // This equality holds because no group here is a partial pair;
            // partialPairIsNotShownAsLimiting covers the other situation.
            QCOMPARE(row.rankedLimiting, row.inExperimental);
            QVERIFY(row.eligible);
            QVERIFY(row.ratioToReference.has_value());
        }
    }

    void ranksOfBothSides()
    {
        const DisplayDiagnostic d = shadowDiagnostic(authoritative({"lysine", "threonine", "lysine"}),
                                                     experimental({"threonine", "lysine"}));
        // The repeated group stays in the list, while its row can hold just one rank.
        QCOMPARE(d.currentLimitingGroups, (QList<qint32>{0, 2, 0}));
        const DisplayGroupRow &lysine = d.groupRows.at(0);
        QCOMPARE(lysine.currentRank, 3); // the later position of a repeated group holds
        QCOMPARE(lysine.experimentalRank, 2);
        QVERIFY(lysine.rankDiffers);
        const DisplayGroupRow &threonine = d.groupRows.at(2);
        QCOMPARE(threonine.currentRank, 2);
        QCOMPARE(threonine.experimentalRank, 1);
        QVERIFY(threonine.rankDiffers);
        // A group that is limiting on neither side has no ranks to compare and must not be
        // flagged.
        QVERIFY(!d.groupRows.at(1).rankDiffers);
    }

    // The state adds 1 for a missing authoritative side and 2 for a missing experimental side, so
    // 3 means neither is available. Notes 11 and 13 disappear along with the side they speak
    // about.
    void availability_data()
    {
        QTest::addColumn<bool>("currentValid");
        QTest::addColumn<bool>("rejected");
        QTest::addColumn<int>("state");
        QTest::addColumn<Notes>("notes");
        QTest::addRow("both") << true << false << 0 << Notes{6, 8, 11, 13};
        QTest::addRow("authoritative unavailable") << false << false << 1 << Notes{6, 8, 11};
        QTest::addRow("experimental rejected") << true << true << 2 << Notes{6, 8, 13};
        QTest::addRow("neither") << false << true << 3 << Notes{6, 8};
    }
    void availability()
    {
        QFETCH(bool, currentValid);
        QFETCH(bool, rejected);
        QFETCH(int, state);
        QFETCH(Notes, notes);
        HybridResult result = experimental({});
        // The eligibility stays Eligible, so it is this flag alone that takes the experimental
        // side away.
        result.rejected = rejected;
        // These fields are filled on the rejected result, yet the expected notes gain nothing from
        // them: "neither" still has just 6 and 8.
        result.unavailableGroupIds = rejected ? QStringList{QStringLiteral("lysine")} : QStringList();
        result.comparableReferenceShare01 = rejected ? 0.4 : 0.0;
        // The coverage of 0.9 is below the direct share of 1.0, so no coverage note is expected.
        const DisplayDiagnostic d = shadowDiagnostic(authoritative({"Arginine"}, 0.9, currentValid), result);
        QCOMPARE(d.state, state);
        QCOMPARE(d.currentAvailable, currentValid);
        QCOMPARE(d.experimentalAvailable, !rejected);
        // An invalid authoritative result still carries Arginine, but its groups must not be
        // listed.
        QCOMPARE(d.currentLimitingGroups, currentValid ? QList<qint32>{4} : QList<qint32>{});
        QCOMPARE(notesOf(d), notes);
        QCOMPARE(d.experimentalWithheld, rejected);
        // The fingerprint is passed on even when the result is rejected.
        QCOMPARE(d.fingerprint, QStringLiteral("0123"));
        for (const DisplayGroupRow &row : d.groupRows) {
            // A rejected side shows no experimental details.
            QCOMPARE(row.ratioToReference.has_value(), !rejected);
            // The source groups are all eligible, so false here shows that the details were held
            // back and not copied.
            QCOMPARE(row.eligible, !rejected);
        }
    }

    // Missing evidence and unresolved roles count as withheld. The two cases where the model does
    // not apply do not, and carry their own note, 3 or 4, instead.
    void notesByEligibility_data()
    {
        QTest::addColumn<int>("eligibility");
        QTest::addColumn<Notes>("notes");
        QTest::addColumn<bool>("withheld");
        QTest::addRow("insufficient evidence") << int(Eligibility::InsufficientEvidence) << Notes{6, 8, 9} << true;
        QTest::addRow("no eligible groups") << int(Eligibility::UnknownNoEligibleGroups) << Notes{6, 8, 9} << true;
        QTest::addRow("low protein") << int(Eligibility::NotApplicableLowProtein) << Notes{3, 6, 8} << false;
        QTest::addRow("no protein") << int(Eligibility::NotApplicableNoNutritionalProtein) << Notes{4, 6, 8} << false;
        QTest::addRow("unresolved roles") << int(Eligibility::UnknownDueToUnresolvedNutritionalRoles)
                                          << Notes{5, 6, 8} << true;
    }
    void notesByEligibility()
    {
        QFETCH(int, eligibility);
        QFETCH(Notes, notes);
        QFETCH(bool, withheld);
        // Limiting ids of a result that is not eligible are never shown (and 11 never added).
        HybridResult result = experimental({QStringLiteral("lysine")}, Eligibility(eligibility));
        // With an empty authoritative side, a lysine that slipped through would show up as note
        // 14.
        const DisplayDiagnostic d = shadowDiagnostic(authoritative({}), result);
        QCOMPARE(notesOf(d), notes);
        QCOMPARE(d.experimentalWithheld, withheld);
        QVERIFY(d.experimentalLimitingGroups.isEmpty());
        QCOMPARE(d.insufficientEvidence, eligibility == int(Eligibility::InsufficientEvidence));
        QCOMPARE(d.unresolvedRolesMaterial, eligibility == int(Eligibility::UnknownDueToUnresolvedNutritionalRoles));
    }

    void notesOfTheGroups()
    {
        HybridResult result = experimental({QStringLiteral("valine")});
        // The overall comparable share is zero, so the 0.5 set on tryptophan is the only
        // comparable evidence in this result.
        result.comparableReferenceShare01 = 0.0;
        result.groups[3].comparableShare01 = 0.5; // tryptophan carries a comparable estimate
        GroupResult &pair = result.groups[kMethionineCystineGroup];
        // The builder made this a fully evaluated group, so completeness, ranking state,
        // eligibility and ratio are changed together to keep the record coherent.
        pair.completeness = Completeness::PartialPair;
        pair.rankingState = RankingState::IneligiblePartialPair;
        pair.eligible = false;
        pair.ratioToReference.reset();
        GroupResult &lysine = result.groups[0];
        // Lysine stands for a group without any usable value, and its id is also entered in the
        // unavailable list below.
        lysine.completeness = Completeness::Unavailable;
        lysine.rankingState = RankingState::Unknown;
        lysine.eligible = false;
        lysine.ratioToReference.reset();
        result.unavailableGroupIds = {QStringLiteral("lysine")};
        result.directEvidenceShare01 = 0.6;

        // The coverage exceeds the direct share of 0.6 by 1e-9, which is more than the tolerance
        // of 1e-12 and therefore adds note 2.
        const DisplayDiagnostic d =
            shadowDiagnostic(authoritative({"Lysine", "Methionine + Cystine"}, 0.6 + 1e-9), result);
        // Notes 3 and 4 are absent because the result is eligible, 11 because valine is ranked,
        // and 12 because no group is limiting on both sides.
        QCOMPARE(notesOf(d), (Notes{0, 1, 2, 6, 7, 8, 10, 13, 14}));
        QVERIFY(d.groupRows.at(kMethionineCystineGroup).partialPair);
        QVERIFY(d.groupRows.at(0).unresolved);
        QVERIFY(!d.groupRows.at(0).eligible);

        // Coverage within 1e-12 of the direct share adds no note 2.
        const DisplayDiagnostic close =
            shadowDiagnostic(authoritative({"Lysine", "Methionine + Cystine"}, 0.6 + 1e-13), result);
        QVERIFY(!close.notes.contains(DisplayNote::CoverageAboveDirectShare));
    }

    void partialPairIsNotShownAsLimiting()
    {
        HybridResult result = experimental({QStringLiteral("phenylalanine_tyrosine"), QStringLiteral("lysine")});
        GroupResult &pair = result.groups[kPhenylalanineTyrosineGroup];
        // This flag alone makes the group a partial pair; its completeness still says FullPrimary.
        pair.partialLowerBound = true;
        const DisplayDiagnostic d = shadowDiagnostic(authoritative({}), result);
        QCOMPARE(d.experimentalLimitingGroups, QList<qint32>{0});
        // Ranks are counted after the pair is left out: lysine was stored with rank 2 and is shown
        // with rank 1.
        QCOMPARE(d.groupRows.at(0).experimentalRank, 1);
        QVERIFY(d.groupRows.at(kPhenylalanineTyrosineGroup).partialPair);
        QVERIFY(!d.groupRows.at(kPhenylalanineTyrosineGroup).rankedLimiting);

        // Without group records the ids are taken as they are.
        result.groups.clear();
        // Without records there is nothing to tell a partial pair by, so both ids stay, in their
        // ranked order.
        QCOMPARE(shadowDiagnostic(authoritative({}), result).experimentalLimitingGroups, (QList<qint32>{8, 0}));
    }

    void copiesOfTheExperimentalResult()
    {
        HybridResult result = experimental({});
        // The numbers differ from one another, so a copy into the wrong field would be noticed.
        result.unknownRoleLineCount = 2;
        result.unknownRoleDryFraction01 = 0.25;
        result.unknownRoleLiquidVolume = 3.0;
        result.proteinEquivalentResolvable = false;
        result.unknownRoleMaterial = true;
        result.unknownRoleRisk = UnknownRoleRisk::MaterialUnresolvedMassBasis;
        const DisplayDiagnostic d = shadowDiagnostic(authoritative({}), result);
        // These ids are compared with the result's own values, so a new methodology or reference
        // id needs no change here.
        QCOMPARE(d.methodologyId, result.methodologyId);
        QCOMPARE(d.referencePatternId, result.referencePatternId);
        QCOMPARE(d.thresholdSetId, result.thresholdSetId);
        QCOMPARE(d.unknownRoleLineCount, 2);
        QCOMPARE(d.unknownRoleDryFraction01, 0.25);
        QCOMPARE(d.unknownRoleLiquidVolume, 3.0);
        QVERIFY(!d.proteinEquivalentResolvable);
        QVERIFY(d.unknownRoleMaterial);
        // Set although the eligibility is still Eligible: the role fields are enough. In
        // notesByEligibility the eligibility value alone has the same effect.
        QVERIFY(d.unresolvedRolesMaterial);
        QCOMPARE(d.unknownRoleRisk, UnknownRoleRisk::MaterialUnresolvedMassBasis);
        QVERIFY(d.primaryOnlyFallbackDisabled);
    }
};

QTEST_GUILESS_MAIN(TestAminoGen31DisplayDiagnostic)
#include "TestAminoGen31DisplayDiagnostic.moc"
