/*
 * Tests the path from a built-in reference style to a finished plan of dry and liquid lines.
 * Styles are scaled to 1000 g dry and chosen by type and id; each style line's aliases are then
 * resolved to a catalog entry, lines on the same ingredient are merged, and the wafter base is
 * capped at 300 g. The tests take these steps one at a time, then run whole plans through
 * guidedResolveReferencePlan(). Much of the reasoning is visible only in the log, so a LogCapture
 * is opened before the call and its tagged lines are counted.
 */
#include "core/Ingredient.h"
#include "guided/GuidedReferencePlan.h"
#include "guided/GuidedReferenceStyles.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/ScopedSwitch.h"

#include <QTest>

#include <cmath>


namespace {

Ingredient make(const QString &id, const QString &name, const QString &tab = QStringLiteral("dry"))
{
    Ingredient ingredient;
    ingredient.id = id;
    ingredient.name = name;
    ingredient.form = knownRecipeLineType(tab);
    return ingredient;
}

// Returns a copy, so a test may edit the style freely. An unknown id gives an empty style, which a
// caller that indexes dryLines must not run into.
GuidedReferenceStyle styleById(const QString &id)
{
    for (const GuidedReferenceStyle &style : guidedReferenceStyles()) {
        if (style.id == id)
            return style;
    }
    return {};
}

// Returns the first line with that name and does not add up later ones, so an unmerged duplicate
// shows up as too small an amount.
double dryAmountOf(const GuidedReferencePlan &plan, const QString &name)
{
    for (const GuidedReferencePlanLine &line : plan.dryLines) {
        if (line.name == name)
            return line.amount;
    }
    // NaN cannot be confused with a real amount, whereas 0 could be one.
    return std::nan("");
}

/** A catalog holding every name the pop-up base style asks for. */
IngredientCatalog popupCatalog()
{
    // The order matters: popupPlanHoldsTheBaseOnce() expects the base first and the lines in
    // catalog order. The airball entry is there to be passed over although its name also reads
    // like a base mix.
    return {make(QStringLiteral("popup_plain_base_mix_whole_egg_powder"),
                 QStringLiteral("Popup Plain Base Mix with Whole Egg Powder")),
            make(QStringLiteral("acid_casein"), QStringLiteral("Acid Casein")),
            make(QStringLiteral("brewers_yeast"), QStringLiteral("Brewers Yeast")),
            make(QStringLiteral("egg_albumin"), QStringLiteral("Egg Albumin")),
            make(QStringLiteral("vanilla_powder"), QStringLiteral("Vanilla Powder")),
            make(QStringLiteral("betaine"), QStringLiteral("Betaine")),
            make(QStringLiteral("colour_powder"), QStringLiteral("Colour Powder")),
            make(QStringLiteral("sea_salt"), QStringLiteral("Sea Salt")),
            make(QStringLiteral("airball"), QStringLiteral("Airball Popup Base Mix")),
            make(QStringLiteral("flavour"), QStringLiteral("Scopex Flavour"), QStringLiteral("liquid")),
            make(QStringLiteral("sweetener"), QStringLiteral("Liquid Sweetener"), QStringLiteral("liquid")),
            make(QStringLiteral("liquid_yeast_extract"), QStringLiteral("Liquid Yeast Extract"), QStringLiteral("liquid"))};
}

} // namespace

// Lets a whole catalog be a test data column.
Q_DECLARE_METATYPE(IngredientCatalog)

class TestGuidedReferencePlan : public QObject
{
    Q_OBJECT

private slots:
    void stylesAreNormalisedToOneKilogram()
    {
        const QList<GuidedReferenceStyle> styles = guidedReferenceStyles();
        // Adding or removing a built-in style has to be matched here.
        QCOMPARE(styles.size(), 10);
        for (const GuidedReferenceStyle &style : styles) {
            // Only dry lines count towards the kilogram, and both loops also check that no line
            // sits in the wrong list.
            double dry = 0.0;
            for (const GuidedReferenceLine &line : style.dryLines) {
                QVERIFY(!line.liquid);
                dry += line.amount;
            }
            for (const GuidedReferenceLine &line : style.liquidLines)
                QVERIFY(line.liquid);
            // Scaled amounts are rarely exact in binary, hence the tolerance. On failure the
            // message names the style and its actual sum.
            QVERIFY2(std::abs(dry - 1000.0) < 1e-9, qPrintable(style.id + QStringLiteral(" %1").arg(dry)));
        }
        // LT94 150 g of a 970 g formula.
        QVERIFY(TestSupport::isNear(styles.first().dryLines.first().amount, 150.0 * 1000.0 / 970.0, 1e-9));
        // 150 * 1000 / 970 is 154.639..., which shows as 154.64.
        QCOMPARE(QString::number(styles.first().dryLines.first().amount, 'f', 2), QStringLiteral("154.64"));
        // Liquid lines keep their millilitres.
        QCOMPARE(styles.first().liquidLines.first().amount, 20.0);
    }

    void addReferenceStyleScaling_data()
    {
        QTest::addColumn<QList<double>>("dry");
        QTest::addColumn<QList<double>>("expected");
        // The factor is 1000 divided by the dry sum: 300 + 200 = 500 gives 2, hence 600 and 400. A
        // sum of zero has no such factor, so those amounts must come back as they were.
        QTest::addRow("already 1000") << QList<double>{400, 600} << QList<double>{400, 600};
        QTest::addRow("500 doubles") << QList<double>{300, 200} << QList<double>{600, 400};
        QTest::addRow("no dry amounts") << QList<double>{0, 0} << QList<double>{0, 0};
        QTest::addRow("no dry lines") << QList<double>{} << QList<double>{};
    }

    void addReferenceStyleScaling()
    {
        QFETCH(QList<double>, dry);
        QFETCH(QList<double>, expected);
        GuidedReferenceStyle style;
        style.id = QStringLiteral("t");
        for (double amount : dry)
            style.dryLines << guidedDryReferenceLine({QStringLiteral("x")}, amount);
        // A liquid line goes along in every row to show that scaling leaves it alone; in the 500 g
        // row it would otherwise become 14.
        style.liquidLines << guidedLiquidReferenceLine({QStringLiteral("y")}, 7.0);
        QList<GuidedReferenceStyle> styles;
        guidedAddReferenceStyle(styles, style);
        QCOMPARE(styles.size(), 1);
        QList<double> got;
        for (const GuidedReferenceLine &line : styles.first().dryLines)
            got << line.amount;
        // The rows lead to factors of 1 and 2, so the results are compared without a tolerance.
        QCOMPARE(got, expected);
        QCOMPARE(styles.first().liquidLines.first().amount, 7.0);
    }

    void selectStyle_data()
    {
        // Type 0 stands for boilie, 1 for wafter and 2 for pop-up.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("styleId");
        QTest::addColumn<QString>("expected");
        // Blanks around the id are trimmed, but letter case counts. An id that is not a boilie
        // style falls back to the balanced commercial one rather than to nothing.
        QTest::addRow("spicy with blanks") << 0 << QStringLiteral(" boilie_spicy_feeding ")
                                           << QStringLiteral("boilie_spicy_feeding");
        QTest::addRow("other case falls back") << 0 << QStringLiteral("Boilie_Spicy_Feeding")
                                               << QStringLiteral("boilie_balanced_commercial_feeding");
        QTest::addRow("only boilie styles") << 0 << QStringLiteral("popup_base_default")
                                            << QStringLiteral("boilie_balanced_commercial_feeding");
        QTest::addRow("wafter ignores the id") << 1 << QString() << QStringLiteral("wafter_base_default");
        QTest::addRow("pop-up ignores the id") << 2 << QStringLiteral("boilie_spicy_feeding")
                                               << QStringLiteral("popup_base_default");
        // A type outside the three gives an empty style, not the boilie fallback.
        QTest::addRow("unknown type") << 3 << QStringLiteral("boilie_spicy_feeding") << QString();
    }

    void selectStyle()
    {
        QFETCH(int, type);
        QFETCH(QString, styleId);
        QFETCH(QString, expected);
        LogCapture log("qvn.guided.builder");
        const GuidedReferenceStyle style = guidedSelectReferenceStyle(type, styleId, QStringLiteral("Feeding"));
        QCOMPARE(style.id, expected);
        // The selection is logged even when nothing was selected; the id after
        // selectedReferenceId= is then empty.
        if (expected.isEmpty())
            QVERIFY(style.dryLines.isEmpty() && style.liquidLines.isEmpty());
        const QStringList lines = log.linesContaining(QStringLiteral("[LAB_GUIDED_REFERENCE_SELECT_TYPE]"));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QStringLiteral("selectedReferenceId=") + expected), qPrintable(lines.first()));
        QVERIFY2(lines.first().contains(QStringLiteral("usage=Feeding")), qPrintable(lines.first()));
    }

    void aliasTextTests()
    {
        // "up" and "with" drop out, and so does the two-letter "CS", which leaves no tokens at
        // all. The order of the words is kept.
        QCOMPARE(guidedAliasTokens(QStringLiteral("Pop-up Plain Base Mix with Whole Egg Powder")),
                 (QStringList{QStringLiteral("pop"), QStringLiteral("plain"), QStringLiteral("base"),
                              QStringLiteral("mix"), QStringLiteral("whole"), QStringLiteral("egg"),
                              QStringLiteral("powder")}));
        QCOMPARE(guidedAliasTokens(QStringLiteral("CS")), QStringList());
        // The second alias is enough to qualify the line, and the underscore does not matter.
        // Without "plain", as in the next check, a pop-up base mix does not count.
        QVERIFY(guidedIsPopupPlainBaseLine(guidedDryReferenceLine({QStringLiteral("x"),
                                                                   QStringLiteral("Popup_Plain base")}, 1)));
        QVERIFY(!guidedIsPopupPlainBaseLine(guidedDryReferenceLine({QStringLiteral("Pop-up Base Mix")}, 1)));
        QVERIFY(guidedIsEggPowderText(QStringLiteral("whole egg powder")));
        QVERIFY(!guidedIsEggPowderText(QStringLiteral("egg albumin")));
    }

    void resolveAliasPasses_data()
    {
        // Resolving tries exact matches, then containment, then shared tokens. The pass column
        // names the one that must succeed and is empty where the alias stays unresolved.
        QTest::addColumn<IngredientCatalog>("catalog");
        QTest::addColumn<QStringList>("aliases");
        QTest::addColumn<bool>("liquid");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("pass");
        const Ingredient semolina = make(QStringLiteral("semolina"), QStringLiteral("Semolina"));
        // Entries 1 and 2 both equal the alias once case is ignored, so the earlier one is taken.
        QTest::addRow("exact, lower index wins")
            << IngredientCatalog{make(QStringLiteral("x"), QStringLiteral("Rice")), semolina,
                                 make(QStringLiteral("s2"), QStringLiteral("SEMOLINA"))}
            << QStringList{QStringLiteral("semolina")} << false << 1 << QStringLiteral("exact");
        QTest::addRow("exact by id") << IngredientCatalog{make(QStringLiteral("CSL"), QStringLiteral("Steep"),
                                                               QStringLiteral("liquid"))}
                                     << QStringList{QStringLiteral("csl")} << true << 0 << QStringLiteral("exact");
        // Entry 1 contains the first alias and entry 0 the second. The answer 0 shows that the
        // catalog is walked on the outside and the aliases on the inside.
        QTest::addRow("contains, earliest catalog entry wins over alias order")
            << IngredientCatalog{make(QStringLiteral("a"), QStringLiteral("Fine Maize Flour")),
                                 make(QStringLiteral("b"), QStringLiteral("Coarse Semolina"))}
            << QStringList{QStringLiteral("Semolina"), QStringLiteral("Maize Flour")} << false << 0
            << QStringLiteral("contains");
        // "PG" does occur in "PG Blend", but an alias this short would hit too many unrelated
        // names, so containment is not accepted for it.
        QTest::addRow("two-letter alias only exact")
            << IngredientCatalog{make(QStringLiteral("a"), QStringLiteral("PG Blend"), QStringLiteral("liquid"))}
            << QStringList{QStringLiteral("PG")} << true << -1 << QString();
        // A short catalog name is not found inside a longer alias ("Oil" inside "Fish Oil").
        QTest::addRow("short name inside alias")
            << IngredientCatalog{make(QStringLiteral("x1"), QStringLiteral("Oi"), QStringLiteral("oil"))}
            << QStringList{QStringLiteral("Fish Oil")} << true << -1 << QString();
        // Containment works in both directions, and three letters are enough where the two of "Oi"
        // were not. The row also shows that the oil form may fill a liquid line.
        QTest::addRow("name inside alias")
            << IngredientCatalog{make(QStringLiteral("x1"), QStringLiteral("Oil"), QStringLiteral("oil"))}
            << QStringList{QStringLiteral("Fish Oil")} << true << 0 << QStringLiteral("contains");
        // Neither text contains the other because the word order differs, so the match rests on
        // the words they share.
        QTest::addRow("tokens")
            << IngredientCatalog{make(QStringLiteral("x"), QStringLiteral("Fishmeal, low temperature"))}
            << QStringList{QStringLiteral("Low Temperature Fishmeal")} << false << 0 << QStringLiteral("tokens");
        // Id and name both match exactly, yet the form still decides: a liquid ingredient cannot
        // fill a dry line.
        QTest::addRow("form rejects a liquid for a dry line")
            << IngredientCatalog{make(QStringLiteral("csl"), QStringLiteral("CSL"), QStringLiteral("liquid"))}
            << QStringList{QStringLiteral("CSL")} << false << -1 << QString();
    }

    void resolveAliasPasses()
    {
        QFETCH(IngredientCatalog, catalog);
        QFETCH(QStringList, aliases);
        QFETCH(bool, liquid);
        QFETCH(int, expected);
        QFETCH(QString, pass);
        LogCapture log("qvn.guided.builder");
        GuidedReferenceStyle style;
        style.id = QStringLiteral("boilie_x");
        QCOMPARE(guidedResolveReferenceAlias(GuidedCatalog::of(&catalog, 0), aliases, liquid, style), expected);
        if (expected >= 0) {
            // The pass name is searched directly after the tag, so a hit from a different pass
            // does not count. An unresolved alias leaves one MISSING line instead.
            const QStringList lines = log.linesContaining(QStringLiteral("[LAB_GUIDED_REFERENCE_RESOLVE] pass=") + pass);
            QCOMPARE(lines.size(), 1);
        } else {
            QCOMPARE(log.linesContaining(QStringLiteral("[LAB_GUIDED_REFERENCE_MISSING]")).size(), 1);
        }
    }

    // With no catalog there is nothing to search, so the result is -1 without a MISSING line,
    // unlike a search that fails in a real catalog.
    void resolveAliasWithoutCatalog()
    {
        LogCapture log("qvn.guided.builder");
        QCOMPARE(guidedResolveReferenceAlias(GuidedCatalog{}, {QStringLiteral("x")}, false, {}), -1);
        QVERIFY(log.lines().isEmpty());
    }

    void airballIsRefusedForBases_data()
    {
        QTest::addColumn<QString>("styleId");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("reason");
        // The style decides which reason is logged: a pop-up base style names the airball, a
        // boilie style reports a wrong pop-up base. An alias that asks for airball itself lifts
        // the refusal.
        QTest::addRow("base style") << QStringLiteral("popup_base_default") << QStringLiteral("Pop-up Base Mix") << -1
                                    << QStringLiteral("REJECT_AIRBALL_FOR_BASE");
        QTest::addRow("boilie style, no airball alias") << QStringLiteral("boilie_x") << QStringLiteral("Base Mix")
                                                        << -1 << QStringLiteral("REJECT_WRONG_POPUP_BASE");
        QTest::addRow("alias asks for airball") << QStringLiteral("popup_base_default") << QStringLiteral("Airball")
                                                << 0 << QString();
    }

    void airballIsRefusedForBases()
    {
        QFETCH(QString, styleId);
        QFETCH(QString, alias);
        QFETCH(int, expected);
        QFETCH(QString, reason);
        const IngredientCatalog catalog{make(QStringLiteral("airball"), QStringLiteral("AirBall Base Mix"))};
        GuidedReferenceStyle style;
        style.id = styleId;
        LogCapture log("qvn.guided.builder");
        // An accepted candidate comes back as its catalog position, here 0, and a refused one as
        // -1.
        QCOMPARE(guidedAcceptReferenceCandidate(GuidedCatalog::of(&catalog, 0), style, false, {alias}, 0, alias, "exact"),
                 expected);
        // The accepted row has no reason to look for. A refusal must show both its reason and the
        // reject tag exactly once.
        if (!reason.isEmpty()) {
            QCOMPARE(log.linesContaining(reason).size(), 1);
            QCOMPARE(log.linesContaining(QStringLiteral("[LAB_GUIDED_REFERENCE_RESOLVE_REJECT_FORM]")).size(), 1);
        }
    }

    void popupPlanHoldsTheBaseOnce()
    {
        const IngredientCatalog catalog = popupCatalog();
        LogCapture log("qvn.guided.builder");
        const GuidedReferencePlan plan
            = guidedResolveReferencePlan(styleById(QStringLiteral("popup_base_default")), GuidedCatalog::of(&catalog, 0));
        QVERIFY(plan.valid);
        // The catalog has nine dry entries; the airball one stays out, which leaves eight.
        QCOMPARE(plan.dryLines.size(), 8);
        QCOMPARE(plan.dryLines.first().name, QStringLiteral("Popup Plain Base Mix with Whole Egg Powder"));
        // With 822 g in the base, the other seven dry lines share 178 g to reach 1000.
        QVERIFY(TestSupport::isNear(plan.dryLines.first().amount, 822.0, 1e-9));
        QVERIFY(TestSupport::isNear(plan.dryTotal, 1000.0, 1e-9));
        QCOMPARE(plan.liquidLines.size(), 3);
        for (const GuidedReferencePlanLine &line : plan.dryLines)
            QVERIFY2(!line.name.contains(QStringLiteral("Airball")), qPrintable(line.name));
        // One line carries the whole base: nothing to merge.
        QVERIFY(log.linesContaining(QStringLiteral("[LAB_GUIDED_REFERENCE_MERGE_SAME_CATALOG]")).isEmpty());
        // This line is logged for a dry total that misses 1000, which would mean that an alias no
        // longer finds its entry.
        QVERIFY(log.linesContaining(QStringLiteral("[LAB_GUIDED_REFERENCE_EXACT_FORMULA_NOT_1000]")).isEmpty());
        QVERIFY(guidedPlanHasDryEggPopupBase(plan));
        // Lines come in catalog order.
        for (qsizetype i = 1; i < plan.dryLines.size(); ++i)
            QVERIFY(plan.dryLines[i - 1].catalogIndex < plan.dryLines[i].catalogIndex);
    }

    void wafterLinesOnOneIngredientMerge()
    {
        // Line 3 offers maize flour in place of wholemeal flour; without "Wholemeal Flour" and
        // "Corn Flour" in the catalog, lines 3 and 13 both land on Maize Flour.
        GuidedReferenceStyle style = styleById(QStringLiteral("wafter_base_default"));
        style.dryLines[2].aliases = {QStringLiteral("Wholemeal Flour"), QStringLiteral("Maize Flour")};
        const IngredientCatalog catalog{make(QStringLiteral("popup_plain_base_mix_whole_egg_powder"),
                                             QStringLiteral("Popup Plain Base Mix with Whole Egg Powder")),
                                        make(QStringLiteral("semolina"), QStringLiteral("Semolina")),
                                        make(QStringLiteral("maize_flour"), QStringLiteral("Maize Flour"))};
        const GuidedReferencePlan plan = guidedResolveReferencePlan(style, GuidedCatalog::of(&catalog, 0));
        // The style has many more dry lines than the catalog has entries, yet the plan ends with
        // one line per ingredient. The 170 g of maize flour below is the sum of two style lines.
        QCOMPARE(plan.dryLines.size(), 3);
        QVERIFY(TestSupport::isNear(dryAmountOf(plan, QStringLiteral("Maize Flour")), 170.0, 1e-9));
        QVERIFY(TestSupport::isNear(dryAmountOf(plan, QStringLiteral("Popup Plain Base Mix with Whole Egg Powder")),
                                    300.0, 1e-9));
    }

    void wafterBaseCap_data()
    {
        QTest::addColumn<QList<double>>("baseAmounts");
        QTest::addColumn<int>("targets");
        QTest::addColumn<double>("expectedBase");
        QTest::addColumn<double>("expectedTarget");
        // The bases hold 200 + 160 = 360 g, 60 over the cap. Each of the two targets receives 30
        // and goes from 100 to 130.
        QTest::addRow("360 g, two targets") << QList<double>{200, 160} << 2 << 300.0 << 130.0;
        // An excess as small as 0.04 g is tolerated and moves nothing.
        QTest::addRow("300.04 g left alone") << QList<double>{300.04} << 2 << 300.04 << 100.0;
        // Without a target the excess has nowhere to go, so the base stays at 360 and the dry
        // total is not cut.
        QTest::addRow("no target, nothing moves") << QList<double>{360} << 0 << 360.0 << 0.0;
    }

    void wafterBaseCap()
    {
        QFETCH(QList<double>, baseAmounts);
        QFETCH(int, targets);
        QFETCH(double, expectedBase);
        QFETCH(double, expectedTarget);
        GuidedReferencePlan plan;
        plan.referenceId = QStringLiteral("wafter_base_default");
        int index = 0;
        // Braced initialisers are evaluated left to right, so arg(index) sees the raised value:
        // catalog index 0 is named "Base 1".
        for (double amount : baseAmounts)
            plan.dryLines.append({index++, QStringLiteral("Popup Base Mix"), QStringLiteral("Base %1").arg(index), amount,
                                  false});
        const QStringList targetNames{QStringLiteral("Semolina"), QStringLiteral("CLO Birdfood")};
        for (int t = 0; t < targets; ++t)
            plan.dryLines.append({index++, targetNames[t], targetNames[t], 100.0, false});
        plan.dryLines.append({index++, QStringLiteral("Betaine"), QStringLiteral("Betaine"), 10.0, false});
        // The plan is built by hand, so its total has to be filled in before the cap runs. The cap
        // only moves grams between lines and must leave that total unchanged.
        for (const GuidedReferencePlanLine &line : std::as_const(plan.dryLines))
            plan.dryTotal += line.amount;
        const double totalBefore = plan.dryTotal;

        guidedApplyWafterBaseCap(plan);

        double base = 0.0;
        // Bases were appended first, then targets, then betaine, so positions alone tell the three
        // groups apart.
        for (qsizetype i = 0; i < baseAmounts.size(); ++i)
            base += plan.dryLines[i].amount;
        QVERIFY2(TestSupport::isNear(base, expectedBase, 1e-9), qPrintable(QString::number(base)));
        for (int t = 0; t < targets; ++t)
            QVERIFY(TestSupport::isNear(plan.dryLines[baseAmounts.size() + t].amount, expectedTarget, 1e-9));
        QVERIFY(TestSupport::isNear(plan.dryTotal, totalBefore, 1e-9));
        // Betaine is neither base nor target and must keep its 10 g, even in the row where no
        // target exists.
        QCOMPARE(plan.dryLines.last().amount, 10.0);
    }

    void lineKey_data()
    {
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("liquid");
        QTest::addColumn<QString>("key");
        // The key joins reference id, line position, alias, name, amount with one decimal and
        // form. Texts are put in lower case.
        QTest::addRow("betaine") << QStringLiteral("Betaine") << QStringLiteral("Betaine HCl") << 10.0 << false
                                 << QStringLiteral("popup_base_default|0|betaine|betaine hcl|10.0|dry");
        // 12.25 is exact in binary, so this is a true tie; rounding half to even would give 12.2.
        QTest::addRow("rounds half up") << QStringLiteral("Betaine") << QStringLiteral("Betaine HCl") << 12.25 << false
                                        << QStringLiteral("popup_base_default|0|betaine|betaine hcl|12.3|dry");
        QTest::addRow("rounds down") << QStringLiteral("Betaine") << QStringLiteral("Betaine HCl") << 12.24 << false
                                     << QStringLiteral("popup_base_default|0|betaine|betaine hcl|12.2|dry");
        // A bar inside the name would look like a field separator, so it becomes a blank. Tabs and
        // repeated blanks shrink to one, and the ends are trimmed.
        QTest::addRow("bar and blanks in the name")
            << QStringLiteral(" CSL ") << QStringLiteral("Corn|Steep \t  Liquor") << 20.0 << true
            << QStringLiteral("popup_base_default|0|csl|corn steep liquor|20.0|liquid");
    }

    void lineKey()
    {
        QFETCH(QString, alias);
        QFETCH(QString, name);
        QFETCH(double, amount);
        QFETCH(bool, liquid);
        QFETCH(QString, key);
        // The catalog index 3 does not appear in the key, so the key does not depend on where the
        // ingredient stands in the catalog.
        const GuidedReferencePlanLine line{3, alias, name, amount, liquid};
        QCOMPARE(guidedReferenceLineKey(QStringLiteral("popup_base_default"), 0, line), key);
        // The same line at another position needs another key, otherwise two equal lines of a
        // style could not be told apart.
        QVERIFY(guidedReferenceLineKey(QStringLiteral("popup_base_default"), 1, line) != key);
    }

    void lineKeyLogsOnlyUnderTheSwitch()
    {
        const GuidedReferencePlanLine line{3, QStringLiteral("a"), QStringLiteral("b"), 1.0, false};
        {
            // The inner block ends this capture before the switch is turned on and the second
            // capture starts.
            LogCapture log("qvn.guided.builder");
            guidedReferenceLineKey(QStringLiteral("r"), 0, line);
            QVERIFY(log.linesContaining(QStringLiteral("[LAB_GUIDED_REFERENCE_LINE_KEY]")).isEmpty());
        }
        // The switch needs a name: a temporary would be destroyed at the end of this statement,
        // before the call it is meant for.
        ScopedSwitch on("QVN_DEBUG_GUIDED_BUILDER", QByteArray());
        LogCapture log("qvn.guided.builder");
        guidedReferenceLineKey(QStringLiteral("r"), 0, line);
        QCOMPARE(log.linesContaining(QStringLiteral("[LAB_GUIDED_REFERENCE_LINE_KEY]")).size(), 1);
    }

    void mergeDuplicates()
    {
        const IngredientCatalog catalog{make(QStringLiteral("a"), QStringLiteral("A")),
                                        make(QStringLiteral("b"), QStringLiteral("B"))};
        GuidedReferencePlan plan;
        plan.referenceId = QStringLiteral("r");
        plan.valid = true;
        // Lines with catalog index 0 add up to 10 + 5 = 15. Index 9 lies outside the two-entry
        // catalog, so that line goes by its name and joins the two -1 lines: 20 + 7 + 1 = 28.
        // Index 1 is valid and keeps its 3 g apart despite the same name. The two alias-only lines
        // give 2 + 4 = 6.
        plan.dryLines = {{0, QStringLiteral("first"), QStringLiteral("A"), 10, false},
                         {-1, QString(), QStringLiteral("Semolina"), 20, false},
                         {0, QStringLiteral("other"), QStringLiteral("Other"), 5, false},
                         {-1, QString(), QStringLiteral("  semolina "), 7, false},
                         {1, QString(), QStringLiteral("semolina"), 3, false},
                         {9, QString(), QStringLiteral("Semolina"), 1, false},
                         {-1, QStringLiteral("Alias"), QString(), 2, false},
                         {-1, QStringLiteral("alias"), QString(), 4, false},
                         {-1, QString(), QString(), 6, false},
                         {-1, QString(), QStringLiteral("Bad"), -3, false},
                         {-1, QString(), QStringLiteral("Nan"), std::nan(""), false}};
        plan.liquidLines = {{1, QString(), QStringLiteral("B"), 5, true}, {1, QString(), QStringLiteral("B"), 5, true}};
        LogCapture log("qvn.guided.builder");
        const GuidedReferencePlan merged
            = guidedMergeDuplicateReferenceLines(plan, GuidedCatalog::of(&catalog, 0), QStringLiteral("after_manual_and_budget"));
        QStringList got;
        for (const GuidedReferencePlanLine &line : merged.dryLines)
            got << QStringLiteral("%1=%2").arg(line.name).arg(line.amount);
        // The two "=6" entries differ in origin: the first is the merged alias pair, the second
        // the line with neither name nor alias, which has nothing to merge on. Bad amounts stay in
        // the plan as separate lines.
        QCOMPARE(got, (QStringList{QStringLiteral("A=15"), QStringLiteral("Semolina=28"), QStringLiteral("semolina=3"),
                                   QStringLiteral("=6"), QStringLiteral("=6"), QStringLiteral("Bad=-3"),
                                   QStringLiteral("Nan=nan")}));
        QCOMPARE(merged.dryLines.first().alias, QStringLiteral("first"));
        // Both liquid lines point to the same ingredient with equal amounts and still stay two,
        // because merging applies to dry lines.
        QCOMPARE(merged.liquidLines.size(), 2);
        QVERIFY(merged.valid);
        // The negative line counts in both totals; NaN in neither.
        QVERIFY(TestSupport::isNear(merged.dryTotal, 15 + 28 + 3 + 6 + 6 - 3, 1e-9));
        // Four lines were absorbed: "Other", the padded semolina, the one with index 9 and the
        // second alias.
        QCOMPARE(log.linesContaining(QStringLiteral("[LAB_GUIDED_REFERENCE_MERGE_DUPLICATE_LINE]")).size(), 4);
        // The two invalid amounts are -3 and NaN.
        QCOMPARE(log.linesContaining(QStringLiteral("skipReason=invalid_amount")).size(), 2);
        QCOMPARE(log.linesContaining(QStringLiteral("skipReason=empty_identity")).size(), 1);
    }

    void dryEggPopupBase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<bool>("detected");
        QTest::addRow("whole egg powder base") << QStringLiteral("Popup Plain Base Mix with Whole Egg Powder")
                                               << QString() << true;
        // Neither text mentions egg, so being a plain pop-up base is not enough.
        QTest::addRow("plain base only") << QStringLiteral("Popup Plain Base Mix") << QStringLiteral("Popup Base Mix")
                                         << false;
        // Name and alias are both read, and egg powder in either one is sufficient, even without a
        // pop-up word.
        QTest::addRow("egg powder in the alias only") << QString() << QStringLiteral("Egg Powder") << true;
    }

    void dryEggPopupBase()
    {
        QFETCH(QString, name);
        QFETCH(QString, alias);
        QFETCH(bool, detected);
        GuidedReferencePlan plan;
        plan.dryLines = {{0, alias, name, 800, false}};
        LogCapture log("qvn.guided.builder");
        QCOMPARE(guidedPlanHasDryEggPopupBase(plan), detected);
        // The result is logged as 0 or 1 in both cases, so the bool is turned into an int to build
        // the search text.
        QCOMPARE(log.linesContaining(QStringLiteral("detected=%1").arg(int(detected))).size(), 1);
    }

    // An empty style is what an unknown type yields, so it has to end in an invalid plan without
    // log lines, even when the catalog is full.
    void emptyStyleGivesAnInvalidPlanSilently()
    {
        const IngredientCatalog catalog = popupCatalog();
        LogCapture log("qvn.guided.builder");
        const GuidedReferencePlan plan = guidedResolveReferencePlan(GuidedReferenceStyle(), GuidedCatalog::of(&catalog, 0));
        QVERIFY(!plan.valid);
        QVERIFY(plan.dryLines.isEmpty());
        QVERIFY(log.lines().isEmpty());
    }
};

// Needs no GUI, and the .moc include has to follow the class because its Q_OBJECT code is
// generated from this source file.
QTEST_GUILESS_MAIN(TestGuidedReferencePlan)
#include "TestGuidedReferencePlan.moc"
