/*
 * Holds the rules that prepare a recipe's usage purpose for analysis and display, and a
 * fingerprint of its displayed content. A purpose counts for boilies only: the working copy, the
 * config and the label each check the bait type and leave it empty for the others.
 */
#include "workbench/insights/recipe/InsightsRecipeRules.h"

#include "core/BaitType.h"
#include "core/RecipeUsagePurpose.h"
#include "workbench/insights/InsightsLog.h"

#include <QCoreApplication>
#include <QCryptographicHash>

namespace InsightsRecipeRules {

namespace {

// Locale-independent, and coarse enough that 12.0001 and 12.0004 both become "12.000" and give the
// same fingerprint.
QString fixed3(double value)
{
    return QString::number(value, 'f', 3);
}

} // namespace

// Changes the copy only; the recipe passed in keeps its purpose text, even where the analysis
// ignores it.
Recipe workingCopyForAnalysis(const Recipe &recipe)
{
    Recipe copy = recipe;
    if (copy.baitType == BaitType::Boilie)
        copy.usagePurpose = normalizedUsagePurposeText(copy.usagePurpose);
    else
        copy.usagePurpose.clear();
    return copy;
}

// The config follows baitTypeCode, while the logged label follows recipe.baitType, so the two
// agree only if the caller passes the recipe's own type.
void applyUsagePurposeToConfig(InsightConfig &config, const Recipe &recipe, int baitTypeCode, const QString &mode)
{
    config.usagePurpose = baitTypeCode == int(BaitType::Boilie) ? normalizedUsagePurposeText(recipe.usagePurpose)
                                                                 : QString();
    if (lcInsightsPurpose().isDebugEnabled()) {
        qCDebug(lcInsightsPurpose).noquote().nospace()
            << "[INSIGHT_USAGE_PURPOSE_APPLIED] recipe=" << recipe.name << " usagePurpose=" << config.usagePurpose
            << " displayPurpose=" << usagePurposeDisplayLabel(recipe) << " mode=" << mode;
    }
}

QString usagePurposeDisplayLabel(const Recipe &recipe)
{
    if (recipe.baitType != BaitType::Boilie)
        return QString();
    const QString purpose = normalizedUsagePurposeText(recipe.usagePurpose);
    // The stored purpose is an English word: the card shows it in the interface language.
    return purpose.isEmpty() ? QCoreApplication::translate("InsightsRecipeRules", "Feeding boilie")
                             : usagePurposeLabel(purpose);
}

// Field order, separators and precision are all part of the result, so changing one of them
// changes the fingerprints. Line order counts too; a line of 250 g ends in ":250.000;". The
// purpose goes in as stored, so a recipe and its working copy can differ.
QString recipeDisplayFingerprint(const Recipe &recipe)
{
    QString text;
    text.reserve(96 + recipe.items.size() * 48);
    text += recipe.name;
    text += QLatin1Char('|');
    text += baitTypeWord(recipe.baitType);
    text += QLatin1Char('|');
    text += recipe.usagePurpose;
    text += QLatin1Char('|');
    text += fixed3(recipe.eggsPerKg);
    text += QLatin1Char('|');
    text += fixed3(recipe.mlPerEgg);
    text += QLatin1Char('|');
    text += fixed3(recipe.extraWaterMlPerKg);
    text += QLatin1Char('|');
    for (const RecipeLine &line : recipe.items) {
        text += recipeLineTypeWord(line.type);
        text += QLatin1Char('=');
        text += line.name;
        text += QLatin1Char(':');
        text += fixed3(line.gramsPerKg);
        text += QLatin1Char(';');
    }
    // Hashing UTF-8 keeps names in any script distinct; the result is 40 hex digits.
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

bool isLabRecipeName(const QString &name)
{
    // The match is case-sensitive and includes the space: "[Lab] Red" matches, "[lab] Red" and
    // "[Lab]Red" do not.
    return name.startsWith(QLatin1String("[Lab] "));
}

} // namespace InsightsRecipeRules
