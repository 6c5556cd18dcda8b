/*
 * Builds a complete CategoryRegistryData, either from JSON bytes or from constant tables, and
 * hands it over with its indexes filled. parseJson reads each section into a local registry, runs
 * rebuildIndexes and then validate on it, and copies it to the caller only at the end. That order
 * matters because validate looks ids up in the indexes rather than in the lists. The stages append
 * to one shared error list, so several problems of a file can be reported in one pass.
 * buildEmbeddedFallback shares the index step but does not call validate. The member functions
 * here are static and work on their arguments and locals.
 */
#include "QvnCategoryRegistry.h"

#include "catalog/CatalogLog.h"
#include "platform/JsonFields.h"
#include "platform/JsonObjectFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cmath>

// The registry file read and checked: its JSON turned into the registry's
// definitions, the rules a file must keep before it replaces the built-in
// registry, and that built-in registry itself. Looking names up in an
// installed registry is QvnCategoryRegistry.cpp's part.

namespace {

// Ids that validate looks up exactly, upper case and underscore included. A file may define more
// primary categories than these thirteen, but leaving one out rejects the whole file. The built-in
// table below defines the same thirteen, so a new id here needs a row there too.
const QStringList kMandatoryPrimaryIds{
    "MARINE", "MILK", "ANIMAL", "PLANT_PROTEIN", "CEREAL", "BIRDFOOD", "FIBRE",
    "BINDER", "LIQUID_FOOD", "OIL", "FLAVOUR", "ADDITIVE", "HOOKBAIT_TECH",
};

// The only keys validate accepts in functionalGroupWeights. They are lower case because parseJson
// lower-cases the file's keys before storing them. The group is spelt "fiber" although the
// category id is FIBRE, so a weight stored under "fibre" is rejected as an unknown group.
const QStringList kFunctionalGroups{"protein", "binder", "cereal", "birdfood", "soluble", "additive", "oil", "fiber"};

// Serves only the warning about unknown fields at the end of parseJson; a section listed here is
// not read unless parseJson also asks for it. Matching is case-sensitive, so a file with "Tags"
// gets a warning and ends up with an empty tag list.
const QStringList kTopLevelKeys{"schemaVersion", "registryVersion", "physicalStates",
                                "primaryCategories", "secondaryCategories", "tags"};

// Reads a list of texts leniently: a missing key or a value that is not an array gives an empty
// list, and unusable elements are dropped without an error. Order and duplicates are kept. For
// example ["Oil ", 5, "", "oils"] becomes "Oil", "oils".
QStringList readStringArray(const QJsonObject &o, const char *key)
{
    QStringList out;
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isArray())
        return out;
    const QJsonArray array = v.toArray();
    for (const QJsonValue &e : array) {
        if (!e.isString())
            continue;
        // Trimming comes before the emptiness test, so an element made only of blanks is dropped
        // instead of becoming an empty alias or state id.
        const QString s = e.toString().trimmed();
        if (!s.isEmpty())
            out << s;
    }
    return out;
}

} // namespace

// Works in two stages. Reading and indexing collect as many messages as they can, and validate
// runs only when those added none. The caller should pass an empty error list: the first stage
// counts only its own messages, but validate judges the whole list, so an older message makes the
// call fail.
bool QvnCategoryRegistry::parseJson(const QByteArray &bytes, CategoryRegistryData &registry, QStringList &errors)
{
    QJsonDocument doc;
    const OperationStatus parsed = parseJsonWithinLimit(bytes, kKnowledgeFileLimits.maxJsonDepth, &doc);
    // Two different failures meet here: text that could not be parsed within the depth limit, and
    // valid JSON whose top level is something else, such as an array. Only the first has a message
    // of its own in the status, so the second gets a fixed text.
    if (!parsed || !doc.isObject()) {
        const QString reason = !parsed ? parsed.message : QStringLiteral("top level is not an object");
        errors << QStringLiteral("JSON parse error: %1").arg(reason);
        return false;
    }
    const QJsonObject root = doc.object();
    // Remembers the length of the list so that the check after rebuildIndexes can tell new
    // messages from those the caller already had. With 2 messages on entry, one bad weight makes
    // it 3 and the parse fails.
    const int errorsBefore = errors.size();

    // Everything is read into this local value, so each early return leaves the caller's registry
    // as it was.
    CategoryRegistryData r;
    r.schemaVersion = JsonFields::wholeNumber(root, "schemaVersion");
    r.registryVersion = JsonFields::text(root, "registryVersion").trimmed();

    // Returns the objects of one top-level array in file order. A missing section or one that is
    // not an array gives an empty list with no message here. For physical states and primary
    // categories that still fails later, as validate demands certain ids; secondary categories and
    // tags have no mandatory ids there.
    const auto entries = [&](const char *key) {
        QList<QJsonObject> out;
        const QJsonValue v = root.value(QLatin1String(key));
        if (!v.isArray())
            return out;
        const QJsonArray array = v.toArray();
        for (const QJsonValue &e : array) {
            if (e.isObject())
                out << e.toObject();
            else
                errors << QStringLiteral("%1 entry is not an object").arg(QLatin1String(key));
        }
        return out;
    };

    for (const QJsonObject &o : entries("physicalStates")) {
        PhysicalStateDef d;
        d.id = JsonFields::text(o, "id").trimmed();
        d.displayKey = JsonFields::text(o, "displayKey").trimmed();
        d.sortOrder = JsonFields::wholeNumber(o, "sortOrder");
        d.aliases = readStringArray(o, "aliases");
        r.physicalStates << d;
    }
    for (const QJsonObject &o : entries("primaryCategories")) {
        PrimaryCategoryDef d;
        d.id = JsonFields::text(o, "id").trimmed();
        d.displayKey = JsonFields::text(o, "displayKey").trimmed();
        // The display key stands in only when the field is absent, which is why it is read first.
        // With displayKey "Oils" and no storageKey, "Oils" is stored. A storageKey that is present
        // but blank stays blank, and validate then rejects the category.
        d.storageKey = o.contains(QLatin1String("storageKey")) ? JsonFields::text(o, "storageKey").trimmed() : d.displayKey;
        d.sortOrder = JsonFields::wholeNumber(o, "sortOrder");
        d.allowedStates = readStringArray(o, "allowedStates");
        d.aliases = readStringArray(o, "aliases");
        const QJsonValue weights = o.value(QLatin1String("functionalGroupWeights"));
        if (weights.isObject()) {
            const QJsonObject w = weights.toObject();
            for (auto it = w.begin(); it != w.end(); ++it) {
                // The key is folded before it is stored, so " Protein " in the file matches
                // "protein" in kFunctionalGroups. Whether the group is known is left to validate,
                // which can name the category in its message.
                const QString key = it.key().trimmed().toLower();
                if (!it.value().isDouble()) {
                    errors << QStringLiteral("Non-numeric weight for functional group '%1'").arg(key);
                    // Skipping only this weight lets the loop go on and report further bad ones;
                    // the message already added is enough to fail the parse later.
                    continue;
                }
                const double value = it.value().toDouble();
                // Zero is accepted. The weights of one category are not required to add up to 1:
                // the built-in HOOKBAIT_TECH has a single weight of 0.05.
                if (!std::isfinite(value) || value < 0.0) {
                    errors << QStringLiteral("Invalid weight for functional group '%1'").arg(key);
                    continue;
                }
                d.functionalGroupWeights.insert(key, value);
            }
        } else if (!weights.isUndefined() && !weights.isNull()) {
            errors << QStringLiteral("functionalGroupWeights must be an object");
        }
        r.primaryCategories << d;
    }
    for (const QJsonObject &o : entries("secondaryCategories")) {
        SecondaryCategoryDef d;
        d.id = JsonFields::text(o, "id").trimmed();
        d.parentId = JsonFields::text(o, "parentId").trimmed();
        d.displayKey = JsonFields::text(o, "displayKey").trimmed();
        d.replacementId = JsonFields::text(o, "replacementId").trimmed();
        d.sortOrder = JsonFields::wholeNumber(o, "sortOrder");
        d.aliases = readStringArray(o, "aliases");
        d.deprecated = JsonFields::boolean(o, "deprecated", false);
        // Uses the deprecated flag read just before, so these two lines must stay in this order. A
        // deprecated secondary category is stored as not filter-safe even if the file says
        // otherwise; for the rest the default is true.
        d.filterSafe = d.deprecated ? false : JsonFields::boolean(o, "filterSafe", true);
        r.secondaryCategories << d;
    }
    for (const QJsonObject &o : entries("tags")) {
        TagDef d;
        d.id = JsonFields::text(o, "id").trimmed();
        d.facet = JsonFields::text(o, "facet").trimmed();
        d.displayKey = JsonFields::text(o, "displayKey").trimmed();
        d.replacementId = JsonFields::text(o, "replacementId").trimmed();
        d.aliases = readStringArray(o, "aliases");
        // For tags the two flags are stored independently: a deprecated tag keeps the filterSafe
        // value read from the file, unlike a deprecated secondary category.
        d.filterSafe = JsonFields::boolean(o, "filterSafe", true);
        d.deprecated = JsonFields::boolean(o, "deprecated", false);
        d.sortOrder = JsonFields::wholeNumber(o, "sortOrder");
        r.tags << d;
    }
    // An unknown top-level field is logged but adds no error, so a file with extra fields still
    // loads. Unknown fields inside the individual entries are not looked for.
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (!kTopLevelKeys.contains(it.key()))
            qCWarning(lcCatalog).noquote() << QStringLiteral("[CategoryRegistry] Ignoring unknown field '%1'").arg(it.key());
    }

    // Has to follow the reading of all four lists, which it indexes, and precede validate, which
    // finds states, primaries and secondaries through those indexes.
    rebuildIndexes(r, errors);
    // Stops before validate when reading or indexing found a problem. Dropped entries or weights
    // would otherwise lead to follow-on messages, for instance a missing mandatory category whose
    // entry was merely malformed. The rule violations of such a file therefore show up only after
    // these errors are gone.
    if (errors.size() != errorsBefore)
        return false;
    if (!validate(r, errors))
        return false;
    // The single write to the caller's registry, reached only when every check has passed.
    registry = r;
    return true;
}

// Checks a registry whose indexes are already built; with empty indexes every mandatory id would
// be reported as missing. It does not stop at the first problem, so one call lists them all. Being
// public, it can also receive data that did not come from parseJson, so it repeats some checks
// made there.
bool QvnCategoryRegistry::validate(const CategoryRegistryData &r, QStringList &errors)
{
    if (r.schemaVersion != 1)
        errors << QStringLiteral("Unsupported schemaVersion %1 (supported %2)").arg(r.schemaVersion).arg(1);
    if (r.registryVersion.trimmed().isEmpty())
        errors << QStringLiteral("registryVersion is empty");
    // Both ids are needed, and one message covers either missing. Further physical states are
    // allowed.
    if (!r.physicalStateIdIndex.contains(QStringLiteral("DRY")) || !r.physicalStateIdIndex.contains(QStringLiteral("LIQUID")))
        errors << QStringLiteral("Physical states DRY and LIQUID are mandatory");
    for (const QString &id : kMandatoryPrimaryIds) {
        if (!r.primaryIdIndex.contains(id))
            errors << QStringLiteral("Missing mandatory primary category '%1'").arg(id);
    }
    for (const PrimaryCategoryDef &d : r.primaryCategories) {
        // The three fields share one message without the id, since the id itself may be the blank
        // one.
        if (d.id.trimmed().isEmpty() || d.displayKey.trimmed().isEmpty() || d.storageKey.trimmed().isEmpty())
            errors << QStringLiteral("Primary category missing id/displayKey/storageKey");
        // States are compared by exact id, so "dry" is unknown where "DRY" is defined. An empty
        // allowedStates list passes.
        for (const QString &state : d.allowedStates) {
            if (!r.physicalStateIdIndex.contains(state))
                errors << QStringLiteral("Primary '%1' references unknown state '%2'").arg(d.id, state);
        }
        for (auto it = d.functionalGroupWeights.constBegin(); it != d.functionalGroupWeights.constEnd(); ++it) {
            if (!kFunctionalGroups.contains(it.key()))
                errors << QStringLiteral("Primary '%1' has unknown functional group '%2'").arg(d.id, it.key());
            // Both tests are needed: NaN compares false with everything, so "less than 0" alone
            // would let it through, and infinity is not negative.
            if (!std::isfinite(it.value()) || it.value() < 0.0)
                errors << QStringLiteral("Primary '%1' has invalid weight for '%2'").arg(d.id, it.key());
        }
    }
    for (const SecondaryCategoryDef &d : r.secondaryCategories) {
        if (d.id.trimmed().isEmpty() || d.displayKey.trimmed().isEmpty())
            errors << QStringLiteral("Secondary category missing id/displayKey");
        // Every secondary category must belong to a defined primary one, so an empty parentId is
        // reported here as well.
        if (!r.primaryIdIndex.contains(d.parentId))
            errors << QStringLiteral("Secondary '%1' has missing parent '%2'").arg(d.id, d.parentId);
        // A replacement is examined only on deprecated entries. An entry deprecated without a
        // replacement is valid, and a replacementId on an active entry is ignored.
        if (d.deprecated && !d.replacementId.isEmpty() && !r.secondaryIdIndex.contains(d.replacementId))
            errors << QStringLiteral("Secondary '%1' replacement '%2' not found").arg(d.id, d.replacementId);
    }
    // Follows the replacement chain from each deprecated entry to make sure it ends. With OLD1
    // replaced by OLD2 and OLD2 by OLD1, both deprecated, the walk from OLD1 visits OLD1 and OLD2,
    // meets OLD1 again and reports it. The walk from OLD2 reports a second message. An entry that
    // leads into a cycle without being part of it is reported too, under its own id.
    for (const SecondaryCategoryDef &start : r.secondaryCategories) {
        if (!start.deprecated || start.replacementId.isEmpty())
            continue;
        QSet<QString> visited;
        QString current = start.id;
        while (true) {
            // This test also bounds the loop: every further step adds a new id to the set, and the
            // chain can only continue through ids in the index. An entry naming itself as
            // replacement is caught on the second round.
            if (visited.contains(current)) {
                errors << QStringLiteral("Secondary replacement cycle at '%1'").arg(start.id);
                break;
            }
            visited.insert(current);
            const auto it = r.secondaryIdIndex.constFind(current);
            // The chain leads to an id that is not defined. The loop above has already reported
            // that, so the walk just ends.
            if (it == r.secondaryIdIndex.constEnd())
                break;
            // The index holds positions in secondaryCategories, not copies. Adding, removing or
            // reordering entries without calling rebuildIndexes again would make this pick the
            // wrong entry.
            const SecondaryCategoryDef &d = r.secondaryCategories[it.value()];
            // A chain ends properly at an active entry or at a deprecated one that names no
            // replacement.
            if (!d.deprecated || d.replacementId.isEmpty())
                break;
            current = d.replacementId;
        }
    }
    for (const TagDef &d : r.tags) {
        // Only the id and the display key are required of a tag; an empty facet is accepted.
        if (d.id.trimmed().isEmpty() || d.displayKey.trimmed().isEmpty())
            errors << QStringLiteral("Tag missing id/displayKey");
    }
    // Covers the whole list, including messages present before the call, so the caller has to
    // start with an empty one for the answer to concern this registry alone.
    return errors.isEmpty();
}

// The display keys of the built-in registry below and of the shipped registry file, for
// lupdate: the display names are looked up under this context, and a key missing here is
// shown in English in every language (check_translations.py holds the file's keys to it).
[[maybe_unused]] constexpr const char *kBuiltInDisplayKeys[] = {
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Marine Ingredients"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Milk Proteins"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Animal Proteins"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Plant Proteins"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Cereals"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Birdfoods"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Fibres"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Binders & Structure"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Liquid Foods"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Oils"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Flavours"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Additives"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Hookbait Technology"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Fishmeal"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Krill"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Casein"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Whey Protein Concentrate"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Soy"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "CSL"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Sweetener"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Yeast"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Airball"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Natural Attractor"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Soluble"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Hydrolysed"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Fermented"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Cold Water"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Buoyant"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Premium"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Sweet"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Preservative"),
    // The tags only the shipped registry file carries.
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Amino Rich"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "High Energy"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Marine Source"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Binder"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "High Protein"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "High Oil"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Spicy"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Fruity"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Savoury"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Insect"),
    // The shipped file's tags that only name a tag word where an ingredient's tags are listed.
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Fish"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Salmon"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Shellfish"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Seafood"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Crustacean"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Shrimp"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Calanus"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Plankton"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Gammarus"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Mussel"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Green-lipped Mussel"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Oyster"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Squid"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Octopus"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Shell"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Seaweed"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Algae"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Chlorella"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Spirulina"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Worm"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Bloodworm"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Milk"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Caseinate"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Whey"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Lactalbumin"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Egg"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Egg Food"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Albumin"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Meat"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Liver"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Blood"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Plasma"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Poultry"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Gelatin"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Plant"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Cereal"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Flour"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Wheat"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Maize"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Rice"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Semolina"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Bran"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Gluten"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Malt"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Starch"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Potato"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Pea"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Chickpea"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Lupin"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Hemp"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Linseed"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Rapeseed"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Sesame"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Sunflower"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Pumpkin"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Poppy Seed"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Seed"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Nut"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Peanut"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Coconut"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Tiger Nut"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Birdfood"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Biscuit"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Honey"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Maple"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Molasses"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Garlic"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Paprika"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Fenugreek"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Citrus"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Protein"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Fat"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Oil"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Liquid"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Powder"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Extract"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Flavour"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Additive"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Carrier"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Base"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Filler"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Fibre"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Leakage"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Emulsifier"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Lecithin"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Humectant"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Solvent"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Gel"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Gum"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Alginate"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "CMC"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Reinforcement"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "PVA"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Acid"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Salt"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Mineral"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Calcium"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Vitamin"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Enzyme"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Free Amino Acids"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Betaine"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Taurine"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Nucleotide"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Stimulant"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Enhancer"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Creamy"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Nutty"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Visual"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Colour"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Dye"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Pigment"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Carotenoid"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Fluoro"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Glow"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "UV"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Sparkle"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Mica"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "White"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Pop-up"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Pop-up Base"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "High-buoyancy Base"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Neutral-buoyancy Base"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Wafter Base"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Hook Bait Base"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "High Buoyancy"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Floating"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Microspheres"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Microballoons"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Glass Bubbles"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Hollow Spheres"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Cork"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Balsa"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Foam"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Ballast"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Weighting"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Resin"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Hardener"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Dry"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Marine Hydrolysates"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Whey Proteins"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Milk Powder"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Other Milk Proteins"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Nut and Seed Protein"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Nut Meal"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Insect Protein"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Animal Protein"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Liquid Liver (Animal)"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Liver Liquids"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Soluble Liquids"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Liquid Yeast Attractors"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Milk Liquids"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Spiced Birdfood"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Egg Birdfood"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Seed and Insect Birdfood"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Starch Binders"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Gum and Gel Binders"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Egg Protein Binders"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Protein Binders"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Egg Binders"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Gluten Binders"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Fish Oil"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Marine Oil"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Seed and Plant Oil"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Nut Oil"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Seed Oil (Legacy)"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Essential Oil"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Liquid Flavours"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Powdered Flavours"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Dry Flavours"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Sweetening Additive"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Preservation Additives"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Antioxidants"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Acidifiers"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Colours"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Floatation Material"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Hookbait Hardeners and Weights"),
    QT_TRANSLATE_NOOP("QvnCategoryRegistry", "Buoyancy Aid"),
};


// Needs no file and reports no failure. Since validate is not called on the result, an edit to
// these tables has to keep its rules by hand: known parents, known states, known weight groups and
// all mandatory ids.
CategoryRegistryData QvnCategoryRegistry::buildEmbeddedFallback()
{
    CategoryRegistryData r;
    r.schemaVersion = 1;
    r.registryVersion = QStringLiteral("1.0.0");
    // The rows fill the struct members by position: id, display key, sort order, aliases. Changing
    // the member order in the definitions means changing the rows as well; two neighbouring text
    // members could be swapped without the compiler noticing.
    r.physicalStates = {
        {"DRY", "Dry", 10, {"dry"}},
        {"LIQUID", "Liquid", 20, {"liquid"}},
    };
    // These lists name physical states by id and must match the ids defined just above.
    const QStringList dryLiquid{"DRY", "LIQUID"};
    const QStringList dry{"DRY"};
    const QStringList liquid{"LIQUID"};
    // The second text is the display key and the third the storage key, which often differ: MARINE
    // shows "Marine Ingredients" but stores "Marine Protein". Each row lists both among its
    // aliases, so either text can be resolved; keep that when adding a row. The last braces hold
    // the weights, for example 0.7 protein and 0.3 binder for PLANT_PROTEIN.
    r.primaryCategories = {
        {"MARINE", "Marine Ingredients", "Marine Protein", 10, dryLiquid,
         {"Marine Protein", "marine protein", "Marine Ingredients"}, {{"protein", 1.0}}},
        {"MILK", "Milk Proteins", "Milk Protein", 20, dryLiquid, {"Milk Protein", "milk protein", "Milk Proteins"},
         {{"protein", 1.0}}},
        {"ANIMAL", "Animal Proteins", "Animal Protein", 30, dryLiquid,
         {"Animal Protein", "animal protein", "Animal Proteins"}, {{"protein", 1.0}}},
        {"PLANT_PROTEIN", "Plant Proteins", "Plant Protein", 40, dry,
         {"Plant Protein", "plant protein", "Plant Proteins", "Nut", "Nuts", "Seed", "Seeds"},
         {{"protein", 0.7}, {"binder", 0.3}}},
        {"CEREAL", "Cereals", "Cereal", 50, dry, {"Cereal", "Cereals"}, {{"cereal", 0.65}, {"binder", 0.35}}},
        {"BIRDFOOD", "Birdfoods", "Birdfood", 60, dryLiquid, {"Birdfood", "Birdfoods"}, {{"birdfood", 1.0}}},
        {"FIBRE", "Fibres", "Fiber", 70, dry, {"Fiber", "Fibers", "Fibre", "Fibres"}, {{"fiber", 1.0}}},
        {"BINDER", "Binders & Structure", "Binder", 80, dry, {"Binder", "Binders", "Binders & Structure"},
         {{"binder", 1.0}}},
        {"LIQUID_FOOD", "Liquid Foods", "Liquid Food", 90, liquid, {"Liquid Food", "Liquid Foods"},
         {{"soluble", 1.0}}},
        {"OIL", "Oils", "Oil", 100, liquid, {"Oil", "Oils"}, {{"oil", 1.0}}},
        {"FLAVOUR", "Flavours", "Flavour", 110, dryLiquid, {"Flavour", "Flavours", "Flavor", "Flavors", "Aroma"},
         {{"soluble", 0.8}, {"additive", 0.2}}},
        {"ADDITIVE", "Additives", "Additive", 120, dryLiquid, {"Additive", "Additives"},
         {{"soluble", 0.5}, {"additive", 0.5}}},
        {"HOOKBAIT_TECH", "Hookbait Technology", "Hookbait Tech", 130, dry, {"Hookbait Tech", "Hookbait Technology"},
         {{"additive", 0.05}}},
    };
    // The second text is the id of the parent primary category. Sort orders start again at 10
    // under each parent, so they rank entries only among siblings: FISHMEAL and CASEIN both have
    // 10. None of these entries has a replacement.
    r.secondaryCategories = {
        {"FISHMEAL", "MARINE", "Fishmeal", 10, {"fish meal", "fishmeal"}, false, {}, true},
        {"KRILL", "MARINE", "Krill", 20, {"krill"}, false, {}, true},
        {"CASEIN", "MILK", "Casein", 10, {"casein"}, false, {}, true},
        {"WPC", "MILK", "Whey Protein Concentrate", 20, {"wpc", "whey protein concentrate"}, false, {}, true},
        {"SOY", "PLANT_PROTEIN", "Soy", 10, {"soy", "soya"}, false, {}, true},
        {"CSL", "LIQUID_FOOD", "CSL", 10, {"csl", "corn steep liquor"}, false, {}, true},
        {"SWEETENER", "ADDITIVE", "Sweetener", 10, {"sweetener"}, false, {}, true},
        {"YEAST_ADDITIVE", "ADDITIVE", "Yeast", 20, {"yeast additive"}, false, {}, true},
        {"AIRBALL", "HOOKBAIT_TECH", "Airball", 10, {"airball"}, false, {}, true},
    };
    // Tag rows are laid out differently from the secondary ones: the second text is the facet,
    // both flags stand together, and the sort order comes last. A row cannot be moved between the
    // two lists unchanged. All built-in tags share sort order 0, so that number gives no ranking
    // among them.
    r.tags = {
        {"NATURAL_ATTRACTOR", "ATTRACTION", "Natural Attractor", {"attractor"}, true, false, {}, 0},
        {"SOLUBLE", "FUNCTION", "Soluble", {"soluble"}, true, false, {}, 0},
        {"HYDROLYSED", "SOURCE", "Hydrolysed", {"hydrolysate", "hydrolysed", "predigested"}, true, false, {}, 0},
        {"YEAST", "SOURCE", "Yeast", {"yeast"}, true, false, {}, 0},
        {"FERMENTED", "SOURCE", "Fermented", {"fermented"}, true, false, {}, 0},
        {"COLD_WATER", "CONDITION", "Cold Water", {"cold_water", "winter"}, true, false, {}, 0},
        {"BUOYANT", "FUNCTION", "Buoyant", {"buoyant", "buoyancy", "popup"}, true, false, {}, 0},
        {"PREMIUM", "QUALITY", "Premium", {"hnv", "premium"}, true, false, {}, 0},
        {"SWEET", "ATTRACTION", "Sweet", {"sweet", "sweetener", "sugar"}, true, false, {}, 0},
        {"PRESERVATIVE", "PROCESS", "Preservative", {"preservative", "mould_inhibitor", "shelf_support"}, true, false,
         {}, 0},
    };
    // rebuildIndexes needs a list for its messages, but this function has no way to return them,
    // so they are dropped. The call comes last because it indexes the lists filled above; a row
    // added after it would not be indexed.
    QStringList ignored;
    rebuildIndexes(r, ignored);
    return r;
}
