#pragma once

#include "catalog/RowKeyTable.h"
#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <span>
#include <utility>

struct InsightConfig;

/**
 * What the advice looks up in the catalog, kept with the catalog's preparation,
 * so that a candidate search or a name costs the same whatever the catalog's
 * size: every row's match texts (`normalizeMatchText` of its name and id), the
 * first row of an id's match key, of a match name and of a folded id, and,
 * remembered as they are asked for, the rows that match a keyword list, the
 * best of them for a request and the rows' display names under the current
 * ingredient names. The match texts, the tables and the keyword rows follow
 * from the rows' ids and names alone, so the preparations of one lineage (an
 * edit that kept every id, name and category) share them: an edit of a row's
 * values or flags costs no pass over the catalog. The rest is per preparation.
 * Row numbers are positions in the catalog the preparation describes; the
 * index holds no rows, so the caller hands the rows in where their fields are
 * read. Any thread may use it: the tables are immutable, the memos sit behind
 * locks.
 */
class AdviceCatalogIndex
{
public:
    using Ptr = std::shared_ptr<const AdviceCatalogIndex>;

    /**
     * The index of `config.catalog`, kept with its preparation (the one in
     * `config`, else the shared one of its revision); null without a catalog.
     */
    static Ptr of(const InsightConfig &config);

    /**
     * The index of `catalog` when the analysis on this thread runs with its
     * preparation (see `PreparedCatalogScope`), else null: callers then scan.
     */
    static Ptr ofScoped(const IngredientCatalog &catalog);

    /**
     * The index of the catalog `row` belongs to when the analysis on this
     * thread runs with that catalog's preparation, with the row's position in
     * `position`; else null.
     */
    static Ptr holding(const Ingredient *row, qsizetype *position);

    /** Indexes `rows` without sharing the result (tests). */
    explicit AdviceCatalogIndex(std::span<const Ingredient> rows);

    qsizetype size() const { return m_tables->matchIds.size(); }

    /** `normalizeMatchText` of row `row`'s name / id. */
    const QString &matchName(qsizetype row) const { return m_tables->matchNames.at(row); }
    const QString &matchId(qsizetype row) const { return m_tables->matchIds.at(row); }

    /** First row whose `normalizeMatchKey(id)` is `key` (non-empty), or -1. */
    int firstRowOfMatchKey(const QString &key) const { return firstOf(m_tables->firstByMatchKey, key); }
    /** First row whose `normalizeMatchText(name)` is `name` (non-empty), or -1. */
    int firstRowOfMatchName(const QString &name) const { return m_tables->matchNames.firstRowOf(name); }
    /** First row whose trimmed, lower-cased id is `id` (non-empty), or -1. */
    int firstRowOfFoldedId(const QString &id) const { return firstOf(m_tables->firstByFoldedId, id); }

    /**
     * The rows whose match name or match id contains one of `keywords`
     * (normalised already), in catalog order.
     */
    QList<int> rowsMatching(const QStringList &keywords) const;

    /**
     * Of the rows matching `keywords`, the first with the best catalog score of
     * the advice's searches: +25 when it also matches `preferred`, +1 when the
     * user added it (read from `catalog`, the catalog this index describes).
     * -1 when no row matches. Both lists are normalised already.
     */
    int bestRowMatching(const QStringList &keywords, const QStringList &preferred,
                        const IngredientCatalog &catalog) const;

    /** `IngredientNameLocalizer::displayName` of `ingredient`, the row at `row`, in `language`, as the names stand now. */
    QString displayName(const Ingredient &ingredient, qsizetype row, const DisplayLanguage &language) const;

    /** Whether this index and `other` share their match texts, tables and keyword rows (one lineage). */
    bool sharesMatchTables(const AdviceCatalogIndex &other) const { return m_tables == other.m_tables; }

    /** What follows from the rows' ids and names: shared by the indexes of one lineage. */
    struct MatchTables
    {
        explicit MatchTables(std::span<const Ingredient> rows);
        /**
         * The tables of `before` (of a catalog with the same ids) after the rows
         * `renamed` took the names `rows` gives them: only those rows' match
         * names are made again, kept beside the tables made from every row,
         * which stay shared with `before`.
         */
        MatchTables(const MatchTables &before, std::span<const Ingredient> rows, const QList<int> &renamed);

        /** Every row's match name with the first row of each. */
        RowKeyTable matchNames;
        QList<QString> matchIds;
        /**
         * Every row's match name and id, each followed by a separator no
         * normalised keyword holds, so one search over all rows finds a
         * keyword where a per-row test would; `rowEnds` is where each row's
         * part ends. Made from the match names shared by every rename of one
         * catalog (`RowKeyTable::sharedKeys`): the renamed rows are tested
         * one by one.
         */
        struct JoinedTexts
        {
            QString allTexts;
            QList<qsizetype> rowEnds;
        };
        std::shared_ptr<const JoinedTexts> joined;
        QHash<QString, int> firstByMatchKey;
        QHash<QString, int> firstByFoldedId;

        mutable std::mutex memoMutex;
        mutable QHash<QStringList, QList<int>> rowsByKeywords;

    private:
        /** `joined` from the shared match names and the ids. */
        void joinTexts();
    };

    /** The index over `tables` (of a catalog with the ids and names they were made from). */
    explicit AdviceCatalogIndex(std::shared_ptr<const MatchTables> tables);

private:
    static int firstOf(const QHash<QString, int> &table, const QString &key)
    {
        return key.isEmpty() ? -1 : table.value(key, -1);
    }

    std::shared_ptr<const MatchTables> m_tables;

    mutable std::mutex m_memoMutex;
    mutable QHash<std::pair<QStringList, QStringList>, int> m_bestRows;
    mutable quint64 m_namesRevision = 0;
    mutable DisplayLanguage m_namesLanguage;
    mutable QHash<qsizetype, QString> m_displayNames;
};
