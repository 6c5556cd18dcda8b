/*
 * Keeps shelf-stable corrections to preservation ingredients, scores their moisture, and counts
 * what a candidate adds by ingredient family. The filter edits a finished result in place: it
 * prunes missing names and empties the whole result when a forbidden support is part of the
 * correction. Both identity counts feed one shared counter, one from the dry grams of two recipes
 * and the other from a ready change list. The functions keep no state between calls.
 */
#include "optimizer/ShelfIdentityRules.h"

#include "analysis/preservation/ShelfState.h"
#include "core/Recipe.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/IngredientFamilies.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/OptimizerLog.h"
#include "optimizer/TrialGuards.h"

#include <QMap>

#include <algorithm>

namespace {

// `changeType` tells which list of the result held the name: missing, change or suggestion.
void logForbidden(const QString &name, const char *changeType)
{
    qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_REJECT_FORBIDDEN_SUPPORT] ingredient=" + name
                                   << QStringLiteral("changeType=%1").arg(QLatin1String(changeType))
                                   << "reason=profile_shelf_stable_preservation_only";
}

// The family must match one of the four words exactly; any other text lands in the other group and
// is logged. The total rises in each case, which keeps it equal to the sum of the groups.
void countFamily(IdentityAddCounts &counts, const QString &family, const QString &name)
{
    if (family == QLatin1String("fish")) {
        ++counts.fishAdds;
    } else if (family == QLatin1String("bird")) {
        ++counts.birdAdds;
    } else if (family == QLatin1String("milk")) {
        ++counts.milkAdds;
    } else if (family == QLatin1String("soluble")) {
        ++counts.solubleAdds;
    } else {
        ++counts.otherAdds;
        qCDebug(lcOptimizer).noquote() << "[OPT_IDENTITY_OTHER]" << name;
    }
    ++counts.totalAdds;
}

} // namespace

bool isForbiddenShelfSupportName(const QString &name)
{
    // Matched as substrings, so an entry also catches longer names: "amino" hits "Amino blend".
    // The entries are lower case because the name is lowered before the test.
    static const QLatin1String words[] = {
        QLatin1String("caseinate"),           QLatin1String("corn gluten"),
        QLatin1String("wheat gluten"),        QLatin1String("soluble marine protein"),
        QLatin1String("hydrolyzed fish protein"), QLatin1String("fish protein hydrolysate"),
        QLatin1String("hydrolysed fishmeal"), QLatin1String("lt94"),
        QLatin1String("krill meal"),          QLatin1String("brewers yeast"),
        QLatin1String("liver powder"),        QLatin1String("fishmeal"),
        QLatin1String("fish meal"),           QLatin1String("milk protein"),
        QLatin1String("amino"),
    };
    const QString lower = name.toLower();
    return std::any_of(std::begin(words), std::end(words), [&lower](QLatin1String w) { return lower.contains(w); });
}

bool applyShelfStableSupportFilter(OptimizationResult &result)
{
    // A forbidden name found here is only dropped. It does not reject the result, since the
    // correction itself may be free of such ingredients.
    if (!result.missingIngredients.isEmpty()) {
        QStringList kept;
        for (const QString &name : std::as_const(result.missingIngredients)) {
            if (isForbiddenShelfSupportName(name))
                logForbidden(name, "missing");
            else
                kept.append(name);
        }
        result.missingIngredients = kept;
    }
    // Both loops run to the end instead of stopping at the first hit, so the log names every
    // offending entry.
    bool found = false;
    for (const OptimizationChange &change : std::as_const(result.changes)) {
        if (isForbiddenShelfSupportName(change.ingredient)) {
            logForbidden(change.ingredient, "change");
            found = true;
        }
    }
    for (const OptimizationSuggestion &suggestion : std::as_const(result.suggestions)) {
        if (isForbiddenShelfSupportName(suggestion.ingredientName)) {
            logForbidden(suggestion.ingredientName, "suggestion");
            found = true;
        }
    }
    if (!found)
        return true;
    // One forbidden entry discards the entire correction, because the remaining changes were
    // computed and scored together with it.
    result.optimizedRecipe = Recipe();
    result.scoreDelta = 0.0;
    result.canApply = false;
    result.hasCandidate = false;
    result.changes.clear();
    result.suggestions.clear();
    result.requiredIngredients.clear();
    result.missingIngredients.clear();
    result.hasInventoryIssues = false;
    result.message = BaseOptimizer::tr("No valid preservation-only improvement found.");
    result.evidenceNotes = QStringList{BaseOptimizer::tr("No shelf-stable correction needed.")};
    return false;
}

double shelfStablePreservationBonus(const QString &name, const Recipe &recipe)
{
    // Wet recipes gain more from preservation. At a water load of 60, glycerine earns 8 and salt
    // 6; at exactly 50 they earn 4 and 3.
    const double factor = ShelfLife::estimateWaterLoad(recipe) > 50.0 ? 2.0 : 1.0;
    const QString lower = name.toLower();
    if (lower.contains(QLatin1String("glycer")) || lower.contains(QLatin1String("sorbate")))
        return 4.0 * factor;
    if (lower.contains(QLatin1String("salt")))
        return 3.0 * factor;
    return 0.0;
}

double shelfMoistureAdjustedScore(double score, double freeWater, double moisture_pct)
{
    // The steps add up. A score of 50 with free water 3 and moisture 24 loses 12 and 8 and ends at
    // 30; with free water 1 and moisture 18 it gains 4 and 3 and ends at 57. Free water from 1.5
    // to 2 and moisture from 20 to 22 leave it unchanged.
    if (freeWater > 2.0)
        score -= (freeWater - 2.0) * 12.0;
    if (moisture_pct > 22.0)
        score -= (moisture_pct - 22.0) * 4.0;
    if (freeWater < 1.5)
        score += 4.0;
    if (moisture_pct < 20.0)
        score += 3.0;
    return score;
}

IdentityAddCounts classifyIdentityAdds(const Recipe &baseline, const Recipe &trial)
{
    const QMap<QString, double> before = dryGramsByIngredientKey(baseline);
    QMap<QString, QString> names;
    const QMap<QString, double> after = dryGramsByIngredientKey(trial, &names);
    IdentityAddCounts counts;
    for (auto it = after.constBegin(); it != after.constEnd(); ++it) {
        // A key missing from the baseline counts as 0 g, so new ingredients and raised ones both
        // pass. Ingredients that were lowered are skipped, and removed ones bring no rise to
        // count.
        if (!(it.value() > before.value(it.key(), 0.0) + 0.001))
            continue;
        const QString name = names.value(it.key());
        const QString family = ingredientFamilyOf(name);
        qCDebug(lcOptimizer).noquote() << "[OPT_IDENTITY_CLASSIFY]" << name << "->" << family;
        countFamily(counts, family, name);
    }
    return counts;
}

IdentityAddCounts classifyIdentityAddChanges(const QList<OptimizationChange> &changes)
{
    IdentityAddCounts counts;
    for (const OptimizationChange &change : changes) {
        // Raised amounts carry the action "adjust" and are not counted here, unlike in the
        // comparison of two recipes above.
        if (change.action != QLatin1String("add"))
            continue;
        const QString family = ingredientFamilyOf(change.ingredient);
        qCDebug(lcOptimizer).noquote() << "[OPT_IDENTITY_CLASSIFY_CHANGE]" << change.ingredient << "->" << family;
        countFamily(counts, family, change.ingredient);
    }
    return counts;
}
