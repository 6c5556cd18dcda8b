/*
 * Checks the CSV form of the inventory from three sides: the writer, the reader and the separate
 * soundness check. The reader is lenient: it turns an unreadable number into 0, relinks rows to
 * the catalog by id and counts what it loses. The check is strict and refuses a file whose rows
 * the reader would take in wrongly. Many tests pass the same bytes to both, because the two must
 * agree on what a row is and which rows are lost. Catalogs are lists of ids in which the position
 * is the ingredient index.
 */
#include "storage/InventoryFile.h"

#include <QLocale>
#include <QtTest>

// Qt Test keeps column values in QVariant, so the type has to be declared before it can be used in
// addColumn and QFETCH.
Q_DECLARE_METATYPE(InventoryItem)

namespace {

QStringList catalogOf(int size)
{
    // A catalog of size n holds ing_0 to ing_(n-1), so a test that uses index 12 needs a size of
    // at least 13.
    QStringList ids;
    for (int i = 0; i < size; ++i)
        ids << QStringLiteral("ing_%1").arg(i);
    return ids;
}

InventoryItem item(int index, double quantity, const QString &unit = QStringLiteral("g"))
{
    InventoryItem it;
    it.ingredientIndex = index;
    it.quantity = quantity;
    it.unit = unit;
    return it;
}

void compareItems(const InventoryItem &a, const InventoryItem &b)
{
    // The ingredientId is left out on purpose: the items built here have none, while the reader
    // fills it in from the catalog. Doubles are compared with QCOMPARE's tolerance, so exact
    // digits are pinned by text comparisons elsewhere. A failed comparison returns from this
    // helper only; the calling test runs on with the failure recorded.
    QCOMPARE(a.ingredientIndex, b.ingredientIndex);
    QCOMPARE(a.quantity, b.quantity);
    QCOMPARE(a.unit, b.unit);
    QCOMPARE(a.costPerUnit, b.costPerUnit);
    QCOMPARE(a.minStock, b.minStock);
    QCOMPARE(a.notes, b.notes);
    QCOMPARE(a.supplier, b.supplier);
    QCOMPARE(a.supplierWebsite, b.supplierWebsite);
    QCOMPARE(a.isExample, b.isExample);
}

} // namespace

class TestInventoryFile : public QObject
{
    Q_OBJECT
private slots:
    void writesRowWithQuotedNotesAndIdColumn();
    // Qt Test calls the slot ending in _data first and then runs the slot of the same name once
    // for each row it added, so the two names must stay in step.
    void roundTrip_data();
    void roundTrip();
    void roundTripUnderCommaDecimalLocale();
    void numbersWrittenShortestAndExact_data();
    void numbersWrittenShortestAndExact();
    void legacyRows_data();
    void legacyRows();
    void relinksRowsById_data();
    void relinksRowsById();
    void unresolvedRowKeepsItsIdThroughASave();
    void emptyInventoryGivesEmptyFile();
    void lowStockRule_data();
    void lowStockRule();
    void unreadableNumberIsDamage_data();
    void unreadableNumberIsDamage();
    void impossibleRowIsDamage_data();
    void impossibleRowIsDamage();
    void rowsTheReadMakesOneIngredientAreARepeat_data();
    void rowsTheReadMakesOneIngredientAreARepeat();
    void everyLostRowIsCounted_data();
    void everyLostRowIsCounted();
    void oversizedFileIsRefusedUnread();
    void oversizedFileCountsItsLines_data();
    void oversizedFileCountsItsLines();
};

void TestInventoryFile::writesRowWithQuotedNotesAndIdColumn()
{
    InventoryItem it = item(12, 2.5, QStringLiteral("kg"));
    it.costPerUnit = 3.0;
    it.minStock = 0.5;
    it.notes = QStringLiteral("dry, cool place");
    it.supplier = QStringLiteral("Mill");
    const QByteArray bytes = inventoryAutosaveCsv({it}, catalogOf(13));
    const QString text = QString::fromUtf8(bytes).trimmed();
    // The fields are index, quantity, unit, cost, minimum, notes, supplier, website and id. Only
    // the notes hold a comma, so only they are quoted. The empty website still takes its place
    // between two commas, which keeps the id in the ninth field.
    QCOMPARE(text, QStringLiteral("12,2.5,kg,3,0.5,\"dry, cool place\",Mill,,ing_12"));

    const InventoryAutosaveReadResult read = parseInventoryAutosaveCsv(bytes, catalogOf(13));
    QCOMPARE(read.items.size(), 1);
    compareItems(read.items.at(0), it);
    QCOMPARE(read.items.at(0).ingredientId, QStringLiteral("ing_12"));
}

void TestInventoryFile::roundTrip_data()
{
    QTest::addColumn<InventoryItem>("original");
    InventoryItem quoteUnit = item(1, 10, QStringLiteral("5\" bag"));
    QTest::addRow("unit with a quote") << quoteUnit;
    InventoryItem lineBreak = item(2, 1);
    lineBreak.notes = QStringLiteral("first line\nsecond, line");
    QTest::addRow("notes with a line break") << lineBreak;
    InventoryItem padded = item(3, 0.1);
    padded.supplier = QStringLiteral("  Mill  ");
    padded.supplierWebsite = QStringLiteral("https://example.org/a,b");
    QTest::addRow("spaces around texts kept") << padded;
    InventoryItem tiny = item(4, 1e-7);
    tiny.costPerUnit = 0.0123456789012345;
    QTest::addRow("small and long numbers") << tiny;
    InventoryItem example = item(4, 1000);
    example.isExample = true;
    QTest::addRow("example stock") << example;
}

void TestInventoryFile::roundTrip()
{
    QFETCH(InventoryItem, original);
    // A plain second row follows the difficult one. If a quote or line break in the first row were
    // closed wrongly, it would swallow this row or shift its fields.
    const InventoryItem after = item(0, 7);
    const QByteArray bytes = inventoryAutosaveCsv({original, after}, catalogOf(5));
    const InventoryAutosaveReadResult read = parseInventoryAutosaveCsv(bytes, catalogOf(5));
    QCOMPARE(read.items.size(), 2);
    compareItems(read.items.at(0), original);
    compareItems(read.items.at(1), after);
}

void TestInventoryFile::roundTripUnderCommaDecimalLocale()
{
    // A default-constructed QLocale is a copy of the current default, kept here so that it can be
    // put back.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    InventoryItem it = item(0, 1234.75, QStringLiteral("g"));
    it.costPerUnit = 0.0045;
    it.minStock = 250.5;
    const QByteArray bytes = inventoryAutosaveCsv({it}, catalogOf(1));
    const InventoryAutosaveReadResult read = parseInventoryAutosaveCsv(bytes, catalogOf(1));
    // The locale is restored before the comparisons, because a failing QCOMPARE leaves the
    // function at once and later tests would then run under the French locale.
    QLocale::setDefault(previous);

    QCOMPARE(QString::fromUtf8(bytes).trimmed(), QStringLiteral("0,1234.75,g,0.0045,250.5,,,,ing_0"));
    QCOMPARE(read.items.size(), 1);
    compareItems(read.items.at(0), it);
}

void TestInventoryFile::numbersWrittenShortestAndExact_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("written");
    // Sixteen digits wrote the binary noise of a cost per gram: "0.008500000000000001".
    QTest::addRow("a cost per gram") << 0.0085 << "0.0085";
    // … and were too few for others: "0.3" reads back as another double.
    QTest::addRow("a sum with its last bit") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::addRow("a quantity") << 45099.85 << "45099.85";
    QTest::addRow("a large whole number, no exponent") << 1e8 << "100000000";
    // Both number formats matter here: the shortest text of 2.5e-7 would use an exponent, but the
    // file spells it out in plain digits.
    QTest::addRow("a small one, no exponent") << 2.5e-7 << "0.00000025";
}

void TestInventoryFile::numbersWrittenShortestAndExact()
{
    QFETCH(double, number);
    QFETCH(QString, written);
    InventoryItem it = item(0, number);
    it.costPerUnit = number;
    it.minStock = number;
    const QByteArray bytes = inventoryAutosaveCsv({it}, catalogOf(1));
    // QString::arg replaces every %1 at once, so one call fills in quantity, cost and minimum. For
    // 0.0085 the row is "0,0.0085,g,0.0085,0.0085,,,,ing_0". This comparison pins the digits;
    // reading back only adds that the value survives.
    QCOMPARE(QString::fromUtf8(bytes).trimmed(), QStringLiteral("0,%1,g,%1,%1,,,,ing_0").arg(written));
    const InventoryAutosaveReadResult read = parseInventoryAutosaveCsv(bytes, catalogOf(1));
    QCOMPARE(read.items.size(), 1);
    compareItems(read.items.at(0), it);
}

void TestInventoryFile::legacyRows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("supplier");
    QTest::addColumn<QString>("website");
    QTest::addColumn<QString>("id");

    // The row has no id column, so the expected ing_2 comes from the catalog entry at index 2.
    QTest::addRow("six fields") << "2,5,g,1,0,n" << 1 << 2 << 5.0 << "n" << "" << "" << "ing_2";
    // A seventh field alone is not taken as the supplier. Supplier and website are read together,
    // from eight fields on, as the next row shows.
    QTest::addRow("seven fields") << "2,5,g,1,0,n,Mill" << 1 << 2 << 5.0 << "n" << "" << "" << "ing_2";
    QTest::addRow("eight fields") << "2,5,g,1,0,n,Mill,w" << 1 << 2 << 5.0 << "n" << "Mill" << "w" << "ing_2";
    QTest::addRow("five fields dropped") << "2,5,g,1,0" << 0 << 0 << 0.0 << "" << "" << "" << "";
    // The reader keeps a row with an unreadable number and puts 0 in its place; the same goes for
    // the index below, which makes "abc" the ingredient ing_0. Refusing such a file is the work of
    // the soundness check.
    QTest::addRow("word quantity") << "2,lots,g,1,0,n" << 1 << 2 << 0.0 << "n" << "" << "" << "ing_2";
    QTest::addRow("word index") << "abc,5,g,1,0,n" << 1 << 0 << 5.0 << "n" << "" << "" << "ing_0";
    // Spaces are cut from the numbers but belong to the texts, so the notes come back as " n ".
    QTest::addRow("spaces around numbers") << "2, 5 ,g, 1 , 0 , n " << 1 << 2 << 5.0 << " n " << "" << "" << "ing_2";
    QTest::addRow("blank lines skipped") << "\n  \n2,5,g,1,0,n\n\n" << 1 << 2 << 5.0 << "n" << "" << "" << "ing_2";
    QTest::addRow("crlf") << "2,5,g,1,0,n,Mill,w\r\n" << 1 << 2 << 5.0 << "n" << "Mill" << "w" << "ing_2";
    QTest::addRow("empty id column") << "2,5,g,1,0,n,Mill,w," << 1 << 2 << 5.0 << "n" << "Mill" << "w" << "ing_2";
    // The literal is split after the mark because a hex escape takes in as many hex digits as
    // follow, and the 2 of the index would become part of it.
    QTest::addRow("byte order mark") << "\xEF\xBB\xBF" "2,5,g,1,0,n" << 1 << 2 << 5.0 << "n" << "" << "" << "ing_2";
    // A later field this reader does not know (as an older reader meets the example mark) is passed over.
    QTest::addRow("unknown tenth field") << "2,5,g,1,0,n,Mill,w,ing_2,later" << 1 << 2 << 5.0 << "n" << "Mill" << "w"
                                         << "ing_2";
}

void TestInventoryFile::legacyRows()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    const InventoryAutosaveReadResult read = parseInventoryAutosaveCsv(text.toUtf8(), catalogOf(4));
    QCOMPARE(read.items.size(), count);
    // A dropped row leaves no item to look at, so the test ends once the drop is counted; at(0) on
    // the empty list would be out of range.
    if (count == 0) {
        QCOMPARE(read.shortRowsDropped, 1);
        return;
    }
    QFETCH(int, index);
    QFETCH(double, quantity);
    QFETCH(QString, notes);
    QFETCH(QString, supplier);
    QFETCH(QString, website);
    QFETCH(QString, id);
    const InventoryItem &it = read.items.at(0);
    QCOMPARE(it.ingredientIndex, index);
    QCOMPARE(it.quantity, quantity);
    QCOMPARE(it.notes, notes);
    QCOMPARE(it.supplier, supplier);
    QCOMPARE(it.supplierWebsite, website);
    QCOMPARE(it.ingredientId, id);
    QCOMPARE(it.isExample, false);
    // Taking an id from the index is not a relink. The counter stands for rows whose index was
    // changed to follow their id.
    QCOMPARE(read.relinkedById, 0);
}

void TestInventoryFile::relinksRowsById_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("catalog");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<QString>("expectedId");
    QTest::addColumn<int>("relinked");
    QTest::addColumn<int>("unresolved");

    const QStringList reordered{"semolina", "krill_meal", "fish_oil"};
    // The stored index 0 now means semolina, but the row names fish_oil. The id wins, the index
    // becomes 2, and one relink is counted.
    QTest::addRow("id moved to another position")
        << "0,500,g,0,0,,,,fish_oil" << reordered << 2 << "fish_oil" << 1 << 0;
    QTest::addRow("id still at its index") << "1,500,g,0,0,,,,krill_meal" << reordered << 1 << "krill_meal" << 0 << 0;
    // Ids match without regard to letter case, and the item takes the catalog's spelling, not the
    // one in the file.
    QTest::addRow("id in other letter case") << "0,500,g,0,0,,,,Fish_Oil" << reordered << 2 << "fish_oil" << 1 << 0;
    // Keeping index 1 would turn the hemp oil stock into krill meal. The index becomes -1 instead,
    // and the id stays so that the row can still be told apart.
    QTest::addRow("id no longer in catalog")
        << "1,500,g,0,0,,,,hemp_oil" << reordered << -1 << "hemp_oil" << 0 << 1;
    // With no catalog to search, a missing id proves nothing, so the index is kept and the row is
    // not counted as unresolved.
    QTest::addRow("empty catalog keeps stored index")
        << "1,500,g,0,0,,,,hemp_oil" << QStringList{} << 1 << "hemp_oil" << 0 << 0;
    // Without an id there is nothing to relink by. Index 9 is kept although the catalog has three
    // entries, and the row is not counted as unresolved either.
    QTest::addRow("index out of range without id")
        << "9,500,g,0,0,n,s,w" << reordered << 9 << "" << 0 << 0;
}

void TestInventoryFile::relinksRowsById()
{
    QFETCH(QString, row);
    QFETCH(QStringList, catalog);
    QFETCH(int, expectedIndex);
    QFETCH(QString, expectedId);
    QFETCH(int, relinked);
    QFETCH(int, unresolved);
    const InventoryAutosaveReadResult read = parseInventoryAutosaveCsv(row.toUtf8(), catalog);
    QCOMPARE(read.items.size(), 1);
    QCOMPARE(read.items.at(0).ingredientIndex, expectedIndex);
    QCOMPARE(read.items.at(0).quantity, 500.0);
    QCOMPARE(read.items.at(0).ingredientId, expectedId);
    QCOMPARE(read.relinkedById, relinked);
    QCOMPARE(read.unresolvedIds, unresolved);
}

void TestInventoryFile::unresolvedRowKeepsItsIdThroughASave()
{
    const QStringList catalog{"semolina", "krill_meal"};
    const InventoryAutosaveReadResult first =
        parseInventoryAutosaveCsv("1,500,g,0,0,,,,hemp_oil\n0,20,g,0,0,,,,krill_meal\n", catalog);
    QCOMPARE(first.items.size(), 2);
    const QByteArray saved = inventoryAutosaveCsv(first.items, catalog);
    // The first row is saved with index -1 and its own id. The second moved from 0 to 1, since
    // krill_meal is at position 1 in this catalog.
    QCOMPARE(QString::fromUtf8(saved), QStringLiteral("-1,500,g,0,0,,,,hemp_oil\n1,20,g,0,0,,,,krill_meal\n"));

    // Once the ingredient is back in the catalog the stock returns to it.
    const QStringList restored{"semolina", "krill_meal", "hemp_oil"};
    const InventoryAutosaveReadResult second = parseInventoryAutosaveCsv(saved, restored);
    QCOMPARE(second.items.at(0).ingredientIndex, 2);
    QCOMPARE(second.items.at(0).quantity, 500.0);
    QCOMPARE(second.items.at(1).ingredientIndex, 1);
}

void TestInventoryFile::emptyInventoryGivesEmptyFile()
{
    // The empty inventory is one line break: sound, and read as no items by any reader of the format.
    const QByteArray bytes = inventoryAutosaveCsv({}, catalogOf(3));
    // Trimming alone could not tell the two cases of this test apart: a line break and zero bytes
    // both trim to nothing. The file must have content even when it holds no items.
    QVERIFY(!bytes.isEmpty());
    QVERIFY(bytes.trimmed().isEmpty());
    QVERIFY2(checkInventoryAutosaveCsv(bytes).ok, qPrintable(checkInventoryAutosaveCsv(bytes).message));
    const InventoryAutosaveReadResult read = parseInventoryAutosaveCsv(bytes, catalogOf(3));
    QVERIFY(read.items.isEmpty());
    // Zero bytes are what a cut-off write leaves: refused, so the recovery restores a rolling copy.
    const OperationStatus zero = checkInventoryAutosaveCsv(QByteArray());
    QVERIFY(!zero.ok);
    QCOMPARE(zero.code, QStringLiteral("inventory_damaged"));
}

void TestInventoryFile::lowStockRule_data()
{
    QTest::addColumn<double>("quantity");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<bool>("low");
    // The comparison is strict, so stock equal to its minimum is not low. An item with neither
    // stock nor minimum therefore raises no warning.
    QTest::addRow("no minimum") << 0.0 << 0.0 << false;
    QTest::addRow("equal") << 5.0 << 5.0 << false;
    QTest::addRow("below") << 4.9 << 5.0 << true;
}

void TestInventoryFile::lowStockRule()
{
    QFETCH(double, quantity);
    QFETCH(double, minimum);
    QFETCH(bool, low);
    InventoryItem it = item(0, quantity);
    it.minStock = minimum;
    QCOMPARE(it.isLowStock(), low);
}

void TestInventoryFile::unreadableNumberIsDamage_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<bool>("sound");
    QTest::addRow("numbers as written") << QByteArray("1,2.5,g,0.004,100,,,,ing_1\n") << true;
    // An empty cost or minimum is a value left out, not damage. The rows below differ in that they
    // hold text that is no usable number.
    QTest::addRow("empty cost and minimum") << QByteArray("1,2.5,g,,,,,,ing_1\n") << true;
    // Each would read as 0 and be saved so.
    QTest::addRow("a letter for a digit in the quantity") << QByteArray("1,2O0,g,0,0,,,,ing_1\n") << false;
    QTest::addRow("a word for the quantity") << QByteArray("1,lots,g,0,0,,,,ing_1\n") << false;
    // The quotes keep "0,5" in one field, so the row has the right number of fields and fails on
    // the number alone.
    QTest::addRow("a comma-decimal cost") << QByteArray("1,200,g,\"0,5\",0,,,,ing_1\n") << false;
    QTest::addRow("a minimum that is not finite") << QByteArray("1,200,g,0,inf,,,,ing_1\n") << false;
}

void TestInventoryFile::unreadableNumberIsDamage()
{
    QFETCH(QByteArray, row);
    QFETCH(bool, sound);
    // A sound row for another ingredient goes first, so the expected count of 1 shows that the
    // damaged row alone is counted and does not take its neighbour with it.
    const OperationStatus check = checkInventoryAutosaveCsv("0,500,g,0,0,,,,ing_0\n" + row);
    QCOMPARE(check.ok, sound);
    if (!sound)
        QVERIFY2(check.message.endsWith(QLatin1String("1 row(s) cannot be read.")), qPrintable(check.message));
}

void TestInventoryFile::impossibleRowIsDamage_data()
{
    // What no save writes: the stock of one ingredient twice (a copied row), or an
    // amount the inventory cannot hold, as the import refuses it. Read as stock, a
    // commit would deduct from one row and save both, and the start's agreement
    // check would record the stale one as a correction.
    QTest::addColumn<QByteArray>("rows");
    // The texts that the message must contain. An empty list marks rows that must pass the check.
    QTest::addColumn<QStringList>("named");
    const QByteArray fishmeal = "3,855,g,0.012,0,,,,lt94_fishmeal\n";
    // Rows are numbered from 1. The third repeats the id of the first with another quantity, and
    // the message names both rows even though an unrelated one lies between them.
    QTest::addRow("a row copied below") << fishmeal + "0,500,g,0,0,,,,ing_0\n" + "3,710,g,0.012,0,,,,lt94_fishmeal\n"
                                        << QStringList{"Row 3", "lt94_fishmeal", "row 1"};
    // The ids are compared without regard to letter case, but the message shows the spelling of
    // the repeated row, so that it can be found in the file.
    QTest::addRow("one id in other letters") << fishmeal + "3,710,g,0,0,,,,LT94_Fishmeal\n"
                                             << QStringList{"Row 2", "LT94_Fishmeal", "row 1"};
    // With no id to compare, the index decides: two rows at index 4 are the same ingredient.
    QTest::addRow("rows without an id at one index") << QByteArray("4,100,g,0,0,n\n4,200,g,0,0,n\n")
                                                     << QStringList{"Row 2", "index 4", "row 1"};
    QTest::addRow("a quantity of -500") << QByteArray("3,-500,g,0,0,,,,lt94_fishmeal\n")
                                        << QStringList{"Row 1", "lt94_fishmeal", "quantity -500", "not a number from 0 to"};
    // The message quotes the number as the file has it, "1e300" and not its digits written out.
    // The same holds for 2e6 further down.
    QTest::addRow("a quantity of 1e300") << QByteArray("3,1e300,g,0,0,,,,lt94_fishmeal\n")
                                         << QStringList{"Row 1", "lt94_fishmeal", "quantity 1e300"};
    // The upper limit is 1000000 and belongs to the allowed range: one more is refused here, while
    // the exact value passes below.
    QTest::addRow("a tonne and a gram") << QByteArray("3,1000001,g,0,0,,,,lt94_fishmeal\n")
                                        << QStringList{"quantity 1000001"};
    QTest::addRow("a negative cost") << QByteArray("3,855,g,-0.01,0,,,,lt94_fishmeal\n")
                                     << QStringList{"Row 1", "cost -0.01"};
    QTest::addRow("a minimum past the limit") << QByteArray("3,855,g,0,2e6,,,,lt94_fishmeal\n")
                                              << QStringList{"minimum 2e6"};
    // The limits themselves are stock, and two ingredients are two rows.
    QTest::addRow("a tonne exactly") << QByteArray("3,1000000,g,0,0,,,,lt94_fishmeal\n") << QStringList();
    QTest::addRow("nothing in stock") << QByteArray("3,0,g,0,0,,,,lt94_fishmeal\n") << QStringList();
    QTest::addRow("two ingredients") << fishmeal + "4,855,g,0.012,0,,,,krill_meal\n" << QStringList();
}

void TestInventoryFile::impossibleRowIsDamage()
{
    QFETCH(QByteArray, rows);
    QFETCH(QStringList, named);
    const OperationStatus check = checkInventoryAutosaveCsv(rows);
    QCOMPARE(check.ok, named.isEmpty());
    if (check.ok)
        return;
    QCOMPARE(check.code, QStringLiteral("inventory_damaged"));
    for (const QString &word : named)
        QVERIFY2(check.message.contains(word), qPrintable(word + QStringLiteral(" in: ") + check.message));
}

// The check and the read must agree on which rows are one ingredient: a file that passes
// the check but reads as one ingredient twice is saved with the row repeated, and the next
// start finds the save it wrote damaged.
void TestInventoryFile::rowsTheReadMakesOneIngredientAreARepeat_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<bool>("repeat");
    // The first row has only index 0, which is semolina in the test's catalog. The second has
    // index 5 but the id semolina, so the reader moves it to 0. The raw text of the two rows
    // shares neither index nor id, and only the catalog reveals the repeat.
    QTest::addRow("a row by index and a row by the id at that index")
        << QByteArray("0,500,g,0,0,n\n5,42,g,0,0,,,,semolina\n") << true;
    // Both "007" and "7" are the number 7, so the indexes have to be compared as numbers and not
    // as text.
    QTest::addRow("one index written with leading zeros") << QByteArray("007,500,g,0,0,n\n7,42,g,0,0,n\n") << true;
    QTest::addRow("a row by index and a row of another id") << QByteArray("0,500,g,0,0,n\n5,42,g,0,0,,,,krill\n")
                                                            << false;
}

void TestInventoryFile::rowsTheReadMakesOneIngredientAreARepeat()
{
    QFETCH(QByteArray, rows);
    QFETCH(bool, repeat);
    // The catalog has eight entries because the rows above use indexes up to 7.
    const QStringList ids{"semolina", "krill", "a", "b", "c", "d", "e", "f"};
    const InventoryAutosaveReadResult read = parseInventoryAutosaveCsv(rows, ids);
    QCOMPARE(read.items.size(), 2);
    QCOMPARE(read.items.at(0).ingredientId == read.items.at(1).ingredientId, repeat);
    // The catalog is passed to the check as well, unlike in the other tests. Without it the check
    // could not see which id stands at an index.
    const OperationStatus check = checkInventoryAutosaveCsv(rows, ids);
    QCOMPARE(check.ok, !repeat);
    if (repeat)
        QVERIFY2(check.message.contains(QLatin1String("Row 2")), qPrintable(check.message));
}

void TestInventoryFile::everyLostRowIsCounted_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("rowsLost");
    const QByteArray good = "0,500,g,0,0,,,,ing_0\n";
    // The note opens a quote that is never closed, so everything up to the end of the file belongs
    // to one field. With the 49 rows added below, 50 rows are lost, and the count must say 50
    // rather than 1.
    QByteArray swallowed = "0,500,g,0,0,\"unclosed note,,,ing_0\n";
    for (int i = 0; i < 49; ++i)
        swallowed += "1," + QByteArray::number(i) + ",g,0,0,,,,ing_1\n";
    // The quote took the next 49 rows into one notes field: one item came back
    // and nothing was counted.
    QTest::addRow("unclosed quote in row 1") << swallowed << 0 << 50;
    // The blank lines after the open quote are not rows, so the loss stays at 1, and the good row
    // before it is still read.
    QTest::addRow("unclosed quote in the last row") << good + "1,2,g,0,0,\"open\n\n" << 1 << 1;
    QTest::addRow("short row") << good + "1,2,g\n" << 1 << 1;
    // The row already has nine fields before the extra commas are added, so it is over the field
    // limit whatever that limit is.
    QTest::addRow("too many fields") << good + "1,2,g,0,0,,,,ing_1" + QByteArray(kInventoryRowLimits.maxFields, ',') + "\n"
                                     << 1 << 1;
    QTest::addRow("one long line of commas") << good + QByteArray(200000, ',') + "\n" << 1 << 1;
    // One character over the cell limit is enough to lose the whole row, not just the cell.
    QTest::addRow("cell too long") << good + "1,2,g,0,0," + QByteArray(kInventoryRowLimits.maxCellChars + 1, 'n') + "\n"
                                   << 1 << 1;
    // A line break inside closed quotes belongs to the notes. Counting lines instead of rows would
    // give 2 here.
    QTest::addRow("quoted line break is one row") << QByteArray("0,500,g,0,0,\"two\nlines\",,,ing_0\r\n") << 1 << 0;
    QTest::addRow("blank lines are not rows") << "\n\r\n" + good + "  \n" << 1 << 0;
}

void TestInventoryFile::everyLostRowIsCounted()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, items);
    QFETCH(int, rowsLost);
    // Two entries are enough, since the rows use ing_0 and ing_1 only.
    const InventoryAutosaveReadResult read = parseInventoryAutosaveCsv(bytes, catalogOf(2));
    QCOMPARE(read.items.size(), items);
    QCOMPARE(read.rowsLost, rowsLost);
    const OperationStatus check = checkInventoryAutosaveCsv(bytes);
    // The reader's count and the check's verdict are tied together: one lost row is enough to
    // refuse the file, and the message must end with the same number the reader reports.
    QCOMPARE(check.ok, rowsLost == 0);
    if (!check.ok) {
        QCOMPARE(check.code, QStringLiteral("inventory_damaged"));
        const QString count = QStringLiteral("%1 row(s) cannot be read.").arg(rowsLost);
        QVERIFY2(check.message.endsWith(count), qPrintable(check.message));
    }
}

void TestInventoryFile::oversizedFileIsRefusedUnread()
{
    QByteArray bytes = "0,500,g,0,0,,,,ing_0\n";
    // The padding alone is as long as the limit, so the row in front pushes the file over it. The
    // spaces form a blank last line, which is why the expected loss is 1 and not 2.
    bytes.append(QByteArray(kInventoryFileMaxBytes, ' '));
    const OperationStatus check = checkInventoryAutosaveCsv(bytes);
    QVERIFY(!check.ok);
    QVERIFY2(check.message.contains(QLatin1String("was not read")), qPrintable(check.message));
    const InventoryAutosaveReadResult read = parseInventoryAutosaveCsv(bytes, catalogOf(1));
    // The first row is sound, yet it is not returned: an oversized file yields no items at all,
    // not the part that would have fitted.
    QVERIFY(read.items.isEmpty());
    QCOMPARE(read.rowsLost, 1);
}

void TestInventoryFile::oversizedFileCountsItsLines_data()
{
    // A refused file is counted on its bytes, never turned into text; the
    // count is the one its text would give.
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("rowsLost");
    // The byte-order mark does not count as content, so the first line is blank and only the row
    // after it is lost.
    QTest::addRow("byte-order mark before a blank line") << QByteArray("\xEF\xBB\xBF\r\n0,1,g,0,0,\n") << 1;
    // No-break spaces make a blank line too. A lone carriage return ends a line just as a line
    // feed does, so the two rows behind it count as 2.
    QTest::addRow("no-break spaces only") << QByteArray("\xC2\xA0\xC2\xA0\n0,1,g,0,0,\r0,2,g,0,0,\n") << 2;
    // A byte that is not valid UTF-8 is still content, so its line counts; the blank line after it
    // does not, and the last row makes 2.
    QTest::addRow("damaged bytes count as a row") << QByteArray("\xFF\n\n0,1,g,0,0,\n") << 2;
}

void TestInventoryFile::oversizedFileCountsItsLines()
{
    QFETCH(QByteArray, head);
    QFETCH(int, rowsLost);
    // The padding follows the last line break of each head, so it adds a blank line and leaves the
    // count to the head alone.
    const QByteArray bytes = head + QByteArray(kInventoryFileMaxBytes, ' ');
    const InventoryAutosaveReadResult read = parseInventoryAutosaveCsv(bytes, catalogOf(1));
    QVERIFY(read.items.isEmpty());
    QCOMPARE(read.rowsLost, rowsLost);
}

QTEST_GUILESS_MAIN(TestInventoryFile)
#include "TestInventoryFile.moc"
