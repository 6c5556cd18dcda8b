#pragma once

#include <QJsonObject>
#include <QString>

struct IngredientIntelligence;

/** Physical role of an ingredient, found by keywords in its texts. */
enum class PhysicalRole : int {
    PopUpBase = 0,
    Foam = 1,
    Liquid = 2,
    Oil = 3,
    Protein = 4,
    Meal = 5,
    Soluble = 6,
    Flavour = 7,
    Binder = 8,
    Mineral = 9,
    Other = 10,
};

/**
 * Fills the density and buoyancy factor that an intelligence record does not give
 * from the ingredient's physical role: a fixed value per role, or a value drawn
 * from the role's range by a stable hash of the ingredient key, so one ingredient
 * always gets the same value on every run and build while different ingredients
 * of a role spread over the range.
 */
namespace PhysicalRoleModel {

/**
 * Role of an already lower-cased text: the first of PopUpBase, Foam, Liquid, Oil,
 * Soluble, Flavour, Binder, Mineral, Protein, Meal with a keyword inside the
 * text (plain substring test), else Other.
 */
PhysicalRole classifyPhysicalRole(const QString &lowerText);

/**
 * The text that is classified: key, canonical key of `name`, `name`, and the
 * record's category, description, tags and notes, lower-cased.
 */
QString physicalRoleText(const QString &key, const IngredientIntelligence &record,
                         const QString &name);

/**
 * A value in [low, high) fixed by the 32-bit FNV-1a hash of the UTF-8 bytes of
 * key + coefficientName: low + (high - low) * ((h mod 100000) / 100000).
 */
double stableCoefficient(const QString &key, const QString &coefficientName, double low,
                         double high);

/**
 * Completes `record` while the file is read: a missing or zero buoyancy factor
 * and a missing density (or exactly 0.6, which means "not given") take the role
 * values; `buoyancyEffect` then follows the buoyancy factor. A record that gives
 * both is left untouched. `object` is the record's JSON object (for key presence
 * and "name").
 */
void applyDensityBuoyancyModel(IngredientIntelligence &record, const QString &key,
                               const QJsonObject &object);

} // namespace PhysicalRoleModel
