/*
 * Turns a recipe line into a CoreLine and books what it adds to the shared CompositionCoreState.
 * The line's id and name are resolved to knowledge, catalog row, tags and classes; then grams and
 * type are filled in, and the two accumulating steps add its signals and properties. Resolved
 * identities are remembered for all threads, and complete structure-pass evaluations per thread.
 * Each evaluated line appends one entry to every per-line list of the state, and the remembering
 * code depends on that. The state's divisors and weighted grams must be set before the first line.
 */
#include "analysis/insights/IngredientEvaluation.h"

#include "analysis/AnalysisLog.h"
#include "analysis/catalogprep/CarriedRowMemo.h"
#include "analysis/insights/AnalysisDataScope.h"
#include "analysis/results/CatalogLineIdentity.h"
#include "analysis/insights/IngredientClasses.h"
#include "analysis/insights/TagFactorTables.h"
#include "catalog/EffectiveAnalyticalIdentity.h"
#include "core/SharedMemo.h"

#include <QDebug>
#include <QHash>

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

namespace {

const char *boolText(bool value)
{
    return value ? "true" : "false";
}

// Takes the knowledge as it was before the catalog overlay to show what the overlay changed. It
// prints the grams too, so the recipe line has to be stored in the CoreLine beforehand.
void logClassification(const CompositionCoreState &state, const CoreLine &line, const IngredientIntelligence &before)
{
    const QString id = line.line.ingredientId.isEmpty() ? line.lookupKey : line.line.ingredientId;
    const IngredientIntelligence &k = line.knowledge;
    const Ingredient *row = line.catalogRow;
    if (row) {
        // Covers these six values alone; a change in another field, such as hardness, doesn't show
        // up as an applied overlay.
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

    // Held in a variable because the message is put together over several statements and a branch;
    // it goes out as one entry when the object is destroyed.
    QDebug out = QMessageLogger(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, QT_MESSAGELOG_FUNC).debug(lcAnalysis());
    out.noquote().nospace();
    out << "[INGREDIENT_SCORE_CLASSIFY] recipe=" << state.recipe.name << " ingredient=" << line.displayName
        << " id=" << id << " grams=" << line.line.gramsPerKg;
    // With a row, an unset number is printed as 0. Without one, the nutrients the knowledge
    // doesn't supply appear as "-".
    if (row) {
        out << " resolvedCatalogName=" << row->name << " category=" << row->category
            << " state=" << recipeLineTypeWord(row->form)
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

} // namespace

// Gives each word of the two tables one bit by its position, so that later word tests needn't
// search the text again. A table can therefore hold at most 64 words. Run it again whenever the
// lower-cased name or the tags change, or the bits and tag factors go stale.
void CoreLine::classifyWords()
{
    nameWordBits = 0;
    tagWordBits = 0;
    for (int i = 0; i < int(std::size(kLineNameWords)); ++i) {
        // Matches inside longer words, so "meal" is also found in "fishmeal"; the tags below must
        // match as whole entries.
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

// Adds the totals of one line, gathered from zero, to those of the other lines. Numbers are summed
// and the corn steep flag is joined by "or"; the liquid oil flag needs a rule of its own.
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
    // In a single line's totals, false can mean that the line said nothing about oil or that it
    // cleared the flag as a humectant. The parameter tells the two apart, so an oil followed by
    // glycerin ends up false here just as in a direct evaluation.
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
    // Sum and weight are added separately; adding finished averages would lose how much each line
    // weighs.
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

// Makes recognised signals visible to the tag tests by adding them as tags. Tags already present
// are skipped, so the list gains no duplicates. It has to run before classifyWords, which turns
// the list into bits.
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
    // Marine proteins and fishmeal get this tag further down, together with "protein".
    if (s.isMarine && !s.isMarineProtein && !s.isFishmeal)
        add("marine");
    // Sets both tags on purpose of the later tests: the loads check "yeast" first and "extract" in
    // the else branch, so the line counts once.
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
    // Its dry fraction is still unset here; identifyLine fills it in for the actual recipe line.
    CoreLine line;
    SynergyIngredientRef synergyRef;
};

// The result is remembered under id and name, so nothing in it may depend on the grams, type or
// position of the recipe line. The steps build on each other: knowledge, catalog row and overlay,
// tags and flags, then the classes and word bits drawn from them.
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
    // Decided before the overlay and the cereal's hardness floor, so neither can turn an unknown
    // hardness into a known one.
    line.hasHardness = line.knowledge.hardness >= 0.0;

    line.catalogRow = resolved.row;
    // From here on the catalog name replaces the one in the recipe, and all name tests below work
    // on it; a blank catalog name leaves the recipe's in place.
    if (line.catalogRow && !line.catalogRow->name.trimmed().isEmpty())
        line.displayName = line.catalogRow->name.trimmed();

    // Kept for the diagnostic output; the steps below use the knowledge after the overlay.
    const IngredientIntelligence before = line.knowledge;
    applyCatalogOverlay(line.knowledge, line.catalogRow);

    line.tags = ingredientTagList(line.knowledge.tags);
    line.signalFlags = lineSignalFlags(line.lookupKey, line.catalogRow, line.displayName, line.knowledge.tags);
    addSignalTags(line.tags, line.signalFlags);

    line.lowerName = line.displayName.toLower();
    line.lineKey = recipeLine.ingredientId.isEmpty() ? line.lookupKey : recipeLine.ingredientId;
    line.category = line.catalogRow ? line.catalogRow->category : line.knowledge.category;
    // Joins the tags of both sources, so that either one can mark the line as a preservation
    // agent.
    const QString classTags = line.knowledge.tags + QLatin1Char(' ')
        + (line.catalogRow ? line.catalogRow->functionalTags : QString());

    line.preservation = preservationClass(line.lineKey, line.displayName, line.category, classTags);
    if (line.preservation) {
        // A weight of 0 removes the line from the loads and property sums, while the line itself
        // stays in the list.
        line.qualityWeight = 0.0;
        if (state.verbose)
            qCDebug(lcAnalysis).noquote().nospace()
                << "[QUALITY_NEUTRAL_PRESERVATION_INGREDIENT]" << " recipe=" << state.recipe.name << " ingredient="
                << line.displayName << " id=" << line.lineKey << " excludedFromQuality=true"
                << " stillAvailableForShelf=true";
    } else {
        // Sea salt counts with 0.3 of its influence: a weight of 0.10 becomes 0.03. As this is
        // below full quality, it isn't counted as an attractor line either.
        line.qualityWeight = isSeaSalt(line.lineKey, line.lowerName) ? 0.3 : 1.0;
    }

    SynergyIngredientRef &ref = identity.synergyRef;
    ref.key = line.lookupKey;
    // Without a catalog row the reference carries its key alone, with no category or tags.
    if (line.catalogRow) {
        QString category = line.catalogRow->primaryCategoryId;
        QSet<QString> tagIds = line.catalogRow->tagIds;
        resolveEffectiveIngredientFields(*line.catalogRow, state.config.catalog, &category, nullptr, &tagIds,
                                         nullptr);
        ref.primaryCategoryId = category;
        ref.tags = QStringList(tagIds.begin(), tagIds.end());
        // A QSet has no fixed iteration order; sorting gives the same tag list for the same tags.
        std::sort(ref.tags.begin(), ref.tags.end());
    }

    if (state.verbose) {
        // Needed for the log, which prints the grams. Identities aren't remembered in verbose
        // mode, so this amount can't reach another line.
        line.line = recipeLine;
        logClassification(state, line, before);
    }
    line.humectant = isHumectant(line.lowerName);
    // Comes last because it needs the final name and the tags with the signal tags added.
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
        // All conditions must hold: the row has a place in this preparation, and the identity read
        // no other row through a reference or mapping.
        reads.known = position >= 0 && !row->hasReferenceAssignment && !row->hasIdentityMapping;
    }
    return reads;
}

} // namespace

// Delivers the complete line and also records its key and synergy reference in the state, so a
// call for the same line adds them again.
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
    // Looks the line up inside the lambda, so that a remembered identity doesn't pay for it.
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
                    // Moves the row pointer from the old row array to the same position in the new
                    // one: the fifth row of the old array becomes the fifth of the new. Left as it
                    // was, it would go on pointing into the old preparation. A line without a row
                    // keeps its null pointer.
                    if (value.line.catalogRow)
                        value.line.catalogRow = to + (value.line.catalogRow - from);
                });
        }
        // Without a prepared catalog there is no row array to carry a pointer across, so the whole
        // scope serves as the key.
        if (scope) {
            static ScopedSharedMemo<AnalysisDataScope, IdentityKey, LineIdentity> memo;
            return memo.get(*scope, key, resolve);
        }
        return resolve();
    }();
    CoreLine line = std::move(identity.line);
    // Has to be set on every call, because the remembered identity stands for all amounts and
    // types of this ingredient.
    line.line = recipeLine;
    // The divisor must not be 0; 50 g on a dry kilogram of 1000 g gives 0.05.
    line.dryFraction = recipeLine.gramsPerKg / state.lineDryDivisor;
    state.analysedKeys.append(line.lookupKey);
    state.synergyRefs.append(std::move(identity.synergyRef));
    return line;
}

namespace {

// The line is moved into the state last, after the contributions step has adjusted its knowledge,
// so later readers see the adjusted values.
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
    // Whatever the evaluation reads from the recipe line or the state's divisors has to be part of
    // this key; a value left out would let a line reuse results computed for another one.
    QString id;
    QString name;
    RecipeLineType type = RecipeLineType::Dry;
    int index = -1;
    // Grams and divisors are held as bit patterns, so equality is exact and fits the hash. Amounts
    // that differ only by rounding, such as 0.1 + 0.2 and 0.3, count as different and are
    // evaluated separately.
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
    // Holds the line after its knowledge was adjusted, so replaying it must not run the
    // accumulating steps again.
    CoreLine line;
    LineTotals totals;
    SynergyIngredientRef synergyRef;
    double fraction = 0.0;
    InsightShare share;
    DigestibilitySourceEntry source;
};

// Repeats for a remembered line what evaluateLine writes into the state. If the evaluation starts
// to write something new in the structure pass, it has to be stored in EvaluatedLine and added
// here too, or repeated lines would lack it.
void applyEvaluatedLine(CompositionCoreState &state, const RecipeLine &recipeLine, const EvaluatedLine &evaluated)
{
    evaluated.totals.addTo(state, evaluated.line.humectant);
    state.analysedKeys.append(evaluated.line.lookupKey);
    state.synergyRefs.append(evaluated.synergyRef);
    state.fractionMap.insert(evaluated.line.lookupKey, evaluated.fraction);
    state.insight.ingredientShares.append(evaluated.share);
    state.digestibilitySources.append(evaluated.source);
    CoreLine line = evaluated.line;
    // Puts in the current recipe line, since fields outside the key may differ from those of the
    // remembered one.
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
    // The full pass comes this way as well, because its warnings and detail texts are not part of
    // a remembered line.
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
    // One store per thread, so it needs no lock.
    thread_local Recent recent;
    // Remembered lines hold values and row pointers of their scope's data, so a change of scope
    // drops them all before the new scope is noted.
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
    // Saves and resets just the LineTotals part of the state. Its lists aren't touched and keep
    // the entries of the earlier lines.
    const LineTotals before = totals;
    totals = LineTotals();
    evaluateLine(state, recipeLine);
    EvaluatedLine evaluated;
    evaluated.totals = totals;
    // The totals of the other lines must be back in place before this line's are added below.
    totals = before;
    // The last entry belongs to this line, because evaluateLine appended one to each of these
    // lists.
    evaluated.line = state.lines.constLast();
    // Goes through addTo, as a remembered line does, so the first and the repeated evaluation add
    // up in the same way, including the humectant rule.
    evaluated.totals.addTo(totals, evaluated.line.humectant);
    evaluated.synergyRef = state.synergyRefs.constLast();
    // Read back by key, since the fraction sits in a map and not in a list.
    evaluated.fraction = state.fractionMap.value(evaluated.line.lookupKey);
    evaluated.share = state.insight.ingredientShares.constLast();
    evaluated.source = state.digestibilitySources.constLast();
    // A full store is emptied at once instead of dropping single lines; the cost is that lines
    // have to be evaluated again.
    if (recent.lines.size() >= kRecentLines)
        recent.lines.clear();
    // Comes last, as it moves the key and the evaluated line away.
    recent.lines.insert(std::move(key), std::move(evaluated));
}

} // namespace RecipeInsightsService
