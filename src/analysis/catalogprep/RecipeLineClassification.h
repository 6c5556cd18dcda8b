#pragma once

#include <QList>
#include <QString>

struct Ingredient;
struct InventoryIngredientRow;
struct RecipeLine;

/*
 * Which catalog ingredient a recipe line stands for and whether it is water,
 * an oil or a humectant. The row and the ingredient may be null in every call;
 * returned pointers refer into the caller's catalog. Pure functions, safe on
 * any thread.
 */
namespace RecipeMath {

/**
 * The first catalog ingredient whose id equals `text` exactly, else the first
 * whose id has the same canonical key; nullptr without a catalog or for an
 * empty text.
 */
const Ingredient *findCatalogIngredientById(const QList<Ingredient> *catalog, const QString &text);

/**
 * The line's catalog ingredient. A line with an id resolves only by that id
 * (and its proven alias): an id that matches nothing never falls back to an
 * unrelated entry at the line's index. A line without an id resolves by the
 * candidate keys of its name and of its inventory row, else by its index.
 */
const Ingredient *resolveLineIngredient(const QList<Ingredient> *catalog, const RecipeLine &line,
                                        const InventoryIngredientRow *row);

/**
 * Water by identity ("water" or "aqua" as canonical key of the line's or the
 * row's id or name), else by the ingredient's (or row's, or line's) name
 * containing water or aqua but neither oil nor waste. The kind is not looked at.
 */
bool isWaterLine(const RecipeLine &line, const InventoryIngredientRow *row, const Ingredient *ingredient);

/**
 * Oil: only "liquid" and "flavour" lines; decided by the ingredient (its oil
 * flag or "oil" in its tags) when there is one, else by "oil" in the row's
 * name, else in the line's name.
 */
bool isOilLine(const RecipeLine &line, const InventoryIngredientRow *row, const Ingredient *ingredient);

} // namespace RecipeMath

namespace MoistureModel {

/** The same resolution as RecipeMath::resolveLineIngredient. */
const Ingredient *resolveLineIngredient(const QList<Ingredient> *catalog, const RecipeLine &line,
                                        const InventoryIngredientRow *row);

/**
 * Humectant: never a dry line; by the ingredient's humectant flag or tags,
 * or by humectant words in the ingredient's or the line's and row's identity
 * texts.
 */
bool isHumectantLine(const RecipeLine &line, const InventoryIngredientRow *row, const Ingredient *ingredient);

/**
 * The text names a humectant: "humectant", propylene glycol (as words),
 * "glycerin", "glycerine", "glycerol" or the word "pg". Case does not matter.
 */
bool isHumectantText(const QString &text);

} // namespace MoistureModel
