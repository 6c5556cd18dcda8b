#pragma once

#include <QString>

class QWidget;

/** Recurring actions whose tooltip wording is the same in every tab. */
enum class ActionTooltipKind {
    RecordBatch = 0,
    LockVersion = 1,
    UnlockRecipe = 2,
    CreateVersion = 3,
    LiquidBalance = 4,
    EggsPerKg = 5,
    ExtraWater = 6,
    ScaleRatio = 7,
    CostUnitToggle = 8,
    MinimumStock = 9,
    ExportProductionSheet = 10,
    CostDrivers = 11,
    ProteinLevel = 12,
    LiquidToDryRatio = 13,
    ProductionApproved = 14,
    BuoyancyIndicator = 15,
};

/**
 * The process-wide tooltip switch (true at start). It mirrors the user's
 * "tooltipsEnabled" preference; tabs consult it before setting their own tooltips.
 */
bool tooltipsEnabled();

/** Sets the process-wide tooltip switch. GUI thread only. */
void setTooltipsEnabled(bool enabled);

/** Translated tooltip of `kind`; empty for a value outside the enumeration. */
QString actionTooltipText(ActionTooltipKind kind);

/**
 * Enables or disables `widget` (null is ignored) and tells why: the properties
 * "qvnEnabledTip" and "qvnDisabledReason" keep both texts; the tooltip is the tip
 * of the current state, except that an enabled widget shows none while tooltips
 * are switched off (a disabled widget always shows its reason). The accessible
 * description follows the same text when it is not empty.
 */
void setActionAvailability(QWidget *widget, bool enabled, const QString &enabledTip,
                           const QString &disabledReason);
