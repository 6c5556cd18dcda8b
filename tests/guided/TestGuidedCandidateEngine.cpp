/*
 * Pins the scores, reasons, statuses and shelf choices that the guided candidate engine gives for
 * small hand-made catalogs. Most checks call static scoring or text functions directly, while the
 * memory check goes through the shared engine instance and depends on its calls running in the
 * written order. A fixed clock feeds both the scoring and the availability signature, so the
 * results do not vary with the day of the run.
 */
#include "core/Ingredient.h"
#include "guided/GuidedCandidateEngine.h"

#include <QTest>

namespace {

// The id doubles as the name, and an empty category string leaves that category out, which lets a
// test isolate the points of a single attribute.
Ingredient make(const QString &id, const QString &primary, const QString &secondary, const QStringList &tags)
{
    Ingredient ingredient;
    ingredient.id = id;
    ingredient.name = id;
    ingredient.form = RecipeLineType::Dry;
    ingredient.primaryCategoryId = primary;
    ingredient.secondaryCategoryId = secondary;
    for (const QString &tag : tags)
        ingredient.tagIds.insert(tag);
    return ingredient;
}

// The trailing Z makes this a UTC time, so it is the same moment in whatever time zone the tests
// run.
const QDateTime kNow = QDateTime::fromString(QStringLiteral("2026-06-01T12:00:00Z"), Qt::ISODate);

// The range is half open: from 0 to 18 gives positions 0 to 17. The percentages in
// nearDuplicateShelves rest on that.
GuidedCandidateShelf shelfOf(const QString &id, int from, int to)
{
    GuidedCandidateShelf shelf;
    shelf.shelfId = id;
    for (int i = from; i < to; ++i)
        shelf.candidatePositions << i;
    return shelf;
}

} // namespace

class TestGuidedCandidateEngine : public QObject
{
    Q_OBJECT

private slots:
    void baseScoreAndReasons()
    {
        const IngredientCatalog catalog{make(QStringLiteral("fm"), QStringLiteral("MARINE"), QStringLiteral("FISHMEAL"),
                                             {QStringLiteral("SOLUBLE"), QStringLiteral("MARINE_SOURCE")})};
        // The leading number is the ingredient's position in the catalog passed further on, so the
        // two have to agree. The empty braces mean that nothing is in stock.
        const GuidedCandidate c =
            GuidedCandidateEngine::scoreIngredient(0, catalog[0], GuidedBuilderContext(), {}, catalog, kNow);
        QCOMPARE(c.primaryCategory, QStringLiteral("MARINE"));
        // 8 for the primary category, 12 for the secondary and 3 for each of the two tags: 8 + 12
        // + 6 = 26.
        QCOMPARE(c.baseScore, 26);
        // Order counts here: the secondary category comes before the tags. The primary category
        // adds its 8 points without a reason key.
        QCOMPARE(c.reasonKeys, (QStringList{QStringLiteral("guided.reason.secondary_fishmeal"),
                                            QStringLiteral("guided.reason.tag_soluble"),
                                            QStringLiteral("guided.reason.tag_marine_source")}));
        QCOMPARE(c.status, GuidedCandidateStatus::Eligible);
    }

    void favouriteReason_data()
    {
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("secondary");
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<bool>("reason");
        // 8 (primary) + 3 (one tag) = 11: points but no reason; a secondary category alone gives 12.
        QTest::addRow("eleven") << QStringLiteral("MARINE") << QString() << QStringList{QStringLiteral("BINDER")} << false;
        QTest::addRow("twelve") << QString() << QStringLiteral("KRILL") << QStringList() << true;
    }

    void favouriteReason()
    {
        QFETCH(QString, primary);
        QFETCH(QString, secondary);
        QFETCH(QStringList, tags);
        QFETCH(bool, reason);
        Ingredient ingredient = make(QStringLiteral("x"), primary, secondary, tags);
        ingredient.favourite = true;
        const IngredientCatalog catalog{ingredient};
        const GuidedCandidate c =
            GuidedCandidateEngine::scoreIngredient(0, ingredient, GuidedBuilderContext(), {}, catalog, kNow);
        // The bonus has its own field and stays out of the sum checked next, so being a favourite
        // cannot lift an ingredient over the limit for its own reason.
        QCOMPARE(c.favouriteScore, 5);
        QCOMPARE(c.baseScore + c.contextScore, reason ? 12 : 11);
        QCOMPARE(c.reasonKeys.contains(QStringLiteral("guided.reason.favourite")), reason);
    }

    void exclusionAndScopes()
    {
        Ingredient hidden = make(QStringLiteral("h"), QStringLiteral("MARINE"), QString(), {});
        hidden.hidden = true;
        const IngredientCatalog catalog{hidden, make(QStringLiteral("a"), QStringLiteral("MILK"), QString(), {})};
        QCOMPARE(GuidedCandidateEngine::scoreIngredient(0, hidden, GuidedBuilderContext(), {}, catalog, kNow).status,
                 GuidedCandidateStatus::Excluded);
        GuidedBuilderContext owned;
        owned.catalogScope = GuidedCatalogScope::OwnedOnly;
        // The same ingredient is excluded or scored depending on the stock ids alone: with none
        // given, the owned-only scope shuts it out; with its id listed, it earns 6 points.
        QCOMPARE(GuidedCandidateEngine::scoreIngredient(1, catalog[1], owned, {}, catalog, kNow).status,
                 GuidedCandidateStatus::Excluded);
        const GuidedCandidate stocked =
            GuidedCandidateEngine::scoreIngredient(1, catalog[1], owned, {QStringLiteral("a")}, catalog, kNow);
        QCOMPARE(stocked.inventoryScore, 6);
        GuidedBuilderContext full;
        full.catalogScope = GuidedCatalogScope::FullCatalog;
        const GuidedCandidate fullStock =
            GuidedCandidateEngine::scoreIngredient(1, catalog[1], full, {QStringLiteral("a")}, catalog, kNow);
        // In the full catalog scope stock counts for nothing: the id is listed again, yet neither
        // points nor the reason appear.
        QCOMPARE(fullStock.inventoryScore, 0);
        QVERIFY(!fullStock.reasonKeys.contains(QStringLiteral("guided.reason.inventory_available")));
    }

    void strongPenaltyDiscourages()
    {
        GuidedBuilderContext leakage;
        leakage.prefersLeakage = true;
        const Ingredient binder = make(QStringLiteral("b"), QStringLiteral("BINDER"), QString(), {QStringLiteral("BINDER")});
        const IngredientCatalog catalog{binder};
        const GuidedCandidate c = GuidedCandidateEngine::scoreIngredient(0, binder, leakage, {}, catalog, kNow);
        // BINDER is both category and tag here, against a wish for leakage. The penalty of 10
        // leads to Discouraged, which is a different outcome from the Excluded of hidden
        // ingredients.
        QCOMPARE(c.penaltyScore, 10);
        QCOMPARE(c.status, GuidedCandidateStatus::Discouraged);
    }

    // Overlap is measured against all distinct positions of both shelves, not against the smaller
    // shelf. By the smaller one both pairs would reach 94 % (17 of 18 and 16 of 17), and the
    // second pair would be dropped too.
    void nearDuplicateShelves()
    {
        // 17 shared of 20 distinct positions: 85 %, dropped.
        const QList<GuidedCandidateShelf> dropped =
            guidedDropNearDuplicateShelves({shelfOf(QStringLiteral("a"), 0, 18), shelfOf(QStringLiteral("b"), 1, 20)});
        QCOMPARE(dropped.size(), 1);
        // 16 shared of 19: 84 %, kept.
        const QList<GuidedCandidateShelf> kept =
            guidedDropNearDuplicateShelves({shelfOf(QStringLiteral("a"), 0, 17), shelfOf(QStringLiteral("b"), 1, 19)});
        QCOMPARE(kept.size(), 2);
    }

    void engineMemory()
    {
        IngredientCatalog catalog{make(QStringLiteral("fm"), QStringLiteral("MARINE"), QStringLiteral("FISHMEAL"), {}),
                                  make(QStringLiteral("se"), QStringLiteral("CEREAL"), QString(), {})};
        GuidedBuilderContext context;
        context.inventorySignature = guidedAvailabilitySignature(1, catalog, {}, kNow);
        // The instance is shared by the whole process, so a result remembered earlier for the same
        // context would break the first fromCache check below.
        GuidedCandidateEngine &engine = GuidedCandidateEngine::instance();
        const GuidedCandidateResult first = engine.buildCandidates(context, catalog, {}, kNow);
        QVERIFY(!first.fromCache);
        QCOMPARE(first.candidates.size(), 2);
        QCOMPARE(first.candidates.first().ingredientId, QStringLiteral("fm"));
        const GuidedCandidateResult again = engine.buildCandidates(context, catalog, {}, kNow);
        QVERIFY(again.fromCache);
        // A changed catalog changes the signature, so the engine computes anew.
        catalog.append(make(QStringLiteral("mk"), QStringLiteral("MILK"), QString(), {}));
        context.inventorySignature = guidedAvailabilitySignature(2, catalog, {}, kNow);
        const GuidedCandidateResult changed = engine.buildCandidates(context, catalog, {}, kNow);
        QVERIFY(!changed.fromCache);
        QCOMPARE(changed.candidates.size(), 3);
        QStringList shelves;
        for (const GuidedCandidateShelf &shelf : changed.shelves)
            shelves << shelf.shelfId;
        // The milk ingredient is the third candidate but brings no third shelf.
        QCOMPARE(shelves, (QStringList{QStringLiteral("marine_protein_sources"), QStringLiteral("cereal_carriers")}));
    }

    void texts()
    {
        QCOMPARE(GuidedCandidateEngine::recommendedBecause(QStringLiteral(" Krill "), {}), QStringLiteral("Krill"));
        // A repeated key is listed once, and a key without a known text is shown as it stands
        // instead of being left out.
        QCOMPARE(GuidedCandidateEngine::recommendedBecause(
                     QStringLiteral("Krill"), {QStringLiteral("guided.reason.favourite"),
                                               QStringLiteral("guided.reason.favourite"), QStringLiteral("x.y")}),
                 QStringLiteral("Krill\nRecommended because:\n\u2022 Marked as favourite\n\u2022 x.y"));
        QCOMPARE(GuidedCandidateEngine::reasonText(QStringLiteral("guided.reason.secondary_fishmeal")),
                 QStringLiteral("Fishmeal class"));
    }
};

QTEST_GUILESS_MAIN(TestGuidedCandidateEngine)
#include "TestGuidedCandidateEngine.moc"
