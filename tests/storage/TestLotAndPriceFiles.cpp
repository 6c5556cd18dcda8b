#include "storage/LotAndPriceFiles.h"

#include "inventory/InventoryLotFileText.h"
#include "inventory/InventoryLotStoreJson.h"
#include "prices/SupplierPriceIntelligence.h"
#include "support/FixturePaths.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

/* The lot file and the price file: what is taken, what is refused and that a refusal changes nothing. */
class TestLotAndPriceFiles : public QObject
{
    Q_OBJECT
private slots:
    void lotFile_data();
    void lotFile();
    void priceFile_data();
    void priceFile();
    void missingFilesAreUnreadable();
    void lotFileOverTheCapIsRefusedBeforeReading_data();
    void lotFileOverTheCapIsRefusedBeforeReading();
    void storesWriteBackTheFilesTheyRead_data();
    void storesWriteBackTheFilesTheyRead();

private:
    QString write(const QByteArray &bytes);
    QTemporaryDir m_dir;
};

QString TestLotAndPriceFiles::write(const QByteArray &bytes)
{
    const QString path = m_dir.filePath(QStringLiteral("file.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

void TestLotAndPriceFiles::lotFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("code");
    QTest::addRow("object") << QByteArray(R"({"lots":[{"lotId":"a"}]})") << "";
    QTest::addRow("array root") << QByteArray(R"([{"lots":[]}])") << "inventory_lots_not_object";
    QTest::addRow("cut off") << QByteArray(R"({"lots":[)") << "not_json";
    QTest::addRow("empty") << QByteArray() << "not_json";
    // A record of the wrong shape: read with defaults, the next save would write it back changed.
    QTest::addRow("a lot that is no object") << QByteArray(R"({"lots":[{"lotId":"a"},7]})") << "record_damaged";
    QTest::addRow("a ledger entry's snapshots an object")
        << QByteArray(R"({"lots":[],"inventoryTransactions":[{"transactionId":"t","balanceSnapshots":{}}]})")
        << "record_damaged";
    QTest::addRow("a line's usages a text")
        << QByteArray(R"({"lots":[],"inventoryTransactions":[{"lines":[{"lotUsages":"none"}]}]})") << "record_damaged";
    QTest::addRow("movements of another kind") << QByteArray(R"({"lots":[],"transactions":{}})") << "record_damaged";
    QTest::addRow("a lot's quantity a text") << QByteArray(R"({"lots":[{"lotId":"a","remainingQuantity":"5"}]})")
                                             << "record_damaged";
    QTest::addRow("a lot id that is a number") << QByteArray(R"({"lots":[{"lotId":1}]})") << "record_damaged";
    QTest::addRow("a ledger entry's flag a number")
        << QByteArray(R"({"lots":[],"inventoryTransactions":[{"transactionId":"t","reversed":0}]})")
        << "record_damaged";
    QTest::addRow("a usage's time a number") << QByteArray(R"({"lots":[],"consumptions":[{"consumedAtUtc":4}]})")
                                             << "record_damaged";
    QTest::addRow("nested too deep") << QByteArray(R"({"lots":)") + QByteArray(100, '[') + QByteArray(100, ']') + "}"
                                     << "json_too_deep";
}

void TestLotAndPriceFiles::lotFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, code);
    const QString path = write(bytes);
    QVERIFY(!path.isEmpty());
    const QJsonObject earlier{{"earlier", true}};
    QJsonObject root = earlier;
    const OperationStatus status = readInventoryLotFile(path, &root);
    QCOMPARE(status.code, code);
    if (code.isEmpty()) {
        QCOMPARE(root.value(QStringLiteral("lots")).toArray().size(), 1);
    } else {
        QCOMPARE(root, earlier);
        QVERIFY(!status.message.isEmpty());
    }
}

void TestLotAndPriceFiles::priceFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("code");
    QTest::addRow("document kept as written") << QByteArray("{ \"ingredients\": {}, \"prices\": [1, 2] }\n") << "";
    // Another store's object is no price store: read as empty, its next save would replace the file.
    QTest::addRow("the lot file") << QByteArray(R"({"schemaVersion":1,"lots":[],"inventoryTransactions":[]})")
                                  << "supplier_prices_not_a_store";
    QTest::addRow("ingredients of another kind") << QByteArray(R"({"ingredients":[]})") << "supplier_prices_not_a_store";
    // The store would pass these over, and its next save drop them.
    QTest::addRow("an ingredient's record a text") << QByteArray(R"({"ingredients":{"krill":"12.50"}})")
                                                   << "record_damaged";
    QTest::addRow("links of another kind") << QByteArray(R"({"ingredients":{"krill":{"links":{}}}})")
                                           << "record_damaged";
    QTest::addRow("a link that is no object") << QByteArray(R"({"ingredients":{"krill":{"links":["shop"]}}})")
                                              << "record_damaged";
    // The store always writes an object: a blank file is a cut-off write, not an empty store.
    QTest::addRow("blank file") << QByteArray(" \n\t") << "supplier_prices_empty";
    QTest::addRow("zero bytes") << QByteArray() << "supplier_prices_empty";
    // "[]" is no store: it is set aside like broken JSON, never saved over with an empty one.
    QTest::addRow("array root") << QByteArray("[]") << "supplier_prices_not_object";
    QTest::addRow("cut off") << QByteArray(R"({"prices":[)") << "not_json";
    QTest::addRow("nested too deep") << QByteArray(100, '[') + QByteArray(100, ']') << "json_too_deep";
}

void TestLotAndPriceFiles::priceFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, code);
    const QString path = write(bytes);
    QVERIFY(!path.isEmpty());
    QByteArray content("earlier");
    const OperationStatus status = readSupplierPriceFile(path, &content);
    QCOMPARE(status.code, code);
    QCOMPARE(content, code.isEmpty() ? bytes : QByteArray("earlier"));
}

void TestLotAndPriceFiles::missingFilesAreUnreadable()
{
    const QString missing = m_dir.filePath(QStringLiteral("none.json"));
    QJsonObject root;
    QCOMPARE(readInventoryLotFile(missing, &root).code, QStringLiteral("file_unreadable"));
    QByteArray content;
    QCOMPARE(readSupplierPriceFile(missing, &content).code, QStringLiteral("file_unreadable"));
}


void TestLotAndPriceFiles::lotFileOverTheCapIsRefusedBeforeReading_data()
{
    QTest::addColumn<bool>("lotFile");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("refusedOnSize");
    // The cap is 1 GiB for both files, written here by its value so that a changed cap fails.
    QTest::addRow("lot file, 1 GiB and a byte") << true << qint64(1073741825) << true;
    QTest::addRow("price file, 1 GiB and a byte") << false << qint64(1073741825) << true;
    // Years of lot usages pass the 64 MiB the files were once held to: such a file is read
    // (these zeros are then no JSON), never refused as too large.
    QTest::addRow("lot file, 64 MiB and a byte") << true << qint64(67108865) << false;
    QTest::addRow("price file, 64 MiB and a byte") << false << qint64(67108865) << false;
}

void TestLotAndPriceFiles::lotFileOverTheCapIsRefusedBeforeReading()
{
    QFETCH(bool, lotFile);
    QFETCH(qint64, size);
    QFETCH(bool, refusedOnSize);
    // A sparse file: a size over the cap is refused before anything is read.
    const QString path = m_dir.filePath(QStringLiteral("huge.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.resize(size));
    file.close();
    OperationStatus status;
    if (lotFile) {
        const QJsonObject earlier{{"earlier", true}};
        QJsonObject root = earlier;
        status = readInventoryLotFile(path, &root);
        QCOMPARE(root, earlier);
    } else {
        QByteArray content("earlier");
        status = readSupplierPriceFile(path, &content);
        QCOMPARE(content, QByteArray("earlier"));
    }
    QVERIFY(!status.ok);
    QCOMPARE(status.code == QLatin1String("file_too_large"), refusedOnSize);
}

namespace {

enum class Road { LotDocument, LotText, Prices };

/** The first line where `written` leaves `expected`, both shown, for a failure message. */
QByteArray firstDifference(const QByteArray &written, const QByteArray &expected)
{
    const QList<QByteArray> a = written.split('\n');
    const QList<QByteArray> b = expected.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray left = a.value(i, "(end)");
        const QByteArray right = b.value(i, "(end)");
        if (left != right)
            return "line " + QByteArray::number(i + 1) + ": written [" + left.trimmed() + "], fixture [" + right.trimmed()
                   + "]";
    }
    return "equal";
}

} // namespace

void TestLotAndPriceFiles::storesWriteBackTheFilesTheyRead_data()
{
    // The fixtures were written by Python's json module (sorted keys, four spaces), a
    // writer that shares nothing with ours: every key the stores write, the optional
    // ones set on one record and left out on another, in the bytes the program writes.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("road");
    QTest::addRow("lot file, document reader") << "stores/inventory_lots.json" << int(Road::LotDocument);
    QTest::addRow("lot file, text reader") << "stores/inventory_lots.json" << int(Road::LotText);
    QTest::addRow("price file") << "stores/supplier_price_intelligence.json" << int(Road::Prices);
}

void TestLotAndPriceFiles::storesWriteBackTheFilesTheyRead()
{
    QFETCH(QString, fixture);
    QFETCH(int, road);
    const QString path = TestPaths::testDataFile(fixture);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray expected = file.readAll();

    QByteArray written;
    switch (Road(road)) {
    case Road::LotDocument: {
        QJsonObject root;
        QVERIFY(readInventoryLotFile(path, &root).ok);
        const InventoryLotStore store = readInventoryLotStoreJson(root);
        const QList<InventoryTransaction> ledger =
            readInventoryTransactionsJson(root.value(QLatin1String("inventoryTransactions")).toArray());
        QJsonObject out = writeInventoryLotStoreJson(store);
        out.insert(QStringLiteral("inventoryTransactions"), writeInventoryTransactionsJson(ledger));
        written = QJsonDocument(out).toJson(QJsonDocument::Indented);
        break;
    }
    case Road::LotText: {
        InventoryLotFileContent content;
        QVERIFY(readInventoryLotFileText(expected, kLotAndPriceFileLimits.maxJsonDepth, &content));
        QVERIFY(content.hasLedger);
        written = inventoryLotFileText(content.store, content.ledger);
        break;
    }
    case Road::Prices: {
        QByteArray content;
        QVERIFY(readSupplierPriceFile(path, &content).ok);
        SupplierPriceIntelligence prices;
        QVERIFY(prices.restore(content).ok);
        written = prices.content();
        break;
    }
    }
    QVERIFY2(written == expected, firstDifference(written, expected).constData());
}

QTEST_GUILESS_MAIN(TestLotAndPriceFiles)
#include "TestLotAndPriceFiles.moc"
