#pragma once

#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QJsonObject>
#include <QList>

struct BoilieToWafterAdvice;
struct BoilieWafterCandidateAnalysis;
struct InsightConfig;
struct Recipe;

/** What the wafter advisor's diagnostic dump records; every pointer is borrowed, a null one is "not set". */
struct InsightsAdvisorDumpInput
{
    const Recipe *recipe = nullptr;
    const InsightConfig *config = nullptr;
    const IngredientCatalog *catalog = nullptr;
    const QList<InventoryIngredientRow> *inventoryRows = nullptr;
    const BoilieWafterCandidateAnalysis *candidate = nullptr;
    const BoilieToWafterAdvice *advice = nullptr;
};

/**
 * The advisor's live diagnostic record of one wafter-candidate refresh: the
 * recipe's egg and water settings and line ids, the catalog and stock it ran
 * against (counts -1 and no catalog probe when not set), the fingerprints and
 * the advice's proposal counts. The recipe, configuration, candidate and
 * advice must be given. Pure.
 */
QJsonObject insightsAdvisorLiveDump(const InsightsAdvisorDumpInput &input);
