#include "app/ui/MainWindow.h"
#include "app/ui/UiTranslator.h"
#include "support/ui/JourneyWindow.h"

#include <QDateEdit>
#include <QtTest>

/**
 * The production screens in the language the user reads: the dates of the production log's
 * filters in the language's own form.
 */
class TestJourneyProductionLanguage : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void logFilterDatesInTheLanguagesForm_data();
    void logFilterDatesInTheLanguagesForm();
};

void TestJourneyProductionLanguage::cleanup()
{
    installUiTranslator(QStringLiteral("en"));
}

void TestJourneyProductionLanguage::logFilterDatesInTheLanguagesForm_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    // English keeps the system's regional form, the C locale's under the tests.
    QTest::addRow("English") << QStringLiteral("en") << QStringLiteral("3 Jan 2027");
    QTest::addRow("German") << QStringLiteral("de") << QStringLiteral("03.01.27");
}

/**
 * The From and To dates of the log's filters show 3 January 2027 as the rest of the program
 * writes a date in the language: German showed "2027-01-03" there beside "03.01.27" on the label.
 */
void TestJourneyProductionLanguage::logFilterDatesInTheLanguagesForm()
{
    QFETCH(QString, language);
    QFETCH(QString, shown);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(1280, 800));
    QVERIFY(language == QLatin1String("en") || journey.switchLanguage(language, 1280, 800));
    QWidget *log = journey.openTab(MainWindow::ProductionLogTab);
    const QList<QDateEdit *> dates = log->findChildren<QDateEdit *>();
    QCOMPARE(dates.size(), 2);
    for (QDateEdit *date : dates) {
        date->setDate(QDate(2027, 1, 3));
        QCOMPARE(date->text(), shown);
    }
}

QTEST_MAIN(TestJourneyProductionLanguage)
#include "TestJourneyProductionLanguage.moc"
