#include "ProductionLogFile.h"

#include "core/RecipeLineType.h"
#include "platform/AppDataPaths.h"
#include "platform/AtomicFileWriter.h"
#include "platform/JsonArrayStream.h"
#include "platform/JsonArrayWriter.h"
#include "platform/JsonRecordShape.h"
#include "platform/SharedTexts.h"
#include "storage/RecipeVersionJson.h"
#include "storage/StoredValueRanges.h"
#include "platform/JsonFields.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

namespace {

class ProductionLogFile
{
    Q_DECLARE_TR_FUNCTIONS(ProductionLogFile)
};

using Frozen = ProductionFrozenSnapshot;

QDateTime dateTime(const QJsonObject &o, const char *key)
{
    const QString t = JsonFields::text(o, key);
    return t.isEmpty() ? QDateTime() : QDateTime::fromString(t, Qt::ISODate).toUTC();
}

QString dateTimeText(const QDateTime &dt)
{
    return dt.isValid() ? dt.toUTC().toString(Qt::ISODate) : QString();
}

/** Sets `mode` and its flag only for a present, recognised word. */
void readMode(const QJsonObject &o, const char *key, bool &flag, EggSourceMode &mode)
{
    if (!o.contains(QLatin1String(key)))
        return;
    const EggSourceModeParse parsed = parseEggSourceMode(JsonFields::text(o, key));
    if (parsed.recognised) {
        flag = true;
        mode = parsed.mode;
    }
}

struct FrozenNumber
{
    const char *key;
    double Frozen::*member;
};

constexpr FrozenNumber kFrozenNumbers[] = {
    {"batchKg", &Frozen::batchKg},           {"wetMixKg", &Frozen::wetMixKg},
    {"yieldFactor", &Frozen::yieldFactor},   {"costPerKg", &Frozen::costPerKg},
    {"costTotal", &Frozen::costTotal},       {"eggsPerKg", &Frozen::eggsPerKg},
    {"totalEggs", &Frozen::totalEggs},       {"hydrationPercent", &Frozen::hydrationPercent},
};

constexpr FrozenNumber kEggNumbers[] = {
    {"wholeEggPowderG", &Frozen::wholeEggPowderG},
    {"wholeEggEquivalent", &Frozen::wholeEggEquivalent},
    {"eggCompoundG", &Frozen::eggCompoundG},
    {"eggCompoundEquivalent", &Frozen::eggCompoundEquivalent},
    {"albuminG", &Frozen::albuminG},
    {"yolkPowderG", &Frozen::yolkPowderG},
    {"plannedExtraWaterMlPerKg", &Frozen::plannedExtraWaterMlPerKg},
    {"recommendedWepWaterMl", &Frozen::recommendedWepWaterMl},
};

struct OptionalEggNumber
{
    const char *key;
    bool Frozen::*flag;
    double Frozen::*member;
};

constexpr OptionalEggNumber kOptionalEggNumbers[] = {
    {"freshEggsExact", &Frozen::hasFreshEggsExact, &Frozen::freshEggsExact},
    {"plannedExtraWaterMl", &Frozen::hasPlannedExtraWaterMl, &Frozen::plannedExtraWaterMl},
    {"actualExtraWaterMl", &Frozen::hasActualExtraWaterMl, &Frozen::actualExtraWaterMl},
};

void readEggSummary(const QJsonObject &o, Frozen &f)
{
    // Records written before the flag existed carry only the policy version.
    f.hasEggProductionSummary = JsonFields::boolean(o, "hasEggProductionSummary")
                                || o.contains(QLatin1String("eggPolicyVersion"));
    if (!f.hasEggProductionSummary)
        return;
    f.eggPolicyVersion = JsonFields::wholeNumber(o, "eggPolicyVersion");
    f.eggSourceReviewRequired = JsonFields::boolean(o, "eggSourceReviewRequired");
    readMode(o, "eggSourceMode", f.hasEggSourceMode, f.eggSourceMode);
    readMode(o, "eggSourceEffectiveMode", f.hasEggSourceEffectiveMode, f.eggSourceEffectiveMode);
    for (const OptionalEggNumber &n : kOptionalEggNumbers) {
        if (JsonFields::isPresent(o, n.key)) {
            f.*(n.flag) = true;
            f.*(n.member) = JsonFields::number(o, n.key);
        }
    }
    if (JsonFields::isPresent(o, "eggCostPerUnitAtCommit") || JsonFields::isPresent(o, "freshEggCostAtCommit")) {
        f.hasEggCosts = true;
        f.eggCostPerUnitAtCommit = JsonFields::number(o, "eggCostPerUnitAtCommit");
        f.freshEggCostAtCommit = JsonFields::number(o, "freshEggCostAtCommit");
    }
    for (const FrozenNumber &n : kEggNumbers)
        f.*(n.member) = JsonFields::number(o, n.key);
}

void writeEggSummary(const Frozen &f, QJsonObject &o)
{
    if (!f.hasEggProductionSummary)
        return;
    o.insert(QStringLiteral("hasEggProductionSummary"), true);
    o.insert(QStringLiteral("eggPolicyVersion"), f.eggPolicyVersion);
    if (f.hasEggSourceMode)
        o.insert(QStringLiteral("eggSourceMode"), eggSourceModeWord(f.eggSourceMode));
    if (f.hasEggSourceEffectiveMode)
        o.insert(QStringLiteral("eggSourceEffectiveMode"), eggSourceModeWord(f.eggSourceEffectiveMode));
    o.insert(QStringLiteral("eggSourceReviewRequired"), f.eggSourceReviewRequired);
    for (const OptionalEggNumber &n : kOptionalEggNumbers) {
        if (f.*(n.flag))
            o.insert(QLatin1String(n.key), f.*(n.member));
    }
    for (const FrozenNumber &n : kEggNumbers)
        o.insert(QLatin1String(n.key), f.*(n.member));
    if (f.hasEggCosts) {
        o.insert(QStringLiteral("eggCostPerUnitAtCommit"), f.eggCostPerUnitAtCommit);
        o.insert(QStringLiteral("freshEggCostAtCommit"), f.freshEggCostAtCommit);
    }
}

ProductionRecordItem readItem(const QJsonObject &o)
{
    ProductionRecordItem item;
    item.ingredientIndex = JsonFields::wholeNumber(o, "ingredientIndex");
    item.name = JsonFields::text(o, "name");
    // A record without a known kind keeps none: its label asks the stock row then.
    item.type = knownRecipeLineType(JsonFields::text(o, "type"));
    item.gramsPerKg = JsonFields::number(o, "gramsPerKg");
    item.totalGramsUsed = JsonFields::number(o, "totalGramsUsed");
    item.costAtProduction = JsonFields::number(o, "costAtProduction");
    for (const QJsonValue &lot : o.value(QStringLiteral("lotsUsed")).toArray()) {
        if (lot.isString() && !lot.toString().trimmed().isEmpty())
            item.lotsUsed << lot.toString().trimmed();
    }
    return item;
}

QJsonObject writeItem(const ProductionRecordItem &item)
{
    QJsonObject o;
    o.insert(QStringLiteral("ingredientIndex"), item.ingredientIndex);
    o.insert(QStringLiteral("name"), item.name);
    o.insert(QStringLiteral("type"), item.type ? recipeLineTypeWord(*item.type) : QString());
    o.insert(QStringLiteral("gramsPerKg"), item.gramsPerKg);
    o.insert(QStringLiteral("totalGramsUsed"), item.totalGramsUsed);
    o.insert(QStringLiteral("costAtProduction"), item.costAtProduction);
    if (!item.lotsUsed.isEmpty())
        o.insert(QStringLiteral("lotsUsed"), QJsonArray::fromStringList(item.lotsUsed));
    return o;
}

Frozen readFrozen(const QJsonObject &o, const ProductionEvidenceRules &rules)
{
    Frozen f;
    f.recipeName = JsonFields::text(o, "recipeName");
    f.versionNumber = JsonFields::text(o, "versionNumber");
    f.lotId = JsonFields::text(o, "lotId");
    f.dryingProfile = JsonFields::text(o, "dryingProfile");
    for (const FrozenNumber &n : kFrozenNumbers)
        f.*(n.member) = JsonFields::number(o, n.key);
    // Records saved before the flag existed read as complete, as they always did.
    f.costComplete = JsonFields::boolean(o, "costComplete", true);
    readEggSummary(o, f);
    f.producedAtUtc = dateTime(o, "producedAtUtc");
    for (const QJsonValue &v : JsonFields::array(o, "items"))
        f.items.append(readItem(v.toObject()));
    readFrozenEvidence(o, f, rules);
    return f;
}

QJsonObject writeFrozen(const Frozen &f, const QString &batchId, const ProductionEvidenceRules &rules)
{
    QJsonObject o;
    o.insert(QStringLiteral("recipeName"), f.recipeName);
    o.insert(QStringLiteral("versionNumber"), f.versionNumber);
    o.insert(QStringLiteral("lotId"), f.lotId);
    o.insert(QStringLiteral("dryingProfile"), f.dryingProfile);
    for (const FrozenNumber &n : kFrozenNumbers)
        o.insert(QLatin1String(n.key), f.*(n.member));
    // Only the exception is written, so a complete record saves as it did before the flag.
    if (!f.costComplete)
        o.insert(QStringLiteral("costComplete"), false);
    writeEggSummary(f, o);
    o.insert(QStringLiteral("producedAtUtc"), dateTimeText(f.producedAtUtc));
    QJsonArray items;
    for (const ProductionRecordItem &item : f.items)
        items.append(writeItem(item));
    o.insert(QStringLiteral("items"), items);
    writeFrozenEvidence(f, batchId, o, rules);
    return o;
}

constexpr JsonFieldShape kItemShape[] = {
    {"ingredientIndex", JsonFieldKind::Number}, {"name", JsonFieldKind::Text},
    {"type", JsonFieldKind::Text},              {"gramsPerKg", JsonFieldKind::Number},
    {.key = "totalGramsUsed", .kind = JsonFieldKind::Number, .range = kStoredStockAmount},
    {.key = "costAtProduction", .kind = JsonFieldKind::Number, .range = kStoredMoney},
    {"lotsUsed", JsonFieldKind::List},
};

constexpr JsonFieldShape kFrozenShape[] = {
    {"recipeName", JsonFieldKind::Text},      {"versionNumber", JsonFieldKind::Text},
    {"lotId", JsonFieldKind::Text},           {"dryingProfile", JsonFieldKind::Text},
    {.key = "batchKg", .kind = JsonFieldKind::Number, .range = kStoredBatchKg},
    {"wetMixKg", JsonFieldKind::Number},
    {"yieldFactor", JsonFieldKind::Number},   {"costPerKg", JsonFieldKind::Number},
    {"costTotal", JsonFieldKind::Number},     {"costComplete", JsonFieldKind::Bool},
    {"eggsPerKg", JsonFieldKind::Number},     {"totalEggs", JsonFieldKind::Number},     {"hydrationPercent", JsonFieldKind::Number},
    {"producedAtUtc", JsonFieldKind::Text},   {"items", JsonFieldKind::List, kItemShape},
};

/** The keys of a record `readProductionRecordJson` reads itself, with the kind it reads. */
constexpr JsonFieldShape kRecordShape[] = {
    {.key = "batchId", .kind = JsonFieldKind::Text, .need = JsonFieldNeed::UniqueId},
    {"lotId", JsonFieldKind::Text},
    {"recipeName", JsonFieldKind::Text},
    {"operatorName", JsonFieldKind::Text},
    {"recipeFamilyId", JsonFieldKind::Text},
    {"recipeVersionId", JsonFieldKind::Text},
    {"goalProfileId", JsonFieldKind::Text},
    {"compositionFingerprint", JsonFieldKind::Text},
    {"productionRecordId", JsonFieldKind::Text},
    {"recipeVersion", JsonFieldKind::Number},
    {.key = "batchKg", .kind = JsonFieldKind::Number, .range = kStoredBatchKg},
    {"producedAtUtc", JsonFieldKind::Text},
    {"deleted", JsonFieldKind::Bool},
    {"frozen", JsonFieldKind::Object, kFrozenShape},
};

/**
 * Makes the records of one read share what they repeat. A log of a few years
 * holds the same recipe names, ingredient names, line kinds and ids in every
 * run, and the runs of one version froze the same lines and the same analysis
 * evidence; read one by one, each run would own a copy of all of it (the log's
 * memory grew to twice its file). Implicit sharing keeps every record a value:
 * an edit of one record's copy detaches it and leaves the others alone.
 */
class RecordSharing
{
    static bool sameLine(const ProductionRecordItem &a, const ProductionRecordItem &b)
    {
        return a.ingredientIndex == b.ingredientIndex && a.name == b.name && a.type == b.type
               && a.gramsPerKg == b.gramsPerKg && a.totalGramsUsed == b.totalGramsUsed
               && a.costAtProduction == b.costAtProduction && a.lotsUsed == b.lotsUsed;
    }

public:
    void share(ProductionRecord &r)
    {
        for (QString *s : {&r.lotId, &r.recipeName, &r.operatorName, &r.recipeFamilyId, &r.recipeVersionId,
                           &r.goalProfileId, &r.compositionFingerprint, &r.predictionSnapshot.appVersion,
                           &r.predictionSnapshot.analysisRevision, &r.predictionSnapshot.storedBaitTypeWord,
                           &r.processObservations.cookingMethod, &r.processObservations.coolingMethod,
                           &r.processObservations.packageType})
            text(*s);
        Frozen &f = r.frozen;
        for (QString *s : {&f.recipeName, &f.versionNumber, &f.lotId, &f.dryingProfile})
            text(*s);
        lines(f.items);
        for (QJsonObject Frozen::*section : kFrozenEvidenceObjects)
            object(f.*section);
    }

private:
    void text(QString &s) { m_texts.share(s); }
    void object(QJsonObject &o) { m_objects.share(o); }

    void lines(QList<ProductionRecordItem> &items)
    {
        if (items.isEmpty())
            return;
        size_t key = qHash(items.size());
        for (ProductionRecordItem &item : items) {
            text(item.name);
            key = qHashMulti(key, item.ingredientIndex, item.name, item.gramsPerKg, item.totalGramsUsed,
                             item.costAtProduction);
        }
        QList<QList<ProductionRecordItem>> &same = m_lines[key];
        for (const QList<ProductionRecordItem> &known : same) {
            if (std::equal(known.cbegin(), known.cend(), items.cbegin(), items.cend(), sameLine)) {
                items = known;
                return;
            }
        }
        same.append(items);
    }

    SharedTexts m_texts;
    SharedValues<QJsonObject> m_objects;
    QHash<size_t, QList<QList<ProductionRecordItem>>> m_lines;
};

/**
 * Reads the records of the log's array, last first, taking each entry out of
 * the array as it goes: the parsed document shrinks while the records grow, so
 * the read holds about the larger of the two rather than both.
 */
QList<ProductionRecord> takeRecords(QJsonArray array, const ProductionEvidenceRules &rules)
{
    QList<ProductionRecord> read;
    read.reserve(array.size());
    RecordSharing sharing;
    while (!array.isEmpty()) {
        const QJsonValue entry = array.takeAt(array.size() - 1);
        if (!entry.isObject())
            continue;
        read.append(readProductionRecordJson(entry.toObject(), rules));
        sharing.share(read.last());
    }
    std::reverse(read.begin(), read.end());
    read.squeeze();
    return read;
}

/**
 * Every record is written with its batch id: an object without one is a record
 * of another store (a recipe list in this file's place), which read as a
 * nameless run would let the next save replace the file. Entries that are no
 * object at all are passed over, as they always were.
 */
bool isNoForeignObject(const QJsonValue &entry)
{
    return !entry.isObject() || entry.toObject().contains(QLatin1String("batchId"));
}

/**
 * Each object of the stream made a record, its texts and evidence shared through
 * `sharing`; `foreign` is set when one of them is no record (the caller then declines the read).
 */
auto recordReader(RecordSharing &sharing, const ProductionEvidenceRules &rules, bool &foreign, JsonRecordIds &ids)
{
    return [&sharing, &rules, &foreign, &ids](const QJsonObject &object) {
        // A record of the wrong shape, or with another's id, declines too: the whole document's read names it.
        foreign = foreign || !object.contains(QLatin1String("batchId"))
                  || !checkJsonRecord(object, QString(), kRecordShape).ok || ids.repeats(object);
        ProductionRecord record = readProductionRecordJson(object, rules);
        sharing.share(record);
        return record;
    };
}

/** A stream read (`stream` fills the list it is given through the reader) into `records`, declining foreign objects. */
template<typename Stream>
bool readRecordsInStream(Stream stream, QList<ProductionRecord> &records, const ProductionEvidenceRules &rules)
{
    RecordSharing sharing;
    bool foreign = false;
    JsonRecordIds ids(kRecordShape);
    QList<ProductionRecord> read;
    if (!stream(read, recordReader(sharing, rules, foreign, ids)) || foreign)
        return false;
    records = std::move(read);
    return true;
}

/** The whole document's read, for a text the stream declines; lets go of `bytes` once parsed. */
OperationStatus parseWholeDocumentReleasingBytes(QByteArray &bytes, QList<ProductionRecord> &records,
                                                 const ProductionEvidenceRules &rules)
{
    QJsonDocument doc;
    const OperationStatus parsed = parseJsonWithinLimit(bytes, kProductionLogFileLimits.maxJsonDepth, &doc);
    bytes = QByteArray();
    // A key written twice is named as a record's field is.
    if (parsed.code == kRecordDamagedCode)
        return parsed;
    const QJsonArray entries = doc.array();
    if (!parsed || !doc.isArray() || !std::all_of(entries.begin(), entries.end(), isNoForeignObject)) {
        return OperationStatus::failure(QStringLiteral("production_log_invalid"),
                                        ProductionLogFile::tr("The production log file is damaged."));
    }
    // Read with defaults, a record of the wrong shape would be saved back changed.
    if (const OperationStatus shaped =
            checkJsonRecords(entries, ProductionLogFile::tr("Production record"), "batchId", kRecordShape);
        !shaped)
        return shaped;
    QJsonArray array = doc.array();
    doc = QJsonDocument();
    records = takeRecords(std::move(array), rules);
    return OperationStatus::success();
}

/**
 * `parseProductionLogJson` that lets go of `bytes` (clears it) once they are
 * parsed, so a file read for the purpose is not held beside its records.
 */
OperationStatus parseReleasingBytes(QByteArray &bytes, QList<ProductionRecord> &records,
                                    const ProductionEvidenceRules &rules)
{
    // The whole document only for a text the stream declines: its parse tree
    // is about as big as the text.
    if (readRecordsInStream(
            [&bytes](QList<ProductionRecord> &read, auto reader) {
                return readEachJsonObjectInText(bytes, kProductionLogFileLimits.maxJsonDepth,
                                                kProductionLogFileLimits.maxBytes, read, reader);
            },
            records, rules)) {
        bytes = QByteArray();
        return OperationStatus::success();
    }
    return parseWholeDocumentReleasingBytes(bytes, records, rules);
}

constexpr DataFileRecoveryTexts kRecoveryTexts = {
    "ProductionLogFile",
    QT_TRANSLATE_NOOP("ProductionLogFile", "Production log recovered"),
    QT_TRANSLATE_NOOP("ProductionLogFile", "Production log was corrupted.\nLatest backup restored.\n\n"
                                           "The damaged file was kept as \"%1\"."),
    QT_TRANSLATE_NOOP("ProductionLogFile", "Production log not recovered"),
    QT_TRANSLATE_NOOP("ProductionLogFile", "Production log was corrupted and none of its backups could be "
                                           "read.\nThe damaged file was moved to \"%1\".\n\n"
                                           "The log starts empty; its records are in the kept file."),
    QT_TRANSLATE_NOOP("ProductionLogFile", "Production log was corrupted and no backup was found.\n"
                                           "The damaged file was moved to \"%1\".\n\n"
                                           "The log starts empty; its records are in the kept file."),
    QT_TRANSLATE_NOOP("ProductionLogFile", "Production log is damaged and could not be set aside.\n"
                                           "It will not be saved until the file is repaired or removed."),
};

} // namespace

QJsonObject writeProductionRecordJson(const ProductionRecord &r, const ProductionEvidenceRules &rules)
{
    QJsonObject o;
    o.insert(QStringLiteral("batchId"), r.batchId);
    const QString recordId = r.productionRecordId.trimmed();
    if (!recordId.isEmpty() && r.productionRecordId != r.batchId)
        o.insert(QStringLiteral("productionRecordId"), r.productionRecordId);
    o.insert(QStringLiteral("lotId"), r.lotId);
    o.insert(QStringLiteral("recipeName"), r.recipeName);
    o.insert(QStringLiteral("recipeVersion"), r.recipeVersion);
    o.insert(QStringLiteral("batchKg"), r.batchKg);
    o.insert(QStringLiteral("operatorName"), r.operatorName);
    o.insert(QStringLiteral("producedAtUtc"), dateTimeText(r.producedAtUtc));
    const std::pair<const char *, const QString *> trimmedIds[] = {
        {"recipeFamilyId", &r.recipeFamilyId},
        {"recipeVersionId", &r.recipeVersionId},
        {"compositionFingerprint", &r.compositionFingerprint},
    };
    for (const auto &[key, value] : trimmedIds) {
        if (!value->trimmed().isEmpty())
            o.insert(QLatin1String(key), value->trimmed());
    }
    if (!r.goalProfileId.isEmpty())
        o.insert(QStringLiteral("goalProfileId"), r.goalProfileId);
    // Written only when set: a file without it reads as it always did, and an older program
    // that does not know the key reads the record unchanged.
    if (r.deleted)
        o.insert(QStringLiteral("deleted"), true);
    writeRecordEvidence(r, o);
    o.insert(QStringLiteral("frozen"), writeFrozen(r.frozen, r.batchId, rules));
    return o;
}

ProductionRecord readProductionRecordJson(const QJsonObject &o, const ProductionEvidenceRules &rules)
{
    ProductionRecord r;
    r.batchId = JsonFields::text(o, "batchId");
    r.lotId = JsonFields::text(o, "lotId");
    r.recipeName = JsonFields::text(o, "recipeName");
    r.operatorName = JsonFields::text(o, "operatorName");
    r.recipeFamilyId = JsonFields::text(o, "recipeFamilyId");
    r.recipeVersionId = JsonFields::text(o, "recipeVersionId");
    r.goalProfileId = JsonFields::text(o, "goalProfileId");
    r.compositionFingerprint = JsonFields::text(o, "compositionFingerprint");
    r.productionRecordId = JsonFields::text(o, "productionRecordId");
    if (r.productionRecordId.trimmed().isEmpty())
        r.productionRecordId = r.batchId;
    r.recipeVersion = JsonFields::wholeNumber(o, "recipeVersion");
    r.batchKg = JsonFields::number(o, "batchKg");
    r.producedAtUtc = dateTime(o, "producedAtUtc");
    r.deleted = JsonFields::boolean(o, "deleted", false);
    readRecordEvidence(o, r);
    if (o.contains(QLatin1String("frozen")))
        r.frozen = readFrozen(JsonFields::object(o, "frozen"), rules);
    return r;
}

QByteArray productionLogJson(const QList<ProductionRecord> &records, const ProductionEvidenceRules &rules)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !writeProductionLogJson(buffer, records, rules))
        return {};
    buffer.close();
    return bytes;
}

bool writeProductionLogJson(QIODevice &device, const QList<ProductionRecord> &records,
                            const ProductionEvidenceRules &rules)
{
    // Record by record, as the document of the whole log would write it: ten years of runs
    // are a few hundred megabytes of text, and their document as much again.
    JsonArrayWriter writer(device, 0);
    writer.begin();
    for (const ProductionRecord &r : records)
        writer.append(writeProductionRecordJson(r, rules));
    writer.end();
    writer.raw("\n");
    return writer.finish();
}

OperationStatus parseProductionLogJson(const QByteArray &bytes, QList<ProductionRecord> &records,
                                       const ProductionEvidenceRules &rules)
{
    QByteArray shared = bytes;
    return parseReleasingBytes(shared, records, rules);
}

DataFileRecoveryResult loadProductionLogFile(const QString &path, QList<ProductionRecord> &records)
{
    if (!QFileInfo::exists(path)) {
        records.clear();
        // A log moved aside at a start that ended before its notice was shown.
        DataFileRecoveryResult pending = pendingDataFileNotice(path);
        fillDataFileRecoveryNotice(pending, kRecoveryTexts);
        return pending;
    }
    const auto load = [&]() {
        // Record by record from the file: its text is never held whole beside the records.
        const ProductionEvidenceRules &rules = ProductionEvidenceRules::standard();
        if (readRecordsInStream(
                [&path](QList<ProductionRecord> &read, auto reader) {
                    return readEachJsonObjectInFile(path, kProductionLogFileLimits.maxJsonDepth,
                                                    kProductionLogFileLimits.maxBytes, read, reader);
                },
                records, rules))
            return OperationStatus::success();
        QByteArray bytes;
        const OperationStatus read = readFileWithinLimit(path, kProductionLogFileLimits.maxBytes, &bytes);
        if (read.code == QLatin1String("file_unreadable")) {
            return OperationStatus::failure(QStringLiteral("production_log_unreadable"),
                                            ProductionLogFile::tr("Could not open the production log: %1")
                                                .arg(read.message));
        }
        if (!read)
            return read;
        // The stream declined this text already: straight to the whole document, which says why.
        return parseWholeDocumentReleasingBytes(bytes, records, rules);
    };
    DataFileRecoveryResult result = loadDataFileWithRecovery(path, QStringLiteral("[PRODUCTION_LOG_RECOVERY]"), load);
    fillDataFileRecoveryNotice(result, kRecoveryTexts);
    return result;
}

OperationStatus saveProductionLogFile(const QString &path, const QList<ProductionRecord> &records)
{
    return writeFileAtomically(path, productionLogJson(records), AppDataPaths::rollingCopiesKept);
}
