#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QTimer;

/**
 * Transient notification card in the bottom-right corner of an anchor widget:
 * a glyph and a message, coloured by type through the theme sheet ("toastType"
 * on the card "toastCard"). Open toasts stack upward, each one above the buttons
 * shown there, never over one; each one fades out after three seconds, closes
 * itself and lets the toasts above it slide down. It never takes focus. GUI
 * thread only.
 */
class ToastWidget : public QWidget
{
    Q_OBJECT

public:
    enum Type { Success = 0, Warning = 1, Error = 2, Info = 3 };
    Q_ENUM(Type)

    /** Life time from construction to the start of the fade-out. */
    static constexpr int kLifeTimeMs = 3000;

    /**
     * Builds the toast hidden and fully transparent and starts its life timer.
     * `parent` owns it (the main window when it comes from `showToast`).
     */
    ToastWidget(const QString &message, Type type, QWidget *parent = nullptr);
    ~ToastWidget() override;

    /**
     * Places the toast above the open toasts in the bottom-right corner of
     * `anchor`, clear of the buttons `anchor` shows, shows it with a slide, fade
     * and settle animation, and registers it as open. A null anchor leaves the
     * toast hidden; it still closes itself.
     */
    void showAt(QWidget *anchor);

    /**
     * Top-left corner of a toast of `toastSize` in the bottom-right corner of
     * `anchorArea` (global), above the open toasts of `openSizes` (oldest first),
     * each of them lifted above any of the `keepClear` rectangles (global: the
     * buttons shown) it would cover. A toast that no place inside the anchor
     * keeps clear stays where it would sit without the rectangles.
     */
    static QPoint slotFor(const QRect &anchorArea, const QSize &toastSize, const QList<QSize> &openSizes,
                          const QList<QRect> &keepClear = {});

    /** The rectangles of the buttons `anchor` shows now, in global coordinates: what a toast keeps clear of. */
    static QList<QRect> shownButtons(const QWidget *anchor);

    /** The toasts currently shown, oldest first. */
    static QList<ToastWidget *> openToasts();

    /** Glyph shown for `type`; empty for values outside the enumeration. */
    static QString glyphFor(int type);
    /** Glyph colour for `type` as "#rrggbb"; empty for values outside the enumeration. */
    static QString glyphColourFor(int type);
    /** Value of the card's "toastType" property for `type`; empty outside the enumeration. */
    static QString typeKeyFor(int type);

private:
    void fadeOut();
    void finishClose();

    /** Where the toast rests once shown: its slot, given by `slotFor`. */
    QPoint restingSlot(const QList<QSize> &openSizes) const;

    QPointer<QWidget> m_anchor;
    QWidget *m_card = nullptr;
    QLabel *m_textLabel = nullptr;
    QLabel *m_glyphLabel = nullptr;
    QTimer *m_lifeTimer = nullptr;
    bool m_closing = false;
};

/**
 * Shows `message` as a toast of `type` over the central widget of `widget`'s
 * main window. Nothing happens for a null widget or a window that is not a
 * main window (a dialog, for instance).
 */
void showToast(QWidget *widget, const QString &message, ToastWidget::Type type);
