#pragma once

#include "ui/common/combos/ContentsLengthComboBox.h"

/**
 * A combo box that elides its current text when it is too narrow for it,
 * instead of clipping it, and whose tool tip starts with the full text. The
 * tip given with `setToolTip` follows on the next line. Both must be plain text.
 */
class FullTextComboBox : public ContentsLengthComboBox
{
    Q_OBJECT
public:
    explicit FullTextComboBox(QWidget *parent = nullptr);

    /**
     * The tip shown on hover: the current text, then the own tool tip when it
     * does not merely repeat that text. Empty when both are empty.
     */
    QString fullToolTip() const;
    /** The current text as drawn at the present width: whole, or elided where `elideMode` says. */
    QString shownText() const;
    /**
     * Where a text too long for the box loses characters: Qt::ElideRight (the
     * default), or Qt::ElideMiddle for names whose end tells them apart.
     */
    void setElideMode(Qt::TextElideMode mode);
    Qt::TextElideMode elideMode() const { return m_elideMode; }
    /**
     * On: a current text too long for one line wraps at its spaces and the box grows to
     * hold its lines (its height follows its width), where a narrow pane would elide it.
     * A single word longer than the box is still elided. Off (the default): one line.
     * Follows the items of the model the box has when this is turned on.
     */
    void setWrapsText(bool wraps);
    bool wrapsText() const { return m_wrapsText; }

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    /** Wrapping, as high as the text's lines at the present width (a scroll area's content asks no height for a width). */
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    /** The edit field of the box at `width` (its present height when at least one line's). */
    QRect fieldAt(int width) const;
    /** Whether the current text, wrapped, fits `field`. */
    bool fitsWrapped(const QRect &field) const;

    /** The height of one line: the box's own measure. */
    int oneLineHeight() const;
    /** The lines' height at the present width, or -1 before the box has one. */
    int wrappedHeight() const;
    /** `hint`, at least as high as the wrapped lines. */
    QSize withWrappedHeight(QSize hint) const;

    Qt::TextElideMode m_elideMode = Qt::ElideRight;
    bool m_wrapsText = false;
};
