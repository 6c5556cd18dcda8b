#pragma once

#include "analysis/metrics/MetricStatus.h"

#include <QColor>
#include <QObject>
#include <QString>

class QApplication;

/**
 * The process-wide theme: applies a palette and one style sheet (a compiled-in
 * theme sheet plus blocks built here) to the application, announces every
 * application through `themeChanged`, and answers colour questions for widgets
 * that paint by hand so that their painting follows the theme.
 *
 * Styling goes through object names and the dynamic properties "role",
 * "keyboardFocusVisible", "toastType" and "compact" that the sheets select; a
 * widget whose "role" changes after it was shown must be re-polished.
 *
 * Colour getters are static and read the current theme of the single instance;
 * before the first `applyTheme` they answer with light colours. GUI thread only.
 */
class StyleManager : public QObject
{
    Q_OBJECT

public:
    /** Values other than light and gold behave like dark. */
    enum class Theme { Light = 0, Dark = 1, QvnGold = 2 };
    Q_ENUM(Theme)

    /** The single manager, created on first use. */
    static StyleManager *instance();

    /** The current theme; light until the first `applyTheme`. */
    Theme theme() const;

    /**
     * Theme for a stored name, trimmed and compared without case: "light" is
     * light; "qvn_gold", "qvn gold" and "premium_gold" are gold; anything else,
     * the empty name included, is dark.
     */
    static Theme themeFromName(const QString &name);

    /**
     * Applies `theme` to `app`: palette, style sheet and a re-polish of every
     * widget on screen, then records the theme and emits `themeChanged` (also when
     * the theme did not change). A widget off screen is re-polished as it is next
     * shown, before it is painted. An unreadable theme sheet leaves only the program
     * blocks. Dialog button boxes created afterwards show their buttons without
     * the style's stock icons. Combo boxes build their popups when first opened
     * (`ComboPopupOnDemandFilter`). A null application does nothing and emits nothing.
     */
    void applyTheme(QApplication *app, Theme theme);

    static QColor accentColor();
    /** Same as `accentColor`. */
    static QColor primaryColor();
    /** Blue of the low end of metric scales. */
    static QColor coolColor();
    /** Same as `coolColor`. */
    static QColor scaleLowColor();
    static QColor highlightColor();
    static QColor warningColor();
    static QColor cautionColor();
    static QColor criticalColor();
    static QColor successColor();
    static QColor excellentColor();
    static QColor textColor();
    static QColor strongTextColor();
    static QColor mutedTextColor();
    /** Same as `mutedTextColor`. */
    static QColor secondaryTextColor();
    static QColor borderColor();
    /** Translucent fill or outline of a target range on a metric indicator. */
    static QColor targetRangeColor();
    /** Same as `targetRangeColor`. */
    static QColor targetZoneColor();

    /** Colour of a metric status band; bands 7 to 9 and unknown values are muted. */
    static QColor severityColor(MetricStatusBand band);

    /** As `severityColor`, but Critical is the cool colour: scales start blue, not red. */
    static QColor indicatorSeverityColor(MetricStatusBand band);

    /**
     * Fill of segment `index` of `count` of a status indicator. Lit segments are
     * interpolated over five stops from cool to excellent (the index is clamped
     * to the segments); unlit ones are the border colour, translucent.
     */
    static QColor statusIndicatorColor(int index, int count, bool lit);

    /** As `statusIndicatorColor`, over the mix balance stops caution to excellent. */
    static QColor balanceBarColor(int index, int count, bool lit);

    /** Combo-box rules with the current control height. */
    static QString comboBoxStyleSheet();
    /** Spin-box rules (no step buttons) with the current control height. */
    static QString spinBoxStyleSheet();
    /** Style sheet of a score bar's fill. */
    static QString scoreBarFillStyleSheet();
    /** Style sheet of a score bar's track. */
    static QString scoreBarTrackStyleSheet();

signals:
    /** Emitted at the end of every `applyTheme`. */
    void themeChanged(StyleManager::Theme theme);

protected:
    /** Restyles a widget left off screen by a theme change as it is shown. */
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    StyleManager();

    static Theme current();
    static QColor pick(const char *light, const char *dark, const char *gold);
    static QColor segmentColor(const QColor (&stops)[5], int index, int count, bool lit);

    Theme m_theme = Theme::Light;
    bool m_restylesOnShow = false;
};
