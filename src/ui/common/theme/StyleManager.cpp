/*
 * Switches the whole application between a light, a dark and a gold look, and answers colour
 * queries for the look in force. `applyTheme` takes the old sheet off, resets and replaces the
 * palette, then puts on a sheet joined from a resource file and the rule blocks built here.
 * Widgets off screen are skipped during the swap and restyled by `eventFilter` when they are
 * shown. The static colour getters read the theme kept in the single instance, so their results
 * hold until the next change, which `themeChanged` announces.
 */
#include "StyleManager.h"

#include "ui/UiLog.h"
#include "ui/common/combos/ComboPopupOnDemand.h"
#include "ui/common/keyboard/UiInputModality.h"
#include "ui/common/theme/UiScale.h"


#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPalette>
#include <QPixmapCache>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

bool isLight(StyleManager::Theme theme)
{
    return theme == StyleManager::Theme::Light;
}

bool isGold(StyleManager::Theme theme)
{
    return theme == StyleManager::Theme::QvnGold;
}

// These keys are also accepted by `themeFromName`, which gives back the same theme for each of the
// three.
QString themeKey(StyleManager::Theme theme)
{
    if (isLight(theme))
        return QStringLiteral("light");
    if (isGold(theme))
        return QStringLiteral("qvn_gold");
    return QStringLiteral("dark");
}

// `setColor` without a group writes the active, inactive and disabled colours together, so a
// colour meant for one group has to be set after this call.
void setAllGroups(QPalette &palette, QPalette::ColorRole role, const char *colour)
{
    palette.setColor(role, QColor(QLatin1String(colour)));
}

QPalette themePalette(StyleManager::Theme theme)
{
    // A default palette starts as a copy of the application palette, which
    // applyTheme has just reset to the style's standard one.
    QPalette p;
    // Roles a branch doesn't name keep the standard palette's colour. The light and dark branches
    // leave out the link, placeholder and tooltip roles, for example, while gold sets them.
    if (isLight(theme)) {
        setAllGroups(p, QPalette::Window, "#f6f7f8");
        setAllGroups(p, QPalette::WindowText, "#111827");
        setAllGroups(p, QPalette::Base, "#ffffff");
        setAllGroups(p, QPalette::AlternateBase, "#f9fafb");
        setAllGroups(p, QPalette::Text, "#111827");
        setAllGroups(p, QPalette::Button, "#f3f4f6");
        setAllGroups(p, QPalette::ButtonText, "#111827");
        setAllGroups(p, QPalette::Highlight, "#dbeafe");
        setAllGroups(p, QPalette::HighlightedText, "#1e3a8a");
        setAllGroups(p, QPalette::Mid, "#d1d5db");
    } else if (isGold(theme)) {
        setAllGroups(p, QPalette::Window, "#050505");
        setAllGroups(p, QPalette::WindowText, "#F5F1E8");
        setAllGroups(p, QPalette::Base, "#080808");
        setAllGroups(p, QPalette::AlternateBase, "#0D0D0D");
        setAllGroups(p, QPalette::Text, "#F5F1E8");
        setAllGroups(p, QPalette::Button, "#111111");
        setAllGroups(p, QPalette::ButtonText, "#F5F1E8");
        setAllGroups(p, QPalette::BrightText, "#FFFFFF");
        setAllGroups(p, QPalette::Highlight, "#D9A441");
        setAllGroups(p, QPalette::HighlightedText, "#050505");
        setAllGroups(p, QPalette::Link, "#D9A441");
        setAllGroups(p, QPalette::LinkVisited, "#F2C76E");
        setAllGroups(p, QPalette::Mid, "#3A2A12");
        setAllGroups(p, QPalette::PlaceholderText, "#B8B0A0");
        setAllGroups(p, QPalette::ToolTipBase, "#111111");
        setAllGroups(p, QPalette::ToolTipText, "#F5F1E8");
        // These come after the calls above, which also wrote the disabled group and would
        // otherwise replace the dimmed colours.
        const QColor disabledText(QStringLiteral("#7A7468"));
        p.setColor(QPalette::Disabled, QPalette::Text, disabledText);
        p.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
        p.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
        p.setColor(QPalette::Disabled, QPalette::Button, QColor(QStringLiteral("#0D0D0D")));
    } else {
        setAllGroups(p, QPalette::Window, "#2b2e33");
        setAllGroups(p, QPalette::WindowText, "#e5e7eb");
        setAllGroups(p, QPalette::Base, "#1f2328");
        setAllGroups(p, QPalette::AlternateBase, "#2b3038");
        setAllGroups(p, QPalette::Text, "#e5e7eb");
        setAllGroups(p, QPalette::Button, "#343a43");
        setAllGroups(p, QPalette::ButtonText, "#ffffff");
        setAllGroups(p, QPalette::Highlight, "#2563eb");
        setAllGroups(p, QPalette::HighlightedText, "#ffffff");
        setAllGroups(p, QPalette::Mid, "#4b5563");
    }
    return p;
}

QString themeSheetPath(StyleManager::Theme theme)
{
    if (isLight(theme))
        return QStringLiteral(":/styles/light.qss");
    if (isGold(theme))
        return QStringLiteral(":/styles/qvn_gold.qss");
    return QStringLiteral(":/styles/dark.qss");
}

/**
 * Holds back the style-change events Qt sends while the sheets are swapped. While the old
 * sheet is taken off every widget is told (`All`): the new sheet goes on at once and sends
 * each widget its own, so a widget that measured itself under the bare style in between (a
 * scroll area lays out its whole page for it) would measure again for nothing. While the new
 * one goes on, the widgets left to their next show hear of it then (`LeftToTheirShow`).
 */
class StyleChangesHeldBack : public QObject
{
public:
    enum class Held { All, LeftToTheirShow };

    // A filter on the application sees events before the widgets they are meant for. Qt asks the
    // filter installed last first, so during a swap this one runs ahead of the manager's own. It
    // works for as long as the object lives, hence the narrow scopes in `applyTheme`.
    StyleChangesHeldBack(QApplication *app, Held held) : m_app(app), m_held(held) { m_app->installEventFilter(this); }
    ~StyleChangesHeldBack() override { m_app->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Other events, and style changes sent to objects that aren't widgets, pass through
        // untouched.
        if (event->type() != QEvent::StyleChange || !watched->isWidgetType())
            return false;
        // Returning true stops the event, so the widget's change handler doesn't run. In the
        // second mode the missing polished mark tells which widgets wait for their show; those
        // still marked are being restyled now and must hear of it.
        return m_held == Held::All || !static_cast<QWidget *>(watched)->testAttribute(Qt::WA_WState_Polished);
    }

private:
    // Not owned; the application has to outlive this object, since the destructor calls it.
    QApplication *m_app;
    Held m_held;
};

/**
 * Qt restyles the widgets marked polished when the application's sheet changes, each of them
 * twice (under the bare style, then the new sheet), whether it shows or not: the pages behind
 * their tabs are most of the window. A widget off screen loses the mark and keeps the old
 * look until it is next shown; `StyleManager::eventFilter` restyles it then, before its
 * first paint, so nothing is ever seen in the old theme. One still off screen from an earlier
 * change keeps waiting.
 */
void leaveHiddenWidgetsToTheirShow()
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        // `isVisible` is also false for a widget whose parent is hidden, so the contents of a tab
        // page at the back are covered without walking the tree. Clearing the mark is the sole
        // record that a widget is out of date, and `eventFilter` relies on it.
        if (!widget->isVisible() && widget->testAttribute(Qt::WA_WState_Polished))
            widget->setAttribute(Qt::WA_WState_Polished, false);
    }
}

QString readThemeSheet(StyleManager::Theme theme)
{
    // If the resource can't be opened the result is empty, and the application sheet then consists
    // of the program blocks alone.
    QFile file(themeSheetPath(theme));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The colours are palette references, so one text serves all themes and follows the palette
// `applyTheme` sets. The handle keeps at least 24px of length, so it can still be grabbed on a
// very long page. Arrow buttons are reduced to nothing.
QString scrollBarBlock()
{
    return QStringLiteral(R"(
QScrollBar:vertical { width: 10px; background: transparent; margin: 2px; }
QScrollBar::handle:vertical { background: palette(mid); border-radius: 5px; min-height: 24px; }
QScrollBar::handle:vertical:hover { background: palette(highlight); }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }
QScrollBar:horizontal { height: 10px; background: transparent; margin: 2px; }
QScrollBar::handle:horizontal { background: palette(mid); border-radius: 5px; min-width: 24px; }
QScrollBar::handle:horizontal:hover { background: palette(highlight); }
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0px; }
QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: none; }
)");
}

QString toolTipBlock(StyleManager::Theme theme)
{
    // The dark colours are the starting values, and the light and gold branches replace all three.
    const char *background = "#1f2328";
    const char *text = "#e5e7eb";
    const char *border = "#4b5563";
    if (isLight(theme)) {
        background = "#ffffff";
        text = "#111827";
        border = "#d1d5db";
    } else if (isGold(theme)) {
        background = "#111111";
        text = "#F5F1E8";
        border = "#3A2A12";
    }
    return QStringLiteral(R"(
QToolTip { padding: 6px 8px; border-radius: 6px; max-width: 360px; background: %1; color: %2; border: 1px solid %3; }
)")
        .arg(QLatin1String(background), QLatin1String(text), QLatin1String(border));
}

// A button's focus ring must stand out from what it replaces by 3:1: the button's own
// border and fill. The highlight colour did not: it is the fill of the chosen segment
// (dark), of primary buttons (gold) and nearly the window colour (light). Each theme has
// a ring for buttons on the window and one for the buttons it fills with a near colour.
QString buttonFocusBlock(StyleManager::Theme theme)
{
    const char *ring = "#bfdbfe";
    // Stays null for the dark theme, where one ring serves all buttons and no second rule is
    // written.
    const char *onFill = nullptr;
    const char *filled = "";
    if (isLight(theme)) {
        ring = "#2563eb";
        onFill = "#111827";
        filled = R"(QPushButton[role="primary"]:focus, QPushButton[role="danger"]:focus)";
    } else if (isGold(theme)) {
        ring = "#F5F1E8";
        onFill = "#050505";
        filled = R"(QPushButton[role="primary"]:focus, QPushButton[role="segment"]:checked:focus)";
    }
    // The ring's 2px take the place of padding: 2 + 0 and 2 + 6 equal the 2px and 8px that the
    // plain button rule in `microInteractionBlock` pads with. Change the two together, or a
    // button's text shifts when it gets the focus.
    QString block = QStringLiteral(R"(
QPushButton:focus { outline: none; border: 2px solid %1; padding: 0px 6px; }
)")
                        .arg(QLatin1String(ring));
    // Recolours the border alone; its width still comes from the rule above. The role selectors
    // are more specific than plain `QPushButton:focus`, so they win for the filled buttons.
    if (onFill)
        block += QStringLiteral("%1 { border-color: %2; }\n").arg(QLatin1String(filled), QLatin1String(onFill));
    return block;
}

// Focus rules for tool buttons trade padding for border so that nothing moves: 2 + 4 equals the
// plain 6, and for the "tab-info" role 2 + 3 equals 1 + 4. Keep these sums equal when changing a
// width. Tool buttons and item views draw their ring from the `keyboardFocusVisible` property
// instead of `:focus`, so it depends on that property being set and the widget being polished
// again afterwards.
QString microInteractionBlock(StyleManager::Theme theme)
{
    // Light and dark share the blue tints; gold has its own.
    const QString primaryHover = isGold(theme) ? QStringLiteral("rgba(217,164,65,0.22)")
                                               : QStringLiteral("rgba(37,99,235,0.22)");
    const QString selectedTab = isGold(theme) ? QStringLiteral("rgba(217,164,65,0.20)")
                                              : QStringLiteral("rgba(37,99,235,0.18)");
    return QStringLiteral(R"(
QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QSpinBox:focus, QDoubleSpinBox:focus {
    outline: none; border: 2px solid palette(highlight); padding-left: 5px; padding-right: 5px; }
QPushButton { border-radius: 6px; padding: 2px 8px; min-height: 20px; }
QPushButton:hover { background: rgba(255,255,255,0.06); }
QPushButton:pressed { background: rgba(255,255,255,0.10); }
QPushButton[role="primary"]:hover { background: %1; }
QPushButton[role="danger"]:hover { background: rgba(239,68,68,0.22); }
QToolButton { border: none; border-radius: 8px; padding: 6px; background: transparent; }
QToolButton:hover { background: rgba(255,255,255,0.06); }
QToolButton:pressed { background: rgba(255,255,255,0.10); }
QToolButton[keyboardFocusVisible="true"] { outline: none; border: 2px solid palette(highlight); padding: 4px; }
QToolButton[role="tab-info"] { border: 1px solid palette(mid); border-radius: 6px; padding: 4px; background: transparent;
    min-width: 28px; max-width: 28px; min-height: 28px; max-height: 28px; }
QToolButton[role="tab-info"]:hover { background: rgba(255,255,255,0.06); border: 1px solid palette(highlight); padding: 4px; }
QToolButton[role="tab-info"]:pressed { background: rgba(255,255,255,0.10); border: 1px solid palette(highlight); padding: 4px; }
QToolButton[role="tab-info"][keyboardFocusVisible="true"] { outline: none; border: 2px solid palette(highlight); padding: 3px; }
QToolButton[role="tab-info"]:disabled { border: 1px solid palette(mid); background: transparent; }
QTabWidget::pane { border: none; top: -1px; }
QTabBar { background: transparent; }
/* The focus border takes the room every tab keeps for it: a focused tab that grew would lay the bar and every page out again. */
QTabBar::tab { border: 2px solid transparent; padding: 6px 10px; border-radius: 10px; margin: 4px 4px; background: transparent; color: palette(windowtext); }
QTabBar::tab:hover { background: rgba(255,255,255,0.06); }
QTabBar::tab:selected { background: %2; font-weight: 600; }
QTabBar::tab:focus { outline: none; border: 2px solid palette(highlight); }
QTableView[keyboardFocusVisible="true"], QTreeView[keyboardFocusVisible="true"], QListView[keyboardFocusVisible="true"] {
    border: 2px solid palette(highlight); }
)")
        .arg(primaryHover, selectedTab);
}

// Desktop platforms put the style's stock pictures on dialog buttons. They are
// drawn for light buttons (Close is black) and vanish on the dark themes; the
// button texts say enough, so no theme shows them. The hint is read when a box
// creates its buttons, so boxes made before a theme change keep what they had.
QString dialogButtonBlock()
{
    return QStringLiteral("\nQDialogButtonBox { dialogbuttonbox-buttons-have-icons: 0; }\n");
}

} // namespace

StyleManager::StyleManager()
{
    // Registers the enum under its qualified name, so that a signal carrying it can also be
    // delivered through a queued connection.
    qRegisterMetaType<StyleManager::Theme>("StyleManager::Theme");
}

StyleManager *StyleManager::instance()
{
    // Built on the first call and kept until the program ends; callers must not delete it.
    static StyleManager manager;
    return &manager;
}

StyleManager::Theme StyleManager::theme() const
{
    return m_theme;
}

StyleManager::Theme StyleManager::current()
{
    return instance()->m_theme;
}

StyleManager::Theme StyleManager::themeFromName(const QString &name)
{
    // Case and outer spaces don't matter: " QVN Gold " becomes "qvn gold" and gives the gold
    // theme. An empty or unknown name, like "dark" itself, ends at the dark theme.
    const QString key = name.trimmed().toLower();
    if (key == QLatin1String("light"))
        return Theme::Light;
    if (key == QLatin1String("qvn_gold") || key == QLatin1String("qvn gold")
        || key == QLatin1String("premium_gold"))
        return Theme::QvnGold;
    return Theme::Dark;
}

// The order of the steps matters. Hidden widgets lose their mark before the first sheet change,
// the palette is settled before the new sheet that refers to it, and the theme is stored before
// the signal goes out. There is no early return for the theme already in force, so calling this
// again repeats the full restyle and emits the signal again.
void StyleManager::applyTheme(QApplication *app, Theme theme)
{
    if (!app)
        return;
    installUiInputModalityFilter(app);
    installComboPopupOnDemandFilter(app);

    // The manager's own filter goes in at the first theme and stays, since a hidden widget may be
    // shown long after the change that skipped it.
    if (!m_restylesOnShow) {
        app->installEventFilter(this);
        m_restylesOnShow = true;
    }
    // Has to come before both sheet changes, because Qt picks the widgets to restyle by this mark.
    leaveHiddenWidgetsToTheirShow();
    {
        // The braces end the filter's life right after the call, so style changes from anywhere
        // else are delivered again.
        const StyleChangesHeldBack heldBack(app, StyleChangesHeldBack::Held::All);
        app->setStyleSheet(QString());
    }
    // Clears out the previous theme's roles. `themePalette` starts from the application palette,
    // so without this the gold link colour would stay on after a change to light, which sets none.
    app->setPalette(app->style()->standardPalette());
    // Styles keep drawn pixmaps in this cache, and those made for the old look must not be reused.
    QPixmapCache::clear();
    const QPalette palette = themePalette(theme);
    // The sheet's `palette(...)` references take their colours from here, so the palette goes in
    // before the sheet.
    app->setPalette(palette);

    // Later rules win at equal specificity, so the program blocks override the
    // theme sheet where both style the same thing.
    const QString sheet = readThemeSheet(theme) + comboBoxStyleSheet() + spinBoxStyleSheet()
        + scrollBarBlock() + toolTipBlock(theme) + microInteractionBlock(theme) + buttonFocusBlock(theme)
        + dialogButtonBlock();
    {
        // Visible widgets get their style change now, while unmarked ones are passed over and get
        // theirs from `eventFilter` on their next show.
        const StyleChangesHeldBack heldBack(app, StyleChangesHeldBack::Held::LeftToTheirShow);
        app->setStyleSheet(sheet);
    }

    // Drops what was drawn and cached while the sheets were being swapped.
    QPixmapCache::clear();
    // Stored before the log line and the signal, as both lead to the colour getters, which read
    // this field. A slot of `themeChanged` can therefore ask for colours and get the new ones.
    m_theme = theme;

    // The debug level of the theme category decides whether the text is built at all; the line
    // itself goes to the general category at info level.
    if (lcUiTheme().isDebugEnabled()) {
        qCInfo(lcUi).noquote() << QStringLiteral("[THEME_APPLY] theme=%1 background=%2 panel=%3 accent=%4 text=%5")
                                      .arg(themeKey(theme),
                                           palette.color(QPalette::Window).name(),
                                           palette.color(QPalette::AlternateBase).name(),
                                           accentColor().name(),
                                           palette.color(QPalette::WindowText).name());
    }
    emit themeChanged(theme);
}

// Second half of the work begun in `leaveHiddenWidgetsToTheirShow`. The filter runs before the
// widget handles its show event, so the new look is in place by the time it paints. When a page
// appears, its visible children get show events of their own and are brought up to date one by
// one.
bool StyleManager::eventFilter(QObject *watched, QEvent *event)
{
    // Every widget shown went through its first polish before its show event; one that has
    // no mark here was left off screen by a theme change and still wears the theme before.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (!widget->testAttribute(Qt::WA_WState_Polished)) {
            QStyle *style = widget->style();
            // Undoes what the style set on the widget before, then applies the current sheet and
            // palette rules afresh.
            style->unpolish(widget);
            style->polish(widget);
            // Without the mark, the widget would be restyled again on each later show.
            widget->setAttribute(Qt::WA_WState_Polished);
            QEvent change(QEvent::StyleChange);
            // Replaces the style change held back during the swap, so that a widget which
            // refreshes sizes or colours in its change handler does so now. It is sent, not
            // posted, and so is handled before the show event goes on.
            QCoreApplication::sendEvent(widget, &change);
            widget->update();
        }
    }
    // The base class returns false, so the show event still reaches the widget.
    return QObject::eventFilter(watched, event);
}

// The arguments run light, dark, gold, which is easy to mix up when adding a colour. The result is
// a plain value for the theme of the moment: code that stores one has to ask again after
// `themeChanged`.
QColor StyleManager::pick(const char *light, const char *dark, const char *gold)
{
    const Theme theme = current();
    const char *name = isLight(theme) ? light : (isGold(theme) ? gold : dark);
    return QColor(QLatin1String(name));
}

QColor StyleManager::accentColor()
{
    return pick("#2563eb", "#5da2ff", "#D9A441");
}

QColor StyleManager::primaryColor()
{
    return accentColor();
}

QColor StyleManager::coolColor()
{
    return pick("#64B5F6", "#82B4FF", "#90CAF9");
}

QColor StyleManager::scaleLowColor()
{
    return coolColor();
}

QColor StyleManager::highlightColor()
{
    // Same as `warningColor` in light and dark; the two differ in gold alone.
    return pick("#F9A825", "#FFD54F", "#C9A227");
}

QColor StyleManager::warningColor()
{
    return pick("#F9A825", "#FFD54F", "#F9A825");
}

QColor StyleManager::cautionColor()
{
    return pick("#ED6C02", "#FFB74D", "#ED6C02");
}

QColor StyleManager::criticalColor()
{
    return pick("#C62828", "#EF5350", "#C62828");
}

QColor StyleManager::successColor()
{
    return pick("#2E7D32", "#66BB6A", "#2E7D32");
}

QColor StyleManager::excellentColor()
{
    return pick("#1B5E20", "#81C784", "#1B5E20");
}

QColor StyleManager::textColor()
{
    return pick("#212121", "#E0E0E0", "#E8D9B5");
}

QColor StyleManager::strongTextColor()
{
    return pick("#212121", "#ECEFF1", "#F5E6C8");
}

QColor StyleManager::mutedTextColor()
{
    return pick("#757575", "#9E9E9E", "#8A7A5C");
}

QColor StyleManager::secondaryTextColor()
{
    return mutedTextColor();
}

QColor StyleManager::borderColor()
{
    return pick("#E0E0E0", "#424242", "#26221A");
}

// Light and dark use a see-through blue, with alpha 60 and 50 of 255, so what lies beneath shows
// through. The gold colour is opaque and covers it, which makes the drawing order matter there.
QColor StyleManager::targetRangeColor()
{
    const Theme theme = current();
    if (isLight(theme))
        return QColor(80, 160, 255, 60);
    if (isGold(theme))
        return QColor(QStringLiteral("#3A2A12"));
    return QColor(93, 162, 255, 50);
}

QColor StyleManager::targetZoneColor()
{
    return targetRangeColor();
}

// The single mapping from band to colour, with the muted text colour for a band not listed.
QColor StyleManager::severityColor(MetricStatusBand band)
{
    switch (band) {
    case MetricStatusBand::Critical:
        return criticalColor();
    case MetricStatusBand::Weak:
        return cautionColor();
    case MetricStatusBand::Acceptable:
        return highlightColor();
    case MetricStatusBand::Good:
        return successColor();
    case MetricStatusBand::Excellent:
        return excellentColor();
    case MetricStatusBand::Informational:
        return accentColor();
    case MetricStatusBand::LowConfidence:
        return warningColor();
    default:
        return mutedTextColor();
    }
}

// Differs from `severityColor` in the critical band alone, which gets the cool colour that also
// starts the scale in `statusIndicatorColor`.
QColor StyleManager::indicatorSeverityColor(MetricStatusBand band)
{
    if (band == MetricStatusBand::Critical)
        return coolColor();
    return severityColor(band);
}

// Colour of one segment in a bar of `count`, blended between five stops spread evenly from the
// first segment to the last. The array reference makes the compiler refuse a list of another
// length, which the fixed 4s below depend on.
QColor StyleManager::segmentColor(const QColor (&stops)[5], int index, int count, bool lit)
{
    // An unlit segment ignores its position and takes the border colour, made see-through.
    if (!lit) {
        QColor unlit = borderColor();
        unlit.setAlpha(current() == Theme::Dark ? 70 : 90);
        return unlit;
    }
    double t = 0.0;
    // With one segment or none, `t` stays 0 and the first stop is used, which also avoids dividing
    // by zero. An index outside the bar is moved to its nearest end.
    if (count > 1) {
        const int last = count - 1;
        t = static_cast<double>(std::clamp(index, 0, last)) / last;
    }
    // Five stops leave four gaps, so `k` is the gap and `f` the way across it. Segment 3 of 9 has
    // t = 3 / 8 = 0.375 and 4t = 1.5, halfway between stops 1 and 2.
    const int k = static_cast<int>(std::floor(4.0 * t));
    const QColor &lower = stops[k];
    // The last segment has t = 1 and k = 4; the limit keeps the upper stop inside the array, and
    // with f = 0 the result is exactly the last stop.
    const QColor &upper = stops[std::min(k + 1, 4)];
    const double f = 4.0 * t - k;
    // The cast drops the fraction: halfway between 2 and 37 is 19.5, which gives 19.
    auto channel = [f](int lo, int hi) { return static_cast<int>((hi - lo) * f + lo); };
    return QColor(channel(lower.red(), upper.red()), channel(lower.green(), upper.green()),
                  channel(lower.blue(), upper.blue()), 255);
}

QColor StyleManager::statusIndicatorColor(int index, int count, bool lit)
{
    // Stops run from low to high and are fetched on each call, so the scale follows the theme.
    const QColor stops[5] = {coolColor(), cautionColor(), highlightColor(), successColor(),
                             excellentColor()};
    return segmentColor(stops, index, count, lit);
}

QColor StyleManager::balanceBarColor(int index, int count, bool lit)
{
    // Starts at the caution colour, without the cool one, and has the accent colour in the middle.
    const QColor stops[5] = {cautionColor(), highlightColor(), accentColor(), successColor(),
                             excellentColor()};
    return segmentColor(stops, index, count, lit);
}

// `combobox-popup: 0` asks for a scrolling list instead of a menu-like popup. The focus rule keeps
// the text in place: 2 + 5 equals 1 + 6 on the left, and 2 + 23 equals 1 + 24 on the right, where
// the padding leaves room for the arrow. Combo boxes inside item views get a lower, tighter form
// to fit a row. The minimum height is read from `UiScale` when the text is built.
QString StyleManager::comboBoxStyleSheet()
{
    return QStringLiteral(R"(
QComboBox { min-height: %1px; padding: 2px 6px; padding-right: 24px; border-radius: 6px;
    border: 1px solid palette(mid); background: palette(base); combobox-popup: 0; }
QComboBox:hover { border-color: palette(highlight); }
QComboBox:focus { outline: none; border: 2px solid palette(highlight); padding-left: 5px; padding-right: 23px; }
QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right; width: 18px; border: none; }
QComboBox QAbstractItemView { background: palette(base); border: 1px solid palette(mid); padding: 2px; outline: none; }
QComboBox QAbstractItemView::item { padding: 4px 8px; }
QComboBox QAbstractItemView::item:selected { background: palette(highlight); color: palette(highlighted-text); }
QAbstractItemView QComboBox { min-height: 18px; padding: 0px 4px; border-radius: 4px; }
)")
        .arg(UiScale::controlHeight());
}

// The step buttons shrink to nothing, so values are changed by typing, arrow keys or the wheel.
QString StyleManager::spinBoxStyleSheet()
{
    return QStringLiteral(R"(
QSpinBox, QDoubleSpinBox { min-height: %1px; padding: 4px 8px; border-radius: 8px;
    background: palette(base); border: 1px solid palette(mid); }
QSpinBox:hover, QDoubleSpinBox:hover { border-color: palette(highlight); }
QSpinBox:focus, QDoubleSpinBox:focus { border: 2px solid palette(highlight); }
QSpinBox::up-button, QSpinBox::down-button, QDoubleSpinBox::up-button, QDoubleSpinBox::down-button {
    width: 0px; height: 0px; border: none; background: none; }
)")
        .arg(UiScale::controlHeight());
}

// Plain declarations without a selector, meant to be set directly on a widget. They're chosen for
// the current theme, so the widget needs a new text after a change between gold and the others.
QString StyleManager::scoreBarFillStyleSheet()
{
    if (isGold(current()))
        return QStringLiteral("background: #D9A441; border-radius: 4px;");
    return QStringLiteral("background: rgba(80,160,255,180); border-radius: 4px;");
}

QString StyleManager::scoreBarTrackStyleSheet()
{
    // The gold track has a 1px border that the other themes' track lacks, so the room inside it
    // differs between them.
    if (isGold(current()))
        return QStringLiteral("background: #26221A; border: 1px solid #3A2A12; border-radius: 4px;");
    return QStringLiteral("background: rgba(120,120,120,40); border-radius: 4px;");
}
