#include "storage/WindowStateFile.h"

#include "platform/InputLimits.h"
#include "storage/StorageLog.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QSaveFile>

#include <algorithm>

namespace {

// The least room the main tabs are laid out for: the recipe table, its picker and the analysis side by side.
constexpr QSize kFirstStartWindowSize(1500, 900);

class WindowStateFileText
{
    Q_DECLARE_TR_FUNCTIONS(WindowStateFile)
};

} // namespace

OperationStatus readWindowStateFile(const QString &path, SavedWindowState &state)
{
    QByteArray bytes;
    const OperationStatus loaded = readFileWithinLimit(path, kWindowStateFileMaxBytes, &bytes);
    if (!loaded) {
        if (loaded.code == QLatin1String("file_too_large")) {
            qCWarning(lcStorage).noquote() << "[WINDOW_STATE]" << loaded.message;
            return loaded;
        }
        return OperationStatus::failure(loaded.code, WindowStateFileText::tr("Could not read the window state %1: %2")
                                                         .arg(QDir::toNativeSeparators(path), loaded.message));
    }
    QDataStream in(bytes);
    SavedWindowState read;
    const auto damaged = [&path] {
        return OperationStatus::failure(QStringLiteral("window_state_damaged"),
                                        WindowStateFileText::tr("The window state %1 is damaged.")
                                            .arg(QDir::toNativeSeparators(path)));
    };
    // Geometry and state lead every file this program wrote: a file whose first
    // two fields do not read whole is garbage, not a short file.
    in >> read.geometry;
    in >> read.state;
    if (in.status() != QDataStream::Ok)
        return damaged();
    // The stream stops at the end of a short file and every field it could not
    // read comes back empty, 0 or false: what the file held is applied.
    in >> read.currentTab;
    in >> read.maximized;
    // Files written before the Batches tab's plan was kept end here; a file that
    // goes on holds the plan whole, or something else wrote it.
    if (in.status() == QDataStream::Ok && !in.atEnd()) {
        in >> read.batchRecipeName;
        in >> read.batchVersionNumber;
        if (in.status() != QDataStream::Ok)
            return damaged();
    }
    // Files written before the recipe last worked on was kept end here.
    if (in.status() == QDataStream::Ok && !in.atEnd()) {
        in >> read.recipeName;
        in >> read.recipeVersionNumber;
        if (in.status() != QDataStream::Ok)
            return damaged();
    }
    // Files written before the batch history's filter and Compare's pair were kept end here.
    if (in.status() == QDataStream::Ok && !in.atEnd()) {
        in >> read.batchHistoryFilterText >> read.batchHistoryRange;
        in >> read.compareLeftName >> read.compareLeftVersion >> read.compareRightName >> read.compareRightVersion;
        // A range no list offers is damage, as a cut field is, not a value to clamp where it is used.
        if (in.status() != QDataStream::Ok || read.batchHistoryRange < 0
            || read.batchHistoryRange > kLastBatchHistoryRange)
            return damaged();
    }
    // Bytes after the last field: something else wrote this file.
    if (in.status() == QDataStream::Ok && !in.atEnd())
        return damaged();
    state = read;
    return OperationStatus::success();
}

OperationStatus writeWindowStateFile(const QString &path, const SavedWindowState &state)
{
    const auto failed = [&path](const QString &code, const QString &cause) {
        return OperationStatus::failure(code, WindowStateFileText::tr("Could not write the window state %1: %2")
                                                  .arg(QDir::toNativeSeparators(path), cause));
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(QStringLiteral("open_failed"), file.errorString());
    QDataStream out(&file);
    out << state.geometry << state.state << state.currentTab << state.maximized << state.batchRecipeName
        << state.batchVersionNumber << state.recipeName << state.recipeVersionNumber << state.batchHistoryFilterText
        << state.batchHistoryRange << state.compareLeftName << state.compareLeftVersion << state.compareRightName
        << state.compareRightVersion;
    if (out.status() != QDataStream::Ok || !file.commit())
        return failed(QStringLiteral("write_failed"), file.errorString());
    return OperationStatus::success();
}

QRect clampWindowGeometry(const QRect &geometry, const QRect &available)
{
    const int width = std::max(640, std::min(available.width(), geometry.width()));
    const int height = std::max(480, std::min(available.height(), geometry.height()));
    const int left = std::max(available.left(),
                              std::min(geometry.left(), std::max(available.left(), available.right() + 1 - width)));
    const int top = std::max(available.top(),
                             std::min(geometry.top(), std::max(available.top(), available.bottom() + 1 - height)));
    return QRect(left, top, width, height);
}

QRect firstStartWindowGeometry(const QRect &available)
{
    // The whole area, not the 1500 × 900 the tabs need at least: where no window manager maximizes
    // the window (a bare X server, a kiosk session) that size stayed, with cut cells beside empty desktop.
    return clampWindowGeometry(available, available);
}

namespace {
constexpr int kTitleBarMinimum = 10;
} // namespace

QRect clientGeometryFittingFrame(const QRect &client, const QRect &frame, const QRect &available)
{
    if (available.contains(frame) || !frame.contains(client))
        return client;
    const int left = client.left() - frame.left();
    const int top = client.top() - frame.top();
    // A frame of a few pixels holds no title bar: a border past the screen's edge takes nothing out of reach.
    if (top < kTitleBarMinimum)
        return client;
    const int right = frame.right() - client.right();
    const int bottom = frame.bottom() - client.bottom();
    QRect fitted = frame;
    fitted.setWidth(std::min(frame.width(), available.width()));
    fitted.setHeight(std::min(frame.height(), available.height()));
    fitted.moveLeft(std::clamp(frame.left(), available.left(), available.right() - fitted.width() + 1));
    fitted.moveTop(std::clamp(frame.top(), available.top(), available.bottom() - fitted.height() + 1));
    return fitted.adjusted(left, top, -right, -bottom);
}

bool firstStartOpensMaximized(const QRect &available)
{
    // Where the window fits whole, the window manager keeps it maximized; the normal window fills
    // the area as well, which is what a screen without a window manager (or a test's offscreen one) shows.
    return available.width() >= kFirstStartWindowSize.width() && available.height() >= kFirstStartWindowSize.height();
}
