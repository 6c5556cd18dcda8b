/*
 * Picks one oil dose from simulated candidates and condenses the choice into a summary. Selection
 * first drops candidates that do not lower the intensity, then takes the smallest dose among those
 * that reach the boundary. Without such a dose it reduces the rest to the non-dominated set and
 * sorts that by cost. The summary step reads the finished selection, including its mode and valid
 * count, so it has to run afterwards. The functions share no state and work on copies, leaving the
 * caller's list as it was.
 */
#include "advisor/BoundaryDoseSearch.h"

#include <algorithm>
#include <cmath>

namespace {

/** -1 when a goes first, 1 when b does, 0 when the key does not order them. */
int compareAscending(double a, double b)
{
    // Treating NaN as a tie hands the decision to the next key; a plain `<` would report 1 for a
    // NaN on either side.
    if (std::isnan(a) || std::isnan(b) || a == b)
        return 0;
    return a < b ? -1 : 1;
}

bool smallestDoseBefore(const OilDoseCandidate &a, const OilDoseCandidate &b)
{
    // A dose that is not a number never sorts before another.
    if (std::isnan(a.actualDose))
        return false;
    // Here `a` holds a number, so it goes ahead of a NaN dose; two NaN doses count as equal and
    // keep their input order under the stable sort.
    if (std::isnan(b.actualDose))
        return true;
    if (a.actualDose != b.actualDose)
        return a.actualDose < b.actualDose;
    if (const int c = a.sourceKey.compare(b.sourceKey, Qt::CaseInsensitive))
        return c < 0;
    return a.replacementId.compare(b.replacementId, Qt::CaseInsensitive) < 0;
}

// True when `q` is at least as good as `p` on all four measures and strictly better on one. With
// equal shares and doses, a drop of 5 dominates a drop of 4, while two identical candidates do not
// dominate each other, so both stay. A NaN measure on either side fails the first test, so such a
// candidate neither dominates nor is dominated.
bool dominates(const OilDoseCandidate &q, const OilDoseCandidate &p)
{
    const double dropQ = std::abs(q.intensityChange);
    const double dropP = std::abs(p.intensityChange);
    if (!(dropQ >= dropP && q.doseShareOfSource <= p.doseShareOfSource && q.doseShareOfDry <= p.doseShareOfDry
          && q.actualDose <= p.actualDose))
        return false;
    return dropQ > dropP || q.doseShareOfSource < p.doseShareOfSource || q.doseShareOfDry < p.doseShareOfDry
           || q.actualDose < p.actualDose;
}

} // namespace

QString boundaryDoseModeName(BoundaryDoseMode mode)
{
    switch (mode) {
    case BoundaryDoseMode::BoundaryReachableSmallestActualDose:
        return QStringLiteral("BOUNDARY_REACHABLE_SMALLEST_ACTUAL_DOSE");
    case BoundaryDoseMode::BoundaryUnreachableParetoLexCostFirst:
        return QStringLiteral("BOUNDARY_UNREACHABLE_PARETO_LEX_COST_FIRST");
    // `None` shares the final return with values outside the enum, so the result is never an empty
    // name.
    case BoundaryDoseMode::None:
        break;
    }
    return QStringLiteral("NONE");
}

bool lexCostFirstBefore(const OilDoseCandidate &a, const OilDoseCandidate &b)
{
    // The first non-zero entry decides and later keys break ties. A source share of 0.10 beats
    // 0.12 even if the second candidate has the larger drop. The drop entry swaps its arguments to
    // turn the ascending comparison into a descending one.
    const int keys[] = {
        compareAscending(a.doseShareOfSource, b.doseShareOfSource),
        compareAscending(a.doseShareOfDry, b.doseShareOfDry),
        // The larger drop first.
        compareAscending(std::abs(b.intensityChange), std::abs(a.intensityChange)),
        compareAscending(a.actualDose, b.actualDose),
    };
    for (const int c : keys) {
        if (c != 0)
            return c < 0;
    }
    if (const int c = a.sourceKey.compare(b.sourceKey, Qt::CaseInsensitive))
        return c < 0;
    return a.replacementId.compare(b.replacementId, Qt::CaseInsensitive) < 0;
}

QList<OilDoseCandidate> paretoFront(const QList<OilDoseCandidate> &candidates)
{
    QList<OilDoseCandidate> front;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        bool dominated = false;
        // The index test skips comparing a candidate with itself, and the loop ends at the first
        // dominator found. Each pair may be compared, so the cost grows with the square of the
        // list size.
        for (qsizetype j = 0; j < candidates.size() && !dominated; ++j)
            dominated = j != i && dominates(candidates.at(j), candidates.at(i));
        if (!dominated)
            front.append(candidates.at(i));
    }
    return front;
}

BoundaryDoseSelection selectBoundaryDose(const QList<OilDoseCandidate> &candidates)
{
    BoundaryDoseSelection selection;
    selection.inputCount = int(candidates.size());
    QList<OilDoseCandidate> valid;
    for (const OilDoseCandidate &c : candidates) {
        // Only a strict fall of the intensity is a positive adjustment.
        if (c.simulationValid && c.baselineIntensity > c.predictedIntensity)
            valid.append(c);
    }
    selection.validCount = int(valid.size());
    if (valid.isEmpty())
        return selection;

    QList<OilDoseCandidate> reachable;
    for (const OilDoseCandidate &c : std::as_const(valid)) {
        if (c.boundaryReached)
            reachable.append(c);
    }
    selection.reachableCount = int(reachable.size());
    if (!reachable.isEmpty()) {
        // Full ties keep their input order, so the same list gives the same pick. Returning from
        // this branch leaves `paretoCount` at 0.
        std::stable_sort(reachable.begin(), reachable.end(), smallestDoseBefore);
        selection.selected = reachable.first();
        selection.found = true;
        selection.mode = BoundaryDoseMode::BoundaryReachableSmallestActualDose;
        selection.modeName = boundaryDoseModeName(selection.mode);
        return selection;
    }

    // The front is built from `valid`, not from the raw input, so a failed simulation cannot push
    // out a usable dose.
    QList<OilDoseCandidate> front = paretoFront(valid);
    selection.paretoCount = int(front.size());
    if (front.isEmpty())
        return selection;
    std::stable_sort(front.begin(), front.end(), lexCostFirstBefore);
    selection.selected = front.first();
    selection.found = true;
    selection.mode = BoundaryDoseMode::BoundaryUnreachableParetoLexCostFirst;
    selection.modeName = boundaryDoseModeName(selection.mode);
    return selection;
}

DoseSearchSummary buildDoseSearchSummary(const BoundaryDoseSelection &selection)
{
    DoseSearchSummary summary;
    if (!selection.found)
        return summary;
    summary.present = true;
    // The unreachable case is split by how many valid candidates there were, not by the front's
    // size: three inputs of which one lowers the intensity give the single-candidate code, while
    // two valid ones with one dominated give the other.
    if (selection.mode == BoundaryDoseMode::BoundaryReachableSmallestActualDose)
        summary.reasonCode = QStringLiteral("BoundaryReachedSmallestClearingDose");
    else if (selection.mode == BoundaryDoseMode::BoundaryUnreachableParetoLexCostFirst)
        summary.reasonCode = selection.validCount == 1 ? QStringLiteral("SingleValidPositiveCandidate")
                                                       : QStringLiteral("BoundaryUnreachableSmallerPositiveAdjustment");
    else
        summary.reasonCode = QStringLiteral("None");
    const OilDoseCandidate &s = selection.selected;
    summary.boundaryReached = s.boundaryReached;
    summary.intensityBefore = s.baselineIntensity;
    summary.intensityAfter = s.predictedIntensity;
    summary.bandBefore = s.baselineBand;
    summary.bandAfter = s.predictedBand;
    summary.actualDose = s.actualDose;
    summary.sourceId = s.sourceKey;
    summary.replacementId = s.replacementId;
    summary.doseShareOfDry = s.doseShareOfDry;
    summary.doseShareOfSource = s.doseShareOfSource;
    return summary;
}
