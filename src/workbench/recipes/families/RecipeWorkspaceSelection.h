#pragma once

#include "core/Recipe.h"
#include "core/RecipeFamily.h"
#include "core/RecipeVersion.h"
#include "workbench/recipes/families/RecipeWorkspace.h"

#include <QList>

#include <array>

class AppSession;

/** Where a version sits: its workspace, its family's index there and its own index in the family. */
struct RecipeVersionAddress
{
    RecipeWorkspace workspace = RecipeWorkspace::MyRecipes;
    int family = -1;
    int version = -1;

    /** Both indices are set; whether they still point at a version is for the lists to say. */
    bool isSet() const { return family >= 0 && version >= 0; }
    friend bool operator==(const RecipeVersionAddress &, const RecipeVersionAddress &) = default;
};

/** How a write into the session's families is announced. */
enum class RecipeStoreMode {
    /** A change of content: the session marks it unwritten and emits its change signal, so it is saved. */
    Edit,
    /** A load or a change of runtime-only fields: nothing announced, nothing saved for it. */
    Quiet,
};

class RecipeWorkspaceSelection
{
public:
    /** The session whose family lists the indices point into (not owned, may be null). */
    void setSession(AppSession *session) { m_session = session; }

    /** The workspace shown. */
    RecipeWorkspace workspace() const { return m_workspace; }
    /**
     * Shows `workspace`: its family is the one it was left on (none before
     * its first visit) and its version the active one. False, and nothing
     * changes, when it is shown already.
     */
    bool setWorkspace(RecipeWorkspace workspace);

    /**
     * The session's families of `workspace`, read only: every change is a
     * store below. Without a session an empty list.
     */
    const QList<RecipeFamily> &familiesOf(RecipeWorkspace workspace) const;
    const QList<RecipeFamily> &families() const { return familiesOf(m_workspace); }
    /**
     * Announces `workspace` as changed through the session (its families were stored
     * quietly before); nothing without a session.
     */
    void announce(RecipeWorkspace workspace);
    /**
     * A store or announcement of this selection is under way: the session's change
     * signals heard now are its own, which the command that made them follows.
     */
    bool storing() const { return m_storing > 0; }
    /**
     * Writes `families` as the list of `workspace` into the session, announced
     * or not as `mode` says. The picks stay as they are (an index past the new
     * list reads as none). False, and nothing written, without a session.
     */
    bool storeFamilies(RecipeWorkspace workspace, const QList<RecipeFamily> &families, RecipeStoreMode mode);
    /**
     * Writes `family` at `index` of `workspace`, in its place (the other
     * families stay where they are); false without a session or for an index
     * out of range.
     */
    bool storeFamily(RecipeWorkspace workspace, int index, const RecipeFamily &family, RecipeStoreMode mode);
    /** Writes `version` at `address`, in its place; false without a session or when the address points nowhere. */
    bool storeVersion(const RecipeVersionAddress &address, const RecipeVersion &version, RecipeStoreMode mode);
    /** The version at `address`; null when either index is out of range. */
    const RecipeVersion *versionAt(const RecipeVersionAddress &address) const;

    /** The picked family's index in the shown workspace's list; -1 when none is picked or it is out of range. */
    int familyIndex() const { return familyIndexIn(m_workspace); }
    int familyIndexIn(RecipeWorkspace workspace) const;
    /** Picks family `index` of the shown workspace; negative picks none. The version pick stays as it is. */
    void selectFamily(int index) { selectFamilyIn(m_workspace, index); }
    /** The same for `workspace`, shown or not (it then comes back to this family). */
    void selectFamilyIn(RecipeWorkspace workspace, int index);

    /** The version index picked in the shown workspace; -1 when none is (the active version is shown). */
    int versionIndex() const { return m_picks[slot(m_workspace)].version; }
    /**
     * Picks version `index` of the picked family; -1 shows the active one. An
     * index out of range is kept as asked: it reads as the active version but
     * still counts as an inspection of another one.
     */
    void selectVersion(int index) { m_picks[slot(m_workspace)].version = index; }
    /** Picks the picked family's active version by its index (-1 without a family or an active version). */
    void selectActiveVersion();
    /**
     * Family `familyIndex` of `workspace` got another active version from
     * elsewhere (a batch commit locked its produced version): when it is the
     * family picked there, its version pick goes to the new active one. Any
     * other pick, in any workspace, stays as it is. True when the pick moved.
     */
    bool followActiveVersion(RecipeWorkspace workspace, int familyIndex);

    /**
     * The recipe last worked on in `workspace`, as a restart finds it again: the
     * picked family's stored name and the number of its picked version (its active
     * one when `workspace` is not shown, since leaving a workspace drops its version
     * pick). Empty and -1 when none is picked.
     */
    QString pickedFamilyNameIn(RecipeWorkspace workspace) const;
    int pickedVersionNumberIn(RecipeWorkspace workspace) const;
    /**
     * Picks, in `workspace`, the family named `familyName` (any case, blanks around)
     * and its version numbered `versionNumber`, else its active version. False, and
     * nothing changes, when no family has that name.
     */
    bool selectByName(RecipeWorkspace workspace, const QString &familyName, int versionNumber);

    /** The picked family's runtime id, or its name when that is empty; empty without a family. */
    QString pickedFamilyKey() const;
    /** The picked family; null when none is picked or its index is out of range. */
    const RecipeFamily *family() const;
    /** The picked family's kind; a boilie when none is picked. */
    BaitType familyType() const;
    /** The active version (first flagged) of the picked family; null when none. */
    const RecipeVersion *activeVersion() const;
    /** The picked version when its index is in range, else the active one; null without a family or a version. */
    const RecipeVersion *version() const;
    /**
     * `version()` as a `Recipe` of its family's type, a boilie's usage purpose taken as
     * stored (`applyVersionUsageFields`); null without a version. Each overload rebuilds
     * one kept object of its own at each call (valid until its next call); its
     * `runtimeSessionId` survives the rebuilds.
     */
    Recipe *recipe();
    const Recipe *recipe() const;
    /** Fills `recipe` from `version()`, keeping its session id; false without a version. `callerTag` names it in the log. */
    bool fillRecipe(Recipe &recipe, const char *callerTag) const;
    /** Where `version()` sits; both indices -1 when it is null. */
    RecipeVersionAddress versionAddress() const;
    /** Where `activeVersion()` sits; both indices -1 when it is null. */
    RecipeVersionAddress activeVersionAddress() const;
    /** A version is picked and it is not the active one. */
    bool inspectingHistoricalVersion() const;
    /** One of `workspace`'s families is named `familyName` (any case). */
    bool hasFamilyNamed(RecipeWorkspace workspace, const QString &familyName) const;
    /** The picked family's active version is locked; false without a family or an active version. */
    bool activeVersionLocked() const;
    /** Edits are refused: a historical version is inspected, or the active version is locked. */
    bool editingBlocked() const;

    /**
     * Installs `families` as the list of `workspace` (a load). The family
     * picked there stays picked when the list holds it again: the family of
     * the same runtime id, or for one without an id the one of the same name
     * (any case, blanks around). Otherwise none is picked. The version goes
     * back to the active one.
     */
    void replaceFamilies(RecipeWorkspace workspace, const QList<RecipeFamily> &families);
    /**
     * Removes family `index` of the shown workspace. The pick moves to the
     * family that takes its place, else to the new last one, else to none;
     * the version goes back to the active one. False when `index` is out of range.
     */
    bool removeFamily(int index);
    /**
     * Removes version `index` of the picked family. When it was the active
     * one, the version that moves into its place (else the new last one)
     * becomes active. The pick follows the active version. False, and nothing
     * changes, without a family, for an index out of range or for the only
     * version (a family without versions is removed as a whole).
     */
    bool removeVersion(int index);
    /**
     * Normalises the picked family's active flag (`RecipeFamily::normalizeActiveVersion`),
     * with `ensureIds` its missing family and version ids too, and stores it quietly: a
     * repair of what was read, which the next save writes. Nothing without a family.
     */
    void repairPickedFamily(bool ensureIds);
    /** Appends `version` to the picked family as its only active version and picks it; its index, -1 without a family. */
    int appendActiveVersion(const RecipeVersion &version);
    /**
     * Carries the version at `source` on as a new version of its family: an
     * editable copy noted `note` becomes the family's only active version
     * (`RecipeFamily::appendActiveCopy`), stored as an edit, and is picked when
     * that family is the one picked in its workspace; the source is not touched.
     * Its index, -1 when the address points nowhere.
     */
    int appendVersionCopy(const RecipeVersionAddress &source, const QString &note);

private:
    struct Pick
    {
        int family = -1;
        int version = -1;
    };
    static std::size_t slot(RecipeWorkspace workspace) { return workspace == RecipeWorkspace::RecipeLab ? 1 : 0; }

    AppSession *m_session = nullptr;
    RecipeWorkspace m_workspace = RecipeWorkspace::MyRecipes;
    std::array<Pick, 2> m_picks;
    /** Stores of this selection in progress (a store may announce inside another). */
    int m_storing = 0;
    /** The objects `recipe()` returns, one per overload. */
    Recipe m_recipe;
    mutable Recipe m_recipeConst;
};
