/*
 * Builds the evidence rows from a fixed table that ties each slot to its label, metric key, score
 * and text. Each table entry yields a row in table order, whether or not evidence exists, so no
 * slot is missing from the result. The evidence map decides only whether a row also gets its value
 * text and record.
 */
#include "workbench/insights/cards/InsightsEvidenceAffordances.h"

#include <QCoreApplication>

namespace {

struct EvidenceText
{
    Q_DECLARE_TR_FUNCTIONS(InsightsEvidenceAffordances)
};

// One table line. The label is only marked for translation and is looked up when the row is built;
// the value is expected on 0..1.
struct RowSpec
{
    InsightsEvidenceSlot slot;
    const char *label;
    const char *key;
    double value;
    QString detail;
};

} // namespace

QList<InsightsEvidenceRow> insightsEvidenceRows(const RecipeCompositionInsight &insight,
                                                const MetricEvidenceMap *evidence)
{
    using S = InsightsEvidenceSlot;
    // Buoyancy and Lift share key, label and score, so one record fills both. Their score and the
    // density score are divided by 100 because the loop multiplies by 100 again: 72 becomes 0.72
    // and is shown as "72".
    const RowSpec specs[] = {
        {S::Binding, QT_TRANSLATE_NOOP("InsightsEvidenceAffordances", "Binding"), "binding",
         insight.bindingScore, insight.bindingText},
        {S::Solubility, QT_TRANSLATE_NOOP("InsightsEvidenceAffordances", "Solubility"), "solubility",
         insight.solubilityScore, insight.solubilityText},
        {S::Digestibility, QT_TRANSLATE_NOOP("InsightsEvidenceAffordances", "Digestibility Index"), "digestibility",
         insight.digestibilityScore, insight.digestibilityText},
        {S::FatOil, QT_TRANSLATE_NOOP("InsightsEvidenceAffordances", "Fat & Oil Load"), "fat_oil",
         insight.oilScore, insight.oilText},
        {S::Hardness, QT_TRANSLATE_NOOP("InsightsEvidenceAffordances", "Hardness"), "hardness",
         insight.hardnessScore, insight.hardnessText},
        {S::Leakage, QT_TRANSLATE_NOOP("InsightsEvidenceAffordances", "Leakage"), "leakage",
         insight.leakageScore, insight.leakageText},
        {S::Buoyancy, QT_TRANSLATE_NOOP("InsightsEvidenceAffordances", "Buoyancy"), "buoyancy",
         insight.buoyancyScore / 100.0, {}},
        {S::Lift, QT_TRANSLATE_NOOP("InsightsEvidenceAffordances", "Buoyancy"), "buoyancy",
         insight.buoyancyScore / 100.0, {}},
        {S::Density, QT_TRANSLATE_NOOP("InsightsEvidenceAffordances", "Density"), "density",
         insight.densityScore / 100.0, {}},
    };
    QList<InsightsEvidenceRow> rows;
    rows.reserve(std::size(specs));
    for (const RowSpec &spec : specs) {
        InsightsEvidenceRow row;
        row.slot = spec.slot;
        row.metricKey = QLatin1String(spec.key);
        row.label = EvidenceText::tr(spec.label);
        if (evidence) {
            const auto it = evidence->constFind(row.metricKey);
            // Without a record the value text stays empty too, even though the insight has a
            // score.
            if (it != evidence->constEnd()) {
                row.evidence = it.value();
                const QString number = QString::number(spec.value * 100.0, 'f', 0);
                // 0.64 with the text "good" gives "64 · good"; a text of blanks only gives "64".
                row.valueText = spec.detail.trimmed().isEmpty()
                                    ? number
                                    : QStringLiteral("%1 · %2").arg(number, spec.detail);
            }
        }
        rows.append(row);
    }
    return rows;
}
