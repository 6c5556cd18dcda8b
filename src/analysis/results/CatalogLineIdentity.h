#pragma once

#include "analysis/catalogprep/PreparedCatalog.h"
#include "core/Ingredient.h"

#include <QString>
#include <QStringList>

#include <memory>

struct InsightConfig;
struct IngredientIntelligence;

/** What the catalog resolution debug line names: the recipe and the line asked for. */
struct CatalogResolutionLogContext
{
    QString recipeName;
    QString itemName;
    QString itemId;
};

/*
 * Which catalog ingredient an analysed line stands for, and the overlay of its
 * catalog values on the line's knowledge record. Every search is a hash lookup
 * in the catalog's preparation (`preparedCatalogFor`) and returns the first row
 * in catalog order. Pure apart from the debug line; safe on any thread (the
 * alias tables are built once, thread-safely).
 */
namespace RecipeInsightsService {

/**
 * The catalog ingredient of a line with id `itemId` and name `itemName`
 * (either may be empty): by the id ("id_exact", "id_keyutils_strict",
 * "id_keyutils", "id_alias"), else by the name ("name_exact",
 * "name_normalized", "name_alias"); nullptr ("unresolved") otherwise, and
 * silently when the options carry no or an empty catalog. The pointer refers
 * into the options' catalog. `method`, when given, receives the method word
 * (empty without a catalog). Writes one debug line per call with a catalog.
 */
const Ingredient *resolveCatalogIdentity(const InsightConfig &config, const QString &itemId,
                                         const QString &itemName, const QString &recipeName,
                                         QString *method = nullptr);

/**
 * The preparation of the options' catalog: the one the analysis entry put in
 * the options, else the shared one of the catalog's revision (a content
 * fingerprint when the options carry none). Null without a catalog.
 */
PreparedCatalog::Ptr preparedCatalogFor(const InsightConfig &config);

/**
 * A scope in which the catalog lookups of `catalog` are hash hits, over its shared
 * preparation at `ownerRevision` (a content fingerprint when 0). Null without rows.
 * For code outside an analysis that looks many lines up (a display refresh).
 */
std::unique_ptr<PreparedCatalogScope> catalogLookupScope(const IngredientCatalog *catalog, quint64 ownerRevision);

/**
 * First catalog ingredient found by one of `keys`, in order, skipping empty
 * keys and `idKey` (already tried); logs a hit under `methodWord`.
 */
const Ingredient *resolveByCandidateKeys(const QString &idKey, const IngredientCatalog &catalog,
                                         const PreparedCatalog &prepared, const CatalogResolutionLogContext &context,
                                         const QStringList &keys, const QString &methodWord);

/** First ingredient of the options' catalog whose id has the canonical key `key`, or nullptr. */
const Ingredient *findCatalogIngredientByKey(const InsightConfig &config, const QString &key);

/** Writes the "[CATALOG_OVERLAY_RESOLVE]" debug line of one resolution. */
void logCatalogResolution(const CatalogResolutionLogContext &context, const Ingredient *ingredient,
                          const QString &methodWord);

/**
 * Lays the ingredient's stated catalog values over `knowledge`: solubility,
 * digestibility, binding and attraction within (1e-9, 1.000001]; oil content
 * above 1e-9 (also the oil value when at most 1.000001). A 0 or absent catalog
 * value means "not stated" and keeps the knowledge value. Nothing happens
 * without an ingredient.
 */
void applyCatalogOverlay(IngredientIntelligence &knowledge, const Ingredient *ingredient);

} // namespace RecipeInsightsService
