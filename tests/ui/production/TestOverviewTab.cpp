/*
 * Tests OverviewTab on a workbench over a loaded catalog session: which month it settles on for a
 * given date, and what its header offers. Each test builds its own tab on the stack, so the tab is
 * gone before cleanup() frees the workbench it points to.
 */
#include "ui/production/OverviewTab.h"

#include "platform/InstallDataPath.h"
#include "session/AppSession.h"
#include "support/CatalogSessionFixture.h"
#include "workbench/production/ProductionWorkbench.h"

#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

class TestOverviewTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void selectMonth_data();
    void selectMonth();
    void headerOffersMonthChoiceAndAbout();

private:
    QTemporaryDir m_install;
    // Held by pointer so that init() can replace it: every test and every data row starts with an
    // empty directory.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<AppSession> m_session;
    std::unique_ptr<ProductionWorkbench> m_workbench;
};

void TestOverviewTab::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_install.isValid());
    // Set once, before init() builds the first session, so no session starts with the real install
    // directory.
    setInstallDataDirOverride(m_install.path());
}

void TestOverviewTab::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_session = CatalogSessionFixture::loadedSession(m_root->filePath(QStringLiteral("data")));
    m_workbench = std::make_unique<ProductionWorkbench>(m_session.get(), nullptr);
}

void TestOverviewTab::cleanup()
{
    // Reverse order of init(): the workbench holds a pointer to the session, and the session's
    // data path lies inside m_root, which is deleted from disk when reset.
    m_workbench.reset();
    m_session.reset();
    m_root.reset();
}

void TestOverviewTab::selectMonth_data()
{
    const QDate today = QDate::currentDate();
    const QDate thisMonth(today.year(), today.month(), 1);
    QTest::addColumn<QDate>("chosen");
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<bool>("nextEnabled");
    // The day is dropped: 17 March 2024 reads as 1 March 2024. A past month has a following one to
    // go to, so the next button is enabled.
    QTest::addRow("a day in an earlier month") << QDate(2024, 3, 17) << QDate(2024, 3, 1) << true;
    QTest::addRow("this month") << today << thisMonth << false;
    // If today were 10 June, the tab would be asked for 1 November and must show 1 June, with no
    // way forward.
    QTest::addRow("a later month reads as this one") << thisMonth.addMonths(5) << thisMonth << false;
    QTest::addRow("an invalid date keeps the month") << QDate() << thisMonth << false;
}

void TestOverviewTab::selectMonth()
{
    QFETCH(QDate, chosen);
    QFETCH(QDate, shown);
    QFETCH(bool, nextEnabled);
    OverviewTab tab(m_workbench.get());
    tab.selectMonth(chosen);
    QCOMPARE(tab.selectedMonth(), shown);
    // Taken by position, the second push button found; value() gives null if there are fewer than
    // two, and the arrow text confirms the right one was hit.
    auto *next = tab.findChildren<QPushButton *>().value(1);
    QVERIFY(next);
    QCOMPARE(next->text(), QStringLiteral("→"));
    QCOMPARE(next->isEnabled(), nextEnabled);
}

void TestOverviewTab::headerOffersMonthChoiceAndAbout()
{
    OverviewTab tab(m_workbench.get());
    QPushButton *select = nullptr;
    for (QPushButton *button : tab.findChildren<QPushButton *>()) {
        if (button->accessibleName() == QStringLiteral("Select month"))
            select = button;
    }
    QVERIFY(select);
    auto *info = tab.findChild<QToolButton *>(QStringLiteral("overviewInfoButton"));
    QVERIFY(info);
    QCOMPARE(info->accessibleName(), QStringLiteral("About Overview"));
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    info->click();
    // The panel names the dashboard and its three sections.
    QStringList texts;
    // Read after the click, from all labels below the tab, so the panel has to be a descendant of
    // the tab to be found.
    for (const QLabel *label : tab.findChildren<QLabel *>())
        texts << label->text();
    const QString all = texts.join(QLatin1Char('\n'));
    for (const char *expected : {"Overview Dashboard", "This Month", "Top Recipe", "Inventory Alerts"})
        QVERIFY2(all.contains(QLatin1String(expected)), expected);
}

QTEST_MAIN(TestOverviewTab)
#include "TestOverviewTab.moc"
