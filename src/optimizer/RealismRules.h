#pragma once

#include "core/BaitType.h"

#include <QList>
#include <QSet>
#include <QString>

struct Ingredient;
struct IngredientTraits;

/*
 * Which catalog ingredients the optimizer may really add: a per-profile allow-list
 * of bulk bait ingredients and named bait classics, and the primary and support
 * pools a run draws its candidates from. Word tests are substrings of lower-cased
 * texts.
 */

/** Lower-cased name, category, functional role, tags and functional tags joined by blanks. */
QString realismText(const Ingredient &ingredient);

/**
 * Whether the ingredient may be added or raised under `profile`: everything under
 * the freezer profile (6); a named bait classic by name; otherwise no additive,
 * flavour, acid or liquid word, no usage limit between 0 and 5 %, and a bulk word.
 */
bool realismAllowList(const Ingredient &ingredient, int profile);

/** The name says betaine, CSL, yeast, extract, hydrolysate, liver, krill, oil or flavour. */
bool isAttractorAdditiveName(const Ingredient &ingredient);

/** The candidate pools of one run; non-owning pointers into the catalog, no ingredient in both. */
struct RealismPools
{
    QList<const Ingredient *> primaryPool;
    QList<const Ingredient *> supportPool;
};

/**
 * Splits the trait table (catalog order) into the primary and support pools of the
 * profile, bait type and goal keys, each sorted by the profile's pool score
 * (highest first; equal scores keep catalog order) and cut to the profile's caps.
 * Never fills the pools up with ingredients outside the rules.
 */
RealismPools buildRealismPools(const QList<IngredientTraits> &traits, int profile, BaitType baitType,
                               const QSet<QString> &goalKeys);

/** The pool score of an ingredient under a profile (absent values count 0). */
double realismPoolScore(const Ingredient &ingredient, int profile);

/**
 * Appends `ingredient` to `pool` once per canonical key (id, else name) when the
 * allow-list accepts it under `profile`; logs a refusal; ignores an empty key.
 */
void admitPopupPoolIngredient(const Ingredient &ingredient, QList<const Ingredient *> &pool,
                              QSet<QString> &admittedKeys, int profile);
