/*
 * Loads the system definitions and the rules from two JSON files and hands out the entries that
 * may be used. A load builds a fresh `State`, fills it with systems first and rules second, since
 * rules are checked against the accepted system ids, and then publishes it as a constant shared
 * object. Accessors read whichever state is current, so they do not see a half-filled table. The
 * validators report on the whole parsed lists, while the load makes its own choice entry by entry.
 */
#include "analysis/knowledge/FunctionalSystemRegistry.h"

#include "analysis/knowledge/FunctionalSystem.h"
#include "analysis/knowledge/KnowledgeJson.h"
#include "platform/JsonFields.h"
#include "platform/InstallDataPath.h"
#include "platform/JsonObjectFile.h"

#include <QJsonArray>

#include <algorithm>

namespace {

bool isActiveOrExperimental(RelationshipStatus status)
{
    return status == RelationshipStatus::Active || status == RelationshipStatus::Experimental;
}

// Shared by both documents; `Entry` needs a default constructor and a static `fromJson` of the
// shape used below. Reading is all or nothing: the first entry that is not an object, or that its
// reader refuses, ends it with a failure. `out` then holds the entries read before, so it is
// meaningful only on success. If the third system has no id, the result is "empty_system_id" with
// two entries in `out`.
template <typename Entry>
OperationStatus parseDocument(const QJsonObject &root, const char *arrayKey, const char *invalidEntry,
                              QList<Entry> *out)
{
    if (!out)
        return OperationStatus::failure(QStringLiteral("no_target"), QString());
    out->clear();
    // The fallback of 0 makes a document without a version fail, unlike a single entry, whose
    // missing version counts as 1.
    if (KnowledgeJson::integer(root, "schemaVersion", 0) != 1)
        return OperationStatus::failure(QStringLiteral("unsupported_schema"), QString());
    for (const QJsonValue &item : JsonFields::array(root, arrayKey)) {
        if (!item.isObject())
            return OperationStatus::failure(QLatin1String(invalidEntry), QString());
        Entry entry;
        if (const OperationStatus read = Entry::fromJson(item.toObject(), &entry); !read)
            return read;
        out->append(std::move(entry));
    }
    return OperationStatus::success();
}

// The diagnostic detail of a file that could not be used: a missing and an
// empty file read alike ("no_file"), a parse error gives the parser's text.
QString fileProblem(const OperationStatus &status)
{
    if (status.code == QLatin1String("file_missing") || status.code == QLatin1String("file_empty"))
        return QStringLiteral("no_file");
    return status.code == QLatin1String("not_json") ? status.message : status.code;
}

// Covers the same two codes that `fileProblem` turns into "no_file"; the two have to change
// together, or the event and its detail would disagree.
bool isMissing(const OperationStatus &status)
{
    return status.code == QLatin1String("file_missing") || status.code == QLatin1String("file_empty");
}

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// A function-local static is built on the first call, and the language makes that safe when
// several threads arrive at once.
FunctionalSystemRegistry &FunctionalSystemRegistry::instance()
{
    static FunctionalSystemRegistry registry;
    return registry;
}

// Publishes a first state at once, so the accessors have an object to read before any load. Both
// validations start as not valid because nothing has been checked yet; a default result must not
// pass for a good one.
FunctionalSystemRegistry::FunctionalSystemRegistry()
    : m_state([] {
          auto state = std::make_shared<State>();
          state->systemsValidation.valid = false;
          state->rulesValidation.valid = false;
          return std::shared_ptr<const State>(std::move(state));
      }())
{
}

FunctionalSystemRegistry::~FunctionalSystemRegistry() = default;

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

// Gives the caller a list of its own, which a later reload does not change. The order is that of
// the state, sorted by system id.
QList<FunctionalSystemDefinition> FunctionalSystemRegistry::activeSystems() const
{
    // Held for the loop: a range over a temporary's member would outlive the
    // table when a reload replaces it meanwhile.
    const std::shared_ptr<const State> state = current();
    QList<FunctionalSystemDefinition> result;
    for (const FunctionalSystemDefinition &d : state->systems) {
        if (isActiveOrExperimental(d.status))
            result.append(d);
    }
    return result;
}

QList<FunctionalSystemRule> FunctionalSystemRegistry::activeRules() const
{
    const std::shared_ptr<const State> state = current();
    QList<FunctionalSystemRule> result;
    for (const FunctionalSystemRule &r : state->rules) {
        if (isActiveOrExperimental(r.status))
            result.append(r);
    }
    return result;
}

// The explicit path comes before the installed file, which stays in the list as the fallback. With
// an empty explicit path the installed file is the only candidate.
QStringList FunctionalSystemRegistry::candidatePaths(const QString &explicitPath, const QString &fileName)
{
    QStringList paths;
    if (!explicitPath.isEmpty())
        paths << explicitPath;
    paths << installDataFilePath(fileName);
    return paths;
}

// Loads with empty arguments: the installed files are used, and the empty property set turns off
// the check for unknown analytical properties. A failed load publishes `loaded` as false, so it
// does not satisfy the test given here.
OperationStatus FunctionalSystemRegistry::ensureLoaded()
{
    return m_state.ensureLoaded([](const std::shared_ptr<const State> &state) { return state->loaded; },
                                [this] { return loadLocked(QString(), QString(), {}); });
}

// Makes no test for an already loaded state, so it can replace the current tables, for example
// with other paths or with a property set to check against.
OperationStatus FunctionalSystemRegistry::load(const QString &systemsPath, const QString &rulesPath,
                                               const QSet<QString> &knownAnalyticalProperties)
{
    return m_state.runLoad([&] { return loadLocked(systemsPath, rulesPath, knownAnalyticalProperties); });
}

// Runs inside the `m_state` calls of `ensureLoaded` and `load`. Systems decide the outcome: a
// systems file that cannot be read or parsed fails the load, while a problem with the rules file
// leaves the systems in place with an empty rule list.
OperationStatus FunctionalSystemRegistry::loadLocked(const QString &systemsPathArg, const QString &rulesPathArg,
                                                     const QSet<QString> &knownAnalyticalProperties)
{
    auto state = std::make_shared<State>();
    state->systemsValidation.valid = false;
    state->rulesValidation.valid = false;
    // Moves `state` away, so it may run once per load and nothing may touch `state` afterwards;
    // that is why its result is returned directly wherever it is called. Failures are published
    // too, which makes the paths and validation results of a failed load visible.
    const auto publish = [this, &state](const OperationStatus &status) {
        state->loaded = status.ok;
        m_state.publish(std::move(state));
        return status;
    };
    // Without rules the systems still stand; without any system nothing does.
    const auto publishSystemsOnly = [&state, &publish]() {
        return publish(state->systems.isEmpty()
                           ? OperationStatus::failure(QStringLiteral("no_systems"), QStringLiteral("No system was accepted."))
                           : OperationStatus::success());
    };

    const JsonObjectFile systemsFile =
        readFirstJsonObjectFile(candidatePaths(systemsPathArg, QStringLiteral("functional_systems.json")),
                                kKnowledgeFileLimits);
    // Stored before the status is looked at, so the path is on record for a failed load as well.
    state->systemsPath = systemsFile.path;
    if (!systemsFile.status) {
        functionalSystemDiag(isMissing(systemsFile.status) ? QStringLiteral("load_systems_missing")
                                                           : QStringLiteral("load_systems_parse"),
                             fileProblem(systemsFile.status));
        return publish(systemsFile.status);
    }
    QList<FunctionalSystemDefinition> definitions;
    if (const OperationStatus document = parseSystemsDocument(systemsFile.root, &definitions); !document) {
        functionalSystemDiag(QStringLiteral("load_systems_doc"), document.code);
        return publish(document);
    }
    // Has to come before the loop, which moves accepted entries out of the list. The result is
    // kept for reporting and does not decide what is loaded: a definition without a display name
    // makes it not valid, yet still passes the test on id and version below.
    state->systemsValidation = validateSystems(definitions, knownAnalyticalProperties);
    QSet<QString> accepted;
    for (FunctionalSystemDefinition &d : definitions) {
        if (!FunctionalSystem::isKnownSystemId(d.systemId) || d.schemaVersion != 1) {
            functionalSystemDiag(QStringLiteral("skip_invalid_system"), d.systemId);
            continue;
        }
        // An entry with another status is left out without a diagnostic, since it is well formed.
        // Its id does not reach `accepted`, so once other systems are accepted, rules naming it
        // are reported as unknown and dropped.
        if (!isActiveOrExperimental(d.status))
            continue;
        // Must precede the move, after which the id can no longer be relied on.
        accepted.insert(d.systemId);
        state->systems.append(std::move(d));
    }
    // Sorting by id makes the order independent of how the file lists its entries.
    std::sort(state->systems.begin(), state->systems.end(),
              [](const FunctionalSystemDefinition &a, const FunctionalSystemDefinition &b) {
                  return a.systemId < b.systemId;
              });

    const JsonObjectFile rulesFile =
        readFirstJsonObjectFile(candidatePaths(rulesPathArg, QStringLiteral("functional_system_rules.json")),
                                kKnowledgeFileLimits);
    state->rulesPath = rulesFile.path;
    // Kept apart from the other failures because a missing or empty rules file also gets the
    // closing "load" message, with a rule count of 0.
    if (isMissing(rulesFile.status)) {
        functionalSystemDiag(QStringLiteral("load_rules_missing"), QStringLiteral("no_file"));
        functionalSystemDiag(QStringLiteral("load"), QStringLiteral("path=%1 systems=%2 rules=0 validSystems=%3")
                                                         .arg(state->systemsPath)
                                                         .arg(state->systems.size())
                                                         .arg(flag(state->systemsValidation.valid)));
        return publishSystemsOnly();
    }
    if (!rulesFile.status) {
        functionalSystemDiag(QStringLiteral("load_rules_parse"), fileProblem(rulesFile.status));
        return publishSystemsOnly();
    }
    QList<FunctionalSystemRule> rules;
    if (const OperationStatus document = parseRulesDocument(rulesFile.root, &rules); !document) {
        functionalSystemDiag(QStringLiteral("load_rules_doc"), document.code);
        return publishSystemsOnly();
    }
    // Looks at the full list before any rule is moved out, which is what lets it find repeated
    // rule ids.
    state->rulesValidation = validateRules(rules, accepted);
    int experimental = 0;
    for (FunctionalSystemRule &r : rules) {
        // Each rule is checked again on its own, so a fault in one drops that one and leaves its
        // neighbours. With ten rules of which one has an empty condition, nine pass this test,
        // though `rulesValidation` is not valid.
        if (!validateRules({r}, accepted).valid) {
            functionalSystemDiag(QStringLiteral("skip_invalid_rule"), r.ruleId);
            continue;
        }
        if (!isActiveOrExperimental(r.status))
            continue;
        // Counted for the diagnostic only, and before the move below, because it reads the rule.
        if (r.status == RelationshipStatus::Experimental)
            ++experimental;
        state->rules.append(std::move(r));
    }
    std::sort(state->rules.begin(), state->rules.end(),
              [](const FunctionalSystemRule &a, const FunctionalSystemRule &b) { return a.ruleId < b.ruleId; });
    // Written before the final publish, as that call takes `state` away.
    functionalSystemDiag(
        QStringLiteral("load"),
        QStringLiteral("systemsPath=%1 rulesPath=%2 systems=%3 rules=%4 experimentalRules=%5 validSystems=%6 validRules=%7")
            .arg(state->systemsPath, state->rulesPath)
            .arg(state->systems.size())
            .arg(state->rules.size())
            .arg(experimental)
            .arg(flag(state->systemsValidation.valid), flag(state->rulesValidation.valid)));
    return publish(OperationStatus::success());
}

OperationStatus FunctionalSystemRegistry::parseSystemsDocument(const QJsonObject &root,
                                                               QList<FunctionalSystemDefinition> *out)
{
    return parseDocument(root, "systems", "invalid_system_entry", out);
}

OperationStatus FunctionalSystemRegistry::parseRulesDocument(const QJsonObject &root, QList<FunctionalSystemRule> *out)
{
    return parseDocument(root, "rules", "invalid_rule_entry", out);
}

// `ownerId` must already be trimmed, since it is compared with trimmed references. An empty
// reference ends its own check, while the self test and the broken test both run: a known, defined
// system naming itself gives only "self_cross_ref". `brokenCode` lets the caller tell supporting
// from restricting references.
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
    // All ids are gathered first so that a reference may point to a system defined further down.
    // Status and version play no part, so a reference to a defined but inactive system is not
    // broken.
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
        // A blank name is reported in any case; an unknown one only when the caller supplied a set
        // of known names. Relationship domains below have a fixed set and are therefore checked on
        // each run.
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

// Checks rules against the accepted systems, both for the rule's own system and for its cross
// targets. Passing a single rule is allowed and is how the load sorts out bad ones.
FunctionalSystemValidationResult FunctionalSystemRegistry::validateRules(const QList<FunctionalSystemRule> &rules,
                                                                         const QSet<QString> &acceptedSystemIds)
{
    FunctionalSystemValidationResult v;
    // An empty set means "no list given" and falls back to the built-in ids. With only system A
    // accepted, a rule for a known system B is unknown; with the set empty, the same rule passes.
    const auto accepted = [&acceptedSystemIds](const QString &id) {
        return acceptedSystemIds.isEmpty() ? FunctionalSystem::isKnownSystemId(id) : acceptedSystemIds.contains(id);
    };
    QSet<QString> seen;
    for (const FunctionalSystemRule &r : rules) {
        const QString rid = r.ruleId.trimmed();
        const QString sid = r.systemId.trimmed();
        if (rid.isEmpty()) {
            v.addIssue(QStringLiteral("empty_rule_id"), QStringLiteral("Empty rule ID"), true, sid);
            // Without an id the later issues could not be tied to a rule, so the remaining checks
            // are skipped.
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
        // Naming its own system as a target is an issue only for a rule that restricts; other
        // effect types may do so.
        if (r.crossEffectType == CrossSystemEffectType::Restricts) {
            for (const QString &target : r.crossTargetSystemIds) {
                if (target.trimmed() == sid)
                    v.addIssue(QStringLiteral("circular_self_restrict"),
                               QStringLiteral("Rule Restricts its own systemId (source==target)"), true, sid, rid);
            }
        }
        // Each target is judged separately, so a rule with two bad targets yields two issues.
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
