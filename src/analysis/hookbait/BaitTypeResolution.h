#pragma once

#include "analysis/insights/BaitType.h"

#include <QString>

struct Recipe;

/*
 * Which kind of bait a recipe is. The recipe carries a free bait-type text
 * and a name; older recipes mark the kind only in the name, with "(popup)" or
 * "(wafter)". Pure functions, safe on any thread.
 */

/** "popup" or "wafter" when the lower-cased name contains "(popup)" or "(wafter)" (in that order), else "boilie". */
QString baitTypeFromName(const QString &recipeName);

/**
 * The effective bait-type text of a recipe, lower case. An empty bait type
 * falls back to the name's marker; "boilie" or "boil" is overridden by a name
 * containing "(popup)" or " popup" (then "(wafter)" or " wafter") and otherwise
 * kept as it is ("boil" stays "boil"); any other text is returned trimmed and
 * lower-cased, unchanged otherwise (e.g. "pop-up").
 */
QString resolveBaitType(const Recipe &recipe);

/** The bait kind of the recipe with its bait-type text replaced by `resolveBaitType`. */
BaitType recipeBaitKind(const Recipe &recipe);
