#pragma once

#include <QString>
#include <QStringList>

/*
 * The ingredient search keywords each Step-1 choice of the guided builder
 * stands for: strategies, recipe type, budget and usage purpose. Labels are
 * recognised in their translated form ("RecipesTab"); keywords are never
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
