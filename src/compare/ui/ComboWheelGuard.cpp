/*
 * Filters wheel events so that a guarded combo box reacts to the wheel only while it has focus.
 */
#include "compare/ui/ComboWheelGuard.h"

#include <QComboBox>
#include <QEvent>

ComboWheelGuard::ComboWheelGuard(QObject *parent) : QObject(parent) {}

void ComboWheelGuard::guardCombosIn(QWidget *root)
{
    for (QComboBox *combo : root->findChildren<QComboBox *>()) {
        // StrongFocus leaves out focus by wheel; otherwise turning the wheel could itself focus
        // the combo and so pass the check in eventFilter.
        combo->setFocusPolicy(Qt::StrongFocus);
        combo->installEventFilter(this);
    }
}

bool ComboWheelGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        auto *combo = qobject_cast<QComboBox *>(watched);
        if (combo && !combo->hasFocus()) {
            // Ignored, the wheel event travels on to the scroll area around the combo.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
