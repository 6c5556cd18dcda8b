/*
 * Turns each recipe line into a preservation class: a branch such as salt or sorbate, its active
 * amount and a power. `classifyLine` takes the catalog row its caller found, gets the text-based
 * decision from a shared memo and only then applies the grams, so changed amounts reuse the same
 * rule. That decision rests on the ingredient's preservation block where there is one, and on word
 * tests of the line elsewhere. `linePower` works out a power directly from metadata the caller
 * already holds. `hasFormulatedShelfStabilization` ties lookup and classification together over a
 * whole recipe.
 */
#include "analysis/preservation/PreservationSystem.h"

#include "analysis/PhysicalAmount.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/catalogprep/PreservationWords.h"
#include "core/Ingredient.h"
#include "core/RecipeLine.h"
#include "core/SharedMemo.h"

namespace {

constexpr double kPresenceThreshold = 1e-9;

/** The id the rules compare: the ingredient's when it has one, else the line's. */
QString classificationId(const RecipeLine &line, const Ingredient *ingredient)
{
    // A line matched by name may carry no id of its own; taking the row's id first lets the id
    // tests still work for it.
    const QString id = ingredient && !ingredient->id.isEmpty() ? ingredient->id : line.ingredientId;
    return id.trimmed().toLower();
}

/** Power by the line's words alone, on the full amount. */
double wordRulePower(const QString &name, double grams)
{
    // Propylene glycol excludes the other rules, while the rest add up: 10 g of a name that passes
    // both the glycerin and the salt test gives 8 + 5 = 13.
    if (isPropyleneGlycolIngredient(name))
        return 0.7 * grams;
    double power = 0.0;
    if (PreservationSystem::isGlycerinName(name))
        power += 0.8 * grams;
    if (isSaltIngredient(name))
        power += 0.5 * grams;
    if (isPotassiumSorbateIngredient(name))
        power += 2.0 * grams;
    return power;
}

} // namespace

// Both paths try the id before the name, and an id that matches nothing still falls through to the
// name. The result points into the list's storage, so it must not be kept once the catalog is
// modified or destroyed.
const Ingredient *ShelfLifeEstimator::findCatalogIngredientForLine(const QList<Ingredient> *catalog,
                                                                   const RecipeLine &line)
{
    if (!catalog || catalog->isEmpty())
        return nullptr;
    if (const PreparedCatalog *prepared = PreparedCatalogScope::current(*catalog)) {
        int row = line.ingredientId.isEmpty() ? -1 : prepared->firstRowOfExactId(line.ingredientId);
        // The prepared index is keyed by case-folded names, so the line's name has to be folded
        // the same way before the lookup.
        if (row < 0)
            row = line.name.isEmpty() ? -1 : prepared->firstRowOfFoldedName(line.name.toCaseFolded());
        if (row >= 0)
            return &catalog->at(row);
    } else {
        if (!line.ingredientId.isEmpty()) {
            for (const Ingredient &ingredient : *catalog) {
                if (ingredient.id == line.ingredientId)
                    return &ingredient;
            }
        }
        for (const Ingredient &ingredient : *catalog) {
            if (ingredient.name.compare(line.name, Qt::CaseInsensitive) == 0)
                return &ingredient;
        }
    }
    // The index is the weakest evidence and comes last; the range check covers an unset index and
    // one taken from a longer catalog.
    if (line.ingredientIndex >= 0 && line.ingredientIndex < catalog->size())
        return &catalog->at(line.ingredientIndex);
    return nullptr;
}

bool PreservationSystem::isBenzoateName(const QString &lowerText)
{
    return lowerText.contains(QLatin1String("benzo"));
}

bool PreservationSystem::isGlycerinName(const QString &lowerText)
{
    return lowerText.contains(QLatin1String("glycerin")) || lowerText.contains(QLatin1String("glycerol"));
}

// The first matching test decides, so the order matters: "sodium benzoate preservative" stops at
// the benzoate test and is a "preservative", not a "preservative_blend".
QString PreservationSystem::fallbackRole(const QString &text)
{
    // Word-list tests of the same few line texts, asked several times per
    // analysis: remembered for every thread.
    static SharedMemo<QString> memo;
    return memo.get(text, [&] {
        if (isPropyleneGlycolIngredient(text) || isGlycerinName(text))
            return QStringLiteral("humectant");
        if (isPotassiumSorbateIngredient(text) || isBenzoateName(text))
            return QStringLiteral("preservative");
        if (text.contains(QLatin1String("propionate")))
            return QStringLiteral("preservative");
        if (isSaltIngredient(text))
            return QStringLiteral("salt");
        if (text.contains(QLatin1String("preservative")))
            return QStringLiteral("preservative_blend");
        return QStringLiteral("none");
    });
}

PreservationLineMeta PreservationSystem::lineMeta(const RecipeLine &line, const Ingredient *ingredient)
{
    PreservationLineMeta meta;
    // A present block settles the role alone, even when that role is "none"; the words are not
    // consulted here, and `relevant` is true regardless.
    if (ingredient && ingredient->preservation.present) {
        const IngredientPreservation &block = ingredient->preservation;
        meta.relevant = true;
        meta.fromMetadata = true;
        meta.role = block.role.trimmed().toLower();
        if (meta.role.isEmpty())
            meta.role = QStringLiteral("none");
        // A percentage outside 0..100 leaves the default of 1.0, so the whole line counts as
        // active: 40 gives 0.4, while -1 or 120 gives 1.0.
        if (block.activePct >= 0.0 && block.activePct <= 100.0)
            meta.activeFraction = block.activePct / 100.0;
        meta.awReduction = block.awReductionStrength;
        meta.moldInhibition = block.moldInhibitionStrength;
        meta.yeastInhibition = block.yeastInhibitionStrength;
        meta.bacteriaInhibition = block.bacteriaInhibitionStrength;
        meta.requiresLowPh = block.requiresLowPh;
        meta.effectivePhMax = block.effectivePhMax;
        meta.sourceQuality = block.sourceQuality;
        return meta;
    }
    // Name and id are joined so that either can reveal the role, with a space to keep a word from
    // forming across the seam. The strengths stay at their -1 defaults on this path.
    meta.role = fallbackRole((line.name + QLatin1Char(' ') + line.ingredientId).toLower());
    meta.relevant = meta.role != QLatin1String("none");
    return meta;
}

// Metadata coefficients work on the active grams, the word rules on all grams. 20 g of a propylene
// glycol humectant with an active fraction of 0.5 gives 0.7 × 10 = 7.
double PreservationSystem::linePower(const PreservationLineMeta &meta, const RecipeLine &line,
                                     const QString &ingredientId)
{
    const QString name = line.name.toLower();
    const QString id = (ingredientId.trimmed().isEmpty() ? line.ingredientId : ingredientId).trimmed().toLower();
    const double grams = nonNegativeAmount(line.gramsPerKg);
    if (meta.fromMetadata && meta.relevant) {
        const double active = grams * meta.activeFraction;
        if (meta.role == QLatin1String("humectant")) {
            if (id == QLatin1String("propylene_glycol") || isPropyleneGlycolIngredient(name))
                return 0.7 * active;
            if (id == QLatin1String("glycerin") || isGlycerinName(name))
                return 0.8 * active;
        } else if (meta.role == QLatin1String("salt")) {
            return 0.5 * active;
        } else if (meta.role == QLatin1String("preservative")) {
            // Tested ahead of sorbate, so a preservative whose name mentions both benzoate and
            // sorbate has no power.
            if (id == QLatin1String("sodium_benzoate") || isBenzoateName(name))
                return 0.0;
            if (id == QLatin1String("calcium_propionate") || id.contains(QLatin1String("propionate")))
                return 0.0;
            if (id == QLatin1String("potassium_sorbate") || isPotassiumSorbateIngredient(name))
                return 2.0 * active;
            return 0.0;
        }
    }
    // Reached without a block, and also with one whose role has no coefficient, such as
    // "acidifier" or a humectant that is neither glycol nor glycerin. The active fraction is not
    // applied here.
    return wordRulePower(name, grams);
}

namespace {

/** The preservation word tests of one lower-cased line name. */
struct PreservationNameWords
{
    bool propyleneGlycol = false;
    bool glycerin = false;
    bool salt = false;
    bool sorbate = false;
    bool benzoate = false;
};

// Every shelf, moisture and copy stage classifies the same lines' names:
// the word tests are remembered by name for every thread.
PreservationNameWords preservationNameWords(const QString &name)
{
    static SharedMemo<PreservationNameWords> memo;
    // The key is the exact text, so callers pass the lower-cased name that the tests expect.
    return memo.get(name, [&] {
        PreservationNameWords words;
        words.propyleneGlycol = isPropyleneGlycolIngredient(name);
        words.glycerin = PreservationSystem::isGlycerinName(name);
        words.salt = isSaltIngredient(name);
        words.sorbate = isPotassiumSorbateIngredient(name);
        words.benzoate = PreservationSystem::isBenzoateName(name);
        return words;
    });
}

} // namespace

namespace {

/**
 * How `linePower` turns a line's grams into power, decided by its texts and
 * metadata alone: a metadata coefficient on the active grams, or the word rules
 * on the full grams.
 */
struct PowerRule
{
    // Selects which of the other two members counts: `coefficient` when true, `words` when false.
    bool fromMetadata = false;
    double coefficient = 0.0;
    PreservationNameWords words;
};

// Repeats the tests of `linePower` in the same order, but returns the rule instead of the product.
// A change to a coefficient or to the order belongs in both, or `classifyLine` and `linePower`
// will disagree on the same line.
PowerRule powerRule(const PreservationLineMeta &meta, const QString &lowerName, const QString &lowerId)
{
    PowerRule rule;
    if (meta.fromMetadata && meta.relevant) {
        // Setting the flag together with the value keeps a deliberate coefficient of 0.0 distinct
        // from "no metadata rule", which would send the line to the word tests.
        const auto coefficient = [&rule](double value) {
            rule.fromMetadata = true;
            rule.coefficient = value;
            return rule;
        };
        if (meta.role == QLatin1String("humectant")) {
            if (lowerId == QLatin1String("propylene_glycol") || isPropyleneGlycolIngredient(lowerName))
                return coefficient(0.7);
            if (lowerId == QLatin1String("glycerin") || PreservationSystem::isGlycerinName(lowerName))
                return coefficient(0.8);
        } else if (meta.role == QLatin1String("salt")) {
            return coefficient(0.5);
        } else if (meta.role == QLatin1String("preservative")) {
            if (lowerId == QLatin1String("sodium_benzoate") || PreservationSystem::isBenzoateName(lowerName))
                return coefficient(0.0);
            if (lowerId == QLatin1String("calcium_propionate") || lowerId.contains(QLatin1String("propionate")))
                return coefficient(0.0);
            if (lowerId == QLatin1String("potassium_sorbate") || isPotassiumSorbateIngredient(lowerName))
                return coefficient(2.0);
            return coefficient(0.0);
        }
    }
    rule.words = preservationNameWords(lowerName);
    return rule;
}

double applyPowerRule(const PowerRule &rule, const PreservationLineMeta &meta, double grams)
{
    if (rule.fromMetadata) {
        // Benzoate and propionate end with a plain zero, as in `linePower`; multiplying 0 by an
        // infinite amount would give NaN.
        if (rule.coefficient == 0.0)
            return 0.0;
        const double active = grams * meta.activeFraction;
        return rule.coefficient * active;
    }
    // Same arithmetic as `wordRulePower`, using remembered word tests; the two have to stay equal.
    if (rule.words.propyleneGlycol)
        return 0.7 * grams;
    double power = 0.0;
    if (rule.words.glycerin)
        power += 0.8 * grams;
    if (rule.words.salt)
        power += 0.5 * grams;
    if (rule.words.sorbate)
        power += 2.0 * grams;
    return power;
}

/** Which branch of `classifyLine` a line takes. */
enum class PreservationBranch { PropyleneGlycol, Glycerin, Salt, Sorbate, Benzoate, Other };

/** Everything `classifyLine` decides from a line's texts and its row, without its amount. */
struct LineClassRule
{
    PreservationLineMeta meta;
    PreservationBranch branch = PreservationBranch::Other;
    // Set only on the salt branch.
    bool seaSalt = false;
    PowerRule power;
};

// Branches are tested in a fixed order (propylene glycol, glycerin, salt, sorbate, benzoate) and
// the first match returns. The word tests count even when a block is present, so a name can choose
// the branch against the block's role. The power rule is settled before the first return, so each
// branch carries one.
LineClassRule lineClassRule(const RecipeLine &line, const Ingredient *ingredient)
{
    LineClassRule rule;
    const QString name = line.name.toLower();
    const QString id = classificationId(line, ingredient);
    rule.meta = PreservationSystem::lineMeta(line, ingredient);
    const PreservationLineMeta &meta = rule.meta;
    const bool metaRole = meta.fromMetadata;
    // `linePower` with the classification id, as this rule's id is already trimmed and lower-cased.
    const QString powerId = id.isEmpty() ? line.ingredientId.trimmed().toLower() : id;
    rule.power = powerRule(meta, name, powerId);

    const PreservationNameWords words = preservationNameWords(name);
    if ((metaRole && meta.role == QLatin1String("humectant") && id == QLatin1String("propylene_glycol"))
        || words.propyleneGlycol) {
        rule.branch = PreservationBranch::PropyleneGlycol;
        return rule;
    }
    if ((metaRole && meta.role == QLatin1String("humectant") && id == QLatin1String("glycerin"))
        || words.glycerin) {
        rule.branch = PreservationBranch::Glycerin;
        return rule;
    }
    // The block's salt role is enough by itself, whereas the humectant role also needs a known id
    // or a matching name.
    if ((metaRole && meta.role == QLatin1String("salt")) || words.salt) {
        rule.branch = PreservationBranch::Salt;
        rule.seaSalt = id == QLatin1String("sea_salt") || name.contains(QLatin1String("sea"));
        return rule;
    }

    // A preservative block with a known id decides between the sorbate and the
    // benzoate branch before the name is consulted.
    bool forcedSorbate = false;
    // Keeps a benzoate or propionate block out of the sorbate branch even if the name mentions
    // sorbate. A propionate then ends as `Other`, unless its name contains "benzo".
    bool skipSorbate = false;
    if (metaRole && meta.role == QLatin1String("preservative")) {
        if (id == QLatin1String("sodium_benzoate") || id == QLatin1String("calcium_propionate"))
            skipSorbate = true;
        else if (id == QLatin1String("potassium_sorbate"))
            forcedSorbate = true;
    }
    if (!skipSorbate && (forcedSorbate || words.sorbate)) {
        rule.branch = PreservationBranch::Sorbate;
        return rule;
    }
    if ((metaRole && id == QLatin1String("sodium_benzoate")) || words.benzoate) {
        rule.branch = PreservationBranch::Benzoate;
        return rule;
    }
    return rule;
}

// Every shelf, moisture and copy stage classifies the same lines: the rule
// follows from the line's texts and its catalog row, so it is remembered per
// catalog preparation for a row of the analysed catalog, and by the texts
// alone for a line without a row.
LineClassRule rememberedLineClassRule(const RecipeLine &line, const Ingredient *ingredient)
{
    using TextKey = std::pair<QString, QString>;
    // Without a row the rule reads nothing but the line's name and id, so these two make a
    // complete key.
    if (!ingredient) {
        static SharedMemo<LineClassRule, TextKey> memo;
        return memo.get(TextKey{line.name, line.ingredientId}, [&] { return lineClassRule(line, nullptr); });
    }
    const PreparedCatalog *prepared = PreparedCatalogScope::holding(ingredient);
    // An ingredient that belongs to no prepared catalog has no row position to use as a key, so
    // its rule is worked out afresh.
    if (!prepared)
        return lineClassRule(line, ingredient);
    using Key = std::pair<qsizetype, TextKey>;
    const auto memo = prepared->attachment<PreparedRowMemo<LineClassRule, Key>>(
        [] { return std::make_shared<const PreparedRowMemo<LineClassRule, Key>>(); });
    // The row position is part of the key because the same line texts can be classified against
    // different rows, whose blocks may differ.
    return memo->get(Key{prepared->positionOf(ingredient), TextKey{line.name, line.ingredientId}},
                     [&] { return lineClassRule(line, ingredient); });
}

} // namespace

PreservationLineClass PreservationSystem::classifyLine(const RecipeLine &line, const Ingredient *ingredient)
{
    PreservationLineClass result;
    const double amount = nonNegativeAmount(line.gramsPerKg);
    // Leaves before the gate can be set: a sorbate line of 0 g does not count as a preservative
    // being present.
    if (amount <= kPresenceThreshold)
        return result;

    const LineClassRule rule = rememberedLineClassRule(line, ingredient);
    const PreservationLineMeta &meta = rule.meta;
    const double active = meta.fromMetadata ? amount * meta.activeFraction : amount;
    switch (rule.branch) {
    case PreservationBranch::PropyleneGlycol:
        result.propyleneGlycolMl = active;
        result.humectantMl = active;
        break;
    case PreservationBranch::Glycerin:
        result.glycerinMl = active;
        result.humectantMl = active;
        break;
    case PreservationBranch::Salt:
        result.saltG = active;
        result.seaSalt = rule.seaSalt;
        break;
    case PreservationBranch::Sorbate:
        result.potassiumSorbateG = active;
        result.preservativeGate = true;
        break;
    case PreservationBranch::Benzoate:
        // A benzoate only signals that a preservative is present.
        result.preservativeGate = true;
        // Returning here skips the power step, so `power` stays 0 whatever the rule holds.
        return result;
    case PreservationBranch::Other:
        break;
    }
    // Takes the full amount, not `active`, because `applyPowerRule` applies the active fraction
    // itself. With 20 g at a fraction of 0.5 and a coefficient of 0.7, passing `active` would give
    // 3.5 instead of 7.
    result.power = applyPowerRule(rule.power, meta, amount);
    return result;
}

bool PreservationSystem::hasFormulatedShelfStabilization(const QList<RecipeLine> &lines,
                                                         const QList<Ingredient> *catalog)
{
    double propyleneGlycolMl = 0.0;
    double glycerinMl = 0.0;
    for (const RecipeLine &line : lines) {
        const PreservationLineClass cls
            = classifyLine(line, ShelfLifeEstimator::findCatalogIngredientForLine(catalog, line));
        // One sorbate or benzoate line settles the answer, whatever its amount above the presence
        // threshold.
        if (cls.preservativeGate)
            return true;
        propyleneGlycolMl += cls.propyleneGlycolMl;
        glycerinMl += cls.glycerinMl;
    }
    // Active amounts add up across lines, but each humectant has to reach its own limit: glycol
    // lines of 40 and 25 pass with 65, while 50 of glycol beside 70 of glycerin does not.
    return propyleneGlycolMl >= 60.0 || glycerinMl >= 80.0;
}
