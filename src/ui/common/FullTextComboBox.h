#pragma once

#include <QComboBox>

/**
 * A combo box whose tool tip starts with the full current text, so a text that
 * a narrow pane clips can still be read. The tip given with `setToolTip`
 * follows on the next line. Both must be plain text.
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

protected:
    bool event(QEvent *event) override;
};
