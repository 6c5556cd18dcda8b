/*
 * Turns a synergy JSON file into validated records and finds which of them apply to pairs of
 * ingredients. `load` clears the old state, reads groups and aliases, validates each record, sorts
 * the records and builds an index from ingredient keys and categories to record positions.
 * `buildEntries` uses that index to pick candidate records, tests the given ingredients against
 * both participants and returns one weighted entry per matching pair. Rejected and disabled
 * records stay in the list with their status, but the index leaves them out.
 */
#include "analysis/knowledge/SynergyRecordsLoader.h"

#include "platform/JsonFields.h"
#include "platform/JsonObjectFile.h"

#include <QChar>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cmath>

namespace {

IngredientSynergyRecord recordFromJson(const QJsonObject &object)
{
    IngredientSynergyRecord record;
    record.recordId = JsonFields::text(object, "recordId");
    // Any value other than exactly "conflict", including a missing one, makes the record positive.
    record.type = JsonFields::text(object, "type") == QLatin1String("conflict")
        ? SynergyRecordType::Conflict
        : SynergyRecordType::Positive;
    const QJsonArray participants = JsonFields::array(object, "participants");
    // An item that is not a string becomes an empty text here, which `validate` drops.
    for (const QJsonValue &participant : participants)
        record.participants.append(participant.toString());
    record.explanationKey = JsonFields::text(object, "explanationKey");
    record.enabled = JsonFields::boolean(object, "enabled", true);
    record.advisoryOnly = JsonFields::boolean(object, "advisoryOnly", true);
    record.disabledReason = JsonFields::text(object, "disabledReason");
    return record;
}

// Expects the name already normalised, hence the lower-case "schemaversion" for the key
// "schemaVersion".
bool isReservedTopLevelName(const QString &normalizedName)
{
    return normalizedName == QLatin1String("conflicts") || normalizedName == QLatin1String("schemaversion")
        || normalizedName == QLatin1String("groups") || normalizedName == QLatin1String("aliases")
        || normalizedName == QLatin1String("records");
}

} // namespace

QStringList sortedUniqueStrings(const QStringList &texts)
{
    QStringList result;
    result.reserve(texts.size());
    for (const QString &text : texts) {
        if (!text.isEmpty())
            result.append(text);
    }
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

// Gives the same key for both orders of a pair: ("B x", "a") and ("a", "B x") both give "a|b_x".
QString synergyPairKey(const QString &a, const QString &b)
{
    const QString first = normalizeSynergyKey(a);
    const QString second = normalizeSynergyKey(b);
    return second < first ? second + QLatin1Char('|') + first : first + QLatin1Char('|') + second;
}

QString synergyEntryKey(const IngredientSynergyEntry &entry)
{
    // A control character keeps the three parts apart. Sorting the ids makes their order
    // irrelevant: record "r1" of type 0 with b, a ends in "a|b".
    const QChar separator(0x1F);
    return entry.recordId + separator + QString::number(entry.type) + separator
        + sortedUniqueStrings(entry.ingredientIds).join(QLatin1Char('|'));
}

bool synergyEntriesCoverPair(const QList<IngredientSynergyEntry> &entries, const QString &a,
                             const QString &b)
{
    const QString wanted = synergyPairKey(a, b);
    const QString normalizedA = normalizeSynergyKey(a);
    const QString normalizedB = normalizeSynergyKey(b);
    for (const IngredientSynergyEntry &entry : entries) {
        if (entry.ingredientIds.size() < 2)
            continue;
        // Compares the first two ids in normalised form, so it also accepts entries whose ids were
        // not normalised.
        if (synergyPairKey(entry.ingredientIds.at(0), entry.ingredientIds.at(1)) == wanted)
            return true;
        // Finds the pair at any position of a longer list, but only when the entry's ids are
        // stored normalised.
        if (entry.ingredientIds.contains(normalizedA) && entry.ingredientIds.contains(normalizedB))
            return true;
    }
    return false;
}

void SynergyRecordsLoader::reset()
{
    m_loaded = false;
    m_sourcePath.clear();
    m_schemaVersion = 1;
    m_activePositive = m_activeConflict = m_disabled = m_invalid = m_unresolved = 0;
    m_unresolvedIds.clear();
    m_invalidRecordIds.clear();
    m_disabledRecordIds.clear();
    m_errors.clear();
    m_records.clear();
    m_prepared.clear();
    m_slotsByKey.clear();
    m_slotsByCategory.clear();
    m_groupIndex.clear();
}

OperationStatus SynergyRecordsLoader::load(const QString &path)
{
    // Clearing comes before reading, so a failed load leaves no records of an earlier file behind
    // and `m_loaded` stays false.
    reset();
    m_sourcePath = path;

    QByteArray bytes;
    const OperationStatus read = readFileWithinLimit(path, kKnowledgeFileLimits.maxBytes, &bytes);
    if (!read) {
        // Only "file_unreadable" gets another name; other codes pass unchanged. The returned
        // status takes its code from `m_errors`, so the two agree.
        m_errors.append(read.code == QLatin1String("file_unreadable") ? QStringLiteral("cannot_open_file") : read.code);
        return OperationStatus::failure(m_errors.constLast(), read.message);
    }
    QJsonDocument document;
    const OperationStatus parsed = parseJsonWithinLimit(bytes, kKnowledgeFileLimits.maxJsonDepth, &document);
    if (!parsed || !document.isObject()) {
        m_errors.append(QStringLiteral("invalid_json"));
        return OperationStatus::failure(m_errors.constLast(),
                                        !parsed ? parsed.message : QStringLiteral("The root is not an object."));
    }
    const QJsonObject root = document.object();

    m_schemaVersion = JsonFields::wholeNumber(root.value(QLatin1String("schemaVersion")), m_schemaVersion);

    // Must precede the records, because `validate` checks participants against the groups and
    // aliases.
    readGroupsAndAliases(root);

    ValidationContext context;
    const QJsonValue records = root.value(QLatin1String("records"));
    // A "records" array, even an empty one, turns off the reading of the legacy layout.
    if (records.isArray()) {
        const QJsonArray array = records.toArray();
        for (const QJsonValue &element : array)
            validate(recordFromJson(element.toObject()), context);
    } else {
        readLegacyRecords(root, context);
    }

    // Records with equal ids keep no defined order among themselves.
    std::sort(context.records.begin(), context.records.end(),
              [](const IngredientSynergyRecord &a, const IngredientSynergyRecord &b) {
                  return a.recordId < b.recordId;
              });
    m_records = context.records;
    m_unresolvedIds = sortedUniqueStrings(m_unresolvedIds);
    m_invalidRecordIds = sortedUniqueStrings(m_invalidRecordIds);
    m_disabledRecordIds = sortedUniqueStrings(m_disabledRecordIds);
    // The index stores positions in `m_records`, so it is built after the sort, and the records
    // must not be reordered afterwards.
    buildMatchIndex();
    m_loaded = true;
    return OperationStatus::success();
}

void SynergyRecordsLoader::readGroupsAndAliases(const QJsonObject &root)
{
    const QJsonObject groups = JsonFields::object(root, "groups");
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
        const QJsonObject object = it.value().toObject();
        SynergyGroup group;
        group.id = it.key();
        group.matchPrimaryCategoryId = JsonFields::text(object, "matchPrimaryCategoryId");
        const QJsonArray ids = JsonFields::array(object, "matchIngredientIds");
        for (const QJsonValue &id : ids)
            group.matchIngredientIds.append(id.toString());
        m_groupIndex.addGroup(group);
    }

    const QJsonObject aliases = JsonFields::object(root, "aliases");
    for (auto it = aliases.constBegin(); it != aliases.constEnd(); ++it) {
        const QJsonObject object = it.value().toObject();
        const QString status = JsonFields::text(object, "status");
        const QString ruleId = JsonFields::text(object, "resolutionRuleId");
        // An alias with any other status is ignored, so its key still resolves as a group or an
        // ingredient.
        if (status == QLatin1String("group")) {
            m_groupIndex.addGroupAlias(it.key(), JsonFields::text(object, "target"), ruleId);
        } else if (status == QLatin1String("disabled")) {
            m_groupIndex.addBlockedAlias(it.key(), ruleId);
        } else if (status == QLatin1String("ambiguous")) {
            m_groupIndex.addBlockedAlias(it.key(), ruleId);
            // An ambiguous alias is reported even when no record uses it; `load` removes repeats
            // from the list later.
            m_unresolvedIds.append(normalizeSynergyKey(it.key()));
        }
    }
}

void SynergyRecordsLoader::readLegacyRecords(const QJsonObject &root, ValidationContext &context)
{
    // QJsonObject iterates its members in ascending key order.
    for (auto it = root.constBegin(); it != root.constEnd(); ++it) {
        // Each remaining top-level object is one ingredient whose members are its partners:
        // "garlic" with "Fish Meal" gives the record "legacy.garlic.fish_meal". If a lists b and b
        // lists a, `validate` keeps "legacy.a.b", met first, and disables "legacy.b.a" as a
        // duplicate pair.
        const QString name = normalizeSynergyKey(it.key());
        if (isReservedTopLevelName(name) || !it.value().isObject())
            continue;
        const QJsonObject partners = it.value().toObject();
        for (auto partner = partners.constBegin(); partner != partners.constEnd(); ++partner) {
            IngredientSynergyRecord record;
            const QString partnerName = normalizeSynergyKey(partner.key());
            // Passing both names in one `arg` call fills the places in a single pass, so a percent
            // sign in the first name is not taken for a placeholder.
            record.recordId = QStringLiteral("legacy.%1.%2").arg(name, partnerName);
            record.participants = {name, partnerName};
            record.explanationKey = partner.value().toString();
            validate(record, context);
        }
    }

    const QJsonObject conflicts = JsonFields::object(root, "conflicts");
    for (auto it = conflicts.constBegin(); it != conflicts.constEnd(); ++it) {
        IngredientSynergyRecord record;
        record.type = SynergyRecordType::Conflict;
        record.recordId = QStringLiteral("legacy.conflict.%1").arg(normalizeSynergyKey(it.key()));
        // The key itself lists the participants: "a+b" gives a and b, while a key without a plus
        // gives one.
        const QStringList parts = it.key().split(QLatin1Char('+'), Qt::SkipEmptyParts);
        for (const QString &part : parts)
            record.participants.append(normalizeSynergyKey(part));
        record.explanationKey = it.value().toString();
        // Set before validation, so a legacy conflict can never become active; it ends as disabled
        // or invalid.
        record.enabled = false;
        record.disabledReason = QStringLiteral("legacy_conflict_requires_v2_structured_record");
        validate(record, context);
    }
}

// Marks and counts the record but does not store it; the caller must still pass it to `finish`.
void SynergyRecordsLoader::reject(IngredientSynergyRecord &record)
{
    record.status = SynergyRecordStatus::Invalid;
    ++m_invalid;
    m_invalidRecordIds.append(record.recordId);
}

// Runs the checks in a fixed order and stops at the first that settles the status, so each record
// is stored once and raises exactly one of the five counters. The record is taken by value because
// its fields are rewritten on the way.
void SynergyRecordsLoader::validate(IngredientSynergyRecord record, ValidationContext &context)
{
    record.recordId = record.recordId.trimmed();
    record.explanationKey = record.explanationKey.trimmed();

    // Keeps repeats, unlike `record.participants`, because the self-pair check needs them: "Fish
    // Meal" and "fish-meal" give two equal entries here but one participant there.
    QStringList normalized;
    for (const QString &participant : std::as_const(record.participants)) {
        const QString id = normalizeSynergyKey(participant);
        if (!id.isEmpty())
            normalized.append(id);
    }
    record.participants = sortedUniqueStrings(normalized);

    const auto finish = [&context](IngredientSynergyRecord &done) { context.records.append(done); };

    // Handled without `reject`, which would add the empty id to the list of invalid ids.
    if (record.recordId.isEmpty()) {
        record.status = SynergyRecordStatus::Invalid;
        ++m_invalid;
        m_errors.append(QStringLiteral("empty_record_id"));
        return finish(record);
    }
    if (context.seenIds.contains(record.recordId)) {
        reject(record);
        m_errors.append(QStringLiteral("duplicate_record_id:") + record.recordId);
        return finish(record);
    }
    // Claimed before the remaining checks, so a later record with this id is a duplicate even if
    // this one turns out invalid.
    context.seenIds.insert(record.recordId);

    if (record.explanationKey.isEmpty()) {
        reject(record);
        return finish(record);
    }

    if (record.type == SynergyRecordType::Conflict && record.participants.size() < 2) {
        // A single "too_many" marker passes this check, but when enabled it still ends as
        // unresolved for want of a second participant. Any other enabled conflict with fewer than
        // two is invalid. Disabled ones go on.
        const bool tooManyMarker = record.participants.size() == 1
            && record.participants.first().startsWith(QLatin1String("too_many"));
        if (!tooManyMarker && record.enabled) {
            reject(record);
            return finish(record);
        }
    }

    // Applies to exactly two names. With a, a, b the repeat simply disappears and the record goes
    // on as a, b.
    if (normalized.size() == 2 && normalized.at(0) == normalized.at(1)) {
        reject(record);
        m_errors.append(QStringLiteral("self_pair:") + record.recordId);
        return finish(record);
    }

    for (const QString &participant : std::as_const(record.participants)) {
        if (m_groupIndex.resolve(participant).kind == SynergyResolutionKind::Blocked) {
            record.unresolvedParticipants.append(participant);
            m_unresolvedIds.append(participant);
        }
        // The "group." prefix promises a stored group; without this test such a key would resolve
        // as `Exact`, like a plain ingredient.
        if (participant.startsWith(QLatin1String("group.")) && !m_groupIndex.hasGroup(participant)) {
            record.unresolvedParticipants.append(participant);
            m_unresolvedIds.append(participant);
        }
    }

    // Comes after the participant scan, so a disabled record still reports its unresolved
    // participants.
    if (!record.enabled) {
        record.status = SynergyRecordStatus::Disabled;
        ++m_disabled;
        m_disabledRecordIds.append(record.recordId);
        return finish(record);
    }

    if (!record.unresolvedParticipants.isEmpty() || record.participants.size() < 2) {
        record.status = SynergyRecordStatus::Unresolved;
        record.enabled = false;
        ++m_unresolved;
        return finish(record);
    }

    // The type is part of the claim, so a pair may have one positive and one conflict record:
    // "0:a|b" and "1:a|b". Only the first two sorted participants count; a record of a, b, c also
    // claims "a|b".
    const QString claim = QString::number(static_cast<int>(record.type)) + QLatin1Char(':')
        + synergyPairKey(record.participants.at(0), record.participants.at(1));
    if (context.claimedPairs.contains(claim)) {
        record.status = SynergyRecordStatus::Disabled;
        record.enabled = false;
        record.disabledReason = QStringLiteral("duplicate_undirected_pair");
        ++m_disabled;
        m_disabledRecordIds.append(record.recordId);
        m_errors.append(QStringLiteral("duplicate_pair:") + record.recordId);
        return finish(record);
    }
    // Only records that become active claim a pair, so a disabled or unresolved one does not block
    // a later record.
    context.claimedPairs.insert(claim);
    record.status = SynergyRecordStatus::Active;
    if (record.type == SynergyRecordType::Conflict)
        ++m_activeConflict;
    else
        ++m_activePositive;
    finish(record);
}

namespace {

// The size test also protects the access to participants 0 and 1 in `buildMatchIndex`.
bool isMatchable(const IngredientSynergyRecord &record)
{
    return record.status == SynergyRecordStatus::Active && record.enabled && record.participants.size() >= 2;
}

} // namespace

// Copies the group into the result, so later comparisons need no lookup in the group index.
SynergyRecordsLoader::PreparedParticipant SynergyRecordsLoader::prepare(const QString &participant) const
{
    PreparedParticipant prepared;
    prepared.key = normalizeSynergyKey(participant);
    if (!prepared.key.isEmpty() && m_groupIndex.hasGroup(prepared.key)) {
        prepared.isGroup = true;
        prepared.group = m_groupIndex.group(prepared.key);
    }
    return prepared;
}

bool SynergyRecordsLoader::matchesPrepared(const PreparedParticipant &p, const QString &normalizedKey,
                                           const QString &primaryCategoryId)
{
    if (p.key.isEmpty() || normalizedKey.isEmpty())
        return false;
    if (!p.isGroup)
        return p.key == normalizedKey;
    // Relies on the ascending member order that `addGroup` establishes.
    const bool member = std::binary_search(p.group.matchIngredientIds.cbegin(), p.group.matchIngredientIds.cend(),
                                           normalizedKey);
    // Without this exit, an ingredient with an empty category would equal the group's empty
    // category and match.
    if (p.group.matchPrimaryCategoryId.isEmpty())
        return member;
    return member || primaryCategoryId.compare(p.group.matchPrimaryCategoryId, Qt::CaseInsensitive) == 0;
}

void SynergyRecordsLoader::buildMatchIndex()
{
    // `m_prepared` runs parallel to `m_records`; records that cannot match keep their default
    // entry, so positions stay aligned.
    m_prepared.resize(m_records.size());
    for (int r = 0; r < m_records.size(); ++r) {
        const IngredientSynergyRecord &record = m_records.at(r);
        if (!isMatchable(record))
            continue;
        for (int slot = 0; slot < 2; ++slot) {
            PreparedParticipant prepared = prepare(record.participants.at(slot));
            if (prepared.key.isEmpty())
                continue;
            const ParticipantSlot where{r, slot};
            if (!prepared.isGroup) {
                m_slotsByKey[prepared.key].append(where);
            } else {
                // A group is entered under every member and under its category, so an ingredient
                // can reach the slot either way. Reaching it twice does no harm, since
                // `buildEntries` only sets a bit.
                for (const QString &member : std::as_const(prepared.group.matchIngredientIds))
                    m_slotsByKey[member].append(where);
                if (!prepared.group.matchPrimaryCategoryId.isEmpty())
                    m_slotsByCategory[prepared.group.matchPrimaryCategoryId.toUpper()].append(where);
            }
            m_prepared[r][slot] = std::move(prepared);
        }
    }
}

// Prepares the participant on each call, so it accepts any text, indexed or not, and follows the
// same matching rule as `buildEntries`.
bool SynergyRecordsLoader::participantMatches(const QString &participant,
                                              const SynergyIngredientRef &ref) const
{
    return matchesPrepared(prepare(participant), normalizeSynergyKey(ref.key), ref.primaryCategoryId);
}

QList<IngredientSynergyEntry>
SynergyRecordsLoader::buildEntries(const QList<SynergyIngredientRef> &refs) const
{
    if (refs.size() < 2)
        return {};

    // Keys are normalised once per call, not once per comparison.
    struct SortedRef
    {
        QString key;
        const SynergyIngredientRef *ref;
    };
    QList<SortedRef> sorted;
    sorted.reserve(refs.size());
    for (const SynergyIngredientRef &ref : refs)
        sorted.append(SortedRef{normalizeSynergyKey(ref.key), &ref});
    std::sort(sorted.begin(), sorted.end(), [](const SortedRef &a, const SortedRef &b) { return a.key < b.key; });

    // Only records a ref can match are walked; they are walked in record
    // order so that the weights and the final order do not depend on the index.
    QList<quint8> reached(m_records.size(), 0);
    // Sets one bit per slot: slot 0 adds 1 and slot 1 adds 2.
    const auto mark = [&reached](const QHash<QString, QList<ParticipantSlot>> &index, const QString &key) {
        const auto it = index.constFind(key);
        if (it == index.cend())
            return;
        for (const ParticipantSlot &where : *it)
            reached[where.record] |= quint8(1u << where.slot);
    };
    for (const SortedRef &ref : std::as_const(sorted)) {
        // `matchesPrepared` refuses empty keys, so marking by category alone would only add
        // useless candidates.
        if (ref.key.isEmpty())
            continue;
        mark(m_slotsByKey, ref.key);
        if (!ref.ref->primaryCategoryId.isEmpty())
            mark(m_slotsByCategory, ref.ref->primaryCategoryId.toUpper());
    }

    const qsizetype n = sorted.size();
    QList<char> matches0(n);
    QList<char> matches1(n);
    QList<IngredientSynergyEntry> entries;
    int weight = 1000;
    for (int r = 0; r < m_records.size(); ++r) {
        // The value 3 means both slots were reached. One ingredient may have reached both, so the
        // pair loop below still has to find two different ones.
        if (reached.at(r) != 3)
            continue;
        const IngredientSynergyRecord &record = m_records.at(r);
        const PreparedParticipant &p0 = m_prepared.at(r)[0];
        const PreparedParticipant &p1 = m_prepared.at(r)[1];
        bool any0 = false;
        bool any1 = false;
        for (qsizetype i = 0; i < n; ++i) {
            // Each ingredient is tested once per slot, and the pair loop then only reads these
            // flags.
            matches0[i] = matchesPrepared(p0, sorted.at(i).key, sorted.at(i).ref->primaryCategoryId);
            matches1[i] = matchesPrepared(p1, sorted.at(i).key, sorted.at(i).ref->primaryCategoryId);
            any0 = any0 || matches0[i];
            any1 = any1 || matches1[i];
        }
        if (!any0 || !any1)
            continue;
        for (qsizetype i = 0; i < n; ++i) {
            for (qsizetype j = i + 1; j < n; ++j) {
                // Each unordered pair is visited once, so both assignments to the slots are
                // tested. With a group of a and b against c, the ingredients a, b, c give the
                // pairs a-c and b-c.
                if (!((matches0[i] && matches1[j]) || (matches0[j] && matches1[i])))
                    continue;
                const SynergyIngredientRef &a = *sorted.at(i).ref;
                const SynergyIngredientRef &b = *sorted.at(j).ref;
                IngredientSynergyEntry entry;
                entry.recordId = record.recordId;
                entry.type = static_cast<int>(record.type);
                entry.ingredientIds = sortedUniqueStrings({sorted.at(i).key, sorted.at(j).key});
                QStringList categories;
                if (!a.primaryCategoryId.isEmpty())
                    categories.append(a.primaryCategoryId.toUpper());
                if (!b.primaryCategoryId.isEmpty())
                    categories.append(b.primaryCategoryId.toUpper());
                entry.categoryIds = sortedUniqueStrings(categories);
                entry.tags = sortedUniqueStrings(a.tags + b.tags);
                entry.explanationKey = record.explanationKey;
                // Falls by one per entry in record order, then pair order: 1000, 999 and so on.
                // Duplicates are removed later, so the kept weights can have gaps.
                entry.weight = weight--;
                entries.append(entry);
            }
        }
    }

    // Positive entries (0) come before conflicts (1); within a type the higher weight, found
    // earlier, comes first.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const IngredientSynergyEntry &a, const IngredientSynergyEntry &b) {
                         if (a.type != b.type)
                             return a.type < b.type;
                         if (a.weight != b.weight)
                             return a.weight > b.weight;
                         return a.recordId < b.recordId;
                     });

    QList<IngredientSynergyEntry> kept;
    QSet<QString> seen;
    for (const IngredientSynergyEntry &entry : std::as_const(entries)) {
        const QString key = synergyEntryKey(entry);
        // Repeats arise when a key is given twice: a, a, b yields a-b with weights 1000 and 999
        // for one record. The first is kept, with its own categories and tags.
        if (seen.contains(key))
            continue;
        seen.insert(key);
        kept.append(entry);
    }
    return kept;
}
