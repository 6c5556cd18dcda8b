#pragma once

#include "core/LruCache.h"

#include <QHash>
#include <QList>
#include <QString>

#include <mutex>
#include <optional>
#include <shared_mutex>
#include <unordered_map>

/*
 * Memos of pure functions that every thread shares. The analysis asks for the
 * same few hundred classifications of texts and lines in every run on every
 * thread; remembering them per thread made each new thread (every background
 * advice job, every optimizer worker) pay for all of them again. Each memo
 * keeps a per-thread copy in front of the shared one, so a warm thread takes
 * no lock and threads do not contend; a value is computed once per process
 * (or once per scope), whichever thread asks first. Being memos of pure
 * functions they never change a result. Declare one as a function-local
 * static; values come back as copies.
 *
 * Every memo of this kind, so that one place says what is remembered:
 * - of a text (`SharedMemo`): `canonicalIngredientKey`,
 *   `IngredientIdentity::candidateKeysWithFamily`, `normalizeSignalText`,
 *   `lineSignalFlags`, `scanStyleKeywords` (per name),
 *   `MoistureModel::isHumectantText`, the oil word of `RecipeMath::isOilLine`,
 *   `eggIngredientKind`, `eggLineIdentityKey`, `eggTextClassOf`,
 *   `PreservationSystem::fallbackRole`, `knowledgeEntryTags` (tag lists),
 *   `preservationNameWords`, `preservationClass`, a catalog row's shown name
 *   by its id, name and language under the names revision
 *   (`RowDisplayNames::displayNameIn`) and a line's by its id and name
 *   (`RowDisplayNames::lineDisplayNameIn`), `categoryRole` and
 *   `fallbackSplit` (role groups), `routeAnalysisNote`
 *   (text sections), the phrase families of a finding's text
 *   (`FindingClassification.cpp`), `keywordGroupsOf` (release evidence),
 *   `explanationFromFirstEffect` (relationships) and the key flags of
 *   `writePairRules` (synergies), the fishmeal, yeast extract, hydrolysate,
 *   liver and birdfood tests of a line's key and name
 *   (`writeComplexesAndHints`), the lower-cased description of a line that
 *   the amino estimates read (`AminoLimitingModel.cpp`), the synergy tags of a knowledge entry's
 *   tag text (`writeTagSynergies`), the water and propylene glycol tests of a
 *   line's name (`RecipeMath::isWaterLine`, `isExcludedFromDryProtein`); of
 *   a line's name and id: `isRecipeWaterLine`, `isPreservationLine` and,
 *   without a catalog row, its preservation rule (`classifyLine`);
 * - of a line under a catalog preparation and knowledge snapshot, kept
 *   across a row edit while the rows it read are unchanged (`CarriedRowMemo`,
 *   in `analysis/catalogprep/CarriedRowMemo.h`): the resolved line the
 *   analysis entry hands its stages (`resolvedLinesOf`, its row, keys and
 *   knowledge tags; `ResolvedLines`), the line identity
 *   (`identifyLine`), its dough entry (`collectDoughStructureEntries`), its
 *   egg class without a stock row (`EggSystem.cpp`), a
 *   row's amino profile (`resolveCatalogProfile`) and free-amino type
 *   (`FreeAminoSignal.cpp`); without a catalog the first three per
 *   knowledge snapshot (`ScopedSharedMemo`);
 * - of a line under the knowledge snapshot (`ScopedSharedMemo`): its
 *   role-group identity (`RoleGroups.cpp`);
 * - of a line set under the synergy database: its synergy entries and notes
 *   (`writeSynergyRecords`);
 * - per catalog row of one preparation (`PreparedRowMemo`, in
 *   `analysis/catalogprep/PreparedCatalog.h`): the optimizer's dry-mix
 *   families and the lines' preservation rules (`classifyLine`).
 * The line identity also keeps its tag factors (`LineTagFactors`) and the
 * role-group identity the answers of its tag and key word tests.
 * Per-thread state that is no memo: the last few analysis line lists and
 * their cache-key lines (`RecipeInsightsService.cpp`), the ranges of the last
 * physics table measured (`BaitPhysics::tableRanges`) and the key caches of
 * catalogs analysed without a preparation (`CatalogKeyCache`,
 * `AminoCatalogIndex::forCatalog`).
 */

namespace SharedMemoLimits {
/** Entries a memo holds before it is dropped whole. */
constexpr qsizetype kEntries = 4096;
/** Scopes a scoped memo keeps at once (the session's catalog, an editor's draft …). */
constexpr qsizetype kScopes = 3;
} // namespace SharedMemoLimits

/** A process-wide memo of a pure function of `Key`. */
template<typename Value, typename Key = QString>
class SharedMemo
{
public:
    /** The value of `key`: remembered, else `compute()` (run outside any lock) remembered. */
    template<typename Compute>
    Value get(const Key &key, Compute compute)
    {
        QHash<Key, Value> &local = localValues();
        if (const auto it = local.constFind(key); it != local.cend())
            return it.value();
        std::optional<Value> value;
        {
            std::shared_lock lock(m_mutex);
            if (const auto it = m_values.constFind(key); it != m_values.cend())
                value = it.value();
        }
        if (!value) {
            value = compute();
            std::unique_lock lock(m_mutex);
            if (m_values.size() >= SharedMemoLimits::kEntries)
                m_values.clear();
            m_values.insert(key, *value);
        }
        if (local.size() >= SharedMemoLimits::kEntries)
            local.clear();
        local.insert(key, *value);
        return *value;
    }

private:
    QHash<Key, Value> &localValues() const
    {
        thread_local std::unordered_map<const void *, QHash<Key, Value>> perMemo;
        return perMemo[this];
    }

    mutable std::shared_mutex m_mutex;
    QHash<Key, Value> m_values;
};

/**
 * A process-wide memo of values that depend on shared, immutable data (a
 * catalog preparation, a knowledge snapshot) as well as on a key. `Scope`
 * holds shared pointers to that data and compares them by address: holding
 * them keeps the data alive, so an address can't be reused by other data while
 * the memo remembers it. The values of a few scopes are kept; the least
 * recently used scope goes first.
 */
template<typename Scope, typename Key, typename Value>
class ScopedSharedMemo
{
public:
    /** The value of `key` under `scope`: remembered, else `compute()` (run outside any lock) remembered. */
    template<typename Compute>
    Value get(const Scope &scope, const Key &key, Compute compute)
    {
        Slot &local = localSlot();
        if (!(local.scope == scope)) {
            local.values.clear();
            local.scope = scope;
        }
        if (const auto it = local.values.constFind(key); it != local.values.cend())
            return it.value();
        std::optional<Value> value;
        {
            std::shared_lock lock(m_mutex);
            if (const QHash<Key, Value> *values = m_slots.peek(scope)) {
                if (const auto it = values->constFind(key); it != values->cend())
                    value = it.value();
            }
        }
        if (!value) {
            value = compute();
            std::unique_lock lock(m_mutex);
            QHash<Key, Value> *values = m_slots.find(scope);
            if (!values)
                values = &m_slots.insert(scope, {});
            if (values->size() >= SharedMemoLimits::kEntries)
                values->clear();
            values->insert(key, *value);
        }
        if (local.values.size() >= SharedMemoLimits::kEntries)
            local.values.clear();
        local.values.insert(key, *value);
        return *value;
    }

private:
    struct Slot
    {
        Scope scope{};
        QHash<Key, Value> values;
    };

    Slot &localSlot() const
    {
        thread_local std::unordered_map<const void *, Slot> perMemo;
        return perMemo[this];
    }

    mutable std::shared_mutex m_mutex;
    /** The shared values by scope; a scope not used for a while is dropped whole. */
    LruCache<Scope, QHash<Key, Value>> m_slots{SharedMemoLimits::kScopes};
};
