#include "FullTextComboBox.h"

#include "ui/common/combos/FullTextToolTip.h"

#include <QAbstractItemModel>

#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>

FullTextComboBox::FullTextComboBox(QWidget *parent)
    : ContentsLengthComboBox(parent)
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
        return ContentsLengthComboBox::event(event);
    return showFullToolTip(this, event, fullToolTip());
}

QString FullTextComboBox::shownText() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    if (m_wrapsText && fitsWrapped(field))
        return option.currentText;
    return fontMetrics().elidedText(option.currentText, m_elideMode, field.width());
}

void FullTextComboBox::setWrapsText(bool wraps)
{
    if (wraps == m_wrapsText)
        return;
    m_wrapsText = wraps;
    if (wraps) {
        // Another item may need another number of lines. The items are often refilled with the
        // box's signals blocked, so the model's signals say so too.
        connect(this, &QComboBox::currentIndexChanged, this, &QWidget::updateGeometry, Qt::UniqueConnection);
        QAbstractItemModel *items = model();
        connect(items, &QAbstractItemModel::rowsInserted, this, &QWidget::updateGeometry, Qt::UniqueConnection);
        connect(items, &QAbstractItemModel::rowsRemoved, this, &QWidget::updateGeometry, Qt::UniqueConnection);
        connect(items, &QAbstractItemModel::dataChanged, this, &QWidget::updateGeometry, Qt::UniqueConnection);
        connect(items, &QAbstractItemModel::modelReset, this, &QWidget::updateGeometry, Qt::UniqueConnection);
    }
    updateGeometry();
    update();
}

bool FullTextComboBox::hasHeightForWidth() const
{
    return m_wrapsText || ContentsLengthComboBox::hasHeightForWidth();
}

QRect FullTextComboBox::fieldAt(int width) const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, width, std::max(height(), oneLineHeight()));
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
}

bool FullTextComboBox::fitsWrapped(const QRect &field) const
{
    const QRect needed =
        fontMetrics().boundingRect(QRect(0, 0, field.width(), 1 << 16), Qt::TextWordWrap, currentText());
    return needed.width() <= field.width() && needed.height() <= field.height();
}

int FullTextComboBox::oneLineHeight() const
{
    return ContentsLengthComboBox::sizeHint().height();
}

int FullTextComboBox::heightForWidth(int width) const
{
    if (!m_wrapsText)
        return ContentsLengthComboBox::heightForWidth(width);
    const QRect field = fieldAt(width);
    const int lines =
        fontMetrics().boundingRect(QRect(0, 0, field.width(), 1 << 16), Qt::TextWordWrap, currentText()).height();
    // The frame and padding around one line, around every line the text takes.
    return oneLineHeight() + std::max(0, lines - fontMetrics().height());
}

int FullTextComboBox::wrappedHeight() const
{
    if (!m_wrapsText || width() <= 0 || !testAttribute(Qt::WA_WState_Created))
        return -1;
    return heightForWidth(width());
}

QSize FullTextComboBox::withWrappedHeight(QSize hint) const
{
    hint.setHeight(std::max(hint.height(), wrappedHeight()));
    return hint;
}

QSize FullTextComboBox::sizeHint() const
{
    return withWrappedHeight(ContentsLengthComboBox::sizeHint());
}

QSize FullTextComboBox::minimumSizeHint() const
{
    return withWrappedHeight(ContentsLengthComboBox::minimumSizeHint());
}

void FullTextComboBox::resizeEvent(QResizeEvent *event)
{
    ContentsLengthComboBox::resizeEvent(event);
    // Another width may take another number of lines: the layout is asked again, and it gives
    // the same size back once the lines fit, which ends the round.
    if (m_wrapsText && wrappedHeight() != height())
        updateGeometry();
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
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    if (m_wrapsText && fitsWrapped(field) && fontMetrics().horizontalAdvance(option.currentText) > field.width()) {
        // The style draws one line; the lines of a wrapped text are drawn here, the icon by the style.
        const QString text = option.currentText;
        option.currentText.clear();
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        painter.drawText(field, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
        return;
    }
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
