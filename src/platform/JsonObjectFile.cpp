#include "platform/JsonObjectFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

JsonObjectFile parse(const QString &path, const QByteArray &bytes)
{
    JsonObjectFile result;
    result.path = path;
    if (bytes.isEmpty()) {
        result.status = OperationStatus::failure(QStringLiteral("file_empty"), QStringLiteral("The file is empty."));
        return result;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        result.status = OperationStatus::failure(QStringLiteral("not_json"), error.errorString());
        return result;
    }
    if (!document.isObject()) {
        result.status = OperationStatus::failure(QStringLiteral("not_json_object"),
                                                 QStringLiteral("The file does not hold a JSON object."));
        return result;
    }
    result.root = document.object();
    return result;
}

} // namespace

JsonObjectFile readJsonObjectFile(const QString &path)
{
    return readFirstJsonObjectFile({path});
}

JsonObjectFile readFirstJsonObjectFile(const QStringList &candidates)
{
    for (const QString &candidate : candidates) {
        if (candidate.isEmpty())
            continue;
        QFile file(candidate);
        if (!file.exists() || !file.open(QIODevice::ReadOnly))
            continue;
        return parse(candidate, file.readAll());
    }
    JsonObjectFile missing;
    missing.status = OperationStatus::failure(QStringLiteral("file_missing"), QStringLiteral("No readable file was found."));
    return missing;
}
