/*
 * Checks, theme by theme, the colours, application palette and style sheet that the style manager
 * hands out, and how real widgets look and measure under them. Most cases are a pair: a _data slot
 * lists the rows, and its partner fetches one row, applies the theme to qApp and reads back
 * getters, palettes, size hints or grabbed pixels. The theme, sheet and palette are global and
 * outlive the case that set them, so a case applies the theme it needs and cannot count on a
 * neutral start. Log lines of one category are caught by a message handler installed for the whole
 * run, and init() empties that log and resets the diagnostic switch before each row.
 */
#include "ui/character/RecipeCharacterDetailsWidget.h"
#include "ui/character/RecipeCharacterSummaryCard.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/ToastWidget.h"
#include "ui/common/keyboard/UiInputModality.h"
#include "ui/common/theme/UiScale.h"
#include "platform/DiagnosticSwitches.h"
#include "support/ColourContrast.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMetaEnum>
#include <QMetaType>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Theme = StyleManager::Theme;

// Filled by captureUiLog and emptied by init(), so it holds just the lines of the row in progress.
// It stands at file scope because a Qt message handler is a plain function and can carry no state
// of its own.
QStringList g_uiLog;
// What qInstallMessageHandler returned: the handler that other categories are passed on to, and
// the one put back at the end. It is null until that call has returned, hence the check before it
// is used.
QtMessageHandler g_previousHandler = nullptr;

// Keeps the bare message text, without type or category, so that debugLine() can compare whole
// lines. Caught lines are not passed on and do not appear in the test's output.
void captureUiLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // qstrcmp accepts a null category, which a message context may have, where strcmp would not.
    // The match is exact: a category that merely begins with this name goes to the previous
    // handler.
    if (qstrcmp(context.category, "qvn.ui") == 0)
        g_uiLog << message;
    else if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// One call changes the theme the static getters answer for, the palette of qApp and its style
// sheet, so it has to come before the values a case reads back.
void apply(Theme theme)
{
    StyleManager::instance()->applyTheme(qApp, theme);
}

// Lets a data row name a getter by a string. The colour is then read when the row runs, after its
// theme is applied; calling the getters while the rows are built would read whatever theme was in
// force then.
QColor getter(const QString &name)
{
    // Built once, on the first call. The entries are function pointers and not colours, so keeping
    // the table across theme changes is harmless.
    static const QHash<QString, std::function<QColor()>> getters = {
        {"accent", &StyleManager::accentColor},
        {"primary", &StyleManager::primaryColor},
        {"cool", &StyleManager::coolColor},
        {"scaleLow", &StyleManager::scaleLowColor},
        {"highlight", &StyleManager::highlightColor},
        {"warning", &StyleManager::warningColor},
        {"caution", &StyleManager::cautionColor},
        {"critical", &StyleManager::criticalColor},
        {"success", &StyleManager::successColor},
        {"excellent", &StyleManager::excellentColor},
        {"text", &StyleManager::textColor},
        {"strongText", &StyleManager::strongTextColor},
        {"mutedText", &StyleManager::mutedTextColor},
        {"secondaryText", &StyleManager::secondaryTextColor},
        {"border", &StyleManager::borderColor},
        {"targetRange", &StyleManager::targetRangeColor},
        {"targetZone", &StyleManager::targetZoneColor},
    };
    // An unknown name yields an empty std::function, and calling that throws
    // std::bad_function_call. A name added to the rows of colourGetters_data() therefore needs an
    // entry in this table too.
    return getters.value(name)();
}

// Spells out alpha, which the default form of QColor::name() leaves out. The light target range
// reads rgba(80,160,255,60), so a failure that lies in the alpha alone can be seen in the message.
QString describe(const QColor &c)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

/**
 * The base style as desktop sessions see it: their platform themes put the
 * style's stock icons on standard dialog buttons, the offscreen one never does.
 */
class DesktopButtonIconsStyle : public QProxyStyle
{
public:
    // The proxy makes its base style from the name, through Qt's style factory, and owns it. A
    // name is enough, so the style in use at the time need not be kept alive.
    explicit DesktopButtonIconsStyle(const QString &base) : QProxyStyle(base) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *answer) const override
    {
        // The one hint that is answered here. Every other hint goes to the base style, so sizes,
        // colours and the stock icon itself stay those of the real style.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

/** Counts the style changes a widget is told of. */
class StyleChangeCounter : public QObject
{
public:
    // The counter has no parent and the widget does not own it. Qt drops an event filter when the
    // filter object is destroyed, so a counter on the stack may go before its widget.
    explicit StyleChangeCounter(QWidget *widget) { widget->installEventFilter(this); }
    // Starts at zero when the counter is made: changes from the widget's first polish do not show
    // up if the widget was on screen before that.
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only events sent to the watched widget itself pass through here; those of its children
        // do not, so each widget of interest needs a counter of its own.
        if (event->type() == QEvent::StyleChange)
            ++count;
        // Lets the event go on to the widget. Returning true would swallow it, and the widget
        // would not measure itself again, which is the very behaviour under test.
        return false;
    }
};

/** A combo box that sizes itself to its longest item, inside the sheet's box and arrow. */
QComboBox *listSizedToItsItems()
{
    // Returned without a parent, so the caller has to take it over: the cases below either add it
    // to a layout, whose window then owns it, or hold it in a unique_ptr.
    auto *list = new QComboBox;
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list->addItems({QStringLiteral("Elite Balanced Fishmeal"), QStringLiteral("Shelf Life")});
    return list;
}

} // namespace

class TestStyleManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Installed once for all rows; a second installation would return captureUiLog itself as
        // the previous handler, and passing a message on would then call itself without end.
        g_previousHandler = qInstallMessageHandler(captureUiLog);
    }

    void cleanupTestCase()
    {
        // The handler writes to a global list. Putting the previous one back keeps a message
        // logged during program exit from reaching that list after its destruction.
        qInstallMessageHandler(g_previousHandler);
    }

    void init()
    {
        // The variable is cleared before the switches are applied, the same order in which
        // debugLine() sets it. Without both calls, a row that turned the line on would leave it on
        // for the rows after it.
        qunsetenv("QVN_DEBUG_THEME");
        applyDiagnosticSwitches();
        // Comes last, so that anything logged while the switches are applied does not count
        // towards the row.
        g_uiLog.clear();
    }

    // Qt Test runs the slots in the order they are declared, and this one needs a process in which
    // no theme has been applied yet. It has to stay above every case that calls apply().
    void startsLightBeforeAnyApplication()
    {
        // The getters must answer before any call to applyTheme: the light accent, matching the
        // theme the manager reports.
        QCOMPARE(StyleManager::instance()->theme(), Theme::Light);
        QCOMPARE(StyleManager::accentColor(), QColor("#2563eb"));
        // A lookup by name succeeds only for a type registered under exactly that spelling, so
        // this pins the class-qualified name.
        QCOMPARE(QMetaType::fromName("StyleManager::Theme"), QMetaType::fromType<Theme>());
    }

    // The rows pin three rules: blanks and tabs around the name are dropped, case does not matter,
    // and a name that is not known gives Dark.
    void themeFromName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Theme>("expected");
        QTest::addRow("light") << "light" << Theme::Light;
        QTest::addRow("Light padded") << "  LIGHT " << Theme::Light;
        QTest::addRow("dark") << "dark" << Theme::Dark;
        QTest::addRow("qvn_gold") << "qvn_gold" << Theme::QvnGold;
        QTest::addRow("qvn gold mixed case padded") << "  QvN GoLd\t" << Theme::QvnGold;
        // A second name for the gold theme, beside "qvn_gold".
        QTest::addRow("Premium_Gold") << "Premium_Gold" << Theme::QvnGold;
        // Names are matched whole: "gold" is a part of a known name but not one itself, so it
        // falls to Dark.
        QTest::addRow("gold alone") << "gold" << Theme::Dark;
        // An empty name counts as unknown. The fallback is Dark although the manager starts out
        // Light, so a failed lookup and no lookup at all give different themes.
        QTest::addRow("empty") << "" << Theme::Dark;
        QTest::addRow("unknown") << "solarized" << Theme::Dark;
    }

    void themeFromName()
    {
        QFETCH(QString, name);
        QFETCH(Theme, expected);
        QCOMPARE(StyleManager::themeFromName(name), expected);
    }

    void colourGetters_data()
    {
        QTest::addColumn<Theme>("theme");
        QTest::addColumn<QString>("getterName");
        QTest::addColumn<QColor>("expected");
        // One getter with its colour in each of the three themes. The loop below turns each entry
        // into four rows, the fourth for a theme value outside the enum, which makes 17 × 4 = 68.
        struct Row { const char *getter; QColor light, dark, gold; };
        // Some getters agree in one theme and part in another: highlight and warning match in
        // light and dark but not in gold, text and strongText match in light alone. Checking a
        // single theme would let one stand in for the other unnoticed.
        const Row rows[] = {
            {"accent", QColor("#2563eb"), QColor("#5da2ff"), QColor("#D9A441")},
            {"primary", QColor("#2563eb"), QColor("#5da2ff"), QColor("#D9A441")},
            {"cool", QColor("#64B5F6"), QColor("#82B4FF"), QColor("#90CAF9")},
            {"scaleLow", QColor("#64B5F6"), QColor("#82B4FF"), QColor("#90CAF9")},
            {"highlight", QColor("#F9A825"), QColor("#FFD54F"), QColor("#C9A227")},
            {"warning", QColor("#F9A825"), QColor("#FFD54F"), QColor("#F9A825")},
            {"caution", QColor("#ED6C02"), QColor("#FFB74D"), QColor("#ED6C02")},
            {"critical", QColor("#C62828"), QColor("#EF5350"), QColor("#C62828")},
            {"success", QColor("#2E7D32"), QColor("#66BB6A"), QColor("#2E7D32")},
            {"excellent", QColor("#1B5E20"), QColor("#81C784"), QColor("#1B5E20")},
            {"text", QColor("#212121"), QColor("#E0E0E0"), QColor("#E8D9B5")},
            {"strongText", QColor("#212121"), QColor("#ECEFF1"), QColor("#F5E6C8")},
            {"mutedText", QColor("#757575"), QColor("#9E9E9E"), QColor("#8A7A5C")},
            {"secondaryText", QColor("#757575"), QColor("#9E9E9E"), QColor("#8A7A5C")},
            {"border", QColor("#E0E0E0"), QColor("#424242"), QColor("#26221A")},
            {"targetRange", QColor(80, 160, 255, 60), QColor(93, 162, 255, 50), QColor("#3A2A12")},
            {"targetZone", QColor(80, 160, 255, 60), QColor(93, 162, 255, 50), QColor("#3A2A12")},
        };
        for (const Row &row : rows) {
            QTest::addRow("light %s", row.getter) << Theme::Light << row.getter << row.light;
            QTest::addRow("dark %s", row.getter) << Theme::Dark << row.getter << row.dark;
            QTest::addRow("gold %s", row.getter) << Theme::QvnGold << row.getter << row.gold;
            // The value 7 names no theme. The getters must then answer with the dark colours, the
            // same fallback that an unknown name takes.
            QTest::addRow("out of range %s", row.getter)
                << static_cast<Theme>(7) << row.getter << row.dark;
        }
    }

    void colourGetters()
    {
        QFETCH(Theme, theme);
        QFETCH(QString, getterName);
        QFETCH(QColor, expected);
        // The getters are static and read the current theme, so it is applied first. The order
        // matters because the rows for one getter jump from theme to theme.
        apply(theme);
        const QColor actual = getter(getterName);
        // QColor's equality takes in alpha as well, so a target range with the right blue but an
        // alpha of 50 in place of 60 fails.
        QVERIFY2(actual == expected, qPrintable(describe(actual) + " != " + describe(expected)));
    }

    void palette_data()
    {
        QTest::addColumn<Theme>("theme");
        QTest::addColumn<QPalette::ColorGroup>("group");
        QTest::addColumn<QPalette::ColorRole>("role");
        QTest::addColumn<QColor>("expected");
        // Samples of the three colour groups. In light, the inactive window colour is the active
        // one; gold has colours of its own for disabled text and buttons, so its rows check both
        // groups.
        const auto A = QPalette::Active;
        const auto I = QPalette::Inactive;
        const auto D = QPalette::Disabled;
        QTest::addRow("light window") << Theme::Light << A << QPalette::Window << QColor("#f6f7f8");
        QTest::addRow("light window inactive") << Theme::Light << I << QPalette::Window << QColor("#f6f7f8");
        QTest::addRow("light text") << Theme::Light << A << QPalette::Text << QColor("#111827");
        QTest::addRow("light highlight") << Theme::Light << A << QPalette::Highlight << QColor("#dbeafe");
        QTest::addRow("light highlighted text") << Theme::Light << A << QPalette::HighlightedText << QColor("#1e3a8a");
        QTest::addRow("light mid") << Theme::Light << D << QPalette::Mid << QColor("#d1d5db");
        QTest::addRow("dark window") << Theme::Dark << A << QPalette::Window << QColor("#2b2e33");
        QTest::addRow("dark alternate base") << Theme::Dark << A << QPalette::AlternateBase << QColor("#2b3038");
        QTest::addRow("dark button text") << Theme::Dark << A << QPalette::ButtonText << QColor("#ffffff");
        QTest::addRow("dark highlight") << Theme::Dark << A << QPalette::Highlight << QColor("#2563eb");
        QTest::addRow("gold window") << Theme::QvnGold << A << QPalette::Window << QColor("#050505");
        QTest::addRow("gold link visited") << Theme::QvnGold << A << QPalette::LinkVisited << QColor("#F2C76E");
        QTest::addRow("gold placeholder") << Theme::QvnGold << A << QPalette::PlaceholderText << QColor("#B8B0A0");
        QTest::addRow("gold tooltip base") << Theme::QvnGold << A << QPalette::ToolTipBase << QColor("#111111");
        QTest::addRow("gold text active") << Theme::QvnGold << A << QPalette::Text << QColor("#F5F1E8");
        // Dimmer than the active text of the row above. A palette filled with one colour for all
        // groups would pass the active rows and fail here.
        QTest::addRow("gold text disabled") << Theme::QvnGold << D << QPalette::Text << QColor("#7A7468");
        QTest::addRow("gold window text disabled") << Theme::QvnGold << D << QPalette::WindowText << QColor("#7A7468");
        QTest::addRow("gold button disabled") << Theme::QvnGold << D << QPalette::Button << QColor("#0D0D0D");
        QTest::addRow("gold button active") << Theme::QvnGold << A << QPalette::Button << QColor("#111111");
        // A value outside the enum takes the dark palette too: this is the window colour of the
        // "dark window" row.
        QTest::addRow("out of range is dark") << static_cast<Theme>(5) << A << QPalette::Window << QColor("#2b2e33");
    }

    void palette()
    {
        QFETCH(Theme, theme);
        QFETCH(QPalette::ColorGroup, group);
        QFETCH(QPalette::ColorRole, role);
        QFETCH(QColor, expected);
        apply(theme);
        // Read from the application and not from a widget, since a widget's palette may also carry
        // colours from the style sheet.
        QCOMPARE(qApp->palette().color(group, role), expected);
    }

    // The position is t = index / (count − 1) along five evenly spaced stops. Index 5 of 10 gives
    // t × 4 = 2.222: stop 2 and a fraction of 0.222. The channels are cut down, not rounded: red
    // is 249 − 0.222 × 203 = 203.9, so 203, and blue is 39.9, so 39.
    void segmentColours_data()
    {
        QTest::addColumn<Theme>("theme");
        QTest::addColumn<bool>("balance");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("lit");
        QTest::addColumn<QColor>("expected");
        // With a count of 1, count − 1 is zero and t cannot be worked out, so the answer is the
        // first stop. The next row shows that the index then makes no difference.
        QTest::addRow("count 1 is the first stop") << Theme::Light << false << 0 << 1 << true << QColor("#64B5F6");
        QTest::addRow("count 1 ignores the index") << Theme::Light << false << 3 << 1 << true << QColor("#64B5F6");
        QTest::addRow("last of 10 is excellent") << Theme::Light << false << 9 << 10 << true << QColor("#1B5E20");
        // t = 5/9, between highlight (249,168,37) and success (46,125,50) at f = 0.222.
        QTest::addRow("index 5 of 10 interpolates") << Theme::Light << false << 5 << 10 << true << QColor(203, 158, 39);
        // Indexes past either end are held to the ends: 40 of 10 gives the last stop, and −3 in
        // the row below gives the first.
        QTest::addRow("above the last is the last") << Theme::Dark << false << 40 << 10 << true << QColor("#81C784");
        QTest::addRow("negative is the first") << Theme::Dark << false << -3 << 10 << true << QColor("#82B4FF");
        // t = 2/4, and 0.5 × 4 = 2 exactly: stop 2 with nothing mixed in.
        QTest::addRow("middle of 5 is highlight") << Theme::QvnGold << false << 2 << 5 << true << QColor("#C9A227");
        // An unlit segment is the theme's border colour made see-through, with an alpha of 70 in
        // dark and 90 in light and gold.
        QTest::addRow("unlit dark") << Theme::Dark << false << 0 << 10 << false << QColor(0x42, 0x42, 0x42, 70);
        QTest::addRow("unlit light") << Theme::Light << false << 0 << 10 << false << QColor(0xE0, 0xE0, 0xE0, 90);
        QTest::addRow("unlit gold") << Theme::QvnGold << false << 0 << 10 << false << QColor(0x26, 0x22, 0x1A, 90);
        // The colour falls back to dark's border, but the alpha does not follow it: 70 belongs to
        // the dark theme itself, and any other value gets 90.
        QTest::addRow("unlit out of range keeps 90") << static_cast<Theme>(4) << false << 0 << 10 << false << QColor(0x42, 0x42, 0x42, 90);
        // The balance bar has stops of its own: caution at 0, highlight at a quarter, accent in
        // the middle and excellent at the end. The middle is the accent here, where the status
        // ramp has the highlight.
        QTest::addRow("balance first is caution") << Theme::Light << true << 0 << 5 << true << QColor("#ED6C02");
        QTest::addRow("balance middle is accent") << Theme::Light << true << 2 << 5 << true << QColor("#2563eb");
        QTest::addRow("balance last is excellent") << Theme::Dark << true << 4 << 5 << true << QColor("#81C784");
        // t = 1/4 exactly: stop 1 (highlight), f = 0.
        QTest::addRow("balance quarter is highlight") << Theme::QvnGold << true << 1 << 5 << true << QColor("#C9A227");
    }

    void segmentColours()
    {
        QFETCH(Theme, theme);
        QFETCH(bool, balance);
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(bool, lit);
        QFETCH(QColor, expected);
        apply(theme);
        // Both functions take the same arguments, so one flag in the row picks between them. Unlit
        // segments, a count of 1 and indexes past the ends are tried on the status ramp only.
        const QColor actual = balance ? StyleManager::balanceBarColor(index, count, lit)
                                      : StyleManager::statusIndicatorColor(index, count, lit);
        QVERIFY2(actual == expected, qPrintable(describe(actual) + " != " + describe(expected)));
    }

    // The two colours of a band part only at band 0: the severity is the critical red, while the
    // indicator takes the cool blue of the low end of the scale. From band 1 on they are equal.
    void severity_data()
    {
        QTest::addColumn<Theme>("theme");
        // The band is a plain number so that a row can go past the enum. It also ties the rows to
        // the enum's numeric order: inserting a band in the middle would shift the expected
        // colours.
        QTest::addColumn<int>("band");
        QTest::addColumn<QColor>("severity");
        QTest::addColumn<QColor>("indicator");
        QTest::addRow("light critical") << Theme::Light << 0 << QColor("#C62828") << QColor("#64B5F6");
        QTest::addRow("dark critical") << Theme::Dark << 0 << QColor("#EF5350") << QColor("#82B4FF");
        QTest::addRow("gold critical") << Theme::QvnGold << 0 << QColor("#C62828") << QColor("#90CAF9");
        QTest::addRow("weak") << Theme::Dark << 1 << QColor("#FFB74D") << QColor("#FFB74D");
        QTest::addRow("acceptable") << Theme::QvnGold << 2 << QColor("#C9A227") << QColor("#C9A227");
        QTest::addRow("good") << Theme::Light << 3 << QColor("#2E7D32") << QColor("#2E7D32");
        QTest::addRow("excellent") << Theme::Dark << 4 << QColor("#81C784") << QColor("#81C784");
        QTest::addRow("informational") << Theme::QvnGold << 5 << QColor("#D9A441") << QColor("#D9A441");
        QTest::addRow("low confidence light") << Theme::Light << 6 << QColor("#F9A825") << QColor("#F9A825");
        QTest::addRow("low confidence dark") << Theme::Dark << 6 << QColor("#FFD54F") << QColor("#FFD54F");
        QTest::addRow("low confidence gold") << Theme::QvnGold << 6 << QColor("#F9A825") << QColor("#F9A825");
        QTest::addRow("insufficient data") << Theme::Light << 7 << QColor("#757575") << QColor("#757575");
        QTest::addRow("unknown") << Theme::Dark << 8 << QColor("#9E9E9E") << QColor("#9E9E9E");
        QTest::addRow("not applicable") << Theme::QvnGold << 9 << QColor("#8A7A5C") << QColor("#8A7A5C");
        // An unknown band must come out as the muted grey, as "insufficient data" does, and not as
        // a colour that passes judgement.
        QTest::addRow("out of range") << Theme::Light << 42 << QColor("#757575") << QColor("#757575");
    }

    void severity()
    {
        QFETCH(Theme, theme);
        QFETCH(int, band);
        QFETCH(QColor, severity);
        QFETCH(QColor, indicator);
        apply(theme);
        const auto b = static_cast<MetricStatusBand>(band);
        QCOMPARE(StyleManager::severityColor(b), severity);
        QCOMPARE(StyleManager::indicatorSeverityColor(b), indicator);
    }

    void scoreBarSheets_data()
    {
        QTest::addColumn<Theme>("theme");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("track");
        // Light and dark share one fill and one track, so the bar does not take dark's own accent.
        // Gold has its own pair, and its track alone has a border.
        const QString blueFill = "background: rgba(80,160,255,180); border-radius: 4px;";
        const QString greyTrack = "background: rgba(120,120,120,40); border-radius: 4px;";
        QTest::addRow("light") << Theme::Light << blueFill << greyTrack;
        QTest::addRow("dark") << Theme::Dark << blueFill << greyTrack;
        QTest::addRow("gold") << Theme::QvnGold << "background: #D9A441; border-radius: 4px;"
                              << "background: #26221A; border: 1px solid #3A2A12; border-radius: 4px;";
    }

    void scoreBarSheets()
    {
        QFETCH(Theme, theme);
        QFETCH(QString, fill);
        QFETCH(QString, track);
        apply(theme);
        // Compared letter by letter: a change of spacing or of the order of the declarations in
        // the sheet fails here, even if the bar looks the same.
        QCOMPARE(StyleManager::scoreBarFillStyleSheet(), fill);
        QCOMPARE(StyleManager::scoreBarTrackStyleSheet(), track);
    }

    void styleSheetAssembly_data()
    {
        QTest::addColumn<Theme>("theme");
        QTest::addColumn<QString>("sheetPath");
        QTest::addColumn<QString>("primaryHover");
        // The hover tint is an accent at 0.22: 37,99,235 is #2563eb, and gold's 217,164,65 is
        // #D9A441. Dark uses the light theme's blue here, not its own #5da2ff.
        QTest::addRow("light") << Theme::Light << ":/styles/light.qss" << "rgba(37,99,235,0.22)";
        QTest::addRow("dark") << Theme::Dark << ":/styles/dark.qss" << "rgba(37,99,235,0.22)";
        QTest::addRow("gold") << Theme::QvnGold << ":/styles/qvn_gold.qss" << "rgba(217,164,65,0.22)";
    }

    void styleSheetAssembly()
    {
        QFETCH(Theme, theme);
        QFETCH(QString, sheetPath);
        QFETCH(QString, primaryHover);
        QFile file(sheetPath);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString themeSheet = QString::fromUtf8(file.readAll());
        // Shows that the resource has real content. With an empty string, the startsWith check
        // below would hold for any sheet.
        QVERIFY(themeSheet.contains("toastCard"));

        // The sheet is put together when the theme is applied, so it is read from qApp after that
        // and not from the manager.
        apply(theme);
        const QString sheet = qApp->styleSheet();
        QVERIFY(sheet.startsWith(themeSheet));
        // Program blocks follow the theme sheet in a fixed order so they win ties.
        const qsizetype combo = sheet.indexOf("combobox-popup: 0");
        const qsizetype spin = sheet.indexOf("QSpinBox::up-button");
        const qsizetype scroll = sheet.indexOf("QScrollBar:vertical { width: 10px");
        const qsizetype tooltip = sheet.indexOf("QToolTip { padding: 6px 8px");
        const qsizetype micro = sheet.indexOf("QPushButton[role=\"primary\"]:hover { background: " + primaryHover);
        // indexOf gives −1 for a text that is not there, and this bound rejects it. It also
        // rejects a match inside the theme's own sheet. The chain of comparisons below then
        // carries both guarantees on to the other blocks.
        QVERIFY(combo >= themeSheet.size());
        QVERIFY(combo < spin);
        QVERIFY(spin < scroll);
        QVERIFY(scroll < tooltip);
        QVERIFY(tooltip < micro);
        // Taken from the scale at run time, because a fixed number of pixels would hold for one
        // scale only.
        const QString height = QStringLiteral("min-height: %1px").arg(UiScale::controlHeight());
        QVERIFY(StyleManager::comboBoxStyleSheet().contains(height));
        QVERIFY(StyleManager::spinBoxStyleSheet().contains(height));
        QVERIFY(sheet.contains(StyleManager::comboBoxStyleSheet()));
    }

    void applyThemeSignals()
    {
        QSignalSpy spy(StyleManager::instance(), &StyleManager::themeChanged);
        // Applying the theme that is already in force still sends the signal, so two calls make a
        // count of 2. Listeners cannot take the signal to mean that the theme is a different one.
        apply(Theme::Dark);
        apply(Theme::Dark);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).value<Theme>(), Theme::Dark);

        // Without an application the call does nothing: no signal, so the count stays at 2, and
        // the theme stays Dark instead of becoming Light.
        StyleManager::instance()->applyTheme(nullptr, Theme::Light);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(StyleManager::instance()->theme(), Theme::Dark);
    }

    void applyThemeInstallsModalityFilter()
    {
        apply(Theme::Light);
        apply(Theme::QvnGold);
        // The filter is a child of the application. Two applications here, and those of earlier
        // cases, must still leave a single one; a second would handle each input event again.
        QCOMPARE(qApp->findChildren<UiInputModalityFilter *>().size(), 1);
    }

    void applyThemeStylesWidgetsByRole()
    {
        QLabel label(QStringLiteral("12.40"));
        // The sheets pick labels by this dynamic property. It is set before the label is shown, as
        // a property that changes after polishing does not by itself make Qt look at the rules
        // again.
        label.setProperty("role", "total-cost");
        label.show();
        apply(Theme::Light);
        // Has the sheet's rules worked out now, without waiting for the event loop.
        label.ensurePolished();
        // A "color" rule of a style sheet ends up in the widget's own palette, so the cases here
        // can read a text's colour without painting it.
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor("#0f766e"));
        apply(Theme::Dark);
        label.ensurePolished();
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor("#7CFFB2"));
    }

    void aThemeChangeTellsEachWidgetOnce_data()
    {
        QTest::addColumn<Theme>("from");
        QTest::addColumn<Theme>("to");
        QTest::addColumn<QColor>("totalCost");
        QTest::addRow("light to dark") << Theme::Light << Theme::Dark << QColor("#7CFFB2");
        // Dark and gold share this colour, so in this row the colour cannot show that the theme
        // changed; the number of style changes is the telling part.
        QTest::addRow("dark to gold") << Theme::Dark << Theme::QvnGold << QColor("#7CFFB2");
        QTest::addRow("gold to light") << Theme::QvnGold << Theme::Light << QColor("#0f766e");
    }

    void aThemeChangeTellsEachWidgetOnce()
    {
        QFETCH(Theme, from);
        QFETCH(Theme, to);
        QFETCH(QColor, totalCost);
        // Each style change makes a widget measure itself again (a scroll area lays its
        // whole page out): one a widget is what the new sheet needs, and the look it
        // ends with is the new theme's.
        apply(from);
        QScrollArea page;
        page.setWidgetResizable(true);
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        auto *plain = new QLabel(QStringLiteral("12.40"));
        plain->setProperty("role", "total-cost");
        auto *ownSheet = new QLabel(QStringLiteral("own colour"));
        // A widget with a sheet of its own goes through a different path in Qt on a theme change,
        // so it is watched beside a plain one.
        ownSheet->setStyleSheet(QStringLiteral("color: #123456;"));
        layout->addWidget(plain);
        layout->addWidget(ownSheet);
        page.setWidget(content);
        page.show();
        // Showing the page polishes its widgets, which sends style changes too. The counters are
        // made after that, so they count those of the theme change alone.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        StyleChangeCounter pageChanges(&page);
        StyleChangeCounter plainChanges(plain);
        StyleChangeCounter ownSheetChanges(ownSheet);
        apply(to);
        QCOMPARE(pageChanges.count, 1);
        QCOMPARE(plainChanges.count, 1);
        // Qt tells a widget with a sheet of its own once more, when it puts that sheet back on.
        QVERIFY2(ownSheetChanges.count >= 1 && ownSheetChanges.count <= 2, qPrintable(QString::number(ownSheetChanges.count)));
        QCOMPARE(plain->palette().color(QPalette::WindowText), totalCost);
        // The widget's own sheet wins over the application's, before and after the change.
        QCOMPARE(ownSheet->palette().color(QPalette::WindowText), QColor("#123456"));
    }

    void aWidgetOffScreenTakesTheNewThemeAsItIsShown_data()
    {
        QTest::addColumn<Theme>("from");
        // A list, so that a row can apply several themes in turn while the page is hidden.
        QTest::addColumn<QList<Theme>>("changes");
        QTest::addColumn<QColor>("totalCost");
        QTest::addRow("light to dark") << Theme::Light << QList<Theme>{Theme::Dark} << QColor("#7CFFB2");
        QTest::addRow("dark to gold") << Theme::Dark << QList<Theme>{Theme::QvnGold} << QColor("#7CFFB2");
        QTest::addRow("gold to light") << Theme::QvnGold << QList<Theme>{Theme::Light} << QColor("#0f766e");
        // The page ends under the theme it began with. The front label hears of both changes, the
        // hidden one of a single change as it is shown.
        QTest::addRow("two changes while off screen")
            << Theme::Light << QList<Theme>{Theme::Dark, Theme::Light} << QColor("#0f766e");
    }

    void aWidgetOffScreenTakesTheNewThemeAsItIsShown()
    {
        QFETCH(Theme, from);
        QFETCH(QList<Theme>, changes);
        QFETCH(QColor, totalCost);
        // Pages behind their tabs are most of a window: a change restyles what is on screen
        // and each page as it is next shown, before it is painted.
        apply(from);
        QWidget window;
        auto *stack = new QStackedWidget(&window);
        auto *front = new QLabel(QStringLiteral("front"));
        auto *page = new QWidget;
        auto *pageLayout = new QVBoxLayout(page);
        auto *total = new QLabel(QStringLiteral("12.40"));
        total->setProperty("role", "total-cost");
        auto *ownSheet = new QLabel(QStringLiteral("own colour"));
        ownSheet->setStyleSheet(QStringLiteral("color: #123456;"));
        auto *shownLater = new QLabel(QStringLiteral("3.10"));
        shownLater->setProperty("role", "total-cost");
        QComboBox *choices = listSizedToItsItems();
        pageLayout->addWidget(total);
        pageLayout->addWidget(ownSheet);
        pageLayout->addWidget(shownLater);
        pageLayout->addWidget(choices);
        stack->addWidget(front);
        stack->addWidget(page);
        // The page is on screen first, so its widgets are polished and measured under the old
        // theme. Had it never been shown, they would meet the new theme at their first polish, and
        // nothing would be proved about a restyle.
        stack->setCurrentWidget(page);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Hidden on a page that shows: it waits for its own show.
        shownLater->hide();
        // The page goes behind the front label only after one of its labels has been hidden by
        // hand. That label stays hidden when the page comes back, while the others return with it.
        stack->setCurrentWidget(front);
        StyleChangeCounter totalChanges(total);
        StyleChangeCounter frontChanges(front);
        for (Theme theme : changes)
            apply(theme);
        // What is on screen follows every change at once, one style change for each theme applied.
        QCOMPARE(frontChanges.count, int(changes.size()));
        // The hidden label has heard nothing yet, however many themes were applied: the work is
        // put off, not just made cheaper.
        QCOMPARE(totalChanges.count, 0);

        // Switching shows the page at once, and the checks below follow with no event loop in
        // between. The restyle has to happen within the show itself, not in an event that comes
        // later.
        stack->setCurrentWidget(page);
        // One change, also in the row with two themes: the page takes the last theme and skips
        // those it was not seen in.
        QCOMPARE(totalChanges.count, 1);
        QCOMPARE(total->palette().color(QPalette::WindowText), totalCost);
        QCOMPARE(ownSheet->palette().color(QPalette::WindowText), QColor("#123456"));
        // Its page has already been restyled by now; the label itself takes the new theme as it is
        // shown in its turn.
        shownLater->show();
        QCOMPARE(shownLater->palette().color(QPalette::WindowText), totalCost);
        // The yardstick: a list with the same items that has known no theme but the last one. An
        // older list with a size kept from the previous theme would differ in width.
        const std::unique_ptr<QComboBox> freshChoices(listSizedToItsItems());
        freshChoices->show();
        QCOMPARE(choices->sizeHint().width(), freshChoices->sizeHint().width());
    }

    void aFocusedListIsMeasuredAsItIsShown_data()
    {
        QTest::addColumn<Theme>("theme");
        QTest::addRow("light") << Theme::Light;
        QTest::addRow("dark") << Theme::Dark;
        QTest::addRow("gold") << Theme::QvnGold;
    }

    void aFocusedListIsMeasuredAsItIsShown()
    {
        QFETCH(Theme, theme);
        // The focus frame is thicker: a list measured again while it has the focus (a
        // restyle, a new item) kept the room of its arrow and narrowed by it.
        apply(theme);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QComboBox *choices = listSizedToItsItems();
        layout->addWidget(choices);
        layout->addWidget(new QPushButton(QStringLiteral("next")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window may have given the list the focus as it was shown, and the first measurement
        // has to be taken without it.
        choices->clearFocus();
        // A new item makes the list measure itself again, now certainly unfocused.
        choices->addItem(QStringLiteral("Elite Balanced Fishmeal too"));
        const int unfocused = choices->sizeHint().width();
        choices->setFocus();
        QVERIFY(choices->hasFocus());
        // Adding an item and taking it off again leaves the three items that were there at the
        // first measurement, but makes the list work out its size anew while it has the focus. Any
        // difference in width then comes from the focus alone.
        choices->addItem(QStringLiteral("Elite Balanced Fishmeal, three"));
        choices->removeItem(choices->count() - 1);
        QCOMPARE(choices->sizeHint().width(), unfocused);
    }

    void aFocusedTabTakesTheRoomItHadUnfocused_data()
    {
        QTest::addColumn<Theme>("theme");
        QTest::addRow("light") << Theme::Light;
        QTest::addRow("dark") << Theme::Dark;
        QTest::addRow("gold") << Theme::QvnGold;
    }

    void aFocusedTabTakesTheRoomItHadUnfocused()
    {
        QFETCH(Theme, theme);
        // A focus border that adds to a tab's box grew the bar when it took the focus and
        // shrank it when the focus went to a field: every page beneath moved and laid out again.
        struct Bar : QTabBar
        {
            using QTabBar::tabSizeHint;
        };
        apply(theme);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *tabs = new QTabWidget;
        for (const QString &title : {QStringLiteral("Ingredient Catalog"), QStringLiteral("Recipes")})
            tabs->addTab(new QWidget, title);
        auto *field = new QLineEdit;
        layout->addWidget(tabs);
        layout->addWidget(field);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A widget gets the focus only in an active window, so the window is made active before
        // the field and the tab bar are given it in turn.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *bar = static_cast<Bar *>(tabs->tabBar());
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        // Measured while the field has the focus, which is the state the bar must not differ from.
        const QSize unfocused = bar->tabSizeHint(bar->currentIndex());
        // Given for the reason the Tab key would give, so a look that is kept for keyboard focus
        // comes up as well.
        bar->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(bar->hasFocus());
        QCOMPARE(bar->tabSizeHint(bar->currentIndex()), unfocused);
    }

    void compactButtonsInEveryTheme_data()
    {
        QTest::addColumn<Theme>("theme");
        QTest::addRow("light") << Theme::Light;
        QTest::addRow("dark") << Theme::Dark;
        QTest::addRow("gold") << Theme::QvnGold;
    }

    void compactButtonsInEveryTheme()
    {
        QFETCH(Theme, theme);
        // Empty-state placeholders mark their buttons "compact"; every sheet must honour it.
        QPushButton regular(QStringLiteral("Add"));
        QPushButton compact(QStringLiteral("Add"));
        // Set before the theme is applied and the button polished, so the rule that asks for it
        // matches from the start.
        compact.setProperty("compact", true);
        apply(theme);
        regular.ensurePolished();
        compact.ensurePolished();
        // The regular button is the control: were every button 11 px, the check of the compact one
        // would prove nothing.
        QCOMPARE(regular.font().pixelSize(), 12);
        QCOMPARE(compact.font().pixelSize(), 11);
    }

    void disabledButtonsLookDisabled_data()
    {
        QTest::addColumn<Theme>("theme");
        QTest::addColumn<QString>("role");
        // The empty role stands for a button without the property. The primary button is tried as
        // well, since its own colour rule could hide a general rule for disabled buttons.
        for (const QString &role : {QString(), QStringLiteral("primary")}) {
            QTest::addRow("light %s", qPrintable(role)) << Theme::Light << role;
            QTest::addRow("dark %s", qPrintable(role)) << Theme::Dark << role;
            QTest::addRow("gold %s", qPrintable(role)) << Theme::QvnGold << role;
        }
    }

    void disabledButtonsLookDisabled()
    {
        QFETCH(Theme, theme);
        QFETCH(QString, role);
        // The sheets colour buttons outright, so the palette's disabled colours never
        // show; without a disabled rule an unavailable action looks clickable.
        QPushButton button(QStringLiteral("Add"));
        if (!role.isEmpty())
            button.setProperty("role", role);
        apply(theme);
        button.ensurePolished();
        // The button is never disabled. Polishing writes the sheet's colours for each state into
        // the matching group of the palette, so both can be compared on one enabled button.
        const QPalette palette = button.palette();
        QVERIFY(palette.color(QPalette::Disabled, QPalette::ButtonText)
                != palette.color(QPalette::Active, QPalette::ButtonText));
    }

    void disabledChoicesLookDisabled_data()
    {
        QTest::addColumn<Theme>("theme");
        QTest::addColumn<bool>("radio");
        for (const bool radio : {false, true}) {
            const char *kind = radio ? "radio" : "check";
            QTest::addRow("light %s", kind) << Theme::Light << radio;
            QTest::addRow("dark %s", kind) << Theme::Dark << radio;
            QTest::addRow("gold %s", kind) << Theme::QvnGold << radio;
        }
    }

    void disabledChoicesLookDisabled()
    {
        QFETCH(Theme, theme);
        QFETCH(bool, radio);
        // A sheet that colours every widget's text colours a choice that cannot be taken
        // like one that can (the optimizer preview's "prefer character-preserving" option).
        std::unique_ptr<QAbstractButton> choice;
        // Both kinds are held through their common base class; the sheets may name each type
        // separately, so each is tried.
        if (radio)
            choice = std::make_unique<QRadioButton>(QStringLiteral("Prefer"));
        else
            choice = std::make_unique<QCheckBox>(QStringLiteral("Prefer"));
        apply(theme);
        choice->ensurePolished();
        const QPalette palette = choice->palette();
        // Check boxes and radio buttons draw their label in WindowText, where the push buttons
        // above use ButtonText.
        QVERIFY(palette.color(QPalette::Disabled, QPalette::WindowText)
                != palette.color(QPalette::Active, QPalette::WindowText));
    }

    void buttonsShowKeyboardFocus_data()
    {
        QTest::addColumn<Theme>("theme");
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("checked");
        // The kinds have different fills and outlines, so one focus ring may show on one and
        // vanish on another. Seven kinds in three themes make 21 rows.
        const struct
        {
            const char *name;
            const char *role;
            bool checked;
        } kinds[] = {
            {"plain", "", false},
            {"plain checked", "", true},
            {"primary", "primary", false},
            {"secondary", "secondary", false},
            {"danger", "danger", false},
            {"segment", "segment", false},
            {"segment checked", "segment", true},
        };
        const std::pair<const char *, Theme> themes[] = {
            {"light", Theme::Light}, {"dark", Theme::Dark}, {"gold", Theme::QvnGold}};
        for (const auto &[themeName, theme] : themes) {
            for (const auto &kind : kinds)
                QTest::addRow("%s %s", themeName, kind.name) << theme << QString::fromLatin1(kind.role) << kind.checked;
        }
    }

    void buttonsShowKeyboardFocus()
    {
        QFETCH(Theme, theme);
        QFETCH(QString, role);
        QFETCH(bool, checked);
        // A ring in the theme's highlight colour vanished on a button filled with that
        // colour (the chosen "My Recipes" segment in dark, a primary button in gold): the
        // focus must change a button's outline by a contrast one can see (3:1).
        apply(theme);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        // Somewhere for the focus to go, so that the button can be pictured without it.
        auto *other = new QPushButton(QStringLiteral("Other"), &window);
        auto *button = new QPushButton(QStringLiteral("My Recipes"), &window);
        if (!role.isEmpty())
            button->setProperty("role", role);
        // Has to come before setChecked, which does nothing on a button that is not checkable.
        button->setCheckable(checked);
        button->setChecked(checked);
        layout->addWidget(other);
        layout->addWidget(button);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus given without a key: the modality the next tests start with stays the mouse's.
        const auto mouseAgain = qScopeGuard([] { setPendingKeyboardModality(false); });
        // Takes the focus off the button, in case the window gave it the focus on activation. The
        // first picture would otherwise be a focused one, and both would be alike.
        other->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        // Grabbed from the window: a see-through fill shows over what is behind it, as on screen.
        const QImage unfocused = window.grab(button->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        button->setFocus(Qt::OtherFocusReason);
        QVERIFY(button->hasFocus());
        QCoreApplication::processEvents();
        const QImage focused = window.grab(button->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        // The loop reads both pictures at the same positions, which needs them equal in size. It
        // also means that the button does not grow as it takes the focus.
        QCOMPARE(focused.size(), unfocused.size());
        int seen = 0;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                // Each pixel is held against itself before and after. One that did not change has
                // a ratio of 1 and is not counted, so fill and text add nothing; a button 100 px
                // wide needs at least 100 pixels that reach 3:1.
                if (TestSupport::contrastRatio(QColor(focused.pixel(x, y)), QColor(unfocused.pixel(x, y))) >= 3.0)
                    ++seen;
            }
        }
        // At least a line along the button's long side changes so that it shows.
        QVERIFY2(seen >= focused.width(),
                 qPrintable(QStringLiteral("%1 of %2 × %3 pixels change visibly").arg(seen).arg(focused.width()).arg(focused.height())));
    }

    void tablesShowKeyboardFocus_data()
    {
        QTest::addColumn<Theme>("theme");
        QTest::addColumn<QString>("kind");
        for (const QString &kind : {QStringLiteral("table"), QStringLiteral("tree"), QStringLiteral("list")}) {
            QTest::addRow("light %s", qPrintable(kind)) << Theme::Light << kind;
            QTest::addRow("dark %s", qPrintable(kind)) << Theme::Dark << kind;
            QTest::addRow("gold %s", qPrintable(kind)) << Theme::QvnGold << kind;
        }
    }

    void tablesShowKeyboardFocus()
    {
        QFETCH(Theme, theme);
        QFETCH(QString, kind);
        // The sheets take the items' focus rectangle away; a table reached by Tab that has
        // no current row (a history, a log just opened) showed nothing of its focus.
        apply(theme);
        // Declared before the view, so it is destroyed after it and the view never points to a
        // model that is gone.
        QStandardItemModel model(3, 2);
        for (int row = 0; row < 3; ++row)
            model.setItem(row, 0, new QStandardItem(QStringLiteral("Row %1").arg(row)));
        std::unique_ptr<QAbstractItemView> view;
        if (kind == QLatin1String("table"))
            view = std::make_unique<QTableView>();
        else if (kind == QLatin1String("tree"))
            view = std::make_unique<QTreeView>();
        else
            view = std::make_unique<QListView>();
        view->setModel(&model);
        view->resize(320, 200);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // No row has been made current, so the picture holds no sign of a current item that could
        // pass for the focus.
        const QImage unfocused = view->grab().toImage();
        // Switched on directly and not through a Tab press, so the case does not depend on the
        // window being active.
        setKeyboardFocusVisible(view.get(), true);
        const QImage focused = view->grab().toImage();
        QVERIFY2(focused != unfocused, "keyboard focus on the view draws nothing");
        // The mark has to go without a trace: a third picture, taken with it off, must equal the
        // first pixel for pixel.
        setKeyboardFocusVisible(view.get(), false);
        QCOMPARE(view->grab().toImage(), unfocused);
    }

    void textsInsideCardsTakeTheCardColour_data()
    {
        QTest::addColumn<Theme>("theme");
        QTest::addColumn<QColor>("cardText");
        QTest::addColumn<QColor>("changeTitle");
        QTest::addRow("light") << Theme::Light << QColor("#374151") << QColor("#111827");
        QTest::addRow("dark") << Theme::Dark << QColor("#d1d5db") << QColor("#f3f4f6");
        QTest::addRow("gold") << Theme::QvnGold << QColor("#E8D9B5") << QColor("#FFFFFF");
    }

    void textsInsideCardsTakeTheCardColour()
    {
        QFETCH(Theme, theme);
        QFETCH(QColor, cardText);
        QFETCH(QColor, changeTitle);
        // The sheets name the character cards by their names and types: every label in
        // them, however deep, takes the card's text colour, a label with a rule of its
        // own keeps that one, and a label outside them is not touched.
        apply(theme);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *details = new RecipeCharacterDetailsWidget(&window);
        auto *summary = new RecipeCharacterSummaryCard(&window);
        auto *outside = new QLabel(QStringLiteral("outside"), &window);
        layout->addWidget(details);
        layout->addWidget(summary);
        layout->addWidget(outside);
        // The frame is found by the object name that the sheets use. Were it renamed, this would
        // stop the case before the null frame is used as a parent.
        auto *summaryFrame = summary->findChild<QFrame *>(QStringLiteral("recipeCharacterSummaryCard"));
        QVERIFY(summaryFrame);
        auto *inSummary = new QLabel(QStringLiteral("in the summary card"), summaryFrame);
        // A plain widget between the card and the label: a rule that reached only the card's
        // direct children would fail for the label inside.
        auto *nested = new QWidget(summaryFrame);
        auto *deepInSummary = new QLabel(QStringLiteral("deeper in it"), nested);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Polishes the label first, so that the palette already holds the sheet's colour when it
        // is read.
        const auto textColour = [](QLabel *label) {
            label->ensurePolished();
            return label->palette().color(QPalette::WindowText);
        };

        QCOMPARE(textColour(inSummary), cardText);
        QCOMPARE(textColour(deepInSummary), cardText);
        // The control: if the rule reached every label in the window, the checks on the cards
        // would pass for the wrong reason.
        QVERIFY(textColour(outside) != cardText);
        int plainLabels = 0;
        const QList<QLabel *> labels = details->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            // The labels with a rule of their own are checked against that colour and left out of
            // the count below.
            if (label->objectName() == QLatin1String("insightsRecipeCharacterChangeTitle")) {
                QCOMPARE(textColour(label), changeTitle);
                continue;
            }
            QVERIFY2(textColour(label) == cardText, qPrintable(label->objectName() + label->text()));
            ++plainLabels;
        }
        // The loop would also pass with no labels in it. At least six plain ones must have been
        // looked at, so the case cannot succeed on an empty widget.
        QVERIFY(plainLabels > 5);
    }

    void toastTextsFollowTheirKind_data()
    {
        QTest::addColumn<Theme>("theme");
        QTest::addColumn<int>("type");
        QTest::addColumn<QColor>("text");
        const QColor white("#ffffff");
        for (int type : {ToastWidget::Success, ToastWidget::Warning, ToastWidget::Error, ToastWidget::Info}) {
            // Gives the row the enum's own spelling of the type, so a failing row names the kind
            // of toast and not a number.
            const char *name = QMetaEnum::fromType<ToastWidget::Type>().valueToKey(type);
            QTest::addRow("light %s", name) << Theme::Light << type << white;
            QTest::addRow("dark %s", name) << Theme::Dark << type << white;
            // The gold sheet's information toast is gold with dark text; the others are coloured with white text.
            QTest::addRow("gold %s", name) << Theme::QvnGold << type
                                           << (type == ToastWidget::Info ? QColor("#050505") : white);
        }
    }

    void toastTextsFollowTheirKind()
    {
        QFETCH(Theme, theme);
        QFETCH(int, type);
        QFETCH(QColor, text);
        apply(theme);
        ToastWidget toast(QStringLiteral("Saved"), ToastWidget::Type(type));
        toast.show();
        QVERIFY(QTest::qWaitForWindowExposed(&toast));
        QLabel *message = nullptr;
        // The message is found by its text, as the toast may have other labels and their order is
        // not to be relied on.
        for (QLabel *label : toast.findChildren<QLabel *>()) {
            if (label->text() == QLatin1String("Saved"))
                message = label;
        }
        QVERIFY(message);
        message->ensurePolished();
        QCOMPARE(message->palette().color(QPalette::WindowText), text);
    }

    void dialogCloseIconReadable_data()
    {
        QTest::addColumn<Theme>("theme");
        QTest::addRow("light") << Theme::Light;
        QTest::addRow("dark") << Theme::Dark;
        QTest::addRow("gold") << Theme::QvnGold;
    }

    void dialogCloseIconReadable()
    {
        QFETCH(Theme, theme);
        // Kept by name: setStyle takes over the new style and deletes the one it replaces, so a
        // pointer to the old style would dangle.
        const QString baseStyle = QApplication::style()->name();
        QApplication::setStyle(new DesktopButtonIconsStyle(baseStyle));
        // A failed check leaves the function at once; the guard still puts the base style back, so
        // the later cases do not run with the changed hint.
        const auto restoreStyle = qScopeGuard([baseStyle] { QApplication::setStyle(baseStyle); });
        apply(theme);

        QDialogButtonBox box(QDialogButtonBox::Close);
        QPushButton *close = box.button(QDialogButtonBox::Close);
        QVERIFY(close);
        close->ensurePolished();
        const QIcon icon = close->icon();
        // A button without an icon passes, since there is nothing on it that could be hard to make
        // out.
        if (!icon.isNull()) {
            // A glyph needs 3:1 against its button to be made out at all.
            const QColor background = close->palette().color(QPalette::Button);
            // Taken at the button's own icon size, so the picture judged is the one the button
            // draws.
            const QColor ink = TestSupport::inkOver(icon.pixmap(close->iconSize()).toImage(), background);
            QVERIFY(ink.isValid());
            const double ratio = TestSupport::contrastRatio(ink, background);
            QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("icon %1 on button %2: %3:1")
                                                  .arg(describe(ink), describe(background))
                                                  .arg(ratio, 0, 'f', 2)));
        }
    }

    void debugLine_data()
    {
        QTest::addColumn<bool>("switchSet");
        QTest::addColumn<Theme>("theme");
        QTest::addColumn<QString>("line");
        // With the switch off nothing is logged, and the empty text here is not compared.
        QTest::addRow("off") << false << Theme::Light << "";
        QTest::addRow("light") << true << Theme::Light
                               << "[THEME_APPLY] theme=light background=#f6f7f8 panel=#f9fafb accent=#2563eb text=#111827";
        // The background is the palette's window colour and the accent is what accentColor()
        // gives, both in the lower case of QColor::name().
        QTest::addRow("dark") << true << Theme::Dark
                              << "[THEME_APPLY] theme=dark background=#2b2e33 panel=#2b3038 accent=#5da2ff text=#e5e7eb";
        QTest::addRow("gold") << true << Theme::QvnGold
                              << "[THEME_APPLY] theme=qvn_gold background=#050505 panel=#0d0d0d accent=#d9a441 text=#f5f1e8";
    }

    void debugLine()
    {
        QFETCH(bool, switchSet);
        QFETCH(Theme, theme);
        QFETCH(QString, line);
        if (switchSet)
            qputenv("QVN_DEBUG_THEME", "1");
        // Has to follow qputenv and precede apply: init() applied the switches with the variable
        // unset, so a value set later counts only once they are applied again.
        applyDiagnosticSwitches();
        apply(theme);
        // Handled apart, because a list with one empty line in it is not an empty list, and the
        // comparison below would fail.
        if (!switchSet) {
            QVERIFY(g_uiLog.isEmpty());
            return;
        }
        // The whole log is compared, so a second line, or another message in the same category
        // while the theme is applied, fails as well.
        QCOMPARE(g_uiLog, QStringList{line});
    }
};

// Makes the QApplication before the first slot runs; apply() and the widgets need it.
QTEST_MAIN(TestStyleManager)
#include "TestStyleManager.moc"
