#pragma once

#include <QComboBox>

/**
 * A combo box that elides its current text when it is too narrow for it,
 * instead of clipping it, and whose tool tip starts with the full text. The
 * tip given with `setToolTip` follows on the next line. Both must be plain text.
 */
class FullTextComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit FullTextComboBox(QWidget *parent = nullptr);

    /**
     * The tip shown on hover: the current text, then the own tool tip when it
     * does not merely repeat that text. Empty when both are empty.
     */
    QString fullToolTip() const;
    /** The current text as drawn at the present width: whole, or elided at the right. */
    QString shownText() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
