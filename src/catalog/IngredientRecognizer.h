#pragma once

#include "catalog/IngredientIntelligence.h"
#include "core/Ingredient.h"
#include "platform/InputLimits.h"

#include <QStringList>

#include <functional>

/** Options of the start-up recognition pass. */
struct IngredientRecognizerOptions
{
    /** After the pass, mark humectant and oil liquids by name on every row. */
    bool applyLiquidDetection = false;
    /** Run the pass only when the intelligence map has at least one entry. */
    bool requireIntelligence = false;
    std::function<void(const QString &id, const QString &reason)> onSkippedUserAdded;
    std::function<void(const QString &id, const QString &reason)> onSkippedUserModified;
    std::function<void(const QString &id)> onEnriched;
};

/**
 * Finds the intelligence record that describes an ingredient and copies its
 * values in; when none fits, recognises the category from the name or the
 * ingredient's own values. Every path records `matchMethod`, `matchedKey` and
 * `matchConfidence`. GUI thread only: the alias index and the learned categories
 * are process-wide and unguarded.
 */
namespace IngredientRecognizer {

/** One short entry per ingredient ever recognised: 4 MiB, and the file is one flat object. */
inline constexpr InputLimits kLearningFileLimits{4 * kMiB, 4};

/** Recognises one ingredient against `intelligence` (read only). */
void enrichIngredient(Ingredient &ingredient, const IngredientIntelligenceMap &intelligence);

/** The start-up pass: enrich and classify every row that is neither user-added nor user-modified. */
void runIngredientRecognizer(IngredientCatalog &catalog, const IngredientIntelligenceMap &intelligence,
                             const IngredientRecognizerOptions &options);

/** Copies a record's physical values, tags, category and knowledge blocks into `ingredient`. */
void applyIntelligenceToIngredient(Ingredient &ingredient, const IngredientIntelligence &record);

/** Lower-cased name split at blanks, "-" and "_"; order kept, duplicates kept. */
QStringList fuzzyNameTokens(const QString &text);

/**
 * The fuzzy step: the intelligence key sharing the most whole tokens with the
 * name, at least one of them not a generic word (oil, meal, powder, …); ties go
 * to the first key in order. Empty when nothing qualifies.
 */
QString fuzzyMatchKey(const QString &name, const IngredientIntelligenceMap &intelligence);

/** One of the fixed hook-bait material keys (exact). */
bool isHookbaitMaterialKey(const QString &canonicalKey);

/** Builds the alias index from the translation resources once per process. */
void ensureTranslationAliasIndex();
/**
 * The learned categories of a learning file's content (one JSON object of
 * canonical key to category); empty for content that is not such an object, or
 * that is over `kLearningFileLimits`. A value that is not text reads as empty.
 */
QMap<QString, QString> parseLearningFile(const QByteArray &bytes);

/** Reads the learned categories from the learning file when none are held; an unreadable file counts as none. */
void ensureLearningLoaded();
/**
 * Stores a learned category in memory and bumps `learningRevision` when it is
 * new or different. Writes nothing: the session saves the learning file,
 * debounced, through its writer thread.
 */
void recordLearnedCategory(const QString &canonicalKey, const QString &category);
/** Grows with every change of the learned categories (and every reset); starts at 0. */
quint64 learningRevision();
/** The learning file's content for the categories held now: one indented JSON object. */
QByteArray learningFileContent();
/** Where the learning file lives: "ingredient_learning.json" in the install's data folder. */
QString learningFilePath();
/** The learned categories by canonical key. */
QMap<QString, QString> learnedCategories();

/**
 * Forgets the alias index and learned categories and reads translations from
 * `translationPattern` (with %1 for the language code) from now on; for tests.
 */
void resetForTests(const QString &translationPattern);

} // namespace IngredientRecognizer
