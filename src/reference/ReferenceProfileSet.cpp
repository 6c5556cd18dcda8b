/*
 * Turns built-in JSON files, or a list already in memory, into a set of validated or given
 * profiles sorted by id. Loading a directory reads file after file; a file that fails is recorded
 * and skipped, and one success is enough for the set to count as loaded. Both ways of filling
 * start from an empty set and sort before the id list is built, so that list runs parallel to the
 * profiles. Lookup walks the sorted list, which decides who wins among equal ids.
 */
#include "ReferenceProfileSet.h"

#include "core/ReferenceProfileJson.h"
#include "core/ReferenceProfileValidation.h"
#include "platform/JsonObjectFile.h"
#include "platform/StatusCode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Supplies tr() in the context "ReferenceProfileSet" for the error messages below.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(ReferenceProfileSet)
};

} // namespace

void sortReferenceProfilesById(QList<ReferenceProfile> &profiles)
{
    // Stability matters for duplicate ids: if a.json and b.json both hold the id "carp", the one
    // from a.json stays first and is the one findProfile returns.
    std::stable_sort(profiles.begin(), profiles.end(), [](const ReferenceProfile &a, const ReferenceProfile &b) {
        return a.profileId < b.profileId;
    });
}

ReferenceTargetRead readBuiltInReferenceTargetJson(const QJsonObject &object)
{
    return readReferenceTargetJson(object, ReferenceProfileJsonSource::BuiltInFile);
}

OperationStatus readBuiltInReferenceProfileFile(const QString &path, ReferenceProfile *profile)
{
    // Wraps a cause in the message that names the file. Path and cause are filled in by one arg()
    // call, so a "%2" inside the path is not taken for a placeholder.
    const auto failed = [&path](const QString &code, const QString &cause) {
        return OperationStatus::failure(code, Text::tr("Could not read the built-in reference profile %1: %2")
                                                  .arg(QDir::toNativeSeparators(path), cause));
    };
    const JsonObjectFile file = readJsonObjectFile(path, kBuiltInReferenceProfileFileLimits);
    if (!file.status.ok) {
        const QString &code = file.status.code;
        // These two codes pass through unchanged and are also logged. Other read failures are
        // mapped below to "cannot_open" or "json_parse".
        if (code == QLatin1String("file_too_large") || code == QLatin1String("json_too_deep")) {
            referenceProfileDiag(QStringLiteral("builtin_refused"), file.status.message);
            return failed(code, file.status.message);
        }
        if (code == QLatin1String("file_missing"))
            return failed(QStringLiteral("cannot_open"), Text::tr("The file is missing or cannot be opened."));
        return failed(QStringLiteral("json_parse"), file.status.message);
    }
    const QJsonObject &object = file.root;

    ReferenceProfile read;
    // Must run before the next test, which looks at the source and id it has read.
    readReferenceProfileHeader(object, read);
    if (read.source == QLatin1String("starter") || isReservedBuiltInProfileId(read.profileId))
        read.provenance.sourceName = QStringLiteral("QVN starter");
    read.schemaVersion = 1;

    if (const OperationStatus targets =
            readReferenceTargetList(object, ReferenceProfileJsonSource::BuiltInFile, read.targetProperties);
        !targets) {
        return failed(targets.code, targets.message);
    }

    // Runs last, on the complete profile with its targets and the values set here.
    const ReferenceProfileValidation validation = validateReferenceProfile(read);
    if (!validation.ok) {
        // Only the first error is reported. This relies on the validation listing at least one
        // error whenever it is not ok.
        const QString &code = validation.errors.constFirst();
        return failed(code, Text::tr("The profile \"%1\" is not valid (%2).").arg(read.profileId, code));
    }
    // The caller's object is written only here, after every check has passed, so a failure cannot
    // leave it half filled.
    if (profile)
        *profile = std::move(read);
    return OperationStatus::success();
}

// Replaces the whole object, so a new field is reset too as long as it has a default initializer.
void ReferenceProfileSet::clear()
{
    *this = ReferenceProfileSet();
}

bool ReferenceProfileSet::loadDirectory(const QString &directoryPath)
{
    clear();
    directory = directoryPath;
    const QDir dir(directoryPath);
    if (directoryPath.isEmpty() || !dir.exists()) {
        errors << QStringLiteral("directory_missing");
        return false;
    }

    QStringList names = dir.entryList({QStringLiteral("*.json")}, QDir::Files);
    // Sorts again by code unit, so the order does not hang on the directory listing: "B.json"
    // comes before "a.json". This order decides between duplicate ids and fixes the order of the
    // errors.
    std::sort(names.begin(), names.end());
    for (const QString &name : std::as_const(names)) {
        ReferenceProfile profile;
        if (const OperationStatus read = readBuiltInReferenceProfileFile(dir.filePath(name), &profile)) {
            profiles.append(std::move(profile));
            ++loadedCount;
        } else {
            // A failed file does not end the loop. Its error entry reads like
            // "carp.json:json_parse".
            ++failedCount;
            failedFiles << name;
            errors << name + QLatin1Char(':') + read.code;
        }
    }
    sortReferenceProfilesById(profiles);
    for (const ReferenceProfile &profile : std::as_const(profiles))
        loadedProfileIds << profile.profileId;

    // Three files with one failure give loadedCount 2, failedCount 1 and ok true. An existing
    // directory without any matching file ends as not ok.
    ok = loadedCount > 0;
    if (!ok)
        errors << QStringLiteral("no_profiles_loaded");
    return ok;
}

void ReferenceProfileSet::setProfiles(const QList<ReferenceProfile> &list)
{
    // The copy must come before clear(), because the argument may be this set's own profiles list.
    QList<ReferenceProfile> sorted = list;
    sortReferenceProfilesById(sorted);
    clear();
    profiles = std::move(sorted);
    loadedCount = int(profiles.size());
    ok = loadedCount != 0;
    for (const ReferenceProfile &profile : std::as_const(profiles))
        loadedProfileIds << profile.profileId;
}

const ReferenceProfile *ReferenceProfileSet::findProfile(const QString &profileId) const
{
    // A linear search with exact, case-sensitive comparison. The pointer refers to an element of
    // the list, not to a copy.
    for (const ReferenceProfile &profile : profiles) {
        if (profile.profileId == profileId)
            return &profile;
    }
    return nullptr;
}
