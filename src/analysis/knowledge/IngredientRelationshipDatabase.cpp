/*
 * Loads ingredient relationships from a JSON file into an immutable snapshot that readers share. A
 * load reads the file, parses it, validates the list as a whole, then filters and sorts the
 * entries, and publishes the new state once at the end. Failures in reading or parsing publish an
 * empty, unloaded state instead, so a failed reload also replaces earlier content. Accessors take
 * the current snapshot and copy from it. Parsing and whole-list validation are static and work
 * without a loaded database.
 */
#include "analysis/knowledge/IngredientRelationshipDatabase.h"

#include "analysis/knowledge/InteractionFamilies.h"
#include "analysis/knowledge/KnowledgeJson.h"
#include "platform/JsonFields.h"
#include "platform/InstallDataPath.h"
#include "platform/JsonObjectFile.h"

#include <QJsonArray>

#include <algorithm>


IngredientRelationshipDatabase &IngredientRelationshipDatabase::instance()
{
    static IngredientRelationshipDatabase database;
    return database;
}

// The first state is marked invalid explicitly, because a default validation result counts as
// valid and an unloaded database must not report that.
IngredientRelationshipDatabase::IngredientRelationshipDatabase()
    : m_state([] {
          auto state = std::make_shared<State>();
          state->validation.valid = false;
          return std::shared_ptr<const State>(std::move(state));
      }())
{
}

IngredientRelationshipDatabase::~IngredientRelationshipDatabase() = default;

bool IngredientRelationshipDatabase::isLoaded() const
{
    return current()->loaded;
}

QList<IngredientRelationship> IngredientRelationshipDatabase::activeRelationships() const
{
    // Holding the snapshot in a local keeps its list alive through the loop, even if a reload
    // publishes another state meanwhile.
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

// A failed load leaves `loaded` false, so the next call tries again. Once loaded, the call does
// not load again, even if it passes a different id set.
OperationStatus IngredientRelationshipDatabase::ensureLoaded(const QSet<QString> &knownIngredientIds)
{
    return m_state.ensureLoaded([](const std::shared_ptr<const State> &state) { return state->loaded; },
                                [&] { return loadLocked(QString(), knownIngredientIds); });
}

OperationStatus IngredientRelationshipDatabase::load(const QString &path, const QSet<QString> &knownIngredientIds)
{
    return m_state.runLoad([&] { return loadLocked(path, knownIngredientIds); });
}

OperationStatus IngredientRelationshipDatabase::loadLocked(const QString &path,
                                                           const QSet<QString> &knownIngredientIds)
{
    auto state = std::make_shared<State>();
    state->validation.valid = false;
    // Publishes the state as it stands and hands the status back. It moves `state` away, so the
    // caller must return at once and not touch `state` again.
    const auto fail = [this, &state](const OperationStatus &status) {
        m_state.publish(std::move(state));
        return status;
    };

    // Participants naming a family resolve through it, so the families follow the relationships.
    if (const OperationStatus families = InteractionFamilies::instance().load(); !families)
        ingredientRelationshipDiag(QStringLiteral("families_not_loaded"), families.code);

    const JsonObjectFile file =
        readFirstJsonObjectFile({path, installDataFilePath(QStringLiteral("ingredient_relationships.json"))},
                                kKnowledgeFileLimits);
    // Set before the status checks, so a failed load also publishes the path the reader reported.
    state->loadedPath = file.path;
    if (file.status.code == QLatin1String("file_missing") || file.status.code == QLatin1String("file_empty")) {
        ingredientRelationshipDiag(QStringLiteral("load_missing"), QStringLiteral("no_file"));
        return fail(file.status);
    }
    if (!file.status) {
        ingredientRelationshipDiag(QStringLiteral("load_parse"),
                                   file.status.code == QLatin1String("not_json") ? file.status.message : file.status.code);
        return fail(file.status);
    }

    QList<IngredientRelationship> parsed;
    if (const OperationStatus document = parseDocument(file.root, &parsed); !document) {
        ingredientRelationshipDiag(QStringLiteral("load_doc"), document.code);
        return fail(document);
    }

    // Must run before the loop below, which moves entries out of `parsed`. It sees Deprecated and
    // Disabled entries too, so an error in one of them makes the file's validation invalid
    // although the entry is not kept.
    state->validation = validateRegistry(parsed, knownIngredientIds);
    int experimental = 0;
    for (IngredientRelationship &r : parsed) {
        // The registry result merges all entries, so each one is checked again for its own
        // verdict. Duplicate ids and broken supersessions are found only by the registry check:
        // they clear the file's validity, but do not drop the entry or fail the load.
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
                  // Ids compare as text, not as numbers: "r10" comes before "r2".
                  return a.relationshipId < b.relationshipId;
              });
    // `count` includes the experimental entries: five Active, two Experimental and one Disabled
    // valid entry give count=7 and experimental=2.
    ingredientRelationshipDiag(QStringLiteral("load"),
                               QStringLiteral("path=%1 count=%2 experimental=%3 validDb=%4")
                                   .arg(state->loadedPath)
                                   .arg(state->relationships.size())
                                   .arg(experimental)
                                   .arg(state->validation.valid ? 1 : 0));
    state->loaded = true;
    m_state.publish(std::move(state));
    return OperationStatus::success();
}

OperationStatus IngredientRelationshipDatabase::parseDocument(const QJsonObject &root,
                                                              QList<IngredientRelationship> *out)
{
    if (!out)
        return OperationStatus::failure(QStringLiteral("no_target"), QString());
    out->clear();
    // The fallback 0 makes a document without a version fail like one with a wrong version.
    if (KnowledgeJson::integer(root, "schemaVersion", 0) != 1)
        return OperationStatus::failure(QStringLiteral("unsupported_schema"), QString());
    const QJsonArray items = JsonFields::array(root, "relationships");
    for (const QJsonValue &item : items) {
        if (!item.isObject())
            return OperationStatus::failure(QStringLiteral("invalid_relationship_entry"), QString());
        IngredientRelationship relationship;
        if (const OperationStatus entry = IngredientRelationship::fromJson(item.toObject(), &relationship); !entry)
            return entry;
        out->append(std::move(relationship));
    }
    return OperationStatus::success();
}

RelationshipValidationResult
IngredientRelationshipDatabase::validateRegistry(const QList<IngredientRelationship> &relationships,
                                                 const QSet<QString> &knownIngredientIds)
{
    RelationshipValidationResult result;
    QSet<QString> allIds;
    // All ids are gathered first, so an entry may supersede one that stands later in the list.
    for (const IngredientRelationship &r : relationships)
        allIds.insert(r.relationshipId);

    QSet<QString> seen;
    for (const IngredientRelationship &r : relationships) {
        result.currentRelationshipId = r.relationshipId;
        // Only repeats are reported: ids a, b, a give one issue, at the third entry.
        if (seen.contains(r.relationshipId))
            result.addIssue(QStringLiteral("duplicate_relationship_id"), QStringLiteral("Duplicate relationship ID"),
                            true);
        seen.insert(r.relationshipId);

        const RelationshipValidationResult own = IngredientRelationship::validate(r, knownIngredientIds);
        // Appending the issues directly bypasses `addIssue`, so the entry's invalid verdict has to
        // be carried over by hand below.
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
