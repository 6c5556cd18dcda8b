#pragma once

#include "core/RecipeEnums.h"

#include <QString>

/**
 * Stored words of the recipe version format. The JSON reader and writer of a
 * version are `RecipeVersion::fromJson` and `RecipeVersion::toJson`, defined in
 * RecipeVersionJson.cpp.
 */

/** Result of reading an egg-source word. */
struct EggSourceModeParse
{
    EggSourceMode mode = EggSourceMode::None;
    /** False for an empty or unknown word; `mode` is then meaningless. */
    bool recognised = false;
};

/**
 * Reads an egg-source word, trimmed and in any letter case: "none",
 * "freshEggs" or "fresh_eggs", "wholeEggPowder" or "whole_egg_powder", "mixed".
 */
EggSourceModeParse parseEggSourceMode(const QString &text);

/** "freshEggs", "wholeEggPowder", "mixed"; every other value "none". */
QString eggSourceModeWord(EggSourceMode mode);

/**
 * "base_plus_egg_system" or "basePlusEggSystem" (trimmed, any letter case)
 * give BasePlusEggSystem; every other text LegacyUnified.
 */
MassAccountingMode parseMassAccountingMode(const QString &text);

/** "base_plus_egg_system" for BasePlusEggSystem, "legacy_unified" otherwise. */
QString massAccountingModeWord(MassAccountingMode mode);
