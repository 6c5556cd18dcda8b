/*
 * Stacks a header, a summary, a scroll area and a footer in one card and switches between two ways
 * of taking height. In scroll mode the area stretches and scrolls; in fit mode recomputeFit
 * measures the hosted content at the present width and pins the area to that height. Resizes,
 * layout requests and the events seen by the event filter lead back to recomputeFit, so the height
 * follows the content. m_fitGuard and m_styleGuard stop those paths from re-entering. Theme
 * changes arrive through changeEvent, which redraws the icon.
 */
#include "ScrollableInsightCard.h"

#include "ui/common/ScrollBarFader.h"
#include "ui/common/WrappedLabel.h"
#include "ui/common/theme/TintedIcon.h"
#include "ui/common/theme/UiScale.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Also part of the content's left indent, so changing it moves the hosted widget too.
constexpr int kIconSize_px = 20;
// Holds in scroll mode only; fit mode replaces it with the measured content height.
constexpr int kScrollMinimumHeight_px = 100;

} // namespace

ScrollableInsightCard::ScrollableInsightCard(QWidget *parent)
    : QFrame(parent)
{
    applyCardStyle(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::NoFocus);

    const int spacing = UiScale::spacing();
    const int margin = UiScale::contentMargin();
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(margin, margin, margin, margin);
    m_mainLayout->setSpacing(spacing);
    m_mainLayout->setAlignment(Qt::AlignTop);

    m_headerLayout = new QHBoxLayout;
    m_headerLayout->setContentsMargins(0, 0, 0, 0);
    m_headerLayout->setSpacing(spacing);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedSize(kIconSize_px, kIconSize_px);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel = new WrappedLabel(this);
    m_titleLabel->setStyleSheet(QStringLiteral("font-size:14px;"));
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_headerNoteLabel = new QLabel(this);
    m_headerNoteLabel->setWordWrap(false);
    m_headerNoteLabel->setProperty("role", QStringLiteral("muted"));
    m_headerNoteLabel->hide();
    m_headerLayout->addWidget(m_iconLabel, 0, Qt::AlignVCenter);
    m_headerLayout->addWidget(m_titleLabel, 1, Qt::AlignVCenter);
    m_headerLayout->addWidget(m_headerNoteLabel, 0, Qt::AlignVCenter);
    m_mainLayout->addLayout(m_headerLayout);

    m_summaryWidget = new QWidget(this);
    m_summaryWidget->setObjectName(QStringLiteral("scrollableInsightCardSummary"));
    m_summaryWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_summaryLayout = new QVBoxLayout(m_summaryWidget);
    m_summaryLayout->setContentsMargins(0, 0, 0, 0);
    m_summaryLayout->setSpacing(spacing);
    // While hidden, the summary takes neither height nor spacing in the card.
    m_summaryWidget->hide();
    m_mainLayout->addWidget(m_summaryWidget);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollableInsightCardScrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setMinimumHeight(kScrollMinimumHeight_px);
    m_scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // No Tab stop of its own: the pane around the card scrolls (the card's own area never
    // does there), and a stop on the area showed no focus; controls inside are reached themselves.
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    m_scrollArea->viewport()->setAutoFillBackground(false);
    m_mainLayout->addWidget(m_scrollArea, 1);

    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    m_contentWidget = new QWidget;
    m_contentWidget->setObjectName(QStringLiteral("scrollableInsightCardContent"));
    m_contentWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_contentLayout = new QVBoxLayout(m_contentWidget);
    // Indents the content by icon plus gap so that it lines up with the title beside the icon: a
    // spacing of 8 gives 8 + 20 = 28 px.
    m_contentLayout->setContentsMargins(spacing + kIconSize_px, 0, 0, 0);
    m_contentLayout->setSpacing(spacing);
    m_contentLayout->setAlignment(Qt::AlignTop);
    m_scrollArea->setWidget(m_contentWidget);
    // setWidget turns background filling on; the card's own background must show.
    m_contentWidget->setAutoFillBackground(false);
    // Not stored, as the scroll bar is its parent and deletes it.
    new ScrollBarFader(m_scrollArea->verticalScrollBar(), m_scrollArea->viewport());

    m_footerWidget = new QWidget(this);
    m_footerWidget->setObjectName(QStringLiteral("scrollableInsightCardFooter"));
    m_footerWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_footerLayout = new QVBoxLayout(m_footerWidget);
    m_footerLayout->setContentsMargins(0, 0, 0, 0);
    m_footerLayout->setSpacing(spacing);
    m_footerWidget->hide();
    m_mainLayout->addWidget(m_footerWidget);

    // The filter sees these two show, hide or change font; in fit mode that triggers a new
    // measurement.
    m_summaryWidget->installEventFilter(this);
    m_footerWidget->installEventFilter(this);
    refreshIcon();
}

// Sets the object name and property that the theme's rules match. With `repolish` it also makes
// the style evaluate those rules again, which Qt does not do by itself when a property changes.
// Polishing can send change events that call back in here through changeEvent, and the guard ends
// that nested call.
void ScrollableInsightCard::applyCardStyle(bool repolish)
{
    if (m_styleGuard)
        return;
    m_styleGuard = true;
    setObjectName(QStringLiteral("insightCard"));
    setProperty("card", true);
    if (repolish) {
        style()->unpolish(this);
        style()->polish(this);
        update();
    }
    m_styleGuard = false;
}

void ScrollableInsightCard::setTitle(const QString &title)
{
    // Escaping makes characters such as & or < in a title show as typed instead of being read as
    // markup.
    m_titleLabel->setText(QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped()));
}

void ScrollableInsightCard::setIconName(const QString &iconName)
{
    m_iconName = iconName;
    refreshIcon();
}

void ScrollableInsightCard::setCardId(const QString &id)
{
    setProperty("insightsCardId", id);
    // Repolished so that style rules selecting on the new id take effect at once.
    applyCardStyle(true);
}

void ScrollableInsightCard::refreshIcon()
{
    // Polishing under a theme sheet sends palette changes while the constructor
    // is still building the header.
    if (!m_iconLabel)
        return;
    if (m_iconName.isEmpty() || !qApp) {
        m_iconLabel->clear();
        m_iconLabel->hide();
        return;
    }
    // The colour is baked into the pixmap, so each palette change needs a new one; changeEvent
    // calls this method for that.
    const QColor colour = QApplication::palette().color(QPalette::WindowText);
    const QSize size(kIconSize_px, kIconSize_px);
    m_iconLabel->setPixmap(tintedIcon(m_iconName, colour, size).pixmap(size));
    m_iconLabel->show();
}

void ScrollableInsightCard::setContentWidget(QWidget *widget)
{
    if (!widget)
        return;
    // Un-parented widgets no longer have an owner here, so whoever supplied them must delete or
    // re-host them. The filter comes off first, so they can no longer trigger a measurement of
    // this card.
    while (QLayoutItem *item = m_contentLayout->takeAt(0)) {
        if (QWidget *old = item->widget()) {
            old->removeEventFilter(this);
            old->setParent(nullptr);
        }
        delete item;
    }
    // A QPointer, so it turns null if the widget is deleted elsewhere and the comparison in
    // eventFilter stays valid.
    m_hostedWidget = widget;
    widget->setParent(m_contentWidget);
    widget->installEventFilter(this);
    m_contentLayout->addWidget(widget, 0, Qt::AlignTop);
    // Repeated calls do no harm, since Qt keeps a filter object only once per watched object.
    m_contentWidget->installEventFilter(this);
    recomputeFit();
}

void ScrollableInsightCard::setFitToContent(bool fit)
{
    // Set before recomputeFit runs, because that method returns at once while the flag is false.
    m_fitToContent = fit;
    if (fit) {
        // Maximum makes the size hint the upper limit, so the card does not stretch beyond its
        // content.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
        m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        m_mainLayout->setStretchFactor(m_scrollArea, 0);
        m_contentWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        recomputeFit();
    } else {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // recomputeFit left minimum and maximum at one pinned height; both must be released or the
        // area could not stretch again.
        m_scrollArea->setMinimumHeight(kScrollMinimumHeight_px);
        m_scrollArea->setMaximumHeight(QWIDGETSIZE_MAX);
        m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
        m_mainLayout->setStretchFactor(m_scrollArea, 1);
    }
    updateGeometry();
}

void ScrollableInsightCard::scrollToTop()
{
    m_scrollArea->verticalScrollBar()->setValue(0);
    m_scrollArea->horizontalScrollBar()->setValue(0);
}

// Measures the hosted content and fixes the scroll area to its height. Does nothing in scroll
// mode. The guard is needed because setting heights can resize the card and call back in here.
void ScrollableInsightCard::recomputeFit()
{
    if (!m_fitToContent || !m_scrollArea || !m_contentWidget || m_fitGuard)
        return;
    m_fitGuard = true;

    const QMargins contentMargins = m_contentLayout->contentsMargins();
    int width = 0;
    // Wrapped text needs a width to give its height. The viewport's is the exact one; the card's
    // width less its own margins stands in while the viewport has none.
    if (m_scrollArea->viewport()->width() > 0) {
        width = m_scrollArea->viewport()->width();
    } else if (this->width() >= 1) {
        const QMargins cardMargins = contentsMargins();
        width = std::max(this->width() - cardMargins.left() - cardMargins.right(), 1);
    }
    // A viewport of 328 px with a left indent of 28 leaves 300 px for the hosted widget. With no
    // width known it stays 0 and plain size hints are used.
    if (width > 0)
        width = std::max(width - contentMargins.left() - contentMargins.right(), 1);

    int sum = 0;
    bool first = true;
    for (int i = 0; i < m_contentLayout->count(); ++i) {
        QWidget *w = m_contentLayout->itemAt(i)->widget();
        // isHidden, unlike isVisible, still counts widgets while the card itself is not on screen.
        if (!w || w->isHidden())
            continue;
        int h = (w->hasHeightForWidth() && width > 0) ? w->heightForWidth(width) : w->sizeHint().height();
        // The largest of the candidates wins: 80 for the width, a minimum hint of 60 and a layout
        // height of 96 give 96.
        h = std::max(h, w->minimumSizeHint().height());
        if (QLayout *own = w->layout()) {
            const int layoutHeight = (own->hasHeightForWidth() && width > 0)
                ? own->totalHeightForWidth(width)
                : own->totalSizeHint().height();
            h = std::max(h, layoutHeight);
        }
        if (h < 1)
            h = 0;
        // Spacing goes between widgets only: heights 40 and 60 with spacing 8 sum to 108.
        if (!first)
            sum += m_contentLayout->spacing();
        sum += h;
        first = false;
    }
    // When the hints yield nothing, the tallest shown descendant's current height is used, not a
    // sum: 20 and 35 give 35.
    if (sum == 0 && width > 0) {
        const QList<QWidget *> descendants = m_contentWidget->findChildren<QWidget *>();
        for (const QWidget *w : descendants) {
            if (w->isVisibleTo(m_contentWidget))
                sum = std::max(sum, w->height());
        }
    }
    const int target = std::max(sum + contentMargins.top() + contentMargins.bottom(), 0);
    // Equal minimum and maximum pin the height; an unchanged target is skipped to avoid a needless
    // relayout.
    if (m_scrollArea->minimumHeight() != target || m_scrollArea->maximumHeight() != target) {
        m_scrollArea->setMinimumHeight(target);
        m_scrollArea->setMaximumHeight(target);
    }
    setMaximumHeight(QWIDGETSIZE_MAX);
    updateGeometry();
    m_fitGuard = false;
}

// A layout request means a size inside may have changed, so the fit is measured again after the
// base class has handled it.
bool ScrollableInsightCard::event(QEvent *event)
{
    const bool handled = QFrame::event(event);
    if (event->type() == QEvent::LayoutRequest)
        recomputeFit();
    return handled;
}

// Only observes: the base class's answer is returned, so the watched widgets still get their
// events.
bool ScrollableInsightCard::eventFilter(QObject *watched, QEvent *event)
{
    if (m_fitToContent
        && (watched == m_contentWidget || watched == m_hostedWidget || watched == m_summaryWidget
            || watched == m_footerWidget)) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::FontChange:
        case QEvent::LayoutRequest:
            recomputeFit();
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void ScrollableInsightCard::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // A new width can wrap text onto more or fewer lines and so change the height needed.
    recomputeFit();
}

void ScrollableInsightCard::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        refreshIcon();
        // No repolish here, since polishing can itself raise the events being handled.
        applyCardStyle(false);
    }
}

// In fit mode the layout's total, including the pinned scroll area, becomes the card's upper limit
// through its Maximum size policy.
QSize ScrollableInsightCard::sizeHint() const
{
    if (m_fitToContent)
        return m_mainLayout->totalSizeHint();
    return QFrame::sizeHint();
}

QSize ScrollableInsightCard::minimumSizeHint() const
{
    if (m_fitToContent)
        return m_mainLayout->totalMinimumSize();
    return QFrame::minimumSizeHint();
}
