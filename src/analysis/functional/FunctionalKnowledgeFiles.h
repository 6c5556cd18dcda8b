#pragma once

#include "analysis/functional/FunctionalKnowledgeOverlay.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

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
 * Reads a JSON document whose root must be an object. On failure `error` holds
 * "open_failed:<path>" or "malformed_json:<parser text>" and the result is false.
 */
bool readJsonObject(const QString &path, QJsonObject *root, QString *error);

/**
 * Fills `overlay` from an overlay file with the given schema names: metadata,
 * then the units of every record. Resets the overlay first; a failure leaves it not
 * loaded with the code in `error` ("open_failed:…", "malformed_json:…", "invalid_metadata").
 */
bool loadOverlayDocument(FunctionalKnowledgeOverlay &overlay, const QString &path, const QString &schema,
                         const QString &sourceSchema);

/** The overlay languages, "de", "sl", "it", "hr", "fr", "es", "pl", "nl". */
const QStringList &supportedLocales();

/** SHA-256 of the bytes as 64 lower-case hex digits. */
QString sha256Hex(const QByteArray &bytes);

} // namespace FunctionalKnowledgeFiles
