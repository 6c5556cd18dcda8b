#pragma once

#include "platform/OperationStatus.h"

#include <QByteArray>
#include <QRect>
#include <QString>

/** The last of the batch history's ranges (all time, today, 7 and 30 days): a larger one is damage. */
inline constexpr qint32 kLastBatchHistoryRange = 3;

/** The window's saved state as "ui_state.bin" holds it. */
struct SavedWindowState
{
    QByteArray geometry;
    QByteArray state;
    qint32 currentTab = 0;
    bool maximized = false;
    /** The recipe the Batches tab planned (its stored name) and its version number; empty and -1 for none. */
    QString batchRecipeName;
    qint32 batchVersionNumber = -1;
    /** The "My Recipes" recipe last worked on (its stored family name) and its version number; empty and -1 for none. */
    QString recipeName;
    qint32 recipeVersionNumber = -1;
    /** The batch history's filter: the text searched for and the time range's index (0: all). */
    QString batchHistoryFilterText;
    /** A range of the batch history's list, 0 to `kLastBatchHistoryRange`. */
    qint32 batchHistoryRange = 0;
    /** The pair Compare showed, each side's stored recipe name and version number; empty and -1 for none. */
    QString compareLeftName;
    qint32 compareLeftVersion = -1;
    QString compareRightName;
    qint32 compareRightVersion = -1;
};

/** Largest "ui_state.bin" that is read: the window's state takes a few KiB. */
inline constexpr qint64 kWindowStateFileMaxBytes = 1024 * 1024;

/**
 * Reads "ui_state.bin": a data stream of the geometry and state byte arrays,
 * the tab index, the maximized byte, the Batches tab's recipe name and
 * version number, the recipe last worked on with its version number, the
 * batch history's filter text and range, and Compare's pair (each side's
 * recipe name and version number). Fields missing at the end of a short file
 * read as empty, 0, false, empty and -1. Fails, with `state` untouched, when the
 * file cannot be opened ("file_unreadable"), is larger than
 * `kWindowStateFileMaxBytes` ("file_too_large"; not read, and a warning names
 * the file and the limit), or is garbage ("window_state_damaged": its geometry
 * and state do not read whole, or bytes follow the last field). The message
 * names the file and the cause.
 */
[[nodiscard]] OperationStatus readWindowStateFile(const QString &path, SavedWindowState &state);

/**
 * Writes the file through a temporary copy, so a failed write keeps the previous
 * one. Fails with "open_failed" or "write_failed"; the message names the file and
 * the system's cause.
 */
[[nodiscard]] OperationStatus writeWindowStateFile(const QString &path, const SavedWindowState &state);

/**
 * A normal window's geometry kept on its screen: at least 640 × 480, at most
 * the available area, moved left or up until it fits but never past the
 * available top-left corner.
 */
QRect clampWindowGeometry(const QRect &geometry, const QRect &available);

/**
 * Where the window opens when no state was saved: the whole available area
 * (at least 640 × 480), so the tables use the room the screen has even where no
 * window manager maximizes the window.
 */
QRect firstStartWindowGeometry(const QRect &available);

/**
 * Whether a first start opens maximized: when the screen's available area holds
 * at least 1500 × 900, the room the tabs are laid out for. A smaller area is
 * filled by the normal window itself (`firstStartWindowGeometry`).
 */
bool firstStartOpensMaximized(const QRect &available);

/**
 * The client geometry that puts a window's frame inside `available`, given the
 * window's `client` geometry and its `frame` (the window manager's title bar
 * and borders around it): the frame keeps its margins and is moved and shrunk
 * until it fits. A client that fills the available area leaves its title bar
 * above the screen's top, where the window cannot be grabbed. Unchanged when
 * the frame already fits, or when its top is a border of a few pixels and no
 * title bar.
 */
QRect clientGeometryFittingFrame(const QRect &client, const QRect &frame, const QRect &available);
