/*
 * Adds one identified line to the running totals of the composition. The first step collects
 * attractant, fat, oxidation and digestive loads, scaled by the line's dry fraction and quality
 * weight. The second adjusts the line's knowledge by its tags, derives one influence weight from
 * grams and tag factors, and adds the properties under that weight. Both write to the shared
 * CompositionCoreState, and the second also changes the line itself. In the structure-only pass
 * the sums are the same but no texts are written.
 */
#include "analysis/insights/IngredientEvaluation.h"

#include "analysis/AnalysisLog.h"
#include "analysis/catalogprep/RowDisplayNames.h"
#include "analysis/insights/IngredientClasses.h"
#include "analysis/insights/RecipeInsightsText.h"
#include "analysis/insights/TagFactorTables.h"
#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientNameLocalizer.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <cmath>
#include <initializer_list>

// What one identified line adds to the composition: its attractant signals and
// its share of every property sum, with the texts that name it. Which line it is
// (its identity, knowledge and catalog row) is IngredientEvaluation.cpp's part.

namespace {

constexpr double kFullQuality = 0.999999999;
constexpr int kContributionTextLimit = 8;

double clamp01(double x)
{
    return std::clamp(x, 0.0, 1.0);
}

bool hasAnyTag(const CoreLine &line, std::initializer_list<LineTagWord> tags)
{
    for (const LineTagWord tag : tags) {
        if (line.hasTag(tag))
            return true;
    }
    return false;
}

bool nameHasAny(const CoreLine &line, std::initializer_list<LineNameWord> words)
{
    for (const LineNameWord word : words) {
        if (line.nameHas(word))
            return true;
    }
    return false;
}

// A dry soya flour, meal, grits or cake that still carries its fat.
bool isFullFatSoyaProduct(const CoreLine &line)
{
    // A soya product counts as full fat unless its name says otherwise: "soya flour" passes,
    // "defatted soya flour" does not.
    return line.isDry() && nameHasAny(line, {"soy", "soya"}) && nameHasAny(line, {"flour", "meal", "grits", "cake"})
        && !line.nameHas("defat");
}

// Built only when the list has room: the name lookup is not free on the analysis path.
template<typename MakeText>
void appendLimited(QStringList &list, MakeText makeText)
{
    // The limit is on the list's whole length, so entries added elsewhere use up room too.
    if (list.size() < kContributionTextLimit)
        list.append(makeText());
}

// A line named in the insight's texts: the catalog name in the analysis's language, a name
// the user gave kept. The language and the names revision key the cached insight.
QString shownName(const CompositionCoreState &state, const CoreLine &line)
{
    if (line.catalogRow)
        return RowDisplayNames::displayNameIn(*line.catalogRow, state.config.language);
    return IngredientNameLocalizer::displayNameForMode(line.line.ingredientId, line.displayName,
                                                       IngredientNameMode::Automatic, state.config.language);
}

} // namespace

namespace RecipeInsightsService {

// A line with quality weight 0 adds nothing to the loads and counts, but its name can still set
// the corn steep and liquid oil flags.
void accumulateAttractantSignals(CompositionCoreState &state, const CoreLine &line)
{
    const double f = line.dryFraction;
    const double q = line.qualityWeight;
    const bool fullQuality = q >= kFullQuality;
    const bool liquidOrFlavour = line.isLiquid() || line.isFlavour();

    if (nameHasAny(line, {"csl", "corn steep"}))
        state.cornSteep = true;

    const bool attractorSignal = hasAnyTag(line, {"hydrolysate", "yeast", "liver", "extract", "soluble", "krill", "betaine"})
        || nameHasAny(line, {"betaine", "csl", "corn steep", "hydrolysate", "amino", "yeast extract"});
    if (attractorSignal && fullQuality)
        ++state.attractorLineCount;

    // Keeps a pure oil out of the liquid attractor load even when it is also tagged "liver" or
    // "extract"; a hydrolysate or yeast product carried in oil still counts.
    const bool plainOil = line.hasTag("oil") && !line.hasTag("hydrolysate") && !line.nameHas("hydrolysate")
        && !line.nameHas("yeast");
    if (liquidOrFlavour && !plainOil
        && (hasAnyTag(line, {"hydrolysate", "yeast", "extract", "soluble", "liver"})
            || nameHasAny(line, {"csl", "corn steep", "amino", "betaine", "hydrolysate", "liquid food"})))
        state.liquidAttractorLoad += f * 1.75 * q;

    if (line.isDry()) {
        // Weights of different classes add up: a liver hydrolysate gets 1.5 + 1.2 = 2.7, so at a
        // dry fraction of 0.05 and full quality it adds 0.135. Yeast and extract share one branch
        // because addSignalTags gives a yeast extract both tags, which would otherwise count
        // twice.
        double weight = 0.0;
        if (line.hasTag("hydrolysate"))
            weight += 1.5;
        if (line.hasTag("yeast"))
            weight += 1.2;
        else if (line.hasTag("extract"))
            weight += 1.1;
        if (line.hasTag("liver"))
            weight += 1.2;
        if (line.hasTag("krill"))
            weight += 1.0;
        if (line.nameHas("betaine") || line.hasTag("betaine"))
            weight += 1.15;
        state.dryAttractorLoad += f * q * weight;
        // A micro attractor lies strictly between 0 and 2 % of the dry mix; a line at exactly 0.02
        // is not counted.
        if (f > 0.0 && f < 0.02 && attractorSignal && fullQuality)
            ++state.microAttractorCount;
    }

    const IngredientIntelligence &k = line.knowledge;
    // The oil content is preferred when knowledge exists and gives one; otherwise the general oil
    // value stands in. Both are fractions, clamped to 0..1.
    double fat = (!line.knowledgeMissing && k.oilContent > 1e-9) ? clamp01(k.oilContent) : clamp01(k.oil);
    // The floors can only lift the value, so their order doesn't matter and a higher known fat
    // content survives: a salmon oil known at 0.99 stays there, one without data becomes 0.95.
    const auto raise = [&fat](double floor) { fat = std::max(fat, floor); };
    if (nameHasAny(line, {"fish oil", "salmon oil", "hemp oil", "linseed oil", "rapeseed oil", "cod liver"})) {
        raise(0.95);
        state.liquidOil = true;
    }
    if (line.hasTag("oil") && liquidOrFlavour) {
        raise(0.86);
        state.liquidOil = true;
    }
    if (nameHasAny(line, {"full fat", "fullfat"}))
        raise(0.22);
    if (hasAnyTag(line, {"seed", "nut"}))
        raise(0.48);
    if (line.hasTag("krill"))
        raise(0.14);
    if (isFullFatSoyaProduct(line))
        raise(0.21);
    if (nameHasAny(line, {"fishmeal", "fish meal"}))
        raise(0.18);
    if (nameHasAny(line, {"meal", "fishmeal"}) && hasAnyTag(line, {"marine", "fish", "protein"}))
        raise(0.17);
    if (line.hasTag("milk") || nameHasAny(line, {"casein", "whey", "lactalbumin", "caseinate"}))
        raise(0.10);

    if (line.humectant) {
        if (state.verbose)
            qCDebug(lcAnalysis).noquote().nospace()
                << "[SHELF_HUMECTANT_NEUTRALIZED]" << " ingredient=" << line.displayName << " grams="
                << line.line.gramsPerKg;
        // Clears the flag even if an earlier line set it, so the outcome depends on line order.
        // LineTotals::addTo repeats this rule for remembered lines; the two must stay in step.
        state.liquidOil = false;
        // The fat of a humectant is capped at 6 %, so glycerin at a dry fraction of 0.03 adds at
        // most 0.18 percentage points.
        const double c = q * f * std::min(0.06, fat) * 100.0;
        state.fatPercent += c;
        if (line.isDry())
            state.dryFatPercent += c;
    } else {
        const double c = q * f * fat * 100.0;
        state.fatPercent += c;
        // Free oil has to come from a liquid or flavour that is an oil by tag or name, or holds at
        // least 55 % fat. A leaner liquid adds to the total fat alone, so free and dry fat needn't
        // add up to it.
        const bool freeOil = liquidOrFlavour
            && (line.hasTag("oil")
                || nameHasAny(line, {"fish oil", "salmon oil", "hemp oil", "linseed", "rapeseed", "cod liver"})
                || fat >= 0.55);
        if (freeOil)
            state.freeOilPercent += c;
        else if (line.isDry())
            state.dryFatPercent += c;
    }

    // The name and tag rules stack: a dry "full fat soya flour" gets 1.1 + 0.6 = 1.7, which at a
    // dry fraction of 0.2 and full quality adds 0.34.
    double oxidation = 0.0;
    if (nameHasAny(line, {"fish oil", "salmon oil", "hemp oil"}))
        oxidation += 2.0;
    if (line.hasTag("krill"))
        oxidation += 1.2;
    if (nameHasAny(line, {"full fat", "fullfat"}))
        oxidation += 1.1;
    if (hasAnyTag(line, {"seed", "nut"}))
        oxidation += 1.0;
    if (nameHasAny(line, {"fishmeal", "fish meal"}))
        oxidation += 0.85;
    if (isFullFatSoyaProduct(line))
        oxidation += 0.6;
    if (line.hasTag("milk") || nameHasAny(line, {"casein", "whey"}))
        oxidation += 0.45;
    state.oxidationLoad += f * q * oxidation;

    // Uses the class weights of the dry attractor load, but for liquids and flavours too, with
    // milk added and betaine left out.
    double digestive = 0.0;
    if (line.hasTag("hydrolysate"))
        digestive += 1.5;
    if (line.hasTag("yeast"))
        digestive += 1.2;
    else if (line.hasTag("extract"))
        digestive += 1.1;
    if (line.hasTag("liver"))
        digestive += 1.2;
    if (line.hasTag("milk"))
        digestive += 0.9;
    if (line.hasTag("krill"))
        digestive += 1.0;
    state.digestiveSignalLoad += f * q * digestive;

    // Points grade the strength, while the classes count how many attractant groups the line
    // belongs to. A liver hydrolysate at a dry fraction of 0.05 adds 27 × 0.05 = 1.35 points and 2
    // × 0.05 = 0.10 share, so the same grams can count more than once in the share. Birdfood earns
    // points but is no class.
    double points = 0.0;
    int shareClasses = 0;
    if (line.hasTag("hydrolysate")) {
        points += 15.0;
        ++shareClasses;
    }
    if (line.hasTag("yeast")) {
        points += 10.0;
        ++shareClasses;
    } else if (line.hasTag("extract")) {
        points += 8.0;
        ++shareClasses;
    }
    if (line.hasTag("liver")) {
        points += 12.0;
        ++shareClasses;
    }
    if (line.hasTag("krill")) {
        points += 8.0;
        ++shareClasses;
    }
    if (line.hasTag("birdfood"))
        points += 4.0;
    state.attractantPoints += f * q * points;
    state.attractantShare += f * q * shareClasses;
}

// Must run once per line: it rewrites the line's knowledge in place, and a second run would add
// the protein bonus and halve an additive's binding again. The line kept in the state therefore
// carries the adjusted values.
void accumulatePropertyContributions(CompositionCoreState &state, CoreLine &line)
{
    IngredientIntelligence &k = line.knowledge;
    const double grams = line.line.gramsPerKg;
    const double q = line.qualityWeight;
    const double f = line.dryFraction;
    const bool binderProtein = isBinderProtein(line.tags, line.catalogRow, k.category);

    // The order of these rules decides conflicts, as later ones override earlier ones. A line
    // tagged "cereal" and "yeast" is first held to a solubility of 0.25 and then lifted to 0.85; a
    // "flavour" tag wipes out the cereal's binding floor.
    if (!line.preservation) {
        if (line.hasTag("protein"))
            k.digestibility = clamp01(k.digestibility + 0.05);
        if (line.hasTag("cereal")) {
            k.binding = std::max(0.55, k.binding);
            k.solubility = std::min(0.25, k.solubility);
            k.hardness = std::max(0.55, k.hardness);
        }
        if (line.hasTag("flavour"))
            k.binding = 0.0;
        if (line.hasTag("additive")) {
            // A binder protein keeps its full binding even when it is also listed as an additive.
            if (!binderProtein)
                k.binding *= 0.5;
            k.solubility = std::max(0.5, k.solubility);
        }
        if (line.hasTag("yeast") || line.hasTag("extract")) {
            k.solubility = std::max(0.85, k.solubility);
            k.attraction = std::max(0.8, k.attraction);
        }
    }

    // Liquids and flavours count with 70 % and 25 % of their grams in the influence weight; the
    // gram totals and range checks below still use the full amount.
    double effectiveGrams = grams;
    if (line.isLiquid())
        effectiveGrams *= 0.7;
    else if (line.isFlavour())
        effectiveGrams *= 0.25;
    const LineTagFactors factors = line.currentTagFactors();
    const double roleFactor = binderProtein ? factors.influenceRoleBinderProtein : factors.influenceRole;
    // With all factors at 1 and 1000 weighted grams, 200 g of a dry line gives 0.2 and 100 g of a
    // liquid 0.07, while 500 g stops at 0.35, so no single line outweighs the rest without limit.
    // The weighted grams must be above zero.
    const double signalFactor = std::clamp(roleFactor * effectiveGrams / state.weightedGrams
                                               * factors.influenceActivity * factors.influenceSignal,
                                           0.0, 0.35);
    // The weight behind every property sum below. It is 0 for preservation lines, which still get
    // their share and source entries but move no sum.
    const double w = q * signalFactor;

    // Plain grams, free of quality weight and tag factors.
    if (line.signalFlags.isFishmeal)
        state.fishmealGrams += grams;
    if (line.line.type == RecipeLineType::Dry && line.signalFlags.isMarineProtein)
        state.marineProteinGrams += grams;

    // Relative to dryDivisor, whereas the line's dryFraction was taken from lineDryDivisor.
    state.fractionMap.insert(line.lookupKey, grams / state.dryDivisor);

    RecipeCompositionInsight &insight = state.insight;
    if (!state.structureOnly) {
        // A limit of 0 or less means none is set. With an optimum of 100 g and a safe limit of 150
        // g, 120 g gives the first warning and 160 g gives both.
        if (k.optimalMax_g > 0.0) {
            if (grams > k.optimalMax_g) {
                insight.performanceWarnings.append(
                    RecipeInsightsText::tr("%1 exceeds optimal functional range").arg(shownName(state, line)));
                if (k.safeMax_g > 0.0 && grams > k.safeMax_g)
                    insight.performanceWarnings.append(
                        RecipeInsightsText::tr("%1 exceeds safe functional limit").arg(shownName(state, line)));
            }
        }
        if (k.optimalMin_g > 0.0 && grams < k.optimalMin_g)
            insight.formulationSuggestions.append(
                RecipeInsightsText::tr("%1 may be underused (optimal %2–%3 g)")
                    .arg(shownName(state, line), QString::number(k.optimalMin_g, 'g', 6),
                         QString::number(k.optimalMax_g, 'g', 6)));
    }

    const QString shareKey =
        line.line.ingredientId.isEmpty() ? canonicalIngredientKey(line.displayName) : line.line.ingredientId;
    // These are influence weights in percent, so they needn't add up to 100.
    insight.ingredientShares.append({shareKey, w * 100.0});

    const double oilValue = line.humectant ? std::min(0.05, k.oil) : k.oil;
    // These four sums clamp the weighted product, while solubilityWeightedSum clamps the property
    // before weighting: a solubility of 1.4 at weight 0.2 would add 0.28 here and 0.20 there.
    state.digestibilitySum += clamp01(w * k.digestibility);
    state.bindingSum += clamp01(w * k.binding);
    state.solubilitySum += clamp01(w * k.solubility);
    state.oilSum += clamp01(w * oilValue);
    state.bindingEffectSum += bindingEffect(k.binding, line.line.type, line.tags, binderProtein) * w;
    state.solubilityWeightedSum += w * clamp01(k.solubility);
    state.nutritionFactor.add(factors.nutrition, w);
    state.aminoSignalFactor.add(factors.aminoSignal, w);
    state.diffusionSpeedFactor.add(factors.diffusionSpeed, w);
    state.coldWaterFactor.add(factors.coldWater, w);
    state.feedingSignalFactor.add(factors.feedingSignal, w);
    state.waterActivityFactor.add(factors.waterActivity, w);

    // A digestibility that rests on neither knowledge nor a catalog value still counts, but with a
    // confidence of 0.25 instead of 0.9.
    const bool explicitSource = !line.knowledgeMissing || (line.catalogRow && line.catalogRow->digestibility.isSet());
    const double sourceConfidence = explicitSource ? 0.9 : 0.25;
    const double d = clamp01(k.digestibility);
    const double t = factors.digestibility;
    // Turns the tag factor into a small shift: 1.3 gives +0.066, so a digestibility of 0.70
    // becomes 0.766. From a factor of about 1.45 upwards the shift stays at +0.1.
    const double e = std::clamp((t - 1.0) * 0.22, -0.12, 0.1);
    const double adjusted = clamp01(d + e);
    const double g = w * sourceConfidence;
    // Base and shift are summed apart and unclamped; the clamped value goes into the source entry
    // alone. At 0.97 with a shift of 0.066 the sums take 1.036, the entry 1.0.
    state.digestibilitySumA += g * d;
    state.digestibilitySumB += g * e;
    state.digestibilityWeight += g;
    DigestibilitySourceEntry source;
    source.key = line.line.ingredientId.isEmpty() ? line.lookupKey : line.line.ingredientId;
    source.grams = grams;
    source.influenceWeight = w;
    source.digestibility = d;
    source.source = explicitSource ? QStringLiteral("EXPLICIT") : QStringLiteral("FALLBACK");
    source.sourceConfidence = sourceConfidence;
    source.tagFactor = t;
    source.adjustedDigestibility = adjusted;
    source.confidenceWeight = g;
    source.contribution = adjusted * g;
    // Exactly one entry per line, which evaluateIngredientLine relies on when it reads back the
    // last one.
    state.digestibilitySources.append(source);

    state.oilReleaseSum += w * clamp01(oilValue) * 0.85;
    // Weighted by grams, not by influence. A line without a hardness of its own is left out, as
    // its -1 would be clamped to 0 and pull the mean down; a cereal's hardness floor doesn't bring
    // it back in.
    if (line.isDry() && line.hasHardness && q > 0.0) {
        state.ingredientHardnessSum += q * grams * clamp01(k.hardness);
        state.hardnessGrams += q * grams;
    }
    if (leakageValueUsable(line.knowledgeMissing, line.tags, k.leakage, k.solubility))
        state.leakageSum += w * clamp01(k.leakage);
    state.densitySum += k.density * w;
    // Maps a buoyancy factor from -1..1 to 0..1: neutral 0 becomes 0.5 and 0.4 becomes 0.7.
    state.buoyancySum += w * clamp01(0.5 * k.buoyancyFactor + 0.5);
    state.waterAbsorptionSum += k.waterAbsorption * w;
    // The class weights overlap: a line tagged "marine" and "krill" adds its full weight to both.
    if (line.hasTag("marine"))
        state.marineWeight += w;
    if (line.hasTag("milk"))
        state.milkWeight += w;
    if (line.hasTag("birdfood"))
        state.birdfoodWeight += w;
    if (line.hasTag("hydrolysate"))
        state.hydrolysateWeight += w;
    if (line.hasTag("yeast"))
        state.yeastWeight += w;
    if (line.hasTag("krill"))
        state.krillWeight += w;
    if (line.hasTag("liver"))
        state.liverWeight += w;
    if (hasAnyTag(line, {"nut", "seed"}) || nameHasAny(line, {"peanut", "tigernut", "tiger nut"}))
        state.nutSeedWeight += w;

    // Has to stay below the sums, which the structure pass and preservation lines need as well.
    if (state.structureOnly || line.preservation)
        return;
    // Returns a callable, so the name is looked up only if appendLimited has room.
    // QT_TRANSLATE_NOOP marks the literals for translation, because tr() gets them through a
    // variable here. The callable holds references and must not outlive this call.
    const auto named = [&state, &line](const char *text) {
        return [&state, &line, text] { return RecipeInsightsText::tr(text).arg(shownName(state, line)); };
    };
    if (k.binding >= 0.72 && f >= 0.08)
        appendLimited(insight.structureDetails, named(QT_TRANSLATE_NOOP("RecipeInsights", "%1 supports binding")));
    // Tests the adjusted values: a yeast or extract line was lifted to at least 0.85 above, so
    // here its dry fraction alone decides.
    if (k.solubility >= 0.72 && f >= 0.03)
        appendLimited(insight.attractionDetails,
                      named(QT_TRANSLATE_NOOP("RecipeInsights", "%1 contributes to solubility")));
    if (k.digestibility >= 0.72 && line.hasTag("protein") && f >= 0.04)
        appendLimited(insight.nutritionDetails,
                      named(QT_TRANSLATE_NOOP("RecipeInsights", "%1 supports digestible protein content")));
    if (k.oil >= 0.65 && f >= 0.02)
        appendLimited(insight.nutritionDetails, named(QT_TRANSLATE_NOOP("RecipeInsights", "%1 adds oil contribution")));
}

} // namespace RecipeInsightsService
