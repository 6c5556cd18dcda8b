#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/** One essential amino group that falls short of the reference. */
struct LimitingAminoGroup
{
    /** Display name of the group (not translated). */
    QString name;
    /** Recipe amount over reference. */
    double ratio = 0.0;
    /** How far below the reference, percent, never negative. */
    double deficitPercent = 0.0;
    QString severity;
};

/** One ingredient line seen from one amino group. */
struct AminoGroupContributor
{
    QString ingredientId;
    QString displayName;
    QString groupKey;
    QString groupLabel;
    double gramsPerKg = 0.0;
    /** Grams of protein per kilogram of dry mix. */
    double proteinMass = 0.0;
    double aminoPer100Protein = 0.0;
    double aminoMass = 0.0;
    double groupShare = 0.0;
    double proteinShare = 0.0;
    double relativeStrength = 0.0;
    QString kindLabel;
    QString sourceText;
    bool isHydrolysateEstimate = false;
    bool isClassFallback = false;
    bool isUnknownSource = false;
};

/** Why one amino group reads as it does. */
struct AminoGroupBreakdown
{
    /** Group key, e.g. "lysine". */
    QString key;
    QString label;
    double ratio = 0.0;
    QList<AminoGroupContributor> contributors;
    QList<AminoGroupContributor> diluters;
    QStringList goodSources;
    QString note;
};

/**
 * Which essential amino acids of the dry-mix protein fall shortest of the
 * reference pattern, and how far the answer can be trusted. A fresh record has
 * every number 0, every text and list empty and both flags false.
 */
struct AminoLimitingResult
{
    bool valid = false;
    QList<LimitingAminoGroup> limitingGroups;
    double legacyCoverage = 0.0;
    QString confidenceText;
    QString methodText;
    QStringList warnings;
    qint32 measured = 0;
    qint32 literature = 0;
    qint32 estimated = 0;
    qint32 fallback = 0;
    qint32 unknown = 0;
    qint32 proteinIngredients = 0;
    /** Protein-weighted source weight, 0..1. */
    double coverage = 0.0;
    double avgConfidence = 0.0;
    QString dominantSource;
    QString confidenceLabel;
    QString sourceLabel;
    qint32 hydrolysateEstimates = 0;
    qint32 intactProteins = 0;
    qint32 manufacturer = 0;
    qint32 literatureTier = 0;
    qint32 userEntered = 0;
    QString dominantSourceType;
    QString primarySourceReference;
    QString primarySourceNote;
    QStringList sourceList;
    QList<AminoGroupBreakdown> groupBreakdown;
    bool breakdownLimited = false;
};
