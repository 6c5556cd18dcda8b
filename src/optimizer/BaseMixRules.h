#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct Ingredient;
struct OptimizationBaseline;
struct OptimizerConstraints;
struct Recipe;
struct RecipeLine;

/** The findings of the base-mix rules. Rule texts are fixed English texts. */
struct BaseMixCheck
{
    /** No violations; warnings never make the check fail. */
    bool ok = true;
    /** Boilie findings. */
    QStringList warnings;
    /** Pop-up and wafter findings. */
    QStringList violations;
    /** Base share of a pop-up or wafter dry mix in percent; −1 when not measured or the dry mix is empty. */
    double baseSharePct = -1.0;
};

/**
 * Checks the dry mix against the rules of its canonical bait type: a pop-up's
 * base share must reach `popupBaseMinPct`, a wafter's lie within
 * `wafterBaseMinPct`..`wafterBaseMaxPct`, and both must total 1000 g (±0.1 g);
 * a boilie is warned about a binder share above 35 %, a cereal fraction above
 * one half and a protein share below 20 %. `baseline` is accepted and not read.
 */
BaseMixCheck checkBaseMixRules(const Recipe &recipe, const OptimizationBaseline &baseline,
                               const OptimizerConstraints &constraints, const QList<Ingredient> &catalog);

/**
 * Percent of the dry mix on lines whose ingredient's keyword text says "popup" or
 * "base"; −1 for an empty dry mix.
 */
double popupBaseSharePct(const Recipe &recipe, const QList<Ingredient> &catalog);

/** Percent of the dry mix on lines whose ingredient's keyword text says "binder"; 0 for an empty dry mix. */
double binderSharePct(const Recipe &recipe, const QList<Ingredient> &catalog);

/**
 * Protein of the dry mix in percent, from the ingredients' protein values (absent
 * counts 0); 0 for an empty dry mix.
 */
double proteinSharePct(const Recipe &recipe, const QList<Ingredient> &catalog);
