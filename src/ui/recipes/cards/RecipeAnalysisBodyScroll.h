#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class QScrollArea;
class QScrollBar;
class QWidget;

/**
 * Keeps the Recipes tab's analysis body at its top: a reset posted for the next
 * turn of the event loop (requests meanwhile only upgrade it to "to the top"),
 * and, once pinned, against cards that finish their layout later, until the
 * user scrolls by wheel or slider or the keyboard focus moves into the body,
 * which then scrolls to show the focused control. Object name
 * "recipesAnalysisBodyScrollPin".
 */
class RecipeAnalysisBodyScroll : public QObject
{
    Q_OBJECT

public:
    /** Over `area`, whose top shows `keptInView` (may be null); both not owned. */
    RecipeAnalysisBodyScroll(QScrollArea *area, QWidget *keptInView, QObject *parent);

    /** Posts one scroll fix for the next event-loop turn; requests meanwhile only upgrade it. */
    void scheduleReset(bool toTop);
    /** Whether a posted fix has not run yet. */
    bool resetPending() const { return m_resetPending; }
    /** Bumped by every posted fix; a fix of an older generation does nothing. */
    quint64 resetGeneration() const { return m_resetGeneration; }
    /** The body stays at its top until the user scrolls it. */
    bool pinnedToTop() const { return m_pinnedToTop; }
    /** Drops the scroll bar's hooks (the owner is going). */
    void detach();

protected:
    /** The wheel on the body's viewport unpins it; never consumes an event. */
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runReset(quint64 generation);
    /** Value, range and slider hooks on the body's scroll bar, the focus hook and the wheel filter; once per bar. */
    void ensureHooks();
    /** Lays out the body and scrolls it to its top, `keptInView` in view. */
    void forceTop();
    void refreshGeometry();

    QScrollArea *m_area = nullptr;
    QWidget *m_keptInView = nullptr;
    bool m_pinnedToTop = false;
    bool m_programmaticScroll = false;
    bool m_resetPending = false;
    bool m_resetToTop = false;
    quint64 m_resetGeneration = 0;
    QPointer<QScrollBar> m_hookedBar;
    QMetaObject::Connection m_valueHook;
    QMetaObject::Connection m_rangeHook;
    QMetaObject::Connection m_sliderHook;
    QMetaObject::Connection m_focusHook;
};
