#pragma once

#include "core/Recipe.h"

#include <QString>

struct RecipeVersion;
struct RecommendationMutationApplyResult;

/** What pressing Undo on the applied-improvement banner may do. */
enum class GuidedImprovementUndoCheck : int {
    /** No improvement to undo; nothing happens. */
    Inactive = 0,
    /** No active version, a historical version is inspected, or the version is locked: clear silently. */
    NotEditable = 1,
    /** The recipe changed since the improvement: clear and tell the user. */
    Stale = 2,
    /** Restore the recipe from before the improvement. */
    Restore = 3,
};

/**
 * The one improvement suggestion the recipes tab can still undo: the recipe as
 * it was before, the content key of the recipe right after the change, and
 * what moved. It stays valid only while the current recipe has exactly that
 * key; any other change makes it go away. The recipes tab owns the record and
 * the banner; this type holds the decisions so they do not depend on widgets.
 * Texts in the context "GuidedImprovementUndo".
 */
struct GuidedImprovementUndo
{
    bool active = false;
    /** The recipe just before the improvement. */
    Recipe recipeBefore;
    /** Content key of the recipe right after the improvement. */
    QString keyAfter;
    /** Display name of the added ingredient. */
    QString candidateName;
    /** Display name of the reduced ingredient. */
    QString donorName;
    /** Grams added to this recipe. */
    double candidateGrams = 0.0;
    /** Grams taken from this recipe. */
    double donorGrams = 0.0;
    QString suggestionId;

    /**
     * The record of a successful apply: active, `result.before` as the recipe
     * before, the names and grams of `result`, and `keyAfter` (the key of the
     * recipe after the change, which the caller computes once it is stored).
     * An unapplied result gives an inactive record.
     */
    static GuidedImprovementUndo fromApplyResult(const RecommendationMutationApplyResult &result,
                                                 const QString &suggestionId, const QString &keyAfter);

    /** Back to the inactive default: empty recipe and texts, zero grams. */
    void reset();

    /**
     * Keeps the record only while `currentKey` (empty without a current
     * recipe) equals `keyAfter`; otherwise resets it. Returns whether it is
     * still active, which is when the banner shows.
     */
    bool dropIfStale(const QString &currentKey);

    /**
     * "Improvement applied", then "\n+" grams " g " added name and "\n−" grams
     * " g " reduced name; grams with one decimal in C-locale notation. Empty
     * while inactive.
     */
    QString bannerText() const;

    /**
     * Whether Undo may restore: the active version of the selected family
     * (null without one) must exist, be unlocked and not be replaced by an
     * inspected historical version; then the current recipe's key
     * (`currentKey`, empty without a recipe) must still equal `keyAfter`.
     */
    GuidedImprovementUndoCheck checkUndo(const RecipeVersion *activeVersion, bool inspectingHistorical,
                                         const QString &currentKey) const;

    /**
     * Puts the recipe from before back into `version`: its lines, eggs per
     * kilogram, millilitres per egg and extra water per kilogram. Nothing else
     * of the version changes.
     */
    void restoreInto(RecipeVersion &version) const;

    /** The reason the record is cleared with after `check`: "undo_not_editable", "undo_stale" or "undo". */
    static QString clearReason(GuidedImprovementUndoCheck check);

    /** Title of the stale-undo message: "Undo". */
    static QString staleTitle();
    /** The stale-undo message: the suggestion is no longer current, re-analyse. */
    static QString staleMessage();
};
