/*
 * Writes the plain-text notes that go with a created recipe, and holds small helpers for amounts,
 * style names, egg powder and analysis scores. The guided notes are collected as a list of lines
 * from one input structure, with empty strings as blank separators, and joined at the end. Blank
 * fields are replaced by a visible placeholder or, for the reference id, left out. Headings and
 * labels pass through the translation function, so the notes are in the language active when they
 * are written.
 */
#include "guided/GuidedCreationNotes.h"

#include "analysis/results/RecipeCompositionInsight.h"
#include "core/BaitType.h"
#include "core/DisplayNumber.h"
#include "guided/GuidedStyleBlueprints.h"
#include "guided/GuidedSupportTexts.h"
#include "guided/GuidedTexts.h"

#include <cmath>

namespace {

QString typeName(int type)
{
    return baitTypeLabel(baitTypeFromInt(type));
}

// Text made only of spaces counts as missing, so a heading is not followed by an apparently empty
// line.
QString orNone(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? GuidedText::tr("None") : trimmed;
}

} // namespace

QString guidedAmountText(double amount)
{
    // NaN and infinities are shown as "0", since rounding them would give no usable number.
    if (!std::isfinite(amount))
        return QStringLiteral("0");
    const double rounded = std::round(amount);
    // Amounts within 0.05 of a whole number lose their decimal: 12.04 becomes 12, while 12.34 goes
    // on to the one-decimal branch as 12.3. A value such as -0.03 rounds to negative zero, which
    // is replaced by 0.0 so that no minus sign can appear.
    if (std::abs(amount - rounded) < 0.05)
        return displayNumber(rounded == 0.0 ? 0.0 : rounded, 0);
    return displayNumber(std::round(amount * 10.0) / 10.0, 1);
}

QString guidedStyleDisplayName(int type, const QString &styleText, const QString &displayName)
{
    // A given display name wins over everything else, including the fixed names for wafters and
    // pop-ups.
    if (!displayName.trimmed().isEmpty())
        return displayName.trimmed();
    // The type is tested before the style, so a pop-up or wafter with a marine style is still
    // named after its base type.
    if (type == 2)
        return GuidedText::tr("Pop-up base");
    if (type == 1)
        return GuidedText::tr("Wafter base");
    const QString id = guidedStyleIdOf(styleText);
    if (id == QLatin1String("marine_fishmeal"))
        return GuidedText::tr("Marine / fishmeal heavy");
    if (id == QLatin1String("balanced_commercial"))
        return GuidedText::tr("Balanced commercial");
    if (id == QLatin1String("birdfood_mix"))
        return GuidedText::tr("Birdfood");
    if (id == QLatin1String("milk_protein"))
        return GuidedText::tr("Sweet / creamy milk");
    if (id == QLatin1String("nut_seed_mix"))
        return GuidedText::tr("Nut / seed");
    // Reached for a style id without a name above; a new style shows this text until it gets its
    // own branch.
    return GuidedText::tr("Custom guided selection");
}

QString guidedCreationNotes(const GuidedCreationNoteInput &in)
{
    using GuidedSupport::appendDashedItems;
    const QString none = GuidedText::tr("None");
    QStringList lines;
    lines << GuidedText::tr("Created with Guided Recipe Builder") << QString();
    lines << GuidedText::tr("Recipe name:");
    lines << (in.recipeName.trimmed().isEmpty() ? GuidedText::tr("(unnamed)") : in.recipeName.trimmed()) << QString();
    lines << GuidedText::tr("Base profile:") << guidedStyleDisplayName(in.type, in.styleText, in.baseDisplayName);
    // The label is written together with the id or not at all, so a recipe without a reference has
    // no dangling line.
    if (!in.referenceId.trimmed().isEmpty())
        lines << GuidedText::tr("Reference id: %1").arg(in.referenceId.trimmed());
    lines << QString();
    lines << GuidedText::tr("Recipe type:") << typeName(in.type) << QString();
    lines << GuidedText::tr("Usage purpose:") << orNone(in.usagePurpose) << QString();
    lines << GuidedText::tr("Strategy:") << GuidedText::tr("Primary: %1").arg(orNone(in.primary))
          << GuidedText::tr("Secondary: %1").arg(orNone(in.secondary))
          << GuidedText::tr("Budget: %1").arg(orNone(in.budget)) << QString();
    lines << GuidedText::tr("Manual base replacements:");
    appendDashedItems(lines, in.manualReplacements, none);
    lines << QString();
    lines << GuidedText::tr("Budget substitutions:");
    if (in.budgetSubstitutions.isEmpty()) {
        appendDashedItems(lines, {}, none);
    } else {
        lines << GuidedText::tr("These are Economy-mode reference-base substitutions, not additive extras.");
        appendDashedItems(lines, in.budgetSubstitutions, none);
        // The tip appears from the fourth substitution on; three still pass without it.
        if (in.budgetSubstitutions.size() > 3)
            lines << GuidedText::tr("Tip: Economy substitutions are heuristic; review the final balance if many "
                                    "substitutions target similar ingredients.");
    }
    lines << QString();
    lines << GuidedText::tr("Optional extras:");
    // Only when both lists are empty do they share a single placeholder; if one has items, both
    // subheadings are written so the reader can see which kind is absent.
    if (in.dryExtras.isEmpty() && in.liquidExtras.isEmpty()) {
        appendDashedItems(lines, {}, none);
    } else {
        lines << GuidedText::tr("Dry extras:");
        appendDashedItems(lines, in.dryExtras, none);
        lines << GuidedText::tr("Liquid extras:");
        appendDashedItems(lines, in.liquidExtras, none);
    }
    lines << QString();
    lines << GuidedText::tr("Optional reference liquids:");
    appendDashedItems(lines, in.referenceLiquids, GuidedText::tr("None selected"));
    lines << QString();
    lines << GuidedText::tr("Hydration:") << GuidedText::tr("Eggs per kg: %1").arg(displayNumber(in.eggsPerKg, 1))
          << GuidedText::tr("Extra water: %1 ml/kg").arg(guidedAmountText(in.extraWaterMlPerKg)) << QString();
    lines << GuidedText::tr("Dry base:")
          << GuidedText::tr("Reference dry total: %1 g/kg").arg(guidedAmountText(in.referenceDryTotal));
    // Trimming after the join removes blank lines at either end but keeps the separators between
    // sections.
    return lines.join(QLatin1Char('\n')).trimmed();
}

QString guidedFreeExperimentNote(int type, const QString &usagePurpose)
{
    const QStringList lines{GuidedText::tr("Created with Free Experiment Lab"),
                            QString(),
                            GuidedText::tr("Recipe type:"),
                            typeName(type),
                            QString(),
                            GuidedText::tr("Usage purpose:"),
                            orNone(usagePurpose),
                            QString(),
                            GuidedText::tr("No ingredients were added automatically.")};
    return lines.join(QLatin1Char('\n')).trimmed();
}

bool guidedIsEggPowderIngredient(const Ingredient &ingredient, const QString &searchText)
{
    if (searchText.contains(QLatin1String("whole egg powder")) || searchText.contains(QLatin1String("dry egg powder")))
        return true;
    // The id is lower-cased here because ids may carry capitals, whereas the search text is
    // compared as it stands and must already be lower case.
    const QString id = ingredient.id.toLower();
    if (id.contains(QLatin1String("whole_egg_powder")) || id.contains(QLatin1String("dry_egg_powder"))
        || id.contains(QLatin1String("egg_powder")))
        return true;
    return searchText.contains(QLatin1String("egg powder"));
}

// Returns the current score for an improvement key. A result of 0.0 can be a real score or a
// failure, so callers that need the difference must pass `found`, which may be null. The structure
// score is divided by 100, so 65 is returned as 0.65; the other four scores are returned unscaled.
double guidedImprovementCurrentMetric(const RecipeCompositionInsight *analysis, const QString &key, bool *found)
{
    // Cleared first so that the early returns for a missing analysis or an unknown key report
    // failure without further work.
    if (found)
        *found = false;
    if (!analysis)
        return 0.0;
    // Spaces and capitals in the key are ignored, so " Binding " selects the binding score.
    const QString k = key.trimmed().toLower();
    double value = 0.0;
    if (k == QLatin1String("binding"))
        value = analysis->bindingScore;
    else if (k == QLatin1String("hardness"))
        value = analysis->hardnessScore;
    else if (k == QLatin1String("solubility"))
        value = analysis->solubilityScore;
    else if (k == QLatin1String("leakage"))
        value = analysis->leakageScore;
    else if (k == QLatin1String("structure"))
        value = analysis->structureScore / 100.0;
    else
        return 0.0;
    if (found)
        *found = true;
    return value;
}
