#include "ReferenceProfileLibrary.h"

#include "core/ReferenceProfileJson.h"
#include "core/ReferenceProfileLog.h"
#include "core/ReferenceProfileValidation.h"
#include "platform/AppDataPaths.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Clock.h"
#include "platform/DiagnosticSwitch.h"
#include "platform/InstallDataPath.h"
#include "platform/JsonObjectFile.h"
#include "platform/StatusCode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>

#include <algorithm>
#include <memory>

namespace {

QString nowText()
{
    return Clock::instance().currentUtc().toUTC().toString(Qt::ISODate);
}

QByteArray indentedStore(const QList<ReferenceProfile> &profiles)
{
    return QJsonDocument(writeReferenceProfileStore(profiles)).toJson(QJsonDocument::Indented);
}

// The store's own codes for the failures of the atomic writer.
QString storeWriteCode(const OperationStatus &status)
{
    if (status.code == QLatin1String("file_write_incomplete"))
        return QStringLiteral("write_incomplete");
    if (status.code == QLatin1String("file_commit_failed"))
        return QStringLiteral("commit_failed");
    return QStringLiteral("cannot_write_user_store");
}

} // namespace

QString builtInReferenceProfileDirectory()
{
    const QString installed = installDataDir() + QStringLiteral("/reference_profiles");
    if (QFileInfo(installed).isDir())
        return installed;
    if (isDiagnosticSwitchSet("QVN_DEV_DATA_FALLBACK")) {
        const QString workingCopy = QDir::current().absoluteFilePath(QStringLiteral("data/reference_profiles"));
        if (QFileInfo(workingCopy).isDir())
            return workingCopy;
    }
    return QString();
}

ReferenceProfileLibrary &ReferenceProfileLibrary::instance()
{
    static ReferenceProfileLibrary library;
    return library;
}

QString ReferenceProfileLibrary::backupPath()
{
    return AppDataPaths::userReferenceProfilesFile() + QStringLiteral(".bak");
}

bool ReferenceProfileLibrary::reload(const QString &builtInDirectory)
{
    QString folder = builtInDirectory;
    if (folder.isEmpty())
        folder = m_directory;
    if (folder.isEmpty())
        folder = builtInReferenceProfileDirectory();
    if (folder.isEmpty())
        folder = installDataDir() + QStringLiteral("/reference_profiles");
    m_directory = folder;

    m_builtInSet.clear();
    m_builtInProfiles.clear();
    if (m_builtInSet.loadDirectory(folder)) {
        m_builtInProfiles = m_builtInSet.profiles;
        for (ReferenceProfile &profile : m_builtInProfiles) {
            profile.origin = ReferenceProfileOrigin::BuiltIn;
            profile.archived = false;
            profile.provenance.sourceType = ReferenceProvenanceSourceType::BuiltIn;
            profile.provenance.sourceName = QStringLiteral("QVN starter");
            profile.schemaVersion = 1;
        }
    }

    if (const OperationStatus store = loadUserStore(); !store) {
        qCWarning(lcReferenceProfile).noquote() << "[REFERENCE_PROFILES] event=user_store_unreadable code=" + store.code
                                                << "reason=" + store.message;
    }
    rebuildMergedList();
    referenceProfileDiag(QStringLiteral("reload"), QStringLiteral("builtin=%1 user=%2 dir=%3")
                                                       .arg(m_builtInProfiles.size())
                                                       .arg(m_userProfiles.size())
                                                       .arg(m_directory));
    emit libraryChanged();
    return !m_mergedProfiles.isEmpty();
}

bool ReferenceProfileLibrary::loadOnce(const QString &builtInDirectory)
{
    const bool alreadyRead = !m_directory.isEmpty()
                             && (builtInDirectory.isEmpty()
                                 || QFileInfo(builtInDirectory).canonicalFilePath()
                                        == QFileInfo(m_directory).canonicalFilePath());
    return alreadyRead ? !m_mergedProfiles.isEmpty() : reload(builtInDirectory);
}

QList<ReferenceProfile> ReferenceProfileLibrary::profiles(bool includeArchived) const
{
    return includeArchived ? m_mergedProfiles : activeProfiles();
}

QList<ReferenceProfile> ReferenceProfileLibrary::activeProfiles() const
{
    QList<ReferenceProfile> active;
    active.reserve(m_mergedProfiles.size());
    for (const ReferenceProfile &profile : m_mergedProfiles) {
        if (!profile.archived)
            active.append(profile);
    }
    return active;
}

const ReferenceProfile *ReferenceProfileLibrary::findProfile(const QString &profileId) const
{
    for (const ReferenceProfile &profile : m_mergedProfiles) {
        if (profile.profileId == profileId)
            return &profile;
    }
    return nullptr;
}

ReferenceProfile ReferenceProfileLibrary::createProfile(const QString &displayName) const
{
    ReferenceProfile profile;
    profile.profileId = newUserReferenceProfileId();
    profile.displayName = displayName.trimmed();
    if (profile.displayName.isEmpty())
        profile.displayName = QStringLiteral("New Profile");
    profile.profileCategory = QStringLiteral("custom");
    profile.version = 1;
    profile.origin = ReferenceProfileOrigin::UserCreated;
    profile.author = QStringLiteral("User");
    profile.source = QStringLiteral("user");
    profile.provenance.sourceType = ReferenceProvenanceSourceType::UserAuthored;
    profile.createdAt = nowText();
    profile.modifiedAt = profile.createdAt;
    profile.schemaVersion = 1;
    return profile;
}

ReferenceProfileDuplicate ReferenceProfileLibrary::duplicateProfile(const QString &sourceProfileId) const
{
    ReferenceProfileDuplicate result;
    const ReferenceProfile *source = findProfile(sourceProfileId);
    if (!source) {
        result.status = refusal(QStringLiteral("source_not_found"), sourceProfileId);
        return result;
    }
    ReferenceProfile &copy = result.profile;
    copy = *source;
    copy.profileId = newUserReferenceProfileId();
    copy.displayName = source->displayName + QStringLiteral(" (Copy)");
    copy.origin = ReferenceProfileOrigin::UserCreated;
    copy.archived = false;
    copy.author = QStringLiteral("User");
    copy.source = QStringLiteral("user");
    copy.provenance.sourceType = ReferenceProvenanceSourceType::DuplicatedProfile;
    copy.provenance.sourceName = source->displayName;
    copy.provenance.sourceProfileId = source->profileId;
    copy.createdAt = nowText();
    copy.modifiedAt = copy.createdAt;
    copy.schemaVersion = 1;
    referenceProfileDiag(QStringLiteral("duplicate"), source->profileId + QLatin1Char('>') + copy.profileId);
    return result;
}

OperationStatus ReferenceProfileLibrary::updateProfile(const ReferenceProfile &profile)
{
    if (!profile.isUserEditable())
        return refusal(QStringLiteral("builtin_immutable"), profile.profileId);
    // Warnings come before errors in the review's order, so the first issue could be a
    // warning that never blocks; the code reported is that of the issue that refuses.
    if (const auto issue = firstReferenceProfileError(reviewReferenceProfileIssues(profile)))
        return OperationStatus::failure(issue->code, tr("The profile \"%1\" was not saved: %2")
                                                         .arg(profile.displayName, issue->message));

    ReferenceProfile stamped = profile;
    if (stamped.origin != ReferenceProfileOrigin::Imported)
        stamped.origin = ReferenceProfileOrigin::UserCreated;
    stamped.modifiedAt = nowText();
    if (stamped.createdAt.isEmpty())
        stamped.createdAt = stamped.modifiedAt;

    QList<ReferenceProfile> next = m_userProfiles;
    const int index = indexOfUserProfile(stamped.profileId);
    if (index >= 0)
        next[index] = std::move(stamped);
    else
        next.append(std::move(stamped));
    if (OperationStatus committed = commitUserProfiles(std::move(next)); !committed)
        return committed;
    emit libraryChanged();
    return OperationStatus::success();
}

OperationStatus ReferenceProfileLibrary::archiveProfile(const QString &profileId)
{
    if (isReservedBuiltInProfileId(profileId))
        return refusal(QStringLiteral("builtin_immutable"), profileId);
    const int index = indexOfUserProfile(profileId);
    if (index < 0)
        return refusal(QStringLiteral("not_found"), profileId);
    QList<ReferenceProfile> next = m_userProfiles;
    next[index].archived = true;
    next[index].modifiedAt = nowText();
    if (OperationStatus committed = commitUserProfiles(std::move(next)); !committed)
        return committed;
    referenceProfileDiag(QStringLiteral("archive"), profileId);
    emit libraryChanged();
    return OperationStatus::success();
}

OperationStatus ReferenceProfileLibrary::restoreProfile(const QString &profileId)
{
    const int index = indexOfUserProfile(profileId);
    if (index < 0)
        return refusal(QStringLiteral("not_found"), profileId);
    QList<ReferenceProfile> next = m_userProfiles;
    next[index].archived = false;
    next[index].modifiedAt = nowText();
    if (OperationStatus committed = commitUserProfiles(std::move(next)); !committed)
        return committed;
    referenceProfileDiag(QStringLiteral("restore"), profileId);
    emit libraryChanged();
    return OperationStatus::success();
}

bool ReferenceProfileLibrary::isProfileDeleteRefusal(const OperationStatus &status)
{
    static const QStringList refusals{QStringLiteral("active_references"), QStringLiteral("scan_incomplete"),
                                      QStringLiteral("historical_confirmation_required"),
                                      QStringLiteral("historical_without_snapshot")};
    return !status.ok && refusals.contains(status.code);
}

OperationStatus ReferenceProfileLibrary::commitImport(const ReferenceProfileImportPreview &preview,
                                                      const QList<ReferenceProfileImportDecision> &decisions)
{
    if (!preview.ok && preview.error.isEmpty() && firstReferenceProfileError(preview.issues))
        return refusal(QStringLiteral("validation_failed"), QString());
    if (!preview.error.isEmpty()) {
        return OperationStatus::failure(preview.error, preview.errorMessage.isEmpty()
                                                           ? tr("The profile file could not be read (%1).")
                                                                 .arg(preview.error)
                                                           : preview.errorMessage);
    }

    QHash<QString, ReferenceProfileImportAction> actions;
    for (const ReferenceProfileImportDecision &decision : decisions)
        actions.insert(decision.profileId, decision.action);

    // Built up apart from the library, so any refusal below leaves nothing half imported.
    QList<ReferenceProfile> working = m_userProfiles;
    for (const ReferenceProfile &fromFile : preview.profiles) {
        ReferenceProfile profile = fromFile;
        // Collisions are tested again: the library may have changed since the preview.
        const bool reserved = isReservedBuiltInProfileId(profile.profileId);
        const bool colliding = findProfile(profile.profileId) || reserved;
        const auto decided = actions.constFind(profile.profileId);
        ReferenceProfileImportAction action = ReferenceProfileImportAction::ImportAsNew;
        if (decided != actions.constEnd())
            action = *decided;
        else if (colliding)
            action = ReferenceProfileImportAction::Skip;

        if (action == ReferenceProfileImportAction::Cancel)
            return refusal(QStringLiteral("cancelled"), QString());
        if (action == ReferenceProfileImportAction::Skip)
            continue;
        if (reserved && action == ReferenceProfileImportAction::ReplaceExisting)
            return refusal(QStringLiteral("builtin_replace_blocked"), profile.profileId);
        if (action == ReferenceProfileImportAction::ImportAsNew) {
            profile.provenance.sourceProfileId = profile.profileId;
            profile.provenance.sourceType = ReferenceProvenanceSourceType::ImportedFile;
            profile.profileId = newUserReferenceProfileId();
        }
        // Catches an action outside the known ones that would keep a reserved id.
        if (isReservedBuiltInProfileId(profile.profileId))
            return refusal(QStringLiteral("builtin_replace_blocked"), profile.profileId);

        profile.origin = ReferenceProfileOrigin::Imported;
        profile.archived = false;
        profile.modifiedAt = nowText();
        if (profile.createdAt.isEmpty())
            profile.createdAt = profile.modifiedAt;
        // Warnings come first in the review's order; the refusal names the issue that refuses.
        if (const auto issue = firstReferenceProfileError(reviewReferenceProfileIssues(profile)))
            return OperationStatus::failure(issue->code, tr("The profile \"%1\" was not imported: %2")
                                                             .arg(profile.displayName, issue->message));

        const QString finalId = profile.profileId;
        const auto existing = std::find_if(working.begin(), working.end(), [&](const ReferenceProfile &kept) {
            return kept.profileId == finalId;
        });
        if (existing != working.end()) {
            if (action != ReferenceProfileImportAction::ImportAsNew
                && action != ReferenceProfileImportAction::ReplaceExisting) {
                return refusal(QStringLiteral("collision"), finalId);
            }
            *existing = std::move(profile);
        } else {
            working.append(std::move(profile));
        }
        referenceProfileDiag(QStringLiteral("import_commit"),
                             finalId + QLatin1Char('|') + QString::number(static_cast<int>(action)));
    }

    if (OperationStatus committed = commitUserProfiles(std::move(working)); !committed)
        return committed;
    emit libraryChanged();
    return OperationStatus::success();
}

QByteArray ReferenceProfileLibrary::exportUserProfiles() const
{
    return indentedStore(m_userProfiles);
}

QByteArray ReferenceProfileLibrary::exportProfiles(const QStringList &profileIds) const
{
    QList<ReferenceProfile> found;
    for (const QString &id : profileIds) {
        if (const ReferenceProfile *profile = findProfile(id))
            found.append(*profile);
    }
    return indentedStore(found);
}

OperationStatus ReferenceProfileLibrary::loadUserStore()
{
    m_userProfiles.clear();
    m_skippedUserEntries.clear();
    m_userStoreRecoveredFromBackup = false;
    m_userStoreLoadError.clear();
    m_damagedStoreFiles.clear();
    m_quarantinedFiles.clear();

    const QString storePath = AppDataPaths::userReferenceProfilesFile();
    const QString bakPath = backupPath();
    const bool storeExists = QFileInfo::exists(storePath);
    const bool bakExists = QFileInfo::exists(bakPath);
    if (!storeExists && !bakExists)
        return OperationStatus::success();

    QString cause;
    if (storeExists) {
        const OperationStatus read = readUserStoreFile(storePath, false);
        if (read)
            return read;
        m_damagedStoreFiles << storePath;
        cause = read.message;
    }
    if (bakExists) {
        const OperationStatus read = readUserStoreFile(bakPath, true);
        if (read) {
            referenceProfileDiag(QStringLiteral("user_store_backup_recovery"), bakPath);
            return read;
        }
        m_damagedStoreFiles << bakPath;
        if (cause.isEmpty())
            cause = read.message;
    }
    m_userStoreLoadError = QStringLiteral("user_store_parse");
    return OperationStatus::failure(m_userStoreLoadError,
                                    tr("Could not read the reference profile store %1 or its backup: %2")
                                        .arg(QDir::toNativeSeparators(storePath), cause));
}

OperationStatus readReferenceProfileStoreFile(const QString &path, QList<ReferenceProfile> *profiles,
                                              QStringList *notes)
{
    const JsonObjectFile file = readJsonObjectFile(path, kReferenceProfileStoreLimits);
    if (!file.status)
        return file.status;
    QList<ReferenceProfile> read;
    QStringList skipped;
    if (const OperationStatus store = readReferenceProfileStore(file.root, &read, &skipped); !store) {
        return OperationStatus::failure(store.code, ReferenceProfileLibrary::tr("The file %1 was not read: %2")
                                                        .arg(QDir::toNativeSeparators(path), store.message));
    }
    *profiles = std::move(read);
    *notes = std::move(skipped);
    return OperationStatus::success();
}

OperationStatus ReferenceProfileLibrary::readUserStoreFile(const QString &path, bool fromBackup)
{
    QList<ReferenceProfile> profiles;
    QStringList notes;
    const OperationStatus read = readReferenceProfileStoreFile(path, &profiles, &notes);
    if (!read) {
        referenceProfileDiag(QStringLiteral("user_store_unreadable"), QStringLiteral("%1 %2").arg(read.code, read.message));
        return read;
    }
    m_userProfiles = std::move(profiles);
    m_skippedUserEntries = std::move(notes);
    m_userStoreRecoveredFromBackup = fromBackup;
    for (const QString &note : std::as_const(m_skippedUserEntries))
        referenceProfileDiag(QStringLiteral("user_store_skipped"), note);
    return read;
}

void ReferenceProfileLibrary::setWriteRunner(FileWriteRunner runner)
{
    m_writeRunner = std::move(runner);
}

OperationStatus ReferenceProfileLibrary::writeUserStore(const QList<ReferenceProfile> &profiles)
{
    // What the write did besides its status, read back on this thread once it ran.
    struct Outcome
    {
        QStringList quarantined;
        int damagedHandled = 0;
        QString backupFailure;
    };
    auto outcome = std::make_shared<Outcome>();
    const QString storePath = AppDataPaths::userReferenceProfilesFile();
    const FileWriteJob write = [storePath, bakPath = backupPath(), damaged = m_damagedStoreFiles,
                                bytes = indentedStore(profiles), outcome] {
        // A file that could not be read is the user's only copy of that data: it is
        // moved aside, never copied over the backup or replaced.
        for (const QString &path : damaged) {
            if (QFileInfo::exists(path)) {
                const QString keptAs = AppDataPaths::freeQuarantinePath(path);
                if (!QFile::rename(path, keptAs)) {
                    return OperationStatus::failure(QStringLiteral("cannot_quarantine_user_store"),
                                                    tr("Could not move the unreadable profile store %1 aside to %2.")
                                                        .arg(QDir::toNativeSeparators(path),
                                                             QDir::toNativeSeparators(keptAs)));
                }
                outcome->quarantined << keptAs;
            }
            ++outcome->damagedHandled;
        }
        // The backup is replaced only by a complete copy, so a failed copy leaves the old one.
        if (QFileInfo::exists(storePath)) {
            const OperationStatus backup = copyFileAtomically(storePath, bakPath);
            if (!backup.ok)
                outcome->backupFailure = backup.code;
        }
        const OperationStatus written = writeFileAtomically(storePath, bytes);
        if (!written.ok) {
            return OperationStatus::failure(storeWriteCode(written),
                                            tr("Could not write the reference profile store %1: %2")
                                                .arg(QDir::toNativeSeparators(storePath), written.message));
        }
        return OperationStatus::success();
    };
    const OperationStatus status = runFileWrite(m_writeRunner, write);

    for (const QString &keptAs : std::as_const(outcome->quarantined)) {
        m_quarantinedFiles << keptAs;
        referenceProfileDiag(QStringLiteral("user_store_quarantine"), keptAs);
    }
    m_damagedStoreFiles.remove(0, std::min<qsizetype>(outcome->damagedHandled, m_damagedStoreFiles.size()));
    if (!outcome->backupFailure.isEmpty())
        referenceProfileDiag(QStringLiteral("user_store_backup_failed"), outcome->backupFailure);
    if (status.ok)
        referenceProfileDiag(QStringLiteral("write_user_store"), QString::number(profiles.size()));
    return status;
}

OperationStatus ReferenceProfileLibrary::commitUserProfiles(QList<ReferenceProfile> next)
{
    if (OperationStatus written = writeUserStore(next); !written)
        return written;
    m_userProfiles = std::move(next);
    rebuildMergedList();
    return OperationStatus::success();
}

OperationStatus ReferenceProfileLibrary::refusal(const QString &code, const QString &subject)
{
    QString text;
    if (code == QLatin1String("builtin_immutable"))
        text = tr("The built-in profile \"%1\" cannot be changed.");
    else if (code == QLatin1String("not_found"))
        text = tr("There is no user profile \"%1\".");
    else if (code == QLatin1String("source_not_found"))
        text = tr("There is no profile \"%1\" to copy.");
    else if (code == QLatin1String("active_references"))
        text = tr("The profile \"%1\" is used by recipes and cannot be deleted; archive it instead.");
    else if (code == QLatin1String("scan_incomplete"))
        text = tr("Not every recipe file could be read, so the profile \"%1\" may still be in use; archive it "
                  "instead.");
    else if (code == QLatin1String("historical_confirmation_required"))
        text = tr("Locked recipe versions refer to the profile \"%1\"; confirm to delete it.");
    else if (code == QLatin1String("historical_without_snapshot"))
        text = tr("Locked recipe versions refer to the profile \"%1\" without a copy of its targets; archive it "
                  "instead.");
    else if (code == QLatin1String("builtin_replace_blocked"))
        text = tr("The built-in profile \"%1\" cannot be replaced by an import.");
    else if (code == QLatin1String("collision"))
        text = tr("The profile \"%1\" is already in the library.");
    else if (code == QLatin1String("validation_failed"))
        text = tr("The import file holds profiles with errors.");
    else if (code == QLatin1String("cancelled"))
        text = tr("The import was cancelled.");
    return OperationStatus::failure(code, text.contains(QLatin1String("%1")) ? text.arg(subject) : text);
}

void ReferenceProfileLibrary::rebuildMergedList()
{
    m_mergedProfiles.clear();
    m_mergedProfiles.reserve(m_builtInProfiles.size() + m_userProfiles.size());
    m_mergedProfiles.append(m_builtInProfiles);
    for (const ReferenceProfile &profile : std::as_const(m_userProfiles)) {
        if (isReservedBuiltInProfileId(profile.profileId)) {
            referenceProfileDiag(QStringLiteral("reject_user_builtin_id"), profile.profileId);
            continue;
        }
        m_mergedProfiles.append(profile);
    }
    // Stable, with built-ins appended first: a user profile that carries a built-in's
    // id never shadows it, and lookups give the same answer every time.
    sortReferenceProfilesById(m_mergedProfiles);
}

int ReferenceProfileLibrary::indexOfUserProfile(const QString &profileId) const
{
    for (int i = 0; i < m_userProfiles.size(); ++i) {
        if (m_userProfiles.at(i).profileId == profileId)
            return i;
    }
    return -1;
}
