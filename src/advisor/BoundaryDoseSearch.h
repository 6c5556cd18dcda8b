#pragma once

#include "advisor/OilDoseSimulation.h"
#include "core/RecipeImprovementAdvice.h"

#include <QList>
#include <QString>

/** How the recommended oil dose was chosen. */
enum class BoundaryDoseMode : int {
    None = 0,
    /** The smallest dose that leaves the high band. */
    BoundaryReachableSmallestActualDose = 1,
    /** No dose leaves the high band: the cheapest non-dominated one. */
    BoundaryUnreachableParetoLexCostFirst = 2,
};

/** "NONE", "BOUNDARY_REACHABLE_SMALLEST_ACTUAL_DOSE" or "BOUNDARY_UNREACHABLE_PARETO_LEX_COST_FIRST". */
QString boundaryDoseModeName(BoundaryDoseMode mode);

/** The outcome of the dose choice over the simulated candidates. */
struct BoundaryDoseSelection
{
    bool found = false;
    BoundaryDoseMode mode = BoundaryDoseMode::None;
    QString modeName = QStringLiteral("NONE");
    OilDoseCandidate selected;
    int inputCount = 0;
    /** Valid candidates that lower the intensity. */
    int validCount = 0;
    /** Valid candidates that leave the high band. */
    int reachableCount = 0;
    /** Size of the non-dominated set; 0 when a boundary dose was found. */
    int paretoCount = 0;
};

/**
 * Chooses the dose to recommend: among valid candidates that lower the
 * intensity, the smallest dose leaving the high band; else the non-dominated
 * candidate that costs the recipe least; else nothing.
 */
BoundaryDoseSelection selectBoundaryDose(const QList<OilDoseCandidate> &candidates);

/** The summary kept in the advice item; `present` false when nothing was found. */
DoseSearchSummary buildDoseSearchSummary(const BoundaryDoseSelection &selection);

/**
 * The candidates no other one dominates (a larger or equal intensity drop with
 * smaller or equal shares and dose, one of them strictly), in input order.
 */
QList<OilDoseCandidate> paretoFront(const QList<OilDoseCandidate> &candidates);

/**
 * The fallback order: smaller share of the source, smaller share of the dry
 * mix, larger intensity drop, smaller dose, then source key and replacement id
 * ignoring case. A key that is not a number on either side never orders.
 */
bool lexCostFirstBefore(const OilDoseCandidate &a, const OilDoseCandidate &b);
