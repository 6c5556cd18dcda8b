#include "presentation/metricexplanations/MetricExplanationVocabulary.h"

#include "core/Recipe.h"
#include "core/RecipeLine.h"
#include "support/Builders.h"

#include <QtTest>

using namespace MetricExplanation;
using TestSupport::recipeLine;
using TestSupport::recipeOf;

Q_DECLARE_METATYPE(DiagnosisMetric)
Q_DECLARE_METATYPE(InfluenceDirection)

class TestMetricExplanationVocabulary : public QObject
{
    Q_OBJECT

private slots:
    void metricTexts_data();
    void metricTexts();
    void allPropertiesInOrder();
    void metricFromKey_data();
    void metricFromKey();
    void strengthLevelBands_data();
    void strengthLevelBands();
    void levelMarks_data();
    void levelMarks();
    void influenceLabels_data();
    void influenceLabels();
    void adjustmentLabels_data();
    void adjustmentLabels();
    void amountTexts_data();
    void amountTexts();
    void summedAmountThroughCanonicalKey();
    void amountTextForKeyFallbacks();
    void condensedBulletExcerpts_data();
    void condensedBulletExcerpts();
    void noRelevantEffectKeepsCautionTone();
    void preferredRangeText();
    void cellLookupByKeyThenName();
    void cellPresentation_data();
    void cellPresentation();
    void toolTipEscapesDetailText();
};

void TestMetricExplanationVocabulary::metricTexts_data()
{
    QTest::addColumn<int>("metric");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("key");
    QTest::addRow("overall") << 0 << "Overall" << "Contribution" << "overall";
    QTest::addRow("binding") << 1 << "Binding" << "Binding Effect" << "binding";
    QTest::addRow("hardness") << 2 << "Hardness" << "Hardness Effect" << "hardness";
    QTest::addRow("structure") << 3 << "Structure" << "Structure Effect" << "structure";
    QTest::addRow("solubility") << 4 << "Solubility & Release Potential" << "Solubility Effect" << "solubility";
    QTest::addRow("leakage") << 5 << "Leakage" << "Leakage Effect" << "leakage";
    QTest::addRow("digestibility") << 6 << "Digestibility Index" << "Digestibility Effect" << "digestibility";
    QTest::addRow("fat oil") << 7 << "Fat & Oil Load" << "Fat & Oil Effect" << "fat_oil";
    QTest::addRow("recipe quality") << 8 << "Recipe Quality" << "RQ Effect" << "recipe_quality";
    QTest::addRow("above range reads as overall") << 9 << "Overall" << "Contribution" << "overall";
    QTest::addRow("negative reads as overall") << -1 << "Overall" << "Contribution" << "overall";
}

void TestMetricExplanationVocabulary::metricTexts()
{
    QFETCH(int, metric);
    QFETCH(QString, label);
    QFETCH(QString, title);
    QFETCH(QString, key);
    const auto m = static_cast<DiagnosisMetric>(metric);
    QCOMPARE(propertyLabel(m), label);
    QCOMPARE(effectColumnTitle(m), title);
    QCOMPARE(metricKeyForDiagnosisMetric(m), key);
    // Every stored key reads back as its metric; out-of-range values come back as Overall.
    QCOMPARE(static_cast<int>(diagnosisMetricFromKey(key)), (metric >= 0 && metric <= 8) ? metric : 0);
}

void TestMetricExplanationVocabulary::metricFromKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("metric");
    QTest::addRow("oil with blanks and a capital") << " Oil " << 7;
    QTest::addRow("quality") << "quality" << 8;
    QTest::addRow("upper-case key") << "FAT_OIL" << 7;
    QTest::addRow("overall") << "overall" << 0;
    QTest::addRow("unknown word") << "crunch" << 0;
    QTest::addRow("empty") << "" << 0;
    QTest::addRow("label is no key") << "Recipe Quality" << 0;
}

void TestMetricExplanationVocabulary::metricFromKey()
{
    QFETCH(QString, key);
    QFETCH(int, metric);
    QCOMPARE(static_cast<int>(diagnosisMetricFromKey(key)), metric);
}

void TestMetricExplanationVocabulary::allPropertiesInOrder()
{
    const QList<DiagnosisMetric> all = allProperties();
    QCOMPARE(all.size(), 9);
    for (int i = 0; i < all.size(); ++i)
        QCOMPARE(static_cast<int>(all.at(i)), i);
}

void TestMetricExplanationVocabulary::strengthLevelBands_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("level");
    QTest::addRow("zero") << 0.0 << 0;
    QTest::addRow("just below weak") << 0.0079 << 0;
    QTest::addRow("weak lower edge") << 0.008 << 1;
    QTest::addRow("moderate lower edge") << 0.03 << 2;
    QTest::addRow("just below strong") << 0.0799 << 2;
    QTest::addRow("strong lower edge") << 0.08 << 3;
    QTest::addRow("negative graded by magnitude") << -0.05 << 2;
    QTest::addRow("large negative") << -1.5 << 3;
}

void TestMetricExplanationVocabulary::strengthLevelBands()
{
    QFETCH(double, x);
    QFETCH(int, level);
    QCOMPARE(strengthLevel(x), level);
}

void TestMetricExplanationVocabulary::levelMarks_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("marks");
    QTest::addRow("none") << 0 << "";
    QTest::addRow("weak") << 1 << "+";
    QTest::addRow("moderate") << 2 << "++";
    QTest::addRow("strong") << 3 << "+++";
    QTest::addRow("out of range") << 4 << "";
}

void TestMetricExplanationVocabulary::levelMarks()
{
    QFETCH(int, level);
    QFETCH(QString, marks);
    QCOMPARE(MetricExplanation::levelMarks(level), marks);
}

void TestMetricExplanationVocabulary::influenceLabels_data()
{
    QTest::addColumn<DiagnosisMetric>("metric");
    QTest::addColumn<int>("level");
    QTest::addColumn<InfluenceDirection>("direction");
    QTest::addColumn<QString>("label");
    using D = DiagnosisMetric;
    using I = InfluenceDirection;
    QTest::addRow("leakage moderate up") << D::Leakage << 2 << I::Up << "Raises Leakage";
    QTest::addRow("leakage strong up") << D::Leakage << 3 << I::Up << "Raises Leakage";
    QTest::addRow("leakage weak neutral") << D::Leakage << 1 << I::Neutral << "Slightly raises Leakage";
    QTest::addRow("leakage moderate down") << D::Leakage << 2 << I::Down << "Moderate downward influence";
    QTest::addRow("fat oil none down") << D::FatOil << 0 << I::Down << "Near-neutral";
    QTest::addRow("fat oil strong up") << D::FatOil << 3 << I::Up << "Strong contributor";
    QTest::addRow("solubility weak up") << D::Solubility << 1 << I::Up << "Weak upward influence";
    QTest::addRow("solubility strong down") << D::Solubility << 3 << I::Down << "Strong downward influence";
    QTest::addRow("digestibility none") << D::Digestibility << 0 << I::Up << "Near-neutral contributor";
    QTest::addRow("structure none") << D::Structure << 0 << I::Up << "Near-neutral";
    QTest::addRow("structure out of range") << D::Structure << 5 << I::Up << "Near-neutral";
    QTest::addRow("binding strong down ignores direction") << D::Binding << 3 << I::Down << "Strong contributor";
    QTest::addRow("outside metrics moderate") << static_cast<D>(42) << 2 << I::Down << "Moderate contributor";
    QTest::addRow("binding out of range level down") << D::Binding << 7 << I::Down << " negative";
}

void TestMetricExplanationVocabulary::influenceLabels()
{
    QFETCH(DiagnosisMetric, metric);
    QFETCH(int, level);
    QFETCH(InfluenceDirection, direction);
    QFETCH(QString, label);
    QCOMPARE(influenceLabel(metric, level, direction), label);
}

void TestMetricExplanationVocabulary::adjustmentLabels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<InfluenceDirection>("direction");
    QTest::addColumn<QString>("label");
    using I = InfluenceDirection;
    QTest::addRow("weak up") << 1 << I::Up << "Weak positive adjustment";
    QTest::addRow("strong up") << 3 << I::Up << "strong positive";
    QTest::addRow("moderate down") << 2 << I::Down << "moderate negative";
    QTest::addRow("weak down") << 1 << I::Down << "weak negative";
    QTest::addRow("moderate neutral") << 2 << I::Neutral << "Neutral";
    QTest::addRow("none down") << 0 << I::Down << "Neutral";
    QTest::addRow("unknown direction keeps the word") << 2 << static_cast<I>(9) << "moderate";
}

void TestMetricExplanationVocabulary::adjustmentLabels()
{
    QFETCH(int, level);
    QFETCH(InfluenceDirection, direction);
    QFETCH(QString, label);
    QCOMPARE(adjustmentLabel(level, direction), label);
}

void TestMetricExplanationVocabulary::amountTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("grams");
    QTest::addColumn<bool>("forceMl");
    QTest::addColumn<QString>("text");
    QTest::addRow("one decimal below ten") << "dry" << 9.96 << false << "10.0 g";
    QTest::addRow("no decimals from ten") << "dry" << 10.0 << false << "10 g";
    QTest::addRow("liquid line in ml") << "liquid" << 25.0 << false << "25 ml";
    QTest::addRow("liquid in any case") << "Liquid" << 2.5 << false << "2.5 ml";
    QTest::addRow("forced ml on a dry line") << "dry" << 40.0 << true << "40 ml";
    QTest::addRow("flavour line in g") << "flavour" << 3.0 << false << "3.0 g";
}

void TestMetricExplanationVocabulary::amountTexts()
{
    QFETCH(QString, kind);
    QFETCH(double, grams);
    QFETCH(bool, forceMl);
    QFETCH(QString, text);
    const RecipeLine line = recipeLine(QStringLiteral("Line"), grams, kind, QStringLiteral("x"));
    QCOMPARE(amountText(&line, 999.0, forceMl), text);
    // Without a line the given amount is written, in grams unless forced.
    QCOMPARE(amountText(nullptr, 7.24, false), QStringLiteral("7.2 g"));
    QCOMPARE(amountText(nullptr, 12.0, true), QStringLiteral("12 ml"));
}

void TestMetricExplanationVocabulary::summedAmountThroughCanonicalKey()
{
    const Recipe recipe = recipeOf({
        recipeLine(QStringLiteral("Meal one"), 100.0, QStringLiteral("dry"), QStringLiteral("Fish Meal")),
        recipeLine(QStringLiteral("fish_meal"), 20.0, QStringLiteral("dry")),
        recipeLine(QStringLiteral("Salmon oil"), 30.0, QStringLiteral("liquid"), QStringLiteral("fish-meal")),
        recipeLine(QStringLiteral("Semolina"), 200.0, QStringLiteral("dry"), QStringLiteral("semolina")),
    });
    bool liquid = false;
    const double sum = summedAmountForKey(recipe, QStringLiteral("fish_meal"), &liquid);
    QVERIFY2(qAbs(sum - 150.0) < 1e-9, qPrintable(QStringLiteral("sum %1, expected 150").arg(sum)));
    QVERIFY(liquid);

    liquid = true;
    QCOMPARE(summedAmountForKey(recipe, QStringLiteral("krill_meal"), &liquid), 0.0);
    QVERIFY(!liquid);
    QCOMPARE(summedAmountForKey(recipe, QStringLiteral("SEMOLINA")), 200.0);
}

void TestMetricExplanationVocabulary::amountTextForKeyFallbacks()
{
    const RecipeLine zero = recipeLine(QStringLiteral("Zero"), 0.0, QStringLiteral("dry"), QStringLiteral("zero_line"));
    const Recipe recipe = recipeOf({zero, recipeLine(QStringLiteral("Oil"), 12.0, QStringLiteral("liquid"),
                                                     QStringLiteral("salmon_oil"))});
    QCOMPARE(amountTextForKey(recipe, QStringLiteral("zero_line"), &zero), QStringLiteral("0.0 g"));
    QCOMPARE(amountTextForKey(recipe, QStringLiteral("zero_line"), nullptr), QString());
    QCOMPARE(amountTextForKey(recipe, QStringLiteral("salmon_oil"), nullptr), QStringLiteral("12 ml"));
}

void TestMetricExplanationVocabulary::condensedBulletExcerpts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("excerpt");
    const QString a140(140, QLatin1Char('a'));
    const QString b140(140, QLatin1Char('b'));
    const QString b141(141, QLatin1Char('b'));
    QTest::addRow("intro, dot bullet and dash bullet")
        << "Intro without bullet\n\u2022First point \n- Second point\n- Third" << "First point Second point";
    QTest::addRow("dot with space") << "\u2022 One\n\u2022 Two" << "One Two";
    QTest::addRow("280 characters join") << QStringLiteral("- %1\n- %2").arg(a140, b140) << a140 + QLatin1Char(' ') + b140;
    QTest::addRow("281 characters give the first alone") << QStringLiteral("- %1\n- %2").arg(a140, b141) << a140;
    QTest::addRow("one bullet") << "Intro\n- Only" << "Only";
    QTest::addRow("two plain lines give the first") << "  First line  \n\nSecond line" << "First line";
    QTest::addRow("one plain line") << "  Just this  " << "Just this";
    QTest::addRow("blank") << " \n " << "";
    QTest::addRow("dash without space is no bullet") << "-x\nplain" << "-x";
}

void TestMetricExplanationVocabulary::condensedBulletExcerpts()
{
    QFETCH(QString, text);
    QFETCH(QString, excerpt);
    QCOMPARE(condensedBullets(text), excerpt);
}

void TestMetricExplanationVocabulary::noRelevantEffectKeepsCautionTone()
{
    IngredientEffectCell cell;
    cell.cautionTone = true;
    cell.level = 3;
    cell.direction = InfluenceDirection::Up;
    setNoRelevantEffect(cell, QStringLiteral("Maize"));
    QCOMPARE(cell.effectText, noRelevantEffectText());
    QCOMPARE(cell.ingredientName, QStringLiteral("Maize"));
    QVERIFY(cell.detailText.startsWith(QStringLiteral("No relevant effect on this selected property")));
    QCOMPARE(cell.level, 0);
    QCOMPARE(cell.direction, InfluenceDirection::Neutral);
    QVERIFY(cell.present);
    QVERIFY(cell.cautionTone);
}

void TestMetricExplanationVocabulary::preferredRangeText()
{
    MetricExplanationResult result;
    setPreferredRangeText(result, 1, 50.0);
    QVERIFY2(result.rangeText.contains(QStringLiteral("Within preferred range")), qPrintable(result.rangeText));
    QVERIFY2(result.rangeText.contains(QStringLiteral("45")) && result.rangeText.contains(QStringLiteral("65")),
             qPrintable(result.rangeText));

    setPreferredRangeText(result, 0, 40.0);
    QVERIFY2(result.rangeText.contains(QStringLiteral("Below preferred range")), qPrintable(result.rangeText));

    // Solubility has no built-in range: the text stays as it was.
    result.rangeText = QStringLiteral("kept");
    setPreferredRangeText(result, 3, 50.0);
    QCOMPARE(result.rangeText, QStringLiteral("kept"));
}

void TestMetricExplanationVocabulary::cellLookupByKeyThenName()
{
    IngredientEffectMap map;
    IngredientEffectCell byName;
    byName.present = true;
    byName.effectText = QStringLiteral("by name");
    map.insert(QStringLiteral("Krill meal"), byName);
    IngredientEffectCell absent;
    absent.effectText = QStringLiteral("not present");
    map.insert(QStringLiteral("krill_meal"), absent);

    const RecipeLine line = recipeLine(QStringLiteral("Krill meal"), 10.0, QStringLiteral("dry"),
                                       QStringLiteral(" krill_meal "));
    QCOMPARE(cellForLine(map, line).effectText, QStringLiteral("by name"));
    const RecipeLine other = recipeLine(QStringLiteral("Other"), 10.0, QStringLiteral("dry"), QStringLiteral("other"));
    QVERIFY(!cellForLine(map, other).present);
    QCOMPARE(cellDisplayText(cellForLine(map, other)), QStringLiteral("No relevant effect"));
}

void TestMetricExplanationVocabulary::cellPresentation_data()
{
    QTest::addColumn<bool>("caution");
    QTest::addColumn<InfluenceDirection>("direction");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    using I = InfluenceDirection;
    QTest::addRow("caution wins over up") << true << I::Up << 3 << 160 << 120 << 40;
    QTest::addRow("up with level") << false << I::Up << 1 << 46 << 125 << 50;
    QTest::addRow("down with level") << false << I::Down << 2 << 198 << 40 << 40;
    QTest::addRow("up without level") << false << I::Up << 0 << 120 << 120 << 120;
    QTest::addRow("neutral aggregate") << false << I::Neutral << 2 << 120 << 120 << 120;
}

void TestMetricExplanationVocabulary::cellPresentation()
{
    QFETCH(bool, caution);
    QFETCH(InfluenceDirection, direction);
    QFETCH(int, level);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    IngredientEffectCell cell;
    cell.present = true;
    cell.cautionTone = caution;
    cell.direction = direction;
    cell.level = level;
    const EffectRgb expected{red, green, blue};
    QVERIFY(cellColour(cell) == expected);
}

void TestMetricExplanationVocabulary::toolTipEscapesDetailText()
{
    IngredientEffectCell cell;
    cell.present = true;
    cell.effectText = QStringLiteral("   ");
    cell.ingredientName = QStringLiteral("Salt & <b>Pepper</b>");
    cell.detailText = QStringLiteral("EFFECT: x\n\nWHY: line <script>alert(1)</script> at 5 g");
    const QString tip = cellToolTip(cell);
    QVERIFY2(!tip.contains(QStringLiteral("<script>")), qPrintable(tip));
    QVERIFY2(!tip.contains(QStringLiteral("<b>")), qPrintable(tip));
    QVERIFY2(tip.contains(QStringLiteral("&lt;script&gt;")), qPrintable(tip));
    QVERIFY2(tip.contains(QStringLiteral("Salt &amp; &lt;b&gt;Pepper&lt;/b&gt;<br/><br/>EFFECT: x<br/><br/>WHY:")),
             qPrintable(tip));
    QVERIFY(tip.startsWith(QStringLiteral("<div style=\"max-width:420px;\">")));
    QVERIFY(tip.endsWith(QStringLiteral("</div>")));
    // A blank effect text falls back to the neutral words.
    QCOMPARE(cellDisplayText(cell), QStringLiteral("No relevant effect"));

    cell.detailText = QStringLiteral("  ");
    QCOMPARE(cellToolTip(cell), QString());
    cell.detailText = QStringLiteral("text");
    cell.present = false;
    QCOMPARE(cellToolTip(cell), QString());
}

QTEST_GUILESS_MAIN(TestMetricExplanationVocabulary)
#include "TestMetricExplanationVocabulary.moc"
