#pragma once

#include "advisor/AdviceTargetMatching.h"
#include "core/DisplayLanguage.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

struct InsightConfig;
struct Recipe;
struct RecipeCompositionInsight;

/*
 * Protein ingredients that lift the recipe's limiting amino-acid group, and
 * the phrases every rule uses to name its targets ("Add Casein by 10–25 g/kg
 * or Whey Protein by 10–25 g/kg"). Texts in the context
 * "RecipeImprovementAdvisor". Stateless.
 */
namespace RecipeImprovementAdvisor {

/**
 * At most two protein targets, best first: the limiting group's table matched
 * against stock and catalog, plus protein-rich ingredients named by the amino
 * model's sources, each with a bonus for the recipe's identity (marine or
 * general).
 */
QList<AdviceTarget> findProteinCandidates(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                          const RecipeCompositionInsight &insight, const InsightConfig &config);

} // namespace RecipeImprovementAdvisor

/** The key of the most limiting group ("lysine", "methionine_cystine" …); empty without one. */
QString limitingAminoKey(const RecipeCompositionInsight &insight);

/** The primary recommendation's source groups split into normalised keywords, first occurrence kept. */
QStringList aminoHintKeywords(const RecipeCompositionInsight &insight);

/** The recipe's lines or analysed ingredients name a marine protein. */
bool isMarineRecipeIdentity(const Recipe &recipe, const RecipeCompositionInsight &insight);

/** The ranking bonus of a protein target for a marine or a general recipe; 0 for no family. */
double proteinIdentityBonus(const AdviceTarget &target, bool marine);

/** "10–25 g/kg" for milk proteins and caseins, else "10–20 g/kg". */
QString aminoHintDoseText(const QString &name);

/**
 * Appends an amino hint target for (name, id) unless its key is empty or seen,
 * or the recipe already holds 15 g/kg or more of it; true when appended.
 */
bool appendAminoHintTarget(QSet<QString> &seenKeys, const Recipe &recipe, QList<AdviceTarget> &targets,
                           const QString &name, const QString &id, double stockQuantity, bool fromInventory,
                           bool fromCatalog);

/** The targets' display names in list order. */
QStringList adviceTargetNames(const QList<AdviceTarget> &targets);

/**
 * The name of `target` as a sentence of `language` shows it: the user's own name
 * kept, a built-in ingredient named as the language names it. `displayName` stays
 * the matching name the searches compare and sort by, whatever the language.
 */
QString adviceTargetShownName(const AdviceTarget &target, const DisplayLanguage &language);

/** "%1 by %2" (shown name by dose band); the name alone without a band; empty without a name. */
QString adviceTargetPhrase(const AdviceTarget &target, const DisplayLanguage &language);

/** The verb and the phrase of the first target, or "%1 or %2" of the first two; empty without verb or targets. */
QString adviceTargetActionText(const QString &verb, const QList<AdviceTarget> &targets,
                               const DisplayLanguage &language);

/** `adviceTargetActionText` with "Consider adding" (flag set) or "Add"; empty for no targets. */
QString addTargetsActionText(const QList<AdviceTarget> &targets, bool consider, const DisplayLanguage &language);

/** `adviceTargetActionText` with "Reduce"; empty for no targets. */
QString reduceTargetsActionText(const QList<AdviceTarget> &targets, const DisplayLanguage &language);
