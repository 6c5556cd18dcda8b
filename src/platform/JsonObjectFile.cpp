/*
 * Finds the first candidate path that opens, loads its bytes under a size limit and turns them
 * into a root object or a failure status. Opening settles the choice: whatever happens afterwards
 * is reported for that path and ends the search. The single-path reader is the same search over a
 * list of one.
 */
#include "platform/JsonObjectFile.h"

#include <QFile>
#include <QJsonDocument>

namespace {

JsonObjectFile parse(const QString &path, const QByteArray &bytes, int maxJsonDepth)
{
    JsonObjectFile result;
    // Set before the checks, so a failure also names its file.
    result.path = path;
    if (bytes.isEmpty()) {
        result.status = OperationStatus::failure(QStringLiteral("file_empty"), QStringLiteral("The file is empty."));
        return result;
    }
    QJsonDocument document;
    result.status = parseJsonWithinLimit(bytes, maxJsonDepth, &document);
    if (!result.status)
        return result;
    // A top-level array such as [1] parses without error, so the root's kind needs its own check.
    if (!document.isObject()) {
        result.status = OperationStatus::failure(QStringLiteral("not_json_object"),
                                                 QStringLiteral("The file does not hold a JSON object."));
        return result;
    }
    result.root = document.object();
    return result;
}

} // namespace

JsonObjectFile readJsonObjectFile(const QString &path, const InputLimits &limits)
{
    return readFirstJsonObjectFile({path}, limits);
}

JsonObjectFile readFirstJsonObjectFile(const QStringList &candidates, const InputLimits &limits)
{
    for (const QString &candidate : candidates) {
        if (candidate.isEmpty())
            continue;
        QFile file(candidate);
        if (!file.exists() || !file.open(QIODevice::ReadOnly))
            continue;
        // The open was only a probe; the read below takes the path, not this handle.
        file.close();
        QByteArray bytes;
        const OperationStatus read = readFileWithinLimit(candidate, limits.maxBytes, &bytes);
        if (!read) {
            JsonObjectFile refused;
            refused.path = candidate;
            refused.status = read;
            return refused;
        }
        return parse(candidate, bytes, limits.maxJsonDepth);
    }
    // Also reached when the list is empty or holds only empty strings.
    JsonObjectFile missing;
    missing.status = OperationStatus::failure(QStringLiteral("file_missing"), QStringLiteral("No readable file was found."));
    return missing;
}
