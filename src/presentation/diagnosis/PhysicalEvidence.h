#pragma once

#include "analysis/metrics/MetricEvidence.h"
#include "core/Ingredient.h"

#include <QHash>
#include <QString>
#include <QStringList>

class PreparedCatalog;
struct Recipe;
struct RecipeConfidence;

/** Quality of one ingredient's data for one physical property, strongest first. */
enum class PhysicalEvidenceTier : qint32 {
    Explicit = 0,
    Heuristic = 1,
    Fallback = 2,
    Missing = 3,
};

/** One distinct ingredient of a recipe for one property; lines with the same canonical key add up. */
struct PhysicalEvidenceLine
{
    QString key;
    QString name;
    /** Summed grams per kilogram of all lines with this key. */
    double grams = 0.0;
    PhysicalEvidenceTier tier = PhysicalEvidenceTier::Missing;
};

/** All lines of one property counted by tier, by number and by mass. */
struct PhysicalEvidenceTally
{
    qint32 ingredientCount = 0;
    qint32 explicitCount = 0;
    qint32 heuristicCount = 0;
    qint32 fallbackCount = 0;
    qint32 missingCount = 0;
    double totalGrams = 0.0;
    double explicitGrams = 0.0;
    double heuristicGrams = 0.0;
    double fallbackGrams = 0.0;
    double missingGrams = 0.0;
    /** Unique display names per tier, at most 8 each. */
    QStringList explicitNames;
    QStringList heuristicNames;
    QStringList fallbackNames;
    QStringList missingNames;
};

/** Where the physical builders find catalog rows; `prepared`, when given, must describe `catalog`. */
struct PhysicalEvidenceCatalog
{
    const IngredientCatalog *catalog = nullptr;
    const PreparedCatalog *prepared = nullptr;
};

using PhysicalEvidenceTierTest = PhysicalEvidenceTier (*)(const Ingredient *ingredient);

PhysicalEvidenceTier densityEvidenceTier(const Ingredient *ingredient);
PhysicalEvidenceTier buoyancyEvidenceTier(const Ingredient *ingredient);
PhysicalEvidenceTier waterAbsorptionEvidenceTier(const Ingredient *ingredient);

/** Appends the trimmed text when it is not empty, not yet listed and the list holds fewer than `limit`. */
void appendUniqueLimited(QStringList &list, const QString &text, int limit);

/** The recipe's positive lines grouped by canonical key and tiered with `test`, then tallied. */
PhysicalEvidenceTally collectPhysicalEvidenceLines(const Recipe &recipe, const PhysicalEvidenceCatalog &catalog,
                                                   PhysicalEvidenceTierTest test);
PhysicalEvidenceTally tallyPhysicalEvidence(const QHash<QString, PhysicalEvidenceLine> &lines);

/** "Explicit: 2 / 3\nHeuristic: …" (four lines); empty without ingredients. */
QString physicalTierCountsText(const PhysicalEvidenceTally &tally);
QString strongestPhysicalEvidenceText(const PhysicalEvidenceTally &tally);
/** Empty when every ingredient is explicit. */
QString limitingPhysicalEvidenceText(const PhysicalEvidenceTally &tally);
/** Fills the mass coverage, tier counts text, names, limitations and missing evidence from `tally`. */
void summarizePhysicalEvidenceTiers(MetricEvidence &evidence, const PhysicalEvidenceTally &tally,
                                    const QString &word);
void addPhysicalImprovementTexts(MetricEvidence &evidence, int kind, const PhysicalEvidenceTally &tally);

/**
 * The record of a physical kind from its tally: a capped coverage (half or
 * more of the mass missing stays Very Low, a quarter missing or a heuristic or
 * fallback majority stays Low), tier texts and improvements. `word` is the
 * translated property word.
 */
MetricEvidence physicalMetricEvidence(int kind, const QString &word, const QString &ledgerCode, const Recipe *recipe,
                                      const RecipeConfidence *confidence, bool analysisAvailable,
                                      const PhysicalEvidenceTally &tally);

MetricEvidence densityPhysicsEvidence(const Recipe *recipe, const PhysicalEvidenceCatalog &catalog,
                                      const RecipeConfidence *confidence, bool analysisAvailable);
MetricEvidence buoyancyPhysicsEvidence(const Recipe *recipe, const PhysicalEvidenceCatalog &catalog,
                                       const RecipeConfidence *confidence, bool analysisAvailable);
MetricEvidence waterAbsorptionPhysicsEvidence(const Recipe *recipe, const PhysicalEvidenceCatalog &catalog,
                                              const RecipeConfidence *confidence, bool analysisAvailable);

/** One line on how far density and buoyancy predictions can be trusted, naming the weaker one. */
QString physicalPredictionTrustText(const MetricEvidence &density, const MetricEvidence &buoyancy);
