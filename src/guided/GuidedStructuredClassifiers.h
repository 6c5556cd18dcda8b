#pragma once

#include "core/Ingredient.h"

#include <QString>
#include <QStringList>

/*
 * What the structured plan of a guided boilie knows of an ingredient: its
 * structured dry bucket, the style's gram targets per bucket, the dry
 * functional kind (binder or not), the style role cap, and the four keyword
 * tests that sort a selection into its shelf kind. Pure; any thread.
 */

/** Structured dry bucket; the numbers are fixed ("bucket=" in logs). */
enum class GuidedStructuredBucket : int {
    Marine = 0,
    Milk = 1,
    Birdfood = 2,
    Cereal = 3,
    Binder = 4,
    NutSeed = 5,
    DryFunctional = 6,
    DryShelfSupport = 7,
    Other = 8,
};

/** Gram targets (g/kg of dry mix) of the eight dry buckets 0 to 7. */
struct GuidedDryTargets
{
    double marine = 0.0;
    double milk = 0.0;
    double birdfood = 0.0;
    double cereal = 0.0;
    double binder = 0.0;
    double nutSeed = 0.0;
    double dryFunctional = 0.0;
    double dryShelfSupport = 0.0;

    double sum() const { return marine + milk + birdfood + cereal + binder + nutSeed + dryFunctional + dryShelfSupport; }
    /** The target of bucket 0 to 7, 0 for any other value. */
    double of(int bucket) const;
};

/** Dry functional kind: 0 Cereal, 1 Marine, 2 Milk, 3 PlantProtein, 4 Binder, 5 AttractorPowder, 6 ShelfSupport, 7 Other. */
enum class GuidedDryFunctionalKind : int {
    Cereal = 0,
    Marine = 1,
    Milk = 2,
    PlantProtein = 3,
    Binder = 4,
    AttractorPowder = 5,
    ShelfSupport = 6,
    Other = 7,
};

/** The structured dry bucket of the ingredient by its form, its guided search text and its category guess. */
GuidedStructuredBucket guidedStructuredBucketOf(const Ingredient &ingredient, const QString &searchText);
/**
 * The targets of the boilie style with the ticked (translated) base categories
 * and functional layers: a style row, the tick adjustments, clamping and
 * scaling to 1000 g, then the marine fishmeal reshaping.
 */
GuidedDryTargets guidedDryTargetsForStyle(const QString &style, const QStringList &baseCategories,
                                          const QStringList &layers);
/** The dry functional kind of a lower-case search text. */
GuidedDryFunctionalKind guidedDryFunctionalKindOf(const QString &searchText);
/** The most g/kg one ingredient may hold in `bucket` under the boilie `style` (always above 0). */
double guidedStyleRoleOf(const QString &searchText, int bucket, const QString &style);

/** A preservative, salt, acid or antioxidant word. */
bool guidedIsShelfAdditive(const QString &searchText);
/** A soluble attractor powder, amino or betaine product, or protein binder. */
bool guidedIsSolubleAttractorOrBinder(const QString &searchText);
/** A cereal, flour, soy, birdfood, fishmeal, milk protein, seed or pulse word. */
bool guidedIsBaseBulkIngredient(const QString &searchText);
/** The wider functional list (mussel powders, hardeners, gluten, binders). */
bool guidedIsFunctionalPowderOrBinder(const QString &searchText);
