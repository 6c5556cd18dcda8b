#pragma once

#include <QPushButton>

/**
 * A push button that elides its text when it is too narrow for it, instead of
 * clipping it on both sides, and whose tool tip starts with the full text while
 * it is elided. The tip given with `setToolTip` follows on the next line. One
 * that wraps its text (`setWrapsText`) breaks it onto a second line between two
 * words instead, and grows by a line for it; it elides only what two lines cannot hold.
 */
class FullTextPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit FullTextPushButton(QWidget *parent = nullptr);

    /** The text as drawn at the present width: whole (on two lines when it wraps), or elided at the right. */
    QString shownText() const;
    /** Whether a text too long for one line goes on to a second one; off by default. */
    void setWrapsText(bool wraps);
    bool wrapsText() const { return m_wrapsText; }
    bool hasHeightForWidth() const override;
    /** The height at `width`: one line more while the text needs two lines there. */
    int heightForWidth(int width) const override;
    /** The tip shown on hover: the full text when it is elided, then the own tool tip. */
    QString fullToolTip() const;

    /** Wide enough that the text is whole at this width. */
    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    /** The width the text may take in a button `width` wide. */
    int textRoom(int width) const;
    /** `text()` at `room`: whole, broken once between words when wrapping, else elided. */
    QString fitted(int room) const;

    bool m_wrapsText = false;
};
