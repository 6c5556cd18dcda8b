#pragma once

/** Layout metrics of one density mode, in pixels. */
struct UiScaleMetrics
{
    int controlHeight;
    int spacing;
    int contentMargin;
    int sectionSpacing;
    int largeItemHeight;
    int settingsFieldWidth;
    int settingsLabelMaxWidth;
    int settingsCardMaxWidth;
    int settingsCardMinWidth;
    int settingsRowMinHeight;
};

/**
 * Process-wide density mode chosen from the primary screen's work area, and the
 * layout metrics of that mode. Views read the metrics when they lay themselves
 * out; the main window re-reads the screen on resize. GUI thread only.
 */
class UiScale
{
public:
    enum class Mode { Compact = 0, Normal = 1, Large = 2 };

    /**
     * Recomputes the mode from the primary screen's available height (normal
     * without a screen). Returns whether the mode changed.
     */
    static bool updateFromScreen();

    /** The current mode; normal until the first `updateFromScreen`. */
    static Mode mode();

    /** Mode for an available screen height: above 1100 large, above 900 normal, else compact. */
    static Mode modeForAvailableHeight(int availableHeight_px);

    /** Metrics of `mode`; any value other than compact and large gives the normal ones. */
    static UiScaleMetrics metricsFor(Mode mode);

    /** Minimum height of combo and spin boxes in the theme style sheet. */
    static int controlHeight();
    /** Layout spacing of most views. */
    static int spacing();
    /** Content margins of most views. */
    static int contentMargin();
    /** Spacing between sections of the overview, insights and batches views. */
    static int sectionSpacing();
    /** Height measure of the insights view's cards. */
    static int largeItemHeight();
    /** Field width of settings rows. */
    static int settingsFieldWidth();
    /** Maximum width of settings controls. */
    static int settingsLabelMaxWidth();
    /** Maximum width of settings cards. */
    static int settingsCardMaxWidth();
    /** Minimum width of settings cards. */
    static int settingsCardMinWidth();
    /** Minimum height of settings rows. */
    static int settingsRowMinHeight();
};
