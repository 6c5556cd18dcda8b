// The decision explanation's dialog text and its process-wide report cache.
#include "analysis/decisions/OptimizerDecisionExplanation.h"

#include "core/DisplayNumber.h"

#include <QMutexLocker>
#include <QRegularExpression>
#include <QStringList>

namespace OptimizerDecisionExplanation {

namespace {

// Free functions have no tr() of their own, so this type lends them one bound to a fixed
// translation context. Changing the context name would detach the texts from their existing
// translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(OptimizerDecisionExplanation)
};

// The heading is an English source text and is translated here. The body arrives finished, so
// callers translate its parts beforehand.
QString section(const char *heading, const QString &body) { return Text::tr(heading) + QLatin1Char('\n') + body; }

const QString &blankLine()
{
    static const QString separator = QStringLiteral("\n\n");
    return separator;
}

/*
 * Internal words must not reach the dialog. "DTO" goes only as a whole word
 * and a zero change only as a whole number, so ordinary words and real
 * figures such as "-0.04" keep every character.
 */
QString scrubbed(QString text)
{
    // These are removed as substrings in any letter case, so "optimizer.binding" leaves "binding".
    // containsInternalTokens() keeps its own list, so a new internal word belongs in both.
    static const char *const tokens[] = {
        "oilScore", "ExactDecomposition", "canonical aggregation", "formulationLedgers",
        "ExactWholeRecipeSimulation", "InfluenceOnly", "AggregateEffect", "InsufficientEvidence",
        "MechanismEvidence", "BELOW_PREFERRED", "ABOVE_PREFERRED", "WITHIN_PREFERRED", "optimizer.",
        "NO_DIRECT_ATTRIBUTION",
    };
    static const QRegularExpression dto(QStringLiteral("\\bDTO\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression plusZero(QStringLiteral("(?<![0-9])\\+0\\.0(?![0-9])"));
    static const QRegularExpression minusZero(QStringLiteral("(?<![0-9])-0\\.0(?![0-9])"));
    text.remove(dto);
    for (const char *token : tokens)
        text.remove(QLatin1String(token), Qt::CaseInsensitive);
    text.remove(plusZero);
    text.remove(minusZero);
    return text;
}

QString proposedChangeSection(const OptimizerDecisionExplanationReport &r)
{
    // A text of several lines is kept as written, because humanizeActionText() cuts at the first
    // dash and would drop every line after it.
    QString body = r.proposedChange.contains(QLatin1Char('\n')) ? r.proposedChange.trimmed()
                                                                  : humanizeActionText(r.proposedChange);
    if (!r.proposedChangeNote.isEmpty())
        body += QLatin1Char('\n') + r.proposedChangeNote;
    return section("PROPOSED CHANGE", body);
}

QString whySuggestedBody(const OptimizerDecisionExplanationReport &r)
{
    QStringList lines;
    if (!r.summary.isEmpty())
        lines.append(r.summary);
    // The flag decides, not the number: a current value of 0.0 is also the field's default and may
    // be a real reading.
    if (r.hasCurrentValue) {
        static const QString dot = QStringLiteral(" \u00b7 ");
        QString line = Text::tr("Current %1: %2").arg(r.metricLabel, displayNumber(r.currentValue, 1));
        if (!r.preferredRangeText.isEmpty())
            line += dot + r.preferredRangeText;
        // A state word such as "BELOW_PREFERRED" must become a sentence here, since scrubbed()
        // would later delete it and leave a dangling dot.
        if (!r.rangeStatusText.isEmpty())
            line += dot + preferredBandText(r.rangeStatusText);
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

QString predictedEffectsBody(const OptimizerDecisionExplanationReport &r)
{
    // Without a simulation the rows are ignored and only the note speaks. If that is empty too,
    // buildReportText() omits the whole section.
    if (!r.simulated || r.effects.isEmpty())
        return r.predictionNote;
    QStringList items;
    bool carpShown = false;
    for (const DecisionMetricDelta &row : r.effects) {
        // Set even for a row without values, so the separate carp line below appears only when the
        // effects hold no carp row at all.
        if (row.metricKey == QLatin1String("carp_attraction"))
            carpShown = true;
        if (row.available)
            items.append(formatPredictedChange(row.metricLabel, row.before, row.after, 1, row.note));
    }
    // The report's own scores are whole numbers, hence no decimals: 60 and 63 read "60 → 63" with
    // a change of "+3". Equal scores add nothing.
    if (r.hasCarpAttraction && !carpShown && r.carpAttractionBefore != r.carpAttractionAfter)
        items.append(formatPredictedChange(metricLabel(QStringLiteral("carp_attraction")), r.carpAttractionBefore,
                                           r.carpAttractionAfter, 0, QString()));
    if (!r.predictionNote.isEmpty())
        items.append(r.predictionNote);
    return items.join(blankLine());
}

QString tradeOffsBody(const OptimizerDecisionExplanationReport &r)
{
    QStringList items;
    for (const DecisionMetricDelta &row : r.tradeOffs) {
        // The key is preferred because tradeOffTitle() looks for English word parts, while a label
        // may already be translated.
        const QString title = tradeOffTitle(row.metricKey.isEmpty() ? row.metricLabel : row.metricKey);
        if (row.available) {
            items.append(title);
            items.append(formatPredictedChange(row.metricLabel, row.before, row.after, 1, row.note));
        } else if (!row.note.isEmpty()) {
            items.append(title);
            items.append(row.note);
        }
    }
    return items.join(blankLine());
}

QString alternativesBody(const OptimizerDecisionExplanationReport &r)
{
    QStringList lines;
    for (const DecisionAlternative &alternative : r.alternatives) {
        // No recipe or catalog is at hand here, so an id can only be spelled out: "fish_meal"
        // becomes "Fish Meal", while a proper name stays as it is.
        lines.append(ingredientDisplayName(alternative.name));
        const QString action = alternative.actionText.trimmed();
        if (!action.isEmpty())
            lines.append(action);
        lines.append(Text::tr("Not selected: %1").arg(alternative.reasonText));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Collects the sections in reading order and leaves out those without content; only CONFIDENCE is
// always present. The report itself is not altered, so its fields may still hold internal words
// that the returned text lacks.
QString buildReportText(const OptimizerDecisionExplanationReport &report)
{
    QStringList sections;
    if (!report.proposedChange.isEmpty())
        sections.append(proposedChangeSection(report));
    const QString why = whySuggestedBody(report);
    if (!why.isEmpty())
        sections.append(section("WHY THIS WAS SUGGESTED", why));
    const QString cause = report.rootCause.isEmpty() ? report.rootCauseFallback : report.rootCause;
    if (!cause.isEmpty())
        sections.append(section("WHAT IS CAUSING THE ISSUE", cause));
    const QString effects = predictedEffectsBody(report);
    if (!effects.isEmpty())
        sections.append(section("PREDICTED EFFECTS", effects));
    const QString tradeOffs = tradeOffsBody(report);
    if (!tradeOffs.isEmpty())
        sections.append(section("TRADE-OFFS", tradeOffs));
    if (!report.whyThisOption.isEmpty())
        sections.append(section("WHY THIS OPTION", report.whyThisOption));
    if (!report.alternatives.isEmpty())
        sections.append(section("OTHER OPTIONS CONSIDERED", alternativesBody(report)));
    // confidenceWord() returns English, which serves as the translation key here. The temporary
    // UTF-8 bytes live until the end of this statement, long enough for tr().
    QString confidence = Text::tr(confidenceWord(report.confidence).toUtf8().constData());
    if (!report.confidenceNote.isEmpty())
        confidence += QLatin1Char('\n') + report.confidenceNote;
    sections.append(section("CONFIDENCE", confidence));
    // Scrubbing comes last so that it covers every section, including notes and reasons supplied
    // by callers. The trim then removes blanks left at either end.
    return scrubbed(sections.join(blankLine())).trimmed();
}

QMutex &cacheMutex()
{
    static QMutex mutex;
    return mutex;
}

// Built on first use, so it does not depend on the initialization order of other static objects.
LruCache<QString, OptimizerDecisionExplanationReport> &cache()
{
    static LruCache<QString, OptimizerDecisionExplanationReport> reports(kCachedReports);
    return reports;
}

// Does not lock by itself. The report is copied out, so the caller can go on using it after
// unlocking, even if the entry is dropped meanwhile.
std::optional<OptimizerDecisionExplanationReport> findCached(const QString &id)
{
    if (const OptimizerDecisionExplanationReport *found = cache().find(id))
        return *found;
    return std::nullopt;
}

void storeCached(const OptimizerDecisionExplanationReport &report)
{
    // The mutex is not recursive: calling this while already holding cacheMutex() would deadlock.
    // The same goes for clearCache().
    QMutexLocker lock(&cacheMutex());
    cache().insert(report.explanationId, report);
}

void clearCache()
{
    QMutexLocker lock(&cacheMutex());
    cache().clear();
}

} // namespace OptimizerDecisionExplanation
