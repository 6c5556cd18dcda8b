#include "AccessibilityHelpers.h"

#include <QAccessible>
#include <QWidget>

namespace {
// Shared by all widgets so that two views reporting the same status in a row
// do not make a screen reader repeat it.
QString g_lastAnnounced;
}

void announceAccessibleStatus(QWidget *widget, const QString &status, int urgency)
{
    if (status.isEmpty() || status == g_lastAnnounced)
        return;
    g_lastAnnounced = status;
    if (!widget)
        return;
    widget->setAccessibleDescription(status);
    QAccessibleEvent event(widget, urgency == 1 ? QAccessible::Alert : QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void setAccessibleDescriptionIfAny(QWidget *widget, const QString &text)
{
    if (widget && !text.isEmpty())
        widget->setAccessibleDescription(text);
}

void setAccessibleNameIfEmpty(QWidget *widget, const QString &name, bool force)
{
    if (!widget || name.isEmpty())
        return;
    if (force || widget->accessibleName().isEmpty())
        widget->setAccessibleName(name);
}
