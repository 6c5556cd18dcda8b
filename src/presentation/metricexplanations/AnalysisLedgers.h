#pragma once

#include <QList>
#include <QString>

/** One recipe line's relative Digestibility Index contribution. */
struct DigestibilityLedgerRow
{
    /** The ingredient key of the line (its id, else its name). */
    QString ingredientKey;
    /** A signed relative formulation weight, not percent digested. */
    double relativeContribution = 0.0;
};

/**
 * The formulation ledgers that one composition analysis leaves beside its
 * insight. A default value is invalid: callers that hold no ledgers for the
 * current analysis pass it, and the readers then leave the ledger-based
 * explanations out. All terms are signed.
 */
struct AnalysisLedgers
{
    /** False when no ledgers were captured. */
    bool valid = false;

    // Binding ledger.
    double bindingIntelligence = 0.0;
    double structuralGroupMass = 0.0;
    double eggSystemSupport = 0.0;
    /** Negative when dilutive liquids weaken binding. */
    double liquidWeakening = 0.0;

    // Hardness ledger.
    double cohesionTerm = 0.0;
    double thermalSetTerm = 0.0;
    double freshEggTerm = 0.0;
    /** Negative when liquids soften the firmness estimate. */
    double liquidSoftening = 0.0;

    // Solubility ledger.
    double solubilityIntelligence = 0.0;
    double solubleGroupShare = 0.0;
    double liquidPowderSoluble = 0.0;

    // Leakage ledger.
    double solubleComponent = 0.0;
    double matrixOpenness = 0.0;
    double retention = 0.0;
    double oilLoad = 0.0;

    // Digestibility ledger.
    double processingBonus = 0.0;
    /** Per recipe line, in ledger order. */
    QList<DigestibilityLedgerRow> digestibilityRows;
};
