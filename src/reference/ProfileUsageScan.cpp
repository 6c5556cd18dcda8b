/*
 * Finds the recipe versions that refer to reference profiles by reading the two workspace files,
 * and derives from them whether a profile may be deleted. Each file is parsed into families, each
 * version with a profile id becomes one usage record, and the scan gathers records, notes and
 * failures. The delete decision weighs those records by locked or unlocked version and by usable
 * snapshot. Order matters: pending saves are flushed and an empty library is reloaded before the
 * files are read, and an incomplete scan overrides whatever the records suggested.
 */
#include "ProfileUsageScan.h"

#include "core/RecipeFamilyFileLimits.h"

#include "platform/AppDataPaths.h"
#include "reference/ReferenceProfileLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

// Gives the free functions here a tr() with the context "ProfileUsageScan".
class ProfileUsageScanText
{
    Q_DECLARE_TR_FUNCTIONS(ProfileUsageScan)
};

// References are resolved against the library, so scanning with an empty one would find no profile
// for any id.
void reloadWhenEmpty(ReferenceProfileLibrary &library)
{
    if (library.profiles(true).isEmpty())
        library.reload(QString());
}

// The read with the bare cause as the message: the status form puts the file in
// front of it, the error-text form passes the cause or the code on unchanged.
OperationStatus readFamilies(const QString &path, QList<RecipeFamily> *families)
{
    // Families from a list are gathered locally and handed over only at the end. With the clearing
    // below, a failed read leaves the caller's list empty rather than partly filled.
    QList<RecipeFamily> read;
    if (families)
        families->clear();
    // The limits of the recipe files themselves: the scan reads the same files.
    QByteArray bytes;
    const OperationStatus loaded = readFileWithinLimit(path, kRecipeFamilyFileLimits.maxBytes, &bytes);
    if (!loaded) {
        // Only this code is renamed, to the one documented for callers; other failures, such as a
        // file over the size limit, pass through unchanged.
        if (loaded.code == QLatin1String("file_unreadable"))
            return OperationStatus::failure(QStringLiteral("cannot_open"), loaded.message);
        return loaded;
    }
    QJsonDocument document;
    if (const OperationStatus parsed = parseJsonWithinLimit(bytes, kRecipeFamilyFileLimits.maxJsonDepth, &document);
        !parsed) {
        return parsed;
    }

    QJsonArray array;
    if (document.isArray()) {
        array = document.array();
    } else if (document.isObject()) {
        const QJsonObject root = document.object();
        const QJsonValue familiesValue = root.value(QLatin1String("families"));
        const QJsonValue recipesValue = root.value(QLatin1String("recipes"));
        // The type is tested, not just the presence of the key: if "families" holds something
        // other than an array, "recipes" is still tried.
        if (familiesValue.isArray()) {
            array = familiesValue.toArray();
        } else if (recipesValue.isArray()) {
            array = recipesValue.toArray();
        } else {
            // With neither array present, the object itself is read as one family. An object that
            // yields no name and no versions, such as {}, adds nothing but still counts as a
            // successful read.
            const RecipeFamily family = RecipeFamily::fromJson(root);
            if (families && (!family.familyName.isEmpty() || !family.versions.isEmpty()))
                families->append(family);
            return OperationStatus::success();
        }
    } else {
        return OperationStatus::failure(QStringLiteral("invalid_root"),
                                        ProfileUsageScanText::tr("The file holds neither a list nor an object."));
    }

    read.reserve(array.size());
    for (const QJsonValue &value : std::as_const(array)) {
        // List entries that are not objects are passed over without a code, and the read still
        // succeeds.
        if (value.isObject())
            read.append(RecipeFamily::fromJson(value.toObject()));
    }
    if (families)
        *families = std::move(read);
    return OperationStatus::success();
}

} // namespace

OperationStatus readRecipeFamiliesFile(const QString &path, QList<RecipeFamily> *families)
{
    const OperationStatus read = readFamilies(path, families);
    if (read)
        return read;
    // The code stays the bare reason, because callers build on it; only the message gains the
    // path. Passing both values to one arg() call keeps a percent sign in the path from being
    // taken for a placeholder.
    return OperationStatus::failure(read.code, ProfileUsageScanText::tr("Could not read the recipe file %1: %2")
                                                   .arg(QDir::toNativeSeparators(path), read.message));
}

void collectFamilyProfileReferences(ProfileUsageScan &scan, const RecipeFamily &family, const QString &sourcePath,
                                    ReferenceOwnerKind ownerKind, const QString &filterProfileId,
                                    const ProfileLookup &findProfile)
{
    // An empty lookup falls back to the library singleton, which ties such a call to the GUI
    // thread.
    const ProfileLookup lookup = findProfile ? findProfile : [](const QString &profileId) {
        return ReferenceProfileLibrary::instance().findProfile(profileId);
    };
    for (const RecipeVersion &version : family.versions) {
        const ReferenceProfileSelection &selection = version.referenceProfileSelection;
        // The trimmed id is used for the lookup and the record, while the filter below compares
        // the id as stored. A version without a profile id is no reference.
        const QString id = selection.profileId.trimmed();
        if (id.isEmpty())
            continue;
        // The filter is the id the caller deletes; a stored id with stray blanks is
        // not that profile's reference.
        if (!filterProfileId.isEmpty() && filterProfileId != selection.profileId)
            continue;

        ProfileReferenceUsage usage;
        usage.profileId = id;
        usage.ownerKind = ownerKind;
        // Version 3 of a family named "Bread" gives "Bread#v3".
        usage.ownerId = QStringLiteral("%1#v%2").arg(family.familyName).arg(version.versionNumber);
        usage.ownerLabel = version.name.isEmpty() ? family.familyName
                                                  : QStringLiteral("%1 / %2").arg(family.familyName, version.name);
        usage.sourcePath = sourcePath;
        usage.historical = version.isLocked;
        // The key may be present while the snapshot is unusable, so the two facts are recorded
        // separately. The delete decision relies on the usable one.
        usage.hasSnapshotKey = selection.metadata.contains(QStringLiteral("targetSnapshot"));
        usage.hasUsableSnapshot = selection.hasUsableTargetSnapshot();
        usage.storedFingerprint = selection.selectedProfileFingerprint;
        usage.snapshotProfileId = selection.metadata.value(QStringLiteral("snapshotProfileId")).toString();
        // The profile pointer is needed only during this call; the record keeps the state and no
        // pointer, so it doesn't depend on the profile's lifetime.
        usage.state = resolveProfileReference(selection, lookup(id));
        usage.stateName = profileReferenceStateName(usage.state);
        scan.references.append(std::move(usage));
    }
}

void ProfileUsageScan::scanRecipeFile(const QString &path, ReferenceOwnerKind ownerKind,
                                      const QString &filterProfileId, const ProfileLookup &findProfile)
{
    // A missing file holds no references, so it leaves a note without making the scan incomplete.
    // A file that exists but fails to read does make it incomplete.
    if (!QFileInfo::exists(path)) {
        notes << QStringLiteral("missing:") + path;
        return;
    }
    QList<RecipeFamily> families;
    if (const OperationStatus read = readRecipeFamiliesFile(path, &families); !read) {
        incompleteSources << path;
        malformedFiles << path;
        notes << QStringLiteral("malformed:%1:%2").arg(path, read.code);
        complete = false;
        return;
    }
    for (const RecipeFamily &family : std::as_const(families))
        collectFamilyProfileReferences(*this, family, path, ownerKind, filterProfileId, findProfile);
}

ProfileUsageScan scanReferenceProfileUsage(const QString &filterProfileId, const PendingSaveFlush &flushPendingSaves)
{
    // The files are the truth the scan reads; a selection still waiting for its
    // debounced save would otherwise be invisible to it.
    if (flushPendingSaves)
        flushPendingSaves();
    // Runs on the singleton because the empty lookup passed below resolves against that same
    // library.
    reloadWhenEmpty(ReferenceProfileLibrary::instance());
    return scanReferenceProfileUsageIn(filterProfileId, {});
}

ProfileUsageScan scanReferenceProfileUsageIn(const QString &filterProfileId, const ProfileLookup &findProfile)
{
    ProfileUsageScan scan;
    scan.scanRecipeFile(AppDataPaths::recipesAutosaveFile(), ReferenceOwnerKind::ActiveRecipe, filterProfileId,
                        findProfile);
    scan.scanRecipeFile(AppDataPaths::recipeLabAutosaveFile(), ReferenceOwnerKind::ActiveRecipeLab,
                        filterProfileId, findProfile);
    // These two notes are fixed and added on every scan; no file is read for them.
    scan.notes << QStringLiteral("production_log:no_profile_selection") << QStringLiteral("batches:no_profile_selection");
    // Matches the flag that a failed file has already cleared, since each failure also adds an
    // incomplete source.
    scan.complete = scan.incompleteSources.isEmpty();
    referenceProfileDiag(QStringLiteral("scan"),
                         QStringLiteral("refs=%1 filter=%2 complete=%3")
                             .arg(scan.references.size())
                             .arg(filterProfileId.isEmpty() ? QStringLiteral("*") : filterProfileId)
                             .arg(scan.complete ? 1 : 0));
    return scan;
}

ProfileDeleteImpact assessProfileDeleteImpact(const QString &profileId, const PendingSaveFlush &flushPendingSaves)
{
    ProfileDeleteImpact impact;
    impact.profileId = profileId;
    // Decided before the scan, so nothing is flushed or read; canDelete keeps its default of
    // false.
    if (isReservedBuiltInProfileId(profileId)) {
        impact.blockers << QStringLiteral("builtin_immutable");
        impact.recommendedAction = QStringLiteral("Cancel");
        return impact;
    }

    const ProfileUsageScan scan = scanReferenceProfileUsage(profileId, flushPendingSaves);
    impact.references = scan.references;
    impact.scanComplete = scan.complete;
    bool historicalWithoutSnapshot = false;
    for (const ProfileReferenceUsage &usage : scan.references) {
        if (usage.historical) {
            ++impact.historicalReferences;
            // A single locked version without a usable snapshot is enough to set this, and later
            // ones can't clear it.
            historicalWithoutSnapshot = historicalWithoutSnapshot || !usage.hasUsableSnapshot;
        } else {
            ++impact.activeReferences;
        }
        // The two counters exclude each other. A reference without a usable snapshot whose profile
        // still resolves counts in neither.
        if (usage.hasUsableSnapshot)
            ++impact.snapshotPreservedReferences;
        else if (usage.state == ProfileReferenceState::MissingWithoutSnapshot
                 || usage.state == ProfileReferenceState::FingerprintMismatchWithoutSnapshot)
            ++impact.brokenReferenceRisk;
    }

    // An active reference blocks deletion even when it has a usable snapshot, and the
    // recommendation keeps its default "Archive". With no active references, two locked ones that
    // both have usable snapshots allow deletion; if one of them lacks it, deletion is blocked.
    if (impact.activeReferences > 0) {
        impact.blockers << QStringLiteral("active_references");
    } else if (impact.references.isEmpty()) {
        impact.canDelete = true;
        // This is the only branch that waives the confirmation; deletion with historical snapshots
        // keeps the default of true.
        impact.requiresConfirmation = false;
        impact.recommendedAction = QStringLiteral("DeleteUnreferenced");
    } else if (!historicalWithoutSnapshot) {
        impact.canDelete = true;
        impact.recommendedAction = QStringLiteral("DeleteWithHistoricalSnapshots");
    } else {
        impact.blockers << QStringLiteral("historical_without_snapshot");
    }

    // An unreadable workspace file may hold references the scan could not see.
    if (!scan.complete) {
        // Must come after the branches above, because it takes back a permission they may have
        // given. With no references found and one unreadable file, canDelete goes from true to
        // false. Blockers are appended, so "active_references" and "scan_incomplete" can appear
        // together.
        impact.canDelete = false;
        impact.requiresConfirmation = true;
        impact.recommendedAction = QStringLiteral("Archive");
        impact.blockers << QStringLiteral("scan_incomplete");
    }

    referenceProfileDiag(QStringLiteral("delete_impact"),
                         QStringLiteral("id=%1 active=%2 hist=%3 snap=%4 canDelete=%5")
                             .arg(profileId)
                             .arg(impact.activeReferences)
                             .arg(impact.historicalReferences)
                             .arg(impact.snapshotPreservedReferences)
                             .arg(impact.canDelete ? 1 : 0));
    return impact;
}
