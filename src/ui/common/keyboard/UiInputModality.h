#pragma once

#include <QObject>

class QApplication;
class QWidget;

/**
 * Application-wide event filter that tells keyboard users from mouse users and
 * marks focused widgets with the property "keyboardFocusVisible", which the
 * style sheets use to draw a strong focus ring only for keyboard focus. It
 * never consumes an event.
 */
class UiInputModalityFilter : public QObject
{
    Q_OBJECT

public:
    explicit UiInputModalityFilter(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

/**
 * Creates the filter with `app` as parent and installs it on the application.
 * Does nothing for a null application or when a filter was installed before.
 */
void installUiInputModalityFilter(QApplication *app);

/**
 * Sets "keyboardFocusVisible" on `widget` and re-polishes it when the value is
 * new or changed, so property selectors re-apply. Nothing for a null widget.
 */
void setKeyboardFocusVisible(QWidget *widget, bool visible);

/** The object's "keyboardFocusVisible" property; false for null. */
bool isKeyboardFocusVisible(const QObject *object);

/** Whether the last interaction came from the keyboard. */
bool isKeyboardModalityActive();

/**
 * Makes the next programmatic focus (reason active window, popup or other) take
 * `keyboard` as its modality, and sets the current modality to it now.
 */
void setPendingKeyboardModality(bool keyboard);
