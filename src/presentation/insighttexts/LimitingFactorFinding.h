#pragma once

#include "analysis/findings/FindingDomain.h"
#include "analysis/metrics/DecisionEvidence.h"
#include "core/FindingConfidence.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

/** What sort of limit a finding is; the codes weigh into the priority score. */
enum class LimitingFactorKind : int {
    Limitation = 0,
    Risk = 1,
    DataQuality = 2,
    Blocker = 3,
    ImprovementOpportunity = 4,
    ContextMismatch = 5,
};

/** How serious a finding is. */
enum class LimitingFactorSeverity : int {
    Info = 0,
    Low = 1,
    Medium = 2,
    High = 3,
    Critical = 4,
};

/**
 * One thing that limits a recipe, as a producer saw it. Codes are kept as
 * plain ints so that a producer's out-of-range value is carried and shown
 * instead of being lost. Texts are untranslated source texts, resolved when
 * shown. Optional numbers are a value plus a presence flag; an absent value is
 * never read as zero.
 */
struct LimitingFactorFinding
{
    /** Dotted lower-case id: source, domain word and code. */
    QString factorId;
    /** `LimitingFactorKind`. */
    int kind = 0;
    /** `FindingDomain`. */
    int domain = 0;
    /** `LimitingFactorSeverity`. */
    int severity = 0;
    /** Strength level 0..4 set by the producer; 3 weighs most in the ranking. */
    int impact = 0;
    /** Id of the producing analysis ("amino", "shelf_life" …). */
    QString sourceSystem;
    /** Machine key of what the finding is about. */
    QString subjectKey;
    QString titleKey;
    QString detailKey;
    QMap<QString, QVariant> parameters;
    /** List 0 takes part in merging, all four in the identity key. */
    std::array<QStringList, 4> subjectLists;
    FindingConfidence confidence;
    /** 0..1, higher ranks first. */
    double magnitude = 0.0;
    bool hasMagnitude = false;
    /** 0..1, ranked after the magnitude. */
    double improvement = 0.0;
    bool hasImprovement = false;
    int priority = 0;
    int weight = 0;
    /** Identity qualifiers. */
    QString contextKey;
    QString fingerprint;
    /** "reliable", "tentative" or "suppressed". */
    QString status;
    /** Bookkeeping of the aggregation: "secondary_sources". */
    QMap<QString, QVariant> metadata;
    EvidenceCoverage evidence;
    /** `DecisionEligibility`. */
    int eligibility = 0;

    void setMagnitude(double value)
    {
        magnitude = value;
        hasMagnitude = true;
    }
};

/** The ranked findings of one recipe with their counts and dominant finding. */
struct LimitingFactorResult
{
    /** Most limiting first. */
    QList<LimitingFactorFinding> findings;
    /** Identity key of the first finding; empty without findings. */
    QString dominantIdentity;
    int blockerCount = 0;
    int criticalCount = 0;
    int highCount = 0;
    int dataQualityCount = 0;
    /** 0 as constructed, 5 once aggregated. */
    int status = 0;
    /** Validation codes gathered by the aggregation. */
    QStringList diagnostics;
    /** "finding_count". */
    QMap<QString, QVariant> diagnosticValues;
};

/** Outcome of a finding or result validation; warnings never clear `ok`. */
struct LimitingFactorValidation
{
    bool ok = true;
    QStringList errors;
    QStringList warnings;
};
