#pragma once

#include "analysis/functional/FunctionalKnowledgeOverlay.h"
#include "platform/JsonObjectFile.h"
#include "platform/OperationStatus.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

/** File reading shared by the two functional-knowledge stores. */
namespace FunctionalKnowledgeFiles {

/**
 * Folder the compiled-in knowledge files are read from, ":/data" unless tests or
 * benchmarks point it at their own fixtures with `setResourceRoot`.
 */
QString resourceRoot();

/** Replaces the folder of `resourceRoot`; an empty text restores ":/data". Affects later loads only. */
void setResourceRoot(const QString &root);

/** `relative` below `resourceRoot`. */
QString resourcePath(const QString &relative);

/**
 * A failure of a knowledge file: `code` as given, `message` the text the
 * stores keep as their error, the code alone or "<code>:<detail>" ("open_failed:<path>").
 */
OperationStatus knowledgeFailure(const QString &code);
OperationStatus knowledgeFailure(const QString &code, const QString &detail);

/**
 * Reads a JSON document whose root must be an object, within
 * `kKnowledgeFileLimits`. Failures: "open_failed" ("open_failed:<path>"),
 * "file_too_large" and "json_too_deep" (not read; "<code>:<text naming the
 * file or the depth, and the limit>") and "malformed_json" ("malformed_json:<parser
 * text>"; a root that is no object parses cleanly and carries the parser's
 * no-error text).
 */
[[nodiscard]] JsonObjectFile readKnowledgeJson(const QString &path);

/**
 * `readKnowledgeJson` of a store's base file, which must declare "schemaVersion" 1
 * and "schemaId" `schemaId`; else it fails with "invalid_schema".
 */
[[nodiscard]] JsonObjectFile readBaseDocument(const QString &path, const QString &schemaId);

/**
 * The records of a base file cut from its text: each record's name and its own bytes,
 * which point into the text `baseRecordPieces` read.
 */
class BaseRecordPieces
{
public:
    qsizetype size() const { return m_names.size(); }
    /** The record's key under "records". */
    QString name(qsizetype index) const { return m_names.at(index); }
    /** The record's text, a view into the file's text. */
    QByteArrayView text(qsizetype index) const { return m_texts.at(index); }
    /** Parses the record at `index` into `object`; false when it is not a well-formed object. */
    bool object(qsizetype index, QJsonObject *object) const;

private:
    friend std::optional<BaseRecordPieces> baseRecordPieces(const QString &path, const QString &schemaId,
                                                            QByteArray *text);
    QList<QString> m_names;
    QList<QByteArrayView> m_texts;
};

/**
 * The records of a base file cut from its text, to be parsed one at a time: a
 * whole document of the technical file is a parse tree several times the size of
 * the records kept from it. The file's bytes go into `text`, which the pieces
 * point into. Nothing when the file is not one the pieces read for certain
 * (unreadable, over the limits, damaged, another schema, a record that is not an
 * object): `readBaseDocument` then reads it whole and says what is wrong.
 *
 * Where the records of the last text of each file stood is remembered (names and
 * offsets, not the text): a read of the same bytes again, the stores' load after the
 * first screen read a few records alone, takes them from there instead of checking and
 * splitting the whole text anew.
 */
[[nodiscard]] std::optional<BaseRecordPieces> baseRecordPieces(const QString &path, const QString &schemaId,
                                                               QByteArray *text);

/**
 * A record's JSON text as the stores keep it: without the white space between its tokens,
 * which parses to the same record (the shipped files' indentation is a third of their
 * bytes). `text` must be well-formed JSON (a record the load checked).
 */
QByteArray withoutLayout(QByteArrayView text);

/**
 * Whether `text` is one JSON object the strict scanner reads whole (`JsonTextScanner`),
 * within the knowledge files' depth: such a text is one the document parser reads too,
 * checked without building its parse tree. False says only that the parser must decide.
 */
bool scansAsOneObject(QByteArrayView text);

/**
 * Fills `overlay` from an overlay file with the given schema names: metadata,
 * then the units of every record. Resets the overlay first; a failure leaves it not
 * loaded with the message in `error` ("open_failed:…", "malformed_json:…", "invalid_metadata").
 */
[[nodiscard]] OperationStatus loadOverlayDocument(FunctionalKnowledgeOverlay &overlay, const QString &path, const QString &schema,
                         const QString &sourceSchema);

/** The overlay languages, "de", "sl", "it", "hr", "fr", "es", "pl", "nl". */
const QStringList &supportedLocales();

/** SHA-256 of the bytes as 64 lower-case hex digits. */
QString sha256Hex(const QByteArray &bytes);

} // namespace FunctionalKnowledgeFiles
