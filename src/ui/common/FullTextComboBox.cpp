#include "FullTextComboBox.h"

#include <QHelpEvent>
#include <QToolTip>

FullTextComboBox::FullTextComboBox(QWidget *parent)
    : QComboBox(parent)
{
}

QString FullTextComboBox::fullToolTip() const
{
    const QString text = currentText().trimmed();
    const QString own = toolTip().trimmed();
    if (text.isEmpty() || own == text)
        return own;
    if (own.isEmpty())
        return text;
    return text + QLatin1Char('\n') + own;
}

bool FullTextComboBox::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QComboBox::event(event);
    const QString tip = fullToolTip();
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tip, this);
    }
    return true;
}
