/*
 * Turns one analysed recipe into a confidence record by scoring how much of its mass rests on real
 * data. `evaluate` first collects per-line evidence from the catalog and the pinned intelligence
 * records, then builds six factors from that evidence, the insight and the recipe. The factors are
 * averaged with weights that depend on the bait kind, and the mean is then lowered by caps for
 * serious gaps and floored. Level, percent, fingerprint and summary derive from that final value,
 * so they have to be filled after it. Data gaps and strengths come from separate rules that read
 * the same evidence. A recipe without mass leaves early with a fixed result.
 */
#include "analysis/metrics/RecipeConfidence.h"

#include "analysis/AnalysisLog.h"
#include "analysis/ClampUnit.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/results/CatalogLineIdentity.h"
#include "analysis/results/CatalogRevision.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "analysis/metrics/RecipeConfidenceRules.h"
#include "core/BaitType.h"
#include "core/Recipe.h"

#include <QStringList>

#include <cmath>

namespace {

// These are compared with `recipe.baitType` cast to an integer, so they must stay equal to the
// numeric values of that enum.
constexpr qint32 kBoilie = 0;
constexpr qint32 kWafter = 1;
constexpr qint32 kPopup = 2;

/** Weights of the six dimensions by bait kind; each column sums to 1. */
struct FactorWeight
{
    // Must equal the id given to the matching factor: `weightedMean` joins the two by this text,
    // and a factor whose id has no row here drops out of the mean without any error.
    const char *id;
    double boilie;
    double wafter;
    double popup;
};

// The amino weight is 0 for wafters and popups, in line with `evaluate` marking that factor not
// applicable for them. Their weight sits mostly on physical data instead. When changing a number,
// rebalance its column so that it still sums to 1.
constexpr FactorWeight kWeights[] = {
    {"ingredient_recognition", 0.22, 0.25, 0.22},
    {"nutrition_data", 0.18, 0.08, 0.05},
    {"amino_data", 0.22, 0.0, 0.0},
    {"functional_evidence", 0.18, 0.12, 0.10},
    {"physical_data", 0.05, 0.40, 0.48},
    {"recipe_metadata", 0.15, 0.15, 0.15},
};

// Any kind other than wafter or popup gets the boilie column, so an unexpected value is still
// scored.
double weightFor(const FactorWeight &weight, qint32 baitKind)
{
    if (baitKind == kWafter)
        return weight.wafter;
    if (baitKind == kPopup)
        return weight.popup;
    return weight.boilie;
}

bool isHookbait(qint32 baitKind)
{
    return baitKind == kWafter || baitKind == kPopup;
}

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// True only when water is given and eggs are practically zero; a recipe with neither is not
// water-only.
bool waterOnlyHydration(const Recipe &recipe)
{
    return std::abs(recipe.eggsPerKg) < 1e-9 && recipe.extraWaterMlPerKg > 1e-9;
}

// Leaves overall and percent at 0, the level at `NotApplicable` and the factor list empty, all
// through the field defaults. The fingerprint is left to the caller, which has the recipe.
RecipeConfidence emptyRecipeResult()
{
    RecipeConfidence result;
    result.summary = RecipeConfidence::tr("No positive-mass ingredients to evaluate.");
    RecipeConfidenceIssue issue;
    issue.code = QStringLiteral("empty_recipe");
    issue.severity = IssueSeverity::Gap;
    issue.title = RecipeConfidence::tr("Empty recipe");
    issue.message = RecipeConfidence::tr(
        "This recipe has no positive ingredient amounts, so analysis confidence cannot be assessed.");
    issue.action = RecipeConfidence::tr("Add ingredients with positive amounts.");
    result.issues.append(issue);
    return result;
}

// Blends the share of mass with complete macros (55 %) with the mean coverage of the finished bait
// (45 %). With coverages 0.9, 0.8 and 0.7 and a complete share of 0.6 the value is 0.8 × 0.45 +
// 0.6 × 0.55 = 0.69.
RecipeConfidenceFactor nutritionFactor(const ConfidenceEvidenceSummary &evidence,
                                       const RecipeCompositionInsight &insight)
{
    const double completeShare = evidence.completeMacroShare();
    const double protein = insight.finishedProteinCoverage01;
    const double fat = insight.finishedFatCoverage01;
    const double fiber = insight.finishedFiberCoverage01;
    double value = completeShare;
    // A negative coverage counts as no figure, and one such value is enough to skip the blend.
    // Partly known mass then earns 45 % credit: a complete share of 0.5 and a partial share of 0.2
    // give 0.5 + 0.09 = 0.59. Without partial mass the complete share stands alone.
    if (protein >= 0.0 && fat >= 0.0 && fiber >= 0.0)
        value = clampUnit((protein + fat + fiber) / 3.0) * 0.45 + completeShare * 0.55;
    else if (evidence.partialMacroMass > 1e-9)
        value = clampUnit(completeShare + 0.45 * evidence.share(evidence.partialMacroMass));
    return RecipeConfidence::makeFactor(
        QStringLiteral("nutrition_data"), RecipeConfidence::tr("Nutrition Data"), true, value, completeShare,
        evidence.completeMacroMass > 1e-9 ? evidence.resolvedRows : 0, qint32(evidence.missingMacroLabels.size()),
        RecipeConfidence::tr("How much of the recipe mass has protein, fat and fibre values."), {});
}

// The supporting and gap counts are passed on even when the factor does not apply; only the score
// is zeroed, in `makeFactor`.
RecipeConfidenceFactor aminoFactor(const AminoLimitingResult &amino, bool applicable)
{
    const qint32 supporting = amino.measured + amino.literature;
    const qint32 gaps = amino.fallback + amino.unknown;
    if (!applicable) {
        return RecipeConfidence::makeFactor(
            QStringLiteral("amino_data"), RecipeConfidence::tr("Amino Data"), false, 0.0, 0.0, supporting, gaps,
            RecipeConfidence::tr(
                "Amino confidence is not part of the overall hookbait confidence model for this bait type."),
            {RecipeConfidence::tr("Not applicable to overall confidence for this bait type.")});
    }
    // Coverage weighs slightly more than source confidence: confidence 0.6 and coverage 0.8 give
    // 0.27 + 0.44 = 0.71. An invalid amino result scores a fixed 0.15 and stays applicable, so it
    // pulls the mean down instead of dropping out of it.
    const double value = amino.valid
        ? clampUnit(amino.avgConfidence) * 0.45 + clampUnit(amino.coverage) * 0.55
        : 0.15;
    return RecipeConfidence::makeFactor(
        QStringLiteral("amino_data"), RecipeConfidence::tr("Amino Data"), true, value, clampUnit(amino.coverage),
        supporting, gaps, RecipeConfidence::tr("Protein-mass amino profile coverage and source confidence."), {});
}

// Hook baits lean on buoyancy data and boilies on density data, and the reported coverage follows
// the dominant one.
RecipeConfidenceFactor physicalFactor(const ConfidenceEvidenceSummary &evidence, qint32 baitKind)
{
    const double buoyancy = evidence.buoyancyShare();
    const double density = evidence.densityShare();
    double value = 0.0;
    double coverage = 0.0;
    if (isHookbait(baitKind)) {
        // With buoyancy 0.2, density 0.4 and neutral share 0.1 the blend is 0.13 + 0.14 = 0.27,
        // and the floor below lifts it to 0.35 × 0.9 = 0.315. The floor only ever raises the
        // value, and it shrinks as the neutral share grows.
        value = buoyancy * 0.65 + density * 0.35;
        const double neutral = evidence.neutralShare();
        // Hook baits without explicit buoyancy still get credit for intelligence-backed estimates.
        if (buoyancy < 0.5 && neutral < 0.5)
            value = std::max(value, 0.35 * (1.0 - neutral));
        coverage = buoyancy;
    } else {
        value = buoyancy * 0.35 + density * 0.65;
        coverage = density;
    }
    return RecipeConfidence::makeFactor(
        QStringLiteral("physical_data"), RecipeConfidence::tr("Physical Data"), true, value, coverage,
        evidence.buoyancyMass > 1e-9 ? 1 : 0, qint32(evidence.missingBuoyancyLabels.size()),
        RecipeConfidence::tr("Explicit buoyancy, density, and physical-property coverage."), {});
}

// Scores 2 to 5 points out of 5, so the value runs from 0.4 to 1.0. A boilie with eggs but no
// purpose and no reference profile has 3 points, or 0.6.
RecipeConfidenceFactor metadataFactor(const Recipe &recipe, qint32 baitKind)
{
    const bool hookbait = isHookbait(baitKind);
    // One point granted to every recipe, one for its kind, which every recipe states.
    int points = 2;
    // Hook baits get this point and the next without the fields being filled in, so they start at
    // 4 of 5.
    if (hookbait || recipe.eggsPerKg > 1e-9 || recipe.extraWaterMlPerKg > 1e-9)
        ++points;
    if (hookbait || !isBlank(recipe.usagePurpose))
        ++points;
    if (recipe.referenceProfileSelection.status != ReferenceSelectionStatus::MissingProfile)
        ++points;
    double value = points / 5.0;
    // The limit matters only at full points, where it turns 1.0 into 0.85; 4 of 5 points is 0.8
    // and already below it.
    if (waterOnlyHydration(recipe))
        value = std::min(value, 0.85);
    return RecipeConfidence::makeFactor(QStringLiteral("recipe_metadata"), RecipeConfidence::tr("Recipe Data"),
                                        true, value, clampUnit(value), 5, 0,
                                        RecipeConfidence::tr("Preparation and recipe context completeness."), {});
}

// `Low` and `NotApplicable` share the last text. An empty recipe never gets here, as it carries
// its own summary.
QString summaryFor(RecipeConfidenceLevel level)
{
    switch (level) {
    case RecipeConfidenceLevel::VeryHigh:
    case RecipeConfidenceLevel::High:
        return RecipeConfidence::tr("Analysis is based on strong ingredient and nutrition coverage.");
    case RecipeConfidenceLevel::Moderate:
        return RecipeConfidence::tr("Analysis is usable, with some data gaps or estimated values.");
    case RecipeConfidenceLevel::Limited:
        return RecipeConfidence::tr("Analysis relies on partial evidence; review data gaps.");
    default:
        break;
    }
    return RecipeConfidence::tr("Supporting data is sparse; treat conclusions as provisional.");
}

// Divides by the weights actually used, so a factor that does not apply is left out instead of
// counting as 0. If nothing matches, the result is 0 and no division takes place.
double weightedMean(const QList<RecipeConfidenceFactor> &factors, qint32 baitKind)
{
    double sum = 0.0;
    double weights = 0.0;
    for (const FactorWeight &weight : kWeights) {
        const double w = weightFor(weight, baitKind);
        if (w <= 1e-12)
            continue;
        for (const RecipeConfidenceFactor &factor : factors) {
            if (factor.applicable && factor.id == QLatin1String(weight.id)) {
                sum += w * factor.score;
                weights += w;
                break;
            }
        }
    }
    return weights > 1e-12 ? sum / weights : 0.0;
}

/** The mean lowered by the caps that apply; their codes go to `applied`. */
double applyCaps(double value, const ConfidenceEvidenceSummary &evidence, const AminoLimitingResult &amino,
                 qint32 baitKind, double dryTotal_g, QStringList &applied)
{
    // Caps combine by minimum, so their order affects only the list of codes. A code is recorded
    // even when its limit changes nothing: a mean of 0.82 with unresolved share 0.2 and neutral
    // share 0.3 drops to 0.55, yet both codes are listed.
    const auto cap = [&](const char *code, double limit) {
        value = std::min(value, limit);
        applied.append(QString::fromLatin1(code));
    };
    // The two unresolved tiers exclude each other, so the stricter one must be tested first.
    const double unresolved = evidence.unresolvedShare();
    if (unresolved >= 0.35)
        cap("unresolved_ge_35", 0.35);
    else if (unresolved >= 0.15)
        cap("unresolved_ge_15", 0.55);
    if (evidence.neutralShare() >= 0.25)
        cap("neutral_intel_ge_25", 0.65);
    // An invalid amino result does not trigger this cap; it is already penalised through its low
    // factor score.
    if (baitKind == kBoilie && amino.valid && amino.coverage < 0.40)
        cap("amino_coverage_lt_40", 0.60);
    if (isHookbait(baitKind) && 1.0 - evidence.buoyancyShare() >= 0.50)
        cap("missing_buoyancy_ge_50", 0.55);
    // The analysis rescales a mix that is not 1000 g, so it describes the amounts entered only as far as
    // their total matches the basis: 10x the basis leaves nothing of the data to trust.
    if (RecipeMath::dryTotalDeviatesFromKilogram(dryTotal_g))
        cap("dry_total_off_kilogram", RecipeMath::dryTotalKilogramMatch(dryTotal_g));
    return value;
}

void logEvaluation(const Recipe &recipe, qint32 baitKind, const ConfidenceEvidenceSummary &evidence,
                   const RecipeConfidence &result, const QStringList &caps)
{
    // Leaves before either the summary line or the per-factor loop when debug output is off.
    if (!lcAnalysisConfidence().isDebugEnabled())
        return;
    qCDebug(lcAnalysisConfidence).noquote().nospace()
        << "[RECIPE_CONFIDENCE]" << " name=" << recipe.name << " bait=" << baitKind << " totalG="
        << evidence.totalMass << " unresolvedShare=" << evidence.unresolvedShare() << " neutralShare="
        << evidence.neutralShare() << " buoyancyShare=" << evidence.buoyancyShare() << " overall=" << result.overall
        << " band=" << RecipeConfidence::levelKey(result.level) << " caps=" << caps.join(QLatin1Char(','))
        << " issues=" << result.issues.size() << " fingerprint=" << result.fingerprint;
    for (const RecipeConfidenceFactor &factor : result.factors) {
        qCDebug(lcAnalysisConfidence).noquote().nospace()
            << "[RECIPE_CONFIDENCE_DIM]" << " id=" << factor.id << " applicable=" << factor.applicable << " c="
            << factor.score << " band=" << RecipeConfidence::levelKey(factor.level);
    }
}

} // namespace

RecipeConfidenceFactor RecipeConfidence::makeFactor(const QString &id, const QString &label, bool applicable,
                                                    double value, double coverage, qint32 supportingCount,
                                                    qint32 gapCount, const QString &explanation,
                                                    const QStringList &notes)
{
    RecipeConfidenceFactor factor;
    factor.id = id;
    factor.label = label;
    factor.applicable = applicable;
    // The level below is taken from this clamped score, not from the raw value, so the two cannot
    // disagree.
    factor.score = applicable ? clampUnit(value) : 0.0;
    factor.level = levelForValue(factor.score, applicable);
    factor.coverage = clampUnit(coverage);
    factor.supportingCount = supportingCount;
    factor.gapCount = gapCount;
    factor.explanation = explanation;
    factor.notes = notes;
    return factor;
}

RecipeConfidence RecipeConfidence::evaluate(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                            const InsightConfig &config, const QList<Ingredient> *catalog)
{
    const qint32 baitKind = qint32(recipe.baitType);
    // An explicit catalog wins over the one in `config`. With neither, `chosen` and `prepared`
    // both stay null and are handed on that way.
    const QList<Ingredient> *chosen = catalog ? catalog : config.catalog;
    PreparedCatalog::Ptr prepared;
    if (chosen) {
        // The options' catalog carries its owner's revision; any other catalog is fingerprinted.
        prepared = chosen == config.catalog ? RecipeInsightsService::preparedCatalogFor(config)
                                            : PreparedCatalog::of(*chosen, catalogContentRevision(chosen));
    }
    // The records the recipe's analysis read, pinned the way the analysis pins them: a
    // confidence read from a copy of its own could disagree with the figures it qualifies.
    (void)SharedAnalysisDataSnapshot::ensurePublished();
    // Must stay in scope while the evidence is collected, because `pinnedIntelligence` is read
    // under this pin. Publishing comes first so that there is a snapshot to fall back on when
    // `config` brings none.
    const SharedAnalysisDataSnapshot::ScopedPin pin(config.snapshot);
    const ConfidenceEvidenceSummary evidence = RecipeConfidenceRules::collectEvidence(
        recipe, chosen, prepared.get(), SharedAnalysisDataSnapshot::pinnedIntelligence());

    // Has to come before the factors, which are all based on shares of this mass.
    if (evidence.totalMass <= 1e-9) {
        RecipeConfidence empty = emptyRecipeResult();
        empty.fingerprint = computeFingerprint(recipe, baitKind, 0.0);
        return empty;
    }

    const AminoLimitingResult &amino = insight.aminoLimiting;
    const double functionalConfidence = insight.functionalSystems.balance.overallConfidence01;
    const bool aminoApplicable = !isHookbait(baitKind);

    RecipeConfidence result;
    const double resolvedShare = evidence.resolvedShare();
    result.factors.append(makeFactor(
        QStringLiteral("ingredient_recognition"), tr("Ingredient Recognition"), true, resolvedShare, resolvedShare,
        evidence.resolvedRows, evidence.unresolvedRows, tr("Share of recipe mass resolved to catalog ingredients."),
        evidence.unresolvedRows > 0 ? QStringList{tr("Unresolved or custom rows reduce recognition.")}
                                    : QStringList()));
    result.factors.append(nutritionFactor(evidence, insight));
    result.factors.append(aminoFactor(amino, aminoApplicable));
    const double intelligenceCoverage = clampUnit(1.0 - evidence.neutralShare());
    // A functional confidence of zero is treated as absent, and coverage alone counts. With
    // confidence 0.5 and coverage 0.8 the value is 0.2 + 0.48 = 0.68, so a weak positive
    // confidence scores below having none.
    const double functionalValue = functionalConfidence > 1e-9
        ? clampUnit(functionalConfidence) * 0.4 + intelligenceCoverage * 0.6
        : intelligenceCoverage;
    result.factors.append(makeFactor(QStringLiteral("functional_evidence"), tr("Functional Evidence"), true,
                                     functionalValue, intelligenceCoverage,
                                     evidence.rowCount - evidence.neutralRows, evidence.neutralRows,
                                     tr("Intelligence coverage and functional-systems evidence quality."), {}));
    result.factors.append(physicalFactor(evidence, baitKind));
    result.factors.append(metadataFactor(recipe, baitKind));

    QStringList caps;
    const double capped = applyCaps(weightedMean(result.factors, baitKind), evidence, amino, baitKind,
                                    RecipeMath::dryGramsOfRecipe(recipe), caps);
    // A recipe with mass never reads below 5 %: some of it is always known.
    result.overall = std::max(clampUnit(capped), 0.05);
    // Taken after caps and floor, so a cap also limits the level: a recipe held at 0.55 can read
    // at best `Moderate`.
    result.level = levelForValue(result.overall, true);
    result.percent = qint32(std::round(result.overall * 100.0));
    result.fingerprint = computeFingerprint(recipe, baitKind, result.overall);

    // Holds plain pointers to the evidence, the recipe and the amino result, which all outlive the
    // two rule calls below.
    RecipeConfidenceRules::RuleInputs inputs;
    inputs.evidence = &evidence;
    inputs.recipe = &recipe;
    inputs.amino = &amino;
    inputs.baitKind = baitKind;
    inputs.functionalConfidence01 = functionalConfidence;
    result.issues = RecipeConfidenceRules::dataGaps(inputs);
    result.strengths = RecipeConfidenceRules::dataStrengths(inputs);
    result.summary = summaryFor(result.level);
    logEvaluation(recipe, baitKind, evidence, result, caps);
    return result;
}

RecipeConfidence RecipeConfidence::evaluateForRecipe(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                                     const InsightConfig &config)
{
    // Gives the same result as leaving `catalog` null, since `evaluate` falls back to
    // `config.catalog` itself.
    return evaluate(recipe, insight, config, config.catalog);
}
