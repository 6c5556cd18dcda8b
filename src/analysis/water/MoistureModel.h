#pragma once

#include <QList>
#include <QString>

struct AppSettings;
struct Ingredient;
struct InventoryIngredientRow;
struct LiquidCompositionRow;
struct Recipe;

/**
 * The water and solids split of a wet dough, grams per kilogram of dry mix (or
 * per batch after scaleInputs).
 */
struct MoistureInputs
{
    /** Dry lines, humectants and the dry matter of liquids with their own composition. */
    double dryMatter = 0.0;
    /** Water lines. */
    double directWater = 0.0;
    /** Other liquids without their own composition. */
    double structuralLiquid = 0.0;
    /** "flavour" lines of no earlier class. */
    double flavourLiquid = 0.0;
    double oil = 0.0;
    double eggLiquid = 0.0;
    double eggWater = 0.0;
    double eggSolids = 0.0;
    double extraWater = 0.0;
    /** Water of liquids with their own composition. */
    double metadataLiquidWater = 0.0;
    double wetDoughMass = 0.0;
};

/** How far a bait is dried. */
enum class DryingProfile : int {
    FreezerStyle = 0,
    AirDry = 1,
    Dehydrator = 2,
    HardShelfStable = 3,
};

/** A drying profile's target residual moisture and its (untranslated) note. */
struct DryingProfileNote
{
    double targetResidualMoisturePct = 0.0;
    QString note;
};

/** The drying estimate of a wet dough. Masses in the unit of the inputs. */
struct MoistureResult
{
    bool valid = false;
    double wetDoughMass = 0.0;
    double massBeforeDrying = 0.0;
    double finalMass = 0.0;
    double finalWaterMass = 0.0;
    double residualMoisturePct = 0.0;
    /** Final mass / wet dough mass. */
    double yieldFactorEquivalent = 0.0;
    int profile = 0;
    QString note;
};

namespace MoistureModel {

/**
 * The water and solids split of `recipe`: eggs from the stage-1 egg system,
 * each line by its class (dry, oil, water, own composition, humectant,
 * flavour, other). The catalog may be null.
 */
MoistureInputs computeInputs(const Recipe &recipe, const AppSettings &settings,
                             const QList<InventoryIngredientRow> &inventoryRows, const QList<Ingredient> *catalog);

/** Every field of `inputs` multiplied by `factor` (per-kilogram figures to a batch). */
MoistureInputs scaleInputs(const MoistureInputs &inputs, double factor);

/**
 * Final mass, retained water and residual moisture after drying to the
 * profile's target; drying never adds water. Invalid (all zero) for a dough
 * without mass or dry matter.
 */
MoistureResult computeResult(const MoistureInputs &inputs, int profile);

/** Target residual moisture % and note of a profile value; 0 and empty for an unknown value. */
DryingProfileNote dryingProfileNote(int profile);

/**
 * Tooltip explaining hydration against finished moisture when at least one
 * row uses its ingredient's own composition, else empty (context "MoistureModel").
 */
QString hydrationNote(const QList<LiquidCompositionRow> &compositionRows);

} // namespace MoistureModel
