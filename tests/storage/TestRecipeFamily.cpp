/*
 * Checks RecipeFamily's bookkeeping in memory: which id texts count as valid, how bad ids are
 * replaced, which number a new version gets, and how a single version stays active. Functions
 * ending in _data supply the rows for the test of the same name, and two small helpers build
 * versions and read back their flags. The clone test puts a manual clock from its own stack into
 * the shared Clock, so it has to take it out again before it returns.
 */
#include "platform/Clock.h"
#include "core/RecipeFamily.h"

#include <QUuid>
#include <QtTest>

namespace {

// Each call draws a new random id, so two versions built with the same number still differ in
// versionId, and ensureValidIds finds nothing to replace in them.
RecipeVersion version(int number, bool active = false, bool locked = false)
{
    RecipeVersion result;
    result.versionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    result.versionNumber = number;
    result.isActive = active;
    result.isLocked = locked;
    return result;
}

// One comparison with this list checks both that the right version is active and that no other one
// is.
QList<bool> activeFlags(const RecipeFamily &family)
{
    QList<bool> flags;
    for (const RecipeVersion &v : family.versions)
        flags.append(v.isActive);
    return flags;
}

} // namespace

class TestRecipeFamily : public QObject
{
    Q_OBJECT
private slots:
    void uuidValidity_data();
    void uuidValidity();
    void ensureValidIds();
    void nextVersionNumber_data();
    void nextVersionNumber();
    void normalizeActiveVersion_data();
    void normalizeActiveVersion();
    void setActiveVersion();
    void cloneVersion();
};

void TestRecipeFamily::uuidValidity_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addRow("braced") << "{6f1c2f5e-3d0b-4d7a-9a51-0c6a1b2c3d4e}" << true;
    QTest::addRow("bare with blanks") << "  6f1c2f5e-3d0b-4d7a-9a51-0c6a1b2c3d4e  " << true;
    QTest::addRow("empty") << "" << false;
    QTest::addRow("name") << "family-1" << false;
    // The null UUID has the right shape, so a check of the format alone would let it through.
    QTest::addRow("null uuid") << "00000000-0000-0000-0000-000000000000" << false;
}

void TestRecipeFamily::uuidValidity()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isValidUuidString(text), valid);
}

void TestRecipeFamily::ensureValidIds()
{
    RecipeFamily family;
    family.familyId = QStringLiteral("{6f1c2f5e-3d0b-4d7a-9a51-0c6a1b2c3d4e}");
    family.versions = {version(1), version(2)};
    const QString keptVersionId = family.versions[0].versionId;
    // This is the one id that is no UUID. The braced family id and the first version's id are
    // valid and must come back unchanged.
    family.versions[1].versionId = QStringLiteral("v2");
    // The result tells whether an id was replaced: true here because of "v2", false in the second
    // call below, when nothing is left to repair.
    QVERIFY(family.ensureValidIds());
    QCOMPARE(family.familyId, QStringLiteral("{6f1c2f5e-3d0b-4d7a-9a51-0c6a1b2c3d4e}"));
    QCOMPARE(family.versions[0].versionId, keptVersionId);
    QVERIFY(isValidUuidString(family.versions[1].versionId));
    QVERIFY(!family.versions[1].versionId.startsWith('{'));
    QVERIFY(!family.ensureValidIds());

    RecipeFamily empty;
    QVERIFY(empty.ensureValidIds());
    QVERIFY(isValidUuidString(empty.familyId));
    // 36 characters are a UUID with its hyphens and no braces; with braces it would be 38. Braces
    // are kept on an id that had them but not added to a new one.
    QCOMPARE(empty.familyId.size(), 36);
}

void TestRecipeFamily::nextVersionNumber_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("next");
    QTest::addRow("largest plus one") << QList<int>{1, 7, 3} << 8;
    QTest::addRow("no versions") << QList<int>{} << 1;
    QTest::addRow("only non-positive") << QList<int>{0, -4} << 1;
    // The cap is one below the largest int. From 2147483645 the number still rises by one, but at
    // 2147483646 it stays, so numbers can repeat there instead of overflowing.
    QTest::addRow("cap reached") << QList<int>{2147483646} << 2147483646;
    QTest::addRow("largest int") << QList<int>{2147483647} << 2147483647;
    QTest::addRow("just below cap") << QList<int>{2147483645} << 2147483646;
}

void TestRecipeFamily::nextVersionNumber()
{
    QFETCH(QList<int>, numbers);
    QFETCH(int, next);
    RecipeFamily family;
    for (int number : numbers)
        family.versions.append(version(number));
    QCOMPARE(family.nextVersionNumber(), next);
}

void TestRecipeFamily::normalizeActiveVersion_data()
{
    QTest::addColumn<QList<bool>>("active");
    QTest::addColumn<QList<bool>>("locked");
    QTest::addColumn<int>("storedIndex");
    QTest::addColumn<int>("expectedIndex");

    // The rows follow the order of choice: the first flagged version, else the stored index if it
    // is in range, else the first unlocked version, else the last one.
    QTest::addRow("two flagged, first wins")
        << QList<bool>{false, true, true} << QList<bool>{false, false, false} << 0 << 1;
    QTest::addRow("no flag, index in range")
        << QList<bool>{false, false} << QList<bool>{false, false} << 1 << 1;
    QTest::addRow("no flag, index 9, first unlocked")
        << QList<bool>{false, false, false} << QList<bool>{true, false, false} << 9 << 1;
    QTest::addRow("no flag, index -1, all locked")
        << QList<bool>{false, false, false} << QList<bool>{true, true, true} << -1 << 2;
    QTest::addRow("flag beats index") << QList<bool>{false, true} << QList<bool>{false, false} << 0
                                      << 1;
    // Index 0 is also the result for an empty family, so it does not prove that a version exists.
    QTest::addRow("no versions") << QList<bool>{} << QList<bool>{} << 5 << 0;
}

void TestRecipeFamily::normalizeActiveVersion()
{
    QFETCH(QList<bool>, active);
    QFETCH(QList<bool>, locked);
    QFETCH(int, storedIndex);
    QFETCH(int, expectedIndex);

    RecipeFamily family;
    for (int i = 0; i < active.size(); ++i)
        family.versions.append(version(i + 1, active[i], locked[i]));
    family.activeVersionIndex = storedIndex;
    family.normalizeActiveVersion();
    QCOMPARE(family.activeVersionIndex, expectedIndex);
    QList<bool> expectedFlags(active.size(), false);
    if (!active.isEmpty())
        expectedFlags[expectedIndex] = true;
    QCOMPARE(activeFlags(family), expectedFlags);
}

void TestRecipeFamily::setActiveVersion()
{
    RecipeFamily family;
    family.versions = {version(1, true), version(2)};
    // Index 2 is one past the end of two versions. A refused call must leave both the flags and
    // the index as they were.
    QVERIFY(!family.setActiveVersion(2));
    QVERIFY(!family.setActiveVersion(-1));
    QCOMPARE(activeFlags(family), (QList<bool>{true, false}));
    QCOMPARE(family.activeVersionIndex, 0);

    QVERIFY(family.setActiveVersion(1));
    QCOMPARE(activeFlags(family), (QList<bool>{false, true}));
    QCOMPARE(family.activeVersionIndex, 1);
}

void TestRecipeFamily::cloneVersion()
{
    ManualClock clock;
    clock.setUtcBase(QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6), Qt::UTC));
    // This has to happen before the clone, which takes createdAt from the Clock; the fixed time
    // makes that field comparable.
    Clock::setInstance(&clock);

    RecipeFamily family;
    // The largest number in the family is 9, so the copy gets 10, and not 4 from the source's own
    // number 3.
    family.versions = {version(3), version(9)};
    RecipeVersion source = version(3, false, true);
    source.lockedAt = QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC);
    source.versionNote = QStringLiteral("Production");
    source.name = QStringLiteral("Krill Red");
    source.eggsPerKg = 6;
    source.items.append(RecipeLine{5, QStringLiteral("Krill Meal"), RecipeLineType::Dry, 200,
                                   QStringLiteral("krill_meal")});

    const RecipeVersion copy = RecipeFamily::cloneVersion(source, family, QStringLiteral("Tweak"));
    // The clock is removed before the first check because a failing QVERIFY returns at once, which
    // would leave Clock pointing at a destroyed local.
    Clock::setInstance(nullptr);

    QVERIFY(isValidUuidString(copy.versionId));
    QVERIFY(copy.versionId != source.versionId);
    QCOMPARE(copy.versionNumber, 10);
    QCOMPARE(copy.createdAt, QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6), Qt::UTC));
    QVERIFY(copy.isActive);
    QVERIFY(!copy.isLocked);
    QVERIFY(copy.lockedAt.isNull());
    QCOMPARE(copy.versionNote, QStringLiteral("Tweak"));
    QCOMPARE(copy.name, source.name);
    QCOMPARE(copy.eggsPerKg, 6.0);
    QCOMPARE(copy.items.size(), 1);
    QCOMPARE(copy.items[0].ingredientId, QStringLiteral("krill_meal"));
    // cloneVersion only returns the copy; adding it is up to the caller. The copy is flagged
    // active, but normalizeActiveVersion prefers the first flag, so an appended copy loses to an
    // earlier active version unless setActiveVersion is called.
    QCOMPARE(family.versions.size(), 2);
}

QTEST_GUILESS_MAIN(TestRecipeFamily)
#include "TestRecipeFamily.moc"
