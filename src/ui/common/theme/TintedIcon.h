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

class QPalette;

/**
 * The tint of monochrome icons on `palette`: light grey (232, 234, 237) on a
 * window colour whose luminance 0.299 R + 0.587 G + 0.114 B is below 140, else
 * dark slate (31, 41, 51).
 */
QColor themeIconColor(const QPalette &palette);
