#pragma once

#include "analysis/hookbait/HookbaitComparePresentation.h"
#include "analysis/metrics/RecipeFigures.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "catalog/IngredientIntelligence.h"
#include "compare/CompareRecords.h"
#include "compare/InsightDeltaResult.h"
#include "compare/IntelligentCompareReport.h"
#include "compare/RecipeChangeAnalysis.h"
#include "compare/RecipeCompareExplanation.h"
#include "core/AppSettings.h"
#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/RecipeVersionSnapshot.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "inventory/VersionCost.h"
#include "reference/ReferenceProfileSet.h"

#include <QList>
#include <QString>

struct InventoryRowLookup;

/** Everything one comparison reads; passed whole so the computation needs nothing else. */
struct RecipeComparisonRequest
{
    /** Recipe A, the left selection. */
    RecipeVersionSnapshot entryA;
    /** Recipe B, the right selection. */
    RecipeVersionSnapshot entryB;
    QList<InventoryIngredientRow> inventoryRows;
    /**
     * The index of `inventoryRows` the versions' lines resolve over (`InventoryRowLookup::rebuild`
     * of those rows, kept by its owner while they are the same); null: the comparison makes one.
     * Must outlive the call.
     */
    InventoryRowLookup *inventoryLookup = nullptr;
    AppSettings settings;
    /** The effective catalog; may be null. Must outlive the call. */
    const IngredientCatalog *catalog = nullptr;
    /**
     * The catalog owner's revision, which every change of it bumps; 0 when it has none,
     * and then each analysis fingerprints the whole catalog (four times a comparison).
     */
    quint64 catalogRevision = 0;
    /** Ingredient id to intelligence for the hook-bait diagnosis; may be null. */
    const IngredientIntelligenceMap *intelligence = nullptr;
    /** The profiles built-in hook-bait targets and shared profiles are looked up in. */
    ReferenceProfileSet profiles;
    /** The interface language of the analyses' texts. */
    DisplayLanguage language;
    /** The profile the user chose for this comparison, if any. */
    std::optional<QString> explicitProfileId;
    /** The goal both analyses are judged for ("none" for no goal). */
    QString goalId = QStringLiteral("none");
};

/** The results of one comparison, recomputed whole on every refresh. */
struct RecipeComparison
{
    Recipe recipeA;
    Recipe recipeB;
    QList<CompareIngredientRow> rows;
    CompareTotals totals;
    CompareSummary summary;
    /** Each version's one cost (`versionCost`) and the prices it is at. */
    VersionCost costA;
    VersionCost costB;
    CompareChangeSeverity severity = CompareChangeSeverity::Minor;
    bool functionalDrift = false;
    CompareShifts shifts;
    CompareAdviceDifference advice;
    RecipeCompositionInsight insightA;
    RecipeCompositionInsight insightB;
    QList<CompareMetricRow> metricRows;
    RecipeCompareSummary explanation;
    /** The explanation's HTML followed by the change analysis's. */
    QString explanationHtml;
    RecipeChangeAnalysisResult changeAnalysis;
    InsightDeltaResult insightDelta;
    HookbaitComparePresentation hookbait;
    QString fingerprintA;
    QString fingerprintB;
    IntelligentCompareProfileSource profileSource;
    IntelligentCompareReport intelligentReport;
};

/**
 * One full comparison of A and B: rows, totals, summary, costs, severity,
 * drift, shifts, advice difference, the two composition analyses (A first,
 * without the cache; the audit counters count two), headline metrics, change
 * explanation and analysis, insight delta, hook-bait card, fingerprints and
 * the intelligent report (decompositions only with a catalog).
 * Runs on the calling thread; the request's pointers must stay valid.
 */
RecipeComparison computeRecipeComparison(const RecipeComparisonRequest &request);

/**
 * What the intelligent report of a comparison reads: both recipes' actual
 * values (cost only when fully priced), their protein, fat and cost
 * decompositions (with a catalog), no limiting-factor findings, the request's
 * profiles and the profile the result's profile source names.
 */
IntelligentCompareInput intelligentCompareInput(const RecipeComparisonRequest &request,
                                                const RecipeComparison &result);

/** "<name>#<version>", the name and the content fingerprint of a compared version. */
IntelligentCompareRecipeIdentity intelligentCompareIdentity(const RecipeVersionSnapshot &entry);
