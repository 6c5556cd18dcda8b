/*
 * Gives catalog rows a category and physical values by trying weaker and weaker evidence until one
 * step succeeds. The first three steps (exact key, translated alias, shared name words) copy an
 * intelligence record; the later three derive a category from name rules or the row's own numbers
 * and remember it as learned. Each outcome is stored on the row with its method, key and a
 * confidence from 1.0 down to 0.4. The alias index and the learned map live in one process-wide
 * state without a lock, so calls must not overlap between threads. The catalog run skips user rows
 * while enriching and ends with a separate pass for liquids.
 */
#include "IngredientRecognizer.h"

#include "catalog/CategoryFields.h"
#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientIdentity.h"
#include "catalog/IngredientIntelligenceLookup.h"
#include "catalog/CatalogLog.h"
#include "catalog/IngredientKeywordRules.h"
#include "catalog/IngredientNameLocalizer.h"
#include "catalog/QvnCategoryRegistry.h"
#include "platform/InstallDataPath.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace IngredientRecognizer {

namespace {

struct RecognizerState
{
    // Normalised name or alias in one of the listed languages to the key of its translation row.
    QMap<QString, QString> aliasIndex;
    bool aliasIndexBuilt = false;
    // Canonical ingredient key to the category derived for it.
    QMap<QString, QString> learned;
    // Read once: the file holds what this process learned before, and an empty or missing
    // one was read every time a row came to be recognised.
    bool learningRead = false;
    // Counts changes to the learned map made in this process; loading the file does not raise it.
    quint64 learningRevision = 0;
    QString translationPattern = QStringLiteral(":/data/translations_%1.json");
};

RecognizerState &state()
{
    static RecognizerState s;
    return s;
}

// Words too common to identify an ingredient by themselves. Name tokens are lower-cased before the
// comparison, so entries must be lower case.
const QSet<QString> &genericWords()
{
    static const QSet<QString> words{"oil", "meal", "powder", "liquid", "flour", "extract", "mix", "base"};
    return words;
}

// Only spaces become underscores: "Fish Meal" gives "fish_meal", but "Fish-Meal" keeps its hyphen.
QString normalizedAliasKey(const QString &text)
{
    return text.toLower().trimmed().replace(QLatin1Char(' '), QLatin1Char('_'));
}

// Keys of the id are tried before those of the name, so the id's record wins when both have one.
// The result borrows a pointer into the map and is valid only while the map lives unchanged.
IngredientIntelligenceEntry exactEntry(const IngredientIntelligenceMap &map, const QString &id, const QString &name)
{
    QStringList keys = IngredientIdentity::exactIdKeys(id);
    if (name.trimmed() != id.trimmed()) {
        for (const QString &k : IngredientIdentity::exactIdKeys(name)) {
            if (!keys.contains(k))
                keys << k;
        }
    }
    for (const QString &key : std::as_const(keys)) {
        const auto it = map.constFind(key);
        if (it != map.constEnd())
            return {it.key(), &it.value()};
    }
    return {};
}

void setRecognition(Ingredient &ingredient, const char *method, const QString &key, double confidence)
{
    ingredient.matchMethod = QString::fromLatin1(method);
    ingredient.matchedKey = key;
    ingredient.matchConfidence = confidence;
}

// Guesses a category from numbers the row already has; false leaves the row as it was. The order
// decides overlaps: digestibility 0.95, solubility 0.2, oil 0.1 and binding 0.8 fit the first two
// tests and give "Marine Protein". The limits are strict, so a digestibility of exactly 0.8 fails
// the first test. Only the category and the oil flag are set, no physical defaults.
bool functionalFingerprint(Ingredient &i)
{
    // Each value is used only when set, so the content of an unset number is not taken for a
    // measurement, above all in the "less than" tests.
    const auto present = [](const OptionalNumber &n) { return n.isSet(); };
    QString category;
    if (present(i.digestibility) && i.digestibility.value > 0.8 && present(i.solubility) && i.solubility.value < 0.35
        && present(i.oilContent) && i.oilContent.value > 0.08)
        category = QStringLiteral("Marine Protein");
    else if (present(i.digestibility) && i.digestibility.value > 0.9 && present(i.binding) && i.binding.value > 0.7)
        category = QStringLiteral("Milk Protein");
    else if (present(i.solubility) && i.solubility.value < 0.2 && present(i.digestibility)
             && i.digestibility.value < 0.7)
        category = QStringLiteral("Cereal");
    else if (present(i.oilContent) && i.oilContent.value > 0.8)
        category = QStringLiteral("Oil");
    if (category.isEmpty())
        return false;
    i.category = category;
    if (category == QLatin1String("Oil"))
        i.isOil = true;
    return true;
}

} // namespace

// "Fish-meal_60" gives "fish", "meal" and "60". Order and repeats are kept; the matcher removes
// repeats with a set.
QStringList fuzzyNameTokens(const QString &text)
{
    QString lower = text.toLower();
    lower.replace(QLatin1Char('-'), QLatin1Char(' '));
    lower.replace(QLatin1Char('_'), QLatin1Char(' '));
    QStringList tokens;
    for (const QString &part : lower.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString t = part.trimmed();
        if (!t.isEmpty())
            tokens << t;
    }
    return tokens;
}

// Picks the record key that shares the most words with the name, at least one of them not generic.
// With the tokens "fish" and "meal", "fish_meal" shares two and beats "fish_oil" with one, while
// "blood_meal" shares only the generic "meal" and is passed over. The whole map is scanned, and an
// empty result means no match.
QString fuzzyMatchKey(const QString &name, const IngredientIntelligenceMap &intelligence)
{
    QSet<QString> nameTokens;
    for (const QString &token : fuzzyNameTokens(name)) {
        const QString key = canonicalIngredientKey(token);
        if (!key.isEmpty())
            nameTokens.insert(key);
    }
    bool hasSpecific = false;
    for (const QString &t : std::as_const(nameTokens))
        hasSpecific = hasSpecific || !genericWords().contains(t);
    // A name such as "oil mix" could not pass the specific-word test below, so the scan is spared.
    if (!hasSpecific)
        return QString();

    QString best;
    int bestShared = 0;
    for (auto it = intelligence.constBegin(); it != intelligence.constEnd(); ++it) {
        int shared = 0;
        bool specific = false;
        // Keeps a word repeated inside a key from counting twice.
        QSet<QString> counted;
        for (const QString &keyToken : it.key().split(QLatin1Char('_'), Qt::SkipEmptyParts)) {
            if (!nameTokens.contains(keyToken) || counted.contains(keyToken))
                continue;
            counted.insert(keyToken);
            ++shared;
            specific = specific || !genericWords().contains(keyToken);
        }
        // The strict comparison leaves a tie with the key met first in map order.
        if (specific && shared > bestShared) {
            best = it.key();
            bestShared = shared;
        }
    }
    return best;
}

// Exact look-up of a canonical key; a display name such as "Cork dust" is not found.
bool isHookbaitMaterialKey(const QString &canonicalKey)
{
    static const QSet<QString> keys{
        "airball_powder",         "balsa_wood_powder",         "cork_dust",
        "cork_granules",          "cork_microgranules",        "glass_bubbles_microspheres",
        "hollow_plastic_microspheres", "phenolic_microballoons", "food_grade_microballoons",
        "high_buoyancy_pop_up_base", "neutral_buoyancy_base",  "dense_hookbait_weighting_agent",
        "fine_calcium_carbonate", "shell_powder",              "hookbait_resin_system",
        "pva_fibers",             "fluoro_dyes",               "glow_pigment",
        "micro_glitter",          "pearl_mica_powder",         "uv_reflective_powders",
    };
    return keys.contains(canonicalKey);
}

// Inserting replaces, so when two rows or languages share an alias, the one read last decides: a
// Croatian entry overrides an English one with the same text.
void ensureTranslationAliasIndex()
{
    RecognizerState &s = state();
    if (s.aliasIndexBuilt)
        return;
    for (const char *code : {"en", "de", "sl", "it", "fr", "es", "pl", "hr"}) {
        IngredientTranslationTable table;
        // A language whose file cannot be loaded is skipped. The index still counts as built
        // afterwards, so the file is not tried again until the state is reset.
        if (!IngredientNameLocalizer::loadTranslationFile(table, s.translationPattern.arg(QLatin1String(code))).ok)
            continue;
        for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
            if (!it.value().name.isEmpty())
                s.aliasIndex.insert(normalizedAliasKey(it.value().name), it.key());
            for (const QString &alias : it.value().aliases)
                s.aliasIndex.insert(normalizedAliasKey(alias), it.key());
        }
    }
    s.aliasIndexBuilt = true;
}

void ensureLearningLoaded()
{
    RecognizerState &s = state();
    // Categories learned before the first read also prevent it, because the assignment at the end
    // would replace them.
    if (s.learningRead || !s.learned.isEmpty())
        return;
    // Set before reading, so a missing or oversized file is not tried again for each row.
    s.learningRead = true;
    QByteArray bytes;
    if (!readFileWithinLimit(learningFilePath(), kLearningFileLimits.maxBytes, &bytes))
        return;
    s.learned = parseLearningFile(bytes);
}

// Data that is too large, too deeply nested or not a JSON object gives an empty map, never a
// partial one.
QMap<QString, QString> parseLearningFile(const QByteArray &bytes)
{
    QMap<QString, QString> learned;
    if (bytes.size() > kLearningFileLimits.maxBytes)
        return learned;
    QJsonDocument doc;
    if (!parseJsonWithinLimit(bytes, kLearningFileLimits.maxJsonDepth, &doc) || !doc.isObject())
        return learned;
    const QJsonObject root = doc.object();
    // A value that is not a string keeps its key with an empty category; learning a category for
    // that key later replaces it.
    for (auto it = root.begin(); it != root.end(); ++it)
        learned.insert(it.key(), it.value().isString() ? it.value().toString() : QString());
    return learned;
}

// Learning the same category again changes nothing, so a second run with the same results leaves
// the revision alone.
void recordLearnedCategory(const QString &canonicalKey, const QString &category)
{
    RecognizerState &s = state();
    const auto held = s.learned.constFind(canonicalKey);
    if (held != s.learned.constEnd() && *held == category)
        return;
    s.learned.insert(canonicalKey, category);
    ++s.learningRevision;
}

// An unchanged value since the last look means nothing new was learned.
quint64 learningRevision()
{
    return state().learningRevision;
}

// Writes the form parseLearningFile reads back. It holds only what is in memory, so without a
// prior ensureLearningLoaded the entries of an existing file would be absent from the text.
QByteArray learningFileContent()
{
    QJsonObject root;
    const QMap<QString, QString> &learned = state().learned;
    for (auto it = learned.constBegin(); it != learned.constEnd(); ++it)
        root.insert(it.key(), it.value());
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QString learningFilePath()
{
    return installDataFilePath(QStringLiteral("ingredient_learning.json"));
}

// Returns a separate map that does not follow later learning, and does not load the file first.
QMap<QString, QString> learnedCategories()
{
    return state().learned;
}

// The record's numbers replace the row's without asking whether the row had its own, so rows with
// user edits must be kept away from here. Buoyancy and category are the exceptions: they stay when
// the record has none.
void applyIntelligenceToIngredient(Ingredient &ingredient, const IngredientIntelligence &record)
{
    const double previousBuoyancy = ingredient.buoyancyFactor;
    ingredient.binding.set(record.binding);
    // Both fields get the same number and have to be changed together.
    ingredient.bindingRating.set(record.binding);
    ingredient.solubility.set(record.solubility);
    ingredient.digestibility.set(record.digestibility);
    ingredient.density.set(record.density);
    ingredient.attraction.set(record.attraction);
    ingredient.gluten.set(record.gluten);
    ingredient.oilContent.set(record.oilContent);
    if (record.hasBuoyancyFactor)
        ingredient.buoyancyFactor = record.buoyancyFactor;
    ingredient.buoyancyFactorExplicit = record.hasBuoyancyFactor;
    ingredient.densityFromModel = record.densityFromModel;
    // A density computed by the model does not count as explicit even when the record has one.
    ingredient.densityExplicit = record.hasDensity && !record.densityFromModel;
    ingredient.waterAbsorptionExplicit = record.hasWaterAbsorption;
    ingredient.intelligenceTags = record.tags;
    const QString category = record.category.trimmed();
    if (!category.isEmpty())
        ingredient.category = category;
    // A zero or negative factor is replaced by 0.2; a positive one stays.
    if (ingredient.categoryFactor <= 0.0)
        ingredient.categoryFactor = 0.2;
    ingredient.liquidComposition = record.liquidComposition;
    ingredient.preservation = record.preservation;
    ingredient.nutritionHandling = record.nutritionHandling;

    // Asked first so that the key and the text are not built for each row when the log category is
    // off.
    if (lcCatalogHookbait().isDebugEnabled()) {
        const QString key = canonicalIngredientKey(ingredient.id.isEmpty() ? ingredient.name : ingredient.id);
        if (record.hasBuoyancyFactor || isHookbaitMaterialKey(key)) {
            qCDebug(lcCatalog).noquote()
                << QStringLiteral("[HOOKBAIT_D2_APPLY_INTEL] id=%1 name=%2 prevBf=%3 appliedBf=%4 density=%5 "
                                  "source=intelligence explicit=%6")
                       .arg(key, ingredient.name, QString::number(previousBuoyancy, 'f', 3),
                            QString::number(ingredient.buoyancyFactor, 'f', 3),
                            QString::number(ingredient.density.isSet() ? ingredient.density.value : 0.6, 'f', 3),
                            record.hasBuoyancyFactor ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
}

// Runs the steps from strongest to weakest and returns at the first success, so a later step may
// rely on the earlier ones having failed. The last step always sets a category, so no row leaves
// without one.
void enrichIngredient(Ingredient &ingredient, const IngredientIntelligenceMap &intelligence)
{
    // Must come before anything is learned: a first recorded category would make the map
    // non-empty, and the stored file would then not be read.
    ensureLearningLoaded();
    const QString key = canonicalIngredientKey(ingredient.id.isEmpty() ? ingredient.name : ingredient.id);

    // Exact Database needs the whole key: a family prefix is not an exact hit.
    if (const IngredientIntelligenceEntry entry = exactEntry(intelligence, ingredient.id, ingredient.name)) {
        applyIntelligenceToIngredient(ingredient, *entry.record);
        setRecognition(ingredient, "Exact Database", entry.key, 1.0);
        return;
    }

    // The alias index reads the name files of every language: only a row
    // without an exact entry needs it, and at start-up most rows have one.
    ensureTranslationAliasIndex();

    const RecognizerState &s = state();
    for (const QString &k : IngredientIdentity::candidateKeysForIdAndName(ingredient.id, ingredient.name)) {
        const auto alias = s.aliasIndex.constFind(k);
        if (alias == s.aliasIndex.constEnd())
            continue;
        const IngredientIntelligenceEntry entry = exactEntry(intelligence, alias.value(), QString());
        // An alias that leads to a row without a record does not end the search; the next
        // candidate key is tried.
        if (entry) {
            applyIntelligenceToIngredient(ingredient, *entry.record);
            setRecognition(ingredient, "Alias Match", alias.value(), 1.0);
            return;
        }
    }

    const QString fuzzy = fuzzyMatchKey(ingredient.name, intelligence);
    if (!fuzzy.isEmpty()) {
        // The key was just taken from this same map, so the look-up cannot miss.
        applyIntelligenceToIngredient(ingredient, intelligence.value(fuzzy));
        setRecognition(ingredient, "Fuzzy Match", fuzzy, 0.8);
        return;
    }

    if (IngredientKeywordRules::recognizeByIngredientDna(ingredient)) {
        setRecognition(ingredient, "DNA Recognition", ingredient.category, 0.7);
        recordLearnedCategory(key, ingredient.category);
        return;
    }
    // Works on the row's original numbers, since the name rules change nothing when they return
    // false.
    if (functionalFingerprint(ingredient)) {
        setRecognition(ingredient, "Functional Fingerprint", ingredient.category, 0.6);
        recordLearnedCategory(key, ingredient.category);
        return;
    }
    IngredientKeywordRules::estimateCategoryByKeywords(ingredient);
    setRecognition(ingredient, "Keyword Estimation", ingredient.category, 0.4);
    recordLearnedCategory(key, ingredient.category);
}

void runIngredientRecognizer(IngredientCatalog &catalog, const IngredientIntelligenceMap &intelligence,
                             const IngredientRecognizerOptions &options)
{
    // Without records, a caller that requires them gets no enrichment, but liquid detection below
    // still runs if asked for.
    if (!options.requireIntelligence || !intelligence.isEmpty()) {
        QvnCategoryRegistry &registry = QvnCategoryRegistry::instance();
        for (Ingredient &row : catalog) {
            // Tested first, so a row that is both added and modified is reported only as added.
            if (row.userAdded) {
                if (options.onSkippedUserAdded)
                    options.onSkippedUserAdded(row.id, QStringLiteral("user_added_custom"));
                continue;
            }
            if (row.userModified) {
                if (options.onSkippedUserModified)
                    options.onSkippedUserModified(row.id, QStringLiteral("genuine_user_edit"));
                continue;
            }
            enrichIngredient(row, intelligence);
            // Comes after enrichment because it works from the category just assigned; onEnriched
            // then sees the finished row.
            applyCategoryFields(registry, row);
            if (options.onEnriched)
                options.onEnriched(row.id);
        }
    }
    // A pass of its own after enrichment, so it runs on final rows and also when enrichment was
    // skipped.
    if (options.applyLiquidDetection) {
        for (Ingredient &row : catalog)
            IngredientKeywordRules::detectHumectantOrOil(row);
    }
}

void resetForTests(const QString &translationPattern)
{
    RecognizerState &s = state();
    s.aliasIndex.clear();
    s.aliasIndexBuilt = false;
    s.learned.clear();
    s.learningRead = false;
    // Raised rather than set to zero, so a revision remembered from before the reset does not come
    // up again.
    ++s.learningRevision;
    // Used only for this alias index; IngredientNameLocalizer keeps a pattern of its own.
    s.translationPattern = translationPattern;
}

} // namespace IngredientRecognizer
