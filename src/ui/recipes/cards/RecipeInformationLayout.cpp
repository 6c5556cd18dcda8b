/*
 * Rearranges existing widgets to suit the width or height they are given, without creating or
 * destroying any. The information grid is read into a list of key/value entries and laid out again
 * from that list when it has to change between stacked and side-by-side form. The card and strip
 * change direction with their host's width, and the Base Mix indicator moves between the amount
 * row and the line below it. The last two keep their current state in members, because the
 * decision near a threshold depends on it. Resizes of the two hosts arrive through the event
 * filter; the other updates are called from outside.
 */
#include "ui/recipes/cards/RecipeInformationLayout.h"

#include "ui/common/theme/UiScale.h"

#include <QAbstractButton>
#include <QEvent>
#include <QBoxLayout>
#include <QGridLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QSet>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

// The largest size Qt allows a widget, 2^24 - 1; setting it as a maximum lifts an earlier cap.
constexpr int kWidgetMaximum = 16777215;

// False for null and for a widget without the property, since an unset property converts to false.
bool isKeyLabel(const QWidget *widget)
{
    return widget && widget->property("qvnInfoKeyLabel").toBool();
}

bool isValueWidget(const QWidget *widget)
{
    return widget && widget->property("qvnInfoValueWidget").toBool();
}

// Null for an empty cell and also for a cell holding a spacer or a nested layout.
QWidget *widgetAt(const QGridLayout *grid, int row, int column)
{
    const QLayoutItem *item = grid->itemAtPosition(row, column);
    return item ? item->widget() : nullptr;
}

struct GridEntry
{
    QWidget *widget = nullptr;
    /** Set for a key label that found its value. */
    QWidget *value = nullptr;
};

/** The grid's widgets in row order, each key paired with its value. */
QList<GridEntry> collectEntries(const QGridLayout *grid, int *pairCount)
{
    QList<GridEntry> entries;
    // A widget spanning several rows is found at each of them, and a stacked value is met again in
    // its own row; this set keeps either from becoming a second entry.
    QSet<QWidget *> taken;
    *pairCount = 0;
    const int rows = grid->rowCount();
    for (int row = 0; row < rows; ++row) {
        QWidget *widget = widgetAt(grid, row, 0);
        if (!widget || taken.contains(widget))
            continue;
        taken.insert(widget);
        GridEntry entry{widget, nullptr};
        if (isKeyLabel(widget)) {
            // In stacked form the key spans both columns, so the cell beside it holds the key
            // itself and the search goes downwards.
            QWidget *beside = widgetAt(grid, row, 1);
            if (beside && beside != widget && !taken.contains(beside)) {
                entry.value = beside;
            } else {
                // Stacked form: the value sits in a later row, before the next key.
                for (int below = row + 1; below < rows; ++below) {
                    QWidget *candidate = widgetAt(grid, below, 0);
                    if (!candidate || candidate == widget)
                        continue;
                    // Stopping at the next key keeps a key without a value from taking its
                    // neighbour's.
                    if (isKeyLabel(candidate))
                        break;
                    // Below a key only a marked value counts, so a note in between is skipped and
                    // becomes its own entry after the pair. Beside a key, whatever widget stands
                    // in column 1 is accepted.
                    if (isValueWidget(candidate) && !taken.contains(candidate)) {
                        entry.value = candidate;
                        break;
                    }
                }
            }
            if (entry.value) {
                taken.insert(entry.value);
                ++*pairCount;
            }
        }
        entries.append(entry);
    }
    return entries;
}

// Reads the current form from the first pair alone: a key spanning two columns means stacked. That
// suffices because rebuildGrid gives all pairs the same form. Without a pair the answer is false.
bool gridIsStacked(const QGridLayout *grid, const QList<GridEntry> &entries)
{
    for (const GridEntry &entry : entries) {
        if (!entry.value)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(entry.widget), &row, &column, &rowSpan, &columnSpan);
        return columnSpan > 1;
    }
    return false;
}

// Side by side, keys stay between 140 and 280 px; stacked, both limits are lifted so the key can
// use the full line.
void setKeyWidths(QWidget *key, bool stacked)
{
    key->setMinimumWidth(stacked ? 0 : RecipeInformationLayout::kKeyMinimumWidth);
    key->setMaximumWidth(stacked ? kWidgetMaximum : RecipeInformationLayout::kKeyMaximumWidth);
}

void rebuildGrid(QGridLayout *grid, const QList<GridEntry> &entries, bool stacked)
{
    QWidget *parent = grid->parentWidget();
    // Empties the grid before refilling it. Deleting a layout item does not delete its widget,
    // which the entries still point to.
    while (grid->count() > 0) {
        QLayoutItem *item = grid->takeAt(0);
        if (QWidget *widget = item->widget(); widget && parent && widget->parentWidget() != parent)
            widget->setParent(parent);
        delete item;
    }
    const Qt::Alignment keyAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Values and notes fill their cell's width: a horizontally aligned
    // word-wrapped label keeps its narrow size hint and wraps with room to spare.
    // Their text stays left-aligned.
    const Qt::Alignment valueAlignment = Qt::AlignVCenter;
    // Two pairs and a note take rows 0, 1 and 2 side by side, but rows 0-1, 2-3 and 4 when
    // stacked.
    int row = 0;
    for (const GridEntry &entry : entries) {
        QWidget *widget = entry.widget;
        if (isKeyLabel(widget) && entry.value) {
            setKeyWidths(widget, stacked);
            entry.value->setMinimumWidth(0);
            if (stacked) {
                grid->addWidget(widget, row, 0, 1, 2, keyAlignment);
                grid->addWidget(entry.value, row + 1, 0, 1, 2, valueAlignment);
                row += 2;
            } else {
                grid->addWidget(widget, row, 0, keyAlignment);
                grid->addWidget(entry.value, row, 1, valueAlignment);
                row += 1;
            }
            continue;
        }
        // A key that found no value is placed like a heading or note, across both columns, but
        // still gets the key width limits.
        if (isKeyLabel(widget))
            setKeyWidths(widget, stacked);
        grid->addWidget(widget, row, 0, 1, 2, Qt::AlignTop);
        row += 1;
    }
}

int itemHeight(QLayoutItem *item)
{
    if (item->spacerItem())
        return item->sizeHint().height();
    QWidget *widget = item->widget();
    // isHidden is true only for a widget hidden itself, not for one whose window is not shown yet,
    // so rows can be measured before the first show.
    if (!widget || widget->isHidden())
        return 0;
    // A laid-out wrapping label needs the height of its text at its real width;
    // its size hints describe another width and would leave gaps below it.
    if (widget->hasHeightForWidth() && widget->isVisible() && widget->width() > 0)
        return widget->heightForWidth(widget->width());
    // Estimate for a widget not yet laid out: the largest of both hints and, for wrapping text,
    // the height at the hinted width.
    int height = std::max(widget->minimumSizeHint().height(), widget->sizeHint().height());
    if (widget->hasHeightForWidth())
        height = std::max(height, widget->heightForWidth(widget->sizeHint().width()));
    return height;
}

// Makes the style evaluate its rules for the widget again. Null is accepted because the unit
// buttons are optional.
void repolish(QWidget *widget)
{
    if (!widget)
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace

// Only stores the pointers and starts watching the two hosts; nothing moves until a host is
// resized or an operation is called.
void RecipeInformationLayout::setWidgets(const Widgets &widgets)
{
    m_widgets = widgets;
    for (QWidget *host : {m_widgets.amountModeHost.data(), m_widgets.infoDiagnosticsHost.data()}) {
        if (host)
            host->installEventFilter(this);
    }
}

bool RecipeInformationLayout::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends the resize event after the new geometry is set, so the handlers can read the host's
    // width directly.
    if (event->type() == QEvent::Resize) {
        if (watched == m_widgets.amountModeHost)
            syncAmountModeHostLayout();
        if (watched == m_widgets.infoDiagnosticsHost)
            updateRecipeInfoDiagnosticsOrientation();
    }
    return QObject::eventFilter(watched, event);
}

bool RecipeInformationLayout::syncInformationGrid(QGridLayout *grid)
{
    if (!grid)
        return false;
    const QWidget *parent = grid->parentWidget();
    const int parentWidth = parent ? parent->width() : 0;
    // A parent of 259 px stacks and one of 260 px does not. A missing parent or width 0, as before
    // the first layout, counts as wide.
    const bool stacked = parentWidth >= 1 && parentWidth <= kStackedGridMaxWidth;

    int pairs = 0;
    const QList<GridEntry> entries = collectEntries(grid, &pairs);
    bool rebuilt = false;
    // The grid is taken apart only when the form really changes; otherwise refreshing the key
    // widths is enough.
    if (pairs > 0 && gridIsStacked(grid, entries) != stacked) {
        rebuildGrid(grid, entries, stacked);
        rebuilt = true;
    } else {
        for (const GridEntry &entry : entries) {
            if (isKeyLabel(entry.widget))
                setKeyWidths(entry.widget, stacked);
        }
    }

    for (int row = 0; row < grid->rowCount(); ++row) {
        int height = 0;
        QLayoutItem *previous = nullptr;
        for (int column = 0; column < grid->columnCount(); ++column) {
            QLayoutItem *item = grid->itemAtPosition(row, column);
            // A widget spanning both columns is returned for each of them; it is measured once.
            if (!item || item == previous)
                continue;
            previous = item;
            height = std::max(height, itemHeight(item));
        }
        // Setting a row minimum invalidates the grid's layout, so unchanged heights are left
        // alone.
        if (height > 0 && height != grid->rowMinimumHeight(row))
            grid->setRowMinimumHeight(row, height);
    }
    // Stacked keys span both columns, so column 0 needs no width of its own.
    grid->setColumnMinimumWidth(0, stacked ? 0 : kKeyMinimumWidth);
    return rebuilt;
}

void RecipeInformationLayout::syncRecipeInfoColumnLayout()
{
    QWidget *column = m_widgets.analysisColumn;
    QWidget *batch = m_widgets.batchScalingPanel;
    QWidget *host = m_widgets.infoDiagnosticsHost;
    if (!column || !batch || !host)
        return;
    syncRecipeInformationRowHeights();
    // Before the first layout the column has no height to share out, so no cap is derived from it.
    const int columnHeight = column->height();
    if (columnHeight < 1)
        return;
    const int spacing = column->layout() ? column->layout()->spacing() : UiScale::spacing();
    int maximum = kWidgetMaximum;
    // With a body scroll area the content can be taller than the pane, so the cap is lifted.
    if (!m_widgets.analysisBodyScroll) {
        const int batchHeight = std::max(batch->height(), batch->sizeHint().height());
        QWidget *diagnosis = m_widgets.diagnosisPanel;
        const int diagnosisHeight = diagnosis ? std::max(diagnosis->height(), diagnosis->sizeHint().height()) : 0;
        // With a column of 600, spacing 8, batch panel 100 and diagnosis 200, the host may take
        // 600 - 16 - 100 - 200 = 284 px. With a column of 400 only 84 would remain, and the floor
        // of 120 applies.
        maximum = std::max(120, columnHeight - 2 * spacing - batchHeight - diagnosisHeight);
    }
    if (host->maximumHeight() != maximum)
        host->setMaximumHeight(maximum);
    updateRecipeInfoDiagnosticsOrientation();
}

void RecipeInformationLayout::syncRecipeInformationRowHeights()
{
    syncInformationGrid(m_widgets.infoGrid);
}

void RecipeInformationLayout::updateRecipeInfoDiagnosticsOrientation()
{
    QWidget *host = m_widgets.infoDiagnosticsHost;
    auto *layout = host ? qobject_cast<QBoxLayout *>(host->layout()) : nullptr;
    if (!layout)
        return;
    // Returns before the width is recorded, so the decision is still open when the panel is shown
    // again.
    if (m_widgets.analysisPanel && m_widgets.analysisPanel->isHidden())
        return;
    const int width = host->width();
    // An unchanged width ends the update here, even if the scroll area has come or gone;
    // forgetOrientationWidth makes it decide afresh.
    if (width <= 0 || (m_lastOrientationWidth && *m_lastOrientationWidth == width))
        return;
    m_lastOrientationWidth = width;

    // 520 to 559 px keeps the current orientation, so a host resized around
    // the threshold does not flip the card and strip on every pixel.
    const bool stacked = m_widgets.analysisBodyScroll || width < 520 || (width < 560 && m_infoStacked);
    // Stored because the next decision depends on it: at 540 px a stacked host stays stacked, at
    // 560 it goes side by side, back at 530 it stays so, and at 519 it stacks again.
    m_infoStacked = stacked;
    const QBoxLayout::Direction direction = m_infoStacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    if (layout->direction() != direction)
        layout->setDirection(direction);

    if (QWidget *card = m_widgets.infoCard) {
        // Maximum keeps the card from growing taller than its size hint, so spare height does not
        // stretch its rows.
        card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
        layout->setAlignment(card, Qt::AlignTop);
    }
    if (QWidget *strip = m_widgets.diagnosticsStrip) {
        strip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        layout->setAlignment(strip, Qt::AlignTop);
    }
    if (layout->count() >= 2) {
        layout->setStretch(0, 0);
        layout->setStretch(1, 0);
    }
}

void RecipeInformationLayout::syncAmountModeHostLayout()
{
    QWidget *host = m_widgets.amountModeHost;
    QWidget *row = m_widgets.amountRow;
    QWidget *segment = m_widgets.amountSegment;
    QWidget *indicator = m_widgets.baseMixIndicator;
    auto *hostLayout = host ? qobject_cast<QVBoxLayout *>(host->layout()) : nullptr;
    auto *rowLayout = row ? qobject_cast<QHBoxLayout *>(row->layout()) : nullptr;
    // The layouts, the segment and the indicator are required; the two unit buttons may be absent,
    // which only skips their minimum widths.
    if (!hostLayout || !rowLayout || !segment || !indicator)
        return;

    QAbstractButton *grams = m_widgets.gramsButton;
    QAbstractButton *percent = m_widgets.percentButton;
    if (grams && percent) {
        // The segment must never clip "g/kg" or "%" in any language.
        const auto buttonMinimum = [](QAbstractButton *button) {
            // A caption 30 px wide gives 54 px; the floor of 28 matters only for captions under 4
            // px, such as an empty one.
            return std::max(28, button->fontMetrics().horizontalAdvance(button->text()) + 24);
        };
        const int gramsMinimum = buttonMinimum(grams);
        const int percentMinimum = buttonMinimum(percent);
        grams->setMinimumWidth(gramsMinimum);
        percent->setMinimumWidth(percentMinimum);
        const QMargins margins = segment->layout() ? segment->layout()->contentsMargins() : segment->contentsMargins();
        // Side margins of 2 px each with buttons of 54 and 40 px give 4 + 94 + 4 = 102 px.
        segment->setMinimumWidth(margins.left() + margins.right() + gramsMinimum + percentMinimum + 4);
    }

    // Measured from the resting text when there is one, so a longer warning in the label does not
    // push the indicator out of the row.
    const auto *indicatorLabel = qobject_cast<QLabel *>(indicator);
    const int indicatorWidth = indicatorLabel && !m_baseMixRestingText.isEmpty()
                                   ? indicator->fontMetrics().horizontalAdvance(m_baseMixRestingText)
                                   : std::max(indicator->minimumSizeHint().width(), indicator->sizeHint().width());
    const int needed = std::max(segment->sizeHint().width(), segment->minimumWidth()) + indicatorWidth;
    const int width = host->width();
    bool wantInline = m_amountInline;
    // With 300 px needed, an inline indicator stays until the width falls below 284 and returns
    // only from 332. A host without a width yet counts as wide enough.
    if (m_amountInline) {
        if (width > 0 && width < needed - 16)
            wantInline = false;
    } else if (width <= 0 || width >= needed + 32) {
        wantInline = true;
    }

    const bool indicatorInRow = rowLayout->indexOf(indicator) >= 0;
    // The real position is checked along with the flag, so a first call still moves an indicator
    // that does not sit where the initial state says. Even with nothing to move, the width may
    // have changed, so the reserved height is renewed.
    if (wantInline == m_amountInline && indicatorInRow == wantInline) {
        reserveBaseMixRoom();
        return;
    }
    m_amountInline = wantInline;

    rowLayout->removeWidget(segment);
    rowLayout->removeWidget(indicator);
    // With both widgets removed, this clears what is left, such as the stretch from an earlier
    // stacked arrangement, which would otherwise pile up with each switch.
    while (rowLayout->count() > 0)
        delete rowLayout->takeAt(0);
    hostLayout->removeWidget(row);
    hostLayout->removeWidget(indicator);

    // The row goes in before the indicator, which puts a stacked indicator below it.
    hostLayout->addWidget(row);
    rowLayout->addWidget(segment, 0, Qt::AlignLeft | Qt::AlignVCenter);
    if (wantInline) {
        rowLayout->addWidget(indicator, 1);
    } else {
        rowLayout->addStretch(1);
        hostLayout->addWidget(indicator);
    }

    repolish(segment);
    repolish(grams);
    repolish(percent);
    // Comes after the move, since inline and stacked placement give the indicator different
    // widths.
    reserveBaseMixRoom();
}

void RecipeInformationLayout::reserveBaseMixRoom()
{
    auto *indicator = qobject_cast<QLabel *>(m_widgets.baseMixIndicator.data());
    if (!indicator)
        return;
    // The room of the longest text at the width the indicator has now, two lines at least:
    // a warning that wraps must not push the table down under the user's typing.
    // Measured in the bolder weight a warning is drawn in.
    QFont font = indicator->font();
    font.setWeight(QFont::DemiBold);
    const QFontMetrics metrics(font);
    const QMargins margins = indicator->contentsMargins();
    // The label's margin counts on both sides, in height here and in width below.
    const int chrome = margins.top() + margins.bottom() + 2 * indicator->margin();
    const int width = indicator->width() - margins.left() - margins.right() - 2 * indicator->margin();
    // Two lines are the floor: with a line spacing of 15 and 4 px of chrome the minimum is 34 px,
    // and a text wrapping to three such lines raises it to about 49.
    int lines = 2 * metrics.lineSpacing();
    for (const QString &longest : std::as_const(m_baseMixLongestTexts)) {
        // Before the first layout there is no width to wrap at, so only the two-line floor
        // applies.
        if (width <= 0 || longest.isEmpty())
            continue;
        // The rectangle's height is merely large enough not to limit the text; the width decides
        // the wrapping.
        lines = std::max(lines, metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, longest)
                                    .height());
    }
    // The minimum can shrink as well as grow, since a wider indicator needs fewer lines.
    if (indicator->minimumHeight() != lines + chrome)
        indicator->setMinimumHeight(lines + chrome);
}
