#include "ContentsLengthComboBox.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetricsF>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QThreadPool>
#include <QtConcurrent>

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

void ContentsLengthComboBox::setWidestItemCharacters(int maximumCharacters)
{
    maximumCharacters = std::max(0, maximumCharacters);
    if (maximumCharacters == m_widestItemCharacters)
        return;
    m_widestItemCharacters = maximumCharacters;
    m_widestSize = QSize();
    if (maximumCharacters > 0 && !m_followsItems) {
        m_followsItems = true;
        const auto itemsChanged = [this] {
            m_widestSize = QSize();
            m_widestWidth = -1;
            updateGeometry();
        };
        QAbstractItemModel *items = model();
        connect(items, &QAbstractItemModel::rowsInserted, this, itemsChanged);
        connect(items, &QAbstractItemModel::rowsRemoved, this, itemsChanged);
        connect(items, &QAbstractItemModel::dataChanged, this, itemsChanged);
        connect(items, &QAbstractItemModel::modelReset, this, itemsChanged);
        connect(items, &QAbstractItemModel::layoutChanged, this, itemsChanged);
    }
    updateGeometry();
}

QSize ContentsLengthComboBox::sizeHint() const
{
    if (!m_sizedByContentsLength)
        return QComboBox::sizeHint();
    return m_widestItemCharacters > 0 ? widestItemSize() : contentsLengthSize();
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
    int width = -1;
    if (minimumContentsLength() > 0)
        width = minimumContentsLength() * metrics.horizontalAdvance(QLatin1Char('X')) + iconSize().width() + 4;
    if (!placeholderText().isEmpty())
        width = std::max(width, metrics.boundingRect(placeholderText()).width());
    m_size = sizeForContentsWidth(width);
    m_sizeCharacters = minimumContentsLength();
    m_sizeIcon = iconSize();
    m_sizePlaceholder = placeholderText();
    return m_size;
}

// The contents-length size, widened to the widest item's text as far as the cap allows:
// the text, the room for an item's icon, and the style's frame, arrow and padding around it.
QSize ContentsLengthComboBox::widestItemSize() const
{
    const QSize beside = contentsLengthSize();
    if (m_widestSize.isValid() && m_widestBeside == beside)
        return m_widestSize;
    const QFontMetrics metrics = fontMetrics();
    const int widest = std::min(widestItemWidth(), m_widestItemCharacters * metrics.averageCharWidth());
    const QSize items = sizeForContentsWidth(widest);
    m_widestSize = QSize(std::max(beside.width(), items.width()), beside.height());
    m_widestBeside = beside;
    return m_widestSize;
}

int ContentsLengthComboBox::widestItemWidth() const
{
    if (m_widestWidth >= 0)
        return m_widestWidth;
    if (holdsTheItemsOf(m_widestSource)) {
        m_widestWidth = m_widestSource->widestItemWidth();
        return m_widestWidth;
    }
    if (m_aheadWidest.isValid()) {
        // A measure of these very texts still under way is waited for, or run here if the pool has not
        // begun it: measured again from the start, a long list cost the window's thread all of it anew.
        const bool taken = holdsTheTextsMeasuredAhead();
        if (taken)
            m_widestWidth = m_aheadWidest.result();
        // Either way the measure is spent: later items are measured here.
        m_aheadWidest = QFuture<int>();
        m_aheadTexts.clear();
        if (taken)
            return m_widestWidth;
    }
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        const int iconRoom = itemIcon(i).isNull() ? 0 : iconSize().width() + 4;
        widest = std::max(widest, metrics.horizontalAdvance(itemText(i)) + iconRoom);
    }
    m_widestWidth = widest;
    return m_widestWidth;
}

// Comparing the texts is a small part of shaping them; the icons' room is the same when the
// icon size is and the same rows have one. Only a box that follows its items keeps a measure
// that is still true of them.
bool ContentsLengthComboBox::holdsTheItemsOf(const ContentsLengthComboBox *other) const
{
    if (!other || other == this || !other->m_followsItems || other->count() != count() || other->font() != font()
        || other->iconSize() != iconSize())
        return false;
    for (int i = 0; i < count(); ++i) {
        if (other->itemText(i) != itemText(i) || other->itemIcon(i).isNull() != itemIcon(i).isNull())
            return false;
    }
    return true;
}

bool ContentsLengthComboBox::holdsTheTextsMeasuredAhead() const
{
    if (m_aheadFont != font() || m_aheadTexts.size() != count())
        return false;
    for (int i = 0; i < count(); ++i) {
        if (!itemIcon(i).isNull() || itemText(i) != m_aheadTexts.at(i))
            return false;
    }
    return true;
}

void ContentsLengthComboBox::measureItemsAhead(const QStringList &texts)
{
    m_aheadTexts = texts;
    m_aheadFont = font();
    m_widestWidth = -1;
    m_widestSize = QSize();
    m_aheadWidest = QtConcurrent::run(QThreadPool::globalInstance(), [texts, font = m_aheadFont] {
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString &text : texts)
            widest = std::max(widest, metrics.horizontalAdvance(text));
        return widest;
    });
}

void ContentsLengthComboBox::setWidestItemMeasureSource(const ContentsLengthComboBox *source)
{
    if (source == m_widestSource)
        return;
    m_widestSource = source;
    m_widestWidth = -1;
    m_widestSize = QSize();
    updateGeometry();
}

// QComboBox's contents height: one line of text or the icon high; `width` of -1 leaves the
// width to the style's frame alone.
QSize ContentsLengthComboBox::sizeForContentsWidth(int width) const
{
    const QFontMetrics metrics = fontMetrics();
    const QSize icon = iconSize();
    QSize contents;
    if (width >= 0)
        contents.setWidth(width);
    const int textHeight = std::max(static_cast<int>(std::ceil(QFontMetricsF(metrics).height())), 14) + 2;
    contents.setHeight(std::max(textHeight, icon.height() + 2));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
}

void ContentsLengthComboBox::showPopup()
{
    // Qt opens the list as wide as the box; an item longer than the box was elided in its
    // middle ("Strukture…obustheit"). The view's minimum width widens the list's frame.
    QAbstractItemView *items = view();
    int widest = items->sizeHintForColumn(modelColumn());
    if (count() > maxVisibleItems())
        widest += items->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, items);
    // The list's frame and margins as the sheet draws them, around the items' viewport.
    const QMargins margins = items->contentsMargins();
    widest += 2 * items->frameWidth() + margins.left() + margins.right();
    if (const QScreen *shown = screen())
        widest = std::min(widest, shown->availableGeometry().width());
    items->setMinimumWidth(widest);
    QComboBox::showPopup();
}

void ContentsLengthComboBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) {
        m_size = QSize();
        m_widestSize = QSize();
        m_widestWidth = -1;
    }
    QComboBox::changeEvent(event);
}
