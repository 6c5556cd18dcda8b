/*
 * Captures a widget with its focus modality, and later gives both back.
 */
#include "FocusReturnTarget.h"

#include "ui/common/keyboard/UiInputModality.h"

FocusReturnTarget::FocusReturnTarget(QWidget *widget)
    : m_widget(widget)
    , m_keyboard(isKeyboardFocusVisible(widget) || isKeyboardModalityActive())
{
}

void FocusReturnTarget::restore(QWidget *fallback) const
{
    auto usable = [](const QWidget *w) { return w && w->isVisible() && w->isEnabled(); };
    QWidget *target = nullptr;
    if (usable(m_widget))
        target = m_widget;
    else if (usable(fallback))
        target = fallback;
    if (!target)
        return;
    // Set before the focus moves: in a window not yet active, focus arrives later with the
    // active-window reason, which reads this value.
    setPendingKeyboardModality(m_keyboard);
    target->setFocus(m_keyboard ? Qt::TabFocusReason : Qt::MouseFocusReason);
}
