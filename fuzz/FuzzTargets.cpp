/*
 * Holds the table of fuzz targets and most of their bodies. Each target takes raw bytes, hands
 * them to one reader (often through a scratch file) and returns a sentence naming the first broken
 * rule, or an empty text. Two patterns recur: an output filled with a sentinel beforehand shows
 * whether a refusal touched it, and data that was accepted is written and read again. Scratch
 * paths and some registries are shared by all inputs of a process, so a target must overwrite or
 * clear what an earlier input left. prepareFuzzProcess() has to run before the first target.
 */
#include "FuzzTargets.h"

#include "FuzzFileTargets.h"
#include "FuzzJournalTargets.h"
#include "FuzzSupport.h"

#include "analysis/functional/IngredientFunctionalKnowledgePlainStore.h"
#include "analysis/functional/IngredientFunctionalKnowledgeStore.h"
#include "analysis/knowledge/FunctionalSystemRegistry.h"
#include "analysis/knowledge/IngredientRelationshipDatabase.h"
#include "analysis/knowledge/InteractionFamilies.h"
#include "analysis/knowledge/SynergyRecordsLoader.h"
#include "catalog/ClassifiedCatalogCsv.h"
#include "catalog/CategoryRegistryData.h"
#include "catalog/IngredientCatalogFile.h"
#include "catalog/IngredientIntelligenceDb.h"
#include "catalog/IngredientNameLocalizer.h"
#include "catalog/IngredientRecognizer.h"
#include "catalog/IngredientTaxonomyClassifier.h"
#include "catalog/IngredientUserMetaStore.h"
#include "catalog/QvnCategoryRegistry.h"
#include "core/AppSettings.h"
#include "core/production/BatchRecord.h"
#include "core/CsvText.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/NumberReader.h"
#include "inventory/InventoryService.h"
#include "core/production/ProductionRecord.h"
#include "core/ReferenceProfileJson.h"
#include "core/ReferenceProfileValidation.h"
#include "core/xlsx/XlsxReader.h"
#include "inventory/InventoryImport.h"
#include "inventory/InventorySpreadsheets.h"
#include "platform/DataFileRecovery.h"
#include "platform/InstallDataPath.h"
#include "prices/SupplierPriceAdapterRegistry.h"
#include "production/LabelBranding.h"
#include "prices/SupplierPriceIntelligence.h"
#include "prices/SupplierPriceService.h"
#include "prices/extraction/PackSizes.h"
#include "prices/extraction/StructuredWebExtraction.h"
#include "reference/ProfileUsageScan.h"
#include "reference/ReferenceProfileImport.h"
#include "reference/ReferenceProfileLibrary.h"
#include "reference/ReferenceProfileSet.h"
#include "storage/BatchHistoryFile.h"
#include "storage/InventoryFile.h"
#include "storage/LotAndPriceFiles.h"
#include "storage/ProductionLogFile.h"
#include "storage/RecipeExchangeImport.h"
#include "storage/RecipeFamilyFile.h"
#include "storage/RecipesWorkspaceLayoutFile.h"
#include "storage/SettingsFile.h"
#include "storage/WindowStateFile.h"
#include "support/BackupArchiveService.h"
#include "support/BackupManifest.h"
#include "support/DataHealthChecker.h"
#include "support/ReleaseNotes.h"
#include "support/SafeZipArchive.h"
#include "support/UpdateManifest.h"

#include <QDir>
#include <QtEndian>
#include <QFileInfo>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLocale>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSettings>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

using FuzzSupport::fixtureCatalog;
using FuzzSupport::fixtureCatalogIds;
using FuzzSupport::fixtureIngredient;
using FuzzSupport::inputFile;
using FuzzSupport::kSentinelId;
using FuzzSupport::refusedWithoutMessage;
using FuzzSupport::scratchPath;

// Tests the cell helpers on the start of the input, then the import on all of it. The two halves
// are independent: the helpers must hold for text that the import goes on to refuse.
QString runCatalogCsv(const QByteArray &bytes)
{
    // What the writer quotes, the splitter reads back unchanged.
    const QString firstLine = QString::fromUtf8(bytes.left(4096));
    // The 4096 bytes are not cut at a line end, so fields may hold line breaks, and a UTF-8
    // sequence cut in two decodes to a replacement character. The comparison starts from the split
    // fields, not from the raw text, because the input need not be quoted the way the writer
    // quotes.
    const QStringList fields = splitCsvLine(firstLine);
    QStringList quoted;
    for (const QString &field : fields)
        quoted << csvQuoteField(field);
    if (splitCsvLine(quoted.join(QLatin1Char(','))) != fields)
        return QStringLiteral("splitCsvLine does not read back the fields csvQuoteField wrote");
    const QString cell = firstLine.trimmed();
    // Inner quotes are doubled before the outer pair is added: the cell a"b becomes "a""b" and
    // must come back as a"b. The cell was trimmed first, so the rule is tested only for text
    // without blanks at its ends.
    const QString enclosed = QLatin1Char('"') + QString(cell).replace(QLatin1String("\""), QLatin1String("\"\""))
                             + QLatin1Char('"');
    if (unquoteCsvCell(enclosed) != cell)
        return QStringLiteral("unquoteCsvCell does not undo quoting");

    const QString path = inputFile("catalog.csv", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    // One known row goes in, so that a refusal can be checked for having neither emptied, extended
    // nor replaced the catalog.
    IngredientCatalog catalog{fixtureIngredient("fuzz_sentinel_row", "Sentinel", "dry")};
    ClassifiedCatalogParseLog log;
    const OperationStatus status = importClassifiedCatalogCsv(path, &catalog, &log);
    if (!status) {
        // The size is tested first, which keeps first() from being called on an empty list; the id
        // then catches a row that was swapped for another.
        if (catalog.size() != 1 || catalog.first().id != kSentinelId)
            return QStringLiteral("a refused table changed the catalog");
        return refusedWithoutMessage(status);
    }
    if (catalog.isEmpty())
        return QStringLiteral("an accepted table gave no rows");
    // Ids are compared as they were stored, with case and blanks, so "A" and "a" count as two ids
    // here.
    QSet<QString> ids;
    for (const Ingredient &ingredient : std::as_const(catalog)) {
        if (ingredient.id.trimmed().isEmpty())
            return QStringLiteral("a row without an id was accepted");
        if (ids.contains(ingredient.id))
            return QStringLiteral("id %1 was accepted twice").arg(ingredient.id);
        ids.insert(ingredient.id);
    }
    return QString();
}

// Loads a catalog over a sentinel row, saves what was accepted and loads the copy. A refusal must
// leave the sentinel and carry a code; its message is not looked at.
QString runIngredientsJson(const QByteArray &bytes)
{
    const QString path = inputFile("ingredients.json", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    IngredientCatalog catalog{fixtureIngredient("fuzz_sentinel_row", "Sentinel", "dry")};
    IngredientCatalogLoadReport report;
    const OperationStatus status = loadIngredientCatalogJson(path, &catalog, &report);
    if (!status) {
        if (catalog.size() != 1 || catalog.first().id != kSentinelId)
            return QStringLiteral("a refused file changed the catalog");
        return status.code.isEmpty() ? QStringLiteral("refused without a code") : QString();
    }
    // The copy has a name of its own, so the second load cannot succeed by finding the original
    // input.
    const QString copy = scratchPath("ingredients-again.json");
    if (!saveIngredientCatalogJson(copy, catalog))
        return QStringLiteral("a catalog that was read cannot be written");
    IngredientCatalog again;
    // The second load goes into an empty catalog, so its row count comes from the written file
    // alone and can be compared with the first.
    if (!loadIngredientCatalogJson(copy, &again) || again.size() != catalog.size())
        return QStringLiteral("a written catalog does not read back with the same rows");
    return QString();
}

// Parses in memory; runRecipeFamiliesFile takes the same kind of content through the loader that
// works on a path. Only this one also counts the active versions of each family.
QString runRecipeFamilies(const QByteArray &bytes)
{
    // One default family is placed in the list, so a parser that clears or fills it before
    // refusing shows up in the size.
    QList<RecipeFamily> families(1);
    const OperationStatus status = parseRecipeFamiliesJson(bytes, families);
    if (!status) {
        if (families.size() != 1)
            return QStringLiteral("a refused file changed the families");
        return refusedWithoutMessage(status);
    }
    for (const RecipeFamily &family : std::as_const(families)) {
        // A family with versions needs exactly one active, so both 0 and 2 are reported. A family
        // without versions is exempt, since it has none to mark.
        qsizetype active = 0;
        for (const RecipeVersion &version : family.versions)
            active += version.isActive ? 1 : 0;
        if (!family.versions.isEmpty() && active != 1)
            return QStringLiteral("a family has %1 active versions").arg(active);
    }
    QList<RecipeFamily> again;
    if (!parseRecipeFamiliesJson(serializeRecipeFamiliesJson(families), again) || again.size() != families.size())
        return QStringLiteral("written families do not read back");
    return QString();
}

// Reads settings into a default object. A refusal must leave the four compared fields at their
// defaults, and an accepted file must end with one of three known themes, whatever theme text it
// held.
QString runSettings(const QByteArray &bytes)
{
    const QString path = inputFile("settings.json", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    // A second default object is kept for comparison, so the check follows the defaults if they
    // change.
    const AppSettings defaults;
    AppSettings settings;
    const OperationStatus status = readSettingsJson(path, settings);
    if (!status) {
        if (settings.theme != defaults.theme || settings.precision != defaults.precision
            || settings.language != defaults.language || settings.eggLiquidMl != defaults.eggLiquidMl)
            return QStringLiteral("a refused file changed the settings");
        return refusedWithoutMessage(status);
    }
    static const QStringList themes{QStringLiteral("dark"), QStringLiteral("light"), QStringLiteral("qvn_gold")};
    if (!themes.contains(settings.theme))
        return QStringLiteral("the theme %1 was kept").arg(settings.theme);
    // The other loader gets the same file and its status is dropped: this call can fail the run
    // only by crashing or by tripping a sanitizer.
    AppSettings loaded;
    (void)loadSettingsJson(path, loaded);
    return QString();
}

/** `value` in `convention` as a person or a program writes it: every digit it needs, no groups, no exponent. */
QString writtenNumber(double value, const NumberConvention &convention)
{
    // Fixed notation can be long: the largest double has 309 digits before the point, and the
    // smallest ones need some 325 characters after "0.". The 400 characters hold either, with a
    // minus sign.
    char digits[400];
    const std::to_chars_result written =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    // to_chars() writes no terminating zero, so the length has to come from the returned pointer.
    QString text = QString::fromLatin1(digits, written.ptr - digits);
    // With a comma as the decimal sign 1234.5 becomes "1234,5". Fixed notation gives at most one
    // point, so nothing else is replaced.
    text.replace(QLatin1Char('.'), convention.decimalSign);
    return text;
}

/**
 * What the same text reads as where it is typed in English and in German, and
 * in a file column of either sign: a text both languages read is one number,
 * a text that reads two ways in one language is its decimal reading in the
 * other, and what a person may type a file may hold with the same value.
 */
QString checkReadingsAgree(const QString &text)
{
    const NumberReading english = readNumber(text, typedNumberConvention(QLocale(QLocale::English)));
    const NumberReading german = readNumber(text, typedNumberConvention(QLocale(QLocale::German)));
    // The comparison is exact, and a reading that is not Ok never matches, whatever its value
    // field holds.
    const auto sameNumber = [](const NumberReading &a, double value) { return a.ok() && a.value == value; };
    if (english.ok() && german.ok() && english.value != german.value)
        return QStringLiteral("\"%1\" is %2 typed in English and %3 in German")
            .arg(text)
            .arg(english.value, 0, 'g', 17)
            .arg(german.value, 0, 'g', 17);
    // If "1,234" were ambiguous in English with a decimal reading of 1.234, German would have to
    // read it as exactly 1.234. As sameNumber() asks for an Ok reading, a text that is ambiguous
    // in both languages fails as well.
    if (english.status == NumberReading::Status::Ambiguous && !sameNumber(german, english.decimalReading))
        return QStringLiteral("\"%1\" reads two ways in English but not as %2 in German").arg(text).arg(english.decimalReading);
    if (german.status == NumberReading::Status::Ambiguous && !sameNumber(english, german.decimalReading))
        return QStringLiteral("\"%1\" reads two ways in German but not as %2 in English").arg(text).arg(german.decimalReading);
    // Ambiguous and empty texts count as "not NotANumber" here, so the languages may differ
    // between Ok and Ambiguous but not on whether the text is a number at all.
    if ((english.status == NumberReading::Status::NotANumber) != (german.status == NumberReading::Status::NotANumber))
        return QStringLiteral("\"%1\" is a number in one language only").arg(text);
    // Each typed reading is paired with the file sign of its language: English with ".", German
    // with ",". The rule goes one way only: a text that a file column reads but a typed field does
    // not is no finding.
    for (const auto &[typed, sign] : {std::pair{english, QLatin1Char('.')}, std::pair{german, QLatin1Char(',')}}) {
        if (!typed.ok())
            continue;
        const NumberReading filed = readNumber(text, fileNumberConvention(sign));
        if (!sameNumber(filed, typed.value))
            return QStringLiteral("\"%1\" typed as %2 reads otherwise in a file written with \"%3\"")
                .arg(text)
                .arg(typed.value, 0, 'g', 17)
                .arg(sign);
    }
    return QString();
}

/**
 * The first byte picks the convention (typed or a file column, "." or ","),
 * the rest is the text. A number read, written back in the same convention,
 * reads as the same number; a text read two ways has two finite readings and
 * only under a convention nothing settled; a column whose cells settle a sign
 * reads each of them by it as they read alone; the typed languages and the
 * files agree (`checkReadingsAgree`).
 */
QString runNumberReader(const QByteArray &bytes)
{
    // Without a first byte there is no convention to pick and bytes.at(0) would be out of range.
    if (bytes.isEmpty())
        return QString();
    // Bit 0 picks the sign and bit 1 the source; the other bits are ignored. So "0" (0x30) means
    // typed English, "1" typed German, "2" a file column with "." and "3" a file column with ",".
    const uchar pick = uchar(bytes.at(0));
    const QChar sign = pick & 1 ? QLatin1Char(',') : QLatin1Char('.');
    const NumberConvention convention =
        pick & 2 ? fileNumberConvention(sign)
                 : typedNumberConvention(QLocale(sign == QLatin1Char(',') ? QLocale::German : QLocale::English));
    const QString text = QString::fromUtf8(bytes.mid(1));
    // This comparison builds its own conventions, so it runs for the text whatever the first byte
    // picked.
    if (const QString disagreement = checkReadingsAgree(text); !disagreement.isEmpty())
        return disagreement;
    const NumberReading read = readNumber(text, convention);
    // Only the Ok case leaves the switch; the other three return, so the code below may use
    // read.value.
    switch (read.status) {
    case NumberReading::Status::Empty:
        if (!text.trimmed().isEmpty())
            return QStringLiteral("\"%1\" read as empty").arg(text);
        return QString();
    case NumberReading::Status::NotANumber:
        return QString();
    case NumberReading::Status::Ambiguous:
        // A settled convention has fixed what its signs mean, so it leaves no room for a second
        // reading.
        if (convention.settled)
            return QStringLiteral("\"%1\" read two ways under a settled convention").arg(text);
        // Two equal readings would be no ambiguity, and an infinite or undefined one could not be
        // offered as a choice.
        if (!std::isfinite(read.decimalReading) || !std::isfinite(read.groupedReading)
            || read.decimalReading == read.groupedReading)
            return QStringLiteral("\"%1\" read two ways as %2 and %3")
                .arg(text)
                .arg(read.decimalReading)
                .arg(read.groupedReading);
        return QString();
    case NumberReading::Status::Ok:
        break;
    }
    if (!std::isfinite(read.value))
        return QStringLiteral("\"%1\" read as %2").arg(text).arg(read.value);
    // to_chars() without a precision gives the shortest digits that lead back to the same double,
    // so the values below can be compared exactly, without a tolerance.
    const QString written = writtenNumber(read.value, convention);
    const NumberReading again = readNumber(written, convention);
    if (!again.ok() || again.value != read.value)
        return QStringLiteral("\"%1\" read as %2, written as \"%3\", read back as %4 (status %5)")
            .arg(text)
            .arg(read.value, 0, 'g', 17)
            .arg(written)
            .arg(again.value, 0, 'g', 17)
            .arg(int(again.status));
    // A column of this one cell: whatever sign it settles, the cell reads by it as it read alone.
    NumberColumnEvidence column;
    // The column sees only this cell, so any sign it settles on comes from the very text that is
    // read again below.
    column.add(text);
    // A column that settles nothing has no convention of its own to compare with, so it is
    // skipped, as is a picked convention without the exponent flag.
    if (convention.exponent && column.settled()) {
        const NumberReading byColumn = readNumber(text, column.convention(sign));
        if (!byColumn.ok() || byColumn.value != read.value)
            return QStringLiteral("\"%1\" reads as %2 alone and as %3 by the sign it settles")
                .arg(text)
                .arg(read.value)
                .arg(byColumn.value);
    }
    return QString();
}

// Runs the autosave parser and the autosave check on the same bytes and holds them against each
// other, then writes the items that were read and demands that the result passes both.
QString runInventoryCsv(const QByteArray &bytes)
{
    // A file over the size cap is counted on its bytes; the count must be the text's.
    if (countNonBlankUtf8Lines(bytes) != countNonBlankLines(QString::fromUtf8(bytes)))
        return QStringLiteral("the lines counted on the bytes differ from those of the text");
    const QStringList ids = fixtureCatalogIds();
    const InventoryAutosaveReadResult read = parseInventoryAutosaveCsv(bytes, ids);
    const OperationStatus check = checkInventoryAutosaveCsv(bytes, ids);
    // Lost rows are compared before the refusal is handled: a file that loses rows and fails the
    // check is fine and goes on to the message rule, while one that loses rows and passes would
    // hide the loss.
    if (read.rowsLost > 0 && check.ok)
        return QStringLiteral("%1 rows were lost from a file that passed as sound").arg(read.rowsLost);
    if (!check.ok)
        return refusedWithoutMessage(check);
    // The same id list is used for writing and reading, because an item points to its ingredient
    // by position and a different order would move amounts to other rows.
    const QByteArray written = inventoryAutosaveCsv(read.items, ids);
    const OperationStatus writtenCheck = checkInventoryAutosaveCsv(written, ids);
    if (!writtenCheck.ok)
        return QStringLiteral("a written inventory fails its own check: %1").arg(writtenCheck.message);
    const InventoryAutosaveReadResult again = parseInventoryAutosaveCsv(written, ids);
    // The first read may have got by with rows of odd shape; the program's own output may not, so
    // a single lost row is a finding even when the item count matches.
    if (again.items.size() != read.items.size() || again.rowsLost != 0)
        return QStringLiteral("a written inventory reads back with %1 items instead of %2")
            .arg(again.items.size())
            .arg(read.items.size());
    return QString();
}

// Opens the bytes as a workbook, checks the reader's cell map against its own used range, then
// passes the reader to the inventory import.
QString runXlsxReader(const QByteArray &bytes)
{
    XlsxReader reader;
    const OperationStatus opened = reader.openData(bytes);
    if (!opened.ok) {
        // The reader must not keep sheets it parsed before it met the fault, or a caller that
        // looks at sheetCount() would work with half a workbook.
        if (reader.sheetCount() != 0)
            return QStringLiteral("a refused workbook left %1 sheets behind").arg(reader.sheetCount());
        return refusedWithoutMessage(opened);
    }
    for (int i = 0; i < reader.sheetCount(); ++i) {
        const XlsxSheet &sheet = reader.sheet(i);
        for (auto it = sheet.cells.cbegin(); it != sheet.cells.cend(); ++it) {
            // The key holds the row in its upper 32 bits and the column in its lower 32:
            // 0x0000000300000002 gives row 3 and column 2.
            const int row = int(it.key() >> 32);
            const int column = int(it.key() & 0xFFFFFFFFu);
            if (row < sheet.firstRow || row > sheet.lastRow || column < sheet.firstColumn
                || column > sheet.lastColumn)
                return QStringLiteral("cell %1 lies outside the used range").arg(XlsxReader::reference(row, column));
            // Empty cells must stay out of the map, so that finding a key means there is content.
            if (it.value().kind == XlsxCell::Kind::Empty)
                return QStringLiteral("an empty cell was stored at %1").arg(XlsxReader::reference(row, column));
        }
    }
    // The inventory import reads whatever the reader accepted without failing silently.
    InventoryImportRequest request;
    request.catalog = fixtureCatalog();
    request.displayName = [](const Ingredient &ingredient) { return ingredient.name; };
    InventoryImportData data;
    const OperationStatus read = InventoryImport::readWorkbook(reader, request, &data);
    // A sound workbook need not be an inventory. The import may refuse it, provided that it says
    // why.
    if (!read.ok)
        return refusedWithoutMessage(read);
    for (const InventoryItem &item : std::as_const(data.items)) {
        // Later code uses this index to reach into the catalog, so a negative one is as wrong as
        // one past the end.
        if (item.ingredientIndex < 0 || item.ingredientIndex >= request.catalog.size())
            return QStringLiteral("an imported row points outside the catalog (%1)").arg(item.ingredientIndex);
    }
    // The flags form a list parallel to the items, so a difference in length would tie flags to
    // the wrong rows.
    if (data.websiteIsReference.size() != data.items.size())
        return QStringLiteral("the website flags do not follow the items");
    return QString();
}

// The list starts with one default record, so a refusal that cleared or filled it shows in the
// size. What was accepted is written and parsed in memory, and must give as many records again.
QString runBatches(const QByteArray &bytes)
{
    QList<BatchRecord> records(1);
    const OperationStatus status = parseBatchHistoryJson(bytes, records);
    if (!status) {
        if (records.size() != 1)
            return QStringLiteral("a refused file changed the history");
        return refusedWithoutMessage(status);
    }
    QList<BatchRecord> again;
    if (!parseBatchHistoryJson(batchHistoryJson(records), again) || again.size() != records.size())
        return QStringLiteral("a written history does not read back");
    return QString();
}

// Covers only the parser and the writer of the log. Recovery, where the loader also handles a
// damaged file on disk, is exercised by runProductionLogFile.
QString runProductionLog(const QByteArray &bytes)
{
    QList<ProductionRecord> records(1);
    const OperationStatus status = parseProductionLogJson(bytes, records);
    if (!status) {
        if (records.size() != 1)
            return QStringLiteral("a refused file changed the log");
        return refusedWithoutMessage(status);
    }
    QList<ProductionRecord> again;
    if (!parseProductionLogJson(productionLogJson(records), again) || again.size() != records.size())
        return QStringLiteral("a written log does not read back");
    return QString();
}

// The index has to be the row's position in the catalog used with it, since the import takes both
// and a line keeps only an index.
InventoryIngredientRow stockRow(int index, const char *id, const char *name, const char *tab)
{
    InventoryIngredientRow row;
    row.ingredientIndex = index;
    row.id = QLatin1String(id);
    row.name = QLatin1String(name);
    row.form = knownRecipeLineType(QString::fromLatin1(tab));
    return row;
}

/** Whether an element of a recipe's line array becomes a line: an object with an id or a name. */
bool makesALine(const QJsonValue &element)
{
    // toObject() gives an empty object for any other JSON value, so the lookups below need no
    // check first; the return line then rules out what was no object.
    const QJsonObject line = element.toObject();
    // A number counts as a name or id even when it is 0, while a string of blanks does not.
    const auto named = [&line](const char *key) {
        const QJsonValue value = line.value(QLatin1String(key));
        return value.isDouble() || (value.isString() && !value.toString().trimmed().isEmpty());
    };
    return element.isObject() && (named("ingredientId") || named("ingredientName"));
}

/**
 * Each line amount the import read equals the one reader's reading of the same
 * text under the file's convention (a JSON number as it is), limited to the
 * line's range, or is 0 and named when it is no number or reads two ways.
 */
QString checkRecipeLineAmounts(const QByteArray &bytes, const QList<InventoryIngredientRow> &stock,
                               const QList<Ingredient> &catalog)
{
    // Works on the raw bytes again, apart from the result of readRecipeImportFile(). Input that is
    // no JSON gives empty objects and so no lines, but the caller asks only after an accepted
    // import.
    const QJsonObject recipe = QJsonDocument::fromJson(bytes).object().value(QLatin1String("recipe")).toObject();
    RecipeImportAmounts amounts;
    amounts.convention = recipeFileNumberConvention(recipe);
    QList<RecipeLine> lines;
    qsizetype unread = 0;
    for (const char *key : {"ingredients", "liquids"}) {
        // Both arrays append to the one list of lines, so the start of each section is noted:
        // after three dry lines the liquids are compared from position 3 on.
        const QJsonArray array = recipe.value(QLatin1String(key)).toArray();
        const qsizetype first = lines.size();
        int unmatched = 0;
        // The first letter of the key decides the type: "ingredients" gives dry lines and
        // "liquids" gives liquid ones.
        importRecipeLines(array, key[0] == 'i' ? RecipeLineType::Dry : RecipeLineType::Liquid, stock, &catalog, lines,
                          unmatched, nullptr, nullptr, &amounts);
        // This position moves only for elements that make a line, so skipped elements do not shift
        // the pairing of JSON entries with imported lines.
        qsizetype at = first;
        for (const QJsonValue &element : array) {
            if (!makesALine(element))
                continue;
            if (at >= lines.size())
                return QStringLiteral("%1 gave fewer lines than it holds").arg(QLatin1String(key));
            const QJsonValue grams = element.toObject().value(QLatin1String("grams"));
            // Stays as constructed when grams is missing or neither number nor string; such a line
            // is then counted as unread and expected to be 0.
            NumberReading read;
            if (grams.isDouble()) {
                read.status = NumberReading::Status::Ok;
                read.value = grams.toDouble();
            } else if (grams.isString()) {
                read = readNumber(grams.toString(), amounts.convention);
            }
            if (!read.ok())
                ++unread;
            // Values are limited, not refused: -5 becomes 0 and anything above the maximum becomes
            // the maximum. Such a line still counts as read; only a reading that is not Ok adds to
            // the unread count.
            const double expected =
                read.ok() && std::isfinite(read.value) ? std::clamp(read.value, 0.0, kImportGramsPerKgMax) : 0.0;
            if (lines.at(at).gramsPerKg != expected)
                return QStringLiteral("a line's grams %1 were imported as %2, not %3")
                    .arg(grams.isString() ? grams.toString() : QString::number(grams.toDouble(), 'g', 17))
                    .arg(lines.at(at).gramsPerKg, 0, 'g', 17)
                    .arg(expected, 0, 'g', 17);
            ++at;
        }
        // The loop walked the elements that should give lines, so anything left over after it was
        // made from an element that should not.
        if (at != lines.size())
            return QStringLiteral("%1 gave more lines than it holds").arg(QLatin1String(key));
    }
    // The import gathers its unread lines in one object over both arrays, so the counts can be
    // compared only after the second one.
    if (amounts.unread.size() != unread)
        return QStringLiteral("%1 lines had no readable amount and %2 were named").arg(unread).arg(amounts.unread.size());
    return QString();
}

// Imports the file under two interface languages, compares the results, recomputes the line
// amounts of an accepted recipe on its own and last checks the ranges. The language comparison
// covers refused files too, so a file may not be accepted in one language only.
QString runRecipeImport(const QByteArray &bytes)
{
    const QString path = inputFile("import.qvnrecipe", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    static const QList<Ingredient> catalog = fixtureCatalog();
    // The stock holds two of the five catalog rows, so a line can match the stock, only the
    // catalog, or neither. Its indexes 0 and 2 are the places of these ids in fixtureCatalog().
    static const QList<InventoryIngredientRow> stock{stockRow(0, "semolina", "Semolina", "dry"),
                                                     stockRow(2, "fish_oil", "Fish Oil", "liquid")};
    const RecipeImportResult r = readRecipeImportFile(path, stock, &catalog);
    // A file reads by its own evidence: the interface language changes none of its numbers.
    const QLocale interface;
    // A QLocale built without arguments takes the default, so the current one is saved before the
    // change. It is restored before the first return below, because the process goes on to other
    // inputs.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const RecipeImportResult inGerman = readRecipeImportFile(path, stock, &catalog);
    QLocale::setDefault(interface);
    if (inGerman.ok != r.ok || inGerman.eggsPerKg != r.eggsPerKg || inGerman.mlPerEgg != r.mlPerEgg
        || inGerman.extraWaterMlPerKg != r.extraWaterMlPerKg || inGerman.lines.size() != r.lines.size()
        || inGerman.warnings.size() != r.warnings.size())
        return QStringLiteral("the recipe reads otherwise under a German interface");
    // Reading both lists by one index is possible only because the condition above has compared
    // their sizes.
    for (qsizetype i = 0; i < r.lines.size(); ++i) {
        if (inGerman.lines.at(i).gramsPerKg != r.lines.at(i).gramsPerKg)
            return QStringLiteral("a line reads otherwise under a German interface");
    }
    if (r.ok) {
        if (const QString wrong = checkRecipeLineAmounts(bytes, stock, catalog); !wrong.isEmpty())
            return wrong;
    }
    if (!r.ok)
        return r.errorMessage.trimmed().isEmpty() ? QStringLiteral("refused without a message") : QString();
    if (r.lines.isEmpty() || r.name.isEmpty() || r.version < 1)
        return QStringLiteral("an accepted recipe has no name, no lines or a version below 1");
    // The test is written as "not inside" instead of "below or above": every comparison with NaN
    // is false, so NaN is reported here too.
    if (!(r.eggsPerKg >= 0.0 && r.eggsPerKg <= kImportEggsPerKgMax))
        return QStringLiteral("eggsPerKg %1 is outside the editor's range").arg(r.eggsPerKg);
    if (!(r.extraWaterMlPerKg >= 0.0 && r.extraWaterMlPerKg <= kImportExtraWaterMlPerKgMax))
        return QStringLiteral("extraWaterMlPerKg %1 is outside the editor's range").arg(r.extraWaterMlPerKg);
    // 0 is allowed beside the range although it may lie below its minimum; any other value has to
    // lie within.
    if (!(r.mlPerEgg == 0.0 || (r.mlPerEgg >= kImportMlPerEggMin && r.mlPerEgg <= kImportMlPerEggMax)))
        return QStringLiteral("mlPerEgg %1 is outside the settings' range").arg(r.mlPerEgg);
    for (const RecipeLine &line : r.lines) {
        if (!(line.gramsPerKg >= 0.0 && line.gramsPerKg <= kImportGramsPerKgMax))
            return QStringLiteral("a line has %1 g per kg").arg(line.gramsPerKg);
        // Only the upper end is tested, so a line with a negative index passes.
        if (line.ingredientIndex >= catalog.size())
            return QStringLiteral("a line points past the catalog");
    }
    return QString();
}

QString runCategoryRegistry(const QByteArray &bytes)
{
    CategoryRegistryData data;
    QStringList errors;
    // Short-circuiting makes this a rule about refusals alone: errors listed for an accepted
    // registry are no finding.
    if (!QvnCategoryRegistry::parseJson(bytes, data, errors) && errors.isEmpty())
        return QStringLiteral("a refused registry names no problem");
    return QString();
}

QString runTaxonomyRules(const QByteArray &bytes)
{
    const QString path = inputFile("taxonomy.json", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    // The classifier is one object for the whole process and is loaded anew for each input. The
    // sample row is classified only after an accepted load, so that the new rules are put to work
    // and not merely parsed.
    IngredientTaxonomyClassifier &classifier = IngredientTaxonomyClassifier::instance();
    const OperationStatus status = classifier.loadRules(path);
    if (!status)
        return status.code.isEmpty() ? QStringLiteral("refused without a code") : QString();
    Ingredient ingredient = fixtureIngredient("krill_meal", "Krill Meal", "dry");
    // Category and tags are filled in to give rules on these fields something to match.
    ingredient.category = QStringLiteral("Fishmeal");
    ingredient.functionalTags = QStringLiteral("attractor|protein");
    classifier.classify(ingredient);
    return QString();
}

// Loads the database from the input and, if it was accepted, uses its entries to enrich one row.
// The outcome of that last step is not judged; it is there to run the lookup on loaded data.
QString runIntelligenceDb(const QByteArray &bytes)
{
    const QString path = inputFile("intelligence.json", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    IngredientIntelligenceDb db;
    const OperationStatus status = db.loadFile(path);
    if (!status) {
        // The database is new for each input, so entries after a refusal can come only from the
        // refused file.
        if (db.size() != 0)
            return QStringLiteral("a refused file filled the database");
        return status.code.isEmpty() ? QStringLiteral("refused without a code") : QString();
    }
    Ingredient ingredient = fixtureIngredient("krill_meal", "Krill Meal", "dry");
    IngredientRecognizer::enrichIngredient(ingredient, db.map());
    return QString();
}

QString runSynergyRecords(const QByteArray &bytes)
{
    const QString path = inputFile("synergies.json", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    SynergyRecordsLoader loader;
    const OperationStatus status = loader.load(path);
    // Two signs of a reason are needed together: a code for the program and at least one listed
    // error.
    if (!status && (status.code.isEmpty() || loader.errors().isEmpty()))
        return QStringLiteral("refused without naming why");
    return QString();
}

// This parser returns no status, so there is no refusal to check. Whatever map it gives for the
// bytes, even an empty one, must come back unchanged after being written as JSON.
QString runLearningFile(const QByteArray &bytes)
{
    const QMap<QString, QString> learned = IngredientRecognizer::parseLearningFile(bytes);
    QJsonObject root;
    // Map keys are unique, so no insert replaces an earlier entry and the object holds exactly
    // what was learned.
    for (auto it = learned.constBegin(); it != learned.constEnd(); ++it)
        root.insert(it.key(), it.value());
    if (IngredientRecognizer::parseLearningFile(QJsonDocument(root).toJson()) != learned)
        return QStringLiteral("written learned categories do not read back");
    return QString();
}

QString runUserMeta(const QByteArray &bytes)
{
    const QString path = inputFile("user_meta.json", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    IngredientUserMetaStore store;
    const OperationStatus status = store.load(path);
    if (!status) {
        // The store was made for this input, so entries left after a refusal would be half of a
        // file that did not count.
        if (store.size() != 0)
            return QStringLiteral("a refused file left entries");
        return status.code.isEmpty() ? QStringLiteral("refused without a code") : QString();
    }
    return QString();
}


// A file loader must leave its output alone when it refuses, and what it read
// must survive being written and read again.
template <typename Record, typename Load, typename Parse, typename Write>
QString runLoadAndReadBack(const char *fileName, const QByteArray &bytes, Load load, Parse parse, Write write,
                           const QString &changedOnRefusal, const QString &noReadBack)
{
    const QString path = inputFile(fileName, bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    // A default record stands in for data the caller already had; a loader that clears its output
    // before it has read the file is caught by the size.
    QList<Record> records(1);
    const OperationStatus status = load(path, records);
    if (!status) {
        if (records.size() != 1)
            return changedOnRefusal;
        return refusedWithoutMessage(status);
    }
    QList<Record> again;
    // Only the first read goes through the path. The second parses the written bytes directly, so
    // it tests writer and parser without the file handling of the loader.
    if (!parse(write(records), again) || again.size() != records.size())
        return noReadBack;
    return QString();
}

QString runRecipeFamiliesFile(const QByteArray &bytes)
{
    return runLoadAndReadBack<RecipeFamily>(
        "recipes_autosave.json", bytes,
        [](const QString &path, QList<RecipeFamily> &out) { return loadRecipeFamiliesJson(path, out); },
        [](const QByteArray &json, QList<RecipeFamily> &out) { return parseRecipeFamiliesJson(json, out); },
        [](const QList<RecipeFamily> &records) { return serializeRecipeFamiliesJson(records); },
        QStringLiteral("a refused file changed the families"), QStringLiteral("written families do not read back"));
}

QString runBatchesFile(const QByteArray &bytes)
{
    return runLoadAndReadBack<BatchRecord>(
        "batches.json", bytes,
        [](const QString &path, QList<BatchRecord> &out) { return loadBatchHistoryJson(path, out); },
        [](const QByteArray &json, QList<BatchRecord> &out) { return parseBatchHistoryJson(json, out); },
        [](const QList<BatchRecord> &records) { return batchHistoryJson(records); },
        QStringLiteral("a refused file changed the history"), QStringLiteral("a written history does not read back"));
}

// Goes through the recovering loader, which answers with an outcome as well as a status. A log
// that did not load must leave the records alone and give both a notice for the user and a reason.
QString runProductionLogFile(const QByteArray &bytes)
{
    // The loader moves a damaged file aside and leaves a notice marker: every
    // input gets a folder of its own so no earlier input's files are found.
    QDir folder(scratchPath("production"));
    // Clearing comes before making the folder anew; files set aside for an earlier input would
    // otherwise still lie beside this one and could change the outcome.
    folder.removeRecursively();
    if (!folder.mkpath(QStringLiteral(".")))
        return QStringLiteral("the input folder could not be made");
    const QString path = folder.filePath(QStringLiteral("production_log.json"));
    {
        // The block closes the file before the loader runs, so all bytes are on disk and no open
        // handle stands in the way when the loader moves the file.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QStringLiteral("the input file could not be written");
    }
    QList<ProductionRecord> records(1);
    const DataFileRecoveryResult result = loadProductionLogFile(path, records);
    // The outcome is asked, not the status: anything but Loaded counts as not read.
    if (result.outcome != DataFileRecoveryOutcome::Loaded) {
        if (records.size() != 1)
            return QStringLiteral("a log that was not read changed the records");
        if (result.message.trimmed().isEmpty() || result.status.message.trimmed().isEmpty())
            return QStringLiteral("a log that was not read has no notice or no reason");
        return QString();
    }
    // Outcome and status must agree, or a caller that asks only one of them would judge a loaded
    // log wrongly.
    if (!result.status)
        return QStringLiteral("a loaded log carries a failed status");
    QList<ProductionRecord> again;
    if (!parseProductionLogJson(productionLogJson(records), again) || again.size() != records.size())
        return QStringLiteral("a written log does not read back");
    return QString();
}

// The id marks a profile as the caller's own, so both a replaced and an emptied output can be
// recognised after a refusal.
ReferenceProfile sentinelProfile()
{
    ReferenceProfile profile;
    profile.profileId = kSentinelId;
    return profile;
}

// Reads a profile store into two outputs, profiles and notes, each holding a sentinel. A refusal
// must leave both, so a reader that adds notes before it finds the fault is reported.
QString runReferenceProfileStore(const QByteArray &bytes)
{
    const QString path = inputFile("reference_profiles.json", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    QList<ReferenceProfile> profiles{sentinelProfile()};
    QStringList notes{kSentinelId};
    const OperationStatus status = readReferenceProfileStoreFile(path, &profiles, &notes);
    if (!status) {
        if (profiles.size() != 1 || profiles.first().profileId != kSentinelId || notes != QStringList{kSentinelId})
            return QStringLiteral("a refused store changed the profiles");
        return refusedWithoutMessage(status);
    }
    QList<ReferenceProfile> again;
    QStringList againNotes;
    // Notes are welcome on the first read, where the input may be odd. A store the program wrote
    // itself must read back without any, and with as many profiles as went in.
    if (!readReferenceProfileStore(writeReferenceProfileStore(profiles), &again, &againNotes)
        || again.size() != profiles.size() || !againNotes.isEmpty())
        return QStringLiteral("a written store does not read back with the same profiles");
    return QString();
}

// Previews the input against the shared profile library. A filled error text means the file as a
// whole was refused; problems of single profiles arrive as issues and leave the error text empty.
QString runReferenceProfileImport(const QByteArray &bytes)
{
    const ReferenceProfileImportPreview preview =
        previewReferenceProfileImport(ReferenceProfileLibrary::instance(), bytes);
    if (!preview.error.isEmpty()) {
        if (preview.ok || !preview.profiles.isEmpty())
            return QStringLiteral("a refused file gave profiles");
        // Only these two limits must bring a message of their own. For other errors the code in
        // preview.error is enough.
        const bool overLimit = preview.error == QLatin1String("file_too_large")
                               || preview.error == QLatin1String("json_too_deep");
        if (overLimit && preview.errorMessage.trimmed().isEmpty())
            return QStringLiteral("a file over the limits was refused without a message");
        return QString();
    }
    // A preview may hold faulty profiles as long as it is not marked ok.
    if (preview.ok && firstReferenceProfileError(preview.issues).has_value())
        return QStringLiteral("a preview with an error passed");
    // What was previewed, written as a store, previews again to the same profiles.
    const QByteArray written = QJsonDocument(writeReferenceProfileStore(preview.profiles)).toJson();
    const ReferenceProfileImportPreview again =
        previewReferenceProfileImport(ReferenceProfileLibrary::instance(), written);
    // Previews that are not ok come here too: their profiles must survive writing as well, but
    // only the count and the error text are compared, not the verdict.
    if (!again.error.isEmpty() || again.profiles.size() != preview.profiles.size())
        return QStringLiteral("previewed profiles written as a store do not preview again: %1").arg(again.error);
    return QString();
}

QString runReferenceProfileBuiltIn(const QByteArray &bytes)
{
    const QString path = inputFile("builtin_profile.json", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    ReferenceProfile profile = sentinelProfile();
    // Reading and validating are separate steps: a refusal must leave the sentinel in place and
    // give a code, while an accepted profile still has to pass the validator below.
    if (const OperationStatus read = readBuiltInReferenceProfileFile(path, &profile); !read) {
        if (profile.profileId != kSentinelId)
            return QStringLiteral("a refused file changed the profile");
        return read.code.trimmed().isEmpty() ? QStringLiteral("refused without a reason") : QString();
    }
    if (!validateReferenceProfile(profile).ok)
        return QStringLiteral("an accepted built-in profile does not validate");
    return QString();
}

// The database is shared by the whole process, so its state carries over between inputs.
QString runRelationships(const QByteArray &bytes)
{
    const QString path = inputFile("relationships.json", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    IngredientRelationshipDatabase &database = IngredientRelationshipDatabase::instance();
    const OperationStatus status = database.load(path, {});
    if (!status) {
        // After a refusal it must be empty, even when an earlier input had loaded well. Old
        // relationships must not pass for those of the refused file.
        if (database.isLoaded() || !database.activeRelationships().isEmpty())
            return QStringLiteral("a refused file left relationships");
        return status.code.isEmpty() ? QStringLiteral("refused without a code") : QString();
    }
    return QString();
}

QString runFunctionalSystems(const QByteArray &bytes)
{
    // The same bytes as the systems file, then as the rules beside the shipped systems.
    const QString path = inputFile("functional_systems.json", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    FunctionalSystemRegistry &registry = FunctionalSystemRegistry::instance();
    // The rules path names a file this target does not write, so only the systems file decides the
    // result of this first load.
    const OperationStatus systems = registry.load(path, scratchPath("no_rules.json"), {});
    if (!systems) {
        if (registry.loaded() || !registry.activeSystems().isEmpty())
            return QStringLiteral("a refused systems file left systems");
        // A refusal with a code does not end the run: the same bytes still have to be tried as
        // rules.
        if (systems.code.isEmpty())
            return QStringLiteral("refused without a code");
    }
    const QString shippedSystems = QStringLiteral(QVN_SOURCE_DATA_DIR "/functional_systems.json");
    // Rules are optional beside the systems: however broken the input is as a rules file, the
    // shipped systems must load.
    const OperationStatus rules = registry.load(shippedSystems, path, {});
    if (!rules)
        return QStringLiteral("the shipped systems were refused beside these rules: %1").arg(rules.code);
    return QString();
}

QString runInteractionFamilies(const QByteArray &bytes)
{
    const QString path = inputFile("interaction_families.json", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    InteractionFamilies &families = InteractionFamilies::instance();
    const OperationStatus status = families.load(path);
    if (!status) {
        // The registry outlives the input, so this also shows whether a refusal clears the
        // families of an earlier, accepted file.
        if (families.familyCount() != 0)
            return QStringLiteral("a refused file left families");
        return status.code.isEmpty() ? QStringLiteral("refused without a code") : QString();
    }
    // A file without any family has to be refused, not accepted as an empty set.
    if (families.familyCount() == 0)
        return QStringLiteral("an accepted file has no family");
    return QString();
}

// Ties the status to the overlay's own fields. A refusal needs loaded to be false and a reason in
// error; an acceptance needs loaded to be true.
QString checkOverlay(const FunctionalKnowledgeOverlay &overlay, const OperationStatus &status)
{
    if (!status && (overlay.loaded || overlay.error.trimmed().isEmpty()))
        return QStringLiteral("a refused overlay is loaded or names no reason");
    if (status && !overlay.loaded)
        return QStringLiteral("an accepted overlay is not loaded");
    return QString();
}

QString runFunctionalKnowledge(const QByteArray &bytes)
{
    // One file, read as each of the four documents: technical and plain, base and overlay.
    const QString path = inputFile("functional_knowledge.json", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    // The base files are loaded into shared stores, and a refusal needs only a message. The run
    // goes on after it, because the same bytes may still be one of the other documents.
    const OperationStatus base = IngredientFunctionalKnowledgeStore::instance().load(path);
    if (!base && base.message.trimmed().isEmpty())
        return QStringLiteral("a refused base file names no reason");
    const OperationStatus plain = IngredientFunctionalKnowledgePlainStore::instance().load(path);
    if (!plain && plain.message.trimmed().isEmpty())
        return QStringLiteral("a refused plain base file names no reason");
    FunctionalKnowledgeOverlay overlay;
    // The overlay is passed by reference and is filled while the second argument is worked out.
    // Both happen before checkOverlay() starts, so it sees the finished state.
    QString broken = checkOverlay(overlay, IngredientFunctionalKnowledgeStore::loadOverlay(overlay, path));
    if (!broken.isEmpty())
        return broken;
    // A second overlay keeps what the first load set from deciding the check of the second.
    FunctionalKnowledgeOverlay plainOverlay;
    return checkOverlay(plainOverlay, IngredientFunctionalKnowledgePlainStore::loadOverlay(plainOverlay, path));
}

QString runWorkspaceLayout(const QByteArray &bytes)
{
    const QString path = inputFile("recipes_workspace_layout.json", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    const RecipesWorkspaceLayoutLoadResult read = loadRecipesWorkspaceLayout(path);
    // A diagnostic is wanted for every outcome, success included, so it is tested before the
    // status.
    if (read.diagnostic.trimmed().isEmpty())
        return QStringLiteral("a read names no outcome");
    // Only a full read or one that partly fell back to defaults goes on to be written; other
    // outcomes end here without a finding.
    if (read.status != RecipesWorkspaceLayoutOk && read.status != RecipesWorkspaceLayoutPartialFallback)
        return QString();
    // Whatever was taken, defaults included, is a layout the writer accepts and reads back.
    const RecipesWorkspaceLayout layout{read.schemaVersion, read.myRecipes, read.recipeLab};
    const QString copy = scratchPath("recipes_workspace_layout-again.json");
    if (const OperationStatus saved = saveRecipesWorkspaceLayout(copy, layout); !saved)
        return QStringLiteral("a layout that was read cannot be written: %1").arg(saved.message);
    const RecipesWorkspaceLayoutLoadResult again = loadRecipesWorkspaceLayout(copy);
    // A partial fallback is good enough for the input but not for the program's own output, which
    // has to read back in full.
    if (again.status != RecipesWorkspaceLayoutOk)
        return QStringLiteral("a written layout reads back as %1").arg(again.diagnostic);
    return QString();
}

// Reads a recipe file and collects the profile references of each family in it. The references
// themselves are not judged; the step makes the scan walk whatever the reader let through.
QString runProfileUsageScan(const QByteArray &bytes)
{
    const QString path = inputFile("recipes_scan.json", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    // Here the rule differs from the other readers: a refusal must empty the list, so the default
    // family put in beforehand has to be gone.
    QList<RecipeFamily> families(1);
    if (const OperationStatus read = readRecipeFamiliesFile(path, &families); !read) {
        if (!families.isEmpty())
            return QStringLiteral("a refused file left families");
        return read.message.trimmed().isEmpty() ? QStringLiteral("refused without a reason") : QString();
    }
    ProfileUsageScan scan;
    for (const RecipeFamily &family : std::as_const(families))
        collectFamilyProfileReferences(scan, family, path, ReferenceOwnerKind::ActiveRecipe, QString());
    return QString();
}

// Checks the lot store on two levels: first the JSON object the file reader gives, then the typed
// lots and ledger that InventoryService makes of it. Each level is written to a file of its own
// name and read again.
QString runLotStore(const QByteArray &bytes)
{
    const QString path = inputFile("inventory_lots.json", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    // The object holds a key named after the sentinel, so an emptied, extended or replaced object
    // differs from it.
    const QJsonObject sentinel{{kSentinelId, true}};
    QJsonObject root = sentinel;
    const OperationStatus status = readInventoryLotFile(path, &root);
    if (!status) {
        if (root != sentinel)
            return QStringLiteral("a refused file changed the lot store");
        return refusedWithoutMessage(status);
    }
    const QString copy = inputFile("inventory_lots-again.json", QJsonDocument(root).toJson(QJsonDocument::Indented));
    QJsonObject again;
    // The whole object is compared, not just its size, because at this level nothing is
    // interpreted and so nothing may change.
    if (copy.isEmpty() || !readInventoryLotFile(copy, &again) || again != root)
        return QStringLiteral("a written lot store does not read back");

    // The typed store and ledger, as the session reads them: what they write
    // must read back to the same records.
    InventoryService inventory;
    // The file reader accepts more than the session can use. A refusal at this point is no
    // finding, and the checks on the typed records do not apply.
    if (!inventory.restoreFromLotFile(root))
        return QString();
    const QByteArray written = inventoryLotFileContent(inventory.lotStore(), inventory.ledger());
    const QString typedCopy = inputFile("inventory_lots-typed.json", written);
    QJsonObject typedRoot;
    if (typedCopy.isEmpty() || !readInventoryLotFile(typedCopy, &typedRoot))
        return QStringLiteral("a written typed lot store cannot be read");
    InventoryService reread;
    if (!reread.restoreFromLotFile(typedRoot))
        return QStringLiteral("a written typed lot store is refused");
    // The comparison is between the two services, not with the root read from the input: the first
    // restore may drop or reshape what it does not know, but a second one must change nothing
    // further.
    if (reread.lotFileObject() != inventory.lotFileObject())
        return QStringLiteral("a written typed lot store or ledger reads back differently");
    return QString();
}

// Follows the price file through the reader, which hands over bytes, and then through the store,
// which interprets them. The reader must accept only what the store can restore.
QString runSupplierPrices(const QByteArray &bytes)
{
    const QString path = inputFile("supplier_prices.json", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    const QByteArray sentinel = kSentinelId.toUtf8();
    QByteArray content = sentinel;
    const OperationStatus status = readSupplierPriceFile(path, &content);
    if (!status) {
        if (content != sentinel)
            return QStringLiteral("a refused file changed the price store");
        return refusedWithoutMessage(status);
    }
    // The content is compared byte for byte, since the reader is to judge the file and not to
    // rewrite it.
    if (content != bytes)
        return QStringLiteral("the price store is not kept as written");
    // What the session reads from it survives being written and read again.
    SupplierPriceIntelligence prices;
    if (!prices.restore(content))
        return QStringLiteral("a file the reader accepted does not become a store");
    SupplierPriceIntelligence again;
    // The written content need not equal the input, but the two stores must be equal.
    if (!again.restore(prices.content()) || !(again.store() == prices.store()))
        return QStringLiteral("a written price store does not read back");
    return QString();
}

// Writes the input as the notice marker that belongs to a data file. The data file itself is not
// written here, because the notice is read from the marker.
QString runRecoveryMarker(const QByteArray &bytes)
{
    const QString path = scratchPath("recovered.json");
    const QString marker = pendingDataFileNoticePath(path);
    {
        // The block closes the marker before it is read, so the reader sees all its bytes and is
        // able to remove the file.
        QFile file(marker);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return QStringLiteral("the marker could not be written");
    }
    const DataFileRecoveryResult result = pendingDataFileNotice(path);
    // Loaded stands for "nothing to tell". Then the marker must be gone, or each later start would
    // read the same useless file again.
    if (result.outcome == DataFileRecoveryOutcome::Loaded) {
        if (result.fromEarlierStart)
            return QStringLiteral("a marker naming no notice counts as an earlier start");
        if (QFileInfo::exists(marker))
            return QStringLiteral("a marker naming no notice was kept");
        return QString();
    }
    if (!result.fromEarlierStart || !result.needsNotice())
        return QStringLiteral("a marker's notice is not marked as from an earlier start");
    // A marker with a notice has to outlive the reading: if the program ended before the notice
    // was shown, a dropped marker would lose it.
    if (!QFileInfo::exists(marker))
        return QStringLiteral("a marker naming a notice was dropped before it was shown");
    return QString();
}

QString runWindowState(const QByteArray &bytes)
{
    const QString path = inputFile("ui_state.bin", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    SavedWindowState state;
    // Within the cap a file is read, or refused as garbage (the window then opens as on a first start).
    if (const OperationStatus read = readWindowStateFile(path, state); !read)
        return bytes.size() > kWindowStateFileMaxBytes || read.code == QLatin1String("window_state_damaged")
                   ? QString()
                   : QStringLiteral("a file within the cap was not read");
    // The copy is written twice in this run, first with the state that was read and then with one
    // made from the bytes; each read follows its own write.
    const QString copy = scratchPath("ui_state-again.bin");
    if (!writeWindowStateFile(copy, state))
        return QStringLiteral("a state that was read cannot be written");
    SavedWindowState again;
    if (!readWindowStateFile(copy, again) || again.geometry != state.geometry || again.state != state.state
        || again.currentTab != state.currentTab || again.maximized != state.maximized)
        return QStringLiteral("a written state does not read back");
    // The file has no magic or checksum and the reader only splits it into four
    // fields; the blobs mean something to the window alone. So the other way
    // round as well: the same bytes as the fields a window hands over.
    SavedWindowState made;
    // With 9 bytes the geometry gets the first 4 and the state the other 5, the tab is read from
    // the first 4 bytes, and maximized is true because 9 is odd.
    const qsizetype half = bytes.size() / 2;
    made.geometry = bytes.left(half);
    made.state = bytes.mid(half);
    // Reading a 32-bit number needs four bytes. Shorter inputs use their length instead, so
    // nothing is read past the end.
    made.currentTab = bytes.size() >= 4 ? qFromBigEndian<qint32>(bytes.constData()) : qint32(bytes.size());
    made.maximized = bytes.size() % 2 == 1;
    SavedWindowState back;
    if (!writeWindowStateFile(copy, made) || !readWindowStateFile(copy, back) || back.geometry != made.geometry
        || back.state != made.state || back.currentTab != made.currentTab || back.maximized != made.maximized)
        return QStringLiteral("a window's state does not read back as it was written");
    return QString();
}

// Used for texts that must not be blank. The logo path may be empty and therefore has a check of
// its own.
QString checkBrandingText(const QString &text, const char *what)
{
    if (text.isEmpty() || text != text.trimmed())
        return QStringLiteral("a loaded %1 is blank or untrimmed").arg(QLatin1String(what));
    if (text.size() > kLabelBrandingTextMaxChars)
        return QStringLiteral("a loaded %1 is over the cap").arg(QLatin1String(what));
    return QString();
}

// The same bytes as the settings store the branding is read from and as a logo file.
QString runLabelBranding(const QByteArray &bytes)
{
    const QString path = inputFile("branding.conf", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    // Declared outside the block because the edit values are needed after the settings object that
    // gave them is gone.
    LabelBrandingEdit edit;
    {
        const QSettings store(path, QSettings::IniFormat);
        LabelBranding branding;
        const OperationStatus status = loadLabelBranding(store, &branding);
        // Only a failure without a message ends here. One with a message goes on, since the texts
        // in branding must be usable whether or not the load succeeded.
        if (!status && status.message.trimmed().isEmpty())
            return refusedWithoutMessage(status);
        for (const QString &fault : {checkBrandingText(branding.name, "brand name"),
                                     checkBrandingText(branding.footer, "footer")}) {
            if (!fault.isEmpty())
                return fault;
        }
        // Unlike the name and the footer, this path may be empty, and an empty text passes both
        // comparisons.
        if (branding.logoPath != branding.logoPath.trimmed() || branding.logoPath.size() > kLabelBrandingTextMaxChars)
            return QStringLiteral("a loaded logo path is untrimmed or over the cap");
        edit = labelBrandingEditValues(store);
    }
    const QString copy = scratchPath("branding-again.conf");
    // QSettings keeps the keys already in a file, so a value left by an earlier input would show
    // up in the read-back below.
    QFile::remove(copy);
    {
        QSettings again(copy, QSettings::IniFormat);
        const QVariantMap changes = labelBrandingChanges(edit);
        for (auto it = changes.constBegin(); it != changes.constEnd(); ++it) {
            // A null value in the changes means that the key is to be taken out, not that an empty
            // value is stored.
            if (it.value().isNull())
                again.remove(it.key());
            else
                again.setValue(it.key(), it.value());
        }
        // Writes the changes out before the file is opened again through another QSettings object.
        again.sync();
    }
    const LabelBrandingEdit back = labelBrandingEditValues(QSettings(copy, QSettings::IniFormat));
    // A logo path of blanks is expected to come back as empty; any other path must come back
    // exactly as it was, with the blanks around it.
    const QString storedLogo = edit.logoPath.trimmed().isEmpty() ? QString() : edit.logoPath;
    if (back.name != edit.name || back.footer != edit.footer || back.logoPath != storedLogo)
        return QStringLiteral("stored branding does not read back");

    // From here on the same file is read as a logo. The array starts empty, so bytes in it after a
    // refusal would come from the refused file.
    QByteArray logo;
    const OperationStatus read = readBrandingLogo(path, &logo);
    if (!read) {
        if (!logo.isEmpty())
            return QStringLiteral("a refused logo left bytes behind");
        return refusedWithoutMessage(read);
    }
    if (logo != bytes)
        return QStringLiteral("the logo bytes read differ from the file");
    return QString();
}

QString runIngredientNames(const QByteArray &bytes)
{
    const QString path = inputFile("translations.json", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    // Keys are stored lower-cased, so no file can give this one.
    const QString earlier = QStringLiteral("EARLIER TABLE");
    // The rule here is the opposite of a sentinel that must stay: a file that was read has to
    // replace the table, so the earlier entry must be gone. After a refusal the table is not
    // looked at.
    IngredientTranslationTable table;
    table.insert(earlier, IngredientTranslation());
    const OperationStatus status = IngredientNameLocalizer::loadTranslationFile(table, path);
    if (!status)
        return refusedWithoutMessage(status);
    if (table.contains(earlier))
        return QStringLiteral("a file that was read kept the earlier table");
    return QString();
}

// Parses a manifest under a fixed policy and time. Every verdict must give a detail, an accepted
// one must obey the policy, and the notes renderer is run on the raw bytes whatever the verdict
// was.
QString runUpdateManifest(const QByteArray &bytes)
{
    const ReleasePolicy policy(QStringLiteral("updates.example.org"));
    // A fixed time keeps a run repeatable; no manifest the fuzzer makes is signed, so the dates are never reached.
    const ManifestFreshness freshness{QDateTime(QDate(2027, 1, 2), QTime(8, 0), Qt::UTC), QDateTime()};
    const ManifestParseResult result = parseUpdateManifest(bytes, QStringLiteral("1.2"), policy, freshness);
    // Both verdicts mean the manifest was accepted, so the rules for its contents apply even when
    // there is no newer release to offer.
    const bool verdict = result.status == ManifestParseResult::Status::UpdateAvailable
        || result.status == ManifestParseResult::Status::NoUpdate;
    if (result.detail.isEmpty())
        return QStringLiteral("a manifest verdict without a detail");
    if (verdict) {
        // Whatever passed must pass the download rules it claims.
        if (!policy.allowsDownload(QUrl(result.info.downloadUrl, QUrl::TolerantMode)))
            return QStringLiteral("an accepted manifest names an address outside the release policy");
        // A SHA-256 digest has 32 bytes, which makes 64 hexadecimal characters. Lower case gives
        // each digest one spelling, so that a plain text comparison works.
        if (result.info.sha256.size() != 64 || result.info.sha256 != result.info.sha256.toLower())
            return QStringLiteral("an accepted manifest kept a digest that is not 64 lower-case digits");
        // The rendered text must begin and end as one document, so notes that close it early or
        // write past its end are noticed at the borders.
        const QString html = ReleaseNotes::renderChangelogHtml(result.info.releaseNotes);
        if (!html.startsWith(QLatin1String("<html>")) || !html.endsWith(QLatin1String("</html>")))
            return QStringLiteral("release notes rendered outside one document");
    }
    // The notes renderer takes any text (a manifest's notes are outside input too).
    const QString notes = ReleaseNotes::renderChangelogHtml(QString::fromUtf8(bytes.left(64 * 1024)));
    if (notes.contains(QLatin1String("<script")))
        return QStringLiteral("release notes let markup through unescaped");
    return QString();
}

// Takes an archive through three layers: the listing, the reading of each entry and the restore
// preview. Refusals are allowed in each, but they need a message and must leave nothing behind.
QString runBackupArchive(const QByteArray &bytes)
{
    const QString path = inputFile("backup.zip", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    QList<ArchiveEntryInfo> entries;
    const OperationStatus listed = listArchiveEntries(path, entries);
    // Entries after a refused listing are the worse finding, because a caller could go on to read
    // them, so they are reported in place of a missing message.
    if (!listed)
        return entries.isEmpty() ? refusedWithoutMessage(listed) : QStringLiteral("a refused archive listed entries");
    if (entries.size() > SafeZipArchive::kMaxEntries)
        return QStringLiteral("more entries than the limit were accepted");
    for (const ArchiveEntryInfo &entry : std::as_const(entries)) {
        // A folder entry has no content to read, so the size rules are applied to files only.
        if (entry.isDirectory)
            continue;
        if (entry.uncompressedSize > SafeZipArchive::kMaxEntryBytes)
            return QStringLiteral("an entry over the size limit was accepted");
        QByteArray data;
        const OperationStatus read = readArchiveEntryAt(path, entry, data);
        // The size limit was tested on the size the listing gave, so the data must have exactly
        // that size; otherwise the limit would say nothing about the bytes that were unpacked.
        if (read.ok && data.size() != entry.uncompressedSize)
            return QStringLiteral("an entry read more or less than its checked size");
        if (!read.ok && read.message.isEmpty())
            return QStringLiteral("a refused entry read without a message");
    }
    // The preview reads the archive as a backup and must write nothing into the data folder.
    const QString dataFolder = scratchPath("backup_data");
    // The folder is emptied first, so anything found after the preview was put there by this
    // preview.
    QDir(dataFolder).removeRecursively();
    QDir().mkpath(dataFolder);
    RestorePreview preview;
    const OperationStatus previewed =
        BackupArchiveService::previewRestore({dataFolder, scratchPath("backup_safety"), QString(), QString()}, path,
                                             preview);
    // This is asked before the status is looked at, so a preview that refuses the archive may not
    // leave files either. Hidden files and folders count too.
    if (!QDir(dataFolder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        return QStringLiteral("the preview wrote into the data folder");
    // An accepted preview promises that a restore can follow, which takes all three: leave to
    // apply it, at least one file to restore and no blocked entry.
    if (previewed.ok && (!preview.canApply || preview.restorableCount < 1 || !preview.blockedEntries.isEmpty()))
        return QStringLiteral("an accepted preview has nothing to restore or blocked entries");
    return previewed.ok ? QString() : refusedWithoutMessage(previewed);
}

// Parsing and validating are separate here: a manifest may parse and still be refused by
// validateAll(). Both kinds are written and read again.
QString runBackupManifest(const QByteArray &bytes)
{
    const BackupManifest manifest = BackupManifest::fromJson(bytes);
    if (!manifest.parsed)
        return manifest.error.isEmpty() ? QStringLiteral("an unread manifest has no error") : QString();
    const OperationStatus valid = manifest.validateAll();
    if (!valid && valid.message.isEmpty())
        return QStringLiteral("a refused manifest has no message");
    const BackupManifest again = BackupManifest::fromJson(manifest.toJson());
    if (!again.parsed || again.files.size() != manifest.files.size())
        return QStringLiteral("a written manifest does not read back");
    // The verdict has to survive the round trip in both directions; a refused manifest that passes
    // after being written would have lost the reason for its refusal.
    if (again.validateAll().ok != valid.ok)
        return QStringLiteral("a written manifest validates differently");
    return QString();
}

QString runDataHealthFiles(const QByteArray &bytes)
{
    // The same bytes as each data file the health checks parse themselves; every check
    // must give at least one finding with an id and a message, and change nothing.
    const struct
    {
        const char *name;
        // A pointer to a member function lets one loop run all the checks. Each name goes with the
        // check for that kind of file, and the same bytes are written under each name.
        void (DataHealthChecker::*check)(const QString &);
    } files[] = {{"production_log.json", &DataHealthChecker::checkProductionLog},
                 {"batches.json", &DataHealthChecker::checkBatchHistory},
                 {"settings.json", &DataHealthChecker::checkSettings},
                 {"recipe_lab_autosave.json", &DataHealthChecker::checkRecipeLabAutosave},
                 {"inventory_autosave.csv", &DataHealthChecker::checkInventoryAutosave},
                 {"recipes_workspace_layout.json", &DataHealthChecker::checkRecipesWorkspaceLayout},
                 {"ingredients.json", &DataHealthChecker::checkIngredientCatalog}};
    for (const auto &file : files) {
        const QString path = inputFile(file.name, bytes);
        if (path.isEmpty())
            return QStringLiteral("the input file could not be written");
        // A new checker for each file keeps its findings apart, so an empty result cannot be
        // covered by findings on the file before.
        DataHealthChecker checker;
        (checker.*file.check)(path);
        if (checker.results().isEmpty())
            return QStringLiteral("the check of %1 found nothing at all").arg(QLatin1String(file.name));
        for (const DataHealthResult &result : checker.results()) {
            if (result.id.isEmpty() || result.message.isEmpty())
                return QStringLiteral("a finding on %1 has no id or message").arg(QLatin1String(file.name));
        }
        // Reading the file again after the check shows that it only looked: a repaired, moved or
        // deleted file fails here.
        QFile again(path);
        if (!again.open(QIODevice::ReadOnly) || again.readAll() != bytes)
            return QStringLiteral("the check of %1 changed the file").arg(QLatin1String(file.name));
    }
    return QString();
}

// Sends one page through the generic extractor, then through the service without an adapter, and
// last through the parsers for pack sizes and prices. The first two must agree on the status and
// on the number of offers.
QString runPricePage(const QByteArray &bytes)
{
    const SupplierPriceExtractionResult result = SupplierPriceExtraction::extractStructuredWeb(bytes);
    if (!isKnownSupplierPriceCheckStatus(int(result.status)))
        return QStringLiteral("a page gave an unknown status");
    if (bytes.size() > SupplierPriceExtraction::kMaxPageBytes
        && (result.status != SupplierPriceCheckStatus::OversizedResponse || !result.candidates.isEmpty()))
        return QStringLiteral("a page over the size cap was read");
    // Index 0 is allowed even when there are no offers. Any other index must lie in the list: with
    // two offers 1 passes and 2 fails.
    if (result.selectedIndex < 0 || (result.selectedIndex > 0 && result.selectedIndex >= result.candidates.size()))
        return QStringLiteral("the selected offer is outside the list");
    for (const SupplierPriceCandidate &candidate : result.candidates) {
        // Asking for "not above 0" also catches NaN, which a test for "0 or below" would let
        // through. Infinity needs the second test.
        if (!(candidate.price > 0.0) || !std::isfinite(candidate.price))
            return QStringLiteral("an offer without a usable price was kept");
    }
    // The service's reader without an adapter is the generic reader behind the same cap.
    const SupplierPriceCheckOutcome parsed = SupplierPriceService::parseResponse(bytes, nullptr);
    if (parsed.status != result.status || parsed.candidates.size() != result.candidates.size())
        return QStringLiteral("the service reads a page differently from the generic reader");
    // The text parsers see the same bytes, line by line as titles and prices.
    const QString text = QString::fromUtf8(bytes.left(64 * 1024));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // The outputs are set anew for each line, so a value from the line before cannot pass for
        // a result of this one.
        double amount = 0.0;
        QString unit;
        // A line that holds no pack size is the usual case and no finding; the outputs are judged
        // only when the parser says it read one.
        if (SupplierPriceExtraction::parsePackSize(line, &amount, &unit) && (!(amount > 0.0) || unit.isEmpty()))
            return QStringLiteral("a pack size without amount or unit was read");
        bool ok = false;
        const double price = SupplierPriceExtraction::parsePriceNumber(QJsonValue(line), &ok);
        // A refused price must be 0, so a caller that overlooks the flag does not go on with half
        // a number.
        if (!ok && price != 0.0)
            return QStringLiteral("a refused price number is not 0");
    }
    return QString();
}

// Runs one adapter on a page twice, directly and through the service. The findings start with the
// adapter's display name, because many adapters share this one target.
QString checkAdapterPage(const SupplierPriceAdapter &adapter, const QByteArray &page)
{
    SupplierPriceCandidates candidates;
    QString diagnostic;
    const SupplierPriceCheckStatus status = adapter.parse(page, candidates, diagnostic);
    if (!isKnownSupplierPriceCheckStatus(int(status)))
        return adapter.displayName() + QStringLiteral(": an unknown status");
    for (const SupplierPriceCandidate &candidate : candidates) {
        if (!(candidate.price > 0.0) || !std::isfinite(candidate.price))
            return adapter.displayName() + QStringLiteral(": an offer without a usable price");
    }
    // Ok allows no more than one offer and MultipleVariants needs at least two. Ok without an
    // offer passes, and other statuses say nothing about the number.
    if ((status == SupplierPriceCheckStatus::Ok && candidates.size() > 1)
        || (status == SupplierPriceCheckStatus::MultipleVariants && candidates.size() < 2))
        return adapter.displayName() + QStringLiteral(": the status does not match the offers");
    // Whatever the adapter says, the service's reading ends in a known status.
    const SupplierPriceCheckOutcome outcome = SupplierPriceService::parseResponse(page, &adapter);
    if (!isKnownSupplierPriceCheckStatus(int(outcome.status)))
        return adapter.displayName() + QStringLiteral(": the check ends in an unknown status");
    return QString();
}

// A first byte of 0x80 + n hands the rest to the n-th adapter alone: no text page
// starts with a UTF-8 continuation byte. A saved page as fetched (16 KiB or more:
// the corpus's shop pages) and an empty body are read by every adapter; any other
// input goes to the adapter its first byte picks. `make fuzz` keeps the adapters'
// inputs under 8 KiB, so each fuzzed input costs one adapter, not 63: a page read by
// all of them wins more coverage at a sixtieth of the speed, and the fuzzer would
// drift there.
constexpr uchar kFirstAdapterSelector = 0x80;
constexpr qsizetype kEveryAdapterPageBytes = 16 * 1024;

QString runPriceAdapters(const QByteArray &bytes)
{
    // The service never hands a page over its cap to a shop adapter.
    if (bytes.size() > SupplierPriceService::kMaxBodyBytes)
        return QString();
    // Built at the first call and kept, so that the inputs after it do not pay for making every
    // adapter again.
    static const std::vector<std::unique_ptr<SupplierPriceAdapter>> adapters = createAdapters();
    // An empty page gets 0 here and passes by both choices below, so it reaches the loop over all
    // adapters.
    const uchar first = bytes.isEmpty() ? 0 : uchar(bytes.at(0));
    // 0x85 picks adapter 5, and that byte is cut off before parsing. A selector beyond the number
    // of adapters is treated as page content and goes on to the rules below.
    if (first >= kFirstAdapterSelector && std::size_t(first - kFirstAdapterSelector) < adapters.size())
        return checkAdapterPage(*adapters.at(first - kFirstAdapterSelector), bytes.mid(1));
    // The byte is taken modulo the number of adapters and stays part of the page: with 63
    // adapters, a page that starts with "A" (65) goes to number 2.
    if (!bytes.isEmpty() && bytes.size() < kEveryAdapterPageBytes)
        return checkAdapterPage(*adapters.at(first % adapters.size()), bytes);
    for (const std::unique_ptr<SupplierPriceAdapter> &adapter : adapters) {
        // Stops at the first adapter with a fault, so the ones after it are not tried on this
        // page.
        if (const QString fault = checkAdapterPage(*adapter, bytes); !fault.isEmpty())
            return fault;
    }
    return QString();
}

} // namespace

// The one table that joins a target's name to its function. The names must match the listed words
// and the corpus folders, which fuzzTargetMismatches() compares.
const QList<FuzzTarget> &fuzzTargets()
{
    // Built once and not changed afterwards, so references and pointers to its entries stay valid
    // for the whole process.
    static const QList<FuzzTarget> targets{
        {"catalog_csv", runCatalogCsv},
        {"ingredients_json", runIngredientsJson},
        {"recipe_families", runRecipeFamilies},
        {"settings_json", runSettings},
        {"inventory_csv", runInventoryCsv},
        {"number_reader", runNumberReader},
        {"inventory_table_csv", FuzzFileTargets::runInventoryTableCsv},
        {"xlsx_reader", runXlsxReader},
        {"inventory_index_csv", FuzzFileTargets::runInventoryIndexCsv},
        {"inventory_workbook", FuzzFileTargets::runInventoryWorkbook},
        {"batches_json", runBatches},
        {"production_log", runProductionLog},
        {"recipe_import", runRecipeImport},
        {"category_registry", runCategoryRegistry},
        {"taxonomy_rules", runTaxonomyRules},
        {"intelligence_db", runIntelligenceDb},
        {"synergy_records", runSynergyRecords},
        {"learning_file", runLearningFile},
        {"user_meta", runUserMeta},
        {"recipe_families_file", runRecipeFamiliesFile},
        {"batches_file", runBatchesFile},
        {"production_log_file", runProductionLogFile},
        {"production_observations", FuzzFileTargets::runProductionObservations},
        {"reference_profile_store", runReferenceProfileStore},
        {"reference_profile_import", runReferenceProfileImport},
        {"reference_profile_builtin", runReferenceProfileBuiltIn},
        {"relationships", runRelationships},
        {"functional_systems", runFunctionalSystems},
        {"interaction_families", runInteractionFamilies},
        {"functional_knowledge", runFunctionalKnowledge},
        {"workspace_layout", runWorkspaceLayout},
        {"profile_usage_scan", runProfileUsageScan},
        {"lot_store", runLotStore},
        {"supplier_prices", runSupplierPrices},
        {"recovery_marker", runRecoveryMarker},
        {"window_state", runWindowState},
        {"ingredient_names", runIngredientNames},
        {"label_branding", runLabelBranding},
        {"update_manifest", runUpdateManifest},
        {"release_notes", FuzzFileTargets::runReleaseNotes},
        {"backup_archive", runBackupArchive},
        {"backup_manifest", runBackupManifest},
        {"restore_files", FuzzFileTargets::runRestoreFiles},
        {"data_health_files", runDataHealthFiles},
        {"price_page", runPricePage},
        {"price_adapters", runPriceAdapters},
        {"label_logo", FuzzFileTargets::runLabelLogo},
        {"ingredient_picture", FuzzFileTargets::runIngredientPicture},
        {"change_journal", FuzzJournalTargets::runChangeJournal},
        {"pending_restore_marker", FuzzJournalTargets::runPendingRestoreMarker},
    };
    return targets;
}

// Matches the whole name, with case, and gives nullptr for an unknown one; the caller has to test
// for that before it runs the target. The pointer leads into the static table and is not to be
// deleted.
const FuzzTarget *findFuzzTarget(const QString &name)
{
    for (const FuzzTarget &target : fuzzTargets()) {
        if (name == QLatin1String(target.name))
            return &target;
    }
    return nullptr;
}

// Has to run once before any target. The order inside matters: the empty folder is made first,
// then set as the install data folder, and only then is the category registry loaded, so that it
// already finds the override in place.
void prepareFuzzProcess()
{
    // Log lines of the program and of Qt are switched off, since a fuzz run repeats its target so
    // often that they would bury the findings.
    QLoggingCategory::setFilterRules(QStringLiteral("qvn.*=false\nqt.*=false"));
    // The readers get their input from the fuzzer only, never from an installed
    // data folder; and a fuzz program has no application object, so asking Qt
    // for the program's folder would warn at every input.
    const QString noData = scratchPath("no_data");
    QDir().mkpath(noData);
    setInstallDataDirOverride(noData);
    (void)QvnCategoryRegistry::instance().ensureLoaded();
}
