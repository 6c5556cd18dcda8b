// The free amino and peptide signal of a recipe and the contributor test of one
// ingredient: free amino compounds, hydrolysates and soluble peptide sources.
#include "analysis/amino/AminoLimitingModel.h"

#include "analysis/catalogprep/CarriedRowMemo.h"
#include "analysis/catalogprep/PreservationWords.h"
#include "analysis/catalogprep/RowDisplayNames.h"
#include "analysis/amino/AminoCatalogIndex.h"
#include "analysis/amino/AminoModelInternals.h"
#include "analysis/amino/AminoText.h"
#include "analysis/amino/AminoTrace.h"
#include "analysis/results/InsightConfig.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/KeywordMatch.h"
#include "core/Recipe.h"
#include "core/SharedMemo.h"

#include <QSet>

#include <algorithm>
#include <QLocale>

namespace {

// The unit is trimmed and compared without regard to case, so " ML " counts as millilitres; a
// written-out unit does not.
bool isMillilitreUnit(const Ingredient &ingredient)
{
    return ingredient.unit.trimmed().compare(QLatin1String("ml"), Qt::CaseInsensitive) == 0;
}

// Translated wording for the contributor list shown to the user. The trace takes
// freeAminoContributorTypeKey instead, whose ids do not change with the language.
QString contributorTypeLabel(FreeAminoContributorType type)
{
    switch (type) {
    case FreeAminoContributorType::Hydrolysate:
        return AminoLimitingModel::tr("hydrolysate");
    case FreeAminoContributorType::FreeAmino:
        return AminoLimitingModel::tr("free amino compound");
    case FreeAminoContributorType::SolublePeptide:
        return AminoLimitingModel::tr("soluble peptide");
    case FreeAminoContributorType::None:
        break;
    }
    return {};
}

// Each upper bound belongs to the lower band: 0.40 is still "Moderate", 0.41 is "Strong".
QString intensityLabel(double signal)
{
    if (signal <= 0.15)
        return AminoLimitingModel::tr("Low");
    if (signal <= 0.40)
        return AminoLimitingModel::tr("Moderate");
    if (signal <= 0.70)
        return AminoLimitingModel::tr("Strong");
    return AminoLimitingModel::tr("Very Strong");
}

/** What the two passes learn of one line's catalog ingredient. */
struct LineSource
{
    // Null when the line leads to no catalog ingredient. The type then stays None, so a caller
    // that has ruled out None may dereference this pointer without another test.
    const Ingredient *ingredient = nullptr;
    FreeAminoContributorType type = FreeAminoContributorType::None;
    double protein = 0.0;
    double solubility = 0.0;
};

// Derives both the profile kind and the search text from the ingredient alone. No recipe line or
// inventory row may enter here, because classifyLine remembers the result per catalog row.
FreeAminoContributorType contributorTypeOf(const Ingredient &ingredient)
{
    return AminoInternal::freeAminoContributorType(ingredient, IngredientAmino::inferProfileKind(ingredient),
                                                   AminoText(AminoLimitingModel::classificationText(ingredient)));
}

// Resolves a line to its catalog ingredient and gathers what the contribution formula needs. Any
// failure on the way returns a source of type None, which both passes of freeAminoSignal skip.
LineSource classifyLine(const RecipeLine &line, const QList<InventoryIngredientRow> &rows,
                        const InsightConfig &config, const AminoCatalogIndex *index)
{
    LineSource source;
    const IngredientCatalog *catalog = config.catalog;
    if (!catalog || !index)
        return source;
    const InventoryIngredientRow *row = inventoryRowForIndex(rows, line.ingredientIndex);
    source.ingredient = AminoLimitingModel::findCatalogIngredientFallback(*catalog, *index, line, row);
    if (!source.ingredient)
        return source;
    const Ingredient &ingredient = *source.ingredient;
    // The type is a keyword classification of the row alone: remembered for
    // the catalog's preparation, for every thread.
    const qsizetype catalogRow = AminoInternal::preparedRowOf(config, ingredient);
    // The memo is keyed by the prepared row number. A negative number offers no key, so the type
    // is then worked out directly.
    if (catalogRow >= 0) {
        static CarriedRowMemo<qsizetype, FreeAminoContributorType> memo;
        source.type = memo.get(
            *config.preparedCatalog, *catalog, nullptr, catalogRow, [&] { return contributorTypeOf(ingredient); },
            [&](FreeAminoContributorType) {
                // The classification reads no row but its own, so this is the one row reported as
                // its dependency. A rule that looked at another row would have to add that row
                // here.
                CatalogRowReads reads;
                reads.rows.append(catalogRow);
                return reads;
            },
            [](FreeAminoContributorType &, const Ingredient *, const Ingredient *) {});
    } else {
        source.type = contributorTypeOf(ingredient);
    }
    // Protein stays outside the memo because it is also given the inventory row, which the memo's
    // key does not cover.
    source.protein = AminoInternal::proteinPercentOf(source.ingredient, row);
    // A missing solubility counts as 0. A hydrolysate or peptide source then contributes 0, yet
    // its line is still listed and counted as a contributor.
    source.solubility = std::clamp(ingredient.solubility.valueOr(0.0), 0.0, 1.0);
    return source;
}

} // namespace

// An id in this set has two effects: excludedFromSignal keeps it before looking at category or
// keywords, and solublePeptideSource accepts it without checking solubility or protein. The id is
// trimmed and lower-cased before the lookup, so a new entry must be lower case to be found.
bool isSolubleProteinIngredientId(const QString &id)
{
    static const QSet<QString> ids = {
        QStringLiteral("liquid_yeast"),
        QStringLiteral("liquid_yeast_extract"),
        QStringLiteral("rna_yeast_extract"),
        QStringLiteral("yeast_culture_brocacel"),
        QStringLiteral("yeast_extract_powder"),
        QStringLiteral("yeast_hydrolysate"),
        QStringLiteral("soluble_yeast_extract"),
        QStringLiteral("amino_peptide_liquid"),
        QStringLiteral("fermented_fish_extract"),
        QStringLiteral("fermented_soy_extract"),
        QStringLiteral("corn_steep_liquor_liquid"),
        QStringLiteral("corn_steep_liquor_powder"),
        QStringLiteral("yeast_extract_brocacel"),
        QStringLiteral("brewers_yeast"),
        QStringLiteral("autolysed_yeast"),
        QStringLiteral("predigested_marine_meal"),
        QStringLiteral("pre_digested_fishmeal"),
    };
    return ids.contains(id.trimmed().toLower());
}

namespace {

// The order of the tests decides. Single amino acids, listed ids and hydrolysate estimates are
// kept first, so a hydrolysate filed under a flavour category still counts; only the rest is
// judged by oil flag, category and text.
bool excludedFromSignal(const Ingredient &ingredient, AminoProfileKind kind, const AminoText &t)
{
    if (ingredient.isSingleAminoAcid() || kind == AminoProfileKind::FreeAminoCompound)
        return false;
    if (isSolubleProteinIngredientId(ingredient.id))
        return false;
    if (kind == AminoProfileKind::HydrolysateEstimate)
        return false;
    if (ingredient.isOil)
        return true;
    const QString category = ingredient.category.trimmed().toLower();
    // "oil" as a word start: "Oils" is an oil category, "Boilie mixes" is not.
    if (containsAnyKeyword(category, {u"flavour", u"flavor", u"sweetener", u"preserv", u"mineral", u"colour",
                                      u"color"})
        || containsWordStart(category, u"oil"))
        return true;
    // A liquid food is settled here for good. It stays only with one of these words in its text,
    // and the keyword tests further down, such as "betaine" or "glutamate", are not reached.
    if (category.contains(QLatin1String("liquid food")))
        return !t.hasAny({"yeast", "ferment", "peptide", "hydrolysate", "hydrolysed", "hydrolyzed", "extract",
                          "steep liquor", "corn steep"});
    // "msg" as a whole word: it must not fire inside unrelated words.
    if (t.hasAny({"flavour", "flavor", "sweetener", "preservative", "mineral", "colour", "color", "betaine", "dmpt",
                  "glutamate"})
        || containsWord(t.text(), u"msg"))
        return true;
    // Nucleotides are excluded unless the text also names a yeast extract or RNA yeast as their
    // source.
    if (t.has("nucleotide"))
        return !t.hasAny({"yeast extract", "rna yeast", "yeast_extract"});
    // Not being excluded does not make an ingredient a contributor; freeAminoContributorType still
    // needs a positive match.
    return false;
}

// Accepts on three levels: a listed id, then a telling phrase in the text, then a weaker word
// backed by solubility and protein values. Hydrolysates and free amino compounds are refused at
// once because they have contributor types of their own.
bool solublePeptideSource(const Ingredient &ingredient, AminoProfileKind kind, const AminoText &t)
{
    if (kind == AminoProfileKind::HydrolysateEstimate || kind == AminoProfileKind::FreeAminoCompound)
        return false;
    // freeAminoContributorType has already made this test, but isSolublePeptideSource comes in
    // directly and depends on it.
    if (excludedFromSignal(ingredient, kind, t))
        return false;
    if (isSolubleProteinIngredientId(ingredient.id))
        return true;
    if (t.hasAny({"yeast extract", "liquid yeast", "rna yeast", "yeast culture", "autolysed yeast", "autolyzed yeast",
                  "corn steep", "steep liquor", "cpsp", "predigested", "pre-digested", "fermented fish",
                  "soluble extract", "soluble marine", "soluble fish"}))
        return true;
    const double solubility = std::clamp(ingredient.solubility.valueOr(0.0), 0.0, 1.0);
    const double protein = ingredient.protein.valueOr(0.0);
    const bool yeast = t.has("yeast") || t.has("brocacel");
    // Yeast gets lower thresholds. With "extract" in the text, solubility 0.6 and protein 16 are
    // enough for a yeast row but fail the 0.7 and 20 asked of others. Missing values count as 0
    // and fail both.
    return solubility >= (yeast ? 0.5 : 0.7) && protein >= (yeast ? 15.0 : 20.0)
           && t.hasAny({"extract", "peptide", "soluble", "ferment"});
}

} // namespace

// `lowerText` must already be lower case: the keywords are lower case and the search is
// case-sensitive. The same holds for the other entry points that take a plain string.
bool isExcludedFromFreeAminoSignal(const Ingredient &ingredient, AminoProfileKind kind, const QString &lowerText)
{
    return excludedFromSignal(ingredient, kind, AminoText(lowerText));
}

bool isSolublePeptideSource(const Ingredient &ingredient, AminoProfileKind kind, const QString &lowerText)
{
    return solublePeptideSource(ingredient, kind, AminoText(lowerText));
}

QString freeAminoContributorTypeKey(FreeAminoContributorType type)
{
    switch (type) {
    case FreeAminoContributorType::Hydrolysate:
        return QStringLiteral("hydrolysate");
    case FreeAminoContributorType::FreeAmino:
        return QStringLiteral("free_amino");
    case FreeAminoContributorType::SolublePeptide:
        return QStringLiteral("soluble_peptide");
    case FreeAminoContributorType::None:
        break;
    }
    return QStringLiteral("none");
}

// For callers that hold a plain string. Each call converts the text to Latin-1 again, so code that
// already has an AminoText should use the AminoInternal overload.
FreeAminoContributorType AminoLimitingModel::freeAminoContributorType(const Ingredient &ingredient,
                                                                      AminoProfileKind kind,
                                                                      const QString &lowerText)
{
    return AminoInternal::freeAminoContributorType(ingredient, kind, AminoText(lowerText));
}

// The first match wins, in the order exclusion, free amino, hydrolysate, soluble peptide. A single
// amino acid whose kind is a hydrolysate estimate is therefore still FreeAmino, and each
// ingredient feeds exactly one of the three scores.
FreeAminoContributorType AminoInternal::freeAminoContributorType(const Ingredient &ingredient, AminoProfileKind kind,
                                                                 const AminoText &text)
{
    if (excludedFromSignal(ingredient, kind, text))
        return FreeAminoContributorType::None;
    if (kind == AminoProfileKind::FreeAminoCompound || ingredient.isSingleAminoAcid())
        return FreeAminoContributorType::FreeAmino;
    // The source classification is consulted only when the profile kind has not already settled
    // the matter, and catches hydrolysates that the kind does not mark.
    if (kind == AminoProfileKind::HydrolysateEstimate || classifyProteinSource(ingredient, text) == ProteinSourceClass::Hydrolysate)
        return FreeAminoContributorType::Hydrolysate;
    if (solublePeptideSource(ingredient, kind, text))
        return FreeAminoContributorType::SolublePeptide;
    return FreeAminoContributorType::None;
}

FreeAminoScale freeAminoScaleFor(const Ingredient &ingredient, FreeAminoContributorType type)
{
    const bool millilitres = isMillilitreUnit(ingredient);
    // Takes the catalog's protein value, not the one worked out with the inventory row for the
    // contribution. A missing value counts as 0 and so selects the low-protein scale.
    const bool lowProtein = std::max(0.0, ingredient.protein.valueOr(0.0)) < 8.0;
    switch (type) {
    case FreeAminoContributorType::Hydrolysate:
        if (millilitres)
            return {32.0, 0.72, 0.25};
        if (lowProtein)
            return {28.0, 0.4, 0.25};
        return {60.0, 1.0, 0.25};
    case FreeAminoContributorType::SolublePeptide:
        // Low protein is tested before the unit here, while hydrolysates test the unit first. A
        // peptide source in ml with 5 % protein gets the cap 35, a hydrolysate with the same data
        // the cap 32; swapping the tests would change such rows.
        if (lowProtein)
            return {35.0, 0.35, 0.3};
        if (millilitres)
            return {45.0, 0.68, 0.25};
        return {80.0, 1.0, 0.25};
    case FreeAminoContributorType::FreeAmino:
    case FreeAminoContributorType::None:
        break;
    }
    // Free amino compounds run on the default scale. Their contribution reads only its gram scale,
    // while the trace prints the default cap as well.
    return {};
}

// Expects solubility as 0..1 and protein in percent. Neither affects a free amino compound, and
// protein matters only for soluble peptides.
double freeAminoContribution(const Ingredient &ingredient, FreeAminoContributorType type, double amount,
                             double solubility, double protein)
{
    // Written as a negated comparison so that a NaN amount also returns 0.
    if (!(amount > 1e-9))
        return 0.0;
    const FreeAminoScale scale = freeAminoScaleFor(ingredient, type);
    double contribution = 0.0;
    switch (type) {
    case FreeAminoContributorType::Hydrolysate:
        // The cap is a divisor; the limit itself comes from the clamp at the end. 30 g/kg at
        // solubility 0.9 on the dry scale with cap 60 give 30 * 0.9 / 60 = 0.45.
        contribution = scale.gramScale * amount * solubility / scale.capGramsPerKg;
        break;
    case FreeAminoContributorType::FreeAmino:
        // No cap: 4 g per kg reach the full contribution.
        contribution = scale.gramScale * amount * 2.5 / 10.0;
        break;
    case FreeAminoContributorType::SolublePeptide: {
        const double p = protein / 50.0;
        // Protein of 50 % or more gets full weight, and less is weighted in proportion down to the
        // scale's floor. With 5 % protein, p is 0.1 and is raised to the low-protein floor of 0.3.
        const double factor = p > 1.0 ? 1.0 : std::max(scale.minProteinFactor, p);
        // 40 g/kg at solubility 0.8 with 25 % protein on the scale with cap 80: the factor is 0.5,
        // so 40 * 0.8 * 0.5 / 80 = 0.2.
        contribution = scale.gramScale * amount * solubility * factor / scale.capGramsPerKg;
        break;
    }
    case FreeAminoContributorType::None:
        break;
    }
    // One line cannot count for more than 1: 80 g/kg of a fully soluble dry hydrolysate would give
    // 1.33.
    return std::clamp(contribution, 0.0, 1.0);
}

bool isExcludedFromDryProtein(const RecipeLine &line)
{
    // Tested outside the memo, because the memo's key is the name alone and the same name may
    // stand on lines of different types.
    if (line.type != RecipeLineType::Dry)
        return true;
    // The same propylene glycol test as the dry nutrition, so both count the
    // same protein; a pure test of the name, remembered for every thread.
    static SharedMemo<bool> memo;
    return memo.get(line.name, [&] { return mentionsPropyleneGlycol(line.name.toLower()); });
}

// Collects contributors in two passes, dry lines first and then liquid and flavour lines, adds up
// their contributions per type and weights the three sums into the signal. The sorted contributor
// list serves the top entries only and does not affect the signal.
FreeAminoSignalResult AminoLimitingModel::freeAminoSignal(const Recipe &recipe,
                                                          const QList<InventoryIngredientRow> &rows,
                                                          const InsightConfig &config)
{
    using AminoTrace::fixed;
    const bool trace = AminoTrace::dataSwitchOn();
    const IngredientCatalog *catalog = config.catalog;
    // Held here for the whole call, since classifyLine receives only a raw pointer to the index.
    std::shared_ptr<const AminoCatalogIndex> index;
    if (catalog)
        index = AminoCatalogIndex::forCatalog(*catalog);

    FreeAminoSignalResult result;
    QList<FreeAminoContributor> contributors;

    for (int position = 0; position < recipe.items.size(); ++position) {
        const RecipeLine &line = recipe.items.at(position);
        if (isExcludedFromDryProtein(line))
            continue;
        const LineSource source = classifyLine(line, rows, config, index.get());
        if (source.type == FreeAminoContributorType::None)
            continue;
        const double amount = std::max(0.0, line.gramsPerKg);
        // Lines without an amount are dropped before anything is recorded, so they raise no count
        // and do not make the signal "detected".
        if (!(amount > 1e-9))
            continue;
        FreeAminoContributor contributor;
        contributor.name = AminoInternal::ingredientLabel(*source.ingredient);
        contributor.ingredient = source.ingredient;
        contributor.type = source.type;
        contributor.amount = amount;
        contributor.solubility = source.solubility;
        contributor.contribution
            = freeAminoContribution(*source.ingredient, source.type, amount, source.solubility, source.protein);
        contributor.position = position;
        contributors.append(contributor);
        if (trace) {
            // Looked up again for the trace because freeAminoContribution returns only the
            // finished number.
            const FreeAminoScale scale = freeAminoScaleFor(*source.ingredient, source.type);
            AminoTrace::write({QStringLiteral("[FREE_AMINO_CONTRIBUTOR]"), QStringLiteral("id="),
                               source.ingredient->id, QStringLiteral("ingredient="), contributor.name,
                               QStringLiteral("type="), freeAminoContributorTypeKey(source.type),
                               QStringLiteral("grams="), fixed(amount, 1), QStringLiteral("solubility="),
                               fixed(source.solubility, 2), QStringLiteral("cap_gkg="), fixed(scale.capGramsPerKg, 1),
                               QStringLiteral("gram_scale="), fixed(scale.gramScale, 2),
                               QStringLiteral("contribution="), fixed(contributor.contribution, 2)});
        }
        // These totals add plain amounts, without solubility or scale. The scores are built later
        // from the contributions instead.
        switch (source.type) {
        case FreeAminoContributorType::Hydrolysate:
            result.hydrolysateGrams += amount;
            ++result.hydrolysateCount;
            break;
        case FreeAminoContributorType::FreeAmino:
            result.freeAminoGrams += amount;
            ++result.freeAminoCount;
            break;
        case FreeAminoContributorType::SolublePeptide:
            result.solublePeptideGrams += amount;
            ++result.solublePeptideCount;
            break;
        case FreeAminoContributorType::None:
            break;
        }
    }

    // Only hydrolysates count from liquid and flavour lines; free amino compounds and peptide
    // sources there are passed over. No line is taken twice, since the first pass accepts dry
    // lines only.
    for (int position = 0; position < recipe.items.size(); ++position) {
        const RecipeLine &line = recipe.items.at(position);
        if (line.type != RecipeLineType::Liquid && line.type != RecipeLineType::Flavour)
            continue;
        const LineSource source = classifyLine(line, rows, config, index.get());
        if (source.type != FreeAminoContributorType::Hydrolysate)
            continue;
        const double amount = std::max(0.0, line.gramsPerKg);
        if (!(amount > 1e-9))
            continue;
        // Liquid amounts have their own total and count and stay out of hydrolysateGrams, but
        // their contributions join the same hydrolysate sum below.
        result.liquidHydrolysateMl += amount;
        ++result.liquidHydrolysateCount;
        FreeAminoContributor contributor;
        contributor.name = AminoInternal::ingredientLabel(*source.ingredient);
        contributor.ingredient = source.ingredient;
        contributor.type = source.type;
        contributor.amount = amount;
        contributor.solubility = source.solubility;
        contributor.contribution
            = freeAminoContribution(*source.ingredient, source.type, amount, source.solubility, source.protein);
        contributor.liquid = true;
        contributor.position = position;
        contributors.append(contributor);
    }

    double hydrolysate = 0.0;
    double freeAmino = 0.0;
    double peptide = 0.0;
    for (const FreeAminoContributor &c : std::as_const(contributors)) {
        if (c.type == FreeAminoContributorType::Hydrolysate)
            hydrolysate += c.contribution;
        else if (c.type == FreeAminoContributorType::FreeAmino)
            freeAmino += c.contribution;
        else if (c.type == FreeAminoContributorType::SolublePeptide)
            peptide += c.contribution;
    }
    result.peptideScore = std::clamp(peptide, 0.0, 1.0);
    result.freeScore = std::clamp(freeAmino, 0.0, 1.0);
    // Each sum is limited to 1 before it is weighted, so plenty of one type cannot stand in for
    // another: free amino alone reaches at most 0.30. With free 0.5, a hydrolysate sum of 1.4 and
    // peptide 0.2 the signal is 0.15 + 0.45 + 0.05 = 0.65, "Strong".
    result.signal = std::clamp(0.30 * result.freeScore + 0.45 * std::clamp(hydrolysate, 0.0, 1.0)
                                   + 0.25 * result.peptideScore,
                               0.0, 1.0);
    result.intensityLabel = intensityLabel(result.signal);
    // A contributor whose contribution is 0, for example for lack of a solubility value, is enough
    // to set this.
    result.detected = !contributors.isEmpty() || result.signal > 0.01;

    // A strict order (contribution, then amount, then line position): a fuzzy
    // equality is not transitive and would break the sort.
    std::stable_sort(contributors.begin(), contributors.end(),
                     [](const FreeAminoContributor &a, const FreeAminoContributor &b) {
                         if (a.contribution != b.contribution)
                             return a.contribution > b.contribution;
                         if (a.amount != b.amount)
                             return a.amount > b.amount;
                         return a.position < b.position;
                     });
    for (int i = 0; i < std::min<qsizetype>(4, contributors.size()); ++i) {
        const FreeAminoContributor &c = contributors.at(i);
        // Shown in the request's language; the user's own name stays as typed.
        const QString name = c.ingredient ? RowDisplayNames::displayNameIn(*c.ingredient, config.language) : c.name;
        // All four values go into one arg() call, which fills the markers in a single pass; a name
        // containing "%2" is therefore not expanded.
        result.topContributors.append(QStringLiteral("%1 \u2014 %2 %3, %4")
                                          .arg(name, QLocale(config.language.chosenCode()).toString(c.amount, 'f', 1),
                                               c.liquid ? QStringLiteral("ml/kg") : QStringLiteral("g/kg"),
                                               contributorTypeLabel(c.type)));
    }
    // Detected and weak can go together. 2 g/kg of a fully soluble dry hydrolysate contribute
    // 0.033, giving a signal of 0.015: detected, but with this note.
    if (!result.detected || result.signal <= 0.05)
        result.note = tr("Low free-amino / peptide signal detected.");

    if (trace) {
        AminoTrace::write({QStringLiteral("[FREE_AMINO_SIGNAL]"), QStringLiteral("recipe="), recipe.name,
                           QStringLiteral("signal="), fixed(result.signal, 2), QStringLiteral("intensity="),
                           result.intensityLabel});
        AminoTrace::write({QStringLiteral("[FREE_AMINO_SIGNAL_RESULT]"), QStringLiteral("hydro="),
                           fixed(result.hydrolysateGrams, 1), QStringLiteral("free="), fixed(result.freeAminoGrams, 1),
                           QStringLiteral("peptide="), fixed(result.solublePeptideGrams, 1), QStringLiteral("final="),
                           fixed(result.signal, 2), QStringLiteral("label="), result.intensityLabel});
    }
    return result;
}
