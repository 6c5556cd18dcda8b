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
    void namesFollowTheLocalizer_data();
    void namesFollowTheLocalizer();
    void editedRowIsNamedAnew_data();
    void editedRowIsNamedAnew();
    void namesFollowTheRequest();
};

void TestRowDisplayNames::initTestCase()
{
    QVERIFY(m_home.isValid());
    TestSupport::useSettingsHome(m_home.path());
    QCoreApplication::setOrganizationName(QStringLiteral("QvnTests"));
    IngredientNameLocalizer::setResourcePathPattern(
        TestPaths::testDataFile(QStringLiteral("localizer/translations_%1.json")));
}

void TestRowDisplayNames::namesFollowTheLocalizer_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("forceEnglish");
    QTest::addRow("German") << "de" << false;
    QTest::addRow("German, names forced to English") << "de" << true;
    QTest::addRow("English") << "en" << false;
    QTest::addRow("system's language") << "" << false;
}

void TestRowDisplayNames::namesFollowTheLocalizer()
{
    QFETCH(QString, language);
    QFETCH(bool, forceEnglish);
    const IngredientCatalog catalog{namedRow("krill_meal", "Krill meal"), namedRow("fish_oil", "Fish oil"),
                                    namedRow("krill_meal", "My krill", true)};
    const DisplayLanguage plain{language, false};
    const DisplayLanguage asked{language, forceEnglish};
    const auto expectIn = [&](const DisplayLanguage &names) {
        for (const Ingredient &row : catalog) {
            const QString shown = RowDisplayNames::displayNameIn(row, names);
            QCOMPARE(shown, IngredientNameLocalizer::displayName(row, names));
        }
    };
    expectIn(plain);
    expectIn(plain);
    // The same rows asked for with English names forced are named anew, not from the memo.
    expectIn(asked);
    if (language == QLatin1String("de")) {
        QCOMPARE(RowDisplayNames::displayNameIn(catalog.at(0), asked),
                 forceEnglish ? QStringLiteral("Krill meal") : QStringLiteral("Krillmehl"));
    }
    // Another thread shares what this one remembered, and gets the same names.
    QString onWorker;
    std::thread worker([&] { onWorker = RowDisplayNames::displayNameIn(catalog.at(1), asked); });
    worker.join();
    QCOMPARE(onWorker, IngredientNameLocalizer::displayName(catalog.at(1), asked));
    QCOMPARE(RowDisplayNames::displayNameIn(catalog.at(2), asked), QStringLiteral("My krill"));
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
    const DisplayLanguage de = displayLanguageOf(QStringLiteral("de"));
    IngredientCatalog catalog{namedRow("fish_oil", "Fish oil")};
    QCOMPARE(RowDisplayNames::displayNameIn(catalog.at(0), de), QStringLiteral("Fischöl"));
    catalog[0].name = name;
    catalog[0].userAdded = userAdded;
    QCOMPARE(RowDisplayNames::displayNameIn(catalog.at(0), de), IngredientNameLocalizer::displayName(catalog.at(0), de));
    QCOMPARE(RowDisplayNames::displayNameIn(catalog.at(0), de), shown);
}

// Two requests in two languages in one process: each gets its own names, and a
// name remembered for one never answers for the other.
void TestRowDisplayNames::namesFollowTheRequest()
{
    const Ingredient row = namedRow("fish_oil", "Fish oil");
    QStringList shown;
    for (const char *code : {"en", "de", "en", "pl"}) {
        const DisplayLanguage language = displayLanguageOf(QString::fromLatin1(code));
        shown << RowDisplayNames::displayNameIn(row, language);
        QCOMPARE(RowDisplayNames::lineDisplayNameIn(row.id, row.name, language), shown.last());
    }
    // No Polish names file: Polish falls back to the English names.
    QCOMPARE(shown, (QStringList{"Fish Oil", QStringLiteral("Fischöl"), "Fish Oil", "Fish Oil"}));
}

QTEST_GUILESS_MAIN(TestRowDisplayNames)
#include "TestRowDisplayNames.moc"
