#pragma once

#include <QPushButton>

/**
 * A push button that elides its text when it is too narrow for it, instead of
 * clipping it on both sides, and whose tool tip starts with the full text while
 * it is elided. The tip given with `setToolTip` follows on the next line.
 */
class FullTextPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit FullTextPushButton(QWidget *parent = nullptr);

    /** The text as drawn at the present width: whole, or elided at the right. */
    QString shownText() const;
    /** The tip shown on hover: the full text when it is elided, then the own tool tip. */
    QString fullToolTip() const;

    /** Wide enough that the text is whole at this width. */
    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
