#pragma once

#include "analysis/metrics/MetricEvidence.h"
#include "core/Ingredient.h"

#include <QList>
#include <QString>
#include <QStringList>

class PreparedCatalog;
struct DiagnosisAnalysis;
struct DigestibilityLedgerEntry;
struct LastAnalysisDetails;
struct Recipe;
struct RecipeConfidence;

/**
 * What the evidence ledgers read of one analysis; every pointer may be null.
 * `analysisDetails` must come from the same analysis as `analysis`: the caller
 * passes them together, the ledgers never look at what a thread analysed last.
 */
struct MetricEvidenceContext
{
    const Recipe *recipe = nullptr;
    const DiagnosisAnalysis *analysis = nullptr;
    const LastAnalysisDetails *analysisDetails = nullptr;
    const RecipeConfidence *confidence = nullptr;
    const IngredientCatalog *catalog = nullptr;
    /**
     * The catalog's key index (`PreparedCatalog::of`), so lookups are hash hits
     * instead of scans; must describe `catalog`. Built once per map when null.
     */
    const PreparedCatalog *preparedCatalog = nullptr;
    /** An analysis of a non-empty recipe exists. */
    bool analysisAvailable = false;
};

/** The evidence records of kinds 0..19 keyed by metric key (no "energy"). */
MetricEvidenceMap buildMetricEvidenceMap(const MetricEvidenceContext &context);
/** The record of one kind through its ledger. */
MetricEvidence buildMetricEvidenceForKind(int kind, const MetricEvidenceContext &context);

MetricEvidence compositeMetricEvidence(const MetricEvidenceContext &context, int kind, const QString &word);
MetricEvidence digestibilityLedgerEvidence(const MetricEvidenceContext &context);
MetricEvidence nutritionDataEvidence(const MetricEvidenceContext &context);
MetricEvidence functionalBindingEvidence(const MetricEvidenceContext &context, int kind, const QString &word);
MetricEvidence hardnessLedgerEvidence(const MetricEvidenceContext &context);
MetricEvidence aminoCoverageEvidence(const MetricEvidenceContext &context, int kind);
MetricEvidence solubilityLeakageEvidence(const MetricEvidenceContext &context, int kind, const QString &word);

/** Explicit, inferred and fallback lines of a digestibility ledger ("EXPLICIT", "INFERRED", "FALLBACK"). */
struct EvidenceTierCounts
{
    int explicitCount = 0;
    int inferredCount = 0;
    int fallbackCount = 0;
};
EvidenceTierCounts countEvidenceTiers(const QList<DigestibilityLedgerEntry> &entries);

/** Ingredient ids of the confidence gaps with code `warningId`, unique, in order; empty without confidence. */
QStringList confidenceWarningIngredientIds(const RecipeConfidence *confidence, const QString &warningId);
/** A line's name for the id, else the catalog name of the id, else the id itself. */
QString evidenceIngredientDisplayName(const QString &id, const Recipe *recipe, const IngredientCatalog *catalog,
                                      const PreparedCatalog *prepared = nullptr);
/** Unique display names of the first ids, at most `limit`. */
QStringList evidenceIngredientDisplayNames(const QStringList &ids, const Recipe *recipe,
                                           const IngredientCatalog *catalog, int limit,
                                           const PreparedCatalog *prepared = nullptr);
