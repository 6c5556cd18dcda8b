/*
 * Runs the block tests for one, two or three ingredients through a single function that fetches
 * verdict and penalty, logs them and only then decides. The larger forms are built from the
 * smaller ones.
 */
#include "optimizer/ProfileCompatibility.h"

#include "core/Ingredient.h"
#include "optimizer/IngredientFamilies.h"
#include "optimizer/OptimizerLog.h"

void profileCompatibility(const Ingredient &ingredient, int profile, bool compatible, double penalty,
                          const QString &stage)
{
    qCDebug(lcOptimizer).noquote() << QStringLiteral("[OPT_PROFILE_COMPAT] stage=%1 profile=%2 ingredient=%3 "
                                                     "compatible=%4 penalty=%5")
                                          .arg(stage, QString::number(profile), ingredient.name,
                                               QString::number(compatible ? 1 : 0), QString::number(penalty));
}

bool isProfileBlockedIngredient(const Ingredient &ingredient, int profile)
{
    const bool compatible = isProfileCompatibleIngredient(ingredient, profile);
    // Fetched for the log line alone; the penalty has no say in the block.
    const double penalty = profileIncompatibilityPenalty(ingredient, profile);
    const QString stage = QStringLiteral("catalog_trial");
    profileCompatibility(ingredient, profile, compatible, penalty, stage);
    // An incompatible ingredient under profile 1, for instance, gives false here: it was logged
    // with its penalty but stays eligible.
    if (compatible || (profile != 3 && profile != 4))
        return false;
    qCDebug(lcOptimizer).noquote() << QStringLiteral("[OPT_PROFILE_COMPAT_BLOCK] stage=%1 profile=%2 ingredient=%3")
                                          .arg(stage, QString::number(profile), ingredient.name);
    return true;
}

bool isPairProfileBlocked(const Ingredient &first, const Ingredient &second, int profile)
{
    // Because || stops at the first true, a blocked first ingredient leaves no log line for the
    // second.
    return isProfileBlockedIngredient(first, profile) || isProfileBlockedIngredient(second, profile);
}

bool isTripleProfileBlocked(const Ingredient &first, const Ingredient &second, const Ingredient &third, int profile)
{
    return isPairProfileBlocked(first, second, profile) || isProfileBlockedIngredient(third, profile);
}
