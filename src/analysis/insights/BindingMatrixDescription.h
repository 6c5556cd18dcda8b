#pragma once

#include "analysis/results/DoughStructureAssessment.h"

#include <QString>
#include <QStringList>

struct RecipeCompositionInsight;

namespace RecipeInsightsService {

/** The label of a dough-structure state word ("good_cohesion" → "Good cohesion"); unknown words as they are. */
QString structureStateLabel(const QString &state);

/**
 * Up to `maxCount` distinct names of the ingredients that carry the mechanism
 * `kind`, in the assessment's order (largest first); a row without name is
 * named by its id with "_" as spaces.
 */
QStringList topMechanismContributors(const DoughStructureAssessment &assessment, DoughMechanism kind, int maxCount);

/**
 * The dough structure assessment as lines of the structure card (states,
 * main cohesion and heat-set contributors, limited confidence) and warnings
 * for a crumbly dough or a closed finished matrix. Nothing when the
 * assessment did not run.
 */
void describeBindingMatrix(RecipeCompositionInsight &insight);

} // namespace RecipeInsightsService
