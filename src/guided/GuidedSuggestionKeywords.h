#pragma once

#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"

#include <QString>
#include <QStringList>

/*
 * The ingredient search keywords each Step-1 choice of the guided builder
 * stands for: strategies, recipe type, budget and usage purpose. Labels are
 * recognised in their translated form ("GuidedText"); keywords are never
 * translated. Pure.
 */

/** The 23 preservation keywords. */
const QStringList &guidedPreservationKeywords();
/**
 * Primary, secondary, recipe-type (`RecipeType` as an int) and budget
 * keywords in that order, each keyword once (first occurrence, compared
 * lower-cased); labels compare whole and untrimmed.
 */
QStringList labGuidedStrategySuggestions(const QString &primary, const QString &secondary, const QString &budget,
                                         int recipeType);
/** The keywords of the trimmed usage purpose, as stored; empty for an unknown or blank purpose. */
QStringList labGuidedPurposeSuggestions(const QString &usagePurpose);

/** The keywords of the given functional-layer titles (trimmed), in title order, repeats kept. */
QStringList labGuidedFunctionalLayerSuggestions(const QStringList &layers);
/** The keywords of the given base-mix category titles (trimmed), in title order, repeats kept. */
QStringList labGuidedIngredientRoleSuggestions(const QStringList &categories);
/** "Plant Protein / Legume" … "Nut / Seed" or "Other Base"; empty for a hydrolysate that is no fishmeal. */
QString labGuidedBaseSubgroup(const QString &searchText);
/** Base preference 0 to 120: the best value among the base words the search text holds. */
int labGuidedBaseKeywordScore(const QString &searchText);
/** Strategy, purpose, category and layer keywords merged, each once (first occurrence, compared lower-cased). */
QStringList labGuidedCollectSuggestions(const QString &primary, const QString &secondary, const QString &budget,
                                        int recipeType, const QString &usagePurpose, const QStringList &categories,
                                        const QStringList &layers);
/**
 * Names, in `language`, of the catalog ingredients best matching the strategy
 * keywords, at most `limit`.
 */
QStringList labGuidedStrategyCatalogMatchNames(const IngredientCatalog *catalog, const DisplayLanguage &language,
                                               const QString &primary, const QString &secondary,
                                               const QString &budget, int recipeType, int limit);
/**
 * The "Suggested Ingredient Direction" block: recommended roles and up to twelve
 * catalog matches named in `language`, escaped.
 */
QString labGuidedSuggestionDirectionHtml(const IngredientCatalog *catalog, const DisplayLanguage &language,
                                         const QString &primary, const QString &secondary, const QString &budget,
                                         int recipeType);
