#include "IngredientResolution.h"

#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientIdentity.h"
#include "catalog/IngredientKeyIndex.h"
#include "core/Ingredient.h"
#include "core/RecipeLine.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr int kMaxFamilyCandidates = 8;

IngredientResolution resolvedFrom(IngredientResolutionKind kind, const QList<Ingredient> &catalog,
                                  int index)
{
    IngredientResolution r;
    r.kind = kind;
    r.resolved = true;
    r.ingredientId = catalog.at(index).id;
    r.displayName = catalog.at(index).name;
    r.catalogIndex = index;
    r.kindName = ingredientResolutionKindName(kind);
    return r;
}

IngredientResolution unresolvedWith(IngredientResolutionKind kind, QStringList candidateIds)
{
    IngredientResolution r;
    r.kind = kind;
    r.candidateIds = std::move(candidateIds);
    r.kindName = ingredientResolutionKindName(kind);
    return r;
}

// The candidate a line was linked to by its catalog index, or -1.
int linkedPosition(int catalogIndex, qsizetype size, const QHash<int, int> *positionOfCatalogIndex)
{
    if (catalogIndex < 0)
        return -1;
    const int position = positionOfCatalogIndex ? positionOfCatalogIndex->value(catalogIndex, -1) : catalogIndex;
    return position < size ? position : -1;
}

// The row of `id` (its canonical key `idKey`) when the line may hold it, else the row of
// its proven alias; none when neither applies.
std::optional<IngredientResolution> resolvedById(const QString &id, const QString &idKey,
                                                 std::optional<RecipeLineType> lineKind,
                                                 const QList<Ingredient> &candidates, const IngredientKeyIndex &index)
{
    const int exact = index.firstIndexOfIdKey(idKey);
    if (exact >= 0 && IngredientIdentity::isKindCompatible(candidates.at(exact), lineKind))
        return resolvedFrom(IngredientResolutionKind::EXACT_CANONICAL_ID, candidates, exact);
    // An alias never moves an id that is a row of this catalog, and never to an
    // id that no row carries.
    const QString target = IngredientIdentity::applicableProvenAliasId(id, index);
    if (target.isEmpty())
        return std::nullopt;
    const int aliased = index.firstIndexOfIdKey(canonicalIngredientKey(target));
    return resolvedFrom(IngredientResolutionKind::EXPLICIT_PROVEN_ALIAS, candidates, aliased);
}

// The row the display name `name` (key `nameKey`) stands for among rows the line may
// hold: the only one, the first of rows of one id, or the one spelled as the line.
// Several ingredients sharing the name give an ambiguous outcome; no row none.
std::optional<IngredientResolution> resolvedByName(const QString &name, const QString &nameKey,
                                                   std::optional<RecipeLineType> lineKind,
                                                   const QList<Ingredient> &candidates, const IngredientKeyIndex &index)
{
    QList<int> matches;
    for (int row : index.indicesOfNameKey(nameKey)) {
        if (IngredientIdentity::isKindCompatible(candidates.at(row), lineKind))
            matches.append(row);
    }
    if (matches.isEmpty())
        return std::nullopt;
    if (matches.size() == 1)
        return resolvedFrom(IngredientResolutionKind::EXACT_STABLE_DISPLAY_MATCH, candidates, matches.constFirst());
    const QString firstIdKey = canonicalIngredientKey(candidates.at(matches.constFirst()).id);
    const bool oneIngredient = !firstIdKey.isEmpty() && std::all_of(matches.cbegin(), matches.cend(), [&](int row) {
        return canonicalIngredientKey(candidates.at(row).id) == firstIdKey;
    });
    if (oneIngredient)
        return resolvedFrom(IngredientResolutionKind::EXACT_STABLE_DISPLAY_MATCH, candidates, matches.constFirst());
    const QString spelled = name.trimmed();
    QList<int> spelledAlike;
    for (int row : std::as_const(matches)) {
        if (candidates.at(row).name.trimmed() == spelled)
            spelledAlike.append(row);
    }
    if (spelledAlike.size() == 1)
        return resolvedFrom(IngredientResolutionKind::EXACT_STABLE_DISPLAY_MATCH, candidates,
                            spelledAlike.constFirst());
    QStringList ids;
    for (int row : std::as_const(matches))
        ids.append(candidates.at(row).id);
    return unresolvedWith(IngredientResolutionKind::AMBIGUOUS_DISPLAY_NAME, ids);
}

// Family candidates of the id and the name: offered, never applied.
IngredientResolution familyCandidates(const IngredientLineQuery &line, const QList<Ingredient> &candidates,
                                      const IngredientKeyIndex &index)
{
    const QStringList keysA = IngredientIdentity::candidateKeysForIdAndName(line.id, line.name, index);
    struct Scored
    {
        int row;
        int score;
    };
    QList<Scored> scored;
    for (int row : index.indicesSharingAnyKey(keysA)) {
        const Ingredient &entry = candidates.at(row);
        const int score = IngredientIdentity::candidateScore(keysA, line.name, index.rowKeys(row), entry.name,
                                                             IngredientIdentity::isKindCompatible(entry, line.kind));
        if (score >= 0)
            scored.append({row, score});
    }
    // Equal scores keep catalog order, so the offer is the same on every run.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const Scored &a, const Scored &b) { return a.score > b.score; });
    QStringList ids;
    for (const Scored &s : std::as_const(scored)) {
        if (ids.size() >= kMaxFamilyCandidates)
            break;
        IngredientIdentity::appendIfAbsent(ids, candidates.at(s.row).id);
    }
    if (!ids.isEmpty())
        return unresolvedWith(IngredientResolutionKind::FUZZY_FAMILY_CANDIDATE_ONLY, ids);
    return unresolvedWith(IngredientResolutionKind::UNRESOLVED, {});
}

} // namespace

IngredientLineQuery IngredientLineQuery::of(const RecipeLine &line)
{
    return {line.ingredientId, line.name, line.type, line.ingredientIndex};
}

QString ingredientResolutionKindName(IngredientResolutionKind kind)
{
    switch (kind) {
    case IngredientResolutionKind::EXACT_CANONICAL_ID:
        return QStringLiteral("EXACT_CANONICAL_ID");
    case IngredientResolutionKind::EXPLICIT_PROVEN_ALIAS:
        return QStringLiteral("EXPLICIT_PROVEN_ALIAS");
    case IngredientResolutionKind::EXACT_STABLE_DISPLAY_MATCH:
        return QStringLiteral("EXACT_STABLE_DISPLAY_MATCH");
    case IngredientResolutionKind::AMBIGUOUS_DISPLAY_NAME:
        return QStringLiteral("AMBIGUOUS_DISPLAY_NAME");
    case IngredientResolutionKind::FUZZY_FAMILY_CANDIDATE_ONLY:
        return QStringLiteral("FUZZY_FAMILY_CANDIDATE_ONLY");
    case IngredientResolutionKind::UNRESOLVED:
        break;
    }
    return QStringLiteral("UNRESOLVED");
}

namespace IngredientIdentity {

bool isKindCompatible(const Ingredient &ingredient, std::optional<RecipeLineType> lineKind)
{
    if (!lineKind)
        return true;
    // An ingredient whose form the catalog does not give meets no line of a known kind.
    if (!ingredient.form)
        return false;
    switch (*lineKind) {
    case RecipeLineType::Liquid:
    case RecipeLineType::Flavour:
        return *ingredient.form != RecipeLineType::Dry;
    case RecipeLineType::Dry:
        return *ingredient.form == RecipeLineType::Dry;
    }
    return true;
}

const Ingredient *findByCanonicalId(const QList<Ingredient> &catalog, const QString &key)
{
    const QString k = canonicalIngredientKey(key);
    if (k.isEmpty())
        return nullptr;
    for (const Ingredient &row : catalog) {
        if (canonicalIngredientKey(row.id) == k)
            return &row;
    }
    return nullptr;
}

IngredientResolution resolveLine(const IngredientLineQuery &line, const QList<Ingredient> &candidates,
                                 const IngredientKeyIndex &index, const QHash<int, int> *positionOfCatalogIndex)
{
    if (index.size() != candidates.size())
        return resolveLine(line, candidates, IngredientKeyIndex(candidates), positionOfCatalogIndex);

    // Keys are worked out as a rule needs them: most lines are settled by their id.
    const QString idKey = line.id.isEmpty() ? QString() : canonicalIngredientKey(line.id);
    QString nameKey;
    std::optional<bool> familyName;
    const auto nameKeyOf = [&]() -> const QString & {
        if (nameKey.isNull())
            nameKey = canonicalIngredientKey(line.name);
        return nameKey;
    };
    const auto namesAFamily = [&] {
        if (!familyName)
            familyName = isGenericFamilyName(line.name) || (!idKey.isEmpty() && isGenericFamilyName(line.id));
        return *familyName;
    };

    const int linked = linkedPosition(line.catalogIndex, candidates.size(), positionOfCatalogIndex);
    if (linked >= 0 && isKindCompatible(candidates.at(linked), line.kind)) {
        const Ingredient &row = candidates.at(linked);
        if (!idKey.isEmpty() && (row.id == line.id || canonicalIngredientKey(row.id) == idKey))
            return resolvedFrom(IngredientResolutionKind::EXACT_CANONICAL_ID, candidates, linked);
        if (idKey.isEmpty() && !nameKeyOf().isEmpty() && !namesAFamily()
            && canonicalIngredientKey(row.name) == nameKey)
            return resolvedFrom(IngredientResolutionKind::EXACT_STABLE_DISPLAY_MATCH, candidates, linked);
    }

    if (!idKey.isEmpty()) {
        if (std::optional<IngredientResolution> byId = resolvedById(line.id, idKey, line.kind, candidates, index))
            return *byId;
    }

    if (!nameKeyOf().isEmpty() && !namesAFamily()) {
        if (std::optional<IngredientResolution> byName =
                resolvedByName(line.name, nameKey, line.kind, candidates, index))
            return *byName;
    }
    // Only a name that no row shows is read as an id: among ingredients that share
    // the name, the one whose id happens to spell it is no surer than the others.
    if (idKey.isEmpty() && !nameKey.isEmpty()) {
        if (std::optional<IngredientResolution> asId = resolvedById(line.name, nameKey, line.kind, candidates, index))
            return *asId;
    }
    return familyCandidates(line, candidates, index);
}

IngredientResolution resolve(const QString &id, const QString &name, std::optional<RecipeLineType> lineKind,
                             const QList<Ingredient> &catalog, const IngredientKeyIndex &index)
{
    return resolveLine({id, name, lineKind, -1}, catalog, index);
}

IngredientResolution resolve(const QString &id, const QString &name, std::optional<RecipeLineType> lineKind,
                             const QList<Ingredient> &catalog)
{
    const IngredientKeyIndex index(catalog);
    return resolve(id, name, lineKind, catalog, index);
}

} // namespace IngredientIdentity
