#pragma once

#include "analysis/results/RecipeExplainabilityReport.h"

#include <QList>
#include <QString>
#include <QStringList>

/**
 * The explanation of two recipes compared, dimension by dimension. It
 * explains differences only and never ranks the recipes. A plain value; every
 * A/B field follows the order in which the reports were passed.
 */
struct RecipeExplainabilityComparison
{
    QString recipeALabel;
    QString recipeBLabel;
    QString recipeADisplayName;
    QString recipeBDisplayName;
    RecipeExplainabilityStrategy primaryStrategyA = RecipeExplainabilityStrategy::MixedOrUnclear;
    RecipeExplainabilityStrategy primaryStrategyB = RecipeExplainabilityStrategy::MixedOrUnclear;
    QString strategyLine;
    QString strongestCapabilityA;
    QString strongestCapabilityB;
    QString capabilityLine;
    QString mainLimitationA;
    QString mainLimitationB;
    QString limitationLine;
    QString crossSystemLine;
    QString interactionsLine;
    QString ingredientRolesLine;
    QString tradeOffsLine;
    QString referenceProfileLine;
    QString evidenceCoverageLine;
    QString capabilityDifference;
    QString limitationDifference;
    QString ingredientRolesDifference;
    QString interactionsDifference;
    QString tradeOffsDifference;
    QString referenceProfileDifference;
    /** The strategy, capability, limitation and evidence coverage sentences. */
    QStringList keyDifferences;
    QStringList notes;
    /** The two reports compared (kind "report"). */
    QList<RecipeExplainabilityEvidenceRef> evidenceReferences;
    double overallConfidenceA = 0.0;
    double overallConfidenceB = 0.0;
    qint32 version = 1;
};

/** Comparison of two reports; translated in the context "RecipeExplainability". */
namespace RecipeExplainability {

/** Explains report A against report B; never fails. */
RecipeExplainabilityComparison compareReports(const RecipeExplainabilityReport &a,
                                              const RecipeExplainabilityReport &b);

/** The text the compare dialog shows: labels, the dimension sentences and the notes. */
QString compareText(const RecipeExplainabilityComparison &comparison);

/** One dimension sentence: shared when the trimmed values are equal (case included), else what each prioritizes. */
QString compareLine(const QString &dimension, const QString &valueA, const QString &valueB, const QString &labelA,
                    const QString &labelB);

/**
 * The coverage sentence: shared, one side stronger (more than 0.05 more
 * confident) or neutral. A NaN confidence is never stronger.
 */
QString evidenceCoverageLine(const RecipeExplainabilityReport &a, const RecipeExplainabilityReport &b,
                             const QString &labelA, const QString &labelB);

} // namespace RecipeExplainability
