/*
 * Checks what buildInsightsMetricCards derives from a recipe, its bait kind and an insight: bars,
 * status bands, score texts, sorted shares, the release timeline and which rows and cards are
 * visible. Most tests go through cardsFor, which fills the input the way the builder expects it; a
 * few call the text and menu functions directly. The bait kind is the main switch, as boilies and
 * hook baits (wafters and pop-ups) differ in score, rows and pages. The last test compares three
 * ways to the same quality grade, so that they cannot drift apart.
 */
#include "workbench/insights/cards/InsightsMetricCards.h"

#include <QtTest>

// Lets a list of shares be stored as a test column, which the rows of dnaHeadline need.
Q_DECLARE_METATYPE(QList<InsightShare>)

namespace {

// Builds the recipe from the bait type's text, so the rows can name a kind as a plain string.
// Without lines it stands for a recipe the user has not filled yet.
Recipe recipeOfKind(const QString &type, bool withLines = true)
{
    Recipe recipe;
    recipe.name = QStringLiteral("Card test");
    recipe.baitType = baitTypeFromText(type);
    if (withLines)
        recipe.items = {RecipeLine{-1, QStringLiteral("Fishmeal"), RecipeLineType::Dry, 1000.0, QStringLiteral("fm")}};
    return recipe;
}

// The input only points to the recipe and the insight, so both must live until the builder
// returns. hasLines and baitKind are taken from the recipe here, which keeps them from
// contradicting it.
InsightsMetricCards cardsFor(const Recipe &recipe, const RecipeCompositionInsight &insight)
{
    InsightsMetricInput input;
    input.workingCopy = &recipe;
    input.baitKind = recipe.baitType;
    input.hasLines = !recipe.items.isEmpty();
    input.insight = &insight;
    return buildInsightsMetricCards(input);
}

} // namespace

class TestInsightsMetricCards : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the rows by name: it calls the slot ending in _data first and then runs the
    // plain slot once per row. Renaming one of a pair alone leaves the other without its rows.
    void bindingIndicatorAgainstPreferredRange_data();
    void bindingIndicatorAgainstPreferredRange();
    void scoreTextByKind_data();
    void scoreTextByKind();
    void matrixInterpretationHead_data();
    void matrixInterpretationHead();
    void matrixInterpretationNotes();
    void sharesLargestFirstAndCapped();
    void releaseTimelineFromSolubilityAndLeakage_data();
    void releaseTimelineFromSolubilityAndLeakage();
    void rowsFollowBaitKind_data();
    void rowsFollowBaitKind();
    void functionalGroupLabels_data();
    void functionalGroupLabels();
    void metricMenus_data();
    void metricMenus();
    void dnaHeadline_data();
    void dnaHeadline();
    void qualityHeadlineNamesScaleAndWeakCore_data();
    void qualityHeadlineNamesScaleAndWeakCore();
};

void TestInsightsMetricCards::bindingIndicatorAgainstPreferredRange_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("binding");
    QTest::addColumn<bool>("indicator");
    QTest::addColumn<QString>("band");

    // The range is judged from both sides: 0.40 is under it and 0.80 over it, and both read
    // Informational, so more binding is not simply better.
    QTest::addRow("boilie below the range") << "boilie" << 0.40 << true << "Informational";
    QTest::addRow("boilie within the range") << "boilie" << 0.50 << true << "Acceptable";
    QTest::addRow("boilie above the range") << "boilie" << 0.80 << true << "Informational";
    // Hook baits get no indicator, so the band column stays empty and is not compared.
    QTest::addRow("pop-up has the plain bar") << "popup" << 0.50 << false << "";
    QTest::addRow("wafter has the plain bar") << "wafter" << 0.40 << false << "";
}

void TestInsightsMetricCards::bindingIndicatorAgainstPreferredRange()
{
    QFETCH(QString, type);
    QFETCH(double, binding);
    QFETCH(bool, indicator);
    QFETCH(QString, band);
    RecipeCompositionInsight insight;
    insight.bindingScore = binding;
    insight.bindingText = QStringLiteral("Medium");
    const InsightsMetricCards cards = cardsFor(recipeOfKind(type), insight);
    QCOMPARE(cards.binding.indicatorShown, indicator);
    // The bar follows the score for every kind; only the status drawn on it depends on the
    // indicator.
    QCOMPARE(cards.binding.barFraction, binding);
    QCOMPARE(cards.binding.barText, QStringLiteral("Medium"));
    if (indicator) {
        QCOMPARE(cards.binding.status.bandLabel, band);
        QVERIFY(!cards.binding.status.bands.isEmpty());
        QVERIFY(!cards.binding.caption.isEmpty());
    } else {
        QVERIFY(cards.binding.caption.isEmpty());
    }
    // Without lines no boilie gets the indicator either.
    const InsightsMetricCards empty = cardsFor(recipeOfKind(type, false), insight);
    // The insight still holds a binding score here, so it is the missing lines alone that turn the
    // indicator, the band and the goal result off.
    QVERIFY(!empty.binding.indicatorShown);
    QCOMPARE(empty.qualityScoreText, QStringLiteral("Not applicable — add ingredients to calculate."));
    QVERIFY(!empty.qualityBandVisible);
    QVERIFY(!empty.goalResultShown);
}

void TestInsightsMetricCards::scoreTextByKind_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("outOfHundred");
    QTest::addRow("wafter") << "wafter" << false;
    QTest::addRow("pop-up") << "popup" << false;
    QTest::addRow("boilie") << "boilie" << true;
}

void TestInsightsMetricCards::scoreTextByKind()
{
    QFETCH(QString, type);
    QFETCH(bool, outOfHundred);
    RecipeCompositionInsight insight;
    // Both scores are set because the kind decides which one is shown. They share a value, so the
    // hook-bait rows can expect a fixed text.
    insight.recipeQualityScore = 61.04;
    insight.performanceScore = 61.04;
    const InsightsMetricCards cards = cardsFor(recipeOfKind(type), insight);
    // A boilie's shown score need not equal the raw 61.04, so the expected number is taken from
    // the card itself and the test is about the " / 100" ending.
    const QString number = QString::number(cards.userFacingScore, 'f', 1);
    QCOMPARE(cards.qualityScoreText, outOfHundred ? number + QStringLiteral(" / 100") : number);
    if (!outOfHundred) {
        // A hook bait reads its performance score as it is, one decimal.
        QCOMPARE(cards.qualityScoreText, QStringLiteral("61.0"));
        // The page index and the fishing card change together: hook baits get page 1 without the
        // card, boilies page 0 with it.
        QCOMPARE(cards.behaviourPhysicsPage, 1);
        QVERIFY(!cards.fishingCardVisible);
    } else {
        QCOMPARE(cards.behaviourPhysicsPage, 0);
        QVERIFY(cards.fishingCardVisible);
    }
}

void TestInsightsMetricCards::matrixInterpretationHead_data()
{
    QTest::addColumn<double>("openness");
    QTest::addColumn<QString>("head");
    // Both limits belong to the upper group: 0.30 is already balanced and 0.55 already open. The
    // last two rows go outside 0 to 1 and must read like the nearest end.
    QTest::addRow("0.29 closed") << 0.29 << "This bait has a relatively closed matrix.";
    QTest::addRow("0.30 balanced") << 0.30 << "This bait has a balanced matrix.";
    QTest::addRow("0.549 balanced") << 0.549 << "This bait has a balanced matrix.";
    QTest::addRow("0.55 open") << 0.55 << "This bait has an open matrix.";
    QTest::addRow("above 1 counts as 1") << 1.7 << "This bait has an open matrix.";
    QTest::addRow("negative counts as 0") << -0.2 << "This bait has a relatively closed matrix.";
}

void TestInsightsMetricCards::matrixInterpretationHead()
{
    QFETCH(double, openness);
    QFETCH(QString, head);
    RecipeCompositionInsight insight;
    insight.porosityScore = openness;
    // Binding is held at a middle value; only the start of the text is compared because notes may
    // follow the first line.
    insight.bindingScore = 0.5;
    QVERIFY2(matrixOpennessInterpretation(insight).startsWith(head), qPrintable(matrixOpennessInterpretation(insight)));
}

void TestInsightsMetricCards::matrixInterpretationNotes()
{
    RecipeCompositionInsight insight;
    insight.porosityScore = 0.7;
    insight.bindingScore = 0.2;
    insight.hardnessScore = 0.8;
    insight.oilScore = 0.75;
    const QStringList lines = matrixOpennessInterpretation(insight).split(QLatin1Char('\n'));
    // One head line and three notes. Their order is fixed, so the checks below go by index.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.at(1).startsWith(QLatin1String("The bait is firm")));
    QVERIFY(lines.at(2).startsWith(QLatin1String("Monitor durability")));
    QVERIFY(lines.at(3).startsWith(QLatin1String("High oil content")));

    insight.porosityScore = 0.1;
    // Binding 0.2 and hardness 0.8 are still set from above, yet the firm and durability notes are
    // gone once openness, leakage and oil have changed. Only the leakage note follows the head.
    insight.leakageScore = 0.45;
    insight.oilScore = 0.7; // not above 0.7
    const QStringList closed = matrixOpennessInterpretation(insight).split(QLatin1Char('\n'));
    QCOMPARE(closed.size(), 2);
    QVERIFY(closed.at(1).startsWith(QLatin1String("Although the matrix is fairly closed")));

    // The card exists for boilies only.
    QVERIFY(cardsFor(recipeOfKind(QStringLiteral("boilie")), insight).matrixCardVisible);
    QVERIFY(!cardsFor(recipeOfKind(QStringLiteral("popup")), insight).matrixCardVisible);
}

void TestInsightsMetricCards::sharesLargestFirstAndCapped()
{
    RecipeCompositionInsight insight;
    // 20 groups with distinct shares, smallest first.
    for (int i = 0; i < 20; ++i)
        insight.roleGroupPercentages.append({QStringLiteral("group%1").arg(i), 1.0 + i * 0.5});
    // Protein is added last but has the largest share, so it only comes out first if the rows are
    // sorted.
    insight.roleGroupPercentages.append({QStringLiteral("protein"), 40.25});
    // Drops group0 and its 1.0, which leaves group1 to group19 and protein: 20 entries, with
    // group1 at 1.5 as the smallest.
    insight.roleGroupPercentages.removeFirst();
    const InsightsMetricCards cards = cardsFor(recipeOfKind(QStringLiteral("boilie")), insight);
    // The two lists come from the same shares, but the DNA rows stop at 16 while the functional
    // mix keeps all 20.
    QCOMPARE(cards.dnaRows.size(), 16);
    QCOMPARE(cards.functionalMixRows.size(), 20);
    QCOMPARE(cards.dnaRows.first().label, QStringLiteral("Protein Sources"));
    // 40.25 lies exactly between two tenths and must round up to 40.3.
    QCOMPARE(cards.dnaRows.first().text, QStringLiteral("40.3%"));
    for (int i = 1; i < cards.functionalMixRows.size(); ++i)
        QVERIFY(cards.functionalMixRows.at(i - 1).percent >= cards.functionalMixRows.at(i).percent);
    QCOMPARE(cards.functionalMixRows.last().label, QStringLiteral("group1"));

    // Lines without shares give empty lists, not rows of zero.
    const InsightsMetricCards none = cardsFor(recipeOfKind(QStringLiteral("boilie")), RecipeCompositionInsight());
    QVERIFY(none.dnaRows.isEmpty());
    QVERIFY(none.functionalMixRows.isEmpty());
}

void TestInsightsMetricCards::releaseTimelineFromSolubilityAndLeakage_data()
{
    QTest::addColumn<double>("solubility");
    QTest::addColumn<double>("leakage");
    QTest::addColumn<QList<int>>("bars");
    // The bars fit a blend of 0.6 times solubility and 0.4 times leakage, faded by 1, 0.8, 0.6,
    // 0.4 and 0.2. Solubility 0.5 alone gives 0.3, hence 30, 24, 18, 12 and 6.
    QTest::addRow("both full") << 1.0 << 1.0 << QList<int>{100, 80, 60, 40, 20};
    QTest::addRow("solubility only") << 0.5 << 0.0 << QList<int>{30, 24, 18, 12, 6};
    // The blend is 2.0, so the faded bars would be 200, 160, 120, 80 and 40 before the cap.
    // Capping the blend first would give 100, 80, 60, 40 and 20 instead.
    QTest::addRow("above one is capped per bar") << 2.0 << 2.0 << QList<int>{100, 100, 100, 80, 40};
}

void TestInsightsMetricCards::releaseTimelineFromSolubilityAndLeakage()
{
    QFETCH(double, solubility);
    QFETCH(double, leakage);
    QFETCH(QList<int>, bars);
    RecipeCompositionInsight insight;
    insight.solubilityScore = solubility;
    insight.leakageScore = leakage;
    const InsightsMetricCards cards = cardsFor(recipeOfKind(QStringLiteral("boilie")), insight);
    QList<int> values;
    // Comparing whole percentages keeps floating-point noise in the fractions out of the test.
    for (double fraction : cards.releaseTimeline)
        values.append(barPercent(fraction));
    QCOMPARE(values, bars);
}

void TestInsightsMetricCards::rowsFollowBaitKind_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("boilieRows");
    QTest::addRow("boilie") << "boilie" << true;
    QTest::addRow("wafter") << "wafter" << false;
    QTest::addRow("pop-up") << "popup" << false;
}

void TestInsightsMetricCards::rowsFollowBaitKind()
{
    QFETCH(QString, type);
    QFETCH(bool, boilieRows);
    RecipeCompositionInsight insight;
    // 64.6 must round to 65, and the text is checked for every kind: a boilie's buoyancy row is
    // filled although it is hidden.
    insight.buoyancyScore = 64.6;
    const InsightsMetricCards cards = cardsFor(recipeOfKind(type), insight);
    QCOMPARE(cards.digestibility.visible, boilieRows);
    QCOMPARE(cards.hardness.visible, boilieRows);
    QCOMPARE(cards.matrixOpenness.visible, boilieRows);
    QCOMPARE(cards.buoyancy.visible, !boilieRows);
    QCOMPARE(cards.stability.visible, !boilieRows);
    // Leakage is the row that both families share; the five above swap with the kind.
    QVERIFY(cards.leakage.visible);
    QCOMPARE(cards.buoyancy.barText, QStringLiteral("65"));
    // Solubility and leakage always draw a status once there are lines.
    QVERIFY(cards.solubility.indicatorShown);
    QVERIFY(cards.leakage.indicatorShown);
}

void TestInsightsMetricCards::functionalGroupLabels_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("label");
    QTest::addRow("protein") << "protein" << "Protein Sources";
    QTest::addRow("soluble") << "soluble" << "Dry Soluble Attractors";
    QTest::addRow("oil") << "oil" << "Fat & Oil Load";
    // Keys are matched exactly. One that differs in case or is not known comes back unchanged as
    // its own label, so a new group still shows a name.
    QTest::addRow("case-sensitive") << "Protein" << "Protein";
    QTest::addRow("unknown key") << "enzymes" << "enzymes";
}

void TestInsightsMetricCards::functionalGroupLabels()
{
    QFETCH(QString, key);
    QFETCH(QString, label);
    QCOMPARE(functionalGroupLabel(key), label);
}

void TestInsightsMetricCards::metricMenus_data()
{
    QTest::addColumn<bool>("composition");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("property");
    // The rows pin each label to its property number and to one of the two menus, so a renumbered
    // property or an entry moved to the other menu fails here.
    QTest::addRow("Binding") << true << "Binding" << 1;
    QTest::addRow("Solubility") << true << "Solubility" << 4;
    QTest::addRow("Digestibility") << true << "Digestibility" << 6;
    QTest::addRow("Fat & Oil") << true << "Fat & Oil" << 7;
    QTest::addRow("Hardness") << false << "Hardness" << 2;
    QTest::addRow("Leakage") << false << "Leakage" << 5;
    QTest::addRow("Structure") << false << "Structure" << 3;
}

void TestInsightsMetricCards::metricMenus()
{
    QFETCH(bool, composition);
    QFETCH(QString, label);
    QFETCH(int, property);
    const QList<InsightsMetricMenuEntry> menu = composition ? compositionMetricMenu() : structureMetricMenu();
    // Stays at -1 when no entry has the label, which no row expects, so a missing entry fails the
    // comparison.
    int found = -1;
    for (const InsightsMetricMenuEntry &entry : menu) {
        if (entry.label == label)
            found = entry.property;
    }
    QCOMPARE(found, property);
    // The sizes equal the number of rows for each menu, so an added entry fails until it gets a
    // row of its own.
    QCOMPARE(menu.size(), composition ? 4 : 3);
}

void TestInsightsMetricCards::dnaHeadline_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<InsightShare>>("groups");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("crossCheck");
    // Builds a share from a plain key, which keeps the rows below short.
    const auto g = [](const char *key, double share) { return InsightShare(QString::fromLatin1(key), share); };
    // Birdfood is tested before binder: at 23 it leads although binder has 40. In the next row
    // birdfood is at 22, which is no longer enough, and binder with 33 takes the headline.
    QTest::addRow("birdfood wins over binder") << int(BaitType::Boilie) << QList<InsightShare>{g("birdfood", 23), g("binder", 40)}
                                               << "DNA scan: birdfood-led" << false;
    QTest::addRow("binder-strong") << int(BaitType::Boilie) << QList<InsightShare>{g("birdfood", 22), g("binder", 33)}
                                   << "DNA scan: binder-strong" << false;
    // A wafter is judged by the difference between its two sides. Cereal 30 less soluble 20 is 10
    // and still counts as similar.
    QTest::addRow("wafter similar band") << int(BaitType::Wafter) << QList<InsightShare>{g("cereal", 30), g("soluble", 20)}
                                         << "Wafter DNA: cereal/binder" << true;
    // 33 less 20 is 13, which is past the similar band on the cereal side.
    QTest::addRow("wafter balance 13 is dense") << int(BaitType::Wafter) << QList<InsightShare>{g("cereal", 33), g("soluble", 20)}
                                                << "Wafter DNA: dense base" << true;
    // 7 less 20 is -13, past the band on the other side. It uses oil in place of soluble, so oil
    // has to count on that side too.
    QTest::addRow("wafter balance -13") << int(BaitType::Wafter) << QList<InsightShare>{g("cereal", 7), g("oil", 20)}
                                        << "Wafter DNA: signal layers" << true;
    QTest::addRow("pop-up") << int(BaitType::Popup) << QList<InsightShare>{g("additive", 4), g("soluble", 8)}
                            << "Popup DNA: moderate additive" << false;
    // Without groups there is nothing to describe, and the whole text must be empty.
    QTest::addRow("no groups") << int(BaitType::Boilie) << QList<InsightShare>{} << "" << false;
}

void TestInsightsMetricCards::dnaHeadline()
{
    QFETCH(int, kind);
    QFETCH(QList<InsightShare>, groups);
    QFETCH(QString, start);
    QFETCH(bool, crossCheck);
    RecipeCompositionInsight insight;
    insight.roleGroupPercentages = groups;
    insight.buoyancyScore = 50.0;
    const QString text = recipeDnaHeadlineText(BaitType(kind), insight);
    if (start.isEmpty()) {
        QVERIFY(text.isEmpty());
        return;
    }
    QVERIFY2(text.startsWith(start), qPrintable(text));
    // Comparing both ways also makes sure that boilies and pop-ups do not get the wafter's advice.
    QCOMPARE(text.contains(QStringLiteral("Cross-check the soak physics strip")), crossCheck);
    // A pop-up's text is always three lines in these rows, whatever the headline says.
    if (BaitType(kind) == BaitType::Popup)
        QCOMPARE(text.split(QLatin1Char('\n')).size(), 3);
}


void TestInsightsMetricCards::qualityHeadlineNamesScaleAndWeakCore_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("score");
    QTest::addColumn<double>("binding");
    QTest::addColumn<double>("structure");
    QTest::addColumn<double>("dryGrams");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<int>("band");
    // The band is kept as an int so that it fits the column; a failure then prints the number.
    const int elite = int(MetricStatusBand::Excellent);
    // A pop-up's bands are its own scale: 74 reads Elite there and Very Good on a boilie's.
    QTest::addRow("pop-up, sound core") << "popup" << 74.0 << 0.55 << 60.0 << 1000.0 << "Elite (hook-bait scale)"
                                        << elite;
    // Two weak core values, one of them Very Low, push the grade down to the lowest band named
    // here. Binding 0.27 is written as 27, while structure is already out of 100.
    QTest::addRow("pop-up, weak binding and very weak structure")
        << "popup" << 74.0 << 0.27 << 33.0 << 1000.0
        << "Problematic (hook-bait scale): the score alone reads Elite, held down by Binding 27 Low, Structure 33 "
           "Very Low"
        << int(MetricStatusBand::Critical);
    // A low binding alone costs less: the grade stops at Average, even though the score by itself
    // reads Elite.
    QTest::addRow("wafter at 90.5 with a low binding")
        << "wafter" << 90.5 << 0.25 << 50.0 << 1000.0
        << "Average (hook-bait scale): the score alone reads Elite, held down by Binding 25 Low"
        << int(MetricStatusBand::Weak);
    QTest::addRow("boilie, low binding only") << "boilie" << 100.0 << 0.29 << 50.0 << 1000.0
                                              << "Average: the score alone reads Elite, held down by Binding 29 Low"
                                              << int(MetricStatusBand::Weak);
    // Already below what the weak core allows: nothing to hold down, the core is still named.
    QTest::addRow("boilie graded below its cap") << "boilie" << 0.0 << 0.29 << 50.0 << 1000.0
                                                 << "Problematic · Binding 29 Low" << int(MetricStatusBand::Critical);
    // 0.30 and 45 are just good enough, so neither is named; compare 0.29 in the rows above.
    QTest::addRow("boilie at the edges") << "boilie" << 100.0 << 0.30 << 45.0 << 1000.0 << "Elite" << elite;
    // The analysis grades the mix scaled to a kilogram; the grade says so, with the header's distance.
    QTest::addRow("boilie 30 g short of a kilogram")
        << "boilie" << 100.0 << 0.50 << 55.0 << 970.0
        << "Elite; graded on the mix scaled to 1000 g, 30 g under a kilogram of dry mix" << elite;
    // Both remarks together: the weak core comes first and the dry mix follows after a semicolon.
    // 1012.5 less 1000 gives the 12.5 g, with its decimal kept.
    QTest::addRow("wafter 12.5 g over, low binding")
        << "wafter" << 90.5 << 0.25 << 50.0 << 1012.5
        << "Average (hook-bait scale): the score alone reads Elite, held down by Binding 25 Low; graded on the mix "
           "scaled to 1000 g, 12.5 g over a kilogram of dry mix"
        << int(MetricStatusBand::Weak);
    // 999.7 g is only 0.3 g short, which counts as rounding and leaves the headline alone.
    QTest::addRow("rounding of the amounts is no finding") << "boilie" << 100.0 << 0.50 << 55.0 << 999.7 << "Elite"
                                                           << elite;
}

void TestInsightsMetricCards::qualityHeadlineNamesScaleAndWeakCore()
{
    QFETCH(QString, type);
    QFETCH(double, score);
    QFETCH(double, binding);
    QFETCH(double, structure);
    QFETCH(double, dryGrams);
    QFETCH(QString, headline);
    QFETCH(int, band);
    RecipeCompositionInsight insight;
    insight.bindingScore = binding;
    insight.structureScore = structure;
    // Only the kind is needed here; the recipe for the card is built further down.
    const BaitType kind = recipeOfKind(type).baitType;
    const QualityGrade grade = qualityGrade(score, kind, insight, dryGrams);
    QCOMPARE(grade.headlineWithDryMix(), headline);
    QCOMPARE(int(grade.status.band), band);
    // The recipes tab draws the same grade, worded by its headline; its header names the distance from a
    // kilogram beside it, and the tooltip says the grade is of the scaled kilogram.
    const MetricStatus drawn = headlinedQualityStatus(score, kind, insight, dryGrams);
    // Cuts the expected headline before the dry-mix remark. A headline without that remark is
    // returned whole, so one line serves all rows.
    QCOMPARE(drawn.displayLabel, headline.section(QStringLiteral("; graded"), 0, 0));
    QCOMPARE(int(drawn.band), band);
    // Both sides must agree: the tooltip mentions the scaling exactly when the headline does, and
    // stays silent otherwise.
    QCOMPARE(drawn.explanation.contains(QStringLiteral("the analysis scaled it to 1000 g")),
             headline.contains(QStringLiteral("; graded")));

    // The insights card over a recipe of that dry total reads the same grade.
    Recipe recipe = recipeOfKind(type);
    // The recipe has one dry line, so setting its grams sets the whole dry total that the card
    // works with.
    recipe.items.first().gramsPerKg = dryGrams;
    // Set in both fields, because the card reads a different one for hook baits than for boilies.
    insight.recipeQualityScore = score;
    insight.performanceScore = score;
    const InsightsMetricCards cards = cardsFor(recipe, insight);
    // The card shows the full headline with the dry-mix remark, unlike the label of the recipes
    // tab above.
    QCOMPARE(cards.qualityBandText, headline);
    QCOMPARE(int(cards.qualityStatus.band), band);
}

// Runs without a GUI application, so the code these tests reach has to work without widgets or
// fonts.
QTEST_GUILESS_MAIN(TestInsightsMetricCards)
#include "TestInsightsMetricCards.moc"
