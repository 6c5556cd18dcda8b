/*
 * Checks when the option to prefer character-preserving results is offered for an optimization
 * candidate, and that ticking it changes nothing but the option itself. Each test builds a base
 * recipe and a candidate from small dry lines, passes both to OptimizationCharacterPreview with a
 * catalog pointer, and reads the outcome back through assessable(), impact() and section(). The
 * shipped categories are loaded once, before the first test runs.
 */
#include "workbench/insights/optimization/OptimizationCharacterPreview.h"

#include "analysis/character/CharacterFixture.h"
#include "analysis/character/RecipeCharacterTexts.h"
#include "support/Builders.h"

#include <QtTest>

namespace {

// One text serves as both the first and the last argument of the line builder, so a test names an
// ingredient only once.
RecipeLine dry(const QString &id, double grams)
{
    return TestSupport::recipeLine(id, grams, QStringLiteral("dry"), id);
}

Recipe recipeOf(const QString &name, const QList<RecipeLine> &lines)
{
    Recipe recipe = TestSupport::recipeOf(lines);
    recipe.name = name;
    recipe.baitType = BaitType::Boilie;
    return recipe;
}

/** A fishmeal and birdfood boilie: a marine base with a clear character. */
Recipe marineBase()
{
    // The weights add up to 1000 g, which makes shares easy to read: 400 g of fishmeal is 40 %. A
    // candidate that adds 50 g of krill totals 1050 g, and the fishmeal falls to about 38 %.
    return recipeOf(QStringLiteral("Marine"), {dry(QStringLiteral("test_fishmeal"), 400.0),
                                               dry(QStringLiteral("test_birdfood"), 300.0),
                                               dry(QStringLiteral("test_semolina"), 300.0)});
}

} // namespace

class TestOptimizationCharacterPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unassessable_data();
    void unassessable();
    void optionFollowsTheBaseCharacter();
    void togglingChangesOnlyTheOption();
};

// Qt Test calls this slot once ahead of all the others, so every test sees the same loaded
// categories.
void TestOptimizationCharacterPreview::initTestCase()
{
    CharacterFixture::loadShippedCategories();
}

void TestOptimizationCharacterPreview::unassessable_data()
{
    // Each row breaks one precondition and leaves the others intact, so a failing row points at
    // the input that was not handled.
    QTest::addColumn<bool>("hasCandidate");
    QTest::addColumn<bool>("candidateLines");
    QTest::addColumn<int>("catalogKind"); // 0 none, 1 empty, 2 the character catalog

    QTest::addRow("no catalog") << true << true << 0;
    QTest::addRow("empty catalog") << true << true << 1;
    QTest::addRow("no candidate") << false << true << 2;
    QTest::addRow("candidate without lines") << true << false << 2;
}

void TestOptimizationCharacterPreview::unassessable()
{
    QFETCH(bool, hasCandidate);
    QFETCH(bool, candidateLines);
    QFETCH(int, catalogKind);

    const IngredientCatalog empty;
    const IngredientCatalog catalog = CharacterFixture::characterCatalog();
    // A null pointer and a catalog with no entries are separate cases here, and both must end in
    // the same unassessable state.
    const IngredientCatalog *used = catalogKind == 0 ? nullptr : catalogKind == 1 ? &empty : &catalog;
    Recipe candidate = marineBase();
    // Only the candidate loses its lines. The base passed to the preview is a fresh marineBase()
    // and stays complete.
    if (!candidateLines)
        candidate.items.clear();

    OptimizationCharacterPreview preview(marineBase(), candidate, hasCandidate, used);
    QVERIFY(!preview.assessable());
    QVERIFY(!preview.impact().valid);
    const OptimizationCharacterSection &section = preview.section();
    QVERIFY(!section.optionEnabled);
    QVERIFY(!section.optionChecked);
    QCOMPARE(section.body, RecipeCharacterDrift::unassessableText());
    QVERIFY(!section.showDisclosure);
    QCOMPARE(section.accessibleName, RecipeCharacter::title());
    QCOMPARE(section.accessibleDescription, section.body);
    // Ticking the option cannot switch it on.
    QVERIFY(!preview.setPreferPreserving(true).optionChecked);
}

// Two conditions are kept apart: assessable() says that a comparison could be made, while the
// option also needs a base whose character is known. The second half of the test has the first
// without the second.
void TestOptimizationCharacterPreview::optionFollowsTheBaseCharacter()
{
    const IngredientCatalog catalog = CharacterFixture::characterCatalog();
    Recipe candidate = marineBase();
    candidate.items.append(dry(QStringLiteral("test_krill"), 50.0));

    // A base whose character is known: the option is offered and starts ticked.
    OptimizationCharacterPreview known(marineBase(), candidate, true, &catalog);
    QVERIFY(known.assessable());
    QVERIFY(known.impact().valid);
    // The body text is printed on failure, because it shows the explanation the user would have
    // read.
    QVERIFY2(known.section().optionEnabled, qPrintable(known.section().body));
    QVERIFY(known.section().optionChecked);
    QVERIFY(known.preferPreserving());
    const QStringList lines = known.section().body.split(QLatin1Char('\n'));
    QVERIFY2(lines.first().startsWith(QStringLiteral("Current: ")), qPrintable(known.section().body));
    QVERIFY(lines.contains(QStringLiteral("Character assessment does not alter technical scoring.")));

    // Lines the catalog cannot name leave no character to preserve: the option is off and the reason leads.
    const Recipe unknownBase = recipeOf(QStringLiteral("Unknown"), {dry(QStringLiteral("mystery_meal"), 600.0),
                                                                    dry(QStringLiteral("mystery_flour"), 400.0)});
    Recipe unknownCandidate = unknownBase;
    unknownCandidate.items.append(dry(QStringLiteral("test_krill"), 50.0));
    OptimizationCharacterPreview unknown(unknownBase, unknownCandidate, true, &catalog);
    // Unlike the rows of unassessable(), this preview has a candidate with lines and a filled
    // catalog, so it still counts as assessable although the option stays off.
    QVERIFY(unknown.assessable());
    QVERIFY(!unknown.impact().reason.available);
    QVERIFY(!unknown.section().optionEnabled);
    QVERIFY(!unknown.section().optionChecked);
    QVERIFY(!unknown.preferPreserving());
    // section() with 0, 0 takes the text before the first line break, so the note must be the
    // first line and not merely appear somewhere in the body.
    QCOMPARE(unknown.section().body.section(QLatin1Char('\n'), 0, 0),
             RecipeCharacterDrift::rankingNote(unknown.impact().reason.reasonCode));
}

void TestOptimizationCharacterPreview::togglingChangesOnlyTheOption()
{
    const IngredientCatalog catalog = CharacterFixture::characterCatalog();
    Recipe candidate = marineBase();
    candidate.items.append(dry(QStringLiteral("test_casein"), 120.0));
    OptimizationCharacterPreview preview(marineBase(), candidate, true, &catalog);
    // The section is copied by value, as are the band and the headline below, so the later toggles
    // cannot alter what they are compared with.
    const OptimizationCharacterSection ticked = preview.section();
    const int band = preview.impact().drift.band;
    const QString afterHeadline = preview.impact().preview.afterHeadline;
    QVERIFY(ticked.optionChecked);

    const OptimizationCharacterSection cleared = preview.setPreferPreserving(false);
    QVERIFY(cleared.optionEnabled);
    QVERIFY(!cleared.optionChecked);
    // The line breaks on both sides require the state to stand on a line of its own. They also
    // keep the word from matching as part of a longer one.
    QVERIFY(cleared.accessibleDescription.contains(QStringLiteral("\nunchecked\n")));
    // The candidate and its drift stay what they were.
    QCOMPARE(cleared.body, ticked.body);
    QCOMPARE(cleared.showDisclosure, ticked.showDisclosure);
    QCOMPARE(preview.impact().drift.band, band);
    QCOMPARE(preview.impact().preview.afterHeadline, afterHeadline);

    const OptimizationCharacterSection again = preview.setPreferPreserving(true);
    QVERIFY(again.optionChecked);
    // Clearing and ticking again must lead back to the exact starting text, so no trace of the
    // cleared state may remain.
    QCOMPARE(again.accessibleDescription, ticked.accessibleDescription);
}

QTEST_GUILESS_MAIN(TestOptimizationCharacterPreview)
#include "TestOptimizationCharacterPreview.moc"
