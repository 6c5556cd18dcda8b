#include "core/LruCache.h"

#include <QtTest>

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
    QTest::addRow("a hit is kept over older entries") << QStringList{"+a", "+b", "+c", "?a", "+d"}
                                                      << QStringList{"d", "a", "c"};
    QTest::addRow("a miss changes nothing") << QStringList{"+a", "+b", "?z"} << QStringList{"b", "a"};
}

void TestLruCache::order()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    LruCache<QString, int> cache(3);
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
    cache.insert(QStringLiteral("a"), 3);
    QCOMPARE(keysOf(cache), (QStringList{"a", "b"}));
    QVERIFY(cache.find(QStringLiteral("a")));
    QCOMPARE(*cache.find(QStringLiteral("a")), 3);
    QVERIFY(!cache.find(QStringLiteral("z")));
}

void TestLruCache::peekLeavesTheOrder()
{
    LruCache<QString, int> cache(2);
    cache.insert(QStringLiteral("a"), 1);
    cache.insert(QStringLiteral("b"), 2);
    const LruCache<QString, int> &reader = cache;
    QVERIFY(reader.peek(QStringLiteral("a")));
    QCOMPARE(*reader.peek(QStringLiteral("a")), 1);
    cache.insert(QStringLiteral("c"), 3);
    QCOMPARE(keysOf(cache), (QStringList{"c", "b"}));
}

QTEST_GUILESS_MAIN(TestLruCache)
#include "TestLruCache.moc"
