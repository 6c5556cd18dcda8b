#pragma once

#include <QList>
#include <QString>

struct Ingredient;
struct Recipe;

/** Nine family shares of a recipe's dry mix, each a fraction 0..1 of the dry total. */
struct DryMixFamilyShares
{
    double fishmeal = 0.0;
    double marineProtein = 0.0;
    double milk = 0.0;
    double birdfood = 0.0;
    double hydrolysate = 0.0;
    double yeast = 0.0;
    double cereal = 0.0;
    double oil = 0.0;
    double soluble = 0.0;
};

/**
 * How much of the dry mix belongs to each family. Every line with a catalog
 * ingredient (found as the base-mix rules find it) adds max(grams, 0) / dry
 * total to each family its keyword text names, liquid and flavour lines too;
 * fishmeal and marine protein count dry, non-flavour, non-oil lines only. One
 * line can count in several families; each share is clamped to 0..1. All zero
 * when the dry total is at most 1e-9.
 */
DryMixFamilyShares classifyFlavourMarine(const Recipe &recipe, const QList<Ingredient> &catalog);

/**
 * A fishmeal id (lower case): fishmeal words or one of the known fishmeal ids;
 * never krill, squid, a flavour or an oil.
 */
bool isFishmealId(const QString &idLower);

/** One of the known marine protein meal ids (lower case), never a flavour or an oil. */
bool isMarineProteinId(const QString &idLower);
