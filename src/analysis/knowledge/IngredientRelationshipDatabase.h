#pragma once

#include "analysis/knowledge/IngredientRelationship.h"
#include "platform/OperationStatus.h"
#include "platform/PublishedState.h"

#include <QList>
#include <QSet>
#include <QString>

#include <memory>

/**
 * The documented ingredient relationships of "ingredient_relationships.json":
 * the individually valid Active and Experimental entries in ascending id
 * order, with the validation of the whole file.
 *
 * Thread safety: a load builds its result apart and publishes it whole under
 * a mutex, and every accessor copies under the same mutex, so analyses on
 * worker threads may read while the GUI thread or the data-health check
 * reloads. Loads are serialised with each other.
 */
class IngredientRelationshipDatabase
{
public:
    /** The process-wide database, created empty and unloaded on first use. */
    static IngredientRelationshipDatabase &instance();

    IngredientRelationshipDatabase();
    ~IngredientRelationshipDatabase();
    IngredientRelationshipDatabase(const IngredientRelationshipDatabase &) = delete;
    IngredientRelationshipDatabase &operator=(const IngredientRelationshipDatabase &) = delete;

    /**
     * Reloads the interaction families, then replaces the content by the first
     * candidate that exists and opens (`path` when not empty, then
     * "ingredient_relationships.json" in the data folder). A missing, empty,
     * unparsable or rejected file fails (the JSON file's codes or the
     * document's code) and leaves the database empty and unloaded; the reason
     * also goes to the diagnostic line. `knownIngredientIds` (trimmed ids)
     * enables the unknown-id checks when not empty. The file is read within
     * `kKnowledgeFileLimits`: a bigger or deeper one fails unread
     * ("file_too_large", "json_too_deep").
     */
    [[nodiscard]] OperationStatus load(const QString &path, const QSet<QString> &knownIngredientIds);

    /**
     * Loads with an empty path unless loaded; the check and the load are one
     * step, so concurrent first uses load once.
     */
    [[nodiscard]] OperationStatus ensureLoaded(const QSet<QString> &knownIngredientIds);

    bool isLoaded() const;
    /** The kept entries (Active or Experimental), ascending by id; a copy. */
    QList<IngredientRelationship> activeRelationships() const;
    /** The validation of the whole file as parsed. */
    RelationshipValidationResult validation() const;
    /** The candidate read by the last load; empty when none was read. */
    QString loadedPath() const;

    /**
     * Reads a relationship document. Fails with "no_target" without `out`,
     * with "unsupported_schema" unless "schemaVersion" is the integer 1, with
     * "invalid_relationship_entry" at the first item that is not an object,
     * and with the entry reader's code at the first entry that fails; the
     * records read before a failure stay in `out`.
     */
    [[nodiscard]] static OperationStatus parseDocument(const QJsonObject &root, QList<IngredientRelationship> *out);

    /** Duplicate ids, each entry's own checks and broken supersessions over `relationships`. */
    static RelationshipValidationResult validateRegistry(const QList<IngredientRelationship> &relationships,
                                                         const QSet<QString> &knownIngredientIds);

private:
    struct State
    {
        QList<IngredientRelationship> relationships;
        RelationshipValidationResult validation;
        QString loadedPath;
        bool loaded = false;
    };

    std::shared_ptr<const State> current() const { return m_state.current(); }
    OperationStatus loadLocked(const QString &path, const QSet<QString> &knownIngredientIds);

    PublishedState<State> m_state;
};
