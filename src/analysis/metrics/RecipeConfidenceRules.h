#pragma once

#include "analysis/metrics/RecipeConfidence.h"

class PreparedCatalog;
struct AminoLimitingResult;

/*
 * The parts of the recipe confidence evaluation that its source files share.
 * Not for other callers: use `RecipeConfidence`.
 */
namespace RecipeConfidenceRules {

/** What the gap and strength rules read besides the evidence. */
struct RuleInputs
{
    const ConfidenceEvidenceSummary *evidence = nullptr;
    const Recipe *recipe = nullptr;
    const AminoLimitingResult *amino = nullptr;
    /** 0 boilie, 1 wafter, 2 popup. */
    qint32 baitKind = 0;
    /** The functional-systems balance's overall confidence, 0..1. */
    double functionalConfidence01 = 0.0;
};

/**
 * The evidence pass; `prepared`, when given, must describe `catalog` and turns
 * the per-line catalog scans into hash lookups.
 */
ConfidenceEvidenceSummary collectEvidence(const Recipe &recipe, const QList<Ingredient> *catalog,
                                          const PreparedCatalog *prepared, const IngredientIntelligenceMap *intelligence);

/** The data gaps of a non-empty recipe, in rule order. */
QList<RecipeConfidenceIssue> dataGaps(const RuleInputs &inputs);

/** The data strengths of a non-empty recipe, in rule order. */
QList<RecipeConfidenceStrength> dataStrengths(const RuleInputs &inputs);

} // namespace RecipeConfidenceRules
