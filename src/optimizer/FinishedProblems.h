#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

struct Recipe;

/*
 * Compares the finished-bait problem codes of the recipe the optimizer received
 * (baseline) with those of a candidate: as a bounded score adjustment and as
 * explanation lines. A code is fixed when only the baseline has it, introduced
 * when only the candidate has it; codes compare exactly. Texts are translated
 * in the context "BaseOptimizer".
 */

/**
 * fixed − 1.3 × introduced, minus the penalty of each costly code the candidate
 * has, plus the bonus of each costly code it fixed; clamped to [-4.5, 4.5].
 * `profile` is only logged (with the QVN_DEBUG_OPT_FINISHED_MODERATE switch).
 */
double finishedProblemAdjustment(const QStringList &baselineCodes, const QStringList &candidateCodes, int profile);

/**
 * Benefit texts of fixed codes, then risk texts of introduced codes, then — when
 * fewer than three lines — the reason of the largest amount change; never empty
 * ("Improves overall bait balance" when nothing else applies).
 */
QStringList finishedProblemBenefitLines(const QStringList &baselineCodes, const QStringList &candidateCodes,
                                        const Recipe &receivedRecipe, const Recipe &candidateRecipe);

/** Translated benefit text of a fixed code, or empty. */
QString finishedProblemBenefitText(const QString &code);

/** Translated risk text of an introduced code, or empty. */
QString finishedProblemRiskText(const QString &code);

/**
 * The reason text of the ingredient present in both recipes whose amount moved
 * most (0.25 g or more; of equal moves the key that sorts first), or empty.
 */
QString suggestionReasonText(const Recipe &receivedRecipe, const Recipe &candidateRecipe);

/** Translated reason of a lower-cased ingredient name (blood/plasma, albumin, milk, cereal, birdfood), or empty. */
QString ingredientReasonText(const QString &nameLower);
