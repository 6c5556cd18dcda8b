#include "guided/GuidedReferenceStyles.h"
#include "guided/GuidedSuggestionPool.h"
#include "support/BuiltInKnowledge.h"

#include <QTest>

/*
 * The scored pool behind the builder's suggestion list: forced reference
 * lines, key ingredients of the base categories, the boilie buoyancy filter,
 * the marine slots without a reference recipe and the neutral preview.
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

private:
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
    static const GuidedPoolEntry *find(const QList<GuidedPoolEntry> &pool, int index)
    {
        const auto it = std::find_if(pool.cbegin(), pool.cend(),
                                     [index](const GuidedPoolEntry &entry) { return entry.catalogIndex == index; });
        return it == pool.cend() ? nullptr : &*it;
    }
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
    const QString failure = TestSupport::loadBuiltInCatalogAndKnowledge(&m_catalog);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestGuidedSuggestionPool::referenceLinesAreForcedOnce()
{
    GuidedPoolRequest input = request(0);
    input.styleId = QStringLiteral("boilie_marine_fishmeal_feeding");
    // Marine keywords find the fishmeals on their own; the plan forces them too.
    input.primary = QStringLiteral("High attraction");
    input.plan = guidedResolveReferencePlan(guidedSelectReferenceStyle(0, input.styleId, input.usagePurpose),
                                            input.catalog);
    QVERIFY(input.plan.valid);
    const QList<GuidedPoolEntry> pool = guidedSuggestionPool(input);
    for (const GuidedReferencePlanLine &line : std::as_const(input.plan.dryLines)) {
        const auto count = std::count_if(pool.cbegin(), pool.cend(), [&line](const GuidedPoolEntry &entry) {
            return entry.catalogIndex == line.catalogIndex;
        });
        QCOMPARE(count, 1);
        QCOMPARE(find(pool, line.catalogIndex)->score, GuidedReferenceLineScore);
    }
}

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
    const GuidedPoolEntry *entry = find(guidedSuggestionPool(input), index);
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
    cork.name = QStringLiteral("Cork Semolina Blend");
    cork.category = QStringLiteral("Buoyancy");
    cork.description = QStringLiteral("buoyancy cork with semolina");
    Ingredient semolina;
    semolina.id = QStringLiteral("semolina");
    semolina.name = QStringLiteral("Semolina");
    semolina.category = QStringLiteral("Cereal");
    const IngredientCatalog small{cork, semolina};
    GuidedPoolRequest input = request(type);
    input.catalog = GuidedCatalog::of(&small, 0);
    input.baseCategories = {QStringLiteral("Cereal / carrier")};
    const QList<GuidedPoolEntry> pool = guidedSuggestionPool(input);
    QVERIFY(find(pool, 1));
    QCOMPARE(find(pool, 0) != nullptr, kept);
}

void TestGuidedSuggestionPool::marineStyleWithoutPlanForcesTheBestFishmeal()
{
    GuidedPoolRequest input = request(0);
    input.styleId = QStringLiteral("boilie_marine_fishmeal_feeding");
    const QList<GuidedPoolEntry> pool = guidedSuggestionPool(input);
    const auto top = std::max_element(pool.cbegin(), pool.cend(), [](const GuidedPoolEntry &a, const GuidedPoolEntry &b) {
        return a.score < b.score;
    });
    QVERIFY(top != pool.cend());
    QCOMPARE(top->score, 3500);
    QVERIFY2(top->name.contains(QLatin1String("fish"), Qt::CaseInsensitive), qPrintable(top->name));
    // With a plan the slots are not forced: the reference lines lead instead.
    input.plan = guidedResolveReferencePlan(guidedSelectReferenceStyle(0, input.styleId, input.usagePurpose),
                                            input.catalog);
    const QList<GuidedPoolEntry> withPlan = guidedSuggestionPool(input);
    QVERIFY(std::none_of(withPlan.cbegin(), withPlan.cend(),
                         [](const GuidedPoolEntry &entry) { return entry.score == 3500; }));
}

void TestGuidedSuggestionPool::neutralReferencePreview_data()
{
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("budget");
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("neutral");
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
    input.catalog = {};
    input.baseCategories = {QStringLiteral("Protein base")};
    QVERIFY(guidedSuggestionPool(input).isEmpty());
}

QTEST_GUILESS_MAIN(TestGuidedSuggestionPool)
#include "TestGuidedSuggestionPool.moc"
