#include "analysis/knowledge/InteractionFamilies.h"

#include "platform/InstallDataPath.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

InteractionFamilies &InteractionFamilies::instance()
{
    static InteractionFamilies families;
    return families;
}

InteractionFamilies::InteractionFamilies() : m_table(std::make_shared<const Table>()) {}

InteractionFamilies::~InteractionFamilies() = default;

bool InteractionFamilies::load(const QString &path)
{
    std::lock_guard<std::mutex> loadLock(m_loadMutex);
    auto table = std::make_shared<Table>();

    QStringList candidates;
    if (!path.isEmpty())
        candidates << path;
    candidates << installDataFilePath(QStringLiteral("interaction_families.json"));
    QByteArray bytes;
    for (const QString &candidate : std::as_const(candidates)) {
        QFile file(candidate);
        if (!file.exists() || !file.open(QIODevice::ReadOnly))
            continue;
        bytes = file.readAll();
        break;
    }

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (!bytes.isEmpty() && error.error == QJsonParseError::NoError && document.isObject()) {
        const QJsonObject families = document.object().value(QLatin1String("families")).toObject();
        for (auto it = families.begin(); it != families.end(); ++it) {
            if (!it.value().isObject())
                continue;
            QStringList members;
            for (const QJsonValue &v : it.value().toObject().value(QLatin1String("memberIds")).toArray()) {
                const QString id = v.isString() ? v.toString().trimmed() : QString();
                if (!id.isEmpty())
                    members.append(id);
            }
            std::sort(members.begin(), members.end());
            members.erase(std::unique(members.begin(), members.end()), members.end());
            if (!members.isEmpty())
                table->insert(it.key(), members);
        }
    }

    const bool loaded = !table->isEmpty();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_table = std::move(table);
    return loaded;
}

bool InteractionFamilies::ensureLoaded()
{
    if (isLoaded())
        return true;
    {
        // A second thread that waited for the first load finds it done.
        std::lock_guard<std::mutex> loadLock(m_loadMutex);
        if (isLoaded())
            return true;
    }
    return load();
}

std::shared_ptr<const InteractionFamilies::Table> InteractionFamilies::current() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_table;
}

bool InteractionFamilies::isLoaded() const
{
    return !current()->isEmpty();
}

int InteractionFamilies::familyCount() const
{
    return static_cast<int>(current()->size());
}

QStringList InteractionFamilies::members(const QString &familyId) const
{
    return current()->value(familyId.trimmed());
}

QString InteractionFamilies::resolveMember(const QString &familyId, const QSet<QString> &presentIds) const
{
    if (presentIds.isEmpty())
        return QString();
    const std::shared_ptr<const Table> table = current();
    const auto it = table->constFind(familyId.trimmed());
    if (it == table->constEnd())
        return QString();
    for (const QString &member : it.value()) {
        if (presentIds.contains(member))
            return member;
    }
    return QString();
}
