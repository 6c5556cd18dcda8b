#pragma once

#include <QFlags>
#include <QMetaType>

/**
 * What a change of a recipe version touched, as `RecipeWorkbench::versionChanged` tells
 * it: one bit per part of a version a view may draw. A view redraws what the bits name
 * and leaves the rest; a change names every part it touched, so a view never has to
 * know which command made it.
 */
enum class RecipeVersionField : unsigned {
    /** The lines: an amount, a line added or removed, the lines replaced. */
    Lines = 0x001,
    /** The eggs per kilogram or the egg source. */
    Eggs = 0x002,
    /** The extra water. */
    Water = 0x004,
    /**
     * The batch weight the shown version is scaled to: the amounts the editor shows and the
     * batch snapshots change, the stored version does not.
     */
    BatchWeight = 0x008,
    /** The goal profile. */
    Goal = 0x010,
    /** The reference profile choice. */
    Profile = 0x020,
    /**
     * The lock (production approval). With the version index -1: a version of the family (a
     * batch commit locked the one it made).
     */
    Lock = 0x040,
    /** The family's name. */
    Name = 0x080,
    /** A version (or, with the version index -1, a family) was added at the address. */
    Added = 0x100,
    /**
     * The version (or, with the version index -1, the family) that was at the address was
     * removed; the address may now point at the one that moved into its place, or nowhere.
     */
    Removed = 0x200,
    /**
     * The version at the address is to be the one shown: the pick moved there (a version
     * carried on, the current version of a family a batch commit locked a version of), or
     * the change came from another view and the view that shows recipes follows it there
     * (a result applied from Insights).
     */
    Shown = 0x400,
};
Q_DECLARE_FLAGS(RecipeVersionFields, RecipeVersionField)
Q_DECLARE_OPERATORS_FOR_FLAGS(RecipeVersionFields)

/** The parts of a version its dough is made of: what the analysis reads. */
inline constexpr RecipeVersionFields kRecipeDoughFields =
    RecipeVersionFields(RecipeVersionField::Lines) | RecipeVersionField::Eggs | RecipeVersionField::Water;

Q_DECLARE_METATYPE(RecipeVersionFields)
