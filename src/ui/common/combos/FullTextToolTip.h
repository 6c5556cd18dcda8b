#pragma once

#include "ui/PlainToolTip.h"

#include <QEvent>
#include <QHelpEvent>
#include <QString>
#include <QToolTip>
#include <QWidget>

/**
 * Answers a tool-tip event of `widget` with `tip`, or hides any tip when it is
 * empty (the event is then ignored). `tip` is plain text, shown as written. Returns true: the event
 * is handled.
 */
inline bool showFullToolTip(QWidget *widget, QEvent *event, const QString &tip)
{
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), plainToolTip(tip), widget);
    }
    return true;
}
