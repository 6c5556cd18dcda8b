#pragma once

#include <QList>
#include <QString>

struct RecipeCompositionInsight;

/** One ingredient's contribution on one binding mechanism axis. */
struct FunctionalBindingAttribution
{
    /** The ingredient key of a recipe line, or "egg_source:fresh" for fresh eggs. */
    QString ingredientKey;
    /** A name the analysis supplied; may be blank or itself an id. */
    QString label;
    /** "dough_cohesion", "thermal_set" or "elasticity". */
    QString mechanism;
    /** Signed; only values above 1e-9 are real contributions. */
    double magnitude = 0.0;
    /** The attribution rule that produced the entry; may be empty. */
    QString ruleId;
};

/**
 * The binding attributions of one analysis as the metric explanation reads
 * them. The per-ingredient binding profile of the insights engine decides the
 * factors; this is their result per recipe line and mechanism.
 */
struct FunctionalBindingAttributionProfile
{
    /** The profile was computed; without it there are no attributions. */
    bool present = false;
    /** The unsaturated dough-cohesion sum. */
    double doughCohesionRaw = 0.0;
    /** The same sum saturated to 0..1. */
    double doughCohesion01 = 0.0;
    /** In analysis order; several entries may share ingredient and mechanism. */
    QList<FunctionalBindingAttribution> attributions;
};

namespace MetricExplanation {

/**
 * The attributions carried by the insight's dough structure assessment: present
 * when the assessment ran, one entry per ingredient and mechanism contribution.
 */
FunctionalBindingAttributionProfile bindingAttributionProfile(const RecipeCompositionInsight &insight);

} // namespace MetricExplanation
