/*
 * Holds the category, secondary category and tag definitions and resolves free text to their ids.
 * A load parses the registry file, or falls back to a built-in registry, and install() swaps the
 * whole data set in; the lookups call ensureInstalled() first, so the first use triggers the load.
 * Text goes through normalizeRegistryKey() on both sides: when aliases are indexed and when they
 * are looked up. Id lookups, by contrast, match exactly and yield a position in the definition
 * lists, whose order therefore must not change after indexing. The used-id sets only narrow the
 * filter lists.
 */
#include "QvnCategoryRegistry.h"

#include "catalog/CatalogLog.h"
#include "core/Ingredient.h"
#include "platform/InstallDataPath.h"
#include "platform/JsonObjectFile.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// The ASCII white space: what trimmed() removes of ASCII, and what folds to one space
// inside a key (a regular expression's \s without Unicode properties).
bool isFoldedSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}

void registerAlias(QHash<QString, QString> &index, const char *kind, const QString &alias, const QString &target,
                   QStringList &errors)
{
    const QString key = QvnCategoryRegistry::normalizeRegistryKey(alias);
    if (key.isEmpty())
        return;
    const auto it = index.constFind(key);
    if (it != index.constEnd()) {
        // The first registration keeps the key. Repeating it for the same target is normal, since
        // an id and its display key may fold to one key; only a different target is an error.
        if (it.value() != target) {
            errors << QStringLiteral("Ambiguous %1 alias '%2' → '%3' and '%4'")
                          .arg(QLatin1String(kind), alias, it.value(), target);
        }
        return;
    }
    index.insert(key, target);
}

template<typename T>
void sortDefs(QList<T> &list)
{
    std::stable_sort(list.begin(), list.end(), [](const T &a, const T &b) {
        // The id breaks ties, so equal sort orders still give the same list every time.
        if (a.sortOrder != b.sortOrder)
            return a.sortOrder < b.sortOrder;
        return a.id < b.id;
    });
}

QString translateIfDifferent(const char *context, const QString &text)
{
    if (text.trimmed().isEmpty())
        return QString();
    const QByteArray utf8 = text.toUtf8();
    const QString translated = QCoreApplication::translate(context, utf8.constData());
    // translate() hands back its source text when it finds no translation; turning that into an
    // empty string lets the caller move on to its next candidate.
    return translated != text ? translated : QString();
}

CategoryResolution resolveIn(const QHash<QString, QString> &index, const QString &text, const QString &emptyMessage,
                             const QString &unresolvedMessage)
{
    CategoryResolution r;
    r.input = text.trimmed();
    if (r.input.isEmpty()) {
        r.kind = CategoryResolutionKind::Empty;
        r.message = emptyMessage;
        return r;
    }
    const QString key = QvnCategoryRegistry::normalizeRegistryKey(r.input);
    const auto it = index.constFind(key);
    if (it == index.constEnd()) {
        r.kind = CategoryResolutionKind::Unresolved;
        r.unresolved = true;
        // resolveTag() passes no message, and arg() on a text without a place marker would print a
        // Qt warning.
        r.message = unresolvedMessage.isEmpty() ? QString() : unresolvedMessage.arg(r.input);
        return r;
    }
    r.id = it.value();
    // Compares folded forms, so for an id "fish_meal" the input " FISH_MEAL " is Exact, while a
    // display key that folds differently is an Alias and the input is kept in `matchedAlias`.
    if (QvnCategoryRegistry::normalizeRegistryKey(r.id) == key) {
        r.kind = CategoryResolutionKind::Exact;
    } else {
        r.kind = CategoryResolutionKind::Alias;
        r.matchedAlias = r.input;
    }
    return r;
}

/** The definition stored under `id`, or an empty definition for an unknown id. */
template<typename Def>
Def definitionById(const QHash<QString, int> &index, const QList<Def> &list, const QString &id)
{
    const auto it = index.constFind(id);
    return it == index.constEnd() ? Def{} : list[it.value()];
}

/**
 * Display name of a resolved secondary category or tag: "—" for an empty text,
 * the text itself when unresolved, else the translated display key.
 */
template<typename KeyOf>
QString resolvedDisplayName(const CategoryResolution &r, const char *context, KeyOf keyOf)
{
    if (r.kind == CategoryResolutionKind::Empty)
        return QString(QChar(0x2014));
    if (r.kind == CategoryResolutionKind::Unresolved || r.id.isEmpty())
        return r.input;
    const QString key = keyOf(r.id);
    const QString translated = QCoreApplication::translate(context, key.toUtf8().constData());
    return translated.isEmpty() ? key : translated;
}

} // namespace

QvnCategoryRegistry &QvnCategoryRegistry::instance()
{
    static QvnCategoryRegistry registry;
    return registry;
}

QString QvnCategoryRegistry::normalizeRegistryKey(const QString &text)
{
    // Each row of a start resolves its category and every tag text through here, and
    // nearly all of them are ASCII: such a text is trimmed, lowered and folded in one
    // pass over the white space and A-Z (the ASCII part of trimmed() and toLower()), and
    // one that is a key already comes back as it is. Any other takes Qt's Unicode rules.
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    const QString lowered = ascii ? text : text.trimmed().toLower();
    // The view points into `lowered`, which for ASCII text is still unlowered here; the folding
    // below lowers it. "  Fish   Meal " ends as "fish meal".
    QStringView key(lowered);
    while (!key.isEmpty() && isFoldedSpace(key.front()))
        key = key.sliced(1);
    while (!key.isEmpty() && isFoldedSpace(key.back()))
        key.chop(1);
    const qsizetype n = key.size();
    const auto changes = [&](qsizetype i) {
        const QChar c = key.at(i);
        if (c.unicode() >= u'A' && c.unicode() <= u'Z')
            return true;
        // Reading i + 1 stays in range: the ends were trimmed, so a blank always has a character
        // after it. A single plain blank needs no change; a tab or a run of blanks does.
        return isFoldedSpace(c) && (c != QLatin1Char(' ') || isFoldedSpace(key.at(i + 1)));
    };
    qsizetype first = 0;
    while (first < n && !changes(first))
        ++first;
    // Nothing to fold: the string is returned shared when nothing was trimmed either, and is
    // copied only when the view is shorter.
    if (first == n)
        return n == lowered.size() ? lowered : key.toString();
    // Folding never lengthens the text, so n characters are enough; the unused, uninitialised tail
    // is cut off at the end.
    QString folded(n, Qt::Uninitialized);
    QChar *out = std::copy_n(key.data(), first, folded.data());
    for (qsizetype i = first; i < n; ++i) {
        const QChar c = key.at(i);
        if (!isFoldedSpace(c)) {
            *out++ = c.unicode() >= u'A' && c.unicode() <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
            continue;
        }
        // Never the last character: the key is trimmed.
        *out++ = QLatin1Char(' ');
        // Stops on the last blank of the run, and the loop's own step then moves to the next
        // character.
        while (isFoldedSpace(key.at(i + 1)))
            ++i;
    }
    folded.truncate(out - folded.constData());
    return folded;
}

void QvnCategoryRegistry::rebuildIndexes(CategoryRegistryData &r, QStringList &errors)
{
    // Emptied first, or a second run over the same data would report its own entries as
    // duplicates. `errors` is appended to, not cleared.
    r.primaryAliasIndex.clear();
    r.secondaryAliasIndex.clear();
    r.tagAliasIndex.clear();
    r.primaryIdIndex.clear();
    r.secondaryIdIndex.clear();
    r.tagIdIndex.clear();
    r.physicalStateIdIndex.clear();

    for (int i = 0; i < r.physicalStates.size(); ++i) {
        const QString &id = r.physicalStates[i].id;
        if (id.trimmed().isEmpty())
            errors << QStringLiteral("Physical state missing id");
        if (r.physicalStateIdIndex.contains(id))
            errors << QStringLiteral("Duplicate physical state id '%1'").arg(id);
        r.physicalStateIdIndex.insert(id, i);
    }
    for (int i = 0; i < r.primaryCategories.size(); ++i) {
        const PrimaryCategoryDef &d = r.primaryCategories[i];
        if (r.primaryIdIndex.contains(d.id))
            errors << QStringLiteral("Duplicate primary category id '%1'").arg(d.id);
        // insert() replaces an earlier entry, so after a duplicate the later definition holds the
        // id, whereas the alias index keeps the earlier target.
        r.primaryIdIndex.insert(d.id, i);
        registerAlias(r.primaryAliasIndex, "primary", d.id, d.id, errors);
        registerAlias(r.primaryAliasIndex, "primary", d.displayKey, d.id, errors);
        registerAlias(r.primaryAliasIndex, "primary", d.storageKey, d.id, errors);
        for (const QString &a : d.aliases)
            registerAlias(r.primaryAliasIndex, "primary", a, d.id, errors);
    }
    for (int i = 0; i < r.secondaryCategories.size(); ++i) {
        const SecondaryCategoryDef &d = r.secondaryCategories[i];
        if (r.secondaryIdIndex.contains(d.id))
            errors << QStringLiteral("Duplicate secondary category id '%1'").arg(d.id);
        r.secondaryIdIndex.insert(d.id, i);
        // Deprecated entries stay in the id index, where effectiveSecondaryId() needs them to
        // follow replacements, but their texts are not registered. Tags below are indexed whether
        // deprecated or not, so an old tag text still finds its id.
        if (d.deprecated)
            continue;
        registerAlias(r.secondaryAliasIndex, "secondary", d.id, d.id, errors);
        registerAlias(r.secondaryAliasIndex, "secondary", d.displayKey, d.id, errors);
        for (const QString &a : d.aliases)
            registerAlias(r.secondaryAliasIndex, "secondary", a, d.id, errors);
    }
    for (int i = 0; i < r.tags.size(); ++i) {
        const TagDef &d = r.tags[i];
        if (r.tagIdIndex.contains(d.id))
            errors << QStringLiteral("Duplicate tag id '%1'").arg(d.id);
        r.tagIdIndex.insert(d.id, i);
        registerAlias(r.tagAliasIndex, "tag", d.id, d.id, errors);
        registerAlias(r.tagAliasIndex, "tag", d.displayKey, d.id, errors);
        for (const QString &a : d.aliases)
            registerAlias(r.tagAliasIndex, "tag", a, d.id, errors);
    }
}

void QvnCategoryRegistry::install(const CategoryRegistryData &data, bool external)
{
    // Indexes are taken over as they come, so `data` must arrive with them built. The status is
    // left to ensureLoaded(), and the used-id sets survive a reload.
    m_data = data;
    m_schemaVersion = data.schemaVersion;
    m_registryVersion = data.registryVersion;
    m_loadedExternal = external;
    m_usingFallback = !external;
    m_loaded = true;
}

OperationStatus QvnCategoryRegistry::ensureLoaded(const QString &path)
{
    // Without a path the status of the last load is returned, a failure included, and nothing is
    // retried; a path forces a new load each time.
    if (m_loaded && path.isEmpty())
        return m_loadStatus;

    const QString file = path.isEmpty() ? installDataFilePath(QStringLiteral("category_registry_v1.json")) : path;
    OperationStatus status;
    if (QFileInfo::exists(file)) {
        QByteArray bytes;
        const OperationStatus read = readFileWithinLimit(file, kKnowledgeFileLimits.maxBytes, &bytes);
        if (read) {
            // Parsed into a local, so an invalid file leaves nothing half-read in `m_data`.
            CategoryRegistryData parsed;
            QStringList errors;
            if (parseJson(bytes, parsed, errors)) {
                install(parsed, true);
                m_loadStatus = OperationStatus::success();
                qCInfo(lcCatalog).noquote() << QStringLiteral("[CategoryRegistry] Loaded external registry %1 (schema=%2 version=%3)")
                                                   .arg(file)
                                                   .arg(parsed.schemaVersion)
                                                   .arg(parsed.registryVersion);
                return m_loadStatus;
            }
            qCWarning(lcCatalog).noquote() << QStringLiteral("[CategoryRegistry] External registry invalid (%1):").arg(file);
            for (const QString &e : std::as_const(errors))
                qCWarning(lcCatalog).noquote() << QStringLiteral("  - %1").arg(e);
            status = OperationStatus::failure(QStringLiteral("invalid_registry"), errors.join(QLatin1Char('\n')));
        } else {
            qCWarning(lcCatalog).noquote() << QStringLiteral("[CategoryRegistry] Could not read registry file: %1").arg(file);
            status = read;
        }
    } else {
        // Only a path given by the caller gets its own warning; a missing default file is logged
        // just by the fallback line below.
        if (!path.isEmpty())
            qCWarning(lcCatalog).noquote() << QStringLiteral("[CategoryRegistry] Registry file not found: %1").arg(path);
        status = OperationStatus::failure(QStringLiteral("file_missing"),
                                          QStringLiteral("Registry file not found: %1").arg(file));
    }

    const CategoryRegistryData fallback = buildEmbeddedFallback();
    QStringList errors;
    // The check works on a copy, and its findings are only logged: the fallback is installed
    // either way, since there is nothing further to fall back to.
    CategoryRegistryData check = fallback;
    rebuildIndexes(check, errors);
    validate(check, errors);
    if (!errors.isEmpty()) {
        qCCritical(lcCatalog).noquote() << "[CategoryRegistry] Embedded fallback failed validation:";
        for (const QString &e : std::as_const(errors))
            qCCritical(lcCatalog).noquote() << QStringLiteral("  - %1").arg(e);
    }
    // Reached after any failure, so a bad explicit path also replaces a registry that was loaded
    // before. `m_loadStatus` keeps the cause even though lookups now have data.
    install(fallback, false);
    m_loadStatus = status;
    qCWarning(lcCatalog).noquote() << QStringLiteral("[CategoryRegistry] Using embedded fallback registry (version %1)")
                                          .arg(fallback.registryVersion);
    return m_loadStatus;
}

void QvnCategoryRegistry::ensureInstalled()
{
    if (m_loaded)
        return;
    // A failure installs the built-in registry and was logged by the load.
    (void)ensureLoaded();
}

CategoryResolution QvnCategoryRegistry::resolveCategory(const QString &text)
{
    ensureInstalled();
    return resolveIn(m_data.primaryAliasIndex, text, QStringLiteral("Empty category string"),
                     QStringLiteral("Unresolved custom category '%1'"));
}

CategoryResolution QvnCategoryRegistry::resolveSecondaryCategory(const QString &text, const QString &parentId)
{
    ensureInstalled();
    CategoryResolution r = resolveIn(m_data.secondaryAliasIndex, text, QStringLiteral("Empty secondary category"),
                                     QStringLiteral("Unresolved secondary '%1'"));
    // An empty parent skips this check. It is compared exactly, so it has to be a primary id and
    // not a display text.
    if (!r.id.isEmpty() && !parentId.isEmpty()) {
        const auto it = m_data.secondaryIdIndex.constFind(r.id);
        if (it == m_data.secondaryIdIndex.constEnd() || m_data.secondaryCategories[it.value()].parentId != parentId) {
            // Id and alias are wiped so that a match under the wrong parent cannot be mistaken for
            // a result; `input` stays for display.
            r.kind = CategoryResolutionKind::Unresolved;
            r.unresolved = true;
            r.id.clear();
            r.matchedAlias.clear();
            r.message = QStringLiteral("Secondary '%1' parent mismatch").arg(r.input);
        }
    }
    return r;
}

CategoryResolution QvnCategoryRegistry::resolveTag(const QString &text)
{
    ensureInstalled();
    return resolveIn(m_data.tagAliasIndex, text, QString(), QString());
}

PrimaryCategoryDef QvnCategoryRegistry::primaryCategoryById(const QString &id)
{
    ensureInstalled();
    // The id is matched as written, without the folding of resolveCategory(), so free text has to
    // be resolved first.
    return definitionById(m_data.primaryIdIndex, m_data.primaryCategories, id);
}

SecondaryCategoryDef QvnCategoryRegistry::secondaryCategoryById(const QString &id)
{
    ensureInstalled();
    return definitionById(m_data.secondaryIdIndex, m_data.secondaryCategories, id);
}

TagDef QvnCategoryRegistry::tagById(const QString &id)
{
    ensureInstalled();
    return definitionById(m_data.tagIdIndex, m_data.tags, id);
}

QString QvnCategoryRegistry::storageKeyForCategory(const QString &id)
{
    return primaryCategoryById(id).storageKey;
}

QList<PrimaryCategoryDef> QvnCategoryRegistry::primaryCategories()
{
    ensureInstalled();
    // Sorted on a copy: the id indexes store positions in `m_data`, and sorting that list itself
    // would make them point at other definitions.
    QList<PrimaryCategoryDef> list = m_data.primaryCategories;
    sortDefs(list);
    return list;
}

QList<SecondaryCategoryDef> QvnCategoryRegistry::secondaryCategoriesOf(const QString &parentId)
{
    ensureInstalled();
    QList<SecondaryCategoryDef> list;
    for (const SecondaryCategoryDef &d : std::as_const(m_data.secondaryCategories)) {
        if (d.parentId == parentId)
            list << d;
    }
    sortDefs(list);
    return list;
}

QList<SecondaryCategoryDef> QvnCategoryRegistry::filterSecondaryCategories(const QString &parentId, bool includeAll)
{
    QList<SecondaryCategoryDef> list;
    for (const SecondaryCategoryDef &d : secondaryCategoriesOf(parentId)) {
        if (d.deprecated || !d.filterSafe)
            continue;
        // An empty used set means no restriction, not that nothing is used, so the list is not
        // narrowed before setUsedSecondaryIds() supplies some ids.
        if (!includeAll && !m_usedSecondaryIds.isEmpty() && !m_usedSecondaryIds.contains(d.id))
            continue;
        list << d;
    }
    return list;
}

QList<TagDef> QvnCategoryRegistry::filterTags()
{
    ensureInstalled();
    QList<TagDef> list;
    for (const TagDef &d : std::as_const(m_data.tags)) {
        if (!d.filterSafe || d.deprecated)
            continue;
        // Same rule as for secondaries, but there is no switch to include unused tags once the set
        // is filled.
        if (!m_usedTagIds.isEmpty() && !m_usedTagIds.contains(d.id))
            continue;
        list << d;
    }
    sortDefs(list);
    return list;
}

bool QvnCategoryRegistry::isTagFilterable(const QString &tagId)
{
    ensureInstalled();
    const auto it = m_data.tagIdIndex.constFind(tagId);
    if (it == m_data.tagIdIndex.constEnd())
        return false;
    const TagDef &d = m_data.tags[it.value()];
    // Ignores the used set, so a tag can be filterable and still be absent from filterTags().
    return d.filterSafe && !d.deprecated;
}

// Follows replacements until an id that is not deprecated: with a replaced by b and b by c, "a"
// gives "c". A deprecated id without a replacement is returned itself. An unknown id, a cycle or a
// chain with no end within 16 ids gives an empty string.
QString QvnCategoryRegistry::effectiveSecondaryId(const QString &secondaryId)
{
    ensureInstalled();
    QString current = secondaryId.trimmed();
    if (current.isEmpty())
        return QString();
    QSet<QString> visited;
    for (int step = 0; step < 16; ++step) {
        if (visited.contains(current))
            return QString();
        visited.insert(current);
        const auto it = m_data.secondaryIdIndex.constFind(current);
        if (it == m_data.secondaryIdIndex.constEnd())
            return QString();
        const SecondaryCategoryDef &d = m_data.secondaryCategories[it.value()];
        if (!d.deprecated || d.replacementId.isEmpty())
            return current;
        current = d.replacementId;
    }
    return QString();
}

void QvnCategoryRegistry::setUsedSecondaryIds(const QSet<QString> &ids)
{
    // Replaces the former set; an empty one lifts the restriction again.
    m_usedSecondaryIds = ids;
}

void QvnCategoryRegistry::setUsedTagIds(const QSet<QString> &ids)
{
    m_usedTagIds = ids;
}

QString QvnCategoryRegistry::primaryCategoryDisplayName(const QString &text)
{
    const CategoryResolution r = resolveCategory(text);
    if (r.kind == CategoryResolutionKind::Empty)
        return QString(QChar(0x2014));
    if (r.kind == CategoryResolutionKind::Unresolved || r.id.isEmpty())
        return r.input;
    const PrimaryCategoryDef d = primaryCategoryById(r.id);
    const QString key = d.displayKey.isEmpty() ? d.id : d.displayKey;
    QString name;
    // An alias is tried first in its own wording, so the text as entered keeps its translation.
    // Then come display key, storage key and the input; an exact match reaches the input only at
    // the end.
    if (r.kind == CategoryResolutionKind::Alias)
        name = translateIfDifferent("AddIngredientDialog", r.input);
    if (name.isEmpty())
        name = translateIfDifferent("QvnCategoryRegistry", key);
    if (name.isEmpty())
        name = translateIfDifferent("AddIngredientDialog", d.storageKey);
    if (name.isEmpty())
        name = translateIfDifferent("AddIngredientDialog", r.input);
    return name.isEmpty() ? key : name;
}

QString QvnCategoryRegistry::displayLabel(const QString &text)
{
    const CategoryResolution r = resolveCategory(text);
    // Unresolved text becomes a dash here, where primaryCategoryDisplayName() would show the text
    // itself.
    if (r.kind == CategoryResolutionKind::Empty || r.kind == CategoryResolutionKind::Unresolved
        || r.id.isEmpty())
        return QString(QChar(0x2014));
    return primaryCategoryDisplayName(text);
}

QString QvnCategoryRegistry::secondaryCategoryDisplayName(const QString &text)
{
    const CategoryResolution r = resolveSecondaryCategory(text, QString());
    return resolvedDisplayName(r, "QvnCategoryRegistry", [this](const QString &id) {
        const SecondaryCategoryDef d = secondaryCategoryById(id);
        return d.displayKey.isEmpty() ? d.id : d.displayKey;
    });
}

QString QvnCategoryRegistry::tagDisplayName(const QString &text)
{
    const CategoryResolution r = resolveTag(text);
    return resolvedDisplayName(r, "QvnCategoryRegistry", [this](const QString &id) {
        const TagDef d = tagById(id);
        return d.displayKey.isEmpty() ? d.id : d.displayKey;
    });
}

QStringList QvnCategoryRegistry::categorySearchTerms(const QString &text)
{
    QStringList terms;
    QSet<QString> seen;
    const auto add = [&](const QString &term) {
        // Duplicates are judged by folded key but the first spelling is kept: "Meal" followed by
        // "meal" adds one term.
        const QString key = normalizeRegistryKey(term);
        if (key.isEmpty() || seen.contains(key))
            return;
        seen.insert(key);
        terms << term.trimmed();
    };
    // Added before resolving, so a custom category can still be searched by its own text.
    add(text);
    const CategoryResolution r = resolveCategory(text);
    if (r.id.isEmpty() || r.unresolved)
        return terms;
    const PrimaryCategoryDef d = primaryCategoryById(r.id);
    add(r.id);
    add(d.displayKey);
    add(d.storageKey);
    for (const QString &a : d.aliases)
        add(a);
    return terms;
}

bool QvnCategoryRegistry::applyPrimaryCategory(Ingredient &ingredient)
{
    ensureInstalled();
    const CategoryResolution r = resolveCategory(ingredient.category);
    // Empty is not an error, so the flag is cleared; only text that fails to resolve sets it. The
    // stale id is cleared in both cases, and `category` keeps its text.
    if (r.kind == CategoryResolutionKind::Empty) {
        ingredient.primaryCategoryId.clear();
        ingredient.categoryUnresolved = false;
        return false;
    }
    if (r.kind == CategoryResolutionKind::Unresolved || r.id.isEmpty()) {
        ingredient.primaryCategoryId.clear();
        ingredient.categoryUnresolved = true;
        return false;
    }
    ingredient.primaryCategoryId = r.id;
    ingredient.categoryUnresolved = false;
    return true;
}
