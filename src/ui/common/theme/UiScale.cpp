/*
 * Holds one process-wide density mode and answers layout questions from it. updateFromScreen
 * stores the mode derived from the primary screen, and the getters look up that mode's row on each
 * call, so a view that cached a number must read it again after a change.
 */
#include "UiScale.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
UiScale::Mode g_mode = UiScale::Mode::Normal;
}

bool UiScale::updateFromScreen()
{
    Mode next = Mode::Normal;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        next = modeForAvailableHeight(screen->availableGeometry().height());
    // Compared before the store; afterwards the two would be equal and no change would be
    // reported.
    const bool changed = next != g_mode;
    g_mode = next;
    return changed;
}

UiScale::Mode UiScale::mode()
{
    return g_mode;
}

UiScale::Mode UiScale::modeForAvailableHeight(int availableHeight_px)
{
    // Both limits are exclusive: 1100 is still normal and 900 is already compact.
    if (availableHeight_px > 1100)
        return Mode::Large;
    if (availableHeight_px > 900)
        return Mode::Normal;
    return Mode::Compact;
}

UiScaleMetrics UiScale::metricsFor(Mode mode)
{
    switch (mode) {
    case Mode::Compact:
        // The rows fill UiScaleMetrics by position, so reordering its fields silently shifts these
        // numbers.
        return {26, 6, 10, 10, 70, 320, 220, 480, 280, 28};
    case Mode::Large:
        return {30, 10, 16, 18, 110, 400, 260, 640, 360, 32};
    case Mode::Normal:
        break;
    }
    return {28, 8, 12, 14, 90, 360, 240, 560, 320, 30};
}

int UiScale::controlHeight()
{
    return metricsFor(g_mode).controlHeight;
}

int UiScale::spacing()
{
    return metricsFor(g_mode).spacing;
}

int UiScale::contentMargin()
{
    return metricsFor(g_mode).contentMargin;
}

int UiScale::sectionSpacing()
{
    return metricsFor(g_mode).sectionSpacing;
}

int UiScale::largeItemHeight()
{
    return metricsFor(g_mode).largeItemHeight;
}

int UiScale::settingsFieldWidth()
{
    return metricsFor(g_mode).settingsFieldWidth;
}

int UiScale::settingsLabelMaxWidth()
{
    return metricsFor(g_mode).settingsLabelMaxWidth;
}

int UiScale::settingsCardMaxWidth()
{
    return metricsFor(g_mode).settingsCardMaxWidth;
}

int UiScale::settingsCardMinWidth()
{
    return metricsFor(g_mode).settingsCardMinWidth;
}

int UiScale::settingsRowMinHeight()
{
    return metricsFor(g_mode).settingsRowMinHeight;
}
