/*
 * Turns a production record into an HTML block that sets the prediction beside what was observed.
 * `makeProductionFeedbackView` first copies what the block needs, and
 * `productionFeedbackEvidenceHtml` then chooses the content by feedback status. The status lines
 * are plain text when `productionFeedbackStatusLines` returns them; the HTML function escapes them
 * as it adds them.
 */
#include "production/ProductionFeedback.h"

#include "core/DisplayDate.h"
#include "core/production/ProductionRecord.h"
#include "production/ProductionObservationCodes.h"

#include <QCoreApplication>

namespace {

// Qt looks translations up by context, so a text moved between this struct and `EvidenceText`
// needs its catalogue entry moved as well.
struct StatusText
{
    Q_DECLARE_TR_FUNCTIONS(ProductionFeedbackStatus)
};

struct EvidenceText
{
    Q_DECLARE_TR_FUNCTIONS(ProductionFeedbackEvidence)
};

// Six significant digits without trailing zeros: 36.0 gives "36" and 1.25 gives "1.25".
QString hours(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

QStringList productionFeedbackStatusLines(const ProductionProcessObservations &o)
{
    QStringList lines;
    // `parse` turns the normalized code into its enum and `text` takes that value as an int. The
    // `auto` parameters let one lambda serve pairs with different enums. A code that is empty
    // after normalizing adds no line.
    const auto coded = [&lines](const QString &caption, const QString &code, auto parse, auto text) {
        const QString normalized = normalizeObservationCode(code);
        if (!normalized.isEmpty())
            lines << QStringLiteral("%1: %2").arg(caption, text(int(parse(normalized))));
    };
    coded(StatusText::tr("Rolling"), o.rollingOutcomeId, parseRollingOutcome, rollingOutcomeText);
    coded(StatusText::tr("Cooking breakage"), o.cookingBreakageId, parseCookingBreakage, cookingBreakageText);
    coded(StatusText::tr("Hardness vs QVN"), o.hardnessVsExpectedId, parseHardnessVsPrediction,
          hardnessVsPredictionText);
    coded(StatusText::tr("Release vs QVN"), o.releaseVsExpectedId, parseReleaseVsPrediction, releaseVsPredictionText);
    // The flag decides, not the number, so an observed 0 hours is still written.
    if (o.hasObservedWaterStabilityHours)
        lines << StatusText::tr("Water stability: %1 h").arg(hours(o.observedWaterStabilityHours));
    coded(StatusText::tr("Buoyancy"), o.observedBuoyancyId, parseObservedBuoyancy, observedBuoyancyText);
    if (o.hasObservedBuoyancyDurationHours)
        lines << StatusText::tr("Buoyancy duration: %1 h").arg(hours(o.observedBuoyancyDurationHours));
    coded(StatusText::tr("Shelf"), o.shelfOutcomeId, parseShelfOutcome, shelfOutcomeText);
    if (o.shelfFailureObservedAt.isValid())
        lines << StatusText::tr("Shelf failure observed: %1")
                     .arg(displayDateTime(o.shelfFailureObservedAt));
    return lines;
}

ProductionFeedbackView makeProductionFeedbackView(const ProductionRecord &record)
{
    ProductionFeedbackView v;
    const QString recordId = record.productionRecordId.trimmed();
    v.batchId = record.batchId.trimmed();
    // The trimmed id is tested, so a record id made of spaces alone also falls back to the batch
    // id.
    v.displayId = recordId.isEmpty() ? v.batchId : recordId;
    v.recipeFamilyId = record.recipeFamilyId.trimmed();
    v.recipeVersionId = record.recipeVersionId.trimmed();
    v.recipeName = record.recipeName;
    v.recipeVersion = record.recipeVersion;
    v.goalProfileId = record.goalProfileId;
    v.producedAtUtc = record.producedAtUtc;
    v.batchKg = record.batchKg;
    v.compositionFingerprint = record.compositionFingerprint;
    v.feedbackStatus = int(recordFeedbackStatus(record));
    v.hasPredictionSnapshot = record.hasPredictionSnapshot;
    // Without its flag the view keeps a default snapshot; readers must test the flag before they
    // use it.
    if (record.hasPredictionSnapshot)
        v.predictionSnapshot = record.predictionSnapshot;
    v.hasProcessObservations = record.hasProcessObservations;
    if (record.hasProcessObservations)
        v.processObservations = record.processObservations;
    return v;
}

QString productionFeedbackEvidenceHtml(const ProductionFeedbackView &view)
{
    QStringList sections;
    if (view.hasPredictionSnapshot) {
        const PredictionSnapshot &p = view.predictionSnapshot;
        QStringList values;
        if (p.hardness01.has)
            values << EvidenceText::tr("Hardness: %1").arg(predictionScoreText(p.hardness01.value));
        if (p.solubility01.has)
            values << EvidenceText::tr("Solubility: %1").arg(predictionScoreText(p.solubility01.value));
        if (p.leakage01.has)
            values << EvidenceText::tr("Leakage: %1").arg(predictionScoreText(p.leakage01.value));
        // The heading is added last and only above existing values, so a snapshot that lacks all
        // three fractions makes no empty section.
        if (!values.isEmpty()) {
            values.prepend(QStringLiteral("<b>%1</b>").arg(EvidenceText::tr("QVN Prediction").toHtmlEscaped()));
            sections << values.join(QStringLiteral("<br>"));
        }
    }
    QStringList observed;
    observed << QStringLiteral("<b>%1</b>").arg(EvidenceText::tr("Observed Production").toHtmlEscaped());
    observed << feedbackStatusText(view.feedbackStatus).toHtmlEscaped();
    // The note typed with the outcome is what the user looks for here; the exports carry the same text.
    const QString outcomeNote = view.hasProcessObservations ? view.processObservations.notes.trimmed() : QString();
    // The note is escaped before its line breaks become tags; in the other order the tags
    // themselves would be escaped and shown as text.
    const auto addOutcomeNote = [&observed, &outcomeNote] {
        if (!outcomeNote.isEmpty())
            observed << EvidenceText::tr("Outcome notes: %1")
                            .arg(outcomeNote.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    };
    // The general sentence stands in for an empty note. `addOutcomeNote` adds nothing in that
    // case, so exactly one of the two appears.
    if (view.feedbackStatus == int(ProductionFeedbackStatus::process_notes)) {
        if (outcomeNote.isEmpty())
            observed << EvidenceText::tr("Process observations are available.").toHtmlEscaped();
        addOutcomeNote();
    } else if (view.feedbackStatus == int(ProductionFeedbackStatus::structured_feedback)) {
        if (view.hasProcessObservations) {
            for (const QString &line : productionFeedbackStatusLines(view.processObservations))
                observed << line.toHtmlEscaped();
        }
        addOutcomeNote();
    } else {
        // Any other status gets this sentence alone, without the feedback lines or the note.
        observed << EvidenceText::tr("No production observations recorded.").toHtmlEscaped();
    }
    // This section always exists, since it holds at least its heading and the status text; only
    // the prediction section can be absent.
    sections << observed.join(QStringLiteral("<br>"));
    return sections.join(QStringLiteral("<br><br>"));
}

QString productionFeedbackEvidenceHtmlForRecord(const ProductionRecord &record)
{
    return productionFeedbackEvidenceHtml(makeProductionFeedbackView(record));
}

// The comparison is strict: equal times give false in both directions, as a sort comparator must.
bool isEarlierDateTime(const QDateTime &a, const QDateTime &b)
{
    return a < b;
}
