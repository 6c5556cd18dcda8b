#pragma once

#include <QColor>
#include <QString>

class QToolButton;

/** Gives a non-null `button` the info icon tinted in `colour` at 16 × 16. */
void setInfoIcon(QToolButton *button, const QColor &colour);

/**
 * Turns a non-null tool button into a main tab's "i" button: role "tab-info"
 * (drawn by the theme), fixed 28 × 28, 16 × 16 icon, pointing-hand cursor,
 * strong focus, tooltip and accessible texts. The icon comes from `setInfoIcon`.
 */
void styleTabInfoButton(QToolButton *button, const QString &objectName,
                        const QString &accessibleName, const QString &toolTip);
