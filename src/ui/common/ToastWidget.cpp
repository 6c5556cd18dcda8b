/*
 * Builds small notification windows, stacks them over an anchor widget and takes them down again
 * after a set time. A toast's life timer starts in its constructor; showing it computes a slot
 * from the sizes of the toasts already open, appends it to the shared list and starts the entry
 * animations. When the timer fires, a fade-out runs, and its end removes the toast from the list,
 * deletes it and slides the later ones down. The order of that list is the stacking order, so
 * slots are right only if a toast joins it after its own slot is computed.
 */
#include "ToastWidget.h"

#include <QAbstractButton>
#include <QEasingCurve>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPropertyAnimation>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Process-wide, in the order the toasts were shown; GUI thread only.
QList<ToastWidget *> g_openToasts;

constexpr int kEdgeMargin_px = 24;
constexpr int kStackGap_px = 12;
constexpr int kRiseOffset_px = 20;

// Returns the animation unstarted, so that a caller can still add key values or connect to
// `finished`. The target is its parent: a toast deleted halfway takes its running animations with
// it.
QPropertyAnimation *animate(QObject *target, const QByteArray &property, const QVariant &from,
                            const QVariant &to, int duration_ms, QEasingCurve::Type easing)
{
    auto *animation = new QPropertyAnimation(target, property, target);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(duration_ms);
    animation->setEasingCurve(easing);
    return animation;
}

} // namespace

ToastWidget::ToastWidget(const QString &message, Type type, QWidget *parent)
    : QWidget(parent)
{
    // Qt::ToolTip makes the toast a window of its own despite its parent, so `pos` and `geometry`
    // are global coordinates, as in `slotFor`.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto *outer = new QVBoxLayout(this);
    // Room for the card's shadow. It counts in the toast's size, so the card itself ends 10 px
    // further in than kEdgeMargin_px.
    outer->setContentsMargins(10, 10, 10, 10);
    m_card = new QWidget(this);
    m_card->setObjectName(QStringLiteral("toastCard"));
    m_card->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(m_card);

    auto *row = new QHBoxLayout(m_card);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(10);

    m_glyphLabel = new QLabel(glyphFor(type), m_card);
    m_glyphLabel->setFixedSize(18, 18);
    m_glyphLabel->setAlignment(Qt::AlignCenter);
    QFont glyphFont = m_glyphLabel->font();
    glyphFont.setWeight(QFont::Bold);
    // A font sized in pixels reports -1 here and keeps its size.
    if (glyphFont.pointSize() > 0)
        glyphFont.setPointSize(glyphFont.pointSize() + 1);
    m_glyphLabel->setFont(glyphFont);
    const QString glyphColour = glyphColourFor(type);
    if (!glyphColour.isEmpty())
        m_glyphLabel->setStyleSheet(QStringLiteral("color: %1;").arg(glyphColour));

    m_textLabel = new QLabel(message, m_card);
    m_textLabel->setWordWrap(true);
    m_textLabel->setMinimumWidth(200);
    m_textLabel->setMaximumWidth(360);

    row->addWidget(m_glyphLabel);
    row->addWidget(m_textLabel);

    m_card->setProperty("toastType", typeKeyFor(type));
    // A style sheet rule that selects on a property is matched when the widget is polished, so the
    // new "toastType" needs a fresh polish to take effect.
    m_card->style()->unpolish(m_card);
    m_card->style()->polish(m_card);

    auto *shadow = new QGraphicsDropShadowEffect(m_card);
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 4);
    shadow->setColor(QColor(0, 0, 0, 100));
    m_card->setGraphicsEffect(shadow);
    adjustSize();

    setWindowOpacity(0.0);
    m_lifeTimer = new QTimer(this);
    m_lifeTimer->setSingleShot(true);
    m_lifeTimer->setInterval(kLifeTimeMs);
    connect(m_lifeTimer, &QTimer::timeout, this, &ToastWidget::fadeOut);
    // The entry animation counts against the life time, since the timer runs from here and not
    // from `showAt`.
    m_lifeTimer->start();
}

ToastWidget::~ToastWidget()
{
    // A toast destroyed with its window must not stay in the stack.
    g_openToasts.removeAll(this);
}

QPoint ToastWidget::slotFor(const QRect &anchorArea, const QSize &toastSize, const QList<QSize> &openSizes,
                            const QList<QRect> &keepClear)
{
    // One toast whose bottom stays above `below`: at the anchor's right edge, lifted over each
    // button it would cover. A toast over the button it reports on (an export's Export) hid the
    // button the user may press next.
    const auto place = [&anchorArea, &keepClear](const QSize &size, int below) {
        // For an anchor area of 1000x800 at (0, 0), a first 300x60 toast has `below` = 799 - 24 =
        // 775 and lands at (675, 715). A button in its way with its top at 740 lifts it to 740 -
        // 12 - 60 = 668.
        const QRect unlifted(QPoint(anchorArea.right() - size.width() - kEdgeMargin_px, below - size.height()), size);
        QRect rect = unlifted;
        // Each lift moves the toast up past a button for good, so the loop ends.
        for (bool lifted = true; lifted;) {
            // A lift can land the toast on a button tested earlier in the list, so the buttons are
            // gone through again until a pass lifts nothing.
            lifted = false;
            for (const QRect &button : keepClear) {
                if (rect.intersects(button)) {
                    rect.moveTop(button.top() - kStackGap_px - size.height());
                    lifted = true;
                }
            }
        }
        return rect.top() >= anchorArea.top() ? rect : unlifted;
    };
    int below = anchorArea.bottom() - kEdgeMargin_px;
    // The open toasts are placed again from their sizes, not read from their positions, which may
    // be in the middle of an animation. Heights differ because messages wrap.
    for (const QSize &open : openSizes)
        below = place(open, below).top() - kStackGap_px;
    return place(toastSize, below).topLeft();
}

QList<QRect> ToastWidget::shownButtons(const QWidget *anchor)
{
    QList<QRect> shown;
    if (!anchor)
        return shown;
    for (const QAbstractButton *button : anchor->findChildren<QAbstractButton *>()) {
        // The search also finds buttons in child windows, such as an open dialog; those do not
        // belong to the anchor's window.
        if (!button->isVisible() || button->window() != anchor->window())
            continue;
        // A button scrolled out of its area is not under the toast, only the part shown is.
        const QRect visible = button->visibleRegion().boundingRect();
        if (!visible.isEmpty())
            shown << QRect(button->mapToGlobal(visible.topLeft()), visible.size());
    }
    return shown;
}

QPoint ToastWidget::restingSlot(const QList<QSize> &openSizes) const
{
    // The anchor must be alive here: `showAt` has just set it, and `finishClose` tests it first.
    // Its position and buttons are read at each call, so a window moved since then gives a new
    // slot.
    const QRect area(m_anchor->mapToGlobal(QPoint(0, 0)), m_anchor->size());
    return slotFor(area, size(), openSizes, shownButtons(m_anchor));
}

QList<ToastWidget *> ToastWidget::openToasts()
{
    return g_openToasts;
}

void ToastWidget::showAt(QWidget *anchor)
{
    if (!anchor)
        return;
    adjustSize();
    m_anchor = anchor;
    QList<QSize> openSizes;
    // Gathered before this toast is appended; otherwise it would be stacked above itself.
    for (const ToastWidget *toast : std::as_const(g_openToasts))
        openSizes << toast->size();
    const QPoint slot = restingSlot(openSizes);

    const QPoint start = slot + QPoint(0, kRiseOffset_px);
    move(start);
    show();
    g_openToasts.append(this);

    animate(this, "pos", start, slot, 220, QEasingCurve::OutCubic)
        ->start(QAbstractAnimation::DeleteWhenStopped);
    animate(this, "windowOpacity", 0.0, 1.0, 240, QEasingCurve::Linear)
        ->start(QAbstractAnimation::DeleteWhenStopped);

    // The settle animation also moves the toast and ends last, so it carries the
    // rise itself: from slightly shrunk at the start position, over slightly
    // enlarged, to the slot. Ending anywhere else would undo the slide.
    const QRect startRect = geometry();
    const QRect rest(slot, size());
    // A 300x60 toast starts from 288x57, centred on the start position.
    const QSize shrunk(static_cast<int>(startRect.width() * 0.96),
                       static_cast<int>(startRect.height() * 0.96));
    QRect from(QPoint(), shrunk);
    from.moveCenter(startRect.center());
    auto *settle = animate(this, "geometry", from, rest, 240, QEasingCurve::OutCubic);
    settle->setKeyValueAt(0.6, rest.adjusted(-2, -2, 2, 2));
    settle->start(QAbstractAnimation::DeleteWhenStopped);
}

void ToastWidget::fadeOut()
{
    if (m_closing)
        return;
    m_closing = true;
    // Starts from the present opacity, so a toast not yet fully opaque does not flash.
    auto *fade = animate(this, "windowOpacity", windowOpacity(), 0.0, 200, QEasingCurve::Linear);
    connect(fade, &QAbstractAnimation::finished, this, &ToastWidget::finishClose);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void ToastWidget::finishClose()
{
    // -1 for a toast that was never shown: it is deleted, but leaves no gap to fill.
    const qsizetype index = g_openToasts.indexOf(this);
    if (index >= 0)
        g_openToasts.removeAt(index);
    close();
    // Deferred, because this runs inside the `finished` signal of an animation the toast owns.
    deleteLater();
    if (index < 0)
        return;
    // Toasts shown later sit above this one and take their slots again, down into the gap and
    // still clear of the buttons; earlier ones stay.
    QList<QSize> openSizes;
    for (qsizetype i = 0; i < g_openToasts.size(); ++i) {
        ToastWidget *toast = g_openToasts.at(i);
        // After the removal, `index` is the place of the next later toast. If the first of three
        // closes, the second is placed with no sizes below it and the third above the second.
        if (i >= index && toast->m_anchor)
            animate(toast, "pos", toast->pos(), toast->restingSlot(openSizes), 200, QEasingCurve::OutCubic)
                ->start(QAbstractAnimation::DeleteWhenStopped);
        // Added for toasts that do not move as well, since those after them still rest above them.
        openSizes << toast->size();
    }
}

QString ToastWidget::glyphFor(int type)
{
    switch (type) {
    case Success:
        return QStringLiteral("\u2713");
    case Warning:
        return QStringLiteral("\u26A0");
    case Error:
        return QStringLiteral("\u2716");
    case Info:
        return QStringLiteral("\u2139");
    default:
        return {};
    }
}

QString ToastWidget::glyphColourFor(int type)
{
    switch (type) {
    case Success:
        return QStringLiteral("#2ecc71");
    case Warning:
        return QStringLiteral("#f39c12");
    case Error:
        return QStringLiteral("#e74c3c");
    case Info:
        return QStringLiteral("#3498db");
    default:
        return {};
    }
}

QString ToastWidget::typeKeyFor(int type)
{
    switch (type) {
    case Success:
        return QStringLiteral("success");
    case Warning:
        return QStringLiteral("warning");
    case Error:
        return QStringLiteral("error");
    case Info:
        return QStringLiteral("info");
    default:
        return {};
    }
}

void showToast(QWidget *widget, const QString &message, ToastWidget::Type type)
{
    if (!widget)
        return;
    auto *mainWindow = qobject_cast<QMainWindow *>(widget->window());
    if (!mainWindow)
        return;
    // Owned by the main window, not by `widget`, so the toast survives when the reporting widget
    // is deleted.
    auto *toast = new ToastWidget(message, type, mainWindow);
    // Without a central widget the toast stays hidden until its timer removes it.
    toast->showAt(mainWindow->centralWidget());
}
