/*
 * Checks how the settings tab shows a settings record and passes on the user's changes.
 * HeldSettings puts the record into a session and gives the tab a workbench to change it through,
 * so a test acts on a widget and then reads the record back from the session. SignalLog notes
 * which signals came and in what order, since several tests depend on the sequence. The persistent
 * store is shared by all tests and cleared before each one; it shows what the tab does or does not
 * write by itself.
 */
#include "core/AppSettings.h"
#include "session/AppSession.h"
#include "ui/common/ActionAvailability.h"
#include "ui/settings/SettingsTab.h"
#include "workbench/settings/SettingsWorkbench.h"
#include "support/ui/WrappedTextsLaidOut.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Each call opens the same store under the same two names. The object is a temporary, so its
// changes are handed over when the statement ends, and QSettings objects for the same store in one
// process see each other's values.
QSettings store()
{
    return QSettings(QStringLiteral("Quorvane"), QStringLiteral("QVN"));
}

/** The tab's signals by name, in emission order. */
class SignalLog : public QObject
{
public:
    // Hears just what is emitted after its construction, so tests create it once the tab is set
    // up. It has to be destroyed before or with the test's tab scope; the connections use it as
    // context and end with it.
    explicit SignalLog(SettingsTab &tab)
    {
        // Builds one slot per signal that appends a fixed name. The name is kept as a bare
        // pointer, which is fine for string literals as they live for the whole program. Some
        // names are shorter than their signals, such as "restoreCatalog".
        const auto record = [this](const char *name) { return [this, name] { names.append(QLatin1String(name)); }; };
        connect(&tab, &SettingsTab::settingsChanged, this, record("settingsChanged"));
        connect(&tab, &SettingsTab::themeChanged, this, record("themeChanged"));
        connect(&tab, &SettingsTab::themeChosen, this, record("themeChosen"));
        connect(&tab, &SettingsTab::restoreDefaultIngredientCatalogRequested, this, record("restoreCatalog"));
        connect(&tab, &SettingsTab::restartRequested, this, record("restartRequested"));
        connect(&tab, &SettingsTab::createBackupRequested, this, record("createBackup"));
    }
    QStringList names;
};

// Finds a combo box by one entry it offers, whatever is selected: "qvn_gold" leads to the themes,
// "imperial" to the units and "de" to the languages. A value offered by two boxes would return the
// first one found.
QComboBox *comboWithData(SettingsTab &tab, const QString &data)
{
    for (QComboBox *combo : tab.findChildren<QComboBox *>()) {
        if (combo->findData(data) >= 0)
            return combo;
    }
    return nullptr;
}

QCheckBox *checkBoxNamed(SettingsTab &tab, const QString &text)
{
    for (QCheckBox *box : tab.findChildren<QCheckBox *>()) {
        if (box->text() == text)
            return box;
    }
    return nullptr;
}

// Matches the exact text and does not ask for visibility, so it also works on a tab that was not
// shown.
QPushButton *buttonNamed(SettingsTab &tab, const QString &text)
{
    for (QPushButton *button : tab.findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

/** A session holding the settings in a temporary data folder, and the workbench the tab changes them through. */
struct HeldSettings
{
    explicit HeldSettings(const AppSettings &settings)
    {
        // The data folder is set ahead of the settings, so the session already points at the
        // temporary folder when it receives them.
        session.setDataDirectory(dir.path());
        session.setSettings(settings);
    }
    // Reads through to the session on each call, so a test sees what the tab has changed and not
    // the values it passed in.
    const AppSettings &current() const { return session.settings(); }

    // The order of these members matters: the workbench points to the session, and the session
    // uses the folder. They are destroyed in reverse, so each one outlives what depends on it.
    QTemporaryDir dir;
    AppSession session;
    SettingsWorkbench workbench{&session};
};

} // namespace

/*
 * The settings tab hands each change to the settings workbench and says so
 * once per change; it never corrects a stored value the user did not touch.
 */
class TestSettingsTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void constructionShowsFallbacksAndKeepsTheRecord();
    void choicesEmitInOrder_data();
    void choicesEmitInOrder();
    void operatorNameIsTrimmed();
    void tooltipSwitchIsAppliedBeforeTheSignals();
    void welcomePreferenceKeys();
    void languageChange_data();
    void languageChange();
    void restoreCatalogOnlyWhenConfirmed();
    void iconsFollowTheThemeColour();
    void aSecondLayoutPassLaysNoTextOutAgain();

private:
    // A member, so that the temporary home lasts for the whole run and not for one test.
    QTemporaryDir m_home;
};

// QtTest calls this once before everything else, so the config location is redirected before the
// first store() call. The order matters because init() clears that store ahead of each test.
void TestSettingsTab::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral(".config"))));
    QStandardPaths::setTestModeEnabled(true);
}

// Runs before each test. The tooltip switch is global to the process and one test turns it off, so
// it is restored here along with the empty store.
void TestSettingsTab::init()
{
    store().clear();
    setTooltipsEnabled(true);
}

// Each value below is one the tab does not offer or lies outside its range. The widgets show a
// replacement, for example 6 for a precision of 9 and "5.00" for a cost of 7.5, while the record
// keeps the original.
void TestSettingsTab::constructionShowsFallbacksAndKeepsTheRecord()
{
    AppSettings settings;
    settings.theme = QStringLiteral("neon");
    settings.unitMode = QStringLiteral("furlongs");
    settings.currency = QStringLiteral("CHF");
    settings.language = QStringLiteral("xx");
    settings.precision = 9;
    settings.eggCostPerUnit = 7.5;
    settings.eggLiquidMl = 100.0;
    const AppSettings before = settings;

    HeldSettings held(settings);
    SettingsTab tab(&held.workbench);
    SignalLog log(tab);
    QCOMPARE(comboWithData(tab, QStringLiteral("qvn_gold"))->currentData().toString(), QStringLiteral("dark"));
    QCOMPARE(comboWithData(tab, QStringLiteral("imperial"))->currentData().toString(), QStringLiteral("metric"));
    QCOMPARE(comboWithData(tab, QStringLiteral("de"))->currentData().toString(), QStringLiteral("en"));
    QCOMPARE(tab.findChildren<QSpinBox *>().first()->value(), 6);
    // The boxes are told apart by position: egg cost first, egg liquid second. A new spin box
    // placed ahead of them would shift these indices.
    const QList<QDoubleSpinBox *> spins = tab.findChildren<QDoubleSpinBox *>();
    QCOMPARE(spins.at(0)->text(), QStringLiteral("5.00"));
    QCOMPARE(spins.at(1)->text(), QStringLiteral("80.0"));
    // The currency box is recognised by its displayed text, so it is enough that some box shows
    // EUR in place of the unknown CHF.
    bool currencyShown = false;
    for (QComboBox *combo : tab.findChildren<QComboBox *>())
        currencyShown |= combo->currentText() == QLatin1String("EUR");
    QVERIFY(currencyShown);

    // Showing a replacement is not a change by the user: no signal, the same record and nothing in
    // the store.
    QVERIFY(log.names.isEmpty());
    QCOMPARE(held.current().theme, before.theme);
    QCOMPARE(held.current().unitMode, before.unitMode);
    QCOMPARE(held.current().currency, before.currency);
    QCOMPARE(held.current().language, before.language);
    QCOMPARE(held.current().precision, 9);
    QCOMPARE(held.current().eggCostPerUnit, 7.5);
    QCOMPARE(held.current().eggLiquidMl, 100.0);
    QVERIFY(store().allKeys().isEmpty());
}

// anyData picks the combo box and choice the entry to select in it. A theme choice is announced by
// themeChosen alone, and selecting the theme that is already current announces nothing.
void TestSettingsTab::choicesEmitInOrder_data()
{
    QTest::addColumn<QString>("anyData");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("expectedSignals");
    QTest::newRow("theme") << "qvn_gold" << "light" << QStringList{"themeChosen"};
    QTest::newRow("same theme again") << "qvn_gold" << "dark" << QStringList{};
    QTest::newRow("units") << "imperial" << "imperial" << QStringList{"settingsChanged"};
}

void TestSettingsTab::choicesEmitInOrder()
{
    QFETCH(QString, anyData);
    QFETCH(QString, choice);
    QFETCH(QStringList, expectedSignals);
    AppSettings settings;
    settings.theme = QStringLiteral("dark");
    HeldSettings held(settings);
    SettingsTab tab(&held.workbench);
    SignalLog log(tab);
    QComboBox *combo = comboWithData(tab, anyData);
    QVERIFY(combo);
    combo->setCurrentIndex(combo->findData(choice));
    QCOMPARE(log.names, expectedSignals);
    // Units and themes live in different fields, so the entry that identified the box also decides
    // which field to compare.
    if (!expectedSignals.isEmpty())
        QCOMPARE(anyData == QLatin1String("imperial") ? held.current().unitMode : held.current().theme, choice);
}

void TestSettingsTab::operatorNameIsTrimmed()
{
    AppSettings settings;
    settings.operatorName.clear();
    HeldSettings held(settings);
    SettingsTab tab(&held.workbench);
    SignalLog log(tab);
    tab.show();
    // The window has to be on screen before simulated keys are sent to its field.
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    QLineEdit *edit = nullptr;
    // Spin boxes hold line edits of their own; the operator field is the free-standing one.
    for (QLineEdit *candidate : tab.findChildren<QLineEdit *>()) {
        if (!qobject_cast<QAbstractSpinBox *>(candidate->parentWidget()))
            edit = candidate;
    }
    QVERIFY(edit);
    QTest::keyClicks(edit, QStringLiteral(" Al "));
    // One signal per keystroke. The trimmed name runs through "", "A", "Al" and "Al", so the first
    // and last keys are announced although the stored name stays the same.
    QCOMPARE(log.names.count(QStringLiteral("settingsChanged")), 4);
    QCOMPARE(held.current().operatorName, QStringLiteral("Al"));
    // Trimming applies to the record alone. Rewriting the field while someone types would remove
    // the space between two names as soon as it was entered.
    QCOMPARE(edit->text(), QStringLiteral(" Al "));
}

void TestSettingsTab::tooltipSwitchIsAppliedBeforeTheSignals()
{
    AppSettings settings;
    settings.tooltipsEnabled = true;
    HeldSettings held(settings);
    SettingsTab tab(&held.workbench);
    QStringList seen;
    // Samples the global switch at the moment of the signal. "theme:0" shows that it was already
    // off, so a listener that rebuilds its tooltips on themeChanged sees the new state.
    connect(&tab, &SettingsTab::themeChanged, &tab, [&] { seen << QStringLiteral("theme:%1").arg(tooltipsEnabled()); });
    connect(&tab, &SettingsTab::settingsChanged, &tab, [&] { seen << QStringLiteral("settings"); });
    checkBoxNamed(tab, QStringLiteral("Enable tooltips"))->setChecked(false);
    QCOMPARE(seen, (QStringList{"theme:0", "settings"}));
    QVERIFY(!held.current().tooltipsEnabled);
}

void TestSettingsTab::welcomePreferenceKeys()
{
    {
        // Only the legacy key, set: the box starts off.
        store().setValue(QStringLiteral("Welcome/Shown"), true);
        AppSettings settings;
        HeldSettings held(settings);
        SettingsTab tab(&held.workbench);
        QVERIFY(!checkBoxNamed(tab, QStringLiteral("Show Welcome screen on startup"))->isChecked());
    }
    // With neither key in the store the box starts checked, which the next tab confirms. The block
    // above ends first so that its tab is gone by then.
    store().clear();
    AppSettings settings;
    HeldSettings held(settings);
    SettingsTab tab(&held.workbench);
    SignalLog log(tab);
    QList<QVariantMap> handedOn;
    // Writes into the same list as the log, so that the order of this signal relative to
    // settingsChanged can be checked.
    connect(&tab, &SettingsTab::platformSettingsChanged, this, [&](const QVariantMap &changes) {
        handedOn.append(changes);
        log.names.append(QStringLiteral("platformSettingsChanged"));
    });
    QCheckBox *box = checkBoxNamed(tab, QStringLiteral("Show Welcome screen on startup"));
    QVERIFY(box->isChecked());
    // Puts the legacy key in place so that the test can see whether the tab removes it itself.
    store().setValue(QStringLiteral("Welcome/Shown"), false);
    // The key has the opposite sense of the box: unchecking "Show" hands on DoNotShowAgain = true.
    // The invalid QVariant for the legacy key asks for its removal.
    box->setChecked(false);
    // The tab writes nothing itself: the newer key is set and the legacy one removed by whoever saves.
    QCOMPARE(handedOn, (QList<QVariantMap>{{{QStringLiteral("Welcome/DoNotShowAgain"), true},
                                            {QStringLiteral("Welcome/Shown"), QVariant()}}}));
    QVERIFY(store().contains(QStringLiteral("Welcome/Shown")));
    QVERIFY(!store().contains(QStringLiteral("Welcome/DoNotShowAgain")));
    // Handed on ahead of the announcement the window saves on.
    QCOMPARE(log.names, (QStringList{"platformSettingsChanged", "settingsChanged"}));
    box->setChecked(true);
    QCOMPARE(handedOn.last().value(QStringLiteral("Welcome/DoNotShowAgain")), QVariant(false));

    // Another dialog changed the preference: the box follows, silently.
    store().setValue(QStringLiteral("Welcome/DoNotShowAgain"), true);
    // Drops the signals of the earlier clicks, so the list can show whether the refresh itself
    // emits any.
    log.names.clear();
    tab.refreshWelcomeCheckbox();
    QVERIFY(!box->isChecked());
    QVERIFY(log.names.isEmpty());
    QCOMPARE(store().value(QStringLiteral("Welcome/DoNotShowAgain")).toBool(), true);
}

// The answers lead to different signals: Later announces a normal change, while Restart Now sends
// the restart request alone, without settingsChanged.
void TestSettingsTab::languageChange_data()
{
    QTest::addColumn<bool>("restartNow");
    QTest::addColumn<QStringList>("expectedSignals");
    QTest::newRow("Later") << false << QStringList{"settingsChanged"};
    QTest::newRow("Restart Now") << true << QStringList{"restartRequested"};
}

void TestSettingsTab::languageChange()
{
    QFETCH(bool, restartNow);
    QFETCH(QStringList, expectedSignals);
    store().remove(QStringLiteral("language"));
    AppSettings settings;
    settings.language = QStringLiteral("en");
    HeldSettings held(settings);
    SettingsTab tab(&held.workbench);
    int asked = 0;
    // Stands in for the message box, which would otherwise wait for a user. It also counts its
    // calls, so a second question for one change would be noticed.
    tab.setLanguageRestartPrompt([&](QWidget *) {
        ++asked;
        return restartNow;
    });
    SignalLog log(tab);
    QComboBox *languages = comboWithData(tab, QStringLiteral("de"));
    languages->setCurrentIndex(languages->findData(QStringLiteral("de")));
    QCOMPARE(asked, 1);
    QCOMPARE(log.names, expectedSignals);
    // The new language is in the record whichever answer was given; the answer affects just the
    // signal.
    QCOMPARE(held.current().language, QStringLiteral("de"));
    // The record is the one home of the choice; saving it is the window's and the session's work.
    QVERIFY(!store().contains(QStringLiteral("language")));
}

void TestSettingsTab::restoreCatalogOnlyWhenConfirmed()
{
    AppSettings settings;
    HeldSettings held(settings);
    SettingsTab tab(&held.workbench);
    bool answer = false;
    // Captures the answer by reference, so changing the variable between the two clicks changes
    // the reply without setting a new prompt.
    tab.setRestoreCatalogPrompt([&](QWidget *) { return answer; });
    SignalLog log(tab);
    QPushButton *button = buttonNamed(tab, QStringLiteral("Restore Default Ingredient Catalog"));
    QVERIFY(button);
    button->click();
    // Declining leaves no trace; the same click after a yes emits the request exactly once.
    QVERIFY(log.names.isEmpty());
    answer = true;
    button->click();
    QCOMPARE(log.names, QStringList{"restoreCatalog"});
}

void TestSettingsTab::iconsFollowTheThemeColour()
{
    AppSettings settings;
    HeldSettings held(settings);
    SettingsTab tab(&held.workbench);
    // A label without a pixmap, added to show that recolouring leaves such labels alone.
    auto *plain = new QLabel(QStringLiteral("text"), &tab);
    tab.updateIconColors(QColor(255, 0, 0));
    int tinted = 0;
    for (QLabel *label : tab.findChildren<QLabel *>()) {
        if (label->pixmap().isNull())
            continue;
        const QImage image = label->pixmap().toImage();
        bool red = false;
        for (int y = 0; y < image.height() && !red; ++y) {
            for (int x = 0; x < image.width() && !red; ++x) {
                const QColor c = image.pixelColor(x, y);
                // One clearly red and mostly opaque pixel is enough, since icon edges are blended
                // and much of an icon is transparent. The loops stop at the first hit.
                red = c.alpha() > 128 && c.red() > 200 && c.green() < 60 && c.blue() < 60;
            }
        }
        // Reports the icon's path on failure, as the loop covers many labels.
        QVERIFY2(red, qPrintable(label->property("iconPath").toString()));
        QCOMPARE(label->size(), QSize(20, 20));
        ++tinted;
    }
    // Fifteen row icons, the card icon and the header icon.
    QCOMPARE(tinted, 17);
    QVERIFY(plain->pixmap().isNull());
}

// One more test is defined below this line. It is declared in the class, so the main function
// generated here runs it as well.
QTEST_MAIN(TestSettingsTab)
void TestSettingsTab::aSecondLayoutPassLaysNoTextOutAgain()
{
    // The settings' wrapped names and the data safety text keep what they measured.
    HeldSettings held{AppSettings()};
    SettingsTab tab(&held.workbench);
    // A fixed size gives the wrapped texts the same width to work with on each run.
    tab.resize(1280, 720);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    // Lets layout work that is still queued after the first exposure finish, so that it is not
    // mistaken for a second pass.
    QTest::qWait(50);
    const QStringList again = WrappedTexts::laidOutAgain(&tab);
    // An empty list means that no text was laid out again; otherwise the message names the texts,
    // one per line.
    QVERIFY2(again.isEmpty(), qPrintable(again.join(QLatin1Char('\n'))));
}

#include "TestSettingsTab.moc"
