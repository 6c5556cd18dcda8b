#pragma once

#include <QObject>

class QApplication;
class QWidget;

/**
 * Keeps the mouse wheel from changing a value the user is not editing. Spin
 * boxes, combo boxes, sliders and dials inside a pane that scrolls never take
 * the wheel, focused or not: the wheel scrolls the pane, so a column can be
 * read by scrolling without moving "Extra water", the egg source or the
 * version shown under the pointer. Elsewhere they take it only while they
 * have the keyboard focus, and over an unfocused one it goes to the parents.
 *
 * Installed once on the application (`install`), it watches every widget:
 * it drops the wheel from their focus policy as they are polished (a wheel
 * would otherwise give them the focus and the next turn would change them)
 * and hands a wheel over an unfocused one to its parents. GUI thread only.
 */
class UnfocusedWheelGuard : public QObject
{
    Q_OBJECT

public:
    explicit UnfocusedWheelGuard(QObject *parent = nullptr);

    /**
     * Installs one guard on `app`, owned by it; a second call on the same
     * application does nothing. Widgets created before the call keep their
     * focus policy but are guarded from the wheel all the same.
     */
    static void install(QApplication &app);

    /** Whether `widget` is one of the value controls the guard keeps the wheel from. */
    static bool guards(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
