#pragma once

#include "core/Ingredient.h"
#include "guided/GuidedIngredientTests.h"

#include <QList>
#include <QString>

#include <memory>

/**
 * What the guided rules read of every catalog ingredient, computed once per
 * catalog revision: the guided search text, the trimmed and lower-cased name,
 * the trimmed id, the phase and the planning liquid test. Immutable once built.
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
};

/**
 * The effective catalog as the guided rules see it: the ingredients (may be
 * absent) and their texts of the current revision. A cheap value to pass.
 */
struct GuidedCatalog
{
    const IngredientCatalog *ingredients = nullptr;
    std::shared_ptr<const GuidedCatalogTexts> texts;

    /** The catalog with its texts of `revision` (see `GuidedCatalogTexts::forCatalog`); null stays empty. */
    static GuidedCatalog of(const IngredientCatalog *catalog, quint64 revision);

    qsizetype size() const { return ingredients ? ingredients->size() : 0; }
    bool isEmpty() const { return size() == 0; }
    const Ingredient &at(qsizetype index) const { return ingredients->at(index); }
    const QString &searchText(qsizetype index) const { return texts->searchText(index); }
};
