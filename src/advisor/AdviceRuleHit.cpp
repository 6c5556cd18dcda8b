/*
 * Supplies the shared steps of the advice rules: scaling a metric, testing an ingredient amount
 * and recording a hit. The hits of one pass share a caller-owned sequence counter, which fixes
 * their rule order.
 */
#include "advisor/AdviceRuleHit.h"

#include "advisor/AdviceTargetMatching.h"
#include "advisor/AdvisorLog.h"

#include <algorithm>

// Examples: 45 becomes 0.45, 1.2 is taken as a fraction and capped at 1, and -0.2 becomes 0. A
// percentage of 1.5 or less cannot be told from a fraction and is not divided.
double normalizedMetric(double value)
{
    // Older analyses stored some metrics as percentages.
    const double v = value > 1.5 ? value / 100.0 : value;
    return std::clamp(v, 0.0, 1.0);
}

bool recipeHasAtLeast(const Recipe &recipe, const QStringList &names, double threshold)
{
    AdviceTargetRequest request;
    request.keywords = names;
    return recipeAmountForKeywords(recipe, request) >= threshold;
}

namespace RecipeImprovementAdvisor {

void addRuleHit(QList<RuleHit> &hits, int &sequence, const QString &ruleKey, const QString &title,
                const QString &suggestion, const QString &amountText, const QString &reason,
                const QString &priorityText, int category, int ingredientAction, int priorityLevel,
                const QString &tradeOff, double confidence)
{
    RuleHit hit;
    // A reference into the local hit, so the item must be filled before the hit is appended to the
    // list.
    RecipeImprovementItem &item = hit.item;
    item.title = title;
    item.suggestion = suggestion;
    item.amountText = amountText;
    item.reason = reason;
    item.priorityText = priorityText;
    item.ruleKey = ruleKey;
    item.category = category;
    item.ingredientAction = ingredientAction;
    item.priorityLevel = priorityLevel;
    item.tradeOff = tradeOff;
    item.confidence = std::clamp(confidence, 0.0, 1.0);
    // The rank comes from the text itself, ignoring case; any wording other than these two ranks
    // 1.
    if (priorityText.compare(QLatin1String("High"), Qt::CaseInsensitive) == 0)
        hit.priorityRank = 3;
    else if (priorityText.compare(QLatin1String("Medium"), Qt::CaseInsensitive) == 0)
        hit.priorityRank = 2;
    else
        hit.priorityRank = 1;
    hit.sequence = sequence++;
    // Earlier hits get the larger value: sequence 0 gives 1000 and sequence 3 gives 997.
    item.ruleOrder = 1000 - hit.sequence;
    hits.append(hit);
    if (lcAdvisor().isDebugEnabled())
        qCDebug(lcAdvisor).noquote() << "[ADVICE_RULE_HIT]" << "rule=" + ruleKey << "title=" + title
                                     << "priority=" + priorityText << "reason=" + reason;
}

} // namespace RecipeImprovementAdvisor
