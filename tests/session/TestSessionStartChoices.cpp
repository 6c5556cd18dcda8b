#include "session/AppSession.h"
#include "storage/PersistenceManager.h"
#include "storage/RecipeFamilyFile.h"
#include "storage/SettingsFile.h"
#include "storage/ShowcaseRecipes.h"

#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

/* What start-up decides before the window exists: the language and its names, and whether a recipe file needs recovery. */
class TestSessionStartChoices : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void languageChoice_data();
    void languageChoice();
    void englishNamesFollowTheStore_data();
    void englishNamesFollowTheStore();
    void emptyListSavedOnPurposeIsNotRecovered();

private:
    QTemporaryDir m_home;
};

void TestSessionStartChoices::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral(".config"))));
    QStandardPaths::setTestModeEnabled(true);
}

void TestSessionStartChoices::languageChoice_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("settingsFile");
    QTest::addColumn<QString>("expected");
    // The tests run under the C locale, which has no translation of its own.
    QTest::newRow("the file wins over the copy") << "de" << "fr" << "fr";
    QTest::newRow("copy says system") << "system" << "fr" << "fr";
    QTest::newRow("nothing before") << "" << "nl" << "nl";
    QTest::newRow("system everywhere") << "system" << "system" << "en";
    QTest::newRow("blank before") << "  " << "system" << "en";
    // An older version kept the choice only in the platform settings.
    QTest::newRow("only the copy names one") << "de" << "system" << "de";
}

void TestSessionStartChoices::languageChoice()
{
    QFETCH(QString, before);
    QFETCH(QString, settingsFile);
    QFETCH(QString, expected);
    QVERIFY2(QLocale::system().name().left(2) == QLatin1String("C") || QLocale::system().name().startsWith("en"),
             qPrintable(QLocale::system().name()));
    // The session reads no language from the platform settings: what it is given is all it knows.
    QSettings store(QStringLiteral("Quorvane"), QStringLiteral("QVN"));
    store.clear();
    store.setValue(QStringLiteral("language"), QStringLiteral("it"));
    store.sync();
    QTemporaryDir dir;
    AppSettings settings;
    settings.language = settingsFile;
    QVERIFY(saveSettingsJson(dir.filePath(QStringLiteral("settings.json")), settings).ok);

    AppSession session;
    QVERIFY(session.interfaceLanguage().isEmpty());
    session.setDataDirectory(dir.path());
    session.setLanguageBeforeLoad(before);
    session.runLoadStep(AppSession::LoadStage::Registry);
    session.runLoadStep(AppSession::LoadStage::ConnectStores);
    session.runLoadStep(AppSession::LoadStage::Settings);
    QCOMPARE(session.settings().language, expected);
    // The chosen language is the one analyses are asked in and names are given in.
    QCOMPARE(session.interfaceLanguage(), expected);
    QCOMPARE(session.displayLanguage().code, expected);
}

void TestSessionStartChoices::englishNamesFollowTheStore_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("englishNames");
    QTest::newRow("never set") << QVariant() << false;
    QTest::newRow("off") << QVariant(false) << false;
    QTest::newRow("on") << QVariant(true) << true;
}

// "Force English names" lives in the platform store: the session reads it with its
// settings, hands it to every request in its language, and follows the settings tab.
void TestSessionStartChoices::englishNamesFollowTheStore()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, englishNames);
    const QString key = QStringLiteral("ingredients.forceEnglish");
    {
        QSettings store(QStringLiteral("Quorvane"), QStringLiteral("QVN"));
        store.clear();
        if (stored.isValid())
            store.setValue(key, stored);
        store.sync();
    }
    QTemporaryDir dir;
    AppSettings settings;
    settings.language = QStringLiteral("de");
    QVERIFY(saveSettingsJson(dir.filePath(QStringLiteral("settings.json")), settings).ok);
    AppSession session;
    session.setDataDirectory(dir.path());
    session.runLoadStep(AppSession::LoadStage::Registry);
    session.runLoadStep(AppSession::LoadStage::ConnectStores);
    session.runLoadStep(AppSession::LoadStage::Settings);
    QCOMPARE(session.displayLanguage().code, QStringLiteral("de"));
    QCOMPARE(session.displayLanguage().englishNames, englishNames);

    // The tab's change is in force at once and reaches the store through the writer.
    session.writePlatformSettings({{key, !englishNames}});
    QCOMPARE(session.displayLanguage().englishNames, !englishNames);
    QCOMPARE(session.displayLanguage().code, QStringLiteral("de"));
    session.persistenceManager()->waitForPendingWrites();
    QCOMPARE(QSettings(QStringLiteral("Quorvane"), QStringLiteral("QVN")).value(key).toBool(), !englishNames);
    // Another platform setting leaves the names as they are.
    session.writePlatformSettings({{QStringLiteral("ManagedFolder/NoticeVersion"), 3}});
    QCOMPARE(session.displayLanguage().englishNames, !englishNames);
}

void TestSessionStartChoices::emptyListSavedOnPurposeIsNotRecovered()
{
    QTemporaryDir dir;
    RecipeFamily family;
    family.familyName = QStringLiteral("Older");
    family.versions.append(RecipeVersion());
    family.ensureValidIds();
    family.normalizeActiveVersion();
    const QString path = dir.filePath(QStringLiteral("recipes_autosave.json"));
    // A rolling copy with a family, then the user deletes every recipe.
    QVERIFY(saveRecipeFamiliesJson(path, {family}).ok);
    QVERIFY(saveRecipeFamiliesJson(path, {}, 10).ok);

    AppSession session;
    session.setDataDirectory(dir.path());
    QStringList titles;
    connect(&session, &AppSession::noticeRaised, this,
            [&titles](const SessionNotice &notice) { titles.append(notice.title); });
    session.loadAll();
    // Only the showcases, which the settings show, stand in the list: nothing of the copy came back.
    for (const RecipeFamily &loaded : session.myRecipeFamilies())
        QVERIFY2(isShowcaseFamily(loaded), qPrintable(loaded.familyName));
    QVERIFY2(!titles.join(QLatin1Char('|')).contains(QLatin1String("Recipes")), qPrintable(titles.join('|')));
}

QTEST_GUILESS_MAIN(TestSessionStartChoices)
#include "TestSessionStartChoices.moc"
