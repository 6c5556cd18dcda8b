/*
 * Turns a scoring run into rows that explain the final score. A run binds a breakdown, records the
 * weighted components and then the stages, and each call appends a row and moves the running
 * score. Once the caller has set the breakdown's final score and its valid flag, `finalize` closes
 * the gap between rows and score. The recorder holds a bare pointer, so the breakdown must outlive
 * the recording. Id conversions and debug output serve this path and the code that compares
 * breakdowns.
 */
#include "PerformanceAttribution.h"

#include "analysis/AnalysisLog.h"

#include <cmath>

namespace {

// Reserved ids: `finalize` deletes any row that carries one of them, whatever its kind, so a real
// component or stage must not use them.
const QLatin1String kFinalResidual("final_residual");
const QLatin1String kCalibrationResidual("calibration_residual");
const QLatin1String kPipelineAdjustments("pipeline_adjustments");

void diagLine(const QLoggingCategory &category, const char *variable, const QString &tag, const QString &detail)
{
    // Checked here as well as in the callers, so a caller that skips the on/off test still writes
    // nothing while the category is disabled.
    if (!category.isDebugEnabled())
        return;
    QString line = QLatin1Char('[') + QLatin1String(variable) + QLatin1String("] ") + tag;
    if (!detail.isEmpty())
        line += QLatin1Char(' ') + detail;
    // Without `noquote`, Qt would put the QString in quotes and escape special characters in it.
    qCDebug(category).noquote() << line;
}

PerformanceContribution row(const QString &id, const QString &label, double value, AttributionKind kind,
                            const QString &explanation, const QString &source, qint32 sequence,
                            bool recipeTypeSpecific)
{
    PerformanceContribution c;
    c.contributionId = id;
    c.stageId = id;
    c.categoryId = id;
    c.category = label;
    c.contribution = value;
    c.attributionKind = kind;
    c.polarity = PerformanceAttribution::polarityOf(value);
    c.explanation = explanation;
    c.confidence01 = 1.0;
    c.calculationSource = source;
    c.sequence = sequence;
    // Derived from the kind, so flag and kind agree; `finalize` relies on the flag to find old
    // residual rows.
    c.isResidual = kind == AttributionKind::Residual;
    c.isRecipeTypeSpecific = recipeTypeSpecific;
    c.schemaVersion = 2;
    return c;
}

} // namespace

void PerformanceAttribution::startRecording(RecipePerformanceBreakdown *breakdown)
{
    // Only the counters restart. Rows already in the breakdown stay, and new ones are appended
    // after them with sequences from 0 again.
    m_target = breakdown;
    m_runningScore = 0.0;
    m_nextSequence = 0;
}

void PerformanceAttribution::addWeightedComponent(const QString &id, const QString &label, double points,
                                                  const QString &explanation, bool recipeTypeSpecific)
{
    if (!m_target)
        return;
    // The sequence number is used up even if the row is then dropped for a non-finite value, so
    // sequences can have gaps but do not repeat within a recording.
    appendContribution(m_target, row(id, label, points, AttributionKind::ExactWeightedComponent, explanation,
                                     QStringLiteral("weighted_component"), m_nextSequence++, recipeTypeSpecific));
    m_runningScore += points;
    if (performanceAttributionDiagOn())
        performanceAttributionDiag(QStringLiteral("weighted"),
                                   QStringLiteral("stage=%1 points=%2").arg(id, QString::number(points, 'f', 4)));
}

void PerformanceAttribution::setRunningScore(double score)
{
    // `recordStage` does not read this value; it measures from the `before` it is given. A caller
    // that wants to continue from here passes `runningScore()`.
    m_runningScore = score;
}

void PerformanceAttribution::recordStage(const QString &id, const QString &label, double before, double after,
                                         const QString &calculationSource, const QString &explanation,
                                         AttributionKind kind, bool recipeTypeSpecific, bool force)
{
    if (!m_target)
        return;
    // Moved before the filter below, so a stage too small to get a row still hands its exact
    // result on to the next one.
    m_runningScore = after;
    const double delta = after - before;
    // From 60 to 57.5 the row holds -2.5 and is negative. The finite test must stand apart from
    // the size test: comparing NaN with 1e-12 is false, so NaN would pass as a real change.
    // `force` keeps a zero change visible but does not admit a non-finite one.
    if (!std::isfinite(delta) || (!force && std::abs(delta) < 1e-12))
        return;
    appendContribution(m_target, row(id, label, delta, kind, explanation, calculationSource, m_nextSequence++,
                                     recipeTypeSpecific));
    if (performanceAttributionDiagOn())
        performanceAttributionDiag(QStringLiteral("stage"),
                                   QStringLiteral("stage=%1 before=%2 after=%3 delta=%4 kind=%5")
                                       .arg(id, QString::number(before, 'f', 4), QString::number(after, 'f', 4),
                                            QString::number(delta, 'f', 4), attributionKindId(kind)));
}

void PerformanceAttribution::appendContribution(RecipePerformanceBreakdown *breakdown,
                                                PerformanceContribution contribution)
{
    if (!breakdown)
        return;
    PerformanceContribution &c = contribution;
    // The contribution id is settled first because the other two are copied from it. With only a
    // category id "oil", all three become "oil"; if all are empty, they stay empty.
    if (c.contributionId.isEmpty())
        c.contributionId = c.stageId.isEmpty() ? c.categoryId : c.stageId;
    if (c.stageId.isEmpty())
        c.stageId = c.contributionId;
    if (c.categoryId.isEmpty())
        c.categoryId = c.contributionId;
    if (!std::isfinite(c.contribution))
        return;
    // `c` refers to this same parameter, so it must not be used once the row has been moved into
    // the list.
    breakdown->contributions.append(std::move(contribution));
}

void PerformanceAttribution::finalize(RecipePerformanceBreakdown *breakdown)
{
    if (!breakdown || !breakdown->valid)
        return;
    QList<PerformanceContribution> &rows = breakdown->contributions;
    // Old residuals must go before the sum is taken. With rows of 70 and a score of 72.4 the
    // residual is 2.4; if the score then becomes 71, a second call drops the 2.4, finds 70 again
    // and appends 1.0.
    rows.removeIf([](const PerformanceContribution &c) {
        return c.isResidual || c.contributionId == kFinalResidual || c.contributionId == kCalibrationResidual
               || c.contributionId == kPipelineAdjustments;
    });
    const double sum = RecipePerformanceBreakdown::contributionSum(*breakdown);
    const double diff = breakdown->finalScore - sum;
    // A non-finite difference also ends here, since no row could make the sum match such a score.
    if (!std::isfinite(diff) || std::abs(diff) <= 1e-6) {
        if (performanceAttributionDiagOn())
            performanceAttributionDiag(QStringLiteral("residual_skip"),
                                       QStringLiteral("sum=%1 final=%2 residual=%3")
                                           .arg(QString::number(sum, 'f', 6),
                                                QString::number(breakdown->finalScore, 'f', 6),
                                                QString::number(diff, 'f', 8)));
        return;
    }
    PerformanceContribution residual =
        row(kFinalResidual, QStringLiteral("Final residual"), diff, AttributionKind::Residual,
            QStringLiteral("Uninstrumented or floating-point residual so contribution sum equals the final score. "
                           "Not a named scoring cause."),
            QStringLiteral("residual"), qint32(rows.size()), false);
    // The difference is beyond 1e-6 at this point, so there is no neutral case to consider.
    residual.polarity = diff < 0.0 ? ContributionPolarity::Negative : ContributionPolarity::Positive;
    rows.append(residual);
    if (performanceAttributionDiagOn())
        performanceAttributionDiag(QStringLiteral("residual"), QString::number(diff, 'f', 6));
    if (performanceBreakdownDiagOn())
        performanceBreakdownDiag(QStringLiteral("residual"), QString::number(diff, 'f', 4));
}

QString PerformanceAttribution::attributionKindId(AttributionKind kind)
{
    // There is no default branch, so the compiler can warn when a new enumerator is not handled
    // here.
    switch (kind) {
    case AttributionKind::ExactWeightedComponent:
        return QStringLiteral("ExactWeightedComponent");
    case AttributionKind::ExactPipelineStage:
        return QStringLiteral("ExactPipelineStage");
    case AttributionKind::DerivedDelta:
        return QStringLiteral("DerivedDelta");
    case AttributionKind::Residual:
        return QStringLiteral("Residual");
    case AttributionKind::Informational:
        break;
    }
    return QStringLiteral("Informational");
}

AttributionKind PerformanceAttribution::attributionKindFromId(const QString &id)
{
    // The index is cast straight to the enum, so these texts must stand in the order of the
    // enumerator values, 0 to 4. Reordering or inserting an enumerator means changing this array
    // and the loop bound with it.
    static const QLatin1String ids[] = {QLatin1String("ExactWeightedComponent"), QLatin1String("ExactPipelineStage"),
                                        QLatin1String("DerivedDelta"), QLatin1String("Residual"),
                                        QLatin1String("Informational")};
    for (int i = 0; i < 5; ++i) {
        if (id == ids[i])
            return static_cast<AttributionKind>(i);
    }
    return AttributionKind::ExactPipelineStage;
}

QString PerformanceAttribution::polarityId(ContributionPolarity polarity)
{
    switch (polarity) {
    case ContributionPolarity::Positive:
        return QStringLiteral("Positive");
    case ContributionPolarity::Negative:
        return QStringLiteral("Negative");
    case ContributionPolarity::Neutral:
        break;
    }
    return QStringLiteral("Neutral");
}

ContributionPolarity PerformanceAttribution::polarityFromId(const QString &id)
{
    if (id == QLatin1String("Positive"))
        return ContributionPolarity::Positive;
    if (id == QLatin1String("Negative"))
        return ContributionPolarity::Negative;
    return ContributionPolarity::Neutral;
}

ContributionPolarity PerformanceAttribution::polarityOf(double value)
{
    // The band around zero is wider than the 1e-12 filter in `recordStage`: a change of 5e-10 gets
    // a row but counts as neutral. NaN fails both comparisons and is neutral too.
    if (value > 1e-9)
        return ContributionPolarity::Positive;
    if (value < -1e-9)
        return ContributionPolarity::Negative;
    return ContributionPolarity::Neutral;
}

bool performanceAttributionDiagOn()
{
    return lcAnalysisAttribution().isDebugEnabled();
}

bool performanceBreakdownDiagOn()
{
    return lcAnalysisBreakdown().isDebugEnabled();
}

void performanceAttributionDiag(const QString &tag, const QString &detail)
{
    diagLine(lcAnalysisAttribution(), "QVN_PERFORMANCE_ATTRIBUTION_DIAG", tag, detail);
}

void performanceBreakdownDiag(const QString &tag, const QString &detail)
{
    diagLine(lcAnalysisBreakdown(), "QVN_PERFORMANCE_BREAKDOWN_DIAG", tag, detail);
}
