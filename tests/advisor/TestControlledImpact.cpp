/*
 * Exercises the controlled ingredient impact code from end to end: validating a request, building
 * the changed recipe, comparing two recipes, classifying a series of steps, and writing the text,
 * JSON and HTML output. Small helpers build one fixed recipe, a context whose baseline is that
 * recipe, and requests against it, so most expected numbers can be worked out by hand. Many tests
 * fill in insights, scores or results themselves and run no analysis. The ones that do analyse
 * take their configuration from a showcase fixture loaded once before the first test. Tests of the
 * analysis calls count audit lines in the captured log, so they pin how often an analysis starts
 * and under which tag, not just its result.
 */
#include "advisor/ControlledImpact.h"
#include "advisor/ControlledImpactReport.h"
#include "advisor/ControlledImpactRunners.h"
#include "advisor/ControlledImpactTexts.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/ShowcaseFixture.h"
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/ScopedSwitch.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

using namespace ControlledIngredientImpact;
using TestSupport::recipeLine;

// Qt Test stores table cells as QVariant, so these types must be declared as metatypes before
// addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(ControlledImpactRequest)
Q_DECLARE_METATYPE(Recipe)

namespace {

// NaN compares false with any number, so a plain "less than zero" test lets it through; the
// validation rows use it to prove that it is refused.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

/** 1000 g/kg of dry mix: fishmeal 100, rice 500, soya 400, plus 50 ml water. */
Recipe baseRecipe()
{
    // The three dry lines add up to 1000, so grams divided by ten give the share in percent. Water
    // is not part of that total but its share is still taken against it: 50 g is 5.0 %.
    Recipe r = TestSupport::recipeOf({recipeLine("Fishmeal", 100.0, "dry", "fishmeal"),
                                      recipeLine("Rice Flour", 500.0, "dry", "rice_flour"),
                                      recipeLine("Soya Flour", 400.0, "dry", "soya_flour"),
                                      recipeLine("Water", 50.0, "liquid", "water")});
    r.name = QStringLiteral("Test");
    r.baitType = BaitType::Boilie;
    return r;
}

// Only the recipe, its name, its type and the valid flag are set here; setBaseline fills in the
// fingerprint and the capture time. The insight stays at its defaults, so tests that need a
// baseline score must set it themselves.
ControlledImpactContext contextFor(const Recipe &recipe)
{
    ControlledImpactContext c;
    ControlledImpactBaseline b;
    b.recipe = recipe;
    b.recipeName = recipe.name;
    b.recipeType = recipe.baitType;
    b.valid = true;
    c.setBaseline(b);
    return c;
}

// Leaves preserveOriginalAmount and incrementsG at their defaults; tests that need them set them
// on the returned request.
ControlledImpactRequest request(ControlledImpactMode mode, const QString &id, double amount = 0.0,
                                const QString &replacement = QString())
{
    ControlledImpactRequest r;
    r.mode = mode;
    r.ingredientId = id;
    r.proposedAmountG = amount;
    r.replacementIngredientId = replacement;
    return r;
}

// The category doubles as the contribution id. Kind and residual flag are separate arguments
// because the display class depends on both.
PerformanceContribution attributionRow(const QString &category, double value,
                                       AttributionKind kind = AttributionKind::DerivedDelta, bool residual = false)
{
    PerformanceContribution row;
    row.contributionId = category;
    row.category = category;
    row.contribution = value;
    row.attributionKind = kind;
    row.isResidual = residual;
    return row;
}

// Returns the grams of the nth line with this id, counting from 0, or -1 if there is no such line.
// Ids are compared as they stand, without trimming.
double gramsOf(const Recipe &recipe, const QString &id, int nth = 0)
{
    for (const RecipeLine &line : recipe.items) {
        // The id is tested first, so nth only counts down on matching lines. With nth = 1 the
        // first match sees 1, lowers it to 0 and goes on, and the second match returns.
        if (line.ingredientId == id && nth-- == 0)
            return line.gramsPerKg;
    }
    return -1.0;
}

// The pointer leads into the recipe's own list, so the recipe must outlive it and its lines must
// not be changed meanwhile. An absent id gives null.
const RecipeLine *lineOf(const Recipe &recipe, const QString &id)
{
    for (const RecipeLine &line : recipe.items) {
        if (line.ingredientId == id)
            return &line;
    }
    return nullptr;
}

/**
 * The audit lines of the analyses `run` starts itself (not those nested in
 * them), with the audit file in a folder of its own.
 */
QStringList topLevelAnalysisEntries(const std::function<void()> &run)
{
    // The folder is created before TMPDIR is redirected, and it is deleted with what was written
    // to it when the function returns.
    QTemporaryDir temp;
    const QByteArray previousTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    QStringList entries;
    {
        // The switch and the log capture live only in this inner block, so both end before TMPDIR
        // is set again. The entries have to be copied out before the capture goes away.
        const ScopedSwitch audit("QVN_AUDIT_GUI_FREEZE", "1");
        LogCapture capture;
        run();
        // An analysis may log several lines and may start others inside itself. Keeping just the
        // "begin" phase at depth 1 leaves one line for each analysis that run started directly, so
        // the size of the list is a call count.
        entries = capture.linesContaining(QStringLiteral("PFSR AC analyzeComposition entry"))
                      .filter(QStringLiteral("\"phase\":\"begin\""))
                      .filter(QStringLiteral("\"analyzeDepth\":1"));
    }
    qputenv("TMPDIR", previousTmp);
    return entries;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name. Tests build their own contexts and share nothing but the showcase
// fixture, so their order does not matter.
class TestControlledImpact : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before the other slots and does not run them if it fails, so later tests
    // can rely on a loaded fixture.
    void initTestCase() { QVERIFY2(m_showcase.load(), qPrintable(m_showcase.error)); }

    // The fingerprint decides whether a baseline is stale and is the first part of the cache key,
    // so this test fixes both its exact value and what it reacts to.
    void fingerprint()
    {
        Recipe r;
        r.name = QStringLiteral("Test");
        r.baitType = BaitType::Boilie;
        r.items = {recipeLine("Water", 100.0, "liquid", "water"), recipeLine("Fishmeal", 500.0, "dry", " fishmeal ")};
        // A pinned digest catches any change in which fields are hashed, in what order or in what
        // format. The padded id and the liquid line placed first are part of the input on purpose
        // of that check.
        QCOMPARE(recipeFingerprint(r), QStringLiteral("4a080a956b036633ab25a79f30b68d116fa36af2"));

        // Notes and the egg volume do not enter the fingerprint, so editing them keeps the
        // baseline current.
        Recipe notes = r;
        notes.notes = QStringLiteral("rolled at 18 mm");
        notes.mlPerEgg = 60.0;
        QCOMPARE(recipeFingerprint(notes), recipeFingerprint(r));
        // A change in the fourth decimal must still give another fingerprint, which matches the
        // four decimals the cache key uses for the proposed amount.
        Recipe fourth = r;
        fourth.items[1].gramsPerKg = 500.0001;
        QVERIFY(recipeFingerprint(fourth) != recipeFingerprint(r));
    }

    void ids()
    {
        // Casting a number outside the enum reaches the fallback of each id function. An unknown
        // mode reads as "Remove", an unknown scope as "Unknown" and an unknown class as
        // "InsufficientEvidence".
        QCOMPARE(modeId(ControlledImpactMode(9)), QStringLiteral("Remove"));
        QCOMPARE(modeId(ControlledImpactMode::DiminishingReturns), QStringLiteral("DiminishingReturns"));
        QCOMPARE(attributionScopeId(AttributionScope(7)), QStringLiteral("Unknown"));
        QCOMPARE(diminishingClassId(DiminishingReturnsClass(9)), QStringLiteral("InsufficientEvidence"));
    }

    void validation_data()
    {
        // An empty code marks a request that must pass. The codes are what callers match on and
        // the messages are the user's text, so both are pinned.
        QTest::addColumn<ControlledImpactRequest>("req");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");

        // An id of nothing but spaces counts as no ingredient.
        QTest::addRow("no ingredient") << request(ControlledImpactMode::Remove, "  ") << "no_ingredient"
                                       << "Select an ingredient.";
        QTest::addRow("remove absent") << request(ControlledImpactMode::Remove, "krill") << "not_present"
                                       << "The selected ingredient is not in the recipe.";
        // Adding is allowed for an ingredient the recipe does not have, unlike removing, which
        // needs it to be present.
        QTest::addRow("add absent") << request(ControlledImpactMode::Add, "krill", 20.0) << "" << "";
        QTest::addRow("add zero") << request(ControlledImpactMode::Add, "fishmeal", 0.0) << "invalid_amount"
                                  << "Enter a positive amount to add.";
        // Zero is a valid target for Quantity, as it stands for taking the ingredient out, whereas
        // Add needs a positive amount.
        QTest::addRow("quantity zero") << request(ControlledImpactMode::Quantity, "fishmeal", 0.0) << "" << "";
        // Krill is not in the recipe either, so this row has two errors. The expected code shows
        // that the amount is checked before presence.
        QTest::addRow("quantity -1 before presence") << request(ControlledImpactMode::Quantity, "krill", -1.0)
                                                     << "invalid_amount" << "Amount cannot be negative.";
        QTest::addRow("quantity nan") << request(ControlledImpactMode::Quantity, "fishmeal", kNaN)
                                      << "invalid_amount" << "Amount cannot be negative.";
        QTest::addRow("replace without replacement") << request(ControlledImpactMode::Replace, "fishmeal", 50.0)
                                                     << "no_replacement" << "Select a replacement ingredient.";
        // The replacement id is trimmed before it is compared with the source, so padding cannot
        // make an ingredient look like a different one.
        QTest::addRow("replace padded same") << request(ControlledImpactMode::Replace, "fishmeal", 50.0, " fishmeal ")
                                             << "same_replacement"
                                             << "Source and replacement ingredients must differ.";
        QTest::addRow("replace zero") << request(ControlledImpactMode::Replace, "fishmeal", 0.0, "krill")
                                      << "invalid_amount" << "Enter a positive replacement amount.";
        // With the original amount preserved, the proposed amount plays no part, so even -5 must
        // be accepted.
        ControlledImpactRequest preserve = request(ControlledImpactMode::Replace, "fishmeal", -5.0, "krill");
        preserve.preserveOriginalAmount = true;
        QTest::addRow("replace preserved ignores amount") << preserve << "" << "";
        ControlledImpactRequest one = request(ControlledImpactMode::DiminishingReturns, "fishmeal");
        one.incrementsG = {5.0};
        QTest::addRow("one increment") << one << "insufficient_increments"
                                       << "Diminishing-returns tests require at least two increments.";
        // Two entries get past the minimum count, so the check on each increment is what refuses
        // the zero here and the NaN below.
        one.incrementsG = {5.0, 0.0};
        QTest::addRow("zero increment") << one << "invalid_amount" << "Increments must be positive.";
        one.incrementsG = {5.0, kNaN};
        QTest::addRow("nan increment") << one << "invalid_amount" << "Increments must be positive.";
    }
    void validation()
    {
        QFETCH(ControlledImpactRequest, req);
        QFETCH(QString, code);
        QFETCH(QString, message);
        const ControlledImpactContext c = contextFor(baseRecipe());
        const ControlledImpactValidation v = c.validateRequest(req);
        // The ok flag and the code must agree: a request passes exactly when its code is empty.
        QCOMPARE(v.ok, code.isEmpty());
        QCOMPARE(v.code, code);
        QCOMPARE(v.message, message);

        // A context without a baseline refuses each row with the same code, including the rows
        // that are valid or have another error, so this check comes ahead of the rest.
        const ControlledImpactContext empty;
        QCOMPARE(empty.validateRequest(req).code, QStringLiteral("no_baseline"));
    }

    // Covers the functions that build a changed recipe from an id and a total amount. They return
    // a new recipe, and an amount always means the sum over the lines with that id.
    void settingAmounts()
    {
        Recipe r = baseRecipe();
        // Fishmeal now has two lines of 100 g and 300 g, 400 g together. Setting 200 g halves
        // both, giving 50 and 150.
        r.items.append(recipeLine("Fishmeal (second bag)", 300.0, "dry", "fishmeal"));

        // Two lines of one ingredient keep their 1:3 proportion.
        const Recipe set = withIngredientAmount(r, QStringLiteral("fishmeal"), 200.0);
        QVN_COMPARE_NEAR(gramsOf(set, "fishmeal", 0), 50.0, 1e-9);
        QVN_COMPARE_NEAR(gramsOf(set, "fishmeal", 1), 150.0, 1e-9);
        QVN_COMPARE_NEAR(ingredientAmount(set, " fishmeal "), 200.0, 1e-9);

        // Setting zero keeps the lines at 0 g rather than dropping them, so all five are still
        // there. Dropping lines is the job of withoutIngredient.
        const Recipe zero = withIngredientAmount(r, QStringLiteral("fishmeal"), 0.0);
        QCOMPARE(zero.items.size(), r.items.size());
        QVN_COMPARE_NEAR(ingredientAmount(zero, "fishmeal"), 0.0, 1e-12);

        // An absent ingredient is appended at the end. With nothing to look it up in, it gets the
        // dry type, its id as its name and -1 as its ingredient index.
        const Recipe added = withIngredientAmount(baseRecipe(), QStringLiteral("krill"), 20.0);
        QCOMPARE(added.items.size(), 5);
        QCOMPARE(added.items.last().type, RecipeLineType::Dry);
        QCOMPARE(added.items.last().name, QStringLiteral("krill"));
        QCOMPARE(added.items.last().ingredientIndex, -1);
        // Zero of an absent ingredient adds no line, so the recipe keeps its four.
        QCOMPARE(withIngredientAmount(baseRecipe(), QStringLiteral("krill"), 0.0).items.size(), 4);

        // Both fishmeal lines go, which leaves three of the five.
        const Recipe removed = withoutIngredient(r, QStringLiteral("fishmeal"));
        QCOMPARE(removed.items.size(), 3);
        QCOMPARE(removed.items.at(0).ingredientId, QStringLiteral("rice_flour"));
        // Dry mass counts both fishmeal lines but not the water: 100 + 500 + 400 + 300 = 1300.
        QVN_COMPARE_NEAR(RecipeMath::dryGramsOfRecipe(r), 1300.0, 1e-9);
        // Changes are counted per ingredient, not per line: two removed fishmeal lines are one
        // change. A swap touches two ingredients, the one that left and the one that came.
        QCOMPARE(countChangedIngredients(r, removed), 1);
        QCOMPARE(countChangedIngredients(baseRecipe(), withIngredientAmount(withoutIngredient(baseRecipe(), "fishmeal"),
                                                                             "krill", 100.0)),
                 2);
    }

    // An appended line needs a type, because a wrong one would put a liquid into the dry mass and
    // shift the other shares.
    void lineTypesOfAppendedLines()
    {
        QList<InventoryIngredientRow> rows;
        InventoryIngredientRow oil;
        oil.id = QStringLiteral("cod_liver_oil");
        oil.name = QStringLiteral("Cod Liver Oil");
        oil.form = RecipeLineType::Liquid;
        rows.append(oil);
        IngredientCatalog catalog{TestSupport::identityRow("betaine", "Betaine", "flavour")};
        // The three cases are an id found in the inventory rows, which takes that row's form, an
        // id known to the catalog, which takes the type of its category, and an id found in
        // neither, which falls back to dry.
        QCOMPARE(lineTypeFor("cod_liver_oil", rows, &catalog), RecipeLineType::Liquid);
        QCOMPARE(lineTypeFor("betaine", rows, &catalog), RecipeLineType::Flavour);
        QCOMPARE(lineTypeFor("krill", rows, &catalog), RecipeLineType::Dry);
    }

    // Both insights are left at their defaults, so the shares and notes come from the recipes
    // alone and there is nothing to attribute.
    void raisingOneIngredientRenormalizes()
    {
        const Recipe before = baseRecipe();
        const Recipe after = withIngredientAmount(before, QStringLiteral("fishmeal"), 150.0);
        const ControlledImpactResult r =
            compareRecipes(before, RecipeCompositionInsight(), after, RecipeCompositionInsight());
        QVERIFY(r.valid);
        QCOMPARE(r.scope, AttributionScope::SingleIngredientControlledChange);
        QCOMPARE(r.ingredientId, QStringLiteral("fishmeal"));
        QCOMPARE(r.ingredientName, QStringLiteral("Fishmeal"));
        QCOMPARE(r.changeKind, ControlledChangeKind::AmountChanged);
        // Fishmeal is 100 of 1000 g before and 150 of 1050 g after, so half as much again in grams
        // raises its share only from 10 % to about 14.3 %.
        QVN_COMPARE_NEAR(r.shareBeforePct, 10.0, 1e-9);
        QVN_COMPARE_NEAR(r.shareAfterPct, 150.0 / 1050.0 * 100.0, 1e-9);
        QVERIFY(r.attribution.isEmpty());
        // The other lines keep their grams but are divided by 1050 instead of 1000: rice goes from
        // 50.0 to 47.6 %, soya from 40.0 to 38.1 % and water from 5.0 to 4.8 %. Fishmeal is the
        // subject of the change and gets no note.
        const QStringList expected{
            "Formula dry mass changed from 1000.0 g/kg to 1050.0 g/kg; relative shares of other ingredients were "
            "renormalized.",
            "Ingredient Rice Flour lost formula share (50.0% → 47.6%).",
            "Ingredient Soya Flour lost formula share (40.0% → 38.1%).",
            "Ingredient Water lost formula share (5.0% → 4.8%).",
        };
        QCOMPARE(r.normalizationEffects, expected);
    }

    void comparisonSubjects_data()
    {
        QTest::addColumn<Recipe>("after");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("scope");
        QTest::addColumn<QStringList>("notes");

        // The rows cover no change, one change and two changes, and fix which ingredient the
        // result is reported for. In both replacement rows the subject is the id that sorts first,
        // whether it is the one added or the one removed.
        const Recipe base = baseRecipe();
        // Setting the amount it already has changes nothing. The subject is empty and the kind is
        // None, yet the scope still reads as a single-ingredient change.
        QTest::addRow("same amount") << withIngredientAmount(base, "fishmeal", 100.0) << "" << int(ControlledChangeKind::None)
                                     << int(AttributionScope::SingleIngredientControlledChange)
                                     << QStringList{"Total dry mix mass was preserved; shares reflect redistribution "
                                                    "within a constant total."};
        // With soya gone the dry mass falls to 600 g and the remaining shares rise, so the mass
        // note stands alone with no line about a lost share.
        QTest::addRow("removed") << withoutIngredient(base, "soya_flour") << "soya_flour"
                                 << int(ControlledChangeKind::Removed) << int(AttributionScope::SingleIngredientControlledChange)
                                 << QStringList{"Formula dry mass changed from 1000.0 g/kg to 600.0 g/kg; relative shares "
                                                "of other ingredients were renormalized."};
        // The swap keeps 1000 g of dry mix, so the mass note says it was preserved. Almond is the
        // subject, and rice is reported as the other ingredient that lost share.
        QTest::addRow("rice replaced by almond") << withIngredientAmount(withoutIngredient(base, "rice_flour"), "almond", 500.0)
                                                 << "almond" << int(ControlledChangeKind::Added)
                                                 << int(AttributionScope::Replacement)
                                                 << QStringList{"Total dry mix mass was preserved; shares reflect "
                                                                "redistribution within a constant total.",
                                                                "Ingredient Rice Flour lost formula share (50.0% → 0.0%)."};
        // Here the removed fishmeal is the subject. The other changed ingredient gained share, and
        // notes are written for losses, so none follows.
        QTest::addRow("fishmeal replaced by zander meal") << withIngredientAmount(withoutIngredient(base, "fishmeal"), "zander_meal", 100.0)
                                      << "fishmeal" << int(ControlledChangeKind::Removed)
                                      << int(AttributionScope::Replacement)
                                      << QStringList{"Total dry mix mass was preserved; shares reflect redistribution "
                                                     "within a constant total."};
    }
    void comparisonSubjects()
    {
        QFETCH(Recipe, after);
        QFETCH(QString, subject);
        QFETCH(int, kind);
        QFETCH(int, scope);
        QFETCH(QStringList, notes);
        const ControlledImpactResult r =
            compareRecipes(baseRecipe(), RecipeCompositionInsight(), after, RecipeCompositionInsight());
        QCOMPARE(r.ingredientId, subject);
        QCOMPARE(int(r.changeKind), kind);
        QCOMPARE(int(r.scope), scope);
        QCOMPARE(r.normalizationEffects, notes);
        // Two ingredients moved at once, so their effects cannot be told apart; the result says so
        // with a lower confidence and one warning.
        if (scope == int(AttributionScope::Replacement)) {
            QVN_COMPARE_NEAR(r.confidence, 0.55, 1e-12);
            QCOMPARE(r.warnings.size(), 1);
        }
        // Without a subject, the grams and shares must stay at zero instead of showing those of
        // some unchanged ingredient.
        if (subject.isEmpty()) {
            QCOMPARE(r.gramsBefore, 0.0);
            QCOMPARE(r.shareAfterPct, 0.0);
        }
    }

    void stageDeltas()
    {
        // The binding scores differ by 5e-10, which counts as rounding noise and is dropped. The
        // other two differences, +0.1 and -2, are kept with the oil score ahead of the synergy
        // score, and falls count as well as rises.
        RecipeCompositionInsight a;
        RecipeCompositionInsight b;
        a.bindingScore = 0.5;
        b.bindingScore = 0.5 + 5e-10;
        a.oilScore = 0.2;
        b.oilScore = 0.3;
        a.synergyScore = 10.0;
        b.synergyScore = 8.0;
        ControlledImpactResult r;
        collectStageDeltas(&r, a, b);
        QCOMPARE(r.stageDeltas.size(), 2);
        QCOMPARE(r.stageDeltas.at(0).propertyId, QStringLiteral("oilScore"));
        QVN_COMPARE_NEAR(r.stageDeltas.at(0).delta, 0.1, 1e-12);
        QCOMPARE(r.stageDeltas.at(1).propertyId, QStringLiteral("synergyScore"));
    }

    void seriesClasses_data()
    {
        // The gains are totals over the baseline score, not gains per step. The classes depend on
        // the differences between neighbours, so subtract the previous entry when reading a row.
        QTest::addColumn<QList<double>>("gains");
        QTest::addColumn<bool>("diminishing");
        QTest::addColumn<bool>("negativeFlag");
        QTest::addColumn<int>("cls");
        // Step by step this is 1.0, 0.8, 0.6 and 0.2: each step still helps, but less than the one
        // before.
        QTest::addRow("diminishing") << QList<double>{1.0, 1.8, 2.4, 2.6} << true << false
                                     << int(DiminishingReturnsClass::DiminishingBenefit);
        // Each step adds about 0.01, too little to count as a benefit, so the series is flat
        // rather than diminishing.
        QTest::addRow("plateau") << QList<double>{0.01, 0.02, 0.03, 0.04} << false << false
                                 << int(DiminishingReturnsClass::Plateau);
        // The steps add 0.2, 0.4 and 0.6, each more than the last.
        QTest::addRow("increasing") << QList<double>{0.2, 0.6, 1.2} << false << false
                                    << int(DiminishingReturnsClass::IncreasingBenefit);
        // The steps add 0.5, 0.5 and 0.7. The gain neither shrinks nor grows at each step, so no
        // trend is claimed.
        QTest::addRow("flat then rising") << QList<double>{0.5, 1.0, 1.7} << false << false
                                          << int(DiminishingReturnsClass::InsufficientEvidence);
        // The flag stays false when the first step is the one that loses, yet the class is still
        // NegativeReturn. Class and flag are therefore not interchangeable.
        QTest::addRow("first step loses") << QList<double>{-0.5, 0.5, 1.0} << false << false
                                          << int(DiminishingReturnsClass::NegativeReturn);
        // The second step loses only 0.0000005 and still counts, since a loss has no tolerance of
        // that size. The series is diminishing too, and the loss takes precedence in the class.
        QTest::addRow("tiny later loss") << QList<double>{1.0, 0.9999995} << true << true
                                         << int(DiminishingReturnsClass::NegativeReturn);
    }
    void seriesClasses()
    {
        QFETCH(QList<double>, gains);
        QFETCH(bool, diminishing);
        QFETCH(bool, negativeFlag);
        QFETCH(int, cls);
        const double q0 = 50.0;
        QList<double> increments;
        QList<double> scores;
        // Turns the gains into absolute scores: with a baseline of 50, a gain of 1.8 becomes 51.8.
        // The increments rise evenly by 2.5 g.
        for (int i = 0; i < gains.size(); ++i) {
            increments.append(2.5 * (i + 1));
            scores.append(q0 + gains.at(i));
        }
        const DiminishingReturnsSeries s = seriesFromScores(increments, q0, scores);
        QVERIFY(s.valid);
        QCOMPARE(s.diminishing, diminishing);
        QCOMPARE(s.negativeReturn, negativeFlag);
        QCOMPARE(int(classifySeries(s)), cls);
        // The first marginal gain is measured from the baseline score, as there is no earlier
        // step.
        QVN_COMPARE_NEAR(s.marginalGains.first(), gains.first(), 1e-9);

        ControlledImpactContext c = contextFor(baseRecipe());
        // The baseline insight gets the same score the series started from, so both describe one
        // starting point when the context builds its result.
        c.baseline.insight.recipeQualityScore = q0;
        c.request.mode = ControlledImpactMode::DiminishingReturns;
        c.request.ingredientId = QStringLiteral("fishmeal");
        // Storing a series also classifies it and fills the ordinary result, so hasResult and the
        // score summary work as in the other modes. The score after the change is that of the last
        // step.
        c.setDiminishingResult(s);
        QCOMPARE(int(c.diminishingClass), cls);
        QVERIFY(c.hasResult());
        QVERIFY(c.result.valid);
        QVN_COMPARE_NEAR(c.result.qualityAfter, scores.last(), 1e-9);
        QVN_COMPARE_NEAR(c.result.qualityBefore, q0, 1e-9);
        QCOMPARE(c.result.scope, AttributionScope::SingleIngredientControlledChange);
        // The series brings scores alone, so the lists that need a comparison of two recipes stay
        // empty.
        QVERIFY(c.result.attribution.isEmpty() && c.result.stageDeltas.isEmpty());
        QVERIFY(c.result.normalizationEffects.isEmpty());
    }

    void shortSeriesIsInvalid()
    {
        // One increment gives no second step to compare with. The runner returns an invalid, empty
        // series, the same limit that request validation enforces with its own message.
        const DiminishingReturnsSeries s =
            runDiminishingReturns(baseRecipe(), "fishmeal", {5.0}, {}, m_showcase.config());
        QVERIFY(!s.valid);
        QVERIFY(s.incrementsG.isEmpty());
        QCOMPARE(classifySeries(s), DiminishingReturnsClass::InsufficientEvidence);
    }

    void cacheAndState()
    {
        // Covers the result cache and the staleness check, both of which rest on the fingerprint
        // that setBaseline derives.
        ControlledImpactContext c = contextFor(baseRecipe());
        QCOMPARE(c.baseline.recipeIdentity, recipeFingerprint(baseRecipe()));
        QVERIFY(!c.baseline.capturedAtUtc.isEmpty());
        const ControlledImpactRequest req = request(ControlledImpactMode::Quantity, "fishmeal", 120.0);
        const QString key = cacheKey(c, req);
        // The key starts with the recipe's fingerprint, so a result for one recipe cannot be found
        // under another. The amount is written with four decimals, which makes equal amounts give
        // equal text.
        QCOMPARE(key, c.baseline.recipeIdentity + QStringLiteral("|Quantity|fishmeal||120.0000|0"));

        // A miss must leave the caller's result as it was, so a known value is put in first to see
        // whether it survives.
        ControlledImpactResult out;
        out.ingredientId = QStringLiteral("untouched");
        QVERIFY(!c.lookupCachedResult(key, &out));
        QCOMPARE(out.ingredientId, QStringLiteral("untouched"));
        ControlledImpactResult stored;
        stored.valid = true;
        stored.ingredientId = QStringLiteral("fishmeal");
        c.storeCachedResult(key, stored);
        QVERIFY(c.lookupCachedResult(key, &out));
        QCOMPARE(out.ingredientId, QStringLiteral("fishmeal"));
        // The key is stored by now, but without a place to put the result the lookup reports a
        // miss.
        QVERIFY(!c.lookupCachedResult(key, nullptr));

        // Setting a baseline empties the cache, even when it is the same baseline. The call is
        // handed the context's own member, so it has to cope with that as well.
        c.setBaseline(c.baseline);
        QVERIFY(!c.lookupCachedResult(key, &out));

        // Staleness follows the fingerprint: new notes do not matter, one gram of fishmeal does. A
        // context with no baseline counts as stale for any recipe.
        Recipe edited = baseRecipe();
        QVERIFY(!c.baselineIsStale(edited));
        edited.notes = QStringLiteral("new notes");
        QVERIFY(!c.baselineIsStale(edited));
        edited.items[0].gramsPerKg = 101.0;
        QVERIFY(c.baselineIsStale(edited));
        QVERIFY(ControlledImpactContext().baselineIsStale(baseRecipe()));
    }

    void presence_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<QString>("line");
        // The class is chosen from the exact share and the text shows the rounded one. 2.96 is
        // below the limit of 3 and stays "Trace" although it prints as 3.0 %.
        QTest::addRow("2.96") << 2.96 << "Recipe presence: Trace inclusion (3.0%)";
        // The limits 3, 8 and 18 belong to the higher class, so each of these rows sits exactly on
        // one.
        QTest::addRow("3.0") << 3.0 << "Recipe presence: Supporting inclusion (3.0%)";
        QTest::addRow("8.0") << 8.0 << "Recipe presence: Meaningful inclusion (8.0%)";
        QTest::addRow("18.0") << 18.0 << "Recipe presence: Major recipe presence (18.0%)";
        // A share of zero means the ingredient was not in the recipe, and the line is left out
        // altogether.
        QTest::addRow("none") << 0.0 << "";
    }
    void presence()
    {
        QFETCH(double, share);
        QFETCH(QString, line);
        ControlledImpactContext c;
        // Just the share before the change is set, which shows that presence describes the recipe
        // as it was, not the proposed one.
        c.result.shareBeforePct = share;
        const QStringList lines = summaryText(c).split(QLatin1Char('\n'));
        const QStringList found = lines.filter(QStringLiteral("Recipe presence"));
        QCOMPARE(found, line.isEmpty() ? QStringList() : QStringList{line});
    }

    void profileWords_data()
    {
        QTest::addColumn<QString>("propertyId");
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("after");
        QTest::addColumn<QString>("line");
        // The wording follows the change relative to the score's size. 0.4 on 50 is under one
        // percent and is left out, while 2 on 50 is four percent and reads as "slightly".
        QTest::addRow("50 to 50.4 left out") << "structureScore" << 50.0 << 50.4 << "";
        QTest::addRow("50 to 52") << "structureScore" << 50.0 << 52.0 << "- Structure: slightly higher";
        QTest::addRow("45 to 50") << "bindingScore" << 45.0 << 50.0 << "- Binding: clearly higher";
        // The words give the direction of the change and do not judge it: a fall in leakage reads
        // "lower", not "better".
        QTest::addRow("50 to 45") << "leakageScore" << 50.0 << 45.0 << "- Leakage: clearly lower";
        // Tiny in absolute terms, but a start from zero makes it a large relative change. It also
        // shows that a zero starting value is handled.
        QTest::addRow("0 to 0.005") << "oilScore" << 0.0 << 0.005 << "- Fat and oil load: clearly higher";
        // The score doubles, but the id has no label, so the summary leaves it out instead of
        // showing a raw id.
        QTest::addRow("unknown stage") << "densityScore" << 10.0 << 20.0 << "";
    }
    void profileWords()
    {
        QFETCH(QString, propertyId);
        QFETCH(double, before);
        QFETCH(double, after);
        QFETCH(QString, line);
        ControlledImpactContext c;
        c.result.stageDeltas = {{propertyId, before, after, after - before}};
        const QString text = summaryText(c);
        // The heading appears only when a line follows it. A stage that is too small or unknown
        // must not leave an empty heading behind.
        QCOMPARE(text.contains(QStringLiteral("Recipe profile changes:")), !line.isEmpty());
        if (!line.isEmpty())
            QVERIFY2(text.endsWith(QStringLiteral("Recipe profile changes:\n") + line), qPrintable(text));
    }

    void propertyLabels()
    {
        // Labels are found regardless of case and surrounding spaces, and an unknown id gives an
        // empty string.
        QCOMPARE(propertyLabel(" DigestibilityScore "), QStringLiteral("Digestibility index"));
        QCOMPARE(propertyLabel("synergyScore"), QStringLiteral("Blend balance"));
        QCOMPARE(propertyLabel("attractionScore"), QStringLiteral("Attraction signal"));
        QCOMPARE(propertyLabel("density"), QString());
    }

    // Fixes the order of the summary line by line. The result is filled by hand, so nothing here
    // comes from an analysis.
    void summaryOfReplacement()
    {
        ControlledImpactContext c = contextFor(baseRecipe());
        c.request = request(ControlledImpactMode::Replace, "fishmeal", 100.0, "krill_meal");
        // The request's own name wins over the recipe line's "Fishmeal" and is trimmed. The
        // replacement has no name given, so "Krill Meal" is made from its id.
        c.request.ingredientName = QStringLiteral("  Fishmeal LT  ");
        c.result.displayScoreBefore = 70.0;
        c.result.displayScoreAfter = 76.04;
        c.result.displayScoreDelta = 6.04;
        c.result.warnings = {QStringLiteral("Replacement changes two ingredients; deltas are joint effects.")};
        const QStringList lines = summaryText(c).split(QLatin1Char('\n'));
        QCOMPARE(lines.at(0), QStringLiteral("Controlled Ingredient Analysis"));
        QCOMPARE(lines.at(1), QStringLiteral("Recipe: Test"));
        QCOMPARE(lines.at(2), QStringLiteral("Change: Replace ingredient — Fishmeal LT"));
        QCOMPARE(lines.at(3), QStringLiteral("Replacement: Krill Meal"));
        QCOMPARE(lines.at(4), QString());
        QCOMPARE(lines.at(5), QStringLiteral("Recipe Quality Score:"));
        QCOMPARE(lines.at(6), QStringLiteral("Before: 70.0"));
        QCOMPARE(lines.at(7), QStringLiteral("After: 76.0"));
        QCOMPARE(lines.at(8), QStringLiteral("Change: +6.0"));
        QCOMPARE(lines.at(9), QStringLiteral("Quality band: Very Good"));
        // Without a catalog no line resolves: the baseline's data confidence says so once.
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^Data Confidence: \\d+ % \\S"))).size(), 1);
        // The confidence line and its explanation must each occur once, as two copies would read
        // like two separate problems.
        QCOMPARE(lines.filter(QStringLiteral("Baseline contains unresolved or estimated ingredient data")).size(), 1);
        QCOMPARE(lines.last(), QStringLiteral("Warning: Replacement changes two ingredients; deltas are joint effects."));
    }

    // Checks which attribution rows the diagnostics show, in what order and with which tag.
    void advancedText()
    {
        ControlledImpactContext c;
        c.request = request(ControlledImpactMode::Quantity, "fishmeal", 120.0);
        c.result.qualityBefore = 60.0;
        c.result.qualityAfter = 60.000000001;
        // A delta that rounds to zero has to print as "0.0" without a sign, or noise would look
        // like a gain.
        c.result.qualityDelta = 1e-9;
        for (int i = 1; i <= 7; ++i)
            c.result.attribution.append(attributionRow(QStringLiteral("Row %1").arg(i), -0.1 * i));
        // This row's kind is Informational, but the residual flag keeps it in the list and tags it
        // [Residual]. The next row has the same kind without the flag and is dropped, even though
        // its value is the largest.
        c.result.attribution.append(attributionRow("Residual row", 5.0, AttributionKind::Informational, true));
        c.result.attribution.append(attributionRow("Skipped", 9.0, AttributionKind::Informational));
        c.result.scope = AttributionScope::SingleIngredientControlledChange;
        const QStringList lines = advancedDiagnosticsText(c).split(QLatin1Char('\n'));
        QCOMPARE(lines.at(1), QStringLiteral("Test: Quantity fishmeal"));
        QCOMPARE(lines.at(4), QStringLiteral("Delta: 0.0"));
        const QStringList rows = lines.filter(QRegularExpression(QStringLiteral("^- ")));
        // Rows are sorted by size regardless of sign, so +5.0 leads and -0.7 comes before -0.6.
        // Five are shown, which cuts off rows 1 to 3.
        QCOMPARE(rows, QStringList({"- Residual row: +5.0 [Residual]", "- Row 7: -0.7 [Derived]",
                                    "- Row 6: -0.6 [Derived]", "- Row 5: -0.5 [Derived]", "- Row 4: -0.4 [Derived]"}));
        QCOMPARE(lines.last(), QStringLiteral("Attribution: SingleIngredientControlledChange"));
        QCOMPARE(attributionDisplayClass(attributionRow("x", 1, AttributionKind::ExactPipelineStage)),
                 AttributionDisplayClass::Exact);
        // The Residual kind is enough by itself here; the flag is not set. Either of the two makes
        // a row residual.
        QCOMPARE(attributionDisplayClass(attributionRow("x", 1, AttributionKind::Residual)), AttributionDisplayClass::Residual);
        QCOMPARE(signedOneDecimal(1e-9), QStringLiteral("0.0"));
        QCOMPARE(signedOneDecimal(0.06), QStringLiteral("+0.1"));
    }

    void applying_data()
    {
        QTest::addColumn<ControlledImpactRequest>("req");
        QTest::addColumn<QString>("checkId");
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("grams");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");

        // Applying a quantity of 0 takes the line out, whereas withIngredientAmount leaves it at 0
        // g. The -1 in the grams column tells the test to expect no line.
        QTest::addRow("quantity 0 removes") << request(ControlledImpactMode::Quantity, "fishmeal", 0.0) << "fishmeal"
                                            << 3 << -1.0 << "" << "";
        // The oil is absent from the recipe, so its type must come from the line types given to
        // the context and its name from the request.
        ControlledImpactRequest oil = request(ControlledImpactMode::Add, "cod_liver_oil", 20.0);
        oil.ingredientName = QStringLiteral("Cod Liver Oil");
        QTest::addRow("absent oil added as liquid") << oil << "cod_liver_oil" << 5 << 20.0 << "liquid"
                                                    << "Cod Liver Oil";
        // Add is relative to what is there: 500 + 25 = 525 g on the existing line, with no new
        // line.
        QTest::addRow("add to present") << request(ControlledImpactMode::Add, "rice_flour", 25.0) << "rice_flour" << 4
                                        << 525.0 << "dry" << "Rice Flour";
        // The amount of 0 is ignored because the original is preserved: krill meal takes over the
        // 100 g of fishmeal. One line leaves and one comes, so there are still four.
        ControlledImpactRequest replace = request(ControlledImpactMode::Replace, "fishmeal", 0.0, "krill_meal");
        replace.preserveOriginalAmount = true;
        QTest::addRow("replace preserved") << replace << "krill_meal" << 4 << 100.0 << "dry" << "krill_meal";
    }
    void applying()
    {
        QFETCH(ControlledImpactRequest, req);
        QFETCH(QString, checkId);
        QFETCH(int, lines);
        QFETCH(double, grams);
        QFETCH(QString, type);
        QFETCH(QString, name);
        ControlledImpactContext c = contextFor(baseRecipe());
        InventoryIngredientRow oil;
        oil.id = QStringLiteral("cod_liver_oil");
        oil.form = RecipeLineType::Liquid;
        // The context needs the rows and catalog before it builds the recipe, as an appended line
        // takes its type from them. The inventory row has no name on purpose, so the expected name
        // can only come from the request.
        c.setLineTypes({oil}, &m_showcase.catalog);
        const ControlledImpactApplied built = c.buildAppliedRecipe(req);
        QVERIFY2(built.recipe.has_value(), qPrintable(built.status.message));
        const std::optional<Recipe> &applied = built.recipe;
        QCOMPARE(applied->items.size(), lines);
        const RecipeLine *line = lineOf(*applied, checkId);
        if (grams < 0) {
            QVERIFY(!line);
            return;
        }
        QVERIFY(line);
        QVN_COMPARE_NEAR(line->gramsPerKg, grams, 1e-9);
        QCOMPARE(recipeLineTypeWord(line->type), type);
        QCOMPARE(line->name, name);
    }

    void applyingSplitsSharedLines()
    {
        // The same 1:3 split as when setting amounts directly, now through the context: applying
        // must not merge two lines of one ingredient or change just the first.
        Recipe r = baseRecipe();
        r.items.append(recipeLine("Fishmeal (second bag)", 300.0, "dry", "fishmeal"));
        ControlledImpactContext c = contextFor(r);
        const std::optional<Recipe> applied =
            c.buildAppliedRecipe(request(ControlledImpactMode::Quantity, "fishmeal", 200.0)).recipe;
        QVERIFY(applied);
        QVN_COMPARE_NEAR(gramsOf(*applied, "fishmeal", 0), 50.0, 1e-9);
        QVN_COMPARE_NEAR(gramsOf(*applied, "fishmeal", 1), 150.0, 1e-9);

        // A series tries several amounts, so there is no one recipe to build. The refusal returns
        // no recipe and says why in its status.
        ControlledImpactRequest steps = request(ControlledImpactMode::DiminishingReturns, "fishmeal");
        steps.incrementsG = {2.5, 5.0};
        // The refusal's text with a code to match on.
        const ControlledImpactApplied refused = c.buildAppliedRecipe(steps);
        QVERIFY(!refused.recipe);
        QCOMPARE(refused.status.code, QStringLiteral("not_single_change"));
        QCOMPARE(refused.status.message,
                 QStringLiteral("Diminishing-returns mode cannot be applied as a single change."));
        // Requests are validated before anything is built, and the validation message reaches the
        // caller unchanged.
        const ControlledImpactApplied missing = c.buildAppliedRecipe(request(ControlledImpactMode::Remove, "krill"));
        QVERIFY(!missing.recipe);
        QCOMPARE(missing.status.message, QStringLiteral("The selected ingredient is not in the recipe."));
    }

    // Walks one context through the reasons for refusing to apply a result: none yet, a recipe
    // edited since, and a series. canApply gives a status that works as a bool and can also write
    // its message to a string.
    void canApplyRules()
    {
        const Recipe recipe = baseRecipe();
        ControlledImpactContext c = contextFor(recipe);
        QString message;
        c.setRequest(request(ControlledImpactMode::Quantity, "fishmeal", 120.0));
        QVERIFY(!c.canApply(recipe, &message));
        QCOMPARE(message, QStringLiteral("Run an analysis before applying."));
        QCOMPARE(c.canApply(recipe).code, QStringLiteral("no_result"));

        // A result that is merely marked valid is enough, as canApply looks at the state and not
        // at the scores.
        ControlledImpactResult done;
        done.valid = true;
        c.setResult(done);
        QVERIFY(c.canApply(recipe, &message));
        Recipe notes = recipe;
        notes.notes = QStringLiteral("changed notes only");
        QVERIFY(c.canApply(notes));
        // The recipe passed in is the one as it is now. Taking one gram off the rice makes it
        // differ from the baseline, so the result no longer fits it.
        Recipe edited = recipe;
        edited.items[1].gramsPerKg = 499.0;
        QVERIFY(!c.canApply(edited, &message));
        QCOMPARE(message, QStringLiteral("The source recipe changed after this analysis was opened."));
        QCOMPARE(c.canApply(edited).code, QStringLiteral("recipe_changed"));

        c.setRequest(request(ControlledImpactMode::DiminishingReturns, "fishmeal"));
        // The context does have a result and the recipe is unchanged, so the mode is the one
        // reason left for this refusal.
        c.setDiminishingResult(seriesFromScores({2.5, 5.0}, 50.0, {51.0, 51.5}));
        QVERIFY(c.hasResult());
        QVERIFY(!c.canApply(recipe, &message));
        QCOMPARE(message, QStringLiteral("Diminishing-returns results cannot be applied directly."));
        QCOMPARE(c.canApply(recipe).code, QStringLiteral("not_single_change"));
    }

    void jsonReports()
    {
        ControlledImpactContext c = contextFor(baseRecipe());
        c.setRequest(request(ControlledImpactMode::Quantity, "fishmeal", 120.0));
        // No result has been set yet. The report still has its fixed keys with neutral values and
        // empty arrays, so a reader need not test for them, while the optional sections are left
        // out entirely.
        QJsonObject o = jsonReport(c, false);
        QCOMPARE(o.value("schemaVersion").toInt(), 1);
        QCOMPARE(o.value("analysisMode").toString(), QStringLiteral("Quantity"));
        QCOMPARE(o.value("attributionScope").toString(), QStringLiteral("Unknown"));
        QCOMPARE(o.value("confidence").toDouble(), 1.0);
        QCOMPARE(o.value("contributionDeltas").toArray().size(), 0);
        QVERIFY(o.value("functionalSystemDeltas").isArray());
        QVERIFY(!o.contains("diminishingReturns"));
        QVERIFY(!o.contains("baselineFormula"));
        QCOMPARE(o.value("proposedChange").toObject().value("proposedAmountG").toDouble(), 120.0);

        ControlledImpactResult r;
        r.valid = true;
        r.stageDeltas = {{QStringLiteral("bindingScore"), 0.4, 0.5, 0.1}};
        r.attribution = {attributionRow("Structure", -1.5)};
        c.setResult(r);
        // The second argument adds the baseline formula, with one entry per recipe line in recipe
        // order; index 3 is the water.
        o = jsonReport(c, true);
        QCOMPARE(o.value("analyticalDeltas").toArray().at(0).toObject().value("propertyId").toString(),
                 QStringLiteral("bindingScore"));
        const QJsonObject row = o.value("contributionDeltas").toArray().at(0).toObject();
        QCOMPARE(row.value("attributionKind").toString(), QStringLiteral("DerivedDelta"));
        QCOMPARE(row.value("delta").toDouble(), -1.5);
        QCOMPARE(o.value("baselineFormula").toArray().size(), 4);
        QCOMPARE(o.value("baselineFormula").toArray().at(3).toObject().value("type").toString(), QStringLiteral("liquid"));

        // The baseline score is set before the series so that both start from 55. The steps add
        // 1.0, 0.8, 0.6 and 0.2, which is why the class is DiminishingBenefit.
        c.baseline.insight.recipeQualityScore = 55.0;
        c.setRequest(request(ControlledImpactMode::DiminishingReturns, "fishmeal"));
        c.setDiminishingResult(seriesFromScores({2.5, 5.0, 10.0, 20.0}, 55.0, {56.0, 56.8, 57.4, 57.6}));
        o = jsonReport(c, false);
        const QJsonObject steps = o.value("diminishingReturns").toObject();
        QCOMPARE(steps.value("classification").toString(), QStringLiteral("DiminishingBenefit"));
        QCOMPARE(steps.value("incrementsG").toArray().size(), 4);
        QCOMPARE(steps.value("incrementsG").toArray().at(0).toDouble(), 2.5);
        QCOMPARE(o.value("attributionScope").toString(), QStringLiteral("SingleIngredientControlledChange"));
        QCOMPARE(o.value("scoreSummary").toObject().value("before").toDouble(), 55.0);
        QCOMPARE(o.value("scoreSummary").toObject().value("after").toDouble(), 57.6);
    }

    void htmlReportEscapesAndDeclaresCharset()
    {
        Recipe r = baseRecipe();
        // Recipe names are typed by users and land in the markup, so this one holds the characters
        // that would break it: angle brackets, an ampersand and quotes.
        r.name = QStringLiteral("Tiger <nut> & \"krill\"");
        ControlledImpactContext c = contextFor(r);
        c.setRequest(request(ControlledImpactMode::Remove, "fishmeal"));
        const QString html = htmlReport(c);
        // The text contains a long dash and other characters beyond ASCII, so the charset has to
        // be declared ahead of the body.
        QVERIFY(html.startsWith(QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>"
                                               "<h1>Controlled Ingredient Analysis</h1><pre>")));
        QVERIFY(html.contains(QStringLiteral("Recipe: Tiger &lt;nut&gt; &amp; &quot;krill&quot;")));
        // The request has no name, so the ingredient's name is taken from the baseline recipe's
        // line.
        QVERIFY(html.contains(QStringLiteral("Change: Remove ingredient — Fishmeal")));
        QVERIFY(html.endsWith(QStringLiteral("</pre></body></html>")));
        QCOMPARE(html.count(QStringLiteral("<pre>")), 2);
    }

    void addingAbsentOilKeepsDryMass()
    {
        const Recipe recipe = baseRecipe();
        // Runs real analyses with the showcase configuration and no inventory rows. Had the oil
        // been taken for a dry ingredient, the dry mass would be 1020 g and the first note would
        // report a change.
        const ControlledImpactResult r =
            runAddAmount(recipe, QStringLiteral("cod_liver_oil"), 20.0, {}, m_showcase.config());
        QVERIFY(r.valid);
        QCOMPARE(r.ingredientId, QStringLiteral("cod_liver_oil"));
        // An added amount is reported as AmountChanged even if the ingredient was absent, here
        // from 0 to 20 g.
        QCOMPARE(r.changeKind, ControlledChangeKind::AmountChanged);
        QCOMPARE(r.scope, AttributionScope::SingleIngredientControlledChange);
        // A liquid line leaves the dry mix alone, so no ingredient loses share of it.
        QCOMPARE(r.normalizationEffects.first(),
                 QStringLiteral("Total dry mix mass was preserved; shares reflect redistribution within a constant total."));
        QVN_COMPARE_NEAR(r.gramsAfter, 20.0, 1e-9);
    }

    void stepSeriesAnalysesEachStepFromTheBaseline()
    {
        DiminishingReturnsSeries s;
        InsightConfig config = m_showcase.config();
        // The runner appends its own tag to the caller's with a bar between them, so the audit
        // lines show both who asked and which part started the analysis.
        config.auditCallerTag = QStringLiteral("Insights.ControlledImpact");
        const QStringList entries = topLevelAnalysisEntries([&] {
            s = runDiminishingReturns(baseRecipe(), QStringLiteral("fishmeal"), {2.5, 5.0, 10.0, 20.0}, {}, config);
        });
        QVERIFY(s.valid);
        QCOMPARE(s.incrementsG.size(), 4);
        // One analysis belongs to the series itself and two to each of the four steps: 1 + 4 × 2 =
        // 9. Chaining steps or reusing a result would alter these counts.
        QCOMPARE(entries.size(), 9);
        QCOMPARE(entries.filter(QStringLiteral("Insights.ControlledImpact|ControlledImpact.DiminishingReturns")).size(), 1);
        QCOMPARE(entries.filter(QStringLiteral("Insights.ControlledImpact|ControlledImpact.Quantity")).size(), 8);
    }

    void refreshedBaselineFollowsTheRecipe_data()
    {
        QTest::addColumn<bool>("withRows");
        QTest::addRow("with inventory rows") << true;
        QTest::addRow("without rows") << false;
    }

    void refreshedBaselineFollowsTheRecipe()
    {
        QFETCH(bool, withRows);
        // The old baseline gets values that a refresh could not produce by itself, such as a score
        // of -123, so it is plain afterwards which parts were kept and which replaced.
        ControlledImpactBaseline previous;
        previous.recipe = baseRecipe();
        previous.recipeName = QStringLiteral("Before");
        previous.capturedAtUtc = QStringLiteral("2026-01-02T03:04:05Z");
        previous.config.auditCallerTag = QStringLiteral("kept");
        previous.insight.recipeQualityScore = -123.0;

        Recipe edited = baseRecipe();
        edited.name = QStringLiteral("After");
        edited.baitType = BaitType::Popup;
        edited.items[0].gramsPerKg = 160.0;
        QList<InventoryIngredientRow> rows;
        if (withRows) {
            InventoryIngredientRow row;
            row.id = QStringLiteral("fishmeal");
            row.name = QStringLiteral("Fishmeal");
            row.form = RecipeLineType::Dry;
            rows.append(row);
        }
        // This tag differs from the one in the old baseline. The refresh analyses with the
        // configuration passed in, but the baseline keeps its own.
        InsightConfig config = m_showcase.config();
        config.auditCallerTag = QStringLiteral("Recipes.Impact");

        ControlledImpactBaseline baseline;
        const QStringList tags =
            topLevelAnalysisEntries([&] { baseline = refreshedBaseline(previous, edited, rows, config); });
        QVERIFY(baseline.valid);
        QCOMPARE(baseline.recipeName, QStringLiteral("After"));
        QCOMPARE(baseline.recipeType, BaitType::Popup);
        QCOMPARE(baseline.recipeIdentity, recipeFingerprint(edited));
        QCOMPARE(baseline.recipe.items.at(0).gramsPerKg, 160.0);
        // What the refresh does not redo stays as it was.
        QCOMPARE(baseline.capturedAtUtc, previous.capturedAtUtc);
        QCOMPARE(baseline.config.auditCallerTag, QStringLiteral("kept"));
        if (withRows) {
            // The expected score comes from analysing the edited recipe directly, outside the
            // capture, so that it does not add to the counted entries.
            const RecipeCompositionInsight expected =
                RecipeInsightsService::analyzeComposition(edited, rows, config, false);
            QVN_COMPARE_NEAR(baseline.insight.recipeQualityScore, expected.recipeQualityScore, 1e-12);
            QCOMPARE(tags.filter(QStringLiteral("Recipes.Impact|ControlledImpact.RefreshBaseline")).size(), 1);
        } else {
            // Nothing to analyse against: the old analysis must not survive as if it were the new one's.
            QCOMPARE(baseline.insight.recipeQualityScore, RecipeCompositionInsight().recipeQualityScore);
            QVERIFY(tags.isEmpty());
        }
    }

private:
    // Loaded once in initTestCase and then only read. Tests that need another caller tag change
    // their own copy of the configuration, and contexts borrow a pointer to its catalog.
    ShowcaseFixture m_showcase;
};

// Runs the tests with a core application and no GUI, so no display is needed. The moc file has to
// be included here because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestControlledImpact)
#include "TestControlledImpact.moc"
