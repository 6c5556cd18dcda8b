#pragma once

#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/catalogprep/RowContent.h"
#include "core/LruCache.h"
#include "core/SharedMemo.h"

#include <QHash>
#include <QList>
#include <QVarLengthArray>

#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

/**
 * The rows of a catalog a remembered value was computed from. `known` is
 * false when the value may have read other rows too (a reference or mapped
 * row): such a value is never carried to another preparation.
 */
struct CatalogRowReads
{
    bool known = true;
    QVarLengthArray<qsizetype, 2> rows;
};

/**
 * A process-wide memo of values computed from a few rows of a prepared
 * catalog (and from shared `data`, such as a knowledge snapshot, compared by
 * address). An edit of one row gives the catalog a new preparation of the
 * same lineage; a value remembered under an earlier preparation is served
 * again only when each row it read still holds the same values, compared
 * field by field, so an edit re-resolves only the lines that read the edited
 * row. The value's pointers into the catalog are moved to the new storage by
 * `rebase`. A per-thread copy for the current preparation takes no lock.
 */
template<typename Key, typename Value>
class CarriedRowMemo
{
public:
    /**
     * The value of `key` under `prepared` (which describes `catalog`):
     * remembered and still good, else `compute()` (run outside any lock).
     * `readsOf(value)` names the rows the value was computed from;
     * `rebase(value, from, to)` moves its row pointers from the storage
     * starting at `from` to the one starting at `to`.
     */
    template<typename Compute, typename ReadsOf, typename Rebase>
    Value get(const PreparedCatalog &prepared, const IngredientCatalog &catalog,
              const std::shared_ptr<const void> &data, const Key &key, Compute compute, ReadsOf readsOf,
              Rebase rebase)
    {
        LocalSlot &local = localSlot();
        if (local.serial != prepared.serial() || local.data.get() != data.get()) {
            local.values.clear();
            local.serial = prepared.serial();
            local.data = data;
        }
        if (const auto it = local.values.constFind(key); it != local.values.cend())
            return it.value();
        std::optional<Value> value = carried(prepared, catalog, data, key, rebase);
        if (!value) {
            value = compute();
            store(prepared, catalog, data, key, *value, readsOf(*value));
        }
        if (local.values.size() >= SharedMemoLimits::kEntries)
            local.values.clear();
        local.values.insert(key, *value);
        return *value;
    }

private:
    struct Entry
    {
        Value value;
        /** The storage the value's row pointers point into. */
        const Ingredient *base = nullptr;
        /** The preparation the entry was last found good for. */
        quint64 serial = 0;
        bool carriable = false;
        /** The rows read, as they were when the value was computed. */
        QList<std::pair<qsizetype, Ingredient>> rows;
    };

    /** A lineage with its shared data; holding both keeps their addresses from being reused. */
    struct Scope
    {
        std::shared_ptr<const void> lineage;
        std::shared_ptr<const void> data;

        friend bool operator==(const Scope &a, const Scope &b)
        {
            return a.lineage.get() == b.lineage.get() && a.data.get() == b.data.get();
        }
    };

    struct LocalSlot
    {
        quint64 serial = 0;
        std::shared_ptr<const void> data;
        QHash<Key, Value> values;
    };

    template<typename Rebase>
    std::optional<Value> carried(const PreparedCatalog &prepared, const IngredientCatalog &catalog,
                                 const std::shared_ptr<const void> &data, const Key &key, Rebase rebase)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        QHash<Key, Entry> *values = m_slots.find(Scope{prepared.lineage(), data});
        if (!values)
            return std::nullopt;
        const auto it = values->find(key);
        if (it == values->end())
            return std::nullopt;
        Entry &entry = it.value();
        if (entry.serial != prepared.serial()) {
            if (!entry.carriable)
                return std::nullopt;
            for (const auto &[row, before] : std::as_const(entry.rows)) {
                if (row >= catalog.size() || !sameRowContent(catalog.at(row), before))
                    return std::nullopt;
            }
            if (entry.base != catalog.constData()) {
                rebase(entry.value, entry.base, catalog.constData());
                entry.base = catalog.constData();
            }
            entry.serial = prepared.serial();
        }
        return entry.value;
    }

    void store(const PreparedCatalog &prepared, const IngredientCatalog &catalog,
               const std::shared_ptr<const void> &data, const Key &key, const Value &value,
               const CatalogRowReads &reads)
    {
        Entry entry{value, catalog.constData(), prepared.serial(), reads.known, {}};
        if (entry.carriable) {
            entry.rows.reserve(reads.rows.size());
            for (const qsizetype row : reads.rows) {
                if (row >= 0 && row < catalog.size())
                    entry.rows.append({row, catalog.at(row)});
            }
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        const Scope scope{prepared.lineage(), data};
        QHash<Key, Entry> *values = m_slots.find(scope);
        if (!values)
            values = &m_slots.insert(scope, {});
        if (values->size() >= SharedMemoLimits::kEntries)
            values->clear();
        values->insert(key, std::move(entry));
    }

    LocalSlot &localSlot() const
    {
        thread_local std::unordered_map<const void *, LocalSlot> perMemo;
        return perMemo[this];
    }

    std::mutex m_mutex;
    LruCache<Scope, QHash<Key, Entry>> m_slots{SharedMemoLimits::kScopes};
};
