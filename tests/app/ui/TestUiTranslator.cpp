#include "app/ui/UiTranslator.h"

#include <QCoreApplication>
#include <QtTest>

/**
 * Plural forms through the process translator: Polish has three forms and
 * Slovenian four, so a count picks a form only when the compiled translation
 * carries every form and the language's plural rule is applied.
 */
class TestUiTranslator : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void pluralFormFollowsTheCount_data();
    void pluralFormFollowsTheCount();
    void englishAgainAfterSwitchingBack_data();
    void englishAgainAfterSwitchingBack();
    void qtOwnTextsFollowTheLanguage_data();
    void qtOwnTextsFollowTheLanguage();
    void numbersFollowTheLanguage_data();
    void numbersFollowTheLanguage();
};

namespace {

// The text QDialogButtonBox shows on its standard Cancel button.
QString cancelButton()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

QString andMore(int count)
{
    return QCoreApplication::translate("RecipeCharacter", "and %n more", nullptr, count);
}

} // namespace

void TestUiTranslator::cleanup()
{
    installUiTranslator(QStringLiteral("en"));
}

void TestUiTranslator::pluralFormFollowsTheCount_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");

    // Polish: one; few for 2-4 (and 22-24, not 12-14); many for the rest.
    QTest::newRow("pl 1") << "pl" << 1 << QStringLiteral("i 1 inny");
    QTest::newRow("pl 2") << "pl" << 2 << QStringLiteral("i 2 inne");
    QTest::newRow("pl 3") << "pl" << 3 << QStringLiteral("i 3 inne");
    QTest::newRow("pl 5") << "pl" << 5 << QStringLiteral("i 5 innych");
    QTest::newRow("pl 12") << "pl" << 12 << QStringLiteral("i 12 innych");
    QTest::newRow("pl 22") << "pl" << 22 << QStringLiteral("i 22 inne");

    // Slovenian: by the last two digits, 1, 2, 3-4 and the rest.
    QTest::newRow("sl 1") << "sl" << 1 << QStringLiteral("in še 1 drug");
    QTest::newRow("sl 2") << "sl" << 2 << QStringLiteral("in še 2 druga");
    QTest::newRow("sl 3") << "sl" << 3 << QStringLiteral("in še 3 drugi");
    QTest::newRow("sl 5") << "sl" << 5 << QStringLiteral("in še 5 drugih");
    QTest::newRow("sl 22") << "sl" << 22 << QStringLiteral("in še 22 drugih");
    QTest::newRow("sl 102") << "sl" << 102 << QStringLiteral("in še 102 druga");
}

void TestUiTranslator::pluralFormFollowsTheCount()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, expected);

    installUiTranslator(language);
    QCOMPARE(andMore(count), expected);
}

void TestUiTranslator::englishAgainAfterSwitchingBack_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("pl") << "pl";
    QTest::newRow("sl") << "sl";
}

void TestUiTranslator::englishAgainAfterSwitchingBack()
{
    QFETCH(QString, language);

    installUiTranslator(language);
    QVERIFY(andMore(2) != QStringLiteral("and 2 more"));

    installUiTranslator(QStringLiteral("en"));
    QCOMPARE(andMore(1), QStringLiteral("and 1 more"));
    QCOMPARE(andMore(2), QStringLiteral("and 2 more"));
    QCOMPARE(andMore(22), QStringLiteral("and 22 more"));
}

void TestUiTranslator::qtOwnTextsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("de") << "de" << QStringLiteral("Abbrechen");
    QTest::newRow("pl") << "pl" << QStringLiteral("Anuluj");
}

void TestUiTranslator::qtOwnTextsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);

    installUiTranslator(language);
    QCOMPARE(cancelButton(), expected);
    // Qt's translator goes with the language: German buttons must not stay after a switch.
    installUiTranslator(QStringLiteral("en"));
    QCOMPARE(cancelButton(), QStringLiteral("Cancel"));
}

void TestUiTranslator::numbersFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("de") << "de" << QStringLiteral("12.345,5");
    QTest::newRow("pl") << "pl" << QStringLiteral("12\u00a0345,5");
    QTest::newRow("fr") << "fr" << QStringLiteral("12\u202f345,5");
}

void TestUiTranslator::numbersFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);

    installUiTranslator(language);
    QCOMPARE(QLocale().toString(12345.5, 'f', 1), expected);
    // Back in English the system's format stands again (the tests run with the C locale).
    installUiTranslator(QStringLiteral("en"));
    QCOMPARE(QLocale().toString(12345.5, 'f', 1), QLocale::system().toString(12345.5, 'f', 1));
}

QTEST_MAIN(TestUiTranslator)
#include "TestUiTranslator.moc"
