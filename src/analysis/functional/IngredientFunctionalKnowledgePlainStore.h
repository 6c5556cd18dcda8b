#pragma once

#include "analysis/functional/FunctionalKnowledgeOverlay.h"
#include "analysis/functional/FunctionalKnowledgeRecordStore.h"
#include "platform/OperationStatus.h"
#include "platform/SharedTexts.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

/**
 * The digest a plain text records of its technical sources, held as its 32 bytes: as a
 * text of 64 hex digits each of the shipped store's 3,621 digests took an allocation of 160 bytes,
 * together about as much as the plain texts themselves. A stored text that is not 64 lower-case
 * hex digits matches no digest, as it never equalled one before.
 */
class PlainKnowledgeDigest
{
public:
    PlainKnowledgeDigest() = default;
    /** The digest the text spells; one that matches nothing unless it is 64 lower-case hex digits. */
    static PlainKnowledgeDigest fromHex(const QString &hex);
    /** Whether `hex` (a digest as `textDigest` writes it) is this digest. */
    bool matches(const QString &hex) const;

private:
    std::array<quint8, 32> m_bytes{};
    bool m_valid = false;
};

/** One plain-language answer and the technical texts it was written from. */
struct PlainKnowledgeUnit
{
    QString text;
    /** Technical text paths, in authoring order. */
    QStringList sourcePaths;
    PlainKnowledgeDigest sourceSha256;
    /** The technical sources changed since the text was written: never shown. */
    bool stale = false;
};

/** A plain comparison with another ingredient. */
struct PlainKnowledgeComparison
{
    QString otherIngredientId;
    QString text;
    QStringList sourcePaths;
    PlainKnowledgeDigest sourceSha256;
    bool stale = false;
};

/** The plain knowledge of one ingredient: units by key and comparisons in file order. */
struct PlainKnowledgeRecord
{
    // A map: a record has about six units, and a hash would take 5 kB for them.
    QMap<QString, PlainKnowledgeUnit> units;
    QList<PlainKnowledgeComparison> comparedWith;
};

/**
 * The plain-language functional knowledge ("qvn_ifk_plain_v1", compiled in as
 * ":/data/ingredient_functional_knowledge_plain.json") and its overlays
 * ("qvn_ifk_plain_i18n_v1"). After the first load every text whose technical sources
 * no longer match its source digest is marked stale, before anyone can read it.
 *
 * The store keeps each record as its JSON text (checked by the load) and makes the record
 * the first time it is read (`record`, `hasUsableText`), marked against the technical store
 * after the first load or `markStaleUnits`, then keeps it until the next load: a start reads
 * a few dozen of the 516, and making and marking all of them took half of the knowledge read.
 *
 * One process-wide instance, loaded on first use and never reloaded; a failed first
 * load is final. Loads are serialised and records are published as one immutable
 * snapshot, so every function may be called from any thread.
 */
class IngredientFunctionalKnowledgePlainStore : public FunctionalKnowledgeRecordStore<QByteArray>
{
public:
    static IngredientFunctionalKnowledgePlainStore &instance();

    /**
     * Success when loaded; the first call loads the compiled-in resource, whose stale
     * texts are marked as each record is first read. A failure is final and answered
     * again with its code.
     */
    [[nodiscard]] OperationStatus ensureLoaded();

    /**
     * Loads a plain resource without marking stale texts. On failure the store is empty
     * and attempted, the code is "open_failed", "malformed_json" or "invalid_schema",
     * `error` holds "open_failed:<path>", "malformed_json:<parser text>" or
     * "invalid_schema", and one warning "IFK plain store: <error>" is logged.
     */
    [[nodiscard]] OperationStatus load(const QString &path);

    /**
     * The record of an id, its stale texts marked; empty for an unknown id or a store that
     * is not loaded. After the first load this may load the technical store.
     */
    PlainKnowledgeRecord record(const QString &ingredientId) const;

    /** Some unit or comparison of the id has a text that is not blank and not stale. */
    bool hasUsableText(const QString &ingredientId) const;
    /** Some unit or comparison of the record has a text that is not blank and not stale. */
    static bool hasUsableText(const PlainKnowledgeRecord &record);

    /**
     * The compiled-in records of `ingredientIds` as the first load makes them, stale texts
     * marked against the technical records of the same ids, without loading either store;
     * ids without a record are left out. Nothing when either file does not read record by
     * record: the stores' load then says what is wrong.
     */
    static std::optional<QHash<QString, PlainKnowledgeRecord>> readShippedRecords(const QStringList &ingredientIds);

    /**
     * Sets every stale flag against the technical store (loading it); when that cannot
     * be loaded every text becomes stale.
     */
    void markStaleUnits();

    /**
     * SHA-256 (lower-case hex) of the canonical text
     * [{"path":…,"text":…},…] over the paths sorted by UTF-16 code units.
     */
    static QString sourceDigest(const QJsonObject &technicalRecord, const QStringList &sourcePaths);

    /** The technical text a path addresses; empty for a missing member, a wrong type or an unknown path. */
    static QString technicalTextAtPath(const QJsonObject &technicalRecord, const QString &path);

    /** A JSON string literal: \b \t \n \f \r \" \\ escaped, other controls as \u00xx, the rest unchanged. */
    static QString jsonQuoted(const QString &text);

    /** SHA-256 of the text's UTF-8 bytes as 64 lower-case hex digits. */
    static QString textDigest(const QString &text);

    /** The plain twins of the technical overlay loaders. */
    [[nodiscard]] static OperationStatus loadOverlay(FunctionalKnowledgeOverlay &overlay, const QString &path);
    [[nodiscard]] static OperationStatus loadOverlayForLocale(FunctionalKnowledgeOverlay &overlay,
                                                              const QString &code);

private:
    IngredientFunctionalKnowledgePlainStore() = default;
    static std::shared_ptr<Data> readDocument(const QString &path);
    static PlainKnowledgeRecord recordOf(const QJsonObject &source, SharedTexts &texts);
    /** The record a kept text holds, not marked. */
    static PlainKnowledgeRecord recordOf(const QByteArray &text);
    /** Marks the record's texts against `technicalRecord`; every text is stale when the technical store did not load. */
    static void markStale(PlainKnowledgeRecord &record, const QJsonObject &technicalRecord, bool technicalOk);
    /** Every record of `data` made and marked, each technical record parsed once. */
    static QHash<QString, PlainKnowledgeRecord> markedRecords(const Data &data);
    /** The record of `ingredientId` in `data` as readers see it, made (and marked) once. */
    PlainKnowledgeRecord readableRecord(const std::shared_ptr<const Data> &data, const QString &ingredientId) const;
    /** Makes `data` the snapshot `readableRecord` keeps records of, with `made` as its first ones. */
    void readFrom(std::shared_ptr<const Data> data, bool marked, QHash<QString, PlainKnowledgeRecord> made = {});

    mutable QMutex m_madeMutex;
    /**
     * The snapshot whose records `m_made` holds. Held until the next load, so no other
     * snapshot can take its address meanwhile.
     */
    std::shared_ptr<const Data> m_madeFrom;
    /** Its records are marked as they are made (after the first load and `markStaleUnits`). */
    bool m_marksMade = false;
    /** The records of `m_madeFrom` read so far. */
    mutable QHash<QString, PlainKnowledgeRecord> m_made;
};
