/*
 * Builds the items of the goal and preservation selectors and turns a picked goal item back into
 * the id to write into the recipe. Both directions go through storedGoalId(), so the position
 * selected for a recipe and the id taken from a pick rest on the same two item fields. The
 * functions keep no state; each call starts again from the goal table.
 */
#include "workbench/insights/profiles/InsightsProfileSelectors.h"

#include "analysis/metrics/GoalProfile.h"

#include <QCoreApplication>
#include <QVariant>

QString GoalSelectorItem::storedGoalId() const
{
    return GoalProfile::goalIdFromVariants(QVariant(goalId), QVariant(legacyIndex));
}

GoalSelectorModel goalSelectorModel(const QString &recipeGoalId)
{
    GoalSelectorModel model;
    for (const GoalDefinition &goal : GoalProfile::selectableGoals()) {
        GoalSelectorItem item;
        item.label = GoalProfile::displayLabel(goal.id);
        item.legacyIndex = goal.legacyProfile;
        item.goalId = goal.id;
        item.toolTip = GoalProfile::description(goal.id);
        model.items.append(item);
    }
    const QString id = recipeGoalId.trimmed();
    // A blank goal is searched for as "none", because the loop below compares stored ids. If
    // nothing matches, index 0 stays selected.
    QString target = id.isEmpty() ? QStringLiteral("none") : id;
    if (!id.isEmpty() && !GoalProfile::isSelectableGoalId(id)) {
        GoalSelectorItem extra;
        extra.label = GoalProfile::displayLabel(id);
        extra.legacyIndex = GoalProfile::legacyIndexOf(id);
        extra.goalId = id;
        const QString title = GoalProfile::isKnownGoalId(id) ? GoalProfile::legacyTitle() : GoalProfile::unsupportedTitle();
        extra.toolTip = title + QLatin1Char('\n') + GoalProfile::selectorHelpText();
        // With an empty table qMin(1, 0) gives 0, which keeps the insert position within the list.
        model.items.insert(qMin(1, int(model.items.size())), extra);
    }
    model.selected = 0;
    for (int i = 0; i < model.items.size(); ++i) {
        if (model.items.at(i).storedGoalId() == target) {
            model.selected = i;
            break;
        }
    }
    return model;
}

GoalChoice goalChoiceFor(const GoalSelectorItem &item)
{
    GoalChoice choice;
    const QString stored = item.storedGoalId();
    choice.goalId = GoalProfile::idFromSelector(stored);
    // Tests the stored id rather than choice.goalId, since an empty goal id no longer tells which
    // item was picked.
    choice.rebuildSelector = GoalProfile::isSelectableGoalId(stored) || stored.isEmpty()
                             || stored == QLatin1String("none");
    return choice;
}

QList<PreservationSelectorItem> preservationSelectorItems()
{
    // Each number belongs to the text beside it, not to its row, so a pair has to move together
    // when the order changes.
    return {{QCoreApplication::translate("InsightsProfileSelectors", "None"), 0},
            {QCoreApplication::translate("InsightsProfileSelectors", "3 months shelf stable"), 1},
            {QCoreApplication::translate("InsightsProfileSelectors", "6 months shelf stable"), 2},
            {QCoreApplication::translate("InsightsProfileSelectors", "12+ months shelf stable"), 3}};
}
