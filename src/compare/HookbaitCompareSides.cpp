/*
 * Turns one recipe and its analysis into the input of the hook-bait comparison, and a compared
 * side into its line of text. The snapshot from the physics diagnosis is made first, because both
 * the choice of target profile and the presentation are built from it.
 */
#include "compare/HookbaitCompareSides.h"

#include "analysis/hookbait/HookbaitPhysicsDiagnosis.h"
#include "analysis/hookbait/HookbaitPerformancePresentation.h"
#include "core/Recipe.h"
#include "reference/ReferenceProfileSet.h"

#include <QStringList>

#include <cmath>

HookbaitCompareInput HookbaitCompareSides::buildSide(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                                     const IngredientIntelligenceMap *intelligence,
                                                     const ReferenceProfileSet &profiles)
{
    HookbaitSetupContext context;
    context.targetOverlayEnabled = true;
    context.wafterDiagnosisEnabled = true;
    context.insight = &insight;
    HookbaitCompareInput side;
    side.snapshot = diagnoseHookbaitPhysics(recipe, collectHookbaitCatalogIngredients(recipe, intelligence), context);

    HookbaitPerformanceInput input;
    input.snapshot = side.snapshot;
    if (side.snapshot.overlayAvailable) {
        // A blank profile id falls back to the type: "popup" for a pop-up, otherwise "wafter".
        // When the set has no profile under the key, no target is assigned and the presentation is
        // built without one.
        QString key = side.snapshot.targetProfileId.trimmed();
        if (key.isEmpty())
            key = side.snapshot.isPopup ? QStringLiteral("popup") : QStringLiteral("wafter");
        if (const ReferenceProfile *profile = profiles.findProfile(key))
            input.target = hookbaitTargetFromReferenceProfile(*profile);
    }
    side.presentation = HookbaitPerformancePresentationBuilder::build(input);
    return side;
}

QString HookbaitCompareSides::sideText(const HookbaitCompareSide &side, const QString &label)
{
    // The two-argument arg() fills both places in one pass, so a "%1" inside a label stays as
    // typed.
    if (side.applicable != 1)
        return tr("%1: %2").arg(label, side.notApplicableLabel);
    QStringList parts{side.typeLabel};
    if (!side.liftLabel.isEmpty())
        parts << side.liftLabel;
    if (side.buoyancyKnown) {
        // Half away from zero: 0.675 shows 68.
        parts << tr("Buoyancy %1%").arg(std::llround(side.buoyancy01 * 100.0));
    }
    if (!side.confidenceLabel.isEmpty())
        parts << tr("Confidence %1").arg(side.confidenceLabel);
    // The evidence in the words and shares the recipe's own hook-bait card shows it.
    parts << HookbaitPerformancePresentationBuilder::evidenceLegend(hookbaitEvidencePercentages(
        side.explicitCount, side.estimatedCount, side.missingCount, side.relevantCount));
    // The target status needs both the flag and a non-empty text; otherwise the line ends in
    // "Informational".
    parts << (side.targetShown && !side.targetCompatibility.isEmpty() ? side.targetCompatibility
                                                                      : tr("Informational"));
    return tr("%1: %2").arg(label, parts.join(QStringLiteral(" \u00B7 ")));
}
