#pragma once

// The hybrid amino result set beside the authoritative limiting-amino result
// for the comparison dialog: which side is available, the limiting groups of
// each side, where they agree, one row per essential group and the note codes
// that explain the differences. Changes neither result; nothing is stored.

#include "analysis/amino/gen31/AminoGen31HybridResult.h"

#include <QList>
#include <QString>

#include <optional>

struct AminoLimitingResult;

namespace AminoGen31 {

/** Why the two sides may differ; the dialog turns each code into a sentence. */
enum class DisplayNote : qint32 {
    /** A group limiting in the authoritative result is incomplete or unavailable here. */
    MissingValuesAreUnknown = 0,
    /** A paired group limiting in the authoritative result is a partial pair here. */
    PartialPairWithheld = 1,
    /** The authoritative coverage exceeds the direct-evidence share. */
    CoverageAboveDirectShare = 2,
    NotApplicableLowProtein = 3,
    NoNutritionalProteinBasis = 4,
    UnresolvedRolesWithheld = 5,
    OnlyMaterialLimitations = 6,
    ComparableEstimatesExcluded = 7,
    FallbackDisabled = 8,
    InsufficientDirectEvidence = 9,
    UnresolvedGroupsNotRanked = 10,
    NoGroupMateriallyLimiting = 11,
    OrderDiffers = 12,
    AuthoritativeOnlyGroup = 13,
    ExperimentalOnlyGroup = 14,
};

/** One essential group on both sides. */
struct DisplayGroupRow
{
    explicit DisplayGroupRow(int index = 0);

    qint32 groupIndex = 0;
    QString groupId;
    bool inCurrent = false;
    bool inExperimental = false;
    /** 1-based position in the list, 0 when absent. */
    qint32 currentRank = 0;
    qint32 experimentalRank = 0;
    bool rankDiffers = false;
    bool currentOnly = false;
    bool experimentalOnly = false;
    bool eligible = false;
    bool rankedLimiting = false;
    bool partialPair = false;
    bool unresolved = false;
    bool partialLowerBound = false;
    std::optional<double> ratioToReference;
    RatioBand ratioBand = RatioBand::Unknown;
    EvidenceIndication evidenceIndication = EvidenceIndication::Unknown;
    double fullCoverage01 = 0.0;
    double directCoverage01 = 0.0;
    double fallbackShare01 = 0.0;
    double comparableShare01 = 0.0;
};

/** Both results condensed for display. Group lists hold group indices. */
struct DisplayDiagnostic
{
    /** 0 both available, 1 the authoritative one unavailable, 2 the experimental one, 3 neither. */
    qint32 state = 3;
    bool currentAvailable = false;
    /** The experimental result is not rejected. */
    bool experimentalAvailable = false;
    QString methodologyId;
    QString referencePatternId;
    QString thresholdSetId;
    Eligibility eligibility = Eligibility::UnknownNoEligibleGroups;
    /** In the authoritative order. */
    QList<qint32> currentLimitingGroups;
    /** In rank order. */
    QList<qint32> experimentalLimitingGroups;
    /** The agreement lists, each in group order. */
    QList<qint32> sharedLimitingGroups;
    QList<qint32> currentOnlyGroups;
    QList<qint32> experimentalOnlyGroups;
    /** Ten rows in group order. */
    QList<DisplayGroupRow> groupRows;
    /** Distinct codes, ascending. */
    QList<DisplayNote> notes;
    bool experimentalWithheld = false;
    /** The comparison runs on primary evidence with fallbacks disabled; always so. */
    bool primaryOnlyFallbackDisabled = true;
    bool unresolvedRolesMaterial = false;
    bool insufficientEvidence = false;
    qint32 unknownRoleLineCount = 0;
    double unknownRoleDryFraction01 = 0.0;
    /** Millilitres per kg of dry mix. */
    double unknownRoleLiquidVolume = 0.0;
    bool proteinEquivalentResolvable = true;
    bool unknownRoleMaterial = false;
    UnknownRoleRisk unknownRoleRisk = UnknownRoleRisk::None;
    QString fingerprint;
};

/**
 * Sets `experimental` beside `current`: availability, the limiting groups of
 * both (authoritative names matched by group id ignoring case or by exact
 * label; unknown names skipped), agreement lists, rows and notes. A rejected
 * experimental result shows as unavailable. Never fails.
 */
DisplayDiagnostic shadowDiagnostic(const AminoLimitingResult &current, const HybridResult &experimental);

} // namespace AminoGen31
