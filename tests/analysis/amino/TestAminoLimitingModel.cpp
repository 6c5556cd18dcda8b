/*
 * Checks the limiting amino analysis from recipe to report: small catalogs and recipes go through
 * `AminoLimitingModel::analyze`, and the tests read back the ranked groups, severities, coverage,
 * confidence, source texts and breakdown. The helper rows are built from factors of the reference,
 * so the ratio expected for a group can be read off the input. These rows are pure protein, which
 * makes the grams of a line equal to its protein in g/kg. Labels, limits and the limited breakdown
 * are also tested by calling the model's helpers directly, where an exact boundary value can be
 * passed in.
 */
#include "analysis/amino/AminoLimitingModel.h"

#include "analysis/amino/AminoFixtures.h"

#include <QtTest>

#include <cmath>

using namespace AminoFixtures;

namespace {

// The tolerance is absolute because QCOMPARE on doubles is relative and would reject a rounding
// remainder such as 1e-16 against 0. A NaN on either side gives false and so fails the check.
bool near(double a, double b, double tolerance = 1e-9)
{
    return std::abs(a - b) <= tolerance;
}

// Keeps the order of the result, so comparing the list checks the ranking as well as the names.
QStringList limitingNames(const AminoLimitingResult &r)
{
    QStringList names;
    for (const LimitingAminoGroup &g : r.limitingGroups)
        names << g.name;
    return names;
}

// `contains` on a string list compares whole entries, so these texts must match the model's
// warnings to the last character.
const QString kLowConfidence
    = QStringLiteral("Low confidence: this amino analysis is mostly estimated from ingredient classes.");
const QString kMissingData
    = QStringLiteral("Some ingredients do not contain enough amino data and are excluded or estimated.");

/** A measured row whose groups are `factors` × the reference, protein 100 %. */
Ingredient measuredRow(const QString &id, const QList<double> &factors)
{
    // The id doubles as the name; tests that look at display names set `name` afterwards.
    Ingredient i = ingredient(id, id, QString(), 100.0);
    // The references stand in group order, lysine first and histidine last. They have to agree
    // with the model's table: a factor of 1.0 is expected to come out as ratio 1, and a different
    // number here would shift the severities and the diluter limit tested below.
    const double refs[] = {7.0, 4.2, 4.2, 1.1, 6.0, 8.0, 4.4, 5.2, 9.5, 2.5};
    // Ten group values are spread over twelve acid slots. A paired group puts its whole sum in its
    // first acid and -1, no value, in the second: factor 2 for methionine + cystine gives 8.4 in
    // slot 1 and -1 in slot 2.
    setProfile(i,
               {refs[0] * factors[0], refs[1] * factors[1], -1, refs[2] * factors[2], refs[3] * factors[3],
                refs[4] * factors[4], refs[5] * factors[5], refs[6] * factors[6], refs[7] * factors[7],
                refs[8] * factors[8], -1, refs[9] * factors[9]},
               QStringLiteral("measured"));
    return i;
}

// Returns one factor for each of the ten groups, since `measuredRow` indexes all ten without a
// check. The default of 2.0 keeps the other groups well above lysine, so lysine ranks first even
// at 1.2.
QList<double> factorsWithLysine(double lysine, double others = 2.0)
{
    QList<double> f(10, others);
    f[0] = lysine;
    return f;
}

} // namespace

/** The limiting analysis: ratios, order, severities, coverage, confidence, sources and breakdown. */
class TestAminoLimitingModel : public QObject
{
    Q_OBJECT

private slots:
    // A free amino acid brings protein, so the result is valid, but it adds nothing to the ratios:
    // they stay 0 and the deficit is 100 %. With the groups tied at 0, the first three of the
    // table are listed, lysine among them although the only line is L-Lysine.
    void freeAminoOnlyRecipe()
    {
        const IngredientCatalog catalog = {ingredient(QStringLiteral("l_lysine"), QStringLiteral("L-Lysine"),
                                                      QStringLiteral("Additive"), 95.0)};
        const AminoLimitingResult r = AminoLimitingModel::analyze(
            recipe({{"l_lysine", "L-Lysine", "dry", 20.0}}), {}, configWith(&catalog));
        QVERIFY(r.valid);
        QCOMPARE(limitingNames(r), (QStringList{"Lysine", "Methionine + Cystine", "Threonine"}));
        for (const LimitingAminoGroup &g : r.limitingGroups) {
            QCOMPARE(g.severity, QStringLiteral("Strong limitation"));
            QVERIFY2(near(g.deficitPercent, 100.0), qPrintable(QString::number(g.deficitPercent)));
        }
        // QCOMPARE leaves no tolerance against 0.0, so the coverage has to be exactly 0, not
        // merely small.
        QCOMPARE(r.coverage, 0.0);
        QCOMPARE(r.confidenceLabel, QStringLiteral("Unknown"));
        QCOMPARE(r.unknown, 1);
        QCOMPARE(r.proteinIngredients, 1);
        QVERIFY(r.warnings.contains(kLowConfidence));
        QVERIFY(r.warnings.contains(kMissingData));
    }

    // With each ratio at 1, the tie rule alone decides which three groups are listed. A sort that
    // does not keep equal entries in place could return other names.
    void equalRatiosKeepTableOrder()
    {
        const IngredientCatalog catalog = {measuredRow(QStringLiteral("matched"), QList<double>(10, 1.0))};
        const AminoLimitingResult r
            = AminoLimitingModel::analyze(recipe({{"matched", "", "dry", 100.0}}), {}, configWith(&catalog));
        QVERIFY(r.valid);
        QCOMPARE(limitingNames(r), (QStringList{"Lysine", "Methionine + Cystine", "Threonine"}));
        for (const LimitingAminoGroup &g : r.limitingGroups) {
            // Division and summing may leave a ratio a hair below 1; the severity limit tolerates
            // that, as the rows close to 1 in `severity_data` show.
            QCOMPARE(g.severity, QStringLiteral("No major limitation"));
            QVERIFY2(near(g.deficitPercent, 0.0, 1e-9), qPrintable(QString::number(g.deficitPercent)));
        }
        QCOMPARE(r.measured, 1);
        QCOMPARE(r.intactProteins, 1);
        QCOMPARE(r.dominantSource, QStringLiteral("Measured"));
        QCOMPARE(r.confidenceLabel, QStringLiteral("High"));
        // One measured line carries all the protein, so the averages equal that line's own values:
        // full coverage by both measures and a confidence of 0.92, above the 0.75 needed for High.
        QVERIFY2(near(r.legacyCoverage, 1.0) && near(r.coverage, 1.0) && near(r.avgConfidence, 0.92),
                 qPrintable(QStringLiteral("%1 %2 %3").arg(r.legacyCoverage).arg(r.coverage).arg(r.avgConfidence)));
        QVERIFY(r.warnings.isEmpty());
    }

    // Each limit belongs to the milder class: 0.75 is already Moderate, 0.9 already Mild. Just
    // below 1 there is a small tolerance: a gap of 1e-10 still counts as Mild, a gap of 1e-12 is
    // taken as rounding and gives no major limitation.
    void severity_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("severity");
        QTest::addRow("0.7499") << 0.7499 << "Strong limitation";
        QTest::addRow("0.75") << 0.75 << "Moderate limitation";
        QTest::addRow("0.9") << 0.9 << "Mild limitation";
        QTest::addRow("0.9999999999") << 0.9999999999 << "Mild limitation";
        QTest::addRow("0.999999999999") << 0.999999999999 << "No major limitation";
        QTest::addRow("1.3") << 1.3 << "No major limitation";
    }

    void severity()
    {
        QFETCH(double, ratio);
        QFETCH(QString, severity);
        QCOMPARE(AminoLimitingModel::severityText(ratio), severity);
    }

    // The limits are inclusive from below: 0.75 is High and 0.7499 Medium, 0.15 is Very Low and
    // 0.1499 Unknown.
    void confidenceLabel_data()
    {
        QTest::addColumn<double>("confidence");
        QTest::addColumn<QString>("label");
        QTest::addRow("0.75") << 0.75 << "High";
        QTest::addRow("0.7499") << 0.7499 << "Medium";
        QTest::addRow("0.55") << 0.55 << "Medium";
        QTest::addRow("0.4") << 0.4 << "Low";
        QTest::addRow("0.15") << 0.15 << "Very Low";
        QTest::addRow("0.1499") << 0.1499 << "Unknown";
    }

    void confidenceLabel()
    {
        QFETCH(double, confidence);
        QFETCH(QString, label);
        QCOMPARE(AminoLimitingModel::confidenceLabelFor(confidence), label);
    }

    // The protein total must exceed 1e-6 g/kg; a total equal to the limit is still refused.
    void notValid_data()
    {
        QTest::addColumn<double>("grams");
        QTest::addColumn<QString>("type");
        QTest::addRow("protein of exactly 1e-6 g/kg") << 1e-6 << "dry";
        // 500 g of the pure protein row would be plenty on a dry line, so only the line type can
        // make this result invalid.
        QTest::addRow("a liquid line changes nothing") << 500.0 << "liquid";
        QTest::addRow("negative grams") << -50.0 << "dry";
        // NaN compares false with every number, so a check written as "total is at or below the
        // limit" would let it through.
        QTest::addRow("non-numeric grams") << std::nan("") << "dry";
    }

    void notValid()
    {
        QFETCH(double, grams);
        QFETCH(QString, type);
        const IngredientCatalog catalog = {measuredRow(QStringLiteral("matched"), QList<double>(10, 1.0))};
        Recipe r = recipe({{"matched", "", "dry", grams}});
        r.items[0].type = recipeLineTypeFromWord(type);
        const AminoLimitingResult result = AminoLimitingModel::analyze(r, {}, configWith(&catalog));
        // An invalid result is not blank: the numbers are 0 and the group list is empty, but the
        // label, source and method texts are filled, and the one warning gives the reason.
        QVERIFY(!result.valid);
        QVERIFY(result.limitingGroups.isEmpty());
        QCOMPARE(result.coverage, 0.0);
        QCOMPARE(result.legacyCoverage, 0.0);
        QCOMPARE(result.confidenceLabel, QStringLiteral("Unknown"));
        QCOMPARE(result.sourceLabel, QStringLiteral("insufficient amino data"));
        QCOMPARE(result.methodText, QStringLiteral("Insufficient protein data."));
        QCOMPARE(result.warnings, QStringList{QStringLiteral("No dry-mix protein mass found for this recipe.")});
    }

    // The limit lies between three and four groups with data, and a pair counts once. Below it the
    // line is served by a fallback profile and no longer counts as literature data.
    void presentGroups_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<bool>("usesOwnProfile");
        // lysine, threonine, tryptophan, arginine: four groups.
        QTest::addRow("four groups are used")
            << QList<double>{7, -1, -1, 4.2, 1.1, 6, -1, -1, -1, -1, -1, -1} << true;
        // lysine, methionine + cysteine, threonine: four values but three groups.
        QTest::addRow("three groups fall back") << QList<double>{7, 2, 2, 4.2, -1, -1, -1, -1, -1, -1, -1, -1}
                                                << false;
    }

    void presentGroups()
    {
        QFETCH(QList<double>, values);
        QFETCH(bool, usesOwnProfile);
        Ingredient i = ingredient(QStringLiteral("odd_meal"), QStringLiteral("Odd meal"), QString(), 50.0);
        // Writes all twelve acid slots, with -1 for no value, so each data row has to list twelve
        // numbers.
        for (int n = 0; n < 12; ++n)
            i.aminoProfile[n] = values[n];
        i.aminoProfileSource = QStringLiteral("literature");
        const IngredientCatalog catalog = {i};
        const AminoLimitingResult r
            = AminoLimitingModel::analyze(recipe({{"odd_meal", "", "dry", 100.0}}), {}, configWith(&catalog));
        QVERIFY(r.valid);
        // The line lands in one set of counters or the other: intact and literature, or fallback.
        // A line on fallback is not counted as intact protein, although the ingredient has 50 %
        // protein.
        QCOMPARE(r.intactProteins, usesOwnProfile ? 1 : 0);
        QCOMPARE(r.literature, usesOwnProfile ? 1 : 0);
        QCOMPARE(r.fallback, usesOwnProfile ? 0 : 1);
        // Missing groups of a used profile add nothing: their ratio falls to 0.
        if (usesOwnProfile)
            QCOMPARE(r.limitingGroups.first().name, QStringLiteral("Methionine + Cystine"));
    }

    // Both lines bring the same 10 g/kg of protein, so neither source outweighs the other and the
    // line that comes first in the recipe decides.
    void dominantSourceTie_data()
    {
        QTest::addColumn<bool>("literatureFirst");
        QTest::addColumn<QString>("dominant");
        QTest::addRow("literature line first") << true << "Literature";
        QTest::addRow("measured line first") << false << "Measured";
    }

    void dominantSourceTie()
    {
        QFETCH(bool, literatureFirst);
        QFETCH(QString, dominant);
        Ingredient lit = measuredRow(QStringLiteral("lit_meal"), QList<double>(10, 1.0));
        lit.aminoProfileSource = QStringLiteral("literature");
        const Ingredient lab = measuredRow(QStringLiteral("lab_meal"), QList<double>(10, 1.0));
        // The catalog order stays the same for both rows, which shows that the tie follows the
        // recipe and not the catalog.
        const IngredientCatalog catalog = {lit, lab};
        const Recipe r = literatureFirst ? recipe({{"lit_meal", "", "dry", 10.0}, {"lab_meal", "", "dry", 10.0}})
                                         : recipe({{"lab_meal", "", "dry", 10.0}, {"lit_meal", "", "dry", 10.0}});
        QCOMPARE(AminoLimitingModel::analyze(r, {}, configWith(&catalog)).dominantSource, dominant);
    }

    // A diluter is a line below 0.85 of the reference that carries enough protein to matter; a
    // share of 3 % is enough. The limit itself is excluded, so 0.85 does not dilute. In that row
    // the small line appears in neither list, so not being a diluter does not make it a
    // contributor.
    void breakdownContributorsAndDiluters_data()
    {
        QTest::addColumn<double>("diluterLysine");
        QTest::addColumn<double>("mainLysine");
        QTest::addColumn<QStringList>("contributors");
        QTest::addColumn<QStringList>("diluters");

        QTest::addRow("0.84 of the reference with 3 percent protein dilutes")
            << 0.84 << 1.2 << QStringList{"main_a", "main_b", "main_c"} << QStringList{"diluter"};
        QTest::addRow("0.85 of the reference does not") << 0.85 << 1.2 << QStringList{"main_a", "main_b", "main_c"}
                                                        << QStringList{};
        // The main lines are poor in lysine too: they stay contributors only.
        QTest::addRow("contributors are never diluters")
            << 0.84 << 0.8 << QStringList{"main_a", "main_b", "main_c"} << QStringList{"diluter"};
    }

    void breakdownContributorsAndDiluters()
    {
        QFETCH(double, diluterLysine);
        QFETCH(double, mainLysine);
        QFETCH(QStringList, contributors);
        QFETCH(QStringList, diluters);
        // In the first data row lysine comes to 0.97 × 1.2 + 0.03 × 0.84 = 1.1892, in the third to
        // 0.97 × 0.8 + 0.03 × 0.84 = 0.8012. The other groups stay at 2.0, so lysine heads the
        // ranking in both, even where it is above the reference.
        const IngredientCatalog catalog = {
            measuredRow(QStringLiteral("main_a"), factorsWithLysine(mainLysine)),
            measuredRow(QStringLiteral("main_b"), factorsWithLysine(mainLysine)),
            measuredRow(QStringLiteral("main_c"), factorsWithLysine(mainLysine)),
            measuredRow(QStringLiteral("diluter"), factorsWithLysine(diluterLysine)),
        };
        // Protein 40 + 30 + 27 + 3 = 100 g/kg: the diluter carries exactly 3 %.
        const AminoLimitingResult r = AminoLimitingModel::analyze(
            recipe({{"main_a", "", "dry", 40.0}, {"main_b", "", "dry", 30.0}, {"main_c", "", "dry", 27.0},
                    {"diluter", "", "dry", 3.0}}),
            {}, configWith(&catalog));
        QVERIFY(r.valid);
        QVERIFY(!r.breakdownLimited);
        QCOMPARE(r.limitingGroups.first().name, QStringLiteral("Lysine"));
        // One breakdown entry for each listed group, with the most limiting one in front, so
        // `first()` means lysine in both lists.
        QCOMPARE(r.groupBreakdown.size(), 3);
        const AminoGroupBreakdown &lysine = r.groupBreakdown.first();
        QCOMPARE(lysine.key, QStringLiteral("lysine"));
        QStringList gotContributors;
        for (const AminoGroupContributor &c : lysine.contributors)
            gotContributors << c.ingredientId;
        QStringList gotDiluters;
        for (const AminoGroupContributor &c : lysine.diluters)
            gotDiluters << c.ingredientId;
        QCOMPARE(gotContributors, contributors);
        QCOMPARE(gotDiluters, diluters);
        QCOMPARE(lysine.goodSources, (QStringList{"fishmeal", "whey / milk proteins", "soy isolate", "pea protein"}));
        // `main_a` leads with 40 of 100 g/kg protein, a share of 0.4. Its relative strength is its
        // own lysine divided by the reference, which is the factor it was built with.
        const AminoGroupContributor &first = lysine.contributors.first();
        QVERIFY2(near(first.proteinShare, 0.4), qPrintable(QString::number(first.proteinShare)));
        QVERIFY2(near(first.relativeStrength, mainLysine), qPrintable(QString::number(first.relativeStrength)));
        QCOMPARE(first.kindLabel, QStringLiteral("Intact protein"));
        QCOMPARE(first.sourceText, QStringLiteral("Measured / lab data"));
    }

    // Coverage of 0.39 is enough to limit the breakdown, even with a confidence of 0.9. What
    // remains is one entry for the top group with its key and ratio, without contributors,
    // diluters or suggested sources.
    void weakDataGivesTheLimitedBreakdown()
    {
        AminoLimitingResult r;
        r.coverage = 0.39;
        r.avgConfidence = 0.9;
        std::array<double, kEssentialGroupCount> ratios{};
        // The ratios are stored by table position, not by rank: the 0.5 in place 3 belongs to the
        // group that leads the order {3, 0, 1} passed below.
        ratios.fill(1.0);
        ratios[3] = 0.5;
        // The line is a usable measured one that carries all 10 g/kg of protein. The empty lists
        // checked below therefore come from the weak coverage and not from a lack of input.
        AminoLineContribution line;
        line.proteinMass = 10.0;
        line.groupValues.fill(5.0);
        line.tier = AminoSourceTier::Measured;
        line.usesResolvedProfile = true;
        AminoLimitingModel::buildGroupBreakdown(r, {3, 0, 1}, ratios, {line}, 10.0);
        QVERIFY(r.breakdownLimited);
        QCOMPARE(r.groupBreakdown.size(), 1);
        QCOMPARE(r.groupBreakdown.first().key, QStringLiteral("tryptophan"));
        QCOMPARE(r.groupBreakdown.first().ratio, 0.5);
        QVERIFY(r.groupBreakdown.first().contributors.isEmpty());
        QVERIFY(r.groupBreakdown.first().diluters.isEmpty());
        QVERIFY(r.groupBreakdown.first().goodSources.isEmpty());
    }

    // Sources are ranked by protein, not by position: A brings 30 g/kg against 10 + 5 = 15 from
    // the two B lines, and so comes first in the list and supplies the primary reference and note,
    // although B stands first in catalog and recipe.
    void sourceSummaryNamesSourcesAndReference()
    {
        Ingredient a = measuredRow(QStringLiteral("a_meal"), QList<double>(10, 1.0));
        a.name = QStringLiteral("A meal");
        // The reference has 20 + 55 = 75 characters, so the model shortens it to 57 and three
        // dots.
        a.aminoSourceReference = QStringLiteral("https://example.org/") + QString(55, QLatin1Char('x'));
        a.aminoSourceNote = QStringLiteral("  typical values ");
        Ingredient b = measuredRow(QStringLiteral("b_meal"), QList<double>(10, 1.0));
        b.name = QStringLiteral("B meal");
        b.aminoProfileSource = QStringLiteral("manufacturer");
        const IngredientCatalog catalog = {b, a};
        const AminoLimitingResult r = AminoLimitingModel::analyze(
            recipe({{"b_meal", "", "dry", 10.0}, {"a_meal", "", "dry", 30.0}, {"b_meal", "", "dry", 5.0}}), {},
            configWith(&catalog));
        QCOMPARE(r.dominantSourceType, QStringLiteral("Measured / lab data"));
        const QString shortRef = a.aminoSourceReference.left(57) + QStringLiteral("...");
        // B has two lines but one entry, and because it has no reference, its source type stands
        // in the text instead.
        QCOMPARE(r.sourceList, (QStringList{QStringLiteral("A meal: ") + shortRef,
                                            QStringLiteral("B meal: Manufacturer data sheet")}));
        QCOMPARE(r.primarySourceReference, shortRef);
        QCOMPARE(r.primarySourceNote, QStringLiteral("typical values"));
        // The counter goes by recipe lines, not by ingredients, so B counts twice.
        QCOMPARE(r.manufacturer, 2);
        // No line is marked as literature here: manufacturer lines come under the literature part
        // of this label.
        QCOMPARE(r.sourceLabel, QStringLiteral("catalog measured data / literature estimate"));
    }

    // Shortening applies to web addresses that are too long: 75 characters become 57 + 3 = 60,
    // while one of exactly 60 stays whole. Other text keeps its full length, as the 80-character
    // row shows, and blank text becomes empty.
    void shortSourceReference_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString url75 = QStringLiteral("http://") + QString(68, QLatin1Char('a'));
        const QString url60 = QStringLiteral("HTTP://") + QString(53, QLatin1Char('b'));
        const QString book = QString(80, QLatin1Char('c'));
        QTest::addRow("75-character web address") << url75 << url75.left(57) + QStringLiteral("...");
        QTest::addRow("60-character web address") << url60 << url60;
        QTest::addRow("long reference without http") << book << book;
        QTest::addRow("blank") << "   " << "";
    }

    void shortSourceReference()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(AminoLimitingModel::shortSourceReference(text), expected);
    }

    // A part is named when its count is above 0, whatever the number; the second count is 0 here,
    // so its part drops out. With no counts at all the text is the same as for an invalid result.
    void sourceLabelParts()
    {
        QCOMPARE(AminoLimitingModel::sourceLabel(2, 0, 1, 3),
                 QStringLiteral("catalog measured data / approximate ingredient profile / bucket fallback"));
        QCOMPARE(AminoLimitingModel::sourceLabel(0, 0, 0, 0), QStringLiteral("insufficient amino data"));
    }

    // Without a catalog, the protein comes from the inventory rows and the amino profile has to be
    // estimated: Semolina gets a specific profile, while Mystery meal falls back to its class.
    void estimatesWithoutCatalog()
    {
        // 20 g/kg protein under class fallback, 20 under ingredient-specific profiles.
        InventoryIngredientRow rowA;
        rowA.ingredientIndex = 0;
        rowA.name = QStringLiteral("Mystery meal");
        rowA.protein.set(20.0);
        InventoryIngredientRow rowB;
        rowB.ingredientIndex = 1;
        rowB.name = QStringLiteral("Semolina");
        rowB.protein.set(20.0);
        // The recipe lines have no ids, so the indices set below tie each line to its inventory
        // row. At 20 % protein, 100 g of each gives 20 g/kg.
        Recipe r = recipe({{"", "Mystery meal", "dry", 100.0}, {"", "Semolina", "dry", 100.0}});
        r.items[0].ingredientIndex = 0;
        r.items[1].ingredientIndex = 1;
        const AminoLimitingResult result = AminoLimitingModel::analyze(r, {rowA, rowB}, InsightConfig());
        QVERIFY(result.valid);
        QCOMPARE(result.dominantSourceType, QStringLiteral("Approximate profile"));
        QCOMPARE(result.estimated, 1);
        QCOMPARE(result.fallback, 1);
        // Specific line: weight 1, covered 1; generic fallback: weight 0.65, covered 0.35.
        QVERIFY2(near(result.coverage, (20.0 + 0.65 * 20.0) / 40.0),
                 qPrintable(QString::number(result.coverage)));
        // This gives 27 / 40 = 0.675, against 33 / 40 = 0.825 for the coverage above: the fallback
        // line gets less credit in this measure, the specific line full credit in both.
        QVERIFY2(near(result.legacyCoverage, (20.0 + 0.35 * 20.0) / 40.0),
                 qPrintable(QString::number(result.legacyCoverage)));
        // The result is 0.45. Both lines carry the same protein, so a plain mean and a mean
        // weighted by protein agree here.
        QVERIFY2(near(result.avgConfidence, (0.55 + 0.35) / 2.0), qPrintable(QString::number(result.avgConfidence)));
    }
};

QTEST_GUILESS_MAIN(TestAminoLimitingModel)
#include "TestAminoLimitingModel.moc"
