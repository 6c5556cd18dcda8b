/*
 * Renders review pages from inputs built in memory and checks the returned HTML together with the
 * counts written to GuidedReviewCounts. The page tests start from boilie(), change the few fields
 * they are about and append rows where selections matter. m_shipped is loaded once by initTestCase
 * and read by the helpers and tests after it, so styles and substitutes resolve to real
 * ingredients. The expected figures are therefore tied to that catalog and to the reference
 * styles, and the sentences are compared word for word.
 */
#include "guided/GuidedMarineKinds.h"
#include "guided/GuidedReferencePlan.h"
#include "guided/GuidedReferenceStyles.h"
#include "guided/GuidedReviewPage.h"
#include "support/BuiltInKnowledge.h"

#include <QTest>

/*
 * The review page: Free Experiment summary, reference figures and the
 * creation summary (hydration, Economy substitutions and their diversity
 * warnings), egg-system estimates and the starter lines.
 */
class TestGuidedReviewPage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase first and skips the test functions if it fails. The others follow
    // in declaration order, and a slot ending in _data supplies the rows for the function whose
    // name it carries.
    void initTestCase();
    void freeExperimentSummary();
    void eggSystemEstimates_data();
    void eggSystemEstimates();
    void referenceHydration_data();
    void referenceHydration();
    void budgetDiversityWarnings_data();
    void budgetDiversityWarnings();
    void substitutionsOutsideEconomyAreIgnored();
    void referenceCountsSplitRows();
    void starterOffCountsCheckedRows();
    void oneDecimal_data();
    void oneDecimal();

private:
    // Gives a boilie with fresh eggs, no preservation and a budget other than Economy, so a test
    // names just what it changes. Fields not set here keep the defaults of GuidedReviewInput, and
    // tests rely on that: reference mode is expected without starterAmounts ever being switched
    // on, while starterOffCountsCheckedRows switches it off.
    GuidedReviewInput boilie(const QString &styleId) const
    {
        GuidedReviewInput input;
        input.name = QStringLiteral("Review bait");
        input.typeText = QStringLiteral("Boilie");
        input.type = 0;
        input.usagePurpose = QStringLiteral("Feeding boilie");
        input.primary = QStringLiteral("Balanced");
        input.secondary = QStringLiteral("None");
        input.budget = QStringLiteral("Not considered");
        input.styleId = styleId;
        input.styleText = QStringLiteral("Style");
        input.eggSystem = QStringLiteral("Fresh eggs");
        input.preservationText = QStringLiteral("None");
        input.catalog = GuidedCatalog::of(&m_shipped, 0);
        return input;
    }
    // Finds a substitute by its properties, so the tests do not depend on a fixed position in the
    // catalog. With lt94 true it returns the first entry that guidedIsLt94Fishmeal accepts; with
    // false, the first entry it rejects whose search text also contains "semolina". The result is
    // -1 when nothing matches.
    int findIndex(bool lt94) const
    {
        const GuidedCatalog catalog = GuidedCatalog::of(&m_shipped, 0);
        for (qsizetype i = 0; i < catalog.size(); ++i) {
            const bool isLt94 = guidedIsLt94Fishmeal(catalog.at(i), catalog.searchText(i));
            // The second half of the condition matters for lt94 == false alone: without the
            // semolina test the first ingredient that is not LT94 would do, whatever it is.
            if (isLt94 == lt94 && (lt94 || catalog.searchText(i).contains(QLatin1String("semolina"))))
                return int(i);
        }
        return -1;
    }
    // Makes a substitution row as the page receives it: kind 6, with catalogIndex as the
    // ingredient being replaced and replacementIndex as the one put in its place. The grams are
    // what the diversity warnings add up per substitute. The replacement name is the same for
    // every row, so rows differ in substitute through replacementIndex and not through the name.
    static GuidedReviewRow budgetRow(int replacement, double grams, bool checked, int mode = 0)
    {
        GuidedReviewRow row;
        row.kind = 6;
        row.checkable = true;
        row.checked = checked;
        row.catalogIndex = 0;
        row.replacementIndex = replacement;
        row.replaceAmount = grams;
        row.mode = mode;
        row.replacementName = QStringLiteral("Substitute");
        row.text = QStringLiteral("  Premium → Substitute — %1 g").arg(grams);
        return row;
    }

    IngredientCatalog m_shipped;
};

void TestGuidedReviewPage::initTestCase()
{
    // The loader reports through its return value: an empty string is success, and other text is
    // the reason shown when the run stops here.
    const QString failure = TestSupport::loadBuiltInCatalogAndKnowledge(&m_shipped);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestGuidedReviewPage::freeExperimentSummary()
{
    GuidedReviewInput input = boilie(QString());
    input.guided = false;
    // A name made of blanks has to be treated like an empty one and shown as "(unnamed)". The
    // purpose below carries markup on purpose: user text must reach the page escaped, as
    // &lt;b&gt;, or it would change the formatting of the summary.
    input.name = QStringLiteral("  ");
    input.usagePurpose = QStringLiteral("Hookbait <b>");
    const QString html = guidedReviewPageHtml(input);
    QVERIFY(html.contains(QStringLiteral("<b>Name:</b> (unnamed)")));
    QVERIFY(html.contains(QStringLiteral("<b>Mode:</b> Free Experiment")));
    QVERIFY(html.contains(QStringLiteral("Hookbait &lt;b&gt;")));
    QVERIFY(html.contains(QStringLiteral("This will create a blank Lab recipe with no suggested ingredients.")));
    // With guided off, the strategy part of the guided summary must be absent as well, not just
    // left without values.
    QVERIFY(!html.contains(QStringLiteral("Strategy")));
}

void TestGuidedReviewPage::eggSystemEstimates_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<double>("eggLiquid");
    QTest::addColumn<QStringList>("expected");
    // The first two rows expect the same figures: an egg setting of 0 counts as not set and gives
    // the 55 ml result of 88 g powder and 298 ml water per kg, not an estimate of zero. The string
    // literals are stored as QString by Qt Test, which matches the column type that QFETCH asks
    // for.
    QTest::addRow("powder at 55 ml") << "Whole egg powder + water" << 55.0
                                     << QStringList{"Whole egg powder: ~88 g/kg", "Extra water: ~298 ml/kg"};
    QTest::addRow("powder without a setting") << "Whole egg powder + water" << 0.0
                                              << QStringList{"Whole egg powder: ~88 g/kg", "Extra water: ~298 ml/kg"};
    QTest::addRow("fresh eggs") << "Fresh eggs" << 55.0 << QStringList{"Estimated eggs: ~7 / kg"};
    QTest::addRow("manual") << "Manual / no egg guidance" << 55.0 << QStringList{"Egg/water not adjusted"};
}

void TestGuidedReviewPage::eggSystemEstimates()
{
    QFETCH(QString, system);
    QFETCH(double, eggLiquid);
    QFETCH(QStringList, expected);
    GuidedReviewInput input = boilie(QString());
    // The catalog is emptied, so no ingredient can supply these figures; they have to come from
    // the egg system and the egg setting.
    input.catalog = {};
    input.eggSystem = system;
    input.eggLiquidMl = eggLiquid;
    const QString html = guidedReviewPageHtml(input);
    for (const QString &text : expected)
        QVERIFY2(html.contains(text), qPrintable(text));
    // Compared in both directions: the sentence must appear for the manual system and must be
    // absent for the others, where it would contradict the estimates.
    QCOMPARE(html.contains(QStringLiteral("Egg/water not adjusted")), system.startsWith(QLatin1String("Manual")));
}

void TestGuidedReviewPage::referenceHydration_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("eggs");
    QTest::addColumn<QString>("water");
    QTest::addColumn<bool>("dryEggNote");
    // The selected egg system does not decide alone. Fresh eggs give a boilie 7.0 eggs and no
    // extra water, and powder moves the liquid to 298 ml of water with 0.0 eggs. The pop-up also
    // has fresh eggs selected, yet its base already holds dry egg, so it must show 0.0 eggs and
    // 480 ml of water.
    QTest::addRow("boilie fresh") << 0 << "Fresh eggs" << "Eggs per kg: 7.0" << "Extra water: 0 ml/kg" << false;
    QTest::addRow("boilie powder") << 0 << "Whole egg powder + water" << "Eggs per kg: 0.0"
                                   << "Extra water: 298 ml/kg" << false;
    QTest::addRow("pop-up on a dry-egg base") << 2 << "Fresh eggs" << "Eggs per kg: 0.0" << "Extra water: 480 ml/kg"
                                              << true;
}

void TestGuidedReviewPage::referenceHydration()
{
    QFETCH(int, type);
    QFETCH(QString, system);
    QFETCH(QString, eggs);
    QFETCH(QString, water);
    QFETCH(bool, dryEggNote);
    // The boilie rows name their style. The pop-up row passes an empty style id, so the reference
    // has to be found from the type and the usage purpose, which is why the purpose is replaced
    // below.
    GuidedReviewInput input = boilie(type == 0 ? QStringLiteral("boilie_balanced_commercial_feeding") : QString());
    input.type = type;
    if (type == 2) {
        input.usagePurpose = QStringLiteral("Pop-up hookbait");
        input.primary = QStringLiteral("Popup balanced");
    }
    input.eggSystem = system;
    // Resolves the same reference beside the page, to prove first that the plan is valid and has,
    // or lacks, the dry-egg base. If a catalog change breaks that premise, the test stops here and
    // not at a hydration figure.
    const GuidedReferencePlan plan = guidedResolveReferencePlan(
        guidedSelectReferenceStyle(type, input.styleId, input.usagePurpose), input.catalog);
    QVERIFY(plan.valid);
    QCOMPARE(guidedPlanHasDryEggPopupBase(plan), dryEggNote);
    GuidedReviewCounts counts;
    const QString html = guidedReviewPageHtml(input, &counts);
    QVERIFY(counts.referenceMode);
    // The whole page is the failure message, since a missing sentence says little without the
    // figures that were printed instead.
    QVERIFY2(html.contains(eggs), qPrintable(html));
    QVERIFY2(html.contains(water), qPrintable(html));
    QCOMPARE(html.contains(QStringLiteral("Dry-egg base hydration is handled by extra water.")), dryEggNote);
    // No rows were appended, so the page must say that the recipe is the reference base alone.
    QVERIFY(html.contains(QStringLiteral("No extras selected. The recipe will use the reference base only.")));
}

void TestGuidedReviewPage::budgetDiversityWarnings_data()
{
    QTest::addColumn<bool>("lt94");
    QTest::addColumn<QList<double>>("grams");
    QTest::addColumn<bool>("sameSubstitute");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<bool>("manyWarning");
    // The warning looks at the grams that land on one substitute: 45 + 45 = 90 g raises it and 40
    // + 40 = 80 g does not. The same 90 g spread over two substitutes raises none. LT94 counts
    // twice, once for the shared substitute and once for adding LT94/Fishmeal. The warning about
    // many substitutions starts at five checked rows and is not part of diversityWarnings, hence 0
    // in the last row.
    QTest::addRow("2 x 45 g of one substitute") << false << QList<double>{45, 45} << true << 1 << false;
    QTest::addRow("2 x 40 g of one substitute") << false << QList<double>{40, 40} << true << 0 << false;
    QTest::addRow("2 x 45 g of two substitutes") << false << QList<double>{45, 45} << false << 0 << false;
    QTest::addRow("2 x 45 g of LT94") << true << QList<double>{45, 45} << true << 2 << false;
    QTest::addRow("four rows") << false << QList<double>{10, 10, 10, 10} << false << 0 << false;
    QTest::addRow("five rows") << false << QList<double>{10, 10, 10, 10, 10} << false << 0 << true;
}

void TestGuidedReviewPage::budgetDiversityWarnings()
{
    QFETCH(bool, lt94);
    QFETCH(QList<double>, grams);
    QFETCH(bool, sameSubstitute);
    QFETCH(int, warnings);
    QFETCH(bool, manyWarning);
    const int substitute = findIndex(lt94);
    QVERIFY(substitute >= 0);
    GuidedReviewInput input = boilie(QStringLiteral("boilie_marine_fishmeal_feeding"));
    input.budget = QStringLiteral("Economy");
    // For different substitutes the rows take the catalog entries that follow the one found: with
    // four rows, substitute + 1 to substitute + 4. The cases without LT94 thus also need those
    // neighbours to raise no LT94/Fishmeal warning.
    for (qsizetype i = 0; i < grams.size(); ++i)
        input.rows.append(budgetRow(sameSubstitute ? substitute : substitute + int(i) + 1, grams.at(i), true));
    // An unchecked row with the same substitute and 200 g. If the page added it to the sums, the 2
    // x 40 g case would rise from 80 g to 280 g and warn; it may show up in the unchecked count
    // alone.
    input.rows.append(budgetRow(substitute, 200.0, false, 1));
    GuidedReviewCounts counts;
    const QString html = guidedReviewPageHtml(input, &counts);
    QVERIFY(counts.referenceMode);
    QCOMPARE(counts.diversityWarnings, warnings);
    QCOMPARE(html.contains(QStringLiteral("Several Budget substitutions use the same replacement ingredient.")),
             warnings > 0);
    // Must hold in both directions, so a warning about LT94 for other substitutes fails too.
    QCOMPARE(html.contains(QStringLiteral("Several substitutions add LT94/Fishmeal.")), lt94);
    QCOMPARE(html.contains(QStringLiteral(
                 "Many Budget substitutions are selected. This may reduce the original profile identity.")),
             manyWarning);
    QVERIFY(html.contains(QStringLiteral("Selected: %1").arg(grams.size())));
    QVERIFY(html.contains(QStringLiteral("Unchecked: 1")));
    QVERIFY(html.contains(QStringLiteral("Mode: replacements / partial splits")));
}

void TestGuidedReviewPage::substitutionsOutsideEconomyAreIgnored()
{
    GuidedReviewInput input = boilie(QStringLiteral("boilie_marine_fishmeal_feeding"));
    input.budget = QStringLiteral("Balanced");
    // The flag and the checked row both claim a selected substitution, as after a budget that was
    // changed late. Outside Economy the page has to say that it is ignored and must not count it
    // as selected.
    input.hasSelectedBudgetSubstitutions = true;
    input.rows.append(budgetRow(findIndex(false), 45.0, true));
    const QString html = guidedReviewPageHtml(input);
    QVERIFY(html.contains(QStringLiteral("ignored because Budget is not Economy.")));
    QVERIFY(!html.contains(QStringLiteral("Selected: 1")));
    QVERIFY(html.contains(QStringLiteral("Balanced budget is neutral guidance.")));
}

void TestGuidedReviewPage::referenceCountsSplitRows()
{
    GuidedReviewInput input = boilie(QStringLiteral("boilie_balanced_commercial_feeding"));
    const GuidedReferencePlan plan = guidedResolveReferencePlan(
        guidedSelectReferenceStyle(0, input.styleId, input.usagePurpose), input.catalog);
    // The liquid line is needed below, where first() is called on the list; an empty list would
    // break a precondition of QList.
    QVERIFY(plan.valid && !plan.liquidLines.isEmpty());
    // Holds the ingredients of the reference itself, dry and liquid, so that the extras chosen
    // below are real additions and not lines of the base.
    QSet<int> planIndices;
    for (const GuidedReferencePlanLine &line : plan.dryLines + plan.liquidLines)
        planIndices.insert(line.catalogIndex);
    const auto row = [](int kind, int index) {
        GuidedReviewRow r;
        r.kind = kind;
        r.checkable = true;
        r.checked = true;
        r.catalogIndex = index;
        r.amount = 20.0;
        return r;
    };
    // One liquid of the reference goes in as kind 2. The page must count it under the optional
    // reference liquids and keep it out of the extras, which are kind 3.
    input.rows.append(row(2, plan.liquidLines.first().catalogIndex));
    int extras = 0;
    // Takes the first three dry ingredients outside the plan. Liquids are skipped because they
    // would raise checkedExtras but not checkedDryExtras, and both are expected to be 3.
    for (int i = 0; i < input.catalog.size() && extras < 3; ++i) {
        if (planIndices.contains(i) || input.catalog.texts->isLiquid(i))
            continue;
        input.rows.append(row(3, i));
        ++extras;
    }
    GuidedReviewCounts counts;
    const QString html = guidedReviewPageHtml(input, &counts);
    QCOMPARE(counts.checkedReferenceLiquids, 1);
    QCOMPARE(counts.checkedExtras, 3);
    QCOMPARE(counts.checkedDryExtras, 3);
    QVERIFY(html.contains(QStringLiteral("Dry extras are limited so the reference recipe identity is preserved.")));
    QVERIFY(html.contains(QStringLiteral("<b>Checked optional reference liquids:</b> 1")));
    // The name is escaped here as well, because the page holds HTML and an ingredient name with an
    // ampersand would otherwise not be found.
    QVERIFY(html.contains(QStringLiteral("%1 — 20.0 ml").arg(input.catalog.at(plan.liquidLines.first().catalogIndex).name.toHtmlEscaped())));
    QVERIFY(!html.contains(QStringLiteral("No extras selected.")));
    // The dry extras replace part of the base, as the creation does: no sentence of the page puts them on top.
    QVERIFY(html.contains(QStringLiteral("Dry extras will replace part of the reference base.")));
    QVERIFY2(!html.contains(QStringLiteral("extras are added on top"))
                 && !html.contains(QStringLiteral("added on top of the reference base")),
             qPrintable(html));
}

void TestGuidedReviewPage::starterOffCountsCheckedRows()
{
    GuidedReviewInput input = boilie(QStringLiteral("boilie_balanced_commercial_feeding"));
    // Switching the starter amounts off must win over a valid style id: reference mode ends, the
    // three checked rows are still counted, and the total stays at 0 g/kg with no dry mix line.
    input.starterAmounts = false;
    for (int i = 0; i < 3; ++i) {
        GuidedReviewRow row;
        row.kind = 3;
        row.checkable = true;
        row.checked = true;
        row.catalogIndex = i;
        input.rows.append(row);
    }
    GuidedReviewCounts counts;
    const QString html = guidedReviewPageHtml(input, &counts);
    QVERIFY(!counts.referenceMode);
    QVERIFY(html.contains(QStringLiteral("<b>Selected:</b> 3")));
    QVERIFY(html.contains(QStringLiteral("<b>Starter amounts:</b> Off")));
    QVERIFY(html.contains(QStringLiteral("<b>Estimated starter total:</b> 0 g/kg")));
    QVERIFY(!html.contains(QStringLiteral("Dry mix")));
}

void TestGuidedReviewPage::oneDecimal_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // 12.25 and 0.25 are exact in binary, so these are true ties and must round away from zero, to
    // 12.3 and -0.3. A value that rounds to nothing must lose its sign: -0.01 gives "0.0", not
    // "-0.0".
    QTest::addRow("half up") << 12.25 << "12.3";
    QTest::addRow("whole") << 3.0 << "3.0";
    QTest::addRow("negative half") << -0.25 << "-0.3";
    QTest::addRow("tiny negative") << -0.01 << "0.0";
}

void TestGuidedReviewPage::oneDecimal()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(guidedFormatOneDecimal(value), text);
}

QTEST_GUILESS_MAIN(TestGuidedReviewPage)
#include "TestGuidedReviewPage.moc"
