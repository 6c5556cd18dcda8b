#pragma once

#include "analysis/AnalysisLog.h"
#include "analysis/functional/FunctionalKnowledgeFiles.h"
#include "platform/JsonFields.h"
#include "platform/OperationStatus.h"

#include <QByteArrayView>
#include <QHash>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

/**
 * What both functional-knowledge stores share: records of type `Record` by
 * ingredient id, loaded once and published as one immutable snapshot. Loads
 * are serialised by the load lock; readers only take the snapshot, so every
 * public function may be called from any thread. A failed load leaves the
 * store empty and "attempted".
 */
template<typename Record>
class FunctionalKnowledgeRecordStore
{
public:
    bool isLoaded() const { return snapshot()->loaded; }
    /** A load failed (set only by a failure). */
    bool wasAttempted() const { return snapshot()->attempted; }
    /** Message of the last failure; empty after a success. */
    QString error() const { return snapshot()->status.message; }

    /** Neither loads: on a store that is not loaded they answer false and an empty record. */
    bool contains(const QString &ingredientId) const { return snapshot()->records.contains(ingredientId); }
    Record record(const QString &ingredientId) const { return snapshot()->records.value(ingredientId); }

protected:
    struct Data
    {
        bool loaded = false;
        bool attempted = false;
        OperationStatus status;
        QHash<QString, Record> records;
    };

    FunctionalKnowledgeRecordStore() : m_data(std::make_shared<Data>()) {}
    ~FunctionalKnowledgeRecordStore() = default;

    std::shared_ptr<const Data> snapshot() const
    {
        QMutexLocker lock(&m_dataMutex);
        return m_data;
    }

    void publish(std::shared_ptr<const Data> data)
    {
        QMutexLocker lock(&m_dataMutex);
        m_data = std::move(data);
    }

    /**
     * The status of the first load, running `read` (returning the new Data) for it
     * when none was made yet. Concurrent first callers read once.
     */
    template<typename Read>
    OperationStatus ensureLoadedWith(Read read)
    {
        {
            const auto data = snapshot();
            if (data->loaded || data->attempted)
                return data->status;
        }
        QMutexLocker lock(&m_loadMutex);
        // Another thread may have finished the first load while this one waited.
        const auto data = snapshot();
        if (data->loaded || data->attempted)
            return data->status;
        return publishRead(read());
    }

    /** Replaces what was loaded by what `read` returns, under the load lock. */
    template<typename Read>
    OperationStatus loadWith(Read read)
    {
        QMutexLocker lock(&m_loadMutex);
        return publishRead(read());
    }

    /**
     * Reads the base document at `path` with `schemaId`: every object under
     * "records" becomes `toRecord(id, object, text)`, `text` the record's own
     * bytes in the file, or empty when the file had to be parsed whole (then
     * the text is the object's to give). Without `needsObjects` a record whose
     * text the strict scanner reads is not parsed and its `object` is empty. A
     * failure logs one warning "<logTag>: <message>" and gives an empty, attempted Data.
     */
    template<typename ToRecord>
    static std::shared_ptr<Data> readRecords(const QString &path, const QString &schemaId, const char *logTag,
                                             ToRecord toRecord, bool needsObjects = true)
    {
        auto fresh = std::make_shared<Data>();
        {
            // Record by record: only one record's parse tree is held beside the text and
            // the records read so far.
            QByteArray text;
            if (const auto pieces = FunctionalKnowledgeFiles::baseRecordPieces(path, schemaId, &text)) {
                fresh->records.reserve(pieces->size());
                bool read = true;
                for (qsizetype i = 0; read && i < pieces->size(); ++i) {
                    QJsonObject object;
                    // The scan costs a fifth of a parse, for a store that keeps only the texts.
                    read = (!needsObjects && FunctionalKnowledgeFiles::scansAsOneObject(pieces->text(i)))
                           || pieces->object(i, &object);
                    if (read)
                        fresh->records.insert(pieces->name(i), toRecord(pieces->name(i), object, pieces->text(i)));
                }
                if (read) {
                    fresh->loaded = true;
                    return fresh;
                }
                // A record that does not parse: the whole document's read names the damage.
                fresh->records.clear();
            }
        }
        const JsonObjectFile file = FunctionalKnowledgeFiles::readBaseDocument(path, schemaId);
        fresh->status = file.status;
        if (!fresh->status) {
            fresh->attempted = true;
            qCWarning(lcAnalysis).noquote() << logTag << fresh->status.message;
            return fresh;
        }
        const QJsonObject records = JsonFields::object(file.root, "records");
        for (auto it = records.begin(); it != records.end(); ++it) {
            if (it.value().isObject())
                fresh->records.insert(it.key(), toRecord(it.key(), it.value().toObject(), QByteArrayView()));
        }
        fresh->loaded = true;
        return fresh;
    }

    /**
     * The parsed records of `ids` in the base document at `path` with `schemaId`, cut from
     * its text without making a record of the others; ids the file lacks are left out.
     * Nothing when the file does not read record by record or one of those records does
     * not parse: the store's own load then reads it and names the damage.
     */
    static std::optional<QHash<QString, QJsonObject>> readObjectsOf(const QString &path, const QString &schemaId,
                                                                   const QStringList &ids)
    {
        QByteArray text;
        const auto pieces = FunctionalKnowledgeFiles::baseRecordPieces(path, schemaId, &text);
        if (!pieces)
            return std::nullopt;
        QHash<QString, QJsonObject> objects;
        for (qsizetype i = 0; i < pieces->size(); ++i) {
            const QString name = pieces->name(i);
            if (!ids.contains(name))
                continue;
            QJsonObject object;
            if (!pieces->object(i, &object))
                return std::nullopt;
            objects.insert(name, object);
        }
        return objects;
    }

    /** Held for a whole load, so concurrent first callers load once. */
    QMutex m_loadMutex;

private:
    OperationStatus publishRead(std::shared_ptr<Data> fresh)
    {
        const OperationStatus status = fresh->status;
        publish(std::move(fresh));
        return status;
    }

    mutable QMutex m_dataMutex;
    std::shared_ptr<const Data> m_data;
};
