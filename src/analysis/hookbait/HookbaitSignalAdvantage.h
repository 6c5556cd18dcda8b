#pragma once

#include "analysis/hookbait/HookbaitBiologicalSnapshot.h"
#include "analysis/results/HookbaitDualPerformance.h"

#include <QList>
#include <QString>
#include <QStringList>

/** Why two snapshots are compared; only the debug line tells the values apart. */
enum class SignalComparisonContext : qint32 {
    ExplicitFeedRecipe = 0,
    SameRecipeBaseline = 1,
    AuditFixture = 2,
};

/** How the hook bait's biological signal stands against the feed's. */
enum class SignalAdvantageLevel : qint32 {
    StrongDisadvantage = 0,
    Disadvantage = 1,
    Similar = 2,
    Advantage = 3,
    StrongAdvantage = 4,
    InsufficientEvidence = 5,
    NotApplicable = 6,
};

/** What one comparison of a hook bait with a feeding boilie reads. */
struct HookbaitSignalComparisonInput
{
    HookbaitBiologicalSnapshot hookbait;
    HookbaitBiologicalSnapshot feed;
    SignalComparisonContext context = SignalComparisonContext::ExplicitFeedRecipe;
    /** Non-zero: the two snapshots may not be compared at all. */
    qint32 unsupportedBasis = 0;
    /** The hook bait's mechanical availability; not_applicable without a dual performance. */
    HookbaitAvailability mechanicalAvailability = HookbaitAvailability::NotApplicable;
    /** The mechanical dimension carries at least one score adjustment. */
    bool mechanicalAdjusted = false;
    /** The mechanical dimension's score, 0..100; 0 without a dual performance. */
    double mechanicalScore100 = 0.0;
};

/** One of the eight compared signals. */
struct HookbaitSignalComparison
{
    QString signalId;
    double hookbaitValue = 0.0;
    double feedValue = 0.0;
    /** hookbaitValue − feedValue, clamped to −1..1; 0 when not finite. */
    double delta = 0.0;
    SignalAdvantageLevel level = SignalAdvantageLevel::Similar;
    double confidence = 0.0;
    bool comparable = true;
    /** The comparison rests on confidence-limited snapshots. */
    bool weakReference = false;
    QStringList supportingIds;
    QStringList limitingIds;
};

/** The biological comparison of a hook bait with a feeding boilie. */
struct HookbaitSignalAdvantage
{
    SignalAdvantageLevel status = SignalAdvantageLevel::NotApplicable;
    /** Weighted advantage, −1..1. */
    double advantageIndex = 0.0;
    /** The lower of the two snapshots' confidences once both are usable. */
    double confidence = 0.0;
    HookbaitAvailability availability = HookbaitAvailability::NotApplicable;
    SignalComparisonContext context = SignalComparisonContext::ExplicitFeedRecipe;
    qint32 unsupportedBasis = 0;
    /** The eight compared signals (named so because Qt reserves `signals`). */
    QList<HookbaitSignalComparison> signalComparisons;
    QStringList strengths;
    /** Non-claims first, then evidence and interpretation flags in the order they arose. */
    QStringList limitations;
    QStringList notes;
    bool sameRecipeBaseline = false;
    bool mechanicalLimited = false;
    QString methodologyId = QStringLiteral("hookbait_signal_advantage_4.10e.1");
    QString hookbaitFingerprint;
    QString feedFingerprint;
    /** 16 lower-case hex characters. */
    QString fingerprint;
};

/**
 * Compares the hook bait's biological snapshot with the feeding boilie's, signal
 * by signal, into an advantage index and level. Every input gives a result:
 * a comparison that cannot be made is not_applicable or insufficient_evidence
 * with the ids that say why. Pure; writes one debug line for a full comparison.
 */
HookbaitSignalAdvantage compareHookbaitSignalAdvantage(const HookbaitSignalComparisonInput &input);

/** "strong_disadvantage" … "insufficient_evidence"; any unknown value gives "not_applicable". */
QString signalAdvantageLevelName(int level);

/** The hook bait's difference rests on capped flavour attraction rather than soluble biology. */
bool isFlavourOnlyDifference(const HookbaitSignalComparisonInput &input);

/** The hook bait's four soluble sub-signals are all below 0.06. */
bool lacksBiologicalContent(const HookbaitSignalComparisonInput &input);

/** The first 16 hex characters of the SHA-256 of the result's canonical text. */
QString hookbaitSignalAdvantageFingerprint(const HookbaitSignalAdvantage &result);
