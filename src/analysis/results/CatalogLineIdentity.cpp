/*
 * Finds the catalog row a recipe line stands for and lays that row's stated values over the line's
 * knowledge record. The lookup goes through a preparation that maps keys to row numbers, which are
 * then turned into pointers into the catalog itself. The preparation must therefore describe the
 * same catalog the pointers are taken from, and a result is usable only while that catalog stays
 * alive and unchanged. Id matches are tried before name matches, and the first hit ends the
 * search.
 */
#include "analysis/results/CatalogLineIdentity.h"

#include "analysis/AnalysisLog.h"
#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientIdentity.h"
#include "analysis/results/CatalogRevision.h"
#include "analysis/results/InsightConfig.h"
#include "catalog/IngredientIntelligence.h"

#include <QHash>

namespace {

// Shared target of both alias tables. It is stored as a plain id, so lookups pass it through
// canonicalIngredientKey before asking the preparation.
const QString kPredigestedMarineMeal = QStringLiteral("predigested_marine_meal");

// Keys are canonicalised here because the table is queried with an already canonical id key; a raw
// spelling as key could miss.
const QHash<QString, QString> &catalogIdAliases()
{
    static const QHash<QString, QString> table{
        {canonicalIngredientKey(QStringLiteral("cpsp_90_pre_digested_fishmeal")), kPredigestedMarineMeal},
    };
    return table;
}

const QHash<QString, QString> &catalogNameAliases()
{
    // Keys get the same stripping as the line name they are compared with. If two spellings reduce
    // to one key, the later insert replaces an equal value, so the table's meaning stays the same.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> built;
        for (const char *text : {"cpsp 90 pre digested fishmeal", "cpsp90 pre digested fishmeal",
                                 "pre digested fishmeal", "predigested fishmeal"})
            built.insert(RecipeMath::stripNonAlphanumeric(QString::fromLatin1(text)), kPredigestedMarineMeal);
        return built;
    }();
    return table;
}

// Accepts a set value as a fraction with a little slack for rounding: 0.45 and 1.0000005 pass,
// while 0, 45 and NaN are refused.
bool overlayValueUsable(const OptionalNumber &value)
{
    return value.isSet() && value.value > 1e-9 && value.value <= 1.000001;
}

// Turns a lookup result into a pointer; a negative row means no match. The row must come from a
// preparation of this very catalog, as it is used directly as an index.
const Ingredient *rowOf(const IngredientCatalog &catalog, int row)
{
    return row >= 0 ? &catalog.at(row) : nullptr;
}

} // namespace

namespace RecipeInsightsService {

PreparedCatalog::Ptr preparedCatalogFor(const InsightConfig &config)
{
    if (!config.catalog)
        return nullptr;
    // A preparation that describes another catalog is passed over, since its row numbers would
    // select unrelated ingredients here.
    if (config.preparedCatalog && config.preparedCatalog->describes(*config.catalog))
        return config.preparedCatalog;
    return PreparedCatalog::of(*config.catalog, effectiveCatalogRevision(config.catalogRevision, config.catalog));
}

std::unique_ptr<PreparedCatalogScope> catalogLookupScope(const IngredientCatalog *catalog, quint64 ownerRevision)
{
    if (!catalog || catalog->isEmpty())
        return nullptr;
    // The caller owns the scope and has to hold the returned pointer for as long as its lookups
    // should profit from it.
    return std::make_unique<PreparedCatalogScope>(
        PreparedCatalog::of(*catalog, effectiveCatalogRevision(ownerRevision, catalog)));
}

const Ingredient *findCatalogIngredientByKey(const InsightConfig &config, const QString &key)
{
    // The key is used as given, so the caller must canonicalise it first.
    if (key.isEmpty() || !config.catalog)
        return nullptr;
    const PreparedCatalog::Ptr prepared = preparedCatalogFor(config);
    return rowOf(*config.catalog, prepared->firstRowOfIdKey(key));
}

void logCatalogResolution(const CatalogResolutionLogContext &context, const Ingredient *ingredient,
                          const QString &methodWord)
{
    // Leaves before any text is put together, so resolving many lines costs little while debug
    // output is off.
    if (!lcAnalysis().isDebugEnabled())
        return;
    if (ingredient) {
        qCDebug(lcAnalysis).noquote().nospace()
            << "[CATALOG_OVERLAY_RESOLVE]" << " recipe=" << context.recipeName << " itemName=" << context.itemName
            << " itemId=" << context.itemId << " resolved=" << ingredient->name << " resolvedId=" << ingredient->id
            << " resolvedName=" << ingredient->name << " method=" << methodWord;
    } else {
        qCDebug(lcAnalysis).noquote().nospace()
            << "[CATALOG_OVERLAY_RESOLVE]" << " recipe=" << context.recipeName << " itemName=" << context.itemName
            << " itemId=" << context.itemId << " resolved=(null)" << " resolvedId=" << QString() << " resolvedName="
            << QString() << " method=" << methodWord;
    }
}

const Ingredient *resolveByCandidateKeys(const QString &idKey, const IngredientCatalog &catalog,
                                         const PreparedCatalog &prepared, const CatalogResolutionLogContext &context,
                                         const QStringList &keys, const QString &methodWord)
{
    for (const QString &key : keys) {
        // A key equal to idKey has already missed in the caller's first lookup, so trying it again
        // could not find anything.
        if (key.isEmpty() || key == idKey)
            continue;
        if (const Ingredient *hit = rowOf(catalog, prepared.firstRowOfIdKey(key))) {
            logCatalogResolution(context, hit, methodWord);
            return hit;
        }
    }
    return nullptr;
}

const Ingredient *resolveCatalogIdentity(const InsightConfig &config, const QString &itemId,
                                         const QString &itemName, const QString &recipeName,
                                         QString *method)
{
    // Cleared before the early return so that a reused string does not keep the word of an earlier
    // resolution when there is no catalog.
    if (method)
        method->clear();
    if (!config.catalog || config.catalog->isEmpty())
        return nullptr;
    const IngredientCatalog &catalog = *config.catalog;
    // This local keeps the preparation alive for the reference taken from it on the next line.
    const PreparedCatalog::Ptr preparedPtr = preparedCatalogFor(config);
    const PreparedCatalog &prepared = *preparedPtr;
    const CatalogResolutionLogContext context{recipeName, itemName, itemId};
    // Records a hit and passes it through; a miss leaves the method word untouched so the next
    // attempt can follow. Logging is switched off for resolveByCandidateKeys, which has already
    // logged its own hit, and this keeps it to one debug line per resolution.
    const auto found = [&](const Ingredient *hit, const char *word, bool log) -> const Ingredient * {
        if (hit) {
            if (log)
                logCatalogResolution(context, hit, QString::fromLatin1(word));
            if (method)
                *method = QString::fromLatin1(word);
        }
        return hit;
    };

    if (!itemId.isEmpty()) {
        const QString idKey = canonicalIngredientKey(itemId);
        if (const Ingredient *hit = found(rowOf(catalog, prepared.firstRowOfIdKey(idKey)), "id_exact", true))
            return hit;
        // Exact candidates come before the family ones, so a row reachable through both is
        // reported as "id_keyutils_strict".
        if (const Ingredient *hit = found(resolveByCandidateKeys(idKey, catalog, prepared, context,
                                                                 IngredientIdentity::candidateKeysExact(itemId),
                                                                 QStringLiteral("id_keyutils_strict")),
                                          "id_keyutils_strict", false))
            return hit;
        if (const Ingredient *hit = found(resolveByCandidateKeys(idKey, catalog, prepared, context,
                                                                 IngredientIdentity::candidateKeysWithFamily(itemId),
                                                                 QStringLiteral("id_keyutils")),
                                          "id_keyutils", false))
            return hit;
        // An id without an alias yields an empty target. For "cpsp_90_pre_digested_fishmeal" the
        // target is "predigested_marine_meal"; if the catalog has no such row, the search goes on
        // with the name.
        const QString target = catalogIdAliases().value(idKey);
        if (!target.isEmpty()) {
            if (const Ingredient *hit
                = found(rowOf(catalog, prepared.firstRowOfIdKey(canonicalIngredientKey(target))), "id_alias", true))
                return hit;
        }
    }

    // Also reached when an id was given but matched nothing, so a line with an outdated id can
    // still be found by its name.
    if (!itemName.isEmpty()) {
        const QString nameKey = canonicalIngredientKey(itemName);
        if (const Ingredient *hit = rowOf(catalog, prepared.firstRowOfNameKey(nameKey)))
            return found(hit, "name_exact", true);
        // The stripped name serves both the word lookup and the alias table, so a catalog row
        // bearing the name itself wins over an alias.
        const QString normalizedName = RecipeMath::stripNonAlphanumeric(itemName);
        if (const Ingredient *hit = rowOf(catalog, prepared.firstRowOfNameWords(normalizedName)))
            return found(hit, "name_normalized", true);
        const QString target = catalogNameAliases().value(normalizedName);
        if (!target.isEmpty()) {
            if (const Ingredient *hit
                = found(rowOf(catalog, prepared.firstRowOfIdKey(canonicalIngredientKey(target))), "name_alias", true))
                return hit;
        }
    }

    logCatalogResolution(context, nullptr, QStringLiteral("unresolved"));
    if (method)
        *method = QStringLiteral("unresolved");
    return nullptr;
}

void applyCatalogOverlay(IngredientIntelligence &knowledge, const Ingredient *ingredient)
{
    if (!ingredient)
        return;
    // Each value is judged on its own: one unusable figure keeps the knowledge value for that
    // property without holding back the others.
    if (overlayValueUsable(ingredient->solubility))
        knowledge.solubility = ingredient->solubility.value;
    if (overlayValueUsable(ingredient->digestibility))
        knowledge.digestibility = ingredient->digestibility.value;
    if (overlayValueUsable(ingredient->binding))
        knowledge.binding = ingredient->binding.value;
    if (overlayValueUsable(ingredient->attraction))
        knowledge.attraction = ingredient->attraction.value;
    if (ingredient->oilContent.isSet() && ingredient->oilContent.value > 1e-9) {
        knowledge.oilContent = ingredient->oilContent.value;
        // Oil content has no upper limit, but only a fraction may reach the oil value: 0.08 sets
        // both fields, whereas 8 sets oilContent and leaves oil as it was.
        if (ingredient->oilContent.value <= 1.000001)
            knowledge.oil = ingredient->oilContent.value;
    }
}

} // namespace RecipeInsightsService
