#include "analysis/catalogprep/RowDisplayNames.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/Ingredient.h"
#include "support/FixturePaths.h"
#include "support/ForceEnglishNames.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

namespace {

Ingredient namedRow(const char *id, const char *name, bool userAdded = false)
{
    Ingredient row;
    row.id = QString::fromLatin1(id);
    row.name = QString::fromUtf8(name);
    row.userAdded = userAdded;
    return row;
}

} // namespace

// The shown name of a row, remembered for every thread, must always be the one
// the localizer gives now.
class TestRowDisplayNames : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void namesFollowTheLocalizer_data();
    void namesFollowTheLocalizer();
    void editedRowIsNamedAnew_data();
    void editedRowIsNamedAnew();
    void namesFollowTheInterfaceLanguage_data();
    void namesFollowTheInterfaceLanguage();
};

void TestRowDisplayNames::initTestCase()
{
    QVERIFY(m_home.isValid());
    TestSupport::useSettingsHome(m_home.path());
    QCoreApplication::setOrganizationName(QStringLiteral("QvnTests"));
    IngredientNameLocalizer::setResourcePathPattern(
        TestPaths::testDataFile(QStringLiteral("localizer/translations_%1.json")));
    IngredientNameLocalizer::setInterfaceLanguage(QStringLiteral("en"));
}

void TestRowDisplayNames::cleanupTestCase()
{
    QVERIFY(TestSupport::setForceEnglishNames(m_home.path(), false));
}

void TestRowDisplayNames::namesFollowTheLocalizer_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("forceEnglish");
    QTest::addRow("German") << "de" << false;
    QTest::addRow("German, names forced to English") << "de" << true;
    QTest::addRow("English") << "en" << false;
    QTest::addRow("interface language") << "" << false;
}

void TestRowDisplayNames::namesFollowTheLocalizer()
{
    QFETCH(QString, language);
    QFETCH(bool, forceEnglish);
    const IngredientCatalog catalog{namedRow("krill_meal", "Krill meal"), namedRow("fish_oil", "Fish oil"),
                                    namedRow("krill_meal", "My krill", true)};
    QVERIFY(TestSupport::setForceEnglishNames(m_home.path(), false));
    const auto expectNow = [&] {
        for (const Ingredient &row : catalog) {
            const QString shown = RowDisplayNames::displayNameIn(row, language);
            QCOMPARE(shown, IngredientNameLocalizer::displayNameIn(row, language));
        }
    };
    expectNow();
    expectNow();
    // A change of the names (the switch bumps their revision) is seen at once.
    QVERIFY(TestSupport::setForceEnglishNames(m_home.path(), forceEnglish));
    expectNow();
    if (language == QLatin1String("de")) {
        QCOMPARE(RowDisplayNames::displayNameIn(catalog.at(0), language),
                 forceEnglish ? QStringLiteral("Krill meal") : QStringLiteral("Krillmehl"));
    }
    // Another thread shares what this one remembered, and gets the same names.
    QString onWorker;
    std::thread worker([&] { onWorker = RowDisplayNames::displayNameIn(catalog.at(1), language); });
    worker.join();
    QCOMPARE(onWorker, IngredientNameLocalizer::displayNameIn(catalog.at(1), language));
    QCOMPARE(RowDisplayNames::displayNameIn(catalog.at(2), language), QStringLiteral("My krill"));
}

void TestRowDisplayNames::editedRowIsNamedAnew_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("userAdded");
    QTest::addColumn<QString>("shown");
    QTest::addRow("built-in name") << "Fish oil" << false << QStringLiteral("Fischöl");
    QTest::addRow("renamed by the user") << "My oil" << false << "My oil";
    QTest::addRow("built-in name, added by the user") << "Fish oil" << true << "Fish oil";
    QTest::addRow("name given as the German one") << "Fischöl" << false << QStringLiteral("Fischöl");
}

// An edit of the row at the same place (its name, whether the user added it)
// must never be answered with the name remembered before it.
void TestRowDisplayNames::editedRowIsNamedAnew()
{
    QFETCH(QString, name);
    QFETCH(bool, userAdded);
    QFETCH(QString, shown);
    QVERIFY(TestSupport::setForceEnglishNames(m_home.path(), false));
    const QString de = QStringLiteral("de");
    IngredientCatalog catalog{namedRow("fish_oil", "Fish oil")};
    QCOMPARE(RowDisplayNames::displayNameIn(catalog.at(0), de), QStringLiteral("Fischöl"));
    catalog[0].name = name;
    catalog[0].userAdded = userAdded;
    QCOMPARE(RowDisplayNames::displayNameIn(catalog.at(0), de), IngredientNameLocalizer::displayNameIn(catalog.at(0), de));
    QCOMPARE(RowDisplayNames::displayNameIn(catalog.at(0), de), shown);
}

void TestRowDisplayNames::namesFollowTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addRow("no language") << "";
    QTest::addRow("system") << "system";
}

// No language, or "system", stands for the interface's, which changes without a
// new names revision: a name remembered in one must not answer for the other.
void TestRowDisplayNames::namesFollowTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QVERIFY(TestSupport::setForceEnglishNames(m_home.path(), false));
    const Ingredient row = namedRow("fish_oil", "Fish oil");
    for (const char *interface : {"en", "de", "en"}) {
        IngredientNameLocalizer::setInterfaceLanguage(QString::fromLatin1(interface));
        const QString now = IngredientNameLocalizer::displayNameIn(row, language);
        QCOMPARE(RowDisplayNames::displayNameIn(row, language), now);
        QCOMPARE(RowDisplayNames::lineDisplayNameIn(row.id, row.name, language), now);
        if (qstrcmp(interface, "de") == 0)
            QCOMPARE(now, QStringLiteral("Fischöl"));
    }
    IngredientNameLocalizer::setInterfaceLanguage(QStringLiteral("en"));
}

QTEST_GUILESS_MAIN(TestRowDisplayNames)
#include "TestRowDisplayNames.moc"
