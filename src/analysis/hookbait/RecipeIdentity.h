#pragma once

#include <QString>

struct Recipe;

/*
 * The identity texts the wafter candidate and its advisor key their results by.
 * The session id itself is created by `ensureRecipeSessionId` (core/Recipe.h).
 * Pure functions, safe on any thread.
 */

/**
 * 40 lower-case hex characters naming what the analysis of `recipe` depends on
 * apart from the catalog: name and bait type as stored, eggs, extra water and
 * ml per egg, and one entry per line (id, grams with four decimals, kind),
 * sorted so that line order does not matter. A line without an id enters by the
 * canonical key of its name, so two custom ingredients never look alike. Notes,
 * goal, usage purpose and reference selection do not enter. Never stored.
 */
QString recipeContentFingerprint(const Recipe &recipe);

/** The recipe's session id, trimmed; empty when none was created. Creates nothing. */
QString recipeSessionId(const Recipe &recipe);

/** The SHA-1 of the UTF-8 bytes of `text` as 40 lower-case hex characters. */
QString sha1HexOfText(const QString &text);
