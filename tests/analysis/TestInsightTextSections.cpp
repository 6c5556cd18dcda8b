/*
 * Checks how analysis notes are sorted into the text sections of an insight, and how those
 * sections are cleaned, cut and extended. fileAnalysisNotes comes first: it routes the notes,
 * removes repeats, orders the shares and limits the sections. addInfluenceLines follows and
 * appends lines worked out from the ingredient shares, so these come on top of the limit. The
 * slots build their own insights and share nothing.
 */
#include "analysis/results/InsightConfig.h"
#include "analysis/insights/InsightTextSections.h"
#include "analysis/results/RecipeCompositionInsight.h"

#include <QTest>

using namespace RecipeInsightsService;

class TestInsightTextSections : public QObject
{
    Q_OBJECT

private slots:
    void routing_data();
    void routing();
    void notesAreSortedAndUnique();
    void repeatsAreRemovedInOrder_data();
    void repeatsAreRemovedInOrder();
    void sectionsAreTruncatedBeforeInfluenceLines();
    void influenceLines();
};

void TestInsightTextSections::routing_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("section");
    // The note also contains "feeding"; the trigger word has to win, so the order in which words
    // are tried matters.
    QTest::addRow("trigger before feeding") << "Fishmeal + GLM creates strong feeding trigger" << "attraction";
    QTest::addRow("egg goes to structure") << "Semolina + egg albumin strongly improves binding strength" << "structure";
    // An empty section means the note lands in none of the four lists that routing() compares.
    QTest::addRow("no routing word") << "Recipe shows good shelf life stability" << "";
    // The binder is named first in the text, yet rolling decides, and the capitals show that
    // matching ignores case.
    QTest::addRow("rolling before binder") << "Binder load makes ROLLING harder" << "behaviour";
    QTest::addRow("protein") << "Milk protein synergy improves digestibility" << "nutrition";
    QTest::addRow("bait style") << "Scoring calibrated for bait style: Balanced Commercial" << "behaviour";
}

void TestInsightTextSections::routing()
{
    QFETCH(QString, note);
    QFETCH(QString, section);
    RecipeCompositionInsight insight;
    fileAnalysisNotes(insight, {note});
    const QStringList expected{note};
    // All four lists are compared for each row, so a note filed in a second section as well makes
    // the row fail.
    QCOMPARE(insight.behaviourInsights, section == QLatin1String("behaviour") ? expected : QStringList());
    QCOMPARE(insight.attractionDetails, section == QLatin1String("attraction") ? expected : QStringList());
    QCOMPARE(insight.nutritionDetails, section == QLatin1String("nutrition") ? expected : QStringList());
    QCOMPARE(insight.structureDetails, section == QLatin1String("structure") ? expected : QStringList());
}

void TestInsightTextSections::notesAreSortedAndUnique()
{
    RecipeCompositionInsight insight;
    insight.attractionDetails << QStringLiteral("Yeast + Extract synergy improves soluble attraction");
    insight.warnings << QStringLiteral("W") << QStringLiteral("X") << QStringLiteral("W");
    insight.ingredientConflicts << QStringLiteral("C") << QStringLiteral("C");
    insight.ingredientShares = {{QStringLiteral("a"), 2.0}, {QStringLiteral("b"), 9.0}, {QStringLiteral("c"), 5.0}};
    fileAnalysisNotes(insight, {QStringLiteral("Soluble Amino Trigger Complex detected (yeast + hydrolysates)"),
                                QStringLiteral("Yeast + Extract synergy improves soluble attraction"),
                                QStringLiteral("Marine + Yeast synergy detected (enhanced amino attraction)"),
                                QStringLiteral("Soluble Amino Trigger Complex detected (yeast + hydrolysates)")});
    // The existing entry keeps its place at the front. The new ones follow alphabetically, Marine
    // before Soluble, though Soluble was passed first.
    QCOMPARE(insight.attractionDetails,
             (QStringList{"Yeast + Extract synergy improves soluble attraction",
                          "Marine + Yeast synergy detected (enhanced amino attraction)",
                          "Soluble Amino Trigger Complex detected (yeast + hydrolysates)"}));
    QCOMPARE(insight.warnings, (QStringList{"W", "X"}));
    QCOMPARE(insight.ingredientConflicts, QStringList{"C"});
    // Shares are ordered by falling value: 9, 5, 2.
    QCOMPARE(insight.ingredientShares.first().first, QStringLiteral("b"));
    QCOMPARE(insight.ingredientShares.last().first, QStringLiteral("a"));

    QStringList texts{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b")};
    removeDuplicateTexts(texts);
    QCOMPARE(texts, (QStringList{"b", "a"}));
}

void TestInsightTextSections::repeatsAreRemovedInOrder_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("expected");
    QTest::addRow("empty") << QStringList() << QStringList();
    QTest::addRow("no repeats") << QStringList{"c", "a", "b"} << QStringList{"c", "a", "b"};
    QTest::addRow("repeat at the end") << QStringList{"b", "a", "b"} << QStringList{"b", "a"};
    QTest::addRow("repeats between") << QStringList{"a", "a", "b", "a", "c", "b"} << QStringList{"a", "b", "c"};
    QTest::addRow("all the same") << QStringList{"x", "x", "x"} << QStringList{"x"};
    QTest::addRow("case counts") << QStringList{"A", "a", "A"} << QStringList{"A", "a"};
    // Long lists take another road; both must keep the first of each text in order.
    for (const int count : {48, 49, 200}) {
        QStringList texts;
        QStringList expected;
        for (int n = 0; n < count; ++n) {
            // 7 and 37 have no common factor, so the first 37 values of n give 37 different texts
            // (0, 7, 14, 21, 28, 35, 5 and so on) and later ones repeat them. With 48 texts, 11
            // are repeats.
            const QString text = QStringLiteral("text %1").arg((n * 7) % 37);
            texts << text;
            if (!expected.contains(text))
                expected << text;
        }
        QTest::addRow("%d texts, 37 distinct", count) << texts << expected;
    }
}

void TestInsightTextSections::repeatsAreRemovedInOrder()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, expected);
    removeDuplicateTexts(texts);
    QCOMPARE(texts, expected);
}

void TestInsightTextSections::sectionsAreTruncatedBeforeInfluenceLines()
{
    RecipeCompositionInsight insight;
    for (int n = 0; n < 15; ++n) {
        // Zero padding makes alphabetical and numeric order agree; without it "structure 10" would
        // sort before "structure 2" and the last text kept would depend on sorting.
        insight.structureDetails << QStringLiteral("structure %1").arg(n, 2, 10, QLatin1Char('0'));
        insight.warnings << QStringLiteral("warning %1").arg(n);
    }
    for (int n = 0; n < 6; ++n)
        insight.ingredientShares.append({QStringLiteral("ingredient_%1").arg(n), 10.0 + n});
    // Even without notes the call cuts the structure list from 15 to 12 entries; the warnings keep
    // all 15.
    fileAnalysisNotes(insight, {});
    QCOMPARE(insight.structureDetails.size(), 12);
    QCOMPARE(insight.structureDetails.last(), QStringLiteral("structure 11"));
    QCOMPARE(insight.warnings.size(), 15);
    addInfluenceLines(insight, InsightConfig{}, QStringLiteral("R"));
    // Six shares add only five lines to the 12. The smallest share, 10 of 75 or 13.3%, is larger
    // than the 12.6% named in influenceLines(), so it is the number of lines that is limited here.
    QCOMPARE(insight.structureDetails.size(), 17);
    // The six influence values sum to 75 and the largest is 15, hence 20.0%.
    QCOMPARE(insight.structureDetails.at(12), QStringLiteral("ingredient 5 drives 20.0% of recipe functional influence"));
}

void TestInsightTextSections::influenceLines()
{
    RecipeCompositionInsight insight;
    // Influence values adding up to 23.9: each line is its part of that whole, salt's 2.1 % too small to name.
    insight.ingredientShares = {{QStringLiteral("fish_meal_lt94"), 12.4},
                                {QStringLiteral("whey"), 8.0},
                                {QStringLiteral("salt"), 0.5},
                                {QStringLiteral("semolina"), 3.0}};
    IngredientCatalog catalog;
    Ingredient whey;
    whey.id = QStringLiteral("whey");
    // The padded name must come out trimmed. The other ids are not in the catalog, so their lines
    // show the id with underscores turned into blanks.
    whey.name = QStringLiteral("  Whey ");
    catalog << whey;
    InsightConfig config;
    config.catalog = &catalog;
    addInfluenceLines(insight, config, QStringLiteral("R"));
    // 12.4 / 23.9 gives 51.9%, 8.0 / 23.9 gives 33.5% and 3.0 / 23.9 gives 12.6%.
    QCOMPARE(insight.structureDetails,
             (QStringList{"fish meal lt94 drives 51.9% of recipe functional influence",
                          "Whey drives 33.5% of recipe functional influence",
                          "semolina drives 12.6% of recipe functional influence"}));

    RecipeCompositionInsight empty;
    addInfluenceLines(empty, config, QStringLiteral("R"));
    QVERIFY(empty.structureDetails.isEmpty());

    QStringList long_{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    truncateTexts(long_, 2);
    QCOMPARE(long_, (QStringList{"a", "b"}));
    // A limit above the size leaves the list as it is.
    truncateTexts(long_, 5);
    QCOMPARE(long_.size(), 2);
}

QTEST_GUILESS_MAIN(TestInsightTextSections)
#include "TestInsightTextSections.moc"
