#pragma once

#include "analysis/results/HookbaitTargetProfileResult.h"

#include <QString>
#include <QStringList>

struct HookbaitPerformanceDimension;
struct HookbaitReleaseEvidence;

/** What the summary sentences read; every pointer is borrowed and may be null (not given). */
struct HookbaitWhyResultInputs
{
    const HookbaitPerformanceDimension *mechanical = nullptr;
    const HookbaitPerformanceDimension *biological = nullptr;
    const HookbaitReleaseEvidence *releaseEvidence = nullptr;
    const HookbaitTargetProfileResult *balancedTarget = nullptr;
    const HookbaitTargetProfileResult *hnvTarget = nullptr;
};

/**
 * At most four translated sentences on why the hook bait scores as it does:
 * how the two dimensions compare, the strongest mechanical and the limiting
 * biological group, and how release and retention relate. Empty when neither
 * dimension is given. Pure.
 */
QStringList buildHookbaitWhyResultSummary(const HookbaitWhyResultInputs &inputs);

/** The translated name of a performance group; empty for an unknown id. */
QString whyResultGroupLabel(const QString &groupId);

/** The status of the first evaluated "soluble_release_potential" target; unavailable without one. */
HookbaitTargetStatus solubleReleaseTargetStatus(const HookbaitTargetProfileResult &result);
