/*
 * Runs the balance engine on small hand-made catalogs and checks which findings come out, in which
 * order and with which status flags. A selection is a list of catalog row numbers, so each test
 * first lays out the rows and then picks from them. Most checks reduce the result to its finding
 * ids, while the others look at severity, the dominant secondary category or the warning titles.
 * The last test covers the mapping from finding id to advice kind on its own.
 */
#include "core/Ingredient.h"
#include "guided/GuidedBalanceEngine.h"

#include <QTest>

namespace {

// Name and id are the same here. Rows that are meant to count separately need different ids,
// because the engine counts a repeated id once.
Ingredient make(const QString &id, const QString &primary, const QString &secondary = QString(),
                const QStringList &tags = {})
{
    Ingredient ingredient;
    ingredient.id = id;
    ingredient.name = id;
    ingredient.primaryCategoryId = primary;
    ingredient.secondaryCategoryId = secondary;
    for (const QString &tag : tags)
        ingredient.tagIds.insert(tag);
    return ingredient;
}

// Keeps the order of the findings, so a comparison with a full list checks ranking as well as
// presence.
QStringList ids(const GuidedBalanceResult &result)
{
    QStringList out;
    for (const GuidedBalanceFinding &finding : result.findings)
        out << finding.id;
    return out;
}

} // namespace

class TestGuidedBalanceEngine : public QObject
{
    Q_OBJECT

private slots:
    // With a single catalog row, both -1 and 4 are out of range. They must be skipped without a
    // crash, leaving a count of 0 and one finding. The status flags tested here stay true, so an
    // empty selection is not reported as a bad recipe.
    void emptySelection()
    {
        const IngredientCatalog catalog{make(QStringLiteral("a"), QStringLiteral("MARINE"))};
        const GuidedBalanceResult result = GuidedBalanceEngine::evaluate(GuidedBuilderContext(), catalog, {-1, 4});
        QCOMPARE(ids(result), QStringList{QStringLiteral("selection_empty")});
        QCOMPARE(result.selectedCount, 0);
        QVERIFY(result.structureOk && result.attractionOk && result.preservationOk && result.nutritionOk);
    }

    void marineAndMilk()
    {
        // Rows 0 and 2 carry the same id "a", which sets up two kinds of duplicate: the same row
        // picked twice and another row with an id already seen.
        const IngredientCatalog catalog{make(QStringLiteral("a"), QStringLiteral("MARINE")),
                                        make(QStringLiteral("b"), QStringLiteral("MILK")),
                                        make(QStringLiteral("a"), QStringLiteral("MARINE"))};
        // Four picks shrink to two ingredients: row 0 counts once, its repeat is dropped, row 1
        // counts, and row 2 is dropped because its id is "a" again.
        const GuidedBalanceResult result = GuidedBalanceEngine::evaluate(GuidedBuilderContext(), catalog, {0, 0, 1, 2});
        QCOMPARE(result.selectedCount, 2);
        // The order matters here: the missing binder is expected before the note on protein
        // diversity.
        QCOMPARE(ids(result), (QStringList{QStringLiteral("binder_missing"), QStringLiteral("strength_protein_diversity")}));
        QCOMPARE(result.findings.first().severity, qint32(GuidedBalanceSeverity::Warning));
        // Only the structure flag may fall, as the binder is the one thing missing that affects a
        // flag.
        QVERIFY(!result.structureOk);
        QVERIFY(result.attractionOk && result.nutritionOk && result.preservationOk && result.flavourOk);
    }

    // The rows pin how a tie is settled and where a concentration begins.
    void dominantSecondary_data()
    {
        QTest::addColumn<QStringList>("secondaries");
        QTest::addColumn<QString>("dominant");
        QTest::addColumn<int>("count");
        // Running counts are A1, B1, A2, B2, B3, so B takes the lead only with the last
        // ingredient.
        QTest::addRow("B reaches three first") << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A"),
                                                              QStringLiteral("B"), QStringLiteral("B")}
                                               << QStringLiteral("B") << 3;
        // Counts end at A2 and B2. A got to two first and keeps the lead, so a later equal count
        // must not displace it.
        QTest::addRow("A holds a tie") << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A"),
                                                      QStringLiteral("B")}
                                       << QStringLiteral("A") << 2;
    }

    void dominantSecondary()
    {
        QFETCH(QStringList, secondaries);
        QFETCH(QString, dominant);
        QFETCH(int, count);
        IngredientCatalog catalog;
        QList<qint32> selection;
        // Every ingredient gets its own id, i0, i1 and so on, so none is dropped as a duplicate
        // and the counts match the data row.
        for (int i = 0; i < secondaries.size(); ++i) {
            catalog << make(QStringLiteral("i%1").arg(i), QStringLiteral("CEREAL"), secondaries[i]);
            selection << i;
        }
        const GuidedBalanceResult result = GuidedBalanceEngine::evaluate(GuidedBuilderContext(), catalog, selection);
        QCOMPARE(result.dominantSecondaryCategory, dominant);
        QCOMPARE(result.dominantSecondaryCount, count);
        // The concentration finding is named after the dominant category in lower case and is
        // expected from a count of three. The first data row therefore needs "concentration_b",
        // while the tie at two must not produce "concentration_a".
        QCOMPARE(ids(result).contains(QStringLiteral("concentration_") + dominant.toLower()), count >= 3);
    }

    // Uses one cereal and no preservative, and changes only the preservation profile between the
    // two evaluations.
    void criticalPreservationComesFirst()
    {
        GuidedBuilderContext context;
        context.preservationProfile = 3;
        const IngredientCatalog catalog{make(QStringLiteral("a"), QStringLiteral("CEREAL"))};
        const GuidedBalanceResult result = GuidedBalanceEngine::evaluate(context, catalog, {0});
        // Being critical must lift this finding to the front, whatever else the single cereal
        // triggers.
        QCOMPARE(result.findings.first().id, QStringLiteral("shelf_preservation_missing"));
        QCOMPARE(result.findings.first().severity, qint32(GuidedBalanceSeverity::Critical));
        QCOMPARE(result.findings.first().adviceKind, qint32(GuidedBalanceAdviceKind::Preservation));
        QVERIFY(!result.preservationOk);
        // One step down in the profile lowers the most severe finding to a warning. Only the
        // severity is compared, so the test does not fix which finding leads.
        context.preservationProfile = 2;
        QCOMPARE(GuidedBalanceEngine::evaluate(context, catalog, {0}).findings.first().severity,
                 qint32(GuidedBalanceSeverity::Warning));
    }

    // Four hydrolysate liquids trip two separate checks, one on the secondary category and one on
    // the tag. Both findings must stay in the result, but their shared title may appear only once
    // among the warnings.
    void hydrolysateTitleOnce()
    {
        IngredientCatalog catalog;
        QList<qint32> selection;
        for (int i = 0; i < 4; ++i) {
            catalog << make(QStringLiteral("h%1").arg(i), QStringLiteral("LIQUID_FOOD"), QStringLiteral("HYDROLYSATE_LIQUID"),
                            {QStringLiteral("HYDROLYSED")});
            selection << i;
        }
        const GuidedBalanceResult result = GuidedBalanceEngine::evaluate(GuidedBuilderContext(), catalog, selection);
        QVERIFY(ids(result).contains(QStringLiteral("concentration_hydrolysate_liquid")));
        QVERIFY(ids(result).contains(QStringLiteral("hydro_tag_heavy")));
        QCOMPARE(result.warnings.count(QStringLiteral("Hydrolysate concentration is high")), 1);
        // Too much of one attractor also counts against attraction, even though attractors are
        // plentiful.
        QVERIFY(!result.attractionOk);
    }

    // Covers two rules that depend on context: what a hookbait is asked for, and when a single
    // binder is too few.
    void hookbaitsAndBinders()
    {
        GuidedBuilderContext popup;
        popup.baitType = GuidedBaitType::Popup;
        const IngredientCatalog catalog{make(QStringLiteral("a"), QStringLiteral("CEREAL")),
                                        make(QStringLiteral("b"), QStringLiteral("CEREAL")),
                                        make(QStringLiteral("c"), QStringLiteral("CEREAL")),
                                        make(QStringLiteral("d"), QStringLiteral("CEREAL")),
                                        make(QStringLiteral("e"), QStringLiteral("BINDER"))};
        // One cereal in a popup must raise the hookbait structure finding, while the protein
        // demand is dropped for this bait type.
        const QStringList popupIds = ids(GuidedBalanceEngine::evaluate(popup, catalog, {0}));
        QVERIFY(popupIds.contains(QStringLiteral("structure_hookbait_missing")));
        QVERIFY(!popupIds.contains(QStringLiteral("protein_missing")));
        // Three cereals and one binder, four ingredients in all, are still fine with a single
        // binder.
        QVERIFY(!ids(GuidedBalanceEngine::evaluate(GuidedBuilderContext(), catalog, {0, 1, 2, 4}))
                     .contains(QStringLiteral("binder_diversity_low")));
        // Adding the fourth cereal makes five ingredients with the same lone binder, and now the
        // finding appears.
        QVERIFY(ids(GuidedBalanceEngine::evaluate(GuidedBuilderContext(), catalog, {0, 1, 2, 3, 4}))
                    .contains(QStringLiteral("binder_diversity_low")));
    }

    // Goes from the specific to the general: a concentration id with its own kind, an id matched
    // through its attraction prefix, an unknown id that falls back to Flavour, and an empty id
    // that gives None.
    void adviceKinds()
    {
        QCOMPARE(GuidedBalanceEngine::adviceKindForId(QStringLiteral("concentration_powder_flavour")),
                 GuidedBalanceAdviceKind::FlavourConcentration);
        QCOMPARE(GuidedBalanceEngine::adviceKindForId(QStringLiteral("attraction_x")), GuidedBalanceAdviceKind::Attraction);
        QCOMPARE(GuidedBalanceEngine::adviceKindForId(QStringLiteral("zzz")), GuidedBalanceAdviceKind::Flavour);
        QCOMPARE(GuidedBalanceEngine::adviceKindForId(QString()), GuidedBalanceAdviceKind::None);
    }
};

QTEST_GUILESS_MAIN(TestGuidedBalanceEngine)
#include "TestGuidedBalanceEngine.moc"
