#include "core/RecipeFamily.h"
#include "session/AppSession.h"
#include "storage/SettingsFile.h"
#include "storage/ShowcaseRecipes.h"
#include "support/FixtureFiles.h"

#include <QStandardPaths>
#include <QtTest>

namespace {

/** A "My Recipes" file as a hand would write it: one family, no runtime id (none is ever saved). */
const QByteArray kOneFamilyFile = R"([
  {"familyName": "Tiger Nut Crumb",
   "versions": [{"versionNumber": 1, "isActive": true, "name": "Tiger Nut Crumb",
                 "items": [{"name": "Tiger nut flour", "type": "dry", "gramsPerKg": 1000}]}]}
])";

/** The same with a family named as the first showcase, blanks and case aside. */
QByteArray fileWithFamilyNamed(const QString &name)
{
    return QStringLiteral(R"([{"familyName": "%1", "versions": [{"versionNumber": 1, "isActive": true, "name": "x"}]}])")
        .arg(name)
        .toUtf8();
}

QStringList namesOf(const QList<RecipeFamily> &families)
{
    QStringList names;
    for (const RecipeFamily &family : families)
        names.append(family.familyName);
    return names;
}

QStringList showcaseNames()
{
    QStringList names;
    for (const Recipe &recipe : ShowcaseRecipes())
        names.append(recipe.name);
    return names;
}

/** The families of `families` whose runtime id is blank. */
QStringList withoutRuntimeId(const QList<RecipeFamily> &families)
{
    QStringList names;
    for (const RecipeFamily &family : families) {
        if (family.recipeId.trimmed().isEmpty())
            names.append(family.familyName);
    }
    return names;
}

} // namespace

/*
 * What the session holds of the recipe files once it has read them: every
 * family with the runtime id the views follow it by, and the built-in
 * showcases beside the user's families while the settings show them. Every
 * view reads the lists from here, so none may have to add either itself.
 */
class TestSessionRecipeFamilies : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void readFamiliesCarryRuntimeIdsAndShowcases_data();
    void readFamiliesCarryRuntimeIdsAndShowcases();
    void storedFamiliesKeepOrGetARuntimeId_data();
    void storedFamiliesKeepOrGetARuntimeId();
};

void TestSessionRecipeFamilies::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("QvnTestSessionRecipeFamilies"));
}

void TestSessionRecipeFamilies::readFamiliesCarryRuntimeIdsAndShowcases_data()
{
    QTest::addColumn<bool>("showcasesShown");
    QTest::addColumn<QByteArray>("myRecipesFile");
    QTest::addColumn<QStringList>("expectedNames");

    const QStringList showcases = showcaseNames();
    QVERIFY(showcases.size() == 3);
    QTest::addRow("first start, showcases shown") << true << QByteArray() << showcases;
    QTest::addRow("first start, showcases hidden") << false << QByteArray() << QStringList();
    QTest::addRow("a user family, showcases shown")
        << true << kOneFamilyFile << (QStringList{QStringLiteral("Tiger Nut Crumb")} + showcases);
    QTest::addRow("a user family, showcases hidden")
        << false << kOneFamilyFile << QStringList{QStringLiteral("Tiger Nut Crumb")};
    // The user's family of a showcase's name keeps its place; no second one joins it.
    const QString taken = QStringLiteral("  ") + showcases.first().toUpper() + QStringLiteral(" ");
    QTest::addRow("a family named as a showcase")
        << true << fileWithFamilyNamed(taken) << (QStringList{taken} + showcases.mid(1));
}

void TestSessionRecipeFamilies::readFamiliesCarryRuntimeIdsAndShowcases()
{
    QFETCH(bool, showcasesShown);
    QFETCH(QByteArray, myRecipesFile);
    QFETCH(QStringList, expectedNames);

    TestSupport::TemporaryDataFolder dir;
    QVERIFY(dir.isValid());
    AppSettings settings;
    settings.showPrebuiltRecipes = showcasesShown;
    QVERIFY(saveSettingsJson(dir.filePath(QStringLiteral("settings.json")), settings).ok);
    if (!myRecipesFile.isEmpty())
        QVERIFY(dir.write(QStringLiteral("recipes_autosave.json"), myRecipesFile));
    QVERIFY(dir.write(QStringLiteral("recipe_lab_autosave.json"), kOneFamilyFile));

    AppSession session;
    session.setDataDirectory(dir.path());
    session.loadAll();

    QCOMPARE(namesOf(session.myRecipeFamilies()), expectedNames);
    QCOMPARE(withoutRuntimeId(session.myRecipeFamilies()), QStringList());
    // The Lab gets ids, never showcases.
    QCOMPARE(namesOf(session.recipeLabFamilies()), QStringList{QStringLiteral("Tiger Nut Crumb")});
    QCOMPARE(withoutRuntimeId(session.recipeLabFamilies()), QStringList());
    QStringList ids;
    for (const RecipeFamily &family : session.myRecipeFamilies() + session.recipeLabFamilies())
        ids.append(family.recipeId);
    ids.removeDuplicates();
    QCOMPARE(ids.size(), expectedNames.size() + 1);
}

void TestSessionRecipeFamilies::storedFamiliesKeepOrGetARuntimeId_data()
{
    QTest::addColumn<int>("road");
    QTest::addRow("installed quietly") << 0;
    QTest::addRow("set as an edit") << 1;
    QTest::addRow("stored in place") << 2;
}

void TestSessionRecipeFamilies::storedFamiliesKeepOrGetARuntimeId()
{
    QFETCH(int, road);

    RecipeFamily kept;
    kept.familyName = QStringLiteral("Kept");
    kept.recipeId = QStringLiteral("runtime-kept");
    RecipeFamily blank;
    blank.familyName = QStringLiteral("Blank");
    blank.recipeId = QStringLiteral("  ");

    for (const AppSession::RecipeList list : {AppSession::RecipeList::MyRecipes, AppSession::RecipeList::RecipeLab}) {
        AppSession session;
        const bool lab = list == AppSession::RecipeList::RecipeLab;
        const auto families = [&] { return lab ? session.recipeLabFamilies() : session.myRecipeFamilies(); };
        const QList<RecipeFamily> both{kept, blank};
        switch (road) {
        case 0:
            lab ? session.installRecipeLabFamilies(both) : session.installMyRecipeFamilies(both);
            break;
        case 1:
            lab ? session.setLabRecipeFamilies(both) : session.setRecipeFamilies(both);
            break;
        default:
            lab ? session.installRecipeLabFamilies({kept, kept}) : session.installMyRecipeFamilies({kept, kept});
            QVERIFY(session.storeRecipeFamily(list, 1, blank, false));
            break;
        }
        QCOMPARE(families().size(), 2);
        QCOMPARE(families().at(0).recipeId, QStringLiteral("runtime-kept"));
        const QString given = families().at(1).recipeId;
        QVERIFY2(!given.trimmed().isEmpty() && given != kept.recipeId, qPrintable(given));
        // Given once: storing the list again keeps it.
        session.installMyRecipeFamilies(session.myRecipeFamilies());
        session.installRecipeLabFamilies(session.recipeLabFamilies());
        QCOMPARE(families().at(1).recipeId, given);
    }
}

QTEST_GUILESS_MAIN(TestSessionRecipeFamilies)
#include "TestSessionRecipeFamilies.moc"
