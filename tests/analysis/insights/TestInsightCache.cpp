#include "analysis/insights/InsightCache.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "storage/ShowcaseRecipes.h"

#include "analysis/ShowcaseFixture.h"
#include "support/AdviceStageSupport.h"
#include "support/HeapInUse.h"

#include <QtTest>

namespace {

InsightCacheKey keyNamed(const QString &name)
{
    InsightCacheKey key;
    key.language = name;
    return key;
}

/** An insight that holds about `kilobytes` kB of text of its own. */
RecipeCompositionInsight insightHolding(int kilobytes)
{
    RecipeCompositionInsight insight;
    insight.warnings = {QString(kilobytes * 512, QLatin1Char('w'))};
    return insight;
}

} // namespace

class TestInsightCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void budgetEvictsLeastRecentlyUsed_data();
    void budgetEvictsLeastRecentlyUsed();
    void anEntryOverTheBudgetStaysUntilTheNext();
    void aReaderKeepsAnEvictedEntry();
    void weighsWhatAnAnalysisHolds_data();
    void weighsWhatAnAnalysisHolds();
    void aLongSessionsEditsStayWithinTheBound_data();
    void aLongSessionsEditsStayWithinTheBound();
    void entriesOfAStockChangedSinceGo_data();
    void entriesOfAStockChangedSinceGo();

private:
    ShowcaseFixture m_fixture;
};

void TestInsightCache::initTestCase()
{
    QVERIFY2(m_fixture.load(), qPrintable(m_fixture.error));
    installImprovementAdviceStage();
}

void TestInsightCache::budgetEvictsLeastRecentlyUsed_data()
{
    // Each step: "store X" (an entry holding 100 kB of text and the insight's
    // own 5 kB) or "find X". The budget of 250 kB holds two such entries, never three.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QStringList>("evicted");
    QTest::addRow("stored in turn: the first goes")
        << QStringList{"store a", "store b", "store c"} << QStringList{"b", "c"} << QStringList{"a"};
    QTest::addRow("a read entry stays")
        << QStringList{"store a", "store b", "find a", "store c"} << QStringList{"a", "c"} << QStringList{"b"};
    QTest::addRow("a stored-again entry stays")
        << QStringList{"store a", "store b", "store a", "store c"} << QStringList{"a", "c"} << QStringList{"b"};
    QTest::addRow("each new entry pushes out the oldest")
        << QStringList{"store a", "store b", "store c", "store d"} << QStringList{"c", "d"} << QStringList{"a", "b"};
    QTest::addRow("a missed find changes nothing")
        << QStringList{"store a", "store b", "find z", "store c"} << QStringList{"b", "c"} << QStringList{"a"};
}

void TestInsightCache::budgetEvictsLeastRecentlyUsed()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, evicted);

    // Far more entries allowed than stored: only the bytes bound them.
    InsightCache cache(100, 250 * 1024);
    cache.prepare(1, 0);
    for (const QString &step : steps) {
        const QString name = step.section(QLatin1Char(' '), 1);
        if (step.startsWith(QLatin1String("store")))
            cache.store(keyNamed(name), insightHolding(100));
        else
            cache.find(keyNamed(name));
        QVERIFY2(cache.bytes() <= cache.budgetBytes(),
                 qPrintable(QStringLiteral("%1 bytes held after \"%2\"").arg(cache.bytes()).arg(step)));
    }
    for (const QString &name : kept)
        QVERIFY2(cache.find(keyNamed(name)), qPrintable(name + QStringLiteral(" was evicted")));
    for (const QString &name : evicted)
        QVERIFY2(!cache.find(keyNamed(name)), qPrintable(name + QStringLiteral(" is still held")));
    QCOMPARE(cache.size(), kept.size());
}

void TestInsightCache::anEntryOverTheBudgetStaysUntilTheNext()
{
    // An analysis bigger than the whole budget is still answered from the
    // cache by the request that follows it; it goes with the next store.
    InsightCache cache(100, 250 * 1024);
    cache.prepare(1, 0);
    cache.store(keyNamed(QStringLiteral("small")), insightHolding(100));
    cache.store(keyNamed(QStringLiteral("huge")), insightHolding(400));
    QVERIFY(cache.find(keyNamed(QStringLiteral("huge"))));
    QVERIFY(!cache.find(keyNamed(QStringLiteral("small"))));
    cache.store(keyNamed(QStringLiteral("next")), insightHolding(100));
    QVERIFY(!cache.find(keyNamed(QStringLiteral("huge"))));
    QVERIFY(cache.find(keyNamed(QStringLiteral("next"))));
    QVERIFY(cache.bytes() <= cache.budgetBytes());
}

void TestInsightCache::aReaderKeepsAnEvictedEntry()
{
    InsightCache cache(100, 250 * 1024);
    cache.prepare(1, 0);
    RecipeCompositionInsight stored = insightHolding(100);
    stored.bindingScore = 0.42;
    cache.store(keyNamed(QStringLiteral("read")), stored);
    const std::shared_ptr<const RecipeCompositionInsight> held = cache.find(keyNamed(QStringLiteral("read")));
    QVERIFY(held);
    cache.store(keyNamed(QStringLiteral("b")), insightHolding(100));
    cache.store(keyNamed(QStringLiteral("c")), insightHolding(100));
    QVERIFY(!cache.find(keyNamed(QStringLiteral("read"))));
    QCOMPARE(held->bindingScore, 0.42);
    QCOMPARE(held->warnings, stored.warnings);
}

void TestInsightCache::weighsWhatAnAnalysisHolds_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("advice");
    const QList<Recipe> recipes = ShowcaseRecipes();
    for (int n = 0; n < recipes.size(); ++n) {
        QTest::addRow("%s", qPrintable(recipes.at(n).name)) << n << false;
        QTest::addRow("%s, with the advice", qPrintable(recipes.at(n).name)) << n << true;
    }
}

void TestInsightCache::weighsWhatAnAnalysisHolds()
{
    // The weight a cache gives an analysis against what the heap gives back
    // when the analysis is let go: a part left out of the weighing (a list
    // of texts added to the insight) shows as a weight far below the heap.
    QFETCH(int, index);
    QFETCH(bool, advice);
    if (!TestSupport::heapInUseAvailable())
        QSKIP("malloc gives no count of the heap in use here");
    InsightConfig config = m_fixture.config();
    config.omitAdvice = !advice;
    auto insight = std::make_unique<RecipeCompositionInsight>(
        RecipeInsightsService::analyzeComposition(ShowcaseRecipes().at(index), {}, config, false));
    QCOMPARE(insight->improvementAdvice.valid, advice);
    const double weight = double(InsightCache::entryBytes(InsightCacheKey(), *insight));
    const double before = TestSupport::heapInUse();
    insight.reset();
    const double freed = before - TestSupport::heapInUse();
    QVERIFY2(freed > 10000.0, qPrintable(QStringLiteral("only %1 bytes freed").arg(freed)));
    QVERIFY2(weight >= 0.8 * freed && weight <= 1.5 * freed,
             qPrintable(QStringLiteral("weighed %1 bytes, the heap gave back %2").arg(weight).arg(freed)));
}

void TestInsightCache::aLongSessionsEditsStayWithinTheBound_data()
{
    // What an analysis with the advice holds: about 100 kB for the recipes of a working
    // session, up to 150 kB for the largest.
    QTest::addColumn<int>("kilobytes");
    QTest::addRow("analyses of 100 kB") << 100;
    QTest::addRow("analyses of 150 kB") << 150;
}

void TestInsightCache::aLongSessionsEditsStayWithinTheBound()
{
    // Every amount edit is analysed under a key of its own; the session's analysis cache
    // holds a long session's edits within 4 MB, the oldest gone first, while the latest
    // dozen (the recipes being worked on, with and without the advice, compare's and the
    // insights page's) are still answered from it.
    QFETCH(int, kilobytes);
    const auto editKey = [](int edit) {
        InsightCacheKey key = keyNamed(QStringLiteral("en"));
        key.lines = {InsightCacheKey::Line{QStringLiteral("semolina"), QStringLiteral("Semolina"),
                                           RecipeLineType::Dry, InsightCacheKey::micro(100.0 + edit)}};
        key.linesHashValue = InsightCacheKey::linesHash(key.lines);
        return key;
    };
    constexpr int kEdits = 150;
    constexpr int kLatest = 12;
    InsightCache &cache = RecipeInsightsService::insightCache();
    cache.clear();
    for (int edit = 0; edit < kEdits; ++edit)
        cache.store(editKey(edit), insightHolding(kilobytes));
    const qsizetype held = cache.bytes();
    const bool oldestKept = cache.find(editKey(0)) != nullptr;
    int latestFound = 0;
    for (int edit = kEdits - kLatest; edit < kEdits; ++edit)
        latestFound += cache.find(editKey(edit)) ? 1 : 0;
    cache.clear();
    QVERIFY2(held <= qsizetype(4) * 1024 * 1024, qPrintable(QStringLiteral("%1 bytes held").arg(held)));
    QVERIFY(!oldestKept);
    QCOMPARE(latestFound, kLatest);
}

void TestInsightCache::entriesOfAStockChangedSinceGo_data()
{
    // Each step stores "name@revision" (an entry of 10 kB, far within the budget) in one of
    // the two caches, the user's analyses or the advice's changed copies: an entry goes
    // once another stock has been stored since.
    QTest::addColumn<bool>("adviceCopies");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QStringList>("dropped");
    for (const bool adviceCopies : {false, true}) {
        const char *cache = adviceCopies ? "advice copies" : "analyses";
        QTest::addRow("%s: one stock's entries stay", cache)
            << adviceCopies << QStringList{"a@1", "b@1", "c@1"} << QStringList{"a", "b", "c"} << QStringList{};
        QTest::addRow("%s: a batch drops the stock before", cache)
            << adviceCopies << QStringList{"a@1", "b@1", "c@2"} << QStringList{"c"} << QStringList{"a", "b"};
        QTest::addRow("%s: a stock come back is a new one", cache)
            << adviceCopies << QStringList{"a@1", "b@2", "c@1"} << QStringList{"c"} << QStringList{"a", "b"};
        QTest::addRow("%s: each new stock drops the one before", cache)
            << adviceCopies << QStringList{"a@1", "b@2", "c@3", "d@3"} << QStringList{"c", "d"}
            << QStringList{"a", "b"};
    }
}

void TestInsightCache::entriesOfAStockChangedSinceGo()
{
    QFETCH(bool, adviceCopies);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, dropped);

    const auto keyOf = [](const QString &name, quint64 revision) {
        InsightCacheKey key = keyNamed(name);
        key.inventoryRevision = revision;
        return key;
    };
    QHash<QString, quint64> revisionOf;
    // The process's own caches, as the analyses and the advice store into them.
    InsightCache &cache = adviceCopies ? RecipeInsightsService::simulationInsightCache()
                                       : RecipeInsightsService::insightCache();
    cache.clear();
    for (const QString &step : steps) {
        const QString name = step.section(QLatin1Char('@'), 0, 0);
        revisionOf.insert(name, step.section(QLatin1Char('@'), 1).toULongLong());
        cache.store(keyOf(name, revisionOf.value(name)), insightHolding(10));
    }
    QStringList stillHeld;
    for (const QString &name : dropped) {
        if (cache.find(keyOf(name, revisionOf.value(name))))
            stillHeld << name;
    }
    QStringList lost;
    for (const QString &name : kept) {
        if (!cache.find(keyOf(name, revisionOf.value(name))))
            lost << name;
    }
    const int size = cache.size();
    cache.clear();
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u", ") + QStringLiteral(" dropped")));
    QVERIFY2(stillHeld.isEmpty(), qPrintable(stillHeld.join(u", ") + QStringLiteral(" still held")));
    QCOMPARE(size, kept.size());
}

QTEST_GUILESS_MAIN(TestInsightCache)
#include "TestInsightCache.moc"
