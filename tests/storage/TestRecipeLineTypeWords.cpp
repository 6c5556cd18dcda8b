#include "core/RecipeFamily.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/production/ProductionRecord.h"
#include "production/BatchLabel.h"
#include "storage/ProductionLogFile.h"
#include "storage/RecipeExchangeFile.h"
#include "storage/RecipeExchangeImport.h"
#include "storage/RecipeFamilyFile.h"
#include "support/FixtureFiles.h"
#include "support/FixturePaths.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// A line's kind is a word in every file that holds recipe lines. Each reader
// must read a word as the same kind, and what it read must be written back as
// one of the three stored words, so a file that came in with "Dry", "oil" or
// "flavor" keeps the kind its line had and not a second spelling of it.

namespace {

/** A kind as a number for the data tables; a production record that keeps none, and a line not read. */
constexpr int kNoKind = -1;
constexpr int kNotRead = -2;

int kindNumber(std::optional<RecipeLineType> type)
{
    return type ? int(*type) : kNoKind;
}

/** The kind a reader made of a word, and the word written back for it. */
struct RoundTrip
{
    int kind = kNotRead;
    QString written;
};

enum class Reader {
    FamiliesFile,
    FamiliesDocument,
    ProductionLog,
    ExchangeIngredients,
    ExchangeLiquids,
};

/** The member `"type": word`, or nothing for a word that stands for a missing member. */
QByteArray typeMember(const QString &word)
{
    if (word.isNull())
        return {};
    return "\"type\":" + QJsonDocument(QJsonArray{word}).toJson(QJsonDocument::Compact).mid(1).chopped(1) + ",";
}

QString firstItemType(const QJsonArray &items)
{
    const QJsonValue type = items.at(0).toObject().value(QLatin1String("type"));
    return type.isString() ? type.toString() : QStringLiteral("<no text: %1>").arg(int(type.type()));
}

/** The kind read from `word` and the word the families file holds after saving the families again. */
RoundTrip familiesRoundTrip(const QString &word, const QByteArray &prefix)
{
    const QByteArray text = prefix + R"([{"familyName":"Spring","versions":[{"name":"Spring","items":[{"ingredientIndex":-1,"name":"Krill meal",)"
                            + typeMember(word) + R"("ingredientId":"krill_meal","gramsPerKg":120}]}]}])";
    QList<RecipeFamily> families;
    const OperationStatus status = parseRecipeFamiliesJson(text, families);
    if (!status.ok || families.size() != 1 || families.at(0).versions.value(0).items.size() != 1)
        return {kNotRead, QStringLiteral("<not read: %1>").arg(status.message)};
    const QJsonArray saved = QJsonDocument::fromJson(serializeRecipeFamiliesJson(families)).array();
    const QJsonObject version = saved.at(0).toObject().value(QLatin1String("versions")).toArray().at(0).toObject();
    return {kindNumber(families.at(0).versions.at(0).items.at(0).type),
            firstItemType(version.value(QLatin1String("items")).toArray())};
}

RoundTrip productionLogRoundTrip(const QString &word)
{
    const QByteArray text = R"([{"batchId":"b1","recipeName":"Spring","frozen":{"items":[{"ingredientIndex":2,"name":"Krill meal",)"
                            + typeMember(word) + R"("gramsPerKg":120,"totalGramsUsed":600}]}}])";
    QList<ProductionRecord> records;
    const OperationStatus status = parseProductionLogJson(text, records);
    if (!status.ok || records.size() != 1 || records.at(0).frozen.items.size() != 1)
        return {kNotRead, QStringLiteral("<not read: %1>").arg(status.message)};
    const QJsonArray saved = QJsonDocument::fromJson(productionLogJson(records)).array();
    return {kindNumber(records.at(0).frozen.items.at(0).type),
            firstItemType(
                saved.at(0).toObject().value(QLatin1String("frozen")).toObject().value(QLatin1String("items")).toArray())};
}

/** The kind the import gives the line and the word an export writes for it; `section` is the exchange file's array. */
RoundTrip exchangeRoundTrip(const QString &word, const char *section)
{
    // Written by hand as another program would: the importer must not rely on our own writer's layout.
    const QByteArray line = "{" + typeMember(word) + R"("ingredientName":"Krill meal","grams":120})";
    QByteArray text = R"({"formatVersion":"1.0","recipe":{"name":"Spring","ingredients":[)";
    if (qstrcmp(section, "liquids") == 0)
        text += R"({"ingredientName":"Semolina","type":"dry","grams":880}],"liquids":[)" + line + "]}}";
    else
        text += line + "]}}";
    TestSupport::TemporaryDataFolder folder;
    if (!folder.write(QStringLiteral("spring.qvnrecipe"), text))
        return {kNotRead, QStringLiteral("<not written>")};
    const RecipeImportResult imported =
        readRecipeImportFile(folder.filePath(QStringLiteral("spring.qvnrecipe")), {}, nullptr);
    for (const RecipeLine &read : imported.lines) {
        if (read.name == QLatin1String("Krill meal"))
            return {int(read.type), recipeLineExportJson(read).value(QLatin1String("type")).toString()};
    }
    return {kNotRead, QStringLiteral("<line not imported: %1>").arg(imported.errorMessage)};
}

RoundTrip roundTrip(Reader reader, const QString &word)
{
    switch (reader) {
    case Reader::FamiliesFile:
        return familiesRoundTrip(word, {});
    case Reader::FamiliesDocument:
        // A byte-order mark sends the file to the whole-document reader.
        return familiesRoundTrip(word, "\xef\xbb\xbf");
    case Reader::ProductionLog:
        return productionLogRoundTrip(word);
    case Reader::ExchangeIngredients:
        return exchangeRoundTrip(word, "ingredients");
    case Reader::ExchangeLiquids:
        return exchangeRoundTrip(word, "liquids");
    }
    return {};
}

enum class FileKind {
    Families,
    ProductionLog,
};

/** The bytes written after reading `bytes` as a file of `kind`; empty when it could not be read. */
QByteArray writtenAfterReading(FileKind kind, const QByteArray &bytes)
{
    if (kind == FileKind::Families) {
        QList<RecipeFamily> families;
        return parseRecipeFamiliesJson(bytes, families).ok ? serializeRecipeFamiliesJson(families) : QByteArray();
    }
    QList<ProductionRecord> records;
    return parseProductionLogJson(bytes, records).ok ? productionLogJson(records) : QByteArray();
}

} // namespace

class TestRecipeLineTypeWords : public QObject
{
    Q_OBJECT
private slots:
    void everyReaderReadsAWordAsOneKind_data();
    void everyReaderReadsAWordAsOneKind();
    void stockedLineTakesTheKindOfItsStockForm_data();
    void stockedLineTakesTheKindOfItsStockForm();
    void filesWrittenWithTheThreeWords_data();
    void filesWrittenWithTheThreeWords();
    void recordWithoutAKindAsksTheStockRow_data();
    void recordWithoutAKindAsksTheStockRow();
};

void TestRecipeLineTypeWords::everyReaderReadsAWordAsOneKind_data()
{
    QTest::addColumn<int>("reader");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("written");

    constexpr int dry = int(RecipeLineType::Dry);
    constexpr int liquid = int(RecipeLineType::Liquid);
    constexpr int flavour = int(RecipeLineType::Flavour);
    const struct
    {
        const char *spelling;
        int kind;
        const char *written;
    } words[] = {
        {"dry", dry, "dry"},
        {"Dry", dry, "dry"},
        {" DRY ", dry, "dry"},
        {"liquid", liquid, "liquid"},
        {"LIQUID", liquid, "liquid"},
        {"oil", liquid, "liquid"},
        {"Oil", liquid, "liquid"},
        {"flavour", flavour, "flavour"},
        {"Flavour", flavour, "flavour"},
        {"flavor", flavour, "flavour"},
        {" FLAVOR", flavour, "flavour"},
    };
    const char *const unknownWords[] = {"Fishmeal", "Base", "powder"};
    const char *const missingWords[] = {"", "  ", nullptr};
    const struct
    {
        Reader reader;
        const char *name;
        int unknownKind;
        const char *unknownWritten;
        int missingKind;
        const char *missingWritten;
    } readers[] = {
        {Reader::FamiliesFile, "recipe file", dry, "dry", dry, "dry"},
        {Reader::FamiliesDocument, "recipe document", dry, "dry", dry, "dry"},
        // A production record without a known kind keeps none, as the records of
        // older files without the member do: its label asks the stock row then.
        {Reader::ProductionLog, "production log", kNoKind, "", kNoKind, ""},
        // The exchange file says a line's kind by the list it is in when the line names none.
        {Reader::ExchangeIngredients, "exchange ingredients", dry, "dry", dry, "dry"},
        {Reader::ExchangeLiquids, "exchange liquids", dry, "dry", liquid, "liquid"},
    };
    for (const auto &reader : readers) {
        for (const auto &word : words) {
            QTest::addRow("%s: \"%s\"", reader.name, word.spelling)
                << int(reader.reader) << QString::fromLatin1(word.spelling) << word.kind
                << QString::fromLatin1(word.written);
        }
        for (const char *word : unknownWords) {
            QTest::addRow("%s: unknown \"%s\"", reader.name, word)
                << int(reader.reader) << QString::fromLatin1(word) << reader.unknownKind
                << QString::fromLatin1(reader.unknownWritten);
        }
        for (const char *word : missingWords) {
            // A null text leaves the member out.
            const QString text = word ? QString::fromLatin1(word, qstrlen(word)) : QString();
            QTest::addRow("%s: %s", reader.name, !word ? "no member" : *word ? "blanks" : "empty")
                << int(reader.reader) << (word && !*word ? QString(QLatin1String("")) : text) << reader.missingKind
                << QString::fromLatin1(reader.missingWritten);
        }
    }
}

void TestRecipeLineTypeWords::everyReaderReadsAWordAsOneKind()
{
    QFETCH(int, reader);
    QFETCH(QString, word);
    QFETCH(int, kind);
    QFETCH(QString, written);
    const RoundTrip actual = roundTrip(Reader(reader), word);
    QCOMPARE(actual.written, written);
    QCOMPARE(actual.kind, kind);
}

void TestRecipeLineTypeWords::stockedLineTakesTheKindOfItsStockForm_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("written");
    QTest::addRow("liquid") << QStringLiteral("liquid") << QStringLiteral("liquid");
    QTest::addRow("Oil") << QStringLiteral("Oil") << QStringLiteral("liquid");
    QTest::addRow("flavor") << QStringLiteral("flavor") << QStringLiteral("flavour");
    QTest::addRow("Dry") << QStringLiteral("Dry") << QStringLiteral("dry");
    QTest::addRow("no form") << QString() << QStringLiteral("dry");
}

void TestRecipeLineTypeWords::stockedLineTakesTheKindOfItsStockForm()
{
    QFETCH(QString, form);
    QFETCH(QString, written);
    InventoryIngredientRow stock;
    stock.ingredientIndex = 4;
    stock.id = QStringLiteral("salmon_oil");
    stock.name = QStringLiteral("Salmon oil");
    stock.form = knownRecipeLineType(form);
    TestSupport::TemporaryDataFolder folder;
    // The file calls the line dry; a line matched to the stock takes the stock's form.
    QVERIFY(folder.write(QStringLiteral("oil.qvnrecipe"),
                         R"({"formatVersion":"1.0","recipe":{"name":"Oily","ingredients":[
                              {"ingredientId":"salmon_oil","ingredientName":"Salmon oil","type":"dry","grams":40}]}})"));
    const RecipeImportResult imported =
        readRecipeImportFile(folder.filePath(QStringLiteral("oil.qvnrecipe")), {stock}, nullptr);
    QVERIFY2(imported.ok, qPrintable(imported.errorMessage));
    QCOMPARE(imported.lines.size(), 1);
    QCOMPARE(imported.lines.at(0).ingredientIndex, 4);
    QCOMPARE(recipeLineExportJson(imported.lines.at(0)).value(QLatin1String("type")).toString(), written);
}

void TestRecipeLineTypeWords::filesWrittenWithTheThreeWords_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("written");
    QTest::addRow("older kind words") << int(FileKind::Families)
                                      << QStringLiteral("linetype/older_kinds_families.json")
                                      << QStringLiteral("linetype/older_kinds_families.written.json");
    QTest::addRow("older kind words in a production log")
        << int(FileKind::ProductionLog) << QStringLiteral("linetype/older_kinds_production_log.json")
        << QStringLiteral("linetype/older_kinds_production_log.written.json");
}

void TestRecipeLineTypeWords::filesWrittenWithTheThreeWords()
{
    QFETCH(int, kind);
    QFETCH(QString, fixture);
    QFETCH(QString, written);
    const QByteArray stored = TestSupport::readFile(TestPaths::testDataFile(fixture));
    const QByteArray actual = writtenAfterReading(FileKind(kind), stored);
    QVERIFY2(!actual.isEmpty(), qPrintable(fixture + QStringLiteral(" was not read")));
    const QString writtenPath = TestPaths::testDataFile(written);
    if (actual != TestSupport::readFile(writtenPath)) {
        const QString kept = QDir::temp().filePath(QStringLiteral("qvn-") + QFileInfo(written).fileName()
                                                   + QStringLiteral(".actual"));
        TestSupport::writeFile(kept, actual);
        QFAIL(qPrintable(QStringLiteral("%1 differs from %2 (written: %3)").arg(fixture, writtenPath, kept)));
    }
    // What was written once reads back to the same bytes.
    QCOMPARE(writtenAfterReading(FileKind(kind), actual), actual);
}

void TestRecipeLineTypeWords::recordWithoutAKindAsksTheStockRow_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("stockForm");
    QTest::addColumn<int>("kind");
    QTest::addRow("no member, liquid stock") << QString() << QStringLiteral("liquid") << int(RecipeLineType::Liquid);
    QTest::addRow("no member, dry stock") << QString() << QStringLiteral("dry") << int(RecipeLineType::Dry);
    QTest::addRow("unknown word, flavour stock")
        << QStringLiteral("Fishmeal") << QStringLiteral("Flavour") << int(RecipeLineType::Flavour);
    // The kind the record kept is the recipe line's own, whatever the stock says now.
    QTest::addRow("dry record, liquid stock") << QStringLiteral("dry") << QStringLiteral("liquid")
                                              << int(RecipeLineType::Dry);
    QTest::addRow("\"Flavor\" record, dry stock") << QStringLiteral("Flavor") << QStringLiteral("dry")
                                                 << int(RecipeLineType::Flavour);
}

void TestRecipeLineTypeWords::recordWithoutAKindAsksTheStockRow()
{
    QFETCH(QString, word);
    QFETCH(QString, stockForm);
    QFETCH(int, kind);
    const QByteArray text = R"([{"batchId":"b1","recipeName":"Spring","frozen":{"items":[{"ingredientIndex":2,"name":"Krill meal",)"
                            + typeMember(word) + R"("gramsPerKg":120,"totalGramsUsed":240}]}}])";
    QList<ProductionRecord> records;
    const OperationStatus status = parseProductionLogJson(text, records);
    QVERIFY2(status.ok, qPrintable(status.message));
    QCOMPARE(records.size(), 1);

    BatchLabelRequest request;
    request.batch.batchId = QStringLiteral("b1");
    request.batch.batchKg = 2.0;
    InventoryIngredientRow stock;
    stock.ingredientIndex = 2;
    stock.name = QStringLiteral("Krill meal");
    stock.form = knownRecipeLineType(stockForm);
    request.inventoryRows = {stock};
    takeProductionRecord(request, records.at(0));
    Recipe recipe;
    QVERIFY(rebuildRecipeFromBatch(request, &recipe));
    QCOMPARE(recipe.items.size(), 1);
    QCOMPARE(int(recipe.items.at(0).type), kind);
    QCOMPARE(recipe.items.at(0).gramsPerKg, 120.0);
}

QTEST_GUILESS_MAIN(TestRecipeLineTypeWords)
#include "TestRecipeLineTypeWords.moc"
