#include "FullTextPushButton.h"

#include "ui/common/FullTextToolTip.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

FullTextPushButton::FullTextPushButton(QWidget *parent)
    : QPushButton(parent)
{
}

QString FullTextPushButton::shownText() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (!option.icon.isNull())
        contents.setLeft(contents.left() + option.iconSize.width() + 4);
    // Keep a character's room free: styles pad the label inside the contents rectangle.
    const int room = contents.width() - fontMetrics().averageCharWidth();
    return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(room, 0));
}

QString FullTextPushButton::fullToolTip() const
{
    const QString own = toolTip().trimmed();
    const QString whole = text().trimmed();
    if (whole.isEmpty() || shownText() == text() || own == whole)
        return own;
    return own.isEmpty() ? whole : whole + QLatin1Char('\n') + own;
}

QSize FullTextPushButton::sizeHint() const
{
    // shownText() keeps a character's room free, so the hint must carry it too, or a
    // button laid out at its hint would elide its own text.
    QSize hint = QPushButton::sizeHint();
    hint.rwidth() += fontMetrics().averageCharWidth();
    return hint;
}

bool FullTextPushButton::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QPushButton::event(event);
    return showFullToolTip(this, event, fullToolTip());
}

void FullTextPushButton::paintEvent(QPaintEvent *event)
{
    const QString shown = shownText();
    if (shown == text()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = shown;
    painter.drawControl(QStyle::CE_PushButton, option);
}
