/*
 * Builds suggestion requests, runs them through guidedSuggestionPool() and checks which catalog
 * entries come back and with what score. The request() helper supplies a neutral baseline over
 * m_catalog, which initTestCase() loads before the tests run, and each test then changes just the
 * inputs it is about. Pool entries are identified by catalog index, so a plan, an engine result or
 * an expected index must refer to the same catalog as the request. Scores work as bands: the value
 * of an entry tells which pass raised it, and many checks rest on that.
 */
#include "guided/GuidedKeywords.h"
#include "guided/GuidedReferenceStyles.h"
#include "guided/GuidedStyleBlueprints.h"
#include "guided/GuidedSuggestionPool.h"
#include "support/BuiltInKnowledge.h"

#include <QTest>

/*
 * The scored pool behind the builder's suggestion list: forced reference
 * lines, key ingredients of the base categories, the boilie buoyancy filter,
 * the marine slots without a reference recipe, the foundation cereals and
 * blueprint lists, the candidate engine's picks and the neutral preview.
 */
class TestGuidedSuggestionPool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void referenceLinesAreForcedOnce();
    void proteinBaseForcesTheThreeFamilies_data();
    void proteinBaseForcesTheThreeFamilies();
    void buoyancyLeavesABoiliePool_data();
    void buoyancyLeavesABoiliePool();
    void marineStyleWithoutPlanForcesTheBestFishmeal();
    void neutralReferencePreview_data();
    void neutralReferencePreview();
    void emptyCatalogGivesNothing();
    void engineCandidatesJoinWithReasonsAndShelves();
    void foundationAndBlueprintOnlyInGuidedBlueprintMode_data();
    void foundationAndBlueprintOnlyInGuidedBlueprintMode();

private:
    // Gives a request with no style, plan, base category or engine candidates set by the helper.
    // Type 0 gets boilie settings and any other type gets the pop-up ones. "None" and "Not
    // considered" are real labels for no choice, not empty strings.
    GuidedPoolRequest request(int type) const
    {
        GuidedPoolRequest result;
        result.catalog = GuidedCatalog::of(&m_catalog, 0);
        result.type = type;
        result.usagePurpose = type == 0 ? QStringLiteral("Feeding boilie") : QStringLiteral("Pop-up hookbait");
        result.primary = type == 0 ? QStringLiteral("Balanced") : QStringLiteral("Popup balanced");
        result.secondary = QStringLiteral("None");
        result.budget = QStringLiteral("Not considered");
        return result;
    }
    // Returns the first entry with this catalog index, or nullptr when the pool has none. The
    // pointer leads into the list that was passed in, not to a copy.
    static const GuidedPoolEntry *find(const QList<GuidedPoolEntry> &pool, int index)
    {
        const auto it = std::find_if(pool.cbegin(), pool.cend(),
                                     [index](const GuidedPoolEntry &entry) { return entry.catalogIndex == index; });
        return it == pool.cend() ? nullptr : &*it;
    }
    // Looks a name up without regard to case and returns the first match. A missing name gives -1,
    // so callers check the result before they use it as an index.
    int indexOf(const QString &name) const
    {
        for (qsizetype i = 0; i < m_catalog.size(); ++i)
            if (m_catalog.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }

    IngredientCatalog m_catalog;
};

void TestGuidedSuggestionPool::initTestCase()
{
    // The loader reports failure as text and success as an empty string. When this check fails, Qt
    // Test skips the remaining tests, so they need not handle an unloaded catalog.
    const QString failure = TestSupport::loadBuiltInCatalogAndKnowledge(&m_catalog);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestGuidedSuggestionPool::referenceLinesAreForcedOnce()
{
    GuidedPoolRequest input = request(0);
    input.styleId = QStringLiteral("boilie_marine_fishmeal_feeding");
    // Marine keywords find the fishmeals on their own; the plan forces them too.
    input.primary = QStringLiteral("High attraction");
    // The plan is resolved against input.catalog, the same catalog the pool searches. That is what
    // makes line.catalogIndex comparable with the index of a pool entry below.
    input.plan = guidedResolveReferencePlan(guidedSelectReferenceStyle(0, input.styleId, input.usagePurpose),
                                            input.catalog);
    QVERIFY(input.plan.valid);
    const QList<GuidedPoolEntry> pool = guidedSuggestionPool(input).entries;
    for (const GuidedReferencePlanLine &line : std::as_const(input.plan.dryLines)) {
        const auto count = std::count_if(pool.cbegin(), pool.cend(), [&line](const GuidedPoolEntry &entry) {
            return entry.catalogIndex == line.catalogIndex;
        });
        // An ingredient found by keyword and also forced by the plan must be merged into one
        // entry, not listed twice. QCOMPARE leaves the test on a mismatch, so find() on the next
        // line has an entry to return.
        QCOMPARE(count, 1);
        // The merged entry carries the score of the plan line, not the one it would get from
        // keywords.
        QCOMPARE(find(pool, line.catalogIndex)->score, GuidedReferenceLineScore);
    }
}

// The three rows sit in neighbouring bands: 210 for soya, 220 for milk and 230 for marine. Marine
// protein thus ranks ahead of milk, and milk ahead of soya.
void TestGuidedSuggestionPool::proteinBaseForcesTheThreeFamilies_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("score");
    QTest::addRow("soya") << "Soya Flour" << 210;
    QTest::addRow("milk") << "Acid Casein" << 220;
    QTest::addRow("marine") << "LT94 Fishmeal" << 230;
}

void TestGuidedSuggestionPool::proteinBaseForcesTheThreeFamilies()
{
    QFETCH(QString, name);
    const int index = indexOf(name);
    QVERIFY2(index >= 0, qPrintable(name));
    GuidedPoolRequest input = request(0);
    input.baseCategories = {QStringLiteral("Protein base")};
    // The foundation and blueprint passes of Guided Mode outrank these bands; they are covered below.
    input.guided = false;
    const GuidedPoolEntry *entry = find(guidedSuggestionPool(input).entries, index);
    QVERIFY(entry);
    QVERIFY(entry->score >= 210);
    // Nothing else raises these above their category band.
    QTEST(entry->score, "score");
}

void TestGuidedSuggestionPool::buoyancyLeavesABoiliePool_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("kept");
    QTest::addRow("boilie drops it") << 0 << false;
    QTest::addRow("pop-up keeps it") << 2 << true;
}

void TestGuidedSuggestionPool::buoyancyLeavesABoiliePool()
{
    QFETCH(int, type);
    QFETCH(bool, kept);
    // A hand-made catalog: one buoyancy material that the keywords of "High buoyancy" and the cereal rows find.
    Ingredient cork;
    cork.id = QStringLiteral("cork_semolina");
    // The name and description hold "semolina" as well as "cork", so the cereal category chosen
    // below can find this entry too. Its absence from a boilie pool then shows that the filter
    // works on entries that keywords did match.
    cork.name = QStringLiteral("Cork Semolina Blend");
    cork.category = QStringLiteral("Buoyancy");
    cork.description = QStringLiteral("buoyancy cork with semolina");
    Ingredient semolina;
    semolina.id = QStringLiteral("semolina");
    semolina.name = QStringLiteral("Semolina");
    semolina.category = QStringLiteral("Cereal");
    // The order here fixes the indexes used below: 0 is the cork blend and 1 is the semolina. The
    // list stays alive until the end of the test, as the request is built from its address.
    const IngredientCatalog small{cork, semolina};
    GuidedPoolRequest input = request(type);
    input.catalog = GuidedCatalog::of(&small, 0);
    input.baseCategories = {QStringLiteral("Cereal / carrier")};
    const QList<GuidedPoolEntry> pool = guidedSuggestionPool(input).entries;
    // Semolina has to be present for both types. Without this check, an empty pool would pass the
    // boilie row for the wrong reason.
    QVERIFY(find(pool, 1));
    QCOMPARE(find(pool, 0) != nullptr, kept);
}

void TestGuidedSuggestionPool::marineStyleWithoutPlanForcesTheBestFishmeal()
{
    GuidedPoolRequest input = request(0);
    input.styleId = QStringLiteral("boilie_marine_fishmeal_feeding");
    const QList<GuidedPoolEntry> pool = guidedSuggestionPool(input).entries;
    const auto top = std::max_element(pool.cbegin(), pool.cend(), [](const GuidedPoolEntry &a, const GuidedPoolEntry &b) {
        return a.score < b.score;
    });
    // max_element() returns the end iterator for an empty pool, so this must come before top is
    // read.
    QVERIFY(top != pool.cend());
    // The slot score of 3500 is the highest in the pool, which is how the test finds the forced
    // entry without knowing its exact name.
    QCOMPARE(top->score, 3500);
    QVERIFY2(top->name.contains(QLatin1String("fish"), Qt::CaseInsensitive), qPrintable(top->name));
    // With a plan the slots are not forced: the reference lines lead instead.
    input.plan = guidedResolveReferencePlan(guidedSelectReferenceStyle(0, input.styleId, input.usagePurpose),
                                            input.catalog);
    const QList<GuidedPoolEntry> withPlan = guidedSuggestionPool(input).entries;
    // Looks for the exact slot score, because with a plan the fishmeals may still be in the pool
    // with other scores.
    QVERIFY(std::none_of(withPlan.cbegin(), withPlan.cend(),
                         [](const GuidedPoolEntry &entry) { return entry.score == 3500; }));
}

void TestGuidedSuggestionPool::neutralReferencePreview_data()
{
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("budget");
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("neutral");
    // This row is the neutral case, and each row after it changes a single input: budget, category
    // or strategy. A failure therefore points to the input that was not taken into account.
    QTest::addRow("all neutral") << "Balanced" << "Not considered" << "" << true;
    QTest::addRow("economy budget") << "Balanced" << "Economy" << "" << false;
    QTest::addRow("a category") << "Balanced" << "Not considered" << "Birdfood" << false;
    QTest::addRow("winter strategy") << "Winter bait" << "Not considered" << "" << false;
}

void TestGuidedSuggestionPool::neutralReferencePreview()
{
    QFETCH(QString, primary);
    QFETCH(QString, budget);
    QFETCH(QString, category);
    GuidedPoolRequest input = request(0);
    input.styleId = QStringLiteral("boilie_balanced_commercial_feeding");
    input.primary = primary;
    input.budget = budget;
    // An empty category must leave the list empty. Assigning it anyway would make a list with one
    // blank entry, which is not the same as no category.
    if (!category.isEmpty())
        input.baseCategories = {category};
    input.plan = guidedResolveReferencePlan(guidedSelectReferenceStyle(0, input.styleId, input.usagePurpose),
                                            input.catalog);
    QTEST(guidedIsNeutralReferencePreview(input), "neutral");
    // Without a plan there is no reference preview at all.
    input.plan = {};
    QVERIFY(!guidedIsNeutralReferencePreview(input));
}

void TestGuidedSuggestionPool::emptyCatalogGivesNothing()
{
    GuidedPoolRequest input = request(0);
    // Replaces the catalog that request() filled in. The protein category stays set, so the passes
    // that normally force entries are asked to run with nothing to pick from.
    input.catalog = {};
    input.baseCategories = {QStringLiteral("Protein base")};
    QVERIFY(guidedSuggestionPool(input).entries.isEmpty());
}

void TestGuidedSuggestionPool::engineCandidatesJoinWithReasonsAndShelves()
{
    const int semolina = indexOf(QStringLiteral("Semolina"));
    const int lt94 = indexOf(QStringLiteral("LT94 Fishmeal"));
    QVERIFY(semolina >= 0 && lt94 >= 0);
    auto engine = std::make_shared<GuidedCandidateResult>();
    GuidedCandidate kept;
    kept.catalogIndex = semolina;
    kept.score = 37;
    kept.status = GuidedCandidateStatus::Eligible;
    kept.reasonKeys = {QStringLiteral("guided.reason.marine_style")};
    // Both copies keep score 37 and the same reason, so they differ from the first candidate just
    // in what is tested: one in its status, the other in its index.
    GuidedCandidate excluded = kept;
    excluded.catalogIndex = lt94;
    excluded.status = GuidedCandidateStatus::Excluded;
    GuidedCandidate outside = kept;
    // Five past the size of the catalog, so this index can't belong to an ingredient.
    outside.catalogIndex = int(m_catalog.size()) + 5;
    engine->candidates = {kept, excluded, outside};
    GuidedCandidateShelf shelf;
    shelf.title = QStringLiteral("Core base");
    shelf.descriptionKeys = {QStringLiteral("guided.reason.marine_style")};
    // These are positions in engine->candidates, not catalog indexes. With three candidates the
    // valid range is 0 to 2: 0 is the kept one, 1 the excluded one, and 7 and -1 lie outside and
    // must be skipped.
    shelf.candidatePositions = {0, 1, 7, -1};
    engine->shelves = {shelf};

    GuidedPoolRequest input = request(0);
    input.guided = false;
    input.candidates = engine;
    const GuidedSuggestionPoolResult pool = guidedSuggestionPool(input);
    const GuidedPoolEntry *entry = find(pool.entries, semolina);
    QVERIFY(entry);
    // The engine's score is added to a fixed bonus, here 37 plus GuidedCandidateScoreBonus. The
    // check is a lower bound, as another pass may rate the same entry higher.
    QVERIFY(entry->score >= 37 + GuidedCandidateScoreBonus);
    // Exclusion takes away the engine's share, not the entry itself. Keywords may still bring the
    // fishmeal in, but its score must then stay below the bonus.
    QVERIFY(!find(pool.entries, lt94) || find(pool.entries, lt94)->score < GuidedCandidateScoreBonus);
    QVERIFY(!find(pool.entries, outside.catalogIndex));
    // Reasons for a candidate are kept as keys under its catalog index. Reasons for a shelf,
    // checked below, are kept as display text under the shelf's displayed title.
    QCOMPARE(pool.candidateReasons.value(semolina), kept.reasonKeys);
    QVERIFY(!pool.candidateReasons.contains(lt94));
    const QString title = GuidedCandidateEngine::shelfTitleText(shelf.title);
    QCOMPARE(pool.candidateShelf.value(semolina), title);
    QCOMPARE(pool.shelfReasons.value(title),
             QStringList{GuidedCandidateEngine::reasonText(QStringLiteral("guided.reason.marine_style"))});
    // Without the engine's result the same request has neither reasons nor shelves.
    input.candidates = nullptr;
    const GuidedSuggestionPoolResult plain = guidedSuggestionPool(input);
    QVERIFY(plain.candidateReasons.isEmpty() && plain.candidateShelf.isEmpty());
}

// The passes need both conditions at once: Guided Mode on and no reference plan. The other two
// rows break one condition each.
void TestGuidedSuggestionPool::foundationAndBlueprintOnlyInGuidedBlueprintMode_data()
{
    QTest::addColumn<bool>("guided");
    QTest::addColumn<bool>("withPlan");
    QTest::addColumn<bool>("forced");
    QTest::addRow("guided, no plan") << true << false << true;
    QTest::addRow("not guided") << false << false << false;
    QTest::addRow("reference plan") << true << true << false;
}

void TestGuidedSuggestionPool::foundationAndBlueprintOnlyInGuidedBlueprintMode()
{
    QFETCH(bool, guided);
    QFETCH(bool, withPlan);
    QFETCH(bool, forced);
    GuidedPoolRequest input = request(0);
    input.styleId = QStringLiteral("boilie_balanced_commercial_feeding");
    input.guided = guided;
    if (withPlan)
        input.plan = guidedResolveReferencePlan(guidedSelectReferenceStyle(0, input.styleId, input.usagePurpose),
                                                input.catalog);
    const QList<GuidedPoolEntry> pool = guidedSuggestionPool(input).entries;
    // Every cereal of the dry base is a foundation candidate in Guided blueprint mode.
    const int semolina = indexOf(QStringLiteral("Semolina"));
    QVERIFY(semolina >= 0);
    const GuidedPoolEntry *entry = find(pool, semolina);
    // The upper bound matters in the plan row: a semolina that is a reference line has
    // GuidedReferenceLineScore and must not count as a foundation entry. A missing entry counts as
    // not raised.
    const bool raised = entry && entry->score >= GuidedFoundationScoreBase && entry->score < GuidedReferenceLineScore;
    QCOMPARE(raised, forced);
    // The blueprint's required dry base is forced at 950 or more.
    const GuidedBlueprint blueprint =
        guidedStyleBlueprint(0, input.styleId, input.usagePurpose, input.primary, input.secondary);
    // With an empty keyword list the rows that expect no match could pass without testing
    // anything.
    QVERIFY(!blueprint.requiredDryBase.isEmpty());
    // Looks for an entry that has both a score in the forced band and a text matching a required
    // keyword. Either one alone proves nothing, as other passes can give a high score and ordinary
    // keywords can match the same text.
    const bool anyRequired = std::any_of(pool.cbegin(), pool.cend(), [&](const GuidedPoolEntry &e) {
        return e.score >= 950 && e.score < GuidedReferenceLineScore
            && guidedTextContainsAnyKeyword(input.catalog.searchText(e.catalogIndex), blueprint.requiredDryBase);
    });
    QCOMPARE(anyRequired, forced);
}

QTEST_GUILESS_MAIN(TestGuidedSuggestionPool)
#include "TestGuidedSuggestionPool.moc"
