/*
 * Checks two rules of the user interface with Qt Test: which language code is chosen from a stored
 * setting and the system locale, and how long a splash waits before it fades. Both run from
 * tables, where each _data slot fills the rows that the slot of the same name fetches by column
 * name. A third test asks the translations built into the program directly.
 */
#include "platform/InterfaceLanguage.h"

#include <QtTest>

class TestInterfaceLanguage : public QObject
{
    Q_OBJECT
private slots:
    void chooseLanguage_data();
    void chooseLanguage();
    void compiledTranslationsExist();
    void fadeDelay_data();
    void fadeDelay();
};

void TestInterfaceLanguage::chooseLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("systemLocale");
    QTest::addColumn<QString>("expected");

    QTest::addRow("default en") << "en" << "de_DE" << "en";
    QTest::addRow("system on German locale") << "system" << "de_DE" << "de";
    QTest::addRow("empty on German locale") << "" << "de_AT" << "de";
    QTest::addRow("system on English locale") << "system" << "en_US" << "en";
    QTest::addRow("system on Czech locale has no translation") << "system" << "cs_CZ" << "en";
    // The setting is compared with regard to case, so "System" does not ask the locale but comes
    // back unchanged, like any other explicit code.
    QTest::addRow("System with capital S is a code") << "System" << "de_DE" << "System";
    QTest::addRow("explicit code kept without checking") << "xx" << "de_DE" << "xx";
    QTest::addRow("explicit French") << "fr" << "de_DE" << "fr";
    QTest::addRow("system on C locale") << "system" << "C" << "en";
}

void TestInterfaceLanguage::chooseLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QString, systemLocale);
    QFETCH(QString, expected);
    const QStringList available{"de", "es", "fr", "hr", "it", "nl", "pl", "sl"};
    // Stands in for the real lookup, so the table does not depend on the built-in translations.
    // English is not in the list: "en" is the result when the locale's language is not found.
    const auto exists = [&](const QString &code) { return available.contains(code); };
    QCOMPARE(chooseInterfaceLanguage(stored, systemLocale, exists), expected);
}

void TestInterfaceLanguage::compiledTranslationsExist()
{
    for (const char *code : {"de", "es", "fr", "hr", "it", "nl", "pl", "sl"})
        QVERIFY2(interfaceTranslationExists(QString::fromLatin1(code)), code);
    QVERIFY(!interfaceTranslationExists(QStringLiteral("en")));
    QVERIFY(!interfaceTranslationExists(QStringLiteral("cs")));
}

void TestInterfaceLanguage::fadeDelay_data()
{
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<int>("expectedDelayMs");

    // The delay fills up to 2300 ms in all but is at least 300 ms: 2300 - 350 = 1950, while 2300 -
    // 2001 = 299 is raised to 300.
    QTest::addRow("fast window: splash up 2300 ms in all") << qint64(350) << 1950;
    QTest::addRow("exactly 2000 ms") << qint64(2000) << 300;
    QTest::addRow("just over 2000 ms") << qint64(2001) << 300;
    QTest::addRow("slow window: 300 ms after finalizing") << qint64(5250) << 300;
    QTest::addRow("immediately") << qint64(0) << 2300;
}

void TestInterfaceLanguage::fadeDelay()
{
    QFETCH(qint64, elapsedMs);
    QFETCH(int, expectedDelayMs);
    QCOMPARE(splashFadeDelayMs(elapsedMs), expectedDelayMs);
}

QTEST_GUILESS_MAIN(TestInterfaceLanguage)
#include "TestInterfaceLanguage.moc"
