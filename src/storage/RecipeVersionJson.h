#pragma once

#include "core/RecipeEnums.h"

struct RecipeContent;
struct RecipeVersion;

#include <QDateTime>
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
 * The egg-source word a version or a recipe is written with: the word of its settled mode
 * (`RecipeMath::settledEggSource` over its eggs and lines). A version whose mode was never set
 * (a showcase nobody opened) is written as what it holds, as it is shown and as a reader of a
 * file without the word would derive it; written as "none" it would read back as a choice.
 */
QString storedEggSourceWord(const RecipeContent &content);

/**
 * "base_plus_egg_system" or "basePlusEggSystem" (trimmed, any letter case)
 * give BasePlusEggSystem; every other text LegacyUnified.
 */
MassAccountingMode parseMassAccountingMode(const QString &text);

/** "base_plus_egg_system" for BasePlusEggSystem, "legacy_unified" otherwise. */
QString massAccountingModeWord(MassAccountingMode mode);

/** The stored words of a version that are weighed only once the whole version is read. */
struct StoredVersionWords
{
    /** "eggSourceMode" is there (of any type). */
    bool eggSourceModePresent = false;
    /** Its text; empty when missing or no text. */
    QString eggSourceMode;
    bool eggSourceExplicitlySelected = false;
    bool eggSourceReviewRequired = false;
    /** "massAccountingMode" is there (of any type). */
    bool massAccountingModePresent = false;
    QString massAccountingMode;
};

/**
 * Sets `version`'s egg source and mass accounting from `words`: a readable
 * stored egg-source mode that stands (`RecipeMath::storedEggSourceStands`) keeps
 * its flags; without one the flags are dropped and the mode is inferred from
 * the eggs and lines already read.
 */
void settleReadVersion(RecipeVersion &version, const StoredVersionWords &words);

/** A stored ISO date; null when empty or not a date. */
QDateTime storedIsoDate(const QString &text);
