/*
 * Decides an ingredient's secondary category and tag ids by combining its stored fields, a JSON
 * rules table and the category registry. The shared instance keeps two tables keyed by ingredient
 * id, which loadRules fills and secondaryFor reads. Secondary classification runs from the most
 * specific evidence to the least: stored choice, rule, then tag texts, and the first step that
 * yields a usable id ends it. Tags come from the tag texts alone and don't need the rules. Rows
 * have to be classified before publishUsedCategories, since that reads the ids classify wrote into
 * them.
 */
#include "IngredientTaxonomyClassifier.h"

#include "catalog/CatalogLog.h"
#include "catalog/QvnCategoryRegistry.h"
#include "core/Ingredient.h"
#include "platform/JsonFields.h"
#include "platform/InstallDataPath.h"
#include "platform/JsonObjectFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The switch has no default, so a compiler can warn when a new enumerator lacks a case. Unresolved
// shares the final return with values outside the enum.
QString taxonomyOutcomeName(TaxonomyOutcome outcome)
{
    switch (outcome) {
    case TaxonomyOutcome::ExplicitStableId:
        return QStringLiteral("ExplicitStableId");
    case TaxonomyOutcome::DeprecatedReplacement:
        return QStringLiteral("DeprecatedReplacement");
    case TaxonomyOutcome::ReviewedIngredientRule:
        return QStringLiteral("ReviewedIngredientRule");
    case TaxonomyOutcome::ExactFunctionalTagAlias:
        return QStringLiteral("ExactFunctionalTagAlias");
    case TaxonomyOutcome::Unresolved:
        break;
    }
    return QStringLiteral("Unresolved");
}

IngredientTaxonomyClassifier &IngredientTaxonomyClassifier::instance()
{
    static IngredientTaxonomyClassifier classifier;
    return classifier;
}

// Once a load has succeeded, later calls return success at once and ignore their path, so a
// different file needs loadRules or a reset first.
OperationStatus IngredientTaxonomyClassifier::ensureLoaded(const QString &path)
{
    if (m_loaded)
        return OperationStatus::success();
    const QString file = path.isEmpty() ? installDataFilePath(QStringLiteral("ingredient_taxonomy_rules.json")) : path;
    const OperationStatus status = loadRules(file);
    // Stays false after a failure, so the next classification tries the file again.
    m_loaded = status.ok;
    return status;
}

OperationStatus IngredientTaxonomyClassifier::loadRules(const QString &path)
{
    const JsonObjectFile file = readJsonObjectFile(path);
    if (!file.status)
        return file.status;

    // Both tables are built locally and assigned only at the end, so an unreadable file leaves the
    // rules in use untouched.
    QHash<QString, QString> secondary;
    QHash<QString, QString> requiredPrimary;
    const QJsonValue rules = file.root.value(QLatin1String("secondaryRules"));
    // A missing or non-array "secondaryRules" counts as an empty list: the load succeeds and
    // clears the earlier rules.
    const QJsonArray array = rules.isArray() ? rules.toArray() : QJsonArray();
    for (const QJsonValue &v : array) {
        if (!v.isObject())
            continue;
        const QJsonObject rule = v.toObject();
        const QString secondaryId = JsonFields::text(rule, "secondaryCategoryId").trimmed();
        const QString required = JsonFields::text(rule, "requiredPrimaryCategoryId").trimmed();
        if (secondaryId.isEmpty())
            continue;
        const QJsonArray ids = JsonFields::array(rule, "ingredientIds");
        for (const QJsonValue &idValue : ids) {
            const QString id = idValue.toString().trimmed();
            if (id.isEmpty())
                continue;
            // The first rule for an id wins. Skipping here, before either insert, keeps an id's
            // category and its required primary from the same rule.
            if (secondary.contains(id)) {
                qCWarning(lcCatalog).noquote() << QStringLiteral("[IngredientTaxonomyClassifier] Duplicate rule for '%1'").arg(id);
                continue;
            }
            secondary.insert(id, secondaryId);
            // Ids without an entry in this table have a rule that applies under any primary
            // category.
            if (!required.isEmpty())
                requiredPrimary.insert(id, required);
        }
    }
    m_secondaryByIngredient = secondary;
    m_requiredPrimaryByIngredient = requiredPrimary;
    return OperationStatus::success();
}

QStringList IngredientTaxonomyClassifier::ingredientTagTexts(const Ingredient &ingredient)
{
    QStringList out;
    for (const QString &part : ingredient.functionalTags.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        // SkipEmptyParts drops only zero-length parts; the check after trimming also drops blank
        // ones, so "a| |b" gives "a" and "b".
        const QString t = part.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    for (const QString &part : ingredient.intelligenceTags.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString t = part.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

QString IngredientTaxonomyClassifier::classifySecondary(const Ingredient &ingredient, TaxonomyOutcome *outcome)
{
    return secondaryFor(ingredient, ingredientTagTexts(ingredient), outcome);
}

// Tries the three sources in order and returns an id the registry accepts as effective, or an
// empty string. The tag texts come in as a parameter so that classify can split them once for both
// of its results.
QString IngredientTaxonomyClassifier::secondaryFor(const Ingredient &ingredient, const QStringList &tagTexts,
                                                   TaxonomyOutcome *outcome)
{
    QvnCategoryRegistry &registry = QvnCategoryRegistry::instance();
    registry.ensureInstalled();
    // Without the rules file the stored choice and the tag texts still decide.
    (void)ensureLoaded();
    // Each result leaves through this helper, so a caller that passed an outcome pointer gets it
    // filled on every path; null is allowed.
    const auto decide = [outcome](TaxonomyOutcome o, const QString &id) {
        if (outcome)
            *outcome = o;
        return id;
    };

    // A stored id counts only if the registry still knows it and its parent agrees with the
    // ingredient's primary category; an empty primary agrees with any parent. Otherwise the rules
    // and tags decide. If stored "x" is effective as "y", "y" is returned as
    // DeprecatedReplacement.
    if (!ingredient.secondaryCategoryId.isEmpty()) {
        const QString e = registry.effectiveSecondaryId(ingredient.secondaryCategoryId);
        if (!e.isEmpty()) {
            const SecondaryCategoryDef def = registry.secondaryCategoryById(e);
            if (!def.id.isEmpty()
                && (ingredient.primaryCategoryId.isEmpty() || ingredient.primaryCategoryId == def.parentId)) {
                return decide(ingredient.secondaryCategoryId == e ? TaxonomyOutcome::ExplicitStableId
                                                                  : TaxonomyOutcome::DeprecatedReplacement,
                              e);
            }
        }
    }

    const auto rule = m_secondaryByIngredient.constFind(ingredient.id);
    if (rule != m_secondaryByIngredient.constEnd()) {
        const auto required = m_requiredPrimaryByIngredient.constFind(ingredient.id);
        // A rule with a required primary needs an exact match, so an ingredient with an empty
        // primary category does not qualify for it.
        if (required == m_requiredPrimaryByIngredient.constEnd() || required.value() == ingredient.primaryCategoryId) {
            const QString e = registry.effectiveSecondaryId(rule.value());
            if (!e.isEmpty())
                return decide(TaxonomyOutcome::ReviewedIngredientRule, e);
        }
    }

    // Order matters: the first text that resolves wins, and functional tags come before
    // intelligence tags.
    for (const QString &text : tagTexts) {
        const CategoryResolution r = registry.resolveSecondaryCategory(text, ingredient.primaryCategoryId);
        if (r.id.isEmpty() || r.kind == CategoryResolutionKind::Unresolved || r.kind == CategoryResolutionKind::Empty)
            continue;
        const QString e = registry.effectiveSecondaryId(r.id);
        if (!e.isEmpty())
            return decide(TaxonomyOutcome::ExactFunctionalTagAlias, e);
    }
    return decide(TaxonomyOutcome::Unresolved, QString());
}

QSet<QString> IngredientTaxonomyClassifier::classifyTags(const Ingredient &ingredient)
{
    return tagsFor(ingredientTagTexts(ingredient));
}

// Texts that resolve to the same tag collapse into one id; unresolved and non-filterable ones are
// left out.
QSet<QString> IngredientTaxonomyClassifier::tagsFor(const QStringList &tagTexts)
{
    QvnCategoryRegistry &registry = QvnCategoryRegistry::instance();
    registry.ensureInstalled();
    QSet<QString> tags;
    for (const QString &text : tagTexts) {
        const CategoryResolution r = registry.resolveTag(text);
        if (!r.id.isEmpty() && registry.isTagFilterable(r.id))
            tags.insert(r.id);
    }
    return tags;
}

// An unresolved ingredient ends with an empty secondary category, even if it had a stored one. The
// result is written back to the field secondaryFor reads first, so a later run starts from it as
// the stored choice.
void IngredientTaxonomyClassifier::classify(Ingredient &ingredient)
{
    // Both read the same tag texts: split them once.
    const QStringList tagTexts = ingredientTagTexts(ingredient);
    ingredient.secondaryCategoryId = secondaryFor(ingredient, tagTexts, nullptr);
    ingredient.tagIds = tagsFor(tagTexts);
}

// Collects over all rows before telling the registry, so pass the whole catalog: ids found only in
// rows left out would be missing from the sets.
void IngredientTaxonomyClassifier::publishUsedCategories(const QList<Ingredient> &rows)
{
    QSet<QString> secondary;
    QSet<QString> tags;
    for (const Ingredient &row : rows) {
        if (!row.secondaryCategoryId.isEmpty())
            secondary.insert(row.secondaryCategoryId);
        tags.unite(row.tagIds);
    }
    QvnCategoryRegistry &registry = QvnCategoryRegistry::instance();
    registry.setUsedSecondaryIds(secondary);
    registry.setUsedTagIds(tags);
}

void IngredientTaxonomyClassifier::resetForTests()
{
    m_secondaryByIngredient.clear();
    m_requiredPrimaryByIngredient.clear();
    m_loaded = false;
}
