/*
 * Checks how buildIngredient() turns the state of the add dialog into an Ingredient, from the id
 * and unit to the copied picture and the pending reference data. Tests that build start from
 * stateNamed(), change the fields they are about and compare the result. initTestCase() prepares
 * what they share: the data folders, the category registry and a manual clock. The picture tests
 * also write real files, so they compare the bytes on disk as well as the returned status.
 */
#include "support/CatalogFixtures.h"

#include "platform/AppDataPaths.h"
#include "catalog/AddIngredientDialogState.h"
#include "catalog/NewIngredientId.h"
#include "catalog/QvnCategoryRegistry.h"
#include "platform/Clock.h"
#include "platform/InstallDataPath.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using CatalogFixtures::readBytes;
using CatalogFixtures::writeBytes;

namespace {

// A dry ingredient that builds as it stands. Category text and index belong together, as the
// category tests treat index 3 as Marine Protein.
AddIngredientDialogState stateNamed(const QString &name)
{
    AddIngredientDialogState s;
    s.name = name;
    s.physicalForm = RecipeLineType::Dry;
    s.category = "Marine Protein";
    s.categoryIndex = 3;
    return s;
}

// The id is all that the collision checks need from a catalog row.
Ingredient rowWithId(const QString &id)
{
    Ingredient r;
    r.id = id;
    return r;
}

} // namespace

class TestAddIngredientDialogState : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Takes m_clock out of the global Clock while the member still exists; it is destroyed with
    // the test object.
    void cleanupTestCase() { Clock::setInstance(nullptr); }
    void emptyNameIsRefused();
    void idsFromNames_data();
    void idsFromNames();
    void idsNeverCollide();
    void unitFollowsForm_data();
    void unitFollowsForm();
    void numberFields();
    void dryEggChoice_data();
    void dryEggChoice();
    void editedCategoryKeepsAliasText_data();
    void editedCategoryKeepsAliasText();
    void pictureIsCopiedAndReplaced();
    void pictureFileIsCheckedBeforeTheCopy_data();
    void pictureFileIsCheckedBeforeTheCopy();
    void referenceAndIdentityMapping();

private:
    QTemporaryDir m_home;
    ManualClock m_clock;
};

void TestAddIngredientDialogState::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Home folder, application name and Qt's test mode are set before any test asks for
    // AppDataPaths::dataDir(), because the picture tests write below it.
    qputenv("HOME", m_home.path().toLocal8Bit());
    QCoreApplication::setApplicationName(QStringLiteral("QvnAddIngredientTest"));
    QStandardPaths::setTestModeEnabled(true);
    setInstallDataDirOverride(m_home.path());
    // A missing file installs the built-in registry.
    QCOMPARE(QvnCategoryRegistry::instance().ensureLoaded(m_home.filePath("no_registry.json")).code, QStringLiteral("file_missing"));
    // With this clock installed, referenceAndIdentityMapping() can compare a time stamp exactly.
    Clock::setInstance(&m_clock);
}

// A name made only of blanks counts as empty. The refusal must leave the output untouched, so a
// caller still has its earlier ingredient after a false return.
void TestAddIngredientDialogState::emptyNameIsRefused()
{
    Ingredient out;
    out.id = "untouched";
    QVERIFY(!stateNamed("   ").buildIngredient(out));
    QCOMPARE(out.id, QStringLiteral("untouched"));

    // Nothing of the earlier content survives a build.
    out.favourite = true;
    out.notes = "old";
    QVERIFY(stateNamed("Krill Meal").buildIngredient(out));
    QVERIFY(!out.favourite && out.notes.isEmpty());
    QVERIFY(!out.userAdded && !out.userModified);
}

// The stored name is only trimmed. In the id, each blank and each dash becomes its own underscore,
// so " - " gives three. Accented Latin letters are dropped rather than reduced to their base
// letter, while Cyrillic and Greek are spelled out in Latin.
void TestAddIngredientDialogState::idsFromNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("id");
    QTest::addRow("blanks and dash") << "  Krill Meal - Fine " << "Krill Meal - Fine" << "krill_meal___fine";
    QTest::addRow("accents dropped") << "Crème Brûlée" << "Crème Brûlée" << "crme_brle";
    QTest::addRow("cyrillic") << "Рыбная мука" << "Рыбная мука" << "rybnaya_muka";
    QTest::addRow("greek") << "Μέλι" << "Μέλι" << "meli";
    QTest::addRow("digits only") << "2024" << "2024" << "2024";
}

void TestAddIngredientDialogState::idsFromNames()
{
    QFETCH(QString, name);
    QFETCH(QString, storedName);
    QFETCH(QString, id);
    Ingredient out;
    // No catalog is passed, so nothing can collide and the id carries no number.
    QVERIFY(stateNamed(name).buildIngredient(out));
    QCOMPARE(out.name, storedName);
    QCOMPARE(out.id, id);
}

void TestAddIngredientDialogState::idsNeverCollide()
{
    // Case and outer blanks do not make an id different: "Krill_Meal" occupies krill_meal and
    // "krill_meal_2 " occupies the first numbered id, so the new row gets krill_meal_3.
    const IngredientCatalog catalog{rowWithId("Krill_Meal"), rowWithId("krill_meal_2 "), rowWithId("hemp_oil")};
    Ingredient out;
    QVERIFY(stateNamed("Krill Meal").buildIngredient(out, &catalog));
    QCOMPARE(out.id, QStringLiteral("krill_meal_3"));
    // The dash turns into an underscore, which meets the existing hemp_oil; numbering starts at 2.
    QVERIFY(stateNamed("Hemp-Oil").buildIngredient(out, &catalog));
    QCOMPARE(out.id, QStringLiteral("hemp_oil_2"));

    // Scripts without a Latin spelling get a generated id, also kept unique.
    const QString base = ingredientIdBaseForName(QStringLiteral("蜂蜜"));
    QVERIFY(base.startsWith("ingredient_"));
    // The generated id depends on the trimmed name alone, so the same name gives the same id again
    // and a second use can be recognised as a collision.
    QCOMPARE(base, ingredientIdBaseForName(QStringLiteral(" 蜂蜜 ")));
    QVERIFY(base != ingredientIdBaseForName(QStringLiteral("鱼粉")));
    const IngredientCatalog withHoney{rowWithId(base)};
    QCOMPARE(uniqueIngredientId(QStringLiteral("蜂蜜"), withHoney), base + "_2");
    // Punctuation leaves nothing to build an id from either, so this name takes the generated form
    // too.
    QVERIFY(stateNamed("!!!").buildIngredient(out, &withHoney));
    QVERIFY(out.id.startsWith("ingredient_"));

    // An edited ingredient keeps its id, whatever it is renamed to.
    AddIngredientDialogState edit = stateNamed("Krill Meal Extra");
    edit.loadedIngredientId = "Krill_Meal";
    QVERIFY(edit.buildIngredient(out, &catalog));
    QCOMPARE(out.id, QStringLiteral("Krill_Meal"));
    // The third argument names the row being edited, which must not block its own id. It is
    // matched regardless of case and outer blanks, so krill_meal counts as free here although the
    // catalog holds Krill_Meal.
    QCOMPARE(uniqueIngredientId("Krill Meal", catalog, " KRILL_MEAL"), QStringLiteral("krill_meal"));
}

// Flavours are measured by volume like liquids; of the three forms only dry uses grams.
void TestAddIngredientDialogState::unitFollowsForm_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("unit");
    QTest::addRow("dry") << "dry" << "g";
    QTest::addRow("liquid") << "liquid" << "ml";
    QTest::addRow("flavour") << "flavour" << "ml";
}

void TestAddIngredientDialogState::unitFollowsForm()
{
    QFETCH(QString, form);
    QFETCH(QString, unit);
    AddIngredientDialogState s = stateNamed("X");
    s.physicalForm = recipeLineTypeFromWord(form);
    Ingredient out;
    QVERIFY(s.buildIngredient(out));
    // Going from word to form and back also checks that the two conversions agree.
    QCOMPARE(recipeLineTypeWord(out.form), form);
    QCOMPARE(out.unit, unit);
}

// Zero is an entered value and must stay distinct from "not given", which the state expresses as
// -1. A fat of 0 is therefore set, while a protein of -1 is not.
void TestAddIngredientDialogState::numberFields()
{
    AddIngredientDialogState s = stateNamed("X");
    s.usageMin = 0;
    s.usageMax = 12.5;
    s.protein = -1;
    s.fat = 0;
    Ingredient out;
    QVERIFY(s.buildIngredient(out));
    QVERIFY(out.usageMin.isSet() && out.usageMin.value == 0.0);
    QCOMPARE(out.usageMax.value, 12.5);
    QVERIFY(!out.protein.isSet());
    QVERIFY(out.fat.isSet());
    QVERIFY(!out.fiber.isSet()); // left at its default
}

// The percent field holds 40 in each row, but it counts only for "contains". "none" stores 0 and
// "unknown" stores -1, so a known absence differs from no information.
void TestAddIngredientDialogState::dryEggChoice_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("percent");
    QTest::addRow("contains") << "contains" << 40;
    QTest::addRow("none") << "none" << 0;
    QTest::addRow("unknown ignores the field") << "unknown" << -1;
}

void TestAddIngredientDialogState::dryEggChoice()
{
    QFETCH(QString, choice);
    QFETCH(int, percent);
    AddIngredientDialogState s = stateNamed("Egg Mix");
    s.dryEggChoice = choice;
    s.dryEggPercent = 40;
    Ingredient out;
    QVERIFY(s.buildIngredient(out));
    QCOMPARE(out.dryEggPowderPercent, percent);
}

// Loaded alias text survives only while the index is still the loaded one and the text is known
// for that category. Choosing index 5 or loading the unknown "Pellets" stores the selected name
// instead.
void TestAddIngredientDialogState::editedCategoryKeepsAliasText_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("category");
    QTest::addRow("untouched alias kept") << "Marine Ingredients" << 3 << "Marine Protein" << "Marine Ingredients";
    QTest::addRow("other category chosen") << "Marine Ingredients" << 5 << "Cereal" << "Cereal";
    QTest::addRow("unknown loaded text") << "Pellets" << 3 << "Marine Protein" << "Marine Protein";
    QTest::addRow("new ingredient") << "" << 3 << "Marine Protein" << "Marine Protein";
}

void TestAddIngredientDialogState::editedCategoryKeepsAliasText()
{
    QFETCH(QString, loaded);
    QFETCH(int, index);
    QFETCH(QString, selected);
    QFETCH(QString, category);
    AddIngredientDialogState s = stateNamed("Krill Meal");
    s.loadedCategoryText = loaded;
    // A new ingredient has no loaded category; with -1 here, the selected index 3 cannot pass for
    // an unchanged choice.
    s.loadedCategoryIndex = loaded.isEmpty() ? -1 : 3;
    s.categoryIndex = index;
    s.category = selected;
    Ingredient out;
    QVERIFY(s.buildIngredient(out));
    QCOMPARE(out.category, category);
    // The category id has to match what the registry resolves from the stored text, whether that
    // is an alias or the selected name.
    QCOMPARE(out.primaryCategoryId, QvnCategoryRegistry::instance().resolveCategory(category).id);
}

// Both rounds use the same name and thus the same target file, so the second must overwrite the
// first. Its content is shorter, so bytes left over from "first picture" would show.
void TestAddIngredientDialogState::pictureIsCopiedAndReplaced()
{
    const QString target = AppDataPaths::dataDir() + "/images/ingredients/krill_meal.png";
    AddIngredientDialogState s = stateNamed("Krill Meal");
    for (const QByteArray &picture : {QByteArray("first picture"), QByteArray("second")}) {
        QVERIFY(writeBytes(m_home.filePath("chosen.png"), picture));
        s.chosenImagePath = m_home.filePath("chosen.png");
        Ingredient out;
        OperationStatus copied;
        QVERIFY(s.buildIngredient(out, nullptr, &copied));
        QVERIFY(copied.ok);
        // The stored path is relative to the data folder, unlike the target used for reading the
        // file back.
        QCOMPARE(out.imagePath, QStringLiteral("images/ingredients/krill_meal.png"));
        QCOMPARE(readBytes(target), picture);
    }

    // A source that does not exist fails the copy but not the build: the ingredient comes back
    // without a picture path, and the file copied earlier stays.
    s.chosenImagePath = m_home.filePath("vanished.png");
    Ingredient out;
    OperationStatus copied;
    QVERIFY(s.buildIngredient(out, nullptr, &copied));
    QVERIFY(!copied.ok);
    QVERIFY2(out.imagePath.isEmpty(), qPrintable(out.imagePath));
    QCOMPARE(readBytes(target), QByteArray("second"));
}

void TestAddIngredientDialogState::pictureFileIsCheckedBeforeTheCopy_data()
{
    QTest::addColumn<qint64>("size");
    // An empty code stands for a copy that succeeds.
    QTest::addColumn<QString>("code");
    // The cap is 8 MiB, as for a label's logo.
    QTest::addRow("exactly 8 MiB is copied") << qint64(8 * 1024 * 1024) << QString();
    // The limit itself is still allowed: 8388608 bytes pass and 8388609 do not.
    QTest::addRow("one byte over 8 MiB is refused") << qint64(8 * 1024 * 1024 + 1) << "picture_too_large";
    QTest::addRow("an empty file is refused") << qint64(0) << "picture_empty";
}

void TestAddIngredientDialogState::pictureFileIsCheckedBeforeTheCopy()
{
    QFETCH(qint64, size);
    QFETCH(QString, code);
    const QString target = AppDataPaths::dataDir() + "/images/ingredients/hemp_seed.png";
    // A picture is already in place, so a refused file can be shown to leave it alone.
    QVERIFY(writeBytes(target, "the picture it had"));
    const QString chosen = m_home.filePath("chosen.png");
    QFile file(chosen);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // resize() sets the length without writing picture data, so the accepted row also shows that
    // the copy does not depend on decodable content.
    QVERIFY(file.resize(size));
    file.close();

    AddIngredientDialogState s = stateNamed("Hemp Seed");
    s.chosenImagePath = chosen;
    Ingredient out;
    OperationStatus copied;
    // The build succeeds in each row; only the status tells whether the picture was taken.
    QVERIFY(s.buildIngredient(out, nullptr, &copied));
    if (code.isEmpty()) {
        QVERIFY2(copied.ok, qPrintable(copied.message));
        QCOMPARE(out.imagePath, QStringLiteral("images/ingredients/hemp_seed.png"));
        QCOMPARE(QFileInfo(target).size(), size);
        return;
    }
    QCOMPARE(copied.code, code);
    // The message names the file the user chose, so the toast points at it.
    QVERIFY2(copied.message.contains(QDir::toNativeSeparators(chosen)), qPrintable(copied.message));
    QVERIFY(out.imagePath.isEmpty());
    QCOMPARE(readBytes(target), QByteArray("the picture it had"));
}

// Each pending part needs both its flag and a non-blank target id. The two builds swap which part
// has one, and both write to the same output, so the second also shows that the earlier reference
// is cleared.
void TestAddIngredientDialogState::referenceAndIdentityMapping()
{
    AddIngredientDialogState s = stateNamed("My Krill");
    s.hasPendingReference = true;
    s.pendingReference.referenceIngredientId = "krill_meal";
    s.pendingReference.status = 1;
    s.hasPendingIdentityMapping = true;
    // Blanks count as no id, so the mapping is left out although its flag is set.
    s.pendingIdentityMapping.canonicalIngredientId = "  ";
    s.pendingIdentityMapping.confirmationSource = 2;
    Ingredient out;
    QVERIFY(s.buildIngredient(out));
    QVERIFY(out.hasReferenceAssignment);
    // The user's side of the assignment is filled in from the id just built, not from the pending
    // data.
    QCOMPARE(out.referenceAssignment.userIngredientId, QStringLiteral("my_krill"));
    QCOMPARE(out.referenceAssignment.modifiedUtc, m_clock.currentUtc().toString(Qt::ISODate));
    QVERIFY(!out.hasIdentityMapping);

    s.pendingReference.referenceIngredientId.clear();
    s.pendingIdentityMapping.canonicalIngredientId = "krill_meal";
    QVERIFY(s.buildIngredient(out));
    QVERIFY(!out.hasReferenceAssignment);
    QVERIFY(out.referenceAssignment.referenceIngredientId.isEmpty());
    QVERIFY(out.hasIdentityMapping);
    QCOMPARE(out.identityMapping.canonicalIngredientId, QStringLiteral("krill_meal"));
}

QTEST_GUILESS_MAIN(TestAddIngredientDialogState)
#include "TestAddIngredientDialogState.moc"
