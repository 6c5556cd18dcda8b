/*
 * Checks the rules that turn guided choices into a recipe: which dry ingredients give up weight
 * for extras, how labels become categories, layers, checkbox states and conflicts, and what text
 * ends up in the notes. The checks call free functions on values built inside each test, so no
 * test relies on another having run. The donor and checkbox rules also report through the log, and
 * their tests set up a LogCapture before the call to see it. Expected lists are compared in order,
 * so a reordered result fails just like a wrong entry.
 */
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/Ingredient.h"
#include "guided/GuidedCreationNotes.h"
#include "guided/GuidedReferenceExtraDry.h"
#include "guided/GuidedSelection.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"

#include <QTest>

#include <cmath>

namespace {

// The id follows from the name, so "Rice Flour" becomes rice_flour. A test that needs a particular
// id has to overwrite it afterwards.
Ingredient make(const QString &name, const QString &tab = QStringLiteral("dry"))
{
    Ingredient ingredient;
    ingredient.id = name.toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
    ingredient.name = name;
    ingredient.form = knownRecipeLineType(tab);
    return ingredient;
}

// Copies both name and id, so the line can be traced back to its catalog entry. The type is Dry
// whatever form the ingredient has.
RecipeLine lineOf(const Ingredient &ingredient, double grams)
{
    RecipeLine line;
    line.name = ingredient.name;
    line.ingredientId = ingredient.id;
    line.type = RecipeLineType::Dry;
    line.gramsPerKg = grams;
    return line;
}

} // namespace

class TestGuidedCreationRules : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the donors with their grams, the grams of the extra, the donors' grams
    // afterwards and whether a shortfall is logged. The expected values show a floor: a donor is
    // never drawn below 5 g/kg, so its capacity is its amount minus 5.
    void extraDryDonors_data()
    {
        QTest::addColumn<QStringList>("donors");
        QTest::addColumn<QList<double>>("grams");
        QTest::addColumn<double>("extra");
        QTest::addColumn<QList<double>>("after");
        QTest::addColumn<bool>("shortfall");
        QTest::addRow("semolina before fishmeal") << QStringList{QStringLiteral("Semolina"), QStringLiteral("Fishmeal")}
                                                  << QList<double>{200, 300} << 50.0 << QList<double>{150, 300}
                                                  << false;
        // Wheat flour can give 245 and semolina 195. The larger capacity is emptied first, 250
        // down to 5, and semolina covers the remaining 55, which leaves 145.
        QTest::addRow("larger capacity first") << QStringList{QStringLiteral("Semolina"), QStringLiteral("Wheat Flour")}
                                               << QList<double>{200, 250} << 300.0 << QList<double>{145, 5} << false;
        // The two can give only 15 + 20 = 35 of the 50 wanted. Both end at the floor and the
        // missing 15 is reported.
        QTest::addRow("shortfall") << QStringList{QStringLiteral("Semolina"), QStringLiteral("Rice Flour")}
                                   << QList<double>{20, 25} << 50.0 << QList<double>{5, 5} << true;
        QTest::addRow("sorbate and salt never give")
            << QStringList{QStringLiteral("Potassium Sorbate"), QStringLiteral("Sea Salt")} << QList<double>{30, 40}
            << 10.0 << QList<double>{30, 40} << true;
        // The binder holds the bait together: the base mix gives first, the binder only when the rest is spent.
        QTest::addRow("binder gives after the base mix")
            << QStringList{QStringLiteral("Egg White Binder"), QStringLiteral("Popup Plain Base Mix")}
            << QList<double>{40, 500} << 18.8 << QList<double>{40, 481.2} << false;
        // Semolina gives its 15 down to the floor, then the binder gives the other 15: 40 becomes
        // 25.
        QTest::addRow("binder gives once the cereal is spent")
            << QStringList{QStringLiteral("Egg White Binder"), QStringLiteral("Semolina")} << QList<double>{40, 20}
            << 30.0 << QList<double>{25, 5} << false;
        // A milk protein sets the bait by its tags, whatever its name says; a flour tagged for its starch is still bulk.
        QTest::addRow("casein tagged binder gives last")
            << QStringList{QStringLiteral("Acid Casein #protein|milk|casein|binder"), QStringLiteral("Brewers Yeast")}
            << QList<double>{90, 20} << 10.0 << QList<double>{90, 10} << false;
        // The flour carries the binder tag like the casein above, yet it gives all 10 and the
        // yeast stays at 20. The tag alone therefore does not move an ingredient to the end of the
        // queue.
        QTest::addRow("flour tagged binder stays bulk")
            << QStringList{QStringLiteral("Corn Flour #cereal|starch|binder|flour"), QStringLiteral("Brewers Yeast")}
            << QList<double>{100, 20} << 10.0 << QList<double>{90, 20} << false;
        // Whole word "imp": a shrimp meal is a donor.
        QTest::addRow("shrimp meal gives") << QStringList{QStringLiteral("Shrimp Meal")} << QList<double>{60} << 10.0
                                           << QList<double>{50} << false;
    }

    void extraDryDonors()
    {
        QFETCH(QStringList, donors);
        QFETCH(QList<double>, grams);
        QFETCH(double, extra);
        QFETCH(QList<double>, after);
        QFETCH(bool, shortfall);
        IngredientCatalog catalog;
        // "Name #tags": the functional tags the catalog gives the ingredient.
        for (const QString &entry : donors) {
            // An entry without " #" yields a single part. value(1) then returns an empty string
            // where at(1) would be out of range, so untagged donors need no special case.
            const QStringList parts = entry.split(QStringLiteral(" #"));
            Ingredient ingredient = make(parts.first());
            ingredient.functionalTags = parts.value(1);
            catalog << ingredient;
        }
        // Betaine is the extra, not a donor. It has to be appended after the donors, because the
        // call below finds it by the last catalog index and the loop pairs catalog and grams by
        // position.
        catalog << make(QStringLiteral("Betaine"));
        QList<RecipeLine> lines;
        QList<int> positions;
        for (qsizetype i = 0; i < donors.size(); ++i) {
            lines << lineOf(catalog[i], grams[i]);
            positions << int(i);
        }
        // Must exist before the balancing call, or the shortfall line would be written without
        // being captured.
        LogCapture log("qvn.guided.builder");
        guidedBalanceReferenceExtraDry(lines, positions, {{int(catalog.size() - 1), extra}},
                                       GuidedCatalog::of(&catalog, 0), 0);
        // The tolerance absorbs binary rounding in differences such as 500 - 18.8.
        for (qsizetype i = 0; i < after.size(); ++i)
            QVERIFY2(TestSupport::isNear(lines[i].gramsPerKg, after[i], 1e-9),
                     qPrintable(QStringLiteral("%1: %2").arg(lines[i].name).arg(lines[i].gramsPerKg)));
        // Emptied donors keep their lines, and the extra is appended at the end with its full
        // amount, even when the donors could not cover it. In the shortfall row the dry total
        // therefore grows by 15.
        QCOMPARE(lines.size(), donors.size() + 1);
        QCOMPARE(lines.last().name, QStringLiteral("Betaine"));
        QCOMPARE(lines.last().gramsPerKg, extra);
        QCOMPARE(log.linesContaining(QStringLiteral("[LAB_GUIDED_REFERENCE_DONOR_SHORTFALL]")).isEmpty(), !shortfall);
    }

    void noExtrasChangeNothing()
    {
        const IngredientCatalog catalog{make(QStringLiteral("Semolina"))};
        QList<RecipeLine> lines{lineOf(catalog[0], 200)};
        LogCapture log("qvn.guided.builder");
        // An extra of 0 g adds no line, takes nothing from the donor and logs nothing. The extra
        // is the donor itself here, so a rule that ignored the zero would show up in the line
        // count.
        guidedBalanceReferenceExtraDry(lines, {0}, {{0, 0.0}}, GuidedCatalog::of(&catalog, 0), 0);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0].gramsPerKg, 200.0);
        QVERIFY(log.lines().isEmpty());
    }

    void donorPriorities()
    {
        // The hyphen matters: "Popup" puts the base mix at 40, while "Pop-up" leaves it at 220. A
        // higher number means an earlier donor, which is why the binders below have to stay under
        // the 40.
        QCOMPARE(guidedReferenceDonorPriority(make(QStringLiteral("Popup Plain Base Mix")), 2), 40);
        QCOMPARE(guidedReferenceDonorPriority(make(QStringLiteral("Pop-up Plain Base Mix")), 2), 220);
        // A binder is the last donor, below even a pop-up base, whatever else its name says.
        for (const char *binder : {"Fishmeal Binder", "Wheat Gluten", "Egg White Binder"})
            QVERIFY2(guidedReferenceDonorPriority(make(QString::fromLatin1(binder)), 2)
                         < guidedReferenceDonorPriority(make(QStringLiteral("Popup Plain Base Mix")), 2),
                     binder);
        // A large amount is not enough: the pop-up base mix is no donor in this call despite its
        // 300 g.
        QVERIFY(!guidedIsReferenceDonor(make(QStringLiteral("Popup Plain Base Mix")), 300, 1));
        // At exactly 5 g nothing is left above the floor, so the ingredient does not count as a
        // donor.
        QVERIFY(!guidedIsReferenceDonor(make(QStringLiteral("Semolina")), 5, 0));
    }

    void amountText_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::addRow("80") << 80.0 << QStringLiteral("80");
        QTest::addRow("79.96") << 79.96 << QStringLiteral("80");
        QTest::addRow("12.34") << 12.34 << QStringLiteral("12.3");
        // Halves round away from zero, as the next row shows for a negative amount. The double
        // nearest to 12.35 lies slightly below it, so formatting it directly with one decimal
        // would give 12.3; the expected 12.4 guards against that shortcut.
        QTest::addRow("12.35") << 12.35 << QStringLiteral("12.4");
        QTest::addRow("-2.25") << -2.25 << QStringLiteral("-2.3");
        // The decimal is kept here, although 79.96 above loses it. Whether ".0" is dropped cannot
        // be told from the rounded value alone.
        QTest::addRow("0.95") << 0.95 << QStringLiteral("1.0");
        // Not-a-number must still give readable text, so it is shown as zero.
        QTest::addRow("nan") << std::nan("") << QStringLiteral("0");
    }

    void amountText()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(guidedAmountText(amount), text);
    }

    void creationNotes()
    {
        GuidedCreationNoteInput in;
        // Blank text counts as empty for the name, which is then replaced by "(unnamed)" in the
        // output.
        in.recipeName = QStringLiteral("   ");
        in.type = 2;
        in.referenceId = QStringLiteral("  ");
        // Three substitutions stay just below the limit for the economy tip; the fourth one added
        // further down brings it out.
        in.budgetSubstitutions = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        in.liquidExtras = {QStringLiteral("CSL — 20 ml")};
        in.eggsPerKg = 4.0;
        in.extraWaterMlPerKg = 480.0;
        in.referenceDryTotal = 1000.0;
        // Several checks below use fixed line numbers, so a line added to or removed from the top
        // of the note shifts them all.
        const QStringList lines = guidedCreationNotes(in).split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("Created with Guided Recipe Builder"));
        QCOMPARE(lines[3], QStringLiteral("(unnamed)"));
        QCOMPARE(lines[6], QStringLiteral("Pop-up base"));
        QCOMPARE(lines[7], QString());
        QCOMPARE(lines[9], QStringLiteral("Popup"));
        QVERIFY(!lines.contains(QStringLiteral("Tip: Economy substitutions are heuristic; review the final balance if "
                                               "many substitutions target similar ingredients.")));
        const qsizetype dry = lines.indexOf(QStringLiteral("Dry extras:"));
        QVERIFY(dry > 0);
        // One filled list is enough to print both sections, and the empty one then says "- None".
        // The liquid entry at dry + 3 shows that its heading follows directly, without a blank
        // line between.
        QCOMPARE(lines[dry + 1], QStringLiteral("- None"));
        QCOMPARE(lines[dry + 3], QStringLiteral("- CSL — 20 ml"));
        QVERIFY(lines.contains(QStringLiteral("Eggs per kg: 4.0")));
        QVERIFY(lines.contains(QStringLiteral("Extra water: 480 ml/kg")));
        QCOMPARE(lines.last(), QStringLiteral("Reference dry total: 1000 g/kg"));

        in.budgetSubstitutions << QStringLiteral("d");
        // With the liquids gone both lists are empty, and the sections disappear altogether
        // instead of showing "- None" twice.
        in.liquidExtras.clear();
        in.referenceId = QStringLiteral("popup_base_default");
        const QStringList more = guidedCreationNotes(in).split(QLatin1Char('\n'));
        QVERIFY(more.contains(QStringLiteral("Reference id: popup_base_default")));
        // The last line has text, so the note does not end in a line break.
        QVERIFY(more.last() != QString());
        QCOMPARE(more.count(QStringLiteral("Dry extras:")), 0);
        QVERIFY(more.contains(QStringLiteral("Tip: Economy substitutions are heuristic; review the final balance if "
                                             "many substitutions target similar ingredients.")));
    }

    void freeExperimentNoteAndNames()
    {
        QCOMPARE(guidedFreeExperimentNote(1, QStringLiteral(" ")),
                 QStringLiteral("Created with Free Experiment Lab\n\nRecipe type:\nWafter\n\nUsage purpose:\nNone\n\n"
                                "No ingredients were added automatically."));
        // A reference id without a label of its own gets the generic text, while a given label is
        // used after trimming.
        QCOMPARE(guidedStyleDisplayName(0, QStringLiteral("boilie_fruit_feeding"), QString()),
                 QStringLiteral("Custom guided selection"));
        QCOMPARE(guidedStyleDisplayName(0, QString(), QStringLiteral(" Mine ")), QStringLiteral("Mine"));
        Ingredient egg = make(QStringLiteral("Egg Mix"));
        // Replaces the egg_mix that make() derived from the name, so the check runs with a
        // specific catalog id.
        egg.id = QStringLiteral("whole_egg_powder_std");
        QVERIFY(guidedIsEggPowderIngredient(egg, QStringLiteral("egg mix")));
        QVERIFY(!guidedIsEggPowderIngredient(make(QStringLiteral("Egg Albumin")), QStringLiteral("egg albumin")));
    }

    // Neither strategy is neutral, so the reference does not stand alone and the labels are
    // translated. Both lists have a fixed order, and one selection can fill several entries in
    // each.
    void labelMapping()
    {
        const GuidedBlueprintSelection selection =
            guidedMakeBlueprintSelection(0, QStringLiteral("boilie_x"), QString(), QStringLiteral("Feeding boilie"),
                                         QStringLiteral("High attraction"), QStringLiteral("Instant action"),
                                         QStringLiteral("Not considered"), true);
        QVERIFY(!selection.neutralReferenceOnly);
        QCOMPARE(guidedHookbaitBaseCategories(selection),
                 (QStringList{QStringLiteral("Attractor carrier"), QStringLiteral("Oil / energy support")}));
        QCOMPARE(guidedHookbaitFunctionalLayers(selection),
                 (QStringList{QStringLiteral("Attraction"), QStringLiteral("Flavour / sweetener"),
                              QStringLiteral("Solubility / leakage")}));
    }

    // A selection is neutral only if it is guided, has a reference and its strategies ask for
    // nothing special. Each of the rows in the middle breaks one condition: no reference, not
    // guided, or a type of 3. Spaces and letter case do not matter, as " NONE " shows.
    void neutralSelections_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("usage");
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("secondary");
        QTest::addColumn<bool>("guided");
        QTest::addColumn<bool>("neutral");
        QTest::addRow("all neutral") << 0 << QStringLiteral("r") << QStringLiteral("Feeding boilie")
                                     << QStringLiteral("Balanced") << QStringLiteral(" NONE ") << true << true;
        QTest::addRow("no reference") << 0 << QString() << QStringLiteral("Feeding boilie")
                                      << QStringLiteral("Balanced") << QStringLiteral("None") << true << false;
        QTest::addRow("not guided") << 0 << QStringLiteral("r") << QString() << QString() << QString() << false << false;
        QTest::addRow("type 3") << 3 << QStringLiteral("r") << QString() << QString() << QString() << true << false;
        QTest::addRow("pop-up hookbait") << 2 << QStringLiteral("r") << QStringLiteral("popup hookbait")
                                         << QStringLiteral("Popup balanced") << QString() << true << true;
    }

    void neutralSelections()
    {
        QFETCH(int, type);
        QFETCH(QString, reference);
        QFETCH(QString, usage);
        QFETCH(QString, primary);
        QFETCH(QString, secondary);
        QFETCH(bool, guided);
        QFETCH(bool, neutral);
        const GuidedBlueprintSelection selection =
            guidedMakeBlueprintSelection(type, reference, QString(), usage, primary, secondary, QString(), guided);
        QCOMPARE(selection.neutralReferenceOnly, neutral);
        // Neutral, unguided and reference-free selections must all add no categories. The type 3
        // row meets none of these conditions, so nothing is claimed about its categories.
        if (neutral || !guided || reference.isEmpty())
            QVERIFY(guidedHookbaitBaseCategories(selection).isEmpty());
    }

    void hookbaitUsageOnlyForBoilies()
    {
        // Hides the ingredient helper of the same name inside this test. Only the type varies, so
        // the differing results below come from it alone: three categories for 0, none for 2.
        auto make = [](int type) {
            return guidedMakeBlueprintSelection(type, QStringLiteral("r"), QString(), QStringLiteral("Hookbait"),
                                                QString(), QString(), QString(), true);
        };
        QCOMPARE(guidedHookbaitBaseCategories(make(0)),
                 (QStringList{QStringLiteral("Hardening binder"), QStringLiteral("Durability support"),
                              QStringLiteral("Attractor carrier")}));
        QVERIFY(guidedHookbaitBaseCategories(make(2)).isEmpty());
    }

    void checkboxStates()
    {
        const GuidedBlueprintSelection selection;
        LogCapture log("qvn.guided.builder");
        // Labels match regardless of case and of underscore or space, so attractor_carrier is
        // ticked by "Attractor carrier". The result has one state per checkbox, in the order the
        // checkboxes were given.
        const QList<bool> states = guidedApplySelectionCheckboxes(
            {QStringLiteral("attractor_carrier"), QStringLiteral("Protein base")}, {QStringLiteral("Attractor carrier")},
            QStringLiteral("Page2"), selection);
        QCOMPARE(states, (QList<bool>{true, false}));
        // The log keeps the checkbox's own spelling, not that of the wanted label, while the page
        // name appears in upper case.
        QCOMPARE(log.linesContaining(QStringLiteral("[LAB_GUIDED_PAGE2_AUTO_CHECK] label=attractor_carrier")).size(), 1);
        const QList<bool> none = guidedApplySelectionCheckboxes({QStringLiteral("A")}, {}, QStringLiteral("Page3"),
                                                                selection);
        QCOMPARE(none, QList<bool>{false});
        // The capture spans both calls, and each writes one rules line, including the second where
        // nothing was ticked.
        QCOMPARE(log.linesContaining(QStringLiteral("[LAB_GUIDED_SELECTION_CHECKBOX_RULES]")).size(), 2);
    }

    void sourcesAndCaps()
    {
        QVERIFY(guidedAdditionsSourceSelected(GuidedAdditionSource::BaseCategory, 0, {}, {}, {}, {}, true, false, {}, {}));
        // Other is refused even with both flags set and both lists filled.
        QVERIFY(!guidedAdditionsSourceSelected(GuidedAdditionSource::Other, 0, QStringLiteral("x"), {}, {}, {}, true,
                                               true, {QStringLiteral("a")}, {QStringLiteral("b")}));
        // Numbers outside the known sources, above or below, get a cap of 0 and so allow no
        // additions.
        QCOMPARE(guidedAdditionsSourceCap(7), 0);
        QCOMPARE(guidedAdditionsSourceCap(-1), 0);
        QCOMPARE(guidedAdditionsSourceCap(1), 5);
        QCOMPARE(guidedDryEggBaseWaterMlPerKg(0), 0.0);
        QCOMPARE(guidedDryEggBaseWaterMlPerKg(2), 480.0);
        // An empty primary strategy does not get in the way: the secondary one is enough.
        QVERIFY(guidedStrategiesWantAttraction(QString(), QStringLiteral("Warm water")));
    }

    // An empty id means that no conflict is expected. Slow leakage goes with a hard hookbait and
    // fast leakage does not, and the budget can clash with the primary strategy even when there is
    // no secondary one.
    void conflicts_data()
    {
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("secondary");
        QTest::addColumn<QString>("budget");
        QTest::addColumn<QString>("id");
        QTest::addRow("hard hookbait fast leakage") << QStringLiteral("Hard hookbait") << QStringLiteral("Fast leakage")
                                                    << QString() << QStringLiteral("hard_hookbait_vs_leakage");
        QTest::addRow("hard hookbait slow leakage") << QStringLiteral("Hard hookbait") << QStringLiteral("Slow leakage")
                                                    << QString() << QString();
        // Only one conflict is ever returned, so where several rules could apply, their order
        // decides which id is reported.
        QTest::addRow("first match wins") << QStringLiteral("High attraction") << QStringLiteral("Slow leakage")
                                          << QStringLiteral("Economy") << QStringLiteral("high_attr_vs_low_leak");
        QTest::addRow("crayfish") << QStringLiteral("Digestibility focused")
                                  << QStringLiteral("Crayfish / crab resistance") << QString()
                                  << QStringLiteral("digest_vs_resistance");
        QTest::addRow("low-cost premium") << QStringLiteral("Low-cost formulation") << QString()
                                          << QStringLiteral("Premium") << QStringLiteral("lowcost_vs_premium_budget");
        QTest::addRow("upper case") << QStringLiteral("HARD_HOOKBAIT") << QStringLiteral("high leakage") << QString()
                                    << QStringLiteral("hard_hookbait_vs_leakage");
        QTest::addRow("empty") << QString() << QString() << QString() << QString();
    }

    void conflicts()
    {
        QFETCH(QString, primary);
        QFETCH(QString, secondary);
        QFETCH(QString, budget);
        QFETCH(QString, id);
        // The fields are set directly, so the labels reach the conflict check exactly as the row
        // spells them. Matching HARD_HOOKBAIT is thus up to the check itself.
        GuidedBlueprintSelection selection;
        selection.primaryStrategy = primary;
        selection.secondaryStrategy = secondary;
        selection.budget = budget;
        const GuidedStrategyConflict conflict = guidedStrategyConflicts(selection);
        QCOMPARE(conflict.conflictId, id);
        // The flag, the id and the message must agree: all set or all empty.
        QCOMPARE(conflict.hasConflict, !id.isEmpty());
        QCOMPARE(conflict.message.isEmpty(), id.isEmpty());
    }

    void conflictCaps()
    {
        const GuidedStrategyConflict limit{true, QStringLiteral("x"), QStringLiteral("m"), QStringLiteral("limit_secondary")};
        // Which cap shrinks depends on the action: limit_secondary cuts 2 from 5 to 1 and leaves 3
        // at 4, while budget_guidance does the reverse.
        QCOMPARE(guidedConflictAdjustedCap(2, 5, limit), 1);
        QCOMPARE(guidedConflictAdjustedCap(3, 4, limit), 4);
        const GuidedStrategyConflict budget{true, QStringLiteral("x"), QStringLiteral("m"), QStringLiteral("budget_guidance")};
        QCOMPARE(guidedConflictAdjustedCap(3, 4, budget), 1);
        QCOMPARE(guidedConflictAdjustedCap(2, 5, budget), 5);
        // The adjustment only lowers: a cap of 0 stays 0 and is not raised to 1.
        QCOMPARE(guidedConflictAdjustedCap(3, 0, budget), 0);
        QCOMPARE(guidedConflictAdjustedCap(2, 5, GuidedStrategyConflict()), 5);
    }

    void improvementMetric()
    {
        RecipeCompositionInsight insight;
        insight.bindingScore = 0.6;
        insight.structureScore = 72.0;
        // Starts as true so that the first call has to clear it; a function that never wrote to it
        // would fail.
        bool found = true;
        // A missing insight gives 0.0, which could also be a real score. Only the flag tells the
        // two apart.
        QCOMPARE(guidedImprovementCurrentMetric(nullptr, QStringLiteral("binding"), &found), 0.0);
        QVERIFY(!found);
        QCOMPARE(guidedImprovementCurrentMetric(&insight, QStringLiteral(" Binding "), &found), 0.6);
        QVERIFY(found);
        // 72 comes back as 0.72, while the 0.6 above is returned unchanged, so callers get both on
        // the same scale of 0 to 1.
        QCOMPARE(guidedImprovementCurrentMetric(&insight, QStringLiteral("structure"), &found), 0.72);
        // Case and outer spaces are forgiven, but the key must otherwise match in full: "binding
        // score" is unknown.
        QCOMPARE(guidedImprovementCurrentMetric(&insight, QStringLiteral("binding score"), &found), 0.0);
        QVERIFY(!found);
    }
};

// Runs the tests with a core application only, so no display is needed. The moc include has to
// follow because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestGuidedCreationRules)
#include "TestGuidedCreationRules.moc"
