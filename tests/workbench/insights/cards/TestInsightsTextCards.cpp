/*
 * Checks the wording and visibility of the Insights text cards and of the helpers that feed them.
 * Most card tests fill one field of a RecipeCompositionInsight, or the cost shares of the
 * measures, run buildInsightsTextCards and read the body, details and button of the resulting
 * card. The suggestion tests pass advice to improvementSuggestionsText and look at its blocks and
 * labelled lines. The naming tests resolve one text against a small catalog, first with and
 * without a prepared catalog and then with the recipe's own lines. Everything is compared in
 * English, so a changed phrase fails here.
 */
#include "workbench/insights/cards/InsightsTextCards.h"

#include "analysis/catalogprep/PreparedCatalog.h"
#include "workbench/insights/recipe/InsightsRecipeMeasures.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/RecipeLine.h"

#include <QtTest>

namespace {

// Counts from 1, so the first line ends in " 1" and the last in the count itself; a count of 0
// gives an empty list.
QStringList numbered(const QString &stem, int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("%1 %2").arg(stem).arg(i));
    return lines;
}

// Fills every text a suggestion block can show, so a test overrides only what it is about. The
// reason set here is the one suggestionAmountAndRangeLines looks for.
RecipeImprovementItem item(const QString &title, MutationKind kind = MutationKind::None)
{
    RecipeImprovementItem i;
    i.title = title;
    i.suggestion = QStringLiteral("Add 20 g whey");
    i.amountText = QStringLiteral("15–25 g");
    i.reason = QStringLiteral("Binding is low");
    i.mutationKind = kind;
    return i;
}

} // namespace

class TestInsightsTextCards : public QObject
{
    Q_OBJECT

private slots:
    void listCardKeepsFiveLines_data();
    void listCardKeepsFiveLines();
    void nutritionalProfileOnlyForBoilies_data();
    void nutritionalProfileOnlyForBoilies();
    void costDriversLargestFive();
    void requirementsListMissingFirst();
    void prettify_data();
    void prettify();
    void firstNonBlank();
    void suggestionBlocks();
    void suggestionAmountAndRangeLines_data();
    void suggestionAmountAndRangeLines();
    void emptyAdviceReadsBalanced();
    void ingredientNamesWithAndWithoutAPreparation_data();
    void ingredientNamesWithAndWithoutAPreparation();
    void recipeLinesNamedAsTheTableNamesThem_data();
    void recipeLinesNamedAsTheTableNamesThem();
};

void TestInsightsTextCards::listCardKeepsFiveLines_data()
{
    QTest::addColumn<int>("notes");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("button");
    // Six notes is the first count over the limit: five are shown and the button appears. Exactly
    // five still fit, so that row expects no button.
    QTest::addRow("six notes") << 6 << 5 << true;
    QTest::addRow("five notes") << 5 << 5 << false;
    QTest::addRow("one note") << 1 << 1 << false;
}

void TestInsightsTextCards::listCardKeepsFiveLines()
{
    QFETCH(int, notes);
    QFETCH(int, shown);
    QFETCH(bool, button);
    RecipeCompositionInsight insight;
    insight.structureDetails = numbered(QStringLiteral("Structure note"), notes);
    const InsightsTextCards cards = buildInsightsTextCards(insight, BaitType::Boilie, {}, nullptr, displayLanguageOf(QStringLiteral("en")));
    QVERIFY(cards.structuralAnalysis.visible);
    QCOMPARE(cards.structuralAnalysis.body.split(QLatin1Char('\n')).size(), shown);
    // The details keep the whole list when the body is cut, so with six notes the sixth can be
    // read only there.
    QCOMPARE(cards.structuralAnalysis.details.split(QLatin1Char('\n')).size(), notes);
    QCOMPARE(cards.structuralAnalysis.detailsButtonVisible, button);
    QVERIFY(cards.structuralAnalysis.body.startsWith(QStringLiteral("• Structure note 1")));
    // An empty list hides its card.
    QVERIFY(!cards.conflicts.visible);
    QVERIFY(!cards.optimizations.visible);
}

void TestInsightsTextCards::nutritionalProfileOnlyForBoilies_data()
{
    // The bait type travels as an int and is cast back in the test, which spares the enum a
    // metatype of its own.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("visible");
    QTest::addRow("boilie") << int(BaitType::Boilie) << true;
    QTest::addRow("wafter") << int(BaitType::Wafter) << false;
    QTest::addRow("pop-up") << int(BaitType::Popup) << false;
}

void TestInsightsTextCards::nutritionalProfileOnlyForBoilies()
{
    QFETCH(int, kind);
    QFETCH(bool, visible);
    RecipeCompositionInsight insight;
    // The same note is present for every bait type, so the type alone decides whether the card
    // shows.
    insight.nutritionNotes = {QStringLiteral("Protein density is high.")};
    const InsightsTextCards cards = buildInsightsTextCards(insight, BaitType(kind), {}, nullptr, displayLanguageOf(QStringLiteral("en")));
    QCOMPARE(cards.nutritionalProfile.visible, visible);
}

void TestInsightsTextCards::costDriversLargestFive()
{
    const RecipeCompositionInsight insight;
    const DisplayLanguage english = displayLanguageOf(QStringLiteral("en"));
    InsightsRecipeMeasures measures;
    // The shares are deliberately out of order, and two are tiny but above zero, to show that
    // sorting and the limit of five work on unsorted input.
    measures.costShares = {{QStringLiteral("Semolina"), 4.0},         {QStringLiteral("Fishmeal"), 40.0},
                           {QStringLiteral("Krill"), 22.5},           {QStringLiteral("Soya"), 0.0000000000005},
                           {QStringLiteral("Whey"), 12.25},           {QStringLiteral("Salt"), 0.5},
                           {QStringLiteral("Betaine"), 0.0000000000007}};
    // Liver is added last yet must come fourth, between Whey at 12.25 and Semolina at 4.0. That
    // leaves Salt at 0.5 in sixth place, so it is dropped together with the two tiny shares.
    measures.costShares.append({QStringLiteral("Liver"), 8.0});
    const InsightsTextCards cards = buildInsightsTextCards(insight, BaitType::Boilie, {}, nullptr, english, &measures);
    const QStringList lines = cards.costDrivers.body.split(QLatin1Char('\n'));
    // One decimal is kept, so 12.25 prints as 12.3%.
    QCOMPARE(lines, (QStringList{"• Fishmeal — 40.0%", "• Krill — 22.5%", "• Whey — 12.3%", "• Liver — 8.0%",
                                 "• Semolina — 4.0%"}));

    // With nothing but a vanishing and a negative share, the card names the ingredients and says
    // the cost is not set, where a percentage would read 0.0% or -2.0%.
    measures.costShares = {{QStringLiteral("Soya"), 0.0000000000005}, {QStringLiteral("Fishmeal"), -2.0}};
    const InsightsTextCards unset = buildInsightsTextCards(insight, BaitType::Boilie, {}, nullptr, english, &measures);
    QCOMPARE(unset.costDrivers.body, QStringLiteral("• Soya — cost not set\n• Fishmeal — cost not set"));
    // No shares at all is a different case from unset costs: the card is hidden.
    measures.costShares.clear();
    QVERIFY(!buildInsightsTextCards(insight, BaitType::Boilie, {}, nullptr, english, &measures).costDrivers.visible);
}

void TestInsightsTextCards::requirementsListMissingFirst()
{
    RecipeCompositionInsight insight;
    // Two ingredients are suggested but only Krill is missing from inventory, so the details must
    // name Krill alone.
    insight.suggestedIngredients = {QStringLiteral("Whey"), QStringLiteral("Krill")};
    insight.missingInventoryIngredients = {QStringLiteral("Krill")};
    InsightsTextCards cards = buildInsightsTextCards(insight, BaitType::Boilie, {}, nullptr, displayLanguageOf(QStringLiteral("en")));
    QVERIFY(cards.optimizationRequirements.visible);
    QCOMPARE(cards.optimizationRequirements.body,
             QStringLiteral("Add these ingredients to inventory to enable optimization:"));
    QCOMPARE(cards.optimizationRequirements.details, QStringLiteral("• Krill"));
    // With nothing listed as missing, the details fall back to all suggested ingredients in their
    // given order.
    insight.missingInventoryIngredients.clear();
    cards = buildInsightsTextCards(insight, BaitType::Boilie, {}, nullptr, displayLanguageOf(QStringLiteral("en")));
    QCOMPARE(cards.optimizationRequirements.details, QStringLiteral("• Whey\n• Krill"));
    // Both lists are empty now, which is what hides the card.
    insight.suggestedIngredients.clear();
    QVERIFY(!buildInsightsTextCards(insight, BaitType::Boilie, {}, nullptr, displayLanguageOf(QStringLiteral("en"))).optimizationRequirements.visible);
}

void TestInsightsTextCards::prettify_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pretty");
    // Only the first letter of each part is raised: lt94 becomes Lt94, not LT94.
    QTest::addRow("three words") << "fish_meal_lt94" << "Fish Meal Lt94";
    // Outer spaces are trimmed and a run of underscores counts as one break, so no double spaces
    // appear.
    QTest::addRow("doubled underscores") << " krill__meal___extra " << "Krill Meal Extra";
    // Text without an underscore is taken as a finished name, so "meal" keeps its small letter.
    QTest::addRow("no underscore stays") << "Krill meal" << "Krill meal";
    QTest::addRow("blank") << "   " << "";
}

void TestInsightsTextCards::prettify()
{
    QFETCH(QString, text);
    QFETCH(QString, pretty);
    QCOMPARE(prettifyIdentifier(text), pretty);
}

void TestInsightsTextCards::firstNonBlank()
{
    // Blank entries sit between the real ones to show that they do not use up the limit: asking
    // for 3 gives a, b and c, not a, blank and b.
    const QStringList lines = {QStringLiteral("a"), QStringLiteral("  "), QStringLiteral("b"), QString(),
                               QStringLiteral("c"), QStringLiteral("d")};
    QCOMPARE(firstNonBlankLines(lines, 3), (QStringList{"a", "b", "c"}));
    // A limit of 0 gives an empty list, not all lines.
    QCOMPARE(firstNonBlankLines(lines, 0), QStringList());
}

void TestInsightsTextCards::suggestionBlocks()
{
    RecipeImprovementAdvice advice;
    advice.items = {item(QStringLiteral("First"))};
    const QString one = improvementSuggestionsText(advice, displayLanguageOf(QStringLiteral("en")));
    QVERIFY2(one.startsWith(QLatin1String("First\n")), qPrintable(one));
    // A blank line separates blocks and must not occur inside one; the split into blocks further
    // down relies on this.
    QVERIFY(!one.contains(QStringLiteral("\n\n")));

    // Four items are one more than the text shows, so Fourth must be left out.
    advice.items = {item(QStringLiteral("First")), item(QStringLiteral("Second")), item(QStringLiteral("Third")),
                    item(QStringLiteral("Fourth"))};
    advice.summary = QStringLiteral("  Three things to try.  ");
    const QString three = improvementSuggestionsText(advice, displayLanguageOf(QStringLiteral("en")));
    const QStringList blocks = three.split(QStringLiteral("\n\n"));
    QCOMPARE(blocks.size(), 4); // the summary and three item blocks
    // The summary comes first and loses its outer spaces.
    QCOMPARE(blocks.first(), QStringLiteral("Three things to try."));
    QVERIFY(!three.contains(QStringLiteral("Fourth")));
}

void TestInsightsTextCards::suggestionAmountAndRangeLines_data()
{
    QTest::addColumn<MutationKind>("kind");
    QTest::addColumn<QString>("suggestion");
    QTest::addColumn<QString>("range");
    QTest::addColumn<bool>("rangeLine");
    QTest::addColumn<bool>("amountLine");
    // The suggestion already states 15–25 g, so a separate range line would repeat it.
    QTest::addRow("advisory with its range in the text") << MutationKind::ManualAdvisory << "Add whey within 15–25 g" << "15–25 g"
                                                         << false << false;
    QTest::addRow("advisory without it") << MutationKind::ManualAdvisory << "Add whey" << "15–25 g" << true << false;
    // A range of spaces counts as none; otherwise the text would carry a label with nothing after
    // it.
    QTest::addRow("advisory with a blank range") << MutationKind::ManualAdvisory << "Add whey" << "  " << false << false;
    // The amount line appears although the range is empty, so it does not depend on amountText.
    // The range line belongs to advisory items.
    QTest::addRow("other kind always has the amount") << MutationKind::DryReplacement << "Add whey" << "" << false << true;
}

void TestInsightsTextCards::suggestionAmountAndRangeLines()
{
    QFETCH(MutationKind, kind);
    QFETCH(QString, suggestion);
    QFETCH(QString, range);
    QFETCH(bool, rangeLine);
    QFETCH(bool, amountLine);
    RecipeImprovementItem i = item(QStringLiteral("Only"), kind);
    i.suggestion = suggestion;
    i.amountText = range;
    RecipeImprovementAdvice advice;
    advice.items = {i};
    const QString text = improvementSuggestionsText(advice, displayLanguageOf(QStringLiteral("en")));
    QCOMPARE(text.contains(QStringLiteral("Range: ")), rangeLine);
    QCOMPARE(text.contains(QStringLiteral("Amount: ")), amountLine);
    // Manual advisory items are labelled as guidance, and no other kind is.
    QCOMPARE(text.contains(QStringLiteral("Guidance: ")), kind == MutationKind::ManualAdvisory);
    QVERIFY(text.contains(QStringLiteral("Reason: Binding is low")));
}

void TestInsightsTextCards::emptyAdviceReadsBalanced()
{
    RecipeImprovementAdvice advice;
    // One note carries a message and the other only a title and a pending status. The expected
    // text contains Binding but not Solubility, so a pending note must leave no trace.
    AdviceEvaluationNote failed;
    failed.title = QStringLiteral("Binding");
    failed.message = QStringLiteral("No simulation available.");
    failed.status = QStringLiteral("SimulationUnavailable");
    AdviceEvaluationNote pending;
    pending.title = QStringLiteral("Solubility");
    pending.status = QStringLiteral("EvaluationPending");
    advice.evaluationNotes = {failed, pending};
    const QString text = improvementSuggestionsText(advice, displayLanguageOf(QStringLiteral("en")));
    // Having no items still yields the balanced sentence, placed after the notes that could not be
    // evaluated.
    QCOMPARE(text, QStringLiteral("Could not evaluate\n\nBinding\nNo simulation available.\n\nRecipe looks well "
                                  "balanced. No major manual improvement suggestions detected."));
}

void TestInsightsTextCards::ingredientNamesWithAndWithoutAPreparation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("id in another case") << QStringLiteral("FISH_MEAL_LT94") << QStringLiteral("Fishmeal LT94");
    // The catalog holds FM before fm. Case is ignored and the first row wins, so "fm" gives
    // Fishmeal even though the later row matches it exactly.
    QTest::newRow("the first of two ids alike but for case") << QStringLiteral("fm") << QStringLiteral("Fishmeal");
    QTest::newRow("name in another case") << QStringLiteral("KRILL MEAL") << QStringLiteral("Krill meal");
    // No row matches by id or name, so the identifier itself is made readable.
    QTest::newRow("unknown identifier") << QStringLiteral("tiger_nut_flour") << QStringLiteral("Tiger Nut Flour");
}

void TestInsightsTextCards::ingredientNamesWithAndWithoutAPreparation()
{
    // A refresh names ingredients inside the catalog's preparation, where ids and names are
    // looked up by key: the names must be those a pass over the rows finds.
    QFETCH(QString, text);
    QFETCH(QString, shown);
    const auto row = [](const char *id, const char *name) {
        Ingredient ingredient;
        ingredient.id = QString::fromLatin1(id);
        ingredient.name = QString::fromLatin1(name);
        return ingredient;
    };
    // The order of rows matters: swapping FM and fm would change which name the lookup of "fm"
    // must return.
    const IngredientCatalog catalog{row("fish_meal_lt94", "Fishmeal LT94"), row("FM", "Fishmeal"),
                                    row("fm", "Second fishmeal"), row("krill", "Krill meal")};
    const DisplayLanguage english = displayLanguageOf(QStringLiteral("en"));
    // Runs before the scope exists, so this is the plain pass over the rows that the prepared
    // lookup has to equal.
    QCOMPARE(insightsIngredientDisplayText(text, &catalog, english), shown);
    // The scope must be a named local: a temporary would end with this statement, and the
    // comparison below would no longer run inside the preparation.
    const PreparedCatalogScope scope(PreparedCatalog::of(catalog, 1));
    // Confirms that the preparation is in force for this very catalog; without it the second
    // comparison could repeat the first and prove nothing.
    QVERIFY(PreparedCatalogScope::current(catalog));
    QCOMPARE(insightsIngredientDisplayText(text, &catalog, english), shown);
}

void TestInsightsTextCards::recipeLinesNamedAsTheTableNamesThem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // The user's own liquid, first made as "Evil 15": the catalog has no row of it.
    QTest::newRow("a line the catalog lacks, by its id") << QStringLiteral("evil_15") << QStringLiteral("Midnight Squid Liquor");
    // Ids of recipe lines ignore case, just as catalog ids do.
    QTest::newRow("its id in another case") << QStringLiteral("EVIL_15") << QStringLiteral("Midnight Squid Liquor");
    QTest::newRow("a line without an id, by its name") << QStringLiteral("Grandad's Hemp") << QStringLiteral("Grandad's Hemp");
    QTest::newRow("a catalog line") << QStringLiteral("krill") << QStringLiteral("Krill meal");
    // What is not a line of the recipe (a partner a relationship misses) is named by the catalog.
    QTest::newRow("not a line") << QStringLiteral("tiger_nut_flour") << QStringLiteral("Tiger Nut Flour");
}

void TestInsightsTextCards::recipeLinesNamedAsTheTableNamesThem()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    Ingredient krill;
    krill.id = QStringLiteral("krill");
    krill.name = QStringLiteral("Krill meal");
    const IngredientCatalog catalog{krill};
    RecipeLine custom;
    custom.ingredientId = QStringLiteral("evil_15");
    // Differs on purpose from what the id would give: evil_15 made readable is "Evil 15", so the
    // expected name can come only from this line.
    custom.name = QStringLiteral("Midnight Squid Liquor");
    RecipeLine unnamed;
    // The id stays empty, leaving the name as the only way to find this line.
    unnamed.name = QStringLiteral("Grandad's Hemp");
    RecipeLine meal;
    meal.ingredientId = QStringLiteral("krill");
    meal.name = QStringLiteral("Krill meal");
    const QList<RecipeLine> lines{custom, unnamed, meal};
    // Left empty, so no inventory row can supply a name; what is shown comes from the lines, the
    // catalog or the text itself.
    const QList<InventoryIngredientRow> rows;
    const DisplayLanguage english = displayLanguageOf(QStringLiteral("en"));
    // InsightsShownLines is given the addresses of both lists, so they have to stay alive through
    // the call.
    QCOMPARE(insightsIngredientDisplayText(text, &catalog, english, InsightsShownLines{&lines, &rows}), shown);
}

QTEST_GUILESS_MAIN(TestInsightsTextCards)
#include "TestInsightsTextCards.moc"
