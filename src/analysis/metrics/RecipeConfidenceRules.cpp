/*
 * Turns the evidence, the recipe and the amino result into a list of data gaps and a list of
 * strengths, and also builds a recipe's fingerprint and a short text report. The rules run from
 * top to bottom without an early exit, so their place in the code sets the order of the entries.
 * Amino rules apply to boilies only, buoyancy rules to hookbaits only. The rules read the
 * evidence, recipe and amino pointers of their inputs without a null check, so the caller must set
 * all three.
 */
#include "analysis/metrics/RecipeConfidenceRules.h"

#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/results/AminoLimitingResult.h"
#include "core/Recipe.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Wafter and popup are hookbaits. Any other number, not just 0, falls under the boilie rules.
bool isHookbait(qint32 baitKind)
{
    return baitKind == 1 || baitKind == 2;
}

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// Rounds for display only; the rules compare the raw fraction. A share of 0.146 therefore reads as
// 15% but still lies below a 0.15 limit.
QString wholePercent(double fraction)
{
    return QString::number(fraction * 100.0, 'f', 0);
}

// The code is a fixed identifier and stays untranslated, while title, message and action arrive
// already translated. Rules that can name no ingredients or mass leave the last two at an empty
// list and 0.
RecipeConfidenceIssue issue(const char *code, IssueSeverity severity, const QString &title, const QString &message,
                            const QString &action, const QStringList &ingredients = {}, double affectedMass = 0.0)
{
    RecipeConfidenceIssue result;
    result.code = QString::fromLatin1(code);
    result.severity = severity;
    result.title = title;
    result.message = message;
    result.action = action;
    result.ingredients = ingredients;
    result.affectedMass = affectedMass;
    return result;
}

RecipeConfidenceStrength strength(const char *id, const QString &title, const QString &detail)
{
    return RecipeConfidenceStrength{QString::fromLatin1(id), title, detail};
}

/** Strict weak order on amounts: numbers ascending, every NaN after them and equal to each other. */
bool amountLess(double a, double b)
{
    // With a plain `<`, NaN would look equal to every number: 1 equals NaN and NaN equals 2, yet 1
    // is less than 2. `std::sort` has undefined behaviour on such an order.
    if (std::isnan(a))
        return false;
    if (std::isnan(b))
        return true;
    return a < b;
}

// Keeps the written bytes beside the line so that sorting need not format the amounts again at
// each comparison. The pointer refers into the recipe's own list, which must outlive the entry and
// stay unchanged meanwhile.
struct FingerprintLine
{
    const RecipeLine *line = nullptr;
    QByteArray bytes;
};

} // namespace

// Several gaps can come from one recipe. Severity follows the size of the problem for the dry
// total, unresolved and neutral rules, and is fixed for each of the others.
QList<RecipeConfidenceIssue> RecipeConfidenceRules::dataGaps(const RuleInputs &inputs)
{
    const ConfidenceEvidenceSummary &e = *inputs.evidence;
    const Recipe &recipe = *inputs.recipe;
    const AminoLimitingResult &amino = *inputs.amino;
    const bool hookbait = isHookbait(inputs.baitKind);
    QList<RecipeConfidenceIssue> gaps;

    // First: while the amounts typed do not form the 1000 g basis, every figure rests on a rescaled mix.
    const double dryTotal = RecipeMath::dryGramsOfRecipe(recipe);
    // One check decides whether there is a gap at all, the second whether it is a major one. The
    // affected mass is the whole dry total, not its distance from 1000 g, because rescaling
    // touches every dry line.
    if (RecipeMath::dryTotalDeviatesFromKilogram(dryTotal)) {
        gaps.append(issue("dry_total_off_kilogram",
                          RecipeMath::dryTotalFarFromKilogram(dryTotal) ? IssueSeverity::MajorGap : IssueSeverity::Gap,
                          RecipeConfidence::tr("Base mix is not 1000 g"),
                          RecipeConfidence::tr(
                              "The dry lines add up to %1 g instead of 1000 g; the analysis rescales them, so it "
                              "may not describe the amounts entered.")
                              .arg(QString::number(dryTotal, 'f', 1)),
                          RecipeConfidence::tr("Correct the amounts so that the dry lines add up to 1000 g."), {},
                          dryTotal));
    }
    // The limit is inclusive: a share of 0.15 is already a major gap, 0.10 a plain one. In the
    // message `tr` fills %n from the row count and picks the plural form, while %1 is left for the
    // percentage.
    if (e.unresolvedRows > 0 && e.unresolvedMass > 1e-9) {
        gaps.append(
            issue("unresolved_ingredient", e.unresolvedShare() >= 0.15 ? IssueSeverity::MajorGap : IssueSeverity::Gap,
                  RecipeConfidence::tr("Unresolved ingredient"),
                  RecipeConfidence::tr("%n ingredient(s) representing %1% of the mix are not fully resolved to catalog "
                                       "data. Related analysis may rely on defaults.",
                                       nullptr, e.unresolvedRows)
                      .arg(wholePercent(e.unresolvedShare())),
                  RecipeConfidence::tr("Link custom rows to catalog ingredients or complete their data."),
                  e.unresolvedLabels, e.unresolvedMass));
    }
    // The limit for a major gap is higher than for unresolved rows: a share of 0.20 is major there
    // but a plain gap here. An ingredient can appear in both gaps, since the two facts are
    // gathered separately.
    if (e.neutralRows > 0 && e.neutralMass > 1e-9) {
        gaps.append(
            issue("neutral_intelligence_defaults",
                  e.neutralShare() >= 0.25 ? IssueSeverity::MajorGap : IssueSeverity::Gap,
                  RecipeConfidence::tr("Neutral intelligence defaults"),
                  RecipeConfidence::tr("%n ingredient(s) representing %1% of the mix use neutral functional defaults. "
                                       "Structure and digestibility explanations are therefore less certain.",
                                       nullptr, e.neutralRows)
                      .arg(wholePercent(e.neutralShare())),
                  RecipeConfidence::tr("Ensure ingredients exist in the intelligence database or catalog."),
                  e.neutralLabels, e.neutralMass));
    }
    // An invalid amino result adds no gap, so the lack of an amino gap does not prove that the
    // data is good.
    if (!hookbait && amino.valid) {
        // The two coverage gaps exclude each other: 0.10 gives the major one, 0.15 up to just
        // under 0.40 the partial one, and 0.40 or more neither.
        if (amino.coverage < 0.15) {
            gaps.append(issue("missing_amino_profile", IssueSeverity::MajorGap,
                              RecipeConfidence::tr("Missing amino profile"),
                              RecipeConfidence::tr("Little or no usable amino-profile coverage is available for "
                                                   "protein-contributing ingredients."),
                              RecipeConfidence::tr("Add amino profiles for major protein ingredients.")));
        } else if (amino.coverage < 0.40) {
            gaps.append(
                issue("partial_amino_coverage", IssueSeverity::Gap, RecipeConfidence::tr("Partial amino coverage"),
                      RecipeConfidence::tr("Amino data coverage is %1%. Limiting-amino conclusions are provisional.")
                          .arg(wholePercent(amino.coverage)),
                      RecipeConfidence::tr("Improve amino profiles for the largest protein sources.")));
        }
        // Tested apart from coverage, so it can follow either gap above or stand alone. An average
        // of zero raises nothing here.
        if (amino.avgConfidence > 1e-9 && amino.avgConfidence < 0.45) {
            gaps.append(issue("low_confidence_amino_source", IssueSeverity::Gap,
                              RecipeConfidence::tr("Low-confidence amino source"),
                              RecipeConfidence::tr("Amino sources rely heavily on estimates or bucket fallbacks."),
                              RecipeConfidence::tr("Prefer measured or referenced amino data for key proteins.")));
        }
    }
    // Both conditions must hold: a resolved row with none of the three values, and too little
    // complete mass. The affected mass is all that is not complete, so partial and unresolved rows
    // count too: 1000 g in total with 600 g complete gives 400 g.
    if (!e.missingMacroLabels.isEmpty() && e.completeMacroShare() < 0.70) {
        gaps.append(issue("missing_macro_fields", IssueSeverity::Gap,
                          RecipeConfidence::tr("Missing protein, fat or fibre values"),
                          RecipeConfidence::tr("Some ingredients lack protein, fat, or fiber values."),
                          RecipeConfidence::tr("Give the protein, fat and fibre values of the major dry ingredients."),
                          e.missingMacroLabels, e.totalMass - e.completeMacroMass));
    }
    if (hookbait) {
        // A share below 0.15 is a major gap and names the ingredients; from 0.15 to just under
        // 0.50 it is a plain gap that gives only the mass. From 0.50 on there is no gap, though
        // the matching strength needs 0.75.
        if (e.buoyancyShare() < 0.15) {
            gaps.append(
                issue("missing_buoyancy", IssueSeverity::MajorGap, RecipeConfidence::tr("Missing buoyancy data"),
                      RecipeConfidence::tr("Little explicit buoyancy-factor data is available for this hookbait. Lift "
                                           "analysis may use estimates."),
                      RecipeConfidence::tr("Set explicit buoyancy factors on lift-relevant ingredients."),
                      e.missingBuoyancyLabels, e.totalMass - e.buoyancyMass));
        } else if (e.buoyancyShare() < 0.50) {
            gaps.append(issue("estimated_buoyancy", IssueSeverity::Gap, RecipeConfidence::tr("Estimated buoyancy"),
                              RecipeConfidence::tr(
                                  "Only part of the mix has explicit buoyancy factors; remaining lift behaviour "
                                  "may be estimated."),
                              RecipeConfidence::tr("Add explicit buoyancy factors where hookbait lift matters."), {},
                              e.totalMass - e.buoyancyMass));
        }
        // Independent of the buoyancy result, so a hookbait can get both gaps.
        if (e.densityShare() < 0.40) {
            gaps.append(issue("missing_density", IssueSeverity::Gap, RecipeConfidence::tr("Missing density"),
                              RecipeConfidence::tr("Density is unavailable for a substantial share of the mix."),
                              RecipeConfidence::tr("Add density values for major dry ingredients."),
                              e.missingDensityLabels, e.totalMass - e.densityMass));
        }
    }
    // Affected mass is 0 because repeated rows take no mass out of the evidence.
    if (e.duplicateRows > 0) {
        gaps.append(
            issue("duplicate_ingredient_identity", IssueSeverity::Advisory,
                  RecipeConfidence::tr("Duplicate ingredient identity"),
                  RecipeConfidence::tr("The same ingredient identity appears more than once. Evidence counts are "
                                       "de-duplicated; mass remains additive."),
                  RecipeConfidence::tr("Merge duplicate rows if they were not intentional."), e.duplicateLabels, 0.0));
    }
    // Hookbaits are exempt here, just as `dataStrengths` takes their usage as known.
    if (!hookbait && isBlank(recipe.usagePurpose)) {
        gaps.append(issue("missing_usage_purpose", IssueSeverity::Advisory,
                          RecipeConfidence::tr("Missing usage purpose"),
                          RecipeConfidence::tr("No boilie usage purpose is set. Context advice may be less specific."),
                          RecipeConfidence::tr("Set Feeding boilie, Hookbait, or Hard hookbait.")));
    }
    // Amounts are compared with a small tolerance instead of exact zero. A recipe with neither
    // eggs nor water gets no entry from this rule.
    if (std::abs(recipe.eggsPerKg) < 1e-9 && recipe.extraWaterMlPerKg > 1e-9) {
        gaps.append(
            issue("water_only_hydration", IssueSeverity::Advisory,
                  RecipeConfidence::tr("Water-only hydration data"),
                  RecipeConfidence::tr("This recipe uses water instead of eggs for hydration. This affects preparation "
                                       "interpretation but is not a performance score factor."),
                  RecipeConfidence::tr("Confirm water-only hydration is intentional.")));
    }
    if (recipe.referenceProfileSelection.status == ReferenceSelectionStatus::MissingProfile) {
        gaps.append(
            issue("reference_profile_unavailable", IssueSeverity::Advisory,
                  RecipeConfidence::tr("Reference Profile unavailable"),
                  RecipeConfidence::tr("A reference profile is selected but unavailable. This is advisory and does not "
                                       "change headline performance scores."),
                  RecipeConfidence::tr("Clear or re-select a valid reference profile.")));
    }
    return gaps;
}

// Reads the same inputs as `dataGaps` but with stricter limits, which leaves a middle band where
// neither list speaks: an amino coverage of 0.60 is too high for the partial gap and too low for
// the strength at 0.75. When a limit changes here, check its counterpart there so the two cannot
// contradict each other.
QList<RecipeConfidenceStrength> RecipeConfidenceRules::dataStrengths(const RuleInputs &inputs)
{
    const ConfidenceEvidenceSummary &e = *inputs.evidence;
    const Recipe &recipe = *inputs.recipe;
    const AminoLimitingResult &amino = *inputs.amino;
    const bool hookbait = isHookbait(inputs.baitKind);
    QList<RecipeConfidenceStrength> strengths;

    // The row count keeps a recipe without any resolved row from claiming full recognition.
    if (e.unresolvedShare() < 1e-9 && e.resolvedRows > 0) {
        strengths.append(
            strength("full_catalog_recognition", RecipeConfidence::tr("Full catalog recognition"),
                     RecipeConfidence::tr("100% of positive recipe mass resolves to catalog ingredients.")));
    }
    if (e.completeMacroShare() >= 0.95) {
        strengths.append(
            strength("complete_macro_coverage", RecipeConfidence::tr("Protein, fat and fibre known throughout"),
                     RecipeConfidence::tr("Protein, fat, and fiber fields are available across nearly all mass.")));
    }
    // Coverage and source confidence must both be high. Coverage of 0.80 with a confidence of 0.50
    // earns no strength, yet raises no gap either.
    if (!hookbait && amino.valid && amino.coverage >= 0.75 && amino.avgConfidence >= 0.55) {
        strengths.append(
            strength("high_amino_coverage", RecipeConfidence::tr("High amino-profile coverage"),
                     RecipeConfidence::tr("Amino coverage and source confidence are strong for this recipe.")));
    }
    if (!hookbait && amino.valid && !amino.primarySourceReference.isEmpty()) {
        strengths.append(strength("referenced_amino_sources", RecipeConfidence::tr("Referenced amino sources"),
                                  RecipeConfidence::tr("Major protein amino data includes source references.")));
    }
    if (hookbait && e.buoyancyShare() >= 0.75) {
        strengths.append(strength("explicit_buoyancy_coverage", RecipeConfidence::tr("Explicit buoyancy coverage"),
                                  RecipeConfidence::tr("Most of the mix carries explicit buoyancy factors.")));
    }
    // As above, the row count stops a recipe without counted rows from passing on a zero share.
    if (e.neutralShare() < 1e-9 && e.rowCount > 0) {
        strengths.append(strength("no_neutral_fallbacks", RecipeConfidence::tr("No neutral intelligence fallbacks"),
                                  RecipeConfidence::tr("All positive-mass ingredients have intelligence entries.")));
    }
    if (inputs.functionalConfidence01 >= 0.75) {
        strengths.append(strength("strong_functional_systems_evidence",
                                  RecipeConfidence::tr("Strong Functional Systems evidence"),
                                  RecipeConfidence::tr("Functional Systems overall evidence confidence is high.")));
    }
    // A hookbait passes both tests outright. A boilie needs a purpose that is not just spaces, and
    // eggs or water above the tolerance.
    const bool usageKnown = hookbait || !isBlank(recipe.usagePurpose);
    const bool hydrationKnown = hookbait || recipe.eggsPerKg > 1e-9 || recipe.extraWaterMlPerKg > 1e-9;
    if (usageKnown && hydrationKnown) {
        strengths.append(strength("complete_preparation_metadata",
                                  RecipeConfidence::tr("Complete preparation data"),
                                  RecipeConfidence::tr("Bait type and preparation context fields are populated.")));
    }
    return strengths;
}

// Writes the recipe's main fields, its lines in sorted order and the overall score into one byte
// string and returns its SHA-1 as 40 hex digits. Changing a separator, a precision or the order of
// the fields changes the result for every recipe, so earlier fingerprints would no longer match.
QString RecipeConfidence::computeFingerprint(const Recipe &recipe, qint32 baitKind, double overall)
{
    QByteArray bytes;
    bytes += recipe.name.toUtf8();
    bytes += '|';
    bytes += baitTypeWord(recipe.baitType).toUtf8();
    bytes += '|';
    bytes += QByteArray::number(baitKind);
    bytes += '|';
    // Fixed decimals absorb tiny differences: 6.00001 and 6.00002 are both written as 6.0000.
    // `QByteArray::number` ignores the locale, so the text does not depend on the user's settings.
    bytes += QByteArray::number(recipe.eggsPerKg, 'f', 4);
    bytes += '|';
    bytes += QByteArray::number(recipe.extraWaterMlPerKg, 'f', 4);
    bytes += '|';
    bytes += recipe.usagePurpose.toUtf8();

    std::vector<FingerprintLine> lines;
    lines.reserve(size_t(recipe.items.size()));
    for (const RecipeLine &line : recipe.items) {
        FingerprintLine entry;
        entry.line = &line;
        // A line of 120 g is written as id:name:120.000000; with the amount kept to six decimals.
        entry.bytes = line.ingredientId.toUtf8() + ':' + line.name.toUtf8() + ':'
            + QByteArray::number(line.gramsPerKg, 'f', 6) + ';';
        lines.push_back(std::move(entry));
    }
    // The written bytes break the last ties (0 against -0, NaNs), so equal
    // recipes in any line order give the same text.
    std::sort(lines.begin(), lines.end(), [](const FingerprintLine &a, const FingerprintLine &b) {
        if (a.line->ingredientId != b.line->ingredientId)
            return a.line->ingredientId < b.line->ingredientId;
        if (a.line->name != b.line->name)
            return a.line->name < b.line->name;
        // Amounts compare as numbers, so 90 g comes before 120 g, where their text would sort the
        // other way round. Only amounts that are equal in both directions reach the byte
        // comparison.
        if (amountLess(a.line->gramsPerKg, b.line->gramsPerKg))
            return true;
        if (amountLess(b.line->gramsPerKg, a.line->gramsPerKg))
            return false;
        return a.bytes < b.bytes;
    });
    for (const FingerprintLine &entry : lines)
        bytes += entry.bytes;
    // This fixed text enters the hash too, so editing it gives every recipe a new fingerprint.
    bytes += "4.9.0|";
    // With the score included, the same recipe gets another fingerprint when its overall
    // confidence changes by enough to show in six decimals.
    bytes += QByteArray::number(overall, 'f', 6);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

// Builds one line each for heading, level and methodology, adds the summary if there is one, then
// at most three issue titles and three strength titles. Both lists are taken in the order they
// already have, so whoever fills them decides which entries are seen.
QString RecipeConfidence::detailsText(const RecipeConfidence &confidence)
{
    QStringList lines;
    lines << tr("Recipe Confidence");
    lines << QStringLiteral("%1 — %2%").arg(levelLabel(confidence.level)).arg(confidence.percent);
    if (!confidence.summary.isEmpty())
        lines << confidence.summary;
    lines << QStringLiteral("Methodology: %1").arg(confidence.methodologyVersion);
    for (qsizetype i = 0; i < confidence.issues.size() && i < 3; ++i)
        lines << QStringLiteral("- %1").arg(confidence.issues.at(i).title);
    for (qsizetype i = 0; i < confidence.strengths.size() && i < 3; ++i)
        lines << QStringLiteral("+ %1").arg(confidence.strengths.at(i).title);
    return lines.join(QLatin1Char('\n'));
}
