/*
 * Builds a flat JSON record of one advisor run for diagnosis. Values are copied from the recipe,
 * the configuration, the candidate and the finished advice, and a few catalog entries are probed
 * so that their data can be read beside the result. Nothing is run again except the two
 * fingerprint functions. Catalog and inventory may be null, the other four pointers may not.
 * QJsonObject sorts its keys, so the order of the inserts does not show in the output.
 */
#include "workbench/insights/hookbait/InsightsAdvisorLiveDump.h"

#include "advisor/wafter/BoilieToWafterAdvice.h"
#include "advisor/wafter/BoilieToWafterAdvisor.h"
#include "analysis/results/InsightConfig.h"
#include "catalog/CatalogFingerprint.h"
#include "core/Recipe.h"

#include <QJsonArray>

namespace {

// The catalog entries whose data decides most of the advisor's wafter proposals.
const char *const kProbeIds[] = {"dried_bread_powder", "cork_dust", "maize_meal"};

// A missing number becomes -1, so it stays distinct from a real 0 in the probe.
double numberOrMissing(const OptionalNumber &number)
{
    return number.has ? number.value : -1.0;
}

QJsonObject probeOf(const Ingredient &ingredient)
{
    QJsonObject probe;
    probe.insert(QStringLiteral("functionalTags"), ingredient.functionalTags);
    probe.insert(QStringLiteral("tags"), ingredient.intelligenceTags);
    probe.insert(QStringLiteral("category"), ingredient.category);
    probe.insert(QStringLiteral("primaryCategoryId"), ingredient.primaryCategoryId);
    probe.insert(QStringLiteral("density"), numberOrMissing(ingredient.density));
    probe.insert(QStringLiteral("usageMax"), numberOrMissing(ingredient.usageMax));
    probe.insert(QStringLiteral("binding"), numberOrMissing(ingredient.binding));
    probe.insert(QStringLiteral("solubility"), numberOrMissing(ingredient.solubility));
    probe.insert(QStringLiteral("digestibility"), numberOrMissing(ingredient.digestibility));
    return probe;
}

} // namespace

QJsonObject insightsAdvisorLiveDump(const InsightsAdvisorDumpInput &input)
{
    // The assertion is gone in release builds, so the dereferences below rest on the caller having
    // set all four pointers.
    Q_ASSERT(input.recipe && input.config && input.candidate && input.advice);
    const Recipe &recipe = *input.recipe;
    const BoilieToWafterAdvice &advice = *input.advice;

    QJsonObject dump;
    dump.insert(QStringLiteral("eggsPerKg"), recipe.eggsPerKg);
    dump.insert(QStringLiteral("mlPerEgg"), recipe.mlPerEgg);
    dump.insert(QStringLiteral("extraWater"), recipe.extraWaterMlPerKg);
    dump.insert(QStringLiteral("eggLiquidCfg"), input.config->eggLiquidMl);
    if (input.catalog) {
        QJsonObject probes;
        for (const Ingredient &ingredient : *input.catalog) {
            for (const char *id : kProbeIds) {
                // Probes are keyed by ingredient id. A probed id that the catalog lacks gets no
                // key, which is how its absence shows.
                if (ingredient.id == QLatin1String(id))
                    probes.insert(ingredient.id, probeOf(ingredient));
            }
        }
        // An empty object here means a catalog without the probed entries; a missing key means no
        // catalog at all.
        dump.insert(QStringLiteral("catalogProbe"), probes);
    }
    QJsonArray itemIds;
    for (const RecipeLine &line : recipe.items)
        itemIds.append(line.ingredientId);
    dump.insert(QStringLiteral("itemIds"), itemIds);
    // 0 is an empty catalog and -1 is none, and the same holds for the inventory count.
    dump.insert(QStringLiteral("catalogCount"), input.catalog ? int(input.catalog->size()) : -1);
    dump.insert(QStringLiteral("inventoryCount"), input.inventoryRows ? int(input.inventoryRows->size()) : -1);
    dump.insert(QStringLiteral("productionCatalogFingerprint"),
                input.catalog ? catalogFingerprint(*input.catalog) : QString());
    // Worked out now, while advisorFingerprint below is the one stored in the advice when it was
    // made.
    dump.insert(QStringLiteral("advisorConfigurationFingerprint"), boilieToWafterAdvisorConfigFingerprint());
    dump.insert(QStringLiteral("methodologyVersion"), advice.methodologyId);
    dump.insert(QStringLiteral("advisorFingerprint"), advice.advisorFingerprint);
    dump.insert(QStringLiteral("sourceCandidateFingerprint"), advice.sourceCandidateFingerprint);
    dump.insert(QStringLiteral("candidateApplicable"), input.candidate->applicable);
    dump.insert(QStringLiteral("gen"), advice.proposalCount);
    dump.insert(QStringLiteral("rej"), advice.rejectedCount);
    dump.insert(QStringLiteral("dry"), advice.dryRunCount);
    dump.insert(QStringLiteral("balRec"), int(advice.balancedPath.recommendations.size()));
    dump.insert(QStringLiteral("hnvRec"), int(advice.hnvPath.recommendations.size()));
    // The path's status is written whether or not the path has recommendations.
    dump.insert(QStringLiteral("balEmpty"), advice.balancedPath.status);
    dump.insert(QStringLiteral("hnvEmpty"), advice.hnvPath.status);
    dump.insert(QStringLiteral("proposalRejectionIds"), QJsonArray::fromStringList(advice.proposalRejectionIds));
    return dump;
}
