#pragma once

#include "ui/common/ContentsLengthComboBox.h"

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

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::TextElideMode m_elideMode = Qt::ElideRight;
};
