#pragma once

#include "advisor/AdviceRuleHit.h"
#include "core/inventory/InventoryIngredientRow.h"

struct InsightConfig;
struct LimitingAminoGroup;
struct Recipe;
struct RecipeCompositionInsight;

/*
 * The protein rules of the advice pass: a low protein share of the finished
 * bait, and the limiting amino-acid group with protein candidates that lift
 * it. Texts in the context "RecipeImprovementAdvisor".
 */
namespace RecipeImprovementAdvisor {

/**
 * The amino item's texts: false without an amino result, without a limiting
 * group, or when the first group's ratio is 0.9 or more. Each output is
 * written only when given (may be null).
 */
bool buildAminoAdviceTexts(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                           const RecipeCompositionInsight &insight, const InsightConfig &config, QString *suggestion,
                           QString *reason, QString *limitingLabel, QString *amountText);

/** improve.low_protein: finished protein from 0 to below 20 percent. */
void addLowProteinRule(QList<RuleHit> &hits, int &sequence, const RecipeCompositionInsight &insight);

/**
 * improve.amino_limit: the detailed item with candidates on a valid amino
 * result of coverage from 0.4 and confidence from 0.45; otherwise the
 * low-confidence item when there is anything to say.
 */
void addAminoLimitRule(QList<RuleHit> &hits, int &sequence, const Recipe &recipe,
                       const QList<InventoryIngredientRow> &inventoryRows, const RecipeCompositionInsight &insight,
                       const InsightConfig &config);

} // namespace RecipeImprovementAdvisor

/** Untranslated display label of a limiting group ("methionine + cystine", "lysine" …, else "amino acids"). */
QString limitingAminoLabel(const LimitingAminoGroup &group);
/** `limitingAminoLabel` in the interface language, as an advice sentence names the group. */
QString shownLimitingAminoLabel(const LimitingAminoGroup &group);

/** The "[AMINO_ADVISOR_GATE]" line; only with QVN_DEBUG_AMINO_DATA. */
void logAminoAdviceGate(const RecipeCompositionInsight &insight, bool allowDetailed);

/** The "[AMINO_ADVISOR_APPLIED]" line; only with QVN_DEBUG_AMINO_DATA. */
void logAminoAdviceApplied(const QString &limitingLabel, const QString &dominantSource,
                           const QString &confidenceLabel);
