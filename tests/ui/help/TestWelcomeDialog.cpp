/*
 * Checks the welcome dialog together with the settings it reads and writes. A test may first put
 * keys into the store, then builds the dialog on that same store, operates its widgets and reads
 * the result from the dialog or from a new QSettings. The tests share one settings scope, so
 * init() and cleanup() empty it around each of them and around each data row. Widgets are found by
 * their visible text, which makes the English wording part of what is tested.
 */
#include "support/WelcomeSettings.h"
#include "ui/help/WelcomeDialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The dialogs and the direct QSettings accesses must use this same organization and application,
// or the tests would look at a different store than the dialog.
const WelcomeStore kStore{QStringLiteral("QvnTests"), QStringLiteral("WelcomeDialog"), {}};

// Compares the whole text and returns null when no box has it. Most callers use the result
// directly, so a changed caption ends the test run with a crash instead of a failed check.
QCheckBox *box(const WelcomeDialog &dialog, const QString &text)
{
    for (QCheckBox *candidate : dialog.findChildren<QCheckBox *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

QPushButton *button(const WelcomeDialog &dialog, const QString &text)
{
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// The order matters to checklistFollowsCounts(): the first three items follow counts, the last
// three are ticked by the user.
const QStringList kChecklist{"Added stock to My Inventory", "Created a recipe", "Prepared a production batch",
                             "Explored the Ingredient Catalog", "Reviewed recipe diagnosis", "Created a data backup"};

} // namespace

/* The welcome dialog: its stored start-up choice, the checklist and the action it closes with. */
class TestWelcomeDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startupChoice_data();
    void startupChoice();
    void checklistFollowsCounts();
    void acknowledgedItems();
    void actions_data();
    void actions();
};

void TestWelcomeDialog::initTestCase()
{
    // The test's own settings scope, in the test-mode configuration folder: never the user's store.
    QStandardPaths::setTestModeEnabled(true);
}

// Clearing beforehand as well as afterwards removes keys left by a run that ended before its
// cleanup().
void TestWelcomeDialog::init()
{
    QSettings(kStore.organization, kStore.application).clear();
}

void TestWelcomeDialog::cleanup()
{
    QSettings(kStore.organization, kStore.application).clear();
}

void TestWelcomeDialog::startupChoice_data()
{
    QTest::addColumn<QVariant>("doNotShowAgain");
    QTest::addColumn<QVariant>("shown");
    QTest::addColumn<int>("forceSwitch");
    QTest::addColumn<bool>("boxChecked");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<QVariant>("storedDoNotShowAgain");
    QTest::addColumn<QVariant>("storedShown");
    // An invalid QVariant stands for an absent key, in the input columns and in the expected ones.
    // Here nothing is stored, the box starts ticked, and closing writes false for kDoNotShowAgain.
    QTest::newRow("fresh install, closed") << QVariant() << QVariant() << 0 << true << false << QVariant(false) << QVariant();
    // With only kShown set, the box starts unticked. Closing then carries the choice over:
    // kDoNotShowAgain becomes true and kShown is gone.
    QTest::newRow("older key only") << QVariant() << QVariant(true) << 0 << false << false << QVariant(true) << QVariant();
    // With the force switch at 1, kShown survives the closing, in contrast to the row before.
    QTest::newRow("forced open keeps both keys") << QVariant(true) << QVariant(true) << 1 << false << false
                                                 << QVariant(true) << QVariant(true);
    QTest::newRow("escape stores the choice") << QVariant(false) << QVariant() << 0 << true << true << QVariant(false)
                                              << QVariant();
}

void TestWelcomeDialog::startupChoice()
{
    QFETCH(QVariant, doNotShowAgain);
    QFETCH(QVariant, shown);
    QFETCH(int, forceSwitch);
    QFETCH(bool, boxChecked);
    QFETCH(bool, escape);
    QFETCH(QVariant, storedDoNotShowAgain);
    QFETCH(QVariant, storedShown);
    {
        // The inner block destroys this object before the dialog is built, and its destructor
        // writes pending changes out.
        QSettings settings(kStore.organization, kStore.application);
        // An invalid value is skipped so that the key stays absent, which is the case the dialog
        // has to handle.
        if (doNotShowAgain.isValid())
            settings.setValue(WelcomeSettings::kDoNotShowAgain, doNotShowAgain);
        if (shown.isValid())
            settings.setValue(WelcomeSettings::kShown, shown);
    }
    WelcomeDialog dialog(nullptr, kStore, forceSwitch);
    QCheckBox *startup = dialog.findChild<QCheckBox *>(QStringLiteral("welcomeShowAtStartup"));
    QVERIFY(startup);
    QCOMPARE(startup->isChecked(), boxChecked);
    for (const QString &text : kChecklist)
        QVERIFY2(!box(dialog, text)->isChecked(), qPrintable(text));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (escape)
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        button(dialog, QStringLiteral("Close"))->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.requestedAction(), WelcomeAction::None);
    // Close accepts and Escape rejects, yet both rows expect the choice to be stored, so saving
    // cannot depend on acceptance.
    QCOMPARE(dialog.result(), escape ? int(QDialog::Rejected) : int(QDialog::Accepted));
    const QSettings settings(kStore.organization, kStore.application);
    QCOMPARE(settings.value(WelcomeSettings::kDoNotShowAgain), storedDoNotShowAgain);
    QCOMPARE(settings.value(WelcomeSettings::kShown), storedShown);
}

void TestWelcomeDialog::checklistFollowsCounts()
{
    WelcomeDialog dialog(nullptr, kStore);
    // The first count is that of recipes, although the recipe item is second in kChecklist: (3, 0,
    // 0) ticks only index 1.
    dialog.setChecklistCounts(3, 0, 0);
    QList<bool> checked;
    QList<bool> enabled;
    for (const QString &text : kChecklist) {
        checked << box(dialog, text)->isChecked();
        enabled << box(dialog, text)->isEnabled();
    }
    QCOMPARE(checked, (QList<bool>{false, true, false, false, false, false}));
    // The items that follow counts are disabled, so a click cannot contradict the data. The other
    // three stay enabled.
    QCOMPARE(enabled, (QList<bool>{false, false, false, true, true, true}));
    // A later call also unticks: the recipe count falls from 3 to 0 and its item is cleared.
    dialog.setChecklistCounts(0, 2, 5);
    QVERIFY(box(dialog, kChecklist[0])->isChecked());
    QVERIFY(!box(dialog, kChecklist[1])->isChecked());
    QVERIFY(box(dialog, kChecklist[2])->isChecked());
}

void TestWelcomeDialog::acknowledgedItems()
{
    // Seeds a duplicate and an id without a box of its own, to show that the dialog copes with
    // both and does not tidy the list when it only adds an entry.
    QSettings(kStore.organization, kStore.application)
        .setValue(WelcomeSettings::kChecklistAcknowledged,
                  QStringList{"review_diagnosis", "other", "review_diagnosis"});
    WelcomeDialog dialog(nullptr, kStore);
    QCheckBox *catalog = box(dialog, QStringLiteral("Explored the Ingredient Catalog"));
    QCheckBox *diagnosis = box(dialog, QStringLiteral("Reviewed recipe diagnosis"));
    QVERIFY(diagnosis->isChecked());
    QVERIFY(!catalog->isChecked());
    const auto stored = [] {
        return QSettings(kStore.organization, kStore.application).value(WelcomeSettings::kChecklistAcknowledged).toStringList();
    };
    catalog->click();
    QCOMPARE(stored(), (QStringList{"review_diagnosis", "other", "review_diagnosis", "explore_catalog"}));
    // Unticks and ticks again. The id was removed and then appended once, so its count is 1 and
    // not 2.
    catalog->click();
    catalog->click();
    QCOMPARE(stored().count(QStringLiteral("explore_catalog")), 1);
    // Clearing removes every copy, older duplicates too.
    diagnosis->click();
    // The id without a box stays in the list, because only the entry that belongs to the clicked
    // box is removed.
    QCOMPARE(stored(), (QStringList{"other", "explore_catalog"}));
}

void TestWelcomeDialog::actions_data()
{
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<int>("action");
    QTest::newRow("my recipes") << "Open My Recipes" << int(WelcomeAction::OpenMyRecipes);
    QTest::newRow("recipe lab") << "Try Recipe Lab" << int(WelcomeAction::TryRecipeLab);
    QTest::newRow("guided builder") << "Open Guided Builder" << int(WelcomeAction::OpenGuidedBuilder);
    QTest::newRow("catalog") << "Open Catalog" << int(WelcomeAction::OpenCatalog);
    QTest::newRow("inventory") << "Open My Inventory" << int(WelcomeAction::OpenInventory);
    // Two buttons lead to the same action. Their captions overlap, but button() compares whole
    // texts, so each row reaches its own button.
    QTest::newRow("view quick start") << "View Quick Start" << int(WelcomeAction::ShowQuickStart);
    QTest::newRow("quick start") << "Quick Start" << int(WelcomeAction::ShowQuickStart);
    QTest::newRow("website") << "Website" << int(WelcomeAction::OpenWebsite);
    QTest::newRow("support") << "Contact Support" << int(WelcomeAction::ContactSupport);
}

void TestWelcomeDialog::actions()
{
    QFETCH(QString, buttonText);
    QFETCH(int, action);
    WelcomeDialog dialog(nullptr, kStore);
    QPushButton *target = button(dialog, buttonText);
    QVERIFY(target);
    // Among these rows only the first expects the default button, the one that Enter triggers.
    QCOMPARE(target->isDefault(), buttonText == QLatin1String("Open My Recipes"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    target->click();
    QCOMPARE(int(dialog.requestedAction()), action);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Whatever closed it, the start-up choice was stored.
    QVERIFY(QSettings(kStore.organization, kStore.application).contains(WelcomeSettings::kDoNotShowAgain));
}

QTEST_MAIN(TestWelcomeDialog)
#include "TestWelcomeDialog.moc"
