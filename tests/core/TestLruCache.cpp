/*
 * Drives LruCache through short scripts of stores and lookups and compares the surviving keys with
 * lists worked out by hand. Two table-driven slots replay steps such as "+a": one reads the order
 * through forEach, newest first, the other through keys(), oldest first, so their expected lists
 * run in opposite directions. Each slot run builds its own cache, so no state passes between them.
 */
#include "core/LruCache.h"

#include <QtTest>

/*
 * The bounded cache the preparations, memos and profile caches build on: which keys
 * survive, in which order, and which value a key holds after it was stored again.
 */

namespace {

/** The keys of `cache`, most recently used first. */
QStringList keysOf(const LruCache<QString, int> &cache)
{
    QStringList keys;
    cache.forEach([&keys](const QString &key, int) { keys << key; });
    return keys;
}

} // namespace

class TestLruCache : public QObject
{
    Q_OBJECT
private slots:
    void order_data();
    void order();
    void replacingKeepsOneEntry();
    void peekLeavesTheOrder();
    void eviction_data();
    void eviction();
    void storingAgainReplacesTheValue();
    void clearEmptiesEverything();
};

// Each step: "+k" stores k, "?k" looks k up (a hit is used); the order after
// the steps, most recently used first, on a cache of three.
void TestLruCache::order_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    QTest::addRow("newest first") << QStringList{"+a", "+b", "+c"} << QStringList{"c", "b", "a"};
    QTest::addRow("oldest dropped past the capacity") << QStringList{"+a", "+b", "+c", "+d"}
                                                      << QStringList{"d", "c", "b"};
    // Before the lookup the order is c, b, a; the hit makes it a, c, b, so storing d drops b and
    // not a.
    QTest::addRow("a hit is kept over older entries") << QStringList{"+a", "+b", "+c", "?a", "+d"}
                                                      << QStringList{"d", "a", "c"};
    QTest::addRow("a miss changes nothing") << QStringList{"+a", "+b", "?z"} << QStringList{"b", "a"};
}

void TestLruCache::order()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    LruCache<QString, int> cache(3);
    // as_const keeps the range-for from detaching the implicitly shared list.
    for (const QString &step : std::as_const(steps)) {
        const QString key = step.mid(1);
        if (step.startsWith(QLatin1Char('+')))
            cache.insert(key, 0);
        else
            cache.find(key);
    }
    QCOMPARE(keysOf(cache), expected);
}

void TestLruCache::replacingKeepsOneEntry()
{
    LruCache<QString, int> cache(3);
    cache.insert(QStringLiteral("a"), 1);
    cache.insert(QStringLiteral("b"), 2);
    // Storing a held key overwrites its value and moves it to the front. A second entry for it
    // would show up as a, b, a.
    cache.insert(QStringLiteral("a"), 3);
    QCOMPARE(keysOf(cache), (QStringList{"a", "b"}));
    // A miss gives a null result, so the hit is verified first; QVERIFY leaves the slot on
    // failure, before the next line dereferences it.
    QVERIFY(cache.find(QStringLiteral("a")));
    QCOMPARE(*cache.find(QStringLiteral("a")), 3);
    QVERIFY(!cache.find(QStringLiteral("z")));
}

void TestLruCache::peekLeavesTheOrder()
{
    LruCache<QString, int> cache(2);
    cache.insert(QStringLiteral("a"), 1);
    cache.insert(QStringLiteral("b"), 2);
    // Going through a const reference also proves that peek can be called by code that may only
    // read the cache.
    const LruCache<QString, int> &reader = cache;
    QVERIFY(reader.peek(QStringLiteral("a")));
    QCOMPARE(*reader.peek(QStringLiteral("a")), 1);
    // The cache is full and a is its oldest entry. Had peek counted as a use, b would be dropped
    // here instead.
    cache.insert(QStringLiteral("c"), 3);
    QCOMPARE(keysOf(cache), (QStringList{"c", "b"}));
}

void TestLruCache::eviction_data()
{
    QTest::addColumn<int>("capacity");
    // "+k" stores k (its value is the step number), "?k" peeks at k.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("held");

    QTest::addRow("fills up to the capacity, keys oldest first") << 3 << QStringList{"+a", "+b", "+c"} << QStringList{"a", "b", "c"};
    QTest::addRow("a new key drops the oldest store")
        << 3 << QStringList{"+a", "+b", "+c", "+d"} << QStringList{"b", "c", "d"};
    // The second "+a" turns a, b, c into b, c, a, so "+d" drops b and leaves c, a, d.
    QTest::addRow("storing again makes the key newest")
        << 3 << QStringList{"+a", "+b", "+c", "+a", "+d"} << QStringList{"c", "a", "d"};
    // Room is made only for a new key: b moves to the newest end and a stays, though the cache is
    // full.
    QTest::addRow("storing a held key on a full cache drops nothing")
        << 3 << QStringList{"+a", "+b", "+c", "+b"} << QStringList{"a", "c", "b"};
    QTest::addRow("peeking does not reorder")
        << 3 << QStringList{"+a", "+b", "+c", "?a", "+d"} << QStringList{"b", "c", "d"};
    // A capacity of 0 acts as 1, so the key just stored is held and "+b" replaces a.
    QTest::addRow("capacity below one keeps one") << 0 << QStringList{"+a", "+b"} << QStringList{"b"};
}

void TestLruCache::eviction()
{
    QFETCH(int, capacity);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, held);

    LruCache<QString, int> cache(capacity);
    // Remembers the last value stored under every key, dropped ones included, so the loop at the
    // end can check both what is held and what must be gone.
    QHash<QString, int> lastStored;
    for (int step = 0; step < steps.size(); ++step) {
        const QString key = steps.at(step).mid(1);
        if (steps.at(step).startsWith(QLatin1Char('+'))) {
            // The step index makes each store distinct: in "+a +b +c +a +d" the key a must end
            // with 3, and a stale 0 would be noticed.
            cache.insert(key, step);
            lastStored.insert(key, step);
        } else {
            // Unlike the lookups in order(), a peek step must hit, so a row may only peek at keys
            // still held at that point.
            QVERIFY2(cache.peek(key), qPrintable(key));
        }
    }
    QCOMPARE(cache.keys(), held);
    QCOMPARE(cache.size(), held.size());
    for (auto it = lastStored.cbegin(); it != lastStored.cend(); ++it) {
        const int *value = cache.peek(it.key());
        if (!held.contains(it.key())) {
            QVERIFY2(!value, qPrintable(it.key()));
            continue;
        }
        QVERIFY2(value, qPrintable(it.key()));
        QCOMPARE(*value, it.value());
    }
}

void TestLruCache::storingAgainReplacesTheValue()
{
    LruCache<QString, QString> cache(2);
    cache.insert(QStringLiteral("k"), QStringLiteral("first"));
    cache.insert(QStringLiteral("k"), QStringLiteral("second"));
    QCOMPARE(cache.size(), 1);
    QVERIFY(cache.peek(QStringLiteral("k")));
    QCOMPARE(*cache.peek(QStringLiteral("k")), QStringLiteral("second"));
}

void TestLruCache::clearEmptiesEverything()
{
    LruCache<QString, int> cache(2);
    cache.insert(QStringLiteral("a"), 1);
    cache.insert(QStringLiteral("b"), 2);
    cache.clear();
    QCOMPARE(cache.size(), 0);
    QVERIFY(cache.keys().isEmpty());
    QVERIFY(!cache.peek(QStringLiteral("a")));
    // Emptied, it holds its full capacity again.
    cache.insert(QStringLiteral("c"), 3);
    // If clear left an old entry counted against the capacity of two, this store would push out c.
    cache.insert(QStringLiteral("d"), 4);
    QCOMPARE(cache.keys(), (QList<QString>{QStringLiteral("c"), QStringLiteral("d")}));
}

QTEST_GUILESS_MAIN(TestLruCache)
#include "TestLruCache.moc"
