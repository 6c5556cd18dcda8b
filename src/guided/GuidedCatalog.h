#pragma once

#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"
#include "guided/GuidedIngredientTests.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

#include <memory>

/**
 * What the guided rules read of every catalog ingredient, computed once per
 * catalog revision: the guided search text, the trimmed and lower-cased name,
 * the trimmed id, the phase and the planning liquid test, and on demand the
 * plan's keyword classes. A changed catalog is a new revision.
 */
class GuidedCatalogTexts
{
public:
    explicit GuidedCatalogTexts(const IngredientCatalog &catalog);

    qsizetype size() const { return m_rows.size(); }
    const QString &searchText(qsizetype index) const { return m_rows[index].searchText; }
    /** The name trimmed and lower-cased. */
    const QString &nameKey(qsizetype index) const { return m_rows[index].nameKey; }
    /** The id trimmed. */
    const QString &idTrimmed(qsizetype index) const { return m_rows[index].idTrimmed; }
    GuidedIngredientPhase phase(qsizetype index) const { return m_rows[index].phase; }
    /** `guidedIsLiquidIngredient` of the row. */
    bool isLiquid(qsizetype index) const { return m_rows[index].liquid; }

    /**
     * The keyword classifications of the structured plan, taken once per
     * revision: `GuidedShelfKind`, `GuidedStructuredBucket`,
     * `GuidedDryFunctionalKind`, `GuidedBaseMixSlot` and its preference score,
     * marine anchor role and score, marine protein kind.
     */
    struct Classes
    {
        int shelfKind = 0;
        int structuredBucket = 8;
        int dryFunctionalKind = 7;
        int baseMixSlot = 0;
        int baseMixScore = 0;
        int anchorRole = 0;
        int anchorScore = 0;
        int marineProteinKind = 0;
    };
    /** Of row `index` (whose ingredient is `ingredient`), taken on first request and kept; thread-safe. */
    Classes classes(qsizetype index, const Ingredient &ingredient) const;
    /** The classifications of one ingredient, as the rows hold them. */
    static Classes classify(const Ingredient &ingredient, const QString &searchText);

    /**
     * The texts of `catalog` under `revision`: the last built set when the
     * revision, the catalog's storage and its size are unchanged, else a new
     * set (which then becomes the remembered one). Revision 0 means "not
     * versioned" and always builds. Thread-safe.
     */
    static std::shared_ptr<const GuidedCatalogTexts> forCatalog(const IngredientCatalog &catalog, quint64 revision);
    /** How many sets were built in this process (for the build-once checks). */
    static quint64 buildCount();

private:
    struct Row
    {
        QString searchText;
        QString nameKey;
        QString idTrimmed;
        GuidedIngredientPhase phase = GuidedIngredientPhase::Unknown;
        bool liquid = false;
    };
    QList<Row> m_rows;
    // Classified on demand: most callers need the texts of every row but the
    // classes of only the few selected ones.
    mutable QMutex m_classesMutex;
    mutable QHash<qsizetype, Classes> m_classes;
};

/**
 * The effective catalog as the guided rules see it: the ingredients (may be
 * absent) and their texts of the current revision. A cheap value to pass.
 */
struct GuidedCatalog
{
    const IngredientCatalog *ingredients = nullptr;
    std::shared_ptr<const GuidedCatalogTexts> texts;
    /** The language the builder names the ingredients in. */
    DisplayLanguage language;

    /** The catalog with its texts of `revision` (see `GuidedCatalogTexts::forCatalog`); null stays empty. */
    static GuidedCatalog of(const IngredientCatalog *catalog, quint64 revision);

    qsizetype size() const { return ingredients ? ingredients->size() : 0; }
    bool isEmpty() const { return size() == 0; }
    const Ingredient &at(qsizetype index) const { return ingredients->at(index); }
    const QString &searchText(qsizetype index) const { return texts->searchText(index); }
    /**
     * The name row `index` is shown under in `language` (the rules match on the catalog
     * name instead); `fallback` for an index outside the catalog.
     */
    QString displayName(qsizetype index, const QString &fallback = {}) const;
};

/**
 * Catalog index lists remembered per key for as long as the catalog's texts
 * stay the same, so a keyword list is matched once per catalog revision and
 * not on every preview refresh. `compute` runs under the memo's lock.
 */
class GuidedCatalogIndexMemo
{
public:
    template<typename Compute>
    QList<int> find(const GuidedCatalog &catalog, const QString &key, Compute compute)
    {
        const QMutexLocker locker(&m_mutex);
        if (m_texts.lock() != catalog.texts) {
            m_cached.clear();
            m_texts = catalog.texts;
        }
        if (const auto found = m_cached.constFind(key); found != m_cached.cend())
            return *found;
        const QList<int> matches = compute();
        m_cached.insert(key, matches);
        return matches;
    }

private:
    QMutex m_mutex;
    std::weak_ptr<const GuidedCatalogTexts> m_texts;
    QHash<QString, QList<int>> m_cached;
};
