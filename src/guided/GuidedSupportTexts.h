#pragma once

#include "core/OptionalNumber.h"
#include "core/RecipeEnums.h"

#include <QString>
#include <QStringList>


/*
 * Texts and small helpers of the guided builder: the strategy catalogue that
 * explains each primary strategy and secondary goal, the guidance summary of
 * the preview page, the shelf kind under which the structured planner buckets
 * an ingredient, and list builders for its notes. Pure functions; texts are
 * translated in the "GuidedText" context.
 */


namespace GuidedSupport {

// Strategy catalogue. The argument is the combo box's (translated) text;
// no match gives an empty text or list.
QString labGuidedStrategyDescription(const QString &primary);
QStringList labGuidedStrategyRoles(const QString &primary);
QStringList labGuidedStrategyTargets(const QString &primary);
QStringList labGuidedStrategyCautions(const QString &primary);
QStringList labGuidedSecondaryRoles(const QString &secondary);
QStringList labGuidedSecondaryTargets(const QString &secondary);

/** The HTML guidance of the builder's preview page; the fixed free-experiment text when not guided. */
QString formatFreeExperimentSummary(const QString &primary, const QString &secondary, const QString &budget,
                                    bool guided);


/** Appends "- item" for each item, or "- fallback" once when there are none. */
void appendDashedItems(QStringList &lines, const QStringList &items, const QString &fallback);
/** Appends `text` unless it is blank or already in the list (exact comparison). */
void appendUniqueNonBlank(QStringList &list, const QString &text);
/** "wafter", "popup", else "boilie". */
QString recipeTypeKey(RecipeType type);
/** The stated value, else 0. */
double optionalNumberOrZero(const OptionalNumber &number);

} // namespace GuidedSupport
