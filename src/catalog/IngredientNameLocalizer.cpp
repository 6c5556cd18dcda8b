/*
 * Turns an ingredient id and a stored name into the text to show, and supplies aliases for search,
 * from one JSON names file per language. A request resolves its language code, takes that
 * language's table snapshot (loaded on first use with English and Slovenian beside it), finds the
 * table key for the id or name, and reads the name with English as fallback. Shared state sits
 * behind one non-recursive mutex, so helpers that lock it must be called without holding it.
 * Custom-name checks compare with the bundled names first and the English table second. Dropping
 * tables or replacing bundled names raises a revision that results can be keyed on.
 */
#include "IngredientNameLocalizer.h"

#include "catalog/CatalogLog.h"
#include "core/Ingredient.h"
#include "platform/JsonFields.h"
#include "platform/JsonObjectFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

// Bumped on every change that can give a name another text (see namesRevision).
std::atomic<quint64> g_namesRevision{1};

// Relaxed order is enough because the number only has to differ from earlier ones; the data it
// speaks for is handed over through the mutex.
void bumpNamesRevision()
{
    g_namesRevision.fetch_add(1, std::memory_order_relaxed);
}

// One loaded language. Immutable once published, so readers use it without a lock.
struct Tables
{
    // The resolved code the snapshot was loaded for. It is the key in State::tables and the prefix
    // of alias cache keys.
    QString language;
    IngredientTranslationTable current;
    IngredientTranslationTable english;
    IngredientTranslationTable slovenian;
    // normalizeAlias(name or alias) -> first key in key order that carries it.
    QHash<QString, QString> currentAliasIndex;
    QHash<QString, QString> englishAliasIndex;
    QHash<QString, QString> slovenianAliasIndex;
};

using TablesPtr = std::shared_ptr<const Tables>;

// Names are asked for from the GUI thread and from background analyses at once:
// one mutex guards every piece of shared state, and the tables themselves are
// published as immutable snapshots so lookups run outside the lock.
struct State
{
    QMutex mutex;
    // One entry per language a request named (a handful at most: the interface
    // language, English, and one per language a user switched through).
    QHash<QString, TablesPtr> tables;
    // Keyed by "language|normalised id", for example "de|fish_meal". The lists are derived from
    // the tables, so both must be cleared together.
    QHash<QString, QStringList> aliasCache;
    // Normalised id to trimmed name, without empty keys or values. It is handed in rather than
    // read from the names files, so dropping the tables leaves it alone.
    QHash<QString, QString> bundledNames;
    QString pattern = QStringLiteral(":/data/translations_%1.json");
    // The language "system" stands for under `pattern`: the system locale and the
    // bundled resources stay as they are while the process runs, and every name
    // look-up asks for it, so it is resolved once per pattern.
    QString systemLanguage;
    // Must go back to false when the pattern changes, because the answer depends on which files
    // exist under it.
    bool systemLanguageKnown = false;
};

State &state()
{
    static State s;
    return s;
}

// Maps names and aliases back to table keys. If the keys "a_meal" and "b_meal" both carry the
// alias "meal", it leads to "a_meal".
QHash<QString, QString> buildAliasIndex(const IngredientTranslationTable &table)
{
    QHash<QString, QString> index;
    index.reserve(table.size() * 3);
    // Key order decides: the first key whose name or alias matches wins.
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        const QString nameAlias = IngredientNameLocalizer::normalizeAlias(it.value().name);
        // Without the empty test, a row with a blank name would become the match for blank text.
        if (!nameAlias.isEmpty() && !index.contains(nameAlias))
            index.insert(nameAlias, it.key());
        for (const QString &alias : it.value().aliases) {
            const QString a = IngredientNameLocalizer::normalizeAlias(alias);
            if (!a.isEmpty() && !index.contains(a))
                index.insert(a, it.key());
        }
    }
    return index;
}

// A language without a names file is normal (names fall back to English), so
// a failed read is a debug line, not a warning.
bool loadNames(IngredientTranslationTable &table, const QString &path)
{
    const OperationStatus status = IngredientNameLocalizer::loadTranslationFile(table, path);
    if (!status)
        qCDebug(lcCatalog).noquote().nospace() << "[NAMES_LOAD] not loaded path=" << path << " code=" << status.code;
    return status.ok;
}

// Returns the snapshot of one language, reading files only when it is not held yet. The shared
// pointer keeps the tables alive for a caller even if another thread drops them from the state
// meanwhile. It takes the mutex itself, so calling it with the lock held would deadlock.
TablesPtr ensureLoadedCode(const QString &language)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    const TablesPtr known = s.tables.value(language);
    // A snapshot without English rows does not count as loaded, so a failed English read is tried
    // again on the next call.
    if (known && !known->english.isEmpty())
        return known;

    // Loading happens under the lock, so concurrent first callers load once.
    auto fresh = std::make_shared<Tables>();
    fresh->language = language;
    IngredientTranslationTable local;
    // On failure the current table stays empty and look-ups fall through to English.
    if (loadNames(local, s.pattern.arg(language)))
        fresh->current = local;
    fresh->currentAliasIndex = buildAliasIndex(fresh->current);
    // English, the language of a first start, is read once: its file read a second time
    // for the English tables gave the same table and index (and likewise Slovenian).
    const auto fill = [&](QLatin1String code, IngredientTranslationTable &table, QHash<QString, QString> &index) {
        if (language == code) {
            table = fresh->current;
            index = fresh->currentAliasIndex;
            return;
        }
        loadNames(table, s.pattern.arg(code));
        index = buildAliasIndex(table);
    };
    fill(QLatin1String("en"), fresh->english, fresh->englishAliasIndex);
    fill(QLatin1String("sl"), fresh->slovenian, fresh->slovenianAliasIndex);
    s.tables.insert(language, fresh);
    return fresh;
}

// namesLanguage releases the mutex before ensureLoadedCode takes it, so the two locks never nest.
TablesPtr ensureLoaded(const DisplayLanguage &language)
{
    return ensureLoadedCode(IngredientNameLocalizer::namesLanguage(language));
}

// Whether an id's name is the user's own is decided against the English names,
// whatever language the names are shown in.
TablesPtr englishTables()
{
    return ensureLoadedCode(QStringLiteral("en"));
}

QString idForAlias(const QString &alias, const QHash<QString, QString> &index)
{
    if (alias.isEmpty())
        return {};
    return index.value(IngredientNameLocalizer::normalizeAlias(alias));
}

// A key known only in Slovenian counts too, although translatedName then finds no name for it in,
// say, German or English and ends at the fallback text.
bool inAnyTable(const Tables &t, const QString &key)
{
    return t.current.contains(key) || t.english.contains(key) || t.slovenian.contains(key);
}

// Tries the id as a key, then the name as a key, then the name as an alias. With nothing found it
// still returns the normalised id or name, so the result may be in no table and callers must
// handle a miss. An empty id with the name "Fish-Meal" gives "fish_meal".
QString resolveId(const Tables &t, const QString &id, const QString &name)
{
    using namespace IngredientNameLocalizer;
    const QString u = unquoteText(id);
    const QString v = unquoteText(name);
    const QString k1 = canonicalSoyFlourId(normalizeKey(u));
    // The id goes before the name, so a renamed row still leads to its own entry.
    if (!k1.isEmpty() && inAnyTable(t, k1))
        return k1;
    const QString k2 = normalizeKey(v);
    if (!k2.isEmpty() && inAnyTable(t, k2))
        return k2;
    const QString a = normalizeAlias(v);
    // The requested language comes first, so a word that is an alias of different ingredients in
    // two languages is read in the caller's language.
    for (const auto *index : {&t.currentAliasIndex, &t.englishAliasIndex, &t.slovenianAliasIndex}) {
        const QString hit = idForAlias(a, *index);
        if (!hit.isEmpty())
            return hit;
    }
    return u.isEmpty() ? normalizeKey(v) : normalizeKey(u);
}

// A missing key and a blank name both give an empty string, which callers take as a sign to try
// the next source.
QString nameIn(const IngredientTranslationTable &table, const QString &key)
{
    const auto it = table.constFind(key);
    return it == table.cend() ? QString() : it.value().name.trimmed();
}

// Looks at the id alone and never at aliases, so the custom-name test compares a given name with
// the id's own entry, not with one the name happens to match.
QString englishNameIn(const Tables &t, const QString &id)
{
    using namespace IngredientNameLocalizer;
    const QString trimmed = unquoteText(id).trimmed();
    if (trimmed.isEmpty())
        return {};
    return nameIn(t.english, canonicalSoyFlourId(normalizeKey(trimmed)));
}

// Duplicates are judged on the normalised text, while the list keeps the trimmed original. Passing
// the same set for a second table makes that table add only what the first lacked.
void appendAliasesFrom(const IngredientTranslationTable &table, const QString &key, QStringList &out,
                       QSet<QString> &seen)
{
    const auto it = table.constFind(key);
    if (it == table.cend())
        return;
    for (const QString &alias : it.value().aliases) {
        const QString normalised = IngredientNameLocalizer::normalizeAlias(alias);
        if (normalised.isEmpty() || seen.contains(normalised))
            continue;
        seen.insert(normalised);
        out.append(alias.trimmed());
    }
}

} // namespace

namespace IngredientNameLocalizer {

// " Full-Fat Soy Flour " gives "full_fat_soy_flour". Runs are not collapsed: two spaces give two
// underscores and so another key. Table keys go through this function on loading, so look-ups must
// do the same.
QString normalizeKey(const QString &text)
{
    QString key = text.toLower().trimmed();
    key.replace(QLatin1Char(' '), QLatin1Char('_'));
    key.replace(QLatin1Char('-'), QLatin1Char('_'));
    return key;
}

// Composing to NFC makes an accented letter equal to the same letter typed as base plus combining
// mark.
QString normalizeAlias(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C).trimmed().toLower().simplified();
}

// "Fish ""A"" meal" in enclosing quotes becomes Fish "A" meal. Blanks just inside the quotes
// remain, which is why callers trim the result again.
QString unquoteText(const QString &text)
{
    QString t = text.trimmed();
    // A lone quote character both starts and ends the text; the size test leaves it as it is.
    if (t.size() > 1 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"'))) {
        t = t.mid(1, t.size() - 2);
        t.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    }
    return t;
}

// Compares exactly, so the key must already have been through normalizeKey. Other keys come back
// unchanged.
QString canonicalSoyFlourId(const QString &key)
{
    if (key == QLatin1String("full_fat_soy_flour") || key == QLatin1String("full_fat_soya_flour"))
        return QStringLiteral("soya_flour_full_fat");
    return key;
}

// For the id "fish_meal", the text "fish-meal" is the id again, but "Fish Meal" is not: the keys
// agree, yet it is written with a space as a proper name would be. For a one-word id such as
// "betaine", "Betaine" counts as the id.
bool looksLikeId(const QString &id, const QString &text)
{
    const QString a = unquoteText(id).trimmed();
    const QString b = unquoteText(text).trimmed();
    if (a.isEmpty() || b.isEmpty() || normalizeKey(a) != normalizeKey(b))
        return false;
    return b.compare(a, Qt::CaseInsensitive) == 0 || b.contains(QLatin1Char('_'))
        || b.contains(QLatin1Char('-'));
}

OperationStatus loadTranslationFile(IngredientTranslationTable &table, const QString &path)
{
    const JsonObjectFile file = readJsonObjectFile(path, kIngredientTranslationFileLimits);
    // This return comes before the table is cleared, so the caller keeps its rows; the failures
    // after it leave the table empty.
    if (file.path.isEmpty())
        return file.status;
    table.clear();
    if (!file.status)
        return file.status;
    const QJsonObject &root = file.root;
    for (auto it = root.constBegin(); it != root.constEnd(); ++it) {
        const QJsonObject entry = it.value().toObject();
        IngredientTranslation t;
        t.name = JsonFields::text(entry, "name").trimmed();
        // Only the first letter is raised: "fish meal" becomes "Fish meal".
        if (!t.name.isEmpty() && t.name.at(0).isLower())
            t.name[0] = t.name.at(0).toUpper();
        t.description = JsonFields::text(entry, "description");
        const QJsonArray aliases = JsonFields::array(entry, "aliases");
        for (const QJsonValue &a : aliases) {
            // A value that is not a string reads as empty text and is dropped below.
            const QString alias = a.toString().toLower().trimmed();
            if (!alias.isEmpty())
                t.aliases.append(alias);
        }
        // Rows without a name are stored as well, since their aliases and description are still of
        // use. When two keys normalise to the same text, the one visited later replaces the
        // earlier.
        table.insert(normalizeKey(it.key()), t);
    }
    return OperationStatus::success();
}

// A chosen code is returned without looking for its file; a language without one shows English
// names through the tables. The system language is worked out with the lock released, so two first
// callers may both do it and reach the same answer.
QString namesLanguage(const DisplayLanguage &requested)
{
    const QString chosen = requested.chosenCode();
    if (!chosen.isEmpty())
        return chosen;
    State &s = state();
    QString pattern;
    {
        QMutexLocker lock(&s.mutex);
        if (s.systemLanguageKnown)
            return s.systemLanguage;
        pattern = s.pattern;
    }
    // A locale name such as "de_AT" is cut to "de".
    const QString code = QLocale::system().name().left(2);
    const QString language
        = !code.isEmpty() && QFile::exists(pattern.arg(code)) ? code : QStringLiteral("en");
    QMutexLocker lock(&s.mutex);
    // The pattern may have been replaced while the file was looked for. The answer is then still
    // returned, but not remembered for the new pattern.
    if (s.pattern == pattern) {
        s.systemLanguage = language;
        s.systemLanguageKnown = true;
    }
    return language;
}

QString translatedName(const QString &id, const QString &fallback, const DisplayLanguage &language)
{
    const TablesPtr t = ensureLoaded(language);
    const QString k = resolveId(*t, id, fallback);
    const QString trimmedFallback = fallback.trimmed();
    const QString bareId = unquoteText(id).trimmed();

    // The key may have come from an alias in the local language, so a German name without an id
    // can still lead to its English one.
    if (language.englishNames) {
        if (!k.isEmpty()) {
            const QString english = nameIn(t->english, k);
            if (!english.isEmpty())
                return english;
        }
        const QString english = englishNameIn(*t, id);
        if (!english.isEmpty())
            return english;
        return trimmedFallback.isEmpty() ? bareId : trimmedFallback;
    }

    if (!k.isEmpty()) {
        const QString local = nameIn(t->current, k);
        if (!local.isEmpty())
            return local;
        const QString english = nameIn(t->english, k);
        if (!english.isEmpty())
            return english;
    }
    // Names, unlike ids, do not get the soy flour spellings mapped in resolveId. With an empty id
    // and the name "Full fat soy flour", the key can stay "full_fat_soy_flour"; this step maps it
    // and finds the English row "soya_flour_full_fat".
    const QString english = englishNameIn(*t, k.isEmpty() ? id : k);
    if (!english.isEmpty())
        return english;
    return trimmedFallback.isEmpty() ? bareId : trimmedFallback;
}

// The key is looked up as given, so it must be normalised already. The row found is copied whole:
// a local row with an empty description is not filled from English. A null entry pointer only asks
// whether a row exists.
bool translationEntry(const QString &key, const DisplayLanguage &language, IngredientTranslation *entry)
{
    const TablesPtr t = ensureLoaded(language);
    auto it = t->current.constFind(key);
    if (it == t->current.constEnd()) {
        it = t->english.constFind(key);
        if (it == t->english.constEnd())
            return false;
    }
    if (entry)
        *entry = it.value();
    return true;
}

// With the bundled name "Fish Meal" for "fish_meal", "fish  meal" is not custom because case and
// blanks are ignored, while "My fish meal" is.
bool isUserCustomName(const QString &id, const QString &name)
{
    if (name.trimmed().isEmpty())
        return false;
    const QString d = unquoteText(id).trimmed();
    const QString n = unquoteText(name).trimmed();
    if (n.isEmpty() || looksLikeId(d, n))
        return false;

    // The inner scope releases the mutex before englishTables needs it again further down.
    QString builtIn;
    {
        State &s = state();
        QMutexLocker lock(&s.mutex);
        builtIn = s.bundledNames.value(normalizeKey(unquoteText(d)));
    }
    // A bundled name settles the question alone; the English table is asked only for ids without
    // one.
    if (!builtIn.isEmpty())
        return normalizeAlias(n) != normalizeAlias(builtIn);

    const TablesPtr t = englishTables();
    const QString english = englishNameIn(*t, d);
    if (english.isEmpty())
        return true;
    return normalizeAlias(n) != normalizeAlias(english);
}

// Unlike names, descriptions are compared with case, so a changed capital makes the text the
// user's own.
bool isUserCustomDescription(const QString &id, const QString &description)
{
    const QString given = description.simplified();
    if (given.isEmpty())
        return false;
    const QString trimmedId = unquoteText(id).trimmed();
    if (trimmedId.isEmpty())
        return true;
    const TablesPtr t = englishTables();
    const auto it = t->english.constFind(canonicalSoyFlourId(normalizeKey(trimmedId)));
    if (it == t->english.cend() || it.value().description.trimmed().isEmpty())
        return true;
    return given != it.value().description.simplified();
}

bool isBuiltInAlias(const QString &id, const QString &name, const DisplayLanguage &language)
{
    const QString wanted = normalizeAlias(unquoteText(name));
    if (wanted.isEmpty())
        return false;
    // aliases() does not map the soy flour spellings, so that is done here first.
    const QStringList known = aliases(canonicalSoyFlourId(normalizeKey(unquoteText(id))), language);
    return std::any_of(known.cbegin(), known.cend(),
                       [&wanted](const QString &alias) { return normalizeAlias(alias) == wanted; });
}

QString displayName(const Ingredient &ingredient, const DisplayLanguage &language)
{
    const QString n = ingredient.name.trimmed();
    // A user-added row keeps any non-empty name without a comparison. Custom names are also kept
    // when English names are forced.
    if (!n.isEmpty() && (ingredient.userAdded || isUserCustomName(ingredient.id, ingredient.name)))
        return n;
    return translatedName(ingredient.id, n, language);
}

QString displayNameFor(const QString &id, const QString &name, const DisplayLanguage &language)
{
    return displayNameForMode(id, name, IngredientNameMode::Automatic, language);
}

QString displayNameForMode(const QString &id, const QString &name, IngredientNameMode mode,
                           const DisplayLanguage &language)
{
    switch (mode) {
    case IngredientNameMode::PreferGiven: {
        const QString n = name.trimmed();
        return n.isEmpty() ? translatedName(id, name, language) : n;
    }
    case IngredientNameMode::Localized:
        return translatedName(id, name, language);
    case IngredientNameMode::Automatic:
        break;
    }
    const QString n = name.trimmed();
    // The alias test runs only for names that already differ from the built-in one, so the usual
    // row does not need its alias list.
    if (isUserCustomName(id, n) && !isBuiltInAlias(id, n, language))
        return n;
    return translatedName(id, n, language);
}

QStringList aliases(const QString &id, const DisplayLanguage &language)
{
    const QString k = normalizeKey(id);
    if (k.isEmpty())
        return {};
    const TablesPtr t = ensureLoaded(language);
    // The resolved code is used rather than the requested one, so "system" and "de" share an entry
    // on a German system that has a names file.
    const QString cacheKey = t->language + QLatin1Char('|') + k;
    State &s = state();
    {
        QMutexLocker lock(&s.mutex);
        const auto hit = s.aliasCache.constFind(cacheKey);
        if (hit != s.aliasCache.cend())
            return hit.value();
    }
    QStringList list;
    QSet<QString> seen;
    appendAliasesFrom(t->current, k, list, seen);
    // For English both tables hold the same rows, so a second pass would add nothing.
    if (t->language != QLatin1String("en"))
        appendAliasesFrom(t->english, k, list, seen);

    QMutexLocker lock(&s.mutex);
    // A reload in between made this list stale for the new tables: do not cache it.
    if (s.tables.value(t->language) == t)
        s.aliasCache.insert(cacheKey, list);
    return list;
}

// Sorting makes the text independent of the order in the file: "fish-meal" and "anchovy" give
// "anchovy|fish meal". The joining "|" cannot occur inside a token, because the separator pattern
// turns it into a space.
QString aliasTokens(const QString &id, const DisplayLanguage &language)
{
    const QStringList list = aliases(id, language);
    if (list.isEmpty())
        return {};
    static const QRegularExpression separators(QStringLiteral("[_\\-/|,;]+"));
    QStringList tokens;
    tokens.reserve(list.size());
    for (const QString &alias : list) {
        QString token = alias.toLower().trimmed();
        token.replace(separators, QStringLiteral(" "));
        tokens.append(token.simplified());
    }
    std::sort(tokens.begin(), tokens.end());
    return tokens.join(QLatin1Char('|'));
}

// The cleaned copy is built before locking, so readers wait only for the swap. Blank names are
// left out, which sends those ids to the English table in isUserCustomName.
void setBundledNameIndex(const QHash<QString, QString> &index)
{
    QHash<QString, QString> names;
    names.reserve(index.size());
    for (auto it = index.cbegin(); it != index.cend(); ++it) {
        const QString key = normalizeKey(it.key());
        const QString name = it.value().trimmed();
        if (key.isEmpty() || name.isEmpty())
            continue;
        names.insert(key, name);
    }
    State &s = state();
    QMutexLocker lock(&s.mutex);
    s.bundledNames = std::move(names);
    bumpNamesRevision();
}

// Look-ups already running keep their snapshot and finish on the old tables. Bundled names stay.
void resetCaches()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    s.tables.clear();
    s.aliasCache.clear();
    s.systemLanguageKnown = false;
    bumpNamesRevision();
}

// Compare it only for equality. Read it before looking names up: a change in between then makes
// the stored result look old instead of current.
quint64 namesRevision()
{
    return g_namesRevision.load(std::memory_order_relaxed);
}

void setResourcePathPattern(const QString &pattern)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    s.pattern = pattern;
    s.tables.clear();
    s.aliasCache.clear();
    s.systemLanguageKnown = false;
    bumpNamesRevision();
}

} // namespace IngredientNameLocalizer
