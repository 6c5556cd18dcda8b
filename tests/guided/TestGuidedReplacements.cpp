/*
 * Checks the replacement rules from the bottom up: which role a plan line has, whether an
 * ingredient's family suits that role, which catalog entries become candidates, and how stored
 * records change a plan. Roles and catalog entries are given as plain numbers, and the entries are
 * positions in the small catalog built here. The functions under test return their result
 * directly, while the reasons for skipped records and rejected candidates are read from the
 * captured log.
 */
#include "core/Ingredient.h"
#include "guided/GuidedReferencePlan.h"
#include "guided/GuidedReplacementRoles.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include <QTest>

namespace {

Ingredient make(const QString &name, const QString &tab = QStringLiteral("dry"), const QString &description = {})
{
    Ingredient ingredient;
    // "LT94 Fishmeal" becomes "lt94_fishmeal", so the id carries the same words as the name.
    ingredient.id = name.toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
    ingredient.name = name;
    ingredient.form = knownRecipeLineType(tab);
    ingredient.description = description;
    return ingredient;
}

/** Fishmeal, Krill Meal, Semolina, Scopex Flavour (dry), Fish Oil (liquid), Wheat Gluten, Rice Flour. */
IngredientCatalog catalog()
{
    // Tests address these entries by position: 0 LT94 Fishmeal, 1 Krill Meal, 2 Semolina, 3 Scopex
    // Flavour, 4 Fish Oil. Reordering breaks them, and even an entry added at the end can change
    // the counts expected in candidates().
    return {make(QStringLiteral("LT94 Fishmeal")), make(QStringLiteral("Krill Meal")), make(QStringLiteral("Semolina")),
            make(QStringLiteral("Scopex Flavour"), QStringLiteral("dry")),
            make(QStringLiteral("Fish Oil"), QStringLiteral("oil")), make(QStringLiteral("Wheat Gluten")),
            make(QStringLiteral("Rice Flour"))};
}

// Builds a valid plan from catalog positions, which must exist because they are not checked. A
// liquid of -1 means no liquid line, as 0 is a real position. Dry lines get 100.0 each and alone
// add to dryTotal, so {0, 2, 3} with liquid 4 gives 300.0.
GuidedReferencePlan planOf(const IngredientCatalog &cat, const QList<int> &dry, int liquid = -1)
{
    GuidedReferencePlan plan;
    plan.referenceId = QStringLiteral("boilie_x");
    for (int i : dry) {
        plan.dryLines.append({i, cat[i].name, cat[i].name, 100.0, false});
        plan.dryTotal += 100.0;
    }
    if (liquid >= 0)
        plan.liquidLines.append({liquid, cat[liquid].name, cat[liquid].name, 10.0, true});
    plan.valid = true;
    return plan;
}

} // namespace

class TestGuidedReplacements : public QObject
{
    Q_OBJECT

private slots:
    void roles_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("role");
        // The same name is tried under two types: type 2 gives role 11, type 0 gives role 0, so
        // the role depends on the recipe type as well as on the ingredient.
        QTest::addRow("pop-up base in a pop-up") << 2 << QStringLiteral("Pop-up Base Mix") << QString() << 11;
        QTest::addRow("pop-up base in a boilie") << 0 << QStringLiteral("Pop-up Base Mix") << QString() << 0;
        QTest::addRow("salt and sorbate") << 0 << QStringLiteral("Salt with sorbate") << QString() << 9;
        // Whole words: "clo" is no clove, "oil" no boilie.
        QTest::addRow("clove powder") << 0 << QStringLiteral("Clove Powder") << QString() << 0;
        QTest::addRow("flavour for boilies") << 0 << QStringLiteral("Scopex Flavour")
                                             << QStringLiteral("for boilies") << 13;
        // roles() makes every ingredient with the dry tab, so role 15 is found here from the name
        // and not from the form.
        QTest::addRow("fish oil") << 0 << QStringLiteral("Fish Oil") << QString() << 15;
        // The name decides before words the description uses in passing.
        QTest::addRow("casein made with mineral acid") << 0 << QStringLiteral("Acid Casein")
                                                       << QStringLiteral("precipitated with mineral acid") << 4;
        // The name says nothing about a role, so the description is used and "semolina" leads to
        // role 2.
        QTest::addRow("role only in the description") << 0 << QStringLiteral("House Blend")
                                                      << QStringLiteral("a semolina carrier") << 2;
    }

    void roles()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(int, role);
        Ingredient ingredient = make(name, QStringLiteral("dry"), description);
        // make() derives the id from the name. Clearing it leaves the name and description to
        // decide the role.
        ingredient.id.clear();
        const GuidedReferencePlanLine line{0, name, name, 10.0, false};
        QCOMPARE(int(guidedReplacementRoleOf(type, line, &ingredient)), role);
        // Every role expected in the rows must also have a text to show, including role 0.
        QVERIFY(!guidedReplacementRoleLabel(role).isEmpty());
    }

    void families_data()
    {
        QTest::addColumn<int>("lineRole");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("compatible");
        QTest::addColumn<QString>("reason");
        // "boilies" contains the letters "oil", yet the fishmeal must stay compatible. A
        // compatible row expects an empty reason.
        QTest::addRow("fishmeal for boilies stays marine") << 1 << QStringLiteral("White Fishmeal")
                                                           << QStringLiteral("made for boilies") << true << QString();
        QTest::addRow("clove powder for birdfood") << 5 << QStringLiteral("Clove Powder") << QString() << false
                                                   << QStringLiteral("birdfood_forbidden_family");
        QTest::addRow("semolina for marine") << 1 << QStringLiteral("Semolina") << QString() << false
                                             << QStringLiteral("marine_forbidden_family");
        // Refusal has two forms. Clove Powder and Semolina above belong to a family the role
        // forbids, while Mystery matches nothing forbidden but lacks the family the role requires.
        QTest::addRow("whey for cereal is missing a cereal") << 2 << QStringLiteral("Mystery") << QString() << false
                                                             << QStringLiteral("cereal_required_missing");
        // Here the role itself is the reason for refusal, whatever the ingredient is.
        QTest::addRow("flavour role has no family") << 13 << QStringLiteral("Scopex") << QString() << false
                                                    << QStringLiteral("role_not_strictly_supported");
    }

    void families()
    {
        QFETCH(int, lineRole);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(bool, compatible);
        QFETCH(QString, reason);
        // Starts empty and must still be empty after a compatible result.
        QString why;
        QCOMPARE(guidedReplacementFamilyCompatible(lineRole, make(name, QStringLiteral("dry"), description), &why),
                 compatible);
        QCOMPARE(why, reason);
    }

    void candidates()
    {
        // The guided catalog is made from the address of this local, which stays alive for the
        // whole test.
        const IngredientCatalog cat = catalog();
        const GuidedCatalog guided = GuidedCatalog::of(&cat, 0);
        const GuidedReferencePlanLine lt94{0, QStringLiteral("LT94"), cat[0].name, 150.0, false};
        // The counters are optional outputs. Of the seven entries five count as considered and one
        // as accepted, so some entries are passed over before they count as considered.
        int considered = 0;
        int accepted = 0;
        const QList<GuidedReplacementCandidate> marine =
            guidedReplacementCandidates(0, 1, lt94, guided, 0, &considered, &accepted);
        QCOMPARE(marine.size(), 1);
        QCOMPARE(marine.first().name, QStringLiteral("Krill Meal"));
        QCOMPARE(marine.first().score, 100);
        QCOMPARE(considered, 5);
        QCOMPARE(accepted, 1);
        // These roles get no candidates at all, although the same catalog gave one for role 1.
        for (int role : {13, 15, 16}) {
            const GuidedReferencePlanLine line{3, cat[3].name, cat[3].name, 10.0, false};
            QVERIFY(guidedReplacementCandidates(0, role, line, guided, 3).isEmpty());
        }
    }

    void rejectedCandidatesAreLoggedOnlyUnderTheSwitch()
    {
        const IngredientCatalog cat = catalog();
        const GuidedCatalog guided = GuidedCatalog::of(&cat, 0);
        const GuidedReferencePlanLine lt94{0, QStringLiteral("LT94"), cat[0].name, 150.0, false};
        {
            // The inner block ends this capture before the second run, which repeats the call with
            // the same arguments. Only the switch differs.
            LogCapture log("qvn.guided.builder");
            guidedReplacementCandidates(0, 1, lt94, guided, 0);
            QVERIFY(log.linesContaining(QStringLiteral("[LAB_GUIDED_REPLACEMENT_CANDIDATE_REJECTED]")).isEmpty());
        }
        ScopedSwitch on("QVN_DEBUG_GUIDED_REPLACEMENT_REJECTS", QByteArray());
        LogCapture log("qvn.guided.builder");
        guidedReplacementCandidates(0, 1, lt94, guided, 0);
        const QStringList lines = log.linesContaining(QStringLiteral("[LAB_GUIDED_REPLACEMENT_CANDIDATE_REJECTED]"));
        QVERIFY(!lines.isEmpty());
        // The log names the line by its catalog name, "LT94 Fishmeal", not by its alias "LT94".
        QVERIFY2(lines.first().contains(QStringLiteral("role=MarineProteinAnchor from=LT94 Fishmeal")),
                 qPrintable(lines.first()));
    }

    void applyRecords()
    {
        const IngredientCatalog cat = catalog();
        const GuidedCatalog guided = GuidedCatalog::of(&cat, 0);
        GuidedReferencePlan plan = planOf(cat, {0, 2, 3}, 4);
        plan.dryLines[0].alias = QStringLiteral("LT94 Fishmeal");
        const QString fishKey = guidedReferenceLineKey(plan.referenceId, 0, plan.dryLines[0]);
        const QString flavourKey = guidedReferenceLineKey(plan.referenceId, 2, plan.dryLines[2]);
        const QString liquidKey = guidedReferenceLineKey(plan.referenceId, 0, plan.liquidLines[0]);
        const QString semolinaKey = guidedReferenceLineKey(plan.referenceId, 1, plan.dryLines[1]);
        // Each record holds the line key, the catalog index it comes from, the one it goes to, an
        // amount, a flag and the role. Apart from the overridden first one, each record here ends
        // in a different way.
        const QList<GuidedManualReplacementRecord> records{
            {fishKey, 0, 2, 100.0, false, 1},  // replaced again below: the later record wins
            {fishKey, 0, 1, 100.6, false, 1},
            {flavourKey, 3, 2, 100.0, false, 13},
            {liquidKey, 4, 4, 10.0, false, 15},
            {semolinaKey, 2, -1, 100.0, false, 2},
        };
        LogCapture log("qvn.guided.builder");
        const GuidedReferencePlan result = guidedApplyManualReplacements(plan, records, guided);
        QCOMPARE(result.dryLines[0].name, QStringLiteral("Krill Meal"));
        QCOMPARE(result.dryLines[0].alias, QStringLiteral("LT94 Fishmeal -> Krill Meal"));
        QCOMPARE(result.dryLines[0].catalogIndex, 1);
        // The plan's amount is kept. The record's 100.6 differs from it by 0.6, which is logged
        // once but changes nothing.
        QCOMPARE(result.dryLines[0].amount, 100.0);
        QCOMPARE(result.dryLines[2].name, QStringLiteral("Scopex Flavour"));
        QCOMPARE(log.linesContaining(QStringLiteral("reason=role_not_strictly_supported")).size(), 1);
        // This is the record with the liquid line's key: the line is in the plan, but manual
        // replacement does not find it.
        QCOMPARE(log.linesContaining(QStringLiteral("reason=line_not_found")).size(), 1);
        QCOMPARE(log.linesContaining(QStringLiteral("reason=replacement_index_invalid from=Semolina to=-1")).size(), 1);
        QCOMPARE(log.linesContaining(QStringLiteral("[LAB_GUIDED_REPLACEMENT_AMOUNT_DIFFERENT]")).size(), 1);
        // Of five records one is applied and three are skipped. The first fishmeal record,
        // overridden by the second, counts as requested but in neither of the other two numbers.
        QCOMPARE(log.linesContaining(QStringLiteral("requested=5 applied=1 skipped=3")).size(), 1);
    }

    void aliasWithArrowStays()
    {
        const IngredientCatalog cat = catalog();
        GuidedReferencePlan plan = planOf(cat, {0});
        // An alias that already has an arrow is kept as it is, so arrows do not pile up. The name
        // beside it still changes to the replacement.
        plan.dryLines[0].alias = QStringLiteral("A -> B");
        const QString key = guidedReferenceLineKey(plan.referenceId, 0, plan.dryLines[0]);
        const GuidedReferencePlan result =
            guidedApplyManualReplacements(plan, {{key, 0, 1, 100.5, false, 1}}, GuidedCatalog::of(&cat, 0));
        QCOMPARE(result.dryLines[0].alias, QStringLiteral("A -> B"));
        QCOMPARE(result.dryLines[0].name, QStringLiteral("Krill Meal"));
    }
};

// The test classes are declared in .cpp files, so the moc output has to be included at the end,
// after the class it describes.
QTEST_GUILESS_MAIN(TestGuidedReplacements)
#include "TestGuidedReplacements.moc"
