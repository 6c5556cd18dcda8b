/*
 * Explains the mechanical and biological performance of a hookbait as a list of items: what blocks
 * it, which group contributes most and least, which adjustments apply and which reported codes
 * matter. Both builders read one finished performance dimension, pair its entries with constant
 * rows for kind, severity and text keys, and append to the caller's list. The mechanical builder
 * also needs to know whether the bait is a pop-up, since balance codes are then replaced or left
 * out. The builders keep no state and do not depend on each other. The key listing walks the same
 * rows, so it follows changes to their texts.
 */
#include "HookbaitPerformanceExplanations.h"

#include "analysis/results/HookbaitDualPerformance.h"
#include "analysis/hookbait/HookbaitDualPerformanceModel.h"

namespace {

using K = HookbaitExplanationKind;
using S = HookbaitExplanationSeverity;

// Compared with the kind of a score adjustment. It splits the adjustments between two loops of the
// mechanical builder: this kind becomes a mandatory blocker, any other kind an active adjustment,
// so one adjustment never yields both.
constexpr int kViabilityGate = 0;

constexpr HookbaitExplanationRow kMechBlocker{"mechanical_mandatory_blocker_", K::MandatoryBlocker, S::Critical,
                                              "headline_mechanical_mandatory_blocker",
                                              "body_mechanical_mandatory_blocker"};
// Rows without a body key are used with the reported code as both the second and the third
// argument. The group and adjustment rows have a fixed body and get an empty string as the third.
constexpr HookbaitExplanationRow kMechLimiting{"mechanical_limiting_", K::MandatoryBlocker, S::Critical,
                                               "headline_mechanical_limiting_factor", nullptr};
constexpr HookbaitExplanationRow kMechStrongest{"mechanical_strongest_group_", K::Strength, S::Info,
                                                "headline_mechanical_strongest_group",
                                                "body_mechanical_strongest_group"};
constexpr HookbaitExplanationRow kMechWeakest{"mechanical_weakest_group_", K::Limitation, S::Material,
                                              "headline_mechanical_weakest_group", "body_mechanical_weakest_group"};
constexpr HookbaitExplanationRow kMechAdjustment{"mechanical_active_adjustment_", K::Limitation, S::Caution,
                                                 "headline_mechanical_active_adjustment",
                                                 "body_mechanical_active_adjustment"};
constexpr HookbaitExplanationRow kMechStrength{"mechanical_strength_", K::Strength, S::Info,
                                               "headline_mechanical_strength", nullptr};
constexpr HookbaitExplanationRow kMechLimit{"mechanical_limit_", K::Limitation, S::Material,
                                            "headline_mechanical_limitation", nullptr};

constexpr HookbaitExplanationRow kBioStrongest{"biological_strongest_group_", K::Strength, S::Info,
                                               "headline_biological_strongest_group",
                                               "body_biological_strongest_group"};
constexpr HookbaitExplanationRow kBioWeakest{"biological_weakest_group_", K::Limitation, S::Material,
                                             "headline_biological_weakest_group", "body_biological_weakest_group"};
constexpr HookbaitExplanationRow kBioStrength{"biological_strength_", K::Strength, S::Info,
                                              "headline_biological_strength", nullptr};
constexpr HookbaitExplanationRow kBioLimit{"biological_limit_", K::Limitation, S::Material,
                                           "headline_biological_limitation", nullptr};
// Shares its id prefix and headline with kBioLimit and differs in kind and severity, so a limiting
// code keeps its wording when it is shown as a trade-off.
constexpr HookbaitExplanationRow kBioTradeOff{"biological_limit_", K::TradeOff, S::Caution,
                                              "headline_biological_limitation", nullptr};
constexpr HookbaitExplanationRow kBioConfidence{"biological_confidence_warning_", K::ConfidenceWarning, S::Caution,
                                                "headline_biological_confidence_warning",
                                                "body_biological_confidence_warning"};

// Source of the key listing. kBioTradeOff is absent because its headline is already listed through
// kBioLimit and neither row has a body key. Any new row with a key of its own must be entered
// here, or its key will not be listed.
constexpr const HookbaitExplanationRow *kAllRows[] = {
    &kMechBlocker, &kMechLimiting, &kMechStrongest, &kMechWeakest,  &kMechAdjustment, &kMechStrength,
    &kMechLimit,   &kBioStrongest, &kBioWeakest,    &kBioStrength, &kBioLimit,       &kBioConfidence,
};

// First group with the highest points; a later one replaces it only when strictly higher.
const HookbaitGroupContribution *strongestGroup(const QList<HookbaitGroupContribution> &groups)
{
    // Stays null for an empty list, which the callers test. The result points into the list passed
    // in and is valid as long as that list is unchanged.
    const HookbaitGroupContribution *best = nullptr;
    for (const HookbaitGroupContribution &group : groups) {
        if (!best || group.contributionPoints > best->contributionPoints)
            best = &group;
    }
    return best;
}

// Mirror of strongestGroup with the same tie rule: points of 30, 12 and 12 give the second group.
// When all groups are equal both functions return the first one, which is why the callers compare
// group ids before reporting a weakest group.
const HookbaitGroupContribution *weakestGroup(const QList<HookbaitGroupContribution> &groups)
{
    const HookbaitGroupContribution *worst = nullptr;
    for (const HookbaitGroupContribution &group : groups) {
        if (!worst || group.contributionPoints < worst->contributionPoints)
            worst = &group;
    }
    return worst;
}

// Case-sensitive search anywhere in the code. It decides which mechanical strengths and limiting
// factors get an item of their own.
bool mentionsStructure(const QString &code)
{
    return code.contains(QLatin1String("release")) || code.contains(QLatin1String("retention"))
           || code.contains(QLatin1String("breakdown"));
}

} // namespace

// Appends in a fixed order: viability blockers, blocking limiting factors, strongest group,
// weakest group, other adjustments, then strengths and limits that concern structure. All items
// share the confidence of the dimension.
void addMechanicalPerformanceExplanations(QList<HookbaitExplanationItem> &items,
                                          const HookbaitPerformanceDimension &mechanical,
                                          HookbaitExplanationContext context, BaitType baitKind)
{
    // Either sign is enough, so a pop-up bait is treated as one even when the context is a
    // different one.
    const bool popupMode = context == HookbaitExplanationContext::NativePopupCurrent || baitKind == BaitType::Popup;
    const double confidence = mechanical.confidence;

    for (const HookbaitScoreAdjustment &adjustment : mechanical.adjustments) {
        if (adjustment.kind != kViabilityGate)
            continue;
        // A copy, because the code may be replaced below while the adjustment stays as it is.
        QString code = adjustment.reasonCode;
        // A pop-up has no wafter balance; its gate reads as the lift or stability that failed.
        if (popupMode && isHookbaitBalanceCode(code)) {
            // Lift is tested before stability, so when both are among the limiting factors the
            // gate reads as insufficient lift. When neither is listed the gate is skipped, since
            // there would be no pop-up reason to show for it.
            if (mechanical.limitingFactors.contains(QLatin1String("insufficient_popup_lift")))
                code = QStringLiteral("insufficient_popup_lift");
            else if (mechanical.limitingFactors.contains(QLatin1String("weak_popup_stability")))
                code = QStringLiteral("weak_popup_stability");
            else
                continue;
        }
        HookbaitExplanationItem item = makeHookbaitExplanationItem(kMechBlocker, code, code, confidence);
        // The id of the adjustment is kept even when the code was replaced, so the item can still
        // be traced to the gate that caused it.
        item.supportingGateIds = {adjustment.adjustmentId};
        item.limitationIds = {code};
        item.evidence = {makeNormalizedEvidence(QStringLiteral("mechanical_score01"), mechanical.score01)};
        appendHookbaitExplanationItem(items, std::move(item));
    }

    for (const QString &code : mechanical.limitingFactors) {
        // Keeps the codes that count as blockers. For a pop-up the balance codes are dropped
        // outright, without the replacement made in the loop above.
        if (!isMechanicalBlockerCode(code) || (popupMode && isHookbaitBalanceCode(code)))
            continue;
        HookbaitExplanationItem item = makeHookbaitExplanationItem(kMechLimiting, code, code, confidence);
        item.limitationIds = {code};
        if (popupMode && isPopupMechanicalCode(code))
            item.supportingMetricIds = {code};
        appendHookbaitExplanationItem(items, std::move(item));
    }

    const HookbaitGroupContribution *strongest = strongestGroup(mechanical.contributions);
    if (strongest) {
        HookbaitExplanationItem item =
            makeHookbaitExplanationItem(kMechStrongest, strongest->groupId, QString(), confidence);
        item.supportingMetricIds = {strongest->groupId};
        // Points are on a scale of 100 and are divided to fit normalized evidence, so 22 points
        // become 0.22. The group value is already a 0 to 1 score and is passed unchanged.
        item.evidence = {makeNormalizedEvidence(strongest->groupId + QStringLiteral("_contribution_points"),
                                                strongest->contributionPoints / 100.0),
                         makeNormalizedEvidence(strongest->groupId + QStringLiteral("_group_value01"),
                                                strongest->score01)};
        appendHookbaitExplanationItem(items, std::move(item));
    }
    const HookbaitGroupContribution *weakest = weakestGroup(mechanical.contributions);
    // Both searches use the same list, so strongest is not null whenever weakest is not. A single
    // group is reported as strongest and as weakest here; with several groups, a weakest that is
    // also the strongest means they are tied and is left out.
    if (weakest && (mechanical.contributions.size() == 1 || weakest->groupId != strongest->groupId)) {
        HookbaitExplanationItem item = makeHookbaitExplanationItem(kMechWeakest, weakest->groupId, QString(), confidence);
        item.supportingMetricIds = {weakest->groupId};
        item.limitationIds = {weakest->groupId};
        item.evidence = {makeNormalizedEvidence(weakest->groupId + QStringLiteral("_contribution_points"),
                                                weakest->contributionPoints / 100.0)};
        appendHookbaitExplanationItem(items, std::move(item));
    }

    for (const HookbaitScoreAdjustment &adjustment : mechanical.adjustments) {
        if (adjustment.kind == kViabilityGate)
            continue;
        HookbaitExplanationItem item =
            makeHookbaitExplanationItem(kMechAdjustment, adjustment.adjustmentId, QString(), confidence);
        item.supportingGateIds = {adjustment.adjustmentId};
        item.limitationIds = {adjustment.reasonCode};
        HookbaitExplanationEvidence points;
        // Filled by hand because it holds a before, an after and a change, not a single value.
        // With before 82, after 74 and delta -8 it carries 0.82, 0.74 and -0.08. The delta is
        // taken from the adjustment and not recomputed.
        points.id = QStringLiteral("adjustment_points");
        points.hasCurrent = true;
        points.current = adjustment.before / 100.0;
        points.hasProjected = true;
        points.projected = adjustment.after / 100.0;
        points.hasDelta = true;
        points.delta = adjustment.delta / 100.0;
        points.gateId = adjustment.reasonCode;
        item.evidence = {points};
        appendHookbaitExplanationItem(items, std::move(item));
    }

    // Serves both code lists; the flag selects the row and whether the code is also recorded as a
    // limitation. The limiting factors were already walked once for blockers, so a code that
    // passes both filters gets an item from each pass, under different rows.
    const auto explainMechanicalCodes = [&](const QStringList &codes, bool isStrength) {
        for (const QString &code : codes) {
            // Lift, stability and balance already speak through the blocker items.
            if ((popupMode && isHookbaitBalanceCode(code)) || !mentionsStructure(code))
                continue;
            HookbaitExplanationItem item =
                makeHookbaitExplanationItem(isStrength ? kMechStrength : kMechLimit, code, code, confidence);
            item.supportingMetricIds = {code};
            if (!isStrength)
                item.limitationIds = {code};
            appendHookbaitExplanationItem(items, std::move(item));
        }
    };
    explainMechanicalCodes(mechanical.strengths, true);
    explainMechanicalCodes(mechanical.limitingFactors, false);
}

// Works like the mechanical builder but without gates, adjustments or pop-up handling. It adds a
// filter for forbidden claims and a warning when the evidence is thin.
void addBiologicalPerformanceExplanations(QList<HookbaitExplanationItem> &items,
                                          const HookbaitPerformanceDimension &biological)
{
    const double confidence = biological.confidence;
    const HookbaitGroupContribution *strongest = strongestGroup(biological.contributions);
    if (strongest) {
        HookbaitExplanationItem item =
            makeHookbaitExplanationItem(kBioStrongest, strongest->groupId, QString(), confidence);
        item.supportingMetricIds = {strongest->groupId};
        // The group is chosen by contribution points but shown with its score. A group with 30
        // points and a score of 0.60 is picked over one with 10 points and 0.90, so the number
        // shown need not be the highest score.
        item.evidence = {makeNormalizedEvidence(strongest->groupId, strongest->score01)};
        appendHookbaitExplanationItem(items, std::move(item));
    }
    const HookbaitGroupContribution *weakest = weakestGroup(biological.contributions);
    // Unlike the mechanical side, a single group is reported as strongest and not repeated as
    // weakest. Tied groups are left out in the same way.
    if (weakest && weakest->groupId != strongest->groupId) {
        HookbaitExplanationItem item = makeHookbaitExplanationItem(kBioWeakest, weakest->groupId, QString(), confidence);
        item.supportingMetricIds = {weakest->groupId};
        item.limitationIds = {weakest->groupId};
        item.evidence = {makeNormalizedEvidence(weakest->groupId, weakest->score01)};
        appendHookbaitExplanationItem(items, std::move(item));
    }

    const auto explainBiologicalCode = [&](const QString &code, bool isStrength) {
        // Applies to strengths and limiting factors alike, so a code that makes a forbidden claim
        // yields no item from either list.
        if (isForbiddenHookbaitClaimCode(code))
            return;
        // The strength flag is tested first, so the search for "flavour_only" affects limiting
        // factors alone. Such a factor becomes a cautionary trade-off, and the others become
        // material limitations.
        const HookbaitExplanationRow &row = isStrength ? kBioStrength
                                            : code.contains(QLatin1String("flavour_only")) ? kBioTradeOff
                                                                                           : kBioLimit;
        HookbaitExplanationItem item = makeHookbaitExplanationItem(row, code, code, confidence);
        item.supportingMetricIds = {code};
        if (!isStrength)
            item.limitationIds = {code};
        appendHookbaitExplanationItem(items, std::move(item));
    };
    for (const QString &code : biological.strengths)
        explainBiologicalCode(code, true);
    for (const QString &code : biological.limitingFactors)
        explainBiologicalCode(code, false);

    // These two states add the warning; with any other availability the confidence is still on the
    // items but gets no item of its own.
    if (biological.availability == HookbaitAvailability::ConfidenceLimited
        || biological.availability == HookbaitAvailability::InsufficientEvidence) {
        const QString availability = hookbaitAvailabilityName(int(biological.availability));
        HookbaitExplanationItem item = makeHookbaitExplanationItem(kBioConfidence, availability, QString(), confidence);
        item.limitationIds = {availability};
        item.evidence = {makeNormalizedEvidence(QStringLiteral("biological_confidence01"), confidence)};
        appendHookbaitExplanationItem(items, std::move(item));
    }
}

// Both builders take their texts from rows, so walking the row table is enough and no keys have to
// be joined here.
QStringList hookbaitPerformanceExplanationKeys()
{
    QStringList keys;
    for (const HookbaitExplanationRow *row : kAllRows)
        appendHookbaitExplanationRowKeys(keys, *row);
    return keys;
}
