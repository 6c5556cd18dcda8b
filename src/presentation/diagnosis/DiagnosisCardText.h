#pragma once

#include "presentation/diagnosis/RecipeDiagnosisRows.h"

#include <QString>

/*
 * The texts a diagnosis card shows, kept beside the rows so that every other
 * place that prints a card's value (the production sheet) writes the same words.
 */
namespace DiagnosisCardText {

/** The card's headline: "value · status", or whichever of the two is set; empty when neither is. */
QString headline(const RecipeDiagnosisMetricRow &row);

/** The value row with `key` ("hardness", "solubility", …), or null when the rows hold none. */
const RecipeDiagnosisMetricRow *rowOf(const RecipeDiagnosisMetrics &rows, const QString &key);

} // namespace DiagnosisCardText
