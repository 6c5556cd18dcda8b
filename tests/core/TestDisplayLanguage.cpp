#include "core/DisplayLanguage.h"

#include <QtTest>

// Caches of names key on the language: two values that may give other names must
// never compare equal (a cached name would answer the wrong request), while blanks
// around a code and the word "system" make no difference.
class TestDisplayLanguage : public QObject
{
    Q_OBJECT
private slots:
    void sameNamesCompareEqual_data();
    void sameNamesCompareEqual();
};

void TestDisplayLanguage::sameNamesCompareEqual_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<bool>("aEnglish");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("bEnglish");
    QTest::addColumn<bool>("equal");
    QTest::addRow("same code") << "de" << false << "de" << false << true;
    QTest::addRow("blanks around a code") << " de " << false << "de" << false << true;
    QTest::addRow("system is no code") << "system" << false << "" << false << true;
    QTest::addRow("system is not English") << "system" << false << "en" << false << false;
    QTest::addRow("other code") << "de" << false << "pl" << false << false;
    QTest::addRow("English names forced") << "de" << true << "de" << false << false;
    QTest::addRow("code case counts") << "DE" << false << "de" << false << false;
}

void TestDisplayLanguage::sameNamesCompareEqual()
{
    QFETCH(QString, a);
    QFETCH(bool, aEnglish);
    QFETCH(QString, b);
    QFETCH(bool, bEnglish);
    QFETCH(bool, equal);
    const DisplayLanguage first{a, aEnglish};
    const DisplayLanguage second{b, bEnglish};
    QCOMPARE(first == second, equal);
    QCOMPARE(second == first, equal);
    QCOMPARE(first != second, !equal);
}

QTEST_GUILESS_MAIN(TestDisplayLanguage)
#include "TestDisplayLanguage.moc"
