#include "IngredientResolution.h"

#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientIdentity.h"
#include "catalog/IngredientKeyIndex.h"
#include "core/Ingredient.h"

#include <algorithm>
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

} // namespace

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

bool isKindCompatible(const Ingredient &ingredient, const QString &lineKind)
{
    const QString kind = lineKind.trimmed().toLower();
    const QString tab = ingredient.tab.trimmed().toLower();
    if (kind.isEmpty())
        return true;
    if (kind == QLatin1String("liquid"))
        return tab == QLatin1String("liquid") || tab == QLatin1String("flavour");
    if (kind == QLatin1String("dry"))
        return tab == QLatin1String("dry");
    if (kind == QLatin1String("oil"))
        return tab == QLatin1String("oil") || tab == QLatin1String("liquid");
    if (kind == QLatin1String("flavour") || kind == QLatin1String("flavor"))
        return tab == QLatin1String("flavour") || tab == QLatin1String("liquid");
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

IngredientResolution resolve(const QString &id, const QString &name, const QString &lineKind,
                             const QList<Ingredient> &catalog, const IngredientKeyIndex &index)
{
    if (index.size() != catalog.size())
        return resolve(id, name, lineKind, catalog);

    const QString idKey = canonicalIngredientKey(id);
    if (!idKey.isEmpty()) {
        const int exact = index.firstIndexOfIdKey(idKey);
        if (exact >= 0 && isKindCompatible(catalog.at(exact), lineKind))
            return resolvedFrom(IngredientResolutionKind::EXACT_CANONICAL_ID, catalog, exact);
        // An alias never moves an id that is a row of this catalog, and never to an
        // id that no row carries.
        const QString target = applicableProvenAliasId(id, index);
        if (!target.isEmpty()) {
            const int aliased = index.firstIndexOfIdKey(canonicalIngredientKey(target));
            return resolvedFrom(IngredientResolutionKind::EXPLICIT_PROVEN_ALIAS, catalog, aliased);
        }
    }

    const QString nameKey = canonicalIngredientKey(name);
    if (!nameKey.isEmpty() && !isGenericFamilyName(name) && !isGenericFamilyName(id)) {
        QList<int> matches;
        for (int row : index.indicesOfNameKey(nameKey)) {
            if (isKindCompatible(catalog.at(row), lineKind))
                matches.append(row);
        }
        if (matches.size() == 1)
            return resolvedFrom(IngredientResolutionKind::EXACT_STABLE_DISPLAY_MATCH, catalog,
                                matches.constFirst());
        if (matches.size() > 1) {
            QStringList ids;
            for (int row : std::as_const(matches))
                ids.append(catalog.at(row).id);
            return unresolvedWith(IngredientResolutionKind::AMBIGUOUS_DISPLAY_NAME, ids);
        }
    }

    const QStringList keysA = candidateKeysForIdAndName(id, name, index);
    struct Scored
    {
        int row;
        int score;
    };
    QList<Scored> scored;
    for (int row : index.indicesSharingAnyKey(keysA)) {
        const Ingredient &entry = catalog.at(row);
        const int score = candidateScore(keysA, name, index.rowKeys(row), entry.name,
                                         isKindCompatible(entry, lineKind));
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
        appendIfAbsent(ids, catalog.at(s.row).id);
    }
    if (!ids.isEmpty())
        return unresolvedWith(IngredientResolutionKind::FUZZY_FAMILY_CANDIDATE_ONLY, ids);
    return unresolvedWith(IngredientResolutionKind::UNRESOLVED, {});
}

IngredientResolution resolve(const QString &id, const QString &name, const QString &lineKind,
                             const QList<Ingredient> &catalog)
{
    const IngredientKeyIndex index(catalog);
    return resolve(id, name, lineKind, catalog, index);
}

} // namespace IngredientIdentity
