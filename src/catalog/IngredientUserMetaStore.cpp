/*
 * Keeps the user's marks per ingredient in a hash and moves them between the JSON file and the
 * catalog rows. Loading fills the hash, and applying it to the catalog then overwrites the marks
 * on the rows. Changes come back row by row, through a full rebuild, or when an ingredient is
 * created. Saving turns the hash into bytes and passes them to the atomic file writer. Lookups
 * depend on one normalised key form, and an empty key is refused wherever an entry is inserted.
 */
#include "IngredientUserMetaStore.h"

#include "platform/AtomicFileWriter.h"
#include "platform/Clock.h"
#include "core/IngredientFieldRules.h"
#include "platform/JsonFields.h"
#include "platform/JsonRecordShape.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace {

// Lends `tr` to the code here under the store's own name as translation context. Texts are looked
// up by that context, so renaming it would detach them from their translations.
struct IngredientUserMetaStoreText
{
    Q_DECLARE_TR_FUNCTIONS(IngredientUserMetaStore)
};

/** A whole, non-negative number within 32 bits; anything else reads as 0. */
qint32 usageCountMember(const QJsonObject &o)
{
    // A stored -3 becomes 0, so a use count never starts below zero.
    return std::max(0, JsonFields::wholeNumber(o, "usageCount", 0));
}

QDateTime timeMember(const QJsonObject &o, const char *key)
{
    return IngredientUserMetaStore::parseTimestamp(JsonFields::text(o, key));
}

/** The marks of one ingredient, with the kinds `load` reads them as. */
constexpr JsonFieldShape kMarksShape[] = {
    {"favourite", JsonFieldKind::Bool},   {"hidden", JsonFieldKind::Bool},
    {"owned", JsonFieldKind::Bool},       {"usageCount", JsonFieldKind::Number},
    {"lastUsedAt", JsonFieldKind::Text},  {"createdAt", JsonFieldKind::Text},
    {"modifiedAt", JsonFieldKind::Text},
};

// An unset time leaves its key out instead of writing an empty text. Set times are written in UTC,
// the zone `parseTimestamp` returns.
void putTime(QJsonObject &o, const char *key, const QDateTime &time)
{
    if (time.isValid())
        o.insert(QLatin1String(key), time.toUTC().toString(Qt::ISODateWithMs));
}

} // namespace

// A text ending in 12:00:00+02:00 gives 10:00 UTC. The same clock time without a zone gives 12:00
// UTC, because changing the time spec relabels the time without shifting it.
QDateTime IngredientUserMetaStore::parseTimestamp(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    // The form with milliseconds is tried first; plain ISO is the fallback for stamps the first
    // parse refuses.
    QDateTime time = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(trimmed, Qt::ISODate);
    if (!time.isValid())
        return {};
    // A stamp without zone is read as local time by Qt; ours are always UTC.
    if (time.timeSpec() == Qt::LocalTime)
        time.setTimeSpec(Qt::UTC);
    return time.toUTC();
}

OperationStatus IngredientUserMetaStore::load(const QString &path)
{
    // Cleared before anything can fail, so every early return leaves an empty store rather than
    // the marks of an earlier load.
    m_entries.clear();
    QFile file(path);
    if (!file.exists())
        return OperationStatus::success();
    QByteArray bytes;
    const OperationStatus read = readFileWithinLimit(path, kFileLimits.maxBytes, &bytes);
    // Only this code is renamed to the store's own; other read failures, such as an oversized
    // file, pass through unchanged.
    if (read.code == QLatin1String("file_unreadable"))
        return OperationStatus::failure(QStringLiteral("user_meta_unreadable"), read.message);
    if (!read)
        return read;
    QJsonDocument doc;
    // Without its "ingredients" object the file is another store's: read as no
    // marks, the next mark change would save over it.
    const OperationStatus parsed = parseJsonWithinLimit(bytes, kFileLimits.maxJsonDepth, &doc);
    // A key written twice (an ingredient's marks twice) is named as a record's field is.
    if (parsed.code == kRecordDamagedCode)
        return parsed;
    if (!parsed || !doc.isObject() || !doc.object().value(QLatin1String("ingredients")).isObject())
        return OperationStatus::failure(
            QStringLiteral("user_meta_not_object"),
            IngredientUserMetaStoreText::tr("The ingredient preferences file is damaged."));

    // All records are checked before the first one is inserted, so a damaged record cannot leave
    // the store half filled.
    const QJsonObject ingredients = JsonFields::object(doc.object(), "ingredients");
    // Marks that do not read as marks are damage: passed over or read as "off",
    // the next mark change would save the file back without them.
    if (const OperationStatus shaped = checkJsonRecordsByKey(
            ingredients,
            [](const QString &key) { return IngredientUserMetaStoreText::tr("The marks of \"%1\"").arg(key); },
            kMarksShape);
        !shaped)
        return shaped;
    for (auto it = ingredients.constBegin(); it != ingredients.constEnd(); ++it) {
        // A key " Egg " in the file is stored as "egg". If two keys become equal this way, the one
        // visited later replaces the earlier one.
        const QString key = it.key().trimmed().toLower();
        if (key.isEmpty())
            continue;
        const QJsonObject o = it.value().toObject();
        IngredientUserMeta meta;
        meta.favourite = JsonFields::boolean(o, "favourite");
        meta.hidden = JsonFields::boolean(o, "hidden");
        meta.owned = JsonFields::boolean(o, "owned");
        meta.usageCount = usageCountMember(o);
        meta.lastUsedAt = timeMember(o, "lastUsedAt");
        meta.createdAt = timeMember(o, "createdAt");
        meta.modifiedAt = timeMember(o, "modifiedAt");
        m_entries.insert(key, meta);
    }
    return OperationStatus::success();
}

OperationStatus IngredientUserMetaStore::save(const QString &path, int rollingCopiesToKeep) const
{
    return writeFileAtomically(path, content(), rollingCopiesToKeep);
}

// The hash has no fixed order, but QJsonObject keeps its keys sorted, so equal entries give equal
// bytes whatever order they were inserted in.
QByteArray IngredientUserMetaStore::content() const
{
    QJsonObject ingredients;
    for (auto it = m_entries.constBegin(); it != m_entries.constEnd(); ++it) {
        const IngredientUserMeta &meta = it.value();
        // `load` and `markCreated` insert without an emptiness test, so entries without marks are
        // filtered out here.
        if (meta.isEmpty())
            continue;
        QJsonObject o;
        o.insert(QStringLiteral("favourite"), meta.favourite);
        o.insert(QStringLiteral("hidden"), meta.hidden);
        o.insert(QStringLiteral("owned"), meta.owned);
        o.insert(QStringLiteral("usageCount"), meta.usageCount);
        putTime(o, "lastUsedAt", meta.lastUsedAt);
        putTime(o, "createdAt", meta.createdAt);
        putTime(o, "modifiedAt", meta.modifiedAt);
        ingredients.insert(it.key(), o);
    }
    QJsonObject root;
    root.insert(QStringLiteral("schemaVersion"), 1);
    root.insert(QStringLiteral("ingredients"), ingredients);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Every mark on the row is overwritten, so a row without an entry loses the marks it carried.
// Ownership is the exception: `userAdded` alone is enough to keep it.
void IngredientUserMetaStore::applyToIngredient(Ingredient &ingredient) const
{
    const QString key = ingredientRowKey(ingredient.id);
    const IngredientUserMeta meta = key.isEmpty() ? IngredientUserMeta() : m_entries.value(key);
    ingredient.favourite = meta.favourite;
    ingredient.hidden = meta.hidden;
    ingredient.owned = ingredient.userAdded || meta.owned;
    ingredient.usageCount = meta.usageCount;
    ingredient.lastUsedAt = meta.lastUsedAt;
    ingredient.createdAt = meta.createdAt;
    ingredient.modifiedAt = meta.modifiedAt;
}

void IngredientUserMetaStore::applyToCatalog(IngredientCatalog &catalog) const
{
    for (Ingredient &ingredient : catalog)
        applyToIngredient(ingredient);
}

void IngredientUserMetaStore::setEntry(const Ingredient &ingredient, const IngredientUserMeta &meta)
{
    const QString key = ingredientRowKey(ingredient.id);
    if (key.isEmpty())
        return;
    if (meta.isEmpty())
        m_entries.remove(key);
    else
        m_entries.insert(key, meta);
}

void IngredientUserMetaStore::remove(const QString &id)
{
    m_entries.remove(ingredientRowKey(id));
}

void IngredientUserMetaStore::rebuildFromCatalog(const IngredientCatalog &catalog)
{
    m_entries.clear();
    for (const Ingredient &ingredient : catalog) {
        const QString key = ingredientRowKey(ingredient.id);
        if (key.isEmpty())
            continue;
        const IngredientUserMeta meta = IngredientUserMeta::fromIngredient(ingredient);
        // The removal matters when two rows share a key, since the later row decides. If the first
        // is a favourite and the second has no marks, no entry remains.
        if (meta.isEmpty())
            m_entries.remove(key);
        else
            m_entries.insert(key, meta);
    }
}

void IngredientUserMetaStore::markCreated(const QString &id, const QDateTime &when)
{
    const QString key = ingredientRowKey(id);
    if (key.isEmpty())
        return;
    // One time serves both stamps, so a newly created entry has equal creation and modification
    // times.
    const QDateTime now = when.isValid() ? when.toUTC() : Clock::instance().currentUtc();
    // Starts from the existing entry, if any, so favourite and hidden survive when an id is
    // created again.
    IngredientUserMeta meta = m_entries.value(key);
    if (!meta.createdAt.isValid())
        meta.createdAt = now;
    meta.modifiedAt = now;
    meta.owned = true;
    meta.usageCount = 0;
    meta.lastUsedAt = QDateTime();
    m_entries.insert(key, meta);
}

// With entries for egg, milk and rice and rows for egg and milk only, the result is 1. Collecting
// the row keys in a set first avoids scanning the catalog once per entry.
int IngredientUserMetaStore::countStaleEntries(const IngredientCatalog &catalog) const
{
    QSet<QString> keys;
    keys.reserve(catalog.size());
    for (const Ingredient &ingredient : catalog) {
        const QString key = ingredientRowKey(ingredient.id);
        if (!key.isEmpty())
            keys.insert(key);
    }
    int stale = 0;
    for (auto it = m_entries.constBegin(); it != m_entries.constEnd(); ++it) {
        if (!keys.contains(it.key()))
            ++stale;
    }
    return stale;
}

// The pointer leads into the hash itself, so an insertion or removal can invalidate it. An empty
// id gives nullptr, as no entry has an empty key.
const IngredientUserMeta *IngredientUserMetaStore::find(const QString &id) const
{
    const auto it = m_entries.constFind(ingredientRowKey(id));
    return it == m_entries.constEnd() ? nullptr : &it.value();
}
