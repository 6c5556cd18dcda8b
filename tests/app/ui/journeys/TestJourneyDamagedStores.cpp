/*
 * Runs one scenario over a table of damages: commit a batch, quit, spoil one data file on disk,
 * start twice and compare what is shown and stored. Each row pairs a file with a byte-to-byte
 * function, which the helpers build by editing the CSV as text or the JSON as parsed values. The
 * functions wait in a member list, and the table carries just their index, so the data method has
 * to fill that list before the test body looks anything up. The state noted after the commit
 * (quantities, ledger length, batch id) is the yardstick for both later starts.
 */
#include "app/ui/MainWindow.h"
#include "core/production/BatchRecord.h"
#include "inventory/InventoryRecords.h"
#include "platform/AppDataPaths.h"
#include "session/AppSession.h"
#include "support/FixtureFiles.h"
#include "support/ui/JourneyStock.h"
#include "support/ui/JourneyWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <functional>

using namespace JourneyStock;

namespace {

/** A damage done to one data file's bytes, as a hand edit or another tool leaves it. */
using Damage = std::function<QByteArray(const QByteArray &sound)>;

// Bytes that do not parse, or whose root is not an object, come back as an empty object, because
// QJsonDocument reports no error through this path.
QJsonObject objectOf(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

// Writes the whole document anew, so spacing and key order can differ from the file the program
// wrote. A damage that depends on exact text, such as a key written twice, has to work on the
// bytes instead.
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray compact(const QJsonArray &array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

/** `object` with its list at `key` changed by `edit`. */
QByteArray withList(const QByteArray &bytes, const char *key, const std::function<void(QJsonArray &)> &edit)
{
    // QJsonObject and QJsonArray hand out copies, so the list is taken out, edited and inserted
    // again; without the insert the edit would be lost. A key that is absent gives an empty list,
    // which is then written under that key.
    QJsonObject object = objectOf(bytes);
    QJsonArray list = object.value(QLatin1String(key)).toArray();
    edit(list);
    object.insert(QLatin1String(key), list);
    return compact(object);
}

/** The first record of `list` with `field` changed by `edit`. */
void editFirst(QJsonArray &list, const std::function<void(QJsonObject &)> &edit)
{
    // The list must hold at least one record. The record is a copy, so it has to be put back at
    // place 0 after the edit.
    QJsonObject first = list.first().toObject();
    edit(first);
    list.replace(0, first);
}

/** The stock file with the row of `id` changed by `edit` (its fields), every other row as it was. */
QByteArray withStockRow(const QByteArray &bytes, const QByteArray &id,
                        const std::function<QList<QByteArray>(const QList<QByteArray> &fields)> &edit)
{
    // Splitting on newlines and joining with them again leaves all other rows byte for byte the
    // same, a final newline included. If no row matches, the input comes back unchanged, which the
    // test body reports as a damage that changed nothing.
    QList<QByteArray> rows = bytes.split('\n');
    for (QByteArray &row : rows) {
        const QList<QByteArray> fields = row.split(',');
        // The id is the ninth field; rows with fewer fields, such as the empty piece after a last
        // newline, are passed over before the index is used.
        if (fields.size() > 8 && fields.at(8) == id) {
            QByteArray changed;
            // The edit may return several rows. They are joined into this one element with
            // newlines, so two returned rows become two lines of the file once everything is
            // joined.
            for (const QByteArray &line : edit(fields))
                changed += (changed.isEmpty() ? QByteArray() : QByteArray("\n")) + line;
            row = changed;
            break;
        }
    }
    return rows.join('\n');
}

} // namespace

/*
 * A new user makes a batch of the showcase recipe on the example stock and
 * quits; then one store is damaged the way a hand edit or another tool damages
 * it (a row or a record copied, an id removed, a key written twice, a number no
 * commit makes). The next start says it once, in the store's own notice with
 * the record and the field, keeps the damaged bytes, and changes no data
 * without a word: the stock is what the batch left, the history records no
 * correction, and the start after that is quiet.
 */
class TestJourneyDamagedStores : public QObject
{
    Q_OBJECT
private slots:
    void damageAfterACommit_data();
    void damageAfterACommit();

private:
    /** The damage of each row, by its place (the table's column holds the place). */
    int damageAt(const Damage &damage)
    {
        // The place is the index after appending: the first damage gets 0, the next 1. Registering
        // the same function twice simply gives it two places.
        m_damages.append(damage);
        return int(m_damages.size() - 1);
    }
    // Filled while the data method runs and read by index in the test body. Both run on the same
    // test object, so the places stay valid as long as nothing is removed or reordered.
    QList<Damage> m_damages;
};

void TestJourneyDamagedStores::damageAfterACommit_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("damage");
    /** The damaged bytes also in the newest rolling copy: the one before the batch is what reads. */
    QTest::addColumn<bool>("copiesDamaged");
    // The title is matched as the start of a box's text, and each word in the next column must
    // occur somewhere in that same box.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("named");

    const QString stock = QStringLiteral("Inventory recovered");
    // The fishmeal's row copied with what it held before the batch (a spreadsheet edit of an older export).
    const Damage copiedRow = [](const QByteArray &sound) {
        // Only the second field differs between the two rows: with 855 in the file, the original
        // stays at 855 and the copy after it says 1000. Both keep the same id, which is what makes
        // the second a repeat.
        return withStockRow(sound, "lt94_fishmeal", [](const QList<QByteArray> &fields) {
            QList<QByteArray> stale = fields;
            stale[1] = QByteArray::number(fields.at(1).toDouble() + 145.0);
            return QList<QByteArray>{fields.join(','), stale.join(',')};
        });
    };
    // Builds a damage for a given quantity text. The value is captured by copy in both lambdas
    // because the function is run long after this call has returned.
    const auto quantity = [](const QByteArray &value) -> Damage {
        return [value](const QByteArray &sound) {
            return withStockRow(sound, "lt94_fishmeal", [value](const QList<QByteArray> &fields) {
                QList<QByteArray> changed = fields;
                changed[1] = value;
                return QList<QByteArray>{changed.join(',')};
            });
        };
    };
    QTest::addRow("stock, the fishmeal row copied") << "inventory_autosave.csv" << damageAt(copiedRow) << false << stock
                                                    << QStringList{"repeats the ingredient lt94_fishmeal"};
    // Uses the same damage as the row before; the flag alone sends the test body down the path
    // where the newest rolling copy is spoiled as well.
    QTest::addRow("stock, the row copied and saved so") << "inventory_autosave.csv" << damageAt(copiedRow) << true << stock
                                                        << QStringList{"repeats the ingredient lt94_fishmeal"};
    QTest::addRow("stock, a quantity of -500") << "inventory_autosave.csv" << damageAt(quantity("-500")) << false << stock
                                               << QStringList{"lt94_fishmeal", "quantity -500"};
    QTest::addRow("stock, a quantity of 1e300") << "inventory_autosave.csv" << damageAt(quantity("1e300")) << false << stock
                                                << QStringList{"lt94_fishmeal", "quantity 1e300"};

    const QString history = QStringLiteral("Batch history recovered");
    // Wraps an edit of the first batch record into a damage. The outer lambda owns a copy of the
    // edit since it is stored; the inner one can hold a reference because withList runs it at
    // once.
    const auto batch = [](const std::function<void(QJsonObject &)> &edit) -> Damage {
        return [edit](const QByteArray &sound) {
            return withList(sound, "batches", [&edit](QJsonArray &list) { editFirst(list, edit); });
        };
    };
    QTest::addRow("batches, the batch's id removed")
        << "batches.json" << damageAt(batch([](QJsonObject &b) { b.remove(QStringLiteral("batchId")); })) << false << history
        << QStringList{"Batch 1", "\"batchId\""};
    // The appended copy is the second record, so the notice has to name Batch 2 as the faulty one
    // and Batch 1 as the one it repeats.
    QTest::addRow("batches, the batch twice")
        << "batches.json"
        << damageAt(Damage([](const QByteArray &sound) {
               return withList(sound, "batches", [](QJsonArray &list) { list.append(list.first()); });
           }))
        << false << history << QStringList{"Batch 2", "\"batchId\"", "Batch 1"};
    // The number goes in as a JSON value and is expected in the notice as 1e+300, unlike the stock
    // row above, whose quantity is expected as the text typed, 1e300.
    QTest::addRow("batches, a batch size of 1e300")
        << "batches.json" << damageAt(batch([](QJsonObject &b) { b.insert(QStringLiteral("batchKg"), 1e300); })) << false
        << history << QStringList{"\"batchKg\"", "1e+300"};
    QTest::addRow("batches, a line amount of -500")
        << "batches.json" << damageAt(batch([](QJsonObject &b) {
               // The lines are nested one level deeper, so there are two copies to put back: the
               // line into its array by editFirst, then the array into the batch.
               QJsonArray items = b.value(QStringLiteral("items")).toArray();
               editFirst(items, [](QJsonObject &line) { line.insert(QStringLiteral("amount"), -500); });
               b.insert(QStringLiteral("items"), items);
           }))
        << false << history << QStringList{"\"amount\"", "-500"};

    const QString log = QStringLiteral("Production log recovered");
    QTest::addRow("production log, the record twice")
        << "production_log.json"
        << damageAt(Damage([](const QByteArray &sound) {
               // The root of this file is an array, not an object with a named list, so withList
               // does not fit and the array is read and written directly.
               QJsonArray records = QJsonDocument::fromJson(sound).array();
               records.append(records.first());
               return compact(records);
           }))
        << false << log << QStringList{"Production record 2", "\"batchId\""};
    QTest::addRow("production log, a batch size of -500")
        << "production_log.json"
        << damageAt(Damage([](const QByteArray &sound) {
               QJsonArray records = QJsonDocument::fromJson(sound).array();
               editFirst(records, [](QJsonObject &r) { r.insert(QStringLiteral("batchKg"), -500); });
               return compact(records);
           }))
        << false << log << QStringList{"\"batchKg\"", "-500"};

    const QString lots = QStringLiteral("Inventory lots recovered");
    // Hands the edit the entire list instead of its first record, because the entry to spoil is
    // found by its type.
    const auto ledger = [](const std::function<void(QJsonArray &)> &edit) -> Damage {
        return [edit](const QByteArray &sound) { return withList(sound, "inventoryTransactions", edit); };
    };
    // Searches from the end, so the newest commit is found. Both users pass the result straight to
    // the list and rely on the batch committed before the damage; -1 stands for none found, cast
    // so that both returns have one type.
    const auto lastCommit = [](QJsonArray &list) {
        for (qsizetype i = list.size() - 1; i >= 0; --i) {
            if (list.at(i).toObject().value(QStringLiteral("transactionType")).toString() == QLatin1String("BatchCommit"))
                return i;
        }
        return qsizetype(-1);
    };
    QTest::addRow("lot file, the BatchCommit twice")
        << "inventory_lots.json" << damageAt(ledger([lastCommit](QJsonArray &list) { list.append(list.at(lastCommit(list))); }))
        << false << lots << QStringList{"\"transactionId\"", "Stock history entry"};
    QTest::addRow("lot file, the BatchCommit without its id")
        << "inventory_lots.json" << damageAt(ledger([lastCommit](QJsonArray &list) {
               const qsizetype at = lastCommit(list);
               QJsonObject entry = list.at(at).toObject();
               entry.remove(QStringLiteral("transactionId"));
               list.replace(at, entry);
           }))
        << false << lots << QStringList{"\"transactionId\"", "is missing"};

    const QString settings = QStringLiteral("Settings recovered");
    QTest::addRow("settings, precision written twice")
        << "settings.json"
        << damageAt(Damage([](const QByteArray &sound) {
               QByteArray text = sound;
               // A QJsonObject cannot hold a key twice, so the text itself is changed:
               // "precision": 2 becomes "precision": 7, "precision": 2. The match needs the colon
               // right after the key.
               return text.replace("\"precision\":", "\"precision\": 7, \"precision\":");
           }))
        << false << settings << QStringList{"\"precision\"", "twice"};
    QTest::addRow("settings, a negative precision")
        << "settings.json"
        << damageAt(Damage([](const QByteArray &sound) {
               QJsonObject root = objectOf(sound);
               QJsonObject values = root.value(QStringLiteral("settings")).toObject();
               values.insert(QStringLiteral("precision"), -2);
               root.insert(QStringLiteral("settings"), values);
               return compact(root);
           }))
        << false << settings << QStringList{"\"precision\"", "-2"};

    QTest::addRow("catalog, an ingredient id twice")
        << "ingredients.json"
        << damageAt(Damage([](const QByteArray &sound) {
               return withList(sound, "ingredients", [](QJsonArray &list) {
                   // The second ingredient keeps all its other fields and takes over the first
                   // one's id, so two different ingredients share an id and the later one is
                   // expected to be named.
                   QJsonObject second = list.at(1).toObject();
                   second.insert(QStringLiteral("id"), list.at(0).toObject().value(QStringLiteral("id")));
                   list.replace(1, second);
               });
           }))
        << false << QStringLiteral("Data recovered") << QStringList{"Ingredient 2", "\"id\""};
}

void TestJourneyDamagedStores::damageAfterACommit()
{
    QFETCH(QString, file);
    QFETCH(int, damage);
    QFETCH(bool, copiesDamaged);
    QFETCH(QString, title);
    QFETCH(QStringList, named);

    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    AppSession *session = journey.session();
    const int fishmeal = catalogIndexOf(*session, QStringLiteral("lt94_fishmeal"));
    // The stock damages look for this ingredient's row, so it has to be in stock before anything
    // else is worth trying.
    QVERIFY(itemOf(*session, fishmeal));
    QString failure;
    QVERIFY2(planBatch(journey, QStringLiteral("Elite Balanced Fishmeal"), 1.0, &failure), qPrintable(failure));
    QVERIFY2(commitPlannedBatch(journey, false, &failure), qPrintable(failure));
    // Keyed by ingredient index, so the later comparison does not depend on the order of the
    // items.
    QHash<int, double> stockAfterBatch;
    for (const InventoryItem &item : session->inventoryItems())
        stockAfterBatch.insert(item.ingredientIndex, item.quantity);
    const qsizetype ledgerAfterBatch = session->inventoryLedger().size();
    const QString batchId = session->batchHistory().last().batchId;
    // The file is read and changed only after the quit, while no running session can write over
    // it.
    journey.quit();

    const QString path = journey.dataFile(file);
    const QByteArray sound = TestSupport::readFile(path);
    const QByteArray damaged = m_damages.at(damage)(sound);
    // Stops a row whose damage found no target, for example a stock id that is not in the file;
    // otherwise a quiet start would be tested against sound data.
    QVERIFY2(damaged != sound && !damaged.isEmpty(), "the damage changed nothing");
    QVERIFY(TestSupport::writeFile(path, damaged));
    const QStringList copies = AppDataPaths::rollingCopies(path);
    QVERIFY(!copies.isEmpty());
    if (copiesDamaged) {
        // Saved so by the program: its newest copy holds the damage too, an older one (before the batch) reads.
        QVERIFY(copies.size() > 1);
        QVERIFY(TestSupport::writeFile(copies.first(), damaged));
    }

    // Holds the session variable by reference, so after each start it checks the session assigned
    // last. A failed check inside returns from the lambda only, though the failure is still
    // recorded. The 1.0 is added on both sides because qFuzzyCompare is relative and does not work
    // against zero; an item the batch did not leave in stock is compared with 0.
    const auto checkNoDataChangedWithoutAWord = [&](const char *when) {
        for (const InventoryItem &item : session->inventoryItems())
            QVERIFY2(qFuzzyCompare(1.0 + item.quantity, 1.0 + stockAfterBatch.value(item.ingredientIndex)),
                     qPrintable(QStringLiteral("%1: stock of %2 is %3, the batch left %4")
                                    .arg(QLatin1String(when))
                                    .arg(item.ingredientIndex)
                                    .arg(item.quantity)
                                    .arg(stockAfterBatch.value(item.ingredientIndex))));
        // An equal length shows that no entry was added or dropped, and the loop after it that
        // none of the entries comes from the startup check.
        QCOMPARE(session->inventoryLedger().size(), ledgerAfterBatch);
        for (const InventoryTransaction &entry : session->inventoryLedger())
            QVERIFY2(entry.source != QLatin1String("startup_check"), when);
        QVERIFY2(std::any_of(session->batchHistory().cbegin(), session->batchHistory().cend(),
                             [&batchId](const BatchRecord &b) { return b.batchId == batchId; }),
                 when);
    };

    QVERIFY(journey.start());
    session = journey.session();
    QVERIFY(JourneyWindow::waitFor([&] {
        return std::any_of(journey.unanswered().cbegin(), journey.unanswered().cend(),
                           [&title](const QString &box) { return box.startsWith(title); });
    }));
    // The production stores are read after the window shows: their boxes come then.
    session->flushPending();
    // Gives late boxes time to appear, since the wait above ends at the first match and a second
    // notice of the same title would otherwise escape the count.
    QTest::qWait(300);
    QStringList notices;
    for (const QString &box : journey.unanswered()) {
        if (box.startsWith(title))
            notices << box;
    }
    const QString seen = journey.unanswered().join(QStringLiteral("\n---\n"));
    QVERIFY2(notices.size() == 1, qPrintable(seen));
    const QString kept = path + QStringLiteral(".corrupted");
    // The notice is expected to show the path with the platform's own separators, so the path is
    // converted before the search.
    QVERIFY2(notices.first().contains(QDir::toNativeSeparators(kept)), qPrintable(notices.first()));
    for (const QString &word : named)
        QVERIFY2(notices.first().contains(word), qPrintable(word + QStringLiteral(" in: ") + notices.first()));
    QCOMPARE(TestSupport::readFile(kept), damaged);
    // The stock put back from before the batch is brought to where its history ends, as the box says.
    const bool olderStock = copiesDamaged && file == QLatin1String("inventory_autosave.csv");
    // Counted over all boxes, as this one has a title of its own. It is due once when the stock
    // came from a copy older than the batch, and must not appear for any other row, the copied
    // stock row with sound copies included.
    const qsizetype disagreements =
        std::count_if(journey.unanswered().cbegin(), journey.unanswered().cend(), [](const QString &box) {
            return box.startsWith(QLatin1String("Stock and history did not agree"));
        });
    QCOMPARE(disagreements, olderStock ? 1 : 0);
    if (olderStock)
        QVERIFY2(seen.contains(QLatin1String("nothing was recorded as a correction")), qPrintable(seen));
    checkNoDataChangedWithoutAWord("after the damaged start");
    journey.quit();

    // Said once: the next start is quiet, and the kept bytes stay as they were.
    const qsizetype boxesBefore = journey.unanswered().size();
    QVERIFY(journey.start());
    session = journey.session();
    session->flushPending();
    QTest::qWait(300);
    // The list of boxes carries on across starts, so silence means its length has not grown; the
    // failure text shows just the boxes added since.
    QVERIFY2(journey.unanswered().size() == boxesBefore,
             qPrintable(journey.unanswered().mid(boxesBefore).join(QStringLiteral("\n---\n"))));
    QCOMPARE(TestSupport::readFile(kept), damaged);
    // The file in use must no longer hold the damaged bytes, while the copy kept beside it still
    // does.
    QVERIFY(TestSupport::readFile(path) != damaged);
    checkNoDataChangedWithoutAWord("at the start after");
}

QTEST_MAIN(TestJourneyDamagedStores)
#include "TestJourneyDamagedStores.moc"
