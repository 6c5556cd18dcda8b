#include "HookbaitReleaseEvidenceModel.h"

#include "analysis/physics/BaitPhysics.h"
#include "analysis/ClampUnit.h"
#include "analysis/hookbait/HookbaitLog.h"
#include "analysis/hookbait/HookbaitModelSupport.h"
#include "analysis/hookbait/HookbaitRecordKind.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "catalog/CanonicalIngredientKey.h"
#include "core/Recipe.h"
#include "core/SharedMemo.h"

#include <QHash>
#include <QList>
#include <QStringView>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kConfidenceFloor = 0.42;
constexpr double kConservativeConfidence = 0.55;

/** One ingredient of the recipe: its lines summed under one canonical key. */
struct RecipeIngredientAggregate
{
    QString key;
    QString name;
    double grams = 0.0;
    int lineCount = 0;
};

bool isLiquidLineType(RecipeLineType type)
{
    return type == RecipeLineType::Liquid || type == RecipeLineType::Flavour;
}

QList<RecipeIngredientAggregate> aggregateRecipeIngredients(const Recipe &recipe)
{
    QList<RecipeIngredientAggregate> aggregates;
    for (const RecipeLine &line : recipe.items) {
        if (!(line.gramsPerKg > 1e-6))
            continue;
        const QString key = canonicalIngredientKey(line.ingredientId.isEmpty() ? line.name : line.ingredientId);
        if (key.isEmpty())
            continue;
        auto it = std::find_if(aggregates.begin(), aggregates.end(),
                               [&key](const RecipeIngredientAggregate &a) { return a.key == key; });
        if (it == aggregates.end()) {
            aggregates.append({key, line.name, line.gramsPerKg, 1});
        } else {
            it->grams += line.gramsPerKg;
            ++it->lineCount;
            if (it->name.isEmpty())
                it->name = line.name;
        }
    }
    return aggregates;
}

QString aggregateKeywordText(const RecipeIngredientAggregate &aggregate)
{
    return (aggregate.key + QLatin1Char('|') + aggregate.name).toLower();
}

double cappedEvidenceSum(std::initializer_list<double> values, double cap)
{
    double sum = 0.0;
    for (double v : values)
        sum += v;
    return clampUnit(std::min(cap, sum));
}

double shortfallBelow(double x, double threshold)
{
    if (!std::isfinite(x) || x >= threshold)
        return 0.0;
    return clampUnit((threshold - x) / std::max(1e-9, threshold));
}

/** Appends the entry with `raw × weight` as its value; returns that weighted value. */
double appendEvidenceContribution(QList<HookbaitEvidenceContribution> &list, const QString &id, const QString &label,
                                  double raw, double weight, qint32 sourceKind, const QString &explanation,
                                  const QStringList &contributors = {})
{
    const double value = clampUnit(raw * weight);
    const double w = clampUnit(weight);
    if (value > 1e-9 || w > 1e-9)
        list.append({id, label, value, w, sourceKind, explanation, contributors});
    return value;
}

void appendEvidenceLimitation(QList<HookbaitEvidenceLimitation> &list, const QString &code, qint32 severity,
                              const QString &title, const QString &detail, const QString &reason)
{
    for (const HookbaitEvidenceLimitation &existing : list) {
        if (existing.code == code)
            return;
    }
    list.append({code, severity, title, detail, reason, {}});
}

void appendNonClaims(QList<HookbaitEvidenceLimitation> &list)
{
    appendEvidenceLimitation(list, QStringLiteral("hair_retention_not_modeled"), 0,
                             QStringLiteral("Hair retention is not modeled"),
                             QStringLiteral("This evidence model does not estimate hookbait retention on the hair rig."),
                             QStringLiteral("No hair-retention metric exists in the repository."));
    appendEvidenceLimitation(list, QStringLiteral("shape_retention_not_modeled"), 0,
                             QStringLiteral("Shape retention is not modeled"),
                             QStringLiteral("Shape stability over immersion time is not directly measured."),
                             QStringLiteral("No shape-retention metric exists in the repository."));
    appendEvidenceLimitation(list, QStringLiteral("mass_retention_not_modeled"), 0,
                             QStringLiteral("Mass retention is not modeled"),
                             QStringLiteral("Mass loss during immersion is not directly measured."),
                             QStringLiteral("No mass-retention metric exists in the repository."));
    appendEvidenceLimitation(list, QStringLiteral("surface_core_separation_unavailable"), 0,
                             QStringLiteral("Surface versus core separation unavailable"),
                             QStringLiteral("Surface softening and core failure are not measured independently."),
                             QStringLiteral("Requires future calibrated time model."));
    appendEvidenceLimitation(
        list, QStringLiteral("time_prediction_unavailable"), 0, QStringLiteral("Time-based predictions unavailable"),
        QStringLiteral("This phase provides static evidence only; no hour-based predictions are emitted."),
        QStringLiteral("Requires future calibrated time model."));
}

/** The three ingredient keyword groups, as bits of a mask. */
enum KeywordGroupBit : unsigned {
    kHydrolysateGroup = 1u,
    kYeastGroup = 2u,
    kSolubleFoodGroup = 4u,
};

bool containsAny(QStringView loweredText, std::initializer_list<QLatin1String> keywords)
{
    for (QLatin1String keyword : keywords) {
        if (loweredText.contains(keyword))
            return true;
    }
    return false;
}

unsigned computeKeywordGroups(const QString &loweredText)
{
    unsigned mask = 0;
    if (containsAny(loweredText, {QLatin1String("hydrolysate"), QLatin1String("predigested"), QLatin1String("ppd"),
                                  QLatin1String("pdfm"), QLatin1String("cpsp")}))
        mask |= kHydrolysateGroup;
    if (containsAny(loweredText, {QLatin1String("yeast"), QLatin1String("nucleotide"), QLatin1String("rna")}))
        mask |= kYeastGroup;
    if (containsAny(loweredText, {QLatin1String("extract"), QLatin1String("liquid_food"), QLatin1String("soluble"),
                                  QLatin1String("free_amino"), QLatin1String("liver")}))
        mask |= kSolubleFoodGroup;
    return mask;
}

/**
 * The keyword groups an aggregate belongs to. The optimizer analyses the same few
 * ingredients hundreds of times, so a bounded memo shared by every thread answers
 * repeats with one hash lookup; the test is pure, so the memo never changes a result.
 */
unsigned keywordGroupsOf(const RecipeIngredientAggregate &aggregate)
{
    static SharedMemo<unsigned> memo;
    const QString text = aggregate.key + QLatin1Char('|') + aggregate.name;
    return memo.get(text, [&aggregate] { return computeKeywordGroups(aggregateKeywordText(aggregate)); });
}

/** One ingredient keyword group: its best amount-weighted share and the keys behind it. */
struct KeywordGroup
{
    unsigned bit = 0;
    double multiplier = 1.0;
    double value = 0.0;
    QStringList contributors;
};

/** The intermediate values the diagnostic line reports. */
struct ReleaseTrace
{
    double solubleBioGroup = 0.0;
    double transportGroup = 0.0;
    double gatedTransport = 0.0;
    double opennessRisk = 0.0;
    double liquidLoadRisk = 0.0;
};

void logRelease(const HookbaitReleaseEvidenceInput &input, const HookbaitReleaseEvidence &result,
                const ReleaseTrace &trace)
{
    if (!lcHookbaitRelease().isDebugEnabled())
        return;
    const QString baitWord = baitTypeWord(baitTypeFromInt(input.baitKind));
    qCInfo(lcHookbaitRelease).noquote().nospace()
        << "[QVN_HOOKBAIT_RELEASE_DEBUG] recipe=" << input.recipe->name << " baitType=" << baitWord
        << " methodology=" << result.methodology << " solubleBioGroup=" << trace.solubleBioGroup
        << " transportGroup=" << trace.transportGroup << " gatedTransport=" << trace.gatedTransport
        << " matrixWeakness=" << 0.0 << " opennessRisk=" << trace.opennessRisk
        << " liquidLoadRisk=" << trace.liquidLoadRisk << " solubleRelease=" << result.solubleReleasePotential01
        << " breakdownRisk=" << result.structuralBreakdownRisk01
        << " retention=" << result.structuralRetentionEvidence01 << " releaseQuality=" << result.releaseQuality01
        << " confidence=" << result.confidence01 << " fingerprint=" << result.fingerprint
        << " issues=" << result.limitations.size() << " strengths=" << result.strengths.join(QLatin1Char(','));
}

} // namespace

int releaseEvidenceLevel(double value, bool available)
{
    if (!available)
        return 5;
    const double v = clampUnit(value);
    if (v < 0.15)
        return 0;
    if (v < 0.35)
        return 1;
    if (v < 0.55)
        return 2;
    if (v < 0.75)
        return 3;
    return 4;
}

QString releaseEvidenceLevelName(int level)
{
    switch (level) {
    case 0:
        return QStringLiteral("very_low");
    case 1:
        return QStringLiteral("low");
    case 2:
        return QStringLiteral("moderate");
    case 3:
        return QStringLiteral("high");
    case 4:
        return QStringLiteral("very_high");
    default:
        return QStringLiteral("unavailable");
    }
}

bool textContainsAnyKeyword(const QString &text, const QStringList &keywords)
{
    if (keywords.isEmpty())
        return false;
    const QString lowered = text.toLower();
    for (const QString &keyword : keywords) {
        if (lowered.contains(keyword.toLower()))
            return true;
    }
    return false;
}

QString releaseEvidenceFingerprint(const HookbaitReleaseEvidence &evidence)
{
    const QString text = QStringList{hookbaitFixed(evidence.solubleReleasePotential01, 6),
                                     hookbaitFixed(evidence.structuralBreakdownRisk01, 6),
                                     hookbaitFixed(evidence.structuralRetentionEvidence01, 6),
                                     hookbaitFixed(evidence.releaseQuality01, 6),
                                     hookbaitFixed(evidence.confidence01, 6), evidence.methodology}
                             .join(QLatin1Char('|'));
    return hookbaitFingerprint(text);
}

HookbaitReleaseEvidence buildHookbaitReleaseEvidence(const HookbaitReleaseEvidenceInput &input)
{
    HookbaitReleaseEvidence result;
    if (!isHookbaitRecordApplicable(input.baitKind, input.boilieAsHookbait)) {
        result.fingerprint = releaseEvidenceFingerprint(result);
        return result;
    }
    if (!input.recipe || !input.insight || !input.physics) {
        appendEvidenceLimitation(result.limitations, QStringLiteral("release_evidence_incomplete"), 2,
                                 QStringLiteral("Incomplete analysis inputs"),
                                 QStringLiteral("Recipe, insight, or physics inputs were missing."),
                                 QStringLiteral("Evidence was not evaluated."));
        result.fingerprint = releaseEvidenceFingerprint(result);
        return result;
    }
    const Recipe &recipe = *input.recipe;
    const RecipeCompositionInsight &insight = *input.insight;
    const BaitPhysicsEstimate &physics = *input.physics;

    double liquidMass = 0.0;
    double dryMass = 0.0;
    for (const RecipeLine &line : recipe.items) {
        if (!(line.gramsPerKg > 1e-6))
            continue;
        (isLiquidLineType(line.type) ? liquidMass : dryMass) += line.gramsPerKg;
    }
    const double totalMass = liquidMass + dryMass;
    if (!(totalMass > 1e-9)) {
        result.fingerprint = releaseEvidenceFingerprint(result);
        return result;
    }
    result.evaluated = true;
    const QList<RecipeIngredientAggregate> aggregates = aggregateRecipeIngredients(recipe);

    appendNonClaims(result.limitations);

    // Amino inputs: the peptide/hydrolysate channel excludes what the free-amino share already counts.
    const FreeAminoSignalResult &amino = insight.freeAminoSignal;
    const bool aminoAvailable = amino.detected;
    const double overall = aminoAvailable ? clampUnit(amino.signal) : 0.0;
    const double peptide = aminoAvailable ? clampUnit(amino.peptideScore) : 0.0;
    const double freeAmino = aminoAvailable ? clampUnit(amino.freeScore) : 0.0;
    const double peptideHydrolysate = std::max(clampUnit(std::max(overall - 0.65 * freeAmino, 0.0)), peptide);

    KeywordGroup hydrolysate{kHydrolysateGroup, 4.0, 0.0, {}};
    KeywordGroup yeast{kYeastGroup, 3.5, 0.0, {}};
    KeywordGroup solubleFood{kSolubleFoodGroup, 3.0, 0.0, {}};
    for (const RecipeIngredientAggregate &aggregate : aggregates) {
        if (!(aggregate.grams > 3.0))
            continue;
        const double share = aggregate.grams / totalMass;
        const unsigned groups = keywordGroupsOf(aggregate);
        for (KeywordGroup *group : {&hydrolysate, &yeast, &solubleFood}) {
            if (!(groups & group->bit))
                continue;
            group->value = std::max(group->value, clampUnit(share * group->multiplier));
            group->contributors.append(aggregate.key);
        }
    }
    if (aminoAvailable && amino.hydrolysateGrams > 1e-9)
        hydrolysate.value = std::max(hydrolysate.value, clampUnit(amino.hydrolysateGrams / totalMass * 2.5));

    QList<HookbaitEvidenceContribution> &releaseList = result.releaseSignals;
    const double freeSignal = appendEvidenceContribution(
        releaseList, QStringLiteral("free_amino_signal"), QStringLiteral("Free amino signal"), freeAmino, 0.28, 4,
        QStringLiteral("Reused free-amino signal from existing amino analysis."),
        aminoAvailable ? amino.topContributors : QStringList{});
    const double peptideSignal = appendEvidenceContribution(
        releaseList, QStringLiteral("peptide_hydrolysate_signal"), QStringLiteral("Peptide / hydrolysate signal"),
        peptideHydrolysate, 0.24, 4, QStringLiteral("Peptide/hydrolysate channel deduplicated against free-amino overlap."),
        hydrolysate.contributors);
    const double hydrolysateMass = appendEvidenceContribution(
        releaseList, QStringLiteral("hydrolysate_mass"), QStringLiteral("Hydrolysate ingredient mass"), hydrolysate.value,
        0.2, 0, QStringLiteral("Amount-weighted hydrolysate-tagged ingredient mass."), hydrolysate.contributors);
    const double yeastSignal = appendEvidenceContribution(
        releaseList, QStringLiteral("yeast_nucleotide"), QStringLiteral("Yeast / nucleotide sources"), yeast.value, 0.14,
        0, QStringLiteral("Yeast or nucleotide tagged ingredient contribution."), yeast.contributors);
    const double solubleSignal = appendEvidenceContribution(
        releaseList, QStringLiteral("soluble_food"), QStringLiteral("Soluble food / extract"), solubleFood.value, 0.14, 0,
        QStringLiteral("Soluble food or extract ingredient contribution."), solubleFood.contributors);
    const double solubilityTransport = appendEvidenceContribution(
        releaseList, QStringLiteral("solubility_transport"), QStringLiteral("Solubility transport"),
        clampUnit(insight.solubilityScore), 0.45, 4,
        QStringLiteral("Existing solubility score used as release-transport evidence only."));
    const double opennessTransport = appendEvidenceContribution(
        releaseList, QStringLiteral("matrix_openness_transport"), QStringLiteral("Matrix openness transport"),
        clampUnit(insight.porosityScore), 0.3, 4,
        QStringLiteral("Porosity/openness supports dispersal, not signal quality."));
    const double leakageTransport = appendEvidenceContribution(
        releaseList, QStringLiteral("leakage_transport"), QStringLiteral("Leakage transport intensity"),
        clampUnit(insight.leakageScore), 0.25, 4,
        QStringLiteral("Leakage intensity is transport evidence; not biological release quality."));

    ReleaseTrace trace;
    trace.solubleBioGroup =
        cappedEvidenceSum({freeSignal, peptideSignal, hydrolysateMass, yeastSignal, solubleSignal}, 0.85);
    trace.transportGroup = cappedEvidenceSum({solubilityTransport, opennessTransport, leakageTransport}, 0.55);
    // Transport only carries a signal out; it may add at most 0.18 beyond the biological signal itself.
    trace.gatedTransport = std::min(trace.solubleBioGroup + 0.18, trace.transportGroup);
    result.solubleReleasePotential01 = clampUnit(0.72 * trace.solubleBioGroup + 0.28 * trace.gatedTransport);

    // Breakdown factors compare the insight values unclamped.
    const double solubility = insight.solubilityScore;
    const double porosity = insight.porosityScore;
    const double liquidFraction = liquidMass / totalMass;
    const double absorption = insight.waterAbsorptionScore;
    const double hydrationIndex = insight.hydrationDemand;
    const double washoutRaw = solubility > 0.72 ? clampUnit((solubility - 0.72) / 0.28) : 0.0;
    const double opennessRaw = porosity > 0.55 ? clampUnit((porosity - 0.55) / (1.0 - 0.55)) : 0.0;
    const double liquidLoadRaw = liquidFraction > 0.22 ? clampUnit((liquidFraction - 0.22) / 0.78) : 0.0;
    // A step rather than a ramp: any extra water above 120 ml/kg counts in full.
    const double extraWaterRaw =
        recipe.extraWaterMlPerKg > 120.0 ? clampUnit((recipe.extraWaterMlPerKg - 120.0) / 1e-9) : 0.0;
    const double absorptionRaw = absorption > 0.65 ? clampUnit((absorption - 0.65) / 0.35) : 0.0;
    const double imbalanceRaw = (hydrationIndex < 0.35 || hydrationIndex > 0.82) ? 0.35 : 0.0;
    const double popupStability = hookbaitPopupStabilityScore(insight);
    const bool popupStabilityKnown = baitTypeFromInt(input.baitKind) == BaitType::Popup && popupStability >= 0.0;
    const double popupWeakness = popupStabilityKnown ? shortfallBelow(popupStability, 62.0) : 0.0;

    QList<HookbaitEvidenceContribution> &breakdown = result.breakdownFactors;
    const double washout = appendEvidenceContribution(
        breakdown, QStringLiteral("high_solubility_washout"), QStringLiteral("High solubility washout"), washoutRaw,
        0.55, 4, QStringLiteral("High solubility independently increases washout risk."));
    const double openness = appendEvidenceContribution(
        breakdown, QStringLiteral("high_matrix_openness"), QStringLiteral("High matrix openness"), opennessRaw, 0.45,
        4, QStringLiteral("High porosity independently increases breakdown exposure."));
    const double liquidLoad = appendEvidenceContribution(
        breakdown, QStringLiteral("excess_liquid_load"), QStringLiteral("Excess liquid load"), liquidLoadRaw, 0.4, 4,
        QStringLiteral("High liquid fraction increases softening risk."));
    const double extraWater = appendEvidenceContribution(
        breakdown, QStringLiteral("excess_extra_water"), QStringLiteral("High extra water"), extraWaterRaw, 0.3, 4,
        QStringLiteral("High extra water without retention support."));
    const double absorptionRisk = appendEvidenceContribution(
        breakdown, QStringLiteral("high_water_absorption"), QStringLiteral("High water absorption"), absorptionRaw,
        0.2, 4, QStringLiteral("High absorption tendency increases wetting risk."));
    const double imbalance = appendEvidenceContribution(
        breakdown, QStringLiteral("hydration_imbalance"), QStringLiteral("Hydration imbalance"), imbalanceRaw, 0.1, 4,
        QStringLiteral("Hydration demand outside practical balance band."));
    if (popupStabilityKnown) {
        appendEvidenceContribution(breakdown, QStringLiteral("popup_stability_weakness"),
                                   QStringLiteral("Popup stability weakness"), popupWeakness, 0.35, 4,
                                   QStringLiteral("Existing popup stability score indicates soak retention weakness."));
    }
    trace.opennessRisk = cappedEvidenceSum({washout, openness}, 0.65);
    trace.liquidLoadRisk = cappedEvidenceSum({liquidLoad, extraWater, absorptionRisk, imbalance}, 0.7);
    // The pop-up weakness is listed with weight 0.35 but enters the risk with 0.12.
    result.structuralBreakdownRisk01 =
        clampUnit(0.55 * trace.opennessRisk + 0.45 * trace.liquidLoadRisk + 0.12 * popupWeakness);

    const double integrity = hookbaitMatrixIntegrity01(insight);
    const double popupRetention = popupStabilityKnown ? clampUnit(popupStability / 100.0) : 0.0;
    const bool inBand = hydrationIndex >= 0.4 && hydrationIndex <= 0.72;
    const double hydrationBalance = clampUnit(0.45 * clampUnit(1.0 - liquidLoadRaw) + 0.55 * (inBand ? 1.0 : 0.0));
    const double neutralBalance = clampUnit(physics.balanceScore / 100.0);

    QList<HookbaitEvidenceContribution> &retention = result.retentionFactors;
    appendEvidenceContribution(retention, QStringLiteral("matrix_integrity_support"),
                               QStringLiteral("Matrix integrity support"), 0.55 * integrity, 1.0, 4,
                               QStringLiteral("Processed-matrix integrity supports retention."));
    if (popupStabilityKnown) {
        appendEvidenceContribution(
            retention, QStringLiteral("popup_stability_retention"), QStringLiteral("Popup stability retention"),
            popupRetention, 0.2, 4,
            QStringLiteral("Popup stability reused as static retention evidence (not a time claim)."));
    }
    appendEvidenceContribution(retention, QStringLiteral("hydration_balance"), QStringLiteral("Balanced hydration"),
                               hydrationBalance, 0.1, 4,
                               QStringLiteral("Balanced hydration/liquid load supports retention."));
    if (neutralBalance > 0.45) {
        appendEvidenceContribution(retention, QStringLiteral("neutral_buoyancy_balance"),
                                   QStringLiteral("Neutral buoyancy balance"), neutralBalance, 0.08, 4,
                                   QStringLiteral("Neutral physics balance supports fishable trim retention."));
    }
    // Integrity counts in full and the neutral balance always adds, listed or not.
    result.structuralRetentionEvidence01 = std::min(
        0.85, clampUnit(integrity + 0.2 * popupRetention + 0.1 * hydrationBalance + 0.08 * neutralBalance));

    const double release = result.solubleReleasePotential01;
    const double kept = result.structuralRetentionEvidence01;
    const double risk = result.structuralBreakdownRisk01;
    const double base = clampUnit(kept * release * (1.0 - 0.82 * risk));
    const double bonus = (release >= 0.48 && kept >= 0.48 && risk <= 0.38)
                             ? std::min(0.14, (kept - 0.48) * (release - 0.48) * 0.55)
                             : 0.0;
    result.releaseQuality01 = clampUnit(base + bonus);

    double confidence = kConservativeConfidence;
    if (input.recipeConfidence) {
        confidence = clampUnit(input.recipeConfidence->overall);
        if (confidence < kConfidenceFloor) {
            appendEvidenceLimitation(result.limitations, QStringLiteral("release_evidence_incomplete"), 1,
                                     QStringLiteral("Release evidence incomplete"),
                                     QStringLiteral("Overall recipe confidence is limited for release evidence."),
                                     QStringLiteral("Confidence caps apply to release quality."));
        }
    } else {
        appendEvidenceLimitation(result.limitations, QStringLiteral("structural_evidence_incomplete"), 1,
                                 QStringLiteral("Confidence evaluation unavailable"),
                                 QStringLiteral("Recipe confidence was not supplied to the evidence service."),
                                 QStringLiteral("Evidence confidence uses conservative default."));
    }
    if (!aminoAvailable) {
        appendEvidenceLimitation(result.limitations, QStringLiteral("hydrolysate_estimate_only"), 0,
                                 QStringLiteral("Amino release evidence limited"),
                                 QStringLiteral("Free-amino / hydrolysate signal was unavailable or incomplete."),
                                 QStringLiteral("Soluble biological signal may be understated."));
    }
    if (physics.usesDefaults) {
        appendEvidenceLimitation(result.limitations, QStringLiteral("missing_physical_provenance"), 1,
                                 QStringLiteral("Density fallback used"),
                                 QStringLiteral("Physical density evidence used fallback values."),
                                 QStringLiteral("Structural trim evidence confidence reduced."));
        confidence = std::min(kConservativeConfidence, confidence);
    }
    result.confidence01 = confidence;
    result.confidenceSufficient = confidence >= kConfidenceFloor;
    if (confidence < kConfidenceFloor)
        result.releaseQuality01 = std::min(0.55, result.releaseQuality01);

    if (result.solubleReleasePotential01 >= 0.55)
        result.strengths.append(QStringLiteral("strong_soluble_release_potential"));
    if (result.structuralRetentionEvidence01 >= 0.55)
        result.strengths.append(QStringLiteral("strong_structural_retention"));
    if (result.structuralBreakdownRisk01 <= 0.35)
        result.strengths.append(QStringLiteral("limited_breakdown_risk"));
    if (result.releaseQuality01 >= 0.55)
        result.strengths.append(QStringLiteral("meaningful_release_quality"));

    result.solubleReleaseLevel = ReleaseEvidenceLevel(releaseEvidenceLevel(result.solubleReleasePotential01, true));
    result.structuralBreakdownLevel =
        ReleaseEvidenceLevel(releaseEvidenceLevel(result.structuralBreakdownRisk01, true));
    result.structuralRetentionLevel =
        ReleaseEvidenceLevel(releaseEvidenceLevel(result.structuralRetentionEvidence01, true));
    result.releaseQualityLevel = ReleaseEvidenceLevel(releaseEvidenceLevel(result.releaseQuality01, true));

    result.fingerprint = releaseEvidenceFingerprint(result);
    logRelease(input, result, trace);
    return result;
}
