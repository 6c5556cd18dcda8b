/*
 * Reads, checks and writes batch records as one JSON file. A load goes from the recovery wrapper
 * to the size-limited read and then to the parser, which first tries to take the batches piece by
 * piece and falls back to the whole document when that fails, also to produce the error. Both ways
 * check a batch against the shape table before building a record from it, and both replace the
 * caller's list only once every batch has passed. Saving turns each record into an object and
 * streams it through an array writer.
 */
#include "BatchHistoryFile.h"

#include "platform/JsonFields.h"
#include "platform/AppDataPaths.h"
#include "platform/AtomicFileWriter.h"
#include "platform/JsonArrayPieces.h"
#include "platform/JsonArrayWriter.h"
#include "platform/JsonRecordShape.h"
#include "platform/SharedTexts.h"
#include "storage/StorageLog.h"
#include "storage/StoredValueRanges.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <initializer_list>

namespace {

// Gives the free functions here a tr() with the context BatchHistoryFile, the same context the
// recovery texts are marked with. Renaming the class would cut these texts off from their existing
// translations.
class BatchHistoryFile
{
    Q_DECLARE_TR_FUNCTIONS(BatchHistoryFile)
};

/**
 * The first key of a group that is present decides, even when its value is
 * unusable. A null counts as absent: a value that was not recorded must not
 * become a recorded zero or hide an older key that holds one.
 */
QJsonValue firstPresent(const QJsonObject &o, std::initializer_list<const char *> keys, bool *found = nullptr)
{
    // With batchKg null and dryKg 12 the answer is 12; with batchKg 0 and dryKg 12 it is 0, so the
    // newer spelling has to come first in the list.
    for (const char *key : keys) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isUndefined() && !v.isNull()) {
            if (found)
                *found = true;
            return v;
        }
    }
    if (found)
        *found = false;
    return QJsonValue(QJsonValue::Undefined);
}

// This and the next two readers never convert: a value of another kind, or the Undefined that
// firstPresent gives when no key is there, becomes the empty value. The text "5" read as a number
// is 0.
QString textOf(const QJsonValue &v)
{
    return v.isString() ? v.toString() : QString();
}

double numberOf(const QJsonValue &v)
{
    return v.isDouble() ? v.toDouble() : 0.0;
}

bool boolOf(const QJsonValue &v)
{
    return v.isBool() && v.toBool();
}

int wholeNumberOf(const QJsonValue &v)
{
    return JsonFields::wholeNumber(v, 0);
}

BatchItem readItem(const QJsonObject &o)
{
    BatchItem item;
    item.ingredientIndex = wholeNumberOf(o.value(QLatin1String("ingredientIndex")));
    item.ingredientId = textOf(o.value(QLatin1String("ingredientId")));
    item.ingredientName = textOf(o.value(QLatin1String("ingredientName")));
    item.amount = numberOf(o.value(QLatin1String("amount")));
    item.cost = numberOf(o.value(QLatin1String("cost")));
    return item;
}

// Builds a record without reporting errors, so the shape check must have run before it, as it does
// on both parse paths. The later spellings in a key list are accepted for reading only;
// writeRecord writes the first one, so an old file gets the current keys at its next save.
BatchRecord readRecord(const QJsonObject &o)
{
    BatchRecord r;
    r.recipeName = textOf(firstPresent(o, {"recipeName"}));
    r.recipeVersion = wholeNumberOf(firstPresent(o, {"recipeVersion"}));
    r.familyId = textOf(firstPresent(o, {"familyId", "recipeId"}));
    r.versionId = wholeNumberOf(firstPresent(o, {"versionId"}));
    r.versionNumber = textOf(firstPresent(o, {"versionNumber"}));
    r.recipeFamilyId = textOf(firstPresent(o, {"recipeFamilyId"}));
    r.recipeVersionId = textOf(firstPresent(o, {"recipeVersionId"}));
    r.lotId = textOf(firstPresent(o, {"lotId"}));
    r.lotNote = textOf(firstPresent(o, {"lotNote"}));
    r.recipeVersionDateUtc = textOf(firstPresent(o, {"recipeVersionDateUtc"}));
    r.recipeWasLocked = boolOf(firstPresent(o, {"recipeWasLocked"}));
    r.batchKg = numberOf(firstPresent(o, {"batchKg", "dryKg", "dryMixKg"}));
    r.timestampUtc = textOf(firstPresent(o, {"timestampUtc"}));
    r.totalCost = numberOf(firstPresent(o, {"totalCost"}));
    // Batches saved before the flag existed read as they always did: complete.
    if (const QJsonValue complete = firstPresent(o, {"costComplete"}); complete.isBool())
        r.costComplete = complete.toBool();
    r.wetMixKg = numberOf(firstPresent(o, {"wetMixKg", "wetKg", "wetMassKg", "wetMix"}));
    r.finishedKg = numberOf(firstPresent(o, {"finishedKg", "yieldKg", "finishedMassKg"}));
    r.costPerKgFinished = numberOf(firstPresent(o, {"costPerKgFinished", "costPerKg"}));
    r.dryingProfile = textOf(firstPresent(o, {"dryingProfile"}));
    // An absent factor reads 0, not the constructor's 0.82: the file did not record one.
    r.dryingYieldFactor = numberOf(firstPresent(o, {"dryingYieldFactor"}));
    r.batchId = textOf(firstPresent(o, {"batchId"}));
    r.producedBy = textOf(firstPresent(o, {"producedBy"}));
    r.productionNotes = textOf(firstPresent(o, {"productionNotes"}));
    r.appVersion = textOf(firstPresent(o, {"appVersion"}));
    // The flag tells a recorded 0 from a value that was never recorded; writeRecord writes the key
    // back only where the flag is set.
    r.hydrationPercent = numberOf(firstPresent(o, {"hydrationPercent", "hydrationPct"}, &r.hasHydration));
    r.eggsUsed = numberOf(firstPresent(o, {"eggsUsed", "eggs"}, &r.hasEggs));
    r.liquidMlUsed = numberOf(firstPresent(o, {"liquidMlUsed", "liquidMl", "liquidPhaseMl"}, &r.hasLiquidMl));
    r.extraWaterMlUsed = numberOf(firstPresent(o, {"extraWaterMlUsed"}, &r.hasExtraWaterMl));

    // Two separate values that share one flag.
    bool hasUnitCost = false;
    bool hasFreshCost = false;
    r.eggCostPerUnitAtCommit = numberOf(firstPresent(o, {"eggCostPerUnitAtCommit"}, &hasUnitCost));
    r.freshEggCostAtCommit = numberOf(firstPresent(o, {"freshEggCostAtCommit"}, &hasFreshCost));
    r.hasEggCostAtCommit = hasUnitCost || hasFreshCost;

    // These repairs need the fields read above. With no versionId and a recipeVersion of 3 the id
    // becomes 3; with neither it stays 0.
    if (r.versionId < 1)
        r.versionId = r.recipeVersion;
    if (r.lotId.isEmpty())
        r.lotId = QStringLiteral("-");
    // Worked out only when no cost per kilogram was recorded: a total of 24 over 8 kg finished
    // gives 3. The weight test keeps the division away from zero.
    if (r.costPerKgFinished <= 1e-9 && r.finishedKg > 1e-9 && r.totalCost > 0.0)
        r.costPerKgFinished = r.totalCost / r.finishedKg;

    const QJsonArray items = JsonFields::array(o, "items");
    for (const QJsonValue &v : items)
        r.items.append(readItem(v.toObject()));
    return r;
}

// Has to list the same keys and kinds that readItem reads. It is reached through the "items" entry
// of kBatchShape, so a field added to the reader needs its row here too.
constexpr JsonFieldShape kItemShape[] = {
    {"ingredientIndex", JsonFieldKind::Number}, {"ingredientId", JsonFieldKind::Text},
    {"ingredientName", JsonFieldKind::Text},
    {.key = "amount", .kind = JsonFieldKind::Number, .range = kStoredStockAmount},
    {.key = "cost", .kind = JsonFieldKind::Number, .range = kStoredMoney},
};

/** Every key `readRecord` reads (its older spellings included), with the kind it reads. */
constexpr JsonFieldShape kBatchShape[] = {
    {"recipeName", JsonFieldKind::Text},
    {"recipeVersion", JsonFieldKind::Number},
    {"familyId", JsonFieldKind::Text},
    {"recipeId", JsonFieldKind::Text},
    {"versionId", JsonFieldKind::Number},
    {"versionNumber", JsonFieldKind::Text},
    {"recipeFamilyId", JsonFieldKind::Text},
    {"recipeVersionId", JsonFieldKind::Text},
    {"lotId", JsonFieldKind::Text},
    {"lotNote", JsonFieldKind::Text},
    {"recipeVersionDateUtc", JsonFieldKind::Text},
    {"recipeWasLocked", JsonFieldKind::Bool},
    {.key = "batchKg", .kind = JsonFieldKind::Number, .range = kStoredBatchKg},
    {.key = "dryKg", .kind = JsonFieldKind::Number, .range = kStoredBatchKg},
    {.key = "dryMixKg", .kind = JsonFieldKind::Number, .range = kStoredBatchKg},
    {"timestampUtc", JsonFieldKind::Text},
    {.key = "totalCost", .kind = JsonFieldKind::Number, .range = kStoredMoney},
    {"costComplete", JsonFieldKind::Bool},
    {"wetMixKg", JsonFieldKind::Number},
    {"wetKg", JsonFieldKind::Number},
    {"wetMassKg", JsonFieldKind::Number},
    {"wetMix", JsonFieldKind::Number},
    {"finishedKg", JsonFieldKind::Number},
    {"yieldKg", JsonFieldKind::Number},
    {"finishedMassKg", JsonFieldKind::Number},
    {"costPerKgFinished", JsonFieldKind::Number},
    {"costPerKg", JsonFieldKind::Number},
    {"dryingProfile", JsonFieldKind::Text},
    {"dryingYieldFactor", JsonFieldKind::Number},
    {.key = "batchId", .kind = JsonFieldKind::Text, .need = JsonFieldNeed::UniqueId},
    {"producedBy", JsonFieldKind::Text},
    {"productionNotes", JsonFieldKind::Text},
    {"appVersion", JsonFieldKind::Text},
    {"hydrationPercent", JsonFieldKind::Number},
    {"hydrationPct", JsonFieldKind::Number},
    {"eggsUsed", JsonFieldKind::Number},
    {"eggs", JsonFieldKind::Number},
    {"liquidMlUsed", JsonFieldKind::Number},
    {"liquidMl", JsonFieldKind::Number},
    {"liquidPhaseMl", JsonFieldKind::Number},
    {"extraWaterMlUsed", JsonFieldKind::Number},
    {"eggCostPerUnitAtCommit", JsonFieldKind::Number},
    {"freshEggCostAtCommit", JsonFieldKind::Number},
    {"items", JsonFieldKind::List, kItemShape},
};

// A function and not a constant, so the word is translated when a check runs, with the language in
// use by then, and not during static initialisation.
QString batchNoun()
{
    return BatchHistoryFile::tr("Batch");
}

/**
 * The texts batch after batch repeats (recipe, its ids and version, drying
 * profile, operator, program version, the lines' ingredient ids and names)
 * made one string each.
 */
void shareRepeatedTexts(BatchRecord &r, SharedTexts &texts)
{
    // The batch's own id, timestamp and production notes are not in this list. Pointers are used
    // so that share can work on the record's own strings.
    for (QString *text : {&r.recipeName, &r.dryingProfile, &r.producedBy, &r.appVersion, &r.familyId,
                          &r.versionNumber, &r.recipeFamilyId, &r.recipeVersionId, &r.lotId, &r.lotNote,
                          &r.recipeVersionDateUtc})
        texts.share(*text);
    for (BatchItem &item : r.items) {
        texts.share(item.ingredientId);
        texts.share(item.ingredientName);
    }
}

/**
 * The batches read one by one from their own piece of the text: false (and
 * `records` untouched) when the text is not one the pieces read, for the whole
 * document to decide.
 */
bool parseBatchByBatch(const QByteArray &bytes, QList<BatchRecord> &records)
{
    // The depth limit is the same one the whole-document parse uses; a change to only one of them
    // would make the two ways differ.
    const std::optional<JsonArrayPieces> pieces =
        JsonArrayPieces::split(bytes, "batches", kBatchHistoryFileLimits.maxJsonDepth);
    if (!pieces)
        return false;
    // Gathered in a local list: if batch 900 fails, the 899 already read are thrown away and the
    // fallback starts from an untouched `records`.
    QList<BatchRecord> read;
    read.reserve(pieces->size());
    // One pool for the whole load: texts can be shared between batches only if they pass through
    // the same object.
    SharedTexts texts;
    // Lives outside the loop because it has to remember the ids met so far; a batchId seen in
    // batch 3 and again in batch 8 ends the loop at 8.
    JsonRecordIds ids(kBatchShape);
    for (qsizetype i = 0; i < pieces->size(); ++i) {
        QJsonObject object;
        // A batch of the wrong shape, or one with another's id: the whole document's read names it.
        if (!pieces->object(i, &object) || !checkJsonRecord(object, QString(), kBatchShape) || ids.repeats(object))
            return false;
        read.append(readRecord(object));
        shareRepeatedTexts(read.last(), texts);
    }
    records = std::move(read);
    return true;
}

// The insert order is free, as QJsonObject keeps its keys sorted. A key added here must also be
// read by readRecord, or its value is lost on the next load and save, and needs its row in
// kBatchShape.
QJsonObject writeRecord(const BatchRecord &r)
{
    QJsonObject o;
    o.insert(QStringLiteral("recipeName"), r.recipeName);
    o.insert(QStringLiteral("recipeVersion"), r.recipeVersion);
    o.insert(QStringLiteral("familyId"), r.familyId);
    o.insert(QStringLiteral("versionId"), r.versionId);
    o.insert(QStringLiteral("versionNumber"), r.versionNumber);
    // Left out when blank and trimmed otherwise; the missing key reads back as an empty text, so
    // an empty id survives the round trip unchanged.
    if (!r.recipeFamilyId.trimmed().isEmpty())
        o.insert(QStringLiteral("recipeFamilyId"), r.recipeFamilyId.trimmed());
    if (!r.recipeVersionId.trimmed().isEmpty())
        o.insert(QStringLiteral("recipeVersionId"), r.recipeVersionId.trimmed());
    o.insert(QStringLiteral("lotId"), r.lotId);
    o.insert(QStringLiteral("lotNote"), r.lotNote);
    o.insert(QStringLiteral("recipeVersionDateUtc"), r.recipeVersionDateUtc);
    o.insert(QStringLiteral("recipeWasLocked"), r.recipeWasLocked);
    o.insert(QStringLiteral("batchKg"), r.batchKg);
    o.insert(QStringLiteral("timestampUtc"), r.timestampUtc);
    o.insert(QStringLiteral("totalCost"), r.totalCost);
    // Only the exception is written, so a complete batch saves as it did before the flag.
    if (!r.costComplete)
        o.insert(QStringLiteral("costComplete"), false);
    o.insert(QStringLiteral("wetMixKg"), r.wetMixKg);
    o.insert(QStringLiteral("finishedKg"), r.finishedKg);
    o.insert(QStringLiteral("costPerKgFinished"), r.costPerKgFinished);
    o.insert(QStringLiteral("dryingProfile"), r.dryingProfile);
    o.insert(QStringLiteral("dryingYieldFactor"), r.dryingYieldFactor);
    o.insert(QStringLiteral("batchId"), r.batchId);
    o.insert(QStringLiteral("producedBy"), r.producedBy);
    o.insert(QStringLiteral("productionNotes"), r.productionNotes);
    o.insert(QStringLiteral("appVersion"), r.appVersion);
    // An unset flag leaves the key out instead of writing 0, which would come back as a recorded
    // zero.
    if (r.hasHydration)
        o.insert(QStringLiteral("hydrationPercent"), r.hydrationPercent);
    if (r.hasEggs)
        o.insert(QStringLiteral("eggsUsed"), r.eggsUsed);
    if (r.hasLiquidMl)
        o.insert(QStringLiteral("liquidMlUsed"), r.liquidMlUsed);
    if (r.hasExtraWaterMl)
        o.insert(QStringLiteral("extraWaterMlUsed"), r.extraWaterMlUsed);
    if (r.hasEggCostAtCommit) {
        o.insert(QStringLiteral("eggCostPerUnitAtCommit"), r.eggCostPerUnitAtCommit);
        o.insert(QStringLiteral("freshEggCostAtCommit"), r.freshEggCostAtCommit);
    }
    QJsonArray items;
    for (const BatchItem &item : r.items) {
        QJsonObject io;
        io.insert(QStringLiteral("ingredientIndex"), item.ingredientIndex);
        io.insert(QStringLiteral("ingredientId"), item.ingredientId);
        io.insert(QStringLiteral("ingredientName"), item.ingredientName);
        io.insert(QStringLiteral("amount"), item.amount);
        io.insert(QStringLiteral("cost"), item.cost);
        items.append(io);
    }
    o.insert(QStringLiteral("items"), items);
    return o;
}

// The entries are positional and must follow the member order of DataFileRecoveryTexts. The macro
// only marks the texts for translation and does not translate them; its context has to stay equal
// to the name in the first entry. %1 is the place for the name of the kept file.
constexpr DataFileRecoveryTexts kRecoveryTexts = {
    "BatchHistoryFile",
    QT_TRANSLATE_NOOP("BatchHistoryFile", "Batch history recovered"),
    QT_TRANSLATE_NOOP("BatchHistoryFile", "Batch history was corrupted.\nLatest backup restored.\n\n"
                                          "The damaged file was kept as \"%1\"."),
    QT_TRANSLATE_NOOP("BatchHistoryFile", "Batch history not recovered"),
    QT_TRANSLATE_NOOP("BatchHistoryFile", "Batch history was corrupted and none of its backups could be "
                                          "read.\nThe damaged file was moved to \"%1\".\n\n"
                                          "The history starts empty; its batches are in the kept file."),
    QT_TRANSLATE_NOOP("BatchHistoryFile", "Batch history was corrupted and no backup was found.\n"
                                          "The damaged file was moved to \"%1\".\n\n"
                                          "The history starts empty; its batches are in the kept file."),
    QT_TRANSLATE_NOOP("BatchHistoryFile", "Batch history is damaged and could not be set aside.\n"
                                          "It will not be saved until the file is repaired or removed."),
};

} // namespace

// The debug level of lcStorageBatch acts as the switch, while the line itself goes out at info
// level on lcStorage, so both must be enabled to see it. Returning early spares building the line
// for each batch of a long history.
void logBatchHistoryRecord(const BatchRecord &r, int index)
{
    if (!lcStorageBatch().isDebugEnabled())
        return;
    qCInfo(lcStorage).noquote().nospace()
        << "[BATCH_HISTORY_LOAD] index=" << index << " batchId=" << r.batchId << " lotId=" << r.lotId
        << " recipe=" << r.recipeName << " familyId=" << r.familyId << " versionId=" << r.versionId
        << " batchKg=" << r.batchKg << " wetMixKg=" << r.wetMixKg << " finishedKg=" << r.finishedKg
        << " costPerKgFinished=" << r.costPerKgFinished << " totalCost=" << r.totalCost
        << " hydration=" << r.hydrationPercent << " hasHydration=" << r.hasHydration << " eggs=" << r.eggsUsed
        << " hasEggs=" << r.hasEggs << " liquidMl=" << r.liquidMlUsed << " hasLiquidMl=" << r.hasLiquidMl
        << " items=" << r.items.size();
}

OperationStatus parseBatchHistoryJson(const QByteArray &bytes, QList<BatchRecord> &records, const QString &path)
{
    // The whole document only for a text the pieces decline: it holds a parse
    // tree of the whole file beside the records.
    if (!parseBatchByBatch(bytes, records)) {
        QJsonDocument doc;
        const OperationStatus parsed = parseJsonWithinLimit(bytes, kBatchHistoryFileLimits.maxJsonDepth, &doc);
        // A key written twice is named as a record's field is.
        if (parsed.code == kRecordDamagedCode)
            return parsed;
        // Without its "batches" list the object is another store's file: read as
        // an empty history, the next save would put that over it.
        if (!parsed || !doc.isObject() || !doc.object().value(QLatin1String("batches")).isArray()) {
            // Three cases share this code: a text the parser refuses, a root that is not an
            // object, and an object without a list under "batches".
            return OperationStatus::failure(QStringLiteral("batch_history_invalid"),
                                            BatchHistoryFile::tr("The batch history file is damaged."));
        }
        // The test above has made sure of the list, so an empty one here means a history without
        // batches, which loads successfully as zero records.
        const QJsonArray batches = JsonFields::array(doc.object(), "batches");
        // A batch that does not read as one is damage, as a file that does not parse:
        // read with defaults, the next save would write it back changed.
        if (const OperationStatus shaped = checkJsonRecords(batches, batchNoun(), "batchId", kBatchShape); !shaped)
            return shaped;
        // Cleared only after the checks, so every failure above leaves the caller's list as it
        // was.
        records.clear();
        records.reserve(batches.size());
        SharedTexts texts;
        for (const QJsonValue &v : batches) {
            records.append(readRecord(v.toObject()));
            shareRepeatedTexts(records.last(), texts);
        }
    }
    // Runs for both ways of reading, on the finished records, so the log shows the values after
    // the repairs in readRecord.
    for (qsizetype index = 0; index < records.size(); ++index)
        logBatchHistoryRecord(records.at(index), int(index));
    if (lcStorageBatch().isDebugEnabled()) {
        qCInfo(lcStorage).noquote().nospace()
            << "[BATCH_HISTORY_LOAD] path=" << path << " count=" << records.size();
    }
    return OperationStatus::success();
}

QByteArray batchHistoryJson(const QList<BatchRecord> &records)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !writeBatchHistoryJson(buffer, records))
        return {};
    buffer.close();
    return bytes;
}

bool writeBatchHistoryJson(QIODevice &device, const QList<BatchRecord> &records)
{
    // Batch by batch, as the document {"batches": [...], "schemaVersion": 2} writes it (its keys
    // in code-unit order): ten years of batches are tens of megabytes, their document as much again.
    JsonArrayWriter writer(device, 1);
    // The braces, the two keys and the schema version are literal text around the array, so commas
    // and indentation have to be kept right by hand.
    writer.raw("{\n    \"batches\": ");
    writer.begin();
    for (const BatchRecord &r : records)
        writer.append(writeRecord(r));
    writer.end();
    writer.raw(",\n    \"schemaVersion\": 2\n}\n");
    // No result of the calls above is looked at; success or failure is told by finish alone.
    return writer.finish();
}

OperationStatus loadBatchHistoryJson(const QString &path, QList<BatchRecord> &records)
{
    QByteArray bytes;
    const OperationStatus read = readFileWithinLimit(path, kBatchHistoryFileLimits.maxBytes, &bytes);
    // Only this code gets a batch history message around it. Other failures of the read pass
    // through with their own code and text.
    if (read.code == QLatin1String("file_unreadable")) {
        return OperationStatus::failure(QStringLiteral("batch_history_unreadable"),
                                        BatchHistoryFile::tr("Could not open the batch history file: %1")
                                            .arg(read.message));
    }
    if (!read)
        return read;
    // `path` serves the log line only; the parser works on the bytes already read.
    return parseBatchHistoryJson(bytes, records, path);
}

DataFileRecoveryResult loadBatchHistoryWithRecovery(const QString &path, QList<BatchRecord> &records)
{
    // A missing file is not an error here: `records` is left as the caller passed it, and the
    // result is whatever notice is still pending for the path.
    if (!QFileInfo::exists(path)) {
        // A history moved aside at a start that ended before its notice was shown.
        DataFileRecoveryResult pending = pendingDataFileNotice(path);
        fillDataFileRecoveryNotice(pending, kRecoveryTexts);
        return pending;
    }
    // The loader reads `path` afresh on each call and replaces `records` only on success, so an
    // attempt on a damaged file leaves no half-read history behind.
    DataFileRecoveryResult result = loadDataFileWithRecovery(
        path, QStringLiteral("[BATCH_HISTORY_RECOVERY]"), [&] { return loadBatchHistoryJson(path, records); });
    fillDataFileRecoveryNotice(result, kRecoveryTexts);
    return result;
}

// Each save writes the entire history, not just the new batch; `records` must therefore hold all
// batches, or those left out are missing from the new file.
OperationStatus saveBatchHistoryJson(const QString &path, const QList<BatchRecord> &records)
{
    return writeFileAtomically(path, batchHistoryJson(records), AppDataPaths::rollingCopiesKept);
}
