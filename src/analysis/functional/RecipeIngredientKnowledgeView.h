#pragma once

#include "analysis/functional/IngredientFunctionalKnowledge.h"
#include "core/DisplayLanguage.h"
#include "core/Recipe.h"
#include "core/BaitType.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

/** What `buildIngredientKnowledgeView` describes. */
struct RecipeIngredientKnowledgeRequest
{
    Recipe recipe;
    /** Trimmed, non-empty ids of the catalog ingredients. */
    QSet<QString> catalogIngredientIds;
    /** Trimmed, non-empty ingredient ids of the inventory rows. */
    QSet<QString> inventoryIngredientIds;
    /** Language of the names and (unless `locale` names another) of the plain texts. */
    DisplayLanguage language;
    /** Language of the plain texts; blank means `language`. */
    QString locale;
    /** Names that replace the catalog names, by ingredient id. */
    std::optional<QHash<QString, QString>> displayNameOverrides;
};

/** What the knowledge stores know about the ingredient of one recipe line. */
struct RecipeIngredientKnowledgeEntry
{
    QString ingredientId;
    QString displayName;
    /** The line's kind. */
    RecipeLineType kind = RecipeLineType::Dry;
    double gramsPerKg = 0.0;
    double percent = 0.0;
    /** Position of the line in the recipe; -1 in an empty entry. */
    qint32 lineIndex = -1;
    bool inCatalog = false;
    bool inInventory = false;
    bool hasPlainKnowledge = false;
    bool hasTechnicalKnowledge = false;
    bool notInCatalog = false;
    QString locale;
    QString knowledgeStatus;
    QList<PlainKnowledgeUnitText> plainUnits;
    QList<PlainKnowledgeComparisonText> plainComparisons;
    QJsonObject technicalRecord;
};

/** One entry per recipe line, in line order; a plain value that may cross threads. */
struct RecipeIngredientKnowledgeView
{
    QString locale;
    BaitType baitType = BaitType::Boilie;
    QList<RecipeIngredientKnowledgeEntry> entries;
    /** Index of the first entry of each non-empty id. */
    QHash<QString, int> indexById;

    bool contains(const QString &ingredientId) const;
    /** A copy of the first entry of the id, or an empty entry. */
    RecipeIngredientKnowledgeEntry entryFor(const QString &ingredientId) const;
};

/**
 * Describes every line of the request's recipe: names, amounts, catalog and inventory
 * membership and the functional knowledge of its ingredient in the request's language.
 * Lines are not merged. Without available knowledge every knowledge flag stays false.
 */
RecipeIngredientKnowledgeView buildIngredientKnowledgeView(const RecipeIngredientKnowledgeRequest &request);
