/*
 * Builds a card's headline and finds its row by key.
 */
#include "presentation/diagnosis/DiagnosisCardText.h"

namespace DiagnosisCardText {

QString headline(const RecipeDiagnosisMetricRow &row)
{
    if (row.valueText.isEmpty())
        return row.statusText;
    if (row.statusText.isEmpty())
        return row.valueText;
    // Both texts go in at one step, so a "%2" inside the value is not replaced.
    return QStringLiteral("%1 · %2").arg(row.valueText, row.statusText);
}

// The pointer refers into `rows`, so it must not outlive them.
const RecipeDiagnosisMetricRow *rowOf(const RecipeDiagnosisMetrics &rows, const QString &key)
{
    for (const RecipeDiagnosisMetricRow &row : rows.valueRows) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

} // namespace DiagnosisCardText
