#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QLayout;

/**
 * Keeps a visible container hidden while many of its children change, and shows it again
 * when the scope ends; the layouts inside it rest meanwhile, visible or not.
 *
 * A child shown inside a visible widget makes Qt activate the layout of every ancestor on
 * the spot, each pass measuring every wrapped text again; a refresh that shows forty cards
 * one by one lays the whole page out forty times. Hidden, the page is laid out once, when
 * it is shown again. Nothing is painted in between, so the user sees no flicker. Keyboard
 * focus inside the container, which hiding hands to the next widget, is given back.
 *
 * A child shown inside a hidden container still lays itself out at once, at the size it
 * has then: a card of a page never shown yet is laid out at Qt's default size, its texts
 * measured at widths nobody will see. The layouts inside the container are disabled for
 * the scope, so nothing is laid out until the container's own pass gives every card its
 * real size.
 */
class HiddenWhileRebuilt
{
public:
    explicit HiddenWhileRebuilt(QWidget *container);
    ~HiddenWhileRebuilt();

    HiddenWhileRebuilt(const HiddenWhileRebuilt &) = delete;
    HiddenWhileRebuilt &operator=(const HiddenWhileRebuilt &) = delete;

private:
    QPointer<QWidget> m_container;
    QPointer<QWidget> m_focus;
    /** The layouts this scope disabled, enabled again when it ends. */
    QList<QPointer<QLayout>> m_resting;
};
