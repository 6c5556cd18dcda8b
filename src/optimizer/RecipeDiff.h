#pragma once

#include <QList>
#include <QString>

struct OptimizationChange;
struct Recipe;

/**
 * The changes from `oldRecipe` to `newRecipe`, one per ingredient (canonical key
 * of the line id, else of the name; amounts summed, negatives as 0) whose amount
 * moved by 1 g/kg or more: "add" (from absent to above 1 g), "remove" (to
 * absent) or "adjust" (signed grams). Listed in order of first appearance of the
 * key, old recipe first, so the list is the same on every run. A key shows the
 * first name met (the id when that line has no name). Logs each change at debug level.
 */
QList<OptimizationChange> classifyRecipeDiff(const Recipe &oldRecipe, const Recipe &newRecipe);

/**
 * Gives each change without an `ingredientId` the id of the first line, of
 * `after` and then of `before`, whose id or trimmed name equals its
 * `ingredient` (any case, as canonical keys); a change no line names, or whose
 * line has no id, keeps an empty id.
 */
void attachIngredientIds(QList<OptimizationChange> &changes, const Recipe &before, const Recipe &after);

/** Changes whose action, trimmed and lower-cased, is "add". */
int countAddChanges(const QList<OptimizationChange> &changes);

/** Debug lines: the count line, then one line per change, each opened by `prefix`. */
void logChangeList(const QString &prefix, const QList<OptimizationChange> &changes);
