/*
 * Tests the store that keeps user marks per ingredient id in a JSON file and copies them to and
 * from catalog rows. Most tests write a small file, load it, and then look at the entries, at a
 * row the store was applied to, or at what a new save contains. The files share one temporary
 * folder but use different names, and each test builds its own store, so the tests do not depend
 * on their order.
 */
#include "support/CatalogFixtures.h"

#include "catalog/IngredientUserMetaStore.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

using CatalogFixtures::readBytes;
using CatalogFixtures::writeBytes;

namespace {

Ingredient rowWithId(const QString &id, bool userAdded = false)
{
    Ingredient r;
    r.id = id;
    r.userAdded = userAdded;
    return r;
}

// Wraps the entries in the envelope the store expects: a schema version and an "ingredients"
// object keyed by ingredient id.
QByteArray fileWith(const QJsonObject &ingredients)
{
    return QJsonDocument(QJsonObject{{"schemaVersion", 1}, {"ingredients", ingredients}}).toJson();
}

const QDateTime kNoon(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC);

} // namespace

class TestIngredientUserMetaStore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void keysIgnoreCaseAndBlanks();
    void userCreatedRowsAreOwned();
    void emptyEntriesAreNeverKept();
    void usageCountReading_data();
    void usageCountReading();
    void timestamps_data();
    void timestamps();
    void documentShapes_data();
    void documentShapes();
    void markCreatedKeepsCreationAndFlags();
    void staleEntriesAreKeptUntilRebuilt();
    void failedSaveIsReported();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestIngredientUserMetaStore::keysIgnoreCaseAndBlanks()
{
    // The first key has blanks and mixed case, the second is empty. Loading normalizes the first
    // and drops the second, which leaves one entry.
    QVERIFY(writeBytes(path("keys.json"), fileWith({{" Krill_Meal ", QJsonObject{{"favourite", true}}},
                                                    {"", QJsonObject{{"hidden", true}}}})));
    IngredientUserMetaStore store;
    QVERIFY(store.load(path("keys.json")).ok);
    QCOMPARE(store.size(), 1);
    Ingredient row = rowWithId("KRILL_MEAL");
    store.applyToIngredient(row);
    QVERIFY(row.favourite);

    // One entry per key, whatever spelling the rows use.
    store.setEntry(rowWithId("krill_meal "), IngredientUserMeta::fromIngredient(row));
    QCOMPARE(store.size(), 1);
    store.remove(" KRILL_meal");
    QCOMPARE(store.size(), 0);
}

void TestIngredientUserMetaStore::userCreatedRowsAreOwned()
{
    // The file claims the row is not owned. For a user-created row that claim is overruled when
    // the marks are applied and again when they are read back from the row.
    QVERIFY(writeBytes(path("owned.json"), fileWith({{"my_mix", QJsonObject{{"owned", false}, {"favourite", true}}}})));
    IngredientUserMetaStore store;
    QVERIFY(store.load(path("owned.json")).ok);
    Ingredient mine = rowWithId("my_mix", true);
    store.applyToIngredient(mine);
    QVERIFY(mine.owned);
    QVERIFY(IngredientUserMeta::fromIngredient(mine).owned);

    // An id of blanks has no key in the store. Ownership still follows from userAdded, while the
    // favourite flag set by hand is cleared: applying overwrites the row's marks even where no
    // entry exists.
    Ingredient nameless = rowWithId("  ", true);
    nameless.favourite = true;
    store.applyToIngredient(nameless);
    QVERIFY(nameless.owned);
    QVERIFY(!nameless.favourite);
}

void TestIngredientUserMetaStore::emptyEntriesAreNeverKept()
{
    IngredientUserMetaStore store;
    Ingredient row = rowWithId("hemp_oil");
    row.hidden = true;
    store.setEntry(row, IngredientUserMeta::fromIngredient(row));
    QCOMPARE(store.size(), 1);
    // Setting marks that are all at their defaults removes the existing entry instead of storing
    // an empty one.
    store.setEntry(row, IngredientUserMeta());
    QCOMPARE(store.size(), 0);

    // An empty entry read from a file stays in memory but is not written back.
    QVERIFY(writeBytes(path("empty.json"), fileWith({{"hemp_oil", QJsonObject{{"favourite", false}}}})));
    QVERIFY(store.load(path("empty.json")).ok);
    QCOMPARE(store.size(), 1);
    QVERIFY(store.save(path("empty_out.json")).ok);
    const QJsonObject written = QJsonDocument::fromJson(readBytes(path("empty_out.json"))).object();
    QCOMPARE(written.value("schemaVersion").toInt(), 1);
    QVERIFY(written.value("ingredients").toObject().isEmpty());

    Ingredient zeroUse = rowWithId("x");
    // A negative count is taken as 0 when the marks are read from the row, so this row has nothing
    // worth keeping.
    zeroUse.usageCount = -4;
    QVERIFY(IngredientUserMeta::fromIngredient(zeroUse).isEmpty());
}

void TestIngredientUserMetaStore::usageCountReading_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<int>("count");
    QTest::addRow("7") << QJsonValue(7) << 7;
    QTest::addRow("negative") << QJsonValue(-5) << 0;
    // A count that is no whole number becomes 0; 2.5 is not rounded to 2 or 3.
    QTest::addRow("fraction") << QJsonValue(2.5) << 0;
    // 3e10 lies above 2147483647, the largest 32-bit value. It reads as 0 and is not cut down to
    // that maximum.
    QTest::addRow("beyond 32 bits") << QJsonValue(3e10) << 0;
}

void TestIngredientUserMetaStore::usageCountReading()
{
    QFETCH(QJsonValue, value);
    QFETCH(int, count);
    QVERIFY(writeBytes(path("usage.json"), fileWith({{"a", QJsonObject{{"usageCount", value}, {"owned", true}}}})));
    IngredientUserMetaStore store;
    // A number that cannot be a count costs only the count, not the load. A count given as text is
    // treated more strictly, see documentShapes.
    QVERIFY(store.load(path("usage.json")).ok);
    QVERIFY(store.find("a"));
    QCOMPARE(store.find("a")->usageCount, count);
}

void TestIngredientUserMetaStore::timestamps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("utc");
    QTest::addColumn<QString>("written");
    // Qt reads an ISO text without a zone as local time. The store takes it as UTC, so the result
    // does not depend on the time zone of the machine.
    QTest::addRow("no zone is UTC") << "2024-03-05T12:00:00" << kNoon << "2024-03-05T12:00:00.000Z";
    // 14:00 at two hours ahead of UTC is 12:00 UTC, and the value is written back in UTC with a
    // trailing Z.
    QTest::addRow("offset converted") << "2024-03-05T14:00:00+02:00" << kNoon << "2024-03-05T12:00:00.000Z";
    QTest::addRow("milliseconds kept") << "2024-03-05T14:07:09.250Z"
                                       << QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 250), Qt::UTC)
                                       << "2024-03-05T14:07:09.250Z";
    QTest::addRow("unparsable is unset") << "yesterday" << QDateTime() << "";
}

void TestIngredientUserMetaStore::timestamps()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, utc);
    QFETCH(QString, written);
    QCOMPARE(IngredientUserMetaStore::parseTimestamp(text), utc);

    // The owned flag keeps the entry from being empty. Without it the row with the unparsable time
    // would have no marks at all, and save would leave the entry out.
    QVERIFY(writeBytes(path("times.json"), fileWith({{"a", QJsonObject{{"lastUsedAt", text}, {"owned", true}}}})));
    IngredientUserMetaStore store;
    QVERIFY(store.load(path("times.json")).ok);
    QVERIFY(store.save(path("times_out.json")).ok);
    const QJsonObject entry =
        QJsonDocument::fromJson(readBytes(path("times_out.json"))).object()["ingredients"].toObject()["a"].toObject();
    // toString gives an empty text for a missing key too, which is what the unparsable row
    // expects.
    QCOMPARE(entry.value("lastUsedAt").toString(), written);
    // A time that was never set gets no key in the file.
    QCOMPARE(entry.contains("createdAt"), false);
}

void TestIngredientUserMetaStore::documentShapes_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("loads");
    // Either is another store's file (the catalog has an "ingredients" list), never no marks.
    QTest::addRow("no ingredients member") << QByteArray("{\"schemaVersion\": 1}") << false;
    QTest::addRow("ingredients not an object") << QByteArray("{\"ingredients\": [1]}") << false;
    // An empty object is a valid file that holds no marks, unlike a missing or wrongly typed
    // member.
    QTest::addRow("empty ingredients object") << QByteArray("{\"ingredients\": {}}") << true;
    QTest::addRow("array document") << QByteArray("[{\"a\": {}}]") << false;
    QTest::addRow("not json") << QByteArray("{ broken") << false;
    // Marks that do not read as marks: passed over or read as "off", the next save would drop them.
    QTest::addRow("marks that are no object") << QByteArray("{\"ingredients\": {\"krill\": 5}}") << false;
    QTest::addRow("a mark that is a text") << QByteArray("{\"ingredients\": {\"krill\": {\"favourite\": \"yes\"}}}")
                                           << false;
    QTest::addRow("a usage count that is a text")
        << QByteArray("{\"ingredients\": {\"krill\": {\"owned\": true, \"usageCount\": \"3\"}}}") << false;
}

void TestIngredientUserMetaStore::documentShapes()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, loads);
    QVERIFY(writeBytes(path("shape.json"), content));
    IngredientUserMetaStore store;
    // Gives the store an entry beforehand, so that the size check shows load discarding old
    // content in each case, also when it fails.
    store.setEntry(rowWithId("old"), [] { IngredientUserMeta meta; meta.favourite = true; return meta; }());
    QCOMPARE(store.load(path("shape.json")).ok, loads);
    QCOMPARE(store.size(), 0);

    // A file that does not exist is not an error: it loads as a store without marks.
    QVERIFY(store.load(path("missing.json")).ok);
}

void TestIngredientUserMetaStore::markCreatedKeepsCreationAndFlags()
{
    IngredientUserMetaStore store;
    IngredientUserMeta earlier;
    earlier.favourite = true;
    earlier.hidden = true;
    earlier.usageCount = 9;
    earlier.lastUsedAt = kNoon;
    earlier.createdAt = kNoon.addDays(-10);
    // An earlier entry under the same id, as left by an ingredient that is now created again.
    store.setEntry(rowWithId("mix"), earlier);

    // 10:00 at an offset of 3600 seconds is 09:00 UTC, which lets the test see whether the store
    // converts the time.
    const QDateTime now = QDateTime(QDate(2024, 3, 6), QTime(10, 0), Qt::OffsetFromUTC, 3600);
    store.markCreated("MIX", now);
    const IngredientUserMeta *m = store.find("mix");
    QVERIFY(m);
    // The first creation date wins: it stays ten days before kNoon, while only modifiedAt takes
    // the new time.
    QCOMPARE(m->createdAt, kNoon.addDays(-10));
    QCOMPARE(m->modifiedAt, now.toUTC());
    // Checked separately because QDateTime compares moments, so the line above would also pass for
    // a value still holding the offset.
    QCOMPARE(m->modifiedAt.timeSpec(), Qt::UTC);
    QVERIFY(m->favourite && m->hidden && m->owned);
    // The usage history starts over, in contrast to the favourite and hidden flags, which are
    // kept.
    QCOMPARE(m->usageCount, 0);
    QVERIFY(!m->lastUsedAt.isValid());

    store.markCreated("new_one", now);
    QCOMPARE(store.find("new_one")->createdAt, now.toUTC());
    // An id of blanks is passed over, so only mix and new_one are counted.
    store.markCreated("  ", now);
    QCOMPARE(store.size(), 2);
}

void TestIngredientUserMetaStore::staleEntriesAreKeptUntilRebuilt()
{
    IngredientUserMetaStore store;
    store.setEntry(rowWithId("removed_mix"), [] { IngredientUserMeta meta; meta.favourite = true; return meta; }());
    store.setEntry(rowWithId("krill"), [] { IngredientUserMeta meta; meta.hidden = true; return meta; }());
    IngredientCatalog catalog{rowWithId("Krill"), rowWithId("hemp")};
    // Only removed_mix lacks a row. "krill" matches the row "Krill" because case is ignored.
    QCOMPARE(store.countStaleEntries(catalog), 1);
    store.applyToCatalog(catalog);
    QCOMPARE(catalog.size(), 2); // never a row for the stale entry
    QVERIFY(catalog[0].hidden);

    catalog[1].favourite = true;
    // The rows are the source here, so the stored marks have to be applied to them first. Krill
    // keeps its hidden mark thanks to applyToCatalog above, hemp adds its favourite, and
    // removed_mix has no row to carry it over: two entries remain.
    store.rebuildFromCatalog(catalog);
    QCOMPARE(store.countStaleEntries(catalog), 0);
    QCOMPARE(store.size(), 2);
    QVERIFY(!store.find("removed_mix"));
}

void TestIngredientUserMetaStore::failedSaveIsReported()
{
    IngredientUserMetaStore store;
    store.setEntry(rowWithId("a"), [] { IngredientUserMeta meta; meta.favourite = true; return meta; }());
    // A folder in the way of the file: the write cannot replace it.
    QVERIFY(QDir(m_dir.path()).mkpath("blocked.json"));
    const OperationStatus failed = store.save(path("blocked.json"));
    QVERIFY(!failed.ok);
    QVERIFY(!failed.code.isEmpty());
    // The failed save must leave what stands at the path as it was, so the folder is still there.
    QVERIFY(QFileInfo(path("blocked.json")).isDir());
}

QTEST_GUILESS_MAIN(TestIngredientUserMetaStore)
#include "TestIngredientUserMetaStore.moc"
