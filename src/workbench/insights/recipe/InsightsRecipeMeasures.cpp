/*
 * Measures what the limiting factors and the reference panel need beside the analysis of a recipe.
 * measureInsightsRecipe() runs first, and its result is handed to insightsLimitingFactorInputs()
 * and buildInsightsReference(), which read the cost and hydration from it instead of working them
 * out again. A value that could not be measured is an empty optional or has a flag beside it, so
 * readers check that before using the number.
 */
#include "workbench/insights/recipe/InsightsRecipeMeasures.h"

#include "analysis/preservation/ShelfState.h"
#include "analysis/water/HydrationModel.h"
#include "analysis/water/Workability.h"
#include "core/AppSettings.h"
#include "inventory/RecipeIngredientResolution.h"
#include "inventory/VersionCost.h"
#include "presentation/diagnosis/ReferenceHardnessTarget.h"
#include "presentation/insighttexts/LimitingFactorAnalysis.h"
#include "reference/EffectiveReferenceProfile.h"
#include "reference/ReferenceProfileActuals.h"
#include "reference/ReferenceProfileEvaluation.h"
#include "reference/ReferenceProfileFindings.h"
#include "reference/ReferenceProfileSet.h"

QString insightsHydrationBandKey(int band)
{
    switch (band) {
    case 0:
        return QStringLiteral("too_dry");
    case 1:
        return QStringLiteral("dry_firm");
    case 2:
        return QStringLiteral("workable");
    case 3:
        return QStringLiteral("soft");
    case 4:
        return QStringLiteral("wet_sticky");
    default:
        return QString();
    }
}

InsightsRecipeMeasures measureInsightsRecipe(const InsightsMeasureRequest &request)
{
    InsightsRecipeMeasures measures;
    if (!request.recipe)
        return measures;
    const Recipe &recipe = *request.recipe;

    // A missing insight counts as no support in the estimate; the shelf state is still computed,
    // and either source is enough for anySupport.
    const bool inEstimate = request.insight && request.insight->hasPreservationSupport;
    const bool inShelfState =
        ShelfLife::computeShelfState(recipe, request.insight, request.config, request.inventoryRows)
            .hasPreservationSupport;
    measures.shelfSupport.evaluated = true;
    measures.shelfSupport.preservationInEstimate = inEstimate;
    measures.shelfSupport.preservationInShelfState = inShelfState;
    measures.shelfSupport.anySupport = inEstimate || inShelfState;

    // Has to stay ahead of the code below, which dereferences the stock rows. The shelf flags set
    // above are still returned, while cost, protein and fat stay empty.
    if (!request.inventoryRows) {
        measures.hydration.estimateUnavailable = true;
        return measures;
    }
    // Only the egg volume comes from the request; the other settings keep the defaults of
    // AppSettings.
    AppSettings settings;
    settings.eggLiquidMl = request.eggLiquidMl;
    const DoughWorkability dough =
        RecipeMath::doughWorkability(recipe, settings, *request.inventoryRows, request.catalog, recipe.baitType);
    measures.hydration.hasEstimate = true;
    measures.hydration.rollingHydrationPercent = dough.state.effectiveHydrationPct;
    measures.hydration.band = insightsHydrationBandKey(dough.band);

    // The version's one cost, as the recipes tab and the comparison show it.
    InventoryRowLookup ownLookup;
    // A lookup passed in must index these same stock rows. The local one is declared outside the
    // branch because the pointer is used after it.
    InventoryRowLookup *lookup = request.inventoryLookup;
    if (!lookup) {
        ownLookup.rebuild(*request.inventoryRows);
        lookup = &ownLookup;
    }
    const VersionCost cost = versionCost(recipe.items, recipe.eggsPerKg, versionPriceSource(recipe),
                                         *request.inventoryRows, *lookup, request.eggCostPerUnit);
    // The decompositions take the egg and line prices that versionCost() resolved, not the
    // request's egg price, so they rest on the same prices as costPerKg. linePrices points into
    // `cost`, which must outlive the three calls.
    PropertyContributionInput input;
    input.recipe = &recipe;
    input.inventoryRows = request.inventoryRows;
    input.catalog = request.catalog;
    input.eggCostPerUnit = cost.eggCostPerUnit;
    input.linePrices = &cost.unitPrices;
    input.eggLiquidMl = request.eggLiquidMl;
    measures.cost = PropertyContribution::decomposeCost(input);
    measures.protein = PropertyContribution::decomposeProtein(input);
    measures.fat = PropertyContribution::decomposeFat(input);
    // An unpriced line leaves the cost unknown, as Recipes and Compare say it: the priced lines
    // alone (or the eggs alone) would pass for the cost of the whole version.
    if (cost.complete && cost.totalCost > 0.0)
        measures.costPerKg = cost.totalCost;
    // Filled even when costPerKg stays empty, so a reader has to check the cost before showing
    // this text.
    measures.costPricesText = versionCostPricesText(cost, request.locale);
    // The total comes first because each share is divided by it. Eggs are not part of it, and
    // price times grams needs no conversion as the unit cancels out: prices 4 and 8 with 750 g and
    // 250 g give 3000 and 2000 of 5000, so 60% and 40%.
    double linesCost = 0.0;
    for (qsizetype i = 0; i < recipe.items.size(); ++i)
        linesCost += cost.unitPrices.value(i) * recipe.items.at(i).gramsPerKg;
    for (qsizetype i = 0; i < recipe.items.size(); ++i) {
        const RecipeLine &line = recipe.items.at(i);
        const double lineCost = cost.unitPrices.value(i) * line.gramsPerKg;
        // A total of 0 gives 0% instead of a division by zero. A line is appended in either case,
        // which keeps the shares aligned with recipe.items.
        measures.costShares.append({line.name, linesCost > 0.0 ? lineCost / linesCost * 100.0 : 0.0});
    }
    return measures;
}

LimitingFactorInputs insightsLimitingFactorInputs(BaitType kind, const RecipeCompositionInsight &insight,
                                                  const InsightsRecipeMeasures &measures)
{
    LimitingFactorInputs inputs;
    if (insight.aminoLimiting.valid)
        inputs.amino = insight.aminoLimiting;
    inputs.shelfLifeSupport = measures.shelfSupport;
    inputs.hydration = measures.hydration;
    // Cost and protein are the only decompositions passed on here; fat is used by
    // buildInsightsReference() alone.
    if (measures.cost)
        inputs.contributions.append(*measures.cost);
    if (measures.protein)
        inputs.contributions.append(*measures.protein);
    // For other bait types the buoyancy input is left untouched, so a low score is not passed on
    // for a bait that is not meant to float.
    if (kind == BaitType::Popup) {
        BuoyancyLiftInput lift;
        lift.evaluated = true;
        lift.liftExpected = true;
        lift.liftScore = insight.buoyancyScore;
        lift.classification = insight.popupBuoyancyClassText;
        // The limit is strict: a score of 29.9 has no credible lift, 30.0 has.
        lift.noCredibleLift = insight.buoyancyScore < 30.0;
        inputs.buoyancy = lift;
    }
    return inputs;
}

ReferenceProfileSuggestionContext insightsSuggestionContext(const Recipe &workingCopy)
{
    ReferenceProfileSuggestionContext context;
    context.baitType = workingCopy.baitType;
    context.usagePurpose = workingCopy.usagePurpose;
    // Matches any part of a word, so "campaigns" and "Coldwater" count as well.
    const auto mentions = [&workingCopy](QLatin1StringView word) {
        return workingCopy.name.contains(word, Qt::CaseInsensitive)
               || workingCopy.notes.contains(word, Qt::CaseInsensitive);
    };
    context.coldWaterContext = mentions(QLatin1StringView("cold"));
    context.longCampaignContext = mentions(QLatin1StringView("campaign"));
    return context;
}

InsightsReferenceResult buildInsightsReference(const Recipe &workingCopy, const RecipeCompositionInsight &insight,
                                               const InsightsRecipeMeasures &measures,
                                               const ReferenceProfileSet &profiles, bool analysed,
                                               const std::function<std::optional<double>()> &shelfLifeDays)
{
    InsightsReferenceResult result;
    ReferenceProfilePanelInput &panel = result.panel;
    // Suggestions and selection are filled before the early return, so the panel has them even
    // when nothing is evaluated.
    panel.suggestions = suggestReferenceProfiles(insightsSuggestionContext(workingCopy), profiles);
    const EffectiveReferenceProfile effective = effectiveReferenceProfile(workingCopy, profiles, false);
    panel.selection = effective.selection;
    if (effective.profile)
        panel.profile = *effective.profile;
    // Also protects the dereference below. The panel may already hold the profile at this point,
    // so its presence does not mean that it was evaluated.
    if (!effective.profile || effective.state == ReferenceSelectionStatus::MissingProfile
        || !panel.selection.hasSelection() || !analysed)
        return result;

    const ReferenceProfile &profile = *effective.profile;
    // The status has to be refreshed before the panel text is built, since that call is given this
    // selection.
    panel.selection.status = panel.selection.fingerprintState(&profile);
    // Asked once, and only after the early return, because it is costly. The test matters: calling
    // an empty std::function throws.
    const std::optional<double> days = shelfLifeDays ? shelfLifeDays() : std::nullopt;
    // Each 0.0 is a filler whose flag says whether the value is known, so a missing cost is not
    // read as a cost of zero. `actuals` refers to the copy kept in the result.
    const ReferenceProfileActuals &actuals = result.actuals = collectReferenceProfileActuals(
        insight, measures.hydration.rollingHydrationPercent, measures.hydration.hasEstimate, days.value_or(0.0),
        days.has_value(), measures.costPerKg.value_or(0.0), measures.costPerKg.has_value());
    ReferenceProfileEvaluation evaluation = evaluateRecipeAgainstReferenceProfile(profile, actuals);
    // Goes over pointers to avoid copying the optionals; the ones without a value are skipped.
    for (const std::optional<PropertyContributionResult> *part : {&measures.cost, &measures.protein, &measures.fat}) {
        if (*part)
            panel.contributions.append(**part);
    }
    // Needs the complete contribution list, and has to run before the outcome and the panel text
    // are made from the evaluation.
    linkTargetRowsToContributions(evaluation, panel.contributions);
    const ReferenceProfileOutcome outcome = referenceProfileOutcome(evaluation);
    panel.limitingFactors = LimitingFactorAnalysis::referenceProfileFindings(outcome);
    panel.findings = ExplanationFindings::fromReferenceProfile(outcome);
    panel.content = buildReferenceProfilePanelText(profile, evaluation, panel.selection);
    // A locked version's cost is at the prices it was made at, a draft's at today's: the figure
    // alone would read as today's cost of what was produced.
    const int costRow = referencePanelRowIndex(panel.content, QStringLiteral("cost"));
    // A negative index means that the profile's panel has no cost row. The price words are added
    // only when there is a known cost for them to explain.
    if (costRow >= 0 && measures.costPerKg && !measures.costPricesText.isEmpty()) {
        QString &actual = panel.content.rows[costRow].actualText;
        // Both texts go through one arg() call, so a percent sign followed by a digit in the first
        // is not taken for a placeholder.
        actual = QStringLiteral("%1 %2").arg(actual, measures.costPricesText);
    }
    // Set on this path only; a refresh that returned early leaves the target absent.
    result.hardnessTarget = referenceHardnessTargetFromProfile(profile);
    return result;
}
