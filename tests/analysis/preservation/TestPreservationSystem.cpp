/*
 * Pins how recipe lines turn into preservation figures, from single words up to the debug trace
 * that compares formulas. A line is judged by its catalog row's preservation block where the role
 * of that block has a rule, and otherwise by the words of the line. The same factors per gram come
 * back in the later tests, so the power, strength formula and trace figures can be checked against
 * each other. Recipes and catalogs are built inside each test; the prepared catalog and the debug
 * switch are held by scope objects that must be alive before the call they influence.
 */
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include "analysis/preservation/PreservationCompareTrace.h"
#include "analysis/preservation/PreservationSystem.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/catalogprep/PreservationWords.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"

#include <QtTest>

using TestSupport::catalogLine;
using TestSupport::recipeLine;

namespace {

// The id doubles as the name, so a word rule sees the same text through either field. The default
// of -1.0 is not a usable percentage and serves rows that say nothing about strength.
Ingredient withBlock(const QString &id, const QString &role, double activePct = -1.0)
{
    Ingredient ing;
    ing.id = id;
    ing.name = id;
    ing.preservation.present = true;
    ing.preservation.role = role;
    ing.preservation.activePct = activePct;
    return ing;
}

} // namespace

// QTest finds a table by the name of its test plus _data, so both have to be renamed together or
// QFETCH finds no columns. addRow takes a printf-style format, so a percent sign in a row name has
// to be doubled.
class TestPreservationSystem : public QObject
{
    Q_OBJECT

private slots:
    void wordTests_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("propyleneGlycol");
        QTest::addColumn<bool>("sorbate");
        QTest::addColumn<bool>("salt");
        QTest::addRow("propylene glycol") << "propylene glycol" << true << false << false;
        // Ids go through the same predicates as display names, so underscores have to match like
        // blanks.
        QTest::addRow("id form") << "propylene_glycol" << true << false << false;
        QTest::addRow("mono form") << "monopropylene glycol" << true << false << false;
        QTest::addRow("german") << "propylenglykol" << true << false << false;
        // Contains the full text "propylene glycol"; a plain substring search would accept this
        // other substance.
        QTest::addRow("polypropylene is not pg") << "polypropylene glycol" << false << false << false;
        QTest::addRow("emulsifier listing pg") << "polysorbate 80 in propylene glycol" << false << false << false;
        QTest::addRow("potassium sorbate") << "potassium sorbate" << false << true << false;
        QTest::addRow("sorbate id") << "potassium_sorbate" << false << true << false;
        QTest::addRow("polysorbate") << "polysorbate 80" << false << false << false;
        // Sorbate is a separate word here, so matching whole words is not enough to keep
        // emulsifier blends out.
        QTest::addRow("tween") << "tween sorbate blend" << false << false << false;
        QTest::addRow("sea salt") << "sea salt" << false << false << true;
        QTest::addRow("salt id") << "sea_salt" << false << false << true;
        // This row and the next hold "salt" inside a longer word, which a substring search would
        // count.
        QTest::addRow("unsalted is not salt") << "unsalted peanut butter" << false << false << false;
        QTest::addRow("basalt is not salt") << "basalt dust" << false << false << false;
    }

    void wordTests()
    {
        QFETCH(QString, text);
        QFETCH(bool, propyleneGlycol);
        QFETCH(bool, sorbate);
        QFETCH(bool, salt);
        QCOMPARE(isPropyleneGlycolIngredient(text), propyleneGlycol);
        QCOMPARE(isPotassiumSorbateIngredient(text), sorbate);
        QCOMPARE(isSaltIngredient(text), salt);
    }

    // The columns from power onwards are expected results. Rows with an empty blockId pass no
    // ingredient, so their blockRole and activePct have no effect. The figures follow from a power
    // per active unit of 0.7 for propylene glycol, 0.8 for glycerin, 0.5 for salt and 2.0 for
    // potassium sorbate.
    void classifyLine_data()
    {
        QTest::addColumn<RecipeLine>("recipeLine");
        QTest::addColumn<QString>("blockId");
        QTest::addColumn<QString>("blockRole");
        QTest::addColumn<double>("activePct");
        QTest::addColumn<double>("power");
        QTest::addColumn<double>("pg");
        QTest::addColumn<double>("glycerin");
        QTest::addColumn<double>("salt");
        QTest::addColumn<double>("sorbate");
        QTest::addColumn<double>("humectant");
        QTest::addColumn<bool>("gate");
        QTest::addColumn<bool>("seaSalt");

        // 50 x 0.7 gives power 35. The 50 appears again as humectant, which takes in propylene
        // glycol and glycerin but not salt.
        QTest::addRow("pg by words") << recipeLine("Propylene Glycol", 50, QStringLiteral("liquid")) << ""
                                     << "" << -1.0 << 35.0 << 50.0 << 0.0 << 0.0 << 0.0 << 50.0 << false << false;
        // The active share is applied first: 50 at 50 % leaves 25, and 25 x 0.7 gives 17.5.
        QTest::addRow("pg by block at half strength")
            << catalogLine("propylene_glycol", "Propylene Glycol", 50, QStringLiteral("liquid")) << "propylene_glycol"
            << "humectant" << 50.0 << 17.5 << 25.0 << 0.0 << 0.0 << 0.0 << 25.0 << false << false;
        QTest::addRow("glycerine by words")
            << recipeLine("Glycerine", 20, QStringLiteral("liquid")) << ""
            << "" << -1.0 << 16.0 << 0.0 << 20.0 << 0.0 << 0.0 << 20.0 << false << false;
        // Gate and power are separate results: benzoate opens the gate and adds 0, while sorbate
        // in the next row opens it and adds 3 x 2.0 = 6.
        QTest::addRow("benzoate gate only") << recipeLine("Sodium benzoate", 2, QStringLiteral("liquid")) << ""
                                            << "" << -1.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << true << false;
        QTest::addRow("sorbate by words") << recipeLine("Potassium Sorbate", 3, QStringLiteral("liquid")) << ""
                                          << "" << -1.0 << 6.0 << 0.0 << 0.0 << 0.0 << 3.0 << 0.0 << true << false;
        QTest::addRow("polysorbate is nothing")
            << recipeLine("Polysorbate 80", 3, QStringLiteral("liquid")) << ""
            << "" << -1.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << false << false;
        QTest::addRow("sea salt") << recipeLine("Sea Salt", 10) << ""
                                  << "" << -1.0 << 5.0 << 0.0 << 0.0 << 10.0 << 0.0 << 0.0 << false << true;
        QTest::addRow("unsalted is not salt") << recipeLine("Unsalted butter", 10, QStringLiteral("liquid")) << ""
                                              << "" << -1.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << false << false;
        // The preservative role alone gives neither power nor the gate; the substance has to be
        // one that has a rule.
        QTest::addRow("propionate by block")
            << catalogLine("calcium_propionate", "Calcium propionate", 2, QStringLiteral("liquid"))
            << "calcium_propionate"
            << "preservative" << -1.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << false << false;
        // The name does not mention sorbate, so the id has to identify it. 4 g at 50 % leaves 2 g
        // active, and 2 x 2.0 gives power 4.
        QTest::addRow("sorbate by block id")
            << catalogLine("potassium_sorbate", "Preservative K", 4, QStringLiteral("liquid")) << "potassium_sorbate"
            << "preservative" << 50.0 << 4.0 << 0.0 << 0.0 << 0.0 << 2.0 << 0.0 << true << false;
        QTest::addRow("acidifier takes the word rule")
            << catalogLine("citric_acid", "Citric acid", 5, QStringLiteral("liquid")) << "citric_acid"
            << "acidifier" << -1.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << false << false;
        // The words match potassium sorbate, but without an amount the gate must stay shut, or an
        // emptied line would still count as a preservative.
        QTest::addRow("zero grams") << recipeLine("Potassium Sorbate", 0, QStringLiteral("liquid")) << ""
                                    << "" << -1.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << false << false;
        // A negative amount counts as none. Otherwise it would subtract salt and power from the
        // totals of the other lines.
        QTest::addRow("negative grams") << recipeLine("Sea Salt", -5, QStringLiteral("liquid")) << ""
                                        << "" << -1.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << false << false;
    }

    void classifyLine()
    {
        QFETCH(RecipeLine, recipeLine);
        QFETCH(QString, blockId);
        QFETCH(QString, blockRole);
        QFETCH(double, activePct);
        const Ingredient ingredient = withBlock(blockId, blockRole, activePct);
        // Null selects the word path. Passing the row built from an empty id would present a block
        // with an empty role instead.
        const PreservationLineClass cls
            = PreservationSystem::classifyLine(recipeLine, blockId.isEmpty() ? nullptr : &ingredient);
        // QTEST looks up the expected value by column name, so these strings must match the table
        // above.
        QTEST(cls.power, "power");
        QTEST(cls.propyleneGlycolMl, "pg");
        QTEST(cls.glycerinMl, "glycerin");
        QTEST(cls.saltG, "salt");
        QTEST(cls.potassiumSorbateG, "sorbate");
        QTEST(cls.humectantMl, "humectant");
        QTEST(cls.preservativeGate, "gate");
        QTEST(cls.seaSalt, "seaSalt");
    }

    // Inside an analysis the rule of a line is remembered per catalog row and
    // preparation: an edit of the row's block must show in the next revision,
    // another row must not get this row's rule, and the amount is never remembered.
    void classifyLineRemembersPerRowAndRevision()
    {
        // Both rows share id and name and differ only in their block, so a memory keyed by either
        // text would mix them up.
        IngredientCatalog catalog{withBlock("custom_mix", "humectant", 50.0), withBlock("custom_mix", "salt", 100.0)};
        catalog[0].name = catalog[1].name = QStringLiteral("Custom mix");
        const RecipeLine line = catalogLine("custom_mix", "Custom mix", 40, QStringLiteral("liquid"));
        // The same text with twice the amount: remembering the finished result instead of the rule
        // would give 40 g again.
        const RecipeLine more = catalogLine("custom_mix", "Custom mix", 80, QStringLiteral("liquid"));
        {
            const PreparedCatalogScope scope(PreparedCatalog::of(catalog, 1));
            const PreservationLineClass first = PreservationSystem::classifyLine(line, &catalog.at(0));
            // The humectant role yields no volume by itself; the mix is not recognised as
            // propylene glycol or glycerin.
            QCOMPARE(first.humectantMl, 0.0);
            QCOMPARE(first.power, 0.0);
            QCOMPARE(PreservationSystem::classifyLine(line, &catalog.at(1)).saltG, 40.0);
            QCOMPARE(PreservationSystem::classifyLine(more, &catalog.at(1)).saltG, 80.0);
            // 80 g at 100 % x 0.5 gives 40.
            QCOMPARE(PreservationSystem::classifyLine(more, &catalog.at(1)).power, 40.0);
        }
        // Changed between the two scopes, so no preparation is current while the row is edited.
        // The active share stays at 50 %.
        catalog[0].preservation.role = QStringLiteral("salt");
        {
            const PreparedCatalogScope scope(PreparedCatalog::of(catalog, 2));
            const PreservationLineClass edited = PreservationSystem::classifyLine(line, &catalog.at(0));
            // 40 g at 50 % is 20 g of salt, and 20 x 0.5 gives power 10. A rule kept from revision
            // 1 would still report 0.
            QCOMPARE(edited.saltG, 20.0);
            QCOMPARE(edited.power, 10.0);
        }
    }

    void lineMetaFromBlockAndWords()
    {
        // The padded and capitalised role has to come out as "salt", so it is trimmed and
        // lower-cased on the way.
        Ingredient ing = withBlock("sea_salt", "  Salt ", 150.0);
        ing.preservation.moldInhibitionStrength = 0.3;
        ing.preservation.sourceQuality = "class_estimate";
        const PreservationLineMeta fromBlock
            = PreservationSystem::lineMeta(recipeLine("Sea salt", 10, QStringLiteral("liquid")), &ing);
        QVERIFY(fromBlock.relevant && fromBlock.fromMetadata);
        QCOMPARE(fromBlock.role, QString("salt"));
        QCOMPARE(fromBlock.activeFraction, 1.0); // 150 % is out of range
        QCOMPARE(fromBlock.moldInhibition, 0.3);
        QCOMPARE(fromBlock.sourceQuality, QString("class_estimate"));

        const Ingredient emptyRole = withBlock("x", "");
        QCOMPARE(PreservationSystem::lineMeta(recipeLine("X", 1, QStringLiteral("liquid")), &emptyRole).role,
                 QString("none"));

        // With no catalog row the role is derived from the line itself, and fromMetadata stays
        // false so that a caller can tell a derived role from a stated one.
        const PreservationLineMeta byWords = PreservationSystem::lineMeta(
            catalogLine("liquid_preservative", "Mould guard", 1, QStringLiteral("liquid")), nullptr);
        QVERIFY(byWords.relevant);
        QVERIFY(!byWords.fromMetadata);
        QCOMPARE(byWords.role, QString("preservative_blend"));

        const PreservationLineMeta nothing
            = PreservationSystem::lineMeta(recipeLine("Fish oil", 10, QStringLiteral("liquid")), nullptr);
        QVERIFY(!nothing.relevant);
        QCOMPARE(nothing.role, QString("none"));
    }

    // Any one of three conditions is enough: 60 of propylene glycol, 80 of glycerin, or a line
    // that opens the preservative gate. The rows sit on the limits and one below them.
    void formulatedStabilization_data()
    {
        QTest::addColumn<QList<RecipeLine>>("lines");
        QTest::addColumn<bool>("expected");
        QTest::addRow("no lines") << QList<RecipeLine>{} << false;
        // 40 and 20 reach the limit only together, so amounts are summed over the lines before
        // they are compared.
        QTest::addRow("pg 60") << QList<RecipeLine>{recipeLine("Propylene glycol", 40, QStringLiteral("liquid")),
                                                    recipeLine("Propylene glycol", 20, QStringLiteral("liquid"))}
                               << true;
        // Each amount is one below its own limit. Their sum of 138 must not count, as the two
        // substances are checked separately.
        QTest::addRow("pg 59 glycerin 79")
            << QList<RecipeLine>{recipeLine("Propylene glycol", 59, QStringLiteral("liquid")),
                                 recipeLine("Glycerin", 79, QStringLiteral("liquid"))}
            << false;
        QTest::addRow("glycerin 80") << QList<RecipeLine>{recipeLine("Glycerol", 80, QStringLiteral("liquid"))} << true;
        // Half a gram is enough, since the gate asks whether the substance is there and not how
        // much power it has.
        QTest::addRow("benzoate gate") << QList<RecipeLine>{recipeLine("Sodium benzoate", 0.5,
                                                                       QStringLiteral("liquid"))}
                                       << true;
        QTest::addRow("sorbate gate") << QList<RecipeLine>{recipeLine("Potassium sorbate", 1, QStringLiteral("liquid"))}
                                      << true;
    }

    void formulatedStabilization()
    {
        QFETCH(QList<RecipeLine>, lines);
        QFETCH(bool, expected);
        QCOMPARE(PreservationSystem::hasFormulatedShelfStabilization(lines, nullptr), expected);
    }

    // The result points into the caller's list and is not a copy, which is why addresses are
    // compared. It stays valid only until the list is changed or destroyed.
    void findCatalogIngredientForLine()
    {
        QList<Ingredient> catalog;
        Ingredient a;
        a.id = "sea_salt";
        a.name = "Sea Salt";
        Ingredient b;
        b.id = "glycerin";
        b.name = "Glycerin";
        catalog << a << b;

        QCOMPARE(ShelfLifeEstimator::findCatalogIngredientForLine(nullptr,
                                                                  recipeLine("Sea Salt", 1, QStringLiteral("liquid"))),
                 nullptr);
        QCOMPARE(ShelfLifeEstimator::findCatalogIngredientForLine(
                     &catalog, catalogLine("glycerin", "x", 1, QStringLiteral("liquid"))),
                 &catalog[1]);
        // An unknown id falls back to the name, compared without case.
        QCOMPARE(ShelfLifeEstimator::findCatalogIngredientForLine(
                     &catalog, catalogLine("old_id", "sea salt", 1, QStringLiteral("liquid"))),
                 &catalog[0]);
        RecipeLine byIndex = recipeLine("Unknown", 1, QStringLiteral("liquid"));
        byIndex.ingredientIndex = 1;
        QCOMPARE(ShelfLifeEstimator::findCatalogIngredientForLine(&catalog, byIndex), &catalog[1]);
        // 2 equals the size of the list, the first position past the end, and has to give null
        // instead of a read beyond the last row.
        byIndex.ingredientIndex = 2;
        QCOMPARE(ShelfLifeEstimator::findCatalogIngredientForLine(&catalog, byIndex), nullptr);
    }

    void g2dPower_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<double>("activeFraction");
        QTest::addColumn<double>("aw");
        QTest::addColumn<double>("mold");
        QTest::addColumn<double>("yeast");
        QTest::addColumn<double>("bacteria");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("expected");
        // The inhibitions average (0.8 + 0.6 + 0.4) / 3 = 0.6, and 2.0 x 0.5 leaves 1.0 active.
        // With a factor of 2 this gives 1.2. The -1.0 means no strength stated and does not enter
        // the average.
        QTest::addRow("sorbate inhibition average") << "preservative" << 0.5 << -1.0 << 0.8 << 0.6 << 0.4 << 2.0 << 1.2;
        // 10 x 0.9 x 0.75 gives 6.75. The water activity value sets the strength, and the mold
        // value of 0.1 is left aside.
        QTest::addRow("humectant water activity wins") << "humectant" << 1.0 << 0.9 << 0.1 << -1.0 << -1.0 << 10.0 << 6.75;
        QTest::addRow("antioxidant without strengths") << "antioxidant" << 1.0 << -1.0 << -1.0 << -1.0 << -1.0 << 5.0 << 0.0;
        // All four strengths are filled, so the 0 comes from the role alone.
        QTest::addRow("unknown role") << "colour" << 1.0 << 0.5 << 0.5 << 0.5 << 0.5 << 5.0 << 0.0;
    }

    void g2dPower()
    {
        QFETCH(QString, role);
        QFETCH(double, activeFraction);
        PreservationLineMeta meta;
        // Needed to reach the metadata formula; a default meta falls back to the word-based one,
        // as the next test shows.
        meta.relevant = meta.fromMetadata = true;
        meta.role = role;
        meta.activeFraction = activeFraction;
        QFETCH(double, aw);
        QFETCH(double, mold);
        QFETCH(double, yeast);
        QFETCH(double, bacteria);
        meta.awReduction = aw;
        meta.moldInhibition = mold;
        meta.yeastInhibition = yeast;
        meta.bacteriaInhibition = bacteria;
        QFETCH(double, amount);
        QFETCH(double, expected);
        const double power = PreservationSystem::g2dPower(meta, "x", amount);
        // The tolerance is absolute because the fuzzy comparison of QCOMPARE is relative and
        // leaves no room around an expected 0.
        QVERIFY2(qAbs(power - expected) < 1e-9, qPrintable(QString("got %1 want %2").arg(power).arg(expected)));
    }

    void g2dWithoutMetadataIsLegacy()
    {
        const PreservationLineMeta none;
        // The text names two substances and their factors add up: 10 x (0.8 + 0.5) = 13.
        QCOMPARE(PreservationSystem::g2dPower(none, "glycerin and salt", 10), 13.0);
        // Cut off at 0 instead of returning -4 x 0.7 = -2.8.
        QCOMPARE(PreservationSystem::legacyPower("propylene glycol", -4), 0.0);
        QCOMPARE(PreservationSystem::legacyRoleLabel("sodium benzoate"), QString("benzoate_gate_only"));
        QCOMPARE(PreservationSystem::legacyRoleLabel("monopropylene glycol"), QString("pg"));
        QVERIFY(PreservationSystem::isKnownPreservationId(" Sodium_Benzoate "));
        QVERIFY(!PreservationSystem::isG2dActiveId("sodium_benzoate"));
        QVERIFY(PreservationSystem::isG2dActiveId("sea_salt"));
    }

    void compareTraceSilentWithoutSwitch()
    {
        ScopedSwitch off("QVN_DEBUG_PRESERVATION_COMPARE");
        AnalysisLogCapture capture;
        Recipe recipe;
        recipe.items << recipeLine("Potassium Sorbate", 3, QStringLiteral("liquid"));
        PreservationSystem::compareLegacyRoles(recipe, nullptr, 6.0);
        // The closing bracket is left out so that the search covers the warning tag as well.
        QVERIFY(capture.containing("[PRESERVATION_COMPARE").isEmpty());
    }

    void compareTraceWarnsOnLargeDelta()
    {
        ScopedSwitch on("QVN_DEBUG_PRESERVATION_COMPARE", "1");
        AnalysisLogCapture capture;
        QList<Ingredient> catalog;
        Ingredient sorbate = withBlock("potassium_sorbate", "preservative", 50.0);
        sorbate.name = "Potassium Sorbate";
        sorbate.preservation.moldInhibitionStrength = 0.8;
        sorbate.preservation.yeastInhibitionStrength = 0.6;
        sorbate.preservation.bacteriaInhibitionStrength = 0.4;
        catalog << sorbate;
        Recipe recipe;
        recipe.name = "Trace";
        recipe.items << catalogLine("potassium_sorbate", "Potassium Sorbate", 2, QStringLiteral("liquid"))
                     << catalogLine("sodium_benzoate", "Sodium benzoate", 1, QStringLiteral("liquid"));
        PreservationSystem::compareLegacyRoles(recipe, &catalog, 2.0);

        // The recipe sets no bait type, so the header shows the default, boilie.
        QCOMPARE(capture.containing("[PRESERVATION_COMPARE] recipe=Trace baitType=boilie begin").size(), 1);
        const QStringList lines = capture.containing("[PRESERVATION_COMPARE] line ");
        QCOMPARE(lines.size(), 2);
        // 2 g at 50 % is 1 g active, worth 2.00 by the current rule. The average strength of 0.6
        // brings the metadata formula down to 1.20.
        QVERIFY2(lines.at(0).contains("currentPower=2.00 g2bPower=2.00 g2dPower=1.20"), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(0).contains("source=metadata metaRole=preservative activeFraction=0.500"), qPrintable(lines.at(0)));
        const QStringList warnings = capture.containing("[PRESERVATION_COMPARE_WARN]");
        QCOMPARE(warnings.size(), 1); // the benzoate has no power to compare against
        // The deviation is taken relative to the current power: (1.20 - 2.00) / 2.00 = -40 %.
        QVERIFY2(warnings.at(0).contains("id=potassium_sorbate") && warnings.at(0).contains("deltaPct=-40.0"),
                 qPrintable(warnings.at(0)));
        const QStringList totals = capture.containing("[PRESERVATION_COMPARE] totals");
        QCOMPARE(totals.size(), 1);
        // The legacy figure does not apply the 50 % share: 2 g x 2.0 = 4.00, with nothing added by
        // the benzoate.
        QVERIFY2(totals.at(0).contains("legacyPower=4.00 currentPower=2.00"), qPrintable(totals.at(0)));
    }
};

// Runs without a GUI application. The class is declared in a .cpp file, so the moc output has to
// be included below it.
QTEST_GUILESS_MAIN(TestPreservationSystem)
#include "TestPreservationSystem.moc"
