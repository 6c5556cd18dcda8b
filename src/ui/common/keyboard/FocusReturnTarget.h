#pragma once

#include <QPointer>
#include <QWidget>

/**
 * Remembers the widget that opened a dialog and whether it had keyboard focus,
 * so the dialog can hand focus back in the same modality when it closes.
 */
class FocusReturnTarget
{
public:
    /** Remembers `widget` (may be null); keyboard when its ring shows or keyboard modality is active. */
    explicit FocusReturnTarget(QWidget *widget = nullptr);

    /**
     * Focuses the remembered widget when it still exists, is visible and enabled,
     * else `fallback` under the same conditions, else nothing. The reason is tab
     * for keyboard focus and mouse otherwise.
     */
    void restore(QWidget *fallback = nullptr) const;

    /** Whether focus comes back as keyboard focus. */
    bool keyboard() const { return m_keyboard; }

private:
    QPointer<QWidget> m_widget;
    bool m_keyboard = false;
};
