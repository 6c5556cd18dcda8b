/*
 * Feeds arbitrary bytes to the program's readers of stock tables, workbooks, backups, production
 * entries, release notes and pictures, and checks rules their results must keep. A target returns
 * an empty string when its rules held, or a sentence naming the first one broken. A refusal is a
 * valid answer if it carries a message and leaves the result alone. Accepted stock data goes on
 * into an import over a small fixed stock, and several targets also write what they read and read
 * it again. Files go to a scratch folder, and the fixture catalogs are built once and never
 * changed.
 */
#include "FuzzFileTargets.h"

#include "FuzzSupport.h"

#include "catalog/IngredientPictureFile.h"
#include "core/CsvText.h"
#include "core/inventory/InventoryItem.h"
#include "core/xlsx/XlsxReader.h"
#include "inventory/InventoryImport.h"
#include "inventory/InventoryRecords.h"
#include "inventory/InventorySpreadsheets.h"
#include "models/PictureFiles.h"
#include "production/LabelBranding.h"
#include "storage/DataFileTable.h"
#include "storage/ProductionEvidence.h"
#include "support/BackupArchiveService.h"
#include "support/BackupManifest.h"
#include "support/ReleaseNotes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <filesystem>

using FuzzSupport::fixtureCatalog;
using FuzzSupport::inputFile;
using FuzzSupport::refusedWithoutMessage;
using FuzzSupport::scratchPath;

namespace {

// Handed to the importer and the exporter as a function pointer. Both use the catalog's own names,
// so an exported name can be matched when it is read back.
QString displayNameOf(const Ingredient &ingredient)
{
    return ingredient.name;
}

// Asks only that the three amounts are real numbers, not that they lie within the stock limits;
// withinAmountLimits is the stricter test.
bool finite(const InventoryItem &item)
{
    return std::isfinite(item.quantity) && std::isfinite(item.costPerUnit) && std::isfinite(item.minStock);
}

// Krill meal is lot-tracked with this much in its opening lot: no file may change it.
constexpr double kTrackedLotQuantity_g = 2500.0;
// Used both to build the stock and to recognise the tracked item in the result, so the two must
// agree. The fixture catalog therefore needs at least two rows.
constexpr int kTrackedIndex = 1;

/** The stock an import lands on: semolina with a cost and a minimum, krill meal in lots. */
InventoryTransactionContext stockBeforeImport(const IngredientCatalog &catalog)
{
    InventoryTransactionContext context;
    InventoryItem semolina;
    semolina.ingredientIndex = 0;
    semolina.ingredientId = catalog.at(0).id;
    semolina.quantity = 4000.0;
    semolina.unit = QStringLiteral("g");
    semolina.costPerUnit = 0.002;
    semolina.minStock = 1000.0;
    semolina.supplier = QStringLiteral("Mill");
    // Takes semolina's unit, cost, minimum and supplier; only the index, id and quantity differ.
    InventoryItem krill = semolina;
    krill.ingredientIndex = kTrackedIndex;
    krill.ingredientId = catalog.at(kTrackedIndex).id;
    krill.quantity = kTrackedLotQuantity_g;
    // Set apart from the lot store, which the migration below fills. Item and opening lot are
    // given the same constant, so the stock starts out consistent.
    context.items = {semolina, krill};
    // The lot-tracked item the imports meet; without its lot the target would test another fixture.
    if (!InventoryLotStore::migrateWithOpeningLot(&context.lotStore, kTrackedIndex, krill.ingredientId,
                                                  catalog.at(kTrackedIndex).name, krill.ingredientId,
                                                  kTrackedLotQuantity_g, krill.unit, krill.supplier))
        qFatal("the fixture's opening lot was refused");
    return context;
}

// Checks an imported stock by itself, without looking at the file: known rows, one item per
// ingredient, usable numbers and the tracked quantity untouched. Returns the first fault, or an
// empty string.
QString checkImportedStock(const QList<InventoryItem> &items, const IngredientCatalog &catalog)
{
    QSet<int> seen;
    for (const InventoryItem &item : items) {
        if (item.ingredientIndex < 0 || item.ingredientIndex >= catalog.size())
            return QStringLiteral("an imported item points outside the catalog (%1)").arg(item.ingredientIndex);
        if (seen.contains(item.ingredientIndex))
            return QStringLiteral("ingredient %1 holds two items after the import").arg(item.ingredientIndex);
        seen.insert(item.ingredientIndex);
        // Tested before the sign, because NaN < 0.0 is false and would pass the next check.
        if (!finite(item))
            return QStringLiteral("a number that is not finite was imported for %1").arg(item.ingredientId);
        if (item.quantity < 0.0)
            return QStringLiteral("a negative quantity was imported for %1").arg(item.ingredientId);
        // Compared exactly: the quantity should be the very constant the stock was built with, so
        // even a rounding difference means that it was touched.
        if (item.ingredientIndex == kTrackedIndex && item.quantity != kTrackedLotQuantity_g)
            return QStringLiteral("the file changed the quantity of a lot-tracked item to %1").arg(item.quantity);
    }
    return QString();
}

// Both ends are allowed, so 0 and kInventoryAmountMaximum themselves pass, while NaN and infinity
// fail.
bool withinAmountLimits(double value)
{
    return std::isfinite(value) && value >= 0.0 && value <= kInventoryAmountMaximum;
}

/**
 * What an import committed, against what its preview showed: every item is a
 * catalog row under that row's id with its numbers within the stock limits,
 * and every item was either held before or listed by the file; the counts of
 * new and removed items are those the question before the import named.
 */
QString checkCommittedImport(const InventoryTransactionContext &before, const InventoryImportData &data,
                             const QList<InventoryItem> &after, const IngredientCatalog &catalog,
                             InventoryImportMode mode)
{
    // Sets of catalog indexes, since an index is what identifies an ingredient before, in and
    // after the import.
    QSet<int> held;
    for (const InventoryItem &item : before.items)
        held.insert(item.ingredientIndex);
    QSet<int> listed;
    for (const InventoryItem &item : data.items)
        listed.insert(item.ingredientIndex);
    // Suppose the stock held {0, 1}, the file lists {1, 2} and the result holds {1, 2}. Then item
    // 2 counts as added, giving 1, and held minus kept is {0}, so 1 was removed. If the result
    // were {0, 1, 2}, added would still be 1 and removed 0.
    int added = 0;
    QSet<int> kept;
    for (const InventoryItem &item : after) {
        // Must come first, because the next check reads the catalog at this index.
        if (item.ingredientIndex < 0 || item.ingredientIndex >= catalog.size())
            return QStringLiteral("an item of no catalog row was committed (index %1)").arg(item.ingredientIndex);
        // Index and id are stored side by side and must name the same row, or later lookups by one
        // and by the other would find different ingredients.
        if (item.ingredientId != catalog.at(item.ingredientIndex).id)
            return QStringLiteral("the item of %1 was committed under the id \"%2\"")
                .arg(catalog.at(item.ingredientIndex).id, item.ingredientId);
        if (!withinAmountLimits(item.quantity) || !withinAmountLimits(item.costPerUnit)
            || !withinAmountLimits(item.minStock))
            return QStringLiteral("%1 was committed with a quantity, cost or minimum outside the limits")
                .arg(item.ingredientId);
        if (!held.contains(item.ingredientIndex) && !listed.contains(item.ingredientIndex))
            return QStringLiteral("%1 was committed though neither held nor listed").arg(item.ingredientId);
        added += held.contains(item.ingredientIndex) ? 0 : 1;
        kept.insert(item.ingredientIndex);
    }
    // Worked out from the stock as it was before the import; planning from the result would find
    // nothing new.
    const InventoryImport::Plan plan = InventoryImport::plan(before, data, catalog, &displayNameOf);
    if (added != plan.added)
        return QStringLiteral("the import added %1 items, its question said %2").arg(added).arg(plan.added);
    const int removed = int((held - kept).size());
    // A merge may not remove anything, so its expected count is 0 whatever the plan says about
    // replacing.
    const int announced = mode == InventoryImportMode::Replace ? plan.removedByReplace : 0;
    if (removed != announced)
        return QStringLiteral("the import removed %1 items, its question said %2").arg(removed).arg(announced);
    return QString();
}

/**
 * Qt's PNG decoder tells of a broken file with a warning of its own besides the
 * reader's answer; a fuzzer meets one at every other input, so the decoders'
 * lines are dropped while a picture target runs. Everything else still reaches
 * the handler before it (the corpus test fails on any warning of a reader).
 */
class QuietImageDecoders
{
public:
    // Installing returns the handler that was active, which is kept to pass other messages on and
    // to be put back at the end. The slot is shared, so only one object may exist at a time: a
    // second would store this class's own handler as the previous one, and handle() would then
    // call itself.
    QuietImageDecoders() { s_previous = qInstallMessageHandler(&QuietImageDecoders::handle); }
    ~QuietImageDecoders() { qInstallMessageHandler(s_previous); }
    // A copy would restore the handler a second time when it is destroyed.
    QuietImageDecoders(const QuietImageDecoders &) = delete;
    QuietImageDecoders &operator=(const QuietImageDecoders &) = delete;

private:
    // Static because Qt takes a plain function pointer, which also is why the previous handler is
    // kept in a static member.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.startsWith(QLatin1String("libpng ")))
            return;
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
};

/** What a decoded picture must be: refused with a message and no picture, or a picture Qt kept within its limit. */
QString checkDecodedPicture(const OperationStatus &read, const QImage &image, const char *what)
{
    // The refused case is settled first: a picture left behind is a fault even if the refusal has
    // a message.
    if (!read) {
        if (!image.isNull())
            return QStringLiteral("a refused %1 left a picture behind").arg(QLatin1String(what));
        return refusedWithoutMessage(read);
    }
    if (image.isNull())
        return QStringLiteral("an accepted %1 has no picture").arg(QLatin1String(what));
    // Measures the decoded pixels, not the file: 4000 x 3000 at 4 bytes a pixel is 48,000,000
    // bytes, about 45.8 MiB. The limit is widened to 64 bits before multiplying, as 2048 MiB would
    // already overflow a 32-bit int.
    if (image.sizeInBytes() > qint64(PictureFiles::kAllocationLimitMiB) * kMiB)
        return QStringLiteral("a %1 of %2 x %3 was decoded past the allocation limit")
            .arg(QLatin1String(what))
            .arg(image.width())
            .arg(image.height());
    return QString();
}

/** An empty folder `name` in the scratch folder. */
QString freshFolder(const char *name)
{
    const QString path = scratchPath(name);
    // The standard library's removal walks the folder without a file-info object per
    // entry: the restore target empties three folders at every input.
    const std::filesystem::path folder(path.toStdU16String());
    // Errors are not reported here. A folder that does not exist yet is no error, and one that
    // could not be made shows up when the caller's write into it fails.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder, ignored);
    return path;
}

// Creates the parent folders first, because a registry row may lie in a subfolder. Succeeds only
// if every byte was taken; the file is closed on return, so a reader that follows sees the
// content.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A file that is missing or cannot be opened gives the same empty result as an empty file. Callers
// compare with the bytes they expect, so a lost file shows as a difference unless those bytes are
// empty too.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/** The files below `folder`, relative to it. */
QStringList filesBelow(const QString &folder)
{
    // Hidden and system files are included, so a leftover cannot go unnoticed by its attributes.
    // Folders are not listed, so an empty one left behind does not count.
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    return files;
}

/** The rendered notes' own text: the tags dropped, the escapes undone. */
QString textOfHtml(QString html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    // Tags go before the escapes are undone. The other way round, the shown text "&lt;b&gt;" would
    // turn into "<b>" and be removed as a tag.
    html.remove(tag);
    html.replace(QLatin1String("&lt;"), QLatin1String("<"));
    html.replace(QLatin1String("&gt;"), QLatin1String(">"));
    html.replace(QLatin1String("&quot;"), QLatin1String("\""));
    // Last on purpose: "&amp;lt;" must end as the text "&lt;". Undone first, it would become
    // "&lt;" and then "<".
    html.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return html;
}

/** What the notes must show of `text`: each line's words without its bullet, in order. */
QString shownTextOf(const QString &text)
{
    // Lines are joined without a separator, because the line structure of the HTML lies in tags
    // that textOfHtml drops.
    QString shown;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        // A bullet is two characters, the mark and a space. "-  Fix " is trimmed to "-  Fix",
        // loses two characters and is trimmed again to "Fix". A lone "-" has no space after
        // trimming, so it counts as text.
        if (line.startsWith(QLatin1String("- ")) || line.startsWith(QStringLiteral("\u2022 ")))
            shown += line.mid(2).trimmed();
        else
            shown += line;
    }
    return shown;
}

// Checks the frame, then the lists, then the words. The word check removes all tags, so it could
// not notice a missing or unclosed one by itself.
QString checkRenderedNotes(const QString &text)
{
    const QString html = ReleaseNotes::renderChangelogHtml(text);
    // The count catches a document placed inside another. Notes that contain "<html>" as text do
    // not raise it, as long as they are escaped.
    if (!html.startsWith(QLatin1String("<html>")) || !html.endsWith(QLatin1String("</html>"))
        || html.count(QLatin1String("<html>")) != 1)
        return QStringLiteral("release notes rendered outside one document");
    // The opening tag is searched without its ">" so that one with attributes counts too; "</ul>"
    // does not contain "<ul".
    if (html.count(QLatin1String("<ul")) != html.count(QLatin1String("</ul>")))
        return QStringLiteral("a bullet list of the notes is left open");
    // Every word is shown, escaped: none is lost and none becomes markup.
    if (textOfHtml(html) != shownTextOf(text))
        return QStringLiteral("the rendered notes do not show the text they were given");
    return QString();
}


/** An import of `catalog`'s rows, named as the catalog names them. */
InventoryImportRequest importRequestOver(const IngredientCatalog &catalog)
{
    InventoryImportRequest request;
    request.catalog = catalog;
    request.displayName = &displayNameOf;
    return request;
}

/** What `data` commits, as a merge and as a replace over the small stock (`stockBeforeImport`); empty when all held. */
QString checkImportsOverStock(const InventoryImportData &data, const IngredientCatalog &catalog)
{
    // Both modes start from this same stock, so the replace does not build on what the merge left.
    const InventoryTransactionContext before = stockBeforeImport(catalog);
    for (const InventoryImportMode mode : {InventoryImportMode::Merge, InventoryImportMode::Replace}) {
        const InventoryImport::Outcome outcome = InventoryImport::apply(before, data, catalog, &displayNameOf, mode);
        if (!outcome.result.committed()) {
            // A repeat or a skipped import commits nothing and is no refusal, so it owes no
            // message.
            if (outcome.result.idempotentHit || outcome.result.skipped)
                continue;
            if (outcome.result.message.trimmed().isEmpty())
                return QStringLiteral("an import was refused without a message");
            continue;
        }
        // The general check runs before the one against the file. The first finds doubled items,
        // which the second would fold together in its sets.
        if (const QString fault = checkImportedStock(outcome.result.context.items, catalog); !fault.isEmpty())
            return fault;
        if (const QString fault = checkCommittedImport(before, data, outcome.result.context.items, catalog, mode);
            !fault.isEmpty())
            return fault;
    }
    return QString();
}

} // namespace

// Follows a CSV table from parsing to the import: the interface language must not matter, amounts
// must be within limits, an export must read back equal, and the committed stock must match its
// plan.
QString FuzzFileTargets::runInventoryTableCsv(const QByteArray &bytes)
{
    // Built once per process, since a fuzzer calls this for every input.
    static const IngredientCatalog catalog = fixtureCatalog();
    const InventoryImportRequest request = importRequestOver(catalog);
    InventoryImportData data;
    // A marker placed in the result before parsing. If a refused file leaves anything else there,
    // the parser wrote to the result before it had decided.
    data.skippedLines = {QStringLiteral("untouched")};
    const OperationStatus read = InventoryImport::parseCsv(bytes, request, &data);
    if (!read.ok) {
        if (data.skippedLines != QStringList{QStringLiteral("untouched")})
            return QStringLiteral("a refused file changed the result");
        return refusedWithoutMessage(read);
    }
    // An index file is the other target's; here the table road is followed.
    if (!data.fromWorkbook)
        return QString();
    {
        // A file reads by its own evidence: the interface language changes none of its numbers.
        const QLocale interface;
        // In German the comma is the decimal sign and the point groups thousands, so a reader that
        // used the default locale could take "1.234" as 1234 instead of 1.234. The default belongs
        // to the whole process and is put back before any check can return.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        InventoryImportData inGerman;
        const OperationStatus again = InventoryImport::parseCsv(bytes, request, &inGerman);
        QLocale::setDefault(interface);
        if (!again.ok || inGerman.items.size() != data.items.size())
            return QStringLiteral("the table reads otherwise under a German interface");
        for (qsizetype i = 0; i < data.items.size(); ++i) {
            const InventoryItem &first = data.items.at(i);
            const InventoryItem &second = inGerman.items.at(i);
            // Exact equality is right here: the same bytes parsed twice must give the same
            // doubles.
            if (first.quantity != second.quantity || first.costPerUnit != second.costPerUnit
                || first.minStock != second.minStock)
                return QStringLiteral("%1 reads otherwise under a German interface").arg(first.ingredientId);
        }
    }
    // as_const keeps the loop from detaching the shared list, which would copy all items.
    for (const InventoryItem &item : std::as_const(data.items)) {
        if (item.ingredientIndex < 0 || item.ingredientIndex >= catalog.size())
            return QStringLiteral("a read row points outside the catalog (%1)").arg(item.ingredientIndex);
        if (!withinAmountLimits(item.quantity) || !withinAmountLimits(item.costPerUnit)
            || !withinAmountLimits(item.minStock))
            return QStringLiteral("an amount outside the stock limits was read for %1").arg(item.ingredientId);
    }
    // Skipped without items, since there are then no amounts to compare.
    if (!data.items.isEmpty()) {
        // The program's own export of what was read reads back to the same items and amounts.
        InventoryExportRequest exported;
        exported.items = data.items;
        exported.catalog = catalog;
        exported.displayName = &displayNameOf;
        InventoryImportData again;
        const OperationStatus reread =
            InventoryImport::parseCsv(InventorySpreadsheets::csvText(exported).toUtf8(), request, &again);
        // The counts must agree before the loop below, which pairs items by position and would
        // otherwise read past the shorter list.
        if (!reread.ok || again.items.size() != data.items.size())
            return QStringLiteral("%1 exported items read back as %2 (%3)")
                .arg(data.items.size())
                .arg(again.items.size())
                .arg(reread.message);
        for (qsizetype i = 0; i < data.items.size(); ++i) {
            const InventoryItem &first = data.items.at(i);
            const InventoryItem &second = again.items.at(i);
            // Compared without tolerance, so the export has to write enough digits to restore each
            // double. The message prints 17 significant digits, which tell any two different
            // doubles apart even where shorter output would look the same.
            if (first.ingredientIndex != second.ingredientIndex || first.quantity != second.quantity
                || first.costPerUnit != second.costPerUnit || first.minStock != second.minStock)
                return QStringLiteral("%1 read back from the export as %2 g at %3 (min %4), not %5 g at %6 (min %7)")
                    .arg(first.ingredientId)
                    .arg(second.quantity, 0, 'g', 17)
                    .arg(second.costPerUnit, 0, 'g', 17)
                    .arg(second.minStock, 0, 'g', 17)
                    .arg(first.quantity, 0, 'g', 17)
                    .arg(first.costPerUnit, 0, 'g', 17)
                    .arg(first.minStock, 0, 'g', 17);
        }
    }
    return checkImportsOverStock(data, catalog);
}

// Takes the bytes as an .xlsx file through opening, reading and a replacing import, then imports
// the same data again over the result. The reader opens a path, so the bytes are written to a file
// first.
QString FuzzFileTargets::runInventoryWorkbook(const QByteArray &bytes)
{
    const QString path = inputFile("inventory.xlsx", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    XlsxReader reader;
    const OperationStatus opened = reader.open(path);
    // Most inputs of a fuzzer are no workbook at all; that is fine as long as the refusal says
    // something.
    if (!opened.ok)
        return refusedWithoutMessage(opened);
    static const IngredientCatalog catalog = fixtureCatalog();
    const InventoryImportRequest request = importRequestOver(catalog);
    InventoryImportData data;
    // The same marker as in the CSV target: a refused workbook must leave it in place.
    data.skippedLines = {QStringLiteral("untouched")};
    const OperationStatus read = InventoryImport::readWorkbook(reader, request, &data);
    if (!read.ok) {
        if (data.skippedLines != QStringList{QStringLiteral("untouched")})
            return QStringLiteral("a refused workbook changed the result");
        return refusedWithoutMessage(read);
    }
    for (const InventoryItem &item : std::as_const(data.items)) {
        if (item.ingredientIndex < 0 || item.ingredientIndex >= catalog.size())
            return QStringLiteral("a read row points outside the catalog (%1)").arg(item.ingredientIndex);
        // Only finiteness is asked of the rows as read; the amount limits are applied to what the
        // import commits.
        if (!finite(item))
            return QStringLiteral("a number that is not finite was read for %1").arg(item.ingredientId);
    }

    const InventoryTransactionContext before = stockBeforeImport(catalog);
    const InventoryImport::Outcome outcome = InventoryImport::apply(before, data, catalog, &displayNameOf, InventoryImportMode::Replace);
    if (!outcome.result.committed()) {
        // Nothing was committed, so there is no new stock to check and the input passes.
        if (outcome.result.idempotentHit || outcome.result.skipped)
            return QString();
        return outcome.result.message.trimmed().isEmpty() ? QStringLiteral("an import was refused without a message")
                                                          : QString();
    }
    const InventoryTransactionContext &after = outcome.result.context;
    if (const QString fault = checkImportedStock(after.items, catalog); !fault.isEmpty())
        return fault;
    if (const QString fault = checkCommittedImport(before, data, after.items, catalog, InventoryImportMode::Replace);
        !fault.isEmpty())
        return fault;
    // One import is one ledger entry, however many items it changed: a ledger of 0 entries must
    // hold 1 afterwards.
    if (after.ledger.size() != before.ledger.size() + 1)
        return QStringLiteral("an import added %1 ledger entries").arg(after.ledger.size() - before.ledger.size());

    // The same file once more leaves the stock as the first import made it.
    const InventoryImport::Outcome again = InventoryImport::apply(after, data, catalog, &displayNameOf, InventoryImportMode::Replace);
    // A second import that is not committed changes nothing, which already meets the rule.
    if (!again.result.committed())
        return QString();
    if (again.result.context.items.size() != after.items.size())
        return QStringLiteral("the same file imported twice gives %1 items, then %2")
            .arg(after.items.size())
            .arg(again.result.context.items.size());
    // Items are paired by position, so the second import must keep their order as well as their
    // quantities.
    for (qsizetype i = 0; i < after.items.size(); ++i) {
        const InventoryItem &first = after.items.at(i);
        const InventoryItem &second = again.result.context.items.at(i);
        if (first.ingredientIndex != second.ingredientIndex || first.quantity != second.quantity)
            return QStringLiteral("the same file imported twice changes the stock of %1").arg(first.ingredientId);
    }
    return QString();
}

// Backs up one data file with the given content, restores it over a folder that holds an older
// copy, and checks that the restore either landed completely or changed nothing.
QString FuzzFileTargets::runRestoreFiles(const QByteArray &bytes)
{
    // Three folders of their own, emptied at every input: the data folder backed
    // up, the one restored over, and the safety backups the restore writes.
    const QString source = freshFolder("restore_source");
    const QString target = freshFolder("restore_target");
    const QString safety = freshFolder("restore_safety");
    // The rows name files by the folder's path alone, which stays the same for the process.
    static const QList<BackupRegistryRow> rows = backupFileRegistry(source);
    // Without rows there would be nothing to write, and the remainder below would divide by zero.
    if (rows.isEmpty())
        return QStringLiteral("no data file is backed up");

    // An input may choose its file: if the first line equals a row's source name, the rest is the
    // content. Without a newline no name is taken, and the loop below does not run.
    const qsizetype newline = bytes.indexOf('\n');
    const QString named = QString::fromUtf8(bytes.left(newline < 0 ? 0 : newline)).trimmed();
    qsizetype chosen = -1;
    for (qsizetype i = 0; i < rows.size() && newline >= 0; ++i) {
        if (rows.at(i).sourceName == named)
            chosen = i;
    }
    // When no name matches, the whole input is the content and its first byte picks the row: with
    // 10 rows, "A" is 65 and 65 % 10 gives row 5. The byte is read as unsigned, since a negative
    // char would give a negative index. An empty input takes row 0.
    QByteArray content = bytes;
    if (chosen >= 0)
        content = bytes.mid(newline + 1);
    else
        chosen = bytes.isEmpty() ? 0 : qsizetype(uchar(bytes.at(0))) % rows.size();
    const BackupRegistryRow &row = rows.at(chosen);
    if (!writeBytes(row.sourcePath, content))
        return QStringLiteral("the input file could not be written");

    const QString archive = scratchPath("restore.zip");
    // An archive from the input before must not stand in for one that was not written this time.
    QFile::remove(archive);
    const OperationStatus created = BackupArchiveService::createBackup({source, safety, QString(), QString()}, archive);
    // Any content has to be accepted for backup, even a damaged file, so a refusal here is a
    // fault.
    if (!created)
        return QStringLiteral("a data file could not be backed up: %1").arg(created.message);

    // The same relative path below the other folder, which is where the restore has to put the
    // file.
    const QString restoredPath = QDir(target).filePath(QDir(source).relativeFilePath(row.sourcePath));
    // Gives the restore something to replace, so that a refused one can be told from one that
    // overwrote the file.
    const QByteArray older("an older copy\n");
    if (!writeBytes(restoredPath, older))
        return QStringLiteral("the older copy could not be written");
    const BackupContext context{target, safety, QString(), QString()};
    RestorePreview preview;
    // The preview runs first, on the untouched folder and the same archive, so both calls judge
    // the same state.
    const OperationStatus previewed = BackupArchiveService::previewRestore(context, archive, preview);
    RestoreResult result;
    const OperationStatus restored = BackupArchiveService::applyRestore(context, archive, result);
    // A user decides by the preview, so it must not promise a restore that is then refused, nor
    // the reverse.
    if (previewed.ok != restored.ok)
        return QStringLiteral("the preview says %1, the restore %2 for %3")
            .arg(previewed.ok ? QStringLiteral("yes") : previewed.code,
                 restored.ok ? QStringLiteral("yes") : restored.code, row.sourceName);

    // Read after the restore has finished; this one reading serves both the accepted and the
    // refused case.
    const QByteArray now = readBytes(restoredPath);
    if (restored.ok && now != content)
        return QStringLiteral("the restored %1 differs from the one backed up").arg(row.sourceName);
    if (!restored.ok) {
        if (now != older)
            return QStringLiteral("a refused restore changed %1").arg(row.sourceName);
        if (const QString fault = refusedWithoutMessage(restored); !fault.isEmpty())
            return fault;
    }
    // The restore's own extraction and rollback folders never stay behind; the rolling
    // copies of what it wrote (in "backup" beside each file) are meant to, and so is the
    // marker a restore that landed writes with its files.
    QStringList left = filesBelow(target);
    // Two tests, because a path at the top has no slash before "backup": "backup/a.csv" meets the
    // first and "sub/backup/a.csv" the second, while "mybackup/a.csv" meets neither and stays in
    // the list.
    left.removeIf([](const QString &path) {
        return path.startsWith(QLatin1String("backup/")) || path.contains(QLatin1String("/backup/"));
    });
    // After a refusal only the file with the older copy may be there; after success the marker is
    // expected too.
    QStringList meant{QDir(target).relativeFilePath(restoredPath)};
    if (restored.ok)
        meant << DataFileTable::fileName(DataFile::PendingInventoryRestore);
    // The folder walk promises no order, so both lists are sorted before they are compared.
    meant.sort();
    left.sort();
    if (left != meant)
        return QStringLiteral("the restore left %1 in the data folder").arg(left.join(QLatin1String(", ")));
    return QString();
}

// Reads a production entry's evidence, writes it, and demands that a second round gives the same
// JSON.
QString FuzzFileTargets::runProductionObservations(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Bytes that are no JSON object never reach the evidence reader, so they pass.
    if (!document.isObject())
        return QString();
    QJsonObject entry = document.object();
    // A bare observations object is wrapped as an entry would hold it, so an input can spend all
    // its bytes on the observations and still reach their reader.
    if (!entry.contains(QLatin1String("processObservations")))
        entry = QJsonObject{{QStringLiteral("hasProcessObservations"), true},
                            {QStringLiteral("processObservations"), entry}};

    ProductionRecord record;
    readRecordEvidence(entry, record);
    // The flag and the content must agree, or code that trusts the flag would find nothing behind
    // it.
    if (record.hasProcessObservations && record.processObservations.isEmpty())
        return QStringLiteral("an entry says it holds observations but holds none");
    // Written as the log writes it and read again, the entry is read the same.
    QJsonObject written;
    writeRecordEvidence(record, written);
    // Goes through real text instead of reusing the object, so numbers and strings are tested as
    // they come back from a file.
    const QJsonDocument stored = QJsonDocument::fromJson(QJsonDocument(written).toJson(QJsonDocument::Compact));
    if (!stored.isObject())
        return QStringLiteral("a written entry is no JSON object");
    ProductionRecord again;
    readRecordEvidence(stored.object(), again);
    QJsonObject rewritten;
    writeRecordEvidence(again, rewritten);
    // The two written forms are compared, not the first one with the input: reading may drop or
    // normalise parts, but what was written once must stay stable.
    if (rewritten != written)
        return QStringLiteral("a written entry's observations read back differently");
    if (!record.preservedSections.isEmpty()) {
        // What this version cannot read goes back to the file exactly as it came.
        for (auto it = record.preservedSections.constBegin(); it != record.preservedSections.constEnd(); ++it) {
            // Here the comparison is with the input itself, in its wrapped form if it was wrapped,
            // because these sections must come through unaltered.
            if (written.value(it.key()) != entry.value(it.key()))
                return QStringLiteral("a kept section %1 was written changed").arg(it.key());
        }
    }
    return QString();
}

// Checks the bytes as plain notes first and then, if they are also a JSON object, the notes inside
// it.
QString FuzzFileTargets::runReleaseNotes(const QByteArray &bytes)
{
    // Invalid UTF-8 becomes replacement characters at this point, so the renderer is held to the
    // decoded text and not to the raw bytes.
    const QString text = QString::fromUtf8(bytes);
    if (const QString fault = checkRenderedNotes(text); !fault.isEmpty())
        return fault;
    // A manifest's notes reach the same renderer.
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.isObject()) {
        // A missing or non-text value gives an empty string, which is rendered and checked like
        // any other.
        const QString notes = document.object().value(QLatin1String("release_notes")).toString();
        if (const QString fault = checkRenderedNotes(notes); !fault.isEmpty())
            return QStringLiteral("a manifest's notes: %1").arg(fault);
    }
    return QString();
}

// Reads the format that names ingredients by catalog index, writes the items in that format again,
// and then imports them over the small stock.
QString FuzzFileTargets::runInventoryIndexCsv(const QByteArray &bytes)
{
    static const IngredientCatalog catalog = fixtureCatalog();
    InventoryImportData data;
    data.skippedLines = {QStringLiteral("untouched")};
    // The catalog's size is passed as the number of rows, since an index has to be judged against
    // it.
    const OperationStatus read = InventoryImport::parseIndexCsv(bytes, catalog.size(), &data);
    if (!read.ok) {
        if (data.skippedLines != QStringList{QStringLiteral("untouched")})
            return QStringLiteral("a refused file changed the result");
        return refusedWithoutMessage(read);
    }
    if (data.items.isEmpty())
        return QStringLiteral("an accepted file gave no items");
    // What was read is written in the same format, its texts quoted as CSV quotes
    // them (the lines are read quoting-aware), and reads back the same.
    QByteArray written;
    for (const InventoryItem &item : std::as_const(data.items)) {
        // Must hold before the number is written, because NaN or infinity has no usable form in
        // the file.
        if (!finite(item))
            return QStringLiteral("a number that is not finite was accepted");
        // Six fields in the order index, quantity, unit, cost, minimum, notes. The two texts are
        // quoted so that a comma inside a note does not become a seventh field.
        written += QStringLiteral("%1,%2,%3,%4,%5,%6\n")
                       .arg(item.ingredientIndex)
                       .arg(formatCsvNumber(item.quantity), csvQuoteField(item.unit.trimmed()),
                            formatCsvNumber(item.costPerUnit), formatCsvNumber(item.minStock),
                            csvQuoteField(item.notes.trimmed()))
                       .toUtf8();
    }
    InventoryImportData again;
    const OperationStatus reread = InventoryImport::parseIndexCsv(written, catalog.size(), &again);
    // Only the number of items is compared here, not their amounts.
    if (!reread.ok || again.items.size() != data.items.size())
        return QStringLiteral("%1 written items read back as %2").arg(data.items.size()).arg(again.items.size());

    return checkImportsOverStock(data, catalog);
}

// Decodes the bytes as a label logo, with the size cap on the file and the allocation limit on the
// decoded picture as separate rules.
QString FuzzFileTargets::runLabelLogo(const QByteArray &bytes)
{
    const QString path = inputFile("logo.img", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    QImage image;
    // Lives to the end of the function, so the decoder's messages are dropped during the read and
    // the former handler returns on every way out.
    const QuietImageDecoders quiet;
    const OperationStatus read = PictureFiles::readLogoImage(path, &image);
    // Only an accepted logo can break the cap; a file of exactly kBrandingLogoMaxBytes is still
    // allowed.
    if (read && bytes.size() > kBrandingLogoMaxBytes)
        return QStringLiteral("a logo over the size cap was decoded");
    return checkDecodedPicture(read, image, "logo");
}

// Runs the file check and then the decode. A file that passes the check may still be refused by
// the decoder, as long as that refusal has a message and leaves no picture.
QString FuzzFileTargets::runIngredientPicture(const QByteArray &bytes)
{
    const QString path = inputFile("picture.img", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    // The check the copy into the data folder makes, then the decode the panel shows.
    const OperationStatus copyable = checkIngredientPictureFile(path);
    // A refusal ends the run here, so the decoder is tried only on files that could have been
    // copied.
    if (!copyable)
        return refusedWithoutMessage(copyable);
    QImage image;
    // Created only now, so messages from the file check above still reach the usual handler.
    const QuietImageDecoders quiet;
    const OperationStatus read = PictureFiles::readIngredientPicture(path, &image);
    return checkDecodedPicture(read, image, "picture");
}
