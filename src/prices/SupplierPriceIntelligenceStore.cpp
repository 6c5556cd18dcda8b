/*
 * Keeps supplier links and price observations per ingredient, reads and writes them as JSON, and
 * records the outcome of a price check on the preferred link. Entries are keyed by the trimmed
 * ingredient id. The upserts and `addObservation` take a copy of an entry, change it and hand it
 * to `store`, which sorts and cuts the observations before inserting it; `setPreferredLink` and
 * `removeLink` write to `m_entries` themselves. `preferredLinkId` leads and the links' `preferred`
 * flags follow it, so code that changes the id or the links has to run `syncPreferredFlags`
 * afterwards.
 */
#include "prices/SupplierPriceIntelligenceStore.h"

#include "platform/Clock.h"
#include "platform/JsonFields.h"
#include "platform/JsonPlainFields.h"
#include "prices/extraction/CandidateSelection.h"
#include "prices/extraction/PackSizes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

#include <algorithm>

namespace {

// Converts to UTC first, so the text ends in "Z" and reads back as the same instant on a machine
// in another time zone.
QString timestampText(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

CurrencyProvenance provenanceField(const QJsonObject &object)
{
    return currencyProvenanceFromString(JsonFields::text(object, "currencyProvenance"));
}

// Leaves the member out for LegacyUnknown; other values, Missing included, are written by name.
void writeProvenance(QJsonObject &object, CurrencyProvenance provenance)
{
    if (provenance != CurrencyProvenance::LegacyUnknown)
        object.insert(QLatin1String("currencyProvenance"), currencyProvenanceToString(provenance));
}

using JsonFields::PlainField;

// The plain fields of a link and of an observation. The ingredient id is read too, and
// then replaced by the id of the entry that holds the record.
const PlainField<SupplierProductLink> kLinkFields[] = {
    {"linkId", &SupplierProductLink::linkId},
    {"ingredientId", &SupplierProductLink::ingredientId},
    {"supplierName", &SupplierProductLink::supplierName},
    {"supplierWebsite", &SupplierProductLink::supplierWebsite},
    {"productUrl", &SupplierProductLink::productUrl},
    {"supplierProductCode", &SupplierProductLink::supplierProductCode},
    {"preferredPackAmount", &SupplierProductLink::preferredPackAmount},
    {"preferredPackUnit", &SupplierProductLink::preferredPackUnit},
    {"currency", &SupplierProductLink::currency},
    {"lastSuccessfulPrice", &SupplierProductLink::lastSuccessfulPrice},
    {"lastNormalizedPrice", &SupplierProductLink::lastNormalizedPrice},
    {"preferred", &SupplierProductLink::preferred},
};

// One table serves both reading and writing, so a plain member added here is handled in both
// directions. Timestamp, provenance, source type and status need conversion and are therefore
// handled by hand in `readObservation` and `writeObservation`.
const PlainField<SupplierPriceObservation> kObservationFields[] = {
    {"ingredientId", &SupplierPriceObservation::ingredientId},
    {"supplier", &SupplierPriceObservation::supplier},
    {"productUrl", &SupplierPriceObservation::productUrl},
    {"supplierProductCode", &SupplierPriceObservation::supplierProductCode},
    {"candidateLabel", &SupplierPriceObservation::candidateLabel},
    {"packagePrice", &SupplierPriceObservation::packagePrice},
    {"currency", &SupplierPriceObservation::currency},
    {"packAmount", &SupplierPriceObservation::packAmount},
    {"packUnit", &SupplierPriceObservation::packUnit},
    {"normalizedUnitPrice", &SupplierPriceObservation::normalizedUnitPrice},
    {"normalizedUnit", &SupplierPriceObservation::normalizedUnit},
    {"appliedToInventory", &SupplierPriceObservation::appliedToInventory},
};

// May return a link without an id; `readJson` supplies one and also replaces the ingredient id.
SupplierProductLink readLink(const QJsonObject &object)
{
    SupplierProductLink link;
    JsonFields::readPlainFields(object, link, kLinkFields);
    link.currencyProvenance = provenanceField(object);
    link.lastCheckedAt = parseUtcTimestamp(JsonFields::text(object, "lastCheckedAt"));
    link.lastSucceededAt = parseUtcTimestamp(JsonFields::text(object, "lastSucceededAt"));
    if (object.contains(QLatin1String("lastCheckStatus"))) {
        // A name this version does not know reads as NO_PRICE, never as a success.
        link.lastCheckStatus = supplierPriceCheckStatusFromString(JsonFields::text(object, "lastCheckStatus"));
        // Records that the member was present, whatever it said. Without it `lastCheckStatus` is a
        // mere default, and `lastSuccessfulCheck` judges by the stored price instead.
        link.hasLastCheckStatus = true;
    }
    link.lastCheckDetail = JsonFields::text(object, "lastCheckDetail");
    return link;
}

QJsonObject writeLink(const SupplierProductLink &link)
{
    QJsonObject object = JsonFields::plainFieldsObject(link, kLinkFields);
    writeProvenance(object, link.currencyProvenance);
    // Invalid times, an absent status and a blank detail are left out, so "not known" is stored as
    // a missing member and not as an empty text.
    if (link.lastCheckedAt.isValid())
        object.insert(QLatin1String("lastCheckedAt"), timestampText(link.lastCheckedAt));
    if (link.lastSucceededAt.isValid())
        object.insert(QLatin1String("lastSucceededAt"), timestampText(link.lastSucceededAt));
    if (link.hasLastCheckStatus)
        object.insert(QLatin1String("lastCheckStatus"), supplierPriceCheckStatusToString(link.lastCheckStatus));
    if (!link.lastCheckDetail.trimmed().isEmpty())
        object.insert(QLatin1String("lastCheckDetail"), link.lastCheckDetail);
    return object;
}

// Compares the trimmed, upper-cased text with the names of codes 1 to 10; text that matches none
// of them, such as a blank one, gives Ok.
SupplierPriceCheckStatus observationStatus(const QString &text)
{
    const QString name = text.trimmed().toUpper();
    for (int code = 1; code <= 10; ++code) {
        if (name == supplierPriceCheckStatusToString(code))
            return SupplierPriceCheckStatus(code);
    }
    return SupplierPriceCheckStatus::Ok;
}

SupplierPriceObservation readObservation(const QJsonObject &object)
{
    SupplierPriceObservation observation;
    JsonFields::readPlainFields(object, observation, kObservationFields);
    observation.timestamp = parseUtcTimestamp(JsonFields::text(object, "timestamp"));
    observation.currencyProvenance = provenanceField(object);
    observation.sourceType = supplierPriceSourceTypeFromString(JsonFields::text(object, "sourceType"));
    observation.status = observationStatus(JsonFields::text(object, "status"));
    return observation;
}

QJsonObject writeObservation(const SupplierPriceObservation &observation)
{
    QJsonObject object = JsonFields::plainFieldsObject(observation, kObservationFields);
    object.insert(QLatin1String("sourceType"), supplierPriceSourceTypeToString(observation.sourceType));
    object.insert(QLatin1String("status"), supplierPriceCheckStatusToString(observation.status));
    if (observation.timestamp.isValid())
        object.insert(QLatin1String("timestamp"), timestampText(observation.timestamp));
    writeProvenance(object, observation.currencyProvenance);
    return object;
}

// Rewrites the flags from `preferredLinkId`, so a flag set earlier on another link is cleared. An
// id that no link carries leaves the whole entry without a flag.
void syncPreferredFlags(SupplierPriceIntelligenceEntry &entry)
{
    for (SupplierProductLink &link : entry.links)
        link.preferred = link.linkId == entry.preferredLinkId;
}

} // namespace

// Replaces the whole content. Members that are not objects, or that have neither an "ingredientId"
// nor a usable key, are skipped. The flags are not synchronised here, so an entry can hold a
// `preferredLinkId` and flags that disagree; `preferredLink` copes with that by trying the id
// first.
void SupplierPriceIntelligenceStore::readJson(const QJsonObject &root)
{
    m_entries.clear();
    // "schemaVersion" is not read: every version so far has this layout.
    const QJsonObject ingredients = JsonFields::object(root, QStringLiteral("ingredients"));
    for (auto it = ingredients.begin(); it != ingredients.end(); ++it) {
        if (!it.value().isObject())
            continue;
        const QJsonObject member = it.value().toObject();
        // The inner id wins over the key. When two members end up with the same trimmed id, the
        // later one replaces the earlier.
        QString id = JsonFields::text(member, "ingredientId").trimmed();
        if (id.isEmpty())
            id = it.key().trimmed();
        if (id.isEmpty())
            continue;
        SupplierPriceIntelligenceEntry entry;
        entry.ingredientId = id;
        entry.preferredLinkId = JsonFields::text(member, "preferredLinkId");
        entry.links = JsonFields::records<SupplierProductLink>(member, "links", [&id](const QJsonObject &object) {
            SupplierProductLink link = readLink(object);
            link.ingredientId = id;
            // A link without an id could not be found or removed later, as `linkById` and
            // `removeLink` refuse an empty one.
            if (link.linkId.isEmpty())
                link.linkId = newSupplierLinkId();
            return link;
        });
        entry.observations =
            JsonFields::records<SupplierPriceObservation>(member, "observations", [&id](const QJsonObject &object) {
                SupplierPriceObservation observation = readObservation(object);
                observation.ingredientId = id;
                return observation;
            });
        enforceLimits(entry);
        m_entries.insert(id, entry);
    }
}

// Entries with neither links nor observations are not written, so an ingredient whose last link
// was removed and that has no history vanishes on the next load. `QJsonObject` keeps its keys
// sorted, which makes the output independent of the order in which `m_entries` is walked.
QJsonObject SupplierPriceIntelligenceStore::toJson() const
{
    QJsonObject ingredients;
    for (const SupplierPriceIntelligenceEntry &entry : m_entries) {
        if (entry.links.isEmpty() && entry.observations.isEmpty())
            continue;
        ingredients.insert(entry.ingredientId,
                           QJsonObject{{QStringLiteral("ingredientId"), entry.ingredientId},
                                       {QStringLiteral("preferredLinkId"), entry.preferredLinkId},
                                       {QStringLiteral("links"), JsonFields::arrayOf(entry.links, writeLink)},
                                       {QStringLiteral("observations"),
                                        JsonFields::arrayOf(entry.observations, writeObservation)}});
    }
    return QJsonObject{{QStringLiteral("schemaVersion"), 1}, {QStringLiteral("ingredients"), ingredients}};
}

QByteArray SupplierPriceIntelligenceStore::toJsonBytes() const
{
    return QJsonDocument(toJson()).toJson(QJsonDocument::Indented);
}

QStringList SupplierPriceIntelligenceStore::ingredientIds() const
{
    QStringList ids = m_entries.keys();
    ids.sort();
    return ids;
}

bool SupplierPriceIntelligenceStore::hasIngredient(const QString &ingredientId) const
{
    return m_entries.contains(ingredientId.trimmed());
}

// Returns a copy, so changing it does not touch the store. An unknown ingredient yields an empty
// entry that already carries the trimmed id, which lets the upserts and `addObservation` fill it
// and store it without a separate creation step.
SupplierPriceIntelligenceEntry SupplierPriceIntelligenceStore::entry(const QString &ingredientId) const
{
    const QString id = ingredientId.trimmed();
    const auto found = m_entries.constFind(id);
    if (found != m_entries.constEnd())
        return *found;
    SupplierPriceIntelligenceEntry empty;
    empty.ingredientId = id;
    return empty;
}

QList<SupplierPriceObservation> SupplierPriceIntelligenceStore::observations(const QString &ingredientId) const
{
    return entry(ingredientId).observations;
}

// Tries the link named by `preferredLinkId`, then the first flagged link, then the first link at
// all. With no links it returns a default link; `recordCheckOutcomeOnPreferredLink` recognises
// that by its empty `linkId`.
SupplierProductLink SupplierPriceIntelligenceStore::preferredLink(const QString &ingredientId) const
{
    const SupplierPriceIntelligenceEntry current = entry(ingredientId);
    if (!current.preferredLinkId.isEmpty()) {
        for (const SupplierProductLink &link : current.links) {
            if (link.linkId == current.preferredLinkId)
                return link;
        }
    }
    for (const SupplierProductLink &link : current.links) {
        if (link.preferred)
            return link;
    }
    return current.links.isEmpty() ? SupplierProductLink() : current.links.first();
}

SupplierProductLink SupplierPriceIntelligenceStore::linkById(const QString &ingredientId, const QString &linkId) const
{
    const QString id = linkId.trimmed();
    if (ingredientId.trimmed().isEmpty() || id.isEmpty())
        return {};
    // The loop binds to a member of the temporary entry, which keeps the whole entry alive until
    // the loop ends. A function returning a reference into the temporary would not do so.
    for (const SupplierProductLink &link : entry(ingredientId).links) {
        if (link.linkId == id)
            return link;
    }
    return {};
}

// Adds a link or replaces the one with the same id. Returns false, with the store unchanged, for a
// blank ingredient id or when a new link would exceed `kMaxLinks`; replacing still works at the
// limit.
bool SupplierPriceIntelligenceStore::upsertLink(const SupplierProductLink &link)
{
    const QString id = link.ingredientId.trimmed();
    if (id.isEmpty())
        return false;
    SupplierPriceIntelligenceEntry current = entry(id);
    SupplierProductLink copy = link;
    copy.ingredientId = id;
    if (copy.linkId.isEmpty())
        copy.linkId = newSupplierLinkId();
    qsizetype index = -1;
    for (qsizetype i = 0; i < current.links.size(); ++i) {
        if (current.links.at(i).linkId == copy.linkId) {
            index = i;
            break;
        }
    }
    if (index < 0 && current.links.size() >= kMaxLinks)
        return false;
    // A caller cannot take the preference away by passing `preferred` as false: if link A is
    // preferred and is saved again with the flag off, it stays preferred. The first link of an
    // ingredient becomes preferred without being asked.
    const bool becomesPreferred = (!current.preferredLinkId.isEmpty() && current.preferredLinkId == copy.linkId)
                                  || (index >= 0 && current.links.at(index).preferred) || link.preferred
                                  || current.links.isEmpty();
    copy.preferred = becomesPreferred;
    if (index >= 0)
        current.links[index] = copy;
    else
        current.links.append(copy);
    // The second condition covers an entry that has links but no preferred id, as a file may hold:
    // the link being saved then takes the role, and the synchronisation below sets its flag.
    if (becomesPreferred || current.preferredLinkId.isEmpty())
        current.preferredLinkId = copy.linkId;
    syncPreferredFlags(current);
    store(std::move(current));
    return true;
}

// Stores the link as the preferred one and, unlike `upsertLink`, does not refuse at the limit:
// when nothing matches and `kMaxLinks` links are stored, the last link gives up its place. A blank
// ingredient id is ignored.
void SupplierPriceIntelligenceStore::upsertPreferredLink(const SupplierProductLink &link)
{
    const QString id = link.ingredientId.trimmed();
    if (id.isEmpty())
        return;
    SupplierPriceIntelligenceEntry current = entry(id);
    SupplierProductLink copy = link;
    copy.ingredientId = id;
    if (copy.linkId.isEmpty())
        copy.linkId = newSupplierLinkId();
    copy.preferred = true;
    qsizetype index = -1;
    for (qsizetype i = 0; i < current.links.size(); ++i) {
        const SupplierProductLink &stored = current.links.at(i);
        // The same address from the same supplier counts as the same link even under another id,
        // and the stored link then takes over the new id. An empty address does not count, since
        // otherwise two links of one supplier without addresses would merge.
        const bool sameAddress = !link.productUrl.isEmpty()
                                 && stored.productUrl.compare(link.productUrl, Qt::CaseInsensitive) == 0
                                 && stored.supplierName.compare(link.supplierName, Qt::CaseInsensitive) == 0;
        if (stored.linkId == copy.linkId || sameAddress) {
            index = i;
            break;
        }
    }
    if (index >= 0)
        current.links[index] = copy;
    else if (current.links.size() >= kMaxLinks)
        current.links.last() = copy;
    else
        current.links.append(copy);
    current.preferredLinkId = copy.linkId;
    syncPreferredFlags(current);
    store(std::move(current));
}

// Changes the entry in place. `linkId` is neither trimmed nor looked up: one that no link has
// clears the flags, and `preferredLink` then falls back to the first link. An unknown ingredient
// is ignored.
void SupplierPriceIntelligenceStore::setPreferredLink(const QString &ingredientId, const QString &linkId)
{
    const QString id = ingredientId.trimmed();
    auto found = m_entries.find(id);
    if (found == m_entries.end())
        return;
    found->preferredLinkId = linkId;
    syncPreferredFlags(*found);
}

bool SupplierPriceIntelligenceStore::removeLink(const QString &ingredientId, const QString &linkId)
{
    const QString id = ingredientId.trimmed();
    const QString link = linkId.trimmed();
    if (id.isEmpty() || link.isEmpty() || !m_entries.contains(id))
        return false;
    // Works on a copy, so returning false for an unknown link leaves the stored entry as it was.
    SupplierPriceIntelligenceEntry current = m_entries.value(id);
    const bool wasPreferred = link == current.preferredLinkId;
    qsizetype index = -1;
    for (qsizetype i = 0; i < current.links.size(); ++i) {
        if (current.links.at(i).linkId == link) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return false;
    current.links.removeAt(index);
    // Removing the last link keeps the entry, because its observations still belong to the
    // ingredient.
    if (current.links.isEmpty()) {
        current.preferredLinkId.clear();
    } else {
        // Also catches a preferred id that named no link before the removal. With links A, B and C
        // and B preferred, removing B makes A preferred, while removing C leaves B in place.
        const bool preferredRemains =
            std::any_of(current.links.cbegin(), current.links.cend(),
                        [&current](const SupplierProductLink &l) { return l.linkId == current.preferredLinkId; });
        if (wasPreferred || current.preferredLinkId.isEmpty() || !preferredRemains)
            current.preferredLinkId = current.links.first().linkId;
        syncPreferredFlags(current);
    }
    m_entries.insert(id, current);
    return true;
}

void SupplierPriceIntelligenceStore::addObservation(const SupplierPriceObservation &observation)
{
    const QString id = observation.ingredientId.trimmed();
    if (id.isEmpty())
        return;
    SupplierPriceIntelligenceEntry current = entry(id);
    SupplierPriceObservation copy = observation;
    copy.ingredientId = id;
    // An undated observation would sort behind the dated ones and be the first to fall to the
    // limit, so it gets the current time.
    if (!copy.timestamp.isValid())
        copy.timestamp = Clock::instance().currentUtc();
    // Put in front because the sort in `enforceLimits` is stable: among equal timestamps the
    // observation added last stays first and outlives the older ones when the list is cut.
    current.observations.prepend(copy);
    store(std::move(current));
}

void SupplierPriceIntelligenceStore::enforceLimits(SupplierPriceIntelligenceEntry &entry)
{
    // Links are not cut: the limit refuses a new link (`upsertLink`), and links a
    // file holds beyond it are the user's, the preferred one among them.
    std::stable_sort(entry.observations.begin(), entry.observations.end(),
                     [](const SupplierPriceObservation &a, const SupplierPriceObservation &b) {
                         // Dated observations come before undated ones, the newest first: 10:00,
                         // undated, 12:00 becomes 12:00, 10:00, undated. Two undated ones compare
                         // as equal, which keeps their order and gives the sort the consistent
                         // ordering it requires.
                         if (a.timestamp.isValid() != b.timestamp.isValid())
                             return a.timestamp.isValid();
                         return a.timestamp.isValid() && a.timestamp > b.timestamp;
                     });
    // Must follow the sort, as it drops the tail: undated observations go first, then the oldest.
    if (entry.observations.size() > kMaxObservations)
        entry.observations.resize(kMaxObservations);
}

// Expects `ingredientId` to be trimmed already, because the lookups trim their argument and would
// miss a key with spaces around it.
void SupplierPriceIntelligenceStore::store(SupplierPriceIntelligenceEntry entry)
{
    enforceLimits(entry);
    m_entries.insert(entry.ingredientId, std::move(entry));
}

QString newSupplierLinkId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Notes the attempt on the preferred link whatever its outcome, but takes a new price just for
// outcomes that can carry one, so a failed check leaves the last good price and its time in place.
// Returns false without a store, with a blank ingredient id or when the ingredient has no link.
bool recordCheckOutcomeOnPreferredLink(SupplierPriceIntelligenceStore *store, const QString &ingredientId,
                                       const SupplierPriceCheckOutcome &outcome)
{
    if (!store || ingredientId.trimmed().isEmpty())
        return false;
    SupplierProductLink link = store->preferredLink(ingredientId);
    if (link.linkId.isEmpty())
        return false;
    const QDateTime now = Clock::instance().currentUtc();
    // An older file's success time is its attempt time: keep it before the new attempt replaces that.
    link.lastSucceededAt = lastSuccessfulCheck(link);
    link.lastCheckedAt = now;
    link.lastCheckStatus = outcome.status;
    link.hasLastCheckStatus = true;
    link.lastCheckDetail = outcome.detail;
    const int code = int(outcome.status);
    // A code that is not known counts as able to carry a price; whether it does is decided below
    // by the candidates.
    const bool takesPrice = outcome.status == SupplierPriceCheckStatus::Ok
                            || outcome.status == SupplierPriceCheckStatus::VariantSelectionRequired
                            || outcome.status == SupplierPriceCheckStatus::MultipleVariants
                            || !isKnownSupplierPriceCheckStatus(code);
    if (takesPrice) {
        SupplierPriceCandidates candidates = outcome.candidates;
        int selected = outcome.selectedIndex;
        // When the link has a preferred pack, the choice is made anew for that pack and replaces
        // the index that came with the outcome. Otherwise that index stands.
        if (link.preferredPackAmount > 0.0 && !link.preferredPackUnit.isEmpty()) {
            SupplierPriceExtractionResult result;
            result.status = outcome.status;
            result.candidates = candidates;
            SupplierPriceExtraction::selectCandidate(&result, link.preferredPackAmount, link.preferredPackUnit);
            candidates = result.candidates;
            selected = result.selectedIndex;
        }
        if (!candidates.isEmpty()) {
            // An index outside the list, such as -1 for no selection, falls back to the first
            // candidate.
            if (selected < 0 || selected >= candidates.size())
                selected = 0;
            const SupplierPriceCandidate &candidate = candidates.at(selected);
            // Set inside the candidate branch, so even an Ok outcome without candidates does not
            // count as a new success.
            link.lastSucceededAt = now;
            link.lastSuccessfulPrice = candidate.price;
            if (!candidate.currency.isEmpty()) {
                // The code and where it came from travel together: a sign-read
                // code must not keep an older "user_selected" or "missing".
                link.currency = candidate.currency;
                link.currencyProvenance = candidate.currencyProvenance;
            }
            double perBase = 0.0;
            QString baseUnit;
            // A price computed from the package is preferred to the unit price the candidate
            // brings along, which serves as the fallback.
            if (normalizePackagePrice(candidate.price, candidate.packAmount, candidate.packUnit, &perBase, &baseUnit))
                link.lastNormalizedPrice = perBase;
            else if (candidate.normalizedUnitPriceKnown)
                link.lastNormalizedPrice = candidate.normalizedUnitPrice;
            // The candidate's pack is adopted when the link has no pack amount yet, so a pack that
            // was already chosen is not overwritten by a later check.
            if (link.preferredPackAmount <= 0.0 && candidate.packAmount > 0.0 && !candidate.packUnit.isEmpty()) {
                link.preferredPackAmount = candidate.packAmount;
                link.preferredPackUnit = candidate.packUnit;
            }
        }
    }
    // Saving this way also fixes the preference: a link that `preferredLink` returned merely
    // because it came first is the preferred one from now on.
    store->upsertPreferredLink(link);
    return true;
}

bool supplierPriceCheckFoundPrice(SupplierPriceCheckStatus status)
{
    return status == SupplierPriceCheckStatus::Ok || status == SupplierPriceCheckStatus::VariantSelectionRequired
           || status == SupplierPriceCheckStatus::MultipleVariants;
}

// Prefers the recorded success time and otherwise derives it from the attempt time. A link checked
// with status NO_PRICE and no success time gives an invalid time; one without a status but with a
// normalized price of 0.0125 gives its attempt time.
QDateTime lastSuccessfulCheck(const SupplierProductLink &link)
{
    if (link.lastSucceededAt.isValid())
        return link.lastSucceededAt;
    if (!link.lastCheckedAt.isValid())
        return {};
    // Before the success time was kept, one time stood for both: it was a success
    // when the recorded status took a price (or, with no status, a price is kept).
    const bool succeeded = link.hasLastCheckStatus ? supplierPriceCheckFoundPrice(link.lastCheckStatus)
                                                   : link.lastNormalizedPrice > 0.0;
    return succeeded ? link.lastCheckedAt : QDateTime();
}

QDateTime parseUtcTimestamp(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    QDateTime time = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(trimmed, Qt::ISODate);
    if (!time.isValid())
        return {};
    // Text without a zone parses as local time. Changing the spec keeps the clock reading and
    // declares it UTC, so 08:30 stays 08:30 on any machine; `toUTC` alone would shift it by the
    // local offset. Text with an offset is converted instead, 08:30+02:00 becoming 06:30.
    if (time.timeSpec() == Qt::LocalTime)
        time.setTimeSpec(Qt::UTC);
    return time.toUTC();
}

// Scales a price per g or ml by 1000, so 0.0125 per g becomes 12.5 per kg. Prices in other units,
// such as pieces, are returned unchanged.
double pricePerKgOrLitre(double pricePerBaseUnit, const QString &unit)
{
    const QString canonical = normalizePackUnit(unit);
    if (canonical == QLatin1String("g") || canonical == QLatin1String("ml"))
        return pricePerBaseUnit * 1000.0;
    return pricePerBaseUnit;
}
