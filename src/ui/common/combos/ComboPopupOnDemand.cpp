/*
 * Drops style changes sent to unpolished, popup-less combo boxes, judging each event by the box's
 * present state and keeping none of its own.
 */
#include "ComboPopupOnDemand.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>

#include <algorithm>

ComboPopupOnDemandFilter::ComboPopupOnDemandFilter(QObject *parent)
    : QObject(parent)
{
}

bool ComboPopupOnDemandFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::StyleChange)
        return false;
    const auto *combo = qobject_cast<const QComboBox *>(watched);
    // True ends delivery, so the box never sees the event; the child scan runs last, only for
    // unpolished boxes.
    return combo && !combo->testAttribute(Qt::WA_WState_Polished) && !comboPopupBuilt(combo);
}

void installComboPopupOnDemandFilter(QApplication *app)
{
    // The filter's parent is the application, so finding it there makes a repeated call do
    // nothing.
    if (!app || app->findChild<ComboPopupOnDemandFilter *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new ComboPopupOnDemandFilter(app));
}

bool comboPopupBuilt(const QObject *combo)
{
    if (!combo)
        return false;
    // The popup is Qt's private container class, the only child of that class.
    const QObjectList &children = combo->children();
    // Matched by name because a private class offers no public type to cast to; no children gives
    // false.
    return std::any_of(children.cbegin(), children.cend(), [](const QObject *child) {
        return qstrcmp(child->metaObject()->className(), "QComboBoxPrivateContainer") == 0;
    });
}
