/*
 * Turns a key into a display text by scanning up to three constant tables in turn: full reason
 * keys, then the class names that follow the secondary prefix, then full shelf keys. The tables
 * hold English source texts marked for extraction, and the matching row goes through one helper
 * that translates it at call time, so the result follows the translators installed at that moment.
 */
#include "core/GuidedReasonText.h"

#include <QCoreApplication>

namespace {

// Both members point at string literals, so the tables are compile-time constants and nothing here
// owns or frees memory. What `key` holds depends on the table: a full key or only its last part.
struct ReasonRow
{
    const char *key;
    const char *text;
};

// Exact keys first, in the order the candidate engine documents them.
constexpr ReasonRow kReasonRows[] = {
    {"guided.reason.cold_water_match", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Favoured for the selected cold-water profile")},
    {"guided.reason.warm_profile_match", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Favoured for the selected warm-water profile")},
    {"guided.reason.high_attraction", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Supports the selected attraction target")},
    {"guided.reason.shelf_life_support", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Supports longer shelf-life targets")},
    {"guided.reason.low_budget_match", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Compatible with an economy-oriented budget")},
    {"guided.reason.leakage_profile", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Fits the selected leakage preference")},
    {"guided.reason.marine_style", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Matches the marine recipe style")},
    {"guided.reason.inventory_available", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Available in your Inventory")},
    {"guided.reason.favourite", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Marked as favourite")},
    {"guided.reason.tag_soluble", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Highly soluble")},
    {"guided.reason.tag_hydrolysed", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Hydrolysed")},
    {"guided.reason.tag_natural_attractor", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Natural attractor")},
    {"guided.reason.tag_amino_rich", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Amino-rich")},
    {"guided.reason.tag_yeast", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Yeast-based")},
    {"guided.reason.tag_cold_water", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Cold-water tagged")},
    {"guided.reason.tag_marine_source", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Marine source")},
    {"guided.reason.tag_binder", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Binder role")},
    {"guided.reason.tag_high_energy", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "High energy")},
    {"guided.reason.tag_high_protein", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "High protein")},
    {"guided.reason.tag_buoyant", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Buoyancy support")},
    {"guided.reason.tag_preservative", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Preservation support")},
};

// Keys here are only what follows the secondary prefix, in capitals, because the lookup
// upper-cases that part before comparing; a row added in lower case would never match.
constexpr ReasonRow kSecondaryRows[] = {
    {"MARINE_HYDROLYSATE", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Marine hydrolysate")},
    {"FISHMEAL", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Fishmeal class")},
    {"HYDROLYSATE_LIQUID", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Liquid hydrolysate")},
    {"YEAST_LIQUID", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Liquid yeast")},
    {"CASEIN", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Milk protein class")},
    {"WHEY", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Milk protein class")},
};

// These keys are matched whole and case-sensitively. "Supports the selected attraction target"
// also stands in the first table; with the same context and source text, one translation serves
// both.
constexpr ReasonRow kShelfRows[] = {
    {"guided.shelf.marine_protein", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Marine protein classes suited to the current style")},
    {"guided.shelf.taxonomy_marine", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Selected from the Marine primary category")},
    {"guided.shelf.milk_protein", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Milk protein sources for nutritional bases")},
    {"guided.shelf.plant_protein", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Plant and seed protein options")},
    {"guided.shelf.soluble_liquids", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Includes soluble marine proteins and liquid attractors")},
    {"guided.shelf.attraction_support", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Supports the selected attraction target")},
    {"guided.shelf.natural_attractors", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Ingredients tagged as natural attractors or amino-rich")},
    {"guided.shelf.structural_binders", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Structural binders for dough integrity")},
    {"guided.shelf.energy_sources", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Energy-oriented oils and related sources")},
    {"guided.shelf.cold_water", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Suitable for the selected cold-water profile")},
    {"guided.shelf.soluble_hydrolysed", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Emphasises soluble and hydrolysed materials")},
    {"guided.shelf.flavour_support", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Flavour materials matching the selected profile")},
    {"guided.shelf.hookbait_structure", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Hookbait structure and buoyancy materials")},
    {"guided.shelf.cereal_carriers", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Cereal carriers for base mix structure")},
    {"guided.shelf.birdfood", QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Birdfood classes for bulk and texture")},
};

// The context must equal the one in the QT_TRANSLATE_NOOP marks, since Qt finds a translation by
// context and source text together. Without a matching translation Qt returns the English source,
// so a known key still yields readable text.
QString translated(const char *text)
{
    return QCoreApplication::translate("GuidedCandidateEngine", text);
}

} // namespace

QString guidedReasonText(const QString &key)
{
    for (const ReasonRow &row : kReasonRows) {
        if (key == QLatin1String(row.key))
            return translated(row.text);
    }
    static const QString secondaryPrefix = QStringLiteral("guided.reason.secondary_");
    if (key.startsWith(secondaryPrefix)) {
        // Upper-casing lets the class part match in either case while the prefix stays
        // case-sensitive: "guided.reason.secondary_fishmeal" leaves "fishmeal", becomes "FISHMEAL"
        // and yields "Fishmeal class".
        const QString category = key.mid(secondaryPrefix.size()).toUpper();
        for (const ReasonRow &row : kSecondaryRows) {
            if (category == QLatin1String(row.key))
                return translated(row.text);
        }
        // An unlisted class, or nothing after the prefix, ends here with a general text, so a key
        // with this prefix never reaches the shelf table or comes back raw. The mark is needed
        // because extraction reads literals, not the variable given to translate().
        return translated(QT_TRANSLATE_NOOP("GuidedCandidateEngine", "Taxonomy class match"));
    }
    for (const ReasonRow &row : kShelfRows) {
        if (key == QLatin1String(row.key))
            return translated(row.text);
    }
    // An empty key also ends here and comes back empty; a new key without a table row shows as the
    // raw key.
    return key;
}
