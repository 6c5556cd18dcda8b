#pragma once

#include "analysis/results/RecipeCompositionInsight.h"
#include "core/BaitType.h"
#include "core/RecipeLineType.h"

#include <QHash>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include <list>
#include <memory>
#include <mutex>
#include <optional>

/**
 * Everything a composition analysis reads, as a value: two requests with equal
 * keys give the same insight. Line amounts and mix values are held on a grid of
 * a millionth so that a recipe and its scaled copy, both on the dry kilogram,
 * share an entry despite rounding in the last bit. The catalog is known by its
 * storage, size and revision, the category map by its address and revision,
 * the inventory rows by their revision (owner revisions or content fingerprints,
 * see `InsightConfig`); the knowledge by its snapshot generation; the texts by
 * the interface language they were translated into and the ingredient names'
 * revision. When the improvement advice runs, the key also holds what the
 * advice reads besides the analysis (its deferral switches, the optimization
 * profile, the goal profile), so the stored advice answers a hit; without
 * advice those stay at their defaults and every request shares the entry.
 * Options that only the stages rerun on a hit read (usage purpose, caller
 * tag …) are not part of it.
 */
struct InsightCacheKey
{
    /** One analysed line as the stages read it. */
    struct Line
    {
        QString ingredientId;
        QString name;
        RecipeLineType type = RecipeLineType::Dry;
        qint64 microGrams = 0;
        int ingredientIndex = -1;

        friend bool operator==(const Line &, const Line &) = default;
    };

    QList<Line> lines;
    /**
     * `linesHash(lines)`, set with the lines: a key's hash reads it instead of
     * hashing every line again. A key whose value does not match its lines
     * only misses.
     */
    size_t linesHashValue = 0;
    BaitType baitType = BaitType::Boilie;
    qint64 eggLiquidMicroMl = 0;
    qint64 eggsPerKgMicro = 0;
    qint64 mlPerEggMicro = 0;
    qint64 extraWaterMicroMl = 0;
    /** -1 while no egg source mode is chosen. */
    int eggSourceMode = -1;
    bool eggSourceExplicit = false;
    int massAccountingMode = 0;
    /** Whether the post-score stages run (the core then writes the influence lines). */
    bool postScoreRuns = true;
    /** An entry of `analyzeStructureScores`: its structural scores only. */
    bool structureScoresOnly = false;
    /** Whether the improvement advice runs, and what it reads besides the analysis. */
    bool adviceRuns = false;
    bool adviceDefersBinding = false;
    bool adviceDefersSolubilityHardness = false;
    qint32 adviceOptimizationProfile = -1;
    /** The recipe's goal profile, trimmed. */
    QString adviceGoalProfile;
    /** Whether the scores may come from a performance copy without preservation lines, and under which profile. */
    bool preservationCopy = true;
    qint32 preservationProfile = 0;
    /** The score profile (egg advice, pop-up weights) and whether profile weights apply. */
    qint32 profile = 0;
    bool useProfileWeights = false;
    quint64 snapshotGeneration = 0;
    const void *catalogData = nullptr;
    qsizetype catalogSize = 0;
    quint64 catalogRevision = 0;
    const void *categoryMap = nullptr;
    quint64 categoryMapRevision = 0;
    quint64 inventoryRevision = 0;
    QString language;
    /** Ingredient names forced to English. */
    bool englishNames = false;
    /** `IngredientNameLocalizer::namesRevision` when the key was made. */
    quint64 namesRevision = 0;

    friend bool operator==(const InsightCacheKey &, const InsightCacheKey &) = default;

    /** A value on the key's grid of a millionth. */
    static qint64 micro(double value);

    /** The hash of `lines` that `linesHashValue` holds. */
    static size_t linesHash(const QList<Line> &lines);
};

size_t qHash(const InsightCacheKey::Line &line, size_t seed = 0);
size_t qHash(const InsightCacheKey &key, size_t seed = 0);

/**
 * Complete analyses by cache key; each insight carries its own score trace, so
 * a hit restores it. An entry made with the advice holds the advice too. An
 * entry is held once and handed out shared, so a hit copies it outside the
 * lock, once, or not at all; a reader keeps what it was handed after the entry
 * is evicted. Bounded twice: by a count of entries and by the bytes they hold
 * (each entry weighed once when stored, `insightHeapBytes` plus its key), since
 * an analysis with the advice holds a hundred times what an empty one does.
 * The least recently used entries go first when either bound is passed; the
 * entry just stored always stays. Everything is dropped when the knowledge
 * snapshot generation or the catalog revision changes, so old entries do not
 * hold memory; so are the entries of a stock other than the one stored last.
 * All operations take one lock, so any thread may use it.
 */
class InsightCache
{
public:
    /**
     * A cache of at most `capacity` entries (at least 1) holding at most `budgetBytes` between
     * them, and only the entries of the inventory revision stored last.
     */
    explicit InsightCache(int capacity = 128, qsizetype budgetBytes = kDefaultBudgetBytes);

    /**
     * 4 MB: the working set of a session (the recipes being edited with and
     * without the advice, compare's two, the insights page's, each in the
     * language switched back from) is a dozen or two entries of 40–150 kB,
     * and it is always among the latest stored: every amount edit and every
     * batch that changes the stock makes new keys that are not asked for
     * again. Twice the budget answered no more of a long session's look-ups
     * and kept 4 MB more, filling for the session's first half hour when its
     * work is mostly batches.
     */
    static constexpr qsizetype kDefaultBudgetBytes = qsizetype(4) * 1024 * 1024;

    /**
     * Drops every entry when `generation` or `catalogRevision` differs from
     * those of the entries held; remembers them for the next call.
     */
    void prepare(quint64 generation, quint64 catalogRevision);

    /** The entry under `key`, marked as most recently used; null when absent. */
    std::shared_ptr<const RecipeCompositionInsight> find(const InsightCacheKey &key);

    /**
     * Inserts or replaces the entry under `key` as the most recently used,
     * then evicts the least recently used ones while the count or the bytes
     * are past their bound.
     */
    void store(const InsightCacheKey &key, const RecipeCompositionInsight &insight);

    /** Drops every entry. */
    void clear();

    /** Number of entries held. */
    int size() const;

    /** The estimated bytes the entries held take, keys included. */
    qsizetype bytes() const;

    /** How many `find` calls found their entry and how many did not, since the cache was made. */
    struct Lookups
    {
        quint64 hits = 0;
        quint64 misses = 0;
    };
    Lookups lookups() const;

    /** The most entries held at once. */
    int capacity() const { return m_capacity; }

    /** The most bytes held at once (see `bytes`). */
    qsizetype budgetBytes() const { return m_budgetBytes; }

    /** The estimated bytes `insight` stored under `key` takes. */
    static qsizetype entryBytes(const InsightCacheKey &key, const RecipeCompositionInsight &insight);

private:
    struct Entry
    {
        InsightCacheKey key;
        std::shared_ptr<const RecipeCompositionInsight> insight;
        qsizetype bytes = 0;
    };
    using Order = std::list<Entry>;

    void drop(Order::iterator entry);
    /**
     * Makes `revision` the one stored last; drops every entry of another. Every batch
     * committed and every stock change makes new rows, and an analysis of the stock before
     * is then no longer asked for (a stock that comes back after a deleted batch is rare),
     * yet it stayed until the budget pushed it out, and a working day of batches filled the
     * cache to its budget with them. Every view keys the session's stock by its rows'
     * fingerprint (`AppSession::inventoryRowsFingerprint`), so the entries of the stock
     * before are the amount edits made before the last batch and the advice's changed
     * copies of them, which no view asks for again.
     */
    void noteInventoryRevision(quint64 revision);

    mutable std::mutex m_mutex;
    int m_capacity;
    qsizetype m_budgetBytes;
    qsizetype m_bytes = 0;
    Lookups m_lookups;
    quint64 m_generation = 0;
    quint64 m_catalogRevision = 0;
    /** The inventory revision of every entry held; none while nothing was stored. */
    std::optional<quint64> m_inventoryRevision;
    /** Most recently used first. */
    Order m_order;
    QHash<InsightCacheKey, Order::iterator> m_index;
};
