/*
 * Joins the keys of the three explanation builders and drops repeats, so a key used by several of
 * them appears once.
 */
#include "HookbaitExplanationTextKeys.h"

#include "advisor/wafter/WafterAdviceExplanations.h"
#include "presentation/hookbait/HookbaitModelExplanations.h"
#include "presentation/hookbait/HookbaitPerformanceExplanations.h"

QStringList hookbaitExplanationTextKeys()
{
    QStringList keys = hookbaitPerformanceExplanationKeys() + hookbaitModelExplanationKeys()
                       + wafterAdviceExplanationKeys();
    keys.removeDuplicates();
    return keys;
}
