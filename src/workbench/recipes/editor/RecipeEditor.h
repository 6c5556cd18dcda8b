#pragma once

#include "advisor/GuidedImprovementUndo.h"
#include "core/RecipeEnums.h"
#include "core/RecipeFamily.h"
#include "core/ReferenceProfileSelection.h"
#include "platform/OperationStatus.h"
#include "workbench/recipes/families/RecipeWorkspaceSelection.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>

class AppSession;

/**
 * The recipe editor: what is open and every change made to a recipe, without widgets.
 *
 * It holds the pick (`RecipeWorkspaceSelection`: the workspace shown and the
 * family and version picked in each), whether a recipe is being loaded into the
 * editor, the editor's revision and the one improvement that can still be
 * undone. Every change the editor makes to a recipe is one of its commands.
 * Each checks what it is given, writes the changed family into the session
 * (announced, so it is saved), moves the revision on and says how it went. A
 * refusal changes nothing; its message is the reason the editor shows. The
 * commands without an address act on the shown version (`selection().version()`),
 * which must be open for edits: no earlier version inspected, the active one
 * not locked. Without a session every command that needs a version refuses.
 *
 * What the display is computed from (the analysis, the stock, the settings)
 * is the recipe workbench's; the one rule of it the commands apply, whether a
 * chosen egg source leaves issues to review, is handed in.
 */
class RecipeEditor
{
    Q_DECLARE_TR_FUNCTIONS(RecipeEditor)
public:
    /** Whether choosing `mode` for the version leaves egg-source issues the user must review. */
    using EggSourceReview = std::function<bool(const RecipeVersion &version, EggSourceMode mode)>;

    /** An editor whose egg-source choices are checked by `review` (none: never to review). */
    explicit RecipeEditor(EggSourceReview review = {});

    /** The session whose families the editor reads and writes (not owned, may be null). */
    void setSession(AppSession *session) { m_selection.setSession(session); }

    // ---------------------------------------------------------------------
    // What is open

    /**
     * The workspace shown and the family and version picked in each: the one
     * record of the pick. The recipes tab's list, Lab selector and version
     * selector render it and send the user's choice back through it.
     */
    RecipeWorkspaceSelection &selection() { return m_selection; }
    const RecipeWorkspaceSelection &selection() const { return m_selection; }
    /**
     * The editor is loading a recipe into its widgets: cell changes meanwhile
     * are the loading's, not the user's, and edits that ask are refused.
     */
    bool loading() const { return m_loading; }
    void setLoading(bool loading) { m_loading = loading; }
    /**
     * The revision of the recipe being edited: moved on by every edit and every
     * change of recipe or version. A state, a report or a background result of
     * another revision describes another recipe.
     */
    quint64 revision() const { return m_revision; }
    /** Moves the revision on; returns the new one. */
    quint64 bumpRevision() { return ++m_revision; }

    /** The one applied improvement that can still be undone; inactive when none. */
    const GuidedImprovementUndo &improvementUndo() const { return m_improvementUndo; }
    /** Keeps `record` as the improvement that can be undone; an inactive record drops it. */
    void recordImprovement(const GuidedImprovementUndo &record) { m_improvementUndo = record; }
    /** Drops the undo record. */
    void clearImprovementUndo() { m_improvementUndo.reset(); }
    /**
     * Keeps the undo record only while `currentKey` (the content key of the recipe
     * shown, empty for none) is that of the improved recipe; returns whether it stays.
     */
    bool dropStaleImprovement(const QString &currentKey);

    // ---------------------------------------------------------------------
    // Commands

    /** Sets line `line`'s amount in grams per kilogram; refused below zero, for NaN or infinity and out of range. */
    OperationStatus setLineAmount(int line, double gramsPerKg);
    /** Appends `line`; refused for an amount below zero or not finite. */
    OperationStatus addLine(const RecipeLine &line);
    /** Removes line `line`; refused out of range. */
    OperationStatus removeLine(int line);
    /** Sets the eggs per kilogram (`setVersionEggsPerKg`); refused below zero or not finite. */
    OperationStatus setEggsPerKg(double eggsPerKg);
    /** Sets the extra water in millilitres per kilogram; refused below zero or not finite. */
    OperationStatus setExtraWater(double mlPerKg);
    /** Sets the egg source (`applyEggSourceMode`). */
    OperationStatus setEggSource(EggSourceMode mode, bool explicitSelection);
    /** The user confirms a mixed egg source: chosen explicitly, reviewed again against the stock. */
    OperationStatus confirmMixedEggSource();
    /** Replaces the lines; each amount must be finite and not below zero. */
    OperationStatus setLines(const QList<RecipeLine> &lines);
    /** Replaces lines, eggs and extra water at once (an applied optimizer or impact result). */
    OperationStatus setDough(const QList<RecipeLine> &lines, double eggsPerKg, double extraWaterMlPerKg);
    /** The same for the version at `address` (the insights address versions by their family). */
    OperationStatus setDoughAt(const RecipeVersionAddress &address, const QList<RecipeLine> &lines, double eggsPerKg,
                               double extraWaterMlPerKg);
    /** Sets the notes of the shown version. */
    OperationStatus setNotes(const QString &notes);
    /** Names the family and the shown version `name`; refused when blank. */
    OperationStatus renameRecipe(const QString &name);
    /**
     * Locks or unlocks the active version of the picked family (a lock stamps
     * `lockedAt` now, an unlock clears it). Refused while an earlier version
     * is inspected; locking a locked version changes nothing and succeeds.
     */
    OperationStatus setVersionLocked(bool locked);
    /**
     * Puts the recipe back as it was before the kept improvement (lines, eggs,
     * egg liquid, water) into the active version; refused as the other edits
     * and without an improvement to undo ("nothing_to_undo").
     */
    OperationStatus undoImprovement();
    /** Appends `family` to `workspace` (an edit); its index there, -1 without a session. The pick stays. */
    int addFamily(RecipeWorkspace workspace, const RecipeFamily &family);
    /** Sets the reference profile choice of the version at `address`; refused when it is locked. */
    OperationStatus setReferenceProfileSelectionAt(const RecipeVersionAddress &address,
                                                   const ReferenceProfileSelection &selection);
    /** Sets the goal profile id of the version at `address`; refused when it is locked. */
    OperationStatus setGoalProfileAt(const RecipeVersionAddress &address, const QString &goalProfileId);
    /**
     * Writes `version` at `address` as it is, announced or not as `mode` says:
     * the editor's bookkeeping (costs, stock stamps, calculation times), which
     * holds also for locked versions. False when the address points nowhere.
     */
    bool storeVersion(const RecipeVersionAddress &address, const RecipeVersion &version, RecipeStoreMode mode);

    // ---------------------------------------------------------------------
    // A version's egg system: rules on a copy of a version; the commands store their outcome.

    /**
     * Sets the eggs per kilogram of `version`. While the user has not chosen
     * an egg source, the source is inferred again from the count and the
     * lines, and a mixed one asks for review.
     */
    static void setVersionEggsPerKg(RecipeVersion &version, double eggsPerKg);
    /**
     * Sets the egg source of `version`. An explicit choice is remembered, asks
     * for review when the review rule says so, and with a source other than
     * none counts the egg solids apart from the Base Mix.
     */
    void applyEggSourceMode(RecipeVersion &version, EggSourceMode mode, bool explicitSelection) const;

private:
    /**
     * The one road of the edits: refuses when `address` points at no version
     * ("no_version") or, with `guarded`, at an inspected earlier version
     * ("historical_version") or a locked one ("version_locked"); otherwise
     * applies `change` to a copy of the family's version, stores the family
     * as an edit and moves the revision on.
     */
    OperationStatus editVersion(const RecipeVersionAddress &address, bool guarded,
                                const std::function<void(RecipeVersion &)> &change);
    bool needsReview(const RecipeVersion &version, EggSourceMode mode) const;

    RecipeWorkspaceSelection m_selection;
    EggSourceReview m_review;
    bool m_loading = false;
    quint64 m_revision = 0;
    GuidedImprovementUndo m_improvementUndo;
};
