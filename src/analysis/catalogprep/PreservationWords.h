#pragma once

#include <QString>

/*
 * Word tests for the preservation ingredients, shared by the preservation,
 * shelf and nutrition rules. They follow the keyword helper's word boundaries
 * (letters and digits form words; "_", "-" and spaces separate them) so that
 * "unsalted", "basalt" or "polypropylene glycol" do not pass for salt or
 * propylene glycol. Case does not matter.
 */

/**
 * True when the text names propylene glycol: the words "propylene" (or
 * "monopropylene") and "glycol", or the word "propylenglykol" (or
 * "monopropylenglykol"). No exclusions; see isPropyleneGlycolIngredient.
 */
bool mentionsPropyleneGlycol(const QString &text);

/**
 * Propylene glycol as an ingredient: false when the text contains
 * "polysorbate" or "tween" (emulsifiers that may list it), else
 * mentionsPropyleneGlycol.
 */
bool isPropyleneGlycolIngredient(const QString &text);

/**
 * Potassium sorbate: false when the text contains "polysorbate" or "tween",
 * else true when a word starts with "sorbate".
 */
bool isPotassiumSorbateIngredient(const QString &text);

/** Salt: a word starts with "salt" ("salt", "salts", "sea_salt"; not "unsalted"). */
bool isSaltIngredient(const QString &text);
