/*
 * Picks the boilies that can be compared with a hook bait and gives each a label the user can tell
 * apart. One pass counts the names of eligible recipes, a second builds the options, and both must
 * use the same test or the numbering would not fit.
 */
#include "workbench/insights/hookbait/InsightsHookbaitFeed.h"

#include "core/BaitType.h"

#include <QCoreApplication>
#include <QHash>

namespace {

bool eligibleFeed(const Recipe &recipe, const QString &hookbaitSessionId)
{
    const QString id = recipe.runtimeSessionId.trimmed();
    return recipe.baitType == BaitType::Boilie && !recipe.name.startsWith(QLatin1String("[Lab]"), Qt::CaseInsensitive)
        && !id.isEmpty() && id != hookbaitSessionId;
}

} // namespace

QList<InsightsFeedOption> insightsFeedBoilieOptions(const QList<Recipe> &recipes, const QString &hookbaitSessionId)
{
    QHash<QString, int> counts;
    for (const Recipe &recipe : recipes) {
        if (eligibleFeed(recipe, hookbaitSessionId))
            ++counts[recipe.name];
    }
    QHash<QString, int> seen;
    QList<InsightsFeedOption> options;
    for (const Recipe &recipe : recipes) {
        if (!eligibleFeed(recipe, hookbaitSessionId))
            continue;
        // Two eligible recipes named "Krill" read "Krill (Boilie 1)" and "Krill (Boilie 2)"; a
        // single one keeps its plain name.
        const int occurrence = ++seen[recipe.name];
        const QString label = counts.value(recipe.name) > 1
                                  ? QCoreApplication::translate("InsightsHookbaitFeed", "%1 (Boilie %2)")
                                        .arg(recipe.name)
                                        .arg(occurrence)
                                  : recipe.name;
        options.append({recipe.runtimeSessionId.trimmed(), label});
    }
    return options;
}
