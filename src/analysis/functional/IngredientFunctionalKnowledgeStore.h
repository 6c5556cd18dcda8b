#pragma once

#include "analysis/functional/FunctionalKnowledgeOverlay.h"
#include "analysis/functional/FunctionalKnowledgeRecordStore.h"
#include "platform/OperationStatus.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <functional>

/**
 * The technical functional knowledge of the built-in ingredients ("qvn_ifk_v1",
 * compiled in as ":/data/ingredient_functional_knowledge.json"), the loaders of its
 * language overlays ("qvn_ifk_i18n_v1") and the overlay lookup with its digest and
 * link-token checks.
 *
 * One process-wide instance, loaded on first use and never reloaded: a failed first
 * load is final for the process. Loads are serialised and the loaded records are
 * published as one immutable snapshot, so the GUI thread and background advice jobs
 * may call every function at the same time.
 */
class IngredientFunctionalKnowledgeStore : public FunctionalKnowledgeRecordStore<QByteArray>
{
public:
    static IngredientFunctionalKnowledgeStore &instance();

    /**
     * The record of an id; empty for an unknown id or a store that is not loaded. The
     * store keeps each record as its JSON text from the file, without the file's layout
     * (parsed, a record takes about four times the memory), and keeps the last
     * `kParsedRecordsKept` records asked for here parsed, until the next load.
     */
    QJsonObject record(const QString &ingredientId) const;
    /** How many records `record` keeps parsed now; never more than `kParsedRecordsKept`. */
    int parsedRecordCount() const;

    /**
     * 32: the ingredients of a long recipe and its comparison recipe, each asked for several
     * times by one display; all 516 parsed would take about 7 MB.
     */
    static constexpr int kParsedRecordsKept = 32;
    /** The same record parsed afresh and not kept: for a pass over every record. */
    QJsonObject readRecord(const QString &ingredientId) const;
    /**
     * The compiled-in records of `ingredientIds`, parsed from the file without loading the
     * store; see `readObjectsOf`. Nothing when the file does not read record by record.
     */
    static std::optional<QHash<QString, QJsonObject>> readShippedRecords(const QStringList &ingredientIds);

    /**
     * Success when loaded; the first call loads the compiled-in resource, a
     * failure is not retried and is answered again with its code.
     */
    [[nodiscard]] OperationStatus ensureLoaded();

    /** Is shown one record, by id, parsed. */
    using RecordVisitor = std::function<void(const QString &ingredientId, const QJsonObject &record)>;

    /**
     * `ensureLoaded`, showing `visit` every record parsed: a first load made here parses each
     * record as it checks it and hands that over, a store loaded before parses each afresh, so a
     * pass over every record (the plain store's stale check) parses each once. A failed
     * load may have shown some records before it failed: the status says to disregard them.
     */
    [[nodiscard]] OperationStatus ensureLoadedVisiting(const RecordVisitor &visit);

    /**
     * Loads and validates a base resource, replacing what was loaded. On failure the
     * store is empty and marked attempted, the code is "open_failed",
     * "malformed_json" or "invalid_schema", `error` holds "open_failed:<path>",
     * "malformed_json:<parser text>" or "invalid_schema", and one warning
     * "IFK store: <error>" is logged.
     */
    [[nodiscard]] OperationStatus load(const QString &path);

    /** Neither loads: 0 on a store that is not loaded. */
    int recordCount() const;

    /** "de", "sl", "it", "hr", "fr", "es", "pl", "nl"; English is the base and has no overlay. */
    static QStringList supportedLocales();
    /** Exact, case-sensitive membership in `supportedLocales`. */
    static bool isSupportedLocale(const QString &code);

    /** The two built-in catalog ingredients without knowledge records. */
    static QStringList deferredIngredientIds();

    /** The system's language code, as the ingredient names read it, for a request that names no language. */
    static QString defaultLocale();

    /** Fills `overlay` from a technical overlay file; a failure's text is also in `overlay.error`. */
    [[nodiscard]] static OperationStatus loadOverlay(FunctionalKnowledgeOverlay &overlay, const QString &path);

    /**
     * The compiled-in technical overlay of a supported code. Another code fails with
     * "unsupported_locale:<code>" and leaves the overlay not loaded without units.
     */
    [[nodiscard]] static OperationStatus loadOverlayForLocale(FunctionalKnowledgeOverlay &overlay,
                                                              const QString &code);

    /**
     * The text to show for `path` of an ingredient: the overlay's translation when it
     * exists, is not empty, was made from exactly `englishText` (lower-case SHA-256) and
     * has valid link tokens; otherwise `englishText`, with the status telling why.
     */
    static FunctionalKnowledgeLocalizedText localizedText(const FunctionalKnowledgeOverlay &overlay,
                                                          const QString &ingredientId, const QString &path,
                                                          const QString &englishText);

    /**
     * Problems of the "{{type:id}}" link tokens of a text, in this order:
     * "unbalanced_braces", one "unsupported_type:<type>" per token of another type than
     * "ingredient", "malformed_token" once for braces left outside valid tokens. Empty when valid.
     */
    static QStringList validateLinkTokens(const QString &text);

private:
    IngredientFunctionalKnowledgeStore() = default;
    /** Reads the base file at `path`, showing each record parsed to `visit` when given. */
    static std::shared_ptr<Data> readDocument(const QString &path, const RecordVisitor *visit = nullptr);

    mutable QMutex m_parsedMutex;
    /** The snapshot whose records `m_parsed` holds. */
    mutable std::shared_ptr<const Data> m_parsedFrom;
    mutable QHash<QString, QJsonObject> m_parsed;
    /** The ids of `m_parsed`, the one asked for longest ago first. */
    mutable QList<QString> m_parsedOrder;
};
