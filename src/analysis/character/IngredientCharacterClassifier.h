#pragma once

#include "analysis/character/CharacterLanes.h"
#include "core/RecipeLineType.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>

#include <utility>

struct Ingredient;

/*
 * Which character lanes a catalog ingredient feeds, and how far a recipe line
 * takes part in each lane group. Rule-based and deterministic: exact id rules,
 * then a cascade on the secondary category and tags, a primary-category stage
 * when no base identity was found, and late tag rules. The functions keep no
 * state; they consult the process-wide category registry and taxonomy
 * classifier, which load themselves on first use (warm them on the GUI thread
 * before calling from another one).
 */

/** The lane assignments of one ingredient: one per group and lane, ordered, never empty. */
using IngredientCharacterClassification = QList<CharacterLaneAssignment>;

/** How far a recipe line takes part in a lane group. */
namespace CharacterParticipationLevel {
enum Code : int { None = 0, Low = 1, Partial = 2, Full = 3 };
}

/** Participation of one recipe line in the three lane groups. */
struct IngredientCharacterParticipation
{
    int baseLevel = CharacterParticipationLevel::Full;
    int sensoryLevel = CharacterParticipationLevel::Partial;
    int functionalLevel = CharacterParticipationLevel::Partial;
    /** Water, hook-bait material, sweetener, flavour, colour, preservative, humectant, salt or acid. */
    bool technical = false;
    bool water = false;
    /** The colour or the hook-bait material test held, whichever rule decided the levels. */
    bool colourOrHookbaitMaterial = false;
    /** The sweetener or the flavour test held, whichever rule decided the levels. */
    bool sensoryAdditive = false;
};

namespace RecipeCharacter {

/** The ordered, merged lane assignments of a catalog ingredient. */
IngredientCharacterClassification classifyIngredient(const Ingredient &ingredient);

/**
 * Appends the assignments of the exact rule for `trimmedId` (compared
 * case-sensitively) and returns true; returns false and leaves `out` alone
 * when no rule names the id.
 */
bool exactIdRules(const QString &trimmedId, IngredientCharacterClassification &out);

/** A copy of `ingredient` with primary category, secondary category and tag set filled in. */
Ingredient enrichForClassification(const Ingredient &ingredient);

/**
 * The upper-case primary category key: the stored primary id, else the
 * registry's id for the category text, else a keyword of the category text;
 * empty when none is found.
 */
QString primaryCategoryKey(const Ingredient &ingredient);

/**
 * The ingredient's registry tag ids; when it has none, the direction words
 * (SWEET, SPICY, …) found among its functional and intelligence tags.
 */
QSet<QString> characterTags(const Ingredient &ingredient);

/** Merges assignments of one group and lane (stronger evidence, then weight, then tag) and orders them. */
IngredientCharacterClassification normalizeAssignments(const IngredientCharacterClassification &assignments);

/** True when `assignments` hold a sensory assignment of `lane`. */
bool hasSensoryAssignment(const IngredientCharacterClassification &assignments, int lane);

/**
 * How far a recipe line of kind `lineKind` with
 * the catalog ingredient `ingredient` takes part in each lane group. Water and
 * technical additives take part little or not at all.
 */
IngredientCharacterParticipation technicalExclusion(const Ingredient &ingredient, RecipeLineType lineKind);

/** True for "ml", "l", "liquid", "flavour" and "flavor", trimmed and in any case. */
bool isLiquidMeasure(const QString &text);

} // namespace RecipeCharacter

/**
 * The classifications and participations of the ingredients of one catalog
 * lookup, worked out when first asked for. Keyed by ingredient id and line
 * kind only, so it must serve just the lookup it was made for, whose
 * ingredients never change; callers from several threads may share it.
 */
class IngredientCharacterMemo
{
public:
    /** `RecipeCharacter::classifyIngredient(ingredient)`. */
    IngredientCharacterClassification classification(const Ingredient &ingredient);
    /** `RecipeCharacter::technicalExclusion(ingredient, lineKind)`. */
    IngredientCharacterParticipation participation(const Ingredient &ingredient, RecipeLineType lineKind);

private:
    QMutex m_mutex;
    QHash<QString, IngredientCharacterClassification> m_classifications;
    /** By id and line kind. */
    QHash<std::pair<QString, int>, IngredientCharacterParticipation> m_participations;
};
