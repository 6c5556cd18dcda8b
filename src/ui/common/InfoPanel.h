#pragma once

#include <QFrame>
#include <QStringList>

class QVBoxLayout;

/**
 * Popup that a tab's "i" button opens beside the button: a title, dash-prefixed
 * intro lines and titled sections in a rounded, shadowed, scrollable card. It
 * fades in when shown and fades out when it loses focus or Escape is pressed,
 * then deletes itself. Build it in this order: construct with the tab as parent,
 * `setTitle`, `setIntro`, any number of `addSection`, then `showNear`.
 */
class InfoPanel : public QFrame
{
    Q_OBJECT

public:
    /** Tallest the panel grows before its content scrolls. */
    static constexpr int kMaxHeight_px = 520;

    explicit InfoPanel(QWidget *parent = nullptr);

    /** Adds the title label ("title"). */
    void setTitle(const QString &title);
    /** Adds one "– " prefixed line ("intro") per text. */
    void setIntro(const QStringList &lines);
    /** Adds a section title ("sectionTitle") and its word-wrapped text ("sectionText"). */
    void addSection(const QString &title, const QString &text);

    /** Places the panel next to `anchor` within its screen's work area and fades it in. */
    void showNear(QWidget *anchor);

    /**
     * Top-left corner for a panel of `panelSize` beside `anchorRect` (global):
     * 8 px right of the anchor, or left of it when it would leave `available`;
     * lifted to end 8 px above the bottom of `available`, but never above its top.
     */
    static QPoint placementFor(const QRect &anchorRect, const QSize &panelSize,
                               const QRect &available);

signals:
    /** Emitted once, when the closing fade has ended, just before the panel closes. */
    void aboutToClose();

protected:
    void closeEvent(QCloseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void startClosing();
    void announceClosing();

    QVBoxLayout *m_contentLayout = nullptr;
    bool m_closeAnnounced = false;
};
