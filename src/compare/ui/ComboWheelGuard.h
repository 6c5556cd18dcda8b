#pragma once

#include <QObject>

class QWidget;

/**
 * Lets the mouse wheel scroll a column instead of changing the combo boxes
 * under the pointer: an unfocused combo passes the wheel on to its parents.
 */
class ComboWheelGuard : public QObject
{
    Q_OBJECT

public:
    explicit ComboWheelGuard(QObject *parent = nullptr);
    /** Guards every combo box inside `root` (created so far). */
    void guardCombosIn(QWidget *root);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
