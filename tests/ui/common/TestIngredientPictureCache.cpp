/*
 * Checks that the shared picture cache holds 64 entries of cost 1 and that a 65th pushes out the
 * one unused for longest.
 */
#include "ui/common/IngredientPictureCache.h"

#include <QtTest>

class TestIngredientPictureCache : public QObject
{
    Q_OBJECT
private slots:
    void holdsAtMostSixtyFourAndDropsLeastRecentlyUsed();
};

void TestIngredientPictureCache::holdsAtMostSixtyFourAndDropsLeastRecentlyUsed()
{
    QCache<QString, QPixmap> &cache = ingredientPictureCache();
    // The cache is shared and handed out by reference, so entries from elsewhere would upset the
    // counts; it is emptied before and after.
    cache.clear();
    QCOMPARE(cache.maxCost(), 64);

    const auto path = [](int i) { return QStringLiteral(":/images/ingredients/p%1.png").arg(i); };
    for (int i = 0; i < 64; ++i)
        QVERIFY(cache.insert(path(i), new QPixmap(2, 2), 1));
    QCOMPARE(cache.size(), 64);

    // Using the oldest picture makes p1 the least recently used one.
    QVERIFY(cache.object(path(0)) != nullptr);
    QVERIFY(cache.insert(path(64), new QPixmap(2, 2), 1));

    QCOMPARE(cache.size(), 64);
    QVERIFY(cache.contains(path(0)));
    QVERIFY(!cache.contains(path(1)));
    QVERIFY(cache.contains(path(64)));
    cache.clear();
}

QTEST_MAIN(TestIngredientPictureCache)
#include "TestIngredientPictureCache.moc"
