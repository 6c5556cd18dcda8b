/*
 * Checks how single recipe lines are recognised as whole-egg sources and how a recipe's egg source
 * mode follows from its eggs and lines. The lineWords slot puts one dry line, built from an id and
 * a name, to three recognisers. The inference slot hands an egg count and two lines to
 * inferEggSourceMode. Both run once for each row of their _data partner.
 */
#include "analysis/eggs/EggIngredientRecognition.h"
#include "analysis/eggs/EggSourceInference.h"

#include <QtTest>

#include <limits>

Q_DECLARE_METATYPE(EggSourceMode)

class TestEggSourceInference : public QObject
{
    Q_OBJECT
private slots:
    void lineWords_data();
    void lineWords();
    void inference_data();
    void inference();
};

void TestEggSourceInference::lineWords_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("replacement");
    QTest::addColumn<bool>("compound");
    QTest::addColumn<bool>("powder");
    QTest::addRow("compound by name") << "" << "Egg Compound" << true << true << false;
    QTest::addRow("powder with dash") << "" << "Egg-Powder" << true << false << true;
    QTest::addRow("powder by id") << "whole_egg_powder" << "WEP" << true << false << true;
    QTest::addRow("albumin is no replacement") << "egg_albumin" << "Egg Albumin" << false << false
                                               << false;
    QTest::addRow("fish meal") << "fish_meal" << "Fish Meal" << false << false << false;
}

void TestEggSourceInference::lineWords()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(bool, replacement);
    QFETCH(bool, compound);
    QFETCH(bool, powder);
    // The fields are set by position, so name, type, grams and id must stay in the order
    // RecipeLine declares them.
    const RecipeLine line{-1, name, RecipeLineType::Dry, 10, id};
    QCOMPARE(lineIsWholeEggReplacement(line), replacement);
    QCOMPARE(lineIsEggCompound(line), compound);
    QCOMPARE(lineIsWholeEggPowder(line), powder);
}

void TestEggSourceInference::inference_data()
{
    QTest::addColumn<double>("eggsPerKg");
    QTest::addColumn<QString>("lineKind");
    QTest::addColumn<EggSourceMode>("mode");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addRow("nothing") << 0.0 << "liquid" << EggSourceMode::None;
    QTest::addRow("eggs only") << 4.0 << "liquid" << EggSourceMode::FreshEggs;
    QTest::addRow("powder only") << 0.0 << "dry" << EggSourceMode::WholeEggPowder;
    QTest::addRow("both") << 4.0 << "dry" << EggSourceMode::Mixed;
    QTest::addRow("powder on a flavour line does not count") << 0.0 << "flavour" << EggSourceMode::None;
    QTest::addRow("negative eggs count as none") << -2.0 << "liquid" << EggSourceMode::None;
    // NaN eggs leave the decision to the dry powder line. In the next row 1e-10 eggs is above zero
    // but too small to count as a fresh source.
    QTest::addRow("not finite eggs count as none") << nan << "dry" << EggSourceMode::WholeEggPowder;
    QTest::addRow("tiny eggs count as none") << 1e-10 << "liquid" << EggSourceMode::None;
}

void TestEggSourceInference::inference()
{
    QFETCH(double, eggsPerKg);
    QFETCH(QString, lineKind);
    QFETCH(EggSourceMode, mode);
    // Only the powder line changes its type from row to row. The dry fish meal is in all of them
    // and must not count as egg, or the first row could not infer None.
    const QList<RecipeLine> lines = {
        RecipeLine{-1, QStringLiteral("Whole Egg Powder"), recipeLineTypeFromWord(lineKind), 25, QString()},
        RecipeLine{-1, QStringLiteral("Fish Meal"), RecipeLineType::Dry, 500, QStringLiteral("fish_meal")}};
    QCOMPARE(RecipeMath::inferEggSourceMode(eggsPerKg, lines), mode);
}

QTEST_GUILESS_MAIN(TestEggSourceInference)
#include "TestEggSourceInference.moc"
