/*
 * Runs the addition section builder and its row builder on one request made from the shipped
 * catalog. The request helper resolves the reference plan first, since the plan supplies both the
 * excluded indices and part of the input for the suggestion pool. Each test takes a fresh request,
 * changes the fields it is about, and reads the resulting sections by their source. The catalog
 * members are filled once before the tests and only read afterwards, so the tests do not depend on
 * each other's order.
 */
#include "guided/GuidedAdditionSections.h"
#include "guided/GuidedReferencePlan.h"
#include "guided/GuidedReferenceStyles.h"
#include "guided/GuidedSuggestionPool.h"
#include "support/BuiltInKnowledge.h"

#include <QTest>

/*
 * The page-4 addition sections of a reference recipe on the shipped catalog:
 * one section per ingredient, reference lines never offered, the "other"
 * section capped at 30 rows, and the default checks with their caps,
 * the conflict caps and the Economy suppression.
 */
class TestGuidedAdditionSections : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eachIngredientOnceAndNoReferenceLine();
    void defaultChecks_data();
    void defaultChecks();
    void rowsFollowTheDisplayOrder();
    void keywordListsAreMatchedOncePerCatalog();

private:
    // Purpose, goals, budget, categories and layers go into both the request and the pool, so the
    // two describe the same recipe. The pool is computed here and stored in the result: a test
    // that later changes a field changes how the sections are built, not which entries the pool
    // holds.
    GuidedAdditionRequest request() const
    {
        GuidedAdditionRequest r;
        r.catalog = m_catalog;
        r.type = 0;
        r.usagePurpose = QStringLiteral("Hookbait");
        r.primary = QStringLiteral("High attraction");
        r.secondary = QStringLiteral("Instant action");
        r.budget = QStringLiteral("Economy");
        r.baseCategories = {QStringLiteral("Cereal / carrier")};
        r.functionalLayers = {QStringLiteral("Attraction")};
        const GuidedReferencePlan plan = guidedResolveReferencePlan(
            guidedSelectReferenceStyle(0, QStringLiteral("boilie_marine_fishmeal_feeding"), r.usagePurpose),
            m_catalog);
        // Dry and liquid lines both count as reference lines, so an ingredient of either kind must
        // stay out of the sections.
        for (const GuidedReferencePlanLine &line : plan.dryLines + plan.liquidLines)
            r.referenceIndices.insert(line.catalogIndex);
        GuidedPoolRequest pool;
        pool.catalog = m_catalog;
        pool.type = 0;
        pool.styleId = QStringLiteral("boilie_marine_fishmeal_feeding");
        pool.usagePurpose = r.usagePurpose;
        pool.primary = r.primary;
        pool.secondary = r.secondary;
        pool.budget = r.budget;
        pool.baseCategories = r.baseCategories;
        pool.functionalLayers = r.functionalLayers;
        pool.plan = plan;
        r.pool = guidedSuggestionPool(pool).entries;
        return r;
    }
    // Counts the ticked rows of the first section with this source. A missing section gives 0, the
    // same as a section with nothing ticked.
    static int checkedIn(const QList<GuidedAdditionSection> &sections, GuidedAdditionSource source)
    {
        for (const GuidedAdditionSection &section : sections) {
            if (section.source == source)
                return int(section.checked.count(true));
        }
        return 0;
    }
    // Gives 0 for a missing section too, so a cap check against it expects no ticks instead of
    // failing.
    static int visibleIn(const QList<GuidedAdditionSection> &sections, GuidedAdditionSource source)
    {
        for (const GuidedAdditionSection &section : sections) {
            if (section.source == source)
                return int(section.visible.size());
        }
        return 0;
    }

    IngredientCatalog m_shipped;
    GuidedCatalog m_catalog;
};

void TestGuidedAdditionSections::initTestCase()
{
    const QString failure = TestSupport::loadBuiltInCatalogAndKnowledge(&m_shipped);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // Made from a pointer to the loaded catalog, so the load has to come first.
    m_catalog = GuidedCatalog::of(&m_shipped, 0);
}

void TestGuidedAdditionSections::eachIngredientOnceAndNoReferenceLine()
{
    const GuidedAdditionRequest r = request();
    QVERIFY(!r.referenceIndices.isEmpty());
    // With 30 entries or fewer, the limit of 30 on the last section would hold without any
    // capping.
    QVERIFY(r.pool.size() > 30);
    const QList<GuidedAdditionSection> sections = guidedAdditionSections(r);
    // Shared by all sections, so an ingredient repeated in two sections fails just like one
    // repeated within a section.
    QSet<int> seen;
    for (const GuidedAdditionSection &section : sections) {
        // The two lists run in parallel: the flag at a position belongs to the row at that
        // position.
        QCOMPARE(section.checked.size(), section.visible.size());
        for (const int index : section.visible) {
            QVERIFY2(!seen.contains(index), qPrintable(m_shipped.at(index).name));
            QVERIFY2(!r.referenceIndices.contains(index), qPrintable(m_shipped.at(index).name));
            seen.insert(index);
        }
    }
    QVERIFY(visibleIn(sections, GuidedAdditionSource::Other) <= 30);
    // Without this, a result with no sections at all would pass the checks above.
    QVERIFY(visibleIn(sections, GuidedAdditionSource::PrimaryStrategy) > 0);
}

// The first row is the baseline and the others show what moves a cap. Substitutions take the
// budget cap from 4 to 0, and the base cap from 6 to 0 when cereal is the only category. The
// budget conflict leaves 1 budget tick, and the neutral strategy clears all three caps.
void TestGuidedAdditionSections::defaultChecks_data()
{
    QTest::addColumn<bool>("substitutions");
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<QString>("conflict");
    QTest::addColumn<bool>("neutral");
    QTest::addColumn<int>("primaryMax");
    QTest::addColumn<int>("budgetMax");
    QTest::addColumn<int>("baseMax");
    QTest::addRow("caps") << false << QStringList{"Protein base"} << "" << false << 5 << 4 << 6;
    QTest::addRow("Economy substitutions, cereal only") << true << QStringList{"Cereal / carrier"} << "" << false << 5
                                                        << 0 << 0;
    QTest::addRow("Economy substitutions, protein base") << true << QStringList{"Protein base"} << "" << false << 5
                                                         << 0 << 6;
    QTest::addRow("budget guidance conflict") << false << QStringList{"Protein base"} << "budget_guidance" << false
                                              << 5 << 1 << 6;
    QTest::addRow("reference asked for as it is") << false << QStringList{"Protein base"} << "" << true << 0 << 0
                                                  << 0;
}

void TestGuidedAdditionSections::defaultChecks()
{
    QFETCH(bool, substitutions);
    QFETCH(QStringList, categories);
    QFETCH(QString, conflict);
    QFETCH(bool, neutral);
    QFETCH(int, primaryMax);
    QFETCH(int, budgetMax);
    QFETCH(int, baseMax);
    GuidedAdditionRequest r = request();
    r.substitutionsAvailable = substitutions;
    // The pool was already built for the cereal category, so this changes the section rules over
    // unchanged pool entries.
    r.baseCategories = categories;
    r.conflictAction = conflict;
    r.neutralStrategy = neutral;
    const QList<GuidedAdditionSection> sections = guidedAdditionSections(r);
    // With a cap of 5, three visible rows must give three ticks and eight rows must give five. A
    // failing comparison returns from the lambda only, so the remaining sources are still checked.
    const auto expect = [&](GuidedAdditionSource source, int cap) {
        // The cap is reached when the section has enough rows, never exceeded.
        QCOMPARE(checkedIn(sections, source), std::min(cap, visibleIn(sections, source)));
    };
    expect(GuidedAdditionSource::PrimaryStrategy, primaryMax);
    expect(GuidedAdditionSource::Budget, budgetMax);
    expect(GuidedAdditionSource::BaseCategory, baseMax);
    QCOMPARE(checkedIn(sections, GuidedAdditionSource::Other), 0);
    // An empty base section would meet any cap with 0 ticks, so the section must have rows for the
    // suppressed cases to mean something.
    QVERIFY(visibleIn(sections, GuidedAdditionSource::BaseCategory) > 0);
}

void TestGuidedAdditionSections::rowsFollowTheDisplayOrder()
{
    const GuidedAdditionRequest r = request();
    const QList<GuidedAdditionSection> sections = guidedAdditionSections(r);
    // Filled by the call below; every suggested row must have its catalog index in it.
    QSet<int> shown;
    const QList<GuidedSuggestionRow> rows = guidedAdditionSectionRows(r, sections, &shown);
    QStringList headers;
    int lastSource = -1;
    for (const GuidedSuggestionRow &row : rows) {
        if (row.kind == GuidedRowKind::Header) {
            headers.append(row.text);
            continue;
        }
        QCOMPARE(row.kind, GuidedRowKind::Suggested);
        // Equal values are allowed because a section has many rows. A smaller value would mean
        // that a section was split or came too late.
        QVERIFY(row.source >= lastSource);
        lastSource = row.source;
        QVERIFY(shown.contains(row.catalogIndex));
        QVERIFY(row.tooltip.startsWith(QStringLiteral("Suggested because of: ")));
        // A dry extra takes its grams from the base when the recipe is created; the tip says so.
        QVERIFY2(row.tooltip.contains(QStringLiteral("replaces part of the reference base")), qPrintable(row.tooltip));
    }
    // The first and last titles are fixed below; at least one more section has to stand between
    // them.
    QVERIFY2(headers.size() >= 3, qPrintable(headers.join(u'|')));
    QCOMPARE(headers.first(), QStringLiteral("Usage Purpose Additions"));
    QCOMPARE(headers.last(), QStringLiteral("Other Optional Additions"));
}

void TestGuidedAdditionSections::keywordListsAreMatchedOncePerCatalog()
{
    GuidedAdditionRequest r = request();
    r.primary = QStringLiteral("Winter bait");
    const QList<GuidedAdditionSection> first = guidedAdditionSections(r);
    // The counter keeps running, so it is read after the first call, and what that call matched is
    // left out of the comparison.
    const quint64 scans = guidedAdditionKeywordScans();
    // A toggle elsewhere on the page: the same lists against the same catalog.
    r.substitutionsAvailable = !r.substitutionsAvailable;
    const QList<GuidedAdditionSection> second = guidedAdditionSections(r);
    QCOMPARE(guidedAdditionKeywordScans(), scans);
    QCOMPARE(second.size(), first.size());
    for (qsizetype i = 0; i < first.size(); ++i)
        QCOMPARE(second.at(i).visible, first.at(i).visible);
    // Another catalog is matched anew.
    r.catalog = GuidedCatalog::of(&m_shipped, 0);
    // Only the counter matters here, not the sections. The new catalog object holds the same
    // ingredients, yet it must be matched again: reuse is tied to the catalog object, not to equal
    // contents.
    guidedAdditionSections(r);
    QVERIFY(guidedAdditionKeywordScans() > scans);
}

QTEST_GUILESS_MAIN(TestGuidedAdditionSections)
#include "TestGuidedAdditionSections.moc"
