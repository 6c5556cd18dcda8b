#include "analysis/knowledge/FunctionalSystemRegistry.h"

#include "analysis/knowledge/FunctionalSystem.h"
#include "analysis/knowledge/KnowledgeJson.h"
#include "platform/InstallDataPath.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {

bool isActiveOrExperimental(RelationshipStatus status)
{
    return status == RelationshipStatus::Active || status == RelationshipStatus::Experimental;
}

template <typename Entry>
bool parseDocument(const QJsonObject &root, const char *arrayKey, const char *invalidEntry, QList<Entry> *out,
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
    for (const QJsonValue &item : root.value(QLatin1String(arrayKey)).toArray()) {
        if (!item.isObject()) {
            if (error)
                *error = QLatin1String(invalidEntry);
            return false;
        }
        Entry entry;
        if (!Entry::fromJson(item.toObject(), &entry, error))
            return false;
        out->append(std::move(entry));
    }
    return true;
}

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

FunctionalSystemRegistry &FunctionalSystemRegistry::instance()
{
    static FunctionalSystemRegistry registry;
    return registry;
}

FunctionalSystemRegistry::FunctionalSystemRegistry()
{
    auto state = std::make_shared<State>();
    state->systemsValidation.valid = false;
    state->rulesValidation.valid = false;
    m_state = std::move(state);
}

FunctionalSystemRegistry::~FunctionalSystemRegistry() = default;

std::shared_ptr<const FunctionalSystemRegistry::State> FunctionalSystemRegistry::current() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state;
}

bool FunctionalSystemRegistry::loaded() const
{
    return current()->loaded;
}

FunctionalSystemValidationResult FunctionalSystemRegistry::systemsValidation() const
{
    return current()->systemsValidation;
}

FunctionalSystemValidationResult FunctionalSystemRegistry::rulesValidation() const
{
    return current()->rulesValidation;
}

QString FunctionalSystemRegistry::systemsPath() const
{
    return current()->systemsPath;
}

QString FunctionalSystemRegistry::rulesPath() const
{
    return current()->rulesPath;
}

QList<FunctionalSystemDefinition> FunctionalSystemRegistry::activeSystems() const
{
    QList<FunctionalSystemDefinition> result;
    for (const FunctionalSystemDefinition &d : current()->systems) {
        if (isActiveOrExperimental(d.status))
            result.append(d);
    }
    return result;
}

QList<FunctionalSystemRule> FunctionalSystemRegistry::activeRules() const
{
    QList<FunctionalSystemRule> result;
    for (const FunctionalSystemRule &r : current()->rules) {
        if (isActiveOrExperimental(r.status))
            result.append(r);
    }
    return result;
}

QStringList FunctionalSystemRegistry::candidatePaths(const QString &explicitPath, const QString &fileName)
{
    QStringList paths;
    if (!explicitPath.isEmpty())
        paths << explicitPath;
    paths << installDataFilePath(fileName);
    return paths;
}

QByteArray FunctionalSystemRegistry::readFirstExisting(const QStringList &paths, QString *usedPath)
{
    for (const QString &path : paths) {
        QFile file(path);
        if (!file.exists() || !file.open(QIODevice::ReadOnly))
            continue;
        if (usedPath)
            *usedPath = path;
        return file.readAll();
    }
    return QByteArray();
}

bool FunctionalSystemRegistry::ensureLoaded()
{
    if (loaded())
        return true;
    {
        std::lock_guard<std::mutex> loadLock(m_loadMutex);
        if (loaded())
            return true;
    }
    return load(QString(), QString(), {});
}

bool FunctionalSystemRegistry::load(const QString &systemsPathArg, const QString &rulesPathArg,
                                    const QSet<QString> &knownAnalyticalProperties)
{
    std::lock_guard<std::mutex> loadLock(m_loadMutex);
    auto state = std::make_shared<State>();
    state->systemsValidation.valid = false;
    state->rulesValidation.valid = false;
    const auto publish = [this, &state](bool isLoaded) {
        state->loaded = isLoaded;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state = std::move(state);
        return isLoaded;
    };

    const QByteArray systemsBytes =
        readFirstExisting(candidatePaths(systemsPathArg, QStringLiteral("functional_systems.json")), &state->systemsPath);
    if (systemsBytes.isEmpty()) {
        functionalSystemDiag(QStringLiteral("load_systems_missing"), QStringLiteral("no_file"));
        return publish(false);
    }
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(systemsBytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        functionalSystemDiag(QStringLiteral("load_systems_parse"), parseError.errorString());
        return publish(false);
    }
    QList<FunctionalSystemDefinition> definitions;
    QString error;
    if (!parseSystemsDocument(document.object(), &definitions, &error)) {
        functionalSystemDiag(QStringLiteral("load_systems_doc"), error);
        return publish(false);
    }
    state->systemsValidation = validateSystems(definitions, knownAnalyticalProperties);
    QSet<QString> accepted;
    for (FunctionalSystemDefinition &d : definitions) {
        if (!FunctionalSystem::isKnownSystemId(d.systemId) || d.schemaVersion != 1) {
            functionalSystemDiag(QStringLiteral("skip_invalid_system"), d.systemId);
            continue;
        }
        if (!isActiveOrExperimental(d.status))
            continue;
        accepted.insert(d.systemId);
        state->systems.append(std::move(d));
    }
    std::sort(state->systems.begin(), state->systems.end(),
              [](const FunctionalSystemDefinition &a, const FunctionalSystemDefinition &b) {
                  return a.systemId < b.systemId;
              });

    const QByteArray rulesBytes =
        readFirstExisting(candidatePaths(rulesPathArg, QStringLiteral("functional_system_rules.json")), &state->rulesPath);
    if (rulesBytes.isEmpty()) {
        functionalSystemDiag(QStringLiteral("load_rules_missing"), QStringLiteral("no_file"));
        functionalSystemDiag(QStringLiteral("load"), QStringLiteral("path=%1 systems=%2 rules=0 validSystems=%3")
                                                         .arg(state->systemsPath)
                                                         .arg(state->systems.size())
                                                         .arg(flag(state->systemsValidation.valid)));
        return publish(!state->systems.isEmpty());
    }
    document = QJsonDocument::fromJson(rulesBytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        functionalSystemDiag(QStringLiteral("load_rules_parse"), parseError.errorString());
        return publish(!state->systems.isEmpty());
    }
    QList<FunctionalSystemRule> rules;
    if (!parseRulesDocument(document.object(), &rules, &error)) {
        functionalSystemDiag(QStringLiteral("load_rules_doc"), error);
        return publish(!state->systems.isEmpty());
    }
    state->rulesValidation = validateRules(rules, accepted);
    int experimental = 0;
    for (FunctionalSystemRule &r : rules) {
        if (!validateRules({r}, accepted).valid) {
            functionalSystemDiag(QStringLiteral("skip_invalid_rule"), r.ruleId);
            continue;
        }
        if (!isActiveOrExperimental(r.status))
            continue;
        if (r.status == RelationshipStatus::Experimental)
            ++experimental;
        state->rules.append(std::move(r));
    }
    std::sort(state->rules.begin(), state->rules.end(),
              [](const FunctionalSystemRule &a, const FunctionalSystemRule &b) { return a.ruleId < b.ruleId; });
    functionalSystemDiag(
        QStringLiteral("load"),
        QStringLiteral("systemsPath=%1 rulesPath=%2 systems=%3 rules=%4 experimentalRules=%5 validSystems=%6 validRules=%7")
            .arg(state->systemsPath, state->rulesPath)
            .arg(state->systems.size())
            .arg(state->rules.size())
            .arg(experimental)
            .arg(flag(state->systemsValidation.valid), flag(state->rulesValidation.valid)));
    return publish(true);
}

bool FunctionalSystemRegistry::parseSystemsDocument(const QJsonObject &root, QList<FunctionalSystemDefinition> *out,
                                                    QString *error)
{
    return parseDocument(root, "systems", "invalid_system_entry", out, error);
}

bool FunctionalSystemRegistry::parseRulesDocument(const QJsonObject &root, QList<FunctionalSystemRule> *out,
                                                  QString *error)
{
    return parseDocument(root, "rules", "invalid_rule_entry", out, error);
}

void FunctionalSystemRegistry::validateCrossReferences(FunctionalSystemValidationResult &v, const QString &ownerId,
                                                       const QSet<QString> &allSystemIds,
                                                       const QStringList &references, const QString &brokenCode)
{
    for (const QString &reference : references) {
        const QString id = reference.trimmed();
        if (id.isEmpty()) {
            v.addIssue(QStringLiteral("empty_cross_ref"), QStringLiteral("Empty cross-system reference"), true, ownerId);
            continue;
        }
        if (id == ownerId)
            v.addIssue(QStringLiteral("self_cross_ref"), QStringLiteral("System references itself: ") + ownerId, true,
                       ownerId);
        if (!FunctionalSystem::isKnownSystemId(id) || !allSystemIds.contains(id))
            v.addIssue(brokenCode, QStringLiteral("Broken cross-system reference: ") + id, true, ownerId);
    }
}

FunctionalSystemValidationResult
FunctionalSystemRegistry::validateSystems(const QList<FunctionalSystemDefinition> &systems,
                                          const QSet<QString> &knownAnalyticalProperties)
{
    FunctionalSystemValidationResult v;
    QSet<QString> all;
    for (const FunctionalSystemDefinition &d : systems)
        all.insert(d.systemId.trimmed());
    const QSet<QString> &domains = IngredientRelationship::domainIdSet();
    QSet<QString> seen;
    for (const FunctionalSystemDefinition &d : systems) {
        const QString id = d.systemId.trimmed();
        if (id.isEmpty()) {
            v.addIssue(QStringLiteral("empty_system_id"), QStringLiteral("Empty system ID"), true, QString());
            continue;
        }
        if (!FunctionalSystem::isKnownSystemId(id))
            v.addIssue(QStringLiteral("unknown_system_id"), QStringLiteral("Unknown system ID: ") + id, true, id);
        if (seen.contains(id))
            v.addIssue(QStringLiteral("duplicate_system_id"), QStringLiteral("Duplicate system ID"), true, id);
        seen.insert(id);
        if (d.schemaVersion != 1)
            v.addIssue(QStringLiteral("invalid_schema"), QStringLiteral("Unsupported schema version"), true, id);
        if (d.displayNameKey.trimmed().isEmpty())
            v.addIssue(QStringLiteral("missing_display_name"), QStringLiteral("Missing displayNameKey"), true, id);
        for (const QString &property : d.relevantAnalyticalProperties) {
            if (property.trimmed().isEmpty())
                v.addIssue(QStringLiteral("empty_property_id"), QStringLiteral("Empty analytical property ID"), true, id);
            else if (!knownAnalyticalProperties.isEmpty() && !knownAnalyticalProperties.contains(property.trimmed()))
                v.addIssue(QStringLiteral("unknown_property_id"),
                           QStringLiteral("Unknown analytical property: ") + property, true, id);
        }
        for (const QString &domain : d.relevantRelationshipDomains) {
            if (domain.trimmed().isEmpty())
                v.addIssue(QStringLiteral("empty_relationship_domain"), QStringLiteral("Empty relationship domain"),
                           true, id);
            else if (!domains.contains(domain.trimmed()))
                v.addIssue(QStringLiteral("unknown_relationship_domain"),
                           QStringLiteral("Unknown relationship domain: ") + domain, true, id);
        }
        validateCrossReferences(v, id, all, d.supportingSystems, QStringLiteral("broken_supporting_ref"));
        validateCrossReferences(v, id, all, d.potentiallyRestrictingSystems, QStringLiteral("broken_restricting_ref"));
    }
    return v;
}

FunctionalSystemValidationResult FunctionalSystemRegistry::validateRules(const QList<FunctionalSystemRule> &rules,
                                                                         const QSet<QString> &acceptedSystemIds)
{
    FunctionalSystemValidationResult v;
    const auto accepted = [&acceptedSystemIds](const QString &id) {
        return acceptedSystemIds.isEmpty() ? FunctionalSystem::isKnownSystemId(id) : acceptedSystemIds.contains(id);
    };
    QSet<QString> seen;
    for (const FunctionalSystemRule &r : rules) {
        const QString rid = r.ruleId.trimmed();
        const QString sid = r.systemId.trimmed();
        if (rid.isEmpty()) {
            v.addIssue(QStringLiteral("empty_rule_id"), QStringLiteral("Empty rule ID"), true, sid);
            continue;
        }
        if (seen.contains(rid))
            v.addIssue(QStringLiteral("duplicate_rule_id"), QStringLiteral("Duplicate rule ID"), true, sid, rid);
        seen.insert(rid);
        if (sid.isEmpty())
            v.addIssue(QStringLiteral("empty_system_id"), QStringLiteral("Empty system ID on rule"), true, QString(), rid);
        else if (!accepted(sid))
            v.addIssue(QStringLiteral("unknown_system_id"), QStringLiteral("Unknown system ID in rule: ") + sid, true,
                       sid, rid);
        if (r.conditionSet.trimmed().isEmpty())
            v.addIssue(QStringLiteral("empty_condition_set"), QStringLiteral("Empty conditionSet"), true, sid, rid);
        if (r.schemaVersion != 1)
            v.addIssue(QStringLiteral("invalid_schema"), QStringLiteral("Unsupported schema version"), true, sid, rid);
        if (r.crossEffectType == CrossSystemEffectType::Restricts) {
            for (const QString &target : r.crossTargetSystemIds) {
                if (target.trimmed() == sid)
                    v.addIssue(QStringLiteral("circular_self_restrict"),
                               QStringLiteral("Rule Restricts its own systemId (source==target)"), true, sid, rid);
            }
        }
        for (const QString &target : r.crossTargetSystemIds) {
            const QString t = target.trimmed();
            if (t.isEmpty())
                v.addIssue(QStringLiteral("empty_cross_target"), QStringLiteral("Empty crossTargetSystemId"), true, sid,
                           rid);
            else if (!accepted(t))
                v.addIssue(QStringLiteral("broken_cross_ref"), QStringLiteral("Unknown cross-target system: ") + t, true,
                           sid, rid);
        }
    }
    return v;
}
