#pragma once

#include "platform/OperationStatus.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>



struct Ingredient;

/** Which step of the secondary classification decided. */
enum class TaxonomyOutcome {
    ExplicitStableId,
    DeprecatedReplacement,
    ReviewedIngredientRule,
    ExactFunctionalTagAlias,
    Unresolved,
};

/** Name of a taxonomy outcome ("ExplicitStableId", …). */
QString taxonomyOutcomeName(TaxonomyOutcome outcome);

/**
 * Gives catalog ingredients their secondary category and tag ids, from the stored
 * choice, the reviewed rules file "ingredient_taxonomy_rules.json" and the
 * ingredient's own tag texts. Process-wide; used on the GUI thread.
 */
class IngredientTaxonomyClassifier
{
public:
    static IngredientTaxonomyClassifier &instance();

    /** Loads the rules once; an empty path means the installed rules file. A failed load is retried later. */
    [[nodiscard]] OperationStatus ensureLoaded(const QString &path = QString());
    /**
     * Reads rules from `path`; replaces the tables only on success. Fails with
     * the JSON file's codes ("file_missing", "file_empty", "file_too_large",
     * "json_too_deep", "not_json", "not_json_object"; limits `kKnowledgeFileLimits`).
     */
    [[nodiscard]] OperationStatus loadRules(const QString &path);

    /** Overwrites `secondaryCategoryId` and `tagIds` of `ingredient`. */
    void classify(Ingredient &ingredient);
    QString classifySecondary(const Ingredient &ingredient, TaxonomyOutcome *outcome = nullptr);
    QSet<QString> classifyTags(const Ingredient &ingredient);
    /** Tells the registry which secondary categories and tags the catalog uses. */
    void publishUsedCategories(const QList<Ingredient> &rows);

    /** Functional tags (split at "|") then intelligence tags (split at ","), trimmed, empties dropped. */
    static QStringList ingredientTagTexts(const Ingredient &ingredient);

    /** Forgets loaded rules; for tests. */
    void resetForTests();

private:
    IngredientTaxonomyClassifier() = default;
    QString secondaryFor(const Ingredient &ingredient, const QStringList &tagTexts, TaxonomyOutcome *outcome);
    QSet<QString> tagsFor(const QStringList &tagTexts);

    QHash<QString, QString> m_secondaryByIngredient;
    QHash<QString, QString> m_requiredPrimaryByIngredient;
    bool m_loaded = false;
};
