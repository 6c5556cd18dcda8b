#include "core/LruCache.h"

#include <QtTest>

/*
 * The bounded cache the profile caches build on: which keys survive, in which
 * order, and which value a key holds after it was stored again.
 */
class TestLruCache : public QObject
{
    Q_OBJECT
private slots:
    void eviction_data();
    void eviction();
    void storingAgainReplacesTheValue();
    void clearEmptiesEverything();
};

void TestLruCache::eviction_data()
{
    QTest::addColumn<int>("capacity");
    // "+k" stores k (its value is the step number), "?k" reads k.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("held");

    QTest::addRow("fills up to the capacity") << 3 << QStringList{"+a", "+b", "+c"} << QStringList{"a", "b", "c"};
    QTest::addRow("a new key drops the oldest store")
        << 3 << QStringList{"+a", "+b", "+c", "+d"} << QStringList{"b", "c", "d"};
    QTest::addRow("storing again makes the key newest")
        << 3 << QStringList{"+a", "+b", "+c", "+a", "+d"} << QStringList{"c", "a", "d"};
    QTest::addRow("storing a held key on a full cache drops nothing")
        << 3 << QStringList{"+a", "+b", "+c", "+b"} << QStringList{"a", "c", "b"};
    QTest::addRow("reading does not reorder")
        << 3 << QStringList{"+a", "+b", "+c", "?a", "+d"} << QStringList{"b", "c", "d"};
    QTest::addRow("capacity below one keeps one") << 0 << QStringList{"+a", "+b"} << QStringList{"b"};
}

void TestLruCache::eviction()
{
    QFETCH(int, capacity);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, held);

    LruCache<QString, int> cache(capacity);
    QHash<QString, int> lastStored;
    for (int step = 0; step < steps.size(); ++step) {
        const QString key = steps.at(step).mid(1);
        if (steps.at(step).startsWith(QLatin1Char('+'))) {
            cache.insert(key, step);
            lastStored.insert(key, step);
        } else {
            QVERIFY2(cache.find(key), qPrintable(key));
        }
    }
    QCOMPARE(cache.keys(), held);
    QCOMPARE(cache.size(), held.size());
    for (auto it = lastStored.cbegin(); it != lastStored.cend(); ++it) {
        const int *value = cache.find(it.key());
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
    QVERIFY(cache.find(QStringLiteral("k")));
    QCOMPARE(*cache.find(QStringLiteral("k")), QStringLiteral("second"));
}

void TestLruCache::clearEmptiesEverything()
{
    LruCache<QString, int> cache(2);
    cache.insert(QStringLiteral("a"), 1);
    cache.insert(QStringLiteral("b"), 2);
    cache.clear();
    QCOMPARE(cache.size(), 0);
    QVERIFY(cache.keys().isEmpty());
    QVERIFY(!cache.find(QStringLiteral("a")));
    // Emptied, it holds its full capacity again.
    cache.insert(QStringLiteral("c"), 3);
    cache.insert(QStringLiteral("d"), 4);
    QCOMPARE(cache.keys(), (QList<QString>{QStringLiteral("c"), QStringLiteral("d")}));
}

QTEST_GUILESS_MAIN(TestLruCache)
#include "TestLruCache.moc"
