#pragma once

#include <QCoreApplication>
#include <QString>

struct RecipeCompositionInsight;

/** The optimizer's shared stateless rules. Texts are translated in the context "BaseOptimizer". */
struct BaseOptimizer
{
    Q_DECLARE_TR_FUNCTIONS(BaseOptimizer)

public:
    /**
     * The score shown for a bait type: the performance score for a pop-up or
     * wafter text, the recipe quality score for every other text (an empty or
     * unknown one too). The views, the comparison and the goal result use it so
     * that they show the score the optimizer reports.
     */
    static double selectDisplayScore(const RecipeCompositionInsight &insight, const QString &baitType);
};
