#include "workbench/recipes/figures/RecipeMassTotals.h"

#include "analysis/catalogprep/AnalysisLines.h"
#include "core/RecipeLine.h"

RecipeMassTotals massTotalsOf(const QList<RecipeLine> &lines)
{
    RecipeMassTotals totals;
    for (const RecipeLine &line : lines) {
        // The analysis's rule, so the editor's dry mass and the analysis's never differ.
        if (RecipeMath::isDryLine(line))
            totals.dry_gPerKg += line.gramsPerKg;
        else
            totals.nonDry_gPerKg += line.gramsPerKg;
    }
    return totals;
}
