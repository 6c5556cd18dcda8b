#pragma once

// Builders for the records tests feed the model: recipe lines, recipes, catalog rows
// and knowledge records, with the fields a test does not name left at their defaults.

#include "analysis/results/InsightConfig.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "catalog/IngredientIntelligence.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/RecipeFamily.h"
#include "core/RecipeImprovementAdvice.h"
#include "core/RecipeLine.h"
#include "core/RecipeVersionSnapshot.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/production/ProductionRecord.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <initializer_list>

Q_DECLARE_METATYPE(RecipeLine)

namespace TestSupport {

/**
 * A recipe line of `grams` per kg; `index` is the catalog row index (−1: none).
 * `type` is the word a recipe file holds for the line's kind, read as the files are.
 */
RecipeLine recipeLine(const QString &name, double grams, const QString &type = QStringLiteral("dry"),
                      const QString &id = QString(), int index = -1);

/** A dry line named `name` with the id `name` in lower case, `grams` per kg. */
RecipeLine dryLine(const QString &name, double grams);

/**
 * "Carp mix": version 1 inactive, version 2 active (locked when asked), both of 600 g
 * semolina and 300 g fishmeal (`dryLine`), 4 eggs and 20 ml water per kg.
 */
RecipeFamily carpMixFamily(bool activeLocked);

/** A recipe line of a catalog ingredient: `id` and `name`, `grams` per kg, no catalog row index. */
RecipeLine catalogLine(const QString &id, const QString &name, double grams,
                       const QString &type = QStringLiteral("dry"));

/** A stock row of the ingredient `id` (its name too) in `tab`, 1000 units on hand at `costPerUnit` a unit. */
InventoryIngredientRow pricedStockRow(const QString &id, double costPerUnit, const QString &tab = QStringLiteral("dry"));

/** A family of one active version, number 1, named after the family and holding `items`; with fresh ids. */
RecipeFamily oneVersionFamily(const QString &name, RecipeType type, const QList<RecipeLine> &items);

/**
 * A family `name` of `type` with one version a letter of `versions`, named after the family and
 * numbered from `firstNumber`: "a" active, "l" active and locked, "i" inactive, "s" an active
 * built-in showcase. No lines and no ids.
 */
RecipeFamily lettersFamily(const QString &name, const QString &versions = QStringLiteral("a"), int firstNumber = 1,
                           RecipeType type = RecipeType::Boilie);

/** A boilie version snapshot `name` number `number` (labelled with the number) holding `items`. */
RecipeVersionSnapshot versionSnapshot(const QString &name, int number, const QList<RecipeLine> &items);

/** A 2 kg production record `id` of `recipe` version `version`, its frozen copy at 2 kg too. */
ProductionRecord productionRecord(const QString &id, const QString &recipe = QStringLiteral("Alpha"), int version = 1);

/** A recipe of `items` with the given eggs and extra water per kg of dry mix. */
Recipe recipeOf(const QList<RecipeLine> &items, double eggsPerKg = 0.0, double extraWaterMlPerKg = 0.0);

/**
 * A lot file as the program writes it: one lot "L" of 10 kg of "fishmeal_lt94" (catalog
 * row 3) and `usages` usages of it ("plusage.0" …, 10 g, 11 g …), no ledger.
 */
QByteArray oneLotFile(int usages = 0);

/** A catalog row with just the identity fields set. */
Ingredient identityRow(const QString &id, const QString &name, const QString &tab, bool userAdded = false);

/** A catalog row named `name`, its id the name in lower case with "_" for spaces, with keyword tags `tags`. */
Ingredient taggedRow(const QString &name, const QString &tags);

/** One knowledge record with the values the core reads; the rest keeps the record defaults. */
IngredientIntelligence knowledge(double binding, double solubility, double digestibility, double oil,
                                 double leakage, double hardness, double density, double waterAbsorption,
                                 const QString &category, const QString &tags);

/** A line of a recipe written as a table: id, name, kind ("dry"/"liquid"), grams per kg. */
struct TestLine
{
    const char *id;
    const char *name;
    const char *kind;
    double grams;
};

/** "Test recipe" with 55 ml per egg and the given lines. */
Recipe makeRecipe(std::initializer_list<TestLine> lines, double eggsPerKg = 0.0);

/**
 * A binding suggestion proven by a simulation: 20 g/kg of wheat gluten in for
 * 20 g/kg of the donor out, predicted to lift binding by 0.03.
 */
RecipeImprovementItem glutenExchange(const QString &donorId, const QString &donorName);

/**
 * The lines of the first built-in showcase with more whey, hydrolysed fish
 * protein, betaine and soluble liquids in place of semolina and wheat flour:
 * soluble enough that its advice leaves the binding and the soluble-and-
 * hardness searches to background jobs. Lines of other ids keep their amounts.
 */
void raiseShowcaseSolubles(QList<RecipeLine> &lines);

/** Options that pin `snapshot` and carry no catalog. */
InsightConfig configFor(const SharedAnalysisDataSnapshot::Ptr &snapshot);

} // namespace TestSupport
