#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct Ingredient;
class IngredientKeyIndex;

/** Outcome of resolving an id and a name against the catalog. */
enum class IngredientResolutionKind {
    EXACT_CANONICAL_ID, ///< resolved: the id's key is a compatible row's id
    EXPLICIT_PROVEN_ALIAS, ///< resolved: a legacy id with a proven alias to a row
    EXACT_STABLE_DISPLAY_MATCH, ///< resolved: exactly one compatible row has that display name
    AMBIGUOUS_DISPLAY_NAME, ///< not resolved: several compatible rows share the display name
    FUZZY_FAMILY_CANDIDATE_ONLY, ///< not resolved: only family candidates, offered never applied
    UNRESOLVED, ///< nothing found
};

/** The enumerator's own name, e.g. "EXACT_CANONICAL_ID". */
QString ingredientResolutionKindName(IngredientResolutionKind kind);

/** Result of `IngredientIdentity::resolve`. */
struct IngredientResolution
{
    IngredientResolutionKind kind = IngredientResolutionKind::UNRESOLVED;
    bool resolved = false;
    /** The resolved row's id; empty when not resolved. */
    QString ingredientId;
    /** The resolved row's display name; empty when not resolved. */
    QString displayName;
    /** Position of the resolved row in the catalog vector, -1 when none. */
    int catalogIndex = -1;
    /** Ids offered for an ambiguous or fuzzy outcome (at most 8 for fuzzy). */
    QStringList candidateIds;
    /** Name of `kind`. */
    QString kindName = ingredientResolutionKindName(IngredientResolutionKind::UNRESOLVED);
};

namespace IngredientIdentity {

/**
 * Whether a catalog row may stand in a recipe line of kind `lineKind` (both
 * compared trimmed and lower-cased): dry lines take dry rows, liquid lines liquid
 * and flavour rows, oil lines oil and liquid rows, flavour lines flavour and liquid
 * rows; an empty or unknown line kind takes any row.
 */
bool isKindCompatible(const Ingredient &ingredient, const QString &lineKind);

/** First row whose id has the canonical key of `key`, or nullptr (also for an empty key). */
const Ingredient *findByCanonicalId(const QList<Ingredient> &catalog, const QString &key);

/**
 * Which catalog row the id and the name denote for a line of kind `lineKind`, tried
 * in this order: exact canonical id, proven alias (only for an id that no row
 * carries, and only to a row that exists), unique display name (never for generic
 * family names), family candidates (at most 8, best score first). `index` must have
 * been built from `catalog`; an index of another size is ignored and rebuilt.
 */
IngredientResolution resolve(const QString &id, const QString &name, const QString &lineKind,
                             const QList<Ingredient> &catalog, const IngredientKeyIndex &index);

/** `resolve` with an index built for this one call; prefer the indexed form in loops. */
IngredientResolution resolve(const QString &id, const QString &name, const QString &lineKind,
                             const QList<Ingredient> &catalog);

} // namespace IngredientIdentity
