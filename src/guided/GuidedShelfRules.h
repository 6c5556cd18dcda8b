#pragma once

#include "core/Ingredient.h"

#include <QString>

/*
 * The core shelf ingredients the guided builder accepts as shelf support
 * (propylene glycol, glycerol, potassium sorbate, salt, food acids) and the
 * starter amounts of guided extras. Antioxidants and emulsifiers are refused
 * as shelf items. Pure apart from their log lines.
 */

/** Core shelf kind; the numbers are fixed (sorting and logs use them). */
enum class GuidedCoreShelfKind : int {
    None = 0,
    PropyleneGlycol = 1,
    Glycerol = 2,
    PotassiumSorbate = 3,
    Salt = 4,
    Acid = 5,
};

/** Name, id, category, tags, functional tags, functional role and form joined by blanks, lower case (no description). */
QString guidedShelfSearchText(const Ingredient &ingredient);
/** The core shelf kind of the ingredient; None also for refused antioxidants and emulsifiers (logged). */
GuidedCoreShelfKind guidedShelfIngredientAccepted(const Ingredient &ingredient);
/** Propylene glycol, glycerol, potassium sorbate and salt start ticked; acids and others do not. */
bool guidedCoreShelfDefaultChecked(GuidedCoreShelfKind kind);
/** Starter g/kg of a dry extra: 3 / 7 / 2.5 for sorbate, salt and acid, else by words of the name, form, unit and `roleLabel`. */
double guidedShelfExtraAmount(const Ingredient &ingredient, const QString &roleLabel);
/** Starter ml/kg of a liquid extra by its guided search text: humectants 30 / 25, liquid foods and oils 20, flavours 5, else 10. */
double guidedShelfLiquidAmount(const Ingredient &ingredient, const QString &searchText);
/** Shelf extras order: potassium sorbate, salt, acid, then the rest; ties by list position. */
bool guidedShelfItemLess(const Ingredient &a, int positionA, const Ingredient &b, int positionB);
