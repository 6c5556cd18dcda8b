#include "analysis/insights/IngredientEvaluation.h"

#include "analysis/AnalysisLog.h"
#include "analysis/catalogprep/CarriedRowMemo.h"
#include "analysis/catalogprep/RowDisplayNames.h"
#include "analysis/insights/AnalysisDataScope.h"
#include "catalog/CanonicalIngredientKey.h"
#include "analysis/results/CatalogLineIdentity.h"
#include "analysis/insights/IngredientClasses.h"
#include "analysis/insights/RecipeInsightsText.h"
#include "analysis/insights/TagFactorTables.h"
#include "catalog/EffectiveAnalyticalIdentity.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/SharedMemo.h"

#include <QDebug>
#include <QHash>

#include <algorithm>
#include <bit>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <utility>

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

const char *boolText(bool value)
{
    return value ? "true" : "false";
}

// A dry soya flour, meal, grits or cake that still carries its fat.
bool isFullFatSoyaProduct(const CoreLine &line)
{
    return line.isDry() && nameHasAny(line, {"soy", "soya"}) && nameHasAny(line, {"flour", "meal", "grits", "cake"})
        && !line.nameHas("defat");
}

void logClassification(const CompositionCoreState &state, const CoreLine &line, const IngredientIntelligence &before)
{
    const QString id = line.line.ingredientId.isEmpty() ? line.lookupKey : line.line.ingredientId;
    const IngredientIntelligence &k = line.knowledge;
    const Ingredient *row = line.catalogRow;
    if (row) {
        const bool applied = std::abs(before.binding - k.binding) > 1e-9
            || std::abs(before.solubility - k.solubility) > 1e-9
            || std::abs(before.digestibility - k.digestibility) > 1e-9
            || std::abs(before.attraction - k.attraction) > 1e-9 || std::abs(before.oil - k.oil) > 1e-9
            || std::abs(before.oilContent - k.oilContent) > 1e-9;
        qCDebug(lcAnalysis).noquote().nospace()
            << "[CATALOG_OVERLAY_APPLIED]" << " recipe=" << state.recipe.name << " ingredient=" << line.displayName
            << " id=" << id << " resolvedCatalogName=" << row->name << " beforeDigestibility=" << before.digestibility
            << " afterDigestibility=" << k.digestibility << " beforeSolubility=" << before.solubility
            << " afterSolubility=" << k.solubility << " beforeBinding=" << before.binding << " afterBinding="
            << k.binding << " beforeAttraction=" << before.attraction << " afterAttraction=" << k.attraction
            << " beforeOilContent=" << before.oilContent << " afterOilContent=" << k.oilContent << " overlayApplied="
            << boolText(applied);
    }

    const LineSignalFlags &s = line.signalFlags;
    const QString normalized = normalizeSignalText(line.lookupKey + QLatin1Char(' ') + line.displayName
                                                   + QLatin1Char(' ') + (row ? row->functionalTags : QString()));
    qCDebug(lcAnalysis).noquote().nospace()
        << "[INGREDIENT_CLASSIFIER_ALIAS]" << " ingredient=" << line.displayName << " id=" << id << " tags="
        << line.tags.join(QLatin1Char(',')) << " normalized=" << normalized << " isPredigested="
        << boolText(s.isPredigested) << " isHydrolysate=" << boolText(s.isHydrolysate) << " isYeastExtract="
        << boolText(s.isYeastExtract) << " isKrill=" << boolText(s.isKrill) << " isGLM=" << boolText(s.isGLM)
        << " isLiver=" << boolText(s.isLiver);

    QDebug out = QMessageLogger(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, QT_MESSAGELOG_FUNC).debug(lcAnalysis());
    out.noquote().nospace();
    out << "[INGREDIENT_SCORE_CLASSIFY] recipe=" << state.recipe.name << " ingredient=" << line.displayName
        << " id=" << id << " grams=" << line.line.gramsPerKg;
    if (row) {
        out << " resolvedCatalogName=" << row->name << " category=" << row->category << " state=" << row->tab
            << " protein=" << row->protein.valueOr(0.0) << " fat=" << row->fat.valueOr(0.0)
            << " fiber=" << row->fiber.valueOr(0.0) << " digestibility=" << row->digestibility.valueOr(0.0)
            << " solubility=" << row->solubility.valueOr(0.0) << " binding=" << row->binding.valueOr(0.0)
            << " attraction=" << row->attraction.valueOr(0.0) << " oilContent=" << row->oilContent.valueOr(0.0);
    } else {
        out << " resolvedCatalogName=(no_catalog_row) category=" << k.category << " state=" << recipeLineTypeWord(line.line.type)
            << " protein=- fat=- fiber=- digestibility=" << k.digestibility << " solubility=" << k.solubility
            << " binding=" << k.binding << " attraction=" << k.attraction << " oilContent=" << k.oilContent;
    }
    out << " isFishmeal=" << boolText(s.isFishmeal) << " isPredigested=" << boolText(s.isPredigested)
        << " isHydrolysate=" << boolText(s.isHydrolysate) << " isYeastExtract=" << boolText(s.isYeastExtract)
        << " isKrill=" << boolText(s.isKrill) << " isGLM=" << boolText(s.isGLM) << " isLiver=" << boolText(s.isLiver);
}

// Built only when the list has room: the name lookup is not free on the analysis path.
template<typename MakeText>
void appendLimited(QStringList &list, MakeText makeText)
{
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

void CoreLine::classifyWords()
{
    nameWordBits = 0;
    tagWordBits = 0;
    for (int i = 0; i < int(std::size(kLineNameWords)); ++i) {
        if (lowerName.contains(QLatin1String(kLineNameWords[i])))
            nameWordBits |= quint64(1) << i;
    }
    for (int i = 0; i < int(std::size(kLineTagWords)); ++i) {
        if (tags.contains(QLatin1String(kLineTagWords[i])))
            tagWordBits |= quint64(1) << i;
    }
    tagFactors = RecipeInsightsService::lineTagFactors(tags);
    wordBitsSet = true;
}

void LineTotals::addTo(LineTotals &totals, bool humectantLine) const
{
    // A field added to the totals must be added here as well, or the
    // remembered lines of the structure pass would leave it out.
    static_assert(sizeof(LineTotals) == 400, "add the new total to LineTotals::addTo");
    totals.cornSteep = totals.cornSteep || cornSteep;
    totals.attractorLineCount += attractorLineCount;
    totals.microAttractorCount += microAttractorCount;
    totals.liquidAttractorLoad += liquidAttractorLoad;
    totals.dryAttractorLoad += dryAttractorLoad;
    if (humectantLine)
        totals.liquidOil = false;
    else if (liquidOil)
        totals.liquidOil = true;
    totals.fatPercent += fatPercent;
    totals.freeOilPercent += freeOilPercent;
    totals.dryFatPercent += dryFatPercent;
    totals.oxidationLoad += oxidationLoad;
    totals.digestiveSignalLoad += digestiveSignalLoad;
    totals.attractantPoints += attractantPoints;
    totals.attractantShare += attractantShare;
    totals.fishmealGrams += fishmealGrams;
    totals.marineProteinGrams += marineProteinGrams;
    totals.digestibilitySum += digestibilitySum;
    totals.bindingSum += bindingSum;
    totals.solubilitySum += solubilitySum;
    totals.oilSum += oilSum;
    totals.bindingEffectSum += bindingEffectSum;
    totals.solubilityWeightedSum += solubilityWeightedSum;
    for (const auto member : {&LineTotals::nutritionFactor, &LineTotals::aminoSignalFactor,
                              &LineTotals::diffusionSpeedFactor, &LineTotals::coldWaterFactor,
                              &LineTotals::feedingSignalFactor, &LineTotals::waterActivityFactor}) {
        (totals.*member).sum += (this->*member).sum;
        (totals.*member).weight += (this->*member).weight;
    }
    totals.digestibilitySumA += digestibilitySumA;
    totals.digestibilitySumB += digestibilitySumB;
    totals.digestibilityWeight += digestibilityWeight;
    totals.oilReleaseSum += oilReleaseSum;
    totals.ingredientHardnessSum += ingredientHardnessSum;
    totals.hardnessGrams += hardnessGrams;
    totals.leakageSum += leakageSum;
    totals.densitySum += densitySum;
    totals.buoyancySum += buoyancySum;
    totals.waterAbsorptionSum += waterAbsorptionSum;
    totals.marineWeight += marineWeight;
    totals.milkWeight += milkWeight;
    totals.birdfoodWeight += birdfoodWeight;
    totals.hydrolysateWeight += hydrolysateWeight;
    totals.yeastWeight += yeastWeight;
    totals.krillWeight += krillWeight;
    totals.liverWeight += liverWeight;
    totals.nutSeedWeight += nutSeedWeight;
}

namespace RecipeInsightsService {

void addSignalTags(QStringList &tags, const LineSignalFlags &s)
{
    const auto add = [&tags](const char *tag) {
        const QString text = QString::fromLatin1(tag);
        if (!tags.contains(text))
            tags.append(text);
    };
    if (s.isKrill)
        add("krill");
    if (s.isSquid)
        add("squid");
    if (s.isMarine && !s.isMarineProtein && !s.isFishmeal)
        add("marine");
    if (s.isYeastExtract) {
        add("yeast");
        add("extract");
    }
    if (s.isHydrolysate)
        add("hydrolysate");
    if (s.isLiver)
        add("liver");
    if (s.isMarineProtein || s.isFishmeal) {
        add("marine");
        add("protein");
    }
    if (s.isBirdfood)
        add("birdfood");
    if (s.isMilk)
        add("milk");
    if (s.isSolubleAttractor)
        add("soluble");
}

namespace {

/** What a line's id and name resolve to: the line without its amount and type. */
struct LineIdentity
{
    CoreLine line;
    SynergyIngredientRef synergyRef;
};

LineIdentity resolveLineIdentity(const CompositionCoreState &state, const RecipeLine &recipeLine,
                                 const ResolvedLine &resolved)
{
    LineIdentity identity;
    CoreLine &line = identity.line;
    line.displayName = recipeLine.name;
    if (state.verbose)
        qCDebug(lcAnalysis) << "Analyzing ingredient:" << line.displayName;

    line.lookupKey = resolved.knowledge ? resolved.knowledgeKey : resolved.key;
    if (state.verbose)
        qCDebug(lcAnalysis) << "Intel lookup key:" << line.lookupKey;

    if (!resolved.knowledge) {
        if (state.verbose)
            qCDebug(lcAnalysis) << "Intel match: NONE for" << line.lookupKey;
        line.knowledge.binding = 0.3;
        line.knowledge.solubility = 0.3;
        line.knowledge.digestibility = 0.4;
        line.knowledge.oil = 0.05;
        line.knowledge.leakage = 0.35;
        line.knowledge.hardness = -1.0;
    } else {
        if (state.verbose)
            qCDebug(lcAnalysis) << "Intel match: FOUND for" << line.lookupKey;
        line.knowledge = *resolved.knowledge;
    }
    line.knowledgeMissing = !resolved.knowledge;
    line.hasHardness = line.knowledge.hardness >= 0.0;

    line.catalogRow = resolved.row;
    if (line.catalogRow && !line.catalogRow->name.trimmed().isEmpty())
        line.displayName = line.catalogRow->name.trimmed();

    const IngredientIntelligence before = line.knowledge;
    applyCatalogOverlay(line.knowledge, line.catalogRow);

    line.tags = ingredientTagList(line.knowledge.tags);
    line.signalFlags = lineSignalFlags(line.lookupKey, line.catalogRow, line.displayName, line.knowledge.tags);
    addSignalTags(line.tags, line.signalFlags);

    line.lowerName = line.displayName.toLower();
    line.lineKey = recipeLine.ingredientId.isEmpty() ? line.lookupKey : recipeLine.ingredientId;
    line.category = line.catalogRow ? line.catalogRow->category : line.knowledge.category;
    const QString classTags = line.knowledge.tags + QLatin1Char(' ')
        + (line.catalogRow ? line.catalogRow->functionalTags : QString());

    line.preservation = preservationClass(line.lineKey, line.displayName, line.category, classTags);
    if (line.preservation) {
        line.qualityWeight = 0.0;
        if (state.verbose)
            qCDebug(lcAnalysis).noquote().nospace()
                << "[QUALITY_NEUTRAL_PRESERVATION_INGREDIENT]" << " recipe=" << state.recipe.name << " ingredient="
                << line.displayName << " id=" << line.lineKey << " excludedFromQuality=true"
                << " stillAvailableForShelf=true";
    } else {
        line.qualityWeight = isSeaSalt(line.lineKey, line.lowerName) ? 0.3 : 1.0;
    }

    SynergyIngredientRef &ref = identity.synergyRef;
    ref.key = line.lookupKey;
    if (line.catalogRow) {
        QString category = line.catalogRow->primaryCategoryId;
        QSet<QString> tagIds = line.catalogRow->tagIds;
        resolveEffectiveIngredientFields(*line.catalogRow, state.config.catalog, &category, nullptr, &tagIds,
                                         nullptr);
        ref.primaryCategoryId = category;
        ref.tags = QStringList(tagIds.begin(), tagIds.end());
        std::sort(ref.tags.begin(), ref.tags.end());
    }

    if (state.verbose) {
        line.line = recipeLine;
        logClassification(state, line, before);
    }
    line.humectant = isHumectant(line.lowerName);
    line.classifyWords();
    return identity;
}

using IdentityKey = std::pair<QString, QString>;

/**
 * The rows a line identity was computed from: its own row. A row with a
 * reference or an identity mapping also reads the row it names, so its
 * identity is not carried to another preparation.
 */
CatalogRowReads lineIdentityReads(const LineIdentity &identity, const PreparedCatalog &prepared)
{
    CatalogRowReads reads;
    if (const Ingredient *row = identity.line.catalogRow) {
        const qsizetype position = prepared.positionOf(row);
        reads.rows.append(position);
        reads.known = position >= 0 && !row->hasReferenceAssignment && !row->hasIdentityMapping;
    }
    return reads;
}

} // namespace

CoreLine identifyLine(CompositionCoreState &state, const RecipeLine &recipeLine)
{
    // A line's identity depends only on its id and name, the catalog
    // preparation and the pinned knowledge, yet resolving it (key candidates,
    // keyword flags) is most of the per-line cost. Edits and optimizer trials
    // repeat the same few hundred lines, so they are remembered per data scope,
    // for every thread (a background job's first analysis finds them too). The
    // resolution also writes diagnostic lines, which a remembered identity
    // would skip: with those on, every line is resolved.
    // After an edit of one catalog row only the lines that read that row are
    // resolved again.
    const bool quiet = !state.verbose && !lcAnalysis().isDebugEnabled();
    const std::optional<AnalysisDataScope> scope
        = quiet ? analysisDataScope(state.config, state.intelligence) : std::nullopt;
    const IdentityKey key{recipeLine.ingredientId, recipeLine.name};
    const auto resolve = [&] { return resolveLineIdentity(state, recipeLine, state.resolvedLineOf(recipeLine)); };
    // Made in place and moved from: a line identity is large, and this runs per line of every analysis.
    LineIdentity identity = [&] {
        if (scope && scope->catalog) {
            static CarriedRowMemo<IdentityKey, LineIdentity> memo;
            const IngredientCatalog &catalog = *state.config.catalog;
            return memo.get(
                *scope->catalog, catalog, scope->knowledge, key, resolve,
                [&](const LineIdentity &value) { return lineIdentityReads(value, *scope->catalog); },
                [](LineIdentity &value, const Ingredient *from, const Ingredient *to) {
                    if (value.line.catalogRow)
                        value.line.catalogRow = to + (value.line.catalogRow - from);
                });
        }
        if (scope) {
            static ScopedSharedMemo<AnalysisDataScope, IdentityKey, LineIdentity> memo;
            return memo.get(*scope, key, resolve);
        }
        return resolve();
    }();
    CoreLine line = std::move(identity.line);
    line.line = recipeLine;
    line.dryFraction = recipeLine.gramsPerKg / state.lineDryDivisor;
    state.analysedKeys.append(line.lookupKey);
    state.synergyRefs.append(std::move(identity.synergyRef));
    return line;
}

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

    const bool plainOil = line.hasTag("oil") && !line.hasTag("hydrolysate") && !line.nameHas("hydrolysate")
        && !line.nameHas("yeast");
    if (liquidOrFlavour && !plainOil
        && (hasAnyTag(line, {"hydrolysate", "yeast", "extract", "soluble", "liver"})
            || nameHasAny(line, {"csl", "corn steep", "amino", "betaine", "hydrolysate", "liquid food"})))
        state.liquidAttractorLoad += f * 1.75 * q;

    if (line.isDry()) {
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
        if (f > 0.0 && f < 0.02 && attractorSignal && fullQuality)
            ++state.microAttractorCount;
    }

    const IngredientIntelligence &k = line.knowledge;
    double fat = (!line.knowledgeMissing && k.oilContent > 1e-9) ? clamp01(k.oilContent) : clamp01(k.oil);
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
        state.liquidOil = false;
        const double c = q * f * std::min(0.06, fat) * 100.0;
        state.fatPercent += c;
        if (line.isDry())
            state.dryFatPercent += c;
    } else {
        const double c = q * f * fat * 100.0;
        state.fatPercent += c;
        const bool freeOil = liquidOrFlavour
            && (line.hasTag("oil")
                || nameHasAny(line, {"fish oil", "salmon oil", "hemp oil", "linseed", "rapeseed", "cod liver"})
                || fat >= 0.55);
        if (freeOil)
            state.freeOilPercent += c;
        else if (line.isDry())
            state.dryFatPercent += c;
    }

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

void accumulatePropertyContributions(CompositionCoreState &state, CoreLine &line)
{
    IngredientIntelligence &k = line.knowledge;
    const double grams = line.line.gramsPerKg;
    const double q = line.qualityWeight;
    const double f = line.dryFraction;
    const bool binderProtein = isBinderProtein(line.tags, line.catalogRow, k.category);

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
            if (!binderProtein)
                k.binding *= 0.5;
            k.solubility = std::max(0.5, k.solubility);
        }
        if (line.hasTag("yeast") || line.hasTag("extract")) {
            k.solubility = std::max(0.85, k.solubility);
            k.attraction = std::max(0.8, k.attraction);
        }
    }

    double effectiveGrams = grams;
    if (line.isLiquid())
        effectiveGrams *= 0.7;
    else if (line.isFlavour())
        effectiveGrams *= 0.25;
    const LineTagFactors factors = line.currentTagFactors();
    const double roleFactor = binderProtein ? factors.influenceRoleBinderProtein : factors.influenceRole;
    const double signalFactor = std::clamp(roleFactor * effectiveGrams / state.weightedGrams
                                               * factors.influenceActivity * factors.influenceSignal,
                                           0.0, 0.35);
    const double w = q * signalFactor;

    if (line.signalFlags.isFishmeal)
        state.fishmealGrams += grams;
    if (line.line.type == RecipeLineType::Dry && line.signalFlags.isMarineProtein)
        state.marineProteinGrams += grams;

    state.fractionMap.insert(line.lookupKey, grams / state.dryDivisor);

    RecipeCompositionInsight &insight = state.insight;
    if (!state.structureOnly) {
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
    insight.ingredientShares.append({shareKey, w * 100.0});

    const double oilValue = line.humectant ? std::min(0.05, k.oil) : k.oil;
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

    const bool explicitSource = !line.knowledgeMissing || (line.catalogRow && line.catalogRow->digestibility.isSet());
    const double sourceConfidence = explicitSource ? 0.9 : 0.25;
    const double d = clamp01(k.digestibility);
    const double t = factors.digestibility;
    const double e = std::clamp((t - 1.0) * 0.22, -0.12, 0.1);
    const double adjusted = clamp01(d + e);
    const double g = w * sourceConfidence;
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
    state.digestibilitySources.append(source);

    state.oilReleaseSum += w * clamp01(oilValue) * 0.85;
    if (line.isDry() && line.hasHardness && q > 0.0) {
        state.ingredientHardnessSum += q * grams * clamp01(k.hardness);
        state.hardnessGrams += q * grams;
    }
    if (leakageValueUsable(line.knowledgeMissing, line.tags, k.leakage, k.solubility))
        state.leakageSum += w * clamp01(k.leakage);
    state.densitySum += k.density * w;
    state.buoyancySum += w * clamp01(0.5 * k.buoyancyFactor + 0.5);
    state.waterAbsorptionSum += k.waterAbsorption * w;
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

    if (state.structureOnly || line.preservation)
        return;
    const auto named = [&state, &line](const char *text) {
        return [&state, &line, text] { return RecipeInsightsText::tr(text).arg(shownName(state, line)); };
    };
    if (k.binding >= 0.72 && f >= 0.08)
        appendLimited(insight.structureDetails, named(QT_TRANSLATE_NOOP("RecipeInsights", "%1 supports binding")));
    if (k.solubility >= 0.72 && f >= 0.03)
        appendLimited(insight.attractionDetails,
                      named(QT_TRANSLATE_NOOP("RecipeInsights", "%1 contributes to solubility")));
    if (k.digestibility >= 0.72 && line.hasTag("protein") && f >= 0.04)
        appendLimited(insight.nutritionDetails,
                      named(QT_TRANSLATE_NOOP("RecipeInsights", "%1 supports digestible protein content")));
    if (k.oil >= 0.65 && f >= 0.02)
        appendLimited(insight.nutritionDetails, named(QT_TRANSLATE_NOOP("RecipeInsights", "%1 adds oil contribution")));
}

namespace {

void evaluateLine(CompositionCoreState &state, const RecipeLine &recipeLine)
{
    CoreLine line = identifyLine(state, recipeLine);
    accumulateAttractantSignals(state, line);
    accumulatePropertyContributions(state, line);
    state.lines.append(std::move(line));
}

/** What one line's evaluation reads besides the data of its scope. */
struct LineEvaluationKey
{
    QString id;
    QString name;
    RecipeLineType type = RecipeLineType::Dry;
    int index = -1;
    quint64 grams = 0;
    quint64 lineDryDivisor = 0;
    quint64 dryDivisor = 0;
    quint64 weightedGrams = 0;

    friend bool operator==(const LineEvaluationKey &, const LineEvaluationKey &) = default;
};

size_t qHash(const LineEvaluationKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.id, key.name, int(key.type), key.index, key.grams, key.lineDryDivisor, key.dryDivisor,
                      key.weightedGrams);
}

/** What evaluating one line writes: its line, its totals from zero and its list entries. */
struct EvaluatedLine
{
    CoreLine line;
    LineTotals totals;
    SynergyIngredientRef synergyRef;
    double fraction = 0.0;
    InsightShare share;
    DigestibilitySourceEntry source;
};

void applyEvaluatedLine(CompositionCoreState &state, const RecipeLine &recipeLine, const EvaluatedLine &evaluated)
{
    evaluated.totals.addTo(state, evaluated.line.humectant);
    state.analysedKeys.append(evaluated.line.lookupKey);
    state.synergyRefs.append(evaluated.synergyRef);
    state.fractionMap.insert(evaluated.line.lookupKey, evaluated.fraction);
    state.insight.ingredientShares.append(evaluated.share);
    state.digestibilitySources.append(evaluated.source);
    CoreLine line = evaluated.line;
    line.line = recipeLine;
    state.lines.append(std::move(line));
}

} // namespace

void evaluateIngredientLine(CompositionCoreState &state, const RecipeLine &recipeLine)
{
    // The advice's trials run the structure pass on changed copies of one
    // recipe: most of their lines are the recipe's own lines at the same grams
    // on the same dry kilogram, so what a line adds is remembered per thread
    // for the data scope and added again. The structure pass writes no texts
    // per line; the diagnostic lines need every line evaluated.
    const bool quiet = !state.verbose && !lcAnalysis().isDebugEnabled();
    const std::optional<AnalysisDataScope> scope = state.structureOnly && quiet
                                                       ? analysisDataScope(state.config, state.intelligence)
                                                       : std::nullopt;
    if (!scope) {
        evaluateLine(state, recipeLine);
        return;
    }
    struct Recent
    {
        AnalysisDataScope scope;
        QHash<LineEvaluationKey, EvaluatedLine> lines;
    };
    constexpr qsizetype kRecentLines = 512;
    thread_local Recent recent;
    if (!(recent.scope == *scope)) {
        recent.lines.clear();
        recent.scope = *scope;
    }
    LineEvaluationKey key{recipeLine.ingredientId,
                          recipeLine.name,
                          recipeLine.type,
                          recipeLine.ingredientIndex,
                          std::bit_cast<quint64>(recipeLine.gramsPerKg),
                          std::bit_cast<quint64>(state.lineDryDivisor),
                          std::bit_cast<quint64>(state.dryDivisor),
                          std::bit_cast<quint64>(state.weightedGrams)};
    if (const auto found = recent.lines.constFind(key); found != recent.lines.cend()) {
        applyEvaluatedLine(state, recipeLine, found.value());
        return;
    }
    // Evaluated on totals from zero, then added to the others'.
    LineTotals &totals = state;
    const LineTotals before = totals;
    totals = LineTotals();
    evaluateLine(state, recipeLine);
    EvaluatedLine evaluated;
    evaluated.totals = totals;
    totals = before;
    evaluated.line = state.lines.constLast();
    evaluated.totals.addTo(totals, evaluated.line.humectant);
    evaluated.synergyRef = state.synergyRefs.constLast();
    evaluated.fraction = state.fractionMap.value(evaluated.line.lookupKey);
    evaluated.share = state.insight.ingredientShares.constLast();
    evaluated.source = state.digestibilitySources.constLast();
    if (recent.lines.size() >= kRecentLines)
        recent.lines.clear();
    recent.lines.insert(std::move(key), std::move(evaluated));
}

} // namespace RecipeInsightsService
