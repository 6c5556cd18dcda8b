/*
 * Derives texts and flags from a catalog in one pass and hands the finished set out through a
 * shared pointer. A catalog view made for a revision gets the remembered set or a newly built one,
 * while the keyword classes are filled in row by row on request. Rows are addressed by catalog
 * position, so a set has to be read with the indices of the catalog it was built from.
 */
#include "guided/GuidedCatalog.h"

#include "catalog/IngredientNameLocalizer.h"

#include "guided/GuidedBaseMixSlots.h"
#include "guided/GuidedItemAmounts.h"
#include "guided/GuidedMarineKinds.h"
#include "guided/GuidedStructuredClassifiers.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>

namespace {

// Relaxed order is enough because the counter guards no other data. It counts constructions, so
// revision 0 builds are included.
std::atomic<quint64> g_builds{0};

} // namespace

GuidedCatalogTexts::GuidedCatalogTexts(const IngredientCatalog &catalog)
{
    g_builds.fetch_add(1, std::memory_order_relaxed);
    m_rows.reserve(catalog.size());
    for (const Ingredient &ingredient : catalog) {
        Row row;
        row.searchText = guidedIngredientSearchText(ingredient);
        row.nameKey = ingredient.name.trimmed().toLower();
        row.idTrimmed = ingredient.id.trimmed();
        row.phase = guidedIngredientPhase(ingredient);
        // Reads the search text stored in the row above, so that assignment has to come first.
        row.liquid = guidedIsLiquidIngredient(ingredient, row.searchText);
        m_rows.append(std::move(row));
    }
}

GuidedCatalogTexts::Classes GuidedCatalogTexts::classify(const Ingredient &ingredient, const QString &searchText)
{
    Classes c;
    c.shelfKind = int(guidedStructuredKindOf(ingredient, searchText));
    c.structuredBucket = int(guidedStructuredBucketOf(ingredient, searchText));
    c.dryFunctionalKind = int(guidedDryFunctionalKindOf(searchText));
    c.baseMixSlot = int(guidedBaseMixSlotOf(ingredient, searchText));
    c.baseMixScore = guidedBaseMixPreferenceScore(ingredient, searchText);
    c.anchorRole = guidedSolubleAttractorKind(ingredient, searchText);
    c.anchorScore = guidedMarineMealKind(ingredient, searchText);
    c.marineProteinKind = guidedMarineProteinKind(searchText);
    return c;
}

GuidedCatalogTexts::Classes GuidedCatalogTexts::classes(qsizetype index, const Ingredient &ingredient) const
{
    QMutexLocker lock(&m_classesMutex);
    const auto found = m_classes.constFind(index);
    if (found != m_classes.constEnd())
        return *found;
    // The lock is still held here, so two threads asking for the same row do not both classify it.
    const Classes computed = classify(ingredient, m_rows[index].searchText);
    m_classes.insert(index, computed);
    return computed;
}

std::shared_ptr<const GuidedCatalogTexts> GuidedCatalogTexts::forCatalog(const IngredientCatalog &catalog,
                                                                          quint64 revision)
{
    if (revision == 0)
        return std::make_shared<const GuidedCatalogTexts>(catalog);
    // One remembered set: the session's catalog changes rarely and every
    // guided call in between asks for the same revision.
    static QMutex mutex;
    static quint64 lastRevision = 0;
    static const void *lastStorage = nullptr;
    static qsizetype lastSize = -1;
    static std::shared_ptr<const GuidedCatalogTexts> last;
    QMutexLocker lock(&mutex);
    // Storage and size are compared besides the revision, so a catalog held elsewhere under an
    // equal number does not get these rows.
    if (last && lastRevision == revision && lastStorage == catalog.constData() && lastSize == catalog.size())
        return last;
    // Replacing the remembered set leaves an older one alive for callers that still hold its
    // pointer.
    last = std::make_shared<const GuidedCatalogTexts>(catalog);
    lastRevision = revision;
    lastStorage = catalog.constData();
    lastSize = catalog.size();
    return last;
}

quint64 GuidedCatalogTexts::buildCount()
{
    return g_builds.load(std::memory_order_relaxed);
}

GuidedCatalog GuidedCatalog::of(const IngredientCatalog *catalog, quint64 revision)
{
    GuidedCatalog result;
    result.ingredients = catalog;
    // With a null catalog `texts` stays null too, so check `isEmpty` before reading a row's text.
    if (catalog)
        result.texts = GuidedCatalogTexts::forCatalog(*catalog, revision);
    return result;
}

QString GuidedCatalog::displayName(qsizetype index, const QString &fallback) const
{
    if (index < 0 || index >= size())
        return fallback;
    return IngredientNameLocalizer::displayName(at(index), language);
}
