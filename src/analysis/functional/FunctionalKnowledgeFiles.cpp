#include "analysis/functional/FunctionalKnowledgeFiles.h"

#include "platform/InputLimits.h"
#include "platform/JsonArrayPieces.h"
#include "platform/JsonFields.h"
#include "platform/JsonTextScanner.h"
#include "platform/JsonTextSpans.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMutex>
#include <QMutexLocker>

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>

namespace {

struct RootState
{
    QMutex mutex;
    QString root;
};

RootState &rootState()
{
    static RootState state;
    return state;
}

/** Where the records of the last text read of a base file stood (see `baseRecordPieces`). */
struct KeptSplit
{
    QString path;
    QString schemaId;
    qsizetype size = -1;
    quint64 digest = 0;
    QList<QString> names;
    QList<qsizetype> starts;
    QList<qsizetype> sizes;
};

struct SplitMemo
{
    QMutex mutex;
    QList<KeptSplit> kept;
};

SplitMemo &splitMemo()
{
    static SplitMemo memo;
    return memo;
}

/**
 * FNV-1a over the text's 64-bit words: each step is a bijection of the state, so a change
 * within one word always changes the digest, at a fraction of a byte-wise hash's cost.
 */
quint64 wordDigest(QByteArrayView text)
{
    constexpr quint64 prime = 0x100000001b3ull;
    quint64 h = 0xcbf29ce484222325ull;
    const char *const p = text.data();
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 word;
        std::memcpy(&word, p + i, sizeof word);
        h = (h ^ word) * prime;
    }
    for (; i < n; ++i)
        h = (h ^ uchar(p[i])) * prime;
    return h;
}

} // namespace

namespace FunctionalKnowledgeFiles {

QString resourceRoot()
{
    RootState &s = rootState();
    QMutexLocker lock(&s.mutex);
    return s.root.isEmpty() ? QStringLiteral(":/data") : s.root;
}

void setResourceRoot(const QString &root)
{
    RootState &s = rootState();
    QMutexLocker lock(&s.mutex);
    s.root = root;
}

QString resourcePath(const QString &relative)
{
    return resourceRoot() + QLatin1Char('/') + relative;
}

OperationStatus knowledgeFailure(const QString &code)
{
    return OperationStatus::failure(code, code);
}

OperationStatus knowledgeFailure(const QString &code, const QString &detail)
{
    return OperationStatus::failure(code, code + QLatin1Char(':') + detail);
}

JsonObjectFile readKnowledgeJson(const QString &path)
{
    JsonObjectFile file = readJsonObjectFile(path, kKnowledgeFileLimits);
    if (file.status)
        return file;
    const QString code = file.status.code;
    if (code == QLatin1String("file_too_large") || code == QLatin1String("json_too_deep")) {
        // Over the limits: the reader's own text names the file or the depth and the limit.
        file.status = knowledgeFailure(code, file.status.message);
    } else if (code == QLatin1String("file_missing")) {
        file.status = knowledgeFailure(QStringLiteral("open_failed"), path);
    } else if (code == QLatin1String("not_json")) {
        file.status = knowledgeFailure(QStringLiteral("malformed_json"), file.status.message);
    } else {
        // An empty file and a root that is no object: the parser's own text for
        // the same bytes, as the stores have always reported it.
        QJsonParseError parseError;
        (void)QJsonDocument::fromJson(code == QLatin1String("file_empty") ? QByteArray() : QByteArray("[]"),
                                      &parseError);
        file.status = knowledgeFailure(QStringLiteral("malformed_json"), parseError.errorString());
    }
    return file;
}

JsonObjectFile readBaseDocument(const QString &path, const QString &schemaId)
{
    JsonObjectFile file = readKnowledgeJson(path);
    if (file.status
        && (JsonFields::wholeNumber(file.root, "schemaVersion") != 1
            || JsonFields::text(file.root, "schemaId") != schemaId))
        file.status = knowledgeFailure(QStringLiteral("invalid_schema"));
    return file;
}

bool BaseRecordPieces::object(qsizetype index, QJsonObject *object) const
{
    return JsonArrayPieces::parseObject(m_texts.at(index), object);
}

std::optional<BaseRecordPieces> baseRecordPieces(const QString &path, const QString &schemaId, QByteArray *text)
{
    if (!readFileWithinLimit(path, kKnowledgeFileLimits.maxBytes, text))
        return std::nullopt;
    // The same bytes split the same way: a digest of the whole text stands for it (the
    // fault check and the split it spares cost some thirty times as much).
    const quint64 digest = wordDigest(*text);
    SplitMemo &memo = splitMemo();
    {
        QMutexLocker lock(&memo.mutex);
        for (const KeptSplit &kept : std::as_const(memo.kept)) {
            if (kept.path != path || kept.schemaId != schemaId || kept.size != text->size() || kept.digest != digest)
                continue;
            BaseRecordPieces pieces;
            pieces.m_names = kept.names;
            pieces.m_texts.reserve(kept.starts.size());
            for (qsizetype i = 0; i < kept.starts.size(); ++i)
                pieces.m_texts.append(QByteArrayView(*text).sliced(kept.starts.at(i), kept.sizes.at(i)));
            return pieces;
        }
    }
    const std::optional<JsonArrayPieces> split =
        JsonArrayPieces::splitMembers(*text, "records", kKnowledgeFileLimits.maxJsonDepth);
    if (!split || JsonFields::wholeNumber(split->frame(), "schemaVersion") != 1
        || JsonFields::text(split->frame(), "schemaId") != schemaId)
        return std::nullopt;
    BaseRecordPieces pieces;
    KeptSplit kept{path, schemaId, text->size(), digest, {}, {}, {}};
    pieces.m_names.reserve(split->size());
    pieces.m_texts.reserve(split->size());
    kept.starts.reserve(split->size());
    kept.sizes.reserve(split->size());
    for (qsizetype i = 0; i < split->size(); ++i) {
        const QByteArrayView record = split->text(i);
        pieces.m_names.append(split->name(i));
        pieces.m_texts.append(record);
        kept.starts.append(record.data() - text->constData());
        kept.sizes.append(record.size());
    }
    kept.names = pieces.m_names;
    QMutexLocker lock(&memo.mutex);
    memo.kept.removeIf([&](const KeptSplit &k) { return k.path == path && k.schemaId == schemaId; });
    // The program reads two base files; tests and benchmarks read many, and keep only the latest.
    constexpr qsizetype kFilesKept = 4;
    if (memo.kept.size() >= kFilesKept)
        memo.kept.removeFirst();
    memo.kept.append(std::move(kept));
    return pieces;
}

QByteArray withoutLayout(QByteArrayView text)
{
    // The texts are parsed only when a view asks for a record. Kept as they are, the
    // technical records take 1.7 MB: compressed at zlib's fastest level they took 0.7 MB,
    // for about 15 ms of every start's CPU (deflate of each record), more than their parse.
    // Written through a pointer into a buffer of the text's size, each string copied whole
    // once its end is found eight bytes at a step: byte by byte, the copy cost as much as
    // the check of the records.
    QByteArray compact(text.size(), Qt::Uninitialized);
    char *out = compact.data();
    qsizetype i = 0;
    while ((i = jsonSkipSpace(text, i)) < text.size()) {
        if (text[i] != '"') {
            *out++ = text[i++];
            continue;
        }
        const qsizetype end = jsonStringEnd(text, i);
        const qsizetype stop = end < 0 ? text.size() : end;
        out = std::copy_n(text.data() + i, stop - i, out);
        i = stop;
    }
    compact.truncate(out - compact.constData());
    // Kept: the buffer was sized for the text with its layout.
    compact.squeeze();
    return compact;
}

bool scansAsOneObject(QByteArrayView text)
{
    JsonTextScanner scanner(text, kKnowledgeFileLimits.maxJsonDepth);
    return scanner.peek() == '{' && scanner.skipValue() && scanner.atEnd();
}

OperationStatus loadOverlayDocument(FunctionalKnowledgeOverlay &overlay, const QString &path, const QString &schema,
                                    const QString &sourceSchema)
{
    overlay.reset();
    const JsonObjectFile file = readKnowledgeJson(path);
    if (!file.status) {
        overlay.error = file.status.message;
        return file.status;
    }
    const QJsonObject &root = file.root;

    overlay.schemaVersion = JsonFields::wholeNumber(root, "schemaVersion");
    overlay.schema = JsonFields::text(root, "schema");
    overlay.locale = JsonFields::text(root, "locale");
    overlay.sourceSchema = JsonFields::text(root, "sourceSchema");
    if (overlay.schemaVersion != 1 || overlay.schema != schema || overlay.sourceSchema != sourceSchema
        || !supportedLocales().contains(overlay.locale, Qt::CaseSensitive)) {
        const OperationStatus failure = knowledgeFailure(QStringLiteral("invalid_metadata"));
        overlay.error = failure.message;
        return failure;
    }

    const QJsonObject records = JsonFields::object(root, "records");
    for (auto record = records.begin(); record != records.end(); ++record) {
        if (!record.value().isObject())
            continue;
        const QJsonObject units = JsonFields::object(record.value().toObject(), "units");
        QHash<QString, FunctionalKnowledgeOverlayUnit> &target = overlay.units[record.key()];
        for (auto unit = units.begin(); unit != units.end(); ++unit) {
            if (!unit.value().isObject())
                continue;
            const QJsonObject u = unit.value().toObject();
            target.insert(unit.key(), {JsonFields::text(u, "text"),
                                       JsonFields::text(u, "sourceSha256")});
        }
    }
    overlay.loaded = true;
    return OperationStatus::success();
}

const QStringList &supportedLocales()
{
    static const QStringList locales{QStringLiteral("de"), QStringLiteral("sl"), QStringLiteral("it"),
                                     QStringLiteral("hr"), QStringLiteral("fr"), QStringLiteral("es"),
                                     QStringLiteral("pl"), QStringLiteral("nl")};
    return locales;
}

QString sha256Hex(const QByteArray &bytes)
{
    // OpenSSL's SHA-256 runs on the processor's SHA instructions where it has them: the
    // stale check of every start digests the sources of each plain text, and Qt's portable
    // one is several times slower. Fetched once: an implicit fetch each call searches
    // OpenSSL's providers again.
    static EVP_MD *const sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (sha256 && EVP_Digest(bytes.constData(), size_t(bytes.size()), digest, &size, sha256, nullptr) == 1)
        return QString::fromLatin1(QByteArray::fromRawData(reinterpret_cast<const char *>(digest), qsizetype(size)).toHex());
    // The same digest where OpenSSL has no SHA-256 to give (a provider missing).
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace FunctionalKnowledgeFiles
