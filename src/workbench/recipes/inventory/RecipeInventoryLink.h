#pragma once

#include "core/RecipeLineType.h"

#include <QString>
#include <QStringList>

#include <functional>

class AppSession;
class RecipeWorkbench;
struct InventoryIngredientRow;
struct Recipe;
struct RecipeVersion;

/**
 * How the recipes stand on the inventory: the stock's fingerprint (read from
 * the session's stock when the workbench stands on a session, else from the
 * provider installed), the cost snapshot a version is
 * stamped with, and whether a recipe's rows changed since. Reads the rows, the
 * lookup and the settings of its workbench. Until the provider is installed no
 * recipe counts as changed and nothing is stamped.
 */
class RecipeInventoryLink
{
public:
    /** Over `workbench` (not owned, must outlive the link), reading its session's stock when it has one. */
    explicit RecipeInventoryLink(const RecipeWorkbench &workbench);

    /** Reads the fingerprint of `session`'s stock from now on (not owned); none for null. */
    void readStockOf(const AppSession *session);

    /** Returns the inventory's current fingerprint; until set, calculation states are not refreshed. */
    void setFingerprintProvider(std::function<QString()> provider);
    bool hasProvider() const { return bool(m_provider); }
    /** Reads the provider's fingerprint and keeps it; nothing without a provider. */
    void readFingerprint();
    /** The fingerprint last read from the provider or stamped into a version; empty while unknown. */
    QString fingerprint() const { return m_fingerprint; }

    /** The stock a version starts from: the provider's fingerprint, one cost line per inventory row and the egg price. */
    void stampSnapshot(RecipeVersion &version) const;
    /**
     * Stamps `version` with the current inventory: fingerprint (kept), one
     * cost snapshot line per row and the egg price, recalculated costs and the
     * calculation time. Nothing without a provider.
     */
    void rebase(RecipeVersion &version);
    /** Writes each resolved line's row index into the line; true when a line changed. */
    bool syncLineIndexes(RecipeVersion &version) const;

    /** Price changes of the rows the recipe's lines stand on since its cost snapshot, one text each. */
    QStringList changedLines(const Recipe &recipe) const;
    /**
     * Whether the recipe has inventory changes to accept: a row one of its lines
     * stands on was priced differently since its cost snapshot (kept in the
     * file); never without a snapshot, where no change could be named.
     * The one rule behind the accept button, the recipe list's mark and the
     * batch commit's refusal, so the refusal never points at a disabled button.
     * Missing lines are not counted: accepting cannot make them resolve.
     */
    bool changesPending(const Recipe &recipe) const;
    /**
     * Whether the recipe's inventory data is out of date: a line without a row,
     * or `changesPending`. `details` (optional) receives the explanation, one
     * item per line; it is cleared first. `hasMissing` (optional) says whether a
     * line has no row: the severity of the finding rests on it, never on the
     * wording. A recipe without lines is never out of date.
     */
    bool evaluate(const Recipe &recipe, QString *details = nullptr, bool *hasMissing = nullptr) const;
    /**
     * Recalculates the costs of an active version whose lines all resolve (and
     * stamps its time) and returns true; marks one with a missing line not
     * calculated, one without lines calculated at nothing.
     */
    bool refreshCalculationState(RecipeVersion &version) const;
    /** Ids (else names) of `version`'s lines without a row, each ingredient once. */
    QStringList missingIngredientIds(const RecipeVersion &version) const;

    /**
     * Whether `version` already holds the inventory row: by catalog index, by id
     * (else the lookup key of its name), or by name ignoring case.
     */
    static bool versionHasLineFor(const RecipeVersion &version, const InventoryIngredientRow &row);
    /** The index of `version`'s line that holds the inventory row (as `versionHasLineFor` finds it); -1 without one. */
    static int lineIndexFor(const RecipeVersion &version, const InventoryIngredientRow &row);

private:
    const RecipeWorkbench &m_workbench;
    std::function<QString()> m_provider;
    QString m_fingerprint;
};
