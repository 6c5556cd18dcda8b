#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
class QVariantAnimation;

/** Where start-up reports its steps; the splash screen is the real one, tests record. */
class SplashProgressSink
{
public:
    virtual ~SplashProgressSink() = default;
    /** Shows `text` and lets the window repaint (processes events briefly). */
    virtual void setStatusText(const QString &text) = 0;
    /** Shows `value` clamped to 0..100 and lets the window repaint. */
    virtual void setProgress(int value) = 0;
    /** Sets text and value and repaints at once, without processing events. */
    virtual void setStatus(const QString &text, int value) = 0;
};

/** The rounded gradient card the splash lays its content on. */
class SplashCard : public QWidget
{
    Q_OBJECT
public:
    SplashCard(bool dark, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_dark;
};

/** The logo, painted at an opacity the splash animates. */
class FadingLogo : public QWidget
{
    Q_OBJECT
public:
    explicit FadingLogo(QWidget *parent);
    ~FadingLogo() override;

    void setPicture(const QPixmap &picture);
    bool hasPicture() const { return !m_picture.isNull(); }
    void setOpacity(double opacity);
    double opacity() const { return m_opacity; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    double m_opacity = 1.0;
};

/** A 6 px progress bar with a rounded track. */
class SplashThinProgressBar : public QWidget
{
    Q_OBJECT
public:
    SplashThinProgressBar(bool dark, QWidget *parent);

    int progress() const { return m_progress; }
    /** Stores `value` clamped to 0..100; returns true when it changed. */
    bool setProgressValue(int value);
    /** Width in pixels the fill covers for the current progress; 0 when there is none. */
    double fillWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_progress = 0;
    bool m_dark;
};

/**
 * The frameless start-up window: logo, product name, subtitle, status line,
 * version and a thin progress bar. Start-up and the main window's constructor
 * write into it while they block the event loop, so its setters repaint at once.
 */
class SplashScreen : public QWidget, public SplashProgressSink
{
    Q_OBJECT
public:
    explicit SplashScreen(bool dark);
    ~SplashScreen() override;

    void setStatusText(const QString &text) override;
    void setProgress(int value) override;
    void setStatus(const QString &text, int value) override;

    QString statusText() const;
    int progress() const;
    bool isDark() const { return m_dark; }
    FadingLogo *logo() const { return m_logo; }
    SplashCard *card() const { return m_card; }
    /** How often the card's shadow picture was made; once unless the card or the screen changes. */
    int shadowRenderCount() const { return m_shadowRenders; }
    /** Whether the card's shadow picture is held (from the first paint until the fade ends). */
    bool holdsShadowPicture() const { return !m_shadow.isNull(); }
    /**
     * Lets the shadow picture go: a splash that has faded out is not painted again, and
     * the picture (1.3 MB) would stay beside the main window's first paint until the
     * splash is deleted. A later paint makes it again.
     */
    void releaseShadowPicture() { m_shadow = QPixmap(); }
    SplashThinProgressBar *progressBar() const { return m_progressBar; }

signals:
    void fadedOut();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    /** Draws the card's shadow from its cached picture; the card paints itself on top. */
    void paintEvent(QPaintEvent *event) override;

private:
    void processEventsBriefly();
    void retranslateUi();

    SplashCard *m_card = nullptr;
    FadingLogo *m_logo = nullptr;
    QVariantAnimation *m_logoAnimation = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subtitleLabel = nullptr;
    QLabel *m_statusLabel = nullptr;
    QLabel *m_versionLabel = nullptr;
    SplashThinProgressBar *m_progressBar = nullptr;
    bool m_dark = true;
    QPixmap m_shadow;
    QSize m_shadowSize;
    int m_shadowRenders = 0;
};

/**
 * Fades `splash` out over `durationMs` (in-out cubic), then emits `fadedOut` and
 * closes it. A duration of 0 or less does both at once without an animation.
 */
void fadeOutAndClose(SplashScreen *splash, int durationMs);
