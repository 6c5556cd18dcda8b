/*
 * Compares SharedChunkList with a plain QList taken through the same steps, and checks how much
 * storage its copies go on sharing. Sharing is observed through isSharedWith, through the
 * addresses of single values, and through layoutToken, which stays equal while the values keep
 * their positions. The values are v0, v1 and so on, so each text tells the position it started
 * from.
 */
#include "inventory/SharedChunkList.h"

#include <QtTest>

#include <algorithm>

namespace {

QList<QString> texts(int count)
{
    QList<QString> values;
    for (int i = 0; i < count; ++i)
        values.append(QStringLiteral("v%1").arg(i));
    return values;
}

// The const reference makes the loop use the const iterators, so this reads the list without being
// a walk for change.
QList<QString> walked(const SharedChunkList<QString> &list)
{
    QList<QString> values;
    for (const QString &value : list)
        values.append(value);
    return values;
}

} // namespace

/** The lot store's list: read as the values given, copies sharing what neither changed. */
class TestSharedChunkList : public QObject
{
    Q_OBJECT
private slots:
    void readsAsTheValuesGiven_data();
    void readsAsTheValuesGiven();
    void aChangeTakesOnlyItsPartFromTheCopies();
    void removalsKeepTheOrderAndRenewTheLayout();
};

void TestSharedChunkList::readsAsTheValuesGiven_data()
{
    QTest::addColumn<int>("count");
    QTest::addRow("empty") << 0;
    QTest::addRow("one") << 1;
    // These sizes stand around the edge at 256. The 600 further down fills two chunks and leaves
    // 88 values for a third.
    QTest::addRow("one short of a chunk") << 255;
    QTest::addRow("a whole chunk") << 256;
    QTest::addRow("one past a chunk") << 257;
    QTest::addRow("several chunks and a part") << 600;
}

void TestSharedChunkList::readsAsTheValuesGiven()
{
    QFETCH(int, count);
    const QList<QString> values = texts(count);
    const SharedChunkList<QString> copied(values);
    SharedChunkList<QString> moved(texts(count));
    SharedChunkList<QString> appended;
    // emplace_back returns a reference to the new element, which the assignment then fills.
    for (const QString &value : values)
        appended.emplace_back() = value;
    for (const SharedChunkList<QString> *list :
         std::initializer_list<const SharedChunkList<QString> *>{&copied, &moved, &appended}) {
        QCOMPARE(list->size(), values.size());
        QCOMPARE(list->isEmpty(), values.isEmpty());
        QCOMPARE(walked(*list), values);
        QCOMPARE(list->toList(), values);
        for (int i = 0; i < count; ++i)
            QCOMPARE(list->at(i), values.at(i));
    }
    // A walk for change reaches every value once, in order.
    int reached = 0;
    for (QString &value : moved) {
        QCOMPARE(value, values.at(reached++));
        value += QLatin1Char('!');
    }
    QCOMPARE(reached, count);
    // constLast needs at least one value, so the empty case is left out.
    if (count > 0)
        QCOMPARE(moved.constLast(), values.constLast() + QLatin1Char('!'));
    QCOMPARE(walked(copied), values);
}

void TestSharedChunkList::aChangeTakesOnlyItsPartFromTheCopies()
{
    const SharedChunkList<QString> original(texts(1000));
    SharedChunkList<QString> copy = original;
    QVERIFY(copy.isSharedWith(original));
    QCOMPARE(copy.layoutToken(), original.layoutToken());
    // Writing through operator[] gives copy a part of its own around position 700. With chunks of
    // 256 that is 512 to 767, so 1000 - 256 = 744 values can stay shared; the bound of 700 below
    // leaves some room.
    copy[700] = QStringLiteral("changed");
    QCOMPARE(original.at(700), QStringLiteral("v700"));
    QCOMPARE(copy.at(700), QStringLiteral("changed"));
    QVERIFY(!copy.isSharedWith(original));
    // Where the values stand is the same: an index of their positions holds for
    // both.
    QCOMPARE(copy.layoutToken(), original.layoutToken());
    int shared = 0;
    // Equal addresses mean one stored value read through both lists, which equal texts would not
    // prove.
    for (qsizetype i = 0; i < original.size(); ++i)
        shared += &original.at(i) == &copy.at(i) ? 1 : 0;
    QVERIFY(&original.at(700) != &copy.at(700));
    QVERIFY2(shared >= 700, qPrintable(QStringLiteral("%1 of 1000 values still shared").arg(shared)));
    // An append is not a change of the values before it, in either list.
    SharedChunkList<QString> longer = original;
    longer.append(QStringLiteral("v1000"));
    QVERIFY(!longer.isSharedWith(original));
    QCOMPARE(longer.layoutToken(), original.layoutToken());
    QCOMPARE(original.size(), 1000);
    QCOMPARE(longer.constLast(), QStringLiteral("v1000"));
}

void TestSharedChunkList::removalsKeepTheOrderAndRenewTheLayout()
{
    QList<QString> expected = texts(600);
    SharedChunkList<QString> list(expected);
    // A second owner of the same values: it must still have all 600, with v300 in place, after the
    // removal from list.
    const SharedChunkList<QString> before = list;
    list.removeAt(300);
    expected.removeAt(300);
    QCOMPARE(walked(list), expected);
    QVERIFY(list.layoutToken() != before.layoutToken());
    QCOMPARE(before.size(), 600);
    QCOMPARE(before.at(300), QStringLiteral("v300"));

    const auto endsInFive = [](const QString &value) { return value.endsWith(QLatin1Char('5')); };
    const void *layout = list.layoutToken();
    // Both lists hold 599 values here and 60 of them end in 5, so 539 are left, in their old
    // order.
    QCOMPARE(list.removeIf(endsInFive), expected.removeIf(endsInFive));
    QCOMPARE(walked(list), expected);
    QVERIFY(list.layoutToken() != layout);
    // Nothing removed: nothing moved.
    layout = list.layoutToken();
    QCOMPARE(list.removeIf(endsInFive), 0);
    QCOMPARE(list.layoutToken(), layout);
    // Values reordered in place through a walk for change.
    std::reverse(list.begin(), list.end());
    std::reverse(expected.begin(), expected.end());
    QCOMPARE(walked(list), expected);
}

QTEST_GUILESS_MAIN(TestSharedChunkList)
#include "TestSharedChunkList.moc"
