/*
 * Checks the signal that free amino acids, hydrolysates and soluble peptides give a recipe, from
 * classifying one ingredient to the finished result. Small catalogs are built from two helpers
 * whose names and numbers steer the classification. The recipe tests then compare signal, label,
 * note, totals and the displayed contributor texts, and others call the contribution and type
 * functions directly. The last test compares the catalog audit line as a whole. Settings are
 * pointed at a temporary directory before the first test, and that directory lives as long as the
 * test object.
 */
#include "analysis/amino/AminoLimitingModel.h"

#include "analysis/amino/AminoFixtures.h"
#include "support/ForceEnglishNames.h"
#include "support/LogCapture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace AminoFixtures;

namespace {

// The expected values are computed from products such as 0.45 * 0.36, so rounding in the last
// digits has to be tolerated.
bool near(double a, double b)
{
    return std::abs(a - b) <= 1e-9;
}

// The id is repeated in the name because the contributor texts show the name: l_lysine appears
// there as "Free l_lysine".
Ingredient freeAmino(const QString &id)
{
    return ingredient(id, QStringLiteral("Free %1").arg(id), QStringLiteral("Additive"), 90.0);
}

Ingredient hydrolysate(const QString &id, double protein, double solubility, const QString &unit)
{
    Ingredient i = ingredient(id, QStringLiteral("Hydrolysed %1").arg(id), QStringLiteral("Marine Protein"), protein);
    // Zero is passed on as a set value too. Tests use it for a hydrolysate that is recognised but
    // contributes nothing.
    i.solubility.set(solubility);
    i.unit = unit;
    // The unit and the form have to agree, so an ingredient measured in ml is also made a liquid
    // one.
    if (unit == QLatin1String("ml"))
        i.form = RecipeLineType::Liquid;
    return i;
}

} // namespace

/** The free amino and peptide signal and the contributor test of one ingredient. */
class TestFreeAminoSignal : public QObject
{
    Q_OBJECT

private:
    // A member and not a local of initTestCase(), because QTemporaryDir deletes its directory when
    // it is destroyed.
    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        TestSupport::useSettingsHome(m_home.path());
    }

    void contributorsInTheRequestLanguage_data()
    {
        // The helper has to declare the columns too, since language, forceEnglish, name and shown
        // are all fetched below.
        TestSupport::addLineNameRows(QStringLiteral("L-Lysine"), QStringLiteral("L-Lysin"),
                                     QStringLiteral("L-lizyna"), QStringLiteral("Lysine from the shop"));
    }

    void contributorsInTheRequestLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, forceEnglish);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        const IngredientCatalog catalog = {ingredient(QStringLiteral("l_lysine"), name, QStringLiteral("Additive"), 90.0)};
        InsightConfig config = configWith(&catalog);
        config.language = DisplayLanguage{language, forceEnglish};
        const FreeAminoSignalResult s
            = AminoLimitingModel::freeAminoSignal(recipe({{"l_lysine", "", "dry", 4.0}}), {}, config);
        // The amount is written as the request's language writes numbers: German and Polish use a comma.
        const QString amount = language == QLatin1String("en") ? QStringLiteral("4.0") : QStringLiteral("4,0");
        // The decimal sign depends on the language alone and not on forceEnglish: a German request
        // that forces English names still expects "4,0".
        QCOMPARE(s.topContributors, QStringList{shown + QStringLiteral(" \u2014 ") + amount
                                                + QStringLiteral(" g/kg, free amino compound")});
    }

    void signal_data()
    {
        QTest::addColumn<QString>("lineType");
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("which"); // 0 free amino, 1 dry hydrolysate, 2 liquid hydrolysate
        QTest::addColumn<double>("signal");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("note");
        QTest::addColumn<QString>("display");

        // The signal grows in step with the amount here: 2 g/kg gives 0.15 and 4 g/kg gives 0.30.
        // The label changes in between, as 0.15 still counts as Low.
        QTest::addRow("2 g/kg of one amino acid") << "dry" << 2.0 << 0 << 0.15 << "Low" << false
                                                  << "Free l_lysine \u2014 2.0 g/kg, free amino compound";
        QTest::addRow("4 g/kg of one amino acid") << "dry" << 4.0 << 0 << 0.30 << "Moderate" << false
                                                  << "Free l_lysine \u2014 4.0 g/kg, free amino compound";
        // 0.45 * 0.3 is 0.135 and stays Low, while the liquid row below reaches 0.45 * 0.36 =
        // 0.162 and is Moderate. With the 0.15 above, this places the border between 0.15 and
        // 0.162.
        QTest::addRow("30 g/kg dry hydrolysate") << "dry" << 30.0 << 1 << 0.45 * 0.3 << "Low" << false
                                                 << "Hydrolysed fish_hydro \u2014 30.0 g/kg, hydrolysate";
        QTest::addRow("16 ml/kg liquid hydrolysate") << "liquid" << 16.0 << 2 << 0.45 * 0.36 << "Moderate" << false
                                                     << "Hydrolysed liquid_hydro \u2014 16.0 ml/kg, hydrolysate";
        // The same amount that counts for a liquid hydrolysate gives nothing for an amino acid on
        // a liquid line, so the result looks as if there were no contributor.
        QTest::addRow("liquid free amino is ignored") << "liquid" << 16.0 << 0 << 0.0 << "Low" << true << "";
    }

    void signal()
    {
        QFETCH(QString, lineType);
        QFETCH(double, amount);
        QFETCH(int, which);
        QFETCH(double, signal);
        QFETCH(QString, label);
        QFETCH(bool, note);
        QFETCH(QString, display);
        const IngredientCatalog catalog = {freeAmino(QStringLiteral("l_lysine")),
                                           hydrolysate(QStringLiteral("fish_hydro"), 70.0, 0.6, QStringLiteral("g")),
                                           hydrolysate(QStringLiteral("liquid_hydro"), 14.0, 1.0, QStringLiteral("ml"))};
        // The line starts without id and type, as both depend on the data row and are filled in
        // below.
        Recipe r = recipe({{"", "", "dry", amount}});
        r.items[0].ingredientId = catalog.at(which).id;
        r.items[0].type = recipeLineTypeFromWord(lineType);
        const FreeAminoSignalResult s = AminoLimitingModel::freeAminoSignal(r, {}, configWith(&catalog));
        QVERIFY2(near(s.signal, signal), qPrintable(QStringLiteral("%1 vs %2").arg(s.signal).arg(signal)));
        QCOMPARE(s.intensityLabel, label);
        // The note is tied to the missing signal and not to the label: the 2 g/kg row is Low as
        // well but must have no note.
        QCOMPARE(s.note.isEmpty(), !note);
        // No contributor means an empty list, not a list holding one empty text.
        QCOMPARE(s.topContributors, display.isEmpty() ? QStringList{} : QStringList{display});
        // Liquid hydrolysates are totalled in ml with a count of their own. The gram totals have
        // to stay at 0, or ml and g would be added together.
        if (which == 2 && lineType == QLatin1String("liquid")) {
            QCOMPARE(s.liquidHydrolysateMl, 16.0);
            QCOMPARE(s.liquidHydrolysateCount, 1);
            QCOMPARE(s.hydrolysateGrams, 0.0);
            QCOMPARE(s.hydrolysateCount, 0);
        }
    }

    void contributionOfASolublePeptide_data()
    {
        QTest::addColumn<double>("protein");
        QTest::addColumn<double>("expected");
        // protein 20: p = 0.4, cap 80, scale 1; protein 5: low-protein row, cap 35, scale 0.35, factor 0.3.
        QTest::addRow("protein 20") << 20.0 << 40.0 * 0.8 * 0.4 / 80.0;
        // Amount times solubility is 32 in all three rows. That gives 32 * 0.4 / 80 = 0.16 for
        // protein 20 and 0.35 * 32 * 0.3 / 35 = 0.096 for protein 5.
        QTest::addRow("protein 5") << 5.0 << 0.35 * 40.0 * 0.8 * 0.3 / 35.0;
        // The protein factor stops at 1: four times the protein of the first row would make it
        // 1.6, but the result is 32 / 80 = 0.4.
        QTest::addRow("protein 80") << 80.0 << 40.0 * 0.8 * 1.0 / 80.0;
    }

    void contributionOfASolublePeptide()
    {
        QFETCH(double, protein);
        QFETCH(double, expected);
        const Ingredient i = ingredient(QStringLiteral("yeast_x"), QStringLiteral("Yeast X"), QString(), protein);
        // Protein is passed next to the ingredient, so both are given the same number here and
        // cannot contradict each other.
        const double got = freeAminoContribution(i, FreeAminoContributorType::SolublePeptide, 40.0, 0.8, protein);
        QVERIFY2(near(got, expected), qPrintable(QStringLiteral("%1 vs %2").arg(got).arg(expected)));
    }

    void contributorType_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("isOil");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("protein");
        QTest::addColumn<double>("solubility");
        QTest::addColumn<QString>("expected");

        // The first three rows set the order of the rules for oils: a word in the name does not
        // make an oil a contributor, but an explicit hydrolysate kind or a listed id does.
        QTest::addRow("oil with hydrolysate word") << "x1" << "Hydrolysed salmon oil" << "Oil" << true << "" << 0.0
                                                   << 0.0 << "none";
        QTest::addRow("oil with hydrolysate kind") << "x1" << "Hydrolysed salmon oil" << "Oil" << true
                                                   << "hydrolysate_estimate" << 0.0 << 0.0 << "hydrolysate";
        QTest::addRow("oil with listed soluble id") << "brewers_yeast" << "Odd oil" << "Oil" << true << ""
                                                    << 80.0 << 0.9 << "soluble_peptide";
        // The amino acid is recognised in spite of its category, so Flavour must not rule it out
        // beforehand.
        QTest::addRow("amino acid in a flavour category") << "l_valine" << "L-Valine" << "Flavour" << false << ""
                                                          << 90.0 << 0.5 << "free_amino";
        // High solubility and the word "extract" are not enough at 10 % protein.
        QTest::addRow("liquid food extract with no other match")
            << "x2" << "Squid extract" << "Liquid Food" << false << "" << 10.0 << 0.9 << "none";
        QTest::addRow("msg as a word") << "x3" << "MSG crystals" << "Additive" << false << "" << 0.0 << 0.0 << "none";
        // "msg" has to stand as a word of its own. Inside "msgx" it must not hide the hydrolysate
        // word in the same name.
        QTest::addRow("msg inside a word counts no more")
            << "x3" << "Hydrolysed msgx base" << "Additive" << false << "" << 60.0 << 0.9 << "hydrolysate";
        // The yeast word lowers the demands: 0.5 and 15 suffice with it but not without it in the
        // next row, where the row after that passes with 0.7 and 20.
        QTest::addRow("yeast extract at 0.5 and 15") << "x4" << "Yeast fines extract" << "Additive" << false << ""
                                                     << 15.0 << 0.5 << "soluble_peptide";
        QTest::addRow("no yeast word at 0.5 and 15") << "x5" << "Plant fines extract" << "Additive" << false << ""
                                                     << 15.0 << 0.5 << "none";
        QTest::addRow("no yeast word at 0.7 and 20") << "x5" << "Plant fines extract" << "Additive" << false << ""
                                                     << 20.0 << 0.7 << "soluble_peptide";
        // A solubility beyond the range is brought back to 1 and not rejected, so the ingredient
        // still passes.
        QTest::addRow("solubility above 1 counts as 1") << "x5" << "Plant fines extract" << "Additive" << false << ""
                                                        << 20.0 << 3.0 << "soluble_peptide";
        // Solubility is 0 here, so the id alone decides. It is compared without outer blanks and
        // letter case, but as a whole, which is why the suffix in the next row breaks the match.
        QTest::addRow("listed id in upper case") << " BREWERS_YEAST " << "Brewers" << "Additive" << false << ""
                                                 << 45.0 << 0.0 << "soluble_peptide";
        QTest::addRow("listed id with a suffix") << "brewers_yeast_2" << "Brewers" << "Additive" << false << ""
                                                 << 45.0 << 0.0 << "none";
    }

    void contributorType()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, category);
        QFETCH(bool, isOil);
        QFETCH(QString, kind);
        QFETCH(double, protein);
        QFETCH(double, solubility);
        QFETCH(QString, expected);
        Ingredient i = ingredient(id, name, category, protein);
        i.isOil = isOil;
        i.aminoProfileKind = aminoProfileKindFromWord(kind);
        i.solubility.set(solubility);
        // The kind is inferred from the finished ingredient, so name, kind and solubility have to
        // be set before this call. An explicit kind from the data row is already in place by then.
        const AminoProfileKind inferred = IngredientAmino::inferProfileKind(i);
        const FreeAminoContributorType type
            = AminoLimitingModel::freeAminoContributorType(i, inferred, AminoLimitingModel::classificationText(i));
        QCOMPARE(freeAminoContributorTypeKey(type), expected);
    }

    void contributorsOrderedByContributionThenAmount()
    {
        const IngredientCatalog catalog = {freeAmino(QStringLiteral("l_lysine")), freeAmino(QStringLiteral("glycine")),
                                           freeAmino(QStringLiteral("l_valine")),
                                           hydrolysate(QStringLiteral("fish_hydro"), 70.0, 0.0, QStringLiteral("g")),
                                           hydrolysate(QStringLiteral("krill_hydro"), 70.0, 0.0, QStringLiteral("g"))};
        // Three amino acids at 5, 6 and 8 g/kg reach the full contribution 1 (clamped):
        // equal contributions go by amount. Two hydrolysates without solubility give 0.
        const FreeAminoSignalResult s = AminoLimitingModel::freeAminoSignal(
            recipe({{"fish_hydro", "", "dry", 20.0},
                    {"l_lysine", "", "dry", 5.0},
                    {"krill_hydro", "", "dry", 20.0},
                    {"glycine", "", "dry", 8.0},
                    {"l_valine", "", "dry", 6.0}}),
            {}, configWith(&catalog));
        // Five lines contribute but four are shown. krill_hydro drops out, as it ties with
        // fish_hydro at 0 and 20 g/kg and comes later in the recipe.
        QCOMPARE(s.topContributors.size(), 4);
        // The expected order 8, 6, 5 g/kg differs from both the catalog order and the recipe
        // order, so it can come only from sorting.
        QVERIFY2(s.topContributors.at(0).startsWith(QStringLiteral("Free glycine")), qPrintable(s.topContributors.at(0)));
        QVERIFY2(s.topContributors.at(1).startsWith(QStringLiteral("Free l_valine")), qPrintable(s.topContributors.at(1)));
        QVERIFY2(s.topContributors.at(2).startsWith(QStringLiteral("Free l_lysine")), qPrintable(s.topContributors.at(2)));
        // Equal in contribution and amount: recipe order.
        QVERIFY2(s.topContributors.at(3).startsWith(QStringLiteral("Hydrolysed fish_hydro")),
                 qPrintable(s.topContributors.at(3)));
        // Counts and grams cover all contributors, including the one not shown: 5 + 8 + 6 = 19 g
        // and 20 + 20 = 40 g.
        QCOMPARE(s.freeAminoCount, 3);
        QCOMPARE(s.freeAminoGrams, 19.0);
        QCOMPARE(s.hydrolysateCount, 2);
        QCOMPARE(s.hydrolysateGrams, 40.0);
    }

    void noContributorIsLowWithNote()
    {
        const IngredientCatalog catalog = {hydrolysate(QStringLiteral("fish_hydro"), 70.0, 0.0, QStringLiteral("g"))};
        const FreeAminoSignalResult none
            = AminoLimitingModel::freeAminoSignal(recipe({{"unknown", "Pebbles", "dry", 50.0}}), {}, configWith(&catalog));
        // "detected" tells whether a contributor was found, not whether it had an effect. Pebbles
        // match nothing, while the hydrolysate below is found and still gives a signal of 0.
        QVERIFY(!none.detected);
        QCOMPARE(none.signal, 0.0);
        QCOMPARE(none.intensityLabel, QStringLiteral("Low"));
        QCOMPARE(none.note, QStringLiteral("Low free-amino / peptide signal detected."));

        const FreeAminoSignalResult zero
            = AminoLimitingModel::freeAminoSignal(recipe({{"fish_hydro", "", "dry", 50.0}}), {}, configWith(&catalog));
        QVERIFY(zero.detected);
        QCOMPARE(zero.signal, 0.0);
        // A zero signal brings the note even though a contributor was detected.
        QVERIFY(!zero.note.isEmpty());
    }

    void auditLine_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("expected");
        // -1 stands for a null catalog and 0 for an empty one; both must give the same line, with
        // no percentages that would divide by zero rows.
        QTest::addRow("no catalog") << -1 << "[AMINO_AUDIT] scanned=0 reason=no_catalog";
        QTest::addRow("empty catalog") << 0 << "[AMINO_AUDIT] scanned=0 reason=no_catalog";
        QTest::addRow("three rows, one profile")
            << 3
            << "[AMINO_AUDIT] scanned=3 withProteinPct=2 withCatalogAminoProfile=1 withEstimatedAminoProfile=2 "
               "withHydrolysateHint=1 withDigestibility=1 withProteinSourceClass=3 missingCatalogAminoPct=66.6667 "
               "unknownProfilePct=33.3333 note=optional_catalog_amino_columns";
    }

    void auditLine()
    {
        QFETCH(int, rows);
        QFETCH(QString, expected);
        // The three rows differ so that the counters can be told apart: this one brings the
        // catalog profile and digestibility, the last one the hydrolysate hint. Two of three
        // without a catalog profile give 66.6667, one of three without a known one 33.3333.
        Ingredient profiled = ingredient(QStringLiteral("odd_meal"), QStringLiteral("Odd meal"), QString(), 50.0);
        setReferenceProfile(profiled, 1.0);
        profiled.digestibility.set(0.8);
        const Ingredient semolina = ingredient(QStringLiteral("semolina"), QStringLiteral("Semolina"));
        const Ingredient hydro = ingredient(QStringLiteral("hydro_x"), QStringLiteral("Hydrolysed stone"), QString(), 70.0);
        const IngredientCatalog catalog = {profiled, semolina, hydro};
        // mid() reads a length of -1 as "to the end", so the row count is raised to 0 first. The
        // null case does not use this list anyway.
        const IngredientCatalog sized = catalog.mid(0, std::max(rows, 0));
        LogCapture log;
        AminoLimitingModel::auditAminoData(rows < 0 ? nullptr : &sized);
        // Comparing with a list of one text checks both the wording and that a single line was
        // written. The audit is called directly, so no diagnostics switch is set here.
        QCOMPARE(log.linesContaining(QStringLiteral("[AMINO_AUDIT]")), QStringList{expected});
    }
};

QTEST_GUILESS_MAIN(TestFreeAminoSignal)
#include "TestFreeAminoSignal.moc"
