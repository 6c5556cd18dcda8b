#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/** What the data behind one counted recipe line (amount finite and above 1e-9) says. */
struct ConfidenceEvidenceRow
{
    QString ingredientId;
    QString name;
    /** The line's grams per kilogram of dry mix. */
    double grams = 0.0;
    /** A catalog ingredient was found; the five catalog flags below are false otherwise. */
    bool resolved = false;
    /** The intelligence database has an entry for the line. */
    bool hasIntelligence = false;
    bool hasProtein = false;
    bool hasFat = false;
    bool hasFiber = false;
    bool hasDensity = false;
    bool hasExplicitBuoyancy = false;
    /** The row's identity key occurs on more than one counted row. */
    bool duplicate = false;
};

/**
 * The evidence of a whole recipe, in recipe mass (grams per kilogram of dry
 * mix). Masses add up over all counted rows; the row counts count each identity
 * key once (its first row). Labels are ids, or names for rows without an id.
 */
struct ConfidenceEvidenceSummary
{
    double totalMass = 0.0;
    double resolvedMass = 0.0;
    double unresolvedMass = 0.0;
    /** Rows without an intelligence entry: they run on neutral functional defaults. */
    double neutralMass = 0.0;
    /** Rows with protein, fat and fiber. */
    double completeMacroMass = 0.0;
    /** Rows with one or two of the three. */
    double partialMacroMass = 0.0;
    double densityMass = 0.0;
    double buoyancyMass = 0.0;
    qint32 rowCount = 0;
    qint32 resolvedRows = 0;
    qint32 unresolvedRows = 0;
    qint32 neutralRows = 0;
    /** Rows marked duplicate (every row of a repeated identity, the first one too). */
    qint32 duplicateRows = 0;
    /** In line order, repeats kept, empty labels left out. */
    QStringList unresolvedLabels;
    QStringList neutralLabels;
    /** Resolved rows with none of protein, fat and fiber. */
    QStringList missingMacroLabels;
    QStringList missingBuoyancyLabels;
    QStringList missingDensityLabels;
    /** Each label once. */
    QStringList duplicateLabels;
    /** The counted rows, in line order. */
    QList<ConfidenceEvidenceRow> rows;

    /** `mass` ÷ `totalMass`; 0 while the total is not above 1e-9. */
    double share(double mass) const { return totalMass > 1e-9 ? mass / totalMass : 0.0; }
    double resolvedShare() const { return share(resolvedMass); }
    double unresolvedShare() const { return share(unresolvedMass); }
    double neutralShare() const { return share(neutralMass); }
    double completeMacroShare() const { return share(completeMacroMass); }
    double densityShare() const { return share(densityMass); }
    double buoyancyShare() const { return share(buoyancyMass); }
};
