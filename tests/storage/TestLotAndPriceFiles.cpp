#include "storage/LotAndPriceFiles.h"

#include <QFile>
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
    void lotFileOverTheCapIsRefusedBeforeReading();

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


void TestLotAndPriceFiles::lotFileOverTheCapIsRefusedBeforeReading()
{
    // A sparse file one byte over the cap: refused on its size, without reading 64 MiB.
    const QString path = m_dir.filePath(QStringLiteral("huge.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.resize(kLotAndPriceFileLimits.maxBytes + 1));
    file.close();
    const QJsonObject earlier{{"earlier", true}};
    QJsonObject root = earlier;
    const OperationStatus status = readInventoryLotFile(path, &root);
    QCOMPARE(status.code, QStringLiteral("file_too_large"));
    QCOMPARE(root, earlier);
}

QTEST_GUILESS_MAIN(TestLotAndPriceFiles)
#include "TestLotAndPriceFiles.moc"
