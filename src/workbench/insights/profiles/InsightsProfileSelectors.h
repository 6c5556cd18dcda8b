#pragma once

#include <QList>
#include <QString>

/** One item of the insights view's goal profile selector. */
struct GoalSelectorItem
{
    QString label;
    /** The optimizer's integer profile of the goal; -1 for none. */
    int legacyIndex = -1;
    QString goalId;
    /** Empty when the goal has no description. */
    QString toolTip;

    /** The goal id the item stands for (`GoalProfile::goalIdFromVariants` of its two values). */
    QString storedGoalId() const;
};

/** The goal selector's items for one recipe and the position to select. */
struct GoalSelectorModel
{
    QList<GoalSelectorItem> items;
    int selected = 0;
};

/**
 * The goal selector's items: the selectable goals in table order. A recipe
 * goal that is not selectable (a legacy or unknown id) adds its own item at
 * position 1, which is then selected; a blank goal selects "None". Without a
 * recipe (`recipeGoalId` null) the plain list with "None" selected.
 */
GoalSelectorModel goalSelectorModel(const QString &recipeGoalId);

/** What choosing a goal item does to the recipe. */
struct GoalChoice
{
    /** The goal id written into the recipe: empty for "none". */
    QString goalId;
    /** The selector is rebuilt for the recipe (false when the user picked the extra legacy item again). */
    bool rebuildSelector = true;
};

/** The effect of choosing `item` in the goal selector. */
GoalChoice goalChoiceFor(const GoalSelectorItem &item);

/** One item of the preservation profile selector: its text (translated) and `PreservationProfile` value. */
struct PreservationSelectorItem
{
    QString label;
    int profile = 0;
};

/** "None", "3 months shelf stable", "6 months shelf stable", "12+ months shelf stable" with 0 to 3. */
QList<PreservationSelectorItem> preservationSelectorItems();
