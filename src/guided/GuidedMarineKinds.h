#pragma once

#include "core/Ingredient.h"

#include <QString>

/*
 * Marine proteins as the guided builder tells them from an ingredient's guided
 * search text: the marine protein kind, the marine anchor role of a dry
 * ingredient with its preference score, and the LT94 test. Pure; any thread.
 * Each function takes the ingredient's search text from the caller, who has it
 * per catalog revision (GuidedCatalogTexts).
 */

/** 0 none, 1 LT94, 2 low-temperature fishmeal, 3 predigested (CPSP), 4 fishmeal, 5 other marine meal or protein. */
int guidedMarineProteinKind(const QString &searchText);
/** `guidedMarineProteinKind` is not 0. */
bool guidedIsMarineProtein(const QString &searchText);
/**
 * Marine anchor role of a dry ingredient (form "dry", else 0): 1 main
 * fishmeal, 2 predigested fishmeal, 3 marine meal support, 4 marine functional
 * attractor (soluble powders), 0 none.
 */
int guidedSolubleAttractorKind(const Ingredient &ingredient, const QString &searchText);
/** Anchor preference score within the role of `guidedSolubleAttractorKind`: 0 for none, 600 to 1000. */
int guidedMarineMealKind(const Ingredient &ingredient, const QString &searchText);
/** Name or id exactly LT94 / LT94 fishmeal / low temperature fishmeal, else those words in the search text. */
bool guidedIsLt94Fishmeal(const Ingredient &ingredient, const QString &searchText);
