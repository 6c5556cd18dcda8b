#include "guided/GuidedSuggestionKeywords.h"

#include <QTest>

class TestGuidedSuggestionKeywords : public QObject
{
    Q_OBJECT

private slots:
    void strategies_data()
    {
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("secondary");
        QTest::addColumn<QString>("budget");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("keywords");
        QTest::addRow("balanced boilie economy")
            << QStringLiteral("Balanced") << QStringLiteral("Low leakage") << QStringLiteral("Economy") << 0
            << QStringLiteral("fishmeal, birdfood, cereal, binder, semolina, wheat, casein, wheat gluten, low leakage, "
                              "maize, soya");
        QTest::addRow("empty wafter") << QString() << QString() << QString() << 1
                                      << QStringLiteral("wafter, cork, density, egg albumin, semolina");
        QTest::addRow("premium competition") << QString() << QStringLiteral("Premium / competition")
                                             << QStringLiteral("Premium") << 0
                                             << QStringLiteral("krill, glm, liver, hydrolysate, yeast extract, "
                                                               "fishmeal, birdfood, binder, cereal, premium");
        QTest::addRow("lower case label") << QStringLiteral("balanced") << QString() << QString() << 7 << QString();
        QTest::addRow("budget balanced adds nothing") << QString() << QString() << QStringLiteral("Balanced") << 7
                                                      << QString();
    }

    void strategies()
    {
        QFETCH(QString, primary);
        QFETCH(QString, secondary);
        QFETCH(QString, budget);
        QFETCH(int, type);
        QFETCH(QString, keywords);
        QCOMPARE(labGuidedStrategySuggestions(primary, secondary, budget, type).join(QStringLiteral(", ")), keywords);
    }

    void shelfStablePopup()
    {
        const QStringList list = labGuidedStrategySuggestions(QStringLiteral("Shelf stable"), QString(), QString(), 2);
        QCOMPARE(list.size(), 28);
        QCOMPARE(list.mid(0, 23), guidedPreservationKeywords());
        QCOMPARE(list.last(), QStringLiteral("egg albumin"));
    }

    void purposes_data()
    {
        QTest::addColumn<QString>("purpose");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addRow(" Hookbait ") << QStringLiteral(" Hookbait ") << 6 << QStringLiteral("binder");
        QTest::addRow("hookbait lower case") << QStringLiteral("hookbait") << 0 << QString();
        QTest::addRow("feeding boilie") << QStringLiteral("Feeding boilie") << 39 << QStringLiteral("fishmeal");
        QTest::addRow("shelf-stable wafter") << QStringLiteral("Shelf-stable wafter") << 25 << QStringLiteral("wafter");
        QTest::addRow("custom") << QStringLiteral("Custom / experimental") << 0 << QString();
        QTest::addRow("blank") << QStringLiteral("   ") << 0 << QString();
    }

    void purposes()
    {
        QFETCH(QString, purpose);
        QFETCH(int, count);
        QFETCH(QString, first);
        const QStringList list = labGuidedPurposeSuggestions(purpose);
        QCOMPARE(list.size(), count);
        if (count > 0)
            QCOMPARE(list.first(), first);
    }
};

QTEST_GUILESS_MAIN(TestGuidedSuggestionKeywords)
#include "TestGuidedSuggestionKeywords.moc"
