/*
 * Checks the chain from an edited ingredient to the refreshes it causes:
 * IngredientEditDiff::compare turns two versions of an ingredient into bit flags, and
 * ingredientEditRefreshPlan turns such flags into a set of refreshes. The two halves are tested
 * separately, joined only by the flag values written out in both tables. The remaining tests cover
 * how category texts are compared and how a category is chosen for a new ingredient. They share
 * the category registry, a single instance that initTestCase must load before krill() or a
 * category test uses it.
 */
#include "core/IngredientFieldRules.h"
#include "catalog/IngredientEditDiff.h"
#include "catalog/CategoryFields.h"
#include "catalog/NewIngredientCategoryCheck.h"
#include "catalog/QvnCategoryRegistry.h"
#include "core/Ingredient.h"
#include "platform/InstallDataPath.h"
#include "support/FixtureFiles.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

using Edit = std::function<void(Ingredient &)>;

// The unedited state for changeGroups. Numbers other than usageMax are left absent, which the rows
// on protein and fat rely on.
Ingredient krill()
{
    Ingredient r;
    r.id = "krill_meal";
    r.name = "Krill Meal";
    r.category = "Marine Protein";
    r.form = RecipeLineType::Dry;
    r.unit = "g";
    r.usageMax.set(20);
    r.hasReferenceAssignment = true;
    r.referenceAssignment.referenceIngredientId = "fish_meal";
    r.referenceAssignment.status = 1;
    // Fills the fields that depend on the category, so it has to come after the category is set.
    // An edit that changes the category must call it again, or the ingredient would carry fields
    // of the old one.
    applyCategoryFields(QvnCategoryRegistry::instance(), r);
    return r;
}

/** The plan as a readable set of flag names. */
QStringList planNames(const IngredientEditRefreshPlan &p)
{
    QStringList names;
    // The order here is the order of names in the result, and the expected lists in
    // refreshPlans_data must follow it. A new plan flag has to be added here as well, or the tests
    // will not notice it.
    const QList<std::pair<bool, const char *>> flags{
        {p.refreshCatalogRow, "row"},          {p.refreshInventoryNames, "inventory"},
        {p.refreshRecipeLabels, "labels"},     {p.refreshInfoPanel, "info"},
        {p.refreshSearchIndex, "search"},      {p.rebuildInventorySnapshot, "snapshot"},
        {p.refreshInsights, "insights"},       {p.refreshCompare, "compare"},
        {p.resetCatalogModel, "reset"}};
    for (const auto &[on, name] : flags) {
        if (on)
            names << QString::fromLatin1(name);
    }
    return names;
}

} // namespace

// Lets a callable travel through a test table: addColumn and QFETCH need the type known to Qt's
// meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Edit)

class TestIngredientEditDiff : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void changeGroups_data();
    void changeGroups();
    void refreshPlans_data();
    void refreshPlans();
    void newIngredientCategory_data();
    void newIngredientCategory();
    void sameCategoryText_data();
    void sameCategoryText();
    void physicalFormWords_data();
    void physicalFormWords();

private:
    // Stands in for the install's data folder while the test object lives.
    TestSupport::TemporaryDataFolder m_dir{TestSupport::TemporaryDataFolder::UseAsInstallData};
};

// Qt Test calls this once before the first test. The file named here does not exist, so
// "file_missing" is the expected result and the tests work on built-in categories, independent of
// any registry file on the machine.
void TestIngredientEditDiff::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A missing file installs the built-in registry.
    QCOMPARE(QvnCategoryRegistry::instance().ensureLoaded(m_dir.filePath("no_registry.json")).code, QStringLiteral("file_missing"));
}

// Each row changes one thing in krill() and names the bits that must result. The values are
// written as numbers rather than through named constants, so renumbering a group fails here.
void TestIngredientEditDiff::changeGroups_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<quint32>("flags");
    QTest::addRow("name") << Edit([](Ingredient &r) { r.name = "Antarctic Krill"; }) << quint32(0x001);
    QTest::addRow("blanks around the name") << Edit([](Ingredient &r) { r.name = "  Krill Meal "; }) << quint32(0);
    // A change of text counts even when the category stays the same: sameCategoryText treats these
    // two as aliases, yet the flag is raised.
    QTest::addRow("alias category text") << Edit([](Ingredient &r) {
        r.category = "Marine Ingredients";
        applyCategoryFields(QvnCategoryRegistry::instance(), r);
    }) << quint32(0x004);
    QTest::addRow("tab dry to liquid") << Edit([](Ingredient &r) { r.form = RecipeLineType::Liquid; }) << quint32(0x080);
    // The word is trimmed and read without regard to case, so it gives the form the ingredient
    // already has.
    QTest::addRow("tab Dry to dry") << Edit([](Ingredient &r) { readIngredientFormWord(r, QStringLiteral(" Dry")); }) << quint32(0);
    QTest::addRow("usage max") << Edit([](Ingredient &r) { r.usageMax.set(25); }) << quint32(0x200);
    // Protein was absent before. Setting it to 0 makes it a known value, and that is a change
    // although the number is zero.
    QTest::addRow("protein set to 0") << Edit([](Ingredient &r) { r.protein.set(0); }) << quint32(0x008);
    // The value is written directly, without set(), so fat stays absent on both sides and the
    // differing number is ignored.
    QTest::addRow("absent numbers with other values")
        << Edit([](Ingredient &r) { r.fat.value = 7; }) << quint32(0);
    // Neither the tag text nor the tag ids take part in the comparison.
    QTest::addRow("tags only") << Edit([](Ingredient &r) {
        r.functionalTags = "protein";
        r.tagIds.insert("sweet");
    }) << quint32(0);
    QTest::addRow("oil flag") << Edit([](Ingredient &r) { r.isOil = true; }) << quint32(0x010);
    QTest::addRow("amino source") << Edit([](Ingredient &r) { r.aminoProfileSource = "measured"; }) << quint32(0x020);
    QTest::addRow("reference policy") << Edit([](Ingredient &r) { r.referenceAssignment.policy.useDensity = true; })
                                      << quint32(0x040);
    QTest::addRow("notes") << Edit([](Ingredient &r) { r.notes = "soak"; }) << quint32(0x100);
    QTest::addRow("picture") << Edit([](Ingredient &r) { r.imagePath = "images/x.png"; }) << quint32(0x002);
    QTest::addRow("identity mapping") << Edit([](Ingredient &r) {
        r.hasIdentityMapping = true;
        r.identityMapping.canonicalIngredientId = "krill_meal";
    }) << quint32(0x400);
    // Groups add up: 0x001 for the name and 0x200 for the usage range give 0x201.
    QTest::addRow("name and usage") << Edit([](Ingredient &r) {
        r.name = "Krill";
        r.usageMin.set(1);
    }) << quint32(0x201);
}

void TestIngredientEditDiff::changeGroups()
{
    QFETCH(Edit, edit);
    QFETCH(quint32, flags);
    const Ingredient before = krill();
    Ingredient after = before;
    edit(after);
    // Compares the whole flag word, so an extra flag fails as surely as a missing one.
    QCOMPARE(IngredientEditDiff::compare(before, after).flags, flags);
}

// In these rows the snapshot is rebuilt exactly when the flags need analysis. Name, picture and
// notes do not need it, alone or combined.
void TestIngredientEditDiff::refreshPlans_data()
{
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<bool>("analysis");
    QTest::addColumn<QStringList>("plan");
    QTest::addRow("nothing") << quint32(0) << false << QStringList();
    QTest::addRow("name only") << quint32(0x001) << false
                               << QStringList{"row", "inventory", "labels", "info", "search", "insights", "compare"};
    QTest::addRow("notes only") << quint32(0x100) << false << QStringList{"info"};
    QTest::addRow("image only") << quint32(0x002) << false << QStringList{"row", "info"};
    // The only row that resets the catalog model. The other changes that need analysis also leave
    // out the catalog row.
    QTest::addRow("tab") << quint32(0x080) << true
                         << QStringList{"row",      "inventory", "labels",  "info", "search",
                                        "snapshot", "insights",  "compare", "reset"};
    QTest::addRow("usage range only") << quint32(0x200) << true
                                      << QStringList{"inventory", "labels", "info", "search", "snapshot",
                                                     "insights", "compare"};
    QTest::addRow("nutrition only") << quint32(0x008) << true
                                    << QStringList{"inventory", "labels", "info", "search", "snapshot", "insights",
                                                   "compare"};
    QTest::addRow("density and amino") << quint32(0x030) << true
                                       << QStringList{"inventory", "labels", "info", "search", "snapshot",
                                                      "insights", "compare"};
    QTest::addRow("identity mapping only") << quint32(0x400) << true
                                           << QStringList{"inventory", "labels",   "info",   "search",
                                                          "snapshot",  "insights", "compare"};
    QTest::addRow("image and notes") << quint32(0x102) << false << QStringList{"row", "info"};
    // The plan depends on the combination: a name alone also refreshes insights and compare, which
    // are not part of the expected list here.
    QTest::addRow("name and notes") << quint32(0x101) << false
                                    << QStringList{"row", "inventory", "labels", "info", "search"};
}

void TestIngredientEditDiff::refreshPlans()
{
    QFETCH(quint32, flags);
    QFETCH(bool, analysis);
    QFETCH(QStringList, plan);
    QCOMPARE(IngredientEditDiff::needsAnalysis(flags), analysis);
    QCOMPARE(planNames(ingredientEditRefreshPlan(flags)), plan);
}

// A conflict needs two usable categories that differ. An empty text or a physical form such as
// "dry" counts as missing and cannot conflict. Texts are matched through the registry, so "Marine
// Protein" and " MARINE " are the same category.
void TestIngredientEditDiff::newIngredientCategory_data()
{
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("conflict");
    QTest::addColumn<bool>("selectionMissing");
    QTest::addColumn<bool>("suggestionMissing");
    QTest::addRow("same category") << "Marine Protein" << " MARINE " << false << false << false;
    QTest::addRow("conflict") << "Marine Protein" << "Milk Protein" << true << false << false;
    QTest::addRow("physical form selected") << "Marine Protein" << "dry" << false << true << false;
    QTest::addRow("no suggestion") << "" << "Oil" << false << false << true;
    QTest::addRow("neither") << "liquid" << "" << false << true << true;
}

void TestIngredientEditDiff::newIngredientCategory()
{
    QFETCH(QString, suggested);
    QFETCH(QString, selected);
    QFETCH(bool, conflict);
    QFETCH(bool, selectionMissing);
    QFETCH(bool, suggestionMissing);
    const NewIngredientCategoryChoice c = chooseCategoryForNewIngredient(suggested, selected);
    QCOMPARE(c.conflict, conflict);
    QCOMPARE(c.selectionMissing, selectionMissing);
    QCOMPARE(c.suggestionMissing, suggestionMissing);
    QCOMPARE(c.selectedCategory, selected.trimmed());
    // The two sides differ when missing: a selection such as "dry" is kept as typed, while an
    // unusable suggestion such as "liquid" is emptied.
    QCOMPARE(c.suggestedCategory, suggestionMissing ? QString() : suggested.trimmed());
    QCOMPARE(c.suggestedDisplayName.isEmpty(), suggestionMissing);
    if (selectionMissing)
        QCOMPARE(c.selectedDisplayName, QStringLiteral("No category selected"));
    else
        QCOMPARE(c.selectedDisplayName, QvnCategoryRegistry::instance().primaryCategoryDisplayName(selected));
}

// Texts unknown to the registry are compared without regard to case, and aliases of one category
// are equal. Two blank texts match, but a blank never matches a category. "Dry" and "dry" differ
// because only the second is a physical form.
void TestIngredientEditDiff::sameCategoryText_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::addRow("two custom texts") << "Pellets" << "pellets" << true;
    QTest::addRow("oil and a physical form") << "Oil" << "liquid" << false;
    QTest::addRow("aliases of one category") << "Marine Protein" << "Marine Ingredients" << true;
    QTest::addRow("both empty") << " " << "" << true;
    QTest::addRow("one empty") << "Oil" << "" << false;
    QTest::addRow("lower-case dry is a physical form") << "Dry" << "dry" << false;
}

void TestIngredientEditDiff::sameCategoryText()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    // The leading "::" is needed because inside the class the plain name finds the test slot,
    // which takes no arguments.
    QCOMPARE(::sameCategoryText(a, b), same);
}

// Blanks are trimmed and upper case is accepted, but the capitalised "Dry" is left as a category
// text, in line with the last row of sameCategoryText_data.
void TestIngredientEditDiff::physicalFormWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isForm");
    QTest::addRow("flavor") << "flavor" << true;
    QTest::addRow("upper case LIQUID with blanks") << " LIQUID " << true;
    QTest::addRow("capitalised Dry") << "Dry" << false;
    QTest::addRow("empty") << "  " << false;
}

void TestIngredientEditDiff::physicalFormWords()
{
    QFETCH(QString, text);
    QFETCH(bool, isForm);
    QCOMPARE(isPhysicalFormText(text), isForm);
}

QTEST_GUILESS_MAIN(TestIngredientEditDiff)
#include "TestIngredientEditDiff.moc"
