#pragma once

#include "advisor/AdviceMatchText.h"
#include "core/RecipeImprovementAdvice.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <initializer_list>

struct InsightConfig;
struct Recipe;
struct RecipeWarningList;

/** One ingredient a candidate search looks for, by alternative keywords. */
struct AdviceTargetRequest
{
    QStringList keywords;
    /** Dosage band shown with the candidate ("10–30 g/kg"), translated. */
    QString doseText;
    /** g/kg of matching recipe lines at which the request is skipped. */
    double skipAtRecipeAmount = 999.0;
};

/** One concrete ingredient a search offers, ranked by `score`. */
struct AdviceTarget
{
    QString displayName;
    /** Identifies the ingredient inside one search. */
    QString key;
    QString doseText;
    /** "inventory_match" or "catalog_match", optionally followed by "|…" tags. */
    QString sourceTag;
    /** g/kg of the reduced recipe line (oil targets); 0 for candidate searches. */
    double lineAmount = 0.0;
    /** g/kg of the recipe already matching the request. */
    double recipeAmount = 0.0;
    /** Stock of the matched inventory row; 0 for a catalog match. */
    double stockQuantity = 0.0;
    double score = 0.0;
    bool fromInventory = false;
    bool fromCatalog = false;
};

/** A recipe line's `normalizeMatchText` name and id, and its grams. */
struct NormalizedRecipeLine
{
    QString name;
    QString id;
    double grams = 0.0;
};

/** The lines of `recipe` normalised once, in line order, for several keyword sums. */
QList<NormalizedRecipeLine> normalizedRecipeLines(const Recipe &recipe);

/** True when one of the literal keywords, normalised, occurs in the already normalised text. */
bool containsAnyNormalizedKeyword(const QString &normalizedText, std::initializer_list<const char *> keywords);

/** Sum of max(grams, 0) of the recipe lines whose name or id matches the request's keywords. */
double recipeAmountForKeywords(const Recipe &recipe, const AdviceTargetRequest &request);

/** `recipeAmountForKeywords` over lines and keywords that are normalised already. */
double recipeAmountForKeywords(const QList<NormalizedRecipeLine> &lines, const QStringList &normalizedKeywords);

/**
 * Appends a target unless the trimmed name is empty or its key (of the id,
 * else of the name) is empty or already in `seenKeys`; true when appended.
 */
bool appendAdviceTarget(QSet<QString> &seenKeys, QList<AdviceTarget> &targets, const QString &name,
                        const QString &id, const QString &doseText, double recipeAmount, double score,
                        bool fromInventory, bool fromCatalog, double stockQuantity, const QString &sourceTag);

namespace RecipeImprovementAdvisor {

/**
 * At most one target per request, in request order: the best in-stock inventory row,
 * else the best catalog ingredient of `config.catalog` (may be null; looked up
 * in its `AdviceCatalogIndex`). Base
 * score 1000 − 10 × position; +200 and a stock term of at most 9.999 for
 * stock, +100 (+1 user-added) for the catalog, +25 for a preferred match.
 */
QList<AdviceTarget> matchAdviceTargets(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                       const InsightConfig &config, const QList<AdviceTargetRequest> &requests,
                                       const QStringList &preferredKeywords);

/** The "[RECIPE_ADVICE_TARGETS]" debug line of a rule; nothing unless the advisor's debug log is on. */
void logAdviceTargets(const QString &rule, const Recipe &recipe, const QList<AdviceTarget> &targets, bool fallback,
                      const QString &reason, bool inventoryAvailable, bool catalogAvailable);

/** Ties items without a merge key to the first recipe warning they answer. */
void linkAdviceToWarnings(QList<RecipeImprovementItem> &items, const RecipeWarningList &warnings);

} // namespace RecipeImprovementAdvisor
