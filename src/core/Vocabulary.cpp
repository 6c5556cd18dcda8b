/*
 * Holds the program's fixed word lists and turns stored words into typed values or shown text.
 * Constant tables feed small lookup functions: filter keys map to enum values by position, shelves
 * keep their table order, and id aliases become hashes built on first use. Stored texts stay in
 * English; shelf titles, showcase texts and version notes are translated only when a function is
 * asked for the words to show, so the result follows the translations installed at that moment.
 */
#include "core/Vocabulary.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>

namespace {

// The position of a key is the number of its `CatalogViewFilter` value, and both conversions rely
// on it. Reorder or insert here only together with the enum.
const char *const kViewFilterKeys[] = {"ALL", "MY_INGREDIENTS", "FAVOURITES", "RECENT", "HIDDEN"};

const char *const kStateCategoryKeys[] = {"DRY", "LIQUID"};

const char *const kPrimaryCategoryKeys[] = {
    "ADDITIVE", "ANIMAL", "BINDER", "BIRDFOOD",    "CEREAL",     "FIBRE",        "FLAVOUR",
    "HOOKBAIT_TECH", "LIQUID_FOOD", "MARINE", "MILK", "OIL", "PLANT_PROTEIN",
};

// `title` is the English translation source. QT_TRANSLATE_NOOP merely marks it for extraction; the
// lookup happens in `guidedShelfTitle`.
struct ShelfEntry
{
    const char *id;
    const char *title;
};

const ShelfEntry kShelves[] = {
    {"marine_protein_sources", QT_TRANSLATE_NOOP("Vocabulary", "Marine Protein Sources")},
    {"milk_protein_sources", QT_TRANSLATE_NOOP("Vocabulary", "Milk Protein Sources")},
    {"plant_protein_sources", QT_TRANSLATE_NOOP("Vocabulary", "Plant Protein Sources")},
    {"soluble_liquid_attractors", QT_TRANSLATE_NOOP("Vocabulary", "Highly Soluble Liquids")},
    {"natural_attractors", QT_TRANSLATE_NOOP("Vocabulary", "Natural Attractors")},
    {"structural_binders", QT_TRANSLATE_NOOP("Vocabulary", "Structural Binders")},
    {"energy_sources", QT_TRANSLATE_NOOP("Vocabulary", "Energy Sources")},
    {"cold_water_support", QT_TRANSLATE_NOOP("Vocabulary", "Cold-Water Support")},
    {"flavour_support", QT_TRANSLATE_NOOP("Vocabulary", "Flavour Support")},
    {"hookbait_structure_support", QT_TRANSLATE_NOOP("Vocabulary", "Hookbait Structure Support")},
    {"cereal_carriers", QT_TRANSLATE_NOOP("Vocabulary", "Cereal Carriers")},
    {"birdfood_sources", QT_TRANSLATE_NOOP("Vocabulary", "Birdfood Sources")},
};

// One renaming, from `alias` to `target`. No target in the tables below is itself an alias, so a
// single lookup gives the final id; keep it so when adding rows.
struct AliasEntry
{
    const char *alias;
    const char *target;
};

// Only legacy and alternative spellings appear on the left, and only real catalog
// ids on the right: an id that is itself a catalog row is never renamed
// (predigested_marine_meal and pre_digested_fishmeal are two products, and
// popup_plain_base_mix is the id the catalog keeps), and nothing is renamed to an
// id that no row carries.
const AliasEntry kPreferredIds[] = {
    {"egg_albumin_egg_white_protein", "egg_albumin"},
    {"fishmeal_predigested", "pre_digested_fishmeal"},
    {"csl_corn_steep_liquor", "corn_steep_liquor_liquid"},
    {"corn_steep_liquor", "corn_steep_liquor_liquid"},
    {"betaine_hcl_betaine_hydrochloride", "betaine_hcl"},
    {"squid_stimulant", "squid_stim"},
    {"squid_flavor", "squid_flavour"},
    {"pop_up_base_mix", "popup_plain_base_mix"},
    {"popup_base_mix", "popup_plain_base_mix"},
    {"weizenkeimehl", "wheat_germ_meal"},
    {"anchovy_mehl", "anchovy_meal"},
    {"plankton_hydro", "plankton_hydro_calanus_liquid"},
    {"super_red_haiths", "haiths_super_red"},
    {"spanish_pepper_rrr_haiths", "spanish_pepper_rrr"},
};

// Each of these pairs also stands in `kPreferredIds` with the same target; change both tables
// together so that they agree.
const AliasEntry kProvenAliases[] = {
    {"plankton_hydro", "plankton_hydro_calanus_liquid"},
    {"super_red_haiths", "haiths_super_red"},
    {"spanish_pepper_rrr_haiths", "spanish_pepper_rrr"},
};

// The array is taken by reference so that its length N is deduced; a key added to a table needs no
// count changed elsewhere.
template<size_t N>
QStringList toList(const char *const (&keys)[N])
{
    QStringList list;
    list.reserve(int(N));
    for (const char *key : keys)
        list.append(QString::fromLatin1(key));
    return list;
}

// An alias listed twice would keep its last target, since inserting replaces the earlier value.
// Table order is lost in the hash.
template<size_t N>
QHash<QString, QString> toHash(const AliasEntry (&entries)[N])
{
    QHash<QString, QString> hash;
    hash.reserve(int(N));
    for (const AliasEntry &entry : entries)
        hash.insert(QString::fromLatin1(entry.alias), QString::fromLatin1(entry.target));
    return hash;
}

} // namespace

// A number outside the table, as a cast from a stored integer can produce, gives "ALL" instead of
// reading past the array.
QString catalogViewFilterKey(CatalogViewFilter filter)
{
    const int index = static_cast<int>(filter);
    if (index < 0 || index >= int(std::size(kViewFilterKeys)))
        return QString::fromLatin1(kViewFilterKeys[0]);
    return QString::fromLatin1(kViewFilterKeys[index]);
}

// Ignores surrounding blanks and letter case: " recent " matches index 3. An unknown key also
// returns `All`, so only `ok`, which may be null, tells it from a real "ALL".
CatalogViewFilter catalogViewFilterFromKey(const QString &key, bool *ok)
{
    const QString wanted = key.trimmed().toUpper();
    for (int i = 0; i < int(std::size(kViewFilterKeys)); ++i) {
        if (wanted == QLatin1String(kViewFilterKeys[i])) {
            if (ok)
                *ok = true;
            return static_cast<CatalogViewFilter>(i);
        }
    }
    if (ok)
        *ok = false;
    return CatalogViewFilter::All;
}

QStringList catalogViewFilterKeys()
{
    return toList(kViewFilterKeys);
}

QStringList ingredientStateCategoryKeys()
{
    return toList(kStateCategoryKeys);
}

QStringList ingredientPrimaryCategoryKeys()
{
    return toList(kPrimaryCategoryKeys);
}

// State keys come first, then the primary ones: "DRY", "LIQUID", "ADDITIVE" and so on.
QStringList ingredientCategoryKeys()
{
    return ingredientStateCategoryKeys() + ingredientPrimaryCategoryKeys();
}

// Titles are handed out as the English sources, not translated; use `guidedShelfTitle` for the
// words to show.
QList<GuidedShelf> guidedShelves()
{
    QList<GuidedShelf> shelves;
    shelves.reserve(int(std::size(kShelves)));
    for (const ShelfEntry &entry : kShelves)
        shelves.append({QString::fromLatin1(entry.id), QString::fromLatin1(entry.title)});
    return shelves;
}

QStringList guidedShelfIds()
{
    QStringList ids;
    for (const ShelfEntry &entry : kShelves)
        ids.append(QString::fromLatin1(entry.id));
    return ids;
}

// The id must match exactly, letter case included; an unknown id gives an empty text.
QString guidedShelfTitle(const QString &id)
{
    for (const ShelfEntry &entry : kShelves) {
        if (id == QLatin1String(entry.id))
            return Vocabulary::tr(entry.title);
    }
    return {};
}

// The table is built once, on the first call, and lives until the program ends, so the returned
// reference stays valid.
const QHash<QString, QString> &preferredIngredientIdAliases()
{
    static const QHash<QString, QString> table = toHash(kPreferredIds);
    return table;
}

const QHash<QString, QString> &provenIngredientAliases()
{
    static const QHash<QString, QString> table = toHash(kProvenAliases);
    return table;
}

// The same words head `kProgramLines` in `versionNoteText`; if they differed, the marker would no
// longer be shown translated.
QString builtInShowcaseMarker()
{
    return QStringLiteral("Built-in showcase preset");
}

// Compares the whole note exactly, so a marker followed by a further line does not count.
bool isBuiltInShowcaseNote(const QString &versionNote)
{
    return versionNote == builtInShowcaseMarker();
}

// The stored text itself is the lookup key. Without a matching translation Qt returns it
// unchanged, so edited text is shown as it was written.
QString builtInShowcaseText(const QString &storedText)
{
    // The showcases' texts are written as translation sources of this context where they are defined.
    return QCoreApplication::translate("ShowcaseRecipes", storedText.toUtf8().constData());
}

// Works line by line, so program lines and a user's own lines can share a note. The result is for
// display: a translated line stored back would no longer match its English source.
QString versionNoteText(const QString &versionNote)
{
    // Stored words, recognised by their exact English line and shown translated. A note the
    // program wrote while the interface was English reads in the language shown now.
    static const char *const kProgramLines[] = {
        QT_TRANSLATE_NOOP("RecipeVersionNote", "Built-in showcase preset"),
        QT_TRANSLATE_NOOP("RecipeVersionNote", "Locked after production"),
        QT_TRANSLATE_NOOP("RecipeVersionNote", "Initial version"),
        QT_TRANSLATE_NOOP("RecipeVersionNote", "Initial lab version"),
        QT_TRANSLATE_NOOP("RecipeVersionNote", "Draft created after production"),
        QT_TRANSLATE_NOOP("RecipeVersionNote", "Imported from file"),
    };
    // The lines that name the version a copy was made from; %1 is its number.
    static const char *const kNumberedLines[] = {
        QT_TRANSLATE_NOOP("RecipeVersionNote", "Created from version %1"),
        QT_TRANSLATE_NOOP("RecipeVersionNote", "Restored from version %1"),
    };
    // Patterns are built once, in the order of `kNumberedLines`, since the index of a match picks
    // the source to translate. "Created from version %1" becomes an anchored pattern with the
    // digits captured, so extra words after the number prevent a match.
    static const QList<QRegularExpression> numbered = [] {
        QList<QRegularExpression> patterns;
        for (const char *known : kNumberedLines) {
            const QStringList parts = QString::fromLatin1(known).split(QLatin1String("%1"));
            patterns << QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(parts.value(0))
                                           + QLatin1String("(\\d+)") + QRegularExpression::escape(parts.value(1))
                                           + QLatin1Char('$'));
        }
        return patterns;
    }();
    QStringList lines = versionNote.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        // Matching uses this trimmed copy, taken before any replacement. A recognised line loses
        // its surrounding blanks; others keep theirs.
        const QString trimmed = line.trimmed();
        for (const char *known : kProgramLines) {
            if (trimmed == QLatin1String(known))
                line = QCoreApplication::translate("RecipeVersionNote", known);
        }
        for (qsizetype i = 0; i < numbered.size(); ++i) {
            const QRegularExpressionMatch match = numbered.at(i).match(trimmed);
            // Translates the source with its placeholder first and then puts the number in, so
            // "Created from version 12" needs just one translation for all numbers.
            if (match.hasMatch())
                line = QCoreApplication::translate("RecipeVersionNote", kNumberedLines[i]).arg(match.captured(1));
        }
    }
    return lines.join(QLatin1Char('\n'));
}
