#pragma once

#include <QCoreApplication>
#include <QString>

struct RecipeCompositionInsight;

/**
 * Predicted dough hardness: a score and two translated grades. The boilie after boiling is
 * not graded here: its firmness is the hardness the analysis labels, so no second word on
 * other bands stands beside the Hardness row.
 */
struct DoughHardnessPrediction
{
    /** 0..0.88. */
    double score = 0.0;
    /** How the dough feels: "Very Soft" … "Very Hard". */
    QString doughTexture;
    /** How it rolls: "Very Easy" … "Difficult rolling". */
    QString rollingBehaviour;
};

/** Five category shares of the dry mix, fractions (percent / 100); 0 when absent. */
struct CategoryShares
{
    double protein = 0.0;
    double birdfood = 0.0;
    double fiber = 0.0;
    double binder = 0.0;
    double cereal = 0.0;

    /**
     * The shares of the insight's role-group list: names (any case) equal to
     * "protein", "birdfood", "binder" or "cereal", or containing "fiber"; a later
     * entry of the same kind wins.
     */
    static CategoryShares fromInsight(const RecipeCompositionInsight &insight);
};

/**
 * Hardness of a dough from the binding, hardness, density and water
 * absorption of its composition analysis (fractions, or percentages above 1),
 * its eggs and the structural effects of its egg system. Grades are translated
 * in the context "DoughHardnessPredictor".
 */
class DoughHardnessPredictor
{
    Q_DECLARE_TR_FUNCTIONS(DoughHardnessPredictor)

public:
    /**
     * The hardness score and grades. Egg effects count clamped to 0..1; the egg
     * count saturates at about 7.3 eggs per kg.
     */
    static DoughHardnessPrediction predict(const RecipeCompositionInsight &insight, double eggsPerKg,
                                           double bindingEffect, double tighteningEffect,
                                           double hydrationDemandEffect);
};
