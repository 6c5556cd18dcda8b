#pragma once

#include <QList>
#include <QString>

struct Ingredient;
struct RecipeLine;

/** What a line's preservation role is and where it came from. */
struct PreservationLineMeta
{
    /** The line has a preservation role. */
    bool relevant = false;
    /** Taken from the ingredient's preservation block rather than from its words. */
    bool fromMetadata = false;
    /** "humectant", "preservative", "salt", "acidifier", "antioxidant", "preservative_blend", "none" or another block role. */
    QString role;
    /** Share of the line that is active, 0..1. */
    double activeFraction = 1.0;
    double awReduction = -1.0;
    double moldInhibition = -1.0;
    double yeastInhibition = -1.0;
    double bacteriaInhibition = -1.0;
    bool requiresLowPh = false;
    double effectivePhMax = -1.0;
    QString sourceQuality;
};

/**
 * The preservation class of one recipe line. Amounts are per kilogram of dry
 * mix like the line's grams, reduced to the active share when the ingredient's
 * preservation block is used.
 */
struct PreservationLineClass
{
    double power = 0.0;
    double propyleneGlycolMl = 0.0;
    double glycerinMl = 0.0;
    double saltG = 0.0;
    double potassiumSorbateG = 0.0;
    /** The propylene glycol or glycerin amount (same value as the one set). */
    double humectantMl = 0.0;
    /** A sorbate or benzoate line: a preservative is present. */
    bool preservativeGate = false;
    /** The salt line is sea salt. */
    bool seaSalt = false;
};

namespace ShelfLifeEstimator {

/**
 * The catalog ingredient of a line for the preservation and shelf rules: by
 * exact id, else by name (case-insensitive), else at the line's catalog index.
 * nullptr without a catalog or when nothing matches; the pointer refers into
 * `catalog`.
 */
const Ingredient *findCatalogIngredientForLine(const QList<Ingredient> *catalog,
                                               const RecipeLine &line);

} // namespace ShelfLifeEstimator

namespace PreservationSystem {

/**
 * The line's preservation role: from the ingredient's preservation block when
 * it has one, else from the words of the line's name and id.
 */
PreservationLineMeta lineMeta(const RecipeLine &line, const Ingredient *ingredient);

/**
 * Role of a lower-cased text by its words: "humectant", "preservative",
 * "salt", "preservative_blend" or "none".
 */
QString fallbackRole(const QString &text);

/** Preservation class and power of one line; a line of at most 1e-9 g is all zero. */
PreservationLineClass classifyLine(const RecipeLine &line, const Ingredient *ingredient);

/**
 * Preservation power of a line: propylene glycol 0.7, glycerin 0.8, salt 0.5
 * and sorbate 2 per active gram; benzoate and propionate 0. `ingredientId` is
 * used for the id tests, the line's own id when it is empty.
 */
double linePower(const PreservationLineMeta &meta, const RecipeLine &line,
                 const QString &ingredientId);

/**
 * True when the lines carry at least 60 ml propylene glycol, at least 80 ml
 * glycerin, or a sorbate or benzoate line. False for no lines.
 */
bool hasFormulatedShelfStabilization(const QList<RecipeLine> &lines,
                                     const QList<Ingredient> *catalog);

/** The lower-cased text contains "benzo" (so also "benzoate"). */
bool isBenzoateName(const QString &lowerText);

/** The lower-cased text contains "glycerin" or "glycerol" ("glycerine" included). */
bool isGlycerinName(const QString &lowerText);

} // namespace PreservationSystem
