#include "analysis/functional/IngredientFunctionalKnowledgePlainStore.h"

#include "analysis/AnalysisLog.h"
#include "analysis/functional/FunctionalKnowledgeFiles.h"
#include "analysis/functional/IngredientFunctionalKnowledgeStore.h"
#include "platform/JsonFields.h"
#include "platform/SharedTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>

#include <algorithm>

namespace {

const QString kPlainSchema = QStringLiteral("qvn_ifk_plain_v1");
const QString kPlainOverlaySchema = QStringLiteral("qvn_ifk_plain_i18n_v1");

/** The source paths of a unit; the few paths every record cites are one string each across the store. */
QStringList readPaths(const QJsonValue &value, SharedTexts &texts)
{
    QStringList paths;
    for (const QJsonValue &v : value.toArray()) {
        paths << v.toString();
        texts.share(paths.last());
    }
    return paths;
}

/** Element `index` (decimal digits) of an array member; undefined when out of range. */
QJsonValue element(const QJsonObject &record, const char *member, QStringView index)
{
    bool ok = false;
    const qlonglong i = index.toLongLong(&ok);
    const QJsonArray array = JsonFields::array(record, member);
    if (!ok || i < 0 || i >= array.size())
        return QJsonValue(QJsonValue::Undefined);
    return array.at(qsizetype(i));
}

/**
 * The decimal digits between `prefix` ("name[") and the next ']' of `path`, with what follows
 * that ']' in `tail`; empty when the path does not start that way.
 */
QStringView bracketIndex(QStringView path, QLatin1StringView prefix, QStringView *tail)
{
    if (!path.startsWith(prefix))
        return {};
    const QStringView rest = path.sliced(prefix.size());
    qsizetype digits = 0;
    while (digits < rest.size() && rest.at(digits) >= u'0' && rest.at(digits) <= u'9')
        ++digits;
    if (digits == 0 || digits == rest.size() || rest.at(digits) != u']')
        return {};
    *tail = rest.sliced(digits + 1);
    return rest.first(digits);
}

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

/** The value of a lower-case hex digit; -1 for any other character. */
int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    return -1;
}

/** `jsonQuoted` of `text`, appended to `out`. */
void appendJsonQuoted(QString &out, const QString &text)
{
    out += QLatin1Char('"');
    // Runs without anything to escape are copied whole: most texts have none.
    const QStringView view(text);
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < view.size(); ++i) {
        const char16_t ch = view.at(i).unicode();
        if (ch >= 0x20 && ch != u'"' && ch != u'\\')
            continue;
        out += view.sliced(runStart, i - runStart);
        runStart = i + 1;
        switch (ch) {
        case '\b': out += QLatin1String("\\b"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\f': out += QLatin1String("\\f"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        default: out += QStringLiteral("\\u%1").arg(int(ch), 4, 16, QLatin1Char('0'));
        }
    }
    out += view.sliced(runStart);
    out += QLatin1Char('"');
}

} // namespace

PlainKnowledgeDigest PlainKnowledgeDigest::fromHex(const QString &hex)
{
    PlainKnowledgeDigest digest;
    if (hex.size() != qsizetype(2 * digest.m_bytes.size()))
        return digest;
    for (size_t i = 0; i < digest.m_bytes.size(); ++i) {
        const int high = hexDigit(hex.at(qsizetype(2 * i)));
        const int low = hexDigit(hex.at(qsizetype(2 * i + 1)));
        if (high < 0 || low < 0)
            return PlainKnowledgeDigest();
        digest.m_bytes[i] = quint8(high * 16 + low);
    }
    digest.m_valid = true;
    return digest;
}

bool PlainKnowledgeDigest::matches(const QString &hex) const
{
    const PlainKnowledgeDigest other = fromHex(hex);
    return m_valid && other.m_valid && other.m_bytes == m_bytes;
}

IngredientFunctionalKnowledgePlainStore &IngredientFunctionalKnowledgePlainStore::instance()
{
    static IngredientFunctionalKnowledgePlainStore store;
    return store;
}

OperationStatus IngredientFunctionalKnowledgePlainStore::ensureLoaded()
{
    return ensureLoadedWith([this] {
        auto fresh = readDocument(
            FunctionalKnowledgeFiles::resourcePath(QStringLiteral("ingredient_functional_knowledge_plain.json")));
        // Named before publishing, so no reader ever sees one of its stale texts as current.
        readFrom(fresh, true);
        return fresh;
    });
}

OperationStatus IngredientFunctionalKnowledgePlainStore::load(const QString &path)
{
    return loadWith([this, &path] {
        auto fresh = readDocument(path);
        readFrom(fresh, false);
        return fresh;
    });
}

void IngredientFunctionalKnowledgePlainStore::readFrom(std::shared_ptr<const Data> data, bool marked,
                                                       QHash<QString, PlainKnowledgeRecord> made)
{
    QMutexLocker lock(&m_madeMutex);
    m_madeFrom = std::move(data);
    m_marksMade = marked;
    m_made = std::move(made);
}

std::shared_ptr<IngredientFunctionalKnowledgePlainStore::Data> IngredientFunctionalKnowledgePlainStore::readDocument(
    const QString &path)
{
    // The records' own bytes, each checked by the strict scanner (or parsed, where it declines).
    return readRecords(
        path, kPlainSchema, "IFK plain store:",
        [](const QString &, const QJsonObject &source, QByteArrayView text) {
            return !text.isEmpty() ? FunctionalKnowledgeFiles::withoutLayout(text)
                                   : QJsonDocument(source).toJson(QJsonDocument::Compact);
        },
        false);
}

PlainKnowledgeRecord IngredientFunctionalKnowledgePlainStore::record(const QString &ingredientId) const
{
    return readableRecord(snapshot(), ingredientId);
}

PlainKnowledgeRecord IngredientFunctionalKnowledgePlainStore::readableRecord(const std::shared_ptr<const Data> &data,
                                                                           const QString &ingredientId) const
{
    const auto it = data->records.constFind(ingredientId);
    if (it == data->records.cend())
        return {};
    QMutexLocker lock(&m_madeMutex);
    // A snapshot a later load replaced while this reader held it: made afresh and marked,
    // as a text never shown stale is the safe side.
    const bool kept = data == m_madeFrom;
    if (kept) {
        const auto made = m_made.constFind(ingredientId);
        if (made != m_made.cend())
            return *made;
    }
    PlainKnowledgeRecord record = recordOf(*it);
    if (!kept || m_marksMade) {
        // Under the lock, so two readers of one record mark it once. The technical store never
        // reads this one, so its load may run here.
        IngredientFunctionalKnowledgeStore &technical = IngredientFunctionalKnowledgeStore::instance();
        const bool technicalOk = technical.ensureLoaded().ok;
        // A record without a technical one is checked against an empty record, as it always was.
        markStale(record, technicalOk ? technical.readRecord(ingredientId) : QJsonObject(), technicalOk);
    }
    if (kept)
        m_made.insert(ingredientId, record);
    return record;
}

PlainKnowledgeRecord IngredientFunctionalKnowledgePlainStore::recordOf(const QByteArray &text)
{
    SharedTexts texts;
    return recordOf(QJsonDocument::fromJson(text).object(), texts);
}

PlainKnowledgeRecord IngredientFunctionalKnowledgePlainStore::recordOf(const QJsonObject &source, SharedTexts &texts)
{
    PlainKnowledgeRecord record;
    const QJsonObject units = JsonFields::object(source, "units");
    for (auto u = units.begin(); u != units.end(); ++u) {
        if (!u.value().isObject())
            continue;
        const QJsonObject o = u.value().toObject();
        QString unitKey = u.key();
        texts.share(unitKey);
        record.units.insert(unitKey, {JsonFields::text(o, "text"),
                                      readPaths(o.value(QStringLiteral("sourcePaths")), texts),
                                      PlainKnowledgeDigest::fromHex(JsonFields::text(o, "sourceSha256")), false});
    }
    for (const QJsonValue &c : JsonFields::array(source, "comparedWith")) {
        if (!c.isObject())
            continue;
        const QJsonObject o = c.toObject();
        record.comparedWith.append({JsonFields::text(o, "otherIngredientId"),
                                    JsonFields::text(o, "text"),
                                    readPaths(o.value(QStringLiteral("sourcePaths")), texts),
                                    PlainKnowledgeDigest::fromHex(JsonFields::text(o, "sourceSha256")), false});
    }
    return record;
}

std::optional<QHash<QString, PlainKnowledgeRecord>> IngredientFunctionalKnowledgePlainStore::readShippedRecords(
    const QStringList &ingredientIds)
{
    const auto sources = readObjectsOf(
        FunctionalKnowledgeFiles::resourcePath(QStringLiteral("ingredient_functional_knowledge_plain.json")),
        kPlainSchema, ingredientIds);
    if (!sources)
        return std::nullopt;
    const auto technical = IngredientFunctionalKnowledgeStore::readShippedRecords(sources->keys());
    if (!technical)
        return std::nullopt;
    SharedTexts texts;
    QHash<QString, PlainKnowledgeRecord> records;
    for (auto it = sources->cbegin(); it != sources->cend(); ++it) {
        PlainKnowledgeRecord record = recordOf(it.value(), texts);
        markStale(record, technical->value(it.key()), true);
        records.insert(it.key(), record);
    }
    return records;
}

QHash<QString, PlainKnowledgeRecord> IngredientFunctionalKnowledgePlainStore::markedRecords(const Data &data)
{
    // Each technical record parsed once, for this pass only: by the technical store's first
    // load when this pass makes it (that load then checks each record by its parse), else
    // afresh. The technical store keeps parsed only the records views ask for.
    QHash<QString, PlainKnowledgeRecord> marked;
    marked.reserve(data.records.size());
    const bool technicalOk =
        IngredientFunctionalKnowledgeStore::instance()
            .ensureLoadedVisiting([&data, &marked](const QString &id, const QJsonObject &technicalRecord) {
                const auto it = data.records.constFind(id);
                if (it == data.records.cend())
                    return;
                PlainKnowledgeRecord record = recordOf(*it);
                markStale(record, technicalRecord, true);
                marked.insert(id, record);
            })
            .ok;
    // A record without a technical one is checked against an empty record, as it always was;
    // when the technical store did not load, a record it was shown before failing is stale too.
    for (auto it = data.records.cbegin(); it != data.records.cend(); ++it) {
        if (technicalOk && marked.contains(it.key()))
            continue;
        PlainKnowledgeRecord record = recordOf(*it);
        markStale(record, QJsonObject(), technicalOk);
        marked.insert(it.key(), record);
    }
    return marked;
}

void IngredientFunctionalKnowledgePlainStore::markStale(PlainKnowledgeRecord &record, const QJsonObject &technicalRecord,
                                                        bool technicalOk)
{
    for (PlainKnowledgeUnit &unit : record.units)
        unit.stale = !technicalOk || !unit.sourceSha256.matches(sourceDigest(technicalRecord, unit.sourcePaths));
    for (PlainKnowledgeComparison &comparison : record.comparedWith)
        comparison.stale =
            !technicalOk || !comparison.sourceSha256.matches(sourceDigest(technicalRecord, comparison.sourcePaths));
}

void IngredientFunctionalKnowledgePlainStore::markStaleUnits()
{
    QMutexLocker lock(&m_loadMutex);
    // Every record made and marked now, against the technical store as it is now.
    auto marked = std::make_shared<const Data>(*snapshot());
    readFrom(marked, true, markedRecords(*marked));
    publish(std::move(marked));
}

bool IngredientFunctionalKnowledgePlainStore::hasUsableText(const QString &ingredientId) const
{
    const auto data = snapshot();
    return data->records.contains(ingredientId) && hasUsableText(readableRecord(data, ingredientId));
}

bool IngredientFunctionalKnowledgePlainStore::hasUsableText(const PlainKnowledgeRecord &record)
{
    for (const PlainKnowledgeUnit &unit : record.units) {
        if (!unit.stale && !isBlank(unit.text))
            return true;
    }
    for (const PlainKnowledgeComparison &comparison : record.comparedWith) {
        if (!comparison.stale && !isBlank(comparison.text))
            return true;
    }
    return false;
}

QString IngredientFunctionalKnowledgePlainStore::sourceDigest(const QJsonObject &technicalRecord,
                                                            const QStringList &sourcePaths)
{
    QStringList sorted = sourcePaths;
    // QString's operator< compares UTF-16 code units, case-sensitively.
    std::sort(sorted.begin(), sorted.end());
    // Written into one text: the start digests the sources of every plain text, and a text
    // for each item joined afterwards cost as much as the digest.
    QString canonical;
    canonical.reserve(64 * (sorted.size() + 1));
    canonical += QLatin1Char('[');
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        if (i > 0)
            canonical += QLatin1Char(',');
        canonical += QLatin1String("{\"path\":");
        appendJsonQuoted(canonical, sorted.at(i));
        canonical += QLatin1String(",\"text\":");
        appendJsonQuoted(canonical, technicalTextAtPath(technicalRecord, sorted.at(i)));
        canonical += QLatin1Char('}');
    }
    canonical += QLatin1Char(']');
    return textDigest(canonical);
}

QString IngredientFunctionalKnowledgePlainStore::technicalTextAtPath(const QJsonObject &record, const QString &path)
{
    if (path.startsWith(QLatin1String("identity.")))
        return record.value(QStringLiteral("identity")).toObject().value(path.mid(9)).toString();
    for (const char *section : {"practicalUses", "doughEffects", "cookingEffects", "finishedBaitEffects"}) {
        if (path == QLatin1String(section) + QLatin1String(".summary"))
            return record.value(QLatin1String(section)).toObject().value(QStringLiteral("summary")).toString();
    }
    if (path == QLatin1String("limitations.summary"))
        return record.value(QStringLiteral("limitations")).toObject().value(QStringLiteral("summary")).toString();
    // Every text of every plain unit is looked up at start: the indexed forms are read
    // by hand ("primaryFunctions[3]…", "mechanisms[0].summary", "limitations[1]…",
    // "comparisons[2].summary" or ".note"), not by a pattern per path.
    QStringView tail;
    if (const QStringView index = bracketIndex(path, QLatin1StringView("primaryFunctions["), &tail); !index.isEmpty())
        return element(record, "primaryFunctions", index).toString();
    if (const QStringView index = bracketIndex(path, QLatin1StringView("mechanisms["), &tail);
        !index.isEmpty() && tail == QLatin1StringView(".summary"))
        return element(record, "mechanisms", index).toObject().value(QStringLiteral("summary")).toString();
    if (const QStringView index = bracketIndex(path, QLatin1StringView("limitations["), &tail); !index.isEmpty()) {
        if (!record.value(QStringLiteral("limitations")).isArray())
            return {};
        return element(record, "limitations", index).toString();
    }
    if (const QStringView index = bracketIndex(path, QLatin1StringView("comparisons["), &tail);
        !index.isEmpty() && (tail == QLatin1StringView(".summary") || tail == QLatin1StringView(".note")))
        return element(record, "comparisons", index).toObject().value(tail.sliced(1)).toString();
    return {};
}

QString IngredientFunctionalKnowledgePlainStore::jsonQuoted(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    appendJsonQuoted(out, text);
    return out;
}

QString IngredientFunctionalKnowledgePlainStore::textDigest(const QString &text)
{
    return FunctionalKnowledgeFiles::sha256Hex(text.toUtf8());
}

OperationStatus IngredientFunctionalKnowledgePlainStore::loadOverlay(FunctionalKnowledgeOverlay &overlay, const QString &path)
{
    return FunctionalKnowledgeFiles::loadOverlayDocument(overlay, path, kPlainOverlaySchema, kPlainSchema);
}

OperationStatus IngredientFunctionalKnowledgePlainStore::loadOverlayForLocale(FunctionalKnowledgeOverlay &overlay,
                                                                             const QString &code)
{
    if (!IngredientFunctionalKnowledgeStore::isSupportedLocale(code)) {
        const OperationStatus failure
            = FunctionalKnowledgeFiles::knowledgeFailure(QStringLiteral("unsupported_locale"), code);
        overlay.loaded = false;
        overlay.error = failure.message;
        overlay.units.clear();
        return failure;
    }
    return loadOverlay(overlay, FunctionalKnowledgeFiles::resourcePath(
                                    QStringLiteral("ifk_plain_i18n/ifk_plain_%1.json").arg(code)));
}
