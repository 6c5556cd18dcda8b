#include "ui/common/HiddenWhileRebuilt.h"

#include <QApplication>

HiddenWhileRebuilt::HiddenWhileRebuilt(QWidget *container)
{
    // A container that is not on screen lays nothing out when its children show.
    if (!container || !container->isVisible())
        return;
    m_container = container;
    QWidget *focus = QApplication::focusWidget();
    if (focus && container->isAncestorOf(focus))
        m_focus = focus;
    container->hide();
}

HiddenWhileRebuilt::~HiddenWhileRebuilt()
{
    if (!m_container)
        return;
    m_container->show();
    if (m_focus && m_focus->isVisible() && m_focus->isEnabled())
        m_focus->setFocus(Qt::OtherFocusReason);
}
