/*
 * Passes the four arguments unchanged to the GuidedSupport function of the same name, using no tab
 * state.
 */
#include "ui/recipes/RecipesTab.h"

#include "guided/GuidedSupportTexts.h"

QString RecipesTab::formatFreeExperimentSummary(const QString &primary, const QString &secondary,
                                                const QString &budget, bool guided) const
{
    return GuidedSupport::formatFreeExperimentSummary(primary, secondary, budget, guided);
}
