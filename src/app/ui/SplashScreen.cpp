/*
 * Paints a frameless start-up window that stays on top, and keeps it current while its caller
 * blocks the event loop. The window draws a cached shadow, the card on it draws the gradient, and
 * the logo, labels and progress bar are children of the card. Text and progress arrive through the
 * setters: `setStatusText` and `setProgress` may run other event handlers before they return,
 * while `setStatus` only repaints. Showing the window starts the logo's fade-in. `fadeOutAndClose`
 * ends its run in a fixed order: drop the shadow, emit `fadedOut`, close.
 */
#include "SplashScreen.h"

#include "QvnVersion.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

constexpr int kWindowWidth = 676;
constexpr int kWindowHeight = 414;
constexpr int kLogoSize = 110;
constexpr int kEventSliceMs = 20;
constexpr int kCardRadius = 22;
// Also the margin of the shadow picture around the card, so the blur has room to run out;
// `paintEvent` shifts the picture back by the same amount.
constexpr int kShadowBlurRadius = 34;
constexpr int kShadowOffsetY = 10;

QColor titleColor(bool dark)
{
    return dark ? QColor(232, 234, 237, 255) : QColor(31, 41, 51, 255);
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// Qt style sheets take an integer alpha from 0 to 255, the same scale as QColor, so the channels
// go in unconverted.
QString rgbaCss(const QColor &c)
{
    return QString::asprintf("rgba(%d,%d,%d,%d)", c.red(), c.green(), c.blue(), c.alpha());
}

/**
 * The card's soft shadow as a picture `margin` pixels larger than the card on
 * every side: the rounded card shape in the shadow colour, blurred once. The
 * blur runs on a quarter-size picture that is scaled up: a shadow this soft
 * looks the same, and blurring the full size was a visible share of start-up.
 */
QPixmap renderCardShadow(const QSize &cardSize, const QColor &color, int margin, qreal dpr)
{
    constexpr qreal kBlurScale = 0.25;
    const QSize logical = cardSize + QSize(2 * margin, 2 * margin);
    // For the 640x378 card with margin 34, `logical` is 708x446 and the picture that gets blurred
    // is 177x112.
    const QSize small = (QSizeF(logical) * kBlurScale).toSize();
    QPixmap shape(small);
    shape.fill(Qt::transparent);
    {
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        // From here on, coordinates are in full-size units: the radius of 22 comes out as 5.5
        // pixels in the small picture.
        p.scale(kBlurScale, kBlurScale);
        p.drawRoundedRect(QRectF(margin, margin, cardSize.width() - 1, cardSize.height() - 1), kCardRadius,
                          kCardRadius);
    }
    // The blur of a graphics scene item is the same filter the drop-shadow effect used.
    QGraphicsScene scene;
    // The scene owns the item and the item takes over the effect, so both raw pointers are freed
    // with the scene on return.
    auto *item = scene.addPixmap(shape);
    auto *blur = new QGraphicsBlurEffect;
    // The radius shrinks with the picture, 34 to 8.5, so that scaling up brings the blur back to
    // its intended width.
    blur->setBlurRadius(kShadowBlurRadius * kBlurScale);
    blur->setBlurHints(QGraphicsBlurEffect::QualityHint);
    item->setGraphicsEffect(blur);
    // A fixed scene rectangle of the picture's size makes the render below map one to one, without
    // shift or stretch.
    scene.setSceneRect(QRectF(QPointF(0, 0), QSizeF(small)));

    QPixmap blurred(small);
    blurred.fill(Qt::transparent);
    {
        QPainter p(&blurred);
        scene.render(&p, QRectF(QPointF(0, 0), QSizeF(small)), scene.sceneRect());
    }
    // Scaled to device pixels and then tagged with the ratio: at 1.5 the picture holds 1062x669
    // pixels but is still drawn as 708x446.
    QPixmap shadow = blurred.scaled(logical * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shadow.setDevicePixelRatio(dpr);
    return shadow;
}

} // namespace

SplashCard::SplashCard(bool dark, QWidget *parent)
    : QWidget(parent)
    , m_dark(dark)
{
}

void SplashCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, width() - 1, height() - 1);
    QLinearGradient gradient(r.topLeft(), r.bottomRight());
    gradient.setColorAt(0, m_dark ? QColor(28, 32, 37) : QColor(248, 250, 252));
    gradient.setColorAt(1, m_dark ? QColor(44, 49, 56) : QColor(229, 235, 241));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    // The radius must equal `kCardRadius`, which shapes the shadow, or the shadow's corners stop
    // following the card's.
    p.drawRoundedRect(r, 22, 22);
}

FadingLogo::FadingLogo(QWidget *parent)
    : QWidget(parent)
{
}

FadingLogo::~FadingLogo() = default;

void FadingLogo::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void FadingLogo::setOpacity(double opacity)
{
    m_opacity = opacity;
    update();
}

void FadingLogo::paintEvent(QPaintEvent *)
{
    // Without a picture, as when the resource does not load, the widget stays blank but keeps its
    // place in the layout.
    if (m_picture.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setOpacity(m_opacity);
    const qreal dpr = m_picture.devicePixelRatio();
    // The pixmap's size counts device pixels; dividing by its ratio gives the size to centre, so
    // 220 pixels at ratio 2 take 110.
    const QSize logical(qRound(m_picture.width() / dpr), qRound(m_picture.height() / dpr));
    const QRect target((width() - logical.width()) / 2, (height() - logical.height()) / 2,
                       logical.width(), logical.height());
    p.drawPixmap(target, m_picture);
}

SplashThinProgressBar::SplashThinProgressBar(bool dark, QWidget *parent)
    : QWidget(parent)
    , m_dark(dark)
{
}

bool SplashThinProgressBar::setProgressValue(int value)
{
    const int clamped = qBound(0, value, 100);
    // False tells the caller that nothing needs painting; 120 after 100 also ends here, because
    // the clamped value is compared.
    if (clamped == m_progress)
        return false;
    m_progress = clamped;
    return true;
}

double SplashThinProgressBar::fillWidth() const
{
    if (m_progress <= 0)
        return 0.0;
    const double w = width() * double(m_progress) / 100.0;
    // At least one pixel shows once there is progress, and never more than the track: 10 percent
    // of a 560 pixel bar is 56.
    return qMax(1.0, qMin(w, double(width())));
}

void SplashThinProgressBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF track(rect());
    p.setBrush(QColor(m_dark ? "#2f343c" : "#d6dde5"));
    p.drawRoundedRect(track, 3, 3);
    if (m_progress <= 0)
        return;
    // The fill keeps the track's rounded left end and a square right end until full.
    p.setClipRect(QRectF(0, 0, fillWidth(), height()));
    p.setBrush(QColor(m_dark ? "#4FC3F7" : "#2563eb"));
    p.drawRoundedRect(track, 3, 3);
}

SplashScreen::SplashScreen(bool dark)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_dark(dark)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // The splash appears without taking the keyboard focus from the window the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kWindowWidth, kWindowHeight);

    m_card = new SplashCard(dark, this);
    // Leaves 18 pixels on every side of the 676x414 window (18 + 640 + 18 across), where the
    // shadow shows.
    m_card->setGeometry(18, 18, 640, 378);
    m_card->setAttribute(Qt::WA_TranslucentBackground);
    // The shadow is painted by the window from a picture made once (paintEvent):
    // a drop-shadow effect on the card would blur the whole card again for every
    // status text, progress step and logo frame.

    auto *layout = new QVBoxLayout(m_card);
    layout->setContentsMargins(40, 36, 40, 28);
    layout->setSpacing(10);

    m_logo = new FadingLogo(m_card);
    m_logo->setFixedSize(kLogoSize, kLogoSize);
    m_logo->setAttribute(Qt::WA_TranslucentBackground);
    const QPixmap picture(QStringLiteral(":/resources/icons/qvn_logo.png"));
    if (!picture.isNull())
        m_logo->setPicture(picture.scaled(kLogoSize, kLogoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Invisible until the animation that `showEvent` starts raises it.
    m_logo->setOpacity(0.0);
    layout->addWidget(m_logo, 0, Qt::AlignHCenter);

    m_logoAnimation = new QVariantAnimation(this);
    m_logoAnimation->setDuration(500);
    m_logoAnimation->setStartValue(0.0);
    m_logoAnimation->setEndValue(1.0);
    // Rises quickly and settles slowly: half way, at 250 ms, the opacity is already 0.875.
    m_logoAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_logoAnimation, &QVariantAnimation::valueChanged, m_logo,
            [this](const QVariant &v) { m_logo->setOpacity(v.toDouble()); });

    const QColor title = titleColor(dark);
    const QColor subtitle = withAlpha(title, dark ? 170 : 150);
    const QColor version = withAlpha(title, dark ? 140 : 120);

    m_titleLabel = new QLabel(QStringLiteral("Quorvane"), m_card);
    m_titleLabel->setStyleSheet(QStringLiteral("font-size:30px; font-weight:650; color:%1;").arg(rgbaCss(title)));

    m_subtitleLabel = new QLabel(m_card);
    m_subtitleLabel->setStyleSheet(QStringLiteral("font-size:13px; color:%1;").arg(rgbaCss(subtitle)));
    m_subtitleLabel->setFixedHeight(22);

    m_statusLabel = new QLabel(m_card);
    m_statusLabel->setStyleSheet(QStringLiteral("font-size:12px; color:%1;").arg(rgbaCss(subtitle)));
    m_statusLabel->setMinimumHeight(22);
    m_statusLabel->setMaximumHeight(44);
    m_statusLabel->setWordWrap(true);
    m_statusLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    m_versionLabel = new QLabel(m_card);
    m_versionLabel->setStyleSheet(QStringLiteral("font-size:10px; color:%1;").arg(rgbaCss(version)));
    m_versionLabel->setFixedHeight(18);

    for (QLabel *label : {m_titleLabel, m_subtitleLabel, m_statusLabel, m_versionLabel})
        label->setAlignment(Qt::AlignCenter);

    m_progressBar = new SplashThinProgressBar(dark, m_card);
    m_progressBar->setFixedHeight(6);
    m_progressBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // Must come after the subtitle and version labels are created, since it writes to both without
    // a null check.
    retranslateUi();

    layout->addWidget(m_titleLabel);
    layout->addWidget(m_subtitleLabel);
    layout->addWidget(m_statusLabel);
    layout->addWidget(m_versionLabel);
    layout->addSpacing(6);
    layout->addWidget(m_progressBar);

    // Without a primary screen the position is left to the window system. On a free area of
    // 1920x1040 at the origin, the window goes to (622, 313).
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.left() + (area.width() - kWindowWidth) / 2, area.top() + (area.height() - kWindowHeight) / 2);
    }
}

SplashScreen::~SplashScreen() = default;

void SplashScreen::paintEvent(QPaintEvent *)
{
    const qreal dpr = devicePixelRatioF();
    // The picture is made again when it was released, when the card's size changed, or when the
    // window moved to a screen with another pixel ratio; other repaints reuse it.
    if (m_shadow.isNull() || m_shadowSize != m_card->size() || !qFuzzyCompare(m_shadow.devicePixelRatio(), dpr)) {
        m_shadowSize = m_card->size();
        m_shadow = renderCardShadow(m_shadowSize, m_dark ? QColor(0, 0, 0, 140) : QColor(0, 0, 0, 70),
                                    kShadowBlurRadius, dpr);
        ++m_shadowRenders;
    }
    QPainter p(this);
    // Moves back by the margin and down by the offset: with the card at (18, 18) the picture
    // starts at (-16, -6), and the window clips what lies outside it.
    p.drawPixmap(m_card->pos() + QPoint(-kShadowBlurRadius, -kShadowBlurRadius + kShadowOffsetY), m_shadow);
}

// Covers only the texts the splash words itself. The status line belongs to the caller and keeps
// its old language until the next status is set.
void SplashScreen::retranslateUi()
{
    m_subtitleLabel->setText(tr("Formulation & Production Intelligence"));
    m_versionLabel->setText(tr("Version %1").arg(QStringLiteral(QVN_VERSION_LABEL)));
}

void SplashScreen::changeEvent(QEvent *event)
{
    // The main window applies the stored language while the splash is still up.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void SplashScreen::processEventsBriefly()
{
    // Returns sooner when no events are left. Timers and input handlers can run in here, so a
    // caller must be in a state that tolerates them.
    QCoreApplication::processEvents(QEventLoop::AllEvents, kEventSliceMs);
}

void SplashScreen::setStatusText(const QString &text)
{
    // An unchanged text returns before the event slice, so repeating a status does not let events
    // run.
    if (!m_statusLabel || m_statusLabel->text() == text)
        return;
    m_statusLabel->setText(text);
    m_statusLabel->repaint();
    processEventsBriefly();
}

void SplashScreen::setProgress(int value)
{
    if (!m_progressBar)
        return;
    // `update` only queues the paint; the event slice below delivers it. That slice runs even when
    // the value has not changed.
    if (m_progressBar->setProgressValue(value))
        m_progressBar->update();
    processEventsBriefly();
}

void SplashScreen::setStatus(const QString &text, int value)
{
    if (m_statusLabel && m_statusLabel->text() != text)
        m_statusLabel->setText(text);
    if (m_progressBar && m_progressBar->setProgressValue(value))
        m_progressBar->update();
    // `repaint` paints before it returns, so the new state is visible although no event handler
    // gets to run in between.
    if (m_statusLabel)
        m_statusLabel->repaint();
    if (m_progressBar)
        m_progressBar->repaint();
}

QString SplashScreen::statusText() const
{
    return m_statusLabel ? m_statusLabel->text() : QString();
}

int SplashScreen::progress() const
{
    return m_progressBar ? m_progressBar->progress() : 0;
}

void SplashScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A finished fade-out leaves the opacity at 0, which would make a window shown again
    // invisible.
    setWindowOpacity(1.0);
    // Settles the children's geometry now, so that the first paint already has them in place.
    if (m_card->layout())
        m_card->layout()->activate();
    m_card->update();
    // Restart the logo fade once the window is actually on screen.
    QTimer::singleShot(25, this, [this] {
        // `start` does nothing on a running animation; stopping first makes a second show begin
        // again from 0.
        m_logoAnimation->stop();
        m_logoAnimation->start();
    });
}

void fadeOutAndClose(SplashScreen *splash, int durationMs)
{
    if (!splash)
        return;
    if (durationMs <= 0) {
        splash->releaseShadowPicture();
        // `close` still uses the splash after this signal, so a connected slot may delete it only
        // with `deleteLater`, not directly.
        emit splash->fadedOut();
        splash->close();
        return;
    }
    // The splash is the parent, so the animation cannot outlive the window whose opacity it
    // changes.
    auto *animation = new QPropertyAnimation(splash, "windowOpacity", splash);
    animation->setDuration(durationMs);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    animation->setEasingCurve(QEasingCurve::InOutCubic);
    QObject::connect(animation, &QPropertyAnimation::finished, splash, [splash] {
        splash->releaseShadowPicture();
        // fadedOut first: the main window must be visible before the last window closes.
        emit splash->fadedOut();
        splash->close();
    });
    // The animation deletes itself at its end; `start` returns at once, and the close happens
    // later from the event loop.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
