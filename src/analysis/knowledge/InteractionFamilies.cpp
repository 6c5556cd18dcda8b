/*
 * Reads interaction families from JSON into a hash of family id to member ids and answers lookups
 * from it. Both load routes end in `loadLocked`, which fills a private table and hands it to
 * `m_table` as a whole. The lookups take the current table from there, so they need no load
 * beforehand and find nothing until one has succeeded.
 */
#include "analysis/knowledge/InteractionFamilies.h"

#include "platform/JsonFields.h"
#include "platform/InstallDataPath.h"
#include "platform/JsonObjectFile.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

InteractionFamilies &InteractionFamilies::instance()
{
    static InteractionFamilies families;
    return families;
}

InteractionFamilies::InteractionFamilies() = default;

InteractionFamilies::~InteractionFamilies() = default;

OperationStatus InteractionFamilies::load(const QString &path)
{
    return m_table.runLoad([&] { return loadLocked(path); });
}

OperationStatus InteractionFamilies::loadLocked(const QString &path)
{
    auto table = std::make_shared<Table>();
    const JsonObjectFile file = readFirstJsonObjectFile(
        {path, installDataFilePath(QStringLiteral("interaction_families.json"))}, kKnowledgeFileLimits);
    if (file.status) {
        const QJsonObject families = JsonFields::object(file.root, "families");
        for (auto it = families.begin(); it != families.end(); ++it) {
            if (!it.value().isObject())
                continue;
            QStringList members;
            for (const QJsonValue &v : JsonFields::array(it.value().toObject(), "memberIds")) {
                const QString id = v.isString() ? v.toString().trimmed() : QString();
                if (!id.isEmpty())
                    members.append(id);
            }
            // `std::unique` drops only neighbouring repeats, so the sort must come first: b, a, b
            // becomes a, b. `resolveMember` also relies on this order.
            std::sort(members.begin(), members.end());
            members.erase(std::unique(members.begin(), members.end()), members.end());
            // A family without a usable member is left out, so a table that is not empty has a
            // member in every family.
            if (!members.isEmpty())
                table->insert(it.key(), members);
        }
    }

    const bool empty = table->isEmpty();
    // Published on failure too: a failed load replaces earlier families with an empty table, which
    // `ensureLoaded` then counts as not loaded.
    m_table.publish(std::move(table));
    if (!file.status)
        return file.status;
    if (empty)
        return OperationStatus::failure(QStringLiteral("no_families"), QStringLiteral("The file names no family."));
    return OperationStatus::success();
}

OperationStatus InteractionFamilies::ensureLoaded()
{
    return m_table.ensureLoaded([](const std::shared_ptr<const Table> &table) { return !table->isEmpty(); },
                                [this] { return loadLocked(QString()); });
}

bool InteractionFamilies::isLoaded() const
{
    return !m_table.current()->isEmpty();
}

int InteractionFamilies::familyCount() const
{
    return static_cast<int>(m_table.current()->size());
}

QStringList InteractionFamilies::members(const QString &familyId) const
{
    return m_table.current()->value(familyId.trimmed());
}

QString InteractionFamilies::resolveMember(const QString &familyId, const QSet<QString> &presentIds) const
{
    if (presentIds.isEmpty())
        return QString();
    // Holding the pointer keeps the iterator valid if a reload publishes another table meanwhile.
    const std::shared_ptr<const Table> table = m_table.current();
    const auto it = table->constFind(familyId.trimmed());
    if (it == table->constEnd())
        return QString();
    for (const QString &member : it.value()) {
        if (presentIds.contains(member))
            return member;
    }
    return QString();
}
