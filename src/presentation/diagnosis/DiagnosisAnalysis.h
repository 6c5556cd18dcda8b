#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <limits>

struct RecipeCompositionInsight;

/** One mechanism contribution of the binding profile with its evidence class (3 strong … 0 none). */
struct DiagnosisBindingContribution
{
    int evidenceClass = 0;
};

/** The dough-structure evaluation as the evidence ledgers read it. */
struct DiagnosisBindingProfile
{
    bool valid = false;
    double thermalSetTotal = 0.0;
    /** 0 when the recipe has no fresh eggs. */
    double freshEggStructuralSignal = 0.0;
    /** Functional metadata coverage of the structure evaluation, 0..1. */
    double functionalCoverage01 = 0.0;
    QList<DiagnosisBindingContribution> contributions;
};

/**
 * The fields of one composition analysis that the warning engine and the
 * evidence ledgers read. A plain value made by `diagnosisAnalysisOf`, so the
 * rules work on fixed names whatever the insight record calls them. Negative
 * or non-finite numbers are unknown.
 */
struct DiagnosisAnalysis
{
    QStringList warnings;
    QStringList conflicts;
    QStringList balanceWarnings;
    QStringList ratioWarnings;
    QStringList usagePurposeWarnings;
    /** Finished-bait problem codes ("excess_internal_water", "low_drying_loss" …). */
    QStringList finishedProblems;
    /** Parallel to `finishedProblems`; may hold further texts with no code beside them. */
    QStringList finishedProblemTexts;
    /** Finished mass over wet dough mass, a fraction. */
    double finishedYield = -1.0;
    double dryingLossGPerKg = -1.0;
    double finishedMoisturePct = -1.0;
    QStringList moistureSources;
    QStringList retentionFactors;
    bool aminoValid = false;
    double aminoCoverage = -1.0;
    double aminoConfidence = -1.0;
    QString aminoNote;
    bool aminoContributorDetailLimited = false;
    QStringList aminoWarnings;
    /** Mass-weighted confidence of the digestibility ledger lines, 0..1. */
    double digestibilityLedgerConfidence01 = std::numeric_limits<double>::quiet_NaN();
    /** "High", "Medium", "Low"; empty when no ledger was built. */
    QString digestibilityConfidenceBand;
    DiagnosisBindingProfile bindingProfile;
};

/** The diagnosis fields of `insight`. Fields the insight does not carry stay empty or unknown. */
DiagnosisAnalysis diagnosisAnalysisOf(const RecipeCompositionInsight &insight);

/** One digestibility ledger line: "EXPLICIT" with explicit digestibility data, "FALLBACK" otherwise. */
struct DigestibilityLedgerEntry
{
    QString evidenceType;
};

/**
 * Side results of one composition analysis that the ledgers read. The caller
 * captures them with the insight they belong to and passes both together; a
 * default record is not valid and is ignored.
 */
struct LastAnalysisDetails
{
    bool valid = false;
    /** Share of dry mass with explicit hardness-related metadata, 0..1. */
    double hardnessMetadataShare01 = 0.0;
    QList<DigestibilityLedgerEntry> digestibilityLedger;
};
