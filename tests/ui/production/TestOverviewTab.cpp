#include "ui/production/OverviewTab.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

class TestOverviewTab : public QObject
{
    Q_OBJECT
private slots:
    void selectMonth_data();
    void selectMonth();
    void headerOffersMonthChoiceAndAbout();
};

void TestOverviewTab::selectMonth_data()
{
    const QDate today = QDate::currentDate();
    const QDate thisMonth(today.year(), today.month(), 1);
    QTest::addColumn<QDate>("chosen");
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<bool>("nextEnabled");
    QTest::addRow("a day in an earlier month") << QDate(2024, 3, 17) << QDate(2024, 3, 1) << true;
    QTest::addRow("this month") << today << thisMonth << false;
    QTest::addRow("a later month reads as this one") << thisMonth.addMonths(5) << thisMonth << false;
    QTest::addRow("an invalid date keeps the month") << QDate() << thisMonth << false;
}

void TestOverviewTab::selectMonth()
{
    QFETCH(QDate, chosen);
    QFETCH(QDate, shown);
    QFETCH(bool, nextEnabled);
    OverviewTab tab;
    tab.selectMonth(chosen);
    QCOMPARE(tab.selectedMonth(), shown);
    auto *next = tab.findChildren<QPushButton *>().value(1);
    QVERIFY(next);
    QCOMPARE(next->text(), QStringLiteral("→"));
    QCOMPARE(next->isEnabled(), nextEnabled);
}

void TestOverviewTab::headerOffersMonthChoiceAndAbout()
{
    OverviewTab tab;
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
    for (const QLabel *label : tab.findChildren<QLabel *>())
        texts << label->text();
    const QString all = texts.join(QLatin1Char('\n'));
    for (const char *expected : {"Overview Dashboard", "This Month", "Top Recipe", "Inventory Alerts"})
        QVERIFY2(all.contains(QLatin1String(expected)), expected);
}

QTEST_MAIN(TestOverviewTab)
#include "TestOverviewTab.moc"
