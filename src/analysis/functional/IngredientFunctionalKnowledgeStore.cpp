/*
 * Keeps the technical records as JSON text and parses one only when it is asked for, holding a
 * limited number of parsed records for repeated reads. Lookups take the current snapshot first, so
 * a load that publishes another one does not disturb them, and the parsed records are tied to the
 * snapshot they came from. The second half loads translation overlays and decides, text by text,
 * whether a translation may replace the English; each refusal returns the English with a status
 * that tells why.
 */
#include "analysis/functional/IngredientFunctionalKnowledgeStore.h"

#include "analysis/AnalysisLog.h"
#include "analysis/functional/FunctionalKnowledgeFiles.h"
#include "catalog/IngredientNameLocalizer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QRegularExpression>

namespace {

const QString kBaseSchema = QStringLiteral("qvn_ifk_v1");
const QString kOverlaySchema = QStringLiteral("qvn_ifk_i18n_v1");

// Text that does not parse, or whose top level is not an object, gives an empty object.
QJsonObject parsedRecord(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

QString shippedPath()
{
    return FunctionalKnowledgeFiles::resourcePath(QStringLiteral("ingredient_functional_knowledge.json"));
}

// Continues after the whole needle, so "{{{" counts once and "{{{{" twice. The needle must not be
// empty: the search would then stay at the same position forever.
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
    // Tells whether this call's reader ran and so passed the records to the visitor. If the store
    // was loaded already the reader is not run, and the kept texts are parsed and visited below
    // instead.
    bool handedOver = false;
    const OperationStatus status = ensureLoadedWith([&visit, &handedOver] {
        handedOver = true;
        return readDocument(shippedPath(), &visit);
    });
    if (status && !handedOver) {
        const auto data = snapshot();
        for (auto it = data->records.cbegin(); it != data->records.cend(); ++it)
            visit(it.key(), parsedRecord(it.value()));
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
    // Only a visitor needs them parsed; the load only checks that each one would parse.
    return readRecords(
        path, kBaseSchema, "IFK store:",
        [visit](const QString &id, const QJsonObject &record, QByteArrayView text) {
            if (visit)
                (*visit)(id, record);
            // When no raw text is supplied, the kept text is written from the parsed object.
            return !text.isEmpty() ? FunctionalKnowledgeFiles::withoutLayout(text) : QJsonDocument(record).toJson(QJsonDocument::Compact);
        },
        visit != nullptr);
}

QJsonObject IngredientFunctionalKnowledgeStore::record(const QString &ingredientId) const
{
    const auto data = snapshot();
    const auto text = data->records.constFind(ingredientId);
    if (text == data->records.cend())
        return {};
    QMutexLocker lock(&m_parsedMutex);
    // Parsed records of another snapshot may be outdated, so they are all dropped. Keeping the
    // shared pointer also stops a later snapshot from reusing the address and passing for this
    // one.
    if (m_parsedFrom != data) {
        m_parsed.clear();
        m_parsedOrder.clear();
        m_parsedFrom = data;
    }
    const auto parsed = m_parsed.constFind(ingredientId);
    if (parsed != m_parsed.cend()) {
        // A hit moves the id to the end, which makes the front the least recently read. With a, b,
        // c kept, reading a gives b, c, a, and b is the next to go.
        m_parsedOrder.removeOne(ingredientId);
        m_parsedOrder.append(ingredientId);
        return *parsed;
    }
    // Makes room before inserting, so the map and the order list stay in step and within the
    // limit. A record handed out earlier survives its removal, as callers hold their own copy.
    if (m_parsedOrder.size() >= kParsedRecordsKept)
        m_parsed.remove(m_parsedOrder.takeFirst());
    m_parsedOrder.append(ingredientId);
    return *m_parsed.insert(ingredientId, parsedRecord(*text));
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

// Parses anew on each call and leaves the kept records alone: suited to a pass over many ids,
// which through `record` would push out the recently read ones.
QJsonObject IngredientFunctionalKnowledgeStore::readRecord(const QString &ingredientId) const
{
    const auto data = snapshot();
    const auto text = data->records.constFind(ingredientId);
    return text == data->records.cend() ? QJsonObject() : parsedRecord(*text);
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
    // The code becomes part of a file name, so just the listed codes get that far; "de" leads to
    // ifk_i18n/ifk_de.json.
    if (!isSupportedLocale(code)) {
        // The metadata of an earlier load stays; only the translations go.
        const OperationStatus failure = FunctionalKnowledgeFiles::knowledgeFailure(QStringLiteral("unsupported_locale"), code);
        // `localizedText` tests this flag first, so lookups in this overlay now give English.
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
    // Starts out as the English fallback; each check below only sets the status and returns. The
    // text is replaced after the last check has passed, so a caller can show it without looking at
    // the status.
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
    // The unit records the digest of the English it was translated from. A change of one character
    // in the English, even a space, makes the digests differ and retires the translation until its
    // unit is renewed.
    if (FunctionalKnowledgeFiles::sha256Hex(englishText.toUtf8()) != unit.sourceSha256) {
        result.status = FunctionalKnowledgeTextStatus::SourceChanged;
        return result;
    }
    // Only the translation is checked; one bad token rejects the whole text.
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
    // Well-formed tokens of any type are taken out, so braces that remain belong to none.
    // "{{recipe:x}}" therefore reports just unsupported_type:recipe, while
    // "{{ingredient:soy_flour}" reports both unbalanced_braces and malformed_token.
    QString rest = text;
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(1) != QLatin1String("ingredient"))
            problems << QStringLiteral("unsupported_type:%1").arg(match.captured(1));
        rest.remove(match.captured(0));
    }
    // Catches what the count cannot: "}} x {{" has one pair of each kind and is balanced, yet
    // holds no token.
    if (rest.contains(QLatin1String("{{")) || rest.contains(QLatin1String("}}")))
        problems << QStringLiteral("malformed_token");
    return problems;
}
