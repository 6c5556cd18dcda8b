#pragma once

#include "platform/OperationStatus.h"

#include <QByteArray>
#include <QRect>
#include <QString>

/** The window's saved state as "ui_state.bin" holds it. */
struct SavedWindowState
{
    QByteArray geometry;
    QByteArray state;
    qint32 currentTab = 0;
    bool maximized = false;
};

/** Largest "ui_state.bin" that is read: the window's state takes a few KiB. */
inline constexpr qint64 kWindowStateFileMaxBytes = 1024 * 1024;

/**
 * Reads "ui_state.bin": a data stream of the geometry and state byte arrays,
 * the tab index and the maximized byte. Fields missing at the end of a short
 * file read as empty, 0 and false. False only when the file cannot be opened
 * or is larger than `kWindowStateFileMaxBytes` (then it is not read and a
 * warning names the file and the limit).
 */
bool readWindowStateFile(const QString &path, SavedWindowState &state);

/** Writes the file through a temporary copy, so a failed write keeps the previous one. */
OperationStatus writeWindowStateFile(const QString &path, const SavedWindowState &state);

/**
 * A normal window's geometry kept on its screen: at least 640 × 480, at most
 * the available area, moved left or up until it fits but never past the
 * available top-left corner.
 */
QRect clampWindowGeometry(const QRect &geometry, const QRect &available);
