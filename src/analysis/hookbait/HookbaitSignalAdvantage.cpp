#include "HookbaitSignalAdvantage.h"

#include "analysis/hookbait/HookbaitLog.h"
#include "analysis/hookbait/HookbaitModelSupport.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kStrongStep = 0.15;
constexpr double kStep = 0.05;
constexpr double kContentFloor = 0.06;

/** A signal id and where the snapshot keeps its value. */
struct SignalField
{
    const char *id;
    double HookbaitBiologicalSnapshot::*field;
};

constexpr SignalField kSignals[] = {
    {"soluble_biological_signal", &HookbaitBiologicalSnapshot::solubleBiologicalSignal01},
    {"natural_attraction", &HookbaitBiologicalSnapshot::naturalAttraction01},
    {"nutritional_amino_quality", &HookbaitBiologicalSnapshot::nutritionalAminoQuality01},
    {"release_availability", &HookbaitBiologicalSnapshot::releaseAvailability01},
    {"free_amino_signal", &HookbaitBiologicalSnapshot::freeAminoSignal01},
    {"hydrolysate_peptide_signal", &HookbaitBiologicalSnapshot::hydrolysateSignal01},
    {"yeast_nucleotide_signal", &HookbaitBiologicalSnapshot::yeastNucleotideSignal01},
    {"soluble_food_signal", &HookbaitBiologicalSnapshot::solubleFoodSignal01},
};

SignalAdvantageLevel levelOf(double value)
{
    if (value >= kStrongStep)
        return SignalAdvantageLevel::StrongAdvantage;
    if (value >= kStep)
        return SignalAdvantageLevel::Advantage;
    if (value <= -kStrongStep)
        return SignalAdvantageLevel::StrongDisadvantage;
    if (value <= -kStep)
        return SignalAdvantageLevel::Disadvantage;
    return SignalAdvantageLevel::Similar;
}

double finiteClamped(double value)
{
    return std::isfinite(value) ? std::clamp(value, -1.0, 1.0) : 0.0;
}

bool isMissing(const HookbaitBiologicalSnapshot &snapshot)
{
    return snapshot.availability == HookbaitAvailability::NotApplicable && snapshot.fingerprint.isEmpty();
}

int worseAvailability(HookbaitAvailability a, HookbaitAvailability b)
{
    return std::max(int(a), int(b));
}

double deltaOf(const HookbaitSignalAdvantage &result, const char *signalId)
{
    for (const HookbaitSignalComparison &entry : result.signalComparisons) {
        if (entry.signalId == QLatin1String(signalId))
            return entry.delta;
    }
    return 0.0;
}

QString contextName(SignalComparisonContext context)
{
    switch (context) {
    case SignalComparisonContext::SameRecipeBaseline:
        return QStringLiteral("same_recipe_baseline");
    case SignalComparisonContext::AuditFixture:
        return QStringLiteral("audit_fixture");
    case SignalComparisonContext::ExplicitFeedRecipe:
        break;
    }
    return QStringLiteral("explicit_feed_recipe");
}

void appendOnce(QStringList &list, const QString &id)
{
    if (!list.contains(id))
        list << id;
}

HookbaitSignalAdvantage finish(HookbaitSignalAdvantage result)
{
    result.fingerprint = hookbaitSignalAdvantageFingerprint(result);
    return result;
}

} // namespace

QString signalAdvantageLevelName(int level)
{
    switch (level) {
    case 0:
        return QStringLiteral("strong_disadvantage");
    case 1:
        return QStringLiteral("disadvantage");
    case 2:
        return QStringLiteral("similar");
    case 3:
        return QStringLiteral("advantage");
    case 4:
        return QStringLiteral("strong_advantage");
    case 5:
        return QStringLiteral("insufficient_evidence");
    default:
        return QStringLiteral("not_applicable");
    }
}

bool isFlavourOnlyDifference(const HookbaitSignalComparisonInput &input)
{
    const HookbaitBiologicalSnapshot &hookbait = input.hookbait;
    for (const HookbaitMetricEvidence &entry : hookbait.evidence) {
        if (entry.metricId == QLatin1String("flavour_attraction_capped_contribution") && entry.value01 >= 0.17)
            return true;
    }
    for (const HookbaitMetricEvidence &entry : hookbait.evidence) {
        if (entry.evidenceId == QLatin1String("flavour_attraction_capped") && entry.contributionPoints >= 18.0)
            return true;
    }
    return hookbait.naturalAttraction01 > kContentFloor && hookbait.freeAminoSignal01 < kContentFloor
           && hookbait.hydrolysateSignal01 < kContentFloor && hookbait.yeastNucleotideSignal01 < kContentFloor;
}

bool lacksBiologicalContent(const HookbaitSignalComparisonInput &input)
{
    const HookbaitBiologicalSnapshot &hookbait = input.hookbait;
    return hookbait.freeAminoSignal01 < kContentFloor && hookbait.hydrolysateSignal01 < kContentFloor
           && hookbait.yeastNucleotideSignal01 < kContentFloor && hookbait.solubleFoodSignal01 < kContentFloor;
}

QString hookbaitSignalAdvantageFingerprint(const HookbaitSignalAdvantage &result)
{
    QString signalText;
    for (const HookbaitSignalComparison &entry : result.signalComparisons) {
        signalText += entry.signalId + QLatin1Char(':') + hookbaitFixed(entry.delta, 8) + QLatin1Char('|')
                      + QString::number(int(entry.level)) + QLatin1Char(';');
    }
    const QStringList parts{result.methodologyId,
                            QString::number(int(result.context)),
                            QString::number(result.unsupportedBasis),
                            result.hookbaitFingerprint,
                            result.feedFingerprint,
                            signalText,
                            hookbaitFixed(result.advantageIndex, 8),
                            QString::number(int(result.status)),
                            hookbaitFixed(result.confidence, 6),
                            QString::number(int(result.availability))};
    return hookbaitFingerprint(parts.join(QLatin1Char('|')));
}

HookbaitSignalAdvantage compareHookbaitSignalAdvantage(const HookbaitSignalComparisonInput &input)
{
    HookbaitSignalAdvantage result;
    result.context = input.context;
    result.unsupportedBasis = input.unsupportedBasis;
    result.hookbaitFingerprint = input.hookbait.fingerprint;
    result.feedFingerprint = input.feed.fingerprint;
    result.limitations << QStringLiteral("per_bait_comparison_unavailable")
                       << QStringLiteral("time_dependent_release_not_modeled")
                       << QStringLiteral("fish_response_not_predicted");

    if (input.unsupportedBasis != 0) {
        result.status = SignalAdvantageLevel::NotApplicable;
        result.availability = HookbaitAvailability::NotApplicable;
        result.limitations << QStringLiteral("unsupported_comparison_basis");
        return finish(result);
    }

    const bool hookbaitMissing = isMissing(input.hookbait);
    const bool feedMissing = isMissing(input.feed);
    if (hookbaitMissing || feedMissing) {
        result.status = SignalAdvantageLevel::NotApplicable;
        result.availability = HookbaitAvailability::NotApplicable;
        if (hookbaitMissing)
            result.limitations << QStringLiteral("insufficient_hookbait_evidence");
        if (feedMissing)
            result.limitations << QStringLiteral("insufficient_feed_evidence");
        return finish(result);
    }

    result.availability =
        HookbaitAvailability(worseAvailability(input.hookbait.availability, input.feed.availability));
    result.confidence = std::min(input.hookbait.confidence, input.feed.confidence);

    if (result.availability == HookbaitAvailability::InsufficientEvidence
        || result.availability == HookbaitAvailability::NotApplicable) {
        result.status = SignalAdvantageLevel::InsufficientEvidence;
        if (input.hookbait.availability == HookbaitAvailability::InsufficientEvidence)
            result.limitations << QStringLiteral("insufficient_hookbait_evidence");
        if (input.feed.availability == HookbaitAvailability::InsufficientEvidence)
            result.limitations << QStringLiteral("insufficient_feed_evidence");
        return finish(result);
    }

    const bool weakReference = result.availability == HookbaitAvailability::ConfidenceLimited;
    bool allEqual = true;
    for (const SignalField &signal : kSignals) {
        HookbaitSignalComparison entry;
        entry.signalId = QString::fromLatin1(signal.id);
        entry.hookbaitValue = input.hookbait.*signal.field;
        entry.feedValue = input.feed.*signal.field;
        entry.delta = finiteClamped(entry.hookbaitValue - entry.feedValue);
        entry.level = levelOf(entry.delta);
        entry.confidence = result.confidence;
        entry.weakReference = weakReference;
        if (!(std::abs(entry.hookbaitValue - entry.feedValue) <= 1e-9))
            allEqual = false;
        result.signalComparisons << entry;
    }

    if (input.context == SignalComparisonContext::SameRecipeBaseline || allEqual) {
        result.sameRecipeBaseline = true;
        result.advantageIndex = 0.0;
        result.status = SignalAdvantageLevel::Similar;
        result.limitations << QStringLiteral("same_recipe_baseline");
        for (HookbaitSignalComparison &entry : result.signalComparisons) {
            entry.delta = 0.0;
            entry.level = SignalAdvantageLevel::Similar;
        }
        return finish(result);
    }

    const double dNatural = deltaOf(result, "natural_attraction");
    const double dSoluble = deltaOf(result, "soluble_biological_signal");
    const double dNutritional = deltaOf(result, "nutritional_amino_quality");
    const double dRelease = deltaOf(result, "release_availability");
    result.advantageIndex = finiteClamped(0.22 * dNatural + 0.35 * dSoluble + 0.20 * dNutritional + 0.23 * dRelease);

    SignalAdvantageLevel level = levelOf(result.advantageIndex);
    const bool flavourOnly = isFlavourOnlyDifference(input);
    if (flavourOnly) {
        result.limitations << QStringLiteral("flavour_only_difference");
        if (level == SignalAdvantageLevel::StrongAdvantage)
            level = SignalAdvantageLevel::Advantage;
    }
    const bool noContent = lacksBiologicalContent(input);
    if (noContent && dRelease > kStep)
        result.limitations << QStringLiteral("high_release_without_biological_content");
    if (input.hookbait.releaseAvailability01 < 0.03 && dNutritional > kStep)
        result.limitations << QStringLiteral("low_release_availability");

    const double dFreeAmino = input.hookbait.freeAminoSignal01 - input.feed.freeAminoSignal01;
    const double dHydrolysate = input.hookbait.hydrolysateSignal01 - input.feed.hydrolysateSignal01;
    const double dYeast = input.hookbait.yeastNucleotideSignal01 - input.feed.yeastNucleotideSignal01;
    const bool broadSupport =
        dSoluble >= kStep || dNutritional >= kStep || dHydrolysate >= kStep || dFreeAmino >= kStep;
    if (level == SignalAdvantageLevel::StrongAdvantage && !broadSupport)
        level = SignalAdvantageLevel::Advantage;
    // Only an index at the very edge of "advantage" is taken back when flavour alone carries it.
    if (flavourOnly && level == SignalAdvantageLevel::Advantage && !broadSupport
        && result.advantageIndex < 0.050000001)
        level = SignalAdvantageLevel::Similar;
    result.status = level;

    if (dSoluble >= kStep)
        appendOnce(result.strengths, QStringLiteral("stronger_soluble_biological_signal"));
    if (dFreeAmino >= kStep)
        appendOnce(result.strengths, QStringLiteral("stronger_free_amino_signal"));
    if (dHydrolysate >= kStep)
        appendOnce(result.strengths, QStringLiteral("stronger_hydrolysate_signal"));
    if (dYeast >= kStep)
        appendOnce(result.strengths, QStringLiteral("stronger_yeast_nucleotide_signal"));
    if (dNatural >= kStep && !flavourOnly)
        appendOnce(result.strengths, QStringLiteral("stronger_natural_attraction"));
    if (dNutritional >= kStep)
        appendOnce(result.strengths, QStringLiteral("stronger_nutritional_amino_quality"));
    if (dRelease >= kStep && !noContent)
        appendOnce(result.strengths, QStringLiteral("stronger_release_availability"));
    if (result.advantageIndex >= kStrongStep)
        appendOnce(result.strengths, QStringLiteral("broad_biological_signal_advantage"));

    result.mechanicalLimited = input.mechanicalAvailability == HookbaitAvailability::InsufficientEvidence
                               || input.mechanicalAvailability == HookbaitAvailability::NotApplicable
                               || input.mechanicalAdjusted
                               || (input.mechanicalScore100 > 0.0 && input.mechanicalScore100 <= 35.000000001);
    if (result.mechanicalLimited)
        result.limitations << QStringLiteral("mechanical_hookbait_limitation");
    if (weakReference)
        result.limitations << QStringLiteral("weak_reference_provenance");

    result = finish(result);
    if (lcHookbaitSignal().isDebugEnabled()) {
        qCInfo(lcHookbaitSignal).noquote().nospace()
            << "[QVN_HOOKBAIT_SIGNAL_ADVANTAGE_DEBUG] context=" << contextName(result.context)
            << " index=" << result.advantageIndex << " status=" << signalAdvantageLevelName(int(result.status))
            << " conf=" << result.confidence << " mechLimited=" << (result.mechanicalLimited ? 1 : 0)
            << " fingerprint=" << result.fingerprint;
    }
    return result;
}
