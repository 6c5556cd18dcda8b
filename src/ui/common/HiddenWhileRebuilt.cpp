/*
 * Hides a container and disables its layouts on construction, then undoes both on destruction.
 */
#include "ui/common/HiddenWhileRebuilt.h"

#include <QApplication>
#include <QLayout>

HiddenWhileRebuilt::HiddenWhileRebuilt(QWidget *container)
{
    if (!container)
        return;
    // The search is recursive. Layouts that were already disabled are not recorded, so the
    // destructor leaves them disabled.
    for (QLayout *layout : container->findChildren<QLayout *>()) {
        if (layout->isEnabled()) {
            layout->setEnabled(false);
            m_resting.append(layout);
        }
    }
    // A container that is not on screen lays nothing out when its children show.
    if (!container->isVisible())
        return;
    m_container = container;
    // Read before hide(), which moves the focus elsewhere.
    QWidget *focus = QApplication::focusWidget();
    if (focus && container->isAncestorOf(focus))
        m_focus = focus;
    container->hide();
}

HiddenWhileRebuilt::~HiddenWhileRebuilt()
{
    // Layouts are enabled before show(), so that showing the container can lay it out.
    for (const QPointer<QLayout> &layout : std::as_const(m_resting)) {
        if (layout)
            layout->setEnabled(true);
    }
    if (!m_container)
        return;
    m_container->show();
    if (m_focus && m_focus->isVisible() && m_focus->isEnabled())
        m_focus->setFocus(Qt::OtherFocusReason);
}
