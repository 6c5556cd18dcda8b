/*
 * Builds, names, ranks and fingerprints the explanation items for a hook-bait result. A table row
 * or a direct factory call gives an item its kind, severity and text keys, and the priority
 * follows from the first two. The caller then fills in evidence and id lists and hands the item to
 * the append function, which drops repeated ids and computes the fingerprint, so the content must
 * be complete by then. Sorting is a separate step over the finished list. The code predicates and
 * the metric change helper stand apart from this path and keep no state.
 */
#include "HookbaitExplanation.h"

#include "analysis/hookbait/HookbaitModelSupport.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct KindRow
{
    const char *name;
    int priority;
};

// Index = kind value. The limitation priority depends on severity (see below).
constexpr std::array<KindRow, 13> kKinds{{
    {"strength", 3},
    {"limitation", 4},
    {"mandatory_blocker", 1},
    {"gate_change", 2},
    {"causal_change", 4},
    {"trade_off", 4},
    {"unchanged_area", 6},
    {"confidence_warning", 5},
    {"unsupported_claim", 5},
    {"goal", 1},
    {"projected_improvement", 3},
    {"secondary_effect", 4},
    {"preview_disclaimer", 6},
}};

// Index = severity value, so the order must follow the enum. The names also enter item
// fingerprints; renaming one changes the fingerprint of each item with that severity.
constexpr std::array<const char *, 4> kSeverities{{"info", "caution", "material", "critical"}};

constexpr std::array<const char *, 8> kContexts{{
    "native_wafter_current",
    "native_popup_current",
    "boilie_wafter_candidate_current",
    "balanced_profile_current",
    "hnv_profile_current",
    "balanced_advisor_recommendation",
    "hnv_advisor_recommendation",
    "signal_advantage_comparison",
}};

// Reverses the enum's numeric order so that Critical sorts first. Info and values outside the enum
// share the last rank.
int severityRank(HookbaitExplanationSeverity severity)
{
    switch (severity) {
    case HookbaitExplanationSeverity::Critical:
        return 0;
    case HookbaitExplanationSeverity::Material:
        return 1;
    case HookbaitExplanationSeverity::Caution:
        return 2;
    default:
        return 3;
    }
}

// One precision for the numbers in an item fingerprint; changing it changes the fingerprints.
QString fixed6(double value)
{
    return hookbaitFixed(value, 6);
}

// Takes the list by value, so sorting leaves the caller's order alone. Duplicates are kept and
// count towards the fingerprint.
QString sortedJoined(QStringList list, QLatin1Char separator)
{
    std::sort(list.begin(), list.end());
    return list.join(separator);
}

// Canonical text of one value: the id, then tagged parts in a fixed order joined by '|'. A number
// whose flag is off is left out, so a leftover value behind it cannot change the fingerprint. An
// item from makeNormalizedEvidence gives id, "c=" and "u=normalized_01".
QString evidenceLine(const HookbaitExplanationEvidence &evidence)
{
    QStringList parts{evidence.id};
    if (evidence.hasCurrent)
        parts << QStringLiteral("c=") + fixed6(evidence.current);
    if (evidence.hasProjected)
        parts << QStringLiteral("p=") + fixed6(evidence.projected);
    if (evidence.hasDelta)
        parts << QStringLiteral("d=") + fixed6(evidence.delta);
    if (evidence.hasRange) {
        parts << QStringLiteral("lo=") + fixed6(evidence.lo);
        parts << QStringLiteral("hi=") + fixed6(evidence.hi);
    }
    if (!evidence.gateId.isEmpty())
        parts << QStringLiteral("g=") + evidence.gateId;
    if (!evidence.unit.isEmpty())
        parts << QStringLiteral("u=") + evidence.unit;
    return parts.join(QLatin1Char('|'));
}

} // namespace

QString hookbaitExplanationKindName(int kind)
{
    // The negative check must come before the size_t cast, which would turn -1 into a huge index.
    if (kind < 0 || kind >= int(kKinds.size()))
        return QStringLiteral("limitation");
    return QString::fromLatin1(kKinds[size_t(kind)].name);
}

QString hookbaitExplanationSeverityName(int severity)
{
    if (severity < 0 || severity >= int(kSeverities.size()))
        return QStringLiteral("info");
    return QString::fromLatin1(kSeverities[size_t(severity)]);
}

QString hookbaitExplanationContextName(int context)
{
    if (context < 0 || context >= int(kContexts.size()))
        return QString::fromLatin1(kContexts[0]);
    return QString::fromLatin1(kContexts[size_t(context)]);
}

// Limitation is the one kind whose table priority is not used: critical gives 2, level with a gate
// change and ahead of strengths at 3, while other severities give 4.
int hookbaitExplanationKindPriority(HookbaitExplanationKind kind, HookbaitExplanationSeverity severity)
{
    const int value = int(kind);
    if (value < 0 || value >= int(kKinds.size()))
        return 100;
    // A critical limitation must rank above strengths; any other one sits with the trade-offs.
    if (kind == HookbaitExplanationKind::Limitation)
        return severity == HookbaitExplanationSeverity::Critical ? 2 : 4;
    return kKinds[size_t(value)].priority;
}

HookbaitExplanationItem makeHookbaitExplanationItem(const QString &explanationId, HookbaitExplanationKind kind,
                                                    HookbaitExplanationSeverity severity,
                                                    const QString &headlineKey, const QString &bodyKey,
                                                    double confidence01)
{
    HookbaitExplanationItem item;
    item.explanationId = explanationId;
    item.kind = kind;
    item.severity = severity;
    // Computed once here. Changing the kind or severity of the item later leaves this priority as
    // it was.
    item.priority = hookbaitExplanationKindPriority(kind, severity);
    item.headlineKey = headlineKey;
    item.bodyKey = bodyKey;
    item.confidence01 = confidence01;
    return item;
}

HookbaitExplanationEvidence makeNormalizedEvidence(const QString &id, double value)
{
    HookbaitExplanationEvidence evidence;
    evidence.id = id;
    evidence.hasCurrent = true;
    evidence.current = value;
    evidence.unit = QStringLiteral("normalized_01");
    return evidence;
}

HookbaitExplanationEvidence makeNormalizedChangeEvidence(const QString &id, double current, double projected)
{
    HookbaitExplanationEvidence evidence = makeNormalizedEvidence(id, current);
    evidence.hasProjected = true;
    evidence.projected = projected;
    evidence.hasDelta = true;
    // Plain signed difference with no regard to whether higher is better: 0.40 to 0.55 gives 0.15
    // even for a risk. addHookbaitMetricChange is where the sign is turned for risks.
    evidence.delta = projected - current;
    return evidence;
}

void appendHookbaitExplanationItem(QList<HookbaitExplanationItem> &items, HookbaitExplanationItem item)
{
    for (const HookbaitExplanationItem &existing : items) {
        if (existing.explanationId == item.explanationId)
            return;
    }
    // Done last, on the function's own copy, so it covers the content as stored. An item edited in
    // the list afterwards keeps the old fingerprint until it is computed again.
    item.fingerprint = hookbaitExplanationItemFingerprint(item);
    items.append(std::move(item));
}

// Hashes one "name=value" line per field. The item's own fingerprint field is not among them, so
// computing it again for unchanged content gives the same result.
QString hookbaitExplanationItemFingerprint(const HookbaitExplanationItem &item)
{
    QStringList evidenceLines;
    evidenceLines.reserve(item.evidence.size());
    for (const HookbaitExplanationEvidence &evidence : item.evidence)
        evidenceLines << evidenceLine(evidence);
    return hookbaitLinesFingerprint({
        QStringLiteral("explanationId=") + item.explanationId,
        QStringLiteral("kind=") + hookbaitExplanationKindName(int(item.kind)),
        QStringLiteral("severity=") + hookbaitExplanationSeverityName(int(item.severity)),
        QStringLiteral("priority=") + QString::number(item.priority),
        QStringLiteral("headlineKey=") + item.headlineKey,
        QStringLiteral("bodyKey=") + item.bodyKey,
        QStringLiteral("confidence01=") + fixed6(item.confidence01),
        QStringLiteral("supportingMetricIds=") + sortedJoined(item.supportingMetricIds, QLatin1Char(',')),
        QStringLiteral("supportingGateIds=") + sortedJoined(item.supportingGateIds, QLatin1Char(',')),
        QStringLiteral("limitationIds=") + sortedJoined(item.limitationIds, QLatin1Char(',')),
        QStringLiteral("evidence=") + sortedJoined(evidenceLines, QLatin1Char(';')),
    });
}

QString hookbaitLinesFingerprint(QStringList lines)
{
    // Drops only wholly empty lines. A field line with no value, such as "bodyKey=", is not empty
    // and still counts, as do duplicates.
    lines.removeAll(QString());
    // QString's operator< compares UTF-16 code units, independent of the locale.
    std::sort(lines.begin(), lines.end());
    return hookbaitFingerprint(lines.join(QLatin1Char('\n')));
}

// Example: a material limitation and a caution trade-off both have priority 4, so severity decides
// and the limitation comes first. Ids are compared only when priority and severity rank are equal.
bool hookbaitExplanationLess(const HookbaitExplanationItem &a, const HookbaitExplanationItem &b)
{
    if (a.priority != b.priority)
        return a.priority < b.priority;
    const int rankA = severityRank(a.severity);
    const int rankB = severityRank(b.severity);
    if (rankA != rankB)
        return rankA < rankB;
    return a.explanationId < b.explanationId;
}

void sortHookbaitExplanations(QList<HookbaitExplanationItem> &items)
{
    // Items that tie on priority, severity rank and id keep their insertion order.
    std::stable_sort(items.begin(), items.end(), hookbaitExplanationLess);
}

// Matches substrings, so a word inside a longer code is enough: "Feeding_window" is forbidden
// through "feeding".
bool isForbiddenHookbaitClaimCode(const QString &code)
{
    static const std::array<QLatin1String, 5> words{QLatin1String("catch"), QLatin1String("fish_response"),
                                                    QLatin1String("feeding"), QLatin1String("fish_preference"),
                                                    QLatin1String("bite")};
    const QString lower = code.toLower();
    return std::any_of(words.begin(), words.end(), [&](QLatin1String word) { return lower.contains(word); });
}

// Matching is case-sensitive here, unlike in isForbiddenHookbaitClaimCode. Five codes must match
// exactly, while "viability" may stand anywhere in the code.
bool isMechanicalBlockerCode(const QString &code)
{
    return code == QLatin1String("unsuitable_hookbait_balance") || code == QLatin1String("insufficient_popup_lift")
           || code == QLatin1String("weak_popup_stability") || code == QLatin1String("weak_retention_evidence")
           || code == QLatin1String("elevated_breakdown_risk") || code.contains(QLatin1String("viability"));
}

// Covers favourable codes as well as failures, so a match alone does not mean a blocker; only the
// two failure codes also satisfy isMechanicalBlockerCode.
bool isPopupMechanicalCode(const QString &code)
{
    return code == QLatin1String("insufficient_popup_lift") || code == QLatin1String("weak_popup_stability")
           || code == QLatin1String("strong_popup_lift") || code == QLatin1String("stable_popup_buoyancy");
}

bool isHookbaitBalanceCode(const QString &code)
{
    return code == QLatin1String("unsuitable_hookbait_balance") || code == QLatin1String("suitable_hookbait_balance");
}

void addHookbaitMetricChange(QList<HookbaitMetricChange> &changes, const QString &metricId, double before,
                             double after, bool valid)
{
    // Keeps NaN and infinity out of the list, where they would break later comparisons or sorting
    // by improvement.
    if (!valid || !std::isfinite(before) || !std::isfinite(after))
        return;
    const bool risk = metricId == QLatin1String("structural_breakdown_risk")
                      || metricId.contains(QLatin1String("breakdown_risk"));
    const double raw = after - before;
    // Only the improvement changes sign; before and after stay as measured. A breakdown risk going
    // from 0.30 to 0.20 has raw -0.10 and is stored with improvement +0.10.
    changes.append({metricId, before, after, risk ? -raw : raw});
}

// `code` matters only when the row has no body: "weak_retention_evidence" then gives
// "body_weak_retention_evidence". The item comes back without a fingerprint, which appending adds.
HookbaitExplanationItem makeHookbaitExplanationItem(const HookbaitExplanationRow &row, const QString &idSuffix,
                                                    const QString &code, double confidence01)
{
    const QString body = row.body ? QString::fromLatin1(row.body) : QStringLiteral("body_") + code;
    return makeHookbaitExplanationItem(QString::fromLatin1(row.idPrefix) + idSuffix, row.kind, row.severity,
                                       QString::fromLatin1(row.headline), body, confidence01);
}

void appendHookbaitExplanationRowKeys(QStringList &keys, const HookbaitExplanationRow &row)
{
    keys << QString::fromLatin1(row.headline);
    // A null body has no key to list here, because its key depends on a code that the row does not
    // hold.
    if (row.body)
        keys << QString::fromLatin1(row.body);
}
