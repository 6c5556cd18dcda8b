#pragma once

#include "analysis/knowledge/FunctionalSystemDefinition.h"
#include "platform/OperationStatus.h"
#include "platform/PublishedState.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

/**
 * The functional-system definitions and rules of "functional_systems.json"
 * and "functional_system_rules.json": the accepted Active and Experimental
 * entries sorted by id, with the validation of both files as read.
 *
 * Thread safety: a load builds its result apart and swaps it in whole under
 * one mutex, which also guards the loaded test and every copy, so analyses on
 * worker threads may read while the GUI thread or the data-health check
 * reloads. Loads are serialised with each other.
 */
class FunctionalSystemRegistry
{
public:
    /** The process-wide registry, created empty on first use. */
    static FunctionalSystemRegistry &instance();

    FunctionalSystemRegistry();
    ~FunctionalSystemRegistry();
    FunctionalSystemRegistry(const FunctionalSystemRegistry &) = delete;
    FunctionalSystemRegistry &operator=(const FunctionalSystemRegistry &) = delete;

    /**
     * Rebuilds the registry from the two files (explicit paths first, then the
     * data folder). `knownAnalyticalProperties` empty: property ids are not
     * checked. Fails when the systems document is missing or rejected (the
     * JSON file's or the document's code); with a missing or rejected rules
     * document, succeeds when at least one system was accepted ("no_systems"
     * otherwise). `loaded()` follows the outcome. Both files are read within
     * `kKnowledgeFileLimits`: a bigger or deeper one is refused unread
     * ("file_too_large", "json_too_deep") like a broken one.
     */
    [[nodiscard]] OperationStatus load(const QString &systemsPath, const QString &rulesPath,
                                       const QSet<QString> &knownAnalyticalProperties);

    /** Loads with the default paths unless loaded; the test and the load are one step. */
    [[nodiscard]] OperationStatus ensureLoaded();

    bool loaded() const;
    FunctionalSystemValidationResult systemsValidation() const;
    FunctionalSystemValidationResult rulesValidation() const;
    QString systemsPath() const;
    QString rulesPath() const;
    /** Copies of the accepted Active and Experimental entries, in registry order. */
    QList<FunctionalSystemDefinition> activeSystems() const;
    QList<FunctionalSystemRule> activeRules() const;

    /** `explicitPath` when not empty, then `fileName` in the data folder. */
    static QStringList candidatePaths(const QString &explicitPath, const QString &fileName);
    /**
     * Read a systems or rules document: "no_target" without `out`,
     * "unsupported_schema" unless "schemaVersion" is the integer 1,
     * "invalid_system_entry" or "invalid_rule_entry" at the first item that is
     * not an object, else the entry reader's code at the first entry that fails.
     */
    [[nodiscard]] static OperationStatus parseSystemsDocument(const QJsonObject &root,
                                                              QList<FunctionalSystemDefinition> *out);
    [[nodiscard]] static OperationStatus parseRulesDocument(const QJsonObject &root, QList<FunctionalSystemRule> *out);
    static FunctionalSystemValidationResult validateSystems(const QList<FunctionalSystemDefinition> &systems,
                                                            const QSet<QString> &knownAnalyticalProperties);
    /** `acceptedSystemIds` empty: any of the twelve ids is accepted. */
    static FunctionalSystemValidationResult validateRules(const QList<FunctionalSystemRule> &rules,
                                                          const QSet<QString> &acceptedSystemIds);
    /** Checks one list of referenced system ids of the definition `ownerId`. */
    static void validateCrossReferences(FunctionalSystemValidationResult &validation, const QString &ownerId,
                                        const QSet<QString> &allSystemIds, const QStringList &references,
                                        const QString &brokenCode);

private:
    struct State
    {
        QList<FunctionalSystemDefinition> systems;
        QList<FunctionalSystemRule> rules;
        FunctionalSystemValidationResult systemsValidation;
        FunctionalSystemValidationResult rulesValidation;
        QString systemsPath;
        QString rulesPath;
        bool loaded = false;
    };

    std::shared_ptr<const State> current() const { return m_state.current(); }
    OperationStatus loadLocked(const QString &systemsPath, const QString &rulesPath,
                               const QSet<QString> &knownAnalyticalProperties);

    PublishedState<State> m_state;
};
