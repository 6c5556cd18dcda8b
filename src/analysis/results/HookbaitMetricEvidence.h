#pragma once

#include <QString>
#include <QStringList>

/** How one evidence metric bears on its group. */
enum class HookbaitEvidenceEffect : qint32 {
    Supporting = 0,
    Limiting = 1,
    Neutral = 2,
};

/** One evidence metric behind a hook-bait performance group. */
struct HookbaitMetricEvidence
{
    /** Short id, e.g. "protein_quality". */
    QString evidenceId;
    /** The group it belongs to, e.g. "nutritional_amino_quality". */
    QString groupId;
    /** Name of the value it was read from, e.g. "finishedProteinPct". */
    QString sourceKey;
    /** 0..1; a non-finite value is stored as 0. */
    double value01 = 0.0;
    /** Points on a 0..100 scale; a non-finite value is stored as 0. */
    double contributionPoints = 0.0;
    double evidenceWeight = 1.0;
    /** A `HookbaitEvidenceEffect` value. */
    qint32 effect = 2;
    /** 2 source data present, 4 derived from other model values, 5 source data missing; 8 in a new entry. */
    qint32 basis = 8;
    /** The value stands in for missing data. */
    bool fallbackUsed = false;
    /** Long id, e.g. "nutritional_protein_quality". */
    QString metricId;
    QStringList relatedIds;
};
