/*
 * Draws a combo box's current text cut to its width and offers the whole text on hover. Painting
 * takes its label from shownText(), and a tool tip event builds its text through fullToolTip() at
 * that moment, so both follow the current selection without a stored copy.
 */
#include "FullTextComboBox.h"

#include "ui/common/FullTextToolTip.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

FullTextComboBox::FullTextComboBox(QWidget *parent)
    : ContentsLengthComboBox(parent)
{
}

QString FullTextComboBox::fullToolTip() const
{
    const QString text = currentText().trimmed();
    const QString own = toolTip().trimmed();
    // With text "Flour" and own tip "Flour" the result is "Flour" once, not two equal lines.
    if (text.isEmpty() || own == text)
        return own;
    if (own.isEmpty())
        return text;
    return text + QLatin1Char('\n') + own;
}

bool FullTextComboBox::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return ContentsLengthComboBox::event(event);
    return showFullToolTip(this, event, fullToolTip());
}

QString FullTextComboBox::shownText() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style's edit field leaves out the arrow, so the text is cut before it.
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return fontMetrics().elidedText(option.currentText, m_elideMode, field.width());
}

void FullTextComboBox::setElideMode(Qt::TextElideMode mode)
{
    if (mode == m_elideMode)
        return;
    m_elideMode = mode;
    update();
}

void FullTextComboBox::paintEvent(QPaintEvent *event)
{
    // QComboBox's own painting with an elided label. An editable combo shows its line edit instead,
    // and a placeholder is left to QComboBox.
    if (isEditable() || (currentIndex() < 0 && !placeholderText().isEmpty())) {
        ContentsLengthComboBox::paintEvent(event);
        return;
    }
    // Created after the early return: the base class paints with its own painter, and a widget
    // takes one at a time.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
