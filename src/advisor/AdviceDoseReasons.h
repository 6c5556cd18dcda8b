#pragma once

#include <QString>

struct DoseSearchSummary;

/*
 * Why a dose-searched suggestion proposes its amount, and the display labels
 * of the Oil Load bands. Texts in the context "RecipeImprovementAdvisor".
 */
namespace RecipeImprovementAdvisor {

/**
 * Appends to `text` "Why this amount?", the sentence of the summary's reason
 * code, "Recipe impact:" and the shares of the dry mix and of `sourceName`
 * moved, each after one space. Nothing when `text` is null or the summary has
 * no dose.
 */
void appendDoseReason(const DoseSearchSummary &summary, QString *text, const QString &sourceName);

/**
 * The translated label of a band key ("Medium" reads as "Moderate"); any
 * other text, lower-case spellings included, comes back unchanged.
 */
QString bandLabelText(const QString &label);

} // namespace RecipeImprovementAdvisor
