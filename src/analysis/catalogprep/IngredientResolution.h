#pragma once

#include "core/RecipeLineType.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct Ingredient;
struct RecipeLine;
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

/** What a recipe line says of its ingredient, as the resolver reads it. */
struct IngredientLineQuery
{
    QString id;
    QString name;
    /** The line's kind; none takes any row. */
    std::optional<RecipeLineType> kind;
    /** The catalog index the line was last linked to; -1 for none. */
    int catalogIndex = -1;

    /** The id, name, kind and catalog index of `line`: the one place a line is read for resolving. */
    static IngredientLineQuery of(const RecipeLine &line);
};

/** Result of `IngredientIdentity::resolveLine`. */
struct IngredientResolution
{
    IngredientResolutionKind kind = IngredientResolutionKind::UNRESOLVED;
    bool resolved = false;
    /** The resolved row's id; empty when not resolved. */
    QString ingredientId;
    /** The resolved row's display name; empty when not resolved. */
    QString displayName;
    /** Position of the resolved row in the candidate list (the catalog vector), -1 when none. */
    int catalogIndex = -1;
    /** Ids offered for an ambiguous or fuzzy outcome (at most 8 for fuzzy). */
    QStringList candidateIds;
    /** Name of `kind`. */
    QString kindName = ingredientResolutionKindName(IngredientResolutionKind::UNRESOLVED);
};

namespace IngredientIdentity {

/**
 * Whether a catalog row may stand in a recipe line of kind `lineKind` (the row's
 * form compared trimmed and lower-cased): dry lines take dry rows, liquid lines
 * liquid, flavour and oil rows, flavour lines flavour and liquid rows; no line
 * kind takes any row.
 */
bool isKindCompatible(const Ingredient &ingredient, std::optional<RecipeLineType> lineKind);

/** First row whose id has the canonical key of `key`, or nullptr (also for an empty key). */
const Ingredient *findByCanonicalId(const QList<Ingredient> &catalog, const QString &key);

/**
 * Which of `candidates` a recipe line stands for: the one order of rules the
 * analysis, the costs and the stock all decide by, so a line never reads one
 * ingredient's analysis and another's price. Every rule takes only rows of a kind
 * the line may hold (`isKindCompatible`), and the first row wins among rows of one id:
 * 1. the row the line was linked to (`catalogIndex`), when it carries the line's
 *    id, or for a line without id its name (a catalog position alone says
 *    nothing: it moves when the catalog changes);
 * 2. the line's id (canonical key), else its proven alias (only for an id that no
 *    row carries, and only to a row that exists); an unknown id goes on to the name;
 * 3. the name: the one row with that display name; rows of one id sharing it are
 *    one ingredient; of several ingredients sharing it, the one spelled exactly
 *    as the line, else none (`AMBIGUOUS_DISPLAY_NAME`). Generic family names
 *    (Fish Meal, Whey, ...) name no ingredient here;
 * 4. for a line without id whose name no row shows, its name read as an id
 *    (older recipes wrote an ingredient's former name, the form its id keeps)
 *    or as a proven alias;
 * 5. else family candidates (at most 8, best score first), offered, never applied.
 * `index` must have been built from `candidates`; an index of another size is
 * ignored and rebuilt. `positionOfCatalogIndex` maps a catalog index to the first
 * candidate that stands for it; null when the candidates are the catalog itself.
 */
IngredientResolution resolveLine(const IngredientLineQuery &line, const QList<Ingredient> &candidates,
                                 const IngredientKeyIndex &index,
                                 const QHash<int, int> *positionOfCatalogIndex = nullptr);

/** `resolveLine` for a line of `id`, `name` and kind `lineKind` that was linked to no row. */
IngredientResolution resolve(const QString &id, const QString &name, std::optional<RecipeLineType> lineKind,
                             const QList<Ingredient> &catalog, const IngredientKeyIndex &index);

/** `resolve` with an index built for this one call; prefer the indexed form in loops. */
IngredientResolution resolve(const QString &id, const QString &name, std::optional<RecipeLineType> lineKind,
                             const QList<Ingredient> &catalog);

} // namespace IngredientIdentity
