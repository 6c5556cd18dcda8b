/*
 * Writes small tables into a temporary directory, imports them with importClassifiedCatalogCsv and
 * compares the resulting rows, row messages and status codes. kHeader and baseRow() supply the 22
 * fixed columns, and single tests add named columns, odd line ends or broken rows to them.
 * initTestCase must run first, since it redirects the install data directory and loads the
 * category registry that the imported rows are classified with. All tests share that directory,
 * and a file written again under the same name is replaced.
 */
#include "catalog/QvnCategoryRegistry.h"
#include "platform/InstallDataPath.h"
#include "catalog/ClassifiedCatalogCsv.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The first 22 names, id to description, stand for columns with fixed positions. The 24 after
// them, from the egg percentage to nutrition_source, are named columns; namedColumns() addresses
// those by their position in this text, so reordering them breaks it.
const QString kHeader = QStringLiteral(
    "id,name,category,state,unit,protein,fat,fiber,cost_per_unit,density,note,functional_tags,usage_min_pct,"
    "usage_max_pct,digestibility,solubility,binding,attraction,gluten,oil_content,seasonal_performance,description,"
    "Dry Egg Powder Percent,lysine,methionine,cysteine,threonine,tryptophan,arginine,leucine,isoleucine,valine,"
    "phenylalanine,tyrosine,histidine,amino_profile_source,amino_profile_confidence,amino_profile_kind,"
    "amino_source_reference,amino_source_note,amino_source_basis,profile_completeness,product_specific,"
    "source_document,source_document_revision,nutrition_source");

/** A 22-column row with the given id, name, category and state; the rest plausible. */
QString baseRow(const QString &id, const QString &name, const QString &category = "Marine Protein",
                const QString &state = "dry")
{
    // Values go in as they are, so a name with a comma has to bring its own quotes. The text ends
    // at column 22, which means rows built from it alone have no cells for the named columns.
    return QStringLiteral("%1,%2,%3,%4,g,65,9,1,2.5,0.6,,protein,5,30,0.8,0.2,0.4,0.7,0,0.09,,desc")
        .arg(id, name, category, state);
}

// The file is opened without text mode, so \r and \n reach the disk unchanged on every platform.
// It is closed when `f` goes out of scope, before the caller imports it. If it cannot be opened,
// the path returned is empty.
QString writeTable(const QTemporaryDir &dir, const QString &name, const QString &text)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(text.toUtf8());
    return path;
}

} // namespace

class TestClassifiedCatalogCsv : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void splitAndUnquote_data();
    void splitAndUnquote();
    void rowsAndMessages();
    void sections_data();
    void sections();
    void namedColumns_data();
    void namedColumns();
    void namedColumnsFollowTheHeader_data();
    void namedColumnsFollowTheHeader();
    void escapedLineBreaksAndTabs();
    void failures();
    void lineEndings_data();
    void lineEndings();
    void refusalsSayWhy_data();
    void refusalsSayWhy();
    void rowsOverTheLimitsAreSkipped_data();
    void rowsOverTheLimitsAreSkipped();

private:
    // Deletes the directory and all tables in it when the test object goes away.
    QTemporaryDir m_dir;
};

void TestClassifiedCatalogCsv::initTestCase()
{
    // Checked first, because the override and every table written later depend on this directory.
    QVERIFY(m_dir.isValid());
    setInstallDataDirOverride(m_dir.path());
    // A missing file installs the built-in registry.
    QCOMPARE(QvnCategoryRegistry::instance().ensureLoaded(m_dir.filePath("none.json")).code, QStringLiteral("file_missing"));
}

void TestClassifiedCatalogCsv::splitAndUnquote_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("unquoted");
    QTest::addRow("doubled quotes") << "\"a\"\"b\"" << "a\"b";
    QTest::addRow("plain trimmed") << "  x  " << "x";
    // One quote character is no pair, so it is kept as content.
    QTest::addRow("single quote char") << "\"" << "\"";
    QTest::addRow("empty quoted") << "\"\"" << "";
}

void TestClassifiedCatalogCsv::splitAndUnquote()
{
    QFETCH(QString, cell);
    QFETCH(QString, unquoted);
    QCOMPARE(unquoteCsvCell(cell), unquoted);
}

void TestClassifiedCatalogCsv::rowsAndMessages()
{
    // The header is row 1 and the blank line after it is not counted, which makes Fish_Meal row 2.
    // The second fish_meal is therefore row 3, krill 4, the short row 5, "n/a" 6 and the row
    // without protein 7. One line ends in CR LF to show that a mix is accepted.
    const QString text = kHeader + "\n\n" + baseRow("Fish_Meal", "Fish Meal") + "\n" + baseRow("fish_meal ", "Again")
                         + "\n" + baseRow("krill", "\"Krill, Antarctic\"") + "\r\n" + "short,row,only\n"
                         + baseRow("bad", "Bad").replace(",65,", ",n/a,") + "\n"
                         + baseRow("noprotein", "No Protein").replace(",65,", ",,") + "\n";
    const QString path = writeTable(m_dir, "rows.csv", text);
    IngredientCatalog catalog;
    ClassifiedCatalogParseLog log;
    QVERIFY(importClassifiedCatalogCsv(path, &catalog, &log));
    // Six data rows less the duplicate, the short one and the one with a bad number.
    QCOMPARE(catalog.size(), 3);
    // The id is trimmed and put in lower case before it is compared, stored and used for the image
    // path. That is why "fish_meal " counts as a duplicate of "Fish_Meal".
    QCOMPARE(catalog[0].id, QStringLiteral("fish_meal"));
    QCOMPARE(catalog[0].imagePath, QStringLiteral("images/ingredients/fish_meal.png"));
    QCOMPARE(catalog[0].primaryCategoryId, QStringLiteral("MARINE"));
    QVERIFY(catalog[0].densityExplicit);
    QCOMPARE(catalog[0].bindingRating.value, 0.4);
    QCOMPARE(catalog[1].name, QStringLiteral("Krill, Antarctic"));
    // An empty cell leaves protein unset and keeps the row, whereas "n/a" in the same column costs
    // the whole row.
    QVERIFY(!catalog[2].protein.isSet());
    // -1 stands for no percentage given, as distinct from 0.
    QCOMPARE(catalog[2].dryEggPowderPercent, -1);
    QCOMPARE(log.errors, (QStringList{"Row 3: Duplicate ID 'fish_meal'", "Row 5: Not enough columns",
                                      "Row 6: Invalid number at column 5"}));
}

void TestClassifiedCatalogCsv::sections_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("tab");
    // The category outranks the state: a liquid flavour and a dry aroma both go to the flavour
    // tab. State decides only between the other two, as the next rows show.
    QTest::addRow("liquid flavour") << "Liquid Flavour" << "liquid" << "flavour";
    QTest::addRow("liquid food") << "Liquid Food" << "liquid" << "liquid";
    QTest::addRow("dry") << "Cereal" << "dry" << "dry";
    QTest::addRow("aroma") << "Aroma" << "dry" << "flavour";
}

void TestClassifiedCatalogCsv::sections()
{
    QFETCH(QString, category);
    QFETCH(QString, state);
    QFETCH(QString, tab);
    const QString path = writeTable(m_dir, "sections.csv", kHeader + "\n" + baseRow("x", "X", category, state));
    IngredientCatalog catalog;
    // Called without a log, which is optional.
    QVERIFY(importClassifiedCatalogCsv(path, &catalog));
    QCOMPARE(recipeLineTypeWord(catalog.first().form), tab);
}

void TestClassifiedCatalogCsv::namedColumns_data()
{
    QTest::addColumn<QString>("egg");
    QTest::addColumn<int>("eggPercent");
    QTest::addColumn<QString>("lysine");
    QTest::addColumn<double>("lysineValue");
    QTest::addColumn<QString>("productSpecific");
    QTest::addColumn<bool>("known");
    QTest::addColumn<bool>("specific");
    QTest::addRow("45 and YES") << "45" << 45 << "7.5" << 7.5 << "YES" << true << true;
    // A percentage outside 0 to 100 is moved to the nearer end, here 150 to 100. "no" is an
    // answer, so the flag counts as known though it is false; in the row below an empty cell
    // leaves it unknown.
    QTest::addRow("150 clamps") << "150" << 100 << "-1" << -1.0 << "no" << true << false;
    // Unreadable text in an amino column gives -1, the value for unknown, and does not cost the
    // row, unlike bad text in the fixed protein column.
    QTest::addRow("-3 clamps") << "-3" << 0 << "abc" << -1.0 << "" << false << false;
    // Not rounded or cut to 12: a percentage that is no whole number is treated as absent.
    QTest::addRow("12.5 is not an integer") << "12.5" << -1 << "" << -1.0 << "1" << true << true;
}

void TestClassifiedCatalogCsv::namedColumns()
{
    QFETCH(QString, egg);
    QFETCH(int, eggPercent);
    QFETCH(QString, lysine);
    QFETCH(double, lysineValue);
    QFETCH(QString, productSpecific);
    QFETCH(bool, known);
    QFETCH(bool, specific);
    // One cell for each of the 24 named columns of kHeader. Index 0 is the egg percentage, 1
    // lysine and 20 product_specific; the others stay empty.
    QStringList tail(24, QString());
    tail[0] = egg;
    tail[1] = lysine;
    tail[20] = productSpecific;
    const QString path =
        writeTable(m_dir, "named.csv", kHeader + "\n" + baseRow("x", "X") + "," + tail.join(QLatin1Char(',')));
    IngredientCatalog catalog;
    QVERIFY(importClassifiedCatalogCsv(path, &catalog));
    const Ingredient &i = catalog.first();
    QCOMPARE(i.dryEggPowderPercent, eggPercent);
    QCOMPARE(i.aminoValue(AminoAcid::Lysine), lysineValue);
    QCOMPARE(i.productSpecificSet, known);
    QCOMPARE(i.productSpecific, specific);
}

void TestClassifiedCatalogCsv::namedColumnsFollowTheHeader_data()
{
    // Past the 22 fixed columns, each named column is found by its header, wherever it stands.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("eggPercent");
    QTest::addColumn<double>("lysine");
    QTest::addColumn<double>("histidine");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("nutritionSource");

    // None of the five columns stands where kHeader has it, so a reader that went by position
    // would mix up the values.
    QTest::addRow("another order")
        << QStringList{"nutrition_source", "histidine", "amino_profile_source", "lysine", "Dry Egg Powder Percent"}
        << QStringList{"label", "2.5", "measured", "7", "30"} << 30 << 7.0 << 2.5 << "measured" << "label";
    QTest::addRow("egg column with underscores")
        << QStringList{"dry_egg_powder_percent", "lysine"} << QStringList{"60", "6.5"} << 60 << 6.5 << -1.0 << ""
        << "";
    // Header names are matched without regard to case or outer blanks.
    QTest::addRow("header names in capitals and blanks")
        << QStringList{"Lysine", " HISTIDINE ", "Nutrition_Source"} << QStringList{"5", "1.5", "table"} << -1 << 5.0
        << 1.5 << "" << "table";
    // The row ends after lysine. The cells it lacks count as empty, so histidine is -1 and the
    // source is blank, and the row is still imported.
    QTest::addRow("row shorter than its header")
        << QStringList{"lysine", "histidine", "amino_profile_source"} << QStringList{"4"} << -1 << 4.0 << -1.0 << ""
        << "";
    QTest::addRow("no named column") << QStringList{} << QStringList{} << -1 << -1.0 << -1.0 << "" << "";
}

void TestClassifiedCatalogCsv::namedColumnsFollowTheHeader()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, cells);
    QFETCH(int, eggPercent);
    QFETCH(double, lysine);
    QFETCH(double, histidine);
    QFETCH(QString, source);
    QFETCH(QString, nutritionSource);
    // section() includes both ends, so 0 to 21 gives the 22 fixed names.
    const QString fixed = kHeader.section(QLatin1Char(','), 0, 21);
    QStringList header{fixed};
    header += names;
    // One list entry that already holds 22 cells; joining with commas puts the named cells right
    // after them. The second row gets another id and name further down, as it would otherwise be
    // dropped as a duplicate.
    QStringList row{baseRow("x", "X")};
    row += cells;
    // Two rows: the columns are looked up by the header, not by the first row read.
    const QString path = writeTable(m_dir, "order.csv",
                                    header.join(QLatin1Char(',')) + "\n" + row.join(QLatin1Char(',')) + "\n"
                                        + QString(row.join(QLatin1Char(','))).replace("x,X,", "y,Y,"));
    IngredientCatalog catalog;
    QVERIFY(importClassifiedCatalogCsv(path, &catalog));
    QCOMPARE(catalog.size(), 2);
    // Both rows carry the same named cells, so every expectation has to hold for each of them.
    for (const Ingredient &i : std::as_const(catalog)) {
        QCOMPARE(i.dryEggPowderPercent, eggPercent);
        QCOMPARE(i.aminoValue(AminoAcid::Lysine), lysine);
        QCOMPARE(i.aminoValue(AminoAcid::Histidine), histidine);
        QCOMPARE(i.aminoProfileSource, source);
        QCOMPARE(i.nutritionSource, nutritionSource);
    }
}

void TestClassifiedCatalogCsv::escapedLineBreaksAndTabs()
{
    // "\\n" puts a backslash and the letter n in the file, which thus has no real line break at
    // all. The importer has to recognise the pair as the end of a row.
    const QString escaped = kHeader + "\\n" + baseRow("a", "A") + "\\n" + baseRow("b", "B");
    IngredientCatalog catalog;
    QVERIFY(importClassifiedCatalogCsv(writeTable(m_dir, "escaped.csv", escaped), &catalog));
    QCOMPARE(catalog.size(), 2);

    QString tabbed = kHeader;
    tabbed.replace(',', '\t');
    QString tabRow = baseRow("t", "T");
    tabRow.replace(',', '\t');
    // Swaps the description for a quoted cell, to show that doubled quotes are resolved in
    // tab-separated tables as well.
    tabRow.replace("\tdesc", "\t\"say \"\"hi\"\"\"");
    QVERIFY(importClassifiedCatalogCsv(writeTable(m_dir, "tabbed.tsv", tabbed + "\n" + tabRow), &catalog));
    // The catalog still held two rows from the first import, so a size of 1 proves that a
    // successful import replaces the content instead of adding to it.
    QCOMPARE(catalog.size(), 1);
    QCOMPARE(catalog.first().description, QStringLiteral("say \"hi\""));
}

void TestClassifiedCatalogCsv::failures()
{
    // One placeholder row to watch. It must still be there after both failed imports: the catalog
    // is only replaced on success.
    IngredientCatalog catalog{Ingredient()};
    const OperationStatus missing = importClassifiedCatalogCsv(m_dir.filePath("missing.csv"), &catalog);
    QCOMPARE(missing.code, QStringLiteral("file_unreadable"));
    QVERIFY2(missing.message.contains(QLatin1String("missing.csv")), qPrintable(missing.message));
    const OperationStatus headerOnly =
        importClassifiedCatalogCsv(writeTable(m_dir, "header_only.csv", kHeader + "\n"), &catalog);
    // A table without data rows is a failure, so an empty file cannot wipe a catalog.
    QCOMPARE(headerOnly.code, QStringLiteral("no_rows"));
    QCOMPARE(catalog.size(), 1);
}

void TestClassifiedCatalogCsv::lineEndings_data()
{
    QTest::addColumn<QString>("text");
    const QString a = baseRow("a", "A");
    const QString b = baseRow("b", "B");
    QTest::addRow("LF") << kHeader + "\n" + a + "\n" + b + "\n";
    QTest::addRow("CR LF") << kHeader + "\r\n" + a + "\r\n" + b + "\r\n";
    // A table saved with CR-only line ends was read as one line and refused.
    QTest::addRow("CR only") << kHeader + "\r" + a + "\r" + b + "\r";
    // The mark must not become part of the first header name. The last row has no line end here
    // and must still be read.
    QTest::addRow("byte order mark and CR LF") << QChar(0xFEFF) + kHeader + "\r\n" + a + "\r\n" + b;
    QTest::addRow("mixed") << kHeader + "\r" + a + "\r\n" + b + "\n";
}

void TestClassifiedCatalogCsv::lineEndings()
{
    QFETCH(QString, text);
    IngredientCatalog catalog;
    ClassifiedCatalogParseLog log;
    const OperationStatus status = importClassifiedCatalogCsv(writeTable(m_dir, "endings.csv", text), &catalog, &log);
    QVERIFY2(status.ok, qPrintable(status.message));
    QCOMPARE(catalog.size(), 2);
    QCOMPARE(catalog[0].id, QStringLiteral("a"));
    // Description is the last cell of the row, so a CR left over from the line end would show up
    // here.
    QCOMPARE(catalog[1].description, QStringLiteral("desc"));
    // CR LF must count as one break; otherwise the log might hold messages about rows that do not
    // exist.
    QVERIFY2(log.errors.isEmpty(), qPrintable(log.errors.join('|')));
}

void TestClassifiedCatalogCsv::refusalsSayWhy_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("reason");
    QTest::addRow("empty") << QByteArray() << "no_rows" << "it is empty";
    // Lines with nothing but blanks count as no content, hence the same reason as for a file of
    // zero bytes.
    QTest::addRow("blank lines only") << QByteArray("\r\n\r\n  \n") << "no_rows" << "it is empty";
    QTest::addRow("header only") << (kHeader + "\r").toUtf8() << "no_rows" << "only a header row";
    // When no row survives, the status message carries the row error, so the reason is visible to
    // callers that pass no log.
    QTest::addRow("rows too short") << (kHeader + "\rshort,row\r").toUtf8() << "no_rows"
                                    << "Row 2: Not enough columns";
    // The quote opens at the start of row 2 and swallows everything after it. Both data lines are
    // lost, which gives the 2 in the message.
    QTest::addRow("quote never closed")
        << (kHeader + "\n\"a" + baseRow("a", "A") + "\n" + baseRow("b", "B") + "\n").toUtf8() << "no_rows"
        << "Row 2: A quote is never closed; 2 line(s) from there on were not read";
    // Starts with a valid table and then adds as many line breaks as the limit has bytes, so the
    // total exceeds it by the length of that table. The valid row makes sure that size alone is
    // the reason for the refusal.
    QByteArray oversized = (kHeader + "\n" + baseRow("a", "A") + "\n").toUtf8();
    oversized.append(QByteArray(kClassifiedCatalogMaxBytes, '\n'));
    QTest::addRow("over the size limit") << oversized << "file_too_large" << "was not read";
}

void TestClassifiedCatalogCsv::refusalsSayWhy()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, code);
    QFETCH(QString, reason);
    const QString path = m_dir.filePath("refused.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written as raw bytes, not through writeTable(), because the content is already encoded; the
    // length check catches a partial write.
    QCOMPARE(file.write(content), content.size());
    // Closing flushes the buffer, so the import sees the complete file.
    file.close();
    IngredientCatalog catalog{Ingredient()};
    const OperationStatus status = importClassifiedCatalogCsv(path, &catalog);
    QCOMPARE(status.code, code);
    QVERIFY2(status.message.contains(reason), qPrintable(status.message));
    // The placeholder row survives every kind of refusal.
    QCOMPARE(catalog.size(), 1);
}

void TestClassifiedCatalogCsv::rowsOverTheLimitsAreSkipped_data()
{
    QTest::addColumn<QString>("badRow");
    QTest::addColumn<QString>("error");
    // Built from the constants, so the expected text follows when the limits are changed.
    const QString limitsError = QStringLiteral("Row 2: More than %1 columns or a cell longer than %2 characters")
                                    .arg(kClassifiedCatalogRowLimits.maxFields)
                                    .arg(kClassifiedCatalogRowLimits.maxCellChars);
    // One long line of commas once took gigabytes: a string per field, then a copy of the list.
    QTest::addRow("200000 commas") << QString(200000, ',') << limitsError;
    // 22 cells plus 300 commas make 322 columns. The case holds only while the column limit is
    // below that.
    QTest::addRow("too many columns") << baseRow("wide", "Wide") + QString(300, ',') << limitsError;
    QTest::addRow("cell too long") << baseRow("long", QString(kClassifiedCatalogRowLimits.maxCellChars + 1, 'x'))
                                   << limitsError;
    // The table has a comma header, yet a run of tabs in one of its rows has to be refused with
    // the same message.
    QString tabbed = baseRow("tabs", "Tabs") + QString(300, '\t');
    QTest::addRow("too many tab columns") << tabbed << limitsError;
    // Exactly the permitted length, one character less than the row before. An empty error means
    // that this row is imported.
    QTest::addRow("cell at the limit") << baseRow("long", QString(kClassifiedCatalogRowLimits.maxCellChars, 'x'))
                                       << QString();
}

void TestClassifiedCatalogCsv::rowsOverTheLimitsAreSkipped()
{
    QFETCH(QString, badRow);
    QFETCH(QString, error);
    const QString text = kHeader + "\n" + badRow + "\n" + baseRow("good", "Good") + "\n";
    IngredientCatalog catalog;
    ClassifiedCatalogParseLog log;
    QVERIFY(importClassifiedCatalogCsv(writeTable(m_dir, "limits.csv", text), &catalog, &log));
    // With no error expected, the row under test joins the good one and makes two.
    QCOMPARE(catalog.size(), error.isEmpty() ? 2 : 1);
    // The good row comes after the bad one, so finding it shows that reading goes on past a
    // skipped row.
    QCOMPARE(catalog.last().id, QStringLiteral("good"));
    QCOMPARE(log.errors, error.isEmpty() ? QStringList() : QStringList{error});
}

QTEST_GUILESS_MAIN(TestClassifiedCatalogCsv)
#include "TestClassifiedCatalogCsv.moc"
