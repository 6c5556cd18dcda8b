#pragma once

#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"

#include <QHash>
#include <QString>

#include <atomic>
#include <memory>

struct AdvisorContext;
class PreparedCatalog;
class ResolvedLines;

/**
 * The options of one composition analysis. A plain value: copies carry the
 * pointers along, and the pointees (catalog, category map, advisor context)
 * must outlive every analysis run with them.
 */
struct InsightConfig
{
    /** Millilitres of liquid per fresh egg. */
    double eggLiquidMl = 55.0;
    /** Catalog for identity resolution and the catalog-aware models; may be null. */
    const IngredientCatalog *catalog = nullptr;
    /** Ingredient id to catalog category, the role-group category fallback; may be null. */
    const QHash<QString, QString> *catalogCategoryMap = nullptr;
    /*
     * Revisions the data owner bumps on every change of the catalog, the
     * inventory rows handed to the analysis and the category map. They key the
     * insight cache and the per-catalog preparation, so an owner that forgets a
     * bump is served a stale result. 0 means unversioned: the analysis computes
     * a content fingerprint once per call instead (correct, but a linear pass).
     */
    quint64 catalogRevision = 0;
    quint64 inventoryRevision = 0;
    quint64 categoryMapRevision = 0;
    /**
     * Ingredient key to a descriptive hint that the amino estimates read with a
     * line's text (keys compared exactly); may be null or empty.
     */
    const QHash<QString, QString> *ingredientHints = nullptr;
    /** "Feeding boilie", "Hookbait", "Hard hookbait" or empty. */
    QString usagePurpose;
    /**
     * The language the insight's texts and names are in, as the session chose it
     * (`AppSession::displayLanguage`). It keys the cached insights; an empty code
     * is the system's language.
     */
    DisplayLanguage language;
    bool useProfileWeights = false;
    qint32 profile = 0;
    /** 0 = none. */
    qint32 preservationProfile = 0;
    /** Score the performance on a copy without preservation lines. */
    bool preservationPerformanceCopy = true;
    bool customBoilieWeights = false;
    double nutritionWeight = 0.22;
    double structureWeight = 0.32;
    double attractionWeight = 0.14;
    double energyWeight = 0.09;
    double balanceWeight = 0.18;
    double shelfLifeWeight = 0.05;
    bool disableAttractionBoost = false;
    /** Used clamped to 0..1. */
    double qualityMovementStrength = 0.0;
    /** Used clamped to 0..1. */
    double proteinMovementWeight = 0.0;
    bool disableQualityFloor = true;
    bool disableNutritionalZoneBonus = true;
    bool disableBalanceZoneBonus = true;
    /** 0 legacy density correction, 1 none, 2 multi-signal correction. */
    qint32 solubleCorrectionMode = 2;
    bool deferBinding = false;
    bool deferSolHard = false;
    /** `OptimizationProfile` number the advice reads (5 shelf-stable); −1 none. */
    qint32 optimizationProfile = -1;
    /** Raised by the owner of a background job; the advisor's searches poll it. May be null. */
    const std::atomic_bool *cancelFlag = nullptr;
    /** Handed by the improvement advisor to one of its rule builders; may be null. */
    const AdvisorContext *advisorContext = nullptr;
    bool skipPostScore = false;
    bool omitAdvice = false;
    /** Run the post-score stages even when skipped or inside a simulation. */
    bool forcePostScore = false;
    /**
     * Only the scores and the performance breakdown of the result are read (a
     * performance copy's scoring): the boilie core leaves out the stages that
     * write texts nothing of those reads (behaviour timeline, binding-matrix
     * lines, style fit) and the full dough assessment.
     */
    bool scoresOnly = false;
    /** Snapshot to pin for the run; null pins the published one. */
    SharedAnalysisDataSnapshot::Ptr snapshot;
    /** Who asked for the analysis; reported as "Other.Untagged" when empty. */
    QString auditCallerTag;
    /**
     * The catalog's preparation; the analysis entry sets it on its working copy
     * so that every stage and nested analysis reads the same tables. Callers
     * leave it empty.
     */
    std::shared_ptr<const PreparedCatalog> preparedCatalog;
    /**
     * The analysed lines bound to their rows and knowledge; the analysis entry
     * sets it on its working copy for the lines it analyses, and a stage reads
     * it only for those very lines (`resolvedLinesFor`). Callers leave it empty.
     */
    std::shared_ptr<const ResolvedLines> resolvedLines;

    /** `auditCallerTag`, or "Other.Untagged" when it is empty. */
    QString effectiveCallerTag() const
    {
        return auditCallerTag.isEmpty() ? QStringLiteral("Other.Untagged") : auditCallerTag;
    }
};
