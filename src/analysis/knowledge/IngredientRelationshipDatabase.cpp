#include "analysis/knowledge/IngredientRelationshipDatabase.h"

#include "analysis/knowledge/InteractionFamilies.h"
#include "analysis/knowledge/KnowledgeJson.h"
#include "platform/InstallDataPath.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>


IngredientRelationshipDatabase &IngredientRelationshipDatabase::instance()
{
    static IngredientRelationshipDatabase database;
    return database;
}

IngredientRelationshipDatabase::IngredientRelationshipDatabase()
{
    auto state = std::make_shared<State>();
    state->validation.valid = false;
    m_state = std::move(state);
}

IngredientRelationshipDatabase::~IngredientRelationshipDatabase() = default;

std::shared_ptr<const IngredientRelationshipDatabase::State> IngredientRelationshipDatabase::current() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state;
}

bool IngredientRelationshipDatabase::isLoaded() const
{
    return current()->loaded;
}

QList<IngredientRelationship> IngredientRelationshipDatabase::activeRelationships() const
{
    const std::shared_ptr<const State> state = current();
    QList<IngredientRelationship> result;
    result.reserve(state->relationships.size());
    for (const IngredientRelationship &r : state->relationships) {
        if (r.status == RelationshipStatus::Active || r.status == RelationshipStatus::Experimental)
            result.append(r);
    }
    return result;
}

RelationshipValidationResult IngredientRelationshipDatabase::validation() const
{
    return current()->validation;
}

QString IngredientRelationshipDatabase::loadedPath() const
{
    return current()->loadedPath;
}

bool IngredientRelationshipDatabase::ensureLoaded(const QSet<QString> &knownIngredientIds)
{
    if (isLoaded())
        return true;
    std::unique_lock<std::mutex> loadLock(m_loadMutex);
    if (isLoaded())
        return true;
    loadLock.unlock();
    // Another first use may slip in here; loads are serialised and both read
    // the same file, so the outcome is the same.
    return load(QString(), knownIngredientIds);
}

bool IngredientRelationshipDatabase::load(const QString &path, const QSet<QString> &knownIngredientIds)
{
    std::lock_guard<std::mutex> loadLock(m_loadMutex);
    auto state = std::make_shared<State>();
    state->validation.valid = false;
    const auto publish = [this, &state](bool loaded) {
        state->loaded = loaded;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state = std::move(state);
        return loaded;
    };

    InteractionFamilies::instance().load();

    QStringList candidates;
    if (!path.isEmpty())
        candidates << path;
    candidates << installDataFilePath(QStringLiteral("ingredient_relationships.json"));
    QByteArray bytes;
    for (const QString &candidate : std::as_const(candidates)) {
        QFile file(candidate);
        if (!file.exists() || !file.open(QIODevice::ReadOnly))
            continue;
        state->loadedPath = candidate;
        bytes = file.readAll();
        break;
    }
    if (bytes.isEmpty()) {
        ingredientRelationshipDiag(QStringLiteral("load_missing"), QStringLiteral("no_file"));
        return publish(false);
    }

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        ingredientRelationshipDiag(QStringLiteral("load_parse"), parseError.errorString());
        return publish(false);
    }

    QList<IngredientRelationship> parsed;
    QString documentError;
    if (!parseDocument(document.object(), &parsed, &documentError)) {
        ingredientRelationshipDiag(QStringLiteral("load_doc"), documentError);
        return publish(false);
    }

    state->validation = validateRegistry(parsed, knownIngredientIds);
    int experimental = 0;
    for (IngredientRelationship &r : parsed) {
        if (!IngredientRelationship::validate(r, knownIngredientIds).valid) {
            ingredientRelationshipDiag(QStringLiteral("skip_invalid"), r.relationshipId);
            continue;
        }
        if (r.status == RelationshipStatus::Deprecated || r.status == RelationshipStatus::Disabled)
            continue;
        if (r.status == RelationshipStatus::Experimental)
            ++experimental;
        state->relationships.append(std::move(r));
    }
    std::sort(state->relationships.begin(), state->relationships.end(),
              [](const IngredientRelationship &a, const IngredientRelationship &b) {
                  return a.relationshipId < b.relationshipId;
              });
    ingredientRelationshipDiag(QStringLiteral("load"),
                               QStringLiteral("path=%1 count=%2 experimental=%3 validDb=%4")
                                   .arg(state->loadedPath)
                                   .arg(state->relationships.size())
                                   .arg(experimental)
                                   .arg(state->validation.valid ? 1 : 0));
    return publish(true);
}

bool IngredientRelationshipDatabase::parseDocument(const QJsonObject &root, QList<IngredientRelationship> *out,
                                                   QString *error)
{
    if (!out)
        return false;
    out->clear();
    if (KnowledgeJson::integer(root, "schemaVersion", 0) != 1) {
        if (error)
            *error = QStringLiteral("unsupported_schema");
        return false;
    }
    const QJsonArray items = root.value(QLatin1String("relationships")).toArray();
    for (const QJsonValue &item : items) {
        if (!item.isObject()) {
            if (error)
                *error = QStringLiteral("invalid_relationship_entry");
            return false;
        }
        IngredientRelationship relationship;
        if (!IngredientRelationship::fromJson(item.toObject(), &relationship, error))
            return false;
        out->append(std::move(relationship));
    }
    return true;
}

RelationshipValidationResult
IngredientRelationshipDatabase::validateRegistry(const QList<IngredientRelationship> &relationships,
                                                 const QSet<QString> &knownIngredientIds)
{
    RelationshipValidationResult result;
    QSet<QString> allIds;
    for (const IngredientRelationship &r : relationships)
        allIds.insert(r.relationshipId);

    QSet<QString> seen;
    for (const IngredientRelationship &r : relationships) {
        result.currentRelationshipId = r.relationshipId;
        if (seen.contains(r.relationshipId))
            result.addIssue(QStringLiteral("duplicate_relationship_id"), QStringLiteral("Duplicate relationship ID"),
                            true);
        seen.insert(r.relationshipId);

        const RelationshipValidationResult own = IngredientRelationship::validate(r, knownIngredientIds);
        result.issues.append(own.issues);
        if (!own.valid)
            result.valid = false;

        for (const QString &target : r.supersedesRelationshipIds) {
            if (!allIds.contains(target))
                result.addIssue(QStringLiteral("broken_supersession"),
                                QStringLiteral("Supersedes unknown ID: ") + target, true);
        }
    }
    result.currentRelationshipId.clear();
    return result;
}
