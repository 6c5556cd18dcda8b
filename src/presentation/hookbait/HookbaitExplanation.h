#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/*
 * The explanation items the insights view shows under a hook-bait result. Items
 * carry text keys only (the cards own the texts), the metrics, gates and codes
 * behind them and a content fingerprint. Plain values; every function is pure.
 */

inline constexpr const char *kHookbaitExplanationMethodology = "hookbait_explanations_4.10l.1";

enum class HookbaitExplanationKind : int {
    Strength = 0,
    Limitation = 1,
    MandatoryBlocker = 2,
    GateChange = 3,
    CausalChange = 4,
    TradeOff = 5,
    UnchangedArea = 6,
    ConfidenceWarning = 7,
    UnsupportedClaim = 8,
    Goal = 9,
    ProjectedImprovement = 10,
    SecondaryEffect = 11,
    PreviewDisclaimer = 12,
};

enum class HookbaitExplanationSeverity : int {
    Info = 0,
    Caution = 1,
    Material = 2,
    Critical = 3,
};

/** What a set explains. */
enum class HookbaitExplanationContext : int {
    NativeWafterCurrent = 0,
    NativePopupCurrent = 1,
    BoilieWafterCandidateCurrent = 2,
    BalancedProfileCurrent = 3,
    HnvProfileCurrent = 4,
    BalancedAdvisorRecommendation = 5,
    HnvAdvisorRecommendation = 6,
    SignalAdvantageComparison = 7,
};

/** One value behind an item; a number means something only with its flag. */
struct HookbaitExplanationEvidence
{
    QString id;
    bool hasCurrent = false;
    double current = 0.0;
    bool hasProjected = false;
    double projected = 0.0;
    bool hasDelta = false;
    double delta = 0.0;
    /** Covers both `lo` and `hi`. */
    bool hasRange = false;
    double lo = 0.0;
    double hi = 0.0;
    QString gateId;
    /** "normalized_01" for 0..1 values, empty for points. */
    QString unit;
};

/** One statement about a model result. */
struct HookbaitExplanationItem
{
    QString explanationId;
    HookbaitExplanationKind kind = HookbaitExplanationKind::Limitation;
    HookbaitExplanationSeverity severity = HookbaitExplanationSeverity::Info;
    /** Lower is shown first. */
    int priority = 100;
    QString headlineKey;
    QString bodyKey;
    QList<HookbaitExplanationEvidence> evidence;
    QStringList supportingMetricIds;
    QStringList supportingGateIds;
    QStringList limitationIds;
    double confidence01 = 0.0;
    /** 16 lower-case hex characters; empty until appended or finalised. */
    QString fingerprint;
};

/** The explanation of one result in one context. */
struct HookbaitExplanationSet
{
    HookbaitExplanationContext context = HookbaitExplanationContext::NativeWafterCurrent;
    QString methodology = QString::fromLatin1(kHookbaitExplanationMethodology);
    QList<HookbaitExplanationItem> items;
    /** Built items the cap cut off. */
    int suppressedNoiseCount = 0;
    int tradeOffCount = 0;
    int unchangedAreaCount = 0;
    /** Fingerprints of the model results explained, without duplicates. */
    QStringList sources;
    QString fingerprint;
    bool applicable = false;
};

/** One metric before and after a proposed change; a positive improvement is always better. */
struct HookbaitMetricChange
{
    QString metricId;
    double before = 0.0;
    double after = 0.0;
    double improvement = 0.0;
};

/** "strength" … "preview_disclaimer"; any other value gives "limitation". */
QString hookbaitExplanationKindName(int kind);
/** "info", "caution", "material", "critical"; any other value gives "info". */
QString hookbaitExplanationSeverityName(int severity);
/** "native_wafter_current" … "signal_advantage_comparison"; any other value gives "native_wafter_current". */
QString hookbaitExplanationContextName(int context);
/** The priority the factory gives a kind; 100 for a value outside the vocabulary. */
int hookbaitExplanationKindPriority(HookbaitExplanationKind kind, HookbaitExplanationSeverity severity);

/** A new item with these fields and its kind's priority; lists and fingerprint empty. */
HookbaitExplanationItem makeHookbaitExplanationItem(const QString &explanationId, HookbaitExplanationKind kind,
                                                    HookbaitExplanationSeverity severity,
                                                    const QString &headlineKey, const QString &bodyKey,
                                                    double confidence01);
/** A current 0..1 value. */
HookbaitExplanationEvidence makeNormalizedEvidence(const QString &id, double value);
/** A 0..1 value now and after a change, with delta = projected − current. */
HookbaitExplanationEvidence makeNormalizedChangeEvidence(const QString &id, double current, double projected);

/**
 * Appends `item` with its fingerprint unless an item with the same id is already
 * in `items`; then the list stays as it was and the first item wins.
 */
void appendHookbaitExplanationItem(QList<HookbaitExplanationItem> &items, HookbaitExplanationItem item);

/** Fingerprint of an item's content; independent of the order inside its lists. */
QString hookbaitExplanationItemFingerprint(const HookbaitExplanationItem &item);
/** First 16 hex characters of the SHA-256 of the non-empty lines, sorted and joined by line feeds. */
QString hookbaitLinesFingerprint(QStringList lines);

/** Canonical order: priority, then severity (critical first), then id by UTF-16 code units. */
bool hookbaitExplanationLess(const HookbaitExplanationItem &a, const HookbaitExplanationItem &b);
/** Sorts `items` in the canonical order. */
void sortHookbaitExplanations(QList<HookbaitExplanationItem> &items);

/**
 * A code that would claim catches, bites, feeding or fish preference: its lower-case
 * form contains "catch", "fish_response", "feeding", "fish_preference" or "bite".
 */
bool isForbiddenHookbaitClaimCode(const QString &code);
/** A balance, lift, stability, retention or breakdown failure, or any viability code. */
bool isMechanicalBlockerCode(const QString &code);
/** A pop-up lift or stability code. */
bool isPopupMechanicalCode(const QString &code);
/** "unsuitable_hookbait_balance" or "suitable_hookbait_balance". */
bool isHookbaitBalanceCode(const QString &code);

/**
 * Appends a change unless `valid` is false or a value is not finite. Risk metrics
 * ("structural_breakdown_risk" or any id containing "breakdown_risk") have their
 * improvement negated, so a falling risk improves.
 */
void addHookbaitMetricChange(QList<HookbaitMetricChange> &changes, const QString &metricId, double before,
                             double after, bool valid);

/**
 * One row of a builder's item table: id prefix, kind, severity and text keys.
 * A null `body` means the body key is "body_" followed by the model's code.
 */
struct HookbaitExplanationRow
{
    const char *idPrefix;
    HookbaitExplanationKind kind;
    HookbaitExplanationSeverity severity;
    const char *headline;
    const char *body;
};

/** An item from a table row: id = prefix + `idSuffix`; a code-derived body uses `code`. */
HookbaitExplanationItem makeHookbaitExplanationItem(const HookbaitExplanationRow &row, const QString &idSuffix,
                                                    const QString &code, double confidence01);
/** Appends the row's fixed headline and body keys (code-derived bodies are left out). */
void appendHookbaitExplanationRowKeys(QStringList &keys, const HookbaitExplanationRow &row);
