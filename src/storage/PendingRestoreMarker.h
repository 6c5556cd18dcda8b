#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/*
 * "pending_inventory_restore.flag": a restore writes it as one of the files of its
 * change, so a restore that landed always leaves it, and the next start records the
 * restore in the stock history (and removes it). Until the user was told that the
 * restore landed it names the archive: a restore stopped after its last file, before
 * its box, is then said by the start that finds it. Once said, it holds "1".
 */

/** What a marker says. */
struct PendingRestoreMarker
{
    /** The user was told that the restore landed (its success box, or a start's notice). */
    bool announced = false;
    /** The archive's file name, while not announced; may be empty. */
    QString archiveName;
};

/** The marker a restore of `archiveName` writes with its files: not announced yet. */
QByteArray pendingRestoreMarkerBytes(const QString &archiveName);
/** The marker once the restore was said: "1". */
QByteArray announcedRestoreMarkerBytes();
/**
 * Reads the marker at `path`; nullopt when there is none, or when what is there (a
 * folder, a file of more than 4 KiB, other text) is no restore's marker.
 */
std::optional<PendingRestoreMarker> readPendingRestoreMarker(const QString &path);
