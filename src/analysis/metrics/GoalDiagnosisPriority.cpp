// The order of advice by the goal of a recipe version.

#include "analysis/metrics/GoalProfile.h"
#include "core/RecipeImprovementAdvice.h"

#include <algorithm>
#include <vector>

namespace {

/** The item's rule key and metric as the goal tables compare them. */
struct ItemKeys
{
    // Trims and lower-cases once here, so the tables can compare plainly; the literals given to
    // keyIs and metricIs must therefore be lower case themselves.
    explicit ItemKeys(const RecipeImprovementItem &item)
        : key(item.ruleKey.trimmed().toLower())
        , metric(item.targetMetric.trimmed().toLower())
        , category(item.category)
    {
    }
    bool keyIs(const char *text) const { return key == QLatin1String(text); }
    bool metricIs(const char *text) const { return metric == QLatin1String(text); }

    QString key;
    QString metric;
    qint32 category;
};

// The tests run from top to bottom and the first match wins, so their order is part of the
// ranking: an item with key "improve.high_solubility" and metric "solubility" gets 10 from the
// first test, not 20 from the second.
int attraction(const ItemKeys &k)
{
    if (k.keyIs("improve.low_solubility") || k.metricIs("solubility"))
        return 10;
    if (k.keyIs("improve.high_solubility") || k.keyIs("improve.low_leakage") || k.metricIs("leakage"))
        return 20;
    if (k.keyIs("improve.low_oil") || k.metricIs("fat_oil") || k.category == 2)
        return 30;
    return 100;
}

int digestibility(const ItemKeys &k)
{
    if (k.keyIs("improve.low_digestibility"))
        return 10;
    // The amino limit rule is kept out even when its metric is digestibility; it then matches
    // nothing below and ends at 100.
    if (k.metricIs("digestibility") && !k.keyIs("improve.amino_limit"))
        return 20;
    if (k.keyIs("improve.low_solubility"))
        return 40;
    return 100;
}

int structuralRobustness(const ItemKeys &k)
{
    if (k.keyIs("improve.low_binding") || k.metricIs("binding"))
        return 10;
    if (k.keyIs("improve.too_hard") || k.metricIs("hardness"))
        return 20;
    // Matched by key alone; an item with this key whose metric is "hardness" has already left with
    // 20.
    if (k.keyIs("improve.high_solubility"))
        return 30;
    return 100;
}

int hardness(const ItemKeys &k)
{
    if (k.keyIs("improve.too_hard") || k.metricIs("hardness"))
        return 10;
    if (k.keyIs("improve.low_binding") || k.metricIs("binding"))
        return 20;
    if (k.keyIs("improve.high_solubility") || k.keyIs("improve.low_leakage") || k.metricIs("leakage"))
        return 30;
    return 100;
}

/** The goal's table, or none for goals that rank every item alike. */
using PriorityTable = int (*)(const ItemKeys &);

// The id is normalised first, so blanks around it do no harm, but "Hardness" with a capital
// becomes "none" and gets no table.
PriorityTable tableFor(const QString &goalId)
{
    const QString goal = GoalProfile::normalizeId(goalId);
    if (goal == QLatin1String("attraction"))
        return &attraction;
    if (goal == QLatin1String("digestibility"))
        return &digestibility;
    if (goal == QLatin1String("structural_robustness"))
        return &structuralRobustness;
    if (goal == QLatin1String("hardness"))
        return &hardness;
    return nullptr;
}

} // namespace

int GoalProfile::attractionPriority(const RecipeImprovementItem &item)
{
    return attraction(ItemKeys(item));
}

int GoalProfile::digestibilityPriority(const RecipeImprovementItem &item)
{
    return digestibility(ItemKeys(item));
}

int GoalProfile::structuralRobustnessPriority(const RecipeImprovementItem &item)
{
    return structuralRobustness(ItemKeys(item));
}

int GoalProfile::hardnessPriority(const RecipeImprovementItem &item)
{
    return hardness(ItemKeys(item));
}

int GoalProfile::diagnosisPriority(const QString &goalId, const RecipeImprovementItem &item)
{
    const PriorityTable table = tableFor(goalId);
    // 100 is also what the tables give an unmatched item, so without a table all items tie on goal
    // priority.
    return table ? table(ItemKeys(item)) : 100;
}

int GoalProfile::priorityTextRank(const QString &text)
{
    const QString rank = text.trimmed().toLower();
    if (rank == QLatin1String("high"))
        return 3;
    if (rank == QLatin1String("medium"))
        return 2;
    if (rank == QLatin1String("low"))
        return 1;
    // Unrecognised text sorts behind "low" instead of being dropped.
    return 0;
}

void GoalProfile::sortAdviceByGoal(QList<RecipeImprovementItem> &items, int limit, const QString &goalId)
{
    const PriorityTable table = tableFor(goalId.trimmed());
    // The sort moves these small records, not the items; index leads back to the item.
    struct Ranked
    {
        int severity;
        int goalPriority;
        qsizetype index;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        const RecipeImprovementItem &item = items.at(i);
        ranked.push_back({priorityTextRank(item.priorityText), table ? table(ItemKeys(item)) : 100, i});
    }
    // Severity outweighs the goal: a "high" item with goal priority 100 comes before a "medium"
    // one with 10. The comparator reads items through the stored indexes, so the list must stay
    // untouched until the sort ends.
    std::stable_sort(ranked.begin(), ranked.end(), [&items](const Ranked &a, const Ranked &b) {
        if (a.severity != b.severity)
            return a.severity > b.severity;
        if (a.goalPriority != b.goalPriority)
            return a.goalPriority < b.goalPriority;
        const RecipeImprovementItem &x = items.at(a.index);
        const RecipeImprovementItem &y = items.at(b.index);
        if (x.ruleOrder != y.ruleOrder)
            return x.ruleOrder > y.ruleOrder;
        // Compares the raw key, not the trimmed, lower-cased one; items equal here too keep their
        // input order.
        return x.ruleKey < y.ruleKey;
    });
    // With three items, a limit of 5 keeps 3 and a limit of -1 keeps 0.
    const qsizetype keep = std::min<qsizetype>(std::max(limit, 0), items.size());
    QList<RecipeImprovementItem> sorted;
    sorted.reserve(keep);
    // Each index occurs once in ranked, so no item is moved from twice; items past the limit
    // vanish when the list is replaced.
    for (qsizetype i = 0; i < keep; ++i)
        sorted.append(std::move(items[ranked[size_t(i)].index]));
    items = std::move(sorted);
}
