/*
 * Writes the state of one analysis out as a JSON object or an HTML page. Both read the context as
 * it stands and run no analysis, so the request, the baseline and the result in it must belong
 * together when they are called. The JSON form copies the records field by field and uses the
 * stable ids for enum values, while the HTML form wraps the ready-made summary and diagnostics
 * texts and escapes them on the way.
 */
#include "ControlledImpactReport.h"

#include "advisor/ControlledImpactTexts.h"
#include "analysis/results/PerformanceAttribution.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>

namespace ControlledIngredientImpact {

namespace {

QJsonArray numbers(const QList<double> &values)
{
    QJsonArray array;
    for (const double v : values)
        array.append(v);
    return array;
}

// Goes through the text once, character by character, so the ampersands it writes are not escaped
// a second time: "a<b" becomes "a&lt;b". The apostrophe stays as it is, which is enough for text
// between tags but not for a value in single quotes.
QString escaped(const QString &text)
{
    QString out;
    // An eighth of headroom, so that a text with few special characters fits without growing the
    // buffer.
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        default: out += c; break;
        }
    }
    return out;
}

} // namespace

// After a step series the score summary runs from the baseline to the last step, while the
// contribution and delta lists are empty, because `setDiminishingResult` fills only the summary
// fields.
QJsonObject jsonReport(const ControlledImpactContext &context, bool includeBaselineFormula)
{
    const ControlledImpactRequest &req = context.request;
    const ControlledImpactResult &res = context.result;
    QJsonObject o;
    o.insert(QStringLiteral("schemaVersion"), 1);
    // The time of the export, not of the baseline capture, so two reports of the same state can
    // differ in this member.
    o.insert(QStringLiteral("generatedAtUtc"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    o.insert(QStringLiteral("recipeIdentity"), context.baseline.recipeIdentity);
    o.insert(QStringLiteral("recipeName"), context.baseline.recipeName);
    o.insert(QStringLiteral("recipeType"), baitTypeWord(context.baseline.recipeType));
    o.insert(QStringLiteral("analysisMode"), modeId(req.mode));
    // The increments of a step series are not part of this object; they appear with the series
    // further down.
    o.insert(QStringLiteral("proposedChange"),
             QJsonObject{{QStringLiteral("ingredientId"), req.ingredientId},
                         {QStringLiteral("replacementIngredientId"), req.replacementIngredientId},
                         {QStringLiteral("proposedAmountG"), req.proposedAmountG},
                         {QStringLiteral("preserveOriginalAmount"), req.preserveOriginalAmount}});
    // These are the raw quality indexes; the calibrated display scores do not enter the report.
    o.insert(QStringLiteral("scoreSummary"), QJsonObject{{QStringLiteral("before"), res.qualityBefore},
                                                         {QStringLiteral("after"), res.qualityAfter},
                                                         {QStringLiteral("delta"), res.qualityDelta}});
    QJsonArray contributions;
    // The row's contribution is written as "delta" because `compareRecipes` fills the list with
    // differences between two breakdowns. The list is empty when either breakdown was not valid.
    for (const PerformanceContribution &row : res.attribution)
        contributions.append(QJsonObject{
            {QStringLiteral("contributionId"), row.contributionId},
            {QStringLiteral("category"), row.category},
            {QStringLiteral("delta"), row.contribution},
            {QStringLiteral("attributionKind"), PerformanceAttribution::attributionKindId(row.attributionKind)}});
    o.insert(QStringLiteral("contributionDeltas"), contributions);
    QJsonArray stages;
    for (const ScoreStageDelta &d : res.stageDeltas)
        stages.append(QJsonObject{{QStringLiteral("propertyId"), d.propertyId},
                                  {QStringLiteral("before"), d.before},
                                  {QStringLiteral("after"), d.after},
                                  {QStringLiteral("delta"), d.delta}});
    o.insert(QStringLiteral("analyticalDeltas"), stages);
    o.insert(QStringLiteral("functionalSystemDeltas"), QJsonArray::fromStringList(res.functionalSystemDeltas));
    o.insert(QStringLiteral("aminoDeltas"), QJsonArray::fromStringList(res.aminoDeltas));
    o.insert(QStringLiteral("referenceProfileDeltas"), QJsonArray::fromStringList(res.referenceProfileDeltas));
    o.insert(QStringLiteral("normalizationEffects"), QJsonArray::fromStringList(res.normalizationEffects));
    o.insert(QStringLiteral("warnings"), QJsonArray::fromStringList(res.warnings));
    o.insert(QStringLiteral("confidence"), res.confidence);
    o.insert(QStringLiteral("attributionScope"), attributionScopeId(res.scope));
    // The member is left out, not written empty, without a valid series, so a reader has to test
    // for it. The index ties the lists together: increment i led to score i.
    if (context.series.valid)
        o.insert(QStringLiteral("diminishingReturns"),
                 QJsonObject{{QStringLiteral("classification"), diminishingClassId(context.diminishingClass)},
                             {QStringLiteral("incrementsG"), numbers(context.series.incrementsG)},
                             {QStringLiteral("scoreAfter"), numbers(context.series.scoreAfter)}});
    if (includeBaselineFormula) {
        QJsonArray formula;
        // Lines keep the recipe's order, and several lines of one ingredient stay separate
        // entries.
        for (const RecipeLine &line : context.baseline.recipe.items)
            formula.append(QJsonObject{{QStringLiteral("ingredientId"), line.ingredientId},
                                       {QStringLiteral("gramsPerKg"), line.gramsPerKg},
                                       {QStringLiteral("type"), recipeLineTypeWord(line.type)}});
        o.insert(QStringLiteral("baselineFormula"), formula);
    }
    return o;
}

QString htmlReport(const ControlledImpactContext &context)
{
    // The argument fills only this first literal. The texts are appended afterwards, so a "%1" in
    // a recipe name is not taken for a placeholder. The pre elements keep the line breaks of the
    // texts.
    return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><h1>%1</h1>")
               .arg(QCoreApplication::translate("ControlledIngredientImpact", "Controlled Ingredient Analysis"))
           + QStringLiteral("<pre>") + escaped(summaryText(context)) + QStringLiteral("</pre>")
           + QStringLiteral("<pre>") + escaped(advancedDiagnosticsText(context)) + QStringLiteral("</pre>")
           + QStringLiteral("</body></html>");
}

} // namespace ControlledIngredientImpact
