/*
 * Checks how an ingredient gets its secondary category and tags from a registry file and a rules
 * file, both written to a temporary folder. Registry and classifier are process-wide singletons,
 * so initTestCase loads them once and the later tests share that state. Qt Test runs the slots in
 * declaration order, which matters because the last test resets the classifier and loads other
 * rules. The table-driven test covers the order of decision: stored id, then ingredient rule, then
 * tag alias, then nothing.
 */
#include "catalog/IngredientTaxonomyClassifier.h"
#include "catalog/QvnCategoryRegistry.h"
#include "core/Ingredient.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    // QVERIFY returns from this helper only, which is why the helper must return void. A failure
    // is recorded against the running test, but the caller carries on.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

/** The built-in registry plus a deprecated secondary that points at KRILL and one not filter-safe tag. */
QByteArray registryWithDeprecated()
{
    return R"({
 "schemaVersion": 1, "registryVersion": "t1",
 "physicalStates": [{"id":"DRY","displayKey":"Dry"},{"id":"LIQUID","displayKey":"Liquid"}],
 "primaryCategories": [
  {"id":"MARINE","displayKey":"Marine Ingredients","storageKey":"Marine Protein","allowedStates":["DRY"]},
  {"id":"MILK","displayKey":"Milk Proteins","storageKey":"Milk Protein"},
  {"id":"ANIMAL","displayKey":"Animal"},{"id":"PLANT_PROTEIN","displayKey":"Plant"},
  {"id":"CEREAL","displayKey":"Cereal"},{"id":"BIRDFOOD","displayKey":"Birdfood"},
  {"id":"FIBRE","displayKey":"Fibre"},{"id":"BINDER","displayKey":"Binder"},
  {"id":"LIQUID_FOOD","displayKey":"Liquid Food"},{"id":"OIL","displayKey":"Oil"},
  {"id":"FLAVOUR","displayKey":"Flavour"},{"id":"ADDITIVE","displayKey":"Additive"},
  {"id":"HOOKBAIT_TECH","displayKey":"Hookbait Tech"}],
 "secondaryCategories": [
  {"id":"KRILL","parentId":"MARINE","displayKey":"Krill","aliases":["krill"]},
  {"id":"FISHMEAL","parentId":"MARINE","displayKey":"Fishmeal","aliases":["fish meal"]},
  {"id":"CASEIN","parentId":"MILK","displayKey":"Casein","aliases":["casein"]},
  {"id":"OLD_KRILL","parentId":"MARINE","displayKey":"Old krill","deprecated":true,"replacementId":"KRILL"}],
 "tags": [
  {"id":"SWEET","displayKey":"Sweet","aliases":["sugar"]},
  {"id":"HIDDEN","displayKey":"Hidden","filterSafe":false},
  {"id":"GONE","displayKey":"Gone","deprecated":true}]
})";
}

// Mixes usable rules with awkward ones: an id with blanks around it, an empty id, a second rule
// for lt94_fishmeal, a rule without a category and an entry that is no object. The file as a whole
// must still load.
QByteArray rules()
{
    return R"({
 "secondaryRules": [
  {"id":"r1","secondaryCategoryId":"FISHMEAL","ingredientIds":["lt94_fishmeal"," salmon_meal ",""]},
  {"id":"r2","secondaryCategoryId":"CASEIN","requiredPrimaryCategoryId":"MILK","ingredientIds":["mystery_powder"]},
  {"id":"dup","secondaryCategoryId":"KRILL","ingredientIds":["lt94_fishmeal"]},
  {"id":"empty","secondaryCategoryId":"","ingredientIds":["ignored_id"]},
  "not an object"
 ]
})";
}

Ingredient make(const QString &id, const QString &primary, const QString &stored = QString(),
                const QString &functionalTags = QString())
{
    Ingredient i;
    i.id = id;
    i.primaryCategoryId = primary;
    i.secondaryCategoryId = stored;
    i.functionalTags = functionalTags;
    return i;
}

} // namespace

// Lets both types travel through QTest columns and QFETCH. The macro has to stand at global scope,
// so it cannot move into the anonymous namespace above.
Q_DECLARE_METATYPE(Ingredient)
Q_DECLARE_METATYPE(TaxonomyOutcome)

class TestIngredientTaxonomyClassifier : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void secondary_data();
    void secondary();
    void tags();
    void classifyClearsWhenNothingFits();
    void publishUsedCategories();
    void missingRulesFileIsRetried();

private:
    QTemporaryDir m_dir;
};

void TestIngredientTaxonomyClassifier::initTestCase()
{
    QVERIFY(m_dir.isValid());
    writeFile(m_dir.filePath("registry.json"), registryWithDeprecated());
    writeFile(m_dir.filePath("rules.json"), rules());
    QVERIFY(QvnCategoryRegistry::instance().ensureLoaded(m_dir.filePath("registry.json")));
    auto &classifier = IngredientTaxonomyClassifier::instance();
    classifier.resetForTests();
    // Has to be registered before the load that logs it. It also works as a check, since Qt Test
    // fails the function if the announced warning never arrives.
    QTest::ignoreMessage(QtWarningMsg, "[IngredientTaxonomyClassifier] Duplicate rule for 'lt94_fishmeal'");
    QVERIFY(classifier.ensureLoaded(m_dir.filePath("rules.json")));
}

void TestIngredientTaxonomyClassifier::secondary_data()
{
    QTest::addColumn<Ingredient>("ingredient");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<TaxonomyOutcome>("outcome");

    QTest::addRow("stored stable id") << make("x", "MARINE", "KRILL") << "KRILL" << TaxonomyOutcome::ExplicitStableId;
    QTest::addRow("stored deprecated replaced")
        << make("x", "MARINE", "OLD_KRILL") << "KRILL" << TaxonomyOutcome::DeprecatedReplacement;
    // KRILL belongs to MARINE but the row is MILK, so the stored id is passed over. No rule names
    // "x", and the alias "casein" then gives CASEIN, which does sit under MILK.
    QTest::addRow("stored with other parent falls through to tags")
        << make("x", "MILK", "KRILL", "casein") << "CASEIN" << TaxonomyOutcome::ExactFunctionalTagAlias;
    // An empty primary contradicts nothing, so the stored id is accepted without the parent check
    // deciding against it.
    QTest::addRow("stored without primary") << make("x", "", "KRILL") << "KRILL" << TaxonomyOutcome::ExplicitStableId;
    // Rules r1 (FISHMEAL) and dup (KRILL) both name this id. The one listed first in the file
    // stays in force.
    QTest::addRow("reviewed rule, first wins")
        << make("lt94_fishmeal", "MARINE") << "FISHMEAL" << TaxonomyOutcome::ReviewedIngredientRule;
    QTest::addRow("rule ids trimmed") << make("salmon_meal", "MARINE") << "FISHMEAL"
                                      << TaxonomyOutcome::ReviewedIngredientRule;
    QTest::addRow("rule ids case-sensitive") << make("LT94_Fishmeal", "MARINE") << ""
                                             << TaxonomyOutcome::Unresolved;
    QTest::addRow("required primary matches") << make("mystery_powder", "MILK") << "CASEIN"
                                              << TaxonomyOutcome::ReviewedIngredientRule;
    // Rule r2 names this id but requires MILK. With MARINE it does not apply, and the search goes
    // on to the tags instead of ending as unresolved.
    QTest::addRow("required primary differs, tags decide")
        << make("mystery_powder", "MARINE", QString(), "krill") << "KRILL" << TaxonomyOutcome::ExactFunctionalTagAlias;
    // The alias "krill" leads to KRILL, whose parent is MARINE. A tag match never moves a row out
    // of its primary category, so the result is empty.
    QTest::addRow("tag alias under other primary gives nothing")
        << make("y", "MILK", QString(), "krill") << "" << TaxonomyOutcome::Unresolved;
    QTest::addRow("empty rule skipped") << make("ignored_id", "MARINE") << "" << TaxonomyOutcome::Unresolved;
}

void TestIngredientTaxonomyClassifier::secondary()
{
    QFETCH(Ingredient, ingredient);
    QFETCH(QString, expected);
    QFETCH(TaxonomyOutcome, outcome);
    TaxonomyOutcome actual = TaxonomyOutcome::Unresolved;
    QCOMPARE(IngredientTaxonomyClassifier::instance().classifySecondary(ingredient, &actual), expected);
    // Compares the names instead of the enum values, so a failure prints readable text.
    QCOMPARE(taxonomyOutcomeName(actual), taxonomyOutcomeName(outcome));
}

void TestIngredientTaxonomyClassifier::tags()
{
    Ingredient i = make("z", "MARINE", QString(), "sugar| Hidden |gone");
    i.intelligenceTags = "sweet,,unknown";
    // "|" separates the first field and "," the second. Blanks around a text are trimmed, the
    // empty part in "sweet,,unknown" is dropped, and the functional tags come first.
    QCOMPARE(IngredientTaxonomyClassifier::ingredientTagTexts(i),
             (QStringList{"sugar", "Hidden", "gone", "sweet", "unknown"}));
    // "sugar" is an alias of SWEET and "sweet" is the tag itself, so both merge into one id.
    // Hidden is not filter-safe, gone is deprecated and unknown matches no tag, so none of them
    // adds anything.
    QCOMPARE(IngredientTaxonomyClassifier::instance().classifyTags(i), QSet<QString>{"SWEET"});
}

void TestIngredientTaxonomyClassifier::classifyClearsWhenNothingFits()
{
    Ingredient i = make("nothing", "MARINE");
    // Neither a registered category nor backed by a rule or a tag. classify must overwrite earlier
    // results even when it finds nothing, otherwise stale ids would stay on the row.
    i.secondaryCategoryId = "UNKNOWN";
    i.tagIds = {"SWEET"};
    IngredientTaxonomyClassifier::instance().classify(i);
    QVERIFY(i.secondaryCategoryId.isEmpty());
    QVERIFY(i.tagIds.isEmpty());
}

void TestIngredientTaxonomyClassifier::publishUsedCategories()
{
    auto &registry = QvnCategoryRegistry::instance();
    Ingredient a = make("a", "MARINE", "KRILL");
    a.tagIds = {"SWEET"};
    IngredientTaxonomyClassifier::instance().publishUsedCategories({a, make("b", "MARINE")});
    // MARINE has three secondaries in the registry, but only KRILL is used by the published rows.
    // Row b has no stored category and adds none.
    QCOMPARE(registry.filterSecondaryCategories("MARINE", false).size(), 1);
    QCOMPARE(registry.filterTags().size(), 1);
    // Publishing no rows lifts the restriction rather than emptying the filter: two of the three
    // MARINE secondaries come back, the third being deprecated.
    IngredientTaxonomyClassifier::instance().publishUsedCategories({});
    QCOMPARE(registry.filterSecondaryCategories("MARINE", false).size(), 2);
}

void TestIngredientTaxonomyClassifier::missingRulesFileIsRetried()
{
    auto &classifier = IngredientTaxonomyClassifier::instance();
    classifier.resetForTests();
    const QString later = m_dir.filePath("later.json");
    // A failed load must not be remembered as done. The same path is asked for again once the file
    // exists, and that call has to read it.
    QVERIFY(!classifier.ensureLoaded(later));
    writeFile(later, R"({"secondaryRules":[{"secondaryCategoryId":"KRILL","ingredientIds":["k"]}]})");
    QVERIFY(classifier.ensureLoaded(later));
    QCOMPARE(classifier.classifySecondary(make("k", "MARINE")), QStringLiteral("KRILL"));
}

QTEST_GUILESS_MAIN(TestIngredientTaxonomyClassifier)
#include "TestIngredientTaxonomyClassifier.moc"
