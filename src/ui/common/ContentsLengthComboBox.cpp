#include "ContentsLengthComboBox.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>

ContentsLengthComboBox::ContentsLengthComboBox(QWidget *parent)
    : QComboBox(parent)
{
}

void ContentsLengthComboBox::setSizedByContentsLength(bool on)
{
    if (on == m_sizedByContentsLength)
        return;
    m_sizedByContentsLength = on;
    m_size = QSize();
    updateGeometry();
}

QSize ContentsLengthComboBox::sizeHint() const
{
    return m_sizedByContentsLength ? contentsLengthSize() : QComboBox::sizeHint();
}

QSize ContentsLengthComboBox::minimumSizeHint() const
{
    return m_sizedByContentsLength ? contentsLengthSize() : QComboBox::minimumSizeHint();
}

// QComboBox's own measure under that policy, which gives its size hint and its
// minimum size hint alike: the characters and the icon's room, at least the
// placeholder, one line of text or the icon high, and the style's frame around it.
QSize ContentsLengthComboBox::contentsLengthSize() const
{
    if (m_size.isValid() && m_sizeCharacters == minimumContentsLength() && m_sizeIcon == iconSize()
        && m_sizePlaceholder == placeholderText())
        return m_size;
    const QFontMetrics metrics = fontMetrics();
    const QSize icon = iconSize();
    QSize contents;
    if (minimumContentsLength() > 0)
        contents.setWidth(minimumContentsLength() * metrics.horizontalAdvance(QLatin1Char('X')) + icon.width() + 4);
    if (!placeholderText().isEmpty())
        contents.setWidth(std::max(contents.width(), metrics.boundingRect(placeholderText()).width()));
    const int textHeight = std::max(static_cast<int>(std::ceil(QFontMetricsF(metrics).height())), 14) + 2;
    contents.setHeight(std::max(textHeight, icon.height() + 2));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    m_size = style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
    m_sizeCharacters = minimumContentsLength();
    m_sizeIcon = icon;
    m_sizePlaceholder = placeholderText();
    return m_size;
}

void ContentsLengthComboBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        m_size = QSize();
    QComboBox::changeEvent(event);
}
