#pragma once

#include "core/RecipeContent.h"
#include "core/RecipeEnums.h"
#include "core/RecipeLine.h"

#include <QList>

/** A recipe's egg source mode with how it was chosen. */
struct EggSourceSelection
{
    EggSourceMode mode = EggSourceMode::None;
    /** The user chose the mode. */
    bool explicitlySelected = false;
    /** The user should confirm the mode. */
    bool reviewRequired = false;
};

/**
 * The egg source implied by fresh eggs (`eggsPerKg` finite and above 1e-9; a
 * non-finite or negative value counts as none) and a dry egg: both give Mixed
 * with review required, one alone FreshEggs or WholeEggPowder, neither None.
 * Never explicitly selected.
 */
EggSourceSelection inferEggSourceSelection(double eggsPerKg, bool dryEggPresent);

namespace RecipeMath {

/**
 * The egg source a recipe's contents imply: fresh eggs are present when
 * `eggsPerKg` is finite and above 1e-9 (a non-finite or negative value counts
 * as none); a dry egg is present when a dry line is a
 * whole-egg replacement. Both give Mixed, one alone FreshEggs or
 * WholeEggPowder, neither None.
 */
EggSourceMode inferEggSourceMode(double eggsPerKg, const QList<RecipeLine> &lines);

/**
 * The egg source a recipe or a stored version stands for: the one rule every screen, the
 * analysis and every file writer read it by. A mode that was stored or chosen
 * (`eggSourceModeSet` or `eggSourceExplicitlySelected`) is taken with its flags; a mode never
 * set is what the fresh eggs and `dryEggPresent` imply (`inferEggSourceSelection`), so a version
 * nobody opened reads as what it holds, never as the default "none".
 */
EggSourceSelection settledEggSource(const RecipeContent &content, bool dryEggPresent);

/**
 * `settledEggSource` with the dry egg read from the dry lines, as `inferEggSourceMode` reads
 * it: what a file reader derives for a version stored without a mode, so a writer that
 * derives by it writes what the reader would have derived.
 */
EggSourceSelection settledEggSource(const RecipeContent &content);

/**
 * Whether an egg source read from a file stands as set: every mode does but a "none" nobody chose
 * (`explicitlySelected` false) beside fresh eggs or a dry egg (`inferEggSourceMode` of `eggsPerKg`
 * and `lines` is not None). Older builds wrote that "none" for a version whose source was never set;
 * the program's own None is always a choice, so such a word is read as not set and settled by what
 * the version holds, as `settledEggSource` settles it. An explicit None, or a None without eggs, stands.
 */
bool storedEggSourceStands(EggSourceMode stored, bool explicitlySelected, double eggsPerKg,
                           const QList<RecipeLine> &lines);

} // namespace RecipeMath
