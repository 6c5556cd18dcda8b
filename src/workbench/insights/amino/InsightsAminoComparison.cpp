#include "workbench/insights/amino/InsightsAminoComparison.h"

#include "analysis/amino/gen31/AminoGen31HybridRun.h"
#include "workbench/insights/InsightsLog.h"

AminoGen31::DisplayDiagnostic unavailableAminoComparison(const AminoLimitingResult &current)
{
    // A default run carries the model's method and policy ids, so the details still name the method.
    AminoGen31::DisplayDiagnostic diagnostic = AminoGen31::shadowDiagnostic(current, AminoGen31::HybridResult());
    diagnostic.experimentalAvailable = false;
    diagnostic.state = current.valid ? 2 : 3;
    diagnostic.experimentalLimitingGroups.clear();
    diagnostic.groupRows.clear();
    return diagnostic;
}

AminoGen31::DisplayDiagnostic aminoComparisonDiagnostic(const AminoLimitingResult &current, const Recipe &recipe,
                                                        const QList<InventoryIngredientRow> &rows,
                                                        const InsightConfig &config,
                                                        const AminoComparisonRunner &runner)
{
    try {
        return runner ? runner(current, recipe, rows, config)
                      : AminoGen31::shadowDiagnosticForRecipe(current, recipe, rows, config);
    } catch (...) {
        // The comparison is a display-only preview: any failure shows as its unavailable state.
        qCWarning(lcInsights).noquote()
            << "[AMINO_GEN31_COMPARISON] experimental preview failed; showing unavailable state";
        return unavailableAminoComparison(current);
    }
}
