#pragma once

#include "core/BaitType.h"

#include <QString>

/** Where a recipe's egg system comes from. */
enum class EggSourceMode : int {
    None = 0,
    FreshEggs = 1,
    WholeEggPowder = 2,
    Mixed = 3,
};

/** How egg-system solids are counted in a recipe's mass. */
enum class MassAccountingMode : int {
    LegacyUnified = 0,
    BasePlusEggSystem = 1,
};

/** Kind of bait a recipe family makes: the bait type itself, under the family's name for it. */
using RecipeType = BaitType;

/** Stored text of a mode: "none", "freshEggs", "wholeEggPowder" or "mixed". */
QString eggSourceModeToString(EggSourceMode mode);
/**
 * The mode stored as `text` (trimmed, exact case). An unknown or empty text
 * gives None and sets `*ok` to false, so a caller can derive the mode instead.
 */
EggSourceMode eggSourceModeFromString(const QString &text, bool *ok = nullptr);

/** Stored text of a mode: "legacy_unified" or "base_plus_egg_system". */
QString massAccountingModeToString(MassAccountingMode mode);
/** The mode stored as `text` (trimmed); unknown texts give LegacyUnified and set `*ok` false. */
MassAccountingMode massAccountingModeFromString(const QString &text, bool *ok = nullptr);

/**
 * The usage purpose as it may be stored: "Feeding boilie", "Hookbait" or
 * "Hard hookbait" when the trimmed text is exactly one of them, otherwise an
 * empty text (which is not written).
 */
QString storableUsagePurpose(const QString &text);
