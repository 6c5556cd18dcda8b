/*
 * Checks which catalog rows the single-add stage tries, at which gram amounts and what it keeps,
 * and how the reduction pre-stage promotes a cut. The stage tests build a search run on a small
 * recipe, fill the catalog, give the fake engine a weight per gram where scores matter, and call
 * one stage. They then read the run's records and best scores, the engine's call counter or
 * captured log lines. The single-add tests must call rankAll between filling the catalog and
 * running the stage; the pre-stage tests run without it.
 */
#include "core/Ingredient.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "core/Recipe.h"
#include "optimizer/MutationSearch.h"
#include "optimizer/OptimizationBaseline.h"
#include "optimizer/IngredientKeywordTests.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/OptimizerKeys.h"
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/OptimizerFakes.h"

#include <QTest>

#include <memory>

using TestSupport::recipeLine;
using TestSupport::recipeOf;

namespace {

using Run = TestSupport::SearchRun;

Ingredient catalogRow(const QString &name, const QString &tags, const QString &category = QStringLiteral("Protein"))
{
    return TestSupport::optimizerCatalogRow(name, tags, category);
}

Recipe boilie()
{
    return recipeOf({recipeLine("Fishmeal", 400.0), recipeLine("Semolina", 400.0), recipeLine("Soya flour", 200.0)});
}

} // namespace

class TestSingleAddStage : public QObject
{
    Q_OBJECT
private slots:
    // A usage maximum of -1 leaves the field unset. The rows for 3 and 5 show that the lower limit
    // is inclusive: a maximum of exactly 5 still lets the ingredient be tried.
    void candidateGates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tags");
        QTest::addColumn<double>("usageMax");
        QTest::addColumn<bool>("tried");
        QTest::addRow("colour-tagged") << "Krill meal" << "color,protein" << -1.0 << false;
        QTest::addRow("flavour-tagged") << "Krill meal" << "flavour" << -1.0 << false;
        QTest::addRow("usage maximum 3") << "Krill meal" << "protein" << 3.0 << false;
        QTest::addRow("usage maximum exactly 5") << "Krill meal" << "protein" << 5.0 << true;
        QTest::addRow("no usage maximum") << "Krill meal" << "protein" << -1.0 << true;
        QTest::addRow("already in the recipe") << "Fishmeal" << "protein" << -1.0 << false;
        QTest::addRow("refused by the realism rules") << "Mystery powder" << "additive" << -1.0 << false;
    }
    void candidateGates()
    {
        QFETCH(QString, name);
        QFETCH(QString, tags);
        QFETCH(double, usageMax);
        QFETCH(bool, tried);
        Run run(boilie(), BaitType::Boilie, 2);
        Ingredient i = catalogRow(name, tags, QStringLiteral("Additive"));
        if (usageMax >= 0.0)
            i.usageMax.set(usageMax);
        run.catalog = {i};
        run.rankAll();
        // The capture starts after rankAll, so it counts just the lines the stage itself writes.
        LogCapture log("qvn.optimizer");
        runSingleAddStage(run.inputs(), run.s);
        QCOMPARE(log.linesContaining(QStringLiteral("[OPT][TRY] testing ingredient=")).size(), tried ? 1 : 0);
        // One engine call per tried row holds because a boilie with profile 2 has a single seed
        // amount; a bait type with several amounts would raise the count.
        QCOMPARE(run.engine->calls, tried ? 1 : 0);
    }

    void boilieRecordsTheBestAdditions()
    {
        Run run(boilie(), BaitType::Boilie, 2);
        // The cereal weakness makes each addition take its seed amount from the
        // semolina, so the dry total stays and the additions may be recorded.
        run.baseline.weaknesses = {QStringLiteral("High cereal share")};
        // Two spellings of one ingredient share a record that keeps the higher score;
        // an addition gaining no more than the margin leaves none.
        run.catalog = {catalogRow("Krill Meal", "protein,marine"), catalogRow("Krill-Meal", "protein,krill"),
                       catalogRow("Casein", "binder,casein")};
        // Another product (its own id) under the same name key.
        run.catalog[1].id = QStringLiteral("krill_meal_b");
        // At the 40 g seed amount the gains are 0.02 * 40 = 0.8, 0.03 * 40 = 1.2 and 0.004 * 40 =
        // 0.16. The last is too small for a record.
        run.engine->weightPerGram = {{"krill meal", 0.02}, {"krill-meal", 0.03}, {"casein", 0.004}};
        run.rankAll();
        runSingleAddStage(run.inputs(), run.s);
        QCOMPARE(run.s.singleAddRecords.size(), 1);
        const SingleAddRecord &record = run.s.singleAddRecords.constFirst();
        // The record shows the first spelling although the higher score came from the second row,
        // so its name and score can stem from different rows.
        QCOMPARE(record.ingredient.name, QStringLiteral("Krill Meal"));
        QVN_COMPARE_NEAR(record.delta, 1.2, 1e-9);
        // 0.0049 is the offset of Krill-Meal, the row that scored, and not the 0.0026 of the name
        // the record shows.
        QVN_COMPARE_NEAR(record.rankScore, 61.2 + 0.0049, 1e-9);
        // The weak fallback keeps the best single addition at its amount.
        QVN_COMPARE_NEAR(run.s.weakScore, 61.2, 1e-9);
        QCOMPARE(run.s.weakChanges.size(), 1);
        QCOMPARE(run.s.weakChanges.constFirst().ingredient, QStringLiteral("Krill-Meal"));
        QVN_COMPARE_NEAR(run.s.weakChanges.constFirst().grams, 40.0, 1e-12);
        // Stage A never promotes.
        QVERIFY(!run.s.bestChangesLocked);
        QVN_COMPARE_NEAR(run.s.bestScore, 60.0, 1e-12);
    }

    // Amounts are listed in the order they must be tried. The hookbait rows climb in 10 g steps
    // from a start that depends on the profile; the boilie rows have one amount each.
    void seedAmounts_data()
    {
        QTest::addColumn<QString>("baitType");
        QTest::addColumn<int>("profile");
        QTest::addColumn<QList<double>>("grams");
        QTest::addRow("wafter, attraction") << "wafter" << 2 << QList<double>{20, 30, 40, 50};
        QTest::addRow("pop-up, hardness") << "popup" << 4 << QList<double>{15, 25, 35, 45};
        QTest::addRow("pop-up, balanced") << "popup" << 0 << QList<double>{25, 35, 45};
        QTest::addRow("boilie, attraction") << "boilie" << 2 << QList<double>{40};
        QTest::addRow("boilie, no profile") << "boilie" << -1 << QList<double>{35};
    }
    void seedAmounts()
    {
        QFETCH(QString, baitType);
        QFETCH(int, profile);
        QFETCH(QList<double>, grams);
        const Recipe recipe = baitType == QLatin1String("boilie")
            ? boilie()
            : recipeOf({recipeLine("Cork base", 600.0), recipeLine("Semolina", 400.0)});
        Run run(recipe, baitTypeFromText(baitType), profile);
        // Casein suits every profile here, the structural ones too.
        run.catalog = {catalogRow("Casein", "binder,casein")};
        run.rankAll();
        LogCapture log("qvn.optimizer");
        runSingleAddStage(run.inputs(), run.s);
        QList<double> tried;
        // Takes the text after grams= up to the next blank, so "grams=40 " gives 40. Log order is
        // kept, so a missing, extra or reordered amount fails the comparison.
        for (const QString &line : log.linesContaining(QStringLiteral("[OPT][SCORE] ingredient=")))
            tried.append(line.section(QStringLiteral("grams="), 1).section(QLatin1Char(' '), 0, 0).toDouble());
        QCOMPARE(tried, grams);
    }

    void hookbaitTrialsReturnToTheirDryMix()
    {
        Run run(recipeOf({recipeLine("Cork base", 600.0), recipeLine("Semolina", 400.0)}), BaitType::Popup,
                2);
        run.catalog = {catalogRow("Krill meal", "protein")};
        // The best amount is 50 g, which gains 0.05 * 50 = 2.5 over the start score of 60.
        run.engine->weightPerGram = {{"krill meal", 0.05}};
        run.rankAll();
        runSingleAddStage(run.inputs(), run.s);
        QCOMPARE(run.s.singleAddRecords.size(), 1);
        // The start mix holds 600 + 400 = 1000 g dry. An uncompensated 50 g addition would give
        // 1050 g, far outside the 0.1 g tolerance.
        QVERIFY2(std::abs(RecipeMath::dryGramsOfRecipe(run.s.weakRecipe) - 1000.0) <= 0.1,
                 qPrintable(QString::number(RecipeMath::dryGramsOfRecipe(run.s.weakRecipe))));
        // Pop-up records carry no name offset.
        QVN_COMPARE_NEAR(run.s.singleAddRecords.constFirst().rankScore, 60.0 + 0.05 * 50.0, 1e-9);
    }

    // The remainder runs from 0 to 99, so an offset lies between 0 and 0.0099 and decides just
    // between nearly equal scores. A remainder of 26 gives 0.0026. The values are pinned because
    // another hash or text encoding would reorder such ties.
    void recordOffsetIsFixed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("offset");
        // FNV-1a 64 of the UTF-8 bytes, modulo 100, times 0.0001.
        QTest::addRow("Krill Meal") << "Krill Meal" << 0.0026;
        QTest::addRow("Krill-Meal") << "Krill-Meal" << 0.0049;
        QTest::addRow("Casein") << "Casein" << 0.0074;
        QTest::addRow("empty") << "" << 0.0037;
        QTest::addRow("non-ASCII") << QStringLiteral("S\u00fc\u00dfmolke") << 0.0069;
    }
    void recordOffsetIsFixed()
    {
        QFETCH(QString, name);
        QFETCH(double, offset);
        QVN_COMPARE_NEAR(singleAddRecordOffset(name), offset, 1e-12);
    }

    // Trials are counted by the tag they run under. The general ones are expected with and without
    // a weakness, the binder ones just with the cereal weakness.
    void reducePreStage_data()
    {
        QTest::addColumn<QStringList>("weaknesses");
        QTest::addColumn<int>("binderTrials");
        QTest::addColumn<int>("generalTrials");
        QTest::addRow("no binder or cereal weakness") << QStringList{} << 0 << 3;
        QTest::addRow("high cereal") << QStringList{"High cereal share"} << 2 << 3;
    }
    void reducePreStage()
    {
        QFETCH(QStringList, weaknesses);
        Run run(boilie(), BaitType::Boilie, 2);
        run.baseline.weaknesses = weaknesses;
        run.catalog = {catalogRow("Semolina", "cereal", QStringLiteral("Cereal")),
                       catalogRow("Soya flour", "soya", QStringLiteral("Cereal")),
                       catalogRow("Fishmeal", "protein,marine")};
        runReducePreStage(run.inputs(), run.s);
        QTEST(int(run.tags->count(QStringLiteral("runMutationSearch:reducePrior"))), "binderTrials");
        QTEST(int(run.tags->count(QStringLiteral("runMutationSearch:reduceAdjust"))), "generalTrials");
        QVERIFY(!run.s.bestChangesLocked);
    }

    void reductionThatGainsEnoughIsPromotedAndEndsThePreStage()
    {
        Run run(boilie(), BaitType::Boilie, 2);
        run.catalog = {catalogRow("Semolina", "cereal", QStringLiteral("Cereal"))};
        // Cutting semolina lifts the score by 10: good enough, nothing else is tried.
        run.engine->weightPerGram = {{"semolina", -1.0}};
        run.engine->baseQuality = 460.0;
        // The start score must be taken again once weight and base are set: 460 - 1.0 * 400 g of
        // semolina = 60, and a 10 g cut gives 70.
        run.rebaseline();
        runReducePreStage(run.inputs(), run.s);
        QVERIFY(run.s.bestChangesLocked);
        QCOMPARE(run.engine->calls, 2);
        QCOMPARE(run.s.bestChanges.size(), 1);
        QCOMPARE(run.s.bestChanges.constFirst().ingredient, QStringLiteral("Semolina"));
    }
};

// Runs the class under QCoreApplication, so no display is needed. The moc include has to follow
// because a Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSingleAddStage)
#include "TestSingleAddStage.moc"
