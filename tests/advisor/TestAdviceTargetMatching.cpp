/*
 * Pins down how advice requests are matched to stocked and catalog ingredients, and how the
 * resulting items are linked to warnings and logged. The first tests cover the text normalization
 * and keyword check, the later ones the matching built on them: a request is dropped when the
 * recipe already holds enough, stock is preferred to the catalog, and a key is offered once.
 * Expected scores are exact numbers, so a change in the ranking formula shows up here. The
 * file-local helpers build the small rows, requests, items and findings the tests need.
 */
#include "advisor/AdviceTargetMatching.h"
#include "presentation/diagnosis/RecipeDiagnosticFinding.h"
#include "analysis/results/InsightConfig.h"
#include "core/Recipe.h"
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"
#include "support/NearCompare.h"

#include <QtTest>

namespace {

InventoryIngredientRow stockRow(const QString &id, const QString &name, double quantity)
{
    InventoryIngredientRow row;
    row.id = id;
    row.name = name;
    row.quantity = quantity;
    return row;
}

// The default skip amount of 999 keeps the skip rule out of tests that are about something else;
// those that match targets with it use an empty recipe.
AdviceTargetRequest requestOf(const QStringList &keywords, double skipAt = 999.0)
{
    AdviceTargetRequest request;
    request.keywords = keywords;
    request.doseText = QStringLiteral("10–20 g/kg");
    request.skipAtRecipeAmount = skipAt;
    return request;
}

// The priority starts at 2 so that a link to a warning of severity 0 or 1 visibly changes it.
RecipeImprovementItem itemWithRule(const QString &ruleKey)
{
    RecipeImprovementItem item;
    item.ruleKey = ruleKey;
    item.priorityLevel = 2;
    return item;
}

RecipeDiagnosticFinding finding(const QString &key, const QString &title, int severity, int order)
{
    RecipeDiagnosticFinding f;
    f.key = key;
    f.title = title;
    f.severity = severity;
    f.order = order;
    return f;
}

} // namespace

class TestAdviceTargetMatching : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the rows of a test by its name plus _data, so a renamed slot needs its data
    // slot renamed as well.
    void normalizesText_data();
    void normalizesText();
    void keywordTest_data();
    void keywordTest();
    void recipeAmountCountsOnlyPositiveMatchingLines();
    void catalogKeysFollowTheRevision_data();
    void catalogKeysFollowTheRevision();
    void stockWinsOverCatalog_data();
    void stockWinsOverCatalog();
    void duplicateKeyIsRefusedWithoutCatalogFallback();
    void skipAmountSkipsARequest_data();
    void skipAmountSkipsARequest();
    void userAddedCatalogIngredientWinsByOne();
    void appendRefusesBlankNamesAndKeys();
    void linksItemsToWarnings();
    void targetsLine();
};

// A run of characters that are neither letters nor digits becomes one space, the ends are trimmed
// and the rest is lower-cased. The key is the same text with underscores for the spaces, so a name
// and an id can be compared: "  Wheat   Gluten " gives "wheat gluten" and "wheat_gluten".
void TestAdviceTargetMatching::normalizesText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("matchText");
    QTest::addColumn<QString>("matchKey");
    QTest::addRow("punctuation and brackets") << "Soluble_Yeast-Extract (90)" << "soluble yeast extract 90"
                                              << "soluble_yeast_extract_90";
    QTest::addRow("outer and inner spaces") << "  Wheat   Gluten " << "wheat gluten" << "wheat_gluten";
    QTest::addRow("only punctuation") << " -_() " << "" << "";
    // Accents are kept, not folded to plain letters, so "Crème" and "Creme" have different keys.
    QTest::addRow("accented letters stay") << "Crème Brûlée" << "crème brûlée" << "crème_brûlée";
    QTest::addRow("upper case, digits, tabs and line breaks")
        << "\tKRILL Meal\n2024\r" << "krill meal 2024" << "krill_meal_2024";
    QTest::addRow("empty") << "" << "" << "";
    QTest::addRow("one letter between separators") << "--A--" << "a" << "a";
    QTest::addRow("non-ASCII upper case") << "ÄPFEL-Mehl" << "äpfel mehl" << "äpfel_mehl";
    // The en dash and the no-break space count as separators like their ASCII relatives. Without
    // that, a name pasted from formatted text would miss its keyword.
    QTest::addRow("non-ASCII separator") << "Fish\u2013Meal\u00a0Fine" << "fish meal fine" << "fish_meal_fine";
    QTest::addRow("letters of other scripts") << "Ω-3 Öl" << "ω 3 öl" << "ω_3_öl";
}

void TestAdviceTargetMatching::normalizesText()
{
    QFETCH(QString, text);
    QFETCH(QString, matchText);
    QFETCH(QString, matchKey);
    QCOMPARE(normalizeMatchText(text), matchText);
    QCOMPARE(normalizeMatchKey(text), matchKey);
}

// A keyword is normalized before it is looked up, and a hit in either the name or the id is
// enough. "Egg-Albumen (dried)" becomes "egg albumen dried", which contains "egg albumen".
void TestAdviceTargetMatching::keywordTest_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("keywords");
    QTest::addColumn<bool>("matches");
    QTest::addRow("dried albumen name") << "Egg-Albumen (dried)" << "" << QStringList{"Egg Albumen"} << true;
    QTest::addRow("albumen id") << "" << "egg_albumen" << QStringList{"Egg Albumen"} << true;
    QTest::addRow("gluten in a longer name") << "Wheat Gluten 80" << "" << QStringList{"gluten"} << true;
    QTest::addRow("no keyword") << "Wheat Gluten" << "wheat_gluten" << QStringList{} << false;
    // These keywords normalize to nothing. They must be passed over, because an empty text is
    // contained in every name and would match any ingredient.
    QTest::addRow("keywords that vanish") << "Wheat Gluten" << "" << QStringList{" - ", "()"} << false;
    QTest::addRow("second keyword") << "Maize Meal" << "" << QStringList{"Rice Flour", "maize"} << true;
    QTest::addRow("different word") << "Rice Flour" << "rice_flour" << QStringList{"Semolina"} << false;
}

void TestAdviceTargetMatching::keywordTest()
{
    QFETCH(QString, name);
    QFETCH(QString, id);
    QFETCH(QStringList, keywords);
    QFETCH(bool, matches);
    QCOMPARE(matchesAnyKeyword(name, id, keywords), matches);
}

// The sum is 25 + 5 = 30. The line named "Other" counts through its id semolina_coarse, the rice
// flour matches nothing, and the line of -40 is left out; adding it would give -10 and make the
// recipe look as if it held none.
void TestAdviceTargetMatching::recipeAmountCountsOnlyPositiveMatchingLines()
{
    const Recipe recipe = TestSupport::recipeOf({TestSupport::recipeLine("Semolina", 25.0),
                                                 TestSupport::recipeLine("Semolina fine", -40.0),
                                                 TestSupport::recipeLine("Rice Flour", 100.0),
                                                 TestSupport::recipeLine("Other", 5.0, "dry", "semolina_coarse")});
    const double amount = recipeAmountForKeywords(recipe, requestOf({"Semolina"}));
    QVN_COMPARE_NEAR(amount, 30.0, 1e-9);
    QCOMPARE(recipeAmountForKeywords(recipe, requestOf({})), 0.0);
}

// A catalog match for the first request scores 1100, a stocked one 1200 plus a thousandth of its
// quantity. So 2000 in stock gives 1202 and 500 gives 1200.5, while 20000 would add 20 but is held
// to 9.999. A row with nothing in stock is no candidate. An expected row of -1 stands for the
// catalog.
void TestAdviceTargetMatching::stockWinsOverCatalog_data()
{
    QTest::addColumn<QList<double>>("quantities");
    QTest::addColumn<QString>("expectedSource");
    QTest::addColumn<int>("expectedRow");
    QTest::addColumn<double>("expectedScore");
    QTest::addRow("empty stock falls back to the catalog") << QList<double>{0.0} << "catalog_match" << -1 << 1100.0;
    QTest::addRow("in stock beats the catalog") << QList<double>{2000.0} << "inventory_match" << 0 << 1202.0;
    QTest::addRow("stock term capped at 9.999") << QList<double>{500.0, 20000.0} << "inventory_match" << 1
                                                << 1209.999;
    QTest::addRow("equal stock keeps the earlier row") << QList<double>{500.0, 500.0} << "inventory_match" << 0
                                                       << 1200.5;
}

void TestAdviceTargetMatching::catalogKeysFollowTheRevision_data()
{
    QTest::addColumn<quint64>("before");
    QTest::addColumn<quint64>("after");
    // Revision 0 means the owner does not count changes, so names kept from an earlier call cannot
    // be relied on and the edit must be seen although the revision stays the same.
    QTest::newRow("unversioned catalog") << quint64(0) << quint64(0);
    QTest::newRow("revision bumped by the owner") << quint64(7) << quint64(8);
}

void TestAdviceTargetMatching::catalogKeysFollowTheRevision()
{
    // The catalog's normalised names are kept between calls; a row edited in
    // place must still be found once its owner says the catalog changed.
    QFETCH(quint64, before);
    QFETCH(quint64, after);
    IngredientCatalog catalog{TestSupport::identityRow("wheat_gluten", "Wheat Gluten", "dry")};
    InsightConfig config;
    config.catalog = &catalog;
    config.catalogRevision = before;
    // This first call makes the matcher normalize the catalog under its old name, so the later
    // calls can show whether stale names are still in use.
    QCOMPARE(RecipeImprovementAdvisor::matchAdviceTargets(Recipe(), {}, config, {requestOf({"Gluten"})}, {}).size(), 1);

    // The row is edited without moving the catalog's storage. Address and row count then stay the
    // same, and the matcher cannot notice the change from them; the check below guards this
    // condition of the test.
    const Ingredient *data = catalog.constData();
    catalog[0].name = QStringLiteral("Rye Flour");
    catalog[0].id = QStringLiteral("rye_flour");
    QCOMPARE(catalog.constData(), data);
    config.catalogRevision = after;
    const QList<AdviceTarget> targets =
        RecipeImprovementAdvisor::matchAdviceTargets(Recipe(), {}, config, {requestOf({"Rye"})}, {});
    QCOMPARE(targets.size(), 1);
    QCOMPARE(targets.first().key, QStringLiteral("rye_flour"));
    // The old name must be gone as well: finding the new one alone would not show that the stale
    // entry was dropped.
    QVERIFY(RecipeImprovementAdvisor::matchAdviceTargets(Recipe(), {}, config, {requestOf({"Gluten"})}, {}).isEmpty());
}

void TestAdviceTargetMatching::stockWinsOverCatalog()
{
    QFETCH(QList<double>, quantities);
    QFETCH(QString, expectedSource);
    QFETCH(int, expectedRow);
    QFETCH(double, expectedScore);

    QList<InventoryIngredientRow> rows;
    // The rows get distinct ids and names, so the checks below can tell which one was chosen even
    // when the quantities are equal.
    for (int i = 0; i < quantities.size(); ++i)
        rows.append(stockRow(QStringLiteral("wheat_gluten_%1").arg(i), QStringLiteral("Wheat Gluten %1").arg(i),
                             quantities.at(i)));
    const IngredientCatalog catalog{TestSupport::identityRow("wheat_gluten", "Wheat Gluten", "dry")};
    InsightConfig config;
    config.catalog = &catalog;

    const QList<AdviceTarget> targets =
        RecipeImprovementAdvisor::matchAdviceTargets(Recipe(), rows, config, {requestOf({"Wheat Gluten"})}, {});
    QCOMPARE(targets.size(), 1);
    const AdviceTarget &t = targets.first();
    QCOMPARE(t.sourceTag, expectedSource);
    QVN_COMPARE_NEAR(t.score, expectedScore, 1e-9);
    // The two source flags exclude each other. A catalog target carries the catalog id as its key
    // and a stock of zero, while a stocked one takes name and quantity from its row.
    if (expectedRow < 0) {
        QVERIFY(t.fromCatalog && !t.fromInventory);
        QCOMPARE(t.stockQuantity, 0.0);
        QCOMPARE(t.key, QStringLiteral("wheat_gluten"));
    } else {
        QVERIFY(t.fromInventory && !t.fromCatalog);
        QCOMPARE(t.displayName, rows.at(expectedRow).name);
        QCOMPARE(t.stockQuantity, rows.at(expectedRow).quantity);
    }
}

void TestAdviceTargetMatching::duplicateKeyIsRefusedWithoutCatalogFallback()
{
    // Both names contain "casein", but one ingredient exists only in stock and the other only in
    // the catalog. The single result therefore shows which source the second request turned to.
    const QList<InventoryIngredientRow> rows{stockRow("rennet_casein", "Rennet Casein", 300.0)};
    const IngredientCatalog catalog{TestSupport::identityRow("acid_casein", "Acid Casein", "dry")};
    InsightConfig config;
    config.catalog = &catalog;
    const QList<AdviceTarget> targets = RecipeImprovementAdvisor::matchAdviceTargets(
        Recipe(), rows, config, {requestOf({"Rennet Casein"}), requestOf({"Casein"})}, {});
    // The second request finds the same stocked row; its duplicate is refused and
    // the catalog's Acid Casein is not offered in its place.
    QCOMPARE(targets.size(), 1);
    QCOMPARE(targets.first().displayName, QStringLiteral("Rennet Casein"));
}

// The limit is inclusive: a recipe holding exactly 20 of an ingredient skipped at 20 gets no
// offer, and one holding 19.99 still does.
void TestAdviceTargetMatching::skipAmountSkipsARequest_data()
{
    QTest::addColumn<double>("recipeGrams");
    QTest::addColumn<bool>("offered");
    QTest::addRow("holds 25 of a request skipped at 20") << 25.0 << false;
    QTest::addRow("holds exactly 20") << 20.0 << false;
    QTest::addRow("holds 19.99") << 19.99 << true;
}

void TestAdviceTargetMatching::skipAmountSkipsARequest()
{
    QFETCH(double, recipeGrams);
    QFETCH(bool, offered);
    const Recipe recipe = TestSupport::recipeOf({TestSupport::recipeLine("Semolina", recipeGrams)});
    const IngredientCatalog catalog{TestSupport::identityRow("semolina", "Semolina", "dry")};
    InsightConfig config;
    config.catalog = &catalog;
    const QList<AdviceTarget> targets =
        RecipeImprovementAdvisor::matchAdviceTargets(recipe, {}, config, {requestOf({"Semolina"}, 20.0)}, {});
    QCOMPARE(targets.size(), offered ? 1 : 0);
    // An offered target also reports how much the recipe already holds, here 19.99.
    if (offered)
        QVN_COMPARE_NEAR(targets.first().recipeAmount, recipeGrams, 1e-9);
}

// The first request finds nothing but still uses up its rank. The second one starts 10 lower, and
// the row marked as the user's own gets 1 on top: 1100 - 10 + 1 = 1091. That single point puts it
// ahead of the standard semolina, which matches the same keyword.
void TestAdviceTargetMatching::userAddedCatalogIngredientWinsByOne()
{
    const IngredientCatalog catalog{TestSupport::identityRow("semolina_std", "Semolina", "dry"),
                                    TestSupport::identityRow("semolina_mine", "Semolina Mine", "dry", true)};
    InsightConfig config;
    config.catalog = &catalog;
    const QList<AdviceTarget> targets = RecipeImprovementAdvisor::matchAdviceTargets(
        Recipe(), {}, config, {requestOf({"Wheat Gluten"}), requestOf({"Semolina"})}, {});
    QCOMPARE(targets.size(), 1);
    QCOMPARE(targets.first().displayName, QStringLiteral("Semolina Mine"));
    QVN_COMPARE_NEAR(targets.first().score, 1091.0, 1e-9);

    // With neither a catalog nor stock there is nothing to search, and the result is an empty list
    // rather than an error.
    config.catalog = nullptr;
    QVERIFY(RecipeImprovementAdvisor::matchAdviceTargets(Recipe(), {}, config, {requestOf({"Semolina"})}, {})
                .isEmpty());
}

// The four calls share one seen set and build on each other, so their order matters. The first is
// refused for its blank name although it brings the id "semolina", and it must not record that id,
// or the third call would be refused as a duplicate. The second has a name that is not blank but
// normalizes to an empty key. The third is stored with its name trimmed, and the fourth meets the
// key it left behind.
void TestAdviceTargetMatching::appendRefusesBlankNamesAndKeys()
{
    QSet<QString> seen;
    QList<AdviceTarget> targets;
    QVERIFY(!appendAdviceTarget(seen, targets, "   ", "semolina", "", 0, 1, false, true, 0, "catalog_match"));
    QVERIFY(!appendAdviceTarget(seen, targets, "()", "", "", 0, 1, false, true, 0, "catalog_match"));
    QVERIFY(appendAdviceTarget(seen, targets, " Semolina ", "", "", 0, 1, false, true, 0, "catalog_match"));
    QVERIFY(!appendAdviceTarget(seen, targets, "semolina", "", "", 0, 1, false, true, 0, "catalog_match"));
    QCOMPARE(targets.size(), 1);
    QCOMPARE(targets.first().displayName, QStringLiteral("Semolina"));
    QCOMPARE(targets.first().key, QStringLiteral("semolina"));
}

// A linked item takes over the finding's key as its merge key and the finding's severity as its
// priority. Its rule order becomes 200 plus the finding's order, so the binding warning with order
// 40 gives 240.
void TestAdviceTargetMatching::linksItemsToWarnings()
{
    RecipeWarningList warnings;
    warnings.findings = {finding("insight.warning.1", "Amino data sparse", 2, 50),
                         finding("recipe.binding", "Binding is weak", 0, 40),
                         finding("amino.coverage.low", "Coverage", 1, 60)};
    QList<RecipeImprovementItem> items{itemWithRule("improve.low_binding"), itemWithRule("improve.amino_limit"),
                                       itemWithRule("improve.too_hard"), itemWithRule("improve.low_protein")};
    // An item that already has a merge key is left alone, although its rule would match the
    // binding warning; otherwise the 7 would turn into 240.
    RecipeImprovementItem alreadyLinked = itemWithRule("improve.low_binding");
    alreadyLinked.mergeKey = QStringLiteral("kept");
    alreadyLinked.ruleOrder = 7;
    items.append(alreadyLinked);

    RecipeImprovementAdvisor::linkAdviceToWarnings(items, warnings);

    QCOMPARE(items.at(0).mergeKey, QStringLiteral("recipe.binding"));
    QCOMPARE(items.at(0).ruleOrder, 240);
    QCOMPARE(items.at(0).priorityLevel, 0);
    // The exact key wins even though an earlier warning mentions amino.
    QCOMPARE(items.at(1).mergeKey, QStringLiteral("amino.coverage.low"));
    QCOMPARE(items.at(1).priorityLevel, 1);
    // No finding here concerns hardness or protein, so these two items stay unlinked. The rule
    // order of 1000 places the unlinked item behind the linked one at 240.
    QVERIFY(items.at(2).mergeKey.isEmpty());
    QCOMPARE(items.at(2).ruleOrder, 1000);
    QVERIFY(items.at(3).mergeKey.isEmpty());
    QCOMPARE(items.at(4).mergeKey, QStringLiteral("kept"));
    QCOMPARE(items.at(4).ruleOrder, 7);
}

void TestAdviceTargetMatching::targetsLine()
{
    Recipe recipe;
    recipe.name = QStringLiteral("Winter");
    AdviceTarget first;
    first.displayName = QStringLiteral("Yeast Extract");
    first.sourceTag = QStringLiteral("inventory_match");
    AdviceTarget second;
    second.displayName = QStringLiteral("Liver Powder");
    second.sourceTag = QStringLiteral("catalog_match");
    {
        // The inner block ends the life of this switch and this capture before the second pair is
        // created, so the two halves of the test do not affect each other.
        const ScopedSwitch off("QVN_DEBUG_RECIPE_ADVICE");
        LogCapture log;
        RecipeImprovementAdvisor::logAdviceTargets("low_solubility_gate", recipe, {first}, false, "x", true, true);
        QVERIFY(log.lines().isEmpty());
    }
    const ScopedSwitch on("QVN_DEBUG_RECIPE_ADVICE", "");
    LogCapture log;
    RecipeImprovementAdvisor::logAdviceTargets("low_solubility_gate", recipe, {first, second}, false,
                                               "soluble_attraction_support", false, true);
    // The names and the source tags are joined in the same order, so the first tag belongs to the
    // first name. The whole line is compared, which fixes the field order for anyone who searches
    // the log.
    QCOMPARE(log.linesContaining("[RECIPE_ADVICE_TARGETS]"),
             QStringList{"[RECIPE_ADVICE_TARGETS] rule=low_solubility_gate recipe=Winter selected=Yeast Extract | "
                         "Liver Powder fallback=no reason=soluble_attraction_support candidateReason="
                         "inventory_match | catalog_match inventoryAvailable=0 catalogAvailable=1"});
}

QTEST_GUILESS_MAIN(TestAdviceTargetMatching)
#include "TestAdviceTargetMatching.moc"
