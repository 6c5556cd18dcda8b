#include "analysis/functional/IngredientFunctionalKnowledgeStore.h"

#include "analysis/AnalysisLog.h"
#include "analysis/functional/FunctionalKnowledgeFiles.h"
#include "catalog/IngredientNameLocalizer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QtEndian>

#include <zlib.h>

namespace {

const QString kBaseSchema = QStringLiteral("qvn_ifk_v1");
const QString kOverlaySchema = QStringLiteral("qvn_ifk_i18n_v1");

/**
 * The JSON text without the white space between its tokens: it parses to the same
 * record, and the shipped file's indentation is a third of its bytes. Written through a
 * pointer into a buffer of the text's size: appending byte by byte cost a call with a
 * capacity check for every byte of the file, about as much as the parse of the record.
 */
QByteArray withoutLayout(QByteArrayView text)
{
    QByteArray compact(text.size(), Qt::Uninitialized);
    char *out = compact.data();
    const char *in = text.data();
    const char *const end = in + text.size();
    while (in < end) {
        const char c = *in++;
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t')
            continue;
        *out++ = c;
        if (c != '"')
            continue;
        while (in < end) {
            const char s = *in++;
            *out++ = s;
            if (s == '\\' && in < end)
                *out++ = *in++;
            else if (s == '"')
                break;
        }
    }
    // Only compressed, never kept: no squeeze.
    compact.truncate(out - compact.constData());
    return compact;
}

/**
 * A record's text as the store keeps it: compressed, in qCompress's form (the text's size
 * in four big-endian bytes, then a zlib stream), which `unpacked` reads. The texts are
 * parsed only when a view asks for a record (a few dozen kept parsed); the plain store's
 * stale check takes the parse the load makes. So 1.7 MB of texts kept whole would mostly
 * wait; at zlib's fastest level they take 0.7 MB, and a record is unpacked in microseconds.
 *
 * One packer serves a whole load, its stream reset for each record: qCompress made a stream
 * of its own for every record, setting up and clearing some 256 kB of zlib's tables each
 * time, as much work as compressing the text.
 */
class RecordPacker
{
public:
    RecordPacker()
    {
        // 5: a hash of 4,096 entries, about a record's length (3 kB compact), so a reset
        // clears 8 kB instead of 64 kB; zlib's fastest level packs a record as small with it.
        m_ready = deflateInit2(&m_stream, 1, Z_DEFLATED, MAX_WBITS, 5, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~RecordPacker()
    {
        if (m_ready)
            deflateEnd(&m_stream);
    }
    RecordPacker(const RecordPacker &) = delete;
    RecordPacker &operator=(const RecordPacker &) = delete;

    QByteArray pack(const QByteArray &text)
    {
        if (!m_ready || deflateReset(&m_stream) != Z_OK)
            return squeezed(qCompress(text, 1));
        const uLong size = uLong(text.size());
        QByteArray out(qsizetype(4 + deflateBound(&m_stream, size)), Qt::Uninitialized);
        qToBigEndian(quint32(size), out.data());
        m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(text.constData()));
        m_stream.avail_in = uInt(size);
        m_stream.next_out = reinterpret_cast<Bytef *>(out.data() + 4);
        m_stream.avail_out = uInt(out.size() - 4);
        // The bound holds the whole stream, so one call finishes it.
        if (deflate(&m_stream, Z_FINISH) != Z_STREAM_END)
            return squeezed(qCompress(text, 1));
        out.truncate(qsizetype(4 + m_stream.total_out));
        return squeezed(std::move(out));
    }

private:
    // The buffer is sized for the worst case: unsqueezed, the kept records held their
    // unpacked size (1.7 MB) however small they packed.
    static QByteArray squeezed(QByteArray bytes)
    {
        bytes.squeeze();
        return bytes;
    }

    z_stream m_stream{};
    bool m_ready = false;
};

QJsonObject unpacked(const QByteArray &packedText)
{
    return QJsonDocument::fromJson(qUncompress(packedText)).object();
}

QString shippedPath()
{
    return FunctionalKnowledgeFiles::resourcePath(QStringLiteral("ingredient_functional_knowledge.json"));
}

int countNonOverlapping(const QString &text, QLatin1String needle)
{
    int count = 0;
    for (qsizetype pos = text.indexOf(needle); pos >= 0; pos = text.indexOf(needle, pos + needle.size()))
        ++count;
    return count;
}

} // namespace

IngredientFunctionalKnowledgeStore &IngredientFunctionalKnowledgeStore::instance()
{
    static IngredientFunctionalKnowledgeStore store;
    return store;
}

OperationStatus IngredientFunctionalKnowledgeStore::ensureLoaded()
{
    return ensureLoadedWith([] {
        return readDocument(shippedPath());
    });
}

OperationStatus IngredientFunctionalKnowledgeStore::ensureLoadedVisiting(const RecordVisitor &visit)
{
    bool handedOver = false;
    const OperationStatus status = ensureLoadedWith([&visit, &handedOver] {
        handedOver = true;
        return readDocument(shippedPath(), &visit);
    });
    if (status && !handedOver) {
        const auto data = snapshot();
        for (auto it = data->records.cbegin(); it != data->records.cend(); ++it)
            visit(it.key(), unpacked(it.value()));
    }
    return status;
}

OperationStatus IngredientFunctionalKnowledgeStore::load(const QString &path)
{
    return loadWith([&path] { return readDocument(path); });
}

std::shared_ptr<IngredientFunctionalKnowledgeStore::Data> IngredientFunctionalKnowledgeStore::readDocument(
    const QString &path, const RecordVisitor *visit)
{
    // The records' own bytes: serialising each parsed record would cost more than the parse.
    RecordPacker packer;
    return readRecords(path, kBaseSchema, "IFK store:",
                       [visit, &packer](const QString &id, const QJsonObject &record, QByteArrayView text) {
                           if (visit)
                               (*visit)(id, record);
                           return !text.isEmpty() ? packer.pack(withoutLayout(text))
                                                  : packer.pack(QJsonDocument(record).toJson(QJsonDocument::Compact));
                       });
}

QJsonObject IngredientFunctionalKnowledgeStore::record(const QString &ingredientId) const
{
    const auto data = snapshot();
    const auto text = data->records.constFind(ingredientId);
    if (text == data->records.cend())
        return {};
    QMutexLocker lock(&m_parsedMutex);
    if (m_parsedFrom != data) {
        m_parsed.clear();
        m_parsedOrder.clear();
        m_parsedFrom = data;
    }
    const auto parsed = m_parsed.constFind(ingredientId);
    if (parsed != m_parsed.cend()) {
        m_parsedOrder.removeOne(ingredientId);
        m_parsedOrder.append(ingredientId);
        return *parsed;
    }
    if (m_parsedOrder.size() >= kParsedRecordsKept)
        m_parsed.remove(m_parsedOrder.takeFirst());
    m_parsedOrder.append(ingredientId);
    return *m_parsed.insert(ingredientId, unpacked(*text));
}

int IngredientFunctionalKnowledgeStore::parsedRecordCount() const
{
    const auto data = snapshot();
    QMutexLocker lock(&m_parsedMutex);
    // Those of an earlier load are dropped by the next `record`.
    return m_parsedFrom == data ? int(m_parsed.size()) : 0;
}

std::optional<QHash<QString, QJsonObject>> IngredientFunctionalKnowledgeStore::readShippedRecords(
    const QStringList &ingredientIds)
{
    return readObjectsOf(shippedPath(), kBaseSchema, ingredientIds);
}

QJsonObject IngredientFunctionalKnowledgeStore::readRecord(const QString &ingredientId) const
{
    const auto data = snapshot();
    const auto text = data->records.constFind(ingredientId);
    return text == data->records.cend() ? QJsonObject() : unpacked(*text);
}

int IngredientFunctionalKnowledgeStore::recordCount() const
{
    return int(snapshot()->records.size());
}

QStringList IngredientFunctionalKnowledgeStore::supportedLocales()
{
    return FunctionalKnowledgeFiles::supportedLocales();
}

bool IngredientFunctionalKnowledgeStore::isSupportedLocale(const QString &code)
{
    return FunctionalKnowledgeFiles::supportedLocales().contains(code, Qt::CaseSensitive);
}

QStringList IngredientFunctionalKnowledgeStore::deferredIngredientIds()
{
    return {QStringLiteral("eva_foam_dust"), QStringLiteral("seaweed_hydrolysate")};
}

QString IngredientFunctionalKnowledgeStore::defaultLocale()
{
    return IngredientNameLocalizer::namesLanguage(DisplayLanguage{});
}

OperationStatus IngredientFunctionalKnowledgeStore::loadOverlay(FunctionalKnowledgeOverlay &overlay, const QString &path)
{
    return FunctionalKnowledgeFiles::loadOverlayDocument(overlay, path, kOverlaySchema, kBaseSchema);
}

OperationStatus IngredientFunctionalKnowledgeStore::loadOverlayForLocale(FunctionalKnowledgeOverlay &overlay,
                                                                         const QString &code)
{
    if (!isSupportedLocale(code)) {
        // The metadata of an earlier load stays; only the translations go.
        const OperationStatus failure = FunctionalKnowledgeFiles::knowledgeFailure(QStringLiteral("unsupported_locale"), code);
        overlay.loaded = false;
        overlay.error = failure.message;
        overlay.units.clear();
        return failure;
    }
    return loadOverlay(overlay, FunctionalKnowledgeFiles::resourcePath(QStringLiteral("ifk_i18n/ifk_%1.json").arg(code)));
}

FunctionalKnowledgeLocalizedText IngredientFunctionalKnowledgeStore::localizedText(
    const FunctionalKnowledgeOverlay &overlay, const QString &ingredientId, const QString &path,
    const QString &englishText)
{
    FunctionalKnowledgeLocalizedText result;
    result.text = englishText;
    result.usedFallback = true;
    result.status = FunctionalKnowledgeTextStatus::OverlayNotLoaded;
    if (!overlay.loaded)
        return result;
    if (ingredientId.isEmpty() || path.isEmpty()) {
        result.status = FunctionalKnowledgeTextStatus::MissingKey;
        return result;
    }
    if (!overlay.hasUnit(ingredientId, path)) {
        result.status = FunctionalKnowledgeTextStatus::MissingUnit;
        return result;
    }
    const FunctionalKnowledgeOverlayUnit unit = overlay.unit(ingredientId, path);
    if (unit.text.isEmpty()) {
        result.status = FunctionalKnowledgeTextStatus::EmptyTranslation;
        return result;
    }
    if (FunctionalKnowledgeFiles::sha256Hex(englishText.toUtf8()) != unit.sourceSha256) {
        result.status = FunctionalKnowledgeTextStatus::SourceChanged;
        return result;
    }
    if (!validateLinkTokens(unit.text).isEmpty()) {
        result.status = FunctionalKnowledgeTextStatus::InvalidTokens;
        return result;
    }
    result.text = unit.text;
    result.usedFallback = false;
    result.status = FunctionalKnowledgeTextStatus::Translated;
    return result;
}

QStringList IngredientFunctionalKnowledgeStore::validateLinkTokens(const QString &text)
{
    static const QRegularExpression token(QStringLiteral("\\{\\{([a-zA-Z0-9_]+):([a-zA-Z0-9_]+)\\}\\}"));
    QStringList problems;
    if (countNonOverlapping(text, QLatin1String("{{")) != countNonOverlapping(text, QLatin1String("}}")))
        problems << QStringLiteral("unbalanced_braces");
    QString rest = text;
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(1) != QLatin1String("ingredient"))
            problems << QStringLiteral("unsupported_type:%1").arg(match.captured(1));
        rest.remove(match.captured(0));
    }
    if (rest.contains(QLatin1String("{{")) || rest.contains(QLatin1String("}}")))
        problems << QStringLiteral("malformed_token");
    return problems;
}
