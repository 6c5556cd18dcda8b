#include "FullTextPushButton.h"

#include "ui/common/combos/FullTextToolTip.h"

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
    return fitted(contents.width() - fontMetrics().averageCharWidth());
}

QString FullTextPushButton::fitted(int room) const
{
    const QFontMetrics metrics = fontMetrics();
    room = std::max(room, 0);
    const QString whole = text();
    if (!m_wrapsText || metrics.horizontalAdvance(whole) <= room)
        return metrics.elidedText(whole, Qt::ElideRight, room);
    // The break between two words that leaves the longer line shortest: "Accepter les
    // modifications" reads as two even lines, not one word under a long line.
    const QStringList words = whole.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int best = -1;
    int bestWidth = 0;
    for (int split = 1; split < words.size(); ++split) {
        const int longer = std::max(metrics.horizontalAdvance(words.mid(0, split).join(QLatin1Char(' '))),
                                    metrics.horizontalAdvance(words.mid(split).join(QLatin1Char(' '))));
        if (best < 0 || longer < bestWidth) {
            best = split;
            bestWidth = longer;
        }
    }
    if (best < 0)
        return metrics.elidedText(whole, Qt::ElideRight, room);
    return metrics.elidedText(words.mid(0, best).join(QLatin1Char(' ')), Qt::ElideRight, room) + QLatin1Char('\n')
           + metrics.elidedText(words.mid(best).join(QLatin1Char(' ')), Qt::ElideRight, room);
}

int FullTextPushButton::textRoom(int width) const
{
    // What the frame, the padding and the icon take beside the text, as the plain hint counts them.
    const int beside = QPushButton::sizeHint().width() - fontMetrics().horizontalAdvance(text());
    return width - beside - fontMetrics().averageCharWidth();
}

void FullTextPushButton::setWrapsText(bool wraps)
{
    if (wraps == m_wrapsText)
        return;
    m_wrapsText = wraps;
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(wraps);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

bool FullTextPushButton::hasHeightForWidth() const
{
    return m_wrapsText;
}

int FullTextPushButton::heightForWidth(int width) const
{
    const int oneLine = QPushButton::sizeHint().height();
    if (!m_wrapsText || fontMetrics().horizontalAdvance(text()) <= textRoom(width))
        return oneLine;
    return oneLine + fontMetrics().lineSpacing();
}

QString FullTextPushButton::fullToolTip() const
{
    const QString own = toolTip().trimmed();
    const QString whole = text().trimmed();
    // Two lines that hold every word are the whole text too.
    const bool cut = QString(shownText()).replace(QLatin1Char('\n'), QLatin1Char(' ')) != text();
    if (whole.isEmpty() || !cut || own == whole)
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
    // A wrapping button's height follows its width: a new width may need a line more or less.
    if (m_wrapsText && event->type() == QEvent::Resize)
        updateGeometry();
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
