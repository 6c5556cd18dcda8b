/*
 * Collects findings about a recipe's data, inventory, version, cost and analysis into one merged,
 * sorted and counted list. build owns that list and passes it by reference through the add
 * functions, which append to it and share nothing else. The data checks run even without an
 * analysis; the insight, finished-bait and amino steps need one. Merging, sorting and counting
 * come last because they work on the complete set. The order numbers given to the findings matter
 * only in the sort, so the sequence of the add calls does not fix the final sequence.
 */
#include "presentation/diagnosis/RecipeWarningEngine.h"

#include "presentation/diagnosis/FindingClassification.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "core/DisplayNumber.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Supplies tr() to the free functions in this namespace; translations are looked up under this
// context name.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipeWarningEngine)
};

// Text made only of whitespace counts as blank, so it produces no finding.
bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// Moisture sources come first, then retention factors; both finished-bait codes that report
// drivers use this same sequence.
QStringList driversOf(const DiagnosisAnalysis &analysis)
{
    return analysis.moistureSources + analysis.retentionFactors;
}

} // namespace

namespace RecipeWarningEngine {

RecipeWarningList build(const RecipeWarningInput &input)
{
    RecipeWarningList list;
    // Set whatever the input holds, so a list without findings still counts as built.
    list.valid = true;
    QList<RecipeDiagnosticFinding> findings;
    addDataFindings(findings, input);
    if (input.analysis) {
        addInsightFindings(findings, *input.analysis);
        // The callback is optional, and calling an empty std::function would throw.
        if (input.adviceRewrites)
            input.adviceRewrites(findings);
        addAminoFindings(findings, *input.analysis);
    }
    // Merging must come before the counting below, or merged duplicates would still add to the
    // totals and to the summary.
    deduplicateFindings(findings);
    sortFindings(findings);
    list.findings = std::move(findings);
    // as_const keeps the range loop from detaching the list, which a non-const QList may do on
    // iteration.
    for (const RecipeDiagnosticFinding &f : std::as_const(list.findings)) {
        switch (f.severity) {
        case RecipeFindingSeverity::Critical: ++list.criticalCount; break;
        case RecipeFindingSeverity::Warning: ++list.warningCount; break;
        case RecipeFindingSeverity::Note: ++list.noteCount; break;
        case RecipeFindingSeverity::Ok: ++list.okCount; break;
        // A severity outside the four classes stays in the list but is not counted.
        default: break;
        }
    }
    list.summary = warningSummaryText(list.criticalCount, list.warningCount, list.noteCount, list.okCount);
    return list;
}

// Each check stands on its own, so one recipe can get several of these findings. Their order
// numbers run from 10 to 50 in the sequence of the code, and they carry a fixed weight of 1.0,
// unlike the amino findings that are scaled by confidence.
void addDataFindings(QList<RecipeDiagnosticFinding> &findings, const RecipeWarningInput &input)
{
    if (input.hasBrokenLines)
        appendFinding(
            findings,
            makeRecipeDiagnosticFinding(
                RecipeFindingSeverity::Critical, RecipeFindingKind::General, QStringLiteral("data.broken_lines"),
                Text::tr("Broken ingredient lines"),
                Text::tr("This recipe contains one or more ingredient lines that no longer match the ingredient "
                         "catalog."),
                Text::tr("Review the recipe ingredients and replace or remove broken lines before production."),
                RecipeFindingSource::SourceData, Text::tr("Data"), 10, 1.0));
    if (input.recipe) {
        const double dryTotal = RecipeMath::dryGramsOfRecipe(*input.recipe);
        // Dividing the total by 10 gives its percentage of 1000 g: 850 g is reported as 85 % of
        // the basis.
        if (RecipeMath::dryTotalFarFromKilogram(dryTotal)) {
            appendFinding(findings,
                          makeRecipeDiagnosticFinding(
                              RecipeFindingSeverity::Warning, RecipeFindingKind::General,
                              QStringLiteral("data.dry_total_far"), Text::tr("Base mix is far from 1000 g"),
                              Text::tr(
                                  "The dry lines add up to %1 g instead of 1000 g (%2 % of the basis). The analysis "
                                  "rescales them to 1000 g, so its figures may not describe the amounts entered.")
                                  .arg(displayNumber(dryTotal, 1), displayNumber(dryTotal / 10.0, 1)),
                              Text::tr("Check the amounts for a typing slip and bring the dry lines to 1000 g."),
                              RecipeFindingSource::SourceData, Text::tr("Data"), 20, 1.0));
            // The appended finding is completed in place, since its measured value and target are
            // not among the arguments of makeRecipeDiagnosticFinding.
            RecipeDiagnosticFinding &f = findings.last();
            f.hasCurrentValue = true;
            f.currentValue = dryTotal;
            f.currentValueText = Text::tr("Base mix: %1 g").arg(displayNumber(dryTotal, 1));
            f.hasTarget = true;
            // The numeric range follows the RecipeMath tolerance, so a change of that constant
            // carries over here, while the text names only the 1000 g centre.
            f.targetMin = 1000.0 - RecipeMath::kDryTotalFarTolerance_g;
            f.targetMax = 1000.0 + RecipeMath::kDryTotalFarTolerance_g;
            f.targetText = Text::tr("Target: 1000 g");
        }
    }
    if (input.inventoryStale) {
        // A blank reason is replaced by a general sentence. A given reason is shown as it came,
        // without translation here.
        const QString reason = input.inventoryStaleReason.trimmed();
        appendFinding(findings,
                      makeRecipeDiagnosticFinding(
                          input.hasMissingIngredients ? RecipeFindingSeverity::Critical
                                                      : RecipeFindingSeverity::Warning,
                          RecipeFindingKind::Inventory, QStringLiteral("inventory.stale"),
                          Text::tr("Inventory data may be outdated"),
                          reason.isEmpty() ? Text::tr(
                              "Inventory costs or quantities may have changed since this recipe was last accepted.")
                                           : reason,
                          Text::tr("Review inventory costs and quantities, then click Accept Inventory Changes."),
                          RecipeFindingSource::SourceInventory, Text::tr("Inventory"), 30, 1.0));
    }
    // The recipe must be present because versionLocked is false by default; without that test an
    // input with no recipe would be reported as an editable version.
    if (input.recipe && !input.versionLocked)
        appendFinding(findings,
                      makeRecipeDiagnosticFinding(
                          RecipeFindingSeverity::Note, RecipeFindingKind::Version, QStringLiteral("version.draft"),
                          Text::tr("Recipe version is editable"),
                          Text::tr("This recipe version is still editable and may change before production."),
                          Text::tr("Lock and approve this recipe version only when the formulation is final."),
                          RecipeFindingSource::SourceVersion, Text::tr("Version"), 40, 1.0));
    // This does not depend on a recipe being present. costComplete is true by default, so a caller
    // that leaves it alone gets no cost finding.
    if (!input.costComplete)
        appendFinding(findings, makeRecipeDiagnosticFinding(
                                    RecipeFindingSeverity::Warning, RecipeFindingKind::Cost,
                                    QStringLiteral("cost.incomplete"), Text::tr("Cost calculation is incomplete"),
                                    Text::tr("Some ingredients may be missing inventory cost data."),
                                    Text::tr("Check inventory costs for all ingredients used in this recipe."),
                                    RecipeFindingSource::SourceCost, Text::tr("Cost"), 50, 1.0));
}

// Each list has its own key prefix, which keeps entry 0 of the warnings apart from entry 0 of the
// conflicts. The first four lists get their severity from the wording of each entry, while usage
// texts are fixed as notes with one common advice. The finished-bait findings are added last but
// have lower order numbers (60 and 65) than the texts here (70 to 90).
void addInsightFindings(QList<RecipeDiagnosticFinding> &findings, const DiagnosisAnalysis &analysis)
{
    const int structure = RecipeFindingKind::Structure;
    const int source = RecipeFindingSource::SourceAnalysis;
    addInsightTexts(findings, analysis.warnings, QStringLiteral("insight.warning"), structure, source,
                    Text::tr("Insights"), Text::tr("Recipe warning"), 70);
    addInsightTexts(findings, analysis.conflicts, QStringLiteral("insight.conflict"), structure, source,
                    Text::tr("Conflict"), Text::tr("Ingredient conflict"), 75);
    addInsightTexts(findings, analysis.balanceWarnings, QStringLiteral("insight.balance"), structure, source,
                    Text::tr("Balance"), Text::tr("Mix balance warning"), 80);
    addInsightTexts(findings, analysis.ratioWarnings, QStringLiteral("insight.ratio"), structure, source,
                    Text::tr("Ratio"), Text::tr("Ratio warning"), 85);
    addInsightTextGroup(findings, analysis.usagePurposeWarnings, QStringLiteral("insight.usage"),
                        RecipeFindingSeverity::Note, RecipeFindingKind::Usage, source, Text::tr("Usage"),
                        Text::tr("Usage note"),
                        Text::tr("Review this note and adjust the recipe only if it conflicts with your goal."), 90);
    addFinishedBaitFindings(findings, analysis);
    addFinishedBaitNotes(findings, analysis);
}

void addInsightTexts(QList<RecipeDiagnosticFinding> &findings, const QStringList &texts, const QString &keyPrefix,
                     int kind, int source, const QString &defaultCategory, const QString &defaultTitle, int order)
{
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString &entry = texts.at(i);
        // The list index goes into the key, so for the entries "a", "" and "b" the keys carry 0
        // and 2.
        if (isBlank(entry))
            continue;
        // Worked out first because the advice depends on the severity as well as on the text.
        const int severity = severityFromText(entry);
        appendFinding(findings, makeRecipeDiagnosticFinding(severity, kind, joinFindingKey(keyPrefix, QString::number(i)),
                                                            tradeOffTitle(entry, defaultTitle), entry,
                                                            tradeOffAdviceText(entry, severity), source,
                                                            noteFamilyCategory(entry, defaultCategory), order, 1.0));
    }
}

// Unlike addInsightTexts, this does not look at the wording: the entries share one severity, title
// and advice, and differ only in key and text.
void addInsightTextGroup(QList<RecipeDiagnosticFinding> &findings, const QStringList &texts,
                         const QString &keyPrefix, int severity, int kind, int source, const QString &category,
                         const QString &title, const QString &advice, int order)
{
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (isBlank(texts.at(i)))
            continue;
        appendFinding(findings, makeRecipeDiagnosticFinding(severity, kind, joinFindingKey(keyPrefix, QString::number(i)),
                                                            title, texts.at(i), advice, source, category, order, 1.0));
    }
}

// Walks the problem codes and pairs each with the text at the same index. Blank codes are passed
// over here; addFinishedBaitNotes picks up their texts. The code decides the topic and which
// measured figures are attached, while the text decides most of the wording.
void addFinishedBaitFindings(QList<RecipeDiagnosticFinding> &findings, const DiagnosisAnalysis &analysis)
{
    for (qsizetype j = 0; j < analysis.finishedProblems.size(); ++j) {
        const QString &code = analysis.finishedProblems.at(j);
        if (isBlank(code))
            continue;
        // The text list may be shorter than the code list or have blank entries; the code itself
        // is then shown, so the problem is not lost.
        const QString display = j < analysis.finishedProblemTexts.size() && !isBlank(analysis.finishedProblemTexts.at(j))
            ? analysis.finishedProblemTexts.at(j)
            : code;
        // A match with a blocking family makes the finding critical whatever its wording;
        // otherwise the text decides.
        const int severity = matchesBlockingFamily(code, display) ? int(RecipeFindingSeverity::Critical)
                                                                  : severityFromText(display);
        // Remembered to tell whether appendFinding really added something. Without the comparison
        // below, last() could be an earlier finding, and its fields would be overwritten with this
        // problem's figures.
        const qsizetype before = findings.size();
        appendFinding(findings,
                      makeRecipeDiagnosticFinding(severity, moistureTopicClass(code),
                                                  joinFindingKey(QStringLiteral("finished.problem"), code),
                                                  moistureNoteTitle(code, display), display,
                                                  tradeOffAdviceText(display, severity),
                                                  RecipeFindingSource::SourceAnalysis,
                                                  noteFamilyCategory(display, Text::tr("Finished bait")), 60, 1.0));
        if (findings.size() == before)
            continue;
        // The reference is valid only until the list grows again, so it is used within this pass
        // and fetched anew in the next.
        RecipeDiagnosticFinding &f = findings.last();
        f.problemCode = code;
        f.detail = display;
        if (code == QLatin1String("excess_internal_water")) {
            f.hasCurrentValue = analysis.finishedYield >= 0.0;
            // The yield is a fraction, with a negative value meaning that it is not available. A
            // yield of 0.97 becomes 97, on the same scale as the target limit of 95.
            f.currentValue = analysis.finishedYield * 100.0;
            f.currentValueText =
                Text::tr("Finished yield: %1%").arg(QString::number(analysis.finishedYield * 100.0, 'f', 0));
            f.hasTarget = true;
            f.targetMin = 0.0;
            f.targetMax = 95.0;
            f.targetText = Text::tr("Typical target: up to 95% finished yield");
            if (f.hasCurrentValue) {
                f.hasExcess = true;
                f.excess = std::max(0.0, analysis.finishedYield - 0.95);
            }
            // Replaces the detail set above; the finding's main text keeps the original wording.
            f.detail =
                Text::tr("This signal reflects how much wet-dough mass remains after drying — a moisture-retention "
                         "factor, not added free water.");
            // Each line is added only when its list has entries, so no label appears with nothing
            // after it. With both lists filled, the detail has three lines.
            QStringList lines;
            if (!analysis.moistureSources.isEmpty())
                lines << Text::tr("Moisture sources (not Extra Water): %1")
                             .arg(analysis.moistureSources.join(QStringLiteral(", ")));
            if (!analysis.retentionFactors.isEmpty())
                lines << Text::tr("Retention factors: %1").arg(analysis.retentionFactors.join(QStringLiteral(", ")));
            if (!lines.isEmpty())
                f.detail += QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
            f.drivers = driversOf(analysis);
        } else if (code == QLatin1String("low_drying_loss")) {
            f.hasCurrentValue = analysis.dryingLossGPerKg >= 0.0;
            f.currentValue = analysis.dryingLossGPerKg;
            f.currentValueText = Text::tr("Predicted drying loss: %1 g/kg dry matter")
                                     .arg(displayNumber(analysis.dryingLossGPerKg, 1));
            // Residual moisture replaces the detail only when it is known (0 or more); otherwise
            // the detail stays the problem text.
            if (analysis.finishedMoisturePct >= 0.0)
                f.detail = Text::tr("Residual moisture after drying is estimated at %1% (separate metric).")
                               .arg(displayNumber(analysis.finishedMoisturePct, 1));
            f.hasTarget = true;
            f.targetMin = 60.0;
            f.targetMax = 0.0;
            f.targetText = Text::tr("Preferred: 60 g/kg dry matter or higher");
            f.drivers = driversOf(analysis);
        } else if (analysis.finishedMoisturePct >= 0.0 && !f.hasCurrentValue) {
            // Other codes get the estimated moisture as their value when it is known and the
            // finding does not already carry one. No target is set for them.
            f.hasCurrentValue = true;
            f.currentValue = analysis.finishedMoisturePct;
        }
    }
}

// The counterpart of addFinishedBaitFindings: it reports the texts that have no code at their
// index. With one code and two texts, the first text belongs to that code's finding and the second
// becomes a note with index 1 in its key.
void addFinishedBaitNotes(QList<RecipeDiagnosticFinding> &findings, const DiagnosisAnalysis &analysis)
{
    for (qsizetype i = 0; i < analysis.finishedProblemTexts.size(); ++i) {
        const QString &entry = analysis.finishedProblemTexts.at(i);
        if (isBlank(entry))
            continue;
        // Skips a text already used with its code. This test must mirror the blank check in
        // addFinishedBaitFindings, or a text would be reported twice or not at all.
        if (i < analysis.finishedProblems.size() && !isBlank(analysis.finishedProblems.at(i)))
            continue;
        const int severity = severityFromText(entry);
        appendFinding(findings, makeRecipeDiagnosticFinding(
                                    severity, RecipeFindingKind::Moisture,
                                    joinFindingKey(QStringLiteral("finished.warning"), QString::number(i)),
                                    tradeOffTitle(entry, Text::tr("Finished bait warning")), entry,
                                    tradeOffAdviceText(entry, severity), RecipeFindingSource::SourceAnalysis,
                                    noteFamilyCategory(entry, Text::tr("Finished bait note")), 65, 1.0));
    }
}

void addAminoFindings(QList<RecipeDiagnosticFinding> &findings, const DiagnosisAnalysis &analysis)
{
    if (!analysis.aminoValid)
        return;
    // NaN compares false everywhere, so an unknown confidence weighs nothing.
    const double weight = analysis.aminoConfidence > 0.0 ? std::min(analysis.aminoConfidence, 1.0) : 0.0;
    const int kind = RecipeFindingKind::Amino;
    const int source = RecipeFindingSource::SourceAmino;
    const QString category = Text::tr("Amino");
    // A negative coverage means unknown and gives no warning. The limit itself is excluded: 0.39
    // warns, 0.4 does not.
    if (analysis.aminoCoverage >= 0.0 && analysis.aminoCoverage < 0.4)
        appendFinding(findings,
                      makeRecipeDiagnosticFinding(
                          RecipeFindingSeverity::Warning, kind, QStringLiteral("amino.coverage.low"),
                          Text::tr("Amino profile coverage is limited"),
                          Text::tr("Only part of the recipe protein mass has usable amino profile data."),
                          Text::tr("Consider adding more complete protein sources or improving amino coverage."),
                          source, category, 100, weight));
    if (analysis.aminoContributorDetailLimited)
        appendFinding(findings,
                      makeRecipeDiagnosticFinding(
                          RecipeFindingSeverity::Note, kind, QStringLiteral("amino.data.limited"),
                          Text::tr("Amino contributor detail is limited"),
                          Text::tr("Detailed limiting-amino contributor breakdown is not available for this mix."),
                          Text::tr("Review amino insights with caution until more profile data is available."), source,
                          category, 110, weight));
    // The search runs on a lower-cased copy so that "Low" and "low" both match, while the message
    // shows the note in its own case. An empty note matches neither word.
    const QString note = analysis.aminoNote.trimmed();
    const QString lowerNote = note.toLower();
    if (lowerNote.contains(QLatin1String("low")) || lowerNote.contains(QLatin1String("unknown")))
        appendFinding(findings, makeRecipeDiagnosticFinding(
                                    RecipeFindingSeverity::Note, kind, QStringLiteral("amino.confidence.low"),
                                    Text::tr("Amino profile confidence is limited"),
                                    Text::tr("Amino profile confidence: %1").arg(note),
                                    Text::tr("Review amino insights as estimates rather than exact measurements."),
                                    source, category, 105, weight));
    // These texts come straight from the analysis and keep full weight, even when the confidence
    // is 0. Order 115 places them behind the other amino findings of the same severity class.
    for (qsizetype i = 0; i < analysis.aminoWarnings.size(); ++i) {
        if (isBlank(analysis.aminoWarnings.at(i)))
            continue;
        appendFinding(findings,
                      makeRecipeDiagnosticFinding(RecipeFindingSeverity::Warning, kind,
                                                  joinFindingKey(QStringLiteral("amino.warning"), QString::number(i)),
                                                  Text::tr("Amino intelligence note"), analysis.aminoWarnings.at(i),
                                                  Text::tr("Review this warning before production."), source, category,
                                                  115, 1.0));
    }
}

// The first criterion that differs decides, and the lower value goes first. The dry total and cost
// warnings, with orders 20 and 50, are of different kinds, so their order numbers count only if
// both kinds have the same rank. Findings equal in all four criteria keep the sequence in which
// they were added.
void sortFindings(QList<RecipeDiagnosticFinding> &findings)
{
    std::stable_sort(findings.begin(), findings.end(),
                     [](const RecipeDiagnosticFinding &a, const RecipeDiagnosticFinding &b) {
                         // Each test returns a strict "less than", as std::stable_sort requires; a
                         // "less or equal" would make its result undefined.
                         const int sa = severityClass(a.severity), sb = severityClass(b.severity);
                         if (sa != sb)
                             return sa < sb;
                         const int ra = findingKindRank(a.kind), rb = findingKindRank(b.kind);
                         if (ra != rb)
                             return ra < rb;
                         if (a.order != b.order)
                             return a.order < b.order;
                         // This comparison ignores the locale, so the sequence does not change
                         // with the user's language.
                         return QString::compare(a.key, b.key, Qt::CaseSensitive) < 0;
                     });
}

} // namespace RecipeWarningEngine
