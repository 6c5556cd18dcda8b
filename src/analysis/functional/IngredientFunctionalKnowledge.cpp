/*
 * Answers questions about an ingredient's technical and plain knowledge, loading the two stores on
 * demand and choosing for each plain text between the English original and a translation. Plain
 * units go from their record through `unitTextsOf` to `resolvePlainUnit`, with the translations
 * supplied by `plainOverlay`; comparisons make the same choice in their own loop. A stale or blank
 * English text is withheld, and a translation counts only while its digest matches the English
 * text. The cached overlay and the records read ahead of a full load are shared state, each under
 * its own mutex.
 */
#include "analysis/functional/IngredientFunctionalKnowledge.h"

#include "analysis/functional/IngredientFunctionalKnowledgeStore.h"
#include "platform/JsonFields.h"
#include "platform/InstallDataPath.h"

#include <QFileInfo>
#include <QMutexLocker>

IngredientFunctionalKnowledge &IngredientFunctionalKnowledge::instance()
{
    static IngredientFunctionalKnowledge facade;
    return facade;
}

bool IngredientFunctionalKnowledge::isAvailable()
{
    // The plain store marks each record's stale texts against the technical store when the
    // record is first read, so the technical one is loaded first.
    const bool technical = IngredientFunctionalKnowledgeStore::instance().ensureLoaded().ok;
    const bool plain = IngredientFunctionalKnowledgePlainStore::instance().ensureLoaded().ok;
    // Both loads have run by now, so a failed technical load does not keep the plain store from
    // being loaded.
    return technical && plain;
}

bool IngredientFunctionalKnowledge::hasTechnicalKnowledge(const QString &ingredientId)
{
    if (ingredientId.isEmpty())
        return false;
    IngredientFunctionalKnowledgeStore &store = IngredientFunctionalKnowledgeStore::instance();
    return store.ensureLoaded() && store.contains(ingredientId);
}

bool IngredientFunctionalKnowledge::hasPlainKnowledge(const QString &ingredientId)
{
    if (ingredientId.isEmpty())
        return false;
    IngredientFunctionalKnowledgePlainStore &store = IngredientFunctionalKnowledgePlainStore::instance();
    return store.ensureLoaded() && store.hasUsableText(ingredientId);
}

QJsonObject IngredientFunctionalKnowledge::technicalRecord(const QString &ingredientId)
{
    if (ingredientId.isEmpty())
        return {};
    IngredientFunctionalKnowledgeStore &store = IngredientFunctionalKnowledgeStore::instance();
    if (!store.ensureLoaded())
        return {};
    return store.record(ingredientId);
}

QString IngredientFunctionalKnowledge::knowledgeStatus(const QString &ingredientId)
{
    const QJsonObject record = technicalRecord(ingredientId);
    // An empty id, an unknown id and a failed load all arrive here as an empty record and give an
    // empty status.
    if (record.isEmpty())
        return {};
    return JsonFields::text(record, "knowledgeStatus");
}

bool IngredientFunctionalKnowledge::isDeferredIngredient(const QString &ingredientId)
{
    return IngredientFunctionalKnowledgeStore::deferredIngredientIds().contains(ingredientId, Qt::CaseSensitive);
}

// Only trims and lower-cases: " DE " becomes "de", but "de-AT" becomes "de-at", which is not one
// of the overlay languages. A blank hint gives the default locale. Callers may pass a code that is
// already normalized, since it comes back unchanged.
QString IngredientFunctionalKnowledge::normalizedLocale(const QString &hint)
{
    const QString trimmed = hint.trimmed();
    if (trimmed.isEmpty())
        return IngredientFunctionalKnowledgeStore::defaultLocale();
    return trimmed.toLower();
}

// Keeps a single overlay, that of the last code loaded, so requests for "de", "fr" and "de" again
// load three times. Null means that the English texts stay.
std::shared_ptr<const FunctionalKnowledgeOverlay> IngredientFunctionalKnowledge::plainOverlay(const QString &hint)
{
    const QString code = normalizedLocale(hint);
    if (code == QLatin1String("en") || !IngredientFunctionalKnowledgeStore::isSupportedLocale(code))
        return nullptr;
    // Loading under the lock makes concurrent first requests for a code load it once.
    QMutexLocker lock(&m_overlayMutex);
    // The outcome is remembered together with the code: a locale that failed to load is not tried
    // again until another one has been requested in between.
    if (code != m_plainLocale) {
        auto fresh = std::make_shared<FunctionalKnowledgeOverlay>();
        m_plainOverlayOk = loadPlainOverlay(*fresh, code).ok;
        // A new object takes the old one's place instead of being refilled, so a caller still
        // holding the previous pointer reads on undisturbed.
        m_plainOverlay = std::move(fresh);
        m_plainLocale = code;
    }
    return m_plainOverlayOk ? m_plainOverlay : nullptr;
}

OperationStatus IngredientFunctionalKnowledge::loadPlainOverlay(FunctionalKnowledgeOverlay &overlay, const QString &code)
{
    const OperationStatus compiledIn = IngredientFunctionalKnowledgePlainStore::loadOverlayForLocale(overlay, code);
    if (compiledIn)
        return compiledIn;
    // Only the data folder beside the executable: a file in whatever folder the program
    // was started from must not replace the shipped texts.
    const QString path = installDataFilePath(QStringLiteral("ifk_plain_i18n/ifk_plain_%1.json").arg(code));
    // With no file on disk, the caller gets the failure of the compiled-in load; once a file
    // exists, its own load decides the status.
    if (!QFileInfo::exists(path))
        return compiledIn;
    return IngredientFunctionalKnowledgePlainStore::loadOverlay(overlay, path);
}

QStringList IngredientFunctionalKnowledge::plainUnitKeys()
{
    // These keys select the units in `unitTextsOf`, and their order is the order of the returned
    // texts.
    return {QStringLiteral("whatIsIt"),      QStringLiteral("whyUseIt"),     QStringLiteral("inTheDough"),
            QStringLiteral("duringCooking"), QStringLiteral("finishedBait"), QStringLiteral("watchOut")};
}

QList<PlainKnowledgeUnitText> IngredientFunctionalKnowledge::plainUnitTexts(const QString &ingredientId,
                                                                            const QString &hint)
{
    if (ingredientId.isEmpty())
        return {};
    IngredientFunctionalKnowledgePlainStore &store = IngredientFunctionalKnowledgePlainStore::instance();
    if (!store.ensureLoaded() || !store.contains(ingredientId))
        return {};
    return unitTextsOf(ingredientId, store.record(ingredientId), hint);
}

QList<PlainKnowledgeUnitText> IngredientFunctionalKnowledge::usablePlainUnitTexts(const QString &ingredientId,
                                                                                  const QString &hint)
{
    if (ingredientId.isEmpty())
        return {};
    const IngredientFunctionalKnowledgePlainStore &store = IngredientFunctionalKnowledgePlainStore::instance();
    // Neither flag set means that no load has been tried yet. One record is then read alone,
    // sparing the first request the load of both stores.
    if (!store.isLoaded() && !store.wasAttempted()) {
        if (const std::optional<PlainKnowledgeRecord> record = shippedPlainRecord(ingredientId)) {
            if (!IngredientFunctionalKnowledgePlainStore::hasUsableText(*record))
                return {};
            return unitTextsOf(ingredientId, *record, hint);
        }
    }
    (void)isAvailable();
    // Reached when a load was already tried or the single read gave nothing; the answer then comes
    // from the loaded store.
    if (!hasPlainKnowledge(ingredientId))
        return {};
    return plainUnitTexts(ingredientId, hint);
}

std::optional<PlainKnowledgeRecord> IngredientFunctionalKnowledge::shippedPlainRecord(const QString &ingredientId)
{
    // Held during the read as well, so concurrent requests for the same ingredient read it once.
    QMutexLocker lock(&m_shippedMutex);
    const auto kept = m_shippedRecords.constFind(ingredientId);
    if (kept != m_shippedRecords.cend())
        return *kept;
    const auto read = IngredientFunctionalKnowledgePlainStore::readShippedRecords({ingredientId});
    // A failed read is not remembered, so a later call tries again.
    if (!read)
        return std::nullopt;
    // An id absent from the result is kept as an empty record, which saves reading the file for it
    // again.
    return *m_shippedRecords.insert(ingredientId, read->value(ingredientId));
}

QList<PlainKnowledgeUnitText> IngredientFunctionalKnowledge::unitTextsOf(const QString &ingredientId,
                                                                         const PlainKnowledgeRecord &record,
                                                                         const QString &hint)
{
    const QString code = normalizedLocale(hint);
    // Fetched once for all units. This shared pointer also keeps the overlay alive while
    // `resolvePlainUnit` works with the raw one, even if another thread switches the locale.
    const auto overlay = plainOverlay(code);
    static const QStringList keys = plainUnitKeys();
    QList<PlainKnowledgeUnitText> texts;
    for (const QString &key : keys) {
        const auto unit = record.units.constFind(key);
        // A key the record lacks adds no entry, so the list can be shorter than the key list; a
        // stale or blank unit still adds one, without text.
        if (unit != record.units.cend())
            texts << resolvePlainUnit(ingredientId, key, *unit, code, overlay.get());
    }
    return texts;
}

PlainKnowledgeUnitText IngredientFunctionalKnowledge::resolvePlainUnit(const QString &ingredientId,
                                                                       const QString &unitKey,
                                                                       const PlainKnowledgeUnit &unit,
                                                                       const QString &hint,
                                                                       const FunctionalKnowledgeOverlay *overlay)
{
    PlainKnowledgeUnitText result;
    result.unitKey = unitKey;
    result.stale = unit.stale;
    // The caller still learns the key and whether the unit is stale, but gets no text.
    if (unit.text.trimmed().isEmpty() || unit.stale)
        return result;
    result.text = unit.text;
    result.available = true;
    const QString code = normalizedLocale(hint);
    if (code == QLatin1String("en"))
        return result;
    // Set before the checks, so each early return below leaves the English text marked as a
    // fallback; only an accepted translation clears it.
    result.usedFallback = true;
    if (!overlay || !overlay->loaded || !IngredientFunctionalKnowledgeStore::isSupportedLocale(code)
        || !overlay->hasUnit(ingredientId, unitKey))
        return result;
    const FunctionalKnowledgeOverlayUnit translated = overlay->unit(ingredientId, unitKey);
    // The digest ties a translation to the exact English wording it was made from: after an edit
    // to the English text, the old translation is passed over.
    if (translated.text.isEmpty()
        || IngredientFunctionalKnowledgePlainStore::textDigest(unit.text) != translated.sourceSha256)
        return result;
    result.text = translated.text;
    result.usedFallback = false;
    return result;
}

QList<PlainKnowledgeComparisonText> IngredientFunctionalKnowledge::plainComparisons(const QString &ingredientId,
                                                                                    const QString &hint)
{
    if (ingredientId.isEmpty())
        return {};
    IngredientFunctionalKnowledgePlainStore &store = IngredientFunctionalKnowledgePlainStore::instance();
    if (!store.ensureLoaded() || !store.contains(ingredientId))
        return {};
    const PlainKnowledgeRecord record = store.record(ingredientId);
    const QString code = normalizedLocale(hint);
    const auto overlay = plainOverlay(code);
    IngredientFunctionalKnowledgeStore &technical = IngredientFunctionalKnowledgeStore::instance();

    QList<PlainKnowledgeComparisonText> texts;
    for (qsizetype i = 0; i < record.comparedWith.size(); ++i) {
        const PlainKnowledgeComparison &comparison = record.comparedWith.at(i);
        PlainKnowledgeComparisonText entry;
        entry.ingredientId = ingredientId;
        entry.otherIngredientId = comparison.otherIngredientId;
        entry.stale = comparison.stale;
        if (comparison.text.trimmed().isEmpty() || comparison.stale) {
            // The entry is kept without text, so the result has one entry for each comparison in
            // the record, in the same order.
            texts << entry;
            continue;
        }
        entry.text = comparison.text;
        entry.available = true;
        if (code != QLatin1String("en")) {
            // The key uses the position in the record, so the second comparison is looked up as
            // "comparedWith[1].text". If comparisons change places, the digest check below rejects
            // translations that now meet a different text.
            const QString unitKey = QStringLiteral("comparedWith[%1].text").arg(i);
            if (overlay && overlay->loaded && overlay->hasUnit(ingredientId, unitKey)) {
                const FunctionalKnowledgeOverlayUnit translated = overlay->unit(ingredientId, unitKey);
                if (translated.text.isEmpty()
                    || translated.sourceSha256 != IngredientFunctionalKnowledgePlainStore::textDigest(comparison.text))
                    entry.usedFallback = true;
                else
                    entry.text = translated.text;
            } else {
                entry.usedFallback = true;
            }
        }
        if (!entry.otherIngredientId.isEmpty()) {
            // The technical store is needed only here, for a usable comparison that names another
            // ingredient; if its load fails, the flag is false and the text still stands.
            entry.otherHasTechnical = technical.ensureLoaded() && technical.contains(entry.otherIngredientId);
            entry.otherHasPlain = store.hasUsableText(entry.otherIngredientId);
        }
        texts << entry;
    }
    return texts;
}
