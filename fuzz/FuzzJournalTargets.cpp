/*
 * Feeds arbitrary bytes to the readers of two small records and reports the first broken rule as a
 * sentence, or an empty text when each rule held. The journal check stays in memory: it parses,
 * tests the paths it got, writes the change out and parses that again. The marker check goes
 * through one scratch file that is rewritten before each read, so its steps depend on their order:
 * the input first, then a pending marker, then an announced one. A refusal or a file that is no
 * marker ends a run early and counts as correct behaviour.
 */
#include "FuzzJournalTargets.h"

#include "FuzzSupport.h"

#include "platform/ChangeJournal.h"
#include "storage/PendingRestoreMarker.h"

#include <QDir>
#include <QFile>
#include <QSet>

using FuzzSupport::refusedWithoutMessage;
using FuzzSupport::scratchPath;

namespace {

/** Why `path` would leave the change's folder or is no file's path; empty when it is one. */
QString outsideTheFolder(const QString &path)
{
    if (path.isEmpty())
        return QStringLiteral("an empty path");
    // The backslash and colon tests hold on each platform, while isAbsolutePath() follows the one
    // it runs on: "C:/x" is absolute on Windows but relative on Linux, and only the colon stops it
    // there.
    if (QDir::isAbsolutePath(path) || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\'))
        || path.contains(QLatin1Char(':')))
        return QStringLiteral("\"%1\" is not relative to the folder").arg(path);
    // Whole parts are compared, so "a..b" passes, "a/../b" stops at "..", and "a//b" or "a/" stops
    // at an empty part.
    for (const QString &part : path.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return QStringLiteral("\"%1\" has the part \"%2\"").arg(path, part);
    }
    return QString();
}

} // namespace

QString FuzzJournalTargets::runChangeJournal(const QByteArray &bytes)
{
    JournaledChange change;
    // The sentinel makes a write by a refusing parser visible, because a default action could not
    // be told from an untouched one.
    change.action = FuzzSupport::kSentinelId;
    const OperationStatus read = parseChangeJournal(bytes, &change);
    if (!read) {
        if (change.action != FuzzSupport::kSentinelId || !change.files.isEmpty())
            return QStringLiteral("a refused journal changed the change");
        return refusedWithoutMessage(read);
    }
    QSet<QString> seen;
    for (const JournaledFile &file : std::as_const(change.files)) {
        const QString outside = outsideTheFolder(file.path);
        if (!outside.isEmpty())
            return QStringLiteral("a journal that reads names a file outside its folder: %1").arg(outside);
        if (seen.contains(file.path))
            return QStringLiteral("a journal that reads names %1 twice").arg(file.path);
        seen.insert(file.path);
        if (file.rollingCopies < 0)
            return QStringLiteral("%1 keeps %2 rolling copies").arg(file.path).arg(file.rollingCopies);
    }
    JournaledChange again;
    const OperationStatus reread = parseChangeJournal(changeJournalBytes(change), &again);
    if (!reread)
        return QStringLiteral("a journal written from a read change is refused: %1").arg(reread.message);
    if (again.action != change.action || again.subject != change.subject || again.files.size() != change.files.size())
        return QStringLiteral("a journal written from a read change reads back as another change");
    // Reading both lists by one index relies on the equal sizes checked above, and makes the order
    // of the files part of the comparison.
    for (qsizetype i = 0; i < change.files.size(); ++i) {
        const JournaledFile &first = change.files.at(i);
        const JournaledFile &second = again.files.at(i);
        if (first.path != second.path || first.content != second.content
            || first.rollingCopies != second.rollingCopies)
            return QStringLiteral("%1 reads back from a written journal changed").arg(first.path);
    }
    return QString();
}

QString FuzzJournalTargets::runPendingRestoreMarker(const QByteArray &bytes)
{
    const QString path = scratchPath("pending_inventory_restore.flag");
    // The file closes when the lambda returns, so the next read sees all bytes. Truncating matters
    // because a short marker may follow a longer input.
    const auto write = [&path](const QByteArray &content) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
    };
    if (!write(bytes))
        return QStringLiteral("the marker could not be written");
    const std::optional<PendingRestoreMarker> marker = readPendingRestoreMarker(path);
    if (!marker)
        return QString();
    // A marker is a few bytes the program wrote; a big file is something else that took its name.
    if (bytes.size() > 4 * 1024)
        return QStringLiteral("a file of %1 bytes was read as a restore's marker").arg(bytes.size());
    // Only a marker not yet announced carries an archive name, so an announced one ends here and
    // skips the write-back below.
    if (marker->announced)
        return marker->archiveName.isEmpty() ? QString()
                                             : QStringLiteral("a said marker names the archive %1").arg(marker->archiveName);
    if (marker->archiveName != marker->archiveName.trimmed())
        return QStringLiteral("the archive name \"%1\" keeps blanks around it").arg(marker->archiveName);
    // What the restore writes for the archive the marker names is read back as the same marker
    // (a name of undecodable bytes grows when written again, past what a marker may hold).
    const QByteArray pending = pendingRestoreMarkerBytes(marker->archiveName);
    if (pending.size() > 4 * 1024)
        return QString();
    if (!write(pending))
        return QStringLiteral("the marker could not be written");
    const std::optional<PendingRestoreMarker> again = readPendingRestoreMarker(path);
    if (!again || again->announced || again->archiveName != marker->archiveName)
        return QStringLiteral("the marker for \"%1\" reads back as another").arg(marker->archiveName);
    // This overwrites the pending marker in the same file, so no trace of the archive name may
    // keep it from reading as announced.
    if (!write(announcedRestoreMarkerBytes()))
        return QStringLiteral("the marker could not be written");
    const std::optional<PendingRestoreMarker> said = readPendingRestoreMarker(path);
    if (!said || !said->announced)
        return QStringLiteral("a said marker does not read as said");
    return QString();
}
