/*
 * Checks how the search settles on the one result it reports: the choice between raw best and
 * preview, the final checks on its additions, and the combined trial with its weak fallback. The
 * tests build a SearchRun on a recipe of 1000 g, write candidates and scores straight into run.s,
 * call one stage and read the outcome from that state, the log or the fake engine. The stages
 * share bestChangesLocked: once it is set, no other candidate replaces the winner. A second thread
 * is that the reported change list has to fit the reported recipe. Scores are read against a
 * baseline of 60.
 */
#include "core/Ingredient.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "core/Recipe.h"
#include "optimizer/BridgePairing.h"
#include "optimizer/MutationSearch.h"
#include "optimizer/IngredientKeywordTests.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/OptimizerKeys.h"
#include "optimizer/PopupNormalization.h"
#include "optimizer/RecipeDiff.h"
#include "optimizer/TrialGuards.h"
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/OptimizerFakes.h"

#include <QTest>

using TestSupport::optimizerCatalogRow;
using TestSupport::recipeLine;
using TestSupport::recipeOf;
using TestSupport::SearchRun;

// Lets finalChecks_data() use the list as a data column. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<OptimizationChange>)

namespace {

Recipe boilie()
{
    return recipeOf({recipeLine("Fishmeal", 400.0), recipeLine("Semolina", 400.0), recipeLine("Soya flour", 200.0)});
}

Recipe popup()
{
    return recipeOf({recipeLine("Popup base mix", 800.0), recipeLine("Semolina", 200.0)});
}

/** `recipe` with new lines of the given grams and the named lines changed. */
Recipe with(const Recipe &recipe, const QList<QPair<QString, double>> &lines)
{
    Recipe out = recipe;
    // The grams mean two things: a change for a line the recipe already holds, and the full amount
    // for a new one. {"Semolina", -40.0} takes 400 g down to 360 g, while {"Casein", 20.0} appends
    // a 20 g line. A negative value therefore only makes sense for a name that is present. The
    // pairs are applied in order, each to the result of the one before.
    for (const auto &[name, grams] : lines) {
        if (lineAmountForKey(out, name) > 0.0)
            out = recipeWithLineDelta(out, name, grams);
        else
            out.items.append(recipeLine(name, grams));
    }
    return out;
}

// Turns a list into text such as "add Casein 20, reduce Semolina 40", so that a failed comparison
// is readable. QString::number() keeps six significant digits, which hides rounding noise in the
// grams. The order of the changes counts.
QString describe(const QList<OptimizationChange> &changes)
{
    QStringList parts;
    for (const OptimizationChange &c : changes)
        parts.append(QStringLiteral("%1 %2 %3").arg(c.action, c.ingredient, QString::number(c.grams)));
    return parts.join(QStringLiteral(", "));
}

/** The change list says exactly what the recipe changed against the start. */
bool listDescribesRecipe(const SearchRun &run)
{
    // The expected list is derived anew from the start recipe and the chosen recipe, so a stored
    // list passes only if it has the same changes, amounts and order as the canonical one.
    return describe(run.s.bestChanges) == describe(canonicalChangeList(classifyRecipeDiff(run.start, run.s.bestRecipe)));
}

} // namespace

class TestFinalSelection : public QObject
{
    Q_OBJECT
private slots:
    // A preview may win although it scores lower, and the tolerance depends on the profile.
    // Profile 2 accepts a gap of 0.3 but not of 0.4. Profile 0 accepts 0.7 for a preview of three
    // changes, yet turns down one of two changes even when it scores 0.5 higher.
    void boilieRawOrPreview_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<double>("rawScore");
        QTest::addColumn<double>("previewScore");
        QTest::addColumn<int>("previewChanges");
        QTest::addColumn<bool>("previewWins");
        QTest::addRow("attraction, preview 0.3 below") << 2 << 62.0 << 61.7 << 3 << true;
        QTest::addRow("attraction, preview 0.4 below") << 2 << 62.0 << 61.6 << 3 << false;
        QTest::addRow("balanced, rich preview 0.7 below") << 0 << 62.0 << 61.3 << 3 << true;
        QTest::addRow("balanced, preview of two changes") << 0 << 62.0 << 62.5 << 2 << false;
    }
    void boilieRawOrPreview()
    {
        QFETCH(int, profile);
        QFETCH(double, rawScore);
        QFETCH(double, previewScore);
        QFETCH(int, previewChanges);
        QFETCH(bool, previewWins);
        SearchRun run(boilie(), BaitType::Boilie, profile);
        const Recipe raw = with(run.start, {{"Casein", 40.0}});
        // The three-change preview takes 40 g of semolina out for the 40 g it adds and stays at
        // 1000 g. Leaving out that cut makes it a preview of two changes.
        const Recipe preview = previewChanges == 3
            ? with(run.start, {{"Casein", 20.0}, {"Brewers yeast", 20.0}, {"Semolina", -40.0}})
            : with(run.start, {{"Casein", 20.0}, {"Brewers yeast", 20.0}});
        run.s.best.bestRawScore = rawScore;
        run.s.best.bestRawRecipe = raw;
        run.s.best.hasPreview = true;
        run.s.best.bestPreviewScore = previewScore;
        run.s.best.bestPreviewRecipe = preview;
        runFinalSelection(run.inputs(), run.s);
        const Recipe &expected = previewWins ? preview : raw;
        QCOMPARE(recipeStateSignature(run.s.bestRecipe), recipeStateSignature(expected));
        QVN_COMPARE_NEAR(run.s.bestScore, previewWins ? previewScore : rawScore, 1e-12);
        // The selection has to rebuild the list for the recipe it picked, because the test sets no
        // change list for either candidate.
        QVERIFY2(listDescribesRecipe(run), qPrintable(describe(run.s.bestChanges)));
    }

    void unchangedSwap_data()
    {
        QTest::addColumn<double>("previewScore");
        QTest::addColumn<bool>("swapped");
        // A preview that lost to the raw best gets a second chance when the result would otherwise
        // be the unchanged start recipe. It has to beat the baseline by more than 0.05: 60.06 is
        // taken, 60.05 is not.
        QTest::addRow("0.06 over the baseline") << 60.06 << true;
        QTest::addRow("0.05 over the baseline") << 60.05 << false;
    }
    void unchangedSwap()
    {
        QFETCH(double, previewScore);
        QFETCH(bool, swapped);
        // Balanced: the two-change preview loses to the raw best, which stayed the start recipe.
        SearchRun run(boilie(), BaitType::Boilie, 0);
        const Recipe preview = with(run.start, {{"Casein", 20.0}, {"Brewers yeast", 20.0}});
        run.s.best.hasPreview = true;
        run.s.best.bestPreviewScore = previewScore;
        run.s.best.bestPreviewRecipe = preview;
        runFinalSelection(run.inputs(), run.s);
        QCOMPARE(recipeStateSignature(run.s.bestRecipe), recipeStateSignature(swapped ? preview : run.start));
        // Without the swap the result is the start recipe, and its list has to be empty.
        QCOMPARE(run.s.bestChanges.size(), swapped ? 2 : 0);
    }

    void lockedWinnerKeepsRecipeAndList()
    {
        SearchRun run(boilie(), BaitType::Boilie, 2);
        const Recipe winner = with(run.start, {{"Casein", 20.0}, {"Brewers yeast", 20.0}, {"Semolina", -40.0}});
        const QList<OptimizationChange> promoted{{QStringLiteral("add"), QStringLiteral("Casein"), 20.0},
                                                 {QStringLiteral("add"), QStringLiteral("Brewers yeast"), 20.0},
                                                 {QStringLiteral("reduce"), QStringLiteral("Semolina"), 40.0}};
        run.s.bestRecipe = winner;
        run.s.bestChanges = promoted;
        run.s.bestScore = 63.0;
        run.s.bestChangesLocked = true;
        // The raw best is 7 points above the locked winner, so score alone would replace it. Only
        // the lock keeps recipe, list and score as they were.
        run.s.best.bestRawScore = 70.0;
        run.s.best.bestRawRecipe = with(run.start, {{"Krill meal", 40.0}});
        runFinalSelection(run.inputs(), run.s);
        QCOMPARE(recipeStateSignature(run.s.bestRecipe), recipeStateSignature(winner));
        QCOMPARE(describe(run.s.bestChanges), describe(promoted));
        QVN_COMPARE_NEAR(run.s.bestScore, 63.0, 1e-12);
    }

    // The change list describes the recipe the result carries, also where the old
    // list would have been kept over a different recipe.
    void renormalizedLockedPopupGetsItsOwnList()
    {
        SearchRun run(popup(), BaitType::Popup, 2);
        run.catalog = {optimizerCatalogRow("Popup base mix", "popup,base"),
                       optimizerCatalogRow("Semolina", "cereal", QStringLiteral("Cereal")),
                       optimizerCatalogRow("Krill meal", "protein")};
        // Names the line that the normalization may cut when the popup is too heavy.
        run.s.popupReduceFallback = {QStringLiteral("Semolina")};
        // 10 g over the dry mix: the final normalization cuts it from semolina.
        run.s.bestRecipe = with(run.start, {{"Krill meal", 30.0}, {"Semolina", -20.0}});
        run.s.bestChanges = {{QStringLiteral("add"), QStringLiteral("Krill meal"), 30.0},
                             {QStringLiteral("reduce"), QStringLiteral("Semolina"), 20.0}};
        run.s.bestScore = 63.0;
        run.s.bestChangesLocked = true;
        runFinalSelection(run.inputs(), run.s);
        // The recipe starts at 800 + 230 - 20 = 1010 g. Cutting the extra 10 g brings semolina
        // from 180 g to 170 g, so the list has to report a reduction of 30 g where it said 20 g
        // before. The lock protects the choice of the winner, not an outdated list.
        QVN_COMPARE_NEAR(RecipeMath::dryGramsOfRecipe(run.s.bestRecipe), 1000.0, 1e-9);
        QVERIFY2(listDescribesRecipe(run), qPrintable(describe(run.s.bestChanges)));
        QVN_COMPARE_NEAR(run.s.bestChanges.at(0).grams, 30.0, 1e-9);
        QCOMPARE(run.s.bestChanges.at(0).ingredient, QStringLiteral("Krill meal"));
        QVN_COMPARE_NEAR(run.s.bestChanges.at(1).grams, 30.0, 1e-9);
        QCOMPARE(run.s.bestChanges.at(1).action, QStringLiteral("reduce"));
    }

    void twoAddListIsKeptOnlyOverItsOwnRecipe_data()
    {
        QTest::addColumn<bool>("rawIsTheListsRecipe");
        QTest::addRow("raw best adds one ingredient") << false;
        QTest::addRow("the list's recipe is the raw best") << true;
    }
    void twoAddListIsKeptOnlyOverItsOwnRecipe()
    {
        QFETCH(bool, rawIsTheListsRecipe);
        SearchRun run(boilie(), BaitType::Boilie, 2);
        // A half-gram addition is below the clean-up's threshold: the list says two
        // additions where the canonical difference says one.
        const Recipe combined = with(run.start, {{"Casein", 25.0}, {"Brewers yeast", 0.5}});
        const QList<OptimizationChange> twoAdds{{QStringLiteral("add"), QStringLiteral("Casein"), 25.0},
                                                {QStringLiteral("add"), QStringLiteral("Brewers yeast"), 0.5}};
        run.s.bestRecipe = combined;
        run.s.bestChanges = twoAdds;
        run.s.bestScore = 61.0;
        // Both rows give the raw best the same 61.0 as the current best, so the outcome depends on
        // whether the recipes match and not on the score.
        run.s.best.bestRawScore = 61.0;
        run.s.best.bestRawRecipe = rawIsTheListsRecipe ? combined : with(run.start, {{"Casein", 40.0}});
        runFinalSelection(run.inputs(), run.s);
        // The hand-made list survives with its 0.5 g entry only while the result is still the
        // recipe it was written for. Once another recipe is chosen, the list is rebuilt and names
        // the single 40 g addition.
        if (rawIsTheListsRecipe) {
            QCOMPARE(describe(run.s.bestChanges), describe(twoAdds));
        } else {
            QVERIFY2(listDescribesRecipe(run), qPrintable(describe(run.s.bestChanges)));
            QCOMPARE(run.s.bestChanges.size(), 1);
            QVN_COMPARE_NEAR(run.s.bestChanges.constFirst().grams, 40.0, 1e-9);
        }
    }

    // Each row gives a proposal, the number of changes that must remain and a piece of a log line
    // that must appear. The log text tells which rule decided, since different rules can lead to
    // the same count.
    void finalChecks_data()
    {
        QTest::addColumn<QString>("styleId");
        QTest::addColumn<QList<OptimizationChange>>("changes");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("changesAfter");
        QTest::addColumn<QString>("line");
        const auto add = [](const char *name, double grams) {
            return OptimizationChange{QStringLiteral("add"), QString::fromLatin1(name), grams};
        };
        // Both ingredients are tagged as spice in the catalog below and so fill the same role,
        // which an unlocked proposal may not do twice. The whole proposal is dropped, not just the
        // second addition.
        const QList<OptimizationChange> twoOthers{add("Garlic powder", 10), add("Paprika", 10)};
        QTest::addRow("two additions of family 5 fall back") << "balanced_commercial" << twoOthers << false << 0
                                                             << "[OPT_REALISM][ROLE_BLOCK] duplicate role";
        QTest::addRow("a locked winner keeps them") << "balanced_commercial" << twoOthers << true << 2
                                                    << "location=final_invalid_role";
        QTest::addRow("fish style adding casein alone falls back")
            << "marine_fishmeal" << QList<OptimizationChange>{add("Casein", 20)} << false << 0
            << "[OPT_IDENTITY_BLOCK] milk breaks fish-style";
        // Casein is refused for this style when it is the only addition; with krill meal beside
        // it, both stay.
        QTest::addRow("fish style adding casein and krill meal")
            << "marine_fishmeal" << QList<OptimizationChange>{add("Casein", 20), add("Krill meal", 20)} << false << 2
            << "[OPT_ROLE_SUMMARY]";
        // Here only the offending addition goes: Mystery powder is removed, casein stays, and one
        // change is left.
        QTest::addRow("an unrealistic addition is stripped")
            << "balanced_commercial" << QList<OptimizationChange>{add("Mystery powder", 40), add("Casein", 20)}
            << false << 1 << "[OPT_REALISM][FINAL_ADD_REJECT]";
        QTest::addRow("a locked winner keeps an unrealistic addition")
            << "balanced_commercial" << QList<OptimizationChange>{add("Mystery powder", 40), add("Casein", 20)}
            << true << 2 << "[OPT_REALISM_SKIPPED_FOR_WINNER]";
        // Semolina and soya flour are already lines of the start recipe, so with() raises them by
        // 10 g instead of appending new lines, and both entries remain.
        QTest::addRow("an ingredient already in the recipe is passed over")
            << "balanced_commercial" << QList<OptimizationChange>{add("Semolina", 10), add("Soya flour", 10)} << false
            << 2 << "[OPT_ROLE_SUMMARY]";
    }
    void finalChecks()
    {
        QFETCH(QString, styleId);
        QFETCH(QList<OptimizationChange>, changes);
        QFETCH(bool, locked);
        QFETCH(int, changesAfter);
        QFETCH(QString, line);
        SearchRun run(boilie(), BaitType::Boilie, 2);
        run.baseline.styleId = styleId;
        run.catalog = {optimizerCatalogRow("Garlic powder", "spice"), optimizerCatalogRow("Paprika", "spice"),
                       optimizerCatalogRow("Casein", "binder,casein"), optimizerCatalogRow("Krill meal", "protein"),
                       optimizerCatalogRow("Mystery powder", "additive", QStringLiteral("Additive")),
                       optimizerCatalogRow("Semolina", "cereal", QStringLiteral("Cereal")),
                       optimizerCatalogRow("Soya flour", "soya", QStringLiteral("Cereal"))};
        Recipe proposal = run.start;
        // The proposal is built from the same changes that go into bestChanges, so recipe and list
        // agree before the checks run.
        for (const OptimizationChange &c : changes)
            proposal = with(proposal, {{c.ingredient, c.grams}});
        run.s.bestRecipe = proposal;
        run.s.bestChanges = changes;
        run.s.bestScore = 62.0;
        run.s.promotedScore = locked ? 62.0 : 60.0;
        run.s.bestChangesLocked = locked;
        LogCapture log("qvn.optimizer");
        runFinalChecks(run.inputs(), run.s);
        QCOMPARE(run.s.bestChanges.size(), changesAfter);
        QVERIFY2(!log.linesContaining(line).isEmpty(), qPrintable(line));
        // Emptying the list is not enough for a fallback; the recipe has to return to the start as
        // well.
        if (changesAfter == 0)
            QCOMPARE(recipeStateSignature(run.s.bestRecipe), recipeStateSignature(run.start));
        // If the checks removed something from an unlocked proposal, the remaining list has to fit
        // the remaining recipe. A locked winner is exempt because its list is kept as it was
        // promoted.
        if (!locked)
            QVERIFY2(changesAfter == int(changes.size()) || listDescribesRecipe(run),
                     qPrintable(describe(run.s.bestChanges)));
    }

    // For a locked winner promotedScore is the score that counts. The lower 61.0 in bestScore is
    // overwritten with 62.0 by the final checks.
    void lockedWinnerGetsItsPromotedScoreBack()
    {
        SearchRun run(boilie(), BaitType::Boilie, 2);
        run.s.bestChangesLocked = true;
        run.s.promotedScore = 62.0;
        run.s.bestScore = 61.0;
        runFinalChecks(run.inputs(), run.s);
        QVN_COMPARE_NEAR(run.s.bestScore, 62.0, 1e-12);
    }

    void combinedTakesTheBestPerCategory_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QStringList>("combined");
        // Profile 2 takes up to two additions from one category, so the third A, Item 2, is left
        // out while B and C still get in. Profile 0 takes one. An empty category and a blank one
        // are the same group, which is why Item 1 is missing in the last row.
        QTest::addRow("attraction: A A A B C")
            << 2 << QStringList{"A", "A", "A", "B", "C"} << QStringList{"Item 0", "Item 1", "Item 3", "Item 4"};
        QTest::addRow("balanced: one per category")
            << 0 << QStringList{"A", "A", "A", "A"} << QStringList{"Item 0"};
        QTest::addRow("empty category counts as one")
            << 0 << QStringList{"", " ", "B"} << QStringList{"Item 0", "Item 2"};
    }
    void combinedTakesTheBestPerCategory()
    {
        QFETCH(int, profile);
        QFETCH(QStringList, categories);
        QFETCH(QStringList, combined);
        SearchRun run(boilie(), BaitType::Boilie, profile);
        for (qsizetype n = 0; n < categories.size(); ++n) {
            Ingredient i = optimizerCatalogRow(QStringLiteral("Item %1").arg(n), QStringLiteral("protein"),
                                               categories.at(n));
            i.name += QStringLiteral(" meal");
            // The scores fall from 10 by one per item, so the list order is also the ranking and
            // the first items of a category are its best.
            run.s.singleAddRecords.append(SingleAddRecord{i, 10.0 - double(n), 1.0});
        }
        runCombinedTrial(run.inputs(), run.s);
        QCOMPARE(run.engine->calls, 1);
        // The one combined analysis saw exactly the chosen additions.
        QStringList added;
        for (const RecipeLine &line : run.engine->lastRecipe.items) {
            // Lines absent from the start recipe are the additions. chopped(5) removes the " meal"
            // appended above, so the names can be compared with "Item 0" and the like.
            if (lineAmountForKey(run.start, line.name) <= 0.0)
                added.append(line.name.chopped(5));
        }
        QCOMPARE(added, combined);
    }

    void combinedOverwritesOnlyClearGains_data()
    {
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("bestScore");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("overwritten");
        // Two margins apply. A gain of 0.3 over the baseline is too small and 0.4 is enough, but
        // the trial must also clearly beat the current best: 60.4 against 60.36 is only 0.04 more
        // and changes nothing.
        QTest::addRow("0.3 over the baseline") << 0.3 << 60.0 << false << false;
        QTest::addRow("0.4 over the baseline") << 0.4 << 60.0 << false << true;
        QTest::addRow("0.4 over, best only 0.04 below") << 0.4 << 60.36 << false << false;
        QTest::addRow("locked winner stays") << 5.0 << 60.0 << true << false;
    }
    void combinedOverwritesOnlyClearGains()
    {
        QFETCH(double, gain);
        QFETCH(double, bestScore);
        QFETCH(bool, locked);
        QFETCH(bool, overwritten);
        // One record and a cereal-heavy baseline: the reduction keeps the dry total.
        SearchRun run(boilie(), BaitType::Boilie, 2);
        run.baseline.weaknesses = {QStringLiteral("High cereal share")};
        // The combined trial adds 30 g of krill meal, so a weight of gain / 30 per gram makes it
        // score exactly the wanted gain: 0.4 / 30 * 30 = 0.4.
        run.engine->weightPerGram = {{"krill meal", gain / 30.0}};
        run.s.singleAddRecords.append(SingleAddRecord{optimizerCatalogRow("Krill meal", "protein"), 61.0, 1.0});
        run.s.bestScore = bestScore;
        run.s.bestChangesLocked = locked;
        runCombinedTrial(run.inputs(), run.s);
        // The best list starts empty, so 0 shows that nothing was written. A written result has
        // two entries, the addition and the semolina cut that makes room for it.
        QCOMPARE(run.s.bestChanges.size(), overwritten ? 2 : 0);
        QVN_COMPARE_NEAR(run.s.bestScore, overwritten ? 60.0 + gain : bestScore, 1e-9);
        if (overwritten) {
            QCOMPARE(run.s.bestChanges.at(1).action, QStringLiteral("reduce"));
            QCOMPARE(run.s.bestChanges.at(1).ingredient, QStringLiteral("Semolina"));
        }
    }

    // There are no single-addition records to combine here, so the weak candidate is used although
    // it is only 0.001 above the baseline.
    void weakFallbackReplacesAnEmptyBest()
    {
        SearchRun run(boilie(), BaitType::Boilie, 2);
        const Recipe weak = with(run.start, {{"Casein", 20.0}, {"Semolina", -20.0}});
        run.s.weakScore = 60.001;
        run.s.weakRecipe = weak;
        run.s.weakChanges = {{QStringLiteral("add"), QStringLiteral("Casein"), 20.0}};
        runCombinedTrial(run.inputs(), run.s);
        QCOMPARE(recipeStateSignature(run.s.bestRecipe), recipeStateSignature(weak));
        QVN_COMPARE_NEAR(run.s.bestScore, 60.001, 1e-12);
        // The weak recipe changes two lines but its stored list names one. A size of 1 shows that
        // the list is taken over as stored and not rebuilt from the recipe.
        QCOMPARE(run.s.bestChanges.size(), 1);
    }
};

// The generated moc file has to be included after the class, because a class with Q_OBJECT is
// defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestFinalSelection)
#include "TestFinalSelection.moc"
