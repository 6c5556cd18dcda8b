#include "analysis/functional/FunctionalKnowledgeFiles.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMutex>
#include <QMutexLocker>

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

bool readJsonObject(const QString &path, QJsonObject *root, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("open_failed:%1").arg(path);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    // A root array parses cleanly, so its code carries the parser's no-error text.
    if (doc.isNull() || !doc.isObject()) {
        *error = QStringLiteral("malformed_json:%1").arg(parseError.errorString());
        return false;
    }
    *root = doc.object();
    return true;
}

bool loadOverlayDocument(FunctionalKnowledgeOverlay &overlay, const QString &path, const QString &schema,
                         const QString &sourceSchema)
{
    overlay.reset();
    QJsonObject root;
    if (!readJsonObject(path, &root, &overlay.error))
        return false;

    overlay.schemaVersion = root.value(QStringLiteral("schemaVersion")).toInt(0);
    overlay.schema = root.value(QStringLiteral("schema")).toString();
    overlay.locale = root.value(QStringLiteral("locale")).toString();
    overlay.sourceSchema = root.value(QStringLiteral("sourceSchema")).toString();
    if (overlay.schemaVersion != 1 || overlay.schema != schema || overlay.sourceSchema != sourceSchema
        || !supportedLocales().contains(overlay.locale, Qt::CaseSensitive)) {
        overlay.error = QStringLiteral("invalid_metadata");
        return false;
    }

    const QJsonObject records = root.value(QStringLiteral("records")).toObject();
    for (auto record = records.begin(); record != records.end(); ++record) {
        if (!record.value().isObject())
            continue;
        const QJsonObject units = record.value().toObject().value(QStringLiteral("units")).toObject();
        QHash<QString, FunctionalKnowledgeOverlayUnit> &target = overlay.units[record.key()];
        for (auto unit = units.begin(); unit != units.end(); ++unit) {
            if (!unit.value().isObject())
                continue;
            const QJsonObject u = unit.value().toObject();
            target.insert(unit.key(), {u.value(QStringLiteral("text")).toString(),
                                       u.value(QStringLiteral("sourceSha256")).toString()});
        }
    }
    overlay.loaded = true;
    return true;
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
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace FunctionalKnowledgeFiles
