/*
 * Turns a recipe's lines and the catalog into one character profile. A first pass over the merged
 * lines resolves ingredients, drops empty amounts and sums dry and liquid mass. A second pass
 * classifies each kept line and adds its weighted strength to lane mass maps for the base, sensory
 * and functional groups. Those maps become group summaries, from which availability is chosen,
 * then clarity and complexity, and last confidence. That order matters, because each later step
 * reads the results and issue codes of the earlier ones. Nothing is kept between calls here except
 * what a given memo holds.
 */
#include "analysis/character/RecipeCharacterProfile.h"

#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/character/CharacterLanes.h"
#include "analysis/character/IngredientCharacterClassifier.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"

#include <algorithm>

namespace {

namespace Lane = CharacterLane;
namespace Level = CharacterParticipationLevel;
using namespace RecipeCharacter;

// Amounts up to this size count as nothing, and it is also the floor for denominators, so an empty
// dry or total mass never divides by zero.
constexpr double kEmpty = 1e-9;

// NaN fails both comparisons and comes out as 0, so a bad ratio cannot spread into the profile.
double clamp01(double value)
{
    return value > 1.0 ? 1.0 : (value >= 0.0 ? value : 0.0);
}

double positiveAmount(double grams)
{
    return grams > 0.0 ? grams : 0.0; // NaN and negative amounts take no part
}

/** What the passes need of one analysis line, worked out once. */
struct LineFacts
{
    // Points into the merged recipe copy held by computeProfile, so these facts must not outlive
    // that copy.
    const RecipeLine *line = nullptr;
    // Owned by the catalog index, which the caller's lookup keeps alive during the computation.
    const Ingredient *ingredient = nullptr; // null: unresolved
    // Above 0 for each stored line, since lines without a positive amount are dropped before they
    // are appended.
    double w = 0.0;
    QString unit;
    bool liquidUnit = false;
    // Stays at its defaults for an unresolved line, so the ingredient pointer has to be tested
    // before this is used.
    IngredientCharacterParticipation participation;
};

// The caller supplies the partial and low factors because base and functional lanes discount
// differently: 0.45 and 0.15 against 0.5 and 0.2. An unlisted level gives 0, which removes the
// line's strength.
double participationFactor(int level, double partial, double low)
{
    switch (level) {
    case Level::Full:
        return 1.0;
    case Level::Partial:
        return partial;
    case Level::Low:
        return low;
    default:
        return 0.0;
    }
}

// The threshold is inclusive, and an empty list gives false.
bool hasShareOf(const QList<CharacterLaneShare> &shares, int lane, double atLeast)
{
    return std::any_of(shares.cbegin(), shares.cend(),
                       [&](const CharacterLaneShare &s) { return s.lane == lane && s.share01 >= atLeast; });
}

// Scores do not follow a steady step per code: Mixed is 0.40, below Moderate at 0.55. Insufficient
// lands in the default, so it still scores 0.15 rather than 0.
double clarityScore(int clarity)
{
    switch (clarity) {
    case CharacterClarity::Clear:
        return 0.85;
    case CharacterClarity::Moderate:
        return 0.55;
    case CharacterClarity::Mixed:
        return 0.40;
    default:
        return 0.15;
    }
}

// Unknown falls to the default and scores 0, unlike the clarity and confidence scales, which
// bottom out at 0.15.
double complexityScore(int complexity)
{
    switch (complexity) {
    case CharacterComplexity::Simple:
        return 0.25;
    case CharacterComplexity::Layered:
        return 0.55;
    case CharacterComplexity::Complex:
        return 0.85;
    default:
        return 0.0;
    }
}

double confidenceScore(int confidence)
{
    switch (confidence) {
    case CharacterConfidence::High:
        return 0.85;
    case CharacterConfidence::Medium:
        return 0.55;
    case CharacterConfidence::Low:
        return 0.35;
    default:
        return 0.15;
    }
}

} // namespace

// The line type wins over the catalog unit: a flavour line is "ml" even if its ingredient is
// listed in grams. A blank catalog unit is treated like a missing one and falls back to "g".
QString RecipeCharacter::lineUnit(const RecipeLine &line, const Ingredient *ingredient)
{
    if (line.type == RecipeLineType::Liquid || line.type == RecipeLineType::Flavour)
        return QStringLiteral("ml");
    if (ingredient) {
        const QString unit = ingredient->unit.trimmed();
        if (!unit.isEmpty())
            return unit.toLower();
    }
    return QStringLiteral("g");
}

// Keeps the order of first occurrence; computeProfile sorts the list only at the end.
void RecipeCharacter::appendUnique(QStringList &list, const QString &code)
{
    if (!code.isEmpty() && !list.contains(code))
        list.append(code);
}

// Lanes compare by their id text, so renumbering the lane codes leaves the order unchanged.
// Entries equal in all three keys count as equivalent, which can happen when one ingredient
// appears as two kinds of line.
bool RecipeCharacter::contributionBefore(const CharacterContribution &a, const CharacterContribution &b)
{
    if (a.ingredientId != b.ingredientId)
        return a.ingredientId < b.ingredientId;
    if (a.group != b.group)
        return a.group < b.group;
    return laneId(a.lane) < laneId(b.lane);
}

int RecipeCharacter::clarityOf(int availability, const CharacterGroupSummary &base, double baseCoverage01)
{
    // These three availabilities fix the clarity outright, whatever the shares say. The remaining
    // ones are judged by the leading share below.
    switch (availability) {
    case CharacterAvailability::Unknown:
        return CharacterClarity::Insufficient;
    case CharacterAvailability::Mixed:
        return CharacterClarity::Mixed;
    case CharacterAvailability::TechnicalNeutralBase:
        return CharacterClarity::Moderate;
    default:
        break;
    }
    // The leading share, which need not be the dominant lane's.
    const double top = base.hasDominant && !base.laneShares.isEmpty() ? base.laneShares.first().share01 : 0.0;
    // Both limits must hold. A leading share of 0.50 at a coverage of 0.30 fails here and ends as
    // Moderate through the next test.
    if (top >= 0.45 && baseCoverage01 >= 0.35)
        return CharacterClarity::Clear;
    if (top >= 0.28)
        return CharacterClarity::Moderate;
    return CharacterClarity::Insufficient;
}

int RecipeCharacter::complexityOf(const CharacterGroupSummary &base, const CharacterGroupSummary &sensory)
{
    // Lanes are counted per group. Base shares of 0.50, 0.30 and 0.05 with one sensory share of
    // 0.60, all character-bearing, give 3: the 0.05 lane is too small, so the result is Layered.
    int count = 0;
    for (const CharacterLaneShare &s : base.laneShares) {
        // Derived entries are left out because they sum lanes already in the list; counting the
        // marine family would count its members twice.
        if (!s.derived && s.share01 >= 0.08 && isCharacterBearingLane(s.lane))
            ++count;
    }
    for (const CharacterLaneShare &s : sensory.laneShares) {
        if (s.share01 >= 0.08 && s.lane != Lane::NeutralSensory && isCharacterBearingLane(s.lane))
            ++count;
    }
    if (count == 0)
        return CharacterComplexity::Unknown;
    if (count <= 2)
        return CharacterComplexity::Simple;
    if (count <= 4)
        return CharacterComplexity::Layered;
    return CharacterComplexity::Complex;
}

int RecipeCharacter::confidenceOf(double unknownShare01, double baseCoverage01, const QStringList &issues,
                                  const CharacterGroupSummary &base, const CharacterGroupSummary &sensory, int clarity)
{
    // The tests run from worst to best, and the first match decides. An unknown share of exactly
    // 0.35 passes this one but is still above 0.15, so it ends as Low.
    if (unknownShare01 > 0.35 || baseCoverage01 < 0.15)
        return CharacterConfidence::Insufficient;
    // Codes are matched by substring, so the wording of an issue code affects the result. Renaming
    // a code, or adding one that contains any of these fragments, can change the confidence.
    const bool doubtfulIssue = std::any_of(issues.cbegin(), issues.cend(), [](const QString &code) {
        return code.contains(QLatin1String("phase8")) || code.contains(QLatin1String("uncertain"))
            || code.contains(QLatin1String("processing"));
    });
    // The number of distinct issues counts as well: three harmless-looking codes are enough for
    // Low.
    if (doubtfulIssue || unknownShare01 > 0.15 || issues.size() >= 3)
        return CharacterConfidence::Low;
    if (base.levelCounts[0] + sensory.levelCounts[0] >= 1 && clarity == CharacterClarity::Clear)
        return CharacterConfidence::High;
    if (clarity == CharacterClarity::Moderate || clarity == CharacterClarity::Mixed)
        return CharacterConfidence::Medium;
    return CharacterConfidence::Low;
}

RecipeCharacterProfile RecipeCharacter::computeProfile(const Recipe &recipe, const CatalogIngredientLookup &lookup,
                                                       const RecipeCharacterCacheKey &key, IngredientCharacterMemo *memo)
{
    // Kept as a named local because the line facts store pointers to its items.
    const Recipe copy = RecipeMath::buildAnalysisLines(recipe);

    RecipeCharacterProfile profile;
    profile.modelVersion = 1;
    profile.recipeKey = key.recipeKey;
    profile.versionKey = key.versionKey;
    profile.recipeFingerprint = key.recipeFingerprint;
    profile.baitType = copy.baitType;

    QList<LineFacts> lines;
    lines.reserve(copy.items.size());
    double dryMass = 0.0;
    double liquidMass = 0.0;
    bool hasDry = false;
    bool hasLiquid = false;
    for (const RecipeLine &line : copy.items) {
        LineFacts facts;
        facts.line = &line;
        // A negative or NaN amount becomes 0 and is skipped just below, so it reaches neither the
        // masses nor the contributions.
        facts.w = positiveAmount(line.gramsPerKg);
        if (facts.w <= 0.0)
            continue;
        // A null lookup or an empty id leaves the ingredient null, which the second pass handles
        // as unresolved.
        if (lookup && !line.ingredientId.isEmpty()) {
            facts.ingredient = lookup->find(line.ingredientId);
        }
        facts.unit = lineUnit(line, facts.ingredient);
        facts.liquidUnit = isLiquidMeasure(facts.unit);
        // The unit can make a line liquid as well as its type, so an ingredient measured in a
        // liquid unit stays out of the dry mass even on another kind of line.
        if (facts.liquidUnit || line.type == RecipeLineType::Liquid || line.type == RecipeLineType::Flavour) {
            liquidMass += facts.w;
            hasLiquid = true;
        } else {
            dryMass += facts.w;
            hasDry = true;
        }
        // The memo only saves repeated work; without one the participation is worked out directly
        // for this ingredient and line type.
        if (facts.ingredient)
            facts.participation = memo ? memo->participation(*facts.ingredient, line.type)
                                       : technicalExclusion(*facts.ingredient, line.type);
        lines.append(facts);
    }
    // Grams and millilitres are added one to one. When both kinds occur, the limited-comparison
    // issue below records it.
    const double totalMass = dryMass + liquidMass;

    // Returns before any group is resolved, so the summaries keep their defaults and the three
    // scores stay at 0.
    if (totalMass <= kEmpty) {
        profile.availability = CharacterAvailability::Unknown;
        profile.primary.availability = CharacterAvailability::Unknown;
        profile.issues = QStringList{QStringLiteral("empty_recipe_mass")};
        profile.clarity = CharacterClarity::Insufficient;
        profile.complexity = CharacterComplexity::Unknown;
        profile.confidence = CharacterConfidence::Insufficient;
        return profile;
    }
    if (hasDry && hasLiquid)
        appendUnique(profile.issues, QStringLiteral("cross_unit_comparison_limited"));

    // The base identity is measured against the food mass: dry, non-technical lines that take part in the base.
    double m = 0.0;
    for (const LineFacts &facts : std::as_const(lines)) {
        const IngredientCharacterParticipation &p = facts.participation;
        if (facts.ingredient && !facts.liquidUnit && !p.technical && !p.water && !p.colourOrHookbaitMaterial
            && p.baseLevel != Level::None)
            m += facts.w;
    }
    // Without a qualifying line the whole dry mass becomes the reference, and a recipe of liquids
    // alone gets the tiny floor, which keeps the divisions by m defined.
    if (m <= kEmpty)
        m = std::max(kEmpty, dryMass);

    LaneMassMap baseMasses;
    LaneMassMap sensoryMasses;
    LaneMassMap functionalMasses;
    double unknownMass = 0.0;
    double coveredBaseMass = 0.0;
    double structuralMass = 0.0;

    for (const LineFacts &facts : std::as_const(lines)) {
        const RecipeLine &line = *facts.line;
        const double w = facts.w;

        // An unresolved line counts fully as unknown mass and feeds no lane. With 300 of 1000 g
        // unresolved, and nothing else unknown, the unknown share is 0.3. It is classified through
        // a placeholder so that it still shows up as contributions and issues.
        if (!facts.ingredient) {
            Ingredient placeholder;
            placeholder.id = line.ingredientId;
            placeholder.categoryUnresolved = true;
            unknownMass += w;
            appendUnique(profile.issues, QStringLiteral("unknown_ingredient"));
            const QString unit = lineUnit(line, nullptr);
            for (const CharacterLaneAssignment &a : classifyIngredient(placeholder)) {
                CharacterContribution c;
                c.ingredientId = placeholder.id.isEmpty() ? QStringLiteral("missing_id") : placeholder.id;
                c.group = a.group;
                c.lane = a.lane;
                c.evidenceLevel = a.evidenceLevel;
                c.weight = a.weight;
                c.provenance = a.provenanceTag;
                c.grams = w;
                c.unit = unit;
                c.contribution01 = 0.0;
                if (!a.issueCode.isEmpty())
                    c.issues << a.issueCode;
                profile.contributions << c;
                appendUnique(profile.issues, a.issueCode);
            }
            continue;
        }

        const Ingredient &ingredient = *facts.ingredient;
        const IngredientCharacterParticipation &p = facts.participation;
        const bool liquid = facts.liquidUnit;
        QStringList lineIssues;
        const IngredientCharacterClassification assignments = memo ? memo->classification(ingredient)
                                                                   : classifyIngredient(ingredient);
        for (const CharacterLaneAssignment &a : assignments) {
            // Recorded before the participation checks, so an issue is reported even when the
            // assignment is then skipped.
            appendUnique(profile.issues, a.issueCode);
            if (!a.issueCode.isEmpty())
                lineIssues << a.issueCode;

            double W = 0.0;
            if (a.group == CharacterLaneGroup::BaseIdentity) {
                const bool technicalLane = a.lane == Lane::TechnicalHookbaitBase || a.lane == Lane::BaseUnknown;
                // A skipped assignment leaves no contribution either. Technical ingredients may
                // enter only the two lanes named above, and liquids never enter the base.
                if (p.baseLevel == Level::None || p.water || (p.technical && !technicalLane) || liquid)
                    continue;
                // For 300 g at weight 0.8 with partial participation and m = 600, x is 0.8 * 0.45
                // = 0.36, W is 0.36 * 300 / 600 = 0.18, and the covered mass grows by 108 g.
                const double x = a.weight * participationFactor(p.baseLevel, 0.45, 0.15);
                W = x * w / m;
                accumulateLane(baseMasses, a.lane, W, a.evidenceLevel);
                if (isSpecificBaseLane(a.lane)) {
                    // The unknown lane adds the line's full amount, while known lanes add only the
                    // part discounted by weight and participation.
                    if (a.lane == Lane::BaseUnknown)
                        unknownMass += w;
                    else
                        coveredBaseMass += x * w;
                }
            } else if (a.group == CharacterLaneGroup::SensoryDirection) {
                if (p.sensoryLevel == Level::None)
                    continue;
                if (ingredient.usageMax.has && ingredient.usageMax.value > kEmpty) {
                    // Grams per kilogram divided by 10 is percent: 5 g/kg is 0.5 %. Against a
                    // maximum usage of 1 % the strength is 0.5, and at or above the maximum it is
                    // capped at 1.
                    const double percent = w / 10.0;
                    // A minimum larger than the maximum takes over as the reference, so a reversed
                    // range does not inflate the strength.
                    const double reference = ingredient.usageMin.has && ingredient.usageMin.value > kEmpty
                        ? std::max(ingredient.usageMin.value + kEmpty, ingredient.usageMax.value)
                        : std::max(kEmpty, ingredient.usageMax.value);
                    W = clamp01(percent / reference);
                } else {
                    // Goes into the line's own list, so this contribution and later ones of the
                    // same line carry it; the profile receives it after the loop.
                    appendUnique(lineIssues, QStringLiteral("missing_sensory_usage_range"));
                    W = 0.35;
                }
                if (p.sensoryLevel == Level::Partial)
                    W *= 0.5;
                // Applied after the halving, so an additive with partial participation is still
                // lifted to this floor.
                if (p.sensoryAdditive)
                    W = std::max(W, 0.55 * a.weight);
                W *= a.weight;
                // Neutral lanes enter at a fifth of their strength so that they rarely outweigh a
                // real direction. The unknown lane adds no mass but is still listed as a
                // contribution.
                if (a.lane == Lane::NeutralSensory)
                    accumulateLane(sensoryMasses, a.lane, 0.2 * W, a.evidenceLevel);
                else if (a.lane != Lane::SensoryUnknown)
                    accumulateLane(sensoryMasses, a.lane, W, a.evidenceLevel);
            } else if (a.group == CharacterLaneGroup::FunctionalTechnical) {
                if (p.functionalLevel == Level::None)
                    continue;
                // Liquids are measured against a fixed 100 per kg, where 50 gives 0.5, because
                // they have no place in the dry mass that dry lines are divided by.
                W = liquid ? clamp01(std::min(w / 100.0, 1.0)) : w / std::max(kEmpty, dryMass);
                W *= participationFactor(p.functionalLevel, 0.5, 0.2);
                W *= a.weight;
                accumulateLane(functionalMasses, a.lane, W, a.evidenceLevel);
                // Takes the full amount, without weight or participation, so functional coverage
                // is a plain share of the dry mass.
                if (a.lane == Lane::StructuralBase && !liquid)
                    structuralMass += w;
            } else {
                continue;
            }

            CharacterContribution c;
            c.ingredientId = ingredient.id;
            c.group = a.group;
            c.lane = a.lane;
            c.evidenceLevel = a.evidenceLevel;
            c.weight = a.weight;
            c.provenance = a.provenanceTag;
            c.grams = w;
            c.unit = facts.unit;
            // Only the reported value is clamped; the lane maps received W as computed.
            c.contribution01 = clamp01(W);
            c.issues = lineIssues;
            profile.contributions << c;
        }
        for (const QString &code : std::as_const(lineIssues))
            appendUnique(profile.issues, code);
    }

    profile.baseCoverage01 = clamp01(coveredBaseMass / std::max(kEmpty, m));
    double sensoryWeighted = 0.0;
    // Sensory coverage uses weight times amount from the contributions, not the usage-based
    // strength, so a potent flavour at a tiny dose covers little.
    for (const CharacterContribution &c : std::as_const(profile.contributions)) {
        if (c.group == CharacterLaneGroup::SensoryDirection && c.lane != Lane::NeutralSensory
            && c.lane != Lane::SensoryUnknown)
            sensoryWeighted += c.weight * c.grams;
    }
    profile.sensoryCoverage01 = clamp01(sensoryWeighted / std::max(kEmpty, totalMass));
    profile.functionalCoverage01 = clamp01(structuralMass / std::max(kEmpty, dryMass));
    profile.unknownShare01 = clamp01(unknownMass / std::max(kEmpty, totalMass));

    // The coverages and the unknown share must be final before this point, since they are passed
    // in. The maps are moved from and must not be read afterwards.
    resolveDominance(profile.base, CharacterLaneGroup::BaseIdentity, std::move(baseMasses), profile.baseCoverage01,
                     profile.unknownShare01, true);
    resolveDominance(profile.sensory, CharacterLaneGroup::SensoryDirection, std::move(sensoryMasses),
                     profile.sensoryCoverage01, 0.0, false);
    resolveDominance(profile.functional, CharacterLaneGroup::FunctionalTechnical, std::move(functionalMasses),
                     profile.functionalCoverage01, 0.0, false);

    // The marine family: fishmeal, crustacean and mollusc together, shown after the real lanes.
    double marine = 0.0;
    for (const CharacterLaneShare &s : std::as_const(profile.base.laneShares)) {
        if (s.lane == Lane::Fishmeal || s.lane == Lane::Crustacean || s.lane == Lane::Mollusc)
            marine += s.share01;
    }
    // Appended after the loop, so the list is not changed while being walked, and at the end, so
    // the first entry stays the leading real lane that clarityOf reads. The derived flag keeps it
    // out of the complexity count.
    if (marine > kEmpty)
        profile.base.laneShares.append(CharacterLaneShare{Lane::Marine, CharacterRole::None, clamp01(marine), true});

    const bool specificBase = profile.base.hasDominant && isDistinctiveBaseLane(profile.base.dominantLane);
    const bool sensoryDominant = profile.sensory.hasDominant;
    // Any one of the four signs is enough, for example a neutral base lane holding a quarter of
    // the base.
    const bool structural = profile.functionalCoverage01 >= 0.15
        || hasShareOf(profile.functional.laneShares, Lane::StructuralBase, 0.25)
        || hasShareOf(profile.base.laneShares, Lane::CerealSeed, 0.25)
        || hasShareOf(profile.base.laneShares, Lane::NeutralBase, 0.25);

    CharacterPrimaryLanes &primary = profile.primary;
    primary.baseLane = profile.base.dominantLane;
    primary.hasBaseLane = profile.base.hasDominant;
    primary.sensoryLane = profile.sensory.dominantLane;
    primary.hasSensoryLane = profile.sensory.hasDominant;
    // The first supporting functional lane is preferred, and the dominant one is used only when
    // there is none.
    if (!profile.functional.supportingLanes.isEmpty()) {
        primary.functionalLane = profile.functional.supportingLanes.first();
        primary.hasFunctionalLane = true;
    } else if (profile.functional.hasDominant) {
        primary.functionalLane = profile.functional.dominantLane;
        primary.hasFunctionalLane = true;
    }
    // Base lanes come first, then sensory lanes not yet listed. Accents come from the sensory
    // group alone.
    profile.supportingLanes = profile.base.supportingLanes;
    for (int lane : std::as_const(profile.sensory.supportingLanes)) {
        if (!profile.supportingLanes.contains(lane))
            profile.supportingLanes << lane;
    }
    profile.accentLanes = profile.sensory.accentLanes;

    // The branches are ordered by priority. A coverage of 0.1 with an unknown share of 0.5 gives
    // Unknown even if some lane dominates, and a base tie gives Mixed even if a sensory lane
    // dominates.
    if (profile.baseCoverage01 < 0.2 && profile.unknownShare01 > 0.4) {
        profile.availability = CharacterAvailability::Unknown;
        appendUnique(profile.issues, QStringLiteral("insufficient_character_coverage"));
    } else if (profile.base.state == CharacterGroupState::Tie) {
        profile.availability = CharacterAvailability::Mixed;
    } else if (specificBase || sensoryDominant) {
        profile.availability = CharacterAvailability::Available;
    } else if (structural && profile.unknownShare01 <= 0.4) {
        // Reached only without a distinctive base or a dominant sensory lane. The functional
        // summary and primary lane are rewritten to match, which has to follow the structural test
        // because that test reads the original shares.
        profile.availability = CharacterAvailability::TechnicalNeutralBase;
        primary.functionalLane = Lane::TechnicalNeutralBase;
        primary.hasFunctionalLane = true;
        profile.functional.state = CharacterGroupState::TechnicalBase;
        profile.functional.dominantLane = Lane::TechnicalNeutralBase;
        profile.functional.hasDominant = true;
        profile.functional.laneShares.append(
            CharacterLaneShare{Lane::TechnicalNeutralBase, CharacterRole::Dominant, 1.0, false});
        appendUnique(profile.issues, QStringLiteral("technical_base_without_final_character"));
    } else {
        // Covers recipes with no identity and no structure, and structural ones whose unknown
        // share is above 0.4.
        profile.availability = CharacterAvailability::Unknown;
    }
    primary.availability = profile.availability;

    profile.clarity = clarityOf(profile.availability, profile.base, profile.baseCoverage01);
    profile.complexity = complexityOf(profile.base, profile.sensory);
    // Called after the last issue code is added, because both the content and the number of codes
    // lower the confidence.
    profile.confidence = confidenceOf(profile.unknownShare01, profile.baseCoverage01, profile.issues, profile.base,
                                      profile.sensory, profile.clarity);
    profile.clarityScore01 = clarityScore(profile.clarity);
    profile.complexityScore01 = complexityScore(profile.complexity);
    profile.confidenceScore01 = confidenceScore(profile.confidence);

    // Sorting makes the output independent of line order for distinct keys. The issues can wait
    // until now because confidenceOf does not depend on their order.
    std::sort(profile.contributions.begin(), profile.contributions.end(), contributionBefore);
    std::sort(profile.issues.begin(), profile.issues.end());
    return profile;
}
