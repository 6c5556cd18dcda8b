/*
 * Builds a popup card, places it beside an anchor widget and runs its opening and closing
 * animations. The constructor sets up the frame and an empty content layout, the setters append
 * labels to that layout in call order, and showNear measures the result, so content has to be
 * added before it. Loss of focus and Escape both lead to startClosing, whose fade ends in close();
 * every route to closing passes through announceClosing, which lets the signal out once.
 */
#include "InfoPanel.h"

#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kGap_px = 8;
constexpr int kCornerRadius_px = 14;

// The parent given here is temporary: adding the label to the content layout moves it to the
// widget that owns that layout.
QLabel *makeLabel(const QString &text, const char *objectName, bool wrap, bool transparent,
                  QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setWordWrap(wrap);
    if (transparent)
        label->setStyleSheet(QStringLiteral("background: transparent;"));
    return label;
}

// Uses the screen under the anchor's top-left corner, and returns an empty rectangle only when no
// screen is found at all.
QRect availableGeometryFor(const QWidget *anchor)
{
    const QPoint topLeft = anchor->mapToGlobal(QPoint(0, 0));
    if (const QScreen *screen = QGuiApplication::screenAt(topLeft))
        return screen->availableGeometry();
    // The anchor's corner lies off every screen: use the screen the anchor's
    // window is on, which is where the user is looking.
    if (const QScreen *screen = anchor->screen())
        return screen->availableGeometry();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return {};
}

} // namespace

InfoPanel::InfoPanel(QWidget *parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Closing destroys the panel, so a caller must not keep using its pointer after aboutToClose.
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    setMaximumWidth(340);
    setContentsMargins(0, 0, 0, 0);
    setProperty("role", QStringLiteral("info-panel"));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("card"));
    card->setContentsMargins(0, 0, 0, 0);
    card->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(card);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(28);
    shadow->setOffset(0, 8);
    shadow->setColor(QColor(0, 0, 0, 80));
    setGraphicsEffect(shadow);

    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(card);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setStyleSheet(QStringLiteral("background: transparent;"));
    cardLayout->addWidget(scroll);

    auto *content = new QWidget(scroll);
    content->setStyleSheet(QStringLiteral("background: transparent;"));
    content->setFocusPolicy(Qt::NoFocus);
    // The layout is installed before setWidget, as QScrollArea requires for the content to be
    // visible.
    m_contentLayout = new QVBoxLayout(content);
    m_contentLayout->setSpacing(8);
    m_contentLayout->setContentsMargins(14, 12, 14, 14);
    scroll->setWidget(content);
}

void InfoPanel::setTitle(const QString &title)
{
    m_contentLayout->addWidget(makeLabel(title, "title", false, true, this));
}

void InfoPanel::setIntro(const QStringList &lines)
{
    for (const QString &line : lines)
        m_contentLayout->addWidget(
            makeLabel(QStringLiteral("\u2013 ") + line, "intro", true, false, this));
}

void InfoPanel::addSection(const QString &title, const QString &text)
{
    m_contentLayout->addWidget(makeLabel(title, "sectionTitle", false, true, this));
    m_contentLayout->addWidget(makeLabel(text, "sectionText", true, false, this));
}

// Example with a work area of 1920 x 1040 at the origin, whose right() is 1919 and bottom() 1039:
// an anchor at (1800, 800), 24 wide, and a panel of 340 x 300. To the right, x is 1823 + 8 = 1831
// and the panel would end at 2171, so x becomes 1800 - 340 - 8 = 1452. Downwards it would end at
// 1100, so y becomes 1039 - 300 - 8 = 731.
QPoint InfoPanel::placementFor(const QRect &anchorRect, const QSize &panelSize,
                               const QRect &available)
{
    int x = anchorRect.right() + kGap_px;
    int y = anchorRect.top();
    if (x + panelSize.width() > available.right())
        x = anchorRect.left() - panelSize.width() - kGap_px;
    if (y + panelSize.height() > available.bottom())
        y = available.bottom() - panelSize.height() - kGap_px;
    // Checked last, so that for a panel too tall for the area the top edge wins over the bottom
    // one.
    if (y < available.top())
        y = available.top() + kGap_px;
    return {x, y};
}

void InfoPanel::showNear(QWidget *anchor)
{
    // The height is capped and the size settled first, because the placement depends on size().
    // Without an anchor the panel stays at its present position.
    setMaximumHeight(kMaxHeight_px);
    adjustSize();
    QPoint target = pos();
    if (anchor) {
        const QRect anchorRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
        target = placementFor(anchorRect, size(), availableGeometryFor(anchor));
    }
    // Made transparent before show(), so the panel does not flash at full opacity before the fade
    // starts.
    setWindowOpacity(0.0);
    const QPoint start = target + QPoint(0, 6);
    move(start);
    show();
    activateWindow();
    // The panel needs the focus: Escape reaches it as a key event, and losing the focus is what
    // closes it.
    setFocus(Qt::OtherFocusReason);

    auto *fade = new QPropertyAnimation(this, "windowOpacity", this);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setDuration(160);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    // Runs alongside the fade and lifts the panel by 6 px to its final place.
    auto *slide = new QPropertyAnimation(this, "pos", this);
    slide->setStartValue(start);
    slide->setEndValue(target);
    slide->setDuration(160);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

// May be called repeatedly, for instance by Escape and then by the loss of focus; the "closing"
// property lets only the first call start a fade. It is never reset, since the panel is destroyed
// on closing.
void InfoPanel::startClosing()
{
    if (property("closing").toBool())
        return;
    setProperty("closing", true);
    auto *fade = new QPropertyAnimation(this, "windowOpacity", this);
    // Starts from the present opacity, so closing during the opening fade does not jump to full
    // opacity first.
    fade->setStartValue(windowOpacity());
    fade->setEndValue(0.0);
    fade->setDuration(140);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    // Hosts are told before close(), while the panel still exists; the announcement in closeEvent
    // then does nothing.
    connect(fade, &QAbstractAnimation::finished, this, [this, fade] {
        announceClosing();
        close();
        fade->deleteLater();
    });
    fade->start();
}

void InfoPanel::announceClosing()
{
    if (m_closeAnnounced)
        return;
    m_closeAnnounced = true;
    emit aboutToClose();
}

void InfoPanel::closeEvent(QCloseEvent *event)
{
    // A popup also closes without the fade (a click outside it); hosts still
    // need to hear about it exactly once.
    announceClosing();
    QFrame::closeEvent(event);
}

void InfoPanel::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    startClosing();
}

void InfoPanel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        startClosing();
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}

void InfoPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Clicks through the translucent corners must reach what lies beneath.
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), kCornerRadius_px, kCornerRadius_px);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}
