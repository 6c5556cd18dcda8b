/*
 * Sorts positions rather than the records or groups themselves, which stay untouched. Line
 * evidence is ordered by its key; limiting groups go through a hand-written insertion sort whose
 * comparison treats close ratios as tied.
 */
#include "analysis/amino/gen31/AminoGen31RunOrder.h"

#include "analysis/amino/gen31/AminoGen31Canonical.h"

#include <cmath>
#include <numeric>

namespace AminoGen31 {

QList<int> lineVisitOrder(const QList<LineEvidence> &records)
{
    QList<int> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    sortEvidenceIndices(order, records);
    return order;
}

void sortGroupsForRanking(QList<int> &positions, const QList<GroupResult> &groups, const Thresholds &thresholds)
{
    const double tolerance = thresholds.rankingTieTolerance;
    const auto ranksBefore = [&](int a, int b) {
        const GroupResult &ga = groups.at(a);
        const GroupResult &gb = groups.at(b);
        const double ra = ga.ratioToReference.value_or(0.0);
        const double rb = gb.ratioToReference.value_or(0.0);
        // With a tolerance of 0.01 and ratios c 0.800, b 0.808, a 0.816, b goes before c and a
        // before b, yet c before a. Such a cycle breaks the strict weak ordering that std::sort
        // requires.
        if (std::abs(ra - rb) <= tolerance)
            return QString::compare(ga.groupId, gb.groupId, Qt::CaseSensitive) < 0;
        return ra < rb;
    };

    for (qsizetype i = 1; i < positions.size(); ++i) {
        const int x = positions.at(i);
        if (ranksBefore(x, positions.at(0))) {
            // Compared with the front first: a tie there moves x all the way, whatever lies between.
            positions.remove(i);
            positions.prepend(x);
            continue;
        }
        qsizetype j = i;
        while (j > 0 && ranksBefore(x, positions.at(j - 1))) {
            positions[j] = positions.at(j - 1);
            --j;
        }
        positions[j] = x;
    }
}

} // namespace AminoGen31
