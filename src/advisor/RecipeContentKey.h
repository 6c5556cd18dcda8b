#pragma once

#include <QString>
#include <QtGlobal>

struct Recipe;

/**
 * The content key that ties an analysis or an advice list to the recipe it was
 * made for: lines (sorted, ids and types trimmed and lower-cased, grams to
 * three decimals), eggs, the settings' egg liquid (ml per egg), extra water,
 * bait type, mass accounting mode, the analysis snapshot generation and
 * whether a catalog is attached. Equal content gives equal keys; line order,
 * letter case and blanks around ids do not count.
 */
QString recipeAnalysisContentKey(const Recipe &recipe, double eggLiquidMlPerEgg, quint64 snapshotGeneration,
                                 bool catalogAttached);
