#include "ReferenceProfileSet.h"

#include "core/ReferenceProfileJson.h"
#include "core/ReferenceProfileValidation.h"
#include "platform/JsonObjectFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

void setText(QString *out, const QString &text)
{
    if (out)
        *out = text;
}

} // namespace

void sortReferenceProfilesById(QList<ReferenceProfile> &profiles)
{
    std::stable_sort(profiles.begin(), profiles.end(), [](const ReferenceProfile &a, const ReferenceProfile &b) {
        return a.profileId < b.profileId;
    });
}

ReferenceTargetProperty readBuiltInReferenceTargetJson(const QJsonObject &object, QString *error)
{
    return readReferenceTargetJson(object, error, ReferenceProfileJsonSource::BuiltInFile);
}

bool readBuiltInReferenceProfileFile(const QString &path, ReferenceProfile *profile, QString *reason)
{
    const JsonObjectFile file = readJsonObjectFile(path, kBuiltInReferenceProfileFileLimits);
    if (!file.status.ok) {
        const QString &code = file.status.code;
        if (code == QLatin1String("file_too_large") || code == QLatin1String("json_too_deep")) {
            referenceProfileDiag(QStringLiteral("builtin_refused"), file.status.message);
            setText(reason, code);
        } else {
            setText(reason, code == QLatin1String("file_missing") ? QStringLiteral("cannot_open")
                                                                  : QStringLiteral("json_parse"));
        }
        return false;
    }
    const QJsonObject &object = file.root;

    ReferenceProfile read;
    readReferenceProfileHeader(object, read);
    if (read.source == QLatin1String("starter") || isReservedBuiltInProfileId(read.profileId))
        read.provenance.sourceName = QStringLiteral("QVN starter");
    read.schemaVersion = 1;

    if (!readReferenceTargetList(object, ReferenceProfileJsonSource::BuiltInFile, read.targetProperties, reason))
        return false;

    const ReferenceProfileValidation validation = validateReferenceProfile(read);
    if (!validation.ok) {
        setText(reason, validation.errors.constFirst());
        return false;
    }
    if (profile)
        *profile = std::move(read);
    return true;
}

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
    std::sort(names.begin(), names.end());
    for (const QString &name : std::as_const(names)) {
        ReferenceProfile profile;
        QString reason;
        if (readBuiltInReferenceProfileFile(dir.filePath(name), &profile, &reason)) {
            profiles.append(std::move(profile));
            ++loadedCount;
        } else {
            ++failedCount;
            failedFiles << name;
            errors << name + QLatin1Char(':') + reason;
        }
    }
    sortReferenceProfilesById(profiles);
    for (const ReferenceProfile &profile : std::as_const(profiles))
        loadedProfileIds << profile.profileId;

    ok = loadedCount > 0;
    if (!ok)
        errors << QStringLiteral("no_profiles_loaded");
    return ok;
}

void ReferenceProfileSet::setProfiles(const QList<ReferenceProfile> &list)
{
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
    for (const ReferenceProfile &profile : profiles) {
        if (profile.profileId == profileId)
            return &profile;
    }
    return nullptr;
}
