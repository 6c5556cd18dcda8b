#pragma once

#include "advisor/RecommendationMutation.h"
#include "core/Recipe.h"

#include <QString>

struct RecipeImprovementItem;
struct RecipeLine;

/** Why a suggestion cannot be applied; 0 when it can. */
enum class MutationApplyStatus : int {
    None = 0,
    UnsupportedMutation = 1,
    StaleRecommendation = 2,
    CandidateMissing = 3,
    DonorMissing = 4,
    InsufficientDonor = 5,
    InvalidDose = 6,
    MassBasisUnavailable = 7,
    RecipeNotEditable = 8,
    IdentityMismatch = 9,
    CandidateEqualsDonor = 10,
    DonorNotDry = 11,
    CandidateNotDryCapable = 12,
    MassNotConserved = 13,
    SimulationIncomplete = 14,
};

/** The ingredient change of one advice item, checked for being repeatable. */
struct RecommendationMutation
{
    bool valid = false;
    MutationApplyStatus status = MutationApplyStatus::UnsupportedMutation;
    MutationKind kind = MutationKind::None;
    QString candidateId;
    QString candidateName;
    QString donorId;
    QString donorName;
    /** g per kg of dry mix. */
    double candidateDose = 0.0;
    /** g per kg of dry mix. */
    double donorDose = 0.0;
    /** Trimmed, lower case. */
    QString targetMetric;
    double predictedDelta = 0.0;
    int predictedDeltaPoints = 0;
    double confidence = 0.0;
    /** Content key of the recipe the advice was made for. */
    QString recipeKey;
    bool simulated = false;
    QString targetOutcome;
    /** What the user reads for the change. */
    QString label;
};

/** A mutation checked against the recipe as it is now, with its grams. */
struct RecommendationMutationPlan : RecommendationMutation
{
    double dryMassGrams = 0.0;
    double massScale = 1.0;
    double candidateGrams = 0.0;
    double donorGrams = 0.0;
    bool massBasisValid = false;
    /** None, InvalidDose or MassBasisUnavailable. */
    MutationApplyStatus massBasisStatus = MutationApplyStatus::None;
    double baselineTargetValue = 0.0;
    double expectedTargetValue = 0.0;
    bool hasBaseline = false;
    MutationApplyStatus planStatus = MutationApplyStatus::None;
    bool ready = false;
};

/** The outcome of applying a suggestion to a copy of the recipe. */
struct RecommendationMutationApplyResult
{
    bool applied = false;
    MutationApplyStatus status = MutationApplyStatus::None;
    RecommendationMutation mutation;
    double dryMassGrams = 0.0;
    double massScale = 1.0;
    double candidateGrams = 0.0;
    double donorGrams = 0.0;
    bool massBasisValid = false;
    MutationApplyStatus massBasisStatus = MutationApplyStatus::None;
    /** The recipe given. */
    Recipe before;
    /** The changed recipe; a default recipe unless `applied`. */
    Recipe after;
};

/*
 * Repeating a simulated dry replacement on the real recipe. Every refusal is
 * a status, first failing check first; nothing here throws or keeps state.
 * GUI thread.
 */

/** "None" … "SimulationIncomplete"; a number outside 0..14 reads "UnsupportedMutation". */
QString mutationApplyStatusName(int status);

/** The line is part of the dry mix. */
bool isDryType(RecipeLineType type);

/** False for a blank key; else the line's id or name equals the key, ignoring case. */
bool recipeLineMatchesKey(const RecipeLine &line, const QString &key);

/** The item's change as a mutation tied to `recipeKey`; `valid` when it can be repeated. */
RecommendationMutation recommendationMutationFromAdvice(const RecipeImprovementItem &item, const QString &recipeKey);

/**
 * The mutation checked against `recipe`: the two keys must be equal, the dry
 * mass usable and the donor a dry line holding enough grams. With a baseline
 * the expected target value is baseline + predicted delta.
 */
RecommendationMutationPlan planRecommendationMutation(const RecipeImprovementItem &item, const Recipe &recipe,
                                                      const QString &adviceRecipeKey,
                                                      const QString &currentRecipeKey, double baselineValue,
                                                      bool hasBaseline);

/**
 * The planned change applied to a copy of `recipe` with its dry total kept;
 * `before` always holds `recipe`. A recipe that may not be edited is refused
 * before anything is planned.
 */
RecommendationMutationApplyResult applyRecommendationMutation(const RecipeImprovementItem &item, const Recipe &recipe,
                                                              const QString &adviceRecipeKey,
                                                              const QString &currentRecipeKey, bool editable);
