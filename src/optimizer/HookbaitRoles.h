#pragma once

#include "core/RecipeLineType.h"

#include <QSet>
#include <QString>
#include <QStringList>

struct Ingredient;

/*
 * What a catalog ingredient can do in a hook bait: lift material, neutral base,
 * weighting agent, stabilising reinforcement or colour additive, and how it answers
 * a buoyancy-direction goal of the baseline. Token tests compare whole tokens of
 * the functional tags, tags and category ("cork granules" gives "cork" and
 * "granules"); "contains" tests are plain substrings of lower-cased texts. Pure.
 */

/** The ingredient's tokens (see `ingredientKeywordTokens`), first occurrence kept. */
QStringList ingredientTokens(const Ingredient &ingredient);

/** The word, trimmed and lower-cased, is one of the ingredient's tokens; a blank word never is. */
bool hasIngredientToken(const Ingredient &ingredient, const QString &word);

/** Some word of `words` is a token; false for an empty list. */
bool hasAnyIngredientToken(const Ingredient &ingredient, const QStringList &words);

/** "buoyant", "buoyancy", "high_buoyancy", "floating", "float". */
const QStringList &buoyantWordTokens();
/** Cork, air and foam words ("cork" … "eva_foam"). */
const QStringList &corkAirFoamTokens();
/** The 24 pop-up, wafter, base, cork, air, foam and microsphere words. */
const QStringList &liftMaterialTokens();
/** Pop-up, wafter and hook-bait base words, "base" included. */
const QStringList &popupBaseTokens();

bool hasBuoyantWordToken(const Ingredient &ingredient);
bool hasLiftMaterialToken(const Ingredient &ingredient);

/** Ballast: a weighting id, the token "ballast", or a negative factor (≤ −0.05) with a density of 0.8 or more. */
bool isWeightingAgentIngredient(const Ingredient &ingredient);
/** Token "neutral_buoyancy_base" or "wafter_base". */
bool isNeutralBaseIngredient(const Ingredient &ingredient);
/** A resin or PVA-fibre id, or "resin", "fiber" or "reinforcement" in the keyword text. */
bool isStabilityReinforcementIngredient(const Ingredient &ingredient);
/** "color" or "flavour" in the keyword text, or glitter, fluoro, mica or glow in the name. */
bool isColourOrSparkleAdditive(const Ingredient &ingredient);

/** The goal keys hold a buoyancy-direction key (too much lift, unstable, wafter too buoyant or too heavy). */
bool hasBuoyancyDirectionProblem(const QSet<QString> &goalKeys);

/**
 * How well the ingredient answers the baseline's buoyancy-direction problem, as a
 * priority adjustment (0 without such a goal key). `supportReason` is cleared and
 * then names the role that earned the adjustment ("ballast", "neutral",
 * "moderate_lift", "stability", …), or stays empty.
 */
double buoyancyIssueReasons(const Ingredient &ingredient, const QSet<QString> &goalKeys, QString &supportReason);

/** The line kind an added ingredient gets: liquid (humectants too), flavour or dry. */
RecipeLineType ingredientLiquidKind(const Ingredient &ingredient);
