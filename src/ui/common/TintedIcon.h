#pragma once

#include <QColor>
#include <QIcon>
#include <QSize>
#include <QString>

/**
 * Icon of the monochrome picture at `path` (usually an SVG under ":/icons/") in
 * one `colour`, rendered for `logicalSize` at the application's device pixel
 * ratio. Every opaque pixel takes the colour and keeps its alpha. Never fails:
 * an unreadable path gives the plain icon of the path, a failed scale or paint
 * the icon of the unscaled picture. Call it again on `StyleManager::themeChanged`.
 */
QIcon tintedIcon(const QString &path, const QColor &colour, const QSize &logicalSize);
