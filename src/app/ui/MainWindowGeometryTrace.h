#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

/** One recorded snapshot of the main window's size and place. */
struct GeometrySample
{
    int sequence = 0;
    qint64 elapsedMs = 0;
    QString event;
    QString context;
    QRect geometry;
    QRect frameGeometry;
    QSize minimumSize;
    QSize minimumSizeHint;
    QSize sizeHint;
    int windowState = 0;
    /** Available area of the screen holding the frame's centre (else the primary screen); null without a screen. */
    QRect availableGeometry;
    /** Invalid unless the window is a main window whose central widget is a tab or stacked widget with a page. */
    QSize centralMinimumSizeHint;
    QSize containerMinimumSizeHint;
    QSize pageMinimumSizeHint;
    QString note;
};

/**
 * Diagnostic recorder of the main window's geometry, created only when
 * "QVN_GEOMETRY_TRACE" is set. It watches the window's move, resize, show,
 * polish, layout, language, font, style and window-state events and keeps one
 * sample per event in memory for the window's lifetime. It never changes the
 * window and never consumes an event. GUI thread only.
 */
class MainWindowGeometryTrace : public QObject
{
    Q_OBJECT
public:
    /** Watches `watched` (may be null: nothing is recorded). */
    MainWindowGeometryTrace(QWidget *watched, QObject *parent);

    /** The label stored into the samples taken from now on. */
    void setContext(const QString &label);
    /** Takes one sample under `event`; nothing without a watched window. */
    void recordSample(const QString &event, const QString &note = QString());

    const QList<GeometrySample> &samples() const { return m_samples; }
    /** Samples whose frame lay more than 8 pixels outside the available area. */
    int offScreenCount() const { return m_offScreenCount; }

    /** Whether `frame` reaches more than 8 pixels past any edge of `available`. */
    static bool isOffScreen(const QRect &frame, const QRect &available);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_watched;
    QString m_context;
    int m_sequence = 0;
    int m_offScreenCount = 0;
    QList<GeometrySample> m_samples;
    qint64 m_startMs = 0;
    bool m_recording = false;
};
