/*
 * Sorts an ingredient into hook-bait roles from its id, name, tokens, keyword text and physical
 * values, then turns those roles into a priority adjustment for a buoyancy goal. The word lists
 * feed the token tests, the token tests feed the role tests, and buoyancyIssueReasons weighs the
 * role tests against the goal keys to get a number and a reason word. ingredientLiquidKind stands
 * apart: it picks a line type from the joined texts. The constant word lists are the only state
 * kept between calls.
 */
#include "optimizer/HookbaitRoles.h"

#include "analysis/physics/BuoyancyClassification.h"
#include "core/Ingredient.h"
#include "optimizer/OptimizerKeys.h"

namespace {

// The search is case-sensitive and also matches inside longer words. The words are lower case, so
// ids and names are lower-cased before they get here.
bool containsAny(const QString &text, std::initializer_list<QLatin1String> words)
{
    for (QLatin1String word : words) {
        if (text.contains(word))
            return true;
    }
    return false;
}

} // namespace

QStringList ingredientTokens(const Ingredient &ingredient)
{
    return ingredientKeywordTokens(ingredient);
}

bool hasIngredientToken(const Ingredient &ingredient, const QString &word)
{
    return ingredientMatchesKeyword(ingredient, word);
}

bool hasAnyIngredientToken(const Ingredient &ingredient, const QStringList &words)
{
    return !words.isEmpty() && ingredientMatchesAnyKeyword(ingredient, words);
}

const QStringList &buoyantWordTokens()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls build nothing. The other word lists work the same way.
    static const QStringList words{QStringLiteral("buoyant"), QStringLiteral("buoyancy"),
                                   QStringLiteral("high_buoyancy"), QStringLiteral("floating"),
                                   QStringLiteral("float")};
    return words;
}

const QStringList &corkAirFoamTokens()
{
    static const QStringList words{QStringLiteral("cork"),    QStringLiteral("cork_dust"),
                                   QStringLiteral("cork_granules"), QStringLiteral("cork_microgranules"),
                                   QStringLiteral("air"),     QStringLiteral("airball"),
                                   QStringLiteral("airball_powder"), QStringLiteral("foam"),
                                   QStringLiteral("eva_foam")};
    return words;
}

const QStringList &liftMaterialTokens()
{
    static const QStringList words{
        QStringLiteral("popup"),          QStringLiteral("pop-up"),        QStringLiteral("pop_up"),
        QStringLiteral("popup_base"),     QStringLiteral("pop_up_base"),   QStringLiteral("high_buoyancy_base"),
        QStringLiteral("neutral_buoyancy_base"), QStringLiteral("wafter_base"), QStringLiteral("hookbait_base"),
        QStringLiteral("base"),           QStringLiteral("cork"),          QStringLiteral("cork_dust"),
        QStringLiteral("cork_granules"),  QStringLiteral("cork_microgranules"), QStringLiteral("air"),
        QStringLiteral("airball"),        QStringLiteral("airball_powder"), QStringLiteral("foam"),
        QStringLiteral("eva_foam"),       QStringLiteral("microballoon"),  QStringLiteral("microballoons"),
        QStringLiteral("microsphere"),    QStringLiteral("glass_bubbles"), QStringLiteral("hollow_spheres")};
    return words;
}

const QStringList &popupBaseTokens()
{
    static const QStringList words{QStringLiteral("popup"),       QStringLiteral("pop-up"),
                                   QStringLiteral("pop_up"),      QStringLiteral("popup_base"),
                                   QStringLiteral("pop_up_base"), QStringLiteral("wafter_base"),
                                   QStringLiteral("hookbait_base"), QStringLiteral("base")};
    return words;
}

bool hasBuoyantWordToken(const Ingredient &ingredient)
{
    return hasAnyIngredientToken(ingredient, buoyantWordTokens());
}

bool hasLiftMaterialToken(const Ingredient &ingredient)
{
    return hasAnyIngredientToken(ingredient, liftMaterialTokens());
}

// One hit is enough: a known id part, then the ballast token, then the measured values for an
// ingredient that neither names.
bool isWeightingAgentIngredient(const Ingredient &ingredient)
{
    const QString id = ingredient.id.toLower();
    if (containsAny(id, {QLatin1String("dense_hookbait"), QLatin1String("weighting_agent"),
                         QLatin1String("calcium_carbonate"), QLatin1String("shell_powder")}))
        return true;
    if (hasIngredientToken(ingredient, QStringLiteral("ballast")))
        return true;
    // Both limits are inclusive: a factor of -0.05 with density 0.8 counts, a factor of -0.04 does
    // not. An unset density fails the test however negative the factor is, so a missing value is
    // not read as a number.
    return ingredient.buoyancyFactor <= -0.05 && ingredient.density.isSet() && ingredient.density.value >= 0.8;
}

bool isNeutralBaseIngredient(const Ingredient &ingredient)
{
    return hasAnyIngredientToken(ingredient,
                                 {QStringLiteral("neutral_buoyancy_base"), QStringLiteral("wafter_base")});
}

bool isStabilityReinforcementIngredient(const Ingredient &ingredient)
{
    const QString id = ingredient.id.toLower();
    // The resin system must match the whole id, while "pva_fiber" may be any part of it.
    if (id == QLatin1String("hookbait_resin_system") || id.contains(QLatin1String("pva_fiber")))
        return true;
    return containsAny(ingredientKeywordText(ingredient),
                       {QLatin1String("resin"), QLatin1String("fiber"), QLatin1String("reinforcement")});
}

bool isColourOrSparkleAdditive(const Ingredient &ingredient)
{
    if (containsAny(ingredientKeywordText(ingredient), {QLatin1String("color"), QLatin1String("flavour")}))
        return true;
    return containsAny(ingredient.name.toLower(), {QLatin1String("glitter"), QLatin1String("fluoro"),
                                                   QLatin1String("mica"), QLatin1String("glow")});
}

// These are the same four keys that buoyancyIssueReasons branches on. A key added only here would
// report a problem that still gets an adjustment of 0 there.
bool hasBuoyancyDirectionProblem(const QSet<QString> &goalKeys)
{
    return goalKeys.contains(QStringLiteral("excessive_buoyancy"))
           || goalKeys.contains(QStringLiteral("unstable_buoyancy"))
           || goalKeys.contains(QStringLiteral("wafter_too_buoyant"))
           || goalKeys.contains(QStringLiteral("wafter_too_heavy"));
}

// One goal branch runs per call, in the order too buoyant, too heavy, unstable, so with several
// keys set the earlier branch decides alone. The reason can be empty while the result is not 0: a
// plain colour additive under "excessive_buoyancy" gets -10 and no reason.
double buoyancyIssueReasons(const Ingredient &ingredient, const QSet<QString> &goalKeys, QString &supportReason)
{
    // Cleared before any return, so a caller that reuses the string does not see the reason of the
    // previous ingredient.
    supportReason.clear();
    double adjust = 0.0;
    if (goalKeys.contains(QStringLiteral("excessive_buoyancy")) || goalKeys.contains(QStringLiteral("wafter_too_buoyant"))) {
        if (isWeightingAgentIngredient(ingredient)) {
            adjust = 16.0;
            supportReason = QStringLiteral("ballast");
        } else if (isNeutralBaseIngredient(ingredient)) {
            adjust = 14.0;
            supportReason = QStringLiteral("neutral");
        }
        // Subtracted on top of a role bonus instead of replacing it. A weighting agent that also
        // counts as high buoyancy gets 16 - 18 = -2 and keeps the reason "ballast"; without a role
        // the result is -18 with "extreme_lift_penalty".
        if (isHighBuoyancyIngredient(ingredient)) {
            adjust -= 18.0;
            if (supportReason.isEmpty())
                supportReason = QStringLiteral("extreme_lift_penalty");
        }
    } else if (goalKeys.contains(QStringLiteral("wafter_too_heavy"))) {
        // The "high_buoyancy_base" token needs a factor of at least 0.25 as well. With 0.2 and no
        // other match the ingredient falls through to the high-buoyancy test, which gives at most
        // 6 instead of 14.
        const bool moderateLift = isNeutralBaseIngredient(ingredient)
                                  || hasAnyIngredientToken(ingredient, corkAirFoamTokens())
                                  || ingredient.name.toLower().contains(QLatin1String("balsa"))
                                  || (hasIngredientToken(ingredient, QStringLiteral("high_buoyancy_base"))
                                      && ingredient.buoyancyFactor >= 0.25);
        if (moderateLift) {
            adjust = 14.0;
            supportReason = QStringLiteral("moderate_lift");
        } else if (isHighBuoyancyIngredient(ingredient)) {
            adjust = 6.0;
            supportReason = QStringLiteral("extreme_lift_mild");
        }
        // Independent of the lift test above: moderate lift plus weighting gives 14 - 16 = -2 and
        // the reason stays "moderate_lift". Weighting alone gives -16 with "ballast_penalty".
        if (isWeightingAgentIngredient(ingredient)) {
            adjust -= 16.0;
            if (supportReason.isEmpty())
                supportReason = QStringLiteral("ballast_penalty");
        }
        // A heavy wafter needs lift; a colour additive neither helps nor hurts that.
        return adjust;
    } else if (goalKeys.contains(QStringLiteral("unstable_buoyancy"))) {
        // The first match wins and nothing is added up, so a reinforced neutral base gets 12 for
        // stability, not 20.
        if (isStabilityReinforcementIngredient(ingredient)) {
            adjust = 12.0;
            supportReason = QStringLiteral("stability");
        } else if (isNeutralBaseIngredient(ingredient)) {
            adjust = 8.0;
            supportReason = QStringLiteral("neutral");
        } else if (hasIngredientToken(ingredient, QStringLiteral("high_buoyancy_base"))) {
            adjust = 8.0;
            supportReason = QStringLiteral("popup_base");
        } else if (hasAnyIngredientToken(ingredient, corkAirFoamTokens())) {
            adjust = 4.0;
            supportReason = QStringLiteral("cork_mild");
        }
    } else {
        // Leaves before the colour penalty, so without a direction goal a colour additive is not
        // marked down.
        return 0.0;
    }
    // Reached from the too-buoyant and unstable branches. It comes on top of the role value: a
    // cork ingredient with a colour tag under "unstable_buoyancy" ends at 4 - 10 = -6.
    if (isColourOrSparkleAdditive(ingredient))
        adjust -= 10.0;
    return adjust;
}

RecipeLineType ingredientLiquidKind(const Ingredient &ingredient)
{
    // The blanks keep neighbouring fields apart, so the end of one and the start of the next do
    // not run together into a keyword.
    const QString text = QStringList{ingredient.category,         recipeLineTypeWord(ingredient.form),
                                     ingredient.functionalTags,   ingredient.intelligenceTags,
                                     ingredient.name,             ingredient.id}
                             .join(QLatin1Char(' '))
                             .toLower();
    // Tested before flavour, so a "liquid flavour" becomes a liquid line. The humectant flag
    // decides even when no text mentions it, and the stem "glycer" covers both glycerin and
    // glycerol.
    if (ingredient.isHumectant
        || containsAny(text, {QLatin1String("humectant"), QLatin1String("glycol"), QLatin1String("glycer"),
                              QLatin1String("liquid")}))
        return RecipeLineType::Liquid;
    if (text.contains(QLatin1String("flavour")) || text.contains(QLatin1String("flavor")))
        return RecipeLineType::Flavour;
    return RecipeLineType::Dry;
}
