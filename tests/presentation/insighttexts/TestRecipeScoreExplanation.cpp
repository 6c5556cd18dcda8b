/*
 * Checks the written explanation of a recipe score: explain turns an insight and a recipe into a
 * summary sentence, strengths, watch-outs and data notes, and html renders them. Tests start from
 * quietInsight, a baseline that yields no text, and change a few fields, so a bullet that appears
 * can be traced to those fields. Lists are often compared whole, which also proves that no other
 * rule fired. The small text and number helpers behind such explanations are tested directly near
 * the end.
 */
#include "presentation/insighttexts/RecipeScoreExplanation.h"

#include "presentation/insighttexts/InsightMessageText.h"
#include "presentation/insighttexts/InsightTextHelpers.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/Recipe.h"
#include "support/NearCompare.h"

#include <QTest>

namespace {

const QString kEmptyText = QStringLiteral("Not enough recipe data to explain the score yet.");

// The bait type text is converted by baitTypeFromText, which is how baitTypeRules can test
// spellings. The fishmeal line makes the recipe non-empty.
Recipe recipeWithLine(const QString &baitType = QStringLiteral("boilie"))
{
    Recipe recipe;
    recipe.baitType = baitTypeFromText(baitType);
    RecipeLine line;
    line.name = QStringLiteral("Fishmeal");
    line.type = RecipeLineType::Dry;
    line.gramsPerKg = 400;
    recipe.items = {line};
    return recipe;
}

// Values that trigger none of the rules.
RecipeCompositionInsight quietInsight()
{
    // nothingToExplain proves this baseline. When a limit in the rules moves, check these values
    // first: one that starts to trigger a rule adds a bullet to many tests at once. Structure and
    // attraction are scores on a scale up to 100, unlike the fractions above them.
    RecipeCompositionInsight i;
    i.bindingScore = 0.5;
    i.solubilityScore = 0.45;
    i.leakageScore = 0.4;
    i.digestibilityScore = 0.47;
    i.oilScore = 0.1;
    i.hardnessScore = 0.5;
    i.hydrationDemand = 0.45;
    i.waterAbsorptionScore = 0.3;
    i.structureScore = 70;
    i.attractionScore = 40;
    // A valid amino result with coverage of 0.45 sits between two rules: 0.3 brings the limited
    // coverage note and 0.8 brings a strength. An invalid result would add a note of its own.
    i.aminoLimiting.valid = true;
    i.aminoLimiting.coverage = 0.45;
    i.aminoLimiting.avgConfidence = 0.5;
    return i;
}

} // namespace

class TestRecipeScoreExplanation : public QObject
{
    Q_OBJECT

private slots:
    void nothingToExplain_data();
    void nothingToExplain();
    void percentagesReadAsFractions();
    void summarySentence_data();
    void summarySentence();
    void shelfBullets_data();
    void shelfBullets();
    void baitTypeRules_data();
    void baitTypeRules();
    void listsAreCapped();
    void unknownProteinGivesNoProteinBullet();
    void dataNotes_data();
    void dataNotes();
    void htmlLayout();
    void helpers();
    void messageText();
};

void TestRecipeScoreExplanation::nothingToExplain_data()
{
    QTest::addColumn<bool>("withLines");
    // Both rows must end alike, with no content and the same fallback sentence, whether the recipe
    // is empty or just unremarkable.
    QTest::addRow("no lines") << false;
    QTest::addRow("no rule met") << true;
}

void TestRecipeScoreExplanation::nothingToExplain()
{
    QFETCH(bool, withLines);
    const Recipe recipe = withLines ? recipeWithLine() : Recipe();
    const ScoreExplanation e = RecipeScoreExplanation::explain(quietInsight(), recipe);
    QVERIFY(!e.hasContent);
    QVERIFY(e.strengths.isEmpty() && e.watchOuts.isEmpty() && e.dataNotes.isEmpty());
    QCOMPARE(RecipeScoreExplanation::html(e), kEmptyText);
}

void TestRecipeScoreExplanation::percentagesReadAsFractions()
{
    // Six inputs may arrive as fractions or as percentages, so 0.62 and 62 must lead to the same
    // bullets. The second insight is a copy multiplied by 100, and the resulting texts are
    // compared, not the numbers.
    const double scale = 100.0;
    RecipeCompositionInsight fractions = quietInsight();
    fractions.bindingScore = 0.62;
    fractions.solubilityScore = 0.62;
    fractions.digestibilityScore = 0.3;
    fractions.oilScore = 0.3;
    fractions.hydrationDemand = 0.62;
    fractions.waterAbsorptionScore = 0.5;
    RecipeCompositionInsight percent = fractions;
    percent.bindingScore *= scale;
    percent.solubilityScore *= scale;
    percent.digestibilityScore *= scale;
    percent.oilScore *= scale;
    percent.hydrationDemand *= scale;
    percent.waterAbsorptionScore *= scale;
    const ScoreExplanation a = RecipeScoreExplanation::explain(fractions, recipeWithLine());
    const ScoreExplanation b = RecipeScoreExplanation::explain(percent, recipeWithLine());
    // Two empty results would also be equal, so this check and the two named bullets below make
    // sure that rules really fired.
    QVERIFY(a.hasContent);
    QCOMPARE(b.strengths, a.strengths);
    QCOMPARE(b.watchOuts, a.watchOuts);
    QVERIFY(a.strengths.contains(QStringLiteral("Hydration demand looks balanced for the current mix.")));
    QVERIFY(a.strengths.contains(QStringLiteral("Oil level is moderate and session-friendly.")));

    // Above 100 counts as 1: an oil load of 250 is high.
    percent.oilScore = 250;
    QVERIFY(RecipeScoreExplanation::explain(percent, recipeWithLine())
                .watchOuts.contains(QStringLiteral("Oil load is high; leakage may slow in colder water.")));
}

void TestRecipeScoreExplanation::summarySentence_data()
{
    QTest::addColumn<QString>("baitType");
    QTest::addColumn<double>("quality");
    QTest::addColumn<int>("watchOuts");
    QTest::addColumn<QString>("summary");
    // This row and the next share quality 62 and differ in the number of watch-outs alone, so one
    // watch-out gives "scores well" and two give "workable".
    QTest::addRow("70 with one watch-out") << "boilie" << 62.0 << 1
                                           << "This recipe scores well on recipe quality with few practical concerns.";
    QTest::addRow("70 with two watch-outs")
        << "boilie" << 62.0 << 2
        << "This recipe shows a workable recipe quality profile with a mix of strengths and watch-outs.";
    QTest::addRow("48 moderate") << "wafter" << 54.0 << 2
                                 << "This recipe has moderate balance \u2014 focus on the watch-outs below.";
    // The sentence names its subject by bait type: "popup performance" here, "recipe quality" for
    // the boilie rows.
    QTest::addRow("low") << "popup" << 40.0 << 1
                         << "This recipe has room to improve popup performance \u2014 review strengths and watch-outs.";
}

void TestRecipeScoreExplanation::summarySentence()
{
    QFETCH(QString, baitType);
    QFETCH(double, quality);
    QFETCH(int, watchOuts);
    QFETCH(QString, summary);
    RecipeCompositionInsight insight = quietInsight();
    insight.recipeQualityScore = quality;
    // Solubility of 0.3 yields exactly one watch-out. Lowering digestibility to 0.4 as well yields
    // the second.
    insight.solubilityScore = 0.3; // early soluble watch-out
    if (watchOuts > 1)
        insight.digestibilityScore = 0.4;
    const ScoreExplanation e = RecipeScoreExplanation::explain(insight, recipeWithLine(baitType));
    // Confirms that the two fields above gave the number of watch-outs the row asks for; without
    // it a wrong sentence could not be told from a wrong count.
    QCOMPARE(e.watchOuts.size(), watchOuts);
    QCOMPARE(e.summaryText, summary);
}

void TestRecipeScoreExplanation::shelfBullets_data()
{
    QTest::addColumn<bool>("stabilized");
    QTest::addColumn<double>("moisture");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QStringList>("strengths");
    QTest::addColumn<QStringList>("watchOuts");
    const QString prepared = QStringLiteral("Preservation / shelf-stabilization support is present.");
    const QString estimate = QStringLiteral("Shelf-life estimate indicates stabilization support is present.");
    const QString elevated = QStringLiteral("Finished moisture is elevated; shelf-life depends on drying and preservation.");
    const QString needs = QStringLiteral("Shelf-life may need preservation or moisture control support.");
    const QString retention = QStringLiteral("Finished-bait moisture retention is elevated for the current drying profile.");
    // With preservation support, moisture of 25 still brings the retention watch-out, but the one
    // about shelf-life depending on drying is left out.
    QTest::addRow("stabilized and wet") << true << 25.0 << "" << QStringList{prepared, estimate}
                                        << QStringList{retention};
    // At 25 without support, moisture alone gives the elevated text. The warning mentions mould,
    // yet no preservation bullet is added on top.
    QTest::addRow("wet, words not read") << false << 25.0 << "Mould risk" << QStringList() << QStringList{retention, elevated};
    // Here 15 is too low for either moisture bullet, so the word in the warning text is what
    // triggers the advice.
    QTest::addRow("mould word") << false << 15.0 << "Mould risk on long storage" << QStringList() << QStringList{needs};
    // Negative moisture means unknown and must not count as dry or wet. The word search accepts
    // the spelling "mold" as well as "Mould".
    QTest::addRow("mold word, unknown moisture") << false << -1.0 << "mold" << QStringList() << QStringList{needs};
    // Moisture of 20 is enough for the retention text but not for the elevated one, so the warning
    // words are read here, unlike at 25.
    QTest::addRow("preservation risk") << false << 20.0 << "Preservation risk" << QStringList()
                                       << QStringList{retention, needs};
    // The same moisture with a warning that has none of the searched words leaves the retention
    // text on its own.
    QTest::addRow("no words") << false << 20.0 << "Too soft" << QStringList() << QStringList{retention};
}

void TestRecipeScoreExplanation::shelfBullets()
{
    QFETCH(bool, stabilized);
    QFETCH(double, moisture);
    QFETCH(QString, warning);
    QFETCH(QStringList, strengths);
    QFETCH(QStringList, watchOuts);
    RecipeCompositionInsight insight = quietInsight();
    insight.hasPreservationSupport = stabilized;
    insight.finishedMoisturePct = moisture;
    // An empty column stands for no warning at all, so the list stays empty instead of holding one
    // empty text.
    if (!warning.isEmpty())
        insight.warnings = {warning};
    const ScoreExplanation e = RecipeScoreExplanation::explain(insight, recipeWithLine());
    QCOMPARE(e.strengths, strengths);
    QCOMPARE(e.watchOuts, watchOuts);
}

void TestRecipeScoreExplanation::baitTypeRules_data()
{
    QTest::addColumn<QString>("baitType");
    QTest::addColumn<double>("buoyancyScore");
    QTest::addColumn<QString>("strength");
    QTest::addColumn<QString>("watchOut");
    const QString popupGood = QStringLiteral("Popup buoyancy class looks workable for the target rig.");
    const QString popupTune = QStringLiteral("Popup buoyancy may need tuning for reliable presentation.");
    QTest::addRow("Popup lower-cased") << "Popup" << 60.0 << popupGood << "";
    QTest::addRow("pop-up spelling is a pop-up") << "pop-up" << 60.0 << popupGood << "";
    QTest::addRow("weak popup") << "popup" << 30.0 << "" << popupTune;
    // A score of -1 means not scored. It must give neither bullet, although it is lower than the
    // 30 that asks for tuning.
    QTest::addRow("unscored popup") << "popup" << -1.0 << "" << "";
}

void TestRecipeScoreExplanation::baitTypeRules()
{
    QFETCH(QString, baitType);
    QFETCH(double, buoyancyScore);
    QFETCH(QString, strength);
    QFETCH(QString, watchOut);
    RecipeCompositionInsight insight = quietInsight();
    insight.popupBuoyancyClassScore = buoyancyScore;
    // The class text says "Weak Popup" in each row, yet a score of 60 expects the workable bullet:
    // the score decides, not the text.
    insight.popupBuoyancyClassText = QStringLiteral("Weak Popup");
    const ScoreExplanation e = RecipeScoreExplanation::explain(insight, recipeWithLine(baitType));
    // An empty column is turned into an empty list, because a list holding one empty text would
    // not compare equal.
    QCOMPARE(e.strengths, strength.isEmpty() ? QStringList() : QStringList{strength});
    QCOMPARE(e.watchOuts, watchOut.isEmpty() ? QStringList() : QStringList{watchOut});
}

void TestRecipeScoreExplanation::listsAreCapped()
{
    // Seven strengths qualify and five may stay. They are set in the order in which the rules add
    // them, so attraction, protein, amino, free amino and structure fill the list, and oil and
    // digestibility find it full.
    RecipeCompositionInsight insight = quietInsight();
    insight.solubilityScore = 0.6;          // attraction strength
    insight.finishedProteinPct = 30;        // protein strength
    insight.aminoLimiting.coverage = 0.8;   // amino strength
    insight.freeAminoSignal.detected = true;
    insight.freeAminoSignal.signal = 0.5;   // free amino strength
    insight.structureScore = 55;            // in range
    insight.oilScore = 0.3;                 // oil strength, sixth and dropped
    insight.digestibilityScore = 0.6;       // seventh, dropped
    const ScoreExplanation e = RecipeScoreExplanation::explain(insight, recipeWithLine());
    QCOMPARE(e.strengths.size(), 5);
    // Size alone would not show which bullets were lost. Structure in the last place proves that
    // the earliest ones are kept.
    QCOMPARE(e.strengths.constLast(), QStringLiteral("Structure sits within the preferred handling range."));
    QVERIFY(!e.strengths.contains(QStringLiteral("Digestibility signal is supportive.")));
}

void TestRecipeScoreExplanation::unknownProteinGivesNoProteinBullet()
{
    RecipeCompositionInsight insight = quietInsight();
    // Below zero means that the protein content is not known, which must not be reported as low
    // protein. Setting it to 10 further down does bring the low protein text.
    insight.finishedProteinPct = -1;
    insight.digestibilityScore = 0.4; // keeps some content
    const ScoreExplanation e = RecipeScoreExplanation::explain(insight, recipeWithLine());
    // Both lists are searched, and the first letter is left out of the word so that "Protein" and
    // "protein" both match.
    for (const QString &text : e.strengths + e.watchOuts)
        QVERIFY2(!text.contains(QLatin1String("rotein")), qPrintable(text));
    insight.finishedProteinPct = 10;
    QVERIFY(RecipeScoreExplanation::explain(insight, recipeWithLine())
                .watchOuts.contains(QStringLiteral("Finished protein signal is low for a food-bait profile.")));
}

void TestRecipeScoreExplanation::dataNotes_data()
{
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("coverage");
    QTest::addColumn<QString>("basis");
    QTest::addColumn<bool>("missingStock");
    QTest::addColumn<QStringList>("notes");
    const QString missing = QStringLiteral("Some catalog ingredients are missing from inventory \u2014 scores use available data.");
    // Coverage of 0.9 has no effect when the amino result is invalid; one general note replaces
    // the details.
    QTest::addRow("invalid amino") << false << 0.9 << "" << false
                                   << QStringList{"Amino quality detail is limited for this recipe."};
    // Low coverage takes precedence over the basis: "measured" is not mentioned. The note on
    // missing stock is independent of that and follows it.
    QTest::addRow("low coverage") << true << 0.3 << "measured" << true
                                  << QStringList{"Amino explanation uses limited catalog coverage \u2014 treat as indicative.",
                                                 missing};
    QTest::addRow("basis") << true << 0.9 << "literature" << false << QStringList{"Amino basis: literature."};
}

void TestRecipeScoreExplanation::dataNotes()
{
    QFETCH(bool, valid);
    QFETCH(double, coverage);
    QFETCH(QString, basis);
    QFETCH(bool, missingStock);
    QFETCH(QStringList, notes);
    RecipeCompositionInsight insight = quietInsight();
    insight.aminoLimiting.valid = valid;
    insight.aminoLimiting.coverage = coverage;
    insight.aminoLimiting.sourceLabel = basis;
    if (missingStock)
        insight.missingInventoryIngredients = {QStringLiteral("Krill meal")};
    QCOMPARE(RecipeScoreExplanation::explain(insight, recipeWithLine()).dataNotes, notes);
}

void TestRecipeScoreExplanation::htmlLayout()
{
    // Strengths are left empty on purpose, so the expected HTML has no heading for them. Summary
    // and bullets are both escaped: "<ok>" and ">" must appear as text and not as markup.
    ScoreExplanation e;
    e.hasContent = true;
    e.summaryText = QStringLiteral("Score <ok> & fine");
    e.watchOuts = {QStringLiteral("Oil > 70%")};
    e.dataNotes = {QStringLiteral("Note")};
    QCOMPARE(RecipeScoreExplanation::html(e),
             QStringLiteral("<p>Score &lt;ok&gt; &amp; fine</p>"
                            "<p><b>Watch-outs</b></p><ul><li>Oil &gt; 70%</li></ul>"
                            "<p><b>Data notes</b></p><ul><li>Note</li></ul>"));
}

void TestRecipeScoreExplanation::helpers()
{
    // Shows how one number is read as fraction or percentage. 62 is divided by 100, but 1.5 is
    // taken as a fraction slightly too large and cut to 1. At 1.6 the percentage reading already
    // applies and gives 0.016, so the result drops sharply between the two. -3 ends at 0, and 250
    // becomes 2.5 and is cut to 1.
    QVN_COMPARE_NEAR(toUnitFraction(62), 0.62, 1e-12);
    QVN_COMPARE_NEAR(toUnitFraction(1.5), 1.0, 1e-12);
    QVN_COMPARE_NEAR(toUnitFraction(1.6), 0.016, 1e-12);
    QVN_COMPARE_NEAR(toUnitFraction(-3), 0.0, 1e-12);
    QVN_COMPARE_NEAR(toUnitFraction(250), 1.0, 1e-12);

    // The list starts with "a". A second "a" and an empty text are skipped, and "A" is added
    // because the comparison is case-sensitive. With two entries and a cap of 2, "b" no longer
    // fits.
    QStringList list{QStringLiteral("a")};
    appendUniqueCapped(list, QStringLiteral("a"), 5);
    appendUniqueCapped(list, QString(), 5);
    appendUniqueCapped(list, QStringLiteral("A"), 5);
    appendUniqueCapped(list, QStringLiteral("b"), 2);
    QCOMPARE(list, QStringList({"a", "A"}));

    RecipeCompositionInsight insight;
    // A minimum of 0 must not count as met when there are no groups at all.
    QVERIFY(!hasCompositionGroup(insight, {QStringLiteral("protein")}, 0.0));
    insight.roleGroupPercentages = {{QStringLiteral("Marine_Protein"), 12.0}, {QStringLiteral("binder"), 30.0}};
    // The key may be a part of the group name in any case, so "PROTEIN" finds "Marine_Protein".
    // The minimum is inclusive: 12.0 passes and 12.5 fails, and the 30% binder group does not
    // help.
    QVERIFY(hasCompositionGroup(insight, {QString(), QStringLiteral("PROTEIN")}, 12.0));
    QVERIFY(!hasCompositionGroup(insight, {QStringLiteral("protein")}, 12.5));
    // An empty text is contained in every name, so an empty key has to be skipped explicitly or it
    // would match each group.
    QVERIFY(!hasCompositionGroup(insight, {QString()}, 0.0));
}

void TestRecipeScoreExplanation::messageText()
{
    // Pins the order of the joined text: warnings, conflicts, problem texts, then problem keys,
    // lower-cased and separated by single spaces. Keys are kept with their underscores, so "too
    // dry" and "too_dry" both appear.
    RecipeCompositionInsight insight;
    insight.warnings = {QStringLiteral("High Oil load")};
    insight.ingredientConflicts = {QStringLiteral("Conflict")};
    insight.finishedBaitProblemTexts = {QStringLiteral("Too Dry")};
    insight.finishedBaitProblemKeys = {QStringLiteral("too_dry"), QStringLiteral("poor_yield")};
    QCOMPARE(insightMessageText(insight), QStringLiteral("high oil load conflict too dry too_dry poor_yield"));
}

QTEST_GUILESS_MAIN(TestRecipeScoreExplanation)
#include "TestRecipeScoreExplanation.moc"
