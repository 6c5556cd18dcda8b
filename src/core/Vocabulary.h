#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

/**
 * Built-in vocabulary shared by several subsystems: catalog view filter keys,
 * ingredient category keys, guided builder shelf ids, the ingredient-id alias
 * tables and the built-in showcase marker. All texts compare exactly as
 * written; the tables are read-only and safe to read from any thread.
 */
class Vocabulary
{
    Q_DECLARE_TR_FUNCTIONS(Vocabulary)
public:
    Vocabulary() = delete;
};

/** Which catalog rows a list shows. The numbers are stored by callers. */
enum class CatalogViewFilter : int {
    All = 0,
    MyIngredients = 1,
    Favourites = 2,
    Recent = 3,
    Hidden = 4,
};

/** Key of a view filter: "ALL", "MY_INGREDIENTS", "FAVOURITES", "RECENT", "HIDDEN". */
QString catalogViewFilterKey(CatalogViewFilter filter);

/**
 * The view filter named by `key` after trimming and upper-casing it. An
 * unknown key means All; `*ok` tells whether the key was known.
 */
CatalogViewFilter catalogViewFilterFromKey(const QString &key, bool *ok = nullptr);

/** The five view filter keys in number order. */
QStringList catalogViewFilterKeys();

/** The two physical-state category keys, "DRY" and "LIQUID". */
QStringList ingredientStateCategoryKeys();

/** The thirteen primary category keys, "ADDITIVE" … "PLANT_PROTEIN". */
QStringList ingredientPrimaryCategoryKeys();

/** All fifteen category keys: the two state keys, then the thirteen primary keys. */
QStringList ingredientCategoryKeys();

/** One built-in shelf of the guided builder. */
struct GuidedShelf
{
    QString id;
    /** Untranslated title; show it through guidedShelfTitle(). */
    QString title;
};

/** The twelve built-in guided builder shelves in their fixed order. */
QList<GuidedShelf> guidedShelves();

/** The twelve shelf ids in their fixed order. */
QStringList guidedShelfIds();

/** The translated title of shelf `id`, or an empty text for an unknown id. */
QString guidedShelfTitle(const QString &id);

/**
 * Aliases of ingredient ids, keyed in canonical-key form, with the id under
 * which the catalog keeps that ingredient (fourteen entries). No key is the id
 * of a built-in catalog row and every target is one; identity code that holds
 * a catalog still applies an entry only when the key is not an id of that
 * catalog and the target is (IngredientKeyIndex).
 */
const QHash<QString, QString> &preferredIngredientIdAliases();

/**
 * The aliases that count as an explicit, proven identity (three entries, a
 * subset of preferredIngredientIdAliases()).
 */
const QHash<QString, QString> &provenIngredientAliases();

/** The version note that marks the built-in showcase recipes. */
QString builtInShowcaseMarker();

/** True when `versionNote` equals the built-in showcase marker exactly. */
bool isBuiltInShowcaseNote(const QString &versionNote);

/**
 * A built-in showcase's stored name or notes (`storedText`, English as the showcase writes it)
 * in the interface language; any other text comes back unchanged. A name is shown so by the name
 * alone, so a showcase keeps its shown name once a batch has locked it, in the batches it made and
 * in the log: the program gave it that name, not the user.
 */
QString builtInShowcaseText(const QString &storedText);

/**
 * A version note as shown: the lines the program itself writes into notes (the
 * showcase marker, "Locked after production", "Initial version", "Created from
 * version 2" …) in the interface language when they were stored in English, the
 * user's own lines as typed. The stored note keeps its words.
 */
QString versionNoteText(const QString &versionNote);
