/*
 * Tests that buildIngredientKnowledgeView turns a recipe into one entry per line, each with its
 * share, catalog and stock flags, knowledge status and plain texts. request() supplies the same
 * six-line recipe to every test, and a test changes only what it studies: the items, the language
 * or the display names. The stores read the fixture files through the resource root set in
 * initTestCase. They are shared by the whole process, so the test that breaks them is declared
 * last, as Qt Test runs slots in declaration order.
 */
#include "analysis/functional/FunctionalKnowledgeFiles.h"
#include "analysis/functional/IngredientFunctionalKnowledgePlainStore.h"
#include "analysis/functional/IngredientFunctionalKnowledgeStore.h"
#include "analysis/functional/RecipeIngredientKnowledgeView.h"
#include "catalog/IngredientNameLocalizer.h"

#include "support/Builders.h"
#include "support/FixturePaths.h"

#include <QCoreApplication>
#include <QTest>

using TestSupport::catalogLine;

namespace {

QString fixture(const QString &relative)
{
    return TestPaths::testDataFile(QStringLiteral("functional_knowledge/") + relative);
}

/** Catalog holds the fixture ingredients; the inventory holds semolina and a custom line. */
RecipeIngredientKnowledgeRequest request()
{
    // Locale and language keep their defaults, which the entries test sees as "en".
    RecipeIngredientKnowledgeRequest r;
    r.recipe.baitType = BaitType::Popup;
    // The lines cover a repeated id (positions 0 and 3), a missing id, an id with spaces around it
    // and an id known only to the inventory. entries_data and other tests refer to them by
    // position, so inserting or moving a line shifts their expectations.
    r.recipe.items
        = {catalogLine(QStringLiteral("acid_casein"), QStringLiteral("My casein"), 150.0),
           catalogLine(QString(), QStringLiteral("  Secret mix "), 20.0, QStringLiteral("flavour")),
           catalogLine(QStringLiteral(" semolina "), QStringLiteral("Semolina"), 100.0),
           catalogLine(QStringLiteral("acid_casein"), QString(), 50.0),
           catalogLine(QStringLiteral("whey_protein"), QStringLiteral("Whey"), 30.0),
           catalogLine(QStringLiteral("custom_thing"), QStringLiteral("Custom thing"), 12.5, QStringLiteral("liquid"))};
    r.catalogIngredientIds = {QStringLiteral("acid_casein"), QStringLiteral("semolina"), QStringLiteral("whey_protein")};
    r.inventoryIngredientIds = {QStringLiteral("semolina"), QStringLiteral("custom_thing")};
    return r;
}

} // namespace

class TestRecipeIngredientKnowledgeView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void entries_data();
    void entries();
    void indexSeesTheFirstLineOfAnId();
    void emptyRecipe();
    void locale_data();
    void locale();
    void displayNameOverrides_data();
    void displayNameOverrides();
    // Runs last: it breaks the stores.
    void unavailableKnowledgeKeepsLineFacts();
};

void TestRecipeIngredientKnowledgeView::initTestCase()
{
    FunctionalKnowledgeFiles::setResourceRoot(TestPaths::testDataFile(QStringLiteral("functional_knowledge")));
}

void TestRecipeIngredientKnowledgeView::init()
{
}

void TestRecipeIngredientKnowledgeView::entries_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("id");
    // For an id from the catalog the line's own name gives way: "My casein" at position 0 and the
    // empty name at position 3 both show as "Acid Casein".
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("kind");
    // The share is grams per kilogram divided by ten, not a part of the recipe's total: 150 g/kg
    // gives 15 %, although the six lines add up to only 362.5 g/kg.
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("plainUnits");

    // flags: inCatalog inInventory notInCatalog hasTechnical hasPlain
    QTest::addRow("catalog line not in stock, 150 g/kg")
        << 0 << QStringLiteral("acid_casein") << QStringLiteral("Acid Casein") << QStringLiteral("dry") << 15.0
        << QStringLiteral("10011") << QStringLiteral("CURATED_KNOWLEDGE") << 6;
    // With no id there is nothing to look up: the line's trimmed name is shown, and notInCatalog
    // is the only flag set.
    QTest::addRow("line without an id") << 1 << QString() << QStringLiteral("Secret mix") << QStringLiteral("flavour")
                                        << 2.0 << QStringLiteral("00100") << QString() << 0;
    // " semolina " matches both id lists once trimmed. Its flags 11011 read: in the catalog, in
    // the inventory, not missing from the catalog, technical record, plain text.
    QTest::addRow("id trimmed, in stock") << 2 << QStringLiteral("semolina") << QStringLiteral("Semolina")
                                          << QStringLiteral("dry") << 10.0 << QStringLiteral("11011")
                                          << QStringLiteral("LIMITED_KNOWLEDGE") << 3;
    QTest::addRow("second line of an id") << 3 << QStringLiteral("acid_casein") << QStringLiteral("Acid Casein")
                                          << QStringLiteral("dry") << 5.0 << QStringLiteral("10011")
                                          << QStringLiteral("CURATED_KNOWLEDGE") << 6;
    // One plain unit is listed although the plain flag is 0: a stale unit stays in the entry but
    // does not count as knowledge.
    QTest::addRow("technical record, plain text stale")
        << 4 << QStringLiteral("whey_protein") << QStringLiteral("Whey Protein") << QStringLiteral("dry") << 3.0
        << QStringLiteral("10010") << QStringLiteral("LIMITED_KNOWLEDGE") << 1;
    // Being in stock does not make an ingredient a catalog one, so inInventory and notInCatalog
    // are both set (01100), and the line keeps its own name and type.
    QTest::addRow("custom line in stock") << 5 << QStringLiteral("custom_thing") << QStringLiteral("Custom thing")
                                          << QStringLiteral("liquid") << 1.25 << QStringLiteral("01100") << QString()
                                          << 0;
}

void TestRecipeIngredientKnowledgeView::entries()
{
    QFETCH(int, line);
    QFETCH(QString, id);
    QFETCH(QString, displayName);
    QFETCH(QString, kind);
    QFETCH(double, percent);
    QFETCH(QString, flags);
    QFETCH(QString, status);
    QFETCH(int, plainUnits);

    const RecipeIngredientKnowledgeView view = buildIngredientKnowledgeView(request());
    // Checked before at(line) below, which requires an index within the list.
    QCOMPARE(view.entries.size(), 6);
    QCOMPARE(view.baitType, BaitType::Popup);
    const RecipeIngredientKnowledgeEntry &e = view.entries.at(line);
    QCOMPARE(e.lineIndex, line);
    QCOMPARE(e.ingredientId, id);
    QCOMPARE(e.displayName, displayName);
    QCOMPARE(recipeLineTypeWord(e.kind), kind);
    // Compared with a small tolerance, as dividing by ten may leave a rounding error in a double.
    QVERIFY2(qAbs(e.percent - percent) < 1e-9, qPrintable(QStringLiteral("%1 vs %2").arg(e.percent).arg(percent)));
    QVERIFY2(qAbs(e.gramsPerKg - percent * 10.0) < 1e-9, qPrintable(QString::number(e.gramsPerKg)));
    const QString actualFlags = QStringLiteral("%1%2%3%4%5")
                                    .arg(int(e.inCatalog))
                                    .arg(int(e.inInventory))
                                    .arg(int(e.notInCatalog))
                                    .arg(int(e.hasTechnicalKnowledge))
                                    .arg(int(e.hasPlainKnowledge));
    QCOMPARE(actualFlags, flags);
    QCOMPARE(e.knowledgeStatus, status);
    QCOMPARE(e.technicalRecord.isEmpty(), !e.hasTechnicalKnowledge);
    QCOMPARE(e.plainUnits.size(), plainUnits);
    QCOMPARE(e.locale, QStringLiteral("en"));
}

void TestRecipeIngredientKnowledgeView::indexSeesTheFirstLineOfAnId()
{
    const RecipeIngredientKnowledgeView view = buildIngredientKnowledgeView(request());
    // Six lines give four keys: the repeated acid_casein counts once, and the line without an id
    // is left out.
    QCOMPARE(view.indexById.size(), 4);
    QVERIFY(view.contains(QStringLiteral("acid_casein")));
    QVERIFY(!view.contains(QString()));
    // The index holds trimmed ids and contains() does not trim its argument, so callers must pass
    // the trimmed id.
    QVERIFY(!view.contains(QStringLiteral(" semolina ")));
    QCOMPARE(view.entryFor(QStringLiteral("acid_casein")).lineIndex, 0);
    QCOMPARE(view.entryFor(QStringLiteral("semolina")).lineIndex, 2);
    // Comparisons without a usable text count too: of these six, four have a text and two are
    // unavailable.
    QCOMPARE(view.entryFor(QStringLiteral("acid_casein")).plainComparisons.size(), 6);

    const RecipeIngredientKnowledgeEntry unknown = view.entryFor(QStringLiteral("zz_unknown"));
    QCOMPARE(unknown.lineIndex, -1);
    QVERIFY(!unknown.hasPlainKnowledge);
    QVERIFY(unknown.ingredientId.isEmpty());
    QVERIFY(unknown.plainUnits.isEmpty());
}

void TestRecipeIngredientKnowledgeView::emptyRecipe()
{
    RecipeIngredientKnowledgeRequest r = request();
    // The catalog and inventory lists stay filled, so an empty view shows that entries come from
    // recipe lines alone.
    r.recipe.items.clear();
    const RecipeIngredientKnowledgeView view = buildIngredientKnowledgeView(r);
    QVERIFY(view.entries.isEmpty());
    QVERIFY(view.indexById.isEmpty());
}

void TestRecipeIngredientKnowledgeView::locale_data()
{
    QTest::addColumn<QString>("interfaceLanguage");
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("whatIsIt");

    QTest::addRow("upper case with spaces") << QStringLiteral("en") << QStringLiteral(" DE ") << QStringLiteral("de")
                                            << QStringLiteral("Ein Milchprotein.");
    // A requested locale wins over the interface language, which is used only when the request is
    // blank. The "english" row shows the first half: a German interface still gets English texts.
    QTest::addRow("blank takes the request's language") << QStringLiteral("de") << QStringLiteral(" ")
                                                        << QStringLiteral("de") << QStringLiteral("Ein Milchprotein.");
    QTest::addRow("english") << QStringLiteral("de") << QStringLiteral("en") << QStringLiteral("en")
                             << QStringLiteral("A milk protein.");
}

void TestRecipeIngredientKnowledgeView::locale()
{
    QFETCH(QString, interfaceLanguage);
    QFETCH(QString, requested);
    QFETCH(QString, locale);
    QFETCH(QString, whatIsIt);
    RecipeIngredientKnowledgeRequest r = request();
    r.language = displayLanguageOf(interfaceLanguage);
    r.locale = requested;
    const RecipeIngredientKnowledgeView view = buildIngredientKnowledgeView(r);
    QCOMPARE(view.locale, locale);
    const RecipeIngredientKnowledgeEntry e = view.entryFor(QStringLiteral("acid_casein"));
    QCOMPARE(e.locale, locale);
    // value(0) gives a default unit if the list is empty, so missing texts fail the comparison and
    // do not read out of range.
    QCOMPARE(e.plainUnits.value(0).unitKey, QStringLiteral("whatIsIt"));
    QCOMPARE(e.plainUnits.value(0).text, whatIsIt);
}

void TestRecipeIngredientKnowledgeView::displayNameOverrides_data()
{
    QTest::addColumn<QString>("override");
    QTest::addColumn<QString>("displayName");

    QTest::addRow("override trimmed") << QStringLiteral("  House casein ") << QStringLiteral("House casein");
    QTest::addRow("blank override ignored") << QStringLiteral("  ") << QStringLiteral("Acid Casein");
}

void TestRecipeIngredientKnowledgeView::displayNameOverrides()
{
    QFETCH(QString, override);
    QFETCH(QString, displayName);
    RecipeIngredientKnowledgeRequest r = request();
    // Overrides are keyed by ingredient id, not by line, so one override renames both acid_casein
    // entries, 0 and 3, and leaves semolina alone.
    r.displayNameOverrides = QHash<QString, QString>{{QStringLiteral("acid_casein"), override}};
    const RecipeIngredientKnowledgeView view = buildIngredientKnowledgeView(r);
    QCOMPARE(view.entries.at(0).displayName, displayName);
    QCOMPARE(view.entries.at(3).displayName, displayName);
    QCOMPARE(view.entries.at(2).displayName, QStringLiteral("Semolina"));
}

void TestRecipeIngredientKnowledgeView::unavailableKnowledgeKeepsLineFacts()
{
    // As in a process whose technical resource is broken: the plain store then marks everything stale.
    QVERIFY(!IngredientFunctionalKnowledgeStore::instance().load(fixture(QStringLiteral("bad/root_array.json"))));
    IngredientFunctionalKnowledgePlainStore &plain = IngredientFunctionalKnowledgePlainStore::instance();
    QVERIFY(plain.load(fixture(QStringLiteral("ingredient_functional_knowledge_plain.json"))));
    plain.markStaleUnits();

    const RecipeIngredientKnowledgeView view = buildIngredientKnowledgeView(request());
    QCOMPARE(view.entries.size(), 6);
    for (const RecipeIngredientKnowledgeEntry &e : view.entries) {
        QVERIFY2(!e.hasTechnicalKnowledge && !e.hasPlainKnowledge, qPrintable(e.ingredientId));
        QVERIFY(e.technicalRecord.isEmpty());
        QVERIFY(e.knowledgeStatus.isEmpty());
        // Units may still be listed, but each must be unavailable and have an empty text, so a
        // view cannot show outdated wording by accident.
        for (const PlainKnowledgeUnitText &u : e.plainUnits)
            QVERIFY2(!u.available && u.text.isEmpty(), qPrintable(e.ingredientId));
    }
    // What comes from the recipe and the id lists does not depend on the stores: the name, the 15
    // % share and the catalog and stock flags stay as they were.
    const RecipeIngredientKnowledgeEntry first = view.entries.at(0);
    QCOMPARE(first.displayName, QStringLiteral("Acid Casein"));
    QVERIFY(first.inCatalog);
    QVERIFY2(qAbs(first.percent - 15.0) < 1e-9, qPrintable(QString::number(first.percent)));
    QVERIFY(view.entries.at(5).inInventory);
}

QTEST_GUILESS_MAIN(TestRecipeIngredientKnowledgeView)
#include "TestRecipeIngredientKnowledgeView.moc"
