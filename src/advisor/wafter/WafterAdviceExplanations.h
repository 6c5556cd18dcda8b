#pragma once

#include "presentation/hookbait/HookbaitExplanation.h"

struct WafterDevelopmentPath;
struct WafterDevelopmentRecommendation;

/** One recommendation to explain; the pointer is borrowed and may be null. */
struct WafterRecommendationExplanationInput
{
    HookbaitExplanationContext context = HookbaitExplanationContext::BalancedAdvisorRecommendation;
    const WafterDevelopmentRecommendation *recommendation = nullptr;
    QStringList extraSources;
};

inline constexpr int kWafterAdviceExplanationMaxItems = 7;

/**
 * Why a development path has no recommendation: one status item and the statement
 * that no need for change is invented. Always applicable.
 */
HookbaitExplanationSet buildWafterPathExplanations(HookbaitExplanationContext context,
                                                   const WafterDevelopmentPath &path,
                                                   const QStringList &extraSources);

/**
 * Goal, changes, main projected improvement, gate change, trade-off, unchanged
 * biology, confidence warning and the preview disclaimer of one recommendation,
 * capped at seven with the disclaimer and the trade-off verdict kept. Without a
 * recommendation the set is empty and not applicable.
 */
HookbaitExplanationSet buildWafterRecommendationExplanations(const WafterRecommendationExplanationInput &input);

/** The fixed headline and body keys both entries can emit. */
QStringList wafterAdviceExplanationKeys();
