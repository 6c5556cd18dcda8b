#include "QvnCategoryRegistry.h"

#include "catalog/CatalogLog.h"
#include "core/Ingredient.h"
#include "platform/InstallDataPath.h"
#include "platform/JsonObjectFile.h"
#include "platform/JsonFields.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

const QStringList kMandatoryPrimaryIds{
    "MARINE", "MILK", "ANIMAL", "PLANT_PROTEIN", "CEREAL", "BIRDFOOD", "FIBRE",
    "BINDER", "LIQUID_FOOD", "OIL", "FLAVOUR", "ADDITIVE", "HOOKBAIT_TECH",
};

const QStringList kFunctionalGroups{"protein", "binder", "cereal", "birdfood", "soluble", "additive", "oil", "fiber"};

const QStringList kTopLevelKeys{"schemaVersion", "registryVersion", "physicalStates",
                                "primaryCategories", "secondaryCategories", "tags"};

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
        const QString s = e.toString().trimmed();
        if (!s.isEmpty())
            out << s;
    }
    return out;
}

void registerAlias(QHash<QString, QString> &index, const char *kind, const QString &alias, const QString &target,
                   QStringList &errors)
{
    const QString key = QvnCategoryRegistry::normalizeRegistryKey(alias);
    if (key.isEmpty())
        return;
    const auto it = index.constFind(key);
    if (it != index.constEnd()) {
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
        r.message = unresolvedMessage.isEmpty() ? QString() : unresolvedMessage.arg(r.input);
        return r;
    }
    r.id = it.value();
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
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    QString key = text.trimmed().toLower();
    key.replace(whitespace, QStringLiteral(" "));
    return key;
}

void QvnCategoryRegistry::rebuildIndexes(CategoryRegistryData &r, QStringList &errors)
{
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

bool QvnCategoryRegistry::parseJson(const QByteArray &bytes, CategoryRegistryData &registry, QStringList &errors)
{
    QJsonDocument doc;
    const OperationStatus parsed = parseJsonWithinLimit(bytes, kKnowledgeFileLimits.maxJsonDepth, &doc);
    if (!parsed || !doc.isObject()) {
        const QString reason = !parsed ? parsed.message : QStringLiteral("top level is not an object");
        errors << QStringLiteral("JSON parse error: %1").arg(reason);
        return false;
    }
    const QJsonObject root = doc.object();
    const int errorsBefore = errors.size();

    CategoryRegistryData r;
    r.schemaVersion = JsonFields::wholeNumber(root, "schemaVersion");
    r.registryVersion = JsonFields::text(root, "registryVersion").trimmed();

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
        d.storageKey = o.contains(QLatin1String("storageKey")) ? JsonFields::text(o, "storageKey").trimmed() : d.displayKey;
        d.sortOrder = JsonFields::wholeNumber(o, "sortOrder");
        d.allowedStates = readStringArray(o, "allowedStates");
        d.aliases = readStringArray(o, "aliases");
        const QJsonValue weights = o.value(QLatin1String("functionalGroupWeights"));
        if (weights.isObject()) {
            const QJsonObject w = weights.toObject();
            for (auto it = w.begin(); it != w.end(); ++it) {
                const QString key = it.key().trimmed().toLower();
                if (!it.value().isDouble()) {
                    errors << QStringLiteral("Non-numeric weight for functional group '%1'").arg(key);
                    continue;
                }
                const double value = it.value().toDouble();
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
        d.filterSafe = JsonFields::boolean(o, "filterSafe", true);
        d.deprecated = JsonFields::boolean(o, "deprecated", false);
        d.sortOrder = JsonFields::wholeNumber(o, "sortOrder");
        r.tags << d;
    }
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (!kTopLevelKeys.contains(it.key()))
            qCWarning(lcCatalog).noquote() << QStringLiteral("[CategoryRegistry] Ignoring unknown field '%1'").arg(it.key());
    }

    rebuildIndexes(r, errors);
    if (errors.size() != errorsBefore)
        return false;
    if (!validate(r, errors))
        return false;
    registry = r;
    return true;
}

bool QvnCategoryRegistry::validate(const CategoryRegistryData &r, QStringList &errors)
{
    if (r.schemaVersion != 1)
        errors << QStringLiteral("Unsupported schemaVersion %1 (supported %2)").arg(r.schemaVersion).arg(1);
    if (r.registryVersion.trimmed().isEmpty())
        errors << QStringLiteral("registryVersion is empty");
    if (!r.physicalStateIdIndex.contains(QStringLiteral("DRY")) || !r.physicalStateIdIndex.contains(QStringLiteral("LIQUID")))
        errors << QStringLiteral("Physical states DRY and LIQUID are mandatory");
    for (const QString &id : kMandatoryPrimaryIds) {
        if (!r.primaryIdIndex.contains(id))
            errors << QStringLiteral("Missing mandatory primary category '%1'").arg(id);
    }
    for (const PrimaryCategoryDef &d : r.primaryCategories) {
        if (d.id.trimmed().isEmpty() || d.displayKey.trimmed().isEmpty() || d.storageKey.trimmed().isEmpty())
            errors << QStringLiteral("Primary category missing id/displayKey/storageKey");
        for (const QString &state : d.allowedStates) {
            if (!r.physicalStateIdIndex.contains(state))
                errors << QStringLiteral("Primary '%1' references unknown state '%2'").arg(d.id, state);
        }
        for (auto it = d.functionalGroupWeights.constBegin(); it != d.functionalGroupWeights.constEnd(); ++it) {
            if (!kFunctionalGroups.contains(it.key()))
                errors << QStringLiteral("Primary '%1' has unknown functional group '%2'").arg(d.id, it.key());
            if (!std::isfinite(it.value()) || it.value() < 0.0)
                errors << QStringLiteral("Primary '%1' has invalid weight for '%2'").arg(d.id, it.key());
        }
    }
    for (const SecondaryCategoryDef &d : r.secondaryCategories) {
        if (d.id.trimmed().isEmpty() || d.displayKey.trimmed().isEmpty())
            errors << QStringLiteral("Secondary category missing id/displayKey");
        if (!r.primaryIdIndex.contains(d.parentId))
            errors << QStringLiteral("Secondary '%1' has missing parent '%2'").arg(d.id, d.parentId);
        if (d.deprecated && !d.replacementId.isEmpty() && !r.secondaryIdIndex.contains(d.replacementId))
            errors << QStringLiteral("Secondary '%1' replacement '%2' not found").arg(d.id, d.replacementId);
    }
    for (const SecondaryCategoryDef &start : r.secondaryCategories) {
        if (!start.deprecated || start.replacementId.isEmpty())
            continue;
        QSet<QString> visited;
        QString current = start.id;
        while (true) {
            if (visited.contains(current)) {
                errors << QStringLiteral("Secondary replacement cycle at '%1'").arg(start.id);
                break;
            }
            visited.insert(current);
            const auto it = r.secondaryIdIndex.constFind(current);
            if (it == r.secondaryIdIndex.constEnd())
                break;
            const SecondaryCategoryDef &d = r.secondaryCategories[it.value()];
            if (!d.deprecated || d.replacementId.isEmpty())
                break;
            current = d.replacementId;
        }
    }
    for (const TagDef &d : r.tags) {
        if (d.id.trimmed().isEmpty() || d.displayKey.trimmed().isEmpty())
            errors << QStringLiteral("Tag missing id/displayKey");
    }
    return errors.isEmpty();
}

// The display keys of the built-in registry below, for lupdate: the display names are
// looked up under this context.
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
};


CategoryRegistryData QvnCategoryRegistry::buildEmbeddedFallback()
{
    CategoryRegistryData r;
    r.schemaVersion = 1;
    r.registryVersion = QStringLiteral("1.0.0");
    r.physicalStates = {
        {"DRY", "Dry", 10, {"dry"}},
        {"LIQUID", "Liquid", 20, {"liquid"}},
    };
    const QStringList dryLiquid{"DRY", "LIQUID"};
    const QStringList dry{"DRY"};
    const QStringList liquid{"LIQUID"};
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
    QStringList ignored;
    rebuildIndexes(r, ignored);
    return r;
}

void QvnCategoryRegistry::install(const CategoryRegistryData &data, bool external)
{
    m_data = data;
    m_schemaVersion = data.schemaVersion;
    m_registryVersion = data.registryVersion;
    m_loadedExternal = external;
    m_usingFallback = !external;
    m_loaded = true;
}

OperationStatus QvnCategoryRegistry::ensureLoaded(const QString &path)
{
    if (m_loaded && path.isEmpty())
        return m_loadStatus;

    const QString file = path.isEmpty() ? installDataFilePath(QStringLiteral("category_registry_v1.json")) : path;
    OperationStatus status;
    if (QFileInfo::exists(file)) {
        QByteArray bytes;
        const OperationStatus read = readFileWithinLimit(file, kKnowledgeFileLimits.maxBytes, &bytes);
        if (read) {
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
        if (!path.isEmpty())
            qCWarning(lcCatalog).noquote() << QStringLiteral("[CategoryRegistry] Registry file not found: %1").arg(path);
        status = OperationStatus::failure(QStringLiteral("file_missing"),
                                          QStringLiteral("Registry file not found: %1").arg(file));
    }

    const CategoryRegistryData fallback = buildEmbeddedFallback();
    QStringList errors;
    CategoryRegistryData check = fallback;
    rebuildIndexes(check, errors);
    validate(check, errors);
    if (!errors.isEmpty()) {
        qCCritical(lcCatalog).noquote() << "[CategoryRegistry] Embedded fallback failed validation:";
        for (const QString &e : std::as_const(errors))
            qCCritical(lcCatalog).noquote() << QStringLiteral("  - %1").arg(e);
    }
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
    if (!r.id.isEmpty() && !parentId.isEmpty()) {
        const auto it = m_data.secondaryIdIndex.constFind(r.id);
        if (it == m_data.secondaryIdIndex.constEnd() || m_data.secondaryCategories[it.value()].parentId != parentId) {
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
    return d.filterSafe && !d.deprecated;
}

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
        const QString key = normalizeRegistryKey(term);
        if (key.isEmpty() || seen.contains(key))
            return;
        seen.insert(key);
        terms << term.trimmed();
    };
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
