/*
 * Hands out a ready-made scroll area; the caller still has to give it its content widget.
 */
#include "ui/common/PaneScrollArea.h"

#include <QFrame>
#include <QScrollArea>

QScrollArea *makePaneScrollArea(QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    return scroll;
}
