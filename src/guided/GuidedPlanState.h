#pragma once

#include "guided/GuidedCatalog.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

/*
 * The request and the working state of the structured guided plan
 * (GuidedStructuredPlan.h): one record that every stage reads and changes.
 */

/** The user's choices the plan reads. */
struct GuidedPlanRequest
{
    GuidedCatalog catalog;
    /** Catalog indexes in the order the result lists amounts. */
    QList<int> selections;
    /** `RecipeType` as an int: 0 boilie, 1 wafter, 2 pop-up. */
    int type = 0;
    /** Translated strategy names. */
    QString primary;
    QString secondary;
    /** Only logged. */
    QString eggSystem;
    /** Ticked base categories and functional layers, translated labels. */
    QStringList baseCategories;
    QStringList layers;
    /** The boilie style as chosen (a style id or its text). */
    QString boilieStyle;
};

/** The working state of one plan run; selections are addressed by their position i. */
struct GuidedPlanState
{
    /** Per selection: the ingredient (null for an index outside the catalog), its search text, its amount. */
    QList<const Ingredient *> ingredients;
    QStringList searchTexts;
    QList<double> amounts;

    /** Positions by shelf kind, in selection order. */
    QList<int> base;
    QList<int> functional;
    QList<int> shelf;
    QList<int> liquid;
    /** A boilie's functional list split into binders (joining the dry candidates) and the rest. */
    QList<int> binderSplit;
    QList<int> pureFunctional;
    /** Base then binder split, only positions with an ingredient. */
    QList<int> dryCandidates;

    /** Structured dry bucket to its dry candidates; candidate to its bucket; candidate to its role cap. */
    QMap<int, QList<int>> bucketItems;
    QHash<int, int> itemBucket;
    QHash<int, double> roleCaps;
    /** Grams of buckets 0 to 5. */
    double shares[6] = {0, 0, 0, 0, 0, 0};

    double shelfSum = 0.0;
    double functionalSum = 0.0;
    double fixedDry = 0.0;
    double baseBudget = 0.0;
    double liquidTotal = 0.0;

    bool isMarine = false;
    bool isMilk = false;
    bool hasFishmealCategory = false;
    /** `guidedStyleIdOf` of the boilie style. */
    QString styleId;
    QString style;
    /** The base fill could not reach the budget within caps. */
    bool fillFailed = false;

    /** Catalog texts of the run and the catalog index per selection (-1 outside); empty in hand-built states. */
    std::shared_ptr<const GuidedCatalogTexts> texts;
    QList<int> catalogIndexes;
    /** The keyword classifications of selection `i`: from the catalog's revision cache when known. */
    GuidedCatalogTexts::Classes classesOf(int i) const;

    /** The recorded role cap of `i`, 1e9 without one. */
    double capOf(int i) const { return roleCaps.value(i, 1e9); }
    /** The item bucket of `i`, 8 without one. */
    int bucketOf(int i) const { return itemBucket.value(i, 8); }
    double sumOf(const QList<int> &positions) const;
    double baseSum() const { return sumOf(dryCandidates); }
    /** Sum over the selections with an ingredient that are not liquid; with `aboveTrace` only those above 0.05 g. */
    double dryTotal(bool aboveTrace = false) const;
};

