#pragma once

#include <QPointer>
#include <QWidget>

/**
 * Keeps a visible container hidden while many of its children change, and shows it again
 * when the scope ends.
 *
 * A child shown inside a visible widget makes Qt activate the layout of every ancestor on
 * the spot, each pass measuring every wrapped text again; a refresh that shows forty cards
 * one by one lays the whole page out forty times. Hidden, the page is laid out once, when
 * it is shown again. Nothing is painted in between, so the user sees no flicker. Keyboard
 * focus inside the container, which hiding hands to the next widget, is given back.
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
};
