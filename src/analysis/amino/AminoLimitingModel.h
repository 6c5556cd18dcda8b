#pragma once

#include "analysis/results/AminoLimitingResult.h"
#include "analysis/amino/AminoModelTypes.h"
#include "analysis/results/FreeAminoSignalResult.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/RecipeLine.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class AminoCatalogIndex;
struct InsightConfig;
struct Recipe;

/**
 * The limiting amino-acid model: which essential amino groups of a recipe's
 * dry-mix protein fall shortest of the reference pattern, where the amino data
 * comes from and how far it can be trusted, and how strong the recipe's free amino
 * and peptide signal is. Stateless functions on value records; the only process
 * state is constant tables and a once-flag of the start-up diagnostics, all safe
 * to use from several threads. Texts are translated in the context
 * "AminoLimitingModel".
 *
 * Diagnostics switches (set to any value): "QVN_DEBUG_AMINO_LIMIT" (the limiting
 * pass), "QVN_DEBUG_AMINO_DATA" (profile resolution, sources, breakdown, free
 * amino signal), "QVN_DEBUG_AMINO_AUDIT" (one catalog audit per process).
 */
class AminoLimitingModel
{
    Q_DECLARE_TR_FUNCTIONS(AminoLimitingModel)
public:
    AminoLimitingModel() = delete;

    // --- Limiting analysis -------------------------------------------------

    /** The limiting analysis of `recipe`'s dry lines; forwards to `compute`. */
    static AminoLimitingResult analyze(const Recipe &recipe, const QList<InventoryIngredientRow> &rows,
                                       const InsightConfig &config);
    /**
     * The limiting analysis. Only dry lines count; each adds its protein
     * (catalog percentage, else the row's, else 0) with the resolved profile of
     * its catalog ingredient or an estimate from its text. A recipe without dry
     * protein gives a result that is not valid, with a warning. Never fails.
     */
    static AminoLimitingResult compute(const Recipe &recipe, const QList<InventoryIngredientRow> &rows,
                                       const InsightConfig &config);

    /**
     * Ten group values from a resolved profile's twelve values; methionine and
     * cysteine, phenylalanine and tyrosine are summed where present. `usable`
     * receives whether at least four groups are present.
     */
    static AminoGroupProfile toGroupValues(const ResolvedAminoProfile &profile, bool *usable);

    /** Appends the low-confidence and missing-data warnings when they apply (never twice). */
    static void addDataWarnings(AminoLimitingResult &result);

    /** Translated severity of a group ratio: "Strong limitation" below 0.75 ... "No major limitation". */
    static QString severityText(double ratio);
    /**
     * The shown name of an essential amino group in the interface language.
     * `storedName` is the English name the result keeps ("Phenylalanine +
     * Tyrosine"), which stays the key of finding ids and logs; a name outside
     * the group table comes back unchanged.
     */
    static QString groupDisplayName(const QString &storedName);
    /** Translated label of an average confidence: "High" from 0.75 down to "Unknown" below 0.15. */
    static QString confidenceLabelFor(double avgConfidence);

    // --- Group breakdown ---------------------------------------------------

    /**
     * Fills `groupBreakdown` and `breakdownLimited` of `result`: contributors,
     * diluters and good sources of each limiting group. `ratios` are the ten group
     * ratios by index; weak data (coverage below 0.4 or confidence below 0.45)
     * gives only the most limiting group without detail.
     */
    static void buildGroupBreakdown(AminoLimitingResult &result, const QList<int> &limitingIndexes,
                                    const std::array<double, kEssentialGroupCount> &ratios,
                                    const QList<AminoLineContribution> &lineContributions,
                                    double totalProteinMass);

    /** The good-source texts of a group key (at most four); empty for an unknown key. */
    static QStringList essentialReference(const QString &groupKey);

    // --- Source summary ----------------------------------------------------

    /** Translated kinds of sources present, joined by " / ", or "insufficient amino data". */
    static QString sourceLabel(int measured, int literature, int estimated, int fallback);
    /** "Measured", "Literature", "Estimated", "BucketFallback" or "Unknown" (not translated). */
    static QString sourceTierName(AminoSourceTier tier);
    /** The trimmed reference; a web address longer than 60 characters is cut to 57 and "...". */
    static QString shortSourceReference(const QString &text);
    /** Fills the dominant source type, the source list and the primary reference of `result`. */
    static void sourceSummary(AminoLimitingResult &result, const AminoSourceMasses &masses,
                              const QList<AminoSourceEntry> &entries);
    /** The three insight trace lines (only with "QVN_DEBUG_AMINO_DATA"). */
    static void logInsightSummary(const AminoLimitingResult &result);

    // --- Line ingredient resolution ----------------------------------------

    /**
     * The catalog ingredient of a line's id and name: by the id's canonical key
     * (or its alias), else by the name's canonical key, plain word form or alias.
     * nullptr without catalog or match. The pointer refers into `catalog`.
     */
    static const Ingredient *findCatalogIngredient(const IngredientCatalog *catalog, const QString &ingredientId,
                                                   const QString &name);
    /** As above with the catalog's index already at hand. */
    static const Ingredient *findCatalogIngredient(const IngredientCatalog &catalog, const AminoCatalogIndex &index,
                                                   const QString &ingredientId, const QString &name);
    /**
     * The second lookup: the candidate keys of the line's id and name and of its
     * row, else the catalog entry at the line's index. `row` may be null.
     */
    static const Ingredient *findCatalogIngredientFallback(const IngredientCatalog *catalog, const RecipeLine &line,
                                                           const InventoryIngredientRow *row);
    /** As above with the catalog's index already at hand. */
    static const Ingredient *findCatalogIngredientFallback(const IngredientCatalog &catalog,
                                                           const AminoCatalogIndex &index, const RecipeLine &line,
                                                           const InventoryIngredientRow *row);
    /**
     * Appends a space and the hint of the first exact candidate key of `text` that
     * `hints` holds; nothing for an empty text or no hint.
     */
    static void appendIngredientHint(const QHash<QString, QString> *hints, const QString &text, QString &lineText);

    // --- Profile resolution ------------------------------------------------

    /**
     * The amino profile of a catalog ingredient with its tier, kind, capped
     * confidence and protein class: its own usable values, else (with a catalog)
     * the whole resolution of an active reference ingredient, else an
     * ingredient-specific estimate, else the class fallback profile.
     */
    static ResolvedAminoProfile resolveAminoProfile(const Ingredient &ingredient, const IngredientCatalog *catalog);
    /** As above, looking the reference up through `index` (which must describe `catalog`). */
    static ResolvedAminoProfile resolveAminoProfile(const Ingredient &ingredient, const IngredientCatalog *catalog,
                                                    const AminoCatalogIndex *index);
    /** Lowers `profile.confidence` to the cap of its tier and the ingredient's source type. */
    static void applySourceConfidenceCap(ResolvedAminoProfile &profile, const Ingredient &ingredient);
    /** The class fallback profile of a bucket id 1 to 9; nothing for any other id. */
    static std::optional<AminoGroupProfile> classFallbackProfile(int bucketId);
    /** Bucket id of a protein source class for the class fallback profile. */
    static int bucketOfProteinClass(ProteinSourceClass proteinClass);

    // --- Protein source classification -------------------------------------

    /** id, name, category, functional tags, tag text and functional role, joined by blanks, lower-cased. */
    static QString classificationText(const Ingredient &ingredient);
    /** The protein source class of an ingredient from its texts, category, unit and protein. */
    static ProteinSourceClass classifyProteinSource(const Ingredient &ingredient);
    /** As above with the classification text already built. */
    static ProteinSourceClass classifyProteinSource(const Ingredient &ingredient, const QString &text);
    /**
     * The protein bucket of a lower-cased text; "generic_protein" when no keyword
     * matches and `proteinAmount` is above 1e-9, else id 0.
     */
    static ProteinBucket proteinBucketOf(const QString &lowerText, double proteinAmount);
    /**
     * The ingredient-specific profile a lower-cased text names, or nothing. With a
     * match and `keyText` given, `keyText` becomes "ingredient_specific:" and the key.
     */
    static std::optional<AminoGroupProfile> ingredientSpecificProfile(const QString &lowerText,
                                                                      QString *keyText = nullptr);

    // --- Free amino and peptide signal -------------------------------------

    /**
     * The free amino and peptide leakage signal: dry lines of free amino
     * compounds, hydrolysates and soluble peptide sources, plus liquid
     * hydrolysates. Never fails; no contributor gives signal 0, "Low".
     */
    static FreeAminoSignalResult freeAminoSignal(const Recipe &recipe, const QList<InventoryIngredientRow> &rows,
                                                 const InsightConfig &config);
    /** How a catalog ingredient contributes to the signal, from its profile kind and classification text. */
    static FreeAminoContributorType freeAminoContributorType(const Ingredient &ingredient, AminoProfileKind kind,
                                                             const QString &lowerText);

    // --- Audit ---------------------------------------------------------------

    /** One "[AMINO_AUDIT]" line on how much amino-relevant data `catalog` carries (may be null). */
    static void auditAminoData(const IngredientCatalog *catalog);

    /** The start-up diagnostics' once-flag, cleared again; for tests only. */
    static void resetDiagnosticsOnceForTest();
};

/**
 * True when some non-empty keyword of `keywords` occurs in `text` (case-sensitive
 * substring test, keywords in list order).
 */
bool containsAnyKeyword(QStringView text, std::initializer_list<QStringView> keywords);

/** The key of a protein source class, e.g. "MarineFish"; "Unknown" outside 1 to 12. */
QString proteinSourceClassKey(ProteinSourceClass proteinClass);

/** A line that never counts as dry-mix protein: not dry, or propylene glycol by name. */
bool isExcludedFromDryProtein(const RecipeLine &line);

/** True when an ingredient can never add to the free amino signal. */
bool isExcludedFromFreeAminoSignal(const Ingredient &ingredient, AminoProfileKind kind, const QString &lowerText);
/** True for yeast extracts, predigested marine meals and similar soluble peptide sources. */
bool isSolublePeptideSource(const Ingredient &ingredient, AminoProfileKind kind, const QString &lowerText);
/** True for the listed soluble protein ids (compared trimmed and lower-cased). */
bool isSolubleProteinIngredientId(const QString &id);
/** "none", "hydrolysate", "free_amino" or "soluble_peptide". */
QString freeAminoContributorTypeKey(FreeAminoContributorType type);

/** Cap, gram scale and minimum protein factor of an ingredient's contributions of `type`. */
FreeAminoScale freeAminoScaleFor(const Ingredient &ingredient, FreeAminoContributorType type);
/**
 * The contribution, 0 to 1, of `amount` (g/kg or ml/kg) of an ingredient with
 * solubility `solubility` (0..1) and protein percentage `protein`.
 */
double freeAminoContribution(const Ingredient &ingredient, FreeAminoContributorType type, double amount,
                             double solubility, double protein);
