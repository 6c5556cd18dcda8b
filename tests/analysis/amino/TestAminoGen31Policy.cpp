/*
 * Feeds hand-built ingredients to classifyNutritionalRole, classifyPhysicalState and
 * linePhysicalState and compares the code, the reason text and the two flags of the result. The
 * flags change meaning with the call: nutritional and unknown-with-protein for the role,
 * contradiction and dry for the state. Both classifiers consult the table behind
 * findExactIdPolicy, so its order, size and key comparison are tested too. Many data rows are
 * chosen so that a second rule would also match and the precedence shows.
 */
#include "analysis/amino/gen31/AminoGen31Policy.h"
#include "core/Ingredient.h"

#include <QtTest>

#include <limits>

using namespace AminoGen31;

namespace {

/** protein < -1e9 leaves it unset; any other value (negative and NaN included) is stated. */
Ingredient material(const QString &id, const QString &category, const QString &tab, const QString &unit,
                    double protein, const QString &kind = QString())
{
    Ingredient i;
    i.id = id;
    i.category = category;
    i.form = knownRecipeLineType(tab);
    i.unit = unit;
    // Written as a negated comparison so that NaN is stored as well: NaN < -1e9 is false, while a
    // test for protein >= -1e9 would leave it unset. -5 is stored, kUnset is not.
    if (!(protein < -1e9))
        i.protein.set(protein);
    i.aminoProfileKind = aminoProfileKindFromWord(kind);
    return i;
}

constexpr double kUnset = -1e10;

} // namespace

// Registers Ingredient with Qt's meta-type system, through which test columns store and fetch
// their values. The macro has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Ingredient)

/** Nutritional role and physical state of an ingredient, with the exact-id table taking precedence. */
class TestAminoGen31Policy : public QObject
{
    Q_OBJECT

private slots:
    void nutritionalRole_data()
    {
        QTest::addColumn<Ingredient>("ingredient");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("reasonId");
        QTest::addColumn<bool>("nutritional");
        QTest::addColumn<bool>("unknownWithProtein");

        const double nan = std::numeric_limits<double>::quiet_NaN();
        // The id is trimmed and its case folded, and it decides before the stated kind, the
        // category and the 80 % protein get a say.
        QTest::addRow("exact id beats a stated intact kind")
            << material(" L_Lysine ", "Marine Protein", "dry", "g", 80, "intact_protein") << 2
            << "exact_id_free_amino" << false << false;
        QTest::addRow("exact id non-protein nitrogen") << material("betaine_hcl", "", "", "", kUnset) << 3
                                                       << "exact_id_non_protein_nitrogen" << false << false;
        QTest::addRow("exact id dry material") << material("cork_dust", "Cereal", "dry", "g", 5) << 4
                                               << "exact_id_non_protein_dry_material" << false << false;
        QTest::addRow("glycerin without tab or unit") << material("glycerin", "", "", "", kUnset) << 5
                                                      << "exact_id_no_nutritional_protein" << false << false;
        QTest::addRow("hydrolysate kind in capitals") << material("x", "", "", "", kUnset, " HYDROLYSATE_ESTIMATE ")
                                                      << 1 << "profile_kind_hydrolysate" << true << false;
        // A stated kind outranks the category: Marine Protein with 60 % would otherwise count as a
        // protein bearer.
        QTest::addRow("free amino kind") << material("x", "Marine Protein", "dry", "g", 60, "free_amino_compound")
                                         << 2 << "profile_kind_free_amino" << false << false;
        QTest::addRow("intact kind") << material("x", "", "", "", kUnset, "intact_protein") << 0
                                     << "profile_kind_intact_protein" << true << false;
        // The category decides whatever the protein figure, so 10 % in an oil does not make it
        // nutritional.
        QTest::addRow("Oil with protein") << material("x", "Oil", "dry", "g", 10) << 5 << "category_oil_or_solvent"
                                          << false << false;
        // Category names keep their case, unlike ids, though blanks around them are trimmed as the
        // Hookbait Tech row shows. So oil is no category rule here, and the row falls through to
        // the one for dry materials without protein.
        QTest::addRow("oil in lower case is no category rule") << material("x", "oil", "dry", "g", 0) << 4
                                                               << "zero_protein_dry_material" << false << false;
        // A liquid without protein gets role 5, where a dry material without protein gets role 4.
        QTest::addRow("liquid without protein") << material("x", "Cereal", "liquid", "", 0) << 5
                                                << "liquid_no_protein" << false << false;
        QTest::addRow("Flavour with protein 20") << material("x", "Flavour", "dry", "g", 20) << 4
                                                 << "category_flavour_or_tech" << false << false;
        QTest::addRow("Hookbait Tech") << material("x", " Hookbait Tech ", "", "", 3) << 4
                                       << "category_flavour_or_tech" << false << false;
        QTest::addRow("protein-bearing with protein") << material("x", "Birdfood", "", "", 18) << 0
                                                      << "category_protein_bearing" << true << false;
        QTest::addRow("Marine Protein without protein") << material("x", "Marine Protein", "dry", "", kUnset) << 4
                                                        << "zero_protein_dry_material" << false << false;
        // Negative and NaN figures are treated as no protein rather than as errors, so these two
        // rows end like the one with nothing stated.
        QTest::addRow("negative protein counts as none") << material("x", "Marine Protein", "dry", "g", -5) << 4
                                                         << "zero_protein_dry_material" << false << false;
        QTest::addRow("NaN protein counts as none") << material("x", "Seed", "dry", "g", nan) << 4
                                                    << "zero_protein_dry_material" << false << false;
        // An unresolved role with 12 % protein raises the second flag. That separates protein that
        // cannot be placed from a material with no stated protein, as in the next row.
        QTest::addRow("unknown category liquid with protein") << material("x", "Mystery", "liquid", "", 12) << 6
                                                              << "unresolved_nutritional_role" << false << true;
        QTest::addRow("unknown state without protein") << material("x", "Mystery", "", "", kUnset) << 6
                                                       << "unresolved_nutritional_role" << false << false;
    }
    void nutritionalRole()
    {
        QFETCH(Ingredient, ingredient);
        QFETCH(int, role);
        QFETCH(QString, reasonId);
        QFETCH(bool, nutritional);
        QFETCH(bool, unknownWithProtein);
        const PolicyClassification c = classifyNutritionalRole(ingredient);
        QCOMPARE(c.code, role);
        QCOMPARE(c.reasonId, reasonId);
        // Ties the enum to its text: looking up the numeric reason must give the same id that the
        // classifier returned.
        QCOMPARE(policyReasonId(int(c.reason)), reasonId);
        QCOMPARE(c.primaryFlag, nutritional);
        QCOMPARE(c.secondaryFlag, unknownWithProtein);
    }

    void physicalState_data()
    {
        QTest::addColumn<Ingredient>("ingredient");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("reasonId");
        QTest::addColumn<bool>("contradiction");

        QTest::addRow("dry tab with ml") << material("x", "", "dry", "ml", 0) << 2 << "type_unit_contradiction" << true;
        QTest::addRow("dry tab with millilitre") << material("x", "", " DRY ", "Millilitre", 0) << 2
                                                 << "type_unit_contradiction" << true;
        // The reverse mix is accepted: a liquid may be weighed, so it stays liquid under a reason
        // of its own and no contradiction is flagged.
        QTest::addRow("liquid tab with g") << material("x", "", "liquid", "g", 0) << 1
                                           << "liquid_mass_quantity_recorded" << false;
        // The tab outranks the category, which by itself makes an Oil liquid, as the row with no
        // tab or unit shows.
        QTest::addRow("dry tab") << material("x", "Oil", "dry", "", 0) << 0 << "explicit_tab_dry" << false;
        QTest::addRow("liquid tab") << material("x", "", "Liquid", "ml", 0) << 1 << "explicit_tab_liquid" << false;
        QTest::addRow("no tab, kg in capitals") << material("x", "", "", " KG ", 0) << 0 << "unit_mass_implies_dry"
                                                << false;
        // The word flavour as a tab says neither dry nor liquid, so the unit decides.
        QTest::addRow("no tab, litre") << material("x", "", "flavour", "litre", 0) << 1
                                       << "unit_volume_implies_liquid" << false;
        QTest::addRow("no tab or unit, Oil") << material("x", "Oil", "", "", 0) << 1 << "category_oil_liquid" << false;
        QTest::addRow("no tab or unit, glycerin") << material("glycerin", "", "", "", 0) << 1
                                                  << "exact_id_physical_liquid" << false;
        // Being in the exact-id table is not enough: the row for l_lysine carries no physical
        // state, so the state stays open.
        QTest::addRow("exact id without a state") << material("l_lysine", "", "", "", 0) << 2
                                                  << "unresolved_physical_state" << false;
        QTest::addRow("nothing known") << material("x", "", "", "", 0) << 2 << "unresolved_physical_state" << false;
    }
    void physicalState()
    {
        QFETCH(Ingredient, ingredient);
        QFETCH(int, state);
        QFETCH(QString, reasonId);
        QFETCH(bool, contradiction);
        const PolicyClassification c = classifyPhysicalState(ingredient);
        QCOMPARE(c.code, state);
        QCOMPARE(c.reasonId, reasonId);
        QCOMPARE(c.primaryFlag, contradiction);
        QCOMPARE(c.secondaryFlag, state == int(PhysicalState::Dry));
        // A line with that ingredient reads the same, whatever its type says.
        const PolicyClassification line = linePhysicalState(&ingredient, RecipeLineType::Liquid);
        QCOMPARE(line.code, c.code);
        QCOMPARE(line.reasonId, c.reasonId);
    }

    void lineWithoutIngredient()
    {
        // Without an ingredient the line's own type is not used as a substitute: Dry still reads
        // unknown.
        const PolicyClassification c = linePhysicalState(nullptr, RecipeLineType::Dry);
        QCOMPARE(c.code, int(PhysicalState::Unknown));
        QCOMPARE(c.reasonId, QStringLiteral("unresolved_physical_state"));
        QVERIFY(!c.primaryFlag);
        QVERIFY(!c.secondaryFlag);
    }

    void exactIdLookup_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("found"); // empty: no row

        QTest::addRow("case and blanks") << "  L_LYSINE " << "l_lysine";
        QTest::addRow("first row in order") << "airball_powder" << "airball_powder";
        QTest::addRow("last row in order") << "yeast_nucleotides" << "yeast_nucleotides";
        // cork is the start of cork_dust, so this catches a lookup that accepts a prefix.
        QTest::addRow("prefix of a row") << "cork" << "";
        QTest::addRow("blank") << "   " << "";
        QTest::addRow("empty") << "" << "";
    }
    void exactIdLookup()
    {
        QFETCH(QString, id);
        QFETCH(QString, found);
        Ingredient ingredient;
        ingredient.id = id;
        const ExactIdPolicy *row = findExactIdPolicy(ingredient);
        // A null and an empty QString compare equal, so an empty found stands for a null row.
        QCOMPARE(row ? row->id : QString(), found);
    }

    void exactIdTableIsSortedAndComplete()
    {
        const QList<ExactIdPolicy> &rows = exactIdPolicies();
        // A new row has to go in at its sorted place, and both counts of 56 have to be raised.
        QCOMPARE(rows.size(), 56);
        QSet<QString> ids;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            ids.insert(rows.at(i).id);
            // A physical state is recorded exactly for the rows without nutritional protein, such
            // as glycerin. For rows of other roles, such as l_lysine, the state has to come from
            // tab, unit or category.
            QCOMPARE(rows.at(i).physicalState.has_value(), rows.at(i).role == NutritionalRole::NoNutritionalProtein);
            if (i > 0)
                QVERIFY2(aminoKeyLess(rows.at(i - 1).id, rows.at(i).id), qPrintable(rows.at(i).id));
        }
        QCOMPARE(ids.size(), 56);
    }

    void keyOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("less");

        // Keys are ordered by character code, not by language rules: Z is 90, _ is 95 and a is 97.
        // The table is checked with this order, so a locale-aware comparison would disagree with
        // it.
        QTest::addRow("capital before lower case") << "Z" << "a" << true;
        QTest::addRow("prefix first") << "abc" << "abcd" << true;
        QTest::addRow("equal is not less") << "abc" << "abc" << false;
        QTest::addRow("underscore after capitals") << "_" << "A" << false;
    }
    void keyOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, less);
        QCOMPARE(aminoKeyLess(a, b), less);
    }

    void ids_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("state");

        // One number is read in turn as a reason, a role and a state, whose ranges differ: 6 is a
        // valid reason and the unknown role, but lies past the states 0 to 2. A code that fits
        // nothing, such as -1, gives the unresolved or unknown text instead of failing.
        QTest::addRow("0") << 0 << "explicit_tab_dry" << "protein_bound_nutritional" << "dry";
        QTest::addRow("2") << 2 << "unit_mass_implies_dry" << "free_amino" << "unknown";
        QTest::addRow("6") << 6 << "exact_id_physical_dry" << "unknown" << "unknown";
        QTest::addRow("29") << 29 << "amino_quantitative_comparable" << "unknown" << "unknown";
        QTest::addRow("30") << 30 << "unresolved_nutritional_role" << "unknown" << "unknown";
        QTest::addRow("-1") << -1 << "unresolved_nutritional_role" << "unknown" << "unknown";
    }
    void ids()
    {
        QFETCH(int, code);
        QFETCH(QString, reason);
        QFETCH(QString, role);
        QFETCH(QString, state);
        QCOMPARE(policyReasonId(code), reason);
        QCOMPARE(nutritionalRoleId(code), role);
        QCOMPARE(physicalStateId(code), state);
    }
};

QTEST_GUILESS_MAIN(TestAminoGen31Policy)
#include "TestAminoGen31Policy.moc"
